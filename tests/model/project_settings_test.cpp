// Project settings: the values a new project starts with, and nothing kept from the last one.
#include "model/computer_settings.h"
#include "model/project_document.h"
#include "model/project_settings.h"

#include <gtest/gtest.h>

namespace
{

// Builds texts that carry their own index, so a name copied to the wrong place is recognisable in
// a failed comparison.
ProjectDefaultTexts sampleTexts()
{
    ProjectDefaultTexts t;
    // Entry i is named after 2060 + i, so arrow type 2 must later read "arrow 2062".
    for (int i = 0; i < 10; ++i)
        t.arrowNames[i] = QStringLiteral("arrow %1").arg(2060 + i);
    // Types run from 1 to 79; entry 0 is left empty, as the tests read no name for it.
    for (int type = 1; type < 80; ++type)
        t.pageTypeNames[type] = QStringLiteral("type %1").arg(type);
    t.missingTranslation = QStringLiteral("<missing>");
    return t;
}

} // namespace

TEST(ProjectSettings, DefaultsOfANewProject)
{
    // The record is built directly, without new_projectSetting, so the values checked below are
    // those it has before language texts and computer settings are applied.
    const projectSetting_Memory s;
    struct IntCase {
        const char* name;
        qint32 actual;
        qint32 expected;
    };
    // Arrow type 2 has a width and type 3 has 0. The same difference decides which arrow types get
    // a name in a new project.
    const IntCase ints[] = {
        { "grValue1", s.grValue1, 100000 },
        { "grValue2", s.grValue2, 50000 },
        { "grValue3", s.grValue3, 25000 },
        { "grValue4", s.grValue4, 10000 },
        { "grValue5", s.grValue5, 5000 },
        { "pilStorlekX[2]", s.pilStorlekX[2], 35000 },
        { "pilStorlekX[3]", s.pilStorlekX[3], 0 },
        { "pilStorlekY[1]", s.pilStorlekY[1], 8000 },
        { "connection_Point_size", s.connection_Point_size, 20000 },
        { "print_penSize", s.print_penSize, 2000 },
        { "screen_streck_pause_size", s.screen_streck_pause_size, 25000 },
        { "save_option", s.save_option, 1 },
        { "save_option_minutes", s.save_option_minutes, 5 },
        { "breddKorrigering", s.breddKorrigering, 9800 },
        { "heightAdjust", s.heightAdjust, 10300 },
        { "upDeadZone", s.upDeadZone, 3700 },
        { "jumpObjekt_size", s.jumpObjekt_size, 12000 },
        { "dec_digits", s.dec_digits, 1 },
        { "line_type_1[3]", s.line_type_1[3], -2000 },
        { "line_type_break[2]", s.line_type_break[2], 10000 },
        { "line_type_2[4]", s.line_type_2[4], 50000 },
        { "wire_line_type", s.wire_line_type, 11 },
        { "backup_save_number_of_files", s.backup_save_number_of_files, 1 },
    };
    for (const IntCase& c : ints) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
    // The actual value is held as a QString and the expected one as a plain literal, which is
    // converted from UTF-8 only when compared.
    struct TextCase {
        const char* name;
        QString actual;
        const char* expected;
    };
    // The grName texts spell out the matching grValue numbers divided by 10000, with a decimal
    // comma: 100000 is "10,0", 25000 is "2,5" and 5000 is "0,5". A change to one default needs the
    // same change to the other.
    const TextCase texts[] = {
        { "grName1", s.grName1, "10,0" },
        { "grName3", s.grName3, "2,5" },
        { "grName5", s.grName5, "0,5" },
        { "sign_inst", s.sign_inst, "=" },
        { "sign_loc", s.sign_loc, "+" },
        { "sign_sID", s.sign_sID, "-" },
        { "sign_term", s.sign_term, ":" },
        { "sign_page", s.sign_page, "/" },
        { "sign_col", s.sign_col, "." },
        { "sign_row", s.sign_row, "" },
        { "font", s.font, "Tahoma" },
        { "crossID_prefix", s.crossID_prefix, "[" },
        { "layoutListnamn", s.layoutListnamn, "LAY-" },
        { "blackBox_forvaldSymbolBokstav", s.blackBox_forvaldSymbolBokstav, "A" },
        { "line_name[2]", s.line_name[2], "Dashed dot line 4-1-0.2-1" },
        { "line_name[5]", s.line_name[5], "" },
    };
    for (const TextCase& c : texts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
    }
    EXPECT_TRUE(s.utskriftWirespec);
    EXPECT_TRUE(s.useColRef && s.useRowRef);
    // The flags are counted from 1 to 10, so index 0 is not part of the check.
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(s.DB_use[n]) << n;
}

