// The symbol dialog window: what the model holds shows on the controls, OK stores what the user
// typed and closes only on success, and the IO grid pastes tab-separated text.
#include "editor/edit_cable_model.h"
#include "editor/edit_crossref_model.h"
#include "editor/symbol_dialog_fixture.h"
#include "editor/wire_edit_spec_model.h"
#include "formats/library/symbib_components.h"
#include "formats/settings_file.h"
#include "support/shown_numbers.h"
#include "ui/dialogs/cable_name_change_form.h"
#include "ui/dialogs/edit_symbol_form.h"
#include "ui/dialogs/io_terminal_forms.h"
#include "ui/dialogs/object_property_forms.h"
#include "ui/dialogs/search_commands.h"
#include "ui/dialogs/symbol_id_search_form.h"
#include "ui/library/preview_form.h"
#include "ui/main_window_widget.h"
#include "ui/modal_runner.h"
#include "ui/number_edit.h"
#include "ui/shell/main_window.h"
#include "ui/window_fit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Tests the one symbol dialog, editSymbolForm(), together with its model, editSymbol(). Some tests
// call loadFromModel and storeToModel themselves and look at the controls in between. Others open
// the dialog through objectDialogsUi() and act as the user inside a ScopedModalHandler, whose
// return value closes it.
class EditSymbolFormTest : public SymbolDialogTest
{
protected:
    void TearDown() override
    {
        // The form is shared between openings and built again on demand, so it is destroyed here
        // to give the next test a fresh one.
        destroyEditSymbolForm();
        SymbolDialogTest::TearDown();
    }

    // The dialog showing a new black box, the model `editSymbol()`, its texts placed by hand.
    static TeditSymbol& newBlackBoxPlacedByHand()
    {
        TeditSymbolModel& d = editSymbol();
        d.edit_nySymbol = editSymbol_newBlackBox;
        d.edit_symbolTyp = 10;
        // The kind of symbol must be set before this call, and the form is loaded only after it,
        // so that it shows the activated model.
        d.on_Activate();
        TeditSymbol& form = editSymbolForm();
        form.loadFromModel(d);
        // Ticked after loading, because loadFromModel sets the radio buttons from the model and
        // would undo an earlier choice.
        form.rb_man->setChecked(true);
        return form;
    }

    // An engraving plate with two text lines, "top" and "bottom".
    static qint32 addTwoLinePlate()
    {
        symbolBib_v200 plate = newHeader(symbibTyp_engraving, QStringLiteral("PLATE"));
        // The variant block has to name its object before that object exists. The current entry
        // count is the number addObject will give out next, so nothing may be added to the library
        // in between.
        const qint32 id = symbibSlot(kSymbolLibrary).entryCount();
        plate.start_E1[1] = qint32(symbib_append_variant_block(kSymbolLibrary, id, 1, plate,
            { libElement(146, QString(), QStringLiteral("top")),
                libElement(146, QString(), QStringLiteral("bottom")) }));
        return bibID_make(kSymbolLibrary, addObject(kSymbolLibrary, plate));
    }
};

} // namespace

// Follows one opening of the dialog from showing the model, through a refused OK, to the stored
// symbol.
TEST_F(EditSymbolFormTest, ShowsTheModelAndStoresWhatTheUserTyped)
{
    const qint32 bib = addLibrarySymbol(140, standardElements());
    TeditSymbolModel& d = openNew(140, bib, QStringLiteral("K1"));
    int shown = 0;
    ScopedModalHandler handler([&](QDialog& dialog) {
        // Message windows reach this handler as well, so the cast decides whether this is the
        // symbol dialog.
        auto* form = dynamic_cast<TeditSymbol*>(&dialog);
        if (!form)
            return 2; // a message window
        ++shown;
        EXPECT_EQ(form->symbolID->text(), QStringLiteral("K1"));
        // Column 3 of the connection grid holds the names, one row for each connection.
        EXPECT_EQ(form->connectionGrid->item(0, 3)->text(), QStringLiteral("A1"));
        EXPECT_TRUE(form->connectionGrid->isColumnHidden(0));
        EXPECT_FALSE(form->pageControl->isTabVisible(int(EditSymbolTab::TextPlacement)));
        // An empty ID keeps the dialog open; a typed one is stored.
        form->symbolID->setText(QString());
        form->okClick();
        // EDS_filID is the row of the stored symbol; 0 shows that the refused OK stored nothing.
        EXPECT_EQ(editSymbol().EDS_filID, 0);
        // The blanks round the ID are dropped on storing, as the check for K2 below shows.
        form->symbolID->setText(QStringLiteral(" K2 "));
        form->connectionGrid->item(1, 3)->setText(QStringLiteral("out"));
        form->okClick();
        return form->result();
    });
    EXPECT_EQ(objectDialogsUi().showEditSymbol(), 1);
    EXPECT_EQ(shown, 1);
    // The single 259 comes from the OK with the empty ID. The second OK, in the same opening, adds
    // no error.
    EXPECT_EQ(messages.errors, QList<int> { 259 });
    const qint32 row = d.EDS_filID;
    ASSERT_GT(row, 0);
    EXPECT_EQ(get_pageSymbol_Memory(row).symbolID, QStringLiteral("K2"));
    EXPECT_EQ(logicRowsOf(row)[1].text, QStringLiteral("out"));
}

// A terminal's dialog names the four sides its boxes make connectable under their caption, and a
// side ticked there is the one stored.
TEST_F(EditSymbolFormTest, TheTerminalSideBoxesNameTheirSides)
{
    const qint32 bib = addLibrarySymbol(
        142, { libElement(120, QStringLiteral("1")), libElement(122, QStringLiteral("2")) });
    TeditSymbolModel& d = openNew(142, bib, QStringLiteral("X1"));
    QStringList captions;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto* form = dynamic_cast<TeditSymbol*>(&dialog);
        if (!form)
            return 2;
        // isVisibleTo asks whether the label would show if the form did, so the answer does not
        // depend on the form being on the screen.
        EXPECT_TRUE(form->Label5->isVisibleTo(form));
        captions << form->Label5->text();
        for (QCheckBox* side : form->plintSides) {
            EXPECT_TRUE(side->isVisibleTo(form));
            captions << side->text();
        }
        form->plintNummer->setText(QStringLiteral("1"));
        // The boxes stand in the order up, right, down, left, the order in which the captions are
        // compared below, so index 3 is the left side.
        form->plintSides[3]->setChecked(true); // left
        form->okClick();
        return form->result();
    });
    ASSERT_EQ(objectDialogsUi().showEditSymbol(), 1);
    EXPECT_EQ(captions,
        (QStringList { QStringLiteral("Connectable sides"), QStringLiteral("Up"), QStringLiteral("Right"),
            QStringLiteral("Down"), QStringLiteral("Left") }));
    ASSERT_GT(d.EDS_filID, 0);
    EXPECT_TRUE(get_pageSymbol_Memory(d.EDS_filID).plint123);
}

