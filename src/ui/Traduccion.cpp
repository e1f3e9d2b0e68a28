/*
 * Puts a window's controls into the program's language and can also harvest the texts it finds.
 * TraducirFormulario builds a Traductor whose section is the window's object name. Recorrer then
 * walks the object tree and passes each control to Traductor::Traducir, which picks a handler by
 * control type. Every lookup goes through BuscarTraduccion, and each text shown is offered to the
 * harvest callback. TraducirTextosQt is separate: it replaces the single installed Qt translator
 * and sets the default locale.
 */
#include "ui/Traduccion.h"

#include "common/Textos.h"
#include "ui/ControlNombrado.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <algorithm>

namespace zeplar {

QString BuscarTraduccion(const FuenteTextos& textos, const QString& seccion, const QString& etiqueta,
                         const QString& porDefecto)
{
    const QString texto = textos.TraerTexto(seccion, etiqueta);
    // A returned text equal to the label itself counts as none found, so the control keeps its
    // current text as the default.
    return texto == etiqueta ? porDefecto : texto;
}

namespace {

// Appended to a label to form the key of its tool tip, as in "cmdOk" and "cmdOk_tt".
const QString kSufijoAyuda = QStringLiteral("_tt");

// The tool tip given to the action, not the one Qt makes from its text.
QString AyudaPropia(const QAction* accion)
{
    // An unparented action that holds only the same text gives the tool tip Qt derives by itself.
    // When the real one matches it, the action counts as having no tool tip of its own.
    QAction comun;
    comun.setText(accion->text());
    return accion->toolTip() == comun.toolTip() ? QString() : accion->toolTip();
}

bool EnMenu(const QAction* accion)
{
    // These are the menus, menu bars or other widgets the action was added to. Actions that appear
    // only on toolbars are left to Barra.
    const QList<QObject*> lugares = accion->associatedObjects();
    return std::any_of(lugares.begin(), lugares.end(), [](const QObject* lugar) {
        return qobject_cast<const QMenu*>(lugar) || qobject_cast<const QMenuBar*>(lugar);
    });
}

class Traductor {
public:
    Traductor(QWidget* ventana, const FuenteTextos& textos, const CosechaTextos& cosecha)
        : seccion_(ventana->objectName()), textos_(textos), cosecha_(cosecha)
    {
        // The title is only harvested here and is never changed.
        Guardar(QStringLiteral("Caption"), ventana->windowTitle());
    }

    void Traducir(QObject* control)
    {
        const QString nombre = control->objectName();
        // The order decides the handler, because the first cast that matches wins. Check and radio
        // boxes fall under QAbstractButton. A widget reaches the "Caption" branch only if no
        // earlier type matches it. indexOfProperty sees only declared Q_PROPERTY entries, not
        // dynamic ones.
        if (auto* etiqueta = qobject_cast<QLabel*>(control))
            ConTitulo(etiqueta, nombre, etiqueta->text(), [etiqueta](const QString& t) { etiqueta->setText(t); });
        else if (auto* boton = qobject_cast<QAbstractButton*>(control))
            ConTitulo(boton, nombre, boton->text(), [boton](const QString& t) { boton->setText(t); });
        else if (auto* grupo = qobject_cast<QGroupBox*>(control))
            SoloTitulo(nombre, grupo->title(), [grupo](const QString& t) { grupo->setTitle(t); });
        else if (auto* menu = qobject_cast<QMenu*>(control))
            SoloTitulo(nombre, menu->title(), [menu](const QString& t) { menu->setTitle(t); });
        else if (auto* pestanas = qobject_cast<QTabWidget*>(control))
            Pestanas(nombre, pestanas->count(), pestanas->toolTip(), [pestanas](int i) { return pestanas->tabText(i); },
                     [pestanas](int i, const QString& t) { pestanas->setTabText(i, t); });
        else if (auto* barraPestanas = qobject_cast<QTabBar*>(control))
            Pestanas(nombre, barraPestanas->count(), barraPestanas->toolTip(),
                     [barraPestanas](int i) { return barraPestanas->tabText(i); },
                     [barraPestanas](int i, const QString& t) { barraPestanas->setTabText(i, t); });
        else if (auto* barra = qobject_cast<QToolBar*>(control))
            Barra(nombre, barra->actions());
        else if (auto* accion = qobject_cast<QAction*>(control); accion && !accion->isSeparator() && EnMenu(accion))
            SoloTitulo(nombre, accion->text(), [accion](const QString& t) { accion->setText(t); });
        else if (auto* widget = qobject_cast<QWidget*>(control);
                 widget && widget->metaObject()->indexOfProperty("Caption") >= 0)
            ConTitulo(widget, nombre, widget->property("Caption").toString(),
                      [widget](const QString& t) { widget->setProperty("Caption", t); });
    }

private:
    using Poner = std::function<void(const QString&)>;

    QString Buscar(const QString& etiqueta, const QString& porDefecto) const
    {
        return BuscarTraduccion(textos_, seccion_, etiqueta, porDefecto);
    }

    void Guardar(const QString& etiqueta, const QString& texto) const
    {
        // Without a harvest callback, the lookups still happen but nothing is stored.
        if (!cosecha_)
            return;
        // A failing store is swallowed so that one text cannot stop the rest of the window from
        // being translated.
        try {
            cosecha_(seccion_, etiqueta, texto);
        } catch (const std::exception&) {
            // a text that cannot be stored is passed over
        }
    }

