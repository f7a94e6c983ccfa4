// The program started as a user starts it, with a project named on the command line, for the
// benchmarks that time what the user waits for in the running program: a program folder of the
// files the build ships, the instance lock in the benchmark's folder, and the start run until
// the project's page is on the screen.
#pragma once

#include "formats/settings_file.h"
#include "model/computer_settings.h"
#include "model/program_settings.h"
#include "platform/instance_lock.h"
#include "platform/startup_timing.h"
#include "ui/modal_runner.h"
#include "ui/shell/main_window.h"
#include "ui/shell/startup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

// Makes `folder` + "/program" a program folder of the files the build ships (the example project
// among them) and points the program at it; false when the files are not beside the benchmark.
inline bool make_bench_program_folder(const QString& folder)
{
    const QString shipped = QCoreApplication::applicationDirPath();
    const QString program = folder + QStringLiteral("/program");
    QDir().mkpath(program);
    for (const char* name : { "Quelt_settings.qls", "Quelt.qll", "Quelt.qll00" }) {
        const QString file = QString::fromLatin1(name);
        if (!QFile::copy(shipped + QLatin1Char('/') + file, program + QLatin1Char('/') + file))
            return false;
    }
    // The example project with its library, at the place its link to the library names.
    const QString example = shipped + QStringLiteral("/Example");
    QDirIterator entries(
        example, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString target
            = program + QStringLiteral("/Example/") + QDir(example).relativeFilePath(entry.filePath());
        if (entry.isDir() ? !QDir().mkpath(target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    qputenv("QUELT_PROGRAM_FOLDER", program.toUtf8());
    programSettings().computerSetting = computerSettingRecord_Memory();
    resetSettingsFileState();
    // A program running beside the benchmark is no other instance of this one.
    programInstanceLock() = InstanceLock(folder + QStringLiteral("/instance.lock"));
    return true;
}

// Starts the program with `arguments` and runs it until the project's page is on the screen (or
// for ten seconds at most). False when the page never showed; the program is left running (the
// caller answers its modal windows).
inline bool start_bench_program(const QStringList& arguments)
{
    startupTiming().start();
    if (!quelt_main_block(arguments))
        return false;
    const QDeadlineTimer deadline(10000);
    while (startupTiming().running() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return !startupTiming().running();
}

// Closes the program as the user closes it.
inline void end_bench_program()
{
    if (queltStartup.mainForm)
        queltStartup.mainForm->close();
    end_quelt_program();
}