// The group grid heads its columns with the contact, the symbol it is linked to and the names, in
// the user's language.
TEST_F(EditSymbolFormTest, TheGroupGridHeadsItsColumnsInTheUsersLanguage)
{
    const qint32 bib = addLibrarySymbol(140, standardElements());
    // Each language index is paired with the captions expected for it, Swedish for 1 and English
    // for 2.
    const std::pair<int, QStringList> cases[] = {
        { 1, { QStringLiteral("Kontakt"), QStringLiteral("Kopplad till"), QStringLiteral("Namn") } },
        { 2, { QStringLiteral("Contact"), QStringLiteral("Linked to"), QStringLiteral("Names") } },
    };
    for (const auto& [language, expected] : cases) {
        SCOPED_TRACE(language);
        // Set before the dialog is opened, since the captions are expected in the language in use
        // at that moment.
        programSettings().languageIndex = language;
        openNew(140, bib, QStringLiteral("K1"));
        QStringList headers;
        ScopedModalHandler handler([&](QDialog& dialog) {
            // Reads columns 1 to 3. If the dialog never came up, the list would stay empty and the
            // comparison would fail.
            if (auto* form = dynamic_cast<TeditSymbol*>(&dialog))
                for (int c = 1; c <= 3; ++c)
                    headers << form->grid1->horizontalHeaderItem(c)->text();
            return 2;
        });
        objectDialogsUi().showEditSymbol();
        EXPECT_EQ(headers, expected);
    }
}

// The clipboard holds three lines but the grid has two rows. The block is laid in from the current
// cell, and the line that finds no row is dropped.
TEST_F(EditSymbolFormTest, IoGridPastesTabSeparatedText)
{
    const qint32 bib = addLibrarySymbol(
        148, { libElement(114, QStringLiteral("X1")), libElement(114, QStringLiteral("X2")) });
    TeditSymbolModel& d = openNew(148, bib, QStringLiteral("A1"));
    TeditSymbol& form = editSymbolForm();
    form.loadFromModel(d);
    // The paste starts here, so "a" lands in column 4 and "b" in column 5 of the first row, and
    // "c" in column 4 of the second.
    form.editModule->setCurrentCell(0, 4);
    QApplication::clipboard()->setText(QStringLiteral("a\tb\r\nc\td\r\ne\r\n"));
    // The key event is sent straight to the grid, which therefore needs neither the focus nor a
    // shown window.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(form.editModule, &paste);
    EXPECT_EQ(form.editModule->item(0, 4)->text(), QStringLiteral("a"));
    EXPECT_EQ(form.editModule->item(0, 5)->text(), QStringLiteral("b"));
    EXPECT_EQ(form.editModule->item(1, 4)->text(), QStringLiteral("c"));
    // The third line, "e", must not add a row.
    EXPECT_EQ(form.editModule->rowCount(), 2);
    // Columns left of the starting cell keep their contents, here the element type 114.
    EXPECT_EQ(form.editModule->item(0, 0)->text(), QStringLiteral("114"));
}

TEST_F(EditSymbolFormTest, BlackBoxTextsPlacedByHandSnapTheirRotation)
{
    TeditSymbolModel& d = editSymbol();
    TeditSymbol& form = newBlackBoxPlacedByHand();
    EXPECT_TRUE(form.pageControl->isTabVisible(int(EditSymbolTab::TextPlacement)));
    EXPECT_TRUE(form.symBibEdit->isHidden());
    form.rb_man->setChecked(true);
    const TeditSymbol::PlacementFields& id = form.placementFields[2];
    EXPECT_FALSE(id.rotation->isHidden());
    // With placing by hand chosen, the controls for the automatic layouts are hidden and the
    // fields of the single texts take their place.
    EXPECT_TRUE(form.auto_mellan->isHidden());
    EXPECT_TRUE(form.gb1->isHidden());
    id.rotation->setValue(100);
    // Setting a value from code does not emit editingFinished, which follows a user's input, so
    // the test emits it. The form then snaps the rotation from 100 to 90.
    Q_EMIT id.rotation->editingFinished();
    EXPECT_EQ(id.rotation->value(), 90);
    id.x->setValue(1.5);
    form.storeToModel(d);
    EXPECT_TRUE(d.manualPlacement);
    EXPECT_EQ(d.placement[2].rotation, 90);
    // 1.5 comes through as it is: the snapping concerns the rotation, not the position.
    EXPECT_EQ(d.placement[2].x, 1.5);
}

