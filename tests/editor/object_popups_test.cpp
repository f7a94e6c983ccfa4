// Tests of the object popups: the hit test of placed objects and the popup it chooses, the
// symbol menu's jump list, and opening the properties of the selection in turn, also when a
// dialog reopens the page under the queue.
#include "editor/click_dispatch.h"
#include "editor/graphic_object_edit.h"
#include "editor/object_popups.h"
#include "editor/property_dialog_view.h"
#include "editor/selection.h"
#include "editor/symbol_editor_open.h"
#include "editor/text_properties.h"
#include "editor/undo_steps.h"
#include "editor_page.h"
#include "model/open_page_writers.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/symbib_state.h"
#include "model/undo_list.h"
#include "render/navigation_marker.h"

#include <functional>
#include <vector>

namespace
{

// Records what each dialog was shown with and answers as told; `onShow` runs while a dialog is
// up (to stand for a dialog that reopens the page).
class FakeDialogs : public PropertyDialogView
{
public:
    std::vector<QPoint> shownGraphics;
    std::vector<QString> shownTexts;
    int answer = 2;
    std::function<void()> onShow;

    int showTextProp(TtextPropModel& d) override
    {
        shownTexts.push_back(d.textEdit);
        if (onShow)
            onShow();
        return answer;
    }
    int showGfxEgenskaper(TgfxEgenskaperModel& d) override
    {
        shownGraphics.emplace_back(d.res_x1, d.res_y1);
        if (onShow)
            onShow();
        return answer;
    }
    int showEditBitmap(TeditBitmapModel&) override { return answer; }
};

class ObjectPopupsTest : public EditorPageTest
{
protected:
    void SetUp() override
    {
        EditorPageTest::SetUp();
        doc().projectFolder = QStringLiteral("/tmp/object-popups-test/");
        doc().pageSetting.nuSidaTyp = 1;
        doc().pageSetting.undoFile = QStringLiteral("undo");
        reset_undoList();
        add_pageGrafik(pageGrafik {});
        add(graphicEntry(2, 0, 0, 1000, 0)); // the page frame, before objektStart
        page().objektStart = 1;
        m_previous = installPropertyDialogView(&dialogs);
    }
    void TearDown() override
    {
        installPropertyDialogView(m_previous);
        undoList().clear();
        EditorPageTest::TearDown();
    }

    // A placed object of `kind` at world (x, y): its anchor and a locked line 100 pixels long.
    static int addPlaced(int kind, int x, int y, int row = 1)
    {
        objektRecord anchor = graphicEntry(kind, x, y);
        anchor.lock = true;
        anchor.filID = row;
        const int a = add(anchor);
        page().e_gfx[a].refID = a;
        addPart(a, graphicEntry(2, x, y, x + 100000, y));
        return a;
    }
    // A stored, selected free line from (x, y) 50 mm to the right.
    static int addStoredLine(int x, int y)
    {
        const int i = add(graphicEntry(2, x, y, x + 500000, y));
        store_objektRecord(i, 0);
        page().e_gfx[i].selekt = true;
        return i;
    }

