// The base of the program's dialogs.
#include "ui/form_base.h"

#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/question_service.h"
#include "platform/pending_events.h"
#include "platform/screens.h"
#include "ui/dialog_keys.h"
#include "ui/library/search_symbib_form.h"
#include "ui/main_window_widget.h"
#include "ui/message_layout.h"
#include "ui/modal_runner.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/ui_language.h"
#include "ui/ui_text_table.h"
#include "ui/window_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <vector>

namespace
{

constexpr int kDiscardChangesQuestion = 10;

// What the user can change in the controls of `form` (not those of the dialogs it holds), one
// entry per control: texts, choices, ticks, the texts and ticks of table cells. A multi-line field
// that only shows something (read-only) is left out. Each entry starts with its control's address
// and the list is sorted: showing a page of a tab widget moves it among its siblings, which
// changes the order in which the controls are found but not what they hold.
QStringList controlState(const QWidget& form)
{
    QStringList state;
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        if (w->window() != &form)
            continue;
        QStringList values;
        if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
            values << line->text();
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            values << QString::number(combo->currentIndex()) << combo->currentText();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (button->isCheckable())
                values << QString::number(int(button->isChecked()));
        } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
            if (!plain->isReadOnly())
                values << plain->toPlainText();
        } else if (const auto* rich = qobject_cast<const QTextEdit*>(w)) {
            if (!rich->isReadOnly())
                values << rich->toPlainText();
        } else if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
            values << QString::number(table->rowCount());
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem* item = table->item(r, c))
                        values << item->text() << QString::number(int(item->checkState()));
        }
        if (!values.isEmpty())
            state << QString::number(quintptr(w), 16) + QChar(0x1f) + values.join(QChar(0x1e));
    }
    state.sort();
    return state;
}

} // namespace

FormBase::FormBase(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::Tool);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_help = new QPushButton(this);
    m_help->setObjectName(QStringLiteral("help"));
    connect(m_ok, &QPushButton::clicked, this, [this] { okClick(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { cancelRequested(); });
    connect(m_help, &QPushButton::clicked, this, [this] { show_help_context(helpContext); });
    applyButtonTexts();
    register_ui_language_window(
        QStringLiteral("FormBase"), this, [this](const UiTexts&) { applyButtonTexts(); });
}

void FormBase::applyButtonTexts()
{
    const int language = programSettings().languageIndex;
    m_ok->setText(lang_get_text(m_okCaption, language));
    m_cancel->setText(lang_get_text(1101, language));
    m_help->setText(lang_get_text(1102, language));
}

void FormBase::setButtonNames(const QString& ok, const QString& cancel, const QString& help)
{
    m_ok->setObjectName(ok);
    m_cancel->setObjectName(cancel);
    m_help->setObjectName(help);
}

void FormBase::setOkCaption(int textNumber)
{
    m_okCaption = textNumber;
    applyButtonTexts();
}

QHBoxLayout* FormBase::buttonRow()
{
    if (!m_row) {
        m_row = new QHBoxLayout;
        m_row->addStretch();
        m_row->addWidget(m_ok);
        m_row->addWidget(m_cancel);
        m_row->addWidget(m_help);
    }
    return m_row;
}

UiTextTable& FormBase::uiTexts()
{
    if (!m_texts)
        m_texts = new UiTextTable(this, QString::fromLatin1(metaObject()->className()));
    return *m_texts;
}

void FormBase::setVisible(bool visible)
{
    // Enter is handled by the form itself (keyPressEvent): no button of the form may become the
    // default one, neither the first in the tab order when the form is shown nor one that takes
    // the focus, or Enter would press it (a "..." beside a field opening its picker). A button a
    // form makes the default itself keeps that.
    if (visible) {
        for (QPushButton* b : findChildren<QPushButton*>()) {
            if (b->window() == this && !b->isDefault())
                b->setAutoDefault(false);
        }
    }
    QDialog::setVisible(visible);
    // Taken after the form's own show handling has filled its controls.
    m_shownState.reset();
    if (visible)
        m_shownState = controlState(*this);
}

bool FormBase::holdsChanges() const
{
    return isVisible() && m_shownState && *m_shownState != controlState(*this);
}

void FormBase::cancelRequested()
{
    if (asksBeforeDiscarding && holdsChanges()) {
        TeMessage& question = eMessage();
        question.questionNr = kDiscardChangesQuestion;
        question.visashowmodal();
        if (question.svar != 1)
            return;
    }
    cancelClick();
}

namespace
{

// The scrolling area of a form too large for its screen: it asks for the whole size of what it
// holds, so that the form opens as large as the screen allows and scrolls only the rest.
class FormBodyArea : public QScrollArea
{
public:
    explicit FormBodyArea(QWidget* parent)
        : QScrollArea(parent)
    {
    }
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        const QSize body = widget() ? widget()->sizeHint() : QSize();
        return body + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
    }
};

} // namespace

void FormBase::keepButtonsOnScreen()
{
    auto* top = qobject_cast<QBoxLayout*>(layout());
    if (!top || !m_row || findChild<FormBodyArea*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    const int rowIndex = top->indexOf(m_row);
    if (rowIndex < 0)
        return;
    ensurePolished();
    top->activate();
    const QSize fits = client_area_of(*this);
    const QSize least = top->totalMinimumSize();
    if (least.width() <= fits.width() && least.height() <= fits.height())
        return;
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("formBody"));
    auto* column = new QBoxLayout(top->direction(), body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(top->spacing());
    // Every item above and below the button row, in order, with its stretch; the widgets of
    // the moved layouts move with them.
    for (int i = 0; i < top->count();) {
        QLayoutItem* item = top->itemAt(i);
        if (item == m_row) {
            ++i;
            continue;
        }
        const int stretch = top->stretch(i);
        top->takeAt(i);
        if (QWidget* widget = item->widget()) {
            column->addWidget(widget, stretch, item->alignment());
            delete item;
        } else if (QLayout* inner = item->layout()) {
            column->addLayout(inner, stretch);
        } else {
            column->addItem(item);
            column->setStretch(column->count() - 1, stretch);
        }
    }
    auto* area = new FormBodyArea(this);
    area->setObjectName(QStringLiteral("formBodyArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(body);
    top->insertWidget(0, area, 1);
}

int FormBase::showCentred()
{
    return show_dialog_centred(*this);
}

int FormBase::showBeside(const QPoint& point)
{
    return show_dialog_beside(*this, point);
}

void FormBase::keyPressEvent(QKeyEvent* event)
{
    // A multi-line field takes Enter as a new line.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    const bool multiLine = qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus);
    if (enter && multiLine) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (!take_ok_cancel_key(
            event, [this] { okClick(); }, [this] { cancelRequested(); }))
        QDialog::keyPressEvent(event);
}

namespace
{

// The window a dialog is opened from: the modal window that runs (a table window opening one of
// its pickers), else the main window.
QWidget* dialogOwner(const QDialog& dialog)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != &dialog && modal->isVisible())
        return modal;
    return mainWindowWidget();
}

// The place of the dialog: centred over its owner, or beside a screen point when given one.
std::optional<QPoint> dialogPlace(const QDialog& dialog, const QWidget* owner, const std::optional<QPoint>& beside)
{
    return beside ? placeBesidePoint(dialog, *beside) : placeCentredOver(dialog, owner);
}

void placeDialog(QDialog& dialog, const QWidget* owner, const std::optional<QPoint>& beside)
{
    if (const std::optional<QPoint> place = dialogPlace(dialog, owner, beside))
        dialog.move(*place);
}

// Places the dialog again (over its owner, or beside its point) when it is first exposed: only then does it have the
// size its own show handling gave it, and a window that is already mapped goes where it is
// moved, whatever place the window manager chose. A window the windowing system has just made
// may stand 1 x 1 for a moment, and its frame may not be measured yet: it is centred again once
// it has its size and its frame.
//
// Once placed, a move the windowing system makes by itself (a window manager that applies its
// own placement late) is taken back, a few times at most, so that a window manager that insists
// is not fought. A move the program makes, or one the user makes by dragging the window's title
// bar (or with a modifier held, as window managers move a window by any point), ends the
// watching: the dialog then stays where it was put.
class PlaceWhenExposed : public QObject
{
public:
    PlaceWhenExposed(QDialog& dialog, QWidget* owner, const std::optional<QPoint>& beside)
        : m_dialog(dialog)
        , m_owner(owner)
        , m_beside(beside)
    {
        dialog.winId(); // its window exists from here, so that its exposure can be watched
        dialog.windowHandle()->installEventFilter(this);
        dialog.installEventFilter(this);
    }
    ~PlaceWhenExposed() override
    {
        if (QWindow* window = m_dialog.windowHandle())
            window->removeEventFilter(this);
        m_dialog.removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_moving) // the events of its own placing
            return QObject::eventFilter(watched, event);
        if (m_state == State::Placed && watched == &m_dialog && event->type() == QEvent::Move) {
            keepOrTakeBack(*event);
            return QObject::eventFilter(watched, event);
        }
        const bool exposed = event->type() == QEvent::Expose && m_dialog.windowHandle()->isExposed();
        const bool changed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        const bool place = (m_state == State::Waiting && exposed)
            || (m_state == State::Unsized && changed && hasSize())
            || (m_state == State::Unframed && changed && hasFrame());
        if (place) {
            if (hasSize())
                centre();
            m_state = !hasSize() ? State::Unsized : hasFrame() ? State::Placed : State::Unframed;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    enum class State { Waiting, Unsized, Unframed, Placed, Kept };
    static constexpr int kMaxTakeBacks = 3;

    bool hasSize() const { return m_dialog.width() > 1 && m_dialog.height() > 1; }
    bool hasFrame() const { return frame_is_measured(m_dialog.frameGeometry(), m_dialog.geometry()); }

    void centre()
    {
        m_moving = true;
        placeDialog(m_dialog, m_owner, m_beside);
        m_moving = false;
    }

    // A move of the placed dialog: a spontaneous one comes from the windowing system, the
    // others from the program (this placer's own moves aside).
    void keepOrTakeBack(const QEvent& move)
    {
        if (!move.spontaneous() || userDrags()) {
            m_state = State::Kept;
            return;
        }
        const std::optional<QPoint> place = dialogPlace(m_dialog, m_owner, m_beside);
        if (!place || (m_dialog.pos() - *place).manhattanLength() <= 2)
            return;
        if (++m_takeBacks > kMaxTakeBacks) {
            m_state = State::Kept;
            return;
        }
        centre();
    }

    // Whether the user moves the window: the pointer on its title bar or frame, or a modifier
    // held with the pointer on the window.
    bool userDrags() const
    {
        const QPoint pointer = cursorPosition();
        const QRect frame = m_dialog.frameGeometry();
        if (!frame.contains(pointer))
            return false;
        return !m_dialog.geometry().contains(pointer)
            || QGuiApplication::queryKeyboardModifiers() != Qt::NoModifier;
    }

    QDialog& m_dialog;
    QPointer<QWidget> m_owner;
    std::optional<QPoint> m_beside;
    State m_state = State::Waiting;
    bool m_moving = false;
    int m_takeBacks = 0;
};

constexpr char kClosesWithDialogProperty[] = "closesWithDialog";

// The marked windows on screen now.
std::vector<QPointer<QWidget>> shownCompanions()
{
    std::vector<QPointer<QWidget>> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->property(kClosesWithDialogProperty).toBool())
            shown.emplace_back(w);
    return shown;
}

} // namespace

void close_with_dialog(QWidget& window)
{
    window.setProperty(kClosesWithDialogProperty, true);
}

namespace
{

// Shows the dialog modally over its owner: centred on it, or beside the screen point `beside`.
int showDialogPlaced(QDialog& dialog, const std::optional<QPoint>& beside)
{
    // The library search window steps aside while another dialog is shown and comes back
    // after the outermost one closes, not while a dialog opened from it still shows.
    static int shownDialogs = 0;
    const bool outermost = shownDialogs == 0;
    TsearchSymbib* search = searchSymbibIfCreated();
    if (search == &dialog)
        search = nullptr;
    if (search)
        search->check_visible_state(&dialog);
    // A picker stays over the table window it was opened from, and that window over the main
    // window when the picker closes.
    QWidget* owner = dialogOwner(dialog);
    stay_over_window(dialog, owner);
    // Its own size first: a dialog not shown yet has no size of its own to centre by.
    if (auto* form = qobject_cast<FormBase*>(&dialog))
        form->keepButtonsOnScreen();
    fit_window_to_content(dialog);
    processPendingEvents();
    placeDialog(dialog, owner, beside);
    processPendingEvents();
    const std::vector<QPointer<QWidget>> companionsBefore = shownCompanions();
    int result = 0;
    {
        const PlaceWhenExposed placer(dialog, owner, beside);
        ++shownDialogs;
        result = ModalRunner::exec(dialog);
        --shownDialogs;
    }
    for (const QPointer<QWidget>& w : shownCompanions())
        if (w && std::find(companionsBefore.begin(), companionsBefore.end(), w) == companionsBefore.end())
            w->hide();
    if (owner && owner != mainWindowWidget() && owner->isVisible()) {
        owner->raise();
        owner->activateWindow();
    }
    if (search && outermost)
        search->return_visible_state();
    return result;
}

} // namespace

int show_dialog_centred(QDialog& dialog)
{
    return showDialogPlaced(dialog, std::nullopt);
}

int show_dialog_beside(QDialog& dialog, const QPoint& point)
{
    return showDialogPlaced(dialog, point);
}
