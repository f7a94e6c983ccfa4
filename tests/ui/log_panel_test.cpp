// The log row's jump target and what a double click on either log grid does, the docked
// filters, and the decimals of the project settings edits.
#include "analysis/check_commands.h"
#include "render/page_view_services.h"
#include "ui/analysis/logg_form.h"
#include "ui/number_edit.h"
#include "ui/shell/log_panel.h"
#include "ui/shell/main_window.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

// Records what the log's handlers ask of the other subsystems; restores the bindings after.
struct RecordedActions {
    QStringList calls;
    // This initializer runs before the constructor body, so it copies the bindings that were in
    // place before the body replaces them.
    LogPanelActions saved = log_panel_actions();
    RecordedActions()
    {
        // The lambdas capture this object's address, so they may stay in the table only as long as
        // the recorder lives; the destructor takes them out by assigning the whole saved table
        // back.
        LogPanelActions& a = log_panel_actions();
        a.showProjectSettings = [this](int tab) { calls << QStringLiteral("settings tab %1").arg(tab); };
        a.editPageProperties = [this](int page) { calls << QStringLiteral("properties %1").arg(page); };
        a.openPage = [this](int page, int sheet, int id) {
            calls << QStringLiteral("open %1 %2 %3").arg(page).arg(sheet).arg(id);
        };
        a.printLog = [this] { calls << QStringLiteral("print"); };
        a.refillLog = [this] { calls << QStringLiteral("refill"); };
    }
    ~RecordedActions() { log_panel_actions() = saved; }
};

// Writes the cells into row 1, the row the tests double click, and makes it current. Cells beyond
// the given list keep what an earlier call put there. The grid owns each item and deletes the one
// it replaces.
void fillRow(QTableWidget& grid, const QStringList& cells)
{
    grid.setRowCount(2);
    for (int c = 0; c < cells.size(); ++c)
        grid.setItem(1, c, new QTableWidgetItem(cells.at(c)));
    grid.setCurrentCell(1, 4);
}

} // namespace

TEST(LogPanel, DoubleClickTargets)
{
    using K = LogJump::Kind;
    struct Case {
        QStringList cells;
        K kind;
        qint32 page, tab, x, y;
    };
    // A first cell of -1 makes the second cell a settings tab. Otherwise the cells are page, x, y
    // and a number, where 1050 selects the page properties. A row without a usable page does
    // nothing.
    const Case cases[] = {
        { { "-1", "4", "", "" }, K::ProjectSettingsTab, -1, 4, -1, 0 },
        { { "-1", "abc", "", "" }, K::ProjectSettingsTab, -1, -1, -1, 0 }, // tab left as it is
        { { "12", "100", "200", "1050" }, K::PageProperties, 12, -1, -1, 0 },
        { { "12", "100", "200", "7" }, K::OpenPage, 12, -1, 100, 200 },
        { { " 12 ", "0", "0", "" }, K::OpenPage, 12, -1, 0, 0 },
        { { "12", "-5", "200", "7" }, K::OpenPage, 12, -1, -1, 200 },
        { { "", "100", "200", "7" }, K::Nothing, 0, -1, -1, 0 },
        { { "abc", "100", "200", "7" }, K::Nothing, 0, -1, -1, 0 },
        { { "0", "100", "200", "1050" }, K::Nothing, 0, -1, -1, 0 },
        { { "-7", "100", "200", "7" }, K::Nothing, -7, -1, -1, 0 },
        // Unreadable cells are skipped: no marker rather than one at a made-up point.
        { { "3", "1x", "200", "" }, K::OpenPage, 3, -1, -1, 200 },
        { { "3", "100", "y", "" }, K::OpenPage, 3, -1, -1, 0 },
        { { "3", "100", "200", "10 50" }, K::OpenPage, 3, -1, 100, 200 },
        { { "3" }, K::OpenPage, 3, -1, -1, 0 },
        { {}, K::Nothing, 0, -1, -1, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells.join(QLatin1Char('|')).toStdString());
        const LogJump j = loggGridJump(c.cells);
        EXPECT_EQ(j.kind, c.kind);
        EXPECT_EQ(j.page, c.page);
        EXPECT_EQ(j.tab, c.tab);
        EXPECT_EQ(j.x, c.x);
        // With x at -1 there is no marker, so y is not compared: the row with x "-5" lists y 200,
        // but that value goes unchecked. An unreadable y also gives x -1, as the row "3", "100",
        // "y" shows.
        if (j.x >= 0) {
            EXPECT_EQ(j.y, c.y);
        }
    }
}

TEST(LogPanel, DoubleClickOnTheDockedGridJumps)
{
    TMain_form form;
    install_log_panel(form);
    auto* grid = form.controlAs<QTableWidget>(QStringLiteral("loggMMGrid"));
    ASSERT_TRUE(grid);
    struct Case {
        QStringList cells;
        QString call;
        int markerX, markerY;
    };
    // The marker 55, 66 is set before each click, so finding it again means the handler left it
    // alone. For x "-5" the expected -1, 66 shows that only x is written.
    const Case cases[] = {
        { { "-1", "4", "", "" }, "settings tab 4", 55, 66 },
        { { "12", "100", "200", "1050" }, "properties 12", 55, 66 },
        { { "12", "100", "200", "2001" }, "open 12 1 -1", 100, 200 },
        { { "12", "-5", "200", "2001" }, "open 12 1 -1", -1, 66 },
        { { "0", "100", "200", "2001" }, "", 55, 66 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells.join(QLatin1Char('|')).toStdString());
        // Made anew for each case, so the calls start empty and the previous bindings return
        // before the next case.
        RecordedActions recorded;
        logMarkerPoint = { 55, 66 };
        fillRow(*grid, c.cells);
        // The signal is emitted directly, without a mouse event, and names row 1, which fillRow
        // has just filled.
        Q_EMIT grid->cellDoubleClicked(1, 4);
        EXPECT_EQ(recorded.calls.join(QLatin1Char(';')), c.call);
        EXPECT_EQ(logMarkerPoint.x, c.markerX);
        EXPECT_EQ(logMarkerPoint.y, c.markerY);
    }
    // The marker is a global, so it is cleared to keep later tests from seeing the last case's
    // value.
    logMarkerPoint = {};
}

