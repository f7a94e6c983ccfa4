// Creating a new project: template versions, names and folders refused, the settings and the
// header rows of the new project.
#include "formats/project_file_writer.h"
#include "formats/project_settings_block.h"
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/project_document.h"
#include "platform/byte_stream.h"
#include "session/new_project.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace
{

// Creates projects in a temporary folder through create_new_project and its helpers, then checks
// the result in three places: the folders on disk, the settings and row tables in doc(), and the
// error numbers shown. doc() is shared by the whole program, so the fixtures clear it around each
// test. This recorder catches the error windows for as long as it lives, so a test builds it just
// before the call it watches. The plain fixture compares numbers, while the one built on the
// shipped language can also compare the wording of the reasons.
class ShownMessages
{
public:
    // The texts are copied while the window is being shown, because errorMsg() is one shared
    // object that a later message may overwrite. The handler holds this object's address, so the
    // recorder must stay where it was built.
    ShownMessages()
    {
        m_windows.onError = [this](qint32 nr) {
            numbers.push_back(nr);
            text1.push_back(errorMsg().text1);
            text2.push_back(errorMsg().text2);
        };
    }
    // The three lists grow together: entry i of each belongs to the same message.
    std::vector<qint32> numbers;
    QStringList text1;
    QStringList text2;

private:
    // Declared after the lists so that it is destroyed before them: the handler never outlives the
    // lists it appends to.
    ScopedMessageWindows m_windows;
};

// A failed ASSERT leaves only this function, which must return void for it to compile; the calling
// test runs on. The bytes are sure to be in the file once f closes at the end of the function.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Makes just the start of a project file: the three version numbers and one more value, with
// nothing behind them. That is enough for the version check, but reading it as a whole template
// fails, which the tests with bad.qlp rely on.
QByteArray triple(qint32 a, qint32 b, qint32 c)
{
    ByteWriter out;
    out.writeI32(a);
    out.writeI32(b);
    out.writeI32(c);
    out.writeI32(79);
    return out.data();
}

int tableRows(StoreFamily family)
{
    return doc().store.table(family).rowCount();
}

// The test framework builds a new fixture for each test, so dir starts empty every time, while
// doc() carries over. The settings are reset only in SetUp; after a test they keep its values
// until the next SetUp.
class NewProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clear_project_lists();
        doc().projectSetting = projectSetting_Memory {};
    }
    void TearDown() override { clear_project_lists(); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(NewProject, TemplateVersionRules)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool accepted;
        std::vector<qint32> shown;
    };
    // The cases stand on both sides of each limit. The third number counts within 1.2 (10 passes,
    // 11 does not) and within 2.0 (6 passes, 7 does not), yet 2.1.0 and 2.3.9 pass and 2.4.0 is
    // too new. An accepted 1.2 template still shows a notice, so a message alone does not mean
    // refusal.
    const Case cases[] = {
        { "unreadable", QByteArray(), false, { kTemplateUnreadableError } },
        { "1.1.9", triple(1, 1, 9), false, { kTemplateTooOldError } },
        { "1.2.0", triple(1, 2, 0), true, { kTemplateUpgradedNotice } },
        { "1.2.10", triple(1, 2, 10), true, { kTemplateUpgradedNotice } },
        { "1.2.11", triple(1, 2, 11), false, { kTemplateTooNewError } },
        { "2.0.6", triple(2, 0, 6), true, {} },
        { "2.0.7", triple(2, 0, 7), false, { kTemplateTooNewError } },
        { "2.1.0", triple(2, 1, 0), true, {} },
        { "2.3.9", triple(2, 3, 9), true, {} },
        { "2.4.0", triple(2, 4, 0), false, { kTemplateTooNewError } },
        { "3.0.0", triple(3, 0, 0), false, { kTemplateTooNewError } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".qlp");
        // The case without bytes gets no file at all, so its path leads nowhere.
        if (!c.bytes.isEmpty())
            writeFile(path, c.bytes);
        ShownMessages shown;
        EXPECT_EQ(check_copy_source(path), c.accepted);
        EXPECT_EQ(shown.numbers, c.shown);
        if (!shown.text1.isEmpty()) {
            // The message names the path when no version could be read, otherwise the version. The
            // case name is compared with that text, so a version case must be named exactly as its
            // version is written.
            EXPECT_EQ(shown.text1.front(), c.bytes.isEmpty() ? path : QString::fromLatin1(c.name));
        }
    }
}

