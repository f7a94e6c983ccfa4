// The rules of the dimension dialog over its form data, and its opening with the store on OK.
#include "layout/dimension_dialog.h"

#include "editor/object_dialog_view.h"
#include "editor/object_serialisers.h"
#include "editor/undo_steps.h"
#include "layout/dimension_commands.h"
#include "layout/dimension_geometry.h"
#include "model/editor_state.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "render/output_modes.h"
#include "render/page_redraw.h"
#include "render/transforms.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// Keeps the data of one dimension consistent while a dialog edits it, and carries it between the
// stored record in world units and the form in millimetres. edit_mattsattning_properties reads the
// record, mattsattning_form_fill turns it into a form, the installed view edits that form, and on
// OK mattsattning_form_read writes it back within an undo step. The setters that check a value do
// so before they change the form, so a refused value leaves it as it was. A chain works
// differently from the other looks: its segment lengths are the source, and recomputeChain derives
// the positions and the end from them.
DimensionDialogView* installedView = nullptr;

// World units per millimetre, so 25000 is 2.5 mm; being a double, it keeps mm() from dividing as
// integers.
constexpr double kMm = 10000;
constexpr int kErrorStart = 276;
constexpr int kErrorLength = 277;
constexpr int kErrorEnd = 278;
constexpr int kErrorSegment = 280;
constexpr int kErrorDistance = 281;
constexpr int kErrorPosition = 282;

double mm(qint32 world)
{
    return world / kMm;
}

qint32 world(double millimetres)
{
    return round_half_even((long double)millimetres * kMm);
}

bool chain(const TmattsattningForm& f)
{
    return f.look == dimensionLook_chain;
}

bool toEnd(int look)
{
    return look == 2 || look == 5 || look == 6;
}

double round4(double v)
{
    return std::round(v * kMm) / kMm;
}

// A value entered in a cell, rounded to the project's decimals (1 to 4; otherwise whole mm).
double projectRounded(double v)
{
    const int digits = doc().projectSetting.dec_digits;
    const double scale = digits >= 1 && digits <= 4 ? std::pow(10.0, digits) : 1.0;
    return std::round(v * scale) / scale;
}

// A point by its coordinates along and across the line.
std::pair<double, double> point(const TmattsattningForm& f, double along, double across)
{
    return f.horizontal ? std::pair(along, across) : std::pair(across, along);
}

// Manual rows get the automatic position too, so that mattsattning_form_toggle_auto can return to
// it without computing it.
void setAuto(const TmattsattningForm& f, DimensionArrowRow& r, double along, double across)
{
    std::tie(r.autoX, r.autoY) = point(f, along, across);
    if (r.automatic) {
        r.textX = r.autoX;
        r.textY = r.autoY;
    }
}

// With start 10 and end 50, an arrow at 20 shows 10 measured from the start and 30 measured to the
// end. positionOf is the inverse.
double distanceOf(const TmattsattningForm& f, double position)
{
    return toEnd(f.look) ? f.absSlut - position : position - f.absStart;
}

double positionOf(const TmattsattningForm& f, double distance)
{
    return toEnd(f.look) ? f.absSlut - distance : f.absStart + distance;
}

// autoPosPil is in world units while posY is in millimetres, hence the division; autoPos needs
// none.
double arrowLine(const TmattsattningForm& f)
{
    return f.posY - f.autoPosPil / kMm;
}

// The chain's segments one after the other from the start; the end follows the last.
void recomputeChain(TmattsattningForm& f)
{
    // Segments of 10 and 20 from start 5 get the positions 5 and 15, text centres at 10 and 25,
    // and the end 35.
    double running = f.absStart;
    for (DimensionArrowRow& r : f.rows) {
        r.position = running;
        setAuto(f, r, round4(running + r.distance / 2), f.posY - f.autoPos);
        running += r.distance;
    }
    f.absSlut = running;
    f.relSlut = f.absSlut - f.absStart;
}

} // namespace

