// The print loop: the walk over the project tree that orders a run's pages, its three passes with
// cancellation and the batch error stop, and the per-page output on the printer, PDF and DXF back ends.
#include "lists/print_output_run.h"

#include "analysis/wire_number_index.h"
#include "formats/library/symbib_pictures.h"
#include "lists/lista_generate.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/translation_slots.h"
#include "platform/files.h"
#include "platform/pending_events.h"
#include "render/dxf_output.h"
#include "render/open_page_model.h"
#include "render/output_modes.h"
#include "render/page_redraw.h"
#include "render/page_view_services.h"
#include "render/pdf_output.h"
#include "render/picture_cache.h"
#include "render/printer_output.h"
#include "render/project_tree.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <memory>
#include <optional>

PrintRunState::PrintRunState()
    : m_rotation(renderState().printRotation)
{
    renderState().printingActive = true;
}

PrintRunState::~PrintRunState()
{
    printBatchMode = false;
    renderState().printingActive = false;
    renderState().printRotation = m_rotation;
    redrawTargets() = {};
}

namespace
{

// The passes of a run: counting (messages recorded), pictures (PDF only) and output.
constexpr int kCountingPass = -1;
constexpr int kPicturePass = 0;
constexpr int kOutputPass = 1;
// "The PDF file ##1 could not be written (##2)."
constexpr int kPdfNotWritten = 32;
// "The print run stopped on page ##1 with this message: ##2"
constexpr int kBatchStop = 90;

// The active pictures of the open page.
std::vector<bmpRecord> openPagePictures()
{
    const OpenPageState& page = doc().openPage;
    std::vector<bmpRecord> pictures;
    for (int i = 0; i < page.bmpNasta; ++i) {
        if (page.e_bmp[i].aktiv)
            pictures.push_back(page.e_bmp[i]);
    }
    return pictures;
}

class PrintRun
{
public:
    PrintRun(const PrintRunOptions& options, const PageReference& current)
        : m_options(options)
        , m_current(current)
        , m_steps(stepsOfRun())
    {
    }

    int run();

private:
    int pageStepCount() const
    {
        return int(std::count_if(m_steps.begin(), m_steps.end(),
            [](const PrintRunStep& s) { return s.kind == PrintRunStep::Page; }));
    }
    std::vector<PrintRunStep> stepsOfRun() const;
    bool regenerateLists();
    bool startJob();
    void endJob();
    void outputStep(const PrintRunStep& step);
    void outputPage(const PrintRunStep& step);
    void openPage(const PageReference& page);
    void registerPictures(const std::vector<bmpRecord>& pictures);

