// Page copy blocks in copy buffer A: writing a page's block and creating a page from one.
#include "editor/page_copy.h"

#include "editor/select_all.h"
#include "editor/selection_copy.h"
#include "model/copy_buffer_a.h"
#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/list_service.h"
#include "model/page_numbers.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "model/record_families_pages.h"
#include "model/translation_slots.h"
#include "render/page_open.h"
#include "render/project_tree.h"
#include "session/page_properties.h"

namespace
{

// Moves whole pages through copy buffer A as flat runs of records whose meaning lies only in their
// position. Copying writes the page record, slot 0 texts, designation names and translated texts
// in a fixed order, and pasting reads them back by offset, so the two functions must change
// together. The header has to stand at record 0 before a page is copied, because it holds the page
// count that numbers each block. Designations travel as names and languages as ids, which
// paste_page looks up again in the project it pastes into.
constexpr int kSlots = kTranslationSlots - 1; // the translation slots 1 to 15
// A list page of that type exists already with the designation.
constexpr int kListPageExistsError = 41;

// The language id travels in y2, where 0 means that the record names no language.
copyRecord_Memory blockRecord(qint32 ordinal, const QString& text = QString(), qint32 languageId = 0)
{
    copyRecord_Memory r;
    r.aktiv = true;
    r.loggNr = ordinal;
    r.text = text;
    r.y2 = languageId;
    return r;
}

// The result of the read is dropped, so paste_page checks the buffer size before it reads past the
// page record.
copyRecord_Memory recordAt(int index)
{
    copyRecord_Memory r;
    get_copyRecord_A(index, r);
    return r;
}

} // namespace

// Index -1 appends, so the buffer must be empty here: copy_page_to_bufferA looks for the header at
// record 0 and refuses to copy without it.
void append_page_copy_header()
{
    copyRecord_Memory header;
    header.typ = kPageCopyHeaderTyp;
    header.aktiv = true;
    put_copyRecord_A(-1, header);
}

bool copy_page_to_bufferA(int row)
{
    const pageSummary page = get_pageSummary(row);
    copyRecord_Memory header;
    if (row <= 0 || !page.aktiv || !get_copyRecord_A(0, header) || header.typ != kPageCopyHeaderTyp)
        return false;
    const qint32 ordinal = header.x1 + 1;
    doc().pageSetting.loggNr = ordinal;
    const auto& languages = doc().projectSetting.translationLang;

    copyRecord_Memory pageRecord = blockRecord(ordinal);
    pageRecord.typ = kPageCopyPageTyp;
    pageRecord.y2 = page.sidnummer;
    pageRecord.objektNr = page.header_bibID;
    pageRecord.textH = page.typ;
    pageRecord.textJust = page.gridSettingOn ? 1 : 0;
    pageRecord.textRot = page.gridSetting;
    pageRecord.undoFilID = row;
    put_copyRecord_A(-1, pageRecord);

    copyRecord_Memory first = blockRecord(ordinal, page.beskrivning1[0], languages[0]);
    // The layout is held in ten-thousandths: 25000 is pasted as 2.5, and only for page type 2.
    first.x1 = page.layoutX;
    first.y1 = page.layoutY;
    first.x2 = kPageCopyMarker;
    put_copyRecord_A(-1, first);
    // This record and the own texts after it carry no language id; on pasting they borrow the one
    // from the first description.
    put_copyRecord_A(-1, blockRecord(ordinal, page.beskrivning2[0]));
    for (int k = 0; k < kPageOwnTexts; ++k)
        put_copyRecord_A(-1, blockRecord(ordinal, page.sidTexter[k][0]));
    QString inst, loc, func;
    get_page_designation_names(row, inst, loc, func);
    for (const QString& name : { inst, loc, func })
        put_copyRecord_A(-1, blockRecord(ordinal, name));
    // These start at offset 26, 15 records per own text: text k in slot s lies at 26 + k * 15 + (s
    // - 1), so k = 2 and s = 3 gives 58.
    for (int k = 0; k < kPageOwnTexts; ++k)
        for (int s = 1; s <= kSlots; ++s)
            put_copyRecord_A(-1, blockRecord(ordinal, page.sidTexter[k][s], languages[s]));
    // The two descriptions alternate from offset 326; slot 15 fills 354 and 355, the last of the
    // 356 records.
    for (int s = 1; s <= kSlots; ++s) {
        put_copyRecord_A(-1, blockRecord(ordinal, page.beskrivning1[s], languages[s]));
        put_copyRecord_A(-1, blockRecord(ordinal, page.beskrivning2[s], languages[s]));
    }
    header.x1 = ordinal;
    put_copyRecord_A(0, header);

    if (page.typ >= 1 && page.typ <= 9) {
        // With its wire specifications laid out, so that the selection takes them too.
        oppnaSida(0, 0, 1, 0, 0, row, 0);
        // If the page did not open, another one may still be showing, and its objects would be
        // copied behind this block.
        if (doc().pageSetting.ref_nuSida == row) {
            select_all_objects();
            copy_selection(true, true, CopyDestination::BufferA, QString(), SelectionScope::All, 0, true);
        }
    }
    return true;
}

