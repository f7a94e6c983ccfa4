// Tests of the project libraries dialog: the row states with their colours and buttons, the
// pick of another file, and what OK and Cancel write into the project settings.
#include "model/program_settings.h"
#include "model/project_document.h"
#include "platform/files.h"
#include "support/library_file_bytes.h"
#include "support/recorded_messages.h"
#include "ui/modal_runner.h"
#include "ui/projectsetup/project_dbs_form.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

constexpr qint32 kExpected = 1111; // the stamp the project expects in its slots
constexpr qint32 kOther = 2222;

class ProjectDBsFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        programSettings().databaseFolder = dir.path() + QStringLiteral("/");
        write("Expected.qld", libraryContainerHead(2, 3, 2, kExpected));
        write("Copy.qld", libraryContainerHead(2, 3, 2, kExpected));
        write("Other.qld", libraryContainerHead(2, 3, 2, kOther));
        write("Newer.qld", libraryContainerHead(2, 3, 5, kExpected)); // 2.3.5, newer than this program reads
        doc().projectSetting = {};
        for (int n = 1; n <= 10; ++n)
            doc().projectSetting.symbolDatabas_ID1[n] = kExpected;
        doc().projectSetting.symbolDatabas_A1[1] = QStringLiteral("Expected.qld");
        doc().projectSetting.symbolDatabas_A1[2] = dir.filePath("Other.qld");
        doc().projectSetting.symbolDatabas_A1[4] = dir.filePath("Missing.qld");
        doc().projectSetting.symbolDatabas_A1[5] = dir.filePath("Newer.qld");
        doc().projectSetting.symbolDatabas_ID1[3] = 0; // slot 3 is empty
        form.FormShow();
    }
    void TearDown() override
    {
        doc().projectSetting = {};
        programSettings().databaseFolder.clear();
    }

    void write(const char* name, const QByteArray& bytes)
    {
        ASSERT_TRUE(writeFileAtomically(dir.filePath(QString::fromUtf8(name)), bytes));
    }
    // Picks `file` for row n through the row's button and the file dialog.
    void pick(int n, const QString& file)
    {
        ScopedModalHandler handler([&](QDialog& d) {
            auto* files = qobject_cast<QFileDialog*>(&d);
            if (!files)
                return 0;
            files->selectFile(file);
            return 1;
        });
        form.rowButton(n)->click();
    }

    QTemporaryDir dir;
    TprojectDBs form;
};

TEST_F(ProjectDBsFormTest, RowsShowTheirStateByColourAndButton)
{
    struct Case {
        int row;
        LibraryRowState state;
        QColor colour; // invalid: the window colour
        const char* text;
    };
    const QColor window = form.style()->standardPalette().color(QPalette::Base);
    const Case cases[] = {
        { 1, LibraryRowState::Usable, window, "Expected.qld" }, // in the Database folder: name only
        { 2, LibraryRowState::OtherLibrary, QColor(255, 255, 0), "Other.qld" },
        { 3, LibraryRowState::Usable, window, "" },
        { 4, LibraryRowState::NotUsable, QColor(255, 128, 128), "Missing.qld" },
        { 5, LibraryRowState::NotUsable, QColor(255, 128, 128), "Newer.qld" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(form.rowState(c.row), c.state);
        EXPECT_EQ(form.rowEdit(c.row)->palette().color(QPalette::Base), c.colour);
        EXPECT_EQ(form.rowButton(c.row)->isEnabled(), c.state != LibraryRowState::Usable);
        EXPECT_EQ(form.rowEdit(c.row)->text(), QString::fromUtf8(c.text));
    }
}

// A copy of the expected library makes the row usable again; another library turns it yellow;
// a newer library is refused with its error and the row stays as it was.
TEST_F(ProjectDBsFormTest, PickingAFileShowsTheRowAgain)
{
    ScopedMessageWindows messages;
    pick(4, dir.filePath("Newer.qld"));
    EXPECT_EQ(messages.errors, QList<int>({ 111 }));
    EXPECT_EQ(form.rowState(4), LibraryRowState::NotUsable);
    EXPECT_EQ(form.DB_filnamn_full_path[4], dir.filePath("Missing.qld"));

    pick(4, dir.filePath("Copy.qld"));
    EXPECT_EQ(form.rowState(4), LibraryRowState::Usable);
    EXPECT_FALSE(form.rowButton(4)->isEnabled());
    EXPECT_EQ(form.DB_filnamn_full_path[4], dir.filePath("Copy.qld"));

    pick(5, dir.filePath("Other.qld"));
    EXPECT_EQ(form.rowState(5), LibraryRowState::OtherLibrary);
    EXPECT_TRUE(form.rowButton(5)->isEnabled());
}

// OK with a marked row asks first: any answer but 1 keeps the dialog open and stores nothing;
// 1 stores every path (made absolute), its companion path and the file's stamp.
TEST_F(ProjectDBsFormTest, OkAsksForMarkedRowsThenStoresPathsAndStamps)
{
    ScopedMessageWindows messages;
    pick(4, dir.filePath("Copy.qld"));
    pick(5, dir.filePath("Expected.qld"));
    const projectSetting_Memory before = doc().projectSetting;
    messages.answer = 2;
    form.setResult(0);
    form.okClick();
    EXPECT_EQ(messages.questions, QList<int>({ 70 })); // row 2 is still another library
    EXPECT_EQ(form.result(), 0);
    EXPECT_EQ(doc().projectSetting.symbolDatabas_A1, before.symbolDatabas_A1);

    messages.answer = 1;
    form.okClick();
    EXPECT_EQ(form.result(), 1);
    const projectSetting_Memory& ps = doc().projectSetting;
    EXPECT_EQ(ps.symbolDatabas_A1[1], dir.filePath("Expected.qld"));
    EXPECT_EQ(ps.symbolDatabas_B1[1], dir.filePath("Expected.qld") + "00");
    EXPECT_EQ(ps.symbolDatabas_ID1[2], kOther); // from now on the project expects this library
    EXPECT_EQ(ps.symbolDatabas_A1[3], QString());
    EXPECT_EQ(ps.symbolDatabas_ID1[3], 0);
    EXPECT_EQ(ps.symbolDatabas_A1[4], dir.filePath("Copy.qld"));
    EXPECT_EQ(ps.symbolDatabas_ID1[4], kExpected);
}

// Cancel (the button or Esc) puts back the paths and stamps; other keys, Enter too, do nothing.
TEST_F(ProjectDBsFormTest, CancelRestoresAndOnlyEscActs)
{
    ScopedMessageWindows messages;
    pick(4, dir.filePath("Copy.qld"));
    const projectSetting_Memory before = doc().projectSetting;
    doc().projectSetting.symbolDatabas_A1[4] = QStringLiteral("changed elsewhere");
    doc().projectSetting.symbolDatabas_ID1[4] = 5;
    form.setResult(0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &enter);
    EXPECT_EQ(form.result(), 0);
    EXPECT_TRUE(messages.questions.isEmpty());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &esc);
    EXPECT_EQ(form.result(), 2);
    EXPECT_EQ(doc().projectSetting.symbolDatabas_A1, before.symbolDatabas_A1);
    EXPECT_EQ(doc().projectSetting.symbolDatabas_ID1, before.symbolDatabas_ID1);
}

} // namespace
