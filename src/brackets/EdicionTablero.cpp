/*
 * Connects a bracket board's widgets to EdicionLlave. It builds the place popup menu, maps each
 * place widget to a PosicionLlave for dragging, and filters clicks on the caption controls. Every
 * edit's result goes through Responder, which updates the board's selection and podium and redraws
 * when AvisarEdicion asks for it. Each edit reads the places fresh from the board's model.
 * SoltarEnLlave turns a drop into at most one edit chosen by DecidirSoltar.
 */
#include "brackets/EdicionTablero.h"

#include "brackets/ArrastreLugares.h"
#include "brackets/GestosLlave.h"
#include "brackets/SoltarLugar.h"
#include "brackets/frmllave.h"
#include "brackets/frmllaveabm.h"
#include "brackets/frmllaveimportar.h"
#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Framej.h"
#include "ui/Traduccion.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

namespace zeplar {

namespace {

const QString kSeccion = QStringLiteral("frmllave");
// These codes are handed to the board's marker through PonerCancelar: kCancelarVerdadero after an
// import or a cancelled name entry, kCancelarFalso after an add.
constexpr qint16 kCancelarVerdadero = -1;
constexpr qint16 kCancelarFalso = 0;

} // namespace

// The edited bracket is taken from the model's type, number and group once, here.
EdicionTablero::EdicionTablero(frmllave& tablero, const EntornoVentanas& entorno)
    : QObject(&tablero), tablero_(tablero), entorno_(entorno),
      edicion_(entorno.contexto.base,
               {tablero.modelo().tcom(), tablero.modelo().Llave(), tablero.modelo().Grupo()})
{
    // Both openers capture entorno by copy. Being plain members, they can be swapped before the
    // buttons are pressed.
    abrirIngreso = [entorno](LlamadorIngreso& llamador, QWidget* padre) {
        frmllaveabm::MostrarModal(entorno, llamador, padre);
    };
    abrirImportacion = [entorno](LlamadorIngreso& llamador, QWidget* padre) {
        frmllaveimportar::MostrarModal(entorno, llamador, padre);
    };
    CrearMenu();
    Conectar();
}

QString EdicionTablero::Generico(const char* clave) const
{
    return entorno_.contexto.textos.TraerTexto(kSeccionGenerica, QLatin1String(clave));
}

QString EdicionTablero::Texto(const char* etiqueta, const char* porDefecto) const
{
    return BuscarTraduccion(entorno_.contexto.textos, kSeccion, QLatin1String(etiqueta), QString::fromUtf8(porDefecto));
}

void EdicionTablero::CrearMenu()
{
    mnuPopup = new QMenu(&tablero_);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    // Every item after the first gets a separator before it. Only an item given an action is
    // connected here; the others are connected below with lambdas.
    const auto item = [this](const char* nombre, const char* texto, void (EdicionTablero::*accion)()) {
        if (!mnuPopup->actions().isEmpty())
            mnuPopup->addSeparator();
        QAction* a = mnuPopup->addAction(Texto(nombre, texto));
        a->setObjectName(QLatin1String(nombre));
        if (accion)
            connect(a, &QAction::triggered, this, accion);
        return a;
    };
    Mret = item("Mret", "&Retroceder", nullptr);
    Mava = item("Mava", "&Avanzar", nullptr);
    Mbaj = item("Mbaj", "&Bajar", nullptr);
    Msub = item("Msub", "&Subir", nullptr);
    Mpue1 = item("Mpue1", "1º Puesto", nullptr);
    Mpue2 = item("Mpue2", "2º Puesto", nullptr);
    Mdel = item("Mdel", "Eliminar", &EdicionTablero::Eliminar);
    Minf = item("Minf", "&Información", nullptr);
    connect(Mret, &QAction::triggered, this,
            [this] { Responder(edicion_.RetrocederCompetidor(Lugares(), Elegido())); });
    connect(Mava, &QAction::triggered, this, [this] { Responder(edicion_.AvanzarCompetidor(Lugares(), Elegido())); });
    connect(Mbaj, &QAction::triggered, this, [this] { Responder(edicion_.BajarCompetidor(Lugares(), Elegido())); });
    // After a completed move up the board is drawn once more, in addition to the redraw Responder
    // does.
    connect(Msub, &QAction::triggered, this, [this] {
        const ResultadoEdicion resultado = edicion_.SubirCompetidor(Lugares(), Elegido());
        Responder(resultado);
        if (resultado.desenlace == Desenlace::Hecho)
            tablero_.DibujarLlave();
    });
    connect(Mpue1, &QAction::triggered, this, [this] { Puesto(true); });
    connect(Mpue2, &QAction::triggered, this, [this] { Puesto(false); });
}

void EdicionTablero::Conectar()
{
    // Columns are 1-based and indices 0-based; the winner's widget maps to {kColumnaGanador, 0}.
    QHash<QObject*, PosicionLlave> lugares;
    for (qint16 c = 1; c <= kColumnasLlave; ++c)
        for (qint16 k = 0; k < tablero_.Col[c - 1].size(); ++k)
            lugares.insert(tablero_.Col[c - 1][k], {c, k});
    lugares.insert(tablero_.ColFin, {kColumnaGanador, 0});
    arrastre_ = new ArrastreLugares(lugares, this);
    arrastre_->presionar = [this](PosicionLlave lugar, QMouseEvent* raton) { return PresionarLugar(lugar, raton); };
    arrastre_->soltar = [this](PosicionLlave origen, PosicionLlave destino) { Soltar(origen, destino); };
    // With this filter on the category, group and input controls, eventFilter sees their clicks
    // before they do.
    for (QObject* control : {static_cast<QObject*>(tablero_.Llave), static_cast<QObject*>(tablero_.Grupo),
                             static_cast<QObject*>(tablero_.InpLab), static_cast<QObject*>(tablero_.InpTxt)})
        control->installEventFilter(this);

    for (BotonColor* comando : {tablero_.CmdAgregar, tablero_.CmdImportar})
        comando->setEnabled(true);
    connect(tablero_.CmdAgregar, &QPushButton::clicked, this,
            [this] { Ingresar(abrirIngreso, kCancelarFalso); });
    connect(tablero_.CmdImportar, &QPushButton::clicked, this,
            [this] { Ingresar(abrirImportacion, kCancelarVerdadero); });
    connect(tablero_.InpAce, &QPushButton::clicked, this, &EdicionTablero::AceptarNombre);
    // The marker gets the cancel code before the board closes.
    connect(tablero_.InpCan, &QPushButton::clicked, this, [this] {
        if (Marcador* m = tablero_.marcador())
            m->PonerCancelar(kCancelarVerdadero);
        tablero_.Cerrar();
    });
}

LugaresDibujados EdicionTablero::Lugares() const
{
    // The places are rebuilt from the model on every call and never cached.
    return LugaresDeModelo(tablero_.modelo());
}

LugaresDibujados LugaresDeModelo(const ModeloLlave& modelo)
{
    LugaresDibujados lugares;
    for (qint16 c = 1; c <= kColumnasLlave; ++c)
        for (qint16 k = 0; k < modelo.Col[c - 1].size(); ++k)
            lugares.Poner({c, k}, {modelo.Col[c - 1][k].nombre, modelo.Col[c - 1][k].texto});
    lugares.Poner({kColumnaGanador, 0}, {modelo.ColFin.nombre, modelo.ColFin.texto});
    return lugares;
}

PosicionLlave EdicionTablero::Elegido() const
{
    return tablero_.Elegido.Posicion();
}

bool EdicionTablero::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonPress) {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        // A left click on the label proposes "Categoría" plus the category number. A right click
        // on the number rebuilds the bracket, and one on the group places it again.
        if (objeto == tablero_.InpLab && raton->button() == Qt::LeftButton)
            tablero_.InpTxt->setText(Texto("PropuestaCategoria", "Categoría") + QLatin1Char(' ')
                                     + tablero_.Llave->text());
        else if (raton->button() == Qt::RightButton && objeto == tablero_.Llave)
            Reconstruir();
        else if (raton->button() == Qt::RightButton && objeto == tablero_.Grupo)
            Reubicar();
    } else if (evento->type() == QEvent::MouseButtonDblClick && objeto == tablero_.InpTxt) {
        // Only types "C" and "F" get a proposal, but the double click is consumed for any type.
        const QString tipo = tcom();
        if (tipo == QLatin1String("C") || tipo == QLatin1String("F"))
            tablero_.InpTxt->setText((tipo == QLatin1String("C") ? Texto("PropuestaLucha", "LUCHA CATEGORIA Nº")
                                                                : Texto("PropuestaFormas", "FORMAS CATEGORIA Nº"))
                                     + QLatin1Char(' ') + tablero_.Llave->text());
        return true;
    }
    // Presses are handled above and still passed on, since their branch does not return true.
    return QObject::eventFilter(objeto, evento);
}

