#pragma once

#include <QtCore/QString>

namespace zeplar {

// What the statements on the bracket rows (movdll) share.

// The FROM and WHERE of a statement on one bracket's rows, bound to its type,
// number and group in that order.
inline const QString kDeLaLlave = QStringLiteral(" FROM movdll WHERE dlltco = ? AND dllnum = ? AND dllgrp = ?");

// A competitor's row: its entry type (dlltip), and its origin (dlltpa), "A"
// when the program wrote it, "M" when a board's operator did.
inline constexpr qint16 kTipoEntrada = 1;
inline const QString kOrigenPrograma = QStringLiteral("A");
inline const QString kOrigenManual = QStringLiteral("M");

} // namespace zeplar
