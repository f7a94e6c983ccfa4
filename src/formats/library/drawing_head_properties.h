// The properties of a drawing head (the frame of drawing pages, a drawing template or a list
// page template) as its dialog edits them: read from the object header, checked, and stored
// back into the header and the library.
#pragma once

#include "model/symbib_types.h"

#include <QDateTime>
#include <QList>
#include <vector>

// Which page types a number of the dialog belongs to.
enum class DrawingHeadScope {
    Always,
    Frame, // the frame of a drawing page: not for templates (page type 9)
    Margins, // stored with the mark that tells a head with margins from an older one
    List, // list rows and spacing
    SecondTable, // the second table of page types 17, 71 and 72, when it is used
    Grid, // the object grid of page types 15 and 73
};

// One number of the dialog: its control, label, page of the dialog, where it is stored and the
// range the dialog takes. Lengths are shown in millimetres and stored times 10000.
struct drawingHeadValue {
    const char* control;
    int labelText;
    int page; // 0 general, 1 frame, 2 list, 3 grid
    DrawingHeadScope scope;
    qint32 symbolBib_v200::*field; // nullptr: `info_groupAntal`[group]
    int group;
    double initial;
    double minimum;
    double maximum;
    bool length;
};
const std::vector<drawingHeadValue>& drawing_head_values();

// A page reference at or above this value names a drawing template (object number = the
// reference minus it); below it, a page format.
inline constexpr qint32 kDrawingTemplateReference = 100000000;
// Stored beside the margins; a head without it is older than margins and has none.
inline constexpr qint32 kDrawingHeadMarginMark = 54321231;

struct drawingHeadProperties {
    QString name;
    QString description;
    qint32 pageType = 1;
    qint32 pageRef = 0; // page format r, or kDrawingTemplateReference + template r; 0 none
    qint32 status = 0;
    bool gridOn = true;
    bool marginsUsed = false;
    std::array<bool, 4> list12 {}; // the four choices of page type 12
    bool secondTable = false; // page types 17, 71, 72
    bool createGroups = true; // page type 73
    qint32 columnLabels = 0; // item of the column and row label lists
    qint32 rowLabels = 0;
    std::vector<double> values; // per row of drawing_head_values(), as shown
    double created = 0;
    double modified = 0;

    bool operator==(const drawingHeadProperties&) const = default;
};

// A new head's properties: every number at its initial value, the given page type and page
// reference.
drawingHeadProperties drawing_head_defaults(qint32 pageType, qint32 pageRef);
drawingHeadProperties drawing_head_from_header(const symbolBib_v200& header);
// Multiplies the header's lengths (the page size and every length of the dialog but the
// margins) by `factor`: false, the header half changed, when one does not fit in 32 bits.
bool drawing_head_scale_lengths(symbolBib_v200& header, qint32 factor);
// Writes the properties into a header; fields that other page types use keep their values.
void drawing_head_to_header(const drawingHeadProperties& properties, symbolBib_v200& header);

// The page types a head can have, in the order of the dialog's list: 1-3, 9-19, 70-75.
const QList<qint32>& drawing_head_page_types();
bool drawing_head_page_type_valid(qint32 pageType);
// Which pages of the dialog a page type shows.
bool drawing_head_has_frame(qint32 pageType);
bool drawing_head_has_list(qint32 pageType);
bool drawing_head_has_grid(qint32 pageType);
bool drawing_head_has_second_table(qint32 pageType);
// The help topic of a head of the page type being edited.
int drawing_head_help_context(qint32 pageType);
// The name of the page format or template a reference names in library 1; empty when it names
// none.
QString drawing_head_reference_name(qint32 pageRef);

// The OK check: trims the texts, and gives every error in the order found (a failing name
// stops the later tests of the name and reference).
QList<int> drawing_head_check(drawingHeadProperties& properties, qint32 id);

// The drawing a new head starts with: empty, or the drawing of a pasted head (its second
// table's block kept only when the pasted head uses a second table).
struct drawingHeadGraphics {
    bool pasted = false;
    std::vector<symbolFil> block1; // the first sheet's, or the only, drawing
    std::vector<symbolFil> block2; // the following sheets' drawing of page types 17, 71, 72
};

// Stores the properties as head `id` of slot 1, or as a new head for `id` 0 or below: the head
// number, 0 when nothing was stored (the library is then as it was). A new head gets its
// drawing block from `graphics`. A replacing store keeps the head's drawing and dates its change
// now; a head deleted (status 2) loses its drawing blocks, one taken back into use starts an
// empty drawing, and a head whose second table is given up loses that table's block.
qint32 drawing_head_store(qint32 id, const drawingHeadProperties& properties, const QDateTime& now,
    const drawingHeadGraphics& graphics = {});
// Loads head `id` of slot 1; false when it is no drawing head.
bool drawing_head_load(qint32 id, drawingHeadProperties& properties);
