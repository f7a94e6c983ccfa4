// The example project edited through the editor's commands and the objects' dialogs: copied,
// duplicated and pasted objects keep what they carry, and the dialogs' edits undo whole.
#include "editor/buffer_commands.h"
#include "editor/click_dispatch.h"
#include "editor/click_state_machine.h"
#include "editor/edit_symbol_properties.h"
#include "editor/editor_commands.h"
#include "editor/object_dialog_view.h"
#include "editor/paste_source.h"
#include "editor/placement_entry_points.h"
#include "editor/select_all.h"
#include "editor/selection.h"
#include "editor/selection_copy.h"
#include "editor/tool_setters.h"
#include "editor/undo_engine.h"
#include "lists/lista_generate.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "render/navigation_marker.h"
#include "render/page_open.h"
#include "render/page_view.h"
#include "render/page_view_services.h"
#include "render/project_tree.h"
#include "render/text_drawing.h"
#include "support/example_editing.h"
#include "support/fresh_page_view.h"
#include "support/open_example.h"
#include "support/placed_symbols.h"
#include "ui/dialogs/edit_symbol_form.h"
#include "ui/dialogs/object_property_forms.h"
#include "ui/modal_runner.h"
#include "ui/pages/page_commands.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>

namespace
{

int activeEngravings()
{
    int n = 0;
    for (int row = 1; row < familyRowCount<symbolGravyrTyp_v2>(); ++row)
        n += get_symbolGravyrTyp_v2(row).aktiv ? 1 : 0;
    return n;
}

class ExampleEdits : public ExampleEditingTest
{
};

} // namespace

// The breaker Q1 with its marking plate, copied and pasted or duplicated from its popup: the
// copy has a plate of its own with the same engraving and texts, its dialog lists it, and undo
// of the paste takes the copy's plate away with it.
TEST_F(ExampleEdits, APastedOrDuplicatedSymbolKeepsItsEngravings)
{
    const int q1 = symbolRowOf(QStringLiteral("Q1"));
    ASSERT_GT(q1, 0);
    const pageSymbol_Memory original = get_pageSymbol_Memory(q1);
    ASSERT_GT(original.gravyrID[0], 0);
    const symbolGravyrTyp_v2 plate = get_symbolGravyrTyp_v2(original.gravyrID[0]);
    ASSERT_TRUE(plate.aktiv);
    for (const ObjectCommand command : { ObjectCommand::Copy, ObjectCommand::Duplicate }) {
        SCOPED_TRACE(command == ObjectCommand::Copy ? "copy and paste" : "duplicate");
        openPageOf(q1);
        std::vector<bool> before;
        for (int row = 0; row < familyRowCount<pageSymbol_Memory>(); ++row)
            before.push_back(get_pageSymbol_Memory(row).aktiv);
        const int engravings = activeEngravings();
        editorState().grabbedObject = entryOfSymbol(q1);
        ASSERT_GT(editorState().grabbedObject, 0);
        popup_object_command(command, SelectionScope::Graphic);
        if (command == ObjectCommand::Copy)
            Click_paste_meny(false);
        ASSERT_EQ(editorState().toolMode, 21);
        place_paste_at_click(2600000, 100000, false);

        int copy = 0;
        for (int row = 1; row < familyRowCount<pageSymbol_Memory>() && copy == 0; ++row)
            if ((size_t(row) >= before.size() || !before[size_t(row)]) && get_pageSymbol_Memory(row).aktiv
                && get_pageSymbol_Memory(row).typ == original.typ)
                copy = row;
        ASSERT_GT(copy, 0);
        const qint32 copyPlate = get_pageSymbol_Memory(copy).gravyrID[0];
        ASSERT_GT(copyPlate, 0);
        EXPECT_NE(copyPlate, original.gravyrID[0]);
        const symbolGravyrTyp_v2 pasted = get_symbolGravyrTyp_v2(copyPlate);
        EXPECT_TRUE(pasted.aktiv);
        EXPECT_EQ(pasted.symbol_Ref, copy);
        EXPECT_EQ(pasted.gravyrID, plate.gravyrID);
        EXPECT_EQ(pasted.antal2, plate.antal2);
        EXPECT_EQ(pasted.textRad, plate.textRad);
        EXPECT_NE(pasted.guid, plate.guid);
        EXPECT_EQ(get_symbolGravyrTyp_v2(original.gravyrID[0]), plate) << "the original's plate is its own";

        // The copy's dialog lists the plate on its engraving tab.
        QStringList listed;
        {
            ScopedModalHandler look([&listed](QDialog& dialog) {
                auto& form = dynamic_cast<TeditSymbol&>(dialog);
                for (int r = 0; r < form.gravyrSelekt->rowCount(); ++r)
                    if (form.gravyrSelekt->item(r, 1))
                        listed << form.gravyrSelekt->item(r, 1)->text();
                return 2;
            });
            edit_symbol_properties(copy, false);
        }
        EXPECT_EQ(listed.size(), 1) << listed.join(QLatin1Char('|')).toStdString();

        undo_lastStep();
        EXPECT_FALSE(get_pageSymbol_Memory(copy).aktiv);
        EXPECT_EQ(activeEngravings(), engravings);
    }
}

