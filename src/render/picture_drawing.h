// Drawing the pictures of the open page: fitting a picture into its frame with its aspect
// kept, turning it by quarter turns, and sending it to the current output.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <optional>

class DeviceOutput;
struct bmpRecord;

// The colour a turned picture's uncovered corners are filled with; a turned copy draws it as
// transparent.
inline constexpr QRgb kPictureKeyColor = 0xff008000;

// A picture of bw x bh pixels fitted into a frame of fw x fh device units.
struct PictureFit {
    long double f = 0; // device units per picture pixel
    int width = 0; // round(bw x f)
    int height = 0; // round(bh x f)
    bool widthRatio = false; // the frame's width decided f
};

// The smaller of the two ratios; none when the picture or the frame is empty, so an empty
// picture is never divided by.
std::optional<PictureFit> fit_picture(int bw, int bh, int fw, int fh);

// The picture turned counter-clockwise (as seen on the page) by `rotation` degrees, a quarter
// turn or a multiple; with `keyed` the key colour becomes transparent. Rotation 0 returns the
// picture unchanged.
QImage turn_picture(const QImage& picture, int rotation, bool keyed);

// The device rectangle of a W x H picture with anchor (ax, ay) turned by rotation about the
// anchor (turnAtAnchor), or merely laid down from it with its sides exchanged for 90 and 270.
QRect picture_rect(int ax, int ay, int w, int h, int rotation, bool turnAtAnchor);

// The screen and the preview: picture e_bmp[i] from the cache, fitted and turned, keyed when
// turned. On the screen the fitted frame is written back into the object.
void ritaBitmap_G32(DeviceOutput& out, int i, bool turnAtAnchor);
// The printer outputs: the same, on a sheet that may be turned a quarter.
void ritaBitmap(DeviceOutput& out, int i);

// Picture object e_bmp[i] of the open page on the output renderState().outputMode names:
// the screen (turned at the anchor), the preview, the printers; inactive entries, missing or
// empty pictures and other outputs draw nothing.
void draw_picture(DeviceOutput& out, int i);
