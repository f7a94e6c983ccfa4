// Writing, checking and removing the project lock file.
#include "session/lock_file.h"

#include "model/e_global.h"
#include "model/error_service.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/time_stamps.h"
#include "platform/files.h"
#include "session/project_session.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>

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
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.read(256)).trimmed();
    return QUuid::fromString(text).isNull() ? QString() : text;
}

} // namespace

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
        installationIdentity(),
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

bool write_lock_file()
{
    if (doc().projectSetting.nuBibliotek.isEmpty() || doc().projectSetting.nuProjekt.isEmpty())
        return false;
    const QString path
        = projectLockFilePath(doc().projectSetting.nuBibliotek, doc().projectSetting.nuProjekt);
    return writeFileAtomically(path, make_lock_file_text(QDateTime::currentDateTime()));
}

bool check_lock_file(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return true;
    // A lock is five short lines; more is not read.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(64 * 1024) : QByteArray();
    const QStringList lines = read_lock_file_lines(bytes);
    if (lines[4] != kLockCompleteMark)
        return true;
    if (lines[0] != installationIdentity()) {
        TerrorMsg& error = errorMsg();
        error.text1 = path;
        error.text2 = lines[1] + QStringLiteral(", ") + lines[2];
        const QDateTime since = parse_time_stamp_text(lines[3]);
        error.text3 = since.isValid() ? date_time_text(since) : lines[3];
        error.visa(47);
        return false;
    }
    if (!second_instance_running())
        return true;
    TeMessage& question = eMessage();
    question.str1 = path;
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
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = read_lock_file_lines(file.read(64 * 1024));
    file.close();
    if (lines[0] == installationIdentity())
        QFile::remove(path);
}
