// The project settings dialog: its tabs, the load of every control from the project's settings,
// the controls' own behaviour while it is open, and OK and Cancel.
#include "ui/projectsetup/project_settings_form.h"

#include "formats/project_settings_block.h"
#include "model/bib_id.h"
#include "model/contact_mirror_option.h"
#include "model/designation_lookups.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_types.h"
#include "model/translation_slots.h"
#include "platform/fonts.h"
#include "session/project_settings_slots.h"
#include "ui/first_use_form.h"
#include "ui/font_family_dialog.h"
#include "ui/library/search_symbib_form.h"
#include "ui/modal_runner.h"
#include "ui/number_edit.h"
#include "ui/projectsetup/designation_combos.h"
#include "ui/projectsetup/translation_languages.h"
#include "ui/shell/log_panel.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/ui_language.h"
#include "ui/translation_mark.h"
#include "ui/window_fit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <span>

namespace
{

using PS = projectSetting_Memory;

// Builds the tabs of the project settings and moves values between their controls and the project.
// Field tables pair a control's object name with a settings member, and the same tables drive
// buildTabs(), loadControls() and entries(), so a control is tied to its value by name.
// applyTexts() has to run before FormShow(), because it refills the choice lists in which the load
// then selects. Numbers of picked library objects are kept in tags beside their edits. OK gathers
// everything into a copy, has projectSettings_store() check it, and replaces the project's
// settings when that succeeds.
constexpr int kTitle = 2152;
constexpr int kLibraryFileTitle = 2150;
constexpr int kLibraryFilter = 12;
constexpr int kObjectNotPicked = 611;
constexpr int kHelpContext = 120;
// Table rows 0 to 19 show the own texts 1 to 20 of the settings, so each access shifts the index
// by one.
constexpr int kOwnTextRows = 20;
// Numbers 1 to 10 are the line types named on the grid page; 11 and 12 follow them as fixed
// entries of the line type combos.
constexpr int kSolidLineNumber = 11;
constexpr int kNoLineNumber = 12;
// Lengths are stored as 32-bit counts of 1/10000 mm: 214748 mm becomes 2147480000, just under the
// limit of 2147483647. A larger maximum would overflow in toStored().
constexpr double kMaxLength = 214748;
// The library search window's modes of the pickers: drawing heads and symbols.
constexpr int kHeadSearch = 8;
constexpr int kSymbolSearch = 11;

int language()
{
    return programSettings().languageIndex;
}

QString text(int n)
{
    return lang_get_text(n, language());
}

// Rounds to the nearest unit instead of cutting off, so a product that lands just below a whole
// number because of binary fractions keeps its value. 2.5 mm gives 25000.
qint32 toStored(double millimetres)
{
    return qint32(std::lround(millimetres * 10000.0));
}

// A one-line text field: the control's name, the field it shows, its label and its length.
struct TextField {
    const char* name;
    // A pointer to the settings member, so one loop can load a whole table and another can read it
    // back without naming the fields.
    QString PS::*field;
    int label;
    // 0 leaves the edit at its default length; buildTabs() sets a limit only for a positive
    // number.
    int maxLength;
};

// The title-block fields; Ctrl+Enter types the line-break marker in these and in `ovrigt1-5`.
const TextField kTitleFields[] = {
    { "projektNamn", &PS::projektNamn, 2110, 0 },
    { "ritningsnummer", &PS::ritningsnummer, 2111, 0 },
    { "projektnummer", &PS::projektNummer, 2112, 0 },
    { "godsmarke", &PS::godsmarke, 2113, 0 },
    { "byggar", &PS::byggAr, 2114, 0 },
    { "kundnamn", &PS::kundNamn, 2115, 0 },
    { "fabrik", &PS::fabrik, 2116, 0 },
    { "avdelning", &PS::avdelning, 2117, 0 },
    { "produktionslinje", &PS::produktionslinje, 2118, 0 },
    { "maskinnummer", &PS::maskinnummer, 2119, 0 },
    { "ritningsVersion", &PS::ritningsVersion, 2121, 0 },
    { "revNummer", &PS::revisionNummer, 2122, 0 },
};
// The three address lines share one label text and differ only in the control and the field.
const TextField kSupplierFields[] = {
    { "bygg_namn", &PS::foretag_lev_namn, 2126, 0 },
    { "bygg_l1", &PS::foretag_lev_adress1, 2127, 0 },
    { "bygg_l2", &PS::foretag_lev_adress2, 2127, 0 },
    { "bygg_l3", &PS::foretag_lev_adress3, 2127, 0 },
};
// buildTabs() cuts this table by position with kGroundShieldFirst and kCrossRefFirst. A row added
// or moved here needs those two indexes adjusted, or fields land in the wrong group box; loading
// and storing do not depend on the order.
const TextField kDesignationFields[] = {
    { "sign1", &PS::sign_inst, 2139, 1 },
    { "sign2", &PS::sign_loc, 2140, 1 },
    { "sign3", &PS::sign_sID, 2141, 1 },
    { "sign4", &PS::sign_term, 2142, 1 },
    { "sign5", &PS::sign_func, 2143, 1 },
    { "sign6", &PS::sign_page, 2144, 1 },
    { "sign7", &PS::sign_row, 2145, 1 },
    { "sign8", &PS::sign_col, 2146, 1 },
    { "sign_listPage1", &PS::sign_listPage1, 2147, 1 },
    { "sign_listPage2", &PS::sign_listPage2, 2154, 1 },
    { "refPrefix", &PS::refPrefix, 2148, 0 },
    { "pe1", &PS::finnsJordpart, 2156, 0 },
    { "pe0", &PS::finnsEjJordpart, 2157, 0 },
    { "sh1", &PS::finnsSkarmpart, 2158, 0 },
    { "sh0", &PS::finnsEjSkarmpart, 2159, 0 },
    { "PE_namn", &PS::namn_Proj_Ground, 2161, 0 },
    { "SH_namn", &PS::namn_Proj_Shield, 2162, 0 },
    { "crPrefix", &PS::crossID_prefix, 2163, 0 },
    { "crSuffix", &PS::crossID_suffix, 2164, 0 },
};
// The designation fields above stand on their page in this order: the designation characters
// and the reference prefix, then from the ground part on the group of ground and shield, then
// from the cross-reference prefix on the group of cross-reference texts.
constexpr size_t kGroundShieldFirst = 11;
// Rows 0 to 10 stand directly on the page, rows 11 to 16 form the ground and shield group, and
// rows 17 and 18 form the cross-reference group.
constexpr size_t kCrossRefFirst = 17;
// Row k belongs with row k of kGridLengths: buildTabs() puts the name and the value side by side
// on one grid line.
const TextField kGridNameFields[] = {
    { "grName1", &PS::grName1, 2165, 0 },
    { "grName2", &PS::grName2, 2165, 0 },
    { "grName3", &PS::grName3, 2165, 0 },
    { "grName4", &PS::grName4, 2165, 0 },
    { "grName5", &PS::grName5, 2165, 0 },
};

// A length edit in millimetres over a field in 1/10000 mm.
struct LengthField {
    const char* name;
    // The stored integer is divided by 10000 for display in loadControls() and multiplied again by
    // toStored() in entries().
    qint32 PS::*field;
    int label;
    // The limits and the step are in millimetres, as shown, not in stored units.
    double min;
    double max;
    double step;
};
// A minimum of 0.0001 is one stored unit, which keeps zero out of those sizes, while the four
// screen sizes may be zero. Row 0, rows 1 to 4 and rows 5 to 7 are placed separately by
// buildTabs(), so their order matters.
const LengthField kDrawingLengths[] = {
    { "penSize", &PS::print_penSize, 2166, 0.0001, kMaxLength, 0.1 },
    { "e_sc1", &PS::screen_fast_linje, 2167, 0, kMaxLength, 0.1 },
    { "e_sc2", &PS::screen_arc_size, 2168, 0, kMaxLength, 0.1 },
    { "e_sc3", &PS::screen_streck_linje_size, 2169, 0, kMaxLength, 0.1 },
    { "e_sc4", &PS::screen_streck_pause_size, 2170, 0, kMaxLength, 0.1 },
    { "connectionSize", &PS::connection_Point_size, 2171, 0.0002, kMaxLength, 0.1 },
    { "connectionDotSize", &PS::printConnectionAsDotSize, 2172, 0.0001, kMaxLength, 0.1 },
    { "jumpSize", &PS::jumpObjekt_size, 2173, 0.0001, kMaxLength, 0.1 },
};
// The pen size, then the screen's four line sizes in their group, then the rest.
constexpr size_t kScreenLengths = 4;
const LengthField kGridLengths[] = {
    { "grValue1", &PS::grValue1, 2174, 0.0001, kMaxLength, 0.0001 },
    { "grValue2", &PS::grValue2, 2174, 0.0001, kMaxLength, 0.0001 },
    { "grValue3", &PS::grValue3, 2174, 0.0001, kMaxLength, 0.0001 },
    { "grValue4", &PS::grValue4, 2174, 0.0001, kMaxLength, 0.0001 },
    { "grValue5", &PS::grValue5, 2174, 0.0001, kMaxLength, 0.0001 },
};
// These values pass through the same 1/10000 scaling as the lengths, so a step of 0.01 changes the
// stored number by 100.
const LengthField kPdfLengths[] = {
    { "breddKorrigeringOrd", &PS::breddKorrigering, 9500, 0, 100, 0.01 },
    { "leftdeadZone", &PS::leftdeadZone, 9503, 0, 100, 0.01 },
    { "heightAdjust", &PS::heightAdjust, 9504, 0, 100, 0.01 },
    { "upDeadZone", &PS::upDeadZone, 2183, 0, 100, 0.01 },
};

struct FlagField {
    const char* name;
    // Must be a plain bool member. The contact mirror setting, which is kept in a bit, therefore
    // has its own lines in buildTabs(), loadControls() and entries() instead of a row in the
    // table.
    bool PS::*field;
    int label;
};
// The first kWireFlags rows are placed before the group boxes and the rest after them, so a new
// wire flag means raising that count.
const FlagField kDrawingFlags[] = {
    { "wirePotential", &PS::wire_potential_markning, 2184 },
    { "plintSammaPot", &PS::plint_Potentialsamma, 2185 },
    { "utskriftWirespec", &PS::utskriftWirespec, 2186 },
    { "useCol", &PS::useColRef, 9501 },
    { "useRow", &PS::useRowRef, 2188 },
    { "useInstLocCrossRef", &PS::useInstLocCrossRef, 2189 },
    { "useInstLocWirename", &PS::useInstLocWirename, 2190 },
};
// The wire flags stand above the groups of the page, the reference flags below them.
constexpr size_t kWireFlags = 3;

// A choice whose item index is the stored value.
struct ChoiceField {
    const char* name;
    qint32 PS::*field;
    int label;
    // Text numbers of the items in display order. Because the position is what the project stores,
    // inserting or reordering items changes the meaning of values already saved; new items belong
    // at the end.
    std::initializer_list<int> items;
};
// The labels are not read from this table: buildTabs() creates these combos one by one and gives
// the label numbers there again, so a changed label has to be changed in both places.
const ChoiceField kChoiceFields[] = {
    { "wireNameDef", &PS::wireNameDef, 2191, { 4400, 4401, 4402, 4403, 4404, 4405 } },
    { "sdNameDef", &PS::sdNameDef, 2192, { 4423, 4424, 4425 } },
    { "cbJumpObject", &PS::jumpObjekt_use, 2193, { 11112, 11113, 11114 } },
    { "projSaving", &PS::save_option, 2194, { 11084, 11085 } },
};

// The duct looks: item 0 is value 0, item k > 0 is value k + 1 (value 1 means the project's
// look and is not offered here).
int ductItem(qint32 value)
{
    // Stored 0 and 1 both select item 0, and 2 selects item 1. A project holding 1 therefore shows
    // item 0, and ductValue() turns that into 0 at OK.
    return value > 0 ? value - 1 : 0;
}
qint32 ductValue(int item)
{
    // Skips value 1, the reverse of ductItem(): item 1 gives 2 and item 6 gives 7. An index of -1,
    // when nothing is selected, gives 0.
    return item > 0 ? item + 1 : 0;
}

// The line type number an entry of a line type combo starts with; 0 when none.
int leadingNumber(const QString& entry)
{
    // Reads digits up to the first other character, so "11. Name" gives 11, and a name that itself
    // starts with a digit does not matter, because the full stop ends the number. An empty text
    // gives 0.
    int n = 0;
    for (QChar c : entry) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

// The edits of the default library symbols, in the order of kProjectSpecialSymbols, and their
// choose buttons.
const char* const kSpecialSymbolEditNames[] = { "e30", "e31", "e32", "e32b", "e33", "e34", "e35", "e36" };
// Entry i opens the picker for the edit at the same position in the list above; both lists must be
// as long as kProjectSpecialSymbols.
const char* const kSpecialSymbolButtonNames[] = { "b30", "b31", "b32", "b32b", "b33", "b34", "b35", "b36" };

// The choose and clear buttons of library slots 1 to 10.
const char* const kLibraryChooseNames[] = { "BitBtn5", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn6", "BitBtn7",
    "BitBtn18", "BitBtn19", "BitBtn20", "BitBtn21" };
// Indexed with slot - 1, like the choose buttons above.
const char* const kLibraryClearNames[] = { "bb1", "BitBtn22", "BitBtn23", "BitBtn24", "BitBtn25", "BitBtn26",
    "BitBtn27", "BitBtn28", "BitBtn29", "BitBtn30" };

// The page type label and the choose button of each drawing head, in the order of
// kProjectHeadPageTypes.
const char* const kHeadLabelNames[] = { "l20", "l21", "l22", "n10", "n11", "n12", "n13", "n14", "n15", "n16",
    "n17", "n18", "n19", "n70", "n71", "n72", "n73", "n74", "n75" };
// The position in this list follows the order of the page types, not their numbers: the button of
// the first page type is entry 0. Both lists need one entry for each type in
// kProjectHeadPageTypes.
const char* const kHeadButtonNames[] = { "BitBtn8", "BitBtn9", "BitBtn1", "BitBtn10", "BitBtn11", "BitBtn12",
    "BitBtn13", "BitBtn14", "BitBtn15", "BitBtn16", "bb_ph17", "bb_ph18", "bb_ph19", "bb_ph70", "bb_ph71",
    "bb_ph72", "bb_ph73", "bb_ph74", "bb_ph75" };

// The label of a default library symbol's row: the name of the kind it must be, but for the
// cable's continuation symbol, a cable like the row above it, which has a name of its own so the
// two rows are told apart.
constexpr int kTextCableContinued = 12604;
int specialSymbolLabelNr(const ProjectSettingsSpecialSymbol& symbol)
{
    // The comparison uses the settings member and not the kind, since both cable rows have the
    // same kind and would otherwise get the same label.
    if (symbol.field == &projectSetting_Memory::cable_continue_symbol_bibID)
        return kTextCableContinued;
    return get_symbibObjekt_typ_name_textNr(symbol.kind);
}

// Forms the object names of numbered controls: "ph" and 10 give "ph10". buildTabs(),
// loadControls() and entries() must use the same prefix and numbering.
QString numbered(const char* prefix, int k)
{
    return QString::fromLatin1(prefix) + QString::number(k);
}

// Picks a library object in the library search window, shown modally in search mode `mode`
// with `preselected` selected: the drawing heads made for `pageType` (mode 8) or the symbols
// whose type matches `filter` (mode 11). The picked bibID; 0 when the user cancelled.
qint32 pickLibraryObject(int mode, qint32 preselected, const QString& filter, int pageType)
{
    TsearchSymbib& search = searchSymbib();
    // The page type is passed on only for a head search; a symbol search leaves the window's
    // earlier page type alone, though the filter is set in both modes.
    if (mode == kHeadSearch)
        search.ritningsHuvudTyp = pageType;
    search.logiksymbolTypSortering = filter;
    // The window's bibID counts only when pick() returned 1. Callers treat 0 as cancelled and
    // leave their edit and tag unchanged.
    return search.pick(mode, preselected) == 1 ? search.bibID : 0;
}

// The scroll area takes ownership of the page. The tab widget then holds scroll areas, so
// applyTexts() has to go through area->widget() to reach the page and its caption number.
QWidget* scrolled(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

} // namespace

// The tabs come first, since the layout needs pc1 and applyTexts() looks up the controls by name.
// The dialog is registered with the language service and the settings code last, when its controls
// exist.
TprojectSettings::TprojectSettings(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TprojectSettings"));
    helpContext = kHelpContext;
    setMinimumSize(803, 606);
    buildTabs();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pc1);
    layout->addLayout(buttonRow());
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    applyTexts();
    register_ui_language_window(
        QStringLiteral("TprojectSettings"), this, [this](const UiTexts&) { applyTexts(); });
    set_projectSettings_dialog(this);
}

// Clears the pointer that the constructor handed out, so it does not outlive the dialog.
TprojectSettings::~TprojectSettings()
{
    set_projectSettings_dialog(nullptr);
}

// Searches all descendants, so a control is found on whichever tab it stands. It returns null when
// no edit has that name, and many callers use the result unchecked: a name must exist and be
// unique among controls of its type. The three lookups below work alike.
QLineEdit* TprojectSettings::lineEdit(const QString& name) const
{
    return findChild<QLineEdit*>(name);
}
NumberEdit* TprojectSettings::numberEdit(const QString& name) const
{
    return findChild<NumberEdit*>(name);
}
QCheckBox* TprojectSettings::checkBox(const QString& name) const
{
    return findChild<QCheckBox*>(name);
}
QComboBox* TprojectSettings::comboBox(const QString& name) const
{
    return findChild<QComboBox*>(name);
}

void TprojectSettings::buildTabs()
{
    pc1 = new QTabWidget(this);
    pc1->setObjectName(QStringLiteral("pc1"));
    // Labels carry their text number and an optional insert as properties; applyTexts() turns them
    // into text. A new label made here is thus translated without further code.
    const auto label = [](int nr, const QString& insert = {}) {
        auto* l = new QLabel;
        l->setProperty("textNr", nr);
        l->setProperty("textInsert", insert);
        return l;
    };
    // The dialog is the first parent, and adding the edit to a page's layout moves it there. It
    // remains a descendant of the dialog, which is what lineEdit() relies on.
    const auto lineEditNamed = [this](const QString& name, int maxLength = 0) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        return e;
    };
    // Range and step are in displayed units. Lengths are created with 4 decimals, matching the
    // stored 1/10000 mm, and counts with 0.
    const auto numberEditNamed
        = [this](const QString& name, double min, double max, double step, int decimals) {
              auto* e = new NumberEdit(this);
              e->setObjectName(name);
              e->setDecimals(decimals);
              e->setRange(min, max);
              e->setSingleStep(step);
              return e;
          };
    // The tab starts with an empty title; the caption number is kept on the page for applyTexts().
    // The order of the calls is the order of the tabs.
    const auto addTab = [this](const char* name, int caption, QWidget* page) {
        page->setObjectName(QString::fromLatin1(name));
        page->setProperty("textNr", caption);
        pc1->addTab(scrolled(page), QString());
    };
    const auto addTextRows = [&](QFormLayout* form, const auto& fields) {
        for (const TextField& f : fields)
            form->addRow(label(f.label), lineEditNamed(QString::fromLatin1(f.name), f.maxLength));
    };
    const auto addLengthRows = [&](QFormLayout* form, const auto& fields) {
        for (const LengthField& f : fields)
            form->addRow(
                label(f.label), numberEditNamed(QString::fromLatin1(f.name), f.min, f.max, f.step, 4));
    };

