// Both scoreboards of a station open side by side in the main window, as an
// operator runs a sparring area and a forms area on one screen: a bracket
// board hands its bout to the scoreboard that opened it, whichever of the two
// the main window activates as the board goes; the bracket commands with a
// board open bring that board back, or say whose it is.

#include "apoyo_EstacionMarcadores.h"
#include "apoyo/BaseDePrueba.h"
#include "apoyo/PrincipalDePrueba.h"
#include "apoyo/SonidosDePrueba.h"
#include "apoyo/TablasMarcador.h"
#include "apoyo/TextosEspanol.h"
#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "brackets/ColumnasCompetencia.h"
#include "brackets/frmllave.h"
#include "combat/frmcomcom.h"
#include "common/ParametrosUsuario.h"
#include "common/Textos.h"
#include "forms/RegistroFormas.h"
#include "forms/frmforcom.h"
#include "schema/TablasReserva.h"
#include "ui/BotonColor.h"
#include "ui/TextoAjustado.h"
#include "ui/ContextoVentanas.h"
#include "ui/Ventana.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiSubWindow>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

constexpr qint16 kLlaveLucha = 4;
constexpr qint16 kLlaveFormas = 7;

// A station with area 1 ready for both scoreboards, a bracket of eight in
// its quarter-finals for each (sparring 4, forms 7) as the station's last
// ones, and both scoreboards open in the main window, the one named first
// opened first.
struct Puesto : EstacionMarcadores {
    explicit Puesto(BaseDePrueba& prueba, const QString& primero = QStringLiteral("formas"))
        : EstacionMarcadores(prueba)
    {
        base.Ejecutar(QStringLiteral(
            "update maeare set arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', areju1 = '1', areju2 = '2', areju3 = '3', "
            "arekjl = 3, arekjf = 3, arernd = 1, arerde = 0, aremin = 1, areseg = 0, aremind = 0, aresegd = 30, "
            "arefpo = 0, areffa = 0, arepre = 'P', arenpr = 'Presidente', arearb = 'A', arenar = 'Arbitro', "
            "areini = 0, arefin = 10, aresdf = 1, areffd = 0, aredi1 = 0.1, aredi2 = 0.3, aredi3 = 0.5, aresdp = 0, "
            "aresor = 0, arelpp = 0 where arenum = 1"));
        base.Ejecutar(QStringLiteral("insert into maecdc (cdccod, cdcsex, cdcgr1, cdcgr2, cdced1, cdced2, cdcpe1, "
                                     "cdcpe2, cdcpro, cdcgrp, cdcsum, cdcnom) values (?, 'MASCULINO', 1, 10, 10, 12, 0, "
                                     "99, 'N', 0, 8, 'INFANTIL')"),
                      {kLlaveLucha});
        base.Ejecutar(QStringLiteral("insert into maecdf (cdfcod, cdfgrp, cdfsum, cdfnom) values (?, 1, 8, 'JUVENIL')"),
                      {kLlaveFormas});
        for (const auto& [tipo, llave] : {std::pair{"C", kLlaveLucha}, std::pair{"F", kLlaveFormas}}) {
            for (int k = 1; k <= 8; ++k)
                base.Ejecutar(QStringLiteral("insert into movdll (dlltco, dllnum, dllins, dllgrp, dllord, dllsoc, "
                                             "dllnom, dlltip, dlltpa) values (?, ?, 3, 1, ?, ?, ?, 1, 'A')"),
                              {QLatin1String(tipo), llave, k, k, Competidor(llave, k)});
            UltimaLlave(tipo, llave);
        }
        contexto.principal = &principal;
        QApplication::setActiveWindow(&principal.ventana);
        const auto abrirLucha = [this] {
            lucha = static_cast<frmcomcom*>(
                contexto.Mostrar(QString::fromLatin1(frmcomcom::staticMetaObject.className()),
                                 [this] { return new frmcomcom(entorno, std::make_unique<SonidosDePrueba>()); }));
            QCoreApplication::processEvents();
        };
        if (primero == QLatin1String("lucha"))
            abrirLucha();
        formas = AbrirFormas();
        if (!lucha)
            abrirLucha();
    }
    ~Puesto()
    {
        mensajero.conEnter = false;
        mensajero.respuestas = {Respuesta::Si};
        if (QPointer<frmllave> tablero = Tablero())
            tablero->Cerrar();
        for (QWidget* v : {static_cast<QWidget*>(lucha.data()), static_cast<QWidget*>(formas.data())})
            if (v)
                Ventana::De(v)->Marco()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        contexto.principal = nullptr;
    }

