// Ribbon buttons and tab selectors.
#include "ui/shell/ribbon_button.h"

#include "model/program_settings.h"
#include "ui/first_show.h"
#include "ui/shell/shell_pictures.h"
#include "ui/shell/shortcuts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>

// The tag is handed back through onClick and onHover, so one handler can serve many buttons. The
// stem names the button and its labels, and also selects the picture.
RibbonButton::RibbonButton(const QString& stem, int command, bool hasPicture, QWidget* parent)
    : QFrame(parent)
    , m_tag(command)
{
    setObjectName(stem + QStringLiteral("_panel"));
    setProperty("tag", command);
    setAutoFillBackground(true);
    if (hasPicture) {
        m_pic = new QLabel(this);
        m_pic->setObjectName(stem + QStringLiteral("_pic"));
        m_pic->setProperty("tag", command);
        // Most buttons lie on ribbon tabs not chosen: a picture is drawn once its button shows.
        on_first_show(*this, [this, stem] { m_pic->setPixmap(ribbonPicture(stem)); });
        // The size is fixed now although the pixmap arrives at the first show, so placeChildren
        // can already reckon with a picture 16 pixels wide and high.
        m_pic->setFixedSize(16, 16);
        // Mouse events over the picture go to the button behind it, which does the click handling;
        // the caption label is set up likewise.
        m_pic->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_text = new QLabel(this);
    m_text->setObjectName(stem + QStringLiteral("_text"));
    m_text->setProperty("tag", command);
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeChildren();
}

void RibbonButton::setCaption(const QString& caption)
{
    m_text->setText(caption);
    // No layout manages the labels, so an unwrapped caption must be sized to its text here. A
    // wrapped one gets its geometry from placeChildren.
    if (!m_text->wordWrap())
        m_text->adjustSize();
    placeChildren();
}

void RibbonButton::setCompact(bool compact)
{
    m_compact = compact;
    // The caption is hidden but keeps its text, which shownHint then uses as the hint of a compact
    // button.
    m_text->setVisible(!compact);
    placeChildren();
}

// Builds the hint from up to three parts: tool tip "Save", shortcut Ctrl+S and a lack text give
// "Save (Ctrl+S)" with the lack on a second line. Without a tool tip the caption stands in if the
// button is compact or has a shortcut; a wide button with neither shortcut nor lack gives an empty
// hint.
QString RibbonButton::shownHint() const
{
    QString hint = toolTip();
    if (hint.isEmpty() && m_compact)
        hint = m_text->text();
    const QKeySequence keys = command_shortcut(programSettings().computerSetting, shortcut_command_of(m_tag));
    if (!keys.isEmpty()) {
        if (hint.isEmpty())
            hint = m_text->text();
        if (!hint.isEmpty())
            hint += QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + QLatin1Char(')');
    }
    if (m_lack.isEmpty())
        return hint;
    return hint.isEmpty() ? m_lack : hint + QLatin1Char('\n') + m_lack;
}

bool RibbonButton::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QFrame::event(event);
    // The hint is put together at the moment it is asked for, so a changed shortcut, caption or
    // lack needs no refresh of the stored tool tip.
    const QString hint = shownHint();
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint, this);
    // The event ends here; passing it on to QFrame would show the plain toolTip() text instead.
    return true;
}

void RibbonButton::setPictureCentred(bool centred)
{
    m_centred = centred;
    placeChildren();
}

void RibbonButton::setBackground(const QColor& colour)
{
    QPalette p = palette();
    // The Window colour is what gets painted because the constructor turned on autoFillBackground.
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

int RibbonButton::captionWidth() const
{
    // Measured from the font and not from the label, so the result is the one-line width even
    // while the caption is hidden or wrapped.
    return m_text->text().isEmpty() ? 0 : QFontMetrics(m_text->font()).horizontalAdvance(m_text->text());
}

// The least text width at which a caption wrapped at spaces keeps its words whole; 0 for an empty
// caption.
int RibbonButton::longestWordWidth() const
{
    const QFontMetrics metrics(m_text->font());
    int widest = 0;
    for (const QString& word : m_text->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

void RibbonButton::placeChildren()
{
    // A centred picture sits on top with the caption under it, wrapped to the button's width;
    // beside a picture in the middle the caption would lie under it.
    const bool captionBelow = m_pic && m_centred;
    // The label's own wordWrap flag records the arrangement last applied, so wrapping and
    // alignment are changed just when the arrangement switches. Going back to one line needs
    // adjustSize, as the label still has its wrapped geometry.
    if (m_text->wordWrap() != captionBelow) {
        m_text->setWordWrap(captionBelow);
        m_text->setAlignment(
            captionBelow ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
        if (!captionBelow)
            m_text->adjustSize();
    }
    const int textTop = (height() - m_text->sizeHint().height()) / 2;
    if (captionBelow) {
        m_pic->move(width() / 2 - m_pic->width() / 2, 4);
        const int top = m_pic->y() + m_pic->height() + 2;
        // In a button 60 wide and 66 high the picture lies at x 22, y 4, and the caption starts at
        // 4 + 16 + 2 = 22, with 58 by 44 pixels left. The qMax calls keep the size from going
        // negative in a very small button.
        m_text->setGeometry(1, top, qMax(0, width() - 2), qMax(0, height() - top));
    } else if (m_pic) {
        // Beside the caption the picture covers x 5 to 21, leaving a gap before the text at 30.
        m_pic->move(m_compact ? 3 : 5, 4);
        m_text->move(30, textTop);
    } else {
        m_text->move(5, textTop);
    }
}

void RibbonButton::mousePressEvent(QMouseEvent* event)
{
    // The command runs on the press, not on the release.
    if (event->button() == Qt::LeftButton && isEnabled() && onClick)
        onClick(m_tag);
}

void RibbonButton::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    if (onHover)
        onHover(m_tag, true);
}

void RibbonButton::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    if (onHover)
        onHover(m_tag, false);
}

void RibbonButton::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Centring and the wrapped caption's width depend on the button's size, so they are worked out
    // again here.
    placeChildren();
}

void RibbonButton::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // A disabled button shows its picture faded, as its caption is greyed.
    if (event->type() == QEvent::EnabledChange && m_pic) {
        if (isEnabled()) {
            // Setting a null effect makes Qt delete the fade, and the picture is drawn at full
            // strength again.
            m_pic->setGraphicsEffect(nullptr);
        } else {
            auto* fade = new QGraphicsOpacityEffect(m_pic);
            fade->setOpacity(0.35);
            m_pic->setGraphicsEffect(fade);
        }
    }
}

RibbonTabButton::RibbonTabButton(const QString& name, int tag, QWidget* parent)
    : QFrame(parent)
    , m_tag(tag)
{
    setObjectName(name);
    setProperty("tag", tag);
    setAutoFillBackground(true);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RibbonTabButton::setBackground(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void RibbonTabButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && onClick)
        onClick(m_tag);
}

void RibbonTabButton::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    if (onHover)
        onHover(m_tag, true);
}

void RibbonTabButton::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    if (onHover)
        onHover(m_tag, false);
}

void RibbonTabButton::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The label fills the whole tab, so its centred alignment keeps the caption in the middle at
    // each size.
    m_label->setGeometry(rect());
}
