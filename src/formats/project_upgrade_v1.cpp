// The version steps of typed-file projects up to 1.1.9. A step stages every file it rewrites
// as the file's name + "0", the settings file first; renaming the staged settings file over
// the old one is the step's commit, after which the staged table files take their names. A
// step that was interrupted is thus either undone (the staged settings file is still there)
// or completed (it is gone) before the chain goes on, and runs again to the same end.
#include "formats/project_upgrade_v1.h"

#include "formats/project_upgrade_v1_steps.h"
#include "model/column_store.h"
#include "model/error_service.h"
#include "model/list_service.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "platform/files.h"
#include "platform/pending_events.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <optional>

namespace
{

constexpr qint32 kStagedSuffixChar = '0';
// The progress window's job kind of the conversion and the steps of its preparation bar.
constexpr qint32 kConversionProgressJob = 18;
constexpr qint32 kConversionProgressSteps = 23;
// The notice that the caches of the list pages were converted and are made again.
constexpr int kListCachesRebuiltNotice = 115;

QString staged(const QString& path)
{
    return path + QChar(kStagedSuffixChar);
}

// Replaces `to` by `from` in one rename: `to` holds either its old or its new content.
bool renameOver(const QString& from, const QString& to)
{
    return renameFile(from, to);
}

// The table files a step may stage, besides the settings file.
QStringList stageableTables(const V1ProjectFiles& files)
{
    QStringList tables;
    for (int number : { 3, 4, 17, 23, 24 })
        tables << files.file(number);
    const QDir data(files.folder + QStringLiteral("Data"));
    for (const QString& cache : data.entryList({ QStringLiteral("P*.qlp210") }, QDir::Files))
        tables << data.filePath(cache.chopped(1));
    return tables;
}

} // namespace