// Resets the shared dimension tool on the way, because the offsets of the automatic texts are read
// from it; settings made there before are lost.
void mattsattning_form_fill(TmattsattningForm& f, int row, const pageMattsattningTyp& d)
{
    // 1.
    mattsattning_reset_toolDefaults();
    const DimensionTool& tool = editorState().dimensionTool;
    f = TmattsattningForm {};
    f.row = row;
    f.autoPosPil = tool.textOffsetY + tool.endLineBefore;
    f.autoPos = std::round(tool.textOffsetY / kMm);
    // 2.
    f.horizontal = d.typ == dimensionKind_horizontal;
    f.look = std::clamp(d.pilUtseende, 1, dimensionLook_chain);
    // 3.
    f.absStart = mm(f.horizontal ? d.x1 : d.y1);
    // langd is the end's coordinate along the line, not a length; relSlut carries the length.
    f.absSlut = mm(d.langd);
    f.relSlut = f.absSlut - f.absStart;
    f.posY = mm(f.horizontal ? d.y1 : d.x1);
    f.startEndlinje = mm(d.startEndlinje);
    f.stoppEndlinje = mm(d.stoppEndlinje);
    f.pilStorlek = std::clamp(d.pilStorlekIndex, 0, 9);
    f.textPosition = d.mainTextPosition;
    f.textRot = std::clamp(d.mainTextRot / 90, 0, 3);
    f.textX = mm(d.mainTextX);
    f.textY = mm(d.mainTextY);
    f.textSize = mm(d.mainTextHojd);
    f.autoText = d.mainTextAuto;
    const int code = d.mainTextJustering;
    // The codes form a 3 by 3 grid counted row by row from 1: code 8 gives column 1 and row 2,
    // which mattsattning_form_read turns into 1 + 1 + 6 = 8 again. A code outside 1 to 9 becomes
    // column 0, row 0 and is stored as 1 on OK.
    f.justX = code == 2 || code == 5 || code == 8 ? 1 : (code == 3 || code == 6 || code == 9 ? 2 : 0);
    f.justY = code >= 1 && code <= 9 ? (code - 1) / 3 : 0;
    // 4.
    const int arrows = std::clamp(d.pilar, 0, kDimensionArrows);
    for (int i = 0; i < arrows; ++i) {
        const size_t k = size_t(i);
        DimensionArrowRow r;
        r.automatic = d.pil_Auto[k];
        if (chain(f)) {
            r.distance = mm(d.pil_Pos[k]);
        } else {
            r.position = mm(d.pil_Pos[k]);
            r.distance = distanceOf(f, r.position);
        }
        // For an automatic row the record holds the position that the build wrote back. For a
        // manual row it holds the manual position, so the automatic one is computed here.
        if (r.automatic) {
            r.autoX = mm(d.pil_manTextPosX[k]);
            r.autoY = mm(d.pil_manTextPosY[k]);
        } else {
            std::tie(r.autoX, r.autoY) = point(f, mm(d.pil_Pos[k]), arrowLine(f));
        }
        r.textX = mm(d.pil_manTextPosX[k]);
        r.textY = mm(d.pil_manTextPosY[k]);
        f.rows.push_back(r);
    }
    if (chain(f))
        recomputeChain(f);
}

// `d` has to hold the stored record already: typ and the positions of automatic texts are not
// written here. skapaMattsattning_Objekt updates those positions at the next build.
void mattsattning_form_read(const TmattsattningForm& f, pageMattsattningTyp& d)
{
    d.pilUtseende = f.look;
    if (f.horizontal) {
        d.x1 = world(f.absStart);
        d.y1 = world(f.posY);
    } else {
        d.y1 = world(f.absStart);
        d.x1 = world(f.posY);
    }
    d.langd = world(f.absSlut);
    d.pilStorlekIndex = std::clamp(f.pilStorlek, 0, 9);
    d.startEndlinje = world(f.startEndlinje);
    d.stoppEndlinje = world(f.stoppEndlinje);
    d.mainTextPosition = f.textPosition;
    d.mainTextRot = std::clamp(f.textRot, 0, 3) * 90;
    d.mainTextAuto = f.autoText;
    if (!f.autoText) {
        d.mainTextX = world(f.textX);
        d.mainTextY = world(f.textY);
    }
    d.mainTextHojd = world(f.textSize);
    d.mainTextJustering = 1 + std::clamp(f.justX, 0, 2) + 3 * std::clamp(f.justY, 0, 2);
    d.pilar = int(std::min(f.rows.size(), size_t(kDimensionArrows)));
    for (int i = 0; i < d.pilar; ++i) {
        const size_t k = size_t(i);
        const DimensionArrowRow& r = f.rows[k];
        // pil_Pos has two meanings: a segment's length in a chain, an absolute coordinate along
        // the line in the other looks.
        d.pil_Pos[k] = world(chain(f) ? r.distance : r.position);
        d.pil_Auto[k] = r.automatic;
        if (!r.automatic) {
            d.pil_manTextPosX[k] = world(r.textX);
            d.pil_manTextPosY[k] = world(r.textY);
        }
    }
}

