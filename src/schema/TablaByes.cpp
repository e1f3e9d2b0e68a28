#include "schema/TablaByes.h"

#include "schema/Creacion.h"

namespace zeplar {

namespace {

// The default rows, one text per number of competitors: the k-th digit is the
// column of draw position k. For a bracket of S places and n competitors, S - n
// positions hold 2 and the 1s come in runs of even length, so two adjacent 1s
// always meet in the first stage.
const char* const kByes[] = {
    "1",
    "11",
    "112",
    "1111",
    "11222",
    "112211",
    "1111112",
    "11111111",
    "112222222",
    "1122211222",
    "11211211222",
    "112112112112",
    "2111111211211",
    "21111112111111",
    "211111111111111",
    "1111111111111111",
    "21122222222222222",
    "211222222211222222",
    "2112222222112221122",
    "21122211222112221122",
    "211222111122112221122",
    "2112221111221122211112",
    "21122211112211112211112",
    "211112211112211112211112",
    "2111111211112211112211112",
    "21111112111122111111211112",
    "211111121111112111111211112",
    "2111111211111121111112111111",
    "21111111111111121111112111111",
    "211111111111111211111111111111",
    "2111111111111111111111111111111",
    "11111111111111111111111111111111",
};

} // namespace

void CrearTablaMaebra(Creacion& creacion, bool insertarFilas)
{
    creacion.CrearTabla(QStringLiteral("maebra"),
                        QStringLiteral("CREATE TABLE maebra (branum smallint NOT NULL,braitm smallint NOT NULL,"
                                       "bracol smallint NOT NULL,bracom smallint NOT NULL,brareg smallint not null ")
                            + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY )"));
    if (!insertarFilas)
        return;
    int competidores = 0;
    for (const char* columnas : kByes) {
        ++competidores;
        for (int posicion = 1; columnas[posicion - 1] != '\0'; ++posicion)
            creacion.Insertar(QStringLiteral("INSERT INTO maebra (branum, braitm, bracol, bracom) VALUES(?, ?, ?, 0)"),
                              {competidores, posicion, columnas[posicion - 1] - '0'});
    }
}

} // namespace zeplar
