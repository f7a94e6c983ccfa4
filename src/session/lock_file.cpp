// Writing, checking and removing the project lock file.
#include "session/lock_file.h"

#include "model/e_global.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/time_stamps.h"
#include "platform/files.h"
#include "platform/instance_lock.h"
#include "session/project_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <optional>

namespace
{

struct IdentityState {
    QString file; // empty: the default file in the configuration folder
    QString identity; // read or made once per run
};

IdentityState& identityState()
{
    static IdentityState state;
    return state;
}

QString identityFilePath()
{
    if (!identityState().file.isEmpty())
        return identityState().file;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/installation.id");
}

// A stored identity: one line holding a UUID in braces.
QString readStoredIdentity(const QString& path)
{
    QFile file(path);
    if (!openRegularFile(file))
        return {};
    const QString text = QString::fromUtf8(file.read(256)).trimmed();
    return QUuid::fromString(text).isNull() ? QString() : text;
}

std::function<bool(qint64)>& instanceProbe()
{
    static std::function<bool(qint64)> probe;
    return probe;
}

bool instanceRunning(qint64 pid)
{
    return instanceProbe() ? instanceProbe()(pid) : programProcessRunning(pid);
}

// Whether another running process of the program wrote the lock.
bool heldByOtherProcess(const LockHolder& holder)
{
    return holder.process != 0 && holder.process != QCoreApplication::applicationPid()
        && instanceRunning(holder.process);
}

// The holder of the complete lock at `path`; nothing when there is no complete lock.
std::optional<LockHolder> completeLockHolder(const QString& path)
{
    QFile file(path);
    if (!openRegularFile(file))
        return std::nullopt;
    const QStringList lines = read_lock_file_lines(file.read(64 * 1024));
    if (lines[4] != kLockCompleteMark)
        return std::nullopt;
    return parse_lock_holder(lines[0]);
}

} // namespace

LockHolder parse_lock_holder(const QString& firstLine)
{
    const qsizetype space = firstLine.lastIndexOf(QLatin1Char(' '));
    bool isNumber = false;
    const qint64 process = space > 0 ? firstLine.mid(space + 1).toLongLong(&isNumber) : 0;
    if (!isNumber)
        return { firstLine, 0 };
    return { firstLine.left(space), process };
}

QString own_lock_holder_line()
{
    return installationIdentity() + QLatin1Char(' ') + QString::number(QCoreApplication::applicationPid());
}

void setInstanceProcessProbe(std::function<bool(qint64 pid)> probe)
{
    instanceProbe() = std::move(probe);
}

QString installationIdentity()
{
    IdentityState& state = identityState();
    if (!state.identity.isEmpty())
        return state.identity;
    const QString path = identityFilePath();
    state.identity = readStoredIdentity(path);
    if (state.identity.isEmpty()) {
        const QString made = QUuid::createUuid().toString(QUuid::WithBraces);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeFileAtomically(path, made.toUtf8() + '\n');
        // Another process may have won the race to create it: its identity counts.
        const QString stored = readStoredIdentity(path);
        state.identity = stored.isEmpty() ? made : stored;
    }
    return state.identity;
}

void setInstallationIdentityFile(const QString& path)
{
    identityState().file = path;
    identityState().identity.clear();
}

QString projectLockFilePath(const QString& folder, const QString& name)
{
    return folder + QStringLiteral("Data/") + name + kLockFileExtension;
}

QByteArray make_lock_file_text(const QDateTime& now)
{
    const QStringList lines = {
        own_lock_holder_line(),
        programSettings().computerSetting.anvandare_initialer,
        programSettings().computerSetting.anvandare_fullname,
        make_time_stamp_text(now),
        kLockCompleteMark,
    };
    QByteArray text;
    for (const QString& line : lines) {
        // A line break inside a name would shift every later line.
        QString oneLine = line;
        oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        text += oneLine.toUtf8() + "\r\n";
    }
    return text;
}