// A black box's designation texts are placed in one of 21 layouts, chosen with its radio
// button, or by hand, each text's justification chosen in a list of the nine; both go to the
// model and come back.
TEST_F(EditSymbolFormTest, TheBlackBoxLayoutsAreRadioButtonsAndTheJustificationsLists)
{
    TeditSymbolModel& d = editSymbol();
    d.edit_nySymbol = editSymbol_newBlackBox;
    d.edit_symbolTyp = 10;
    d.on_Activate();
    // Layouts are counted from 1 in the model and from 0 in rb_inst, so mode 17 must tick the
    // button at index 16, named rb_inst_17.
    d.designationMode = 17;
    d.placement[1].justIndex = 6;
    TeditSymbol& form = editSymbolForm();
    form.applyTexts();
    form.loadFromModel(d);
    ASSERT_EQ(form.rb_inst.size(), 21u);
    for (size_t n = 0; n < form.rb_inst.size(); ++n) {
        EXPECT_EQ(form.rb_inst[n]->objectName(), QStringLiteral("rb_inst_%1").arg(n + 1));
        // The buttons must sit inside gb1, because hiding that box is what takes them away when
        // texts are placed by hand.
        EXPECT_TRUE(form.gb1->isAncestorOf(form.rb_inst[n]));
        EXPECT_EQ(form.rb_inst[n]->isChecked(), n == 16);
    }
    EXPECT_FALSE(form.gb1->isHidden());
    for (const TeditSymbol::PlacementFields& f : form.placementFields) {
        EXPECT_EQ(f.just->count(), 9);
        // A justification can be chosen only for texts placed by hand, while the size can be set
        // in both modes.
        EXPECT_TRUE(f.just->isHidden()); // placed automatically
        EXPECT_FALSE(f.size->isHidden());
    }
    EXPECT_EQ(form.placementFields[1].just->currentIndex(), 6);

    // Index 3 is layout 4. The model must still get that number although placing by hand is chosen
    // straight afterwards.
    form.rb_inst[3]->click();
    form.rb_man->setChecked(true);
    form.placementFields[0].just->setCurrentIndex(8);
    form.storeToModel(d);
    EXPECT_EQ(d.designationMode, 4);
    EXPECT_EQ(d.placement[0].justIndex, 8);
    // The second text was not touched on the form, so its 6 has to survive loading and storing.
    EXPECT_EQ(d.placement[1].justIndex, 6);
    // The order of the list matters, because the model stores the position: 0 is left and bottom,
    // 8 is right and top.
    EXPECT_EQ(form.placementFields[0].just->itemText(0), QStringLiteral("Left : Bottom"));
    EXPECT_EQ(form.placementFields[0].just->itemText(8), QStringLiteral("Right : Top"));
}

// The black box's texts placed by hand keep the sizes and places typed with a decimal comma or
// point under any desktop locale (a comma once read as 0: the ID's text vanished).
TEST_F(EditSymbolFormTest, BlackBoxTextsPlacedByHandKeepTheTypedDecimals)
{
    // German writes decimals with a comma and US English with a point. Both ways of typing are
    // tried under both, so in each pass one of them is foreign to the desktop.
    for (const QLocale& locale :
        { QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates) }) {
        SCOPED_TRACE(locale.name().toStdString());
        // The locale is changed before the form is built. Destroying the form at the end of the
        // pass makes the next one start under its own locale.
        const ScopedDesktopLocale desktop(locale);
        TeditSymbolModel& d = editSymbol();
        TeditSymbol& form = newBlackBoxPlacedByHand();
        const TeditSymbol::PlacementFields& f = form.placementFields[0];
        struct Typed {
            NumberEdit* field;
            const char* text;
        };
        for (const Typed& t : { Typed { f.size, "3,5" }, Typed { f.x, "12,5" }, Typed { f.y, "3.5" } }) {
            t.field->clear();
            // The text is typed key by key, so it passes the field's own input check as a user's
            // typing would; setValue would go round it.
            QTest::keyClicks(t.field, QString::fromLatin1(t.text));
            // Makes the field take over the typed text without having to lose the focus first.
            t.field->interpretText();
        }
        form.storeToModel(d);
        EXPECT_EQ(d.placement[0].size, 3.5);
        EXPECT_EQ(d.placement[0].x, 12.5);
        EXPECT_EQ(d.placement[0].y, 3.5);
        destroyEditSymbolForm();
    }
}

// Terminal and cable each have a default symbol in the project settings, and a quick insert button
// is enabled only while its default is set.
TEST_F(EditSymbolFormTest, QuickInsertButtonsFollowTheProjectDefaults)
{
    TMain_form form;
    // The commands find the main window through this global pointer. It has to be cleared again at
    // the end of the test, before the local form is destroyed.
    setMainWindowWidget(&form);
    doc().projectFolder = QStringLiteral("/tmp/Plant/"); // a circuit page of a project is open
    form.setGeometry(100, 50, 1200, 760);
    form.show();
    form.show_page_tools(true, false, false, false);
    QApplication::processEvents();
    QWidget* terminal = form.controlAs<QWidget>(Control::insertTerminal_panel);
    QWidget* cable = form.controlAs<QWidget>(Control::insertCable_panel);
    ASSERT_TRUE(terminal && cable);
    // 0 stands for no default symbol.
    doc().projectSetting.terminal_symbol_bibID = 0;
    doc().projectSetting.cable_symbol_bibID = 0;
    objectDialogsUi().updateQuickInsertPanels();
    EXPECT_FALSE(terminal->isEnabled());
    doc().projectSetting.terminal_symbol_bibID = 5;
    objectDialogsUi().updateQuickInsertPanels();
    EXPECT_TRUE(terminal->isEnabled());
    // The cable default is still 0, so the two buttons must be judged separately.
    EXPECT_FALSE(cable->isEnabled());
    // With the symbol tools hidden the buttons keep their state.
    form.show_page_tools(false, true, false, false);
    const bool before = terminal->isEnabled();
    // The default is set to the opposite of what the button shows. An update that took notice of
    // it would flip the button, so an unchanged state shows that hidden tools are skipped.
    doc().projectSetting.terminal_symbol_bibID = before ? 0 : 5;
    objectDialogsUi().updateQuickInsertPanels();
    EXPECT_EQ(terminal->isEnabled(), before);
    setMainWindowWidget(nullptr);
}

// The installation, location and ID stand after the project's signs of their kinds, as the
// project settings give them when the dialog shows.
// Each glyph button beside the ID and the terminal number says what it does, and no two say the same.
TEST_F(EditSymbolFormTest, EveryGlyphButtonHasItsOwnTooltip)
{
    const qint32 bib = addLibrarySymbol(
        142, { libElement(120, QStringLiteral("1")), libElement(122, QStringLiteral("2")) });
    TeditSymbol& form = editSymbolForm();
    form.loadFromModel(openNew(142, bib, QStringLiteral("X1")));
    QStringList tips;
    for (const QPushButton* button : form.findChildren<QPushButton*>()) {
        // A glyph button is recognised by its text: a single character or three dots. Buttons with
        // a word on them explain themselves and are left out.
        const bool glyph = button->text().size() == 1 || button->text() == QStringLiteral("...");
        if (!glyph || button->isHidden())
            continue;
        SCOPED_TRACE(button->objectName().toStdString() + " " + button->text().toStdString());
        EXPECT_FALSE(button->toolTip().isEmpty());
        tips << button->toolTip();
    }
    // The count is checked before and after duplicates are removed. The first shows that nine
    // buttons were looked at, the second that no two tooltips are equal.
    EXPECT_EQ(tips.size(), 9);
    tips.removeDuplicates();
    EXPECT_EQ(tips.size(), 9);
}

