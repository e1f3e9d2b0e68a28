#include "apoyo_Llaves.h"
#include "apoyo_LugaresDeFilas.h"
#include "brackets/EdicionLlave.h"
#include "brackets/GeneracionLlave.h"

#include <QtSql/QSqlError>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

const QString C = QStringLiteral("C");
const LlaveTablero kLlave{C, 12, 1};

// Replaces the bracket's rows by rows written as "name stage slot", separated by "|".
void Cargar(TablasLlaves& t, const QString& filas)
{
    t.base.Ejecutar(QStringLiteral("DELETE FROM movdll"));
    for (const QString& fila : filas.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QStringList partes = fila.split(QLatin1Char(' '));
        t.AgregarFila(C, 12, 1, partes.mid(0, partes.size() - 2).join(QLatin1Char(' ')),
                      partes.at(partes.size() - 2).toInt(), partes.last().toInt());
    }
}

QString Filas(TablasLlaves& t)
{
    return t.Filas(C, 12, 1).join(QLatin1Char('|'));
}

// Registrations of category 12, group 1, drawn in the order given.
void Inscribir(TablasLlaves& t, const QStringList& nombres)
{
    for (int i = 0; i < nombres.size(); ++i)
        t.Inscribir({1, nombres.at(i), 100 + i + 1, 12, 1, i + 1, 1});
}

QStringList Nombres(int cantidad)
{
    QStringList nombres;
    for (int i = 1; i <= cantidad; ++i)
        nombres << QStringLiteral("COMP%1").arg(i, 2, 10, QLatin1Char('0'));
    return nombres;
}

// The answer of a question, remembering that it was asked.
struct Pregunta {
    bool respuesta = true;
    int veces = 0;
    std::function<bool()> operator()()
    {
        return [this] {
            ++veces;
            return respuesta;
        };
    }
};

} // namespace

// The hand corrections of a bracket board on the bracket rows.
class PruebaEdicionLlave : public QObject {
    Q_OBJECT

private slots:
    // On a generated bracket of 24: an advance adds the row of the place the
    // pair feeds, made by hand and with the member copied; it is refused onto a
    // filled place, for a competitor already in the next column, from an empty
    // place and from the winner's place, writing nothing. A competitor in two
    // columns cannot move down (his caption in the message); once taken back,
    // the move down of the worked example crosses into column 2.
    void llaveGenerada_data() { AgregarMotores(); }
    void llaveGenerada()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        TablasLlaves t(base);
        QStringList nombres = Nombres(24);
        nombres[4] = QStringLiteral("O'NEILL LUIS");
        Inscribir(t, nombres);
        QCOMPARE(GenerarLlave(base, 1, C, 12, 1), 24);
        EdicionLlave edicion(base, kLlave);

        ResultadoEdicion r = edicion.AvanzarCompetidor(LugaresDeFilas(base, C, 12, 1), {1, 5});
        QCOMPARE(r.desenlace, Desenlace::Hecho);
        QCOMPARE(r.instancia, std::optional<qint16>(2));
        QCOMPARE(FilasUnidas(base, QStringLiteral("SELECT dllnom, dllsoc, dllnum, dllgrp, dlltip, dlltpa FROM movdll "
                                                  "WHERE dlltco = 'C' AND dllins = 2 AND dllord = 3")),
                 QStringList{QStringLiteral("O'NEILL LUIS|105|12|1|1|M")});

        const LugaresDibujados lugares = LugaresDeFilas(base, C, 12, 1);
        const QString antes = Filas(t);
        for (PosicionLlave elegido : {PosicionLlave{1, 5}, PosicionLlave{1, 4}, PosicionLlave{1, 0},
                                      PosicionLlave{6, 0}}) {
            QCOMPARE(edicion.AvanzarCompetidor(lugares, elegido).desenlace, Desenlace::Pitido);
            QCOMPARE(Filas(t), antes);
        }

