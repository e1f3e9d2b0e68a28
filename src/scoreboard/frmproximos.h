#pragma once

#include "app/EntornoVentanas.h"
#include "brackets/ProximosCombates.h"
#include "ui/VentanaPantalla.h"

#include <QtCore/QHash>
#include <QtCore/QRect>

class QLabel;

namespace zeplar {

class EtiquetaAjustada;

// The next-bouts board for the audience: the area, the stage, the category,
// the pair called and the pair after it (hidden when there is none), filled by
// the bracket boards. While it is up, the Extended button of the scoreboard of
// its type shows green.
class frmproximos : public VentanaPantalla, public ProximosCombates {
    Q_OBJECT
public:
    explicit frmproximos(const EntornoVentanas& entorno, QWidget* padre = nullptr);

    // ---- ProximosCombates ----
    void Mostrar(const AvisoProximos& aviso) override;

    void Activar() override;
    // Fills the labels from a notice, not shown.
    void Llenar(const AvisoProximos& aviso);

    qint16 Catcod = 0;
    QString Tipodecompetencia;

    EtiquetaAjustada* Area;
    EtiquetaAjustada* Instancia;
    EtiquetaAjustada* Categoria;
    EtiquetaAjustada* Titulo;
    EtiquetaAjustada* CompetidorRojo;
    EtiquetaAjustada* CompetidorAzul;
    EtiquetaAjustada* Titulo1;
    EtiquetaAjustada* CompetidorRojo1;
    EtiquetaAjustada* CompetidorAzul1;

protected:
    void Disponer() override;
    int SeparacionDerecha() const override { return 600; }
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ColorearExtendida(bool encendida);
};

// Where the bracket boards find the next-bouts board: the open one, else a new
// one made through the window registry; none until a scoreboard has told the
// windows' environment.
ProximosCombates* PantallaProximos();
// A scoreboard tells the environment the board is made in.
void RecordarEntornoProximos(const EntornoVentanas& entorno);

// The places of the board's labels after the proportional re-scale (twips,
// keyed by label name): the stage right-aligned, the category and headings
// full width, the names stacked under the category, full width.
void DisponerProximos(const QSize& cliente, QHash<QString, QRect>& lugares);

} // namespace zeplar
