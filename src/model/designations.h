// Designation texts of placed symbols, cables, cross references, layout objects and pages,
// built from the designation signs of the project settings, and the proposed designation and
// the field codes of new symbols.
#pragma once

#include <QString>
#include <QtGlobal>

struct pageSummary;

// The installation and location names that the last get_objekt_designation or
// get_crossRefSymbol_designation wrote; the circuit analysis reads them afterwards.

QString get_pageSymbol_designation(qint32 symbolRow);
QString get_cable_designation(qint32 cableRow);
QString get_terminal_plintNr(qint32 symbolRow);
// Source: the placed symbol when its row is above 0, else the layout object, else the cable.
// With a reference page, designations equal to the page's are left out. `lineBreaks` puts
// "¤" after each designation part.
QString get_objekt_designation(
    qint32 symbolRow, qint32 cableRow, qint32 layoutRow, qint32 referencePageRow, bool lineBreaks);
// The designation get_objekt_designation gives an object of installation `instRef` and location
// `locRef` with the identifier `identifier`, seen from the reference page `referencePage` (whose
// installation and location references are read; nullptr for none): for a caller that holds the
// object's fields and the reference page already, as the list generators do for every row.
QString get_place_designation(qint32 instRef, qint32 locRef, const QString& identifier,
    const pageSummary* referencePage, bool lineBreaks);
QString get_crossRefSymbol_designation(qint32 crossRefRow, qint32 referencePageRow, bool lineBreaks);
// `listPage` -1: no list page number; `dashes` writes "-" in place of every sign.
QString get_page_designation(qint32 pageRow, qint32 listPage, qint32 listSubPage, bool dashes);
QString get_page_designation_relative(qint32 instRef, qint32 locRef, qint32 funcRef, qint32 pageRow);
QString strip_underscore_text(const QString& text);
QString make_symbolID_name(qint32 symbolBibID, qint32 x);
QString get_layout_fieldCode_text(qint32 fieldCode, qint32 instRef, qint32 locRef, qint32 symbolRow,
    const QString& text, qint32 referencePageRow);
