// Tests of the DXF writer: the frame with the page's size, LINE and MTEXT entities with their
// handles, the text escapes and code page, locale-independent numbers, and an audit of the
// written file by ezdxf where it is installed.
#include "formats/dxf_writer.h"
#include "support/external_tools.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>
#include <iostream>
#include <locale>

namespace
{

// An A3 sheet is 420 by 297 mm, so these sizes count 10000 units to the millimetre.
constexpr int kA3Width = 4200000;
constexpr int kA3Height = 2970000;

DxfPage a3Page()
{
    return { kA3Width, kA3Height, kA3Height, 25000, QStringLiteral("Tahoma") };
}

// Latin-1 turns each byte into one character, so no byte is lost or merged whatever the code page
// of the text. The file ends in CR LF, which leaves an empty piece after the last split; it is
// dropped so that it does not count as a line.
QStringList lines(const QByteArray& bytes)
{
    QStringList result = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!result.isEmpty() && result.back().isEmpty())
        result.removeLast();
    return result;
}

// The lines that follow the first occurrence of `start`, `count` of them.
QStringList after(const QStringList& all, const QStringList& start, int count)
{
    // Tries each place where the whole of start still fits. Without a match the result is an empty
    // list, so a comparison with expected lines fails plainly instead of reading outside the list.
    for (int i = 0; i + start.size() <= all.size(); ++i) {
        if (all.mid(i, start.size()) == start)
            return all.mid(i + start.size(), count);
    }
    return {};
}

// The value lines of the ENTITIES section, without its framing.
QStringList entities(const DxfWriter& writer)
{
    const QStringList all = lines(writer.bytes());
    const int begin = all.indexOf("ENTITIES");
    // The search starts at the section's name, because the earlier sections end in ENDSEC too.
    const int end = all.indexOf("ENDSEC", begin);
    return all.mid(begin + 1, end - begin - 1);
}

TEST(DxfWriterTest, EmptyPageHasTheFrameWithThePageSize)
{
    DxfWriter writer(a3Page());
    const QByteArray bytes = writer.bytes();
    // Every line ends in CR LF; there is no bare LF.
    EXPECT_TRUE(bytes.endsWith("0\r\nEOF\r\n"));
    // Each CR LF also contains an LF, so the two counts are equal exactly when no LF stands
    // without its CR.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    const QStringList all = lines(bytes);
    EXPECT_EQ(all.mid(0, 8), QStringList({ "0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1014" }));
    const QStringList names = all.filter(QRegularExpression(QStringLiteral("^\\$")));
    EXPECT_EQ(names.size(), 164);
    EXPECT_EQ(names.back(), "$MEASUREMENT");
    EXPECT_EQ(after(all, { "$EXTMAX" }, 6), QStringList({ "10", "4200000", "20", "2970000", "30", "0" }));
    EXPECT_EQ(after(all, { "$TDCREATE", "40", "2453335.667111724" }, 2), QStringList({ " 9", "$TDUPDATE" }));
    // The handle seed is the next free handle, in hexadecimal. With no entities it is 80, the
    // handle the first entity will get.
    EXPECT_EQ(after(all, { "$HANDSEED" }, 2), QStringList({ "5", "80" }));
    // The first ten lines after the name are skipped. Groups 12 and 22 hold the middle of the
    // page: 4200000 / 2 = 2100000 and 2970000 / 2 = 1485000.
    EXPECT_EQ(after(all, { "*ACTIVE" }, 20).mid(10, 10),
        QStringList({ "12", "2100000", "22", "1485000", "13", "0", "23", "0", "14", "25000" }));
    // Group 40 occurs many times in the file, so the value is found by the run of groups before
    // it. It is the page's width that stands here, not its height.
    EXPECT_EQ(
        after(all, { "36", "1", "17", "0", "27", "0", "37", "0" }, 2), QStringList({ "40", "4200000" }));
    EXPECT_EQ(
        after(all, { "STANDARD", "70", "0", "40", "0", "41", "1", "50", "0", "71", "0", "42", "2.5" }, 2),
        QStringList({ "3", "Tahoma.ttf" }));
    EXPECT_EQ(after(all, { "2", "ENTITIES" }, 2), QStringList({ "0", "ENDSEC" }));
    EXPECT_EQ(writer.entityCount(), 0);
}

