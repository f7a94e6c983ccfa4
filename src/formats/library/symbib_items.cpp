// Items of library object blocks: strict bools, date items, graphic elements, day counts.
#include "formats/library/symbib_items.h"

#include <cmath>

namespace
{

// Converts the small items of object blocks between memory and bytes, and stored day counts to
// date-times and back. The element writer derives presence flags from the fields that are not zero
// or empty, and the reader uses those flags to know which groups follow, so both must keep the
// same order of groups. Dates reach the stream through one nine-byte writer, whether they come as
// a day count or as a text.
const QDate kDayZero(1899, 12, 30);
constexpr qint64 kMsecsPerDay = 86400000;

void writeText(ByteWriter& out, const QString& text)
{
    out.writeString16(text); // refuses more than 65,535 units and marks the writer failed
}

} // namespace

bool symbib_read_bool(ByteReader& in, bool& value)
{
    quint8 byte = 0;
    const bool ok = in.readU8(byte);
    // Bytes 2 to 255 read as false without being an error; the result tells only whether the byte
    // could be read.
    value = byte == 1;
    return ok;
}

void symbib_write_date_fields(ByteWriter& out, const symbibDateFields& date)
{
    out.writeI32(date.year);
    out.writeU8(date.month);
    out.writeU8(date.day);
    out.writeU8(date.hour);
    out.writeU8(date.minute);
    out.writeU8(date.second);
}

void symbib_write_date(ByteWriter& out, double dayCount)
{
    symbibDateFields fields;
    // The fields below cut off milliseconds, so half a second is added first: 10.600 s becomes
    // 11.100 and stores 11, while 10.400 s becomes 10.900 and stores 10. Adding it to the whole
    // date-time lets 23:59:59.700 carry into the next day. A day count out of range stays invalid
    // and stores zeros.
    const QDateTime dt = symbib_dateTime(dayCount).addMSecs(500);
    if (dt.isValid()) {
        fields = { dt.date().year(), quint8(dt.date().month()), quint8(dt.date().day()),
            quint8(dt.time().hour()), quint8(dt.time().minute()), quint8(dt.time().second()) };
    }
    symbib_write_date_fields(out, fields);
}

void symbib_write_date_text(ByteWriter& out, const QString& stamp)
{
    symbibDateFields fields;
    // Only the length and the digits are tested; whether the month or hour exists is not.
    bool ok = stamp.size() == 14;
    for (QChar c : stamp)
        ok = ok && c.isDigit();
    if (ok) {
        fields = { stamp.left(4).toInt(), quint8(stamp.mid(4, 2).toUInt()), quint8(stamp.mid(6, 2).toUInt()),
            quint8(stamp.mid(8, 2).toUInt()), quint8(stamp.mid(10, 2).toUInt()),
            quint8(stamp.mid(12, 2).toUInt()) };
    }
    symbib_write_date_fields(out, fields);
}

bool symbib_read_date(ByteReader& in, symbibDateFields& date)
{
    date.year = in.i32();
    date.month = in.u8();
    date.day = in.u8();
    date.hour = in.u8();
    date.minute = in.u8();
    date.second = in.u8();
    return in.ok();
}

