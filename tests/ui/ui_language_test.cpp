// The language pass: every text number of the main window has English, the command list is
// rebuilt in its fixed order, and a language change relabels the main window at once.
#include "formats/project_settings_block.h"
#include "model/computer_settings.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/symbib_types.h"
#include "model/ui_text_variables.h"
#include "support/shipped_language.h"
#include "ui/analysis/logg_form.h"
#include "ui/library/preview_form.h"
#include "ui/main_window_widget.h"
#include "ui/shell/file_menu_form.h"
#include "ui/shell/main_form_popups.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_texts.h"
#include "ui/shell/ui_language.h"

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <gtest/gtest.h>

namespace
{

// A lookup that records the numbers asked for and answers "#n".
struct RecordingTexts {
    // A set counts a number once however many captions ask for it, so its size is the count of
    // distinct text numbers.
    QSet<int> numbers;
    // The returned lookup holds a pointer to this recorder, so the recorder has to stay alive and
    // in place for as long as the texts are used.
    UiTexts texts()
    {
        return UiTexts { [this](int n) {
            numbers.insert(n);
            // The answer carries its number, so a finished caption shows which texts it was built
            // from: "#170 #200" came from 170 and 200.
            return QStringLiteral("#%1").arg(n);
        } };
    }
};

QString caption(TMain_form& form, const char* name)
{
    QObject* o = form.control(QString::fromLatin1(name));
    if (auto* menu = qobject_cast<QMenu*>(o))
        return menu->title();
    if (auto* action = qobject_cast<QAction*>(o))
        return action->text();
    if (auto* label = qobject_cast<QLabel*>(o))
        return label->text();
    return QStringLiteral("<none>");
}

// Saves a picture of the widget for a person to look at, and does so only when the environment
// variable names a directory; otherwise it returns before touching the widget. No expectation
// depends on the result.
void saveShot(QWidget& w, const QString& name)
{
    const QString dir = qEnvironmentVariable("QUELT_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // Pending layout and paint events are handled first, so the picture shows the window after the
    // change just made.
    QApplication::processEvents();
    w.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Registers its own main window for the length of a test, because apply_ui_language takes no
// window argument and the tests read the captions back from this form. The command list lives in
// the program settings, outside the fixture, so it is emptied both before and after each test.
class UiLanguage : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        setMainWindowWidget(&form);
        programSettings().computerSetting = {};
    }
    void TearDown() override
    {
        // The form is a member and is destroyed after TearDown, so its address is withdrawn here
        // while it is still valid.
        setMainWindowWidget(nullptr);
        programSettings().computerSetting = {};
        ShippedLanguage::TearDown();
    }
    TMain_form form;
};

} // namespace

// Runs the passes that fill variables, log window, main window and command list with the recorder
// in place of real texts, then looks up each number they asked for in language 2 of the shipped
// file. A new caption in one of these passes is thereby checked without being listed here.
TEST_F(UiLanguage, EveryTextOfTheMainWindowHasEnglish)
{
    RecordingTexts rec;
    const UiTexts t = rec.texts();
    set_ui_text_variables(t);
    set_other_ui_text_variables(t);
    apply_log_window_texts(form, t);
    apply_main_window_texts(form, t);
    command_list_entries(t);
    // Guards against an empty success: if the passes asked for few or no numbers, the list of
    // missing texts could be empty without proving anything.
    ASSERT_GT(rec.numbers.size(), 300);
    // The lookups below read from the opened files, so they have to stay between this call and
    // lang_close_files.
    ASSERT_TRUE(lang_open_files());
    QList<int> missing;
    for (int n : rec.numbers)
        if (lang_get_text_opened_exact(n, 2).startsWith(QLatin1Char('?')))
            missing.append(n);
    lang_close_files();
    // A QSet has no fixed order; sorting makes the failure message list the numbers in ascending
    // order.
    std::sort(missing.begin(), missing.end());
    QStringList list;
    for (int n : missing)
        list << QString::number(n);
    EXPECT_TRUE(missing.isEmpty()) << "no English text: " << list.join(QLatin1Char(' ')).toStdString();
}

