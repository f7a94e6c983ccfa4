// The headless command's start, its services and the open of its project.
#include "cli_session.h"

#include "analysis/check_commands.h"
#include "analysis/circuit_page_analysis.h"
#include "cli_reports.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/settings_byte_file.h"
#include "formats/settings_file.h"
#include "layout/annotation_service_impl.h"
#include "lists/list_service_impl.h"
#include "lists/lista_generate.h"
#include "lists/lista_tables.h"
#include "model/annotation_service.h"
#include "model/check_log.h"
#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/translation_slots.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "render/font_metrics.h"
#include "render/page_open.h"
#include "render/picture_cache.h"
#include "render/project_tree.h"
#include "render/transforms.h"
#include "session/lock_file.h"
#include "session/project_session.h"
#include "session/session_services.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace
{

// Error 1640: the project ##1 is open elsewhere (##2) and the command ##3 writes into it.
constexpr int kHeldProjectRefused = 1640;
constexpr int kLinkedFolderError = 773;

// The session's needs without windows: pages open for the analysis alone, the check and the
// list generation run as in the program, and the open's dialogs count as cancelled.
class CliSessionServices final : public SessionServices
{
public:
    void closePageView() override { }
    // The last page is not reopened: nothing shows it.
    void openPage(int, int, int) override { }
    void openPageForUpgrade(int pageRow) override { oppnaSida(0, 0, 1, -1, -1, pageRow, 0); }
    void startMouseMovePause() override { }
    void clearPageCaches() override { clear_bitmap_cache(); }
    bool buildFontTable() override { return textout_create_font_table(false); }
    void setApplicationFont(const QFont&) override { }
    void clearProjectTree() override { clear_projektMMTree(); }
    void setProjectTreesEnabled(bool) override { }
    void removePageNode(int pageRow) override { delete_page_node(pageRow); }
    void checkProject() override { kontrollera_projekt(); }
    void resetCheckLog() override { logg_clear(); }
    void regenerateAllListPages() override { generate_all_lista_pages(false, false, true); }
    void regenerateListPage(int typ, int pageRow, bool secondForm) override
    {
        generate_lista(typ, pageRow, false, false, secondForm, true);
    }
    bool confirmProjectLibraries() override { return false; }
    bool confirmProjectSettings() override { return false; }
    void openLibrary(const QString&, const QString&) override { }
    bool storeEditedSymbol() override { return true; }
    QString chooseLibrarySaveAsPath() override { return {}; }
    bool mainWindowActive() const override { return false; }
};

CliSessionServices cliSessionServices;

void fatal(int nr, const QString& detail)
{
    cli_print_error(fatalStartupMessage(nr, detail));
}

// Copies the project folder `from` into `to`: its files and folders but the output folders,
// the backups and the lock, which a read needs not; links are not followed.
bool copyProjectForReading(const QString& from, const QString& to, const QString& lockFile)
{
    const QStringList skipped = { QStringLiteral("Backup"), QStringLiteral("dxfOutput"),
        QStringLiteral("pdfOutput"), QStringLiteral("xlsOutput"), QStringLiteral("qlaOutput") };
    if (!createFolders(to))
        return false;
    for (const QString& sub : projectSubFolders)
        createFolders(to + sub);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = path.mid(from.size());
        if (info.isSymLink() || skipped.contains(relative.section(QLatin1Char('/'), 0, 0))
            || QDir::cleanPath(path) == QDir::cleanPath(lockFile))
            continue;
        if (info.isDir()) {
            if (!createFolders(to + relative))
                return false;
        } else if (info.isFile() && !copyFileNoReplace(path, to + relative)) {
            return false;
        }
    }
    return true;
}

// Opens the project and builds its project tree, as the program's window does once a project is
// open: the list generation and the output runs walk it.
bool openWithTree(const QString& folder, const QString& name)
{
    if (!open_projekt(folder, name, false))
        return false;
    if (!projectTree().root)
        add_page_node(0);
    return true;
}

} // namespace

