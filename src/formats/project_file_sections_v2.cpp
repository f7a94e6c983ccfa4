// Section layouts of the project files of versions 1.2.0 to 2.3.1: each is the current layout
// less what that version did not store yet (language slots 1-15, GUIDs and later fields).
#include "formats/project_file_sections.h"

#include <algorithm>

namespace
{

// Versions compared as minor * 100 + build: 2.1.x lies between 2.0.6 and 2.2.0.
constexpr int version(int minor, int build)
{
    return minor * 100 + build;
}

constexpr int kFirstSlotOfGroupOnly = 0;

bool contains(const std::vector<int>& columns, int column)
{
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

// The columns leave the file; a reader appends 0 or the empty text for them.
void removeColumns(SectionLayout& layout, const std::vector<int>& columns)
{
    std::erase_if(layout.items, [&](const FileItem& item) { return contains(columns, item.column); });
    layout.unstoredColumns.insert(layout.unstoredColumns.end(), columns.begin(), columns.end());
}

// Every translation group keeps only its slot 0 in the file.
void slotZeroOnly(SectionLayout& layout)
{
    std::erase_if(layout.items, [&](const FileItem& item) {
        if (item.kind != FileItemKind::SlotText || item.slot == kFirstSlotOfGroupOnly)
            return false;
        layout.unstoredColumns.push_back(item.column);
        return true;
    });
}

void withoutGuid(SectionLayout& layout, int guidColumn)
{
    std::erase_if(layout.items, [&](const FileItem& item) { return item.column == guidColumn; });
    layout.newGuidColumn = guidColumn;
}

// The integers of the columns are still in the file but no longer used: read and dropped.
void ignoreIntegers(SectionLayout& layout, const std::vector<int>& columns)
{
    for (FileItem& item : layout.items) {
        if (item.kind == FileItemKind::Integer && contains(columns, item.column))
            item = FileItem { FileItemKind::Reserved, -1 };
    }
    layout.unstoredColumns.insert(layout.unstoredColumns.end(), columns.begin(), columns.end());
}

// Inserts `item` after the item of `column`, or first when column is 0 (`aktiv`).
void insertAfter(SectionLayout& layout, int column, FileItem item)
{
    auto at = layout.items.begin();
    if (column > 0) {
        at = std::find_if(layout.items.begin(), layout.items.end(),
            [&](const FileItem& existing) { return existing.column == column; });
        if (at != layout.items.end())
            ++at;
    }
    layout.items.insert(at, item);
}

const FileItem kIgnoredFlag { FileItemKind::IgnoredFlag, -1 };
const FileItem kIgnoredInteger { FileItemKind::Reserved, -1 };

// Wire names (108): until 2.0.5 an unused int32 follows the wire number and the row ends with
// the undo identifier; from 2.0.6 the logic links follow it, forward link first; from 2.2.0
// the designations and the offline flag.
SectionLayout wireNameSection(const SectionLayout& current, int v)
{
    SectionLayout layout = current;
    auto item = [](FileItemKind kind, int column) { return FileItem { kind, column }; };
    using K = FileItemKind;
    layout.items = { item(K::Flag, 1), item(K::Integer, 2), item(K::Integer, 3), item(K::Integer, 4),
        item(K::Integer, 5), item(K::Integer, 6), item(K::Text, 7) };
    if (v <= version(0, 5))
        layout.items.push_back(kIgnoredInteger);
    layout.items.insert(
        layout.items.end(), { item(K::Integer, 8), item(K::Integer, 9), item(K::Integer, 12) });
    if (v <= version(0, 5)) {
        layout.unstoredColumns.insert(layout.unstoredColumns.end(), { 10, 11 });
    } else {
        layout.items.insert(layout.items.end(), { item(K::Integer, 11), item(K::Integer, 10) });
    }
    if (v < version(2, 0)) {
        layout.unstoredColumns.insert(layout.unstoredColumns.end(), { 14, 15, 16 });
    } else {
        layout.items.insert(
            layout.items.end(), { item(K::Integer, 14), item(K::Integer, 15), item(K::Flag, 16) });
    }
    return layout;
}

// Sections whose translation groups were single texts, and whose rows had no GUID, up to and
// including `lastVersion`.
struct SingleLanguageSection {
    quint8 tag;
    int lastVersion;
    int guidColumn; // -1: the family has no GUID
};

constexpr SingleLanguageSection kSingleLanguageSections[]
    = { { 100, version(3, 1), 18 }, { 101, version(3, 1), 18 }, { 102, version(3, 1), 18 },
          { 103, version(2, 0), 380 }, { 106, version(2, 0), 26 }, { 109, version(2, 1), 33 },
          { 112, version(2, 0), 29 }, { 114, version(2, 1), 260 }, { 116, version(2, 1), -1 },
          { 117, version(2, 1), 223 }, { 124, version(2, 0), 43 } };

void adaptSection(SectionLayout& layout, int v)
{
    for (const SingleLanguageSection& single : kSingleLanguageSections) {
        if (single.tag != layout.tag || v > single.lastVersion)
            continue;
        slotZeroOnly(layout);
        if (single.guidColumn >= 0)
            withoutGuid(layout, single.guidColumn);
    }
    switch (layout.tag) {
    case 104: // placed symbols: an unused flag after visaKorsreferens until 2.2.3
        if (v <= version(2, 3)) {
            insertAfter(layout, 7, kIgnoredFlag);
            removeColumns(layout, { 195 }); // bbChild
        }
        if (v <= version(2, 1))
            withoutGuid(layout, 194);
        if (v < version(2, 0))
            removeColumns(layout, { 193 }); // offline
        break;
    case 105:
        if (v <= version(0, 3))
            removeColumns(layout, { 9 });
        break;
    case 107: // cross references: the unused designation references are still stored
        if (v <= version(2, 0))
            ignoreIntegers(layout, { 4, 5 });
        if (v < version(2, 0))
            removeColumns(layout, { 15 }); // offline
        break;
    case 108: // the layout of 2.2.3 holds up to 2.3.1
        if (v <= version(3, 1))
            layout = wireNameSection(layout, std::min(v, version(2, 3)));
        break;
    case 109: // wire specifications: an unused int32 after the comment until 2.0.5
        if (v <= version(0, 5)) {
            insertAfter(layout, 9, kIgnoredInteger);
            removeColumns(layout, { 30, 31, 32 });
        }
        break;
    case 110:
        if (v <= version(0, 5))
            removeColumns(layout, { 10, 11, 12, 13 });
        break;
    case 112: // cables: two unused flags before kabellista until 2.0.3
        if (v <= version(0, 3)) {
            insertAfter(layout, 0, kIgnoredFlag);
            insertAfter(layout, 0, kIgnoredFlag);
        }
        break;
    case 113:
        if (v < version(2, 0))
            removeColumns(layout, { 14 });
        break;
    default:
        break;
    }
}

} // namespace

std::vector<SectionLayout> projectFileSectionsOfVersion2(int minor, int build)
{
    std::vector<SectionLayout> sections = projectFileSections();
    for (SectionLayout& layout : sections)
        adaptSection(layout, version(minor, build));
    return sections;
}

std::vector<SectionLayout> projectFileSectionsOfVersion1(int build)
{
    // The layouts of 2.0.0 less the page texts and, up to 1.2.8, the list information of the
    // pages, less the second and third point of the graphics; texts of bytes.
    constexpr int kListInfoColumn = 59;
    constexpr int kFirstPageTextColumn = 60;
    constexpr int kSlots = 16;
    constexpr int kPageTexts = 20;
    std::vector<SectionLayout> sections = projectFileSectionsOfVersion2(0, 0);
    for (SectionLayout& layout : sections) {
        layout.byteTexts = true;
        if (layout.tag == 103) {
            std::vector<int> pageTexts;
            for (int k = 0; k < kPageTexts; ++k)
                pageTexts.push_back(kFirstPageTextColumn + k * kSlots);
            removeColumns(layout, pageTexts);
            if (build <= 8) {
                removeColumns(layout, { kListInfoColumn });
                std::erase_if(
                    layout.items, [](const FileItem& item) { return item.kind == FileItemKind::Reserved; });
            }
        } else if (layout.tag == 105) {
            removeColumns(layout, { 7, 8 }); // column 9 is not in 2.0.0 either
        }
    }
    return sections;
}
