// The question window, built per question from what the question service gives.
#include "ui/question_window.h"

#include "model/program_settings.h"
#include "ui/first_show.h"
#include "ui/message_layout.h"
#include "ui/modal_runner.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

// Asks one question at a time in a window that is built once and refilled for each question.
// visashowmodal clears the answer, lets FormShow set texts, buttons, keys and focus, places the
// window and runs it modally. A click, a key, Enter or Escape ends in eMessage_answer, which
// stores the button number and closes the dialog. The window starts centred until hideEvent has
// recorded a place the user moved it to.
QuestionWindow::QuestionWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("eMessage"));
    setModal(true);
    fraga1 = new QLabel(this);
    fraga1->setObjectName(QStringLiteral("fraga1"));
    // The standard icon comes from the icon theme, read when a question first shows.
    on_first_show(*this,
        [this] { fraga1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32)); });
    fraga1->setGeometry(16, kMessageTextTop, 32, 32);
    memo = new QTextEdit(this);
    memo->setObjectName(QStringLiteral("memo"));
    makeMessageTextBox(*memo);
    memo->setGeometry(kMessageTextLeft, kMessageTextTop, kMessageTextWidth, 40);
    QPushButton** buttons[] = { &mb1, &mb2, &mb3 };
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("mb%1").arg(i + 1));
        // Without auto-default the default mark does not follow the focus. It stays on the button
        // FormShow marks, which is the one keyPressEvent answers with on Enter.
        b->setAutoDefault(false);
        b->resize(kMessageButtonWidth, kMessageButtonHeight);
        connect(b, &QPushButton::clicked, this, [this, i] { eMessage_answer(i + 1); });
        *buttons[i] = b;
    }
    setFixedWidth(kMessageClientWidth);
}

QPushButton* QuestionWindow::button(int n) const
{
    // Numbers outside 1 to 3 give null, so a question whose focus is 0 leaves the focus as it was.
    return n == 1 ? mb1 : n == 2 ? mb2 : n == 3 ? mb3 : nullptr;
}

int QuestionWindow::visashowmodal(const QuestionWindowContent& question)
{
    m_answer = 0;
    // Filling comes before centring, because FormShow sets the window's height from the text.
    FormShow(question);
    if (question_savedLeft <= 0)
        centreOnMainWindow(*this);
    m_placedAt = pos();
    m_showing = true;
    ModalRunner::exec(*this);
    m_showing = false;
    return m_answer;
}

void QuestionWindow::eMessage_answer(int n)
{
    m_answer = n;
    done(QDialog::Accepted);
}

void QuestionWindow::FormShow(const QuestionWindowContent& question)
{
    if (question_savedLeft > 0)
        move(question_savedLeft, question_savedTop);
    setWindowTitle(question.title);
    memo->setPlainText(question.text);

    const int buttonTop = kMessageTextTop + fitMessageTextHeight(*memo) + 30;
    // The places are fixed at the left edge, middle and right edge of the text, so a hidden button
    // leaves a gap and the others do not shift.
    const int lefts[] = { kMessageTextLeft, kMessageTextLeft + (kMessageTextWidth - kMessageButtonWidth) / 2,
        kMessageTextLeft + kMessageTextWidth - kMessageButtonWidth };
    for (int i = 0; i < 3; ++i)
        button(i + 1)->move(lefts[i], buttonTop);
    setFixedHeight(buttonTop + kMessageButtonHeight + kMessageBottomMargin);

    QChar* keys[] = { &mb1Key, &mb2Key, &mb3Key };
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = button(i + 1);
        b->setText(question.captions[i]);
        b->setVisible(!question.captions[i].isEmpty());
        *keys[i] = question.keys[i];
    }
    m_escape = question.escape;
    for (int i = 1; i <= 3; ++i)
        button(i)->setDefault(i == question.focus);
    if (QPushButton* focused = button(question.focus))
        focused->setFocus();
}

void QuestionWindow::FormKeyPress(QChar key)
{
    // Only a to z are folded, so a typed j matches the key J; a key given in lower case would not
    // match.
    if (key >= u'a' && key <= u'z')
        key = key.toUpper();
    const QChar keys[] = { mb1Key, mb2Key, mb3Key };
    for (int i = 0; i < 3; ++i) {
        // isHidden() reads the button's own mark, so a key can answer even when the window itself
        // is not on screen.
        if (!keys[i].isNull() && keys[i] == key && !button(i + 1)->isHidden()) {
            eMessage_answer(i + 1);
            return;
        }
    }
}

void QuestionWindow::reject()
{
    // With no Escape answer nothing happens and the window stays open. QDialog also sends a close
    // request through here, so that is refused as well.
    if (m_escape > 0)
        eMessage_answer(m_escape);
}

void QuestionWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Enter presses the button that has the focus.
        for (int i = 1; i <= 3; ++i)
            if (button(i)->isDefault() && !button(i)->isHidden())
                return eMessage_answer(i);
        break;
    default:
        if (!event->text().isEmpty())
            FormKeyPress(event->text().at(0));
    }
}

void QuestionWindow::hideEvent(QHideEvent* event)
{
    // Only a place the user chose is kept: the window manager may shift a window by its frame
    // when it maps it, which is no move of the user's.
    const int frameShift = 2 * fontMetrics().height();
    // The distance is horizontal plus vertical: at a font height of 16 the limit is 32, so a move
    // of 20 right and 20 down counts as 40 and is kept.
    if (question_savedLeft == -1 && (pos() - m_placedAt).manhattanLength() > frameShift) {
        question_savedLeft = x();
        question_savedTop = y();
    }
    QDialog::hideEvent(event);
}

QuestionWindow& questionWindow()
{
    // Lives until the process ends, like every form of the program.
    static QuestionWindow* form = new QuestionWindow();
    return *form;
}