TEST_F(EditSymbolFormTest, TheDesignationFieldsStandAfterTheProjectsSigns)
{
    // Four different signs, so that a label showing the sign of another kind is noticed. The
    // function's sign is set too but must not appear among the three labels.
    projectSetting_Memory& p = doc().projectSetting;
    p.sign_inst = QStringLiteral("§");
    p.sign_loc = QStringLiteral("@");
    p.sign_sID = QStringLiteral("%");
    p.sign_func = QStringLiteral("&");
    const qint32 bib = addLibrarySymbol(140, standardElements());
    TeditSymbol& form = editSymbolForm();
    form.loadFromModel(openNew(140, bib, QStringLiteral("K1")));
    QStringList signs;
    // A missing or hidden label enters the list as a marker text, so the comparison fails and
    // shows which one it was.
    for (const QLabel* sign : { form.A1, form.A2, form.A3 })
        signs << (sign && !sign->isHidden() ? sign->text() : QStringLiteral("<hidden>"));
    EXPECT_EQ(signs, QStringList({ "§", "@", "%" }));
}

// The IO tab's translation mark stands over column 7, whose texts are kept per translation
// language: 10 pixels right of the column's left edge, as a column before it is widened and as
// the grid scrolls.
TEST_F(EditSymbolFormTest, TheIoTranslationMarkFollowsTheTranslatedColumn)
{
    const qint32 bib = addLibrarySymbol(
        148, { libElement(114, QStringLiteral("X1")), libElement(114, QStringLiteral("X2")) });
    TeditSymbolModel& d = openNew(148, bib, QStringLiteral("A1"));
    TeditSymbol& form = editSymbolForm();
    form.loadFromModel(d);
    // The grid's tab has to be the current one, or the grid would not be laid out and would have
    // no positions to measure.
    form.pageControl->setCurrentIndex(int(EditSymbolTab::IoList));
    QTableWidget* grid = form.editModule;
    form.show();
    QApplication::processEvents();
    // Columns wider than the tab: the grid scrolls.
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnWidth(c, 300);
    QApplication::processEvents();
    const QLabel* mark = form.findChild<QLabel*>(QStringLiteral("sh_t4"));
    ASSERT_NE(mark, nullptr);
    ASSERT_GT(grid->horizontalScrollBar()->maximum(), 0) << "the grid is wider than its tab";
    // Mark and column are measured in different widgets, so both positions are turned into screen
    // coordinates before they are compared.
    const auto markX = [&] { return mark->mapToGlobal(QPoint(0, 0)).x(); };
    // columnViewportPosition already takes the scrolling into account and is negative for a column
    // scrolled out to the left.
    const auto columnX
        = [&] { return grid->viewport()->mapToGlobal(QPoint(grid->columnViewportPosition(7), 0)).x(); };
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        { "as shown", [] {} },
        { "column 5 widened", [&] { grid->setColumnWidth(5, grid->columnWidth(5) + 40); } },
        { "scrolled to the right",
            [&] { grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum()); } },
    };
    int before = markX();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int column = columnX();
        c.change();
        // Lets the events caused by the change be handled before the positions are read.
        QApplication::processEvents();
        // The first check fixes the distance, the second the movement. If column 5 grows by 40,
        // column 7 and the mark both move 40 to the right; scrolling takes both to the left by the
        // same amount.
        EXPECT_EQ(markX() - columnX(), 10);
        EXPECT_EQ(markX() - before, columnX() - column);
        before = markX();
    }
    form.hide();
}

