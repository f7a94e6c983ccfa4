// The cable type and wire type dialogs driven as a user fills them: objects created with rows
// through the library tree's new command, edited, copied and pasted into a second library, and
// sizes that cannot be stored refused with a message that names the field.
#include "formats/library/symbib_cable_wire_types.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_objects_fixture.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "support/shown_numbers.h"
#include "support/translation_languages.h"
#include "ui/library/cable_wire_type_forms.h"
#include "ui/library/library_commands.h"
#include "ui/library/search_symbib_form.h"
#include "ui/modal_runner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// One kind of object each test runs for. `typ` selects the stored object type and the form,
// `treeGroup` is what the library tree's new command is given, and `name` becomes the suffix of
// the test's name.
struct TypeCase {
    const char* name;
    qint32 typ;
    int treeGroup;
};

// The tests share the process-wide library slot 1 and the cached dialogs, so SetUp and TearDown
// both reset that state. Without this, objects or forms of one run would still be there for the
// next.
class CableWireTypeForms : public ShippedLanguage, public ::testing::WithParamInterface<TypeCase>
{
protected:
    void SetUp() override
    {
        // The base fixture goes first here and last in TearDown, so the shipped language is in
        // place for as long as the library and its forms are.
        ShippedLanguage::SetUp();
        symbib_reset_state();
        installSymbibSlotAccess();
        symbib_useTranslation = 0;
        makeLibraryWithDefaults();
    }
    void TearDown() override
    {
        // The pick buttons' search window goes before the application does.
        destroySearchSymbib();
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
        // A new object takes its currency and its rows' units from these header entries. The
        // creation test picks none of them, yet expects `currency`, `unit` and `pack` in what was
        // stored.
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
        // The two functions are captured by value because the handler runs after user() has
        // returned; references to its parameters would dangle.
        return [object, row](QDialog& dialog) {
            // The row dialog is opened from inside the object dialog, so the same handler is
            // entered again while the outer call is still running. The cast tells the two apart,
            // and whatever is not a row dialog is taken for the object dialog.
            if (auto* rowForm = qobject_cast<TypeRowForm*>(&dialog)) {
                if (row)
                    row(*rowForm);
                // OK is pressed even without a row function, which confirms the row as it was
                // loaded. Returning the dialog's own result lets a refused OK show as such to the
                // code that opened it.
                rowForm->okClick();
                return rowForm->result();
            }
            auto& form = static_cast<TypeObjectForm&>(dialog);
            object(form);
            form.okClick();
            return form.result();
        };
    }

    // Fills whichever fields the row dialog has; an accessor that returns null marks a field that
    // this kind lacks. Size and price are parameters because the tests vary them, while pack 100
    // and discount 10 stay fixed.
    static void fillRow(TypeRowForm& row, const QString& size, const QString& price)
    {
        if (row.nameEdit())
            row.nameEdit()->setText(QStringLiteral("3G1,5"));
        // Only the code edit is tested for null, so this relies on the code and name edits being
        // present together.
        if (row.colourCodeEdit()) {
            row.colourCodeEdit()->setText(QStringLiteral("BK"));
            row.colourNameEdit()->setText(QStringLiteral("black"));
        }
        // Two conductors plus earth make three, which matches the three names that nameConductors
        // types.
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
        // Only rows that the grid already has are named, so this has to be called after the row
        // that brings the conductors has been added. The last name, GNYE, lands on the earth
        // conductor.
        QTableWidget* grid = form.conductorGrid();
        if (!grid)
            return;
        const QStringList names = { QStringLiteral("BN"), QStringLiteral("BU"), QStringLiteral("GNYE") };
        for (int r = 0; r < grid->rowCount() && r < names.size(); ++r)
            grid->item(r, 1)->setText(names[r]);
    }

    // Collects the messages of the whole test. A test that checks several cases in a loop has to
    // clear the lists between them.
    ScopedMessageWindows messages;
    // Ids in the library that was made last. makeLibraryWithDefaults() overwrites all three, so
    // after a second call they no longer refer to the first library.
    qint32 currency = 0;
    qint32 unit = 0;
    qint32 pack = 0;
};

} // namespace