// The third argument of rebuild_command_list decides over the shortcuts: true clears them, false
// keeps them. A language change has to take the second way, or the user's own shortcuts would be
// lost.
TEST_F(UiLanguage, CommandListKeepsItsOrderAndItsShortcutsOnALanguageChange)
{
    RecordingTexts rec;
    rebuild_command_list(programSettings().computerSetting, rec.texts(), true);
    // Entries count from 1, so the last one is entry 152, which the table below checks as well.
    ASSERT_EQ(programSettings().computerSetting.commandAntal, 152);
    struct Entry {
        int entry;
        qint32 command;
        const char* text;
    };
    // Samples from the start, middle and end pin the order. Entry 126 has command 0 and no text,
    // yet holds its place in the list; entry 139 is text 50 followed by a plain 8, the form the
    // recent-file commands have.
    const Entry entries[]
        = { { 1, 1001, "#1084" }, { 22, 2007, "#1200" }, { 40, 1060, "#170 #200" }, { 59, 1132, "#421" },
              { 124, 301, "#64 - #65" }, { 126, 0, "" }, { 139, 108, "#50 8" }, { 152, 2026, "#11159" } };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.entry);
        EXPECT_EQ(programSettings().computerSetting.commandID[e.entry], e.command);
        EXPECT_EQ(programSettings().computerSetting.commandText[e.entry], QString::fromLatin1(e.text));
    }
    // A shortcut is stored under the entry's place and not under the command number. It therefore
    // stays with its command only as long as the order of the list is fixed.
    programSettings().computerSetting.commandShortcut[3] = QStringLiteral("CTRL+X");
    rebuild_command_list(programSettings().computerSetting, rec.texts(), false);
    EXPECT_EQ(programSettings().computerSetting.commandShortcut[3], QStringLiteral("CTRL+X"));
    rebuild_command_list(programSettings().computerSetting, rec.texts(), true);
    EXPECT_TRUE(programSettings().computerSetting.commandShortcut[3].isEmpty());
}

// The keyboard cursor commands move the cursor point down (501, and 511 to the next grip
// point), up (502, 512), left (503, 513) and right (504, 514); the shortcut table names each by
// the way it moves, in both languages.
TEST_F(UiLanguage, TheCommandListNamesTheCursorCommandsByTheirDirection)
{
    struct Case {
        qint32 command;
        const char* english;
        const char* swedish;
    };
    const Case cases[] = { { 501, "down", "ner" }, { 502, "up", "upp" }, { 503, "left", "vänster" },
        { 504, "right", "höger" }, { 511, "down", "ner" }, { 512, "up", "upp" }, { 513, "left", "vänster" },
        { 514, "right", "höger" } };
    // Language 1 is Swedish and 2 is English, here and in the language arguments of the other
    // tests.
    for (const int language : { 1, 2 }) {
        computerSettingRecord_Memory& settings = programSettings().computerSetting;
        // The list is built straight from the language file, without a pass over the main window.
        // The lookup captures the language by value and so does not depend on the loop variable.
        rebuild_command_list(
            settings, UiTexts { [language](int n) { return lang_get_text(n, language); } }, true);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.command);
            const QString word = QString::fromUtf8(language == 1 ? c.swedish : c.english);
            // Searches from entry 1 and stops at the last entry at the latest. That last entry is
            // not compared inside the loop, so the assertion after it decides whether the command
            // was found: with 152 entries an unknown command ends at entry 152, whose number
            // differs, and the test stops there.
            int entry = 1;
            while (entry < settings.commandAntal && settings.commandID[entry] != c.command)
                ++entry;
            ASSERT_EQ(settings.commandID[entry], c.command);
            // The space before the word makes it a whole word at the end of the text: "up" is not
            // satisfied by a text ending in "group".
            EXPECT_TRUE(settings.commandText[entry].endsWith(QLatin1Char(' ') + word))
                << settings.commandText[entry].toStdString();
        }
    }
}

