// Engravings on layout pages: their objects, the page-open pass and their stores.
#include "layout/engravings.h"

#include "editor/object_serialisers.h"
#include "editor/undo_recreate.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_dimension_elements.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_variant_blocks.h"
#include "layout/dimension_geometry.h"
#include "layout/layout_symbols.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/error_service.h"
#include "model/number_helpers.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/store_row_helpers.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"
#include "render/text_drawing.h"

namespace
{

constexpr qint32 kEngravingTyp = 194;
constexpr qint32 kTextLineElement = 146;
constexpr qint32 kDefinitionMissingError = 224;
constexpr qint32 kDefinitionMissingLog = 2124;
constexpr qint32 kMissingTranslationLog = 2133;
constexpr qint32 kNoTranslationLog = 2134;
// The row the dimension builder is given for a dimension of a library object, which has none.
constexpr qint32 kLibraryDimensionRow = 1000;

OpenPageState& page()
{
    return doc().openPage;
}

// Texts (6), pictures (12), text lines and dimensions (221, 224) are missing here because
// draw_gravyr gives each a branch of its own. A kind added to this list would be caught by the
// first branch and stored as a plain graphic.
bool isGraphicKind(qint32 typ)
{
    return (typ >= 1 && typ <= 5) || (typ >= 7 && typ <= 9) || typ == 18;
}

// Corrects by one turn at most, so input from -360 to 719 ends in 0 to 359. 450 gives 90 and -90
// gives 270, while 300 first becomes -60 and the second test brings it back to 300.
qint32 normalisedRotation(qint32 rot)
{
    if (rot > 270)
        rot -= 360;
    if (rot < 0)
        rot += 360;
    return rot;
}

// Only text slot 0 is filled, since the caller has already chosen the language. Height,
// justification and rotation come from the definition's element, so drawing and the plate check
// work on the same text.
textRecord engravingText(int anchor, const QString& text, qint32 x, qint32 y, const symbolFil& e)
{
    textRecord t;
    t.Aktiv = true;
    t.Lock = true;
    t.typ = 7;
    t.RefID = anchor;
    t.Text[0] = text;
    t.X1 = x;
    t.Y1 = y;
    t.Size = e.textH;
    t.Just = e.textJust;
    t.Rot = e.textRot;
    return t;
}

// Puts the record into `row`, or appends it when `row` is 0; the row, 0 when it failed.
template <class R> int storeAt(int row, const R& record, void (*put)(int, const R&), int (*add)(const R&))
{
    if (row > 0) {
        put(row, record);
        return row;
    }
    // A negative result from the append is turned into 0, so callers need a single test for
    // failure.
    return qMax(add(record), 0);
}

// Row 0 of each family keeps the last undo identity; placements start at row 1.
void ensureHeaderRows()
{
    // An append to an empty family would otherwise take the header's place, and row 0 means "no
    // row" to the callers here.
    if (familyRowCount<pageGravyr>() == 0)
        add_pageGravyr(pageGravyr {});
    if (familyRowCount<symbolGravyrTyp_v2>() == 0)
        add_symbolGravyrTyp_v2(symbolGravyrTyp_v2 {});
}

// Deletes a free engraving whose library lacks its definition, as an undo step of its own, so
// that the user can take it back.
void deleteMissingEngraving(int row, const pageGravyr& placement)
{
    pageSetting_Memory& settings = doc().pageSetting;
    // The placement is copied to the undo file before anything is cleared, since afterwards there
    // would be nothing left to copy. When no step could be opened (loggNr below 1) the engraving
    // is still deleted, but nothing is copied or committed.
    settings.loggNr = begin_undoStep();
    const bool recorded = settings.loggNr >= 1;
    if (recorded)
        copy_pageGravyr_all_lines(settings.undoFile, row, undoTyp_deleted);
    // The engraving is free, so value1 is the row of its own record and no symbol needs it. Row 0,
    // the header, and rows past the end are left alone.
    if (placement.value1 > 0 && placement.value1 < familyRowCount<symbolGravyrTyp_v2>())
        put_symbolGravyrTyp_v2(placement.value1, symbolGravyrTyp_v2 {});
    put_pageGravyr(row, pageGravyr {});
    doc().pageModified = true;
    if (recorded)
        commit_undoStep();
}

} // namespace

