// The settings block: round trip, the stored counter, the language rule, folder-relative
// paths, the readers of earlier versions and the project defaults.
#include "formats/project_settings_block.h"
#include "model/contact_mirror_option.h"
#include "model/e_global.h"
#include "model/program_settings.h"
#include "platform/byte_stream.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// A record in which every stored field differs from its default; texts and numbers are
// numbered in order so that a field read into the wrong place shows.
projectSetting_Memory filledSettings()
{
    // One counter feeds both lambdas, so no number or text comes twice: projID takes 1000,
    // revisionNummer "t1", pageHeaderFil[1] 1002 and so on. Two fields swapped by the writer or
    // the reader therefore differ. A field added in the middle shifts the values after it, which
    // is why the tests compare with this record and not with literal numbers from it.
    int n = 0;
    auto num = [&n] { return qint32(1000 + n++); };
    auto txt = [&n] { return QStringLiteral("t%1").arg(n++); };
    auto slots = [&](translationArray15& t) {
        for (QString& s : t)
            s = txt();
    };
    projectSetting_Memory s;
    s.projID = num();
    s.revisionNummer = txt();
    for (int t = 1; t <= 79; ++t)
        s.pageHeaderFil[t] = num();
    for (int i = 0; i < 10; ++i) {
        s.pilStorlekX[i] = num();
        s.pilStorlekY[i] = num();
        s.pilNamn[i] = txt();
    }
    s.blackBox_forvaldSymbolBokstav = txt();
    // Flags cannot be numbered, so they are set to the opposite of their defaults. A flag that the
    // reader skips keeps its default and is written back as a different byte.
    s.undoRedoPerSida = true;
    s.utskriftWirespec = false;
    s.wire_potential_markning = true;
    s.wireNameDef = num();
    s.symbolNameDef = num();
    s.kabelkanal_utseende = num();
    s.kabelkanal_text = num();
    // The list holds addresses, so the loop assigns the fields of s itself; a list of values would
    // number copies and leave the record at its defaults.
    for (QString* t : { &s.sign_inst, &s.sign_loc, &s.sign_sID, &s.sign_term, &s.sign_func, &s.sign_page,
             &s.sign_col, &s.sign_row, &s.font, &s.projektNamn, &s.ritningsnummer, &s.projektNummer,
             &s.godsmarke, &s.byggAr, &s.kundNamn, &s.fabrik, &s.avdelning, &s.produktionslinje,
             &s.maskinnummer, &s.foretag_lev_namn, &s.foretag_lev_adress1, &s.foretag_lev_adress2,
             &s.foretag_lev_adress3, &s.finnsJordpart, &s.finnsSkarmpart, &s.finnsEjJordpart,
             &s.finnsEjSkarmpart, &s.crossID_prefix, &s.crossID_suffix, &s.ritningsVersion, &s.sign_listPage1,
             &s.sign_listPage2, &s.refPrefix, &s.namn_Proj_Ground, &s.namn_Proj_Shield, &s.layoutListnamn,
             &s.grName1, &s.grName2, &s.grName3, &s.grName4, &s.grName5 })
        *t = txt();
    for (qint32* v :
        { &s.wireName_symbol_bibID, &s.wireSpec_symbol_bibID, &s.cable_symbol_bibID, &s.terminal_symbol_bibID,
            &s.blackbox_symbol_bibID, &s.crossRef_symbol_bibID, &s.rev_symbol_bibID, &s.connection_Point_size,
            &s.print_penSize, &s.cable_continue_symbol_bibID, &s.sdNameDef, &s.blackbox_symbolID_format,
            &s.printConnectionAsDot, &s.screen_fast_linje, &s.screen_arc_size, &s.screen_streck_linje_size,
            &s.screen_streck_pause_size, &s.last_page_page_Ref, &s.last_page_list, &s.last_page_listID,
            &s.save_option, &s.save_option_minutes, &s.breddKorrigering, &s.leftdeadZone, &s.heightAdjust,
            &s.upDeadZone, &s.printConnectionAsDotSize, &s.jumpObjekt_use, &s.jumpObjekt_size, &s.spare125_4,
            &s.dec_digits, &s.grValue1, &s.grValue2, &s.grValue3, &s.grValue4, &s.grValue5, &s.BB_line_type,
            &s.cable_line_type, &s.wire_line_type, &s.backup_counter, &s.backup_save_number_of_files,
            &s.useTranslation })
        *v = num();
    for (int i = 1; i <= 6; ++i) {
        s.user_symbol_bibID[i] = num();
        s.user_symbol_bibID_hint[i] = txt();
        s.external_locations[i] = num();
    }
    for (int t = 1; t <= 20; ++t) {
        slots(s.projektPageNameArray[t]);
        slots(s.egnaTexter[t]);
    }
    // The list names are indexed by page type, 70 to 79, and not from 1 as the page names above.
    for (int t = 70; t <= 79; ++t)
        slots(s.projektExtListNameArray[t]);
    for (int j = 1; j <= 5; ++j)
        slots(s.projektData[j]);
    s.plint_Potentialsamma = true;
    s.useColRef = false;
    s.useRowRef = false;
    for (int k = 1; k <= 10; ++k) {
        // These paths lie outside the temporary program folder of the fixture, so they are stored
        // as they stand and the round trip does not depend on the relative form.
        s.symbolDatabas_A1[k] = QStringLiteral("/libs/L%1.qld").arg(k);
        s.symbolDatabas_ID1[k] = num();
        // The flag alternates with k, so reading the ten databases shifted by one place turns the
        // values round.
        s.DB_use[k] = k % 2 == 0;
        s.line_name[k] = txt();
        s.line_type_1[k] = num();
        s.line_type_break[k] = num();
        s.line_type_2[k] = num();
    }
    s.useInstLocCrossRef = true;
    s.useInstLocWirename = true;
    // A language number other than 0 marks the slot as in use. With a 0 here the writer would drop
    // that slot's texts, and the round trip would no longer cover them.
    for (int slot = 0; slot < kTranslationSlots; ++slot) {
        s.translationLang[slot] = num();
        s.translationLangDesc[slot] = txt();
        s.transMissing[slot] = txt();
    }
    s.transUseDefault = true;
    return s;
}