        r = edicion.BajarCompetidor(lugares, {1, 5});
        QCOMPARE(r.desenlace, Desenlace::Mensaje);
        QCOMPARE(r.clave, QStringLiteral("MensajeLlave01"));
        QCOMPARE(r.valor, QStringLiteral("O'NEILL LUIS (ESC)"));
        QCOMPARE(Filas(t), antes);

        QCOMPARE(edicion.RetrocederCompetidor(lugares, {2, 2}).desenlace, Desenlace::Hecho);
        QCOMPARE(edicion.BajarCompetidor(LugaresDeFilas(base, C, 12, 1), {1, 5}).desenlace, Desenlace::Hecho);
        QCOMPARE(FilasUnidas(base, QStringLiteral("SELECT dllnom, dllins, dllord FROM movdll WHERE dllnom IN "
                                                  "('O''NEILL LUIS', 'COMP06') ORDER BY dllnom")),
                 (QStringList{"COMP06|1|6", "O'NEILL LUIS|2|4"}));
        QCOMPARE(PrimerValor(base, QStringLiteral("SELECT COUNT(*) FROM movdll")).toInt(), 24);
    }

    // The final decides champion (6, 1) and runner-up (6, 2), moves the chosen
    // place onto the winner's and names the podium; taking the winner back
    // deletes his row only and clears the podium; advancing again leaves one
    // runner-up row.
    void final_data() { AgregarMotores(); }
    void final()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        TablasLlaves t(base);
        Cargar(t, QStringLiteral("A 4 1|B 4 2|C 4 3|D 4 4|A 5 1|D 5 2"));
        EdicionLlave edicion(base, kLlave);

        ResultadoEdicion r = edicion.AvanzarCompetidor(LugaresDeFilas(base, C, 12, 1), {5, 1});
        QCOMPARE(r.desenlace, Desenlace::Hecho);
        QCOMPARE(r.instancia, std::optional<qint16>(6));
        QCOMPARE(r.nombre, std::optional<QString>(QStringLiteral("A (ESC)")));
        QCOMPARE(r.podio, (std::optional<std::pair<QString, QString>>({"D (ESC)", "A (ESC)"})));
        QCOMPARE(Filas(t), QStringLiteral("A 4 1|B 4 2|C 4 3|D 4 4|A 5 1|D 5 2|D 6 1|A 6 2"));

        r = edicion.RetrocederCompetidor(LugaresDeFilas(base, C, 12, 1), {6, 0});
        QCOMPARE(r.desenlace, Desenlace::Hecho);
        QCOMPARE(r.podio, (std::optional<std::pair<QString, QString>>({QString(), QString()})));
        QCOMPARE(Filas(t), QStringLiteral("A 4 1|B 4 2|C 4 3|D 4 4|A 5 1|D 5 2|A 6 2"));

        QCOMPARE(edicion.AvanzarCompetidor(LugaresDeFilas(base, C, 12, 1), {5, 1}).desenlace, Desenlace::Hecho);
        QCOMPARE(Filas(t), QStringLiteral("A 4 1|B 4 2|C 4 3|D 4 4|A 5 1|D 5 2|D 6 1|A 6 2"));
    }

    // A take-back by column, start and Sen1: columns 1 and 2 only after the
    // start, columns 2 to 5 only for a competitor standing twice (the check
    // sets Sen1), the winner's place always; the bracket is placed again only
    // when nobody stands twice afterwards and Sen1 was not set; a refusal
    // leaves Sen1 as it was.
    void retroceder_data() { AgregarMotores(); }
    void retroceder()
    {
        struct Caso {
            const char* nombre;
            const char* filas;
            PosicionLlave elegido;
            bool sen1;
            Desenlace desenlace;
            const char* despues;
            bool sen1Despues;
        };
        const Desenlace P = Desenlace::Pitido;
        const Desenlace H = Desenlace::Hecho;
        const Caso casos[] = {
            {"column 1 before the start", "X 1 1|Y 1 2", {1, 0}, false, P, "X 1 1|Y 1 2", false},
            {"refused, Sen1 stays", "X 1 1|Y 1 2", {1, 0}, true, P, "X 1 1|Y 1 2", true},
            {"column 1 after the start, placed again", "X 1 1|Y 1 2|X 2 1", {1, 0}, false, H, "Y 5 2|X 5 1", false},
            {"column 1 with Sen1 left set", "X 1 1|Y 1 2|X 2 1", {1, 0}, true, H, "Y 1 2|X 2 1", false},
            {"column 2 before the start", "X 2 1|Y 2 2", {2, 0}, false, P, "X 2 1|Y 2 2", false},
            {"column 2, the competitor stands once", "Y 1 1|Y 2 2|X 2 1", {2, 0}, false, P, "Y 1 1|Y 2 2|X 2 1",
             false},
            {"column 2, the competitor stands twice", "X 1 1|Y 1 2|X 2 1", {2, 0}, false, H, "X 1 1|Y 1 2", false},
            {"column 3 before the start", "X 3 1|Y 3 2", {3, 0}, false, P, "X 3 1|Y 3 2", false},
            {"column 3", "X 2 1|Y 2 2|X 3 1", {3, 0}, false, H, "X 2 1|Y 2 2", false},
            {"column 5", "X 4 1|Y 4 2|X 5 1", {5, 0}, false, H, "X 4 1|Y 4 2", false},
            {"winner, the runner-up's row stays", "X 5 1|Y 5 2|X 6 1|Y 6 2", {6, 0}, false, H, "X 5 1|Y 5 2|Y 6 2",
             false},
            {"winner, placed again", "Y 4 1|X 5 1|X 6 1", {6, 0}, false, H, "Y 5 1|X 5 2", false},
            {"winner with Sen1 left set", "Y 4 1|X 5 1|X 6 1", {6, 0}, true, H, "Y 4 1|X 5 1", false},
        };
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasLlaves t(prueba.base());
        for (const Caso& caso : casos) {
            Cargar(t, QLatin1String(caso.filas));
            EdicionLlave edicion(prueba.base(), kLlave);
            edicion.Sen1 = caso.sen1;
            const ResultadoEdicion r =
                edicion.RetrocederCompetidor(LugaresDeFilas(prueba.base(), C, 12, 1), caso.elegido);
            QVERIFY2(r.desenlace == caso.desenlace, caso.nombre);
            QVERIFY2(Filas(t) == QLatin1String(caso.despues), qPrintable(caso.nombre + (": " + Filas(t))));
            QVERIFY2(edicion.Sen1 == caso.sen1Despues, caso.nombre);
        }
    }

    // Moves down and up: within the column, across into the neighbouring
    // column, and refused past the first or last place (also where the place
    // computed in column 2 does not exist), onto an empty neighbour, from the
    // winner's place and for a competitor standing twice.
    void mover_data() { AgregarMotores(); }
    void mover()
    {
        struct Caso {
            const char* nombre;
            const char* filas;
            bool bajar;
            PosicionLlave elegido;
            Desenlace desenlace;
            const char* despues;
            const char* clave;
        };
        const Desenlace P = Desenlace::Pitido;
        const Desenlace H = Desenlace::Hecho;
        const Caso casos[] = {
            {"down within column 1", "O'NEILL 1 1|B 1 2", true, {1, 0}, H, "O'NEILL 1 2|B 1 1", ""},
            {"down from column 1 into column 2", "A 1 6|B 2 4", true, {1, 5}, H, "A 2 4|B 1 6", ""},
            {"down from column 2 into column 1", "A 2 1|B 1 3", true, {2, 0}, H, "A 1 3|B 2 1", ""},
            {"down onto empty places", "A 1 3", true, {1, 2}, P, "A 1 3", ""},
            {"down from place 31", "A 1 32|B 1 31", true, {1, 31}, P, "A 1 32|B 1 31", ""},
            {"down from place 30, place 31 empty", "A 1 31|B 2 16", true, {1, 30}, P, "A 1 31|B 2 16", ""},
            {"down from the winner's place", "A 6 1|B 5 1", true, {6, 0}, P, "A 6 1|B 5 1", ""},
            {"down, standing twice", "A 1 1|B 1 2|A 2 1", true, {1, 0}, Desenlace::Mensaje, "A 1 1|B 1 2|A 2 1",
             "MensajeLlave01"},
            {"up within column 2", "A 2 2|B 2 1", false, {2, 1}, H, "A 2 1|B 2 2", ""},
            {"up from column 1 into column 2", "A 1 5|B 2 2", false, {1, 4}, H, "A 2 2|B 1 5", ""},
            {"up from column 3 into column 2", "A 3 2|B 2 2", false, {3, 1}, H, "A 2 2|B 3 2", ""},
            {"up onto an empty place of column 2", "B 2 1", false, {2, 1}, P, "B 2 1", ""},
            {"up from place 0", "A 1 1|B 2 1", false, {1, 0}, P, "A 1 1|B 2 1", ""},
            {"up from place 1, place 0 empty", "A 1 2|B 2 1", false, {1, 1}, P, "A 1 2|B 2 1", ""},
            {"up, standing twice", "B 1 1|A 1 2|A 2 1", false, {1, 1}, Desenlace::Mensaje, "B 1 1|A 1 2|A 2 1",
             "MensajeLlave09"},
        };
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasLlaves t(prueba.base());
        for (const Caso& caso : casos) {
            Cargar(t, QLatin1String(caso.filas));
            EdicionLlave edicion(prueba.base(), kLlave);
            const LugaresDibujados lugares = LugaresDeFilas(prueba.base(), C, 12, 1);
            const ResultadoEdicion r = caso.bajar ? edicion.BajarCompetidor(lugares, caso.elegido)
                                                  : edicion.SubirCompetidor(lugares, caso.elegido);
            QVERIFY2(r.desenlace == caso.desenlace, caso.nombre);
            QVERIFY2(Filas(t) == QLatin1String(caso.despues), qPrintable(caso.nombre + (": " + Filas(t))));
            QVERIFY2(r.clave == QLatin1String(caso.clave), caso.nombre);
            if (r.desenlace == Desenlace::Mensaje)
                QVERIFY2(r.valor == QLatin1String("A (ESC)"), caso.nombre);
        }
    }

    // Rows are found by the stored names, not the captions; an exchange whose
    // second competitor has no row in that column (a board drawn before
    // another station changed the bracket) is refused.
    void intercambiar_data() { AgregarMotores(); }
    void intercambiar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        TablasLlaves t(prueba.base());
        Cargar(t, QStringLiteral("RIVAS 1 1|PEREZ (JR) 1 2|PEREZ (JR) 2 1"));
        EdicionLlave edicion(prueba.base(), kLlave);
        LugaresDibujados lugares;
        lugares.Poner({1, 0}, {QStringLiteral("RIVAS"), QStringLiteral("RIVAS (ABC) Y MAS")});
        lugares.Poner({1, 1}, {QStringLiteral("PEREZ (JR)"), QStringLiteral("PEREZ (JR) (ABC)")});
        lugares.Poner({1, 2}, {QStringLiteral("SOTO"), QStringLiteral("SOTO")});

        QCOMPARE(edicion.IntercambiarCompetidores(lugares, {1, 0}, {1, 2}).desenlace, Desenlace::Pitido);
        QCOMPARE(Filas(t), QStringLiteral("RIVAS 1 1|PEREZ (JR) 1 2|PEREZ (JR) 2 1"));

        QCOMPARE(edicion.IntercambiarCompetidores(lugares, {1, 0}, {1, 1}).desenlace, Desenlace::Hecho);
        QCOMPARE(Filas(t), QStringLiteral("RIVAS 1 2|PEREZ (JR) 1 1|PEREZ (JR) 2 1"));
    }

    // Removal before the start only, after a question: the row of the chosen
    // column goes (a bye entrant's own stage), rows of the same name in other
    // brackets stay, and the remaining entries are placed again (9 to 8).
    void eliminar_data() { AgregarMotores(); }
    void eliminar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        TablasLlaves t(base);
        Inscribir(t, Nombres(9));
        QCOMPARE(GenerarLlave(base, 1, C, 12, 1), 9);
        t.AgregarFila(C, 12, 2, QStringLiteral("COMP09"), 3, 7);
        t.AgregarFila(QStringLiteral("F"), 12, 1, QStringLiteral("COMP09"), 3, 7);
        EdicionLlave edicion(base, kLlave);
        const LugaresDibujados lugares = LugaresDeFilas(base, C, 12, 1);
        const PosicionLlave bye{3, 7};
        QCOMPARE(lugares.Lugar(bye).nombre, QStringLiteral("COMP09"));
        const QString antes = Filas(t);

        Pregunta no{false};
        QCOMPARE(edicion.EliminarCompetidor(lugares, bye, no()).desenlace, Desenlace::Pitido);
        QCOMPARE(no.veces, 1);
        QCOMPARE(Filas(t), antes);

        Pregunta si;
        QCOMPARE(edicion.EliminarCompetidor(lugares, bye, si()).desenlace, Desenlace::Hecho);
        QStringList ocho;
        for (int i = 1; i <= 8; ++i)
            ocho << QStringLiteral("COMP%1 3 %2").arg(i, 2, 10, QLatin1Char('0')).arg(i);
        QCOMPARE(t.Filas(C, 12, 1), ocho);
        QCOMPARE(t.Filas(C, 12, 2), QStringList{QStringLiteral("COMP09 3 7")});
        QCOMPARE(t.Filas(QStringLiteral("F"), 12, 1), QStringList{QStringLiteral("COMP09 3 7")});

        t.AgregarFila(C, 12, 1, QStringLiteral("COMP01"), 4, 1);
        const QString iniciada = Filas(t);
        Pregunta otra;
        QCOMPARE(edicion.EliminarCompetidor(LugaresDeFilas(base, C, 12, 1), {3, 1}, otra()).desenlace,
                 Desenlace::Nada);
        QCOMPARE(otra.veces, 0);
        QCOMPARE(Filas(t), iniciada);
    }

    // The rebuild drops results and typed rows and generates the bracket
    // again; No changes nothing. The re-placement is refused after the start
    // without a question, and places the entries again before it.
    void reconstruirYReubicar_data() { AgregarMotores(); }
    void reconstruirYReubicar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        TablasLlaves t(base);
        Inscribir(t, Nombres(3));
        Cargar(t, QStringLiteral("COMP01 4 1|TYPED 4 2|COMP02 4 3|COMP01 5 1"));
        EdicionLlave edicion(base, kLlave);
        const QString antes = Filas(t);

        Pregunta reubicar;
        const ResultadoEdicion r = edicion.ReubicarLlave(reubicar());
        QCOMPARE(r.desenlace, Desenlace::Mensaje);
        QCOMPARE(r.clave, QStringLiteral("CompetenciaIniciada"));
        QCOMPARE(reubicar.veces, 0);
        QCOMPARE(Filas(t), antes);

        Pregunta no{false};
        QCOMPARE(edicion.ReconstruirLlave(1, no()).desenlace, Desenlace::Nada);
        QCOMPARE(Filas(t), antes);
        Pregunta si;
        QCOMPARE(edicion.ReconstruirLlave(1, si()).desenlace, Desenlace::Hecho);
        QCOMPARE(Filas(t), QStringLiteral("COMP01 4 1|COMP02 4 2|COMP03 5 2"));

        base.Ejecutar(QStringLiteral("UPDATE movdll SET dllins = 1, dllord = 9 WHERE dllnom = 'COMP01'"));
        QCOMPARE(edicion.ReubicarLlave(no()).desenlace, Desenlace::Nada);
        QCOMPARE(edicion.ReubicarLlave(si()).desenlace, Desenlace::Hecho);
        QCOMPARE(Filas(t), QStringLiteral("COMP01 5 2|COMP02 4 1|COMP03 4 2"));
    }

    // Entry and import: refused after the start without opening the dialog;
    // before it the dialog runs and the bracket is placed again (a ninth entry
    // makes a bracket of 16).
    void ingresar_data() { AgregarMotores(); }
    void ingresar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        TablasLlaves t(base);
        Inscribir(t, Nombres(8));
        QCOMPARE(GenerarLlave(base, 1, C, 12, 1), 8);
        EdicionLlave edicion(base, kLlave);
        int dialogos = 0;
        const auto dialogo = [&] {
            ++dialogos;
            t.AgregarFila(C, 12, 1, QStringLiteral("NUEVO"), 1, 9);
        };
        QCOMPARE(edicion.IngresarCompetidores(dialogo).desenlace, Desenlace::Hecho);
        QCOMPARE(dialogos, 1);
        QCOMPARE(PrimerValor(base, QStringLiteral("SELECT COUNT(*) FROM movdll WHERE dllins = 2")).toInt(), 2);
        QCOMPARE(PrimerValor(base, QStringLiteral("SELECT COUNT(*) FROM movdll WHERE dllins = 3")).toInt(), 7);

        t.AgregarFila(C, 12, 1, QStringLiteral("NUEVO"), 3, 1);
        const QString antes = Filas(t);
        const ResultadoEdicion r = edicion.IngresarCompetidores(dialogo);
        QCOMPARE(r.desenlace, Desenlace::Mensaje);
        QCOMPARE(r.clave, QStringLiteral("CompetenciaIniciada"));
        QCOMPARE(dialogos, 1);
        QCOMPARE(Filas(t), antes);
    }

    // A statement that fails halfway (the runner-up's row of the final)
    // leaves every row as it was, the earlier delete included, and says why.
    void falloDejaLasFilas_data() { AgregarMotores(); }
    void falloDejaLasFilas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        TablasLlaves t(base);
        Cargar(t, QStringLiteral("A 5 1|D 5 2|D 6 2"));
        QSqlQuery sql(base.conexion());
        const bool creado =
            base.dialecto().Motor() == QLatin1String("MySql")
                ? sql.exec(QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON movdll FOR EACH ROW BEGIN IF "
                                          "NEW.dllnom = 'A' AND NEW.dllins = 6 THEN SIGNAL SQLSTATE '45000' SET "
                                          "MESSAGE_TEXT = 'no'; END IF; END"))
                : sql.exec(QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON movdll WHEN NEW.dllnom = 'A' AND "
                                          "NEW.dllins = 6 BEGIN SELECT RAISE(ABORT, 'no'); END"));
        QVERIFY2(creado, qPrintable(sql.lastError().text()));
        EdicionLlave edicion(base, kLlave);

        const ResultadoEdicion r = edicion.AvanzarCompetidor(LugaresDeFilas(base, C, 12, 1), {5, 1});
        QCOMPARE(r.desenlace, Desenlace::Fallo);
        QVERIFY(r.fallo.has_value());
        QVERIFY(r.fallo->descripcion().contains(QStringLiteral("no")));
        QCOMPARE(Filas(t), QStringLiteral("A 5 1|D 5 2|D 6 2"));
    }
};

QTEST_GUILESS_MAIN(PruebaEdicionLlave)
#include "tst_edicion_llave.moc"