TEST_F(EditSymbolFormTest, OnlyNamesAndIoTextsAreEditableAndDeleteEmptiesThem)
{
    // Two kinds of element on purpose: 120 gives the connection grid its row and 114 the IO grid.
    const qint32 bib = addLibrarySymbol(148,
        { libElement(120, QStringLiteral("A1"), QStringLiteral("in")),
            libElement(114, QStringLiteral("X1"), QStringLiteral("point")) });
    TeditSymbolModel& d = openNew(148, bib, QStringLiteral("A1"));
    TeditSymbol& form = editSymbolForm();
    form.loadFromModel(d);
    struct Case {
        QTableWidget* grid;
        int col;
        bool editable;
    };
    const Case cases[] = { { form.connectionGrid, 2, false }, { form.connectionGrid, 3, true },
        { form.editModule, 3, false }, { form.editModule, 4, true }, { form.editModule, 7, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        // Row 0 stands for its column. The cells that come from the library stay locked, and the
        // columns for the user's own texts are open.
        EXPECT_EQ(bool(c.grid->item(0, c.col)->flags() & Qt::ItemIsEditable), c.editable);
    }
    // The selection covers a locked column and an open one, so a single Delete shows both that 4
    // is emptied and that 3 is kept.
    form.editModule->setRangeSelected(QTableWidgetSelectionRange(0, 3, 0, 4), true);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(form.editModule, &del);
    EXPECT_EQ(form.editModule->item(0, 3)->text(), QStringLiteral("point"));
    EXPECT_EQ(form.editModule->item(0, 4)->text(), QString());
}

TEST_F(EditSymbolFormTest, EngravingRowsTypedOnTheTabAreStored)
{
    const qint32 engraving = addTwoLinePlate();
    const qint32 bib = addLibrarySymbol(140, standardElements());
    TeditSymbolModel& d = openNew(140, bib, QStringLiteral("K1"));
    // The plate is added after openNew, since that call sets up the model for a new symbol, and
    // before the form is loaded, which shows it.
    ASSERT_TRUE(d.gravyr_add(engraving));
    TeditSymbol& form = editSymbolForm();
    form.loadFromModel(d);
    ASSERT_EQ(form.gravyrRader->rowCount(), 2);
    EXPECT_EQ(form.gravyrRader->item(1, 0)->text(), QStringLiteral("bottom"));
    // Column 0 shows the plate's own text and cannot be edited; what the user wants engraved goes
    // into column 1.
    EXPECT_FALSE(form.gravyrRader->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(form.pb_erase_gravyr->isEnabled());
    // A pasted two-line text becomes one line with the marker.
    form.gravyrRader->item(0, 1)->setText(QStringLiteral("A\r\nB"));
    form.gAntal->setValue(3);
    form.gNote->setText(QStringLiteral("front door"));
    form.storeToModel(d);
    // Stores the model as the dialog's OK does and gives it the row number that the next lines
    // read.
    ASSERT_TRUE(tryckOK(d));
    const symbolGravyrTyp_v2 g = get_symbolGravyrTyp_v2(get_pageSymbol_Memory(d.EDS_filID).gravyrID[0]);
    // Comments and lines are kept per language, so they are read from the slot of the language in
    // use.
    const size_t slot = size_t(TeditSymbolModel::slotInUse());
    EXPECT_EQ(g.antal2, 3);
    EXPECT_EQ(g.gravyrKommentar[slot], QStringLiteral("front door"));
    // The carriage return and line feed together become one marker character, U+00A4, not two.
    EXPECT_EQ(g.textRad[0][slot], QStringLiteral("A\u00a4B"));
}

// The remove button asks about the component by its order number (its description when it has
// none), not by its pack size; a yes takes it off the list.
TEST_F(EditSymbolFormTest, TheRemoveQuestionNamesTheComponent)
{
    struct Case {
        const char* order;
        const char* named;
    };
    const Case cases[] = { { "R100", "R100" }, { "", "Relay 24 V" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        komponentRecord r;
        r.orderNumber = QString::fromUtf8(c.order);
        r.description[0] = QStringLiteral("Relay 24 V");
        // The pack size is given so that the question can be checked for not mentioning it.
        r.pack = 5;
        const qint32 component
            = bibID_make(kSymbolLibrary, komponent_spara(kSymbolLibrary, 0, r, false, true, fixedNow()));
        const qint32 bib = addLibrarySymbol(140, standardElements());
        TeditSymbolModel& d = openNew(140, bib, QStringLiteral("K1"));
        // The component has to be on the model's list before the form is loaded, because the
        // button removes the row selected in the form's list.
        ASSERT_TRUE(d.komp_add(component));
        TeditSymbol& form = editSymbolForm();
        form.loadFromModel(d);
        form.kompLista->setCurrentCell(0, 1);
        QString asked;
        // The reply 1 means yes. The function refers to a local variable, so it is taken away
        // again right after the click.
        messages.onQuestion = [&asked](const QuestionWindowContent& q) {
            asked = q.text;
            return 1;
        };
        form.delK_click();
        messages.onQuestion = nullptr;
        EXPECT_TRUE(asked.contains(QString::fromUtf8(c.named))) << asked.toStdString();
        EXPECT_FALSE(asked.contains(QStringLiteral(" 5 "))) << asked.toStdString();
        // The model's list counts its rows from 1, so cell(1, 0) is the first component. A value
        // of 0 or less there means the row is empty.
        EXPECT_LE(d.kompLista.cell(1, 0).toInt(), 0);
    }
}

// The strip window lists each terminal with the page it stands on: a circuit page is its number
// alone, without a list sheet number.
TEST_F(EditSymbolFormTest, TheStripWindowNamesTheTerminalsPages)
{
    pageSummary page;
    page.aktiv = true;
    page.typ = 1;
    page.sidnummer = 2;
    // The terminal refers to its page by record number, so the page has to be stored first.
    const int pageRow = addRecord(page);
    pageSymbol_Memory terminal;
    terminal.aktiv = true;
    terminal.typ = 142;
    terminal.symbolID = QStringLiteral("X1");
    terminal.plintNr = QStringLiteral("3");
    terminal.page_Ref = pageRow;
    addRecord(terminal);
    const qint32 bib = addLibrarySymbol(142, standardElements());
    TeditSymbolModel& d = openNew(142, bib, QStringLiteral("X1"));
    // The stored terminal has no installation or location. The dialog's symbol must have none
    // either, or the two would not belong to the same strip X1.
    d.installation.clear();
    d.location.clear();
    TeditSymbol& form = editSymbolForm();
    form.loadFromModel(d);
    form.visaPlint_click();
    TplintFormVisa& strip = plintFormVisa();
    ASSERT_GE(strip.plintGrid->rowCount(), 1);
    EXPECT_EQ(strip.plintGrid->item(0, 0)->text(), QStringLiteral("3"));
    // The page column shows 2, the page's own number, and not the record number kept in page_Ref.
    EXPECT_EQ(strip.plintGrid->item(0, 1)->text(), QStringLiteral("2"));
    destroyIoTerminalForms();
}

// The picker selects the terminal the IO row names, or none: a row chosen at an earlier
// opening is not offered again, and OK is disabled while no row is selected.
TEST_F(EditSymbolFormTest, TheIoTerminalPickerSelectsOnlyTheNamedTerminal)
{
    pageSymbol_Memory module;
    module.aktiv = true;
    module.typ = 148;
    module.symbolID = QStringLiteral("A1");
    for (const char* terminal : { "I0", "I1" }) {
        IOlistTyp io;
        io.aktiv = true;
        io.parent = true;
        io.IOplint = QString::fromLatin1(terminal);
        const int ioRow = addRecord(io);
        // A module knows its IO rows by the first one and a count, so IOStart is set once and the
        // rows must be stored one after the other.
        if (!module.IOStart)
            module.IOStart = ioRow;
    }
    module.ioPunkter2 = 2;
    addRecord(module);
    TselectIOplint& picker = selectIOplint();
    picker.symbolID = QStringLiteral("A1");
    picker.IOplint = QStringLiteral("I1");
    // fill reads the symbol ID and the terminal name set just before, so they must be given ahead
    // of each call.
    picker.fill();
    ASSERT_EQ(picker.ioPlintGrid->rowCount(), 2);
    EXPECT_TRUE(picker.okButton()->isEnabled());
    // Leaves a selection behind that the next fill has to clear, as I7 names no terminal of this
    // module.
    picker.ioPlintGrid->selectRow(0); // the user picks another
    picker.IOplint = QStringLiteral("I7");
    picker.fill();
    EXPECT_TRUE(picker.ioPlintGrid->selectedRanges().isEmpty());
    EXPECT_FALSE(picker.okButton()->isEnabled());
    // Pressed although the button is disabled: with no row selected, the picker must report 0,
    // which stands for no choice.
    picker.okClick();
    EXPECT_EQ(picker.rowSelected, 0);
    picker.ioPlintGrid->selectRow(1);
    EXPECT_TRUE(picker.okButton()->isEnabled());
    picker.okClick();
    // rowSelected counts from 1, so the second grid row is reported as 2 and 0 stays free for
    // none.
    EXPECT_EQ(picker.rowSelected, 2);
    EXPECT_EQ(picker.chosen.IOplint, QStringLiteral("I1"));
    destroyIoTerminalForms();
}

// The arrow keys in the engraving list show the engraving the row moved to, as a click does,
// keeping what was typed for the one before; an edited line redraws an open preview.
TEST_F(EditSymbolFormTest, TheArrowKeysInTheEngravingListShowTheEngravingMovedTo)
{
    symbolBib_v200 plate = newHeader(symbibTyp_engraving, QStringLiteral("PLATE"));
    // The number the plate will get, needed by its text block before the plate itself is added.
    const qint32 id = symbibSlot(kSymbolLibrary).entryCount();
    plate.start_E1[1] = qint32(symbib_append_variant_block(
        kSymbolLibrary, id, 1, plate, { libElement(146, QString(), QStringLiteral("top")) }));
    const qint32 engraving = bibID_make(kSymbolLibrary, addObject(kSymbolLibrary, plate));
    const qint32 bib = addLibrarySymbol(140, standardElements());
    TeditSymbolModel& d = openNew(140, bib, QStringLiteral("K1"));
    // The same plate is added twice, so the two entries differ only in what the user types for
    // them.
    ASSERT_TRUE(d.gravyr_add(engraving));
    ASSERT_TRUE(d.gravyr_add(engraving));
    TeditSymbol& form = editSymbolForm();
    form.loadFromModel(d);
    ASSERT_EQ(form.gravyrSelekt->rowCount(), 2);
    // The second engraving is shown; the user types its count and note, then moves up.
    ASSERT_EQ(d.nu_gravyr_row, 2);
    form.gAntal->setValue(7);
    form.gNote->setText(QStringLiteral("second"));
    // What must be shown after each key: the row, and the count and note belonging to it.
    struct Step {
        Qt::Key key;
        int row;
        int count;
        QString note;
    };
    const Step steps[]
        = { { Qt::Key_Up, 1, 1, QString() }, { Qt::Key_Down, 2, 7, QStringLiteral("second") } };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.row);
        form.gravyrSelekt->setCurrentCell(step.row - 1, 1); // where the key moved the row
        // The dialog follows the release of the key, when the list has already moved its current
        // row. The test therefore moves the row itself and sends only the release.
        QKeyEvent release(QEvent::KeyRelease, step.key, Qt::NoModifier);
        QCoreApplication::sendEvent(form.gravyrSelekt, &release);
        EXPECT_EQ(d.nu_gravyr_row, step.row);
        EXPECT_EQ(form.gAntal->value(), step.count);
        EXPECT_EQ(form.gNote->text(), step.note);
    }

    form.pb_preview_gravyr->click();
    ASSERT_TRUE(previewForm().isVisible());
    // The preview stands over the dialog, as its own window.
    ASSERT_NE(previewForm().windowHandle(), nullptr);
    // A transient parent keeps the preview above the dialog that opened it.
    EXPECT_EQ(previewForm().windowHandle()->transientParent(), form.windowHandle());
    form.gravyrRader->item(0, 1)->setText(QStringLiteral("PUMP"));
    // Nothing but the cell was changed, so the preview must have been told by the edit. Its lines
    // are counted from 1, the grid's rows from 0.
    EXPECT_EQ(previewForm().textRader[1], QStringLiteral("PUMP"));
    previewForm().hide();
}

TEST_F(EditSymbolFormTest, TheRenameDialogShowsTheOldDesignationAndStoresTheNewOne)
{
    const qint32 bib = addLibrarySymbol(140, standardElements());
    TeditSymbolModel& d = openNew(140, bib, QStringLiteral("K1"));
    // The symbol has to be stored first, because the rename works on a stored row.
    ASSERT_TRUE(tryckOK(d));
    const qint32 row = d.EDS_filID;
    int shown = 0;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto* form = dynamic_cast<TcableNameChange*>(&dialog);
        if (!form)
            return 2;
        ++shown;
        EXPECT_EQ(form->kabelID->text(), QStringLiteral("K1"));
        // The dialog must open with the symbol's present designation, the installation included.
        EXPECT_EQ(form->installation->currentText(), QStringLiteral("=P1"));
        // The blank after K7 must not reach the stored ID.
        form->kabelID->setText(QStringLiteral("K7 "));
        form->okClick();
        return form->result();
    });
    EXPECT_EQ(objectDialogsUi().showDesignationRename(0, row, 0), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(get_pageSymbol_Memory(row).symbolID, QStringLiteral("K7"));
    destroyCableNameChangeForm();
}

