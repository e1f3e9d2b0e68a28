// Draws a frame in each of the nine styles, and one disabled, to framej_*.png in
// the folder given as the first argument.

#include "ui/Framej.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

using namespace zeplar;

namespace {

// Builds the 16-by-16 picture given to the styles that take one: a filled circle on a transparent
// fill.
QImage Icono()
{
    QImage icono(16, 16, QImage::Format_ARGB32);
    icono.fill(Qt::transparent);
    QPainter pintor(&icono);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(QColor(220, 60, 40));
    pintor.setPen(QColor(120, 20, 10));
    pintor.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return icono;
}

bool Guardar(int estilo, bool habilitado, const QString& archivo)
{
    QWidget ventana;
    ventana.resize(280, 170);
    Framej marco(&ventana);
    marco.setGeometry(10, 10, 260, 150);
    marco.PonerStyle(estilo);
    marco.PonerCaption(QStringLiteral("Estilo %1").arg(estilo));
    // Styles 0, 5, 6 and 7 are drawn without a picture, and only style 2 gets the text-box shadow.
    if (estilo != 0 && estilo != 5 && estilo != 6 && estilo != 7)
        marco.PonerPicture(Icono());
    if (estilo == 2)
        marco.PonerTxtBoxShadow(1);
    // The line edit and check box are declared after the frame, so they are destroyed before it;
    // otherwise the frame would delete them as its children and their own destructors would then
    // run on freed objects.
    QLineEdit texto(&marco);
    texto.setGeometry(20, 110, 150, 24);
    QCheckBox casilla(&marco);
    casilla.setGeometry(190, 110, 24, 24);
    casilla.setChecked(true);
    if (!habilitado)
        marco.PonerEnabled(false);
    return ventana.grab().save(archivo);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    const QDir carpeta(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    bool bien = true;
    // &= still calls Guardar for every style after a failed save; the exit code is 1 if any image
    // was not written.
    for (int estilo = 0; estilo <= 8; ++estilo)
        bien &= Guardar(estilo, true, carpeta.filePath(QStringLiteral("framej_estilo_%1.png").arg(estilo)));
    bien &= Guardar(2, false, carpeta.filePath(QStringLiteral("framej_deshabilitado.png")));
    return bien ? 0 : 1;
}
