// The table of library object kinds that follow the shared pattern, and their plain records.
#include "model/symbib_object_kinds.h"

#include <cmath>
#include <limits>

namespace
{

// Describes, in one table, how each kind of library object lays out its texts and numbers, and
// converts those numbers between dialog, record and library header. `symbib_object_kind` finds the
// description by type, `symbib_object_empty_record` sizes a record to match it, and the scale,
// choice and header functions each work from a single value field of it. Positions in a kind's
// `values` are addressed by constants such as `currencyField::amount`, so the order of those lists
// is part of the contract. The table is built once and then only read.
symbibTextField objectText(symbibTexts16 symbibObjectTexts::*member)
{
    return { symbibTextPlace::ObjectText, member, 0 };
}

// Fills one local object per kind and copies it into the vector with `push_back`, so a setting
// made after that call would not reach the table. Members that a kind does not set keep the
// defaults of `symbibObjectKind`.
std::vector<symbibObjectKind> makeKinds()
{
    std::vector<symbibObjectKind> kinds;

    symbibObjectKind company;
    company.typ = symbibTyp_company;
    company.nameTextNr = 217;
    company.helpContext = 2510;
    company.treeGroup = 3;
    company.treeImage = 7;
    company.translated = true;
    company.copyRefusedForStatus2 = true;
    // The phone number of slot 0 is the object's stored name; its other slots lie in the body.
    company.texts = { { symbibTextPlace::Description, nullptr, 0 },
        objectText(&symbibObjectTexts::foretagText_telefon), objectText(&symbibObjectTexts::foretagText_fax),
        objectText(&symbibObjectTexts::foretagText_webAdress),
        objectText(&symbibObjectTexts::foretagText_kontakt),
        objectText(&symbibObjectTexts::foretagText_email),
        objectText(&symbibObjectTexts::foretagText_telefonPers),
        objectText(&symbibObjectTexts::foretagText_adress1),
        objectText(&symbibObjectTexts::foretagText_adress2),
        objectText(&symbibObjectTexts::foretagText_adress3),
        objectText(&symbibObjectTexts::foretagText_ovrigt) };
    // This is the one kind whose stored name and key are different fields: the stored name holds
    // the phone number, so the key and the tree go by the company's name.
    company.nameField = companyField::phone;
    company.keyField = companyField::name;
    company.treeFields = { companyField::name };
    company.errorKeyMissing = 240;
    company.errorNewNotStatus0 = 241;
    company.errorDuplicate = 242;
    company.questionWithdraw = 18;
    kinds.push_back(company);

    symbibObjectKind currency;
    currency.typ = symbibTyp_currency;
    currency.nameTextNr = 219;
    currency.helpContext = 4010;
    currency.treeGroup = 4;
    currency.treeImage = 13;
    currency.copyRefusedForStatus2 = true;
    currency.valuesDated = true;
    // The description comes before the name here, while the other kinds that have a name text put
    // the name first. The same position in `texts` therefore means different things from kind to
    // kind.
    currency.texts
        = { { symbibTextPlace::Description, nullptr, 38 }, { symbibTextPlace::Name, nullptr, 20 } };
    // A rate is one amount divided by the other, so neither may be 0.
    currency.values = { { &symbolBib_v200::info_symID, &copyRecord_Memory::y1, 1, 963, 964 },
        { &symbolBib_v200::info_connections, &copyRecord_Memory::x2, 1, 963, 964 } };
    currency.nameField = currencyField::shortName;
    currency.keyField = currencyField::shortName;
    currency.treeFields = { currencyField::shortName, currencyField::name };
    currency.errorKeyMissing = 261;
    currency.errorNewNotStatus0 = 262;
    currency.errorDuplicate = 263;
    kinds.push_back(currency);

    symbibObjectKind group;
    group.typ = symbibTyp_componentGroup;
    group.nameTextNr = 220;
    group.helpContext = 2910;
    group.treeGroup = 5;
    group.treeImage = 16;
    group.texts = { { symbibTextPlace::Name, nullptr, 10 }, { symbibTextPlace::Description, nullptr, 255 } };
    group.nameField = groupField::shortName;
    group.keyField = groupField::shortName;
    group.treeFields = { groupField::shortName };
    group.errorKeyMissing = 243;
    group.errorNewNotStatus0 = 244;
    group.errorDuplicate = 245;
    kinds.push_back(group);

    // Units and page formats are not translated: only description slot 0 is edited, and a
    // replacing store writes the other slots back as they were read.
    symbibObjectKind unit;
    unit.typ = symbibTyp_unit;
    unit.nameTextNr = 223;
    unit.helpContext = 2310;
    unit.treeGroup = 11;
    unit.treeImage = 36;
    unit.texts = { { symbibTextPlace::Name, nullptr, 20 }, { symbibTextPlace::Description, nullptr, 40 } };
    unit.nameField = unitField::shortName;
    unit.keyField = unitField::shortName;
    unit.treeFields = { unitField::shortName };
    unit.errorKeyMissing = 237;
    unit.errorNewNotStatus0 = 238;
    unit.errorDuplicate = 239;
    kinds.push_back(unit);

    // The size of a page format is what pages, pictures and drawing heads scale by, so it has
    // the dialog's smallest size of 20 mm and must fit the stored 32 bits. Width and height
    // travel in the first copy record's `x1` and `y1`, in place of the status that a paste
    // does not read.
    symbibObjectKind pageFormat;
    pageFormat.typ = symbibTyp_pageFormat;
    pageFormat.nameTextNr = 216;
    pageFormat.helpContext = 3710;
    pageFormat.treeGroup = 15;
    pageFormat.treeImage = 48;
    pageFormat.texts
        = { { symbibTextPlace::Name, nullptr, 0 }, { symbibTextPlace::Description, nullptr, 0 } };
    // The minimum is compared after scaling by 10000 in `symbib_scale_value`, so 20 mm is written
    // as 200000.
    pageFormat.values = { { &symbolBib_v200::edit_XSize, &copyRecord_Memory::x1, 200000, 993, 994 },
        { &symbolBib_v200::edit_ySize, &copyRecord_Memory::y1, 200000, 993, 994 } };
    pageFormat.nameField = pageFormatField::shortName;
    pageFormat.keyField = pageFormatField::shortName;
    pageFormat.treeFields = { pageFormatField::shortName };
    pageFormat.errorKeyMissing = 250;
    pageFormat.errorNewNotStatus0 = 251;
    pageFormat.errorDuplicate = 252;
    kinds.push_back(pageFormat);

    // DIN rails and cable ducts keep their numbers in the index; their names are upper case and
    // their descriptions follow the library's languages.
    const auto length = [](int startE1, qint32 copyRecord_Memory::*copy, qint32 minimum) {
        symbibValueField field { nullptr, copy, minimum, 995, 996 };
        // Slots 1 to 8 select an element of `start_E1`. A slot of 0 selects none, so that a header
        // member set afterwards is used instead, as the duct's width and text height do.
        field.startE1 = startE1;
        return field;
    };
    // A choice stores a small number instead of a scaled length: a `choices` other than 0 makes
    // `symbib_value_scaled` answer false. `code` selects the numbering with a gap at 1 that
    // `symbib_choice_value` produces.
    const auto choice = [](qint32 symbolBib_v200::*header, int startE1, qint32 copyRecord_Memory::*copy,
                            int choices, bool code) {
        symbibValueField field { header, copy };
        field.startE1 = startE1;
        field.choices = choices;
        field.choiceCode = code;
        return field;
    };

    symbibObjectKind rail;
    rail.typ = symbibTyp_dinRail;
    rail.nameTextNr = 228;
    rail.helpContext = 2110;
    rail.treeGroup = 7;
    rail.treeImage = 24;
    rail.translated = true;
    rail.upperCaseKey = true;
    rail.texts = { { symbibTextPlace::Name, nullptr, 20 }, { symbibTextPlace::Description, nullptr, 255 } };
    // A rail line lies anywhere from the edge (0) across the width.
    rail.values = { length(1, &copyRecord_Memory::x2, 1), length(2, &copyRecord_Memory::y2, 1),
        length(3, &copyRecord_Memory::y1, 0), length(4, &copyRecord_Memory::x3_symbib, 0),
        length(5, &copyRecord_Memory::y3_symbib, 0), length(6, &copyRecord_Memory::specialInfo, 0),
        length(7, &copyRecord_Memory::loggNr, 0), length(8, &copyRecord_Memory::undoTyp, 0),
        choice(&symbolBib_v200::info_symID, 0, &copyRecord_Memory::objektNr, 4, false) };
    // An `errorTooSmall` of 0 switches off the lower limit in `symbib_scale_value` for the six
    // line positions. The loop needs `line1` to `line6` to be consecutive and to equal their
    // positions in `rail.values`, so a value inserted before them means changing the constants
    // too.
    for (int line = dinRailField::line1; line <= dinRailField::line6; ++line)
        rail.values[size_t(line)].errorTooSmall = 0;
    rail.nameField = dinRailField::name;
    rail.keyField = dinRailField::name;
    rail.treeFields = { dinRailField::name };
    rail.errorKeyMissing = 293;
    rail.errorNewNotStatus0 = 997;
    rail.errorDuplicate = 852;
    kinds.push_back(rail);

    symbibObjectKind duct;
    duct.typ = symbibTyp_cableDuct;
    duct.nameTextNr = 229;
    duct.helpContext = 2710;
    duct.treeGroup = 8;
    duct.treeImage = 27;
    duct.translated = true;
    duct.upperCaseKey = true;
    // Copied from the finished rail, so the rail must be filled in first, and a change to its
    // texts changes the duct's as well.
    duct.texts = rail.texts;
    symbibValueField width = length(0, &copyRecord_Memory::objektNr, 1);
    width.header = &symbolBib_v200::edit_gridSetting;
    symbibValueField textHeight = length(0, &copyRecord_Memory::specialInfo, 1);
    textHeight.header = &symbolBib_v200::info_symID;
    duct.values = { length(1, &copyRecord_Memory::x2, 1), length(2, &copyRecord_Memory::y2, 1), width,
        textHeight, choice(nullptr, 3, &copyRecord_Memory::x3_symbib, 4, false),
        choice(nullptr, 4, &copyRecord_Memory::y3_symbib, 7, true),
        choice(nullptr, 5, &copyRecord_Memory::loggNr, 5, true) };
    duct.nameField = cableDuctField::name;
    duct.keyField = cableDuctField::name;
    duct.treeFields = { cableDuctField::name };
    duct.errorKeyMissing = 274;
    duct.errorNewNotStatus0 = 998;
    duct.errorDuplicate = 852;
    kinds.push_back(duct);

    // An engraving is a plate with texts in every language; its drawing (graphics variant 1,
    // `start_E1`[1]) and the counts the drawing sets are kept by a replacing store.
    symbibObjectKind engraving;
    engraving.typ = symbibTyp_engraving;
    engraving.nameTextNr = 221;
    engraving.helpContext = 2610;
    engraving.treeGroup = 9;
    engraving.treeImage = 30;
    engraving.translated = true;
    engraving.upperCaseKey = true;
    engraving.texts = { { symbibTextPlace::Name, nullptr, 20 },
        { symbibTextPlace::Description, nullptr, 255 }, objectText(&symbibObjectTexts::gravyrText_skyltFarg),
        objectText(&symbibObjectTexts::gravyrText_textFarg),
        objectText(&symbibObjectTexts::gravyrText_textFont) };
    // The numbers travel in the first copy record; the outline and the text lines in the second,
    // which the engraving's copy writes itself.
    symbibValueField gridShown { nullptr, &copyRecord_Memory::x2 };
    gridShown.ticked = 1;
    gridShown.flag = &symbolBib_v200::edit_gridOn;
    symbibValueField plateOutline;
    plateOutline.startE1 = 2;
    // 0 is a real setting here, since only a negative `ticked` leaves a field scaled; the outline
    // thus counts as unscaled, like `gridShown`.
    plateOutline.ticked = 0;
    symbibValueField textLines;
    textLines.startE1 = 3;
    textLines.kept = true;
    symbibValueField plateX { &symbolBib_v200::info_DIPswitchar, &copyRecord_Memory::textH };
    plateX.kept = true;
    symbibValueField plateY { &symbolBib_v200::info_ioPunkter2, &copyRecord_Memory::textRot };
    plateY.kept = true;
    engraving.values = { { &symbolBib_v200::info_symID, &copyRecord_Memory::x1, 1, 995, 996 },
        { &symbolBib_v200::info_connections, &copyRecord_Memory::y1, 1, 995, 996 },
        { &symbolBib_v200::edit_XSize, &copyRecord_Memory::objektNr, 1, 995, 996 },
        { &symbolBib_v200::edit_ySize, &copyRecord_Memory::specialInfo, 1, 995, 996 },
        { &symbolBib_v200::edit_gridSetting, &copyRecord_Memory::y2, 1, 995, 996 }, gridShown, plateOutline,
        textLines, plateX, plateY };
    engraving.nameField = engravingField::name;
    engraving.keyField = engravingField::name;
    engraving.treeFields = { engravingField::name };
    engraving.errorKeyMissing = 265;
    engraving.errorNewNotStatus0 = 999;
    engraving.errorDuplicate = 852;
    kinds.push_back(engraving);

    return kinds;
}

} // namespace

