// Shared main of every test program: an application object on the offscreen platform (a
// QApplication for the user-interface tests, a QGuiApplication for the layers below, which do
// not link Qt Widgets), and QUELT_TEST_DATA naming the build's program folder (the language files
// and the shipped settings file).
#include <gtest/gtest.h>

#ifdef QUELT_TEST_WIDGETS
#include "ui/message_windows.h"

#include <QApplication>
using TestApplication = QApplication;

// No test leaves the program's message windows installed for the next: a test that starts the
// program and one that shows an error without a handler would otherwise wait on a window.
class FreshMessageWindows : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override { uninstallMessageWindows(); }
};
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QUELT_TEST_DATA"))
        qputenv("QUELT_TEST_DATA", QUELT_PROGRAM_DIR);
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
#ifdef QUELT_TEST_WIDGETS
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshMessageWindows);
#endif
    return RUN_ALL_TESTS();
}
