/*
 * Edits one modality record on top of EditorCatalogo. The constructor lays out the name field, the
 * round lists, the minute and second lists for round, rest, tie-break and final, and the
 * golden-point box. Preparar refills the lists each time, clears the fields, then either loads
 * record Registro in mode 'M' or takes the next code and picks each list's first entry. Guardar
 * checks the name and both round counts, builds a Modalidad from the lists' item data, and then
 * adds or modifies depending on whether a record was loaded.
 */
#include "catalogues/frmmodabm.h"

#include "app/Colocacion.h"
#include "schema/TablasCatalogo.h"
#include "ui/ContextoVentanas.h"
#include "ui/ControlLista.h"
#include "ui/CuadroTexto.h"
#include "ui/UtilidadesFormulario.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace zeplar {

namespace {

constexpr int kAncho = 8940;
constexpr int kAlto = 6150;
constexpr int kAnchoLista = 900;

QString DosDigitos(int numero)
{
    // Pads to two digits: 7 gives "07" and 12 stays "12".
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

} // namespace

frmmodabm::frmmodabm(EntornoVentanas entorno, QWidget* padre)
    : EditorCatalogo(std::move(entorno), "frmmodabm", kAncho, kAlto, "Modalidad de Competencia", "frmmodabmm01",
                     CrearTablaMaemod, padre),
      edicion_(entorno_.contexto.base)
{
    const auto lista = [this](const char* nombre, int izquierda, int arriba) {
        auto* combo = Colocar(new QComboBox(this), nombre, izquierda, arriba, kAnchoLista, kAltoLinea);
        MoverFocoConIntro(combo);
        return combo;
    };
    // The seconds list sits 120 twips right of the minutes list. The pointers are passed by
    // reference so the members themselves are set.
    const auto tiempo = [&](const char* minutos, const char* segundos, int arriba, QComboBox*& m, QComboBox*& s) {
        m = lista(minutos, kIzquierdaCampos, arriba);
        s = lista(segundos, kIzquierdaCampos + kAnchoLista + 120, arriba);
    };
    Etiqueta("lblNombre", "Denominación:", 1230);
    Nombre = Colocar(new CuadroTexto(this), "Nombre", kIzquierdaCampos, 1230, 5100, kAltoLinea);
    Nombre->setMaxLength(kLargoDenominacion);
    Etiqueta("lblRounds", "Cantidad de rounds: ", 1620);
    Rounds = lista("Rounds", kIzquierdaCampos, 1620);
    Etiqueta("lblDuracion", "Duración: ", 2010);
    tiempo("MinR", "SegR", 2010, MinR, SegR);
    Etiqueta("lblDescanso", "Duración del descanso: ", 2400);
    tiempo("MinD", "SegD", 2400, MinD, SegD);
    Etiqueta("lblDesempate", "Desempate: ", 2790);
    tiempo("MinE", "SegE", 2790, MinE, SegE);
    Puntodeoro = Colocar(new QCheckBox(QStringLiteral("Punto de oro"), this), "Puntodeoro", kIzquierdaCampos, 3180,
                         3000, kAltoLinea);
    MoverFocoConIntro(Puntodeoro);

    // A bold "Final:" heading and a white line set off the settings for the final bout.
    auto* final = Colocar(new QLabel(QStringLiteral("Final:"), this), "lblFinal", 240, 3570, 2000, kAltoLinea);
    QFont negrita = final->font();
    negrita.setBold(true);
    final->setFont(negrita);
    LineaBlanca("Line2", 3900);
    Etiqueta("lblRoundsF", "Rounds: ", 4020);
    RoundsF = lista("RoundsF", kIzquierdaCampos, 4020);
    Etiqueta("lblTiempoF", "Tiempo: ", 4410);
    tiempo("MinF", "SegF", 4410, MinF, SegF);
    Terminar();
}

void frmmodabm::Preparar()
{
    // Round lists hold 1 and 2, minutes 0 to 9, and seconds 0 to 59. Each entry carries its number
    // as item data, so stored values are selected, and read back, by that data rather than by
    // text.
    for (QComboBox* rondas : {Rounds, RoundsF}) {
        rondas->clear();
        for (int i = 1; i <= 2; ++i)
            rondas->addItem(QString::number(i), i);
    }
    for (QComboBox* minutos : {MinR, MinD, MinE, MinF}) {
        minutos->clear();
        for (int i = 0; i <= 9; ++i)
            minutos->addItem(DosDigitos(i), i);
    }
    for (QComboBox* segundos : {SegR, SegD, SegE, SegF}) {
        segundos->clear();
        for (int i = 0; i <= 59; ++i)
            segundos->addItem(DosDigitos(i), i);
    }
    // Clearing first makes sure nothing from a previously shown record stays in the fields.
    Limpiar();
    if (Modo() == QLatin1Char('M'))
        CargarModalidad();
    else
        PrepararAlta();
}

void frmmodabm::Limpiar()
{
    Codigo->clear();
    Nombre->clear();
    // findChildren reaches every QComboBox under this window. An index of -1 leaves a list with no
    // choice.
    for (QComboBox* lista : findChildren<QComboBox*>())
        lista->setCurrentIndex(-1);
    Puntodeoro->setChecked(false);
}

void frmmodabm::PrepararAlta()
{
    ConBase([this] { Registro = edicion_.ProximoCodigo(); });
    Codigo->setText(QString::number(Registro));
    for (QComboBox* lista : findChildren<QComboBox*>())
        lista->setCurrentIndex(0);
}

void frmmodabm::CargarModalidad()
{
    std::optional<Modalidad> m;
    if (!ConBase([&] { m = edicion_.Cargar(Registro); }) || !m)
        return; // the fields stay empty: a modality gone cannot be saved
    // cargada_ holds the loaded code. Guardar uses it to choose between modify and add, and an
    // empty cargada_ gives code 0.
    cargada_ = m->codigo;
    Codigo->setText(QString::number(m->codigo));
    Nombre->setText(m->denominacion);
    // A stored value that no entry holds leaves its list without a choice.
    const std::pair<QComboBox*, qint32> valores[] = {
        {Rounds, m->rondas},           {MinR, m->minutosRonda},       {SegR, m->segundosRonda},
        {MinE, m->minutosDesempate},   {SegE, m->segundosDesempate},  {MinD, m->minutosDescanso},
        {SegD, m->segundosDescanso},   {RoundsF, m->rondasFinal},     {MinF, m->minutosFinal},
        {SegF, m->segundosFinal}};
    for (const auto& [lista, valor] : valores)
        SeleccionarComboPorDato(valor, lista);
    Puntodeoro->setChecked(m->puntoDeOro);
}

bool frmmodabm::Guardar()
{
    // The name is trimmed, so a name of spaces alone counts as empty.
    if (Nombre->text().trimmed().isEmpty()) {
        Avisar(QStringLiteral("NombreErroneo"), Icono::Informacion);
        Nombre->setFocus();
        return false;
    }
    // A count without a choice has no value to store.
    for (QComboBox* rondas : {Rounds, RoundsF})
        if (rondas->currentIndex() < 0) {
            Avisar(QStringLiteral("RondasSinElegir"), Icono::Informacion);
            rondas->setFocus();
            return false;
        }
    Modalidad m;
    m.codigo = cargada_.value_or(0);
    m.denominacion = Nombre->text().trimmed();
    m.rondas = TraerItemDataCombo(Rounds);
    m.minutosRonda = TraerItemDataCombo(MinR);
    m.segundosRonda = TraerItemDataCombo(SegR);
    m.minutosDescanso = TraerItemDataCombo(MinD);
    m.segundosDescanso = TraerItemDataCombo(SegD);
    m.minutosDesempate = TraerItemDataCombo(MinE);
    m.segundosDesempate = TraerItemDataCombo(SegE);
    m.puntoDeOro = Puntodeoro->isChecked();
    m.rondasFinal = TraerItemDataCombo(RoundsF);
    m.minutosFinal = TraerItemDataCombo(MinF);
    m.segundosFinal = TraerItemDataCombo(SegF);

    // GuardarFila gets both actions and runs Modificar when a record was loaded, Agregar
    // otherwise. Its result is what Guardar returns.
    return GuardarFila(cargada_.has_value(), [&] { return edicion_.Agregar(m); }, [&] { return edicion_.Modificar(m); });
}

} // namespace zeplar
