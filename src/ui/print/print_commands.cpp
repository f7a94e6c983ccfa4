// The print command: fills and shows the print form, runs the job and reports its outcome.
#include "ui/print/print_commands.h"

#include "editor/symbol_editor_open.h"
#include "formats/library/symbib_object_reader.h"
#include "model/batch_errors.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "platform/shell.h"
#include "render/output_modes.h"
#include "render/page_view_services.h"
#include "render/status_panels.h"
#include "ui/first_use_form.h"
#include "ui/main_window_widget.h"
#include "ui/modal_runner.h"
#include "ui/print/print_run.h"
#include "ui/print/utskrifts_form.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

namespace
{

constexpr int kDxfDone = 67; // question: pages exported, open the folder?
constexpr int kDxfDoneOne = 130; // the same for a single page
constexpr int kNoPrinter = 1161; // error: a printer run with no printer to print on
constexpr int kWrittenNotOpened = 1621; // error: an output written but not opened
// The status bar's notes of where the pages went; a single page has its own text.
constexpr int kTextPrinted = 12201;
constexpr int kTextPrintedToFile = 12202;
constexpr int kTextPdfWritten = 12203;
constexpr int kTextOnePrinted = 12302;
constexpr int kTextOnePrintedToFile = 12303;
constexpr int kTextOnePdfWritten = 12304;

PrintRunOptions optionsFromForm(const TutskriftsForm& form)
{
    PrintRunOptions o;
    o.jobType = form.utskriftsTyp;
    o.choice = form.rb3->isChecked() && form.rb3->isEnabled() ? PrintChoice::CurrentPage
        : form.rb2->isChecked()                               ? PrintChoice::MarkedPages
                                                              : PrintChoice::AllPages;
    o.wireSpecs = form.printWiretyp->isChecked();
    // The current page alone has no tree to show as outlines.
    o.outlines = form.check_Tree->isChecked() && o.choice != PrintChoice::CurrentPage;
    o.links = form.check_Cross->isChecked();
    o.underscore = form.check_underscore->isChecked();
    o.regenerateLists = form.cb_genLists->isChecked();
    o.info.title = form.title->text().trimmed();
    o.info.subject = form.subject->text().trimmed();
    o.info.author = form.author->text().trimmed();
    o.info.keywords = form.keywords->text().trimmed();
    const PdfDocumentInfo proposed = print_pdf_proposed_info();
    o.info.creator = proposed.creator;
    o.info.created = proposed.created;
    o.pdfFileName = print_pdf_file(form.filename->text());
    o.dxfFolder = doc().projectSetting.nuBibliotek + QStringLiteral("dxfOutput/");
    // The tree option sorts the files of a run into folders; the current page alone stays flat.
    o.dxfFolderTree = o.outlines;
    o.printer = &programRunPrinter();
    return o;
}

// The printer prints somewhere: to a named printer, or into a file.
bool hasPrintTarget(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat ? !printer.printerName().isEmpty()
                                                            : !printer.outputFileName().isEmpty();
}

// Runs the job over the pages `run` names; an exception inside it counts as a failed run.
// Then back to the page where a held-back message arose, or to the page `before` that was open.
int runAndReturn(const PrintRunOptions& options, const PageReference& run, const PageReference& before)
{
    int count = 0;
    try {
        count = print_projekt_pages(options, run);
    } catch (...) {
        count = 0;
        renderState().printingActive = false;
    }
    printBatchMode = false;
    if (batchError) {
        print_report_batch_stop();
        oppnaSida(
            1, 0, 1, batchErrorPage.ref_NuLista, batchErrorPage.ref_NuListaID, batchErrorPage.ref_nuSida, 1);
    } else if (before.ref_nuSida > 0) {
        oppnaSida(1, 0, 1, before.ref_NuLista, before.ref_NuListaID, before.ref_nuSida, 1);
    }
    // The progress window is gone also when the run ended by an exception.
    if (utskriftProgress().utskriftTyp == options.jobType)
        utskriftProgress().taBortForm();
    return count;
}

// Tells in the status bar where a run's `count` pages went: the PDF file, the file the printer
// printed into, or the printer.
void tellOutput(const PrintRunOptions& options, int count)
{
    if (count <= 0)
        return;
    const int language = programSettings().languageIndex;
    const QString pages = QString::number(count);
    const bool one = count == 1;
    QString note;
    if (options.jobType == printJob_pdf)
        note = lang_get_text_params(one ? kTextOnePdfWritten : kTextPdfWritten, language, pages,
            QDir::toNativeSeparators(options.pdfFileName));
    else if (options.jobType == printJob_printer && !programPrinter().outputFileName().isEmpty())
        note = lang_get_text_params(one ? kTextOnePrintedToFile : kTextPrintedToFile, language, pages,
            QDir::toNativeSeparators(programPrinter().outputFileName()));
    else if (options.jobType == printJob_printer)
        note = lang_get_text_params(
            one ? kTextOnePrinted : kTextPrinted, language, pages, programPrinter().printerName());
    if (!note.isEmpty())
        statusPanels().setText(kStatusNotePanel, note);
}

// Opens a written PDF file or DXF folder with the desktop's program for it; where there is
// none, says so, naming what was written.
void openWritten(const QString& path)
{
    if (Shell::openFile(path))
        return;
    errorMsg().text1 = QDir::toNativeSeparators(path);
    errorMsg().visa(kWrittenNotOpened);
}

} // namespace

