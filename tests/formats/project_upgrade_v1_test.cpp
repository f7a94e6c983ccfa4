// The upgrade of typed-file projects of versions 1.0.0 to 1.1.9: a small project assembled
// byte by byte in the files of each version goes through the version steps into the store,
// every row in its columns, and saves as a current project file that reopens identically.
#include "formats/project_file_reader.h"
#include "formats/project_file_writer.h"
#include "formats/project_upgrade_v1.h"
#include "formats/project_upgrade_v1_steps.h"
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/project_document.h"
#include "project_store_fixture.h"
#include "support/recorded_messages.h"
#include "v1_project_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using v1fixture::ver;
using F = StoreFamily;

// An unknown field name fails the test but does not stop it, and a missing column or row gives -1
// instead of an access past the end. A missing row therefore shows as a failed comparison at the
// line that asked for it.
qint32 intAt(StoreFamily family, const char* field, int row, int element = 0)
{
    const columnTable& table = doc().store.table(family);
    const int column = table.columnIndex(field, element);
    EXPECT_GE(column, 0) << field;
    return column < 0 || row >= table.rowCount() ? -1 : table.ints(column)[row];
}

// The default slot of -1 is for texts that have no translations; a translated text needs its slot,
// 0 for the first. A missing row gives an empty text, so a check for an empty text does not prove
// that the row exists.
QString textAt(StoreFamily family, const char* field, int row, int element = 0, int slot = -1)
{
    const columnTable& table = doc().store.table(family);
    const int column = table.columnIndex(field, element, slot);
    EXPECT_GE(column, 0) << field;
    return column < 0 || row >= table.rowCount() ? QString() : table.texts(column)[row];
}

// A file that cannot be opened gives the same empty array as an empty file; callers that must tell
// them apart check that the file exists.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of the folder and its "Data" folder with their contents.
std::map<QString, QByteArray> folderContents(const QString& folder)
{
    std::map<QString, QByteArray> contents;
    // The keys are relative to the folder, such as "Data/" and a name, so the contents of two
    // copies of a project in different places can be compared directly.
    for (const QString& sub : { QString(), QStringLiteral("Data/") }) {
        for (const QString& name : QDir(folder + sub).entryList(QDir::Files))
            contents[sub + name] = fileBytes(folder + sub + name);
    }
    return contents;
}

// The upgrade leaves its result in the global document and takes the project's place from files(),
// so a test sets folder, writes a project there and then runs the upgrade.
class ProjectUpgradeV1 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program folder is separate from the project folder, so the folder comparisons see
        // just the project's own files.
        set_program_folders(programDir.path());
        folder = dir.path() + QStringLiteral("/");
    }
    // The document outlives the test, so its rows are cleared for the next one.
    void TearDown() override { clear_project_lists(); }
    // The value is built anew from folder at each call; the tests that loop over versions or cases
    // give folder a new path and must not keep an earlier result.
    V1ProjectFiles files() const { return V1ProjectFiles { folder, v1fixture::kName }; }

    QTemporaryDir programDir;
    QTemporaryDir dir;
    QString folder;
    ScopedMessageWindows messages;
};

} // namespace

