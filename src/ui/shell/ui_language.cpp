// The user-interface language pass: text variables, the command list, the main window and the
// registered forms, in the program's fixed form order, with the splash gauge at start-up.
#include "ui/shell/ui_language.h"

#include "formats/project_settings_block.h"
#include "model/computer_settings.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/object_caption.h"
#include "model/program_settings.h"
#include "model/symbib_state.h"
#include "model/text_variables.h"
#include "model/ui_text_variables.h"
#include "render/page_view_services.h"
#include "ui/main_window_widget.h"
#include "ui/projectsetup/translation_languages.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_texts.h"
#include "ui/shell/page_tools.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QList>
#include <QPair>
#include <QTabBar>
#include <QTranslator>
#include <tuple>

bool quelt_screen_size_low = false;
bool manualLanguageWarned = false;
QString applicationHelpFile;

namespace
{

// The forms after the main window, in the order the pass applies them; each takes one step of
// the splash gauge whether or not it has registered.
const char* const kFormOrder[] = { "TeditDesc", "TblackBoxAnslutning", "TeditPages", "TcompEditing",
    "TeditTranslation", "TcableNameChange", "TcompSettingForm", "TconnForm", "TeditBitmap",
    "TeditInstLocFunc", "TdbObjImport", "TdBimport", "TeditCable", "TeditCrossRef", "TeditEnhet",
    "TeditForetag", "TeditKompGroup", "TeditExtDBcomp", "TeditKomponent", "TeditPFormat", "TeditRevision",
    "TeditSymbibBitmap", "TeditSymbol", "TeditSymLayoutU", "TeditValuta", "TwireEditSpec", "TgfxEgenskaper",
    "TgravyrEgenskaper", "TinsertMakro", "TkabelDBegenskaper", "TkabelDBtyp", "TkanalEgenskaper",
    "TkompSymbol", "TlistaEgenskaper", "TmakroBesk", "TmattsattningForm", "TeditGrid", "TnewEditPage",
    "TnewProject", "TPreview", "TprojectSettings", "TprojectDBs", "TformText", "TritH_prop", "TsearchSymbib",
    "TselectIOplint", "TselectKKanal", "TselectKomp", "TselectKompLayout", "TselectLayout", "TselectE1bitmap",
    "TselectSkena", "TskenaEgenskaper", "TsymBibProp", "Tsymbib_symbol", "TsymbolIDsearch", "TutskriftsForm",
    "TutskriftProgress", "TwireDBegenskaper", "TwireDBtyp", "TtextProp", "TformArkivera", "TformRestore",
    "TeditIOlista", "Tgravyr2layout" };

// The floating file menu is applied with the main window.
const QString kFileMenuForm = QStringLiteral("TformXMenu");
const QString kTreeForm = QStringLiteral("TpTree");

// One registered retranslation: of a form class by name, or of one window for as long as its
// owner lives (several windows may share a form name).
struct RegisteredForm {
    QString name;
    UiLanguageRetranslate retranslate;
    const QObject* owner = nullptr;
};

QList<RegisteredForm>& registeredForms()
{
    // Never destroyed: the dialogs made on first use are destroyed at exit, in no order with
    // this list, and each takes its entry out when it goes.
    static auto* forms = new QList<RegisteredForm>;
    return *forms;
}

// Runs every retranslation registered under `name`.
bool runRegistered(const QString& name, const UiTexts& t)
{
    bool ran = false;
    // A retranslation may make or remove windows: walk a copy.
    const QList<RegisteredForm> forms = registeredForms();
    for (const RegisteredForm& form : forms) {
        if (form.name == name) {
            form.retranslate(t);
            ran = true;
        }
    }
    return ran;
}

bool inFormOrder(const QString& name)
{
    if (name == kFileMenuForm || name == kTreeForm)
        return true;
    for (const char* listed : kFormOrder)
        if (name == QLatin1String(listed))
            return true;
    return false;
}

// The application owns the translator of Qt's own texts and finds it again by this name, so a
// second pass replaces it rather than stacking another.
const QString kQtTranslatorName = QStringLiteral("quelt_qt_translator");

// Installs Qt's own texts for the language, or removes them when it has none. Column 1 is
// Swedish; English is Qt's own language and needs no file.
void applyQtTranslation(int languageColumn)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    auto* installed = app->findChild<QTranslator*>(kQtTranslatorName, Qt::FindDirectChildrenOnly);
    const QString file = qtTranslationFile(languageColumn);
    if (installed && installed->filePath() == file)
        return;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (file.isEmpty())
        return;
    auto* translator = new QTranslator(app);
    translator->setObjectName(kQtTranslatorName);
    if (translator->load(file))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// The captions of the standard buttons of the system's own dialogs (file, colour and message
// boxes) and the file dialog's labels Qt's own catalogues lack, by the texts Qt asks for, in the
// interface language: taken from the program's own language texts, so they exist in every
// language the program speaks, also where Qt ships no catalogue of its own for them.
class StandardButtonTexts final : public QTranslator
{
public:
    explicit StandardButtonTexts(QObject* parent)
        : QTranslator(parent)
    {
        setObjectName(kStandardButtonTranslatorName);
    }

