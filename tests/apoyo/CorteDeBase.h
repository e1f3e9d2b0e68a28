#pragma once

#include "common/BaseDatos.h"

#include <QtCore/QDir>
#include <QtSql/QSqlDatabase>

namespace zeplar::pruebas {

// The database goes away under the station while it lives: the connection is
// closed and pointed where nothing answers (a port where nothing listens, a
// file in a folder that does not exist), so every reopening fails at once.
// Its end gives the database back and opens the connection again.
class CorteDeBase {
public:
    explicit CorteDeBase(BaseDatos& base) : base_(base)
    {
        QSqlDatabase db = base_.conexion();
        puerto_ = db.port();
        nombre_ = db.databaseName();
        db.close();
        if (db.driverName() == QLatin1String("QSQLITE"))
            db.setDatabaseName(QDir::temp().filePath(QStringLiteral("no-existe/ninguna/base.mdb")));
        else
            db.setPort(1);
    }
    ~CorteDeBase()
    {
        QSqlDatabase db = base_.conexion();
        db.close();
        db.setPort(puerto_);
        db.setDatabaseName(nombre_);
        base_.Reabrir();
    }
    CorteDeBase(const CorteDeBase&) = delete;
    CorteDeBase& operator=(const CorteDeBase&) = delete;

private:
    BaseDatos& base_;
    int puerto_ = -1;
    QString nombre_;
};

} // namespace zeplar::pruebas
