// The headless command run as a program on the example project, in a program folder of the
// files the build ships: its help, its usage problems, its outputs compared with the program's
// own run, its check, and its refusals (a project open elsewhere, a missing file, an output in a
// link, a question it cannot ask).
#include "analysis/check_commands.h"
#include "analysis/circuit_page_analysis.h"
#include "formats/v1_project_fixture.h"
#include "formats/settings_byte_file.h"
#include "formats/settings_file.h"
#include "layout/annotation_service_impl.h"
#include "lists/list_service_impl.h"
#include "lists/lista_export_xls.h"
#include "lists/print_output_run.h"
#include "make_example/example_project.h"
#include "model/annotation_service.h"
#include "model/check_log.h"
#include "model/list_service.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "render/font_metrics.h"
#include "render/transforms.h"
#include "session/lock_file.h"
#include "session/project_session.h"
#include "session/project_versions.h"
#include "support/file_bytes.h"
#include "support/project_session_fixture.h"
#include "support/xls_sheet.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <optional>

namespace
{

struct CliRun {
    int code = -1;
    QString out;
    QString err;
};

// Runs the command in the program folder `programFolder`.
CliRun runCli(const QString& programFolder, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUELT_PROGRAM_FOLDER"), programFolder);
    // The user's folders (the cache of measured fonts, the installation's identity) lie in a
    // temporary folder of this test program, one for all its tests: what one run measured, the
    // next reads, as on a user's machine.
    static const QTemporaryDir user;
    for (const char* variable : { "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME" })
        environment.insert(QLatin1String(variable), user.filePath(QLatin1String(variable)));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(programFolder);
    process.start(QStringLiteral(QUELT_CLI_PATH), arguments);
    CliRun run;
    if (!process.waitForFinished(600000))
        return run;
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The rows of a comma-separated file (RFC 4180: CR LF ends a row, a quoted field may hold commas,
// line breaks and doubled quotes); nothing when a row does not end in CR LF or a quote is left
// open.
std::optional<QList<QStringList>> readCommaSeparated(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row.append(field);
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            row.append(field);
            field.clear();
            rows.append(row);
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    if (quoted || !field.isEmpty() || !row.isEmpty())
        return std::nullopt;
    return rows;
}

// The count a report line "...: N pages written." or "...: N files written." tells.
int toldCount(const QString& err)
{
    return err.section(QStringLiteral(": "), -1).section(QLatin1Char(' '), 0, 0).toInt();
}

// The rows as lines of cells between "|", for a readable failure.
QString sheetText(const QList<QStringList>& rows)
{
    QStringList lines;
    for (const QStringList& row : rows)
        lines.append(row.join(QLatin1Char('|')));
    return lines.join(QLatin1Char('\n'));
}

// The PDF's own stamp: its time of creation.
QByteArray withoutStamps(QByteArray pdf)
{
    static const QRegularExpression created(QStringLiteral(R"(/CreationDate \(D:[^)]*\))"));
    QString text = QString::fromLatin1(pdf);
    text.replace(created, QStringLiteral("/CreationDate ()"));
    return text.toLatin1();
}

// A lock of another installation on project `name` in `folder`, as a program elsewhere writes it.
void lockElsewhere(const QString& folder, const QString& name)
{
    const QByteArray lock = "other-installation 4242\r\nOT\r\nOther User\r\n20260101120000\r\n"
        + kLockCompleteMark.toUtf8() + "\r\n";
    writeAll(projectLockFilePath(folder, name), lock);
}

// The refusals of the command on project `name` in `folder` (with "/"), run in `programFolder`:
// held elsewhere, the project is read from a copy for the outputs given elsewhere and a command
// that writes into it is refused; a missing project, an output in a link and a question the
// command cannot ask are refused too. The project folder is the same bytes after each; the lock
// and the unfinished save the test makes are taken away again at its end.
void expectRefusals(const QString& programFolder, const QString& folder, const QString& name)
{
    const QTemporaryDir work(programFolder + QStringLiteral("/refusals-XXXXXX"));
    ASSERT_TRUE(work.isValid());
    const QString project = folder + name + QStringLiteral(".qlp");
    const QString linked = work.filePath(QStringLiteral("linked"));
    const QString elsewhere = work.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, linked));
    lockElsewhere(folder, name);
    const std::map<QString, QByteArray> projectBefore = folderTree(folder);
    const QString out = work.filePath(QStringLiteral("out"));
    struct Case {
        const char* name;
        QStringList arguments;
        int code;
        QString told; // the start of stderr
    };
    const Case cases[] = {
        { "lists of a project open elsewhere", { "lists", project }, 3, "Error 1640: " },
        { "pdf into the project open elsewhere", { "pdf", project }, 3, "Error 1640: " },
        { "dxf into the project open elsewhere", { "dxf", project }, 3, "Error 1640: " },
        { "check of the project open elsewhere", { "check", project }, 0, "" },
        { "pdf of the project open elsewhere", { "pdf", project, "--pages", "1", "-o", out + ".pdf" }, 0, "" },
        { "svg of the project open elsewhere", { "svg", project, "--pages", "1-2", "-o", out + "-svg" }, 0, "" },
        { "upgrade of the project open elsewhere", { "upgrade", project }, 0, "" },
        { "a missing project", { "check", folder + "none/none.qlp" }, 3, "Error 34: " },
        { "a missing project's images", { "png", folder + "none.qlp", "-o", out + "-none" }, 3, "Error 34: " },
        { "a PDF in a link", { "pdf", project, "-o", linked + "/out.pdf" }, 3, "Error 1641: " },
        { "DXF files in a link", { "dxf", project, "-o", linked }, 3, "Error 1641: " },
        { "PNG files in a link", { "png", project, "-o", linked }, 3, "Error 1641: " },
        { "SVG files below a link", { "svg", project, "-o", linked + "/svg" }, 3, "Error 1641: " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = runCli(programFolder, c.arguments);
        EXPECT_EQ(run.code, c.code) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(c.told)) << run.err.toStdString();
        EXPECT_EQ(folderTree(folder), projectBefore);
    }
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    EXPECT_TRUE(QFile::exists(out + QStringLiteral(".pdf")));
    EXPECT_FALSE(QDir(out + QStringLiteral("-svg")).isEmpty());
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("-none")));

    // A whole save that never took the project file's name: the open would ask which to keep.
    ASSERT_TRUE(QFile::remove(projectLockFilePath(folder, name)));
    const QString unfinished = project + QStringLiteral(".a1b2c3.part");
    for (const QStringList& arguments : { QStringList { "pdf", project, "-o", out + "-asked.pdf" },
             QStringList { "png", project, "-o", out + "-asked" } }) {
        SCOPED_TRACE(arguments.front().toStdString());
        // The command answers as the program does on Escape (the save kept as a backup) and stops.
        writeAll(unfinished, readAll(project));
        const CliRun asked = runCli(programFolder, arguments);
        EXPECT_EQ(asked.code, 3);
        EXPECT_TRUE(asked.err.contains(QStringLiteral("Error 1642: "))) << asked.err.toStdString();
        EXPECT_FALSE(QFile::exists(arguments.last()));
    }
    QFile::remove(unfinished);
}

class QueltCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program folder of the command: the shipped settings and language files, and the
        // example below it.
        const QString shipped = QStringLiteral(QUELT_PROGRAM_DIR);
        for (const char* name : { "Quelt_settings.qls", "Quelt.qll", "Quelt.qll00" })
            ASSERT_TRUE(QFile::copy(QDir(shipped).filePath(QString::fromLatin1(name)),
                QDir(fixture.root()).filePath(QString::fromLatin1(name))))
                << name;
        ASSERT_TRUE(write_example_project(fixture.root()));
        for (int row = 1; row < familyRowCount<pageSummary>(); ++row) {
            const pageSummary page = get_pageSummary(row);
            if (page.aktiv && page.typ == 16)
                terminalList = QString::number(page.sidnummer);
            if (page.aktiv && page.typ == 13)
                componentList = QString::number(page.sidnummer);
        }
        close_document();
        folder = programSettings().programFolder + kExampleFolder;
        project = folder + kExampleName + QStringLiteral(".qlp");
    }

    CliRun cli(const QStringList& arguments) const { return runCli(fixture.root(), arguments); }

    // The example opened in this process as the program opens it, with the services the
    // program installs and the computer settings the command reads; closed by the caller.
    void openExampleHere()
    {
        settingsByteFile.path = programSettings().settingsFilePath;
        ASSERT_EQ(read_computer_settings(), SettingsFileStatus::Ok);
        programSettings().languageIndex = 2;
        installCircuitAnalysis(&circuitAnalysisService());
        install_list_service();
        install_annotation_service();
        ASSERT_TRUE(open_projekt(folder, kExampleName, false));
        // As the program's start: the turn tables of circles and arcs, the font table.
        make_sincos_tables();
        textout_initiate_FontBitmap();
        ASSERT_TRUE(textout_create_font_table(false));
    }
    void closeExampleHere()
    {
        close_document();
        installCircuitAnalysis(nullptr);
        installListService(nullptr);
        installAnnotationService(nullptr);
        textout_free_FontBitmap();
    }

    // The program's run of job `jobType` with its print form's first choices; a PDF made at
    // `created` when it is given.
    int runHere(int jobType, const QString& output, const QDateTime& created = {})
    {
        PrintRunOptions options;
        options.jobType = jobType;
        options.wireSpecs = doc().projectSetting.utskriftWirespec;
        options.info = print_pdf_proposed_info();
        if (created.isValid())
            options.info.created = created;
        options.pdfFileName = output;
        options.dxfFolder = output + QLatin1Char('/');
        options.dxfFolderTree = true;
        return print_projekt_pages(options, {});
    }

    ProjectSessionFixture fixture;
    QString folder; // the example's folder, with "/"
    QString project; // its project file
    QString terminalList; // the page number of its terminal list
    QString componentList; // the page number of its component list
};