    // Title-block data.
    auto* ts0 = new QWidget(this);
    auto* titleForm = new QFormLayout(ts0);
    addTextRows(titleForm, kTitleFields);
    // The further texts, the list names and the own texts are kept per translation language.
    const auto withMark = [this](QLineEdit* edit, int mark) {
        QLabel* shown = new_translation_mark(this, numbered("sh_t", mark).toLatin1().constData());
        translationMarks.push_back(shown);
        return translation_marked_row(edit, shown);
    };
    for (int k = 1; k <= 5; ++k)
        titleForm->addRow(label(2120, QString::number(k)), withMark(lineEditNamed(numbered("ovrigt", k)), k));
    addTab("ts0", 2109, ts0);

    // Supplier.
    auto* ts6 = new QWidget(this);
    auto* supplierForm = new QFormLayout(ts6);
    addTextRows(supplierForm, kSupplierFields);
    addTab("ts6", 2125, ts6);

    // Libraries and font.
    auto* ts1 = new QWidget(this);
    auto* libraries = new QGridLayout(ts1);
    // Grid rows match slot numbers here, leaving row 0 unused, while the two button name lists
    // start at 0.
    for (int n = 1; n <= kProjectLibrarySlots; ++n) {
        libraries->addWidget(label(2131, QString::number(n)), n, 0);
        QLineEdit* edit = lineEditNamed(numbered("symbolEdit_", n));
        edit->setReadOnly(true);
        // Lets eventFilter() treat a double click as the choose button, which works although the
        // edit is read-only.
        edit->installEventFilter(this);
        libraries->addWidget(edit, n, 1);
        auto* choose = new QPushButton(this);
        choose->setObjectName(QLatin1String(kLibraryChooseNames[n - 1]));
        choose->setProperty("textNr", 2136);
        // The slot number is captured by value, as the loop variable is gone by the time the
        // button is clicked.
        connect(choose, &QPushButton::clicked, this, [this, n] { symbol_change(n); });
        libraries->addWidget(choose, n, 2);
        auto* clear = new QPushButton(this);
        clear->setObjectName(QLatin1String(kLibraryClearNames[n - 1]));
        clear->setProperty("textNr", 2137);
        connect(clear, &QPushButton::clicked, this, [this, n] { clear_slot(n); });
        libraries->addWidget(clear, n, 3);
        auto* use = new QCheckBox(this);
        use->setObjectName(numbered("db", n));
        use->setProperty("textNr", 2138);
        libraries->addWidget(use, n, 4);
    }
    libraries->addWidget(label(2134), kProjectLibrarySlots + 1, 0);
    QLineEdit* font = lineEditNamed(QStringLiteral("fontEdit"));
    font->setReadOnly(true);
    font->installEventFilter(this);
    libraries->addWidget(font, kProjectLibrarySlots + 1, 1);
    auto* chooseFont = new QPushButton(this);
    chooseFont->setObjectName(QStringLiteral("BitBtn17"));
    chooseFont->setProperty("textNr", 2136);
    connect(chooseFont, &QPushButton::clicked, this, [this] { Font_change(); });
    libraries->addWidget(chooseFont, kProjectLibrarySlots + 1, 2);
    // This is the third tab, index 2, which projektSettings_dialog() selects for a new project.
    // Inserting or moving a tab before it means changing kLibrariesTab there.
    addTab("TS1", 2129, ts1);

