// The headless command's message, question and progress services on stderr.
#include "cli_reports.h"

#include "model/language_texts.h"
#include "model/program_settings.h"

#include <QDateTime>
#include <cstdio>

namespace
{

// Error 1642: the command would have to ask the question ##1 (number ##2).
constexpr int kQuestionNotAsked = 1642;
// Message texts are language texts 8000 + the message's number.
constexpr int kMessageTextBase = 8000;

void writeLine(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// A message as the command prints it: its title with its number, then its text.
QString messageLine(const QString& title, const QString& body)
{
    // Texts mark their line breaks with U+00A4.
    QString text = body;
    text.replace(QChar(0x00A4), QLatin1Char('\n'));
    return title + QStringLiteral(": ") + text;
}

} // namespace

void cli_report_time(const char* what)
{
    if (!qEnvironmentVariableIsSet("QUELT_STARTUP_TIMES"))
        return;
    std::fprintf(stderr, "quelt-cli: %s at %lld ms since the epoch\n", what,
        static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stderr);
}

void cli_print(const QString& text)
{
    writeLine(stdout, text);
}

void cli_print_error(const QString& text)
{
    writeLine(stderr, text);
}

void CliMessages::visa(qint32 nr, const QString& title, const QString& body, bool information)
{
    (void)nr;
    if (!information)
        ++m_errors;
    cli_print_error(messageLine(title, body));
}

int CliQuestions::visashowmodal(const QuestionWindowContent& question)
{
    const auto known = m_answers.find(question.questionNr);
    if (known != m_answers.end())
        return known->second;
    m_unanswered = true;
    QString asked
        = question.title.isEmpty() ? question.text : question.title + QStringLiteral(": ") + question.text;
    const int language = programSettings().languageIndex;
    cli_print_error(messageLine(TerrorMsg::title(kQuestionNotAsked),
        lang_get_text_params(
            kMessageTextBase + kQuestionNotAsked, language, asked, QString::number(question.questionNr))));
    return question.escape;
}

void CliProgress::hideForm()
{
    m_visible = false;
    if (m_lineShown)
        std::fputc('\n', stderr);
    m_lineShown = false;
    m_lastLine.clear();
}

void CliProgress::showBar(ProgressBar bar, qint32 value, qint32 maximum, bool paintNow)
{
    (void)bar, (void)paintNow;
    if (!m_terminal || !m_visible || maximum <= 0)
        return;
    const QString line = QStringLiteral("%1: %2 / %3").arg(m_title).arg(value).arg(maximum);
    if (line == m_lastLine)
        return;
    m_lastLine = line;
    // The line is written over in place; "\x1b[K" clears what a longer line left.
    const QByteArray bytes = (QStringLiteral("\r") + line + QStringLiteral("\x1b[K")).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
    m_lineShown = true;
}

CliReports::CliReports(bool progressOnTerminal)
    : progress(progressOnTerminal)
{
    errorMsg().installWindow(&messages);
    eMessage().installWindow(&questions);
    utskriftProgress().installWindow(&progress);
}

CliReports::~CliReports()
{
    utskriftProgress().installWindow(nullptr);
    eMessage().installWindow(nullptr);
    errorMsg().installWindow(nullptr);
}
