// The text properties dialog's rules, the new-text command and the text properties command.
#include "editor/text_properties.h"

#include "editor/editor_commands.h"
#include "editor/grips.h"
#include "editor/library_element_edit.h"
#include "editor/object_dialog_view.h"
#include "editor/object_serialisers.h"
#include "editor/property_dialog_view.h"
#include "editor/symbol_editor_elements.h"
#include "editor/symbol_editor_points.h"
#include "editor/undo_steps.h"
#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/number_helpers.h"
#include "model/open_page.h"
#include "model/open_page_writers.h"
#include "model/page_settings.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/symbib_state.h"
#include "model/text_helpers.h"
#include "model/translation_slots.h"
#include "render/page_view_services.h"
#include "session/symbib_session.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{

// The first of the eight relative-page choices of the symbol editor's texts.
constexpr int kRelativePageFirstText = 1220;
constexpr int kDrawingHeaderKind = 198;

bool in(int k, int lo, int hi)
{
    return k >= lo && k <= hi;
}

bool oneOf(int k, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), k) != values.end();
}

void addRange(std::vector<int>& items, int first, int last)
{
    // Both ends belong to the range, so 4100 to 4101 adds two items; a range with its end below
    // its start adds none.
    for (int n = first; n <= last; ++n)
        items.push_back(n);
}

// The field-code items of a drawing header of list type `t`.
void addHeaderListItems(std::vector<int>& items, int t)
{
    struct Ranges {
        int type;
        std::vector<std::pair<int, int>> ranges;
    };
    // Each row lists the text numbers for one list type in the order the user sees them. Type 15
    // gives 8 + 7 + 1 = 16 items. A type without a row adds nothing to the common items.
    static const Ranges table[] = {
        { 10, { { 2710, 2718 }, { 2720, 2728 }, { 2730, 2750 } } },
        { 11, { { 2800, 2807 }, { 2810, 2833 }, { 2840, 2845 }, { 2850, 2855 } } },
        { 12, { { 2900, 2906 }, { 2910, 2933 }, { 2940, 2948 }, { 2950, 2958 }, { 2960, 2962 } } },
        { 13, { { 3000, 3005 }, { 3010, 3033 } } },
        { 14, { { 3100, 3108 } } },
        { 15, { { 3200, 3207 }, { 3220, 3226 }, { 3299, 3299 } } },
        { 16, { { 3310, 3318 }, { 3320, 3328 }, { 3330, 3350 } } },
        { 17, { { 3400, 3419 }, { 3420, 3446 }, { 3499, 3499 } } },
        { 18, { { 3500, 3505 }, { 3510, 3510 }, { 3520, 3524 } } },
        { 19, { { 3600, 3603 }, { 3610, 3615 }, { 3620, 3621 } } },
        { 70, { { 3700, 3703 }, { 3710, 3713 } } },
        { 71, { { 3800, 3819 }, { 3820, 3841 }, { 3899, 3899 } } },
        { 72, { { 3900, 3919 }, { 3920, 3944 }, { 3999, 3999 } } },
        { 73, { { 4000, 4014 }, { 4099, 4099 } } },
        { 74, { { 4500, 4501 }, { 4511, 4533 } } },
        { 75, { { 4700, 4709 }, { 4711, 4733 } } },
    };
    for (const Ranges& r : table)
        if (r.type == t)
            for (const auto& [first, last] : r.ranges)
                addRange(items, first, last);
}

bool projectOpen()
{
    return !doc().projectFolder.isEmpty();
}

bool libraryOpen()
{
    return !openSymbibPath.isEmpty();
}

int pageType()
{
    return doc().pageSetting.nuSidaTyp;
}

// Whether the symbol open in the editor holds a component-symbol area (an active kind-128 entry).
bool openSymbolHoldsComponentSymbol()
{
    const OpenPageState& p = doc().openPage;
    for (int i = p.objektStart; i < p.objektNasta; ++i)
        if (p.e_gfx[i].aktiv && p.e_gfx[i].typ == 128)
            return true;
    return false;
}

