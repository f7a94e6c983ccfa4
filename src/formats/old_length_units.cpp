// The unit change of rows read from files of versions 1.x.
#include "formats/old_length_units.h"

#include "model/column_store.h"
#include "model/project_document.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace
{

constexpr qint32 kOldUnit = 1000;

// The lengths of a family: every element of each named field.
struct ScaledFields {
    StoreFamily family;
    std::initializer_list<const char*> fields;
};

// Fields listed here are scaled in every row of their family, whatever its `typ`. Columns that
// hold a length only for some kinds, such as `value1` of pageConnection or `textRot` of pageText,
// must stay out and have their own functions below. A field named twice in one entry would be
// scaled twice, turning 5 into 5,000,000.
const ScaledFields kScaledFields[] = {
    { StoreFamily::pageSummary, { "gridSetting", "layoutX", "layoutY" } },
    { StoreFamily::pageSymbol_Memory, { "x1", "y1" } },
    { StoreFamily::pageGrafik, { "x1", "y1", "x2", "y2" } },
    { StoreFamily::pageText, { "x1", "y1", "textH" } },
    { StoreFamily::crossRefSymbol, { "x1", "y1" } },
    { StoreFamily::pageWire, { "x1", "y1" } },
    { StoreFamily::pageWireSpec, { "x1", "y1" } },
    { StoreFamily::pageConnection, { "x1", "y1" } },
    { StoreFamily::pageKabelPart, { "x1", "y1" } },
    { StoreFamily::pageMattsattningTyp,
        { "x1", "y1", "langd", "mainTextX", "mainTextY", "mainTextHojd", "startEndlinje", "stoppEndlinje",
            "pil_Pos", "pil_manTextPosX", "pil_manTextPosY" } },
    { StoreFamily::pageMacroLayoutTyp,
        { "x1", "y1", "sizeX", "sizeY", "texter.x", "texter.y", "texter.textH" } },
    { StoreFamily::pageKanal, { "x1", "y1", "langd" } },
    { StoreFamily::pageSkena, { "x1", "y1", "value2" } },
    { StoreFamily::pageGravyr, { "x1", "y1" } },
    { StoreFamily::revRefSymbol, { "x1", "y1" } },
};

// The group counts of a black box that hold lengths (its size and text positions).
constexpr int kBlackBoxLengthElements[] = { 1, 2, 4, 5, 8, 9, 10, 13, 14, 15, 18, 19, 25, 28, 29 };
constexpr qint32 kBlackBoxTyp = 10;
constexpr qint32 kPictureTyp = 11;
constexpr qint32 kConnectionLineKinds[] = { 53, 54 };

// Multiplies rows 1 and later of `column` where `applies(row)` holds.
template <class Condition> void scaleColumn(columnTable& table, int column, Condition applies)
{
    // A reference into the store, so the values change in place.
    std::vector<qint32>& values = table.ints(column);
    for (int row = 1; row < int(values.size()); ++row) {
        if (applies(row))
            values[row] = old_length_to_store(values[row]);
    }
}

void scaleColumn(columnTable& table, int column)
{
    scaleColumn(table, column, [](int) { return true; });
}

void scaleNamedFields(const ScaledFields& scaled)
{
    columnTable& table = doc().store.table(scaled.family);
    for (int column = 0; column < table.columnCount(); ++column) {
        // The search doesn't stop at the first match: a field with several elements has a column
        // for each, and all of them need scaling.
        for (const char* field : scaled.fields) {
            if (std::strcmp(table.column(column).field, field) == 0)
                scaleColumn(table, column);
        }
    }
}

void scaleBlackBoxes()
{
    columnTable& table = doc().store.table(StoreFamily::pageSymbol_Memory);
    // `typ` itself is never scaled, so the row test gives the same answer in each pass over the
    // group counts.
    const std::vector<qint32>& typ = table.ints(table.columnIndex("typ"));
    for (int element : kBlackBoxLengthElements) {
        scaleColumn(table, table.columnIndex("groupAntal", element),
            [&](int row) { return typ[row] == kBlackBoxTyp; });
    }
}

void scaleConnectionLineEnds()
{
    columnTable& table = doc().store.table(StoreFamily::pageConnection);
    const std::vector<qint32>& typ = table.ints(table.columnIndex("typ"));
    // In rows of other kinds `value1` and `value2` keep their numbers.
    auto isLine
        = [&](int row) { return typ[row] == kConnectionLineKinds[0] || typ[row] == kConnectionLineKinds[1]; };
    scaleColumn(table, table.columnIndex("value1"), isLine);
    scaleColumn(table, table.columnIndex("value2"), isLine);
}

void convertTextAngles()
{
    columnTable& table = doc().store.table(StoreFamily::pageText);
    const std::vector<qint32>& typ = table.ints(table.columnIndex("typ"));
    std::vector<qint32>& rot = table.ints(table.columnIndex("textRot"));
    // `textRot` is a length in picture rows and degrees in the rest: 100 becomes 100000 in a
    // picture but 90 in a text.
    for (int row = 1; row < int(rot.size()); ++row)
        rot[row] = typ[row] == kPictureTyp ? old_length_to_store(rot[row]) : snap_old_text_angle(rot[row]);
}

} // namespace

qint32 old_length_to_store(qint32 length)
{
    constexpr qint64 kLowest = std::numeric_limits<qint32>::min();
    constexpr qint64 kHighest = std::numeric_limits<qint32>::max();
    // The product is formed in 64 bits, because 3,000,000 * 1000 would overflow qint32; the clamp
    // then gives 2,147,483,647, or -2,147,483,648 for -3,000,000.
    return qint32(std::clamp(qint64(length) * kOldUnit, kLowest, kHighest));
}

int snap_old_text_angle(int a)
{
    // The bands meet without gaps for whole degrees, and an angle midway between two quarter turns
    // goes to the one nearer zero: 45 gives 0, 135 gives 90, and -135 gives 270, which is -90.
    if (a >= -45 && a <= 45)
        return 0;
    if ((a >= 46 && a <= 135) || (a >= -315 && a <= -226))
        return 90;
    if ((a >= 136 && a <= 225) || (a >= -225 && a <= -136))
        return 180;
    if ((a >= 226 && a <= 315) || (a >= -135 && a <= -46))
        return 270;
    // Angles are not reduced by full turns first, so 360 and 450 both end here.
    return 0;
}

// Run this once per set of rows read: nothing in the store marks them as converted, and a second
// run would multiply them again. The steps change separate columns, so their order is free.
void scale_old_lengths_in_store()
{
    for (const ScaledFields& scaled : kScaledFields)
        scaleNamedFields(scaled);
    scaleBlackBoxes();
    scaleConnectionLineEnds();
    convertTextAngles();
}
