// Scenarios as a user works: the program starts as it does for a user, and every step goes
// through the commands the ribbon and menus run, the dialogs' fields and OK buttons, the project
// tree's popups and the drawing area's clicks at points of the page. Each scenario makes a new
// project linked to the example library: the first draws a motor circuit on two pages, checks
// the project, generates every list, saves, ends the program, starts it again, opens the project
// and finds it as it was, and writes it as PDF, DXF and spreadsheet files that outside readers
// take; the second lays out a cabinet; the third makes a symbol in the symbol editor and places
// it.
#include "editor/click_state_machine.h"
#include "editor/edit_symbol_model.h"
#include "editor/grips.h"
#include "editor/symbol_properties.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_variant_blocks.h"
#include "lists/lista_export_xls.h"
#include "make_example/example_project.h"
#include "make_example/standard_library.h"
#include "model/check_log.h"
#include "model/column_store.h"
#include "model/computer_settings.h"
#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "platform/fonts.h"
#include "platform/instance_lock.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_view.h"
#include "render/project_tree.h"
#include "render/status_panels.h"
#include "render/text_fields.h"
#include "render/transforms.h"
#include "session/project_session.h"
#include "session/recent_files.h"
#include "session/standard_library_link.h"
#include "support/external_tools.h"
#include "support/file_bytes.h"
#include "support/shipped_language.h"
#include "support/store_difference.h"
#include "support/visible_windows.h"
#include "support/wait_for.h"
#include "support/xls_sheet.h"
#include "ui/dialogs/conn_form.h"
#include "ui/dialogs/edit_symbol_form.h"
#include "ui/dialogs/object_property_forms.h"
#include "ui/dialogs/text_prop_form.h"
#include "ui/error_window.h"
#include "ui/layout/gravyr2layout.h"
#include "ui/layout/select_komp.h"
#include "ui/layout/select_komp_layout.h"
#include "ui/layout/select_layout.h"
#include "ui/layout/select_skena.h"
#include "ui/library/search_symbib_form.h"
#include "ui/library/symbol_properties_form.h"
#include "ui/main_window_widget.h"
#include "ui/modal_runner.h"
#include "ui/number_edit.h"
#include "ui/pages/new_edit_page_form.h"
#include "ui/print/utskrifts_form.h"
#include "ui/projectsetup/project_settings_form.h"
#include "ui/question_window.h"
#include "ui/shell/command_dispatch.h"
#include "ui/shell/main_form_popups.h"
#include "ui/shell/main_window.h"
#include "ui/shell/new_project_form.h"
#include "ui/shell/project_archive_form.h"
#include "ui/shell/startup.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace
{

// The command numbers of the ribbon buttons and menu items the scenarios use.
enum Command {
    NewProject = 1,
    OpenProject = 2,
    Save = 3,
    ExitProgram = 10,
    ArchiveProject = 24,
    StoreSymbol = 12,
    NewSymbol = 13,
    CheckProject = 22,
    FirstRecentFile = 101,
    Undo = 1001,
    Redo = 1002,
    ExportPdf = 301,
    ExportDxf = 302,
    Paste = 1005,
    Escape = 1013,
    DoubleClickAtPointer = 506,
    DrawRectangle = 1050,
    InsertDimension = 1058,
    InsertSymbol = 1060,
    InsertComponentSymbol = 1061,
    DrawConnectionLine = 1064,
    InsertWireName = 1066,
    InsertCable = 1068,
    LayoutObjectOfPlacedSymbol = 1160,
    LayoutObjectOfComponent = 1161,
    LayoutObjectFromLibrary = 1162,
    LayoutObjectWithoutComponent = 1163,
    EngravingOfPlacedSymbol = 1164,
    InsertRail = 1166,
    InsertDuct = 1167,
    ChooseConnectionGraphic = 1131,
    FirstConnectionGraphic = 1132, // kind 32; the commands to 1152 place kinds 33 to 52
    ConnectionPoint = 1200,
    NewCircuitPage = 2007,
    CopyPages = 2014,
    NewLayoutPage = 2008,
    OpenNextPage = 2012,
    GenerateAllLists = 2019,
};

// The list page types the project tree's popup creates.
constexpr int kListTypes[] = { 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 70, 71, 72, 73, 74, 75 };
// The page types a new project takes a drawing header for: circuit, layout and every list.
constexpr int kHeaderTypes[] = { 1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 70, 71, 72, 73, 74, 75 };

// The text in column 0 of each row of the library search window's list.
int searchRowNamed(TsearchSymbib& form, const QString& name)
{
    const QAbstractItemModel* model = form.dataGrid()->model();
    for (int r = 0; r < model->rowCount(); ++r)
        if (name.isEmpty() || model->index(r, 0).data().toString() == name)
            return r;
    return -1;
}

class UserScenario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A program folder of the files the build ships, as StartupTest makes it.
        const QString shipped = QStringLiteral(QUELT_PROGRAM_DIR);
        for (const char* name : { "Quelt_settings.qls", "Quelt.qll", "Quelt.qll00" })
            ASSERT_TRUE(QFile::copy(QDir(shipped).filePath(QString::fromLatin1(name)), programFile(name)))
                << name;
        qputenv("QUELT_PROGRAM_FOLDER", m_program.path().toUtf8());
        programSettings().computerSetting = computerSettingRecord_Memory();
        programInstanceLock() = InstanceLock(programFile("instance.lock"));
        ModalRunner::setHandler([this](QDialog& d) { return answer(d); });
    }

    void TearDown() override
    {
        end_quelt_program();
        ModalRunner::clearHandler();
        qunsetenv("QUELT_PROGRAM_FOLDER");
        symbib_reset_state();
    }

    QString programFile(const char* name) const { return m_program.filePath(QString::fromLatin1(name)); }

    // Starts the program; the first start's two offers (the getting-started document and the
    // example) are declined.
    void startProgram()
    {
        ASSERT_TRUE(quelt_main_block({}));
        ASSERT_NE(queltStartup.mainForm, nullptr);
        // The library search closes after each pick (a setting of the computer settings dialog).
        programSettings().computerSetting.keep_searchSymbib_opened = false;
        programSettings().computerSetting.arkivera_projektVidAvslut = false;
        // A new page opens at once.
        programSettings().computerSetting.openNewPage = true;
    }

    // What `write` writes with a generator, in English with the language files the build made; no
    // project is open afterwards and no library loaded.
    static bool writeInEnglish(const std::function<bool()>& write)
    {
        languageFilePath = shippedLanguageFile();
        programSettings().languageIndex = 2;
        const bool written = write();
        languageFilePath.clear();
        close_document();
        symbib_reset_state();
        return written;
    }

    // The example's library, written by its generator into a folder of its own.
    QString writeExampleLibrary()
    {
        const bool written = writeInEnglish([this] { return write_example_project(m_libraries.path()); });
        return written ? m_libraries.path() + QLatin1Char('/') + kExampleFolder + kExampleName + ".qld"
                       : QString();
    }

    // The project font where the machine has it, else the family the program stands in for it,
    // else one the set-up installs; never the machine's first family, which may be a symbol font
    // without a space (the PDF's texts would run together).
    static void chooseInstalledFont(TprojectSettings& f)
    {
        QLineEdit* font = f.lineEdit(QStringLiteral("fontEdit"));
        if (!QFontDatabase::families().contains(font->text())) {
            const QString standIn = installedFontFamily(font->text());
            font->setText(standIn.isEmpty() ? QStringLiteral("DejaVu Sans") : standIn);
        }
    }

    // The example library written, the program started, and a new project made through New:
    // its folder and name, then its settings: the example library in slot 1, the drawing headers
    // of the circuit and layout pages and of every list, the wire name and cable symbols. The
    // new project's folder with "/"; empty when it failed.
    QString startWithNewProject(const QString& name)
    {
        const QString library = writeExampleLibrary();
        startProgram();
        questions.clear(); // the first start's offers
        expect<TnewProject>([this, name](TnewProject& f) {
            f.bibliotek->setText(m_projects.path());
            f.newProj->setText(name);
            f.skapaClick();
            return f.result();
        });
        expect<TprojectSettings>([this, library](TprojectSettings& f) {
            chooseInstalledFont(f);
            expectFile(library);
            f.symbol_change(1);
            for (const int type : kHeaderTypes) {
                expectSearchPick(QString()); // the library's one header of the type
                f.ph_change(type);
            }
            expectSearchPick(QStringLiteral("WIRE_NUMBER"));
            f.pick_special_symbol(0);
            expectSearchPick(QStringLiteral("CABLE"));
            f.pick_special_symbol(2);
            f.okClick();
            return f.result();
        });
        command(NewProject);
        expectAllAnswered("new project");
        const QString folder = m_projects.path() + QLatin1Char('/') + name + QLatin1Char('/');
        return !library.isEmpty() && doc().projectFolder == folder + name ? folder : QString();
    }

    // Export PDF: every page, the file not opened afterwards; the file written.
    QString exportPdf()
    {
        QString file;
        expect<TutskriftsForm>([&file](TutskriftsForm& f) {
            f.rb1->setChecked(true);
            f.openPDF->setChecked(false);
            file = doc().projectSetting.nuBibliotek + QStringLiteral("pdfOutput/") + f.filename->text()
                + QStringLiteral(".PDF");
            f.okClick();
            return f.result();
        });
        command(ExportPdf);
        expectAllAnswered("PDF export");
        // The status bar says where the file went.
        EXPECT_TRUE(statusPanels()
                        .text(kStatusNotePanel)
                        .endsWith(QStringLiteral(" pages written to the PDF file %1.").arg(file)))
            << statusPanels().text(kStatusNotePanel).toStdString();
        return file;
    }

    // Export DXF: every page, the folder not opened afterwards; the files written.
    QStringList exportDxf()
    {
        expect<TutskriftsForm>([](TutskriftsForm& f) {
            f.rb1->setChecked(true);
            f.okClick();
            return f.result();
        });
        command(ExportDxf);
        EXPECT_EQ(questions, QList<int> { 67 }); // whether to open the folder: no
        questions.clear();
        expectAllAnswered("DXF export");
        QStringList files;
        QDirIterator it(doc().projectSetting.nuBibliotek + QStringLiteral("dxfOutput"),
            { QStringLiteral("*.DXF") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }

    // --- the dialogs, answered in the order the steps expect them

    // The next dialog of class Form is answered by `run`, which returns its result.
    template <class Form> void expect(std::function<int(Form&)> run)
    {
        m_expected.push_back({ [](QDialog& d) { return dynamic_cast<Form*>(&d) != nullptr; },
            [run](QDialog& d) { return run(*dynamic_cast<Form*>(&d)); },
            QString::fromLatin1(Form::staticMetaObject.className()) });
    }

    // The library search window: the row named `name` (the first row for an empty name), OK.
    void expectSearchPick(const QString& name)
    {
        expect<TsearchSymbib>([name](TsearchSymbib& f) {
            const int row = searchRowNamed(f, name);
            EXPECT_GE(row, 0) << "no " << name.toStdString() << " in the library search";
            if (row < 0)
                return 2;
            f.dataGrid()->selectRow(row);
            f.okClick();
            return f.result();
        });
    }

    // The component picker: the component of order number `order`, OK.
    void expectComponentPick(const QString& order)
    {
        expect<TselectKomp>([order](TselectKomp& f) {
            for (size_t r = 0; r < f.shownRows().size(); ++r)
                if (std::find(f.shownRows()[r].cells.begin(), f.shownRows()[r].cells.end(), order)
                    != f.shownRows()[r].cells.end())
                    f.listGrid()->selectRow(int(r));
            f.okClick();
            return f.result();
        });
    }

    void expectFile(const QString& path)
    {
        expect<QFileDialog>([path](QFileDialog& f) {
            f.selectFile(path);
            return 1;
        });
    }

    int answer(QDialog& d)
    {
        if (auto* question = qobject_cast<QuestionWindow*>(&d)) {
            questions.append(eMessage().questionNr);
            question->eMessage_answer(2);
            return 2;
        }
        if (auto* error = qobject_cast<ErrorWindow*>(&d)) {
            errors.append(errorMsg().shownNr);
            errorTexts.append(error->errorText->toPlainText());
            return 1;
        }
        if (auto* box = qobject_cast<QMessageBox*>(&d)) {
            unexpected.append(box->text());
            return 1;
        }
        if (!m_expected.empty() && m_expected.front().matches(d)) {
            const Expected next = std::move(m_expected.front());
            m_expected.pop_front();
            return next.run(d);
        }
        unexpected.append(QString::fromLatin1(d.metaObject()->className()));
        return 2;
    }

    // Every expected dialog came, and nothing else: no message, no question, no other window.
    void expectAllAnswered(const char* step)
    {
        SCOPED_TRACE(step);
        QStringList left;
        for (const Expected& e : m_expected)
            left << e.name;
        EXPECT_EQ(left, QStringList());
        m_expected.clear();
        EXPECT_EQ(errors, QList<int>());
        EXPECT_EQ(questions, QList<int>());
        EXPECT_EQ(unexpected, QStringList());
        errors.clear();
        questions.clear();
        unexpected.clear();
    }

    // --- the user's steps

    void command(int n) { command_execute(n); }

    // The library search window kept open by the computer setting, shown by command `n`, with
    // the row named `name` selected; null when it is not shown or has no such row.
    TsearchSymbib* keptOpenSearchOn(int n, const QString& name)
    {
        programSettings().computerSetting.keep_searchSymbib_opened = true;
        command(n);
        expectAllAnswered("search window shown");
        TsearchSymbib* search = searchSymbibIfCreated();
        if (!search || !search->isVisible())
            return nullptr;
        const int row = searchRowNamed(*search, name);
        if (row < 0)
            return nullptr;
        search->dataGrid()->selectRow(row);
        return search;
    }

    // A click of the drawing area at (x, y) millimetres on the page.
    static void click(double x, double y)
    {
        editorState().toolCursorPoint = QPoint(mm(x), mm(y));
        Tavla_Click_Enter(false);
    }

    // A new page through its command: the page dialog's description, OK; the page opens.
    int newPage(int command, const QString& description)
    {
        expect<TnewEditPage>([description](TnewEditPage& f) {
            f.description1->setText(description);
            f.okClick();
            return f.result();
        });
        this->command(command);
        expectAllAnswered("new page");
        return doc().pageSetting.ref_nuSida;
    }

    struct Symbol {
        const char* name; // in the library
        double x, y; // millimetres
        QString designation;
        QString terminal = {};
        QString component = {}; // the order number the component tab adds
        QString plate = {}; // the first line of the marking plate the engraving tab adds
    };

    // Insert symbol: the library search picks the symbol, a click places it, the symbol dialog
    // takes the designation, terminal number, component and marking plate; Escape ends the tool.
    void placeSymbol(const Symbol& s)
    {
        SCOPED_TRACE(s.designation.toStdString() + " " + s.name);
        expectSearchPick(QLatin1String(s.name));
        expect<TeditSymbol>([this, s](TeditSymbol& f) {
            f.symbolID->setText(s.designation);
            if (!s.terminal.isEmpty())
                f.plintNummer->setText(s.terminal);
            if (!s.component.isEmpty()) {
                expectComponentPick(s.component);
                f.addK->click();
            }
            if (!s.plate.isEmpty()) {
                EXPECT_TRUE(f.pageControl->isTabVisible(int(EditSymbolTab::Engravings)));
                expectSearchPick(QStringLiteral("PLATE_2"));
                f.pb_add_gravyr->click();
                f.gravyrRader->item(0, 1)->setText(s.plate);
            }
            f.okClick();
            return f.result();
        });
        command(InsertSymbol);
        click(s.x, s.y);
        command(Escape);
        expectAllAnswered("place symbol");
    }

    // The rail or duct dialog: the library's definition `name` through its choose button, the
    // length, OK; a click places it, Escape ends the tool.
    template <class Form>
    void placeRailOrDuct(int command, const QString& name, double length, double x, double y)
    {
        expect<Form>([this, name, length](Form& f) {
            expectSearchPick(name);
            f.chooseButton()->click();
            f.setLengthMm(length);
            f.okClick();
            return f.result();
        });
        this->command(command);
        click(x, y);
        this->command(Escape);
        expectAllAnswered(name.toLatin1().constData());
    }

    // The placed symbol picker: the row of the placed symbol `designation`, OK.
    void expectPlacedSymbolPick(const QString& designation)
    {
        expect<TselectKompLayout>([designation](TselectKompLayout& f) {
            const std::vector<PickedSymbolRow>& rows = f.shownSymbols();
            for (size_t r = 0; r < rows.size(); ++r)
                if (get_pageSymbol_Memory(rows[r].row).symbolID == designation)
                    f.symbolGrid()->setCurrentCell(int(r), 1);
            f.okClick();
            return f.result();
        });
    }

    // Layout object from a placed symbol: the placed symbol `designation` in the picker, the
    // layout symbol dialog as it comes, OK; a click at (x, y) places it, Escape ends the tool.
    void placeLayoutSymbolOf(const QString& designation, double x, double y)
    {
        expectPlacedSymbolPick(designation);
        expect<TselectLayout>([](TselectLayout& f) {
            f.okClick();
            return f.result();
        });
        command(LayoutObjectOfPlacedSymbol);
        click(x, y);
        command(Escape);
        expectAllAnswered(designation.toLatin1().constData());
    }

    // What the layout object dialog was given when it opened.
    struct LayoutDialogInput {
        qint32 bibID = -1;
        qint32 component = -1;
        qint32 placedSymbol = -1;
    };

    // The layout object dialog: what it was given kept in `given`; an outline of 50 x 30 mm
    // when it came without a layout symbol; OK.
    void expectLayoutDialog(LayoutDialogInput& given)
    {
        expect<TselectLayout>([&given](TselectLayout& f) {
            given = { f.bibID, f.komp_bibID, f.filID_EDS };
            if (f.bibID <= 0) {
                f.sizeXEdit()->setValue(50);
                f.sizeYEdit()->setValue(30);
            }
            f.okClick();
            return f.result();
        });
    }

    // The connection line tool: a click at each end, Escape. A horizontal line is a supply
    // line: the symbols below its start connect to it.
    void drawConnectionLine(QPointF from, QPointF to)
    {
        command(DrawConnectionLine);
        click(from.x(), from.y());
        click(to.x(), to.y());
        command(Escape);
        expectAllAnswered("connection line");
    }

    // The project tree's popup on its root: a new list page of `type`.
    void newListPage(int type)
    {
        projectTree().sel = TreeSelection();
        QAction* item = main_form_popups(*queltStartup.mainForm).item(QStringLiteral("pop_mnu_%1").arg(type));
        ASSERT_NE(item, nullptr) << type;
        item->trigger();
    }

    // The list page of `type`; 0 when there is none.
    static int listPage(int type)
    {
        for (int row = 1; row < familyRowCount<pageSummary>(); ++row)
            if (get_pageSummary(row).aktiv && get_pageSummary(row).typ == type)
                return row;
        return 0;
    }

    // The project tree's popup on list page `row`: the list as a spreadsheet file, not opened.
    XlsSheet exportList(int row)
    {
        projectTree().sel = TreeSelection();
        projectTree().sel.kind = get_pageSummary(row).typ;
        projectTree().sel.row = row;
        main_form_popups(*queltStartup.mainForm).item(QStringLiteral("popExcel"))->trigger();
        questions.removeAll(66); // whether to open the file, asked when it holds rows: no
        exportedLists << xls_file_name(row);
        return read_xls_sheet(exportedLists.constLast());
    }

    QList<int> errors;
    QStringList errorTexts; // what each error window said
    QList<int> questions;
    QStringList exportedLists; // the spreadsheet files written
    QStringList unexpected;
    QTemporaryDir m_program;
    QTemporaryDir m_libraries;
    QTemporaryDir m_projects;

private:
    struct Expected {
        std::function<bool(QDialog&)> matches;
        std::function<int(QDialog&)> run;
        QString name;
    };
    std::deque<Expected> m_expected;
};

// The store's columns that hold the open page's analysis state: they are not saved.
bool notSaved(StoreFamily, const columnTable& t, int, int c)
{
    return t.column(c).storage == ColumnStorage::NotInRecord;
}

// Whether a row of the sheet holds every one of `cells` among its cells.
bool hasRow(const XlsSheet& sheet, const QStringList& cells)
{
    return std::any_of(sheet.begin(), sheet.end(), [&](const QStringList& row) {
        return std::all_of(cells.begin(), cells.end(), [&](const QString& c) { return row.contains(c); });
    });
}

std::string shown(const XlsSheet& sheet)
{
    std::string out;
    for (const QStringList& row : sheet)
        out += row.join(QLatin1Char('|')).toStdString() + "\n";
    return out;
}

// The PDF file passes qpdf's check, and its text holds each of `texts`.
void checkPdf(const QString& path, const QStringList& texts)
{
    const ToolRun check = runTool(QStringLiteral("qpdf"), { QStringLiteral("--check"), path });
    if (!check.ran)
        FAIL() << "qpdf is not installed (tools/setup.sh installs it)";
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    const ToolRun text
        = runTool(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    if (!text.ran)
        FAIL() << "pdftotext is not installed (tools/setup.sh installs it)";
    for (const QString& t : texts)
        EXPECT_TRUE(text.output.contains(t)) << t.toStdString();
}

// Each DXF file reads in a strict reader with nothing to mend; together their texts hold each of
// `texts`.
void checkDxf(const QStringList& files, const QStringList& texts)
{
    const QString python = pythonWithEzdxf();
    if (python.isEmpty())
        FAIL() << "Python's ezdxf is not installed (tools/setup.sh installs it)";
    ASSERT_FALSE(files.isEmpty());
    const ToolRun check = runTool(python,
        QStringList { QStringLiteral("-c"),
            QStringLiteral("import sys\n"
                           "from ezdxf import recover\n"
                           "bad = 0\n"
                           "for path in sys.argv[1:]:\n"
                           "    doc, auditor = recover.readfile(path)\n"
                           "    bad += len(auditor.errors)\n"
                           "    for t in doc.modelspace().query('MTEXT TEXT'):\n"
                           "        print('TEXT', t.plain_text() if t.dxftype() == 'MTEXT' else t.dxf.text)\n"
                           "sys.exit(1 if bad else 0)\n") }
            + files);
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    for (const QString& t : texts)
        EXPECT_TRUE(check.output.contains(t)) << t.toStdString();
}

// Each spreadsheet file reads back in a spreadsheet program cell for cell as written.
void checkSpreadsheets(const QStringList& files)
{
    if (spreadsheet_program().isEmpty())
        FAIL() << "no spreadsheet program (soffice) is installed (tools/setup.sh installs it)";
    QTemporaryDir dir;
    ASSERT_TRUE(spreadsheet_to_csv(files, dir.path()));
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        const XlsSheet written = read_xls_sheet(path);
        const XlsSheet read
            = read_spreadsheet_csv(dir.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".csv")));
        for (int r = 0; r < written.size(); ++r) {
            if (written[r].isEmpty())
                continue;
            ASSERT_LT(r, read.size());
            for (int c = 0; c < written[r].size(); ++c)
                EXPECT_EQ(read[r].value(c).toStdString(), written[r][c].trimmed().toStdString())
                    << "row " << r << " cell " << c;
        }
    }
}

} // namespace

