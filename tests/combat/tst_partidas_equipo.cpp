/*
 * Tests the team-match splits kept by PartidasEquipo: a bout's split is a red-tie-blue string of
 * judge counts, stored for each station in movtemp under a key made of the language's team-match
 * word and the bout number. Particion builds the string, and GrabarParticion and GrabarResultado
 * store it. Resultados adds bouts 1 to 5 into a totals row and keeps the extra bout in a row of
 * its own, and Reiniciar deletes one station's keys. A text source whose word holds LIKE wildcards
 * checks that the reset matches its keys literally.
 */
#include "apoyo_MesaLucha.h"
#include "combat/PartidasEquipo.h"
#include "common/ParametrosUsuario.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Texts where the team-match word has LIKE wildcards in it.
class TextosConComodin : public FuenteTextos {
public:
    QString TraerTexto(const QString& seccion, const QString& etiqueta) const override
    {
        // Only the team-match word is replaced, by Equipo_%, whose _ and % are LIKE wildcards;
        // every other text comes from the Spanish source.
        return etiqueta == QLatin1String("luchaenequipos") ? QStringLiteral("Equipo_%") : espanol.TraerTexto(seccion, etiqueta);
    }
    TextosEspanol espanol;
};

QString Fila(const FilaEquipo& f)
{
    // Renders a row as red/tie/blue so a whole row compares as one string.
    return f.rojo + QLatin1Char('/') + f.empate + QLatin1Char('/') + f.azul;
}

} // namespace

class PruebaPartidasEquipo : public QObject {
    Q_OBJECT

private slots:
    // The split of a bout: the judges for red, for neither and for blue, one digit each.
    void particion_data()
    {
        QTest::addColumn<int>("rojo");
        QTest::addColumn<int>("azul");
        QTest::addColumn<int>("maxjueces");
        QTest::addColumn<QString>("particion");
        // The ties are the judges left over, with maxjueces + 1 judges: 2, 1 and 2 give 3-2-1 = 0
        // ties, and 0, 3 and 3 give 4-0-3 = 1.
        QTest::newRow("2 to 1") << 2 << 1 << 2 << "2-0-1";
        QTest::newRow("one for red, two ties") << 1 << 0 << 2 << "1-2-0";
        QTest::newRow("four judges") << 0 << 3 << 3 << "0-1-3";
    }
    void particion()
    {
        QFETCH(int, rojo);
        QFETCH(int, azul);
        QFETCH(int, maxjueces);
        QTEST(PartidasEquipo::Particion(rojo, azul, qint16(maxjueces)), "particion");
    }

