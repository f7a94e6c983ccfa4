// The example project: written by its generator, it opens as the first start opens it, without a
// message, with its pages listed, its library's symbols found by name and their graphics laid out
// for the pages; its first page shows the frame, the zones and the supply lines, and its circuit
// analyses into the wires between its symbols.
#include "analysis/check_commands.h"
#include "analysis/circuit_page_analysis.h"
#include "analysis/connection_ends.h"
#include "analysis/end_pairing.h"
#include "editor/buffer_commands.h"
#include "editor/click_state_machine.h"
#include "editor/edit_cable_model.h"
#include "editor/object_at_point.h"
#include "editor/object_dialog_view.h"
#include "editor/page_copy.h"
#include "editor/page_erase_objects.h"
#include "editor/paste_source.h"
#include "editor/symbol_editor_open.h"
#include "editor/symbol_editor_store.h"
#include "editor/tool_setters.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_variant_blocks.h"
#include "formats/library_fixture.h"
#include "formats/list_page_file.h"
#include "formats/project_file_reader.h"
#include "formats/project_file_writer.h"
#include "layout/annotation_service_impl.h"
#include "lists/list_service_impl.h"
#include "lists/lista_components.h"
#include "lists/lista_export_xls.h"
#include "lists/lista_export_xlsx.h"
#include "lists/lista_generate.h"
#include "lists/lista_pages.h"
#include "lists/lista_rows.h"
#include "lists/lista_tables.h"
#include "make_example/example_project.h"
#include "model/annotation_service.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/column_store.h"
#include "model/copy_buffer_a.h"
#include "model/e_global.h"
#include "model/editor_state.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/list_service.h"
#include "model/number_helpers.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/symbib_state.h"
#include "model/time_stamps.h"
#include "model/translation_slots.h"
#include "render/drawing_surface.h"
#include "render/dxf_output.h"
#include "render/list_page_extras.h"
#include "render/output_modes.h"
#include "render/page_frame.h"
#include "render/page_open.h"
#include "render/page_view.h"
#include "render/project_tree.h"
#include "render/text_drawing.h"
#include "render/text_fields.h"
#include "render/transforms.h"
#include "session/project_session.h"
#include "session/symbib_default_check.h"
#include "session/symbib_library_settings.h"
#include "session/table_check.h"
#include "support/external_tools.h"
#include "support/file_bytes.h"
#include "support/fresh_page_view.h"
#include "support/print_project.h"
#include "support/project_session_fixture.h"
#include "support/xls_sheet.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace
{

int rowCount(StoreFamily family)
{
    return doc().store.table(family).rowCount();
}

// The row of the first page of type `type` of the open project; 0 when there is none.
int firstPageOfType(qint32 type)
{
    for (int row = 1; row < rowCount(StoreFamily::pageSummary); ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && page.typ == type)
            return row;
    }
    return 0;
}

// The row of circuit page `number` of the open project; 0 when there is none.
int circuitPageRow(int number)
{
    for (int row = 1; row < rowCount(StoreFamily::pageSummary); ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && page.typ == 1 && page.sidnummer == number)
            return row;
    }
    return 0;
}

// The numbers of the main circuit's, the control circuit's and the PLC's pages; the cover sheet
// is page 1.
constexpr int kMainCircuit = 2;
constexpr int kControlCircuit = 3;
constexpr int kPlcPage = 4;

// Opens the example as the first-start offer does.
bool openExample()
{
    return open_projekt(programSettings().programFolder + kExampleFolder, kExampleName, false);
}

// Writes the example into the fixture's program folder, with nothing open before, and opens it
// as the first-start offer does.
bool writeAndOpenExample(ProjectSessionFixture& fixture)
{
    if (!write_example_project(fixture.root()))
        return false;
    close_document();
    symbib_reset_state();
    return openExample();
}

// A fresh view of an A3 page for drawing what is opened.
void prepareDrawing()
{
    prepare_fresh_page_view();
}

} // namespace

TEST(ExampleProject, OpensLikeTheFirstStartOfferWithItsPagesAndSymbols)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));

    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
    EXPECT_TRUE(fixture.shown.questions.isEmpty());

    QList<int> pageNumbers;
    for (int row = 1; row < rowCount(StoreFamily::pageSummary); ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && page.typ == 1)
            pageNumbers.append(page.sidnummer);
    }
    EXPECT_EQ(pageNumbers, QList<int>({ kMainCircuit, kControlCircuit, kPlcPage }));
    // It opens on the main circuit's page.
    EXPECT_EQ(doc().projectSetting.last_page_page_Ref, circuitPageRow(kMainCircuit));
    // The project keeps its texts in English and Swedish: each page, list pages too, is described
    // in both, so that the table of pages reads in either language.
    EXPECT_GT(doc().projectSetting.translationLang[0], 0);
    EXPECT_GT(doc().projectSetting.translationLang[1], 0);
    for (int row = 1; row < rowCount(StoreFamily::pageSummary); ++row) {
        const pageSummary page = get_pageSummary(row);
        if (!page.aktiv || page.typ == 3)
            continue;
        EXPECT_FALSE(page.beskrivning1[0].isEmpty()) << page.sidnummer;
        EXPECT_FALSE(page.beskrivning1[1].isEmpty()) << page.sidnummer;
    }

    // The library passes the check that runs before it is saved.
    bool cancelled = false;
    EXPECT_TRUE(symbib_check_default_refs(cancelled));
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
    // Sizes and the status bar's coordinates read in millimetres, weights in kilograms.
    EXPECT_EQ(symbib_get_default_enhet_name(1), QStringLiteral("mm"));
    EXPECT_EQ(symbib_get_default_enhet2_name(1), QStringLiteral("kg"));
    // Every default reference names an object of its kind, so the library settings dialog keeps
    // them all as it opens and its OK check passes.
    symBibPropDialog settings;
    ASSERT_TRUE(symbib_read_library_settings(settings));
    const std::array<qint32, 7> stored = settings.references;
    symBibProp_show(settings);
    EXPECT_EQ(settings.references, stored);
    EXPECT_TRUE(symBibProp_accept(settings));
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();

    // Each symbol lies whole in the symbol editor's area around its origin, and but the revision
    // mark each has its variants turned by 90, 180 and 270 degrees, which Rotate offers.
    for (const char* name : kExampleSymbolNames) {
        SCOPED_TRACE(name);
        const qint32 id = symbib_find_objekt_by_name(1, QLatin1String(name), 0);
        ASSERT_GT(id, 0);
        const symbolBib_v200 h = symbib_get_symbolBib(1, id);
        EXPECT_EQ(h.origoX * 2, h.edit_XSize);
        EXPECT_EQ(h.origoY * 2, h.edit_ySize);
        for (int variant = 1; variant <= 4; ++variant) {
            std::vector<symbolFil> elements;
            const bool turned = h.typ != 164 || variant == 1;
            EXPECT_EQ(symbib_read_variant(1, id, variant, elements), turned) << variant;
            for (const symbolFil& e : elements) {
                EXPECT_TRUE(std::abs(e.x1) <= h.origoX && std::abs(e.y1) <= h.origoY)
                    << variant << " " << e.typ;
            }
        }
    }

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

    // Every placed symbol but the black box names a library symbol of its kind whose variant has
    // graphics; the main circuit's phases leave their bus at junctions, the black box on the PLC
    // page has its two connections.
    QList<int> symbolsPerPage(5), junctionsPerPage(5), blackBoxConnections(5);
    for (int row = 1; row < rowCount(StoreFamily::pageSymbol_Memory); ++row) {
        const pageSymbol_Memory placed = get_pageSymbol_Memory(row);
        ASSERT_TRUE(placed.aktiv);
        ++symbolsPerPage[placed.page_Ref];
        if (placed.typ == 10)
            continue;
        std::vector<symbolFil> graphics;
        EXPECT_TRUE(symbib_read_variant(1, placed.symbol_bibID, placed.symbol_bibID_ID, graphics));
        EXPECT_EQ(symbib_get_symbolBib(1, placed.symbol_bibID).typ, placed.typ);
    }
    for (int row = 1; row < rowCount(StoreFamily::pageConnection); ++row) {
        const pageConnection c = get_pageConnection(row);
        if (c.aktiv && c.typ >= 32 && c.typ <= 52)
            ++junctionsPerPage[c.page_Ref];
        if (c.aktiv && c.typ >= 80 && c.typ <= 83)
            ++blackBoxConnections[c.page_Ref];
    }
    EXPECT_EQ(symbolsPerPage, QList<int>({ 0, 0, 10, 6, 7 }));
    EXPECT_EQ(junctionsPerPage, QList<int>({ 0, 0, 3, 0, 0 }));
    EXPECT_EQ(blackBoxConnections, QList<int>({ 0, 0, 0, 0, 2 }));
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