    frmforcom* AbrirFormas()
    {
        RegistrarVentanasFormas();
        AbridorDe(QStringLiteral("m0402"))(entorno);
        QCoreApplication::processEvents();
        return qobject_cast<frmforcom*>(
            contexto.registro.Abierta(QString::fromLatin1(frmforcom::staticMetaObject.className())));
    }
    static QString Competidor(qint16 llave, int k) { return QStringLiteral("COMPETIDOR %1-%2").arg(llave).arg(k); }

    VentanaDeMarcador* MarcadorDe(const QString& cual) const
    {
        return cual == QLatin1String("lucha") ? static_cast<VentanaDeMarcador*>(lucha.data())
                                              : static_cast<VentanaDeMarcador*>(formas.data());
    }
    // The scoreboard's brackets (LLAVES) or categories button.
    BotonColor* Boton(const QString& cual, const QString& boton) const
    {
        const bool categorias = boton == QLatin1String("categories");
        return cual == QLatin1String("lucha") ? lucha->Boton[categorias ? 5 : 4] : formas->Boton[categorias ? 4 : 3];
    }
    frmllave* Tablero()
    {
        return qobject_cast<frmllave*>(
            contexto.registro.Abierta(QString::fromLatin1(frmllave::staticMetaObject.className())));
    }
    // The scoreboard's bracket board, opened with its brackets button and drawn.
    QPointer<frmllave> AbrirTablero(const QString& cual)
    {
        Activar(MarcadorDe(cual));
        QTest::mouseClick(Boton(cual, QStringLiteral("brackets")), Qt::LeftButton);
        QPointer<frmllave> tablero = Tablero();
        if (tablero)
            (void)QTest::qWaitFor([&tablero] { return tablero && tablero->Bas->text() == QLatin1String("8"); });
        return tablero;
    }
    // The operator clicks a window: it becomes the active child window.
    void Activar(QWidget* ventana)
    {
        principal.area->setActiveSubWindow(static_cast<QMdiSubWindow*>(Ventana::De(ventana)->Marco()));
        QCoreApplication::processEvents();
    }
    QWidget* Activa() const
    {
        QMdiSubWindow* activa = principal.area->activeSubWindow();
        return activa ? activa->widget() : nullptr;
    }
    QString Generico(const char* clave) const { return textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave)); }

    PrincipalDePrueba principal;
};

qint32 Numero(VentanaDeMarcador* v)
{
    if (auto* lucha = qobject_cast<frmcomcom*>(v))
        return lucha->tablero().estado().Control;
    return qobject_cast<frmforcom*>(v)->tablero().estado().Control;
}

// What a scoreboard's bout is: its number, its pair, its bracket and stage.
QString Combate(VentanaDeMarcador* v)
{
    return QStringLiteral("%1 %2|%3 %4/%5")
        .arg(Numero(v))
        .arg(v->CompetidorRojo(), v->CompetidorAzul())
        .arg(v->Llave())
        .arg(v->Instancia());
}

// The board of the scoreboard hands over the bout that feeds place 0 or 1
// of its semifinal column, and closes.
void Entregar(Puesto& puesto, const QString& cual, int lugar)
{
    QPointer<frmllave> tablero = puesto.AbrirTablero(cual);
    QVERIFY(tablero);
    QTest::mouseClick(tablero->Col[3][lugar], Qt::LeftButton);
    QTRY_VERIFY(!tablero);
    QTRY_COMPARE(LeerParametroUsuario(puesto.base, 1, QStringLiteral("Viene de llave"), 9).toInt(), 0);
}

// The bout records of the station, every column that names a bout.
QStringList Actas(BaseDatos& base)
{
    return FilasUnidas(base, QStringLiteral("select comreg, comtco, comnco, comare, comroj, comazu, comrec from movcom "
                                            "order by comreg"));
}

