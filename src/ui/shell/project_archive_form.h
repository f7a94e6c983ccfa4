// The archive dialog `TformArkivera` and the Archive command: the archive's file name and
// whether the linked symbol libraries go into it.
#pragma once

#include "ui/form_base.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TformArkivera : public FormBase
{
    Q_OBJECT
public:
    explicit TformArkivera(QWidget* parent = nullptr);

    QLabel* m0 = nullptr;
    QLineEdit* arkNamn = nullptr; // the archive file
    QGroupBox* gb1 = nullptr;
    QCheckBox* sb_med = nullptr; // include the libraries
    QCheckBox* sb_comp = nullptr; // hidden; the writer does not read it

    void applyTexts();
    void sb_medClick(); // sb_comp is enabled exactly when sb_med is ticked
};

// The program's one archive dialog.
TformArkivera& formArkivera();
// Deletes the form at the program's end (it is made again at its next use).
void destroyFormArkivera();

// The Archive command: the dialog with the archive name of now; OK writes the archive and
// reports the result.
void archive_projekt_dialog();