int mattsattning_form_set_start(TmattsattningForm& f, double start)
{
    // A chain's segments move along with the start, so only the other looks need it to lie
    // strictly before each arrow.
    const bool beforeArrows = chain(f)
        || std::all_of(
            f.rows.begin(), f.rows.end(), [start](const DimensionArrowRow& r) { return start < r.position; });
    // The negated comparison also refuses NaN, for which `start < f.absSlut` is false.
    if (!(start < f.absSlut) || !beforeArrows)
        return kErrorStart;
    f.absStart = start;
    if (chain(f))
        recomputeChain(f);
    else
        f.relSlut = f.absSlut - f.absStart;
    return 0;
}

int mattsattning_form_set_end(TmattsattningForm& f, double end)
{
    const bool afterArrows = chain(f)
        || std::all_of(
            f.rows.begin(), f.rows.end(), [end](const DimensionArrowRow& r) { return end > r.position; });
    if (!(end > f.absStart) || !afterArrows)
        return kErrorEnd;
    if (chain(f)) {
        // The chain keeps its length and shifts: when it runs from 10 to 40, a new end of 50 gives
        // the start 20.
        f.absStart = end - f.relSlut;
        recomputeChain(f);
    } else {
        f.absSlut = end;
        f.relSlut = f.absSlut - f.absStart;
    }
    return 0;
}

int mattsattning_form_set_length(TmattsattningForm& f, double length)
{
    const bool beyondArrows = std::all_of(
        f.rows.begin(), f.rows.end(), [length](const DimensionArrowRow& r) { return length > r.distance; });
    if (!(length > 0) || !beyondArrows)
        return kErrorLength;
    f.relSlut = length;
    f.absSlut = f.absStart + length;
    return 0;
}

void mattsattning_form_set_line(TmattsattningForm& f, double position)
{
    f.posY = position;
    if (f.autoText)
        f.textY = position - f.autoPos;
    for (DimensionArrowRow& r : f.rows) {
        r.autoY = chain(f) ? position - f.autoPos : arrowLine(f);
        if (r.automatic)
            r.textY = r.autoY;
    }
}

// The checks see the rounded value: with one decimal, 0.04 becomes 0 and is refused. A row outside
// the table, another column or the position of a chain segment gives 0 without a change.
int mattsattning_form_set_cell(TmattsattningForm& f, size_t row, int column, double value)
{
    if (row >= f.rows.size())
        return 0;
    value = projectRounded(value);
    DimensionArrowRow& r = f.rows[row];
    if (column == 5) {
        if (chain(f)) {
            if (!(value > 0))
                return kErrorSegment;
            r.distance = value;
            recomputeChain(f);
            return 0;
        }
        if (!(value > 0 && value < f.relSlut))
            return kErrorDistance;
        r.distance = value;
        r.position = positionOf(f, value);
    } else if (column == 4 && !chain(f)) {
        if (!(value > f.absStart && value < f.absSlut))
            return kErrorPosition;
        r.position = value;
        r.distance = distanceOf(f, value);
    } else {
        return 0;
    }
    // Only the text coordinate along the line follows the arrow; the one across it stays.
    r.autoX = f.horizontal ? r.position : r.autoX;
    r.autoY = f.horizontal ? r.autoY : r.position;
    if (r.automatic) {
        r.textX = r.autoX;
        r.textY = r.autoY;
    }
    return 0;
}

