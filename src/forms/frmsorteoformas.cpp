/*
 * A modal dialog that draws, chooses or renames the form to perform in the station's area. Its
 * data access goes through sorteo_, a SorteoFormas bound to the area at construction. On first
 * show, Cargar fills the grade combo, restores the remembered grade and range and loads the form
 * list. After that, each change of grade or range is remembered through sorteo_ and reloads the
 * list. Row 0 of the list is a "Todas" entry whose tick spreads to every form. Sortear runs the
 * action of the checked mode, which sets Resultado and formaSorteada_ or renames a form; Aceptar
 * saves the form and passes it to the scoreboard.
 */
#include "forms/frmsorteoformas.h"

#include "app/Colocacion.h"
#include "app/EntornoVentanas.h"
#include "forms/DialogoFormas.h"
#include "common/BaseDatos.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "devices/EdicionArea.h"
#include "ui/ContextoVentanas.h"
#include "ui/ControlLista.h"
#include "ui/LlenadoListas.h"
#include "ui/TextoAjustado.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace zeplar {

namespace {

// The dialog's size, passed to PrepararDialogoFormas.
constexpr int kAnchoSorteo = 14010;
constexpr int kAltoSorteo = 6600;

// The station's area; area 1 when it cannot be read.
qint16 AreaSorteo(ContextoVentanas& contexto)
{
    qint16 area = 1;
    // If the database step fails, area stays 1.
    ConBase(contexto.base, [&] { area = AreaDeEstacion(contexto.base, contexto.sesion.UsuarioActual); });
    return area;
}

} // namespace

