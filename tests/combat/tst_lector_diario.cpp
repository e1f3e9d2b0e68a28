/*
 * Checks that the journal reader, which reads an area's rows of fallos a little at a time, folds
 * to the same judge counters as a full reading of that area. Plegado keeps one LectorDiario and
 * one running SumasLucha and empties the sums whenever a reading comes back complete, as the
 * scoreboard's tally does. Completo rebuilds the counters from every row each time it is called.
 * ClaveReservada and InsertarConClave make a row appear under a key lower than rows already read.
 * A second connection in confirmacionesDesordenadas does the same through a late commit.
 */
#include "apoyo_MesaLucha.h"
#include "scoreboard/LectorDiario.h"
#include "common/Transaccion.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Judge ids in the order of the counters' slots: the rows of judge "1" land in jueces[0] and those
// of judge "3" in jueces[2].
const std::array<QString, kJuecesLucha> kIds{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                             QStringLiteral("4")};

// Folds what a reader gives, as the scoreboard's tally does.
struct Plegado {
    explicit Plegado(DiarioFallos& diario) : lector(diario) {}
    ContadoresLucha Leer(qint16 area = 1)
    {
        const LectorDiario::Lectura lectura = lector.Leer(area);
        // A complete reading hands back every row of the area, so the sums kept from earlier
        // readings are dropped first; kept, they would count those rows twice.
        if (lectura.completa)
            sumas.Vaciar();
        for (const FilaFallo& fila : lectura.filas)
            sumas.Sumar(fila);
        return sumas.Contadores(kIds);
    }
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
    // bounded's upper ends are exclusive: bounded(0, 6) gives judge ids 0 to 5, bounded(1, 3)
    // colour 1 or 2, and bounded(-2, 4) points from -2 to 3.
    FilaTelefono(base, QLatin1String(operaciones[azar.bounded(6)]), QString::number(azar.bounded(0, 6)),
                 qint16(azar.bounded(1, 3)), azar.bounded(-2, 4), area);
}

// A key numbered for a row that is not there yet: a row of another area, gone again.
qint32 ClaveReservada(BaseDatos& base)
{
    // Area 9 keeps the row out of area 1's counters; its key, the largest, is read back and the
    // row deleted, so InsertarConClave can write that key after later rows.
    FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 1, 9);
    const qint32 clave = PrimerValor(base, QStringLiteral("select max(registro) from fallos")).toInt();
    base.Ejecutar(QStringLiteral("delete from fallos where registro = ?"), {clave});
    return clave;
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
    // Reading only new rows gives what a full reading gives: at once after
    // inserts and after the deletes this program makes (followed by Releer), and
    // within a few readings after rows deleted elsewhere or a table made anew.
    void igualQueUnaLecturaCompleta_data() { AgregarMotores(); }
    void igualQueUnaLecturaCompleta()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        DiarioFallos diario(base);
        Plegado plegado(diario);
        // A fixed seed makes every run take the same 120 steps, so the step and event that
        // QVERIFY2 reports can be replayed.
        QRandomGenerator azar(20240601);
        for (int paso = 0; paso < 120; ++paso) {
            // Out of 100: 0 to 59 inserts 1 to 3 rows (one in four in area 2), 60 to 74 deletes
            // through DiarioFallos, 75 to 94 changes the table outside it, and 95 to 99 writes a
            // row under a lower key.
            const int suceso = azar.bounded(100);
            bool ajeno = false;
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
                // Deletes made through the diary are followed by Releer, so the very next reading
                // must already match.
                plegado.lector.Releer();
            } else if (suceso < 95) {
                ajeno = true;
                switch (azar.bounded(5)) {
                case 0: base.Ejecutar(QStringLiteral("delete from fallos where area = 1")); break;
                case 1: base.Ejecutar(QStringLiteral("delete from fallos where area = 1 and color = 2")); break;
                case 2: base.Ejecutar(QStringLiteral("delete from fallos where area = 1 and operacion = 'sumar'")); break;
                case 3:
                    base.Ejecutar(QStringLiteral("delete from fallos where registro = (select min(registro) from "
                                                 "(select registro from fallos where area = 1) f)"));
                    break;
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
                // This reading moves the reader past the higher key before the row under the lower
                // key is written.
                plegado.Leer();
                InsertarConClave(base, clave, "2", 1, 3);
            }
            const ContadoresLucha esperado = Completo(diario);
            int lecturas = 1;
            ContadoresLucha leido = plegado.Leer();
            // Only changes made outside the diary may take extra readings, up to
            // kLecturasPorComprobacion in all; every other event must match at the first reading.
            while (ajeno && leido != esperado && lecturas < LectorDiario::kLecturasPorComprobacion) {
                leido = plegado.Leer();
                ++lecturas;
            }
            QVERIFY2(leido == esperado, qPrintable(QStringLiteral("step %1, event %2").arg(paso).arg(suceso)));
        }
    }

    // A row committed long after rows of higher keys were read is found by the
    // comparison of the settled rows.
    void filaMuyTardia_data() { AgregarMotores(); }
    void filaMuyTardia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaLucha mesa(prueba);
        BaseDatos& base = prueba.base();
        DiarioFallos diario(base);
        Plegado plegado(diario);
        const qint32 clave = ClaveReservada(base);
        // Three times kLecturasRepetidas readings, each after a new row, leave the reserved key
        // far behind the rows already read.
        for (int n = 0; n < 3 * LectorDiario::kLecturasRepetidas; ++n) {
            FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 1);
            plegado.Leer();
        }
        InsertarConClave(base, clave, "3", 2, 5);
        ContadoresLucha leido = plegado.Leer();
        // Judge "3" in blue is slot 2's A1p; readings go on until its 5 points show or
        // kLecturasPorComprobacion readings are spent.
        for (int n = 1; n < LectorDiario::kLecturasPorComprobacion && leido.jueces[2].A1p != 5; ++n)
            leido = plegado.Leer();
        QCOMPARE(leido, Completo(diario));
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
        // A second connection to the same server plays the judge's phone, so its open transaction
        // holds the earlier key while base commits a later one.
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
            // Judge "2" is slot 1, and its 4 uncommitted points are not seen yet.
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
        // With the table renamed away the reading throws; renamed back, 2 + 3 = 5 red points for
        // judge "1" show that the failed reading neither skipped the row of 3 nor counted the row
        // of 2 again.
        base.Ejecutar(QStringLiteral("alter table fallos rename to fallos_fuera"));
        QVERIFY_THROWS_EXCEPTION(ErrorBase, plegado.Leer());
        base.Ejecutar(QStringLiteral("alter table fallos_fuera rename to fallos"));
        QCOMPARE(plegado.Leer().jueces[0].R1p, 5);
    }
};

QTEST_MAIN(PruebaLectorDiario)
#include "tst_lector_diario.moc"
