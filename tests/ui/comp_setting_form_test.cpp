// The computer settings dialog driven through its fields and handlers: OK writes the settings
// file and re-applies a changed language; the shortcut grid takes keys and marks duplicates.
#include "formats/settings_byte_file.h"
#include "formats/settings_file.h"
#include "formats/web_address_file.h"
#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "platform/byte_stream.h"
#include "platform/key_codes.h"
#include "platform/stored_color.h"
#include "session/version_check.h"
#include "support/standing_main_window.h"
#include "ui/column_widths.h"
#include "ui/error_window.h"
#include "ui/message_layout.h"
#include "ui/message_windows.h"
#include "ui/modal_runner.h"
#include "ui/shell/comp_setting_form.h"
#include "ui/shell/shortcuts.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <optional>

namespace
{

// A language file pair whose text 2 (the language's own name) is set in the given columns.
void writeLanguagePair(const QString& path, const QList<std::pair<int, QString>>& names)
{
    // Builds both files in memory before writing either, because the index holds the byte offset
    // of each name in the text file. Columns count from 1, so a column of 0 would write before the
    // array. Every offset starts at 0, which is what a column without a name keeps.
    ByteWriter text;
    text.writeI32(55); // stamp
    std::array<qint32, kLanguageColumns> offsets {};
    for (const auto& [column, name] : names) {
        // Taken before the name is appended, so it points at the name's length word. For SetUp's
        // names, the stamp fills bytes 0 to 3, so column 1 gets 4. "Svenska" takes 2 + 14 bytes,
        // which puts column 2 at 20, and "English" puts column 10 at 36.
        offsets[column - 1] = qint32(text.size());
        text.writeU16(quint16(name.size()));
        text.writeUtf16Units(name);
    }
    ByteWriter index;
    // Writes one index record of kLanguageColumns offsets. A shorter initializer is filled with
    // zeros, so record({}) is a text with no offset in any column, and record 0 has zeros after
    // its first two values.
    const auto record = [&index](const std::array<qint32, kLanguageColumns>& columns) {
        for (qint32 c : columns)
            index.writeI32(c);
    };
    // Both files must carry the same stamp: 55 stands here and in the first four bytes of the text
    // file.
    record({ kLanguageFileMagic, 55 }); // record 0: magic and the pair's stamp
    record({}); // text 1
    record(offsets); // text 2
    // The index goes to the path itself and the texts to the same path with "00" appended. Each
    // file is closed when its QFile leaves scope at the end of the round, so the pair can be read
    // as soon as the function returns.
    for (const auto& [file, bytes] :
        { std::pair { path, index.take() }, std::pair { path + "00", text.take() } }) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
}

// Gives each test its own temporary program folder, with a settings file and a language file pair
// in it. The settings, the paths and the actions are globals, so SetUp fills them and TearDown
// puts them back for the tests that follow.
class CompSettingForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installMessageWindows();
        ASSERT_TRUE(dir.isValid());
        // Comes before the first use of settingsFilePath, which must lie in this test's folder and
        // not in one left by an earlier test.
        set_program_folders(dir.path());
        settingsByteFile.path = programSettings().settingsFilePath;
        QFile file(programSettings().settingsFilePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A file of default content, so that storedFile() can parse it even in a test where OK is
        // refused and nothing is written.
        file.write(*writeComputerSettingsBytes(ComputerSettingsContent {}));
        file.close();

        languageFilePath = dir.filePath(QStringLiteral("lang.qll"));
        writeLanguagePair(languageFilePath, { { 1, "Svenska" }, { 2, "English" }, { 10, "Suomi" } });
        programSettings().languageIndex = 2;

        programSettings().computerSetting = computerSettingRecord_Memory();
        // Commands count from 1: entry 0 of commandID and commandText is a filler, and
        // commandAntal leaves it out. "Open" is therefore command 1 here but row 0 of the shortcut
        // grid.
        programSettings().computerSetting.commandAntal = 3;
        programSettings().computerSetting.commandID = { 0, 1001, 1002, 1003 };
        programSettings().computerSetting.commandText = { "", "Open", "Save", "Close" };
        programSettings().computerSetting.color_background = 0xFFFFFF;
        programSettings().computerSetting.color_selection = 0x0000FF;
        // Any value but kNoColor serves here: the first test expects kNoColor after OK, which a
        // leftover of this value cannot satisfy.
        programSettings().computerSetting.color_font_support_lines = 0x123456;

        ComputerSettingsActions actions;
        // Only counts the calls, so a test can tell a re-applied language from one that was merely
        // stored. The lambda holds the fixture's address, so TearDown must replace the actions
        // before the fixture is destroyed.
        actions.applyUiLanguage = [this] { ++languageApplied; };
        set_computer_settings_actions(actions);
    }
    void TearDown() override
    {
        set_computer_settings_actions({});
        settingsByteFile.path.clear();
        languageFilePath.clear();
        programSettings().languageIndex = kLanguageIndexUnset;
        programSettings().computerSetting = computerSettingRecord_Memory();
    }

