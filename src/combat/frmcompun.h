#pragma once

#include <QtWidgets/QDialog>
#include <array>

class QLabel;

namespace zeplar {

class ContextoVentanas;
class CuadroTexto;
class TableroLucha;

// The manual score: the operator types, for one colour, each judge's total of
// points (0 to 20). Leaving a judge's box replaces all of that judge's rows of
// that colour in the area's journal with one row of the typed total; leaving the
// last judge's box closes the dialog, and so does Esc.
class frmcompun : public QDialog {
    Q_OBJECT
public:
    explicit frmcompun(ContextoVentanas& contexto, QWidget* padre = nullptr);

    TableroLucha* F = nullptr; // the scoreboard whose journal is written, through its command
    qint16 Color = 0;          // 1 red, 2 blue
    qint16 Maxjueces = 0;      // the last judge's index
    qint16 Jueces = 0;         // boxes shown

    std::array<QLabel*, 4> Label23{};
    std::array<CuadroTexto*, 4> Puntaje{};

    // Replaces one judge's rows of one colour with one row; false when it could not be written.
    bool GrabarPuntajeManualLucha(const QString& operacion, const QString& juez, qint16 area, qint16 round,
                                  qint16 color, qint16 puntos);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Cargar();
    // The box was left: false when its number is refused and the focus goes back to it.
    bool Dejar(int indice);

    ContextoVentanas& contexto_;
    bool cargada_ = false;
    bool cerrando_ = false;
    // A refused box takes the focus back: the control that had it meanwhile is not left.
    bool volviendo_ = false;
};

} // namespace zeplar
