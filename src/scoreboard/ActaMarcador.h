#pragma once

#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtSql/QSqlRecord>
#include <optional>

namespace zeplar {

class BaseDatos;

// The bout records both scoreboards write in movcom: one row per bout, found by
// bout number, area and competition type together (two areas that drew the
// same number keep a row each). Every statement binds its values; a failing
// one throws ErrorBase.
class ActaMarcador {
public:
    explicit ActaMarcador(BaseDatos& base) : base_(base) {}

    // Writes the columns of a bout's row of that type: rewritten when it is
    // there, else added (its number noted as the area's last in arenco), in one
    // transaction (a part of the caller's when one is open).
    void GrabarFila(qint16 tipo, qint32 control, qint16 area, QStringList columnas, QVariantList valores);
    // The row of that key, if it is there.
    std::optional<QSqlRecord> Leer(qint32 registro);
    // Whether the row of that key is the area's latest row of the type, is
    // running ("P") and carries the area's last bout number: the area's journal
    // is then that bout's.
    bool EsUltimoDelArea(qint32 registro, qint16 area, qint16 tipo);
    // Deletes the area's rows of the type.
    void BorrarArea(qint16 area, qint16 tipo);

private:
    BaseDatos& base_;
};

} // namespace zeplar
