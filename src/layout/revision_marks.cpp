// Revision marks on drawing pages: built from their library symbol when a page opens, placed
// and edited through the revision dialog, pasted from copy records.
#include "layout/revision_marks.h"

#include "editor/edit_symbol_properties.h"
#include "editor/object_dialog_common.h"
#include "editor/object_dialog_view.h"
#include "editor/object_serialisers.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_graphics_cache.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/error_service.h"
#include "model/library_lookups.h"
#include "model/number_helpers.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "model/record_resets.h"
#include "model/store_row_helpers.h"
#include "model/time_stamps.h"
#include "model/translation_slots.h"
#include "render/output_modes.h"
#include "render/page_open.h"
#include "render/page_redraw.h"
#include "render/transforms.h"

#include <utility>

namespace
{

// One form serves placing, editing and pasting. store_revRefSymbol takes the mark's data from here
// and not from parameters, so a caller must fill the form before it stores.
TeditRevision revisionForm;
// Null until a view is installed. The pointer is only borrowed, so whoever installs a view must
// keep it alive for as long as it stays installed.
RevisionDialogView* installedView = nullptr;

// The error of a symbol that is not a revision symbol.
constexpr int kNotRevisionSymbolError = 610;
// The errors of the dialog's OK with the short or the long text left empty.
constexpr int kNoShortTextError = 606;
constexpr int kNoLongTextError = 607;
// The error of a missing library object (its name or number as third insert).
constexpr int kMissingLibraryObjectError = 600;
// The check-log code of a revision symbol's missing translation.
constexpr int kMissingTranslationLog = 2143;

// Text elements (6 and 470 to 489) are left out on purpose: buildMark turns those into text
// records, while the kinds accepted here become graphic entries.
bool isGraphicElement(qint32 typ)
{
    return (typ >= 1 && typ <= 5) || (typ >= 7 && typ <= 9) || typ == 18;
}

// Both callers go on only when the answer is 1, so the 2 given without a view acts like a dialog
// that was not accepted and nothing is stored.
int showDialog()
{
    return installedView ? installedView->showEditRevision() : 2;
}

// Text element `i` of code 6 in the project's translation: the translation lines after it are
// searched for the project's language. `reportKey` is reported once per check run.
QString translatedElementText(const std::vector<symbolFil>& elements, size_t i, int count, int library,
    bool check, const QString& reportKey, const revRefSymbol& mark)
{
    const symbolFil& e = elements[i];
    const int projectSlot = projectTranslationSlot();
    if (library < 1 || library > kLibrarySlots)
        return e.text;
    // The slot found here only tells whether the library has the project's language at all. The
    // search below goes by the language number, not by this slot.
    const int librarySlot = doc().libSlotMap[size_t(library)][size_t(projectSlot)];
    if (librarySlot < 1 || librarySlot >= kTranslationSlots)
        return e.text;
    const qint32 language = doc().projectSetting.translationLang[size_t(projectSlot)];
    // Keeps i + k inside the vector whatever `count` says. With 10 elements and i = 7, at most 2
    // lines (8 and 9) are read; a negative count turns into a huge size_t and is cut to the same
    // limit.
    const size_t last = std::min(size_t(count), elements.size() - 1 - i);
    for (size_t k = 1; k <= last; ++k) {
        const symbolFil& line = elements[i + k];
        // An element of another kind, or one without a language number, ends the run of
        // translations even when `count` promises more lines.
        if (line.typ != e.typ || line.y3 == 0)
            break;
        if (line.y3 != language)
            continue;
        // A line that exists but is empty counts as a missing translation. When there is no line
        // for the language at all, the element's own text is returned and nothing is logged.
        if (!line.text.isEmpty())
            return line.text;
        // The key names the library and the symbol, not the single text, so a symbol with several
        // empty translations, or one placed many times, gives one log entry at the first mark met.
        if (check && !logg_is_reported(reportKey)) {
            logg_add(kMissingTranslationLog, mark.page_Ref, mark.x1, mark.y1,
                doc().projectSetting.translationLangDesc[size_t(projectSlot)], reportKey);
            logg_mark_reported(reportKey);
        }
        return select_missing_translation(e.text);
    }
    return e.text;
}

QString markText(const symbolFil& e, const revRefSymbol& mark)
{
    // The caller sends every kind from 470 to 489 here. Kinds above 474 give an empty string, for
    // which buildMark appends no text.
    switch (e.typ) {
    case 470:
        return mark.revision_nr;
    case 471:
        return mark.datum;
    case 472:
        return mark.anvandare_initialer;
    case 473:
        return translation_get_current_text(mark.short_revision_text, false);
    case 474:
        return translation_get_current_text(mark.long_revision_text, false);
    default:
        return QString();
    }
}

// Appends one mark's entries; false when its symbol could not be loaded.
bool buildMark(int row, const revRefSymbol& mark, bool check)
{
    int slot = symbolGraphicsCache_find(mark.symbol_bibID, 1);
    if (slot == 0)
        slot = symbolGraphicsCache_load(mark.symbol_bibID, 1, 0);
    // This is the only false result, so the caller can take false to mean that the symbol is
    // missing.
    if (slot == 0)
        return false;
    const symbolGraphicsCacheSlot& cached = symbolGraphicsCache().slots[size_t(slot)];
    OpenPageState& open = doc().openPage;
    objektRecord anchor;
    anchor.aktiv = true;
    anchor.lock = true;
    anchor.typ = revisionMarkKind;
    anchor.x1 = mark.x1;
    anchor.y1 = mark.y1;
    anchor.refID = open.objektNasta;
    anchor.filID = row;
    const int n = append_objektRecord(anchor);
    // A failed append is not a missing symbol, so it answers true and raises no library error.
    // Without the anchor's index the other entries would have no parent, so none are built.
    if (n < 0)
        return true;
    const int library = bibID_get_library(mark.symbol_bibID);
    const QString key = QStringLiteral("[%1]%2").arg(library).arg(cached.header.symbolNamn);
    const long double scale = renderState().layoutScale;
    // Each coordinate is scaled and rounded by itself before the mark's origin is added, so the
    // symbol keeps the same shape wherever it stands. At scale 2, an element x of 10 in a mark at
    // 100 lands on 120.
    const auto scaled = [scale](qint32 v) { return round_half_even(v * scale); };
    const std::vector<symbolFil>& elements = cached.elements;
    // The cached count is trusted only within 0 and the real vector size: a count of -1 gives no
    // elements, and 12 with 9 elements gives 9.
    const size_t count = std::min(size_t(std::max(cached.elementCount, 0)), elements.size());
    for (size_t i = 0; i < count; ++i) {
        const symbolFil& e = elements[i];
        if (isGraphicElement(e.typ)) {
            // Copying the anchor passes on the active and lock flags and the row in filID. Only
            // the kind, the points and the parent differ; refID becomes the anchor's index.
            objektRecord g = anchor;
            g.refID = n;
            g.typ = e.typ;
            g.x1 = scaled(e.x1) + mark.x1;
            g.y1 = scaled(e.y1) + mark.y1;
            g.x2 = scaled(e.x2) + mark.x1;
            g.y2 = scaled(e.y2) + mark.y1;
            if (e.typ == 18) {
                g.x3 = scaled(e.x3) + mark.x1;
                g.y3 = scaled(e.y3) + mark.y1;
            }
            append_objektRecord(g);
            continue;
        }
        QString shown;
        if (e.typ == 6) {
            shown = translatedElementText(elements, i, e.x3, library, check, key, mark);
        } else if (e.typ >= 470 && e.typ <= 489) {
            shown = markText(e, mark);
        } else {
            continue;
        }
        if (shown.isEmpty())
            continue;
        textRecord t;
        t.Aktiv = true;
        t.Lock = true;
        t.typ = 2;
        t.FilID = row;
        t.RefID = n;
        t.Text[0] = shown;
        t.X1 = scaled(e.x1) + mark.x1;
        t.Y1 = scaled(e.y1) + mark.y1;
        t.Size = scaled(e.textH);
        t.Just = e.textJust;
        t.Rot = e.textRot;
        append_textRecord(t);
    }
    return true;
}

// Fills the form for a new mark with the project's revision number, the current user and the
// present time. The short and long texts are not touched and stay as the form last held them.
void fillFormFromProject(qint32 x, qint32 y, qint32 bibID)
{
    TeditRevision& f = revisionForm;
    const computerSettingRecord_Memory& c = programSettings().computerSetting;
    f.revNummer = doc().projectSetting.revisionNummer;
    f.userID = c.anvandare_initialer;
    f.revDate = date_text(QDateTime::currentDateTime());
    f.anvandare_fullname = c.anvandare_fullname;
    f.x = x;
    f.y = y;
    f.page_Ref = doc().pageSetting.ref_nuSida;
    f.symbol_bibID = bibID;
}

void prepareShow(TeditRevision& f)
{
    f.symBibEdit = revision_symbol_name(f.symbol_bibID);
    // A symbol whose name cannot be found is dropped from the form, so the dialog never shows an
    // empty name beside a number that is still set.
    if (f.symBibEdit.isEmpty())
        f.symbol_bibID = 0;
    f.helpContext = 5111;
    objectDialogView().showEditPointer(f.x, f.y);
    objectDialogView().hideLibrarySearch();
}

} // namespace

