#include "apoyo_Tablero.h"
#include "apoyo_MarcadorDePrueba.h"
#include "schema/TablaByes.h"
#include "brackets/EdicionTablero.h"
#include "brackets/frmllave.h"
#include "ui/BotonColor.h"
#include "ui/CuadroTexto.h"
#include "ui/Framej.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Bracket rows of bracket 4, group 1, written "name stage slot".
void Cargar(Llaves& l, const QString& tipo, const QStringList& filas)
{
    for (const QString& fila : filas) {
        const QStringList partes = fila.split(QLatin1Char(' '));
        l.base.Ejecutar(QStringLiteral("INSERT INTO movdll (dlltco, dllnum, dllgrp, dllord, dllsoc, dllnom, dllins, "
                                       "dlltip, dlltpa) VALUES (?, 4, 1, ?, 0, ?, ?, 1, 'A')"),
                        {tipo, partes.at(2).toInt(), partes.at(0), partes.at(1).toInt()});
    }
}

QStringList Filas(Llaves& l)
{
    return FilasUnidas(l.base, QStringLiteral("SELECT dllnom, dllins, dllord FROM movdll ORDER BY dllreg"));
}

frmllave* Abrir(Llaves& l, MarcadorDePrueba& marcador, const QString& modo = QStringLiteral("C"),
                const QString& tcom = QStringLiteral("C"))
{
    marcador.llave = 4;
    marcador.grupo = 1;
    frmllave* tablero = frmllave::Abrir(l.entorno, marcador, modo, tcom);
    QCoreApplication::processEvents();
    return tablero;
}

EdicionTablero* Edicion(frmllave* tablero)
{
    return tablero->findChild<EdicionTablero*>();
}

void Arrastrar(BotonColor* desde, PosicionLlave origen, BotonColor* hasta)
{
    ArrastrarLugar(desde, origen, hasta);
}

} // namespace

// The bracket board's hand corrections through its controls.
class PruebaEdicionTablero : public QObject {
    Q_OBJECT

private slots:
    // Press and drop: onto the next column the competitor advances and the
    // board shows him there; back onto his own place (after the start) he is
    // taken back out; onto a place of another column nothing else moves.
    void arrastrar_data() { AgregarMotores(); }
    void arrastrar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        Categoria(l);
        Cargar(l, QStringLiteral("C"), {"A 4 1", "B 4 2", "C 4 3", "D 4 4"});
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = Abrir(l, marcador);
        QTRY_COMPARE(tablero->Col[3][0]->text(), QStringLiteral("A"));

        Arrastrar(tablero->Col[3][0], {4, 0}, tablero->Col[4][1]);
        QCOMPARE(Filas(l).last(), QStringLiteral("A|5|1"));
        QCOMPARE(tablero->Col[4][0]->text(), QStringLiteral("A"));

