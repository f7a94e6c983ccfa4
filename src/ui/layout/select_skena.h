// The DIN rail dialog TselectSkena and the cable duct dialog TselectKKanal: a library definition
// chosen in the library search window, its length in millimetres and its rotation; the duct
// dialog also chooses the duct's and its label's appearance. Both keep their last choice between
// showings, so that an insert offers the rail or duct placed last.
#pragma once

#include "model/symbib_types.h"
#include "ui/form_base.h"

#include <array>

class QComboBox;
class NumberEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the two dialogs share: the chosen definition with its name, description and unit, the
// length and the four rotation buttons.
class RailDuctForm : public FormBase
{
    Q_OBJECT
public:
    RailDuctForm(qint32 kind, int searchCategory, int missingError, QWidget* parent);

    qint32 bibID = 0; // the chosen definition; 0 none
    qint32 langd = 0; // world units
    qint32 rotation = 0;
    QString str_missing; // shown as the name when nothing is chosen

    // Selects the rotation button of `degrees` (0, 90, 180, 270); any other value selects none.
    void setRotation(qint32 degrees);
    // The length field in millimetres.
    void setLengthMm(double mm);
    double lengthMm() const;
    // Shows the chosen definition, or clears the choice when `bibID` names no definition of the
    // dialog's kind.
    void showChoice();

    void okClick() override;

    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* descriptionEdit() const { return m_description; }
    QLabel* unitLabel() const { return m_unit; }
    QPushButton* chooseButton() const { return m_choose; }
    QPushButton* previewButton() const { return m_preview; }

protected:
    // Called with the header of a valid definition, and with nullptr when the choice is cleared.
    virtual void definitionShown(const symbolBib_v200* header) { (void)header; }
    // Redraws the preview window when it is open (or when `force`).
    virtual void refreshPreview(bool force) = 0;
    bool chosen() const;
    // Shows the dialog with the chosen definition and the length in the project's decimals.
    int showDialog();
    QLayout* commonLayout() const { return m_layout; }
    std::array<QRadioButton*, 4> m_rotations {};
    void hideEvent(QHideEvent* event) override;

private:
    void choose();

    qint32 m_kind;
    int m_searchCategory;
    int m_missingError;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_description = nullptr;
    QPushButton* m_choose = nullptr;
    NumberEdit* m_length = nullptr;
    QLabel* m_lengthCaption = nullptr;
    QLabel* m_unit = nullptr;
    QPushButton* m_preview = nullptr;
    QLayout* m_layout = nullptr;
};

class TselectSkena : public RailDuctForm
{
    Q_OBJECT
public:
    explicit TselectSkena(QWidget* parent = nullptr);
    // Shows the dialog modally with the caption of an insert or, after an earlier choice, of an
    // edit; 1 with bibID, langd and rotation set, or 2.
    int run();

protected:
    void refreshPreview(bool force) override;
};

class TselectKKanal : public RailDuctForm
{
    Q_OBJECT
public:
    explicit TselectKKanal(QWidget* parent = nullptr);
    // Shows the dialog modally with `caption` (1200 insert, 1202 properties); 1 or 2.
    int run(int caption);

    QComboBox* kanalUtseende = nullptr; // index 1: the project's default look
    QComboBox* textUtseende = nullptr; // index 1: the project's default label

protected:
    void definitionShown(const symbolBib_v200* header) override;
    void refreshPreview(bool force) override;

private:
    qint32 db_bredd = 0;
    qint32 db_hojd = 0;
    qint32 db_textHojd = 0;
};

// The dialogs, created on first use and kept for the program run.
TselectSkena& selectSkena();
TselectKKanal& selectKKanal();
void destroySelectSkena();

// The placing and properties commands of rails and ducts, through the dialogs.
void infoga_skena_dialog();
void infoga_kabelkanal_dialog();
bool edit_skena_properties(bool withUndo, int row);
bool edit_kabelkanal_properties(bool withUndo, int row);
