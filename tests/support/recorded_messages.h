// Test helpers for the layers below the ui: they stand in for the ui's message windows while
// they live, record what was shown and answer the questions.
#pragma once

#include "model/error_service.h"
#include "model/plain_message_service.h"
#include "model/question_service.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <utility>

class ScopedMessageWindows : public ErrorWindowView, public QuestionWindowView
{
public:
    ScopedMessageWindows()
        : m_errorBefore(errorMsg().installWindow(this))
        , m_questionBefore(eMessage().installWindow(this))
    {
    }
    ~ScopedMessageWindows() override
    {
        errorMsg().installWindow(m_errorBefore);
        eMessage().installWindow(m_questionBefore);
    }
    ScopedMessageWindows(const ScopedMessageWindows&) = delete;
    ScopedMessageWindows& operator=(const ScopedMessageWindows&) = delete;

    // The errors shown and the questions asked, by number, in order; the errors' bodies.
    QList<int> errors;
    QStringList errorBodies;
    QList<int> questions;
    // The answer to every question, unless onQuestion gives it.
    int answer = 0;
    std::function<int(const QuestionWindowContent&)> onQuestion;
    // Called after an error was recorded; errorMsg() holds its inserts.
    std::function<void(qint32 nr)> onError;
    // What isShowing() tells.
    bool showing = false;

    void visa(qint32 nr, const QString&, const QString& body, bool) override
    {
        errors.append(nr);
        errorBodies.append(body);
        if (onError)
            onError(nr);
    }
    void errorMsg_close() override { }
    bool isShowing() const override { return showing; }
    int visashowmodal(const QuestionWindowContent& question) override
    {
        questions.append(question.questionNr);
        return onQuestion ? onQuestion(question) : answer;
    }

private:
    ErrorWindowView* m_errorBefore;
    QuestionWindowView* m_questionBefore;
};

// Records the texts of the plain messages shown.
class ScopedPlainMessages
{
public:
    ScopedPlainMessages()
        : m_before(
            installPlainMessageWindow([this](const QString&, const QString& text) { texts.append(text); }))
    {
    }
    ~ScopedPlainMessages() { installPlainMessageWindow(std::move(m_before)); }
    ScopedPlainMessages(const ScopedPlainMessages&) = delete;
    ScopedPlainMessages& operator=(const ScopedPlainMessages&) = delete;

    QStringList texts;

private:
    PlainMessageWindow m_before;
};