namespace
{

// The parts of library slot n's stream that no index entry accounts for (the header object,
// each object's block and each variant block of it), as "position+length" ranges.
std::string unaccountedBytes(int n)
{
    const symbib_slot& slot = symbibSlot(n);
    std::vector<bool> covered(size_t(slot.stream.size()), false);
    const auto mark = [&covered](qint64 from, qint64 to) {
        for (qint64 i = std::max<qint64>(from, 0); i < to && i < qint64(covered.size()); ++i)
            covered[size_t(i)] = true;
    };
    mark(0, 1); // the stream's first byte, 250
    if (symbib_get_symbolBib(n, 0).typ > 0)
        mark(1, symbibSlot(n).position);
    for (qint32 id = 2; id < slot.entryCount(); ++id) {
        const symbibIndexEntry& entry = slot.index[size_t(id)];
        if (entry.typ <= 0)
            continue;
        mark(entry.streamPosition, symbib_object_block_end(n, id));
        for (int v = 1; v <= symbib_count_variants(entry.typ) && v <= 8; ++v) {
            const qint32 at = entry.start_E1[size_t(v)];
            if (at > 0)
                mark(at, at + symbib_get_block_size(n, v, id));
        }
    }
    QStringList gaps;
    for (size_t i = 0; i < covered.size();) {
        size_t end = i;
        while (end < covered.size() && !covered[end])
            ++end;
        if (end > i)
            gaps.append(QStringLiteral("%1+%2").arg(i).arg(end - i));
        i = end + 1;
    }
    return gaps.join(QStringLiteral(", ")).toStdString();
}

} // namespace

// The page count of the generated project the shipped-file checks run on: a project of
// industrial size, with a cable on every third page.
constexpr int kBenchPages = 50;

// Every byte of the shipped library belongs to the header object, to an object's block or to a
// variant block an index entry points to: a reader that walks the stream meets nothing else. The
// example's library and a generated project's alike.
TEST(ExampleProject, EveryByteOfItsLibraryBelongsToAnIndexedBlock)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    ASSERT_GT(symbibSlot(1).stream.size(), 1);
    EXPECT_EQ(unaccountedBytes(1), "") << "example";

    const QString bench = fixture.root() + QStringLiteral("/Bench/");
    ASSERT_TRUE(write_bench_project(fixture.root(), bench, kBenchPages));
    close_document();
    symbib_reset_state();
    ASSERT_TRUE(open_projekt(bench, QStringLiteral("Bench"), false));
    ASSERT_GT(symbibSlot(1).stream.size(), 1);
    EXPECT_EQ(unaccountedBytes(1), "") << "generated project";
}

// The shipped project files need no repair: read as they are, the table check the open runs
// passes and changes nothing, so that the project written again is the same bytes. The example and
// a generated project alike.
TEST(ExampleProject, ItsProjectFilesPassTheTableCheckWithNothingToRepair)
{
    ProjectSessionFixture fixture;
    const QString bench = fixture.root() + QStringLiteral("/Bench/");
    ASSERT_TRUE(write_bench_project(fixture.root(), bench, kBenchPages));
    close_document();
    symbib_reset_state();
    ASSERT_TRUE(write_example_project(fixture.root()));
    close_document();
    symbib_reset_state();
    const QString example = fixture.root() + QLatin1Char('/') + kExampleFolder;
    const std::pair<QString, QString> projects[]
        = { { example, kExampleName + QStringLiteral(".qlp") }, { bench, QStringLiteral("Bench.qlp") } };
    for (const auto& [folder, file] : projects) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray shipped = readAll(folder + file);
        ASSERT_FALSE(shipped.isEmpty());
        qint32 major = 0, minor = 0, build = 0;
        ASSERT_EQ(read_project_file(folder, file, false, major, minor, build), 0);
        // What the open sets besides the file's contents: where the project is and its name.
        doc().projectSetting.nuBibliotek = folder;
        doc().projectSetting.nuProjekt = QFileInfo(file).completeBaseName();
        EXPECT_TRUE(check_project_tables(folder + file, false));
        EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
        EXPECT_TRUE(fixture.shown.questions.isEmpty());
        // The file holds the backup count of the save that wrote it; the writer counts one on
        // for the save it makes.
        --doc().projectSetting.backup_counter;
        const std::optional<QByteArray> again = build_project_file_image();
        ASSERT_TRUE(again);
        EXPECT_TRUE(*again == shipped);
        close_document();
    }
}

// Page 1 opens on the drawing area with the frame's lines, the page's connection lines after it
// and the placed symbols after those, each kept; the zone marks and labels spread along the
// borders, one per column and row.
TEST(ExampleProject, FirstPageShowsItsFrameZonesAndConnectionLines)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    renderState() = {};
    pageView() = {};
    pageFrameState() = {};
    pageOpenState() = {};
    constexpr QRgb kBackground = 0xffffffff;
    programSettings().computerSetting.color32_background = kBackground;
    programSettings().computerSetting.color32_foreground = 0xff000000;
    make_sincos_tables();
    resize_page_view(420, 297);

    int pageRow = 0;
    for (int row = 1; row < rowCount(StoreFamily::pageSummary) && pageRow == 0; ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && page.typ == 1 && page.sidnummer == kMainCircuit)
            pageRow = row;
    }
    ASSERT_GT(pageRow, 0);
    oppnaSida(1, 0, 1, 0, 0, pageRow, 1);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, pageRow);

    // The page's own lines lie from objektStart on, each as stored, before the symbol groups.
    const OpenPageState& open = doc().openPage;
    QList<QRect> stored, loaded;
    for (int row = 1; row < rowCount(StoreFamily::pageGrafik); ++row) {
        const pageGrafik g = get_pageGrafik(row);
        if (g.aktiv && g.page_Ref == pageRow)
            stored.append(QRect(QPoint(g.x1, g.y1), QPoint(g.x2, g.y2)));
    }
    int frameLines = 0, symbolAnchors = 0;
    for (int i = 0; i < open.objektNasta; ++i) {
        const objektRecord& e = open.e_gfx[i];
        if (!e.aktiv)
            continue;
        if (i < open.objektStart)
            frameLines += e.typ == 2 ? 1 : 0;
        else if (!e.lock)
            loaded.append(QRect(QPoint(e.x1, e.y1), QPoint(e.x2, e.y2)));
        else if (e.refID == i)
            ++symbolAnchors;
    }
    EXPECT_EQ(loaded, stored);
    EXPECT_EQ(symbolAnchors, 10);
    EXPECT_GT(frameLines, 3);

    // One label per column and per row, none on top of another, all inside the sheet.
    const pageSetting_Memory& p = doc().pageSetting;
    QSet<QPair<int, int>> labels;
    int labelCount = 0;
    for (int i = 0; i < open.textStart; ++i) {
        const textRecord& t = open.e_txt[i];
        if (!t.Aktiv || !t.Lock || t.Just != 5)
            continue;
        ++labelCount;
        labels.insert({ t.X1, t.Y1 });
        EXPECT_GT(t.X1, 0);
        EXPECT_LT(t.X1, p.ritningsHuvudX);
        EXPECT_GT(t.Y1, 0);
        EXPECT_LT(t.Y1, p.ritningsHuvudY);
    }
    EXPECT_EQ(labelCount, 2 * (p.antalKolumnerX + p.antalKolumnerY));
    EXPECT_EQ(labels.size(), labelCount);

    // The drawing shows a title block line and the top supply line.
    const QImage& image = drawingSurface().image();
    const struct {
        const char* what;
        int x, y;
    } points[] = { { "title block line", 3700000, 2700000 }, { "motor", 1120000, 1700000 } };
    for (const auto& point : points) {
        SCOPED_TRACE(point.what);
        const QPoint at = world_to_device_point(point.x, point.y);
        bool inked = false;
        for (int dy = -1; dy <= 1; ++dy)
            inked = inked || image.pixel(at.x(), at.y() + dy) != kBackground;
        EXPECT_TRUE(inked);
    }
}

