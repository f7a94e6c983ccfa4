// The monitor maximise test window's report file and placement.
#include "ui/shell/max_test_form.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Checks the report file on its own, then the placement worked out from a report, then the form
// that produces one. The form gets this two-monitor desktop and its report path through its
// members, so the expected geometry is the same on whatever screen runs the test.
const MonitorList kMonitors = {
    { QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), true },
    { QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 994), false },
};

} // namespace

TEST(MaxTestForm, ReportRoundTripsAndRejectsGarbage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/monitor.info"));
    // The folder "sub" does not exist yet, so writing the report has to create it.
    ASSERT_TRUE(writeMaxTestReport(path, { 1, QRect(2000, 10, 640, 480), true }));
    const auto r = readMaxTestReport(path);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->monitor, 1);
    EXPECT_EQ(r->bounds, QRect(2000, 10, 640, 480));
    EXPECT_TRUE(r->maximised);

    QFile bad(dir.filePath(QStringLiteral("bad.info")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("1\nten\n");
    bad.close();
    EXPECT_FALSE(readMaxTestReport(bad.fileName()).has_value());
    EXPECT_FALSE(readMaxTestReport(dir.filePath(QStringLiteral("missing"))).has_value());
}

TEST(MaxTestForm, StoredPositionMustLieOnTheDesktop)
{
    // The monitors reach 1920 + 1280 = 3200 across and 1080 down; a corner exactly on those limits
    // is accepted, 3201 or a negative x is not.
    EXPECT_EQ(maxTestRestorePlacement({ 0, QRect(3200, 1080, 300, 200), false }, kMonitors),
        QRect(3200, 1080, 300, 200));
    EXPECT_FALSE(maxTestRestorePlacement({ 0, QRect(3201, 100, 300, 200), false }, kMonitors).has_value());
    EXPECT_FALSE(maxTestRestorePlacement({ 0, QRect(-5, 100, 300, 200), false }, kMonitors).has_value());
}

TEST(MaxTestForm, MaximiseReportsWhatItFound)
{
    QTemporaryDir dir;
    TformMaxTest form;
    form.monitors = [] { return kMonitors; };
    form.reportPath = dir.filePath(QStringLiteral("monitor.info"));
    form.setGeometry(100, 100, 360, 420);
    form.Maximize_Now(1);
    EXPECT_EQ(form.geometry(), kMonitors[1].workArea);
    EXPECT_EQ(form.Edit8->text(), QStringLiteral("Ja"));
    EXPECT_EQ(form.Edit3->text(), QStringLiteral("nej"));
    EXPECT_EQ(form.Edit5->text(), QStringLiteral("->JA"));
    // The window already fills the work area, so Edit8 turns from "Ja" to "Nej".
    form.Maximize_Now(1); // already there
    EXPECT_EQ(form.Edit8->text(), QStringLiteral("Nej"));
    // Only indexes 0 and 1 exist; the report read below must still name monitor 1.
    form.Maximize_Now(5); // no such monitor
    EXPECT_EQ(form.Edit8->text(), QStringLiteral("Nej"));
    // Closing writes the report, so it has to come before the read.
    form.FormClose();
    const auto r = readMaxTestReport(form.reportPath);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->maximised);
    EXPECT_EQ(r->monitor, 1);
}
