#include "combat/DisposicionLucha.h"

#include "ui/UtilidadesFormulario.h"

#include <algorithm>
#include <cmath>

namespace zeplar {

namespace {

constexpr double m = 60;
constexpr double kArribaFilaSuperior = 430;
constexpr double kMaximo16 = 32767;
// The totals stand this far above the bottom of their group.
constexpr double kSobreTotales = 300;
// The top row's boxes side by side (category, device, system), and the height
// below which the big score would grow too small to read.
constexpr double kAnchoFilaSuperior = 9165 + 2280 + 3000;
constexpr double kAltoMinimoGrupo = 4650;
// What the window's height holds besides the score groups: the top frames, the
// bottom row and their margins.
constexpr double kAltoFueraGrupos = 4840;

double Redondo(double valor)
{
    return std::nearbyint(valor);
}

double Positivo(double valor)
{
    return std::max(0.0, valor);
}

} // namespace

void DisponerLucha(const QSizeF& cliente, QHash<QString, QRectF>& l)
{
    const double W = cliente.width();
    const double H = cliente.height();
    if (W <= 0 || H <= 0)
        return;
    // Every place exists before any is held by reference: no insertion moves them later.
    for (const char* nombre : {"Pdatos", "MarcoJuez0", "MarcoJuez1", "MarcoJuez2", "MarcoJuez3", "MarcoBarra",
                               "ScoreR", "ScoreA", "CompetidorRojo", "CompetidorAzul", "ffallo", "Reloj", "ScoreRk",
                               "ScoreAk", "FraPtoRoj", "FraAdvRoj", "FraAdvAzu", "FraPtoAzu", "RojaL0", "RojaL1",
                               "TotPtoRoj", "TotPtoAzu", "LabelP5", "Sistema", "Dispositivo", "TxtCat", "BotonCombate",
                               "MsgPtoFra", "ImagenRojo", "ImagenAzul", "Boton1", "Boton2", "Boton3", "Boton4",
                               "Boton5", "Boton6", "Boton7", "Boton8", "Pbotones", "Msg", "Tom", "PanCom"})
        if (!l.contains(QLatin1String(nombre)))
            l.insert(QLatin1String(nombre), QRectF());
    l.detach();
    const auto r = [&l](const char* nombre) -> QRectF& { return l[QLatin1String(nombre)]; };
    const auto derecha = [](const QRectF& x) { return x.left() + x.width(); };
    const auto abajo = [](const QRectF& x) { return x.top() + x.height(); };

    QRectF& pdatos = r("Pdatos");
    pdatos.moveTop(kArribaFilaSuperior);
    QRectF& juez1 = r("MarcoJuez1");
    QRectF& juez2 = r("MarcoJuez2");
    QRectF& juez0 = r("MarcoJuez0");
    QRectF& juez3 = r("MarcoJuez3");
    const double B = std::clamp(Redondo(H - juez1.height() - m), 0.0, kMaximo16);
    const double R = std::clamp(Redondo(W - juez1.width() - m), 0.0, kMaximo16);
    juez2.moveTopLeft({m, kArribaFilaSuperior});
    juez0.moveTopLeft({W - juez0.width() - m, kArribaFilaSuperior});
    juez1.moveTopLeft({m, B});
    juez3.moveTopLeft({R, B});

    QRectF& barra = r("MarcoBarra");
    barra.moveTop(H - barra.height() - m);

    QRectF& grupoRojo = r("ScoreR");
    QRectF& grupoAzul = r("ScoreA");
    grupoRojo.moveTopLeft({m, double(CalcularDebajoDe(pdatos.top(), pdatos.height(), qint16(m)))});
    grupoRojo.setHeight(Positivo(B - grupoRojo.top() - m));
    grupoRojo.setWidth(Positivo((W - grupoRojo.left() - 2 * m) / 2));
    grupoAzul.setWidth(grupoRojo.width());
    grupoAzul.setHeight(grupoRojo.height());
    grupoAzul.moveTopLeft({double(CalcularIzquierdaDerecha(W, grupoAzul.width(), qint16(m))), grupoRojo.top()});

    r("CompetidorRojo").setWidth(grupoRojo.width());
    r("CompetidorAzul").setWidth(grupoAzul.width());

    QRectF& fallo = r("ffallo");
    fallo.moveTop(CalcularArribaInferior(H, juez1.height(), qint16(m)));
    // The banner and the time-out notice stand centred across the bottom row,
    // between the two disqualification notices.
    fallo.moveLeft(CalcularIzquierdaCentrada(W, fallo.width()));
    QRectF& tiempoFuera = r("Tom");
    tiempoFuera.moveTopLeft({double(CalcularIzquierdaCentrada(W, tiempoFuera.width())), fallo.top()});

    QRectF& reloj = r("Reloj");
    const double L0 = derecha(pdatos) + m;
    reloj.moveLeft(L0 + CalcularIzquierdaCentrada(R - L0, reloj.width()));
    // The small buttons below the clock and the notice over it follow it, so
    // that a narrower window never slides the right column over them.
    const double centroReloj = reloj.left() + reloj.width() / 2;
    for (const char* nombre : {"Pbotones", "Msg"}) {
        QRectF& control = r(nombre);
        control.moveLeft(Redondo(centroReloj - control.width() / 2));
    }

    QRectF& puntajeRojo = r("ScoreRk");
    QRectF& puntajeAzul = r("ScoreAk");
    // The big scores take the room the side frames leave them (m clear of the
    // inner one) and the group's height less the totals' band at the bottom and
    // as much at the top, so that two digits stand as big as one. The digits
    // fill their box's height, so the box ends m above the totals: a digit
    // never meets the box below it, whatever the pixels round to.
    const QRectF& totales = r("TotPtoRoj");
    const double anchoPuntaje = Positivo(std::floor((2 * r("FraPtoRoj").width() + grupoRojo.width()) / 5) - m);
    const double altoPuntaje = Positivo(grupoRojo.height() - 2 * (totales.height() + kSobreTotales + m));
    puntajeRojo.setSize({anchoPuntaje, altoPuntaje});
    puntajeAzul.setSize({anchoPuntaje, altoPuntaje});
    puntajeRojo.moveTopLeft({double(CalcularIzquierdaCentrada(grupoRojo.width(), puntajeRojo.width())),
                             double(CalcularIzquierdaCentrada(grupoRojo.height(), puntajeRojo.height()))});
    puntajeAzul.moveTopLeft({double(CalcularIzquierdaCentrada(grupoAzul.width(), puntajeAzul.width())),
                             double(CalcularIzquierdaCentrada(grupoAzul.height(), puntajeAzul.height()))});

    QRectF& ptoRojo = r("FraPtoRoj");
    QRectF& advRojo = r("FraAdvRoj");
    QRectF& advAzul = r("FraAdvAzu");
    QRectF& ptoAzul = r("FraPtoAzu");
    const double G = Redondo((puntajeRojo.left() - ptoRojo.width()) / 2);
    const double P = Redondo(puntajeRojo.left() + advRojo.width() + G);
    ptoRojo.moveLeft(G);
    advRojo.moveLeft(P);
    advAzul.moveLeft(G);
    ptoAzul.moveLeft(P);
    for (QRectF* marco : {&ptoRojo, &advRojo, &advAzul, &ptoAzul})
        marco->moveTop(grupoRojo.height() - marco->height() - 2 * m);

    QRectF& avisoRojo = r("RojaL0");
    QRectF& avisoAzul = r("RojaL1");
    avisoRojo.moveTop(B);
    avisoRojo.setWidth(Positivo(grupoRojo.width() - juez0.width() - fallo.width() / 2 - m));
    avisoRojo.moveLeft(juez0.width() + grupoRojo.left() + m);
    avisoAzul.moveTop(B);
    avisoAzul.setWidth(Positivo(grupoAzul.width() - juez3.width() - m - fallo.width() / 2));
    avisoAzul.moveLeft(grupoAzul.left() + grupoAzul.width() - avisoAzul.width() - juez3.width() - m);

    QRectF& totalRojo = r("TotPtoRoj");
    QRectF& totalAzul = r("TotPtoAzu");
    totalRojo.moveTopLeft({double(CalcularIzquierdaCentrada(grupoRojo.width(), totalRojo.width())),
                           grupoRojo.height() - totalRojo.height() - kSobreTotales});
    totalAzul.moveTopLeft({double(CalcularIzquierdaCentrada(grupoAzul.width(), totalAzul.width())),
                           grupoAzul.height() - totalAzul.height() - kSobreTotales});
    r("LabelP5").moveTopLeft({totalAzul.left(), abajo(totalAzul)});

    barra.setWidth(Positivo(W - (juez1.width() + m) * 2));
    const double anchoBoton = Positivo(Redondo((barra.width() - 2 * m) / 8));
    barra.moveLeft(derecha(juez1));
    double izquierda = l.value(QStringLiteral("Boton1")).left();
    for (int k = 1; k <= 8; ++k) {
        QRectF& boton = l[QStringLiteral("Boton%1").arg(k)];
        boton.setWidth(anchoBoton);
        boton.moveLeft(izquierda);
        izquierda += anchoBoton;
    }

    QRectF& sistema = r("Sistema");
    QRectF& dispositivo = r("Dispositivo");
    QRectF& categoria = r("TxtCat");
    sistema.moveLeft(W - sistema.width());
    dispositivo.moveLeft(sistema.left() - dispositivo.width());
    categoria.moveLeft(dispositivo.left() - categoria.width());

    QRectF& combate = r("BotonCombate");
    combate.moveTopLeft({juez3.left() - combate.width() - m, juez1.top()});

    // The team frame stands centred over the two groups.
    QRectF& equipos = r("PanCom");
    equipos.moveTopLeft({double(CalcularIzquierdaCentrada(W, equipos.width())),
                         grupoRojo.top() + CalcularIzquierdaCentrada(grupoRojo.height(), equipos.height())});

    QRectF& confirmacion = r("MsgPtoFra");
    confirmacion.moveTopLeft({(W - confirmacion.width()) / 2, juez1.top() - m});

    const QRectF nombreRojo = r("CompetidorRojo");
    const QRectF nombreAzul = r("CompetidorAzul");
    r("ImagenRojo").moveTopLeft({m, nombreRojo.height() + m});
    QRectF& imagenAzul = r("ImagenAzul");
    imagenAzul.moveTopLeft({grupoAzul.width() - imagenAzul.width() - m, nombreAzul.height() + m});
}

QSizeF TamanoMinimoLucha()
{
    return {kAnchoFilaSuperior, kAltoMinimoGrupo + kAltoFueraGrupos};
}

} // namespace zeplar
