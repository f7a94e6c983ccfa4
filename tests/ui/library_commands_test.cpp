// The library commands of the symbol editor: choosing an object from the list opens it in the
// editor, and storing writes the editor's drawing into the library and marks it changed.
#include "editor/symbol_editor_open.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library_fixture.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "support/symbol_editor_fixture.h"
#include "ui/library/library_commands.h"
#include "ui/library/symbol_properties_form.h"
#include "ui/modal_runner.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QTabWidget>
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

TEST_F(LibraryCommands, ANewSymbolIsCreatedFromThePropertiesDialogOpenedAndStored)
{
    struct Case {
        const char* name;
        int typeItem; // the row chosen in the type list
        qint32 typ;
        QString symbolName; // empty: the dialog is cancelled
        double size;
    };
    const Case cases[] = {
        { "a terminal", 2, 142, QStringLiteral("x1"), 40 },
        { "a cross reference symbol", 11, 158, QStringLiteral("REF"), 100 },
        { "cancelled, no symbol", 0, 0, {}, 100 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = symbibSlot(1).entryCount();
        symbolEditor() = {};
        doc().modified = false;
        bool tabsHidden = false;
        ScopedModalHandler answer([&](QDialog& dialog) {
            auto& form = dynamic_cast<Tsymbib_symbol&>(dialog);
            tabsHidden = !form.pages()->isTabVisible(2) && !form.pages()->isTabVisible(3);
            if (c.symbolName.isEmpty())
                return 2;
            form.typeBox()->setCurrentIndex(c.typeItem);
            form.nameEdit()->setText(c.symbolName);
            form.descriptionEdit()->setText(QStringLiteral("made here"));
            form.xSizeEdit()->setValue(c.size);
            form.okClick();
            return form.result();
        });

        symbib_new_symbol_command();

        EXPECT_TRUE(tabsHidden);
        if (c.symbolName.isEmpty()) {
            EXPECT_EQ(symbibSlot(1).entryCount(), before);
            EXPECT_EQ(symbolEditor().openSymbibObjekt, 0);
            continue;
        }
        const qint32 id = before;
        ASSERT_EQ(symbibSlot(1).entryCount(), before + 1);
        const symbolBib_v200 h = symbib_get_symbolBib(1, id);
        EXPECT_EQ(h.symbolNamn, c.symbolName.toUpper());
        EXPECT_EQ(h.beskrivning[0], QStringLiteral("made here"));
        EXPECT_EQ(h.edit_XSize, qRound(c.size * 10000));
        EXPECT_EQ(h.edit_gridSetting, 25000);
        EXPECT_EQ(symbib_get_index_typ(1, id), c.typ);
        EXPECT_EQ(symbolEditor().openSymbibObjekt, id);
        EXPECT_TRUE(doc().modified);
        symbib_store_symbol_command();
        EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.first();
    }
    destroySymbolPropertiesForm();
}

} // namespace
