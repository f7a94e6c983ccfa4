// The subcommands: pdf and dxf through the output run the program's export uses, the project
// check, list generation and the export of one list.
#include "cli_commands.h"

#include "analysis/check_commands.h"
#include "cli_reports.h"
#include "cli_session.h"
#include "page_files.h"
#include "lists/lista_export_xls.h"
#include "lists/lista_export_xlsx.h"
#include "lists/lista_generate.h"
#include "lists/print_output_run.h"
#include "model/batch_errors.h"
#include "model/check_log.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/list_service.h"
#include "model/program_settings.h"
#include "model/program_version.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "platform/files.h"
#include "session/lock_file.h"
#include "session/project_session.h"
#include "session/project_versions.h"
#include "session/table_check.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace
{

constexpr int kTextPdfWritten = 14810; // "##1: ##2 pages written."
constexpr int kTextDxfWritten = 14811; // "##1: ##2 DXF files written."
constexpr int kTextCheckCounts = 14812; // "##1 errors, ##2 warnings, ##3 tips."
constexpr int kTextListsGenerated = 14813; // "##1 list pages generated; the project is saved."
constexpr int kTextRowsExported = 14814; // "##1: ##2 rows written."
constexpr int kTextCurrentVersion = 14815; // "##1 is of the current version already (##2)."
constexpr int kTextUpgraded
    = 14816; // "##1 is written in version ##2; the file of version ##3 is kept as ##4."
constexpr int kTextPageFilesWritten = 15072; // "##1: ##2 files written."
constexpr int kErrorNoListPages = 31;
constexpr int kErrorNotWritten = 57;
constexpr int kErrorNoPage = 1140;
constexpr int kErrorOutputInLink = 1641;
constexpr int kErrorNoSuchList = 1644;
// "##1 See "quelt-cli ##2 --help"."
constexpr int kErrorUsage = 1643;
// The open's question whether to upgrade a project of an earlier version.
constexpr int kQuestionUpgrade = 65;
// The open's question what to do with a list page whose file does not agree with it.
constexpr int kQuestionListFile = 41;

int language()
{
    return programSettings().languageIndex;
}

QString absolutePath(const QString& path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

// An output must not lie in a folder that is a symbolic link, nor be one (a folder output):
// the command writes where it was told, never where a link leads. Error 1641 otherwise.
bool outputAllowed(const QString& path, bool isFolder)
{
    const QFileInfo info(path);
    QString link;
    if (isFolder && isSymbolicLink(path))
        link = path;
    else if (isSymbolicLink(info.absolutePath()))
        link = info.absolutePath();
    if (link.isEmpty())
        return true;
    errorMsg().text1 = QDir::toNativeSeparators(path);
    errorMsg().text2 = QDir::toNativeSeparators(link);
    errorMsg().visa(kErrorOutputInLink);
    return false;
}

// The output -o names, made absolute; empty after telling that it is missing (a usage problem)
// or in a link.
QString requiredOutput(const CliCall& call, bool isFolder)
{
    if (!call.options.contains(QStringLiteral("output"))) {
        cli_usage_error(lang_get_text_params(kCliTextMissing, language(),
                            isFolder ? QStringLiteral("-o FOLDER") : QStringLiteral("-o FILE")),
            call.command);
        return {};
    }
    const QString output = absolutePath(call.options.value(QStringLiteral("output")));
    return outputAllowed(output, isFolder) ? output : QString();
}

// Makes the output folder `folder` where it is missing; false after telling why it could not.
bool makeOutputFolder(const QString& folder)
{
    int error = 0;
    if (createFolders(folder, &error))
        return true;
    errorMsg().text1 = QDir::toNativeSeparators(folder);
    errorMsg().text2 = file_failure_reason(error);
    errorMsg().visa(kErrorNotWritten);
    return false;
}

// The rows of the active pages whose page numbers the list "1,3-5" names; nullopt when the
// list is not one.
std::optional<QSet<qint32>> pageRowsOf(const QString& list)
{
    QSet<qint32> numbers;
    for (const QString& item : list.split(QLatin1Char(','))) {
        const QStringList range = item.trimmed().split(QLatin1Char('-'));
        bool firstOk = false, lastOk = false;
        const int first = range.value(0).toInt(&firstOk);
        const int last = range.size() == 2 ? range[1].toInt(&lastOk) : first;
        if (!firstOk || (range.size() == 2 && !lastOk) || range.size() > 2 || first > last || first < 0)
            return std::nullopt;
        // A range is taken as far as page numbers go.
        for (int n = first; n <= last && n - first < 100000; ++n)
            numbers.insert(n);
    }
    QSet<qint32> rows;
    for (int row = 1; row < familyRowCount<pageSummary>(); ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && numbers.contains(page.sidnummer))
            rows.insert(row);
    }
    return rows;
}

// The pages --pages names, when given, as the run's only pages; false after a usage problem or
// when it names no page (the message told).
bool takePagesOption(const CliCall& call, PrintRunOptions& options)
{
    if (!call.options.contains(QStringLiteral("pages")))
        return true;
    const QString list = call.options.value(QStringLiteral("pages"));
    const std::optional<QSet<qint32>> rows = pageRowsOf(list);
    if (!rows) {
        cli_usage_error(
            lang_get_text_params(kCliTextBadValue, language(), QStringLiteral("--pages"), list), call.command);
        return false;
    }
    if (rows->isEmpty()) {
        errorMsg().visa(kErrorNoPage);
        return false;
    }
    options.onlyPages = *rows;
    return true;
}

// Runs an output job with the choices the program's print form starts with.
int runOutput(PrintRunOptions& options)
{
    options.choice = PrintChoice::AllPages;
    options.wireSpecs = doc().projectSetting.utskriftWirespec;
    options.outlines = true;
    options.links = true;
    options.underscore = false;
    options.dxfFolderTree = true;
    if (print_run_pages(options.choice, {}).empty()) {
        errorMsg().visa(kErrorNoPage);
        return -1;
    }
    const int count = print_projekt_pages(options, {});
    printBatchMode = false;
    if (batchError)
        print_report_batch_stop();
    return count;
}

// The resolution of the page images unless --dpi gives one, its bounds, and that of the drawings.
constexpr int kImageDpi = 150;
constexpr int kImageDpiMin = 10;
constexpr int kImageDpiMax = 1200;
constexpr int kDrawingDpi = 300;

// The project of a call, opened; nullptr after a failure (the messages written).
std::unique_ptr<CliProject> openProject(const CliCall& call, CliAccess access)
{
    auto project = std::make_unique<CliProject>();
    // A question the open could not ask stops the command before it does anything.
    if (!project->open(call.operands.value(0), access, call.command) || call.questions->unanswered())
        return nullptr;
    cli_report_time("project open");
    return project;
}

int runPdf(const CliCall& call)
{
    const bool given = call.options.contains(QStringLiteral("output"));
    const bool regenerate = call.options.contains(QStringLiteral("regenerate-lists"));
    const QString output = given ? absolutePath(call.options.value(QStringLiteral("output"))) : QString();
    if (given && !outputAllowed(output, false))
        return kExitFailed;
    // Without an output the PDF goes into the project's own folder, and generated lists into
    // its list files: both write into the project.
    if (regenerate)
        call.questions->setAnswer(kQuestionListFile, 1); // the lists are generated again anyway
    const auto project = openProject(call, given && !regenerate ? CliAccess::Read : CliAccess::Write);
    if (!project)
        return kExitFailed;
    PrintRunOptions options;
    options.jobType = printJob_pdf;
    options.regenerateLists = regenerate;
    options.info = print_pdf_proposed_info();
    options.pdfFileName = given ? output : print_pdf_file(doc().projectSetting.nuProjekt);
    if (!takePagesOption(call, options))
        return kExitFailed;
    const int count = runOutput(options);
    if (count <= 0)
        return kExitFailed;
    cli_print_error(lang_get_text_params(
        kTextPdfWritten, language(), QDir::toNativeSeparators(options.pdfFileName), QString::number(count)));
    return kExitDone;
}

int runDxf(const CliCall& call)
{
    const bool given = call.options.contains(QStringLiteral("output"));
    const QString output = given ? absolutePath(call.options.value(QStringLiteral("output"))) : QString();
    if (given && !outputAllowed(output, true))
        return kExitFailed;
    const auto project = openProject(call, given ? CliAccess::Read : CliAccess::Write);
    if (!project)
        return kExitFailed;
    PrintRunOptions options;
    options.jobType = printJob_dxf;
    options.dxfFolder
        = given ? output + QLatin1Char('/') : doc().projectSetting.nuBibliotek + QStringLiteral("dxfOutput/");
    if (!makeOutputFolder(options.dxfFolder))
        return kExitFailed;
    const int count = runOutput(options);
    if (count <= 0)
        return kExitFailed;
    cli_print_error(lang_get_text_params(
        kTextDxfWritten, language(), QDir::toNativeSeparators(options.dxfFolder), QString::number(count)));
    return kExitDone;
}

// One file per page and list sheet, in the order of the PDF, drawn as it is printed.
int runPageFiles(const CliCall& call, PageFileKind kind)
{
    int dpi = kind == PageFileKind::Png ? kImageDpi : kDrawingDpi;
    if (call.options.contains(QStringLiteral("dpi"))) {
        const QString value = call.options.value(QStringLiteral("dpi"));
        bool ok = false;
        dpi = value.toInt(&ok);
        if (!ok || dpi < kImageDpiMin || dpi > kImageDpiMax)
            return cli_usage_error(
                lang_get_text_params(kCliTextBadValue, language(), QStringLiteral("--dpi"), value), call.command);
    }
    const QString output = requiredOutput(call, true);
    if (output.isEmpty())
        return kExitFailed;
    const auto project = openProject(call, CliAccess::Read);
    if (!project || !makeOutputFolder(output))
        return kExitFailed;
    PrintRunOptions options;
    options.jobType = printJob_printer;
    if (!takePagesOption(call, options))
        return kExitFailed;
    // The files' order numbers have as many digits as the number of the last file.
    const std::vector<PageReference> pages = print_run_pages(PrintChoice::AllPages, {});
    const auto chosen = std::count_if(pages.begin(), pages.end(), [&options](const PageReference& page) {
        return options.onlyPages.isEmpty() || options.onlyPages.contains(page.ref_nuSida);
    });
    PageFilesPrinter printer(kind, output + QLatin1Char('/'), dpi, int(chosen));
    options.printer = &printer;
    const int count = runOutput(options);
    const bool written = printer.finish();
    if (count <= 0 || !written)
        return kExitFailed;
    cli_print_error(lang_get_text_params(kTextPageFilesWritten, language(), QDir::toNativeSeparators(output),
        QString::number(printer.filesWritten())));
    return kExitDone;
}

int runSvg(const CliCall& call)
{
    return runPageFiles(call, PageFileKind::Svg);
}

int runPng(const CliCall& call)
{
    return runPageFiles(call, PageFileKind::Png);
}

QString severityName(CheckSeverity severity)
{
    switch (severity) {
    case CheckSeverity::Error:
        return QStringLiteral("error");
    case CheckSeverity::Warning:
        return QStringLiteral("warning");
    case CheckSeverity::Tip:
        return QStringLiteral("tip");
    default:
        return QStringLiteral("other");
    }
}

int runCheck(const CliCall& call)
{
    const QString format = call.options.value(QStringLiteral("format"), QStringLiteral("text"));
    if (format != QStringLiteral("text") && format != QStringLiteral("json"))
        return cli_usage_error(
            lang_get_text_params(kCliTextBadValue, language(), QStringLiteral("--format"), format),
            call.command);
    const auto project = openProject(call, CliAccess::Read);
    if (!project)
        return kExitFailed;
    kontrollera_projekt();
    int errors = 0, warnings = 0, tips = 0;
    QJsonArray findings;
    for (const CheckFinding& f : logg_findings()) {
        const CheckSeverity severity = logg_severity(f.code);
        if (severity == CheckSeverity::None)
            continue;
        errors += severity == CheckSeverity::Error;
        warnings += severity == CheckSeverity::Warning;
        tips += severity == CheckSeverity::Tip;
        if (format == QStringLiteral("text")) {
            cli_print(QStringLiteral("%1\t%2\t%3,%4\t%5")
                          .arg(logg_kind_text(f.code), f.pageText)
                          .arg(f.x)
                          .arg(f.y)
                          .arg(f.message));
            continue;
        }
        QJsonArray inserts;
        for (const QString& p : f.params)
            inserts.append(p);
        findings.append(QJsonObject { { QStringLiteral("code"), f.code },
            { QStringLiteral("kind"), severityName(severity) }, { QStringLiteral("page"), f.pageText },
            { QStringLiteral("pageRow"), f.page }, { QStringLiteral("x"), f.x }, { QStringLiteral("y"), f.y },
            { QStringLiteral("message"), f.message }, { QStringLiteral("inserts"), inserts } });
    }
    if (format == QStringLiteral("json")) {
        const QJsonObject report { { QStringLiteral("project"), doc().projectSetting.nuProjekt },
            { QStringLiteral("errors"), errors }, { QStringLiteral("warnings"), warnings },
            { QStringLiteral("tips"), tips }, { QStringLiteral("findings"), findings } };
        cli_print(QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Indented)).trimmed());
    } else {
        cli_print_error(lang_get_text_params(kTextCheckCounts, language(), QString::number(errors),
            QString::number(warnings), QString::number(tips)));
    }
    return errors > 0 ? kExitErrors : warnings > 0 ? kExitWarnings : kExitDone;
}

