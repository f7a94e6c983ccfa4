// Test helper: points the lookups at the language files the build compiled (in the build's
// program folder), in English.
#pragma once

#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"

#include <QDir>
#include <QString>
#include <gtest/gtest.h>

inline QString shippedLanguageFile()
{
    return QDir(QStringLiteral(QUELT_PROGRAM_DIR)).filePath(QStringLiteral("Quelt.qll"));
}

class ShippedLanguage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        languageFilePath = shippedLanguageFile();
        programSettings().languageIndex = 2;
        ASSERT_TRUE(lang_test_file(languageFilePath)) << languageFilePath.toStdString();
    }
    void TearDown() override
    {
        languageFilePath.clear();
        programSettings().languageIndex = kLanguageIndexUnset;
    }
};
