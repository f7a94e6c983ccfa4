// Shared main of every test program: an application object on the offscreen platform (a
// QApplication for the user-interface tests, a QGuiApplication for the layers below, which do
// not link Qt Widgets), and QUELT_TEST_DATA naming the build's program folder (the language files
// and the shipped settings file).
#ifdef QUELT_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QUELT_TEST_DATA"))
        qputenv("QUELT_TEST_DATA", QUELT_PROGRAM_DIR);
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