// The control circuit's wire specification copied with the circuit: pasted beside it, where
// the pasted symbols stay offline because their designations are in use, and so draw no wire the
// analysis finds, and with the whole page copied in the project tree and pasted as a new page.
// Either way the specification arrives with its wire type, length and comment, without error.
TEST_F(ExampleEdits, AWireSpecificationIsPastedWithItsCircuitOrPage)
{
    // The active wire specifications of page `page`.
    const auto specsOn = [](int page) {
        std::vector<pageWireSpec> specs;
        for (int row = 1; row < familyRowCount<pageWireSpec>(); ++row)
            if (get_pageWireSpec(row).aktiv && get_pageWireSpec(row).page_Ref == page)
                specs.push_back(get_pageWireSpec(row));
        return specs;
    };
    int control = 0;
    for (int row = 1; row < familyRowCount<pageWireSpec>() && control == 0; ++row)
        if (get_pageWireSpec(row).aktiv)
            control = get_pageWireSpec(row).page_Ref;
    ASSERT_GT(control, 0);
    const std::vector<pageWireSpec> original = specsOn(control);
    ASSERT_EQ(original.size(), 1U);
    const pageWireSpec& spec = original[0];
    ASSERT_GT(spec.wire_bibID, 0);
    const auto expectSameSpec = [&spec](const pageWireSpec& pasted) {
        EXPECT_EQ(pasted.wire_bibID, spec.wire_bibID);
        EXPECT_EQ(pasted.wire_bibID_ID, spec.wire_bibID_ID);
        EXPECT_EQ(pasted.wireLength, spec.wireLength);
        EXPECT_EQ(pasted.wireKommentar, spec.wireKommentar);
        EXPECT_NE(pasted.guid, spec.guid);
    };

    {
        SCOPED_TRACE("the circuit pasted beside itself");
        oppnaSida(1, 0, 1, 0, 0, control, 1);
        ASSERT_EQ(doc().pageSetting.ref_nuSida, control);
        select_all_objects();
        Click_Copy(false);
        Click_paste_meny(false);
        ASSERT_EQ(editorState().toolMode, 21);
        constexpr qint32 beside = 2600000;
        place_paste_at_click(beside, 0, false);
        EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
        const std::vector<pageWireSpec> specs = specsOn(control);
        ASSERT_EQ(specs.size(), 2U);
        const pageWireSpec& pasted = specs[0].guid == spec.guid ? specs[1] : specs[0];
        EXPECT_GE(pasted.x1, beside);
        expectSameSpec(pasted);
        cancel_tool();
    }
    {
        SCOPED_TRACE("the page copied and pasted in the project tree");
        fixture.shown = {};
        const int pages = familyRowCount<pageSummary>();
        // The project tree as the main window shows it.
        clear_projektMMTree();
        add_page_node(0);
        copy_erase_pages(control, true, false);
        Click_paste_meny(false);
        EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
        int copy = 0;
        for (int row = pages; row < familyRowCount<pageSummary>() && copy == 0; ++row)
            if (get_pageSummary(row).aktiv && get_pageSummary(row).typ == 1)
                copy = row;
        ASSERT_GT(copy, 0);
        const std::vector<pageWireSpec> specs = specsOn(copy);
        // The page's own and the one pasted beside it, where they stood.
        ASSERT_EQ(specs.size(), 2U);
        const auto at = std::find_if(specs.begin(), specs.end(),
            [&spec](const pageWireSpec& s) { return s.x1 == spec.x1 && s.y1 == spec.y1; });
        ASSERT_NE(at, specs.end());
        expectSameSpec(*at);
    }
}

