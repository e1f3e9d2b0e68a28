#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace zeplar {

class BaseDatos;

// The judges' terminals: a phone that connected through the codes registers
// itself as a row of movtemp keyed "IP: " followed by its judge's id, with a
// detail at fixed character positions that the phone application reads too:
// "JUEZ=" + one digit + " AREA=" + two digits + " ID=" + the judge's name.
// The program never adds such a row; it rewrites, lists and deletes them, for
// every station alike (no statement looks at tmpusr).

// One registration as the list shows it.
struct RegistroJuez {
    QString id;       // the key from its fifth character on
    QString posicion; // character 6 of the detail
    QString area;     // characters 13 and 14
    QString nombre;   // from character 19 on
    QString clave;    // the whole key, trimmed
};

// The key of a judge's registration.
QString ClaveRegistroJuez(const QString& id);
// The detail of a judge at a position of an area: the area in two digits
// (the last two of a longer number), the name as given.
QString DetalleRegistroJuez(int posicion, int area, const QString& nombre);
// A row read back by character positions. A detail shorter than its fixed
// part (18 characters, another format) shows whole as the name.
RegistroJuez LeerRegistroJuez(const QString& clave, const QString& detalle);

// The statements on the registrations; each failure throws ErrorBase.
class RegistrosJueces {
public:
    explicit RegistrosJueces(BaseDatos& base) : base_(base) {}

    // Gives the judge's registration its position, area and name; a judge
    // whose phone has not registered has no row, and none is added. An empty
    // id rewrites nothing.
    void Reescribir(const QString& id, int posicion, int area, const QString& nombre);
    // Removes the judge's registration; an empty id removes nothing.
    void BorrarJuez(const QString& id);
    // Removes the registration of that whole key.
    void BorrarClave(const QString& clave);
    // Every registration, in the text order of the keys ("IP: 12" before "IP: 2").
    QList<RegistroJuez> Listar();

private:
    BaseDatos& base_;
};

} // namespace zeplar
