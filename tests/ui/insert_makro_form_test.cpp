// The macro picker: which macro files of a folder it lists and how, a listing again after a file
// went away, and the choice that the insert-macro command pastes onto the page.
#include "editor/editor_windows.h"
#include "editor/tool_setters.h"
#include "formats/copy_record_files.h"
#include "formats/settings_file.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "platform/byte_stream.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "ui/dialogs/insert_makro_form.h"
#include "ui/modal_runner.h"
#include "ui/pages/drawing_area.h"
#include "ui/shell/editor_windows_ui.h"

#include <QApplication>
#include <QFile>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace
{

class InsertMakroFormTest : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        doc().replaceWithFresh();
        doc().pageSetting.nuSidaTyp = 1;
        doc().projectSetting.symbolDatabas_A1[3] = QStringLiteral("/libraries/motors.qlb");
        doc().projectSetting.symbolDatabas_ID1[3] = 4711;
        doc().projectSetting.symbolDatabas_ID1[4] = 999; // a stamp without a library
        ASSERT_TRUE(m_dir.isValid());
        settingsFileState.windowLayout.macroFolder = m_dir.path();
    }
    void TearDown() override
    {
        destroyInsertMakro();
        settingsFileState.windowLayout = WindowLayout();
        editorState() = {};
        doc().replaceWithFresh();
        ShippedLanguage::TearDown();
    }

    void streamMacro(const QString& file, qint32 libraryId, qint32 pageType, const QString& initials = {},
        const QString& fullName = {}, const QString& description = QStringLiteral("a macro"))
    {
        macroFileHeader h;
        h.description = description;
        h.libraryId = libraryId;
        h.pageType = pageType;
        h.initials = initials;
        h.fullName = fullName;
        h.created = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
        ASSERT_TRUE(create_macro_file(m_dir.filePath(file), h));
    }
    void recordMacro(const QString& file, qint32 libraryId, qint32 pageType)
    {
        copyRecord_Memory head;
        head.x1 = libraryId;
        head.y1 = pageType;
        head.text = QStringLiteral("old style");
        copyRecord_Memory lines;
        lines.text = QStringLiteral("AB\rAnna\r2001-02-03");
        QFile f(m_dir.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(encode_copyRecord_fixed(head) + encode_copyRecord_fixed(lines));
    }

    QTemporaryDir m_dir;
    ScopedMessageWindows m_messages;
};

QStringList rowTexts(const MakroListRow& r)
{
    return { QString::number(r.slot), r.name, r.description, r.date, r.further };
}

} // namespace

TEST_F(InsertMakroFormTest, OnlyMacrosForThePagesTypeAndTheProjectsLibrariesAreListed)
{
    streamMacro(QStringLiteral("a.no.library.qlm"), 0, 1, QStringLiteral("AB"), QStringLiteral("Anna Berg"));
    streamMacro(QStringLiteral("b_layout.qlm"), 0, 2);
    streamMacro(QStringLiteral("c_motors.QLM"), 4711, 1, QString(), QStringLiteral("Anna Berg"));
    streamMacro(QStringLiteral("d_unlinked.qlm"), 999, 1);
    recordMacro(QStringLiteral("e_old.qlm"), 4711, 1);
    QFile other(m_dir.filePath(QStringLiteral("f_other.qlm")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("not a macro at all");
    other.close();
    streamMacro(QStringLiteral("g.txt"), 0, 1);

    const std::vector<MakroListRow> rows = makro_list_folder(m_dir.path(), 1);
    ASSERT_EQ(rows.size(), 3u);
    const QString date = rows[0].date;
    EXPECT_FALSE(date.isEmpty());
    EXPECT_EQ(rowTexts(rows[0]), (QStringList { "0", "a.no.library", "a macro", date, "AB, Anna Berg" }));
    // Only one of the two texts: shown alone, without the separator.
    EXPECT_EQ(rowTexts(rows[1]), (QStringList { "3", "c_motors", "a macro", date, "Anna Berg" }));
    EXPECT_EQ(rowTexts(rows[2]), (QStringList { "3", "e_old", "old style", "2001-02-03", "AB, Anna" }));

    // A row names its file as the folder holds it, capitals in the extension too.
    EXPECT_EQ(makro_row_path(m_dir.path(), rows[1].name), m_dir.filePath(QStringLiteral("c_motors.QLM")));
    EXPECT_EQ(makro_row_path(m_dir.path(), QStringLiteral("e_old")), m_dir.filePath(QStringLiteral("e_old.qlm")));

    doc().pageSetting.nuSidaTyp = 2;
    const std::vector<MakroListRow> layout = makro_list_folder(m_dir.path(), 2);
    ASSERT_EQ(layout.size(), 1u);
    EXPECT_EQ(layout[0].name, QStringLiteral("b_layout"));
}

TEST_F(InsertMakroFormTest, F5ListsAgainAndInsertGivesTheFileAndItsSlot)
{
    streamMacro(QStringLiteral("first.qlm"), 4711, 1);
    streamMacro(QStringLiteral("second.qlm"), 0, 1);
    TinsertMakro& picker = insertMakro();
    int listedFirst = 0, listedAfterF5 = 0;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TinsertMakro&>(dialog);
        EXPECT_EQ(form.folder(), m_dir.path());
        for (int r = 1; r < form.filerGrid->rowCount(); ++r)
            listedFirst += form.filerGrid->item(r, 1) ? 1 : 0;
        QFile::remove(m_dir.filePath(QStringLiteral("first.qlm")));
        QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        QApplication::sendEvent(&form, &f5);
        for (int r = 1; r < form.filerGrid->rowCount(); ++r)
            listedAfterF5 += form.filerGrid->item(r, 1) ? 1 : 0;
        form.filerGrid->setCurrentCell(1, 1);
        form.iBClick();
        return form.result();
    });
    ASSERT_EQ(picker.run(), 1);
    EXPECT_EQ(listedFirst, 2);
    EXPECT_EQ(listedAfterF5, 1);
    EXPECT_EQ(picker.selectedFilename, m_dir.filePath(QStringLiteral("second.qlm")));
    EXPECT_EQ(picker.sID_makro, 0);
    // The folder is kept for the next use.
    EXPECT_EQ(settingsFileState.windowLayout.macroFolder, m_dir.path());
}

