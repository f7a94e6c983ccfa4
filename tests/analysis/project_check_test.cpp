// The project check over small damaged projects built in the test, each with the findings it
// must log, and over the example project, which checks without errors or warnings.
#include "analysis/check_commands.h"
#include "analysis/circuit_page_analysis.h"
#include "make_example/example_project.h"
#include "model/column_store.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "render/check_display.h"
#include "render/page_open.h"
#include "render/page_redraw.h"
#include "render/page_store.h"
#include "session/project_session.h"
#include "support/circuit_rows.h"
#include "support/fresh_page_view.h"
#include "support/page_rows.h"
#include "support/project_session_fixture.h"
#include "support/quiet_progress_window.h"
#include "support/shipped_language.h"

#include <QImage>
#include <QLocale>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace
{

using Finding = std::tuple<qint32, qint32>; // code, page

std::vector<Finding> loggedFindings()
{
    std::vector<Finding> all;
    for (const CheckFinding& f : logg_findings())
        all.emplace_back(f.code, f.page);
    return all;
}

void freshProject()
{
    doc().replaceWithFresh();
    clear_project_lists();
    add_project_header_rows(20123456);
}

int installation(const QString& name)
{
    instSummary r;
    r.aktiv = true;
    r.installation = name;
    return add_instSummary(r);
}

} // namespace

TEST(ProjectCheck, DamagedProjectsLogTheirFindings)
{
    struct Case {
        const char* name;
        std::function<void()> build;
        std::vector<Finding> expected;
    };
    const Case cases[] = {
        { "no pages", [] {}, {} },
        { "page number used twice",
            [] {
                addTestPage({ 1, 0, 0, 5, 1 });
                addTestPage({ 1, 0, 0, 5, 2 });
                addTestPage({ 2, 0, 0, 5, 1 });
            },
            { { 1050, 1 }, { 1050, 2 } } },
        { "inactive page does not count",
            [] {
                addTestPage({ 0, 0, 0, 3, 1 });
                const int gone = addTestPage({ 0, 0, 0, 3, 1 });
                pageSummary p = get_pageSummary(gone);
                p.aktiv = false;
                put_pageSummary(gone, p, false);
            },
            {} },
        { "page without a drawing header",
            [] {
                doc().projectSetting.pageHeaderFil[14] = 0;
                addTestPage({ 0, 0, 0, 1, 14 });
            },
            { { 1040, 1 } } },
        { "circuit page without the project's header",
            [] {
                doc().projectSetting.pageHeaderFil[1] = 0;
                addTestPage({ 0, 0, 0, 1, 1 });
            },
            { { 1040, 1 } } },
        { "blank installation name",
            [] {
                installation(QStringLiteral("  "));
                installation(QStringLiteral(" A1 "));
            },
            { { 2010, 0 } } },
    };
    for (const Case& c : cases) {
        freshProject();
        // A project with its drawing headers set, so only the built damage is found.
        for (qint32& header : doc().projectSetting.pageHeaderFil)
            header = 1;
        c.build();
        logg_clear();
        check_designation_names();
        check_pages(false);
        EXPECT_EQ(loggedFindings(), c.expected) << c.name;
    }
    // The installation names are stored trimmed.
    EXPECT_EQ(get_instSummary(2).installation, QStringLiteral("A1"));
    freshProject();
}

TEST(ProjectCheck, ProjectSettingsLogUnsetSignsHeadersAndDefaultSymbols)
{
    freshProject();
    projectSetting_Memory& s = doc().projectSetting;
    for (qint32& header : s.pageHeaderFil)
        header = 1;
    for (qint32* symbol :
        { &s.wireName_symbol_bibID, &s.wireSpec_symbol_bibID, &s.cable_symbol_bibID, &s.terminal_symbol_bibID,
            &s.blackbox_symbol_bibID, &s.crossRef_symbol_bibID, &s.rev_symbol_bibID })
        *symbol = 1;
    logg_clear();
    check_project_settings();
    EXPECT_TRUE(logg_findings().empty());

    s.pageHeaderFil[2] = 0;
    s.pageHeaderFil[14] = 0; // not a setting of its own: the page decides
    s.pageHeaderFil[71] = 0;
    s.sign_loc.clear();
    s.cable_symbol_bibID = 0;
    s.projektPageNameArray[2].fill(QStringLiteral("Layout"));
    s.projektExtListNameArray[71].fill(QStringLiteral("Wire list"));
    addTestPage({ 0, 0, 0, 1, 2 }); // a layout page: its missing header is a warning
    languageFilePath = shippedLanguageFile();
    programSettings().languageIndex = 2;
    logg_clear();
    check_project_settings();
    languageFilePath.clear();
    programSettings().languageIndex = kLanguageIndexUnset;
    // No page is a wire list: its missing header is only a tip. Both name their type.
    const std::vector<Finding> expected = { { 2212, -1 }, { 3200, -1 }, { 3001, -1 }, { 3012, -1 } };
    EXPECT_EQ(loggedFindings(), expected);
    ASSERT_EQ(logg_findings().size(), expected.size());
    EXPECT_TRUE(logg_findings()[0].message.contains(QStringLiteral("\"Layout\"")))
        << logg_findings()[0].message.toStdString();
    EXPECT_TRUE(logg_findings()[1].message.contains(QStringLiteral("\"Wire list\"")));
    freshProject();
}

