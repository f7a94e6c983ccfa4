// Dimensions as graphic and text entries of the open page: the builders that turn a dimension
// record into its entries, and the rebuild of every dimension of the open page.
#pragma once

#include "model/record_families_objects.h"

#include <QtGlobal>

struct DimensionTool;

// The entries of one dimension after its main entry n: arrowheads n+1 and n+2, end lines n+3
// and n+4, the line n+5, the information entry n+6, then one pair per further arrow.
inline constexpr int kDimensionFixedEntries = 7;
inline constexpr int dimensionKind_horizontal = 221;
inline constexpr int dimensionKind_vertical = 224;
// The look of a chain dimension: consecutive measured segments instead of further arrows.
inline constexpr int dimensionLook_chain = 7;

// Writes the tool settings' defaults; the automatic text offsets follow the layout scale.
void mattsattning_reset_toolDefaults();

// The parameters of skapaMattsattning, by their stored names.
struct DimensionBuild {
    qint32 filID = 0;
    qint32 typ = dimensionKind_horizontal;
    qint32 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    qint32 pilUtseende = 1;
    qint32 pilX = 0, pilY = 0; // arrowhead size along x and y, scaled
    qint32 endLinje1 = 0, endLinje2 = 0; // end line lengths, unscaled
    qint32 textSize = 0;
    qint32 pilar = 0;
    bool textMainAuto = true;
    bool textPosition = false;
    qint32 textMainPosX = 0, textMainPosY = 0; // offsets when automatic, else the position
    qint32 textMainJust = 8;
    qint32 textRot = 0;
};

// Appends the main entry, its arrowheads, end lines, line and information entry at the
// insertion cursor, and with a row (`filID` > 0) the main text. `visaEjMainText` comes back
// true when the main text is to be hidden. False when the arrays have no room (nothing of the
// dimension is appended then).
bool skapaMattsattning(const DimensionBuild& b, bool& visaEjMainText);

// The parameters of skapaExtraPil.
struct ExtraArrowBuild {
    int pilarHittade = 0; // arrow number (chain: counted from 0)
    qint32 typ = dimensionKind_horizontal;
    qint32 pilUtseende = 1;
    qint32 pilInnan = 0; // chain: start of the segment along the line
    qint32 pilX = 0, pilY = 0;
    qint32 endLinje1 = 0, endLinje2 = 0; // scaled
    qint32 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int i_s = 0; // main entry
    qint32 graphX1 = 0; // arrow position (chain: segment length)
    qint32 graphX2 = 0, graphY2 = 0; // manual text position
    qint32 textLine = 0; // across the line: where automatic arrow texts stand
    bool graphAktiv = true; // automatic text
    bool textPosition = false;
    qint32 textRot = 0;
    bool paste = false; // entries only, no text
    qint32 textJustering = 8;
};

// Appends one further arrow (or chain separator) with its end line and, unless pasting, its
// text. Returns the text's index, or -1 when none was made.
int skapaExtraPil(const ExtraArrowBuild& b);

// Builds dimension `record` of row `filID` at the insertion cursors; `changed` tells whether
// the written-back text positions (or the page reference) differ from the record's.
pageMattsattningTyp skapaMattsattning_Objekt(
    qint32 filID, const pageMattsattningTyp& record, bool skaleraText, bool& changed);

// The first index i >= 1 from which `count` entries are all free and below the count, or -1.
int find_free_objekt_run(int count);
int find_free_text_run(int count);
// Copies `count` entries from `from` to `to` and frees the old places.
bool move_objekt_block(int from, int to, int count);
bool move_text_block(int from, int to, int count);

// Builds the entries of every active dimension of the open page (of every page with `all`),
// fitting each into free places of the arrays first, and stores the records whose written-back
// positions changed.
void build_page_dimensions(bool all);
