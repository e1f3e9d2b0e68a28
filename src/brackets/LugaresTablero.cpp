/*
 * Builds and drives the widgets of a bracket board. MedidasEstacion reads the station's place
 * sizes, and PanelLlave paints the connector lines. LugaresTablero creates every title, column
 * place, the winner's place and the podium once, at placeholder positions. Mostrar copies a
 * ModeloLlave's captions, tool tips and colours into them. Aplicar moves them to a
 * DisposicionTablero's twip rectangles and rebuilds the pane's pixel lines, which paintEvent draws
 * after update. BotonLugar and PresionarPodio map stages and presses back to these widgets for the
 * board's handlers.
 */
#include "brackets/LugaresTablero.h"

#include "app/Colocacion.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "ui/BotonColor.h"
#include "ui/TextoAjustado.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace zeplar {

namespace {

constexpr ColorBgr kColorLinea = 0xFFFFFF;

} // namespace

MedidasLugar MedidasEstacion(BaseDatos& base, qint16 estacion)
{
    // Only the first row for the station code is used.
    QSqlQuery fila = base.Ejecutar(QStringLiteral("SELECT paralt, paranc, parfdc, parmdc FROM maeparusu WHERE parcod = ?"),
                                   {estacion});
    if (!fila.next())
        return {};
    // The four raw values go through MedidasUsables, so odd stored sizes still give a usable
    // layout.
    return MedidasUsables(ConvertirADoble(fila.value(0)), ConvertirADoble(fila.value(1)), ConvertirADoble(fila.value(2)),
                          ConvertirADoble(fila.value(3)));
}

PanelLlave::PanelLlave(QWidget* padre, ColorBgr fondo) : QWidget(padre)
{
    // Auto-fill paints the Window colour set below before paintEvent draws the lines.
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, ColorDesdeBgr(fondo, paleta));
    setPalette(paleta);
}

void PanelLlave::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    // Lines are one pixel wide, drawn over the auto-filled background.
    pintor.setPen(QPen(ColorDesdeBgr(kColorLinea, palette()), 1, Qt::SolidLine));
    pintor.drawLines(lineas);
}