// The block is built in memory from a const record: the counter goes up in the bytes, while the
// caller's backup_counter stays as it was.
QByteArray blockOf(const projectSetting_Memory& s)
{
    ByteWriter out;
    write_project_settings_block(out, s);
    return out.take();
}

class ProjectSettingsBlock : public ::testing::Test
{
protected:
    // The stored form of a path depends on the program folders, which are global to the process.
    // Each test therefore starts with them pointing into a temporary directory of its own, and
    // stops here if that could not be made.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        set_program_folders(dir.path());
    }
    QTemporaryDir dir;
};

} // namespace

// Comparing the bytes covers the stored fields without naming them: a field lost on reading is
// written back with its default, and filledSettings avoids the defaults.
TEST_F(ProjectSettingsBlock, WriteReadWriteGivesTheSameBytes)
{
    const QByteArray first = blockOf(filledSettings());
    projectSetting_Memory read;
    ByteReader in(first);
    ASSERT_TRUE(read_project_settings_232(in, read));
    // A reader that stops early would leave whatever is read next from the same stream starting at
    // the wrong byte.
    EXPECT_TRUE(in.atEnd());
    // The counter is stored as the value after the save; store it back as it was read.
    read.backup_counter -= 1;
    // With a counter of N in the first record, both blocks hold N + 1. Without the subtraction the
    // second block would hold N + 2 and differ in that field alone.
    EXPECT_EQ(blockOf(read), first);
}

TEST_F(ProjectSettingsBlock, BlockStartsWithProjIdAndEndsWithItsMarker)
{
    projectSetting_Memory s;
    // Four different bytes make the byte order visible: the lowest, 04, has to come first.
    s.projID = 0x01020304;
    s.revisionNummer = QStringLiteral("R");
    const QByteArray block = blockOf(s);
    // A text is a two-byte count of characters followed by two bytes per character, so "R" gives
    // 0100 and 5200. The last two bytes belong to pageHeaderFil[1], which is 0 by default.
    EXPECT_EQ(block.left(10),
        QByteArray::fromHex("04030201"
                            "0100"
                            "5200"
                            "0000")); // projID, "R", pageHeaderFil 1
    // 12344321 is 0x00BC5C01, stored with its lowest byte first like the other integers.
    EXPECT_EQ(block.right(4), QByteArray::fromHex("015cbc00")); // 12344321
}