TEST_F(QueltCli, EveryCommandHasItsHelpInBothLanguages)
{
    struct Case {
        QStringList arguments;
        QString first;
    };
    const Case cases[] = {
        { { "--help" }, "Usage: quelt-cli COMMAND" },
        { { "pdf", "--help" }, "Usage: quelt-cli pdf" },
        { { "dxf", "--help" }, "Usage: quelt-cli dxf" },
        { { "check", "--help" }, "Usage: quelt-cli check" },
        { { "lists", "-h" }, "Usage: quelt-cli lists" },
        { { "export", "--help" }, "Usage: quelt-cli export" },
        { { "upgrade", "--help" }, "Usage: quelt-cli upgrade" },
        { { "svg", "--help" }, "Usage: quelt-cli svg" },
        { { "png", "--help" }, "Usage: quelt-cli png" },
        { { "png", "--help", "--lang", "sv" }, QString::fromUtf8("Användning: quelt-cli png") },
        { { "--lang", "sv", "--help" }, QString::fromUtf8("Användning: quelt-cli KOMMANDO") },
        { { "check", "--help", "--lang=sv" }, QString::fromUtf8("Användning: quelt-cli check") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith(c.first)) << run.out.toStdString();
    }
}

TEST_F(QueltCli, AUsageProblemIsToldWithItsNumberAndEndsWithCode3)
{
    struct Case {
        QStringList arguments;
        QString told;
    };
    const Case cases[] = {
        { {}, "No command given." },
        { { "print", "x.qlp" }, "Unknown command print." },
        { { "pdf", "x.qlp", "--colour" }, "Unknown option --colour." },
        { { "pdf" }, "Missing: PROJECT." },
        { { "export", "x.qlp" }, "Missing: LIST." },
        { { "check", "a.qlp", "b.qlp" }, "Too many arguments: b.qlp." },
        { { "pdf", "x.qlp", "-o" }, "The option -o needs a value." },
        { { "check", "PROJECT", "--format", "xml" }, "The value xml is not valid for --format." },
        { { "--lang", "de", "--help" }, "The value de is not valid for --lang." },
        { { "png", "PROJECT", "-o", "images", "--dpi", "5" }, "The value 5 is not valid for --dpi." },
        { { "png", "PROJECT", "-o", "images", "--dpi=many" }, "The value many is not valid for --dpi." },
        { { "svg", "PROJECT", "--dpi", "100" }, "Unknown option --dpi." },
        { { "svg", "PROJECT" }, "Missing: -o FOLDER." },
        { { "export", "PROJECT", "1", "-o", "x", "--format", "ods" }, "The value ods is not valid for --format." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        CliRun run = cli(QStringList(c.arguments).replaceInStrings(QStringLiteral("PROJECT"), project));
        EXPECT_EQ(run.code, 3);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Error 1643: ") + c.told)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST_F(QueltCli, ThePdfOfTheExampleIsTheProgramsExportApartFromItsStamp)
{
    const QString cliPdf = fixture.root() + QStringLiteral("/cli.pdf");
    const CliRun run = cli({ "pdf", project, "-o", cliPdf });
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("pages written"))) << run.err.toStdString();
    // The project was read in place and is closed: its lock is gone again.
    EXPECT_FALSE(QFile::exists(projectLockFilePath(folder, kExampleName)));

    openExampleHere();
    const QString programPdf = fixture.root() + QStringLiteral("/program.pdf");
    // Made at another time: the stamps differ, so the comparison shows that it looks past them.
    const int pages = runHere(printJob_pdf, programPdf, QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    closeExampleHere();
    ASSERT_GT(pages, 0);
    const QByteArray expected = readAll(programPdf);
    const QByteArray written = readAll(cliPdf);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_NE(written, expected);
    EXPECT_EQ(withoutStamps(written), withoutStamps(expected));
}

// --pages takes the pages by their page numbers: single ones and ranges.
TEST_F(QueltCli, PagesTakesThePagesOfTheGivenNumbers)
{
    struct Case {
        const char* pages;
        int code;
        QString told;
    };
    const Case cases[] = {
        { "1", 0, "1 pages written." },
        { "1-2,20", 0, "3 pages written." },
        { "999", 3, "Error 1140: " },
        { "2-1", 3, "Error 1643: " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        const QString pdf = fixture.root() + QStringLiteral("/pages.pdf");
        QFile::remove(pdf);
        const CliRun run = cli({ "pdf", project, "--pages", QString::fromLatin1(c.pages), "-o", pdf });
        EXPECT_EQ(run.code, c.code) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.told)) << run.err.toStdString();
        EXPECT_EQ(QFile::exists(pdf), c.code == 0);
    }
}

TEST_F(QueltCli, TheDxfFilesOfTheExampleAreTheProgramsExport)
{
    const QString cliFolder = fixture.root() + QStringLiteral("/cli-dxf");
    const CliRun run = cli({ "dxf", project, "--output", cliFolder });
    ASSERT_EQ(run.code, 0) << run.err.toStdString();

    openExampleHere();
    const QString programFolder = fixture.root() + QStringLiteral("/program-dxf");
    ASSERT_TRUE(QDir().mkpath(programFolder));
    const int files = runHere(printJob_dxf, programFolder);
    closeExampleHere();
    ASSERT_GT(files, 0);
    const std::map<QString, QByteArray> expected = folderTree(programFolder);
    const std::map<QString, QByteArray> written = folderTree(cliFolder);
    QStringList expectedNames, writtenNames;
    for (const auto& [name, bytes] : expected)
        expectedNames.append(name);
    for (const auto& [name, bytes] : written)
        writtenNames.append(name);
    ASSERT_EQ(writtenNames, expectedNames);
    for (const auto& [name, bytes] : expected)
        EXPECT_TRUE(written.at(name) == bytes) << name.toStdString();
}

TEST_F(QueltCli, TheChecksJsonListsTheProgramsFindings)
{
    const CliRun run = cli({ "check", project, "--format", "json" });
    openExampleHere();
    kontrollera_projekt();
    QList<int> expected;
    for (const CheckFinding& f : logg_findings()) {
        if (logg_severity(f.code) != CheckSeverity::None)
            expected.append(f.code);
    }
    closeExampleHere();
    logg_clear();
    // The example gives tips alone: the check passes.
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QList<int> codes;
    for (const QJsonValue f : report.value(QStringLiteral("findings")).toArray()) {
        codes.append(f.toObject().value(QStringLiteral("code")).toInt());
        EXPECT_FALSE(f.toObject().value(QStringLiteral("message")).toString().isEmpty());
    }
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(report.value(QStringLiteral("errors")).toInt(), 0);
    EXPECT_EQ(report.value(QStringLiteral("tips")).toInt(), expected.size());

    const CliRun text = cli({ "check", project });
    EXPECT_EQ(text.code, 0);
    EXPECT_EQ(text.out.count(QLatin1Char('\n')), expected.size()) << text.out.toStdString();
}

// A list page whose list file is gone: the open would ask what to do with the page. A command
// that only reads stops there; `lists`, which generates every list page anyway, generates it.
TEST_F(QueltCli, AMissingListFileStopsAReadingCommandAndListsGeneratesIt)
{
    openExampleHere();
    qint32 row = 0;
    for (int r = 1; r < familyRowCount<pageSummary>(); ++r) {
        if (get_pageSummary(r).aktiv && get_pageSummary(r).typ == 16)
            row = r;
    }
    closeExampleHere();
    ASSERT_GT(row, 0);
    const QString listFile = folder + QStringLiteral("Data/P") + QString::number(row) + QStringLiteral(".qlp21");
    ASSERT_TRUE(QFile::remove(listFile));

    const CliRun checked = cli({ "check", project });
    EXPECT_EQ(checked.code, 3);
    EXPECT_TRUE(checked.err.contains(QStringLiteral("Error 1642: "))) << checked.err.toStdString();
    EXPECT_FALSE(QFile::exists(listFile));

    const CliRun lists = cli({ "lists", project });
    ASSERT_EQ(lists.code, 0) << lists.err.toStdString();
    EXPECT_TRUE(QFile::exists(listFile));
    EXPECT_NE(cli({ "check", project }).code, 3);
}

TEST_F(QueltCli, ListsGeneratesEveryListAndSavesAndExportWritesOneList)
{
    const QByteArray before = readAll(project);
    const CliRun lists = cli({ "lists", project });
    ASSERT_EQ(lists.code, 0) << lists.err.toStdString();
    EXPECT_TRUE(lists.err.contains(QStringLiteral("list pages generated"))) << lists.err.toStdString();
    EXPECT_NE(readAll(project), before);
    EXPECT_FALSE(QFile::exists(projectLockFilePath(folder, kExampleName)));

    ASSERT_FALSE(terminalList.isEmpty());
    const QString xls = fixture.root() + QStringLiteral("/terminals.xls");
    const CliRun exported = cli({ "export", project, terminalList, "-o", xls, "--format", "xls" });
    ASSERT_EQ(exported.code, 0) << exported.err.toStdString();
    openExampleHere();
    qint32 row = 0;
    for (int r = 1; r < familyRowCount<pageSummary>(); ++r) {
        if (get_pageSummary(r).aktiv && get_pageSummary(r).typ == 16)
            row = r;
    }
    const QString programXls = fixture.root() + QStringLiteral("/program.xls");
    EXPECT_GE(lista_export_xls_file(row, programXls), 0);
    closeExampleHere();
    EXPECT_EQ(readAll(xls), readAll(programXls));

    // The typed workbook of the same rows: a zip container, the same row count told.
    const QString xlsx = fixture.root() + QStringLiteral("/terminals.xlsx");
    const CliRun typed = cli({ "export", project, terminalList, "-o", xlsx, "--format", "xlsx" });
    ASSERT_EQ(typed.code, 0) << typed.err.toStdString();
    EXPECT_TRUE(readAll(xlsx).startsWith("PK\x03\x04"));
    EXPECT_EQ(typed.err.section(QLatin1Char(':'), -1), exported.err.section(QLatin1Char(':'), -1));

    const CliRun unknown = cli({ "export", project, "999", "-o", xls });
    EXPECT_EQ(unknown.code, 3);
    EXPECT_TRUE(unknown.err.startsWith(QStringLiteral("Error 1644: "))) << unknown.err.toStdString();
}

// A project open elsewhere is read from a copy and never written; a command that would write
// into it is refused, and so are a missing project, an output in a link and a question.
TEST_F(QueltCli, TheCommandRefusesWhatItMustNotDoAndChangesNothing)
{
    expectRefusals(fixture.root(), folder, kExampleName);
}

// The comma-separated export holds the cells of the spreadsheet export, row by row.
TEST_F(QueltCli, ExportWritesAListAsCommaSeparatedValues)
{
    const QString page = componentList;
    ASSERT_FALSE(page.isEmpty());
    const QString csv = fixture.root() + QStringLiteral("/components.csv");
    const QString xls = fixture.root() + QStringLiteral("/components.xls");
    const CliRun run = cli({ "export", project, page, "-o", csv, "--format", "csv" });
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    ASSERT_EQ(cli({ "export", project, page, "-o", xls }).code, 0);
    const QByteArray bytes = readAll(csv);
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    // A description with commas is one quoted cell.
    EXPECT_TRUE(bytes.contains(",\"Circuit breaker, three-pole, 10 A\",")) << bytes.constData();
    const std::optional<QList<QStringList>> rows = readCommaSeparated(bytes);
    ASSERT_TRUE(rows);
    XlsSheet sheet = read_xls_sheet(xls);
    ASSERT_GT(sheet.size(), 2);
    // The HTML table ends with an empty row of its own.
    ASSERT_TRUE(sheet.back().isEmpty());
    sheet.removeLast();
    EXPECT_EQ(sheetText(*rows).toStdString(), sheetText(sheet).toStdString());
}

// svg and png draw each page and list sheet into a file of its own, named in the PDF's order;
// the images have the page's size at the resolution asked, on white.
TEST_F(QueltCli, SvgAndPngDrawEveryPageIntoAFileOfItsOwn)
{
    const QString svgFolder = fixture.root() + QStringLiteral("/svg");
    const QString pngFolder = fixture.root() + QStringLiteral("/png");
    const CliRun pdf = cli({ "pdf", project, "-o", fixture.root() + QStringLiteral("/all.pdf") });
    const CliRun svg = cli({ "svg", project, "-o", svgFolder });
    const CliRun png = cli({ "png", project, "-o", pngFolder, "--dpi", "30" });
    ASSERT_EQ(pdf.code, 0) << pdf.err.toStdString();
    ASSERT_EQ(svg.code, 0) << svg.err.toStdString();
    ASSERT_EQ(png.code, 0) << png.err.toStdString();
    const QStringList svgFiles = QDir(svgFolder).entryList(QDir::Files, QDir::Name);
    const QStringList pngFiles = QDir(pngFolder).entryList(QDir::Files, QDir::Name);
    const int pages = pdf.err.section(QStringLiteral(": "), -1).section(QLatin1Char(' '), 0, 0).toInt();
    ASSERT_GT(pages, 1);
    ASSERT_EQ(svgFiles.size(), pages);
    EXPECT_TRUE(svg.err.contains(QStringLiteral(": %1 files written.").arg(pages))) << svg.err.toStdString();
    QStringList names;
    for (const QString& file : svgFiles)
        names.append(QFileInfo(file).completeBaseName());
    QStringList pngNames;
    for (const QString& file : pngFiles)
        pngNames.append(QFileInfo(file).completeBaseName());
    EXPECT_EQ(pngNames, names);
    // Numbered in the PDF's order, then the page's designation: the first page is page 1.
    EXPECT_EQ(names.front(), QStringLiteral("01 1"));
    EXPECT_EQ(names.back().left(3), QStringLiteral("%1 ").arg(pages));

    // The circuit page: an A3 sheet lying down, 420 by 297 mm, at 30 dots per inch.
    const QImage image(pngFolder + QStringLiteral("/") + pngFiles.at(1));
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width(), 420 / 25.4 * 30, 2);
    EXPECT_NEAR(image.height(), 297 / 25.4 * 30, 2);
    EXPECT_EQ(image.dotsPerMeterX(), 1181);
    int dark = 0, white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            dark += grey < 128;
            white += grey == 255;
        }
    EXPECT_GT(dark, 500);
    EXPECT_GT(white, image.width() * image.height() / 2);

    // The drawing of the same page: its size in millimetres, its texts as texts.
    QFile file(svgFolder + QStringLiteral("/") + svgFiles.at(1));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList texts;
    QString width;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("svg"))
            width = xml.attributes().value(QLatin1String("width")).toString();
        else if (xml.name() == QLatin1String("text"))
            texts.append(xml.readElementText());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(width.startsWith(QStringLiteral("420."))) << width.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Example 1"))) << texts.join('|').toStdString();
}

