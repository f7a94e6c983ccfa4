// Collectors and writers of the project's translatable texts, kind by kind.
#include "model/translation_project_texts.h"

#include "model/circuit_analysis_service.h"
#include "model/crossref_addresses.h"
#include "model/designations.h"
#include "model/number_helpers.h"
#include "model/page_numbers.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

#include <QHash>

namespace
{

// Gathers the project's translatable texts from the record store into one list of rows, and writes
// changed rows back into the records. A row carries a kind code, a record row, a key (a GUID, or
// empty for project settings), the texts and a readable context. translation_collect_project_texts
// runs the collectors in a fixed order; translation_write_project_texts passes changed rows by
// kind code to a writer, which finds the record again by row and key, by key alone, or for
// settings by the code's number. Collector and writer of a kind must therefore agree on its code,
// numbering and key. Writers of texts shown in the tree raise treeNeedUpdate.
QString pageAddress(qint32 pageRow)
{
    return get_crossRef_address(0, pageRow, 0, -1, 0, 0);
}

// The count includes row 0, which the scans here leave out, so usable rows run from 1 to count -
// 1. A stored reference of 0 or less is treated as no reference.
int familyRows(StoreFamily family)
{
    return doc().store.table(family).rowCount();
}

// The number at the end of a kind code ("se12" gives 12); 0 without digits.
int kindNumber(const QString& kind)
{
    return get_number_value(kind);
}

// Strips both ends of each slot. The writers of project settings, page text fields ("se") and
// macro texts store their texts through this.
translationArray15 trimmed(const translationArray15& texts)
{
    translationArray15 result;
    for (int s = 0; s < kTranslationSlots; ++s)
        result[std::size_t(s)] = texts[std::size_t(s)].trimmed();
    return result;
}

void collectPageTexts(TranslationRows& rows)
{
    // Many texts share a page: each page's address is worked out once.
    QHash<qint32, QString> addresses;
    const QString kind = QStringLiteral("t");
    const int count = familyRows(StoreFamily::pageText);
    for (int r = 1; r < count; ++r) {
        const pageText t = get_pageText(r);
        // Texts that belong to a symbol are not listed here; collectSymbolLabels reaches the label
        // texts among them through the symbol's logic rows.
        if (!t.aktiv || t.typ != 1 || t.symbol_Ref != 0)
            continue;
        auto address = addresses.constFind(t.page_Ref);
        // The iterator is used before the next insert into the hash, so a later rehash cannot
        // leave it dangling.
        if (address == addresses.constEnd())
            address = addresses.insert(t.page_Ref, pageAddress(t.page_Ref));
        rows.add_text_row(kind, r, t.guid, t.text, *address);
    }
}

// Page descriptions and page text fields: listed only when their base text is set.
void collectPageSummaries(TranslationRows& rows)
{
    const int count = familyRows(StoreFamily::pageSummary);
    for (int r = 1; r < count; ++r) {
        const pageSummary p = get_pageSummary(r);
        if (!p.aktiv)
            continue;
        // The row of a page summary is itself the page row, so no page reference has to be looked
        // up.
        const QString address = pageAddress(r);
        if (!p.beskrivning1[0].isEmpty())
            rows.add_text_row(QStringLiteral("sd1"), r, p.guid, p.beskrivning1, address);
        if (!p.beskrivning2[0].isEmpty())
            rows.add_text_row(QStringLiteral("sd2"), r, p.guid, p.beskrivning2, address);
        for (int n = 1; n <= kPageOwnTexts; ++n) {
            // Codes count from 1 and the array from 0: "se3" is sidTexter[2]. writePageSummary
            // makes the same shift.
            const translationArray15& group = p.sidTexter[std::size_t(n - 1)];
            if (!group[0].isEmpty())
                rows.add_text_row(QStringLiteral("se%1").arg(n), r, p.guid, group, address);
        }
    }
}

// The groups are indexed by the code's own number, without a shift: "pd1" is groups[1]. `last`
// must therefore be a valid index of the array passed in. Settings are no store records, so their
// rows carry -1 and an empty key, and writeSettingGroup finds the group from the kind code alone.
void collectSettingGroups(
    TranslationRows& rows, const QString& prefix, int first, int last, const translationArray15* groups)
{
    for (int n = first; n <= last; ++n) {
        if (!groups[n][0].isEmpty())
            rows.add_text_row(prefix + QString::number(n), -1, QString(), groups[n], QString());
    }
}

void collectProjectSettings(TranslationRows& rows)
{
    const projectSetting_Memory& s = doc().projectSetting;
    collectSettingGroups(rows, QStringLiteral("pd"), 1, 5, s.projektData.data());
    collectSettingGroups(rows, QStringLiteral("pe"), 1, 20, s.egnaTexter.data());
    // Two arrays share the prefix "pl"; only the number tells them apart, so their ranges must not
    // overlap.
    collectSettingGroups(rows, QStringLiteral("pl"), 10, 19, s.projektPageNameArray.data());
    collectSettingGroups(rows, QStringLiteral("pl"), 70, 75, s.projektExtListNameArray.data());
}

void collectRevisionTexts(TranslationRows& rows)
{
    const int count = familyRows(StoreFamily::revRefSymbol);
    for (int r = 1; r < count; ++r) {
        const revRefSymbol rev = get_revRefSymbol(r);
        if (!rev.aktiv)
            continue;
        const QString address = pageAddress(rev.page_Ref);
        // Both rows carry the same record row and GUID. The kind code alone tells writeRevision
        // which of the two texts to replace.
        rows.add_text_row(QStringLiteral("rk"), r, rev.guid, rev.short_revision_text, address);
        rows.add_text_row(QStringLiteral("rl"), r, rev.guid, rev.long_revision_text, address);
    }
}

// Where a placed symbol sits, followed by its designation in parentheses.
QString symbolAddress(qint32 symbolRow)
{
    return get_crossRef_address(symbolRow, 0, 0, 0, 0, 0) + QStringLiteral(" (")
        + get_objekt_designation(symbolRow, 0, 0, 0, false) + QLatin1Char(')');
}

void collectCableComments(TranslationRows& rows)
{
    const int count = familyRows(StoreFamily::daraCable);
    for (int r = 1; r < count; ++r) {
        const daraCable cable = get_daraCable(r);
        if (!cable.aktiv)
            continue;
        // The cable record is placed through its parts: the part found here supplies the page for
        // the context. A cable without one is not listed.
        const qint32 part = find_pageKabelPart_row(r);
        if (part <= 0)
            continue;
        const QString context = pageAddress(get_pageKabelPart(part).page_Ref) + QStringLiteral(" (")
            + get_objekt_designation(0, r, 0, 0, false) + QLatin1Char(')');
        rows.add_text_row(QStringLiteral("kk"), r, cable.guid, cable.kommentar, context);
    }
}

// Only specifications of kind 162 are listed and looked up by key. Kind 163 takes part as a
// receiver, when writeWireSpecComment passes a comment on.
constexpr qint32 kWireSpecTyp = 162;
constexpr qint32 kFollowingWireSpecTyp = 163;

// The wire specification that leads the potential `spec` lies on: the one the circuit analysis
// spread over its wire. 0 when the specification lies on no wire (its logic links do not point
// at existing logic rows) or no analysis is installed.
qint32 leadingWireSpec(const pageWireSpec& spec)
{
    const int logicRows = familyRows(StoreFamily::pageLogic);
    // Both links are checked against the row count before the analysis is asked, so it is not
    // given a row that does not exist.
    const bool onWire = spec.aktiv && spec.logic_back > 0 && spec.logic_back < logicRows
        && spec.logic_forw > 0 && spec.logic_forw < logicRows;
    CircuitAnalysis* analysis = circuitAnalysis();
    // The result 0 never equals a scanned row, because scans start at 1. A specification off any
    // wire is thus neither listed nor overwritten as a follower.
    return onWire && analysis ? analysis->wireSpecOnPotential(spec.logic_back, spec.logic_forw) : 0;
}

// Only the leading specification of a potential is listed: the ones following it show its
// comment and take it over when it changes.
void collectWireSpecComments(TranslationRows& rows)
{
    const int count = familyRows(StoreFamily::pageWireSpec);
    for (int r = 1; r < count; ++r) {
        const pageWireSpec spec = get_pageWireSpec(r);
        // If rows 4, 7 and 9 lie on one potential led by row 4, leadingWireSpec gives 4 for all
        // three, and only row 4 equals its own result.
        if (spec.typ == kWireSpecTyp && leadingWireSpec(spec) == r)
            rows.add_text_row(
                QStringLiteral("ws"), r, spec.guid, spec.wireKommentar, pageAddress(spec.page_Ref));
    }
}

// The comment and the text lines of an engraving text row, listed under "gb" and "gt<i>/<n>".
void addEngravingRows(TranslationRows& rows, qint32 engravingRow, int reference, const QString& context)
{
    // The callers pass row numbers stored in other records, so the number is checked here before
    // the record is fetched.
    if (engravingRow <= 0 || engravingRow >= familyRows(StoreFamily::symbolGravyrTyp_v2))
        return;
    const symbolGravyrTyp_v2 e = get_symbolGravyrTyp_v2(engravingRow);
    if (!e.aktiv || e.gravyrID <= 0)
        return;
    rows.add_text_row(QStringLiteral("gb"), engravingRow, e.guid, e.gravyrKommentar, context);
    // Lines without any text are left out by add_text_row, so the unused lines of a plate add
    // nothing.
    for (int n = 1; n <= kEngravingLines; ++n) {
        rows.add_text_row(QStringLiteral("gt%1/%2").arg(reference).arg(n), engravingRow, e.guid,
            e.textRad[std::size_t(n - 1)], context);
    }
}

constexpr qint32 kEngravingPlacementTyp = 253;

// Decides which symbols have their gravyrID entries followed. An offline symbol adds no rows,
// whatever its kind.
bool carriesEngravings(const pageSymbol_Memory& s)
{
    return s.aktiv && !s.offline && (s.typ == 10 || s.typ == 140 || s.typ == 142 || s.typ == 148);
}

void collectEngravings(TranslationRows& rows)
{
    const int placements = familyRows(StoreFamily::pageGravyr);
    for (int r = 1; r < placements; ++r) {
        const pageGravyr g = get_pageGravyr(r);
        // Engravings placed on a page by themselves get reference 0. Those carried by a symbol are
        // left to the second loop, which numbers its references from 1.
        if (g.aktiv && g.typ == kEngravingPlacementTyp && g.symbol_Ref == 0)
            addEngravingRows(rows, g.value1, 0, pageAddress(g.page_Ref));
    }
    const int symbols = familyRows(StoreFamily::pageSymbol_Memory);
    for (int r = 1; r < symbols; ++r) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(r);
        if (!carriesEngravings(s))
            continue;
        for (int i = 1; i <= int(s.gravyrID.size()); ++i) {
            // An entry of 0 or less holds no engraving, but it still uses up its number: with
            // entries 0 and 8, engraving row 8 is listed under reference 2.
            if (s.gravyrID[std::size_t(i - 1)] > 0)
                addEngravingRows(rows, s.gravyrID[std::size_t(i - 1)], i, symbolAddress(r));
        }
    }
}