// Each version gets its own folder, because the upgrade rewrites the files in place and a second
// version would find what the first one left. The expected values are the same for all versions
// except where a field came with a later step; those checks compare v with the version that
// brought the field.
TEST_F(ProjectUpgradeV1, EveryVersionOpensWithItsRowsInTheRightColumns)
{
    for (const auto& [minor, build] : v1fixture::kVersions) {
        SCOPED_TRACE(QStringLiteral("1.%1.%2").arg(minor).arg(build).toStdString());
        // One comparable number stands for the version, so "before 1.1.9" is simply v < ver(1, 9).
        const int v = ver(minor, build);
        QTemporaryDir project;
        folder = project.path() + QStringLiteral("/");
        ASSERT_TRUE(v1fixture::Project(minor, build).writeTo(folder));
        QDir().mkpath(folder + QStringLiteral("Backup")); // a folder the step to 1.0.5 makes
        // The recorder belongs to the fixture and would still hold the messages of the versions
        // before this one.
        messages.errors.clear();
        ASSERT_EQ(run_project_upgrade_v1(files()), V1UpgradeResult::Upgraded);
        // Only a project with a list page that still had to be converted hears of it.
        EXPECT_EQ(messages.errors, v < ver(1, 9) ? QList<int> { 115 } : QList<int> {});
        // The steps rewrite the settings file as they go, so after the last one it names 1.1.9 and
        // has the size of that version's record, even for a project that began at 1.0.0.
        EXPECT_EQ(read_v1_version(files().settings()), (V1Version { 1, 1, 9 }));
        EXPECT_EQ(fileBytes(files().settings()).size(), 4216);
        EXPECT_FALSE(QFile::exists(files().pageFile(3, QStringLiteral(".qlp21")))); // made again

        const projectSetting_Memory& s = doc().projectSetting;
        EXPECT_EQ(s.projID, v1fixture::kProjId);
        EXPECT_EQ(s.symbolDatabas_A1[1], QStringLiteral("C:\\Lib\\symbols.qlb"));
        EXPECT_EQ(s.symbolDatabas_ID1[1], 77);
        EXPECT_EQ(s.pilStorlekX[0], 3000);
        EXPECT_EQ(s.blackBox_forvaldSymbolBokstav, QStringLiteral("B"));
        EXPECT_EQ(s.wireNameDef, 2);
        EXPECT_EQ(s.font, QStringLiteral("Arial"));
        EXPECT_EQ(s.projektPageNameArray[1][0], QStringLiteral("Main"));
        EXPECT_EQ(s.projektExtListNameArray[70][0], QStringLiteral("Extra"));
        // The old files had one text per name: it goes to slot 0 and the other translations stay
        // empty.
        EXPECT_TRUE(s.projektExtListNameArray[70][1].isEmpty());
        EXPECT_EQ(s.connection_Point_size, 2000);
        EXPECT_EQ(s.projektNamn, QStringLiteral("Alpha\u00E9"));
        EXPECT_EQ(s.ritningsnummer, QStringLiteral("D-1"));
        EXPECT_EQ(s.foretag_lev_namn, QStringLiteral("Maker"));
        // Fields new in a version get their defaults from the step to it.
        EXPECT_EQ(s.finnsJordpart, v >= ver(0, 5) ? QStringLiteral("J") : QStringLiteral("X"));
        // From 1.0.5 on the value comes from the project's own file, "<"; for 1.0.4 and older the
        // step to 1.0.5 supplies "[". The checks below follow the same pattern with their own
        // border versions.
        EXPECT_EQ(s.crossID_prefix, v >= ver(0, 5) ? QStringLiteral("<") : QStringLiteral("["));
        EXPECT_EQ(s.ritningsVersion, v >= ver(0, 6) ? QStringLiteral("R2") : QString());
        EXPECT_EQ(s.print_penSize, v >= ver(1, 1) ? 1500 : 2000);
        EXPECT_EQ(s.screen_fast_linje, v >= ver(1, 5) ? 7000 : 50000);
        EXPECT_EQ(s.sign_listPage1, v >= ver(1, 5) ? QStringLiteral("#") : QStringLiteral("-"));
        // Projects older than 1.1.8 get column references switched on by the step, while from
        // 1.1.8 on the file's own setting, off, is kept.
        EXPECT_EQ(s.useColRef, v < ver(1, 8));
        EXPECT_TRUE(s.useRowRef);
        // The loaded settings no longer carry the 1.1.9 of the file: prg_verB is 2 and prg_verC is
        // 0, which gives 200.
        EXPECT_EQ(s.prg_verB * 100 + s.prg_verC, 200);

        // Project-wide tables keep their header row as row 0.
        EXPECT_EQ(textAt(F::instSummary, "installation", 1), QStringLiteral("=A1"));
        EXPECT_EQ(textAt(F::funcSummary, "beskrivning1", 1, 0, 0), QStringLiteral("Plant"));
        // Four pages and the header row make five; the page in row 4 is the "Second" one, to which
        // the shifted references below belong.
        EXPECT_EQ(doc().store.table(F::pageSummary).rowCount(), 5);
        EXPECT_EQ(textAt(F::pageSummary, "beskrivning1", 4, 0, 0), QStringLiteral("Second"));
        EXPECT_EQ(intAt(F::pageSummary, "gridSetting", 1), 5000);
        // Per-page rows: page 1's logic rows are 1 and 2, page 4's are 3 and 4; the
        // references move by the rows and connections before the page.
        EXPECT_EQ(doc().store.table(F::pageLogic).rowCount(), 5);
        EXPECT_EQ(intAt(F::pageLogic, "typ", 0), v1fixture::kProjId);
        EXPECT_EQ(intAt(F::pageLogic, "pageRef", 3), 4);
        EXPECT_EQ(textAt(F::pageLogic, "text", 3), QStringLiteral("L1"));
        // On its own page this reference was 2. Page 1 has two logic rows, so it becomes 2 + 2 =
        // 4. Without the shift it would point at a row of page 1.
        EXPECT_EQ(intAt(F::pageLogic, "info_RefID", 3), 4);
        EXPECT_EQ(intAt(F::pageLogic, "connectionRef", 3), 4);
        EXPECT_EQ(intAt(F::pageLogic, "symbol_Ref", 3), 2);
        EXPECT_EQ(intAt(F::pageLogic, "connectionRef", 4), 3); // a terminal of another group
        // Page 1 has no rows before it, so its references keep their numbers.
        EXPECT_EQ(intAt(F::pageLogic, "connectionRef", 2), 1);
        EXPECT_EQ(doc().store.table(F::pageConnection).rowCount(), 3);
        EXPECT_EQ(intAt(F::pageConnection, "logicStart", 2), 4);
        EXPECT_EQ(intAt(F::pageConnection, "undoID", 2), 2);
        EXPECT_EQ(intAt(F::pageConnection, "undoID", 0), 2);
        EXPECT_EQ(intAt(F::pageConnection, "x1", 2), 10000);
        EXPECT_EQ(intAt(F::pageConnection, "value2", 2), 40000); // a line's second end
        EXPECT_EQ(intAt(F::pageConnection, "page_Ref", 2), 4);
        EXPECT_EQ(doc().store.table(F::pageGrafik).rowCount(), 3); // header, project-wide, page 2
        EXPECT_EQ(intAt(F::pageGrafik, "x1", 1), 7000);
        EXPECT_EQ(intAt(F::pageGrafik, "page_Ref", 2), 2);
        EXPECT_EQ(intAt(F::pageGrafik, "y1", 2), 2000);
        // Project-wide objects: logic references through the page's rows, lengths in today's unit.
        EXPECT_EQ(textAt(F::pageSymbol_Memory, "symbolID", 1), QStringLiteral("K1"));
        // The symbol stands on page 4, whose first logic row is row 3 of the joined table.
        EXPECT_EQ(intAt(F::pageSymbol_Memory, "logicStart", 1), 3);
        EXPECT_EQ(intAt(F::pageSymbol_Memory, "x1", 1), 12000);
        EXPECT_EQ(intAt(F::pageSymbol_Memory, "y1", 1), 34000);
        EXPECT_EQ(intAt(F::pageSymbol_Memory, "groupAntal", 1, 1), 5000); // a black box's size
        EXPECT_EQ(intAt(F::pageSymbol_Memory, "groupAntal", 1, 3), 6);
        EXPECT_EQ(intAt(F::pageSymbol_Memory, "symbol_bibID_revision", 0), 3);
        // The switches came with 1.0.6 and the spare counts below with 1.1.3; older projects read
        // as 0 there and not as bytes of a neighbouring field.
        EXPECT_EQ(intAt(F::pageSymbol_Memory, "info_DIP_switchar", 1), v >= ver(0, 6) ? 2 : 0);
        EXPECT_EQ(intAt(F::pageSymbol_Memory, "DIP_setting", 1, 1), v >= ver(0, 6) ? 1 : 0);
        EXPECT_EQ(intAt(F::pageSymbol_Memory, "spareAntal", 1, 1), v >= ver(1, 3) ? 9 : 0);
        EXPECT_EQ(textAt(F::pageText, "text", 1, 0, 0), QStringLiteral("Hello\u00E9"));
        EXPECT_EQ(intAt(F::pageText, "textRot", 1), 90);
        // The same field holds whole degrees for a text, 90 above, and a finer unit for a picture,
        // so the conversion must look at the kind of row before it changes the number.
        EXPECT_EQ(intAt(F::pageText, "textRot", 2), 100000); // a picture turns by any angle
        EXPECT_EQ(intAt(F::pageText, "textH", 1), 3000);
        EXPECT_EQ(intAt(F::crossRefSymbol, "logicStart", 1), 4);
        EXPECT_EQ(intAt(F::crossRefSymbol, "x1", 1), 6000);
        EXPECT_EQ(textAt(F::pageWire, "wireNumber", 1), QStringLiteral("W1"));
        EXPECT_EQ(intAt(F::pageWire, "x1", 1), 8000);
        EXPECT_EQ(intAt(F::pageWire, "symbolUndoID", 1), 31);
        EXPECT_EQ(textAt(F::pageWireSpec, "wireKommentar", 1, 0, 0), QStringLiteral("spec"));
        EXPECT_EQ(intAt(F::pageWireSpec, "info_storlek_enhet", 1), 6);
        EXPECT_EQ(textAt(F::daraCable, "symbolID", 1), QStringLiteral("C1"));
        EXPECT_EQ(intAt(F::daraCable, "kabellista", 1), 1);
        EXPECT_EQ(intAt(F::pageKabelPart, "x1", 1), 5000);
        EXPECT_EQ(intAt(F::pageKabelPart, "value1", 1), 3);
        EXPECT_EQ(intAt(F::pageKabelPart, "value2", 1), 4);
        EXPECT_EQ(textAt(F::symbolGravyrTyp_v2, "textRad", 1, 1, 0), QStringLiteral("row"));
        EXPECT_EQ(textAt(F::symbolGravyrTyp_v2, "gravyrKommentar", 1, 0, 0), QStringLiteral("note"));
        EXPECT_EQ(intAt(F::pageMattsattningTyp, "x1", 1), 3000);
        EXPECT_EQ(intAt(F::pageMattsattningTyp, "pilar", 1), 1);
        EXPECT_EQ(intAt(F::pageMattsattningTyp, "pil_Pos", 1, 1), 4000);
        EXPECT_EQ(textAt(F::IOlistTyp, "IObeskrivning", 1, 0, 0), QStringLiteral("io"));
        EXPECT_EQ(textAt(F::pageMacroLayoutTyp, "texter.manText", 1, 9, 0), QStringLiteral("m9"));
        EXPECT_EQ(intAt(F::pageMacroLayoutTyp, "texter.textH", 1, 9), 3000);
        EXPECT_EQ(intAt(F::pageMacroLayoutTyp, "sizeX", 1), 8000);
        EXPECT_EQ(intAt(F::pageMacroLayoutTyp, "makroUndoID", 1), 221);
        EXPECT_EQ(intAt(F::pageKanal, "x1", 1), 4000);
        EXPECT_EQ(intAt(F::pageKanal, "langd", 1), 50000);
        EXPECT_EQ(intAt(F::pageSkena, "x1", 1), 5000);
        // Layout engravings and revision marks came with 1.0.3 and 1.0.4; the steps give older
        // projects the header row holding the project's id.
        const int engravings = v >= ver(0, 3) ? 2 : 1;
        // Row 1 exists only when the project's version already had the file, hence the condition
        // around the row checks below.
        EXPECT_EQ(doc().store.table(F::pageGravyr).rowCount(), engravings);
        EXPECT_EQ(intAt(F::pageGravyr, "typ", 0), v1fixture::kProjId);
        if (engravings == 2) {
            EXPECT_EQ(intAt(F::pageGravyr, "x1", 1), 6000);
        }
        const int revisions = v >= ver(0, 4) ? 2 : 1;
        EXPECT_EQ(doc().store.table(F::revRefSymbol).rowCount(), revisions);
        EXPECT_EQ(intAt(F::revRefSymbol, "typ", 0), v1fixture::kProjId);
        if (revisions == 2) {
            EXPECT_EQ(textAt(F::revRefSymbol, "long_revision_text", 1, 0, 0), QStringLiteral("long"));
            EXPECT_EQ(intAt(F::revRefSymbol, "x1", 1), 7000);
        }
    }
}

