// The clipboard text of copy buffer A: written and read back record by record, and the texts
// the reader refuses, with what each refusal leaves in buffer A.
#include "formats/clipboard_text.h"
#include "model/copy_buffer_a.h"
#include "model/program_settings.h"
#include "support/copy_tables_fixture.h"

#include <gtest/gtest.h>

namespace
{

// Ends each integer of the text, the record count included. A record's text field ends in kTerm
// instead, so the two are counted separately below.
const QString kSep = QStringLiteral(u"\u00FE\u00FF\u00FF\u00FF");
const QString kTerm = QStringLiteral("\r\f\v\n");

using ClipboardTextTest = CopyTablesFixture;

// The first record gives its integers mostly different values, so two fields swapped between
// writer and reader would show. The second holds both 32-bit limits, an empty text and a false
// flag, and its last integer is 0, which the check on the end of the text relies on.
std::vector<copyRecord_Memory> twoRecords()
{
    return {
        { 1, -20000, 30000, 4, 5, 6, 7, 8, 9, QStringLiteral("K1 ¤ åäö"), 10, 11, 12, true, 13, 1002, 15,
            16 },
        { -1, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), 0, 0, 0, 0, 0, 0,
            QString(), 0, 0, 0, false, 0, 0, 0, 0 },
    };
}

// One record of typ 7 with all other integers 0, an empty text and aktiv 1.
QString recordText(const QString& typ = QStringLiteral("7"))
{
    // Nine integers come before the text, then three, the flag and four more: 17 separators a
    // record. The empty text leaves kTerm directly after the ninth separator.
    QString s = typ + kSep;
    for (int i = 0; i < 8; ++i)
        s += QStringLiteral("0") + kSep;
    s += kTerm;
    for (int i = 0; i < 3; ++i)
        s += QStringLiteral("0") + kSep;
    s += QStringLiteral("1") + kSep;
    for (int i = 0; i < 4; ++i)
        s += QStringLiteral("0") + kSep;
    return s;
}

QString clipboardText(
    const QString& count, const QString& records, const QString& end = QStringLiteral("END"))
{
    // The count follows the header with nothing between them, and END follows the last separator
    // directly. Count and records are passed separately so that a case can make them disagree.
    return QStringLiteral("Quelt\r\r\n\n") + count + kSep + records + end;
}

} // namespace

TEST_F(ClipboardTextTest, BufferAComesBackRecordByRecord)
{
    copyBufferA() = twoRecords();
    const QString text = copyBufferA_clipboardText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Quelt\r\r\n\n2") + kSep + QStringLiteral("1") + kSep
        + QStringLiteral("-20000") + kSep));
    EXPECT_TRUE(text.endsWith(QStringLiteral("0") + kSep + QStringLiteral("END")));
    // One separator after the count and 17 for each of the two records, 35 in all.
    EXPECT_EQ(text.count(kSep), 1 + 2 * 17);
    EXPECT_EQ(text.count(kTerm), 2);

    copyBufferA().clear();
    // The target starts at another setting, so the last expectation shows that reading also
    // switches it to buffer A's file name.
    set_currentCopyTarget(programSettings().duplicateFileName);
    ASSERT_TRUE(read_copyBufferA_clipboardText(text));
    EXPECT_EQ(copyBufferA(), twoRecords());
    EXPECT_EQ(currentCopyTarget(), programSettings().copyBufferAFileName);
}

TEST_F(ClipboardTextTest, NothingIsWrittenForAnEmptyBufferOrAnUncarriableText)
{
    // Relies on buffer A being empty when the test starts.
    EXPECT_TRUE(copyBufferA_clipboardText().isEmpty());
    EXPECT_FALSE(write_copyBufferA_to_clipboard());
    copyBufferA() = twoRecords();
    // A terminator inside the text would end the field after "a" on reading. The writer gives up
    // the whole text, although the first record could be written.
    copyBufferA()[1].text = QStringLiteral("a") + kTerm + QStringLiteral("b");
    EXPECT_TRUE(copyBufferA_clipboardText().isEmpty());
}

