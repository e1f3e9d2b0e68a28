#pragma once

#include "app/CuadroEntrada.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace zeplar {

class BaseDatos;
class FuenteTextos;
class LlamadorIngreso;

// A row of the typed list: the name as typed, the key (dllreg) of the stored
// row it shows or 0, and its number in the list.
struct CompetidorIngresado {
    QString nombre;
    qint32 registro = 0;
    qint32 orden = 0;
};

// What the bracket-entry dialogs read and write: the caller's bracket rows
// (movdll), and the manual category a bracket without one gets, named as the
// caller shows it or, when it shows no name, as the operator answers. A save
// writes the rows, the category and its number of competitors in one
// transaction; a failing statement is told to the operator and nothing of the
// save stays. Names are stored without blanks around and cut to 50 characters.
class IngresoCompetidores {
public:
    IngresoCompetidores(BaseDatos& base, const FuenteTextos& textos, const QString& tituloMensajes,
                        LlamadorIngreso& llamador);

    // The bracket's rows of every group and stage, by order and stage; the
    // names trimmed. Throws ErrorBase.
    QList<CompetidorIngresado> Cargar() const;
    // Deletes a stored row at once; false when it failed (told to the operator).
    bool Borrar(qint32 registro);
    // The typed list: a row with a key writes its name and number over that
    // row, a new one is added with the running count as its order; rows without
    // a name are skipped. The category's count is the number of names.
    bool GrabarIngreso(const QList<CompetidorIngresado>& filas, const PreguntaTexto& preguntar);
    // Names read from a workbook, added after the bracket's rows with orders
    // 1, 2, 3, ...; the category's count is the bracket's rows afterwards.
    bool GrabarImportacion(const QStringList& nombres, const PreguntaTexto& preguntar);

private:
    // The name of a category to create: asked when the caller has none and, for
    // a typed sparring list, nothing is typed on the caller either.
    void NombrarCategoria(const QString& pregunta, bool mirarEntrada, const PreguntaTexto& preguntar);
    template <typename Filas>
    bool Grabar(const QString& pregunta, bool mirarEntrada, const PreguntaTexto& preguntar, Filas filas);

    BaseDatos& base_;
    const FuenteTextos& textos_;
    QString tituloMensajes_;
    LlamadorIngreso& llamador_;
};

} // namespace zeplar
