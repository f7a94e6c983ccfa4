// The cable type and wire type dialogs driven as a user fills them: objects created with rows
// through the library tree's new command, edited, copied and pasted into a second library, and
// sizes that cannot be stored refused with a message that names the field.
#include "formats/library/symbib_cable_wire_types.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_objects_fixture.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/symbib_state.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "support/shown_numbers.h"
#include "ui/library/cable_wire_type_forms.h"
#include "ui/library/library_commands.h"
#include "ui/modal_runner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

namespace
{

struct TypeCase {
    const char* name;
    qint32 typ;
    int treeGroup;
};

class CableWireTypeForms : public ShippedLanguage, public ::testing::WithParamInterface<TypeCase>
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        symbib_reset_state();
        installSymbibSlotAccess();
        symbib_useTranslation = 0;
        makeLibraryWithDefaults();
    }
    void TearDown() override
    {
        destroyLibraryObjectForms();
        symbib_reset_state();
        ShippedLanguage::TearDown();
    }

    // A library whose header names a default currency and the three default cable units.
    void makeLibraryWithDefaults()
    {
        makeLibrary(1, { { 0, 1 } });
        currency = addCurrency(1, QStringLiteral("SEK"), 1, 1);
        unit = addUnit(1, QStringLiteral("mm²"), QStringLiteral("square millimetre"));
        pack = addUnit(1, QStringLiteral("m"), QStringLiteral("metre"));
        auto& defaults = symbibSlot(1).index[0].start_E1;
        defaults[1] = currency;
        defaults[6] = unit;
        defaults[7] = pack;
        defaults[8] = unit;
    }

    // Answers the object dialog with `object` and the row dialog with `row`; each returns what
    // its dialog closed with.
    static ModalRunner::Handler user(
        std::function<void(TypeObjectForm&)> object, std::function<void(TypeRowForm&)> row = {})
    {
        return [object, row](QDialog& dialog) {
            if (auto* rowForm = qobject_cast<TypeRowForm*>(&dialog)) {
                if (row)
                    row(*rowForm);
                rowForm->okClick();
                return rowForm->result();
            }
            auto& form = static_cast<TypeObjectForm&>(dialog);
            object(form);
            form.okClick();
            return form.result();
        };
    }

    static void fillRow(TypeRowForm& row, const QString& size, const QString& price)
    {
        if (row.nameEdit())
            row.nameEdit()->setText(QStringLiteral("3G1,5"));
        if (row.colourCodeEdit()) {
            row.colourCodeEdit()->setText(QStringLiteral("BK"));
            row.colourNameEdit()->setText(QStringLiteral("black"));
        }
        if (row.conductorsEdit()) {
            row.conductorsEdit()->setText(QStringLiteral("2"));
            row.earthBox()->setChecked(true);
        }
        row.orderEdit()->setText(QStringLiteral("ORD-1"));
        row.sizeEdit()->setText(size);
        row.packEdit()->setText(QStringLiteral("100"));
        row.priceEdit()->setText(price);
        row.discountEdit()->setText(QStringLiteral("10"));
    }

    // Conductor names typed into the conductor grid of a cable type.
    static void nameConductors(TypeObjectForm& form)
    {
        QTableWidget* grid = form.conductorGrid();
        if (!grid)
            return;
        const QStringList names = { QStringLiteral("BN"), QStringLiteral("BU"), QStringLiteral("GNYE") };
        for (int r = 0; r < grid->rowCount() && r < names.size(); ++r)
            grid->item(r, 1)->setText(names[r]);
    }

    ScopedMessageWindows messages;
    qint32 currency = 0;
    qint32 unit = 0;
    qint32 pack = 0;
};

} // namespace

