// Black boxes of the open circuit page: each one's rectangle, the companion object that keeps
// where its texts are, its installation, location and ID texts and the addresses of the other
// boxes of the same device, with the texts either at stored offsets or placed automatically.
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// The addresses of the other boxes of a device, each with the page and point it leads to.
struct BlackBoxRefLine {
    QString text;
    qint32 page = 0;
    qint32 x = 0;
    qint32 y = 0;
};
std::vector<BlackBoxRefLine> collect_blackBox_crossRefs(qint32 row);

// Rebuilds black box `row` on the open page; the e_gfx index of its rectangle, or -1.
int add_blackBox_objects(qint32 row, bool log);

// Rebuilds every black box of the open page, in row order.
void add_page_blackBoxes(bool log);
