#pragma once

namespace zeplar {

class BaseDatos;
class Creacion;

// What a database needs before anyone logs in to show its texts: formularios and
// mensajes, each created when missing and then loaded from its file in the
// Languages folder, when the file is there. A table whose file fails to load is
// dropped again, so that the next start creates and loads it anew; the first
// failure (ErrorArchivo or ErrorBase) is thrown once both tables had their turn.
void CrearTablasIdiomaFaltantes(BaseDatos& base, Creacion& creacion);

} // namespace zeplar
