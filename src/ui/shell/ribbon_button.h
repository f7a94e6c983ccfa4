// One ribbon button: a panel holding a 16 x 16 picture and a caption. The panel, the picture
// and the caption carry the command number as their tag and share the click and hover
// handlers, so a click or hover anywhere on the button acts on the whole button.
#pragma once

#include <QFrame>
#include <functional>

class QLabel;

class RibbonButton : public QFrame
{
    Q_OBJECT
public:
    RibbonButton(const QString& stem, int command, bool hasPicture, QWidget* parent);

    QLabel* picture() const { return m_pic; }
    QLabel* caption() const { return m_text; }
    int tag() const { return m_tag; }

    void setCaption(const QString& caption);
    // Compact buttons hide their caption and show the picture at left 3.
    void setCompact(bool compact);
    // The tooltip the button shows: its hint (the panel's tool tip), or on a compact button
    // its caption, followed by the shortcut of its command in brackets; a button that shows
    // its caption and has no hint shows the caption with the shortcut, or nothing without one.
    // After it, on a line of its own, what the button lacks to be usable (a project setting).
    QString shownHint() const;
    // What the button lacks to be usable; empty when it lacks nothing.
    void setLack(const QString& lack) { m_lack = lack; }
    // A centred picture sits at the top middle with the caption wrapped under it: for a
    // button as tall as the ribbon.
    void setPictureCentred(bool centred);
    void setBackground(const QColor& colour);
    int captionWidth() const;
    // The width of the caption's longest word, the narrowest a wrapped caption can stand in.
    int longestWordWidth() const;

    std::function<void(int tag)> onClick;
    std::function<void(int tag, bool hover)> onHover;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void placeChildren();

    QLabel* m_pic = nullptr;
    QLabel* m_text = nullptr;
    int m_tag = 0;
    bool m_compact = false;
    bool m_centred = false;
    QString m_lack;
};

// A tab selector of the ribbon (tags 1-3 horizontal, 11-13 vertical).
class RibbonTabButton : public QFrame
{
    Q_OBJECT
public:
    RibbonTabButton(const QString& name, int tag, QWidget* parent);
    QLabel* label() const { return m_label; }
    int tag() const { return m_tag; }
    void setBackground(const QColor& colour);

    std::function<void(int tag)> onClick;
    std::function<void(int tag, bool hover)> onHover;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_label = nullptr;
    int m_tag = 0;
};