TEST_P(CableWireTypeForms, CreatedEditedCopiedAndPastedThroughTheDialogs)
{
    const TypeCase& c = GetParam();
    // Declared outside the block because the row function fills it while the dialog is open, and
    // the check comes after the dialog has closed.
    QString unitPrice;
    {
        ScopedModalHandler handler(user(
            [&](TypeObjectForm& form) {
                // The blanks around the name, and the line breaks and spaces around the memo
                // below, must be gone in the stored object: " NYM " is expected back as "NYM".
                form.nameEdit()->setText(QStringLiteral(" NYM "));
                form.memo()->setPlainText(QStringLiteral("\nInstallation cable  \n"));
                // The click returns only when the row dialog has closed, so the row is in place
                // when the conductors are named on the next line.
                form.addButton()->click();
                nameConductors(form);
            },
            [&](TypeRowForm& row) {
                fillRow(row, QStringLiteral("1,5"), QStringLiteral("1000"));
                unitPrice = row.unitPriceLabel()->text();
            }));
        // The command returns the new object's id, or 0 when nothing was stored. The check is an
        // ASSERT because the load, edit and copy that follow all need a real id.
        const qint32 id = symbibPop_addClick(c.treeGroup);
        ASSERT_GT(id, 1);
        EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.size();
        // A price of 1000 for a pack of 100 is 10 per unit, and the 10 percent discount leaves
        // 9.00. The expected text is written with a point and converted to the desktop's
        // separator.
        EXPECT_EQ(unitPrice, shown_decimals(QStringLiteral("9.00")));
        symbibTypeObject stored;
        ASSERT_TRUE(symbib_type_object_load(1, c.typ, id, stored));
        EXPECT_EQ(stored.name, QStringLiteral("NYM"));
        EXPECT_EQ(stored.descriptions[0], QStringLiteral("Installation cable"));
        EXPECT_EQ(stored.currency, currency);
        EXPECT_EQ(stored.highestRow, 1);
        if (c.typ == symbibTyp_cableType) {
            ASSERT_EQ(stored.cableRows.size(), 1u);
            // Sizes and prices are stored as whole numbers times 100: the typed 1,5 becomes 150
            // here and the price 1000 becomes 100000 below.
            EXPECT_EQ(stored.cableRows[0].c3_x100, 150);
            EXPECT_EQ(stored.cableRows[0].c4_unit, unit);
            EXPECT_EQ(stored.cableRows[0].c9_unit, pack);
            EXPECT_EQ(stored.cableRows[0].c10_x100, 100000);
            // The earth conductor is kept apart from the others, so three named grid rows give a
            // list of two and one separate earth name.
            EXPECT_EQ(stored.conductors.kabelFarger,
                (std::vector<QString> { QStringLiteral("BN"), QStringLiteral("BU") }));
            EXPECT_EQ(stored.conductors.kabelFarger_jord, QStringLiteral("GNYE"));
        } else {
            ASSERT_EQ(stored.wireRows.size(), 1u);
            EXPECT_EQ(stored.wireRows[0].c1_x100, 150);
            EXPECT_EQ(stored.wireRows[0].c3_text, QStringLiteral("BK"));
            EXPECT_EQ(stored.wireRows[0].c7_unit, pack);
        }

        // Edit: the name changes, the row stays. Its size shows with the desktop's decimal
        // separator, in the grid as in the row dialog, and reads back unchanged.
        QString sizeCell, sizeShown;
        // Installed while the first handler is still in scope; the newer one answers the dialogs
        // until the block ends.
        ScopedModalHandler edit(user(
            [&](TypeObjectForm& form) {
                EXPECT_EQ(form.rowGrid()->rowCount(), 1);
                // The size stands in a different grid column for each kind: 3 for a cable type, 1
                // for a wire type.
                sizeCell = form.rowGrid()->item(0, c.typ == symbibTyp_cableType ? 3 : 1)->text();
                // The change button works on the current row, so a cell is made current before the
                // click.
                form.rowGrid()->setCurrentCell(0, 0);
                form.changeButton()->click();
                form.nameEdit()->setText(QStringLiteral("NYM-J"));
            },
            [&](TypeRowForm& row) { sizeShown = row.sizeEdit()->text(); }));
        EXPECT_EQ(symbib_object_edit_command(c.typ, id), id);
        EXPECT_EQ(sizeCell, shown_decimals(QStringLiteral("1.5")));
        EXPECT_EQ(sizeShown, shown_decimals(QStringLiteral("1.5")));
        ASSERT_TRUE(symbib_type_object_load(1, c.typ, id, stored));
        EXPECT_EQ(stored.name, QStringLiteral("NYM-J"));
        // One of the two lists is empty for each kind, so the sum checks that a single row is left
        // without asking which kind it is.
        EXPECT_EQ(stored.cableRows.size() + stored.wireRows.size(), 1u);
        EXPECT_EQ(stored.cableRows.empty() ? stored.wireRows[0].c1_x100 : stored.cableRows[0].c3_x100, 150);

        // The copy is taken before the library state is reset and must outlive that reset, since
        // the paste further down happens in a newly made library.
        ASSERT_TRUE(symbib_object_copy_command(c.typ, id));
    }

    // The user opens a second library and pastes there.
    symbib_reset_state();
    makeLibraryWithDefaults();
    // An additional object, so the second library does not hold the same entries as the first one
    // did when the type was created there.
    addCompany(1, QStringLiteral("Filler"));
    QString title;
    // The paste opens the object dialog too. The function only reads the title, and the handler
    // then confirms the dialog unchanged.
    ScopedModalHandler paste(user([&](TypeObjectForm& form) { title = form.windowTitle(); }));
    const qint32 pasted = symbib_object_paste_command();
    ASSERT_GT(pasted, 1);
    EXPECT_TRUE(title.contains(
        lang_get_text(c.typ == symbibTyp_cableType ? 222 : 224, programSettings().languageIndex)))
        << title.toStdString();
    symbibTypeObject inB;
    ASSERT_TRUE(symbib_type_object_load(1, c.typ, pasted, inB));
    EXPECT_EQ(inB.name, QStringLiteral("NYM-J"));
    // `currency` was assigned again for the second library, so this checks that the pasted type
    // refers to a currency that exists there.
    EXPECT_EQ(inB.currency, currency);
    EXPECT_EQ(inB.cableRows.size() + inB.wireRows.size(), 1u);
}