    const PrintRunOptions& m_options;
    PageReference m_current;
    std::vector<PrintRunStep> m_steps;
    std::vector<QString> m_pendingLevels; // outline levels opened before their first page
    // The pictures of each page step of the counting pass, in the walk's order (none for a page
    // that did not open): the picture pass registers them from here instead of opening every
    // page a third time, unless the lists were generated again in between (their pages may
    // have changed).
    std::vector<std::optional<std::vector<bmpRecord>>> m_pagePictures;
    bool m_picturesRecorded = false;
    size_t m_nextPictures = 0;
    int m_pass = kCountingPass;
    bool m_stopped = false;
    bool m_cancelled = false;
    bool m_pageOutput = false;
    int m_count = 0;
    QPainter m_painter;
    std::unique_ptr<PrinterOutput> m_printer;
    std::unique_ptr<PdfDocument> m_pdfDocument;
    std::unique_ptr<PdfOutput> m_pdf;
    // A DXF run's page files each reach the disk whole before they take their names; their
    // folders are flushed once at the run's end, not once per page, which waits for the disk
    // again.
    FolderFlushBatch m_dxfFolders;
    QSet<QString> m_dxfFiles; // the files the DXF run wrote
};

int PrintRun::run()
{
    PrintRunState state;
    TutskriftProgress& progress = utskriftProgress();
    const int total = pageStepCount();
    progress.utskriftTyp = m_options.jobType;
    progress.visaForm();
    progress.setMaximum(ProgressBar::prep1, total);
    // Bar 1 counts the list pages generated again before the output.
    const int listTotal = m_options.regenerateLists ? generate_all_lista_pages(false, true, false) : 0;
    progress.setMaximum(ProgressBar::progress1, std::max(listTotal, 1));
    progress.setMaximum(ProgressBar::progress2, total);
    progress.setMaximum(ProgressBar::progress3, total);
    progress.setMaximum(ProgressBar::progress4, 1);
    renderState().printRotation = 0;
    // Each page opened looks for its wire numbers on the other pages in one index.
    const WireNumberIndexHeld wireNumbers;

    printBatchMode = true;
    clearBatchError();
    for (m_pass = kCountingPass; m_pass <= kOutputPass && !m_stopped; ++m_pass) {
        if (m_pass == kPicturePass) {
            printBatchMode = false;
            if (batchError || !regenerateLists() || !startJob()) {
                m_stopped = true;
                break;
            }
            m_picturesRecorded = !m_options.regenerateLists;
            m_nextPictures = 0;
            if (m_options.jobType != printJob_pdf)
                m_pass = kOutputPass;
        }
        if (m_pdf) {
            m_pdf->setOutputPass(m_pass == kOutputPass);
            // The project's entry heads the outline; groups and pages hang below it.
            m_pendingLevels = { doc().projectSetting.nuProjekt };
        }
        for (const PrintRunStep& step : m_steps) {
            processPendingEvents();
            if (progress.isCancelled() || batchError) {
                m_cancelled = progress.isCancelled();
                m_stopped = true;
                break;
            }
            outputStep(step);
            if (m_stopped)
                break;
        }
    }
    endJob();
    processPendingEvents();
    if (m_stopped)
        progress.taBortForm();
    else
        progress.taBortFormKLAR();
    if (m_stopped)
        return -1;
    // A DXF run tells the files it wrote: pages that give the same file name write one file.
    return m_options.jobType == printJob_dxf ? int(m_dxfFiles.size()) : m_count;
}

// The walk of the run, without the pages its page rows leave out. An outline level that is left
// without pages gets no entry: the output opens a level only with its first page.
std::vector<PrintRunStep> PrintRun::stepsOfRun() const
{
    std::vector<PrintRunStep> steps = print_run_steps(m_options.choice, m_current, m_options.underscore);
    if (m_options.onlyPages.isEmpty())
        return steps;
    std::erase_if(steps, [this](const PrintRunStep& s) {
        return s.kind == PrintRunStep::Page && !m_options.onlyPages.contains(s.page.ref_nuSida);
    });
    return steps;
}

// Generates every list page again when the run asks for it; their sheets change with their row
// counts, so the walk is taken again. A failed generation or a cancel stops the run.
bool PrintRun::regenerateLists()
{
    // A run that keeps the list pages as they are has nothing to do in that part: its bar is
    // full once the run passes it.
    if (!m_options.regenerateLists) {
        utskriftProgress().progress1_new_stepIt(-utskriftProgress().maximum(ProgressBar::progress1));
        return true;
    }
    if (generate_all_lista_pages(false, false, false) < 0 || utskriftProgress().isCancelled()) {
        m_cancelled = utskriftProgress().isCancelled();
        return false;
    }
    m_steps = stepsOfRun();
    const int total = pageStepCount();
    utskriftProgress().setMaximum(ProgressBar::progress2, total);
    utskriftProgress().setMaximum(ProgressBar::progress3, total);
    return true;
}

bool PrintRun::startJob()
{
    RedrawTargets& targets = redrawTargets();
    targets = {};
    switch (m_options.jobType) {
    case printJob_printer:
        renderState().hitTestOn = false;
        if (!m_options.printer)
            return false;
        if (!m_options.printer->begin(m_painter, print_job_title(m_options.choice, m_current)))
            return false;
        m_printer = std::make_unique<PrinterOutput>(m_painter);
        targets.printer = m_printer.get();
        return true;
    case printJob_pdf:
        m_pdfDocument = std::make_unique<PdfDocument>(m_options.outlines);
        m_pdfDocument->setInfo(m_options.info);
        m_pdf = std::make_unique<PdfOutput>(*m_pdfDocument, m_options.outlines);
        m_pdf->setFont(doc().projectSetting.font);
        targets.pdf = m_pdf.get();
        targets.pdfLinks = m_options.links;
        return true;
    case printJob_dxf:
        return true;
    default:
        return false;
    }
}

void PrintRun::endJob()
{
    if (m_painter.isActive()) {
        // A stopped run leaves no half-printed job with the spooler.
        if (m_stopped && m_options.printer)
            m_options.printer->abort();
        m_painter.end();
    }
    if (m_pdf && !m_stopped) {
        // The links of a large project and the writing of its file take long: the links' bar
        // moves with each link and the file is its last step; the window keeps being painted
        // and answering meanwhile.
        TutskriftProgress& progress = utskriftProgress();
        progress.setMaximum(ProgressBar::progress4, m_pdf->pendingLinkCount() + 1);
        const auto holdBars = [] { utskriftProgress().holdBars(); };
        const auto cancelled = [] { return utskriftProgress().isCancelled(); };
        m_pdf->finish([] { utskriftProgress().progress4_new_stepIt(1); });
        // The document replaces the file only once it is written whole; a file that cannot be
        // written is named with the reason, the previous one staying as it was. A cancel while
        // the links or the file are written stops it there, and the previous file stays too.
        int error = 0;
        if (cancelled()) {
            m_stopped = m_cancelled = true;
        } else if (m_count > 0 && !m_pdfDocument->save(m_options.pdfFileName, &error, holdBars, cancelled)) {
            m_stopped = true;
            m_cancelled = cancelled();
        }
        if (m_stopped && !m_cancelled) {
            utskriftProgress().pausForm();
            if (!show_refused_link(m_options.pdfFileName, error)) {
                errorMsg().text1 = QDir::toNativeSeparators(m_options.pdfFileName);
                errorMsg().text2 = file_failure_reason(error);
                errorMsg().visa(kPdfNotWritten);
            }
            utskriftProgress().reShowForm();
        } else if (!m_stopped) {
            utskriftProgress().progress4_stepIt(1);
        }
    }
    // Freeing a large document (every object of every page) and waiting for the disk take a
    // noticeable moment: they are done now, while the window still shows the job, and not after
    // it is gone, when the program would stand still with nothing in sight.
    redrawTargets().pdf = nullptr;
    m_pdf.reset();
    m_pdfDocument.reset();
    m_dxfFolders.flush();
}

void PrintRun::openPage(const PageReference& page)
{
    // List sheets always show their wire specifications.
    const bool wireSpecs = m_options.wireSpecs || page.ref_NuLista > 0;
    if (m_options.openPage)
        m_options.openPage(page, wireSpecs);
    else
        oppnaSida(0, 0, wireSpecs ? 1 : 0, page.ref_NuLista, page.ref_NuListaID, page.ref_nuSida, 1);
}

void PrintRun::registerPictures(const std::vector<bmpRecord>& pictures)
{
    // The largest frame each picture fills on the page, as it lies (a turned picture's sides
    // swapped): its pixels in the document need go no finer.
    QHash<QString, QSize> frames;
    for (const bmpRecord& b : pictures) {
        const bool turned = b.rot == 90 || b.rot == 270;
        QSize& frame = frames[picture_key(b)];
        frame = frame.expandedTo(turned ? QSize(b.ySize, b.xSize) : QSize(b.xSize, b.ySize));
    }
    for (const bmpRecord& b : pictures) {
        const QString key = picture_key(b);
        if (m_pdf->hasImage(key))
            continue;
        const QSize frame = frames.value(key);
        // Project pictures are read from the project's picture folder, and only by a plain
        // file name, never a path the project data could point elsewhere; library pictures
        // from the file their library writes them out to.
        if (b.typ == 11 && is_plain_file_name(b.filnamn) && !doc().projectFolder.isEmpty())
            m_pdf->registerImage(
                key, doc().projectSetting.nuBibliotek + QStringLiteral("Bitmap/") + b.filnamn, frame);
        else if (b.typ == 12)
            m_pdf->registerImage(key, bitmap_extract_file(false, b.filID, 0), frame);
    }
}

void PrintRun::outputStep(const PrintRunStep& step)
{
    switch (step.kind) {
    case PrintRunStep::Page:
        outputPage(step);
        break;
    case PrintRunStep::OutlineDown:
        // A level's entry points to its first page, so it is written once that page exists.
        m_pendingLevels.push_back(step.title);
        break;
    case PrintRunStep::OutlineUp:
        if (!m_pendingLevels.empty())
            m_pendingLevels.pop_back();
        else if (m_pdf)
            m_pdf->outlineUp();
        break;
    }
}

// Each page moves its bar; a bar is painted at the progress window's pace, and by itself
// whenever its look changes, not once for every page: on a project of thousands of pages the
// painting would cost more than the output of many of them.
void PrintRun::outputPage(const PrintRunStep& step)
{
    const PageReference& page = step.page;
    TutskriftProgress& progress = utskriftProgress();
    if (m_pass == kPicturePass && m_picturesRecorded) {
        const size_t index = m_nextPictures++;
        if (index < m_pagePictures.size() && m_pagePictures[index]) {
            registerPictures(*m_pagePictures[index]);
            progress.progress2_new_stepIt(1);
        }
        return;
    }
    openPage(page);
    if (doc().pageSetting.ref_nuSida != page.ref_nuSida) {
        if (m_pass == kCountingPass && m_options.jobType == printJob_pdf)
            m_pagePictures.emplace_back();
        return;
    }
    if (m_pass == kCountingPass) {
        if (m_options.jobType == printJob_pdf)
            m_pagePictures.push_back(openPagePictures());
        progress.prep1_new_stepIt(1);
        return;
    }
    if (m_pass == kPicturePass) {
        registerPictures(openPagePictures());
        progress.progress2_new_stepIt(1);
        return;
    }
    const pageSetting_Memory& ps = doc().pageSetting;
    const bool layoutPage = ps.nuSidaTyp == sidaTyp_layout;
    switch (m_options.jobType) {
    case printJob_printer:
        if (m_pageOutput)
            m_options.printer->newPage();
        m_pageOutput = true;
        m_options.printer->fitOpenPage();
        ritaOm(outputMode_printer, false);
        progress.progress2_new_stepIt(1);
        break;
    case printJob_pdf: {
        m_pdf->newPage(ps.ritningsHuvudX, ps.ritningsHuvudY, layoutPage ? renderState().layoutScale : 1);
        const int pageNo = m_count + 1;
        for (const QString& level : m_pendingLevels)
            m_pdf->addOutlineDown(level, pageNo);
        m_pendingLevels.clear();
        ritaOm(layoutPage ? outputMode_pdfLayout : outputMode_pdf, false);
        m_pdf->addOutline(step.title, pageNo);
        m_pdf->addPageBookmark(page.ref_nuSida, page.ref_NuLista, page.ref_NuListaID);
        progress.progress3_new_stepIt(1);
        break;
    }
    case printJob_dxf: {
        // A file that cannot be written (its error is shown) or a cancel inside the page stops
        // the run: the next pages would fail the same way.
        const QString path = dxf_page_file_name(m_options.dxfFolder, page, m_options.dxfFolderTree);
        if (!dxf_write_open_page(path, &m_dxfFolders)) {
            m_cancelled = progress.isCancelled();
            m_stopped = true;
            return;
        }
        m_dxfFiles.insert(path);
        progress.progress2_new_stepIt(1);
        break;
    }
    default:
        return;
    }
    ++m_count;
}

} // namespace

