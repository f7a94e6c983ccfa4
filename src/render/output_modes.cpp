// The program's render state and the choice of output.
#include "render/output_modes.h"

RenderState& renderState()
{
    static RenderState state;
    return state;
}
