// The import from another library driven as a user does: a saved library chosen as the source,
// every listed object moved to the import list, OK copying them and closing; an object already in
// the edited library is refused with its message; an object that cannot be copied is named and
// stays listed.
#include "editor/symbol_editor_open.h"
#include "editor/symbol_new.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_container.h"
#include "formats/library/symbib_library_import.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library/symbib_variant_blocks.h"
#include "formats/library_objects_fixture.h"
#include "model/editor_state.h"
#include "model/library_lookups.h"
#include "model/symbib_state.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "ui/library/library_import_form.h"
#include "ui/modal_runner.h"
#include "ui/shell/menu_commands.h"

#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class LibraryImportForm : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        symbib_reset_state();
        installSymbibSlotAccess();
        // The source: a company and a component made by it, saved as a library file; its second
        // language is one the edited library lacks.
        source = saveSource(QStringLiteral("source"), [] {
            komponentRecord r;
            r.orderNumber = QStringLiteral("K-1");
            r.maker = addCompany(1, QStringLiteral("Maker"));
            komponent_spara(1, 0, r, false, true, fixedNow());
        });
        makeTarget();
    }
    // Makes a library in slot 1 with `fill` and saves it in the test folder as `name`.
    template <class Fill> QString saveSource(const QString& name, Fill fill)
    {
        makeLibrary(1, { { 0, 10 }, { 1, 20 } });
        fill();
        symbibSaveOptions o;
        o.isNew = true;
        o.folder = dir.path() + QLatin1Char('/');
        o.name = name;
        o.now = fixedNow();
        EXPECT_EQ(symbib_save_container(o), SymbibSaveResult::Saved);
        return o.folder + o.name + QStringLiteral(".qld");
    }
    // The edited library, which already has the company.
    void makeTarget()
    {
        makeLibrary(1, { { 0, 10 } });
        targetMaker = addCompany(1, QStringLiteral("Maker"));
    }
    void TearDown() override
    {
        // The dialog keeps its filters between runs; the next test starts without them.
        for (int column = 0; column < 3; ++column)
            dbObjImport().setFilter(column, QStringLiteral("*"));
        symbib_reset_state();
        ShippedLanguage::TearDown();
    }
    ScopedMessageWindows messages;
    QTemporaryDir dir;
    QString source;
    qint32 targetMaker = 0;
};

} // namespace

TEST_F(LibraryImportForm, TheListedObjectsAreCopiedAndTheDialogCloses)
{
    int listed = 0;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TdbObjImport&>(dialog);
        form.openSource(source);
        listed = form.dataGrid()->rowCount();
        // The company exists in the edited library: ">" on it is refused.
        form.setFilter(1, QStringLiteral("mak*"));
        EXPECT_EQ(form.dataGrid()->rowCount(), 1);
        form.selClick();
        EXPECT_TRUE(form.importList().empty());
        form.setFilter(1, QStringLiteral("*"));
        form.mbAllClick();
        EXPECT_EQ(form.importList().size(), 1u);
        form.okClick();
        return form.result();
    });
    EXPECT_EQ(dbObjImport().run(), 1);
    EXPECT_EQ(listed, 2);
    EXPECT_TRUE(dbObjImport().importerat_objekt);
    EXPECT_EQ(messages.errors, (QList<int> { 130, 852 }));
    const qint32 copied = symbib_find_duplicate_name(1, QStringLiteral("K-1"), 191, 0, targetMaker);
    komponentRecord k;
    ASSERT_TRUE(komponent_load(1, copied, k));
    EXPECT_EQ(k.maker, targetMaker);
    // The source slot is emptied when the dialog closes.
    EXPECT_EQ(symbibSlot(symbibImport_sourceSlot).entryCount(), 0);
}

// A component the edited library already has under the same maker is refused with a message
// that names the maker: another component of that name may be there under another maker.
TEST_F(LibraryImportForm, AComponentAlreadyThereIsNamedWithItsMaker)
{
    komponentRecord r;
    r.orderNumber = QStringLiteral("K-1");
    r.maker = targetMaker;
    ASSERT_GT(komponent_spara(1, 0, r, false, true, fixedNow()), 1);
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TdbObjImport&>(dialog);
        form.openSource(source);
        form.setFilter(1, QStringLiteral("K-1"));
        EXPECT_EQ(form.dataGrid()->rowCount(), 1);
        form.selClick();
        EXPECT_TRUE(form.importList().empty());
        return 2;
    });
    dbObjImport().run();
    ASSERT_EQ(messages.errors.count(852), 1);
    EXPECT_TRUE(messages.errorBodies[messages.errors.indexOf(852)].contains(QStringLiteral("K-1 - Maker")))
        << messages.errorBodies[messages.errors.indexOf(852)].toStdString();
}