TEST(ExampleProject, ItsLibraryLanguagesReachTheProjectsLanguageMap)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));

    // The project takes the library's two languages, Swedish in its slot 3: the frame texts of
    // the library are then shown from the library's Swedish slot.
    const auto& library = symbibSlot(1).symbib_translationLang;
    ASSERT_GT(library[0], 0);
    ASSERT_GT(library[1], 0);
    doc().projectSetting.translationLang = {};
    doc().projectSetting.translationLang[0] = library[0];
    doc().projectSetting.translationLang[3] = library[1];
    translation_build_lib_slot_map();
    EXPECT_EQ(doc().libSlotMap[1][0], 0);
    EXPECT_EQ(doc().libSlotMap[1][3], 1);
    doc().projectSetting.translationLang = {};
}

// The main circuit's page opens with its circuit analysed as the running program analyses it:
// each phase runs from its feed terminal (placed turned, so that it connects left and right) along
// its bus to the junction where it drops, and on through the breaker, the main contacts, the
// motor-protection relay and a terminal to the motor, each drawn as a wire object, and a wire name
// names the potential between two symbols only.
TEST(ExampleProject, MainCircuitAnalysesIntoTheWiresOfEachPole)
{
    ProjectSessionFixture fixture;
    CircuitAnalysis* before = installCircuitAnalysis(&circuitAnalysisService());
    ASSERT_TRUE(writeAndOpenExample(fixture));
    const int pageRow = circuitPageRow(kMainCircuit);
    ASSERT_GT(pageRow, 0);
    oppnaSida(1, 0, 1, 0, 0, pageRow, 1);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, pageRow);

    // What owns pageLogic row `row`: a placed symbol's designation (with a terminal's number)
    // and its connection's number, or "supply" for a connection line.
    const auto ownerOf = [](int row) {
        const pageLogic l = get_pageLogic(row);
        if (l.group == pageLogic_group_connection)
            return QStringLiteral("supply");
        const pageSymbol_Memory s = get_pageSymbol_Memory(l.symbol_Ref);
        const QString terminal = s.plintNr.isEmpty() ? QString() : QLatin1Char('.') + s.plintNr;
        return s.symbolID + terminal + QLatin1Char(':') + QString::number(l.group);
    };
    const OpenPageState& open = doc().openPage;
    QSet<QPair<QString, QString>> wires;
    for (int i = 1; i < open.connEndNasta; ++i) {
        const connEndRecord& e = open.e_conn[i];
        // The first phase's cross reference to the control circuit's page is followed below.
        if (e.logicRef <= 0 || e.partnerRow <= 0 || get_pageLogic(e.logicRef).group == 99998
            || get_pageLogic(e.partnerRow).group == 99998)
            continue;
        const QString a = ownerOf(e.logicRef), b = ownerOf(e.partnerRow);
        wires.insert(a < b ? qMakePair(a, b) : qMakePair(b, a));
    }
    // Per pole: supply, breaker Q1, main contacts K1, relay F1, terminal X1, motor M1.
    QSet<QPair<QString, QString>> expected;
    for (int pole = 0; pole < 3; ++pole) {
        const QString top = QString::number(2 * pole + 1), bottom = QString::number(2 * pole + 2);
        const QString terminal = QStringLiteral("X1.%1").arg(pole + 1);
        expected.insert({ QStringLiteral("X0.L%1:1").arg(pole + 1), QStringLiteral("supply") });
        expected.insert({ QStringLiteral("Q1:") + top, QStringLiteral("supply") });
        expected.insert({ QStringLiteral("K1:") + top, QStringLiteral("Q1:") + bottom });
        expected.insert({ QStringLiteral("F1:") + top, QStringLiteral("K1:") + bottom });
        expected.insert({ QStringLiteral("F1:") + bottom, terminal + QStringLiteral(":1") });
        expected.insert({ QStringLiteral("M1:%1").arg(pole + 1), terminal + QStringLiteral(":2") });
    }
    EXPECT_EQ(wires, expected);

    // Every wire is an ordinary one (none runs to a screen mark): three feeds, three drops, the
    // first phase on to its cross reference, and the twelve along the poles.
    QList<int> drawn(2);
    for (int i = open.objektStart; i < open.objektNasta; ++i) {
        const objektRecord& g = open.e_gfx[i];
        if (g.aktiv && (g.typ == 30 || g.typ == 31))
            ++drawn[g.typ - 30];
    }
    EXPECT_EQ(drawn, QList<int>({ 0, 19 }));

    // Wire name L11 lies on the wire between the breaker and the main contacts of the first
    // pole and names that potential only: the potential stops at the symbols.
    int named = 0;
    for (int row = 1; row < rowCount(StoreFamily::pageWire); ++row) {
        const pageWire w = get_pageWire(row);
        if (w.aktiv && w.page_Ref == pageRow && w.wireNumber == QStringLiteral("L11"))
            named = row;
    }
    ASSERT_GT(named, 0);
    const pageWire name = get_pageWire(named);
    EXPECT_FALSE(name.offline);
    const QSet<QString> under = { ownerOf(name.logic_back), ownerOf(name.logic_forw) };
    EXPECT_EQ(under, QSet<QString>({ QStringLiteral("Q1:2"), QStringLiteral("K1:1") }));
    QSet<QString> onPotential;
    for (int i = 1; i < open.connEndNasta; ++i) {
        const int row = open.e_conn[i].logicRef;
        if (row > 0 && get_pageLogic(row).wireRef == named)
            onPotential.insert(ownerOf(row));
    }
    EXPECT_EQ(onPotential, QSet<QString>({ QStringLiteral("Q1:2"), QStringLiteral("K1:1") }));
    EXPECT_TRUE(fixture.shown.errors.isEmpty());
    close_document();
    installCircuitAnalysis(before);
}

// The contacts link to their main symbols across the pages: the main contacts on the main
// circuit page to the coil on the control page, the relay's break contact on the control
// page to the relay on the main circuit page; each main symbol's contact group points back.
TEST(ExampleProject, ContactsLinkToTheirMainSymbolsOnTheOtherPage)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    // The row of the placed symbol of kind `typ` with the designation.
    const auto symbolRow = [](qint32 typ, const char* designation) {
        for (int row = 1; row < rowCount(StoreFamily::pageSymbol_Memory); ++row) {
            const pageSymbol_Memory s = get_pageSymbol_Memory(row);
            if (s.aktiv && s.typ == typ && s.symbolID == QLatin1String(designation))
                return row;
        }
        return 0;
    };
    const struct {
        const char* designation;
        int contactPage;
        int mainPage;
    } cases[] = { { "K1", kMainCircuit, kControlCircuit }, { "F1", kControlCircuit, kMainCircuit } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designation);
        const int contact = symbolRow(141, c.designation);
        const int main = symbolRow(143, c.designation);
        ASSERT_GT(contact, 0);
        ASSERT_GT(main, 0);
        EXPECT_EQ(get_pageSymbol_Memory(contact).page_Ref, circuitPageRow(c.contactPage));
        EXPECT_EQ(get_pageSymbol_Memory(main).page_Ref, circuitPageRow(c.mainPage));
        EXPECT_EQ(get_pageLogic(get_pageSymbol_Memory(contact).logicStart).info_RefID, main);
        // The main symbol's group rows name the contact that mirrors them.
        QSet<qint32> linked;
        for (int row = 1; row < rowCount(StoreFamily::pageLogic); ++row) {
            const pageLogic l = get_pageLogic(row);
            if (l.aktiv && l.symbol_Ref == main && l.typ == 112 && l.info_RefID > 0)
                linked.insert(l.info_RefID);
        }
        EXPECT_TRUE(linked.contains(contact));
    }
}

