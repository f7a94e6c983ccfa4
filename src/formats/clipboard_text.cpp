// The clipboard text of copy buffer A. Integer fields are decimal followed by "þÿÿÿ"; text fields
// are the text followed by CR FF VT LF. The reader consumes the text from the front and refuses
// numbers outside 32 bits and anything after the closing "END".
#include "formats/clipboard_text.h"

#include "model/copy_buffer_a.h"
#include "model/program_settings.h"
#include "platform/clipboard.h"

#include <array>
#include <limits>

namespace
{

const QString kHeader = QStringLiteral("Quelt\r\r\n\n");
const QString kEnd = QStringLiteral("END");
const QString kIntegerSeparator = QStringLiteral(u"\u00FE\u00FF\u00FF\u00FF");
const QString kTextTerminator = QStringLiteral("\r\f\v\n");

// The integer fields of a record in text order; the text field stands after specialInfo and
// `aktiv` (carried as 1 or 0) after textRot.
constexpr std::array<qint32 copyRecord_Memory::*, 9> kFieldsBeforeText = {
    &copyRecord_Memory::typ,
    &copyRecord_Memory::x1,
    &copyRecord_Memory::y1,
    &copyRecord_Memory::x2,
    &copyRecord_Memory::y2,
    &copyRecord_Memory::x3_symbib,
    &copyRecord_Memory::y3_symbib,
    &copyRecord_Memory::objektNr,
    &copyRecord_Memory::specialInfo,
};
constexpr std::array<qint32 copyRecord_Memory::*, 3> kTextFields = {
    &copyRecord_Memory::textH,
    &copyRecord_Memory::textJust,
    &copyRecord_Memory::textRot,
};
constexpr std::array<qint32 copyRecord_Memory::*, 4> kTailFields = {
    &copyRecord_Memory::loggNr,
    &copyRecord_Memory::undoTyp,
    &copyRecord_Memory::undoFilID,
    &copyRecord_Memory::symbolUndoID,
};

void appendInteger(QString& out, qint64 value)
{
    out += QString::number(value);
    out += kIntegerSeparator;
}

// Reads the fields from the front of the remaining text.
class FieldReader
{
public:
    explicit FieldReader(QStringView rest)
        : m_rest(rest)
    {
    }

    // An optional "-" and one or more digits before the separator, within 32 bits.
    bool readInteger(qint32& value)
    {
        const qsizetype end = m_rest.indexOf(kIntegerSeparator);
        if (end < 0)
            return false;
        QStringView digits = m_rest.first(end);
        const bool negative = digits.startsWith(u'-');
        if (negative)
            digits = digits.sliced(1);
        if (digits.isEmpty())
            return false;
        qint64 magnitude = 0;
        for (QChar c : digits) {
            if (c < u'0' || c > u'9')
                return false;
            magnitude = magnitude * 10 + (c.unicode() - u'0');
            if (magnitude > qint64(std::numeric_limits<qint32>::max()) + 1)
                return false;
        }
        const qint64 result = negative ? -magnitude : magnitude;
        if (result > std::numeric_limits<qint32>::max())
            return false;
        value = qint32(result);
        m_rest = m_rest.sliced(end + kIntegerSeparator.size());
        return true;
    }

    bool readText(QString& text)
    {
        const qsizetype end = m_rest.indexOf(kTextTerminator);
        if (end < 0)
            return false;
        text = m_rest.first(end).toString();
        m_rest = m_rest.sliced(end + kTextTerminator.size());
        return true;
    }

    bool readRecord(copyRecord_Memory& r)
    {
        for (auto field : kFieldsBeforeText) {
            if (!readInteger(r.*field))
                return false;
        }
        if (!readText(r.text))
            return false;
        for (auto field : kTextFields) {
            if (!readInteger(r.*field))
                return false;
        }
        qint32 aktiv = 0;
        if (!readInteger(aktiv))
            return false;
        r.aktiv = aktiv == 1;
        for (auto field : kTailFields) {
            if (!readInteger(r.*field))
                return false;
        }
        return true;
    }

    QStringView rest() const { return m_rest; }

private:
    QStringView m_rest;
};

// Steps after the header: the count, the records one by one (never sized by the count, which a
// damaged text may state as anything), and exactly "END" after them.
bool readRecords(QStringView body)
{
    FieldReader reader(body);
    qint32 count = 0;
    if (!reader.readInteger(count) || count < 0)
        return false;
    for (qint32 i = 0; i < count; ++i) {
        copyRecord_Memory r;
        if (!reader.readRecord(r))
            return false;
        put_copyRecord_A(-1, r);
    }
    return reader.rest() == kEnd;
}

} // namespace

QString copyBufferA_clipboardText()
{
    const std::vector<copyRecord_Memory>& buffer = copyBufferA();
    if (buffer.empty())
        return {};
    QString out = kHeader;
    appendInteger(out, qint64(buffer.size()));
    for (const copyRecord_Memory& r : buffer) {
        if (r.text.contains(kTextTerminator))
            return {};
        for (auto field : kFieldsBeforeText)
            appendInteger(out, r.*field);
        out += r.text;
        out += kTextTerminator;
        for (auto field : kTextFields)
            appendInteger(out, r.*field);
        appendInteger(out, r.aktiv ? 1 : 0);
        for (auto field : kTailFields)
            appendInteger(out, r.*field);
    }
    out += kEnd;
    return out;
}

bool read_copyBufferA_clipboardText(const QString& text)
{
    if (!text.startsWith(kHeader) || text.size() == kHeader.size())
        return false;
    set_currentCopyTarget(programSettings().copyBufferAFileName);
    // A damaged text is no copy: buffer A keeps what the user copied before.
    const std::vector<copyRecord_Memory> before = copyBufferA();
    clear_copyTarget();
    if (readRecords(QStringView(text).sliced(kHeader.size())))
        return true;
    copyBufferA() = before;
    return false;
}

bool write_copyBufferA_to_clipboard()
{
    const QString text = copyBufferA_clipboardText();
    return !text.isEmpty() && Clipboard::setText(text);
}

bool read_clipboard_to_copyBufferA()
{
    return read_copyBufferA_clipboardText(Clipboard::text());
}
