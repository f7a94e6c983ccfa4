// The picture of a macro file in the library preview: its objects read by the paste and drawn
// by the placement preview, fitted into the picture.
#pragma once

#include "render/library_preview.h"

#include <QString>
#include <QtGlobal>

// Reads macro file `fileName` (library references to slot `librarySlot`) as the paste does and
// draws its objects fitted into the picture; the open page's staged entries are given back
// afterwards. False, with an empty picture, when the file yields nothing for the open page.
bool preview_draw_macro(const PreviewCanvas& canvas, const QString& fileName, qint32 librarySlot);
