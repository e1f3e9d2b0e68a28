/*
 * Maintains the user table through a button bar, a grid and an edit panel. tabla_ holds every user
 * loaded through usuarios_, and the grid mirrors it, with a hidden registro column linking each
 * row back to its user. actual_ indexes tabla_, and modo_ holds the panel's state: 'I' initial,
 * 'C' query, 'A' add, 'M' modify. ConfigurarBotones and ActualizarBotonesNavegacion decide which
 * buttons work. Toolbar navigation sets tbmodo_ so that MostrarUsuario follows actual_ instead of
 * the grid row. Saving and deleting reload tabla_ and the grid, then find the user again by
 * Registro.
 */
#include "app/frmusuabm.h"

#include "app/Colocacion.h"
#include "app/frmusulst.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/BarraBotones.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Grilla.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

namespace zeplar {

namespace {

constexpr int kAnchoUsuarios = 11910;
constexpr int kAltoUsuarios = 3675;
// Column 0 only ever shows kMascaraClave, never a stored key.
constexpr int kColumnaClave = 0;
// Holds each row's registro; it is kept at width 0 and read back by RegistroDeFila.
constexpr int kColumnaRegistro = 3;

// One toolbar button: its id for BotonPulsado, its text with an & mnemonic, and a standard style
// icon.
struct BotonMenu {
    int id;
    const char* texto;
    QStyle::StandardPixmap imagen;
};

// In toolbar order; a separator goes before Guardar, Nuevo and Buscar, so that
// each button sits at the position its id names.
const BotonMenu kBotones[] = {
    {BotonPrimero, "&Primero", QStyle::SP_MediaSkipBackward},
    {BotonAnterior, "&Anterior", QStyle::SP_MediaSeekBackward},
    {BotonSiguiente, "Si&guiente", QStyle::SP_MediaSeekForward},
    {BotonUltimo, "&Ultimo", QStyle::SP_MediaSkipForward},
    {BotonGrabar, "&Guardar", QStyle::SP_DialogSaveButton},
    {BotonCancelar, "Cance&lar", QStyle::SP_DialogCancelButton},
    {BotonNuevo, "&Nuevo", QStyle::SP_FileIcon},
    {BotonModificar, "&Modificar", QStyle::SP_FileDialogDetailedView},
    {BotonEliminar, "&Eliminar", QStyle::SP_TrashIcon},
    {BotonBuscar, "&Buscar", QStyle::SP_FileDialogContentsView},
    {BotonListado, "&Consultar", QStyle::SP_FileDialogListView},
    {BotonSalir, "&Salir", QStyle::SP_DialogCloseButton},
};

} // namespace

frmusuabm::frmusuabm(EntornoVentanas entorno, QWidget* padre)
    : QWidget(padre), entorno_(std::move(entorno)), usuarios_(entorno_.contexto.base)
{
    setObjectName(QStringLiteral("frmusuabm"));
    Construir();
    setFixedSize(TwipsAPixeles(kAnchoUsuarios), TwipsAPixeles(kAltoUsuarios));
    OpcionesVentana opciones;
    opciones.siempreCentrada = true;
    // siempreCentrada makes the frame centre itself.
    Ventana* ventana = Ventana::Adjuntar(this, entorno_.contexto, opciones);

    PrepararGrillaUsuarios();
    // Remembered so that LlenarGrillaUsuarios sizes the columns itself only when no saved widths
    // were restored.
    columnasRestauradas_ = ventana->RestaurarColumnasGrilla(*grilla);
    // Runs after the restore, which could otherwise give the registro column a width again.
    OcultarColumnaRegistro();
    ConfigurarBotones(QStringLiteral("consulta"));
    AbrirTablaUsuarios();
    // With no users the grid keeps just its title row and the panel starts locked.
    if (tabla_.isEmpty()) {
        PasarAModoInicial();
        return;
    }
    LlenarGrillaUsuarios();
    MostrarUsuario();
}

frmusuabm* frmusuabm::Mostrar(const EntornoVentanas& entorno)
{
    return static_cast<frmusuabm*>(entorno.contexto.Mostrar(QString::fromLatin1(staticMetaObject.className()),
                                                            [entorno] { return new frmusuabm(entorno); }));
}

void frmusuabm::Construir()
{
    TbMenu = Colocar(new BarraBotones(this), "TbMenu", 0, 0, kAnchoUsuarios, 660);
    TbMenu->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    TbMenu->setIconSize(QSize(16, 16));
    // Twelve buttons across the window's fixed width.
    QFont pequena = TbMenu->font();
    // 85% of the bar's own font size.
    pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
    TbMenu->setFont(pequena);
    for (const BotonMenu& boton : kBotones) {
        // Separators split the bar into three groups: navigation, saving, and record actions.
        if (boton.id == BotonGrabar || boton.id == BotonNuevo || boton.id == BotonBuscar)
            TbMenu->addSeparator();
        TbMenu->AgregarBoton(boton.id, QString::fromUtf8(boton.texto), style()->standardIcon(boton.imagen));
    }
    connect(TbMenu, &BarraBotones::botonPulsado, this, &frmusuabm::BotonPulsado);

    auto* marcoGrilla = Colocar(new QGroupBox(this), "GroupBox1", 60, 700, 7200, 2915);
    grilla = Colocar(new Grilla(marcoGrilla), "Grilla", 60, 60, 7080, 2340);
    grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    grilla->setSelectionMode(QAbstractItemView::SingleSelection);
    CmdColumnas = Colocar(new QPushButton(QStringLiteral("Ajustar columnas"), marcoGrilla), "CmdColumnas", 60, 2460,
                        2400, 390);

    GroupBox2 = Colocar(new QGroupBox(this), "GroupBox2", 7320, 700, 4530, 2915);
    const auto etiqueta = [this](const char* nombre, const char* texto, int arriba) {
        Colocar(new QLabel(QString::fromUtf8(texto), GroupBox2), nombre, 120, arriba, 1500, 315);
    };
    etiqueta("lblNom", "Denominación:  ", 360);
    TxtNom = Colocar(new CuadroTexto(GroupBox2), "TxtNom", 1620, 360, 2790, 315);
    TxtNom->setMaxLength(50);
    etiqueta("lblKey", "Clave: ", 900);
    TxtKey = Colocar(new CuadroTexto(GroupBox2), "TxtKey", 1620, 900, 1200, 315);
    TxtKey->setNumerico(true);
    TxtKey->setMaxLength(12);
    // The show-key button belongs to TxtKey; BloquearCampos unchecks it whenever the panel locks.
    CmdVerClave = Colocar(TxtKey->CrearBotonVer(GroupBox2, QStringLiteral("Mostrar la clave")), "CmdVerClave", 2880, 900,
                          540, 315);
    CmdKey = Colocar(new QPushButton(QStringLiteral("Generar"), GroupBox2), "CmdKey", 3480, 900, 930, 315);
    CmdKey->setToolTip(QStringLiteral("Generar una clave"));
    etiqueta("lblPri", "Nivel: ", 1440);
    TxtPri = Colocar(new CuadroTexto(GroupBox2), "TxtPri", 1620, 1440, 480, 315);
    TxtPri->setNumerico(true);
    // Levels are one digit; GuardarUsuario reports any level that Usuarios rejects.
    TxtPri->setMaxLength(1);
    TxtPri->setAlignment(Qt::AlignRight);

    connect(CmdKey, &QPushButton::clicked, this, &frmusuabm::GenerarClaveUsuario);
    // Adjusting to the content would widen the registro column again, so it is hidden straight
    // after.
    connect(CmdColumnas, &QPushButton::clicked, this, [this] {
        AjustarGrillaConFilas(*grilla);
        OcultarColumnaRegistro();
    });
    connect(grilla, &QTableWidget::cellClicked, this, [this] { MostrarUsuario(); });
    connect(grilla, &QTableWidget::cellDoubleClicked, this, &frmusuabm::ModificarUsuario);
    connect(grilla->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int columna) {
        QHeaderView* cabecera = grilla->horizontalHeader();
        // A new column, or a column currently descending, sorts ascending; a second click on an
        // ascending column sorts descending. The current user is then found again, because its row
        // moved.
        const bool ascendente = cabecera->sortIndicatorSection() != columna
                                || cabecera->sortIndicatorOrder() == Qt::DescendingOrder;
        const Qt::SortOrder orden = ascendente ? Qt::AscendingOrder : Qt::DescendingOrder;
        cabecera->setSortIndicator(columna, orden);
        grilla->sortItems(columna, orden);
        UbicarRegistroEnGrilla();
    });
    grilla->installEventFilter(this);
}

