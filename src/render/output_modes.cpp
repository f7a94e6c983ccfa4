// The program's render state and the choice of output.
#include "render/output_modes.h"

RenderState& renderState()
{
    static RenderState state;
    return state;
}

void set_page_grid(bool on, int size)
{
    RenderState& s = renderState();
    s.gridOn = on;
    s.gridSize = size;
    s.gridStep = on && size > 0 ? size : 1;
}