TEST_F(InsertMakroFormTest, TheInsertMacroCommandPastesTheChosenFileOntoThePage)
{
    // A macro of one line, made on a circuit page.
    streamMacro(QStringLiteral("line.qlm"), 0, 1);
    copyRecord_Memory line;
    line.typ = 2;
    line.x1 = 0;
    line.y1 = 0;
    line.x2 = 100000;
    line.y2 = 0;
    ASSERT_TRUE(write_copyRecord_file(-1, line, m_dir.filePath(QStringLiteral("line.qlm"))));
    EditorWindows* before = installEditorWindows(&editorWindowsUi());
    int help = 0;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TinsertMakro&>(dialog);
        help = form.helpContext;
        form.filerGrid->setCurrentCell(1, 1);
        form.iBClick();
        return form.result();
    });
    insert_makro();
    installEditorWindows(before);
    EXPECT_EQ(help, 562);
    EXPECT_EQ(editorState().toolMode, 21);
    const OpenPageState& p = doc().openPage;
    ASSERT_EQ(p.objektInserted - p.objektNasta, 1);
    EXPECT_EQ(p.e_gfx[p.objektNasta].typ, 2);
    EXPECT_EQ(p.e_gfx[p.objektNasta].x2, 100000);
}

// The folder tree opens at the folder listed and keeps it in view while the folder model loads the
// folders on its way in the background and sorts them, however many folders come before it; once
// the user scrolls the tree, it stays where the user put it.
TEST_F(InsertMakroFormTest, TheFolderTreeKeepsTheFolderListedInViewUntilTheUserScrolls)
{
    QDir dir(m_dir.path());
    for (int k = 0; k < 60; ++k)
        ASSERT_TRUE(dir.mkpath(QStringLiteral("deep/a%1").arg(k, 2, 10, QLatin1Char('0'))));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("deep/z_macros")));
    const QString deep = m_dir.filePath(QStringLiteral("deep"));
    const QString folder = deep + QStringLiteral("/z_macros");
    settingsFileState.windowLayout.macroFolder = folder;
    TinsertMakro& picker = insertMakro();
    bool loadedAndInView = false;
    QString current;
    int scrolledTo = -1;
    int afterSort = -1;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TinsertMakro&>(dialog);
        form.show();
        QTreeView* tree = form.bibliotek;
        auto* model = static_cast<QFileSystemModel*>(tree->model());
        const auto endState = [&] {
            const QModelIndex index = tree->currentIndex();
            // `deep` read and sorted: its 60 other folders before the one listed, which the tree
            // showed first as the only one.
            return index.isValid() && index.row() == 60 && model->rowCount(index.parent()) == 61
                && tree->viewport()->rect().contains(tree->visualRect(index));
        };
        loadedAndInView = QTest::qWaitFor(endState, 30000);
        current = model->filePath(tree->currentIndex());
        // The user drags the scroll bar to the top; a later sort of the model leaves the tree there.
        tree->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        scrolledTo = tree->verticalScrollBar()->value();
        model->sort(0, Qt::DescendingOrder);
        QCoreApplication::processEvents();
        afterSort = tree->verticalScrollBar()->value();
        form.avClick();
        return form.result();
    });
    picker.run();
    EXPECT_TRUE(loadedAndInView);
    EXPECT_EQ(current, folder);
    EXPECT_EQ(scrolledTo, 0);
    EXPECT_EQ(afterSort, 0);
}