TEST(DxfWriterTest, LinesAndTextsAreEntitiesWithRunningHandles)
{
    DxfWriter writer(a3Page());
    // The page counts y downwards and DXF counts it upwards, so y is taken from the page height:
    // 200000 becomes 2970000 - 200000 = 2770000, and 400000 becomes 2570000.
    writer.line(100000, 200000, 300000, 400000);
    writer.mtext(100000, 100000, 35000, 7, 0, QStringLiteral("K1"));
    writer.mtext(0, 0, 35000, 1, 0, QString()); // empty: no entity, no handle
    // No height or no attachment point 1-9: a reader would refuse the entity, so none is written.
    writer.mtext(0, 0, 0, 1, 0, QStringLiteral("flat"));
    writer.mtext(0, 0, 35000, 0, 0, QStringLiteral("/3.11"));
    writer.mtext(0, 0, 35000, 10, 0, QStringLiteral("95"));
    writer.mtext(500000, 600000, 25000, 5, 90, QStringLiteral("Up"));
    // Of the seven calls, the line, K1 and Up give an entity. A refused text must not use up a
    // handle either: the three get 80, 81 and 82, and the seed ends at 83.
    EXPECT_EQ(writer.entityCount(), 3);
    const QStringList e = entities(writer);
    EXPECT_EQ(e.mid(0, 20),
        QStringList({ "0", "LINE", "5", "80", "100", "AcDbEntity", "8", "0", "100", "AcDbLine", "10",
            "100000", "20", "2770000", "11", "300000", "21", "2570000", "0", "MTEXT" }));
    EXPECT_EQ(after(e, { "MTEXT" }, 21),
        QStringList({ "5", "81", "100", "AcDbEntity", "8", "0", "100", "AcDbMText", "10", "100000", "20",
            "2870000", "40", "35000", "41", "0", "71", "7", "72", "5", "1" }));
    // Rotation 0 has no direction; 90 points up.
    EXPECT_EQ(after(e, { "1", "K1" }, 2), QStringList({ "0", "MTEXT" }));
    // The direction is the unit vector of the angle, so 90 degrees gives x = 0 and y = 1. The
    // seventh line is no longer part of the text: it is the group code 0 that starts ENDSEC.
    EXPECT_EQ(after(e, { "1", "Up" }, 7), QStringList({ "11", "0", "21", "1", "31", "0", "0" }));
    EXPECT_EQ(after(e, { "MTEXT", "5" }, 1), QStringList({ "81" }));
    EXPECT_EQ(after(lines(writer.bytes()), { "$HANDSEED" }, 2), QStringList({ "5", "83" }));
}