// Wires are not stored: the analysis draws one between two connection ends that face each other,
// and an offline symbol has none. The motor circuit copied in the project tree and pasted as a
// new page keeps its designations, which the page it was copied from uses, so its symbols are
// offline and draw no wires. Cut and pasted, its designations are free: the new page draws
// every wire the page drew, so nothing of them is lost on the way through the copy buffer.
TEST_F(ExampleEdits, APageCutAndPastedDrawsTheWiresItDrew)
{
    // The wire segments page `page` draws when it opens, by their ends.
    const auto wiresOf = [](int page) {
        oppnaSida(1, 0, 1, 0, 0, page, 1);
        EXPECT_EQ(doc().pageSetting.ref_nuSida, page);
        const OpenPageState& p = doc().openPage;
        std::multiset<std::array<qint32, 4>> wires;
        for (int i = p.objektStart; i < p.objektNasta; ++i) {
            const objektRecord& e = p.e_gfx[i];
            if (e.aktiv && (e.typ == 30 || e.typ == 31))
                wires.insert({ e.x1, e.y1, e.x2, e.y2 });
        }
        return wires;
    };
    // The rows of the active placed symbols on page `page`.
    const auto symbolsOn = [](int page) {
        std::vector<int> rows;
        for (int row = 1; row < familyRowCount<pageSymbol_Memory>(); ++row)
            if (get_pageSymbol_Memory(row).aktiv && get_pageSymbol_Memory(row).page_Ref == page)
                rows.push_back(row);
        return rows;
    };
    // The circuit page the last paste added.
    const auto pastedPage = [](int pagesBefore) {
        for (int row = pagesBefore; row < familyRowCount<pageSummary>(); ++row)
            if (get_pageSummary(row).aktiv && get_pageSummary(row).typ == 1)
                return row;
        return 0;
    };
    const int motor = symbolRowOf(QStringLiteral("M1"));
    ASSERT_GT(motor, 0);
    const int page = get_pageSymbol_Memory(motor).page_Ref;
    const std::multiset<std::array<qint32, 4>> drawn = wiresOf(page);
    ASSERT_GE(drawn.size(), 9U);
    const size_t symbols = symbolsOn(page).size();
    // The project tree as the main window shows it.
    clear_projektMMTree();
    add_page_node(0);
    // Erasing a page asks first.
    fixture.questionAnswer = 1;

    // Copied, the page stays; cut, it goes before the paste.
    struct Case {
        const char* name;
        bool cut;
    };
    for (const Case& c : { Case { "copied", false }, Case { "cut", true } }) {
        SCOPED_TRACE(c.name);
        fixture.shown = {};
        const int pages = familyRowCount<pageSummary>();
        copy_erase_pages(page, true, c.cut);
        ASSERT_EQ(get_pageSummary(page).aktiv, !c.cut);
        Click_paste_meny(false);
        EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
        const int pasted = pastedPage(pages);
        ASSERT_GT(pasted, 0);
        const std::vector<int> rows = symbolsOn(pasted);
        EXPECT_EQ(rows.size(), symbols);
        for (const int row : rows) {
            const pageSymbol_Memory symbol = get_pageSymbol_Memory(row);
            EXPECT_EQ(symbol.offline, !c.cut) << symbol.symbolID.toStdString();
        }
        const std::multiset<std::array<qint32, 4>> wires = wiresOf(pasted);
        if (c.cut) {
            EXPECT_EQ(wires, drawn);
        } else {
            EXPECT_LT(wires.size(), drawn.size());
            copy_erase_pages(pasted, false, true);
        }
    }
}