QStringList read_lock_file_lines(const QByteArray& bytes)
{
    QStringList lines;
    const QList<QByteArray> raw = bytes.split('\n');
    for (qsizetype i = 0; i < 5; ++i) {
        QByteArray line = i < raw.size() ? raw[i] : QByteArray();
        if (line.endsWith('\r'))
            line.chop(1);
        QString text = QString::fromUtf8(line);
        if (i == 0 && text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        lines.append(text);
    }
    return lines;
}

bool lock_held_by_other_instance(const QString& path)
{
    const std::optional<LockHolder> holder = completeLockHolder(path);
    return holder && holder->installation == installationIdentity() && heldByOtherProcess(*holder);
}

bool project_held_elsewhere(const QString& path)
{
    const std::optional<LockHolder> holder = completeLockHolder(path);
    if (!holder)
        return false;
    if (holder->installation != installationIdentity())
        return true;
    // A lock of an earlier version names no process that could be asked: it counts as held.
    return holder->process == 0 || heldByOtherProcess(*holder);
}

bool write_lock_file(int* error)
{
    if (doc().projectSetting.nuBibliotek.isEmpty() || doc().projectSetting.nuProjekt.isEmpty())
        return false;
    const QString path
        = projectLockFilePath(doc().projectSetting.nuBibliotek, doc().projectSetting.nuProjekt);
    // Another instance here holds the project too (the user went on at question 68): its lock
    // stays, so that closing the project in this instance leaves the other one guarded.
    if (lock_held_by_other_instance(path))
        return true;
    return writeFileAtomically(path, make_lock_file_text(QDateTime::currentDateTime()), error);
}

bool check_lock_file(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return true;
    // A FIFO or a device in the lock's place is not read (it could hold the open for good),
    // and it is not the program's: the project is not opened.
    int error = 0;
    const bool readable = openRegularFile(file, &error);
    if (!readable && error == kNotARegularFileError) {
        errorMsg().text1 = path;
        errorMsg().text2 = file_failure_reason(error);
        errorMsg().visa(kFileNotReadableError);
        return false;
    }
    // A lock is five short lines; more is not read.
    const QByteArray bytes = readable ? file.read(64 * 1024) : QByteArray();
    const QStringList lines = read_lock_file_lines(bytes);
    if (lines[4] != kLockCompleteMark)
        return true;
    const LockHolder holder = parse_lock_holder(lines[0]);
    if (holder.installation != installationIdentity()) {
        TerrorMsg& error = errorMsg();
        error.text1 = path;
        error.text2 = lines[1] + QStringLiteral(", ") + lines[2];
        const QDateTime since = parse_time_stamp_text(lines[3]);
        error.text3 = since.isValid() ? date_time_text(since) : lines[3];
        error.visa(47);
        return false;
    }
    // A lock that names its process is held while that process runs: a lock left by a
    // program that was killed opens silently, also while other instances run elsewhere. A
    // lock of an earlier version names none: any second instance may hold it.
    const bool held = holder.process != 0 ? heldByOtherProcess(holder) : second_instance_running();
    if (!held)
        return true;
    // The question names the project: its file beside the "Data" folder of the lock.
    const QFileInfo lock(path);
    TeMessage& question = eMessage();
    question.str1 = QDir::toNativeSeparators(QDir::cleanPath(
        lock.absolutePath() + QStringLiteral("/../") + lock.completeBaseName() + QStringLiteral(".qlp")));
    question.questionNr = 68;
    question.visashowmodal();
    return question.svar == 1;
}

void remove_lock_file()
{
    if (doc().projectFolder.isEmpty() || doc().projectSetting.nuBibliotek.isEmpty()
        || doc().projectSetting.nuProjekt.isEmpty())
        return;
    const QString path
        = projectLockFilePath(doc().projectSetting.nuBibliotek, doc().projectSetting.nuProjekt);
    const std::optional<LockHolder> holder = completeLockHolder(path);
    if (holder && holder->installation == installationIdentity()
        && holder->process == QCoreApplication::applicationPid())
        removeFile(path);
}
