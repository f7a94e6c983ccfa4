// The ribbon's buttons as data, and the layout arithmetic of the horizontal ribbon (by the
// widths of the captions) and of the vertical ribbon over a side tool panel. Pure functions:
// the main window measures captions and applies the rectangles.
#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <functional>

struct RibbonButtonDef {
    const char* stem; // the panel is stem + "_panel", the picture + "_pic", the caption + "_text"
    int command; // carried in the tag of all three parts
    int tab; // 1, 2 or 3
    bool hasPicture;
    bool hasCaption;
};

// Every ribbon button, in the design order of its tab.
const QList<RibbonButtonDef>& ribbonButtons();
const RibbonButtonDef* findRibbonButton(const QString& stem);
const RibbonButtonDef* findRibbonButtonByCommand(int command);

// Separators of the ribbon pages.
const QStringList& ribbonSeparators();

// Width of a group of one, two or three captions of widths w1..w3 (pixels), capped.
// One caption adds 20 after the cap, two and three add 20 before it.
int buttonWidth1(int w1, int cap);
int buttonWidth2(int w1, int w2, int cap);
int buttonWidth3(int w1, int w2, int w3, int cap);

inline constexpr int kRibbonButtonHeight = 23;
inline constexpr int kRibbonRowTop = 6; // top of the first row in the horizontal ribbon
inline constexpr int kRibbonFirstLeft = 3; // left of the first group of each tab
inline constexpr int kCompactWidth = 22; // compact groups show only their picture
inline constexpr int kPictureOnlyWidth = 26; // own width of a button with a picture and no caption

struct RibbonLayout {
    QHash<QString, QRect> geometry; // by stem for buttons, by name for separators
    QSet<QString> compact; // stems whose caption is hidden (shown as a hint instead)
    QSet<QString> centredPicture; // stems whose picture is centred in the button
};

// Caption width of a button's text, in pixels.
using CaptionWidth = std::function<int(const QString& stem)>;

// The horizontal layout. `longestWordWidth` gives the width of the longest word of a caption
// that wraps under its centred picture: such a button is never narrower, so that no word of its
// caption is cut (none given: no such minimum).
RibbonLayout layoutHorizontalRibbon(const CaptionWidth& captionWidth, const CaptionWidth& longestWordWidth = {});

// The vertical layout over a tool panel: column start `columnLeft`, width of full-width
// buttons `columnWidth`, the width of the vertical tab panel, and whether a library is open
// (the third separator of tab 1 shows only then). Buttons that are not full width keep the
// width `ownWidth` gives (their width in the horizontal layout).
RibbonLayout layoutVerticalRibbon(
    const CaptionWidth& ownWidth, int columnLeft, int columnWidth, int vertPanelWidth, bool libraryOpen);

// Own width of a button in the vertical layout and of "own width" groups.
int ribbonOwnWidth(const RibbonButtonDef& def, int captionWidth);
