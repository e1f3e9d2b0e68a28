#include "apoyo_EscritorioLucha.h"
#include "brackets/frmllabus.h"
#include "brackets/frmllave.h"
#include "common/ParametrosUsuario.h"
#include "schema/TablaByes.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "schema/TablasReserva.h"
#include "ui/BotonColor.h"
#include "ui/Framej.h"
#include "ui/Grilla.h"
#include "ui/TextoAjustado.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

frmllave* TableroAbierto(Escritorio& escritorio)
{
    return qobject_cast<frmllave*>(
        escritorio.contexto.registro.Abierta(QString::fromLatin1(frmllave::staticMetaObject.className())));
}

// Red wins a one-round bout in test mode: every judge gives red a point.
void GanaRojo(Escritorio& escritorio)
{
    frmcomcom* v = escritorio.ventana;
    QTest::mouseClick(v->Boton[0], Qt::LeftButton);
    QVERIFY(v->tablero().estado().RoundEnCurso());
    for (int juez = 0; juez < 3; ++juez)
        QTest::mouseClick(v->R1p[juez], Qt::LeftButton);
    QTest::mouseClick(v->Boton[0], Qt::LeftButton);
    QVERIFY(!v->tablero().estado().RoundEnCurso());
}

} // namespace

// The road of a bout through the bracket: the category picked on the
// scoreboard, its bracket generated and shown, a bout sent from the board,
// decided on the scoreboard, and its winner on the board again.
class PruebaLlaveLucha : public QObject {
    Q_OBJECT

private slots:
    void deLaLlaveAlGanador_data() { AgregarMotores(); }
    void deLaLlaveAlGanador()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        BaseDatos& base = escritorio.base;
        Creacion creacion(base, escritorio.textos, escritorio.sesion);
        escritorio.sesion.ImportandoMiembros = true;
        for (auto creador : {CrearTablaMaegra, CrearTablaMaesex, CrearTablaMovtor, CrearTablaMovdll, CrearTablaMiembros,
                             CrearTablaMaeesc, CrearTablaMaetdc})
            creador(creacion);
        creacion.EnUnaTransaccion([&creacion] { CrearTablaMaebra(creacion, true); });
        base.Ejecutar(QStringLiteral("update maeare set arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', arekjl = 3, "
                                     "arernd = 1, arerde = 0, aremin = 1, areseg = 0"));
        base.Ejecutar(QStringLiteral("insert into maecdc (cdccod, cdcsex, cdcgr1, cdcgr2, cdced1, cdced2, cdcpe1, "
                                     "cdcpe2, cdcpro, cdcgrp, cdcsum, cdcnom) values (4, 'MASCULINO', 1, 10, 10, 12, 0, "
                                     "99, 'N', 0, 4, 'INFANTIL')"));
        const QStringList nombres{"O'NEILL LUIS", "RIVAS ELENA", "SOTO LIA", "PAZ EVA"};
        for (int i = 0; i < nombres.size(); ++i)
            base.Ejecutar(QStringLiteral("insert into movtor (torcod, torsoc, torayn, torcdc, torgrl, torord, torlla, "
                                         "torclu) values (0, ?, ?, 4, 1, ?, 1, 'SI')"),
                          {100 + i, nombres[i], i + 1});
        frmcomcom* v = escritorio.Abrir();
        QApplication::setActiveWindow(v);
        QVERIFY(QTest::qWaitForWindowActive(v));

        // The categories button: the pick generates the bracket and opens its board.
        QVERIFY(v->Boton[5]->isEnabled());
        bool visto = false;
        EnDialogo<frmllabus>([&visto](frmllabus& dialogo) {
            visto = true;
            QTRY_VERIFY(dialogo.HayDatos());
            for (int fila = 1; fila < dialogo.grilla->Rows(); ++fila)
                if (dialogo.grilla->TextMatrix(fila, 2) == QLatin1String("INFANTIL"))
                    dialogo.grilla->setRow(fila);
            QCOMPARE(dialogo.grilla->TextMatrix(dialogo.grilla->Row(), 2), QStringLiteral("INFANTIL"));
            QTest::keyClick(dialogo.grilla, Qt::Key_Return);
        });
        QTest::mouseClick(v->Boton[5], Qt::LeftButton);
        QVERIFY(visto);
        QPointer<frmllave> tablero = TableroAbierto(escritorio);
        QVERIFY(tablero);
        QTRY_COMPARE(tablero->Bas->text(), QStringLiteral("4"));
        QCOMPARE(tablero->Col[3][0]->text(), QStringLiteral("O'NEILL LUIS"));

        // The first semifinal, sent from the board, decided for red.
        QTest::mouseClick(tablero->Col[4][0], Qt::LeftButton);
        QTRY_VERIFY(!tablero);
        QApplication::setActiveWindow(v);
        QTRY_COMPARE(LeerParametroUsuario(base, 1, QStringLiteral("Viene de llave"), 9).toInt(), 0);
        QCOMPARE(v->tablero().estado().CompetidorRojo, QStringLiteral("O'NEILL LUIS"));
        QCOMPARE(v->tablero().estado().Instancia, qint16(4));
        GanaRojo(escritorio);
        QCOMPARE(PrimerValor(base, QStringLiteral("select dllnom from movdll where dllins = 5 and dllord = 1"))
                     .toString(),
                 QStringLiteral("O'NEILL LUIS"));

