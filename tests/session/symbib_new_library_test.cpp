// A new symbol library: entries 0 to 7 with the default objects its default references name,
// the untitled name as its path, marked changed, and the check before saving passes.
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library_fixture.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "session/symbib_default_check.h"
#include "session/symbib_library_edit.h"
#include "session/symbib_new_library.h"
#include "support/recorded_messages.h"

#include <gtest/gtest.h>

namespace
{

class SymbibNewLibrary : public ::testing::Test
{
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        symbib_reset_state();
        doc().replaceWithFresh();
        openSymbibPath.clear();
        untitledSymbibName = QStringLiteral("Untitled");
    }
    ScopedMessageWindows messages;
};

} // namespace

TEST_F(SymbibNewLibrary, HoldsTheHeaderAndTheSixDefaultObjectsItsReferencesName)
{
    symbibHeaderObject header;
    header.description = QStringLiteral("My symbols");
    header.fontName = QStringLiteral("Tahoma");
    header.lineTypes = symbib_standard_line_types();
    ASSERT_TRUE(symbib_create_new_library(header, fixedNow()));

    EXPECT_EQ(openSymbibPath, QStringLiteral("Untitled"));
    EXPECT_EQ(doc().projectSetting.symbolDatabas_A1[1], QStringLiteral("Untitled"));
    EXPECT_TRUE(doc().modified);
    const symbib_slot& library = symbibSlot(1);
    ASSERT_EQ(library.entryCount(), 8);
    const qint32 kinds[] = { 192, 196, 189, 196, 196, 196 };
    for (int id = 2; id <= 7; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(library.index[size_t(id)].typ, kinds[id - 2]);
        EXPECT_EQ(library.index[size_t(id)].status, 0);
    }
    const symbolBib_v200 page = symbib_get_symbolBib(1, 4);
    EXPECT_EQ(page.edit_XSize, 2970000);
    EXPECT_EQ(page.edit_ySize, 2100000);
    const symbolBib_v200 currency = symbib_get_symbolBib(1, 2);
    EXPECT_EQ(currency.info_symID, 10000);
    // Its exchange factor is 1: prices in it are not turned into 0 in the lists and dialogs.
    EXPECT_EQ(currency.info_connections, 10000);
    EXPECT_EQ(valuta_get_rate(1, 2), 1.0);
    // The rate date is the creation day, not day 0 (30/12/1899).
    EXPECT_EQ(currency.extra_datum, currency.created);
    EXPECT_GT(currency.extra_datum, 0);
    // Record 0 names them: currency 2, unit 3, page format 4, weight unit 5.
    const auto& refs = library.index[0].start_E1;
    EXPECT_EQ(refs[1], 2);
    EXPECT_EQ(refs[2], 3);
    EXPECT_EQ(refs[3], 4);
    EXPECT_EQ(refs[4], 5);
    EXPECT_EQ(symbibDefaults().pageFormatId, 4);
    // The new library may be saved as it is.
    bool cancelled = false;
    EXPECT_TRUE(symbib_check_default_refs(cancelled));
    EXPECT_TRUE(messages.errors.isEmpty());
}
