// Pasting: reading a paste source (copy buffer A, copy buffer B or a macro file) into a preview
// that follows the pointer with the paste tool, and the drop that stores the pasted objects at
// the click as one undo step.
#pragma once

#include "model/copy_record.h"

#include <QString>
#include <QtGlobal>
#include <vector>

enum class PasteSource { BufferA = 0, BufferB = 1, MacroFile = 2 };

// The records that `target` names: copy buffer A or B by name, otherwise the copy-record file
// of that path, from the record after its macro header. Records of a record-format file are
// converted to world units (scale_record_format_units); one that cannot be is left out. False
// when the file is missing or of another kind.
bool load_paste_records(const QString& target, std::vector<copyRecord_Memory>& records);

// Converts a record read from a record-format file, which counts in millimetres, to world units
// by its kind. False, with the record unchanged, when a converted value would not fit in 32 bits.
bool scale_record_format_units(copyRecord_Memory& record);
// The records of the layout symbol run whose head (already converted) is at `head`: its sizes,
// and its nine texts' places and heights with their translations', are converted as well,
// walking the run as its reader does. False, with the records unchanged, when a value would not
// fit.
bool scale_layout_run_units(std::vector<copyRecord_Memory>& records, size_t head);

// A picture's file name as a paste source gives it, reduced to a plain name inside the project's
// picture folder: only the part after the last separator of either kind; empty when that is
// empty, "." or "..".
QString plain_picture_name(const QString& name);

// The paste command's dispatcher: ends the current tool, reads the source (copy buffer A, B, or
// `macroFile` whose library references are relative to library slot `macroSlot`) into the open
// page's staged entries and arms the paste tool (21). Shows error 200 when there is nothing to
// paste and error 206 when some records do not belong on this kind of page.
void paste_from_source(PasteSource source, const QString& macroFile, qint32 macroSlot);

// Reads the objects of macro file `fileName` (library references to slot `librarySlot`) into the
// open page's staged entries as the paste does, relative to the copy origin, without arming the
// paste tool: true when some object was staged. Nothing while a paste waits for its drop.
bool paste_read_objects(const QString& fileName, qint32 librarySlot);

// Whether a paste waits for its drop.
bool paste_pending();

// The drop of the paste tool at (x, y): stores every pasted object there as one undo step, free
// objects first, then the designated ones from left to right (then top to bottom), each with
// the designation it was copied with; one whose designation is in use is stored offline. With
// `pagePaste` the objects are stored even where the point is taken. The page is then reloaded
// and the paste tool ended. Nothing happens without an undo list.
void place_paste_at_click(int x, int y, bool pagePaste);
