// Decoding the fields of the 1.1.9 typed-file records.
#include "formats/v1_records.h"

V1FieldDecoder::V1FieldDecoder(const QByteArray& bytes)
    : m_reader(bytes)
{
}

void V1FieldDecoder::flag(int offset, bool& value)
{
    value = m_reader.seek(offset) && m_reader.boolean();
}

void V1FieldDecoder::integer(int offset, qint32& value)
{
    value = m_reader.seek(offset) ? m_reader.i32() : 0;
}

void V1FieldDecoder::date(int offset, double& value)
{
    value = m_reader.seek(offset) ? m_reader.f64() : 0;
}

void V1FieldDecoder::shortString(int offset, int capacity, ShortString& value)
{
    value.clear();
    if (!m_reader.seek(offset))
        return;
    // A length byte larger than the field's room (a damaged file) is cut to the room, so the
    // text never takes bytes of the fields behind it.
    const int length = qMin(int(m_reader.u8()), capacity);
    QByteArray characters;
    if (m_reader.readBytes(length, characters))
        value = characters;
}