// Leaving a chain drops the first row, because that segment begins at the dimension's own start.
// Segments of 10, 20 and 5 from 0 begin at 0, 10 and 30, which leaves arrows at 10 and 30.
void mattsattning_form_set_look(TmattsattningForm& f, int look)
{
    const bool wasChain = chain(f);
    f.look = std::clamp(look, 1, dimensionLook_chain);
    if (chain(f)) {
        if (f.rows.empty()) {
            DimensionArrowRow r;
            r.distance = f.relSlut;
            f.rows.push_back(r);
        }
        f.autoText = true;
        recomputeChain(f);
        return;
    }
    // The chain's inner boundaries become the arrows.
    if (wasChain && !f.rows.empty())
        f.rows.erase(f.rows.begin());
    for (DimensionArrowRow& r : f.rows)
        r.distance = distanceOf(f, r.position);
}

bool mattsattning_form_add_row(TmattsattningForm& f)
{
    if (f.rows.size() >= size_t(kDimensionDialogRows))
        return false;
    DimensionArrowRow r;
    if (chain(f)) {
        r.distance = f.rows.empty() ? f.relSlut : f.rows.back().distance;
        f.rows.push_back(r);
        recomputeChain(f);
        return true;
    }
    // Half the smallest distance puts the new arrow between the end measured from and the nearest
    // arrow: with length 100 and distances 40 and 20 it gets 10.
    double d = f.relSlut;
    for (const DimensionArrowRow& other : f.rows)
        d = std::min(d, other.distance);
    r.distance = d / 2;
    r.position = positionOf(f, r.distance);
    setAuto(f, r, r.position, arrowLine(f));
    f.rows.push_back(r);
    return true;
}

void mattsattning_form_remove_row(TmattsattningForm& f, size_t row)
{
    if (row >= f.rows.size())
        return;
    if (chain(f)) {
        // A chain keeps its last segment.
        if (f.rows.size() == 1)
            return;
        f.rows.erase(f.rows.begin() + std::ptrdiff_t(row));
        recomputeChain(f);
        return;
    }
    f.rows.erase(f.rows.begin() + std::ptrdiff_t(row));
}

// Each distance is entered through mattsattning_form_set_cell, so positions and automatic texts
// follow it. A chain is left alone, since the order of its rows is its layout.
void mattsattning_form_sort(TmattsattningForm& f)
{
    if (chain(f) || f.rows.empty())
        return;
    std::vector<double> distances;
    for (const DimensionArrowRow& r : f.rows)
        distances.push_back(r.distance);
    std::stable_sort(distances.begin(), distances.end());
    // The distances go to the rows in order; names, flags and manual positions stay.
    for (size_t i = 0; i < f.rows.size(); ++i)
        mattsattning_form_set_cell(f, i, 5, distances[i]);
}

// Going manual leaves the text where it stands; going back to automatic gives up the manual
// position.
void mattsattning_form_toggle_auto(TmattsattningForm& f, size_t row)
{
    if (row >= f.rows.size())
        return;
    DimensionArrowRow& r = f.rows[row];
    r.automatic = !r.automatic;
    if (r.automatic) {
        r.textX = r.autoX;
        r.textY = r.autoY;
    }
}

// Returns the previous view so that the caller can put it back. The view is not deleted here and
// has to outlive its installation.
DimensionDialogView* installDimensionDialogView(DimensionDialogView* view)
{
    return std::exchange(installedView, view);
}

bool dimensionDialogViewInstalled()
{
    return installedView != nullptr;
}

void edit_mattsattning_properties(int row)
{
    pageMattsattningTyp d = readDimension(row);
    if (!d.aktiv)
        return;
    TmattsattningForm form;
    mattsattning_form_fill(form, row, d);
    // The edit pointer shows which dimension the dialog edits.
    objectDialogView().showEditPointer(d.x1, d.y1);
    // A result other than 1 counts as cancel: the record stays untouched and the page is only
    // redrawn.
    if (!installedView || installedView->showDimensionDialog(form) != 1) {
        ritaOm(outputMode_screen, false);
        return;
    }
    // The change holds `form` and `d` by reference, so it has to run before this function returns.
    changeWithUndo(row, true, [&] {
        mattsattning_form_read(form, d);
        writeDimension(row, d);
    });
}
