/*
 * Builds a scoreboard's command words either from fixed Korean terms or from the language's
 * "Generic" texts, and picks one set by the area's flag in the database. Terminologia reads the
 * flag, then calls one of the two factories.
 */
#include "scoreboard/PalabrasMando.h"

#include "common/Consultas.h"
#include "common/Textos.h"

namespace zeplar {

QString PalabrasMando::TextoGanador(qint16 color) const
{
    // Colour 1 gives txtgan, a space, then txtroj; 2, 0 or any other value gives txtazu.
    return txtgan + QLatin1Char(' ') + (color == 1 ? txtroj : txtazu);
}

PalabrasMando PalabrasMando::Coreanas()
{
    // Values go in field order, txtroj through txtemp, so "RESET" lands in txtres.
    return {QStringLiteral("HONG"),   QStringLiteral("CHONG"),  QStringLiteral("JU UI"),    QStringLiteral("GAM JUM"),
            QStringLiteral("SHIJAK"), QStringLiteral("GOMAN"),  QStringLiteral("JUNG JI"),  QStringLiteral("GAESOK"),
            QStringLiteral("RESET"),  QStringLiteral("SIL KYUK"), QStringLiteral("SUNG"), QStringLiteral("DONG CHON")};
}

PalabrasMando PalabrasMando::DelIdioma(const FuenteTextos& textos)
{
    const auto t = [&textos](const char* clave) {
        return textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave));
    };
    return {t("txtroj"), t("txtazu"), t("txtadv"), t("txtdct"), t("txtini"), t("txtfin"),
            t("txtdet"), t("txtcon"), t("txtres"), t("txtdes"), t("txtgan"), t("txtemp")};
}

PalabrasMando Terminologia(BaseDatos& base, const FuenteTextos& textos, qint16 area)
{
    const QVariant bandera =
        BuscarValor(base, QStringLiteral("areter"), QStringLiteral("maeare"), QStringLiteral("arenum = ?"),
                    QStringLiteral("n"), {area});
    // The match is exact and case-sensitive: "Y" takes the language's words.
    return bandera.toString() == QLatin1String("y") ? PalabrasMando::Coreanas() : PalabrasMando::DelIdioma(textos);
}

} // namespace zeplar
