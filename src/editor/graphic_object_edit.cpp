// The properties of a free graphic element and their undo step.
#include "editor/graphic_object_edit.h"

#include "editor/grips.h"
#include "editor/library_element_edit.h"
#include "editor/object_serialisers.h"
#include "editor/property_dialog_view.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_slot.h"
#include "model/editor_state.h"
#include "model/language_texts.h"
#include "model/number_helpers.h"
#include "model/open_page.h"
#include "model/open_page_writers.h"
#include "model/page_settings.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "render/open_page_model.h"
#include "session/symbib_session.h"

#include <algorithm>
#include <cmath>

namespace
{

// The label texts of the point rows: start, stop, centre, radius, and the computed values.
constexpr int kStartX = 4446, kStartY = 4447, kStopX = 4448, kStopY = 4449, kCentreX = 4450, kCentreY = 4451,
              kRadiusX = 4452, kRadiusY = 4453, kRadius = 4454, kDiameter = 4455;

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// The line types, each "n. name", led by the solid line: in the symbol editor the open
// library's, else the project's.
std::vector<QString> lineTypeItems(bool library)
{
    // The number leading an item is the line type itself, and unnamed types are left out, so a
    // list position is not a line type number: with names for 1 and 4 alone, position 2 reads "4.
    // name". edit_graphicObject and accept therefore read the number back from the item text.
    std::vector<QString> items { QStringLiteral("0. ") + text(4457) };
    for (int n = 1; n <= 10; ++n) {
        const QString& name = library ? symbibSlot(1).symbib_lineTypes[size_t(n)].name
                                      : doc().projectSetting.line_name[size_t(n)];
        if (!name.isEmpty())
            items.push_back(QString::number(n) + QStringLiteral(". ") + name);
    }
    return items;
}

// The DIP switches of the symbol open in the editor, each "n. " and its description (the text
// after its kind-108 text), led by the no-switch item; empty when the symbol has none.
std::vector<QString> dipSwitchItems()
{
    const OpenPageState& p = doc().openPage;
    std::vector<QString> items;
    for (int t = p.textStart; t < p.textNasta; ++t) {
        if (!p.e_txt[t].Aktiv || p.e_txt[t].RefID != 108)
            continue;
        if (items.empty())
            items.push_back(text(4442));
        // The description is taken from the text right after the switch's own; a switch that is
        // the last text gets an empty one.
        const QString description = p.e_txt.inRange(t + 1) ? p.e_txt[t + 1].Text[0] : QString();
        // The lead item already counts, so the first switch gets number 1 and a switch's number
        // equals its list position.
        items.push_back(QString::number(items.size()) + QStringLiteral(". ") + description);
    }
    return items;
}

// Takes over the type and the three points. Line type, filID and refID are left to
// apply_graphicObject_values, which treats them differently on a page and in the symbol editor.
void copyBack(objektRecord& e, const GraphicObjectValues& v)
{
    e.typ = v.res_typ;
    e.x1 = v.res_x1;
    e.y1 = v.res_y1;
    e.x2 = v.res_x2;
    e.y2 = v.res_y2;
    e.x3 = v.res_x3;
    e.y3 = v.res_y3;
}

} // namespace

GraphicObjectValues graphicObject_values(int i)
{
    const objektRecord& e = doc().openPage.e_gfx[i];
    GraphicObjectValues v;
    v.res_typ = e.typ;
    v.res_x1 = e.x1;
    v.res_y1 = e.y1;
    v.res_x2 = e.x2;
    v.res_y2 = e.y2;
    v.res_x3 = e.x3;
    v.res_y3 = e.y3;
    v.res_filID = e.filID;
    v.res_refID = e.refID;
    v.res_line_type = e.lineType;
    return v;
}

void apply_graphicObject_values(int i, const GraphicObjectValues& v)
{
    pageSetting_Memory& s = doc().pageSetting;
    objektRecord& e = doc().openPage.e_gfx[i];
    const SidaTypKind kind = sidaTyp_kind(s.nuSidaTyp);
    if (kind == SidaTypKind::Circuit || kind == SidaTypKind::Layout) {
        // The element changes only inside an opened undo step; a number of 0 or less leaves it as
        // it was.
        s.loggNr = begin_undoStep();
        if (s.loggNr > 0) {
            // The old row is copied before the entry changes and the new one after
            // store_objektRecord has written it, since both copies name the row by filID. The
            // dialog's filID and refID are not taken over here.
            copy_pageGrafik(s.undoFile, e.filID, 0, 0, undoTyp_changed);
            copyBack(e, v);
            e.lineType = v.res_line_type;
            store_objektRecord(i, e.filID);
            doc().pageModified = true;
            copy_pageGrafik(s.undoFile, e.filID, 0, 0, undoTyp_changed + kUndoAfterChange);
            commit_undoStep();
        }
    } else if (s.nuSidaTyp == 60 || s.nuSidaTyp == sidaTyp_libraryObject) {
        s.loggNr = begin_undoStep();
        if (s.loggNr > 0) {
            // Here the entry itself is copied, by its index, before and after the change; no page
            // row is stored.
            copy_objektRecord(s.undoFile, i, 0, undoTyp_element_changed, 0);
            copyBack(e, v);
            // Library line types are numbered from 100.
            e.lineType = v.res_line_type > 0 ? v.res_line_type + 100 : 0;
            // In the symbol editor these two carry the DIP switch choice made in accept: the
            // switch number and its state.
            e.filID = v.res_filID;
            e.refID = v.res_refID;
            copy_objektRecord(s.undoFile, i, 0, undoTyp_element_changed + kUndoAfterChange, 0);
            commit_undoStep();
            symbib_set_changed(true);
            editorState().dragStart.setX(-1);
            editorState().grabbedObject = -1;
        }
    }
    redraw_screen();
}