int paste_page(int index, int& type)
{
    const copyRecord_Memory pageRecord = recordAt(index);
    type = pageRecord.textH;
    // The type is handed out even when the block is refused. With a header and one block the
    // buffer has 357 records, so index 1 just fits.
    if (pageRecord.typ != kPageCopyPageTyp
        || static_cast<int>(copyBufferA().size()) < index + kPageCopyBlockRecords)
        return 0;
    if (is_lista_type(type) && exists_page_of_typ(pageRecord.x1, pageRecord.y1, pageRecord.x2, type)) {
        // A list is made from the project's own data, once per designation: the user learns
        // why no page came.
        errorMsg().text1 = page_type_name(type);
        errorMsg().visa(kListPageExistsError);
        return 0;
    }

    NewEditPageFields fields;
    fields.installation = recordAt(index + 23).text;
    fields.location = recordAt(index + 24).text;
    fields.func = recordAt(index + 25).text;
    const qint32 inst = find_instSummary(fields.installation);
    const qint32 loc = find_locSummary(fields.location);
    const qint32 func = find_funcSummary(fields.func);
    qint32 number = pageRecord.y2;
    // A page number already taken under the same designation is replaced by the next one, or by
    // 99999999 when none is given.
    if (find_page_by_sidnummer(inst, loc, func, number, 0) > 0) {
        number = next_sidnummer(inst, loc, func);
        if (number < 0)
            number = 99999999;
    }
    fields.pageNumber = number;
    fields.gridSettingOn = pageRecord.textJust == 1;
    // A stored grid of 0 becomes 1.0; otherwise 5000 gives 0.5.
    fields.gridSet = pageRecord.textRot == 0 ? 1.0 : pageRecord.textRot / 10000.0;
    fields.ph_bibID = pageRecord.objektNr;

    // Each text goes into slot 0 and, when the block names its language, into the slot of
    // the same language in this project.
    const copyRecord_Memory first = recordAt(index + 1);
    const bool withLanguages = first.x2 == kPageCopyMarker;
    const auto slotOf = [withLanguages](const copyRecord_Memory& r) {
        return withLanguages && r.y2 > 0 ? translation_find_project_slot(r.y2) : 0;
    };
    PastePageTexts texts;
    // With slot0 false, a text whose language has no slot in this project is dropped.
    const auto put = [&slotOf](translationArray15& target, const copyRecord_Memory& r, bool slot0) {
        if (slot0)
            target[0] = r.text;
        const int slot = slotOf(r);
        if (slot > 0 && slot < kTranslationSlots)
            target[slot] = r.text;
    };
    if (type == 2) {
        fields.layoutX = first.x1 / 10000.0;
        fields.layoutY = first.y1 / 10000.0;
    }
    put(texts.beskrivning1, first, true);
    copyRecord_Memory second = recordAt(index + 2);
    second.y2 = first.y2;
    put(texts.beskrivning2, second, true);
    for (int k = 0; k < kPageOwnTexts; ++k) {
        copyRecord_Memory r = recordAt(index + 3 + k);
        r.y2 = first.y2;
        put(texts.sidTexter[k], r, true);
    }
    if (withLanguages) {
        for (int k = 0; k < kPageOwnTexts; ++k)
            for (int s = 1; s <= kSlots; ++s)
                put(texts.sidTexter[k], recordAt(index + 26 + k * kSlots + (s - 1)), false);
        for (int s = 1; s <= kSlots; ++s) {
            const copyRecord_Memory d1 = recordAt(index + 326 + 2 * (s - 1));
            copyRecord_Memory d2 = recordAt(index + 327 + 2 * (s - 1));
            d2.y2 = d1.y2;
            put(texts.beskrivning1, d1, false);
            put(texts.beskrivning2, d2, false);
        }
    }
    // The fields take the texts of the project's current slot only; the full set goes along in
    // texts.
    const int slot = projectTranslationSlot();
    fields.description1 = texts.beskrivning1[slot];
    fields.description2 = texts.beskrivning2[slot];
    for (int k = 0; k < kPageOwnTexts; ++k)
        fields.egnaTexter[k] = texts.sidTexter[k][slot];
    return apply_newEditPage(0, type, fields, &texts);
}