TEST(DxfWriterTest, TextContentIsEscapedAndInTheCodePage)
{
    struct Case {
        const char* name;
        QString text;
        QByteArray written;
    };
    // The currency sign U+00A4 is the line break in these texts and is written as \P. The tab, CR
    // and LF in the third case vanish without a break of their own. The omega has no place in
    // Windows-1252 and becomes a question mark, while the euro sign has one at byte 80 hex.
    const Case cases[] = {
        { "line break", QStringLiteral("A\u00a4B"), "A\\PB" },
        { "backslash and braces are literal", QStringLiteral("C:\\{x}"), "C:\\\\\\{x\\}" },
        { "control characters dropped before the break", QStringLiteral("a\tb\r\n\u00a4c"), "ab\\Pc" },
        { "Swedish letters in Windows-1252", QStringLiteral("\u00e5\u00e4\u00f6"), "\xe5\xe4\xf6" },
        { "outside Windows-1252", QStringLiteral("\u03a9 \u20ac"), "? \x80" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DxfWriter writer(a3Page());
        writer.mtext(0, 0, 10000, 1, 0, c.text);
        const QByteArray bytes = writer.bytes();
        // The text is the last entity, so its group 1 is followed directly by the end of the
        // section. Matching the lines on both sides keeps a longer or half-escaped text from
        // passing.
        EXPECT_TRUE(bytes.contains("\r\n1\r\n" + c.written + "\r\n0\r\nENDSEC"))
            << bytes.right(600).toStdString();
    }
}

TEST(DxfWriterTest, LongTextIsSplitIntoGroupsOf250)
{
    DxfWriter writer(a3Page());
    writer.mtext(0, 0, 10000, 1, 0, QString(600, QLatin1Char('x')));
    const QStringList e = after(entities(writer), { "72", "5" }, 6);
    // 600 characters make two full pieces of 250 in group 3 and the remaining 100 in group 1,
    // which has to come last.
    EXPECT_EQ(e, QStringList({ "3", QString(250, 'x'), "3", QString(250, 'x'), "1", QString(100, 'x') }));
}

TEST(DxfWriterTest, NumberForms)
{
    struct Case {
        double value;
        const char* general;
        const char* shortForm;
    };
    // The general form keeps all the decimals and uses no exponent, even for the tiny fourth
    // value. The short form rounds to two decimals, so 0.866025 gives 0.87, and -0.004 gives 0
    // without a minus sign.
    const Case cases[] = {
        { 2100000, "2100000", "2100000" },
        { 21000000, "21000000", "21000000" },
        { 1485000.5, "1485000.5", "1485000.5" },
        { 0.0000000000000001, "0.0000000000000001", "0" },
        { -0.004, "-0.004", "0" },
        { 0.5, "0.5", "0.5" },
        { 0.866025, "0.866025", "0.87" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(float_to_dxf_text(c.value), c.general);
        EXPECT_EQ(dxfShortDecimal(c.value), c.shortForm);
    }
}

// A decimal comma for C++ streams, as a Swedish or German machine has it.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits, so a stream that follows this locale would write 35000.5 as 35.000,5
    // and both signs would be wrong in a DXF file.
    std::string do_grouping() const override { return "\3"; }
};

QByteArray sampleFile()
{
    // The height 35000.5 and the turned text's angle of 30 bring decimals into the file; with
    // whole numbers and right angles a decimal comma would have nowhere to show.
    DxfWriter writer({ 4200001, 2970001, 2970001, 25000, QStringLiteral("Tahoma") });
    writer.line(0, 0, 4200000, 2970000);
    writer.line(4200000, 0, 0, 2970000);
    writer.mtext(100000, 100000, 35000.5, 7, 0, QStringLiteral("Motor M1\u00a4400 V"));
    writer.mtext(2000000, 1500000, 25000, 5, 30, QStringLiteral("{Turned} \\ text"));
    return writer.bytes();
}

TEST(DxfWriterTest, FileIsTheSameUnderACommaDecimalLocale)
{
    const QByteArray plain = sampleFile();
    // The locale object takes over the facet and deletes it, so the new here needs no delete.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Kept as a string of its own, because later calls to setlocale may overwrite the text it
    // returned.
    const std::string cBefore = std::setlocale(LC_ALL, nullptr);
    bool cLocaleSet = false;
    for (const char* name : { "sv_SE.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "sv_SE.utf8", "de_DE.utf8" }) {
        // setlocale returns null and changes nothing when a locale is not installed, so the loop
        // stops at the first one that is.
        if (std::setlocale(LC_ALL, name)) {
            cLocaleSet = true;
            break;
        }
    }
    const QByteArray underComma = sampleFile();
    // Both locales are put back before anything is checked, so neither the messages of a failed
    // check nor the tests that follow run with the comma.
    std::setlocale(LC_ALL, cBefore.c_str());
    std::locale::global(before);
    EXPECT_EQ(plain, underComma);
    EXPECT_FALSE(plain.contains("35000,5"));
    EXPECT_TRUE(plain.contains("\r\n40\r\n35000.5\r\n"));
    if (!cLocaleSet)
        std::cout << "[   NOTE   ] no comma-decimal C locale installed; checked the C++ locale only\n";
}

TEST(DxfWriterTest, WrittenFilePassesAnAudit)
{
    const QString python = pythonWithEzdxf();
    if (python.isEmpty())
        FAIL() << "Python's ezdxf is not installed (tools/setup.sh installs it): no audit";
    QTemporaryDir dir;
    const QString path = dir.filePath("PAGE.DXF");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(sampleFile());
    // Closed before the tool starts, so that the bytes still buffered are on disk when the other
    // process opens the file.
    file.close();
    // The line breaks inside a text are printed as a bar, which keeps each text on one line of
    // output and lets the checks below find it as a single string.
    const char* script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for e in auditor.errors: print('ERROR', e.message)
msp = doc.modelspace()
print('LINES', len(msp.query('LINE')), 'MTEXTS', len(msp.query('MTEXT')))
for t in msp.query('MTEXT'): print('TEXT', t.plain_text(split=False).replace('\n', '|'))
)";
    const ToolRun audit = runTool(python, { "-c", script, path });
    ASSERT_TRUE(audit.ran);
    // An exception in the script, such as an unreadable file, ends in a nonzero exit code. Errors
    // found by the audit are just printed, so the output has to be searched for them as well.
    EXPECT_EQ(audit.exitCode, 0) << audit.output.toStdString();
    EXPECT_FALSE(audit.output.contains("ERROR")) << audit.output.toStdString();
    EXPECT_TRUE(audit.output.contains("LINES 2 MTEXTS 2")) << audit.output.toStdString();
    EXPECT_TRUE(audit.output.contains("TEXT Motor M1|400 V")) << audit.output.toStdString();
    // The reader has undone the escapes: the braces and the single backslash come back as they
    // were given to the writer.
    EXPECT_TRUE(audit.output.contains("TEXT {Turned} \\ text")) << audit.output.toStdString();
}

} // namespace