// Fills the dialog's page fields before it shows.
void prepareDialog(TtextPropModel& d)
{
    // These three fields steer kind_items and relative_items, so they must be current before the
    // dialog asks for its lists.
    d.pageType = pageType();
    d.libraryObjectKind = openSymbibObjectType;
    d.headerPageType = editorState().headerListTyp;
}

} // namespace

TtextPropModel& textProp()
{
    // One model lives for the whole run and keeps its values between openings. A command must
    // therefore reset or overwrite the fields whose old content should not show.
    static TtextPropModel model;
    return model;
}

// Builds the list of text numbers for the kind box. Outside the symbol editor (page type 64) there
// is one item; for a drawing header the list depends on the page type; for other symbols it
// depends on text_typAlternativ, which text_prop_kind_choice supplies.
std::vector<int> TtextPropModel::kind_items() const
{
    std::vector<int> items;
    if (pageType != 64) {
        items.push_back(4186);
        return items;
    }
    // A drawing header returns from here, so the alternative tested further down has no effect on
    // it.
    if (libraryObjectKind == kDrawingHeaderKind) {
        items.push_back(2580);
        if (headerPageType == 2)
            items.push_back(2697);
        addRange(items, 4600, 4639);
        for (const auto& [first, last] : { std::pair { 2581, 2604 }, { 2611, 2616 }, { 2621, 2635 },
                 { 2641, 2647 }, { 2651, 2661 }, { 2671, 2672 } })
            addRange(items, first, last);
        addHeaderListItems(items, headerPageType);
        return items;
    }
    // The tests and the switch add up rather than exclude each other. Alternative 4 collects 2580,
    // 4130 to 4136, 4141 and 4151 to 4169, 28 items in all; alternative 25 collects 2580, 2697,
    // 4130 to 4136, 4182 and 4185.
    const int a = text_typAlternativ;
    if (in(a, 1, 4) || in(a, 20, 22) || in(a, 24, 26))
        items.push_back(2580);
    if (a == 25)
        items.push_back(2697);
    if (a == 3) {
        addRange(items, 4100, 4101);
        addRange(items, 4110, 4117);
        addRange(items, 4120, 4121);
    }
    if (oneOf(a, { 4, 21, 22, 24, 25 }))
        addRange(items, 4130, 4136);
    if (a == 24)
        items.push_back(4140);
    if (oneOf(a, { 2, 4, 21, 24 }))
        items.push_back(4141);
    switch (a) {
    case 4:
        addRange(items, 4151, 4169);
        break;
    case 5:
        items.push_back(4142);
        break;
    case 8:
    case 23:
        addRange(items, 4170, 4173);
        break;
    case 9:
        addRange(items, 4174, 4177);
        break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
        // Alternatives 10 to 14 map to consecutive numbers, so 12 gives 4145.
        items.push_back(4143 + (a - 10));
        break;
    case 15:
        addRange(items, 4178, 4181);
        break;
    case 16:
    case 17:
        // Alternative 16 gives 4148 and 17 gives 4149.
        items.push_back(4148 + (a - 16));
        break;
    case 18:
        items.push_back(4182);
        break;
    case 19:
        items.push_back(4183);
        break;
    case 20:
        for (int n : { 4130, 4131, 4184, 4246, 4247, 4248, 4249 })
            items.push_back(n);
        break;
    case 22:
        addRange(items, 4190, 4198);
        break;
    case 25:
        items.push_back(4182);
        items.push_back(4185);
        break;
    case 26:
        addRange(items, 4280, 4284);
        break;
    case 27:
        items.push_back(4187);
        break;
    default:
        break;
    }
    return items;
}

std::vector<int> TtextPropModel::relative_items() const
{
    std::vector<int> items;
    // The eight choices are 1220 to 1227; on other page types the list is empty.
    if (pageType == 64)
        addRange(items, kRelativePageFirstText, kRelativePageFirstText + 7);
    return items;
}

