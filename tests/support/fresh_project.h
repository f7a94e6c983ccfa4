// A test fixture whose project is a fresh, empty one with its header rows and a project folder,
// for tests of dialogs that work on the open project's tables.
#pragma once

#include "model/column_store.h"
#include "model/project_document.h"

#include <gtest/gtest.h>

class FreshProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc().replaceWithFresh();
        clear_project_lists();
        add_project_header_rows(20123456);
        doc().projectFolder = QStringLiteral("/tmp/project/");
    }
    void TearDown() override
    {
        clear_project_lists();
        doc().replaceWithFresh();
    }
};