    // Drawing heads per page type.
    auto* ts2 = new QWidget(this);
    auto* heads = new QGridLayout(ts2);
    int row = 0;
    // Two counters run side by side: t is the page type, used in the edit's name and by
    // ph_change(), and row is the position in the name lists.
    for (int t : kProjectHeadPageTypes) {
        auto* name = new QLabel;
        name->setObjectName(QLatin1String(kHeadLabelNames[row]));
        heads->addWidget(name, row, 0);
        QLineEdit* edit = lineEditNamed(numbered("ph", t));
        edit->setReadOnly(true);
        heads->addWidget(edit, row, 1);
        auto* choose = new QPushButton(this);
        choose->setObjectName(QLatin1String(kHeadButtonNames[row]));
        choose->setProperty("textNr", 2136);
        connect(choose, &QPushButton::clicked, this, [this, t] { ph_change(t); });
        heads->addWidget(choose, row, 2);
        ++row;
    }
    addTab("ts2", 2132, ts2);

    // Designations and drawing options, with the ground and shield parts, the cross-reference
    // texts and the screen's line sizes each in a group box.
    auto* ts3 = new QWidget(this);
    auto* drawing = new QFormLayout(ts3);
    // Adds the box to the page at the moment of the call and returns the layout inside it. The
    // place of a group on the page therefore follows from when this is called.
    const auto group = [this, drawing](const char* name, int caption) {
        auto* box = new QGroupBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setProperty("textNr", caption);
        drawing->addRow(box);
        return new QFormLayout(box);
    };
    // Flags go straight onto the page, not into a group box.
    const auto addFlagRows = [this, drawing](std::span<const FlagField> flags) {
        for (const FlagField& f : flags) {
            auto* box = new QCheckBox(this);
            box->setObjectName(QString::fromLatin1(f.name));
            box->setProperty("textNr", f.label);
            drawing->addRow(box);
        }
    };
    const std::span<const TextField> designations(kDesignationFields);
    const std::span<const LengthField> drawingLengths(kDrawingLengths);
    // From here the calls set the order on the page: designations 0 to 10, wire flags, the two
    // text groups, pen size, screen sizes, reference flags, and further down the connection and
    // jump sizes.
    addTextRows(drawing, designations.first(kGroundShieldFirst));
    addFlagRows(std::span(kDrawingFlags).first(kWireFlags));
    addTextRows(
        group("gb2", 2160), designations.subspan(kGroundShieldFirst, kCrossRefFirst - kGroundShieldFirst));
    addTextRows(group("gb3", 211), designations.subspan(kCrossRefFirst));
    addLengthRows(drawing, drawingLengths.first(1));
    addLengthRows(group("scrBox", 4490), drawingLengths.subspan(1, kScreenLengths));
    addFlagRows(std::span(kDrawingFlags).subspan(kWireFlags));
    // The contact mirror under coils, kept in a bit of the settings rather than a flag of its own.
    auto* mirrors = new QCheckBox(this);
    mirrors->setObjectName(QStringLiteral("contactMirrors"));
    mirrors->setProperty("textNr", 15050);
    drawing->addRow(mirrors);
    // Kept as loaded: the option is not offered to the user.
    checkBox(QStringLiteral("useInstLocCrossRef"))->setVisible(false);
    // The hidden check box still takes part in loadControls() and entries(), so the loaded value
    // passes through it unchanged and comes back at OK. Removing the control would break both
    // lookups.
    checkBox(QStringLiteral("useInstLocCrossRef"))->setEnabled(false);
    // The clicked signal comes from the user and not from setChecked(), so checkValidCombos() can
    // change the boxes without being called again, and loadControls() has to call it itself.
    for (const char* name : { "wirePotential", "plintSammaPot" })
        connect(
            checkBox(QString::fromLatin1(name)), &QCheckBox::clicked, this, [this] { checkValidCombos(); });
    auto* dot = new QCheckBox(this);
    dot->setObjectName(QStringLiteral("utskriftAnslutningBoll"));
    dot->setProperty("textNr", 2195);
    drawing->addRow(dot);
    addLengthRows(drawing, drawingLengths.subspan(1 + kScreenLengths));
    auto* jumps = new QComboBox(this);
    jumps->setObjectName(QStringLiteral("cbJumpObject"));
    drawing->addRow(label(2193), jumps);
    // At most 4 digits, since a fifth would show nothing that the stored 1/10000 mm can hold.
    NumberEdit* decimals = numberEditNamed(QStringLiteral("value_dec_digits"), 0, 4, 1, 0);
    connect(decimals, &NumberEdit::valueChanged, this, [this] { value_dec_digitsChange(); });
    drawing->addRow(label(2196), decimals);
    addTab("ts3", 2133, ts3);

