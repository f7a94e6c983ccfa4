// Pasted DIN rails, cable ducts and engravings: read through their copy runs, shown through the
// groups the page open builds for them and stored through their own stores.
#include "layout/pasted_layout_objects.h"

#include "editor/object_serialisers.h"
#include "layout/engravings.h"
#include "layout/rails_ducts.h"

namespace
{

constexpr qint32 kRailKind = 210;
constexpr qint32 kDuctKind = 217;

// An engraving pasted without the definition it shows is refused.
bool namesDefinition(const copyRecord_Memory& head)
{
    return head.objektNr >= 1;
}

// The engraving dialog's input that stores a pasted engraving as a free one with its own record.
EngravingInput engravingInput(const copiedGravyr& g)
{
    EngravingInput in;
    in.filID_EDS = 0;
    in.gravyr_db_bibID = g.engraving.gravyrID;
    in.gAntal = g.engraving.antal2;
    in.lineCount = g.lines;
    in.lines = g.engraving.textRad;
    in.note = g.engraving.gravyrKommentar;
    return in;
}

} // namespace

bool read_pastedLayoutObject(const std::vector<copyRecord_Memory>& records, size_t index, qint32 librarySlot)
{
    if (index >= records.size())
        return false;
    CopyRunSource source { records, index, 0, 0, librarySlot };
    switch (records[index].typ) {
    case kRailKind: {
        pageSkena s;
        return read_pageSkena(source, s) && draw_skena(false, s.x1, s.y1, s.value1, 0, s.value3, s.value2);
    }
    case kDuctKind: {
        pageKanal k;
        return read_pageKanal(source, k)
            && draw_kabelkanal(
                false, k.x1, k.y1, k.value1, 0, k.rotation, k.langd, k.kanalUtseende, k.textUtseende);
    }
    case kEngravingAnchor: {
        copiedGravyr g;
        if (!namesDefinition(records[index]) || !read_pageGravyr(source, g))
            return false;
        return draw_gravyr(g.placement.x1, g.placement.y1, 0, g.engraving, false, true) >= 0;
    }
    default:
        return false;
    }
}

int insert_pastedLayoutObject(
    const std::vector<copyRecord_Memory>& records, size_t index, QPoint drop, qint32 librarySlot)
{
    if (index >= records.size())
        return 0;
    CopyRunSource source { records, index, drop.x(), drop.y(), librarySlot };
    switch (records[index].typ) {
    case kRailKind: {
        pageSkena s;
        return read_pageSkena(source, s) ? store_pasted_skena(s) : 0;
    }
    case kDuctKind: {
        pageKanal k;
        return read_pageKanal(source, k) ? store_pasted_kabelkanal(k) : 0;
    }
    case kEngravingAnchor: {
        copiedGravyr g;
        if (!namesDefinition(records[index]) || !read_pageGravyr(source, g))
            return 0;
        EngravingInput in = engravingInput(g);
        return apply_gravyr2layout(0, QPoint(g.placement.x1, g.placement.y1), 0, QString(), in);
    }
    default:
        return 0;
    }
}
