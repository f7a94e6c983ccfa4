// The Standard library as its generator writes it, read back from its file: every symbol with its
// connection points, designation field and turned variants, the objects a new project takes from
// it, its priced components, cable and wire types; and how a new project links it.
#include "editor/edit_symbol_model.h"
#include "editor/edit_symbol_store.h"
#include "editor/io_terminal_lists.h"
#include "formats/library/drawing_head_properties.h"
#include "formats/library/symbib_cable_wire_types.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_container.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_variant_blocks.h"
#include "formats/library_file_probes.h"
#include "make_example/example_project.h"
#include "make_example/standard_library.h"
#include "model/bib_id.h"
#include "model/column_store.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/store_rows.h"
#include "model/symbib_object_kinds.h"
#include "model/symbib_types.h"
#include "session/project_session.h"
#include "session/standard_library_link.h"
#include "support/file_bytes.h"
#include "support/project_session_fixture.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace
{

// The objects of slot 1 by name.
std::map<QString, qint32> objectsByName()
{
    std::map<QString, qint32> ids;
    for (int id = 1; id < symbibSlot(1).entryCount(); ++id)
        ids.emplace(symbib_get_symbolBib(1, id).symbolNamn, id);
    return ids;
}

int countOf(const std::vector<symbolFil>& elements, qint32 typ)
{
    return int(
        std::count_if(elements.begin(), elements.end(), [typ](const symbolFil& e) { return e.typ == typ; }));
}

int connectionsOf(const std::vector<symbolFil>& elements)
{
    return int(std::count_if(
        elements.begin(), elements.end(), [](const symbolFil& e) { return e.typ >= 120 && e.typ <= 123; }));
}

// The Standard library written into the fixture's program folder and opened from its file in
// slot 1, as a project that links it opens it.
class StandardLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(write_standard_library(fixture.root()));
        close_document();
        symbib_reset_state();
        path = fixture.root() + QStringLiteral("/Database/") + kStandardLibraryFile;
        ASSERT_TRUE(symbib_open_slot(1, path, true)) << path.toStdString();
    }
    void TearDown() override { symbib_reset_state(); }

    ProjectSessionFixture fixture;
    QString path;
};

} // namespace

TEST_F(StandardLibrary, EverySymbolHasItsConnectionsDesignationAndTurnedVariants)
{
    const std::map<QString, qint32> ids = objectsByName();
    const LibraryContent content = standardLibraryContent();
    ASSERT_GE(content.symbols.size(), 60u);
    for (const LibrarySymbol& s : content.symbols) {
        SCOPED_TRACE(s.name);
        const auto found = ids.find(QLatin1String(s.name));
        ASSERT_NE(found, ids.end());
        const symbolBib_v200 h = symbib_get_symbolBib(1, found->second);
        EXPECT_EQ(h.typ, s.typ);
        EXPECT_EQ(h.info_symbolID, QLatin1String(s.designation));
        // One description in both languages, so that a search in either finds the symbol.
        EXPECT_TRUE(h.beskrivning[0].startsWith(s.english)) << h.beskrivning[0].toStdString();
        EXPECT_TRUE(h.beskrivning[0].contains(s.swedish)) << h.beskrivning[0].toStdString();
        std::vector<symbolFil> basic;
        ASSERT_TRUE(symbib_read_variant(1, found->second, 1, basic));
        if (s.typ == 164) {
            // A revision mark shows the mark's number, date and text; it has no connections.
            for (const qint32 field : { 470, 471, 473 })
                EXPECT_EQ(countOf(basic, field), 1) << field;
            continue;
        }
        // The connections the header counts are those drawn, and the designation stands beside them.
        const int drawn = connectionsOf(basic);
        EXPECT_GE(drawn, 2);
        // An IO card drawn as an overview counts its IO points; an IO point symbol its input or
        // output.
        EXPECT_EQ(h.info_ioPunkter2, countOf(basic, 114));
        EXPECT_EQ(h.info_connections + h.info_ioAnslutningar, drawn);
        EXPECT_EQ(countOf(basic, 134), 1);
        // A main symbol names the connections of the contacts it drives.
        if (s.typ == 143) {
            EXPECT_EQ(h.info_groups, qint32(s.groups.size()));
        }
        // The turned variants: every connection and the designation turned with the symbol.
        for (int variant = 2; variant <= 4; ++variant) {
            std::vector<symbolFil> turned;
            ASSERT_TRUE(symbib_read_variant(1, found->second, variant, turned)) << variant;
            EXPECT_EQ(connectionsOf(turned), drawn) << variant;
            EXPECT_EQ(countOf(turned, 134), 1) << variant;
        }
    }
}

