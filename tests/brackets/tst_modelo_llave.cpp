#include "apoyo_Llaves.h"
#include "brackets/ModeloLlave.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasReserva.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

const QString kC = QStringLiteral("C");

// The bracket tables with members, schools and the sparring categories: member 1
// teaches at school "ABC", member 2 is no member's instructor at a school
// without an abbreviation.
struct TablasTablero : TablasLlaves {
    explicit TablasTablero(BaseDatos& base) : TablasLlaves(base)
    {
        Creacion creacion(base, textos, sesion);
        sesion.ImportandoMiembros = true;
        CrearTablaMiembros(creacion);
        CrearTablaMaeesc(creacion);
        CrearTablaMaecdc(creacion);
        base.Ejecutar(QStringLiteral("INSERT INTO maeesc (escnom, escabr) VALUES ('Academia', 'ABC')"));
        base.Ejecutar(QStringLiteral("INSERT INTO maeesc (escnom, escabr) VALUES ('Sin sigla', NULL)"));
        base.Ejecutar(QStringLiteral("INSERT INTO miembros (apellido, nombres, escuela) VALUES ('LEE', 'ANA', 1)"));
        base.Ejecutar(QStringLiteral("INSERT INTO miembros (apellido, nombres, escuela) VALUES ('KIM', 'JO', 2)"));
        base.Ejecutar(QStringLiteral("INSERT INTO maecdc (cdcnom, cdcsum, cdcgrp) VALUES (' JUVENIL -60 ', 0, 0)"));
    }

    // A registration whose instructor is the member given (0 none).
    void Registrar(const QString& nombre, int instructor)
    {
        base.Ejecutar(QStringLiteral("INSERT INTO movtor (torcod, torayn, torins) VALUES (1, ?, ?)"), {nombre, instructor});
    }
};

QStringList Textos(const QList<LugarLlave>& lugares)
{
    QStringList textos;
    for (const LugarLlave& lugar : lugares)
        textos << lugar.texto;
    return textos;
}

} // namespace