TEST_F(UserScenario, ACircuitDrawnInANewProjectIsCheckedListedSavedReopenedAndExported)
{
    const QString projectFolder = startWithNewProject(QStringLiteral("Pump"));
    ASSERT_FALSE(projectFolder.isEmpty());

    // The motor circuit: from the supply line L1 through the breaker, the contactor's main
    // contacts and a terminal to the motor; the contactor's coil from the supply line N to a
    // terminal. The symbols of a column connect where their connection points face each other,
    // and the wires between them are drawn so; the supply lines are drawn with the connection
    // line tool, each starting above its column.
    const int motorPage = newPage(NewCircuitPage, QStringLiteral("Motor circuit"));
    ASSERT_GT(motorPage, 0);
    drawConnectionLine({ 100, 20 }, { 300, 20 });
    drawConnectionLine({ 200, 25 }, { 300, 25 });
    const Symbol motorCircuit[] = {
        { "CIRCUIT_BREAKER", 100, 55, "Q1", {}, "EX-CB-2" },
        { "MAIN_CONTACTS", 100, 85, "K1" },
        { "TERMINAL", 100, 115, "X1", "1" },
        { "MOTOR_3PH", 100, 150, "M1", {}, "EX-M-15" },
        { "CONTACTOR_COIL", 200, 85, "K1", {}, "EX-CT-9" },
        { "TERMINAL", 200, 115, "X1", "2" },
    };
    for (const Symbol& s : motorCircuit)
        placeSymbol(s);

    // The wire between the breaker and the contactor is named L11.
    expect<TwireEditSpec>([](TwireEditSpec& f) {
        f.wireNameEdit->setText(QStringLiteral("L11"));
        f.okClick();
        return f.result();
    });
    command(InsertWireName);
    click(100, 70);
    command(Escape);
    expectAllAnswered("wire name");

    // The motor cable W1 on the wire from the terminal to the motor: its type from the library,
    // its first core.
    expect<TeditCable>([this](TeditCable& f) {
        expectSearchPick(QStringLiteral("MOTOR_CABLE"));
        f.cabtyp->click();
        f.kabelID->setCurrentText(QStringLiteral("W1"));
        f.partSelekt->selectRow(0);
        f.okClick();
        return f.result();
    });
    command(InsertCable);
    click(100, 125);
    command(Escape);
    expectAllAnswered("cable");

    // The contactor's auxiliary contact switches a lamp on a second page.
    const int lampPage = newPage(NewCircuitPage, QStringLiteral("Signals"));
    ASSERT_GT(lampPage, motorPage);
    drawConnectionLine({ 100, 20 }, { 300, 20 });
    placeSymbol({ "CONTACT_NO", 100, 60, "K1" });
    placeSymbol({ "SIGNAL_LAMP", 100, 100, "H1" });

    // The project check finds no error and no warning; its tips on the pages name what is left
    // open: the supply lines' upper sides, the outer poles of the main contacts, the lamp's lower
    // connection.
    command(CheckProject);
    expectAllAnswered("check");
    QStringList open;
    for (const CheckFinding& f : logg_findings()) {
        EXPECT_GE(f.code, 3000) << f.code << " " << f.message.toStdString();
        if (f.page > 0)
            open << QStringLiteral("%1 %2").arg(f.page == motorPage ? 1 : 2).arg(f.message);
    }
    EXPECT_EQ(open,
        QStringList({ QStringLiteral("1 A connection point at 100, 20 is not connected."),
            QStringLiteral("1 A connection point at 200, 25 is not connected."),
            QStringLiteral("1 A connection of the symbol -K1 is not connected."),
            QStringLiteral("2 A connection point at 100, 20 is not connected."),
            QStringLiteral("2 A connection of the symbol -H1 is not connected.") }));

    // The coil is the main symbol of both contacts: each links to it, and its contact groups
    // name them.
    std::vector<int> contacts;
    int coil = 0;
    for (int row = 1; row < familyRowCount<pageSymbol_Memory>(); ++row) {
        const pageSymbol_Memory p = get_pageSymbol_Memory(row);
        if (p.aktiv && p.symbolID == QStringLiteral("K1"))
            p.typ == 143 ? void(coil = row) : contacts.push_back(row);
    }
    ASSERT_GT(coil, 0);
    ASSERT_EQ(contacts.size(), 2u);
    QSet<qint32> linked;
    for (int row = 1; row < familyRowCount<pageLogic>(); ++row) {
        const pageLogic l = get_pageLogic(row);
        if (l.aktiv && l.symbol_Ref == coil && l.typ == 112 && l.info_RefID > 0)
            linked.insert(l.info_RefID);
    }
    for (const int contact : contacts) {
        EXPECT_EQ(get_pageLogic(get_pageSymbol_Memory(contact).logicStart).info_RefID, coil);
        EXPECT_TRUE(linked.contains(contact)) << contact;
    }

    // A list page of every type from the project tree's popup, all generated again; each list
    // as a spreadsheet file.
    for (const int type : kListTypes)
        newListPage(type);
    command(GenerateAllLists);
    expectAllAnswered("lists");
    EXPECT_EQ(statusPanels().text(kStatusNotePanel), QStringLiteral("16 list pages generated."));
    std::map<int, XlsSheet> sheets;
    for (const int type : kListTypes) {
        const int row = listPage(type);
        ASSERT_GT(row, 0) << type;
        sheets[type] = exportList(row);
    }
    expectAllAnswered("spreadsheet export");
    // The wires in the connection list, by their ends' designations and connections (the wire
    // name on its wire); the terminals in the terminal list; the cable with its core on the
    // wire from the terminal to the motor; the components in the parts list.
    const QList<std::pair<int, QStringList>> rows = {
        { 10, { "Q1", "2", "K1", "3", "L11" } },
        { 10, { "K1", "4", "X1", "1" } },
        { 10, { "X1", "1", "M1", "V" } },
        { 10, { "K1", "A2", "X1", "2" } },
        { 10, { "K1", "14", "H1", "X1" } },
        { 16, { "X1", "1", "K1", "4" } },
        { 16, { "X1", "1", "M1", "V" } },
        { 16, { "X1", "2", "K1", "A2" } },
        { 11, { "W1", "MOTOR_CABLE" } },
        { 12, { "W1", "X1", "M1", "V", "1" } },
        { 13, { "Q1", "EX-CB-2" } },
        { 13, { "K1", "EX-CT-9" } },
        { 17, { "1", "EX-CB-2" } },
        { 17, { "1", "EX-M-15" } },
        { 17, { "1", "EX-CT-9" } },
        { 73, { "Motor circuit" } },
        { 73, { "Signals" } },
    };
    for (const auto& [type, cells] : rows)
        EXPECT_TRUE(hasRow(sheets[type], cells)) << type << " " << cells.join(' ').toStdString() << "\n"
                                                 << shown(sheets[type]);
    EXPECT_EQ(sheets[10].size(), 1 + 7 + 1) << shown(sheets[10]); // the headings, the wires, the end

    // Saved, the program ended and started again, the project opened from the recent files:
    // the store is as it was saved (but the open page's analysis state, which is not saved).
    command(Save);
    expectAllAnswered("save");
    EXPECT_FALSE(doc().modified);
    const ProjectColumnStore saved = doc().store;
    command(ExitProgram);
    expectAllAnswered("exit");
    EXPECT_TRUE(doc().projectFolder.isEmpty());
    end_quelt_program();
    startProgram();
    command(FirstRecentFile);
    expectAllAnswered("reopen");
    ASSERT_EQ(doc().projectFolder, projectFolder + QStringLiteral("Pump"));
    EXPECT_EQ(firstStoreDifference(saved, doc().store, notSaved), std::string());

    // The project as PDF, DXF and spreadsheet files, read by outside programs.
    const QStringList drawn = { QStringLiteral("Q1"), QStringLiteral("K1"), QStringLiteral("M1"),
        QStringLiteral("H1"), QStringLiteral("L11"), QStringLiteral("W1") };
    // The contacts show where their coil lies: page 1, column 3, row 1.
    checkPdf(exportPdf(), drawn + QStringList { QStringLiteral("Motor circuit"), QStringLiteral("/1.31") });
    checkDxf(exportDxf(), drawn);
    checkSpreadsheets(exportedLists);
}

