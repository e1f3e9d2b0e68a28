#include "apoyo_Catalogos.h"
#include "catalogues/EdicionCategorias.h"
#include "catalogues/EdicionModalidades.h"

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

Categoria Nueva(const QString& nombre)
{
    Categoria c;
    c.sexo = QStringLiteral("FEMENINO");
    c.grado1 = 3;
    c.grado2 = 5;
    c.edad1 = 12;
    c.edad2 = 14;
    c.peso1 = 40.5;
    c.peso2 = 45;
    c.nombre = nombre;
    return c;
}

} // namespace

// Loading and saving categories and modalities, without windows.
class PruebaEdicionCatalogos : public QObject {
    Q_OBJECT

private slots:
    // Two stations that add at once, with the same proposed code, get two
    // rows; a new row gets "N", 0 and 0 whatever it carried, and a name with an
    // apostrophe goes in as it is.
    void dosAltasConLaMismaPropuesta_data() { AgregarMotores(); }
    void dosAltasConLaMismaPropuesta()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        for (const TipoCategoria tipo : {TipoCategoria::Lucha, TipoCategoria::Formas}) {
            EdicionCategorias una(c.base, tipo);
            EdicionCategorias otra(c.base, tipo);
            QCOMPARE(una.ProximoCodigo(), 1);
            QCOMPARE(otra.ProximoCodigo(), 1);
            Categoria llevada = Nueva(QStringLiteral("  O'Neill  "));
            llevada.Pro = QStringLiteral("S");
            llevada.Grp = 4;
            QCOMPARE(una.Agregar(llevada), 1);
            QCOMPARE(otra.Agregar(Nueva(QStringLiteral("Otra"))), 2);
            QCOMPARE(una.ProximoCodigo(), 3);
        }
        QCOMPARE(c.Filas(QStringLiteral("select cdccod, cdcsex, cdcgr1, cdcgr2, cdced1, cdced2, cdcpe1, cdcpe2, cdcpro, "
                                        "cdcgrp, cdcsum, cdcnom from maecdc order by cdccod")),
                 QStringList({"1|FEMENINO|3|5|12|14|40.5|45|N|0|0|O'Neill", "2|FEMENINO|3|5|12|14|40.5|45|N|0|0|Otra"}));
        QCOMPARE(c.Filas(QStringLiteral("select cdfcod, cdfpro, cdfgrp, cdfsum, cdfnom from maecdf order by cdfcod")),
                 QStringList({"1|N|0|0|O'Neill", "2|N|0|0|Otra"}));
    }

    // A changed category keeps the Pro, Grp and Suma it was loaded with and its
    // code; one deleted meanwhile is refused and nothing is written.
    void modificarConservaYRechaza_data() { AgregarMotores(); }
    void modificarConservaYRechaza()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        const qint32 codigo = c.AgregarLucha(QStringLiteral("MASCULINO"), 1, 19, 0, 99, 0, 999, QStringLiteral("Vieja"));
        EdicionCategorias edicion(c.base, TipoCategoria::Lucha);
        std::optional<Categoria> cargada = edicion.Cargar(codigo);
        QVERIFY(cargada);
        QCOMPARE(cargada->Pro, QStringLiteral("S"));
        QCOMPARE(cargada->Grp, 3);
        QCOMPARE(cargada->Suma, 5);
        cargada->nombre = QStringLiteral("Nueva");
        cargada->peso2 = 58.5;
        QVERIFY(edicion.Modificar(*cargada));
        QCOMPARE(c.Filas(QStringLiteral("select cdccod, cdcpe2, cdcpro, cdcgrp, cdcsum, cdcnom, cdcorg from maecdc")),
                 QStringList({QStringLiteral("%1|58.5|S|3|5|Nueva|7").arg(codigo)}));
        QVERIFY(!edicion.Cargar(codigo + 1));

        c.base.Ejecutar(QStringLiteral("delete from maecdc"));
        QVERIFY(!edicion.Modificar(*cargada));
        QCOMPARE(c.Contar(QStringLiteral("maecdc")), 0);
    }

    // A new modality writes 0 into the final's rest; times go in as minutes and
    // seconds; the denomination is cut to 30 characters; a changed one keeps
    // its final's rest and an empty golden point loads as off and saves "0".
    void modalidades_data() { AgregarMotores(); }
    void modalidades()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        EdicionModalidades edicion(c.base);
        QCOMPARE(edicion.ProximoCodigo(), 5);
        Modalidad m;
        m.denominacion = QStringLiteral("Combate de O'Neill con un nombre largo");
        m.rondas = 2;
        m.minutosRonda = 1;
        m.segundosRonda = 30;
        m.minutosDescanso = 0;
        m.segundosDescanso = 45;
        m.minutosDesempate = 2;
        m.puntoDeOro = true;
        m.rondasFinal = 1;
        m.minutosFinal = 3;
        const qint32 codigo = edicion.Agregar(m);
        QCOMPARE(codigo, 5);
        QCOMPARE(c.Filas(QStringLiteral("select * from maemod where modcod = 5")),
                 QStringList({"5|Combate de O'Neill con un nomb|2|1|30|0|45|2|0|1|1|3|0|0|0"}));

        std::optional<Modalidad> danes = edicion.Cargar(1);
        QVERIFY(danes);
        QVERIFY(!danes->puntoDeOro);
        QCOMPARE(danes->minutosRonda, 2);
        QCOMPARE(danes->segundosDescanso, 30);
        danes->segundosRonda = 15;
        QVERIFY(edicion.Modificar(*danes));
        QCOMPARE(c.Filas(QStringLiteral("select modminr, modsegr, modoro, modmdf, modsdf from maemod where modcod = 1")),
                 QStringList({"2|15|0|0|30"}));

        c.base.Ejecutar(QStringLiteral("delete from maemod where modcod = 1"));
        QVERIFY(!edicion.Modificar(*danes));
        QVERIFY(!edicion.Cargar(1));
    }
};

QTEST_MAIN(PruebaEdicionCatalogos)
#include "tst_edicion_catalogos.moc"
