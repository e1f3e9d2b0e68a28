#pragma once

#include "common/BaseDatos.h"
#include "common/ErrorBase.h"

namespace zeplar {

// Runs a step that reaches the database; a failure is told to the operator
// (BaseDatos::AvisarError) and the step's caller goes on. False when it failed.
template <typename Paso>
bool ConAviso(BaseDatos& base, Paso&& paso)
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
