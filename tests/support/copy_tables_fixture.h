// The fixture of tests that write copy records: program folders that name the copy targets,
// empty copy-record tables and a fresh document, all put back afterwards.
#pragma once

#include "model/copy_buffer_a.h"
#include "model/program_settings.h"
#include "model/project_document.h"

#include <gtest/gtest.h>

class CopyTablesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedSettings = programSettings();
        set_program_folders(QStringLiteral("/quelt/"));
        copyRecordTables() = {};
        doc().replaceWithFresh();
    }
    void TearDown() override
    {
        copyRecordTables() = {};
        programSettings() = m_savedSettings;
        doc().replaceWithFresh();
    }

private:
    ProgramSettings m_savedSettings;
};