    // Grid values, line types and external locations.
    auto* ts11 = new QWidget(this);
    auto* grid = new QGridLayout(ts11);
    row = 0;
    // Names and lengths are joined by index, and the visible number is k + 1.
    for (int k = 0; k < 5; ++k) {
        grid->addWidget(label(kGridNameFields[k].label, QString::number(k + 1)), row, 0);
        grid->addWidget(lineEditNamed(QString::fromLatin1(kGridNameFields[k].name)), row, 1);
        const LengthField& g = kGridLengths[k];
        grid->addWidget(numberEditNamed(QString::fromLatin1(g.name), g.min, g.max, g.step, 4), row, 2);
        ++row;
    }
    for (int k = 1; k <= 10; ++k) {
        grid->addWidget(label(2197, QString::number(k)), row, 0);
        QLineEdit* name = lineEditNamed(QStringLiteral("line%1_text").arg(k));
        // Leaving a line name rebuilds the three line type combos, because their entries are made
        // from these edits.
        connect(name, &QLineEdit::editingFinished, this, [this] { line_typ_textExit(); });
        grid->addWidget(name, row, 1);
        // The first and third length may be negative while the middle one starts at 0. The lower
        // limit of -214747 mm gives -2147470000 when stored, which still fits in 32 bits.
        grid->addWidget(
            numberEditNamed(QStringLiteral("line%1_A").arg(k), -214747, kMaxLength, 0.1, 4), row, 2);
        grid->addWidget(numberEditNamed(QStringLiteral("line%1_B").arg(k), 0, kMaxLength, 0.1, 4), row, 3);
        grid->addWidget(
            numberEditNamed(QStringLiteral("line%1_C").arg(k), -214747, kMaxLength, 0.1, 4), row, 4);
        ++row;
    }
    for (const auto& [name, caption] : { std::pair { "lt_bb_combo", 9502 },
             std::pair { "lt_cable_combo", 2199 }, std::pair { "lt_wire_combo", 2100 } }) {
        grid->addWidget(label(caption), row, 0);
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(name));
        grid->addWidget(combo, row, 1);
        ++row;
    }
    for (int k = 1; k <= 6; ++k) {
        grid->addWidget(label(2101, QString::number(k)), row, 0);
        auto* combo = new QComboBox(this);
        combo->setObjectName(numbered("extCombo", k));
        // Editable, so a location that is not in the list can be typed; entries() reads the text
        // and not the index.
        combo->setEditable(true);
        // Registration only makes the combo known. Its names are filled by
        // fill_instLocFunc_combos(), which the opener calls before FormShow().
        register_instLocFunc_combo(DesignationKind::Location, combo);
        grid->addWidget(combo, row, 1);
        ++row;
    }
    addTab("ts11", 11052, ts11);

    // Special and user symbols.
    auto* ts4 = new QWidget(this);
    auto* symbols = new QGridLayout(ts4);
    row = 0;
    // Index i ties together the symbol table, the edit and button names and specialTags. The kind
    // labels get their own names, as their texts depend on the symbol and are set separately in
    // applyTexts().
    for (int i = 0; i < int(kProjectSpecialSymbols.size()); ++i) {
        auto* kind = new QLabel;
        kind->setObjectName(numbered("a", i));
        symbols->addWidget(kind, row, 0);
        QLineEdit* edit = lineEditNamed(QString::fromLatin1(kSpecialSymbolEditNames[i]));
        edit->installEventFilter(this);
        symbols->addWidget(edit, row, 1);
        auto* choose = new QPushButton(this);
        choose->setObjectName(QLatin1String(kSpecialSymbolButtonNames[i]));
        choose->setProperty("textNr", 2136);
        connect(choose, &QPushButton::clicked, this, [this, i] { pick_special_symbol(i); });
        symbols->addWidget(choose, row, 2);
        ++row;
    }
    // User symbols count from 1, as do their tags and hints, unlike the special symbols above. The
    // hint is limited to 40 characters.
    for (int k = 1; k <= 6; ++k) {
        symbols->addWidget(label(2102, QString::number(k)), row, 0);
        QLineEdit* edit = lineEditNamed(numbered("eUser", k));
        edit->installEventFilter(this);
        symbols->addWidget(edit, row, 1);
        auto* choose = new QPushButton(this);
        choose->setObjectName(numbered("bbUser", k));
        choose->setProperty("textNr", 2136);
        connect(choose, &QPushButton::clicked, this, [this, k] { pick_user_symbol(k); });
        symbols->addWidget(choose, row, 2);
        symbols->addWidget(lineEditNamed(numbered("eHint", k), 40), row, 3);
        ++row;
    }
    for (const auto& [name, caption] :
        { std::pair { "wireNameDef", 2191 }, std::pair { "sdNameDef", 2192 } }) {
        symbols->addWidget(label(caption), row, 0);
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(name));
        symbols->addWidget(combo, row, 1);
        ++row;
    }
    symbols->addWidget(label(2103), row, 0);
    symbols->addWidget(lineEditNamed(QStringLiteral("bbPre"), 5), row, 1);
    ++row;
    symbols->addWidget(label(2104), row, 0);
    auto* bbFormat = new QComboBox(this);
    bbFormat->setObjectName(QStringLiteral("bbSIDformat"));
    symbols->addWidget(bbFormat, row, 1);
    addTab("ts4", 2149, ts4);

    // List names.
    auto* ts5 = new QWidget(this);
    auto* lists = new QFormLayout(ts5);
    // Marks 100 to 109 belong to list types 10 to 19, and 110 to 115 to types 70 to 75. The
    // counter runs on across both loops, so the numbers stay apart from marks 1 to 5 on the first
    // tab and 200 on the own texts.
    int listMark = 100;
    for (int t = 10; t <= 19; ++t) {
        auto* name = new QLabel;
        name->setObjectName(numbered("listn", t));
        lists->addRow(name, withMark(lineEditNamed(numbered("namn_list", t), 40), listMark++));
    }
    for (int t = 70; t <= 75; ++t) {
        auto* name = new QLabel;
        name->setObjectName(numbered("listn", t));
        lists->addRow(name, withMark(lineEditNamed(numbered("namn_list", t), 40), listMark++));
    }
    addTab("ts5", 2153, ts5);

    // Arrows and cable ducts.
    auto* ts7 = new QWidget(this);
    auto* arrows = new QGridLayout(ts7);
    // Arrow k stands in grid row k; the settings arrays start at 0, so loading and storing use k -
    // 1. Rows from 11 on hold the duct choices.
    for (int k = 1; k <= 10; ++k) {
        arrows->addWidget(lineEditNamed(numbered("pilnamn", k)), k, 0);
        arrows->addWidget(numberEditNamed(numbered("pilX", k), 0, kMaxLength, 0.1, 4), k, 1);
        arrows->addWidget(numberEditNamed(numbered("pilY", k), 0, kMaxLength, 0.1, 4), k, 2);
    }
    row = 11;
    for (const auto& [name, caption] :
        { std::pair { "kanalUtseende", 2105 }, std::pair { "textUtseende", 2106 } }) {
        arrows->addWidget(label(caption), row, 0);
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(name));
        arrows->addWidget(combo, row, 1);
        ++row;
    }
    arrows->addWidget(label(2107), row, 0);
    arrows->addWidget(lineEditNamed(QStringLiteral("layoutListnamn")), row, 1);
    addTab("ts7", 2155, ts7);

    // PDF text corrections.
    auto* ts8 = new QWidget(this);
    auto* pdf = new QFormLayout(ts8);
    addLengthRows(pdf, kPdfLengths);
    addTab("ts8", 2179, ts8);

    // Saving.
    auto* ts9 = new QWidget(this);
    auto* saving = new QFormLayout(ts9);
    auto* projSaving = new QComboBox(this);
    projSaving->setObjectName(QStringLiteral("projSaving"));
    saving->addRow(label(2194), projSaving);
    saving->addRow(label(2108), numberEditNamed(QStringLiteral("save_min"), 0, 100, 1, 0));
    // At least one backup file is kept selectable, whereas the minutes above may be 0.
    saving->addRow(label(2123), numberEditNamed(QStringLiteral("backupFiles"), 1, 100, 1, 0));
    addTab("ts9", 11080, ts9);

    // Own texts.
    auto* ts10 = new QWidget(this);
    auto* own = new QVBoxLayout(ts10);
    egnaTexter = new QTableWidget(kOwnTextRows, 2, this);
    egnaTexter->setObjectName(QStringLiteral("egnaTexter"));
    egnaTexter->verticalHeader()->setVisible(false);
    egnaTexter->setColumnWidth(0, 150);
    egnaTexter->setColumnWidth(1, 620);
    for (int r = 0; r < kOwnTextRows; ++r) {
        auto* heading = new QTableWidgetItem;
        // Enabled without the editable and selectable flags, so headings look normal but cannot be
        // changed.
        heading->setFlags(Qt::ItemIsEnabled);
        egnaTexter->setItem(r, 0, heading);
        // Both cells get an item now, because item() returns null for an unset cell and the load,
        // the store and applyTexts() use it without checking.
        egnaTexter->setItem(r, 1, new QTableWidgetItem);
    }
    // The mark stands over the column of the texts, in a strip of its own above the grid.
    auto* ownMarkStrip = new QWidget(ts10);
    QLabel* ownMark = new_translation_mark(ownMarkStrip, "sh_t200");
    translationMarks.push_back(ownMark);
    ownMarkStrip->setFixedHeight(ownMark->sizeHint().height());
    own->addWidget(ownMarkStrip);
    own->addWidget(egnaTexter);
    keep_translation_mark_over_column(ownMark, egnaTexter, 1);
    addTab("ts10", 11050, ts10);

    // Translations.
    auto* ts13 = new QWidget(this);
    auto* translations = new QGridLayout(ts13);
    // Slot n shows the number n - 1 and is stored at index n - 1; its control names count from 1.
    for (int n = 1; n <= kTranslationSlots; ++n) {
        translations->addWidget(label(2124, QString::number(n - 1)), n, 0);
        auto* combo = new QComboBox(this);
        combo->setObjectName(numbered("transBox", n));
        translation_register_combo(combo);
        // The slot's description follows the chosen language; "not defined" has none.
        connect(combo, &QComboBox::activated, this, [this, n, combo] {
            const int row = translation_combo_language(*combo);
            if (QLineEdit* description = lineEdit(numbered("transLang", n)))
                description->setText(
                    row > 0 && row <= kLangNamesRows ? langNames[size_t(row)].description : QString());
        });
        translations->addWidget(combo, n, 1);
        translations->addWidget(lineEditNamed(numbered("transLang", n)), n, 2);
        translations->addWidget(lineEditNamed(numbered("tm", n)), n, 3);
    }
    auto* useDefault = new QCheckBox(this);
    useDefault->setObjectName(QStringLiteral("tmBox"));
    useDefault->setProperty("textNr", 2135);
    connect(useDefault, &QCheckBox::clicked, this, [this] { tmBoxClick(); });
    // One box for all slots, spanning the four columns below them.
    translations->addWidget(useDefault, kTranslationSlots + 1, 0, 1, 4);
    addTab("ts13", 11092, ts13);

    // Ctrl+Enter types the line-break marker in the title-block texts.
    QList<QLineEdit*> marked;
    // The edits are looked up by name, so this has to follow the building of both tabs.
    for (const TextField& f : kTitleFields)
        marked.append(lineEdit(QString::fromLatin1(f.name)));
    for (const TextField& f : kSupplierFields)
        marked.append(lineEdit(QString::fromLatin1(f.name)));
    for (int k = 1; k <= 5; ++k)
        marked.append(lineEdit(numbered("ovrigt", k)));
    for (QLineEdit* edit : marked) {
        // eventFilter() checks this property, since edits without line breaks, such as the library
        // slots, have the same filter installed.
        edit->setProperty("lineBreakMarker", true);
        edit->installEventFilter(this);
    }
}