// A project of version 1.1.6 in its typed files: written in the current version, the settings
// file as it was kept in Backup with its version in its name; refused while held elsewhere.
TEST_F(QueltCli, UpgradeWritesAProjectOfAnEarlierVersionInTheCurrentOne)
{
    const QString oldFolder = fixture.root() + QStringLiteral("/Old/");
    ASSERT_TRUE(v1fixture::Project(1, 6).writeTo(oldFolder));
    // The folders a project of every version has beside its files.
    for (const char* sub : { "Backup", "Bitmap", "dxfOutput", "pdfOutput", "qlaOutput", "xlsOutput" })
        ASSERT_TRUE(QDir().mkpath(oldFolder + QLatin1String(sub)));
    const QString oldProject = oldFolder + v1fixture::kName + QStringLiteral(".qlp");
    // The project links no library, so that its open asks for none.
    QFile settings(oldProject);
    ASSERT_TRUE(settings.open(QIODevice::ReadWrite) && settings.seek(302) && settings.write(QByteArray(1, '\0')) == 1);
    settings.close();
    const QByteArray before = readAll(oldProject);
    const QString backup = oldFolder + QStringLiteral("Backup/") + v1fixture::kName + QStringLiteral(" 1.1.6.qlp");

    lockElsewhere(oldFolder, v1fixture::kName);
    const CliRun held = cli({ "upgrade", oldProject });
    EXPECT_EQ(held.code, 3);
    EXPECT_TRUE(held.err.startsWith(QStringLiteral("Error 1640: "))) << held.err.toStdString();
    EXPECT_EQ(readAll(oldProject), before);
    EXPECT_FALSE(QFile::exists(backup));
    ASSERT_TRUE(QFile::remove(projectLockFilePath(oldFolder, v1fixture::kName)));

    const CliRun run = cli({ "upgrade", oldProject });
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("the file of version 1.1.6 is kept as"))) << run.err.toStdString();
    EXPECT_EQ(readAll(backup), before);
    QString version;
    EXPECT_EQ(check_project_file_version(oldProject, version), kProjectVersionCurrent) << version.toStdString();
    EXPECT_FALSE(QFile::exists(projectLockFilePath(oldFolder, v1fixture::kName)));

    // The upgraded project opens in the program as one of this version, with its circuit pages
    // and its list page, whose list file the upgrade generated (version 1 brings none): the open
    // asks nothing, and a command on it runs to its end.
    settingsByteFile.path = programSettings().settingsFilePath;
    ASSERT_TRUE(open_projekt(oldFolder, v1fixture::kName, false));
    EXPECT_TRUE(fixture.shown.questions.isEmpty()) << fixture.shown.questions.size();
    int circuitPages = 0;
    int listPages = 0;
    for (int row = 1; row < familyRowCount<pageSummary>(); ++row) {
        const pageSummary page = get_pageSummary(row);
        circuitPages += page.aktiv && page.typ == 1;
        listPages += page.aktiv && page.typ > 3;
    }
    close_document();
    EXPECT_EQ(circuitPages, 2);
    EXPECT_EQ(listPages, 1);
    const CliRun checked = cli({ "check", oldProject });
    EXPECT_NE(checked.code, 3) << checked.err.toStdString();
    const CliRun again = cli({ "upgrade", oldProject });
    EXPECT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_TRUE(again.err.contains(QStringLiteral("current version already"))) << again.err.toStdString();
}