void symbib_write_symbolFil(ByteWriter& out, const symbolFil& e)
{
    // A group is written whole when either of its values is set. An element with x1 and y1 50000,
    // textH 20000 and textJust 4 gets flags 2 + 8 = 10 and takes 1 + 1 + 4 + 8 + 8 = 22 bytes.
    quint8 flags = 0;
    if (e.x1 != 0 || e.y1 != 0)
        flags |= kElementFirstPoint;
    if (e.x2 != 0 || e.y2 != 0)
        flags |= kElementSecondPoint;
    if (e.textH != 0 || e.textJust != 0)
        flags |= kElementTextSize;
    if (e.textRot != 0)
        flags |= kElementRotation;
    if (e.ref_ID != 0)
        flags |= kElementReference;
    if (!e.text.isEmpty())
        flags |= kElementText;
    if (!e.beskrivning.isEmpty())
        flags |= kElementDescription;
    const quint8 flags2 = (e.x3 != 0 || e.y3 != 0) ? kElementThirdPoint : 0;

    out.writeU8(flags);
    out.writeU8(flags2);
    out.writeI32(e.typ);
    if (flags & kElementFirstPoint) {
        out.writeI32(e.x1);
        out.writeI32(e.y1);
    }
    if (flags & kElementSecondPoint) {
        out.writeI32(e.x2);
        out.writeI32(e.y2);
    }
    if (flags & kElementTextSize) {
        out.writeI32(e.textH);
        out.writeI32(e.textJust);
    }
    if (flags & kElementRotation)
        out.writeI32(e.textRot);
    if (flags & kElementReference)
        out.writeI32(e.ref_ID);
    if (flags & kElementText)
        writeText(out, e.text);
    if (flags & kElementDescription)
        writeText(out, e.beskrivning);
    // The third point comes after the texts: it was added to the format later.
    if (flags2 & kElementThirdPoint) {
        out.writeI32(e.x3);
        out.writeI32(e.y3);
    }
}

void symbib_write_symbolFil_end(ByteWriter& out)
{
    // The end mark is a default-made element in the ordinary encoding. The element reader does not
    // tell it apart, so whoever reads a list must recognise it.
    symbib_write_symbolFil(out, symbolFil {});
}

bool symbib_read_symbolFil(ByteReader& in, symbolFil& e)
{
    // Groups without a flag are not in the stream, so their fields must start from the defaults
    // and not from the previous element.
    e = symbolFil {};
    const quint8 flags = in.u8();
    const quint8 flags2 = in.u8();
    e.typ = in.i32();
    if (flags & kElementFirstPoint) {
        e.x1 = in.i32();
        e.y1 = in.i32();
    }
    if (flags & kElementSecondPoint) {
        e.x2 = in.i32();
        e.y2 = in.i32();
    }
    if (flags & kElementTextSize) {
        e.textH = in.i32();
        e.textJust = in.i32();
    }
    if (flags & kElementRotation)
        e.textRot = in.i32();
    if (flags & kElementReference)
        e.ref_ID = in.i32();
    if (flags & kElementText)
        e.text = in.string16();
    if (flags & kElementDescription)
        e.beskrivning = in.string16();
    if (flags2 & kElementThirdPoint) {
        e.x3 = in.i32();
        e.y3 = in.i32();
    }
    return in.ok();
}

double symbib_dayCount(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return 0;
    // A date before day zero gives a negative number of days: the day before it at 06:00 is -1 and
    // 0.25, stored as -1.25.
    const qint64 days = kDayZero.daysTo(dateTime.date());
    const double fraction = double(dateTime.time().msecsSinceStartOfDay()) / double(kMsecsPerDay);
    // Before day zero the fraction still counts forward from midnight, as the format does.
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

QDateTime symbib_dateTime(double dayCount)
{
    // Rejects infinities, NaN and counts too large for the conversions to whole numbers below.
    if (!std::isfinite(dayCount) || std::fabs(dayCount) > 3.0e6)
        return {};
    double whole = std::trunc(dayCount);
    // The sign belongs to the day only: -1.25 splits into day -1 and 0.25 of a day, 21600000 ms or
    // 06:00.
    qint64 msecs = qint64(std::llround(std::fabs(dayCount - whole) * double(kMsecsPerDay)));
    // Rounding can reach a full day, which QTime does not accept: 5.999999999999 gives 86400000
    // ms, and so becomes day 6 at midnight.
    if (msecs >= kMsecsPerDay) {
        msecs -= kMsecsPerDay;
        whole += dayCount >= 0 ? 1 : -1;
    }
    // A naive date-time: no time zone, so no day-light saving gap can move it.
    return QDateTime(kDayZero.addDays(qint64(whole)), QTime::fromMSecsSinceStartOfDay(int(msecs)), Qt::UTC);
}
