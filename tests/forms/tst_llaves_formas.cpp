#include "apoyo_EscritorioFormas.h"
#include "brackets/ConsultasLlave.h"
#include "brackets/ListaPromedios.h"
#include "brackets/ModeloLlave.h"
#include "brackets/frmllave.h"
#include "brackets/frmllaveprom.h"
#include "common/ParametrosUsuario.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasReserva.h"
#include "ui/BotonColor.h"
#include "ui/CuadroTexto.h"
#include "ui/EdicionNumerica.h"
#include "ui/Grilla.h"
#include "ui/Ventana.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The scoreboard's station with what the bracket board and the ranking read.
struct EscritorioLlaves : Escritorio {
    explicit EscritorioLlaves(BaseDePrueba& prueba) : Escritorio(prueba)
    {
        Creacion creacion(mesa.base, mesa.textos, mesa.sesion);
        for (auto creador : {CrearTablaMovtor, CrearTablaMaecdf, CrearTablaMaetdc, CrearTablaMiembros, CrearTablaMaeesc})
            creador(creacion);
    }
    // The boards it opened close while the station lasts.
    ~EscritorioLlaves()
    {
        if (frmllave* tablero = Tablero())
            tablero->Cerrar();
        if (frmllaveprom* lista = Lista())
            Ventana::De(lista)->Marco()->close();
    }
    void Categoria(int codigo, const QString& nombre)
    {
        mesa.base.Ejecutar(QStringLiteral("insert into maecdf (cdfcod, cdfgrp, cdfsum, cdfnom) values (?, 1, 2, ?)"),
                           {codigo, nombre});
    }
    void Fila(const QString& tipo, int llave, int grupo, const QString& nombre, int instancia, int orden)
    {
        mesa.base.Ejecutar(QStringLiteral("INSERT INTO movdll (dlltco, dllnum, dllgrp, dllnom, dllins, dllord, dllsoc, "
                                          "dlltip, dlltpa) VALUES (?, ?, ?, ?, ?, ?, 0, 1, 'M')"),
                           {tipo, llave, grupo, nombre, instancia, orden});
    }
    int Filas(const QString& tipo, int llave)
    {
        return PrimerValor(mesa.base, QStringLiteral("select count(*) from movdll where dlltco = ? and dllnum = ?"),
                           {tipo, llave})
            .toInt();
    }
    frmllave* Tablero()
    {
        return qobject_cast<frmllave*>(
            contexto.registro.Abierta(QString::fromLatin1(frmllave::staticMetaObject.className())));
    }
    frmllaveprom* Lista() { return qobject_cast<frmllaveprom*>(contexto.registro.Abierta(QStringLiteral("frmllaveprom"))); }
    void Pulsar(frmforcom* v, int tecla)
    {
        Ventana::De(v)->Marco()->activateWindow();
        QApplication::setActiveWindow(Ventana::De(v)->Marco());
        v->setFocus();
        QTest::keyClick(v, Qt::Key(tecla));
        QCoreApplication::processEvents();
    }
};

} // namespace

