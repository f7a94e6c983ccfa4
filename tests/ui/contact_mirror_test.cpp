// The contact mirror under the example's coils, switched in the project settings dialog: off the
// pages draw as before; on, each coil shows the contacts it drives with their kind, terminals
// and address on the screen, in the PDF (with links to the contacts' pages) and in the DXF, and
// the mirror follows a contact that is moved, pasted on another page or brought back by undo.
#include "editor/buffer_commands.h"
#include "editor/click_state_machine.h"
#include "editor/object_dialog_view.h"
#include "editor/selection_copy.h"
#include "editor/undo_steps.h"
#include "lists/print_output_run.h"
#include "model/contact_mirror_option.h"
#include "model/crossref_addresses.h"
#include "model/designations.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "render/page_open.h"
#include "render/project_tree.h"
#include "support/example_editing.h"
#include "support/external_tools.h"
#include "support/placed_symbols.h"
#include "ui/dialogs/edit_symbol_form.h"
#include "ui/dialogs/object_property_forms.h"
#include "ui/modal_runner.h"
#include "ui/projectsetup/project_settings_commands.h"
#include "ui/projectsetup/project_settings_form.h"

#include <QCheckBox>
#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>

namespace
{

constexpr qint32 kMm = 10000;

// The placed contact of designation `id` whose first connection is named `terminal`.
int contactRowOf(const QString& id, const QString& terminal)
{
    for (int row = 1; row < familyRowCount<pageSymbol_Memory>(); ++row) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (s.aktiv && s.symbolID == id && s.typ == 141 && s.logicStart > 0
            && get_pageLogic(s.logicStart).text == terminal)
            return row;
    }
    return 0;
}

// What the open page draws: its texts and its lines, as comparable tuples.
using Drawn = std::multiset<std::tuple<int, QString, int, int, int, int>>;
Drawn drawnOnPage()
{
    const OpenPageState& p = doc().openPage;
    Drawn drawn;
    for (int i = 0; i < p.textNasta; ++i)
        if (p.e_txt[i].Aktiv)
            drawn.insert(
                { p.e_txt[i].typ, p.e_txt[i].Text[0], p.e_txt[i].X1, p.e_txt[i].Y1, p.e_txt[i].Size, 0 });
    for (int i = 0; i < p.objektNasta; ++i)
        if (p.e_gfx[i].aktiv)
            drawn.insert(
                { p.e_gfx[i].typ, QString(), p.e_gfx[i].x1, p.e_gfx[i].y1, p.e_gfx[i].x2, p.e_gfx[i].y2 });
    return drawn;
}

// One line of a mirror as the open page shows it: the terminals, the address (empty for a
// contact no symbol shows), the page the address leads to, and the strokes of its sign.
struct MirrorLine {
    QString terminals;
    QString address;
    qint32 addressPage = 0;
    int strokes = 0;
};

// The mirror lines under placed main symbol `row` on the open page, top down: the symbol's
// texts below it that are terminal numbers joined by "-", each with the reference text on its
// line right of it and the sign strokes on its line left of it.
std::vector<MirrorLine> mirrorOf(int row)
{
    const int entry = entryOfSymbol(row);
    if (entry <= 0)
        return {};
    const pageSymbol_Memory s = get_pageSymbol_Memory(row);
    const OpenPageState& p = doc().openPage;
    const QRegularExpression terminals(QStringLiteral("^[0-9]+(-[0-9]+)+$"));
    std::map<int, std::pair<int, MirrorLine>> lines; // by y: the terminals' x and the line
    for (int i = 0; i < p.textNasta; ++i) {
        const textRecord& t = p.e_txt[i];
        if (t.Aktiv && t.RefID == entry && t.typ == 2 && t.Y1 > s.y1 && terminals.match(t.Text[0]).hasMatch())
            lines[t.Y1] = { t.X1, MirrorLine { t.Text[0], QString(), 0, 0 } };
    }
    for (int i = 0; i < p.textNasta; ++i) {
        const textRecord& t = p.e_txt[i];
        if (t.Aktiv && t.RefID == entry && t.typ == 12 && lines.count(t.Y1) && t.X1 > lines[t.Y1].first) {
            lines[t.Y1].second.address = t.Text[0];
            lines[t.Y1].second.addressPage = t.refSida;
        }
    }
    for (int i = 0; i < p.objektNasta; ++i) {
        const objektRecord& g = p.e_gfx[i];
        if (!g.aktiv || g.refID != entry || g.typ != 2)
            continue;
        for (auto& [y, line] : lines)
            if (std::abs(g.y1 - y) <= 2 * kMm && std::abs(g.y2 - y) <= 2 * kMm
                && std::max(g.x1, g.x2) < line.first && std::min(g.x1, g.x2) >= line.first - 7 * kMm)
                ++line.second.strokes;
    }
    std::vector<MirrorLine> out;
    for (const auto& [y, line] : lines)
        out.push_back(line.second);
    return out;
}

