// The main block: the application object, start-up up to a ready main window, and the
// message loop. A fatal start-up message ends the program before the loop.
#include "platform/font_configuration_load.h"
#include "platform/huge_pages.h"
#include "platform/startup_timing.h"
#include "ui/shell/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    startupTiming().start();
    // A start fills tens of megabytes of fresh memory (the project's tables, the drawing
    // surfaces); in huge pages that costs a fraction of the page faults.
    reserveHugePageHeap(std::size_t(256) << 20);
    startupTiming().enter(StartupPhase::ApplicationAndForms);
    // The font configuration loads while the application object connects to the display and
    // loads its plugins; the splash's texts need it right after.
    FontConfigurationLoad fontConfiguration;
    QApplication app(argc, argv);
    fontConfiguration.wait();
    startupTiming().enter(StartupPhase::Other);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const int code = quelt_main_block(arguments) ? QApplication::exec() : 1;
    // The windows and work objects go while the application object still exists.
    end_quelt_program();
    return code;
}