// Commands named by an object kind in lower case keep an abbreviation in capitals; a Swedish
// neuter noun takes "Nytt".
TEST_F(UiLanguage, TheCommandListKeepsAnAbbreviationInCapitals)
{
    struct Case {
        int language;
        qint32 command;
        const char* text;
    };
    // The pairs set the two rules against each other: "DIN rail" keeps its capitals where "cable
    // duct" is in lower case, and in Swedish "Nytt kretsschema" stands against "Ny layout".
    const Case cases[] = { { 2, 1166, "Insert DIN rail" }, { 1, 1166, "Infoga DIN-skena" },
        { 2, 1167, "Insert cable duct" }, { 1, 1167, "Infoga kabelkanal" },
        { 2, 2007, "New circuit diagram" }, { 1, 2007, "Nytt kretsschema" }, { 1, 2008, "Ny layout" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        computerSettingRecord_Memory& settings = programSettings().computerSetting;
        const int language = c.language;
        // The language number goes along with the lookup here, which the recorder and the cursor
        // test leave out. The wording checked below differs by language in more than the texts
        // looked up, such as the form of "Ny".
        rebuild_command_list(
            settings, UiTexts { [language](int n) { return lang_get_text(n, language); }, language }, true);
        int entry = 1;
        while (entry < settings.commandAntal && settings.commandID[entry] != c.command)
            ++entry;
        ASSERT_EQ(settings.commandID[entry], c.command);
        EXPECT_EQ(settings.commandText[entry], QString::fromUtf8(c.text));
    }
}

// The black-box connection is one compound word in Swedish, in the circuit menu and in the
// command list alike.
TEST_F(UiLanguage, TheBlackBoxConnectionIsOneSwedishWord)
{
    struct Case {
        int language;
        const char* menuItem;
        const char* command;
    };
    const Case cases[] = { { 1, "Svartlådeanslutning", "Infoga svartlådeanslutning" },
        { 2, "Black-box connection", "Insert black-box connection" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuItem);
        // One pass relabels the menu and rebuilds the command list, so both can be read after it.
        // The settings reference below sees the rebuilt list, because the list is changed in
        // place.
        ASSERT_TRUE(apply_ui_language(c.language, false));
        EXPECT_EQ(caption(form, "menuBar_80"), QString::fromUtf8(c.menuItem));
        const computerSettingRecord_Memory& settings = programSettings().computerSetting;
        int entry = 1;
        while (entry < settings.commandAntal && settings.commandID[entry] != 1070)
            ++entry;
        ASSERT_EQ(settings.commandID[entry], 1070);
        EXPECT_EQ(settings.commandText[entry], QString::fromUtf8(c.command));
    }
    apply_ui_language(2, false);
}

// The name of each symbol kind, as the library tree, the search window's Type column and its type
// filter show it: a contact and its main symbol are told apart, and an IO symbol is no "Text".
TEST_F(UiLanguage, EachSymbolKindIsNamedForWhatItIs)
{
    struct Case {
        qint32 kind;
        const char* swedish;
        const char* english;
    };
    const Case cases[] = { { 140, "Huvudsymbol", "Main symbol" }, { 141, "Kontakt", "Contact" },
        { 142, "Plint", "Terminal" }, { 143, "Sekundär huvudsymbol", "Secondary main symbol" },
        { 144, "Kabel", "Cable" }, { 145, "Komponentsymbol", "Component symbol" },
        { 148, "IO-modul", "IO module" }, { 149, "IO-punkt", "IO point" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The kind leads to a text number, and that number is read in both languages directly. No
        // language pass is needed, and the interface language plays no part in the result.
        const int text = get_symbibObjekt_typ_name_textNr(c.kind);
        EXPECT_EQ(lang_get_text(text, 1), QString::fromUtf8(c.swedish));
        EXPECT_EQ(lang_get_text(text, 2), QString::fromUtf8(c.english));
    }
}

// The file menu's recent files are headed by the same text that names their commands in the
// shortcut list ("... 1" to "... 8"): one wording serves both, in the plural's place too.
TEST_F(UiLanguage, TheRecentFilesHeadingReadsAsAHeading)
{
    struct Case {
        int language;
        const char* heading;
        const char* command;
    };
    // Both strings come from one wording with something added: the heading has a space in front,
    // the command has its number behind. Changing the text changes both, so it has to read well in
    // either place.
    const Case cases[]
        = { { 1, " Senast öppnade", "Senast öppnade 1" }, { 2, " Recently opened", "Recently opened 1" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        ASSERT_TRUE(apply_ui_language(c.language, false));
        auto* heading = form.fileMenu()->findChild<QLabel*>(QStringLiteral("recentFilesLabel"));
        ASSERT_TRUE(heading);
        EXPECT_EQ(heading->text(), QString::fromUtf8(c.heading));
        const computerSettingRecord_Memory& settings = programSettings().computerSetting;
        int entry = 1;
        // Command 101 is the first of the recent files, so its text ends in 1; command 108 ends in
        // 8 in the same way.
        while (entry < settings.commandAntal && settings.commandID[entry] != 101)
            ++entry;
        ASSERT_EQ(settings.commandID[entry], 101);
        EXPECT_EQ(settings.commandText[entry], QString::fromUtf8(c.command));
    }
    apply_ui_language(2, false);
}

TEST_F(UiLanguage, StartupPassMakesAllSplashStepsAndFillsTheVariables)
{
    int steps = 0;
    // The callback runs once for each step of the startup pass. Its count has to equal
    // kUiLanguageSplashSteps, so adding or removing a step means changing that constant too.
    ASSERT_TRUE(apply_ui_language(2, true, [&] { ++steps; }));
    EXPECT_EQ(steps, kUiLanguageSplashSteps);
    EXPECT_EQ(programSettings().computerSetting.commandAntal, 152);
    EXPECT_FALSE(text200.isEmpty());
    EXPECT_FALSE(sidaTyp_names[1].isEmpty());
    // Page type 4 has no name and has to stay empty although its neighbours in the table may be
    // filled; the project's default names keep the same gap.
    EXPECT_TRUE(sidaTyp_names[4].isEmpty());
    // Undo and Redo carry their own captions; the undo engine only enables them.
    EXPECT_EQ(caption(form, "menuBar_undo"), text81);
    // Nothing stays open after the pass.
    EXPECT_EQ(lang_get_text_opened(52, 2), lang_missing_text(52, 2));
}

TEST_F(UiLanguage, FillsTheTextsANewOrOpenedProjectTakesInTheChosenLanguage)
{
    struct Case {
        int column;
        const char* circuit;
        const char* missing;
        const char* firstArrow;
    };
    // The table is walked from Swedish to English, so the second round also shows that a later
    // pass replaces the texts the first one left.
    for (const Case& c : { Case { 1, "Kretsschema", "<saknas>", "Pil 1" },
             Case { 2, "Circuit diagram", "<missing>", "Arrow 1" } }) {
        SCOPED_TRACE(c.column);
        ASSERT_TRUE(apply_ui_language(c.column, false));
        EXPECT_EQ(projectDefaultTexts.pageTypeNames[1], QString::fromUtf8(c.circuit));
        // Compared with the program's own name instead of a literal: the defaults for a project
        // and the interface names have to agree after the same pass.
        EXPECT_EQ(projectDefaultTexts.pageTypeNames[10], sidaTyp_names[10]);
        EXPECT_TRUE(projectDefaultTexts.pageTypeNames[4].isEmpty());
        EXPECT_EQ(projectDefaultTexts.missingTranslation, QString::fromUtf8(c.missing));
        // The arrow names count from 0, so index 0 holds "Arrow 1", whereas the page type names
        // are indexed by the type itself, with the circuit diagram at 1.
        EXPECT_EQ(projectDefaultTexts.arrowNames[0], QString::fromUtf8(c.firstArrow));
    }
}

TEST_F(UiLanguage, WithoutLanguageFilesNothingChanges)
{
    // Points the lookup at a file that cannot be opened, which has to make the whole pass fail.
    languageFilePath = QStringLiteral("/nonexistent/Quelt.qll");
    // A marker value: a rebuilt list would have 152 entries, so a count still at 7 shows that the
    // list was not touched.
    programSettings().computerSetting.commandAntal = 7;
    int steps = 0;
    // The files have to be tried before anything else happens. A pass that reported a step or
    // rebuilt the list first would leave the program half changed when it returns false.
    EXPECT_FALSE(apply_ui_language(2, true, [&] { ++steps; }));
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(programSettings().computerSetting.commandAntal, 7);
}

TEST_F(UiLanguage, RegisteredFormsRunInTheFormOrder)
{
    // Both callbacks write to this list by reference, so it is declared outside the block and
    // outlives the two owners.
    QStringList ran;
    {
        // Registered under owners of the test's own, so the program's forms of these names keep
        // their registrations.
        QObject last;
        QObject first;
        // The window that has to run last is registered first. If the pass followed the order of
        // registration, the result would be "last", "first" and the comparison would fail.
        register_ui_language_window(
            QStringLiteral("Tgravyr2layout"), &last, [&](const UiTexts&) { ran << "last"; });
        register_ui_language_window(
            QStringLiteral("TeditDesc"), &first, [&](const UiTexts&) { ran << "first"; });
        // The pass runs inside the block, while both owners still exist.
        apply_ui_language(2, false);
    }
    EXPECT_EQ(ran, QStringList({ "first", "last" }));
}

TEST_F(UiLanguage, SwitchingTheLanguageRelabelsTheMainWindow)
{
    // Gives the form one made-up monitor of 1400 by 900 with 860 usable in height, so the layout
    // does not depend on the screen of the machine running the test.
    form.monitors = [] { return MonitorList { { QRect(0, 0, 1400, 900), QRect(0, 0, 1400, 860), true } }; };
    // The form is brought by hand to the state of a running program, marked as started, sized and
    // shown, so the passes below meet a window already in use.
    form.quelt_program_started = true;
    form.setGeometry(100, 50, 1200, 760);
    form.setShowMenuBar(true);
    form.show();
    form.pTrad_flyttaMeny(0);

    const char* const names[]
        = { "menuBar_projekt", "menuBar_Edit", "cut103_text", "menu1panelSelect_label" };
    QStringList english, swedish;
    // The English captions are copied out before the Swedish pass, since that pass overwrites them
    // in the same controls.
    apply_ui_language(2, false);
    form.program_form_resized(false);
    for (const char* n : names)
        english << caption(form, n);
    saveShot(form, QStringLiteral("ui_language_english"));
    apply_ui_language(1, false);
    form.program_form_resized(false);
    for (const char* n : names)
        swedish << caption(form, n);
    saveShot(form, QStringLiteral("ui_language_swedish"));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_FALSE(english[i].startsWith(QLatin1Char('?')));
        EXPECT_NE(english[i], swedish[i]);
    }
    // Swedish was applied last, so these comparisons are made on the Swedish captions. Each pair
    // is one command offered in two places, which have to carry the same wording.
    EXPECT_EQ(caption(form, "menuBar_editPages"), caption(form, "editPages_text"));
    EXPECT_EQ(main_form_popups(form).item(QStringLiteral("pop9_9"))->text(),
        main_form_popups(form).item(QStringLiteral("pop8_9"))->text());
}

// The preview window is titled in the interface language, and a switch retitles it.
TEST_F(UiLanguage, ThePreviewWindowIsTitledInTheInterfaceLanguage)
{
    struct Case {
        int language;
        QString title;
    };
    // English comes twice, so the test also covers the way back from Swedish.
    const Case cases[] = { { 2, QStringLiteral("Preview") }, { 1, QStringLiteral("Förhandsgranska") },
        { 2, QStringLiteral("Preview") } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        apply_ui_language(c.language, false);
        // The title is read after each pass, so from the second case on it has to have changed on
        // a window that was already there.
        EXPECT_EQ(previewForm().windowTitle(), c.title);
    }
    // The fixture does not own this window, so the test destroys it itself and the next test does
    // not meet it.
    destroyPreviewForm();
}

// The layout page's buttons of a layout object and of an engraving each say what their own
// command places: no two read alike.
TEST_F(UiLanguage, EachLayoutObjectAndEngravingButtonNamesItsOwnCommand)
{
    for (const int language : { 1, 2 }) {
        SCOPED_TRACE(language);
        apply_ui_language(language, false);
        QStringList hints;
        for (const char* name : { "layout291_panel", "layout292_panel", "layout293_panel", "layout294_panel",
                 "gLay291_panel", "gLay295_panel" }) {
            auto* panel = form.controlAs<QWidget>(QString::fromLatin1(name));
            ASSERT_NE(panel, nullptr) << name;
            hints << panel->toolTip();
        }
        // Duplicates are removed from a copy and the sizes compared: six hints with two alike
        // would leave five. The untouched list is kept for the failure message.
        QStringList distinct = hints;
        distinct.removeDuplicates();
        EXPECT_EQ(distinct.size(), hints.size()) << hints.join(QStringLiteral(" | ")).toStdString();
    }
}

// Each connection-graphic button's hint and menu item names the shape it places, in words: no
// two alike and none by the kind's number.
TEST_F(UiLanguage, EachConnectionGraphicButtonAndMenuItemNamesItsShape)
{
    for (const int language : { 1, 2 }) {
        SCOPED_TRACE(language);
        apply_ui_language(language, false);
        QStringList hints, items;
        // Covers 21 kinds, 32 to 52, each with a button and a menu item named by its number.
        for (int kind = 32; kind <= 52; ++kind) {
            auto* panel = form.controlAs<QWidget>(QStringLiteral("insert_C%1_panel").arg(kind));
            ASSERT_NE(panel, nullptr) << kind;
            hints << panel->toolTip();
            // The Latin-1 bytes are a temporary that lives until the end of this statement, long
            // enough for caption to use the pointer.
            items << caption(form, QStringLiteral("menuBar_C%1").arg(kind).toLatin1().constData());
        }
        // The two lists are checked apart, because a button and its own menu item may well share a
        // wording.
        for (const QStringList* texts : { &hints, &items }) {
            QStringList distinct = *texts;
            distinct.removeDuplicates();
            EXPECT_EQ(distinct.size(), texts->size()) << texts->join(QStringLiteral(" | ")).toStdString();
            // A digit would mean the shape is named by its number, and a question mark is the sign
            // of a missing text; neither belongs in a finished caption.
            for (const QString& text : *texts)
                EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[0-9?]"))))
                    << text.toStdString();
        }
        // Kind 32 comes first. Its exact wording is pinned in each language, since being distinct
        // does not prove that a hint names the right shape.
        EXPECT_EQ(hints.first(),
            language == 2 ? QStringLiteral("Insert top-left corner")
                          : QStringLiteral("Infoga övre vänstra hörn"));
    }
}

// A company node under the cable types or the wire types offers a new type of its group, made
// with that company as maker.
TEST_F(UiLanguage, TheCompanyNodesOfTheTypeGroupsOfferANewTypeOfTheirGroup)
{
    struct Case {
        int language;
        const char* item;
        const char* caption;
    };
    const Case cases[] = { { 2, "fPop4_1", "New cable type" }, { 2, "fPop5_1", "New wire type" },
        { 1, "fPop4_1", "Ny kabeltyp" }, { 1, "fPop5_1", "Ny ledartyp" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(apply_ui_language(c.language, false));
        EXPECT_EQ(
            main_form_popups(form).item(QString::fromLatin1(c.item))->text(), QString::fromUtf8(c.caption));
    }
    // The cases end in Swedish, so this pass leaves the interface in English again.
    apply_ui_language(2, false);
}

TEST_F(UiLanguage, SwedishBringsQtsOwnTextsOnceAndEnglishTakesThemAway)
{
    // The test cannot say anything without Qt's own Swedish file, so its absence is a failure that
    // names the remedy and not a silent skip.
    if (qtTranslationFile(1).isEmpty())
        FAIL()
            << "Qt's Swedish translations are not installed (tools/setup.sh installs qt6-translations-l10n)";
    // Asks anew at each call, so it reflects the translators installed at that moment. With none
    // that knows the text, Qt returns the source string, here "Open".
    const auto fileDialogOpen = [] { return QCoreApplication::translate("QFileDialog", "Open"); };
    // Counts translators that are direct children of the application object, so this works only
    // while the language pass makes the application their parent.
    const auto translators
        = [] { return qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly).size(); };
    // An earlier test may have left Swedish applied. Starting from English gives a count without
    // the Swedish translator to compare with.
    ASSERT_TRUE(apply_ui_language(2, false));
    const qsizetype before = translators();
    ASSERT_EQ(fileDialogOpen(), QStringLiteral("Open"));

    // Applying Swedish twice leaves one translator on the application.
    ASSERT_TRUE(apply_ui_language(1, false));
    ASSERT_TRUE(apply_ui_language(1, false));
    EXPECT_EQ(fileDialogOpen(), QStringLiteral("Öppna"));
    EXPECT_EQ(translators(), before + 1);

    // Going back to English has to remove the translator from the application, not just hide its
    // effect, so the count returns to the starting value too.
    ASSERT_TRUE(apply_ui_language(2, false));
    EXPECT_EQ(fileDialogOpen(), QStringLiteral("Open"));
    EXPECT_EQ(translators(), before);
}

// Qt's Swedish catalogue lacks some of the file dialog's labels; they follow the interface
// language all the same, in the dialog as the user sees it.
TEST_F(UiLanguage, TheFileDialogsLabelsSpeakTheInterfaceLanguage)
{
    struct Case {
        int column;
        const char* lookIn;
        const char* computer;
        const char* folder;
    };
    for (const Case& c :
        { Case { 1, "Leta i:", "Dator", "Mapp" }, Case { 2, "Look in:", "Computer", "Folder" } }) {
        SCOPED_TRACE(c.column);
        ASSERT_TRUE(apply_ui_language(c.column, false));
        // The dialog is made anew after each pass, so its labels are created in the language just
        // applied.
        QFileDialog dialog;
        // The label looked up below belongs to the dialog Qt draws with its own widgets; a dialog
        // of the platform would have no such child.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        ASSERT_NE(lookIn, nullptr);
        EXPECT_EQ(lookIn->text(), QString::fromUtf8(c.lookIn));
        EXPECT_EQ(QFileSystemModel().myComputer().toString(), QString::fromUtf8(c.computer));
        // The temporary directory serves as a path that exists as a directory on the machine,
        // which makes the icon provider answer with its word for a folder.
        EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())), QString::fromUtf8(c.folder));
    }
}

