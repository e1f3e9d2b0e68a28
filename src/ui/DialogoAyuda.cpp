/*
 * A modal lookup dialog. It loads the caller's query once into ListaAyuda and shows it in a grid,
 * narrowing the rows as the user types over the column chosen in the combo. On acceptance it
 * writes the cells of the current row into the caller's target controls. All outcomes go back
 * through the shared PeticionAyuda: Cancelar is -1 on cancel or close and 0 on acceptance, and
 * done clears the requested position, size and caption. The constructor returns early, leaving
 * Abierta false, when there is no connection or loading fails, which is why Mostrar checks it
 * before exec. Sizes are worked in twips and converted to pixels.
 */
#include "ui/DialogoAyuda.h"

#include "common/BaseDatos.h"
#include "ui/ColumnasGrilla.h"
#include "ui/CuadroTexto.h"
#include "ui/Grilla.h"
#include "ui/ReglasGeometria.h"
#include "ui/Unidades.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

namespace zeplar {

namespace {

// Width in twips used when the request asks for none.
constexpr int kAnchoPorDefecto = 6990;

QRect PixelesDeTwips(int izquierda, int arriba, int ancho, int alto)
{
    return QRect(TwipsAPixeles(izquierda), TwipsAPixeles(arriba), TwipsAPixeles(ancho), TwipsAPixeles(alto));
}

// Writes what a target takes of an accepted value; other controls keep theirs.
void Escribir(QWidget* destino, const ValorAceptado& valor)
{
    // The casts are tried in turn and only the first match is written: labels and line edits take
    // the text, spin boxes take the number, and any other widget is left as it is.
    if (auto* etiqueta = qobject_cast<QLabel*>(destino))
        etiqueta->setText(valor.texto);
    else if (auto* cuadro = qobject_cast<QLineEdit*>(destino))
        cuadro->setText(valor.texto);
    else if (auto* real = qobject_cast<QDoubleSpinBox*>(destino))
        real->setValue(valor.numero);
    else if (auto* entero = qobject_cast<QSpinBox*>(destino))
        entero->setValue(int(qBound(-2147483647.0, valor.numero, 2147483647.0)));
}

} // namespace

DialogoAyuda::DialogoAyuda(PeticionAyuda& peticion, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), peticion_(peticion)
{
    setObjectName(QStringLiteral("frmayuda"));
    setWindowTitle(QStringLiteral("Busqueda"));
    resize(TwipsAPixeles(6900), TwipsAPixeles(2565));

    marco_ = new QGroupBox(this);
    marco_->setObjectName(QStringLiteral("Frame1"));
    marco_->setGeometry(PixelesDeTwips(0, 0, 6855, 1425));
    auto* campo = new QLabel(QStringLiteral("CAMPO: "), marco_);
    campo->move(TwipsAPixeles(120), TwipsAPixeles(300));
    texto_ = new CuadroTexto(marco_);
    texto_->setObjectName(QStringLiteral("Texto"));
    texto_->setGeometry(PixelesDeTwips(1320, 270, 5400, 315));
    // The nine decimals only take effect once ElegirColumna makes the box numeric for a numeric
    // column.
    texto_->setDecimales(9);
    auto* buscarPor = new QLabel(QStringLiteral("BUSCAR POR: "), marco_);
    buscarPor->move(TwipsAPixeles(120), TwipsAPixeles(870));
    combo1_ = new QComboBox(marco_);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setGeometry(PixelesDeTwips(1320, 840, 2685, 315));
    cmdAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), marco_);
    cmdAceptar_->setObjectName(QStringLiteral("CmdAceptar"));
    cmdAceptar_->setGeometry(PixelesDeTwips(4410, 690, 1125, 585));
    cmdCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), marco_);
    cmdCancelar_->setObjectName(QStringLiteral("CmdCancelar"));
    cmdCancelar_->setGeometry(PixelesDeTwips(5595, 690, 1125, 585));
    // Auto-default is off so that Enter is not taken by a button; eventFilter handles Enter in the
    // text box itself.
    for (QPushButton* boton : {cmdAceptar_, cmdCancelar_})
        boton->setAutoDefault(false);
    grilla_ = new Grilla(this);
    grilla_->setObjectName(QStringLiteral("GrdAyuda"));
    grilla_->setGeometry(PixelesDeTwips(0, 1455, 6855, 1035));
    grilla_->setContextMenuPolicy(Qt::PreventContextMenu);
    // Through this filter the dialog sees right clicks on the grid's viewport and Enter in the
    // text box.
    grilla_->viewport()->installEventFilter(this);
    texto_->installEventFilter(this);

    // Each change to the text refilters the whole loaded list.
    connect(texto_, &QLineEdit::textChanged, this, &DialogoAyuda::MostrarFilas);
    connect(cmdAceptar_, &QPushButton::clicked, this, [this] { Aceptar(false); });
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] {
        peticion_.Cancelar = -1;
        done(Rejected);
    });
    // Acceptance from the grid passes true, so a grid activation without a data row closes the
    // dialog without marking the request cancelled.
    connect(grilla_, &QAbstractItemView::activated, this, [this] { Aceptar(true); });

    // Without a live connection abierta_ stays false and Mostrar never shows the dialog.
    if (!peticion_.Conn || !peticion_.Conn->BaseConectada())
        return;
    try {
        // A database error is reported through the connection and leaves abierta_ false.
        lista_.Cargar(LeerTabla(*peticion_.Conn, peticion_.Sql, peticion_.valores));
    } catch (const ErrorBase& error) {
        peticion_.Conn->AvisarError(error.error(), error.clase());
        return;
    }
    abierta_ = true;

    const int campos = int(lista_.Tabla().campos.size());
    grilla_->setCols(campos);
    // The request's starting column is forced to 1 here, whatever the caller put there.
    peticion_.nColIni = 1;
    lista_.setColumna(peticion_.nColIni);
    MostrarFilas();
    setWindowTitle(peticion_.sCaption.isEmpty() || peticion_.sCaption == u"0" ? QStringLiteral("Ayuda")
                                                                                : peticion_.sCaption);

    int alto = peticion_.nformHeight;
    // SenialAlto and SenialAncho are set to -1 when the caller gave that dimension and to 0 when a
    // default was used.
    peticion_.SenialAlto = alto != 0 ? -1 : 0;
    if (alto == 0)
        alto = AltoAyudaPedido(1425, grilla_->Rows(), grilla_->RowHeight(0));
    const int ancho = peticion_.nformWidth != 0 ? peticion_.nformWidth : kAnchoPorDefecto;
    peticion_.SenialAncho = peticion_.nformWidth != 0 ? -1 : 0;
    resize(TwipsAPixeles(ancho), TwipsAPixeles(alto));

    // A top and left that are both zero mean "centre": bCentrado becomes -1 and the dialog is
    // centred on its screen, or on the primary screen when it has none yet. Otherwise each
    // non-zero coordinate is applied and a zero one keeps the current position.
    peticion_.bCentrado = peticion_.nformTop == 0 && peticion_.nformLeft == 0 ? -1 : 0;
    if (peticion_.bCentrado) {
        const QRect pantalla = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
        const PuntoTwips punto = CentroEnZona(PixelesATwips(width()), PixelesATwips(height()), PixelesATwips(pantalla.x()),
                                              PixelesATwips(pantalla.y()), PixelesATwips(pantalla.width()),
                                              PixelesATwips(pantalla.height()));
        move(TwipsAPixeles(punto.izquierda), TwipsAPixeles(punto.arriba));
    } else {
        move(peticion_.nformLeft != 0 ? TwipsAPixeles(peticion_.nformLeft) : x(),
             peticion_.nformTop != 0 ? TwipsAPixeles(peticion_.nformTop) : y());
    }

    // value(i) returns an empty string past the end of the titles, so a missing title gives a
    // blank entry.
    for (int i = 0; i < campos; ++i)
        combo1_->addItem(peticion_.arrTitulos.value(i));
    // The combo is filled and positioned before its signal is connected, so setup does not trigger
    // ElegirColumna; it is called once explicitly instead.
    combo1_->setCurrentIndex(lista_.Columna());
    ElegirColumna(lista_.Columna());
    connect(combo1_, &QComboBox::currentIndexChanged, this, &DialogoAyuda::ElegirColumna);
}