// The area is read in the initializer list because sorteo_ needs it before the body builds any
// control.
frmsorteoformas::frmsorteoformas(const EntornoVentanas& entorno, EnlaceVentana<SorteoDelTablero> tablero,
                                 QWidget* padre)
    : QDialog(padre), preguntar(PreguntaEnPantalla(this)), entorno_(entorno), tablero_(tablero),
      sorteo_(entorno.contexto.base, AreaSorteo(entorno.contexto))
{
    setObjectName(QStringLiteral("frmsorteoformas"));
    setWindowTitle(QStringLiteral("Sorteo de Formas"));
    const QFont fuente = FuenteTexto(11, true);

    auto* categoria = Colocar(new EtiquetaAjustada(QStringLiteral("Categoría: "), this), "Label1", 240, 120, 5400, 330);
    categoria->setFont(fuente);
    Graduaciones = Colocar(new QComboBox(this), "Graduaciones", 240, 480, 5400, 405);
    Graduaciones->setFont(fuente);
    Graduaciones->installEventFilter(this);
    const char* rangos[] = {"Todas las formas", "Formas de la categoría", "Formas de la categoría e inmediata anterior"};
    const char* nombresRango[] = {"Categ0", "Categ1", "Categ2"};
    for (int k = 0; k < 3; ++k) {
        Categ[k] = Colocar(new QRadioButton(QString::fromUtf8(rangos[k]), this), nombresRango[k], 240, 1080 + 405 * k,
                           5400, 375);
        Categ[k]->setFont(FuenteTexto(9, true));
        // Ignores the button being unchecked and any toggle made while Cargar is still restoring
        // the saved range. Otherwise it remembers the range and reloads the list.
        connect(Categ[k], &QRadioButton::toggled, this, [this](bool marcado) {
            if (!marcado || !listaHabilitada_)
                return;
            ConBase(entorno_.contexto.base, [this] { sorteo_.RecordarRango(Rango()); });
            CargarFormasSorteo();
        });
    }
    const char* modos[] = {"Excluir", "Elegir", "Modificar"};
    const char* nombresModo[] = {"Opcion0", "Opcion1", "Opcion2"};
    for (int k = 0; k < 3; ++k) {
        Opcion[k] = Colocar(new QRadioButton(QString::fromUtf8(modos[k]), this), nombresModo[k], 240, 2520 + 405 * k,
                            5400, 375);
        Opcion[k]->setFont(fuente);
        connect(Opcion[k], &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                CambiarModo();
        });
    }
    // Two groups of options on one surface.
    auto* grupoRango = new QButtonGroup(this);
    // Without groups, radio buttons with one parent are exclusive across all six; the groups let
    // one range and one mode stay checked at the same time.
    auto* grupoModo = new QButtonGroup(this);
    for (int k = 0; k < 3; ++k) {
        grupoRango->addButton(Categ[k]);
        grupoModo->addButton(Opcion[k]);
    }

    Formas = Colocar(new QListWidget(this), "Formas", 5820, 120, 4080, 3720);
    Formas->setFont(fuente);
    // Emitted for every change to an item, tick changes included; MarcarTodas acts only on row 0.
    connect(Formas, &QListWidget::itemChanged, this, &frmsorteoformas::MarcarTodas);

    Sortear = Colocar(new QPushButton(QStringLiteral("&Sortear"), this), "Sortear", 10080, 1080, 3690, 690);
    Aceptar = Colocar(new QPushButton(QStringLiteral("&Aceptar"), this), "Aceptar", 10080, 1935, 3690, 690);
    Cancelar = Colocar(new QPushButton(QStringLiteral("&Cancelar"), this), "Cancelar", 10080, 2790, 3690, 690);
    for (QPushButton* boton : {Sortear, Aceptar, Cancelar}) {
        boton->setFont(fuente);
        // Enter does not press a focused button.
        boton->setAutoDefault(false);
        boton->setCursor(Qt::PointingHandCursor);
    }
    connect(Sortear, &QPushButton::clicked, this, &frmsorteoformas::PulsarSortear);
    connect(Aceptar, &QPushButton::clicked, this, &frmsorteoformas::PulsarAceptar);
    connect(Cancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* ultima = Colocar(new EtiquetaAjustada(QStringLiteral("Ultima: "), this), "Label2", 240, 4020, 5400, 330);
    ultima->setFont(fuente);
    Resultado = Colocar(new QLineEdit(this), "Resultado", 240, 4410, 13530, 1395);
    Resultado->setReadOnly(true);
    Resultado->setAlignment(Qt::AlignCenter);
    Resultado->setFont(FuenteTexto(48, true));
    // Tab skips the read-only result.
    Resultado->setFocusPolicy(Qt::NoFocus);

    PrepararDialogoFormas(this, entorno_, kAnchoSorteo, kAltoSorteo, false);
}

bool frmsorteoformas::Abrir(const EntornoVentanas& entorno, EnlaceVentana<SorteoDelTablero> tablero)
{
    frmsorteoformas ventana(entorno, tablero);
    ventana.exec();
    // The answer ignores how the dialog closed. Only PulsarAceptar sets it, and only when the
    // scoreboard is on screen.
    return ventana.AceptadaEnTablero();
}

void frmsorteoformas::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!cargada_) {
        cargada_ = true;
        Cargar();
    }
    // The focus goes to Sortear on every show, not only the first.
    Sortear->setFocus();
}

