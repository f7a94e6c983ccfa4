// The settings block of the project file and the project defaults. One routine walks the
// block's groups in file order for both directions, so the writer and every reader of the
// 2.x versions share the same field order.
#include "formats/project_settings_block.h"

#include "model/computer_settings.h"
#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/program_settings.h"
#include "platform/byte_stream.h"

#include <type_traits>

// Converts the project settings between the record in memory and their byte sequence in the
// project file. BlockWriter and BlockReader offer methods of the same names, so one call in
// walkBlock either stores a field or fills it, and the order of those calls is the file format
// itself. A BlockLayout, picked by version, decides where the walk ends and how many language
// slots it visits. The end marker lies outside the walk: the write functions append it afterwards
// and readBlock checks it. The defaults are built separately, from the texts defined here and the
// computer's settings.
ProjectDefaultTexts projectDefaultTexts;

namespace
{

// A path directly inside `folder` is stored as its bare name, any other path as it is.
QString storedInFolder(const QString& folder, const QString& path)
{
    // The name is used only when the helper reports success; otherwise the path is returned
    // unchanged.
    QString name;
    return get_name_in_folder(folder, path, name) ? name : path;
}

// Which version of the block is walked: how many groups it holds and whether its language
// arrays carry all 16 slots.
struct BlockLayout {
    // Uses the group numbers noted in walkBlock, which compares it just before groups 29, 30, 35
    // and 38. A value of 34, for example, passes the first two checks and stops at the third.
    int lastGroup;
    // When false, groups 12, 15 and 26 hold slot 0 alone.
    bool allSlots;
};

// Each shorter layout ends earlier in the same sequence. Between kLayout204 and kLayout221 both
// members change: groups 35 to 37 are added and the translated texts grow from one slot to
// kTranslationSlots, so those two blocks already differ from group 12 on.
constexpr BlockLayout kLayout232 { 39, true };
constexpr BlockLayout kLayout221 { 37, true };
constexpr BlockLayout kLayout204 { 34, false };
constexpr BlockLayout kLayout201 { 29, false };
constexpr BlockLayout kLayout200 { 28, false };

// Writes each item; the language rule empties the texts of translation slots not in use.
class BlockWriter
{
public:
    BlockWriter(ByteWriter& out, const projectSetting_Memory& s)
        : m_out(out)
        , m_s(s)
    {
    }

    void integer(qint32 v) { m_out.writeI32(v); }
    void flag(bool v) { m_out.writeBool(v); }
    void text(const QString& v) { m_out.writeString16(v); }
    void slotText(const QString& v, int slot)
    {
        // Slot 0 counts as used whatever its language number is. An unused slot still writes an
        // empty text instead of skipping the item, because the reader expects one text for each
        // slot walked.
        const bool inUse = slot == 0 || m_s.translationLang[slot] != 0;
        m_out.writeString16(inUse ? v : QString());
    }

private:
    ByteWriter& m_out;
    const projectSetting_Memory& m_s;
};

// Mirrors BlockWriter's methods but takes references to fill. No method checks for errors;
// readBlock asks the stream once, after the walk.
class BlockReader
{
public:
    explicit BlockReader(ByteReader& in)
        : m_in(in)
    {
    }