// Runs in the constructor, at each opening and when the interface language changes. Refilling the
// combos drops their selection and makes the first item current, so a load with FormShow() must
// follow before entries() is read.
void TprojectSettings::applyTexts()
{
    setWindowTitle(text(kTitle));
    applyButtonTexts();
    // The marks' hints follow a switch of the interface language while the form stands made.
    for (QLabel* mark : translationMarks)
        set_translation_mark_hint(mark);
    for (int i = 0; i < pc1->count(); ++i) {
        auto* area = qobject_cast<QScrollArea*>(pc1->widget(i));
        // The caption number is on the page inside the scroll area, where addTab() in buildTabs()
        // put it.
        pc1->setTabText(i, text(area->widget()->property("textNr").toInt()));
    }
    // Shared by labels, buttons and group boxes. Objects without an insert give an invalid
    // property, which reads as an empty string and takes the plain text.
    const auto caption = [](QObject* o) {
        const int nr = o->property("textNr").toInt();
        const QString insert = o->property("textInsert").toString();
        return insert.isEmpty() ? text(nr) : lang_get_text_params(nr, language(), insert);
    };
    // Labels without a number, such as translation marks and page type names, are skipped here;
    // the page type and symbol labels are filled further down.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->property("textNr").isValid())
            l->setText(caption(l));
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (b->property("textNr").isValid())
            b->setText(caption(b));
    for (QGroupBox* g : findChildren<QGroupBox*>())
        if (g->property("textNr").isValid())
            g->setTitle(caption(g));
    // The label is found by position k, its text by the page type at that position.
    for (size_t k = 0; k < kProjectHeadPageTypes.size(); ++k)
        findChild<QLabel*>(QLatin1String(kHeadLabelNames[k]))
            ->setText(projectDefaultTexts.pageTypeNames[size_t(kProjectHeadPageTypes[k])]);
    // Page types below 10 have a drawing head but no row on the list names tab, so there is no
    // label to look for.
    for (int t : kProjectHeadPageTypes)
        if (t >= 10)
            findChild<QLabel*>(numbered("listn", t))->setText(projectDefaultTexts.pageTypeNames[size_t(t)]);
    for (int i = 0; i < int(kProjectSpecialSymbols.size()); ++i)
        findChild<QLabel*>(numbered("a", i))
            ->setText(text(specialSymbolLabelNr(kProjectSpecialSymbols[size_t(i)])));

    // The item lists; the load selects the entries again.
    const auto fill = [this](const char* name, std::initializer_list<int> items) {
        QComboBox* combo = comboBox(QString::fromLatin1(name));
        combo->clear();
        for (int nr : items)
            combo->addItem(text(nr));
    };
    for (const ChoiceField& c : kChoiceFields)
        fill(c.name, c.items);
    fill("bbSIDformat", { 4133, 4134, 4135, 4136 });
    fill("kanalUtseende", { 1640, 1642, 1643, 1644, 1645, 1646, 1647 });
    fill("textUtseende", { 1630, 1632, 1633, 1634, 1635 });
    const QString ownText = text(11051).trimmed();
    egnaTexter->setHorizontalHeaderLabels({ QString(), ownText });
    // Rows are numbered from 1 for the user, one more than the table row.
    for (int r = 1; r <= kOwnTextRows; ++r)
        egnaTexter->item(r - 1, 0)->setText(ownText + QLatin1Char(' ') + QString::number(r));
}

// Gives an empty text both for number 0 and for an object whose name cannot be found. In the
// second case the caller's tag still holds the number.
QString TprojectSettings::symbolText(qint32 bibID) const
{
    if (bibID <= 0)
        return {};
    const QString name = symbib_get_objekt_name_of_typ(0, bibID, 0, 0);
    if (name.isEmpty())
        return {};
    return bibID_prefix_name(programSettings().computerSetting.showSID, bibID, name);
}

// Accepts a head only when it has a name and was made for this page type; otherwise both the edit
// and the stored number are cleared. For example, a head made for type 11 offered for type 10
// leaves an empty edit and 0. Picking and loading both pass through here, so the rule holds for
// either.
void TprojectSettings::projectSettings_set_page_head(int pageType, qint32 bibID)
{
    QString name;
    if (bibID > 0) {
        qint32 madeFor = 0;
        ritHuvud_get_name(0, bibID, madeFor, name);
        if (name.isEmpty() || madeFor != pageType) {
            name.clear();
            bibID = 0;
        }
    }
    // Not each page type that loadControls() passes has an edit, so the lookup may give null; the
    // number is kept regardless.
    if (QLineEdit* edit = lineEdit(numbered("ph", pageType)))
        edit->setText(name);
    ritHbib[size_t(pageType)] = bibID;
}

void TprojectSettings::FormShow()
{
    for (QLabel* mark : translationMarks)
        show_translation_mark(mark, TranslatedIn::Project);
    // Must come before the load, which reads the current library paths from the slots this
    // prepares.
    projectSettings_load_slots();
    loadControls(doc().projectSetting);
}

