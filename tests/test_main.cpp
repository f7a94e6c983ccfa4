// Shared main of every test program: a QApplication on the offscreen platform, so widget
// code runs without a display, and QUELT_TEST_DATA naming the build's program folder (the
// language files and the shipped settings file).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QUELT_TEST_DATA"))
        qputenv("QUELT_TEST_DATA", QUELT_PROGRAM_DIR);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
