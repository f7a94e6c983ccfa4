// Ctrl+Enter as the line-break marker in text fields and in the cell editors of grids.
#include "ui/line_break_keys.h"

#include "model/text_helpers.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace
{

// Whether the key is Enter or Return with Ctrl held.
bool isLineBreakKey(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        && event.modifiers().testFlag(Qt::ControlModifier);
}

// Inserts the marker into `watched` when it is a text field and the event is Ctrl+Enter.
bool insertLineBreak(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !isLineBreakKey(*static_cast<QKeyEvent*>(event)))
        return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return false;
    edit->insert(QString(kLineBreakMarker));
    return true;
}

class LineBreakFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return insertLineBreak(watched, event) || QObject::eventFilter(watched, event);
    }
};

// The grid's delegate filters the keys of its cell editors before they reach them; it takes
// Ctrl+Enter before its own handling would end the edit.
class LineBreakDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return insertLineBreak(watched, event) || QStyledItemDelegate::eventFilter(watched, event);
    }
};

} // namespace

void insert_line_break_on_ctrl_enter(QLineEdit* edit)
{
    edit->installEventFilter(new LineBreakFilter(edit));
}

void insert_line_break_on_ctrl_enter(QAbstractItemView* grid)
{
    grid->setItemDelegate(new LineBreakDelegate(grid));
}
