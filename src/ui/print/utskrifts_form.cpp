// TutskriftsForm: the controls by job type, the PDF file name and the printer's paper.
#include "ui/print/utskrifts_form.h"

#include "model/batch_errors.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "platform/files.h"
#include "ui/modal_runner.h"
#include "ui/print/print_commands.h"
#include "ui/print/print_run.h"
#include "ui/print/printer_caps.h"
#include "ui/ui_text_table.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace
{

// "No page is marked: ..." and "The project has no page to output."
constexpr int kErrorNoPageMarked = 48;
constexpr int kErrorNoPage = 1140;
constexpr int kQuestionReplacePdf = 150;
// "The name ##1 cannot be used for the PDF file: ..."
constexpr int kErrorBadPdfName = 1620;
// The Printer field of a printer that prints into a file: "Print to the file ##1".
constexpr int kPrintToFileText = 14620;
constexpr int kNoPrinterText = 15040;
// Shown for the paper of a printer that gives no usable sheet.
constexpr int kNoPaperText = 12704;
// "A folder per designation": the caption of check_Tree in a DXF export.
constexpr int kFolderPerDesignationText = 2521;

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

QString textWithCount(int n, int count)
{
    return lang_get_text_params(n, programSettings().languageIndex, QString::number(count), QString());
}

// A length in millimetres with at most one decimal, as the program shows numbers.
QString millimetre(double value)
{
    return shown_number_text(std::round(value * 10) / 10, 'f', QLocale::FloatingPointShortest);
}

QString millimetres(double a, double b)
{
    return millimetre(a) + QStringLiteral("  ,  ") + millimetre(b) + QStringLiteral(" mm");
}

// The printer's name, or for a printer that prints into a file, that file.
QString printerCaption(const QPrinter& printer)
{
    if (!printer.printerName().isEmpty())
        return printer.printerName();
    if (printer.outputFileName().isEmpty())
        return lang_get_text(kNoPrinterText, programSettings().languageIndex);
    return lang_get_text_params(kPrintToFileText, programSettings().languageIndex,
        QDir::toNativeSeparators(printer.outputFileName()), QString());
}

} // namespace

bool is_valid_file_name(const QString& name)
{
    return is_plain_file_name(name) && remove_invalid_filename_chars(name) == name;
}

TutskriftsForm::TutskriftsForm(QPrinter& printer, QWidget* parent)
    : FormBase(parent)
    , m_printer(printer)
{
    asksBeforeDiscarding = false; // a choice or a run: Cancel loses no work
    setObjectName(QStringLiteral("utskriftsForm"));
    rb1 = new QRadioButton(this);
    rb2 = new QRadioButton(this);
    UiTextTable& texts = uiTexts();
    rb3 = texts.caption(new QRadioButton(this), 2503);
    rb1->setChecked(true);
    cb_genLists = texts.caption(new QCheckBox(this), 2504);
    printWiretyp = texts.caption(new QCheckBox(this), 2505);
    // Captioned by applyTitle: what the check does depends on the output.
    check_Tree = new QCheckBox(this);
    check_Tree->setChecked(true);
    texts.other([this](const UiTexts&) { applyTitle(); });
    check_Cross = texts.caption(new QCheckBox(this), 2507);
    check_Cross->setChecked(true);
    check_underscore = texts.caption(new QCheckBox(this), 2508);
    openPDF = texts.caption(new QCheckBox(this), 2509);

    pdfGroup = new QGroupBox(QStringLiteral("PDF"), this);
    title = new QLineEdit(pdfGroup);
    subject = new QLineEdit(pdfGroup);
    author = new QLineEdit(pdfGroup);
    keywords = new QLineEdit(pdfGroup);
    filename = new QLineEdit(pdfGroup);
    auto* pdfLayout = new QFormLayout(pdfGroup);
    pdfLayout->addRow(texts.label(2510, pdfGroup), title);
    pdfLayout->addRow(texts.label(2511, pdfGroup), subject);
    pdfLayout->addRow(texts.label(2512, pdfGroup), author);
    pdfLayout->addRow(texts.label(2516, pdfGroup), keywords);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(filename);
    fileRow->addWidget(new QLabel(QStringLiteral(".PDF"), pdfGroup));
    pdfLayout->addRow(texts.label(2517, pdfGroup), fileRow);

    printGroup = texts.caption(new QGroupBox(this), 2518);
    selPrinter = new QLineEdit(printGroup);
    selPrinter->setReadOnly(true);
    v1 = new QLabel(printGroup);
    v2 = new QLabel(printGroup);
    pSetupButton = texts.caption(new QPushButton(printGroup), 2531);
    auto* printLayout = new QFormLayout(printGroup);
    printLayout->addRow(texts.label(2518, printGroup), selPrinter);
    printLayout->addRow(texts.label(2519, printGroup), v1);
    printLayout->addRow(texts.label(2530, printGroup), v2);
    printLayout->addRow(QString(), pSetupButton);

    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    const std::pair<QWidget*, const char*> names[] = { { rb1, "rb1" }, { rb2, "rb2" }, { rb3, "rb3" },
        { cb_genLists, "cb_genLists" }, { printWiretyp, "printWiretyp" }, { check_Tree, "check_Tree" },
        { check_Cross, "check_Cross" }, { check_underscore, "check_underscore" }, { openPDF, "openPDF" },
        { pdfGroup, "pdfGroup" }, { title, "title" }, { subject, "subject" }, { author, "author" },
        { keywords, "keywords" }, { filename, "filename" }, { printGroup, "printGroup" },
        { selPrinter, "selPrinter" }, { v1, "v1" }, { v2, "v2" }, { pSetupButton, "pSetupButton" } };
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1String(name));

    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*> { rb1, rb2, rb3, printWiretyp, check_Tree, check_Cross,
             check_underscore, openPDF, cb_genLists, pdfGroup, printGroup })
        layout->addWidget(w);
    layout->addLayout(buttonRow());

    for (QRadioButton* rb : { rb1, rb2, rb3 })
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RBSelection();
        });
    connect(pSetupButton, &QPushButton::clicked, this, &TutskriftsForm::pSetupButtonClick);
}

