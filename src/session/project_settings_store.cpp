// Checking and storing what the project settings dialog shows.
#include "session/project_settings_store.h"

#include "formats/library_file_probes.h"
#include "formats/project_settings_block.h"
#include "model/bib_id.h"
#include "model/contact_mirror_option.h"
#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/library_lookups.h"
#include "model/question_service.h"
#include "model/translation_slots.h"
#include "session/project_settings_slots.h"

#include <algorithm>

namespace
{

// Turns the dialog's entries into a new set of project settings, or refuses them with messages.
// projectSettings_store runs steps 1 to 7 on the entries and on the slot paths shared through
// projectSettingsSlots, and goes no further if one of them failed. Later steps lay the shown
// fields over a copy of the current settings and look up library symbols by name. The copy reaches
// the caller only at the very end, so a refusal leaves the caller's result untouched, while tidied
// entries and a slot put back to its earlier library stay changed.
constexpr int kHeadOtherPageType = 500;
constexpr int kLibraryInvalid = 542;
constexpr int kFontMissing = 547;
constexpr int kFirstArrowMissing = 580;
constexpr int kLineTypePattern = 581;
constexpr int kLocationUnknown = 582;
constexpr int kQuestionOtherLibrary = 42;
constexpr int kQuestionCrossRefInstLoc = 74;
constexpr int kQuestionWirenameInstLoc = 75;
// An answer that ask() returns, not a question number like the three constants before it.
constexpr int kKeepPreviousLibrary = 3;
constexpr int kLibraryFileCheckMode = 2;
constexpr int kArrowRows = 10;
constexpr int kLineTypes = 10;

void showError(int nr, const QString& text1 = {}, const QString& text2 = {}, const QString& text3 = {})
{
    // All three texts are assigned on each call, so a message with fewer texts does not show one
    // left over from an earlier message.
    TerrorMsg& error = errorMsg();
    error.text1 = text1;
    error.text2 = text2;
    error.text3 = text3;
    error.visa(nr);
}

int ask(int nr)
{
    TeMessage& question = eMessage();
    question.questionNr = nr;
    // The answer is read from the same object once the modal call has returned.
    question.visashowmodal();
    return question.svar;
}

qint32 fileStamp(const QString& path)
{
    // An empty path gives 0 without touching the disk; step 10 relies on this to tell a slot that
    // held no library from one that did.
    return path.isEmpty() ? 0 : symbib_read_file_stamp(make_database_path_absolute(path));
}

// The record of a library object named `text` in the library of `tag` (library 1 while the tag
// is 0), as a bibID; 0 when the name is empty. `found` is false when a name found nothing (the
// lookup shows error 610).
qint32 findSymbol(const ProjectSettingsSymbolEntry& entry, qint32 kind, bool& found)
{
    found = true;
    if (entry.text.trimmed().isEmpty())
        return 0;
    qint32 library = 0;
    qint32 id = entry.tag;
    // Only the library part of the tag is used. The record part is ignored, because the text may
    // have been edited since the object was picked and the name decides.
    bibID_split(library, id);
    if (library < 1)
        library = 1;
    qint32 record = symbib_find_objekt_by_name(library, entry.text, kind);
    // A missing name and an empty name both return 0, so the caller has to look at `found` to tell
    // an error from a symbol left out on purpose.
    if (record <= 0) {
        found = false;
        return 0;
    }
    // The lookup gives a record number within one library; adding the library makes it a bibID
    // that can be stored.
    bibID_add_library(library, record);
    return record;
}

// Step 7: the arrow rows up to the first row without a name or a size; the rest are dropped.
bool collectArrows(projectSetting_Memory& values)
{
    bool dropping = false;
    for (int k = 0; k < kArrowRows; ++k) {
        values.pilNamn[k] = values.pilNamn[k].trimmed();
        // Once set, `dropping` stays set, so the kept rows have no holes. With rows 0, 1 and 3
        // complete and a width of 0 in row 2, rows 2 to 9 are emptied, including the complete row
        // 3.
        dropping = dropping || values.pilNamn[k].isEmpty() || values.pilStorlekX[k] <= 0
            || values.pilStorlekY[k] <= 0;
        if (dropping) {
            values.pilNamn[k].clear();
            values.pilStorlekX[k] = 0;
            values.pilStorlekY[k] = 0;
        }
    }
    // Row 0 keeps its name only if it was complete, so this is false exactly when no arrow type is
    // left.
    return !values.pilNamn[0].isEmpty();
}

// Copies every field the dialog shows from `from` into `to`; the texts of one translation slot
// only, and texts trimmed as they are stored.
void copyShownFields(const projectSetting_Memory& from, int lang, projectSetting_Memory& to)
{
    // The lists of member pointers decide what the dialog can change: a field that is missing from
    // them, and from the assignments further down, keeps the value `to` already had. A new dialog
    // field must therefore be added here to be stored.
    for (QString projectSetting_Memory::*text :
        { &projectSetting_Memory::projektNamn, &projectSetting_Memory::ritningsnummer,
            &projectSetting_Memory::projektNummer, &projectSetting_Memory::godsmarke,
            &projectSetting_Memory::byggAr, &projectSetting_Memory::kundNamn, &projectSetting_Memory::fabrik,
            &projectSetting_Memory::avdelning, &projectSetting_Memory::produktionslinje,
            &projectSetting_Memory::maskinnummer, &projectSetting_Memory::ritningsVersion,
            &projectSetting_Memory::revisionNummer, &projectSetting_Memory::foretag_lev_namn,
            &projectSetting_Memory::foretag_lev_adress1, &projectSetting_Memory::foretag_lev_adress2,
            &projectSetting_Memory::foretag_lev_adress3, &projectSetting_Memory::finnsJordpart,
            &projectSetting_Memory::finnsEjJordpart, &projectSetting_Memory::finnsSkarmpart,
            &projectSetting_Memory::finnsEjSkarmpart, &projectSetting_Memory::namn_Proj_Ground,
            &projectSetting_Memory::namn_Proj_Shield, &projectSetting_Memory::crossID_prefix,
            &projectSetting_Memory::crossID_suffix, &projectSetting_Memory::blackBox_forvaldSymbolBokstav,
            &projectSetting_Memory::layoutListnamn, &projectSetting_Memory::font,
            &projectSetting_Memory::grName1, &projectSetting_Memory::grName2, &projectSetting_Memory::grName3,
            &projectSetting_Memory::grName4, &projectSetting_Memory::grName5 })
        to.*text = (from.*text).trimmed();
    // Designation signs may be a blank on purpose.
    for (QString projectSetting_Memory::*sign : { &projectSetting_Memory::sign_inst,
             &projectSetting_Memory::sign_loc, &projectSetting_Memory::sign_sID,
             &projectSetting_Memory::sign_term, &projectSetting_Memory::sign_func,
             &projectSetting_Memory::sign_page, &projectSetting_Memory::sign_row,
             &projectSetting_Memory::sign_col, &projectSetting_Memory::sign_listPage1,
             &projectSetting_Memory::sign_listPage2, &projectSetting_Memory::refPrefix })
        to.*sign = from.*sign;
    for (qint32 projectSetting_Memory::*number :
        { &projectSetting_Memory::print_penSize, &projectSetting_Memory::screen_fast_linje,
            &projectSetting_Memory::screen_arc_size, &projectSetting_Memory::screen_streck_linje_size,
            &projectSetting_Memory::screen_streck_pause_size, &projectSetting_Memory::connection_Point_size,
            &projectSetting_Memory::printConnectionAsDotSize, &projectSetting_Memory::jumpObjekt_use,
            &projectSetting_Memory::jumpObjekt_size, &projectSetting_Memory::dec_digits,
            &projectSetting_Memory::grValue1, &projectSetting_Memory::grValue2,
            &projectSetting_Memory::grValue3, &projectSetting_Memory::grValue4,
            &projectSetting_Memory::grValue5, &projectSetting_Memory::BB_line_type,
            &projectSetting_Memory::cable_line_type, &projectSetting_Memory::wire_line_type,
            &projectSetting_Memory::wireNameDef, &projectSetting_Memory::sdNameDef,
            &projectSetting_Memory::blackbox_symbolID_format, &projectSetting_Memory::kabelkanal_utseende,
            &projectSetting_Memory::kabelkanal_text, &projectSetting_Memory::breddKorrigering,
            &projectSetting_Memory::leftdeadZone, &projectSetting_Memory::heightAdjust,
            &projectSetting_Memory::upDeadZone, &projectSetting_Memory::save_option,
            &projectSetting_Memory::save_option_minutes,
            &projectSetting_Memory::backup_save_number_of_files })
        to.*number = from.*number;
    // Stored as 0 or 1 whatever number came in; a 2, for example, becomes 0.
    to.printConnectionAsDot = from.printConnectionAsDot == 1 ? 1 : 0;
    for (bool projectSetting_Memory::*flag :
        { &projectSetting_Memory::wire_potential_markning, &projectSetting_Memory::plint_Potentialsamma,
            &projectSetting_Memory::utskriftWirespec, &projectSetting_Memory::useColRef,
            &projectSetting_Memory::useRowRef, &projectSetting_Memory::useInstLocCrossRef,
            &projectSetting_Memory::useInstLocWirename, &projectSetting_Memory::transUseDefault })
        to.*flag = from.*flag;
    set_contact_mirrors_shown(to, contact_mirrors_shown(from));

    // Copied as they are, since collectArrows has already trimmed the names and emptied the
    // dropped rows in the same values. The arrow rows count from 0, the line types below from 1.
    to.pilNamn = from.pilNamn;
    to.pilStorlekX = from.pilStorlekX;
    to.pilStorlekY = from.pilStorlekY;
    for (int k = 1; k <= kLineTypes; ++k) {
        to.line_name[k] = from.line_name[k].trimmed();
        to.line_type_1[k] = from.line_type_1[k];
        to.line_type_break[k] = from.line_type_break[k];
        to.line_type_2[k] = from.line_type_2[k];
        to.DB_use[k] = from.DB_use[k];
    }
    // Only the column `lang` is written in this and the next three loops, so the texts of the
    // other translation slots survive an OK made in one language.
    for (int t = 10; t <= 19; ++t)
        to.projektPageNameArray[t][lang] = from.projektPageNameArray[t][lang].trimmed();
    for (int t = 70; t <= 75; ++t)
        to.projektExtListNameArray[t][lang] = from.projektExtListNameArray[t][lang].trimmed();
    for (int k = 1; k <= 5; ++k)
        to.projektData[k][lang] = from.projektData[k][lang].trimmed();
    for (int r = 1; r <= 20; ++r)
        to.egnaTexter[r][lang] = from.egnaTexter[r][lang].trimmed();
    for (int s = 0; s < kTranslationSlots; ++s) {
        to.translationLang[s] = from.translationLang[s];
        to.translationLangDesc[s] = from.translationLangDesc[s].trimmed();
        to.transMissing[s] = from.transMissing[s].trimmed();
    }
}

} // namespace

