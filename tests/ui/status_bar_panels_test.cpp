// Tests of the main window's status bar panels: the cursor position, the grid and the
// translation language, as the page view writes them.
#include "editor/symbol_editor_open.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library_fixture.h"
#include "model/column_store.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/symbib_state.h"
#include "render/output_modes.h"
#include "render/page_view.h"
#include "render/page_view_services.h"
#include "render/status_panels.h"
#include "support/main_form_page_view.h"
#include "support/shown_numbers.h"
#include "ui/main_window_widget.h"
#include "ui/modal_runner.h"
#include "ui/number_edit.h"
#include "ui/pages/drawing_area.h"
#include "ui/pages/edit_grid_form.h"
#include "ui/shell/main_window.h"
#include "ui/shell/open_document_ui.h"
#include "ui/shell/status_bar_panels.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace
{

// Puts a project with two decimals and the unit mm on top of the page view fixture, so that a
// length in a panel has one expected form, such as "2.50 mm". The tests act through the view, the
// double-click handler or the panels object, and read the result back from the labels.
class StatusBarPanelsTest : public MainFormPageViewTest
{
protected:
    void SetUp() override
    {
        MainFormPageViewTest::SetUp();
        doc().projectSetting.dec_digits = 2;
        projectUnitText = QStringLiteral("mm");
    }
    void TearDown() override
    {
        // The unit text is global and outlives the test, so it goes back to "?"; otherwise "mm"
        // would carry over into the next test.
        projectUnitText = QStringLiteral("?");
        MainFormPageViewTest::TearDown();
    }
    QString panel(int n) const
    {
        // The labels are found by object name, from statusPanel0 to statusPanel5. A missing label
        // gives "<no panel>" rather than an empty string, so a check for an empty panel can't pass
        // because the label is gone.
        auto* label = m_form.statusBar()->findChild<QLabel*>(QStringLiteral("statusPanel%1").arg(n));
        return label ? label->text() : QStringLiteral("<no panel>");
    }
    static QString text(int n) { return lang_get_text(n, programSettings().languageIndex); }
};

} // namespace

// Lengths show the project's decimals with the desktop's decimal separator, as every number of
// the program does: under a Swedish or German desktop with a comma.
TEST(StatusPanelsTest, LengthsFollowTheProjectDecimalsAndTheDesktopsSeparator)
{
    // There is no fixture here, so the test sets the unit itself and puts it back at its end.
    projectUnitText = QStringLiteral("mm");
    struct Case {
        int worldUnits;
        int digits;
        int width;
        const char* shown;
    };
    // One millimetre is 10000 world units: 12345 is 1.2345 mm, shown as 1.2 with one decimal.
    // Width 4 pads that with a leading blank, while whole numbers get no padding, and a number
    // longer than its width is shown in full, as 10.0 at width 3.
    const Case cases[] = {
        // Whole numbers round halves to even.
        { 25000, 0, 4, "2 mm" }, { 15000, 0, 4, "2 mm" }, { 12345, 1, 4, " 1.2 mm" },
        { 12345, 4, 3, "1.2345 mm" }, { -5000, 2, 4, "-0.50 mm" }, { 175000, 4, 4, "17.5000 mm" },
        { 100000, 1, 3, "10.0 mm" }, { 5000, 7, 4, "" }, // no such decimal setting
    };
    // A default-constructed QLocale takes the current default, which is kept here because
    // setDefault below changes it for the whole process.
    const QLocale desktop;
    for (const QLocale& locale :
        { QLocale(QLocale::English), QLocale(QLocale::Swedish), QLocale(QLocale::German) }) {
        QLocale::setDefault(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.shown);
            // The expected text is converted inside the loop, after the locale is set, so both
            // sides are formed under the same separator.
            EXPECT_EQ(status_length_text(c.worldUnits, c.digits, c.width),
                shown_decimals(QString::fromLatin1(c.shown)));
        }
    }
    QLocale::setDefault(desktop);
    projectUnitText = QStringLiteral("?");
}