TEST_F(ProjectSettingsBlock, CounterIsStoredAsTheValueAfterTheSave)
{
    projectSetting_Memory s;
    s.backup_counter = 7;
    projectSetting_Memory read;
    ByteReader in(blockOf(s));
    ASSERT_TRUE(read_project_settings_232(in, read));
    EXPECT_EQ(read.backup_counter, 8);
}

TEST_F(ProjectSettingsBlock, TextsOfSlotsNotInUseAreDropped)
{
    projectSetting_Memory s = filledSettings();
    // Language 0 takes slot 3 out of use. The texts of that slot in the four arrays and its
    // description come back empty although the record held them.
    s.translationLang[3] = 0;
    projectSetting_Memory read;
    ByteReader in(blockOf(s));
    ASSERT_TRUE(read_project_settings_232(in, read));
    EXPECT_EQ(read.projektPageNameArray[4][3], QString());
    EXPECT_EQ(read.projektExtListNameArray[72][3], QString());
    EXPECT_EQ(read.projektData[2][3], QString());
    EXPECT_EQ(read.egnaTexter[20][3], QString());
    EXPECT_EQ(read.translationLangDesc[3], QString());
    EXPECT_EQ(read.transMissing[3], s.transMissing[3]); // written as held
    // The neighbouring slot and slot 0 keep their texts, so the rule goes by each slot's own
    // language and does not cut the array off at the first unused one.
    EXPECT_EQ(read.egnaTexter[20][4], s.egnaTexter[20][4]);
    EXPECT_EQ(read.egnaTexter[20][0], s.egnaTexter[20][0]);
}