TeditRevision& editRevisionForm()
{
    return revisionForm;
}

RevisionDialogView* installRevisionDialogView(RevisionDialogView* view)
{
    // Gives back the view that was installed before, so a caller can put it back afterwards.
    return std::exchange(installedView, view);
}

bool revisionDialogViewInstalled()
{
    return installedView != nullptr;
}

QString revision_symbol_name(qint32 bibID)
{
    return bibID > 0 ? symbib_get_objekt_name(programSettings().computerSetting.showSID, bibID) : QString();
}

bool revision_dialog_accepts(TeditRevision& form)
{
    // The trimmed texts are written back to the form, so a text of blanks only counts as empty.
    // When both are empty, the error for the short text is the one shown.
    form.short_revText = form.short_revText.trimmed();
    form.long_revText = form.long_revText.trimmed();
    if (form.short_revText.isEmpty() || form.long_revText.isEmpty()) {
        errorMsg().visa(form.short_revText.isEmpty() ? kNoShortTextError : kNoLongTextError);
        return false;
    }
    // The symbol is looked up last, once the texts are in order. The lookup gets the error number
    // to use, and an empty name refuses the OK.
    return !symbib_get_objekt_name_of_typ(0, form.symbol_bibID, revisionMarkKind, kNotRevisionSymbolError)
                .isEmpty();
}

