// The font families the program asks for, as this system draws them.
#include "platform/fonts.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

// Checks font lookup against the families Qt's database reports on the machine running the tests,
// so the outcome depends on the fonts installed there.
TEST(Fonts, DefaultFamiliesMapToInstalledOnes)
{
    for (const QString& family : { kDefaultProjectFont, kDefaultApplicationFont }) {
        SCOPED_TRACE(family.toStdString());
        EXPECT_TRUE(fontInstalled(family));
        EXPECT_TRUE(QFontDatabase::families().contains(installedFontFamily(family)));
    }
}

TEST(Fonts, InstalledFamilyIsItselfAndAMissingOneIsMissing)
{
    const QString installed = QFontDatabase::families().value(0);
    ASSERT_FALSE(installed.isEmpty());
    // The upper-cased request must come back in the database's own spelling, so the lookup has to
    // ignore case.
    EXPECT_EQ(installedFontFamily(installed.toUpper()), installed);
    EXPECT_FALSE(fontInstalled(QStringLiteral("No Such Family 4711")));
    EXPECT_TRUE(installedFontFamily(QString()).isEmpty());
    EXPECT_TRUE(fontStandIns(QStringLiteral("No Such Family 4711")).isEmpty());
}
