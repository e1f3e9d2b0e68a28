/*
 * Helpers shared by the program's windows. They cover Enter moving focus as a key press,
 * function-key names, and file and folder dialogs with filter conversion. They also find and close
 * windows by object name, do layout position arithmetic, stretch the main window's background and
 * stack a list under a bar and a filter. Window lookup goes through Ventanas, which counts the
 * contents of MDI frames rather than the frames themselves.
 */
#include "ui/UtilidadesFormulario.h"

#include "common/Carpetas.h"
#include "common/Teclas.h"
#include "ui/VentanaPrincipal.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <cmath>

namespace zeplar {

namespace {

constexpr quint8 kTab = 9;

// Swallows Return and Enter, from both the main and the keypad keys, and sends kTab to the field's
// window instead. All other events pass through unchanged.
class FiltroIntro : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                // The cast assumes the filter sits on a widget, which MoverFocoConIntro
                // guarantees.
                EnviarTeclas(static_cast<QWidget*>(objeto)->window());
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }
};

qint32 RedondearPosicion(double valor)
{
    // nearbyint follows the current rounding mode. By default that rounds halves to even, so 2.5
    // gives 2.
    return qint32(std::nearbyint(valor));
}

// The windows the program has: top-level ones and those in the main window's area.
QList<QWidget*> Ventanas()
{
    QList<QWidget*> ventanas;
    for (QWidget* control : QApplication::allWidgets()) {
        // MDI frames are skipped, while the form inside each frame is counted. Names are therefore
        // matched against the forms and not against their frames.
        if (qobject_cast<QMdiSubWindow*>(control))
            continue;
        if (control->isWindow() || qobject_cast<QMdiSubWindow*>(control->parentWidget()))
            ventanas.append(control);
    }
    return ventanas;
}

} // namespace

void EnviarTeclas(QWidget* ventana)
{
    PulsarTeclaEnVentana(ventana, kTab);
}

void MoverFocoConIntro(QWidget* campo)
{
    // The filter is parented to the field, so it is deleted along with it.
    campo->installEventFilter(new FiltroIntro(campo));
}

QString TraerNombreTeclaFuncion(int codigo)
{
    // This assumes kTeclaF1 to kTeclaF12 are contiguous: kTeclaF1+4 gives "F5", and any other code
    // gives an empty string.
    return codigo >= kTeclaF1 && codigo <= kTeclaF12 ? QStringLiteral("F%1").arg(codigo - kTeclaF1 + 1) : QString();
}

void ConvertirTeclaFuncion(int codigo, QString& nombre, bool& encontrada)
{
    // When no function key matches, nombre is left untouched.
    encontrada = codigo >= kTeclaF1 && codigo <= kTeclaF12;
    if (encontrada)
        nombre = TraerNombreTeclaFuncion(codigo);
}

qint16 TraerCodigoTeclaFuncion(const QString& nombre)
{
    for (int codigo = kTeclaF1; codigo <= kTeclaF12; ++codigo) {
        // The match ignores case, so "f5" returns kTeclaF1+4. When no name matches, the result is
        // 0.
        if (nombre.compare(TraerNombreTeclaFuncion(codigo), Qt::CaseInsensitive) == 0)
            return qint16(codigo);
    }
    return 0;
}

QString FiltroDialogo(const QString& filtro)
{
    const QStringList partes = filtro.split(u'|');
    QStringList filtros;
    // The filter is read as description|patterns pairs, and a trailing unpaired part is ignored.
    // Example: "Images (*.bmp;*.jpg)|*.bmp;*.jpg|All|*.*" becomes "Images (*.bmp *.jpg);;All
    // (*.*)". An empty filter gives an empty string.
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString patrones = partes.at(i + 1);
        patrones.replace(u';', u' ');
        // A description that already names its patterns in brackets names
        // them once: the dialog reads the last brackets as the patterns.
        QString descripcion = partes.at(i).trimmed();
        if (descripcion.endsWith(u')')) {
            const qsizetype abre = descripcion.lastIndexOf(u'(');
            if (abre >= 0)
                descripcion = descripcion.left(abre).trimmed();
        }
        filtros.append(QStringLiteral("%1 (%2)").arg(descripcion, patrones.simplified()));
    }
    return filtros.join(QStringLiteral(";;"));
}

