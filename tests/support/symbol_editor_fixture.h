// The fixture of the symbol editor tests: a library open for editing in slot 1 (with a base
// language and translations in slots 2 and 5) and nothing open in the editor; all of it reset
// afterwards.
#pragma once

#include "editor/symbol_editor_open.h"
#include "formats/library_fixture.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "support/recorded_messages.h"

#include <gtest/gtest.h>

class SymbolEditorLibraryTest : public ::testing::Test
{
public:
    static constexpr qint32 kBaseLanguage = 1053;
    static constexpr qint32 kSecondLanguage = 1031;
    static constexpr qint32 kFifthLanguage = 1036;

protected:
    void SetUp() override
    {
        resetAll();
        openSymbibPath = QStringLiteral("/tmp/editing.qld");
        makeLibrary(1, { { 0, kBaseLanguage }, { 2, kSecondLanguage }, { 5, kFifthLanguage } });
    }
    void TearDown() override { resetAll(); }

    static void resetAll()
    {
        symbib_reset_state();
        doc().replaceWithFresh();
        symbolEditor() = {};
        openSymbibPath.clear();
        openSymbibObjectType = 0;
        symbolEditChanged = false;
    }

    ScopedMessageWindows messages;
};