QString V1ProjectFiles::file(int number) const
{
    return base() + QStringLiteral(".qlp%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString V1ProjectFiles::pageFile(int page, const QString& extension) const
{
    return folder + QStringLiteral("Data/P") + QString::number(page) + extension;
}

// ---- Staging ----

V1StepFiles::V1StepFiles(const V1ProjectFiles& files)
    : m_files(files)
{
}

V1StepFiles::~V1StepFiles()
{
    if (!m_committed)
        discard();
}

bool V1StepFiles::stageSettings(const QByteArray& record)
{
    return writeFileAtomically(staged(m_files.settings()), record);
}

bool V1StepFiles::stage(const QString& path, const QByteArray& bytes)
{
    m_tables << path;
    return writeFileAtomically(staged(path), bytes);
}

bool V1StepFiles::commit()
{
    if (!renameOver(staged(m_files.settings()), m_files.settings()))
        return false;
    m_committed = true;
    bool ok = true;
    for (const QString& table : std::as_const(m_tables))
        ok = renameOver(staged(table), table) && ok;
    return ok;
}

void V1StepFiles::discard()
{
    // The tables first: a staged settings file left alone marks the step as not committed.
    for (const QString& table : std::as_const(m_tables))
        removeFile(staged(table));
    removeFile(staged(m_files.settings()));
}

void finish_interrupted_upgrade_step(const V1ProjectFiles& files)
{
    const QStringList tables = stageableTables(files);
    const bool committed = !QFileInfo::exists(staged(files.settings()));
    for (const QString& table : tables) {
        if (!QFileInfo::exists(staged(table)))
            continue;
        if (committed)
            renameOver(staged(table), table);
        else
            removeFile(staged(table));
    }
    if (!committed)
        removeFile(staged(files.settings()));
}

bool set_project_file_version(const QString& path, int major, int minor, int build)
{
    QFile file(path);
    if (!openRegularFile(file))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    if (bytes.size() < 12)
        bytes.resize(12, '\0');
    qToLittleEndian(qint32(major), bytes.data());
    qToLittleEndian(qint32(minor), bytes.data() + 4);
    qToLittleEndian(qint32(build), bytes.data() + 8);
    return writeFileAtomically(path, bytes);
}

// ---- The originals and cut files ----

QString v1_originals_folder(const V1ProjectFiles& files)
{
    return files.folder + QStringLiteral("Backup/Version 1/");
}

QStringList& v1_cut_record_files()
{
    static QStringList files;
    return files;
}

void note_v1_cut_record_file(const QString& path, qsizetype size, int recordSize, int headerBytes)
{
    if (recordSize > 0 && size > headerBytes && (size - headerBytes) % recordSize != 0
        && !v1_cut_record_files().contains(path))
        v1_cut_record_files() << path;
}

std::optional<V1CutSettings>& v1_cut_settings_file()
{
    static std::optional<V1CutSettings> file;
    return file;
}

bool check_v1_settings_size(const QString& path, qint64 size, qint64 recordSize)
{
    if (size >= recordSize)
        return true;
    v1_cut_settings_file() = V1CutSettings { path, size, recordSize };
    return false;
}

namespace
{

// The project's files as they are before the upgrade changes any of them, copied into the
// originals folder just before the first change: an upgrade that gives up before it changes a
// file leaves the project folder as it was. A file already kept by an earlier, interrupted
// upgrade keeps that copy.
class OriginalsKeeper
{
public:
    explicit OriginalsKeeper(const V1ProjectFiles& files)
        : m_from(files.folder)
        , m_to(v1_originals_folder(files))
        , m_project(QDir(files.folder).entryList({ files.name + QStringLiteral(".qlp*") }, QDir::Files))
        , m_pages(QDir(files.folder + QStringLiteral("Data"))
                      .entryList({ QStringLiteral("P*.qlp*") }, QDir::Files))
    {
    }

    bool keep()
    {
        if (!m_kept)
            m_kept = copyMissing(m_from, m_project, m_to)
                && copyMissing(m_from + QStringLiteral("Data/"), m_pages, m_to + QStringLiteral("Data/"));
        return m_kept;
    }

private:
    // Copies each of `names` from the folder `from` into `to`, unless a file of that name is there.
    static bool copyMissing(const QString& from, const QStringList& names, const QString& to)
    {
        if (!createFolders(to))
            return false;
        bool ok = true;
        for (const QString& name : names) {
            const QString target = to + name;
            if (!QFileInfo::exists(target))
                ok = copyFileNoReplace(from + name, target) && ok;
        }
        return ok;
    }

    QString m_from;
    QString m_to;
    QStringList m_project;
    QStringList m_pages;
    bool m_kept = false;
};

} // namespace

// ---- The chain ----

V1UpgradeResult run_project_upgrade_v1(const V1ProjectFiles& files)
{
    std::optional<V1Version> version = read_v1_version(files.settings());
    if (!version)
        return V1UpgradeResult::NotOpened;
    if (version->major != 1)
        return V1UpgradeResult::NothingToDo;
    v1_cut_record_files().clear();
    v1_cut_settings_file().reset();
    finish_interrupted_upgrade_step(files);
    version = read_v1_version(files.settings());
    if (!version)
        return V1UpgradeResult::NotOpened;
    OriginalsKeeper originals(files);
    const bool projectFile = version->minor == 2;
    if (!projectFile) {
        while (!(version->minor == 1 && version->build == 9)) {
            const V1Step* step = v1_step_from(*version);
            if (!step || !run_v1_step(*step, files, [&] { return originals.keep(); }))
                return V1UpgradeResult::Failed;
            version = step->to;
        }
        TutskriftProgress& progress = utskriftProgress();
        const qint32 savedJob = progress.utskriftTyp;
        const QString savedLine1 = progress.textRad1;
        const QString savedLine2 = progress.textRad2;
        progress.utskriftTyp = kConversionProgressJob;
        progress.textRad1 = QStringLiteral("1.1.9");
        progress.textRad2 = QStringLiteral("1.2.0");
        progress.setMaximum(ProgressBar::prep1, kConversionProgressSteps);
        progress.visaForm();
        const bool converted = convert_project_1_2_0(files);
        progress.taBortForm();
        progress.utskriftTyp = savedJob;
        progress.textRad1 = savedLine1;
        progress.textRad2 = savedLine2;
        if (!converted)
            return V1UpgradeResult::Failed;
    }
    if (!originals.keep())
        return V1UpgradeResult::Failed;
    delete_old_list_files(files.folder);
    return V1UpgradeResult::Upgraded;
}

bool delete_old_list_files(const QString& folder)
{
    const int pages = doc().store.table(StoreFamily::pageSummary).rowCount();
    const QString prefix = folder + QStringLiteral("Data/P");
    for (int row = 1; row < pages; ++row) {
        const pageSummary page = get_pageSummary(row);
        const bool listPage = is_lista_type(page.typ);
        if (!page.aktiv || !listPage)
            continue;
        for (const QString& form : { QString(), QStringLiteral("A"), QStringLiteral("B") })
            removeFile(prefix + QString::number(row) + form + QStringLiteral(".qlp21"));
    }
    return true;
}

void delete_converted_v1_files(const V1ProjectFiles& files)
{
    const int pages = doc().store.table(StoreFamily::pageSummary).rowCount();
    for (int row = 1; row < pages; ++row) {
        const pageSummary page = get_pageSummary(row);
        if (!page.aktiv)
            continue;
        if (page.typ == 1) {
            removeFile(files.pageFile(row, QStringLiteral(".qlp10")));
            removeFile(files.pageFile(row, QStringLiteral(".qlp11")));
        } else if (page.typ == 2) {
            removeFile(files.pageFile(row, QStringLiteral(".qlp05")));
        }
    }
    for (int number : v1_table_file_numbers())
        removeFile(files.file(number));
}

void show_list_caches_rebuilt_notice()
{
    errorMsg().text1.clear();
    errorMsg().visa(kListCachesRebuiltNotice);
}
