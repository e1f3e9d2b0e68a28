/*
 * Maps a stored judge count to three below four, otherwise five.
 */
#include "common/JuecesFormas.h"

namespace zeplar {

int JuecesFormas(qint32 guardado)
{
    return guardado < 4 ? 3 : 5;
}

} // namespace zeplar