void DialogoAyuda::Mostrar(PeticionAyuda& peticion, QWidget* padre)
{
    DialogoAyuda dialogo(peticion, padre);
    if (dialogo.Abierta())
        dialogo.exec();
}

void DialogoAyuda::ElegirColumna(int columna)
{
    // Guards against -1 from an emptied combo and against any index past the loaded fields.
    if (columna < 0 || columna >= lista_.Tabla().campos.size())
        return;
    lista_.setColumna(columna);
    const EntradaAyuda entrada = EntradaParaCampo(lista_.Tabla().campos.at(columna));
    if (entrada.ancho > 0)
        texto_->resize(TwipsAPixeles(entrada.ancho), texto_->height());
    // A field with no length gets 32767, QLineEdit's default maximum.
    texto_->setMaxLength(entrada.largo > 0 ? entrada.largo : 32767);
    texto_->setNumerico(entrada.numerica);
    // Clearing refilters through textChanged only when there was text, so the explicit
    // MostrarFilas call makes sure the new column is always applied.
    texto_->clear();
    MostrarFilas();
    if (texto_->isVisible())
        texto_->setFocus();
}

void DialogoAyuda::MostrarFilas()
{
    // Row 0 of the grid holds the titles, so data starts at row 1, which becomes the current row
    // after each refill.
    lista_.Filtrar(texto_->text());
    for (int i = 0; i < grilla_->Cols(); ++i)
        grilla_->setTextMatrix(0, i, peticion_.arrTitulos.value(i));
    grilla_->CargarFilas(lista_.Filas());
    grilla_->setRow(1);
    grilla_->setCol(lista_.Columna());
    CompletarColumnas();
}

