// Modal windows, shown for real or answered by an installed handler.
#include "ui/modal_runner.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialog>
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

}  // namespace

int ModalRunner::exec(QDialog& dialog)
{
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
