// The mark of a translated field.
#include "ui/translation_mark.h"

#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/translation_slots.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>

namespace
{

// "The text is kept in each translation language; this is the one in use."
constexpr int kHint = 11095;
// The mark's distance from the left edge of its column.
constexpr int kMarkIndent = 10;

// Places a mark over its column whenever the grid's size or place changes.
class MarkOverColumn : public QObject
{
public:
    // The mark is the parent, so this object is deleted with it and no caller has to keep or free
    // it.
    MarkOverColumn(QLabel* mark, QTableView* grid, int column)
        : QObject(mark)
        , m_mark(mark)
        , m_grid(grid)
        , m_column(column)
    {
    }

    void place()
    {
        // The strip is looked up on each call and is null once the mark is gone; a destroyed grid
        // also leaves nothing to measure.
        QWidget* strip = m_mark ? m_mark->parentWidget() : nullptr;
        if (!strip || !m_grid)
            return;
        // The column's left edge in the viewport, scrolled as the user sees it, in the strip.
        const QPoint edge(m_grid->columnViewportPosition(m_column), 0);
        // The grid and the strip may have different parents, so both points go through screen
        // coordinates. With the column's edge at 620 on the screen and the strip's left at 500, x
        // is 120 and the mark lands at 130. A column scrolled off to the left gives a negative x.
        const int x = m_grid->viewport()->mapToGlobal(edge).x() - strip->mapToGlobal(QPoint(0, 0)).x();
        m_mark->move(x + kMarkIndent, (strip->height() - m_mark->height()) / 2);
    }

protected:
    // Only watches: the base class returns false, so the event still reaches its widget. Moving
    // the mark sends no resize or move to the watched widgets, so placing it does not call this
    // filter again.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show)
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QLabel> m_mark;
    QPointer<QTableView> m_grid;
    int m_column;
};

} // namespace

QLabel* new_translation_mark(QWidget* parent, const char* name)
{
    auto* mark = new QLabel(QStringLiteral("\u25CF"), parent);
    mark->setObjectName(QString::fromLatin1(name));
    mark->hide();
    return mark;
}

// The row has no parent yet, so the caller must put it in a layout or on a widget, which then
// takes it over.
QHBoxLayout* translation_marked_row(QWidget* field, QLabel* mark)
{
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(mark);
    return row;
}

QWidget* translation_marked_grid(QWidget* parent, QWidget* grid, QLabel* mark)
{
    auto* page = new QWidget(parent);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(grid, 1);
    auto* panel = new QVBoxLayout;
    panel->addWidget(mark);
    // The stretch takes the height left below the mark and so holds it at the top.
    panel->addStretch();
    row->addLayout(panel);
    return page;
}

void set_translation_mark_hint(QLabel* mark)
{
    // The tool tip is a plain string fixed at this moment, so it must be set again after the
    // interface language changes.
    mark->setToolTip(lang_get_text(kHint, programSettings().languageIndex));
}

void show_translation_mark(QLabel* mark, TranslatedIn owner)
{
    set_translation_mark_hint(mark);
    // For the project, languages count only when it has a folder; without one the mark stays
    // hidden.
    const bool translated = owner == TranslatedIn::Library
        ? translation_count_lib_languages() > 0
        : !doc().projectFolder.isEmpty() && translation_count_languages() > 0;
    mark->setVisible(translated);
}

void keep_translation_mark_over_column(QLabel* mark, QTableView* grid, int column)
{
    auto* follower = new MarkOverColumn(mark, grid, column);
    // The follower is the context of each connection, so the connections end when it is deleted
    // with the mark.
    QObject::connect(
        grid->horizontalHeader(), &QHeaderView::sectionResized, follower, [follower] { follower->place(); });
    QObject::connect(
        grid->horizontalScrollBar(), &QScrollBar::valueChanged, follower, [follower] { follower->place(); });
    QObject::connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, follower,
        [follower] { follower->place(); });
    grid->viewport()->installEventFilter(follower);
    // The mark must already have a parent here, since it is used without a check.
    mark->parentWidget()->installEventFilter(follower);
    follower->place();
}