bool carriesLabels(const pageSymbol_Memory& s)
{
    const bool typed = (s.typ >= 140 && s.typ <= 143) || s.typ == 145 || s.typ == 148 || s.typ == 149;
    return s.aktiv && !s.offline && typed && s.editableText >= 1;
}

// The page text rows of a symbol's labels in label order: the symbol's own logic rows of kind
// 146 or 147 from its first logic row on, each with a text row of the symbol. Collecting and
// writing back count the same rows, so label n is always the same text.
std::vector<qint32> symbolLabelTexts(qint32 symbolRow, const pageSymbol_Memory& s)
{
    std::vector<qint32> texts;
    const int logicRows = familyRows(StoreFamily::pageLogic);
    const int textRows = familyRows(StoreFamily::pageText);
    bool inside = false;
    // Starting no lower than 1 keeps row 0 out when logicStart is 0 or negative.
    for (int l = std::max(1, s.logicStart); l < logicRows; ++l) {
        const pageLogic logic = get_pageLogic(l);
        const bool belongs
            = logic.aktiv && logic.symbol_Ref == symbolRow && (logic.typ == 146 || logic.typ == 147);
        if (!belongs) {
            // The symbol's label rows are taken as one unbroken run. If rows 11 and 12 belong and
            // 13 does not, the scan ends at 13, and a matching row 14 is not counted. Before the
            // run starts, other rows are merely passed over.
            if (inside)
                break;
            continue;
        }
        inside = true;
        // A label row without a valid text of this symbol does not end the run and gets no number.
        // With rows 11, 12 and 13 in the run and no text at 12, "lt1" comes from row 11 and "lt2"
        // from row 13.
        if (logic.connectionRef > 0 && logic.connectionRef < textRows
            && get_pageText(logic.connectionRef).symbol_Ref == symbolRow)
            texts.push_back(logic.connectionRef);
    }
    return texts;
}

