// The items that library object blocks are made of, over the program's byte reader and writer:
// the strict bool, the 9-byte date, the graphic element with its presence flags, and the
// conversion between stored day counts and date-times.
#pragma once

#include "model/symbib_types.h"
#include "platform/byte_stream.h"

#include <QDateTime>

// Presence bits of a graphic element's first flag byte, and of its second.
enum : quint8 {
    kElementFirstPoint = 2,
    kElementSecondPoint = 4,
    kElementTextSize = 8,
    kElementRotation = 16,
    kElementReference = 32,
    kElementText = 64,
    kElementDescription = 128,
};
inline constexpr quint8 kElementThirdPoint = 1;

// The six fields of a stored date item.
struct symbibDateFields {
    qint32 year = 0;
    quint8 month = 0, day = 0, hour = 0, minute = 0, second = 0;

    bool operator==(const symbibDateFields&) const = default;
};

// A stored bool is true only when its byte is exactly 1.
bool symbib_read_bool(ByteReader& in, bool& value);

void symbib_write_date_fields(ByteWriter& out, const symbibDateFields& date);
// Writes a day count as a date item (seconds rounded to the nearest).
void symbib_write_date(ByteWriter& out, double dayCount);
// Writes a 14-digit time stamp text (yyyyMMddhhmmss); any other text gives six zero fields.
void symbib_write_date_text(ByteWriter& out, const QString& stamp);
bool symbib_read_date(ByteReader& in, symbibDateFields& date);

// The element encoding: two flag bytes, the type, then only the groups whose flag is set.
void symbib_write_symbolFil(ByteWriter& out, const symbolFil& element);
void symbib_write_symbolFil_end(ByteWriter& out);
bool symbib_read_symbolFil(ByteReader& in, symbolFil& element);

// Day counts since 30 December 1899 with the time of day as fraction, as index records store
// them, and back. An invalid date-time gives 0.
double symbib_dayCount(const QDateTime& dateTime);
QDateTime symbib_dateTime(double dayCount);
