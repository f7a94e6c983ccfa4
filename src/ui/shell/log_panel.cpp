// The check log's handlers on the main form and the decimals of the project settings edits.
#include "ui/shell/log_panel.h"

#include "analysis/check_commands.h"
#include "render/page_view_services.h"
#include "ui/analysis/check_log_window.h"
#include "ui/analysis/logg_form.h"
#include "ui/number_edit.h"
#include "ui/pages/page_commands.h"
#include "ui/projectsetup/project_settings_commands.h"
#include "ui/projectsetup/project_settings_form.h"
#include "ui/shell/main_window.h"
#include "ui/shell/project_commands.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <optional>

namespace
{

// Reads one cell as a whole number. A column past the end, an empty cell, text such as "1.5" and a
// value too large for an int all give nullopt, so callers can tell an unreadable cell from a real
// 0; " 12 " gives 12.
std::optional<qint32> cellNumber(const QStringList& cells, int column)
{
    if (column >= cells.size())
        return std::nullopt;
    bool ok = false;
    const qint32 value = cells.at(column).trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

LogPanelActions defaultActions()
{
    LogPanelActions a;
    a.showProjectSettings = [](int tab) {
        // The tab is chosen before the dialog call, and -1 skips the choice.
        if (tab >= 0)
            projectSettings_select_tab(tab);
        projektSettings_dialog(false);
    };
    a.editPageProperties = edit_page_properties;
    // Reorders the arguments: the page row is the first parameter here but goes sixth to
    // `oppnaSida`.
    a.openPage
        = [](int pageRow, int listSheet, int listId) { oppnaSida(1, 0, 1, listSheet, listId, pageRow, 1); };
    a.printLog = logg_printStart;
    a.refillLog = logUpdate;
    return a;
}

// The QPointer turns null by itself when the dialog is destroyed, so a dialog that goes away
// without unregistering leaves no dangling pointer.
QPointer<QWidget>& projectSettingsDialog()
{
    static QPointer<QWidget> dialog;
    return dialog;
}

// The numeric edits of the project settings dialog whose decimals follow the setting; the
// first nine also take the matching spin step.
const char* const kStepEdits[] = { "connectionDotSize", "jumpSize", "penSize", "connectionSize", "grValue1",
    "grValue2", "grValue3", "grValue4", "grValue5" };
const char* const kFixedStepEdits[] = { "e_sc1", "e_sc2", "e_sc3", "e_sc4", "pilX1", "pilX2", "pilX3",
    "pilX4", "pilX5", "pilX6", "pilX7", "pilX8", "pilX9", "pilX10", "pilY1", "pilY2", "pilY3", "pilY4",
    "pilY5", "pilY6", "pilY7", "pilY8", "pilY9", "pilY10" };

} // namespace

// Only sorts the row into a kind of jump; `run_log_jump` acts on it. For example "12", "40", "55",
// "Warning 2302" opens page 12 with the marker at 40, 55, and "-1", "3" selects settings tab 3. A
// reference below -1 keeps its number in `page`, but the kind stays Nothing.
LogJump loggGridJump(const QStringList& cells)
{
    LogJump jump;
    const qint32 page = cellNumber(cells, 0).value_or(0);
    if (page == 0)
        return jump;
    jump.page = page;
    const std::optional<qint32> x = cellNumber(cells, 1);
    // An empty, non-numeric or missing kind cell gives code 0, which selects no special case.
    // Trimming comes first because a trailing space would make the last section empty.
    const std::optional<qint32> y = cellNumber(cells, 2);
    // The kind column reads "Warning 2302": the code is its last word.
    const qint32 code = cells.size() > 3
        ? cellNumber({ cells.at(3).trimmed().section(QLatin1Char(' '), -1) }, 0).value_or(0)
        : 0;
    if (page == -1) {
        jump.kind = LogJump::Kind::ProjectSettingsTab;
        // A negative tab number is folded into -1, the value that leaves the dialog's tab alone.
        jump.tab = x && *x >= 0 ? *x : -1;
    } else if (page > 0 && code == 1050) {
        // Code 1050 is tested before the general page case, which would otherwise take it; the
        // point is not used for this kind.
        jump.kind = LogJump::Kind::PageProperties;
    } else if (page > 0) {
        jump.kind = LogJump::Kind::OpenPage;
        // A point with an unreadable coordinate is not marked at all rather than at 0.
        jump.x = x && y && *x >= 0 ? *x : -1;
        jump.y = y.value_or(0);
    }
    return jump;
}

// One table for the whole program, filled with the defaults on the first call. The handlers look
// it up when they run, so an action replaced after `install_log_panel` still takes effect. An
// action may be left empty; the callers test for that.
LogPanelActions& log_panel_actions()
{
    static LogPanelActions actions = defaultActions();
    return actions;
}

void run_log_jump(const LogJump& jump)
{
    const LogPanelActions& actions = log_panel_actions();
    switch (jump.kind) {
    case LogJump::Kind::Nothing:
        return;
    case LogJump::Kind::ProjectSettingsTab:
        if (actions.showProjectSettings)
            actions.showProjectSettings(jump.tab);
        return;
    case LogJump::Kind::PageProperties:
        if (actions.editPageProperties)
            actions.editPageProperties(jump.page);
        return;
    case LogJump::Kind::OpenPage:
        // The marker is set before the page is opened. With x -1 the old y stays, since the
        // negative x alone means no marker.
        logMarkerPoint.x = jump.x;
        if (jump.x >= 0)
            logMarkerPoint.y = jump.y;
        if (actions.openPage)
            actions.openPage(jump.page, 1, -1);
        return;
    }
}

QStringList logGridRowCells(const QTableWidget& grid)
{
    QStringList cells;
    const int row = grid.currentRow();
    if (row < 0 || row >= grid.rowCount())
        return cells;
    // A missing column or a cell without an item becomes an empty string, so a valid row gives
    // four entries and the indexes used by `loggGridJump` stay aligned.
    for (int column = 0; column < 4; ++column) {
        const QTableWidgetItem* item = column < grid.columnCount() ? grid.item(row, column) : nullptr;
        cells.append(item ? item->text() : QString());
    }
    return cells;
}

void loggGridDblClick(TMain_form& form)
{
    const QTableWidget* grid = form.logDocked() ? form.controlAs<QTableWidget>(QStringLiteral("loggMMGrid"))
                                                : (form.logForm() ? form.logForm()->loggMMGrid : nullptr);
    if (grid)
        run_log_jump(loggGridJump(logGridRowCells(*grid)));
}

void loggMMGridDblClick(TMain_form& form)
{
    loggGridDblClick(form);
}

void mb_loggPrintClick()
{
    if (const auto& print = log_panel_actions().printLog)
        print();
}

void updateLog(TMain_form& form)
{
    if (!form.logDocked())
        return;
    if (const auto& refill = log_panel_actions().refillLog)
        refill();
}

// Call it once per form: the lambda connections add up, so a second call would run each handler
// twice per click. The main form is the context object, so the connections end with it.
void install_log_panel(TMain_form& form)
{
    TMain_form* main = &form;
    if (auto* print = form.controlAs<QPushButton>(QStringLiteral("mb_loggPrint")))
        QObject::connect(print, &QPushButton::clicked, main, [] { mb_loggPrintClick(); });
    // `clicked` fires for the user's clicks but not for setChecked(), so setting a filter from
    // code does not refill the log.
    for (const char* name : { "visaLoggFel", "visaLoggVarningar", "visaLoggTips" })
        if (auto* box = form.controlAs<QCheckBox>(QLatin1String(name)))
            QObject::connect(box, &QCheckBox::clicked, main, [main] { updateLog(*main); });
    // The log grids are read-only: a double click jumps instead of editing the cell.
    if (auto* grid = form.controlAs<QTableWidget>(QStringLiteral("loggMMGrid"))) {
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        QObject::connect(grid, &QTableWidget::cellDoubleClicked, main, [main] { loggMMGridDblClick(*main); });
    }
    install_check_log_window(form);
    TloggForm* log = form.logForm();
    // The docked controls are already connected by now; a form without a floating log just skips
    // the rest.
    if (!log)
        return;
    log->loggMMGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The floating form's own filters, print and update buttons.
    for (QCheckBox* box : { log->visaLoggFel, log->visaLoggVarningar, log->visaLoggTips })
        QObject::connect(box, &QCheckBox::clicked, main, [log] {
            // The floating filters refill only while their own window shows, where `updateLog`
            // asks whether the log is docked.
            if (log->isVisible())
                if (const auto& refill = log_panel_actions().refillLog)
                    refill();
        });
    QObject::connect(log->loggPrint, &QPushButton::clicked, main, [] { mb_loggPrintClick(); });
    QObject::connect(log->loggUpdate, &QPushButton::clicked, main, [main] { main->panelButtonClick(22); });
    QObject::connect(
        log->loggMMGrid, &QTableWidget::cellDoubleClicked, main, [main] { loggGridDblClick(*main); });
    QObject::connect(log->buttonDock, &QToolButton::clicked, main, [main] { main->loggForm_dockWindow(); });
    log->hideDockedLog = [main] {
        // The panel is hidden before the layout pass, so that the pass runs with the panel already
        // gone.
        if (auto* panel = main->controlAs<QWidget>(Control::bottomPanel))
            panel->hide();
        main->program_form_resized(true);
    };
}

double projektSettings_digit_step(int digits)
{
    switch (digits) {
    case 1:
        return 0.1;
    case 2:
        return 0.01;
    case 3:
        return 0.001;
    case 4:
        return 0.0001;
    default:
        return 1.0;
    }
}

void projektSettings_set_digits(QWidget& dialog, int digits)
{
    // Only the decimals are clamped; the step comes from the unclamped number. With digits 12 the
    // edits show 10 decimals and step by 1, with digits 3 they show 3 and step by 0.001.
    const int decimals = qBound(0, digits, 10);
    // An edit that is not found under its name is passed over silently, so a renamed widget must
    // be renamed in the lists too.
    for (const char* name : kStepEdits)
        if (auto* edit = dialog.findChild<NumberEdit*>(QLatin1String(name))) {
            edit->setShownDecimals(decimals);
            edit->setSingleStep(projektSettings_digit_step(digits));
        }
    for (const char* name : kFixedStepEdits)
        if (auto* edit = dialog.findChild<NumberEdit*>(QLatin1String(name)))
            edit->setShownDecimals(decimals);
}

void projektSettings_set_digits(int digits)
{
    if (QWidget* dialog = projectSettingsDialog())
        projektSettings_set_digits(*dialog, digits);
}

void set_projectSettings_dialog(QWidget* dialog)
{
    projectSettingsDialog() = dialog;
}
