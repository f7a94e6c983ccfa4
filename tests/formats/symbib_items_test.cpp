// Library stream items: the element encoding with its presence flags, strict bools, dates.
#include "formats/library/symbib_items.h"

#include <gtest/gtest.h>

namespace
{

// Library items are written with a ByteWriter, compared with byte strings put together by hand
// where the layout matters, and read back with a ByteReader. Elements are checked in both
// directions, including a text that is too long and input that ends early. Bools are only read,
// while dates are written from text or a day count and read back as fields. The tests share no
// state.
QByteArray encode(const symbolFil& e)
{
    ByteWriter out;
    symbib_write_symbolFil(out, e);
    return out.data();
}

// This helper and text use the same ByteWriter as the code under test, so the cases check which
// fields are present and in what order, not how a single number or string is stored.
QByteArray i32(qint32 v)
{
    ByteWriter out;
    out.writeI32(v);
    return out.data();
}

QByteArray text(const QString& s)
{
    ByteWriter out;
    out.writeString16(s);
    return out.data();
}

} // namespace

TEST(SymbibItems, ElementEncodingWritesOnlyPresentGroups)
{
    struct Case {
        const char* name;
        symbolFil element;
        QByteArray bytes;
    };
    symbolFil onlyTyp;
    onlyTyp.typ = 7;
    // x1 stays 0, yet it must be stored: one value other than zero brings in its whole group.
    symbolFil y1Only;
    y1Only.typ = 1;
    y1Only.y1 = 5;
    symbolFil descriptionOnly;
    descriptionOnly.typ = 2;
    descriptionOnly.beskrivning = QStringLiteral("d");
    symbolFil thirdPointAfterTexts;
    thirdPointAfterTexts.typ = 18;
    thirdPointAfterTexts.text = QStringLiteral("t");
    thirdPointAfterTexts.x3 = -1;
    symbolFil rotationAndReference;
    rotationAndReference.typ = 3;
    rotationAndReference.textRot = 90;
    rotationAndReference.ref_ID = 4;
    // Two flag bytes come first, then typ, then the groups that are present. The end element is
    // therefore 2 + 4 = 6 zero bytes, and y1Only is flag 0x02 followed by 1, 0, 5. The explicit
    // lengths are needed because QByteArray would otherwise stop at the first zero byte.
    const Case cases[] = {
        { "end element", symbolFil {}, QByteArray(6, '\0') },
        { "only typ", onlyTyp, QByteArray("\0\0", 2) + i32(7) },
        { "y1 alone stores the first point", y1Only, QByteArray("\x02\0", 2) + i32(1) + i32(0) + i32(5) },
        { "description only", descriptionOnly, QByteArray("\x80\0", 2) + i32(2) + text(QStringLiteral("d")) },
        { "third point after the texts", thirdPointAfterTexts,
            QByteArray("\x40\x01", 2) + i32(18) + text(QStringLiteral("t")) + i32(-1) + i32(0) },
        { "rotation, reference", rotationAndReference, QByteArray("\x30\0", 2) + i32(3) + i32(90) + i32(4) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encode(c.element), c.bytes);
        ByteReader in(c.bytes);
        symbolFil back;
        ASSERT_TRUE(symbib_read_symbolFil(in, back));
        EXPECT_EQ(back, c.element);
        // Bytes left over would shift whatever item follows in a stream.
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(SymbibItems, FullElementAndLongestTextRoundTrip)
{
    // 65,535 is the largest length that fits in 16 bits.
    symbolFil e { 5, 1, 2, 3, 4, 5, 6, QString(65535, QChar(u'x')), QStringLiteral("¤"), 7, 8, 9, 10 };
    const QByteArray bytes = encode(e);
    ByteReader in(bytes);
    symbolFil back;
    ASSERT_TRUE(symbib_read_symbolFil(in, back));
    EXPECT_EQ(back, e);

    e.text += QLatin1Char('y'); // 65,536 units cannot be stored
    ByteWriter out;
    symbib_write_symbolFil(out, e);
    EXPECT_FALSE(out.ok());
}

TEST(SymbibItems, ShortElementFails)
{
    const QByteArray bytes = encode(symbolFil { 3, 1, 1, 0, 0, 0, 0, {}, {}, 0, 0, 0, 0 });
    // The full element takes 2 + 4 + 8 = 14 bytes; the reader gets 13 and must report failure.
    ByteReader in(bytes.left(bytes.size() - 1));
    symbolFil back;
    EXPECT_FALSE(symbib_read_symbolFil(in, back));
}

TEST(SymbibItems, BoolIsTrueOnlyForOne)
{
    ByteReader in(QByteArray("\x01\x02\xff\x00", 4));
    const bool expected[] = { true, false, false, false };
    for (bool e : expected) {
        // Starting from the opposite value makes a read that leaves the variable untouched fail.
        bool value = !e;
        ASSERT_TRUE(symbib_read_bool(in, value));
        EXPECT_EQ(value, e);
    }
}

TEST(SymbibItems, DateItemsAndDayCounts)
{
    ByteWriter out;
    symbib_write_date_text(out, QStringLiteral("20240305090507"));
    symbib_write_date_text(out, QStringLiteral("2024030509050")); // wrong length: all zero
    symbib_write_date(out, symbib_dayCount(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59))));
    ByteReader in(out.data());
    symbibDateFields d;
    ASSERT_TRUE(symbib_read_date(in, d));
    EXPECT_EQ(d, (symbibDateFields { 2024, 3, 5, 9, 5, 7 }));
    // The rejected text still took up a whole date item, so the third date is found in its place.
    ASSERT_TRUE(symbib_read_date(in, d));
    EXPECT_EQ(d, symbibDateFields {});
    ASSERT_TRUE(symbib_read_date(in, d));
    EXPECT_EQ(d, (symbibDateFields { 1999, 12, 31, 23, 59, 59 }));

    // Day 0 is 30 December 1899 and the time is the fraction: noon gives 0.5, and 6:00 two days
    // later gives 2 + 6 / 24 = 2.25.
    EXPECT_EQ(symbib_dayCount(QDateTime(QDate(1899, 12, 30), QTime(12, 0))), 0.5);
    EXPECT_EQ(symbib_dayCount(QDateTime(QDate(1900, 1, 1), QTime(6, 0))), 2.25);
    EXPECT_EQ(symbib_dateTime(2.25), QDateTime(QDate(1900, 1, 1), QTime(6, 0), Qt::UTC));
    EXPECT_FALSE(symbib_dateTime(1e300).isValid());
}
