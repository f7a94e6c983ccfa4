// The user-interface language pass: puts the texts of one language column into every form,
// fills the program-wide text variables and page-type names, and rebuilds the command list of
// the computer settings, and installs Qt's own texts for the language. Forms add their own share
// through a registration list.
#pragma once

#include <QString>
#include <functional>

class QObject;

// How many times the pass advances the splash gauge when run at start-up.
inline constexpr int kUiLanguageSplashSteps = 86;

// Set at start-up on a small screen: then nine ribbon buttons show their caption as a hint.
extern bool quelt_screen_size_low;
// Whether the user has been told that the getting-started document of the language is
// missing; each pass clears it, so the warning can come once more in the new language.
extern bool manualLanguageWarned;
// The help folder of the applied language: programFolder followed by text 3.
extern QString applicationHelpFile;

// The text lookups of one pass. The pass binds `lookup` to the opened language files and the
// applied column; tests bind it to anything.
struct UiTexts {
    std::function<QString(int n)> lookup;
    // The language column `lookup` reads (0 when it stands for no column): the object captions
    // follow that language's grammar (object_caption.h).
    int column = 0;
    QString operator()(int n) const { return lookup(n); }
    // Text n with ##1 to ##4 replaced; an object caption names its object as lang_get_text_params does.
    QString params(int n, const QString& s1, const QString& s2 = {}, const QString& s3 = {},
        const QString& s4 = {}) const;
    // Text n in lower case, to stand inside a caption ("New circuit diagram"); a word with a
    // capital after its first letter is an abbreviation and keeps its spelling ("Insert DIN rail").
    QString lower(int n) const;
};

// The texts of the interface language as it is now, each fetched by itself: for a window made
// after the language pass.
UiTexts current_ui_texts();

// One form's share of the pass; run while the language files are open.
using UiLanguageRetranslate = std::function<void(const UiTexts&)>;

// Registers (or replaces) the retranslation of the form class `formName` ("TeditDesc",
// "TcompSettingForm", ...). The pass runs the registered forms in the fixed order of the
// program's form list, whatever the order of registration; a name outside that list runs
// after the listed forms. A form unregisters when it is destroyed.
void register_ui_language_form(const QString& formName, UiLanguageRetranslate retranslate);
void unregister_ui_language_form(const QString& formName);
// Registers the retranslation of one window of the form class `formName` for as long as
// `owner` lives; it runs in the form order like the registered forms. Several windows may share
// a form name (the cable and the wire type dialogs are one class).
void register_ui_language_window(const QString& formName, QObject* owner, UiLanguageRetranslate retranslate);

// Applies language column `languageColumn` (1-12) to every form, the text variables, the page
// type names and the command list. At start-up (`atStartup`) the shortcut texts of the
// command list are cleared and `splashStep` is called kUiLanguageSplashSteps times. When the
// language files cannot be opened nothing changes. Returns whether the pass ran.
bool apply_ui_language(int languageColumn, bool atStartup, const std::function<void()>& splashStep = {});

// The translation file of Qt's own texts (standard dialogs and buttons) for language column
// `languageColumn`, from Qt's translations folder: empty when the language has none or the file
// is not installed. The pass installs it on the application, once, and removes it for a
// language without one.
QString qtTranslationFile(int languageColumn);

// Fills the names of the object types (text200 to text229, text264, text265) from `t` ...
void set_ui_text_variables(const UiTexts& t);
// ... and the other program-wide text variables, the help file and sidaTyp_names.
void set_other_ui_text_variables(const UiTexts& t);