    void integer(qint32& v) { v = m_in.i32(); }
    // Only a stored byte of 1 means true; 0, 2 or 255 all give false.
    void flag(bool& v) { v = m_in.u8() == 1; }
    void text(QString& v) { v = m_in.string16(); }
    // The slot number is needed only for writing; reading takes whatever text is stored.
    void slotText(QString& v, int) { v = m_in.string16(); }

private:
    ByteReader& m_in;
};

// The groups of the block in file order. `Io` is BlockWriter (on a const record) or
// BlockReader; `Settings` is the matching const or mutable record.
template <class Io, class Settings> void walkBlock(Io& io, Settings& s, BlockLayout layout)
{
    // Known at compile time, so the branches that assign to the record are dropped when walkBlock
    // is built for the const record of the writer. An ordinary if would not compile there.
    constexpr bool reading = std::is_same_v<Io, BlockReader>;
    const int slots = layout.allSlots ? kTranslationSlots : 1;
    auto translated = [&](auto& texts) {
        for (int slot = 0; slot < slots; ++slot)
            io.slotText(texts[slot], slot);
    };

    io.integer(s.projID); // 1
    io.text(s.revisionNummer); // 2
    // Index 0 is not stored, so this group is 79 integers; the arrow styles below do start at 0.
    for (int t = 1; t <= 79; ++t) // 3
        io.integer(s.pageHeaderFil[t]);
    for (int i = 0; i <= 9; ++i) { // 4
        io.integer(s.pilStorlekX[i]);
        io.integer(s.pilStorlekY[i]);
        io.text(s.pilNamn[i]);
    }
    io.text(s.blackBox_forvaldSymbolBokstav); // 5
    // The file has no item for spare1, so reading resets it here without consuming anything.
    if constexpr (reading)
        s.spare1 = false;
    io.flag(s.undoRedoPerSida); // 6
    io.flag(s.utskriftWirespec);
    io.flag(s.wire_potential_markning);
    io.integer(s.wireNameDef); // 7
    io.integer(s.symbolNameDef);
    io.integer(s.kabelkanal_utseende);
    io.integer(s.kabelkanal_text);
    // The order of the names in this list, and in the similar lists below, is the order of the
    // items in the file. Swapping two of them would exchange their values when existing projects
    // are read.
    for (auto* sign : { &s.sign_inst, &s.sign_loc, &s.sign_sID, &s.sign_term, &s.sign_func, &s.sign_page,
             &s.sign_col, &s.sign_row }) // 8
        io.text(*sign);
    for (auto* id :
        { &s.wireName_symbol_bibID, &s.wireSpec_symbol_bibID, &s.cable_symbol_bibID, &s.terminal_symbol_bibID,
            &s.blackbox_symbol_bibID, &s.crossRef_symbol_bibID, &s.rev_symbol_bibID }) // 9
        io.integer(*id);
    for (int i = 1; i <= 6; ++i) { // 10
        io.integer(s.user_symbol_bibID[i]);
        io.text(s.user_symbol_bibID_hint[i]);
    }
    if constexpr (reading) { // 11
        io.text(s.font);
    } else {
        // Shortening happens only on writing. Reading keeps the stored text, so a font saved as a
        // bare name stays a bare name in the record.
        QString font = storedInFolder(programSettings().fontFolder, s.font);
        io.text(font);
    }
    // The slot is the outer loop here: the 20 page names and 10 list names of one language stand
    // together before the next language begins. Groups 15 and 26 do the opposite and keep all
    // slots of one text together.
    for (int slot = 0; slot < slots; ++slot) { // 12
        for (int t = 1; t <= 20; ++t)
            io.slotText(s.projektPageNameArray[t][slot], slot);
        for (int t = 70; t <= 79; ++t)
            io.slotText(s.projektExtListNameArray[t][slot], slot);
    }
    io.integer(s.connection_Point_size); // 13
    for (auto* t : { &s.projektNamn, &s.ritningsnummer, &s.projektNummer, &s.godsmarke, &s.byggAr,
             &s.kundNamn, &s.fabrik, &s.avdelning, &s.produktionslinje, &s.maskinnummer }) // 14
        io.text(*t);
    for (int j = 1; j <= 5; ++j) // 15
        translated(s.projektData[j]);
    for (auto* t : { &s.foretag_lev_namn, &s.foretag_lev_adress1, &s.foretag_lev_adress2,
             &s.foretag_lev_adress3, &s.finnsJordpart, &s.finnsSkarmpart, &s.finnsEjJordpart,
             &s.finnsEjSkarmpart, &s.crossID_prefix, &s.crossID_suffix }) // 16
        io.text(*t);
    io.flag(s.plint_Potentialsamma); // 17
    io.text(s.ritningsVersion); // 18
    for (auto* v : { &s.print_penSize, &s.cable_continue_symbol_bibID, &s.sdNameDef,
             &s.blackbox_symbolID_format, &s.printConnectionAsDot, &s.screen_fast_linje, &s.screen_arc_size,
             &s.screen_streck_linje_size, &s.screen_streck_pause_size, &s.last_page_page_Ref,
             &s.last_page_list, &s.last_page_listID, &s.save_option, &s.save_option_minutes }) // 19
        io.integer(*v);
    io.text(s.sign_listPage1); // 20
    io.text(s.sign_listPage2);
    io.text(s.refPrefix);
    io.flag(s.useColRef); // 21
    io.flag(s.useRowRef);
    for (auto* v : { &s.breddKorrigering, &s.leftdeadZone, &s.heightAdjust, &s.upDeadZone,
             &s.printConnectionAsDotSize, &s.jumpObjekt_use, &s.jumpObjekt_size, &s.spare125_4 }) // 22
        io.integer(*v);
    if constexpr (reading) {
        // A stored size of 0 is replaced on reading only; the writer stores what the record holds.
        if (s.jumpObjekt_size == 0)
            s.jumpObjekt_size = 12000;
    }
    io.text(s.namn_Proj_Ground); // 23
    io.text(s.namn_Proj_Shield);
    for (int k = 1; k <= 10; ++k) { // 24
        if constexpr (reading) {
            io.text(s.symbolDatabas_A1[k]);
            s.symbolDatabas_A1[k] = make_database_path_absolute(s.symbolDatabas_A1[k]);
        } else {
            // The stored form goes into a local because the record is const while writing; reading
            // converts back to an absolute path in place.
            QString path = make_database_path_stored(s.symbolDatabas_A1[k]);
            io.text(path);
        }
        io.integer(s.symbolDatabas_ID1[k]);
    }
    io.text(s.layoutListnamn); // 25
    for (int j = 1; j <= 20; ++j) // 26
        translated(s.egnaTexter[j]);
    for (auto* v : { &s.dec_digits, &s.grValue1, &s.grValue2, &s.grValue3, &s.grValue4, &s.grValue5 }) // 27
        io.integer(*v);
    for (auto* t : { &s.grName1, &s.grName2, &s.grName3, &s.grName4, &s.grName5 }) // 28
        io.text(*t);
    // From here on, each check ends the walk for layouts that lack the later groups. Their fields
    // are not touched when reading.
    if (layout.lastGroup < 29)
        return;
    for (int k = 1; k <= 10; ++k) // 29
        io.flag(s.DB_use[k]);
    if (layout.lastGroup < 30)
        return;
    for (int k = 1; k <= 10; ++k) { // 30
        io.text(s.line_name[k]);
        io.integer(s.line_type_1[k]);
        io.integer(s.line_type_break[k]);
        io.integer(s.line_type_2[k]);
    }
    io.integer(s.BB_line_type); // 31
    io.integer(s.cable_line_type);
    io.integer(s.wire_line_type);
    for (int k = 1; k <= 6; ++k) // 32
        io.integer(s.external_locations[k]);
    if constexpr (reading) { // 33
        io.integer(s.backup_counter);
    } else {
        // The increment is made on a local, so building an image does not change the record: a
        // held 4 is stored as 5 and stays 4. Reading takes the stored number as it is.
        qint32 next = s.backup_counter + 1;
        io.integer(next);
    }
    io.integer(s.backup_save_number_of_files); // 34
    if (layout.lastGroup < 35)
        return;
    io.flag(s.useInstLocCrossRef); // 35
    io.flag(s.useInstLocWirename);
    io.integer(s.useTranslation); // 36
    // Runs over all slots without looking at allSlots, since layouts limited to one slot have
    // already returned. When writing, a slot other than 0 whose language number is 0 gets an empty
    // description.
    for (int slot = 0; slot < kTranslationSlots; ++slot) { // 37
        io.integer(s.translationLang[slot]);
        io.slotText(s.translationLangDesc[slot], slot);
    }
    if (layout.lastGroup < 38)
        return;
    // Uses text instead of slotText, so the texts of slots not in use are kept as well.
    for (int slot = 0; slot < kTranslationSlots; ++slot) // 38: written as held
        io.text(s.transMissing[slot]);
    io.flag(s.transUseDefault); // 39
}

bool readBlock(ByteReader& in, projectSetting_Memory& settings, BlockLayout layout)
{
    BlockReader io(in);
    walkBlock(io, settings, layout);
    // The marker shows that the walk ended where the block ends; a layout that does not match the
    // file would most likely read some other value here. The stream's own state is checked too, to
    // catch a failed read.
    return in.i32() == kSettingsBlockEndMarker && in.ok();
}

// The block layout of version 2.minor.build, or none.
const BlockLayout* layoutOfVersion2(int minor, int build)
{
    // The ranges do not follow the minor number: 2.2.0 uses kLayout204, 2.2.1 uses kLayout221.
    // Every build of 2.1 is accepted, while 2.0.7, 2.2.6 and 2.3.3 give null.
    if (minor == 0 && build == 0)
        return &kLayout200;
    if (minor == 0 && build >= 1 && build <= 3)
        return &kLayout201;
    if ((minor == 0 && build >= 4 && build <= 6) || minor == 1 || (minor == 2 && build == 0))
        return &kLayout204;
    if ((minor == 2 && build >= 1 && build <= 5) || (minor == 3 && build <= 1))
        return &kLayout221;
    if (minor == 3 && build == 2)
        return &kLayout232;
    return nullptr;
}

} // namespace

