// Copy, cut, paste and move of the elements of the library object open in the symbol editor.
#include "editor/library_element_edit.h"

#include "editor/editor_commands.h"
#include "editor/editor_services.h"
#include "editor/grips.h"
#include "editor/layout_object_stores.h"
#include "editor/move_selection.h"
#include "editor/object_serialisers.h"
#include "editor/paste_source.h"
#include "editor/symbol_editor_elements.h"
#include "editor/symbol_editor_open.h"
#include "editor/undo_steps.h"
#include "model/annotation_service.h"
#include "model/copy_buffer_a.h"
#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "render/open_page_model.h"
#include "session/symbib_session.h"

#include <utility>
#include <vector>

namespace
{

// Carries elements of the open library object between the page arrays e_gfx, e_txt and e_bmp, a
// copy buffer and the undo list, with copyRecord_Memory as the common form. A copy writes places
// relative to the selection's origin; a paste stages inactive entries behind the object's own, and
// the drop shifts them and takes them in. A move lifts entries in place and its drop sets them
// down again. The copy functions and ElementStaging must agree on the number and order of records
// for each element. Undo records are written between begin_undoStep() and commit_undoStep().
constexpr qint32 kTranslationMarker = -72343443;
constexpr qint32 kNothingToPasteError = 200;
constexpr qint32 kPagesInLibraryError = 411;
constexpr qint32 kVariantPasteError = 885;
constexpr qint32 kConnectionInUseError = 867;
constexpr qint32 kText110InUseError = 868;
constexpr qint32 kNotErasableError = 869;
constexpr qint32 kText108InUseError = 944;
constexpr qint32 kPageCopyTyp = 179;
constexpr qint32 kLayoutSymbolTyp = 200;

bool inRange(qint32 value, qint32 first, qint32 last)
{
    return value >= first && value <= last;
}

// An entry of these kinds takes two copy records, the point itself and then the place and
// description of its name text. copy_objektRecord() writes the pair and stagePoint() reads it.
bool isConnectionPoint(qint32 typ)
{
    return inRange(typ, 90, 93) || inRange(typ, 120, 123);
}

// Lines, rectangles, circles, arcs and the other plain drawing elements of a library object.
bool isPlainElement(qint32 typ)
{
    return inRange(typ, 1, 5) || inRange(typ, 7, 9) || typ == 18 || typ == 201;
}

// A text of one of these kinds has its description in the next e_txt entry, and in the copy stream
// in a second record. Writer and reader both ask here, which keeps their record counts in step.
bool hasDescription(qint32 kind)
{
    return kind == 108 || kind == 110 || kind == 114 || kind == 146;
}

// Texts of these kinds are copied as 16 records, one for each language slot.
bool isTranslatedKind(qint32 kind)
{
    return kind == 6 || kind == 66 || kind == 1599;
}

// The kind of the library object open in the editor.
qint32 objectKind()
{
    return openSymbibObjectType;
}

LibraryObjectPaste& installedObjectPaste()
{
    static LibraryObjectPaste paste = nullptr;
    return paste;
}

// Appends a record to the buffer `target` names, or to the undo list.
void putRecord(const QString& target, const copyRecord_Memory& r)
{
    switch (copyDestinationOf(target)) {
    case CopyDestination::BufferA:
        put_copyRecord_A(-1, r);
        return;
    case CopyDestination::BufferB:
        put_copyRecord_B(-1, r);
        return;
    // A target that names neither buffer goes to the undo list; the callers pass
    // pageSetting.undoFile for that.
    default:
        put_undoRecord(-1, r);
        return;
    }
}

// Puts the current undo step's number into the record, so begin_undoStep() must have filled loggNr
// before the copy functions write to the undo list. Records bound for a copy buffer get undoTyp 0.
copyRecord_Memory stamped(qint32 undoTyp)
{
    copyRecord_Memory r;
    r.aktiv = true;
    r.loggNr = doc().pageSetting.loggNr;
    r.undoTyp = undoTyp;
    return r;
}

// The name text of connection point `n` (an e_txt index), -1 when it has none.
int labelOf(const objektRecord& e)
{
    const OpenPageState& p = doc().openPage;
    // The kind is tested first because filID is an e_txt index for connection points only; a
    // dimension's anchor, for one, keeps its table row there.
    return isConnectionPoint(e.typ) && e.filID >= 0 && p.e_txt.inRange(e.filID) ? e.filID : -1;
}

// The family of kinds a text's ordinal counts in.
bool inOrdinalFamily(qint32 kind, qint32 ownKind, bool connectionFamily)
{
    // In an object of kind 148 the names 90-93 and the texts 114 share one count. Elsewhere 90-93
    // count together, and 108, 110 and 114 each count by themselves.
    if (connectionFamily)
        return inRange(kind, 90, 93) || kind == 114;
    if (inRange(ownKind, 90, 93))
        return inRange(kind, 90, 93);
    return kind == ownKind;
}

// Leaves the description of text i in errorMsg().text1, where Refusals::note() picks it up right
// after the dependency check.
void setDescriptionInsert(int i)
{
    const OpenPageState& p = doc().openPage;
    errorMsg().text1 = p.e_txt.inRange(i + 1) ? p.e_txt[i + 1].Text[0] : QString();
}

// Messages of the elements a cut left in place, each shown once after the whole selection, in
// the order they were met, with the insert of the first element that gave it.
class Refusals
{
public:
    void note(qint32 error)
    {
        for (const auto& [known, insert] : m_refusals)
            if (known == error)
                return;
        // The insert is saved now because the next dependency check can overwrite text1 long
        // before show() runs. With two points refused for the same error, the first one's
        // description is the one shown.
        m_refusals.emplace_back(error, errorMsg().text1);
    }
    void show() const
    {
        for (const auto& [error, insert] : m_refusals) {
            errorMsg().text1 = insert;
            errorMsg().visa(error);
        }
    }

private:
    std::vector<std::pair<qint32, QString>> m_refusals;
};

// Why text `i` (a kind-1 text of field code RefID, or a connection name text) may not be cut:
// 0 when it may, -1 when it stays without a message.
qint32 textCutRefusal(int i, bool single)
{
    const textRecord& t = doc().openPage.e_txt[i];
    const qint32 kind = t.RefID;
    const int variant = symbolEditor().openSymbibVariant;
    // A text that others refer to by its ordinal has to stay, or their FilID would lead to no text
    // or to the one that moved up in the count.
    if (inRange(kind, 90, 93) || kind == 114)
        return symbolText_has_dependent_texts(i) ? kConnectionInUseError : 0;
    if (kind == 108)
        return symbolText_has_dependent_graphics(i) ? kText108InUseError : 0;
    if (kind == 110)
        return symbolText_has_dependent_texts(i) ? kText110InUseError : 0;
    // These kinds stay in the object, 113 only while variant 1 is open. The message appears when
    // the text was picked by itself; in a wider selection it is left out without one.
    if (kind == 141 || kind == 145 || inRange(kind, 150, 157) || kind == 160 || kind == 162
        || (kind == 113 && variant == 1))
        return single ? kNotErasableError : -1;
    // Unlike the kinds above, this one stays without a message even when picked by itself.
    if (kind == 142 && objectKind() == 142 && variant == 1)
        return -1;
    return 0;
}

// Why connection point `n` may not be cut: 0 when it may.
qint32 pointCutRefusal(int n)
{
    const objektRecord& e = doc().openPage.e_gfx[n];
    if (inRange(e.typ, 120, 123))
        return objectKind() == 80 || objectKind() == 158 ? kNotErasableError : 0;
    // A point without a name text has no ordinal that a text could refer to, so it may go.
    const int label = labelOf(e);
    return label >= 0 && symbolText_has_dependent_texts(label) ? kConnectionInUseError : 0;
}

// Takes an element (a connection point with its name text) out of the object, recorded as
// deleted.
void cutElement(int n, const QString& undo)
{
    OpenPageState& p = doc().openPage;
    copy_objektRecord(undo, n, 0, undoTyp_element_deleted, 0);
    // The entry is switched off but keeps its slot, so the indexes that points and name texts hold
    // of each other, and those in the undo records, still fit.
    p.e_gfx[n].aktiv = false;
    p.e_gfx[n].selekt = false;
    const int label = labelOf(p.e_gfx[n]);
    if (label >= 0) {
        p.e_txt[label].Aktiv = false;
        p.e_txt[label].Selekt = false;
    }
    symbib_set_changed(true);
}

void relative(qint32& x, qint32& y, QPoint o)
{
    x -= o.x();
    y -= o.y();
}

} // namespace