bool revision_take_library_symbol(TeditRevision& form, qint32 picked)
{
    // The form changes only when the pick gives a name; otherwise its earlier symbol and name both
    // stay.
    const QString name = picked_symbol_name(form.symbol_bibID, picked);
    if (name.isEmpty())
        return false;
    form.symbol_bibID = picked;
    form.symBibEdit = name;
    return true;
}

bool draw_revision_marks(bool check)
{
    const columnTable& table = doc().store.table(StoreFamily::revRefSymbol);
    const int page = doc().pageSetting.ref_nuSida;
    bool allFound = true;
    qint32 missing = 0;
    // Starts at 1 because row 0 is the header that holds the last undo identity given out. A mark
    // that cannot be built does not stop the loop, so the others still appear.
    for (int row = 1; row < table.rowCount(); ++row) {
        const revRefSymbol mark = get_revRefSymbol(row);
        if (!mark.aktiv || mark.page_Ref != page)
            continue;
        if (!buildMark(row, mark, check)) {
            allFound = false;
            // Each failure overwrites the one before: if symbols 5 and then 9 are missing, the
            // message names 9.
            missing = mark.symbol_bibID;
        }
    }
    // The page shows without the marks whose symbol is missing; the user learns of it once.
    if (!allFound && !check) {
        errorMsg().text3 = QString::number(missing);
        errorMsg().visa(kMissingLibraryObjectError);
    }
    return allFound;
}

qint32 insert_revision_mark(qint32 x, qint32 y, qint32 bibID)
{
    fillFormFromProject(x, y, bibID);
    prepareShow(revisionForm);
    if (showDialog() != 1)
        return 0;
    return store_revRefSymbol(0, 0, QString(), false);
}

void edit_revision_properties(int row)
{
    const revRefSymbol mark = get_revRefSymbol(row);
    if (!mark.aktiv || mark.typ != revisionMarkKind)
        return;
    TeditRevision& f = revisionForm;
    const int slot = projectTranslationSlot();
    f.revNummer = mark.revision_nr;
    f.userID = mark.anvandare_initialer;
    f.revDate = mark.datum;
    f.anvandare_fullname = mark.anvandare_fullname;
    f.short_revText = mark.short_revision_text[size_t(slot)];
    f.long_revText = mark.long_revision_text[size_t(slot)];
    f.x = mark.x1;
    f.y = mark.y1;
    f.page_Ref = mark.page_Ref;
    f.symbol_bibID = mark.symbol_bibID;
    prepareShow(f);
    if (showDialog() != 1) {
        ritaOm(outputMode_screen, false);
        return;
    }
    pageSetting_Memory& p = doc().pageSetting;
    // Without an undo step nothing may be written, so the edit is given up here before the record
    // is touched.
    p.loggNr = begin_undoStep();
    if (p.loggNr < 1)
        return;
    // The order matters: the record is copied to the undo file as it was, then stored, then copied
    // again as it became. Storing first would make both copies equal and leave nothing to go back
    // to.
    copy_revRefSymbol(p.undoFile, row, 0, 0, undoTyp_changed);
    store_revRefSymbol(row, mark.symbolUndoID, QString(), false);
    copy_revRefSymbol(p.undoFile, row, 0, 0, undoTyp_changed + kUndoAfterChange);
    commit_undoStep();
    // The entries on the page were built from the old record, so the page is opened again to build
    // them from the new one.
    oppnaSidaIgen(true);
}