namespace
{

// The walk of print_run_steps: each node kind adds the steps of its chosen pages and sheets.
class TreeWalk
{
public:
    TreeWalk(PrintChoice choice, const PageReference& current, bool underscore)
        : m_choice(choice)
        , m_current(current)
        , m_underscore(underscore)
    {
    }

    std::vector<PrintRunStep> steps;

    void walkLevel(const ProjectTreeNode& level)
    {
        for (const auto& child : level.children) {
            const ProjectTreeNode& node = *child;
            if (isGroupImage(node.image))
                nested(node.text, [&] { walkLevel(node); });
            else if (isDrawingPageImage(node.image))
                drawingPage(node);
            else if (isCompanyListImage(node.image))
                companyListPage(node);
            else if (isPageImage(node.image))
                listPage(node);
        }
    }

private:
    // Under the marked choice only marked nodes count; a company list's entries are marked
    // one by one.
    bool chosen(const ProjectTreeNode& node) const
    {
        return m_choice != PrintChoice::MarkedPages || isMarkedImage(node.image);
    }
    // The current-page choices take only the page of the run's reference.
    bool isReferencedPage(int row) const
    {
        return (m_choice != PrintChoice::CurrentPage && m_choice != PrintChoice::AllSheetsOfPage)
            || row == m_current.ref_nuSida;
    }
    // Under the current-page choice a list page outputs only the open sheet; a sheet of a
    // plain list is known by its number alone.
    bool isCurrentSheet(int row, int lista, int listaID, bool byEntry) const
    {
        return m_choice != PrintChoice::CurrentPage
            || (row == m_current.ref_nuSida && lista == m_current.ref_NuLista
                && (!byEntry || listaID == m_current.ref_NuListaID));
    }