class ContactMirror : public ExampleEditingTest
{
protected:
    void SetUp() override
    {
        ExampleEditingTest::SetUp();
        if (HasFatalFailure())
            return;
        coil = symbolRowOf(QStringLiteral("K1"), 143);
        relay = symbolRowOf(QStringLiteral("F1"), 143);
        mainContacts = contactRowOf(QStringLiteral("K1"), QStringLiteral("1"));
        auxiliary = contactRowOf(QStringLiteral("K1"), QStringLiteral("13"));
        breakContact = contactRowOf(QStringLiteral("F1"), QStringLiteral("95"));
        ASSERT_GT(coil, 0);
        ASSERT_GT(relay, 0);
        ASSERT_GT(mainContacts, 0);
        ASSERT_GT(auxiliary, 0);
        ASSERT_GT(breakContact, 0);
        coilPage = get_pageSymbol_Memory(coil).page_Ref;
        ASSERT_NE(get_pageSymbol_Memory(auxiliary).page_Ref, coilPage);
        clear_projektMMTree();
        add_page_node(0);
    }

    // Ticks or clears the option in the project settings dialog and confirms it, as the user
    // does on the open page.
    void setMirrors(bool on)
    {
        bool shown = false;
        ScopedModalHandler handler([&](QDialog& d) {
            auto* form = qobject_cast<TprojectSettings*>(&d);
            if (!form)
                return 2;
            shown = true;
            form->checkBox(QStringLiteral("contactMirrors"))->setChecked(on);
            form->okClick();
            return form->result();
        });
        EXPECT_TRUE(projektSettings_dialog(false));
        EXPECT_TRUE(shown);
        EXPECT_EQ(contact_mirrors_shown(doc().projectSetting), on);
    }

    QString addressOf(int contact) const
    {
        const pageSymbol_Memory s = get_pageSymbol_Memory(contact);
        return get_crossRef_address(0, s.page_Ref, coilPage, s.x1, s.y1, 0);
    }

    int coil = 0;
    int relay = 0;
    int mainContacts = 0;
    int auxiliary = 0;
    int breakContact = 0;
    int coilPage = 0;
};

} // namespace

// Off (the example's setting) the coil's page draws exactly what it drew before the option was
// switched on; on, it draws all of that and the mirror besides, and off again takes the mirror
// away.
TEST_F(ContactMirror, OffTheCoilsPageDrawsAsBeforeAndOnItAddsOnlyTheMirror)
{
    ASSERT_FALSE(contact_mirrors_shown(doc().projectSetting));
    openPage(coilPage);
    const Drawn before = drawnOnPage();
    EXPECT_TRUE(mirrorOf(coil).empty());

    setMirrors(true);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, coilPage);
    const Drawn on = drawnOnPage();
    EXPECT_TRUE(std::includes(on.begin(), on.end(), before.begin(), before.end()));
    EXPECT_GT(on.size(), before.size());
    EXPECT_FALSE(mirrorOf(coil).empty());

    setMirrors(false);
    EXPECT_EQ(drawnOnPage(), before);
}

// On, the contactor's coil lists its three main contacts and its auxiliary make contact, the
// relay its break contact, each with its sign and the address of the contact's page and column.
TEST_F(ContactMirror, TheCoilsShowTheirContactsWithKindTerminalsAndPlace)
{
    openPage(coilPage);
    setMirrors(true);
    const int make = 3;
    const int brk = 4;
    struct Expected {
        const char* terminals;
        int contact;
        int strokes;
    };
    const auto check = [&](int row, std::vector<Expected> expected) {
        const std::vector<MirrorLine> lines = mirrorOf(row);
        ASSERT_EQ(lines.size(), expected.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(expected[i].terminals);
            EXPECT_EQ(lines[i].terminals, QLatin1String(expected[i].terminals));
            EXPECT_EQ(lines[i].address, addressOf(expected[i].contact));
            EXPECT_FALSE(lines[i].address.isEmpty());
            EXPECT_EQ(lines[i].addressPage, get_pageSymbol_Memory(expected[i].contact).page_Ref);
            EXPECT_EQ(lines[i].strokes, expected[i].strokes);
        }
    };
    check(coil,
        { { "1-2", mainContacts, make }, { "3-4", mainContacts, make }, { "5-6", mainContacts, make },
            { "13-14", auxiliary, make } });
    openPage(get_pageSymbol_Memory(relay).page_Ref);
    check(relay, { { "95-96", breakContact, brk } });
}