void frmusuabm::showEvent(QShowEvent* evento)
{
    // A child of the main window with a fixed border and no minimise or maximise box.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()); marco && !evento->spontaneous())
        marco->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QWidget::showEvent(evento);
}

bool frmusuabm::eventFilter(QObject* objeto, QEvent* evento)
{
    // Any key release on the grid except Escape refreshes the panel from the grid's current row,
    // for example after arrow keys. The event is never consumed.
    if (objeto == grilla && evento->type() == QEvent::KeyRelease) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla != Qt::Key_Escape)
            MostrarUsuario();
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmusuabm::Avisar(const QString& etiqueta, Icono icono)
{
    // Message texts come from the shared "Generic" section.
    entorno_.mensajero.Mostrar(entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), etiqueta),
                               entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, icono);
}

void frmusuabm::BotonPulsado(int id)
{
    switch (id) {
    case BotonPrimero: NavegarUsuarios(Direccion::Primero); break;
    case BotonAnterior: NavegarUsuarios(Direccion::Anterior); break;
    case BotonSiguiente: NavegarUsuarios(Direccion::Siguiente); break;
    case BotonUltimo: NavegarUsuarios(Direccion::Ultimo); break;
    case BotonGrabar: GuardarUsuario(); break;
    case BotonCancelar: CancelarEdicion(); break;
    case BotonNuevo: AgregarUsuario(); break;
    case BotonModificar: ModificarUsuario(); break;
    case BotonEliminar: EliminarUsuario(); break;
    // Searching is done through the grid, so this button only says so.
    case BotonBuscar: Avisar(QStringLiteral("UtiliceGrilla"), Icono::Informacion); break;
    case BotonListado:
        // The list window opens only when there is at least one user.
        if (!tabla_.isEmpty())
            frmusulst::Mostrar(entorno_);
        break;
    case BotonSalir: Ventana::De(this)->Marco()->close(); break;
    default: break;
    }
}

