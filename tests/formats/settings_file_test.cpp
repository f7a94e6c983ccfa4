// The computer settings file: files of every accepted version built field by field here,
// the window-layout rules of the older readers, damaged and cut files, and the 2.3.2 writer.
#include "formats/settings_byte_file.h"
#include "formats/settings_file.h"
#include "model/e_global.h"
#include "model/program_settings.h"
#include "platform/byte_stream.h"
#include "support/recorded_messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// A version as one comparable number: minor * 100 + build (the major is always 2).
int versionCode(SettingsFileVersion v)
{
    // For example, 2.1.4 gives 104 and 2.3.2 gives 302. Codes keep the order of the versions as
    // long as the build stays below 100.
    return v.minor * 100 + v.build;
}

// Lists the versions in ascending order; lastBuild holds the highest build for each minor, so
// minor 1 runs from 2.1.0 to 2.1.4. A newly accepted version has to be added here to be covered by
// the loop test.
std::vector<SettingsFileVersion> acceptedVersions()
{
    std::vector<SettingsFileVersion> versions;
    const int lastBuild[] = { 6, 4, 5, 2 };
    for (quint8 minor = 0; minor <= 3; ++minor)
        for (quint8 build = 0; build <= lastBuild[minor]; ++build)
            versions.push_back({ 2, minor, build });
    return versions;
}

QString versionName(SettingsFileVersion v)
{
    return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.build);
}

// Header and general part as a 2.x file holds them, values chosen to tell fields apart.
void writeHeaderAndGeneralPart(ByteWriter& w, SettingsFileVersion version)
{
    w.writeU8(2); // firstTime: a byte other than 1 reads as false
    // The first-time flag is byte 0, so the magic takes bytes 1 to 4 and the version bytes 5 to 7.
    // The probe test patches and cuts the file at these offsets.
    w.writeI32(kSettingsMagic);
    w.writeU8(version.major);
    w.writeU8(version.minor);
    w.writeU8(version.build);
    for (qint32 v : { 0, 60, 0, 60, 0, 60 })
        w.writeI32(v);
    w.writeBytes(QByteArray("reserved-block-!")); // 16 bytes kept for the writer
    w.writeU8(2); // languageIndex
    w.writeBool(true); // pTest_visaFel
    w.writeBool(false); // pTest_visaVarningar
    w.writeBool(true); // pTest_visaTips
    w.writeString16(QStringLiteral("kept")); // reserved string
    w.writeString16(QStringLiteral("Quelt.qll")); // languageFilePath
    // Red, green and blue differ here, so the exchange of red and blue shows when the plain colour
    // is derived from it.
    w.writeU32(0xFF112233); // color32_background
    w.writeU32(0xFF000001); // color32_cross
    w.writeI32(99); // reserved int
    w.writeU32(0xFF0000FF); // color32_draw_edit_object
    // Differs from the colour above on purpose: the reader must ignore it and repeat the derived
    // draw colour instead.
    w.writeU32(0x00ABCDEF); // color_draw_edit_object_xnor (not used)
    w.writeU32(0xFF000003); // color32_edit_object
    w.writeU32(0x00000004); // color_edit_object_xnor
    // Writes nine colours whose low byte is the running number, so a skipped or swapped field
    // shows up as a wrong number. The eighth, 12, is the selection window.
    for (quint32 c = 5; c <= 13; ++c)
        w.writeU32(0xFF000000 | c); // empty, font_support_lines, foreground, preview bg/fg, tree, selection,
                                    // selection_window, then color_selection_window_xnor as 0xFF00000D
    w.writeU32(0x0000000E); // color_selection_xnor
    // The number in the text is the position in the file: company5 has to arrive in the fax field
    // and company11 in the web address.
    for (int i = 1; i <= 11; ++i)
        w.writeString16(QStringLiteral("company%1").arg(i));
    w.writeBool(true); // arkivera_projektVidAvslut
    w.writeBool(true); // reserved
    w.writeBool(false); // arkivera_projektVidAvslut_symbib
    w.writeBool(true); // arkivera_projektVidAvslut_symbibAnvanda
    w.writeI32(45); // arkivera_projektXminuter
    w.writeBool(false); // reserved
    w.writeBool(true); // arkivera_projektXminuter_symbib
    w.writeBool(false); // arkivera_projektXminuter_symbibAnvanda
    w.writeBool(true); // askBeforeDelete
    w.writeI32(1); // capsLockFocus
    w.writeI32(2); // capsLockLostFocus
    // Gives true, false, true, false, true, so neighbouring flags differ and a shift by one field
    // is noticed.
    for (int i = 0; i < 5; ++i)
        w.writeBool(i % 2 == 0); // doNotShowDeletedDB .. invert_selekt
    w.writeString16(QStringLiteral("PE"));
    w.writeString16(QStringLiteral("SH"));
    w.writeBool(true); // openNewPage
    w.writeI32(6); // origoPixel
    // The opposite pattern, starting and ending with false over seven flags.
    for (int i = 0; i < 7; ++i)
        w.writeBool(i % 2 == 1); // samma_plintrad_nasta_nummer .. visa_databas_filID
    for (int i = 1; i <= 7; ++i)
        w.writeString16(QStringLiteral("user%1").arg(i));
    // Closes the general part; a reader that has lost its place by even one byte finds something
    // else here.
    w.writeI32(kLayoutMarker);
}

