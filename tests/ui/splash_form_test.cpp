// The splash and About window: its steps, the About window's closing keys and clicks, and the
// credit panel's link.
#include "platform/shell.h"
#include "support/shipped_language.h"
#include "ui/modal_runner.h"
#include "ui/shell/splash_form.h"
#include "ui/shell/ui_language.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace
{

void click(QWidget* w)
{
    const QPointF p(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, {}, {});
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

void press(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &event);
}

TEST(SplashForm, ShowsTheNameAndVersionAndCountsItsSteps)
{
    TsplashScreen splash;
    EXPECT_EQ(splashScreen(), &splash);
    EXPECT_EQ(splash.progNamn->text(), QStringLiteral("Quelt"));
    EXPECT_EQ(splash.versionString, QStringLiteral("2.3.2"));
    EXPECT_EQ(splash.verString->text(), QStringLiteral("Version 2.3.2"));
    EXPECT_EQ(splash.size(), QSize(435, 411));
    EXPECT_EQ(splash.pgMax(), 175);
    // The gauge moves by frames of seven steps.
    for (int i = 0; i < 3; ++i)
        increaseProgressBar();
    EXPECT_EQ(splash.pgTag(), 3);
    EXPECT_EQ(splash.pg->value(), 0);
    for (int i = 0; i < 4; ++i)
        increaseProgressBar();
    EXPECT_EQ(splash.pgTag(), 7);
    EXPECT_EQ(splash.pg->value(), 7);
    EXPECT_TRUE(splash.synPanel->isHidden());
    // Texts without a font of their own are in the program's font, not the system's first family.
    for (const QLabel* l : { splash.T1, splash.verString, splash.l1 })
        EXPECT_EQ(l->font().family().toStdString(), QApplication::font().family().toStdString())
            << l->objectName().toStdString();
}

// Counts the paints of one widget and the value its gauge showed at the last.
class GaugePaints : public QObject
{
public:
    explicit GaugePaints(QProgressBar& bar)
        : m_bar(bar)
    {
        bar.installEventFilter(this);
    }
    int paints = 0;
    int lastPaintedValue = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_bar && event->type() == QEvent::Paint) {
            ++paints;
            lastPaintedValue = m_bar.value();
        }
        return false;
    }

private:
    QProgressBar& m_bar;
};

// A paint waits for the display: the gauge is painted once per frame of its way, not per step,
// and ends painted full.
TEST(SplashForm, PaintsTheGaugeOncePerFrameAndEndsFull)
{
    TsplashScreen splash;
    splash.show();
    QApplication::processEvents();
    GaugePaints counted(*splash.pg);
    for (int i = 0; i < kStartupSteps; ++i)
        increaseProgressBar();
    EXPECT_EQ(splash.pgTag(), kStartupSteps);
    EXPECT_EQ(counted.paints, kGaugeFrames);
    EXPECT_EQ(counted.lastPaintedValue, kStartupSteps);
}

TEST(SplashForm, KeysAndClicksDoNothingWhileItIsTheSplash)
{
    TsplashScreen splash;
    splash.show();
    press(&splash, Qt::Key_Escape);
    click(splash.Image1);
    EXPECT_TRUE(splash.isVisible());
}

TEST(SplashForm, TheAboutWindowClosesOnAnyKeyAndOnThePictureOrName)
{
    TsplashScreen splash;
    splash.turnIntoAboutWindow();
    EXPECT_EQ(splash.size(), QSize(441, 440));
    EXPECT_TRUE(splash.pg->isHidden());
    EXPECT_FALSE(splash.synPanel->isHidden());
    EXPECT_FALSE(splash.isVisible());

    struct Case {
        const char* name;
        std::function<void(TsplashScreen&)> act;
        int result; // 2 closes the window; 0 leaves it open
    };
    const Case cases[] = {
        { "Escape", [](TsplashScreen& s) { press(&s, Qt::Key_Escape); }, 2 },
        { "Enter", [](TsplashScreen& s) { press(&s, Qt::Key_Return); }, 2 },
        { "a letter", [](TsplashScreen& s) { press(&s, Qt::Key_A, QStringLiteral("a")); }, 2 },
        { "the picture", [](TsplashScreen& s) { click(s.Image1); }, 2 },
        { "the name", [](TsplashScreen& s) { click(s.progNamn); }, 2 },
        { "the version label", [](TsplashScreen& s) { click(s.verString); }, 0 },
        { "a credit label", [](TsplashScreen& s) { click(s.Label1); }, 0 },
        { "the credit panel", [](TsplashScreen& s) { click(s.synPanel); }, 0 },
    };
    QStringList opened;
    Shell::setOpener([&](const QUrl& url) {
        opened.append(url.toString());
        return true;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedModalHandler handler([&](QDialog& d) {
            d.setResult(0);
            c.act(static_cast<TsplashScreen&>(d));
            return d.result();
        });
        splash.showAbout(nullptr);
        EXPECT_EQ(splash.result(), c.result);
    }
    Shell::resetOpener();
    EXPECT_EQ(opened, QStringList { QString::fromLatin1(kPdfLibraryAddress) });
}

// The About window's credit lines and the PDF library's notice speak the interface language,
// and follow a change of it.
class SplashFormLanguage : public ShippedLanguage
{
protected:
    void TearDown() override
    {
        programSettings().languageIndex = 2;
        apply_ui_language(2, false);
        ShippedLanguage::TearDown();
    }
};

TEST_F(SplashFormLanguage, TheCreditTextsFollowTheInterfaceLanguage)
{
    TsplashScreen splash;
    for (int column : { 1, 2 }) {
        SCOPED_TRACE(column);
        programSettings().languageIndex = column;
        ASSERT_TRUE(apply_ui_language(column, false));
        const QLabel* credits[] = { splash.Label1, splash.T1, splash.signLabel, splash.l1 };
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(credits[i]->text().isEmpty());
            EXPECT_EQ(credits[i]->text(), lang_get_text(13400 + i, column));
        }
    }
    EXPECT_NE(lang_get_text(13400, 1), lang_get_text(13400, 2));
}

} // namespace
