/*
 * Maps window class names to functions that build a new window from an EntornoVentanas. The fixed
 * table of this library's windows is searched first, then the classes that other libraries
 * registered through AbridoresVentanas. Two templates cover windows built from the whole
 * environment or from its context alone. Windows with other constructors get small lambdas, and
 * the login window is built only when the environment holds the program.
 */
#include "app/CatalogoVentanas.h"

#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "app/Setup.h"
#include "app/frm08tablas.h"
#include "app/frmAbout.h"
#include "app/frmconstantes.h"
#include "app/frmidioma.h"
#include "app/frmidiomas.h"
#include "app/frmiplocal.h"
#include "app/frmllaimp.h"
#include "app/frmlogin.h"
#include "app/frmsetup.h"
#include "app/frmusuabm.h"
#include "app/frmusulst.h"
#include "app/frmvalidacion.h"
#include "app/mdimenu.h"

namespace zeplar {

namespace {

using CreadorCatalogado = QWidget* (*)(const EntornoVentanas& entorno);

// For windows whose constructor takes the whole environment.
template <class T>
QWidget* ConEntorno(const EntornoVentanas& entorno)
{
    return new T(entorno);
}

// For windows that need only the context.
template <class T>
QWidget* ConContexto(const EntornoVentanas& entorno)
{
    return new T(entorno.contexto);
}

struct VentanaCatalogada {
    const char* clase;
    CreadorCatalogado crear;
};

// One line per window; its description file goes into data/ beside it.
const VentanaCatalogada kCatalogo[] = {
    {"frm08tablas", [](const EntornoVentanas& e) -> QWidget* { return new frm08tablas(e.contexto, e.mensajero); }},
    {"frmAbout", ConEntorno<frmAbout>},
    {"frmconstantes", ConEntorno<frmconstantes>},
    {"frmidioma", ConEntorno<frmidioma>},
    {"frmidiomas", ConEntorno<frmidiomas>},
    {"frmiplocal", ConContexto<frmiplocal>},
    {"frmllaimp", [](const EntornoVentanas& e) -> QWidget* { return new frmllaimp(e.contexto, e.mensajero); }},
    {"frmlogin", [](const EntornoVentanas& e) -> QWidget* { return e.programa ? new frmlogin(*e.programa) : nullptr; }},
    {"frmsetup", ConEntorno<frmsetup>},
    {"frmusuabm", ConEntorno<frmusuabm>},
    {"frmusulst", ConEntorno<frmusulst>},
    {"frmvalidacion", [](const EntornoVentanas& e) -> QWidget* { return new frmvalidacion(e.contexto, QString()); }},
    {"mdimenu", ConEntorno<mdimenu>},
    {"Setup", ConEntorno<Setup>},
};

} // namespace

// The table's classes come first, then the registered ones in their registration order.
QStringList ClasesCatalogadas()
{
    QStringList clases;
    for (const VentanaCatalogada& ventana : kCatalogo)
        clases << QLatin1String(ventana.clase);
    return clases + ClasesRegistradas();
}

// The search follows table order and the first exact, case-sensitive match wins, so a registered
// class with a table class's name is built from the table.
QWidget* CrearVentanaCatalogada(const QString& clase, const EntornoVentanas& entorno)
{
    for (const VentanaCatalogada& ventana : kCatalogo)
        if (clase == QLatin1String(ventana.clase))
            return ventana.crear(entorno);
    return CrearVentanaRegistrada(clase, entorno);
}

} // namespace zeplar
