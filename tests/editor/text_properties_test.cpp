// Tests of texts in the drawing editor: the text properties dialog's rules (OK's checks, the
// rows it shows), the new-text command, and storing edited properties with their undo step.
#include "editor/property_dialog_view.h"
#include "editor/text_properties.h"
#include "editor/undo_steps.h"
#include "editor_page.h"
#include "model/error_service.h"
#include "model/number_helpers.h"
#include "model/open_page_writers.h"
#include "model/project_settings.h"
#include "model/record_families_pages.h"
#include "model/undo_list.h"
#include "support/shipped_language.h"

#include <functional>
#include <set>

namespace
{

// Shows nothing: `answer` runs on the model as the user would and gives the result.
class AnsweringDialogs : public PropertyDialogView
{
public:
    // The result 1 stands for OK and 2 for cancel, so a test that sets no answer cancels the
    // dialog.
    std::function<int(TtextPropModel&)> answer = [](TtextPropModel&) { return 2; };
    TtextPropModel shown;
    int showTextProp(TtextPropModel& d) override
    {
        // Copied before the answer runs, so shown holds what the dialog opened with and not what
        // the user then entered.
        shown = d;
        return answer(d);
    }
    int showGfxEgenskaper(TgfxEgenskaperModel&) override { return 2; }
    int showEditBitmap(TeditBitmapModel&) override { return 2; }
};

// Runs the text commands on an open page with AnsweringDialogs in place of the real dialogs. A
// test sets dialogs.answer, points editorState().grabbedObject at a text and calls the command. It
// then compares the stored pageText, the record on the page, or dialogs.shown, which tells what
// the dialog opened with.
class TextPropertiesTest : public EditorPageTest
{
protected:
    void SetUp() override
    {
        EditorPageTest::SetUp();
        doc().projectFolder = QStringLiteral("/tmp/text-properties-test/");
        doc().pageSetting.nuSidaTyp = 1;
        doc().pageSetting.undoFile = QStringLiteral("undo");
        reset_undoList();
        add_pageText(pageText {});
        m_previous = installPropertyDialogView(&dialogs);
    }
    void TearDown() override
    {
        // The view is a member of the fixture, so leaving it installed would keep a pointer to a
        // destroyed object.
        installPropertyDialogView(m_previous);
        undoList().clear();
        EditorPageTest::TearDown();
    }
    // A stored text of the page.
    static int addStoredText(const QString& text, int rot = 0)
    {
        const int t = addText(1, 100000, 100000, text);
        // Set on the page's record before storing, which lets a test store a rotation that the
        // dialog would not offer, such as 45.
        page().e_txt[t].Rot = rot;
        store_textRecord(t, 0, 0, true);
        return t;
    }

