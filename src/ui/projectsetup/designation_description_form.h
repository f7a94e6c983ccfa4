// TeditDesc: the name and description of one installation, location or function, opened from
// the project tree's Description... item on a group node.
#pragma once

#include "ui/form_base.h"

class QLabel;
class QLineEdit;

class TeditDesc : public FormBase
{
    Q_OBJECT
public:
    explicit TeditDesc(QWidget* parent = nullptr);
    ~TeditDesc() override;

    int typ = 0; // 1 installation, 2 location, 3 function; set by the opener
    int filID = 0; // the designation's row; set by the opener

    QLineEdit* shortEdit() const { return m_short; }
    QLineEdit* descriptionEdit() const { return m_description; }

    // Loads the designation; false (nothing to show) when the kind is unknown or the row is
    // missing or inactive.
    bool FormShow();
    // Stores the trimmed texts; closes with 1 when they changed, 2 when not, and stays open
    // after a refusal (an empty name, or one another designation of the kind has).
    void okClick() override;
    void applyTexts();

private:
    QLabel* m_nameLabel = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    QLabel* m_translated = nullptr; // sh_t1: the project uses translation languages
    QLineEdit* m_short = nullptr;
    QLineEdit* m_description = nullptr;
    QString m_shownShort;
    QString m_shownDescription;
};

// The program's one description dialog.
TeditDesc& editDesc();
// Deletes the form at the program's end (it is made again at its next use).
void destroyEditDesc();
// Shows the description of designation `filID` of kind `typ` (1-3); 1 when it was changed.
int edit_designation_description(int typ, int filID);
