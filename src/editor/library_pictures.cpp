// The symbol editor's pictures: kind-12 entries of e_bmp that name a picture object of the
// library being edited by its object number and show it turned by a quarter-turn multiple.
#include "editor/library_pictures.h"

#include "editor/grips.h"
#include "editor/library_element_edit.h"
#include "editor/property_dialog_view.h"
#include "editor/symbol_editor_elements.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/edit_pointer.h"
#include "render/open_page_model.h"
#include "render/picture_cache.h"
#include "session/symbib_session.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kHelpPicturePicker = 3910;
constexpr int kHelpPicturePickerSymbol = 3911;
constexpr int kHelpPicturePickerLayoutSymbol = 3912;
constexpr int kHelpPicturePickerEngraving = 3913;
constexpr int kRotations[] = { 0, 90, 180, 270 };

// The rotation list's item of a rotation; -1 for one the list does not hold.
int rotationItemOf(qint32 rotation)
{
    for (int item = 0; item < 4; ++item)
        if (kRotations[item] == rotation)
            return item;
    return -1;
}

QString undoTarget()
{
    return doc().pageSetting.undoFile;
}

// Shows the picker over `model` with the help topic of the object being edited; true on OK.
bool pickPicture(TselectE1bitmapModel& model)
{
    model.helpContext = select_correct_HelpTopic(doc().pageSetting.nuSidaTyp, openSymbibObjectType);
    return propertyDialogView().showSelectE1bitmap(model) == 1 && model.res_bibID > 0;
}

} // namespace

std::vector<LibraryPictureRow> TselectE1bitmapModel::pictures() const
{
    std::vector<LibraryPictureRow> rows;
    if (!symbib_valid_slot(1))
        return rows;
    const symbib_slot& slot = symbibSlot(1);
    for (int id = 1; id < slot.entryCount(); ++id) {
        const symbibIndexEntry& e = slot.index[size_t(id)];
        if (e.typ != symbibTyp_picture || e.status != 0)
            continue;
        const symbolBib_v200 h = symbib_get_symbolBib(1, id);
        if (h.typ == symbibTyp_picture)
            rows.push_back({ id, h.symbolNamn, h.beskrivning[0] });
    }
    return rows;
}

bool TselectE1bitmapModel::accept(qint32 chosen, int item)
{
    res_bibID = std::max<qint32>(chosen, 0);
    if (item >= 0 && item < 4) {
        rotationItem = item;
        res_rotation = kRotations[item];
    }
    return res_bibID > 0;
}

TselectE1bitmapModel& selectE1bitmap()
{
    static TselectE1bitmapModel model;
    return model;
}

int select_correct_HelpTopic(int pageType, qint32 symbolKind)
{
    if (pageType != sidaTyp_libraryObject)
        return kHelpPicturePicker;
    const bool symbol = (symbolKind >= 80 && symbolKind <= 83) || (symbolKind >= 140 && symbolKind <= 145)
        || symbolKind == 148 || symbolKind == 149;
    if (symbol)
        return kHelpPicturePickerSymbol;
    if (symbolKind == symbibTyp_engraving)
        return kHelpPicturePickerEngraving;
    if (symbolKind == symbibTyp_layoutSymbol)
        return kHelpPicturePickerLayoutSymbol;
    return kHelpPicturePicker;
}

QSize selectE1bitmap_preview_size(QSize picture, QSize surface)
{
    if (picture.width() <= 0 || picture.height() <= 0 || surface.width() <= 0 || surface.height() <= 0)
        return QSize(0, 0);
    const double f
        = std::min(double(surface.height()) / picture.height(), double(surface.width()) / picture.width());
    int w = int(std::lround(picture.width() * f));
    int h = int(std::lround(picture.height() * f));
    if (w >= surface.width())
        w = surface.width() - 1;
    if (h >= surface.height())
        h = surface.height() - 1;
    return { std::max(w, 0), std::max(h, 0) };
}

bool insert_library_bitmap(qint32 pictureId, qint32 rotation)
{
    // 1: the picture must be there to be shown.
    if (pictureId < 2
        || (find_bitmap_in_cache(QStringLiteral("$") + QString::number(pictureId)) == 0
            && load_bitmap_to_cache(pictureId) == 0))
        return false;
    // 2.
    const EditorState& s = editorState();
    bmpRecord b;
    b.aktiv = true;
    b.typ = 12;
    b.x1 = s.dragStart.x();
    b.y1 = s.dragStart.y();
    b.xSize = s.dragPoint.x() - s.dragStart.x();
    b.ySize = s.dragPoint.y() - s.dragStart.y();
    b.filID = pictureId;
    b.rot = rotation;
    const int i = append_bmpRecord(b);
    if (i < 0)
        return false;
    // 3.
    copy_bitmap_object(undoTarget(), i, 0, undoTyp_element_created, 0);
    symbib_set_changed(true);
    return true;
}