    FakeDialogs dialogs;
    PropertyDialogView* m_previous = nullptr;
};

TEST_F(ObjectPopupsTest, TheHitTestNamesThePartAndItsOwner)
{
    const int symbol = addPlaced(140, 200000, 200000);
    const int label = addText(2, 200000, 400000, QStringLiteral("K1"), symbol);
    addText(1, 200000, 600000, QStringLiteral("free text"));
    struct Case {
        const char* name;
        QPoint click;
        std::optional<int> reference;
    };
    const Case cases[] = {
        { "a line of the symbol", { 250000, 200000 }, symbol + 1 },
        { "the symbol's own label", { 205000, 395000 }, -label },
        { "a free text is no placed object", { 205000, 595000 }, std::nullopt },
        { "nothing", { 800000, 800000 }, std::nullopt },
    };
    for (const Case& c : cases) {
        clickAt(c.click.x(), c.click.y());
        const std::optional<int> hit = find_object_at_click(true);
        EXPECT_EQ(hit, c.reference) << c.name;
        if (hit) {
            EXPECT_EQ(owner_of_object_reference(*hit), symbol) << c.name;
        }
    }
    // Without a project nothing is a placed object on a drawing page; in the library's symbol
    // editor the parts of an engraving or layout symbol have owners, other symbols' do not.
    doc().projectFolder.clear();
    clickAt(250000, 200000);
    EXPECT_FALSE(find_object_at_click(true).has_value());
    const QString libraryBefore = openSymbibPath;
    openSymbibPath = QStringLiteral("/tmp/object-popups-test/library.qld");
    doc().pageSetting.nuSidaTyp = 64;
    for (const qint32 objectType : { 194, 200, 140 }) {
        symbolEditor().res_symboltyp = objectType;
        clickAt(250000, 200000);
        EXPECT_EQ(find_object_at_click(false).has_value(), objectType != 140) << objectType;
    }
    symbolEditor().res_symboltyp = 0;
    openSymbibPath = libraryBefore;
}

TEST_F(ObjectPopupsTest, ARightClickOnAPlacedObjectOpensTheMenuOfItsKind)
{
    struct Case {
        int kind;
        const char* menu;
        int family;
    };
    const Case cases[] = {
        { 140, "editSymbolPopup", 1 },
        { 144, "editSymbolPopup", 2 },
        { 81, "editSymbolPopup", 0 },
        { 152, "editSymbolPopup", 1 },
        { 161, "editWirePopup", -1 },
        { 211, "layout_Popup", -1 },
        { 146, "", -1 },
    };
    for (const Case& c : cases) {
        page().objektNasta = 1;
        const int a = addPlaced(c.kind, 200000, 200000);
        const DrawingPopup popup = right_click_popup(250, 200);
        EXPECT_EQ(popup.menu, QString::fromLatin1(c.menu)) << c.kind;
        EXPECT_EQ(popup.family, c.family) << c.kind;
        EXPECT_EQ(editorState().grabbedObject, a) << c.kind;
    }
}

// A cable mark drawn just beside a motor's outline: the object drawn under the pointer wins over
// the one stored first within the tolerance; with neither under the pointer the tolerance
// decides, in stored order. Right click and double click share the test.
TEST_F(ObjectPopupsTest, TheObjectUnderThePointerWinsOverALargerOneBesideIt)
{
    const int motor = addPlaced(140, 200000, 200000);
    const int cableMark = addPlaced(144, 240000, 204000);
    struct Case {
        const char* name;
        QPoint pixel;
        int grabbed;
    };
    const Case cases[] = {
        { "on the cable mark", { 250, 204 }, cableMark },
        { "on the motor", { 250, 200 }, motor },
        { "between them", { 250, 202 }, motor },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        right_click_popup(c.pixel.x(), c.pixel.y());
        EXPECT_EQ(editorState().grabbedObject, c.grabbed);
        EXPECT_FALSE(renderState().hitTestExact) << "the exact pass ends with the test";
    }
}

TEST_F(ObjectPopupsTest, ARightClickGrabsTheFreeObjectItsMenuActsOn)
{
    const int line = add(graphicEntry(2, 100000, 100000, 300000, 100000));
    const int text = addText(1, 200000, 500000, QStringLiteral("note"));
    const int picture = addPicture(11, 600000, 600000, 100000, 100000);
    struct Case {
        QPoint pixel;
        const char* menu;
        int grabbed;
    };
    const Case cases[] = {
        { { 200, 100 }, "editStaticGfx", line },
        { { 205, 495 }, "editStaticText", text },
        { { 650, 650 }, "editBMP", picture },
        { { 900, 900 }, "popupInget", -1 },
    };
    for (const Case& c : cases) {
        editorState().grabbedObject = 77;
        EXPECT_EQ(right_click_popup(c.pixel.x(), c.pixel.y()).menu, QString::fromLatin1(c.menu)) << c.menu;
        EXPECT_EQ(editorState().grabbedObject, c.grabbed) << c.menu;
    }
}

TEST_F(ObjectPopupsTest, TheJumpListHoldsEachReferencedPageOnceInCaptionOrder)
{
    add_pageSummary(pageSummary {});
    for (int number : { 7, 12, 3 }) {
        pageSummary s;
        s.aktiv = true;
        s.sidnummer = number;
        add_pageSummary(s);
    }
    const int symbol = addPlaced(140, 200000, 200000);
    // Reference texts to pages 1 (number 7), 2 (12), 1 again and 3 (3); one of another symbol.
    for (auto [pageRow, owner] :
        { std::pair { 1, symbol }, { 2, symbol }, { 1, symbol }, { 3, symbol }, { 3, 99 } }) {
        const int t = addText(12, 0, 0, QStringLiteral("ref"), owner);
        page().e_txt[t].refSida = pageRow;
        page().e_txt[t].refX = pageRow == 2 ? -5 : 1000;
        page().e_txt[t].refY = 2000;
    }
    editorState().grabbedObject = symbol;
    const SymbolPopupState st = prepare_symbolPopup(1);
    ASSERT_EQ(st.navigationCount, 3);
    EXPECT_TRUE(st.renameSymbol);
    EXPECT_FALSE(st.renameCrossRef);
    EXPECT_FALSE(st.cableRename);
    EXPECT_TRUE(st.turnEnabled);
    // Sorted as texts: "/12", "/3", "/7".
    EXPECT_EQ(navigeringList[1].pageFilID, 2);
    EXPECT_EQ(navigeringList[1].x, -1);
    EXPECT_EQ(navigeringList[2].pageFilID, 3);
    EXPECT_EQ(navigeringList[3].pageFilID, 1);
    EXPECT_EQ(navigeringList[3].x, 1000);
    EXPECT_EQ(navigeringList[4].pageFilID, 0);

    // A cable part has no jump list of reference texts, and shows the cable rename item.
    page().objektNasta = 1;
    editorState().grabbedObject = addPlaced(144, 200000, 200000, 0);
    const SymbolPopupState cable = prepare_symbolPopup(2);
    EXPECT_TRUE(cable.cableRename);
    EXPECT_EQ(cable.navigationCount, 0);
}

TEST_F(ObjectPopupsTest, TheTurnMenuOfAnObjectWithoutAnActiveRowHasNothingToChoose)
{
    for (int kind : { 140, 153 }) {
        page().objektNasta = 1;
        editorState().grabbedObject = addPlaced(kind, 200000, 200000, 5);
        const auto items = sym_RotClick();
        const bool crossRef = kind == 153;
        for (size_t v = 0; v < items.size(); ++v) {
            EXPECT_FALSE(items[v].enabled) << kind << " item " << v;
            EXPECT_EQ(items[v].visible, v < 4 || crossRef) << kind << " item " << v;
        }
        EXPECT_EQ(items[0].captionText, crossRef ? kTurnCaptionCrossRef : 542);
    }
}

TEST_F(ObjectPopupsTest, TheQueueTakesTheSelectionInPositionOrder)
{
    const int right = addStoredLine(300000, 100000);
    const int lowerLeft = addStoredLine(100000, 300000);
    const int upperLeft = addStoredLine(100000, 200000);
    const int text = addText(1, 200000, 100000, QStringLiteral("note"));
    page().e_txt[text].Selekt = true;
    page().e_txt[text].FilID = 4;
    addText(1, 50000, 50000, QStringLiteral("not selected"));
    const auto rows = [](const std::vector<EditQueueItem>& q) {
        std::vector<std::pair<int, int>> r;
        for (const EditQueueItem& e : q)
            r.emplace_back(e.kind, e.x);
        return r;
    };
    using V = std::vector<std::pair<int, int>>;
    EXPECT_EQ(
        rows(build_edit_queue(true)), (V { { 2, 100000 }, { 2, 100000 }, { 6, 200000 }, { 2, 300000 } }));
    const std::vector<EditQueueItem> forward = build_edit_queue(true);
    EXPECT_EQ(forward[0].row, upperLeft);
    EXPECT_EQ(forward[1].row, lowerLeft);
    const std::vector<EditQueueItem> backward = build_edit_queue(false);
    EXPECT_EQ(rows(backward), (V { { 2, 300000 }, { 6, 200000 }, { 2, 100000 }, { 2, 100000 } }));
    EXPECT_EQ(backward[0].row, right);
    EXPECT_EQ(backward[2].row, lowerLeft);
}

TEST_F(ObjectPopupsTest, EditInTurnWithNothingSelectedOpensNoDialog)
{
    add(graphicEntry(2, 100000, 100000, 200000, 100000));
    edit_selection_in_turn(true);
    EXPECT_TRUE(dialogs.shownGraphics.empty());
    EXPECT_TRUE(dialogs.shownTexts.empty());
}

TEST_F(ObjectPopupsTest, EditInTurnFindsEachObjectAgainAfterADialogReopenedThePage)
{
    addStoredLine(100000, 100000);
    addStoredLine(300000, 300000);
    // The first dialog "reopens" the page: its entries come back in another order, so the
    // second line no longer lies at the index it was queued with.
    dialogs.onShow = [this] {
        if (dialogs.shownGraphics.size() != 1)
            return;
        std::swap(page().e_gfx[1], page().e_gfx[2]);
    };
    edit_selection_in_turn(true);
    ASSERT_EQ(dialogs.shownGraphics.size(), 2u);
    EXPECT_EQ(dialogs.shownGraphics[0], QPoint(100000, 100000));
    EXPECT_EQ(dialogs.shownGraphics[1], QPoint(300000, 300000));
}

TEST_F(ObjectPopupsTest, EditInTurnSkipsATextThatAnEarlierDialogMoved)
{
    const int first = addText(1, 100000, 100000, QStringLiteral("first"));
    const int second = addText(1, 200000, 100000, QStringLiteral("second"));
    for (int t : { first, second }) {
        page().e_txt[t].Selekt = true;
        page().e_txt[t].FilID = t + 1;
    }
    dialogs.onShow = [this, second] { page().e_txt[second].X1 += 1000; };
    edit_selection_in_turn(true);
    EXPECT_EQ(dialogs.shownTexts, (std::vector<QString> { QStringLiteral("first") }));
}

TEST_F(ObjectPopupsTest, TheLibrarysFixedFieldTextsCannotBeCut)
{
    const int text = addText(1, 0, 0, QStringLiteral("t"));
    editorState().grabbedObject = text;
    EXPECT_TRUE(editStaticTextPopup());
    openSymbibPath = QStringLiteral("/tmp/lib.qld");
    for (int refID : { 113, 141, 142, 160, 162, 6 }) {
        page().e_txt[text].RefID = refID;
        EXPECT_EQ(editStaticTextPopup(), refID == 6) << refID;
    }
    openSymbibPath.clear();
}

} // namespace