QString ElegirArchivo(QWidget* padre, const QString& carpeta, const QString& titulo, const QString& filtro,
                      const QString& archivoActual)
{
    const QString inicio = archivoActual.isEmpty() ? carpeta : QDir(carpeta).filePath(archivoActual);
    const QString elegido = QFileDialog::getOpenFileName(padre, titulo, inicio, FiltroDialogo(filtro));
    // If the dialog is cancelled, the current file is kept.
    return elegido.isEmpty() ? archivoActual : elegido;
}

QString ElegirCarpeta(const QString& titulo)
{
    // The dialog has no parent and returns an empty string on cancel.
    return QFileDialog::getExistingDirectory(nullptr, titulo);
}

bool VerificarFormularioAbierto(const QString& nombre)
{
    for (const QWidget* ventana : Ventanas()) {
        if (ventana->objectName().compare(nombre, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool VerificarFormularioCargado(const QWidget* ventana)
{
    // The pointer is only compared against live widgets and is never dereferenced, so a closed
    // window's stale pointer simply gives false.
    return ventana && Ventanas().contains(const_cast<QWidget*>(ventana));
}

void DescargarFormularioPorNombre(const QString& nombre)
{
    // Every window with the name is closed, not just the first. A window inside the MDI area
    // closes through its frame so that the frame goes too. A window's close handling can refuse
    // the close.
    for (QWidget* ventana : Ventanas()) {
        if (ventana->objectName().compare(nombre, Qt::CaseInsensitive) != 0)
            continue;
        if (auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()))
            marco->close();
        else
            ventana->close();
    }
}

qint32 CalcularIzquierdaCentrada(double anchoInterior, double anchoControl)
{
    // The value is rounded before it is halved, and the halving truncates: 1000 - 301 = 699, and
    // 699/2 gives 349.
    return RedondearPosicion(anchoInterior - anchoControl) / 2;
}

qint32 CalcularIzquierdaDerecha(double anchoInterior, double anchoControl, qint16 margen)
{
    // With an inner width of 1000, a control 200 wide and a margin of 60, the control's left edge
    // is 740.
    return RedondearPosicion(anchoInterior - anchoControl - margen);
}

qint32 CalcularArribaInferior(double altoInterior, double altoControl, qint16 margen)
{
    return RedondearPosicion(altoInterior - altoControl - margen);
}

qint32 CalcularDebajoDe(double arribaControl, double altoControl, qint16 separacion)
{
    // A control with its top at 120 and a height of 300, plus a separation of 60, gives 480.
    return RedondearPosicion(arribaControl + altoControl + separacion);
}

void PintarFondoMenu(VentanaPrincipal& principal, const QString& imagenFondo)
{
    if (!ExisteArchivo(imagenFondo))
        return;
    const QImage imagen(imagenFondo);
    const QMdiArea* area = principal.AreaHijas();
    // A missing file, an unreadable image, a missing area or an empty viewport each leave the
    // background unchanged.
    if (imagen.isNull() || !area || area->viewport()->size().isEmpty())
        return;
    // The image is stretched to the viewport's current size and ignores aspect ratio, so the
    // pixmap only matches that size.
    principal.PonerFondo(QPixmap::fromImage(
        imagen.scaled(area->viewport()->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void ApilarListaConFiltro(const QWidget& ventana, QWidget* barra, QWidget* filtro, QWidget* grilla)
{
    const int ancho = ventana.width();
    barra->setGeometry(0, 0, ancho, barra->height());
    filtro->setGeometry(0, barra->height(), ancho, filtro->height());
    const int arriba = barra->height() + filtro->height();
    // The grid fills the space left below the bar and the filter. In a window 400 high, with a bar
    // of 30 and a filter of 25, the grid starts at 55 and is 345 high. The height never goes below
    // 0.
    grilla->setGeometry(0, arriba, ancho, qMax(0, ventana.height() - arriba));
}

} // namespace zeplar