    // Reads the file back from disk, so a test sees what was written and not what
    // programSettings() holds. The checks are EXPECT because ASSERT cannot be used in a function
    // that returns a value; after a failed read the caller gets whatever content the parser left.
    ComputerSettingsContent storedFile() const
    {
        QFile file(programSettings().settingsFilePath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        ComputerSettingsContent content;
        EXPECT_EQ(parseComputerSettings(file.readAll(), content), SettingsFileStatus::Ok);
        return content;
    }

    // Runs the command with the dialog answered by `user`, which returns the dialog's result.
    void runDialog(const std::function<void(TcompSettingForm&)>& user)
    {
        // The handler stays in force until the command returns. A test that wants to see a message
        // window sets a second handler inside `user`, for as long as that window is expected;
        // otherwise the window is answered with 0 here.
        ScopedModalHandler handler([&](QDialog& d) {
            auto* form = dynamic_cast<TcompSettingForm*>(&d);
            if (!form)
                return 0; // a message window
            user(*form);
            return form->result();
        });
        Datorinstllningar();
    }

    QTemporaryDir dir;
    int languageApplied = 0;
};

// The number of the message the error window shows: its body is text 8000 + the number.
int errorNumberShown(QDialog& d)
{
    // Gives 0 both for a window that is not the error window and for a message other than 61 or
    // 64. A test that expects another number must add it to the list.
    auto* error = dynamic_cast<ErrorWindow*>(&d);
    for (int nr : { 61, 64 }) {
        if (error
            && error->errorText->toPlainText() == lang_get_text(8000 + nr, programSettings().languageIndex))
            return nr;
    }
    return 0;
}

// Calls the key handler directly, without an event, so focus and native key codes play no part.
// The result does not tell whether the grid changed: Enter and Shift+Ctrl+F5 both set a shortcut,
// yet the first gives true and the second false.
int grid(TcompSettingForm& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return form.FormKeyDown(key, modifiers);
}

} // namespace

TEST_F(CompSettingForm, OkWritesTheSettingsFileAndAppliesTheNewLanguage)
{
    runDialog([](TcompSettingForm& form) {
        // The list holds only the columns that have a name, so its positions are not language
        // numbers: position 2 is language 10. The number stands in front of the name in each
        // entry.
        EXPECT_EQ(form.langCB->count(), 3);
        EXPECT_EQ(form.langCB->currentText(), QStringLiteral("2. English"));
        form.user_init->setText(QStringLiteral("  AB "));
        form.langCB->setCurrentIndex(2); // "10. Suomi"
        // The file is expected to hold this colour with a full alpha byte on top, 0xFF00FF00.
        // Against the white background of SetUp, 0x00FF00 xor 0xFFFFFF is 0xFF00FF, and its
        // inverse in 24 bits is 0x00FF00 again.
        form.panelColor[4] = 0x00FF00; // the selection colour
        form.okClick();
    });

    EXPECT_EQ(programSettings().languageIndex, 10);
    EXPECT_EQ(languageApplied, 1);
    const ComputerSettingsContent stored = storedFile();
    EXPECT_EQ(stored.languageIndex, 10);
    EXPECT_EQ(stored.computerSetting.anvandare_initialer, QStringLiteral("AB"));
    EXPECT_EQ(stored.computerSetting.color32_selection, 0xFF00FF00u);
    EXPECT_EQ(programSettings().computerSetting.color_font_support_lines, StoredColor::kNoColor);
    EXPECT_EQ(programSettings().computerSetting.color32_font_support_lines, StoredColor::kNoColor32);
    // Over a white background the not-xor colour is the colour itself.
    EXPECT_EQ(programSettings().computerSetting.color_selection_xnor, 0x00FF00u);
}

