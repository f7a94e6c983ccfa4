// The language file compiler, run on small source files: what it writes, and what stops it.
#include "model/language_texts.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// What one run of the compiler gave back. An exitCode of -1 marks a crash, so it matches neither
// the 0 nor the 1 that the tests expect.
struct Result {
    int exitCode = -1;
    QString messages;
};

class LangcTest : public ::testing::Test
{
protected:
    // Writes the bytes unchanged, so a case can hold CRLF or invalid UTF-8. Opening truncates,
    // which lets a name be reused, and f closes on return, so the text is on disk before the
    // compiler reads it.
    QString source(const QString& name, const QByteArray& utf8)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(utf8);
        return path;
    }
    Result compile(const QStringList& sources)
    {
        QProcess p;
        p.start(QStringLiteral(LANGC_PATH), QStringList { QStringLiteral("--out"), out() } + sources);
        p.waitForFinished();
        return { p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError()) };
    }
    QString out() const { return m_dir.filePath(QStringLiteral("Test.qll")); }
    QTemporaryDir m_dir;
};

TEST_F(LangcTest, CompilesSeveralSourcesIntoAValidPair)
{
    // Mixes tabs, runs of spaces, CRLF, a blank line and a comment. The trailing \s in the file
    // must come back as a space: "Error ##1\s" reads as "Error ##1 ".
    const QString core = source(QStringLiteral("core.txt"),
        "# comment\n"
        "2\t1\tSvenska\n"
        "2 2 English\r\n"
        "\n"
        "4310  2   Error ##1\\s\n"
        "4310\t1\tFel ##1\n");
    const QString more = source(QStringLiteral("more.txt"), "8034\t2\tLine one\\nLine two \\\\ ¤\n");
    const Result run = compile({ core, more });
    ASSERT_EQ(run.exitCode, 0) << run.messages.toStdString();
    ASSERT_TRUE(lang_test_file(out()));
    // Global state that outlives the fixture's temporary folder. The checks below use EXPECT,
    // which does not return early, so the clear at the end is reached.
    languageFilePath = out();
    struct Case {
        int n, L;
        QString text;
    };
    // Text number 3 is in neither source, so its lookup gives the placeholder with number and
    // column.
    const Case cases[] = {
        { 2, 1, QStringLiteral("Svenska") },
        { 2, 2, QStringLiteral("English") },
        { 4310, 2, QStringLiteral("Error ##1 ") },
        { 4310, 1, QStringLiteral("Fel ##1") },
        { 8034, 2, QStringLiteral("Line one\nLine two \\ ¤") },
        { 8034, 1, QStringLiteral("Line one\nLine two \\ ¤") }, // falls back to English
        { 3, 2, QStringLiteral("?(3,2)") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(lang_get_text(c.n, c.L), c.text) << c.n << "," << c.L;
    languageFilePath.clear();
}

TEST_F(LangcTest, RefusesFaultySources)
{
    struct Case {
        const char* name;
        QByteArray first, second;
        const char* message;
    };
    // The message is matched as a substring. An empty second source is still written and passed to
    // the compiler.
    const Case cases[] = {
        { "same number and column in two files", "7\t2\tA\n", "7\t2\tB\n", "already given at" },
        { "same number and column in one file", "7\t2\tA\n7\t2\tB\n", "", "already given at" },
        { "no English text", "7\t1\tA\n", "", "has no text in column 2" },
        { "column outside 1 to 12", "7\t13\tA\n", "", "column 13" },
        { "text number 0", "0\t2\tA\n", "", "text number 0" },
        { "no text", "7\t2\n", "", "expected" },
        { "unknown escape", "7\t2\tA\\q\n", "", "bad text" },
        { "not UTF-8", "7\t2\t\xff\n", "", "not valid UTF-8" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one output path, so a leftover file would spoil the check that a refused
        // run writes none.
        QFile::remove(out());
        const Result run = compile(
            { source(QStringLiteral("a.txt"), c.first), source(QStringLiteral("b.txt"), c.second) });
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.messages.contains(QLatin1String(c.message))) << run.messages.toStdString();
        EXPECT_FALSE(QFile::exists(out()));
    }
}

} // namespace
