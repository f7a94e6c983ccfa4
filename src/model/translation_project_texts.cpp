// Collectors and writers of the project's translatable texts, kind by kind.
#include "model/translation_project_texts.h"

#include "model/crossref_addresses.h"
#include "model/number_helpers.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

#include <QHash>

namespace
{

QString pageAddress(qint32 pageRow)
{
    return get_crossRef_address(0, pageRow, 0, -1, 0, 0);
}

int familyRows(StoreFamily family)
{
    return doc().store.table(family).rowCount();
}

// The number at the end of a kind code ("se12" gives 12); 0 without digits.
int kindNumber(const QString& kind)
{
    return get_number_value(kind);
}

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
        if (!t.aktiv || t.typ != 1 || t.symbol_Ref != 0)
            continue;
        auto address = addresses.constFind(t.page_Ref);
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
        const QString address = pageAddress(r);
        if (!p.beskrivning1[0].isEmpty())
            rows.add_text_row(QStringLiteral("sd1"), r, p.guid, p.beskrivning1, address);
        if (!p.beskrivning2[0].isEmpty())
            rows.add_text_row(QStringLiteral("sd2"), r, p.guid, p.beskrivning2, address);
        for (int n = 1; n <= kPageOwnTexts; ++n) {
            const translationArray15& group = p.sidTexter[std::size_t(n - 1)];
            if (!group[0].isEmpty())
                rows.add_text_row(QStringLiteral("se%1").arg(n), r, p.guid, group, address);
        }
    }
}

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
        rows.add_text_row(QStringLiteral("rk"), r, rev.guid, rev.short_revision_text, address);
        rows.add_text_row(QStringLiteral("rl"), r, rev.guid, rev.long_revision_text, address);
    }
}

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
    if (row.recordIndex <= 0 || row.recordIndex >= familyRows(family))
        return false;
    record = get(row.recordIndex);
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
    const int r = firstActiveWithKey(family, get, rows.row(i).key);
    if (r == 0)
        return false;
    Record d = get(r);
    const translationArray15 texts = rows.slotTexts(i, d.beskrivning1);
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
        translationArray15& field = row.kind == QLatin1String("sd1") ? page.beskrivning1 : page.beskrivning2;
        const translationArray15 texts = rows.slotTexts(i, field);
        if (texts != field)
            treeNeedUpdate = true;
        field = texts;
    } else {
        const int n = kindNumber(row.kind);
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
    translationArray15& field
        = rows.row(i).kind == QLatin1String("rk") ? rev.short_revision_text : rev.long_revision_text;
    field = rows.slotTexts(i, field);
    put_revRefSymbol(rows.row(i).recordIndex, rev);
    return true;
}

} // namespace

TranslationRows translation_collect_project_texts()
{
    TranslationRows rows(doc().projectSetting.translationLang);
    collectPageTexts(rows);
    // Not built yet: cable comments ("kk"), wire specification comments ("ws"), engraving texts
    // ("gb", "gt"), symbol label texts ("lt"), IO-list descriptions ("li") and macro texts ("ls")
    // need the cable parts, potentials, engravings and IO lists; they are not collected.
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

bool translation_kind_has_writer(const QString& kind)
{
    static const QStringList exact { "t", "sd1", "sd2", "in", "lo", "fu", "rk", "rl", "kk", "ws", "gb", "li",
        "dk", "ek", "kb", "eb", "ec", "et", "ef", "sb", "cb", "fn" };
    if (exact.contains(kind))
        return true;
    const int n = kindNumber(kind);
    if (kind.startsWith(QLatin1Char('f')))
        return kind.size() == 2 && kind[1].isDigit();
    if (kind.size() <= 2)
        return false;
    struct Range {
        const char* prefix;
        int low, high;
    };
    static const Range ranges[] = { { "se", 1, 20 }, { "gt", 0, 4 }, { "ls", 1, 9 }, { "lt", 1, INT_MAX },
        { "li", 1, INT_MAX }, { "pd", 1, 5 }, { "pe", 1, 20 }, { "pl", 10, 19 }, { "pl", 70, 79 },
        { "kt", 1, 2 }, { "dt", 1, INT_MAX } };
    for (const Range& r : ranges) {
        if (kind.startsWith(QLatin1String(r.prefix)) && n >= r.low && n <= r.high)
            return true;
    }
    return false;
}

bool translation_write_project_row(const TranslationRows& rows, int i, bool& treeNeedUpdate)
{
    const QString& kind = rows.row(i).kind;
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
    if (kind == QLatin1String("in"))
        return writeDesignation(
            rows, i, StoreFamily::instSummary, get_instSummary, put_instSummary, treeNeedUpdate);
    if (kind == QLatin1String("lo"))
        return writeDesignation(
            rows, i, StoreFamily::locSummary, get_locSummary, put_locSummary, treeNeedUpdate);
    if (kind == QLatin1String("fu"))
        return writeDesignation(
            rows, i, StoreFamily::funcSummary, get_funcSummary, put_funcSummary, treeNeedUpdate);
    return false;
}

TranslationWriteResult translation_write_project_texts(const TranslationRows& rows)
{
    TranslationWriteResult result;
    for (int i = 0; i < rows.rowCount(); ++i) {
        if (rows.row(i).changed && translation_write_project_row(rows, i, result.treeNeedUpdate))
            ++result.written;
    }
    return result;
}