// Reads from the settings it is given and writes to the controls, tags and remembered flags. Each
// control set here has its counterpart in entries(); a field added to one side alone would be
// shown and not saved, or overwritten with the control's default.
void TprojectSettings::loadControls(const projectSetting_Memory& s)
{
    // Texts kept per language are shown for one language, clamped to a valid index. entries()
    // works out the same index, so the texts go back where they came from.
    const int lang = std::clamp(s.useTranslation, 0, kTranslationSlots - 1);
    const auto setLength
        = [this](const QString& name, qint32 value) { numberEdit(name)->setValue(value / 10000.0); };

    // The decimals the length edits show; their values stay exact.
    numberEdit(QStringLiteral("value_dec_digits"))->setValue(std::clamp(s.dec_digits, 0, 4));
    // Called directly, so the digits are applied whether or not setting the value signalled a
    // change.
    value_dec_digitsChange();

    QLineEdit* font = lineEdit(QStringLiteral("fontEdit"));
    font->setText(s.font);
    font->setFont(QFont(s.font));
    const ProjectSettingsSlots& slots = projectSettingsSlots();
    for (int n = 1; n <= kProjectLibrarySlots; ++n) {
        lineEdit(numbered("symbolEdit_", n))->setText(projectSettings_slot_text(slots.current[n]));
        checkBox(numbered("db", n))->setChecked(s.DB_use[n]);
    }
    // Drawing heads: the page types without an edit keep their value, the others are checked.
    ritHbib = s.pageHeaderFil;
    // Types 1 to 20 and, below, 70 to 75 are checked again; entries outside these ranges stay as
    // copied in the line above.
    for (int t = 1; t <= 20; ++t)
        projectSettings_set_page_head(t, s.pageHeaderFil[size_t(t)]);
    for (int t = 70; t <= 75; ++t)
        projectSettings_set_page_head(t, s.pageHeaderFil[size_t(t)]);

    for (const TextField& f : kTitleFields)
        lineEdit(QString::fromLatin1(f.name))->setText(s.*f.field);
    for (const TextField& f : kSupplierFields)
        lineEdit(QString::fromLatin1(f.name))->setText(s.*f.field);
    for (const TextField& f : kDesignationFields)
        lineEdit(QString::fromLatin1(f.name))->setText(s.*f.field);
    for (const TextField& f : kGridNameFields)
        lineEdit(QString::fromLatin1(f.name))->setText(s.*f.field);
    for (int k = 1; k <= 5; ++k)
        lineEdit(numbered("ovrigt", k))->setText(s.projektData[size_t(k)][size_t(lang)]);
    for (const auto& group : { std::span<const LengthField>(kDrawingLengths),
             std::span<const LengthField>(kGridLengths), std::span<const LengthField>(kPdfLengths) })
        for (const LengthField& f : group)
            setLength(QString::fromLatin1(f.name), s.*f.field);
    for (const FlagField& f : kDrawingFlags)
        checkBox(QString::fromLatin1(f.name))->setChecked(s.*f.field);
    checkBox(QStringLiteral("contactMirrors"))->setChecked(contact_mirrors_shown(s));
    // setChecked() sends no clicked signal, so the rule between the two boxes is applied by hand.
    checkValidCombos();
    checkBox(QStringLiteral("utskriftAnslutningBoll"))->setChecked(s.printConnectionAsDot == 1);
    for (const ChoiceField& c : kChoiceFields)
        comboBox(QString::fromLatin1(c.name))->setCurrentIndex(s.*c.field);
    // Stored from 1 while items count from 0: 1 selects item 0 and 4 selects item 3. A value of 0
    // or less shows the fourth item and is therefore stored as 4 at OK.
    comboBox(QStringLiteral("bbSIDformat"))
        ->setCurrentIndex(s.blackbox_symbolID_format > 0 ? s.blackbox_symbolID_format - 1 : 3);
    comboBox(QStringLiteral("kanalUtseende"))->setCurrentIndex(ductItem(s.kabelkanal_utseende));
    comboBox(QStringLiteral("textUtseende"))->setCurrentIndex(ductItem(s.kabelkanal_text));

    // Special and user symbols.
    for (size_t i = 0; i < kProjectSpecialSymbols.size(); ++i) {
        // The tag keeps the number even when symbolText() finds no name and the edit stays empty.
        specialTags[i] = s.*kProjectSpecialSymbols[i].field;
        lineEdit(QString::fromLatin1(kSpecialSymbolEditNames[i]))->setText(symbolText(specialTags[i]));
    }
    for (int k = 1; k <= 6; ++k) {
        userTags[size_t(k)] = s.user_symbol_bibID[size_t(k)];
        lineEdit(numbered("eUser", k))->setText(symbolText(userTags[size_t(k)]));
        lineEdit(numbered("eHint", k))->setText(s.user_symbol_bibID_hint[size_t(k)]);
    }
    lineEdit(QStringLiteral("bbPre"))->setText(s.blackBox_forvaldSymbolBokstav);

    for (int t = 10; t <= 19; ++t)
        lineEdit(numbered("namn_list", t))->setText(s.projektPageNameArray[size_t(t)][size_t(lang)]);
    for (int t = 70; t <= 75; ++t)
        lineEdit(numbered("namn_list", t))->setText(s.projektExtListNameArray[size_t(t)][size_t(lang)]);
    for (int k = 1; k <= 10; ++k) {
        lineEdit(numbered("pilnamn", k))->setText(s.pilNamn[size_t(k - 1)]);
        setLength(numbered("pilX", k), s.pilStorlekX[size_t(k - 1)]);
        setLength(numbered("pilY", k), s.pilStorlekY[size_t(k - 1)]);
    }
    lineEdit(QStringLiteral("layoutListnamn"))->setText(s.layoutListnamn);
    numberEdit(QStringLiteral("save_min"))->setValue(s.save_option_minutes);
    numberEdit(QStringLiteral("backupFiles"))->setValue(s.backup_save_number_of_files);
    for (int r = 1; r <= kOwnTextRows; ++r)
        egnaTexter->item(r - 1, 1)->setText(s.egnaTexter[size_t(r)][size_t(lang)]);

    // Line types, then the combos that choose among them.
    for (int k = 1; k <= 10; ++k) {
        lineEdit(QStringLiteral("line%1_text").arg(k))->setText(s.line_name[size_t(k)]);
        setLength(QStringLiteral("line%1_A").arg(k), s.line_type_1[size_t(k)]);
        setLength(QStringLiteral("line%1_B").arg(k), s.line_type_break[size_t(k)]);
        setLength(QStringLiteral("line%1_C").arg(k), s.line_type_2[size_t(k)]);
    }
    // The line names must be in their edits by now, since the entries are made from them. With
    // false nothing is selected, and the stored numbers are looked up next.
    projectSettings_fill_line_type_combos(false);
    const std::pair<const char*, qint32> lineTypes[] = { { "lt_bb_combo", s.BB_line_type },
        { "lt_cable_combo", s.cable_line_type }, { "lt_wire_combo", s.wire_line_type } };
    // Matches by the leading number and not by position, because unnamed line types have no entry.
    // A number without an entry leaves the combo unselected, which entries() reads as 0.
    for (const auto& [name, number] : lineTypes) {
        QComboBox* combo = comboBox(QString::fromLatin1(name));
        for (int i = 0; i < combo->count(); ++i)
            if (leadingNumber(combo->itemText(i)) == number)
                combo->setCurrentIndex(i);
    }

    // External locations; the opener has filled their lists with the project's location names.
    for (int k = 1; k <= 6; ++k)
        comboBox(numbered("extCombo", k))
            ->setCurrentText(get_locSummary_name(s.external_locations[size_t(k)]));

    // The two flags as they were at opening are handed to projectSettings_store() by entries(),
    // beside the values from the boxes.
    remember_initial_wireCross_UseInstLoc = s.useInstLocCrossRef;
    remember_initial_wireName_UseInstLoc = s.useInstLocWirename;

    // A description edit shows any language's description whole, and the one it holds.
    QStringList descriptions;
    for (const languages_mem& language : langNames)
        descriptions.append(language.description);
    for (int n = 1; n <= kTranslationSlots; ++n) {
        // Selecting in code does not send the activated signal, so the description set below comes
        // from the project and is not replaced by the language's standard one.
        translation_combo_select(*comboBox(numbered("transBox", n)), s.translationLang[size_t(n - 1)]);
        QLineEdit* description = lineEdit(numbered("transLang", n));
        description->setText(s.translationLangDesc[size_t(n - 1)]);
        fit_line_edit_to_texts(*description, descriptions + QStringList { description->text() });
        lineEdit(numbered("tm", n))->setText(s.transMissing[size_t(n - 1)]);
    }
    checkBox(QStringLiteral("tmBox"))->setChecked(s.transUseDefault);
    // Brings the enabled state of the texts in line with the box, as no click has happened.
    tmBoxClick();
}

