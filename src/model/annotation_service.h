// The layout and annotation objects as the layers below the layout layer reach them: the page
// open builds the layout symbols, cable ducts, DIN rails, engravings, dimensions and revision
// marks, the editor places and changes dimensions and revision marks. The layout layer
// implements it and the start-up installs it; without one (tests of the layers below) pages
// show none of them.
#pragma once

#include "model/copy_record.h"
#include "model/record_families_objects.h"
#include "model/symbib_types.h"

#include <QPoint>
#include <QtGlobal>
#include <vector>

class AnnotationService
{
public:
    virtual ~AnnotationService() = default;
    // Appends the revision marks of the open page; false when a mark's symbol was missing.
    virtual bool drawPageRevisions(bool checkMode) = 0;
    // Builds the dimensions of the open page (of every page with `all`).
    virtual void rebuildDimensions(bool all) = 0;
    // Builds the layout symbols of the open layout page; false when one differs from its placed
    // symbol or component.
    virtual bool drawPageMacroLayout(bool checkMode) = 0;
    // Build the cable ducts and DIN rails of the open layout page; false when one was given a
    // pending question (its definition was withdrawn).
    virtual bool checkPageKabelkanal(bool checkMode) = 0;
    virtual bool checkPageSkena(bool checkMode) = 0;
    // Builds the engravings of the open layout page; false when they could not be built.
    virtual bool drawPageGravyr(bool checkMode) = 0;
    // The revision dialog for a new mark at (x, y); the new row, or 0 when cancelled.
    virtual qint32 insertRevisionAtPoint(qint32 x, qint32 y, qint32 bibID) = 0;
    // The revision dialog for mark `row`, with undo.
    virtual void editRevision(int row) = 0;
    // A click of the selection tool at surface pixel `pixel` on a handle of a selected
    // dimension starts its drag: true when one was hit.
    virtual bool dimensionHandleHit(const QPoint& pixel) = 0;
    // A revision mark or dimension whose anchor entry `entry` was moved: its record takes the
    // entry's new place (undo is the caller's).
    virtual void storeMoved(int entry) = 0;
    // The paste: a dimension read from its copy records shows as entries without texts at the
    // insertion cursor, and is stored on the open page with a new identity (the row, or 0).
    virtual void stagePastedDimension(const pageMattsattningTyp& dimension) = 0;
    virtual int storePastedDimension(const pageMattsattningTyp& dimension) = 0;
    // A revision mark pasted from the copy records at `index` to (x, y); the row, or 0 when its
    // records could not be read (nothing is stored then).
    virtual int storePastedRevision(
        const std::vector<copyRecord_Memory>& records, size_t index, qint32 x, qint32 y, qint32 librarySlot)
        = 0;
    // The dimension popup's commands for dimension `row`: 7 add an arrow, 8 all texts
    // automatic, 9 remove arrow `arrow`, 10 the properties dialog.
    virtual void dimensionPopupCommand(int item, int row, int arrow) = 0;
    // Builds the dimension of a library object (an engraving definition or a layout symbol)
    // whose first element is elements[i] at the insertion counters, its coordinates less
    // (ox, oy); the index of its last element.
    virtual int buildLibraryDimension(
        const std::vector<symbolFil>& elements, int count, int i, qint32 ox, qint32 oy)
        = 0;
};

// Installs `service` (nullptr: none); the caller keeps it alive. Returns the previous one.
AnnotationService* installAnnotationService(AnnotationService* service);
// The installed service, or nullptr.
AnnotationService* annotationService();