TEST_F(ClipboardTextTest, ARefusedTextLeavesBufferAAsItWas)
{
    struct Case {
        const char* name;
        QString text;
        bool accepted;
        size_t records; // in buffer A afterwards; it held 2 before
    };
    const QString header = QStringLiteral("Quelt\r\r\n\n");
    // The accepted cases show that count 0 empties the buffer and that "01" and "-07" are valid
    // numbers. Among the refused, 2147483647 still fits 32 bits and fails because the records run
    // out. 4294967297 is 2^32 + 1: cut to 32 bits it would become 1, match the single record and
    // be accepted by mistake.
    const Case cases[] = {
        { "one record", clipboardText(QStringLiteral("1"), recordText()), true, 1 },
        { "count 0", clipboardText(QStringLiteral("0"), QString()), true, 0 },
        { "leading zeros", clipboardText(QStringLiteral("01"), recordText(QStringLiteral("-07"))), true, 1 },
        // The header must stand at the very start, and something must follow it.
        { "blank before header", QStringLiteral(" ") + clipboardText(QStringLiteral("1"), recordText()),
            false, 2 },
        { "header alone", header, false, 2 },
        { "other text", QStringLiteral("hello"), false, 2 },
        // Nor is a text damaged after the header: buffer A keeps its copy.
        { "count 0 then more", clipboardText(QStringLiteral("0"), recordText()), false, 2 },
        { "line feed after END", clipboardText(QStringLiteral("1"), recordText(), QStringLiteral("END\n")),
            false, 2 },
        { "no END", clipboardText(QStringLiteral("1"), recordText(), QString()), false, 2 },
        { "count above records", clipboardText(QStringLiteral("2"), recordText()), false, 2 },
        { "negative count", clipboardText(QStringLiteral("-1"), QString()), false, 2 },
        { "huge count", clipboardText(QStringLiteral("2147483647"), recordText()), false, 2 },
        { "letter in number", clipboardText(QStringLiteral("1"), recordText(QStringLiteral("7a"))), false,
            2 },
        { "empty number", clipboardText(QStringLiteral("1"), recordText(QString())), false, 2 },
        { "lone minus", clipboardText(QStringLiteral("1"), recordText(QStringLiteral("-"))), false, 2 },
        { "blank in number", clipboardText(QStringLiteral("1"), recordText(QStringLiteral(" 7"))), false, 2 },
        { "above 32 bits", clipboardText(QStringLiteral("1"), recordText(QStringLiteral("2147483648"))),
            false, 2 },
        { "below 32 bits", clipboardText(QStringLiteral("1"), recordText(QStringLiteral("-2147483649"))),
            false, 2 },
        { "far above 64 bits",
            clipboardText(QStringLiteral("1"), recordText(QStringLiteral("99999999999999999999999"))), false,
            2 },
        { "count above 32 bits", clipboardText(QStringLiteral("4294967297"), recordText()), false, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled again for each case, because an accepted text replaces the two records.
        copyBufferA() = twoRecords();
        EXPECT_EQ(read_copyBufferA_clipboardText(c.text), c.accepted);
        EXPECT_EQ(copyBufferA().size(), c.records);
        if (!c.accepted) {
            EXPECT_EQ(copyBufferA(), twoRecords());
        }
    }
    copyBufferA().clear();
    // The lowest 32-bit value is still accepted, one above the refused -2147483649.
    ASSERT_TRUE(read_copyBufferA_clipboardText(
        clipboardText(QStringLiteral("1"), recordText(QStringLiteral("-2147483648")))));
    EXPECT_EQ(copyBufferA()[0].typ, std::numeric_limits<qint32>::min());
    EXPECT_TRUE(copyBufferA()[0].aktiv);
}

TEST_F(ClipboardTextTest, TheSystemClipboardCarriesBufferA)
{
    copyBufferA() = twoRecords();
    ASSERT_TRUE(write_copyBufferA_to_clipboard());
    // Cleared so that the records compared below can come only from the clipboard.
    copyBufferA().clear();
    ASSERT_TRUE(read_clipboard_to_copyBufferA());
    EXPECT_EQ(copyBufferA(), twoRecords());
}
