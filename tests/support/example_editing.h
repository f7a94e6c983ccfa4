// The fixture of the ui tests that edit the opened example project through the editor's commands
// and the objects' dialogs: the dialogs shown as the program shows them, and everything the
// edits leave (forms, tool state, the project, its tree) taken away after each test.
#pragma once

#include "editor/object_dialog_view.h"
#include "model/editor_state.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "render/page_open.h"
#include "render/project_tree.h"
#include "support/open_example.h"
#include "ui/dialogs/edit_symbol_form.h"
#include "ui/dialogs/object_property_forms.h"

#include <gtest/gtest.h>

class ExampleEditingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(example.opened);
        m_view = installObjectDialogView(&objectDialogsUi());
    }
    void TearDown() override
    {
        installObjectDialogView(m_view);
        destroyEditSymbolForm();
        destroyObjectPropertyForms();
        editorState() = {};
        close_document();
        clear_projektMMTree();
    }
    // Opens circuit page `page` as the project tree does.
    static void openPage(int page)
    {
        oppnaSida(1, 0, 1, 0, 0, page, 1);
        ASSERT_EQ(doc().pageSetting.ref_nuSida, page);
    }
    // Opens the circuit page that shows placed symbol `row`.
    static void openPageOf(int row) { openPage(get_pageSymbol_Memory(row).page_Ref); }

    ProjectSessionFixture fixture;
    OpenExample example { fixture };

private:
    ObjectDialogView* m_view = nullptr;
};