// Must hold for just those kinds whose x2, y2 is a place on the page. Shifting another kind would
// spoil the value it keeps there, and leaving one out would stretch it, as only its first end
// would move.
bool library_entry_has_second_point(qint32 typ)
{
    return isPlainElement(typ) || inRange(typ, 124, 127);
}

// Serves both halves of a move: lifting passes the negated origin, dropping the new place. An x1
// of 120 with origin 100 becomes 20, and a drop at 250 makes it 270.
void shift_library_entry(objektRecord& e, QPoint d)
{
    e.x1 += d.x();
    e.y1 += d.y();
    if (library_entry_has_second_point(e.typ)) {
        e.x2 += d.x();
        e.y2 += d.y();
    }
    if (e.typ == 18) {
        e.x3 += d.x();
        e.y3 += d.y();
    }
}

namespace
{

// ---- Paste -------------------------------------------------------------------------------

// The staging of copied elements as inactive entries behind the object's own, relative to the
// copy origin.
class ElementStaging
{
public:
    explicit ElementStaging(const std::vector<copyRecord_Memory>& records)
        : m_records(records)
    {
    }

    // Builds every record it can; the number of entries built.
    int stageAll()
    {
        OpenPageState& p = doc().openPage;
        // Starting from the object's own counts discards whatever an earlier paste staged but
        // never dropped.
        p.objektInserted = p.objektNasta;
        p.textInserted = p.textNasta;
        p.bmpInserted = p.bmpNasta;
        int built = 0;
        // stage() may move m_at over the follow-on records of an element. A connection point at
        // index 4 also reads index 5 and leaves m_at there, so the loop goes on at 6.
        for (m_at = 0; m_at < m_records.size(); ++m_at)
            built += stage(m_records[m_at]);
        return built;
    }

private:
    int stage(const copyRecord_Memory& r)
    {
        const qint32 typ = r.typ;
        const qint32 kind = objectKind();
        if (typ == 1 || typ == 2 || typ == 18) {
            objektRecord e = graphicOf(r);
            e.x3 = r.x3_symbib;
            e.y3 = r.y3_symbib;
            // copy_objektRecord() stores a line type above 100 less that 100: type 103 travels as
            // 3 and becomes 103 again here, while 0 stays 0.
            e.lineType = r.textRot >= 1 ? r.textRot + 100 : 0;
            // In these objects a line can depend on a text: filID holds the text's ordinal and
            // counts when refID is above 0. The two values travel in textH and textJust, which a
            // line does not use otherwise.
            if (inRange(kind, 140, 143) || kind == 148 || kind == 149) {
                e.refID = r.textH;
                e.filID = r.textJust;
            } else if (kind == 145) {
                e.refID = r.textH;
            }
            return addGraphic(e);
        }
        if (inRange(typ, 3, 5) || inRange(typ, 7, 9) || typ == 201)
            return addGraphic(graphicOf(r));
        if (typ == 6 || typ == 66)
            return stageText(r);
        if (typ == 12) {
            if (!symbib_type_carries_pictures(kind))
                return 0;
            bmpRecord b;
            b.typ = 12;
            b.x1 = r.x1;
            b.y1 = r.y1;
            b.xSize = r.x2;
            b.ySize = r.y2;
            b.filID = r.specialInfo;
            b.rot = r.textRot;
            OpenPageState& p = doc().openPage;
            if (!p.e_bmp.inRange(p.bmpInserted))
                return 0;
            p.e_bmp[p.bmpInserted++] = b;
            return 1;
        }
        if (isConnectionPoint(typ))
            return stagePoint(r);
        if (inRange(typ, 124, 127)) {
            if (kind != 142)
                return 0;
            objektRecord e;
            e.typ = typ;
            // Only the first point is taken over; both ends start there, whatever second point was
            // copied.
            e.x1 = e.x2 = r.x1;
            e.y1 = e.y2 = r.y1;
            return addGraphic(e);
        }
        if (typ == 128) {
            // Kind 128 has to pass the check under 1 and under 3, while connection points are
            // asked under 3 only and texts under 4.
            if (symbib_check_kind_allowed(1, 128, -1, kind) != 1
                || symbib_check_kind_allowed(3, 128, -1, kind) != 1)
                return 0;
            objektRecord e = graphicOf(r);
            e.filID = r.specialInfo;
            return addGraphic(e);
        }
        if ((typ == 221 || typ == 224) && (kind == symbibTyp_engraving || kind == symbibTyp_layoutSymbol))
            return stageDimension();
        // A kind without a branch adds nothing. Kind 16 ends here: it is written to the copy
        // buffer but not staged.
        return 0;
    }