// A cabinet layout: the devices of a circuit page on a layout page, on a DIN rail under a cable
// duct, with the breaker's marking plate and the rail's length dimensioned; the lists of the
// rails, ducts, plates and parts name them, and the PDF and DXF files show them.
// The kinds of the connection graphics of the open page at (x, y) millimetres.
QList<int> connectionGraphicsAt(double x, double y)
{
    QList<int> kinds;
    forEachActiveRow<pageConnection>([&](int, const pageConnection& c) {
        if (c.page_Ref == doc().pageSetting.ref_nuSida && c.x1 == mm(x) && c.y1 == mm(y) && c.typ <= 52)
            kinds << c.typ;
    });
    return kinds;
}

// Each connection-graphic tool, and the chooser's pick, clicked at one point of the page: each
// replaces the graphic before it as one step, and undo takes the steps back one by one to the
// empty page, each step as its caption says; redo brings them back.
TEST_F(UserScenario, EachConnectionGraphicReplacesTheOneBeforeAndUndoTakesEachBack)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Corners")).isEmpty());
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Connections")), 0);
    QList<int> placed;
    QStringList captions;
    for (int kind = 32; kind <= 53; ++kind) {
        SCOPED_TRACE(kind);
        // The last one through the chooser, which picks the first kind again.
        const int picked = kind == 53 ? 32 : kind;
        if (kind == 53) {
            expect<TconnForm>([](TconnForm& f) {
                f.button(32)->click();
                return f.result();
            });
            command(ChooseConnectionGraphic);
        } else {
            command(FirstConnectionGraphic + kind - 32);
        }
        click(100, 100);
        command(Escape);
        expectAllAnswered("connection graphic");
        EXPECT_EQ(connectionGraphicsAt(100, 100), QList<int> { picked });
        placed << picked;
        captions << undoCommandsState().undoCaption;
        EXPECT_TRUE(undoCommandsState().canUndo);
    }
    EXPECT_EQ(captions.first(), QStringLiteral("Undo insert"));
    for (int i = 1; i < captions.size(); ++i)
        EXPECT_EQ(captions[i], QStringLiteral("Undo change")) << placed[i];
    for (int step = int(placed.size()) - 1; step >= 0; --step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(undoCommandsState().canUndo);
        EXPECT_EQ(undoCommandsState().undoCaption, captions[step]);
        command(Undo);
        EXPECT_EQ(connectionGraphicsAt(100, 100), step > 0 ? QList<int> { placed[step - 1] } : QList<int> {});
    }
    EXPECT_FALSE(undoCommandsState().canUndo);
    for (int step = 0; step < int(placed.size()); ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(undoCommandsState().canRedo);
        command(Redo);
        EXPECT_EQ(connectionGraphicsAt(100, 100), QList<int> { placed[step] });
    }
    expectAllAnswered("undo and redo");
}