// A coil cut from its page and pasted again is the main symbol its contact on the other page
// links to, as a placed one is.
TEST(ExampleProject, APastedCoilIsTheMainSymbolOfItsContact)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    prepareDrawing();
    oppnaSida(1, 0, 1, 0, 0, circuitPageRow(kControlCircuit), 1);
    OpenPageState& page = doc().openPage;
    int anchor = 0;
    for (int i = 1; i < page.objektNasta && anchor == 0; ++i) {
        const objektRecord& o = page.e_gfx[i];
        if (o.aktiv && o.typ == 143 && o.refID == i && get_pageSymbol_Memory(o.filID).symbolID == "K1")
            anchor = i;
    }
    ASSERT_GT(anchor, 0);
    const QPoint at(page.e_gfx[anchor].x1, page.e_gfx[anchor].y1);
    page.e_gfx[anchor].selekt = true;

    Click_Cut();
    Click_paste_meny(false);
    ASSERT_EQ(editorState().toolMode, 21);
    place_paste_at_click(at.x(), at.y(), false);

    int main = 0, contact = 0;
    for (int row = 1; row < rowCount(StoreFamily::pageSymbol_Memory); ++row) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (s.aktiv && s.symbolID == "K1")
            (s.typ == 143 ? main : s.typ == 141 ? contact : row) = row;
    }
    ASSERT_GT(contact, 0);
    EXPECT_EQ(fixture.shown.errors, QList<int>());
    EXPECT_EQ(get_pageLogic(get_pageSymbol_Memory(contact).logicStart).info_RefID, main);
}

// Pasted pages: a list page is generated from this project at once, not left empty, and the page
// open before the paste is open again after it.
TEST(ExampleProject, APastedListPageIsFilledAtOnce)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    prepareDrawing();
    ListService* before = listService();
    install_list_service();
    const int partsList = firstPageOfType(17);
    ASSERT_GT(partsList, 0);
    ASSERT_GT(get_pageSummary(partsList).lista_Antal, 0);

    set_currentCopyTarget(programSettings().copyBufferAFileName);
    ASSERT_TRUE(clear_copyTarget());
    append_page_copy_header();
    ASSERT_TRUE(copy_page_to_bufferA(partsList));
    ASSERT_TRUE(copy_page_to_bufferA(circuitPageRow(kMainCircuit)));
    erase_page_with_objects(partsList, true);
    ASSERT_EQ(firstPageOfType(17), 0);
    const int open = circuitPageRow(kControlCircuit);
    oppnaSida(1, 0, 1, 0, 0, open, 1);

    paste_from_source(PasteSource::BufferA, QString(), 0);

    const int pasted = firstPageOfType(17);
    ASSERT_GT(pasted, 0);
    EXPECT_GT(get_pageSummary(pasted).lista_Antal, 0);
    // The page the user looked at is open again.
    EXPECT_EQ(doc().pageSetting.ref_nuSida, open);
    EXPECT_EQ(fixture.shown.errors, QList<int>());
    installListService(before);
}

// The plate check of an engraving list page that holds a withdrawn plate asks about it; the list
// it generates again keeps its page in the project tree.
TEST(ExampleProject, AnEngravingListGeneratedAgainByItsPlateCheckStaysInTheProjectTree)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    prepareDrawing();
    ListService* before = listService();
    install_list_service();
    const int engravings = firstPageOfType(15);
    ASSERT_GT(engravings, 0);
    ASSERT_GT(generate_lista(0, engravings, false, false, false, false), 0);
    add_page_node(0); // the project tree, as the program shows it
    ASSERT_GT(find_page_node_index(engravings), 0);
    // The first plate's definition is withdrawn without a replacement.
    qint32 magic = 0;
    listaTables().lista_loadedPageID = -1;
    ASSERT_GT(read_lista_file(engravings, 15, magic), 0);
    const qint32 definition = get_type1500_row(0).bibID;
    symbibObjectRecord withdrawn;
    ASSERT_TRUE(symbib_object_load(1, symbibTyp_engraving, bibID_get_record(definition), withdrawn));
    withdrawn.status = 2;
    withdrawn.alternativ = 0;
    ASSERT_GT(symbib_object_store(1, withdrawn.id, withdrawn, true, QDateTime::currentDateTime()), 0);
    symbib_reset_caches();
    fixture.questionAnswer = 1; // delete the plate

    oppnaSida(1, 0, 1, 1, 0, engravings, 1);

    // One question per plate of the withdrawn definition.
    ASSERT_FALSE(fixture.shown.questions.isEmpty());
    EXPECT_EQ(fixture.shown.questions.count(33), fixture.shown.questions.size());
    EXPECT_GT(find_page_node_index(engravings), 0);
    installListService(before);
}

// Each list template of the example frames a new list page of its type: the page opens without
// a message, with the template's column headings and one set of cells per row of the list.
TEST(ExampleProject, ListPagesOpenInTheirTemplates)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    prepareDrawing();
    for (const int type : { 10, 14, 16 }) {
        SCOPED_TRACE(type);
        const qint32 header = doc().projectSetting.pageHeaderFil[size_t(type)];
        ASSERT_GT(header, 0);
        EXPECT_EQ(symbib_get_symbolBib(1, header).info_symID, type);
        pageSummary list;
        list.aktiv = true;
        list.typ = type;
        list.sidnummer = 100 + type;
        const int row = add_pageSummary(list);
        // The project tree takes the page's paging from its template.
        add_page_node(0);
        oppnaSida(1, 0, 1, 1, 0, row, 1);
        EXPECT_EQ(doc().pageSetting.ref_nuSida, row);
        EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
    }
}

// The objects on the wires were stored through their dialogs and took their wires when the
// generator opened the pages: the first phase's cross reference pair points from the main
// circuit page to the control circuit page and back, the motor cable's three cores lie on the
// wires from the terminals to the motor, and the control circuit's wire specification lies on
// its wire with its comment in both languages.
TEST(ExampleProject, ObjectsOnTheWiresLieOnTheirWires)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));

    std::vector<int> crossRefs;
    for (int row = 1; row < familyRowCount<crossRefSymbol>(); ++row) {
        const crossRefSymbol c = get_crossRefSymbol(row);
        if (c.aktiv)
            crossRefs.push_back(row);
    }
    ASSERT_EQ(crossRefs.size(), 2u);
    const crossRefSymbol out = get_crossRefSymbol(crossRefs[0]), in = get_crossRefSymbol(crossRefs[1]);
    EXPECT_EQ(out.symbolID, QStringLiteral("L1"));
    EXPECT_EQ(in.symbolID, QStringLiteral("L1"));
    EXPECT_EQ(out.page_Ref, circuitPageRow(kMainCircuit));
    EXPECT_EQ(in.page_Ref, circuitPageRow(kControlCircuit));
    EXPECT_EQ(get_pageLogic(out.logicStart).info_RefID, crossRefs[1]);
    EXPECT_EQ(get_pageLogic(in.logicStart).info_RefID, crossRefs[0]);

    QList<qint32> cores;
    for (int row = 1; row < familyRowCount<pageKabelPart>(); ++row) {
        const pageKabelPart part = get_pageKabelPart(row);
        if (!part.aktiv)
            continue;
        SCOPED_TRACE(part.core);
        cores.append(part.core);
        EXPECT_EQ(part.page_Ref, circuitPageRow(kMainCircuit));
        EXPECT_FALSE(part.offline);
        EXPECT_GT(part.value1, 0);
        EXPECT_GT(part.value2, 0);
        EXPECT_EQ(get_daraCable(part.cable_Ref).symbolID, QStringLiteral("W1"));
    }
    EXPECT_EQ(cores, QList<qint32>({ 1, 2, 3 }));

    int specs = 0;
    for (int row = 1; row < familyRowCount<pageWireSpec>(); ++row) {
        const pageWireSpec spec = get_pageWireSpec(row);
        if (!spec.aktiv)
            continue;
        ++specs;
        EXPECT_EQ(spec.page_Ref, circuitPageRow(kControlCircuit));
        EXPECT_GT(spec.logic_back, 0);
        EXPECT_GT(spec.logic_forw, 0);
        EXPECT_GT(spec.wire_bibID, 0);
        EXPECT_FALSE(spec.wireKommentar[0].isEmpty());
        EXPECT_FALSE(spec.wireKommentar[1].isEmpty());
    }
    EXPECT_EQ(specs, 1);
}

// The text record `i` of the open page shows: its own text, or the value of its header field.
QString shownText(int i)
{
    const textRecord& t = doc().openPage.e_txt[i];
    return t.typ >= 800 && t.typ <= 999 ? get_textObjekt_fieldText(i) : t.Text[0];
}