TEST(ProjectCheck, CancelStopsAfterTheCurrentPageAndKeepsItsFindings)
{
    freshProject();
    for (int i = 0; i < 3; ++i)
        addTestPage({ 0, 0, 0, 9, 3 });
    logg_clear();
    // The cancel button is pressed while the first page is checked.
    QTimer::singleShot(0, [] { utskriftProgress().avbrytClick(); });
    check_pages(false);
    const std::vector<Finding> expected = { { 1050, 1 }, { 1040, 1 } };
    EXPECT_EQ(loggedFindings(), expected);
    EXPECT_EQ(utskriftProgress().utskriftTyp, 0);
    logg_clear();
    freshProject();
}

// The check's progress shows on the bar its window shows, moving page by page to the end.
TEST(ProjectCheck, TheProgressBarInSightMovesWithThePages)
{
    // Records the positions each bar is shown at.
    class RecordingWindow : public QuietProgressWindow
    {
    public:
        void showBar(ProgressBar bar, qint32 value, qint32, bool) override
        {
            positions[size_t(bar)].push_back(value);
        }
        std::array<std::vector<qint32>, kProgressBars> positions;
    };
    freshProject();
    for (int i = 0; i < 3; ++i)
        addTestPage({ 0, 0, 0, i + 1, 3 });
    RecordingWindow window;
    ProgressWindowView* before = utskriftProgress().installWindow(&window);
    window.positions = {};
    check_pages(false);
    utskriftProgress().installWindow(before);
    const ProgressJobKind* kind = progressJobKind(kProjectCheckProgressJob);
    ASSERT_NE(kind, nullptr);
    for (int bar = 0; bar < 5; ++bar) {
        SCOPED_TRACE(bar);
        const std::vector<qint32>& shown = window.positions[size_t(bar)];
        const qint32 last = shown.empty() ? 0 : shown.back();
        // The page rows 1 to 3 step the bar in sight to 3; the others stay at 0.
        EXPECT_EQ(last, kind->bars[size_t(bar)] ? 3 : 0);
    }
    logg_clear();
    freshProject();
}

// The example project written by its generator and opened with the circuit analysis the
// program installs; closed again after the test.
class ExampleCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(write_example_project(fixture.root()));
        close_document();
        installCircuitAnalysis(&circuitAnalysisService());
        ASSERT_TRUE(open_projekt(programSettings().programFolder + kExampleFolder, kExampleName, false));
    }
    void TearDown() override
    {
        close_document();
        installCircuitAnalysis(before);
        logg_clear();
    }

    ProjectSessionFixture fixture;
    CircuitAnalysis* const before = circuitAnalysis();
};

// The example project checks without an error or a warning: its description names the one tip
// the check gives (the spare inputs of the PLC module); its empty row sign, the default, is none.
TEST_F(ExampleCheck, ExampleProjectChecksWithOnlyTheTipsItsDescriptionNames)
{
    kontrollera_projekt();
    std::vector<qint32> codes;
    for (const CheckFinding& f : logg_findings()) {
        codes.push_back(f.code);
        EXPECT_TRUE(f.message.size() > 0 && !f.message.startsWith(QStringLiteral("?("))) << f.code;
    }
    EXPECT_TRUE(doc().projectSetting.sign_row.isEmpty());
    EXPECT_EQ(codes, std::vector<qint32>({ 3103 }));
    EXPECT_TRUE(doc().projectSetting.projektData[2][0].contains(QStringLiteral("one tip")));
    EXPECT_TRUE(fixture.shown.errors.isEmpty());
    EXPECT_TRUE(fixture.shown.questions.isEmpty());
}