    // A dimension shows as its entries without texts; its anchor keeps the place of its records,
    // from which the drop stores it.
    int stageDimension()
    {
        AnnotationService* annotations = annotationService();
        // Zero offsets keep the preview relative to the copy origin. storeStagedDimension() reads
        // the same records a second time with the drop point as offset.
        CopyRunSource source { m_records, m_at, 0, 0, 0 };
        pageMattsattningTyp dimension;
        // m_at has not moved yet, so after a failed read the loop simply tries the next record.
        if (!annotations || !read_pageMattsattning(source, dimension))
            return 0;
        OpenPageState& p = doc().openPage;
        const int anchor = p.objektInserted;
        annotations->stagePastedDimension(dimension);
        const size_t position = m_at;
        // The loop in stageAll() adds one after each element, so the cursor goes to the record
        // before the one where reading stopped.
        m_at = source.index - 1;
        if (p.objektInserted <= anchor)
            return 0;
        // On a stored dimension the anchor's filID is its table row. There is no row before the
        // drop, so the slot is free to carry the record position until then.
        p.e_gfx[anchor].filID = qint32(position);
        return 1;
    }

    static objektRecord graphicOf(const copyRecord_Memory& r)
    {
        objektRecord e;
        e.typ = r.typ;
        e.x1 = r.x1;
        e.y1 = r.y1;
        e.x2 = r.x2;
        e.y2 = r.y2;
        return e;
    }

    static int addGraphic(const objektRecord& e) { return insert_objektRecord(e) >= 0 ? 1 : 0; }

    static int addText(const textRecord& t) { return insert_textRecord(t); }

    // The record after the current one, when the source has it; the cursor moves onto it.
    const copyRecord_Memory* next()
    {
        // At the end of the source the cursor stays where it is, so an element cut short ends the
        // staging in the normal way.
        if (m_at + 1 >= m_records.size())
            return nullptr;
        return &m_records[++m_at];
    }

    int stageText(const copyRecord_Memory& r)
    {
        const qint32 kind = r.x2;
        const bool allowed
            = symbib_check_kind_allowed(4, kind, -1, objectKind(), editorState().headerListTyp) == 1;
        textRecord t;
        t.typ = 1;
        t.RefID = kind;
        t.refSida = r.y2;
        t.X1 = r.x1;
        t.Y1 = r.y1;
        t.Size = r.textH;
        t.Rot = r.textRot;
        t.Just = r.textJust;
        // These kinds refer to another text by its ordinal in FilID, so the value has to come
        // along; for other kinds it is not taken over.
        if (kind == 112 || inRange(kind, 115, 118))
            t.FilID = r.specialInfo;
        t.Text[0] = r.text;
        if (r.x3_symbib == kTranslationMarker) {
            // This record and 15 more carry one language each, found by its language id.
            placeTranslation(t, r.y3_symbib, r.text, true);
            for (int s = 1; s <= 15; ++s) {
                const copyRecord_Memory* tr = next();
                // A source that ends early still gives a text, with the languages read so far.
                if (!tr)
                    break;
                placeTranslation(t, tr->y3_symbib, tr->text, false);
            }
        }
        const copyRecord_Memory* description = hasDescription(kind) ? next() : nullptr;
        // The refusal waits until the language and description records have been read. Returning
        // sooner would leave m_at in front of them, and stage() would then take the description
        // record for a text of its own.
        if (!allowed)
            return 0;
        if (addText(t) < 0)
            return 0;
        if (description) {
            textRecord d;
            d.Text[0] = description->text;
            // Has to follow its text directly, since the description is looked up at the text's
            // index plus one.
            addText(d);
        }
        return 1;
    }

    // Languages are matched by id and not by position, as a language may sit in slot 3 where it
    // was copied and in slot 5 here. One that is not found is dropped. With id 0 only the first
    // record counts, and its text becomes the main text.
    static void placeTranslation(textRecord& t, qint32 language, const QString& text, bool first)
    {
        if (language == 0) {
            if (first)
                t.Text[0] = text;
            return;
        }
        const int slot = translation_find_lib_slot(1, language);
        if (slot >= 0 && slot < kTranslationSlots)
            t.Text[size_t(slot)] = text;
    }