TEST_F(CompSettingForm, OkKeepsTheWebServerAddressInAFileOfItsOwn)
{
    // The fixture does not reset the server address, so this test clears it here and again at its
    // end, together with the addresses derived from it.
    programSettings().versionServerAddress.clear();
    runDialog([](TcompSettingForm& form) {
        EXPECT_TRUE(form.webAddress->text().isEmpty());
        form.webAddress->setText(QStringLiteral(" https://example.org "));
        form.okClick();
    });
    EXPECT_EQ(programSettings().versionServerAddress, QStringLiteral("https://example.org"));
    EXPECT_EQ(read_web_address_file(web_address_file_path()), QStringLiteral("https://example.org"));
    EXPECT_EQ(versionFileAddress, QStringLiteral("https://example.org/Version/Aktuell.txt"));
    // The settings file keeps its layout: it is read as before and holds no address.
    QFile file(programSettings().settingsFilePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray settingsBytes = file.readAll();
    ComputerSettingsContent stored;
    EXPECT_EQ(parseComputerSettings(settingsBytes, stored), SettingsFileStatus::Ok);
    // Looks for the address as 8-bit text first and then as UTF-16, since either form could hide
    // in a binary file. The second pattern is the string's own 11 units taken as 22 bytes, in the
    // byte order of the machine.
    EXPECT_FALSE(settingsBytes.contains("example.org"));
    const QString address = QStringLiteral("example.org");
    EXPECT_FALSE(settingsBytes.contains(
        QByteArray(reinterpret_cast<const char*>(address.utf16()), address.size() * 2)));

    // Shown again the next time; Cancel keeps it.
    runDialog([](TcompSettingForm& form) {
        EXPECT_EQ(form.webAddress->text(), QStringLiteral("https://example.org"));
        form.webAddress->setText(QStringLiteral("http://other"));
        form.avClick();
    });
    EXPECT_EQ(programSettings().versionServerAddress, QStringLiteral("https://example.org"));
    programSettings().versionServerAddress.clear();
    set_version_addresses(QString());
}

TEST_F(CompSettingForm, SameLanguageOrCancelAppliesNothing)
{
    // The dialog opens with language 2 selected, so OK stores 2 again and must not re-apply it.
    runDialog([](TcompSettingForm& form) { form.okClick(); });
    EXPECT_EQ(languageApplied, 0);
    EXPECT_EQ(storedFile().languageIndex, 2);

    QFile file(programSettings().settingsFilePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // Closed so that the same QFile can be opened again after the second dialog; opening one that
    // is still open fails.
    file.close();
    runDialog([](TcompSettingForm& form) {
        // Changes one text and the language, so that a Cancel that let either through would show
        // in the file bytes or in the settings in memory.
        form.user_init->setText(QStringLiteral("XY"));
        form.langCB->setCurrentIndex(0);
        form.avClick();
    });
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), written);
    EXPECT_EQ(programSettings().computerSetting.anvandare_initialer, QString());
    EXPECT_EQ(programSettings().languageIndex, 2);
}

TEST_F(CompSettingForm, WithoutASelectableLanguageOkKeepsTheLanguage)
{
    // Replaces the fixture's pair before the dialog reads it. Language 7 has no name in this file
    // and the text in column 1 does not become the selection, so the list stands at -1 and OK has
    // no language to take from it.
    writeLanguagePair(languageFilePath, { { 1, "?(2,1)" } });
    programSettings().languageIndex = 7;
    runDialog([](TcompSettingForm& form) {
        EXPECT_EQ(form.langCB->currentIndex(), -1);
        form.okClick();
    });
    EXPECT_EQ(programSettings().languageIndex, 7);
    EXPECT_EQ(storedFile().languageIndex, 7);
    EXPECT_EQ(languageApplied, 0);
}

TEST_F(CompSettingForm, MissingLanguageFileKeepsTheDialogOpen)
{
    runDialog([](TcompSettingForm& form) {
        form.lf1->setText(QStringLiteral("/no/such/file.qll"));
        form.okClick();
        // Checked before Cancel, because avClick() gives the dialog a result of its own. The
        // refused OK must also have left the settings file readable, which storedFile() checks
        // below.
        EXPECT_TRUE(form.result() != 1);
        form.avClick();
    });
    EXPECT_EQ(storedFile().computerSetting.commandShortcut[1], QString());
}

