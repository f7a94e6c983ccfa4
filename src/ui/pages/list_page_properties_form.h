// TlistaEgenskaper: the properties of one list page (designation, page number, list type,
// drawing header, sort keys, descriptions, own texts). OK writes the page row and reports
// whether the list must be generated again (skapaNeed) or only sorted again (sortNeed).
#pragma once

#include "ui/form_base.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QToolButton;

class TlistaEgenskaper : public FormBase
{
    Q_OBJECT
public:
    explicit TlistaEgenskaper(QWidget* parent = nullptr);

    // Set by the opener: the page's row in the page table.
    int pageFilID = 0;
    // Drawing header (library object), 0 for none.
    int ph_bibID = 0;
    // The list type chosen: 10-19, 70-75; 0 for none.
    int list_typ = 0;
    // Results of OK: the list must be generated again, or only sorted again.
    bool skapaNeed = false;
    bool sortNeed = false;

    QComboBox* installation = nullptr;
    QComboBox* location = nullptr;
    QComboBox* funcCombo = nullptr;
    // The project's designation signs in front of the three boxes.
    QLabel* A1 = nullptr;
    QLabel* A2 = nullptr;
    QLabel* A3 = nullptr;
    QComboBox* listTyp = nullptr;
    QSpinBox* sidStart = nullptr;
    QToolButton* nastaLediga = nullptr;
    QToolButton* sistaID = nullptr;
    QLineEdit* ph_bibIDcap = nullptr;
    QToolButton* bb0 = nullptr;
    QToolButton* bb1 = nullptr;
    std::array<QComboBox*, 4> sortBox {};
    QLineEdit* description1 = nullptr;
    QLineEdit* description2 = nullptr;
    QLineEdit* created = nullptr;
    QLineEdit* modified = nullptr;
    QLineEdit* generated = nullptr;
    // Rows 0-19: the page's own texts 1-20 in the translation slot in use.
    QStandardItemModel* egnaTexter = nullptr;
    // The marks of the texts kept per translation language: the two descriptions and the own
    // texts.
    QLabel* sh_t1 = nullptr;
    QLabel* sh_t2 = nullptr;
    QLabel* sh_t3 = nullptr;

    // The list type of `listTyp` item `index`: 10-19 for items 0-9, 70-75 for items 10-15, 0
    // for none.
    static int listTypeOfItem(int index);
    static int itemOfListType(int type);
    // Fills listTyp with the list types' names in the project's translation slot.
    void fillListTypes();

    // Fills the fields from page pageFilID; false (and the dialog is not to be shown) when the
    // row is not an active page.
    bool FormShow();
    // Checks and stores (see the .cpp); closes with 1 when the page was written.
    void okClick() override;
    void setHead(int bibID);
    // Picks the drawing header in the library search window among the heads of the list type.
    void bb0Click();
    void nastaLedigaClick();
    void sistaIDClick();

protected:
    // Ctrl+Enter in a description types the line-break marker.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Rows of the designations named in the combos; 0 for an empty or an unknown name.
    void designationRefs(int& inst, int& loc, int& fn) const;

    // Values at FormShow, compared at OK.
    int m_inst = 0, m_loc = 0, m_func = 0, m_type = 0, m_head = 0;
    std::array<int, 4> m_sort {};
    QTableView* m_texts = nullptr;
};

// The program's one list page properties dialog, created at its first use.
TlistaEgenskaper& listaEgenskaper();