// Gives nullptr for a type that is not in the table. The vector is built on the first call and not
// changed afterwards, so the pointer stays valid for the rest of the run and callers may keep it.
const symbibObjectKind* symbib_object_kind(qint32 typ)
{
    static const std::vector<symbibObjectKind> kinds = makeKinds();
    for (const symbibObjectKind& kind : kinds) {
        if (kind.typ == typ)
            return &kind;
    }
    return nullptr;
}

// Gives the record as many texts and values as the kind describes, so that one index serves both;
// an engraving gets 5 texts and 10 values.
symbibObjectRecord symbib_object_empty_record(const symbibObjectKind& kind)
{
    symbibObjectRecord record;
    record.typ = kind.typ;
    record.texts.resize(kind.texts.size());
    record.values.resize(kind.values.size());
    return record;
}

// Answers 0 and sets `scaled` on success, else answers the field's error number and leaves
// `scaled` as it was. The field needs an `errorTooLarge` other than 0, or a refusal would look
// like success.
int symbib_scale_value(const symbibValueField& field, double shown, qint32& scaled)
{
    // Must come first: a NaN makes every comparison below false and would reach the integer cast,
    // which is undefined for it.
    if (!std::isfinite(shown))
        return field.errorTooLarge;
    // Four decimals are kept: 0.03125 gives 312.5 and becomes 312, while 0.09375 gives 937.5 and
    // becomes 938.
    const double value = std::nearbyint(shown * 10000.0); // the default mode rounds halves to even
    // Tested after rounding, so with a minimum of 1 an entry of 0.00004 becomes 0 and is refused.
    if (field.errorTooSmall != 0 && value < double(field.minimum))
        return field.errorTooSmall;
    // The range is checked while the value is still a double, because casting one that does not
    // fit is undefined. The largest entry that passes is 214748.3647. Values below the 32-bit
    // range get the same error, which matters for fields without a lower limit.
    if (value > double(std::numeric_limits<qint32>::max())
        || value < double(std::numeric_limits<qint32>::min()))
        return field.errorTooLarge;
    scaled = qint32(value);
    return 0;
}

