// The translation editor's rows, filter and sort order.
#include "model/translation_rows.h"

#include "model/filters.h"
#include "model/text_helpers.h"

#include <QLocale>
#include <algorithm>

// Turns translatable texts into rows of one text per language column and maintains the filtered,
// sorted index list a grid shows. The constructor derives the columns from the slot languages, and
// both the texts of each row and the filter list are sized from those columns. Rows are appended
// to one list and addressed by their index in it, while the visible list holds only such indices,
// so filtering and sorting never move a row. Adding rows, editing a text or setting a filter
// leaves the visible list as it was; refresh() must follow to rebuild it.
TranslationRows::TranslationRows(const std::array<qint32, kTranslationSlots>& languageOfSlot)
    : m_languages(languageOfSlot)
{
    for (int slot = 0; slot < kTranslationSlots; ++slot) {
        if (slot == 0 || m_languages[std::size_t(slot)] != 0)
            m_columnSlots.push_back(slot);
    }
    // One filter more than there are columns, since filter 0 is the context. With languages {5, 0,
    // 7} and zeros after them, the columns are slots 0 and 2 and there are three filters.
    m_filters.assign(m_columnSlots.size() + 1, QStringLiteral("*"));
}

int TranslationRows::columnOfSlot(int slot) const
{
    const auto it = std::find(m_columnSlots.begin(), m_columnSlots.end(), slot);
    return it == m_columnSlots.end() ? -1 : int(it - m_columnSlots.begin());
}

qint32 TranslationRows::languageOfSlot(int slot) const
{
    return slot >= 0 && slot < kTranslationSlots ? m_languages[std::size_t(slot)] : 0;
}

void TranslationRows::add_text_row(const QString& kind, qint32 recordIndex, const QString& key,
    const translationArray15& texts, const QString& context)
{
    bool anyText = false;
    // A text in a slot without a language does not count: with language 0 in slot 0, a row whose
    // only text is in slot 0 is dropped.
    for (int slot = 0; slot < kTranslationSlots && !anyText; ++slot)
        anyText = m_languages[std::size_t(slot)] != 0 && !texts[std::size_t(slot)].isEmpty();
    if (!anyText)
        return;
    TranslationRow row { kind, recordIndex, key, context, {}, false };
    row.texts.reserve(m_columnSlots.size());
    for (int slot : m_columnSlots)
        row.texts.push_back(text_crlf_to_marker(texts[std::size_t(slot)]));
    m_rows.push_back(std::move(row));
}

void TranslationRows::appendRow(TranslationRow row)
{
    // Pads or cuts the texts to the column count, because the filters, the sort and slotTexts
    // index them by column without a check.
    row.texts.resize(m_columnSlots.size());
    m_rows.push_back(std::move(row));
}

bool TranslationRows::setText(int i, int column, const QString& text)
{
    if (i < 0 || i >= rowCount() || column < 0 || column >= languageColumnCount())
        return false;
    QString& stored = m_rows[std::size_t(i)].texts[std::size_t(column)];
    if (stored == text)
        return false;
    stored = text;
    // The mark is not taken back here: changing "A" to "B" and then to "A" again leaves the row
    // changed.
    m_rows[std::size_t(i)].changed = true;
    return true;
}

translationArray15 TranslationRows::slotTexts(int i, const translationArray15& stored) const
{
    // Starting from the stored texts keeps those in slots without a column, which would otherwise
    // be written back empty.
    translationArray15 result = stored;
    const TranslationRow& r = row(i);
    for (std::size_t c = 0; c < m_columnSlots.size(); ++c)
        result[std::size_t(m_columnSlots[c])] = r.texts[c];
    return result;
}

void TranslationRows::setFilter(int filterColumn, const QString& pattern)
{
    if (filterColumn >= 0 && filterColumn < int(m_filters.size()))
        m_filters[std::size_t(filterColumn)] = pattern;
}

QString TranslationRows::filter(int filterColumn) const
{
    return filterColumn >= 0 && filterColumn < int(m_filters.size()) ? m_filters[std::size_t(filterColumn)]
                                                                     : QString();
}

const QString& translation_filter_text(const TranslationRow& row, int filterColumn)
{
    // Filter column c is language column c - 1. The result refers into the row, and the index is
    // unchecked, so callers keep it within the filter list.
    return filterColumn == 0 ? row.context : row.texts[std::size_t(filterColumn - 1)];
}

bool TranslationRows::passes(const TranslationRow& row, const std::vector<QString>& upperPatterns) const
{
    for (std::size_t f = 0; f < upperPatterns.size(); ++f) {
        if (upperPatterns[f].isEmpty())
            continue;
        if (!match_wildcard_upper(wildcard_text_key(translation_filter_text(row, int(f))), upperPatterns[f]))
            return false;
    }
    // An empty text in a single language column is enough, slot 0 included; this test applies on
    // top of the patterns.
    if (m_onlyEmptyRows)
        return std::any_of(row.texts.begin(), row.texts.end(), [](const QString& t) { return t.isEmpty(); });
    return true;
}

void TranslationRows::refresh()
{
    // A pattern of "*" alone (or nothing) passes every text: left out of the test.
    std::vector<QString> upper(m_filters.size());
    for (std::size_t f = 0; f < m_filters.size(); ++f) {
        const QString& p = m_filters[f];
        // Patterns are upper-cased once here instead of once per row; an entry left empty tells
        // passes() to skip that filter.
        if (!p.isEmpty() && p != QLatin1String("*"))
            upper[f] = QLocale().toUpper(p);
    }
    m_visible.clear();
    for (int i = 0; i < rowCount(); ++i) {
        if (passes(m_rows[std::size_t(i)], upper))
            m_visible.push_back(i);
    }
    sortVisible();
}

void TranslationRows::sortBy(int filterColumn)
{
    if (filterColumn < 0 || filterColumn >= int(m_filters.size()))
        return;
    // A new column starts ascending. The members start as column 1 descending, so a first call
    // with column 1 turns it ascending.
    m_sortDescending = filterColumn == m_sortColumn ? !m_sortDescending : false;
    m_sortColumn = filterColumn;
    sortVisible();
}

void TranslationRows::sortVisible()
{
    if (m_sortColumn < 0 || m_sortColumn >= int(m_filters.size()))
        return;
    const int column = m_sortColumn;
    const bool descending = m_sortDescending;
    std::stable_sort(m_visible.begin(), m_visible.end(), [&](int a, int b) {
        const int c = QString::compare(translation_filter_text(m_rows[std::size_t(a)], column),
            translation_filter_text(m_rows[std::size_t(b)], column));
        // Both directions use a strict comparison, as the sort requires; reversing with "not less"
        // would make equal texts compare as ordered both ways. Rows with equal texts keep their
        // previous relative order.
        return descending ? c > 0 : c < 0;
    });
}
