// Enter and Esc of the forms.
#include "ui/dialog_keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace
{

// Turns Enter into the form's OK, both in a grid's cell editors and in the form itself. In a cell,
// this delegate filters the editor's key presses, commits and closes the editor, and queues OK for
// the event loop. Elsewhere a form passes its key events to take_ok_cancel_key, which calls OK or
// Cancel directly, and can first ask is_enter_in whether the focus calls for something else.
class OkOnEnterDelegate : public QStyledItemDelegate
{
public:
    OkOnEnterDelegate(QAbstractItemView* grid, std::function<void()> ok, bool eachKey)
        : QStyledItemDelegate(grid)
        , m_ok(std::move(ok))
        , m_eachKey(eachKey)
    {
    }

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && m_eachKey) {
            auto* self = const_cast<OkOnEnterDelegate*>(this);
            // textEdited fires for the user's typing but not for setText, so text loaded into the
            // editor by code is not committed back. The cast is needed because createEditor is
            // const and the signal is not.
            connect(line, &QLineEdit::textEdited, self, [self, line] { Q_EMIT self->commitData(line); });
        }
        return editor;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(watched);
        if (!editor || event->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter with a modifier held, such as Shift, keeps the standard delegate handling.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || key->modifiers() != Qt::NoModifier)
            return QStyledItemDelegate::eventFilter(watched, event);
        // Committed before closing, since closing alone would drop the typed text.
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        // OK runs once the editor is gone, not from within its own key handling.
        QMetaObject::invokeMethod(this, m_ok, Qt::QueuedConnection);
        // The key is consumed, so the line edit does not handle it a second time.
        return true;
    }

private:
    std::function<void()> m_ok;
    bool m_eachKey = false;
};

} // namespace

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

void ok_on_enter_in_cells(QAbstractItemView* grid, std::function<void()> ok, bool eachKey)
{
    // The view does not own its delegate; the grid passed to the constructor as parent deletes it.
    grid->setItemDelegate(new OkOnEnterDelegate(grid, std::move(ok), eachKey));
}

bool is_enter_in(const QKeyEvent* event, const QWidget* area)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // isAncestorOf is false for the area itself and when no widget has the focus, so only a
    // focused descendant counts.
    return enter && area->isAncestorOf(QApplication::focusWidget());
}
