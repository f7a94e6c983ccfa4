// The names of the black-box connection kinds by their direction, as the symbol editor's new
// symbols and the black box's connection list show them.
#pragma once

#include <QtGlobal>

// Number of the language text that names black-box connection kind `kind`: 80 up, 81 right,
// 82 down, 83 left (the connection dialog's directions 1 to 4 and the logic kinds 120 to 123);
// 0 for any other kind.
inline int blackBox_connection_name_textNr(qint32 kind)
{
    // The texts run left, up, right, down.
    constexpr int kLeft = 1450, kUp = 1451, kRight = 1452, kDown = 1453;
    switch (kind) {
    case 80:
        return kUp;
    case 81:
        return kRight;
    case 82:
        return kDown;
    case 83:
        return kLeft;
    default:
        return 0;
    }
}
