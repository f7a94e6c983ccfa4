// Tests of the print, PDF and DXF runs over a small project whose pages the test opens itself:
// the written PDF (checked with qpdf and pdftotext), its outline and cross-reference links, the
// DXF files (checked with ezdxf), printing through QPrinter into Qt's PDF output, and the
// stops that must leave the previous export in place.
#include "analysis/circuit_page_analysis.h"
#include "analysis/wire_number_index.h"
#include "editor/buffer_commands.h"
#include "editor/select_all.h"
#include "formats/library/symbib_pictures.h"
#include "formats/library_objects_fixture.h"
#include "layout/annotation_service_impl.h"
#include "make_example/example_project.h"
#include "model/annotation_service.h"
#include "model/batch_errors.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/circuit_analysis_service.h"
#include "model/column_store.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/layout_service.h"
#include "model/lista_table.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"
#include "platform/fonts.h"
#include "render/border_zones.h"
#include "render/font_metrics.h"
#include "render/open_page_model.h"
#include "render/output_modes.h"
#include "render/page_entries.h"
#include "render/page_open.h"
#include "render/project_tree.h"
#include "render/text_drawing.h"
#include "render/transforms.h"
#include "session/project_session.h"
#include "support/cancelling_window.h"
#include "support/external_tools.h"
#include "support/file_bytes.h"
#include "support/list_template.h"
#include "support/open_example.h"
#include "support/page_rows.h"
#include "support/print_project.h"
#include "support/printed_pages.h"
#include "support/project_session_fixture.h"
#include "support/quiet_progress_window.h"
#include "support/recorded_messages.h"
#include "ui/layout/layout_service_ui.h"
#include "ui/modal_runner.h"
#include "ui/print/print_run.h"
#include "ui/print/utskrifts_form.h"
#include "ui/shell/menu_commands.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTransform>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

namespace
{

constexpr int kA3Width = 4200000; // 420 mm in world units
constexpr int kA3Height = 2970000;
constexpr int kPages = 3;

class PrintRunTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { measure_project_font_table(); }
    static void TearDownTestSuite() { free_project_font_table(); }
    void SetUp() override
    {
        clear_projektMMTree();
        rows = make_print_project(dir.path(), QStringLiteral("Plant"), kPages);
        QDir(dir.path()).mkpath(QStringLiteral("pdfOutput"));
        QDir(dir.path()).mkpath(QStringLiteral("dxfOutput"));
        options.pdfFileName = dir.filePath(QStringLiteral("pdfOutput/Plant.PDF"));
        options.dxfFolder = dir.path() + QStringLiteral("/dxfOutput/");
        options.openPage = [this](const PageReference& page, bool) { openTestPage(page.ref_nuSida); };
    }
    void TearDown() override
    {
        clear_projektMMTree();
        clear_open_page_arrays();
        clear_project_lists();
        doc().replaceWithFresh();
        renderState() = {};
    }

    // Page n of the project: a frame line, its own text and, on the first page, a cross
    // reference to the last page.
    void openTestPage(int row)
    {
        ++opened;
        if (onOpen)
            onOpen(row);
        const int n = int(std::find(rows.begin(), rows.end(), row) - rows.begin()) + 1;
        clear_open_page_arrays();
        pageSetting_Memory& ps = doc().pageSetting;
        ps.ref_nuSida = row;
        ps.nuSidaTyp = 1;
        ps.ritningsHuvudX = kA3Width;
        ps.ritningsHuvudY = kA3Height;
        append_objektRecord(graphicEntry(2, 100000, 100000, 4100000, 100000));
        append_objektRecord(graphicEntry(2, 100000, 100000, 100000, 2800000));
        append_textRecord(pageText(1, 500000, 500000, QStringLiteral("Page text %1").arg(n)));
        if (n == 1) {
            textRecord link = pageText(12, 500000, 1500000, QStringLiteral("See page three"));
            link.refSida = rows.back();
            append_textRecord(link);
        }
    }

    static textRecord pageText(int typ, int x, int y, const QString& text)
    {
        textRecord t;
        t.Aktiv = true;
        t.typ = typ;
        t.Text[0] = text;
        t.X1 = x;
        t.Y1 = y;
        t.Size = 50000;
        t.Just = 1;
        return t;
    }

    // An active picture of kind `typ` (11 project, 12 library), 40 x 20 mm at (100, 100) mm.
    static bmpRecord pagePicture(int typ)
    {
        bmpRecord b;
        b.aktiv = true;
        b.typ = typ;
        b.x1 = 1000000;
        b.y1 = 1000000;
        b.xSize = 400000;
        b.ySize = 200000;
        return b;
    }

    QTemporaryDir dir;
    std::vector<int> rows;
    PrintRunOptions options;
    int opened = 0;
    std::function<void(int row)> onOpen;
    ScopedMessageWindows messages;
};

} // namespace

TEST_F(PrintRunTest, WholeProjectPdfIsValidWithPageTextsOutlineAndLinkToItsTargetPage)
{
    options.jobType = printJob_pdf;
    ASSERT_EQ(print_projekt_pages(options, {}), kPages);
    // Every page is opened for the counting and the output pass; the picture pass takes the
    // pictures the counting pass found.
    EXPECT_EQ(opened, 2 * kPages);
    EXPECT_FALSE(renderState().printingActive);
    EXPECT_FALSE(printBatchMode);

    const QString path = options.pdfFileName;
    const ToolRun check = runTool("qpdf", { "--check", path });
    if (!check.ran)
        FAIL() << "qpdf is not installed (tools/setup.sh installs it): PDF not checked";
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    EXPECT_FALSE(check.output.contains("WARNING", Qt::CaseInsensitive)) << check.output.toStdString();

    // The outline: the project with its pages below it.
    const ToolRun outlines = runTool("qpdf", { "--json", "--json-key=outlines", path });
    EXPECT_TRUE(outlines.output.contains("\"Plant\"")) << outlines.output.toStdString();
    for (int row : rows)
        EXPECT_TRUE(outlines.output.contains(
            QStringLiteral("\"title\": \"%1\"").arg(get_page_designation(row, -1, -1, false))))
            << outlines.output.toStdString();

    // The link on the first page names the destination of the third page.
    const ToolRun resolved = runTool("python3",
        { "-c",
            qpdfJsonPython()
                + "dest = get(get(get(pages[0])['/Annots'])[0])['/Dest']\n"
            "if isinstance(dest, str) and dest.startswith(('u:', '/')):\n"
            "    root = get(objects['trailer']['value']['/Root'])\n"
            "    names = get(get(get(root['/Names'])['/Dests'])['/Names'])\n"
            "    dest = get(dict(zip(names[::2], names[1::2]))['u:' + dest.lstrip('/').removeprefix('u:')])\n"
            "print(pages.index(get(dest)[0]) + 1)\n",
            path });
    EXPECT_EQ(resolved.output.trimmed(), QStringLiteral("3")) << resolved.output.toStdString();

    const ToolRun text = runTool("pdftotext", { "-layout", path, "-" });
    if (!text.ran)
        FAIL() << "pdftotext is not installed (tools/setup.sh installs it): text not checked";
    for (int n = 1; n <= kPages; ++n)
        EXPECT_TRUE(text.output.contains(QStringLiteral("Page text %1").arg(n))) << text.output.toStdString();
    EXPECT_TRUE(text.output.contains("See page three"));
}