    // Totals add bouts 1 to 5, also those beyond the match's bouts; the extra bout is apart.
    void totales_data() { AgregarMotores(); }
    void totales()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Sesion sesion;
        TextosEspanol textos;
        PrepararTablasLucha(prueba.base(), textos, sesion);
        PartidasEquipo partidas(prueba.base(), textos, 1);
        // A bout never stored reads as 0-0-0, and the bout in progress starts at 1.
        QCOMPARE(partidas.LeerParticion(1), QStringLiteral("0-0-0"));
        QCOMPARE(partidas.CombateActual(), qint16(1));
        QCOMPARE(partidas.GrabarResultado(1, 2, 1, 2), QStringLiteral("2-0-1"));
        partidas.GrabarParticion(2, QStringLiteral("0-1-2"));
        std::array<FilaEquipo, kFilasEquipo> filas = partidas.Resultados();
        // Totals of bouts 1 and 2: red 2+0, tie 0+1, blue 1+2.
        QCOMPARE(Fila(filas[kFilaTotalesEquipo]), QStringLiteral("2/1/3"));
        QCOMPARE(Fila(filas[1]), QStringLiteral("0/1/2"));
        QCOMPARE(Fila(filas[2]), QStringLiteral("0/0/0"));
        // Bouts 4 and 5 of an earlier, longer series still count; the extra bout never.
        partidas.GrabarParticion(4, QStringLiteral("3-0-0"));
        partidas.GrabarParticion(5, QStringLiteral("0-0-3"));
        partidas.GrabarParticion(PartidasEquipo::kCombateExtra, QStringLiteral("2-0-1"));
        filas = partidas.Resultados();
        // Bouts 4 and 5 add 3 to red and 3 to blue, giving 5/1/6; the extra bout's 2-0-1 appears
        // only in its own row.
        QCOMPARE(Fila(filas[kFilaTotalesEquipo]), QStringLiteral("5/1/6"));
        QCOMPARE(Fila(filas[kFilaExtraEquipo]), QStringLiteral("2/0/1"));
        // Writing a bout again replaces its split.
        partidas.GrabarParticion(1, QStringLiteral("0-3-0"));
        // Bout 1 goes from 2-0-1 to 0-3-0: red 5-2 = 3, tie 1+3 = 4, blue 6-1 = 5.
        QCOMPARE(Fila(partidas.Resultados()[kFilaTotalesEquipo]), QStringLiteral("3/4/5"));
        // One row for the key after two writes: the second write replaced the first.
        QCOMPARE(PrimerValor(prueba.base(), QStringLiteral("select count(*) from movtemp where tmpkey = ?"),
                             {QStringLiteral("Lucha en equipos 1")})
                     .toInt(),
                 1);
    }

    // The bout button's caption and the bout in progress.
    void rotulo_data() { AgregarMotores(); }
    void rotulo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Sesion sesion;
        TextosEspanol textos;
        PrepararTablasLucha(prueba.base(), textos, sesion);
        PartidasEquipo partidas(prueba.base(), textos, 1);
        QCOMPARE(partidas.RotuloCombate(2, 5), QStringLiteral("Lucha en equipos 2/5"));
        QCOMPARE(partidas.RotuloCombate(PartidasEquipo::kCombateExtra, 5),
                 textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("CombateExtra")));
        partidas.ElegirCombate(6);
        QCOMPARE(partidas.CombateActual(), qint16(6));
        GrabarParametroUsuario(prueba.base(), 1, QStringLiteral("Ultimo combate en equipos"), QStringLiteral("x"));
        // CombateActual follows the stored user parameter, and a value that is not a number makes
        // it fall back to 1.
        QCOMPARE(partidas.CombateActual(), qint16(1));
    }

    // The reset deletes the station's splits in the current language only; the
    // word is taken literally, its wildcards matching nothing else.
    void reinicio_data() { AgregarMotores(); }
    void reinicio()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Sesion sesion;
        TextosConComodin textos;
        PrepararTablasLucha(prueba.base(), textos.espanol, sesion);
        BaseDatos& base = prueba.base();
        PartidasEquipo estacion1(base, textos, 1);
        PartidasEquipo estacion2(base, textos, 2);
        estacion1.GrabarParticion(1, QStringLiteral("2-0-1"));
        estacion1.GrabarParticion(6, QStringLiteral("1-0-2"));
        estacion2.GrabarParticion(1, QStringLiteral("0-0-3"));
        estacion1.ElegirCombate(3);
        // Equipo-X 1 would match the pattern if Equipo_% were taken as wildcards (_ for -, % for
        // X), so its survival shows the word is matched literally; Lucha en equipos 2 is the
        // Spanish word, a key of another language.
        GrabarParametroUsuario(base, 1, QStringLiteral("Equipo-X 1"), QStringLiteral("1-1-1"));
        GrabarParametroUsuario(base, 1, QStringLiteral("Lucha en equipos 2"), QStringLiteral("3-0-0"));
        estacion1.Reiniciar();
        QCOMPARE(estacion1.LeerParticion(1), QStringLiteral("0-0-0"));
        QCOMPARE(estacion1.LeerParticion(6), QStringLiteral("0-0-0"));
        QCOMPARE(estacion2.LeerParticion(1), QStringLiteral("0-0-3"));
        // The reset leaves the chosen bout unchanged.
        QCOMPARE(estacion1.CombateActual(), qint16(3));
        QCOMPARE(LeerParametroUsuario(base, 1, QStringLiteral("Equipo-X 1"), QString()).toString(), QStringLiteral("1-1-1"));
        QCOMPARE(LeerParametroUsuario(base, 1, QStringLiteral("Lucha en equipos 2"), QString()).toString(),
                 QStringLiteral("3-0-0"));
    }
};

QTEST_MAIN(PruebaPartidasEquipo)
#include "tst_partidas_equipo.moc"
