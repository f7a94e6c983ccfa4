// The dimension dialog's data and rules: every field of one dimension in millimetres, the table
// of further arrows or chain segments, the checks of the fields and cells, and the store on OK.
#pragma once

#include "model/record_families_objects.h"

#include <QString>
#include <vector>

// One row of the arrow table.
struct DimensionArrowRow {
    double autoX = 0; // the automatic text position (column 0, 1)
    double autoY = 0;
    double position = 0; // along the line (column 4); a chain: the segment's start
    double distance = 0; // the distance the arrow shows, or the segment length (column 5)
    bool automatic = true; // column 6
    double textX = 0; // the text position (column 7, 8)
    double textY = 0;
};

struct TmattsattningForm {
    int row = 0;
    bool horizontal = true;
    int look = 1; // 1 to 7
    double absStart = 0;
    double absSlut = 0;
    double relSlut = 0;
    double posY = 0;
    double startEndlinje = 0;
    double stoppEndlinje = 0;
    int pilStorlek = 0;
    bool autoText = true;
    double textX = 0;
    double textY = 0;
    double textSize = 0.1;
    int justX = 1; // column 0 to 2
    int justY = 1; // row 0 to 2
    bool textPosition = false; // side item 1
    int textRot = 0; // item 0 to 3 = 0, 90, 180, 270 degrees
    std::vector<DimensionArrowRow> rows;
    // The automatic text line of the arrows (world units) and of the main text (millimetres).
    double autoPosPil = 0;
    double autoPos = 0;
};

// At most this many rows: the record holds 100 arrows.
inline constexpr int kDimensionDialogRows = kDimensionArrows;

// Fills the form from dimension record `d` of row `row`.
void mattsattning_form_fill(TmattsattningForm& f, int row, const pageMattsattningTyp& d);
// Writes the form into `d` (the fields the form does not show stay).
void mattsattning_form_read(const TmattsattningForm& f, pageMattsattningTyp& d);

// The field checks: 0 when the value holds (the dependent fields follow), else the error
// number; the field keeps its old value then.
int mattsattning_form_set_start(TmattsattningForm& f, double start);
int mattsattning_form_set_end(TmattsattningForm& f, double end);
int mattsattning_form_set_length(TmattsattningForm& f, double length);
void mattsattning_form_set_line(TmattsattningForm& f, double position);
// A table cell of column 4 (position) or 5 (distance or segment length): 0 or the error.
int mattsattning_form_set_cell(TmattsattningForm& f, size_t row, int column, double value);

// The look radio buttons (pil0Click, pil1Click, pil6Click by the look chosen).
void mattsattning_form_set_look(TmattsattningForm& f, int look);
// Add, remove and sort rows; add gives false when the table is full.
bool mattsattning_form_add_row(TmattsattningForm& f);
void mattsattning_form_remove_row(TmattsattningForm& f, size_t row);
void mattsattning_form_sort(TmattsattningForm& f);
// A double click on column 6: automatic becomes manual and back.
void mattsattning_form_toggle_auto(TmattsattningForm& f, size_t row);

// The dialog as the layout objects reach it; the ui installs it. Without one, cancel.
class DimensionDialogView
{
public:
    virtual ~DimensionDialogView() = default;
    // Shows the dialog over `form`: 1 OK (the form holds the values), 2 cancel.
    virtual int showDimensionDialog(TmattsattningForm& form) = 0;
};
DimensionDialogView* installDimensionDialogView(DimensionDialogView* view);
bool dimensionDialogViewInstalled();

// Opens the dialog for dimension `row` and on OK stores the record with undo and reopens.
void edit_mattsattning_properties(int row);