// Builds the result without touching the project, so a refused OK leaves the settings as they
// were. Values that need checking, such as library paths, heads, symbols and locations, are passed
// beside the settings copy for projectSettings_store() to judge.
ProjectSettingsEntries TprojectSettings::entries() const
{
    ProjectSettingsEntries e;
    projectSetting_Memory& v = e.values;
    // Starting from the project's settings keeps fields that have no control here, and the texts
    // of the other languages.
    v = doc().projectSetting;
    const int lang = std::clamp(v.useTranslation, 0, kTranslationSlots - 1);
    const auto length = [this](const QString& name) { return toStored(numberEdit(name)->value()); };

    for (const TextField& f : kTitleFields)
        v.*f.field = lineEdit(QString::fromLatin1(f.name))->text();
    for (const TextField& f : kSupplierFields)
        v.*f.field = lineEdit(QString::fromLatin1(f.name))->text();
    for (const TextField& f : kDesignationFields)
        v.*f.field = lineEdit(QString::fromLatin1(f.name))->text();
    for (const TextField& f : kGridNameFields)
        v.*f.field = lineEdit(QString::fromLatin1(f.name))->text();
    for (int k = 1; k <= 5; ++k)
        v.projektData[size_t(k)][size_t(lang)] = lineEdit(numbered("ovrigt", k))->text();
    for (const auto& group : { std::span<const LengthField>(kDrawingLengths),
             std::span<const LengthField>(kGridLengths), std::span<const LengthField>(kPdfLengths) })
        for (const LengthField& f : group)
            v.*f.field = length(QString::fromLatin1(f.name));
    for (const FlagField& f : kDrawingFlags)
        v.*f.field = checkBox(QString::fromLatin1(f.name))->isChecked();
    set_contact_mirrors_shown(v, checkBox(QStringLiteral("contactMirrors"))->isChecked());
    v.printConnectionAsDot = checkBox(QStringLiteral("utskriftAnslutningBoll"))->isChecked() ? 1 : 0;
    v.dec_digits = qint32(std::lround(numberEdit(QStringLiteral("value_dec_digits"))->value()));
    for (const ChoiceField& c : kChoiceFields)
        v.*c.field = comboBox(QString::fromLatin1(c.name))->currentIndex();
    // The reverse of the load: item 0 is stored as 1.
    v.blackbox_symbolID_format = comboBox(QStringLiteral("bbSIDformat"))->currentIndex() + 1;
    v.kabelkanal_utseende = ductValue(comboBox(QStringLiteral("kanalUtseende"))->currentIndex());
    v.kabelkanal_text = ductValue(comboBox(QStringLiteral("textUtseende"))->currentIndex());
    v.font = lineEdit(QStringLiteral("fontEdit"))->text();

    for (int n = 1; n <= kProjectLibrarySlots; ++n) {
        // The text shown in the edit is passed on, not written into the settings copy here.
        e.slotEdits[size_t(n)] = lineEdit(numbered("symbolEdit_", n))->text();
        v.DB_use[size_t(n)] = checkBox(numbered("db", n))->isChecked();
    }
    e.ritHbib = ritHbib;
    for (int t : kProjectHeadPageTypes)
        e.headEdits[size_t(t)] = lineEdit(numbered("ph", t))->text();

    // Text and number go together, because these edits can be typed in and the text may no longer
    // belong to the number.
    for (size_t i = 0; i < kProjectSpecialSymbols.size(); ++i)
        e.specialSymbols[i]
            = { lineEdit(QString::fromLatin1(kSpecialSymbolEditNames[i]))->text(), specialTags[i] };
    for (int k = 1; k <= 6; ++k) {
        e.userSymbols[size_t(k)] = { lineEdit(numbered("eUser", k))->text(), userTags[size_t(k)] };
        e.userHints[size_t(k)] = lineEdit(numbered("eHint", k))->text();
    }
    v.blackBox_forvaldSymbolBokstav = lineEdit(QStringLiteral("bbPre"))->text();

    for (int t = 10; t <= 19; ++t)
        v.projektPageNameArray[size_t(t)][size_t(lang)] = lineEdit(numbered("namn_list", t))->text();
    for (int t = 70; t <= 75; ++t)
        v.projektExtListNameArray[size_t(t)][size_t(lang)] = lineEdit(numbered("namn_list", t))->text();
    for (int k = 1; k <= 10; ++k) {
        v.pilNamn[size_t(k - 1)] = lineEdit(numbered("pilnamn", k))->text();
        v.pilStorlekX[size_t(k - 1)] = length(numbered("pilX", k));
        v.pilStorlekY[size_t(k - 1)] = length(numbered("pilY", k));
    }
    v.layoutListnamn = lineEdit(QStringLiteral("layoutListnamn"))->text();
    v.save_option_minutes = qint32(std::lround(numberEdit(QStringLiteral("save_min"))->value()));
    v.backup_save_number_of_files = qint32(std::lround(numberEdit(QStringLiteral("backupFiles"))->value()));
    // Only the column of the current language is written; the other languages keep what the copy
    // brought along.
    for (int r = 1; r <= kOwnTextRows; ++r)
        v.egnaTexter[size_t(r)][size_t(lang)] = egnaTexter->item(r - 1, 1)->text();

    for (int k = 1; k <= 10; ++k) {
        v.line_name[size_t(k)] = lineEdit(QStringLiteral("line%1_text").arg(k))->text();
        v.line_type_1[size_t(k)] = length(QStringLiteral("line%1_A").arg(k));
        v.line_type_break[size_t(k)] = length(QStringLiteral("line%1_B").arg(k));
        v.line_type_2[size_t(k)] = length(QStringLiteral("line%1_C").arg(k));
    }
    // Stores the number in front of the entry and not the item index. An unselected combo has an
    // empty text and gives 0.
    v.BB_line_type = leadingNumber(comboBox(QStringLiteral("lt_bb_combo"))->currentText());
    v.cable_line_type = leadingNumber(comboBox(QStringLiteral("lt_cable_combo"))->currentText());
    v.wire_line_type = leadingNumber(comboBox(QStringLiteral("lt_wire_combo"))->currentText());
    for (int k = 1; k <= 6; ++k)
        e.externalLocations[size_t(k)] = comboBox(numbered("extCombo", k))->currentText();

    for (int n = 1; n <= kTranslationSlots; ++n) {
        v.translationLang[size_t(n - 1)] = translation_combo_language(*comboBox(numbered("transBox", n)));
        v.translationLangDesc[size_t(n - 1)] = lineEdit(numbered("transLang", n))->text();
        v.transMissing[size_t(n - 1)] = lineEdit(numbered("tm", n))->text();
    }
    v.transUseDefault = checkBox(QStringLiteral("tmBox"))->isChecked();
    e.rememberCrossRefInstLoc = remember_initial_wireCross_UseInstLoc;
    e.rememberWirenameInstLoc = remember_initial_wireName_UseInstLoc;
    return e;
}

// Gathers, checks and then writes. The dialog closes with 1 only when projectSettings_store()
// succeeds, and the opener relies on that to compare the new settings with the old ones.
void TprojectSettings::okClick()
{
    // A cell being edited in the own-texts grid is finished first.
    if (QWidget* focus = QApplication::focusWidget(); focus && egnaTexter->isAncestorOf(focus))
        okButton()->setFocus();
    // Not const: the store may tidy these values, and the lines after it show the tidied ones.
    ProjectSettingsEntries e = entries();
    // A separate result keeps the project's settings unchanged if a check fails.
    projectSetting_Memory result;
    const bool stored = projectSettings_store(e, doc().projectSetting, fontInstalled, result);
    // What the checks tidied shows also when the dialog stays open.
    for (int k = 1; k <= 10; ++k)
        lineEdit(numbered("pilnamn", k))->setText(e.values.pilNamn[size_t(k - 1)]);
    for (int k = 1; k <= 6; ++k)
        lineEdit(numbered("eHint", k))->setText(e.userHints[size_t(k)]);
    for (int n = 1; n <= kProjectLibrarySlots; ++n)
        lineEdit(numbered("symbolEdit_", n))->setText(e.slotEdits[size_t(n)]);
    if (!stored)
        return;
    // Written before done(), as the opener reads the project's settings as soon as the dialog
    // returns.
    doc().projectSetting = result;
    done(1);
}

// Ordinary controls need no undoing, since their values reach the project through okClick().
// Library slots are different: choosing and clearing act on them while the dialog is open, so they
// are cancelled separately.
void TprojectSettings::cancelClick()
{
    projectSettings_cancel_slots();
    done(2);
}

// Returns an empty path when the user cancels. The dialog opens at the slot's present file, made
// absolute first, or in the database folder when the slot is empty.
QString TprojectSettings::chooseLibraryFile(int slot)
{
    QFileDialog dialog(this, text(kLibraryFileTitle));
    dialog.setNameFilter(file_dialog_filter(kLibraryFilter, libraryExtension));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QString current = projectSettingsSlots().current[size_t(slot)];
    if (current.isEmpty())
        dialog.setDirectory(programSettings().databaseFolder);
    else
        dialog.selectFile(make_database_path_absolute(current));
    return run_file_dialog(dialog);
}

void TprojectSettings::symbol_change(int slot)
{
    const QString path = chooseLibraryFile(slot);
    if (path.isEmpty())
        return;
    // A refused file leaves the edit as it was. Any other outcome shows the new path, but the use
    // box is ticked only when the library was loaded.
    const SlotChange change = projectSettings_change_slot(slot, path);
    if (change == SlotChange::Refused)
        return;
    lineEdit(numbered("symbolEdit_", slot))->setText(projectSettings_slot_text(path));
    if (change == SlotChange::Loaded)
        checkBox(numbered("db", slot))->setChecked(true);
}

// The use box is left as it is; only the slot and its text are emptied.
void TprojectSettings::clear_slot(int slot)
{
    projectSettings_clear_slot(slot);
    lineEdit(numbered("symbolEdit_", slot))->clear();
}

// Offers objects from all library slots, also those whose use box is off. The slots' current
// choices are applied first, so a library chosen in this dialog can be picked from before OK.
qint32 TprojectSettings::pickWithAllLibraries(
    int mode, qint32 preselected, const QString& filter, int pageType)
{
    projectSettings_apply_current_DB();
    std::array<bool, 11>& use = doc().projectSetting.DB_use;
    const std::array<bool, 11> save_DB_use = use;
    // This changes the project's own flags while the search window is open. They must be put back
    // on each way out, so an early return between here and the restore would leave all libraries
    // switched on.
    use.fill(true);
    const qint32 picked = pickLibraryObject(mode, preselected, filter, pageType);
    use = save_DB_use;
    return picked;
}

