// The live preview of a dimension while it is placed or stretched: the dimension line, its
// arrowheads and end lines, and where its measured text stands.
#pragma once

#include "model/editor_state.h"

#include <QPoint>
#include <QString>
#include <vector>

class DeviceOutput;

// The kinds of dimension preview.
inline constexpr int dimensionKind_placing = 220;
inline constexpr int dimensionKind_stretching = 227;

// The justification of a dimension text for its line direction, side and rotation; 0 for a
// rotation that is not a quarter turn.
int rotation_to_direction(bool horizontal, bool side, int rotation);

// The preview's pieces in world units.
struct DimensionPreview {
    bool horizontal = true;
    QPoint lineFrom, lineTo;
    // Arrowheads: tip and one base corner (the other is mirrored about the line).
    std::vector<std::pair<QPoint, QPoint>> arrows;
    std::vector<std::pair<QPoint, QPoint>> endLines;
    QString text;
    QPoint textAt;
    int textJust = 0;
    int textRotation = 0;
    int textHeight = 0;
};

// The preview of a dimension of `kind` from (x1, y1) to the moving end (x2, y2); kind 220 sets
// the tool's text rotation by the direction it measures in.
DimensionPreview dimension_preview_geometry(DimensionTool& tool, int kind, int x1, int y1, int x2, int y2);
// Draws the preview: arrowheads, end lines, the line, then the text.
void draw_dimension_preview(DeviceOutput& out, DimensionTool& tool, int kind, int x1, int y1, int x2, int y2);
