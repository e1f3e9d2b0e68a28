#pragma once

#include "apoyo/BaseDePrueba.h"
#include "app/ArchivoSetup.h"
#include "common/ArchivoIni.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>

#include <initializer_list>

namespace zeplar::pruebas {

// The settings file of a station whose database is the test's one on the
// MariaDB server of scripts/test, named "localhost:port" as a station on that
// server would name it.
inline void SetupTelefonos(qint16 estacion, const QString& baseDeDatos)
{
    const DatosConexion servidor = ServidorMySql();
    const auto poner = [estacion](const char* clave, const QString& valor) {
        GrabarIni(RutaSetup(estacion), QStringLiteral("Configuracion"), QLatin1String(clave), valor);
    };
    poner("servidor", QStringLiteral("localhost:") + servidor.servidor.section(u':', 1));
    poner("basededatos", baseDeDatos);
    poner("usuario", servidor.usuario);
    poner("ClavedeAcceso", servidor.clave);
    poner("SqlVersion", QStringLiteral("MySql"));
    poner("host", QStringLiteral("127.0.0.1"));
}

// A judge's phone with the fields it scanned from a code ("|" between them):
// it reaches the database on its own connection with the code's server and
// credentials, registers as the id for the code's position and area, and
// sends one "sumar" point for each colour given.
inline void TelefonoEnvia(const QStringList& campos, const QString& id, std::initializer_list<int> colores)
{
    QVERIFY(campos.size() == 11);
    {
        QSqlDatabase telefono = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("telefono"));
        telefono.setHostName(campos.at(8).section(u':', 0, 0));
        telefono.setPort(campos.at(8).section(u':', 1).toInt());
        telefono.setUserName(campos.at(2));
        telefono.setPassword(campos.at(3));
        telefono.setDatabaseName(campos.at(4));
        QVERIFY2(telefono.open(), qPrintable(telefono.lastError().text()));
        QSqlQuery fila(telefono);
        fila.prepare(QStringLiteral("insert into movtemp (tmpkey, tmpdet, tmpusr) values (?, ?, ?)"));
        fila.addBindValue(QStringLiteral("IP: ") + id);
        fila.addBindValue(QStringLiteral("JUEZ=%1 AREA=%2 ID=telefono").arg(campos.at(7), campos.at(6).rightJustified(2, u'0')));
        fila.addBindValue(0);
        QVERIFY2(fila.exec(), qPrintable(fila.lastError().text()));
        for (int color : colores) {
            fila.prepare(QStringLiteral(
                "insert into fallos (operacion, juez, area, round, color, puntos) values (?, ?, ?, ?, ?, ?)"));
            for (const QVariant& valor : QVariantList{QStringLiteral("sumar"), id, campos.at(6).toInt(), 1, color, 1})
                fila.addBindValue(valor);
            QVERIFY2(fila.exec(), qPrintable(fila.lastError().text()));
        }
        telefono.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("telefono"));
}

} // namespace zeplar::pruebas
