// The headless command run as a program on the example project, in a program folder of the
// files the build ships: its help, its usage problems, its outputs compared with the program's
// own run, its check, and its refusals (a project open elsewhere, a missing file, an output in a
// link, a question it cannot ask).
#include "analysis/check_commands.h"
#include "analysis/circuit_page_analysis.h"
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
#include "support/file_bytes.h"
#include "support/project_session_fixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{

struct CliRun {
    int code = -1;
    QString out;
    QString err;
};

// The PDF's own stamp: its time of creation.
QByteArray withoutStamps(QByteArray pdf)
{
    static const QRegularExpression created(QStringLiteral(R"(/CreationDate \(D:[^)]*\))"));
    QString text = QString::fromLatin1(pdf);
    text.replace(created, QStringLiteral("/CreationDate ()"));
    return text.toLatin1();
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
        }
        close_document();
        folder = programSettings().programFolder + kExampleFolder;
        project = folder + kExampleName + QStringLiteral(".qlp");
    }

    CliRun cli(const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUELT_PROGRAM_FOLDER"), fixture.root());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(fixture.root());
        process.start(QStringLiteral(QUELT_CLI_PATH), arguments);
        CliRun run;
        if (!process.waitForFinished(600000))
            return run;
        run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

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

    // A lock of another installation on the example, as a program elsewhere writes it.
    void lockElsewhere() const
    {
        const QByteArray lock = "other-installation 4242\r\nOT\r\nOther User\r\n20260101120000\r\n"
            + kLockCompleteMark.toUtf8() + "\r\n";
        writeAll(projectLockFilePath(folder, kExampleName), lock);
    }

    ProjectSessionFixture fixture;
    QString folder; // the example's folder, with "/"
    QString project; // its project file
    QString terminalList; // the page number of its terminal list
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
    const QString linked = fixture.root() + QStringLiteral("/linked");
    ASSERT_TRUE(QDir().mkpath(fixture.root() + QStringLiteral("/elsewhere")));
    ASSERT_TRUE(QFile::link(fixture.root() + QStringLiteral("/elsewhere"), linked));
    lockElsewhere();
    const std::map<QString, QByteArray> projectBefore = folderTree(folder);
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
        { "pdf of the project open elsewhere", { "pdf", project, "-o", "out.pdf" }, 0, "" },
        { "upgrade of the project open elsewhere", { "upgrade", project }, 0, "" },
        { "a missing project", { "check", fixture.root() + "/none/none.qlp" }, 3, "Error 34: " },
        { "a PDF in a link", { "pdf", project, "-o", linked + "/out.pdf" }, 3, "Error 1641: " },
        { "DXF files in a link", { "dxf", project, "-o", linked }, 3, "Error 1641: " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.code, c.code) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(c.told)) << run.err.toStdString();
        EXPECT_EQ(folderTree(folder), projectBefore);
    }
    EXPECT_TRUE(QDir(fixture.root() + QStringLiteral("/elsewhere")).isEmpty());
    EXPECT_TRUE(QFile::exists(fixture.root() + QStringLiteral("/out.pdf")));

    // A whole save that never took the project file's name: the open would ask which to keep.
    ASSERT_TRUE(QFile::remove(projectLockFilePath(folder, kExampleName)));
    writeAll(project + QStringLiteral(".a1b2c3.part"), readAll(project));
    const CliRun asked = cli({ "pdf", project, "-o", "asked.pdf" });
    EXPECT_EQ(asked.code, 3);
    EXPECT_TRUE(asked.err.contains(QStringLiteral("Error 1642: "))) << asked.err.toStdString();
    EXPECT_FALSE(QFile::exists(fixture.root() + QStringLiteral("/asked.pdf")));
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