class PruebaLlavesFormas : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The bracket typed and left is described and remembered; F5 opens the
    // bracket board of the forms on it; its close hands the station's last
    // bracket back to the scoreboard.
    void tableroLlave_data() { AgregarMotores(); }
    void tableroLlave()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioLlaves escritorio(prueba);
        escritorio.Categoria(7, QStringLiteral("FORMAS INFANTILES"));
        escritorio.Fila(QStringLiteral("F"), 7, 1, QStringLiteral("ANA"), 1, 1);
        escritorio.Fila(QStringLiteral("F"), 7, 1, QStringLiteral("BETO"), 1, 2);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        QVERIFY(v->Boton[3]->isEnabled());
        QVERIFY(v->Nueva_Llave->isEnabled());
        v->LlaveNumero->setValue(7);
        emit v->LlaveNumero->editingFinished();
        QCOMPARE(v->TxtCatCuadro->text(), QStringLiteral("  7-FORMAS INFANTILES"));
        QCOMPARE(LeerParametroUsuario(escritorio.mesa.base, 1, QStringLiteral("Ultima llave ingresada en formas"), 0)
                     .toInt(),
                 7);

        escritorio.Pulsar(v, Qt::Key_F5);
        frmllave* tablero = escritorio.Tablero();
        QVERIFY(tablero);
        QCOMPARE(tablero->marcador(), static_cast<Marcador*>(v));
        QCOMPARE(tablero->Modo(), QStringLiteral("Forma"));
        QCOMPARE(tablero->modelo().tcom(), QStringLiteral("F"));
        QCOMPARE(tablero->modelo().Llave(), qint16(7));
        QVERIFY(v->FormaBoton->text().isEmpty());

        // The board hands a bout over and closes.
        EstadoEditable(v->tablero()).Llave = 3;
        v->PonerCancelar(0);
        tablero->Cerrar();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(v->tablero().estado().Llave, qint16(7));
        QCOMPARE(LeerParametroUsuario(escritorio.mesa.base, 1, QStringLiteral("Viene de llave"), 1).toInt(), 0);
    }

    // The final sent from the bracket board is marked as the final on the forms
    // scoreboard, as on the combat one: the area's forms system is set.
    void finalDeFormas_data() { AgregarMotores(); }
    void finalDeFormas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioLlaves escritorio(prueba);
        escritorio.Categoria(7, QStringLiteral("FORMAS INFANTILES"));
        escritorio.Fila(QStringLiteral("F"), 7, 1, QStringLiteral("ANA"), 5, 1);
        escritorio.Fila(QStringLiteral("F"), 7, 1, QStringLiteral("BETO"), 5, 2);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        QVERIFY(v->SistemadeFormas() > 0);
        v->LlaveNumero->setValue(7);
        emit v->LlaveNumero->editingFinished();
        escritorio.Pulsar(v, Qt::Key_F5);
        QPointer<frmllave> tablero = escritorio.Tablero();
        QVERIFY(tablero);
        QTRY_COMPARE(tablero->Col[4][0]->text(), QStringLiteral("ANA"));
        QTest::mouseClick(tablero->ColFin, Qt::LeftButton);
        QTRY_VERIFY(!tablero);
        QCOMPARE(v->CompetidorRojo(), QStringLiteral("ANA"));
        QCOMPARE(v->CompetidorAzul(), QStringLiteral("BETO"));
        QVERIFY(v->Final());
        QVERIFY(escritorio.mesa.mensajero.mostrados.isEmpty());
    }

    // An area ranked by average: the next-pair button opens the ranking list of
    // the station's bracket with its competitors, whatever their stage.
    void ranking_data() { AgregarMotores(); }
    void ranking()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioLlaves escritorio(prueba);
        escritorio.mesa.Area(QStringLiteral("arelpp = 1"));
        escritorio.Fila(QStringLiteral("F"), 1, 1, QStringLiteral("ANA"), 5, 1);
        escritorio.Fila(QStringLiteral("F"), 1, 1, QStringLiteral("BETO"), 5, 2);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        QVERIFY(v->Boton[3]->isEnabled());
        v->Boton[3]->click();
        QCoreApplication::processEvents();
        QVERIFY(!escritorio.Tablero());
        frmllaveprom* lista = escritorio.Lista();
        QVERIFY(lista);
        QCOMPARE(lista->lista().Cantidad(), 2);
        QCOMPARE(lista->grilla->TextMatrix(1, ListaPromedios::kNombre), QStringLiteral("ANA"));
        QCOMPARE(lista->grilla->TextMatrix(2, ListaPromedios::kNombre), QStringLiteral("BETO"));
        QVERIFY(escritorio.mesa.mensajero.mostrados.isEmpty());
    }

    // A new bracket: the next forms code, the forms rows left under it deleted
    // (the combat ones kept), group 1, and the bracket board opens on it.
    void nuevaLlave_data() { AgregarMotores(); }
    void nuevaLlave()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioLlaves escritorio(prueba);
        escritorio.Categoria(40, QStringLiteral("FORMAS"));
        const int siguiente = ProximoCodigoCategoria(escritorio.mesa.base, QStringLiteral("F"));
        QVERIFY(siguiente > 40);
        escritorio.Fila(QStringLiteral("F"), siguiente, 2, QStringLiteral("VIEJO"), 1, 1);
        escritorio.Fila(QStringLiteral("C"), siguiente, 1, QStringLiteral("LUCHA"), 1, 1);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        EstadoEditable(v->tablero()).Grupo = 3;
        v->Nueva_Llave->click();
        QCOMPARE(int(v->tablero().estado().Llave), siguiente);
        QCOMPARE(v->tablero().estado().Grupo, qint16(1));
        QCOMPARE(escritorio.Filas(QStringLiteral("F"), siguiente), 0);
        QCOMPARE(escritorio.Filas(QStringLiteral("C"), siguiente), 1);
        frmllave* tablero = escritorio.Tablero();
        QVERIFY(tablero);
        QCOMPARE(int(tablero->modelo().Llave()), siguiente);
    }

    // Esc closes the scoreboard between rounds.
    void escape_data() { AgregarMotores(); }
    void escape()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioLlaves escritorio(prueba);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        escritorio.Pulsar(v, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(escritorio.ventana.isNull() || !v->isVisible());
    }
};

QTEST_MAIN(PruebaLlavesFormas)
#include "tst_llaves_formas.moc"