TEST_F(EditSymbolFormTest, CtrlEnterTypesTheMarkerInANameCellAndEscCommitsItAndCancels)
{
    const qint32 bib = addLibrarySymbol(140, standardElements());
    TeditSymbolModel& d = openNew(140, bib, QStringLiteral("K1"));
    // A value other than 0, so that the check at the end shows that cancelling clears it.
    d.symbolUndoID = 7;
    QString typed;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto* form = dynamic_cast<TeditSymbol*>(&dialog);
        if (!form)
            return 2;
        QKeyEvent ctrlEnter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
        // Opens the cell for editing as a user would; the line edit looked up next exists only
        // while the cell is being edited.
        form->connectionGrid->editItem(form->connectionGrid->item(0, 3));
        QApplication::processEvents();
        auto* editor = form->connectionGrid->findChild<QLineEdit*>();
        if (!editor)
            return 0;
        // Puts the cursor at the end and marks nothing, so the marker is added after "A1" instead
        // of replacing it.
        editor->end(false);
        QApplication::sendEvent(editor, &ctrlEnter);
        typed = editor->text();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // One Esc does two things: the cell keeps the text typed so far, and the dialog closes as
        // cancelled, which gives the 2 expected below.
        QApplication::sendEvent(editor, &esc);
        QApplication::processEvents();
        EXPECT_EQ(form->connectionGrid->item(0, 3)->text(), typed);
        return form->result();
    });
    EXPECT_EQ(objectDialogsUi().showEditSymbol(), 2);
    EXPECT_EQ(typed, QStringLiteral("A1") + QChar(0x00a4));
    EXPECT_EQ(editSymbol().symbolUndoID, 0);
}