// The auxiliary contact cut on its page and pasted on the coil's page: the mirror shows it
// there. Moved to another column, the mirror follows; undo takes it back to the column before
// and redo again; undoing the paste leaves the line without a place.
TEST_F(ContactMirror, TheMirrorFollowsAContactMovedAndUndoneWithIt)
{
    setMirrors(true);
    programSettings().computerSetting.askBeforeDelete = false;
    const auto auxiliaryLine = [&] {
        for (const MirrorLine& l : mirrorOf(coil))
            if (l.terminals == QLatin1String("13-14"))
                return l;
        return MirrorLine();
    };
    openPage(get_pageSymbol_Memory(auxiliary).page_Ref);
    const int entry = entryOfSymbol(auxiliary);
    ASSERT_GT(entry, 0);
    editorState().grabbedObject = entry;
    popup_object_command(ObjectCommand::Cut, SelectionScope::Graphic);
    ASSERT_FALSE(get_pageSymbol_Memory(auxiliary).aktiv);

    openPage(coilPage);
    EXPECT_TRUE(auxiliaryLine().address.isEmpty()) << "cut, the contact lies nowhere";
    Click_paste_meny(false);
    editorState().toolCursorPoint = QPoint(get_pageSymbol_Memory(coil).x1 + 100 * kMm, 1000000);
    Tavla_Click_Enter(false);
    const int pasted = contactRowOf(QStringLiteral("K1"), QStringLiteral("13"));
    ASSERT_GT(pasted, 0);
    ASSERT_EQ(get_pageSymbol_Memory(pasted).page_Ref, coilPage);
    const QString onCoilPage = addressOf(pasted);
    EXPECT_EQ(auxiliaryLine().address, onCoilPage);
    EXPECT_EQ(auxiliaryLine().addressPage, coilPage);

    const int pastedEntry = entryOfSymbol(pasted);
    ASSERT_GT(pastedEntry, 0);
    editorState().grabbedObject = pastedEntry;
    popup_object_command(ObjectCommand::Move, SelectionScope::Graphic);
    editorState().toolCursorPoint = QPoint(get_pageSymbol_Memory(pasted).x1 + 150 * kMm, 1000000);
    Tavla_Click_Enter(false);
    const QString moved = addressOf(pasted);
    ASSERT_NE(moved, onCoilPage);
    EXPECT_EQ(auxiliaryLine().address, moved);

    menu_undo();
    EXPECT_EQ(addressOf(pasted), onCoilPage);
    EXPECT_EQ(auxiliaryLine().address, onCoilPage);
    menu_redo();
    EXPECT_EQ(auxiliaryLine().address, moved);
    menu_undo();
    menu_undo();
    EXPECT_FALSE(get_pageSymbol_Memory(pasted).aktiv);
    EXPECT_TRUE(auxiliaryLine().address.isEmpty());
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
}

