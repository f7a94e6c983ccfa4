// The library commands on layout symbols and their variants, as the library tree's popups run
// them: copy and paste of a whole layout symbol, a single variant refused by the whole-symbol
// paste, and variants added, copied, pasted and removed with their messages and question.
#include "formats/library/symbib_layout_symbols.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_fixture.h"
#include "model/copy_buffer_a.h"
#include "model/symbib_state.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "ui/library/layout_variant_text_form.h"
#include "ui/library/library_commands.h"
#include "ui/library/library_object_form.h"
#include "ui/library/symbol_properties_form.h"
#include "ui/modal_runner.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace
{

class LayoutSymbolCommands : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        symbib_reset_state();
        installSymbibSlotAccess();
        clear_copyTarget();
        makeLibrary(1, { { 0, 1 } });
        const layoutSymHeader header { QStringLiteral("K1"), QStringLiteral("contactor"), 400000, 200000,
            25000, true, 0, 0 };
        id = layoutSym_spara(1, 0, 0, header, true, QDateTime::currentDateTime());
        ASSERT_GE(id, 2);
    }
    void TearDown() override
    {
        destroyLibraryObjectForms();
        destroySymbolPropertiesForm();
        symbib_reset_state();
        clear_copyTarget();
        ShippedLanguage::TearDown();
    }

    ScopedMessageWindows messages;
    qint32 id = 0;
};

} // namespace

TEST_F(LayoutSymbolCommands, AWholeLayoutSymbolIsCopiedAndPasted)
{
    // The pasted symbol's properties dialog shows the copied name, which another symbol holds:
    // OK is refused until the user gives it a name of its own.
    QString pastedTitle;
    ScopedModalHandler confirm([&](QDialog& dialog) {
        auto& form = dynamic_cast<Tsymbib_symbol&>(dialog);
        pastedTitle = form.windowTitle();
        form.okClick();
        EXPECT_EQ(form.result(), 0) << "the name K1 is taken";
        form.nameEdit()->setText(QStringLiteral("K2"));
        form.okClick();
        return form.result();
    });
    ASSERT_TRUE(symbib_object_copy_command(symbibTyp_layoutSymbol, id));
    const qint32 pasted = symbib_object_paste_command();
    ASSERT_GT(pasted, id);
    EXPECT_EQ(symbib_get_symbolBib(1, pasted).symbolNamn, QStringLiteral("K2"));
    EXPECT_EQ(layoutSym_variants(1, pasted), std::vector<int> { 1 });
    EXPECT_EQ(symbib_get_symbolBib(1, pasted).edit_gridSetting, 25000);
    EXPECT_FALSE(pastedTitle.isEmpty());
    EXPECT_EQ(messages.errors, QList<int> { 852 });
    messages.errors.clear();

    // One variant in the buffer is not a layout symbol to paste whole.
    ASSERT_TRUE(layoutSym_copy_variant_command(id, 1));
    const int entries = symbibSlot(1).entryCount();
    EXPECT_EQ(symbib_object_paste_command(), 0);
    EXPECT_EQ(messages.errors, QList<int> { 885 });
    EXPECT_EQ(symbibSlot(1).entryCount(), entries);
    // A copy of a variant that does not exist is refused with the type's name.
    messages.errors.clear();
    EXPECT_FALSE(layoutSym_copy_variant_command(id, 5));
    EXPECT_EQ(messages.errors, QList<int> { 921 });
}

TEST_F(LayoutSymbolCommands, VariantsAreAddedPastedAndRemovedAfterTheQuestion)
{
    ASSERT_TRUE(layoutSym_new_variant_command(id));
    ASSERT_TRUE(layoutSym_copy_variant_command(id, 2));
    ASSERT_TRUE(layoutSym_paste_variant_command(id));
    EXPECT_EQ(layoutSym_variants(1, id), (std::vector<int> { 1, 2, 3 }));

    struct Case {
        int answer;
        std::vector<int> left;
    };
    const Case cases[] = { { 2, { 1, 2, 3 } }, { 1, { 1, 3 } } };
    for (const Case& c : cases) {
        messages.questions.clear();
        messages.answer = c.answer;
        EXPECT_EQ(layoutSym_remove_variant_command(id, 2), c.answer == 1);
        EXPECT_EQ(messages.questions, QList<int> { 21 });
        EXPECT_EQ(layoutSym_variants(1, id), c.left);
    }
    // Removing it again: the variant has no block any more.
    messages.errors.clear();
    EXPECT_FALSE(layoutSym_remove_variant_command(id, 2));
    EXPECT_EQ(messages.errors, QList<int> { 884 });

    for (int n = 0; n < 6; ++n)
        ASSERT_TRUE(layoutSym_new_variant_command(id));
    messages.errors.clear();
    EXPECT_FALSE(layoutSym_new_variant_command(id));
    EXPECT_FALSE(layoutSym_paste_variant_command(id));
    EXPECT_EQ(messages.errors, (QList<int> { 882, 882 }));
}

TEST_F(LayoutSymbolCommands, AVariantTextIsEditedAndAnEmptyOneRefused)
{
    ASSERT_TRUE(layoutSym_new_variant_command(id));
    std::vector<symbolFil> second;
    ASSERT_TRUE(symbib_read_variant(1, id, 2, second));
    struct Case {
        const char* typed;
        bool stored;
        QList<int> errors;
    };
    const Case cases[] = { { "   ", false, { 260 } }, { " star-delta ", true, {} } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.errors.clear();
        ScopedModalHandler handler([&](QDialog& dialog) {
            auto& form = static_cast<TeditSymLayoutU&>(dialog);
            form.setResult(0);
            form.textEdit()->setText(QString::fromUtf8(c.typed));
            form.okClick();
            return form.result() == 1 ? 1 : 2;
        });
        EXPECT_EQ(layoutSym_edit_variant_text_command(id, 1), c.stored);
        EXPECT_EQ(messages.errors, c.errors);
    }
    QString text;
    ASSERT_EQ(layoutSym_variant_text(1, id, 1, text), 0);
    EXPECT_EQ(text, QStringLiteral("star-delta"));
    // The other variant, written after the edited one before, still reads whole.
    std::vector<symbolFil> back;
    ASSERT_TRUE(symbib_read_variant(1, id, 2, back));
    EXPECT_EQ(back, second);
    EXPECT_EQ(layoutSym_variants(1, id), (std::vector<int> { 1, 2 }));
}
