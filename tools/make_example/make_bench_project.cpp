// Writes a project of PAGES circuit pages at industrial density into FOLDER, with the example
// library beside it, for the benchmarks and for trying the program on a large project.
// Usage: make_bench_project FOLDER PAGES
#include "make_example/example_project.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // The pages are opened and their texts measured as the program draws them: with fonts, on
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bool number = false;
    const int pages = argc == 3 ? QString::fromLocal8Bit(argv[2]).toInt(&number) : 0;
    if (!number || pages < 1) {
        std::fprintf(stderr, "usage: make_bench_project FOLDER PAGES (PAGES at least 1)\n");
        return 2;
    }
    // The language texts and the library folder are those of the program beside this one.
    if (!write_bench_project(
            QCoreApplication::applicationDirPath(), QString::fromLocal8Bit(argv[1]), pages)) {
        std::fprintf(stderr, "make_bench_project: cannot write the project into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
