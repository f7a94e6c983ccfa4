// The macro description dialog `TmakroBesk`: one line that describes a macro file, asked for
// when the selection is saved as a macro.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TmakroBesk : public QDialog
{
    Q_OBJECT
public:
    explicit TmakroBesk(QWidget* parent = nullptr);

    QLabel* label = nullptr;
    QLineEdit* makroBeskrivning = nullptr; // the description: the input and, trimmed, the result
    QPushButton* OK = nullptr;
    QPushButton* av = nullptr;
    QPushButton* hlp = nullptr;
    int helpContext = 0;

    // Puts the texts of the user-interface language on the controls.
    void applyTexts();

    void OKClick(); // trims the description; result 1
    void avClick(); // result 2
    void hlpClick();

public Q_SLOTS:
    void reject() override { avClick(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The program's one macro description dialog; it keeps its text from one use to the next.
TmakroBesk& makroBesk();
// Deletes the form at the program's end (it is made again at its next use).
void destroyMakroBesk();
