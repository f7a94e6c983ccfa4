// The project check and the check log window it fills: the check over the project settings,
// the designation names and every page, and the window the ui installs to show the findings.
#pragma once

#include "model/check_log.h"

#include <QString>
#include <QtGlobal>
#include <vector>

// The window that shows the check log; the ui implements it. Without one (tests of the layers
// below the ui) the findings are only kept.
class CheckLogWindow
{
public:
    virtual ~CheckLogWindow() = default;
    // The filter of the check boxes in sight (docked or floating).
    virtual CheckLogFilter filter() const = 0;
    // Both grids down to the one empty row.
    virtual void resetGrids() = 0;
    // Both grids filled with `shown`, in order.
    virtual void fillGrids(const std::vector<CheckFinding>& shown) = 0;
    // Shows the floating window unless the log is docked.
    virtual void showWindow() = 0;
    // Prints the grid in sight.
    virtual void print() = 0;
};
// Installs `window` (nullptr: none); returns the one before.
CheckLogWindow* installCheckLogWindow(CheckLogWindow* window);

// The progress job kind of the page loop.
inline constexpr int kProjectCheckProgressJob = 11;

// Checks the open project and fills the check log, then shows it.
void kontrollera_projekt();
// The steps of the check, in their order.
void check_project_settings();
// Logs 2132 for every language of the project's translation slots that a linked library does
// not hold.
void check_library_languages();
void check_designation_names();
// Checks every active page: page numbers, drawing headers, and the analysis of every circuit
// page opened in check mode, and every list page but the engraving list through its generator in
// check mode. Stops after the current page when the progress is cancelled.
// `openPages` false opens no page: the page records and the list generators are checked
// (tests without a page open).
void check_pages(bool openPages = true);
// The scale of the first layout page opened during the check (-1 while none was); the
// positions of layout findings (code 2140) are in layout units until multiplied by it.
double& checkLayoutScale();
// Multiplies the positions of code-2140 findings by checkLayoutScale when it is above 0;
// otherwise no layout page gave a scale and they stay as written.
void scale_layout_findings();

// Refills the log grids from the findings, by the filter check boxes.
void logUpdate();
// Prints the log grid.
void logg_printStart();
// Empties the check-log grids down to one empty row.
void logg_reset_grids();