TEST_P(CableWireTypeForms, SizesThatCannotBeStoredAreRefusedNamingTheField)
{
    const TypeCase& c = GetParam();
    struct Case {
        const char* size;
        const char* price;
        // The expected message: 887 for a size that is empty or not a number, 888 for a number
        // outside the range that can be stored, which includes a size of zero.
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
        // Both lists are emptied for each case, because the checks below expect exactly one
        // message and read its body at index 0.
        messages.errors.clear();
        messages.errorBodies.clear();
        // Starts at -1, a value the dialog is not expected to give, so a row dialog that never
        // opened is not mistaken for one that refused OK.
        int rowResult = -1;
        ScopedModalHandler handler([&](QDialog& dialog) {
            if (auto* row = qobject_cast<TypeRowForm*>(&dialog)) {
                // Valid values go in first and the case then replaces size and price, so that a
                // single field is wrong each time.
                fillRow(*row, QStringLiteral("1"), QStringLiteral("1"));
                row->sizeEdit()->setText(QString::fromUtf8(bad.size));
                row->priceEdit()->setText(QString::fromUtf8(bad.price));
                // The form may still carry the result of an earlier run. Clearing it means that a
                // 0 after OK really says the dialog did not close.
                row->setResult(0);
                row->okClick();
                rowResult = row->result();
                // Returning 2 ends the dialog as cancelled, so the refused row is dropped and the
                // new command returns 0.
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
        // A price of "1" is the valid one, so the size must be the faulty field and its label,
        // text 1579, is expected in the message. Otherwise the label of the price, 1585, is.
        const QString field = lang_get_text(QString::fromUtf8(bad.price) == QStringLiteral("1") ? 1579 : 1585,
            programSettings().languageIndex);
        EXPECT_TRUE(messages.errorBodies[0].contains(field)) << messages.errorBodies[0].toStdString();
    }
    // A letter cannot be typed into a size.
    TypeRowForm* row = type_object_form(c.typ)->rowForm();
    int position = 0;
    QString typed = QStringLiteral("1a");
    // The validator is asked directly because setText() does not consult it. Invalid is the answer
    // that makes a line edit reject the key; Intermediate would let the letter in.
    EXPECT_EQ(row->sizeEdit()->validator()->validate(typed, position), QValidator::Invalid);
}

TEST_P(CableWireTypeForms, ANewObjectWithoutNameOrCurrencyIsRefused)
{
    const TypeCase& c = GetParam();
    symbibSlot(1).index[0].start_E1[1] = 0; // no default currency
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TypeObjectForm&>(dialog);
        // A name of blanks only must count as no name.
        form.nameEdit()->setText(QStringLiteral("  "));
        form.okClick();
        EXPECT_EQ(form.result(), 0);
        return 2;
    });
    const int entries = symbibSlot(1).entryCount();
    EXPECT_EQ(symbibPop_addClick(c.treeGroup), 0);
    // A single OK reports both missing fields, one message each in this order, instead of stopping
    // at the first. The text numbers differ between the kinds.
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
        // Cleared so that the result read after the Enter key can only come from that key.
        form.setResult(0);
        form.nameEdit()->setText(QStringLiteral("H05"));
        form.addButton()->click();
        form.rowGrid()->setFocus();
        form.rowGrid()->setCurrentCell(0, 1);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The key goes to the dialog itself, where QDialog would by default press the default
        // button. sendEvent() delivers it synchronously, so the row dialog it opens has closed
        // again before the result is read.
        QCoreApplication::sendEvent(&form, &enter);
        objectResult = form.result();
        return 2;
    });
    EXPECT_EQ(symbibPop_addClick(c.treeGroup), 0);
    EXPECT_EQ(rowDialogs, 2); // added, then changed by Enter
    EXPECT_EQ(objectResult, 0); // the object dialog stayed open
}

