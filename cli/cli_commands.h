// The subcommands of the headless command: what each reads from its arguments, does through the
// layers below the user interface, and the exit code it ends with.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The exit codes: done; the check's warnings and errors; the command failed or was refused.
inline constexpr int kExitDone = 0;
inline constexpr int kExitWarnings = 1;
inline constexpr int kExitErrors = 2;
inline constexpr int kExitFailed = 3;

// The usage problems the command line and the subcommands share: "Missing: ##1." and "The value
// ##2 is not valid for ##1.".
inline constexpr int kCliTextMissing = 14823;
inline constexpr int kCliTextBadValue = 14825;

class CliQuestions;

// One subcommand's arguments: its operands in order and its options by long name ("output",
// "pages", ...; a flag has an empty value); and the question service, which a subcommand tells
// the answers it documents.
struct CliCall {
    QString command;
    QStringList operands;
    QMap<QString, QString> options;
    CliQuestions* questions = nullptr;
};

// One subcommand: its name, its operands, its options (a trailing "=" takes a value), its help
// text and the function that runs it.
struct CliCommand {
    const char* name;
    QStringList operands; // shown in the usage, upper case
    QStringList options;
    int helpText;
    int (*run)(const CliCall& call);
};

// The subcommands, in the order the help names them.
const QList<CliCommand>& cli_commands();
// The subcommand `name`; nullptr when there is none.
const CliCommand* cli_command(const QString& name);

// Error 1643: the usage problem `detail`, naming the help of `command` (empty: the command's own
// help); gives the exit code of a failure.
int cli_usage_error(const QString& detail, const QString& command);