TEST_F(StandardLibrary, ItHoldsWhatANewProjectTakesAndPricedPartsSoldByTheMetre)
{
    QSet<qint32> kinds;
    QSet<qint32> headerPageTypes;
    int pricedComponents = 0;
    int cableTypes = 0;
    int wireTypes = 0;
    // The unit "m" that cables and wires are sold by.
    qint32 metre = 0;
    for (int id = 1; id < symbibSlot(1).entryCount(); ++id) {
        symbibObjectRecord unit;
        if (symbib_get_symbolBib(1, id).typ == symbibTyp_unit
            && symbib_object_load(1, symbibTyp_unit, id, unit)
            && unit.texts[size_t(unitField::shortName)][0] == QStringLiteral("m"))
            metre = id;
    }
    ASSERT_GT(metre, 0);
    for (int id = 1; id < symbibSlot(1).entryCount(); ++id) {
        const symbolBib_v200 h = symbib_get_symbolBib(1, id);
        kinds.insert(h.typ);
        if (h.typ == symbibTyp_drawingHeader)
            headerPageTypes.insert(drawing_head_from_header(h).pageType);
        komponentRecord component;
        if (h.typ == symbibTyp_component && komponent_load(1, id, component)) {
            EXPECT_GT(component.price, 0) << component.orderNumber.toStdString();
            pricedComponents += component.price > 0 ? 1 : 0;
        }
        symbibTypeObject type;
        if ((h.typ == symbibTyp_cableType || h.typ == symbibTyp_wireType)
            && symbib_type_object_load(1, h.typ, id, type)) {
            (h.typ == symbibTyp_cableType ? cableTypes : wireTypes) += 1;
            // Priced per package of so many metres.
            for (const cableRowRecord& r : type.cableRows) {
                EXPECT_GT(r.c10_x100, 0) << type.name.toStdString();
                EXPECT_EQ(r.c9_unit, metre) << type.name.toStdString();
            }
            for (const wireRowRecord& r : type.wireRows) {
                EXPECT_GT(r.c8_x100, 0) << type.name.toStdString();
                EXPECT_EQ(r.c7_unit, metre) << type.name.toStdString();
            }
        }
    }
    // The wire name, cable, cross reference, wire specification, terminal and revision mark.
    for (const qint32 kind : { 160, 144, 158, 162, 142, 164 })
        EXPECT_TRUE(kinds.contains(kind)) << kind;
    // A drawing header for circuit, layout and cover pages and a template for every list.
    for (const qint32 pageType : { 1, 2, 3, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 70, 71, 72, 73, 74, 75 })
        EXPECT_TRUE(headerPageTypes.contains(pageType)) << pageType;
    EXPECT_GE(pricedComponents, 10);
    EXPECT_GE(cableTypes, 2);
    EXPECT_GE(wireTypes, 1);
}

TEST_F(StandardLibrary, TheGeneratorWritesTheSameBytesEachTime)
{
    const QByteArray first = readAll(path);
    ASSERT_FALSE(first.isEmpty());
    symbib_reset_state();
    ASSERT_TRUE(write_standard_library(fixture.root()));
    close_document();
    EXPECT_TRUE(readAll(path) == first);
}