void collectSymbolLabels(TranslationRows& rows)
{
    const int count = familyRows(StoreFamily::pageSymbol_Memory);
    for (int r = 1; r < count; ++r) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(r);
        if (!carriesLabels(s))
            continue;
        const std::vector<qint32> texts = symbolLabelTexts(r, s);
        for (std::size_t j = 0; j < texts.size(); ++j) {
            // The row and GUID are those of the symbol, not of the page text. writeSymbolLabel has
            // to rebuild the list and pick the text by the number in the code.
            rows.add_text_row(
                QStringLiteral("lt%1").arg(j + 1), r, s.guid, get_pageText(texts[j]).text, symbolAddress(r));
        }
    }
}

constexpr qint32 kIoListSymbolTyp = 148;
constexpr qint32 kIoPointSymbolTyp = 149;

// The placed symbol of an active IO-list row when that symbol is active and on a page; 0 else.
qint32 ioListSymbol(const IOlistTyp& io)
{
    // The range test comes before the fetch below, because ref_EDS is a stored number that may
    // point past the last symbol.
    if (!io.aktiv || io.ref_EDS <= 0 || io.ref_EDS >= familyRows(StoreFamily::pageSymbol_Memory))
        return 0;
    const pageSymbol_Memory s = get_pageSymbol_Memory(io.ref_EDS);
    return s.aktiv && !s.offline ? io.ref_EDS : 0;
}

