/*
 * Runs the step; an ErrorBase is reported through the database's notice with its error and class,
 * and false is returned.
 */
#include "catalogues/PasoConAviso.h"

#include "common/BaseDatos.h"
#include "common/ErrorBase.h"

namespace zeplar {

bool PasoConAviso(BaseDatos& base, const std::function<void()>& paso)
{
    try {
        paso();
        return true;
    } catch (const ErrorBase& error) {
        base.AvisarError(error.error(), error.clase());
        return false;
    }
}

} // namespace zeplar