// Writes one value for the whole run of columns, so a test can put any stored width through the
// reader's width rule.
void writeWidths(ByteWriter& w, int count, qint32 width)
{
    for (int i = 0; i < count; ++i)
        w.writeI32(width);
}

// Both ends are included, and the text carries the entry number: entry 140 is "S140". The numbers
// are the indexes into commandShortcut.
void writeShortcuts(ByteWriter& w, int first, int last)
{
    for (int entry = first; entry <= last; ++entry)
        w.writeString16(QStringLiteral("S%1").arg(entry));
}

// The window-layout block as a file of `version` holds it; every column width is `width`.
void writeLayoutBlock(ByteWriter& w, SettingsFileVersion version, qint32 width = 77)
{
    // Fields that came with later versions are guarded by comparisons with this code. The guards
    // only add, so a newer file holds the older fields at the same places, and the order here has
    // to stay the order the readers use.
    const int v = versionCode(version);
    w.writeI32(2); // tree docked
    for (qint32 x : { 300, 400, 10, 20, 250 })
        w.writeI32(x); // tree window bounds, leftPanel width
    w.writeI32(1); // log floating
    for (qint32 x : { 500, 200, 30, 40, 150 })
        w.writeI32(x); // log window bounds, bottomPanel height
    // 35 widths in a row; the grids they belong to follow one another with no separator.
    writeWidths(w, 3 + 32, width); // log grid, symbol dialog grids
    for (bool b : { true, false, true })
        w.writeBool(b); // log filter boxes
    w.writeBool(true); // show_menuBar
    // These come before the shortcut marker in every version. The later entries, 140 to 152,
    // follow behind it in the version blocks.
    writeShortcuts(w, 1, 139);
    w.writeI32(kShortcutMarker);
    writeWidths(w, 1, width); // shortcutGrid
    w.writeString16(QStringLiteral("/macros"));
    // One term for each run of columns, 30 widths together.
    writeWidths(w, 4 + 6 + 2 + 10 + 6 + 2, width);
    w.writeBool(true); // show_PageDesc
    // From 2.0.1 on.
    if (v >= 1) {
        writeShortcuts(w, 140, 140);
        w.writeBool(true); // quelt_use_font_from_project
        w.writeI32(11); // quelt_use_font_size
        w.writeI32(7); // save_DB_backup_files
        writeWidths(w, 6, width);
    }
    if (v >= 2)
        writeShortcuts(w, 141, 142);
    // From 2.0.3 on. The 800 must land in open_width, and the -100 in open_left checks that a
    // negative position survives.
    if (v >= 3) {
        w.writeBool(false); // open_maximized
        for (qint32 x : { 800, 600, -100, 50, 1 })
            w.writeI32(x); // main window bounds, monitor
    }
    if (v >= 4)
        writeShortcuts(w, 143, 143);
    // From 2.1.4 on.
    if (v >= 104)
        writeShortcuts(w, 144, 147);
    // From 2.2.1 on.
    if (v >= 201) {
        w.writeBool(false); // keep_searchSymbib_opened
        w.writeI32(9); // keep_archive_files_in_folder
    }
    // From 2.3.0 on. The grid stores its own column count, 3, ahead of the widths; these stay
    // fixed whatever the width argument is.
    if (v >= 300) {
        writeShortcuts(w, 148, 152);
        for (qint32 x : { 3, 11, 22, 33, 700, 500 })
            w.writeI32(x); // translation grid: count and widths; symbol dialog size
    }
    // From 2.3.1 on.
    if (v >= 301) {
        w.writeU8(2); // tool panel on the right
        w.writeI32(180);
        w.writeI32(190);
        w.writeBool(false); // startup_window_remember
    }
    // From 2.3.2 on.
    if (v >= 302) {
        w.writeBool(false); // show_instLocFunc_projectTree
        writeWidths(w, 6, width);
    }
    w.writeI32(kSettingsEndMarker);
}

// Builds a complete file image: header, general part and layout block. The width 77 differs from
// the default widths the tests expect, so a column read from the file can be told from one left at
// its default.
QByteArray settingsFile(SettingsFileVersion version, qint32 width = 77)
{
    ByteWriter w;
    writeHeaderAndGeneralPart(w, version);
    writeLayoutBlock(w, version, width);
    return w.take();
}