// Whether the open page shows a text holding `what`.
bool pageShows(const QString& what)
{
    const OpenPageState& open = doc().openPage;
    for (int i = 0; i < open.textNasta; ++i) {
        if (open.e_txt[i].Aktiv && shownText(i).contains(what))
            return true;
    }
    return false;
}

// The example has a page of every list type. Each generates again without a message and opens in
// its template with rows that name what the example holds; its drawing header shows the
// project's name from its field. The cover sheet shows the project's name and description.
TEST(ExampleProject, EveryListTypeGeneratesAndReadsInItsTemplate)
{
    ProjectSessionFixture fixture;
    CircuitAnalysis* before = installCircuitAnalysis(&circuitAnalysisService());
    ASSERT_TRUE(writeAndOpenExample(fixture));
    prepareDrawing();
    const struct {
        qint32 type;
        const char* named; // a text the page shows
    } cases[] = { { 3, "Motor starter with its control circuit" }, { 10, "K1" }, { 11, "W1" }, { 12, "W1" },
        { 13, "EX-CT-9" }, { 14, "First issue" }, { 15, "PLATE_2" }, { 16, "X1" }, { 17, "EX-MP-4" },
        { 18, "%I0.0" }, { 19, "DUCT_40X60" }, { 70, "TS35" }, { 71, "CONTROL_WIRE" }, { 72, "MOTOR_CABLE" },
        { 73, "Motor starter, main circuit" }, { 74, "EX-CT-9" }, { 75, "EX-FC-15" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const int row = firstPageOfType(c.type);
        ASSERT_GT(row, 0);
        if (c.type != 3) {
            EXPECT_EQ(generate_lista(0, row, false, false, false, false), c.type);
            EXPECT_GT(get_pageSummary(row).lista_Antal, 0);
        }
        oppnaSida(1, 0, 1, 1, 0, row, 1);
        EXPECT_EQ(doc().pageSetting.ref_nuSida, row);
        EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
        EXPECT_TRUE(fixture.shown.questions.isEmpty());
        EXPECT_TRUE(pageShows(QLatin1String(c.named))) << c.named;
        EXPECT_TRUE(pageShows(QStringLiteral("Example 1")));
    }
    installCircuitAnalysis(before);
}

// The table of pages draws the miniatures of the pages; a symbol opened in the symbol editor
// after it shows its own graphics only (the miniatures, drawn at the symbol's scale, once made
// the redraw walk lines of millions of pixels).
TEST(ExampleProject, ASymbolOpenedAfterTheTableOfPagesShowsNoMiniatures)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    prepareDrawing();
    int tableOfPages = 0;
    for (int r = 1; r < rowCount(StoreFamily::pageSummary) && tableOfPages == 0; ++r)
        tableOfPages = get_pageSummary(r).typ == 73 ? r : 0;
    ASSERT_GT(tableOfPages, 0);
    oppnaSida(1, 0, 1, 1, 0, tableOfPages, 1);
    EXPECT_FALSE(listPageExtras().miniatures.empty());

    ASSERT_TRUE(
        symbib_oppnaSymbol(false, true, symbib_find_objekt_by_name(1, QStringLiteral("MOTOR_3PH"), 0), 1));
    EXPECT_TRUE(listPageExtras().miniatures.empty());
    symbolEditor() = SymbolEditorState();
    openSymbibObjectType = 0;
}

// The shipped drawing headers and list templates are written as the symbol editor stores them:
// opened in the editor and stored again, each keeps its bytes, element for element.
TEST(ExampleProject, EveryDrawingHeaderStoresBackToItsOwnBytes)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    prepareDrawing();
    int headers = 0;
    for (qint32 id = 2; id < symbibSlot(1).entryCount(); ++id) {
        if (symbibSlot(1).index[size_t(id)].typ != symbibTyp_drawingHeader)
            continue;
        ++headers;
        SCOPED_TRACE(symbib_get_symbolBib(1, id).symbolNamn.toStdString());
        const QByteArray before = variantBlockBody(id, 1);
        std::vector<symbolFil> shipped;
        ASSERT_TRUE(symbib_read_variant(1, id, 1, shipped));
        ASSERT_TRUE(symbib_oppnaSymbol(false, true, id, 1));
        ASSERT_TRUE(symbib_store_symbol(1, false));
        std::vector<symbolFil> stored;
        ASSERT_TRUE(symbib_read_variant(1, id, 1, stored));
        ASSERT_EQ(stored.size(), shipped.size());
        for (size_t i = 0; i < shipped.size(); ++i)
            EXPECT_EQ(stored[i], shipped[i]) << "element " << i << " kind " << shipped[i].typ;
        EXPECT_EQ(variantBlockBody(id, 1), before);
    }
    // The circuit, layout and cover sheet headers and the templates of the 16 list types.
    EXPECT_EQ(headers, 19);
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
    symbolEditor() = SymbolEditorState();
    openSymbibObjectType = 0;
}

namespace
{

// The texts of the open page whose letters run into another text's, as "text / text" pairs. The
// texts are measured as shown: a drawing header's fields with their values. `withFrame` takes in
// the texts of the page's drawing header, laid on the page before its own.
QStringList overlappingTexts(bool withFrame = false)
{
    const OpenPageState& open = doc().openPage;
    std::vector<std::pair<int, QRect>> lines;
    for (int i = withFrame ? 0 : open.textStart; i < open.textNasta; ++i) {
        const textRecord& t = open.e_txt[i];
        if (!t.Aktiv)
            continue;
        for (const QRect& r :
            textObjekt_line_boxes(t.X1, t.Y1, textObjekt_height(i), t.Rot, shownText(i), t.Just))
            lines.emplace_back(i, r);
    }
    QStringList pairs;
    for (size_t a = 0; a < lines.size(); ++a) {
        for (size_t b = a + 1; b < lines.size(); ++b) {
            if (lines[a].first != lines[b].first && lines[a].second.intersects(lines[b].second))
                pairs.append(shownText(lines[a].first) + QStringLiteral(" / ") + shownText(lines[b].first));
        }
    }
    return pairs;
}

} // namespace

// On the circuit pages of the example and of a generated project every text reads on its own:
// the turned feed terminals' designations and numbers do not run into each other.
TEST(ExampleProject, NoTwoTextsOfACircuitPageOverlap)
{
    ProjectSessionFixture fixture;
    CircuitAnalysis* before = installCircuitAnalysis(&circuitAnalysisService());
    const QString bench = fixture.root() + QStringLiteral("/Bench1/");
    ASSERT_TRUE(write_bench_project(fixture.root(), bench, 1));
    close_document();
    symbib_reset_state();
    ASSERT_TRUE(open_projekt(bench, QStringLiteral("Bench1"), false));
    prepareDrawing();
    // The texts measured in the project font, as the open of a project has the program measure it.
    measure_project_font_table();
    oppnaSida(1, 0, 1, 0, 0, circuitPageRow(2), 1);
    EXPECT_EQ(overlappingTexts().join(QStringLiteral(", ")).toStdString(), "") << "Bench1";
    ASSERT_TRUE(writeAndOpenExample(fixture));
    prepareDrawing();
    for (const int number : { kMainCircuit, kControlCircuit, kPlcPage }) {
        oppnaSida(1, 0, 1, 0, 0, circuitPageRow(number), 1);
        EXPECT_EQ(overlappingTexts().join(QStringLiteral(", ")).toStdString(), "") << "page " << number;
    }
    free_project_font_table();
    installCircuitAnalysis(before);
}

// The title block shows "Page <number> of <count>". A list sheet's number carries the sheet
// ("1015-109" on the table of pages of a generated 1,000-page project): long numbers still stand
// clear of the word "of".
TEST(ExampleProject, LongPageNumbersInTheTitleBlockStandClearOfTheWordOf)
{
    ProjectSessionFixture fixture;
    CircuitAnalysis* before = installCircuitAnalysis(&circuitAnalysisService());
    ASSERT_TRUE(writeAndOpenExample(fixture));
    prepareDrawing();
    // Texts measured in the project font, as the screen and the outputs draw them.
    measure_project_font_table();
    oppnaSida(1, 0, 1, 0, 0, circuitPageRow(kMainCircuit), 1);
    for (const char* number : { "1015", "1015-109", "99999-999" }) {
        SCOPED_TRACE(number);
        doc().pageSetting.nuSidnummer = QLatin1String(number);
        EXPECT_TRUE(pageShows(QLatin1String(number)));
        EXPECT_EQ(overlappingTexts(true).join(QStringLiteral(", ")).toStdString(), "");
    }
    free_project_font_table();
    installCircuitAnalysis(before);
}

