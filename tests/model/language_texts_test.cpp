// Lookup of user-interface texts on language file pairs built byte by byte.
#include "model/language_texts.h"
#include "platform/byte_stream.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Text file (offsets are what the index records below refer to):
//   0: stamp 777
//   4: count 5, "Hello"            (text 1 in column 2)
//  16: count 4, "Hejs"             (text 1 in column 1)
//  26: count 0                     (text 3 in column 2: a stored empty text)
//  28: count 17, "A ##1 b ##2 ##1 #"  (text 4 in column 2)
//  64: count 6, "end ##"           (text 5 in column 2)
//  78: count 5, "##5#3"            (text 6 in column 2)
//  90: count 3, "##1"              (text 7 in column 2)
//  98: count 50, but only 2 units follow (text 9 in column 2: a count past the end)
// 104: end of file
// Index: record 0 = magic, stamp; record 2 has no offset in any column; record 8 points past
// the end of the text file; 10 records in all.
struct Pair {
    QByteArray index;
    QByteArray text;
};

void addText(ByteWriter& w, const QString& s)
{
    w.writeU16(quint16(s.size()));
    w.writeUtf16Units(s);
}

Pair buildPair(qint32 indexStamp = 777)
{
    ByteWriter text;
    text.writeI32(777);
    addText(text, QStringLiteral("Hello"));
    addText(text, QStringLiteral("Hejs"));
    addText(text, QString());
    addText(text, QStringLiteral("A ##1 b ##2 ##1 #"));
    addText(text, QStringLiteral("end ##"));
    addText(text, QStringLiteral("##5#3"));
    addText(text, QStringLiteral("##1"));
    text.writeU16(50);
    text.writeUtf16Units(QStringLiteral("ab"));
    EXPECT_EQ(text.size(), 104);

    // Column offsets per record (columns 1 and 2; the others stay 0).
    const qint32 records[10][2] = {
        { kLanguageFileMagic, indexStamp },
        { 16, 4 },
        { 0, 0 },
        { 0, 26 },
        { 0, 28 },
        { -5, 64 },
        { 0, 78 },
        { 0, 90 },
        { 0, 5000 },
        { 0, 98 },
    };
    ByteWriter index;
    for (const auto& r : records) {
        index.writeI32(r[0]);
        index.writeI32(r[1]);
        for (int c = 3; c <= kLanguageColumns; ++c)
            index.writeI32(0);
    }
    return { index.take(), text.take() };
}

class LanguageTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        languageFilePath = write(buildPair());
    }
    void TearDown() override
    {
        lang_close_files();
        languageFilePath.clear();
    }
    QString write(const Pair& pair, const QString& name = QStringLiteral("lang.qll"))
    {
        const QString path = m_dir.filePath(name);
        writeFile(path, pair.index);
        writeFile(path + QStringLiteral("00"), pair.text);
        return path;
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir m_dir;
};

TEST_F(LanguageTextsTest, LooksUpWithFallbackAndMarksMissingTexts)
{
    struct Case {
        const char* name;
        int n, L;
        QString plain, exact;
    };
    const QString hello = QStringLiteral("Hello");
    const Case cases[] = {
        { "own column", 1, 1, QStringLiteral("Hejs"), QStringLiteral("Hejs") },
        { "column 2", 1, 2, hello, hello },
        { "no offset in column 3 falls back", 1, 3, hello, QStringLiteral("?(1,3)") },
        { "negative offset falls back", 5, 1, QStringLiteral("end ##"), QStringLiteral("?(5,1)") },
        { "no offset anywhere", 2, 1, QStringLiteral("?(2,1)"), QStringLiteral("?(2,1)") },
        { "stored count 0", 3, 2, QStringLiteral("?(3,2)"), QStringLiteral("?(3,2)") },
        { "n equal to the record count", 10, 2, QStringLiteral("?(10,2)"), QStringLiteral("?(10,2)") },
        { "negative n", -1, 2, QStringLiteral("?(-1,2)"), QStringLiteral("?(-1,2)") },
        { "offset past the end", 8, 2, QStringLiteral("?(8,2)"), QStringLiteral("?(8,2)") },
        { "count past the end", 9, 2, QStringLiteral("?(9,2)"), QStringLiteral("?(9,2)") },
        { "column 0", 1, 0, QStringLiteral("?(1,0)"), QStringLiteral("?(1,0)") },
        { "column 13", 1, 13, QStringLiteral("?(1,13)"), QStringLiteral("?(1,13)") },
        { "column 255 before the settings are read", 1, 255, QStringLiteral("?(1,255)"),
            QStringLiteral("?(1,255)") },
    };
    ASSERT_TRUE(lang_open_files());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lang_get_text_opened(c.n, c.L), c.plain);
        EXPECT_EQ(lang_get_text_opened_exact(c.n, c.L), c.exact);
        EXPECT_EQ(lang_get_text(c.n, c.L), c.plain);
    }
}

