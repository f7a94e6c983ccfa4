// A test of the project font's metric tables and text drawing: the metric files in a folder of
// its own, the font tables made, and the render state fresh in `mode`; all put back afterwards.
#pragma once

#include "model/project_document.h"
#include "render/font_metrics.h"
#include "render/output_modes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class FontMetricFixture : public ::testing::Test
{
protected:
    explicit FontMetricFixture(int mode)
        : m_mode(mode)
    {
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        setFontMetricFolder(m_dir.path());
        textout_initiate_FontBitmap();
        renderState() = {};
        renderState().outputMode = m_mode;
    }
    void TearDown() override
    {
        textout_free_FontBitmap();
        setFontMetricFolder(QString());
        doc().projectSetting = {};
        renderState() = {};
    }
    QTemporaryDir m_dir;

private:
    int m_mode;
};
