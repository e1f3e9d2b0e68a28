#pragma once

#include "apoyo/ElegirEnHistorial.h"
#include "apoyo/EnDialogo.h"
#include "apoyo/MensajeroDePrueba.h"
#include "brackets/frmllabus.h"
#include "catalogues/frmcfalst.h"
#include "common/Textos.h"

#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>

#include <cstdio>
#include <functional>
#include <initializer_list>

// What both scoreboards' tables of hand-over paths share: which rows they
// hold, the windows a path opens once the bout is let go, and the one box
// the action shows.
namespace zeplar::pruebas {

// A path that may put another bout on the board.
struct CaminoEntrega {
    const char* accion;
    const char* primero;  // the moment at which it is first met
    bool apagadoEnRonda; // its button is off during a round
};

// The rows "motor, momento, accion, si", on both engines: each path at the
// moment it is first met, both ways; those in siempre at every moment, those
// in aCadaMomento answered Yes at every moment; a path whose button is off
// during a round, in a round, with Enter only. omitir drops the rows the board
// never asks.
inline void FilasEntrega(std::initializer_list<const char*> momentos, std::initializer_list<CaminoEntrega> caminos,
                         const QStringList& siempre, const QStringList& aCadaMomento,
                         const std::function<bool(const QString& momento, const QString& accion, bool si)>& omitir)
{
    QTest::addColumn<QString>("motor");
    QTest::addColumn<QString>("momento");
    QTest::addColumn<QString>("accion");
    QTest::addColumn<bool>("si");
    for (const char* motor : {"Access", "MySql"})
        for (const char* momento : momentos)
            for (const CaminoEntrega& camino : caminos)
                for (const bool si : {false, true}) {
                    const QString m = QLatin1String(momento), a = QLatin1String(camino.accion);
                    if (omitir(m, a, si))
                        continue;
                    const bool fila = m == QLatin1String("round") && camino.apagadoEnRonda
                                          ? !si
                                          : m == QLatin1String(camino.primero) || siempre.contains(a)
                                                || (si && aCadaMomento.contains(a));
                    if (fila)
                        QTest::addRow("%s, %s, %s, %s", motor, momento, camino.accion, si ? "yes" : "Enter")
                            << QString::fromLatin1(motor) << m << a << si;
                }
}

// Area 2 chosen in an area list, as the operator chooses it.
inline void ElegirArea2(QComboBox& lista)
{
    const int otra = lista.findText(QStringLiteral("2"));
    lista.setCurrentIndex(otra);
    emit lista.activated(otra);
}

// Answers the windows the path opens: once the bout is let go (si, nothing
// waiting for its save), the history chooses the bout's record and the
// bracket search is closed, abierto telling they opened; the board's settings
// (Ajustes) choose area 2 and are accepted, or cancelled ("settings
// cancelled").
template <class Ajustes>
void ResponderVentanasEntrega(const QString& accion, bool si, bool pendiente, qint32 registro, bool& abierto)
{
    if (si && !pendiente) {
        if (accion == QLatin1String("stored bout"))
            EnDialogo<frmcfalst>([&abierto, registro](frmcfalst& historial) {
                abierto = true;
                QVERIFY(ElegirEnHistorial(historial, QString::number(registro)));
            });
        else if (accion == QLatin1String("F1") || accion == QLatin1String("categories"))
            EnDialogo<frmllabus>([&abierto](frmllabus& busqueda) {
                abierto = true;
                QTest::keyClick(&busqueda, Qt::Key_Escape);
            });
    }
    if (accion == QLatin1String("area in settings") || accion == QLatin1String("settings cancelled"))
        EnDialogo<Ajustes>([accion](Ajustes& ajustes) {
            ElegirArea2(*ajustes.CmbAre);
            (accion == QLatin1String("area in settings") ? ajustes.CmdAceptar : ajustes.CmdCancelar)->click();
        });
}

// The box the action showed: the bout still waiting for its save, a button
// off during a round, or the question (No on Enter) whether to leave the bout
// or to close. generico: the board's texts of section "Generic".
inline void ComprobarCajaEntrega(const CajaMensaje& caja, const std::function<QString(const QString&)>& generico,
                                 bool pendiente, bool apagado, bool cierre)
{
    if (pendiente && !cierre) {
        QCOMPARE(caja.texto, generico(QStringLiteral("CombateSinGrabar")));
        QCOMPARE(caja.botones, Botones::Aceptar);
    } else if (apagado) {
        QCOMPARE(caja.texto, generico(QStringLiteral("ComandoEnRound")));
        QCOMPARE(caja.botones, Botones::Aceptar);
    } else {
        const QString clave = cierre ? QStringLiteral("MensajeLucha23") : QStringLiteral("CombateEnCursoOtro");
        QCOMPARE(caja.texto, ReemplazarMarcas(generico(clave)));
        QCOMPARE(caja.porDefecto, Respuesta::No);
    }
}

// The rows a judge's phone sent in the rest of a bout that was then left,
// counted by engine: how many were checked, how many that bout's final record
// lacked, and how many another bout's record took. Told once per engine.
class CuentaDescanso {
public:
    void Contar(const QString& motor, int filas, int perdidas, int ajenas)
    {
        Cuenta& c = cuentas_[motor];
        c.filas += filas;
        c.perdidas += perdidas;
        c.ajenas += ajenas;
    }
    void Informar() const
    {
        for (auto c = cuentas_.cbegin(); c != cuentas_.cend(); ++c)
            std::printf("R4 rest: %d rest rows, %d lost, %d given to another bout (%s)\n", c->filas, c->perdidas,
                        c->ajenas, c.key() == QLatin1String("MySql") ? "MariaDB" : "SQLite");
        std::fflush(stdout);
    }

private:
    struct Cuenta {
        int filas = 0, perdidas = 0, ajenas = 0;
    };
    QMap<QString, Cuenta> cuentas_;
};

} // namespace zeplar::pruebas