int runLists(const CliCall& call)
{
    // A list page whose file is missing or broken is generated again, as the command does to
    // every list page afterwards.
    call.questions->setAnswer(kQuestionListFile, 1);
    const auto project = openProject(call, CliAccess::Write);
    if (!project)
        return kExitFailed;
    const qint32 count = generate_all_lista_pages(false, false, true);
    if (count < 0)
        return kExitFailed;
    if (count == 0) {
        errorMsg().visa(kErrorNoListPages);
        return kExitFailed;
    }
    if (!save_projekt(true))
        return kExitFailed;
    cli_print_error(lang_get_text_params(kTextListsGenerated, language(), QString::number(count)));
    return kExitDone;
}

// The list page `name` names: its page number or its designation. Error 1644 when no single
// list page is named so.
qint32 listPageRow(const QString& name)
{
    QList<qint32> rows;
    for (int row = 1; row < familyRowCount<pageSummary>(); ++row) {
        const pageSummary page = get_pageSummary(row);
        if (!page.aktiv || !is_lista_type(page.typ))
            continue;
        if (QString::number(page.sidnummer) == name || get_page_designation(row, -1, -1, false) == name
            || get_page_designation(row, -1, -1, true) == name)
            rows.append(row);
    }
    if (rows.size() == 1)
        return rows.front();
    errorMsg().text1 = name;
    errorMsg().text2 = QString::number(rows.size());
    errorMsg().visa(kErrorNoSuchList);
    return 0;
}