// The page that was open is opened once more when the check is done: a symbol on it that differs
// from its library symbol shows its error once, as it does when the user opens the page.
TEST_F(ExampleCheck, TheOpenPagesErrorShowsOnceAfterTheCheck)
{
    int terminal = 0;
    for (int row = 1; row < familyRowCount<pageSymbol_Memory>() && terminal == 0; ++row) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (s.aktiv && s.typ == 142)
            terminal = row;
    }
    ASSERT_GT(terminal, 0);
    pageSymbol_Memory changed = get_pageSymbol_Memory(terminal);
    changed.connections += 1;
    put_pageSymbol_Memory(terminal, changed);
    oppnaSida(1, 0, 1, 0, 0, changed.page_Ref, 1);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, changed.page_Ref);
    ASSERT_EQ(fixture.shown.errors, QList<int>({ 605 }));
    fixture.shown.errors.clear();

    kontrollera_projekt();
    EXPECT_EQ(doc().pageSetting.ref_nuSida, changed.page_Ref);
    EXPECT_EQ(fixture.shown.errors, QList<int>({ 605 }));
}

// A terminal that differs from its library symbol keeps the logic of its page from being built;
// the other symbols of that page still get their connection findings: the PLC module's spare
// inputs stay reported beside the terminal's error.
TEST_F(ExampleCheck, ASymbolUnlikeItsLibraryLeavesTheConnectionFindingsOfItsPage)
{
    int module = 0;
    int terminal = 0;
    for (int row = 1; row < familyRowCount<pageSymbol_Memory>(); ++row) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (s.aktiv && s.symbolID == QStringLiteral("A1"))
            module = row;
    }
    ASSERT_GT(module, 0);
    const int plcPage = get_pageSymbol_Memory(module).page_Ref;
    for (int row = 1; row < familyRowCount<pageSymbol_Memory>() && terminal == 0; ++row) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (s.aktiv && s.typ == 142 && s.page_Ref == plcPage)
            terminal = row;
    }
    ASSERT_GT(terminal, 0);
    pageSymbol_Memory changed = get_pageSymbol_Memory(terminal);
    changed.connections += 1;
    put_pageSymbol_Memory(terminal, changed);

    kontrollera_projekt();
    std::vector<Finding> onPlcPage;
    for (const CheckFinding& f : logg_findings())
        if (f.page == plcPage)
            onPlcPage.emplace_back(f.code, f.page);
    EXPECT_NE(std::find(onPlcPage.begin(), onPlcPage.end(), Finding { 1113, plcPage }), onPlcPage.end());
    EXPECT_NE(std::find(onPlcPage.begin(), onPlcPage.end(), Finding { 3103, plcPage }), onPlcPage.end());
}

// A symbol placed twice on one spot puts two connection points on each point: the check says so
// once per point, on that page, where the double lies.
TEST_F(ExampleCheck, TwoConnectionPointsOnOnePointAreReported)
{
    int motor = 0;
    for (int row = 1; row < familyRowCount<pageSymbol_Memory>() && motor == 0; ++row) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (s.aktiv && s.symbolID == QStringLiteral("M1"))
            motor = row;
    }
    ASSERT_GT(motor, 0);
    const pageSymbol_Memory placed = get_pageSymbol_Memory(motor);
    add_pageSymbol_Memory(placed);

    kontrollera_projekt();
    int doubled = 0;
    for (const CheckFinding& f : logg_findings()) {
        if (f.code != kDoubleConnectionLog)
            continue;
        ++doubled;
        EXPECT_EQ(f.page, placed.page_Ref);
        EXPECT_TRUE(f.message.startsWith(QStringLiteral("Two connection points lie on the same point at "))) << f.message.toStdString();
    }
    EXPECT_GT(doubled, 0);
}

// A cancelled check reopens the page that was open, drawn whole: its lines and symbols as well as
// its texts, as before the check.
TEST_F(ExampleCheck, ACancelledCheckLeavesTheOpenPageDrawnWhole)
{
    prepare_fresh_page_view();
    programSettings().computerSetting.color32_background = 0xffffff;
    programSettings().computerSetting.color32_foreground = 0;
    programSettings().computerSetting.color32_empty = 0xffffff;
    const int page = doc().projectSetting.last_page_page_Ref;
    oppnaSida(1, 0, 1, 0, 0, page, 1);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, page);
    // The page in black on white, as the screen shows it.
    const auto drawn = [] {
        QImage image(420, 297, QImage::Format_RGB32);
        redraw_page_on_image(image, false);
        return image;
    };
    const QImage beforeCheck = drawn();

    // The cancel button is pressed while the first page is checked.
    QTimer::singleShot(0, [] { utskriftProgress().avbrytClick(); });
    kontrollera_projekt();
    ASSERT_EQ(doc().pageSetting.ref_nuSida, page);
    EXPECT_TRUE(drawn() == beforeCheck);
}