TEST(LogPanel, FloatingLogJumpsFromItsOwnGrid)
{
    TMain_form form;
    install_log_panel(form);
    RecordedActions recorded;
    // The two grids get different pages, 5 and 9, so the recorded page tells which grid the
    // handler read.
    fillRow(*form.controlAs<QTableWidget>(QStringLiteral("loggMMGrid")), { "5", "1", "2", "2001" });
    fillRow(*form.logForm()->loggMMGrid, { "9", "-1", "2", "2001" });
    form.loggForm_floatWindow();
    Q_EMIT form.logForm()->loggMMGrid->cellDoubleClicked(1, 4);
    form.logForm()->buttonDock->click(); // docks again: now the docked grid's row counts
    Q_EMIT form.controlAs<QTableWidget>(QStringLiteral("loggMMGrid"))->cellDoubleClicked(1, 4);
    EXPECT_EQ(recorded.calls, QStringList({ "open 9 1 -1", "open 5 1 -1" }));
    logMarkerPoint = {};
}

TEST(LogPanel, FiltersRefillOnlyTheShownDockedLog)
{
    TMain_form form;
    install_log_panel(form);
    RecordedActions recorded;
    auto* errors = form.controlAs<QCheckBox>(QStringLiteral("visaLoggFel"));
    errors->click();
    form.controlAs<QPushButton>(QStringLiteral("mb_loggPrint"))->click();
    form.controlAs<QToolButton>(QStringLiteral("loggbuttonClose"))->click();
    EXPECT_FALSE(form.logDocked());
    // The docked log is closed by now, so this click must add no second "refill" to the calls.
    form.controlAs<QCheckBox>(QStringLiteral("visaLoggTips"))->click();
    EXPECT_EQ(recorded.calls, QStringList({ "refill", "print" }));
}

// The decimals change what the edits show and their step, never their values.
TEST(LogPanel, ProjectSettingsDigits)
{
    QWidget dialog;
    const auto edit = [&dialog](const char* name, double value) {
        auto* e = new NumberEdit(&dialog);
        // The dialog is the parent, so it deletes the edits when it goes out of scope.
        e->setObjectName(QString::fromLatin1(name));
        e->setDecimals(4);
        e->setRange(0, 1000);
        e->setValue(value);
        return e;
    };
    NumberEdit* pen = edit("penSize", 0.25);
    NumberEdit* scale = edit("e_sc1", 2.5);
    // A step of 0.5 equals none of the steps in the table, so any overwrite would show.
    scale->setSingleStep(0.5);
    NumberEdit* arrow = edit("pilY10", 1.2);
    struct Case {
        int digits;
        int shown;
        double step;
    };
    // Within the edit's four decimals the step is one unit of the last shown digit: 2 digits give
    // 0.01. Five digits show only 4 decimals, with step 1.0. The case of 0 digits must stay last,
    // as the check after the loop expects it.
    const Case cases[] = { { 5, 4, 1.0 }, { 1, 1, 0.1 }, { 2, 2, 0.01 }, { 4, 4, 0.0001 }, { 0, 0, 1.0 } };
    set_projectSettings_dialog(&dialog);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        projektSettings_set_digits(c.digits);
        EXPECT_EQ(pen->shownDecimals(), c.shown);
        EXPECT_DOUBLE_EQ(pen->singleStep(), c.step);
        EXPECT_EQ(scale->shownDecimals(), c.shown);
        EXPECT_EQ(arrow->shownDecimals(), c.shown);
        EXPECT_DOUBLE_EQ(scale->singleStep(), 0.5); // the scale and arrow edits keep their step
        // With 1 or 0 digits shown, 0.25 no longer fits the display, so this proves that the
        // rounding stays out of the stored value.
        EXPECT_DOUBLE_EQ(pen->value(), 0.25);
        EXPECT_DOUBLE_EQ(scale->value(), 2.5);
        EXPECT_DOUBLE_EQ(arrow->value(), 1.2);
    }
    // The dialog is a local of this test, so its registration is removed before it is destroyed.
    set_projectSettings_dialog(nullptr);
    projektSettings_set_digits(3); // no dialog registered: nothing to touch
    // Still 0 from the last case; had the call reached the edit, it would show 3.
    EXPECT_EQ(pen->shownDecimals(), 0);
}

// The check log's window lives on the main form's grids: once the form is gone, nothing is left
// installed that would reach them.
TEST(LogPanel, TheCheckLogWindowGoesWithItsForm)
{
    {
        // The inner scope destroys the form before the check below.
        TMain_form form;
        install_log_panel(form);
    }
    // The call hands back the window installed until now, so null here means the form's end had
    // already removed it.
    CheckLogWindow* left = installCheckLogWindow(nullptr);
    EXPECT_EQ(left, nullptr);
}