        // The board opened again shows the winner in the final.
        QTest::mouseClick(v->Boton[4], Qt::LeftButton);
        tablero = TableroAbierto(escritorio);
        QVERIFY(tablero);
        QTRY_COMPARE(tablero->Col[4][0]->text(), QStringLiteral("O'NEILL LUIS"));
        QVERIFY(tablero->Col[4][1]->text().isEmpty());
    }

    // F5 refuses a bracket of more than 32 registrations and opens the board
    // at 32; "Nueva llave" opens an empty bracket under the next category code,
    // its old rows gone; the right press on "LLAVES" deletes the sparring
    // brackets only, once the operator says Yes.
    void limitesYMantenimiento_data() { AgregarMotores(); }
    void limitesYMantenimiento()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        BaseDatos& base = escritorio.base;
        Creacion creacion(base, escritorio.textos, escritorio.sesion);
        escritorio.sesion.ImportandoMiembros = true;
        for (auto creador : {CrearTablaMovtor, CrearTablaMovdll, CrearTablaMiembros, CrearTablaMaeesc, CrearTablaMaetdc})
            creador(creacion);
        base.Ejecutar(QStringLiteral("insert into maecdc (cdcnom, cdcsum, cdcgrp) values ('UNA', 0, 0)"));
        for (int i = 1; i <= 33; ++i)
            base.Ejecutar(QStringLiteral("insert into movtor (torcod, torayn, torcdc, torgrl, torclu) "
                                         "values (0, ?, 1, 1, 'SI')"),
                          {QStringLiteral("E%1").arg(i)});
        base.Ejecutar(QStringLiteral("insert into movdll (dlltco, dllnum, dllgrp, dllnom, dllins, dllord) values "
                                     "('C', 2, 3, 'VIEJA', 1, 1), ('F', 2, 1, 'FORMAS', 1, 1)"));
        frmcomcom* v = escritorio.Abrir();
        QApplication::setActiveWindow(v);
        QVERIFY(QTest::qWaitForWindowActive(v));

        QTest::keyClick(v, Qt::Key_F5);
        QVERIFY(!TableroAbierto(escritorio));
        QCOMPARE(escritorio.mensajero.mostrados.last().texto,
                 escritorio.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("MensajeLucha16")));
        base.Ejecutar(QStringLiteral("delete from movtor where torayn = 'E33'"));
        QTest::keyClick(v, Qt::Key_F5);
        QPointer<frmllave> tablero = TableroAbierto(escritorio);
        QVERIFY(tablero);
        tablero->close();
        QTRY_VERIFY(!tablero);

        // Not while a round runs: the new bracket would take the running bout's place.
        const qint16 llave = v->tablero().estado().Llave;
        escritorio.EnCurso();
        QVERIFY(!v->Nueva_Llave->isEnabled());
        v->tablero().llaves().NuevaLlave();
        QCOMPARE(v->tablero().estado().Llave, llave);
        QVERIFY(!TableroAbierto(escritorio));
        v->tablero().EstadoEditable().Start = false;
        v->MostrarEstado();
        QVERIFY(v->Nueva_Llave->isEnabled());

        QApplication::setActiveWindow(v);
        QTest::mouseClick(v->Nueva_Llave, Qt::LeftButton);
        QCOMPARE(v->tablero().estado().Llave, qint16(2));
        QCOMPARE(v->tablero().estado().Grupo, qint16(1));
        tablero = TableroAbierto(escritorio);
        QVERIFY(tablero);
        QTRY_VERIFY(tablero->InpFra->isVisible());
        tablero->close();
        QTRY_VERIFY(!tablero);
        QCOMPARE(PrimerValor(base, QStringLiteral("select count(*) from movdll where dllnum = 2")).toInt(), 1);

        base.Ejecutar(QStringLiteral("insert into movdll (dlltco, dllnum, dllgrp, dllnom, dllins, dllord) values "
                                     "('C', 9, 1, 'OTRA', 1, 1)"));
        escritorio.mensajero.respuestas = {Respuesta::No, Respuesta::Si};
        QApplication::setActiveWindow(v);
        QTest::mouseClick(v->Boton[4], Qt::RightButton);
        QCOMPARE(escritorio.mensajero.mostrados.last().porDefecto, Respuesta::No);
        QCOMPARE(PrimerValor(base, QStringLiteral("select count(*) from movdll")).toInt(), 2);
        QTest::mouseClick(v->Boton[4], Qt::RightButton);
        QCOMPARE(PrimerValor(base, QStringLiteral("select dlltco from movdll")).toString(), QStringLiteral("F"));
    }
};

QTEST_MAIN(PruebaLlaveLucha)
#include "tst_llave_lucha.moc"