    int stagePoint(const copyRecord_Memory& r)
    {
        // Read before any refusal, so that a point that is not allowed takes its second record
        // with it.
        const copyRecord_Memory* second = next();
        if (symbib_check_kind_allowed(3, r.typ, -1, objectKind()) != 1)
            return 0;
        OpenPageState& p = doc().openPage;
        // Room for the point and both of its texts is checked beforehand, so a nearly full array
        // cannot leave a point without its name or description.
        if (!p.e_gfx.inRange(p.objektInserted) || !p.e_txt.inRange(p.textInserted + 1))
            return 0;
        const int point = p.objektInserted;
        textRecord label;
        label.typ = r.typ;
        label.RefID = r.typ;
        label.Size = r.textH;
        label.Just = r.textJust;
        label.Rot = r.textRot;
        // Point and name text refer to each other. The text goes in first, so it is given the
        // index the point is about to get; no other graphic may be inserted in between.
        label.FilID = point;
        label.Text[0] = r.text;
        textRecord description;
        if (second) {
            label.X1 = second->x1;
            label.Y1 = second->y1;
            description.Text[0] = second->text;
        }
        objektRecord e;
        e.typ = r.typ;
        e.x1 = r.x1;
        e.y1 = r.y1;
        e.filID = addText(label);
        // Added even when empty, so that the entry behind a name text is its description in every
        // case.
        addText(description);
        return addGraphic(e);
    }

    // Only referred to, so the caller's vector must outlive the staging; the staged entries
    // themselves no longer need it.
    const std::vector<copyRecord_Memory>& m_records;
    size_t m_at = 0;
};

struct LibraryPaste {
    bool armed = false;
};

LibraryPaste& pendingLibraryPaste()
{
    static LibraryPaste paste;
    return paste;
}

} // namespace

// Writes the entry's place less (ox, oy); note that undoTyp stands between the two in the argument
// list. An origin of 0, 0 keeps page coordinates, as the undo list needs them. An index out of
// range writes nothing and still gives true.
bool copy_objektRecord(const QString& target, int n, qint32 ox, qint32 undoTyp, qint32 oy)
{
    const OpenPageState& p = doc().openPage;
    if (!p.e_gfx.inRange(n))
        return true;
    const objektRecord& e = p.e_gfx[n];
    copyRecord_Memory r = stamped(undoTyp);
    r.typ = e.typ;
    r.x1 = e.x1 - ox;
    r.y1 = e.y1 - oy;
    // Points and the component symbol area keep their own values in the second point.
    const bool twoPoints = library_entry_has_second_point(e.typ);
    r.x2 = twoPoints ? e.x2 - ox : e.x2;
    r.y2 = twoPoints ? e.y2 - oy : e.y2;
    // Only an arc's third value is a point; other kinds keep their own value as it is.
    r.x3_symbib = e.typ == 18 ? e.x3 - ox : e.x3;
    r.y3_symbib = e.typ == 18 ? e.y3 - oy : e.y3;
    r.objektNr = n;
    r.specialInfo = e.typ == 128 ? e.filID : 0;
    // undoFilID takes filID for every kind, while specialInfo has it for kind 128 only, where
    // stage() reads it back.
    r.undoFilID = e.filID;
    const qint32 kind = objectKind();
    const int label = labelOf(e);
    if (label >= 0) {
        const textRecord& t = p.e_txt[label];
        r.text = t.Text[0];
        r.textH = t.Size;
        r.textJust = t.Just;
        r.textRot = t.Rot;
    } else if ((e.typ == 1 || e.typ == 2) && e.lineType > 100) {
        r.textRot = e.lineType - 100;
    }
    if (inRange(e.typ, 1, 5) || inRange(e.typ, 7, 9) || e.typ == 18) {
        if (kind == 145) {
            r.textH = e.refID;
        } else if (inRange(kind, 140, 143) || kind == 148 || kind == 149) {
            r.textH = e.refID;
            r.textJust = e.filID;
        }
    }
    putRecord(target, r);
    if (!isConnectionPoint(e.typ))
        return true;
    // Written for each connection point, and left blank when it has no name text: stagePoint()
    // takes the next record as the second half without testing it.
    copyRecord_Memory second = stamped(undoTyp);
    second.undoFilID = e.filID;
    if (label >= 0) {
        second.x1 = p.e_txt[label].X1 - ox;
        second.y1 = p.e_txt[label].Y1 - oy;
        if (!inRange(kind, 80, 83) && p.e_txt.inRange(label + 1)) {
            second.text = p.e_txt[label + 1].Text[0];
            second.x2 = p.e_txt[label + 1].X1;
        }
    }
    putRecord(target, second);
    return true;
}

// Writes one record for a plain text, two for a kind with a description and 16 for a translated
// kind. No kind is in both groups, so stageText() can tell from the kind and the marker what
// follows.
bool copy_text_object(const QString& target, int i, qint32 dx, qint32 undoTyp, qint32 dy)
{
    const OpenPageState& p = doc().openPage;
    if (!p.e_txt.inRange(i))
        return true;
    const textRecord& t = p.e_txt[i];
    copyRecord_Memory r = stamped(undoTyp);
    r.typ = 6;
    r.x1 = t.X1 - dx;
    r.y1 = t.Y1 - dy;
    r.x2 = t.RefID;
    r.y2 = t.refSida;
    r.objektNr = i;
    r.specialInfo = t.FilID;
    r.text = t.Text[0];
    r.textH = t.Size;
    r.textJust = t.Just;
    r.textRot = t.Rot;
    const bool translated = isTranslatedKind(t.RefID);
    const auto& languages = symbibLang[1];
    if (translated) {
        // The marker tells stageText() that 15 language records follow, and y3_symbib names the
        // language of this first one.
        r.x3_symbib = kTranslationMarker;
        r.y3_symbib = languages[0];
    }
    putRecord(target, r);
    if (hasDescription(t.RefID)) {
        copyRecord_Memory d = r;
        d.text = p.e_txt.inRange(i + 1) ? p.e_txt[i + 1].Text[0] : QString();
        putRecord(target, d);
    }
    if (!translated)
        return true;
    for (int s = 1; s <= 15; ++s) {
        // Only the text and the language id matter in these records. With typ 0, one that is met
        // by itself matches no branch of stage() and adds nothing.
        copyRecord_Memory tr = r;
        tr.typ = 0;
        tr.x1 = tr.y1 = tr.x2 = tr.y2 = 0;
        tr.textH = tr.textJust = tr.textRot = 0;
        tr.text = t.Text[size_t(s)];
        tr.y3_symbib = languages[size_t(s)];
        putRecord(target, tr);
    }
    return true;
}

