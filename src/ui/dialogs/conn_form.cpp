// The connection-type picker. The pictures are drawn from the ends of each kind: a corner or a
// straight wire through the centre, a junction's branch drawn at 45 degrees.
#include "ui/dialogs/conn_form.h"

#include "editor/object_operations.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "ui/first_use_form.h"
#include "ui/main_window_widget.h"
#include "ui/ui_text_table.h"

#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int kCaption = 1180;
constexpr int kCancelText = 1101;
constexpr int kFirstKind = 32;
constexpr int kLastKind = 52;
constexpr int kPictureSize = 16;

// The edge point of direction typ (120 up, 121 right, 122 down, 123 left) of the picture.
QPointF edgePoint(int typ)
{
    constexpr qreal c = kPictureSize / 2.0;
    switch (typ) {
    case 120:
        return { c, 0 };
    case 121:
        return { kPictureSize, c };
    case 122:
        return { c, kPictureSize };
    default:
        return { 0, c };
    }
}

// The 16 x 16 picture of connection graphic `kind`: each end a stroke from the centre to its
// edge; the branch of a junction leaves the centre at 45 degrees, turning one way for the even
// kind of a pair and the other way for the odd one. Kind 52 is a dot.
QPixmap connectionPicture(int kind)
{
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    const QPointF centre(kPictureSize / 2.0, kPictureSize / 2.0);
    const std::vector<ConnectionEnd>& ends = connection_ends(kind);
    if (ends.empty()) {
        painter.setBrush(Qt::black);
        painter.drawEllipse(centre, 3, 3);
        return picture;
    }
    for (const ConnectionEnd& end : ends) {
        const QPointF edge = edgePoint(end.typ);
        if (end.partner >= 0) {
            painter.drawLine(centre, edge);
            continue;
        }
        // The branch: along its direction, bent sideways by the same amount.
        const QPointF along = edge - centre;
        const QPointF side = kind % 2 == 0 ? QPointF(-along.y(), along.x()) : QPointF(along.y(), -along.x());
        painter.drawLine(centre, centre + along + side);
    }
    return picture;
}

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
        b->setIcon(QIcon(connectionPicture(kind)));
        b->setIconSize(QSize(kPictureSize, kPictureSize));
        b->setFocusPolicy(Qt::StrongFocus);
        connect(b, &QToolButton::clicked, this, [this, kind] { done(kind); });
        m_buttons[size_t(kind - kFirstKind)] = b;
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
    return kind >= kFirstKind && kind <= kLastKind ? m_buttons[size_t(kind - kFirstKind)] : nullptr;
}

void TconnForm::okClick()
{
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
    return result >= kFirstKind && result <= kLastKind ? result : 2;
}
