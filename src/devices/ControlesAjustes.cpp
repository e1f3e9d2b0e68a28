/*
 * Factories that create each settings control as a child of padre, place it through Colocar at its
 * design rectangle, mostly one settings row high, and give it the keyboard behaviour the settings
 * windows expect. The remaining helpers fill number lists and carry a number between a list's
 * entry data and a stored value, so that a stored value the list does not offer comes back
 * unchanged.
 */
#include "devices/ControlesAjustes.h"

#include "app/Colocacion.h"
#include "ui/ControlLista.h"
#include "ui/UtilidadesFormulario.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace zeplar {

QLabel* EtiquetaAjustes(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho,
                        Qt::Alignment alineacion)
{
    // Texts are given as UTF-8 C strings.
    auto* etiqueta =
        Colocar(new QLabel(QString::fromUtf8(texto), padre), nombre, izquierda, arriba, ancho, kAltoFilaAjustes);
    etiqueta->setAlignment(alineacion);
    return etiqueta;
}

QComboBox* ListaAjustes(QWidget* padre, const char* nombre, int izquierda, int arriba, int ancho)
{
    auto* lista = Colocar(new QComboBox(padre), nombre, izquierda, arriba, ancho, kAltoFilaAjustes);
    MoverFocoConIntro(lista);
    return lista;
}

QCheckBox* CasillaAjustes(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba,
                          int ancho)
{
    auto* casilla =
        Colocar(new QCheckBox(QString::fromUtf8(texto), padre), nombre, izquierda, arriba, ancho, kAltoFilaAjustes);
    // Right-to-left direction puts the caption on the left and the box after it.
    casilla->setLayoutDirection(Qt::RightToLeft);
    MoverFocoConIntro(casilla);
    return casilla;
}

QGroupBox* GrupoAjustes(QWidget* padre, const char* nombre, const char* titulo, int izquierda, int arriba, int ancho,
                        int alto)
{
    return Colocar(new QGroupBox(QString::fromUtf8(titulo), padre), nombre, izquierda, arriba, ancho, alto);
}

QPushButton* BotonAjustes(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho,
                          int alto)
{
    auto* boton = Colocar(new QPushButton(QString::fromUtf8(texto), padre), nombre, izquierda, arriba, ancho, alto);
    // Without auto-default, focus on the button never makes it the dialog's default, so Enter in a
    // field does not press it.
    boton->setAutoDefault(false);
    return boton;
}

void LlenarNumeros(QComboBox* lista, int desde, int hasta, int digitos)
{
    const ControlLista control(lista);
    control.Limpiar();
    for (int numero = desde; numero <= hasta; ++numero)
        control.Agregar(QStringLiteral("%1").arg(numero, digitos, 10, QLatin1Char('0')), numero);
    control.PonerIndice(-1);
}

void MostrarValor(QComboBox* lista, qint32 valor)
{
    // Example: stored 7 in a list of 1 to 5 finds no entry, so the list shows blank and
    // ValorElegido later returns 7 unchanged.
    if (!SeleccionarComboPorDato(valor, lista))
        lista->setCurrentIndex(-1);
}

qint32 ValorElegido(const QComboBox* lista, qint32 guardado)
{
    // A list the user left blank returns guardado, so saving never invents a value.
    return lista->currentIndex() < 0 ? guardado : lista->currentData().toInt();
}

void FondoBlanco(QWidget* control)
{
    QPalette blanco = control->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    control->setPalette(blanco);
    // Without auto-fill the widget does not paint its Window colour, and the white palette would
    // not show.
    control->setAutoFillBackground(true);
}

} // namespace zeplar