TEST_F(ProjectUpgradeV1, SavedInTheCurrentFormatReopensIdentically)
{
    for (const auto& [minor, build] : v1fixture::kVersions) {
        SCOPED_TRACE(QStringLiteral("1.%1.%2").arg(minor).arg(build).toStdString());
        QTemporaryDir project;
        folder = project.path() + QStringLiteral("/");
        ASSERT_TRUE(v1fixture::Project(minor, build).writeTo(folder));
        ASSERT_EQ(run_project_upgrade_v1(files()), V1UpgradeResult::Upgraded);
        // Reading the saved image fills the same global store again, so the converted rows have to
        // be copied first.
        const ProjectColumnStore converted = doc().store;
        const std::optional<QByteArray> saved = build_project_file_image();
        ASSERT_TRUE(saved.has_value());
        qint32 a = 0, b = 0, c = 0;
        ASSERT_EQ(read_project_file_bytes(*saved, false, a, b, c), 0);
        // The three numbers are packed into one for the comparison: 2, 3 and 2 give 20302, the
        // version the writer puts into the image.
        EXPECT_EQ(a * 10000 + b * 100 + c, 20302);
        QString difference;
        // No field is ignored here, in contrast to the comparison of two separate upgrades further
        // down.
        EXPECT_TRUE(sameStoreContents(converted, doc().store, &difference)) << difference.toStdString();
        EXPECT_EQ(doc().projectSetting.projektNamn, QStringLiteral("Alpha\u00E9"));

        // The typed files stay until the converted project is saved: an open that does not
        // get to the save converts them again next time.
        EXPECT_TRUE(QFile::exists(files().file(4)));
        EXPECT_TRUE(QFile::exists(files().pageFile(4, QStringLiteral(".qlp10"))));
        // Once saved, the typed files go; the settings file is the saved project's.
        delete_converted_v1_files(files());
        // The listing also covers the "Data" folder, so a page file left behind there fails the
        // check too.
        const std::map<QString, QByteArray> left = folderContents(folder);
        for (const auto& [path, bytes] : left)
            EXPECT_TRUE(path == v1fixture::kName + QStringLiteral(".qlp")) << path.toStdString();
    }
}