bool project_settings_version2_known(int minor, int build)
{
    return layoutOfVersion2(minor, build) != nullptr;
}

bool read_project_settings_of_version2(ByteReader& in, projectSetting_Memory& settings, int minor, int build)
{
    const BlockLayout* layout = layoutOfVersion2(minor, build);
    // For an unknown version the null layout ends the expression before anything is read, leaving
    // stream and settings as they were.
    return layout && readBlock(in, settings, *layout);
}

void write_project_settings_block_of_version2(
    ByteWriter& out, const projectSetting_Memory& settings, int minor, int build)
{
    const BlockLayout* layout = layoutOfVersion2(minor, build);
    // An unknown version appends nothing, not even the end marker.
    if (!layout)
        return;
    BlockWriter io(out, settings);
    walkBlock(io, settings, *layout);
    out.writeI32(kSettingsBlockEndMarker);
}

void write_project_settings_block(ByteWriter& out, const projectSetting_Memory& settings)
{
    BlockWriter io(out, settings);
    walkBlock(io, settings, kLayout232);
    out.writeI32(kSettingsBlockEndMarker);
}

bool read_project_settings_232(ByteReader& in, projectSetting_Memory& settings)
{
    return readBlock(in, settings, kLayout232);
}

bool read_project_settings_221(ByteReader& in, projectSetting_Memory& settings)
{
    return readBlock(in, settings, kLayout221);
}