bool EdicionTablero::PresionarLugar(PosicionLlave lugar, QMouseEvent* raton)
{
    const BotonLugar boton = raton->button() == Qt::LeftButton    ? BotonLugar::Izquierdo
                             : raton->button() == Qt::RightButton ? BotonLugar::Derecho
                                                                  : BotonLugar::Otro;
    // The selection is copied, changed by the press logic, then written back to the board.
    EleccionLlave eleccion = tablero_.Elegido;
    const QString leyenda = Lugares().Lugar(lugar).leyenda;
    const RespuestaPresion respuesta = zeplar::PresionarLugar(eleccion, lugar, leyenda, boton, tablero_.Modo());
    tablero_.Elegido = eleccion;
    switch (respuesta) {
    case RespuestaPresion::Arrastrar:
        // The drag starts once the pointer moves; a plain click stays a click.
        arrastre_->PermitirArrastre(lugar, raton->position().toPoint());
        // false lets the press reach the widget, while true consumes it.
        return false;
    case RespuestaPresion::Menu:
        mnuPopup->popup(raton->globalPosition().toPoint());
        return true;
    case RespuestaPresion::Pitido:
        QApplication::beep();
        return true;
    case RespuestaPresion::Nada:
        break;
    }
    return false;
}

void EdicionTablero::Soltar(PosicionLlave origen, PosicionLlave destino)
{
    Responder(SoltarEnLlave(edicion_, Lugares(), origen, destino));
}