TEST_F(NewProject, VersionTripleOfAShortFile)
{
    const QString path = dir.filePath("short.qlp");
    writeFile(path, QByteArray::fromHex("0200000003000000ff")); // 2, 3 and one byte
    // Starting at -1 shows that the third number is really set: the lone byte ff must give 0,
    // neither 255 nor the old -1.
    qint32 a = -1, b = -1, c = -1;
    read_project_version_triple(path, a, b, c);
    EXPECT_EQ(std::tuple(a, b, c), std::tuple(2, 3, 0));
}

TEST_F(NewProject, FolderOfTheNewProject)
{
    // The parent may end in a slash or not; the result has exactly one between the parts, also for
    // the root folder.
    EXPECT_EQ(new_project_folder("/", "X"), "/X");
    EXPECT_EQ(new_project_folder("/work/", "X"), "/work/X");
    EXPECT_EQ(new_project_folder("/work", "X"), "/work/X");
    EXPECT_EQ(new_project_folder(" /work ", "X"), "/work/X");
    // A leading "~" stands for the home folder; further inside the path, as in "/work/~x", it is
    // an ordinary character.
    EXPECT_EQ(new_project_folder("~/Jobs", "X"), QDir::homePath() + "/Jobs/X");
    EXPECT_EQ(new_project_folder("~", "X"), QDir::homePath() + "/X");
    EXPECT_EQ(new_project_folder("/work/~x", "X"), "/work/~x/X");
    // A folder typed without its leading "/" is one of the home folder, never of the program's
    // working folder; an empty one is the home folder itself.
    EXPECT_EQ(new_project_folder("Jobs/AHU 2", "X"), QDir::homePath() + "/Jobs/AHU 2/X");
    EXPECT_EQ(new_project_folder(" Jobs/ ", "X"), QDir::homePath() + "/Jobs/X");
    EXPECT_EQ(new_project_folder("", "X"), QDir::homePath() + "/X");
}

TEST_F(NewProject, CreatesFoldersSettingsAndHeaderRows)
{
    // Left from the project open before, kept fields included.
    doc().projectSetting.save_option_minutes = 99;
    // These fields are filled so that a value surviving from the earlier project would be seen:
    // each must be back at its default after the creation.
    doc().projectSetting.revisionNummer = QStringLiteral("C");
    doc().projectSetting.pageHeaderFil[30] = 1234;
    doc().projectSetting.last_page_page_Ref = 12;
    ShownMessages shown;
    // An empty template path means that the new project starts from the default settings.
    ASSERT_EQ(create_new_project(dir.path(), "Plant 7", QString()), NewProjectResult::Created);
    EXPECT_TRUE(shown.numbers.empty());
    const QString folder = dir.filePath("Plant 7");
    for (const QString& sub : projectSubFolders)
        EXPECT_TRUE(QDir(folder + "/" + sub).exists()) << sub.toStdString();
    // The folder is stored with its closing slash, the project name without one.
    EXPECT_EQ(doc().projectSetting.nuBibliotek, folder + "/");
    EXPECT_EQ(doc().projectSetting.nuProjekt, "Plant 7");
    EXPECT_EQ(std::tuple(doc().projectSetting.prg_verA, doc().projectSetting.prg_verB,
                  doc().projectSetting.prg_verC),
        std::tuple(2, 3, 0));
    EXPECT_GT(doc().projectSetting.projID, 0);
    EXPECT_EQ(doc().projectSetting.save_option_minutes, 5); // the default of a new project
    EXPECT_EQ(doc().projectSetting.revisionNummer, projectSetting_Memory {}.revisionNummer);
    EXPECT_EQ(doc().projectSetting.pageHeaderFil[30], 0);
    EXPECT_EQ(doc().projectSetting.last_page_page_Ref, 0);
    EXPECT_EQ(tableRows(StoreFamily::pageSummary), 1);
    EXPECT_EQ(tableRows(StoreFamily::pageText), 1);
    EXPECT_EQ(tableRows(StoreFamily::pageConnection), 1);
}