// Closes any modal window that comes up, remembering its name: a bracket
// command that opened a dialog it should not have never waits on it.
struct VigiaModales {
    VigiaModales()
    {
        QObject::connect(&reloj, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                vistas << modal->objectName();
                modal->close();
            }
        });
        reloj.start(20);
    }
    QTimer reloj;
    QStringList vistas;
};

} // namespace

class PruebaMarcadoresJuntos : public QObject {
    Q_OBJECT

private slots:
    // The board opened by one scoreboard sends a bout while the operator had
    // last been on the other one, opened before it: that other one is the
    // active window again, as after any child window's close, and the
    // scoreboard that opened the board holds the pair; the other one's bout
    // (number, pair, record) stays as it was, the sparring one decided and
    // recorded.
    void traspasoAlQueAbrio_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("abre");
        for (const char* motor : {"Access", "MySql"})
            for (const char* abre : {"formas", "lucha"})
                QTest::addRow("%s, %s", motor, abre) << QString::fromLatin1(motor) << QString::fromLatin1(abre);
    }
    void traspasoAlQueAbrio()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, abre);
        const QString otro = abre == QLatin1String("lucha") ? QStringLiteral("formas") : QStringLiteral("lucha");
        Puesto puesto(prueba, otro);
        QVERIFY(puesto.lucha && puesto.formas);
        VentanaDeMarcador* llamador = puesto.MarcadorDe(abre);
        VentanaDeMarcador* vecino = puesto.MarcadorDe(otro);
        const qint16 llave = abre == QLatin1String("lucha") ? kLlaveLucha : kLlaveFormas;

        // Each scoreboard took a bout from its own board; the sparring one
        // fought and decided its bout, which is recorded.
        Entregar(puesto, QStringLiteral("lucha"), 0);
        frmcomcom* v = puesto.lucha;
        QCOMPARE(v->CompetidorRojo(), Puesto::Competidor(kLlaveLucha, 1));
        QTest::mouseClick(v->Boton[0], Qt::LeftButton);
        QVERIFY(v->tablero().estado().RoundEnCurso());
        for (int juez = 0; juez < 3; ++juez)
            QTest::mouseClick(v->R1p[juez], Qt::LeftButton);
        QTest::mouseClick(v->Boton[0], Qt::LeftButton);
        QVERIFY(!v->tablero().estado().RoundEnCurso());
        QCOMPARE(PrimerValor(puesto.base, QStringLiteral("select count(*) from movcom where comtco = 2")).toInt(), 1);
        Entregar(puesto, QStringLiteral("formas"), 0);
        QCOMPARE(puesto.formas->CompetidorRojo(), Puesto::Competidor(kLlaveFormas, 1));
        QCOMPARE(puesto.lucha->Cancelar(), qint16(0));
        QCOMPARE(puesto.formas->Cancelar(), qint16(0));
        const QString combateVecino = Combate(vecino);
        const qint32 numero = Numero(llamador);
        const QStringList actas = Actas(puesto.base);
        puesto.mensajero.mostrados.clear();

        // This scoreboard's board; the operator looks at the other scoreboard,
        // goes back to the board and sends the next bout.
        QPointer<frmllave> tablero = puesto.AbrirTablero(abre);
        QVERIFY(tablero);
        QCOMPARE(tablero->marcador(), static_cast<Marcador*>(llamador));
        puesto.Activar(vecino);
        puesto.Activar(tablero);
        QCOMPARE(puesto.Activa(), static_cast<QWidget*>(tablero.data()));
        QTest::mouseClick(tablero->Col[3][1], Qt::LeftButton);
        QTRY_VERIFY(!tablero);
        QTRY_COMPARE(LeerParametroUsuario(puesto.base, 1, QStringLiteral("Viene de llave"), 9).toInt(), 0);
        QTest::qWait(50);

        QCOMPARE(puesto.Activa(), static_cast<QWidget*>(vecino));
        QCOMPARE(llamador->CompetidorRojo(), Puesto::Competidor(llave, 3));
        QCOMPARE(llamador->CompetidorAzul(), Puesto::Competidor(llave, 4));
        QCOMPARE(llamador->Llave(), llave);
        // The sparring bout prepared under the number after its recorded one.
        QCOMPARE(Numero(llamador), abre == QLatin1String("lucha") ? numero + 1 : numero);
        QCOMPARE(Combate(vecino), combateVecino);
        QCOMPARE(Actas(puesto.base), actas);
        QVERIFY(puesto.mensajero.mostrados.isEmpty());

        // The station's mark left by a board the other scoreboard opened is
        // not this one's: activated (the main window back from another
        // window tells each child, as a desktop does), it leaves the mark
        // and its bout alone.
        GrabarParametroUsuario(puesto.base, 1, QStringLiteral("Viene de llave"), 1);
        puesto.Activar(vecino);
        QCOMPARE(puesto.Activa(), static_cast<QWidget*>(vecino));
        QVERIFY(vecino->isActiveWindow());
        QEvent activacion(QEvent::ActivationChange);
        QCoreApplication::sendEvent(vecino, &activacion);
        QTest::qWait(50);
        QCOMPARE(LeerParametroUsuario(puesto.base, 1, QStringLiteral("Viene de llave"), 9).toInt(), 1);
        QCOMPARE(Combate(vecino), combateVecino);
    }

    // With a board open, the brackets or categories button of the scoreboard
    // that opened it brings that board to the front as it stands (its
    // scoreboard, mode and bracket unchanged, no dialog); the same button of
    // the other scoreboard says whose board is open, and the board stays where
    // it is, with both bouts as they were.
    void conTableroAbierto_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("abre");
        QTest::addColumn<QString>("pulsa");
        QTest::addColumn<QString>("boton");
        for (const char* motor : {"Access", "MySql"})
            for (const char* abre : {"formas", "lucha"})
                for (const char* pulsa : {"formas", "lucha"})
                    for (const char* boton : {"brackets", "categories"})
                        QTest::addRow("%s, board of %s, %s of %s", motor, abre, boton, pulsa)
                            << QString::fromLatin1(motor) << QString::fromLatin1(abre) << QString::fromLatin1(pulsa)
                            << QString::fromLatin1(boton);
    }
    void conTableroAbierto()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, abre);
        QFETCH(QString, pulsa);
        QFETCH(QString, boton);
        Puesto puesto(prueba);
        QVERIFY(puesto.lucha && puesto.formas);
        VentanaDeMarcador* duenio = puesto.MarcadorDe(abre);
        VentanaDeMarcador* pulsador = puesto.MarcadorDe(pulsa);
        QPointer<frmllave> tablero = puesto.AbrirTablero(abre);
        QVERIFY(tablero);
        const QString modo = tablero->Modo();
        const qint16 llave = tablero->modelo().Llave();
        const QString titulo = tablero->windowTitle();
        const QString combates = Combate(puesto.lucha) + QLatin1Char(' ') + Combate(puesto.formas);

        puesto.Activar(pulsador);
        VigiaModales vigia;
        QTest::mouseClick(puesto.Boton(pulsa, boton), Qt::LeftButton);
        QCoreApplication::processEvents();

        QVERIFY2(vigia.vistas.isEmpty(), qPrintable(vigia.vistas.join(u' ')));
        QVERIFY(tablero);
        QCOMPARE(puesto.Tablero(), tablero.data());
        QCOMPARE(tablero->marcador(), static_cast<Marcador*>(duenio));
        QCOMPARE(tablero->Modo(), modo);
        QCOMPARE(tablero->modelo().Llave(), llave);
        QCOMPARE(duenio->Cancelar(), qint16(-1));
        QCOMPARE(Combate(puesto.lucha) + QLatin1Char(' ') + Combate(puesto.formas), combates);
        if (pulsa == abre) {
            QCOMPARE(puesto.Activa(), static_cast<QWidget*>(tablero.data()));
            QVERIFY(puesto.mensajero.mostrados.isEmpty());
        } else {
            QCOMPARE(puesto.Activa(), static_cast<QWidget*>(pulsador));
            QCOMPARE(puesto.mensajero.mostrados.size(), 1);
            QCOMPARE(puesto.mensajero.mostrados.first().texto,
                     ReemplazarMarcas(puesto.Generico("LlaveAbiertaOtroMarcador"), {titulo}));
        }
    }
};

QTEST_MAIN(PruebaMarcadoresJuntos)
#include "tst_marcadores_juntos.moc"
