// Printing through Qt's printer: the printer a run prints on, and the one-sheet print of the open
// page or library object. The runs themselves live below the user interface.
#pragma once

#include "lists/print_output_run.h"

class QPrinter;

// The printer of a printer job: `printer` as the run reaches it.
class QPrinterRunPrinter : public PrintRunPrinter
{
public:
    explicit QPrinterRunPrinter(QPrinter& printer)
        : m_printer(printer)
    {
    }
    bool begin(QPainter& painter, const QString& title) override;
    void newPage() override;
    void fitOpenPage() override;
    void abort() override;

private:
    QPrinter& m_printer;
};

// Prints the open page, or the library object open in the symbol editor, scaled onto one sheet
// of `printer` (its long side along the page's width); false when the job could not start.
bool print_page_on_one_sheet(QPrinter& printer);