// A connection graphic placed on a wire that it does not carry through splits the wire, and the
// status bar says so; one that carries the wire through leaves the note empty.
TEST_F(UserScenario, AConnectionGraphicThatSplitsTheWireItIsPlacedOnSaysSo)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Split")).isEmpty());
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Wires")), 0);
    // A horizontal wire between two corners: the first's end looks right, the second's left.
    for (const auto& [kind, x] : { std::pair { 32, 50.0 }, std::pair { 33, 150.0 } }) {
        command(FirstConnectionGraphic + kind - 32);
        click(x, 100);
        command(Escape);
    }
    expectAllAnswered("wire");
    struct Case {
        int kind;
        bool splits;
    };
    const Case cases[]
        = { { 34, true }, { 36, true }, { 52, true }, { 40, false }, { 43, false }, { 48, false } };
    const QString note = QStringLiteral(
        "The wire through the point is now split: the connection graphic does not carry it on, so its "
        "two parts are no longer connected.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        statusPanels().setText(kStatusNotePanel, QString());
        command(FirstConnectionGraphic + c.kind - 32);
        click(100, 100);
        EXPECT_EQ(statusPanels().text(kStatusNotePanel), c.splits ? note : QString());
        command(Escape);
        EXPECT_EQ(connectionGraphicsAt(100, 100), QList<int> { c.kind });
        command(Undo);
        EXPECT_EQ(connectionGraphicsAt(100, 100), QList<int> {});
    }
    expectAllAnswered("graphics on the wire");
}

