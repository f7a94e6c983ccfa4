// Tests of the translation editor window: the grid over the project's texts, editing a cell,
// the delayed filter, copy and paste of cells, and OK writing the changed texts back only after
// the question; with no translation language a note says where one is chosen.
#include "formats/library/symbib_slot.h"
#include "formats/settings_file.h"
#include "model/column_store.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "support/grid_cell_typing.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "ui/grid_table_view.h"
#include "ui/translation/translation_editor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace
{

constexpr int kSwedish = 1;

class TranslationEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clear_project_lists();
        add_project_header_rows(20240101);
        doc().projectSetting = {};
        doc().projectSetting.translationLang[0] = 5;
        doc().projectSetting.translationLang[3] = 2;
        doc().projectSetting.translationLangDesc[3] = QStringLiteral("English");
        for (const char* text : { "Pump", "Motor" }) {
            pageText t;
            t.aktiv = true;
            t.typ = 1;
            t.text[0] = QString::fromLatin1(text);
            t.guid = QStringLiteral("{guid-%1}").arg(text);
            add_pageText(t);
        }
    }
    void TearDown() override
    {
        clear_project_lists();
        doc().projectSetting = {};
    }

    // Loads the texts and shows the window at the size it opens with.
    static void showOpened(TeditTranslation& form)
    {
        form.loadTexts();
        form.resize(944, 610);
        form.show();
        QApplication::processEvents();
    }

    static int rowOfText(TranslationTableModel& model, const QString& base)
    {
        for (int r = 0; r < model.rowCount(); ++r) {
            if (model.index(r, 1).data().toString() == base)
                return r;
        }
        return -1;
    }
};

} // namespace

TEST_F(TranslationEditorTest, EditingACellAndConfirmingStoresTheTextInItsSlot)
{
    TeditTranslation form;
    form.loadTexts();
    TranslationTableModel& model = form.model();
    EXPECT_EQ(model.columnCount(), 3); // context, slot 0, slot 3
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "English");
    const int row = rowOfText(model, "Motor");
    ASSERT_GE(row, 0);
    EXPECT_FALSE(model.setData(model.index(row, 0), "context", Qt::EditRole)); // the context is not edited
    ASSERT_TRUE(model.setData(model.index(row, 2), "Engine\r\nunit", Qt::EditRole));
    EXPECT_EQ(model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString(), "*");

    ScopedMessageWindows messages;
    messages.answer = 2; // anything but yes keeps the window open and writes nothing
    form.okClick();
    EXPECT_EQ(messages.questions, QList<int> { 76 });
    EXPECT_TRUE(get_pageText(2).text[3].isEmpty());

    messages.answer = 1;
    form.okClick();
    EXPECT_EQ(form.result(), 1);
    EXPECT_EQ(get_pageText(2).text[3], QStringLiteral("Engine\u00A4unit"));
    EXPECT_TRUE(get_pageText(1).text[3].isEmpty());
}

TEST_F(TranslationEditorTest, TheFilterNarrowsTheGridOnceApplied)
{
    TeditTranslation form;
    form.loadTexts();
    const int all = form.model().rowCount();
    EXPECT_GE(all, 2);
    form.setFilterText(1, "mo*");
    EXPECT_EQ(form.model().rowCount(), all); // filtering waits for the typing to pause
    form.applyFilters();
    EXPECT_EQ(form.model().rowCount(), 1);
    EXPECT_EQ(form.model().index(0, 1).data().toString(), "Motor");
}

TEST_F(TranslationEditorTest, CellsCopyAndPasteAsTabSeparatedText)
{
    TeditTranslation form;
    form.loadTexts();
    TranslationTableModel& model = form.model();
    const int motor = rowOfText(model, "Motor");
    const int pump = rowOfText(model, "Pump");
    ASSERT_GE(motor, 0);
    ASSERT_GE(pump, 0);
    GridTableView& grid = form.grid();
    grid.selectionModel()->select(model.index(motor, 1), QItemSelectionModel::ClearAndSelect);
    grid.copySelection();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Motor\r\n"));

    // Pasted from the context column on: the context stays, the languages take the fields, and a
    // quoted field with a line break arrives with the marker.
    QApplication::clipboard()->setText(QStringLiteral("ignored\tMoteur\t\"Engine\nunit\"\r\n"));
    grid.selectionModel()->select(model.index(motor, 0), QItemSelectionModel::ClearAndSelect);
    grid.pasteClipboard();
    EXPECT_NE(model.index(motor, 0).data().toString(), "ignored");
    EXPECT_EQ(model.index(motor, 1).data().toString(), "Moteur");
    EXPECT_EQ(model.index(motor, 2).data().toString(), QStringLiteral("Engine\u00A4unit"));
    EXPECT_EQ(model.headerData(motor, Qt::Vertical, Qt::DisplayRole).toString(), "*");

    // Delete empties the selected language cells.
    grid.selectionModel()->select(model.index(motor, 2), QItemSelectionModel::ClearAndSelect);
    grid.clearSelectedCells();
    EXPECT_TRUE(model.index(motor, 2).data().toString().isEmpty());
    EXPECT_EQ(model.index(pump, 1).data().toString(), "Pump");
}