void place_library_picture(QPoint topLeft, QPoint bottomRight)
{
    // An object whose store keeps no pictures (a picture on its viewing page among them)
    // takes none.
    if (!symbib_type_carries_pictures(openSymbibObjectType))
        return;
    EditorState& s = editorState();
    s.dragStart = topLeft;
    s.dragPoint = bottomRight;
    // The placed picture is a step of its own: a cancelled picker or a picture that cannot be
    // loaded leaves none behind.
    pageSetting_Memory& ps = doc().pageSetting;
    ps.loggNr = begin_undoStep();
    if (ps.loggNr < 1)
        return;
    TselectE1bitmapModel& picker = selectE1bitmap();
    picker.rotationItem = 0;
    if (pickPicture(picker) && insert_library_bitmap(picker.res_bibID, picker.res_rotation))
        commit_undoStep();
    else
        discard_undoStep();
}

void stretch_library_picture(int i, QPoint topLeft, QPoint bottomRight)
{
    OpenPageState& p = doc().openPage;
    if (!p.e_bmp.inRange(i) || i >= p.bmpNasta)
        return;
    bmpRecord& b = p.e_bmp[i];
    pageSetting_Memory& ps = doc().pageSetting;
    ps.loggNr = begin_undoStep();
    if (ps.loggNr < 1) {
        // The grip hid the picture while it was dragged; it comes back unchanged.
        b.aktiv = true;
        return;
    }
    copy_bitmap_object(undoTarget(), i, 0, undoTyp_element_changed, 0);
    const int dx = bottomRight.x() - topLeft.x();
    const int dy = bottomRight.y() - topLeft.y();
    // The corner the picture turns about and its unturned size, by its rotation.
    switch (b.rot) {
    case 0:
        b.x1 = topLeft.x();
        b.y1 = topLeft.y();
        b.xSize = dx;
        b.ySize = dy;
        break;
    case 90:
        b.x1 = topLeft.x();
        b.y1 = bottomRight.y();
        b.xSize = dy;
        b.ySize = dx;
        break;
    case 180:
        b.x1 = bottomRight.x();
        b.y1 = bottomRight.y();
        b.xSize = dx;
        b.ySize = dy;
        break;
    case 270:
        b.x1 = bottomRight.x();
        b.y1 = topLeft.y();
        b.xSize = dy;
        b.ySize = dx;
        break;
    default:
        break;
    }
    b.xVerkligSize = b.xSize;
    b.yVerkligSize = b.ySize;
    b.aktiv = true;
    symbib_set_changed(true);
    copy_bitmap_object(undoTarget(), i, 0, undoTyp_element_changed + kUndoAfterChange, 0);
    commit_undoStep();
}

void selectE1bitmap_edit_selected(int i)
{
    OpenPageState& p = doc().openPage;
    if (!p.e_bmp.inRange(i) || i >= p.bmpNasta || p.e_bmp[i].typ != 12)
        return;
    // 1.
    pageSetting_Memory& ps = doc().pageSetting;
    ps.loggNr = begin_undoStep();
    if (ps.loggNr < 1)
        return;
    // 2.
    bmpRecord& b = p.e_bmp[i];
    editPointer().show(b.x1, b.y1);
    TselectE1bitmapModel& picker = selectE1bitmap();
    picker.res_bibID = b.filID;
    if (const int item = rotationItemOf(b.rot); item >= 0)
        picker.rotationItem = item;
    // 3: only a change is recorded; a cancelled or unchanged dialog leaves no step behind.
    const bool changed = pickPicture(picker) && (picker.res_bibID != b.filID || picker.res_rotation != b.rot);
    if (changed) {
        copy_bitmap_object(undoTarget(), i, 0, undoTyp_element_changed, 0);
        b.filID = picker.res_bibID;
        b.rot = picker.res_rotation;
        symbib_set_changed(true);
        copy_bitmap_object(undoTarget(), i, 0, undoTyp_element_changed + kUndoAfterChange, 0);
    }
    // 4.
    redraw_screen();
    if (changed)
        commit_undoStep();
    else
        discard_undoStep();
}
