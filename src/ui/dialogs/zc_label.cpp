// The rotated label: measures its caption, sizes itself when asked and draws the caption.
#include "ui/dialogs/zc_label.h"

#include "render/rotated_text.h"

#include <QMouseEvent>
#include <QPainter>

// Draws a caption at an angle through draw_rotated_text and reports clicks on it. The setters only
// store a value and request a repaint; measuring, resizing, filling and drawing all happen in
// paintEvent, so a new caption or angle affects an automatic size only at the next paint.
TZCLabel::TZCLabel(QWidget* parent)
    : QWidget(parent)
{
    resize(65, 17);
}

// Setting the value a field already has causes no repaint. The template is defined in this source
// file, so its callers must be here too.
template <class T> void TZCLabel::change(T& field, T value)
{
    if (field == value)
        return;
    field = value;
    update();
}

void TZCLabel::setCaption(const QString& caption)
{
    change(m_caption, caption);
}

void TZCLabel::setRotate(int angle)
{
    change(m_rotate, angle);
}

void TZCLabel::setAlignmentVertical(int value)
{
    // A negative value is refused as well, and the former alignment stays.
    if (value >= 0 && value <= 2)
        change(m_alignV, value);
}

void TZCLabel::setAlignmentHorizontal(int value)
{
    if (value >= 0 && value <= 3)
        change(m_alignH, value);
}

void TZCLabel::setWordWrap(bool on)
{
    change(m_wordWrap, on);
}

void TZCLabel::setSymbolWrap(bool on)
{
    change(m_symbolWrap, on);
}

void TZCLabel::setAutoSizeWidth(bool on)
{
    change(m_autoWidth, on);
}

void TZCLabel::setAutoSizeHeight(bool on)
{
    change(m_autoHeight, on);
}

void TZCLabel::setAutoSizeGrowOnly(bool on)
{
    change(m_growOnly, on);
}

void TZCLabel::setIndentHor(int pixels)
{
    change(m_indentH, pixels);
}

void TZCLabel::setIndentVert(int pixels)
{
    change(m_indentV, pixels);
}

void TZCLabel::setLineSpacing(int pixels)
{
    change(m_lineSpacing, pixels);
}

void TZCLabel::setTransparent(bool on)
{
    change(m_transparent, on);
}

void TZCLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    // Unless the label may only grow, each automatic dimension is measured from 0 instead of from
    // the present size.
    if (!m_growOnly) {
        if (m_autoWidth)
            r.setWidth(0);
        if (m_autoHeight)
            r.setHeight(0);
    }
    int flags = (m_autoHeight ? rotatedText_autoHeight : 0) | (m_autoWidth ? rotatedText_autoWidth : 0)
        | (m_symbolWrap ? rotatedText_symbolWrap : 0) | rotatedText_noClip;
    if (m_autoWidth || m_autoHeight) {
        QRect measured = r;
        draw_rotated_text(&painter, m_caption, font(), palette().color(foregroundRole()), m_alignH, m_alignV,
            m_wordWrap, measured, m_indentH, m_indentV, flags | rotatedText_measureOnly, m_lineSpacing,
            m_rotate);
        // Resizing only on a difference matters, since a resize leads to another paint and so back
        // here.
        if (measured.size() != size())
            resize(measured.size()); // a label in a layout keeps the layout's size
        // The fill and the drawing use the measured rectangle, even where a layout has kept the
        // widget at another size.
        r = measured;
    }
    if (!m_transparent)
        painter.fillRect(r, palette().color(backgroundRole()));
    if (isEnabled()) {
        draw_rotated_text(&painter, m_caption, font(), palette().color(foregroundRole()), m_alignH, m_alignV,
            m_wordWrap, r, m_indentH, m_indentV, flags, m_lineSpacing, m_rotate);
    } else {
        // A disabled caption looks engraved: a light copy one pixel right and down is drawn first,
        // then the dark one over it.
        QRect shifted = r.translated(1, 1);
        draw_rotated_text(&painter, m_caption, font(), palette().color(QPalette::Light), m_alignH, m_alignV,
            m_wordWrap, shifted, m_indentH, m_indentV, flags, m_lineSpacing, m_rotate);
        draw_rotated_text(&painter, m_caption, font(), palette().color(QPalette::Dark), m_alignH, m_alignV,
            m_wordWrap, r, m_indentH, m_indentV, flags, m_lineSpacing, m_rotate);
    }
}

void TZCLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing the button outside the label after pressing on it gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
