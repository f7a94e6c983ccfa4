// The headless command's message, question and progress services: messages go to stderr with
// their numbers, a question is answered by the subcommand's documented answer or stops the
// command, and the progress is one line on stderr while stderr is a terminal.
#pragma once

#include "model/error_service.h"
#include "model/progress_service.h"
#include "model/question_service.h"

#include <QString>
#include <map>

// With QUELT_STARTUP_TIMES set, writes "quelt-cli: `what` at N ms since the epoch" to stderr, so
// that a benchmark that started the command can tell its start and open from its job.
void cli_report_time(const char* what);

// Writes "title: body" of every message to stderr.
class CliMessages final : public ErrorWindowView
{
public:
    void visa(qint32 nr, const QString& title, const QString& body, bool information) override;
    void errorMsg_close() override { }
    bool isShowing() const override { return false; }
    // Error messages written so far (information messages do not count).
    int errorCount() const { return m_errors; }

private:
    int m_errors = 0;
};

// Answers the questions a subcommand documents; any other question is told on stderr as the
// command's stop (error 1642, with the question's text) and answered as Escape answers it.
class CliQuestions final : public QuestionWindowView
{
public:
    int visashowmodal(const QuestionWindowContent& question) override;
    bool isShowing() const override { return false; }
    // The answer (1 to 3) question `questionNr` gets from now on.
    void setAnswer(qint32 questionNr, int answer) { m_answers[questionNr] = answer; }
    // A question came that has no documented answer: the command has to stop.
    bool unanswered() const { return m_unanswered; }

private:
    std::map<qint32, int> m_answers;
    bool m_unanswered = false;
};

// The progress of the running job as one line "title: n / m" on stderr, rewritten in place;
// nothing when stderr is no terminal, so that logs of scripts stay clean.
class CliProgress final : public ProgressWindowView
{
public:
    explicit CliProgress(bool terminal)
        : m_terminal(terminal)
    {
    }
    void setTitle(const QString& title) override { m_title = title; }
    void setCancellable(bool) override { }
    void showForm(qint32, bool) override { m_visible = true; }
    void hideForm() override;
    bool isFormVisible() const override { return m_visible; }
    void showBar(ProgressBar bar, qint32 value, qint32 maximum, bool paintNow) override;

private:
    bool m_terminal;
    bool m_visible = false;
    bool m_lineShown = false;
    QString m_title;
    QString m_lastLine;
};

// The three services, installed while one lives.
class CliReports
{
public:
    explicit CliReports(bool progressOnTerminal);
    ~CliReports();
    CliReports(const CliReports&) = delete;
    CliReports& operator=(const CliReports&) = delete;

    CliMessages messages;
    CliQuestions questions;
    CliProgress progress;
};

// Writes one line of text to stdout or stderr, in UTF-8.
void cli_print(const QString& text);
void cli_print_error(const QString& text);
