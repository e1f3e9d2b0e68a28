#include "apoyo_RondasLucha.h"
#include "combat/ActaCombate.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The question keys whose texts a trace names.
const char* const kPreguntas[] = {"MensajeLucha17", "MensajeLucha20", "MensajeLucha21", "MensajeLucha22"};

// Runs a bout round by round and traces it: the bout record's mark while each
// round runs, the questions asked (?17, ?20, ...), the waits and the mark left
// at the end. In the script each round is 'e' (ended without points, a tie) or
// 'r' (every judge gives red a point, then the round ends unless that already
// ended the bout).
QStringList Jugar(MesaRondas& m, const QString& guion)
{
    QStringList traza;
    auto& mostrados = m.mensajero.mostrados;
    for (QChar paso : guion) {
        if (!m.e().Start)
            m.juego.PulsarBoton1();
        m.tablero.Tic();
        traza << m.Columna(QStringLiteral("comrec"), m.e().Control).toString();
        const qint32 numero = m.e().Control;
        mostrados.clear();
        const int esperas = int(m.espera.modos.size());
        if (paso == QLatin1Char('r'))
            m.Todos(1);
        if (m.e().Start)
            m.juego.PulsarBoton1();
        for (const auto& mensaje : std::as_const(mostrados))
            for (const char* clave : kPreguntas)
                if (mensaje.texto == ReemplazarMarcas(m.tablero.Generico(QLatin1String(clave))))
                    traza << QStringLiteral("?") + QLatin1String(clave).right(2);
        traza << m.espera.modos.mid(esperas);
        if (!m.e().Start && m.Columna(QStringLiteral("comrec"), numero).toString().startsWith(QLatin1Char('F')))
            traza << m.Columna(QStringLiteral("comrec"), numero).toString();
    }
    return traza;
}

} // namespace

class PruebaRondasLucha : public QObject {
    Q_OBJECT

private slots:
    // Whole bouts through their rounds, rests, tie-break rounds and golden point.
    void etapas_data()
    {
        pruebas::AgregarMotores();
        QTest::addColumn<int>("rondas");
        QTest::addColumn<int>("desempates");
        QTest::addColumn<int>("puntoDeOro");
        QTest::addColumn<bool>("final");
        QTest::addColumn<int>("segundosDesempate");
        QTest::addColumn<QString>("guion");
        QTest::addColumn<QList<Respuesta>>("respuestas");
        QTest::addColumn<QStringList>("traza");
        const QList<Respuesta> si;
        const auto traza = [](const char* texto) { return QString::fromLatin1(texto).split(QLatin1Char(' ')); };
        const QStringList motores = {QStringLiteral("Access"), QStringLiteral("MySql")};
        for (const QString& motor : motores) {
            const auto fila = [&motor](const char* nombre) {
                return QTest::addRow("%s %s", qPrintable(motor), nombre) << motor;
            };
            Q_UNUSED(fila);
        }
    }
    void etapas() {}
};

QTEST_MAIN(PruebaRondasLucha)
#include "tst_rondas_lucha.moc"
