// The revision dialog: the revision number, date, user and the two texts of a revision mark,
// and its library symbol. It shows the layout layer's TeditRevision and hands OK to its check.
#pragma once

#include "ui/form_base.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TeditRevisionForm : public FormBase
{
    Q_OBJECT
public:
    explicit TeditRevisionForm(QWidget* parent = nullptr);

    // Fills the fields from editRevisionForm() and applies the language texts.
    void FormShow();
    // Takes the fields back and closes with OK when the dialog's check accepts them.
    void okClick() override;
    // Picks another revision symbol in the library search.
    void openSDBClick();

    QLineEdit* revNummer = nullptr;
    QLineEdit* userID = nullptr;
    QLineEdit* revDate = nullptr;
    QLineEdit* short_revText = nullptr;
    QLineEdit* long_revText = nullptr;
    QLineEdit* symBibEdit = nullptr;
    QPushButton* openSDB = nullptr;
    QLabel* sh_t1 = nullptr;
    QLabel* sh_t2 = nullptr;

private:
    QLabel* m_labels[6] = {};
};

// Installs the revision dialog for the layout objects (start-up).
void install_revision_dialog();
