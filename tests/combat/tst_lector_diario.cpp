#include "apoyo/TiempoDePrueba.h"
#include "apoyo_MesaLucha.h"
#include "common/Transaccion.h"
#include "scoreboard/LectorDiario.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

const std::array<QString, kJuecesLucha> kIds{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                             QStringLiteral("4")};

// Folds what a reader gives, as the scoreboard's tally does; its time moves by hand.
struct Plegado {
    explicit Plegado(DiarioFallos& diario) : lector(diario, tiempo) {}
    ContadoresLucha Leer(qint16 area = 1)
    {
        const LectorDiario::Lectura lectura = lector.Leer(area);
        if (lectura.completa)
            sumas.Vaciar();
        for (const FilaFallo& fila : lectura.filas)
            sumas.Sumar(fila);
        return sumas.Contadores(kIds);
    }
    // Readings enough, and time enough, for every row given to settle.
    void Asentar()
    {
        for (int n = 0; n <= LectorDiario::kLecturasRepetidas; ++n) {
            tiempo.Avanzar(LectorDiario::kMilisegundosRepetidos);
            Leer();
        }
    }
    pruebas::TiempoDePrueba tiempo;
    LectorDiario lector;
    SumasLucha sumas;
};

ContadoresLucha Completo(DiarioFallos& diario, qint16 area = 1)
{
    SumasLucha sumas;
    for (const FilaFallo& fila : diario.Leer(area))
        sumas.Sumar(fila);
    return sumas.Contadores(kIds);
}

void Insertar(BaseDatos& base, QRandomGenerator& azar, qint16 area = 1)
{
    static const char* operaciones[] = {"sumar", "restar", "advertencia", "punto", "mensaje", "aviso"};
    FilaTelefono(base, QLatin1String(operaciones[azar.bounded(6)]), QString::number(azar.bounded(0, 6)),
                 qint16(azar.bounded(1, 3)), azar.bounded(-2, 4), area);
}

// A key numbered for a row that is not there yet: a row of another area, gone again.
qint32 ClaveReservada(BaseDatos& base)
{
    FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 1, 9);
    const qint32 clave = PrimerValor(base, QStringLiteral("select max(registro) from fallos")).toInt();
    base.Ejecutar(QStringLiteral("delete from fallos where registro = ?"), {clave});
    return clave;
}

// Deletes the oldest ("min") or the newest ("max") row of area 1.
void BorrarExtremo(BaseDatos& base, const char* extremo)
{
    const QVariant clave = PrimerValor(
        base, QStringLiteral("select %1(registro) from fallos where area = 1").arg(QLatin1String(extremo)));
    base.Ejecutar(QStringLiteral("delete from fallos where registro = ?"), {clave});
}

void InsertarConClave(BaseDatos& base, qint32 clave, const char* juez, qint16 color, int puntos)
{
    base.Ejecutar(QStringLiteral("insert into fallos (operacion, juez, area, round, color, puntos, registro) "
                                 "values ('sumar', ?, 1, 1, ?, ?, ?)"),
                  {QLatin1String(juez), color, puntos, clave});
}

} // namespace

