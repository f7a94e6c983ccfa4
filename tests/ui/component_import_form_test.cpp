// The component import dialog driven as a user does: a file read with its first row taken as the
// field captions, rows marked, the run storing them and closing the dialog; Close and Esc close it.
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_objects_fixture.h"
#include "model/library_lookups.h"
#include "model/symbib_state.h"
#include "render/library_tree.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "ui/grid_table_view.h"
#include "ui/library/component_import_form.h"
#include "ui/modal_runner.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace
{

class ComponentImportForm : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        symbib_reset_state();
        installSymbibSlotAccess();
        symbib_useTranslation = 0;
        makeLibrary(1);
        symbib_tree_rebuild();
        componentImportGrid().excelImport_reset_grid(10);
    }
    void TearDown() override
    {
        // The dialog goes before the application does.
        destroyDBimport();
        componentImportGrid().excelImport_reset_grid(10);
        symbib_tree_clear();
        symbib_reset_state();
        ShippedLanguage::TearDown();
    }
    // The texts of every node of the library tree.
    static QStringList treeTexts()
    {
        QStringList texts;
        std::function<void(const SymbibTreeNode&)> visit = [&](const SymbibTreeNode& node) {
            texts << node.text;
            for (const auto& child : node.children)
                visit(*child);
        };
        for (const auto& root : libraryTree().nodes.roots)
            visit(*root);
        return texts;
    }
    ScopedMessageWindows messages;
    QTemporaryDir dir;
};

} // namespace

TEST_F(ComponentImportForm, AFileWithCaptionsImportsItsMarkedRowsAndCloses)
{
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Order number;Description;Price\r\nK-1;Contactor;12,50\r\nK-2;Relay;3\r\n");
    file.close();
    messages.answer = 1; // question 80: take the first row's captions
    QStringList treeWhileOpen;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TdBimport&>(dialog);
        EXPECT_EQ(form.existingChoice()->currentIndex(), 1);
        form.readFile(path);
        EXPECT_EQ(
            form.model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Price"));
        // The headings are no row of the grid: "Mark all" marks the two components.
        EXPECT_EQ(
            form.model()->data(form.model()->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("K-1"));
        form.findChild<QPushButton*>(QStringLiteral("mbAll"))->click();
        form.importClick();
        // The library tree shows the new components while the dialog is still open.
        treeWhileOpen = treeTexts();
        return form.result();
    });
    EXPECT_TRUE(dBimport().run());
    EXPECT_EQ(messages.questions, QList<int> { 80 });
    EXPECT_EQ(messages.errors, QList<int> { 334 });
    komponentRecord k;
    ASSERT_TRUE(komponent_load(1, symbib_find_duplicate_name(1, QStringLiteral("K-1"), 191, 0, 0), k));
    EXPECT_EQ(k.price, 1250);
    EXPECT_EQ(k.description[0], QStringLiteral("Contactor"));
    EXPECT_TRUE(treeWhileOpen.contains(QStringLiteral("K-1, Contactor")));
    EXPECT_TRUE(treeWhileOpen.contains(QStringLiteral("K-2, Relay")));
    // Every row was stored: none is left for the next showing.
    for (int r = 1; r < componentImportGrid().rowCount(); ++r)
        EXPECT_FALSE(componentImportGrid().holdsData(r)) << r;
}

// The window closes by its Close button and by Esc, importing nothing.
TEST_F(ComponentImportForm, CloseAndEscCloseTheWindowWithoutImporting)
{
    const std::function<void(TdBimport&)> ways[] = {
        [](TdBimport& form) { form.findChild<QPushButton*>(QStringLiteral("close"))->click(); },
        [](TdBimport& form) { QTest::keyClick(&form, Qt::Key_Escape); },
    };
    for (size_t way = 0; way < std::size(ways); ++way) {
        bool closeShown = false;
        int result = 0;
        ScopedModalHandler handler([&](QDialog& dialog) {
            auto& form = static_cast<TdBimport&>(dialog);
            closeShown = form.findChild<QPushButton*>(QStringLiteral("close"))->isVisibleTo(&form);
            form.setResult(0);
            ways[way](form);
            result = form.result();
            return result;
        });
        EXPECT_FALSE(dBimport().run()) << way;
        EXPECT_TRUE(closeShown) << way;
        EXPECT_NE(result, 0) << way;
    }
    EXPECT_TRUE(messages.errors.isEmpty());
}

// The file choice offers each kind of file once, with its pattern written once.
TEST_F(ComponentImportForm, TheFileChoiceNamesEachKindOfFileOnce)
{
    QStringList filters;
    ScopedModalHandler handler([&](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            filters = files->nameFilters();
            return 0;
        }
        dialog.findChild<QPushButton*>(QStringLiteral("impSel"))->click();
        return 0;
    });
    dBimport().run();
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0].count(QStringLiteral("(*.xls)")), 1) << filters[0].toStdString();
    EXPECT_EQ(filters[1].count(QStringLiteral("(*.csv)")), 1) << filters[1].toStdString();
}
