// The question window, built per question from the question tables and the language texts.
#include "ui/question_window.h"

#include "model/batch_errors.h"
#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/question_tables.h"
#include "platform/modal_runner.h"
#include "platform/pending_events.h"
#include "ui/message_layout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

namespace
{

constexpr int kClientWidth = 460;
constexpr int kTextLeft = 64;
constexpr int kTextTop = 16;
constexpr int kTextWidth = 380;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 28;
// The frame of the window is not part of the client height.
constexpr int kBottomMargin = 20;

// A length in 1/10000 mm as millimetres: the shortest decimal text, user's decimal separator.
QString millimetres(qint32 value)
{
    return QString::number(value / 10000.0, 'f', QLocale::FloatingPointShortest)
        .replace(u'.', QLocale().decimalPoint());
}

} // namespace

TeMessage::TeMessage(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("eMessage"));
    setModal(true);
    fraga1 = new QLabel(this);
    fraga1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    fraga1->setGeometry(16, kTextTop, 32, 32);
    memo = new QTextEdit(this);
    makeMessageTextBox(*memo);
    memo->setGeometry(kTextLeft, kTextTop, kTextWidth, 40);
    QPushButton** buttons[] = { &mb1, &mb2, &mb3 };
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("mb%1").arg(i + 1));
        b->setAutoDefault(false);
        b->resize(kButtonWidth, kButtonHeight);
        connect(b, &QPushButton::clicked, this, [this, i] { eMessage_answer(i + 1); });
        *buttons[i] = b;
    }
    setFixedWidth(kClientWidth);
}

QPushButton* TeMessage::button(int n) const
{
    return n == 1 ? mb1 : n == 2 ? mb2 : n == 3 ? mb3 : nullptr;
}

void TeMessage::visashowmodal()
{
    processPendingEvents();
    if (printBatchMode) {
        saveErrorPage();
        return;
    }
    FormShow();
    if (question_savedLeft <= 0)
        centreOnMainWindow(*this);
    m_showing = true;
    ModalRunner::exec(*this);
    m_showing = false;
}

void TeMessage::saveErrorPage()
{
    svar = 0;
    recordBatchError();
}

void TeMessage::eMessage_answer(int n)
{
    svar = n;
    done(QDialog::Accepted);
}

void TeMessage::setInsertsOfWindow()
{
    if (questionNr == 6)
        str1 = QString::number(tal1);
    else if (questionNr >= 22 && questionNr <= 25)
        str4 = millimetres(tal1) + QStringLiteral(", ") + millimetres(tal2);
}

void TeMessage::setButtons()
{
    const QuestionLayout& layout = questionLayout(questionNr);
    QChar* keys[] = { &mb1Key, &mb2Key, &mb3Key };
    for (int i = 0; i < 3; ++i) {
        const QuestionButton& spec = layout.buttons[i];
        QString caption;
        if (spec.caption == kButtonFromStr3)
            caption = str3;
        else if (spec.caption == kButtonFromStr4)
            caption = str4;
        else if (spec.caption != kButtonHidden)
            caption = lang_get_text(spec.caption, programSettings().languageIndex);
        QPushButton* b = button(i + 1);
        b->setText(caption);
        b->setVisible(!caption.isEmpty());
        *keys[i] = spec.key > 0 ? lang_get_text(spec.key, programSettings().languageIndex).at(0) : QChar();
    }
}

void TeMessage::FormShow()
{
    if (question_savedLeft > 0)
        move(question_savedLeft, question_savedTop);
    const QuestionLayout& layout = questionLayout(questionNr);
    setWindowTitle(lang_get_text(layout.title, programSettings().languageIndex));
    setInsertsOfWindow();
    memo->setPlainText(
        lang_get_text_params(questionNr + 10000, programSettings().languageIndex, str1, str2, str3, str4));

    const int buttonTop = kTextTop + fitMessageTextHeight(*memo) + 30;
    const int lefts[]
        = { kTextLeft, kTextLeft + (kTextWidth - kButtonWidth) / 2, kTextLeft + kTextWidth - kButtonWidth };
    for (int i = 0; i < 3; ++i)
        button(i + 1)->move(lefts[i], buttonTop);
    setFixedHeight(buttonTop + kButtonHeight + kBottomMargin);

    setButtons();
    for (int i = 1; i <= 3; ++i)
        button(i)->setDefault(i == layout.focus);
    if (QPushButton* focused = button(layout.focus))
        focused->setFocus();
}

void TeMessage::FormKeyPress(QChar key)
{
    if (key >= u'a' && key <= u'z')
        key = key.toUpper();
    const QChar keys[] = { mb1Key, mb2Key, mb3Key };
    for (int i = 0; i < 3; ++i) {
        if (!keys[i].isNull() && keys[i] == key && !button(i + 1)->isHidden()) {
            eMessage_answer(i + 1);
            return;
        }
    }
}

void TeMessage::reject()
{
    svar = 0;
    svar = questionLayout(questionNr).escape;
    if (svar > 0)
        done(QDialog::Accepted);
}

void TeMessage::keyPressEvent(QKeyEvent* event)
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

void TeMessage::hideEvent(QHideEvent* event)
{
    if (question_savedLeft == -1) {
        question_savedLeft = x();
        question_savedTop = y();
    }
    QDialog::hideEvent(event);
}

TeMessage& eMessage()
{
    // Lives until the process ends, like every form of the program.
    static TeMessage* form = new TeMessage();
    return *form;
}