void DialogoAyuda::CompletarColumnas()
{
    QList<int> anchos;
    for (int i = 0; i < grilla_->Cols(); ++i)
        anchos.append(grilla_->ColWidth(i));
    // A vertical scroll bar is expected when all rows times the first row's height exceed the
    // grid's height in twips. When AnchoUltimaColumna returns nothing, the widths stay as they
    // are.
    const bool conBarra = grilla_->Rows() * grilla_->RowHeight(0) > PixelesATwips(grilla_->height());
    if (const std::optional<int> ultima = AnchoUltimaColumna(anchos, PixelesATwips(grilla_->width()), conBarra))
        grilla_->setColWidth(int(anchos.size()) - 1, *ultima);
}

void DialogoAyuda::Aceptar(bool desdeGrilla)
{
    // When the current row is not a data row, the button path sets Cancelar to -1 while the grid
    // path leaves it untouched; both close the dialog as rejected.
    const int fila = grilla_->Row();
    if (!grilla_->EsFilaDatos(fila)) {
        if (!desdeGrilla)
            peticion_.Cancelar = -1;
        done(Rejected);
        return;
    }
    // Target i receives column i of the current row, and null targets are skipped.
    for (int i = 0; i < peticion_.arrControles.size(); ++i) {
        if (QWidget* destino = peticion_.arrControles.at(i))
            Escribir(destino, AceptarValor(grilla_->TextMatrix(fila, i)));
    }
    peticion_.Cancelar = 0;
    done(Accepted);
}

void DialogoAyuda::done(int resultado)
{
    // Acceptance, cancel and the close box (through QDialog's reject) all pass through here, so
    // the next request does not inherit this one's position, size or caption. "0" is the caption
    // value the constructor treats as none.
    peticion_.nformTop = peticion_.nformLeft = peticion_.nformWidth = peticion_.nformHeight = 0;
    peticion_.sCaption = QStringLiteral("0");
    QDialog::done(resultado);
}

void DialogoAyuda::Colocar()
{
    const int ancho = PixelesATwips(width());
    const int alto = PixelesATwips(height());
    // A zero size happens before the dialog has its first layout; nothing is moved then.
    if (ancho <= 0 || alto <= 0)
        return;
    marco_->resize(TwipsAPixeles(ancho - 30), marco_->height());
    // The grid sits directly below the frame and takes the rest of the dialog's height. The
    // buttons are right-aligned: Cancel is 90 twips from the frame's edge and Accept is 60 twips
    // to the left of Cancel.
    grilla_->setGeometry(marco_->x(), marco_->geometry().bottom() + 1, marco_->width(), height() - marco_->height());
    cmdCancelar_->move(marco_->width() - cmdCancelar_->width() - TwipsAPixeles(90), cmdCancelar_->y());
    cmdAceptar_->move(cmdCancelar_->x() - cmdAceptar_->width() - TwipsAPixeles(60), cmdAceptar_->y());
    CompletarColumnas();
}

void DialogoAyuda::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    Colocar();
}

void DialogoAyuda::closeEvent(QCloseEvent* evento)
{
    // The window's close box.
    peticion_.Cancelar = -1;
    QDialog::closeEvent(evento);
}

bool DialogoAyuda::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == texto_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Enter accepts only when the grid has rows beyond its fixed title rows. The key is
            // consumed either way, so the dialog's default handling never sees it.
            if (grilla_->Rows() > grilla_->FixedRows())
                Aceptar(false);
            return true;
        }
    }
    if (objeto == grilla_->viewport() && evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        // A right click fits the column widths instead of opening a menu, which the grid's
        // context-menu policy prevents.
        AjustarColumnasGrilla(*grilla_);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace zeplar
