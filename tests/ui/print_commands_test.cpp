// Tests of the print commands: the form preset by the command, and what follows a run (the PDF
// opened, question 67 after DXF files were written, an error or nothing when none was).
#include "formats/project_file_reader.h"
#include "model/column_store.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "platform/shell.h"
#include "render/output_modes.h"
#include "render/page_open.h"
#include "render/project_tree.h"
#include "render/status_panels.h"
#include "support/cancelling_window.h"
#include "support/external_tools.h"
#include "support/print_project.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "ui/modal_runner.h"
#include "ui/print/print_commands.h"
#include "ui/print/utskrifts_form.h"
#include "ui/shell/menu_commands.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace
{

constexpr int kPages = 3;

class PrintCommandsTest : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        // The run walks the project tree: none of an earlier test's project stands in it.
        clear_projektMMTree();
        rows = make_print_project(dir.path(), QStringLiteral("Plant"), kPages);
        QDir(dir.path()).mkpath(QStringLiteral("pdfOutput"));
        messages.answer = 1;
        Shell::setOpener([this](const QUrl& url) {
            opened.append(url.toLocalFile());
            return true;
        });
    }
    void TearDown() override
    {
        Shell::resetOpener();
        clear_projektMMTree();
        clear_project_lists();
        doc().replaceWithFresh();
        renderState() = {};
        ShippedLanguage::TearDown();
    }

    // Accepts the print form after `fill` has set it up as a user would; records what it showed.
    ModalRunner::Handler acceptForm(std::function<void(TutskriftsForm&)> fill = {})
    {
        return [this, fill](QDialog& dialog) {
            auto* form = qobject_cast<TutskriftsForm*>(&dialog);
            if (!form)
                return 2;
            shownType = form->utskriftsTyp;
            currentChosen = form->rb3->isChecked();
            currentEnabled = form->rb3->isEnabled();
            if (fill)
                fill(*form);
            return accept ? 1 : 2;
        };
    }

    QTemporaryDir dir;
    std::vector<int> rows;
    ScopedMessageWindows messages;
    QStringList opened;
    bool accept = true;
    int shownType = 0;
    bool currentChosen = false;
    bool currentEnabled = false;
};

} // namespace

TEST_F(PrintCommandsTest, DxfRunsOfferTheFilesWrittenAndOtherwiseSayWhy)
{
    struct Case {
        const char* name;
        bool folderExists;
        bool cancelInsideAPage;
        QList<int> questions;
        QList<int> errors;
        int filesOpened;
    };
    const Case cases[] = {
        { "files written", true, false, { 67 }, {}, 1 },
        // The first page's error stops the run: the next pages would fail the same way.
        { "no file could be written", false, false, {}, { 700 }, 0 },
        // The cancel button works inside a page; the page's file is not written.
        { "cancelled inside the first page", true, true, {}, {}, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dir.path() + "/dxfOutput").removeRecursively();
        if (c.folderExists)
            QDir(dir.path()).mkpath(QStringLiteral("dxfOutput"));
        messages.questions.clear();
        messages.errors.clear();
        opened.clear();
        // Cancel the first time a bar moves while a page is drawn into a DXF file.
        CancellingWindow cancelling([] { return renderState().outputMode == outputMode_dxf; });
        ProgressWindowView* before
            = c.cancelInsideAPage ? utskriftProgress().installWindow(&cancelling) : nullptr;
        ScopedModalHandler handler(acceptForm([](TutskriftsForm& form) { form.rb1->setChecked(true); }));
        utskriftProjekt(3);
        if (c.cancelInsideAPage)
            utskriftProgress().installWindow(before);
        EXPECT_EQ(shownType, 3);
        EXPECT_EQ(messages.questions, c.questions) << "errors: " << ::testing::PrintToString(messages.errors);
        EXPECT_EQ(messages.errors, c.errors);
        EXPECT_EQ(opened.size(), c.filesOpened);
        const QStringList written = QDir(dir.path() + "/dxfOutput").entryList(QDir::Files);
        if (c.questions.isEmpty()) {
            EXPECT_TRUE(written.isEmpty()) << written.join(' ').toStdString();
        } else {
            EXPECT_EQ(eMessage().str1, QString::number(kPages));
            EXPECT_EQ(opened.value(0), dir.path() + "/dxfOutput/");
        }
    }
}

