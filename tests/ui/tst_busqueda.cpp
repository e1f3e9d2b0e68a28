/*
 * Tests the table search behind the search dialog, on every engine the test support adds where a
 * data function is present and on Access elsewhere. Estacion builds a session set to Spanish, the
 * station's settings tables, five people rows and a request naming the query, the headers of its
 * first two columns and its key column. Each BusquedaTabla is made from that request and opened
 * before use. The cases cover field kinds and headers, the remembered field, search by field kind,
 * literal text terms, picking a key, and the dialog driven by keys.
 */
#include "apoyo/BaseDePrueba.h"
#include "apoyo_TextosDePrueba.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"
#include "schema/Creacion.h"
#include "schema/TablasEstacion.h"
#include "ui/BusquedaTabla.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/DialogoBusqueda.h"
#include "ui/Grilla.h"

#include <QtWidgets/QPushButton>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using Resultado = BusquedaTabla::Resultado;

namespace {

// Ordered by registro so the row order, and so the index Elegir takes, is fixed: index 1 is
// O'Neill, registro 2.
const QString kPersonas = QStringLiteral("SELECT nombre, clave, peso, alta, registro FROM personas ORDER BY registro");

// A station with its settings tables and a table of people of every field kind.
struct Estacion {
    explicit Estacion(BaseDePrueba& prueba) : textos(sesion), contexto(prueba.base(), sesion, textos)
    {
        sesion.IdiomaActual = QStringLiteral("Español");
        Creacion creacion(prueba.base(), textos, sesion);
        CrearTablaMovtemp(creacion);
        CrearTablaMaefrm(creacion);
        CrearTablaMaegrd(creacion);
        BaseDatos& base = prueba.base();
        base.Ejecutar(QStringLiteral(
            "CREATE TABLE personas (nombre varchar(30), clave smallint, peso float, alta datetime, registro int)"));
        // The rows hold the edge cases: a quote, a percent sign, two names with ana in different
        // case, two rows sharing weight and date, a clave of 0 and a name of blanks.
        const QList<QVariantList> filas = {{"Ana López", 12, 72.5, QDate(2024, 1, 2), 1},
                                           {"O'Neill", 13, 80.25, QDate(2023, 5, 6), 2},
                                           {"50% Pérez", 14, 72.5, QDate(2024, 1, 2), 3},
                                           {"ana maría", 0, 60.0, QDate(2022, 9, 9), 4},
                                           {"   ", 15, 55.0, QDate(2021, 1, 1), 5}};
        for (const QVariantList& fila : filas)
            base.Ejecutar(QStringLiteral("INSERT INTO personas VALUES (?, ?, ?, ?, ?)"), fila);
        peticion.ConsultaBusqueda = kPersonas;
        // Only the first two columns get new headers; the rest keep their field names, as
        // camposYEncabezados expects.
        peticion.ColumnasBusqueda = QStringLiteral("Nombre, Clave");
        // Column 4 is registro, so a chosen key is the row's registro as text.
        peticion.ColumnaClave = 4;
        peticion.TituloBusqueda = QStringLiteral("Busqueda de personas");
    }

    Sesion sesion;
    pruebas::TextosDePrueba textos;
    ContextoVentanas contexto;
    PeticionBusqueda peticion;
};

// Names of the rows the search shows now, in order, for comparing with the expected lists.
QStringList Nombres(const BusquedaTabla& busqueda)
{
    QStringList nombres;
    for (const QVariantList& fila : busqueda.Filas())
        nombres << fila.value(0).toString();
    return nombres;
}

} // namespace

class PruebaBusqueda : public QObject {
    Q_OBJECT

private slots:
    void camposYEncabezados_data() { pruebas::AgregarMotores(); }
    void camposYEncabezados()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion estacion(prueba);
        BusquedaTabla busqueda(prueba.base(), 1, estacion.peticion);
        busqueda.Abrir();
        QList<ClaseCampo> clases;
        for (const TipoCampo& campo : busqueda.Campos())
            clases << ClaseDeTipo(campo.ado);
        QCOMPARE(clases, (QList<ClaseCampo>{ClaseCampo::Texto, ClaseCampo::Entero, ClaseCampo::Real, ClaseCampo::Fecha,
                                            ClaseCampo::Entero}));
        QCOMPARE(busqueda.Encabezados(), (QStringList{"Nombre", "Clave", "peso", "alta", "registro"}));
        QCOMPARE(busqueda.Filas().size(), 5);

