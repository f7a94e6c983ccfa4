// The main block: creates the application and the main window and runs the event loop.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quelt"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quelt"));
    window.resize(1200, 800);
    window.show();
    return app.exec();
}
