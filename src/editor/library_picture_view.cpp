// The library picture's viewing page: one locked picture entry, its frame and its name, built
// from scratch; the picture itself is the first slot of the picture cache while it is open.
#include "editor/library_picture_view.h"

#include "editor/editor_commands.h"
#include "editor/symbol_editor_open.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_pictures.h"
#include "formats/library/symbib_slot.h"
#include "model/bib_id.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/open_page_model.h"
#include "render/page_redraw.h"
#include "render/page_view.h"
#include "render/page_view_services.h"
#include "render/picture_cache.h"
#include "session/symbib_session.h"

#include <cmath>

namespace
{

// "The picture ##1 could not be opened: ##2.", with the reason texts below.
constexpr int kErrorCannotView = 615;
constexpr int kReasonNotSaved = 13700;
constexpr int kReasonNoObject = 13701;
constexpr int kReasonNotAPicture = 13702;
constexpr int kReasonNotWrittenOut = 13703;
constexpr int kReasonNoPageFormat = 13704;
constexpr int kReasonNotDecoded = 13705;
constexpr int kErrorRemoved = 616;
constexpr qint32 kStatusRemoved = 2;
// The name stands 4 mm beyond the picture's upper edge, in 2 mm text, centred.
constexpr qint32 kNameOffset = 40000;
constexpr qint32 kNameSize = 20000;
constexpr qint32 kNameJust = 2;

struct ViewedPicture {
    qint32 id = 0;
    symbolBib_v200 header;
    qint32 pageWidth = 0;
    qint32 pageHeight = 0;
    QString file;
};

// Error 615 for the picture `name` and the reason text `reason`.
int cannotView(const QString& name, int reason)
{
    errorMsg().text1 = name;
    errorMsg().text2 = lang_get_text(reason, programSettings().languageIndex);
    return kErrorCannotView;
}

// Steps 1 to 5: what the page shows; the error to show when it cannot be shown.
int preparePicture(qint32 bibID, ViewedPicture& v)
{
    cancel_tool();
    // Until the object is read it is named by its number.
    const QString number = QStringLiteral("#") + QString::number(bibID);
    if (!symbib_ask_save_changes(false))
        return cannotView(number, kReasonNotSaved);
    qint32 library = 0;
    if (!bibID_valid(bibID, library, v.id) || library != 1 || !symbibSlot(1).hasEntry(v.id) || v.id < 2)
        return cannotView(number, kReasonNoObject);
    v.header = symbib_get_symbolBib(1, v.id);
    const QString name = v.header.symbolNamn.isEmpty() ? number : v.header.symbolNamn;
    if (v.header.typ != symbibTyp_picture)
        return cannotView(name, kReasonNotAPicture);
    if (v.header.status == kStatusRemoved)
        return kErrorRemoved;
    v.file = bitmap_extract_file(true, bibID, 0);
    if (v.file.isEmpty())
        return cannotView(name, kReasonNotWrittenOut);
    SymbolEditorState& editor = symbolEditor();
    editor = SymbolEditorState {};
    editor.openSymbibObjekt = v.id;
    editor.openSymbibVariant = 1;
    editor.res_symboltyp = symbibTyp_picture;
    editor.res_symbolNamn = v.header.symbolNamn;
    openSymbibObjectType = symbibTyp_picture;
    symbolEditChanged = false;
    const qint32 format = v.header.info_groupAntal[3];
    if (format < 2 || !symbibSlot(1).hasEntry(format))
        return cannotView(name, kReasonNoPageFormat);
    const symbolBib_v200 page = symbib_get_symbolBib(1, format);
    if (page.typ != symbibTyp_pageFormat)
        return cannotView(name, kReasonNoPageFormat);
    v.pageWidth = page.edit_XSize;
    v.pageHeight = page.edit_ySize;
    // The picture becomes the cache's first slot, which every picture of the page is drawn from.
    clear_bitmap_cache();
    if (load_file_to_bitmap_cache(v.file, QStringLiteral("$") + QString::number(v.id)) != 1)
        return cannotView(name, kReasonNotDecoded);
    return 0;
}

// Step 7: the page's content.
void buildPage(const ViewedPicture& v)
{
    const qint32 width = v.header.info_groupAntal[1];
    const qint32 height = v.header.info_groupAntal[2];
    pageSetting_Memory& ps = doc().pageSetting;
    ps.ritningsHuvudX = v.pageWidth;
    ps.ritningsHuvudY = v.pageHeight;
    ps.nuSidaTyp = sidaTyp_libraryObject;
    clear_open_page_arrays();
    const qint32 x1 = v.pageWidth / 2 - width / 2;
    const qint32 y1 = v.pageHeight / 2 - height / 2;
    bmpRecord picture;
    picture.aktiv = true;
    picture.lock = true;
    picture.typ = 11;
    picture.x1 = x1;
    picture.y1 = y1;
    picture.xSize = picture.xVerkligSize = width;
    picture.ySize = picture.yVerkligSize = height;
    append_bmpRecord(picture);
    objektRecord frame;
    frame.aktiv = true;
    frame.lock = true;
    frame.typ = 1;
    frame.x1 = x1;
    frame.y1 = y1;
    frame.x2 = x1 + width;
    frame.y2 = y1 + height;
    append_objektRecord(frame);
    textRecord name;
    name.Aktiv = true;
    name.Lock = true;
    name.typ = 1;
    name.Text[0] = v.header.symbolNamn;
    name.X1 = x1 + qint32(std::lround(width / 2.0));
    name.Y1 = y1 - kNameOffset;
    name.Size = kNameSize;
    name.Rot = 0;
    name.Just = kNameJust;
    append_textRecord(name);
    OpenPageState& p = doc().openPage;
    p.objektStart = p.objektNasta;
    p.textStart = p.textNasta;
    p.bmpStart = p.bmpNasta;
}

} // namespace

bool bitmap_open(qint32 bibID)
{
    ViewedPicture v;
    if (const int error = preparePicture(bibID, v); error != 0) {
        symbib_close_editor();
        errorMsg().visa(error);
        return false;
    }
    // The steps of the object shown before are not the picture's: none is offered on it.
    symbib_forget_undo_steps();
    buildPage(v);
    setup_page_view(sidaTyp_libraryObject);
    ritaOm(1, false);
    return true;
}