TEST_F(UserScenario, ACabinetLayoutIsDrawnListedAndExported)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Cabinet")).isEmpty());
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Motor starter")), 0);
    placeSymbol({ "CIRCUIT_BREAKER_3", 100, 55, "Q1", {}, "EX-CB-10", "MAIN SWITCH" });
    placeSymbol({ "CONTACTOR_COIL", 200, 85, "K1", {}, "EX-CT-9" });

    const int layoutPage = newPage(NewLayoutPage, QStringLiteral("Cabinet"));
    ASSERT_GT(layoutPage, 0);
    placeRailOrDuct<TselectSkena>(InsertRail, QStringLiteral("TS35"), 330, 40, 102.5);
    placeRailOrDuct<TselectKKanal>(InsertDuct, QStringLiteral("DUCT_40X60"), 330, 40, 25);
    // Each device's layout symbol, from its placed symbol, its component's front on the rail.
    const std::pair<QString, double> devices[]
        = { { QStringLiteral("Q1"), 60 }, { QStringLiteral("K1"), 120 } };
    for (const auto& [designation, x] : devices)
        placeLayoutSymbolOf(designation, x, 100);
    // The breaker's marking plate below the cabinet.
    expectPlacedSymbolPick(QStringLiteral("Q1"));
    expect<Tgravyr2layout>([](Tgravyr2layout& f) {
        f.okClick();
        return f.result();
    });
    command(EngravingOfPlacedSymbol);
    click(60, 200);
    command(Escape);
    expectAllAnswered("engraving");
    // The rail's length, measured above the duct.
    command(InsertDimension);
    click(40, 20);
    click(370, 20);
    command(Escape);
    expectAllAnswered("dimension");

    QList<int> placed;
    for (const int count :
        { familyRowCount<pageSkena>(), familyRowCount<pageKanal>(), familyRowCount<pageMacroLayoutTyp>(),
            familyRowCount<pageGravyr>(), familyRowCount<pageMattsattningTyp>() })
        placed << count - 1;
    EXPECT_EQ(placed, QList<int>({ 1, 1, 2, 1, 1 }));

    // The lists of the rails, the ducts, the plates and the parts.
    for (const int type : { 70, 19, 15, 17 })
        newListPage(type);
    command(GenerateAllLists);
    expectAllAnswered("lists");
    std::map<int, XlsSheet> sheets;
    for (const int type : { 70, 19, 15, 17 })
        sheets[type] = exportList(listPage(type));
    expectAllAnswered("spreadsheet export");
    // The rail and the duct with their lengths, the plate with its text, the devices' parts.
    const QList<std::pair<int, QStringList>> rows = {
        { 70, { "1", "330 mm", "TS35" } },
        { 19, { "1", "330 mm", "DUCT_40X60" } },
        { 15, { "Q1", "PLATE_2", "MAIN SWITCH" } },
        { 17, { "1", "EX-CB-10", "54 mm", "90 mm" } },
        { 17, { "1", "EX-CT-9", "45 mm", "80 mm" } },
    };
    for (const auto& [type, cells] : rows)
        EXPECT_TRUE(hasRow(sheets[type], cells)) << type << " " << cells.join(' ').toStdString() << "\n"
                                                 << shown(sheets[type]);

    // The layout page shows the devices, the plate's text and the dimension; its lists their
    // rows.
    const QStringList shownTexts = { QStringLiteral("Cabinet"), QStringLiteral("-Q1"), QStringLiteral("-K1"),
        QStringLiteral("MAIN SWITCH"), QStringLiteral("330"), QStringLiteral("DUCT_40X60"),
        QStringLiteral("TS35") };
    checkPdf(exportPdf(), shownTexts);
    checkDxf(exportDxf(), shownTexts);
}

// Insert component symbol: the component picked first comes with the symbol placed from it, so
// the parts list counts it and the layout object of the placed symbol is the component's front.
TEST_F(UserScenario, AComponentSymbolKeepsItsComponentForTheListsAndTheLayout)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Starter")).isEmpty());
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Motor starter")), 0);
    expectComponentPick(QStringLiteral("EX-CT-9"));
    QStringList componentTab;
    expect<TeditSymbol>([&componentTab](TeditSymbol& f) {
        for (int r = 0; r < f.kompLista->rowCount(); ++r)
            for (int c = 0; c < f.kompLista->columnCount(); ++c)
                if (const QTableWidgetItem* item = f.kompLista->item(r, c))
                    componentTab << item->text();
        f.symbolID->setText(QStringLiteral("K1"));
        f.okClick();
        return f.result();
    });
    command(InsertComponentSymbol);
    click(200, 85);
    command(Escape);
    expectAllAnswered("component symbol");
    EXPECT_TRUE(componentTab.contains(QStringLiteral("EX-CT-9"))) << componentTab.join(' ').toStdString();

    newListPage(17);
    command(GenerateAllLists);
    const XlsSheet parts = exportList(listPage(17));
    expectAllAnswered("parts list");
    EXPECT_TRUE(hasRow(parts, { QStringLiteral("1"), QStringLiteral("EX-CT-9") })) << shown(parts);

    // The placed symbol's layout object is the component's front, without error 211.
    ASSERT_GT(newPage(NewLayoutPage, QStringLiteral("Cabinet")), 0);
    placeLayoutSymbolOf(QStringLiteral("K1"), 60, 100);
    ASSERT_EQ(familyRowCount<pageMacroLayoutTyp>(), 2);
    const pageMacroLayoutTyp placed = get_pageMacroLayoutTyp(1);
    EXPECT_EQ(symbib_get_objekt_name(false, placed.komp_Ref), QStringLiteral("EX-CT-9"));
    EXPECT_EQ(symbib_get_objekt_name(false, placed.bibID), QStringLiteral("EX-CT-9"));
}

// The four commands of a layout object on a layout page: each starts with its own picker, and
// what the picker chose is what the layout object dialog opens with and the placed layout object
// keeps: a placed symbol with its component, a component of the database, a layout symbol of the
// library (picked modally, and in the search window kept open), or nothing.
TEST_F(UserScenario, EachLayoutObjectCommandPlacesWhatItsPickerChose)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Layouts")).isEmpty());
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Motor starter")), 0);
    placeSymbol({ "CONTACTOR_COIL", 200, 85, "K1", {}, "EX-CT-9" });
    int coil = 0;
    for (int r = 1; r < familyRowCount<pageSymbol_Memory>() && coil == 0; ++r)
        if (get_pageSymbol_Memory(r).aktiv && get_pageSymbol_Memory(r).symbolID == QStringLiteral("K1"))
            coil = r;
    ASSERT_GT(coil, 0);
    ASSERT_GT(newPage(NewLayoutPage, QStringLiteral("Cabinet")), 0);
    const auto name
        = [](qint32 bibID) { return bibID > 0 ? symbib_get_objekt_name(false, bibID) : QString(); };

    struct Case {
        const char* name;
        int command;
        std::function<void()> pick; // the command's picker, answered
        QString layoutSymbol; // the layout symbol the dialog opens with (empty: an outline)
        QString component; // the component it is linked to
        bool ofPlacedSymbol; // linked to the placed symbol K1
    };
    const Case cases[] = {
        { "placed symbol", LayoutObjectOfPlacedSymbol,
            [this] { expectPlacedSymbolPick(QStringLiteral("K1")); }, QStringLiteral("EX-CT-9"),
            QStringLiteral("EX-CT-9"), true },
        { "component", LayoutObjectOfComponent, [this] { expectComponentPick(QStringLiteral("EX-CB-10")); },
            QStringLiteral("EX-CB-10"), QStringLiteral("EX-CB-10"), false },
        { "library", LayoutObjectFromLibrary, [this] { expectSearchPick(QStringLiteral("EX-MP-4")); },
            QStringLiteral("EX-MP-4"), QString(), false },
        { "nothing", LayoutObjectWithoutComponent, [] {}, QString(), QString(), false },
    };
    double x = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.pick();
        LayoutDialogInput given;
        expectLayoutDialog(given);
        const int rows = familyRowCount<pageMacroLayoutTyp>();
        command(c.command);
        click(x += 60, 100);
        command(Escape);
        expectAllAnswered(c.name);
        EXPECT_EQ(name(given.bibID), c.layoutSymbol);
        EXPECT_EQ(name(given.component), c.component);
        EXPECT_EQ(given.placedSymbol, c.ofPlacedSymbol ? coil : 0);
        ASSERT_EQ(familyRowCount<pageMacroLayoutTyp>(), rows + 1);
        const pageMacroLayoutTyp placed = get_pageMacroLayoutTyp(rows);
        EXPECT_EQ(name(placed.bibID), c.layoutSymbol);
        EXPECT_EQ(name(placed.komp_Ref), c.component);
        EXPECT_EQ(placed.filID_EDS, c.ofPlacedSymbol ? coil : 0);
        if (c.layoutSymbol.isEmpty()) {
            EXPECT_EQ(QSize(placed.sizeX, placed.sizeY), QSize(500000, 300000)); // the outline typed
        }
    }

    // Kept open, the library search window stays up after the command; its pick places.
    TsearchSymbib* search = keptOpenSearchOn(LayoutObjectFromLibrary, QStringLiteral("EX-TB-4"));
    ASSERT_NE(search, nullptr);
    LayoutDialogInput given;
    expectLayoutDialog(given);
    const int rows = familyRowCount<pageMacroLayoutTyp>();
    search->okClick();
    click(x + 60, 100);
    command(Escape);
    expectAllAnswered("pick in the search window");
    search->hide();
    EXPECT_EQ(name(given.bibID), QStringLiteral("EX-TB-4"));
    ASSERT_EQ(familyRowCount<pageMacroLayoutTyp>(), rows + 1);
    EXPECT_EQ(name(get_pageMacroLayoutTyp(rows).bibID), QStringLiteral("EX-TB-4"));
}

// Kept open, the library search window steps aside for each dialog its work leads to and comes
// back after it: the symbol dialog of a terminal placed from it, closed with OK or with Escape,
// and the dialog of a placed symbol double-clicked while it is open.
TEST_F(UserScenario, TheLibrarySearchKeptOpenComesBackAfterEachDialog)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Series")).isEmpty());
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Terminals")), 0);
    TsearchSymbib* search = keptOpenSearchOn(InsertSymbol, QStringLiteral("TERMINAL"));
    ASSERT_NE(search, nullptr);
    double x = 40;
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Escape");
        const int row = searchRowNamed(*search, QStringLiteral("TERMINAL"));
        ASSERT_GE(row, 0);
        search->dataGrid()->selectRow(row);
        bool hiddenMeanwhile = false;
        expect<TeditSymbol>([ok, search, &hiddenMeanwhile](TeditSymbol& f) {
            hiddenMeanwhile = !search->isVisible();
            f.symbolID->setText(QStringLiteral("X1"));
            f.plintNummer->setText(QStringLiteral("1"));
            if (ok)
                f.okClick();
            else
                QTest::keyClick(&f, Qt::Key_Escape);
            return f.result();
        });
        search->okClick();
        click(x += 20, 60);
        command(Escape);
        expectAllAnswered("placed from the search window");
        EXPECT_TRUE(hiddenMeanwhile);
        EXPECT_TRUE(waitFor([search] { return search->isVisible(); }));
    }

    // The terminal placed with OK, double-clicked: its dialog, then the window again.
    const QPoint placed = world_to_device_point(mm(60), mm(60));
    editorState().cursorPixel = placed;
    expect<TeditSymbol>([](TeditSymbol& f) {
        EXPECT_EQ(f.symbolID->text(), QStringLiteral("X1"));
        f.cancelClick();
        return f.result();
    });
    command(DoubleClickAtPointer);
    expectAllAnswered("double-clicked");
    EXPECT_TRUE(waitFor([search] { return search->isVisible(); }));
    search->hide();
}