bool read_project_settings_204(ByteReader& in, projectSetting_Memory& settings)
{
    return readBlock(in, settings, kLayout204);
}

bool read_project_settings_201(ByteReader& in, projectSetting_Memory& settings)
{
    return readBlock(in, settings, kLayout201);
}

bool read_project_settings_200(ByteReader& in, projectSetting_Memory& settings)
{
    return readBlock(in, settings, kLayout200);
}

void set_default_project_settings(projectSetting_Memory& settings)
{
    // The defaults go into a separate record, and the fields to keep are copied over them. A field
    // not copied below ends up with its default, so a new setting that must survive a reset needs
    // a line here.
    projectSetting_Memory defaults
        = new_projectSetting(projectDefaultTexts, programSettings().computerSetting);
    defaults.prg_verA = settings.prg_verA;
    defaults.prg_verB = settings.prg_verB;
    defaults.prg_verC = settings.prg_verC;
    defaults.projID = settings.projID;
    defaults.nuProjekt = settings.nuProjekt;
    defaults.nuBibliotek = settings.nuBibliotek;
    defaults.revisionNummer = settings.revisionNummer;
    // Entries below 21 are left out and therefore take the default.
    for (int t = 21; t <= 79; ++t)
        defaults.pageHeaderFil[t] = settings.pageHeaderFil[t];
    defaults.undoRedoPerSida = settings.undoRedoPerSida;
    defaults.last_page_page_Ref = settings.last_page_page_Ref;
    defaults.last_page_list = settings.last_page_list;
    defaults.last_page_listID = settings.last_page_listID;
    // Replaces the whole record at once, so every kept value must have been copied before this
    // point.
    settings = std::move(defaults);
}