    // Stores a text and, when there is one, the tool tip that goes with it.
    void Registrar(const QString& etiqueta, const QString& texto, const QString& ayuda) const
    {
        Guardar(etiqueta, texto);
        if (!ayuda.isEmpty())
            Guardar(etiqueta + kSufijoAyuda, ayuda);
    }

    void ConTitulo(QWidget* control, const QString& nombre, const QString& titulo, const Poner& poner)
    {
        const QString texto = Buscar(nombre, titulo);
        // A control with no text but with a tool tip is still set and registered, so its tool tip
        // gets stored.
        if (!texto.isEmpty() || !control->toolTip().isEmpty()) {
            poner(texto);
            // The tool tip is registered before it is translated, so the one stored is the tool
            // tip the control had on entry.
            Registrar(nombre, texto, control->toolTip());
        }
        if (!control->toolTip().isEmpty())
            control->setToolTip(Buscar(nombre + kSufijoAyuda, control->toolTip()));
    }

    void SoloTitulo(const QString& nombre, const QString& titulo, const Poner& poner)
    {
        const QString texto = Buscar(nombre, titulo);
        // An empty text is neither set nor stored.
        if (!texto.isEmpty()) {
            poner(texto);
            Registrar(nombre, texto, QString());
        }
    }

    void Pestanas(const QString& nombre, int cuantas, const QString& ayuda, const std::function<QString(int)>& leer,
                  const std::function<void(int, const QString&)>& poner)
    {
        for (int i = 0; i < cuantas; ++i) {
            // Tabs are keyed by name plus index, so tab 2 of "tabs" is "tabs2". The widget's
            // single tool tip is stored as help for every tab but is never applied to any tab.
            const QString etiqueta = nombre + QString::number(i);
            const QString texto = Buscar(etiqueta, leer(i));
            if (!texto.isEmpty()) {
                poner(i, texto);
                Registrar(etiqueta, texto, ayuda);
            }
        }
    }

    void Barra(const QString& nombre, const QList<QAction*>& acciones)
    {
        for (int i = 0; i < acciones.size(); ++i) {
            QAction* accion = acciones.at(i);
            // Separators keep their place in the count. For actions Open, separator and Save on
            // "tbr", the keys are "tbr0" and "tbr2", and the separator is skipped because it has
            // no text or tool tip.
            const QString etiqueta = nombre + QString::number(i);
            const QString texto = Buscar(etiqueta, accion->text());
            const QString ayuda = AyudaPropia(accion);
            if (!texto.isEmpty() || !ayuda.isEmpty()) {
                accion->setText(texto);
                Registrar(etiqueta, texto, ayuda);
            }
            if (!ayuda.isEmpty())
                accion->setToolTip(Buscar(etiqueta + kSufijoAyuda, ayuda));
        }
    }

    QString seccion_;
    // Both references are borrowed, so the Traductor must not outlive TraducirFormulario's
    // arguments. It is a local there.
    const FuenteTextos& textos_;
    const CosechaTextos& cosecha_;
};

// Walks the window's objects in order; other windows it holds translate
// themselves, its menus are its own.
void Recorrer(const QObject* padre, Traductor& traductor)
{
    for (QObject* hijo : padre->children()) {
        const auto* widget = qobject_cast<const QWidget*>(hijo);
        // Child windows are skipped together with their whole subtree. Menus are windows in Qt but
        // still belong to this one.
        if (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget))
            continue;
        if (EsControl(hijo))
            traductor.Traducir(hijo);
        // The walk recurses into every non-window child, controls or not, because controls sit
        // inside plain containers.
        Recorrer(hijo, traductor);
    }
}

} // namespace

void TraducirFormulario(QWidget* ventana, const FuenteTextos& textos, const CosechaTextos& cosecha)
{
    if (!ventana)
        return;
    Traductor traductor(ventana, textos, cosecha);
    Recorrer(ventana, traductor);
}

bool TraducirTextosQt(const QString& idioma)
{
    // Only one Qt translator is ever kept. The QPointer becomes null if its owner deletes it
    // first, which avoids a second delete.
    static QPointer<QTranslator> traductor;
    if (traductor) {
        // The old translator is removed before a new one is loaded, so changing language twice
        // never stacks translations.
        QCoreApplication::removeTranslator(traductor);
        delete traductor;
    }
    const QLocale lugar = idioma == QLatin1String("English")      ? QLocale(QLocale::English, QLocale::UnitedStates)
                          : idioma == QStringLiteral("Português") ? QLocale(QLocale::Portuguese, QLocale::Brazil)
                                                                  : QLocale(QLocale::Spanish, QLocale::Spain);
    // The locale is set before the English return, so dates and decimals follow English too.
    QLocale::setDefault(lugar);
    if (idioma == QLatin1String("English"))
        return true;
    auto* nuevo = new QTranslator(QCoreApplication::instance());
    // Looks for "qtbase_" plus the locale's name, such as pt_BR, in Qt's translations folder. If
    // that fails, no translator is left installed, because the previous one was already removed.
    if (!nuevo->load(lugar, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete nuevo;
        return false;
    }
    QCoreApplication::installTranslator(nuevo);
    traductor = nuevo;
    return true;
}

} // namespace zeplar