void frmsorteoformas::Cargar()
{
    BaseDatos& base = entorno_.contexto.base;
    LlenadorListas llenador(base, entorno_.mensajero, entorno_.contexto.textos, entorno_.contexto.sesion.TituloMensajes);
    llenador.LlenarCombo(QStringLiteral("maegra"), Graduaciones,
                         QStringLiteral("select gracod, granom from maegra where granom <> ? order by gracod"),
                         {QStringLiteral("")}, 1, false, nullptr, 0);
    qint16 graduacion = SorteoFormas::kGraduacionPorDefecto;
    RangoFormas rango = RangoFormas::Todas;
    qint16 formaActual = 0;
    // If the read fails, the grade default and Todas stay.
    ConBase(base, [&] {
        graduacion = sorteo_.GraduacionRecordada();
        rango = sorteo_.RangoRecordado();
    });
    SeleccionarComboPorDato(graduacion, Graduaciones);
    // RangoFormas value k maps to Categ[k]; Rango() maps back the same way. This toggle is ignored
    // because listaHabilitada_ is still false.
    Categ[int(rango)]->setChecked(true);
    // The toggle runs CambiarModo, which gives Sortear the caption of the Excluir mode.
    Opcion[0]->setChecked(true);
    // Connected only after the remembered grade is selected, so restoring it neither writes it
    // back nor reloads the list.
    connect(Graduaciones, &QComboBox::currentIndexChanged, this, [this] {
        if (!listaHabilitada_)
            return;
        ConBase(entorno_.contexto.base, [this] { sorteo_.RecordarGraduacion(Graduacion()); });
        CargarFormasSorteo();
    });
    // From here on, grade and range changes are remembered and reload the list. The list is loaded
    // once, below.
    listaHabilitada_ = true;
    CargarFormasSorteo();

    // In the second round of a two-round bout the first round's form is left out.
    const SorteoDelTablero* tablero = tablero_.get();
    if (tablero && tablero->TableroEnPantalla() && tablero->RondaTablero() == 2 && tablero->RondasTablero() == 2 &&
        ConBase(base, [&] { formaActual = sorteo_.FormaActual(); })) {
        // The scan starts at 1 to skip "Todas". Ticking the form excludes it from an Excluir draw,
        // and MarcarTodas ignores this row's change.
        for (int k = 1; k < Formas->count(); ++k)
            if (ControlLista(Formas).Dato(k) == formaActual) {
                Formas->item(k)->setCheckState(Qt::Checked);
                break;
            }
    }
    // Each opening starts with no result that Aceptar could save.
    haySorteo_ = false;
}

RangoFormas frmsorteoformas::Rango() const
{
    for (int k = 0; k < 3; ++k)
        if (Categ[k]->isChecked())
            return RangoFormas(k);
    // Todas when no button is checked.
    return RangoFormas::Todas;
}

qint16 frmsorteoformas::Graduacion() const
{
    return qint16(TraerItemDataCombo(Graduaciones));
}

void frmsorteoformas::CargarFormasSorteo()
{
    if (!listaHabilitada_)
        return;
    QList<Forma> formas;
    ConBase(entorno_.contexto.base, [&] { formas = sorteo_.Entradas(Graduacion(), Rango()); });
    // Clearing and adding items emit itemChanged; llenando_ keeps MarcarTodas from acting on them.
    llenando_ = true;
    Formas->clear();
    const auto agregar = [this](const QString& texto, qint16 codigo) {
        auto* item = new QListWidgetItem(texto, Formas);
        item->setData(Qt::UserRole, codigo);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    };
    // Row 0 always carries code 0, and forms start at row 1, which is why the loops begin at 1.
    agregar(entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("Todas")), 0);
    for (const Forma& forma : formas)
        agregar(forma.nombre, forma.codigo);
    llenando_ = false;
}

void frmsorteoformas::MarcarTodas(QListWidgetItem* item)
{
    // Only a change to row 0 spreads. llenando_ also stops the changes made below from coming back
    // here.
    if (llenando_ || !listaHabilitada_ || Formas->row(item) != 0)
        return;
    llenando_ = true;
    for (int k = 1; k < Formas->count(); ++k)
        Formas->item(k)->setCheckState(item->checkState());
    llenando_ = false;
}

int frmsorteoformas::PrimeraMarcada() const
{
    for (int k = 0; k < Formas->count(); ++k)
        if (Formas->item(k)->checkState() == Qt::Checked)
            return k;
    // If "Todas" is ticked, it is found first at row 0 even when other rows are ticked, so callers
    // see 0 and show the warning.
    return 0;
}

