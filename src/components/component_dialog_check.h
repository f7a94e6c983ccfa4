// The component dialog's logic without its widgets: the numbers typed into it turned into the
// stored scaled values, the unit price it shows, and its OK check in the fixed order of tests.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

// The largest price or discount the store keeps: its hundredths must fit 32 bits.
inline constexpr double komponent_max_price = 21474836.47;

// What the dialog holds when OK is pressed.
struct komponentDialogInput {
    qint32 bibID = 0; // object number of the component edited; 0 for a new one
    QString description, orderNumber, partNumber, tech1, tech2;
    QString price, discount, pack; // as typed
    qint32 currency = 0; // the chosen currency (the library's default when the component has none)
    qint32 maker = 0;
    int status = 0;
    int statusBefore = 0; // the status when the dialog was shown
    QString alternative; // order number of the alternative component
    // The numbers as loaded, to tell whether the price changed.
    qint32 res_pris = 0, res_rabatt = 0, res_pack = 1;
};

// One message of the check, in the order shown: an error or a question; for errors 887 and 888
// the language text that names the field.
struct komponentCheckMessage {
    int error = 0;
    int question = 0;
    int fieldText = 0;

    bool operator==(const komponentCheckMessage&) const = default;
};

struct komponentCheckResult {
    bool ok = false;
    std::vector<komponentCheckMessage> messages;
    qint32 price = 0, discount = 0, pack = 1; // the stored values of the typed numbers
    bool priceChanged = false;
    qint32 alternative = 0; // object number of the alternative found, else 0
};

// A price or discount typed with two decimals scaled to hundredths (rounded to the nearest). 0
// when it fits; 887 for a text that is not a number, 888 for a negative value or one above
// komponent_max_price; `scaled` is left as it was on an error.
int komponent_scale_price(const QString& text, qint32& scaled);

// The unit price the dialog shows for the typed numbers: "?" for a pack size below 1 or a
// number that cannot be read, else price less discount per piece times the rate, "0.00".
QString komponent_unit_price_text(
    const QString& price, const QString& discount, const QString& pack, double rate);

// Runs the OK check on library slot `slot` and trims the texts of `in`. Each failing test adds
// its message; `ask` asks a question and gives the answer (1 = yes). The working values and the
// alternative found are filled whatever the outcome; `ok` is true only when nothing failed and
// every question was answered 1.
komponentCheckResult komponent_ok_check(
    int slot, komponentDialogInput& in, const std::function<int(int question)>& ask);
