// Modal windows, shown for real or answered by an installed handler.
#include "ui/modal_runner.h"

#include <QDialog>
#include <QMessageBox>

namespace {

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
        return result;
    }
    return dialog.exec();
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