TgfxEgenskaperModel::Rows TgfxEgenskaperModel::rows_for(int typ)
{
    switch (typ) {
    case 1:
    case 2:
        return { kStartX, kStartY, kStopX, kStopY, 0, 0, 0, true };
    case 3:
        return { kCentreX, kCentreY, kRadiusX, kRadiusY, 0, 0, 0, false };
    case 5:
        return { kCentreX, kCentreY, kRadiusX, kRadiusY, 0, 0, kRadius, false };
    case 7:
        return { kCentreX, kCentreY, kStopX, kStopY, 0, 0, 0, false };
    case 8:
        return { kStartX, kStartY, kStopX, kStopY, 0, 0, kDiameter, false };
    case 18:
        return { kStartX, kStartY, kStopX, kStopY, kCentreX, kCentreY, kRadius, false };
    default:
        return {};
    }
}

// The array holds x1, y1, x2, y2, x3, y3. Types 5 and 8 measure from the first to the second
// point, type 18 from the first to the third, its centre; points (0, 0) and (3, 4) give 5.
double TgfxEgenskaperModel::computed_value(int typ, const std::array<double, 6>& p)
{
    if (typ == 5 || typ == 8)
        return std::hypot(p[2] - p[0], p[3] - p[1]);
    if (typ == 18)
        return std::hypot(p[4] - p[0], p[5] - p[1]);
    return -1;
}

bool TgfxEgenskaperModel::accept(
    const std::array<double, 6>& points, const QString& typeItem, int lineTypeItem, int dipItem, bool dipOn)
{
    // The type is checked before anything is written, so a refused OK leaves the values as they
    // were.
    const int typ = get_number_before_point(typeItem);
    if (std::find(kTypes.begin(), kTypes.end(), typ) == kTypes.end())
        return false;
    std::array<qint32, 6> w {};
    // Millimetres become whole units of 1/10000 mm, rounded to the nearest instead of cut off:
    // 12.5 gives 125000.
    for (size_t n = 0; n < points.size(); ++n)
        w[n] = qint32(std::lrint(points[n] * 10000.0));
    res_typ = typ;
    res_x1 = w[0];
    res_y1 = w[1];
    res_x2 = w[2];
    res_y2 = w[3];
    res_x3 = w[4];
    res_y3 = w[5];
    // Other types, and a position outside the list, keep the line type they came with.
    if ((typ == 1 || typ == 2) && lineTypeItem >= 0 && size_t(lineTypeItem) < lineTypeItems.size())
        res_line_type = get_number_value(lineTypeItems[size_t(lineTypeItem)].section(QLatin1Char('.'), 0, 0));
    if (typ == 1) {
        order_int_pair(res_x1, res_x2);
        order_int_pair(res_y1, res_y2);
    } else if (typ == 3 || typ == 7) {
        // Adds back the first point that edit_graphicObject took off: a centre x of 100000 and a
        // radius of 50000 give x2 = 150000. Type 5 keeps an absolute second point in the dialog
        // and needs no such step.
        res_x2 += res_x1;
        res_y2 += res_y1;
    }
    // refID holds the state, 0 for no switch, 1 for off and 2 for on, and filID the switch number.
    // Choosing no switch clears refID alone; without a switch list both pass through unchanged.
    if (utseende == 2) {
        if (dipItem <= 0 || size_t(dipItem) >= dipItems.size()) {
            res_refID = 0;
        } else {
            res_refID = dipOn ? 2 : 1;
            res_filID = get_number_before_point(dipItems[size_t(dipItem)]);
        }
    }
    // Clearing the third point keeps an old one from surviving a change from type 18 to another
    // type.
    if (typ != 18) {
        res_x3 = 0;
        res_y3 = 0;
    }
    return true;
}

void edit_graphicObject(int i)
{
    TgfxEgenskaperModel d;
    // The dialog works on this copy; the entry stays untouched until the dialog returns 1.
    static_cast<GraphicObjectValues&>(d) = graphicObject_values(i);
    if (d.res_typ == 3 || d.res_typ == 7) {
        d.res_x2 -= d.res_x1;
        d.res_y2 -= d.res_y1;
    }
    const bool library = doc().pageSetting.nuSidaTyp == sidaTyp_libraryObject;
    // Library line types are stored numbered from 100.
    if (library && d.res_line_type >= 1)
        d.res_line_type %= 100;
    d.lineTypeItems = lineTypeItems(library);
    d.lineTypeIndex = 0;
    // Matched by number and not by position, since unnamed types are missing from the list. A type
    // without a name finds no match and shows as the solid line at position 0.
    for (size_t n = 0; n < d.lineTypeItems.size(); ++n)
        if (get_number_value(d.lineTypeItems[n].section(QLatin1Char('.'), 0, 0)) == d.res_line_type)
            d.lineTypeIndex = int(n);
    d.dipItems = library ? dipSwitchItems() : std::vector<QString> {};
    d.utseende = d.dipItems.empty() ? 1 : 2;
    if (propertyDialogView().showGfxEgenskaper(d) == 1)
        apply_graphicObject_values(i, d);
    else
        redraw_screen();
}