TEST_F(PrintRunTest, PdfShowsTheLibraryPictureOfASymbol)
{
    // A picture object in library 2 and a symbol's picture entry showing it on every page.
    const QString savedTemp = programSettings().tempFolder;
    programSettings().tempFolder = dir.path() + QLatin1Char('/');
    makeLibrary(2);
    doc().projectSetting.symbolDatabas_A1[2] = QStringLiteral("/libs/Pictures.qld");
    QImage red(8, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    const qint32 picture = bibID_make(2, addPictureObject(2, red));
    options.openPage = [this, picture](const PageReference& page, bool) {
        openTestPage(page.ref_nuSida);
        bmpRecord b = pagePicture(12);
        b.lock = true;
        b.filID = picture;
        append_bmpRecord(b);
    };
    options.jobType = printJob_pdf;
    ASSERT_EQ(print_projekt_pages(options, {}), kPages);
    // The picture was written out of its library and embedded once.
    EXPECT_EQ(readAll(options.pdfFileName).count("/Subtype /Image"), 1);
    EXPECT_TRUE(messages.errors.isEmpty());
    programSettings().tempFolder = savedTemp;
}

TEST_F(PrintRunTest, PicturesFoundByTheCountingPassGiveTheSamePdfAsPagesOpenedAgain)
{
    // Two project pictures: the first on pages 1 and 3, the second on page 2, so that their
    // order in the file follows the pages.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Bitmap")));
    const QString names[] = { QStringLiteral("red.png"), QStringLiteral("blue.png") };
    const Qt::GlobalColor colours[] = { Qt::red, Qt::blue };
    for (int i = 0; i < 2; ++i) {
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(colours[i]);
        ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("Bitmap/") + names[i])));
    }
    options.openPage = [this, &names](const PageReference& page, bool) {
        openTestPage(page.ref_nuSida);
        bmpRecord b = pagePicture(11);
        b.filnamn = names[page.ref_nuSida == rows[1] ? 1 : 0];
        append_bmpRecord(b);
    };
    options.jobType = printJob_pdf;
    struct Case {
        const char* name;
        bool regenerate;
        int opened; // pages opened by the run
    };
    // Lists generated again may change their pages: the picture pass then opens them again.
    const std::vector<Case> cases = {
        { "pictures from the counting pass", false, 2 * kPages },
        { "pages opened again", true, 3 * kPages },
    };
    QByteArray written[2];
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        opened = 0;
        options.regenerateLists = cases[i].regenerate;
        ASSERT_EQ(print_projekt_pages(options, {}), kPages);
        EXPECT_EQ(opened, cases[i].opened);
        written[i] = readAll(options.pdfFileName);
        EXPECT_EQ(written[i].count("/Subtype /Image"), 2);
    }
    EXPECT_EQ(written[0], written[1]);
    EXPECT_TRUE(messages.errors.isEmpty());
}

// A project picture much finer than its frame of 40 x 20 mm shows it is stored in the PDF at
// the document's 600 pixels an inch in that frame (945 x 472), a coarse one as it is.
TEST_F(PrintRunTest, PicturesStoredAsPixelsGoIntoThePdfNoFinerThanTheirFrameShows)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Bitmap")));
    struct Case {
        const char* file;
        QSize size;
        QSize stored;
    };
    const Case cases[] = {
        { "fine.png", { 4000, 2000 }, { 945, 472 } },
        { "fine.bmp", { 3000, 1500 }, { 945, 472 } },
        { "coarse.png", { 80, 40 }, { 80, 40 } },
    };
    options.jobType = printJob_pdf;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QImage image(c.size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("Bitmap/") + QLatin1String(c.file))));
        options.openPage = [this, &c](const PageReference& page, bool) {
            openTestPage(page.ref_nuSida);
            bmpRecord b = pagePicture(11);
            b.filnamn = QLatin1String(c.file);
            append_bmpRecord(b);
        };
        ASSERT_EQ(print_projekt_pages(options, {}), kPages);
        const QByteArray pdf = readAll(options.pdfFileName);
        EXPECT_EQ(pdf.count("/Subtype /Image"), 1);
        EXPECT_TRUE(pdf.contains(QStringLiteral("/Width %1").arg(c.stored.width()).toLatin1()));
        EXPECT_TRUE(pdf.contains(QStringLiteral("/Height %1").arg(c.stored.height()).toLatin1()));
    }
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(PrintRunTest, ARunPaintsItsBarsAtTheWindowsPaceNotForEveryPage)
{
    // A clock that stands still: within the window's repaint interval a page's step moves its
    // bar without painting it.
    struct PaintCountingWindow : QuietProgressWindow {
        int paintedNow = 0;
        void showBar(ProgressBar, qint32, qint32, bool paintNow) override { paintedNow += paintNow ? 1 : 0; }
    } window;
    ProgressWindowView* before = utskriftProgress().installWindow(&window);
    utskriftProgress().setClock([] { return qint64(0); });
    struct Case {
        const char* name;
        int jobType;
    };
    const Case cases[] = { { "PDF", printJob_pdf }, { "DXF", printJob_dxf } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.paintedNow = 0;
        options.jobType = c.jobType;
        EXPECT_EQ(print_projekt_pages(options, {}), kPages);
        // At most the first step of each pass, and the file's bar at the end.
        EXPECT_LE(window.paintedNow, 4);
    }
    utskriftProgress().setClock({});
    utskriftProgress().installWindow(before);
}