namespace
{

// A stored object of the kind with one row in `unit`, `pack` and `currency`.
qint32 storeTypeObject(qint32 typ, const QString& name, qint32 currency, qint32 unit, qint32 pack)
{
    // Builds the object directly, without a dialog, so that the tests can start from known
    // references. The single row has id 1, which `highestRow` has to match.
    symbibTypeObject o;
    o.typ = typ;
    o.name = name;
    o.currency = currency;
    o.numbered = true;
    o.highestRow = 1;
    if (typ == symbibTyp_cableType) {
        cableRowRecord r;
        r.c0_rowId = 1;
        // Both size fields hold 1.5, stored times 100 as 150.
        r.c3_x100 = r.c14_x100 = 150;
        r.c5_value = 3;
        r.c8_value = 100;
        r.c4_unit = r.c15_unit = unit;
        r.c9_unit = pack;
        o.cableRows = { r };
    } else {
        wireRowRecord r;
        r.c0_rowId = 1;
        r.c1_x100 = r.c12_x100 = 150;
        r.c6_value = 100;
        r.c2_unit = r.c13_unit = unit;
        r.c7_unit = pack;
        o.wireRows = { r };
    }
    // The id 0 asks for a new object; the call returns the id it was given.
    return symbib_type_object_store(1, 0, o, true, QDateTime::currentDateTime());
}

} // namespace

