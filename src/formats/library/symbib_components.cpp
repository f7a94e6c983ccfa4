// Load and store of library components.
#include "formats/library/symbib_components.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_slot.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"

bool komponent_load(int slot, qint32 id, komponentRecord& r)
{
    if (id < 2 || !symbib_valid_slot(slot) || !symbibSlot(slot).hasEntry(id))
        return false;
    const symbolBib_v200 h = symbib_get_symbolBib(slot, id);
    if (h.typ != symbibTyp_component)
        return false;
    const symbibObjectTexts& t = symbibState().texts;
    r = komponentRecord {};
    r.id = id;
    r.orderNumber = h.symbolNamn;
    r.description = h.beskrivning;
    r.partNumber = t.komponentText_partNummer;
    r.tech1 = t.komponentText_tech1;
    r.tech2 = t.komponentText_tech2;
    r.maker = h.info_symID;
    r.supplier = h.info_connections;
    r.symbol = h.info_groups;
    r.currency = h.info_editable;
    r.group = h.info_ioPunkter2;
    r.price = h.info_groupAntal[1];
    r.discount = h.info_groupAntal[2];
    r.pack = h.info_groupAntal[3];
    r.weight = h.info_groupAntal[4];
    r.sizeX = h.info_groupAntal[5];
    r.sizeY = h.info_groupAntal[6];
    r.layoutSymbol = h.info_groupAntal[7];
    r.status = h.status;
    r.alternative = h.alternativ;
    r.created = h.created;
    r.modified = h.modified;
    r.extra_datum = h.extra_datum;
    return true;
}

qint32 komponent_spara(
    int slot, qint32 id, const komponentRecord& r, bool priceChanged, bool setDatesNow, const QDateTime& now)
{
    if (!symbib_valid_slot(slot) || id < 0)
        return 0;
    const double t = symbib_dayCount(now);
    symbolBib_v200 h;
    tom_cacheSymbolBib(h);
    if (id > 0) {
        komponentRecord stored;
        if (!komponent_load(slot, id, stored))
            return 0;
        h = symbib_get_symbolBib(slot, id);
        h.modified = t;
        if (priceChanged)
            h.extra_datum = t;
    } else {
        h.typ = symbibTyp_component;
        h.revision = -1;
        h.created = setDatesNow ? t : r.created;
        h.modified = setDatesNow ? t : r.modified;
        h.extra_datum = setDatesNow ? t : r.extra_datum;
    }
    h.symbolNamn = r.orderNumber;
    h.beskrivning = r.description;
    h.status = r.status;
    h.alternativ = r.alternative;
    h.info_symID = r.maker;
    h.info_connections = r.supplier;
    h.info_groups = r.symbol;
    h.info_editable = r.currency;
    h.info_ioPunkter2 = r.group;
    h.info_groupAntal[1] = r.price;
    h.info_groupAntal[2] = r.discount;
    h.info_groupAntal[3] = r.pack;
    h.info_groupAntal[4] = r.weight;
    h.info_groupAntal[5] = r.sizeX;
    h.info_groupAntal[6] = r.sizeY;
    h.info_groupAntal[7] = r.layoutSymbol;
    h.edit_changed = true;

    symbibObjectExtras extras;
    extras.texts.komponentText_partNummer = r.partNumber;
    extras.texts.komponentText_tech1 = r.tech1;
    extras.texts.komponentText_tech2 = r.tech2;
    if (id > 0)
        return symbib_replace_object(slot, id, h, extras) ? id : 0;
    return symbib_add_new_object(slot, h, extras);
}

QString komponent_tree_text(const komponentRecord& r, int displaySlot)
{
    return r.orderNumber + QStringLiteral(", ") + translation_get_text(1, displaySlot, r.description);
}