TEST_F(CompSettingForm, ShortcutKeysDuplicatesAndDeletion)
{
    int errorShown = 0;
    runDialog([&](TcompSettingForm& form) {
        form.PageControl->setCurrentWidget(form.ts6);
        QTableWidget* g = form.shortcutGrid;
        ASSERT_EQ(g->rowCount(), 3);

        // Row 0 is "Open". Column 1 holds the command and column 2 its shortcut, so the key goes
        // to the row of the current cell, whichever column is current.
        g->setCurrentCell(0, 1);
        EXPECT_TRUE(grid(form, Qt::Key_Return)); // Enter is a shortcut here, not OK
        EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("Enter"));
        EXPECT_FALSE(grid(form, Qt::Key_F5, Qt::ShiftModifier | Qt::ControlModifier));
        EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("SHIFT+CTRL+F5"));
        grid(form, Qt::Key_1, Qt::KeypadModifier); // the numeric pad gives nothing
        EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("SHIFT+CTRL+F5"));
        {
            // Takes the place of runDialog's handler inside this block only, so the number of the
            // error window can be read. Ctrl+Alt+R is answered with message 64 and the row keeps
            // its earlier shortcut.
            ScopedModalHandler error([&](QDialog& d) {
                errorShown = errorNumberShown(d);
                return 2;
            });
            EXPECT_TRUE(grid(form, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier));
        }
        EXPECT_EQ(errorShown, 64);
        EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("SHIFT+CTRL+F5"));

        g->setCurrentCell(2, 1);
        // Gives "Close" the shortcut that "Open" already has. Both rows are marked, not just the
        // later one, and row 1, which has none, is not.
        grid(form, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(form.shortcutMarkedDuplicate(0));
        EXPECT_FALSE(form.shortcutMarkedDuplicate(1));
        EXPECT_TRUE(form.shortcutMarkedDuplicate(2));

        {
            ScopedModalHandler error([&](QDialog& d) {
                errorShown = errorNumberShown(d);
                return 2;
            });
            // With duplicates left, OK shows message 61 and the dialog does not get result 1.
            form.okClick();
        }
        EXPECT_EQ(errorShown, 61);
        EXPECT_NE(form.result(), 1);

        // No popup menu is opened here, so the row it would act on is set by hand. Deleting the
        // shortcut of row 2 also clears the mark of row 0, as its partner is gone.
        form.save_popup_row = 2;
        form.popup_deleteSCClick();
        EXPECT_FALSE(form.shortcutMarkedDuplicate(0));
        EXPECT_EQ(g->item(2, 2)->text(), QString());

        // Sorting moves "Open" from row 0 to row 1 just before OK. The shortcut must still be
        // stored under command 1, and nothing under command 3, "Close": OK has to go by the
        // command of a row and not by its position.
        form.shortcutGridHeaderClick(1); // Close, Open, Save
        form.okClick();
    });
    EXPECT_EQ(programSettings().computerSetting.commandShortcut[1], QStringLiteral("SHIFT+CTRL+F5"));
    EXPECT_EQ(programSettings().computerSetting.commandShortcut[3], QString());
    EXPECT_EQ(storedFile().computerSetting.commandShortcut[1], QStringLiteral("SHIFT+CTRL+F5"));
}

// At a first start the command column shows each command whole, also one named by a long
// compound word that cannot wrap.
TEST_F(CompSettingForm, TheCommandColumnShowsEveryCommandWhole)
{
    // The column widths are global and TearDown does not restore them, so they are kept here and
    // put back at the end. The checks in between are EXPECT, which do not leave the test early.
    const GridColumnWidths stored = settingsFileState.windowLayout.columns;
    settingsFileState.windowLayout.columns = kDefaultGridColumnWidths;
    programSettings().computerSetting.commandText[2] = QStringLiteral("Infoga svartlådeanslutning");
    // Counts the runs of the lambda: without it the test would pass if the dialog never opened.
    int checked = 0;
    runDialog([&](TcompSettingForm& form) {
        form.show();
        form.PageControl->setCurrentWidget(form.ts6);
        QApplication::processEvents();
        // sizeHintForColumn is public in QAbstractItemView but protected in QTableView, hence the
        // pointer to the base class.
        QAbstractItemView* commands = form.shortcutGrid;
        EXPECT_GE(form.shortcutGrid->columnWidth(1), commands->sizeHintForColumn(1));
        ++checked;
        form.hide();
    });
    EXPECT_EQ(checked, 1);
    // Left at the width its commands gave it, the column still counts as never sized.
    EXPECT_EQ(settingsFileState.windowLayout.columns.shortcutGrid, kDefaultGridColumnWidths.shortcutGrid);
    settingsFileState.windowLayout.columns = stored;
}

