// Finding the help page of a context number (the language's page, its main page, then the
// fallback language's) and opening it through the replaceable opener.
#include "platform/help.h"
#include "platform/shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace
{

// Two language folders, "sv/" and "en/", holding the pages the test names.
class HelpFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("sv")));
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("en")));
    }
    void TearDown() override { Shell::resetOpener(); }

    QString folder(const char* language) const
    {
        return m_root.filePath(QString::fromLatin1(language)) + '/';
    }
    void addPage(const char* language, int context)
    {
        QFile page(folder(language) + Help::pageName(context));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    }

    QTemporaryDir m_root;
};

} // namespace

TEST(Help, PageNameIsTheContextNumber)
{
    EXPECT_EQ(Help::pageName(10), QStringLiteral("10.html"));
    EXPECT_EQ(Help::pageName(2062), QStringLiteral("2062.html"));
}

TEST_F(HelpFolders, ResolvesTheContextThenTheMainPageThenTheFallbackLanguage)
{
    addPage("sv", 10);
    addPage("sv", 120);
    addPage("en", 10);
    addPage("en", 120);
    addPage("en", 570);
    struct Case {
        const char* name;
        const char* language; // the language folder asked for; "none" has no pages at all
        int context;
        const char* expected; // folder and page, or "" for none
    };
    const Case cases[] = {
        { "the language's own page", "sv", 120, "sv/120.html" },
        { "the language's main page", "sv", 10, "sv/10.html" },
        // The language has a main page: it stands in for a context of its own that is missing,
        // even when the fallback language has that context.
        { "a missing context shows the language's main page", "sv", 570, "sv/10.html" },
        { "an unknown context shows the main page", "en", 9999, "en/10.html" },
        { "a language without pages falls back to the context's page", "none", 570, "en/570.html" },
        { "and to the fallback's main page", "none", 50, "en/10.html" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Help::pageFile(folder(c.language), folder("en"), c.context),
            m_root.filePath(QString::fromLatin1(c.expected)));
    }
}

TEST_F(HelpFolders, NoPageAnywhereResolvesToNothing)
{
    addPage("sv", 120); // a context page alone is no main page for another context
    EXPECT_TRUE(Help::pageFile(folder("sv"), folder("en"), 50).isEmpty());
    EXPECT_TRUE(Help::pageFile(QString(), QString(), 10).isEmpty());
    EXPECT_EQ(Help::pageFile(folder("sv"), QString(), 120), folder("sv") + "120.html");
}

TEST_F(HelpFolders, OpenPassesThePageToTheOpenerAndReportsItsAnswer)
{
    addPage("en", 10);
    addPage("en", 100);
    QList<QUrl> opened;
    bool openerAnswer = true;
    Shell::setOpener([&](const QUrl& url) {
        opened.append(url);
        return openerAnswer;
    });
    struct Case {
        const char* name;
        int context;
        bool openerAnswer;
        bool expected;
        const char* page; // the page handed to the opener
    };
    const Case cases[] = {
        { "a page that opens", 100, true, true, "en/100.html" },
        { "the main page for a context without one", 300, true, true, "en/10.html" },
        { "the opener fails (no browser)", 100, false, false, "en/100.html" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        openerAnswer = c.openerAnswer;
        QString page;
        EXPECT_EQ(Help::open(folder("sv"), folder("en"), c.context, &page), c.expected);
        EXPECT_EQ(page, m_root.filePath(QString::fromLatin1(c.page)));
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.front(), QUrl::fromLocalFile(page));
    }

    // With no page at all the opener is not asked, and the page looked for is the context's
    // page of the language.
    QFile::remove(folder("en") + "10.html");
    QFile::remove(folder("en") + "100.html");
    opened.clear();
    QString page;
    EXPECT_FALSE(Help::open(folder("sv"), folder("en"), 120, &page));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(page, folder("sv") + "120.html");
}
