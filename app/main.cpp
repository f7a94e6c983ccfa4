// The main block: the application object, start-up up to a ready main window, and the
// message loop. A fatal start-up message ends the program before the loop.
#include "ui/shell/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!quelt_main_block(arguments))
        return 1;
    return QApplication::exec();
}
