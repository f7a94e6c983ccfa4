// File, folder and file-name helpers.
#include "model/file_helpers.h"

#include "model/e_global.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace
{

// "##1 is not written or removed: ##2 is a symbolic link..."
constexpr qint32 kRefusedLinkError = 776;
// "The folder ##1 could not be created: ##2" (the system's reason).
constexpr qint32 kFolderNotCreatedError = 40;
// "the folder ##1 above it does not exist": the reason of error 40 when the parent is missing.
constexpr int kMissingParentFolderText = 12014;
// "a folder of that name exists already": the reason when a new folder's name is taken by one.
constexpr int kFolderExistsText = 15110;

// The text after the last "."; the whole text when there is none.
QString textAfterLastDot(const QString& text)
{
    return text.mid(text.lastIndexOf(QLatin1Char('.')) + 1);
}

// Creates one folder whose parent exists; an existing folder counts as a failure.
bool createFolder(const QString& path)
{
    std::error_code error;
    if (std::filesystem::create_directory(
            std::filesystem::path(QFile::encodeName(path).toStdString()), error))
        return true;
    // No error code means the folder was there already.
    errorMsg().text1 = path;
    errorMsg().text2 = folder_creation_failure_reason(path, error ? error.value() : EEXIST);
    errorMsg().visa(kFolderNotCreatedError);
    return false;
}

// The texts of the reasons a file operation fails, by the system's error number.
struct FailureText {
    int code;
    int text;
};
constexpr FailureText kFailureTexts[] = {
    { ENOSPC, 12000 },
    { EACCES, 12001 },
    { EPERM, 12001 },
    { EROFS, 12002 },
    { EDQUOT, 12003 },
    { ENOENT, 12004 },
    { ENOTDIR, 12004 },
    { EISDIR, 12005 },
    { EIO, 12006 },
    { EFBIG, 12007 },
    { ENAMETOOLONG, 12008 },
    { EEXIST, 12009 },
    { 0, 12010 },
    { EBUSY, 12012 },
    { ETXTBSY, 12012 },
    { kNotARegularFileError, 12013 },
    { kLinkOnPathError, 12019 },
};
constexpr int kOtherFailureText = 12011;
// Why a file that is there could not be read, where the system gave no error.
constexpr int kFileMissingText = 12015;
constexpr int kFileEmptyText = 12016;
constexpr int kFileDamagedText = 12017;

} // namespace

QString file_failure_reason(int code)
{
    const int language = programSettings().languageIndex;
    for (const FailureText& known : kFailureTexts) {
        if (known.code == code)
            return lang_get_text(known.text, language);
    }
    // The system's own name and description of the error, which no locale translates.
    const char* name = ::strerrorname_np(code);
    const char* description = ::strerrordesc_np(code);
    QString system = QString::number(code);
    if (name)
        system = QString::fromLatin1(name)
            + (description ? QStringLiteral(": ") + QString::fromLatin1(description) : QString());
    return lang_get_text_params(kOtherFailureText, language, system);
}

QString folder_creation_failure_reason(const QString& path, int code)
{
    const int language = programSettings().languageIndex;
    const QFileInfo folder(QDir::cleanPath(path));
    // A missing folder above is named, so that the user knows which folder to make first.
    if (code == ENOENT && !QFileInfo(folder.path()).isDir())
        return lang_get_text_params(kMissingParentFolderText, language, folder.path());
    // "A file of that name" would send the user looking for a file that is not there.
    if (code == EEXIST && folder.isDir())
        return lang_get_text(kFolderExistsText, language);
    return file_failure_reason(code);
}

QString write_failure_reason(const QString& path)
{
    // A few kilobytes: an empty file can still be made on a full disk.
    FileReplacement probe(path);
    probe.write(QByteArray(8192, '\0'));
    return file_failure_reason(probe.error());
}