    static PageReference pageReference(int row, int lista, int listaID)
    {
        PageReference ref;
        ref.ref_nuSida = row;
        ref.ref_NuLista = lista;
        ref.ref_NuListaID = listaID;
        return ref;
    }

    // Opens an outline level around what `body` adds; a level that got nothing is dropped, so
    // that no entry points past the pages of the run.
    void nested(const QString& title, const std::function<void()>& body)
    {
        const size_t start = steps.size();
        steps.push_back({ PrintRunStep::OutlineDown, {}, title });
        body();
        if (steps.size() == start + 1)
            steps.pop_back();
        else
            steps.push_back({ PrintRunStep::OutlineUp, {}, {} });
    }

    void addSheet(int row, int lista, int listaID, bool byEntry, int sheet)
    {
        if (isCurrentSheet(row, lista, listaID, byEntry))
            steps.push_back(
                { PrintRunStep::Page, pageReference(row, lista, listaID), QString::number(sheet) });
    }

    // A page's or entry's outline title: its node text as the tree shows it (its number, list
    // name and description), or without the "_" that pads its number.
    QString title(const ProjectTreeNode& node) const
    {
        if (m_underscore)
            return node.text;
        qsizetype padding = 0;
        while (padding < node.text.size() && node.text.at(padding) == QLatin1Char('_'))
            ++padding;
        return node.text.mid(padding);
    }

