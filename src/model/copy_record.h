// The copy record: the one transfer record of every copy, cut, paste, move, undo step and
// macro file. Default construction gives the empty record.
#pragma once

#include <QString>
#include <QtGlobal>

struct copyRecord_Memory {
    qint32 typ = 0; // objektTyp of a page object, or a record kind of its own
    qint32 x1 = 0; // positions relative to the copy origin
    qint32 y1 = 0;
    qint32 x2 = 0;
    qint32 y2 = 0;
    qint32 x3_symbib = 0;
    qint32 y3_symbib = 0;
    qint32 objektNr = 0;
    qint32 specialInfo = 0;
    QString text; // one text: one translation slot, a designation or a path
    qint32 textH = 0;
    qint32 textJust = 0;
    qint32 textRot = 0;
    bool aktiv = false;
    qint32 loggNr = 0; // undo step, or the ordinal of a copied page
    qint32 undoTyp = 0; // 0 for plain copies
    qint32 undoFilID = 0;
    qint32 symbolUndoID = 0;

    bool operator==(const copyRecord_Memory&) const = default;
};
