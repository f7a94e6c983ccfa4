// The question window: every question of the program, by number. The caller sets the
// inserts and questionNr, calls visashowmodal and reads svar, the button pressed (1 = left).
#pragma once

#include <QChar>
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTextEdit;

class TeMessage : public QDialog
{
    Q_OBJECT
public:
    explicit TeMessage(QWidget* parent = nullptr);

    qint32 questionNr = 0;
    // The button pressed, 1 to 3; 0 when nothing was shown (batch mode).
    qint32 svar = 0;
    // Inserts ##1 to ##4 of the question text, never cleared by the window; str3 and str4 are
    // also the left and right captions of questions 39 and 40.
    QString str1, str2, str3, str4;
    // Numbers the window formats into an insert itself (questions 6 and 22 to 25).
    qint32 tal1 = 0, tal2 = 0;

    // Centres the window on the main window and shows the question modally; in batch mode
    // records the open page instead and answers 0.
    void visashowmodal();
    void saveErrorPage();
    void eMessage_answer(int n);
    // Builds the window for questionNr: title, inserts, text, height, buttons, focus.
    void FormShow();
    // A typed character: the button whose key it is answers.
    void FormKeyPress(QChar key);

    // True while the window is up (also when a test answers it in its place).
    bool isShowing() const { return m_showing || isVisible(); }

    QLabel* fraga1 = nullptr;
    QTextEdit* memo = nullptr;
    QPushButton* mb1 = nullptr;
    QPushButton* mb2 = nullptr;
    QPushButton* mb3 = nullptr;
    QChar mb1Key, mb2Key, mb3Key; // null: the button has no key

    // Where the user left the window the first time it was hidden; -1 until then.
    int question_savedLeft = -1;
    int question_savedTop = 0;

public Q_SLOTS:
    // Escape: the question's Escape answer, if it has one.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setInsertsOfWindow();
    void setButtons();
    QPushButton* button(int n) const;

    bool m_showing = false;
};

// The program's one question window.
TeMessage& eMessage();