TEST(ProjectCheck, OpensEveryCircuitPageWithLoggingAndReopensTheOpenPage)
{
    freshProject();
    addCircuitHeaderRows();
    symbib_reset_state();
    doc().projectSetting.pageHeaderFil[1] = makeCircuitFrameLibrary(1, {});
    doc().libraryLoaded = true;
    const int first = addTestPage({ 0, 0, 0, 1, 1 });
    const int second = addTestPage({ 0, 0, 0, 2, 1 });
    // A wire name on the second page that lies on no wire.
    add_pageWire(wireNameRecord(second, 500000, 500000, QStringLiteral("W7")));
    CircuitAnalysis* before = installCircuitAnalysis(&circuitAnalysisService());
    oppnaSida(0, 0, 1, 1, -1, first, 1);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, first);
    kontrollera_projekt();
    installCircuitAnalysis(before);
    std::vector<Finding> onPages;
    for (const CheckFinding& f : logg_findings())
        if (f.page > 0)
            onPages.emplace_back(f.code, f.page);
    const std::vector<Finding> expected = { { 2232, second } };
    EXPECT_EQ(onPages, expected);
    EXPECT_EQ(doc().pageSetting.ref_nuSida, first);
    logg_clear();
    symbib_reset_state();
    freshProject();
}

