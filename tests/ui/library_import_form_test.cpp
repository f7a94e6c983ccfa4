// The import from another library driven as a user does: a saved library chosen as the source,
// every listed object moved to the import list, OK copying them and closing; an object already in
// the edited library is refused with its message.
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_container.h"
#include "formats/library/symbib_library_import.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_objects_fixture.h"
#include "model/library_lookups.h"
#include "model/symbib_state.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "ui/library/library_import_form.h"
#include "ui/modal_runner.h"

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
        makeLibrary(1, { { 0, 10 }, { 1, 20 } });
        const qint32 maker = addCompany(1, QStringLiteral("Maker"));
        komponentRecord r;
        r.orderNumber = QStringLiteral("K-1");
        r.maker = maker;
        komponent_spara(1, 0, r, false, true, fixedNow());
        symbibSaveOptions o;
        o.isNew = true;
        o.folder = dir.path() + QLatin1Char('/');
        o.name = QStringLiteral("source");
        o.now = fixedNow();
        ASSERT_EQ(symbib_save_container(o), SymbibSaveResult::Saved);
        source = o.folder + o.name + QStringLiteral(".qld");
        // The edited library already has the company.
        makeLibrary(1, { { 0, 10 } });
        targetMaker = addCompany(1, QStringLiteral("Maker"));
    }
    void TearDown() override
    {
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
