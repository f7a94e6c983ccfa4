// The create-macro command: its refusals, the save and description dialogs answered as a user
// would, the header it writes, and a file that cannot be created.
#include "formats/copy_record_files.h"
#include "formats/settings_file.h"
#include "model/bib_id.h"
#include "model/column_store.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "platform/byte_stream.h"
#include "render/status_panels.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "ui/dialogs/insert_makro_form.h"
#include "ui/dialogs/makro_besk_form.h"
#include "ui/modal_runner.h"
#include "ui/shell/macro_file_command.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace
{

class MacroFileCommandTest : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        doc().replaceWithFresh();
        clear_project_lists();
        doc().pageSetting.nuSidaTyp = 3;
        doc().projectSetting.symbolDatabas_ID1[2] = 777;
        programSettings().computerSetting.anvandare_initialer = QStringLiteral("AB");
        programSettings().computerSetting.anvandare_fullname = QStringLiteral("Anna Berg");
        makroBesk().makroBeskrivning->clear();
        m_macroFolder = std::exchange(settingsFileState.windowLayout.macroFolder, QString());
        statusPanels().setText(kStatusNotePanel, QString());
    }
    void TearDown() override
    {
        settingsFileState.windowLayout.macroFolder = m_macroFolder;
        statusPanels().setText(kStatusNotePanel, QString());
        doc().replaceWithFresh();
        ShippedLanguage::TearDown();
    }

    void selectSymbol(qint32 bibID)
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = 140;
        s.symbol_bibID = bibID;
        objektRecord entry;
        entry.aktiv = true;
        entry.selekt = true;
        entry.typ = 140;
        entry.filID = add_pageSymbol_Memory(s);
        ASSERT_GE(append_objektRecord(entry), 0);
    }

    // Answers the save dialog with `chosen` and the description dialog by typing `description`
    // and pressing OK (or Cancel when `accept` is false); records what each showed.
    ModalRunner::Handler user(const QString& chosen, const QString& description, bool accept = true)
    {
        return [=, this](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                ++saveDialogs;
                startFolder = files->directory().absolutePath();
                files->selectFile(chosen);
                return 1;
            }
            auto* form = qobject_cast<TmakroBesk*>(&dialog);
            if (!form)
                return 0;
            offered = form->makroBeskrivning->text();
            helpContext = form->helpContext;
            form->makroBeskrivning->setText(description);
            if (!accept) {
                form->avClick();
                return 2;
            }
            form->OKClick();
            return 1;
        };
    }

    QTemporaryDir dir;
    QString m_macroFolder;
    QString startFolder;
    int saveDialogs = 0;
    QString offered;
    int helpContext = 0;
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(MacroFileCommandTest, RefusesAnEmptySelectionAndMixedLibraries)
{
    ScopedMessageWindows messages;
    ScopedModalHandler modal(user(dir.filePath(QStringLiteral("m")), QStringLiteral("x")));
    mnu_skapaMakro();
    selectSymbol(bibID_make(2, 4));
    selectSymbol(bibID_make(3, 4));
    mnu_skapaMakro();
    EXPECT_EQ(messages.errors, (QList<int> { 230, 313 }));
    EXPECT_EQ(saveDialogs, 0);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(MacroFileCommandTest, WritesTheHeaderOfTheChosenFile)
{
    ScopedMessageWindows messages;
    selectSymbol(bibID_make(2, 4));
    {
        ScopedModalHandler modal(
            user(dir.filePath(QStringLiteral("motor")), QStringLiteral("  Motor start ")));
        mnu_skapaMakro();
    }
    const QString path = dir.filePath(QStringLiteral("motor.qlm"));
    ByteReader reader(fileBytes(path));
    macroFileHeader header;
    ASSERT_TRUE(read_macroFileHeader(reader, header));
    EXPECT_EQ(header.description, QStringLiteral("Motor start"));
    EXPECT_EQ(header.libraryId, 777);
    EXPECT_EQ(header.pageType, 3);
    EXPECT_EQ(header.initials, QStringLiteral("AB"));
    EXPECT_EQ(header.fullName, QStringLiteral("Anna Berg"));
    EXPECT_TRUE(header.created.isValid());
    // The header is followed by the selected symbol's run: its main, designation and switch
    // records, with the library object as its record number.
    std::vector<copyRecord_Memory> records;
    ASSERT_TRUE(read_copyRecord_file_all(fileBytes(path), read_makro_header(path), records));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].typ, 140);
    EXPECT_EQ(records[0].objektNr, 4);
    EXPECT_EQ(records[0].x2, 1) << "the first symbol of the copy";
    EXPECT_EQ(records[1].typ, 172);
    EXPECT_EQ(helpContext, 561);
    EXPECT_TRUE(messages.errors.isEmpty());

    // Saving again under the name in capitals offers the old description; Cancel leaves the file.
    const QByteArray before = fileBytes(path);
    {
        ScopedModalHandler modal(
            user(dir.filePath(QStringLiteral("motor.QLM")), QStringLiteral("Other"), false));
        mnu_skapaMakro();
    }
    EXPECT_EQ(offered, QStringLiteral("Motor start"));
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(MacroFileCommandTest, ReportsAFileThatCannotBeCreated)
{
    ScopedMessageWindows messages;
    selectSymbol(0); // no library: library id 0
    // A folder of the chosen name cannot be replaced by the file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.qlm")));
    ScopedModalHandler modal(user(dir.filePath(QStringLiteral("taken.qlm")), QStringLiteral("x")));
    mnu_skapaMakro();
    EXPECT_EQ(messages.errors, (QList<int> { 57 }));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("taken.qlm"))).isDir());
}

// A written macro is reported in the status bar, and the next save dialog and the insert-macro
// dialog open in its folder rather than in the program's folders.
TEST_F(MacroFileCommandTest, SaysTheMacroWasWrittenAndOpensItsFolderNextTime)
{
    ScopedMessageWindows messages;
    selectSymbol(bibID_make(2, 4));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("macros")));
    const QString folder = QDir(dir.filePath(QStringLiteral("macros"))).absolutePath();
    {
        ScopedModalHandler modal(user(folder + QStringLiteral("/pump"), QStringLiteral("Pump")));
        mnu_skapaMakro();
    }
    const QString path = folder + QStringLiteral("/pump.qlm");
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(statusPanels().text(kStatusNotePanel),
        QStringLiteral("The macro %1 was written.").arg(QDir::toNativeSeparators(path)));
    {
        ScopedModalHandler modal(user(folder + QStringLiteral("/pump2"), QStringLiteral("Pump"), false));
        mnu_skapaMakro();
    }
    EXPECT_EQ(startFolder, folder);
    QString insertFolder;
    {
        ScopedModalHandler modal([&](QDialog& dialog) {
            if (auto* form = qobject_cast<TinsertMakro*>(&dialog))
                insertFolder = QDir(form->folder()).absolutePath();
            return 2;
        });
        insertMakro().run();
    }
    EXPECT_EQ(insertFolder, folder);
    EXPECT_TRUE(messages.errors.isEmpty());
}
