// The main window's own pictures, drawn in code: title buttons, the logo and the 16 x 16
// ribbon pictures.
#pragma once

#include <QPixmap>
#include <QString>

// Title button pictures, 40 x 35: 0/1 minimise (normal, hover), 2/3 maximise, 4/5 restore,
// 6/7 close.
QPixmap titleButtonPicture(int index);

// The program's logo for the title strip.
QPixmap logoPicture(int height, bool highlighted = false);

// The 16 x 16 picture of a ribbon button, by the button's stem.
QPixmap ribbonPicture(const QString& stem);

// The 16 x 16 picture of connection graphic `kind` (32 to 52): the shape the page draws.
QPixmap connectionGraphicPicture(int kind);