void collectIoLists(TranslationRows& rows)
{
    const int count = familyRows(StoreFamily::IOlistTyp);
    for (int r = 1; r < count; ++r) {
        const IOlistTyp io = get_IOlistTyp(r);
        const qint32 symbolRow = ioListSymbol(io);
        if (symbolRow == 0)
            continue;
        const pageSymbol_Memory s = get_pageSymbol_Memory(symbolRow);
        QString kind;
        // The number behind "li" is the linked row. If row 5 sits on a kind 148 symbol and links
        // to row 12, it is listed as "li12". Row 12, on a kind 149 symbol and linked back to row
        // 5, is not listed itself; writeIoList gives it the description when "li12" is written.
        if (s.typ == kIoListSymbolTyp)
            kind = io.refIO_EDO > 0 ? QStringLiteral("li%1").arg(io.refIO_EDO) : QStringLiteral("li");
        else if (s.typ == kIoPointSymbolTyp && io.refIO_EDO == 0)
            kind = QStringLiteral("li");
        else
            continue;
        // The key is the GUID of the symbol while the record row is that of the IO list.
        // writeIoList checks the pair in the same way.
        rows.add_text_row(kind, r, s.guid, io.IObeskrivning, symbolAddress(symbolRow));
    }
}

// The collector and writeMacroText share this test, so a macro that was listed is looked up under
// the same conditions.
bool isMacroWithTexts(const pageMacroLayoutTyp& m)
{
    return m.aktiv && (m.typ == 200 || m.typ == 205) && m.filID_EDS == 0;
}

void collectMacroTexts(TranslationRows& rows)
{
    const int count = familyRows(StoreFamily::pageMacroLayoutTyp);
    for (int r = 1; r < count; ++r) {
        const pageMacroLayoutTyp m = get_pageMacroLayoutTyp(r);
        if (!isMacroWithTexts(m))
            continue;
        for (int i = 1; i <= kMacroTexts; ++i) {
            // "ls1" is texter[0]; writeMacroText applies the same shift.
            const translationArray15& text = m.texter[std::size_t(i - 1)].manText;
            if (!text[0].isEmpty())
                rows.add_text_row(QStringLiteral("ls%1").arg(i), r, m.guid, text, pageAddress(m.page_Ref));
        }
    }
}

// One collector serves installations, locations and functions. `get` fetches the record, and
// `name` points to the member shown as context, where other kinds show a page address.
template <class Record>
void collectDesignations(
    TranslationRows& rows, const QString& kind, StoreFamily family, Record (*get)(int), QString Record::*name)
{
    const int count = familyRows(family);
    for (int r = 1; r < count; ++r) {
        const Record d = get(r);
        if (d.aktiv && !d.beskrivning1[0].isEmpty())
            rows.add_text_row(kind, r, d.guid, d.beskrivning1, d.*name);
    }
}

