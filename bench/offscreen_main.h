// The main function of the benchmarks that draw texts or show windows: Qt's fonts and widgets
// need an application object, which runs on the offscreen platform when there is no display.
#pragma once

#include <QtGlobal>
#include <benchmark/benchmark.h>

// Creates the application object of type App (QGuiApplication or QApplication) and runs the
// benchmarks named on the command line.
template <class App> int run_offscreen_benchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
