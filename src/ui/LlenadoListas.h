#pragma once

#include "ui/ControlLista.h"

#include <QtCore/QVariant>

class QProgressBar;

namespace zeplar {

class BaseDatos;
class FuenteTextos;
class Mensajero;

// A column of a statement's result, by its position (from 0) or by its name.
class CampoConsulta {
public:
    CampoConsulta() = default;
    CampoConsulta(int posicion) : posicion_(posicion) {}
    CampoConsulta(const QString& nombre) : nombre_(nombre) {}
    CampoConsulta(const char* nombre) : nombre_(QString::fromUtf8(nombre)) {}

    bool Dado() const { return posicion_ >= 0 || !nombre_.isEmpty(); }
    // The column's position among the names, -1 when it has none.
    int Posicion(const QStringList& nombres) const;

private:
    int posicion_ = -1;
    QString nombre_;
};

// Fills combo and list boxes from statements, each value bound. The empty-list
// message goes to the operator under the message title.
class LlenadorListas {
public:
    LlenadorListas(BaseDatos& base, Mensajero& mensajero, const FuenteTextos& textos, const QString& tituloMensajes)
        : base_(base), mensajero_(mensajero), textos_(textos), titulo_(tituloMensajes) {}

    // One entry per row: the text column with trailing blanks removed, the code
    // from the data column (0 when it is null or no number). A blank entry goes
    // first when asked. Never fails: a statement that fails or gives no row shows
    // "the file NAME is empty" and leaves two empty entries. With a bar, the bar
    // and a wait window follow the filling.
    void LlenarCombo(const QString& nombre, ControlLista lista, const QString& sql, const QVariantList& valores,
                     CampoConsulta campoTexto, bool agregarBlanco, QProgressBar* barra = nullptr,
                     CampoConsulta campoDato = {});
    // Texts trimmed at both ends; no message and no entry for an empty result; a
    // failing statement throws ErrorBase and leaves the list as it was.
    void LlenarComboObjeto(ControlLista lista, const QString& sql, const QVariantList& valores,
                           CampoConsulta campoTexto, bool agregarBlanco, QProgressBar* barra = nullptr,
                           CampoConsulta campoDato = {});
    // As LlenarCombo, without message or bar: an empty result leaves the list
    // empty but for the blank entry when asked.
    void LlenarLista(ControlLista lista, const QString& sql, const QVariantList& valores, CampoConsulta campoTexto,
                     bool agregarBlanco, CampoConsulta campoDato = {});

    // The first and the last value of a column in the order given, each converted
    // to the column's type; with no row both are the type's empty value (0, the
    // empty text, 01/01/1900). The table, column and order are the program's own
    // names. A failure is shown and tried again, up to BaseDatos::kReintentos
    // times; then both values are empty texts.
    void LlenarGrillaConsulta(const QString& tabla, const QString& campo, QVariant& primero, QVariant& ultimo,
                              const QString& orden);

private:
    BaseDatos& base_;
    Mensajero& mensajero_;
    const FuenteTextos& textos_;
    QString titulo_;
};

} // namespace zeplar
