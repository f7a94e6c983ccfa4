// Test helpers that check written files with outside tools (qpdf, pdftotext, Python's ezdxf).
// The setup script installs them; a test whose tool is missing fails rather than skipping, so
// that no check is silently lost.
#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

struct ToolRun {
    bool ran = false;
    int exitCode = -1;
    QString output; // standard output and standard error together
};

// Runs `program` with `arguments`; ran is false when the program is not installed or did not
// end within `timeoutMs`.
inline ToolRun runTool(const QString& program, const QStringList& arguments, int timeoutMs = 60000)
{
    ToolRun run;
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return run;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, arguments);
    if (!process.waitForFinished(timeoutMs))
        return run;
    run.ran = true;
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// The system's Python 3 that has the ezdxf module; empty when there is none.
inline QString pythonWithEzdxf()
{
    const QStringList candidates
        = { QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable("python3") };
    for (const QString& python : candidates) {
        if (python.isEmpty() || !QFile::exists(python))
            continue;
        QProcess process;
        process.start(python, { QStringLiteral("-c"), QStringLiteral("import ezdxf") });
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0)
            return python;
    }
    return {};
}

// The first lines of a Python program that reads the PDF named by its first argument through
// qpdf's JSON: `j` the whole JSON, `objects` its objects, `get(v)` a value with its indirect
// references followed, `pages` the page objects' references in order.
inline QString qpdfJsonPython()
{
    return QStringLiteral(
        "import sys, json, subprocess\n"
        "j = json.loads(subprocess.run(['qpdf', '--json', sys.argv[1]], capture_output=True).stdout)\n"
        "objects = j['qpdf'][1]\n"
        "def get(v):\n"
        "    while isinstance(v, str) and v.endswith(' R'):\n"
        "        v = objects['obj:' + v]['value']\n"
        "    return v\n"
        "pages = [p['object'] for p in j['pages']]\n");
}
