// Project files of versions 1.2.0 to 2.3.1: a small project assembled byte by byte in the
// layout of each version opens with every row in its columns, and saves as a current file
// that reopens identically.
#include "formats/project_file_reader.h"
#include "formats/project_file_writer.h"
#include "formats/project_settings_block.h"
#include "model/e_global.h"
#include "model/project_document.h"
#include "older_project_file_builder.h"
#include "platform/byte_stream.h"
#include "project_store_fixture.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace
{

using olderfile::kId;
using olderfile::OlderFileBuilder;
using olderfile::v;

// Reads row 1 by default: the reader test expects two rows in each family, and row 0 serves there
// as the header. EXPECT_GE reports an unknown column but doesn't stop the test, so the -1 return
// keeps table.ints() from being indexed with a negative column. No caller here expects -1, so it
// can't pass as a right value.
qint32 intAt(StoreFamily family, const char* field, int element = 0, int row = 1)
{
    const columnTable& table = doc().store.table(family);
    const int column = table.columnIndex(field, element);
    EXPECT_GE(column, 0) << field;
    return column < 0 ? -1 : table.ints(column)[row];
}

// Works like intAt, with a slot for columns that need one beside the element; -1 is passed on when
// the caller names none. A missing column gives an empty text, which some checks do expect, but
// the EXPECT_GE has already failed the test by then.
QString textAt(StoreFamily family, const char* field, int element = 0, int slot = -1, int row = 1)
{
    const columnTable& table = doc().store.table(family);
    const int column = table.columnIndex(field, element, slot);
    EXPECT_GE(column, 0) << field;
    return column < 0 ? QString() : table.texts(column)[row];
}

// The reader fills the document that doc() returns, which outlives a single test, so each test
// clears the project lists afterwards. The temporary folder is a member, so it exists before SetUp
// hands out its path and is removed only after TearDown.
class OlderProjectFiles : public ::testing::Test
{
protected:
    void SetUp() override { set_program_folders(dir.path()); }
    void TearDown() override { clear_project_lists(); }
    QTemporaryDir dir;
};

// The member order matters: the brace lists below and the structured binding in the first test
// both rely on major, minor, build.
struct Version {
    int major, minor, build;
    QString text() const { return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(build); }
};

// The list holds versions on both sides of the layout changes checked below, such as 2.0.5 and
// 2.0.6 for the logic columns or 2.2.2 and 2.2.3 for loc_Ref. Both round-trip and column checks
// loop over it.
const Version kVersions[] = { { 1, 2, 0 }, { 1, 2, 5 }, { 1, 2, 8 }, { 1, 2, 9 }, { 1, 2, 10 }, { 2, 0, 0 },
    { 2, 0, 2 }, { 2, 0, 4 }, { 2, 0, 5 }, { 2, 0, 6 }, { 2, 1, 4 }, { 2, 2, 0 }, { 2, 2, 1 }, { 2, 2, 2 },
    { 2, 2, 3 }, { 2, 2, 4 }, { 2, 2, 5 }, { 2, 3, 0 }, { 2, 3, 1 } };

} // namespace

