// The recent-files list: reading and writing "Quelt.lof", adding an entry, and handing the
// entries to the menus. Every operation builds its own copy of the list from the file.
#include "session/recent_files.h"

#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "platform/files.h"
#include "session/project_session.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace
{

const QByteArray kHeaderLine = QByteArrayLiteral("Quelt recent files");

// The lines of a text file as a line-by-line reader sees them: a final line ending does not
// start another line, and a carriage return before the line feed is not part of the line.
QList<QByteArray> textLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (bytes.endsWith('\n'))
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// The file's list; an empty list for a missing file, nullopt when the file exists but cannot
// be read.
std::optional<lastOpenedFiles> readRecentFilesFile()
{
    QFile file(programSettings().recentFilesPath);
    if (!file.exists())
        return lastOpenedFiles {};
    if (!openRegularFile(file))
        return std::nullopt;
    return parse_recent_files(file.readAll());
}

QString extensionOfKind(int kind)
{
    return kind == fileKind_project ? projectExtension : libraryExtension;
}

} // namespace

lastOpenedFiles parse_recent_files(const QByteArray& bytes)
{
    lastOpenedFiles list;
    const QList<QByteArray> lines = textLines(bytes);
    const auto lineAt
        = [&lines](qsizetype i) { return i < lines.size() ? QString::fromUtf8(lines.at(i)) : QString(); };
    int kept = 0;
    // Line 0 is the header, whatever it holds.
    for (qsizetype i = 1; i < lines.size() && kept < kRecentFileCount; i += 3) {
        RecentFile entry { get_leading_number(lineAt(i)), lineAt(i + 1), lineAt(i + 2) };
        const bool validKind = entry.kind == fileKind_project || entry.kind == fileKind_library;
        if (validKind && !entry.folder.isEmpty() && !entry.name.isEmpty())
            list.entries[kept++] = entry;
    }
    return list;
}

QByteArray format_recent_files(const lastOpenedFiles& list)
{
    QByteArray bytes = kHeaderLine + "\r\n";
    for (const RecentFile& entry : list.entries) {
        bytes += QByteArray::number(entry.kind) + "\r\n";
        bytes += entry.folder.toUtf8() + "\r\n";
        bytes += entry.name.toUtf8() + "\r\n";
    }
    return bytes;
}

void add_recent_file(int kind, const QString& folder, const QString& name)
{
    if (kind != fileKind_project && kind != fileKind_library)
        return;
    // The file holds one field per line: a path with a line break could not be read back and
    // would shift every later field, so such a file is left out of the list.
    const auto breaksLine = [](const QString& text) {
        return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    };
    if (breaksLine(folder) || breaksLine(name))
        return;
    const RecentFile added { kind, folder, name + extensionOfKind(kind) };
    std::optional<lastOpenedFiles> list = readRecentFilesFile();
    if (!list)
        return;
    auto& entries = list->entries;
    // An equal entry moves to the front; without one the oldest entry drops out.
    auto match = std::find(entries.begin(), entries.end(), added);
    if (match == entries.end())
        match = entries.end() - 1;
    std::move_backward(entries.begin(), match, match + 1);
    entries.front() = added;
    writeFileAtomically(programSettings().recentFilesPath, format_recent_files(*list));
}

QList<RecentFile> recent_files_to_show()
{
    QList<RecentFile> shown;
    const std::optional<lastOpenedFiles> list = readRecentFilesFile();
    if (!list)
        return shown;
    for (const RecentFile& entry : list->entries) {
        if (!entry.isEmpty() && file_exists(entry.path()))
            shown.append(entry);
    }
    return shown;
}

RecentFilesList& recentFilesList()
{
    static RecentFilesList list;
    return list;
}

void load_recent_files()
{
    recentFilesList().announce(recent_files_to_show());
}

void projekt_openRecent(const QString& path)
{
    QCoreApplication::processEvents();
    open_file_by_name(path);
}