// The cable dialog of a cable mark placed from the library search window picks the cable's type
// in that same window; after the dialog the window comes back over the main window, not over
// the hidden dialog (where the window manager puts it behind the main window).
TEST_F(UserScenario, TheLibrarySearchKeptOpenComesBackOverTheMainWindowAfterACableTypePick)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Cable")).isEmpty());
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Motor")), 0);
    drawConnectionLine({ 100, 20 }, { 100, 120 });
    TsearchSymbib* search = keptOpenSearchOn(InsertSymbol, QStringLiteral("CABLE"));
    ASSERT_NE(search, nullptr);
    expect<TeditCable>([this, search](TeditCable& f) {
        expectSearchPick(QStringLiteral("MOTOR_CABLE"));
        f.cabtyp->click();
        // Picked from the shown dialog, the window stands over that dialog (the answered
        // dialog here is not the active modal window the pick would find).
        stay_over_window(*search, &f);
        f.kabelID->setCurrentText(QStringLiteral("W1"));
        f.partSelekt->selectRow(0);
        f.okClick();
        return f.result();
    });
    search->okClick();
    click(100, 70);
    command(Escape);
    expectAllAnswered("cable mark placed from the search window");
    ASSERT_TRUE(waitFor([search] { return search->isVisible(); }));
    ASSERT_NE(search->windowHandle(), nullptr);
    EXPECT_EQ(search->windowHandle()->transientParent(), mainWindowWidget()->windowHandle());
    search->hide();
}

// The windows a command opens are closed when it ends or stand where they stood: each command
// of the ribbon and menus that opens a window over a circuit page, run twice with every window
// it shows closed by Cancel (a question answered No), leaves the program's visible windows as
// they were, where they were, and shows its windows the second time where and as large as the
// first time.
TEST_F(UserScenario, ACommandsWindowsAreClosedOrBackWhereTheyWereAfterIt)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Windows")).isEmpty());
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Windows")), 0);
    // A wire for a cable mark; the project saved, so that no command asks first to save it.
    drawConnectionLine({ 100, 20 }, { 100, 120 });
    command(Save);
    expectAllAnswered("saved");
    QStringList shown;
    ModalRunner::setHandler([&shown](QDialog& d) {
        const QRect r = d.geometry();
        shown << QStringLiteral("%1 %2,%3 %4x%5")
                     .arg(QString::fromLatin1(d.metaObject()->className()))
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height());
        if (auto* question = qobject_cast<QuestionWindow*>(&d)) {
            shown.back() += QStringLiteral(" question %1").arg(eMessage().questionNr);
            question->eMessage_answer(2);
        }
        return 2;
    });
    // Computer settings, project settings, print, PDF, DXF, insert symbol, component symbol,
    // macro, revision mark, connection graphic, components, IO table, designations, new circuit
    // and layout page, page properties, page list, archive, restore, the project's and the
    // library's translations, new library, About; wire specification, black-box connection and
    // cross reference (each an error without a default symbol).
    std::vector<std::pair<std::string, std::function<void()>>> commands;
    for (const int n : { 9, 21, 23, 301, 302, int(InsertSymbol), int(InsertComponentSymbol), 1063, 1065,
             int(ChooseConnectionGraphic), 2001, 2002, 2004, int(NewCircuitPage), int(NewLayoutPage), 2010,
             2021, 24, 25, 2025, 2026, 202, 3006, 1067, 1070, 1071 })
        commands.emplace_back("command " + std::to_string(n), [this, n] { command(n); });
    // The cable dialog of a cable mark placed on the wire.
    commands.emplace_back("cable mark", [this] {
        command(InsertCable);
        click(100, 70);
    });
    for (const auto& [name, run] : commands) {
        SCOPED_TRACE(name);
        QStringList first;
        for (const int time : { 1, 2 }) {
            const QStringList before = visibleWindows();
            shown.clear();
            run();
            command(Escape);
            EXPECT_EQ(visibleWindows().join(u'\n').toStdString(), before.join(u'\n').toStdString())
                << "time " << time;
            if (time == 1)
                first = shown;
            else
                EXPECT_EQ(shown.join(u'\n').toStdString(), first.join(u'\n').toStdString());
        }
        EXPECT_FALSE(first.isEmpty()) << "no window shown";
    }
    ModalRunner::setHandler([this](QDialog& d) { return answer(d); });
}

// A page made while another stays open is that page's next page at once: the ribbon's next page
// button is enabled and leads to it.
TEST_F(UserScenario, APageMadeWhileAnotherStaysOpenIsItsNextPageAtOnce)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Pages")).isEmpty());
    const int first = newPage(NewCircuitPage, QStringLiteral("First"));
    ASSERT_GT(first, 0);
    programSettings().computerSetting.openNewPage = false;
    ASSERT_EQ(newPage(NewCircuitPage, QStringLiteral("Second")), first);

    auto* next = queltStartup.mainForm->controlAs<QWidget>(Control::nextPage_panel);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isEnabled());
    command(OpenNextPage);
    EXPECT_NE(doc().pageSetting.ref_nuSida, first);
    EXPECT_EQ(get_pageSummary(doc().pageSetting.ref_nuSida).beskrivning1[size_t(projectTranslationSlot())],
        QStringLiteral("Second"));
}

// The description typed into the new page dialog stands in the new page's drawing header.
TEST_F(UserScenario, ANewPagesTypedDescriptionStandsInItsDrawingHeader)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Described")).isEmpty());
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Pump control")), 0);
    const OpenPageState& page = doc().openPage;
    QStringList shown;
    for (int i = 0; i < page.textNasta; ++i)
        shown << get_textObjekt_fieldText(i);
    EXPECT_TRUE(shown.contains(QStringLiteral("Pump control"))) << shown.join(QLatin1Char('|')).toStdString();
}

// The open page's drawing header counts the project's pages ("of N"): a page made while it
// stays open shows in the count at once, as a redraw of the page would show it.
TEST_F(UserScenario, APageMadeWhileAnotherStaysOpenCountsInItsDrawingHeaderAtOnce)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Count")).isEmpty());
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("First")), 0);
    // The view zoomed on the drawing header's corner, where the count stands.
    RenderState& view = renderState();
    view.viewLeftX = doc().pageSetting.ritningsHuvudX * 3 / 4;
    view.viewTopY = doc().pageSetting.ritningsHuvudY * 7 / 8;
    view.viewRightX = doc().pageSetting.ritningsHuvudX;
    view.viewBottomY = doc().pageSetting.ritningsHuvudY;
    rescale_view();
    redraw_screen();
    const QImage onePage = drawingSurface().image().copy();
    programSettings().computerSetting.openNewPage = false;
    newPage(NewCircuitPage, QStringLiteral("Second"));

    const QImage shown = drawingSurface().image().copy();
    redraw_screen();
    EXPECT_TRUE(shown != onePage) << "the count still shows one page";
    EXPECT_TRUE(shown == drawingSurface().image()) << "a redraw shows another count";
}

// With no page open, Paste can only make new pages from copied ones: it is enabled only while
// pages wait in the copy buffer, and then it pastes them.
TEST_F(UserScenario, WithoutAnOpenPagePasteWaitsForCopiedPages)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Paste")).isEmpty());
    programSettings().computerSetting.openNewPage = false;
    const int page = newPage(NewCircuitPage, QStringLiteral("Copied"));
    ASSERT_EQ(page, 0); // no page open
    auto* paste = queltStartup.mainForm->controlAs<QWidget>(Control::paste105_panel);
    ASSERT_NE(paste, nullptr);
    EXPECT_FALSE(paste->isEnabled());

    toggle_tree_mark(projectTree().nodesInOrder().at(1)); // the project's one page, under its root
    command(CopyPages);
    expectAllAnswered("copy pages");
    EXPECT_TRUE(paste->isEnabled());
    command(Paste);
    expectAllAnswered("paste");
    EXPECT_EQ(count_page_nodes(), 2);
}

// A terminal of the example library goes on a layout page as its component's front, as a
// device does: the component picker takes it without a message.
TEST_F(UserScenario, ATerminalGoesOnTheLayoutPageAsItsComponentsFront)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Terminals")).isEmpty());
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Supply")), 0);
    placeSymbol({ "TERMINAL", 100, 70, "X1", "1", "EX-TB-4" });
    ASSERT_GT(newPage(NewLayoutPage, QStringLiteral("Cabinet")), 0);
    placeLayoutSymbolOf(QStringLiteral("X1"), 60, 100);

    ASSERT_EQ(familyRowCount<pageMacroLayoutTyp>(), 2);
    const pageMacroLayoutTyp placed = get_pageMacroLayoutTyp(1);
    EXPECT_TRUE(placed.aktiv);
    EXPECT_EQ(symbib_get_objekt_name(false, placed.bibID), QStringLiteral("EX-TB-4"));
}

