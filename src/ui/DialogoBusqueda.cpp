/*
 * A modal search dialog over BusquedaTabla. The grid first shows the request's rows; the combo
 * picks a field, and the Buscar button or Enter in the entry runs a search whose rows replace the
 * grid's. Every database call goes through ConBase, whose boolean result decides whether the
 * dialog goes on. A text box or a date field is shown, depending on the class of the chosen field.
 * Choosing a row hands its data index to BusquedaTabla::Elegir and closes the dialog; temporary
 * data is deleted on an accepted close and on F12.
 */
#include "ui/DialogoBusqueda.h"

#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "ui/CampoFecha.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/ControlesVentana.h"
#include "ui/CuadroTexto.h"
#include "ui/Grilla.h"
#include "ui/ProgresoLista.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

namespace zeplar {

namespace {

// Places a control in twips within its parent.
template <typename Control>
Control* Colocar(Control* control, const char* nombre, int izquierda, int arriba, int ancho = 0, int alto = 0)
{
    control->setObjectName(QString::fromLatin1(nombre));
    // With no width, the control keeps its size and is only moved.
    if (ancho > 0)
        control->setGeometry(TwipsAPixeles(izquierda), TwipsAPixeles(arriba), TwipsAPixeles(ancho), TwipsAPixeles(alto));
    else
        control->move(TwipsAPixeles(izquierda), TwipsAPixeles(arriba));
    return control;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, int izquierda)
{
    // All toolbar buttons share a top of 150 and a 1125-twip square. Their left edges 3330, 4455,
    // 5580, 6705 and 7830 are 1125 apart, so they sit side by side with no gap.
    auto* boton = Colocar(new QPushButton(texto, padre), nombre, izquierda, 150, 1125, 1125);
    boton->setAutoDefault(false);
    return boton;
}

bool EsIntro(const QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<const QKeyEvent*>(evento)->key();
    // Both the main Return key and the keypad Enter count.
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

} // namespace

DialogoBusqueda::DialogoBusqueda(ContextoVentanas& contexto, PeticionBusqueda& peticion, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), contexto_(contexto),
      peticion_(peticion), busqueda_(contexto.base, contexto.sesion.UsuarioActual, peticion)
{
    setObjectName(QStringLiteral("frmtblbus"));
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);
    resize(TwipsAPixeles(9075), TwipsAPixeles(4995));

    grupo1_ = Colocar(new QGroupBox(this), "GroupBox1", 0, 0, 9075, 1340);
    Colocar(new QLabel(QStringLiteral("Por:"), grupo1_), "Label1", 120, 390);
    combo1_ = Colocar(new QComboBox(grupo1_), "Combo1", 120, 585, 2685, 315);
    cmdColumnas_ = Boton(grupo1_, "CmdColumnas", QStringLiteral("Columnas"), 3330);
    cmdLimpiar_ = Boton(grupo1_, "CmdLimpiar", QStringLiteral("Limpiar"), 4455);
    cmdAceptar_ = Boton(grupo1_, "CmdAceptar", QStringLiteral("Aceptar"), 5580);
    cmdBuscar_ = Boton(grupo1_, "CmdBuscar", QStringLiteral("Buscar"), 6705);
    cmdSalir_ = Boton(grupo1_, "CmdSalir", QStringLiteral("Salir"), 7830);

    grupo2_ = Colocar(new QGroupBox(this), "GroupBox2", 0, 1335, 9075, 915);
    label6_ = Colocar(new QLabel(QStringLiteral("Campo a buscar: "), grupo2_), "Label6", 120, 420);
    campo_ = Colocar(new CuadroTexto(grupo2_), "Campo", 1440, 360, 5355, 315);
    campo_->setDecimales(9);
    // The date field sits exactly where the text box does; ElegirCampo keeps only one of the two
    // visible.
    fecha_ = Colocar(new CampoFecha(grupo2_), "Fecha", 1440, 360, 1305, 315);
    fecha_->hide();
    progreso_ = Colocar(new QProgressBar(grupo2_), "PB", 6780, 360, 2190, 315);
    progreso_->hide();

