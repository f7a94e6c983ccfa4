// The handles of a placed dimension: which part a click grabs, and what the next click stores.
#pragma once

#include <QPoint>
#include <QtGlobal>

// The smallest or largest coordinate along the line of the further arrows' tips of the
// dimension whose main entry is n; without any: a chain gives its end (min) or start (max),
// other looks 0.
qint32 mattsattning_minPilX(int n);
qint32 mattsattning_minPilY(int n);
qint32 mattsattning_maxPilX(int n);
qint32 mattsattning_maxPilY(int n);

// Tests the handles of the open page's dimensions (only selected ones unless `any`) at surface
// pixel (px, py); on a hit starts the drag and gives the grabbed entry (a text index for an
// arrow text), else -1.
int mattsattning_hit_handles(int px, int py, bool any);

// Further arrow `e` dragged to coordinate c along the line.
void mattsattning_move_pil(int e, qint32 c);
void mattsattning_set_pil_textPosition(int row, qint32 x, qint32 y, int k);
// A chain's end h (1 start x, 2 start y, 3 and 4 the end) dragged to v.
void mattsattning_store_dragged_end(int h, int row, qint32 v);
