// The question window: asks the questions of the question service (model/question_service.h)
// with up to three buttons, each with its key.
#pragma once

#include "model/question_service.h"

#include <QChar>
#include <QDialog>
#include <QPoint>

class QLabel;
class QPushButton;
class QTextEdit;

class QuestionWindow : public QDialog, public QuestionWindowView
{
    Q_OBJECT
public:
    explicit QuestionWindow(QWidget* parent = nullptr);

    // Centres the window on the main window (until the user moves it) and asks the question
    // modally.
    int visashowmodal(const QuestionWindowContent& question) override;
    // True while the window is up (also when a test answers it in its place).
    bool isShowing() const override { return m_showing || isVisible(); }

    void eMessage_answer(int n);
    // Builds the window for the question: title, text, height, buttons, focus.
    void FormShow(const QuestionWindowContent& question);
    // A typed character: the button whose key it is answers.
    void FormKeyPress(QChar key);

    QLabel* fraga1 = nullptr;
    QTextEdit* memo = nullptr;
    QPushButton* mb1 = nullptr;
    QPushButton* mb2 = nullptr;
    QPushButton* mb3 = nullptr;
    QChar mb1Key, mb2Key, mb3Key; // null: the button has no key

    // Where the user left the window the first time it was hidden away from where it opened;
    // -1 until then.
    int question_savedLeft = -1;
    int question_savedTop = 0;

public Q_SLOTS:
    // Escape: the question's Escape answer, if it has one.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* button(int n) const;

    bool m_showing = false;
    int m_answer = 0; // the button pressed; 0 until one is
    int m_escape = 0; // the question's Escape answer
    QPoint m_placedAt; // where the window was put before it showed
};

// The program's one question window.
QuestionWindow& questionWindow();
