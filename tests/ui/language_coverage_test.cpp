// Every text number the program asks for has a Swedish and an English text of its own in the
// shipped language files (no column stands in for the other).
// Numbers are found by scanning the sources for lang_get_text...(<number>, visa(<number> (error
// n is text 8000 + n), questionNr = <number> (question n is text 10000 + n), logg_add(<number>
// and the check-log code constants k...Log... = <number> (finding n is text 4000 + n; not the
// logic-group and log-print constants), and from
// the tables of the message and progress windows.
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/question_tables.h"
#include "support/shipped_language.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <set>

namespace
{

// Text numbers named in one source text, each with the place that names it.
void scanSource(const QString& text, const QString& where, std::map<int, QString>& numbers)
{
    struct Pattern {
        QRegularExpression re;
        int base;
    };
    static const Pattern patterns[] = {
        { QRegularExpression(QStringLiteral("\\blang_get_text\\w*\\(\\s*([1-9]\\d*)")), 0 },
        { QRegularExpression(QStringLiteral("\\bvisa\\(\\s*([1-9]\\d*)")), 8000 },
        { QRegularExpression(QStringLiteral("\\bquestionNr\\s*=\\s*([1-9]\\d*)")), 10000 },
        { QRegularExpression(QStringLiteral("\\blogg_add\\(\\s*([1-9]\\d*)\\s*,")), 4000 },
        { QRegularExpression(
              QStringLiteral("\\bk(?!\\w*(?:Logic|Print))\\w*Log\\w*\\s*=\\s*([1-9]\\d*)\\s*;")),
            4000 },
    };
    for (const Pattern& p : patterns) {
        for (auto it = p.re.globalMatch(text); it.hasNext();)
            numbers.emplace(p.base + it.next().captured(1).toInt(), where);
    }
}

std::map<int, QString> numbersInSources()
{
    std::map<int, QString> numbers;
    for (const char* folder : { "src", "app" }) {
        QDirIterator it(QStringLiteral(QUELT_SOURCE_DIR "/") + QLatin1String(folder),
            { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                scanSource(QString::fromUtf8(file.readAll()), file.fileName(), numbers);
        }
    }
    return numbers;
}

std::map<int, QString> numbersInWindowTables()
{
    std::map<int, QString> numbers;
    for (int q = 0; q <= kQuestionCount; ++q) {
        const QuestionLayout& layout = questionLayout(q);
        numbers.emplace(layout.title, QStringLiteral("question title"));
        for (const QuestionButton& b : layout.buttons) {
            if (b.caption > 0)
                numbers.emplace(b.caption, QStringLiteral("question button"));
            if (b.key > 0)
                numbers.emplace(b.key, QStringLiteral("question key"));
        }
        if (questionHasLayout(q))
            numbers.emplace(10000 + q, QStringLiteral("question"));
    }
    for (int kind = 1; kind <= kProgressJobKinds; ++kind) {
        const ProgressJobKind* k = progressJobKind(kind);
        numbers.emplace(k->title, QStringLiteral("progress title"));
        for (int label : k->labels)
            if (label > 0)
                numbers.emplace(label, QStringLiteral("progress label"));
    }
    // Error window titles, its OK button and the progress window's cancel button.
    for (int n : { 4310, 4312, 1100, 1101 })
        numbers.emplace(n, QStringLiteral("message windows"));
    return numbers;
}

TEST(LanguageCoverage, FindsTheNumbersACallNames)
{
    std::map<int, QString> found;
    scanSource(
        QStringLiteral(
            "a = lang_get_text_params(4908, programSettings().languageIndex, p); errorMsg().visa( 35);\n"
            "eMessage().questionNr = 64; lang_get_text(n, 2);\n"
            "logg_add(2240, page, x, y); constexpr qint32 kMissingTranslationLog = 2143; logg_add(code, 1, "
            "2, 3);\n"
            "constexpr int kLogicGroupConnection = 99999; constexpr int kLogPrintLinesPerPage = 27;"),
        QStringLiteral("sample"), found);
    EXPECT_EQ((std::set<int> { 4908, 6143, 6240, 8035, 10064 }), [&] {
        std::set<int> keys;
        for (const auto& [n, where] : found)
            keys.insert(n);
        return keys;
    }());
}

class LanguageCoverageTest : public ShippedLanguage
{
protected:
    // Fails once for every number the program asks for that has no text of its own in
    // language column `column`.
    static void expectEveryTextIn(int column)
    {
        std::map<int, QString> numbers = numbersInSources();
        numbers.merge(numbersInWindowTables());
        ASSERT_GT(numbers.size(), 150u);
        ASSERT_TRUE(lang_open_files());
        for (const auto& [n, where] : numbers) {
            const QString text = lang_get_text_opened_exact(n, column);
            EXPECT_FALSE(text.startsWith(QStringLiteral("?(")))
                << "text " << n << " column " << column << " (" << where.toStdString() << ")";
        }
        lang_close_files();
    }
};

TEST_F(LanguageCoverageTest, EveryTextTheProgramAsksForHasEnglish)
{
    expectEveryTextIn(kFallbackLanguageColumn);
}

TEST_F(LanguageCoverageTest, EveryTextTheProgramAsksForHasSwedish)
{
    expectEveryTextIn(1);
}

// Texts the scan cannot see (tables of forms, numbers computed at run time) are shipped in
// both languages too: every number the sources of data/lang give in English has Swedish.
TEST_F(LanguageCoverageTest, EveryShippedEnglishTextHasSwedish)
{
    std::map<int, QString> english;
    const QRegularExpression row(QStringLiteral("^(\\d+)\\s+2\\s"));
    QDirIterator it(QStringLiteral(QUELT_SOURCE_DIR "/data/lang"), { QStringLiteral("*.txt") }, QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (const QRegularExpressionMatch m = row.match(line); m.hasMatch())
                english.emplace(m.captured(1).toInt(), it.fileName());
        }
    }
    ASSERT_GT(english.size(), 900u);
    ASSERT_TRUE(lang_open_files());
    for (const auto& [n, file] : english) {
        EXPECT_FALSE(lang_get_text_opened_exact(n, 1).startsWith(QStringLiteral("?(")))
            << "text " << n << " (" << file.toStdString() << ")";
    }
    lang_close_files();
}

TEST_F(LanguageCoverageTest, NamesItsLanguagesAndDatePatterns)
{
    for (int column : { 1, 2 }) {
        SCOPED_TRACE(column);
        EXPECT_FALSE(lang_get_text(2, column).startsWith(u'?'));
        EXPECT_TRUE(lang_get_text(5, column).contains(QStringLiteral("##1")));
    }
    EXPECT_EQ(lang_get_text(2, 2), QStringLiteral("English"));
    EXPECT_EQ(lang_get_text(2, 1), QStringLiteral("Svenska"));
}

// The help and getting-started pages tell where the commands are that only a popup menu or a
// sub-menu holds, and name them (and the ribbon tabs) by the captions the program shows.
TEST_F(LanguageCoverageTest, HelpPagesNameCommandsByTheirCaptions)
{
    // 605 "Insert a new page", 627 spreadsheet export, 1173 "Add component", 117 "Components",
    // 51 "New", 52 "Project", 54 "Symbol library", 73 and 74 the "Home" and "Project" tabs,
    // 200 "Symbol" (its button's hint: 421 "Insert symbol"), 2110 the project settings' "Project name" that
    // the title block prints, 1101 "Cancel", 2132 the project settings' "Drawing heads" tab
    // (a page opens only when its page type has one), 135 "Generate all lists", 170 "Insert" and
    // 172 "Connection graphic..." (wires come from connections lined up, turned by corners);
    // 205 and 207 the hints "Insert terminal" and "Insert cable" (terminals and cables sit on a
    // wire, a cable one mark per core), and on the cable dialog's page its "Cable type", "Cores",
    // "Used at" and "Pick a cable of the project" (1905, 1903, 1929, 1925); on the terminal
    // dialog's page its "Connectable sides" and the four sides (1381, 12700 to 12703), and
    // "Rotate and mirror" (541) that turns a terminal to face a wire that runs across.
    const std::vector<int> popupCommands = { 605, 627, 1173, 117, 74, 51, 54 };
    const std::vector<int> firstSteps = { 51, 52, 54, 73, 74, 200, 605, 2132, 135, 170, 172, 205, 207 };
    const std::vector<int> cable = { 207, 1905, 1903, 1929, 1925 };
    const std::vector<int> terminal = { 1381, 12700, 12701, 12702, 12703, 541 };
    struct Case {
        const char* page;
        int language;
        std::vector<int> captions;
    };
    const Case cases[] = {
        { "data/help/en/10.html", 2, popupCommands },
        { "data/help/sv/10.html", 1, popupCommands },
        { "data/help/en/572.html", 2, { 1173 } },
        { "data/help/sv/572.html", 1, { 1173 } },
        { "data/help/en/100.html", 2, { 2110, 1101, 2132 } },
        { "data/help/sv/100.html", 1, { 2110, 1101, 2132 } },
        { "data/help/en/5040.html", 2, cable },
        { "data/help/sv/5040.html", 1, cable },
        { "data/help/en/5080.html", 2, terminal },
        { "data/help/sv/5080.html", 1, terminal },
        { "data/gettingstarted/Getting_started.html", 2, firstSteps },
        { "data/gettingstarted/Kom_igang.html", 1, firstSteps },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        QFile file(QStringLiteral(QUELT_SOURCE_DIR "/") + QLatin1String(c.page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll()).simplified();
        for (int n : c.captions) {
            QString caption = lang_get_text(n, c.language);
            if (n == 200 || n == 205 || n == 207)
                caption = lang_get_text_params(421, c.language, caption.toLower());
            EXPECT_TRUE(
                html.contains(QStringLiteral("<em>") + caption.toHtmlEscaped() + QStringLiteral("</em>")))
                << "text " << n << ": " << caption.toStdString();
        }
    }
}

// A component without layout data stops the layout picker with error 210; like errors 31 and
// 211 it tells where to fix that, by the captions of the component dialog: the "Size" tab, its
// "Layout symbol" and its two sizes.
TEST_F(LanguageCoverageTest, ErrorOfAComponentWithoutLayoutSaysWhereToAddIt)
{
    for (int language : { 1, 2 }) {
        SCOPED_TRACE(language);
        const QString message = lang_get_text(8210, language);
        for (int caption : { 1327, 1332, 1328, 1329 }) {
            const QString quoted = QLatin1Char('"') + lang_get_text(caption, language) + QLatin1Char('"');
            EXPECT_TRUE(message.contains(quoted)) << quoted.toStdString();
        }
    }
}

} // namespace