bool copy_bitmap_object(const QString& target, int i, qint32 dx, qint32 undoTyp, qint32 dy)
{
    const OpenPageState& p = doc().openPage;
    if (!p.e_bmp.inRange(i))
        return true;
    const bmpRecord& b = p.e_bmp[i];
    copyRecord_Memory r = stamped(undoTyp);
    r.typ = 12;
    r.x1 = b.x1 - dx;
    r.y1 = b.y1 - dy;
    // The size is not a place, so the origin is not taken off it.
    r.x2 = b.xSize;
    r.y2 = b.ySize;
    r.objektNr = i;
    r.specialInfo = b.filID;
    r.textRot = b.rot;
    putRecord(target, r);
    return true;
}

// Gives the number by which dependent texts and lines refer to text i, counted from 1 over the
// active texts of its family up to and including i. With kinds 90, 108, 91 and 90 at indexes 0 to
// 3, index 3 has ordinal 3 and index 1 has ordinal 1. The result is 0 for a kind that is not
// counted.
int symbolText_ordinal(int i)
{
    const OpenPageState& p = doc().openPage;
    if (!p.e_txt.inRange(i))
        return 0;
    const qint32 own = p.e_txt[i].RefID;
    if (!(inRange(own, 90, 93) || own == 108 || own == 110 || own == 114))
        return 0;
    // With texts 90, 114 and 91 in an object of kind 148, the last has ordinal 3. In an object of
    // another kind it has 2, because 114 then counts apart.
    const bool connectionFamily = objectKind() == 148 && (inRange(own, 90, 93) || own == 114);
    int ordinal = 0;
    for (int k = 0; k <= i; ++k) {
        const textRecord& t = p.e_txt[k];
        if (t.Aktiv && inOrdinalFamily(t.RefID, own, connectionFamily))
            ++ordinal;
    }
    return ordinal;
}

// Searches for an active text that names the ordinal of text i in FilID: kinds 115-118 for a
// connection name or a 114, kind 112 for a 110. A hit also sets the error insert, which the cut's
// messages rely on.
bool symbolText_has_dependent_texts(int i)
{
    const OpenPageState& p = doc().openPage;
    // Without this stop, dependents whose FilID is 0 would match a text that has no ordinal.
    const int a = symbolText_ordinal(i);
    if (a <= 0)
        return false;
    const qint32 own = p.e_txt[i].RefID;
    const bool connection = inRange(own, 90, 93) || own == 114;
    for (int k = 0; k < p.textNasta; ++k) {
        const textRecord& t = p.e_txt[k];
        const bool dependent = connection ? inRange(t.RefID, 115, 118) : (own == 110 && t.RefID == 112);
        if (t.Aktiv && dependent && t.FilID == a) {
            setDescriptionInsert(i);
            return true;
        }
    }
    return false;
}

bool symbolText_has_dependent_graphics(int i)
{
    const OpenPageState& p = doc().openPage;
    const int a = symbolText_ordinal(i);
    if (a <= 0)
        return false;
    for (int k = 0; k < p.objektNasta; ++k) {
        const objektRecord& e = p.e_gfx[k];
        const bool plain = inRange(e.typ, 1, 5) || inRange(e.typ, 7, 9);
        // An equal filID alone is not enough: a line counts as tied to the text only with refID
        // above 0.
        if (e.aktiv && plain && e.refID > 0 && e.filID == a) {
            setDescriptionInsert(i);
            return true;
        }
    }
    return false;
}

