// Writes the example project and its library into Example/Example1 of a program folder, and the
// Standard library into its Database folder.
// Usage: make_example <program folder>
#include "make_example/example_project.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_example <program folder>\n");
        return 2;
    }
    // The pages are opened and their texts measured as the program draws them: with fonts, on
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!write_example_project(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "make_example: cannot write the example into %s\n", argv[1]);
        return 1;
    }
    if (!write_standard_library(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "make_example: cannot write the Standard library into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
