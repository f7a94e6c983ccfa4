// The changed mark of the open library with the Save command's state, and the reload of
// project libraries that another program saved anew after the project read them.
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_search_lists.h"
#include "formats/library_fixture.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "session/symbib_session.h"
#include "support/recording_session_services.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// The Save states the document announced, in order.
class SaveStates
{
public:
    SaveStates()
    {
        QObject::connect(&doc(), &ProjectDocument::saveEnabledChanged, &m_context,
            [this](bool enabled) { seen.append(enabled); });
    }
    QList<bool> seen;

private:
    QObject m_context;
};

class SymbibSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        doc().replaceWithFresh();
        openSymbibPath.clear();
        untitledSymbibName = QStringLiteral("Untitled library");
        symbolEditChanged = false;
        folder = dir.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        symbib_reset_state();
        doc().replaceWithFresh();
        openSymbibPath.clear();
        untitledSymbibName.clear();
        symbolEditChanged = false;
    }

    // Slot 1 written as folder + name + ".qld", as a library saved earlier; gives the path.
    QString saveLibrary(const QString& name, bool isNew)
    {
        symbibSaveOptions o;
        o.isNew = isNew;
        o.folder = folder;
        o.name = name;
        o.now = fixedNow();
        EXPECT_EQ(symbib_save_container(o), SymbibSaveResult::Saved);
        return folder + name + QStringLiteral(".qld");
    }

    QTemporaryDir dir;
    QString folder;
    RecordingSessionServices services;
};

TEST_F(SymbibSession, SetChangedMarksTheLibraryAndGivesSaveItsState)
{
    struct Case {
        const char* name;
        QString library; // openSymbibPath: empty in project mode
        bool projectOpen;
        bool projectModified;
        bool flag;
        bool modified; // the document afterwards
        bool editChanged;
        bool saveEnabled;
    };
    const QString untitled = QStringLiteral("Untitled library");
    const QString saved = QStringLiteral("/libs/own.qld");
    const Case cases[] = {
        { "library changed", saved, false, false, true, true, true, true },
        { "library saved", saved, false, false, false, false, false, false },
        { "untitled library changed: its Save runs Save as", untitled, false, false, true, true, true, true },
        { "untitled library opened", untitled, false, false, false, false, false, false },
        { "project library change enables Save", {}, true, false, true, false, false, true },
        { "project changes keep Save enabled", {}, true, true, false, true, false, true },
        { "nothing open", {}, false, false, false, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeLibrary(1);
        symbibSlot(1).index[0].revision = 7;
        openSymbibPath = c.library;
        doc().projectFolder = c.projectOpen ? QStringLiteral("/projects/P/") : QString();
        doc().setModified(c.projectModified);
        symbolEditChanged = !c.flag;
        SaveStates states;

        symbib_set_changed(c.flag);

        EXPECT_EQ(doc().modified, c.modified);
        EXPECT_EQ(symbolEditChanged, c.library.isEmpty() ? !c.flag : c.editChanged);
        EXPECT_EQ(states.seen, QList<bool> { c.saveEnabled });
        // A change or save in library mode makes the slot differ from every file on disk.
        EXPECT_EQ(symbibSlot(1).index[0].revision, c.library.isEmpty() ? 7 : 0);
    }
}

TEST_F(SymbibSession, DrawingHeaderEditorsMarkTheLibraryTheSameWay)
{
    makeLibrary(1);
    openSymbibPath = QStringLiteral("/libs/own.qld");
    SaveStates states;
    QObject editor;
    symbib_ritHuvud_changed(&editor, true);
    EXPECT_TRUE(doc().modified);
    EXPECT_TRUE(symbolEditChanged);
    symbib_ritHuvud_changed(&editor, false);
    EXPECT_FALSE(doc().modified);
    EXPECT_FALSE(symbolEditChanged);
    EXPECT_EQ(states.seen, (QList<bool> { true, false }));
}

// Each change of the library open for editing rebuilds the library search lists, the second as
// well as the first: a symbol withdrawn after another one leaves the lists too.
TEST_F(SymbibSession, EveryChangeOfTheEditedLibraryRebuildsTheSearchLists)
{
    makeLibrary(1);
    addObject(1, newHeader(140, QStringLiteral("K1")));
    openSymbibPath = QStringLiteral("/libs/own.qld");
    doc().projectSetting.symbolDatabas_A1[1] = openSymbibPath;
    ASSERT_TRUE(searchSymbib_fill_lists(11, false, false));
    for (const char* change : { "first change", "second change" }) {
        SCOPED_TRACE(change);
        symbib_set_changed(true);
        EXPECT_TRUE(searchSymbib_fill_lists(11, false, false));
        EXPECT_FALSE(searchSymbib_fill_lists(11, false, false)) << "no change since";
    }
}

TEST_F(SymbibSession, ProjectLibrarySavedAnewOnDiskIsReloaded)
{
    makeLibrary(1);
    const QString path = saveLibrary(QStringLiteral("lib"), true);
    doc().projectSetting.symbolDatabas_A1[3] = path;
    ASSERT_TRUE(symbib_open_slot(3, path, false));
    const int entriesRead = symbibSlot(3).entryCount();

    // Another program adds an object and saves the library in place: a new save counter.
    addObject(1, newHeader(190, QStringLiteral("Maker")));
    saveLibrary(QStringLiteral("lib"), false);
    services.calls.clear();

    EXPECT_TRUE(symbib_check_symbib_revision());
    EXPECT_EQ(symbibSlot(3).entryCount(), entriesRead + 1);
    EXPECT_EQ(symbib_get_symbolBib(3, entriesRead).symbolNamn, QStringLiteral("Maker"));
    // The page pictures drew the old library objects.
    EXPECT_TRUE(services.calls.contains(QStringLiteral("clearPageCaches")));

    // Read again, the slot is current: nothing more to do.
    services.calls.clear();
    EXPECT_FALSE(symbib_check_symbib_revision());
    EXPECT_TRUE(services.calls.isEmpty());
}

TEST_F(SymbibSession, LibrariesThatAreCurrentOrNotTheProjectsAreNotReloaded)
{
    struct Case {
        const char* name;
        bool libraryMode; // a library open for editing
        bool changedOnDisk;
        bool slotHasPath;
    };
    const Case cases[] = {
        { "unchanged file", false, false, true },
        { "library open for editing", true, true, true },
        { "slot without a path", false, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        symbib_reset_state();
        makeLibrary(1);
        const QString path = saveLibrary(QStringLiteral("lib_%1").arg(int(&c - cases)), true);
        ASSERT_TRUE(symbib_open_slot(3, path, false));
        const int entriesRead = symbibSlot(3).entryCount();
        if (c.changedOnDisk) {
            addObject(1, newHeader(190, QStringLiteral("Maker")));
            saveLibrary(QStringLiteral("lib_%1").arg(int(&c - cases)), false);
        }
        doc().projectSetting.symbolDatabas_A1[3] = c.slotHasPath ? path : QString();
        openSymbibPath = c.libraryMode ? folder + QStringLiteral("own.qld") : QString();

        EXPECT_FALSE(symbib_check_symbib_revision());
        EXPECT_EQ(symbibSlot(3).entryCount(), entriesRead);
    }
}

} // namespace