TEST_F(LibraryImportForm, TheObjectsAComponentRefersToAreOfferedWithIt)
{
    // A component of a group and a currency the edited library lacks, made by its company.
    const QString withReferences = saveSource(QStringLiteral("references"), [] {
        komponentRecord r;
        r.orderNumber = QStringLiteral("K-2");
        r.maker = addCompany(1, QStringLiteral("Maker"));
        symbolBib_v200 group = newHeader(193, QStringLiteral("Relays"));
        r.group = addObject(1, group);
        r.currency = addCurrency(1, QStringLiteral("EUR"), 1, 1);
        komponent_spara(1, 0, r, false, true, fixedNow());
    });
    makeTarget();
    QStringList asked;
    std::vector<std::vector<qint32>> lists;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TdbObjImport&>(dialog);
        form.openSource(withReferences);
        form.setFilter(1, QStringLiteral("K-2*"));
        EXPECT_EQ(form.dataGrid()->rowCount(), 1);
        // Cancel at the first question: nothing is listed.
        messages.onQuestion = [&](const QuestionWindowContent& q) {
            asked << q.text;
            return 3;
        };
        form.selClick();
        lists.push_back(form.importList());
        // No to the group, yes to the currency: the currency is listed before the component.
        asked.clear();
        messages.onQuestion = [&](const QuestionWindowContent& q) {
            asked << q.text;
            return q.text.contains(QStringLiteral("EUR")) ? 1 : 2;
        };
        form.selClick();
        lists.push_back(form.importList());
        form.okClick();
        return form.result();
    });
    EXPECT_EQ(dbObjImport().run(), 1);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_TRUE(lists[0].empty());
    ASSERT_EQ(lists[1].size(), 2u);
    // The maker is in the edited library already: only the group and the currency are asked
    // about, each naming the component.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("K-2 uses Relays")));
    EXPECT_TRUE(asked[1].startsWith(QStringLiteral("K-2 uses EUR")));
    EXPECT_EQ(messages.questions.count(61), 3);

    komponentRecord k;
    ASSERT_TRUE(
        komponent_load(1, symbib_find_duplicate_name(1, QStringLiteral("K-2"), 191, 0, targetMaker), k));
    EXPECT_EQ(k.maker, targetMaker);
    EXPECT_EQ(k.currency, valuta_find_by_name(1, QStringLiteral("EUR")));
    EXPECT_GT(k.currency, 0);
    EXPECT_EQ(k.group, 0);
}

// A drawing header whose page format the edited library lacks, imported without that format,
// cannot be copied: OK names it, it stays on the list and the dialog stays open.
TEST_F(LibraryImportForm, AHeaderWhosePageFormatIsMissingIsNamedAndStaysListed)
{
    const QString withHeader = saveSource(QStringLiteral("headers"), [] {
        symbolBib_v200 h = newHeader(symbibTyp_drawingHeader, QStringLiteral("LOST"));
        h.info_symID = 3;
        h.info_ioPunkter2 = addObject(1, newHeader(symbibTyp_pageFormat, QStringLiteral("B5")));
        const qint32 id = symbibSlot(1).entryCount();
        h.start_E1[1]
            = qint32(symbib_append_variant_block(1, id, 1, h, { element(800, 1, 2, QStringLiteral("T")) }));
        ASSERT_EQ(addObject(1, h), id);
    });
    makeTarget();
    int afterOk = -1;
    QStringList listedAfterOk;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TdbObjImport&>(dialog);
        form.openSource(withHeader);
        form.setFilter(1, QStringLiteral("LOST"));
        EXPECT_EQ(form.dataGrid()->rowCount(), 1);
        form.dataGrid()->setCurrentCell(0, 0);
        // No to the page format it refers to: the header is listed alone.
        messages.answer = 2;
        form.selClick();
        EXPECT_EQ(form.importList().size(), 1u);
        form.setResult(0);
        form.okClick();
        afterOk = form.result();
        for (int r = 0; r < form.importGrid()->rowCount(); ++r)
            listedAfterOk << form.importGrid()->item(r, 1)->text();
        form.cancelClick();
        return form.result();
    });
    EXPECT_EQ(dbObjImport().run(), 2);
    EXPECT_EQ(afterOk, 0);
    EXPECT_EQ(listedAfterOk, QStringList { QStringLiteral("LOST") });
    EXPECT_EQ(messages.questions, QList<int> { 61 });
    // 130: the source's second language, which the edited library lacks.
    ASSERT_EQ(messages.errors, (QList<int> { 130, 984 }));
    EXPECT_TRUE(messages.errorBodies[1].startsWith(QStringLiteral("LOST could not be imported")))
        << messages.errorBodies[1].toStdString();
    EXPECT_EQ(ritHuvud_find_by_name(1, QStringLiteral("LOST")), 0);
}

// The import command ends the tool, takes the symbol being edited into the library first and
// opens it again afterwards, at the variant the user had open.
TEST_F(LibraryImportForm, TheCommandKeepsTheSymbolInTheEditor)
{
    symbibNewSymbolValues values;
    values.res_symboltyp = 140;
    values.res_symbolNamn = QStringLiteral("COIL");
    values.xSize = 20;
    values.ySize = 20;
    const qint32 symbol = symbib_new_symbol(1, 0, values, fixedNow());
    ASSERT_GT(symbol, 1);
    openSymbibPath = dir.filePath(QStringLiteral("target.qld"));
    ASSERT_TRUE(symbib_oppnaSymbol(false, true, symbol, 1));
    editorState().toolMode = 2; // drawing a line
    ScopedModalHandler handler([](QDialog& dialog) {
        static_cast<TdbObjImport&>(dialog).cancelClick();
        return 2;
    });

    importDB();

    EXPECT_EQ(editorState().toolMode, 0);
    EXPECT_EQ(symbolEditor().openSymbibObjekt, symbol);
    EXPECT_EQ(symbolEditor().openSymbibVariant, 1);
    EXPECT_TRUE(messages.errors.isEmpty());
    openSymbibPath.clear();
    symbolEditor() = SymbolEditorState();
}