TEST_F(ProjectSettingsBlock, PathsInTheProgramFoldersAreStoredRelative)
{
    struct Case {
        const char* name;
        QString library; // as held in memory
        QString stored; // as it appears in the block
        QString readBack; // after reading the block
    };
    // A program folder copied elsewhere keeps finding the libraries inside it.
    const ProgramSettings saved = programSettings();
    // Fixed folders let the cases below be written as literal paths. The folders are set through
    // the reference that programSettings() returns, so the change reaches the writer and the
    // reader alike.
    programSettings().programFolder = QStringLiteral("/q/");
    programSettings().databaseFolder = QStringLiteral("/q/Database/");
    const QString db = programSettings().databaseFolder;
    // The paths are relative to the database folder, not to the program folder: /q/Example/E/E.qld
    // is one level up from /q/Database/ and becomes ../Example/E/E.qld. Paths outside /q/ stay
    // absolute but are still normalised, as /other/x/../lib.qld shows. Reading puts the database
    // folder in front of a relative path and resolves the "..".
    const Case cases[] = {
        { "directly in the database folder", db + "lib.qld", "lib.qld", db + "lib.qld" },
        { "in a sub-folder", db + "sub/lib.qld", "sub/lib.qld", db + "sub/lib.qld" },
        { "beside it in the program folder", "/q/Example/E/E.qld", "../Example/E/E.qld",
            "/q/Example/E/E.qld" },
        { "un-normalised", db + "../Example/E/E.qld", "../Example/E/E.qld", "/q/Example/E/E.qld" },
        { "elsewhere", "/other/lib.qld", "/other/lib.qld", "/other/lib.qld" },
        { "elsewhere un-normalised", "/other/x/../lib.qld", "/other/lib.qld", "/other/lib.qld" },
        { "drive letter", "C:\\lib\\x.qld", "C:\\lib\\x.qld", "C:\\lib\\x.qld" },
        { "empty", "", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        projectSetting_Memory s;
        s.symbolDatabas_A1[1] = c.library;
        s.font = programSettings().fontFolder + "my.ttf";
        const QByteArray block = blockOf(s);
        ByteWriter expected;
        // The expected text is written with its length in front. Searching for the bare characters
        // of "lib.qld" would also succeed if the whole path /q/Database/lib.qld had been stored.
        expected.writeString16(c.stored);
        EXPECT_TRUE(block.contains(expected.data()));
        projectSetting_Memory read;
        ByteReader in(block);
        ASSERT_TRUE(read_project_settings_232(in, read));
        EXPECT_EQ(read.symbolDatabas_A1[1], c.readBack);
        EXPECT_EQ(read.font, QStringLiteral("my.ttf")); // the font is not expanded
    }
    // Later tests share these settings, so the saved copy is put back before the rest of the test
    // runs.
    programSettings() = saved;
    projectSetting_Memory s;
    const QByteArray tahoma = blockOf(s);
    projectSetting_Memory read;
    ByteReader in(tahoma);
    ASSERT_TRUE(read_project_settings_232(in, read));
    // The default font is a plain name without a folder, and it passes through the path handling
    // unchanged.
    EXPECT_EQ(read.font, QStringLiteral("Tahoma"));
}

TEST_F(ProjectSettingsBlock, ReadingFixesSpareAndJumpMarkSize)
{
    projectSetting_Memory s;
    s.jumpObjekt_size = 0;
    projectSetting_Memory read;
    // The target starts with the opposite value, so the check below passes only if reading itself
    // clears the flag.
    read.spare1 = true;
    ByteReader in(blockOf(s));
    ASSERT_TRUE(read_project_settings_232(in, read));
    EXPECT_EQ(read.jumpObjekt_size, 12000);
    EXPECT_FALSE(read.spare1);
}

// The contact mirror option rides in the lowest bit of the reserved integer: a block written
// before the option (the integer 0) reads as off, a block of an earlier version carries it
// through, and the option and the integer's other bits come back as they were written.
TEST_F(ProjectSettingsBlock, ContactMirrorsShareTheReservedIntegerAndOlderBlocksReadAsOff)
{
    struct Case {
        const char* name;
        bool mirrors;
        qint32 otherBits;
        int minor, build; // the version of the block
    };
    // The other bits are 6, binary 110, which leaves the lowest bit free: with the option on, the
    // integer is stored as 7, with it off as 6. The version numbers are those after the leading 2,
    // so 3, 2 is the current 2.3.2.
    const Case cases[] = {
        { "off", false, 0, 3, 2 },
        { "on", true, 0, 3, 2 },
        { "off, other bits", false, 6, 3, 2 },
        { "on, other bits", true, 6, 3, 2 },
        { "on, version 2.2.1", true, 0, 2, 1 },
        { "on, version 2.0.4", true, 0, 0, 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        projectSetting_Memory s;
        s.spare125_4 = c.otherBits;
        // The option goes in after the other bits; the other way round, the plain assignment to
        // spare125_4 would wipe its bit.
        set_contact_mirrors_shown(s, c.mirrors);
        ByteWriter out;
        write_project_settings_block_of_version2(out, s, c.minor, c.build);
        projectSetting_Memory read;
        // The target holds the opposite of the expected option, so a reader that leaves the
        // integer alone fails the case.
        set_contact_mirrors_shown(read, !c.mirrors);
        ByteReader in(out.take());
        ASSERT_TRUE(read_project_settings_of_version2(in, read, c.minor, c.build));
        EXPECT_EQ(contact_mirrors_shown(read), c.mirrors);
        // Clearing the option leaves the other bits to compare, for example 7 becomes 6.
        set_contact_mirrors_shown(read, false);
        EXPECT_EQ(read.spare125_4, c.otherBits);
    }
    // A project written before the option: its reserved integer is 0.
    projectSetting_Memory before;
    // The rest of the test stands for a project without the option only while the default of the
    // integer is 0.
    ASSERT_EQ(before.spare125_4, 0);
    projectSetting_Memory read;
    set_contact_mirrors_shown(read, true);
    ByteReader in(blockOf(before));
    ASSERT_TRUE(read_project_settings_232(in, read));
    EXPECT_FALSE(contact_mirrors_shown(read));
}

TEST_F(ProjectSettingsBlock, EveryTruncationAndAWrongMarkerFail)
{
    const QByteArray block = blockOf(filledSettings());
    // The loop tries each length from an empty block up to one byte short, where just the marker
    // is incomplete. The size in the message tells at which field a reader went past the end
    // without noticing.
    for (int size = 0; size < block.size(); ++size) {
        projectSetting_Memory read;
        ByteReader in(block.left(size));
        ASSERT_FALSE(read_project_settings_232(in, read)) << size;
    }
    QByteArray wrongMarker = block;
    // The highest byte of the marker changes from 0 to 1 while the length stays right, so only a
    // comparison of the marker's value can reject this block.
    wrongMarker[wrongMarker.size() - 1] = 1;
    projectSetting_Memory read;
    ByteReader in(wrongMarker);
    EXPECT_FALSE(read_project_settings_232(in, read));
}

TEST_F(ProjectSettingsBlock, Version221BlockLeavesTheMissingTranslationTextsAtTheirDefaults)
{
    // A 2.2.x block is the current one without the 16 missing-translation texts and the flag
    // after them: cut those 33 bytes (all texts empty) before the end marker.
    projectSetting_Memory s = filledSettings();
    s.transMissing.fill(QString());
    s.transUseDefault = false;
    QByteArray block = blockOf(s);
    // The 33 bytes are 16 empty texts of two bytes each, their length counts, and one byte for the
    // flag. They stand directly before the four-byte marker, which has to stay. This holds only
    // while the texts are empty, hence the fill above.
    block.remove(block.size() - 4 - 33, 33);
    projectSetting_Memory read;
    // Values set beforehand show that the reader leaves these fields alone; an empty text could
    // not be told from one that was read.
    read.transMissing.fill(QStringLiteral("missing"));
    read.transUseDefault = true;
    ByteReader in(block);
    ASSERT_TRUE(read_project_settings_221(in, read));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(read.transMissing[15], QStringLiteral("missing"));
    // The last slot still has its description, so the fields before the cut are read in full.
    EXPECT_EQ(read.translationLangDesc[15], s.translationLangDesc[15]);
}

TEST_F(ProjectSettingsBlock, DefaultsKeepIdentityAndResetTheRest)
{
    // The default texts are global and are read by set_default_project_settings, so they must be
    // filled in before the call.
    projectDefaultTexts.missingTranslation = QStringLiteral("(none)");
    projectDefaultTexts.pageTypeNames[3] = QStringLiteral("Layout");
    projectDefaultTexts.pageTypeNames[75] = QStringLiteral("Materiallista per placering");
    projectSetting_Memory s = filledSettings();
    const projectSetting_Memory before = s;
    set_default_project_settings(s);
    EXPECT_EQ(s.projID, before.projID);
    EXPECT_EQ(s.revisionNummer, before.revisionNummer);
    // The headers of page types 20 and 21 lie on either side of a border: 1022 in element 21
    // survives, 1021 in element 20 goes back to 0.
    EXPECT_EQ(s.pageHeaderFil[21], before.pageHeaderFil[21]);
    EXPECT_EQ(s.pageHeaderFil[20], 0);
    EXPECT_EQ(s.last_page_listID, before.last_page_listID);
    EXPECT_EQ(s.undoRedoPerSida, before.undoRedoPerSida);
    EXPECT_EQ(s.font, QStringLiteral("Tahoma"));
    EXPECT_EQ(s.backup_save_number_of_files, 1);
    EXPECT_EQ(s.transMissing[9], QStringLiteral("(none)"));
    // The default name of a page type goes into the translation slots, here slot 7. Type 3 lands
    // in the page names, type 75 in the list names.
    EXPECT_EQ(s.projektPageNameArray[3][7], QStringLiteral("Layout"));
    EXPECT_EQ(s.projektExtListNameArray[75][0], QStringLiteral("Materiallista per placering"));
    // The texts would otherwise stay in place for tests that run later in the same process.
    projectDefaultTexts = ProjectDefaultTexts();
}