TEST_F(TranslationEditorTest, CtrlEnterInACellTypesTheLineBreakMarker)
{
    TeditTranslation form;
    showOpened(form);
    TranslationTableModel& model = form.model();
    const int motor = rowOfText(model, "Motor");
    ASSERT_GE(motor, 0);
    const QString marked = QStringLiteral("Engine\u00A4unit");
    EXPECT_EQ(typeTwoLinesIntoCell(form.grid(), model.index(motor, 2), "Engine", "unit"), marked);
    EXPECT_EQ(model.index(motor, 2).data().toString(), marked);
}

TEST_F(TranslationEditorTest, OpensLargeEnoughForTheGrid)
{
    // The window is sized to its hint as it opens, as far as the screen lets a window grow.
    TeditTranslation form;
    form.loadTexts();
    form.adjustSize();
    const QSize screen = form.screen()->availableGeometry().size() * 2 / 3;
    EXPECT_GE(form.width(), std::min(900, screen.width()));
    EXPECT_GE(form.height(), std::min(600, screen.height()));
}

TEST_F(TranslationEditorTest, WithoutATranslationLanguageANoteSaysWhereToChooseOne)
{
    // The interface is in Swedish: the note comes in it, naming the settings tab.
    const QString languageFile = languageFilePath;
    const int interfaceLanguage = programSettings().languageIndex;
    languageFilePath = shippedLanguageFile();
    programSettings().languageIndex = kSwedish;
    struct Case {
        const char* name;
        bool symbib;
        bool languages;
        int noteText; // 0: no note
    };
    const Case cases[] = {
        { "project with languages", false, true, 0 },
        { "project without languages", false, false, 12309 },
        { "library without languages", true, false, 12310 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.languages)
            doc().projectSetting.translationLang = {};
        // The library of slot 1 is one without languages, whatever an earlier test left there.
        if (c.symbib)
            symbib_reset_slot(1);
        TeditTranslation form;
        form.symbib = c.symbib;
        form.loadTexts();
        auto* note = form.findChild<QLabel*>(QStringLiteral("noLanguageNote"));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->isVisibleTo(&form), c.noteText != 0);
        if (c.noteText != 0) {
            EXPECT_EQ(
                note->text(), lang_get_text_params(c.noteText, kSwedish, lang_get_text(11092, kSwedish)));
            EXPECT_TRUE(note->text().contains(QStringLiteral("Översättningar")));
        }
        // Nothing to translate: the grid, its filters and export/import are disabled.
        EXPECT_EQ(form.grid().isEnabled(), c.languages);
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
            const QString caption = button->text();
            if (caption == lang_get_text(11152, kSwedish) || caption == lang_get_text(11153, kSwedish)
                || caption == lang_get_text(11156, kSwedish)) {
                SCOPED_TRACE(caption.toStdString());
                EXPECT_EQ(button->isEnabled(), c.languages);
            }
        }
    }
    programSettings().languageIndex = interfaceLanguage;
    languageFilePath = languageFile;
}

TEST_F(TranslationEditorTest, TheWidthOfAStretchedLastColumnIsNotKeptForTheNextGrid)
{
    // A project without languages shows the context and one base column, stretched over a wide
    // window; the next grid, with a further language, shows every column within its view.
    settingsFileState.windowLayout.translationFilterColumns.reset();
    const auto languages = doc().projectSetting.translationLang;
    doc().projectSetting.translationLang = {};
    {
        TeditTranslation wide;
        wide.loadTexts();
        wide.resize(1500, 610);
        wide.show();
        QApplication::processEvents();
        wide.hide();
    }
    doc().projectSetting.translationLang = languages;
    TeditTranslation form;
    showOpened(form);
    GridTableView& grid = form.grid();
    ASSERT_EQ(form.model().columnCount(), 3);
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        EXPECT_LT(grid.columnViewportPosition(column), grid.viewport()->width());
    }
    form.hide();
    settingsFileState.windowLayout.translationFilterColumns.reset();
}

// Each filter box stands over its column: at the column's place and as wide as it, as the grid
// opens with the widths kept from the last run, after the user widens a column and after the
// grid is scrolled sideways.
TEST_F(TranslationEditorTest, TheFilterBoxesStandOverTheirColumns)
{
    settingsFileState.windowLayout.translationFilterColumns = std::vector<qint32> { 140, 330, 90 };
    TeditTranslation form;
    showOpened(form);
    GridTableView& grid = form.grid();
    ASSERT_EQ(form.model().columnCount(), 3);
    const auto expectOverColumns = [&](const char* when) {
        SCOPED_TRACE(when);
        QApplication::processEvents();
        const QWidget* cells = grid.viewport();
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(column);
            auto* box = form.findChild<QLineEdit*>(QStringLiteral("filter%1").arg(column));
            ASSERT_NE(box, nullptr);
            const int columnLeft = cells->mapToGlobal(QPoint(grid.columnViewportPosition(column), 0)).x();
            EXPECT_EQ(box->mapToGlobal(QPoint(0, 0)).x(), columnLeft);
            EXPECT_EQ(box->width(), grid.columnWidth(column));
        }
    };
    expectOverColumns("as it opens");
    grid.setColumnWidth(1, 700);
    expectOverColumns("a column widened");
    ASSERT_GT(grid.horizontalScrollBar()->maximum(), 0);
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    expectOverColumns("scrolled sideways");
    form.hide();
    settingsFileState.windowLayout.translationFilterColumns.reset();
}
