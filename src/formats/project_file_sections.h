// The 22 record sections of the project file: for each family the items of one row in file
// order, each tied to its column of the column store, and one reader and one writer that walk
// these layouts for every family.
#pragma once

#include "model/column_store.h"
#include "model/project_settings.h"

#include <vector>

class ByteReader;
class ByteWriter;

// What one item of a row is and how it maps to its column.
enum class FileItemKind : quint8 {
    Flag, // one byte 1/0; read as true only for 1
    SpareFlag, // a flag the writer always writes false; the reader keeps what it reads
    Integer, // int32
    Text, // 16-bit count and UTF-16 units
    SlotText, // a text of translation slot `slot`, empty on disk for a slot not in use
    LowByte, // an integer column of which one byte (its lowest 8 bits) is stored
    Reserved, // an int32 written 0 and skipped by the reader; no column
    PageNumber, // the page number text column stored as the int32 of its number
    DateText, // a text absent from row 0 (the page dates)
    JumpMarkPair, // two integer columns present only in a wire-crossing jump mark (kind 18)
    Arrows, // the dimension arrows: `pilar` groups of flag and three int32
    ProjectId, // an int32 column that row 0 stores as projectSetting.projID
    IgnoredFlag, // a byte that older files carry and the reader skips; no column
};

struct FileItem {
    FileItemKind kind;
    int column = -1; // column of the family's table, `aktiv` being column 0
    int slot = 0; // translation slot of a SlotText
};

struct SectionLayout {
    StoreFamily family;
    quint8 tag;
    bool inactiveRowsInFull; // the designation sections write every row in full
    std::vector<FileItem> items;
    std::vector<int> unstoredColumns; // columns the file does not carry; read as 0 / empty
    int newGuidColumn = -1; // a guid column the file does not carry: read as a new GUID
    bool byteTexts = false; // texts of a count byte and one byte per character (1.2.x)
};

// The sections in file order.
const std::vector<SectionLayout>& projectFileSections();

// The sections of a project file of version 2.minor.build from 2.0.0 to 2.3.1: the current
// layouts less the fields, language slots and GUIDs that the version did not store yet.
std::vector<SectionLayout> projectFileSectionsOfVersion2(int minor, int build);

// The sections of a project file of version 1.2.build (0 to 10), in the coarser length unit of
// those versions: the caller brings the lengths to today's unit once every section is read.
std::vector<SectionLayout> projectFileSectionsOfVersion1(int build);

// Appends the section of `layout`'s family. False when a text is too long for a text item.
bool writeProjectSection(ByteWriter& out, const SectionLayout& layout, const projectSetting_Memory& settings);

// Appends the rows of the section to the family's columns (which the caller has emptied).
// False when the data ends early, a row count is negative, the closing tag (and after
// section 106 the int32 0) is wrong, or the rows would take more than `cellBudget` cells
// (one cell per column and row; the budget is reduced by the cells read): a deleted row
// takes one byte on disk but a cell in every column, so the budget keeps a small damaged
// file from claiming gigabytes. After a failure the columns may be uneven and must be cleared.
bool readProjectSection(ByteReader& in, const SectionLayout& layout, qint64& cellBudget);