// Decides from the text kind which rows the dialog shows. The rows are independent tests, so a
// kind can get several, and they are listed in the order they are added.
TextPropLayout TtextPropModel::layout(int k) const
{
    TextPropLayout l;
    const bool connection = in(k, 90, 93) || in(k, 120, 123);
    // Under alternative 23, the black-box connections, kinds 120 to 123 get no description row.
    // This agrees with storeLibraryTextKind, which writes no description for a point of symbol
    // kinds 80 to 83.
    if (in(k, 90, 93) || oneOf(k, { 108, 110, 114, 146 }) || (in(k, 120, 123) && text_typAlternativ != 23)) {
        l.rows.push_back(TextPropLayout::Description);
        // Of the kinds with a description, 108 is the one that keeps the layout's default length
        // instead of 30.
        if (connection || oneOf(k, { 110, 114, 146 }))
            l.descriptionMaxLength = 30;
    }
    if (in(k, 1500, 1599))
        l.rows.push_back(TextPropLayout::RelativePage);
    if (k == 112 || in(k, 115, 118)) {
        l.rows.push_back(TextPropLayout::NumberedText);
        l.numberedCaption = k == 112 ? 2567 : 2568;
    }
    if (!onDrawingPage())
        l.rows.push_back(TextPropLayout::Kind);
    // An open project takes precedence over an open library, so the library's languages count only
    // without a project. One language other than 0 is enough to show the mark.
    if (projectOpen()) {
        const auto& langs = doc().projectSetting.translationLang;
        l.translationMark = std::any_of(langs.begin(), langs.end(), [](qint32 v) { return v != 0; });
    } else if (libraryOpen()) {
        const auto& langs = symbibLang[1];
        // Kinds in this set show no translation mark even when the library has languages.
        const bool fieldCode = oneOf(k, { 10, 11, 108, 110, 112, 141, 142, 145, 146, 158, 160, 204 })
            || in(k, 20, 31) || in(k, 90, 93) || in(k, 114, 118) || in(k, 120, 123) || in(k, 130, 136)
            || in(k, 401, 419) || in(k, 450, 458) || in(k, 470, 474) || k >= 800;
        l.translationMark
            = !fieldCode && std::any_of(langs.begin(), langs.end(), [](qint32 v) { return v != 0; });
    }
    return l;
}

// Converts the control values and checks them before it writes to the model, so a refusal leaves
// the previous result whole. It returns 0 on success, otherwise the number of the error.
int TtextPropModel::accept(
    const QString& memo, double heightMm, int rotation, int justification, int kind, int relativeRow)
{
    // The memo's lines end in LF; the marker helper reads CR LF.
    QString lines = memo;
    // CR LF is first reduced to LF and then expanded again. Expanding at once would turn an
    // existing CR LF into CR CR LF.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QString text = text_crlf_to_marker(lines);
    // Height is stored in units of 1/10000 mm, so 2.5 mm becomes 25000.
    const int size = int(std::lrint(heightMm * 10000.0));
    // Whatever is not 0, 90 or 180 is taken as 270, so 45 also ends up as 270.
    const int rot = rotation == 0 || rotation == 90 || rotation == 180 ? rotation : 270;
    if (kind == 0)
        return 309;
    // An empty text is refused for kinds below 10 and the five listed ones. Another kind, such as
    // 130, may be left empty.
    if (text.isEmpty() && (kind < 10 || oneOf(kind, { 1599, 1799, 7199, 7299, 7399 })))
        return 310;
    textEdit = text;
    res_size = size;
    res_rot = rot;
    textTyp = kind;
    res_relativ = relativeRow;
    // A justification outside 1 to 9 is not an error; the model keeps the one it had.
    if (justification >= 1 && justification <= 9)
        res_just = justification;
    return 0;
}

