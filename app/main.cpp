// The main block: creates the application and the main window and runs the event loop.
#include "library/symbib_slot_access.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quelt"));
    installSymbibSlotAccess();
    TMain_form window;
    window.titleLabel()->setText(QStringLiteral("Quelt"));
    window.quelt_program_started = true;
    window.show();
    window.program_form_resized(false);
    return app.exec();
}
