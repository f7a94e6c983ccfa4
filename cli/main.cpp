// quelt-cli: the headless command. Reads the command line, starts the program's layers below the
// user interface on the offscreen platform, runs one subcommand and ends with its exit code.
#include "cli_commands.h"
#include "cli_reports.h"
#include "cli_session.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "platform/font_configuration_load.h"
#include "platform/huge_pages.h"
#include "platform/program_folder.h"

#include <QGuiApplication>
#include <QThreadPool>
#include <unistd.h>

namespace
{

constexpr int kSwedish = 1;
constexpr int kEnglish = 2;
constexpr int kTextHelp = 14800;
constexpr int kTextUnknownCommand = 14820; // "Unknown command ##1."
constexpr int kTextUnknownOption = 14821; // "Unknown option ##1."
constexpr int kTextNeedsValue = 14822; // "The option ##1 needs a value."
constexpr int kTextTooMany = 14824; // "Too many arguments: ##1."
constexpr int kTextNoCommand = 14826; // "No command given."

// What the command line asks before the program starts: the language, the help and the call.
struct CommandLine {
    int language = kEnglish;
    bool help = false;
    CliCall call;
    QString problem; // a usage problem, told once the language files are open
};

// The long name of option `argument` ("-o" is "output"), without its value.
QString optionName(const QString& argument)
{
    if (argument == QStringLiteral("-o"))
        return QStringLiteral("output");
    if (argument == QStringLiteral("-h"))
        return QStringLiteral("help");
    return argument.mid(2).section(QLatin1Char('='), 0, 0);
}

// Reads the arguments; a problem is kept as a text number and its insert until the language
// column is known.
CommandLine readCommandLine(const QStringList& arguments, int& problemText, QString& problemInsert)
{
    CommandLine line;
    problemText = 0;
    const auto problem = [&](int text, const QString& insert) {
        if (problemText == 0) {
            problemText = text;
            problemInsert = insert;
        }
    };
    const CliCommand* command = nullptr;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const bool isOption = a.startsWith(QLatin1Char('-')) && a.size() > 1;
        if (!isOption) {
            if (line.call.command.isEmpty()) {
                line.call.command = a;
                command = cli_command(a);
                if (!command)
                    problem(kTextUnknownCommand, a);
            } else {
                line.call.operands.append(a);
            }
            continue;
        }
        const QString name = optionName(a);
        if (name == QStringLiteral("help")) {
            line.help = true;
            continue;
        }
        const bool inline_ = a.startsWith(QStringLiteral("--")) && a.contains(QLatin1Char('='));
        const bool takesValue = name == QStringLiteral("lang")
            || (command && command->options.contains(name + QLatin1Char('=')));
        const bool isFlag = command && command->options.contains(name);
        if (!takesValue && !isFlag) {
            problem(kTextUnknownOption, a);
            continue;
        }
        QString value;
        if (takesValue) {
            if (inline_) {
                value = a.section(QLatin1Char('='), 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                problem(kTextNeedsValue, a);
                continue;
            }
        }
        if (name == QStringLiteral("lang")) {
            if (value == QStringLiteral("en"))
                line.language = kEnglish;
            else if (value == QStringLiteral("sv"))
                line.language = kSwedish;
            else
                problem(kCliTextBadValue, QStringLiteral("--lang\n") + value);
            continue;
        }
        line.call.options.insert(name, value);
    }
    if (line.help)
        return line;
    if (line.call.command.isEmpty())
        problem(kTextNoCommand, QString());
    else if (command && line.call.operands.size() < command->operands.size())
        problem(kCliTextMissing, command->operands.value(line.call.operands.size()));
    else if (command && line.call.operands.size() > command->operands.size())
        problem(kTextTooMany, line.call.operands.value(command->operands.size()));
    return line;
}

} // namespace

int main(int argc, char* argv[])
{
    // As the program: the project's tables and the page images fill tens of megabytes of fresh
    // memory, which huge pages give with a fraction of the page faults.
    reserveHugePageHeap(std::size_t(256) << 20);
    // A display is never needed: pages are drawn into images and files.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    FontConfigurationLoad fontConfiguration;
    QGuiApplication app(argc, argv);
    // As the program: its program folder, its installation's identity and its cache of measured
    // fonts and lines are found by the program's name, not by this executable's.
    QGuiApplication::setApplicationName(QLatin1String(kProgramApplicationName));
    fontConfiguration.wait();
    // As the program: Qt's raster painting would split every large fill over the global thread
    // pool and wait for each piece, which on a busy machine costs far more than the fill. The
    // pages are drawn on one thread; one helper thread is enough.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst();
    int problemText = 0;
    QString problemInsert;
    const CommandLine line = readCommandLine(arguments, problemText, problemInsert);

    CliReports reports(isatty(STDERR_FILENO) == 1);
    if (!cli_start_program(line.language))
        return kExitFailed;
    const int language = programSettings().languageIndex;
    const CliCommand* command = cli_command(line.call.command);
    int code = kExitDone;
    if (problemText != 0) {
        code = cli_usage_error(
            lang_get_text_params(problemText, language, problemInsert.section(QLatin1Char('\n'), 0, 0),
                problemInsert.section(QLatin1Char('\n'), 1)),
            command ? line.call.command : QString());
    } else if (line.help) {
        cli_print(lang_get_text(command ? command->helpText : kTextHelp, language));
    } else {
        CliCall call = line.call;
        call.questions = &reports.questions;
        code = command->run(call);
        // A question without an answer stopped the command, whatever it came to.
        if (reports.questions.unanswered())
            code = kExitFailed;
        cli_report_time("command done");
    }
    cli_end_program();
    return code;
}