TEST_F(LanguageTextsTest, ReplacesPlaceholdersInOnePass)
{
    struct Case {
        const char* name;
        int n;
        QString s1, s2, expected;
    };
    const Case cases[] = {
        { "twice ##1 and a word before ##2", 4, QStringLiteral("X"), QStringLiteral("Y"),
            QStringLiteral("A X b Y X #") },
        { "an insert holding ##2 is not scanned", 4, QStringLiteral("##2"), QStringLiteral("Y"),
            QStringLiteral("A ##2 b Y ##2 #") },
        { "two signs at the very end", 5, QStringLiteral("X"), {}, QStringLiteral("end ##") },
        { "digit outside 1-4 and a single sign", 6, QStringLiteral("X"), {}, QStringLiteral("##5#3") },
        { "empty after replacing", 7, {}, {}, QStringLiteral("?(7,2)") },
        { "missing text", 2, QStringLiteral("X"), {}, QStringLiteral("?(2,2)") },
    };
    ASSERT_TRUE(lang_open_files());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lang_get_text_params_opened(c.n, 2, c.s1, c.s2), c.expected);
        EXPECT_EQ(lang_get_text_params(c.n, 2, c.s1, c.s2), c.expected);
    }
}

TEST_F(LanguageTextsTest, ValidatesThePair)
{
    const QString good = languageFilePath;
    EXPECT_TRUE(lang_test_file(good));

    Pair badMagic = buildPair();
    badMagic.index[0] = 0;
    Pair shortIndex = buildPair();
    shortIndex.index.truncate(47);
    const QString mismatch = write(buildPair(778), QStringLiteral("mismatch.qll"));
    const QString cases[] = {
        mismatch,
        write(badMagic, QStringLiteral("magic.qll")),
        write(shortIndex, QStringLiteral("short.qll")),
        m_dir.filePath(QStringLiteral("missing.qll")),
    };
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(lang_test_file(path));
        EXPECT_EQ(languageFilePath, good);
    }

    // The self-contained lookups do not validate: a stamp mismatch still reads.
    languageFilePath = mismatch;
    EXPECT_FALSE(lang_open_files());
    lang_close_files();
    EXPECT_EQ(lang_get_text(1, 2), QStringLiteral("Hello"));

    languageFilePath = m_dir.filePath(QStringLiteral("missing.qll"));
    EXPECT_EQ(lang_get_text(1, 2), QStringLiteral("?(1,2)"));
}

TEST_F(LanguageTextsTest, ReadsAtTheTextFilePosition)
{
    ASSERT_TRUE(lang_open_files());
    // Validation leaves the text file just after the stamp.
    EXPECT_EQ(lang_read_string(), QStringLiteral("Hello"));
    EXPECT_EQ(lang_read_string(), QStringLiteral("Hejs"));
}

TEST_F(LanguageTextsTest, AnswersFromThePairAsItStandsNow)
{
    // A pair installed long ago, as the program finds its own.
    const QDateTime installed = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString& path : { languageFilePath, languageFilePath + QStringLiteral("00") }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(installed, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(lang_get_text(1, 2), QStringLiteral("Hello"));
    EXPECT_EQ(lang_get_text(1, 1), QStringLiteral("Hejs"));
    // The pair rewritten in place with texts of the same length (a new language file installed
    // over the old one): the next lookup reads it, and a removed file makes every text missing.
    Pair changed = buildPair();
    changed.text.replace(4 + 2, 10, QByteArray("H\0e\0y\0!\0!\0", 10));
    write(changed);
    EXPECT_EQ(lang_get_text(1, 2), QStringLiteral("Hey!!"));
    ASSERT_TRUE(lang_open_files());
    EXPECT_EQ(lang_get_text_opened(1, 2), QStringLiteral("Hey!!"));
    lang_close_files();
    QFile::remove(languageFilePath + QStringLiteral("00"));
    EXPECT_EQ(lang_get_text(1, 2), QStringLiteral("?(1,2)"));
    EXPECT_FALSE(lang_open_files());
}

} // namespace

namespace
{

// A long run holds the pair: its lookups answer from the pair as its first lookup found it,
// even as the files change (here: rewritten, then removed), and once the hold ends the next
// lookup sees the pair as it stands again.
TEST_F(LanguageTextsTest, AHeldPairAnswersAsItsFirstLookupFoundIt)
{
    Pair changed = buildPair();
    changed.text.replace(4 + 2, 10, QByteArray("H\0e\0y\0!\0!\0", 10));
    {
        const LanguagePairHeld held;
        EXPECT_EQ(lang_get_text(1, 2), QStringLiteral("Hello"));
        write(changed);
        EXPECT_EQ(lang_get_text(1, 2), QStringLiteral("Hello"));
        {
            const LanguagePairHeld nested;
            QFile::remove(languageFilePath + QStringLiteral("00"));
            EXPECT_EQ(lang_get_text(1, 1), QStringLiteral("Hejs"));
        }
        EXPECT_EQ(lang_get_text_params(7, 2, QStringLiteral("x")), QStringLiteral("x"));
    }
    EXPECT_EQ(lang_get_text(1, 2), QStringLiteral("?(1,2)"));
    write(changed);
    EXPECT_EQ(lang_get_text(1, 2), QStringLiteral("Hey!!"));
}

} // namespace