void frmusuabm::AbrirTablaUsuarios()
{
    // All users are reloaded into tabla_ through ConBase.
    ConBase(entorno_.contexto.base, [this] { tabla_ = usuarios_.Todos(); });
}

void frmusuabm::PrepararGrillaUsuarios()
{
    const FuenteTextos& textos = entorno_.contexto.textos;
    // Row 0 is the title row, with translated titles; data rows start at 1.
    grilla->setCols(4);
    grilla->setRows(1);
    const QStringList titulos{QStringLiteral("Clave"), QStringLiteral("Nombre"), QStringLiteral("Nivel"),
                              QStringLiteral("Registro")};
    for (int columna = 0; columna < titulos.size(); ++columna)
        grilla->setTextMatrix(0, columna, textos.TraerTexto(QStringLiteral("Generic"), titulos.at(columna)));
}

void frmusuabm::OcultarColumnaRegistro()
{
    grilla->setColWidth(kColumnaRegistro, 0);
}

void frmusuabm::LlenarGrillaUsuarios()
{
    grilla->setRows(1);
    // Clears any sort indicator, because the refilled rows follow tabla_'s order.
    grilla->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    for (const Usuario& usuario : std::as_const(tabla_)) {
        grilla->AgregarFila({QString::fromLatin1(kMascaraClave), usuario.nombre, QString::number(usuario.nivel),
                             QStringLiteral("%1").arg(usuario.registro, 5, 10, QLatin1Char('0'))});
        grilla->item(grilla->rowCount() - 1, kColumnaClave)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (grilla->Rows() > 1) {
        grilla->setRow(1);
        grilla->scrollToItem(grilla->currentItem());
        // Selects the first data row; the column widths are sized from the content only if none
        // were restored.
        if (!columnasRestauradas_)
            AjustarColumnasGrilla(*grilla);
    }
}

qint32 frmusuabm::RegistroDeFila(int fila) const
{
    // 0 stands for the title row or any non-data row, and every caller treats 0 as "no user".
    return grilla->EsFilaDatos(fila) ? grilla->TextMatrix(fila, kColumnaRegistro).toInt() : 0;
}

bool frmusuabm::SeleccionarRegistro(qint32 registro)
{
    // A linear search from the first data row; on a match it selects the row and scrolls to it.
    for (int fila = 1; fila < grilla->Rows(); ++fila) {
        if (RegistroDeFila(fila) == registro) {
            grilla->setRow(fila);
            grilla->scrollToItem(grilla->currentItem());
            return true;
        }
    }
    return false;
}

void frmusuabm::MostrarUsuario()
{
    // Outside toolbar navigation the grid row decides the user. Registro 0 matches nothing, so
    // actual_ stays -1.
    if (!tbmodo_) {
        const qint32 registro = RegistroDeFila(grilla->Row());
        actual_ = -1;
        for (qsizetype i = 0; i < tabla_.size(); ++i)
            if (registro != 0 && tabla_.at(i).registro == registro)
                actual_ = i;
    }
    // No matching user switches to initial mode and leaves the buttons as they were.
    if (actual_ < 0 || actual_ >= tabla_.size()) {
        actual_ = -1;
        PasarAModoInicial();
        return;
    }
    const Usuario& usuario = tabla_.at(actual_);
    // No stored key is ever shown: in modify mode an empty field keeps it.
    TxtKey->clear();
    TxtNom->setText(usuario.nombre);
    TxtPri->setText(QString::number(usuario.nivel));
    Registro = usuario.registro;
    ConfigurarBotones(QStringLiteral("consulta"));
    ActualizarBotonesNavegacion();
    // The panel ends in query mode and locked, whatever mode it was in before.
    modo_ = QLatin1Char('C');
    BloquearCampos();
}

void frmusuabm::ConfigurarBotones(const QString& palabra)
{
    // Case-insensitive. Any word other than consulta, nuevo or modifica changes nothing.
    const QString modo = palabra.toLower();
    bool consulta = false;
    if (modo == QLatin1String("consulta"))
        consulta = true;
    else if (modo != QLatin1String("nuevo") && modo != QLatin1String("modifica"))
        return;
    const auto poner = [this](int id, bool activo) {
        if (QAction* boton = TbMenu->Boton(id))
            boton->setEnabled(activo);
    };
    for (int id : {BotonNuevo, BotonBuscar, BotonModificar, BotonEliminar, BotonListado, BotonSalir})
        poner(id, consulta);
    for (int id : {BotonGrabar, BotonCancelar})
        poner(id, !consulta);
    // In query mode the navigation buttons are left alone; ActualizarBotonesNavegacion sets them
    // from actual_.
    if (!consulta)
        for (int id : {BotonPrimero, BotonAnterior, BotonSiguiente, BotonUltimo})
            poner(id, false);
}

void frmusuabm::ActualizarBotonesNavegacion()
{
    const auto poner = [this](int id, bool activo) {
        if (QAction* boton = TbMenu->Boton(id))
            boton->setEnabled(activo);
    };
    // Without a current user only Nuevo and Salir remain usable.
    if (actual_ < 0) {
        for (int id : {BotonPrimero, BotonAnterior, BotonSiguiente, BotonUltimo, BotonGrabar, BotonCancelar,
                       BotonBuscar, BotonModificar, BotonEliminar, BotonListado})
            poner(id, false);
        poner(BotonNuevo, true);
        poner(BotonSalir, true);
        return;
    }
    const bool primero = actual_ == 0;
    // With three users and actual_ 2, Siguiente and Ultimo are disabled, while Primero and
    // Anterior stay enabled.
    const bool ultimo = actual_ == tabla_.size() - 1;
    poner(BotonPrimero, !primero);
    poner(BotonAnterior, !primero);
    poner(BotonSiguiente, !ultimo);
    poner(BotonUltimo, !ultimo);
}

void frmusuabm::NavegarUsuarios(Direccion direccion)
{
    if (tabla_.isEmpty()) {
        Avisar(QStringLiteral("NoHayReg"), Icono::Exclamacion);
        return;
    }
    // Navigation starts from index 0 when no user is current. It follows tabla_'s order, not the
    // grid's sorted order, and clamps at both ends: Anterior at 0 stays at 0.
    qsizetype destino = qMax<qsizetype>(actual_, 0);
    switch (direccion) {
    case Direccion::Primero: destino = 0; break;
    case Direccion::Ultimo: destino = tabla_.size() - 1; break;
    case Direccion::Siguiente: destino = qMin(destino + 1, tabla_.size() - 1); break;
    case Direccion::Anterior: destino = qMax<qsizetype>(destino - 1, 0); break;
    }
    actual_ = destino;
    // Makes MostrarUsuario take actual_ instead of the grid row; it is reset straight after, so
    // grid clicks go back to deciding.
    tbmodo_ = true;
    MostrarUsuario();
    UbicarRegistroEnGrilla();
    tbmodo_ = false;
}

void frmusuabm::UbicarRegistroEnGrilla()
{
    // If Registro has no row, the previous row is restored, Registro takes that row's value, and a
    // beep signals the miss.
    const int anterior = grilla->Row();
    if (SeleccionarRegistro(Registro)) {
        grilla->setFocus();
        return;
    }
    grilla->setRow(anterior);
    if (const qint32 registro = RegistroDeFila(anterior))
        Registro = registro;
    QApplication::beep();
    if (grilla->currentItem())
        grilla->scrollToItem(grilla->currentItem());
}

void frmusuabm::AgregarUsuario()
{
    // The grid is disabled while editing, so a click cannot switch the panel to another user.
    grilla->setEnabled(false);
    modo_ = QLatin1Char('A');
    DesbloquearCampos();
    TxtKey->clear();
    TxtNom->clear();
    TxtPri->clear();
    ConfigurarBotones(QStringLiteral("nuevo"));
    TxtNom->setFocus();
}

void frmusuabm::ModificarUsuario()
{
    // Only a data row can be modified; otherwise the action just beeps.
    if (RegistroDeFila(grilla->Row()) == 0) {
        QApplication::beep();
        return;
    }
    grilla->setEnabled(false);
    modo_ = QLatin1Char('M');
    DesbloquearCampos();
    ConfigurarBotones(QStringLiteral("modifica"));
    TxtKey->setFocus();
}

void frmusuabm::CancelarEdicion()
{
    // With no users there is nothing to show again, so it returns to initial mode with query
    // buttons.
    if (tabla_.isEmpty()) {
        PasarAModoInicial();
        ConfigurarBotones(QStringLiteral("consulta"));
        ActualizarBotonesNavegacion();
        return;
    }
    // Redisplays the grid row's user, dropping whatever was typed.
    MostrarUsuario();
    grilla->setEnabled(true);
    grilla->setFocus();
}

void frmusuabm::GuardarUsuario()
{
    // Adding passes registro 0; modifying passes the shown user's Registro.
    qint32 registro = modo_ == QLatin1Char('M') ? Registro : 0;
    Usuarios::Rechazo rechazo = Usuarios::Rechazo::Ninguno;
    // If ConBase fails the panel stays editable with the typed values.
    if (!ConBase(entorno_.contexto.base,
                 [&] { rechazo = usuarios_.Guardar(registro, TxtNom->text(), TxtKey->text(), TxtPri->text()); }))
        return;
    switch (rechazo) {
    case Usuarios::Rechazo::ClaveInvalida:
        Avisar(QStringLiteral("ClaveInvalida"), Icono::Informacion);
        TxtKey->setFocus();
        return;
    case Usuarios::Rechazo::ClaveEnUso:
        // The same refusal gets a different message when modifying than when adding.
        Avisar(modo_ == QLatin1Char('M') ? QStringLiteral("ExisteRegistro") : QStringLiteral("ExisteClave"),
               Icono::Informacion);
        TxtKey->setFocus();
        return;
    case Usuarios::Rechazo::NivelInvalido:
        Avisar(QStringLiteral("PrioridadInvalida"), Icono::Informacion);
        TxtPri->setFocus();
        return;
    case Usuarios::Rechazo::Ninguno: break;
    }
    // Registro takes registro's value after the save, and that user is reselected once the table
    // and grid are reloaded.
    Registro = registro;
    AbrirTablaUsuarios();
    LlenarGrillaUsuarios();
    SeleccionarRegistro(Registro);
    MostrarUsuario();
    grilla->setEnabled(true);
    grilla->setFocus();
}

void frmusuabm::EliminarUsuario()
{
    const int fila = grilla->Row();
    if (RegistroDeFila(fila) == 0) {
        QApplication::beep();
        return;
    }
    // The confirmation defaults to No. The table and grid are reloaded even when the answer is No.
    const Respuesta respuesta =
        entorno_.mensajero.Mostrar(entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("DelRec")),
                                   entorno_.contexto.sesion.TituloMensajes, Botones::SiNo, Icono::Exclamacion,
                                   Respuesta::No);
    if (respuesta == Respuesta::Si)
        ConBase(entorno_.contexto.base, [this] { usuarios_.Eliminar(Registro); });
    AbrirTablaUsuarios();
    LlenarGrillaUsuarios();
    if (grilla->Rows() > 1) {
        // Keeps the same row index, clamped to the last row: deleting the third of three users, at
        // row 3, selects row 2.
        grilla->setRow(qMin(fila, grilla->Rows() - 1));
        grilla->setCol(0);
        grilla->setFocus();
        MostrarUsuario();
        return;
    }
    // Deleting the last user leaves only Nuevo and Salir usable.
    actual_ = -1;
    PasarAModoInicial();
    ConfigurarBotones(QStringLiteral("consulta"));
    ActualizarBotonesNavegacion();
}

void frmusuabm::GenerarClaveUsuario()
{
    QString clave;
    if (!ConBase(entorno_.contexto.base, [&] { clave = usuarios_.GenerarClave(); }))
        return;
    // An empty generated key beeps and leaves the field unchanged.
    if (clave.isEmpty())
        QApplication::beep();
    else
        TxtKey->setText(clave);
    TxtKey->setFocus();
}

void frmusuabm::PasarAModoInicial()
{
    // The buttons are not touched here; callers set them when needed.
    modo_ = QLatin1Char('I');
    BloquearCampos();
}

void frmusuabm::BloquearCampos()
{
    // Unchecked first, so the key is hidden again before the panel locks.
    CmdVerClave->setChecked(false);
    GroupBox2->setEnabled(false);
}

void frmusuabm::DesbloquearCampos()
{
    GroupBox2->setEnabled(true);
}

} // namespace zeplar
