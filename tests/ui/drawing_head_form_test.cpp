// The drawing head properties dialog driven as a user fills it: a head created and stored with
// its page type's settings and read back, the OK check's errors, an older head without margins,
// and the layout that follows the page type.
#include "editor/symbol_editor_open.h"
#include "formats/library/drawing_head_properties.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_objects_fixture.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "ui/library/drawing_head_form.h"
#include "ui/library/library_commands.h"
#include "ui/modal_runner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace
{

// Runs the drawing head dialog against library 1, which holds one A4 page format besides what a
// test adds. The dialog is reached through ritHuvud_new and ritHuvud_edit. A ScopedModalHandler
// receives it in place of a user, and the number the handler returns is what the dialog closes
// with.
class DrawingHeadForm : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        // The library state is cleared before the library is made, because a reset afterwards
        // would take the page format with it.
        symbib_reset_state();
        installSymbibSlotAccess();
        makeLibrary(1);
        symbolBib_v200 a4 = newHeader(symbibTyp_pageFormat, QStringLiteral("A4"));
        // Sizes are counted in 1/10000 mm, so 2970000 by 2100000 is 297 by 210 mm, A4 lying down.
        a4.edit_XSize = 2970000;
        a4.edit_ySize = 2100000;
        pageFormat = addObject(1, a4);
    }
    void TearDown() override
    {
        // The form goes first, so that the next test builds a new one and meets no values typed
        // here.
        destroyDrawingHeadForm();
        symbib_reset_state();
        ShippedLanguage::TearDown();
    }

    // Answers the dialog as a user: fills it, presses OK, and gives what it closed with.
    static ModalRunner::Handler user(std::function<void(TritH_prop&)> fill)
    {
        // The handler is used after this call has returned, so fill is captured by copy. The
        // static cast requires that the dialog being run is the drawing head form.
        return [fill](QDialog& dialog) {
            auto& form = static_cast<TritH_prop&>(dialog);
            fill(form);
            form.okClick();
            return form.result();
        };
    }

    static void choosePageType(TritH_prop& form, qint32 pageType)
    {
        // The list is addressed by position, not by page type number, so the number is looked up
        // first. A type that is not in drawing_head_page_types() gives -1, which leaves the list
        // with nothing chosen.
        form.pageTypeBox()->setCurrentIndex(int(drawing_head_page_types().indexOf(pageType)));
    }

    // Records the numbers of the errors shown, and replies to questions with the value held in
    // answer.
    ScopedMessageWindows messages;
    qint32 pageFormat = 0;
};

} // namespace

// Takes one head the whole way round: typed in the dialog, stored by OK, read as a raw library
// object, then loaded into the dialog again.
TEST_F(DrawingHeadForm, ANewHeadIsStoredWithItsPageTypeSettingsAndReadBack)
{
    ScopedModalHandler handler(user([&](TritH_prop& form) {
        form.nameEdit()->setText(QStringLiteral(" Terminal plan "));
        form.descriptionEdit()->setText(QStringLiteral("Terminals in groups"));
        choosePageType(form, 73);
        form.set_ritMall(pageFormat, 0); // as the page format choice does
        form.marginBox()->setChecked(true);
        form.valueEdit(QStringLiteral("margLef"))->setValue(12.5);
        // The columns run from 20 to 290, a width of 270. At 40 plus a gap of 10 for a column that
        // makes 5.4, cut to the 5 whole columns expected in slot 19.
        form.valueEdit(QStringLiteral("maxX_15"))->setValue(290);
        form.valueEdit(QStringLiteral("startX_15"))->setValue(20);
        form.valueEdit(QStringLiteral("exX_15"))->setValue(40);
        form.valueEdit(QStringLiteral("adderaX_15"))->setValue(10);
    }));
    const qint32 id = ritHuvud_new(0);
    // Asserted rather than expected, because the checks below read the object with this number.
    ASSERT_GT(id, 1);
    EXPECT_TRUE(messages.errors.isEmpty());

    const symbolBib_v200 h = symbib_get_symbolBib(1, id);
    EXPECT_EQ(h.typ, symbibTyp_drawingHeader);
    // The blanks typed before and after the name are not stored.
    EXPECT_EQ(h.symbolNamn, QStringLiteral("Terminal plan"));
    EXPECT_EQ(h.info_symID, 73);
    EXPECT_EQ(h.info_ioPunkter2, pageFormat);
    EXPECT_EQ(h.info_groupAntal[25], 125000); // the left margin in 1/10000 mm
    EXPECT_EQ(h.info_groupAntal[19], 5); // (290 - 20) div (40 + 10) columns
    EXPECT_EQ(h.info_groupAntal[21], kDrawingHeadMarginMark);

    // Opened again, the dialog shows what was typed.
    QString shownName, shownFormat;
    double shownMargin = 0;
    bool marginsUsed = false;
    // This handler answers the second opening. It reads the fields without pressing OK and returns
    // 2, so ritHuvud_edit gives 0 instead of the head's number.
    ScopedModalHandler again([&](QDialog& dialog) {
        auto& form = static_cast<TritH_prop&>(dialog);
        shownName = form.nameEdit()->text();
        shownFormat = form.pageFormatText()->text();
        shownMargin = form.valueEdit(QStringLiteral("margLef"))->value();
        marginsUsed = form.marginBox()->isChecked();
        return 2;
    });
    EXPECT_EQ(ritHuvud_edit(id), 0);
    EXPECT_EQ(shownName, QStringLiteral("Terminal plan"));
    EXPECT_EQ(shownFormat, QStringLiteral("A4"));
    EXPECT_DOUBLE_EQ(shownMargin, 12.5);
    EXPECT_TRUE(marginsUsed);
}

