// The rows of the placed-symbol picker: the project's placed symbols with the texts of their six
// list columns, which rows the radio and text filters pass, the rows of one symbol's components
// (component mode) or engravings (engraving mode), the sort by a column, and the check of a pick.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

inline constexpr int kPickerSymbolColumns = 6;
inline constexpr int kPickerDetailColumns = 9;

enum class PickerMode { Components = 1, Engravings = 2 };
// The radio buttons: every symbol, those with components (engravings), those with a component
// placed fewer times than the symbol counts it (component mode only).
enum class PickerRadio { All, WithItems, NotUsed };

// The texts of the cells that say none, yes, no and times.
struct PickerTexts {
    QString missing;
    QString yes;
    QString no;
    QString times;
};

struct PickedSymbolRow {
    qint32 row = 0; // pageSymbol_Memory row, also column 0
    std::array<QString, kPickerSymbolColumns> cells;
};

struct PickerDetailRow {
    qint32 id = 0; // column 0: the component's bibID or the engraving number
    std::array<QString, kPickerDetailColumns> cells;
    // Component mode: the component has a layout symbol or a layout size.
    bool hasLayout = false;
    qint32 layoutSymbol = 0; // bibID of the component's layout symbol
};

// "yes, n times", or "no" for 0.
QString picker_count_text(int count, const PickerTexts& texts);

// The placed symbols the picker lists, in row order, with the filter cells of columns 1 to 5
// ("*" or empty passes every text) applied case-insensitively.
std::vector<PickedSymbolRow> placed_symbol_rows(PickerMode mode, PickerRadio radio,
    const std::array<QString, kPickerSymbolColumns>& patterns, const PickerTexts& texts);

// The components (component mode) or engravings (engraving mode) of placed symbol `symbolRow`;
// a symbol without any gives no rows (the picker shows its placeholder row then).
std::vector<PickerDetailRow> placed_symbol_detail_rows(
    PickerMode mode, qint32 symbolRow, const PickerTexts& texts);

// Sorts by `column`, ascending or descending, keeping the order of rows whose trimmed texts
// are equal without regard to case; true when any row moved.
bool placed_symbol_sort(std::vector<PickedSymbolRow>& rows, int column, bool descending);

// The error a symbol without an engraving gives in engraving mode: it needs one first.
inline constexpr int kNoEngravingError = 1580;
// The error a pick gives: in component mode 211 without a component (the placeholder row), 210
// for a component with neither a layout symbol nor a layout size; in engraving mode 1580 without
// an engraving; 0 when the pick is taken.
int placed_symbol_pick_error(PickerMode mode, const PickerDetailRow* picked);