// The row a keyed writer may write: below the row count, `guid` equal to the key.
template <class Record>
bool keyedRow(StoreFamily family, Record (*get)(int), const TranslationRow& row, Record& record)
{
    // This also turns away a row number of -1, as settings rows carry.
    if (row.recordIndex <= 0 || row.recordIndex >= familyRows(family))
        return false;
    record = get(row.recordIndex);
    // Comparing the GUID keeps a text from landing in another record that has taken over the row
    // number since collecting. `record` is filled even when the result is false, so callers must
    // use it only after true.
    return record.guid == row.key;
}

// The first active row whose GUID equals the key; 0 when none.
template <class Record> int firstActiveWithKey(StoreFamily family, Record (*get)(int), const QString& key)
{
    const int count = familyRows(family);
    for (int r = 1; r < count; ++r) {
        const Record d = get(r);
        if (d.aktiv && d.guid == key)
            return r;
    }
    return 0;
}

// Designation descriptions: each differing slot is written and the tree shows it.
template <class Record>
bool writeDesignation(const TranslationRows& rows, int i, StoreFamily family, Record (*get)(int),
    void (*put)(int, const Record&), bool& treeNeedUpdate)
{
    // The search goes by GUID alone and ignores the row number, so a record that has moved to
    // another row is still found.
    const int r = firstActiveWithKey(family, get, rows.row(i).key);
    if (r == 0)
        return false;
    Record d = get(r);
    const translationArray15 texts = rows.slotTexts(i, d.beskrivning1);
    // Compared before the assignment, since afterwards the two would be equal. The flag is only
    // raised, never lowered, so one flag can serve a whole run of rows.
    if (texts != d.beskrivning1)
        treeNeedUpdate = true;
    d.beskrivning1 = texts;
    put(r, d);
    return true;
}

bool writePageSummary(const TranslationRows& rows, int i, bool& treeNeedUpdate)
{
    const TranslationRow& row = rows.row(i);
    pageSummary page;
    if (!keyedRow(StoreFamily::pageSummary, get_pageSummary, row, page))
        return false;
    if (row.kind == QLatin1String("sd1") || row.kind == QLatin1String("sd2")) {
        // A reference into the local copy: the new texts reach the store only through
        // put_pageSummary at the end.
        translationArray15& field = row.kind == QLatin1String("sd1") ? page.beskrivning1 : page.beskrivning2;
        const translationArray15 texts = rows.slotTexts(i, field);
        if (texts != field)
            treeNeedUpdate = true;
        field = texts;
    } else {
        const int n = kindNumber(row.kind);
        // The number becomes an array index below, so a code outside the range must stop here.
        if (n < 1 || n > kPageOwnTexts)
            return false;
        translationArray15& group = page.sidTexter[std::size_t(n - 1)];
        group = trimmed(rows.slotTexts(i, group));
    }
    put_pageSummary(row.recordIndex, page, true);
    return true;
}

bool writeSettingGroup(const TranslationRows& rows, int i, bool& treeNeedUpdate)
{
    const QString& kind = rows.row(i).kind;
    const int n = kindNumber(kind);
    projectSetting_Memory& s = doc().projectSetting;
    translationArray15* group = nullptr;
    bool shownInTree = false;
    // The number is the index itself, as in collectSettingGroups: "pl12" selects
    // projektPageNameArray[12] and "pl72" selects projektExtListNameArray[72]. The pointer leads
    // into the live settings, so the assignment at the end needs no separate put.
    if (kind.startsWith(QLatin1String("pd")) && n >= 1 && n <= 5)
        group = &s.projektData[std::size_t(n)];
    else if (kind.startsWith(QLatin1String("pe")) && n >= 1 && n <= 20)
        group = &s.egnaTexter[std::size_t(n)];
    else if (kind.startsWith(QLatin1String("pl")) && n >= 10 && n <= 19)
        group = &s.projektPageNameArray[std::size_t(n)], shownInTree = true;
    else if (kind.startsWith(QLatin1String("pl")) && n >= 70 && n <= 79)
        group = &s.projektExtListNameArray[std::size_t(n)], shownInTree = true;
    if (group == nullptr)
        return false;
    const translationArray15 texts = rows.slotTexts(i, *group);
    // Only the "pl" groups ask for a tree update, and the test has to come before the group is
    // overwritten.
    if (shownInTree && texts != *group)
        treeNeedUpdate = true;
    *group = trimmed(texts);
    return true;
}