// Each bar of the print and PDF windows moves with its part of the job: "Pages" (bar 1) is full
// once the run passes the list pages it keeps as they are, before the first page goes out, and
// the PDF's "Links" (bar 4) steps with each link before its file is written, not only with the
// full bars of the job's end.
TEST_F(PrintRunTest, EachBarOfThePrintAndPdfWindowsMovesWithItsPartOfTheJob)
{
    struct Shown {
        ProgressBar bar;
        qint32 value;
        qint32 maximum;
    };
    struct RecordingWindow : QuietProgressWindow {
        std::vector<Shown> shown;
        void showBar(ProgressBar bar, qint32 value, qint32 maximum, bool) override
        {
            shown.push_back({ bar, value, maximum });
        }
        // The first moment `bar` showed a value that `is` takes; -1 when never.
        int first(ProgressBar bar, const std::function<bool(const Shown&)>& is) const
        {
            for (size_t i = 0; i < shown.size(); ++i)
                if (shown[i].bar == bar && is(shown[i]))
                    return int(i);
            return -1;
        }
    } window;
    const auto full = [](const Shown& s) { return s.value >= s.maximum; };
    const auto started = [](const Shown& s) { return s.value > 0; };
    const auto partly = [](const Shown& s) { return s.value > 0 && s.value < s.maximum; };
    ProgressWindowView* before = utskriftProgress().installWindow(&window);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    QPrinterRunPrinter runPrinter(printer);
    struct Case {
        const char* name;
        int jobType;
        ProgressBar pageBar; // the bar of the pages output
    };
    const Case cases[] = { { "PDF", printJob_pdf, ProgressBar::progress3 },
        { "printer", printJob_printer, ProgressBar::progress2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.shown.clear();
        options.jobType = c.jobType;
        options.printer = c.jobType == printJob_printer ? &runPrinter : nullptr;
        ASSERT_EQ(print_projekt_pages(options, {}), kPages);
        const int pagesFull = window.first(ProgressBar::progress1, full);
        const int firstPageOut = window.first(c.pageBar, started);
        ASSERT_GE(pagesFull, 0);
        ASSERT_GE(firstPageOut, 0);
        EXPECT_LT(pagesFull, firstPageOut);
        EXPECT_GE(window.first(ProgressBar::prep1, started), 0);
    }
    // The fixture's one cross reference is a link: the links' bar stands at it before the file.
    options.jobType = printJob_pdf;
    options.printer = nullptr;
    window.shown.clear();
    ASSERT_EQ(print_projekt_pages(options, {}), kPages);
    EXPECT_GE(window.first(ProgressBar::progress4, partly), 0);
    utskriftProgress().installWindow(before);
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(PrintRunTest, StoppedRunKeepsThePreviousPdf)
{
    // Cancel pressed once every page is out, while the links and the file are written.
    struct CancelWhileWriting : QuietProgressWindow {
        bool pagesOut = false;
        void showBar(ProgressBar bar, qint32 value, qint32 maximum, bool) override
        {
            if (pagesOut)
                utskriftProgress().avbrytClick();
            pagesOut = pagesOut || (bar == ProgressBar::progress3 && maximum > 0 && value >= maximum);
        }
    } cancelling;
    struct Case {
        const char* name;
        std::function<void(int row)> onOpen;
        ProgressWindowView* window;
    };
    const std::vector<Case> cases = {
        { "cancelled in the progress window", [](int) { utskriftProgress().avbrytClick(); }, nullptr },
        { "cancelled while the file is written", [](int) {}, &cancelling },
        { "message held back in the counting pass",
            [this](int row) {
                if (row == rows[1] && printBatchMode)
                    errorMsg().visa(32);
            },
            nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cancelling.pagesOut = false;
        ProgressWindowView* before = c.window ? utskriftProgress().installWindow(c.window) : nullptr;
        QFile previous(options.pdfFileName);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("previous export");
        previous.close();
        batchError = false;
        opened = 0;
        onOpen = c.onOpen;
        options.jobType = printJob_pdf;
        EXPECT_EQ(print_projekt_pages(options, {}), -1);
        EXPECT_EQ(readAll(options.pdfFileName), QByteArray("previous export"));
        EXPECT_FALSE(renderState().printingActive);
        EXPECT_FALSE(printBatchMode);
        // The counting pass stops at the page that held a message back; nothing is output.
        if (!c.window)
            EXPECT_LE(opened, 2);
        else
            utskriftProgress().installWindow(before);
    }
    EXPECT_TRUE(messages.errors.isEmpty());
}

// A PDF file that cannot be written stops the run with a message that names the file and the
// reason; a PDF file that is a link is replaced, the file it points to keeps its bytes.
TEST_F(PrintRunTest, APdfFileThatCannotBeWrittenIsNamedWithTheReason)
{
    options.jobType = printJob_pdf;
    options.pdfFileName = dir.filePath(QStringLiteral("pdfOutput/missing/Plant.PDF"));
    EXPECT_EQ(print_projekt_pages(options, {}), -1);
    EXPECT_EQ(messages.errors, QList<int> { 32 });
    EXPECT_EQ(errorMsg().text1, options.pdfFileName);
    EXPECT_EQ(errorMsg().text2, file_failure_reason(ENOENT));
    EXPECT_FALSE(renderState().printingActive);

    QTemporaryDir elsewhere;
    const QString decoy = elsewhere.filePath(QStringLiteral("decoy.txt"));
    writeAll(decoy, "precious");
    options.pdfFileName = dir.filePath(QStringLiteral("pdfOutput/Plant.PDF"));
    ASSERT_TRUE(QFile::link(decoy, options.pdfFileName));
    messages.errors.clear();
    EXPECT_EQ(print_projekt_pages(options, {}), kPages);
    EXPECT_TRUE(messages.errors.isEmpty());
    EXPECT_EQ(readAll(decoy), QByteArray("precious"));
    EXPECT_FALSE(QFileInfo(options.pdfFileName).isSymLink());
    EXPECT_TRUE(readAll(options.pdfFileName).startsWith("%PDF"));
}

// With its box ticked, a run generates the list pages again before the output and walks their
// new sheets; without it, a list page is output as it was generated last.
TEST_F(PrintRunTest, RegeneratesTheListPagesBeforeTheOutputWhenAsked)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Data")));
    doc().projectSetting.pageHeaderFil[14] = makeListTemplate(1, 14, 10, 0, false);
    const int list = addTestPage({ 0, 0, 0, kPages + 1, 14, 0, 10 });
    for (int i = 0; i < 12; ++i) {
        revRefSymbol mark;
        mark.aktiv = true;
        mark.typ = 164;
        mark.page_Ref = rows[0];
        mark.revision_nr = QString::number(i);
        add_revRefSymbol(mark);
    }
    add_page_node(0);
    struct Case {
        const char* name;
        bool regenerate;
        int output; // pages and sheets output
        int listRows;
    };
    const std::vector<Case> cases = {
        { "as generated last", false, kPages + 1, 0 },
        { "generated again", true, kPages + 2, 12 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options.jobType = printJob_dxf;
        options.regenerateLists = c.regenerate;
        EXPECT_EQ(print_projekt_pages(options, {}), c.output);
        const pageSummary page = get_pageSummary(list);
        EXPECT_EQ(page.lista_Antal, c.listRows);
        EXPECT_EQ(page.list_created.isValid(), c.regenerate);
    }
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(PrintRunTest, DxfFilesPassTheAuditAndHoldThePagesLinesAndTexts)
{
    options.jobType = printJob_dxf;
    ASSERT_EQ(print_projekt_pages(options, {}), kPages);
    const QStringList files = QDir(options.dxfFolder).entryList({ "*.DXF" }, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), kPages);
    const QString python = pythonWithEzdxf();
    if (python.isEmpty())
        FAIL() << "Python's ezdxf is not installed (tools/setup.sh installs it): DXF not audited";
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const ToolRun audit = runTool(python,
            { "-c",
                "import sys, ezdxf\n"
                "doc = ezdxf.readfile(sys.argv[1])\n"
                "auditor = doc.audit()\n"
                "msp = doc.modelspace()\n"
                "print(len(auditor.errors), len(msp.query('LINE')), '|'.join(t.plain_text() for t in "
                "msp.query('MTEXT')))\n",
                options.dxfFolder + file });
        ASSERT_EQ(audit.exitCode, 0) << audit.output.toStdString();
        const QStringList fields = audit.output.trimmed().split(' ');
        ASSERT_GE(fields.size(), 3) << audit.output.toStdString();
        EXPECT_EQ(fields[0], "0") << audit.output.toStdString();
        EXPECT_EQ(fields[1], "2") << audit.output.toStdString();
        EXPECT_TRUE(audit.output.contains("Page text")) << audit.output.toStdString();
    }
}

// A DXF run tells the files it wrote: two pages that give the same file name write one file,
// and the count says so rather than the pages walked.
TEST_F(PrintRunTest, DxfRunCountsTheFilesItWrote)
{
    pageSummary second = get_pageSummary(rows[1]);
    second.sidnummer = get_pageSummary(rows[0]).sidnummer;
    put_pageSummary(rows[1], second, false);
    options.jobType = printJob_dxf;
    const int told = print_projekt_pages(options, {});
    const QStringList files = QDir(options.dxfFolder).entryList({ "*.DXF" }, QDir::Files);
    EXPECT_EQ(files.size(), kPages - 1);
    EXPECT_EQ(told, files.size());
}

TEST_F(PrintRunTest, DxfRunThatCannotWriteAFileStopsAtTheFirstPage)
{
    options.jobType = printJob_dxf;
    options.dxfFolder = dir.path() + QStringLiteral("/missing/folder/");
    EXPECT_EQ(print_projekt_pages(options, {}), -1);
    EXPECT_EQ(messages.errors, QList<int>({ 700 }));
}

TEST_F(PrintRunTest, DxfFolderTreeSortsTheFilesIntoAFolderPerDesignation)
{
    // Page 1 of installation =A1 and location +K/2, page 2 of an installation named "..",
    // page 3 without designation.
    const int a1 = add_instSummary({ true, "=A1", {}, {} });
    const int dots = add_instSummary({ true, "..", {}, {} });
    const int k2 = add_locSummary({ true, "+K/2", {}, {} });
    pageSummary first = get_pageSummary(rows[0]);
    first.inst_Ref = a1;
    first.loc_Ref = k2;
    put_pageSummary(rows[0], first, false);
    pageSummary second = get_pageSummary(rows[1]);
    second.inst_Ref = dots;
    put_pageSummary(rows[1], second, false);

    struct Case {
        const char* name;
        bool folderTree;
        QStringList files; // below dxfOutput
    };
    const Case cases[] = {
        { "flat: the designation in the file name, without characters a file name may not hold", false,
            { "-=A1-+K2-1.DXF", "-..-2.DXF", "3.DXF" } },
        { "folder tree: names cleaned, dots alone left out", true, { "=A1/+K2/1.DXF", "2.DXF", "3.DXF" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < kPages; ++i) {
            openTestPage(rows[size_t(i)]);
            EXPECT_EQ(dxf_page_file_name(options.dxfFolder, { rows[size_t(i)], -1, -1 }, c.folderTree),
                options.dxfFolder + c.files[i]);
        }
    }

    options.jobType = printJob_dxf;
    options.dxfFolderTree = true;
    ASSERT_EQ(print_projekt_pages(options, {}), kPages);
    for (const QString& file : cases[1].files)
        EXPECT_TRUE(QFile::exists(options.dxfFolder + file)) << file.toStdString();
    // Nothing was written outside the output folder.
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/2.DXF")));
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(PrintRunTest, PrinterRunDrawsEveryPageThroughQPrinter)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrinterRunPrinter runPrinter(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = dir.filePath("printed.pdf");
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Landscape);
    options.jobType = printJob_printer;
    options.printer = &runPrinter;
    ASSERT_EQ(print_projekt_pages(options, {}), kPages);

    const ToolRun pages = runTool("qpdf", { "--show-npages", path });
    if (!pages.ran)
        FAIL() << "qpdf is not installed (tools/setup.sh installs it): printout not checked";
    EXPECT_EQ(pages.output.trimmed(), QString::number(kPages));
    const ToolRun text = runTool("pdftotext", { "-layout", path, "-" });
    if (!text.ran)
        FAIL() << "pdftotext is not installed (tools/setup.sh installs it): text not checked";
    for (int n = 1; n <= kPages; ++n)
        EXPECT_TRUE(text.output.contains(QStringLiteral("Page text %1").arg(n))) << text.output.toStdString();
}

// Every page a run opens finds the wire numbers of the other pages in one index the run holds:
// without it each page's wire name analysis walks the whole project's number column, and a run
// over a large project's pages takes the square of its size.
TEST_F(PrintRunTest, EveryPageOfARunFindsTheOtherPagesWireNumbersInOneIndex)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrinterRunPrinter runPrinter(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    const std::pair<const char*, int> jobs[]
        = { { "PDF", printJob_pdf }, { "DXF", printJob_dxf }, { "printer", printJob_printer } };
    for (const auto& [name, job] : jobs) {
        SCOPED_TRACE(name);
        options.jobType = job;
        options.printer = job == printJob_printer ? &runPrinter : nullptr;
        int withIndex = 0, withoutIndex = 0;
        onOpen = [&](int) { ++(heldWireNumberIndex() ? withIndex : withoutIndex); };
        EXPECT_EQ(print_projekt_pages(options, {}), kPages);
        EXPECT_GE(withIndex, kPages);
        EXPECT_EQ(withoutIndex, 0);
        EXPECT_EQ(heldWireNumberIndex(), nullptr);
    }
}

// A printer job goes by the project's name, a single page's job by the page's designation: the
// printer queue shows it, and a printout into a file carries it as its title.
TEST_F(PrintRunTest, APrinterJobIsNamedAfterTheProjectOrItsSinglePage)
{
    PageReference second;
    second.ref_nuSida = rows[1];
    struct Case {
        const char* name;
        PrintChoice choice;
        int pages;
        QString title;
    };
    const Case cases[] = {
        { "all pages", PrintChoice::AllPages, kPages, QStringLiteral("Plant") },
        { "the current page", PrintChoice::CurrentPage, 1, QStringLiteral("2") },
        { "every sheet of one page", PrintChoice::AllSheetsOfPage, 1, QStringLiteral("2") },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("job%1.pdf").arg(n++));
        QPrinter printer(QPrinter::HighResolution);
        QPrinterRunPrinter runPrinter(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        options.jobType = printJob_printer;
        options.printer = &runPrinter;
        options.choice = c.choice;
        ASSERT_EQ(print_projekt_pages(options, second), c.pages);
        options.printer = nullptr;
        EXPECT_EQ(printer.docName(), c.title);
        const ToolRun info = runTool("pdfinfo", { path });
        if (!info.ran)
            FAIL() << "pdfinfo is not installed (tools/setup.sh installs it): title not read";
        EXPECT_TRUE(info.output.contains(QRegularExpression(QStringLiteral("(?m)^Title: +%1$").arg(c.title))))
            << info.output.toStdString();
    }
}

TEST_F(PrintRunTest, APortraitSheetGetsTheLandscapePageTurnedWhole)
{
    // The same page printed on landscape paper and on portrait paper, the portrait printout
    // turned back a quarter: lines, texts and their places must agree.
    QImage printed[2];
    const QPageLayout::Orientation orientations[2] = { QPageLayout::Landscape, QPageLayout::Portrait };
    for (int i = 0; i < 2; ++i) {
        const QString path = dir.filePath(QStringLiteral("sheet%1.pdf").arg(i));
        {
            QPrinter printer(QPrinter::HighResolution);
            QPrinterRunPrinter runPrinter(printer);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
            printer.setOutputFileName(path);
            printer.setPageOrientation(orientations[i]);
            options.jobType = printJob_printer;
            options.printer = &runPrinter;
            options.choice = PrintChoice::CurrentPage;
            ASSERT_EQ(print_projekt_pages(options, { rows.front(), -1, -1 }), 1);
            options.printer = nullptr;
        }
        printed[i] = renderedPdfPage(path, 1, dir.filePath(QStringLiteral("sheet%1").arg(i)));
        if (printed[i].isNull())
            FAIL() << "pdftoppm is not installed (tools/setup.sh installs it): printout not compared";
    }
    ASSERT_GT(printed[0].width(), printed[0].height());
    ASSERT_LT(printed[1].width(), printed[1].height());
    const QImage turnedBack = printed[1].transformed(QTransform().rotate(-90));
    ASSERT_EQ(turnedBack.size(), printed[0].size());
    EXPECT_LT(inkMismatch(printed[0], turnedBack, 2), 0.05);
}

TEST_F(PrintRunTest, CurrentAndMarkedChoicesOutputOnlyTheirPages)
{
    add_page_node(0);
    toggle_tree_mark(projectTree().nodesInOrder()[size_t(find_page_node_index(rows[2]))]);
    PageReference current;
    current.ref_nuSida = rows[1];
    struct Case {
        const char* name;
        PrintChoice choice;
        std::vector<int> pages;
    };
    const std::vector<Case> cases = {
        { "all", PrintChoice::AllPages, rows },
        { "marked", PrintChoice::MarkedPages, { rows[2] } },
        { "current", PrintChoice::CurrentPage, { rows[1] } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> got;
        for (const PageReference& p : print_run_pages(c.choice, current))
            got.push_back(p.ref_nuSida);
        EXPECT_EQ(got, c.pages);
    }
}

// The run's walk over a project with a page outside groups, two installations and a list page
// of three sheets: the pages in tree order, an outline level per group and list page, and only
// levels that hold a chosen page.
TEST_F(PrintRunTest, WalkFollowsTheTreeWithAnOutlineLevelPerGroupAndListPage)
{
    doc().projectSetting.projektPageNameArray[10][size_t(projectTranslationSlot())] = QStringLiteral("Parts");
    add_instSummary({ true, "A1", {}, {} });
    add_instSummary({ true, "A2", {}, {} });
    const int a1p1 = addTestPage({ 1, 0, 0, 1 });
    const int a1p2 = addTestPage({ 1, 0, 0, 2 });
    const int a2p1 = addTestPage({ 2, 0, 0, 1 });
    doc().projectSetting.pageHeaderFil[10] = makeListTemplate(1, 10, 2, 0, false);
    const int a2list = addTestPage({ 2, 0, 0, 7, 10, 5, 2 });
    add_page_node(0);
    toggle_tree_mark(projectTree().nodesInOrder()[size_t(find_page_node_index(a1p2))]);

    // A drawing page with its outline title, its number as the tree shows it without the padding.
    auto page = [](int row) {
        return QStringLiteral("page %1 \"%2\"").arg(row).arg(get_pageSummary(row).sidnummer);
    };
    auto sheet = [](int row, int s) { return QStringLiteral("sheet %1/%2/0 \"%2\"").arg(row).arg(s); };
    const QString down1 = QStringLiteral("down A1");
    const QString down2 = QStringLiteral("down A2");
    const QString downList = QStringLiteral("down 7, Parts");
    const QString up = QStringLiteral("up");
    PageReference onSheet2;
    onSheet2.ref_nuSida = a2list;
    onSheet2.ref_NuLista = 2;
    onSheet2.ref_NuListaID = 0;
    PageReference onA1p1;
    onA1p1.ref_nuSida = a1p1;
    struct Case {
        const char* name;
        PrintChoice choice;
        PageReference current;
        QStringList steps;
    };
    const std::vector<Case> cases = {
        { "all", PrintChoice::AllPages, {},
            { page(rows[0]), page(rows[1]), page(rows[2]), down1, page(a1p1), page(a1p2), up, down2,
                page(a2p1), downList, sheet(a2list, 1), sheet(a2list, 2), sheet(a2list, 3), up, up } },
        { "marked", PrintChoice::MarkedPages, {}, { down1, page(a1p2), up } },
        { "current page", PrintChoice::CurrentPage, onA1p1, { down1, page(a1p1), up } },
        { "current sheet", PrintChoice::CurrentPage, onSheet2,
            { down2, downList, sheet(a2list, 2), up, up } },
        // The list page's popup prints every sheet of its page, whichever sheet is open.
        { "all sheets of a list page", PrintChoice::AllSheetsOfPage, onSheet2,
            { down2, downList, sheet(a2list, 1), sheet(a2list, 2), sheet(a2list, 3), up, up } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList got;
        for (const PrintRunStep& step : print_run_steps(c.choice, c.current, false)) {
            switch (step.kind) {
            case PrintRunStep::Page:
                got << (step.page.ref_NuLista < 0
                        ? QStringLiteral("page %1 \"%2\"").arg(step.page.ref_nuSida).arg(step.title)
                        : QStringLiteral("sheet %1/%2/%3 \"%4\"")
                              .arg(step.page.ref_nuSida)
                              .arg(step.page.ref_NuLista)
                              .arg(step.page.ref_NuListaID)
                              .arg(step.title));
                break;
            case PrintRunStep::OutlineDown:
                got << QStringLiteral("down ") + step.title;
                break;
            case PrintRunStep::OutlineUp:
                got << up;
                break;
            }
        }
        EXPECT_EQ(got, c.steps) << got.join(QStringLiteral(" | ")).toStdString();
    }
}

// The outline titles of drawing pages are their node texts as the tree shows them, as a list
// page's are: padded with "_" when the run asks for it, without the padding otherwise.
TEST_F(PrintRunTest, DrawingPageOutlineTitlesAreTheirNodeTextsWithOrWithoutPadding)
{
    options.jobType = printJob_pdf;
    for (const bool underscore : { false, true }) {
        SCOPED_TRACE(underscore ? "padded" : "plain");
        options.underscore = underscore;
        ASSERT_EQ(print_projekt_pages(options, {}), kPages);
        const ToolRun outlines = runTool("qpdf", { "--json", "--json-key=outlines", options.pdfFileName });
        if (!outlines.ran)
            FAIL() << "qpdf is not installed (tools/setup.sh installs it): outline not checked";
        for (int n = 1; n <= kPages; ++n) {
            const QString padded = QString::number(n).rightJustified(8, QLatin1Char('_'));
            const QString title = QStringLiteral("\"title\": \"%1\"");
            EXPECT_TRUE(outlines.output.contains(title.arg(underscore ? padded : QString::number(n))))
                << outlines.output.toStdString();
            EXPECT_EQ(outlines.output.contains(title.arg(padded)), underscore)
                << outlines.output.toStdString();
        }
    }
}

// A PDF of the marked pages carries the entry of the marked page's group and no entry of the
// group without marked pages.
TEST_F(PrintRunTest, MarkedPdfOutlineHasOnlyTheGroupsOfMarkedPages)
{
    add_instSummary({ true, "North", {}, {} });
    add_instSummary({ true, "South", {}, {} });
    for (int i = 0; i < kPages; ++i) {
        pageSummary p = get_pageSummary(rows[size_t(i)]);
        p.inst_Ref = i == 0 ? 2 : 1;
        put_pageSummary(rows[size_t(i)], p, false);
    }
    add_page_node(0);
    toggle_tree_mark(projectTree().nodesInOrder()[size_t(find_page_node_index(rows[1]))]);
    options.jobType = printJob_pdf;
    options.choice = PrintChoice::MarkedPages;
    ASSERT_EQ(print_projekt_pages(options, {}), 1);
    const ToolRun outlines = runTool("qpdf", { "--json", "--json-key=outlines", options.pdfFileName });
    if (!outlines.ran)
        FAIL() << "qpdf is not installed (tools/setup.sh installs it): outline not checked";
    EXPECT_TRUE(outlines.output.contains("\"title\": \"North\"")) << outlines.output.toStdString();
    EXPECT_FALSE(outlines.output.contains("South")) << outlines.output.toStdString();
}

TEST_F(PrintRunTest, TheOneSheetPrintFitsTheOpenObjectOntoOneSheet)
{
    openTestPage(rows.front());
    // A portrait sheet is turned for the landscape page, and the turn is given back afterwards.
    renderState().printRotation = 0;
    struct Case {
        const char* name;
        QPageLayout::Orientation orientation;
    };
    const Case cases[]
        = { { "landscape sheet", QPageLayout::Landscape }, { "portrait sheet", QPageLayout::Portrait } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        QFile::remove(path);
        printer.setOutputFileName(path);
        printer.setPageOrientation(c.orientation);
        ASSERT_TRUE(print_page_on_one_sheet(printer));
        EXPECT_EQ(renderState().printRotation, 0);
        EXPECT_FALSE(renderState().printingActive);
        // The whole page fits the sheet: its width or its height fills it.
        const RenderState& s = renderState();
        const long double longSide = std::max(s.printSheetWidth, s.printSheetHeight);
        const long double shortSide = std::min(s.printSheetWidth, s.printSheetHeight);
        EXPECT_LE(kA3Width / s.printScale, longSide + 1);
        EXPECT_LE(kA3Height / s.printScale, shortSide + 1);
        const ToolRun text = runTool("pdftotext", { "-layout", path, "-" });
        if (!text.ran)
            FAIL() << "pdftotext is not installed (tools/setup.sh installs it): text not checked";
        EXPECT_TRUE(text.output.contains(QStringLiteral("Page text 1"))) << text.output.toStdString();
    }
}

// The cancel button of the progress window works inside the one sheet: the sheet drawn so far is
// aborted instead of being sent to the printer, the print reports that it did not print, and the
// job ends.
TEST_F(PrintRunTest, ACancelledOneSheetPrintSendsNothingToThePrinter)
{
    openTestPage(rows.front());
    CancellingWindow cancelling([] { return renderState().outputMode == outputMode_printerFit; });
    ProgressWindowView* before = utskriftProgress().installWindow(&cancelling);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("cancelled.pdf")));
    const bool printed = print_page_on_one_sheet(printer);
    utskriftProgress().installWindow(before);
    EXPECT_FALSE(printed);
    EXPECT_FALSE(renderState().printingActive);
    EXPECT_EQ(utskriftProgress().utskriftTyp, 0);
}

namespace
{

// The MTEXT texts of the DXF files in `folder` as ezdxf reads them, one a line (a text's own
// lines joined by a blank); not `ran` when Python's ezdxf is not installed.
ToolRun dxfTexts(const QString& folder)
{
    const QString python = pythonWithEzdxf();
    if (python.isEmpty())
        return {};
    QStringList arguments { QStringLiteral("-c"),
        QStringLiteral("import sys, ezdxf\n"
                       "sys.stdout.reconfigure(encoding='utf-8')\n"
                       "for path in sys.argv[1:]:\n"
                       "    for t in ezdxf.readfile(path).modelspace().query('MTEXT'):\n"
                       "        print(t.plain_text().replace('\\n', ' '))\n") };
    for (const QString& file : QDir(folder).entryList({ QStringLiteral("*.DXF") }, QDir::Files))
        arguments << folder + file;
    return runTool(python, arguments);
}

} // namespace

// A page description too long for its cell of the table of pages is cut short with "…" in the
// PDF and the DXF export as on the screen, also when the run generates the lists again first:
// it never runs on into the next cell.
TEST(ExampleTableOfPages, ALongDescriptionIsCutInItsCellInEveryOutput)
{
    ProjectSessionFixture fixture;
    OpenExample example(fixture);
    ASSERT_TRUE(example.opened);
    const QString description = QStringLiteral(
        "Main circuit of the conveyor drive with its motor starter, overload relay, emergency stop "
        "chain and control transformer");
    int circuit = 0;
    int table = 0;
    for (int row = 1; row < familyRowCount<pageSummary>(); ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && page.typ == 1 && circuit == 0)
            circuit = row;
        if (page.aktiv && page.typ == 73)
            table = row;
    }
    ASSERT_GT(circuit, 0);
    ASSERT_GT(table, 0);
    pageSummary described = get_pageSummary(circuit);
    described.beskrivning1[0] = description;
    put_pageSummary(circuit, described, true);
    // The texts of a run's output that are the description cut short: a beginning of it with
    // "…" behind.
    const auto cutDescriptions = [&description](const QStringList& texts) {
        QStringList cut;
        for (const QString& text : texts) {
            for (const QString& part : text.split(QChar(0x2026))) {
                const qsizetype at = part.indexOf(description.left(20));
                if (at >= 0 && text.contains(part + QChar(0x2026))
                    && description.startsWith(part.mid(at).trimmed())
                    && part.mid(at).size() < description.size())
                    cut << part.mid(at);
            }
        }
        return cut;
    };
    PrintRunOptions options;
    options.choice = PrintChoice::AllSheetsOfPage;
    options.regenerateLists = true;
    options.pdfFileName = fixture.root() + QStringLiteral("/table.pdf");
    options.dxfFolder = fixture.root() + QStringLiteral("/dxf/");
    ASSERT_TRUE(QDir().mkpath(options.dxfFolder));
    PageReference page;
    page.ref_nuSida = table;

    options.jobType = printJob_pdf;
    ASSERT_GE(print_projekt_pages(options, page), 1);
    const ToolRun pdf = runTool("pdftotext", { "-raw", options.pdfFileName, "-" });
    if (!pdf.ran)
        FAIL() << "pdftotext is not installed (tools/setup.sh installs it): PDF not read";
    EXPECT_FALSE(cutDescriptions(pdf.output.split(QLatin1Char('\n'))).isEmpty()) << pdf.output.toStdString();

    // The screen, once the run generated the table again.
    oppnaSida(0, 0, 1, -1, -1, table, 1);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, table);
    renderState().outputMode = outputMode_screen;
    renderState().zoomFactor = 500; // world units per pixel: the page zoomed in
    QStringList shown;
    for (int i = 0; i < doc().openPage.textNasta; ++i)
        shown << page_textObjekt_shownText(i);
    EXPECT_FALSE(cutDescriptions(shown).isEmpty()) << shown.join(QLatin1Char('|')).toStdString();

    options.jobType = printJob_dxf;
    ASSERT_GE(print_projekt_pages(options, page), 1);
    const ToolRun dxf = dxfTexts(options.dxfFolder);
    if (!dxf.ran)
        FAIL() << "Python's ezdxf is not installed (tools/setup.sh installs it): DXF not read";
    ASSERT_EQ(dxf.exitCode, 0) << dxf.output.toStdString();
    EXPECT_FALSE(cutDescriptions(dxf.output.split(QLatin1Char('\n'))).isEmpty()) << dxf.output.toStdString();
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
}

// The example project printed whole on A4 paper left in portrait, the usual default of a
// printer: every landscape page comes out turned a quarter, lines and texts alike, and turned
// back it is the page as printed on landscape paper.
TEST(ExamplePrintout, EveryPageOnPortraitPaperIsTheLandscapePageTurned)
{
    ProjectSessionFixture fixture;
    OpenExample example(fixture);
    ASSERT_TRUE(example.opened);
    const QPageLayout::Orientation orientations[2] = { QPageLayout::Landscape, QPageLayout::Portrait };
    QString pdf[2];
    int printed[2] = {};
    for (int i = 0; i < 2; ++i) {
        pdf[i] = fixture.root() + QStringLiteral("/example%1.pdf").arg(i);
        QPrinter printer(QPrinter::HighResolution);
        QPrinterRunPrinter runPrinter(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        printer.setOutputFileName(pdf[i]);
        printer.setPageOrientation(orientations[i]);
        PrintRunOptions options;
        options.jobType = printJob_printer;
        options.printer = &runPrinter;
        printed[i] = print_projekt_pages(options, {});
    }
    ASSERT_GE(printed[0], 10);
    ASSERT_EQ(printed[1], printed[0]);
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
    // The layout sheet prints the texts of its marking plates and its dimension.
    bool layoutPrinted = false;
    for (int page = 1; page <= printed[0] && !layoutPrinted; ++page) {
        const ToolRun text
            = runTool("pdftotext", { "-f", QString::number(page), "-l", QString::number(page), pdf[0], "-" });
        if (!text.ran)
            FAIL() << "pdftotext is not installed (tools/setup.sh installs it): printout not read";
        if (!text.output.contains(QStringLiteral("Cabinet layout")))
            continue;
        layoutPrinted = true;
        for (const char* shown : { "STOP", "START", "MOTOR", "330" })
            EXPECT_TRUE(text.output.contains(QLatin1String(shown))) << shown << "\n"
                                                                    << text.output.toStdString();
    }
    EXPECT_TRUE(layoutPrinted);
    for (int page = 1; page <= printed[0]; ++page) {
        SCOPED_TRACE(page);
        const QString prefix = fixture.root() + QStringLiteral("/page%1-").arg(page);
        const QImage landscape = renderedPdfPage(pdf[0], page, prefix + "L", 40);
        const QImage portrait = renderedPdfPage(pdf[1], page, prefix + "P", 40);
        if (landscape.isNull() || portrait.isNull())
            FAIL() << "pdftoppm is not installed (tools/setup.sh installs it): printout not compared";
        ASSERT_GT(landscape.width(), landscape.height());
        ASSERT_LT(portrait.width(), portrait.height());
        const QImage turnedBack = portrait.transformed(QTransform().rotate(-90));
        ASSERT_EQ(turnedBack.size(), landscape.size());
        EXPECT_LT(inkMismatch(landscape, turnedBack, 2), 0.05);
    }
}

// Every page of the example as a DXF file: each file reads without an error, and rendered by
// ezdxf's drawing add-on it shows what the page's PDF shows; texts keep their lines (a reader
// that wrapped them would break them at every blank and stack the words).
TEST(ExampleDxf, EveryPageRendersAsItsPdfPage)
{
    ProjectSessionFixture fixture;
    OpenExample example(fixture);
    ASSERT_TRUE(example.opened);
    const QString dxfFolder = fixture.root() + QStringLiteral("/dxf/");
    ASSERT_TRUE(QDir().mkpath(dxfFolder));
    PrintRunOptions options;
    options.pdfFileName = fixture.root() + QStringLiteral("/example.pdf");
    options.dxfFolder = dxfFolder;
    // The DXF files in the order of the pages, as the run opens them.
    QStringList files;
    options.openPage = [&files, &dxfFolder](const PageReference& page, bool wireSpecs) {
        oppnaSida(0, 0, wireSpecs ? 1 : 0, page.ref_NuLista, page.ref_NuListaID, page.ref_nuSida, 1);
        const QString file = dxf_page_file_name(dxfFolder, page, false);
        if (!files.contains(file))
            files << file;
    };
    options.jobType = printJob_pdf;
    const int pages = print_projekt_pages(options, {});
    ASSERT_GE(pages, 10);
    files.clear();
    options.jobType = printJob_dxf;
    ASSERT_EQ(print_projekt_pages(options, {}), pages);
    ASSERT_EQ(files.size(), pages);
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();

    const QString python = pythonWithEzdxf();
    if (python.isEmpty())
        FAIL() << "Python's ezdxf is not installed (tools/setup.sh installs it): DXF not rendered";
    // Each file read by ezdxf's recovering reader, its errors listed, and its model space drawn
    // at the PDF rendering's size, the page's size in world units (1/10000 mm) being the active
    // viewport's extent. The add-on draws light on a dark ground, as a drawing program shows
    // model space; the picture is turned into ink on paper below.
    const char* script = R"(
import sys
import matplotlib
matplotlib.use('Agg')
import matplotlib.pyplot as plt
from ezdxf import recover
from ezdxf.addons.drawing import RenderContext, Frontend
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
dpi = int(sys.argv[1])
for path in sys.argv[2:]:
    doc, auditor = recover.readfile(path)
    for e in auditor.errors: print('ERROR', path, e.message)
    vport = doc.viewports.get('*Active')[0]
    w, h = 2 * vport.dxf.center[0], 2 * vport.dxf.center[1]
    fig = plt.figure(figsize=(w / 254000, h / 254000), dpi=dpi)
    ax = fig.add_axes([0, 0, 1, 1])
    ax.set_axis_off()
    ctx = RenderContext(doc)
    Frontend(ctx, MatplotlibBackend(ax, adjust_figure=False)).draw_layout(doc.modelspace())
    ax.set_aspect('auto')
    ax.set_xlim(0, w)
    ax.set_ylim(0, h)
    fig.savefig(path + '.png', dpi=dpi, facecolor=ctx.current_layout_properties.background_color)
    plt.close(fig)
    print('DRAWN', path)
)";
    constexpr int kDpi = 40;
    QStringList arguments { QStringLiteral("-c"), QString::fromLatin1(script), QString::number(kDpi) };
    arguments += files;
    // Drawing every page takes a while on a busy machine.
    constexpr int kRenderTimeoutMs = 15 * 60 * 1000;
    const ToolRun render = runTool(python, arguments, kRenderTimeoutMs);
    ASSERT_TRUE(render.ran);
    ASSERT_EQ(render.exitCode, 0) << render.output.toStdString();
    EXPECT_FALSE(render.output.contains(QStringLiteral("ERROR"))) << render.output.toStdString();
    for (int page = 1; page <= pages; ++page) {
        const QString file = files[page - 1];
        SCOPED_TRACE(file.toStdString());
        const QImage pdf = renderedPdfPage(
            options.pdfFileName, page, fixture.root() + QStringLiteral("/page%1").arg(page), kDpi);
        if (pdf.isNull())
            FAIL() << "pdftoppm is not installed (tools/setup.sh installs it): pages not compared";
        QImage dxf = QImage(file + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(dxf.isNull());
        dxf.invertPixels();
        ASSERT_LE(std::abs(dxf.width() - pdf.width()), 1);
        ASSERT_LE(std::abs(dxf.height() - pdf.height()), 1);
        // The two draw their texts in different fonts: ink counts as met within 4 pixels (2.5 mm).
        // A page whose texts are broken into a word per line misses far more.
        EXPECT_LT(inkMismatch(pdf, dxf, 4), 0.08);
    }
}

// The example with its second page emptied (every object selected and erased) and not saved:
// Export > PDF of all pages writes the whole project.
TEST(ExamplePdf, AnEmptiedPageOfAnUnsavedProjectIsOutput)
{
    ProjectSessionFixture fixture;
    OpenExample example(fixture);
    ASSERT_TRUE(example.opened);
    const std::vector<PageReference> pages = print_run_pages(PrintChoice::AllPages, {});
    ASSERT_GE(pages.size(), 3U);
    const PageReference second = pages[1];
    oppnaSida(1, 0, 1, second.ref_NuLista, second.ref_NuListaID, second.ref_nuSida, 1);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, second.ref_nuSida);
    select_all_objects();
    ASSERT_TRUE(erase_selection(SelectionScope::All, 0));
    ScopedMessageWindows messages;
    messages.answer = 2;
    QString pdf;
    ScopedModalHandler handler([&pdf](QDialog& dialog) {
        auto* form = qobject_cast<TutskriftsForm*>(&dialog);
        if (!form)
            return 2;
        form->rb1->setChecked(true);
        // The form keeps its choices between showings: an earlier test may have ticked it.
        form->openPDF->setChecked(false);
        pdf = print_pdf_file(form->filename->text());
        return 1;
    });
    utskriftProjekt(printJob_pdf);
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errorBodies.join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    // The layout symbols of the erased symbols are deleted, which the check log tells.
    const std::vector<CheckFinding>& log = logg_findings();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const CheckFinding& f) { return f.code == 1130; }));
    EXPECT_TRUE(pdf.startsWith(fixture.root())) << pdf.toStdString();
}

