// The black-box connection dialog's model: the two modes, the four directions and the store.
#include "editor/black_box_connection_model.h"

#include "editor/object_dialog_common.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/symbib_types.h"
#include "model/text_helpers.h"

// Holds the state of a single dialog shared by the whole program. The caller sets typ before
// FormShow, which picks the mode from it; tryckOK then replaces typ with the checked direction's
// kind, so typ must be set again before another black-box showing.
TblackBoxAnslutningModel& blackBoxAnslutning()
{
    static TblackBoxAnslutningModel model;
    return model;
}

void TblackBoxAnslutningModel::FormShow()
{
    modalResult = 0;
    const int language = programSettings().languageIndex;
    if (blackBoxMode()) {
        caption = lang_get_text(get_symbibObjekt_typ_name_textNr(80), language);
        symBibEdit = symbib_get_objekt_name(programSettings().computerSetting.showSID, symbol_bibID);
    } else {
        caption = lang_get_text(1493, language);
        checked = typ >= 124 && typ <= 127 ? typ : 124;
    }
}

void TblackBoxAnslutningModel::setDirections(int direction)
{
    // Direction 3 gives 123 + 3 = 126; a number outside 2 to 4 falls back to 124, the top.
    checked = direction >= 2 && direction <= 4 ? 123 + direction : 124;
}

int TblackBoxAnslutningModel::getDirection() const
{
    return checked >= 125 && checked <= 127 ? checked - 123 : 1;
}

void TblackBoxAnslutningModel::anslutningExit()
{
    // Line breaks become markers before the cut, so the markers count towards the 20 characters.
    anslutning = text_crlf_to_marker(anslutning).left(kNameLength);
}

bool TblackBoxAnslutningModel::takeLibrarySymbol(qint32 bibID)
{
    // An empty name means the pick is refused, and the previous symbol and its shown name stay.
    const QString name = picked_symbol_name(symbol_bibID, bibID);
    if (name.isEmpty())
        return false;
    symbol_bibID = bibID;
    symBibEdit = name;
    return true;
}

bool TblackBoxAnslutningModel::tryckOK()
{
    anslutning = anslutning.trimmed();
    if (checked < 124 || checked > 127)
        return false;
    typ = checked;
    modalResult = 1;
    return true;
}
