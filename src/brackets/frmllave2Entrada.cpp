// The public bracket board's input frame (a bracket typed name by name) and
// its two heading actions.
#include "brackets/ArrastreLugares.h"
#include "brackets/EdicionTablero.h"
#include "brackets/GestosLlave.h"
#include "brackets/GeneracionLlave.h"
#include "brackets/LlaveManual.h"
#include "brackets/frmllave2.h"
#include "common/BaseDatos.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Framej.h"
#include "ui/Traduccion.h"
#include "ui/Ventana.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace zeplar {

namespace {
// The sample names a double click offers before it counts on.
constexpr int kMuestras = 8;
} // namespace

// Looks the label up under this window's object name and falls back to the given text, so a
// missing translation still shows the default.
QString frmllave2::Texto(const char* etiqueta, const char* porDefecto) const
{
    return BuscarTraduccion(contexto_.textos, objectName(), QLatin1String(etiqueta),
                            QString::fromUtf8(porDefecto));
}

// The mode is stored before anything else because AceptarEntrada, SugerirEntrada and
// MuestraEntrada branch on it. Ninguna only hides the frame and keeps whatever text is in it.
void frmllave2::MostrarEntrada(Entrada entrada)
{
    entrada_ = entrada;
    if (entrada == Entrada::Ninguna) {
        InpFra->hide();
        return;
    }
    InpLab->setText(entrada == Entrada::Categoria ? Generico("Nombre de la Categoria")
                                                  : Texto("NombreCompetidor", "Apellido y nombres del competidor:"));
    // The frame is centred on the window's size at the moment of each call, so it stays centred
    // after a resize.
    InpFra->move((width() - InpFra->width()) / 2, (height() - InpFra->height()) / 2);
    InpFra->show();
    InpFra->raise();
    InpTxt->setFocus();
}

// A blank entry beeps, keeps the mode and puts the cursor back in the box.
void frmllave2::AceptarEntrada()
{
    const QString texto = InpTxt->text().trimmed();
    if (texto.isEmpty()) {
        QApplication::beep();
        InpTxt->setFocus();
        return;
    }
    // The box is cleared before the switch, so the next prompt starts empty whichever branch runs.
    InpTxt->clear();
    switch (entrada_) {
    case Entrada::Categoria:
        // Stored with the first competitor: a board closed before stores nothing.
        Competencia->setText(texto);
        MostrarEntrada(Entrada::Competidor);
        return;
    case Entrada::Competidor:
        AgregarCompetidorManual(texto);
        // After each competitor the frame asks for another one, so typing goes on until
        // CancelarEntrada.
        MostrarEntrada(Entrada::Competidor);
        return;
    case Entrada::Ninguna: MostrarEntrada(Entrada::Ninguna); return;
    }
}

// Does nothing without a model. The name is normalised into Elegido.nombre and added through
// LlaveManual to the model's group under the category shown in Competencia. The bracket is placed
// again with UbicarLlave only when the add succeeds.
void frmllave2::AgregarCompetidorManual(const QString& nombre)
{
    if (!modelo_)
        return;
    Elegido.nombre = NombreCompetidor(nombre);
    BaseDatos& base = contexto_.base;
    bool agregado = false;
    if (!ConBase(base, [&] {
            LlaveManual manual(base, tcom, modelo_->Llave());
            agregado = manual.AgregarCompetidor(modelo_->Grupo(), Competencia->text(), Elegido.nombre);
            if (agregado)
                UbicarLlave(base, tcom, modelo_->Llave(), modelo_->Grupo());
        }))
        return;
    // When ConBase fails the method returns silently. When the add is refused, the error message
    // shows and the board is not redrawn.
    if (!agregado) {
        entorno_.mensajero.Mostrar(Generico("frmllave2m01"), contexto_.sesion.TituloMensajes,
                                   Botones::Aceptar, Icono::Critico);
        return;
    }
    DibujarLlave();
}

void frmllave2::CancelarEntrada()
{
    // Cancel during the category step closes the whole window, or its outer frame when the window
    // layer gives one, because no bracket has been started. During the competitor step it only
    // hides the frame.
    if (entrada_ == Entrada::Categoria) {
        // The scoreboard's Cancelar stays as the load left it.
        const Ventana* capa = Ventana::De(this);
        (capa ? capa->Marco() : this)->close();
        return;
    }
    MostrarEntrada(Entrada::Ninguna);
}