bool writePageText(const TranslationRows& rows, int i)
{
    pageText t;
    if (!keyedRow(StoreFamily::pageText, get_pageText, rows.row(i), t))
        return false;
    t.text = rows.slotTexts(i, t.text);
    put_pageText(rows.row(i).recordIndex, t);
    return true;
}

bool writeRevision(const TranslationRows& rows, int i)
{
    revRefSymbol rev;
    if (!keyedRow(StoreFamily::revRefSymbol, get_revRefSymbol, rows.row(i), rev))
        return false;
    // Whatever is not "rk" goes to the long text, so the caller must pass only "rk" and "rl" rows.
    translationArray15& field
        = rows.row(i).kind == QLatin1String("rk") ? rev.short_revision_text : rev.long_revision_text;
    field = rows.slotTexts(i, field);
    put_revRefSymbol(rows.row(i).recordIndex, rev);
    return true;
}

bool writeCableComment(const TranslationRows& rows, int i)
{
    // Found by GUID alone, like the designations. The cable part that supplied the context when
    // collecting is not needed for writing.
    const int r = firstActiveWithKey(StoreFamily::daraCable, get_daraCable, rows.row(i).key);
    if (r == 0)
        return false;
    daraCable cable = get_daraCable(r);
    cable.kommentar = rows.slotTexts(i, cable.kommentar);
    put_daraCable(r, cable);
    return true;
}

// The leading specification gets the comment first, then every other specification of kind
// 162 and after them every one of kind 163 that its potential leads to it.
bool writeWireSpecComment(const TranslationRows& rows, int i)
{
    const int count = familyRows(StoreFamily::pageWireSpec);
    qint32 leading = 0;
    // The search looks for an active kind 162 row with the key and stops at the first one.
    for (int r = 1; r < count && leading == 0; ++r) {
        const pageWireSpec spec = get_pageWireSpec(r);
        if (spec.aktiv && spec.typ == kWireSpecTyp && spec.guid == rows.row(i).key)
            leading = r;
    }
    if (leading == 0)
        return false;
    pageWireSpec spec = get_pageWireSpec(leading);
    const translationArray15 texts = rows.slotTexts(i, spec.wireKommentar);
    spec.wireKommentar = texts;
    put_pageWireSpec(leading, spec);
    // With row 4 leading, row 7 of kind 163 and row 9 of kind 162 on its potential, the records
    // are stored in the order 4, 9, 7.
    for (const qint32 typ : { kWireSpecTyp, kFollowingWireSpecTyp }) {
        for (int r = 1; r < count; ++r) {
            pageWireSpec following = get_pageWireSpec(r);
            if (r == leading || following.typ != typ || leadingWireSpec(following) != leading)
                continue;
            // Followers get the texts worked out for the leading row, not a merge with their own,
            // so the whole potential ends up with one comment.
            following.wireKommentar = texts;
            put_pageWireSpec(r, following);
        }
    }
    return true;
}

bool writeEngraving(const TranslationRows& rows, int i)
{
    const TranslationRow& row = rows.row(i);
    symbolGravyrTyp_v2 e;
    if (!keyedRow(StoreFamily::symbolGravyrTyp_v2, get_symbolGravyrTyp_v2, row, e))
        return false;
    if (row.kind == QLatin1String("gb")) {
        e.gravyrKommentar = rows.slotTexts(i, e.gravyrKommentar);
    } else {
        // "gt<reference>/<line>": the reference 0..4, the line 1..15.
        const int slash = row.kind.indexOf(QLatin1Char('/'));
        if (slash < 0)
            return false;
        bool referenceOk = false;
        bool lineOk = false;
        // For "gt2/5" the slash is at 3, so the reference is "2", the line is "5" and the text is
        // textRad[4].
        const int reference = row.kind.mid(2, slash - 2).toInt(&referenceOk);
        const int line = row.kind.mid(slash + 1).toInt(&lineOk);
        // The two flags are needed because toInt gives 0 on failure and 0 is a valid reference.
        if (!referenceOk || !lineOk || reference < 0 || reference > 4 || line < 1 || line > kEngravingLines)
            return false;
        translationArray15& text = e.textRad[std::size_t(line - 1)];
        text = rows.slotTexts(i, text);
    }
    put_symbolGravyrTyp_v2(row.recordIndex, e);
    return true;
}