    AnsweringDialogs dialogs;
    PropertyDialogView* m_previous = nullptr;
};

TEST(TextPropModelTest, OkChecksTheTextAndTakesTheDialogsValues)
{
    struct Case {
        const char* name;
        QString memo;
        double height;
        int rotation;
        int kind;
        int error;
        QString text;
        int size;
    };
    // The height is kept in ten-thousandths: 2.5 gives 25000, and 1.00004 gives 10000.4, which
    // rounds to 10000. A line break becomes the marker U+00A4. Kind 0 is refused with 309; an
    // empty text is refused with 310 for kind 1 but accepted for kind 130.
    const Case cases[] = {
        { "two lines become one with the marker", QStringLiteral("a\nb"), 2.5, 90, 1, 0,
            QStringLiteral("a\u00A4b"), 25000 },
        { "a height rounds to the nearest unit", QStringLiteral("x"), 1.00004, 0, 1, 0, QStringLiteral("x"),
            10000 },
        { "no kind chosen", QStringLiteral("x"), 2, 0, 0, 309, {}, 0 },
        { "an empty plain text", QString(), 2, 0, 1, 310, {}, 0 },
        { "an empty field text may be empty", QString(), 2, 0, 130, 0, QString(), 20000 },
    };
    for (const Case& c : cases) {
        TtextPropModel d;
        EXPECT_EQ(d.accept(c.memo, c.height, c.rotation, 3, c.kind, -1), c.error) << c.name;
        // After a refusal only the error number is checked; the text and size in those rows are
        // fillers.
        if (c.error == 0) {
            EXPECT_EQ(d.textEdit, c.text) << c.name;
            EXPECT_EQ(d.res_size, c.size) << c.name;
            EXPECT_EQ(d.res_rot, c.rotation) << c.name;
            EXPECT_EQ(d.res_just, 3) << c.name;
            EXPECT_EQ(d.textTyp, c.kind) << c.name;
        }
    }
}

TEST(TextPropModelTest, TheOptionalRowsStackInTheirOrder)
{
    TtextPropModel d;
    d.pageType = 64;
    using R = TextPropLayout;
    // The rows depend on both the page type and the kind, and the kind row comes last whenever
    // there are optional rows here. The parentheses keep the comma in the list from splitting the
    // macro's arguments.
    EXPECT_EQ(d.layout(112).rows, (std::vector<R::Row> { R::NumberedText, R::Kind }));
    EXPECT_EQ(d.layout(112).numberedCaption, 2567);
    EXPECT_EQ(d.layout(90).rows, (std::vector<R::Row> { R::Description, R::Kind }));
    EXPECT_EQ(d.layout(90).descriptionMaxLength, 30);
    EXPECT_EQ(d.layout(1550).rows, (std::vector<R::Row> { R::RelativePage, R::Kind }));
    d.pageType = 1;
    // On page type 1 a plain text has no optional rows, and the kind list holds a single item.
    EXPECT_TRUE(d.layout(1).rows.empty());
    EXPECT_EQ(d.kind_items(), std::vector<int> { 4186 });
}

// Every kind the kind list can offer, for any library object, dialog alternative and drawing
// header page type, is a shipped text in both languages that begins with its kind code, so the
// list never shows a missing text and every item it shows can be chosen.
class TextKindNamesTest : public ShippedLanguage
{
};

TEST_F(TextKindNamesTest, EveryKindTheListOffersHasATextInBothLanguages)
{
    // A set, because the sweeps below offer many of the same kinds again and each text needs only
    // one check.
    std::set<int> offered;
    TtextPropModel d;
    d.pageType = 1;
    for (int n : d.kind_items())
        offered.insert(n);
    d.pageType = 64;
    d.libraryObjectKind = 198;
    // The model's own field is the loop variable, so that kind_items() sees each value in turn.
    // The next sweep does the same with text_typAlternativ for another library object.
    for (d.headerPageType = 0; d.headerPageType <= 99; ++d.headerPageType)
        for (int n : d.kind_items())
            offered.insert(n);
    d.libraryObjectKind = 140;
    for (d.text_typAlternativ = 0; d.text_typAlternativ <= 30; ++d.text_typAlternativ)
        for (int n : d.kind_items())
            offered.insert(n);
    // Without this floor the test would pass with nothing to check if the sweeps offered few kinds
    // or none.
    ASSERT_GT(offered.size(), 600u);
    // The lookup below reads from the opened files, so they stay open until the loop has ended.
    ASSERT_TRUE(lang_open_files());
    for (int n : offered) {
        for (int column : { 1, 2 }) {
            const QString text = lang_get_text_opened_exact(n, column);
            // A missing text comes back as a placeholder that begins with "?(".
            EXPECT_FALSE(text.startsWith(QStringLiteral("?("))) << "text " << n << " column " << column;
            // The number before the point is the item's kind code. It must be above 0, since
            // accept refuses kind 0 as no choice.
            EXPECT_GT(get_number_before_point(text), 0) << "text " << n << " column " << column;
        }
    }
    lang_close_files();
}

TEST_F(TextPropertiesTest, EveryJustificationAndRotationIsStoredAsTheDialogShowsIt)
{
    const int t = addStoredText(QStringLiteral("old"));
    // The row is read once and used for all 36 combinations, so every edit must write back to the
    // same stored row instead of adding a new one.
    const int row = page().e_txt[t].FilID;
    for (int just = 1; just <= 9; ++just) {
        for (int rotation : { 0, 90, 180, 270 }) {
            // The lambda holds references to the loop variables; it is replaced before they go out
            // of scope.
            dialogs.answer = [&](TtextPropModel& d) {
                return d.accept(QStringLiteral("new\ntext"), 3.5, rotation, just, 1, -1) == 0 ? 1 : 2;
            };
            // The command edits the grabbed text, so the index is set before each opening.
            editorState().grabbedObject = t;
            edit_text_properties();
            const pageText stored = get_pageText(row);
            EXPECT_EQ(stored.textJust, just) << just << " " << rotation;
            EXPECT_EQ(stored.textRot, rotation) << just << " " << rotation;
            EXPECT_EQ(stored.textH, 35000);
            EXPECT_EQ(stored.text[0], QStringLiteral("new\u00A4text"));
            // The next opening shows what was stored.
            editorState().grabbedObject = t;
            // Cancelling the second opening leaves the stored text alone while shown still records
            // the values it was opened with.
            dialogs.answer = [](TtextPropModel&) { return 2; };
            edit_text_properties();
            EXPECT_EQ(dialogs.shown.res_just, just);
            EXPECT_EQ(dialogs.shown.res_rot, rotation);
            EXPECT_EQ(dialogs.shown.res_size, 35000);
        }
    }
    EXPECT_TRUE(doc().pageModified);
}

TEST_F(TextPropertiesTest, AStoredRotationOutsideTheFourShowsZeroAndError227)
{
    const int t = addStoredText(QStringLiteral("tilted"), 45);
    editorState().grabbedObject = t;
    // Cleared so that the 227 checked below can only come from this opening.
    errorMsg().shownNr = 0;
    dialogs.answer
        = [](TtextPropModel& d) { return d.accept(QStringLiteral("tilted"), 2, 180, 5, 1, -1) == 0 ? 1 : 2; };
    edit_text_properties();
    EXPECT_EQ(errorMsg().shownNr, 227);
    EXPECT_EQ(dialogs.shown.res_rot, 0);
    // The fallback to 0 is only what the dialog shows at first; OK with 180 replaces the stored
    // 45.
    EXPECT_EQ(get_pageText(page().e_txt[t].FilID).textRot, 180);
}

TEST_F(TextPropertiesTest, CancelChangesNothingAndRecordsNoStep)
{
    const int t = addStoredText(QStringLiteral("kept"));
    const pageText before = get_pageText(page().e_txt[t].FilID);
    // Counted after the text is stored, so that only a step recorded by the cancelled edit would
    // change the number.
    const int records = undoRecordCount();
    editorState().grabbedObject = t;
    edit_text_properties();
    EXPECT_EQ(get_pageText(page().e_txt[t].FilID), before);
    EXPECT_EQ(undoRecordCount(), records);
}

TEST_F(TextPropertiesTest, ANewTextGoesIntoTheSlotInUseAndArmsTheTextTool)
{
    // Selects the slot of Text that the new text goes into; slots 1 to 15 apart from this one must
    // stay empty.
    doc().projectSetting.useTranslation = 2;
    dialogs.answer
        = [](TtextPropModel& d) { return d.accept(QStringLiteral("Pump"), 5, 90, 1, 1, -1) == 0 ? 1 : 2; };
    new_text_from_dialog();
    // The new text waits at the next free place of the page's texts, and tool mode 6 is the text
    // tool that will place it. No existing text is grabbed, hence -1.
    const textRecord& t = page().e_txt[page().textNasta];
    EXPECT_EQ(editorState().toolMode, 6);
    EXPECT_EQ(editorState().grabbedObject, -1);
    EXPECT_EQ(t.Text[2], QStringLiteral("Pump"));
    for (int slot = 1; slot < 16; ++slot)
        if (slot != 2) {
            EXPECT_TRUE(t.Text[size_t(slot)].isEmpty()) << slot;
        }
    EXPECT_EQ(t.Size, 50000);
    EXPECT_EQ(t.Rot, 90);
    EXPECT_EQ(t.Just, 1);
    // A GUID written with its hyphens and braces has 38 characters.
    EXPECT_EQ(t.guid.size(), 38);

    // Cancel arms nothing.
    editorState().toolMode = 0;
    dialogs.answer = [](TtextPropModel&) { return 2; };
    new_text_from_dialog();
    EXPECT_EQ(editorState().toolMode, 0);
}

// The dialog's model is shared with the point and text editing: a new text does not start with
// the text and description edited last.
TEST_F(TextPropertiesTest, ANewTextStartsEmptyAfterAnEditedText)
{
    const int t = addStoredText(QStringLiteral("X1"));
    editorState().grabbedObject = t;
    // The default answer cancels, yet merely opening the dialog leaves X1 in the shared model,
    // which the assertion confirms before the new text is tried.
    edit_text_properties();
    ASSERT_EQ(dialogs.shown.textEdit, QStringLiteral("X1"));
    // A connection point's dialog leaves its description behind as well.
    textProp().tBesk = QStringLiteral("Supply");
    dialogs.answer = [](TtextPropModel&) { return 2; };
    new_text_from_dialog();
    EXPECT_TRUE(dialogs.shown.textEdit.isEmpty());
    EXPECT_TRUE(dialogs.shown.tBesk.isEmpty());
    EXPECT_EQ(editorState().toolMode, 0);
}

} // namespace

namespace
{

// A component symbol (kind 145) offers the component field codes only when it holds the
// component-symbol area.
TEST_F(TextPropertiesTest, AComponentSymbolWithItsAreaOffersTheComponentTexts)
{
    // Without the area the choice is alternative 2; the same call gives 4 once an active record of
    // type 128 is on the page.
    const TextPropKindChoice without = text_prop_kind_choice(0, 1, 145, true);
    EXPECT_EQ(without.alternative, 2);
    EXPECT_EQ(without.helpContext, 3270);
    objektRecord area;
    area.aktiv = true;
    area.typ = 128;
    add(area);
    const TextPropKindChoice with = text_prop_kind_choice(0, 1, 145, true);
    EXPECT_EQ(with.captionText, 2571);
    EXPECT_EQ(with.alternative, 4);
    EXPECT_EQ(with.helpContext, 3340);
    // objektNasta is one past the last record, so this is the area just added. It stays in the
    // array with only aktiv cleared, which shows that the search looks at the flag and not just at
    // the type.
    page().e_gfx[page().objektNasta - 1].aktiv = false;
    EXPECT_EQ(text_prop_kind_choice(0, 1, 145, true).alternative, 2) << "an erased area counts not";
}

} // namespace