// Copies and cuts in one pass over graphics, texts and pictures. An element whose cut is refused
// is still copied and stays in the object. Without an origin or an undo step the result is false
// and the object is unchanged, though the current copy target has been set by then.
bool library_copy_selection(bool copy, bool cut, bool toBufferB, int key, SelectionScope scope)
{
    const ProgramSettings& settings = programSettings();
    const QString target = toBufferB ? settings.duplicateFileName : settings.copyBufferAFileName;
    set_currentCopyTarget(target);
    const std::optional<QPoint> origin = selection_origin(false, scope, key);
    if (!origin)
        return false;
    const qint32 ox = origin->x();
    const qint32 oy = origin->y();
    doc().pageSetting.loggNr = begin_undoStep();
    if (doc().pageSetting.loggNr < 1)
        return false;
    // Emptied only after the origin and the undo step are certain, so a call that fails keeps the
    // previous copy.
    if (copy)
        clear_copyTarget(true);
    const QString undo = doc().pageSetting.undoFile;
    OpenPageState& p = doc().openPage;
    Refusals refusals;
    bool dimensionCut = false;
    for (int n = p.objektStart; n < p.objektNasta; ++n) {
        objektRecord& e = p.e_gfx[n];
        if (!selection_entry_taken(e.aktiv, e.selekt, false, scope, SelectionScope::Graphic, key, n))
            continue;
        if (isPlainElement(e.typ) || inRange(e.typ, 124, 127) || isConnectionPoint(e.typ)) {
            if (copy)
                copy_objektRecord(target, n, ox, 0, oy);
            if (!cut)
                continue;
            const qint32 refusal = isConnectionPoint(e.typ) ? pointCutRefusal(n) : 0;
            if (refusal > 0) {
                refusals.note(refusal);
                continue;
            }
            cutElement(n, undo);
        } else if (e.typ == 16 || e.typ == 128) {
            // Kinds 16 and 128 are copied but not cut: with a cut they stay in the object and no
            // message is noted.
            if (copy)
                copy_objektRecord(target, n, ox, 0, oy);
        } else if (e.typ == 221 || e.typ == 224) {
            // For these kinds filID is the dimension's row, so the records are written from its
            // table and not from the entries built on the page.
            if (copy)
                copy_pageMattsattning(target, e.filID, ox, oy, 0);
            if (!cut)
                continue;
            // Recorded before the delete, after which the row is inactive or may be gone.
            copy_pageMattsattning(undo, e.filID, 0, 0, undoTyp_deleted);
            layoutObjectStores().delete_mattsattning(e.filID);
            dimensionCut = true;
        } else {
            // Entries of other kinds belong to no element that is copied: they only leave the
            // selection, so that nothing of the object is lost.
            e.selekt = false;
        }
    }
    for (int i = p.textStart; i < p.textNasta; ++i) {
        textRecord& t = p.e_txt[i];
        if (!selection_entry_taken(t.Aktiv, t.Selekt, false, scope, SelectionScope::Text, key, i))
            continue;
        if (t.typ == 1) {
            if (copy)
                copy_text_object(target, i, ox, 0, oy);
            if (!cut)
                continue;
            const qint32 refusal = textCutRefusal(i, scope == SelectionScope::Text);
            if (refusal > 0)
                refusals.note(refusal);
            // A refusal of -1 holds the text back just as an error number does, only without a
            // message.
            if (refusal != 0)
                continue;
            copy_text_object(undo, i, 0, undoTyp_element_deleted, 0);
            t.Aktiv = false;
            t.Selekt = false;
            symbib_set_changed(true);
        } else if (isConnectionPoint(t.typ) && scope == SelectionScope::Text) {
            // A point's name text taken by itself stands for its point.
            const int point = t.FilID;
            // In wider scopes the loop over the graphics has already dealt with the point. A name
            // text whose point is no longer active is passed over.
            if (!p.e_gfx.inRange(point) || !p.e_gfx[point].aktiv)
                continue;
            if (copy)
                copy_objektRecord(target, point, ox, 0, oy);
            if (!cut)
                continue;
            const qint32 refusal = pointCutRefusal(point);
            if (refusal > 0) {
                refusals.note(refusal);
                continue;
            }
            cutElement(point, undo);
        } else if (!isConnectionPoint(t.typ)) {
            // A text that belongs to another entry, such as a dimension's, is left to its owner
            // and only leaves the selection.
            t.Selekt = false;
        }
    }
    for (int b = p.bmpStart; b < p.bmpNasta; ++b) {
        bmpRecord& pic = p.e_bmp[b];
        if (pic.typ != 12
            || !selection_entry_taken(pic.aktiv, pic.selekt, false, scope, SelectionScope::Picture, key, b))
            continue;
        if (copy)
            copy_bitmap_object(target, b, ox, 0, oy);
        if (!cut)
            continue;
        copy_bitmap_object(undo, b, 0, undoTyp_element_deleted, 0);
        pic.aktiv = false;
        pic.selekt = false;
        symbib_set_changed(true);
    }
    commit_undoStep();
    // The entries and texts built for a cut dimension are still in the arrays, so all dimensions
    // are built again. That call redraws too, which makes a separate redraw needless.
    if (dimensionCut)
        layoutObjectStores().refresh_mattsattning_objects(1);
    else
        redraw_screen();
    // Shown last, so that no message interrupts a cut that is only partly done.
    refusals.show();
    return true;
}

LibraryObjectPaste installLibraryObjectPaste(LibraryObjectPaste paste)
{
    return std::exchange(installedObjectPaste(), paste);
}

bool libraryObjectPasteInstalled()
{
    return installedObjectPaste() != nullptr;
}

// Decides by what buffer A holds: copied pages and a layout symbol with id 1 are refused, another
// library object goes to the installed paste function, and type 0 means single elements. Buffer B
// skips these tests and is always read as elements.
void library_paste(bool fromBufferB)
{
    cancel_tool();
    // Disarmed before the early returns, so a paste that was never dropped cannot be completed by
    // a later click.
    pendingLibraryPaste() = {};
    if (!fromBufferB) {
        qint32 typ = 0;
        qint32 id = 0;
        get_copyBufferA_libObject(typ, id);
        if (typ == kPageCopyTyp) {
            errorMsg().visa(kPagesInLibraryError);
            return;
        }
        if (typ == kLayoutSymbolTyp && id == 1) {
            errorMsg().visa(kVariantPasteError);
            return;
        }
        if (typ != 0) {
            // Without an installed function a copied library object is passed over and no message
            // appears.
            if (LibraryObjectPaste paste = installedObjectPaste())
                paste();
            return;
        }
    }
    // Elements go into an object open in the symbol editor only.
    if (doc().pageSetting.nuSidaTyp != sidaTyp_libraryObject)
        return;
    const ProgramSettings& settings = programSettings();
    set_currentCopyTarget(fromBufferB ? settings.duplicateFileName : settings.copyBufferAFileName);
    std::vector<copyRecord_Memory> records;
    load_paste_records(currentCopyTarget(), records);
    ElementStaging staging(records);
    // Zero means that the buffer is empty or that this kind of object takes none of the elements
    // in it.
    if (staging.stageAll() == 0) {
        errorMsg().visa(kNothingToPasteError);
        return;
    }
    pendingLibraryPaste().armed = true;
    arm_paste_tool();
}

bool library_paste_pending()
{
    // The tool mode is asked as well because another tool may have been chosen since, and the
    // armed flag by itself would not show that.
    return pendingLibraryPaste().armed && editorState().toolMode == 21;
}