// Uses the limits of the currency's amount field, so amounts that round to 0 are refused. The
// lookup result is used unchecked and relies on `makeKinds` holding the currency kind.
int symbib_scale_currency_amount(double amount, qint32& scaled)
{
    return symbib_scale_value(
        symbib_object_kind(symbibTyp_currency)->values[currencyField::amount], amount, scaled);
}

bool symbib_value_scaled(const symbibValueField& field)
{
    return field.choices == 0 && field.ticked < 0 && !field.kept;
}

// The first place the field names wins: `start_E1` slot, then flag, then header member. A field
// with none of them reads as 0.
qint32 symbib_header_value(const symbibValueField& field, const symbolBib_v200& h)
{
    // The slot number is the index itself, with nothing subtracted: slot 8 is `start_E1[8]`.
    if (field.startE1 >= 1 && field.startE1 <= 8)
        return h.start_E1[size_t(field.startE1)];
    if (field.flag)
        return h.*field.flag ? 1 : 0;
    return field.header ? h.*field.header : 0;
}

// Tests the places in the same order as `symbib_header_value`, so a value is read back from where
// it was written; keep the two in step. A flag becomes true for 1 alone, and a value without a
// place is dropped.
void symbib_set_header_value(const symbibValueField& field, symbolBib_v200& h, qint32 value)
{
    if (field.startE1 >= 1 && field.startE1 <= 8)
        h.start_E1[size_t(field.startE1)] = value;
    else if (field.flag)
        h.*field.flag = value == 1;
    else if (field.header)
        h.*field.header = value;
}

// An item outside the list counts as item 0. With `choiceCode` the items 0, 1, 2 are stored as 0,
// 2, 3, so a list of five uses 0 and 2 to 5.
qint32 symbib_choice_value(const symbibValueField& field, int item)
{
    if (item < 0 || item >= field.choices)
        item = 0;
    return field.choiceCode && item > 0 ? item + 1 : item;
}

// Reverses `symbib_choice_value`: with `choiceCode` a stored 3 is item 2, and both 0 and 1 are
// item 0.
int symbib_choice_item(const symbibValueField& field, qint32 value)
{
    const qint32 item = field.choiceCode && value >= 1 ? value - 1 : value;
    // A stored number without an item falls back to item 0, so the result always fits a list that
    // has entries; with five coded choices a 6 becomes 5 and then 0.
    return item >= 0 && item < field.choices ? int(item) : 0;
}