// The jobs that open every page on their way (list generation, the project check) return to the
// page the user had open; with unsaved changes that return saves the project (it saves at every
// page open). The saved project then still opens on the user's page, not on one the job passed.
TEST(ExampleProject, JobsOverAllPagesLeaveTheProjectToOpenOnTheUsersPage)
{
    ProjectSessionFixture fixture;
    CircuitAnalysis* before = installCircuitAnalysis(&circuitAnalysisService());
    ASSERT_TRUE(writeAndOpenExample(fixture));
    prepareDrawing();
    doc().projectSetting.save_option = 1;
    const QString projectFile
        = doc().projectSetting.nuBibliotek + doc().projectSetting.nuProjekt + projectExtension;
    const int page = circuitPageRow(kControlCircuit);
    const struct {
        const char* name;
        std::function<void()> run;
    } jobs[] = { { "generate all lists", [] { generate_lista_pages_command(false); } },
        { "project check", [] { kontrollera_projekt(); } } };
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.name);
        oppnaSida(1, 0, 1, 0, 0, page, 1);
        projektChanged(true);
        job.run();
        EXPECT_EQ(doc().pageSetting.ref_nuSida, page);
        EXPECT_FALSE(doc().modified);
        // The next start takes the page to open from the file.
        const projectSetting_Memory open = doc().projectSetting;
        qint32 major = 0, minor = 0, build = 0;
        ASSERT_EQ(read_project_file(projectFile, QString(), true, major, minor, build), 0);
        EXPECT_EQ(doc().projectSetting.last_page_page_Ref, page);
        doc().projectSetting = open;
    }
    installCircuitAnalysis(before);
}

// The shipped table of pages was generated once every page was complete, opening each page as
// the program opens it: the cabinet layout's miniature shows its dimension and the texts of its
// marking plates.
TEST(ExampleProject, TheTableOfPagesShowsTheCabinetLayoutsObjects)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    prepareDrawing();
    const int row = firstPageOfType(73);
    ASSERT_GT(row, 0);
    oppnaSida(1, 0, 1, 1, 0, row, 1);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, row);
    QStringList shown;
    for (int i = 0; i < doc().openPage.textNasta; ++i) {
        if (doc().openPage.e_txt[i].Aktiv)
            shown.append(shownText(i));
    }
    for (const char* text : { "330", "MOTOR", "STOP" })
        EXPECT_TRUE(shown.contains(QLatin1String(text))) << text;
}

// No text of the project's settings or of the library's objects is a language text that was
// missing when the example was made.
TEST(ExampleProject, NoTextIsAMissingLanguageText)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    const QString missing = QStringLiteral("?(");
    const projectSetting_Memory& s = doc().projectSetting;
    QStringList texts(s.pilNamn.begin(), s.pilNamn.end());
    for (const translationArray15* names : { &s.transMissing, &s.translationLangDesc })
        texts += QStringList(names->begin(), names->end());
    for (const auto& names : s.projektPageNameArray)
        texts += QStringList(names.begin(), names.end());
    for (const auto& names : s.projektExtListNameArray)
        texts += QStringList(names.begin(), names.end());
    for (int id = 2; id < symbibSlot(1).entryCount(); ++id) {
        const symbolBib_v200 h = symbib_get_symbolBib(1, id);
        texts += QStringList(h.beskrivning.begin(), h.beskrivning.end());
        for (int variant = 1; variant <= 8; ++variant) {
            std::vector<symbolFil> elements;
            if (!symbib_read_variant(1, id, variant, elements))
                continue;
            for (const symbolFil& e : elements)
                texts << e.text << e.beskrivning;
        }
    }
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(missing)) << text.toStdString();
    EXPECT_FALSE(s.translationLangDesc[1].isEmpty());
    EXPECT_FALSE(s.transMissing[1].isEmpty());
}

// The layout page shows the cabinet's devices: a layout symbol for each device with a front,
// linked to its placed symbol and its component, on a page that opens without a message.
TEST(ExampleProject, LayoutPageHoldsTheCabinetDevices)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    int layoutPage = 0;
    for (int row = 1; row < rowCount(StoreFamily::pageSummary) && layoutPage == 0; ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && page.typ == 2)
            layoutPage = row;
    }
    ASSERT_GT(layoutPage, 0);
    EXPECT_GT(doc().projectSetting.pageHeaderFil[2], 0);
    QStringList devices;
    for (int row = 1; row < familyRowCount<pageMacroLayoutTyp>(); ++row) {
        const pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
        if (!m.aktiv)
            continue;
        EXPECT_EQ(m.page_Ref, layoutPage);
        EXPECT_EQ(symbib_get_symbolBib(1, m.bibID).typ, symbibTyp_layoutSymbol);
        const pageSymbol_Memory placed = get_pageSymbol_Memory(m.filID_EDS);
        EXPECT_EQ(placed.kompLista[0], m.komp_Ref);
        devices.append(placed.symbolID);
    }
    EXPECT_EQ(devices,
        QStringList({ QStringLiteral("K1"), QStringLiteral("F1"), QStringLiteral("Q1"), QStringLiteral("A1"),
            QStringLiteral("A2") }));
    // The rail, the duct and the marking plates stand on the page as their library entries, each
    // plate of a device that carries it.
    int rails = 0, ducts = 0, plates = 0;
    for (int row = 1; row < familyRowCount<pageSkena>(); ++row) {
        const pageSkena r = get_pageSkena(row);
        if (r.aktiv && r.page_Ref == layoutPage && ++rails) {
            EXPECT_EQ(symbib_get_symbolBib(1, r.value1).typ, symbibTyp_dinRail);
        }
    }
    for (int row = 1; row < familyRowCount<pageKanal>(); ++row) {
        const pageKanal k = get_pageKanal(row);
        if (k.aktiv && k.page_Ref == layoutPage && ++ducts) {
            EXPECT_EQ(symbib_get_symbolBib(1, k.value1).typ, symbibTyp_cableDuct);
        }
    }
    for (int row = 1; row < familyRowCount<pageGravyr>(); ++row) {
        const pageGravyr g = get_pageGravyr(row);
        if (!g.aktiv || g.page_Ref != layoutPage)
            continue;
        ++plates;
        const pageSymbol_Memory marked = get_pageSymbol_Memory(g.symbol_Ref);
        const symbolGravyrTyp_v2 engraving = get_symbolGravyrTyp_v2(marked.gravyrID[size_t(g.value1 - 1)]);
        EXPECT_EQ(symbib_get_symbolBib(1, engraving.gravyrID).typ, symbibTyp_engraving);
        EXPECT_FALSE(engraving.textRad[0][0].isEmpty());
        EXPECT_FALSE(engraving.textRad[0][1].isEmpty());
    }
    EXPECT_EQ(QList<int>({ rails, ducts, plates }), QList<int>({ 1, 1, 3 }));
    oppnaSida(1, 0, 1, 0, 0, layoutPage, 1);
    EXPECT_EQ(doc().pageSetting.ref_nuSida, layoutPage);
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
}

// The cabinet layout's horizontal dimension shows its value reading along its line.
TEST(ExampleProject, TheLayoutsDimensionReadsAlongItsLine)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    prepareDrawing();
    AnnotationService* before = annotationService();
    install_annotation_service();
    oppnaSida(1, 0, 1, 0, 0, firstPageOfType(2), 1);
    int values = 0;
    const OpenPageState& open = doc().openPage;
    for (int i = open.textStart; i < open.textNasta; ++i) {
        if (!open.e_txt[i].Aktiv || shownText(i) != QStringLiteral("330"))
            continue;
        ++values;
        EXPECT_EQ(open.e_txt[i].Rot, 0);
    }
    EXPECT_EQ(values, 1);
    installAnnotationService(before);
}