TEST_F(UiLanguage, StandardButtonsOfQtsDialogsSpeakTheInterfaceLanguage)
{
    // Qt looks up the captions of standard buttons in this context. The source text is the key,
    // ampersand included, so "&Yes" has to be asked for with it.
    const auto button
        = [](const char* source) { return QCoreApplication::translate("QPlatformTheme", source); };
    struct Case {
        int column;
        const char* cancel;
        const char* yes;
        const char* apply;
    };
    for (const Case& c :
        { Case { 1, "Avbryt", "&Ja", "Verkställ" }, Case { 2, "Cancel", "&Yes", "Apply" } }) {
        SCOPED_TRACE(c.column);
        ASSERT_TRUE(apply_ui_language(c.column, false));
        EXPECT_EQ(button("Cancel"), QString::fromUtf8(c.cancel));
        EXPECT_EQ(button("&Yes"), QString::fromUtf8(c.yes));
        EXPECT_EQ(button("Apply"), QString::fromUtf8(c.apply));
    }
    // A pass more installs no second set of captions.
    const auto translators
        = [] { return qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly).size(); };
    // The loop ended in English, so the pass below repeats the last one and may neither add nor
    // remove a translator.
    const qsizetype before = translators();
    ASSERT_TRUE(apply_ui_language(2, false));
    EXPECT_EQ(translators(), before);
}
