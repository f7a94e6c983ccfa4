// What a text object of the open page (or of the library object in the symbol editor) shows:
// its own text, or the project, page, user or program text its field code asks for.
#pragma once

#include <QString>
#include <QtGlobal>

// The text entry i of e_txt shows on every output: its field code (`typ`) resolved.
QString get_textObjekt_fieldText(int i);
// The object's own text, without field resolution: what the hit tests measure and the symbol
// editor's dialogs show.
QString get_textObjekt_text(int i);
// In the symbol editor: the field reference (`RefID`) of entry i belongs to the drawing header
// being edited (editorState().headerListTyp; list fields of another list type are hidden).
bool textObjekt_fits_header_list(int i);
// Project data text k (1..5) in the translation slot in use, with the missing-text fallbacks.
QString get_projektData_text(int k);