class PruebaLectorDiario : public QObject {
    Q_OBJECT

private slots:
    // Reading only new rows gives what a full reading gives, at the next
    // reading: after inserts, after the deletes this program makes (followed by
    // Releer), after a row committed late, and after rows deleted elsewhere that
    // take the oldest or the newest row given, or the whole table made anew.
    void igualQueUnaLecturaCompleta_data() { AgregarMotores(); }
    void igualQueUnaLecturaCompleta()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        DiarioFallos diario(base);
        Plegado plegado(diario);
        QRandomGenerator azar(20240601);
        for (int paso = 0; paso < 120; ++paso) {
            plegado.tiempo.Avanzar(azar.bounded(1500));
            const int suceso = azar.bounded(100);
            if (suceso < 60) {
                for (int n = azar.bounded(1, 4); n > 0; --n)
                    Insertar(base, azar, qint16(azar.bounded(4) == 0 ? 2 : 1));
            } else if (suceso < 75) {
                switch (azar.bounded(4)) {
                case 0: diario.BorrarArea(1); break;
                case 1: diario.BorrarPuntosJueces(1); break;
                case 2: diario.BorrarColor(1, qint16(azar.bounded(1, 3))); break;
                default: diario.BorrarAvisos(1); break;
                }
                plegado.lector.Releer();
            } else if (suceso < 95) {
                switch (azar.bounded(4)) {
                case 0: base.Ejecutar(QStringLiteral("delete from fallos where area = 1")); break;
                case 1: BorrarExtremo(base, "min"); break;
                case 2: BorrarExtremo(base, "max"); break;
                default: {
                    Creacion creacion(base, mesa.textos, mesa.sesion);
                    CrearTablaFallos(creacion);
                    break;
                }
                }
            } else {
                // A row of a lower key committed after higher ones.
                const qint32 clave = ClaveReservada(base);
                Insertar(base, azar);
                plegado.Leer();
                InsertarConClave(base, clave, "2", 1, 3);
            }
            QVERIFY2(plegado.Leer() == Completo(diario),
                     qPrintable(QStringLiteral("step %1, event %2").arg(paso).arg(suceso)));
        }
    }

    // A row committed many readings after rows of higher keys were read, but
    // within the time rows are read again, is given at the next reading.
    void filaMuyTardia_data() { AgregarMotores(); }
    void filaMuyTardia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        DiarioFallos diario(base);
        Plegado plegado(diario);
        const qint32 clave = ClaveReservada(base);
        for (int n = 0; n < 3 * LectorDiario::kLecturasRepetidas; ++n) {
            FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 1);
            plegado.tiempo.Avanzar(LectorDiario::kMilisegundosRepetidos / 10);
            plegado.Leer();
        }
        InsertarConClave(base, clave, "3", 2, 5);
        const ContadoresLucha leido = plegado.Leer();
        QCOMPARE(leido.jueces[2].A1p, 5);
        QCOMPARE(leido, Completo(diario));
    }

    // Rows settle once read again for some readings and some seconds; from then
    // on the oldest and the newest row given stand for them. What a change
    // elsewhere does to the next reading, before and after the rows settled; a
    // full reading (Releer) always gives the journal as it is.
    void cambioAjeno_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<bool>("asentadas");
        QTest::addColumn<bool>("visto");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            for (const bool asentadas : {false, true}) {
                const char* cuando = asentadas ? "settled" : "fresh";
                QTest::addRow("%s, oldest row deleted, %s", motor, cuando) << m << "oldest" << asentadas << true;
                QTest::addRow("%s, newest row deleted, %s", motor, cuando) << m << "newest" << asentadas << true;
                QTest::addRow("%s, area emptied, %s", motor, cuando) << m << "area" << asentadas << true;
                QTest::addRow("%s, table made anew and refilled, %s", motor, cuando) << m << "table" << asentadas << true;
                // Not seen once settled: the price of never reading settled rows again.
                QTest::addRow("%s, middle row deleted, %s", motor, cuando) << m << "middle" << asentadas << !asentadas;
                QTest::addRow("%s, late row, %s", motor, cuando) << m << "late" << asentadas << !asentadas;
            }
        }
    }
    void cambioAjeno()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, cambio);
        QFETCH(bool, asentadas);
        QFETCH(bool, visto);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        DiarioFallos diario(base);
        Plegado plegado(diario);
        const qint32 clave = ClaveReservada(base);
        for (int juez = 1; juez <= 4; ++juez) {
            FilaTelefono(base, QStringLiteral("sumar"), QString::number(juez), 1, juez);
            FilaTelefono(base, QStringLiteral("sumar"), QString::number(juez), 2, 1, 2);
        }
        plegado.Leer();
        if (asentadas)
            plegado.Asentar();
        if (cambio == QLatin1String("oldest")) {
            BorrarExtremo(base, "min");
        } else if (cambio == QLatin1String("newest")) {
            BorrarExtremo(base, "max");
        } else if (cambio == QLatin1String("area")) {
            base.Ejecutar(QStringLiteral("delete from fallos where area = 1"));
        } else if (cambio == QLatin1String("table")) {
            Creacion creacion(base, mesa.textos, mesa.sesion);
            CrearTablaFallos(creacion);
            FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("2"), 2, 7);
        } else if (cambio == QLatin1String("middle")) {
            base.Ejecutar(QStringLiteral("delete from fallos where area = 1 and juez = '2'"));
        } else {
            InsertarConClave(base, clave, "3", 2, 5);
        }
        QCOMPARE(plegado.Leer() == Completo(diario), visto);
        plegado.lector.Releer();
        QCOMPARE(plegado.Leer(), Completo(diario));
    }

    // Two connections on the server: the row whose key came first is committed
    // last, and still counts at the next reading.
    void confirmacionesDesordenadas()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        BaseDePrueba prueba(QStringLiteral("MySql"));
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        BaseDatos telefono(prueba.mensajero());
        telefono.Conectar(base.datos());
        QVERIFY(telefono.BaseConectada());
        DiarioFallos diario(base);
        Plegado plegado(diario);
        plegado.Leer();
        {
            Transaccion tardia(telefono);
            FilaTelefono(telefono, QStringLiteral("sumar"), QStringLiteral("2"), 2, 4);
            FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 1);
            QCOMPARE(plegado.Leer().jueces[1].A1p, 0);
            tardia.Confirmar();
        }
        const ContadoresLucha leido = plegado.Leer();
        QCOMPARE(leido.jueces[1].A1p, 4);
        QCOMPARE(leido, Completo(diario));
    }

    // A failed reading changes nothing: the next one gives the same rows.
    void lecturaFallida_data() { AgregarMotores(); }
    void lecturaFallida()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        DiarioFallos diario(base);
        Plegado plegado(diario);
        FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 2);
        plegado.Leer();
        FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 3);
        base.Ejecutar(QStringLiteral("alter table fallos rename to fallos_fuera"));
        QVERIFY_THROWS_EXCEPTION(ErrorBase, plegado.Leer());
        base.Ejecutar(QStringLiteral("alter table fallos_fuera rename to fallos"));
        QCOMPARE(plegado.Leer().jueces[0].R1p, 5);
    }
};

QTEST_MAIN(PruebaLectorDiario)
#include "tst_lector_diario.moc"