TEST(ProjectCheck, SettingsThatDoNotMatchTheLibrariesAreReported)
{
    ProjectSessionFixture fixture;
    ASSERT_TRUE(write_example_project(fixture.root()));
    close_document();
    ASSERT_TRUE(open_projekt(programSettings().programFolder + kExampleFolder, kExampleName, false));
    const projectSetting_Memory sound = doc().projectSetting;
    ASSERT_GT(sound.wireName_symbol_bibID, 0);
    ASSERT_GT(sound.pageHeaderFil[1], 0);
    struct Case {
        const char* name;
        std::function<void(projectSetting_Memory&)> damage;
        std::vector<qint32> codes;
    };
    const Case cases[] = {
        { "as written", [](projectSetting_Memory&) {}, {} },
        { "a second library whose file is gone",
            [](projectSetting_Memory& s) { s.symbolDatabas_A1[2] = QStringLiteral("../Gone/Gone.qld"); },
            // The unread library holds neither of the project's two languages.
            { 1004, 2132, 2132 } },
        { "a font the system lacks",
            [](projectSetting_Memory& s) { s.font = QStringLiteral("No Such Font 4711"); }, { 1007 } },
        { "a wire name symbol as the circuit page header",
            [&sound](projectSetting_Memory& s) { s.pageHeaderFil[1] = sound.wireName_symbol_bibID; },
            { 1011 } },
        { "the circuit header as the layout page header",
            [&sound](projectSetting_Memory& s) { s.pageHeaderFil[2] = sound.pageHeaderFil[1]; }, { 1012 } },
        { "a drawing header as the default wire name symbol",
            [&sound](projectSetting_Memory& s) { s.wireName_symbol_bibID = sound.pageHeaderFil[1]; },
            { 1030 } },
        { "a project language the library lacks", [](projectSetting_Memory& s) { s.translationLang[5] = 7; },
            { 2132 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage(doc().projectSetting);
        logg_clear();
        check_project_settings();
        check_library_languages();
        std::vector<qint32> codes;
        for (const CheckFinding& f : logg_findings()) {
            EXPECT_EQ(f.page, -1);
            if (f.code < 2211 || f.code > 2275)
                codes.push_back(f.code);
        }
        // Tips name the default symbols the example does not choose.
        std::erase_if(codes, [](qint32 code) { return code >= 3000; });
        EXPECT_EQ(codes, c.codes);
        doc().projectSetting = sound;
    }
    logg_clear();
    close_document();
}

TEST(ProjectCheck, TheFirstLayoutPageRecordsTheScaleOfTheLayoutFindings)
{
    for (const bool withLayoutPage : { false, true }) {
        SCOPED_TRACE(withLayoutPage);
        freshProject();
        addCircuitHeaderRows();
        symbib_reset_state();
        addTestPage({ 0, 0, 0, 1, 1 });
        if (withLayoutPage)
            addTestPage({ 0, 0, 0, 2, 2 });
        kontrollera_projekt();
        EXPECT_EQ(checkLayoutScale() > 0, withLayoutPage);
        logg_clear();
    }
    freshProject();
}

TEST(ProjectCheck, LayoutFindingsScaleOnlyByARecordedScale)
{
    const std::pair<double, int> cases[] = { { -1, 1000 }, { 0, 1000 }, { 2.5, 2500 } };
    for (const auto& [scale, x] : cases) {
        logg_clear();
        logg_add(2140, 4, 1000, 400);
        logg_add(2232, 4, 1000, 400);
        checkLayoutScale() = scale;
        scale_layout_findings();
        EXPECT_EQ(logg_findings()[0].x, x) << scale;
        EXPECT_EQ(logg_findings()[0].y, x * 2 / 5) << scale;
        EXPECT_EQ(logg_findings()[1].x, 1000) << scale;
    }
    checkLayoutScale() = -1;
    logg_clear();
}

namespace
{

// A finding as the log shows it: its code, its page row, its point and its text.
QString findingLine(const CheckFinding& f)
{
    return QStringLiteral("%1 p%2 (%3,%4) %5").arg(f.code).arg(f.page).arg(f.x).arg(f.y).arg(f.message);
}

// The number of every active wire name, with its type, by row.
std::map<int, QString> wireNumbers()
{
    std::map<int, QString> numbers;
    for (int row = 1; row < familyRowCount<pageWire>(); ++row)
        if (const pageWire w = get_pageWire(row); w.aktiv)
            numbers[row] = QStringLiteral("%1 %2").arg(w.wireNumber).arg(w.typ);
    return numbers;
}

// Gives the first active wire name numbered `number` the number `to`, or moves it by `dx` off its
// wire; false when there is no such name.
bool damageWireName(const QString& number, const QString& to, qint32 dx = 0)
{
    for (int row = 1; row < familyRowCount<pageWire>(); ++row) {
        pageWire w = get_pageWire(row);
        if (!w.aktiv || w.wireNumber != number)
            continue;
        if (!to.isEmpty())
            w.wireNumber = to;
        w.x1 += dx;
        putRecord(row, w, false);
        return true;
    }
    return false;
}

} // namespace

// The generated benchmark project, with wire numbers that clash across pages and on one page and
// a name off its wire: the check gives these findings and leaves these names, whatever the speed
// of its walks over the project.
TEST(ProjectCheck, AGeneratedProjectWithClashingWireNumbersKeepsItsFindingsAndNames)
{
    ProjectSessionFixture fixture;
    const QString folder = fixture.root() + QStringLiteral("/Bench8");
    ASSERT_TRUE(write_bench_project(fixture.root(), folder, 8));
    close_document();
    symbib_reset_state();
    CircuitAnalysis* before = installCircuitAnalysis(&circuitAnalysisService());
    ASSERT_TRUE(open_projekt(folder + QLatin1Char('/'), QStringLiteral("Bench8"), false));
    struct Damage {
        const char* number;
        const char* to;
        qint32 dx;
    };
    const Damage damages[] = {
        { "L3.1", "L2.1", 0 }, // the number of another page's name on another potential
        { "4.02", "4.01", 0 }, // the number of another name of its page
        { "5.03", "2.03", 0 }, { "6.01", "?6", 0 }, // a temporary number
        { "L7.2", "", 800000 }, // off its wire
    };
    for (const Damage& d : damages)
        ASSERT_TRUE(damageWireName(QString::fromLatin1(d.number), QString::fromLatin1(d.to), d.dx))
            << d.number;
    const std::map<int, QString> numbersBefore = wireNumbers();
    kontrollera_projekt();
    QStringList findings;
    for (const CheckFinding& f : logg_findings())
        findings << findingLine(f);
    EXPECT_EQ(findings,
        QStringList({ QStringLiteral("2110 p7 (2500000,600000) The wire number ?6 is temporary."),
            // The point in millimetres, as the user's locale writes it.
            QStringLiteral("2232 p8 (1600000,775000) The wire name L7.2 at 160, 77")
                + QLocale().decimalPoint() + QStringLiteral("5 lies on no wire.") }));
    // The clashing names were numbered anew; every other name kept its number.
    std::map<int, QString> renamed;
    for (const auto& [row, number] : wireNumbers())
        if (numbersBefore.at(row) != number)
            renamed[row] = numbersBefore.at(row) + QStringLiteral(" -> ") + number;
    const std::map<int, QString> expected = { { 15, QStringLiteral("L2.1 160 -> 01 160") },
        { 26, QStringLiteral("4.01 160 -> 03 160") }, { 34, QStringLiteral("2.03 160 -> 02 160") } };
    EXPECT_EQ(renamed, expected);
    installCircuitAnalysis(before);
    close_document();
    logg_clear();
}