// Return in an engraving line ends that line's edit and leaves the dialog open for the next
// line; OK then stores both lines.
TEST_F(EditSymbolFormTest, ReturnInAnEngravingLineEndsItsEditOnly)
{
    // Two lines are needed: Return in the first must leave the dialog open for typing the second.
    const qint32 engraving = addTwoLinePlate();
    const qint32 bib = addLibrarySymbol(140, standardElements());
    TeditSymbolModel& d = openNew(140, bib, QStringLiteral("K1"));
    ASSERT_TRUE(d.gravyr_add(engraving));
    bool openAfterReturn = false;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto* form = dynamic_cast<TeditSymbol*>(&dialog);
        if (!form)
            return 2;
        // The engraving tab is brought to the front, so that its cells can be edited.
        form->pageControl->setCurrentWidget(form->gravyrRader->parentWidget());
        for (int line = 0; line < 2; ++line) {
            form->gravyrRader->setCurrentCell(line, 1);
            form->gravyrRader->editItem(form->gravyrRader->item(line, 1));
            // Asks for the editor of exactly this cell, so a leftover editor of the line before
            // cannot be taken for it.
            auto* editor = qobject_cast<QLineEdit*>(
                form->gravyrRader->indexWidget(form->gravyrRader->model()->index(line, 1)));
            if (!editor)
                return 0;
            // The typed text is to replace what the cell holds.
            editor->selectAll();
            QTest::keyClicks(editor, line == 0 ? QStringLiteral("PUMP") : QStringLiteral("P1"));
            QTest::keyClick(editor, Qt::Key_Return);
            QApplication::processEvents();
            // A result of 0 means that the dialog has not been closed by Return, and the cell's
            // text shows that the edit was finished and kept.
            if (line == 0)
                openAfterReturn
                    = form->result() == 0 && form->gravyrRader->item(0, 1)->text() == QStringLiteral("PUMP");
        }
        form->okClick();
        return form->result();
    });
    EXPECT_EQ(objectDialogsUi().showEditSymbol(), 1);
    EXPECT_TRUE(openAfterReturn);
    const symbolGravyrTyp_v2 g = get_symbolGravyrTyp_v2(get_pageSymbol_Memory(d.EDS_filID).gravyrID[0]);
    const size_t slot = size_t(TeditSymbolModel::slotInUse());
    EXPECT_EQ(g.textRad[0][slot], QStringLiteral("PUMP"));
    EXPECT_EQ(g.textRad[1][slot], QStringLiteral("P1"));
}

// The dialog is one form for every symbol: a symbol has the tabs of its own kind whatever
// symbol the dialog showed before, each with a place in the tab row (a terminal has no
// connection names; the breaker after it has two).
TEST_F(EditSymbolFormTest, EachSymbolHasItsTabsWhateverTheDialogShowedBefore)
{
    // Terminal and breaker are given the same elements, so a difference in their tabs can come
    // only from the kind of symbol.
    const qint32 terminal = addLibrarySymbol(
        142, { libElement(120, QStringLiteral("1")), libElement(122, QStringLiteral("2")) });
    const qint32 breaker = addLibrarySymbol(
        140, { libElement(120, QStringLiteral("1")), libElement(122, QStringLiteral("2")) });
    struct Case {
        const char* id;
        qint32 kind;
        qint32 bib;
        bool connections;
    };
    // The kinds take turns, so each is shown after the other and the terminal also comes first. A
    // tab left over from the symbol before would show up in the next pass.
    const Case cases[] = { { "X1", 142, terminal, false }, { "Q1", 140, breaker, true },
        { "X2", 142, terminal, false }, { "Q2", 140, breaker, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        openNew(c.kind, c.bib, QString::fromLatin1(c.id));
        QStringList placed; // the shown tabs that have a place in the row
        ScopedModalHandler handler([&](QDialog& dialog) {
            auto* form = dynamic_cast<TeditSymbol*>(&dialog);
            if (!form)
                return 2;
            const QTabBar* row = form->pageControl->tabBar();
            for (int t = 0; t < row->count(); ++t)
                if (row->isTabVisible(t) && !row->tabRect(t).isEmpty())
                    placed << row->tabText(t);
            EXPECT_EQ(form->pageControl->isTabVisible(int(EditSymbolTab::Connections)), c.connections);
            return 2;
        });
        objectDialogsUi().showEditSymbol();
        // The form still exists after closing, so its visible tabs can be compared with those that
        // had a place in the row while it was open.
        QStringList shown;
        for (int t = 0; t < editSymbolForm().pageControl->count(); ++t)
            if (editSymbolForm().pageControl->isTabVisible(t))
                shown << editSymbolForm().pageControl->tabText(t);
        EXPECT_EQ(placed, shown);
    }
}

// A search window that a dialog opens with its "..." button goes when the dialog closes
// without a pick, also the first time in a run; one that was open before the dialog stays.
TEST_F(EditSymbolFormTest, TheSearchWindowADialogOpensGoesWithIt)
{
    const qint32 bib = addLibrarySymbol(140, standardElements());
    ASSERT_TRUE(tryckOK(openNew(140, bib, QStringLiteral("K1"))));
    // Kept in a constant, because the cases below open new symbols in the same model and change
    // its EDS_filID.
    const qint32 symbol = editSymbol().EDS_filID;
    const qint32 crossRef = addLibrarySymbol(158, {});
    const qint32 wire = addLibrarySymbol(160, {});
    // One dialog with a search button. prepare fills its model, show opens it and gives what it
    // closed with, and searchButton finds the button in the window that came up.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<int()> show;
        std::function<QPushButton*(QDialog&)> searchButton; // nullptr for another window
    };
    const Case cases[] = {
        { "symbol", [&] { openNew(140, bib, QStringLiteral("K2")); },
            [] { return objectDialogsUi().showEditSymbol(); },
            [](QDialog& d) {
                return dynamic_cast<TeditSymbol*>(&d) ? d.findChild<QPushButton*>(QStringLiteral("openDB"))
                                                      : nullptr;
            } },
        { "designation rename", [] {}, [&] { return objectDialogsUi().showDesignationRename(0, symbol, 0); },
            [](QDialog& d) {
                auto* f = dynamic_cast<TcableNameChange*>(&d);
                return f ? f->openDB : nullptr;
            } },
        { "cross reference",
            [&] {
                TeditCrossRefModel& m = editCrossRef();
                // The models are shared, so each is replaced by an empty one before its fields are
                // set, and the call that prepares it for showing comes last.
                m = TeditCrossRefModel();
                m.symbolTyp = 158;
                m.symbol_bibID = crossRef;
                m.on_Activate();
            },
            [] { return objectDialogsUi().showEditCrossRef(); },
            [](QDialog& d) {
                auto* f = dynamic_cast<TeditCrossRef*>(&d);
                return f ? f->openDB : nullptr;
            } },
        { "cable", [] { editCable() = TeditCableModel(); }, [] { return objectDialogsUi().showEditCable(); },
            [](QDialog& d) {
                auto* f = dynamic_cast<TeditCable*>(&d);
                return f ? f->openDB : nullptr;
            } },
        { "wire",
            [&] {
                // As for the cross reference: an empty model first, then its fields, and FormShow
                // at the end.
                TwireEditSpecModel& m = wireEditSpec();
                m = TwireEditSpecModel();
                m.wireNameNy = true;
                m.symbol_bibID = wire;
                m.symbol_bibID_typ = 160;
                m.FormShow();
            },
            [] { return objectDialogsUi().showWireEditSpec(); },
            [](QDialog& d) {
                auto* f = dynamic_cast<TwireEditSpec*>(&d);
                return f ? f->bb2 : nullptr;
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both starting points are tried for each dialog, which must close a search window it
        // opened itself and leave one that was already there.
        for (const bool openBefore : { false, true }) {
            SCOPED_TRACE(openBefore ? "open before" : "first time in a run");
            // Removes the window altogether, so that the pass really begins with a search window
            // that has not been created yet.
            destroySymbolIDsearch();
            if (openBefore)
                show_searchMode();
            c.prepare();
            bool opened = false;
            ScopedModalHandler handler([&](QDialog& dialog) {
                if (QPushButton* search = c.searchButton(dialog)) {
                    search->click();
                    // Noted while the dialog is open, because afterwards the window may be hidden
                    // again and the click would leave no trace.
                    opened = symbolIDsearchIfCreated() && symbolIDsearchIfCreated()->isVisible();
                }
                // Closes the dialog without a pick.
                return 2;
            });
            c.show();
            EXPECT_TRUE(opened);
            ASSERT_NE(symbolIDsearchIfCreated(), nullptr);
            // The window is hidden, not destroyed, so it still exists and its visibility can be
            // compared with how the pass began.
            EXPECT_EQ(symbolIDsearchIfCreated()->isVisible(), openBefore);
        }
    }
    destroySymbolIDsearch();
    destroyCableNameChangeForm();
    destroyObjectPropertyForms();
    // The shared models are emptied, so that nothing from these cases reaches a later test.
    editCrossRef() = TeditCrossRefModel();
    editCable() = TeditCableModel();
    wireEditSpec() = TwireEditSpecModel();
}

// A size of the dialog from the settings file larger than the screen (a damaged or foreign
// file) opens the dialog no larger than the screen's free area.
TEST_F(EditSymbolFormTest, ASizeFromTheSettingsFileIsCutToTheScreen)
{
    const qint32 bib = addLibrarySymbol(140, standardElements());
    openNew(140, bib, QStringLiteral("K1"));
    WindowLayout& layout = settingsFileState.windowLayout;
    // A copy of the settings, put back right after the dialog has closed.
    const WindowLayout stored = layout;
    // 100000 pixels each way, larger than the free area of a screen.
    layout.editSymbolWidth = 100000;
    layout.editSymbolHeight = 100000;
    QSize shown;
    QSize area;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto* form = dynamic_cast<TeditSymbol*>(&dialog);
        if (!form)
            return 2;
        shown = form->size();
        area = screen_area_of(*form);
        return 0;
    });
    objectDialogsUi().showEditSymbol();
    // Restored before the checks, because a failing assertion would leave the test and with it the
    // damaged size in the shared settings.
    layout = stored;
    ASSERT_TRUE(area.isValid());
    // A QSize that was never set has a width of -1, so this also shows that the dialog was
    // reached.
    EXPECT_GT(shown.width(), 0);
    EXPECT_LE(shown.width(), area.width());
    EXPECT_LE(shown.height(), area.height());
}