    void drawingPage(const ProjectTreeNode& page)
    {
        // A drawing page has no list position: the current page is matched by its row.
        if (chosen(page) && isReferencedPage(page.data))
            steps.push_back({ PrintRunStep::Page, pageReference(page.data, -1, -1), title(page) });
    }

    // A list page's sheets, each titled with its number, below the page's entry.
    void listPage(const ProjectTreeNode& page)
    {
        if (!chosen(page) || !isReferencedPage(page.data))
            return;
        nested(title(page), [&] {
            for (const auto& sheet : page.children) {
                if (isSheetImage(sheet->image))
                    addSheet(page.data, sheet->data, 0, false, sheet->data);
            }
        });
    }

    // A company list's entries, each an outline level of its sheets below the page's entry.
    void companyListPage(const ProjectTreeNode& page)
    {
        if (!isReferencedPage(page.data))
            return;
        nested(title(page), [&] {
            for (const auto& entry : page.children) {
                if (!isCompanyEntryNode(entry.get()) || !chosen(*entry))
                    continue;
                nested(title(*entry), [&] {
                    for (const auto& sheet : entry->children) {
                        if (isSheetImage(sheet->image))
                            addSheet(page.data, entry->data, sheet->data, true, sheet->data);
                    }
                });
            }
        });
    }

    PrintChoice m_choice;
    PageReference m_current;
    bool m_underscore;
};

} // namespace

std::vector<PrintRunStep> print_run_steps(PrintChoice choice, const PageReference& current, bool underscore)
{
    // The tree is shown whenever a project is open; a run without it builds it from the pages.
    if (!projectTree().root)
        add_page_node(0);
    TreeWalk walk(choice, current, underscore);
    if (projectTree().root)
        walk.walkLevel(*projectTree().root);
    return std::move(walk.steps);
}

std::vector<PageReference> print_run_pages(PrintChoice choice, const PageReference& current)
{
    std::vector<PageReference> pages;
    for (const PrintRunStep& step : print_run_steps(choice, current, false)) {
        if (step.kind == PrintRunStep::Page)
            pages.push_back(step.page);
    }
    return pages;
}

namespace
{

// One folder name of the folder tree: the characters a file name may not hold are dropped, and
// a name of dots alone is left out, so that no name reaches outside the output folder.
QString dxfFolderPart(const QString& name)
{
    const QString part = remove_invalid_filename_chars(name).trimmed();
    for (const QChar c : part) {
        if (c != QLatin1Char('.'))
            return part;
    }
    return {};
}

// Appends a folder of the tree and creates it; a folder that cannot be created is not reported
// here: the file's save then fails and reports it.
void appendDxfFolder(QString& path, const QString& name)
{
    const QString part = dxfFolderPart(name);
    if (part.isEmpty())
        return;
    path += part;
    createFolders(path);
    path += QLatin1Char('/');
}

// The name of a list page's type in the project's translation slot; empty for other pages.
QString listPageTypeName(int typ)
{
    const projectSetting_Memory& s = doc().projectSetting;
    const size_t slot = size_t(projectTranslationSlot());
    if (typ >= 10 && typ <= 19)
        return s.projektPageNameArray[size_t(typ)][slot];
    if (typ >= 70 && typ <= 79)
        return s.projektExtListNameArray[size_t(typ)][slot];
    return {};
}

} // namespace