TEST_P(CableWireTypeForms, CreatedEditedCopiedAndPastedThroughTheDialogs)
{
    const TypeCase& c = GetParam();
    QString unitPrice;
    {
        ScopedModalHandler handler(user(
            [&](TypeObjectForm& form) {
                form.nameEdit()->setText(QStringLiteral(" NYM "));
                form.memo()->setPlainText(QStringLiteral("\nInstallation cable  \n"));
                form.addButton()->click();
                nameConductors(form);
            },
            [&](TypeRowForm& row) {
                fillRow(row, QStringLiteral("1,5"), QStringLiteral("1000"));
                unitPrice = row.unitPriceLabel()->text();
            }));
        const qint32 id = symbibPop_addClick(c.treeGroup);
        ASSERT_GT(id, 1);
        EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.size();
        EXPECT_EQ(unitPrice, shown_decimals(QStringLiteral("9.00")));
        symbibTypeObject stored;
        ASSERT_TRUE(symbib_type_object_load(1, c.typ, id, stored));
        EXPECT_EQ(stored.name, QStringLiteral("NYM"));
        EXPECT_EQ(stored.descriptions[0], QStringLiteral("Installation cable"));
        EXPECT_EQ(stored.currency, currency);
        EXPECT_EQ(stored.highestRow, 1);
        if (c.typ == symbibTyp_cableType) {
            ASSERT_EQ(stored.cableRows.size(), 1u);
            EXPECT_EQ(stored.cableRows[0].c3_x100, 150);
            EXPECT_EQ(stored.cableRows[0].c4_unit, unit);
            EXPECT_EQ(stored.cableRows[0].c9_unit, pack);
            EXPECT_EQ(stored.cableRows[0].c10_x100, 100000);
            EXPECT_EQ(stored.conductors.kabelFarger,
                (std::vector<QString> { QStringLiteral("BN"), QStringLiteral("BU") }));
            EXPECT_EQ(stored.conductors.kabelFarger_jord, QStringLiteral("GNYE"));
        } else {
            ASSERT_EQ(stored.wireRows.size(), 1u);
            EXPECT_EQ(stored.wireRows[0].c1_x100, 150);
            EXPECT_EQ(stored.wireRows[0].c3_text, QStringLiteral("BK"));
            EXPECT_EQ(stored.wireRows[0].c7_unit, pack);
        }

        // Edit: the name changes, the row stays.
        ScopedModalHandler edit(user([](TypeObjectForm& form) {
            EXPECT_EQ(form.rowGrid()->rowCount(), 1);
            form.nameEdit()->setText(QStringLiteral("NYM-J"));
        }));
        EXPECT_EQ(symbib_object_edit_command(c.typ, id), id);
        ASSERT_TRUE(symbib_type_object_load(1, c.typ, id, stored));
        EXPECT_EQ(stored.name, QStringLiteral("NYM-J"));
        EXPECT_EQ(stored.cableRows.size() + stored.wireRows.size(), 1u);

        ASSERT_TRUE(symbib_object_copy_command(c.typ, id));
    }

    // The user opens a second library and pastes there.
    symbib_reset_state();
    makeLibraryWithDefaults();
    addCompany(1, QStringLiteral("Filler"));
    QString title;
    ScopedModalHandler paste(user([&](TypeObjectForm& form) { title = form.windowTitle(); }));
    const qint32 pasted = symbib_object_paste_command();
    ASSERT_GT(pasted, 1);
    EXPECT_TRUE(title.contains(
        lang_get_text(c.typ == symbibTyp_cableType ? 222 : 224, programSettings().languageIndex)))
        << title.toStdString();
    symbibTypeObject inB;
    ASSERT_TRUE(symbib_type_object_load(1, c.typ, pasted, inB));
    EXPECT_EQ(inB.name, QStringLiteral("NYM-J"));
    EXPECT_EQ(inB.currency, currency);
    EXPECT_EQ(inB.cableRows.size() + inB.wireRows.size(), 1u);
}

