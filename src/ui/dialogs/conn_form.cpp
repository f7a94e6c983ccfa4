// The connection-type picker: one button per kind, showing the shape the page draws for it.
#include "ui/dialogs/conn_form.h"

#include "model/language_texts.h"
#include "model/program_settings.h"
#include "ui/first_use_form.h"
#include "ui/main_window_widget.h"
#include "ui/shell/shell_pictures.h"
#include "ui/ui_text_table.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Builds one picture button for each kind from 32 to 52 and reports the kind of the clicked one as
// the dialog's result. Enter reaches okClick, which clicks the focused button, so mouse and
// keyboard end in the same done call. The caller's kind is set in conn_innan before the dialog is
// shown, because showEvent reads it to place the focus.
constexpr int kCaption = 1180;
constexpr int kCancelText = 1101;
constexpr int kFirstKind = 32;
constexpr int kLastKind = 52;
constexpr int kPictureSize = 16;

} // namespace

TconnForm::TconnForm(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("connForm"));
    uiTexts().caption(this, kCaption);
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("b%1").arg(kind));
        b->setIcon(QIcon(connectionGraphicPicture(kind)));
        b->setIconSize(QSize(kPictureSize, kPictureSize));
        b->setFocusPolicy(Qt::StrongFocus);
        connect(b, &QToolButton::clicked, this, [this, kind] { done(kind); });
        m_buttons[size_t(kind - kFirstKind)] = b;
        // Kind 37 has index 5 and lands in row 1, column 1; kind 51 has index 19 and fills the
        // last place, row 4, column 3.
        const int index = kind - kFirstKind;
        // Five rows of four; the last kind alone, centred under them.
        if (kind == kLastKind)
            grid->addWidget(b, 5, 0, 1, 4, Qt::AlignHCenter);
        else
            grid->addWidget(b, index / 4, index % 4);
    }
    column->addLayout(buttonRow());
    // Wide enough for the caption: the buttons alone make a narrow window.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 120);
    okButton()->hide();
    helpButton()->hide();
    cancelButton()->setObjectName(QStringLiteral("av"));
    uiTexts().caption(cancelButton(), kCancelText);
}

QToolButton* TconnForm::button(int kind) const
{
    // A kind outside the range, such as the 0 for no starting kind, gives a null pointer, so
    // callers have to test the result.
    return kind >= kFirstKind && kind <= kLastKind ? m_buttons[size_t(kind - kFirstKind)] : nullptr;
}

void TconnForm::okClick()
{
    // With the focus on Cancel or elsewhere no button matches, and the dialog stays open.
    for (QToolButton* b : m_buttons)
        if (b == focusWidget()) {
            b->click();
            return;
        }
}

void TconnForm::showEvent(QShowEvent* event)
{
    FormBase::showEvent(event);
    if (QToolButton* b = button(conn_innan))
        b->setFocus();
}

namespace
{
FirstUseForm<TconnForm>& holder()
{
    static FirstUseForm<TconnForm> form;
    return form;
}
} // namespace

TconnForm& connForm()
{
    return holder().get(mainWindowWidget());
}

void destroyConnForm()
{
    holder().destroy();
}

int show_connection_type_picker(int current)
{
    TconnForm& form = connForm();
    form.conn_innan = current;
    const int result = form.showCentred();
    // Results outside 32 to 52 are folded into 2, so a caller has one value to test for no choice.
    return result >= kFirstKind && result <= kLastKind ? result : 2;
}