namespace
{

// ---- Dimensions of engravings and layout symbols -----------------------------------------

// Whether e_gfx entry n is a dimension's anchor or one of the entries built for it.
bool isDimensionEntry(const objektRecord& e)
{
    // Each entry built for a dimension is locked and has the anchor's index in refID. The anchor
    // has its own index there, which is how the callers pick it out with refID == n.
    return e.lock && e.refID > 0;
}

// Stores the dimension whose records start at `position` of the paste's source (read into
// `records` on first use), dropped at `at`, with a new identity and recorded as created;
// false when it was not stored.
bool storeStagedDimension(
    qint32 position, QPoint at, const QString& undo, std::vector<copyRecord_Memory>& records)
{
    AnnotationService* annotations = annotationService();
    if (!annotations)
        return false;
    // The position was noted while staging, so the current copy target must still be the one
    // library_paste() set, with the same contents.
    if (records.empty())
        load_paste_records(currentCopyTarget(), records);
    if (position < 0 || size_t(position) >= records.size())
        return false;
    CopyRunSource source { records, size_t(position), at.x(), at.y(), 0 };
    pageMattsattningTyp dimension;
    if (!read_pageMattsattning(source, dimension))
        return false;
    const int row = annotations->storePastedDimension(dimension);
    if (row < 1)
        return false;
    copy_pageMattsattning(undo, row, 0, 0, undoTyp_created);
    symbib_set_changed(true);
    return true;
}

// Lifts dimension `n` with the entries and texts built for it, relative to `o`.
void liftDimension(int n, QPoint o)
{
    OpenPageState& p = doc().openPage;
    // The built entries lie directly behind their anchor, so the run ends at the first one with
    // another refID. Parts already lifted are skipped, or the origin would be taken off twice.
    for (int k = n; k < p.objektNasta && p.e_gfx[k].lock && p.e_gfx[k].refID == n; ++k) {
        objektRecord& part = p.e_gfx[k];
        if (part.move)
            continue;
        part.aktiv = false;
        part.move = true;
        shift_library_entry(part, -o);
    }
    // Texts have no such fixed place behind the anchor and are searched for through the whole text
    // range.
    for (int t = p.textStart; t < p.textNasta; ++t) {
        textRecord& text = p.e_txt[t];
        if (text.typ != kDimensionTextTyp || text.RefID != n || text.Move)
            continue;
        text.Aktiv = false;
        text.Move = true;
        relative(text.X1, text.Y1, o);
    }
}

// Drops lifted dimension `n` by `d`: its record takes the anchor's new place, recorded before
// and after. The entries and texts built for it are built again afterwards.
void dropDimension(int n, QPoint d, const QString& undo)
{
    objektRecord& e = doc().openPage.e_gfx[n];
    // The anchor needs page coordinates again before storeMoved() takes the new place from it.
    e.x1 += d.x();
    e.y1 += d.y();
    e.aktiv = true;
    e.selekt = false;
    e.move = false;
    // The anchor has moved, but the table row still holds the old place, so this is the record of
    // the state before.
    copy_pageMattsattning(undo, e.filID, 0, 0, undoTyp_changed);
    if (AnnotationService* annotations = annotationService())
        annotations->storeMoved(n);
    copy_pageMattsattning(undo, e.filID, 0, 0, undoTyp_changed + kUndoAfterChange);
    symbib_set_changed(true);
}

} // namespace

void drop_paste_library(qint32 x, qint32 y)
{
    if (!library_paste_pending())
        return;
    doc().pageSetting.loggNr = begin_undoStep();
    if (doc().pageSetting.loggNr < 1)
        return;
    const QString undo = doc().pageSetting.undoFile;
    const QPoint d(x, y);
    OpenPageState& p = doc().openPage;
    std::vector<copyRecord_Memory> records;
    bool dimensionPasted = false;
    // The staged entries lie between the Nasta and Inserted counts. The counts must stay as they
    // are until the three loops are done.
    for (int n = p.objektNasta; n < p.objektInserted; ++n) {
        objektRecord& e = p.e_gfx[n];
        if (isDimensionEntry(e)) {
            // A staged dimension is stored from its records and built again with the others.
            if (e.refID == n && storeStagedDimension(e.filID, d, undo, records))
                dimensionPasted = true;
            // Anchor and parts are blanked alike: their slots become part of the object below, and
            // the dimension would otherwise appear a second time beside the one built from its
            // row.
            e = objektRecord {};
            continue;
        }
        if (isPlainElement(e.typ) || inRange(e.typ, 124, 128)) {
            shift_library_entry(e, d);
        } else if (isConnectionPoint(e.typ)) {
            e.x1 += x;
            e.y1 += y;
            // The loop over the texts takes typ 1 only, so a name text has to be shifted and made
            // active here with its point.
            if (p.e_txt.inRange(e.filID)) {
                p.e_txt[e.filID].X1 += x;
                p.e_txt[e.filID].Y1 += y;
                p.e_txt[e.filID].Aktiv = true;
            }
        } else {
            continue;
        }
        e.aktiv = true;
        symbib_set_changed(true);
        // Recorded after the shift, so the undo list holds the final place, including that of the
        // name text.
        copy_objektRecord(undo, n, 0, undoTyp_element_created, 0);
    }
    for (int i = p.textNasta; i < p.textInserted; ++i) {
        textRecord& t = p.e_txt[i];
        if (t.typ != 1)
            continue;
        t.X1 += x;
        t.Y1 += y;
        t.Aktiv = true;
        t.Selekt = false;
        t.Move = false;
        symbib_set_changed(true);
        copy_text_object(undo, i, 0, undoTyp_element_created, 0);
    }
    for (int b = p.bmpNasta; b < p.bmpInserted; ++b) {
        bmpRecord& pic = p.e_bmp[b];
        if (pic.typ != 12)
            continue;
        pic.x1 += x;
        pic.y1 += y;
        pic.aktiv = true;
        pic.selekt = false;
        pic.move = false;
        symbib_set_changed(true);
        copy_bitmap_object(undo, b, 0, undoTyp_element_created, 0);
    }
    // Raising the counts takes the staged entries into the object; until now the loops that end at
    // Nasta passed them over.
    p.objektNasta = p.objektInserted;
    p.textNasta = p.textInserted;
    p.bmpNasta = p.bmpInserted;
    pendingLibraryPaste() = {};
    editorState().toolMode = 0;
    commit_undoStep();
    if (dimensionPasted)
        layoutObjectStores().refresh_mattsattning_objects(1);
    else
        redraw_screen();
}