int store_revRefSymbol(int row, qint32 undoID, const QString& guid, bool allLanguages)
{
    const TeditRevision& f = revisionForm;
    revRefSymbol r;
    bool newHeader = false;
    if (row > 0) {
        // 1. An existing mark keeps its identity.
        r = get_revRefSymbol(row);
        undoID = r.symbolUndoID;
    } else {
        row = next_free_revRefSymbol();
        if (undoID == 0) {
            // Row 0 holds the last identity used: with 41 there, the new mark gets 42, and the
            // header is set to 42 once the mark is stored. An identity passed in by the caller
            // leaves the header alone.
            undoID = get_revRefSymbol(0).symbolUndoID + 1;
            newHeader = true;
        }
        reset_revRefSymbol(r);
        r.guid = guid.isEmpty() ? new_guid_text() : guid;
    }
    // 2.
    r.aktiv = true;
    r.typ = revisionMarkKind;
    r.page_Ref = f.page_Ref;
    r.x1 = f.x;
    r.y1 = f.y;
    r.symbol_bibID = f.symbol_bibID;
    r.datum = f.revDate.trimmed();
    r.anvandare_initialer = f.userID;
    r.anvandare_fullname = f.anvandare_fullname;
    r.revision_nr = f.revNummer.trimmed();
    r.symbolUndoID = undoID;
    // 3.
    if (allLanguages) {
        r.short_revision_text = f.short_text;
        r.long_revision_text = f.long_text;
    } else {
        // Only the project's current language is written. An existing mark was read from its row
        // first, so its texts in the other languages survive.
        const size_t slot = size_t(projectTranslationSlot());
        r.short_revision_text[slot] = f.short_revText.trimmed();
        r.long_revision_text[slot] = f.long_revText.trimmed();
    }
    // 4.
    store_default_symbol_bibID(revisionMarkKind, f.symbol_bibID);
    // 5.
    if (row > 0)
        put_revRefSymbol(row, r);
    else
        row = add_revRefSymbol(r);
    if (newHeader) {
        revRefSymbol header = get_revRefSymbol(0);
        header.symbolUndoID = undoID;
        put_revRefSymbol(0, header);
    }
    return row;
}

int insert_revision_from_copy(
    const std::vector<copyRecord_Memory>& records, size_t index, qint32 x, qint32 y, qint32 macroLibrary)
{
    CopyRunSource source { records, index, 0, 0, macroLibrary };
    revRefSymbol copied;
    // A mark whose records cannot all be read is not stored at all.
    if (!read_revRefSymbol(source, copied))
        return 0;
    // The date and revision number come from the copy, but the initials and full name are those of
    // the user who pastes. The page is the open one.
    TeditRevision& f = revisionForm;
    const computerSettingRecord_Memory& c = programSettings().computerSetting;
    f.x = x;
    f.y = y;
    f.page_Ref = doc().pageSetting.ref_nuSida;
    f.revDate = copied.datum;
    f.symbol_bibID = copied.symbol_bibID;
    f.userID = c.anvandare_initialer;
    f.anvandare_fullname = c.anvandare_fullname;
    f.revNummer = copied.revision_nr;
    // The reader put the texts into the project's slots of their languages.
    f.short_text = copied.short_revision_text;
    f.long_text = copied.long_revision_text;
    // The texts lie in the form's per-language fields, so all languages must be stored; with
    // false, the single texts left from an earlier dialog would be used.
    return store_revRefSymbol(0, 0, QString(), true);
}

// The row is overwritten, not removed, so the numbers of the rows after it, which page entries
// hold in filID, stay valid.
void delete_revision(int row)
{
    revRefSymbol r;
    reset_revRefSymbol(r);
    r.aktiv = false;
    put_revRefSymbol(row, r);
}

void store_moved_revision(int n)
{
    // `n` must be the mark's anchor entry. The symbol's graphic entries carry the same filID, but
    // their x1 and y1 are points of the drawing, and storing those would shift the mark.
    const objektRecord& e = doc().openPage.e_gfx[n];
    revRefSymbol r = get_revRefSymbol(e.filID);
    if (!r.aktiv)
        return;
    r.x1 = e.x1;
    r.y1 = e.y1;
    put_revRefSymbol(e.filID, r);
}