namespace
{

// How often each of `texts` stands as a whole word in `output` falls short of what it should:
// the texts with fewer words than wanted, as "text (found of wanted)".
QStringList missingWords(const QString& output, const QMap<QString, int>& texts)
{
    const QStringList words = output.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QStringList missing;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const auto found = std::count(words.begin(), words.end(), it.key());
        if (found < it.value())
            missing << QStringLiteral("%1 (%2 of %3)").arg(it.key()).arg(found).arg(it.value());
    }
    return missing;
}

} // namespace

// The labels of composed drawings are written into the PDF and the DXF as they show on the
// page: the size label of the cable duct of the example's cabinet layout ("WxHxL:" and its
// width, height and length), and the zone labels in the borders of a circuit page, each as
// often as the borders show it.
TEST(ExampleLabels, TheDuctAndZoneLabelsGoIntoThePdfAndTheDxf)
{
    struct Case {
        const char* name;
        qint32 pageType;
        // The texts the page shows, each with how often; the page is open.
        std::function<QMap<QString, int>()> texts;
    };
    const Case cases[] = {
        { "duct label", sidaTyp_layout,
            [] { return QMap<QString, int> { { QStringLiteral("40x60x330"), 1 } }; } },
        { "zone labels", 1,
            [] {
                QMap<QString, int> labels;
                for (const PageZoneItem& item : page_zone_items())
                    if (item.kind == PageZoneItem::Kind::Label)
                        ++labels[item.label];
                return labels;
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectSessionFixture fixture;
        OpenExample example(fixture);
        ASSERT_TRUE(example.opened);
        // The duct takes its label from the project: "WxHxL:" with the three sizes.
        doc().projectSetting.kabelkanal_text = 3;
        PageReference page;
        for (int row = 1; row < familyRowCount<pageSummary>() && page.ref_nuSida == 0; ++row)
            if (get_pageSummary(row).aktiv && get_pageSummary(row).typ == c.pageType)
                page.ref_nuSida = row;
        ASSERT_GT(page.ref_nuSida, 0);
        oppnaSida(0, 0, 1, -1, -1, page.ref_nuSida, 1);
        ASSERT_EQ(doc().pageSetting.ref_nuSida, page.ref_nuSida);
        const QMap<QString, int> texts = c.texts();
        ASSERT_FALSE(texts.isEmpty());
        PrintRunOptions options;
        options.choice = PrintChoice::CurrentPage;
        options.pdfFileName = fixture.root() + QStringLiteral("/page.pdf");
        options.dxfFolder = fixture.root() + QStringLiteral("/dxf/");
        ASSERT_TRUE(QDir().mkpath(options.dxfFolder));

        options.jobType = printJob_pdf;
        ASSERT_EQ(print_projekt_pages(options, page), 1);
        const ToolRun pdf = runTool("pdftotext", { "-raw", options.pdfFileName, "-" });
        if (!pdf.ran)
            FAIL() << "pdftotext is not installed (tools/setup.sh installs it): PDF not read";
        EXPECT_EQ(missingWords(pdf.output, texts), QStringList()) << pdf.output.toStdString();

        options.jobType = printJob_dxf;
        ASSERT_EQ(print_projekt_pages(options, page), 1);
        const ToolRun dxf = dxfTexts(options.dxfFolder);
        if (!dxf.ran)
            FAIL() << "Python's ezdxf is not installed (tools/setup.sh installs it): DXF not read";
        ASSERT_EQ(dxf.exitCode, 0) << dxf.output.toStdString();
        EXPECT_EQ(missingWords(dxf.output, texts), QStringList()) << dxf.output.toStdString();
        EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
    }
}

namespace
{

// `text` as a list file stores it: its length in 16-bit units, then its UTF-16 units.
QByteArray storedListText(const QString& text)
{
    QByteArray bytes;
    const auto put = [&bytes](quint16 unit) {
        bytes.append(char(unit & 0xff));
        bytes.append(char(unit >> 8));
    };
    put(quint16(text.size()));
    for (const QChar c : text)
        put(c.unicode());
    return bytes;
}

// The bytes of every file directly in `folder`, by name.
QMap<QString, QByteArray> folderBytes(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files[name] = readAll(folder + QLatin1Char('/') + name);
    return files;
}

} // namespace

// The PDF of a list page takes its rows from the project's own Data folder: once "Data" became
// a link to a folder elsewhere whose list file of that page holds a decoy text, the PDF does not
// carry the decoy, and the folder elsewhere is left as it was.
TEST(ExampleListPage, ThePdfReadsNoListThroughADataFolderThatBecameALink)
{
    ProjectSessionFixture fixture;
    OpenExample example(fixture);
    ASSERT_TRUE(example.opened);
    PageReference page;
    for (int row = 1; row < familyRowCount<pageSummary>() && page.ref_nuSida == 0; ++row)
        if (get_pageSummary(row).aktiv && get_pageSummary(row).typ >= 10 && get_pageSummary(row).typ <= 19)
            page.ref_nuSida = row;
    ASSERT_GT(page.ref_nuSida, 0);
    oppnaSida(0, 0, 1, -1, -1, page.ref_nuSida, 1);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, page.ref_nuSida);

    // The folder elsewhere: a copy of Data whose list files hold a decoy in place of the longest
    // text of the list's rows that the list page shows.
    const QString data = doc().projectSetting.nuBibliotek + QStringLiteral("Data");
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    QMap<QString, QByteArray> files = folderBytes(data);
    QSet<QString> cells;
    for (int row = 0; row < listaTable().rowCount(); ++row)
        for (int column = 0; column < kListaTextColumns; ++column)
            cells.insert(listaTable().text(column, row));
    QString shown;
    for (int i = 0; i < doc().openPage.textNasta; ++i) {
        const QString text = page_textObjekt_shownText(i);
        if (text.size() > shown.size() && text.size() >= 6 && cells.contains(text)) {
            for (auto it = files.begin(); it != files.end(); ++it)
                if (it.key().contains(QStringLiteral(".qlp")) && it.value().contains(storedListText(text)))
                    shown = text;
        }
    }
    ASSERT_FALSE(shown.isEmpty());
    const QString decoy = QStringLiteral("ZQXJWV").leftJustified(int(shown.size()), QLatin1Char('Z'));
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (it.key().contains(QStringLiteral(".qlp")))
            it.value().replace(storedListText(shown), storedListText(decoy));
        writeAll(outside.filePath(it.key()), it.value());
    }
    ASSERT_TRUE(QFile::rename(data, data + QStringLiteral(".real")));
    ASSERT_TRUE(QFile::link(outside.path(), data));
    listaTables() = ListaTables {};

    PrintRunOptions options;
    options.choice = PrintChoice::AllSheetsOfPage;
    options.jobType = printJob_pdf;
    options.pdfFileName = fixture.root() + QStringLiteral("/list.pdf");
    const int printed = print_projekt_pages(options, page);
    ASSERT_TRUE(QFileInfo::exists(options.pdfFileName)) << printed << " errors " << fixture.shown.errors.size()
                                                        << " first " << (fixture.shown.errors.isEmpty() ? 0 : fixture.shown.errors.first());
    const ToolRun pdf = runTool("pdftotext", { "-raw", options.pdfFileName, "-" });
    if (!pdf.ran)
        FAIL() << "pdftotext is not installed (tools/setup.sh installs it): PDF not read";
    EXPECT_FALSE(pdf.output.contains(QStringLiteral("ZQXJWV"))) << pdf.output.toStdString();
    EXPECT_TRUE(folderBytes(outside.path()) == files);
}