// Checks the status and hands back the content even when parsing failed, because the damage tests
// look at what was read before the fault. ASSERT macros are not possible here, as they need a
// function returning void.
ComputerSettingsContent parsed(const QByteArray& bytes, SettingsFileStatus expected = SettingsFileStatus::Ok)
{
    ComputerSettingsContent content;
    EXPECT_EQ(parseComputerSettings(bytes, content), expected);
    return content;
}

} // namespace

TEST(SettingsFile, VersionsMapToTheirReaders)
{
    using V = LayoutVariant;
    // Several builds share a reader: 2.0.4 up to 2.1.3 all use V2_0_4. The refused versions lie
    // just past the last build of each minor, past the last minor, or under another major.
    const struct {
        SettingsFileVersion version;
        std::optional<LayoutVariant> variant;
    } cases[] = {
        { { 2, 0, 0 }, V::V2_0_0 },
        { { 2, 0, 1 }, V::V2_0_1 },
        { { 2, 0, 2 }, V::V2_0_2 },
        { { 2, 0, 3 }, V::V2_0_3 },
        { { 2, 0, 4 }, V::V2_0_4 },
        { { 2, 0, 6 }, V::V2_0_4 },
        { { 2, 1, 3 }, V::V2_0_4 },
        { { 2, 1, 4 }, V::V2_1_4 },
        { { 2, 2, 0 }, V::V2_1_4 },
        { { 2, 2, 1 }, V::V2_2_1 },
        { { 2, 2, 5 }, V::V2_2_1 },
        { { 2, 3, 0 }, V::V2_3_0 },
        { { 2, 3, 1 }, V::V2_3_1 },
        { { 2, 3, 2 }, V::V2_3_2 },
        { { 2, 0, 7 }, std::nullopt },
        { { 2, 1, 5 }, std::nullopt },
        { { 2, 2, 6 }, std::nullopt },
        { { 2, 3, 3 }, std::nullopt },
        { { 2, 4, 0 }, std::nullopt },
        { { 1, 3, 2 }, std::nullopt },
        { { 3, 0, 0 }, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(versionName(c.version).toStdString());
        EXPECT_EQ(layoutVariantFor(c.version), c.variant);
    }
}

TEST(SettingsFile, ProbeTellsTheFatalCasesApart)
{
    const QByteArray good = settingsFile({ 2, 3, 2 });
    QByteArray badMagic = good;
    // Byte 0 is the first-time flag, so index 1 is the first byte of the magic.
    badMagic[1] = char(0x9E);
    QByteArray unknown = good;
    // Index 6 is the minor number; major and build stay as they were.
    unknown[6] = 4; // 2.4.2
    // The cut lengths sit just short of a field: 4 bytes hold the flag and three of the four magic
    // bytes, 7 bytes hold the whole magic but two of the three version bytes. The first counts as
    // a bad magic, the second as truncated.
    const struct {
        const char* name;
        QByteArray bytes;
        SettingsFileStatus status;
    } cases[] = {
        { "empty file", QByteArray(), SettingsFileStatus::BadMagic },
        { "magic cut", good.left(4), SettingsFileStatus::BadMagic },
        { "wrong magic", badMagic, SettingsFileStatus::BadMagic },
        { "version cut", good.left(7), SettingsFileStatus::Truncated },
        { "unknown version", unknown, SettingsFileStatus::UnknownVersion },
        { "good", good, SettingsFileStatus::Ok },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(probeSettingsBytes(c.bytes).status, c.status);
        ComputerSettingsContent content;
        // The full parser has to reach the same verdict as the probe.
        EXPECT_EQ(parseComputerSettings(c.bytes, content), c.status);
    }
    // An unknown version is still reported, so the caller can name it.
    EXPECT_EQ(probeSettingsBytes(unknown).version, (SettingsFileVersion { 2, 4, 2 }));
}

TEST(SettingsFile, GeneralPartFillsTheRecordInFileOrder)
{
    // The expected values below are the ones writeHeaderAndGeneralPart wrote; change both
    // together.
    const ComputerSettingsContent c = parsed(settingsFile({ 2, 3, 2 }));
    const computerSettingRecord_Memory& r = c.computerSetting;
    EXPECT_FALSE(r.firstTime); // stored byte 2
    EXPECT_EQ(c.reservedBlock, QByteArray("reserved-block-!"));
    EXPECT_EQ(c.languageIndex, 2);
    EXPECT_EQ(c.reservedString, QStringLiteral("kept"));
    EXPECT_EQ(c.languageFilePath, QStringLiteral("Quelt.qll"));
    EXPECT_TRUE(r.pTest_visaFel);
    EXPECT_FALSE(r.pTest_visaVarningar);
    EXPECT_TRUE(r.pTest_visaTips);
    EXPECT_EQ(r.color32_background, 0xFF112233u);
    EXPECT_EQ(r.color_background, 0x00332211u); // red and blue exchanged, alpha dropped
    EXPECT_EQ(r.color32_draw_edit_object, 0xFF0000FFu);
    EXPECT_EQ(r.color_draw_edit_object, 0x00FF0000u);
    // The file holds 0x00ABCDEF for this field, but the reader puts the derived colour here.
    EXPECT_EQ(r.color_draw_edit_object_xnor, r.color_draw_edit_object);
    EXPECT_EQ(r.color_edit_object_xnor, 0x4u);
    EXPECT_EQ(r.color32_selection_window, 0xFF00000Cu);
    // Taken over as stored, top byte included, unlike the derived colours above.
    EXPECT_EQ(r.color_selection_window_xnor, 0xFF00000Du);
    EXPECT_EQ(r.color_selection_xnor, 0xEu);
    EXPECT_EQ(r.foretag_namn, QStringLiteral("company1"));
    EXPECT_EQ(r.foretag_fax, QStringLiteral("company5"));
    EXPECT_EQ(r.foretag_web_adress, QStringLiteral("company11"));
    EXPECT_TRUE(r.arkivera_projektVidAvslut);
    EXPECT_FALSE(r.arkivera_projektVidAvslut_symbib);
    EXPECT_EQ(r.arkivera_projektXminuter, 45);
    EXPECT_TRUE(r.arkivera_projektXminuter_symbib);
    EXPECT_EQ(r.capsLockLostFocus, 2);
    EXPECT_TRUE(r.doNotShowDeletedDB);
    EXPECT_FALSE(r.editContinueNewSymbol);
    EXPECT_TRUE(r.invert_selekt);
    EXPECT_EQ(r.namn_Shield, QStringLiteral("SH"));
    EXPECT_EQ(r.origoPixel, 6);
    EXPECT_FALSE(r.samma_plintrad_nasta_nummer);
    EXPECT_TRUE(r.showRef);
    EXPECT_TRUE(r.valjAutoPartVidPaste);
    EXPECT_FALSE(r.visa_databas_filID);
    EXPECT_EQ(r.anvandare_fullname, QStringLiteral("user1"));
    EXPECT_EQ(r.anvandare_initialer, QStringLiteral("user2"));
    EXPECT_EQ(r.anvandare_fax, QStringLiteral("user7"));
}

// Every accepted version: the fields it has come from the file, the later ones keep their
// defaults.
TEST(SettingsFile, EachVersionReadsItsFieldsAndDefaultsTheRest)
{
    // Runs through every accepted version; the trace names the one that failed.
    for (SettingsFileVersion version : acceptedVersions()) {
        SCOPED_TRACE(versionName(version).toStdString());
        const int v = versionCode(version);
        const ComputerSettingsContent c = parsed(settingsFile(version));
        const computerSettingRecord_Memory& r = c.computerSetting;
        const WindowLayout& l = c.windowLayout;

        // Checks common to all versions: the fields from the start of the layout block up to
        // show_PageDesc. In the rest, the left value of each condition comes from the file and the
        // right one is the default.
        EXPECT_EQ(l.projectTree, (DockablePanel { DockablePanel::Docked, { 300, 400, 10, 20 }, 250 }));
        EXPECT_EQ(l.checkLog, (DockablePanel { DockablePanel::Floating, { 500, 200, 30, 40 }, 150 }));
        EXPECT_EQ(l.columns.loggMMGrid[2], 77);
        EXPECT_EQ(l.columns.DIP_grid[1], 77);
        EXPECT_EQ(l.logFilter, (LogFilter { true, false, true }));
        EXPECT_TRUE(r.show_menuBar);
        EXPECT_EQ(r.commandShortcut[139], QStringLiteral("S139"));
        EXPECT_EQ(l.macroFolder, QStringLiteral("/macros"));
        EXPECT_EQ(l.columns.layoutGravyrRader[1], 77);
        EXPECT_TRUE(r.show_PageDesc);

        // Entry 140 has the default F8, while the later entries checked here default to empty.
        EXPECT_EQ(r.commandShortcut[140], v >= 1 ? QStringLiteral("S140") : QStringLiteral("F8"));
        EXPECT_EQ(r.quelt_use_font_size, v >= 1 ? 11 : 8);
        EXPECT_EQ(r.save_DB_backup_files, v >= 1 ? 7 : 5);
        EXPECT_EQ(l.columns.ioGrid[5], v >= 1 ? 77 : 100);
        EXPECT_EQ(r.commandShortcut[142], v >= 2 ? QStringLiteral("S142") : QString());
        // The file stores false and the default is true, so the flag is true exactly for versions
        // without the field. The other flags compared with "v <" below work the same way.
        EXPECT_EQ(r.open_maximized, v < 3);
        EXPECT_EQ(r.open_width, v >= 3 ? 800 : 0);
        EXPECT_EQ(r.open_left, v >= 3 ? -100 : 200);
        EXPECT_EQ(r.open_top, v >= 3 ? 50 : 200);
        EXPECT_EQ(r.commandShortcut[143], v >= 4 ? QStringLiteral("S143") : QString());
        EXPECT_EQ(r.commandShortcut[147], v >= 104 ? QStringLiteral("S147") : QString());
        EXPECT_EQ(r.keep_searchSymbib_opened, v < 201);
        EXPECT_EQ(r.keep_archive_files_in_folder, v >= 201 ? 9 : 20);
        EXPECT_EQ(r.commandShortcut[152], v >= 300 ? QStringLiteral("S152") : QString());
        // An optional stays empty when the version has no such field, which keeps "not stored"
        // apart from a stored value.
        EXPECT_EQ(l.translationFilterColumns.has_value(), v >= 300);
        EXPECT_EQ(l.editSymbolHeight, v >= 300 ? std::optional<qint32>(500) : std::nullopt);
        EXPECT_EQ(r.menu_position_not_saved, v >= 301 ? 2 : 0);
        EXPECT_EQ(l.panelRightToolsWidth, v >= 301 ? std::optional<qint32>(190) : std::nullopt);
        EXPECT_EQ(r.startup_window_remember, v < 301);
        EXPECT_EQ(r.show_instLocFunc_projectTree, v < 302);
        EXPECT_EQ(l.instLocFuncColumns.has_value(), v >= 302);
    }
}

TEST(SettingsFile, ColumnWidthRuleDependsOnTheVersion)
{
    // Three rules meet here. Up to 2.0.3 a 0 or 1 is kept; from 2.0.4 to 2.1.3 a 0 becomes the
    // grid's fallback where it has one; from 2.1.4 on, a value below 2 becomes 30. Negative widths
    // end up as 0 under the first rule and 30 under the last, and a huge one is capped at
    // kMaxLayoutSize.
    const struct {
        SettingsFileVersion version;
        qint32 stored;
        qint32 filerGrid; // has a fallback width for a stored 0 in 2.0.4 to 2.1.3
        qint32 kompLista; // has none
    } cases[] = {
        { { 2, 0, 0 }, 0, 0, 0 },
        { { 2, 0, 3 }, 1, 1, 1 },
        { { 2, 0, 4 }, 0, 60, 0 },
        { { 2, 1, 0 }, 0, 60, 0 },
        { { 2, 1, 0 }, 1, 1, 1 },
        { { 2, 1, 4 }, 0, 30, 30 },
        { { 2, 3, 2 }, 1, 30, 30 },
        { { 2, 3, 2 }, 2, 2, 2 },
        { { 2, 3, 2 }, -5, 30, 30 },
        { { 2, 0, 0 }, -5, 0, 0 },
        { { 2, 3, 2 }, 1 << 30, kMaxLayoutSize, kMaxLayoutSize },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(versionName(c.version).toStdString() + " stored " + std::to_string(c.stored));
        // The stored value goes into every column written by writeWidths, so both grids are read
        // from one file.
        const ComputerSettingsContent content = parsed(settingsFile(c.version, c.stored));
        EXPECT_EQ(content.windowLayout.columns.filerGrid[0], c.filerGrid);
        EXPECT_EQ(content.windowLayout.columns.kompLista[9], c.kompLista);
    }
}

TEST(SettingsFile, TranslationGridColumnCountIsBounded)
{
    const QByteArray file = settingsFile({ 2, 3, 2 });
    // The count sits after the 152nd shortcut; find it by its stored value 3 and widths.
    QByteArray countAndWidths;
    // Copies the ints in the byte order of the machine, so the search relies on that being the
    // order of the file.
    for (qint32 x : { 3, 11, 22, 33 })
        countAndWidths.append(reinterpret_cast<const char*>(&x), 4);
    const qsizetype at = file.indexOf(countAndWidths);
    // indexOf gives -1 when nothing is found, and the cuts below would then be wrong.
    ASSERT_GT(at, 0);
    const QByteArray before = file.left(at);
    const QByteArray after = file.mid(at + countAndWidths.size());
    // Rebuilds the file with another count. The count and the number of widths written are
    // separate, so the count can claim more than the file holds.
    auto withColumns = [&](qint32 count, int widthsWritten) {
        ByteWriter w;
        w.writeBytes(before);
        w.writeI32(count);
        writeWidths(w, widthsWritten, 40);
        w.writeBytes(after);
        return w.take();
    };

    // Zero columns give a list that is present but empty, not an absent one.
    EXPECT_EQ(parsed(withColumns(0, 0)).windowLayout.translationFilterColumns, std::vector<qint32>());
    // A negative count is treated as 0 and takes no widths from the file; otherwise the fields
    // behind it would shift and the status would not be Ok.
    EXPECT_EQ(parsed(withColumns(-7, 0)).windowLayout.translationFilterColumns, std::vector<qint32>());
    // All 100 widths must be consumed, though the list keeps no more than the maximum.
    const ComputerSettingsContent many = parsed(withColumns(100, 100));
    EXPECT_EQ(many.windowLayout.translationFilterColumns->size(), size_t(kMaxTranslationFilterColumns));
    EXPECT_EQ(many.windowLayout.editSymbolWidth, 700); // the fields after the widths still line up
    // The file ends long before a billion widths, so the reader must stop at its end. The status
    // is checked inside parsed.
    parsed(withColumns(1'000'000'000, 2), SettingsFileStatus::Truncated);
}

TEST(SettingsFile, DamagedMarkersKeepWhatWasReadBefore)
{
    const QByteArray file = settingsFile({ 2, 3, 2 });
    // Overwrites the first occurrence of a marker in a copy of the file. The length is unchanged,
    // so the fields behind it stay in place. It needs a marker whose bytes do not turn up earlier
    // in the file.
    auto replaced = [&](qint32 marker, qint32 with) {
        QByteArray bytes = file;
        const QByteArray from(reinterpret_cast<const char*>(&marker), 4);
        bytes.replace(bytes.indexOf(from), 4, QByteArray(reinterpret_cast<const char*>(&with), 4));
        return bytes;
    };

    parsed(replaced(kLayoutMarker, 1), SettingsFileStatus::BadLayoutMarker);

    // What lies ahead of the marker is kept, such as the log panel and shortcut 139; what follows
    // it stays at its default, such as F8 for shortcut 140 and 5 backup files.
    const ComputerSettingsContent shortcut
        = parsed(replaced(kShortcutMarker, 1), SettingsFileStatus::BadShortcutMarker);
    EXPECT_EQ(shortcut.windowLayout.checkLog->dockedSize, 150);
    EXPECT_EQ(shortcut.computerSetting.commandShortcut[139], QStringLiteral("S139"));
    EXPECT_EQ(shortcut.computerSetting.commandShortcut[140], QStringLiteral("F8"));
    EXPECT_EQ(shortcut.computerSetting.save_DB_backup_files, 5);
    EXPECT_FALSE(shortcut.windowLayout.translationFilterColumns);

    // The end marker is read last, so the fields have been taken over by the time it is found
    // wrong.
    const ComputerSettingsContent end
        = parsed(replaced(kSettingsEndMarker, 1), SettingsFileStatus::BadEndMarker);
    EXPECT_EQ(end.computerSetting.commandShortcut[152], QStringLiteral("S152"));
}

// A file cut anywhere fails without reading past its end; a cut inside the window-layout
// block keeps the part before the shortcut marker when that part is whole.
TEST(SettingsFile, CutFilesFailCleanly)
{
    const QByteArray file = settingsFile({ 2, 3, 2 });
    ComputerSettingsContent full;
    ASSERT_EQ(parseComputerSettings(file, full), SettingsFileStatus::Ok);
    // Reads just the general part with a reader of its own, to learn from its position where the
    // layout block begins.
    ByteReader generalOnly(file);
    ComputerSettingsContent general;
    ASSERT_EQ(readSettingsGeneralPart(generalOnly, general), SettingsFileStatus::Ok);
    const qint64 layoutStart = generalOnly.pos();

    // Tries each length from the empty file to one byte short of the whole.
    for (qsizetype length = 0; length < file.size(); ++length) {
        // A fresh record for each cut, so nothing read from another length can make a check pass.
        ComputerSettingsContent content;
        const SettingsFileStatus status = parseComputerSettings(file.left(length), content);
        ASSERT_NE(status, SettingsFileStatus::Ok) << length;
        // From this length on the general part is whole, so its values must be there although the
        // parse failed.
        if (length >= layoutStart) {
            EXPECT_EQ(content.computerSetting.foretag_namn, QStringLiteral("company1")) << length;
        }
        // A filled project tree means the part before the shortcut marker was taken over. It has
        // to come as a unit, so shortcut 139, the last one ahead of the marker, must be there too.
        if (content.windowLayout.projectTree) {
            EXPECT_EQ(content.computerSetting.commandShortcut[139], QStringLiteral("S139")) << length;
        }
    }
}

TEST(SettingsFile, WriteThenReadGivesTheSameBytes)
{
    const QByteArray original = settingsFile({ 2, 3, 2 });
    const ComputerSettingsContent first = parsed(original);
    // The result is empty when the content cannot be written, as in the test below.
    const std::optional<QByteArray> written = writeComputerSettingsBytes(first);
    ASSERT_TRUE(written);
    const ComputerSettingsContent second = parsed(*written);
    EXPECT_EQ(second.windowLayout, first.windowLayout);
    EXPECT_EQ(second.computerSetting.commandShortcut, first.computerSetting.commandShortcut);
    // The bytes compared are the writer's first and second output; they match when reading back
    // loses nothing that the writer puts out.
    EXPECT_EQ(writeComputerSettingsBytes(second), written);
    // Only the values no reader keeps differ from the hand-built file: the reserved int
    // and flags (written as 0) and the not-xor colour derived on reading.
    EXPECT_EQ(written->size(), original.size());
}

TEST(SettingsFile, WriterRefusesAStringTooLongForTheFormat)
{
    ComputerSettingsContent content;
    // One unit above 65535, the most that a 16-bit count can hold.
    content.computerSetting.foretag_namn = QString(65536, QLatin1Char('x'));
    EXPECT_FALSE(writeComputerSettingsBytes(content));
}

TEST(SettingsFile, LanguageFilePathIsKeptRelativeToTheProgramFolder)
{
    // Ends in a slash, since stored names are joined straight onto it.
    const QString folder = QStringLiteral("/opt/quelt/");
    // A relative name is placed under the folder, an absolute path is left alone, and an empty one
    // stays empty instead of turning into the folder itself.
    const struct {
        const char* stored;
        const char* resolved;
    } cases[] = {
        { "Quelt.qll", "/opt/quelt/Quelt.qll" },
        { "lang/Other.qll", "/opt/quelt/lang/Other.qll" },
        { "/home/u/Mine.qll", "/home/u/Mine.qll" },
        { "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const QString resolved = resolveLanguageFilePath(QString::fromUtf8(c.stored), folder);
        EXPECT_EQ(resolved, QString::fromUtf8(c.resolved));
        // The way back must restore the stored text exactly, so that a read and a save do not
        // change the file.
        EXPECT_EQ(storedLanguageFilePath(resolved, folder), QString::fromUtf8(c.stored));
    }
}

namespace
{

// The program-wide operations on a settings file in a temporary program folder, with the
// plain messages they show collected.
class SettingsFileOperations : public ::testing::Test
{
protected:
    // The operations work on globals, so the settings record, the layout state and the file path
    // are set anew for each test. The folder comes before the path that is built from it, and
    // keeps its closing slash for that.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        resetSettingsFileState();
        programSettings().computerSetting = computerSettingRecord_Memory();
        programSettings().programFolder = m_dir.path() + QStringLiteral("/");
        settingsByteFile.path = programSettings().programFolder + QStringLiteral("Quelt_settings.qls");
    }
    // Puts the globals back for the tests that follow, including the language index, which
    // read_computer_settings sets. Clearing the path keeps a later test from pointing at the
    // removed folder.
    void TearDown() override
    {
        resetSettingsFileState();
        programSettings().computerSetting = computerSettingRecord_Memory();
        programSettings().programFolder.clear();
        settingsByteFile.path.clear();
        programSettings().languageIndex = kLanguageIndexUnset;
    }

    // Replaces the file as a whole; it is closed on return and can then be opened by the code
    // under test.
    void store(const QByteArray& bytes)
    {
        QFile file(settingsByteFile.path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A missing file and an empty one both give an empty array, so tests that care ask
    // QFile::exists.
    QByteArray stored() const
    {
        QFile file(settingsByteFile.path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    ScopedPlainMessages m_plainMessages;
    // A shorthand for the collected texts. It must be declared after m_plainMessages, because
    // members are initialised in the order of declaration.
    QStringList& m_messages = m_plainMessages.texts;
};

} // namespace

TEST_F(SettingsFileOperations, StartUpReadsTheFileAndShutDownWritesItBack)
{
    const QByteArray junk("old tail beyond the end");
    // Bytes beyond the end marker must not disturb reading.
    const QByteArray original = settingsFile({ 2, 3, 2 }) + junk;
    store(original);

    // The order of a program start: probe for the version, read the general part, set the layout
    // defaults, then read the layout with the probed version. Defaults set after the read would
    // wipe out what came from the file.
    const SettingsProbe probe = probe_computer_settings();
    ASSERT_EQ(probe.status, SettingsFileStatus::Ok);
    ASSERT_EQ(read_computer_settings(), SettingsFileStatus::Ok);
    EXPECT_EQ(programSettings().languageIndex, 2);
    // In memory the path is absolute, while the file holds the bare "Quelt.qll".
    EXPECT_EQ(languageFilePath, programSettings().programFolder + QStringLiteral("Quelt.qll"));
    EXPECT_EQ(programSettings().computerSetting.foretag_namn, QStringLiteral("company1"));
    set_default_window_layout();
    ASSERT_EQ(read_window_layout(probe.version), SettingsFileStatus::Ok);
    EXPECT_EQ(programSettings().computerSetting.commandShortcut[152], QStringLiteral("S152"));
    EXPECT_EQ(settingsFileState.windowLayout.checkLog->state, DockablePanel::Floating);
    EXPECT_EQ(settingsFileState.windowLayout.macroFolder,
        programSettings().programFolder); // "/macros" does not exist

    ASSERT_EQ(tbW_spara_computer_settings(), SettingsFileStatus::Ok);
    EXPECT_TRUE(m_messages.isEmpty());
    const QByteArray written = stored();
    ComputerSettingsContent content;
    ASSERT_EQ(parseComputerSettings(written, content), SettingsFileStatus::Ok);
    EXPECT_EQ(content.version, kSettingsFileVersion);
    EXPECT_EQ(content.languageFilePath, QStringLiteral("Quelt.qll")); // still relative
    EXPECT_EQ(content.reservedBlock, QByteArray("reserved-block-!"));
    // The layout in the file is the one in memory, with the replaced macro folder.
    EXPECT_EQ(content.windowLayout, settingsFileState.windowLayout);
    // Written over the old file from byte 0: what is left of the old tail stays beyond the
    // end marker.
    const QByteArray image = *writeComputerSettingsBytes(content);
    EXPECT_TRUE(written.startsWith(image));
    // The macro folder was replaced by the program folder, so the image can be longer than before.
    // The file keeps its old size unless the image outgrows it.
    EXPECT_EQ(written.size(), std::max(image.size(), original.size()));
}

TEST_F(SettingsFileOperations, MissingFileFailsWithTheFixedMessagesAndIsNotCreated)
{
    const QString openFailed = QStringLiteral("Open ") + settingsByteFile.path + QStringLiteral(" FAILED");
    EXPECT_EQ(probe_computer_settings().status, SettingsFileStatus::CannotOpen);
    EXPECT_EQ(read_computer_settings(), SettingsFileStatus::CannotOpen);
    // The probe and the read each try to open the file, and each shows one message.
    EXPECT_EQ(m_messages, QStringList({ openFailed, openFailed }));
    // m_messages is a reference, so this empties the collected texts themselves.
    m_messages.clear();
    // Saving overwrites an existing file and does not create one. The failed open is reported
    // first, then the save as a whole.
    EXPECT_EQ(tbW_spara_computer_settings(), SettingsFileStatus::CannotWrite);
    EXPECT_EQ(m_messages, QStringList({ openFailed, QStringLiteral("tbW_spara_computer_settings FAILED") }));
    EXPECT_FALSE(QFile::exists(settingsByteFile.path));
}

TEST_F(SettingsFileOperations, WindowLayoutNeedsTheGeneralPartFirst)
{
    store(settingsFile({ 2, 3, 2 }));
    // The version is a valid one; what is lacking is the layout block, which
    // read_computer_settings has to supply first.
    EXPECT_EQ(read_window_layout({ 2, 3, 2 }), SettingsFileStatus::NoLayoutBlock);
    ASSERT_EQ(read_computer_settings(), SettingsFileStatus::Ok);
    EXPECT_EQ(read_window_layout({ 2, 4, 0 }), SettingsFileStatus::UnknownVersion);
    // The refused version before this did not use up the block, so a read with the right version
    // still works.
    EXPECT_EQ(read_window_layout({ 2, 3, 2 }), SettingsFileStatus::Ok);
}

// The settings file the build lays out next to the program.
TEST(SettingsFile, ShippedFileStartsInEnglishWithTheLanguageFileBesideIt)
{
    // The test programs are built into the same folder as the program.
    const QString folder = qEnvironmentVariable("QUELT_TEST_DATA", QCoreApplication::applicationDirPath())
        + QStringLiteral("/");
    QFile file(folder + QStringLiteral("Quelt_settings.qls"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ComputerSettingsContent content;
    ASSERT_EQ(parseComputerSettings(file.readAll(), content), SettingsFileStatus::Ok);
    EXPECT_EQ(content.version, kSettingsFileVersion);
    // The shipped file stores the flag as 1; after a program start it decides whether the settings
    // count as new.
    EXPECT_TRUE(content.computerSetting.firstTime);
    EXPECT_EQ(content.languageIndex, 2);
    // Compares the resolved path, because the program looks for the language file under its own
    // folder.
    EXPECT_EQ(
        resolveLanguageFilePath(content.languageFilePath, folder), folder + QStringLiteral("Quelt.qll"));
    // The panel is an optional; it is filled here because the parse above ended with Ok.
    EXPECT_EQ(content.windowLayout.projectTree->state, DockablePanel::Docked);
}
