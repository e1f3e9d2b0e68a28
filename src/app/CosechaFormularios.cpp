/*
 * Lists the window description files of a folder and lets the operator mark them. Each marked one
 * is built from the window catalogue, loaded, and passed to the translator while the session is in
 * harvest mode, so its texts are stored. ModoCapturaApagado keeps ModoCaptura off outside that
 * single translation call. Vaciar recreates the formularios table after an explicit Yes.
 */
#include "app/CosechaFormularios.h"

#include "app/CatalogoVentanas.h"
#include "common/BaseDatos.h"
#include "common/Carpetas.h"
#include "common/ErrorBase.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "schema/Creacion.h"
#include "schema/TablasIdioma.h"
#include "ui/ContextoVentanas.h"
#include "ui/Traduccion.h"
#include "ui/Ventana.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>

#include <memory>

namespace zeplar {

namespace {

// The title of the last loaded window of that name; empty when none is loaded.
QString TituloVentanaCargada(const QString& nombre)
{
    QString titulo;
    // Every live widget is scanned and the last match wins. A widget counts when it is a top-level
    // window or is wrapped by a Ventana.
    for (const QWidget* ventana : QApplication::allWidgets())
        if (ventana->objectName() == nombre && (ventana->isWindow() || Ventana::De(ventana)))
            titulo = ventana->windowTitle();
    return titulo;
}

QString NombreVentana(const QString& archivo)
{
    // Removes every case-sensitive occurrence of the description ending, not only a trailing one.
    return QString(archivo).remove(QLatin1String(kExtensionDescripcion), Qt::CaseSensitive);
}

// Puts the harvest mode back off however the harvest of one window ends.
class ModoCapturaApagado {
public:
    // Switched off at the start as well as at the end, so the window's own load runs outside
    // harvest mode.
    explicit ModoCapturaApagado(Sesion& sesion) : sesion_(sesion) { sesion_.ModoCaptura = false; }
    ~ModoCapturaApagado() { sesion_.ModoCaptura = false; }
    ModoCapturaApagado(const ModoCapturaApagado&) = delete;
    ModoCapturaApagado& operator=(const ModoCapturaApagado&) = delete;

private:
    Sesion& sesion_;
};

} // namespace

CosechaFormularios::CosechaFormularios(const EntornoVentanas& entorno, const QString& carpeta)
    : entorno_(entorno), carpeta_(carpeta)
{
}

void CosechaFormularios::Listar()
{
    formularios_.clear();
    const QStringList archivos = QDir(carpeta_).entryList(
        {QLatin1Char('*') + QLatin1String(kExtensionDescripcion)},
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& archivo : archivos) {
        const QString nombre = NombreVentana(archivo);
        // Both filters are substrings, so any name that contains "rpt" anywhere is left out, not
        // only names that start with it.
        if (archivo.trimmed().isEmpty() || nombre.contains(QLatin1String("frmayuda"))
            || nombre.contains(QLatin1String("rpt")))
            continue;
        formularios_.append({archivo, TituloVentanaCargada(nombre)});
    }
}

void CosechaFormularios::Alternar(qsizetype indice)
{
    if (indice >= 0 && indice < formularios_.size())
        formularios_[indice].marcado = !formularios_[indice].marcado;
}

void CosechaFormularios::MarcarTodos()
{
    for (FormularioListado& formulario : formularios_)
        formulario.marcado = true;
}

void CosechaFormularios::Procesar()
{
    for (FormularioListado& formulario : formularios_) {
        if (!formulario.marcado)
            continue;
        if (!ExisteArchivo(QDir(carpeta_).filePath(formulario.archivo)))
            return;
        Cosechar(NombreVentana(formulario.archivo));
        // Reached also when Cosechar returned early or swallowed an exception, so a window that
        // could not be built still leaves the marked set.
        formulario.marcado = false;
        formulario.procesado = true;
    }
}

void CosechaFormularios::Cosechar(const QString& clase)
{
    Sesion& sesion = entorno_.contexto.sesion;
    const ModoCapturaApagado apagado(sesion);
    try {
        // Owned only here: leaving the try block deletes the window, also after a throw from
        // loading or translating.
        const std::unique_ptr<QWidget> ventana(CrearVentanaCatalogada(clase, entorno_));
        if (!ventana)
            return;
        // Loaded as its first show would load it: translated into the current language.
        if (Ventana* capa = Ventana::De(ventana.get()))
            capa->Cargar();
        // Turned on only after Cargar, so the load translates into the current language and only
        // the translation call sees harvest mode.
        sesion.ModoCaptura = true;
        TraducirFormulario(ventana.get(), entorno_.contexto.textos, entorno_.cosecha);
    } catch (const std::exception&) {
        // a window that cannot be built or loaded is passed over
    }
}

bool CosechaFormularios::Vaciar()
{
    ContextoVentanas& contexto = entorno_.contexto;
    // Enter answers No, so only an explicit Yes empties the texts.
    if (entorno_.mensajero.Mostrar(contexto.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("BorrarDatosTabla")),
                                   contexto.sesion.TituloMensajes, Botones::SiNo, Icono::Exclamacion, Respuesta::No)
        != Respuesta::Si)
        return false;
    try {
        Creacion creacion(contexto.base, contexto.textos, contexto.sesion);
        // The table is emptied by recreating it. A database error is shown through AvisarError and
        // counts as not emptied.
        CrearTablaFormularios(creacion);
        return true;
    } catch (const ErrorBase& error) {
        contexto.base.AvisarError(error.error(), error.clase());
        return false;
    }
}

} // namespace zeplar