// The pick buttons of both dialogs open the library search window; what the user chooses there
// is shown and stored on OK. A cancelled search keeps the reference, a cancelled dialog the
// stored object.
TEST_P(CableWireTypeForms, PickButtonsChooseTheReferencesThatOkStores)
{
    const TypeCase& c = GetParam();
    const bool cable = c.typ == symbibTyp_cableType;
    // The library open for editing is library 1 of the project, which the search window lists.
    const QString openBefore = openSymbibPath;
    auto& project = doc().projectSetting;
    // The open path and the project's path for library 1 are both changed for this test, so the
    // old values are kept and put back at its end.
    const QString libraryPath = project.symbolDatabas_A1[1];
    openSymbibPath = project.symbolDatabas_A1[1] = QStringLiteral("library.qld");
    const qint32 maker = addCompany(1, QStringLiteral("Acme"));
    const qint32 supplier = addCompany(1, QStringLiteral("Cables Inc"));
    const qint32 euro = addCurrency(1, QStringLiteral("EUR"), 1, 11);
    const qint32 metre = addUnit(1, QStringLiteral("km"), QStringLiteral("kilometre"));
    const qint32 alternative = storeTypeObject(c.typ, QStringLiteral("NEWER"), currency, unit, pack);
    const qint32 id = storeTypeObject(c.typ, QStringLiteral("OLDER"), currency, unit, pack);
    ASSERT_GT(id, alternative);

    // The search window answers with the objects in `chosen`, in turn; 0 cancels it.
    std::vector<qint32> chosen;
    size_t searches = 0;
    // Captures by reference, so `chosen` and `searches` can be set anew between the two edits. The
    // counter is also the index into `chosen`, and a search beyond its end is cancelled instead of
    // reading past it.
    const auto search = [&](TsearchSymbib& window) {
        const qint32 wanted = searches < chosen.size() ? chosen[searches] : 0;
        ++searches;
        if (wanted == 0) {
            window.cancelClick();
            return window.result();
        }
        // A grid row is not an entry number: the model's rows() maps it to an index in the search
        // lists, where the object's id is found.
        const std::vector<int>& rows = window.model().rows();
        for (int r = 0; r < int(rows.size()); ++r)
            if (symbib_search_lists().entries[size_t(rows[size_t(r)])].bibID == wanted)
                window.dataGrid()->selectRow(r);
        window.okClick();
        return window.result();
    };
    // The two kinds share the first two unit buttons; the name of the third differs.
    const char* unitButtons[] = { "enhetS", "enhMb", cable ? "yttreS" : "enhetY" };
    // Opens the stored object and clicks the given buttons in order. Three sorts of dialog reach
    // the one handler: the search window, the row dialog, and otherwise the object dialog.
    const auto edit = [&](bool pressOk, const char* const* objectButtons, size_t count) {
        ScopedModalHandler handler([&](QDialog& dialog) {
            if (auto* window = qobject_cast<TsearchSymbib*>(&dialog))
                return search(*window);
            if (auto* row = qobject_cast<TypeRowForm*>(&dialog)) {
                for (const char* b : unitButtons)
                    row->findChild<QPushButton*>(QLatin1String(b))->click();
                row->okClick();
                return row->result();
            }
            auto& form = static_cast<TypeObjectForm&>(dialog);
            form.statusBox()->setCurrentIndex(1);
            for (size_t b = 0; b < count; ++b)
                form.findChild<QPushButton*>(QLatin1String(objectButtons[b]))->click();
            // The picks have already been made in the form here, so cancelling now shows whether
            // any of them reached the stored object.
            if (!pressOk)
                return 2;
            form.okClick();
            return form.result();
        });
        return symbib_object_edit_command(c.typ, id);
    };

    // Every pick of the object dialog and of its row dialog, confirmed.
    const char* everyPick[] = { "tillvClick", "levMb", "bbValuta", "altClick", "b_chg" };
    // The answers follow the order of the clicks: four for the object dialog's own buttons, then
    // three times `metre` for the unit buttons of the row dialog that "b_chg" opens, seven in all.
    chosen = { maker, supplier, euro, alternative, metre, metre, metre };
    EXPECT_EQ(edit(true, everyPick, std::size(everyPick)), id);
    EXPECT_EQ(searches, chosen.size());
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.value(0);
    symbibTypeObject stored;
    ASSERT_TRUE(symbib_type_object_load(1, c.typ, id, stored));
    EXPECT_EQ(stored.maker, maker);
    EXPECT_EQ(stored.supplier, supplier);
    EXPECT_EQ(stored.currency, euro);
    EXPECT_EQ(stored.alternative, alternative);
    // Collected into one list so that both kinds are compared by the same check, although the unit
    // fields have different names.
    const std::vector<qint32> units = cable ? std::vector<qint32> { stored.cableRows[0].c4_unit,
        stored.cableRows[0].c9_unit, stored.cableRows[0].c15_unit }
                                            : std::vector<qint32> { stored.wireRows[0].c2_unit,
                                                  stored.wireRows[0].c7_unit, stored.wireRows[0].c13_unit };
    EXPECT_EQ(units, std::vector<qint32>(3, metre));

    // A cancelled search keeps the currency; a cleared maker and a picked supplier go with the
    // cancelled dialog.
    const char* cancelled[] = { "bbValuta", "tillvDel", "levMb" };
    // The 0 cancels the currency search and `maker` answers the supplier search. Clearing the
    // maker in between opens no search, which is why two are counted for three buttons.
    chosen = { 0, maker };
    searches = 0;
    EXPECT_EQ(edit(false, cancelled, std::size(cancelled)), 0);
    EXPECT_EQ(searches, 2u);
    symbibTypeObject after;
    ASSERT_TRUE(symbib_type_object_load(1, c.typ, id, after));
    // Compares the whole object, so a change to any field that the comparison covers would show,
    // not just to the three touched here.
    EXPECT_EQ(after, stored);
    project.symbolDatabas_A1[1] = libraryPath;
    openSymbibPath = openBefore;
}