// Chooses caption, kind alternative and help number from a text's RefID, its typ and the open
// symbol's kind, in that order of parameters. The first branch that fits wins, so narrow
// combinations stand before wide ones. For a new text the first two are 0, which leaves the choice
// to the symbol kind in the last branches.
TextPropKindChoice text_prop_kind_choice(int R, int T, int S, bool libraryIsOpen)
{
    TextPropKindChoice c;
    // Writes four fields together; numberedList is not among them and is set separately in the two
    // branches that need it.
    const auto set = [&c](int caption, int alternative, int help, bool next = false) {
        c.captionText = caption;
        c.alternative = alternative;
        c.helpContext = help;
        c.nextTextIsDescription = next;
    };
    const bool bbConn = in(S, 80, 83);
    // RefID 132 shows why the order matters: symbol kind 144 gives alternative 22, kind 200 gives
    // 25 and most others 21, while kind 158 is held back for its own branch with alternative 20.
    if (in(R, 450, 469) && S == 144)
        set(2571, 22, 3410);
    else if (R == 143 && S == 143)
        set(2572, 24, 3270);
    else if (S == 142 && R == 142)
        set(2573, 18, 3470);
    else if ((in(R, 130, 136) || R == 142) && S != 158)
        set(2571, S == 144 ? 22 : S == 200 ? 25 : 21, S == 200 ? 3100 : 3270);
    else if (R == 145)
        set(2572, 5, 3340);
    else if (in(T, 120, 123))
        set(2574, bbConn ? 23 : 8, bbConn ? 3450 : 3290, true);
    else if (in(R, 90, 93))
        set(2575, 9, 3370, true);
    else if (R == 110)
        set(2576, 10, 3310, true);
    else if (R == 108)
        set(2696, 27, 3312, true);
    else if (R == 114)
        set(2577, 11, 3380, true);
    else if (R == 160)
        set(2578, 12, 3400);
    else if (R == 162)
        set(2579, 13, 3430);
    else if (R == 112) {
        set(2681, 14, 3310);
        // Makes edit_text_properties fill the list of texts this one can belong to.
        c.numberedList = true;
    } else if (in(R, 115, 118)) {
        set(2682, 15, 3390);
        c.numberedList = true;
    } else if (R == 113)
        set(2683, 16, 3410);
    else if (R == 141)
        set(2684, 17, 3270);
    else if (in(R, 150, 157))
        set(2685, 19, 3420);
    else if (in(R, 130, 136) && S == 158)
        set(2686, 20, 3420);
    else if (!libraryIsOpen)
        set(2571, 2, 3270);
    else if (bbConn || S == 160)
        set(2571, 1, 3270);
    else if (S == 162)
        set(2571, 3, 3430);
    else if (S == 145 && openSymbolHoldsComponentSymbol())
        set(2571, 4, 3340);
    else if (S == 164)
        set(2571, 26, 3471);
    else if (S == 144)
        set(2571, 22, 3270);
    else if (S == 200)
        set(2571, 25, 3100);
    else
        set(2571, 2, 3270);
    return c;
}