TEST_F(OlderProjectFiles, EveryVersionOpensWithItsRowsInTheRightColumns)
{
    for (const Version& version12 : kVersions) {
        const auto [major, minor, build] = version12;
        // 1.2.x files have the sections of 2.0.0, their lengths 1000 times coarser.
        const bool old = major == 1;
        // All 1.2.x builds compare as 2.0.0, so each "version >= v(...)" check below is false for
        // them. Where their builds differ among themselves, the checks use build directly.
        const int version = old ? v(0, 0) : v(minor, build);
        // A stored length of 7 is expected as 7 from a 2.x file and as 7000 from a 1.2.x file.
        const int unit = old ? 1000 : 1;
        SCOPED_TRACE(version12.text().toStdString());
        // The modified flag is checked after the full read, and 2.2.5 leaves it set while the next
        // version, 2.3.0, expects it clear. Each round therefore starts from false.
        projektChanged(false);
        const QByteArray file = OlderFileBuilder(major, minor, build).take();
        qint32 a = 0, b = 0, c = 0;
        ASSERT_EQ(read_project_file_bytes(file, true, a, b, c), 0); // the settings alone
        EXPECT_EQ(doc().projectSetting.projID, kId);
        // From the second version on, the document still held rows from the round before, so this
        // also shows that a settings-only read leaves none of them behind.
        EXPECT_EQ(doc().store.table(StoreFamily::pageSymbol_Memory).rowCount(), 0);
        if (old) {
            // The settings of 1.2.x: lengths in the old unit, the font of the time not taken.
            const projectSetting_Memory& ps = doc().projectSetting;
            EXPECT_EQ(ps.pilStorlekX[0], 3000);
            EXPECT_EQ(ps.pilNamn[9], QStringLiteral("arrow"));
            EXPECT_EQ(ps.blackBox_forvaldSymbolBokstav, QStringLiteral("B"));
            EXPECT_EQ(ps.font, QStringLiteral("Tahoma"));
            EXPECT_EQ(ps.projektPageNameArray[1][0], QStringLiteral("page"));
            EXPECT_EQ(ps.projektExtListNameArray[79][0], QStringLiteral("list"));
            EXPECT_EQ(ps.connection_Point_size, 2000);
            EXPECT_EQ(ps.maskinnummer, QStringLiteral("Alpha"));
            EXPECT_EQ(ps.crossID_suffix, QStringLiteral("-"));
            EXPECT_EQ(ps.print_penSize, 2000);
            EXPECT_EQ(ps.screen_streck_pause_size, 50000);
            EXPECT_TRUE(ps.useRowRef);
            // Builds before 1.2.5 are expected to give 5000 here and 12000 for the jump size
            // below; from build 5 on the values are 3000 and 7000.
            EXPECT_EQ(ps.printConnectionAsDotSize, build >= 5 ? 3000 : 5000);
            EXPECT_EQ(ps.jumpObjekt_size, build >= 5 ? 7000 : 12000);
            EXPECT_EQ(ps.namn_Proj_Shield, build >= 6 ? QStringLiteral("PE") : QString());
            // Build 10 is checked at index 2, with "two.qlb" and ID 2; the earlier builds at index
            // 1, with "one.qlb" and ID 5.
            const int library = build == 10 ? 2 : 1;
            EXPECT_EQ(ps.symbolDatabas_A1[library],
                QStringLiteral("C:\\Lib\\%1.qlb").arg(library == 2 ? "two" : "one"));
            EXPECT_EQ(ps.symbolDatabas_ID1[library], build == 10 ? 2 : 5);
        }
        ASSERT_EQ(read_project_file_bytes(file, false, a, b, c), 0);
        // The three numbers report the version of the file, not the current one; packed together,
        // 1.2.10 gives 10210 and 2.2.4 gives 20204.
        EXPECT_EQ(a * 10000 + b * 100 + c, major * 10000 + minor * 100 + build);
        EXPECT_EQ(doc().projectSetting.projID, kId);
        EXPECT_EQ(doc().modified, !old && minor != 3); // a 1.x project is saved by the open
        for (StoreFamily family : allStoreFamilies())
            EXPECT_EQ(doc().store.table(family).rowCount(), 2) << storeFamilyName(family);

        using F = StoreFamily;
        EXPECT_EQ(textAt(F::instSummary, "installation"), QStringLiteral("D100\u00E9"));
        EXPECT_EQ(textAt(F::funcSummary, "beskrivning1", 0, 0), QStringLiteral("desc"));
        EXPECT_EQ(textAt(F::pageSummary, "sidnummer"), QStringLiteral("4"));
        EXPECT_EQ(intAt(F::pageSummary, "gridSetting"), 500 * unit);
        EXPECT_EQ(textAt(F::pageSummary, "sidTexter", 1, 0), old ? QString() : QStringLiteral("sheet"));
        EXPECT_EQ(textAt(F::pageSymbol_Memory, "symbolID"), QStringLiteral("S1"));
        EXPECT_EQ(intAt(F::pageSymbol_Memory, "typ"), 7);
        EXPECT_EQ(intAt(F::pageSymbol_Memory, "x1"), 7 * unit);
        EXPECT_EQ(intAt(F::pageText, "textRot"), old ? 0 : 13); // a text's angle snaps to a quarter turn
        EXPECT_EQ(intAt(F::pageSymbol_Memory, "spareAntal", 20), 9);
        // A column that the file's layout lacks must still exist in the table and read 0. The
        // neighbouring columns are checked too, because a field wrongly read or skipped would
        // shift the values after it.
        EXPECT_EQ(intAt(F::pageSymbol_Memory, "offline"), version >= v(2, 0) ? 1 : 0);
        EXPECT_EQ(intAt(F::pageSymbol_Memory, "bbChild"), version >= v(2, 4) ? 1 : 0);
        EXPECT_EQ(intAt(F::pageGrafik, "extra"), 11);
        EXPECT_EQ(intAt(F::pageGrafik, "rot"), version >= v(0, 4) ? 90 : 0);
        EXPECT_EQ(textAt(F::pageText, "text", 0, 0), QStringLiteral("txt"));
        EXPECT_EQ(intAt(F::crossRefSymbol, "inst_Ref_not_used"), version >= v(2, 1) ? 5 : 0);
        EXPECT_EQ(intAt(F::crossRefSymbol, "page_Ref"), 6);
        EXPECT_EQ(intAt(F::crossRefSymbol, "offline"), version >= v(2, 0) ? 1 : 0);
        EXPECT_EQ(intAt(F::pageWire, "symbolUndoID"), 4);
        // The two directions carry different numbers, 21 and 20, so swapped columns would fail.
        EXPECT_EQ(intAt(F::pageWire, "logic_forw"), version >= v(0, 6) ? 21 : 0);
        EXPECT_EQ(intAt(F::pageWire, "logic_back"), version >= v(0, 6) ? 20 : 0);
        // 2.2.0 stored no wire naming by designation; 2.2.1 and 2.2.2 keep named ones only.
        const bool checked = version >= v(2, 0) && version <= v(2, 2);
        EXPECT_EQ(intAt(F::pageWire, "inst_Ref"), version >= v(2, 1) ? 1 : 0);
        // This works out to 5 from 2.2.3 on: 2.2.0 to 2.2.2 fall in the checked range, and older
        // versions fail the lower bound.
        EXPECT_EQ(intAt(F::pageWire, "loc_Ref"), version >= v(2, 0) && !checked ? 5 : 0);
        EXPECT_EQ(intAt(F::pageWireSpec, "info_storlek_enhet"), 6);
        EXPECT_EQ(intAt(F::pageWireSpec, "logic_forw"), version >= v(0, 6) ? 31 : 0);
        EXPECT_EQ(textAt(F::pageWireSpec, "wireKommentar", 0, 0), QStringLiteral("spec"));
        EXPECT_EQ(intAt(F::pageLogic, "pageRef"), 5);
        EXPECT_EQ(intAt(F::pageLogic, "wireSpecRef_subPage"), version >= v(0, 6) ? 17 : 0);
        EXPECT_EQ(intAt(F::daraCable, "kabellista"), 1);
        EXPECT_EQ(textAt(F::daraCable, "symbolID"), QStringLiteral("C1"));
        EXPECT_EQ(intAt(F::pageKabelPart, "offline"), version >= v(2, 0) ? 1 : 0);
        EXPECT_EQ(textAt(F::symbolGravyrTyp_v2, "textRad", 1, 0), QStringLiteral("row"));
        EXPECT_EQ(textAt(F::IOlistTyp, "IObeskrivning", 0, 0), QStringLiteral("io"));
        EXPECT_EQ(textAt(F::pageMacroLayoutTyp, "texter.manText", 9, 0), QStringLiteral("m9"));
        EXPECT_EQ(intAt(F::pageMacroLayoutTyp, "texter.textRot", 9), 90);
        EXPECT_EQ(intAt(F::pageMacroLayoutTyp, "makroUndoID"), 221);
        EXPECT_EQ(textAt(F::revRefSymbol, "short_revision_text", 0, 0), QStringLiteral("rev"));
        EXPECT_EQ(intAt(F::revRefSymbol, "symbolUndoID"), 42);

        // A GUID the file did not store is made new for every row; a stored one is kept.
        struct Guid {
            StoreFamily family;
            // The last version whose files lack the GUID. With v(2, 0), 2.2.0 gets a new one and
            // 2.2.1 keeps the stored one; with v(3, 1), no version in kVersions has one stored.
            int lastWithout;
        };
        const Guid guids[] = { { F::instSummary, v(3, 1) }, { F::pageSummary, v(2, 0) },
            { F::pageSymbol_Memory, v(2, 1) }, { F::pageText, v(2, 0) }, { F::pageWireSpec, v(2, 1) },
            { F::daraCable, v(2, 0) }, { F::symbolGravyrTyp_v2, v(2, 1) }, { F::pageMacroLayoutTyp, v(2, 1) },
            { F::revRefSymbol, v(2, 0) } };
        for (const Guid& g : guids) {
            SCOPED_TRACE(storeFamilyName(g.family));
            const QString header = textAt(g.family, "guid", 0, -1, 0);
            const QString row = textAt(g.family, "guid");
            if (version > g.lastWithout) {
                EXPECT_EQ(row, QStringLiteral("{stored}"));
            } else {
                EXPECT_FALSE(row.isEmpty());
                // Comparing with row 0 catches one new GUID being shared by both rows.
                EXPECT_NE(row, header);
                EXPECT_NE(row, QStringLiteral("{stored}"));
            }
        }
    }
}

