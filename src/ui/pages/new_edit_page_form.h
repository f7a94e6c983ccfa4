// TnewEditPage: the dialog in which a drawing page gets its designation, page number,
// descriptions, grid, layout size, drawing header and own texts. The page commands fill it,
// show it and write the page from what it holds; the dialog itself writes nothing.
#pragma once

#include "session/page_properties.h"
#include "ui/form_base.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

class TnewEditPage : public FormBase
{
    Q_OBJECT
public:
    explicit TnewEditPage(QWidget* parent = nullptr);

    // Page type the page gets: 1 circuit, 2 layout, 3 other drawing page with its own header.
    int typ = 1;
    // pageSummary row being edited; 0 for a new page.
    int filID_EDP = 0;
    // Chosen drawing header (library object of type 198); 0 for none.
    int ph_bibID = 0;

    QComboBox* installation = nullptr;
    QComboBox* location = nullptr;
    QComboBox* func = nullptr;
    // The project's designation signs in front of the boxes: installation, location, function.
    QLabel* A1 = nullptr;
    QLabel* A2 = nullptr;
    QLabel* A4 = nullptr;
    QDoubleSpinBox* pageNumber = nullptr;
    QToolButton* nastaLediga = nullptr;
    QToolButton* sistaID = nullptr;
    QLineEdit* description1 = nullptr;
    QLineEdit* description2 = nullptr;
    QLineEdit* ph_bibIDcap = nullptr;
    QToolButton* bb0 = nullptr;
    QToolButton* bb1 = nullptr;
    QCheckBox* gridSettingOn = nullptr;
    QDoubleSpinBox* gridSet = nullptr;
    QDoubleSpinBox* layoutX = nullptr;
    QDoubleSpinBox* layoutY = nullptr;
    // Column 1, rows 1 to 20: the page's own texts; column 0 holds their headings.
    QTableWidget* egnaTexter = nullptr;
    // The marks of the texts kept per translation language: the two descriptions and the own
    // texts.
    QLabel* sh_t1 = nullptr;
    QLabel* sh_t2 = nullptr;
    QLabel* sh_t10 = nullptr;

    // Prepares the controls for the page type and, for a new page, proposes the page number
    // after the highest of its designation. The openers call it just before showing.
    void FormShow();
    // The fields as the page is written from them.
    NewEditPageFields fields() const;
    void setFields(const NewEditPageFields& fields);

    // Trims the names and descriptions, switches a grid of 0 off and refuses (error 26, the
    // dialog stays) a page number another page of the same designation already has.
    void okClick() override;
    // Leaves 0 in the page number.
    void cancelClick() override;
    // The page number after the highest, and the lowest free one, of the designation typed.
    void sistaIDClick();
    void nastaLedigaClick();
    // Shows drawing header bibID (dropped to 0 when it has no name).
    void setHead(qint32 bibID);
    // Picks a drawing header for pages of type 3 in the library search window; removes it.
    void bb0Click();
    void bb1Click();

protected:
    // Ctrl+Enter in a description types the line-break marker instead of confirming.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The rows of the typed designation names; 0 for an empty or unknown name.
    void designationRefs(int& inst, int& loc, int& fn) const;

    QLabel* m_headerLabel = nullptr;
    QLabel* m_gridLabel = nullptr;
    QLabel* m_layoutXLabel = nullptr;
    QLabel* m_layoutYLabel = nullptr;
};

// The program's one new and edit page dialog, created at its first use.
TnewEditPage& newEditPage();
// The dialog forgets what it showed for the closed project: its designations, descriptions and
// page texts do not reach the next project's new pages.
void newEditPage_forget_project();