TEST_F(ProjectUpgradeV1, AnInterruptedStepRunsAgainToTheSameEnd)
{
    // The files of an uninterrupted upgrade of 1.1.2 (the step to 1.1.3 rewrites the settings,
    // the placed symbols and the layout symbols).
    ASSERT_TRUE(v1fixture::Project(1, 2).writeTo(folder));
    ASSERT_EQ(run_project_upgrade_v1(files()), V1UpgradeResult::Upgraded);
    // The folder is recorded after the whole upgrade to 1.1.9 and not after one step: an
    // interrupted project must go through the later steps as well and end with the same bytes.
    const std::map<QString, QByteArray> expected = folderContents(folder);
    // A copy is needed because each case below runs an upgrade into the same store.
    const ProjectColumnStore expectedStore = doc().store;

    // The step to 1.1.3 alone, on a second copy, gives the files as that step leaves them.
    QTemporaryDir afterStepDir;
    const V1ProjectFiles afterStep { afterStepDir.path() + QStringLiteral("/"), v1fixture::kName };
    ASSERT_TRUE(v1fixture::Project(1, 2).writeTo(afterStep.folder));
    // These files are the source from which the cases put together a half-finished step. They have
    // to come from this step alone, as the later steps would change them again.
    ASSERT_TRUE(run_v1_step(*v1_step_from(V1Version { 1, 1, 2 }), afterStep));

    struct Case {
        const char* name;
        bool settingsRenamed; // the step's commit happened
        bool symbolsRenamed;
    };
    // A step writes its new files under their names with a "0" added and then renames them, the
    // settings first. Until the settings are renamed the project still counts as 1.1.2; from then
    // on it counts as 1.1.3 and the remaining renames have to be finished.
    const Case cases[] = {
        { "stopped while staging", false, false },
        { "stopped after the commit", true, false },
        { "stopped between two renames", true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir project;
        folder = project.path() + QStringLiteral("/");
        ASSERT_TRUE(v1fixture::Project(1, 2).writeTo(folder));
        // The file is taken as the step leaves it and put either under its final name or under the
        // staged name, so "x.qlp04" waits as "x.qlp040". What was there before is removed first.
        auto place = [&](const QString& path, bool renamed, bool complete = true) {
            QByteArray bytes = fileBytes(afterStep.folder + path);
            if (!complete)
                bytes.chop(100); // a file cut short by the stop
            QFile::remove(folder + path + (renamed ? QString() : QStringLiteral("0")));
            QFile file(folder + path + (renamed ? QString() : QStringLiteral("0")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // In the first case the staged files are cut short and the old settings still stand, so
        // the step must write them afresh and not rename them. After the commit they are complete,
        // since the commit follows the staging.
        place(v1fixture::kName + QStringLiteral(".qlp"), c.settingsRenamed, c.settingsRenamed);
        place(v1fixture::kName + QStringLiteral(".qlp04"), c.symbolsRenamed, c.settingsRenamed);
        // The layout symbols are the last file to wait for its rename, so in both cases after the
        // commit they are still staged.
        if (c.settingsRenamed)
            place(v1fixture::kName + QStringLiteral(".qlp17"), false);

        ASSERT_EQ(run_project_upgrade_v1(files()), V1UpgradeResult::Upgraded);
        // Equal folders also mean that no staged file is left behind under its "0" name.
        EXPECT_EQ(folderContents(folder), expected);
        QString difference;
        // The guid is made anew by each upgrade, so two correct runs differ in it.
        EXPECT_TRUE(sameStoreContents(expectedStore, doc().store, &difference, "guid"))
            << difference.toStdString();
    }
}

TEST_F(ProjectUpgradeV1, ADamagedProjectFailsAndKeepsItsFiles)
{
    struct Case {
        const char* name;
        int minor, build;
        QString file;
        int keep; // bytes kept of the file; -1 removes it
    };
    // The cases fail at different points: on reading the settings, inside a version step, and in
    // the conversion that follows the last step. The 12 bytes of the second are the version
    // triple, three integers of four bytes, so the version is still readable but the record behind
    // it is not.
    const Case cases[] = {
        { "settings record cut short", 0, 5, QStringLiteral(".qlp"), 4000 },
        { "settings file of its triple only", 1, 9, QStringLiteral(".qlp"), 12 },
        { "placed symbols missing in a step", 1, 2, QStringLiteral(".qlp04"), -1 },
        { "cables missing in the conversion", 1, 9, QStringLiteral(".qlp12"), -1 },
        { "unknown version", 0, 7, QString(), 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir project;
        folder = project.path() + QStringLiteral("/");
        // The never released 1.0.7 is written as 1.0.6 files with its triple.
        v1fixture::Project fixture(c.minor, c.build == 7 ? 6 : c.build);
        ASSERT_TRUE(fixture.writeTo(folder));
        // Build 7 occurs only in the case of the unknown version, which changes the triple of a
        // complete project instead of damaging a file.
        if (c.build == 7) {
            set_project_file_version(files().settings(), 1, 0, 7); // never released
        } else if (c.keep < 0) {
            QFile::remove(folder + v1fixture::kName + c.file);
        } else {
            QFile::resize(folder + v1fixture::kName + c.file, c.keep);
        }
        // The contents are recorded after the damage, so the comparison shows what the failed
        // upgrade did and not what the test did.
        const std::map<QString, QByteArray> before = folderContents(folder);
        EXPECT_EQ(run_project_upgrade_v1(files()), V1UpgradeResult::Failed);
        // A failed upgrade must leave neither staged files nor rewritten ones, so that the project
        // can be repaired and opened again.
        EXPECT_EQ(folderContents(folder), before);
    }
    // A folder without a settings file is told apart from a damaged project: nothing was there to
    // open, so the result is NotOpened and not Failed.
    QTemporaryDir empty;
    EXPECT_EQ(
        run_project_upgrade_v1(V1ProjectFiles { empty.path() + QStringLiteral("/"), QStringLiteral("None") }),
        V1UpgradeResult::NotOpened);
}

TEST_F(ProjectUpgradeV1, StepToOneOneNineMovesTheListCacheFields)
{
    ASSERT_TRUE(v1fixture::Project(1, 8).writeTo(folder));
    // The step runs alone because a whole upgrade removes this cache file afterwards, and its new
    // layout could not be looked at any more.
    ASSERT_TRUE(run_v1_step(*v1_step_from(V1Version { 1, 1, 8 }), files()));
    const QByteArray cache = fileBytes(files().pageFile(3, QStringLiteral(".qlp21")));
    // The size must be right before the fields are read, since the reads below take four bytes
    // straight from the given offsets without a check.
    ASSERT_EQ(cache.size(), 736);
    EXPECT_EQ(qFromLittleEndian<qint32>(cache.constData() + 0), 13);
    EXPECT_EQ(qFromLittleEndian<qint32>(cache.constData() + 104), 4242);
    // The same notice appears once in a whole upgrade from any version before 1.1.9, as this step
    // is part of each of them.
    EXPECT_EQ(messages.errors, QList<int> { 115 });
    EXPECT_TRUE(TerrorMsg::isInformation(115)); // a notice, nothing went wrong
}
