#pragma once

namespace zeplar {

// Program-wide: true while a bracket board (or the ranking list) is open; the
// combat scoreboard then opens no second board.
bool LlaveAbierta();
void PonerLlaveAbierta(bool abierta);

} // namespace zeplar