// Prepares the shared model, shows the dialog and fills the record just past the last text.
// textNasta is not advanced here, so the new text is not yet counted among the page's texts when
// the command returns.
void new_text_from_dialog()
{
    cancel_tool();
    EditorState& s = editorState();
    TtextPropModel& d = textProp();
    prepareDialog(d);
    // The one dialog model also serves the editing of texts and points: a new text starts empty,
    // not with the text and description edited last.
    d.textEdit.clear();
    d.tBesk.clear();
    d.caption = lang_get_text(2569, programSettings().languageIndex);
    if (d.onDrawingPage()) {
        s.newTextTyp = 1;
        d.helpContext = 420;
        d.text_typAlternativ = 2;
    } else if (d.pageType == 64) {
        const int S = openSymbibObjectType;
        // The symbol kind alone sets the starting choice; the branches below replace the
        // alternative for kinds whose new texts need another item list.
        TextPropKindChoice c = text_prop_kind_choice(0, 0, S, true);
        if (S == 143) {
            c.helpContext = 3270;
            // A symbol of kind 143 offers alternative 24 only while a text of kind 143 is still
            // allowed in it, otherwise the list of 21.
            c.alternative = symbib_check_kind_allowed(2, 143, -1, S) == 1 ? 24 : 21;
        } else if ((S >= 140 && S <= 142) || S == 148 || S == 149 || (S == 145 && c.alternative != 4)) {
            // Kind 145 keeps alternative 4 when the open symbol holds a component-symbol area;
            // without one it gets 21 like the plain kinds.
            c.alternative = 21;
        } else if (S == 158) {
            c.alternative = 20;
        }
        d.text_typAlternativ = c.alternative;
        d.helpContext = c.helpContext;
    }
    // Outside a drawing page this is the kind used for the last new text, so repeated texts start
    // with the same choice.
    d.textTyp = s.newTextTyp;
    if (propertyDialogView().showTextProp(d) != 1)
        return;
    OpenPageState& p = doc().openPage;
    // The record table may be full; then nothing is placed.
    if (!p.e_txt.inRange(p.textNasta))
        return;
    textRecord& t = p.e_txt[p.textNasta];
    // The slot may hold an earlier text, so it is reset before its fields are set.
    t = textRecord();
    t.Aktiv = true;
    // The text's identity, which the translation lists key it by.
    t.guid = new_guid_text();
    for (QString& slot : t.Text)
        slot.clear();
    // Slot 0 is filled before the language slot is written. On a drawing page the typed text goes
    // into the project's language slot, so this value remains in slot 0 when that slot is another
    // one.
    t.Text[0] = select_missing_translation(QString());
    if (d.onDrawingPage()) {
        t.Text[size_t(projectTranslationSlot())] = d.textEdit;
    } else if (d.pageType == 64) {
        // In the symbol editor the text goes into slot 0 and also into the library's selected
        // language, if that is a valid slot.
        t.Text[0] = d.textEdit;
        if (symbib_useTranslation >= 0 && symbib_useTranslation < kTranslationSlots)
            t.Text[size_t(symbib_useTranslation)] = d.textEdit;
    } else {
        t.Text[0] = d.textEdit;
    }
    t.Size = d.res_size;
    t.Just = d.res_just;
    t.Rot = d.res_rot;
    t.typ = 1;
    s.newTextTyp = d.textTyp;
    if (d.pageType == 64 && openSymbibObjectType == kDrawingHeaderKind) {
        // In a drawing header, kind 1 is replaced by 6, one of the kinds that
        // store_text_properties keeps per language.
        if (s.newTextTyp == 1)
            s.newTextTyp = 6;
        // A negative row means no relative page was chosen, and the field keeps its default.
        if (d.res_relativ >= 0)
            t.refSida = d.res_relativ;
    }
    s.toolMode = 6;
    // The new text has no grabbed object behind it; edit_text_properties likewise takes a negative
    // index as nothing grabbed.
    s.grabbedObject = -1;
    s.dragStart.setX(0);
    s.dragPoint.setX(-1);
    start_timer_moveOK();
}