// The row dialog shows the price per unit in the type's currency and, when that is not the
// library's default currency, in the default one too, each after its currency's name; both
// follow the price as it is typed.
TEST_P(CableWireTypeForms, TheRowDialogShowsThePricePerUnitInTheTypesAndTheDefaultCurrency)
{
    const TypeCase& c = GetParam();
    const qint32 euro = addCurrency(1, QStringLiteral("EUR"), 1, 11); // 1 EUR = 11 SEK
    // Gathers what the row dialog showed, so that a case is a single expected value and the
    // defaulted comparison checks all of it at once.
    struct Shown {
        QString priceCurrency, unitPrice, unitPriceCurrency;
        bool defaultShown = false;
        QString defaultPrice, defaultCurrency, unitPriceTyped, defaultPriceTyped;
        bool operator==(const Shown&) const = default;
    };
    struct Case {
        const char* name;
        qint32 currency;
        Shown expected;
    };
    // With pack 100 and discount 10, a price of 1000 gives 9.00 per unit, and at 11 SEK to the
    // euro that is 99.00. Typing 2000 instead gives 18.00 and 198.00.
    const Case cases[] = {
        { "in the default currency", currency, { "SEK", "9.00", "SEK", false, "", "", "18.00", "" } },
        { "in another currency", euro, { "EUR", "9.00", "EUR", true, "99.00", "SEK", "18.00", "198.00" } },
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const qint32 id = storeTypeObject(c.typ, QStringLiteral("T%1").arg(++n), k.currency, unit, pack);
        Shown shown;
        ScopedModalHandler handler(user(
            [&](TypeObjectForm& form) {
                form.rowGrid()->setCurrentCell(0, 0);
                form.changeButton()->click();
            },
            [&](TypeRowForm& row) {
                row.packEdit()->setText(QStringLiteral("100"));
                row.priceEdit()->setText(QStringLiteral("1000"));
                row.discountEdit()->setText(QStringLiteral("10"));
                shown.priceCurrency = row.priceCurrencyLabel()->text();
                shown.unitPrice = row.unitPriceLabel()->text();
                shown.unitPriceCurrency = row.unitPriceCurrencyLabel()->text();
                // isVisibleTo() asks whether the line would show if the dialog did, so the check
                // does not depend on the dialog being on screen.
                shown.defaultShown = row.defaultUnitPriceRow()->isVisibleTo(&row);
                // The labels are read only when their line shows. Otherwise the strings stay
                // empty, as the first case expects.
                if (shown.defaultShown) {
                    shown.defaultPrice = row.defaultUnitPriceLabel()->text();
                    shown.defaultCurrency = row.defaultCurrencyLabel()->text();
                }
                // The price changes while the dialog stays open, so the amounts read next must
                // have been recalculated by the edit's change alone, without OK.
                row.priceEdit()->setText(QStringLiteral("2000"));
                shown.unitPriceTyped = row.unitPriceLabel()->text();
                if (shown.defaultShown)
                    shown.defaultPriceTyped = row.defaultUnitPriceLabel()->text();
            }));
        EXPECT_EQ(symbib_object_edit_command(c.typ, id), id);
        Shown expected = k.expected;
        // The cases are written with a decimal point, while the labels use the desktop's
        // separator, so the expected amounts are converted before comparing.
        for (QString* amount : { &expected.unitPrice, &expected.defaultPrice, &expected.unitPriceTyped,
                 &expected.defaultPriceTyped })
            *amount = shown_decimals(*amount);
        EXPECT_EQ(shown, expected) << shown.unitPrice.toStdString() << " "
                                   << shown.defaultPrice.toStdString();
    }
}

// The memo is kept per language of the library: its mark shows while the library has languages,
// whatever languages the open project has.
TEST_P(CableWireTypeForms, TheMemoIsMarkedWhileTheLibraryHasLanguages)
{
    const TypeCase& c = GetParam();
    doc().projectFolder = QStringLiteral("/projects/Plant/");
    // The project has languages in both passes, so only the library's setting can make the mark
    // come and go.
    setProjectLanguages(true);
    for (const bool libraryLanguages : { true, false }) {
        SCOPED_TRACE(libraryLanguages);
        setLibraryLanguages(libraryLanguages);
        // Starts as the opposite of what is expected, so the check fails if the dialog never
        // opens.
        bool shown = !libraryLanguages;
        ScopedModalHandler handler([&](QDialog& dialog) {
            shown = static_cast<TypeObjectForm&>(dialog).memoTranslationMark()->isVisibleTo(&dialog);
            return 2;
        });
        symbibPop_addClick(c.treeGroup);
        EXPECT_EQ(shown, libraryLanguages);
    }
    // The document is shared by the whole process, so the folder and languages set here are
    // dropped before the next test.
    doc().replaceWithFresh();
}

// Runs each test above once per kind; the last argument turns `name` into the suffix that tells
// the two runs apart.
INSTANTIATE_TEST_SUITE_P(Kinds, CableWireTypeForms,
    ::testing::Values(
        TypeCase { "cable", symbibTyp_cableType, 10 }, TypeCase { "wire", symbibTyp_wireType, 12 }),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });
