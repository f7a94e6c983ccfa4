// The projectSetting_Memory record: every setting of one project, and its program-wide
// instance `projectSetting`, which describes the open project from open to close.
//
// Arrays keep the stored index ranges: an array indexed a..b is sized b + 1 and entries
// below a are unused, so `symbolDatabas_A1[n]` is library slot n and
// `projektExtListNameArray[75][0]` is list type 75 in translation slot 0.
// Lengths are in 1/10000 mm. Default construction gives the values a new project starts with,
// apart from the texts that come from the user-interface language and the computer settings
// (see new_projectSetting).
#pragma once

#include "model/translation_array.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

struct computerSettingRecord_Memory;

struct projectSetting_Memory {
    // Identity and files.
    qint32 prg_verA = 0; // version triple of the project file, set when the file is read
    qint32 prg_verB = 0;
    qint32 prg_verC = 0;
    qint32 projID = 0;
    QString nuProjekt; // project name; the project file is this name + ".qlp"
    QString nuBibliotek; // project folder, with a trailing separator
    QString revisionNummer;
    std::array<QString, 11> symbolDatabas_A1; // [1..10] library file of slot n, empty = none
    std::array<QString, 11> symbolDatabas_B1; // [1..10] that path + "00"
    std::array<qint32, 11> symbolDatabas_ID1 {}; // [1..10] file stamp of the library when linked
    std::array<qint32, 80> pageHeaderFil {}; // [1..79] bibID of the drawing header per page type

    // Dimension arrows, styles 0..9.
    std::array<qint32, 10> pilStorlekX { 25000, 20000, 35000 };
    std::array<qint32, 10> pilStorlekY { 10000, 8000, 15000 };
    std::array<QString, 10> pilNamn; // user-interface texts 2060..2069 in a new project

    // Drawing options and numbering.
    QString blackBox_forvaldSymbolBokstav = QStringLiteral("A");
    bool spare1 = false;
    bool undoRedoPerSida = false;
    bool utskriftWirespec = true;
    bool plint_Potentialsamma = false;
    bool wire_potential_markning = false;
    qint32 wireNameDef = 0;
    qint32 symbolNameDef = 0;
    qint32 kabelkanal_utseende = 0;
    qint32 kabelkanal_text = 0;

    // Designation signs.
    QString sign_inst = QStringLiteral("=");
    QString sign_loc = QStringLiteral("+");
    QString sign_sID = QStringLiteral("-");
    QString sign_term = QStringLiteral(":");
    QString sign_func = QStringLiteral("/");
    QString sign_page = QStringLiteral("/");
    QString sign_col = QStringLiteral(".");
    QString sign_row;

    // Default library symbols (bibID, 0 = none).
    qint32 wireName_symbol_bibID = 0;
    qint32 wireSpec_symbol_bibID = 0;
    qint32 cable_symbol_bibID = 0;
    qint32 terminal_symbol_bibID = 0;
    qint32 blackbox_symbol_bibID = 0;
    qint32 crossRef_symbol_bibID = 0;
    qint32 rev_symbol_bibID = 0;
    std::array<qint32, 7> user_symbol_bibID {}; // [1..6]
    std::array<QString, 7> user_symbol_bibID_hint; // [1..6]

    // Project texts.
    QString font = QStringLiteral("Tahoma");
    std::array<translationArray15, 21> projektPageNameArray; // [1..20][0..15]
    std::array<translationArray15, 80> projektExtListNameArray; // [70..79][0..15]
    qint32 connection_Point_size = 20000;
    QString projektNamn;
    QString ritningsnummer;
    QString projektNummer;
    QString godsmarke;
    QString byggAr;
    QString kundNamn;
    QString fabrik;
    QString avdelning;
    QString produktionslinje;
    QString maskinnummer;
    std::array<translationArray15, 6> projektData; // [1..5][0..15]
    QString foretag_lev_namn;
    QString foretag_lev_adress1;
    QString foretag_lev_adress2;
    QString foretag_lev_adress3;
    QString finnsJordpart = QStringLiteral("X");
    QString finnsSkarmpart = QStringLiteral("X");
    QString finnsEjJordpart = QStringLiteral("-");
    QString finnsEjSkarmpart = QStringLiteral("-");
    QString crossID_prefix = QStringLiteral("[");
    QString crossID_suffix = QStringLiteral("]");
    QString ritningsVersion;

    // Drawing and printing sizes.
    qint32 print_penSize = 2000;
    qint32 cable_continue_symbol_bibID = 0;
    qint32 sdNameDef = 0;
    qint32 blackbox_symbolID_format = 0;
    qint32 printConnectionAsDot = 0;
    qint32 screen_fast_linje = 50000;
    qint32 screen_arc_size = 20000;
    qint32 screen_streck_linje_size = 40000;
    qint32 screen_streck_pause_size = 25000;