    void fill(const UiTexts& t)
    {
        static const std::pair<const char*, int> kButtons[] = { { "OK", 1100 }, { "Cancel", 1101 },
            { "Help", 1102 }, { "Close", 1099 }, { "Save", 1110 }, { "Save All", 1111 }, { "Open", 1112 },
            { "Yes to &All", 1113 }, { "N&o to All", 1114 }, { "Abort", 1115 }, { "Retry", 1116 },
            { "Ignore", 1117 }, { "Discard", 1118 }, { "Apply", 1119 }, { "Reset", 1120 },
            { "Restore Defaults", 1121 }, { "&Yes", 1122 }, { "&No", 1123 } };
        // Texts of the file dialog that Qt's Swedish catalogue leaves in English.
        static const std::tuple<const char*, const char*, int> kFileDialog[]
            = { { "QFileDialog", "Look in:", 12306 }, { "QFileSystemModel", "Computer", 12307 },
                  { "QAbstractFileIconProvider", "Folder", 12308 } };
        m_texts.clear();
        for (const auto& [source, n] : kButtons)
            m_texts.insert(key("QPlatformTheme", source), t(n));
        for (const auto& [context, source, n] : kFileDialog)
            m_texts.insert(key(context, source), t(n));
    }

    bool isEmpty() const override { return m_texts.isEmpty(); }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return m_texts.value(key(context, sourceText));
    }

    static constexpr QLatin1StringView kStandardButtonTranslatorName { "quelt_standard_buttons" };

private:
    static QString key(const char* context, const char* sourceText)
    {
        return QString::fromLatin1(context) + QLatin1Char('\n') + QString::fromLatin1(sourceText);
    }

    QHash<QString, QString> m_texts;
};

// Gives the standard buttons the captions of the language pass, installed once.
// A tab bar keeps the widths it measured for its captions, and a caption that changes while its
// window is closed can keep the old width ("Komponenter" in the room of "Components"): after a
// language switch every tab bar measures its captions again.
void remeasureTabCaptions()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            QEvent remeasure(QEvent::FontChange);
            QCoreApplication::sendEvent(bar, &remeasure);
        }
    }
}

void applyStandardButtonTexts(const UiTexts& t)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    auto* texts = app->findChild<StandardButtonTexts*>(
        QString(StandardButtonTexts::kStandardButtonTranslatorName), Qt::FindDirectChildrenOnly);
    const bool fresh = texts == nullptr;
    if (fresh)
        texts = new StandardButtonTexts(app);
    else
        QCoreApplication::removeTranslator(texts);
    texts->fill(t);
    // Installed last, so it is asked before Qt's own catalogue.
    QCoreApplication::installTranslator(texts);
}

// Closes the language files however the pass leaves.
struct OpenLanguageFiles {
    ~OpenLanguageFiles() { lang_close_files(); }
};

} // namespace

UiTexts current_ui_texts()
{
    const int language = programSettings().languageIndex;
    return UiTexts { [language](int n) { return lang_get_text(n, language); }, language };
}