int runExport(const CliCall& call)
{
    const QString format = call.options.value(QStringLiteral("format"), QStringLiteral("xls"));
    using ExportFile = qint32 (*)(qint32 pageRow, const QString& path, int* error);
    static const QMap<QString, ExportFile> writers { { QStringLiteral("xls"), lista_export_xls_file },
        { QStringLiteral("xlsx"), lista_export_xlsx_file }, { QStringLiteral("csv"), lista_export_csv_file } };
    const ExportFile write = writers.value(format);
    if (!write)
        return cli_usage_error(
            lang_get_text_params(kCliTextBadValue, language(), QStringLiteral("--format"), format),
            call.command);
    const QString output = requiredOutput(call, false);
    if (output.isEmpty())
        return kExitFailed;
    const auto project = openProject(call, CliAccess::Read);
    if (!project)
        return kExitFailed;
    const qint32 row = listPageRow(call.operands.value(1));
    if (row <= 0)
        return kExitFailed;
    int error = 0;
    const qint32 rows = write(row, output, &error);
    if (rows < 0) {
        errorMsg().text1 = QDir::toNativeSeparators(output);
        errorMsg().text2 = file_failure_reason(error);
        errorMsg().visa(kErrorNotWritten);
        return kExitFailed;
    }
    cli_print_error(lang_get_text_params(
        kTextRowsExported, language(), QDir::toNativeSeparators(output), QString::number(rows)));
    return kExitDone;
}

