// The one-line file of the program's web server address: written and read back, and what an
// editor or an older file may hold.
#include "formats/web_address_file.h"
#include "model/e_global.h"
#include "model/program_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Takes one address file in a temporary folder through its states: absent, written by the program,
// then overwritten with raw bytes as an editor might leave it. The path follows from the program
// folder, so that is set first. One QFile looks at the bytes directly, while the reader under test
// opens the path on its own.
TEST(WebAddressFile, LiesInTheProgramFolderAndReadsItsFirstLine)
{
    QTemporaryDir dir;
    set_program_folders(dir.path());
    const QString path = web_address_file_path();
    EXPECT_EQ(path, dir.filePath(QStringLiteral("Quelt_web.txt")));
    EXPECT_EQ(read_web_address_file(path), QString()); // no file: no address

    // The raw bytes are compared before the reader runs, so trimming on reading cannot hide spaces
    // that were written.
    ASSERT_TRUE(write_web_address_file(path, QStringLiteral("  https://example.org/\n")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("https://example.org/\n"));
    file.close();
    EXPECT_EQ(read_web_address_file(path), QStringLiteral("https://example.org/"));

    struct Case {
        const char* name;
        QByteArray bytes;
        QString address;
    };
    const Case cases[] = {
        { "byte-order mark and CRLF", "\xEF\xBB\xBFhttp://h\xC3\xA4st.se\r\nmore\r\n",
            QStringLiteral("http://h\u00e4st.se") },
        { "no line end", "http://a.b", QStringLiteral("http://a.b") },
        { "empty", "", QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closing flushes the buffered bytes; without it the reader could find an empty file.
        file.close();
        EXPECT_EQ(read_web_address_file(path), c.address);
    }
    // The folder does not exist, so the write must report failure.
    EXPECT_FALSE(
        write_web_address_file(dir.filePath(QStringLiteral("missing/Quelt_web.txt")), QStringLiteral("x")));
}