    grilla_ = Colocar(new Grilla(this), "Grilla", 0, 2250, 9075, 2700);
    grilla_->setToolTip(QStringLiteral("PARA SELECCIONAR DIGITE DOBLE CLICK - PARA SALIR PRESIONE [ESC]"));
    grilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grilla_->setSelectionMode(QAbstractItemView::SingleSelection);
    grilla_->setContextMenuPolicy(Qt::PreventContextMenu);
    grilla_->viewport()->installEventFilter(this);
    campo_->installEventFilter(this);
    fecha_->installEventFilter(this);

    // activated fires only on a user choice, so the constructor calls ElegirCampo itself after
    // setting the index.
    connect(combo1_, &QComboBox::activated, this, &DialogoBusqueda::ElegirCampo);
    connect(cmdBuscar_, &QPushButton::clicked, this, &DialogoBusqueda::EjecutarBusqueda);
    connect(cmdAceptar_, &QPushButton::clicked, this, &DialogoBusqueda::Elegir);
    connect(cmdLimpiar_, &QPushButton::clicked, this, &DialogoBusqueda::MostrarTodas);
    connect(cmdColumnas_, &QPushButton::clicked, this, &DialogoBusqueda::GuardarColumnas);
    // Salir goes through close, so closeEvent deletes the temporaries.
    connect(cmdSalir_, &QPushButton::clicked, this, &QWidget::close);
    connect(grilla_, &QAbstractItemView::activated, this, &DialogoBusqueda::Elegir);

    // This must come before MostrarFilas, which finds the window layer through Ventana::De to
    // restore the saved column widths.
    Ventana::Adjuntar(this, contexto_, {ClaseVentana::Suelta, peticion_.TituloBusqueda, false, true});