bool writeSymbolLabel(const TranslationRows& rows, int i)
{
    const TranslationRow& row = rows.row(i);
    pageSymbol_Memory s;
    if (!keyedRow(StoreFamily::pageSymbol_Memory, get_pageSymbol_Memory, row, s))
        return false;
    const int n = kindNumber(row.kind);
    const std::vector<qint32> texts = symbolLabelTexts(row.recordIndex, s);
    // Fails when the symbol now has fewer labels than the number asks for; nothing is written
    // then.
    if (n < 1 || n > int(texts.size()))
        return false;
    const qint32 textRow = texts[std::size_t(n - 1)];
    // The symbol serves only to find the label. The record that changes is the page text.
    pageText t = get_pageText(textRow);
    t.text = rows.slotTexts(i, t.text);
    put_pageText(textRow, t);
    return true;
}

bool writeIoList(const TranslationRows& rows, int i)
{
    const TranslationRow& row = rows.row(i);
    const int count = familyRows(StoreFamily::IOlistTyp);
    if (row.recordIndex <= 0 || row.recordIndex >= count)
        return false;
    IOlistTyp io = get_IOlistTyp(row.recordIndex);
    // The tests run from left to right, so the symbol is fetched only once ref_EDS is known to be
    // in range.
    if (!io.aktiv || io.ref_EDS <= 0 || io.ref_EDS >= familyRows(StoreFamily::pageSymbol_Memory)
        || get_pageSymbol_Memory(io.ref_EDS).guid != row.key)
        return false;
    io.IObeskrivning = rows.slotTexts(i, io.IObeskrivning);
    put_IOlistTyp(row.recordIndex, io);
    // The IO point's own row, linked to this one, shows the same description.
    const int n = kindNumber(row.kind);
    // A plain "li" gives 0 and has no second row to update.
    if (n > 0 && n < count) {
        IOlistTyp point = get_IOlistTyp(n);
        // The point must link back to this row and sit on a kind 149 symbol. If it does not, it is
        // left alone, and the write still counts as done for the main row.
        if (point.aktiv && point.ref_EDS > 0 && point.refIO_EDO == row.recordIndex
            && point.ref_EDS < familyRows(StoreFamily::pageSymbol_Memory)
            && get_pageSymbol_Memory(point.ref_EDS).typ == kIoPointSymbolTyp) {
            point.IObeskrivning = io.IObeskrivning;
            put_IOlistTyp(n, point);
        }
    }
    return true;
}

bool writeMacroText(const TranslationRows& rows, int i)
{
    const TranslationRow& row = rows.row(i);
    const int n = kindNumber(row.kind);
    if (n < 1 || n > kMacroTexts)
        return false;
    const int count = familyRows(StoreFamily::pageMacroLayoutTyp);
    for (int r = 1; r < count; ++r) {
        pageMacroLayoutTyp m = get_pageMacroLayoutTyp(r);
        // Searched by GUID among the macros that can be listed; the first match takes the text,
        // and the row number from collecting is not used.
        if (isMacroWithTexts(m) && m.guid == row.key) {
            translationArray15& text = m.texter[std::size_t(n - 1)].manText;
            text = trimmed(rows.slotTexts(i, text));
            put_pageMacroLayoutTyp(r, m);
            return true;
        }
    }
    return false;
}

} // namespace

TranslationRows translation_collect_project_texts()
{
    // The rows hold the texts as they were when collected. Edits made in them reach the project
    // only through the write functions below.
    TranslationRows rows(doc().projectSetting.translationLang);
    collectPageTexts(rows);
    collectCableComments(rows);
    collectWireSpecComments(rows);
    collectEngravings(rows);
    collectSymbolLabels(rows);
    collectIoLists(rows);
    collectMacroTexts(rows);
    collectPageSummaries(rows);
    collectProjectSettings(rows);
    collectRevisionTexts(rows);
    collectDesignations<instSummary>(
        rows, QStringLiteral("in"), StoreFamily::instSummary, get_instSummary, &instSummary::installation);
    collectDesignations<locSummary>(
        rows, QStringLiteral("lo"), StoreFamily::locSummary, get_locSummary, &locSummary::location);
    collectDesignations<funcSummary>(
        rows, QStringLiteral("fu"), StoreFamily::funcSummary, get_funcSummary, &funcSummary::func);
    return rows;
}

