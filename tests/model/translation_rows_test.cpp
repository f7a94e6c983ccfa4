// Tests of the translation editor's rows: which texts are listed, the language columns, the
// filter, the sort order and the changed marks.
#include "model/translation_rows.h"

#include <gtest/gtest.h>

namespace
{

// Slots that aren't named keep 0, which means no language.
std::array<qint32, kTranslationSlots> languages(std::initializer_list<std::pair<int, qint32>> slots)
{
    std::array<qint32, kTranslationSlots> result {};
    for (auto [slot, language] : slots)
        result[std::size_t(slot)] = language;
    return result;
}

translationArray15 texts(std::initializer_list<std::pair<int, QString>> slots)
{
    translationArray15 result;
    for (const auto& [slot, text] : slots)
        result[std::size_t(slot)] = text;
    return result;
}

} // namespace

TEST(TranslationRows, ColumnsFollowTheLanguageTableInSlotOrder)
{
    // Slots 3 and 9 have languages, slot 0 none: slot 0 is still the first column.
    const TranslationRows rows(languages({ { 9, 12 }, { 3, 44 } }));
    EXPECT_EQ(rows.columnSlots(), (std::vector<int> { 0, 3, 9 }));
    EXPECT_EQ(rows.columnOfSlot(9), 2);
    EXPECT_EQ(rows.columnOfSlot(4), -1);
}

TEST(TranslationRows, ATextIsListedOnlyWhenASlotWithALanguageHoldsText)
{
    struct Case {
        const char* name;
        translationArray15 texts;
        bool listed;
    };
    // Just slot 2 has a language here. Slot 0 is shown as a column all the same, but a text found
    // there alone doesn't get the row listed.
    const Case cases[] = {
        { "base text, slot 0 without language", texts({ { 0, "Motor" } }), false },
        { "translation in a slot with language", texts({ { 2, "Motor" } }), true },
        { "text only in a slot without language", texts({ { 5, "Motor" } }), false },
        { "all empty", texts({}), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TranslationRows rows(languages({ { 2, 7 } }));
        rows.add_text_row("t", 4, "{g}", c.texts, "=A1/1");
        EXPECT_EQ(rows.rowCount(), c.listed ? 1 : 0);
    }
}

TEST(TranslationRows, CollectedTextsCarryLineBreaksAsMarkers)
{
    TranslationRows rows(languages({ { 0, 1 }, { 1, 2 } }));
    rows.add_text_row("t", 1, "{g}", texts({ { 0, "line 1\r\nline 2" }, { 1, "eins" } }), "ctx");
    ASSERT_EQ(rows.rowCount(), 1);
    // The pair of carriage return and line feed becomes a single marker, not two.
    EXPECT_EQ(rows.row(0).texts, (std::vector<QString> { QStringLiteral("line 1\u00A4line 2"), "eins" }));
}

TEST(TranslationRows, ChangingATextMarksTheRowAndFillsItsSlot)
{
    TranslationRows rows(languages({ { 0, 1 }, { 4, 2 } }));
    rows.add_text_row("t", 1, "{g}", texts({ { 0, "Pump" }, { 4, "" } }), "ctx");
    EXPECT_FALSE(rows.setText(0, 0, "Pump")); // the same text is no change
    EXPECT_FALSE(rows.row(0).changed);
    EXPECT_TRUE(rows.setText(0, 1, "Pumpe"));
    EXPECT_TRUE(rows.row(0).changed);
    // The stored texts are passed in separately, and the row's columns are laid over them. Slot 4
    // therefore takes Pumpe from the row while slot 7, which has no column, comes from the stored
    // record.
    const translationArray15 stored = texts({ { 0, "Pump" }, { 7, "kept" } });
    const translationArray15 written = rows.slotTexts(0, stored);
    EXPECT_EQ(written[4], "Pumpe");
    EXPECT_EQ(written[7], "kept"); // a slot without a column keeps what was stored
    // With two columns and one row, column 2 and row 3 are the out-of-range cases; they are
    // refused without touching anything.
    EXPECT_FALSE(rows.setText(0, 2, "outside"));
    EXPECT_FALSE(rows.setText(3, 0, "outside"));
}

TEST(TranslationRows, FilterAndOnlyEmptyRowsChooseTheRowsShownSortedByContext)
{
    TranslationRows rows(languages({ { 0, 1 }, { 1, 2 } }));
    rows.add_text_row("t", 1, "{a}", texts({ { 0, "Motor" }, { 1, "Moteur" } }), "=B/2");
    rows.add_text_row("t", 2, "{b}", texts({ { 0, "Pump" } }), "=A/1");
    rows.add_text_row("t", 3, "{c}", texts({ { 0, "Motor 2" } }), "=C/3");
    // Column 0 is the context here and the languages start at 1, unlike setText, where column 0 is
    // the first language. The visible list holds row numbers in the order of adding, so =A/1,
    // added second, appears as 1.
    rows.sortBy(0);
    rows.refresh();
    EXPECT_EQ(rows.visibleRows(), (std::vector<int> { 1, 0, 2 }));
    rows.sortBy(0); // the same column again runs descending
    EXPECT_EQ(rows.visibleRows(), (std::vector<int> { 2, 0, 1 }));

    // The pattern ignores case: mot* finds Motor and Motor 2. The descending order stays in force.
    rows.setFilter(1, "mot*");
    rows.refresh();
    EXPECT_EQ(rows.visibleRows(), (std::vector<int> { 2, 0 }));
    // Both conditions apply together. Row 0 has all its texts and drops out, and row 1 lacks a
    // translation but is already removed by the filter.
    rows.setOnlyEmptyRows(true);
    rows.refresh();
    EXPECT_EQ(rows.visibleRows(), (std::vector<int> { 2 }));
}