// Every page of the example exports as a DXF file that a strict reader takes whole: recovery
// finds nothing to mend, and every MTEXT has a height above 0 and an attachment point 1-9
// (the hidden texts of contact images are left out, as the screen leaves them out).
TEST(ExampleProject, EveryPageExportsAsDxfThatAStrictReaderTakes)
{
    const QString python = pythonWithEzdxf();
    if (python.isEmpty())
        FAIL() << "Python's ezdxf is not installed (tools/setup.sh installs it)";
    ProjectSessionFixture fixture;
    // The pages are analysed as in the program: contact images and their texts are drawn.
    CircuitAnalysis* before = installCircuitAnalysis(&circuitAnalysisService());
    ASSERT_TRUE(writeAndOpenExample(fixture));
    prepareDrawing();
    QStringList files;
    for (int row = 1; row < rowCount(StoreFamily::pageSummary); ++row) {
        if (!get_pageSummary(row).aktiv)
            continue;
        oppnaSida(1, 0, 1, 1, 0, row, 1);
        ASSERT_EQ(doc().pageSetting.ref_nuSida, row);
        files.append(fixture.root() + QStringLiteral("/page%1.DXF").arg(row));
        ASSERT_TRUE(dxf_write_open_page(files.constLast()));
    }
    installCircuitAnalysis(before);
    ASSERT_GE(files.size(), 5);
    const ToolRun check = runTool(python,
        QStringList { QStringLiteral("-c"),
            QStringLiteral("import sys\n"
                           "from ezdxf import recover\n"
                           "for path in sys.argv[1:]:\n"
                           "    doc, auditor = recover.readfile(path)\n"
                           "    texts = doc.modelspace().query('MTEXT')\n"
                           "    bad = [t.plain_text() for t in texts\n"
                           "           if not 1 <= t.dxf.attachment_point <= 9 or t.dxf.char_height <= 0]\n"
                           "    print(path, len(auditor.errors), len(texts), bad)\n"
                           "    if auditor.has_errors or bad or not texts:\n"
                           "        sys.exit(1)\n") }
            + files);
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
}

// The benchmark project, five pages of it: it opens without a message, every page opens, and
// the project check finds no error and no warning.
TEST(BenchProject, FivePagesOpenAndCheckWithoutAnErrorOrWarning)
{
    ProjectSessionFixture fixture;
    const QString folder = fixture.root() + QStringLiteral("/Bench5");
    ASSERT_TRUE(write_bench_project(fixture.root(), folder, 5));
    close_document();
    symbib_reset_state();
    CircuitAnalysis* before = installCircuitAnalysis(&circuitAnalysisService());
    ASSERT_TRUE(open_projekt(folder + QLatin1Char('/'), QStringLiteral("Bench5"), false));
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
    int circuitPages = 0, listPages = 0;
    for (int row = 1; row < rowCount(StoreFamily::pageSummary); ++row) {
        const pageSummary page = get_pageSummary(row);
        circuitPages += page.aktiv && page.typ == 1;
        listPages += page.aktiv && page.typ >= 10;
    }
    EXPECT_EQ(circuitPages, 5);
    EXPECT_EQ(listPages, 16);
    kontrollera_projekt();
    for (const CheckFinding& f : logg_findings())
        EXPECT_GE(f.code, 3000) << f.code << " " << f.pageText.toStdString() << ": "
                                << f.message.toStdString();
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
    installCircuitAnalysis(before);
    logg_clear();
}

namespace
{

// The cable dialog as a user answers it: the example's motor cable, its first free core, OK.
class CableDialogAnswer : public ObjectDialogView
{
public:
    int showEditSymbol() override { return 2; }
    int showEditCable() override
    {
        TeditCableModel& d = editCable();
        d.vald_kabel_bibID = bibID_make(1, symbib_find_objekt_by_name(1, QStringLiteral("MOTOR_CABLE"), 195));
        d.vald_kabel_bibID_ID = 1;
        d.on_Activate();
        return d.tryckOK(0, 1, false, false) ? 1 : 2;
    }
    void refillDesignationCombos() override { }
    void hideLibrarySearch() override { }
    void showEditPointer(qint32, qint32) override { }
    void updateQuickInsertPanels() override { }
};

} // namespace

// A cable is drawn with its core mark at its point, where it must lie on the wire: placed through
// the click on a wire, its core lies on the wire and the cable list names it.
TEST(ExampleProject, ACablePlacedOnAWireByClickLiesOnItAndIsListed)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    prepareDrawing();
    ListService* lists = listService();
    install_list_service();
    CircuitAnalysis* analysis = installCircuitAnalysis(&circuitAnalysisService());
    const qint32 cable = bibID_make(1, symbib_find_objekt_by_name(1, QStringLiteral("CABLE"), 144));
    std::vector<symbolFil> graphics;
    ASSERT_TRUE(symbib_read_variant(1, cable, 1, graphics));
    const bool markAtOrigin = std::any_of(graphics.begin(), graphics.end(), [](const symbolFil& e) {
        return e.typ == 2 && e.x1 == -e.x2 && e.y1 == -e.y2; // a stroke through the origin
    });
    EXPECT_TRUE(markAtOrigin);

    // A free point of a wire: below the example's first cable core, on its wire.
    oppnaSida(1, 0, 1, 0, 0, circuitPageRow(kMainCircuit), 1);
    pageKabelPart first;
    for (int row = 1; row < rowCount(StoreFamily::pageKabelPart) && !first.aktiv; ++row)
        if (get_pageKabelPart(row).aktiv && get_pageKabelPart(row).page_Ref == circuitPageRow(kMainCircuit))
            first = get_pageKabelPart(row);
    ASSERT_TRUE(first.aktiv);
    QPoint onWire;
    for (int step = -40; step <= 40 && onWire.isNull(); ++step) {
        const QPoint candidate(first.x1, first.y1 + step * 25000);
        int upper = 0, lower = 0;
        find_wire_at_point(candidate.x(), candidate.y(), upper, lower);
        if (upper > 0 && lower > 0 && find_object_at_point(candidate.x(), candidate.y(), 144) == 0)
            onWire = candidate;
    }
    ASSERT_FALSE(onWire.isNull());

    CableDialogAnswer answer;
    ObjectDialogView* before = installObjectDialogView(&answer);
    start_libObject_placement(cable, 0);
    editorState().toolCursorPoint = onWire;
    Tavla_Click_Enter(false);
    installObjectDialogView(before);

    pageKabelPart placed;
    for (int row = 1; row < rowCount(StoreFamily::pageKabelPart); ++row)
        if (get_pageKabelPart(row).aktiv
            && QPoint(get_pageKabelPart(row).x1, get_pageKabelPart(row).y1) == onWire)
            placed = get_pageKabelPart(row);
    ASSERT_TRUE(placed.aktiv);
    EXPECT_GT(placed.value1, 0) << "the core lies on the wire";
    EXPECT_GT(placed.value2, 0);
    const QString designation = get_daraCable(placed.cable_Ref).symbolID;
    const int cableList = firstPageOfType(11);
    ASSERT_GT(cableList, 0);
    EXPECT_EQ(generate_lista(0, cableList, false, false, false, false), 11);
    oppnaSida(1, 0, 1, 1, 0, cableList, 1);
    EXPECT_TRUE(pageShows(designation)) << designation.toStdString();
    EXPECT_EQ(fixture.shown.errors, QList<int>());
    installListService(lists);
    installCircuitAnalysis(analysis);
}