TEST(ProjectSettings, ANewProjectTakesLanguageTextsAndComputerSettings)
{
    // Only the fields that are read back below are filled, each with a different text, so that a
    // mix-up between them shows.
    computerSettingRecord_Memory computer;
    computer.foretag_namn = QStringLiteral("Company");
    computer.foretag_lev_adress3 = QStringLiteral("Delivery 3");
    computer.namn_Ground = QStringLiteral("PE");
    computer.namn_Shield = QStringLiteral("SH");
    const projectSetting_Memory s = new_projectSetting(sampleTexts(), computer);

    // The delivery name comes from the company's own name, foretag_namn, while the third address
    // line comes from the delivery field of the same name.
    EXPECT_EQ(s.foretag_lev_namn, QStringLiteral("Company"));
    EXPECT_EQ(s.foretag_lev_adress3, QStringLiteral("Delivery 3"));
    EXPECT_EQ(s.namn_Proj_Ground, QStringLiteral("PE"));
    EXPECT_EQ(s.namn_Proj_Shield, QStringLiteral("SH"));
    // The arrow types with a size are named; the others stay empty, as the settings dialog
    // keeps them.
    EXPECT_EQ(s.pilNamn[2], QStringLiteral("arrow 2062"));
    // Type 3 has size 0, so its sample text "arrow 2063" is not taken over although it was
    // supplied.
    EXPECT_EQ(s.pilNamn[3], QString());
    EXPECT_EQ(s.pilNamn[9], QString());
    // A new project has no translations yet, so one source text is repeated in each slot: the
    // missing-translation mark, the page names and the list names alike.
    for (int slot = 0; slot < kTranslationSlots; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(s.transMissing[slot], QStringLiteral("<missing>"));
        EXPECT_EQ(s.projektPageNameArray[20][slot], QStringLiteral("type 20"));
        EXPECT_EQ(s.projektExtListNameArray[71][slot], QStringLiteral("type 71"));
    }
    // Every list name is in the user-interface language, the base slot's as well.
    EXPECT_EQ(s.projektExtListNameArray[75][0], QStringLiteral("type 75"));
    EXPECT_EQ(s.projektExtListNameArray[75][1], QStringLiteral("type 75"));
}

TEST(ProjectSettings, ANewProjectKeepsNothingOfTheProjectOpenBefore)
{
    // The earlier project starts from the same texts and computer settings as the new one, so only
    // the fields changed below could tell them apart.
    projectSetting_Memory previous = new_projectSetting(sampleTexts(), computerSettingRecord_Memory());
    // The changed fields cover numbers, a flag, a text and array elements, each set to something
    // other than its default so that a leftover would be noticed.
    previous.pageHeaderFil[5] = 11;
    previous.pageHeaderFil[75] = 12;
    previous.revisionNummer = QStringLiteral("R7");
    previous.last_page_page_Ref = 4;
    previous.last_page_list = 2;
    previous.last_page_listID = 3;
    previous.undoRedoPerSida = true;
    previous.symbolDatabas_A1[1] = QStringLiteral("/lib/a.qld");
    // new_projectSetting is not given the earlier project, so the document is where old values
    // could reach it from. It must therefore be filled before the call.
    doc().projectSetting = previous;

    const projectSetting_Memory s = new_projectSetting(sampleTexts(), computerSettingRecord_Memory());
    // The range covers all types from 1 to 79, including 5 and 75, which were set above.
    for (int type = 1; type <= 79; ++type)
        EXPECT_EQ(s.pageHeaderFil[type], 0) << type;
    EXPECT_TRUE(s.revisionNummer.isEmpty());
    EXPECT_EQ(s.last_page_page_Ref, 0);
    EXPECT_EQ(s.last_page_list, 0);
    EXPECT_EQ(s.last_page_listID, 0);
    EXPECT_FALSE(s.undoRedoPerSida);
    EXPECT_TRUE(s.symbolDatabas_A1[1].isEmpty());
    // The document is shared by the tests in this program, so the sample project is taken out
    // again for those that run later.
    doc().projectSetting = projectSetting_Memory();
}