void TutskriftsForm::FormShow()
{
    rb1->setText(textWithCount(2501, antalAllaSidor));
    rb2->setText(textWithCount(2502, antalMarkeradeSidor));
    printWiretyp->setChecked(doc().projectSetting.utskriftWirespec);
    if (!check_Cross->isHidden() && check_Cross->isEnabled())
        m_crossChecked = check_Cross->isChecked();

    const bool printerJob = utskriftsTyp == 1;
    const bool pdfJob = utskriftsTyp == 2;
    applyTitle();
    pdfGroup->setVisible(pdfJob);
    printGroup->setVisible(printerJob);
    pSetupButton->setVisible(printerJob);
    check_Tree->setVisible(!printerJob);
    check_Cross->setVisible(!printerJob);
    check_underscore->setVisible(pdfJob);
    openPDF->setVisible(pdfJob);
    check_Cross->setEnabled(pdfJob);
    if (printerJob) {
        selPrinter->setText(printerCaption(m_printer));
        show_printer_paper_info();
    } else if (pdfJob) {
        check_Cross->setChecked(m_crossChecked);
        set_pdf_file_name();
    } else {
        check_Cross->setChecked(false);
    }
}

void TutskriftsForm::applyTitle()
{
    setWindowTitle(text(utskriftsTyp == 1 ? 2513 : utskriftsTyp == 2 ? 2514 : 2515));
    // A PDF takes its bookmarks from the project tree; a DXF export makes a folder per designation.
    set_ui_caption(check_Tree, text(utskriftsTyp == 3 ? kFolderPerDesignationText : 2506));
}

void TutskriftsForm::set_pdf_file_name()
{
    if (rb3->isChecked()) {
        filename->setText(print_page_file_title(openPageReference()));
    } else {
        filename->setText(doc().projectSetting.nuProjekt);
    }
}

void TutskriftsForm::RBSelection()
{
    if (utskriftsTyp == 2)
        set_pdf_file_name();
}

void TutskriftsForm::show_printer_paper_info()
{
    const PaperInfo info = grafik_get_paperInfo_from_printer(printer_caps(m_printer));
    if (info.width == -1) {
        v1->setText(text(kNoPaperText));
        v2->clear();
        return;
    }
    v1->setText(millimetres(info.width, info.height));
    v2->setText(millimetres(info.offsetY, info.offsetX));
}

void TutskriftsForm::okClick()
{
    // A name that is no file name is named, and the form stays open for another.
    if (utskriftsTyp == 2 && !is_valid_file_name(filename->text())) {
        errorMsg().text1 = filename->text();
        errorMsg().visa(kErrorBadPdfName);
        filename->setFocus();
        return;
    }
    // The name is filled in by the form, not chosen in a file dialog: a file it would replace is
    // replaced only when the user says so; otherwise the form stays open for another name.
    if (utskriftsTyp == 2) {
        const QString file = print_pdf_file(filename->text());
        // A folder swapped for a link is not looked into: the export refuses to write there.
        if (linkOnPathBelowAnchor(file).isEmpty() && QFileInfo::exists(file)) {
            eMessage().questionNr = kQuestionReplacePdf;
            eMessage().str1 = QDir::toNativeSeparators(file);
            eMessage().visashowmodal();
            if (eMessage().svar != 1)
                return;
        }
    }
    // A choice that names no page gives no output: say so, and let the user choose again.
    const bool current = rb3->isChecked() && rb3->isEnabled();
    const int chosen = current ? 1 : rb2->isChecked() ? antalMarkeradeSidor : antalAllaSidor;
    if (chosen <= 0) {
        errorMsg().visa(rb2->isChecked() ? kErrorNoPageMarked : kErrorNoPage);
        return;
    }
    done(1);
}

void TutskriftsForm::pSetupButtonClick()
{
    name_print_document(m_printer, doc().projectSetting.nuProjekt);
    QPrintDialog dialog(&m_printer, this);
    if (ModalRunner::exec(dialog) != 1)
        return;
    selPrinter->setText(printerCaption(m_printer));
    show_printer_paper_info();
}
