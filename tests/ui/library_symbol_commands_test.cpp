// The library tree's group popup as it opens: its add item named after the node's family, and
// its paste item shown only for a copied object that the node's group takes in.
#include "model/copy_buffer_a.h"
#include "model/symbib_state.h"
#include "support/shipped_language.h"
#include "ui/library/library_symbol_commands.h"

#include <gtest/gtest.h>

namespace
{

// Each test asks symbibPopPopup for the popup's state directly, so no window or tree is built.
// What it answers hangs on its two arguments and on globals the fixture sets: the shipped
// language, a library path that is not empty, and copy buffer A, emptied before and after each
// test so that no copied object reaches the next one.
class SymbibPopTest : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        openSymbibPath = QStringLiteral("/tmp/editing.qld");
        copyBufferA().clear();
    }
    void TearDown() override
    {
        copyBufferA().clear();
        openSymbibPath.clear();
        ShippedLanguage::TearDown();
    }
    static void copied(qint32 typ, qint32 x1 = 0)
    {
        // The buffer is emptied first, so the new record is the only one in it, however often a
        // test calls this.
        copyBufferA().clear();
        copyRecord_Memory first;
        first.typ = typ;
        first.x1 = x1;
        put_copyRecord_A(-1, first);
    }
    // The language index is read at each call, so an expected caption follows the language in
    // force when it is built.
    static QString text(int n) { return lang_get_text(n, programSettings().languageIndex); }
};

TEST_F(SymbibPopTest, ThePasteItemShowsForWhatTheGroupTakesIn)
{
    struct Case {
        const char* name;
        qint32 copiedTyp;
        qint32 copiedX1;
        int lista;
        bool visible;
    };
    // Type 191 is taken by list 2 but not by list 4, so the group counts as well as the copied
    // type. Type 200 on list 6 is taken with x1 at 0 and refused with x1 at 1.
    const Case cases[] = {
        { "a component on the components", 191, 0, 2, true },
        { "a component on the currencies", 191, 0, 4, false },
        { "a library symbol on the symbols", 178, 0, 1, false },
        { "a whole layout symbol on the layout symbols", 200, 0, 6, true },
        { "one layout symbol variant on the layout symbols", 200, 1, 6, false },
        { "a DIN rail on the rails", 210, 0, 7, true },
        { "a page", 179, 0, 2, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copied(c.copiedTyp, c.copiedX1);
        const SymbibPopState st = symbibPopPopup(c.lista, 0);
        EXPECT_EQ(st.pasteVisible, c.visible);
    }
    // The loop ended with a page copied, for which the paste item is hidden, so a component is
    // copied again before its caption is read.
    copied(191);
    EXPECT_EQ(symbibPopPopup(2, 0).pasteCaption, text(105) + QLatin1Char(' ') + text(218).toLower());
}

TEST_F(SymbibPopTest, TheAddItemNamesTheFamilyInLowerCase)
{
    struct Case {
        const char* name;
        int lista;
        qint32 row;
        QString caption;
    };
    // With a list number of -1 the row tells the family: 145 gives text 208, while 999 belongs to
    // none and gets the fixed English words.
    const Case cases[] = {
        { "component group node", 2, 0, text(640) + QLatin1Char(' ') + text(218).toLower() },
        { "symbol kind node", -1, 145, text(640) + QLatin1Char(' ') + text(208).toLower() },
        // Its own text, which must exist: an empty one would leave a blank item.
        { "a node of no family", -1, 999, QStringLiteral("New object ") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(symbibPopPopup(c.lista, c.row).addCaption, c.caption);
    }
}

TEST_F(SymbibPopTest, TheSwedishAddItemTakesTheNounsGender)
{
    programSettings().languageIndex = 1;
    struct Case {
        int lista;
        const char* caption;
    };
    // The captions are written out rather than built from text(), so the form of the adjective is
    // itself checked: "Ny" before "komponent", "Nytt" before the other three.
    const Case cases[] = {
        { 2, "Ny komponent" },
        { 3, "Nytt företag" },
        { 6, "Nytt layoutobjekt" },
        { 13, "Nytt ritningshuvud" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(symbibPopPopup(c.lista, 0).addCaption, QString::fromUtf8(c.caption));
    }
}

} // namespace
