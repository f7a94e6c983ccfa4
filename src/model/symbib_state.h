// What the rest of the program knows of the symbol libraries in slots 1..10 and of a library
// opened by itself for editing: the slot languages and the slot shown in library mode.
#pragma once

#include "model/translation_array.h"

#include <QString>
#include <QtGlobal>
#include <array>

// Path of the library open by itself for editing (library mode); empty otherwise.
extern QString openSymbibPath;
// Type code (`symbibObjekt_typ`) of the library object open in the drawing area for editing;
// 0 while none is open.
extern qint32 openSymbibObjectType;
// The library object open in the symbol editor has changes not yet stored into slot 1; set
// together with the modified state by every change to the open library.
extern bool symbolEditChanged;
// Translation slot (0..15) shown for the library open in library mode.
extern qint32 symbib_useTranslation;
// Per library slot 1..10 (entry 0 unused): the language identifier of each of the library's
// 16 translation slots, 0 = none. Filled when a library is loaded into the slot.
extern std::array<std::array<qint32, kTranslationSlots>, 11> symbibLang;
// The name a new library carries as its path until it is first saved (language text 31, set
// when the user-interface language is applied).
extern QString untitledSymbibName;
