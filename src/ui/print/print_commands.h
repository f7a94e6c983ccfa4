// The print commands: the print form shown for a printer, PDF or DXF run of the project's
// pages, the run, and what follows it (the error stop, opening the PDF or the DXF folder).
#pragma once

class QPrinter;
class QString;
class TutskriftsForm;
class PrintRunPrinter;

// The program's printer: the system's default until the user picks another in the set-up.
QPrinter& programPrinter();
// The program's printer as a run prints on it.
PrintRunPrinter& programRunPrinter();
// Names the document `printer` prints before its print dialog shows: printing into a file, the
// dialog proposes that name (not "print.pdf").
void name_print_document(QPrinter& printer, const QString& name);
// The print form, kept for the program's life so that its choices stay between runs.
TutskriftsForm& utskriftsForm();
// Deletes the form at the program's end (it is made again at its next use).
void destroyUtskriftsForm();

// Shows the print form for jobType (1 printer, 2 PDF, 3 DXF) and runs the job over the chosen
// pages. Returns the run's count (-1 stopped), or 0 when the form was cancelled.
int run_print_command(int jobType);
// Prints the open page: the form preset to the current page.
void print_open_page_command();
// Prints every sheet of the page `pageRow` (a list page's sheets, company entries included) on
// the printer the print dialog confirms, then reopens the page that was open. Returns the
// run's count, 0 when the dialog was cancelled or there is no printer.
int print_all_sheets_of_page(int pageRow);
// Prints the library object open in the symbol editor on one sheet, after the print dialog;
// nothing without an installed printer or when the dialog is cancelled.
void print_library_object();