TEST_F(StatusBarPanelsTest, TheLastPanelTakesTheRestOfTheBarForTheToolDistances)
{
    auto* last = m_form.statusBar()->findChild<QLabel*>(QStringLiteral("statusPanel5"));
    ASSERT_NE(last, nullptr);
    const QString distance = QStringLiteral("dX: 12.5 mm  dY: -3 mm");
    EXPECT_GE(last->maximumWidth(), last->fontMetrics().horizontalAdvance(distance));
    // The policy is a set of bits, so masking out the grow bit accepts every policy that may grow,
    // such as Preferred or Expanding, and refuses Fixed and Maximum.
    EXPECT_EQ(last->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag, QSizePolicy::GrowFlag);
    auto* first = m_form.statusBar()->findChild<QLabel*>(QStringLiteral("statusPanel0"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->maximumWidth(), first->minimumWidth()) << "the coordinates keep their width";
    EXPECT_GE(first->width(), first->fontMetrics().horizontalAdvance(QStringLiteral("-99999.9999 mm")));
    // The grid panel grows with its text in any language.
    auto* grid = m_form.statusBar()->findChild<QLabel*>(QStringLiteral("statusPanel2"));
    ASSERT_NE(grid, nullptr);
    statusPanels().setText(2, QStringLiteral("Rasterinställning"));
    EXPECT_GE(grid->sizeHint().width(), grid->fontMetrics().horizontalAdvance(grid->text()));
    // A maximum below the size hint would cut the text off even though the hint has room for it.
    EXPECT_GE(grid->maximumWidth(), grid->sizeHint().width());
}

TEST_F(StatusBarPanelsTest, ACursorMoveShowsItsPointFromTheOrigin)
{
    // The panels show the distance from this origin: 300 - 100 = 200 units is 0.02 mm, and 200 -
    // 50 = 150 units is 0.015 mm, which shows as 0.01.
    renderState().coordOriginX = 100;
    renderState().coordOriginY = 50;
    const QPoint world = track_cursor(30, 20);
    // The panel texts below hold only for this world point, so the test stops here if the view
    // maps the cursor differently.
    ASSERT_EQ(world, QPoint(300, 200));
    EXPECT_EQ(panel(0), shown_decimals(QStringLiteral("0.02 mm")));
    EXPECT_EQ(panel(1), shown_decimals(QStringLiteral("0.01 mm")));
}

TEST_F(StatusBarPanelsTest, TheGridPanelsFollowThePageGrid)
{
    // Fills the two coordinate panels first, so that the cases can tell a kept position from a
    // cleared one.
    track_cursor(30, 20);
    struct Case {
        const char* name;
        bool on;
        int size;
        bool full;
        QString grid;
        QString size_shown;
        bool cursorKept;
    };
    // The size panel is empty whenever the grid text says off, even with a size set. The case
    // without a drawing page must come last: it clears the coordinates, and the loop doesn't move
    // the cursor again.
    const Case cases[] = {
        { "grid on", true, 25000, true, text(36), shown_decimals(QStringLiteral("2.50 mm")), true },
        { "grid off", false, 25000, true, text(37), QString(), true },
        { "no drawing page", true, 25000, false, text(37), QString(), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_page_grid(c.on, c.size);
        update_statusBar(c.full);
        EXPECT_EQ(panel(2), c.grid);
        EXPECT_EQ(panel(3), c.size_shown);
        EXPECT_EQ(panel(0).isEmpty(), !c.cursorKept);
        // The project has no translation language.
        EXPECT_EQ(panel(4), text(2077));
    }
}

TEST_F(StatusBarPanelsTest, DoubleClickOnTheGridPanelSwitchesThePageGrid)
{
    pageSummary page;
    page.aktiv = true;
    page.typ = 1;
    page.gridSettingOn = true;
    page.gridSetting = 50000;
    clear_project_lists();
    add_project_header_rows(20123456);
    const int row = add_pageSummary(page);
    // Makes the added row the current page, which is the one the double click switches.
    doc().pageSetting.ref_nuSida = row;
    // The page starts with its grid on, so the first click turns it off. The second brings back
    // 5.00 mm, which shows that switching off keeps the size.
    for (const bool on : { false, true }) {
        StatusBar1DblClick(m_form, 2);
        EXPECT_EQ(get_pageSummary(row).gridSettingOn, on);
        EXPECT_EQ(renderState().gridOn, on);
        EXPECT_EQ(panel(2), text(on ? 36 : 37));
        EXPECT_EQ(panel(3), on ? shown_decimals(QStringLiteral("5.00 mm")) : QString());
    }
    clear_project_lists();
}

TEST_F(StatusBarPanelsTest, TheGridPanelsSwitchAndSetTheGridOfTheLibraryObjectInTheEditor)
{
    symbib_reset_state();
    makeLibrary(1);
    symbolBib_v200 h = newHeader(140, QStringLiteral("COIL"));
    h.edit_gridSetting = 25000;
    const qint32 id = addObject(1, h);
    ASSERT_GE(id, 2);
    openSymbibPath = QStringLiteral("/tmp/editing.qld");
    doc().projectFolder.clear();
    doc().pageSetting.nuSidaTyp = 64;
    // Together with the library path, the empty project folder and page type 64, this makes the
    // library object the one being edited, so the clicks go to it and not to a project page.
    symbolEditor().openSymbibObjekt = id;
    symbolEditor().gridS = 2.5;
    symbolEditor().gridOn = false;
    // A reference, so the checks below read what the clicks stored in the index; its last use
    // comes before the library state is reset.
    const symbibIndexEntry& entry = symbibSlot(1).index[size_t(id)];

    for (const bool on : { true, false }) {
        SCOPED_TRACE(on);
        StatusBar1DblClick(m_form, 2);
        EXPECT_EQ(symbolEditor().gridOn, on);
        EXPECT_EQ(entry.edit_gridOn, on ? 1 : 0);
        EXPECT_EQ(renderState().gridOn, on);
        // With the grid off the step is one world unit, not zero.
        EXPECT_EQ(renderState().gridStep, on ? 25000 : 1);
        EXPECT_EQ(panel(2), text(on ? 36 : 37));
        EXPECT_TRUE(doc().modified);
    }

    // The grid dialog shows the object's grid and sets what it confirms.
    bool shownOn = true;
    // Both start values differ from what the dialog should show, off and 2.5, so the checks fail
    // if it never opens.
    double shownSize = 0;
    {
        ScopedModalHandler answer([&](QDialog& dialog) {
            auto& form = dynamic_cast<TeditGrid&>(dialog);
            shownOn = form.gridSettingOn->isChecked();
            shownSize = form.gridSet->value();
            form.gridSettingOn->setChecked(true);
            form.gridSet->setValue(1.25);
            // Result 1 confirms the dialog; the handler further down returns 2, which cancels and
            // leaves the stored size alone.
            return 1;
        });
        StatusBar1DblClick(m_form, 3);
    }
    EXPECT_FALSE(shownOn);
    EXPECT_DOUBLE_EQ(shownSize, 2.5);
    EXPECT_TRUE(symbolEditor().gridOn);
    EXPECT_DOUBLE_EQ(symbolEditor().gridS, 1.25);
    EXPECT_EQ(entry.edit_gridOn, 1);
    // The editor holds millimetres and the index world units: 1.25 * 10000 = 12500.
    EXPECT_EQ(entry.edit_gridSetting, 12500);
    EXPECT_EQ(symbib_get_symbolBib(1, id).edit_gridSetting, 12500) << "the header reads the index";
    EXPECT_EQ(panel(3), shown_decimals(QStringLiteral("1.25 mm")));
    {
        ScopedModalHandler cancel([](QDialog&) { return 2; });
        StatusBar1DblClick(m_form, 3);
    }
    EXPECT_EQ(entry.edit_gridSetting, 12500);

    // The editor, the path and the library slots are shared by the whole program, so they are
    // emptied for the next test.
    symbolEditor() = {};
    openSymbibPath.clear();
    symbib_reset_state();
}

TEST_F(StatusBarPanelsTest, ALibraryOpenOnItsOwnShowsLengthsInItsDefaultUnit)
{
    struct Case {
        const char* name;
        bool unitNamed;
        QString unit;
    };
    const Case cases[] = {
        { "unit named", true, QStringLiteral("cm") },
        { "no unit named", false, QStringLiteral("?") },
    };
    // Raised before each use, giving 40 and then 50, so every case makes a real cursor move after
    // its unit has changed.
    int x = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        symbib_reset_state();
        makeLibrary(1);
        const qint32 unit = addObject(1, newHeader(symbibTyp_unit, QStringLiteral("cm")));
        ASSERT_GE(unit, 2);
        // Entry 0 refers to the library's default unit by object id; with 0 no unit is named and
        // the panels show "?".
        symbibSlot(1).index[0].start_E1[2] = c.unitNamed ? unit : 0;
        // A new library not yet saved: nothing goes to the recent files.
        untitledSymbibName = QStringLiteral("Untitled");
        openSymbibPath = untitledSymbibName;
        doc().projectFolder.clear();
        // A project unit that differs from both cases, so a panel that still used it would fail
        // the checks.
        projectUnitText = QStringLiteral("mm");
        update_ui_for_open_document();
        EXPECT_EQ(openDocumentUi.unitText, c.unit);
        track_cursor(x += 10, 20);
        EXPECT_TRUE(panel(0).endsWith(u' ' + c.unit)) << panel(0).toStdString();
        EXPECT_TRUE(panel(1).endsWith(u' ' + c.unit)) << panel(1).toStdString();
    }
    openDocumentUi.unitText = QStringLiteral("?");
    openSymbibPath.clear();
    symbib_reset_state();
}

// Another document open: the language panel shows the new document's language, and a tool length
// of the document before is gone.
TEST_F(StatusBarPanelsTest, AnotherDocumentTakesTheLanguageAndClearsTheToolLength)
{
    // Leaves texts of an earlier document in both panels, so the update has something to replace
    // and to clear.
    statusPanels().setText(4, QStringLiteral("EN"));
    statusPanels().setText(5, text(4230) + QStringLiteral(" 5 mm"));
    symbib_reset_state();
    makeLibrary(1);
    untitledSymbibName = QStringLiteral("Untitled");
    openSymbibPath = untitledSymbibName;
    doc().projectFolder.clear();

    update_ui_for_open_document();

    EXPECT_EQ(panel(4), text(2077)) << "the library has no translation language";
    EXPECT_EQ(panel(5), QString());
    openDocumentUi.unitText = QStringLiteral("?");
    openSymbibPath.clear();
    symbib_reset_state();
}