QString dxf_page_folder(const QString& folder, int pageRow)
{
    QString path = folder;
    const pageSummary page = get_pageSummary(pageRow);
    if (!page.aktiv)
        return path;
    if (page.inst_Ref > 0)
        appendDxfFolder(path, get_instSummary_name(page.inst_Ref));
    if (page.loc_Ref > 0)
        appendDxfFolder(path, get_locSummary_name(page.loc_Ref));
    if (page.func_Ref > 0)
        appendDxfFolder(path, get_funcSummary_name(page.func_Ref));
    const QString listName = listPageTypeName(page.typ);
    if (!dxfFolderPart(listName).isEmpty())
        appendDxfFolder(path, QString::number(page.sidnummer) + QStringLiteral(", ") + listName);
    return path;
}

QString dxf_page_file_name(const QString& folder, const PageReference& page, bool folderTree)
{
    if (!folderTree) {
        // A name holding a folder separator or another character a file name may not hold would
        // send the file into a folder that does not exist: such characters are dropped.
        return folder
            + remove_invalid_filename_chars(
                get_page_designation(page.ref_nuSida, page.ref_NuLista, page.ref_NuListaID, true))
            + QStringLiteral(".DXF");
    }
    QString name;
    if (page.ref_NuLista == -1) {
        const pageSummary summary = get_pageSummary(page.ref_nuSida);
        name = QString::number(summary.aktiv ? summary.sidnummer : page.ref_nuSida);
    } else {
        // The sheets of these list types are numbered from 1 on the page while stored from 0.
        const int typ = doc().pageSetting.nuSidaTyp;
        const bool countedFromOne = typ == 17 || typ == 71 || typ == 72;
        name = QString::number(countedFromOne ? page.ref_NuLista + 1 : page.ref_NuLista);
        if (page.ref_NuListaID > 0)
            name += QLatin1Char('-') + QString::number(page.ref_NuListaID);
    }
    return dxf_page_folder(folder, page.ref_nuSida) + name + QStringLiteral(".DXF");
}

void print_report_batch_stop()
{
    errorMsg().text1 = get_page_designation(
        batchErrorPage.ref_nuSida, batchErrorPage.ref_NuLista, batchErrorPage.ref_NuListaID, false);
    errorMsg().text2 = batchErrorMessage;
    errorMsg().visa(kBatchStop);
}

PdfDocumentInfo print_pdf_proposed_info()
{
    const projectSetting_Memory& project = doc().projectSetting;
    const computerSettingRecord_Memory& computer = programSettings().computerSetting;
    const QString& user = computer.anvandare_fullname;
    const QString& company = computer.foretag_namn;
    PdfDocumentInfo info;
    info.title = project.nuProjekt;
    info.subject = project.projektNamn;
    info.author = user.isEmpty() || company.isEmpty() ? (user.isEmpty() ? company : user)
                                                      : user + QStringLiteral(" / ") + company;
    info.creator = QStringLiteral("Quelt");
    info.created = QDateTime::currentDateTime();
    return info;
}

QString print_pdf_file(const QString& name)
{
    return doc().projectSetting.nuBibliotek + QStringLiteral("pdfOutput/") + name + QStringLiteral(".PDF");
}

QString print_page_file_title(const PageReference& page)
{
    const QString name = get_page_designation(page.ref_nuSida, page.ref_NuLista, page.ref_NuListaID, true);
    return name.isEmpty() ? QStringLiteral("Ref-") + QString::number(page.ref_nuSida) : name;
}

QString print_job_title(PrintChoice choice, const PageReference& current)
{
    const QString project = doc().projectSetting.nuProjekt;
    if (choice != PrintChoice::CurrentPage && choice != PrintChoice::AllSheetsOfPage)
        return project;
    // Every sheet of a list page prints under the list page's own designation.
    PageReference page = current;
    if (choice == PrintChoice::AllSheetsOfPage)
        page.ref_NuLista = page.ref_NuListaID = -1;
    return print_page_file_title(page);
}

int print_projekt_pages(const PrintRunOptions& options, const PageReference& current)
{
    PrintRun run(options, current);
    return run.run();
}
