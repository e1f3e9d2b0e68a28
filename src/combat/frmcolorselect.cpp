/*
 * Builds and runs the modal dialog that asks which competitor an action concerns. The constructor
 * lays out a caption and four buttons, attaches the dialog to the window context, and adds an F8
 * shortcut that translates the form when the environment has a harvest. The dialog's texts are
 * filled in on its first show, not at construction, so the caller must set F and Accion between
 * constructing the dialog and showing it. Each button's click stores a lower-cased "Generic" word,
 * or an empty string for Cancelar, and then closes the dialog. The caller reads Respuesta() once
 * exec() returns.
 */
#include "combat/frmcolorselect.h"

#include "app/Colocacion.h"
#include "combat/TableroLucha.h"
#include "common/Conversiones.h"
#include "common/Textos.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/TextoAjustado.h"
#include "ui/Traduccion.h"
#include "ui/Ventana.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>

namespace zeplar {

namespace {

constexpr int kAnchoEleccionColor = 6840;
constexpr int kAltoEleccionColor = 3030;
constexpr ColorBgr kFondoEleccionColor = 0x5C3F2D;

} // namespace

frmcolorselect::frmcolorselect(const EntornoVentanas& entorno, QWidget* padre) : QDialog(padre), entorno_(entorno)
{
    setObjectName(QStringLiteral("frmcolorselect"));
    setWindowTitle(QStringLiteral("DESCALIFICACION"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, ColorDesdeBgr(kFondoEleccionColor, fondo));
    setPalette(fondo);
    setAutoFillBackground(true);

    auto* label = new EtiquetaAjustada(QStringLiteral("¿QUE COMPETIDOR SOLICITA TIEMPO MEDICO?"), this);
    Label1 = Colocar(label, "Label1", 720, 930, 5415, 315);
    Label1->setFont(FuenteTexto(12, true));
    Label1->setAlignment(Qt::AlignCenter);
    QPalette blanco = Label1->palette();
    blanco.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(blanco);
    struct Opcion {
        BotonColor** boton;
        const char* nombre;
        const char* texto;
        const char* respuesta; // the "Generic" word answered; none for Cancelar
    };
    const Opcion opciones[] = {{&Opcion0, "Opcion0", "&Rojo", "txtroj"},
                               {&Opcion1, "Opcion1", "&Azul", "txtazu"},
                               {&Opcion2, "Opcion2", "Am&bos", "ambos"},
                               {&Opcion3, "Opcion3", "&Cancelar", nullptr}};
    // The four buttons sit side by side, 1680 twips apart from a left edge of 60. The last one, at
    // k = 3, spans 5100 to 6780, which stays inside the 6840-twip width.
    for (int k = 0; k < 4; ++k) {
        auto* boton = Colocar(new BotonColor(QString::fromUtf8(opciones[k].texto)), opciones[k].nombre,
                              60 + 1680 * k, 2220, 1680, 585);
        boton->setParent(this);
        boton->setFont(FuenteTexto(9.75, true));
        boton->setAjustarTexto(true);
        boton->setCursor(Qt::PointingHandCursor);
        *opciones[k].boton = boton;
        // The lambda keeps the pointer to the string literal, not a copy of its text. String
        // literals have static storage, so the pointer stays valid for as long as the connection
        // exists.
        const char* respuesta = opciones[k].respuesta;
        connect(boton, &BotonColor::clicked, this, [this, respuesta] { Responder(respuesta); });
    }
    // The size is designed in twips and fixed in pixels, so the user cannot resize the dialog.
    setFixedSize(TwipsAPixeles(kAnchoEleccionColor), TwipsAPixeles(kAltoEleccionColor));
    OpcionesVentana opcionesVentana;
    opcionesVentana.clase = ClaseVentana::Suelta;
    Ventana::Adjuntar(this, entorno_.contexto, opcionesVentana);
    // F8 does nothing unless the environment carries a harvest target.
    auto* cosechar = new QShortcut(QKeySequence(Qt::Key_F8), this);
    connect(cosechar, &QShortcut::activated, this, [this] {
        if (entorno_.cosecha)
            TraducirFormulario(this, entorno_.contexto.textos, entorno_.cosecha);
    });
}

QString frmcolorselect::Generico(const char* clave) const
{
    return entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave));
}

void frmcolorselect::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Loading runs only on the first show. Showing the same dialog again keeps the texts it got
    // the first time.
    if (cargada_)
        return;
    cargada_ = true;
    Cargar();
}

void frmcolorselect::Cargar()
{
    // Without a scoreboard, the dialog keeps its construction texts: the medical-time title and
    // caption, and "Rojo"/"Azul" on the buttons.
    if (!F)
        return;
    struct Pregunta {
        const char* accion;
        const char* titulo;
        const char* texto;
        bool nombrePropio;
    };
    const Pregunta preguntas[] = {{"medico", "tiempomedico", "MensajeCol01", false},
                                  {"descalificacion", "descalificacion", "MensajeCol02", true},
                                  {"abandono", "abandono", "MensajeCol03", true}};
    for (const Pregunta& p : preguntas) {
        // Accion is matched against the lower-cased language text of each action. For example,
        // when Accion equals the lowered Generic("abandono"), the title becomes the proper-name
        // form of Generic("abandono") and the caption becomes MensajeCol03. When no action
        // matches, the title and caption stay as built, but the button words below are still set.
        if (Accion != Generico(p.accion).toLower())
            continue;
        const QString titulo = Generico(p.titulo);
        setWindowTitle(p.nombrePropio ? ConvertirNombrePropio(titulo) : titulo);
        Label1->setText(ReemplazarMarcas(Generico(p.texto)));
        break;
    }
    // The buttons show the scoreboard's own colour words. The answer, by contrast, is always the
    // Generic word for that colour, so callers compare against the language text and not against
    // what the button showed.
    Opcion0->setText(CapitalizarPalabras(F->estado().palabras.txtroj));
    Opcion1->setText(CapitalizarPalabras(F->estado().palabras.txtazu));
}

void frmcolorselect::Responder(const char* clave)
{
    // A null key, which only Cancelar has, leaves the answer empty. That is the same result as
    // closing the dialog with Esc.
    respuesta_ = clave ? Generico(clave).toLower() : QString();
    close();
}

} // namespace zeplar