QString read_failure_reason(const QString& path)
{
    const int language = programSettings().languageIndex;
    const QFileInfo info(path);
    if (!info.exists())
        return lang_get_text(kFileMissingText, language);
    if (info.isDir())
        return file_failure_reason(EISDIR);
    if (!info.isFile())
        return file_failure_reason(kNotARegularFileError);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file_failure_reason(errno);
    if (file.size() == 0)
        return lang_get_text(kFileEmptyText, language);
    return lang_get_text(kFileDamagedText, language);
}

bool show_refused_link(const QString& path, int code)
{
    if (code != kLinkOnPathError)
        return false;
    // The link is looked for again: the write that met it tells only that there was one.
    const QString link = linkOnPathBelowAnchor(path);
    errorMsg().text1 = QDir::toNativeSeparators(path);
    errorMsg().text2 = QDir::toNativeSeparators(link.isEmpty() ? path : link);
    errorMsg().visa(kRefusedLinkError);
    return true;
}

bool file_exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

qint64 get_file_size(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return -1;
    return info.size();
}

bool clear_file(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    return QFile::resize(path, 0);
}

QString make_database_path_absolute(const QString& path)
{
    const bool driveLetter = path.size() > 2 && path.at(1) == QLatin1Char(':');
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || driveLetter)
        return path;
    return QDir::cleanPath(programSettings().databaseFolder + path);
}

QString make_database_path_stored(const QString& path)
{
    const bool driveLetter = path.size() > 2 && path.at(1) == QLatin1Char(':');
    if (path.isEmpty() || driveLetter || !path.startsWith(QLatin1Char('/')))
        return path;
    const QString clean = QDir::cleanPath(path);
    const ProgramSettings& settings = programSettings();
    QString name;
    if (get_name_in_folder(settings.databaseFolder, clean, name))
        return name;
    const QString program = QDir::cleanPath(settings.programFolder);
    if (!settings.programFolder.isEmpty() && !settings.databaseFolder.isEmpty()
        && clean.startsWith(program + QLatin1Char('/')))
        return QDir(settings.databaseFolder).relativeFilePath(clean);
    return clean;
}

bool get_name_in_folder(const QString& folder, const QString& path, QString& name)
{
    name.clear();
    if (path.size() <= folder.size() || !path.startsWith(folder, Qt::CaseSensitive))
        return false;
    const QString rest = path.mid(folder.size());
    if (rest.contains(QLatin1Char('/')) || rest.contains(QLatin1Char('\\')))
        return false;
    name = rest;
    return true;
}

fileKind split_file_path(const QString& path, QString& name, QString& folder, QString& extension)
{
    extension = textAfterLastDot(path);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    folder = path.left(slash + 1);
    name = dot > slash ? path.mid(slash + 1, dot - slash - 1) : QString();
    if (name.isEmpty() || folder.isEmpty())
        return fileKind_other;
    const QString dotted = QLatin1Char('.') + extension;
    if (dotted == projectExtension)
        return fileKind_project;
    if (dotted == macroExtension)
        return fileKind_macro;
    if (dotted == libraryExtension)
        return fileKind_library;
    return fileKind_other;
}

QString chosen_path_with_extension(const QString& chosen, const QString& extension, int shortest)
{
    if (chosen.size() < shortest)
        return {};
    if (chosen.endsWith(extension, Qt::CaseInsensitive))
        return chosen;
    return chosen + extension;
}

bool same_file_extension(const QString& a, const QString& b)
{
    return textAfterLastDot(a) == textAfterLastDot(b);
}

QString remove_invalid_filename_chars(const QString& text)
{
    static const QString forbidden = QStringLiteral("\"*/:<>?\\|");
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!forbidden.contains(c))
            result.append(c);
    }
    return result;
}

bool create_project_folders(const QString& folder)
{
    const QString base = folder + QLatin1Char('/');
    if (!createFolder(base))
        return false;
    for (const QString& sub : projectSubFolders) {
        if (!createFolder(base + sub))
            return false;
    }
    return true;
}

bool is_plain_file_name(const QString& name)
{
    if (name.trimmed().isEmpty() || name == QStringLiteral(".") || name.contains(QStringLiteral("..")))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20)
            return false;
    }
    return true;
}
