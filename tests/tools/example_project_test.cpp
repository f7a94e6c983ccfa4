// The example project: written by its generator, it opens as the first start opens it, without a
// message, with its pages listed, its library's symbols found by name and their graphics laid out
// for the pages.
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_variant_blocks.h"
#include "make_example/example_project.h"
#include "model/column_store.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "session/project_session.h"
#include "support/file_bytes.h"
#include "support/project_session_fixture.h"

#include <QSet>
#include <gtest/gtest.h>

namespace
{

int rowCount(StoreFamily family)
{
    return doc().store.table(family).rowCount();
}

// Opens the example as the first-start offer does.
bool openExample()
{
    return open_projekt(programSettings().programFolder + kExampleFolder, kExampleName, false);
}

} // namespace

TEST(ExampleProject, OpensLikeTheFirstStartOfferWithItsPagesAndSymbols)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(write_example_project(fixture.root()));
    close_document();
    symbib_reset_state();

    ASSERT_TRUE(openExample());
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
    EXPECT_TRUE(fixture.shown.questions.isEmpty());

    QList<int> pageNumbers;
    for (int row = 1; row < rowCount(StoreFamily::pageSummary); ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && page.typ == 1)
            pageNumbers.append(page.sidnummer);
    }
    EXPECT_EQ(pageNumbers, QList<int>({ 1, 2 }));

    QSet<QString> names;
    for (int id = 2; id < symbibSlot(1).entryCount(); ++id)
        names.insert(symbib_get_symbolBib(1, id).symbolNamn);
    for (const char* name : kExampleSymbolNames)
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;

    // Circuit pages take the A3 drawing header, whose frame block and page format are there.
    const symbolBib_v200 header = symbib_get_symbolBib(1, doc().projectSetting.pageHeaderFil[1]);
    EXPECT_EQ(header.typ, 198);
    EXPECT_EQ(header.info_symID, 1);
    std::vector<symbolFil> frame;
    EXPECT_TRUE(symbib_read_variant(1, doc().projectSetting.pageHeaderFil[1], 1, frame));
    EXPECT_FALSE(frame.empty());
    const symbolBib_v200 format = symbib_get_symbolBib(1, header.info_ioPunkter2);
    EXPECT_EQ(format.typ, 189);
    EXPECT_EQ(format.edit_XSize, 4200000);
    EXPECT_EQ(format.edit_ySize, 2970000);

    // Every placed symbol names a library symbol whose first variant has graphics; every page
    // holds symbols and connection lines.
    QList<int> symbolsPerPage(3), linesPerPage(3);
    for (int row = 1; row < rowCount(StoreFamily::pageSymbol_Memory); ++row) {
        const pageSymbol_Memory placed = get_pageSymbol_Memory(row);
        ASSERT_TRUE(placed.aktiv);
        std::vector<symbolFil> graphics;
        EXPECT_TRUE(symbib_read_variant(1, placed.symbol_bibID, placed.symbol_bibID_ID, graphics));
        EXPECT_EQ(symbib_get_symbolBib(1, placed.symbol_bibID).typ, placed.typ);
        ++symbolsPerPage[placed.page_Ref];
    }
    for (int row = 1; row < rowCount(StoreFamily::pageGrafik); ++row)
        ++linesPerPage[get_pageGrafik(row).page_Ref];
    EXPECT_EQ(symbolsPerPage, QList<int>({ 0, 3, 2 }));
    EXPECT_GT(linesPerPage[1], 2);
    EXPECT_GT(linesPerPage[2], 2);
}

TEST(ExampleProject, WritesTheSameBytesEveryTime)
{
    ProjectSessionFixture fixture;
    const QString folder = fixture.root() + QLatin1Char('/') + kExampleFolder + kExampleName;
    ASSERT_TRUE(write_example_project(fixture.root()));
    const QByteArray project = readAll(folder + QStringLiteral(".qlp"));
    const QByteArray library = readAll(folder + QStringLiteral(".qld"));
    ASSERT_FALSE(project.isEmpty());
    ASSERT_FALSE(library.isEmpty());
    close_document();
    symbib_reset_state();

    ASSERT_TRUE(write_example_project(fixture.root()));
    EXPECT_EQ(readAll(folder + QStringLiteral(".qlp")), project);
    EXPECT_EQ(readAll(folder + QStringLiteral(".qld")), library);
}