TEST_F(OlderProjectFiles, SavedInTheCurrentFormatReopensIdentically)
{
    for (const Version& version : kVersions) {
        SCOPED_TRACE(version.text().toStdString());
        qint32 a = 0, b = 0, c = 0;
        ASSERT_EQ(read_project_file_bytes(
                      OlderFileBuilder(version.major, version.minor, version.build).take(), false, a, b, c),
            0);
        // This must be a copy: the second read refills doc().store, and a reference would compare
        // the store with itself.
        const ProjectColumnStore opened = doc().store;
        const std::optional<QByteArray> saved = build_project_file_image();
        ASSERT_TRUE(saved.has_value());
        ASSERT_EQ(read_project_file_bytes(*saved, false, a, b, c), 0);
        // The writer's version is 2.3.2, whatever version was opened, and it is newer than every
        // entry in kVersions.
        EXPECT_EQ(a * 10000 + b * 100 + c, 20302);
        QString difference;
        EXPECT_TRUE(sameStoreContents(opened, doc().store, &difference)) << difference.toStdString();
    }
}

TEST_F(OlderProjectFiles, VersionsWithoutAReaderAndCutFilesFail)
{
    // Pairs of minor and build under major 2, so these are 2.0.7, 2.2.6, 2.3.3 and 2.4.0; 2.3.3 is
    // just past the version the writer gives.
    const std::pair<int, int> unread[] = { { 0, 7 }, { 2, 6 }, { 3, 3 }, { 4, 0 } };
    for (const auto& [minor, build] : unread) {
        QByteArray bytes = OlderFileBuilder(2, 2, 4).take();
        // The header starts with little-endian 32-bit numbers, minor at byte 4 and build at byte
        // 8. Only these change in an otherwise readable 2.2.4 file, so the refusal comes from the
        // version.
        qToLittleEndian(qint32(minor), bytes.data() + 4);
        qToLittleEndian(qint32(build), bytes.data() + 8);
        qint32 a = 0, b = 0, c = 0;
        EXPECT_EQ(read_project_file_bytes(bytes, false, a, b, c), kProjectReadError) << minor << "." << build;
    }
    for (const Version& cut : { Version { 2, 0, 3 }, Version { 1, 2, 5 }, Version { 1, 2, 10 } }) {
        SCOPED_TRACE(cut.text().toStdString());
        const QByteArray whole = OlderFileBuilder(cut.major, cut.minor, cut.build).take();
        // Cuts fall at 16, 53, 90 and so on, through the whole file. The full size is left out
        // because an uncut file opens.
        for (qsizetype size = 16; size < whole.size(); size += 37) {
            qint32 a = 0, b = 0, c = 0;
            ASSERT_EQ(read_project_file_bytes(whole.left(size), false, a, b, c), kProjectReadError) << size;
            // Wherever the cut falls, a failed read must leave no symbol rows, so a half-read
            // project can't be taken for a whole one.
            ASSERT_EQ(doc().store.table(StoreFamily::pageSymbol_Memory).rowCount(), 0);
        }
    }
}