// A key press gives the dialog's grid the same shortcut text that the main window's key
// handler then finds: the key itself counts, not the symbol Shift or the layout makes of it.
TEST_F(CompSettingForm, TypedShortcutsAreTheOnesTheKeyHandlerFinds)
{
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 nativeKey; // the X11 keysym; 0 where the window system gives none
        const char* text; // empty: the key names no shortcut
    };
    // The cases cover a symbol made by Shift with and without a keysym, two keys that share the
    // name "Plus", and keys that give no shortcut: the numeric pad and the comma.
    const Case cases[] = {
        { "Shift+1, keysym of the key", Qt::Key_Exclam, Qt::ShiftModifier, '1', "SHIFT+1" },
        { "Shift+1, shifted keysym", Qt::Key_Exclam, Qt::ShiftModifier | Qt::ControlModifier, '!',
            "SHIFT+CTRL+1" },
        { "Shift+1 without a keysym", Qt::Key_Exclam, Qt::ShiftModifier, 0, "SHIFT+1" },
        { "Shift+0 without a keysym", Qt::Key_ParenRight, Qt::ShiftModifier | Qt::AltModifier, 0,
            "SHIFT+ALT+0" },
        { "= key of the US layout", Qt::Key_Equal, Qt::ControlModifier, '=', "CTRL+Plus" },
        { "+ on the US = key", Qt::Key_Plus, Qt::ShiftModifier, '+', "SHIFT+Plus" },
        { "+ key of a Nordic layout", Qt::Key_Plus, Qt::NoModifier, '+', "Plus" },
        { "Shift+minus", Qt::Key_Underscore, Qt::ShiftModifier, '_', "SHIFT+Minus" },
        { "keypad 5", Qt::Key_5, Qt::KeypadModifier, 0xFFB5, "" },
        { "keypad +", Qt::Key_Plus, Qt::KeypadModifier | Qt::ShiftModifier, 0xFFAB, "" },
        { "Shift+letter", Qt::Key_A, Qt::ShiftModifier, 'A', "SHIFT+A" },
        { "letter, lower-case keysym", Qt::Key_Q, Qt::ControlModifier, 'q', "CTRL+Q" },
        { "Shift+F5", Qt::Key_F5, Qt::ShiftModifier, 0xFFC2, "SHIFT+F5" },
        { "comma", Qt::Key_Comma, Qt::ControlModifier, ',', "" },
    };
    runDialog([&](TcompSettingForm& form) {
        form.PageControl->setCurrentWidget(form.ts6);
        QTableWidget* g = form.shortcutGrid;
        g->setCurrentCell(1, 1);
        QWidget* focus = QApplication::focusWidget();
        // The filter gets the object a real key press would start from: the focused widget if it
        // lies in the dialog, otherwise the dialog itself, as when no window has the focus.
        QObject* start = focus && form.isAncestorOf(focus) ? static_cast<QObject*>(focus) : &form;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // A marker, so that a key that names no shortcut is seen to leave the cell alone and
            // does not pass because the cell was empty already.
            g->item(1, 2)->setText(QStringLiteral("unchanged"));
            QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, 0, c.nativeKey, 0);
            // eventFilter is public in QObject, so the call through the base class reaches the
            // dialog's override whatever its access there.
            static_cast<QObject&>(form).eventFilter(start, &event);
            const QString text = QString::fromLatin1(c.text);
            EXPECT_EQ(g->item(1, 2)->text(), text.isEmpty() ? QStringLiteral("unchanged") : text);

            // The main window's key handler looks the same press up in the command list.
            computerSettingRecord_Memory settings;
            settings.commandAntal = 1;
            settings.commandID[1] = 1002;
            settings.commandShortcut[1] = text;
            const quint16 code = KeyCodes::fromKeyEvent(event);
            // Code 0 stands for a key that names no shortcut. In those cases the only command has
            // an empty shortcut text, and the lookup below must give 0 and not match the empty
            // text.
            EXPECT_EQ(code != 0, !text.isEmpty());
            EXPECT_EQ(
                shortcut_find_command(settings, c.modifiers.testFlag(Qt::ShiftModifier),
                    c.modifiers.testFlag(Qt::ControlModifier), c.modifiers.testFlag(Qt::AltModifier), code),
                text.isEmpty() ? 0 : 1002);
        }
        form.avClick();
    });
}