// A second name placed on the example's L12 potential and renamed L55 in its dialog: the dialog
// renames the whole group, undo and redo take the group along, and the page opens again without
// asking which of two names is right.
TEST_F(ExampleEdits, AWireNameGroupRenamedInItsDialogIsUndoneAndRedoneWhole)
{
    int first = 0;
    for (int row = 1; row < familyRowCount<pageWire>() && first == 0; ++row)
        if (get_pageWire(row).aktiv && get_pageWire(row).wireNumber == QLatin1String("L12"))
            first = row;
    ASSERT_GT(first, 0);
    const pageWire named = get_pageWire(first);
    oppnaSida(1, 0, 1, 0, 0, named.page_Ref, 1);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, named.page_Ref);
    const int names = familyRowCount<pageWire>();
    insert_wirename();
    editorState().toolCursorPoint = QPoint(named.x1, named.y1 + 25000);
    Tavla_Click_Enter(false);
    cancel_tool();
    int second = 0;
    for (int row = 1; row < familyRowCount<pageWire>() && second == 0; ++row)
        if (row != first && get_pageWire(row).aktiv && get_pageWire(row).wireNumber == QLatin1String("L12"))
            second = row;
    ASSERT_GT(second, 0) << familyRowCount<pageWire>() - names << " names placed";

    fixture.shown = {};
    {
        ScopedModalHandler rename([](QDialog& dialog) {
            auto& form = dynamic_cast<TwireEditSpec&>(dialog);
            form.wireNameEdit->setText(QStringLiteral("L55"));
            form.okClick();
            return form.result();
        });
        ASSERT_TRUE(edit_wireObject_properties(get_pageWire(second).typ, second, true));
    }
    const auto numbers = [first, second] {
        return QStringList { get_pageWire(first).wireNumber, get_pageWire(second).wireNumber };
    };
    const QStringList renamed { QStringLiteral("L55"), QStringLiteral("L55") };
    const QStringList original { QStringLiteral("L12"), QStringLiteral("L12") };
    EXPECT_EQ(numbers(), renamed);
    undo_lastStep();
    EXPECT_EQ(numbers(), original);
    redo_nextStep();
    EXPECT_EQ(numbers(), renamed);
    oppnaSida(1, 0, 1, 0, 0, named.page_Ref, 1);
    EXPECT_EQ(numbers(), renamed);
    EXPECT_TRUE(fixture.shown.questions.isEmpty()) << fixture.shown.questions.first();
}