void frmllave2::SugerirEntrada()
{
    if (entrada_ == Entrada::Categoria) {
        InpTxt->setText(Texto("PropuestaCategoria", "Categoría") + QLatin1Char(' ') + Llave->text());
    } else if (entrada_ == Entrada::Competidor) {
        // Kont goes up before it is used, so with Kont at 0 the first proposal reads "Competidor
        // 1".
        ++Kont;
        InpTxt->setText(Texto("PropuestaCompetidor", "Competidor") + QLatin1Char(' ') + QString::number(Kont));
    }
}

void frmllave2::MuestraEntrada()
{
    if (entrada_ == Entrada::Categoria) {
        InpTxt->setText(Texto("MuestraCategoria", "INFANTILES, MASCULINOS, AZUL A PUNTA NEGRA, 8 A 9 AÑOS"));
        return;
    }
    if (entrada_ != Entrada::Competidor)
        return;
    static const char* const kNombres[kMuestras] = {"GARCIA LOPEZ, JUAN",   "FERNANDEZ RUIZ, ANA",
                                                    "MARTINEZ SOTO, LUIS",  "RODRIGUEZ PAZ, ELENA",
                                                    "GOMEZ DIAZ, PEDRO",    "SANCHEZ VIDAL, LUCIA",
                                                    "PEREZ MORA, DIEGO",    "TORRES CANO, SOFIA"};
    // This shares Kont with SugerirEntrada. With Kont at 0, the first double click gives sample 1
    // under the key "Muestra1". After eight samples, anterior is 8, and the generic proposal
    // "Competidor 9" follows.
    const qint16 anterior = Kont++;
    if (anterior >= 0 && anterior < kMuestras) {
        const QByteArray clave = "Muestra" + QByteArray::number(anterior + 1);
        InpTxt->setText(Texto(clave.constData(), kNombres[anterior]));
    } else {
        InpTxt->setText(Texto("PropuestaCompetidor", "Competidor") + QLatin1Char(' ') + QString::number(Kont));
    }
}

bool frmllave2::Preguntar(const char* clave)
{
    // Only an explicit Yes returns true; closing the message counts as No.
    return entorno_.mensajero.Mostrar(Generico(clave), contexto_.sesion.TituloMensajes, Botones::SiNo,
                                      Icono::Critico, Respuesta::No)
        == Respuesta::Si;
}

void frmllave2::Reubicar()
{
    // The edit helper calls the question callback itself and reports its result through Responder.
    // Without a helper, nothing happens.
    if (edicion_)
        Responder(edicion_->ReubicarLlave([this] { return Preguntar("frmllave2m04"); }));
}

void frmllave2::Reconstruir()
{
    if (edicion_)
        Responder(edicion_->ReconstruirLlave(contexto_.sesion.parametros.CodigoTorneo,
                                             [this] { return Preguntar("frmllave2m05"); }));
}

bool frmllave2::PresionarLugar(PosicionLlave lugar, QMouseEvent* raton)
{
    if (!modelo_)
        return false;
    using zeplar::BotonLugar;
    // The mouse button is turned into a BotonLugar. The shared PresionarLugar then decides on a
    // copy of Elegido, which is stored back whatever the answer.
    const BotonLugar boton = raton->button() == Qt::LeftButton    ? BotonLugar::Izquierdo
                             : raton->button() == Qt::RightButton ? BotonLugar::Derecho
                                                                  : BotonLugar::Otro;
    EleccionLlave eleccion = Elegido;
    const QString leyenda = LugaresDeModelo(*modelo_).Lugar(lugar).leyenda;
    const RespuestaPresion respuesta = zeplar::PresionarLugar(eleccion, lugar, leyenda, boton, Modo);
    Elegido = eleccion;
    switch (respuesta) {
    // The drag is armed at the press point and false is returned, so the press is not treated as
    // consumed.
    case RespuestaPresion::Arrastrar: arrastre_->PermitirArrastre(lugar, raton->position().toPoint()); return false;
    // This board has no place menu: the right press only chooses.
    case RespuestaPresion::Menu: return true;
    case RespuestaPresion::Pitido: QApplication::beep(); return true;
    case RespuestaPresion::Nada: break;
    }
    return false;
}

void frmllave2::Soltar(PosicionLlave origen, PosicionLlave destino)
{
    if (modelo_)
        Responder(SoltarEnLlave(*edicion_, LugaresDeModelo(*modelo_), origen, destino));
}

void frmllave2::Responder(const ResultadoEdicion& resultado)
{
    // The board is redrawn only when AvisarEdicion returns true.
    if (AvisarEdicion(entorno_, resultado))
        DibujarLlave();
}

} // namespace zeplar
