// The extra drawing of a generated list page: the miniatures of a table of pages.
#include "render/list_page_extras.h"

#include "render/line_types.h"
#include "render/output_modes.h"
#include "render/page_redraw.h"

#include <cmath>

namespace
{

// Scales the redraw's working metrics for one miniature and puts them back when it ends.
class MiniatureMetrics
{
public:
    // Both globals are copied before the body changes them, so the destructor has the full sizes
    // to put back.
    explicit MiniatureMetrics(long double scale)
        : m_lines(lineTypeTables())
        , m_render(renderState())
    {
        // A scale of 4 gives the factor 0.25, so a size of 10 becomes 3 (2.5 rounds away from
        // zero); a scale of 0 or less changes nothing.
        const long double f = scale > 0 ? 1 / scale : 1;
        const auto shrink = [f](int v) { return int(std::lround(v * f)); };
        LineTypeTables& t = lineTypeTables();
        for (size_t i = 0; i < t.lineTypeDash1.size(); ++i) {
            t.lineTypeDash1[i] *= f;
            t.lineTypeGap[i] *= f;
            t.lineTypeDash2[i] *= f;
        }
        // A gap of 2 at scale 5 would round to 0 and make the line solid, hence the minimum of 1
        // pixel.
        t.dashedLineDash = std::max(1, shrink(t.dashedLineDash));
        t.dashedLineGap = std::max(1, shrink(t.dashedLineGap));
        // These are shrunk in world units, because dash_pattern_of converts them only when a line
        // asks.
        for (auto& library : t.symbibLineTypes)
            for (auto& type : library)
                for (int& v : type)
                    v = shrink(v);
        RenderState& s = renderState();
        s.connMarkerSize = shrink(s.connMarkerSize);
        s.connDotSize = shrink(s.connDotSize);
        s.obroundStub = shrink(s.obroundStub);
        s.obroundRadius = shrink(s.obroundRadius);
    }
    ~MiniatureMetrics()
    {
        // The tables go back whole, but only the four shrunk sizes of the render state do, so
        // other changes made to it while drawing, such as a hit-test result, survive.
        lineTypeTables() = m_lines;
        RenderState& s = renderState();
        s.connMarkerSize = m_render.connMarkerSize;
        s.connDotSize = m_render.connDotSize;
        s.obroundStub = m_render.obroundStub;
        s.obroundRadius = m_render.obroundRadius;
    }
    MiniatureMetrics(const MiniatureMetrics&) = delete;
    MiniatureMetrics& operator=(const MiniatureMetrics&) = delete;

private:
    LineTypeTables m_lines;
    RenderState m_render;
};

} // namespace

ListPageExtras& listPageExtras()
{
    static ListPageExtras extras;
    return extras;
}

void draw_list_miniatures(DeviceOutput& out, const std::function<bool()>& afterMiniature)
{
    for (const ListMiniature& miniature : listPageExtras().miniatures) {
        {
            // Ends with the inner block, so full sizes are back before afterMiniature runs and the
            // next miniature does not shrink sizes already shrunk.
            const MiniatureMetrics metrics(miniature.scale);
            for (const ListDrawObject& o : miniature.objects)
                ritaObjekt(out, o.kind, o.x1, o.y1, o.x2, o.y2, o.x3, o.y3, o.style);
        }
        if (afterMiniature && afterMiniature())
            return;
    }
}