// Loads the grabbed text into the shared model, shows the dialog and hands a confirmed result to
// store_text_properties. The page's text is not changed before that call.
void edit_text_properties()
{
    EditorState& s = editorState();
    OpenPageState& p = doc().openPage;
    const int g = s.grabbedObject;
    if (g < 0 || g >= p.textNasta)
        return;
    TtextPropModel& d = textProp();
    prepareDialog(d);
    // A copy is enough here, since the text is just read while the model is filled.
    const textRecord before = p.e_txt[g];
    const int S = libraryOpen() ? openSymbibObjectType : 0;
    const TextPropKindChoice c = text_prop_kind_choice(before.RefID, before.typ, S, libraryOpen());
    d.textEdit = before.Text[0];
    d.tBesk.clear();
    // The description of such a text is stored as the text right after it, so the last text of the
    // page has none to show.
    if (c.nextTextIsDescription && g + 1 < p.textNasta)
        d.tBesk = p.e_txt[g + 1].Text[0];
    d.text_typAlternativ = c.alternative;
    d.helpContext = c.helpContext;
    d.numberedTexts.clear();
    d.numberedOwners.clear();
    d.res_110 = 0;
    if (c.numberedList && libraryOpen()) {
        // The list shows the text this one belongs to: the owner with the ordinal in its FilID.
        textProp_fill_text_list(d, before.RefID);
        // The ordinal counts from 1 and the row from 0, so 3 first suggests row 2. The search then
        // replaces this with the row whose owner really has that ordinal, because the list order
        // may differ.
        d.res_110 = before.FilID - 1;
        for (size_t n = 0; n < d.numberedOwners.size(); ++n)
            if (symbolText_ordinal(d.numberedOwners[n]) == before.FilID)
                d.res_110 = int(n);
    }
    // Slot 0 is already loaded, so this applies to the other language slots. Kinds 6, 66 and 1599
    // are the same three that store_text_properties writes back per language.
    if (libraryOpen() && symbib_useTranslation > 0 && symbib_useTranslation < kTranslationSlots
        && (before.RefID == 6 || before.RefID == 66 || before.RefID == 1599) && c.captionText == 2571)
        d.textEdit = before.Text[size_t(symbib_useTranslation)];
    const int language = programSettings().languageIndex;
    d.caption = lang_get_text_params(2570, language, lang_get_text(c.captionText, language));
    d.res_size = before.Size;
    // An invalid justification is shown as 5, which then becomes the stored value if the user
    // confirms.
    d.res_just = before.Just >= 1 && before.Just <= 9 ? before.Just : 5;
    if (before.Rot == 0 || before.Rot == 90 || before.Rot == 180 || before.Rot == 270) {
        d.res_rot = before.Rot;
    } else {
        // An angle that is no quarter turn opens as 0, and error 227 tells the user; the text
        // itself stays as it is unless the dialog is confirmed.
        d.res_rot = 0;
        errorMsg().visa(227);
    }
    objectDialogView().showEditPointer(before.X1, before.Y1);
    if (d.onDrawingPage()) {
        s.newTextTyp = 1;
        d.textTyp = 1;
    } else {
        d.textTyp = before.RefID;
        // Kind 146 also keeps its description in the next text, but text_prop_kind_choice does not
        // flag it, so it is loaded separately.
        if (before.RefID == 146 && g + 1 < p.textNasta)
            d.tBesk = p.e_txt[g + 1].Text[0];
    }
    d.res_relativ = before.refSida;
    const bool confirmed = propertyDialogView().showTextProp(d) == 1;
    if (confirmed)
        store_text_properties(g, d);
    // Runs after a cancelled dialog too, since the edit pointer was shown on the page before the
    // dialog opened.
    redraw_screen();
}

namespace
{

bool isConnectionText(int typ)
{
    return in(typ, 90, 93) || in(typ, 120, 123);
}

// A text of the symbol editor as its element entries record it: a connection point's name text
// through its point (which carries the name and its description), any other text by itself.
void recordLibraryText(int g, qint32 undoTyp)
{
    // Called once before and once after a change. The route depends on the text's typ, which the
    // store does not alter, so both undo entries are of the same sort.
    const textRecord& t = doc().openPage.e_txt[g];
    const QString& undo = doc().pageSetting.undoFile;
    if (isConnectionText(t.typ))
        copy_objektRecord(undo, t.FilID, 0, undoTyp, 0);
    else
        copy_text_object(undo, g, 0, undoTyp, 0);
}

// The symbol editor's part of the store: the kind, the description in the text after a described
// kind, the text a numbered text belongs to, and a connection point's kind.
void storeLibraryTextKind(int g, const TtextPropModel& d)
{
    OpenPageState& p = doc().openPage;
    textRecord& t = p.e_txt[g];
    // A text with RefID 150 to 157 keeps it, whatever kind the dialog returned.
    if (!in(t.RefID, 150, 157))
        t.RefID = d.textTyp;
    const bool hasNext = p.e_txt.inRange(g + 1);
    if (oneOf(d.textTyp, { 108, 110, 114, 146 }) && hasNext)
        p.e_txt[g + 1].Text[0] = d.tBesk;
    if (d.textTyp == 112 || in(d.textTyp, 115, 118)) {
        // The text belongs to the chosen one by its ordinal, as when it was placed.
        const int row = d.res_110;
        // Without a matching owner the row number plus 1 is stored, the reverse of the FilID - 1
        // with which edit_text_properties suggests a row.
        t.FilID = row >= 0 && size_t(row) < d.numberedOwners.size()
            ? symbolText_ordinal(d.numberedOwners[size_t(row)])
            : row + 1;
    }
    if (isConnectionText(t.typ) && p.e_gfx.inRange(t.FilID)) {
        // For a connection text FilID is the index of its point, and the point must take the same
        // kind as its name text.
        p.e_gfx[t.FilID].typ = d.textTyp;
        if (!in(openSymbibObjectType, 80, 83) && hasNext)
            p.e_txt[g + 1].Text[0] = d.tBesk;
    }
}

} // namespace

