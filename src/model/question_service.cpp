// The questions: inserts, what the window shows from the question tables and the language
// texts, batch mode, and the window that asks them.
#include "model/question_service.h"

#include "model/batch_errors.h"
#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/question_tables.h"
#include "platform/pending_events.h"

#include <QDebug>
#include <QLocale>
#include <QScopeGuard>
#include <utility>

namespace
{

// A length in 1/10000 mm as millimetres: the shortest decimal text, user's decimal separator.
QString millimetres(qint32 value)
{
    return QString::number(value / 10000.0, 'f', QLocale::FloatingPointShortest)
        .replace(u'.', QLocale().decimalPoint());
}

} // namespace

void TeMessage::visashowmodal()
{
    // Asking from here on: the pending events run before the window is up, and a progress
    // window's show timer among them must see the question and wait.
    const bool askingBefore = std::exchange(m_asking, true);
    const auto restore = qScopeGuard([&] { m_asking = askingBefore; });
    processPendingEvents();
    if (printBatchMode) {
        saveErrorPage();
        return;
    }
    const QuestionWindowContent question = FormShow();
    if (m_window) {
        svar = m_window->visashowmodal(question);
        return;
    }
    svar = question.escape;
    qWarning().noquote() << QStringLiteral("%1 %2: %3 (answered %4 without a question window)")
                                .arg(question.title)
                                .arg(questionNr)
                                .arg(question.text)
                                .arg(svar);
}

void TeMessage::saveErrorPage()
{
    svar = 0;
    const QuestionWindowContent question = FormShow();
    recordBatchError(question.title + QStringLiteral(": ") + question.text);
}

void TeMessage::setInsertsOfWindow()
{
    if (questionNr == 6)
        str1 = QString::number(tal1);
    else if (questionNr >= 22 && questionNr <= 25)
        str4 = millimetres(tal1) + QStringLiteral(", ") + millimetres(tal2);
}

QuestionWindowContent TeMessage::FormShow()
{
    setInsertsOfWindow();
    const QuestionLayout& layout = questionLayout(questionNr);
    QuestionWindowContent q;
    q.questionNr = questionNr;
    q.title = lang_get_text(layout.title, programSettings().languageIndex);
    q.text
        = lang_get_text_params(questionNr + 10000, programSettings().languageIndex, str1, str2, str3, str4);
    for (int i = 0; i < 3; ++i) {
        const QuestionButton& spec = layout.buttons[i];
        if (spec.caption == kButtonFromStr3)
            q.captions[i] = str3;
        else if (spec.caption == kButtonFromStr4)
            q.captions[i] = str4;
        else if (spec.caption != kButtonHidden)
            q.captions[i] = lang_get_text(spec.caption, programSettings().languageIndex);
        q.keys[i] = spec.key > 0 ? lang_get_text(spec.key, programSettings().languageIndex).at(0) : QChar();
    }
    q.focus = layout.focus;
    q.escape = layout.escape;
    return q;
}

bool TeMessage::isShowing() const
{
    return m_asking || (m_window && m_window->isShowing());
}

QuestionWindowView* TeMessage::installWindow(QuestionWindowView* window)
{
    return std::exchange(m_window, window);
}

TeMessage& eMessage()
{
    // Lives until the process ends, like every form of the program.
    static TeMessage* service = new TeMessage();
    return *service;
}