    HabilitarPegado(this);
    // The -1 is set before anything can fail, so a dialog that never opens still leaves -1 in the
    // request.
    peticion_.ResultadoBusqueda = -1;
    abierta_ = ConBase(contexto_.base, [this] { busqueda_.Abrir(); });
    if (!abierta_)
        return;
    MostrarFilas();
    combo1_->addItems(busqueda_.Encabezados());
    int guardado = 0;
    // If reading the saved field fails, the first field (0) is used.
    ConBase(contexto_.base, [&] { guardado = busqueda_.CampoGuardado(); });
    combo1_->setCurrentIndex(guardado);
    ElegirCampo(guardado);
}

void DialogoBusqueda::Buscar(ContextoVentanas& contexto, PeticionBusqueda& peticion, QWidget* padre)
{
    DialogoBusqueda dialogo(contexto, peticion, padre);
    if (dialogo.Abierta())
        dialogo.exec();
}

void DialogoBusqueda::ElegirCampo(int posicion)
{
    ConBase(contexto_.base, [&] { busqueda_.ElegirCampo(posicion); });
    // Date fields start at today's date. The focus calls only take effect once the dialog is
    // visible, which is why showEvent runs this again.
    if (busqueda_.Clase() == ClaseCampo::Fecha) {
        fecha_->show();
        fecha_->setFecha(QDate::currentDate());
        campo_->hide();
        if (fecha_->isVisible())
            fecha_->setFocus();
        return;
    }
    fecha_->hide();
    campo_->show();
    campo_->clear();
    if (campo_->isVisible())
        campo_->setFocus();
    if (const std::optional<int> ancho = busqueda_.AnchoEntrada())
        campo_->resize(TwipsAPixeles(*ancho), campo_->height());
    // Every class other than Texto gets numeric input.
    campo_->setNumerico(busqueda_.Clase() != ClaseCampo::Texto);
}

void DialogoBusqueda::MostrarFilas()
{
    const QStringList encabezados = busqueda_.Encabezados();
    grilla_->setCols(int(encabezados.size()));
    for (int columna = 0; columna < encabezados.size(); ++columna)
        grilla_->setTextMatrix(0, columna, encabezados.at(columna));
    grilla_->CargarFilas(busqueda_.Filas());
    if (Ventana* capa = Ventana::De(this))
        capa->RestaurarColumnasGrilla(*grilla_);
}

void DialogoBusqueda::EjecutarBusqueda()
{
    BusquedaTabla::Resultado resultado = BusquedaTabla::Resultado::Vacia;
    // A false result from ConBase means the database call failed; the grid is left as it was.
    if (!ConBase(contexto_.base, [&] { resultado = busqueda_.Buscar(campo_->text(), fecha_->Fecha()); }))
        return;
    // Vacia beeps and clears the entry without touching the grid; SinFilas refreshes the grid (now
    // empty of data) and disables Accept.
    if (resultado == BusquedaTabla::Resultado::Vacia) {
        QApplication::beep();
        campo_->clear();
        return;
    }
    PrepararProgreso(progreso_, 0, busqueda_.Filas().size());
    MostrarFilas();
    if (resultado == BusquedaTabla::Resultado::SinFilas) {
        QApplication::beep();
        if (fecha_->isVisibleTo(this))
            fecha_->setFecha(QDate::currentDate());
        else
            campo_->clear();
        cmdAceptar_->setEnabled(false);
    } else {
        cmdAceptar_->setEnabled(true);
        // Row 1 is the first data row below the header.
        grilla_->setRow(1);
        grilla_->setFocus();
    }
    OcultarProgreso(progreso_);
}

void DialogoBusqueda::Elegir()
{
    // The grid row becomes a zero-based data index by subtracting the fixed rows: row 1 with one
    // fixed row is index 0. If the choice is refused, the dialog beeps and puts the focus back on
    // whichever entry is showing.
    if (busqueda_.Elegir(grilla_->Row() - grilla_->FixedRows())) {
        close();
        return;
    }
    QApplication::beep();
    if (campo_->isVisibleTo(this))
        campo_->setFocus();
    else
        fecha_->setFocus();
}

void DialogoBusqueda::MostrarTodas()
{
    // After Limpiar, the grid is reloaded from the rows the search now holds, and the visible
    // entry is reset.
    if (!ConBase(contexto_.base, [this] { busqueda_.Limpiar(); }))
        return;
    MostrarFilas();
    if (campo_->isVisibleTo(this)) {
        campo_->clear();
        campo_->setFocus();
    } else {
        fecha_->setFecha(QDate::currentDate());
        fecha_->setFocus();
    }
}

void DialogoBusqueda::GuardarColumnas()
{
    // Fewer than two rows means only the title row, with nothing to measure.
    if (grilla_->Rows() < 2)
        return;
    AjustarColumnasGrilla(*grilla_);
    ConBase(contexto_.base, [this] { GuardarColumnasGrilla(contexto_.geometria, *grilla_, peticion_.TituloBusqueda); });
}

void DialogoBusqueda::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Once the label has fitted its text, both entry controls start at its right edge.
    label6_->adjustSize();
    const int izquierda = label6_->x() + label6_->width();
    campo_->move(izquierda, campo_->y());
    fecha_->move(izquierda, fecha_->y());
    // Running the field choice again now that the dialog is visible lets the focus calls in
    // ElegirCampo take effect.
    if (abierta_)
        ElegirCampo(busqueda_.CampoElegido());
}

void DialogoBusqueda::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    // Each resize re-applies the field choice, which also clears the text entry or resets the date
    // to today.
    if (abierta_ && busqueda_.CampoElegido() >= 0)
        ElegirCampo(busqueda_.CampoElegido());
}

void DialogoBusqueda::keyPressEvent(QKeyEvent* evento)
{
    // F12 deletes the temporaries without closing, and the key does not reach the base handler.
    if (evento->key() == Qt::Key_F12) {
        ConBase(contexto_.base, [this] { busqueda_.BorrarTemporales(); });
        return;
    }
    QDialog::keyPressEvent(evento);
}

void DialogoBusqueda::closeEvent(QCloseEvent* evento)
{
    // The base handler runs first, so temporaries are deleted only when the close was accepted.
    QDialog::closeEvent(evento);
    if (evento->isAccepted())
        ConBase(contexto_.base, [this] { busqueda_.BorrarTemporales(); });
}

bool DialogoBusqueda::eventFilter(QObject* objeto, QEvent* evento)
{
    // Enter in either entry runs the search and is consumed, so the dialog's default handling does
    // not see it.
    if ((objeto == campo_ || objeto == fecha_) && EsIntro(evento)) {
        EjecutarBusqueda();
        return true;
    }
    // A right click on the grid fits the column widths instead of opening a menu.
    if (objeto == grilla_->viewport() && evento->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        AjustarColumnasGrilla(*grilla_);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace zeplar
