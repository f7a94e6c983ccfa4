// Writes the example project and its library into Example/Example1 of a program folder.
// Usage: make_example <program folder>
#include "make_example/example_project.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_example <program folder>\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    if (!write_example_project(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "make_example: cannot write the example into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