// A symbol made in the symbol editor of the project's library: a new symbol with its graphics
// and two named connection points, stored and the library saved; the project opened again
// places it through the symbol dialog, and the placed symbol has its two connections.
TEST_F(UserScenario, ASymbolMadeInTheSymbolEditorIsPlacedOnAPage)
{
    const QString projectFolder = startWithNewProject(QStringLiteral("Valves"));
    ASSERT_FALSE(projectFolder.isEmpty());
    const QString library = doc().projectSetting.symbolDatabas_A1[1];
    command(Save);

    // The library opened through Open; a new symbol of the general kind, 40 mm square.
    expectFile(library);
    command(OpenProject);
    expectAllAnswered("open library");
    ASSERT_TRUE(doc().projectFolder.isEmpty());
    expect<Tsymbib_symbol>([](Tsymbib_symbol& f) {
        const std::vector<qint32> kinds = symbib_symbol_type_codes(1);
        f.typeBox()->setCurrentIndex(int(std::find(kinds.begin(), kinds.end(), 140) - kinds.begin()));
        f.nameEdit()->setText(QStringLiteral("VALVE"));
        f.descriptionEdit()->setText(QStringLiteral("Solenoid valve"));
        f.xSizeEdit()->setValue(40);
        f.ySizeEdit()->setValue(40);
        f.okClick();
        return f.result();
    });
    command(NewSymbol);
    expectAllAnswered("new symbol");
    const qint32 valve = symbib_find_objekt_by_name(1, QStringLiteral("VALVE"), 0);
    ASSERT_GT(valve, 0);

    // Its body, and a connection point above and below it, each named in the point's dialog.
    command(DrawRectangle);
    click(15, 15);
    click(25, 25);
    command(Escape);
    for (const auto& [name, y] : { std::pair { "A", 10.0 }, std::pair { "B", 30.0 } }) {
        expect<TtextProp>([name](TtextProp& f) {
            f.textEditMemo->setPlainText(QLatin1String(name));
            f.okClick();
            return f.result();
        });
        command(ConnectionPoint);
        click(20, y);
        command(Escape);
        expectAllAnswered(name);
    }
    command(StoreSymbol);
    EXPECT_EQ(statusPanels().text(kStatusNotePanel),
        QStringLiteral("VALVE stored in the library %1.").arg(openSymbibPath));
    command(Save);
    expectAllAnswered("store and save");
    std::vector<symbolFil> elements;
    ASSERT_TRUE(symbib_read_variant(1, valve, 1, elements));
    QStringList points;
    for (const symbolFil& e : elements)
        if (e.typ >= 120 && e.typ <= 123)
            points << QStringLiteral("%1 %2,%3").arg(e.text).arg(e.x1).arg(e.y1);
    EXPECT_EQ(points, QStringList({ QStringLiteral("A 0,-100000"), QStringLiteral("B 0,100000") }));

    // The project again, from its entry in the recent files; the valve placed on a new page and
    // fed from a terminal above it.
    const QList<RecentFile> recent = recent_files_to_show();
    const auto entry = std::find_if(recent.begin(), recent.end(),
        [&](const RecentFile& f) { return f.path() == projectFolder + QStringLiteral("Valves.qlp"); });
    ASSERT_NE(entry, recent.end());
    command(FirstRecentFile + int(entry - recent.begin()));
    expectAllAnswered("reopen");
    ASSERT_EQ(doc().projectFolder, projectFolder + QStringLiteral("Valves"));
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Valves")), 0);
    placeSymbol({ "VALVE", 100, 100, "Y1" });
    placeSymbol({ "TERMINAL", 100, 70, "X1", "1" });
    int row = 0;
    for (int r = 1; r < familyRowCount<pageSymbol_Memory>() && row == 0; ++r)
        if (get_pageSymbol_Memory(r).aktiv && get_pageSymbol_Memory(r).symbolID == QStringLiteral("Y1"))
            row = r;
    ASSERT_GT(row, 0);
    EXPECT_EQ(get_pageSymbol_Memory(row).symbol_bibID, valve);
    EXPECT_EQ(get_pageSymbol_Memory(row).connections, 2);

    // The connection list names the wire from the terminal to the valve's point A.
    newListPage(10);
    const XlsSheet connections = exportList(listPage(10));
    expectAllAnswered("connection list");
    EXPECT_TRUE(hasRow(connections,
        { QStringLiteral("X1"), QStringLiteral("1"), QStringLiteral("Y1"), QStringLiteral("A") }))
        << shown(connections);
    EXPECT_EQ(connections.size(), 1 + 1 + 1) << shown(connections); // the headings, the wire, the end
}

// A new cross reference from the library opens with its symbol's designation letters in the ID,
// the caret after them and nothing selected: the number typed next completes the designation.
TEST_F(UserScenario, ANewCrossReferenceStartsItsIdWithTheLettersAndTypingAddsToThem)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Arrows")).isEmpty());
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Feed")), 0);
    expectSearchPick(QStringLiteral("CROSS_REFERENCE"));
    expect<TeditCrossRef>([](TeditCrossRef& f) {
        f.show();
        EXPECT_EQ(f.symbolID->text(), QStringLiteral("L"));
        EXPECT_FALSE(f.symbolID->hasSelectedText());
        QTest::keyClicks(f.symbolID, QStringLiteral("7"));
        EXPECT_EQ(f.symbolID->text(), QStringLiteral("L7"));
        f.okClick();
        return f.result();
    });
    command(InsertSymbol);
    click(100, 100);
    command(Escape);
    expectAllAnswered("place cross reference");
    QStringList ids;
    for (int r = 1; r < familyRowCount<crossRefSymbol>(); ++r)
        if (get_crossRefSymbol(r).aktiv)
            ids << get_crossRefSymbol(r).symbolID;
    EXPECT_EQ(ids, QStringList { QStringLiteral("L7") });
}

// A folder of the open project that another program swaps for a link (a synced folder does it)
// is never written through: each command that writes into it says that it refused the link and
// names it, and the folder the link leads to keeps every byte, the old archives that an
// archive's clean-up deletes too. The exit refuses its archive on close the same way.
TEST_F(UserScenario, NoCommandWritesThroughAProjectFolderThatBecameALink)
{
    const QString projectFolder = startWithNewProject(QStringLiteral("Synced"));
    ASSERT_FALSE(projectFolder.isEmpty());
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Motor circuit")), 0);
    placeSymbol({ "CIRCUIT_BREAKER", 100, 55, "Q1", {}, "EX-CB-2" });
    newListPage(13);
    const int partsList = listPage(13);
    ASSERT_GT(partsList, 0);
    command(Save);
    expectAllAnswered("save");
    // One archive kept: an archive written deletes the ones before it.
    programSettings().computerSetting.keep_archive_files_in_folder = 1;

    const auto exportPages = [this](int which) {
        expect<TutskriftsForm>([](TutskriftsForm& f) {
            f.rb1->setChecked(true);
            f.openPDF->setChecked(false);
            f.okClick();
            return f.result();
        });
        command(which);
    };
    struct Step {
        const char* name;
        const char* folder; // the project's folder it writes into
        std::function<void()> run;
        // The errors: the refused write's, and the refused save's where the command saves the
        // project it changed (each names the link).
        QList<int> errors;
        QList<int> questions = {};
    };
    const Step steps[] = {
        { "lists", "Data", [this] { command(GenerateAllLists); }, { 776, 775 } },
        { "PDF", "pdfOutput", [&] { exportPages(ExportPdf); }, { 776, 775 } },
        { "DXF", "dxfOutput", [&] { exportPages(ExportDxf); }, { 776, 775 } },
        { "spreadsheet", "xlsOutput",
            [partsList] {
                projectTree().sel = TreeSelection();
                projectTree().sel.kind = 13;
                projectTree().sel.row = partsList;
                main_form_popups(*queltStartup.mainForm).item(QStringLiteral("popExcel"))->trigger();
            },
            { 776 } },
        { "archive", "qlaOutput",
            [this] {
                expect<TformArkivera>([](TformArkivera& f) {
                    f.okClick();
                    return f.result();
                });
                command(ArchiveProject);
            },
            { 776 } },
        // The exit closes the project: the last step.
        { "exit with the archive on close", "qlaOutput",
            [this] {
                programSettings().computerSetting.arkivera_projektVidAvslut = true;
                command(ExitProgram);
            },
            // The offer to save what the refused saves left unsaved: no.
            { 776 }, { 56 } },
    };
    // Each command once into the project's own folders, so that each holds the files its
    // command writes (what the decoys copy); only the exit waits.
    for (size_t i = 0; i + 1 < std::size(steps); ++i)
        steps[i].run();
    questions.clear(); // whether to open the DXF folder and the spreadsheet: no
    EXPECT_EQ(errors, QList<int> { 53 }); // the archive is written
    errors.clear();
    errorTexts.clear();
    expectAllAnswered("each command once");

    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const QString path = projectFolder + QLatin1String(s.folder);
        // The decoy holds the names the command writes, and two old archives.
        QTemporaryDir decoy;
        QDirIterator files(path, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString copy = decoy.filePath(QDir(path).relativeFilePath(file));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).path()));
            ASSERT_TRUE(QFile::copy(file, copy));
        }
        for (const char* old : { "2020-01-01 10.00.00.qla", "2020-01-02 10.00.00.qla" })
            writeAll(decoy.filePath(QLatin1String(old)), "old archive");
        ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".real")));
        ASSERT_TRUE(QFile::link(decoy.path(), path));
        const std::map<QString, QByteArray> before = folderTree(decoy.path());

        s.run();

        EXPECT_EQ(errors, s.errors);
        EXPECT_EQ(questions, s.questions);
        EXPECT_EQ(errorMsg().text2, path);
        // Each message names the link it refused.
        for (const QString& text : std::as_const(errorTexts))
            EXPECT_TRUE(text.contains(path)) << text.toStdString();
        EXPECT_EQ(folderTree(decoy.path()), before);
        errors.clear();
        errorTexts.clear();
        questions.clear();
        expectAllAnswered(s.name);
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::rename(path + QStringLiteral(".real"), path));
    }
    EXPECT_TRUE(doc().projectFolder.isEmpty());
}