// The control circuit's wire specification is drawn by the page's analysis. The commands that
// open its page again, or open a page for the user, still show it; a double-click on a
// reference text opens the page it names, with the marker blinking at the referenced point.
TEST_F(ExampleEdits, CommandsThatOpenAPageForTheUserShowItsWireSpecification)
{
    prepare_fresh_page_view();
    const auto restoreView = qScopeGuard([] {
        navigationMarker().reset();
        logMarkerPoint.x = -1;
        renderState() = {};
        pageView() = {};
    });
    // The wire specifications the open page shows.
    const auto specsShown = [] {
        const OpenPageState& p = doc().openPage;
        int n = 0;
        for (int i = p.objektStart; i < p.objektNasta; ++i)
            n += p.e_gfx[i].aktiv && (p.e_gfx[i].typ == 162 || p.e_gfx[i].typ == 163) ? 1 : 0;
        return n;
    };
    int control = 0;
    for (int row = 1; row < familyRowCount<pageWireSpec>() && control == 0; ++row)
        if (get_pageWireSpec(row).aktiv)
            control = get_pageWireSpec(row).page_Ref;
    ASSERT_GT(control, 0);
    oppnaSida(1, 0, 1, 0, 0, control, 1);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, control);
    ASSERT_EQ(specsShown(), 1);

    // The project tree as the main window shows it: the list generation walks it.
    clear_projektMMTree();
    add_page_node(0);
    fixture.shown = {};
    generate_lista_pages_command(false);
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
    EXPECT_EQ(doc().pageSetting.ref_nuSida, control);
    EXPECT_EQ(specsShown(), 1) << "after generating the lists";

    copy_erase_pages(control, true, false);
    EXPECT_EQ(doc().pageSetting.ref_nuSida, control);
    EXPECT_EQ(specsShown(), 1) << "after copying the page";
    const int pages = familyRowCount<pageSummary>();
    Click_paste_meny(false);
    EXPECT_GT(familyRowCount<pageSummary>(), pages);
    // The page open before the paste is open again, drawn whole.
    EXPECT_EQ(doc().pageSetting.ref_nuSida, control);
    EXPECT_EQ(specsShown(), 1) << "the page open before the paste, opened again";

    // The reference texts of the circuit pages that name a point on a circuit page, those that
    // lead to the control page first.
    std::vector<std::pair<int, textRecord>> references;
    for (int row = 1; row < familyRowCount<pageSummary>(); ++row) {
        if (!get_pageSummary(row).aktiv || get_pageSummary(row).typ != 1)
            continue;
        oppnaSida(1, 0, 1, 0, 0, row, 1);
        const OpenPageState& p = doc().openPage;
        for (int i = 0; i < p.textNasta; ++i) {
            const textRecord& t = p.e_txt[i];
            if (t.Aktiv && (t.typ == 12 || t.typ == 15 || (t.typ >= 920 && t.typ <= 923)) && t.refSida > 0
                && t.refX >= 0 && get_pageSummary(t.refSida).typ == 1)
                references.emplace_back(row, t);
        }
    }
    std::stable_partition(
        references.begin(), references.end(), [&](const auto& r) { return r.second.refSida == control; });
    ASSERT_FALSE(references.empty()) << "no reference text names a point on a circuit page";
    // The first of them under a pixel of its own. The symbol that owns a reference text takes a
    // double-click on it (its editor opens), so the text is made one that no symbol owns, as a
    // free reference text is, and the click lands where the hit tests the double-click makes
    // before it (graphics, objects) find nothing.
    textRecord reference;
    bool reachable = false;
    for (size_t n = 0; n < references.size() && !reachable; ++n) {
        const auto& [row, candidate] = references[n];
        if (doc().pageSetting.ref_nuSida != row)
            oppnaSida(1, 0, 1, 0, 0, row, 1);
        RenderState& view = renderState();
        view.viewLeftX = candidate.X1 - 300000;
        view.viewRightX = candidate.X1 + 300000;
        view.viewTopY = candidate.Y1 - 200000;
        view.viewBottomY = candidate.Y1 + 200000;
        rescale_view();
        OpenPageState& page = doc().openPage;
        for (int i = 0; i < page.textNasta; ++i)
            if (page.e_txt[i].X1 == candidate.X1 && page.e_txt[i].Y1 == candidate.Y1
                && page.e_txt[i].typ == candidate.typ)
                page.e_txt[i].RefID = 0;
        const QPoint anchor = world_to_device_point(candidate.X1, candidate.Y1);
        for (int dy = -240; dy <= 240 && !reachable; dy += 4)
            for (int dx = -240; dx <= 240 && !reachable; dx += 4) {
                const QPoint pixel = anchor + QPoint(dx, dy);
                renderState().hitTestX1 = pixel.x();
                renderState().hitTestY1 = pixel.y();
                const int i = find_fieldText_at_click();
                reachable = i >= 0 && page.e_txt[i].X1 == candidate.X1 && page.e_txt[i].Y1 == candidate.Y1
                    && pick_graphicObject_at_click() < 0 && !find_object_at_click(false);
                editorState().cursorPixel = pixel;
            }
        if (reachable)
            reference = candidate;
    }
    ASSERT_TRUE(reachable) << "no reference text can be double-clicked alone";
    int specsThere = 0;
    for (int row = 1; row < familyRowCount<pageWireSpec>(); ++row)
        specsThere
            += get_pageWireSpec(row).aktiv && get_pageWireSpec(row).page_Ref == reference.refSida ? 1 : 0;
    ModalRunner::setHandler([](QDialog&) { return 2; });
    const auto clearHandler = qScopeGuard([] { ModalRunner::clearHandler(); });
    editorState().toolMode = 0;
    Tavla_Click_Dubbelklick();
    EXPECT_EQ(doc().pageSetting.ref_nuSida, reference.refSida);
    EXPECT_EQ(specsShown(), specsThere) << "the page a reference text leads to";
    EXPECT_EQ(logMarkerPoint.x, reference.refX);
    EXPECT_EQ(logMarkerPoint.y, reference.refY);
    EXPECT_TRUE(navigationMarker().running());

    // The next (or previous) page opened while the marker blinks shows none: its last tick
    // hides it for good.
    const pageSetting_Memory& there = doc().pageSetting;
    ASSERT_TRUE(there.pageDownSida_ID > 0 || there.pageUpSida_ID > 0);
    const int neighbour = there.pageDownSida_ID > 0 ? there.pageDownSida_ID : there.pageUpSida_ID;
    if (there.pageDownSida_ID > 0)
        openNextPage();
    else
        openLastPage();
    EXPECT_EQ(doc().pageSetting.ref_nuSida, neighbour);
    EXPECT_EQ(logMarkerPoint.x, -1);
    navigationMarker().tick();
    EXPECT_FALSE(navigationMarker().visible());
    EXPECT_FALSE(navigationMarker().running());
}

