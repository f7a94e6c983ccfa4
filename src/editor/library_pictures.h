// Pictures inside the library object open in the symbol editor: the picker of the library's
// picture objects (without its window), placing a picture, changing which picture and rotation
// it shows, and stretching it by a grip. Each change is one undo step of element entries.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

// One picture object of the library being edited, as the picker lists it.
struct LibraryPictureRow {
    qint32 id = 0; // object number in library slot 1
    QString name;
    QString description;
};

// The library picture picker `TselectE1bitmap`.
struct TselectE1bitmapModel {
    // In: the picture to preselect; out: the chosen one, 0 for none.
    qint32 res_bibID = 0;
    // Out: 0, 90, 180 or 270.
    qint32 res_rotation = 0;
    // In and out: the rotation list's item (0 to 3 for 0 to 270 degrees; -1 none).
    int rotationItem = 0;
    int helpContext = 0;

    // The pictures of library slot 1 that are in use (status 0), in entry order.
    std::vector<LibraryPictureRow> pictures() const;
    // OK with picture `chosen` (0 for none) and rotation item `item`: the rotation of the item
    // (unchanged for none); true only when a picture was chosen.
    bool accept(qint32 chosen, int item);
};
TselectE1bitmapModel& selectE1bitmap();

// The help topic of the picker on a page of `pageType` while an object of `symbolKind` is
// edited.
int select_correct_HelpTopic(int pageType, qint32 symbolKind);

// The size a picture of `picture` pixels is drawn at in a preview of `surface` pixels: one
// factor for both sides, the smaller that fits, and each side one pixel short of the surface's
// own so that the picture never touches its far edge.
QSize selectE1bitmap_preview_size(QSize picture, QSize surface);

// Appends a picture of library object `pictureId` turned by `rotation` over the rectangle from
// dragStart to dragPoint, records it (1100) in the undo step in progress and marks the library
// changed. False, with nothing changed, when the picture cannot be loaded.
bool insert_library_bitmap(qint32 pictureId, qint32 rotation);

// The picture tool's second click on a library object: the picker chooses the picture and
// rotation for the rectangle `topLeft`-`bottomRight`, placed as an undo step of its own.
void place_library_picture(QPoint topLeft, QPoint bottomRight);
// The end of a grip stretch of picture i to the rectangle `topLeft`-`bottomRight`: its
// position and size by its rotation, recorded before and after (1102, 2102).
void stretch_library_picture(int i, QPoint topLeft, QPoint bottomRight);
// Changes which picture and rotation picture i shows through the picker; an undo step only when
// something changed.
void selectE1bitmap_edit_selected(int i);