// With 50 units, a text of 60 whose unit 50 is a high surrogate is cut to 49, so no half character
// is stored. A negative limit counts as 0 and gives an empty text, and the test of n keeps the
// index from going below 0.
QString cut_engraving_text(const QString& text, int units)
{
    if (units < 0)
        units = 0;
    if (text.size() <= units)
        return text;
    int n = units;
    if (n > 0 && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

// Works on the ranges from the two start indexes up to the present counters, so the caller must
// read both counters before the dimension is built and call this before anything else is appended.
void attach_library_dimension(int firstObject, int firstText, int anchor, QPoint at)
{
    OpenPageState& p = page();
    for (int k = firstObject; k < p.objektInserted; ++k) {
        objektRecord& g = p.e_gfx[k];
        g.refID = anchor;
        // Only these kinds are moved. Other entries still join the group through refID but keep
        // their coordinates.
        if (g.typ == 2 || g.typ == 4 || g.typ == 7 || g.typ == 9) {
            g.x1 += at.x();
            g.y1 += at.y();
            g.x2 += at.x();
            g.y2 += at.y();
        }
    }
    for (int k = firstText; k < p.textInserted; ++k) {
        textRecord& t = p.e_txt[k];
        t.RefID = anchor;
        t.X1 += at.x();
        t.Y1 += at.y();
    }
}

int build_library_dimension(const std::vector<symbolFil>& elements, int count, int i, qint32 ox, qint32 oy)
{
    pageMattsattningTyp r;
    // Preset to i, the element the dimension starts at, as the result when the reader sets no
    // other index. The caller's loop then goes on with the element after the returned one.
    int last = i;
    if (library_dimension_record(elements, count, i, -ox, -oy, r, last)) {
        bool changed = false;
        skapaMattsattning_Objekt(kLibraryDimensionRow, r, true, changed);
    }
    return last;
}

// The numbers count from 1, so callers take one off to index a symbol's gravyrID array: number 4
// is index 3.
bool valid_engraving_number(qint32 number)
{
    return number >= 1 && number <= 4;
}

// Everything appended carries the anchor's index as its reference, which makes the engraving one
// group. The definition is checked before the anchor is inserted, the frame comes next and the
// elements last, so a failure to read the elements still leaves an anchor that can be selected by
// its row.
int draw_gravyr(qint32 x, qint32 y, int row, const symbolGravyrTyp_v2& record, bool checkMode, bool textLines)
{
    // 1.
    const qint32 library = bibID_get_library(record.gravyrID);
    const qint32 id = bibID_get_record(record.gravyrID);
    if (library < 1 || library > 10 || id < 1)
        return -1;
    const symbolBib_v200 h = symbib_get_symbolBib(int(library), id);
    if (h.typ != kEngravingTyp)
        return -1;
    // 2.
    objektRecord anchorEntry;
    anchorEntry.typ = kEngravingAnchor;
    anchorEntry.aktiv = true;
    anchorEntry.lock = true;
    anchorEntry.filID = row;
    anchorEntry.x1 = x;
    anchorEntry.y1 = y;
    // The anchor refers to itself: the counter is the index it is about to get. Its children use
    // the same value, so one refID finds the whole group.
    anchorEntry.refID = page().objektInserted;
    const int anchor = insert_objektRecord(anchorEntry);
    if (anchor < 0)
        return -1;
    // The key is the library number in brackets and the symbol name, such as [3]NAME. It
    // identifies the definition rather than the placement, so ten placements of one definition
    // give one report.
    const QString key = QStringLiteral("[") + QString::number(library) + QStringLiteral("]") + h.symbolNamn;
    bool report = checkMode && !logg_is_reported(key);
    // 3.
    qint32 ox = 0;
    qint32 oy = 0;
    // A zero here means the plate has a frame, and then entries 5 and 6 are the definition's point
    // that lands on (x, y). Without a frame the offset stays 0 and the elements are placed by
    // their raw coordinates.
    if (h.start_E1[2] == 0) {
        ox = h.start_E1[5];
        oy = h.start_E1[6];
        objektRecord frame;
        frame.typ = 1;
        frame.aktiv = true;
        frame.lock = true;
        frame.refID = anchor;
        frame.x1 = x;
        frame.y1 = y;
        // For an engraving definition these two fields are used as the plate's width and height.
        frame.x2 = x + h.info_symID;
        frame.y2 = y + h.info_connections;
        insert_objektRecord(frame);
    }
    // 4.
    if (h.start_E1[1] == 0)
        return 0;
    std::vector<symbolFil> elements;
    if (!symbib_read_variant(int(library), id, 1, elements))
        return 0;
    // Moves a definition point to the page. With x 1000, an origin of 50 and an element at 80 the
    // result is 1030.
    auto at = [&](qint32 a, qint32 b) { return QPoint(x + a - ox, y + b - oy); };
    const int count = int(elements.size());
    int line = 0;
    for (int i = 0; i < count; ++i) {
        const symbolFil& e = elements[size_t(i)];
        // Kind 0 ends the definition, even if more elements were read.
        if (e.typ == 0)
            break;
        if (isGraphicKind(e.typ)) {
            objektRecord g;
            g.typ = e.typ;
            g.aktiv = true;
            g.lock = true;
            g.refID = anchor;
            const QPoint a = at(e.x1, e.y1);
            const QPoint b = at(e.x2, e.y2);
            g.x1 = a.x();
            g.y1 = a.y();
            g.x2 = b.x();
            g.y2 = b.y();
            // Only this kind has a third point to move.
            if (e.typ == 18) {
                const QPoint c = at(e.x3, e.y3);
                g.x3 = c.x();
                g.y3 = c.y();
            }
            // For kinds 1 and 2 the element's textRot serves as a line type number and not as a
            // rotation. It is combined with the library number, so 7 in library 3 becomes 307.
            g.lineType = e.typ == 1 || e.typ == 2 ? library * 100 + e.textRot : 0;
            insert_objektRecord(g);
        } else if (e.typ == 12) {
            OpenPageState& p = page();
            // When the picture array is full the picture is left out, and the rest of the
            // engraving is still built.
            if (!p.e_bmp.inRange(p.bmpInserted))
                continue;
            bmpRecord b;
            b.aktiv = true;
            b.lock = true;
            b.typ = 12;
            const QPoint a = at(e.x1, e.y1);
            b.x1 = a.x();
            b.y1 = a.y();
            // For a picture x2 and y2 are a size and not a corner, so they are not moved by the
            // origin.
            b.xSize = e.x2;
            b.ySize = e.y2;
            qint32 picture = e.ref_ID;
            // The definition names the picture without its library; the library number is added so
            // that the reference can be resolved from the page.
            bibID_add_library(library, picture);
            b.filID = picture;
            b.refID = anchor;
            b.rot = normalisedRotation(e.textRot);
            p.e_bmp[p.bmpInserted++] = b;
        } else if (e.typ == 6) {
            QString text = e.text;
            const QPoint a = at(e.x1, e.y1);
            LibraryTextTranslation outcome;
            // May replace `text` and gives the index of the last element that belongs to it.
            // Setting i to that index keeps the translations from being handled as elements of
            // their own.
            const int last = translate_free_library_text(elements, count, i, library, text, outcome);
            insert_textRecord(engravingText(anchor, text, a.x(), a.y(), e));
            i = last;
            // A definition's missing translations are reported once per check.
            if (report
                && (outcome == LibraryTextTranslation::Empty
                    || outcome == LibraryTextTranslation::NotFound)) {
                const qint32 language
                    = doc().projectSetting.translationLang[size_t(projectTranslationSlot())];
                // The language number is checked against the table before it is used as an index;
                // outside 1 to kLangNamesRows the name stays empty in the log.
                const QString languageName = language > 0 && language <= kLangNamesRows
                    ? langNames[size_t(language)].description
                    : QString();
                if (outcome == LibraryTextTranslation::Empty)
                    logg_add(kMissingTranslationLog, doc().pageSetting.ref_nuSida, a.x(), a.y(), key,
                        languageName);
                else
                    logg_add(kNoTranslationLog, doc().pageSetting.ref_nuSida, a.x(), a.y(), key, languageName,
                        doc().projectSetting.symbolDatabas_A1[size_t(library)]);
                // The mark stops later placements of the same definition, and clearing `report`
                // stops further texts of this one.
                logg_mark_reported(key);
                report = false;
            }
        } else if (e.typ == kTextLineElement) {
            if (!textLines)
                continue;
            // A record holds 15 lines: a further text-line element shows nothing.
            if (++line > kEngravingLines)
                continue;
            const QPoint a = at(e.x1, e.y1);
            // Lines are matched by order: the third text-line element shows textRad[2]. Reordering
            // these elements in a definition therefore moves the stored texts to other places on
            // the plate.
            const QString text = translation_get_current_text(record.textRad[size_t(line - 1)], true);
            insert_textRecord(engravingText(anchor, text, a.x(), a.y(), e));
        } else if (e.typ == 221 || e.typ == 224) {
            // The builder appends at the counters and returns no indexes of what it added, so both
            // starts are kept here for the attach step.
            const int firstObject = page().objektInserted;
            const int firstText = page().textInserted;
            i = build_library_dimension(elements, count, i, ox, oy);
            attach_library_dimension(firstObject, firstText, anchor, QPoint(x, y));
        }
    }
    // 5.
    return 1;
}

// Walks the elements as draw_gravyr does, so the line numbers it gives match the lines drawn.
// Nothing is added to the page: each text is built only to be measured, which is why its anchor is
// 0.
std::vector<int> engraving_lines_past_plate(qint32 gravyrID, const std::array<QString, kEngravingLines>& lines)
{
    std::vector<int> past;
    const qint32 library = bibID_get_library(gravyrID);
    const qint32 id = bibID_get_record(gravyrID);
    if (library < 1 || library > 10 || id < 1)
        return past;
    const symbolBib_v200 h = symbib_get_symbolBib(int(library), id);
    std::vector<symbolFil> elements;
    if (h.typ != kEngravingTyp || h.start_E1[1] == 0 || !symbib_read_variant(int(library), id, 1, elements))
        return past;
    // The plate in the definition's own coordinates, as draw_gravyr places it.
    const qint32 ox = h.start_E1[2] == 0 ? h.start_E1[5] : 0;
    const qint32 oy = h.start_E1[2] == 0 ? h.start_E1[6] : 0;
    const QRect plate(0, 0, h.info_symID, h.info_connections);
    int line = 0;
    for (const symbolFil& e : elements) {
        if (e.typ == 0)
            break;
        if (e.typ != kTextLineElement || ++line > kEngravingLines)
            continue;
        const QString& text = lines[size_t(line - 1)];
        if (!text.isEmpty() && text_runs_out_of_box(engravingText(0, text, e.x1 - ox, e.y1 - oy, e), plate))
            past.push_back(line);
    }
    return past;
}

// Rows are visited in store order. A free engraving finds its record directly through value1; a
// symbol's engraving goes through the symbol's gravyrID array, so it follows the record the symbol
// points to at that moment.
bool draw_page_gravyr(bool checkMode)
{
    OpenPageState& p = page();
    // Building starts after the objects already on the page. The counters ending in Nasta are
    // moved up only when all rows are done, so the new objects become part of the page together.
    p.objektInserted = p.objektNasta;
    p.textInserted = p.textNasta;
    p.bmpInserted = p.bmpNasta;
    const qint32 pageRow = doc().pageSetting.ref_nuSida;
    const int rows = familyRowCount<pageGravyr>();
    const int records = familyRowCount<symbolGravyrTyp_v2>();
    for (int row = 1; row < rows; ++row) {
        const pageGravyr g = get_pageGravyr(row);
        // Cleared rows, such as those left by deletions, are inactive and drop out here, as do
        // placements on other pages.
        if (!g.aktiv || g.page_Ref != pageRow || g.typ != kEngravingAnchor)
            continue;
        if (g.symbol_Ref <= 0) {
            if (g.value1 <= 0 || g.value1 >= records)
                continue;
            const symbolGravyrTyp_v2 record = get_symbolGravyrTyp_v2(g.value1);
            if (!record.aktiv || record.gravyrID <= 0)
                continue;
            // A result of 0 also counts as drawn: the definition exists but has no readable
            // graphics. Only -1 goes on to the missing-definition handling.
            if (draw_gravyr(g.x1, g.y1, row, record, checkMode, true) != -1)
                continue;
            const int library = int(bibID_get_library(record.gravyrID));
            const QString path = symbib_valid_slot(library)
                ? doc().projectSetting.symbolDatabas_A1[size_t(library)]
                : QString();
            if (checkMode) {
                logg_add(kDefinitionMissingLog, pageRow, g.x1, g.y1, path, QString::number(record.gravyrID));
                continue;
            }
            // A library that is not loaded says nothing about the definition: the engraving and
            // the texts typed into it are kept until the library is there again.
            if (!symbib_valid_slot(library) || symbibSlot(library).entryCount() == 0)
                continue;
            // The message is shown before the deletion, while the placement's position and
            // definition number can still be told to the user.
            TerrorMsg& error = errorMsg();
            error.text1 = path;
            error.text2 = QString::number(record.gravyrID);
            error.text4 = logg_position_pair(g.x1, g.y1);
            error.visa(kDefinitionMissingError);
            deleteMissingEngraving(row, g);
            continue;
        }
        // A symbol row past the end is replaced by an empty record, which is inactive and so falls
        // into the branch for a missing symbol.
        const int symbolRows = familyRowCount<pageSymbol_Memory>();
        const pageSymbol_Memory s
            = g.symbol_Ref < symbolRows ? get_pageSymbol_Memory(g.symbol_Ref) : pageSymbol_Memory {};
        // Engraving number 2 reads gravyrID[1]. An inactive symbol or a number outside 1 to 4
        // gives 0, which the next test treats as missing.
        const int recordRow
            = s.aktiv && valid_engraving_number(g.value1) ? s.gravyrID[size_t(g.value1 - 1)] : 0;
        if (recordRow <= 0 || recordRow >= records) {
            // The symbol, its engraving number or its record is gone.
            if (!checkMode)
                put_pageGravyr(row, pageGravyr {});
            continue;
        }
        const symbolGravyrTyp_v2 record = get_symbolGravyrTyp_v2(recordRow);
        // The result is not used: a symbol's engraving with a missing definition shows nothing,
        // but its placement stays stored.
        if (record.aktiv && record.gravyrID > 0)
            draw_gravyr(g.x1, g.y1, row, record, checkMode, true);
    }
    p.objektNasta = p.objektInserted;
    p.textNasta = p.textInserted;
    p.bmpNasta = p.bmpInserted;
    return true;
}

// The engraving record is stored first and the placement second, because a free placement needs
// the record's row in value1. The input is changed for a free engraving: gravyrID then holds that
// row.
int apply_gravyr2layout(int row, QPoint at, qint32 undoID, const QString& guid, EngravingInput& in)
{
    const bool withSymbol = in.filID_EDS > 0;
    if (withSymbol && !valid_engraving_number(in.gravyrID))
        return 0;
    if (in.gravyr_db_bibID <= 0)
        return 0;
    // Must come before row 0 is read as the header below.
    ensureHeaderRows();
    // 1.
    const pageGravyr header = get_pageGravyr(0);
    bool newIdentity = false;
    // A symbol's engraving takes the symbol's undo identity, so the two share one. Only a free
    // engraving without an identity draws a new number: a header holding 7 gives 8.
    if (withSymbol && in.filID_EDS < familyRowCount<pageSymbol_Memory>()) {
        undoID = get_pageSymbol_Memory(in.filID_EDS).symbolUndoID;
    } else if (undoID == 0) {
        undoID = header.undoID + 1;
        newIdentity = true;
    }
    // 2.
    pageGravyr g;
    if (row == 0) {
        row = next_free_pageGravyr();
    } else if (row < familyRowCount<pageGravyr>()) {
        g = get_pageGravyr(row);
        // A free engraving is becoming a symbol's. Its own record is cleared now, since value1
        // will be overwritten with the engraving number and the row could no longer be found.
        if (g.symbol_Ref <= 0 && g.value1 > 0 && withSymbol
            && g.value1 < familyRowCount<symbolGravyrTyp_v2>())
            put_symbolGravyrTyp_v2(g.value1, symbolGravyrTyp_v2 {});
        // The opposite change: the placement leaves its symbol and gets a new identity in place of
        // the one it shared.
        if (g.symbol_Ref > 0 && !withSymbol) {
            undoID = header.undoID + 1;
            newIdentity = true;
        }
    } else {
        return 0;
    }
    // 3.
    int recordRow = in.gravyrID_symbolgravyr;
    symbolGravyrTyp_v2 record;
    if (recordRow > 0 && recordRow < familyRowCount<symbolGravyrTyp_v2>()) {
        // Starting from the stored record keeps the fields that the input does not carry, such as
        // guid.
        record = get_symbolGravyrTyp_v2(recordRow);
    } else if (withSymbol) {
        // The record of a symbol's engraving must already exist; only a free engraving gets a new
        // one.
        return 0;
    } else {
        recordRow = next_free_symbolGravyrTyp_v2();
        record = symbolGravyrTyp_v2 {};
        record.aktiv = true;
        record.symbol_Ref = 0;
        record.guid = guid.isEmpty() ? new_guid_text() : guid;
    }
    // A symbol's engraving record is rewritten where it stands: the step in progress keeps it
    // before and after, so that undo gives the symbol its engraving as it was.
    const bool recordSymbolEngraving = withSymbol && doc().pageSetting.loggFilIDPos > 0;
    copiedGravyr kept;
    // Copied before any field of the record changes. The placement part is filled in by hand to
    // tell which symbol and which engraving number the record belongs to.
    if (recordSymbolEngraving) {
        kept.placement.typ = kEngravingAnchor;
        kept.placement.symbol_Ref = in.filID_EDS;
        kept.placement.value1 = in.gravyrID;
        kept.engraving = record;
        undo_save_gravyr_record(kept, recordRow, undoTyp_gravyr_record);
    }
    // 4.
    record.gravyrID = in.gravyr_db_bibID;
    // The dialog's quantity is a double and is rounded to a whole number, so 2.6 is stored as 3.
    record.antal2 = qint32(qRound(in.gAntal));
    // Limits the count to 0 to 15 so that the loop stays inside both arrays. Lines past the count
    // keep what the record held before.
    const int lines = qBound(0, in.lineCount, kEngravingLines);
    for (int i = 0; i < lines; ++i)
        for (int s = 0; s < kTranslationSlots; ++s)
            record.textRad[size_t(i)][size_t(s)] = cut_engraving_text(in.lines[size_t(i)][size_t(s)]);
    record.gravyrKommentar = in.note;
    recordRow = storeAt(recordRow, record, put_symbolGravyrTyp_v2, add_symbolGravyrTyp_v2);
    if (recordRow <= 0)
        return 0;
    if (recordSymbolEngraving) {
        // Read back from the store, so that the undo file gets the record as it was stored.
        kept.engraving = get_symbolGravyrTyp_v2(recordRow);
        undo_save_gravyr_record(kept, recordRow, undoTyp_gravyr_record + kUndoAfterChange);
    }
    if (!withSymbol)
        in.gravyrID = recordRow;
    // 5.
    g.aktiv = true;
    g.typ = kEngravingAnchor;
    g.page_Ref = doc().pageSetting.ref_nuSida;
    g.x1 = at.x();
    g.y1 = at.y();
    g.symbol_Ref = in.filID_EDS;
    g.value1 = in.gravyrID;
    g.undoID = undoID;
    row = storeAt(row, g, put_pageGravyr, add_pageGravyr);
    if (row <= 0)
        return 0;
    // The header moves on only after the placement has been stored, so a placement that failed
    // does not use up an identity.
    if (newIdentity) {
        pageGravyr h = get_pageGravyr(0);
        h.undoID = undoID;
        put_pageGravyr(0, h);
    }
    doc().pageModified = true;
    return row;
}

// The anchor's filID leads back to the placement row. Only the position is written, and the kind
// test keeps a cleared row from getting coordinates.
void store_moved_gravyr(int anchor)
{
    const OpenPageState& p = page();
    if (!p.e_gfx.inRange(anchor))
        return;
    const objektRecord& a = p.e_gfx[anchor];
    if (a.filID <= 0 || a.filID >= familyRowCount<pageGravyr>())
        return;
    pageGravyr g = get_pageGravyr(a.filID);
    if (g.typ != kEngravingAnchor)
        return;
    g.x1 = a.x1;
    g.y1 = a.y1;
    put_pageGravyr(a.filID, g);
    doc().pageModified = true;
}

void delete_gravyr(int row, qint32 undoID)
{
    if (row <= 0 || row >= familyRowCount<pageGravyr>())
        return;
    if (undoID >= 1) {
        const pageGravyr g = get_pageGravyr(row);
        if (g.undoID != undoID)
            return;
        // Only a free engraving's value1 is a record row. For a symbol it is a number from 1 to 4,
        // and clearing that row would wipe the record of some other engraving.
        if (g.symbol_Ref == 0 && g.value1 > 0 && g.value1 < familyRowCount<symbolGravyrTyp_v2>())
            put_symbolGravyrTyp_v2(g.value1, symbolGravyrTyp_v2 {});
    }
    put_pageGravyr(row, pageGravyr {});
    doc().pageModified = true;
}

EngravingInput& engravingPlacementInput()
{
    // One object lives for the whole run and each caller gets the same one, so values from an
    // earlier placement stay until they are overwritten.
    static EngravingInput input;
    return input;
}
