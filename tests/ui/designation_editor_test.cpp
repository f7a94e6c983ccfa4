// Tests of the designation editor: its grids, the checks at OK and Cancel, and a rename that
// merges two designations through the dialog.
#include "model/column_store.h"
#include "model/designation_lookups.h"
#include "model/library_slot_access.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "support/recorded_messages.h"
#include "ui/modal_runner.h"
#include "ui/projectsetup/designation_combos.h"
#include "ui/projectsetup/designation_editor.h"
#include "ui/shell/menu_commands.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace
{

class DesignationEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clear_project_lists();
        add_project_header_rows(20123456);
        doc().projectSetting = {};
        add_instSummary({ true, "A1", {}, {} }); // 1
        add_instSummary({ false, "gone", {}, {} }); // 2, not shown
        add_instSummary({ true, "A3", { "third" }, {} }); // 3
        add_locSummary({ true, "L1", {}, {} }); // 1
        pageSummary page;
        page.aktiv = true;
        page.inst_Ref = 3;
        page.loc_Ref = 1;
        page.sidnummer = 1;
        pageRow = add_pageSummary(page);
        form.FormShow();
    }
    void TearDown() override
    {
        clear_project_lists();
        doc().projectSetting = {};
    }
    QTableWidget& grid(DesignationKind kind) { return *form.grid(kind); }
    QString text(DesignationKind kind, int row, int column) { return grid(kind).item(row, column)->text(); }

    TeditInstLocFunc form;
    int pageRow = 0;
};

TEST_F(DesignationEditorTest, GridsListActiveRowsWithUseMarksAndAPlaceholder)
{
    QTableWidget& inst = grid(DesignationKind::Installation);
    ASSERT_EQ(inst.rowCount(), 2);
    EXPECT_EQ(text(DesignationKind::Installation, 0, TeditInstLocFunc::RowColumn), "1");
    EXPECT_EQ(text(DesignationKind::Installation, 1, TeditInstLocFunc::RowColumn), "3");
    EXPECT_EQ(text(DesignationKind::Installation, 1, TeditInstLocFunc::DescriptionColumn), "third");
    EXPECT_NE(text(DesignationKind::Installation, 0, TeditInstLocFunc::UsedColumn),
        text(DesignationKind::Installation, 1, TeditInstLocFunc::UsedColumn)); // only 3 is used
    // No function: one row that can be neither selected nor edited.
    QTableWidget& func = grid(DesignationKind::Function);
    ASSERT_EQ(func.rowCount(), 1);
    EXPECT_EQ(text(DesignationKind::Function, 0, TeditInstLocFunc::RowColumn), "0");
    EXPECT_FALSE(func.item(0, TeditInstLocFunc::NameColumn)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(inst.item(0, TeditInstLocFunc::NameColumn)->flags() & Qt::ItemIsEditable);
}

// Renaming installation 3 to "A1" merges it into row 1 after question 9: the page follows and
// row 3 is freed. An empty name is refused first, and Cancel after edits asks question 10.
TEST_F(DesignationEditorTest, RenameMergesAfterTheChecks)
{
    ScopedMessageWindows messages;
    form.setResult(0);
    grid(DesignationKind::Installation).item(1, TeditInstLocFunc::NameColumn)->setText("  ");
    EXPECT_TRUE(form.changed);
    form.okClick();
    EXPECT_EQ(messages.errors, QList<int>({ 367 }));
    EXPECT_EQ(form.result(), 0);

    grid(DesignationKind::Installation).item(1, TeditInstLocFunc::NameColumn)->setText(" A1 ");
    messages.answer = 2;
    form.cancelButton()->click();
    EXPECT_EQ(messages.questions, QList<int>({ 10 }));
    EXPECT_EQ(form.result(), 0);
    form.okClick();
    EXPECT_EQ(messages.questions, QList<int>({ 10, 9 }));
    EXPECT_EQ(form.result(), 0);
    EXPECT_EQ(get_pageSummary(pageRow).inst_Ref, 3);

    messages.answer = 1;
    form.okClick();
    EXPECT_EQ(form.result(), 1);
    EXPECT_TRUE(form.updateTreeView);
    EXPECT_EQ(get_pageSummary(pageRow).inst_Ref, 1);
    EXPECT_FALSE(get_instSummary(3).aktiv);
    EXPECT_EQ(get_instSummary_name(1), "A1");
}

TEST_F(DesignationEditorTest, OkWithoutEditsWritesNothing)
{
    ScopedMessageWindows messages;
    doc().modified = false;
    form.setResult(0);
    form.okClick();
    EXPECT_EQ(form.result(), 1);
    EXPECT_TRUE(messages.questions.isEmpty());
    EXPECT_FALSE(doc().modified);
    EXPECT_FALSE(form.updateTreeView);
}

// The menu command asks to save unsaved changes first (answer 3 gives up) and then shows the
// editor on the project's designations.
TEST_F(DesignationEditorTest, TheMenuCommandShowsTheEditor)
{
    ScopedMessageWindows messages;
    doc().projectFolder = QStringLiteral("/projects/Plant/");
    int shown = 0;
    ScopedModalHandler handler([&](QDialog& d) {
        auto* editor = qobject_cast<TeditInstLocFunc*>(&d);
        if (!editor)
            return 0;
        ++shown;
        EXPECT_EQ(editor->grid(DesignationKind::Installation)->rowCount(), 2);
        editor->okClick();
        return editor->result();
    });
    doc().modified = true;
    messages.answer = 3;
    instlocFunc120Click();
    EXPECT_EQ(messages.questions, QList<int>({ 64 }));
    EXPECT_EQ(shown, 0);

    doc().modified = false;
    instlocFunc120Click();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(editInstLocFunc().changed);
    doc().projectFolder.clear();
}

// Registered combo boxes get the names of their kind; a box registered to be cleared loses its
// text, the others keep it.
TEST_F(DesignationEditorTest, FillsTheRegisteredCombos)
{
    QComboBox installations, locations;
    installations.setEditable(true);
    installations.setEditText("typed");
    locations.setEditable(true);
    locations.setEditText("typed");
    register_instLocFunc_combo(DesignationKind::Installation, &installations);
    register_instLocFunc_combo(DesignationKind::Location, &locations, true);
    fill_instLocFunc_combos();
    ASSERT_EQ(installations.count(), 2);
    EXPECT_EQ(installations.itemText(1), "A3");
    EXPECT_EQ(installations.currentText(), "typed");
    ASSERT_EQ(locations.count(), 1);
    EXPECT_EQ(locations.currentText(), QString());
}

} // namespace