// Writes a confirmed dialog back as one undo step: state before, change, state after, commit.
// FilID has two meanings here: with a project open it is the row of the stored page text, while in
// a library it leads to a point or holds an ordinal.
void store_text_properties(int g, const TtextPropModel& d)
{
    OpenPageState& p = doc().openPage;
    textRecord& t = p.e_txt[g];
    if (libraryOpen() && openSymbibObjectType == 200) {
        const auto layoutKind = [](int k) { return (k >= 130 && k <= 136) || k == 142 || k == 204; };
        // In a layout symbol a change between these kinds must still be allowed. The test comes
        // before the undo step is begun, so a refusal leaves neither a change nor an empty step.
        if (layoutKind(t.RefID) && layoutKind(d.textTyp) && d.textTyp != t.RefID
            && symbib_check_kind_allowed(2, d.textTyp, g, openSymbibObjectType) == 0)
            return;
    }
    pageSetting_Memory& ps = doc().pageSetting;
    ps.loggNr = begin_undoStep();
    // Without a step number nothing is changed, as the edit could not be undone.
    if (ps.loggNr < 1)
        return;
    t.Aktiv = true;
    const bool library = libraryOpen();
    if (library) {
        // Must come before the first field that the dialog changes, otherwise undo would restore
        // the new values.
        recordLibraryText(g, undoTyp_element_changed);
        if (d.res_relativ >= 0)
            t.refSida = d.res_relativ;
    }
    const bool languageKind = d.textTyp == 6 || d.textTyp == 66 || d.textTyp == 1599;
    // For the three language kinds the text goes into the selected language's slot and the other
    // slots stay untouched; the remaining kinds write slot 0.
    if (library && languageKind && symbib_useTranslation >= 0 && symbib_useTranslation < kTranslationSlots)
        t.Text[size_t(symbib_useTranslation)] = d.textEdit;
    else
        t.Text[0] = d.textEdit;
    t.Size = d.res_size;
    t.Just = d.res_just;
    t.Rot = d.res_rot;
    editorState().dragStart.setX(-1);
    editorState().dragPoint.setX(-1);
    if (projectOpen() && t.FilID > 0 && t.FilID < familyRowCount<pageText>()) {
        doc().pageModified = true;
        // The row is copied before and after the change, and the second copy is marked by
        // kUndoAfterChange. The writes have to stay between the two copies.
        copy_pageText(ps.undoFile, t.FilID, 0, 0, undoTyp_moved);
        pageText row = get_pageText(t.FilID);
        // Just the project's language slot of the row is replaced, so translations in the other
        // slots survive the edit.
        row.text[size_t(projectTranslationSlot())] = d.textEdit;
        put_pageText(t.FilID, row);
        store_textRecord(g, t.FilID, 0, false);
        copy_pageText(ps.undoFile, t.FilID, 0, 0, undoTyp_moved + kUndoAfterChange);
    } else if (library) {
        // Kind, description and owner are set before the second undo entry, so that redoing the
        // step includes them.
        storeLibraryTextKind(g, d);
        recordLibraryText(g, undoTyp_element_changed + kUndoAfterChange);
        symbib_set_changed(true);
    }
    commit_undoStep();
}

void Click_text_properties()
{
    edit_text_properties();
}