// A head edited while the symbol editor shows it is shown again as it was stored.
TEST_F(DrawingHeadForm, AHeadEditedWhileOpenInTheEditorIsShownAsStored)
{
    // An optional lets the test take one handler away and install the next within the same scope,
    // one for each opening of the dialog.
    std::optional<ScopedModalHandler> handler;
    handler.emplace(user([&](TritH_prop& form) {
        form.nameEdit()->setText(QStringLiteral("FRAME"));
        form.set_ritMall(pageFormat, 0);
    }));
    const qint32 id = ritHuvud_new(1);
    ASSERT_GT(id, 1);
    ASSERT_TRUE(symbib_oppnaSymbol(false, false, id, 1));
    // Remembered so that the checks after the edit can tell a page setting that was loaded again
    // from one left as it was.
    const qint32 before = doc().pageSetting.ritningsHuvudX_start;

    handler.reset();
    handler.emplace(user([](TritH_prop& form) { form.valueEdit(QStringLiteral("startX"))->setValue(15); }));
    EXPECT_EQ(ritHuvud_edit(id), id);
    EXPECT_EQ(symbolEditor().openSymbibObjekt, id);
    EXPECT_NE(doc().pageSetting.ritningsHuvudX_start, before);
    // The typed 15 mm in 1/10000 mm: 15 * 10000.
    EXPECT_EQ(doc().pageSetting.ritningsHuvudX_start, 150000);

    // Withdrawn, it keeps no drawing, and the editor shows it so, without an error.
    messages.answer = 1;
    handler.reset();
    handler.emplace(user([](TritH_prop& form) {
        // The position in the status list is the status number that gets stored, here 2.
        form.findChild<QComboBox*>(QStringLiteral("statusCB"))->setCurrentIndex(2);
    }));
    EXPECT_EQ(ritHuvud_edit(id), id);
    EXPECT_EQ(symbib_get_symbolBib(1, id).status, 2);
    EXPECT_EQ(messages.errors, QList<int>());
    EXPECT_EQ(symbolEditor().openSymbibObjekt, id);
}

// Each label style of the frame's zones (numbers, lower-case and upper-case letters) is offered,
// stored and shown again as it was: opening a head and pressing OK changes none of them.
TEST_F(DrawingHeadForm, EveryZoneLabelStyleIsOfferedAndKept)
{
    // Rows take the opposite style of the columns, giving the pairs 0 and 2, 1 and 1, 2 and 0. A
    // dialog that mixed up the two lists would fail in the first and last pass.
    for (int style = 0; style <= 2; ++style) {
        SCOPED_TRACE(style);
        ScopedModalHandler handler(user([&](TritH_prop& form) {
            // Each pass needs its own name, since a head with a name already in use is refused
            // with error 285.
            form.nameEdit()->setText(QStringLiteral("Zones %1").arg(style));
            choosePageType(form, 1);
            form.set_ritMall(pageFormat, 0);
            auto* columns = form.findChild<QComboBox*>(QStringLiteral("cbX"));
            auto* rows = form.findChild<QComboBox*>(QStringLiteral("cbY"));
            // A failed assertion here leaves only this lambda; user() still presses OK afterwards.
            ASSERT_EQ(columns->count(), 3);
            columns->setCurrentIndex(style);
            rows->setCurrentIndex(2 - style);
        }));
        const qint32 id = ritHuvud_new(0);
        ASSERT_GT(id, 1);
        // Opened again and confirmed unchanged.
        int shownColumns = -1, shownRows = -1;
        // The second opening presses OK with nothing changed, so the values checked below have
        // been through loading and storing once more. The start values of -1 fit no style, so a
        // dialog that never opened would fail too.
        ScopedModalHandler again(user([&](TritH_prop& form) {
            shownColumns = form.findChild<QComboBox*>(QStringLiteral("cbX"))->currentIndex();
            shownRows = form.findChild<QComboBox*>(QStringLiteral("cbY"))->currentIndex();
        }));
        ritHuvud_edit(id);
        EXPECT_EQ(shownColumns, style);
        EXPECT_EQ(shownRows, 2 - style);
        const drawingHeadProperties stored = drawing_head_from_header(symbib_get_symbolBib(1, id));
        EXPECT_EQ(stored.columnLabels, style);
        EXPECT_EQ(stored.rowLabels, 2 - style);
    }
    EXPECT_TRUE(messages.errors.isEmpty());
}

