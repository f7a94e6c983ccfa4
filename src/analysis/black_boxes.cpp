// Black-box rectangles and their texts, laid out at stored offsets or by one of 22 placement
// modes around or inside the rectangle; the computed offsets are written back to the row.
#include "analysis/black_boxes.h"

#include "analysis/symbol_library_check.h"
#include "model/check_log.h"
#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "render/check_display.h"
#include "render/page_open.h"

#include <algorithm>
#include <array>

namespace
{

// groupAntal entries (numbered from 1) of a black box's text layout.
constexpr int FarX = 1;
constexpr int FarY = 2;
constexpr int Fixed = 3;
constexpr int Gap = 4;
constexpr int InstBlock = 5;
constexpr int LocBlock = 10;
constexpr int IdBlock = 15;
constexpr int PlacementMode = 20;
constexpr int LineType = 23;
constexpr int RefBlock = 25;
// Offsets within a text block: size, justification, rotation, dx, dy.
constexpr int Size = 0;
constexpr int Just = 1;
constexpr int Rot = 2;
constexpr int Dx = 3;
constexpr int Dy = 4;

qint32& entry(pageSymbol_Memory& s, int n)
{
    return s.groupAntal[size_t(n - 1)];
}

// The anchor of the text block and its justification in placement mode `mode`, for a box
// from (X, Y) to (X2, Y2) with gap g and block height H. A mode outside 0-21 places as mode 0.
struct Anchor {
    int x, y, just;
};
Anchor placementAnchor(int mode, int X, int Y, int X2, int Y2, int g, int H)
{
    const int mx = X + (X2 - X) / 2;
    const int my = Y + (Y2 - Y) / 2 - H / 2;
    switch (mode) {
    case 2:
        return { X - g, my, 3 };
    case 3:
        return { X - g, Y2 - H, 3 };
    case 4:
        return { X, Y - g - H, 1 };
    case 5:
        return { X + g, Y + g, 1 };
    case 6:
        return { X + g, my, 1 };
    case 7:
        return { X + g, Y2 - g - H, 1 };
    case 8:
        return { X, Y2 + g, 1 };
    case 9:
        return { mx, Y - g - H, 2 };
    case 10:
        return { mx, Y + g, 2 };
    case 11:
        return { mx, my, 2 };
    case 12:
        return { mx, Y2 - g - H, 2 };
    case 13:
        return { mx, Y2 + g, 2 };
    case 14:
        return { X2, Y - g - H, 3 };
    case 15:
        return { X2 - g, Y + g, 3 };
    case 16:
        return { X2 - g, my, 3 };
    case 17:
        return { X2 - g, Y2 - g - H, 3 };
    case 18:
        return { X2, Y2 + g, 3 };
    case 19:
        return { X2 + g, Y, 1 };
    case 20:
        return { X2 + g, my, 1 };
    case 21:
        return { X2 + g, Y2 - H, 1 };
    default:
        return { X - g, Y, 3 };
    }
}

// The installation and location names a box shows: with a reference page only those that
// differ from the open page's, as the project's designation format asks; none for an unknown
// format.
std::pair<QString, QString> placeNames(const pageSymbol_Memory& s)
{
    const int format = doc().projectSetting.blackbox_symbolID_format;
    if (format < 0 || format > 4)
        return {};
    const bool againstPage = format == 1 || format == 3;
    const pageSummary page = get_pageSummary(doc().pageSetting.ref_nuSida);
    const bool inst = s.inst_Ref > 0 && !(againstPage && s.inst_Ref == page.inst_Ref);
    const bool loc = s.loc_Ref > 0 && !(againstPage && s.loc_Ref == page.loc_Ref);
    return { inst ? get_instSummary_name(s.inst_Ref) : QString(),
        loc ? get_locSummary_name(s.loc_Ref) : QString() };
}

} // namespace

std::vector<BlackBoxRefLine> collect_blackBox_crossRefs(qint32 row)
{
    std::vector<BlackBoxRefLine> lines;
    const pageSymbol_Memory box = get_pageSymbol_Memory(row);
    const int openPage = doc().pageSetting.ref_nuSida;
    const columnTable& symbols = doc().store.table(StoreFamily::pageSymbol_Memory);
    for (int i = 1; i < symbols.rowCount(); ++i) {
        if (i == row || !symbols.isActiveRecord(i))
            continue;
        const pageSymbol_Memory other = get_pageSymbol_Memory(i);
        if (other.offline || other.typ != 10 || other.inst_Ref != box.inst_Ref || other.loc_Ref != box.loc_Ref
            || other.symbolID != box.symbolID || (box.bbChild && other.bbChild))
            continue;
        const QString text = get_crossRef_address(0, other.page_Ref, openPage, other.x1, other.y1, 0);
        if (!text.isEmpty())
            lines.push_back({ text, other.page_Ref, other.x1, other.y1 });
    }
    std::stable_sort(lines.begin(), lines.end(), [](const BlackBoxRefLine& a, const BlackBoxRefLine& b) {
        return QString::localeAwareCompare(a.text.toLower(), b.text.toLower()) < 0;
    });
    return lines;
}