TEST_F(QueltCli, UpgradeLeavesAProjectOfTheCurrentVersionAsItIs)
{
    const QByteArray before = readAll(project);
    const CliRun run = cli({ "upgrade", project });
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("current version already"))) << run.err.toStdString();
    EXPECT_EQ(readAll(project), before);
    EXPECT_FALSE(
        QFile::exists(folder + QStringLiteral("Backup/") + kExampleName + QStringLiteral(" 2.3.2.qlp")));
}

} // namespace

namespace
{

constexpr int kLargePages = 200;

// The commands on a generated project of 200 circuit pages (with a list page of every list type,
// of many sheets each), written once for the suite.
class QueltCliOnALargeProject : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_fixture = new ProjectSessionFixture;
        const QString shipped = QStringLiteral(QUELT_PROGRAM_DIR);
        for (const char* name : { "Quelt_settings.qls", "Quelt.qll", "Quelt.qll00" }) {
            if (!QFile::copy(QDir(shipped).filePath(QString::fromLatin1(name)),
                    QDir(s_fixture->root()).filePath(QString::fromLatin1(name))))
                return;
        }
        s_written = write_bench_project(s_fixture->root(), s_fixture->root() + QStringLiteral("/Plant/"), kLargePages);
        for (int row = 1; row < familyRowCount<pageSummary>(); ++row) {
            const pageSummary page = get_pageSummary(row);
            if (page.aktiv && page.typ == 16)
                s_terminalList = QString::number(page.sidnummer);
        }
        close_document();
    }
    static void TearDownTestSuite()
    {
        delete s_fixture;
        s_fixture = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_written);
        ASSERT_FALSE(s_terminalList.isEmpty());
    }

    static QString root() { return s_fixture->root(); }
    static QString folder() { return root() + QStringLiteral("/Plant/"); }
    static QString project() { return folder() + QStringLiteral("Plant.qlp"); }
    CliRun cli(const QStringList& arguments) const { return runCli(root(), arguments); }

    static inline ProjectSessionFixture* s_fixture = nullptr;
    static inline bool s_written = false;
    static inline QString s_terminalList; // the page number of the terminal list
};


