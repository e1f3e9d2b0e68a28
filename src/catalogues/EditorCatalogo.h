#pragma once

#include "app/EntornoVentanas.h"
#include "common/Mensajero.h"

#include <QtWidgets/QDialog>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace zeplar {

class Creacion;
class CuadroTexto;

// What the catalogue editors share: a modal dialog on the editors' blue, a
// title band, the code (shown, never typed: a new row takes its auto-number's
// code, a changed one keeps the code it was loaded with), Aceptar and
// Cancelar, and its controls following its size. The list that opens it sets
// the session's ModoModificacion (-1 to change the row of Registro, 0 for a
// new one); the editor changes a row only when it is -1 and Registro is above
// 0, and sets it back to 0 however it closes. A right press on the title band
// asks and then drops and creates the catalogue's table anew.
class EditorCatalogo : public QDialog {
    Q_OBJECT
public:
    // The code of the row to change; the proposed code of a new one once it shows.
    qint32 Registro = 0;
    // 'A' adding, 'M' changing; fixed when the window first shows.
    QChar Modo() const { return modo_; }

    QLabel* Titulo;
    CuadroTexto* Codigo;
    QPushButton* Aceptar;
    QPushButton* Cancelar;

    void done(int resultado) override;

protected:
    // The editors' lines, in twips: the height of a label or a field, and the
    // left of the fields, beside the column of labels.
    static constexpr int kAltoLinea = 315;
    static constexpr int kIzquierdaCampos = 2880;

    // Builds the window's frame: its name, size in twips, title band text, the
    // question key of the title band and the creator of its table.
    EditorCatalogo(EntornoVentanas entorno, const char* nombre, int ancho, int alto, const char* titulo,
                   const char* preguntaTabla, void (*crearTabla)(Creacion&), QWidget* padre);

    // A label of the editor's column of labels, at a line's top in twips.
    QLabel* Etiqueta(const char* nombre, const char* texto, int arriba);
    // A white line across the window at a top in twips.
    QFrame* LineaBlanca(const char* nombre, int arriba);
    // The white line and the buttons at the bottom; call once the fields are placed.
    void Terminar();
    // At the first show, once translated: fills the lists, then loads Registro
    // (Modo 'M') or prepares a new row.
    virtual void Preparar() = 0;
    // Checks and saves; true when the window may close.
    virtual bool Guardar() = 0;

    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    // Saves the row: a new one is added and its code shown; in modify mode the
    // row loaded is written over, refused with a message when nothing was
    // loaded or the row is gone meanwhile. True when it was saved.
    bool GuardarFila(bool cargada, const std::function<qint32()>& agregar, const std::function<bool()>& modificar);
    // Shows a word of "Generic" with an OK button.
    void Avisar(const QString& etiqueta, Icono icono);
    // Runs a step that reaches the database; a failure is told to the operator
    // and the window keeps its values.
    bool ConBase(const std::function<void()>& paso);

    EntornoVentanas entorno_;

private:
    void VaciarTabla();

    const char* preguntaTabla_;
    void (*crearTabla_)(Creacion&);
    QChar modo_ = QLatin1Char('A');
    bool preparada_ = false;
    bool cerrando_ = false;
};

} // namespace zeplar