bool cli_start_program(int languageIndex)
{
    set_program_folders(resolveProgramFolder());
    settingsByteFile.path = programSettings().settingsFilePath;
    const SettingsProbe probe = probe_computer_settings();
    if (probe.status == SettingsFileStatus::CannotOpen || probe.status == SettingsFileStatus::BadMagic) {
        fatal(1, programSettings().settingsFilePath);
        return false;
    }
    if (!isAcceptedSettingsVersion(probe.version) || read_computer_settings() != SettingsFileStatus::Ok) {
        fatal(2, programSettings().settingsFilePath);
        return false;
    }
    const bool languageFiles = lang_open_files();
    lang_close_files();
    if (!languageFiles) {
        fatal(3, languageFilePath);
        return false;
    }
    programSettings().languageIndex = languageIndex;
    // Nothing is archived and no check runs unasked.
    computerSettingRecord_Memory& settings = programSettings().computerSetting;
    settings.arkivera_projektVidAvslut = false;
    settings.arkivera_projektXminuter = 0;
    settings.test_project_open = false;
    create_lista_tables();
    textout_initiate_FontBitmap();
    make_sincos_tables();
    symbib_reset_state();
    installSymbibSlotAccess();
    installSessionServices(&cliSessionServices);
    installCircuitAnalysis(&circuitAnalysisService());
    install_list_service();
    install_annotation_service();
    translation_fill_languages_mem();
    doc().saveInProgress = false;
    return true;
}

void cli_end_program()
{
    close_document();
    // As the program's end: the lines measured at printer sizes go to the font's line ink file,
    // so that the next run draws them without measuring them again.
    textout_free_FontBitmap();
    installListService(nullptr);
    installAnnotationService(nullptr);
    installCircuitAnalysis(nullptr);
    installSessionServices(nullptr);
}

void cli_refuse_held_project(const QString& projectFile, const QString& command)
{
    QString name, folder, extension;
    split_file_path(projectFile, name, folder, extension);
    errorMsg().text1 = QDir::toNativeSeparators(projectFile);
    errorMsg().text2 = QDir::toNativeSeparators(projectLockFilePath(folder, name));
    errorMsg().text3 = command;
    errorMsg().visa(kHeldProjectRefused);
}

CliProject::~CliProject()
{
    close_document();
}

bool CliProject::open(const QString& path, CliAccess access, const QString& command)
{
    const QString file = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    QString name, folder, extension;
    if (split_file_path(file, name, folder, extension) != fileKind_project) {
        errorMsg().text2.clear();
        errorMsg().text1 = QDir::toNativeSeparators(file);
        errorMsg().visa(34);
        return false;
    }
    m_folder = folder;
    const QString lock = projectLockFilePath(folder, name);
    if (!project_held_elsewhere(lock))
        return openWithTree(folder, name);
    if (access == CliAccess::Write) {
        cli_refuse_held_project(file, command);
        return false;
    }
    // A folder inside that is a link is refused as the open refuses it, before anything is read.
    const QString link = find_linked_project_folder(folder, true);
    if (!link.isEmpty()) {
        errorMsg().text1 = QDir::toNativeSeparators(file);
        errorMsg().text2 = QDir::toNativeSeparators(link);
        errorMsg().visa(kLinkedFolderError);
        return false;
    }
    m_copy = std::make_unique<QTemporaryDir>();
    const QString copy = m_copy->path() + QLatin1Char('/') + QDir(folder).dirName() + QLatin1Char('/');
    if (!m_copy->isValid() || !copyProjectForReading(folder, copy, lock)) {
        errorMsg().text2 = QDir::toNativeSeparators(m_copy->path());
        errorMsg().text1 = QDir::toNativeSeparators(file);
        errorMsg().visa(34);
        return false;
    }
    return openWithTree(copy, name);
}