// Each case starts from a form filled in correctly and spoils one or two things in it. OK must
// then show exactly the listed errors and store nothing.
TEST_F(DrawingHeadForm, TheOkCheckRefusesWhatCannotBeAHead)
{
    // The head that the second case collides with. That case types the name in lower case, so the
    // comparison must ignore case.
    symbolBib_v200 existing = newHeader(symbibTyp_drawingHeader, QStringLiteral("Frame A3"));
    existing.info_symID = 1;
    addObject(1, existing);
    struct Case {
        const char* name;
        std::function<void(TritH_prop&)> fill;
        QList<int> errors;
    };
    const Case cases[] = {
        { "no name", [](TritH_prop& f) { f.nameEdit()->setText(QStringLiteral("  ")); }, { 284 } },
        { "name of another head", [](TritH_prop& f) { f.nameEdit()->setText(QStringLiteral("frame a3")); },
            { 285 } },
        { "no page format or template", [](TritH_prop& f) { f.set_ritMall(0, 0); }, { 286 } },
        { "no page type chosen", [](TritH_prop& f) { f.pageTypeBox()->setCurrentIndex(-1); }, { 287 } },
        { "list of one row per page",
            [](TritH_prop& f) {
                choosePageType(f, 14);
                f.valueEdit(QStringLiteral("list_radMax"))->setValue(1);
            },
            { 288 } },
        // The name and page type tests both run.
        { "no name and no page type",
            [](TritH_prop& f) {
                f.nameEdit()->clear();
                f.pageTypeBox()->setCurrentIndex(-1);
            },
            { 284, 287 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.errors.clear();
        // Counted before the dialog opens, to show afterwards that a refused head left no entry
        // behind.
        const int entries = symbibSlot(1).entryCount();
        ScopedModalHandler handler([&](QDialog& dialog) {
            auto& form = static_cast<TritH_prop&>(dialog);
            form.nameEdit()->setText(QStringLiteral("Frame A4"));
            choosePageType(form, 1);
            form.set_ritMall(pageFormat, 0);
            // The case's change comes after the valid values, otherwise they would overwrite it.
            c.fill(form);
            form.okClick();
            // A refused OK leaves the dialog open, so the handler closes it with 2, as a user
            // giving up would.
            return form.result() == 1 ? 1 : 2;
        });
        EXPECT_EQ(ritHuvud_new(0), 0);
        EXPECT_EQ(messages.errors, c.errors);
        EXPECT_EQ(symbibSlot(1).entryCount(), entries);
    }
}

TEST_F(DrawingHeadForm, AnOlderHeadWithoutMarginsOpensWithNoneAndTemplatesHaveNoFrame)
{
    symbolBib_v200 old = newHeader(symbibTyp_drawingHeader, QStringLiteral("Old template"));
    old.info_symID = 9;
    old.info_ioPunkter2 = pageFormat;
    old.info_groupAntal[22] = 50000; // a margin value without the mark that makes it one
    // Without the mark in slot 21 this value counts for nothing either: the margin box opens
    // unticked, and the slot is stored back as 0.
    old.info_groupAntal[26] = 1;
    const qint32 id = addObject(1, old);
    // The start values are the opposite of what is expected, so the checks fail if the handler
    // never runs.
    double top = -1;
    bool marginsUsed = true, frameShown = true, templateRowShown = true;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TritH_prop&>(dialog);
        top = form.valueEdit(QStringLiteral("margUp"))->value();
        marginsUsed = form.marginBox()->isChecked();
        frameShown = form.pages()->isTabVisible(1);
        // isHidden tells whether the row itself was hidden, which holds even while the dialog is
        // not on the screen; isVisible would be false then in either case.
        templateRowShown = !form.templateText()->parentWidget()->isHidden();
        form.okClick();
        return form.result();
    });
    EXPECT_EQ(ritHuvud_edit(id), id);
    EXPECT_DOUBLE_EQ(top, 0);
    EXPECT_FALSE(marginsUsed);
    EXPECT_FALSE(frameShown);
    EXPECT_FALSE(templateRowShown);
    // Stored again, it carries the mark and its margins as shown.
    const symbolBib_v200 h = symbib_get_symbolBib(1, id);
    // OK writes the mark together with the margins as the dialog showed them, so the 50000 that
    // had no mark is replaced by 0 and cannot turn into a margin of 5 mm.
    EXPECT_EQ(h.info_groupAntal[21], kDrawingHeadMarginMark);
    EXPECT_EQ(h.info_groupAntal[22], 0);
    EXPECT_EQ(h.info_groupAntal[26], 0);
}