    // Last page, saving and references.
    qint32 last_page_page_Ref = 0;
    qint32 last_page_list = 0;
    qint32 last_page_listID = 0;
    qint32 save_option = 1;
    qint32 save_option_minutes = 5; // autosave interval, 0 = off
    QString sign_listPage1 = QStringLiteral("-");
    QString sign_listPage2 = QStringLiteral("-");
    QString refPrefix;
    bool useColRef = true;
    bool useRowRef = true;

    // PDF page fitting (10000 = 100 %).
    qint32 breddKorrigering = 9800;
    qint32 leftdeadZone = 1000;
    qint32 heightAdjust = 10300;
    qint32 upDeadZone = 3700;

    // More options.
    qint32 printConnectionAsDotSize = 5000;
    qint32 jumpObjekt_use = 0;
    qint32 jumpObjekt_size = 12000;
    qint32 spare125_4 = 0;
    QString namn_Proj_Ground;
    QString namn_Proj_Shield;
    QString layoutListnamn = QStringLiteral("LAY-");
    std::array<translationArray15, 21> egnaTexter; // [1..20][0..15]
    qint32 dec_digits = 1;

    // Grid sizes offered to the user.
    qint32 grValue1 = 100000;
    qint32 grValue2 = 50000;
    qint32 grValue3 = 25000;
    qint32 grValue4 = 10000;
    qint32 grValue5 = 5000;
    QString grName1 = QStringLiteral("10,0");
    QString grName2 = QStringLiteral("5,0");
    QString grName3 = QStringLiteral("2,5");
    QString grName4 = QStringLiteral("1,0");
    QString grName5 = QStringLiteral("0,5");

    // Libraries in use and line types ([1..10]).
    std::array<bool, 11> DB_use { false, true, true, true, true, true, true, true, true, true, true };
    std::array<QString, 11> line_name { QString(), QStringLiteral("Dashed line 2-2mm"),
        QStringLiteral("Dashed dot line 4-1-0.2-1"), QStringLiteral("Dots 0.2-1mm"),
        QStringLiteral("Dotted line 0.2-5mm") };
    std::array<qint32, 11> line_type_1 { 0, 20000, 40000, -2000, -2000 };
    std::array<qint32, 11> line_type_break { 0, 20000, 10000, 20000, 0 };
    std::array<qint32, 11> line_type_2 { 0, 0, -2000, 0, 50000 };
    qint32 BB_line_type = 11;
    qint32 cable_line_type = 11;
    qint32 wire_line_type = 11;
    std::array<qint32, 7> external_locations {}; // [1..6]

    // Backups, designations in references, translations.
    qint32 backup_counter = 0;
    qint32 backup_save_number_of_files = 1;
    bool useInstLocCrossRef = false;
    bool useInstLocWirename = false;
    qint32 useTranslation = 0; // translation slot shown, 0..15
    std::array<qint32, kTranslationSlots> translationLang {};
    translationArray15 translationLangDesc;
    translationArray15 transMissing; // user-interface text 8 in a new project
    bool transUseDefault = false;

    projectSetting_Memory();
};

// The texts of a new project's settings that come from the user-interface language active
// when the project is created.
struct ProjectDefaultTexts {
    std::array<QString, 10> arrowNames; // user-interface texts 2060..2069
    std::array<QString, 80> pageTypeNames; // [1..79] the user-interface name of page type t
    QString missingTranslation; // user-interface text 8
};

// The open project's name of page or list type `type` in the translation slot in use, a missing
// translation shown as the project shows one; empty for a type without a name.
QString page_type_name(qint32 type);

// The default texts of a new project read through `text` (a user-interface text by number):
// the arrow names, the page-type names (types 1-3, 9-19 and 70-75) and the missing-translation
// mark.
ProjectDefaultTexts project_default_texts(const std::function<QString(int)>& text);

// Gives the drawing page types 1-3 the user-interface names of `texts` in every translation slot
// of `s`, as a project open does, except a slot of another language than the interface's
// (`interfaceLanguage`, a language identifier; 0 when unknown) that names the type itself.
void set_interface_page_type_names(
    projectSetting_Memory& s, const ProjectDefaultTexts& texts, qint32 interfaceLanguage);

// The settings a new project starts with: every field at its default, the language texts
// from `texts` and the supplier and cable conductor names from the computer settings.
// Nothing of the previously open project carries over.
projectSetting_Memory new_projectSetting(
    const ProjectDefaultTexts& texts, const computerSettingRecord_Memory& computer);

// A named line type (of the project or of a library) draws only with a dash and then a gap or a
// second dash: the dash is not 0, and the gap or the second dash is above 0.
inline bool line_type_incomplete(qint32 dash, qint32 gap, qint32 dash2)
{
    return dash == 0 || !(gap > 0 || dash2 > 0);
}
