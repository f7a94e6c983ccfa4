// The headless command's program state: the program folder with its settings and language
// files, the services the layers below the user interface need, and the project a subcommand
// works on, opened as the program opens it.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

// Sets the program up as the windowed start does, without windows: the program folder, the
// computer settings, the language files and column `languageIndex` (1 Swedish, 2 English), the
// library slots and the services of the circuit analysis, the lists and the session. The
// archive timers and the check on open are off: the command writes nothing it was not asked
// for. False, with the fixed start-up message on stderr, when the settings or language file
// is unusable.
bool cli_start_program(int languageIndex);
// Closes what is open and takes the services away again.
void cli_end_program();

// What a subcommand does to its project.
enum class CliAccess {
    Read, // reads it; a project open elsewhere is read from a copy
    Write, // writes into it; a project open elsewhere is refused
};

// The project of one subcommand, open while this lives.
class CliProject
{
public:
    CliProject() = default;
    ~CliProject();
    CliProject(const CliProject&) = delete;
    CliProject& operator=(const CliProject&) = delete;

    // Opens the project file `path` for `command`. A project open elsewhere (its lock held by
    // another program) is refused for Write with error 1640, and for Read opened from a copy in
    // a temporary folder, so that nothing of it changes. False when it is not open (the
    // messages written).
    bool open(const QString& path, CliAccess access, const QString& command);
    // The project's folder as given, with "/" (not that of the copy).
    const QString& folder() const { return m_folder; }
    // Whether the project is open elsewhere and read from a copy.
    bool readFromCopy() const { return m_copy != nullptr; }

private:
    QString m_folder;
    std::unique_ptr<QTemporaryDir> m_copy;
};

// Error 1640: the project `projectFile` is open elsewhere and `command` writes into it.
void cli_refuse_held_project(const QString& projectFile, const QString& command);