TEST_P(CableWireTypeForms, SizesThatCannotBeStoredAreRefusedNamingTheField)
{
    const TypeCase& c = GetParam();
    struct Case {
        const char* size;
        const char* price;
        int error;
    };
    // The edits refuse letters as they are typed; a text put in whole is checked at OK.
    const Case cases[] = {
        { "abc", "1", 887 },
        { "", "1", 887 },
        { "99999999", "1", 888 },
        { "0", "1", 888 },
        { "1,5", "99999999", 888 },
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.size);
        messages.errors.clear();
        messages.errorBodies.clear();
        int rowResult = -1;
        ScopedModalHandler handler([&](QDialog& dialog) {
            if (auto* row = qobject_cast<TypeRowForm*>(&dialog)) {
                fillRow(*row, QStringLiteral("1"), QStringLiteral("1"));
                row->sizeEdit()->setText(QString::fromUtf8(bad.size));
                row->priceEdit()->setText(QString::fromUtf8(bad.price));
                row->setResult(0);
                row->okClick();
                rowResult = row->result();
                return 2;
            }
            auto& form = static_cast<TypeObjectForm&>(dialog);
            form.nameEdit()->setText(QStringLiteral("bad"));
            form.addButton()->click();
            return 2;
        });
        EXPECT_EQ(symbibPop_addClick(c.treeGroup), 0);
        EXPECT_EQ(rowResult, 0); // the row dialog stayed open
        ASSERT_EQ(messages.errors, QList<int> { bad.error });
        const QString field = lang_get_text(QString::fromUtf8(bad.price) == QStringLiteral("1") ? 1579 : 1585,
            programSettings().languageIndex);
        EXPECT_TRUE(messages.errorBodies[0].contains(field)) << messages.errorBodies[0].toStdString();
    }
    // A letter cannot be typed into a size.
    TypeRowForm* row = type_object_form(c.typ)->rowForm();
    int position = 0;
    QString typed = QStringLiteral("1a");
    EXPECT_EQ(row->sizeEdit()->validator()->validate(typed, position), QValidator::Invalid);
}

TEST_P(CableWireTypeForms, ANewObjectWithoutNameOrCurrencyIsRefused)
{
    const TypeCase& c = GetParam();
    symbibSlot(1).index[0].start_E1[1] = 0; // no default currency
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TypeObjectForm&>(dialog);
        form.nameEdit()->setText(QStringLiteral("  "));
        form.okClick();
        EXPECT_EQ(form.result(), 0);
        return 2;
    });
    const int entries = symbibSlot(1).entryCount();
    EXPECT_EQ(symbibPop_addClick(c.treeGroup), 0);
    EXPECT_EQ(messages.errors,
        c.typ == symbibTyp_cableType ? (QList<int> { 268, 270 }) : (QList<int> { 300, 302 }));
    EXPECT_EQ(symbibSlot(1).entryCount(), entries);
}

TEST_P(CableWireTypeForms, EnterOnTheRowGridChangesTheRowInsteadOfClosing)
{
    const TypeCase& c = GetParam();
    int rowDialogs = 0;
    int objectResult = -1;
    ScopedModalHandler handler([&](QDialog& dialog) {
        if (auto* row = qobject_cast<TypeRowForm*>(&dialog)) {
            ++rowDialogs;
            fillRow(*row, QStringLiteral("2,5"), QStringLiteral("10"));
            row->okClick();
            return row->result();
        }
        auto& form = static_cast<TypeObjectForm&>(dialog);
        form.setResult(0);
        form.nameEdit()->setText(QStringLiteral("H05"));
        form.addButton()->click();
        form.rowGrid()->setFocus();
        form.rowGrid()->setCurrentCell(0, 1);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &enter);
        objectResult = form.result();
        return 2;
    });
    EXPECT_EQ(symbibPop_addClick(c.treeGroup), 0);
    EXPECT_EQ(rowDialogs, 2); // added, then changed by Enter
    EXPECT_EQ(objectResult, 0); // the object dialog stayed open
}

INSTANTIATE_TEST_SUITE_P(Kinds, CableWireTypeForms,
    ::testing::Values(
        TypeCase { "cable", symbibTyp_cableType, 10 }, TypeCase { "wire", symbibTyp_wireType, 12 }),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });
