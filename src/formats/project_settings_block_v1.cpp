// The settings block of project files of versions 1.2.0 to 1.2.10: texts of a count byte and
// one byte per character, lengths in the coarser unit of those versions, and one library
// path near the start (up to 1.2.9) or ten at the end (1.2.10).
#include "formats/old_length_units.h"
#include "formats/project_settings_block.h"
#include "model/file_helpers.h"
#include "platform/byte_stream.h"

#include <algorithm>
#include <limits>

namespace
{

// Reads the 1.2.x settings straight into the record used today. OldBlockReader takes one item from
// the stream per call and converts it on the way, so the main function is a list of calls in file
// order, with the build number deciding which groups are present. Items without a use today are
// still read, as skipping one would shift all that follow. Nothing stops at a failed read; the
// result depends on the end value and the stream's state after the last item.
constexpr qint32 kPenSizeUnit = 100;
constexpr qint32 kDefaultJumpSize = 12000;
constexpr quint8 kOldBlockEnd = 1;

class OldBlockReader
{
public:
    explicit OldBlockReader(ByteReader& in)
        : m_in(in)
    {
    }
    qint32 integer() { return m_in.i32(); }
    // Takes one int32 like integer(), but converts the unit; calling the wrong one of the two
    // keeps the position in the file and only spoils the value.
    qint32 length() { return old_length_to_store(m_in.i32()); }
    bool flag() { return m_in.u8() == 1; }
    QString text() { return read_project_byte_text(m_in); }
    QString libraryPath() { return make_database_path_absolute(text()); }

private:
    ByteReader& m_in;
};

} // namespace

QString read_project_byte_text(ByteReader& in)
{
    // The count is a single byte, so a text has at most 255 characters. A count of 3 followed by 3
    // bytes gives three characters, and a count whose bytes cannot be read gives an empty text.
    const quint8 count = in.u8();
    QByteArray characters;
    if (!in.readBytes(count, characters))
        return {};
    // Latin-1 maps each byte to the character of the same code, so byte 0xE5 becomes "å".
    return QString::fromLatin1(characters);
}

