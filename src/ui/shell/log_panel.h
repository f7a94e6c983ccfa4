// The check log's handlers on the main form: the docked log panel's buttons, filters and grid,
// the double click that jumps from a check message to the page, the page properties or the
// project settings tab it concerns; and the decimals of the project settings dialog's numeric
// edits.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class QTableWidget;
class QWidget;
class TMain_form;

struct LogJump {
    enum class Kind { Nothing, ProjectSettingsTab, PageProperties, OpenPage } kind = Kind::Nothing;
    qint32 page = 0;
    qint32 tab = -1; // ProjectSettingsTab: the tab to select; -1 leaves the dialog's tab
    qint32 x = -1; // OpenPage: the marker point; x -1 for no marker
    qint32 y = 0;
};

// Where a double click on a log row leads. `cells` are columns 0 to 3 of the row: page
// reference, x (or the settings tab for reference -1), y and message code. A cell that does
// not hold a whole number is skipped: an unreadable page reference leads nowhere, an
// unreadable point opens the page without a marker, an unreadable tab leaves the tab.
LogJump loggGridJump(const QStringList& cells);

// The services the log's handlers call; bound to the other subsystems' operations, tests
// replace them.
struct LogPanelActions {
    std::function<void(int tab)> showProjectSettings; // selects tab of pc1 unless -1, then shows
    std::function<void(int pageRow)> editPageProperties;
    std::function<void(int pageRow, int listSheet, int listId)> openPage;
    std::function<void()> printLog; // logg_printStart
    std::function<void()> refillLog; // logUpdate
};
LogPanelActions& log_panel_actions();

// Carries out a jump: the settings tab, the page properties, or the page with the finding's
// point marked (`logMarkerPoint`).
void run_log_jump(const LogJump& jump);

// Columns 0 to 3 of the current row of `grid`; empty when no row is current.
QStringList logGridRowCells(const QTableWidget& grid);

// The double click of either log grid: the docked grid while the docked log panel is shown,
// else the floating one.
void loggGridDblClick(TMain_form& form);
void loggMMGridDblClick(TMain_form& form);
// The docked log's print button.
void mb_loggPrintClick();
// The docked log's filter check boxes: refill the docked grid while the docked panel shows.
void updateLog(TMain_form& form);

// Connects the handlers above to the log controls of `form` and of its floating log window
// (the close and float buttons of the docked log are the main window's own), docks the
// floating log by its dock button, and makes closing the log lay the main window out again.
void install_log_panel(TMain_form& form);

// The spin step of the project settings' numeric edits for `digits` decimals: 0.1 to 0.0001
// for 1 to 4, otherwise 1.
double projektSettings_digit_step(int digits);
// Sets the decimals shown by the numeric edits of the project settings dialog `dialog` (found
// by name) and the step of those with spin buttons; the scale and arrow edits keep their step.
// The values keep every decimal they had.
void projektSettings_set_digits(QWidget& dialog, int digits);
// The same on the project settings dialog registered below; nothing while none is.
void projektSettings_set_digits(int digits);
// The project settings dialog registers itself here when created (nullptr when destroyed).
void set_projectSettings_dialog(QWidget* dialog);