// Steps 1 to 4 all run even after a failure, so one press of OK can report a language, a library
// and a font error together. Steps 5 to 7 are skipped once something has failed. Failures in steps
// 11 to 14 are again collected and lead to a refusal at step 16. An empty `fontInstalled` skips
// the font check.
bool projectSettings_store(ProjectSettingsEntries& entries, const projectSetting_Memory& current,
    const std::function<bool(const QString&)>& fontInstalled, projectSetting_Memory& result)
{
    // A reference into the caller's entries, which is how the arrow rows tidied in step 7 get back
    // to the dialog.
    projectSetting_Memory& values = entries.values;
    ProjectSettingsSlots& slots = projectSettingsSlots();
    bool failed = false;

    // 1-2. The translation languages, and the missing-translation text of each used slot.
    if (const int error
        = translation_check_languages(values.translationLang, values.transMissing, values.transUseDefault);
        error != 0) {
        showError(error);
        failed = true;
    }
    // 3. The library files of the slots (the first rejected one only).
    for (int n = 1; n <= kProjectLibrarySlots; ++n) {
        const QString path = make_database_path_absolute(slots.current[n]);
        if (!slots.current[n].isEmpty() && !symbib_check_file(path, kLibraryFileCheckMode)) {
            showError(kLibraryInvalid, path);
            failed = true;
            break;
        }
    }
    // 4. The font.
    if (const QString font = values.font.trimmed(); fontInstalled && !fontInstalled(font)) {
        showError(kFontMissing, font);
        failed = true;
    }
    // 5. The library versions.
    for (int n = 1; n <= kProjectLibrarySlots && !failed; ++n) {
        // The loop condition ends the loop at the first unusable library, so at most one version
        // message appears. projectSettings_library_usable shows that message itself.
        if (!entries.slotEdits[n].isEmpty())
            failed = !projectSettings_library_usable(make_database_path_absolute(entries.slotEdits[n]));
    }
    // 6. Each drawing head must be made for its page type.
    for (int t : kProjectHeadPageTypes) {
        if (failed)
            break;
        // Zero or a negative value means that no head is chosen; it is normalized to 0, the value
        // step 13 then stores.
        if (entries.ritHbib[t] < 1) {
            entries.ritHbib[t] = 0;
            continue;
        }
        qint32 pageType = 0;
        QString name;
        ritHuvud_get_name(0, entries.ritHbib[t], pageType, name);
        // The head's own page type must equal the one it is chosen for: a head made for type 10 is
        // refused for type 11. The message names the page type, the text of the edit and the name
        // found for the head.
        if (pageType != t) {
            showError(kHeadOtherPageType, projectDefaultTexts.pageTypeNames[t], entries.headEdits[t], name);
            failed = true;
        }
    }
    // 7. The arrow types.
    if (!failed && !collectArrows(values)) {
        showError(kFirstArrowMissing);
        failed = true;
    }
    // 8.
    if (failed)
        return false;

    // 10. A slot that now holds another library than before is confirmed.
    for (int n = 1; n <= kProjectLibrarySlots; ++n) {
        // Libraries are compared by file stamp, not by path, so another path to a file with the
        // same stamp raises no question. A slot that was empty has stamp 0 and is not asked about;
        // a slot that has been emptied now has 0 and is.
        const qint32 before = fileStamp(slots.original[n]);
        const qint32 now = fileStamp(slots.current[n]);
        if (before > 0 && before != now && ask(kQuestionOtherLibrary) == kKeepPreviousLibrary) {
            // The working path and the edit text must go back together, because step 13 takes the
            // stored path from the edit and the stored identity from the working path.
            slots.current[n] = slots.original[n];
            entries.slotEdits[n] = projectSettings_slot_text(slots.original[n]);
        }
    }
    // 11. A named line type needs a dash and a gap or a second dash.
    for (int k = 1; k <= kLineTypes; ++k) {
        const QString name = values.line_name[k].trimmed();
        if (!name.isEmpty()
            && line_type_incomplete(
                values.line_type_1[k], values.line_type_break[k], values.line_type_2[k])) {
            // The refusal waits until step 16, so unknown locations and symbols are still reported
            // in the same run.
            showError(kLineTypePattern, name);
            failed = true;
            break;
        }
    }
    // 12. The external locations by name.
    std::array<qint32, 7> locations {};
    for (int k = 1; k <= 6; ++k) {
        const QString& name = entries.externalLocations[k];
        if (name.isEmpty())
            continue;
        // 0 stands for no location, both for an empty name and for one not found; only the latter
        // is an error. The loop goes on, so each unknown name gets its own message.
        locations[k] = find_locSummary(name);
        if (locations[k] == 0) {
            showError(kLocationUnknown, name);
            failed = true;
        }
    }

    // The language slot comes from the stored settings, not from the dialog's values. Clamping
    // keeps it a valid column: -1 becomes 0, and a number that is too high becomes the last slot.
    const int lang = std::clamp(current.useTranslation, 0, kTranslationSlots - 1);
    // Starting from the current settings is what preserves every field the dialog does not show.
    projectSetting_Memory collected = current;
    copyShownFields(values, lang, collected);
    collected.external_locations = locations;

    // 13. The library paths, with the identity of each library.
    for (int n = 1; n <= kProjectLibrarySlots; ++n) {
        const bool empty = entries.slotEdits[n].isEmpty();
        const QString path = empty ? QString() : make_database_path_absolute(entries.slotEdits[n]);
        collected.symbolDatabas_A1[n] = path;
        // The second path is the first with "00" appended, so a library "x.lib" gets "x.lib00". An
        // empty slot clears both paths and the identity.
        collected.symbolDatabas_B1[n] = empty ? QString() : path + QStringLiteral("00");
        collected.symbolDatabas_ID1[n] = empty ? 0 : fileStamp(slots.current[n]);
    }
    // Page types without a drawing-head choice keep what they had.
    for (int t = 1; t < int(entries.ritHbib.size()); ++t)
        collected.pageHeaderFil[t] = entries.ritHbib[t];

    // 14. The default library symbols, then the user symbols and their hints.
    for (size_t i = 0; i < kProjectSpecialSymbols.size(); ++i) {
        bool found = true;
        // Each table entry names the field to set, and specialSymbols must follow the same order.
        // The loop continues after a missing name, so all missing symbols are reported at once.
        collected.*kProjectSpecialSymbols[i].field
            = findSymbol(entries.specialSymbols[i], kProjectSpecialSymbols[i].kind, found);
        failed = failed || !found;
    }
    for (int k = 1; k <= 6; ++k) {
        bool found = true;
        collected.user_symbol_bibID[k] = findSymbol(entries.userSymbols[k], 0, found);
        failed = failed || !found;
        entries.userHints[k] = entries.userHints[k].trimmed();
        // A hint is kept only with a symbol; without one it would describe nothing.
        collected.user_symbol_bibID_hint[k]
            = collected.user_symbol_bibID[k] > 0 ? entries.userHints[k] : QString();
    }

    // 15. Switching off installation and location in references is confirmed.
    if (!failed && entries.rememberCrossRefInstLoc && !values.useInstLocCrossRef)
        failed = ask(kQuestionCrossRefInstLoc) != 1;
    if (!failed && entries.rememberWirenameInstLoc && !values.useInstLocWirename)
        failed = ask(kQuestionWirenameInstLoc) != 1;
    // 16.
    if (failed)
        return false;
    // The only place where `result` is written.
    result = collected;
    return true;
}