TEST_F(CompSettingForm, EnterAndEscapeOutsideTheShortcutTab)
{
    runDialog([](TcompSettingForm& form) {
        // On this tab Enter works as OK and stores the name, while on the shortcut tab the same
        // key is taken as a shortcut. Escape in the second run discards the edit.
        form.PageControl->setCurrentWidget(form.ts1);
        form.user_name->setText(QStringLiteral("Ann"));
        EXPECT_TRUE(grid(form, Qt::Key_Return));
    });
    EXPECT_EQ(programSettings().computerSetting.anvandare_fullname, QStringLiteral("Ann"));

    runDialog([](TcompSettingForm& form) {
        form.user_name->setText(QStringLiteral("Bo"));
        EXPECT_TRUE(grid(form, Qt::Key_Escape));
    });
    EXPECT_EQ(programSettings().computerSetting.anvandare_fullname, QStringLiteral("Ann"));
}

// Every number the user can set is named by a caption beside it, on whichever tab it stands.
TEST_F(CompSettingForm, EveryNumberFieldHasACaption)
{
    runDialog([](TcompSettingForm& form) {
        const QList<QSpinBox*> fields = form.findChildren<QSpinBox*>();
        // An empty list would skip the loop and let the test pass with nothing checked.
        EXPECT_FALSE(fields.isEmpty());
        const QList<QFormLayout*> layouts = form.findChildren<QFormLayout*>();
        for (qsizetype i = 0; i < fields.size(); ++i) {
            SCOPED_TRACE(i);
            const QLabel* caption = nullptr;
            // A form layout gives no label for a field it does not hold, so the layouts are asked
            // in turn until one names the field.
            for (const QFormLayout* layout : layouts)
                if (!caption)
                    caption = qobject_cast<QLabel*>(layout->labelForField(fields[i]));
            ASSERT_NE(caption, nullptr);
            EXPECT_FALSE(caption->text().isEmpty());
        }
        form.done(2);
    });
}

TEST_F(CompSettingForm, ChosenLanguageFileStaysInForceAfterCancel)
{
    const QString other = dir.filePath(QStringLiteral("other.qll"));
    writeLanguagePair(other, { { 3, "Deutsch" } });
    const QString invalid = dir.filePath(QStringLiteral("invalid.qll"));
    // Creates an empty file and closes it at the end of the statement; it has no "00" partner
    // either.
    QFile(invalid).open(QIODevice::WriteOnly);

    runDialog([&](TcompSettingForm& form) {
        // The unusable file is picked first, so the second pick also shows that a valid file still
        // takes effect after it. The list is then rebuilt from the new file, which names column 3
        // only.
        for (const QString& picked : { invalid, other }) {
            ScopedModalHandler fileDialog([&](QDialog& d) {
                static_cast<QFileDialog&>(d).selectFile(picked);
                return 1;
            });
            form.lfButClick();
        }
        EXPECT_EQ(form.lf1->text(), other);
        EXPECT_EQ(form.langCB->count(), 1);
        EXPECT_EQ(form.langCB->itemText(0), QStringLiteral("3. Deutsch"));
        form.avClick();
    });
    // Cancel does not undo the file choice: the global path was switched by the pick itself.
    // TearDown clears it.
    EXPECT_EQ(languageFilePath, other);
}

// The dialog opens over the main window and on the screen each time, also when it was left far
// down to the right the time before.
TEST_F(CompSettingForm, OpensCentredOverTheMainWindowWhereverItStoodBefore)
{
    StandingMainWindow main;
    // The dialog object outlives a single run, so it can be moved before the command opens it. Its
    // corner is put 40 pixels left of and 30 above the main window's lower right corner, far from
    // the centred place.
    compSettingForm().move(main.window.frameGeometry().bottomRight() - QPoint(40, 30));
    QPoint shownAt;
    std::optional<QPoint> centred;
    runDialog([&](TcompSettingForm& form) {
        form.show(); // as the event loop of a modal window shows it
        QApplication::processEvents();
        // Read before placeCentredOver is called on the form, so that it is the place the dialog
        // was opened at and not one that call gives it.
        shownAt = form.frameGeometry().topLeft();
        centred = placeCentredOver(form, &main.window);
        form.hide();
        form.setResult(2);
    });
    // Stops the test before the value is dereferenced below, should the centring give no position.
    ASSERT_TRUE(centred.has_value());
    // The distance is the sum of the horizontal and vertical differences: one pixel off in both
    // directions still passes, two and one do not.
    EXPECT_LE((shownAt - *centred).manhattanLength(), 2)
        << "shown at " << shownAt.x() << "," << shownAt.y() << ", centred at " << centred->x() << ","
        << centred->y();
}
