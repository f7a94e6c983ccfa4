// The translation editor's data: every translatable text of a project or a library as one row
// (kind code, record index, key, context, one text per language in use) with the filter, the sort
// order and the changed marks the editor's grid shows. No widgets: the grid is a view over it.
#pragma once

#include "model/translation_array.h"

#include <QString>
#include <array>
#include <vector>

struct TranslationRow {
    QString kind; // kind code: "t", "sd1", "fn", ...
    qint32 recordIndex = -1; // store row or library object number; -1 for project settings
    QString key; // record GUID, "{object: name}" for library objects, empty for settings
    QString context; // where the text is used
    std::vector<QString> texts; // one per language column: slot 0, then each slot in use
    bool changed = false;
};

class TranslationRows
{
public:
    // `languageOfSlot` holds the language number of each slot (0 = none). Slot 0 is always a
    // column; every other slot with a language number is one, in slot order. The columns follow
    // from this table alone, so a stored count of languages can never place a column past it.
    explicit TranslationRows(const std::array<qint32, kTranslationSlots>& languageOfSlot = {});

    int languageColumnCount() const { return int(m_columnSlots.size()); }
    // The slot each language column shows, slot 0 first.
    const std::vector<int>& columnSlots() const { return m_columnSlots; }
    // The language column of a slot; -1 when the slot is not shown.
    int columnOfSlot(int slot) const;
    qint32 languageOfSlot(int slot) const;

    // Appends a row when at least one slot holds both a language number and a text (slot 0 takes
    // part only when it has a language). Texts are kept with line breaks as markers.
    void add_text_row(const QString& kind, qint32 recordIndex, const QString& key,
        const translationArray15& texts, const QString& context);
    // Appends a row as it is (tests, benchmarks); `texts` must hold one text per column.
    void appendRow(TranslationRow row);

    int rowCount() const { return int(m_rows.size()); }
    const TranslationRow& row(int i) const { return m_rows[std::size_t(i)]; }
    const std::vector<TranslationRow>& rows() const { return m_rows; }

    // Replaces the text of a language column of list row `i`; the row is marked changed when
    // the text differs. False (nothing changed) for a row or column outside the table.
    bool setText(int i, int column, const QString& text);
    // The 16 slot texts of a row to write back: the slots in use from the row, the other slots
    // taken from `stored`.
    translationArray15 slotTexts(int i, const translationArray15& stored) const;

    // Filter columns: 0 the context, 1.. the language columns. "*" (or empty) lets every row
    // pass; patterns use "*" and "?" and ignore case.
    void setFilter(int filterColumn, const QString& pattern);
    QString filter(int filterColumn) const;
    void setOnlyEmptyRows(bool on) { m_onlyEmptyRows = on; }
    bool onlyEmptyRows() const { return m_onlyEmptyRows; }

    // Sorts by a filter column: the same column again reverses the direction, another column
    // sorts ascending. Texts compare as strings.
    void sortBy(int filterColumn);
    int sortColumn() const { return m_sortColumn; }
    bool sortDescending() const { return m_sortDescending; }

    // Rebuilds the visible rows through the filters and sorts them by the current column.
    void refresh();
    // The list rows shown, in grid order.
    const std::vector<int>& visibleRows() const { return m_visible; }

private:
    bool passes(const TranslationRow& row, const std::vector<QString>& upperPatterns) const;
    void sortVisible();

    std::array<qint32, kTranslationSlots> m_languages {};
    std::vector<int> m_columnSlots;
    std::vector<TranslationRow> m_rows;
    std::vector<QString> m_filters; // per filter column
    std::vector<int> m_visible;
    bool m_onlyEmptyRows = false;
    int m_sortColumn = 1;
    bool m_sortDescending = true;
};

// The text a filter column shows for a row: 0 the context, c the text of language column c - 1.
const QString& translation_filter_text(const TranslationRow& row, int filterColumn);
