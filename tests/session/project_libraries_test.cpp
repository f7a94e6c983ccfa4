// Tests of the library link states that the project libraries dialog shows.
#include "model/program_settings.h"
#include "platform/files.h"
#include "session/project_libraries.h"
#include "support/library_file_bytes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(ProjectLibrariesTest, RowStateByVersionAndStamp)
{
    QTemporaryDir dir;
    programSettings().databaseFolder = dir.path() + QStringLiteral("/");
    ASSERT_TRUE(writeFileAtomically(dir.filePath("current.qld"), libraryContainerHead(2, 3, 2, 1111)));
    ASSERT_TRUE(writeFileAtomically(dir.filePath("newer.qld"), libraryContainerHead(2, 3, 5, 1111)));
    // An old-format library: record 0 with its check value, the marker 9997 and version 1.2.10,
    // and the companion file with the marker 9998, the same version and check value.
    ASSERT_TRUE(writeFileAtomically(dir.filePath("older.qlb"), libraryInts({ 4711, 0, 9997, 1, 2, 10 })));
    ASSERT_TRUE(writeFileAtomically(dir.filePath("older.qlb00"), libraryInts({ 9998, 1, 2, 10, 4711 })));
    ASSERT_TRUE(writeFileAtomically(dir.filePath("junk.qld"), QByteArray("not a library")));
    struct Case {
        const char* path;
        qint32 expectedStamp;
        LibraryRowState state;
    };
    const Case cases[] = {
        { "", 0, LibraryRowState::Usable },
        { "current.qld", 1111, LibraryRowState::Usable }, // relative to the Database folder
        { "current.qld", 2222, LibraryRowState::OtherLibrary },
        { "older.qlb", 1111, LibraryRowState::NotUsable },
        { "newer.qld", 1111, LibraryRowState::NotUsable },
        { "junk.qld", 1111, LibraryRowState::NotUsable },
        { "missing.qld", 1111, LibraryRowState::NotUsable },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(projectDBs_row_state(QString::fromUtf8(c.path), c.expectedStamp), c.state);
    }
    EXPECT_EQ(projectDBs_display_path(dir.filePath("current.qld")), QStringLiteral("current.qld"));
    EXPECT_EQ(
        projectDBs_display_path(QStringLiteral("/elsewhere/x.qld")), QStringLiteral("/elsewhere/x.qld"));
    programSettings().databaseFolder.clear();
}

} // namespace