// The control circuit's wire specification copied and pasted further down its own wire: the
// paste's step opens the page again before it stores the pasted specification, and the walk of
// the potential then gives the specifications their kind (leading 162 or following 163) and
// group; undo gives the page's own specification back as it stood and redo the paste's result.
TEST_F(ExampleEdits, AWireSpecificationPastedOnItsOwnWireUndoesAndRedoesKindAndGroup)
{
    int spec = 0;
    for (int row = 1; row < familyRowCount<pageWireSpec>() && spec == 0; ++row)
        if (get_pageWireSpec(row).aktiv)
            spec = row;
    ASSERT_GT(spec, 0);
    const pageWireSpec original = get_pageWireSpec(spec);
    oppnaSida(1, 0, 1, 0, 0, original.page_Ref, 1);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, original.page_Ref);
    OpenPageState& p = doc().openPage;
    int entry = 0;
    for (int i = p.objektStart; i < p.objektNasta && entry == 0; ++i)
        if ((p.e_gfx[i].typ == 162 || p.e_gfx[i].typ == 163) && p.e_gfx[i].filID == spec)
            entry = i;
    ASSERT_GT(entry, 0);
    clear_selection();
    p.e_gfx[entry].selekt = true;
    Click_Copy(false);
    Click_paste_meny(false);
    ASSERT_EQ(editorState().toolMode, 21);
    // 1 mm further down the same wire, the short one between the stop and the start button.
    place_paste_at_click(original.x1, original.y1 + 10000, false);
    cancel_tool();
    int pasted = 0;
    for (int row = 1; row < familyRowCount<pageWireSpec>() && pasted == 0; ++row)
        if (row != spec && get_pageWireSpec(row).aktiv && get_pageWireSpec(row).page_Ref == original.page_Ref)
            pasted = row;
    ASSERT_GT(pasted, 0);
    struct KindAndGroup {
        qint32 typ;
        qint32 group;
        bool operator==(const KindAndGroup&) const = default;
    };
    const auto state = [](int row) {
        const pageWireSpec s = get_pageWireSpec(row);
        return KindAndGroup { s.typ, s.wireNumberChange };
    };
    // One specification leads the wire, the other follows it.
    const KindAndGroup ownAfter = state(spec);
    const KindAndGroup pastedAfter = state(pasted);
    EXPECT_NE(ownAfter.typ, pastedAfter.typ);
    EXPECT_EQ(ownAfter.group, pastedAfter.group);

    undo_lastStep();
    EXPECT_FALSE(get_pageWireSpec(pasted).aktiv);
    EXPECT_TRUE(state(spec) == (KindAndGroup { original.typ, original.wireNumberChange }));
    redo_nextStep();
    EXPECT_TRUE(state(spec) == ownAfter);
    EXPECT_TRUE(state(pasted) == pastedAfter);
}
