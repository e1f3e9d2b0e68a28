/*
 * Fixtures for the forms dialogs' tests. MesaDialogosFormas is a station on area 1 that creates
 * the tables those dialogs read when it is built. TableroFalso is a widget whose draw and score
 * interface answers come straight from public fields the test sets, and it collects each drawn
 * form it is given.
 */
#pragma once

#include "apoyo/EstacionDePrueba.h"
#include "apoyo/BaseDePrueba.h"
#include "apoyo/EnDialogo.h"
#include "apoyo/TextosEspanol.h"
#include "apoyo_TecladoFormas.h"
#include "app/EntornoVentanas.h"
#include "common/Sesion.h"
#include "forms/InterfacesTableroFormas.h"
#include "schema/Creacion.h"
#include "schema/TablaAreas.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasIdioma.h"
#include "schema/TablasTorneo.h"
#include "ui/ContextoVentanas.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <array>
#include <functional>

namespace zeplar::pruebas {

// A logged-in station on area 1 with the tables the forms dialogs read: the
// seeded forms and grades, area 1, the journal and the settings.
struct MesaDialogosFormas : EstacionDePrueba {
    // The base station is built for station 1 first, and the tables are created on it afterwards;
    // the update only changes a parcod 1 row that already exists.
    explicit MesaDialogosFormas(BaseDePrueba& prueba) : EstacionDePrueba(prueba, 1)
    {
        Creacion creacion(base, textos, sesion);
        for (auto creador : {CrearTablaMaeparusu, CrearTablaMaeare, CrearTablaMovtemp, CrearTablaMaefrm,
                             CrearTablaMaegrd, CrearTablaFormas, CrearTablaMaegra, CrearTablaFallos})
            creador(creacion);
        base.Ejecutar(QStringLiteral("update maeparusu set parare = 1 where parcod = 1"));
    }
    // Widgets queued with deleteLater are destroyed here, while the station's members still exist.
    ~MesaDialogosFormas() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QVariant Valor(const QString& sql, const QVariantList& valores = {}) { return PrimerValor(base, sql, valores); }

};

// The forms scoreboard as its dialogs see it, with the values a test sets.
class TableroFalso : public QWidget, public SorteoDelTablero, public PuntajesDelTablero {
    Q_OBJECT
public:
    bool TableroEnPantalla() const override { return enPantalla; }
    qint16 RondaTablero() const override { return ronda; }
    qint16 RondasTablero() const override { return rondas; }
    void PonerFormaSorteada(const QString& nombre) override { formas << nombre; }
    qint16 AreaTablero() const override { return area; }
    double Pmf() const override { return pmf; }
    double Ptf() const override { return ptf; }
    qint16 SistemadeFormas() const override { return sistema; }
    qint16 Maxjueces() const override { return maxjueces; }
    // Judges are indexed from 0 and named from 1, so judge 0 is "1".
    QString IdJuez(int juez) const override { return QString::number(juez + 1); }
    // Colour 1 reads rojo and any other colour reads azul; juez indexes the five-slot arrays
    // directly.
    double PuntajeRonda(int juez, qint16 color) const override
    {
        return color == 1 ? rojo[size_t(juez)] : azul[size_t(juez)];
    }
    QString TituloNivel(int nivel) const override { return QStringLiteral("Titulo %1").arg(nivel); }

    bool enPantalla = true;
    qint16 ronda = 1;
    qint16 rondas = 1;
    qint16 area = 1;
    double pmf = 5;
    double ptf = 10;
    qint16 sistema = 1;
    // Two judges by default, although each score array holds five.
    qint16 maxjueces = 2;
    std::array<double, 5> rojo{10, 10, 10, 10, 10};
    std::array<double, 5> azul{10, 10, 10, 10, 10};
    QStringList formas; // the forms shown on its form button
};

} // namespace zeplar::pruebas