TEST_F(NewProject, TemplateGivesItsSettingsButNotItsRowsOrIdentity)
{
    // The template is made by the same function, so the values changed below land in the document
    // in memory and reach the template file only through write_project_file, which returns 0 on
    // success.
    ASSERT_EQ(create_new_project(dir.path(), "Template", QString()), NewProjectResult::Created);
    doc().projectSetting.save_option_minutes = 17;
    doc().projectSetting.backup_counter = 8;
    doc().projectSetting.last_page_page_Ref = 3;
    add_project_header_rows(1); // a second row in every table
    const QString templatePath = dir.filePath("Template/Template.qlp");
    ASSERT_EQ(write_project_file(templatePath), 0);
    // Empties the tables, so the rows counted at the end come from the second creation and not
    // from the template still in memory.
    clear_project_lists();

    ShownMessages shown;
    ASSERT_EQ(create_new_project(dir.path(), "Copy", templatePath), NewProjectResult::Created);
    EXPECT_TRUE(shown.numbers.empty());
    EXPECT_EQ(doc().projectSetting.save_option_minutes, 17);
    EXPECT_EQ(doc().projectSetting.nuProjekt, "Copy");
    // The backup counter 8 and the last page 3 belong to the template's own history and start
    // again at 0, while the 17 minutes are a choice that carries over. The two rows of the
    // template likewise become one.
    EXPECT_EQ(doc().projectSetting.backup_counter, 0);
    EXPECT_EQ(doc().projectSetting.last_page_page_Ref, 0);
    EXPECT_GT(doc().projectSetting.projID, 0); // a new identity, not read from the template
    EXPECT_EQ(tableRows(StoreFamily::pageSummary), 1);
}

TEST_F(NewProject, RefusedNamesAndFoldersCreateNothing)
{
    QDir(dir.path()).mkdir("Existing");
    writeFile(dir.filePath("Existing/Existing.qlp"), "a project");
    writeFile(dir.filePath("bad.qlp"), triple(2, 3, 2)); // right version, no readable settings
    struct Case {
        const char* name;
        QString projectName;
        QString templatePath;
        NewProjectResult result;
        std::vector<qint32> shown;
    };
    // Blanks are cut off before the name is judged: " . " is refused as "." and "  \t " counts as
    // empty, while a tab inside the name makes it invalid. An empty name gives the general error,
    // not the one for invalid names.
    const Case cases[] = {
        { "empty name", "", "", NewProjectResult::Refused, { kNewProjectFailedError } },
        { "blanks only", "  \t ", "", NewProjectResult::Refused, { kNewProjectFailedError } },
        { "point", ".", "", NewProjectResult::Refused, { kProjectNameInvalidError } },
        { "point in blanks", " . ", "", NewProjectResult::Refused, { kProjectNameInvalidError } },
        { "slash", "a/b", "", NewProjectResult::Refused, { kProjectNameInvalidError } },
        { "backslash", "a\\b", "", NewProjectResult::Refused, { kProjectNameInvalidError } },
        { "colon", "c:x", "", NewProjectResult::Refused, { kProjectNameInvalidError } },
        { "parent", "..", "", NewProjectResult::Refused, { kProjectNameInvalidError } },
        { "control", "a\tb", "", NewProjectResult::Refused, { kProjectNameInvalidError } },
        { "existing project", "Existing", "", NewProjectResult::Refused, { kProjectFolderExistsError } },
        { "existing project in blanks", " Existing  ", "", NewProjectResult::Refused,
            { kProjectFolderExistsError } },
        { "unreadable template", "Fresh", dir.filePath("bad.qlp"), NewProjectResult::Refused,
            { kNewProjectFailedError } },
    };
    // Taken after Existing and bad.qlp are made, so every case must leave exactly these two. For
    // "Fresh" this means that no folder is left behind when the template fails.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownMessages shown;
        EXPECT_EQ(create_new_project(dir.path(), c.projectName, c.templatePath), c.result);
        EXPECT_EQ(shown.numbers, c.shown);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        EXPECT_EQ(tableRows(StoreFamily::pageSummary), 0);
    }
    // The listing above shows only the top level, so the content of the existing project is
    // checked by itself.
    QFile existing(dir.filePath("Existing/Existing.qlp"));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "a project");
}

