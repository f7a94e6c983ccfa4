// The page snapshots of a table of pages: a compact record of an opened page's lines, texts and
// pictures, written while the table is generated, from which the table's cells draw miniatures.
#pragma once

#include "platform/byte_stream.h"

#include <QByteArray>
#include <QtGlobal>

// The snapshot file's header: magic, project, record id 73002, version 2.
inline constexpr qint32 kLista73SnapshotId = 73002;
inline constexpr qint32 kLista73SnapshotVersion = 2;
inline constexpr qint64 kLista73SnapshotHeaderSize = 16;

void lista73_write_snapshot_header(ByteWriter& stream, qint32 projID);

// Appends the open page's snapshot: its header sizes, its active graphic objects, its shown texts
// and its pictures, then the end byte; the miniatures replayed into the cells of a table of pages
// are left out. Returns where the snapshot begins.
qint64 lista73_write_snapshot(ByteWriter& stream);

// A cell of the table of pages: its corner and size in world units.
struct Lista73Cell {
    qint32 x = 0, y = 0, w = 0, h = 0;
};

// Replays the snapshot at `position` of `stream` shrunk into `cell`: its lines and arcs become a
// miniature of the list page's extras, its texts and pictures objects of the open page. Every
// read is bounded by the stream: a snapshot that ends early or holds an unknown record kind ends
// there. `pictureRotation`: the pictures carry a rotation (the files of the current format).
// False when not even the snapshot's header could be read.
bool lista73_replay_miniature(
    const QByteArray& stream, qint64 position, const Lista73Cell& cell, bool pictureRotation);
