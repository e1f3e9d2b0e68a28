#include "combat/DisposicionLucha.h"

#include "ui/UtilidadesFormulario.h"

#include <algorithm>
#include <cmath>

namespace zeplar {

namespace {

constexpr double m = 60;
constexpr double kArribaSuperior = 430;
constexpr double kMaximo16 = 32767;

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
                               "Boton5", "Boton6", "Boton7", "Boton8"})
        if (!l.contains(QLatin1String(nombre)))
            l.insert(QLatin1String(nombre), QRectF());
    l.detach();
    const auto r = [&l](const char* nombre) -> QRectF& { return l[QLatin1String(nombre)]; };
    const auto derecha = [](const QRectF& x) { return x.left() + x.width(); };
    const auto abajo = [](const QRectF& x) { return x.top() + x.height(); };

    QRectF& pdatos = r("Pdatos");
    pdatos.moveTop(kArribaSuperior);
    QRectF& juez1 = r("MarcoJuez1");
    QRectF& juez2 = r("MarcoJuez2");
    QRectF& juez0 = r("MarcoJuez0");
    QRectF& juez3 = r("MarcoJuez3");
    const double B = std::clamp(Redondo(H - juez1.height() - m), 0.0, kMaximo16);
    const double R = std::clamp(Redondo(W - juez1.width() - m), 0.0, kMaximo16);
    juez2.moveTopLeft({m, kArribaSuperior});
    juez0.moveTopLeft({W - juez0.width() - m, kArribaSuperior});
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

    QRectF& reloj = r("Reloj");
    const double L0 = derecha(pdatos) + m;
    reloj.moveLeft(L0 + CalcularIzquierdaCentrada(R - L0, reloj.width()));

    QRectF& puntajeRojo = r("ScoreRk");
    QRectF& puntajeAzul = r("ScoreAk");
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
                           grupoRojo.height() - totalRojo.height() - 300});
    totalAzul.moveTopLeft({double(CalcularIzquierdaCentrada(grupoAzul.width(), totalAzul.width())),
                           grupoAzul.height() - totalAzul.height() - 300});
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

    QRectF& confirmacion = r("MsgPtoFra");
    confirmacion.moveTopLeft({(W - confirmacion.width()) / 2, juez1.top() - m});

    const QRectF nombreRojo = r("CompetidorRojo");
    const QRectF nombreAzul = r("CompetidorAzul");
    r("ImagenRojo").moveTopLeft({m, nombreRojo.height() + m});
    QRectF& imagenAzul = r("ImagenAzul");
    imagenAzul.moveTopLeft({grupoAzul.width() - imagenAzul.width() - m, nombreAzul.height() + m});
}

} // namespace zeplar