ResultadoEdicion SoltarEnLlave(EdicionLlave& edicion, const LugaresDibujados& lugares, PosicionLlave origen,
                               PosicionLlave destino)
{
    // The start is checked before deciding. A failed check reports Fallo without attempting any
    // edit.
    bool iniciada = false;
    try {
        iniciada = edicion.CompetenciaIniciada();
    } catch (const ErrorBase& error) {
        ResultadoEdicion fallo;
        fallo.desenlace = Desenlace::Fallo;
        fallo.fallo = error;
        return fallo;
    }
    const DecisionSoltar decision = DecidirSoltar(lugares, origen, destino, iniciada);
    ResultadoEdicion nada;
    switch (decision.accion) {
    case AccionSoltar::Ninguna: nada.desenlace = Desenlace::Nada; return nada;
    case AccionSoltar::Pitido: nada.desenlace = Desenlace::Pitido; return nada;
    case AccionSoltar::Intercambiar: return edicion.IntercambiarCompetidores(lugares, origen, destino);
    case AccionSoltar::Avanzar: return edicion.AvanzarCompetidor(lugares, origen);
    case AccionSoltar::Retroceder:
        // The flag is only ever set here, never cleared, so the take-back will not place the
        // bracket again.
        if (decision.sen1)
            edicion.Sen1 = true;
        return edicion.RetrocederCompetidor(lugares, origen);
    }
    // Reached only by a value outside the enum.
    nada.desenlace = Desenlace::Nada;
    return nada;
}

void EdicionTablero::Puesto(bool primero)
{
    // The podium is read from the labels, changed by ElegirPuesto with the selected name, and
    // written back.
    PodioLlave podio{tablero_.Primero->text(), tablero_.Segundo->text()};
    ElegirPuesto(podio, tablero_.Elegido.nombre, primero);
    tablero_.Primero->setText(podio.primero);
    tablero_.Segundo->setText(podio.segundo);
}

bool EdicionTablero::Preguntar(const char* clave, Icono icono, Respuesta porDefecto)
{
    // Only an answer of Si counts as consent.
    return entorno_.mensajero.Mostrar(Generico(clave), entorno_.contexto.sesion.TituloMensajes, Botones::SiNo, icono,
                                      porDefecto)
        == Respuesta::Si;
}