        Arrastrar(tablero->Col[4][0], {5, 0}, tablero->Col[3][0]);
        QCOMPARE(Filas(l), (QStringList{"A|4|1", "B|4|2", "C|4|3", "D|4|4"}));
        QCOMPARE(tablero->Col[4][0]->text(), QString());
    }

    // A right press on an empty place beeps on a combat board and opens the
    // menu on a forms board; on a filled place the podium entries fill and
    // clear the first and second place.
    void menu_data() { AgregarMotores(); }
    void menu()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        Categoria(l);
        Cargar(l, QStringLiteral("C"), {"A 4 1", "B 4 2", "C 4 3", "D 4 4"});
        Cargar(l, QStringLiteral("F"), {"E 5 1", "G 5 2"});
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = Abrir(l, marcador);
        QTRY_COMPARE(tablero->Col[3][0]->text(), QStringLiteral("A"));
        EdicionTablero* edicion = Edicion(tablero);
        QTest::mousePress(tablero->Col[4][0], Qt::RightButton);
        QVERIFY(!edicion->mnuPopup->isVisible());
        QCOMPARE(tablero->Elegido.instancia, qint16(5));

        QTest::mousePress(tablero->Col[3][1], Qt::RightButton);
        QVERIFY(edicion->mnuPopup->isVisible());
        edicion->mnuPopup->hide();
        QCOMPARE(tablero->Elegido.nombre, QStringLiteral("B"));
        edicion->Mpue1->trigger();
        QCOMPARE(tablero->Primero->text(), QStringLiteral("B"));
        edicion->Mpue2->trigger();
        QCOMPARE(tablero->Segundo->text(), QStringLiteral("B"));
        QCOMPARE(tablero->Primero->text(), QString());
        edicion->Mpue2->trigger();
        QCOMPARE(tablero->Segundo->text(), QString());
        // Removing asks with No as the default; No removes nothing.
        const int antes = l.mensajero.mostrados.size();
        l.mensajero.respuestas = {Respuesta::No};
        edicion->Mdel->trigger();
        QCOMPARE(l.mensajero.mostrados.size(), antes + 1);
        QCOMPARE(l.mensajero.mostrados.last().botones, Botones::SiNo);
        QCOMPARE(l.mensajero.mostrados.last().porDefecto, Respuesta::No);
        QCOMPARE(tablero->Col[3][1]->text(), QStringLiteral("B"));
        tablero->close();

        MarcadorDePrueba formas;
        QPointer<frmllave> tableroFormas = Abrir(l, formas, QStringLiteral("Forma"), QStringLiteral("F"));
        QTRY_COMPARE(tableroFormas->Col[4][1]->text(), QStringLiteral("G"));
        QTest::mousePress(tableroFormas->ColFin, Qt::RightButton);
        QVERIFY(Edicion(tableroFormas)->mnuPopup->isVisible());
        Edicion(tableroFormas)->mnuPopup->hide();
    }

    // Entry and import with a stand-in dialog: the bracket is laid out again
    // after it and the scoreboard's Cancelar is false after the entry and true
    // after the import; once started both are refused with the message and
    // Cancelar is set all the same. The group's right press is refused too.
    void comandos_data() { AgregarMotores(); }
    void comandos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        Categoria(l);
        Creacion creacion(l.base, l.textos, l.sesion);
        creacion.EnUnaTransaccion([&creacion] { CrearTablaMaebra(creacion, true); });
        Cargar(l, QStringLiteral("C"), {"A 4 1", "B 4 2", "C 4 3", "D 4 4"});
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = Abrir(l, marcador);
        QTRY_COMPARE(tablero->Col[3][0]->text(), QStringLiteral("A"));
        EdicionTablero* edicion = Edicion(tablero);
        int dialogos = 0;
        edicion->abrirIngreso = [&](LlamadorIngreso& llamador, QWidget*) {
            ++dialogos;
            QCOMPARE(llamador.NumeroLlave(), qint16(4));
            Cargar(l, QStringLiteral("C"), {"E 1 9"});
        };
        edicion->abrirImportacion = [&](LlamadorIngreso&, QWidget*) { ++dialogos; };

        QTest::mouseClick(tablero->CmdAgregar, Qt::LeftButton);
        QCOMPARE(dialogos, 1);
        QCOMPARE(marcador.cancelar, qint16(0));
        QCOMPARE(tablero->Col[2][0]->text(), QStringLiteral("A"));
        QTest::mouseClick(tablero->CmdImportar, Qt::LeftButton);
        QCOMPARE(dialogos, 2);
        QCOMPARE(marcador.cancelar, qint16(-1));

        Cargar(l, QStringLiteral("C"), {"A 4 1"});
        const int antes = l.mensajero.mostrados.size();
        QTest::mouseClick(tablero->CmdAgregar, Qt::LeftButton);
        QCOMPARE(dialogos, 2);
        QCOMPARE(marcador.cancelar, qint16(0));
        QCOMPARE(l.mensajero.mostrados.size(), antes + 1);
        QVERIFY(l.mensajero.mostrados.last().texto.contains(QLatin1Char('\n')));
        QCOMPARE(l.mensajero.mostrados.last().icono, Icono::Informacion);
        QTest::mousePress(tablero->Grupo, Qt::RightButton);
        QCOMPARE(l.mensajero.mostrados.size(), antes + 2);
        QCOMPARE(l.mensajero.mostrados.last().icono, Icono::Informacion);
    }

    // The right press on the bracket number rebuilds the bracket, on the group
    // places its competitors again: each asks first, and Enter answers No.
    void preguntasDeBorrado_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("grupo");
        QTest::addColumn<QString>("pregunta");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, rebuild", motor) << QString::fromLatin1(motor) << false << QStringLiteral("MensajeLlave08");
            QTest::addRow("%s, place again", motor) << QString::fromLatin1(motor) << true << QStringLiteral("MensajeLlave07");
        }
    }
    void preguntasDeBorrado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, grupo);
        QFETCH(QString, pregunta);
        Llaves l(prueba);
        TablasTablero(l);
        Categoria(l);
        Cargar(l, QStringLiteral("C"), {"A 1 1", "B 1 2", "C 1 3", "D 1 4"});
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = Abrir(l, marcador);
        const QStringList antes = Filas(l);
        l.mensajero.mostrados.clear();
        l.mensajero.respuestas = {Respuesta::No};
        QTest::mousePress(grupo ? tablero->Grupo : tablero->Llave, Qt::RightButton);
        QCOMPARE(l.mensajero.mostrados.size(), 1);
        QCOMPARE(l.mensajero.mostrados[0].texto, l.textos.TraerTexto(QStringLiteral("Generic"), pregunta));
        QCOMPARE(l.mensajero.mostrados[0].botones, Botones::SiNo);
        QCOMPARE(l.mensajero.mostrados[0].porDefecto, Respuesta::No);
        QCOMPARE(Filas(l), antes);
    }

    // A bracket without a category asks for its name: the two proposals,
    // an empty name refused, blanks accepted; cancelling leaves the board
    // with Cancelar true.
    void nombre_data() { AgregarMotores(); }
    void nombre()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        Cargar(l, QStringLiteral("C"), {"A 5 1", "B 5 2"});
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = Abrir(l, marcador);
        QTRY_VERIFY(tablero->InpFra->isVisible());
        QTest::mousePress(tablero->InpLab, Qt::LeftButton);
        QCOMPARE(tablero->InpTxt->text(), QStringLiteral("Categoría 4"));
        QTest::mouseDClick(tablero->InpTxt, Qt::LeftButton);
        QCOMPARE(tablero->InpTxt->text(), QStringLiteral("LUCHA CATEGORIA Nº 4"));
        tablero->InpTxt->clear();
        QTest::mouseClick(tablero->InpAce, Qt::LeftButton);
        QVERIFY(tablero->InpFra->isVisible());
        tablero->InpTxt->setText(QStringLiteral("  "));
        QTest::mouseClick(tablero->InpAce, Qt::LeftButton);
        QVERIFY(!tablero->InpFra->isVisible());
        QCOMPARE(tablero->Competencia->text(), QStringLiteral("  "));

        tablero->InpFra->show();
        QTest::mouseClick(tablero->InpCan, Qt::LeftButton);
        QTRY_VERIFY(!tablero);
        QCOMPARE(marcador.cancelar, qint16(-1));
    }
};

QTEST_MAIN(PruebaEdicionTablero)
#include "tst_edicion_tablero.moc"
