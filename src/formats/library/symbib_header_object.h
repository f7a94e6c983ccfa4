// The library header object at position 1 of a slot stream: description, font, ten line types
// and, from library version 2.3 on, the translation languages; and the conversion of the
// shorter header of the oldest containers.
#pragma once

#include "formats/library/symbib_slot.h"
#include "platform/byte_stream.h"

struct symbibHeaderObject {
    QString description; // `symbolNamn` of entry 0
    QString fontName; // `beskrivning`[0] of entry 0
    std::array<symbibLineType, 11> lineTypes; // [1..10]
    qint32 trans_counter = 0;
    std::array<qint32, symbib_translation_slots> translationLang {};
};

// Only a header of version 2.3 carries the translation languages.
bool symbib_header_has_translations(qint32 major, qint32 minor);

void symbib_write_header_object(ByteWriter& out, const symbibHeaderObject& header, bool withTranslations);
// Reads a header object at the reader's position; false when its closing type code is wrong.
bool symbib_read_header_object(ByteReader& in, bool withTranslations, symbibHeaderObject& header);

// The line types that the conversion of an old header puts in: four standard ones, six empty.
std::array<symbibLineType, 11> symbib_standard_line_types();

// Replaces the header of a 2.0.0 to 2.0.3 library (two texts and the end mark) in slot n by a
// full header with the standard line types, moving every block position by the growth.
bool symbib_convert_old_header(int n);

// Before a slot is written as version 2.3: when its header object has no translation part,
// adds an empty one (no languages) so that the header reads back under the new version.
bool symbib_header_ensure_translations(int n);

// The header object of slot n as its index record 0 says it is laid out; false when it does not
// read.
bool symbib_read_slot_header(int n, symbibHeaderObject& header);
// Puts `header` in place of slot n's header object, laid out as the slot's version has it, and
// moves every later block position by the change of length; false (nothing changed) when the
// old header does not read.
bool symbib_replace_slot_header(int n, const symbibHeaderObject& header);