void TprojectSettings::ph_change(int pageType)
{
    const qint32 picked = pickWithAllLibraries(kHeadSearch, ritHbib[size_t(pageType)], QString(), pageType);
    // The pick is checked again for its page type; one that does not fit clears the head instead
    // of keeping the former one.
    if (picked > 0)
        projectSettings_set_page_head(pageType, picked);
}

// The search is filtered by the kind's name in the interface language, and the picked object is
// then looked up with the kind itself. If that finds no name, a message is shown and the edit and
// tag keep their old values.
void TprojectSettings::pick_special_symbol(int index)
{
    const qint32 kind = kProjectSpecialSymbols[size_t(index)].kind;
    const QString kindName = text(get_symbibObjekt_typ_name_textNr(kind));
    const qint32 picked = pickWithAllLibraries(kSymbolSearch, specialTags[size_t(index)], kindName, 0);
    if (picked <= 0)
        return;
    const QString name = symbib_get_objekt_name_of_typ(0, picked, kind, 0);
    if (name.isEmpty()) {
        errorMsg().text1 = kindName;
        errorMsg().visa(kObjectNotPicked);
        return;
    }
    lineEdit(QString::fromLatin1(kSpecialSymbolEditNames[index]))
        ->setText(bibID_prefix_name(programSettings().computerSetting.showSID, picked, name));
    // Set together with the text, so the number passed at OK belongs to the symbol shown.
    specialTags[size_t(index)] = picked;
}

// Works like pick_special_symbol(), but any type is allowed: the filter is "*" and the name is
// looked up with kind 0.
void TprojectSettings::pick_user_symbol(int k)
{
    const qint32 picked = pickWithAllLibraries(kSymbolSearch, userTags[size_t(k)], QStringLiteral("*"), 0);
    if (picked <= 0)
        return;
    const QString name = symbib_get_objekt_name_of_typ(0, picked, 0, 0);
    if (name.isEmpty()) {
        errorMsg().text1.clear();
        errorMsg().visa(kObjectNotPicked);
        return;
    }
    lineEdit(numbered("eUser", k))
        ->setText(bibID_prefix_name(programSettings().computerSetting.showSID, picked, name));
    userTags[size_t(k)] = picked;
}

// Only the family is taken from the dialog. The edit is the sole place the choice is kept until
// OK, and it also displays its text in that font.
void TprojectSettings::Font_change()
{
    QFontDialog dialog(this);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setOption(QFontDialog::ScalableFonts);
    hide_font_dialog_non_family_choices(dialog);
    if (ModalRunner::exec(dialog) != 1)
        return;
    const QString name = dialog.selectedFont().family();
    // A family that the program does not count as installed is refused with a message. okClick()
    // passes the same test to projectSettings_store().
    if (!fontInstalled(name)) {
        errorMsg().text1 = name;
        errorMsg().visa(547);
        return;
    }
    QLineEdit* font = lineEdit(QStringLiteral("fontEdit"));
    font->setText(name);
    font->setFont(QFont(name));
}

// With keep true the choices survive a changed name; with false the combos are left unselected for
// loadControls(). Example: the cable combo is on "3. Name" and name 3 is cleared, so entry 3 is
// gone and the combo falls back to 11.
void TprojectSettings::projectSettings_fill_line_type_combos(bool keep)
{
    const char* const names[] = { "lt_bb_combo", "lt_cable_combo", "lt_wire_combo" };
    std::array<int, 3> remembered {};
    for (size_t i = 0; i < 3; ++i) {
        const int number = leadingNumber(comboBox(QString::fromLatin1(names[i]))->currentText());
        // An empty combo gives 0, which is replaced by 11 so that there is an entry to select.
        remembered[i] = number < 1 ? kSolidLineNumber : number;
    }
    for (size_t i = 0; i < 3; ++i) {
        QComboBox* combo = comboBox(QString::fromLatin1(names[i]));
        combo->clear();
        // Unnamed types are left out, so an entry's position can differ from its number; that is
        // why the number is written in front of the name.
        for (int k = 1; k <= 10; ++k)
            if (const QString name = lineEdit(QStringLiteral("line%1_text").arg(k))->text(); !name.isEmpty())
                combo->addItem(QString::number(k) + QStringLiteral(". ") + name);
        combo->addItem(QString::number(kSolidLineNumber) + QStringLiteral(". ") + text(2176));
        // Entry 12 exists only in the first combo, lt_bb_combo.
        if (i == 0)
            combo->addItem(QString::number(kNoLineNumber) + QStringLiteral(". ") + text(2177));
        // Adding the first item to an empty combo selects it, which would stop the search below,
        // as that runs only while nothing is selected.
        combo->setCurrentIndex(-1);
        if (!keep)
            continue;
        // Tries the remembered number first and 11 second; once the first is found, the second
        // pass does nothing.
        for (const int wanted : { remembered[i], kSolidLineNumber }) {
            for (int e = 0; e < combo->count() && combo->currentIndex() < 0; ++e)
                if (leadingNumber(combo->itemText(e)) == wanted)
                    combo->setCurrentIndex(e);
        }
    }
}

void TprojectSettings::line_typ_textExit()
{
    projectSettings_fill_line_type_combos(true);
}

// The second option depends on the first: switching wirePotential off also switches plintSammaPot
// off, and ticking plintSammaPot alone is taken back at once.
void TprojectSettings::checkValidCombos()
{
    QCheckBox* potential = checkBox(QStringLiteral("wirePotential"));
    QCheckBox* terminals = checkBox(QStringLiteral("plintSammaPot"));
    if (!potential->isChecked() && terminals->isChecked()) {
        potential->setChecked(false);
        terminals->setChecked(false);
    }
}

void TprojectSettings::value_dec_digitsChange()
{
    projektSettings_set_digits(*this, int(numberEdit(QStringLiteral("value_dec_digits"))->value()));
}

// With the default in use the slots' own texts are only disabled. They stay in the edits, and
// entries() still stores them.
void TprojectSettings::tmBoxClick()
{
    const bool own = !checkBox(QStringLiteral("tmBox"))->isChecked();
    for (int n = 1; n <= kTranslationSlots; ++n)
        lineEdit(numbered("tm", n))->setEnabled(own);
}

// Serves two groups of edits: a double click opens the matching picker, and Ctrl+Enter inserts a
// marker in edits that allow it. Whatever is not handled goes to FormBase.
bool TprojectSettings::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return FormBase::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick) {
        // A double click on a library, font or symbol edit acts as its choose button.
        const QString name = edit->objectName();
        // Compared as whole names, since "e32" is also the start of "e32b" and a prefix test would
        // open the wrong picker.
        const auto special = std::find_if(std::begin(kSpecialSymbolEditNames),
            std::end(kSpecialSymbolEditNames), [&](const char* n) { return name == QLatin1String(n); });
        // The slot number follows the 11 characters of the prefix: "symbolEdit_10" gives 10. The
        // user symbols below are cut after 5 characters in the same way.
        if (name.startsWith(QLatin1String("symbolEdit_")))
            symbol_change(name.mid(11).toInt());
        else if (name == QLatin1String("fontEdit"))
            Font_change();
        else if (name.startsWith(QLatin1String("eUser")))
            pick_user_symbol(name.mid(5).toInt());
        else if (special != std::end(kSpecialSymbolEditNames))
            pick_special_symbol(int(special - std::begin(kSpecialSymbolEditNames)));
        else
            return FormBase::eventFilter(watched, event);
        // The double click is used up here, so the edit does not also select a word.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tests for Ctrl among the modifiers instead of comparing them as a whole, because Enter
        // on the number pad also carries a keypad modifier.
        const bool ctrlEnter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && key->modifiers().testFlag(Qt::ControlModifier);
        if (ctrlEnter && !edit->isReadOnly() && edit->property("lineBreakMarker").toBool()) {
            edit->insert(QString(QChar(0x00A4)));
            // Stopping the key here keeps it from reaching the dialog, where Enter could press a
            // button.
            return true;
        }
    }
    return FormBase::eventFilter(watched, event);
}

namespace
{
// A single holder shared by the two functions below, so that the form which is destroyed is the
// one that was handed out.
FirstUseForm<TprojectSettings>& projectSettingsFormHolder()
{
    static FirstUseForm<TprojectSettings> form;
    return form;
}
} // namespace

TprojectSettings& projectSettingsForm()
{
    return projectSettingsFormHolder().get();
}

// References obtained earlier from projectSettingsForm() must not be used after this.
void destroyProjectSettingsForm()
{
    projectSettingsFormHolder().destroy();
}

void projectSettings_select_tab(int tab)
{
    // Asking for the form creates it if needed, so a tab can be selected before the dialog is
    // shown. An index outside the tabs is ignored.
    QTabWidget* tabs = projectSettingsForm().pc1;
    if (tab >= 0 && tab < tabs->count())
        tabs->setCurrentIndex(tab);
}
