// Printing through Qt's printer: the printer of a run's printer job, and the one-sheet print.
#include "ui/print/print_run.h"

#include "model/progress_service.h"
#include "model/project_document.h"
#include "render/output_modes.h"
#include "render/page_redraw.h"
#include "render/printer_output.h"
#include "ui/print/printer_caps.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace
{

// The progress window's kind of a one-sheet print.
constexpr int kOneSheetJob = 12;

// Ends the progress window's job however the work ends.
class ProgressJobScope
{
public:
    ProgressJobScope() = default;
    ~ProgressJobScope() { utskriftProgress().taBortForm(); }
    ProgressJobScope(const ProgressJobScope&) = delete;
    ProgressJobScope& operator=(const ProgressJobScope&) = delete;
};

} // namespace

bool QPrinterRunPrinter::begin(QPainter& painter, const QString& title)
{
    m_printer.setDocName(title);
    return painter.begin(&m_printer);
}

void QPrinterRunPrinter::newPage()
{
    m_printer.newPage();
}

void QPrinterRunPrinter::fitOpenPage()
{
    print_get_paperScaling_from_printer(printer_caps(m_printer));
}

void QPrinterRunPrinter::abort()
{
    m_printer.abort();
}

bool print_page_on_one_sheet(QPrinter& printer)
{
    PrintRunState state;
    RenderState& s = renderState();
    const OpenPageState& page = doc().openPage;
    TutskriftProgress& progress = utskriftProgress();
    progress.utskriftTyp = kOneSheetJob;
    // The redraw steps the preparation bar by one for every text and object it sends.
    progress.setMaximum(ProgressBar::prep1, std::max(1, page.objektNasta + page.textNasta));
    progress.visaForm();
    const ProgressJobScope job;
    QPainter painter;
    const bool started = painter.begin(&printer);
    if (started) {
        const PrinterCaps caps = printer_caps(printer);
        long double w = caps.printableWidth - 1;
        long double h = caps.printableHeight - 1;
        s.printSheetWidth = int(w);
        s.printSheetHeight = int(h);
        // The sheet is used lying down: a portrait sheet is turned a quarter.
        s.printRotation = 0;
        if (h > w) {
            std::swap(w, h);
            s.printRotation = -90;
        }
        s.printMarginX = s.printMarginY = s.printCentreX = s.printCentreY = 0;
        const long double pageW = doc().pageSetting.ritningsHuvudX;
        const long double pageH = doc().pageSetting.ritningsHuvudY;
        if (w > 0 && h > 0 && pageW > 0 && pageH > 0) {
            s.printScale = pageW / w;
            if (h < pageH / s.printScale)
                s.printScale = pageH / h;
            s.hitTestOn = false;
            PrinterOutput out(painter);
            redrawTargets() = {};
            redrawTargets().printer = &out;
            ritaOm(outputMode_printerFit, false);
            redrawTargets() = {};
        }
        // A cancelled sheet is not sent to the printer.
        if (progress.isCancelled()) {
            printer.abort();
            painter.end();
            return false;
        }
        painter.end();
    }
    return started;
}