bool read_project_settings_1_2(ByteReader& in, projectSetting_Memory& s, int build)
{
    OldBlockReader r(in);
    s.projID = r.integer(); // 1
    s.revisionNummer = r.text();
    // Only entry 1 is filled, with both of its paths read from the file; entries 2 to 10 keep what
    // the record held.
    if (build <= 9) { // 2
        s.symbolDatabas_A1[1] = r.libraryPath();
        s.symbolDatabas_B1[1] = r.libraryPath();
        s.symbolDatabas_ID1[1] = r.integer();
    }
    for (int t = 1; t <= 79; ++t) // 3
        s.pageHeaderFil[t] = r.integer();
    for (int i = 0; i <= 9; ++i) { // 4
        s.pilStorlekX[i] = r.length();
        s.pilStorlekY[i] = r.length();
        s.pilNamn[i] = r.text();
    }
    s.blackBox_forvaldSymbolBokstav = r.text(); // 5: the groups 5 to 10 of today's block
    s.spare1 = false;
    s.undoRedoPerSida = r.flag();
    s.utskriftWirespec = r.flag();
    s.wire_potential_markning = r.flag();
    for (qint32* value : { &s.wireNameDef, &s.symbolNameDef, &s.kabelkanal_utseende, &s.kabelkanal_text })
        *value = r.integer();
    for (QString* sign : { &s.sign_inst, &s.sign_loc, &s.sign_sID, &s.sign_term, &s.sign_func, &s.sign_page,
             &s.sign_col, &s.sign_row })
        *sign = r.text();
    for (qint32* id :
        { &s.wireName_symbol_bibID, &s.wireSpec_symbol_bibID, &s.cable_symbol_bibID, &s.terminal_symbol_bibID,
            &s.blackbox_symbol_bibID, &s.crossRef_symbol_bibID, &s.rev_symbol_bibID })
        *id = r.integer();
    for (int i = 1; i <= 6; ++i) {
        s.user_symbol_bibID[i] = r.integer();
        s.user_symbol_bibID_hint[i] = r.text();
    }
    r.text(); // 6: the font of these versions is not used; the project keeps the default
    for (int t = 1; t <= 20; ++t) // 7: one language
        s.projektPageNameArray[t][0] = r.text();
    for (int t = 70; t <= 79; ++t)
        s.projektExtListNameArray[t][0] = r.text();
    s.connection_Point_size = r.length(); // 8
    for (QString* t : { &s.projektNamn, &s.ritningsnummer, &s.projektNummer, &s.godsmarke, &s.byggAr,
             &s.kundNamn, &s.fabrik, &s.avdelning, &s.produktionslinje, &s.maskinnummer })
        *t = r.text();
    // Only slot 0 is set; the other language slots keep their earlier values.
    for (int j = 1; j <= 5; ++j)
        s.projektData[j][0] = r.text();
    for (QString* t : { &s.foretag_lev_namn, &s.foretag_lev_adress1, &s.foretag_lev_adress2,
             &s.foretag_lev_adress3, &s.finnsJordpart, &s.finnsSkarmpart, &s.finnsEjJordpart,
             &s.finnsEjSkarmpart, &s.crossID_prefix, &s.crossID_suffix })
        *t = r.text();
    s.plint_Potentialsamma = r.flag();
    s.ritningsVersion = r.text();
    // The product is formed in 64 bits and then limited to the qint32 range. A stored 30 becomes
    // 3000, while 30000000 would give 3000000000 and is held at 2147483647.
    s.print_penSize = qint32(std::clamp(qint64(r.integer()) * kPenSizeUnit,
        qint64(std::numeric_limits<qint32>::min()), qint64(std::numeric_limits<qint32>::max()))); // 9
    for (qint32* value : { &s.cable_continue_symbol_bibID, &s.sdNameDef, &s.blackbox_symbolID_format,
             &s.printConnectionAsDot })
        *value = r.integer();
    for (qint32* value : { &s.screen_fast_linje, &s.screen_arc_size, &s.screen_streck_linje_size,
             &s.screen_streck_pause_size })
        *value = r.length();
    for (qint32* value : { &s.last_page_page_Ref, &s.last_page_list, &s.last_page_listID, &s.save_option,
             &s.save_option_minutes })
        *value = r.integer();
    s.sign_listPage1 = r.text(); // 10
    s.sign_listPage2 = r.text();
    s.refPrefix = r.text();
    s.useColRef = r.flag();
    s.useRowRef = r.flag();
    r.text(); // 11: the print adjustments of these versions are not used
    for (int k = 0; k < 5; ++k)
        r.integer();
    // Builds before 5 have none of these four items, so the fields keep the values set before the
    // read.
    if (build >= 5) { // 12
        s.printConnectionAsDotSize = r.length();
        s.jumpObjekt_use = r.integer();
        s.jumpObjekt_size = r.length();
        s.spare125_4 = r.integer();
    }
    // Stands outside the build check, so it also replaces a zero that was already in the record
    // when an older build stores no size.
    if (s.jumpObjekt_size == 0)
        s.jumpObjekt_size = kDefaultJumpSize;
    if (build >= 6) { // 13
        s.namn_Proj_Ground = r.text();
        s.namn_Proj_Shield = r.text();
    }
    if (build == 10) { // 14
        for (int k = 1; k <= 10; ++k) {
            s.symbolDatabas_A1[k] = r.libraryPath();
            // This build stores one path per entry, and the second is derived by appending "00": a
            // path ending in "lib" gives one ending in "lib00". An empty path stays empty, so an
            // unused entry does not turn into a path of just "00".
            s.symbolDatabas_B1[k]
                = s.symbolDatabas_A1[k].isEmpty() ? QString() : s.symbolDatabas_A1[k] + "00";
            s.symbolDatabas_ID1[k] = r.integer();
        }
        return in.i32() == kSettingsBlockEndMarker && in.ok(); // 15
    }
    // Builds other than 10 end with a single byte, so reading an int32 here would run past the
    // block.
    return in.u8() == kOldBlockEnd && in.ok();
}
