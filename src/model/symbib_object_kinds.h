// The library object kinds that share one way of being stored, loaded, copied and pasted: the
// plain record a dialog edits, and the table that says, per kind, where each of its texts and
// numbers lives in the object header and in the copy records.
#pragma once

#include "model/copy_record.h"
#include "model/symbib_types.h"

#include <vector>

// Where a text field of a kind is kept in the object header.
enum class symbibTextPlace {
    Name, // `symbolNamn`: one text, slot 0 only
    Description, // `beskrivning`: one text per translation slot
    ObjectText, // a member of symbibObjectTexts: one text per translation slot
};

struct symbibTextField {
    symbibTextPlace place = symbibTextPlace::Name;
    symbibTexts16 symbibObjectTexts::*objectText = nullptr; // for symbibTextPlace::ObjectText
    int maxLength = 0; // longest text the dialog takes; 0 = no limit
};

// A number of a kind: its header field and the field of the first copy records that carries it.
// The dialog shows it with four decimals and stores it times 10000; numbers that other code
// divides by have a smallest stored value, and the errors for a value below it or beyond 32 bits.
// A number whose header field is one of the values the index keeps (`start_E1`[startE1]) names
// no `header` member. A list choice (`choices` > 0) is stored as its item index, or as a code
// (`choiceCode`: the first item 0, item k > 0 as k + 1), and is not scaled. A check box
// (`ticked` 0 or 1) stores `ticked` when ticked and the other of 0 and 1 when not; its header
// field may be a flag (`flag`). A kept number (`kept`) is no field of the dialog: the object
// carries it from its load to its store, and copies and pastes it.
struct symbibValueField {
    qint32 symbolBib_v200::*header = nullptr;
    qint32 copyRecord_Memory::*copy = nullptr;
    qint32 minimum = 0; // smallest stored value the OK check takes, when errorTooSmall is set
    int errorTooSmall = 0;
    int errorTooLarge = 0;
    int startE1 = 0; // 1..8: the value is `start_E1`[startE1]
    int choices = 0;
    bool choiceCode = false;
    int ticked = -1; // 0 or 1 for a check box
    bool symbolBib_v200::*flag = nullptr;
    bool kept = false;
};

// Whether a number is a length or amount shown with four decimals and stored times 10000.
bool symbib_value_scaled(const symbibValueField& field);

// The stored value of a number in a header, and the setting of it.
qint32 symbib_header_value(const symbibValueField& field, const symbolBib_v200& h);
void symbib_set_header_value(const symbibValueField& field, symbolBib_v200& h, qint32 value);
// A list choice's stored value from its item index, and back; an unknown stored value gives item 0.
qint32 symbib_choice_value(const symbibValueField& field, int item);
int symbib_choice_item(const symbibValueField& field, qint32 value);

struct symbibObjectKind {
    qint32 typ = 0;
    int nameTextNr = 0; // language text naming the kind (titles, the "cannot be copied" error)
    int helpContext = 0;
    int treeGroup = 0; // group node of the library tree
    int treeImage = 0; // image of an object node of status 0; status 1 and 2 follow it
    bool translated = false; // texts in all 16 slots, copied per language
    bool copyRefusedForStatus2 = false; // the tree offers no copy of a withdrawn object
    bool valuesDated = false; // `extra_datum` is the date of the last change of the numbers
    bool upperCaseKey = false; // the OK check turns the key field to upper case
    // Texts in the order of the copy records, then the numbers.
    std::vector<symbibTextField> texts;
    std::vector<symbibValueField> values;
    int nameField = 0; // field whose slot-0 text is stored as `symbolNamn`
    int keyField = 0; // field that must not be empty and must be unique among the kind
    std::vector<int> treeFields; // fields shown in the tree node
    // Error numbers of the OK check: key field empty, new object not of status 0, key taken.
    int errorKeyMissing = 0;
    int errorNewNotStatus0 = 0;
    int errorDuplicate = 0;
    int questionWithdraw = 0; // confirms a change of status to 2; 0 = none
};

// The kind of a type code; nullptr for a code that does not follow the shared pattern (yet).
const symbibObjectKind* symbib_object_kind(qint32 typ);

// One library object as its dialog edits it: the kind's texts (16 slots each; untranslated
// texts use slot 0) and numbers in the order of the kind table, its status and dates.
struct symbibObjectRecord {
    qint32 typ = 0;
    qint32 id = 0; // object number in its library; 0 = a new object
    qint32 status = 0;
    qint32 alternativ = 0; // record number of the object that replaces a withdrawn one; 0 none
    std::vector<symbibTexts16> texts;
    std::vector<qint32> values;
    double created = 0;
    double modified = 0;
    double extra_datum = 0;
    // Engravings: the elements of the plate's drawing (graphics variant 1), empty for none. A
    // copy and a paste carry it; a replacing store leaves the stored drawing as it is.
    std::vector<symbolFil> drawing;

    bool operator==(const symbibObjectRecord&) const = default;
};

// An empty record of the kind: every text empty, every number 0.
symbibObjectRecord symbib_object_empty_record(const symbibObjectKind& kind);

// Field numbers of the kinds, in the order of their copy records.
namespace companyField
{
enum { name, phone, fax, web, contact, email, contactPhone, address1, address2, address3, other, count };
}
namespace currencyField
{
enum { name, shortName, count };
enum { amount, defaultAmount, valueCount }; // amount in this currency = amount in the default one
}
namespace groupField
{
enum { shortName, description, count };
}
namespace unitField
{
enum { shortName, description, count };
}
namespace pageFormatField
{
enum { shortName, description, count };
enum { width, height, valueCount }; // in 1/10000 mm
}

namespace dinRailField
{
enum { name, description, count };
// Lengths in 1/10000 mm; the six rail lines lie across the width; rotation is a list choice.
enum { length, width, line1, line2, line3, line4, line5, line6, rotation, valueCount };
}
namespace cableDuctField
{
enum { name, description, count };
// Lengths in 1/10000 mm; rotation and the two appearances are list choices.
enum { length, height, width, textHeight, rotation, ductLook, textLook, valueCount };
}

namespace engravingField
{
enum { name, description, plateColour, textColour, textFont, count };
// Lengths in 1/10000 mm: the plate and the drawing area it lies in; whether the drawing area
// shows its grid, and whether the plate is drawn with its outline (`start_E1`[2]: 0 when it is).
// The drawing, when it is stored, sets the number of its text lines and where the plate lies in
// it (graphic object 0's first point); the dialog keeps them.
enum {
    plateWidth,
    plateHeight,
    drawingWidth,
    drawingHeight,
    gridStep,
    gridShown,
    plateOutline,
    textLines,
    plateX,
    plateY,
    valueCount
};
}

// Scales a number typed with four decimals to the stored integer (x 10000, rounded to the
// nearest, halves to even). 0 when it fits; else the field's error number for a value below its
// smallest stored value or one beyond 32 bits; `scaled` is left as it was on an error.
int symbib_scale_value(const symbibValueField& field, double shown, qint32& scaled);
// A currency amount: error 277 for an amount that scales to 0 or less (a rate would divide by
// it), 278 for one beyond 32 bits.
int symbib_scale_currency_amount(double amount, qint32& scaled);