QString UiTexts::lower(int n) const
{
    QString text = lookup(n);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char(' '), start);
        if (end < 0)
            end = text.size();
        bool abbreviation = false;
        for (qsizetype i = start + 1; i < end && !abbreviation; ++i)
            abbreviation = text.at(i).isUpper();
        if (!abbreviation)
            for (qsizetype i = start; i < end; ++i)
                text[i] = text.at(i).toLower();
        start = end + 1;
    }
    return text;
}

QString UiTexts::params(
    int n, const QString& s1, const QString& s2, const QString& s3, const QString& s4) const
{
    QString noun = s1;
    const int text = lang_object_caption(n, column, noun);
    return lang_replace_placeholders(lookup(text), noun, s2, s3, s4);
}

QString qtTranslationFile(int languageColumn)
{
    if (languageColumn != 1)
        return {};
    // Qt ships its own texts in qtbase_sv; older packagings have one catalogue qt_sv.
    const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const char* name : { "qtbase_sv.qm", "qt_sv.qm" }) {
        const QString path = folder.filePath(QLatin1String(name));
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

void register_ui_language_form(const QString& formName, UiLanguageRetranslate retranslate)
{
    unregister_ui_language_form(formName);
    registeredForms().append({ formName, std::move(retranslate), nullptr });
}

void unregister_ui_language_form(const QString& formName)
{
    registeredForms().removeIf(
        [&](const RegisteredForm& entry) { return entry.name == formName && !entry.owner; });
}

void register_ui_language_window(const QString& formName, QObject* owner, UiLanguageRetranslate retranslate)
{
    registeredForms().append({ formName, std::move(retranslate), owner });
    QObject::connect(owner, &QObject::destroyed, [owner] {
        registeredForms().removeIf([owner](const RegisteredForm& entry) { return entry.owner == owner; });
    });
}

void set_ui_text_variables(const UiTexts& t)
{
    const QPair<QString*, int> objectTypes[] = { { &text200, 200 }, { &text201, 201 }, { &text202, 202 },
        { &text203, 203 }, { &text204, 204 }, { &text205, 205 }, { &text206, 206 }, { &text207, 207 },
        { &text208, 208 }, { &text209, 209 }, { &text210, 210 }, { &text211, 211 }, { &text212, 212 },
        { &text213, 213 }, { &text214, 214 }, { &text215, 215 }, { &text264, 264 }, { &text265, 265 },
        { &text216, 216 }, { &text217, 217 }, { &text218, 218 }, { &text219, 219 }, { &text220, 220 },
        { &text221, 221 }, { &text222, 222 }, { &text223, 223 }, { &text224, 224 }, { &text225, 225 },
        { &text226, 226 }, { &text227, 227 }, { &text228, 228 }, { &text229, 229 } };
    for (const auto& [variable, n] : objectTypes)
        *variable = t(n);
}

void set_other_ui_text_variables(const UiTexts& t)
{
    text10 = t.params(10, projectExtension);
    text12 = t.params(12, libraryExtension);
    text14 = t.params(14, macroExtension);
    text15 = t.params(15, languageFileExtension);
    text16 = t.params(16, archiveExtension);
    applicationHelpFile = programSettings().programFolder + t(3);
    const QPair<QString*, int> plain[] = { { &text8, 8 }, { &text1104, 1104 }, { &text1105, 1105 },
        { &text1106, 1106 }, { &text550, 550 }, { &text551, 551 }, { &text552, 552 }, { &text553, 553 },
        { &text554, 554 }, { &text555, 555 }, { &text556, 556 }, { &text557, 557 }, { &text4410, 4410 },
        { &text4411, 4411 }, { &text4412, 4412 }, { &text4413, 4413 }, { &text4414, 4414 },
        { &text4415, 4415 }, { &text4416, 4416 }, { &text4417, 4417 }, { &text4418, 4418 },
        { &text4419, 4419 }, { &text4420, 4420 }, { &text4421, 4421 }, { &text5, 5 }, { &text20, 20 },
        { &text21, 21 }, { &text22, 22 }, { &text23, 23 }, { &text24, 24 }, { &text25, 25 }, { &text31, 31 },
        { &text36, 36 }, { &text37, 37 }, { &text4230, 4230 }, { &text4231, 4231 }, { &text4232, 4232 },
        { &text4233, 4233 }, { &text4234, 4234 }, { &text4235, 4235 }, { &text4236, 4236 },
        { &text4237, 4237 }, { &text4238, 4238 }, { &text4239, 4239 }, { &text81, 81 }, { &text82, 82 },
        { &text1109, 1109 }, { &text4210, 4210 }, { &text4211, 4211 }, { &text4212, 4212 },
        { &text4213, 4213 }, { &text4214, 4214 }, { &text4215, 4215 }, { &text4216, 4216 },
        { &text4217, 4217 }, { &text1372, 1372 } };
    for (const auto& [variable, n] : plain)
        *variable = t(n);
    // The path a new library carries until it is first saved.
    untitledSymbibName = t(31);
    // What the settings of a new project, and the page-type names of every opened project,
    // take from the interface language; page types 1-3, 9-19 and 70-75 have names, the others
    // stay empty.
    projectDefaultTexts = project_default_texts(t.lookup);
    sidaTyp_names = projectDefaultTexts.pageTypeNames;
}

bool apply_ui_language(int languageColumn, bool atStartup, const std::function<void()>& splashStep)
{
    // 1. Without the language files nothing changes; what did open is closed again.
    if (!lang_open_files()) {
        lang_close_files();
        return false;
    }
    {
        const OpenLanguageFiles closer;
        const auto step = [&] {
            if (atStartup && splashStep)
                splashStep();
        };
        const UiTexts t { [languageColumn](int n) { return lang_get_text_opened(n, languageColumn); },
            languageColumn };
        auto* form = qobject_cast<TMain_form*>(mainWindowWidget());

        set_ui_text_variables(t); // 2
        step();
        rebuild_command_list(programSettings().computerSetting, t, atStartup); // 3
        step();
        set_other_ui_text_variables(t); // 4
        step();
        if (form) // 5: the docked log copies the floating one
            apply_log_window_texts(*form, t);
        step();
        // 6. The floating file menu, the tree window, then the main window.
        runRegistered(kFileMenuForm, t);
        step();
        runRegistered(kTreeForm, t);
        step();
        if (form) {
            apply_main_window_texts(*form, t, step);
        } else {
            for (int i = 0; i < kMainWindowTextSteps; ++i)
                step();
        }
        // 7. The other forms in their fixed order, then any form outside that list.
        for (const char* name : kFormOrder) {
            runRegistered(QLatin1String(name), t);
            step();
        }
        QStringList others;
        for (const RegisteredForm& form : registeredForms())
            if (!inFormOrder(form.name) && !others.contains(form.name))
                others.append(form.name);
        for (const QString& name : others)
            runRegistered(name, t);
        applyStandardButtonTexts(t);
        remeasureTabCaptions();
        step();
    } // 8. The closer shuts the language files here.
    applyQtTranslation(languageColumn); // 9. Qt's standard dialogs and buttons follow.
    // 10. A language without a help file of its own uses column 1's: say so.
    if (languageColumn > 1 && programSettings().programFolder + lang_get_text(3, 1) == applicationHelpFile)
        errorMsg().visa(49);
    manualLanguageWarned = false; // 11
    if (atStartup && splashStep) // 12
        splashStep();
    if (auto* form = qobject_cast<TMain_form*>(mainWindowWidget()))
        form->adjust_button_sizes();
    // The status bar's own texts (the grid on or off) follow at once, not at its next update.
    if (!atStartup) {
        // The translation-language lists of the dialogs made before name "not defined" in the
        // new language (at the start they are filled once the table of languages is read).
        translation_send_memCodes_to_comboBoxes();
        const PageToolsInput shown = currentPageToolsInput();
        update_statusBar(shown.circuit || shown.layout || shown.libraryObject);
    }
    return true;
}
