// How a caption names the kind of object a dialog shows, by the rules of the caption's language.
#pragma once

#include <QString>

// The captions "New ##1", "Paste ##1" and "Edit ##1" (texts 1200 to 1202; 1203 and 1370 say
// "New ##1" too) and the library search window's "Select ##1" (2233) name an object kind by a
// noun that the texts spell capitalised, as a heading. In Swedish (column 1) the noun stands in
// lower case inside the caption (an abbreviation such as "DIN-skena" keeps its capitals), and a
// neuter noun takes "Nytt" (text 12705) in place of "Ny" in a new object's caption.
// Returns the text number to use and puts the noun in its place in the caption; any other text
// and column come back unchanged. lang_get_text_params applies it.
int lang_object_caption(int n, int L, QString& noun);
