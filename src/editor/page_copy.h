// Whole pages in copy buffer A: a header record and, per page, a fixed block of page records
// (page data, texts in every translation slot with their language ids, designation names),
// followed by the objects of a drawing page; and the page a block creates when pasted.
#pragma once

#include <QtGlobal>

// Record kinds and sizes of a page copy.
inline constexpr qint32 kPageCopyHeaderTyp = 179;
inline constexpr qint32 kPageCopyPageTyp = 178;
inline constexpr int kPageCopyBlockRecords = 356;
// Record 2 of a block holds this in x2 when the texts carry their language ids in y2, so that a
// paste can put each text into the slot of the same language.
inline constexpr qint32 kPageCopyMarker = 62383421;

// Appends the header record (no pages yet) to copy buffer A.
void append_page_copy_header();
// Appends page `row`'s block to copy buffer A and counts it in the header; a drawing page
// (types 1-9) is opened and all its objects are copied behind the block with absolute
// coordinates. False when the row is no active page.
bool copy_page_to_bufferA(int row);
// Creates a page from the block whose page record is at `index` of copy buffer A; `type` gets
// the page type read. Returns the new pageSummary row, 0 when nothing was created (no page
// record there, a list page of that kind already exists, which error 41 says, or the page
// could not be written).
int paste_page(int index, int& type);
