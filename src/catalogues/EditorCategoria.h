#pragma once

#include "catalogues/EditorCatalogo.h"
#include "catalogues/EdicionCategorias.h"

class QComboBox;

namespace zeplar {

// The category editors: frmcdcabm a sparring category (with its weights),
// frmcdfabm a forms category. "Generar" composes the name from the age class
// holding the ages, the sex, the grades and the weights; in the forms editor
// a double click on the name proposes "FORMAS", the sex, the first grade and
// the ages. A right press on the title band empties the table after a question.
class EditorCategoria : public EditorCatalogo {
    Q_OBJECT
public:
    EditorCategoria(EntornoVentanas entorno, TipoCategoria tipo, QWidget* padre = nullptr);

    QComboBox* Sexo;
    QComboBox* Gra1;
    QComboBox* Gra2;
    CuadroTexto* Edad1;
    CuadroTexto* Edad2;
    CuadroTexto* Pes1; // sparring only
    CuadroTexto* Pes2;
    CuadroTexto* Nombre;
    QPushButton* Generar;

    // The name from the fields as they stand.
    void GenerarNombre();

protected:
    void Preparar() override;
    bool Guardar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool Lucha() const { return edicion_.Tipo() == TipoCategoria::Lucha; }
    void LlenarListas();
    void Limpiar();
    void PrepararAlta();
    void CargarCategoria();

    EdicionCategorias edicion_;
    // The row loaded, carried to the save; none while nothing was loaded.
    std::optional<Categoria> cargada_;
};

} // namespace zeplar