        // The field chosen last is where the next opening with the same title starts.
        QCOMPARE(busqueda.CampoGuardado(), 0);
        // The choice is stored as a user parameter under 1 and the search title, the same key
        // GrabarParametroUsuario writes below, so a second search with the same request opens on
        // it.
        busqueda.ElegirCampo(2);
        BusquedaTabla otra(prueba.base(), 1, estacion.peticion);
        otra.Abrir();
        QCOMPARE(otra.CampoGuardado(), 2);
        otra.ElegirCampo(1);
        QCOMPARE(*otra.AnchoEntrada(), 2 * 206); // a small integer is 2 wide
        // CampoGuardado reads the stored value at each call: 9 overrides the 1 just chosen and,
        // being past the five fields, falls back to 0.
        GrabarParametroUsuario(prueba.base(), 1, estacion.peticion.TituloBusqueda, 9); // beyond the fields
        QCOMPARE(otra.CampoGuardado(), 0);
    }

    void buscarPorClase_data()
    {
        pruebas::AgregarMotores();
    }
    void buscarPorClase()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion estacion(prueba);
        BusquedaTabla busqueda(prueba.base(), 1, estacion.peticion);
        busqueda.Abrir();

        busqueda.ElegirCampo(1); // whole numbers: the typed number rounded, halves to even
        // 12.6 rounds to 13 and 12.5 to 12; 13,5 shows the comma read as the decimal mark and
        // rounds to 14.
        for (const auto& [texto, nombre] : {std::pair{"12.6", "O'Neill"}, std::pair{"12.5", "Ana López"},
                                            std::pair{"13,5", "50% Pérez"}}) {
            QCOMPARE(busqueda.Buscar(QString::fromUtf8(texto)), Resultado::ConFilas);
            QCOMPARE(Nombres(busqueda), QStringList{QString::fromUtf8(nombre)});
        }
        QCOMPARE(busqueda.Buscar(QStringLiteral("abc")), Resultado::ConFilas); // no number: the search stays
        QCOMPARE(Nombres(busqueda), QStringList{"50% Pérez"});
        QCOMPARE(busqueda.Buscar(QStringLiteral("  ")), Resultado::Vacia);
        QCOMPARE(busqueda.Buscar(QStringLiteral("99")), Resultado::SinFilas);

        busqueda.ElegirCampo(2);
        // The real field takes the comma form and finds both rows weighing 72.5.
        QCOMPARE(busqueda.Buscar(QStringLiteral("72,5")), Resultado::ConFilas);
        QCOMPARE(Nombres(busqueda), (QStringList{"Ana López", "50% Pérez"}));

        busqueda.ElegirCampo(3);
        // On the date field the date is passed apart from the text, which is left empty.
        QCOMPARE(busqueda.Buscar(QString(), QDate(2024, 1, 2)), Resultado::ConFilas);
        QCOMPARE(Nombres(busqueda), (QStringList{"Ana López", "50% Pérez"}));
        QCOMPARE(busqueda.Buscar(QString(), QDate()), Resultado::ConFilas); // no date: the search stays
        QCOMPARE(busqueda.Filas().size(), 2);
    }

    void textosLiterales_data() { pruebas::AgregarMotores(); }
    void textosLiterales()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion estacion(prueba);
        BusquedaTabla busqueda(prueba.base(), 1, estacion.peticion);
        busqueda.Abrir();
        busqueda.ElegirCampo(0);

        // Matching ignores letter case: ANA finds both Ana López and ana maría.
        QCOMPARE(busqueda.Buscar(QStringLiteral("ANA")), Resultado::ConFilas);
        QCOMPARE(Nombres(busqueda), (QStringList{"Ana López", "ana maría"}));
        QCOMPARE(busqueda.Buscar(QStringLiteral("o'nei")), Resultado::ConFilas);
        QCOMPARE(Nombres(busqueda), QStringList{"O'Neill"});
        // Typed text is taken literally: the quote, % and _ are not read as quoting or wildcards,
        // and a statement fragment simply matches nothing.
        QCOMPARE(busqueda.Buscar(QStringLiteral("%")), Resultado::ConFilas);
        QCOMPARE(Nombres(busqueda), QStringList{"50% Pérez"});
        QCOMPARE(busqueda.Buscar(QStringLiteral("_")), Resultado::SinFilas);
        QCOMPARE(busqueda.Buscar(QStringLiteral("' OR 1=1 --")), Resultado::SinFilas);

        // Several terms keep the rows holding each of them, and later searches look
        // within those rows until every row is shown again.
        QCOMPARE(busqueda.Buscar(QStringLiteral("ana&lóp")), Resultado::ConFilas);
        QCOMPARE(Nombres(busqueda), QStringList{"Ana López"});
        QCOMPARE(busqueda.Buscar(QStringLiteral("ana")), Resultado::ConFilas);
        QCOMPARE(Nombres(busqueda), QStringList{"Ana López"});
        QCOMPARE(busqueda.Buscar(QStringLiteral("maría & ana")), Resultado::SinFilas); // terms keep their blanks
        QCOMPARE(busqueda.Buscar(QStringLiteral("maría&ana")), Resultado::ConFilas);
        QCOMPARE(Nombres(busqueda), QStringList{"ana maría"});
        // Limpiar drops the kept rows, so the next search covers all five again.
        busqueda.Limpiar();
        QCOMPARE(busqueda.Buscar(QStringLiteral("ana")), Resultado::ConFilas);
        QCOMPARE(busqueda.Filas().size(), 2);
        QCOMPARE(estacion.peticion.ConsultaBusqueda, kPersonas); // the caller's statement is untouched
    }

    void elegir()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Estacion estacion(prueba);
        BusquedaTabla busqueda(prueba.base(), 1, estacion.peticion);
        busqueda.Abrir();
        // Elegir takes an index into the shown rows and, on success, writes the key to
        // ClaveElegida and 0 to ResultadoBusqueda.
        QCOMPARE(busqueda.Elegir(1).value_or(QString()), QStringLiteral("2"));
        QCOMPARE(estacion.peticion.ClaveElegida, QStringLiteral("2"));
        QCOMPARE(estacion.peticion.ResultadoBusqueda, qint16(0));

        estacion.peticion.ColumnaClave = 0; // a key cell of blanks is refused
        estacion.peticion.ResultadoBusqueda = -1;
        // Row 4 has a name of blanks in the key column, now 0, and 9 is past the five rows; both
        // are refused, leaving the request's key and result as they were.
        QVERIFY(!busqueda.Elegir(4));
        QVERIFY(!busqueda.Elegir(9));
        QCOMPARE(estacion.peticion.ClaveElegida, QStringLiteral("2"));
        QCOMPARE(estacion.peticion.ResultadoBusqueda, qint16(-1));
    }

    void dialogo()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Estacion estacion(prueba);
        // The title comes from the texts under section frmtblbus, label Caption, in the session's
        // language.
        estacion.textos.Poner("Español", "frmtblbus", "Caption", QStringLiteral("Búsqueda"));
        estacion.peticion.ClaveElegida = QStringLiteral("antes");

        {
            DialogoBusqueda dialogo(estacion.contexto, estacion.peticion);
            QVERIFY(dialogo.Abierta());
            dialogo.show();
            QCOMPARE(dialogo.windowTitle(), QStringLiteral("Búsqueda"));
            auto* grilla = dialogo.findChild<Grilla*>(QStringLiteral("Grilla"));
            auto* campo = dialogo.findChild<CuadroTexto*>(QStringLiteral("Campo"));
            auto* aceptar = dialogo.findChild<QPushButton*>(QStringLiteral("CmdAceptar"));
            QCOMPARE(grilla->Rows(), 6);
            QCOMPARE(grilla->TextMatrix(0, 1), QStringLiteral("Clave"));

            // A search without rows clears the field, leaves only the header row and disables
            // accepting.
            QTest::keyClicks(campo, QStringLiteral("zzz"));
            QTest::keyClick(campo, Qt::Key_Return);
            QVERIFY(!aceptar->isEnabled());
            QCOMPARE(campo->text(), QString());
            QCOMPARE(grilla->Rows(), 1);

            QTest::keyClicks(campo, QStringLiteral("o'neill"));
            QTest::keyClick(campo, Qt::Key_Return);
            QVERIFY(aceptar->isEnabled());
            QCOMPARE(grilla->Rows(), 2);
            QCOMPARE(grilla->Row(), 1);
            // Escape leaves without choosing: ResultadoBusqueda becomes -1 and the earlier
            // ClaveElegida stays.
            QTest::keyClick(dialogo.findChild<QPushButton*>(QStringLiteral("CmdSalir")), Qt::Key_Escape);
            QVERIFY(!dialogo.isVisible());
            QCOMPARE(estacion.peticion.ResultadoBusqueda, qint16(-1));
            QCOMPARE(estacion.peticion.ClaveElegida, QStringLiteral("antes"));
        }

        DialogoBusqueda dialogo(estacion.contexto, estacion.peticion);
        dialogo.show();
        auto* grilla = dialogo.findChild<Grilla*>(QStringLiteral("Grilla"));
        // Grid row 2 is the second person, O'Neill, so Return on the grid accepts key 2.
        grilla->setRow(2);
        grilla->setFocus();
        QTest::keyClick(grilla, Qt::Key_Return);
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(estacion.peticion.ResultadoBusqueda, qint16(0));
        QCOMPARE(estacion.peticion.ClaveElegida, QStringLiteral("2"));
    }
};

QTEST_MAIN(PruebaBusqueda)
#include "tst_busqueda.moc"