QPrinter& programPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

PrintRunPrinter& programRunPrinter()
{
    static QPrinterRunPrinter printer(programPrinter());
    return printer;
}

void name_print_document(QPrinter& printer, const QString& name)
{
    // The dialog takes the name up to its last dot and puts ".pdf" behind it: a name with a dot
    // of its own gets ".pdf" already, so that the whole name is kept.
    printer.setDocName(name.contains(QLatin1Char('.')) ? name + QStringLiteral(".pdf") : name);
}

namespace
{
FirstUseForm<TutskriftsForm>& utskriftsFormHolder()
{
    static FirstUseForm<TutskriftsForm> form;
    return form;
}
} // namespace

TutskriftsForm& utskriftsForm()
{
    return utskriftsFormHolder().get(programPrinter());
}

void destroyUtskriftsForm()
{
    utskriftsFormHolder().destroy();
}

int run_print_command(int jobType)
{
    TutskriftsForm& form = utskriftsForm();
    // 1. The current-page choice needs an open page.
    const PageReference before = openPageReference();
    form.rb3->setEnabled(before.ref_nuSida > 0);
    if (!form.rb3->isEnabled() && form.rb3->isChecked())
        form.rb1->setChecked(true);
    form.utskriftsTyp = jobType;
    // 2. The page counts of the choices.
    form.antalAllaSidor = int(print_run_pages(PrintChoice::AllPages, before).size());
    form.antalMarkeradeSidor = int(print_run_pages(PrintChoice::MarkedPages, before).size());
    // 3. The document information.
    const PdfDocumentInfo proposed = print_pdf_proposed_info();
    form.title->setText(proposed.title);
    form.subject->setText(proposed.subject);
    form.author->setText(proposed.author);
    // 4. The help topic of the job.
    form.helpContext = jobType == 1 ? 800 : jobType == 2 ? 810 : 820;
    // 5. The form.
    form.FormShow();
    if (form.showCentred() != 1)
        return 0;

    // A printer run needs a printer, or a file the printer prints into: without either its
    // start fails and the run would end without a word.
    const PrintRunOptions options = optionsFromForm(form);
    if (jobType == printJob_printer && !hasPrintTarget(programPrinter())) {
        errorMsg().visa(kNoPrinter);
        return 0;
    }
    // 6-9. The run, and back to the page that was open.
    ritaOm(outputMode_screen, false);
    const int count = runAndReturn(options, before, before);
    tellOutput(options, count);
    // 10-12. A failed PDF run leaves the previous file as it was (the document is renamed over
    // it only when written whole); a written one may be opened. Written DXF files are offered;
    // a file that could not be written was told by its page.
    if (jobType == 2 && count > 0 && form.openPDF->isChecked())
        openWritten(options.pdfFileName);
    if (jobType == 3 && count > 0) {
        eMessage().questionNr = count == 1 ? kDxfDoneOne : kDxfDone;
        eMessage().str1 = QString::number(count);
        eMessage().str2 = options.dxfFolder;
        eMessage().visashowmodal();
        if (eMessage().svar == 1)
            openWritten(options.dxfFolder);
    }
    return count;
}

void print_open_page_command()
{
    TutskriftsForm& form = utskriftsForm();
    form.utskriftsTyp = 1;
    form.printWiretyp->setChecked(doc().projectSetting.utskriftWirespec);
    form.rb3->setEnabled(true);
    form.rb3->setChecked(true);
    run_print_command(1);
}

int print_all_sheets_of_page(int pageRow)
{
    if (pageRow <= 0 || doc().projectFolder.isEmpty())
        return 0;
    QPrinter& printer = programPrinter();
    if (QPrinterInfo::availablePrinterNames().isEmpty() && printer.outputFormat() == QPrinter::NativeFormat)
        return 0;
    name_print_document(printer, doc().projectSetting.nuProjekt);
    QPrintDialog dialog(&printer, mainWindowWidget());
    if (ModalRunner::exec(dialog) != QDialog::Accepted)
        return 0;
    PrintRunOptions options;
    options.jobType = printJob_printer;
    options.choice = PrintChoice::AllSheetsOfPage;
    // List sheets always show their wire specifications.
    options.wireSpecs = true;
    options.printer = &programRunPrinter();
    PageReference page;
    page.ref_nuSida = pageRow;
    const int count = runAndReturn(options, page, openPageReference());
    tellOutput(options, count);
    return count;
}

void print_library_object()
{
    QPrinter& printer = programPrinter();
    if (QPrinterInfo::availablePrinterNames().isEmpty() && printer.outputFormat() == QPrinter::NativeFormat)
        return;
    name_print_document(printer, symbib_get_symbolBib(1, symbolEditor().openSymbibObjekt).symbolNamn);
    QPrintDialog dialog(&printer, mainWindowWidget());
    if (ModalRunner::exec(dialog) != QDialog::Accepted)
        return;
    print_page_on_one_sheet(printer);
    ritaOm(outputMode_screen, false);
}
