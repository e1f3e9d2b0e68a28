#pragma once

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace zeplar {

class FuenteTextos;

// Stores a text found on a window as that window's Spanish text.
using CosechaTextos = std::function<void(const QString& seccion, const QString& etiqueta, const QString& texto)>;

// The text of a label, or the default when the texts hold none for it.
QString BuscarTraduccion(const FuenteTextos& textos, const QString& seccion, const QString& etiqueta,
                         const QString& porDefecto);

// Puts the window's controls into the current language. Section: the window's
// object name; label: each control's object name (unnamed and Qt's own inner
// widgets are left alone). Labels, buttons, check and radio boxes and any widget
// with a "Caption" property change their text and then their tool tip (label
// name + "_tt"); group boxes, menus and menu entries their text; tab widgets
// their tab texts (name + index); toolbars the text and tool tip of each action
// (name + index, name + index + "_tt"). Combos, grids, text boxes and the rest are
// untouched, and so is the title; other windows the window holds translate
// themselves, menus aside. With a harvest, the window's title (under
// "Caption") and every text and tool tip found are also stored. Never fails.
void TraducirFormulario(QWidget* ventana, const FuenteTextos& textos, const CosechaTextos& cosecha = {});

// Qt's own words (the standard buttons of message boxes and dialogs, the file
// and print dialogs) and the dates and decimals on screen in the program's
// language: "Español" and "Português" (as Brazil writes it) from Qt's
// translations, "English" as Qt has them; any other name reads as Spanish, as
// the texts do. False when no translation was found (the dates and decimals
// follow the language all the same).
bool TraducirTextosQt(const QString& idioma);

} // namespace zeplar
