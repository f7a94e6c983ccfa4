// The library commands of the symbol editor: choosing an object from the list opens it in the
// editor, and storing writes the editor's drawing into the library and marks it changed.
#include "editor/symbol_editor_open.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library_fixture.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "support/symbol_editor_fixture.h"
#include "ui/library/library_commands.h"
#include "ui/modal_runner.h"

#include <QInputDialog>
#include <gtest/gtest.h>

namespace
{

class LibraryCommands : public SymbolEditorLibraryTest
{
protected:
    void SetUp() override
    {
        SymbolEditorLibraryTest::SetUp();
        coil = addSymbol(1, newHeader(140, QStringLiteral("COIL")), 1);
        lamp = addSymbol(1, newHeader(140, QStringLiteral("LAMP")), 1);
        symbolBib_v200 h = newHeader(140, QStringLiteral("RELAY"));
        relay = symbibSlot(1).entryCount();
        h.start_E1[1] = qint32(symbib_append_variant_block(
            1, relay, 1, h, { element(133, 0, 0, QStringLiteral("-K")), element(1, 0, 0) }));
        addObject(1, h);
    }

    qint32 coil = 0;
    qint32 lamp = 0;
    qint32 relay = 0;
};

TEST_F(LibraryCommands, TheChosenObjectOpensAndIsStoredBack)
{
    QStringList offered;
    ScopedModalHandler choose([&](QDialog& dialog) {
        auto& input = dynamic_cast<QInputDialog&>(dialog);
        offered = input.comboBoxItems();
        input.setTextValue(QStringLiteral("LAMP"));
        return int(QDialog::Accepted);
    });

    symbib_open_symbol_command();

    EXPECT_EQ(
        offered, (QStringList { QStringLiteral("COIL"), QStringLiteral("LAMP"), QStringLiteral("RELAY") }));
    EXPECT_EQ(symbolEditor().openSymbibObjekt, lamp);
    EXPECT_EQ(openSymbibObjectType, 140);

    // The lamp's drawing has a graphic and a text of kind 7, no designation: the store refuses.
    symbib_store_symbol_command();
    EXPECT_EQ(messages.errors, (QList<int> { 875, 922 }));
    EXPECT_FALSE(doc().modified);
}

TEST_F(LibraryCommands, AStoredObjectMarksTheLibraryChanged)
{
    ScopedModalHandler choose([](QDialog& dialog) {
        dynamic_cast<QInputDialog&>(dialog).setTextValue(QStringLiteral("RELAY"));
        return int(QDialog::Accepted);
    });
    symbib_open_symbol_command();
    ASSERT_EQ(symbolEditor().openSymbibObjekt, relay);

    symbib_store_symbol_command();

    EXPECT_TRUE(messages.errors.isEmpty());
    EXPECT_TRUE(doc().modified);
    std::vector<symbolFil> stored;
    ASSERT_TRUE(symbib_read_variant(1, relay, 1, stored));
    EXPECT_EQ(stored.size(), 3u); // the symbol's own element, its designation and the graphic
}

TEST_F(LibraryCommands, CancellingTheListOpensNothing)
{
    ScopedModalHandler cancel([](QDialog&) { return int(QDialog::Rejected); });
    symbib_open_symbol_command();
    EXPECT_EQ(symbolEditor().openSymbibObjekt, 0);
    symbib_store_symbol_command();
    EXPECT_TRUE(messages.errors.isEmpty());
}

} // namespace
