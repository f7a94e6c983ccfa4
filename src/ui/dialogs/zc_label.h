// TZCLabel: a label that draws its caption rotated by any angle, on several lines, wrapped, with
// indents, line spacing, nine-way placement and optional automatic sizing.
#pragma once

#include <QWidget>

class TZCLabel : public QWidget
{
    Q_OBJECT
public:
    explicit TZCLabel(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int rotate() const { return m_rotate; }
    void setRotate(int angle);
    // 0 top, 1 centre, 2 bottom; a larger value is refused.
    void setAlignmentVertical(int value);
    // 0 left, 1 centre, 2 right, 3 justified; a larger value is refused.
    void setAlignmentHorizontal(int value);
    int alignmentVertical() const { return m_alignV; }
    int alignmentHorizontal() const { return m_alignH; }
    void setWordWrap(bool on);
    void setSymbolWrap(bool on);
    void setAutoSizeWidth(bool on);
    void setAutoSizeHeight(bool on);
    void setAutoSizeGrowOnly(bool on);
    void setIndentHor(int pixels);
    void setIndentVert(int pixels);
    void setLineSpacing(int pixels);
    void setTransparent(bool on);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    template <class T> void change(T& field, T value);

    QString m_caption;
    int m_alignV = 0;
    int m_alignH = 0;
    bool m_autoHeight = false;
    bool m_autoWidth = false;
    bool m_growOnly = false;
    int m_indentV = 0;
    int m_indentH = 0;
    int m_lineSpacing = 0;
    int m_rotate = 0;
    bool m_symbolWrap = false;
    bool m_transparent = true;
    bool m_wordWrap = true;
};
