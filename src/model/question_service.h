// The questions of the program, by number. The caller sets the inserts and questionNr, calls
// visashowmodal and reads svar, the button pressed (1 = left). The window the ui installs asks
// the question; without one (tests of the layers below the ui) the question is answered as
// Escape answers it and goes to stderr.
#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <array>

// What the window shows for one question.
struct QuestionWindowContent {
    qint32 questionNr = 0;
    QString title;
    QString text;
    std::array<QString, 3> captions; // left, middle, right; empty: the button is hidden
    std::array<QChar, 3> keys; // the buttons' keys; null: the button has no key
    int focus = 0; // 1-3: the button that has the focus; 0 none
    int escape = 0; // the answer Escape gives; 0: Escape does nothing
};

// The window that asks a question; the ui implements it.
class QuestionWindowView
{
public:
    virtual ~QuestionWindowView() = default;
    // Asks the question modally and returns the button pressed, 1 to 3; 0 when the window was
    // closed without an answer.
    virtual int visashowmodal(const QuestionWindowContent& question) = 0;
    // True while the window is up.
    virtual bool isShowing() const = 0;
};

class TeMessage
{
public:
    qint32 questionNr = 0;
    // The button pressed, 1 to 3; 0 when nothing was shown (batch mode).
    qint32 svar = 0;
    // Inserts ##1 to ##4 of the question text, never cleared by the service; str3 and str4 are
    // also the left and right captions of questions 39 and 40.
    QString str1, str2, str3, str4;
    // Numbers the service formats into an insert itself (questions 6 and 22 to 25).
    qint32 tal1 = 0, tal2 = 0;

    // Asks question questionNr and sets svar; in batch mode records the open page instead
    // and answers 0.
    void visashowmodal();
    void saveErrorPage();
    // Fills the inserts of questionNr and gives what the window shows of it.
    QuestionWindowContent FormShow();

    // True while a question is being asked (the window is up or about to be).
    bool isShowing() const;

    // Installs the window that asks the questions (nullptr: none); returns the one before.
    QuestionWindowView* installWindow(QuestionWindowView* window);
    bool isInstalled() const { return m_window != nullptr; }

private:
    void setInsertsOfWindow();

    QuestionWindowView* m_window = nullptr;
    bool m_asking = false;
};

// The program's one question service.
TeMessage& eMessage();
