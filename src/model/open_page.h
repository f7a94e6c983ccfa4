// The open page's graphic elements and texts as the editor holds them while the page is open.
// They are copied out of the project store when a page opens and written back by the
// open-page writers; the state lives here rather than in a window so editing runs headless.
#pragma once

#include "model/translation_array.h"

#include <QString>
#include <QtGlobal>
#include <vector>

// A graphic element of the open page.
struct objektRecord {
    qint32 FilID = 0; // its pageGrafik row; 0 = not stored yet
    qint32 Typ = 0; // element kind
    qint32 X1 = 0;
    qint32 Y1 = 0;
    qint32 X2 = 0;
    qint32 Y2 = 0;
    qint32 X3 = 0;
    qint32 Y3 = 0;
    qint32 Rot = 0; // the seventh value; copy records carry it as their rotation
};

// A text object of the open page.
struct textRecord {
    qint32 FilID = 0; // its pageText row; 0 = not stored yet
    translationArray15 Text; // slot 0 also holds the text shown on the page
    qint32 X1 = 0;
    qint32 Y1 = 0;
    qint32 Size = 0; // text height
    qint32 Rot = 0; // degrees
    qint32 Just = 0; // justification
    QString guid;
};

struct OpenPageState {
    std::vector<objektRecord> e_gfx;
    std::vector<textRecord> e_txt;
};