// A project of an earlier version is opened as the program opens it after a yes to the
// upgrade question, and saved in the current version; its file as it was is kept first in the
// project's Backup folder, named with its version.
int runUpgrade(const CliCall& call)
{
    const QString file = absolutePath(call.operands.value(0));
    QString version;
    const int kind = check_project_file_version(file, version);
    if (kind == kProjectVersionCurrent) {
        cli_print_error(
            lang_get_text_params(kTextCurrentVersion, language(), QDir::toNativeSeparators(file), version));
        return kExitDone;
    }
    if (kind == kProjectVersionOlder) {
        const QFileInfo info(file);
        const QString backup = info.absolutePath() + QStringLiteral("/Backup/") + info.completeBaseName()
            + QStringLiteral(" ") + version + QStringLiteral(".qlp");
        int error = 0;
        // A project held elsewhere is refused by the open before anything is kept.
        if (project_held_elsewhere(
                projectLockFilePath(info.absolutePath() + QLatin1Char('/'), info.completeBaseName()))) {
            cli_refuse_held_project(file, call.command);
            return kExitFailed;
        }
        if (!createFolders(info.absolutePath() + QStringLiteral("/Backup"), &error)
            || !copyFileNoReplace(file, backup, &error)) {
            errorMsg().text1 = QDir::toNativeSeparators(backup);
            errorMsg().text2 = file_failure_reason(error);
            errorMsg().visa(kErrorNotWritten);
            return kExitFailed;
        }
        call.questions->setAnswer(kQuestionUpgrade, 1);
        const auto project = openProject(call, CliAccess::Write);
        if (!project)
            return kExitFailed;
        // A version 1 project brings no list files: without them every later open would stop at
        // the question of what to do with each list page.
        regenerate_list_pages_without_files();
        if (!save_projekt(true))
            return kExitFailed;
        cli_print_error(lang_get_text_params(kTextUpgraded, language(), QDir::toNativeSeparators(file),
            programVersionText(), version, QDir::toNativeSeparators(backup)));
        return kExitDone;
    }
    // An unreadable or newer project: the open says why, and refuses it.
    openProject(call, CliAccess::Write);
    return kExitFailed;
}

} // namespace