// Enter on any of the small buttons beside the fields does what OK does: none of them is the
// dialog's default button, so none opens its picker or changes a field.
TEST_F(EditSymbolFormTest, EnterOnAButtonBesideAFieldRunsOk)
{
    const qint32 bib = addLibrarySymbol(
        142, { libElement(120, QStringLiteral("1")), libElement(122, QStringLiteral("2")) });
    openNew(142, bib, QStringLiteral("X1"));
    QStringList pressed;
    QStringList otherDialogs;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto* form = dynamic_cast<TeditSymbol*>(&dialog);
        // Another dialog coming up would mean that a button opened its picker. Its class name is
        // kept, so that a failure tells which one it was.
        if (!form) {
            otherDialogs << dialog.metaObject()->className();
            return 2;
        }
        // Shown as the user sees it; an empty ID: OK refuses it with a message and the dialog
        // stays open.
        form->show();
        QApplication::processEvents();
        form->symbolID->clear();
        for (QPushButton* button : form->findChildren<QPushButton*>()) {
            // The same rule as in the tooltip test picks the small buttons; here those that are
            // disabled or not shown are passed over too.
            const bool glyph = button->text().size() == 1 || button->text() == QStringLiteral("...");
            if (!glyph || !button->isVisibleTo(form) || !button->isEnabled())
                continue;
            SCOPED_TRACE(button->objectName().toStdString() + " " + button->text().toStdString());
            EXPECT_FALSE(button->isDefault());
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // A push button that is neither default nor auto-default lets Return pass on to the
            // dialog, which then runs OK.
            QApplication::sendEvent(button, &enter);
            EXPECT_TRUE(form->isVisible());
            // The ID must still be empty: it shows that the button did not fill it, and it makes
            // the next OK be refused as well.
            EXPECT_TRUE(form->symbolID->text().isEmpty());
            pressed << button->text();
        }
        // With the ID and the terminal number given, OK succeeds and ends the dialog.
        form->symbolID->setText(QStringLiteral("X1"));
        form->plintNummer->setText(QStringLiteral("1"));
        form->okClick();
        return form->result();
    });
    EXPECT_EQ(objectDialogsUi().showEditSymbol(), 1);
    EXPECT_EQ(pressed.size(), 9);
    EXPECT_EQ(otherDialogs, QStringList {});
    // One error 259 for each button pressed: nine refused OKs, and none from the last one.
    EXPECT_EQ(messages.errors, QList<int>(pressed.size(), 259));
}
