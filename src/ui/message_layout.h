// Layout shared by the question and error windows: the text box sized to its lines, and the
// placement centred on the main window (which the progress window shares).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QTextEdit;
class QWidget;

// The measures of both windows, in pixels: client width, the text box's place and width, the
// buttons, and the margin under them (the frame of the window is not part of the client height).
inline constexpr int kMessageClientWidth = 460;
inline constexpr int kMessageTextLeft = 64;
inline constexpr int kMessageTextTop = 16;
inline constexpr int kMessageTextWidth = 380;
inline constexpr int kMessageButtonWidth = 100;
inline constexpr int kMessageButtonHeight = 28;
inline constexpr int kMessageBottomMargin = 20;

// Sets the text box's height for the lines it now holds (wrapped at its width):
// round(dpi / 96 × lines × (|font size in points| + 6)) + 20, halves to even. Returns it.
int fitMessageTextHeight(QTextEdit& box);

// The place (frame's top left) nearest to `frame`'s that keeps the frame wholly inside `area`; a
// frame larger than the area keeps its top left corner (title bar) in it.
QPoint place_within(const QRect& frame, const QRect& area);

// Whether the window manager has measured the window's frame: it stands around the client area.
// A window just made may report a frame equal to its client, or a stale 1 x 1 frame beside it.
bool frame_is_measured(const QRect& frame, const QRect& client);
// The size to place a window by: its frame's, but never smaller than its client area, so that a
// frame not measured yet cannot make a window be centred or kept on the screen by a wrong size.
QSize placing_size(const QRect& frame, const QRect& client);

// The place (frame's top left) that centres the window on `over` (on the screen while `over` is
// not shown), kept wholly on the free area of the screen it lands on; null when there is neither.
std::optional<QPoint> placeCentredOver(const QWidget& window, const QWidget* over);
// Moves the window to the centre of `over` (of the screen while `over` is not shown).
void placeOverWindow(QWidget& window, const QWidget* over);

// The gap in pixels between a point and a window placed beside it.
inline constexpr int kBesidePointGap = 24;
// The place (frame's top left) of a frame of `size` beside `point` inside `area`, never over the
// point while there is room for it: below and to the right of the point, else to its left, else
// above it; where no corner fits, to the side with more room and kept in the area upright.
QPoint place_beside_point(const QSize& size, const QPoint& point, const QRect& area);
// The place that puts the window beside the screen point `point`, on the free area of the
// screen the point is on; null when no screen holds it.
std::optional<QPoint> placeBesidePoint(const QWidget& window, const QPoint& point);
// Moves the window to the centre of the main window (of the screen while there is none shown).
void placeOverMainWindow(QWidget& window);
// The same, letting pending events run before and after.
void centreOnMainWindow(QWidget& window);

// A read-only, borderless text box in the button-face colour that never takes the focus.
void makeMessageTextBox(QTextEdit& box);
