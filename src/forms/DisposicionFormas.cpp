#include "forms/DisposicionFormas.h"

#include <algorithm>
#include <cmath>

namespace zeplar {

bool DisponerFormas(int anchoInterior, int altoInterior, int maxjueces, bool conReloj, const MedidasFormas& m,
                    const DisposicionFormas& anterior, DisposicionFormas& d)
{
    if (anchoInterior <= 0 || altoInterior <= 0)
        return false;
    d = anterior;
    const int M = kMargenFormas;
    const int W = anchoInterior, H = altoInterior;
    // 1. The judges' frames in a row along the top, 30 twips apart.
    int izquierda = M;
    for (int j = 0; j <= maxjueces && j < 5; ++j) {
        d.marcoJuez[j] = QRect(QPoint(izquierda, 430), m.marcoJuez);
        izquierda += m.marcoJuez.width() + M / 2;
    }
    d.bj = QRect(QPoint((m.marcoJuez.width() - m.bj.width()) / 2, m.arribaBj), m.bj);
    // 2. The command row's top.
    const int arribaBotones = H - m.boton.height() - M;
    // 7 to 11. The data frames, the level and the switches on the right.
    d.pdatos = QRect(QPoint(W - m.pdatos.width() - M, 430), m.pdatos);
    d.pdatos1 = QRect(QPoint(W - m.pdatos1.width() - 2 * M, arribaBotones), m.pdatos1);
    d.frmNivel = QRect(QPoint(W - m.pdatos.width() - M - m.frmNivel.width() - M, 430), m.frmNivel);
    d.nivel = QRect(QPoint(d.pdatos.left() + M, d.pdatos.top() + m.pdatos.height() + M), m.nivel);
    d.pbotones = QRect(QPoint(W - m.pbotones.width() - M, d.nivel.top() + m.nivel.height() + M), m.pbotones);
    // 3, 4. The two sides, of equal size, below the judges' frames and the
    // switches (the switches reach lower than the frames and would cover the
    // top of the blue side's name).
    const int arribaLados = std::max(430 + m.marcoJuez.height(), d.pbotones.bottom() + 1) + M;
    const int altoLados = arribaBotones - arribaLados - M;
    const int anchoLados = (W - M - 2 * M) / 2;
    d.scoreR = QRect(M, arribaLados, anchoLados, altoLados);
    d.scoreA = QRect(W - anchoLados - M, arribaLados, anchoLados, altoLados);
    // 5, 6. Inside the sides.
    d.lpRstRoj = QRect(QPoint((anchoLados - m.lpRst.width()) / 2, altoLados - m.lpRst.height() - M), m.lpRst);
    d.lpRstAzu = d.lpRstRoj;
    d.competidorRojo = QRect(0, 0, anchoLados, m.competidor.height());
    d.competidorAzul = d.competidorRojo;
    // 12. The vote counters centred in their sides.
    const auto centrado = [&](const QSize& control) {
        return QRect(QPoint(int(std::lround(double(anchoLados - control.width()))) / 2,
                            int(std::lround(double(altoLados - control.height()))) / 2),
                     control);
    };
    d.scoreRk = centrado(m.scoreK);
    d.scoreAk = d.scoreRk;
    // 13. The verdict banner over the bottom of the sides, centred on the window.
    d.ffallo = QRect(QPoint(W / 2 - m.ffallo.width() / 2, arribaLados + altoLados - m.ffallo.height() - M), m.ffallo);
    // 14. The timed notice centred above the verdict banner, the legend above the
    // lower data frame: neither covers a command or a field.
    d.tom = QRect(QPoint(W / 2 - m.tom.width() / 2, d.ffallo.top() - m.tom.height() - M), m.tom);
    d.msg = QRect(QPoint(W - m.msg.width() - 2 * M, arribaBotones - m.msg.height() - M), m.msg);
    // 15. Seven command buttons of one whole width fill the row left of the lower data frame.
    const int ancho = int(std::lround(double(std::lround(double(W - m.pdatos1.width() - 4 * M))) / 7.0));
    for (int b = 0; b < 7; ++b)
        d.boton[b] = QRect(M + b * ancho, arribaBotones, ancho, m.boton.height());
    // 16. The combos along the top right.
    d.sistema = QRect(QPoint(W - m.sistema.width(), 0), m.sistema);
    d.dispositivo = QRect(QPoint(d.sistema.left() - m.dispositivo.width(), 0), m.dispositivo);
    d.txtCat = QRect(QPoint(d.dispositivo.left() - m.txtCat.width(), 0), m.txtCat);
    // 17. The pre-arranged bout's clock right of where the fifth frame stands.
    if (conReloj) {
        const QRect quinto = d.marcoJuez[4].isValid() ? d.marcoJuez[4]
                                                       : QRect(QPoint(M + 4 * (m.marcoJuez.width() + M / 2), 430),
                                                               m.marcoJuez);
        d.reloj = QRect(QPoint(quinto.right() + 1 + 2 * M, d.frmNivel.top()), m.reloj);
        d.btnEqu = QRect(QPoint(d.reloj.left(), d.reloj.bottom() + 1), m.btnEqu);
    }
    // 18. The pictures under the names.
    d.imagenRojo = QRect(QPoint(M, m.competidor.height() + M), m.imagen);
    d.imagenAzul = QRect(QPoint(anchoLados - m.imagen.width() - M, m.competidor.height() + M), m.imagen);
    return true;
}

QSize TamanoMinimoFormas(const MedidasFormas& m)
{
    const int M = kMargenFormas;
    const int finJueces = M + 5 * m.marcoJuez.width() + 4 * (M / 2);
    const int ancho = finJueces + 2 * M + m.reloj.width() + M + m.pdatos.width() + M;
    const int arribaPbotones = 430 + m.pdatos.height() + M + m.nivel.height() + M;
    const int arribaLados = std::max(430 + m.marcoJuez.height(), arribaPbotones + m.pbotones.height()) + M;
    const int altoLados = m.scoreK.height() + 2 * (m.competidor.height() + M);
    return {ancho, arribaLados + altoLados + M + m.boton.height() + M};
}

} // namespace zeplar
