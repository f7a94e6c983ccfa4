// The output runs over the project's pages, shared by the program and the headless command: a
// counting pass that opens every chosen page with the message windows recording, a picture pass
// for PDF, and the output pass that redraws each page on a printer the caller hands in, into one
// PDF document or into one DXF file per page.
#pragma once

#include "model/batch_errors.h"
#include "platform/pdf_document.h"

#include <QSet>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

inline constexpr int printJob_printer = 1;
inline constexpr int printJob_pdf = 2;
inline constexpr int printJob_dxf = 3;

// The printer of a printer job as the run reaches it: the user interface hands in its printer.
class PrintRunPrinter
{
public:
    virtual ~PrintRunPrinter() = default;
    // Names the job `title` and begins painting on the printer; false when it cannot start.
    virtual bool begin(QPainter& painter, const QString& title) = 0;
    // Starts the next sheet.
    virtual void newPage() = 0;
    // Sets the render state's printer transform for the open page on the printer's sheet.
    virtual void fitOpenPage() = 0;
    // Drops the job from the spooler: a stopped run leaves no half-printed job.
    virtual void abort() = 0;
};

// Keeps a run's render state on for exactly the run, also when an exception leaves it: the redraw
// ignores the screen meanwhile, and the printer turn and the output targets are restored.
class PrintRunState
{
public:
    PrintRunState();
    ~PrintRunState();
    PrintRunState(const PrintRunState&) = delete;
    PrintRunState& operator=(const PrintRunState&) = delete;

private:
    int m_rotation;
};

// Which pages a run outputs.
// The pages of a run: all, the marked ones, the open page (at its open sheet), or every sheet
// of the one page the run's reference names (a list page's sheets, company entries included).
enum class PrintChoice { AllPages, MarkedPages, CurrentPage, AllSheetsOfPage };

struct PrintRunOptions {
    int jobType = printJob_printer;
    PrintChoice choice = PrintChoice::AllPages;
    bool wireSpecs = true; // pages are opened with their wire specifications
    bool outlines = true; // PDF: an outline entry per page
    bool links = true; // PDF: cross-reference texts link to their page
    bool underscore = false; // outline titles pad page numbers with "_"
    bool regenerateLists = false; // every list page is generated again before the output
    PdfDocumentInfo info; // PDF document information
    QString pdfFileName; // the PDF file the run writes
    QString dxfFolder; // the folder of the DXF files, with a trailing separator
    bool dxfFolderTree = false; // DXF: a folder per designation (dxf_page_folder)
    PrintRunPrinter* printer = nullptr; // the printer of a printer job
    // When not empty, only the pages of these rows of the page table (a list page with all its
    // sheets) are output, of those the choice takes.
    QSet<qint32> onlyPages;
    // Opens a page of the run; oppnaSida when not set.
    std::function<void(const PageReference& page, bool wireSpecs)> openPage;
};

// Runs the job over the chosen pages in project order; `current` is the page of the
// current-page choice. Returns the number of pages output, or -1 when the run stopped: cancelled,
// a message recorded in the counting pass (batchError), or an output that could not be started
// or written. A PDF is written only when the run completes, replacing the file as a whole.
int print_projekt_pages(const PrintRunOptions& options, const PageReference& current);

// Error 90 for the page and message a run's counting pass stopped on (batchError).
void print_report_batch_stop();

// The document information proposed for a PDF of the open project: its name as the title, its
// description as the subject, the user and the company as the author, the program as the
// creator, and now as the time of creation.
PdfDocumentInfo print_pdf_proposed_info();

// The PDF file a run writes under the name `name` given in the print form: in the project's
// "pdfOutput" folder, with the extension ".PDF".
QString print_pdf_file(const QString& name);

// The file name part of a page: its designation with "-" for the designation signs, or "Ref-"
// and its row when it has none.
QString print_page_file_title(const PageReference& page);

// The name a printer job goes by in the printer queue and as a printed file's title: for a single
// page or list that page's designation (as the file name of its PDF), else the project's name.
QString print_job_title(PrintChoice choice, const PageReference& current);

// One step of a run's walk over the project tree: a page or list sheet to output, or an outline
// level opened with a title or closed again.
struct PrintRunStep {
    enum Kind { Page, OutlineDown, OutlineUp };
    Kind kind = Page;
    PageReference page;
    // OutlineDown: the entry's title. Page: its outline entry's title, a drawing page's node
    // text or a list sheet's number.
    QString title;
};

// The walk over the project tree (built first when it is empty) for `choice`: pages outside
// groups and the groups in tree order, each group and list page as an outline level holding its
// chosen pages and sheets; a level that would hold none is left out. `underscore` keeps the "_"
// padding in the titles of list pages.
std::vector<PrintRunStep> print_run_steps(PrintChoice choice, const PageReference& current, bool underscore);

// The pages and list sheets a run outputs, in output order.
std::vector<PageReference> print_run_pages(PrintChoice choice, const PageReference& current);

// The folder of a page's DXF file in the folder tree, created as needed: the folder, then a
// folder per installation, location and function the page has and, for a list page, one named
// by its page number and list type; with a trailing "/". Characters not allowed in file names
// are dropped from the folder names.
QString dxf_page_folder(const QString& folder, int pageRow);

// The DXF file of the open page: flat, the folder + the page's designation in file form +
// ".DXF"; in the folder tree, the page's folder + its page number (a list sheet: its list and
// sheet numbers) + ".DXF".
QString dxf_page_file_name(const QString& folder, const PageReference& page, bool folderTree = false);
