// Enter and Esc of the forms.
#include "ui/dialog_keys.h"

#include <QKeyEvent>

bool take_ok_cancel_key(
    QKeyEvent* event, const std::function<void()>& ok, const std::function<void()>& cancel)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        ok();
        return true;
    case Qt::Key_Escape:
        event->accept();
        cancel();
        return true;
    default:
        return false;
    }
}