BotonColor* BotonTablero(QWidget* padre, const char* nombre, int izquierda, int arriba, int ancho, int alto)
{
    // Colocar gives the object name and a first geometry; Aplicar later replaces the geometry.
    auto* b = Colocar(new BotonColor(padre), nombre, izquierda, arriba, ancho, alto);
    b->setAjustarTexto(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

LugaresTablero::LugaresTablero(QWidget* encabezado, PanelLlave* panel) : panel(panel)
{
    const char* titulos[] = {"Titulo1", "Titulo2", "Titulo3", "Titulo4", "Titulo5", "Titulo6"};
    const char* textosTitulos[] = {"Dieciseisavos", "Octavos", "Cuartos", "Semifinal", "Final", "Campeón"};
    // One title more than there are columns; the last one ("Campeón") belongs to the winner's
    // place. Both arrays hold six entries, so kColumnasLlave must stay 5.
    for (int t = 0; t <= kColumnasLlave; ++t) {
        Titulo[t] = BotonTablero(encabezado, titulos[t], 0, 1140, 3000, 450);
        Titulo[t]->setText(QString::fromUtf8(textosTitulos[t]));
    }
    for (int c = 0; c < kColumnasLlave; ++c)
        for (int k = 0; k < kLugaresColumna[c]; ++k)
            Col[c].append(BotonTablero(panel, QStringLiteral("Col%1_%2").arg(c + 1).arg(k).toLatin1().constData(), 0, 0,
                                       3000, 280));
    ColFin = BotonTablero(panel, "ColFin", 0, 0, 3000, 280);
    const char* podio[] = {"Primero", "Segundo", "Tercero", "Cuarto"};
    const char* etiquetas[] = {"l1p", "l2p", "L3p", "L4p"};
    const char* textosEtiquetas[] = {"1º PUESTO: ", "2º PUESTO: ", "3º PUESTO: ", "4º PUESTO: "};
    std::array<BotonColor*, 4> lugaresPodio{};
    // Each podium button gets a white label beside it.
    for (int i = 0; i < 4; ++i) {
        lugaresPodio[i] = BotonTablero(panel, podio[i], 0, 0, 2400, 450);
        EtiquetaPodio[i] =
            Colocar(new EtiquetaAjustada(QString::fromUtf8(textosEtiquetas[i]), panel), etiquetas[i], 0, 0, 1155, 240);
        EtiquetaPodio[i]->setStyleSheet(QStringLiteral("color: white"));
    }
    Primero = lugaresPodio[0];
    Segundo = lugaresPodio[1];
    Tercero = lugaresPodio[2];
    Cuarto = lugaresPodio[3];
}

void LugaresTablero::Mostrar(const ModeloLlave& m)
{
    const auto poner = [](BotonColor* boton, const LugarLlave& lugar) {
        boton->setText(lugar.texto);
        boton->setToolTip(lugar.instructor);
        boton->setForeColor(lugar.color);
    };
    for (int c = 0; c < kColumnasLlave; ++c) {
        // A column not in play is hidden together with its title, though its captions are still
        // written.
        const bool visible = m.ColumnaVisible(c);
        Titulo[c]->setVisible(visible);
        for (int k = 0; k < kLugaresColumna[c]; ++k) {
            poner(Col[c][k], m.Col[c][k]);
            Col[c][k]->setVisible(visible);
        }
    }
    // The winner's place and the podium are never hidden here. The podium takes only text, no tool
    // tip or colour.
    poner(ColFin, m.ColFin);
    Primero->setText(m.Primero);
    Segundo->setText(m.Segundo);
    Tercero->setText(m.Tercero);
    Cuarto->setText(m.Cuarto);
}

void LugaresTablero::Aplicar(const DisposicionTablero& d, double bajar)
{
    const auto fuente = [](BotonColor* boton, double puntos) {
        QFont letra = boton->font();
        // The size is kept at 1 point or more, since the layout may give 0 or less.
        letra.setPointSizeF(std::max(1.0, puntos));
        boton->setFont(letra);
    };
    for (int c = 0; c < kColumnasLlave; ++c) {
        // Titles are not moved down by bajar; they sit in the heading, not in the pane.
        Titulo[c]->setGeometry(EnPixeles(d.titulos[c]));
        for (int k = 0; k < kLugaresColumna[c]; ++k) {
            Col[c][k]->setGeometry(EnPixeles(d.columnas[c][k], bajar));
            fuente(Col[c][k], d.fuenteColumna[c]);
        }
    }
    // The winner's title is placed apart from the column loop.
    Titulo[kColumnasLlave]->setGeometry(EnPixeles(d.titulos[kColumnasLlave]));
    ColFin->setGeometry(EnPixeles(d.colFin, bajar));
    fuente(ColFin, d.fuenteFin);
    const std::array<BotonColor*, 4> podio{Primero, Segundo, Tercero, Cuarto};
    for (int i = 0; i < 4; ++i) {
        podio[i]->setGeometry(EnPixeles(d.podio[i], bajar));
        EtiquetaPodio[i]->setGeometry(EnPixeles(d.etiquetasPodio[i], bajar));
    }
    // Lines are rebuilt from scratch on each call, from the visible connectors only. Each end's y
    // moves down by bajar twips before conversion, as the places do.
    panel->lineas.clear();
    for (const Conector& conector : std::as_const(d.conectores))
        if (conector.visible)
            panel->lineas.append(QLineF(TwipsAPixeles(conector.linea.x1()), TwipsAPixeles(conector.linea.y1() + bajar),
                                        TwipsAPixeles(conector.linea.x2()), TwipsAPixeles(conector.linea.y2() + bajar)));
    // Schedules the repaint that draws the new lines.
    panel->update();
}

BotonColor* LugaresTablero::BotonLugar(qint16 instancia, qint16 lugar) const
{
    // The winner's stage maps to ColFin whatever lugar is.
    if (instancia == kEtapaCampeon)
        return ColFin;
    // A stage or index out of range gives null, which callers must check.
    if (instancia < 1 || instancia > kColumnasLlave || lugar < 0 || lugar >= Col[instancia - 1].size())
        return nullptr;
    return Col[instancia - 1][lugar];
}

bool LugaresTablero::PresionarPodio(QObject* objeto, QEvent* evento, const std::function<void()>& enviarFinal)
{
    // Events of other objects, and anything but a press, pass on to the board untouched.
    if ((objeto != Primero && objeto != Segundo) || evento->type() != QEvent::MouseButtonPress)
        return false;
    const auto* raton = static_cast<QMouseEvent*>(evento);
    // Any other button, such as the middle one, does nothing but is still taken.
    if (raton->button() == Qt::LeftButton)
        enviarFinal();
    else if (raton->button() == Qt::RightButton)
        static_cast<BotonColor*>(objeto)->setText(QString());
    return true;
}

} // namespace zeplar