// Checks the form of the code only; whether the record still exists is left to the writers. Exact
// codes are tried first, then "f" with one digit, then prefixes with a number range.
bool translation_kind_has_writer(const QString& kind)
{
    static const QStringList exact { "t", "sd1", "sd2", "in", "lo", "fu", "rk", "rl", "kk", "ws", "gb", "li",
        "dk", "ek", "kb", "eb", "ec", "et", "ef", "sb", "cb", "fn" };
    if (exact.contains(kind))
        return true;
    const int n = kindNumber(kind);
    // Codes such as "fu" and "fn" have already been accepted above. Of the other codes starting
    // with "f", only one followed by a single digit, such as "f3", passes.
    if (kind.startsWith(QLatin1Char('f')))
        return kind.size() == 2 && kind[1].isDigit();
    // A bare two-letter code ends here, so the ranges below see only codes with something behind
    // the prefix.
    if (kind.size() <= 2)
        return false;
    struct Range {
        const char* prefix;
        int low, high;
    };
    // "se12" passes because 12 lies in 1 to 20. "pl45" fits neither "pl" entry and is refused.
    // INT_MAX leaves the upper end open where the number depends on the project's records;
    // writeSymbolLabel and writeIoList compare it with the actual count.
    static const Range ranges[] = { { "se", 1, 20 }, { "gt", 0, 4 }, { "ls", 1, 9 }, { "lt", 1, INT_MAX },
        { "li", 1, INT_MAX }, { "pd", 1, 5 }, { "pe", 1, 20 }, { "pl", 10, 19 }, { "pl", 70, 79 },
        { "kt", 1, 2 }, { "dt", 1, INT_MAX } };
    for (const Range& r : ranges) {
        if (kind.startsWith(QLatin1String(r.prefix)) && n >= r.low && n <= r.high)
            return true;
    }
    return false;
}

// Returns true only when a record or setting was written. treeNeedUpdate is never reset here, so
// the caller must start it at false.
bool translation_write_project_row(const TranslationRows& rows, int i, bool& treeNeedUpdate)
{
    const QString& kind = rows.row(i).kind;
    // This check comes first so that the branches below can test prefixes alone: a code like
    // "pl45" is already gone.
    if (!translation_kind_has_writer(kind))
        return false;
    if (kind == QLatin1String("t"))
        return writePageText(rows, i);
    if (kind == QLatin1String("sd1") || kind == QLatin1String("sd2") || kind.startsWith(QLatin1String("se")))
        return writePageSummary(rows, i, treeNeedUpdate);
    if (kind.startsWith(QLatin1String("pd")) || kind.startsWith(QLatin1String("pe"))
        || kind.startsWith(QLatin1String("pl")))
        return writeSettingGroup(rows, i, treeNeedUpdate);
    if (kind == QLatin1String("rk") || kind == QLatin1String("rl"))
        return writeRevision(rows, i);
    if (kind == QLatin1String("kk"))
        return writeCableComment(rows, i);
    if (kind == QLatin1String("ws"))
        return writeWireSpecComment(rows, i);
    if (kind == QLatin1String("gb") || kind.startsWith(QLatin1String("gt")))
        return writeEngraving(rows, i);
    if (kind.startsWith(QLatin1String("lt")))
        return writeSymbolLabel(rows, i);
    if (kind.startsWith(QLatin1String("li")))
        return writeIoList(rows, i);
    if (kind.startsWith(QLatin1String("ls")))
        return writeMacroText(rows, i);
    if (kind == QLatin1String("in"))
        return writeDesignation(
            rows, i, StoreFamily::instSummary, get_instSummary, put_instSummary, treeNeedUpdate);
    if (kind == QLatin1String("lo"))
        return writeDesignation(
            rows, i, StoreFamily::locSummary, get_locSummary, put_locSummary, treeNeedUpdate);
    if (kind == QLatin1String("fu"))
        return writeDesignation(
            rows, i, StoreFamily::funcSummary, get_funcSummary, put_funcSummary, treeNeedUpdate);
    // Reached by codes that the check accepts but no branch handles, such as "dk". The row then
    // counts as not written.
    return false;
}

TranslationWriteResult translation_write_project_texts(const TranslationRows& rows)
{
    TranslationWriteResult result;
    for (int i = 0; i < rows.rowCount(); ++i) {
        // `changed` is tested first, so an untouched row does not reach a writer. A row that
        // cannot be written is not counted, and the loop goes on with the next one.
        if (rows.row(i).changed && translation_write_project_row(rows, i, result.treeNeedUpdate))
            ++result.written;
    }
    return result;
}