// A pump's control drawn with the shipped library alone: the supply, an emergency stop, a
// hand-off-auto selector, a level switch, a timer relay with its delayed contact and a motor for
// star-delta starting, each with its component. The delayed contact links to the timer's coil,
// and the check finds no error or warning.
TEST_F(UserScenario, APumpsControlIsDrawnWithTheShippedLibraryAlone)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Pump station")).isEmpty());
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Pump control")), 0);
    const Symbol symbols[] = {
        { "POWER_SUPPLY_24V", 60, 60, "T1", {}, "EX-PS-24-5" },
        { "EMERGENCY_STOP", 120, 60, "S0", {}, "EX-ES-1" },
        { "SELECTOR_SWITCH_HOA", 180, 60, "S1", {}, "EX-SS-HOA" },
        { "LEVEL_SWITCH", 240, 60, "B1", {}, "EX-LS-1" },
        { "TIMER_RELAY_COIL", 300, 90, "K4", {}, "EX-TR-10" },
        { "CONTACT_NO_ON_DELAY", 360, 60, "K4" },
        { "MOTOR_3PH_STAR_DELTA", 120, 180, "M1", {}, "EX-M-75" },
    };
    for (const Symbol& s : symbols)
        placeSymbol(s);

    std::map<QString, int> placed; // designation and kind to row
    for (int r = 1; r < familyRowCount<pageSymbol_Memory>(); ++r) {
        const pageSymbol_Memory p = get_pageSymbol_Memory(r);
        if (p.aktiv)
            placed[p.symbolID + QString::number(p.typ)] = r;
    }
    for (const Symbol& s : symbols) {
        if (s.component.isEmpty())
            continue;
        SCOPED_TRACE(s.name);
        const auto found = std::find_if(placed.begin(), placed.end(), [&](const auto& p) {
            return p.first.startsWith(s.designation) && p.first != QStringLiteral("K4141");
        });
        ASSERT_NE(found, placed.end());
        EXPECT_EQ(
            symbib_get_objekt_name(false, get_pageSymbol_Memory(found->second).kompLista[0]), s.component);
    }
    ASSERT_TRUE(placed.contains(QStringLiteral("K4143")));
    ASSERT_TRUE(placed.contains(QStringLiteral("K4141")));
    EXPECT_EQ(get_pageLogic(get_pageSymbol_Memory(placed[QStringLiteral("K4141")]).logicStart).info_RefID,
        placed[QStringLiteral("K4143")]);

    command(CheckProject);
    expectAllAnswered("check");
    for (const CheckFinding& f : logg_findings())
        EXPECT_GE(f.code, 3000) << f.code << " " << f.message.toStdString();
}

namespace
{

// The left and right reach of a symbol's drawing and designation from its origin, in millimetres.
std::pair<double, double> reachOf(const LibrarySymbol& s)
{
    double left = 0, right = s.designationX + 12;
    for (const symbolFil& e : s.elements) {
        for (const qint32 x : { e.x1, e.x2 }) {
            left = std::min(left, x / 10000.0);
            right = std::max(right, x / 10000.0);
        }
    }
    return { left, right };
}

} // namespace

// A new project takes the Standard library in one step, the new-project dialog's choice: its
// drawing headers, list templates and special symbols with it. One of every symbol of the library
// is placed and wired, every list generated, and the project written as PDF and DXF files that
// outside readers take, all without a message.
TEST_F(UserScenario, ANewProjectTakesTheStandardLibraryAndDrawsListsAndExportsEverySymbol)
{
    ASSERT_TRUE(writeInEnglish([this] { return write_standard_library(m_program.path()); }));
    startProgram();
    questions.clear(); // the first start's offers
    expect<TnewProject>([this](TnewProject& f) {
        f.bibliotek->setText(m_projects.path());
        f.newProj->setText(QStringLiteral("Air handling"));
        EXPECT_FALSE(f.standardLibrary->isChecked()); // a new project links no library unasked
        f.standardLibrary->setChecked(true);
        f.skapaClick();
        return f.result();
    });
    expect<TprojectSettings>([](TprojectSettings& f) {
        chooseInstalledFont(f);
        f.okClick();
        return f.result();
    });
    command(NewProject);
    expectAllAnswered("new project");
    const projectSetting_Memory& settings = doc().projectSetting;
    ASSERT_TRUE(settings.symbolDatabas_A1[1].endsWith(kStandardLibraryFile))
        << settings.symbolDatabas_A1[1].toStdString();
    for (const int type : kHeaderTypes)
        EXPECT_GT(settings.pageHeaderFil[size_t(type)], 0) << type;
    for (const qint32 id :
        { settings.wireName_symbol_bibID, settings.cable_symbol_bibID, settings.crossRef_symbol_bibID,
            settings.wireSpec_symbol_bibID, settings.terminal_symbol_bibID, settings.rev_symbol_bibID })
        EXPECT_GT(id, 0);

    // Left to right across the pages, each symbol 5 mm clear of the one before, on the 5 mm grid;
    // a wire from above (from below for output cards) to its first connection.
    QStringList designations;
    double cursor = 400;
    int count = 0;
    for (const LibrarySymbol& s : standardLibraryContent().symbols) {
        if (s.typ == 164) // a revision mark is placed by its own command
            continue;
        const auto [left, right] = reachOf(s);
        if (cursor + right - left > 395) {
            ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Standard symbols %1").arg(count + 1)), 0);
            cursor = 20;
        }
        const double x = std::ceil((cursor - left) / 5) * 5;
        const double y = 120;
        cursor = x + right + 5;
        ++count;
        const QString designation = QLatin1String(s.designation) + QString::number(count);
        const bool isTerminal = s.typ == 142;
        placeSymbol({ s.name, x, y, designation, isTerminal ? QStringLiteral("1") : QString() });
        designations << designation;
        const auto first = std::find_if(s.elements.begin(), s.elements.end(),
            [](const symbolFil& e) { return e.typ == 120 || e.typ == 122; });
        ASSERT_NE(first, s.elements.end()) << s.name;
        const QPointF point(x + first->x1 / 10000.0, y + first->y1 / 10000.0);
        drawConnectionLine(QPointF(point.x(), first->typ == 120 ? 40 : 240), point);
    }
    EXPECT_GE(count, 60);

    for (const int type : kListTypes)
        newListPage(type);
    command(GenerateAllLists);
    expectAllAnswered("lists");
    EXPECT_EQ(statusPanels().text(kStatusNotePanel), QStringLiteral("16 list pages generated."));

    const QStringList drawn
        = { designations.first(), designations.at(designations.size() / 2), designations.last() };
    checkPdf(exportPdf(), drawn);
    checkDxf(exportDxf(), drawn);
}

// A placed three-phase motor changed to the six-terminal motor in its dialog keeps its names U, V
// and W on the upper terminals, and the lower ones keep the library's W2, U2 and V2.
TEST_F(UserScenario, AMotorChangedToTheStarDeltaMotorKeepsItsNamesOnTheUpperTerminals)
{
    ASSERT_FALSE(startWithNewProject(QStringLiteral("Star delta")).isEmpty());
    ASSERT_GT(newPage(NewCircuitPage, QStringLiteral("Motor")), 0);
    placeSymbol({ "MOTOR_3PH", 120, 180, "M1" });

    QStringList shown;
    editorState().cursorPixel = world_to_device_point(mm(120), mm(180));
    expect<TeditSymbol>([this, &shown](TeditSymbol& f) {
        expectSearchPick(QStringLiteral("MOTOR_3PH_STAR_DELTA"));
        f.openSDB->click();
        for (int r = 0; r < f.connectionGrid->rowCount(); ++r)
            shown << f.connectionGrid->item(r, 3)->text();
        f.okClick();
        return f.result();
    });
    command(DoubleClickAtPointer);
    expectAllAnswered("motor changed");
    const QStringList expected = { "U", "V", "W", "W2", "U2", "V2" };
    EXPECT_EQ(shown, expected);

    QStringList stored;
    for (int r = 1; r < familyRowCount<pageSymbol_Memory>(); ++r) {
        const pageSymbol_Memory motor = get_pageSymbol_Memory(r);
        if (!motor.aktiv || motor.symbolID != QStringLiteral("M1"))
            continue;
        for (qint32 l = motor.logicStart; l < familyRowCount<pageLogic>(); ++l) {
            const pageLogic row = get_pageLogic(l);
            if (row.symbol_Ref != r)
                break;
            if (row.aktiv && row.typ >= 120 && row.typ <= 123)
                stored << row.text;
        }
    }
    EXPECT_EQ(stored, expected);
}