// The bracket board's model read from the bracket rows.
class PruebaModeloLlave : public QObject {
    Q_OBJECT

private slots:
    // The size drawn and the columns in play by the number of competitors:
    // none, 2, 5, 16 and 17 to 32, and more than 32 (rows beyond a column are
    // not drawn).
    void tamanos_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("competidores");
        QTest::addColumn<int>("bas");
        QTest::addColumn<int>("sbase");
        QTest::addColumn<int>("primera");
        for (const QString& motor : {QStringLiteral("Access"), QStringLiteral("MySql")}) {
            QTest::addRow("%s none", qPrintable(motor)) << motor << 0 << 0 << 0 << 0;
            QTest::addRow("%s 2", qPrintable(motor)) << motor << 2 << 2 << 2 << 4;
            QTest::addRow("%s 5", qPrintable(motor)) << motor << 5 << 8 << 8 << 2;
            QTest::addRow("%s 16", qPrintable(motor)) << motor << 16 << 16 << 16 << 1;
            QTest::addRow("%s 17", qPrintable(motor)) << motor << 17 << 32 << 0 << 0;
            QTest::addRow("%s 33", qPrintable(motor)) << motor << 33 << 64 << 0 << 0;
        }
    }
    void tamanos()
    {
        QFETCH(int, competidores);
        QFETCH(int, bas);
        QFETCH(int, sbase);
        QFETCH(int, primera);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasTablero t(prueba.base());
        for (int i = 1; i <= competidores; ++i)
            t.AgregarFila(kC, 1, 1, QStringLiteral("E%1").arg(i), 1, i);

        ModeloLlave modelo(prueba.base(), kC, 1, 1);
        modelo.DibujarLlave();
        QCOMPARE(modelo.Comp, competidores);
        QCOMPARE(modelo.Bas, qint16(bas));
        QCOMPARE(modelo.sbase, qint16(sbase));
        QCOMPARE(modelo.PrimeraColumna(), primera);
        QCOMPARE(modelo.Col[0].size(), 32);
        QCOMPARE(modelo.Col[0].last().texto, competidores >= 32 ? QStringLiteral("E32") : QString());
    }

    // Every place from its row: name and school, instructor, red for an even
    // index and blue for an odd one; the winner's place blue once the
    // runner-up's row follows; the podium; rows beyond their column or of no
    // stage are not drawn; the first registration of a name counts.
    void lugares_data() { AgregarMotores(); }
    void lugares()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasTablero t(prueba.base());
        t.Registrar(QStringLiteral("O'NEILL LUIS"), 1);
        t.Registrar(QStringLiteral("O'NEILL LUIS"), 2);
        t.Registrar(QStringLiteral("RIVAS ELENA"), 2);
        t.Registrar(QStringLiteral("SOTO LIA"), 7);
        t.AgregarFila(kC, 12, 1, QStringLiteral("O'NEILL LUIS"), 4, 1);
        t.AgregarFila(kC, 12, 1, QStringLiteral("RIVAS ELENA"), 4, 2);
        t.AgregarFila(kC, 12, 1, QStringLiteral("SOTO LIA"), 4, 3);
        t.AgregarFila(kC, 12, 1, QStringLiteral("PAZ EVA"), 4, 4);
        t.AgregarFila(kC, 12, 1, QStringLiteral("O'NEILL LUIS"), 5, 1);
        t.AgregarFila(kC, 12, 1, QStringLiteral("PAZ EVA"), 5, 3);
        t.AgregarFila(kC, 12, 1, QStringLiteral("PAZ EVA"), 8, 1);
        t.AgregarFila(kC, 12, 1, QStringLiteral("PAZ EVA"), 6, 1);
        t.AgregarFila(kC, 12, 2, QStringLiteral("OTRO GRUPO"), 4, 1);

        ModeloLlave modelo(prueba.base(), kC, 12, 1);
        modelo.DibujarLlave();
        QCOMPARE(modelo.Comp, 4);
        QCOMPARE(Textos(modelo.Col[3]),
                 (QStringList{"O'NEILL LUIS (ABC)", "RIVAS ELENA", "SOTO LIA", "PAZ EVA"}));
        QCOMPARE(modelo.Col[3][0].nombre, QStringLiteral("O'NEILL LUIS"));
        QCOMPARE(modelo.Col[3][0].instructor, QStringLiteral("LEE ANA"));
        QCOMPARE(modelo.Col[3][1].instructor, QStringLiteral("KIM JO"));
        QCOMPARE(modelo.Col[3][2].instructor, QString());
        QCOMPARE(modelo.Col[3][0].color, ColorBgr(255));
        QCOMPARE(modelo.Col[3][1].color, ColorBgr(0xFF0000));
        QCOMPARE(Textos(modelo.Col[4]), (QStringList{"O'NEILL LUIS (ABC)", ""}));
        QCOMPARE(modelo.ColFin.texto, QStringLiteral("PAZ EVA"));
        QCOMPARE(modelo.ColFin.color, ColorBgr(255));
        QCOMPARE(modelo.Primero, QStringLiteral("PAZ EVA"));
        QCOMPARE(modelo.Instancia, qint16(6));
        QVERIFY(modelo.ChequearCompetenciaIniciada());

        // The public board's options: stored names without the school, "?"
        // for a competitor without a registration or an instructor who is no member.
        ModeloLlave publico(prueba.base(), kC, 12, 1, {}, OpcionesModelo{false, QStringLiteral("?")});
        publico.DibujarLlave();
        QCOMPARE(Textos(publico.Col[3]), (QStringList{"O'NEILL LUIS", "RIVAS ELENA", "SOTO LIA", "PAZ EVA"}));
        QCOMPARE(publico.Col[3][0].instructor, QStringLiteral("LEE ANA"));
        QCOMPARE(publico.Col[3][2].instructor, QStringLiteral("?"));
        QCOMPARE(publico.Col[3][3].instructor, QStringLiteral("?"));
        QCOMPARE(publico.Primero, QStringLiteral("PAZ EVA"));

        t.AgregarFila(kC, 12, 1, QStringLiteral("O'NEILL LUIS"), 6, 2);
        t.AgregarFila(kC, 12, 1, QStringLiteral("RIVAS ELENA"), 7, 1);
        t.AgregarFila(kC, 12, 1, QStringLiteral("SOTO LIA"), 7, 2);
        modelo.DibujarLlave();
        QCOMPARE(modelo.ColFin.color, ColorBgr(0xFF0000));
        QCOMPARE(modelo.Segundo, QStringLiteral("O'NEILL LUIS (ABC)"));
        QCOMPARE(modelo.Tercero, QStringLiteral("RIVAS ELENA"));
        QCOMPARE(modelo.Cuarto, QStringLiteral("SOTO LIA"));
        QCOMPARE(modelo.Instancia, qint16(7));

        // A redraw clears the podium: removed results do not stay on the board.
        prueba.base().Ejecutar(QStringLiteral("DELETE FROM movdll WHERE dllins = 7"));
        modelo.DibujarLlave();
        QCOMPARE(modelo.Tercero, QString());
        QCOMPARE(modelo.Cuarto, QString());
    }

    // A bracket drawn again after it grew shows the columns of its new size.
    void crece_data() { AgregarMotores(); }
    void crece()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasTablero t(prueba.base());
        for (int i = 1; i <= 5; ++i)
            t.AgregarFila(kC, 1, 1, QStringLiteral("E%1").arg(i), 3, i);
        ModeloLlave modelo(prueba.base(), kC, 1, 1);
        modelo.DibujarLlave();
        QVERIFY(!modelo.ColumnaVisible(1));
        for (int i = 6; i <= 17; ++i)
            t.AgregarFila(kC, 1, 1, QStringLiteral("E%1").arg(i), 1, i);
        modelo.DibujarLlave();
        QCOMPARE(modelo.Bas, qint16(32));
        QVERIFY(modelo.ColumnaVisible(0));
    }

    // The category's name, trimmed; none for a number without a category.
    void competencia_data() { AgregarMotores(); }
    void competencia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasTablero t(prueba.base());
        ModeloLlave modelo(prueba.base(), kC, 1, 1);
        modelo.TraerDatosLlave();
        QCOMPARE(modelo.Competencia, QStringLiteral("JUVENIL -60"));
        ModeloLlave sinCategoria(prueba.base(), kC, 9, 1);
        sinCategoria.TraerDatosLlave();
        QCOMPARE(sinCategoria.Competencia, QString());
        // A bracket without rows draws nothing and no stage.
        sinCategoria.DibujarLlave();
        QCOMPARE(sinCategoria.Instancia, qint16(0));
    }

    // Started once some competitor stands in two stages; two competitors of
    // the same name count as started too.
    void competenciaIniciada_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<bool>("iniciada");
        for (const QString& motor : {QStringLiteral("Access"), QStringLiteral("MySql")}) {
            QTest::addRow("%s empty", qPrintable(motor)) << motor << QStringList{} << false;
            QTest::addRow("%s first stage", qPrintable(motor))
                << motor << QStringList{"A 1", "B 1", "C 1", "D 1", "E 1", "F 1", "G 1", "H 1"} << false;
            QTest::addRow("%s one advanced", qPrintable(motor))
                << motor << QStringList{"A 1", "B 1", "C 1", "D 1", "E 1", "F 1", "G 1", "H 1", "A 2"} << true;
            QTest::addRow("%s namesakes", qPrintable(motor)) << motor << QStringList{"A 1", "A 1"} << true;
        }
    }
    void competenciaIniciada()
    {
        QFETCH(QStringList, filas);
        QFETCH(bool, iniciada);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasTablero t(prueba.base());
        int orden = 0;
        for (const QString& fila : filas) {
            const QStringList partes = fila.split(QLatin1Char(' '));
            t.AgregarFila(kC, 1, 1, partes[0], partes[1].toInt(), ++orden);
        }
        ModeloLlave modelo(prueba.base(), kC, 1, 1);
        QCOMPARE(modelo.ChequearCompetenciaIniciada(), iniciada);
    }
};

QTEST_GUILESS_MAIN(PruebaModeloLlave)
#include "tst_modelo_llave.moc"
