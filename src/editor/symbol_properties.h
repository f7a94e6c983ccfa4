// The library symbol properties dialog without its widgets: the type list of the object kind,
// the fields the dialog shows and returns, the state of its controls, and the OK check with its
// messages. The window only copies its controls in and out.
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <vector>

struct symbolBib_v200;

// The dialog's fields: what the caller sets before showing it (`info_*`, `res_*` in, the
// edits), what the OK check leaves (`res_*` out). Lengths are in millimetres.
struct symbibSymbolDialog {
    qint32 info_sort = 1; // 1 library symbol, 6 layout symbol
    qint32 info_bibID = 0;
    bool res_ny = false;
    bool res_paste = false;
    qint32 res_symboltyp = 0;
    QString res_symbolNamn;
    QString res_beskrivning;
    QString res_info_symbolID;
    qint32 res_status = 0;
    qint32 res_alternativ = 0;
    bool res_projTrad_uppdatera = false;

    // The controls.
    int typeItem = -1; // cb_typ, -1 none selected
    QString snamn;
    QString sID = QStringLiteral("K");
    QString sBesk;
    double xSize = 100;
    double ySize = 100;
    double gridS = 2.5;
    bool gridOn = true;
    bool plintAllow2 = false;
    bool forceIOtext = false;
    int statusIndex = 0;
    QString altSymbol;
    double created = 0; // day counts; shown on the dates tab
    double modified = 0;
};

inline constexpr int symbibSymbol_nameLength = 20;
inline constexpr int symbibSymbol_idLength = 2;
inline constexpr int symbibSymbol_descriptionLength = 255;
inline constexpr double symbibSymbol_minSize = 20;
inline constexpr double symbibSymbol_minGrid = 0.0001;
inline constexpr double symbibSymbol_maxLength = 21000;

// The type codes of the type list by kind: the symbol kinds for 1, the layout symbol for 6,
// none otherwise.
std::vector<qint32> symbib_symbol_type_codes(qint32 infoSort);
// Item to code (item 0 gives the list's first code, no item 0) and code to item (a code the
// list does not hold gives item 0).
qint32 symbib_symbol_code_of_item(qint32 infoSort, int item);
int symbib_symbol_item_of_code(qint32 infoSort, qint32 code);

// Which check boxes the selected type offers.
bool symbib_symbol_offers_plintAllow2(const symbibSymbolDialog& d);
bool symbib_symbol_offers_forceIOtext(const symbibSymbolDialog& d);
// The alternative fields take input for status 1 and 2 only.
bool symbib_symbol_alternative_enabled(int statusIndex);

// Fills the dialog from the header of an existing library object (`res_ny` and `res_paste` off).
void symbib_symbol_fill_from_header(symbibSymbolDialog& d, qint32 id, const symbolBib_v200& header);
// The dialog as it opens: the type item of `res_symboltyp`, the status, the alternative's name
// and `res_projTrad_uppdatera` cleared.
void symbib_symbol_show(symbibSymbolDialog& d);

// The OK check: normalises the texts, shows the first error and gives false (the dialog stays
// open), or fills the result fields and gives true.
bool symbib_symbol_accept(symbibSymbolDialog& d);
// The alternative the picker chose (record `chosen` of library 1): false with an error or a
// declined question, else `altSymbol` takes its name.
bool symbib_symbol_take_alternative(symbibSymbolDialog& d, qint32 chosen);

// Changes the status of object `id` of slot 1 in its index entry, after question 15 (0 to 1) or
// 16 (to 2); false when the entry is no object or has status above 2, the status is the same,
// or the answer was not yes.
bool symbib_set_status(qint32 id, qint32 status);

// Writes the dialog's result into the header of symbol `id` of slot 1, dated `now`: the old
// header block is replaced. A symbol given status 2 loses its variant graphics blocks. False
// (nothing changed) when the object is missing or its block cannot be replaced.
bool symbib_store_symbol_properties(qint32 id, const symbibSymbolDialog& d, const QDateTime& now);