// The PDF of the whole project holds the mirror lines as text and links from each address to
// the contact's page; the DXF of the coil's page holds them as texts. Off, neither holds them.
TEST_F(ContactMirror, ThePdfLinksEachLineToItsContactsPageAndTheDxfHoldsTheLines)
{
    const QString python = pythonWithEzdxf();
    if (python.isEmpty())
        FAIL() << "Python's ezdxf is not installed (tools/setup.sh installs it): DXF not read";
    // The page texts of a PDF of the whole project and the DXF texts of the coil's page.
    const auto output = [&](const QString& name, QString& pdfPath) {
        PrintRunOptions options;
        options.jobType = printJob_pdf;
        pdfPath = fixture.root() + QStringLiteral("/") + name + QStringLiteral(".pdf");
        options.pdfFileName = pdfPath;
        EXPECT_GE(print_projekt_pages(options, {}), 3);
        options.jobType = printJob_dxf;
        options.dxfFolder = fixture.root() + QStringLiteral("/") + name + QStringLiteral("/");
        options.onlyPages = { coilPage };
        EXPECT_TRUE(QDir().mkpath(options.dxfFolder));
        EXPECT_EQ(print_projekt_pages(options, {}), 1);
        QStringList arguments { QStringLiteral("-c"),
            QStringLiteral("import sys, ezdxf\n"
                           "for path in sys.argv[1:]:\n"
                           "    for t in ezdxf.readfile(path).modelspace().query('MTEXT'):\n"
                           "        print(t.plain_text())\n") };
        for (const QString& file :
            QDir(options.dxfFolder).entryList({ QStringLiteral("*.DXF") }, QDir::Files))
            arguments << options.dxfFolder + file;
        const ToolRun dxf = runTool(python, arguments);
        EXPECT_EQ(dxf.exitCode, 0) << dxf.output.toStdString();
        return dxf.output.split(QLatin1Char('\n'));
    };
    // The pages of the PDF (from 1) whose text holds `text`, and the destinations (page rows)
    // of the links on page `page`.
    const auto pagesWith = [](const QString& pdf, const QString& text) {
        std::vector<int> pages;
        for (int page = 1; page <= 40; ++page) {
            const QString n = QString::number(page);
            const ToolRun run = runTool("pdftotext", { "-f", n, "-l", n, "-raw", pdf, "-" });
            if (!run.ran || run.exitCode != 0)
                break;
            if (run.output.contains(text))
                pages.push_back(page);
        }
        return pages;
    };
    // The pages (from 1) the links on page `page` lead to, each named by the title of the
    // outline entry that leads there too (the page's designation).
    const auto linksOn = [](const QString& pdf, int page) {
        const ToolRun run = runTool("python3",
            { "-c",
                qpdfJsonPython()
                    + "titles = {}\n"
                      "def walk(entries):\n"
                      "    for o in entries:\n"
                      "        titles.setdefault(o.get('destpageposfrom1'), o['title'])\n"
                      "        walk(o.get('kids', []))\n"
                      "walk(json.loads(subprocess.run(['qpdf', '--json', '--json-key=outlines', "
                      "sys.argv[1]],\n"
                      "    capture_output=True).stdout)['outlines'])\n"
                      "for a in get(get(pages[int(sys.argv[2]) - 1]).get('/Annots', [])):\n"
                      "    dest = get(get(a).get('/Dest'))\n"
                      "    if isinstance(dest, list):\n"
                      "        print(titles.get(pages.index(dest[0]) + 1, '?'))\n",
                pdf, QString::number(page) });
        return run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    if (!runTool("pdftotext", { "-v" }).ran || !runTool("qpdf", { "--version" }).ran)
        FAIL() << "pdftotext or qpdf is not installed (tools/setup.sh installs them): PDF not read";

    QString pdfOff;
    const QStringList dxfOff = output(QStringLiteral("off"), pdfOff);
    EXPECT_TRUE(pagesWith(pdfOff, QStringLiteral("13-14")).empty());
    EXPECT_FALSE(dxfOff.contains(QStringLiteral("13-14")));

    openPage(coilPage);
    setMirrors(true);
    QString pdfOn;
    const QStringList dxfOn = output(QStringLiteral("on"), pdfOn);
    const std::vector<int> coilPages = pagesWith(pdfOn, QStringLiteral("13-14"));
    ASSERT_EQ(coilPages.size(), 1U);
    // The off PDF has its pages in the same order: the links the mirror adds are the
    // difference, one per line.
    const QStringList links = linksOn(pdfOn, coilPages[0]);
    const QStringList linksBefore = linksOn(pdfOff, coilPages[0]);
    const QString n = QString::number(coilPages[0]);
    const QString coilText = runTool("pdftotext", { "-f", n, "-l", n, "-raw", pdfOn, "-" }).output;
    for (const char* terminals : { "1-2", "3-4", "5-6" })
        EXPECT_TRUE(coilText.contains(QLatin1String(terminals))) << terminals;
    for (const auto& [contact, lines] : { std::pair(mainContacts, 3), std::pair(auxiliary, 1) }) {
        const QString address = addressOf(contact);
        SCOPED_TRACE(address.toStdString());
        EXPECT_TRUE(coilText.contains(address));
        const QString target = get_page_designation(get_pageSymbol_Memory(contact).page_Ref, -1, -1, false);
        EXPECT_EQ(links.count(target) - linksBefore.count(target), lines)
            << links.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(dxfOn.contains(address)) << dxfOn.join(QLatin1Char('|')).toStdString();
    }
    for (const char* terminals : { "1-2", "3-4", "5-6", "13-14" })
        EXPECT_TRUE(dxfOn.contains(QLatin1String(terminals))) << terminals;
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
}
