// The print form: the page choice, the options and, by job type, the PDF document fields or the
// printer with its paper, shown before a printer, PDF or DXF run.
#pragma once

#include "ui/form_base.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

class TutskriftsForm : public FormBase
{
    Q_OBJECT
public:
    explicit TutskriftsForm(QPrinter& printer, QWidget* parent = nullptr);

    int utskriftsTyp = 1; // 1 printer, 2 PDF, 3 DXF
    int antalAllaSidor = 0;
    int antalMarkeradeSidor = 0;

    QRadioButton* rb1; // all pages
    QRadioButton* rb2; // marked pages
    QRadioButton* rb3; // the current page
    QCheckBox* cb_genLists;
    QCheckBox* printWiretyp;
    QCheckBox* check_Tree;
    QCheckBox* check_Cross;
    QCheckBox* check_underscore;
    QCheckBox* openPDF;
    QGroupBox* pdfGroup;
    QLineEdit* title;
    QLineEdit* subject;
    QLineEdit* author;
    QLineEdit* keywords;
    QLineEdit* filename;
    QGroupBox* printGroup;
    QLineEdit* selPrinter;
    QLabel* v1; // paper size
    QLabel* v2; // physical offsets
    QPushButton* pSetupButton;

    // Fills and lays out the form for utskriftsTyp; the print command calls it before showing.
    void FormShow();
    // The PDF file name: the open page's designation (with "-" for the designation signs) for
    // the current-page choice, else the project name.
    void set_pdf_file_name();
    void show_printer_paper_info();

    // OK: a PDF needs a file name without path or wildcard characters.
    void okClick() override;
    void pSetupButtonClick();

private:
    void RBSelection();
    // The title by job type: print, PDF or DXF.
    void applyTitle();

    QPrinter& m_printer;
    bool m_crossChecked = true;
};

// A name usable as a file name on every desktop: not empty, no path separators, wildcards or
// other characters file systems refuse.
bool is_valid_file_name(const QString& name);