TEST_F(QueltCliOnALargeProject, ThePdfAndTheDrawingsHoldEveryPage)
{
    const QTemporaryDir out(root() + QStringLiteral("/out-XXXXXX"));
    const CliRun pdf = cli({ "pdf", project(), "-o", out.filePath(QStringLiteral("Plant.pdf")) });
    ASSERT_EQ(pdf.code, 0) << pdf.err.toStdString();
    const int sheets = toldCount(pdf.err);
    // Every circuit page and the list pages' sheets.
    EXPECT_GT(sheets, kLargePages);
    const QString folder = out.filePath(QStringLiteral("svg"));
    const CliRun svg = cli({ "svg", project(), "-o", folder });
    ASSERT_EQ(svg.code, 0) << svg.err.toStdString();
    EXPECT_EQ(toldCount(svg.err), sheets) << svg.err.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), sheets);
}

TEST_F(QueltCliOnALargeProject, TheImagesOfAPageRangeAreOnePerPage)
{
    const QTemporaryDir out(root() + QStringLiteral("/out-XXXXXX"));
    const QString folder = out.filePath(QStringLiteral("png"));
    const CliRun png = cli({ "png", project(), "-o", folder, "--pages", "11-50", "--dpi", "10" });
    ASSERT_EQ(png.code, 0) << png.err.toStdString();
    EXPECT_EQ(toldCount(png.err), 40) << png.err.toStdString();
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 40);
    EXPECT_EQ(files.front(), QStringLiteral("01 11.png"));
    EXPECT_EQ(files.back(), QStringLiteral("40 50.png"));
}

