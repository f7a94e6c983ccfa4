// The comparison of a layout page with the library: each pending question is asked once per
// walk, an answer that changes the record asks for a reload, and one that changes nothing
// leaves the question for the next opening.
#include "layout/layout_compare.h"
#include "layout/layout_page_fixture.h"
#include "layout/layout_symbols.h"

#include <gtest/gtest.h>

namespace
{

// Opens the layout page as the page open does: the pass, then, when it found differences, the
// comparison; again while the comparison changed a record. The number of loads.
int openAndCompare(int maxLoads = 5)
{
    int loads = 0;
    while (loads < maxLoads) {
        ++loads;
        LayoutPageTest::openLayoutPage();
        if (draw_page_macroLayout(false) || !update_layout_objects_from_library())
            break;
    }
    return loads;
}

} // namespace

TEST_F(LayoutPageTest, AChangedLibrarySymbolIsUpdatedOnceAndTheOpeningStops)
{
    const int row = placedLayout(symbolA, 0, component);
    // The component now names another layout symbol.
    setComponentLayoutSymbol(component, bibID_get_record(symbolB));
    messages.answer = 1;
    EXPECT_EQ(openAndCompare(), 2);
    EXPECT_EQ(messages.questions, QList<int> { 26 });
    EXPECT_EQ(get_pageMacroLayoutTyp(row).bibID, symbolB);
    // The next opening finds nothing to ask.
    messages.questions.clear();
    EXPECT_EQ(openAndCompare(), 1);
    EXPECT_TRUE(messages.questions.isEmpty());
}

TEST_F(LayoutPageTest, AQuestionWhoseAnswerChangesNothingComesBackAtTheNextOpeningOnly)
{
    const qint32 other = addComponent(QStringLiteral("C2"), bibID_get_record(symbolA));
    const int symbol = placedSymbol(QStringLiteral("K1"), other);
    const int row = placedLayout(symbolA, symbol, component);
    messages.answer = 2;
    EXPECT_EQ(openAndCompare(), 1);
    EXPECT_EQ(messages.questions, QList<int> { 22 });
    const pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
    EXPECT_TRUE(m.aktiv);
    EXPECT_EQ(m.filID_EDS, symbol);
    EXPECT_EQ(m.komp_Ref, component);
    EXPECT_EQ(openAndCompare(), 1);
    EXPECT_EQ(messages.questions, (QList<int> { 22, 22 }));
}

TEST_F(LayoutPageTest, TheAnswersUnlinkDeleteOrMakeAnOutline)
{
    const qint32 withoutSymbol = addComponent(QStringLiteral("C0"), 0);
    struct Case {
        const char* name;
        qint32 layoutComponent;
        int answer;
        bool aktiv;
        qint32 bibID; // -1: not checked
        qint32 komp_Ref;
        qint32 sizeX;
    };
    const Case cases[] = {
        { "27 answered 1 becomes an outline of the component's size", withoutSymbol, 1, true, 0,
            withoutSymbol, 500000 },
        { "27 answered 2 drops the component", withoutSymbol, 2, true, symbolA, 0, 0 },
        { "27 answered 3 deletes", withoutSymbol, 3, false, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = placedLayout(symbolA, 0, c.layoutComponent);
        messages.answer = c.answer;
        messages.questions.clear();
        openAndCompare(1);
        EXPECT_EQ(messages.questions, QList<int> { 27 });
        const pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
        EXPECT_EQ(m.aktiv, c.aktiv);
        EXPECT_EQ(m.bibID, c.bibID);
        EXPECT_EQ(m.komp_Ref, c.komp_Ref);
        EXPECT_EQ(m.sizeX, c.sizeX);
        if (c.answer == 1) {
            for (const macroTextRecord& t : m.texter)
                EXPECT_TRUE(t.man);
        }
        pageMacroLayoutTyp cleared;
        put_pageMacroLayoutTyp(row, cleared);
    }
}