// Lifts the selection in place: the entries become inactive, get the move mark and hold
// coordinates relative to the origin. Nothing is recorded for undo yet; drop_move_library() does
// that, working from the marks and the stored origin. Without an origin nothing is lifted.
bool start_move_selection_library(SelectionScope scope, int key, bool all)
{
    const std::optional<QPoint> origin = selection_origin(all, scope, key);
    if (!origin)
        return false;
    const QPoint o = *origin;
    EditorState& s = editorState();
    s.moveOffset = o;
    s.dragStart = o;
    OpenPageState& p = doc().openPage;
    // Marks left from an earlier move would keep these entries from being lifted now, and the drop
    // would move them although they were not selected.
    for (int n = 0; n < p.objektNasta; ++n)
        p.e_gfx[n].move = false;
    auto liftText = [&](textRecord& t) {
        // A name text can be reached through its own selection and again through its point; the
        // mark keeps the origin from being taken off twice.
        if (t.Move)
            return;
        t.Aktiv = false;
        t.Move = true;
        relative(t.X1, t.Y1, o);
    };
    auto liftGraphic = [&](objektRecord& e) {
        if (e.move)
            return;
        e.aktiv = false;
        e.move = true;
        shift_library_entry(e, -o);
        // A connection point and its name text move together.
        const int label = labelOf(e);
        if (label >= 0)
            liftText(p.e_txt[label]);
    };
    for (int t = p.textStart; t < p.textNasta; ++t) {
        textRecord& text = p.e_txt[t];
        if (!selection_entry_taken(text.Aktiv, text.Selekt, all, scope, SelectionScope::Text, key, t))
            continue;
        liftText(text);
        // A name text takes its point along. Lifting the point comes back to this text, which is
        // marked by now and is left alone.
        if (isConnectionPoint(text.typ) && p.e_gfx.inRange(text.FilID) && p.e_gfx[text.FilID].aktiv)
            liftGraphic(p.e_gfx[text.FilID]);
    }
    for (int n = p.objektStart; n < p.objektNasta; ++n) {
        objektRecord& e = p.e_gfx[n];
        if (!selection_entry_taken(e.aktiv, e.selekt, all, scope, SelectionScope::Graphic, key, n))
            continue;
        if (e.typ == 221 || e.typ == 224) {
            liftDimension(n, o);
            continue;
        }
        liftGraphic(e);
    }
    for (int b = p.bmpStart; b < p.bmpNasta; ++b) {
        bmpRecord& pic = p.e_bmp[b];
        if (!selection_entry_taken(pic.aktiv, pic.selekt, all, scope, SelectionScope::Picture, key, b))
            continue;
        pic.aktiv = false;
        pic.move = true;
        relative(pic.x1, pic.y1, o);
    }
    arm_move_tool(o);
    return true;
}

void drop_move_library()
{
    doc().pageSetting.loggNr = begin_undoStep();
    if (doc().pageSetting.loggNr < 1)
        return;
    const QString undo = doc().pageSetting.undoFile;
    // Lifted coordinates plus moveOffset give the old place, plus dragPoint the new one. A lifted
    // x of 20 with origin 100 is recorded as 120 before the move, and with a drag point of 250 as
    // 270 after it.
    const QPoint d = editorState().dragPoint;
    const QPoint off = editorState().moveOffset;
    OpenPageState& p = doc().openPage;
    bool dimensionMoved = false;
    for (int n = 0; n < p.objektNasta; ++n) {
        objektRecord& e = p.e_gfx[n];
        if (!e.move)
            continue;
        if (isDimensionEntry(e)) {
            // A dimension is stored at its new place; the entries built for it are built again.
            if (e.refID == n) {
                dropDimension(n, d, undo);
                dimensionMoved = true;
            }
            // The parts lose their mark but stay inactive at their lifted coordinates, as the
            // rebuild at the end replaces them.
            e.move = false;
            continue;
        }
        // The entry before: its lifted coordinates are relative to the move's origin.
        copy_objektRecord(undo, n, -off.x(), undoTyp_element_moved, -off.y());
        shift_library_entry(e, d);
        e.aktiv = true;
        e.move = false;
        const int label = labelOf(e);
        // The point's own undo records include its name text. Clearing the mark here keeps the
        // text loop from shifting and recording it a second time.
        if (label >= 0 && p.e_txt[label].Move) {
            textRecord& t = p.e_txt[label];
            t.X1 += d.x();
            t.Y1 += d.y();
            t.Aktiv = true;
            t.Move = false;
        }
        symbib_set_changed(true);
        copy_objektRecord(undo, n, 0, undoTyp_element_moved + kUndoAfterChange, 0);
    }
    for (int i = 0; i < p.textNasta; ++i) {
        textRecord& t = p.e_txt[i];
        if (!t.Move)
            continue;
        if (t.typ == kDimensionTextTyp) {
            // Left inactive and unrecorded, since the dimension's row is what the undo list holds
            // and the text is built again from it.
            t.Move = false;
            continue;
        }
        copy_text_object(undo, i, -off.x(), undoTyp_element_moved, -off.y());
        t.X1 += d.x();
        t.Y1 += d.y();
        t.Aktiv = true;
        t.Move = false;
        symbib_set_changed(true);
        copy_text_object(undo, i, 0, undoTyp_element_moved + kUndoAfterChange, 0);
    }
    for (int b = 0; b < p.bmpNasta; ++b) {
        bmpRecord& pic = p.e_bmp[b];
        if (!pic.move)
            continue;
        copy_bitmap_object(undo, b, -off.x(), undoTyp_element_moved, -off.y());
        pic.x1 += d.x();
        pic.y1 += d.y();
        pic.aktiv = true;
        pic.move = false;
        symbib_set_changed(true);
        copy_bitmap_object(undo, b, 0, undoTyp_element_moved + kUndoAfterChange, 0);
    }
    editorState().toolMode = 0;
    commit_undoStep();
    if (dimensionMoved)
        layoutObjectStores().refresh_mattsattning_objects(1);
    else
        redraw_screen();
}
