// Pictures of library bitmap objects (typ 199): the picture file's bytes follow the object block
// in the slot stream. They are written out to the temporary folder for display, once per
// object revision and angle, and rotated there when a rotated copy is asked for.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Picture kinds as the index keeps them in `start_E1`[4].
enum : qint32 { pictureKind_bmp = 1, pictureKind_jpg = 2, pictureKind_png = 3 };

// tempFolder + library name + "-" + id + "-" + revision [+ "-" + angle for 90, 180, 270] + the
// extension of the kind; empty when the library path has no name or folder or the kind is
// unknown.
QString bitmap_make_file_name(int slot, qint32 id, int angle);
// Makes sure the picture file of a bitmap object exists and gives its name; empty on failure.
// With `overwrite` an existing file is written again.
QString bitmap_extract_file(bool overwrite, qint32 bibID, int angle);
// At the slot stream's position: steps over the picture and checks the end mark behind it.
bool bitmap_check_marker(int slot, qint32 id);

// Rotates the picture of a file in place by `angle` degrees counter-clockwise, growing it to the
// rotated bounds on black; the kind comes from the path's last three characters.
bool rotate_picture_file(const QString& path, int angle);
// Rotates about the centre by `angle` degrees clockwise as seen; with `grow` the picture takes
// the size of the rotated bounds, else it keeps its size. Uncovered parts get the background.
void rotate_bitmap32(QImage& bitmap, double angle, bool grow, bool transparent, QColor background);
void rotate_bitmap(QImage& bitmap, double angle, bool grow, QColor background);
int reverse_angle(int angle);