int add_blackBox_objects(qint32 row, bool log)
{
    pageSymbol_Memory s = get_pageSymbol_Memory(row);
    OpenPageState& open = doc().openPage;
    const projectSetting_Memory& ps = doc().projectSetting;
    const int X = s.x1;
    const int Y = s.y1;
    // 1. The rectangle, its own owner.
    objektRecord rect;
    rect.aktiv = true;
    rect.lock = true;
    rect.typ = 10;
    rect.x1 = X;
    rect.y1 = Y;
    rect.x2 = entry(s, FarX);
    rect.y2 = entry(s, FarY);
    rect.lineType = get_lineType_index(entry(s, LineType));
    rect.refID = open.objektNasta;
    rect.filID = row;
    const int owner = append_objektRecord(rect);
    if (owner < 0)
        return -1;
    // 2. The companion: where the texts went (text indexes), never drawn.
    objektRecord companion;
    companion.lock = true;
    const int companionIndex = append_objektRecord(companion);
    open.currentOwnerFilID = row;
    open.currentOwnerRefID = owner;

    // 3-5. The texts shown, in order; the kind of each and its block.
    const auto [instName, locName] = placeNames(s);
    const std::vector<BlackBoxRefLine> refs
        = s.visaKorsreferens ? collect_blackBox_crossRefs(row) : std::vector<BlackBoxRefLine>();
    struct Shown {
        QString text;
        int block;
        qint32 objektRecord::*mark; // the companion field that keeps its index
    };
    std::vector<Shown> shown;
    if (s.visaSymbolID && !instName.isEmpty())
        shown.push_back({ ps.sign_inst + instName, InstBlock, &objektRecord::x1 });
    if (s.visaSymbolID && !locName.isEmpty())
        shown.push_back({ ps.sign_loc + locName, LocBlock, &objektRecord::y1 });
    if (s.visaSymbolID)
        shown.push_back({ ps.sign_sID + s.symbolID, IdBlock, &objektRecord::x2 });

    const int g = entry(s, Gap);
    const bool fixed = entry(s, Fixed) != 0;
    const pageSymbol_Memory before = s;
    auto addText = [&](int kind, const QString& text, int x, int y, int block, int just, int rot) {
        return add_textObject(kind, text, x, y, entry(s, block + Size), just, rot);
    };
    int running = 0;
    Anchor anchor {};
    if (!fixed) {
        // 7. The block's height, then its anchor by the placement mode.
        int H = 0;
        for (const Shown& t : shown)
            H += entry(s, t.block + Size) + (t.block == IdBlock ? 0 : g);
        if (!refs.empty()) {
            if (H > 0)
                H += g;
            H += int(refs.size()) * entry(s, RefBlock + Size) + (int(refs.size()) - 1) * g;
        }
        anchor = placementAnchor(entry(s, PlacementMode), X, Y, entry(s, FarX), entry(s, FarY), g, H);
        running = anchor.y;
    }
    for (const Shown& t : shown) {
        int i = -1;
        if (fixed) {
            i = addText(2, t.text, X + entry(s, t.block + Dx), Y + entry(s, t.block + Dy), t.block,
                entry(s, t.block + Just), entry(s, t.block + Rot));
        } else {
            i = addText(2, t.text, anchor.x, running, t.block, anchor.just, 0);
            entry(s, t.block + Dx) = anchor.x - X;
            entry(s, t.block + Dy) = running - Y;
            entry(s, t.block + Just) = anchor.just;
            entry(s, t.block + Rot) = 0;
            running += entry(s, t.block + Size) + g;
        }
        if (i >= 0)
            open.e_gfx[companionIndex].*t.mark = i;
    }
    // The cross-reference lines: each leads to its box, and they are chained through FilID.
    if (!fixed) {
        entry(s, RefBlock + Dx) = anchor.x - X;
        entry(s, RefBlock + Dy) = running - Y;
        entry(s, RefBlock + Just) = anchor.just;
        entry(s, RefBlock + Rot) = 0;
    }
    int previous = -1;
    for (size_t k = 0; k < refs.size(); ++k) {
        const int size = entry(s, RefBlock + Size);
        const int x = X + entry(s, RefBlock + Dx);
        const int y = fixed ? Y + entry(s, RefBlock + Dy) + int(k) * (size + g) : running;
        const int i = addText(12, refs[k].text, x, y, RefBlock,
            fixed ? entry(s, RefBlock + Just) : anchor.just, fixed ? entry(s, RefBlock + Rot) : 0);
        if (!fixed)
            running += size + g;
        if (i < 0)
            continue;
        textRecord& t = open.e_txt[i];
        t.refSida = refs[k].page;
        t.refLista = 0;
        t.refX = refs[k].x;
        t.refY = refs[k].y;
        t.FilID = 0;
        if (previous >= 0)
            open.e_txt[previous].FilID = i;
        else
            open.e_gfx[companionIndex].y2 = i;
        previous = i;
    }
    if (!(s == before))
        put_pageSymbol_Memory(row, s);
    // 8-9. The designation for later messages, the box's engravings, and a box outside the
    // page frame.
    errorMsg().text1 = get_objekt_designation(row, 0, 0, 0, false);
    check_symbol_engravings(s, errorMsg().text1, log);
    const pageSetting_Memory& p = doc().pageSetting;
    const bool outside = X < 0 || X > p.ritningsHuvudX || Y < 0 || Y > p.ritningsHuvudY;
    if (outside && log)
        logg_add(2240, p.ref_nuSida, X, Y, errorMsg().text1);
    else if (outside && pageOpenState().objectOutsidePage == 0)
        pageOpenState().objectOutsidePage = owner;
    open.currentOwnerFilID = 0;
    open.currentOwnerRefID = 0;
    return owner;
}

void add_page_blackBoxes(bool log)
{
    const columnTable& symbols = doc().store.table(StoreFamily::pageSymbol_Memory);
    const std::vector<qint32>& typ = symbols.ints(symbols.columnIndex("typ"));
    const std::vector<qint32>& page = symbols.ints(symbols.columnIndex("page_Ref"));
    const int openPage = doc().pageSetting.ref_nuSida;
    for (int row = 1; row < symbols.rowCount(); ++row)
        if (typ[size_t(row)] == 10 && page[size_t(row)] == openPage && symbols.isActiveRecord(row))
            add_blackBox_objects(row, log);
}
