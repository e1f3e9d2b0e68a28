#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>

namespace zeplar {

class BaseDatos;
class Dialecto;
class FuenteTextos;
struct Sesion;

// Where the table creators send their statements. Every creator follows one
// pattern: drop the table when it exists, create it with the statement its
// engine needs, then insert its default rows with bound values. Default rows
// that carry words take them from the language texts, section "Generic", in the
// language of the moment.
class Creacion {
public:
    Creacion(BaseDatos& base, const FuenteTextos& textos, const Sesion& sesion);
    virtual ~Creacion() = default;

    virtual const Dialecto& dialecto() const;
    const Sesion& sesion() const { return sesion_; }
    // The auto-number keyword a creator writes into its key column.
    QString Autoincremento() const;
    // A word of the default rows, in the current language.
    QString Generico(const QString& clave) const;
    // The language tables were made anew: their texts are read again.
    void RenovarTextos() const;

    // True when the engine has the table.
    bool ExisteTabla(const QString& nombre) { return Existe(nombre); }
    // Drops the table when it exists.
    void BorrarTabla(const QString& nombre);
    // Drops the table when it exists and creates it anew, empty.
    void CrearTabla(const QString& nombre, const QString& sentencia);
    // True when the table has the index; throws ErrorBase.
    bool ExisteIndice(const QString& tabla, const QString& indice) { return HayIndice(tabla, indice); }
    // True when the table has the column; throws ErrorBase.
    bool ExisteColumna(const QString& tabla, const QString& columna) { return HayColumna(tabla, columna); }
    // Adds a column to a table made by an earlier version of the program
    // (its name and type, as a creation statement writes them).
    void AgregarColumna(const QString& tabla, const QString& definicion);
    // Creates an index of the table on the columns listed ("a, b").
    void CrearIndice(const QString& tabla, const QString& indice, const QString& columnas);
    // One default row; each "?" takes the next value.
    void Insertar(const QString& sentencia, const QVariantList& valores);
    // Runs a creator with all it writes in one transaction: the default rows
    // reach the disk at once, and where the engine's table creation is
    // transactional a creator that fails leaves nothing behind.
    void EnUnaTransaccion(const std::function<void()>& creador);
    // Runs several creators in one transaction where the engine's table
    // changes belong to it (a single write to disk for all of them), each
    // creator's own transaction a part that fails alone; where the engine
    // commits table changes at once, simply runs them.
    void EnTransaccionDeTablas(const std::function<void()>& creadores);

protected:
    Creacion(const FuenteTextos& textos, const Sesion& sesion) : textos_(textos), sesion_(sesion) {}
    virtual bool Existe(const QString& tabla);
    virtual bool HayIndice(const QString& tabla, const QString& indice);
    virtual bool HayColumna(const QString& tabla, const QString& columna);
    virtual void Ejecutar(const QString& sentencia, const QVariantList& valores);

private:
    BaseDatos* base_ = nullptr;
    const FuenteTextos& textos_;
    const Sesion& sesion_;
};

} // namespace zeplar