void EdicionTablero::Eliminar()
{
    const ResultadoEdicion resultado = edicion_.EliminarCompetidor(Lugares(), Elegido(), [this] {
        // The question defaults to No, so a reflexive Enter does not delete.
        return Preguntar("MensajeLlave06", Icono::Pregunta, Respuesta::No);
    });
    Responder(resultado);
}

void EdicionTablero::Reconstruir()
{
    Responder(edicion_.ReconstruirLlave(entorno_.contexto.sesion.parametros.CodigoTorneo,
                                        [this] { return Preguntar("MensajeLlave08", Icono::Critico, Respuesta::No); }));
}

void EdicionTablero::Reubicar()
{
    Responder(edicion_.ReubicarLlave([this] { return Preguntar("MensajeLlave07", Icono::Critico, Respuesta::No); }));
}

void EdicionTablero::Ingresar(const AbridorDialogo& abrir, qint16 cancelar)
{
    // The opener runs only if IngresarCompetidores lets the dialog open. The cancel code is set
    // afterwards whatever the outcome.
    Responder(edicion_.IngresarCompetidores([&] { abrir(*this, &tablero_); }));
    if (Marcador* m = tablero_.marcador())
        m->PonerCancelar(cancelar);
}

void EdicionTablero::AceptarNombre()
{
    const QString nombre = tablero_.InpTxt->text();
    // An empty name beeps and leaves the input frame open with focus.
    if (nombre.isEmpty()) {
        QApplication::beep();
        tablero_.InpTxt->setFocus();
        return;
    }
    tablero_.InpFra->hide();
    PonerCompetencia(nombre);
    tablero_.InpTxt->clear();
}

void EdicionTablero::Responder(const ResultadoEdicion& resultado)
{
    // The selection moves before the redraw, so the redrawn board marks where the competitor went.
    if (resultado.instancia)
        tablero_.Elegido.instancia = *resultado.instancia;
    if (resultado.nombre)
        tablero_.Elegido.nombre = *resultado.nombre;
    if (resultado.podio) {
        tablero_.Primero->setText(resultado.podio->first);
        tablero_.Segundo->setText(resultado.podio->second);
    }
    // Only Hecho and Fallo redraw.
    if (AvisarEdicion(entorno_, resultado))
        tablero_.DibujarLlave();
}

bool AvisarEdicion(const EntornoVentanas& entorno, const ResultadoEdicion& resultado)
{
    switch (resultado.desenlace) {
    case Desenlace::Nada: return false;
    case Desenlace::Pitido: QApplication::beep(); return false;
    case Desenlace::Mensaje: {
        // The "started" notice shows as information and any other key as exclamation, with "?1"
        // replaced by resultado.valor.
        const bool informacion = resultado.clave == QLatin1String("CompetenciaIniciada");
        entorno.mensajero.Mostrar(
            ReemplazarMarcas(entorno.contexto.textos.TraerTexto(kSeccionGenerica, resultado.clave), {resultado.valor}),
            entorno.contexto.sesion.TituloMensajes, Botones::Aceptar,
            informacion ? Icono::Informacion : Icono::Exclamacion);
        return false;
    }
    case Desenlace::Fallo:
        // Both places in this code that produce Fallo also fill fallo. The redraw that follows
        // shows the rows as they really are.
        entorno.contexto.base.AvisarError(resultado.fallo->error(), resultado.fallo->clase());
        return true;
    case Desenlace::Hecho: return true;
    }
    // Reached only by a value outside the enum.
    return false;
}

QString EdicionTablero::tcom() const
{
    return tablero_.modelo().tcom();
}

qint16 EdicionTablero::NumeroLlave() const
{
    return tablero_.modelo().Llave();
}

QString EdicionTablero::Competencia() const
{
    return tablero_.Competencia->text();
}

void EdicionTablero::PonerCompetencia(const QString& nombre)
{
    tablero_.Competencia->setText(nombre);
    // The label and the model are kept in step.
    tablero_.modelo().Competencia = nombre;
}

QString EdicionTablero::InpTxt() const
{
    return tablero_.InpTxt->text();
}

} // namespace zeplar