TEST_F(NewProject, BlanksAroundTheNameAreLeftOut)
{
    ASSERT_EQ(create_new_project(dir.path(), "  Plant 8 ", QString()), NewProjectResult::Created);
    EXPECT_TRUE(QDir(dir.filePath("Plant 8")).exists());
    // Exactly one folder, so none was made under the name with its blanks.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList { "Plant 8" });
    EXPECT_EQ(doc().projectSetting.nuBibliotek, dir.filePath("Plant 8") + "/");
    EXPECT_EQ(doc().projectSetting.nuProjekt, "Plant 8");
}

namespace
{

// The reasons are read in English from the language files the build made.
class NewProjectMessages : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        // An override replaces the base SetUp, so it has to be called here; TearDown undoes the
        // steps in reverse order.
        ShippedLanguage::SetUp();
        clear_project_lists();
        doc().projectSetting = projectSetting_Memory {};
    }
    void TearDown() override
    {
        clear_project_lists();
        ShippedLanguage::TearDown();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(NewProjectMessages, AFolderThatCannotBeCreatedIsReportedWithTheReason)
{
    struct Case {
        const char* name;
        QString parent;
        QString projectName;
        QString reason; // the reason error 40 gives
    };
    // Only the last folder of the path is created, never a missing parent. The reason names the
    // parent without its closing slash, however it was typed. A name of 300 characters is over the
    // 255 bytes that common Linux file systems allow, so there the system itself refuses it.
    const Case cases[] = {
        { "missing parent folder", dir.filePath("missing"), "P",
            "the folder above it, " + dir.filePath("missing") + ", does not exist" },
        { "missing parent given with a slash", dir.filePath("missing") + "/", "P",
            "the folder above it, " + dir.filePath("missing") + ", does not exist" },
        { "name too long", dir.path(), QString(300, QLatin1Char('x')), file_failure_reason(ENAMETOOLONG) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownMessages shown;
        EXPECT_EQ(create_new_project(c.parent, c.projectName, QString()), NewProjectResult::Refused);
        // One message for one failure: the folder's own, with its reason.
        EXPECT_EQ(shown.numbers, (std::vector<qint32> { 40 }));
        ASSERT_EQ(shown.text2.size(), 1);
        EXPECT_EQ(shown.text2.front(), c.reason);
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
}

TEST_F(NewProjectMessages, ATemplateThatDoesNotReadIsTheReasonGiven)
{
    const QString bad = dir.filePath("bad.qlp");
    writeFile(bad, triple(2, 3, 2)); // right version, no readable settings
    ShownMessages shown;
    EXPECT_EQ(create_new_project(dir.path(), "Fresh", bad), NewProjectResult::Refused);
    // Stops the test before back() is called on an empty list, which would be undefined. Only the
    // last message is compared here.
    ASSERT_FALSE(shown.numbers.empty());
    EXPECT_EQ(shown.numbers.back(), kNewProjectFailedError);
    EXPECT_EQ(shown.text1.back(), dir.filePath("Fresh"));
    EXPECT_EQ(shown.text2.back(), "the template project " + bad + " could not be read");
}

TEST_F(NewProjectMessages, AnEmptyNameIsTheReasonGiven)
{
    ShownMessages shown;
    EXPECT_EQ(create_new_project(dir.path(), " ", QString()), NewProjectResult::Refused);
    EXPECT_EQ(shown.numbers, (std::vector<qint32> { kNewProjectFailedError }));
    ASSERT_EQ(shown.text2.size(), 1);
    EXPECT_EQ(shown.text2.front(), "type a name for the project");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(NewProject, CreateWorksOnceTheMissingParentFolderIsMade)
{
    const QString parent = dir.filePath("later");
    {
        // The inner block ends this recorder before the next one is built, so the refusal is not
        // counted among the messages of the second attempt.
        ShownMessages shown;
        EXPECT_EQ(create_new_project(parent, "T", QString()), NewProjectResult::Refused);
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("later"));
    ShownMessages shown;
    // The same arguments now succeed: a refused attempt leaves nothing behind, on disk or in
    // doc(), that blocks a new one.
    EXPECT_EQ(create_new_project(parent, "T", QString()), NewProjectResult::Created);
    EXPECT_TRUE(shown.numbers.empty());
    EXPECT_TRUE(QDir(parent + "/T").exists());
}