void frmsorteoformas::CambiarModo()
{
    const char* claves[] = {"SortearForma", "Seleccionar", "Modificar"};
    for (int k = 0; k < 3; ++k)
        if (Opcion[k]->isChecked())
            Sortear->setText(entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(claves[k])));
    // Choosing starts from no ticked form, so exclusions from the Excluir mode are not taken as
    // the choice. Row 0 is left as it is.
    if (Opcion[1]->isChecked()) {
        llenando_ = true;
        for (int k = 1; k < Formas->count(); ++k)
            Formas->item(k)->setCheckState(Qt::Unchecked);
        llenando_ = false;
    }
}

void frmsorteoformas::PulsarSortear()
{
    if (Opcion[1]->isChecked())
        Elegir();
    else if (Opcion[2]->isChecked())
        Modificar();
    else
        SortearForma();
}

void frmsorteoformas::AvisarSeleccion()
{
    entorno_.mensajero.Mostrar(
        entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("SeleccionarForma")),
        entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
}

void frmsorteoformas::Elegir()
{
    // With rows 2 and 4 ticked, row 2 is taken; the other ticks are ignored.
    const int oka = PrimeraMarcada();
    if (oka <= 0) {
        AvisarSeleccion();
        return;
    }
    Resultado->setText(Formas->item(oka)->text());
    // The result exists only in the dialog until Aceptar saves it.
    formaSorteada_ = qint16(ControlLista(Formas).Dato(oka));
    haySorteo_ = true;
    Aceptar->setFocus();
}

void frmsorteoformas::Modificar()
{
    const int oka = PrimeraMarcada();
    if (oka <= 0) {
        AvisarSeleccion();
        return;
    }
    // The code is read before asking, from the first ticked row. Row 0 never reaches here because
    // of the check above.
    const qint16 codigo = qint16(ControlLista(Formas).Dato(oka));
    const std::optional<QString> nombre =
        preguntar(entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("NombreForma")),
                  QCoreApplication::applicationDirPath());
    // A cancelled box, an empty name or one too long changes nothing.
    if (!nombre || codigo <= 0)
        return;
    // A successful rename reloads the list, which clears every tick; a refused one only beeps.
    bool renombrada = false;
    ConBase(entorno_.contexto.base, [&] { renombrada = sorteo_.Renombrar(codigo, *nombre); });
    if (renombrada)
        CargarFormasSorteo();
    else
        QApplication::beep();
}

void frmsorteoformas::SortearForma()
{
    // Row 0 is skipped, so only real form codes are excluded.
    QList<qint16> excluidas;
    for (int k = 1; k < Formas->count(); ++k)
        if (Formas->item(k)->checkState() == Qt::Checked)
            excluidas << qint16(ControlLista(Formas).Dato(k));
    std::optional<Forma> forma;
    // forma stays empty when there is no candidate or the database step fails.
    ConBase(entorno_.contexto.base, [&] { forma = sorteo_.Sortear(Graduacion(), Rango(), excluidas); });
    // Without a candidate the earlier result stays and nothing is said.
    if (forma) {
        Resultado->setText(forma->nombre);
        formaSorteada_ = forma->codigo;
        haySorteo_ = true;
    }
    Aceptar->setFocus();
}

void frmsorteoformas::PulsarAceptar()
{
    // Beeps when nothing was drawn or chosen, or when the code is not positive.
    if (!haySorteo_ || formaSorteada_ <= 0) {
        QApplication::beep();
        return;
    }
    // A failed save keeps the dialog open, and the scoreboard is not told.
    if (!ConBase(entorno_.contexto.base, [this] { sorteo_.GuardarForma(formaSorteada_); }))
        return;
    if (SorteoDelTablero* tablero = tablero_.get(); tablero && tablero->TableroEnPantalla()) {
        tablero->PonerFormaSorteada(Resultado->text());
        aceptadaEnTablero_ = true;
    }
    // Accepted even when no scoreboard is on screen; then only the area's current form changes.
    accept();
}

bool frmsorteoformas::eventFilter(QObject* objeto, QEvent* evento)
{
    // Enter in the grade list moves on to the next control.
    if (objeto == Graduaciones && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Consumed, so the combo box does not act on Enter itself.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace zeplar