// The question after a DXF run counts the pages written, a single page in the singular, and
// offers the same answers either way: yes opens the folder.
TEST_F(PrintCommandsTest, TheDxfRunsQuestionCountsOnePageInTheSingular)
{
    QDir(dir.path()).mkpath(QStringLiteral("dxfOutput"));
    const QString folder = dir.path() + "/dxfOutput/";
    struct Case {
        int pages;
        QString text;
    };
    const Case cases[] = {
        { kPages, QStringLiteral("3 pages were exported to %1. Open the folder?").arg(folder) },
        { 1, QStringLiteral("1 page was exported to %1. Open the folder?").arg(folder) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        if (c.pages != int(rows.size())) {
            clear_projektMMTree();
            rows = make_print_project(dir.path(), QStringLiteral("Plant"), c.pages);
        }
        QuestionWindowContent asked;
        messages.onQuestion = [&asked](const QuestionWindowContent& question) {
            asked = question;
            return 1;
        };
        opened.clear();
        ScopedModalHandler handler(acceptForm([](TutskriftsForm& form) { form.rb1->setChecked(true); }));
        utskriftProjekt(3);
        messages.onQuestion = nullptr;
        EXPECT_EQ(asked.text.toStdString(), c.text.toStdString());
        EXPECT_EQ(asked.captions,
            (std::array<QString, 3> {
                QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel") }));
        EXPECT_EQ(asked.focus, 3);
        EXPECT_EQ(opened, QStringList { folder });
    }
}

// A choice that names no page is refused by the form with the reason; nothing is run, and the
// form stays open for another choice.
TEST_F(PrintCommandsTest, AChoiceOfNoPageIsRefusedWithItsReason)
{
    QDir(dir.path()).mkpath(QStringLiteral("dxfOutput"));
    struct Case {
        const char* name;
        std::function<void()> project;
        std::function<void(TutskriftsForm&)> choose;
        int error;
    };
    const Case cases[] = {
        { "marked pages, none marked", [] {}, [](TutskriftsForm& f) { f.rb2->setChecked(true); }, 48 },
        { "all pages of a project without pages",
            [this] {
                for (const int row : rows) {
                    pageSummary page = get_pageSummary(row);
                    page.aktiv = false;
                    put_pageSummary(row, page, false);
                }
                clear_projektMMTree();
            },
            [](TutskriftsForm& f) { f.rb1->setChecked(true); }, 1140 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.project();
        for (const int jobType : { 1, 2, 3 }) {
            SCOPED_TRACE(jobType);
            messages.errors.clear();
            messages.questions.clear();
            int result = -1;
            ScopedModalHandler handler([&c, &result](QDialog& dialog) {
                auto& form = dynamic_cast<TutskriftsForm&>(dialog);
                form.setResult(0);
                c.choose(form);
                form.okClick();
                result = form.result();
                return result;
            });
            utskriftProjekt(jobType);
            EXPECT_EQ(result, 0);
            EXPECT_EQ(messages.errors, QList<int> { c.error });
            EXPECT_TRUE(messages.questions.isEmpty());
        }
        EXPECT_TRUE(QDir(dir.path() + "/dxfOutput").entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(QDir(dir.path() + "/pdfOutput").entryList(QDir::Files).isEmpty());
    }
}

// After a run the status bar says how many pages went where: into the PDF file, into the file
// the printer prints to, or to the printer; a single page in the singular.
TEST_F(PrintCommandsTest, TheStatusBarSaysWhereThePagesWent)
{
    QPrinter& printer = programPrinter();
    const QString printed = dir.path() + "/printed.pdf";
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    const QString pdf = dir.path() + "/pdfOutput/Plant.PDF";
    struct Case {
        const char* name;
        int pages;
        int jobType;
        QString note;
    };
    const Case cases[] = {
        { "PDF", kPages, 2, QStringLiteral("3 pages written to the PDF file %1.").arg(pdf) },
        { "printed into a file", kPages, 1,
            QStringLiteral("3 pages printed into the file %1.").arg(printed) },
        { "one page to PDF", 1, 2, QStringLiteral("1 page written to the PDF file %1.").arg(pdf) },
        { "one page printed into a file", 1, 1,
            QStringLiteral("1 page printed into the file %1.").arg(printed) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.pages != int(rows.size())) {
            clear_projektMMTree();
            rows = make_print_project(dir.path(), QStringLiteral("Plant"), c.pages);
        }
        statusPanels().setText(kStatusNotePanel, QString());
        ScopedModalHandler handler(acceptForm([](TutskriftsForm& form) {
            form.rb1->setChecked(true);
            form.openPDF->setChecked(false);
        }));
        utskriftProjekt(c.jobType);
        EXPECT_EQ(statusPanels().text(kStatusNotePanel), c.note);
    }
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::NativeFormat);
}

// A printer run with no printer to print on (nor a file to print into) says so and prints
// nothing, where it ended without a word.
TEST_F(PrintCommandsTest, APrinterRunWithNoPrinterToPrintOnSaysSo)
{
    // The printer as a machine without printers gives it, whatever printers this one has: no
    // printer named and no file to print into. Emptying the file name first, as that falls back
    // to the default printer where there is one.
    QPrinter& printer = programPrinter();
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::PdfFormat);
    ASSERT_TRUE(printer.outputFileName().isEmpty());
    statusPanels().setText(kStatusNotePanel, QString());
    messages.errors.clear();
    bool shown = false;
    ScopedModalHandler handler(acceptForm([&shown](TutskriftsForm& form) {
        shown = true;
        form.rb1->setChecked(true);
    }));
    utskriftProjekt(1);
    printer.setOutputFormat(QPrinter::NativeFormat);
    EXPECT_TRUE(shown);
    EXPECT_EQ(messages.errors, QList<int> { 1161 });
    EXPECT_TRUE(statusPanels().text(kStatusNotePanel).isEmpty());
}

TEST_F(PrintCommandsTest, WrittenPdfIsOpenedWhenAsked)
{
    ScopedModalHandler handler(acceptForm([](TutskriftsForm& form) {
        form.rb1->setChecked(true);
        form.openPDF->setChecked(true);
    }));
    utskriftProjekt(2);
    EXPECT_EQ(shownType, 2);
    const QString pdf = dir.path() + "/pdfOutput/Plant.PDF";
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(opened, QStringList({ pdf }));
}

// Where the desktop has no program for a PDF file or a folder, the user is told that the PDF or
// the DXF files were written and could not be opened.
TEST_F(PrintCommandsTest, AnOutputNoProgramOpensIsNamedAsWrittenButNotOpened)
{
    Shell::setOpener([this](const QUrl& url) {
        opened.append(url.toLocalFile());
        return false;
    });
    const struct {
        const char* name;
        int jobType;
        QString target;
    } cases[] = {
        { "PDF opened afterwards", 2, dir.path() + "/pdfOutput/Plant.PDF" },
        { "DXF folder opened", 3, dir.path() + "/dxfOutput/" },
    };
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("dxfOutput")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.errors.clear();
        opened.clear();
        ScopedModalHandler handler(acceptForm([](TutskriftsForm& form) {
            form.rb1->setChecked(true);
            form.openPDF->setChecked(true);
        }));
        utskriftProjekt(c.jobType);
        EXPECT_EQ(opened, QStringList({ c.target }));
        EXPECT_EQ(messages.errors, QList<int> { 1621 });
        EXPECT_EQ(errorMsg().text1, QDir::toNativeSeparators(c.target));
    }
}

// A PDF file name that is no plain file name is refused with a message naming it, and the form
// stays open for another; the Printer field names the file a printer prints into.
TEST_F(PrintCommandsTest, TheFormNamesABadPdfNameAndThePrintersFile)
{
    const QString names[] = { QString(), QStringLiteral("a*b"), QStringLiteral("../up") };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        messages.errors.clear();
        int result = -1;
        ScopedModalHandler handler([&result, &name](QDialog& dialog) {
            auto& form = dynamic_cast<TutskriftsForm&>(dialog);
            form.setResult(0);
            form.filename->setText(name);
            form.okClick();
            result = form.result();
            return 2;
        });
        utskriftProjekt(2);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(messages.errors, QList<int> { 1620 });
        EXPECT_EQ(errorMsg().text1, name);
    }

    QPrinter& printer = programPrinter();
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QString shown;
    ScopedModalHandler handler(
        acceptForm([&shown](TutskriftsForm& form) { shown = form.selPrinter->text(); }));
    accept = false;
    utskriftProjekt(1);
    EXPECT_EQ(shown,
        lang_get_text_params(
            14620, programSettings().languageIndex, QDir::toNativeSeparators(file), QString()));

    // Neither a printer nor a file (a machine without printers, before Printer setup): the
    // field says so rather than standing empty.
    printer.setOutputFileName(QString());
    utskriftProjekt(1);
    printer.setOutputFormat(QPrinter::NativeFormat);
    EXPECT_EQ(shown, lang_get_text(15040, programSettings().languageIndex));
}

// A run over every page opens each page on its way. With unsaved changes, the return to the page
// the user had open saves the project (the project saves at every change of page): the project
// then still opens on that page, not on the last page the run passed.
TEST_F(PrintCommandsTest, ARunOverAllPagesLeavesTheProjectToOpenOnThePageTheUserHadOpen)
{
    for (const int job : { 2, 3 }) {
        SCOPED_TRACE(job == 2 ? "PDF" : "DXF");
        for (const char* folder : { "Data", "Backup", "dxfOutput" })
            QDir(dir.path()).mkpath(QLatin1String(folder));
        const QString projectFile = dir.path() + QStringLiteral("/Plant.qlp");
        QFile::remove(projectFile);
        doc().projectSetting.save_option = 1;
        oppnaSida(1, 0, 1, -1, -1, rows[0], 1);
        ASSERT_EQ(doc().pageSetting.ref_nuSida, rows[0]);
        projektChanged(true);
        ScopedModalHandler handler(acceptForm([](TutskriftsForm& form) { form.rb1->setChecked(true); }));
        utskriftProjekt(job);
        EXPECT_EQ(doc().pageSetting.ref_nuSida, rows[0]);
        ASSERT_TRUE(QFileInfo::exists(projectFile));
        EXPECT_FALSE(doc().modified);
        // The next start reads the page to open from the file.
        qint32 major = 0, minor = 0, build = 0;
        ASSERT_EQ(read_project_file(projectFile, QString(), true, major, minor, build), 0);
        EXPECT_EQ(doc().projectSetting.last_page_page_Ref, rows[0]);
    }
}

// The PDF's information is trimmed and dated; the current page alone gets no outlines even
// with the tree option on.
TEST_F(PrintCommandsTest, PdfInfoIsTrimmedAndDatedAndOnlyARunOfPagesHasOutlines)
{
    if (!runTool(QStringLiteral("pdfinfo"), { QStringLiteral("-v") }).ran)
        FAIL() << "pdfinfo is not installed (tools/setup.sh installs it)";
    struct Case {
        const char* name;
        bool currentPage;
        bool outlines;
    };
    const Case cases[] = { { "all pages", false, true }, { "the current page", true, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().pageSetting.ref_nuSida = rows[1];
        QString pdf;
        ScopedModalHandler handler(acceptForm([&c, &pdf, this](TutskriftsForm& form) {
            (c.currentPage ? form.rb3 : form.rb1)->setChecked(true);
            form.check_Tree->setChecked(true);
            form.title->setText(QStringLiteral("  Plant A "));
            form.author->setText(QStringLiteral(" M. Maker"));
            // The current page alone is named after the page.
            pdf = dir.path() + "/pdfOutput/" + form.filename->text() + ".PDF";
            QFile::remove(pdf);
        }));
        utskriftProjekt(2);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
        const ToolRun info = runTool(QStringLiteral("pdfinfo"), { pdf });
        ASSERT_EQ(info.exitCode, 0) << info.output.toStdString();
        EXPECT_TRUE(info.output.contains(QRegularExpression(QStringLiteral("(?m)^Title: +Plant A$"))))
            << info.output.toStdString();
        EXPECT_TRUE(info.output.contains(QRegularExpression(QStringLiteral("(?m)^Author: +M\\. Maker$"))))
            << info.output.toStdString();
        EXPECT_TRUE(info.output.contains(QRegularExpression(QStringLiteral("(?m)^CreationDate: +\\S"))))
            << info.output.toStdString();
        const ToolRun outlines = runTool(
            QStringLiteral("qpdf"), { QStringLiteral("--json"), QStringLiteral("--json-key=outlines"), pdf });
        ASSERT_TRUE(outlines.ran);
        EXPECT_EQ(!outlines.output.contains(QRegularExpression(QStringLiteral("\"outlines\": *\\[\\s*\\]"))),
            c.outlines)
            << outlines.output.toStdString();
    }
}

TEST_F(PrintCommandsTest, PrintNowChoosesTheCurrentPageWhichNeedsAnOpenPage)
{
    accept = false;
    struct Case {
        const char* name;
        int openPage;
        bool enabled;
    };
    const Case cases[] = {
        { "a page is open", 2, true },
        { "no page is open", 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().pageSetting.ref_nuSida = c.openPage;
        ScopedModalHandler handler(acceptForm());
        mnu_print_now();
        EXPECT_EQ(shownType, 1);
        EXPECT_EQ(currentEnabled, c.enabled);
        EXPECT_EQ(currentChosen, c.enabled);
    }
}

TEST_F(PrintCommandsTest, PdfFileNameMustBeAPlainName)
{
    const struct {
        const char* name;
        bool accepted;
    } cases[] = { { "Plant", true }, { "", false }, { "a/b", false }, { "x*", false }, { "..", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_valid_file_name(QString::fromUtf8(c.name)), c.accepted);
    }
}

// Printing into a file, Qt's print dialog proposes the printer's document name up to its last
// dot, with ".pdf" behind it (without a name, "print.pdf"): the project's name, from the print
// form's printer set-up as from printing every sheet of a page, a dot in the name included.
TEST_F(PrintCommandsTest, ThePrintDialogProposesAFileNamedAfterTheProject)
{
    QPrinter& printer = programPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setDocName(QString());
    struct Case {
        const char* name;
        const char* project;
        std::function<void()> command;
    };
    const Case cases[] = {
        { "printer set-up of the print form", "Plant", [] { utskriftsForm().pSetupButtonClick(); } },
        { "every sheet of a page", "Plant", [this] { print_all_sheets_of_page(rows[0]); } },
        { "a name with a dot", "Plant.v2", [] { utskriftsForm().pSetupButtonClick(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().projectSetting.nuProjekt = QString::fromUtf8(c.project);
        QString proposed;
        ScopedModalHandler handler([&proposed](QDialog& dialog) {
            if (auto* print = qobject_cast<QPrintDialog*>(&dialog))
                proposed = QFileInfo(print->printer()->docName()).completeBaseName() + QStringLiteral(".pdf");
            return 2;
        });
        c.command();
        EXPECT_EQ(proposed, QString::fromUtf8(c.project) + QStringLiteral(".pdf"));
    }
    printer.setOutputFormat(QPrinter::NativeFormat);
}

// A PDF export onto the name of a PDF written before (the name the form fills in, not one chosen
// in a file dialog) asks first, naming the file: no keeps the earlier file and the form open,
// yes replaces it.
TEST_F(PrintCommandsTest, APdfIsWrittenOverAnEarlierOneOnlyWhenTheUserSaysSo)
{
    const QString pdf = dir.path() + "/pdfOutput/Plant.PDF";
    int result = -1;
    ScopedModalHandler handler([&result](QDialog& dialog) {
        auto& form = dynamic_cast<TutskriftsForm&>(dialog);
        form.setResult(0);
        form.rb1->setChecked(true);
        form.okClick();
        result = form.result();
        return result;
    });
    utskriftProjekt(2);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(messages.questions.isEmpty());
    const struct {
        const char* name;
        int answer;
        bool replaced;
    } cases[] = { { "no", 2, false }, { "yes", 1, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile earlier(pdf);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        earlier.write("earlier");
        earlier.close();
        messages.questions.clear();
        QString asked;
        messages.onQuestion = [&asked, &c](const QuestionWindowContent& question) {
            asked = question.text;
            return c.answer;
        };
        utskriftProjekt(2);
        EXPECT_EQ(messages.questions, QList<int> { 150 });
        EXPECT_TRUE(asked.contains(QDir::toNativeSeparators(pdf))) << asked.toStdString();
        EXPECT_EQ(result, c.replaced ? 1 : 0);
        QFile written(pdf);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll() != "earlier", c.replaced);
    }
    messages.onQuestion = {};
}
