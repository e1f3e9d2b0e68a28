#pragma once

#include "catalogues/EdicionModalidades.h"
#include "catalogues/EditorCatalogo.h"

class QCheckBox;
class QComboBox;

namespace zeplar {

// The modality editor: the denomination (30 characters), the rounds and the
// minutes and seconds of a round, of the rest and of the tie-break, the golden
// point, and the rounds and round time of a final. Lists hold rounds 1 and 2,
// minutes 00 to 09 and seconds 00 to 59. A right press on the title band
// leaves only the four default modalities after a question.
class frmmodabm : public EditorCatalogo {
    Q_OBJECT
public:
    explicit frmmodabm(EntornoVentanas entorno, QWidget* padre = nullptr);

    CuadroTexto* Nombre;
    QComboBox* Rounds;
    QComboBox* MinR;
    QComboBox* SegR;
    QComboBox* MinD;
    QComboBox* SegD;
    QComboBox* MinE;
    QComboBox* SegE;
    QCheckBox* Puntodeoro;
    QComboBox* RoundsF;
    QComboBox* MinF;
    QComboBox* SegF;

protected:
    void Preparar() override;
    bool Guardar() override;

private:
    void Limpiar();
    void PrepararAlta();
    void CargarModalidad();

    EdicionModalidades edicion_;
    // The code loaded, which a save in modify mode writes over; none while nothing was loaded.
    std::optional<qint32> cargada_;
};

} // namespace zeplar
