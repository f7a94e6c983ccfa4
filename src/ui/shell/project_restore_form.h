// The restore dialog `TformRestore`, where the user picks the folder that receives the
// restored project, and the Restore command.
#pragma once

#include "ui/form_base.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TformRestore : public FormBase
{
    Q_OBJECT
public:
    explicit TformRestore(QWidget* parent = nullptr);

    QLabel* m0 = nullptr;
    QLineEdit* bibliotek = nullptr; // the folder that receives the project's folder
    QPushButton* browse = nullptr; // picks that folder in a folder dialog

    void applyTexts();
    // The folder dialog, starting at the folder typed in.
    void browseClick();
};

// The program's one restore dialog.
TformRestore& formRestore();
// Deletes the form at the program's end (it is made again at its next use).
void destroyFormRestore();

// The Restore command: the archive to restore, the folder to restore it into, the restore with
// its progress, and the offer to open the restored project.
void restore_projekt();
