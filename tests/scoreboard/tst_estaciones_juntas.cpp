#include "apoyo/BaseDePrueba.h"
#include "apoyo/OtraEstacion.h"
#include "apoyo/TextosEspanol.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"
#include "common/Transaccion.h"
#include "schema/Creacion.h"
#include "schema/TablaAreas.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"
#include "scoreboard/EstacionMarcador.h"

#include <QtTest/QTest>

#include <functional>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// What a station writes of its own during a round's transactions: its area's
// busy mark, one of its settings, and its settings of one kind deleted.
enum class Escritura { MarcaArea, Ajuste, BorradoAjustes };

void Escribir(BaseDatos& base, qint16 estacion, Escritura escritura)
{
    switch (escritura) {
    case Escritura::MarcaArea: EstacionMarcador(base, estacion).MarcarArea(estacion, 1); break;
    case Escritura::Ajuste: GrabarParametroUsuario(base, estacion, QStringLiteral("Ultimo combate"), 7); break;
    case Escritura::BorradoAjustes: BorrarTemporalesFormulario(base, estacion, QStringLiteral("frmcomcom")); break;
    }
}

} // namespace

// Twenty areas share one server: a station's transaction holds only its own
// rows of the areas and of the stations' settings, so another station writing
// its own rows meanwhile neither waits on it nor meets it in a deadlock.
class PruebaEstacionesJuntas : public QObject {
    Q_OBJECT

private slots:
    void escriturasPropias_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("primera");
        QTest::addColumn<int>("segunda");
        const std::pair<const char*, Escritura> escrituras[] = {
            {"area mark", Escritura::MarcaArea},
            {"setting", Escritura::Ajuste},
            {"settings deleted", Escritura::BorradoAjustes},
        };
        for (const auto& [nombre1, primera] : escrituras)
            for (const auto& [nombre2, segunda] : escrituras)
                QTest::addRow("%s, then the other station's %s", nombre1, nombre2)
                    << QStringLiteral("MySql") << int(primera) << int(segunda);
    }
    void escriturasPropias()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, primera);
        QFETCH(int, segunda);
        BaseDatos& base = prueba.base();
        const TextosEspanol textos(QFINDTESTDATA("../../data/Languages"));
        Sesion sesion;
        sesion.UsuarioActual = 1;
        Creacion creacion(base, textos, sesion);
        CrearTablaMovtemp(creacion);
        CrearTablaMaeparusu(creacion);
        CrearTablaMaeare(creacion);
        for (qint16 estacion = 1; estacion <= 3; ++estacion) {
            CrearAreaPorDefecto(base, textos, estacion, estacion);
            for (const char* clave : {"Ultimo combate", "frmcomcom->Ancho", "frmcomcom->Alto", "Zoom"})
                GrabarParametroUsuario(base, estacion, QString::fromLatin1(clave), estacion);
        }

        Transaccion transaccion(base);
        Escribir(base, 2, Escritura(primera));
        // The other station waits one second at most on a lock before the server refuses it.
        QString fallo;
        for (qint16 otra : {qint16(1), qint16(3)}) {
            OtraEstacion estacion(base.datos(), [otra, segunda](BaseDatos& suya) {
                suya.Ejecutar(QStringLiteral("set session innodb_lock_wait_timeout = 1"));
                Transaccion propia(suya);
                Escribir(suya, otra, Escritura(segunda));
                propia.Confirmar();
            });
            fallo += estacion.Fallo();
        }
        transaccion.Confirmar();
        QCOMPARE(fallo, QString());
    }
};

QTEST_GUILESS_MAIN(PruebaEstacionesJuntas)
#include "tst_estaciones_juntas.moc"