// The new-project dialog's choice links the library into the first empty slot and fills the
// settings' defaults that name nothing yet; with every slot taken it says so and changes nothing.
TEST_F(StandardLibrary, ANewProjectLinksItInItsFirstFreeSlotAndTakesItsDefaults)
{
    struct Case {
        const char* name;
        int takenSlots;
        qint32 ownTerminal; // a terminal symbol the project names already; 0: none
        int slot; // where the library is linked; 0: not linked
        QList<int> errors;
    };
    const Case cases[] = {
        { "an empty project", 0, 0, 1, {} },
        { "two slots taken and a terminal chosen", 2, 7, 3, {} },
        { "every slot taken", 10, 0, 0, { 1648 } },
    };
    const std::map<QString, qint32> ids = objectsByName();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().projectSetting = projectSetting_Memory();
        projectSetting_Memory& settings = doc().projectSetting;
        for (int n = 1; n <= c.takenSlots; ++n)
            settings.symbolDatabas_A1[size_t(n)] = QStringLiteral("/libraries/own%1.qld").arg(n);
        settings.terminal_symbol_bibID = c.ownTerminal;
        const projectSetting_Memory before = settings;
        fixture.shown = {};

        EXPECT_EQ(link_standard_library(), c.slot > 0);

        EXPECT_EQ(fixture.shown.errors, c.errors);
        if (c.slot == 0) {
            EXPECT_TRUE(settings.symbolDatabas_A1 == before.symbolDatabas_A1);
            EXPECT_EQ(settings.cable_symbol_bibID, 0);
            continue;
        }
        EXPECT_EQ(settings.symbolDatabas_A1[size_t(c.slot)], path);
        EXPECT_EQ(settings.symbolDatabas_ID1[size_t(c.slot)], symbib_read_file_stamp(path));
        EXPECT_EQ(settings.cable_symbol_bibID, bibID_make(c.slot, ids.at(QStringLiteral("CABLE"))));
        EXPECT_EQ(settings.wireName_symbol_bibID, bibID_make(c.slot, ids.at(QStringLiteral("WIRE_NUMBER"))));
        EXPECT_EQ(settings.rev_symbol_bibID, bibID_make(c.slot, ids.at(QStringLiteral("REVISION"))));
        EXPECT_EQ(settings.terminal_symbol_bibID,
            c.ownTerminal ? c.ownTerminal : bibID_make(c.slot, ids.at(QStringLiteral("TERMINAL"))));
        EXPECT_GT(settings.pageHeaderFil[1], 0);
        EXPECT_GT(settings.pageHeaderFil[16], 0);
    }
    doc().projectSetting = projectSetting_Memory();
}

// A card drawn as an overview offers its IO points, with their PLC addresses, to the IO terminal
// picker of an IO point symbol's row: both placed as the symbol dialog's OK places them.
TEST_F(StandardLibrary, TheIoPointsOfACardAreOfferedToTheIoPointSymbols)
{
    const std::map<QString, qint32> ids = objectsByName();
    doc().replaceWithFresh();
    add_project_header_rows(1);
    constexpr qint32 page = 4;
    doc().pageSetting.ref_nuSida = page;
    const auto place = [&](const char* name, const QString& designation, int x) {
        const qint32 id = ids.at(QLatin1String(name));
        TeditSymbolModel& d = editSymbol();
        d = TeditSymbolModel();
        d.ref_nuSida = page;
        d.x1 = x;
        d.y1 = 50000;
        d.edit_nySymbol = editSymbol_new;
        d.edit_symbolTyp = symbib_get_symbolBib(1, id).typ;
        d.symbol_bibID = bibID_make(1, id);
        d.symbol_bibID_ID = 1;
        d.symbol_RefID = 0;
        d.on_Activate();
        d.symbolID = designation;
        return store_symbol(d, false);
    };
    ASSERT_TRUE(place("PLC_DI8_POINTS", QStringLiteral("A2"), 100000));
    const std::vector<IoTerminalChoice> choices = collect_io_terminals(page);
    ASSERT_EQ(choices.size(), 8u);
    EXPECT_EQ(choices[0].symbolID, QStringLiteral("A2"));
    EXPECT_EQ(choices[0].IOplint, QStringLiteral("I0"));
    EXPECT_EQ(choices[0].IOplc, QStringLiteral("%I0.0"));
    EXPECT_EQ(choices[7].IOplint, QStringLiteral("I7"));
    EXPECT_EQ(choices[7].IOplc, QStringLiteral("%I0.7"));
    // The IO point symbol's one row is its input, which the picker ties to a point of the card.
    ASSERT_TRUE(place("PLC_INPUT", QStringLiteral("A2"), 300000));
    const TeditSymbolModel& input = editSymbol();
    ASSERT_GE(input.editModule.rowCount(), 2);
    EXPECT_EQ(input.editModule.cell(1, 0), QStringLiteral("120"));
    EXPECT_EQ(preselected_io_terminal(choices, 0, 0, QStringLiteral("A2"), QStringLiteral("I3")), 3);
    editSymbol() = TeditSymbolModel();
    doc().replaceWithFresh();
}