TEST_F(QueltCliOnALargeProject, TheCheckEndsWithTheCodeOfItsFindings)
{
    const CliRun run = cli({ "check", project(), "--format", "json" });
    const QJsonObject report = QJsonDocument::fromJson(run.out.toUtf8()).object();
    ASSERT_TRUE(report.contains(QStringLiteral("findings"))) << run.out.toStdString();
    const int errors = report.value(QStringLiteral("errors")).toInt();
    const int warnings = report.value(QStringLiteral("warnings")).toInt();
    EXPECT_EQ(run.code, errors > 0 ? 2 : warnings > 0 ? 1 : 0) << run.err.toStdString();
    EXPECT_EQ(report.value(QStringLiteral("findings")).toArray().size(),
        errors + warnings + report.value(QStringLiteral("tips")).toInt());
}

TEST_F(QueltCliOnALargeProject, ListsAreGeneratedAndSavedAndExportedEachFormat)
{
    const CliRun lists = cli({ "lists", project() });
    ASSERT_EQ(lists.code, 0) << lists.err.toStdString();
    EXPECT_TRUE(lists.err.contains(QStringLiteral("list pages generated"))) << lists.err.toStdString();
    EXPECT_FALSE(QFile::exists(projectLockFilePath(folder(), QStringLiteral("Plant"))));
    const QTemporaryDir out(root() + QStringLiteral("/export-XXXXXX"));
    QList<int> rowCounts;
    for (const char* format : { "xls", "xlsx", "csv" }) {
        SCOPED_TRACE(format);
        const QString file = out.filePath(QStringLiteral("list.") + QLatin1String(format));
        const CliRun run = cli({ "export", project(), s_terminalList, "-o", file, "--format",
            QLatin1String(format) });
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        rowCounts.append(toldCount(run.err));
        EXPECT_GT(QFileInfo(file).size(), 0);
    }
    EXPECT_GT(rowCounts.front(), 10);
    EXPECT_EQ(rowCounts, QList<int>(3, rowCounts.front()));
    const std::optional<QList<QStringList>> rows = readCommaSeparated(readAll(out.filePath(QStringLiteral("list.csv"))));
    ASSERT_TRUE(rows);
    XlsSheet sheet = read_xls_sheet(out.filePath(QStringLiteral("list.xls")));
    ASSERT_FALSE(sheet.isEmpty());
    sheet.removeLast();
    EXPECT_EQ(sheetText(*rows).toStdString(), sheetText(sheet).toStdString());
}

TEST_F(QueltCliOnALargeProject, TheCommandRefusesWhatItMustNotDoAndChangesNothing)
{
    expectRefusals(root(), folder(), QStringLiteral("Plant"));
}

} // namespace