int cli_usage_error(const QString& detail, const QString& command)
{
    errorMsg().text1 = detail;
    errorMsg().text2 = command;
    errorMsg().visa(kErrorUsage);
    return kExitFailed;
}

const QList<CliCommand>& cli_commands()
{
    static const QList<CliCommand> commands = {
        { "pdf", { QStringLiteral("PROJECT") },
            { QStringLiteral("output="), QStringLiteral("pages="), QStringLiteral("regenerate-lists") },
            14801, runPdf },
        { "dxf", { QStringLiteral("PROJECT") }, { QStringLiteral("output=") }, 14802, runDxf },
        { "check", { QStringLiteral("PROJECT") }, { QStringLiteral("format=") }, 14803, runCheck },
        { "lists", { QStringLiteral("PROJECT") }, {}, 14804, runLists },
        { "export", { QStringLiteral("PROJECT"), QStringLiteral("LIST") },
            { QStringLiteral("output="), QStringLiteral("format=") }, 14805, runExport },
        { "svg", { QStringLiteral("PROJECT") }, { QStringLiteral("output="), QStringLiteral("pages=") }, 15070,
            runSvg },
        { "png", { QStringLiteral("PROJECT") },
            { QStringLiteral("output="), QStringLiteral("pages="), QStringLiteral("dpi=") }, 15071, runPng },
        { "upgrade", { QStringLiteral("PROJECT") }, {}, 14806, runUpgrade },
    };
    return commands;
}

const CliCommand* cli_command(const QString& name)
{
    for (const CliCommand& c : cli_commands()) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}