// Every list page of the example exported as a spreadsheet reads back in a spreadsheet program
// cell for cell as the list shows it (where one is installed).
TEST(ExampleProject, EveryListExportReadsBackInASpreadsheetProgram)
{
    if (spreadsheet_program().isEmpty())
        FAIL() << "no spreadsheet program (soffice) is installed (tools/setup.sh installs it)";
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    QTemporaryDir dir;
    std::vector<std::pair<QString, XlsSheet>> exports;
    for (int row = 1; row < rowCount(StoreFamily::pageSummary); ++row) {
        const pageSummary page = get_pageSummary(row);
        if (!page.aktiv || !is_lista_type(page.typ))
            continue;
        const QString path = dir.filePath(QStringLiteral("L%1.xls").arg(row));
        if (lista_export_xls_file(row, path) <= 0)
            continue;
        exports.emplace_back(path, read_xls_sheet(path));
    }
    ASSERT_GE(exports.size(), 10u);
    QStringList files;
    for (const auto& e : exports)
        files << e.first;
    ASSERT_TRUE(spreadsheet_to_csv(files, dir.path()));
    for (const auto& [path, written] : exports) {
        SCOPED_TRACE(path.toStdString());
        const XlsSheet read = read_spreadsheet_csv(path.chopped(4) + QStringLiteral(".csv"));
        for (int r = 0; r < written.size(); ++r) {
            if (written[r].isEmpty())
                continue; // the empty last row
            ASSERT_LT(r, read.size());
            // The sheet is as wide as its widest row: shorter rows end in empty cells.
            ASSERT_GE(read[r].size(), written[r].size()) << "row " << r;
            for (int c = written[r].size(); c < read[r].size(); ++c)
                EXPECT_TRUE(read[r][c].isEmpty()) << "row " << r << " cell " << c;
            // A table cell's leading and trailing blanks are no text of it in any reader.
            for (int c = 0; c < written[r].size(); ++c)
                EXPECT_EQ(read[r][c].toStdString(), written[r][c].trimmed().toStdString())
                    << "row " << r << " cell " << c;
        }
    }
    EXPECT_EQ(fixture.shown.errors, QList<int>());
}

// The example's component list written as a typed workbook: a spreadsheet program reads each
// total price as a number, and their sum is the sum of the list's prices.
TEST(ExampleProject, TheComponentListsPricesAddUpInASpreadsheetProgram)
{
    if (spreadsheet_program().isEmpty())
        FAIL() << "no spreadsheet program (soffice) is installed (tools/setup.sh installs it)";
    ProjectSessionFixture fixture;
    ASSERT_TRUE(writeAndOpenExample(fixture));
    const int page = firstPageOfType(13);
    ASSERT_GT(page, 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("components.xlsx"));
    const qint32 count = lista_export_xlsx_file(page, path);
    ASSERT_GT(count, 1);
    // The list's prices as the list shows them: an amount, then its currency.
    double listSum = 0;
    QSet<QString> currencies;
    for (int i = 0; i < count; ++i) {
        const QString total = lista13_cellText(1328, get_type1300_row(i));
        listSum += parse_decimal_text(total.section(QLatin1Char(' '), 0, 0));
        currencies.insert(total.section(QLatin1Char(' '), 1));
    }
    ASSERT_GT(listSum, 0);
    ASSERT_TRUE(spreadsheet_to_csv({ path }, dir.path(), kCsvTextCellsQuoted));
    const QList<QList<CsvCell>> read
        = read_spreadsheet_csv_cells(dir.filePath(QStringLiteral("components.csv")));
    ASSERT_GT(read.size(), count);
    const QString title = xls_heading_text(lang_get_text(3028, programSettings().languageIndex));
    int column = -1;
    for (int c = 0; c < read[0].size(); ++c)
        if (read[0][c].text == title)
            column = c;
    ASSERT_GE(column, 0) << title.toStdString();
    double sum = 0;
    for (int r = 1; r <= count; ++r) {
        ASSERT_GT(read[r].size(), column + 1) << "row " << r;
        EXPECT_FALSE(read[r][column].quoted) << "row " << r;
        const double total = parse_decimal_text(read[r][column].text);
        EXPECT_NE(total, kInvalidDecimal) << read[r][column].text.toStdString();
        sum += total;
        EXPECT_TRUE(currencies.contains(read[r][column + 1].text)) << read[r][column + 1].text.toStdString();
    }
    EXPECT_NEAR(sum, listSum, 1e-6);
    EXPECT_EQ(fixture.shown.errors, QList<int>());
}

namespace
{

// The list page files of the project in `folder` ("Data/P<page>*.qlp21"), by name.
std::map<QString, QByteArray> listPageFiles(const QString& folder)
{
    std::map<QString, QByteArray> files;
    const QDir data(folder + QStringLiteral("Data"));
    for (const QString& name : data.entryList({ QStringLiteral("*.qlp21") }, QDir::Files))
        files[name] = readAll(data.filePath(name));
    return files;
}

// A text as the list page files store it: UTF-16, little-endian.
QByteArray utf16le(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    return bytes;
}

// The list files that "Generate all lists" writes differently from those the generator left in
// `folder` for the open project, as "name: first differing byte". The lists are generated by the
// user who made the project ("EX"); the time of the generation, which the table of pages shows,
// is taken back to the time the project was made.
QStringList regeneratedListDifferences(const QString& folder)
{
    const std::map<QString, QByteArray> shipped = listPageFiles(folder);
    std::vector<QDateTime> generated;
    for (int row = 0; row < rowCount(StoreFamily::pageSummary); ++row)
        generated.push_back(get_pageSummary(row).list_created);
    QString& initials = programSettings().computerSetting.anvandare_initialer;
    const QString ownInitials = initials;
    initials = QStringLiteral("EX");
    // The program in English draws the page dates of its drawing headers in English.
    const QString ownDatePattern = text5;
    text5 = lang_get_text(5, programSettings().languageIndex);
    // The project tree the command walks, as the main window builds it when a project opens.
    add_page_node(0);
    install_list_service();
    AnnotationService* annotations = annotationService();
    install_annotation_service();
    generate_lista_pages_command(false);
    installAnnotationService(annotations);
    clear_projektMMTree();
    initials = ownInitials;
    text5 = ownDatePattern;
    std::vector<std::pair<QByteArray, QByteArray>> times;
    for (int row = 0; row < int(generated.size()); ++row) {
        const QDateTime now = get_pageSummary(row).list_created;
        if (now != generated[size_t(row)])
            times.emplace_back(
                utf16le(make_time_stamp_text(now)), utf16le(make_time_stamp_text(generated[size_t(row)])));
    }
    QStringList differences;
    for (auto [name, bytes] : listPageFiles(folder)) {
        for (const auto& [now, then] : times)
            bytes.replace(now, then);
        const auto was = shipped.find(name);
        if (was == shipped.end()) {
            differences << name + QStringLiteral(": new");
            continue;
        }
        if (was->second == bytes)
            continue;
        qsizetype at = 0;
        while (at < bytes.size() && at < was->second.size() && bytes[at] == was->second[at])
            ++at;
        differences << name
                + QStringLiteral(": byte %1 of %2, now %3").arg(at).arg(was->second.size()).arg(bytes.size());
    }
    for (const auto& [name, bytes] : shipped)
        if (!QFileInfo::exists(folder + QStringLiteral("Data/") + name))
            differences << name + QStringLiteral(": gone");
    return differences;
}

} // namespace

// The list page files the example ships and those of a generated project are the program's own:
// "Generate all lists" writes each of them again byte for byte, the time of the generation aside.
TEST(ExampleProject, GeneratingEveryListAgainWritesTheShippedListFiles)
{
    ProjectSessionFixture fixture;
    CircuitAnalysis* before = installCircuitAnalysis(&circuitAnalysisService());
    const QString bench = fixture.root() + QStringLiteral("/Bench3/");
    ASSERT_TRUE(write_bench_project(fixture.root(), bench, 3));
    close_document();
    symbib_reset_state();
    ASSERT_TRUE(open_projekt(bench, QStringLiteral("Bench3"), false));
    EXPECT_EQ(regeneratedListDifferences(bench).join(QStringLiteral(", ")).toStdString(), "") << "Bench3";
    ASSERT_TRUE(writeAndOpenExample(fixture));
    // The miniatures of the table of pages show the dates of the pages' drawing headers.
    int tableOfPages = 0;
    for (int row = 1; row < rowCount(StoreFamily::pageSummary) && tableOfPages == 0; ++row)
        if (get_pageSummary(row).aktiv && get_pageSummary(row).typ == 73)
            tableOfPages = row;
    ASSERT_GT(tableOfPages, 0);
    const QByteArray miniatures = readAll(lista73_snapshot_file_name(tableOfPages));
    EXPECT_GE(miniatures.count(utf16le(QStringLiteral("15/01/2024"))), 2 * (tableOfPages - 1));
    EXPECT_EQ(
        regeneratedListDifferences(doc().projectSetting.nuBibliotek).join(QStringLiteral(", ")).toStdString(),
        "")
        << "Example1";
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
    installCircuitAnalysis(before);
}
