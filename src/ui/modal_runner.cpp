// Modal windows, shown for real or answered by an installed handler.
#include "ui/modal_runner.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

// The list of a completer (a file dialog's file name field offers one as the user types) is a
// window of its own: left open when its dialog closes, it would stand over whatever comes next.
void hideCompleterLists(QDialog& dialog)
{
    for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
        QAbstractItemView* list = completer->popup();
        if (list && list->isVisible())
            list->hide();
    }
}

ModalRunner::Handler& installedHandler()
{
    static ModalRunner::Handler handler;
    return handler;
}

// The ordinary pointer over a modal window shown while a command works under the busy cursor
// (a question in the middle of an open): the window waits for the user, not the program.
class ArrowWhileBusy
{
public:
    ArrowWhileBusy()
        : m_busy(QGuiApplication::overrideCursor() != nullptr)
    {
        if (m_busy)
            QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    }
    ~ArrowWhileBusy()
    {
        if (m_busy)
            QGuiApplication::restoreOverrideCursor();
    }
    ArrowWhileBusy(const ArrowWhileBusy&) = delete;
    ArrowWhileBusy& operator=(const ArrowWhileBusy&) = delete;

private:
    bool m_busy;
};

}  // namespace

int ModalRunner::exec(QDialog& dialog)
{
    const ArrowWhileBusy arrow;
    if (const Handler& handler = installedHandler()) {
        const int result = handler(dialog);
        dialog.setResult(result);
        dialog.hide();
        hideCompleterLists(dialog);
        return result;
    }
    const int result = dialog.exec();
    hideCompleterLists(dialog);
    return result;
}

void ModalRunner::setHandler(Handler handler)
{
    installedHandler() = std::move(handler);
}

void ModalRunner::clearHandler()
{
    installedHandler() = nullptr;
}

bool ModalRunner::hasHandler()
{
    return bool(installedHandler());
}

void ModalRunner::showPlainMessage(const QString& title, const QString& text, QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    exec(box);
}
