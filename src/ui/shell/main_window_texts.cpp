// Texts of the main window, its popups, docked panels and the command list, by text number.
#include "ui/shell/main_window_texts.h"

#include "model/computer_settings.h"
#include "ui/analysis/logg_form.h"
#include "ui/pages/ptree_form.h"
#include "ui/shell/main_form_popups.h"
#include "ui/shell/main_window.h"
#include "ui/shell/ribbon_button.h"
#include "ui/ui_text_table.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <string>

namespace
{

// One row of the text tables: a name and the number of the text it gets. The table decides how the
// name is read. Menu and popup tables hold complete control names, while ribbon tables hold a stem
// to which "_panel", "_text" or "_pic" is added, so "cut103" stands for "cut103_panel" and its
// sisters.
struct Named {
    const char* name;
    int text;
};

// Main-menu items with a plain text number, menu by menu in menu order. Items that the pass
// composes or copies, and the items other operations fill, are set or left in the code below.
const QList<QList<Named>> kMenuTexts = {
    { { "menuBar_projekt", 52 }, { "menuBar_New", 51 }, { "menuBar_NewProject", 52 },
        { "menuBar_NewDatabase", 54 }, { "menuBar_Open", 55 }, { "menuBar_spara", 56 },
        { "menuBar_sparaSom", 57 }, { "menuBar_projektSettings", 58 }, { "menuBar_projektCheck", 59 },
        { "menuBar_bibSettings", 61 }, { "menuBar_print_now", 62 }, { "menuBar_print_proj", 63 },
        { "menuBar_export", 64 }, { "menuBar_exportPDF", 65 }, { "menuBar_exportDXF", 66 },
        { "menuBar_importDB", 72 }, { "menuBar_newSymbol", 78 }, { "menuBar_openSymbol", 75 },
        { "menuBar_storeSymbol", 76 }, { "menuBar_Arkivera", 69 }, { "menuBar_Restore", 70 },
        { "menuBar_computerSettings", 67 }, { "menuBar_exit", 68 } },
    { { "menuBar_Edit", 80 }, { "menuBar_cut", 103 }, { "menuBar_copy", 104 }, { "menuBar_paste", 105 },
        { "menuBar_erase", 106 }, { "menuBar_move", 107 }, { "menuBar_duplicate", 108 },
        { "menuBar_editObjects", 109 }, { "menuBar_editObjects_rev", 119 }, { "menuBar_search", 116 },
        { "menuBar_deSel", 110 }, { "menuBar_select", 111 }, { "menuBar_compEdit", 117 },
        { "menuBar_ioTabell", 115 }, { "menuBar_skapaMakro", 112 }, { "menuBar_importComp", 118 },
        { "menuBar_editFuncInstLoc", 120 }, { "menuBar_origoSet", 113 }, { "menuBar_reset_origo", 114 } },
    { { "menuBar_Page", 130 }, { "menuBar_oppnaSida", 131 }, { "menuBar_generera_sel", 134 },
        { "menuBar_generera_all", 135 }, { "menuBar_copyPages", 136 }, { "menuBar_cutPages", 137 },
        { "menuBar_pastePages", 138 }, { "menuBar_deletePages", 139 }, { "menuBar_pageProperties", 140 } },
    { { "menuBar_draw", 150 }, { "menuBar_rect", 151 }, { "menuBar_line", 152 }, { "menuBar_cirkel", 153 },
        { "menuBar_cr", 154 }, { "menuBar_2d", 155 }, { "menuBar_ellips", 156 }, { "menuBar_pil", 157 },
        { "menuBar_bild", 158 }, { "menuBar_text", 159 }, { "menuBar_mattsattning", 160 },
        { "menuBar_arc", 161 } },
    { { "menuBar_Kretsschema", 170 }, { "menuBar_insert_symbol", 200 }, { "menuBar_insert_Symbolkomp", 263 },
        { "menuBar_Blackbox", 201 }, { "menuBar_Makro", 171 }, { "menuBar_insert_screen", 266 },
        { "menuBar_160", 212 }, { "menuBar_162", 214 }, { "menuBar_144", 207 }, { "menuBar_142", 205 },
        { "menuBar_80", 202 }, { "menuBar_150", 211 }, { "menuBar_164", 264 }, { "menuBar_userFav", 261 },
        { "menuBar_CF", 172 }, { "menuBar_C32", 174 }, { "menuBar_C33", 175 }, { "menuBar_C34", 176 },
        { "menuBar_C35", 177 }, { "menuBar_CV", 178 }, { "menuBar_C36", 179 }, { "menuBar_C37", 180 },
        { "menuBar_C38", 181 }, { "menuBar_C39", 182 }, { "menuBar_CH", 183 }, { "menuBar_C40", 184 },
        { "menuBar_C41", 185 }, { "menuBar_C42", 186 }, { "menuBar_C43", 187 }, { "menuBar_C1", 188 },
        { "menuBar_C44", 189 }, { "menuBar_C49", 190 }, { "menuBar_C2", 191 }, { "menuBar_C45", 192 },
        { "menuBar_C51", 193 }, { "menuBar_C3", 194 }, { "menuBar_C46", 195 }, { "menuBar_C48", 196 },
        { "menuBar_C4", 197 }, { "menuBar_C47", 198 }, { "menuBar_C50", 199 }, { "menuBar_C52", 260 } },
    { { "menuBar_symbib", 270 }, { "menuBar_infogaSpegel", 272 }, { "menuBar_conn", 271 },
        { "menuBar_spegelAnslutning", 273 }, { "menuBar_kompLista", 274 }, { "menuBar_IOansl", 275 },
        { "menuBar_ioPunkt", 276 }, { "menuBar_io_info", 277 }, { "menuBar_IO_Logiknamn", 278 },
        { "menuBar_IO_Symbolnamn", 279 }, { "menuBar_IO_kommentar", 280 }, { "menuBar_IO_Korsreferens", 281 },
        { "menuBar_DIP", 282 } },
    { { "menuBar_Layout", 290 }, { "menuBar_layout0", 227 }, { "menuBar_layout1", 291 },
        { "menuBar_layout2", 292 }, { "menuBar_layout3", 293 }, { "menuBar_layout4", 294 },
        { "menuBar_Skena", 228 }, { "menuBar_kabelkanal", 229 }, { "menuBar_Makro2", 171 },
        { "menuBar_gLay0", 221 }, { "menuBar_gLay1", 291 }, { "menuBar_gLay2", 295 },
        { "menuBar_revMenu", 264 } },
    { { "menuBar_Vy", 300 }, { "menuBar_zoom_e", 301 }, { "menuBar_zoom_w", 302 }, { "menuBar_zoom_in", 303 },
        { "menuBar_zoom_out", 304 }, { "menuBar_zoom_l", 305 } },
    { { "menuBar_Fonster", 310 }, { "menuBar_projectTree", 320 }, { "menuBar_loggWindow", 321 } },
    { { "menuBar_Help", 330 }, { "menuBar_ki", 332 }, { "menuBar_Dalvorweb", 335 },
        { "menuBar_checkVersion", 336 }, { "menuBar_om", 334 } },
};

// Popup items with a plain text number.
const Named kPopupTexts[] = { { "pop2_1", 515 }, { "pop2_2", 516 }, { "pop2_3", 517 }, { "pop2_4", 518 },
    { "pop2_5", 519 }, { "pop2_6", 520 }, { "pop2_7", 521 }, { "pop1_1", 500 }, { "pop1_2", 501 },
    { "pop1_3", 502 }, { "pop1_4", 503 }, { "pop1_5", 504 }, { "pop1_6", 505 }, { "gfx145B", 506 },
    { "gfx200", 507 }, { "gfxEgenskaper", 508 }, { "pop3_1", 535 }, { "pop3_2", 536 }, { "pop3_3", 537 },
    { "pop3_4", 538 }, { "pop3_5", 539 }, { "pop3_6", 540 }, { "sym_Rot", 541 }, { "pop3_10", 561 },
    { "pop3_11", 562 }, { "pop3_7", 558 }, { "pop3_8", 559 }, { "pop3_9", 560 }, { "pop4_1", 570 },
    { "pop4_2", 571 }, { "pop4_3", 572 }, { "pop4_4", 573 }, { "pop4_5", 574 }, { "pop4_6", 575 },
    { "pop4_7", 576 }, { "pop7_1", 103 }, { "pop7_2", 104 }, { "pop7_3", 105 }, { "pop7_4", 106 },
    { "pop7_5", 107 }, { "pop7_6", 108 }, { "pop7_7", 109 }, { "pop5_1", 580 }, { "pop5_2", 581 },
    { "pop5_3", 582 }, { "pop5_4", 583 }, { "pop5_5", 584 }, { "pop5_6", 585 }, { "pop5_7", 586 },
    { "pop5_8", 587 }, { "pop5_10", 589 }, { "pop6_1", 595 }, { "pop6_2", 596 }, { "pop6_3", 597 },
    { "pop6_4", 598 }, { "pop6_5", 599 }, { "pop6_6", 600 }, { "pop6_7", 601 }, { "pop6_8", 602 },
    { "Infoga1", 605 }, { "pop_mnu_1", 230 }, { "pop_mnu_2", 231 }, { "pop_mnu_3", 232 },
    { "pop_mnu_10", 240 }, { "pop_mnu_11", 241 }, { "pop_mnu_12", 242 }, { "pop_mnu_13", 243 },
    { "pop_mnu_14", 244 }, { "pop_mnu_15", 245 }, { "pop_mnu_16", 246 }, { "pop_mnu_17", 247 },
    { "pop_mnu_18", 248 }, { "pop_mnu_19", 249 }, { "pop_mnu_70", 250 }, { "pop_mnu_71", 251 },
    { "pop_mnu_72", 252 }, { "pop_mnu_73", 253 }, { "pop_mnu_74", 254 }, { "pop_mnu_75", 255 },
    { "N606", 606 }, { "pop8_1", 610 }, { "pop8_2", 611 }, { "pop8_3", 612 }, { "pop8_4", 613 },
    { "pop8_5", 614 }, { "pop8_10", 619 }, { "pop8_8", 617 }, { "pop8_9", 618 }, { "pop8_6", 615 },
    { "pop8_7", 616 }, { "pop9_1", 620 }, { "pop9_2", 621 }, { "pop9_3", 622 }, { "pop9_4", 623 },
    { "pop9_5", 624 }, { "pop9_6", 625 }, { "popExcel", 627 }, { "popXlsx", 14851 }, { "pop9_7", 626 },
    { "BMP_cut", 525 }, { "BMP_copy", 526 }, { "BMP_paste", 527 }, { "BMP_erase", 528 }, { "BMP_move", 529 },
    { "BMP_duplicate", 530 }, { "BMP_properties", 531 }, { "pop_2_copy", 642 }, { "pop_2_prop", 643 },
    { "pop_symbib3_1", 644 }, { "pop_symbib3_2", 645 }, { "foretagPop2_K", 642 }, { "foretagPop2_E", 643 },
    { "kPop2_K", 642 }, { "kPop2_E", 643 }, { "valPop2_K", 642 }, { "valPop2_E", 643 },
    { "groupPop2_K", 642 }, { "groupPop2_E", 643 }, { "foretagPop3_A", 646 }, { "foretagPop3_E", 643 },
    { "layoutSymPop3_O", 652 }, { "layoutSymPop3_K", 653 }, { "layoutSymPop3_R", 654 },
    { "layoutSymPop3_E", 655 }, { "layoutSymPop2_L", 648 }, { "layoutSymPop2_K", 649 },
    { "layoutSymPop2_KU", 650 }, { "layoutSymPop2_E", 651 }, { "skenaPop_k", 642 }, { "skenaPop_E", 643 },
    { "kanalPop_K", 642 }, { "kanalPop_E", 643 }, { "gravyrPop_k", 642 }, { "gravyrPop_E", 643 },
    { "kabelPop_K", 642 }, { "kabelPop_E", 643 }, { "fPop4_2", 643 }, { "enhetPop_k", 642 },
    { "enhetPop_e", 643 }, { "fPop5_2", 643 }, { "wirePop_K", 642 }, { "wirePop_E", 643 },
    { "bitmapPop_K", 642 }, { "bitmapPop_E", 643 }, { "pFormatPop_k", 642 }, { "pFormatPop_E", 643 },
    { "ritHnew_Pop_k", 642 }, { "ritHnew_Pop_e", 643 }, { "symbibPop_add", 640 },
    { "symbibPop_paste", 105 } };

// Ribbon captions with a plain text number.
const Named kRibbonCaptions[] = { { "cut103", 103 }, { "copy104", 104 }, { "paste105", 105 },
    { "erase106", 106 }, { "move107", 107 }, { "dupl108", 108 }, { "edit109", 109 }, { "editRev119", 119 },
    { "sok116", 116 }, { "SelectAll111", 111 }, { "deSel110", 110 }, { "zoom_w302", 302 },
    { "zoom_e301", 301 }, { "zoom_last305", 305 }, { "zoom_out304", 304 }, { "zoom_in303", 303 },
    { "insert_kommentar", 280 }, { "insert_Symbolnamn", 279 }, { "insert_logiknamn", 278 },
    { "insert_korsreferens", 281 }, { "importKomponenter", 118 }, { "copySpecial", 121 },
    { "pasteSpecial", 122 }, { "transSymbib", 11158 }, { "Comp117", 117 }, { "IOtabell115", 115 },
    { "skapaMakro112", 112 }, { "origoSet113", 113 }, { "instlocFunc120", 120 }, { "reset_origo114", 114 },
    { "oppnasida131", 131 }, { "EgenskaperSida140", 140 }, { "lastPage", 405 }, { "nextPage", 406 },
    { "lastOpenedPage", 407 }, { "kopierasidor136", 136 }, { "Klipputsidor137", 137 },
    { "Klistrain138", 138 }, { "Raderasida139", 139 }, { "lista_GenMark134", 134 },
    { "lista_GenAll135", 135 }, { "editPages", 680 }, { "transProj", 11150 }, { "getting", 332 },
    { "web", 335 }, { "checkNow", 336 }, { "om", 334 } };

// Ribbon hints set on the caption and copied to the panel and the picture.
const Named kRibbonTextHints[] = { { "cut103", 410 }, { "copy104", 411 }, { "paste105", 412 },
    { "erase106", 413 }, { "move107", 414 }, { "dupl108", 415 }, { "edit109", 416 }, { "editRev119", 446 },
    { "sok116", 448 }, { "oppnasida131", 401 } };

// Ribbon hints set on the panel only.
const Named kRibbonPanelHints[] = { { "rect151", 423 }, { "line152", 424 }, { "pil157", 428 },
    { "cr154", 425 }, { "c2d155", 426 }, { "ellips156", 427 }, { "text159", 430 }, { "bitmap158", 429 },
    { "mSetting160", 431 }, { "insertMakro", 422 }, { "insert_Symbolkomp", 434 }, { "layout292", 418 },
    { "layout291", 417 }, { "layout293", 419 }, { "layout294", 420 }, { "gLay291", 432 }, { "gLay295", 433 },
    { "insertConn", 435 }, { "insertMainSpegel", 436 }, { "insert_spegelConn", 437 }, { "insertDIP", 439 },
    { "insertKompLista", 438 }, { "insert_IOconn", 440 }, { "insert_IOpunkt", 441 },
    { "insert_kommentar", 444 }, { "insert_Symbolnamn", 443 }, { "insert_logiknamn", 442 },
    { "insert_korsreferens", 445 }, { "insert_Cxx", 172 }, { "arc", 449 }, { "EgenskaperSida140", 447 } };

// Panel hints "insert <object>": text 421 with the object's name in lower case.
const Named kRibbonInsertHints[] = { { "insert_symbol", 200 }, { "insertBlackbox", 201 },
    { "insertRev", 264 }, { "insertScreen", 266 }, { "insertCable", 207 }, { "wireSpec", 214 },
    { "wireName", 212 }, { "insertTerminal", 205 }, { "insertBBterminal", 202 }, { "insertCrossRef", 211 },
    { "insert_C34", 176 }, { "insert_C32", 174 }, { "insert_C33", 175 }, { "insert_C35", 177 },
    { "insert_C37", 180 }, { "insert_C36", 179 }, { "insert_C39", 182 }, { "insert_C38", 181 },
    { "insert_C40", 184 }, { "insert_C42", 186 }, { "insert_C43", 187 }, { "insert_C41", 185 },
    { "insert_C49", 190 }, { "insert_C51", 193 }, { "insert_C50", 199 }, { "insert_C48", 196 },
    { "insert_C44", 189 }, { "insert_C45", 192 }, { "insert_C47", 198 }, { "insert_C46", 195 },
    { "insert_C52", 260 }, { "insertSkena", 228 }, { "insertKKanal", 229 } };

// The nine buttons whose hint is their caption, shown only on a small screen.
const char* const kCaptionAsHint[] = { "SelectAll111", "deSel110", "zoom_w302", "zoom_e301", "zoom_last305",
    "zoom_out304", "zoom_in303", "copySpecial", "pasteSpecial" };

// The names in the tables are plain ASCII, so Latin-1 conversion gives them back unchanged.
QString latin(const char* s)
{
    return QString::fromLatin1(s);
}

// Reads back the text that a control shows, whatever its kind, so that one control can be named
// after another. A null object fails every cast and gives an empty string, so callers may pass a
// failed lookup straight in.
QString captionOf(const QObject* o)
{
    // QMenu, QAbstractButton and QLabel are all QWidgets too. They must be tried before the plain
    // QWidget case below, which would return their window title instead of the text they show.
    if (auto* menu = qobject_cast<const QMenu*>(o))
        return menu->title();
    if (auto* action = qobject_cast<const QAction*>(o))
        return action->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(o))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(o))
        return label->text();
    if (auto* widget = qobject_cast<const QWidget*>(o))
        return widget->windowTitle();
    return {};
}

// Sets the tool tip of an action or a widget. An action is no widget, so each needs its own cast;
// a null object or one of another kind is left alone without a message.
void setHint(QObject* o, const QString& text)
{
    if (auto* action = qobject_cast<QAction*>(o))
        action->setToolTip(text);
    else if (auto* widget = qobject_cast<QWidget*>(o))
        widget->setToolTip(text);
}

// The counterpart of setHint, used to copy a hint from one button to another. For an action
// without a tool tip of its own, Qt answers with one made from the action's text.
QString hintOf(const QObject* o)
{
    if (auto* action = qobject_cast<const QAction*>(o))
        return action->toolTip();
    if (auto* widget = qobject_cast<const QWidget*>(o))
        return widget->toolTip();
    return {};
}

// "New <text m in lower case>": the new-page captions; a Swedish neuter noun takes "Nytt"
// ("Nytt kretsschema").
QString newPageCaption(const UiTexts& t, int m)
{
    // This text has a place for the noun, which the caller names by text number. Number 230 gives
    // the circuit page's caption and 231 the layout page's, in the menu, the ribbon and the
    // command list alike.
    constexpr int kNewObjectCaption = 1200;
    return t.params(kNewObjectCaption, t.lower(m));
}

// One run of setting texts on a form. It holds references, not copies, so it must not outlive the
// form, the popups or the texts; the functions at the end of the file make it as a local and drop
// it on return. Some methods read captions that others have set: ribbon() has to come before
// popupMenus() and otherControls().
struct Pass {
    TMain_form& form;
    MainFormPopups* popups; // nullptr until they are first made
    const UiTexts& t;

    // Finds a control by name: first on the form, then among the popup items, and last among the
    // popup menus themselves. A name found on the form therefore hides the same name in a popup.
    // The result can be nullptr, for example for a popup item while the popups are not made.
    QObject* c(const QString& name) const
    {
        if (QObject* o = form.control(name))
            return o;
        // Without popups the search ends at the form; the two lookups below would go through a
        // null pointer.
        if (!popups)
            return nullptr;
        if (QObject* o = popups->item(name))
            return o;
        return popups->menu(name);
    }
    QObject* c(const char* name) const { return c(latin(name)); }
    // The lookup result goes on unchecked, so set_ui_caption can receive nullptr when a name is
    // not found.
    void caption(const char* name, const QString& text) const { set_ui_caption(c(name), text); }
    // A name that is not found is skipped silently by setHint, so a misspelt table row shows up
    // only as a missing hint.
    void hint(const char* name, const QString& text) const { setHint(c(name), text); }
    // The leading :: is needed: inside the struct this method hides the free function of the same
    // name, and it takes a name instead of an object.
    QString captionOf(const char* name) const { return ::captionOf(c(name)); }
    // Reads the caption from the button's "_text" control, so "Comp117" is read from
    // "Comp117_text". It returns what is shown at that moment, which is the previous language's
    // text if ribbon() has not run yet. The temporary std::string lives until the call has
    // returned, so its c_str() stays valid for the lookup.
    QString ribbonCaption(const char* stem) const { return captionOf((std::string(stem) + "_text").c_str()); }
    // The part brings its own underscore: "undo" with "_pic" addresses "undo_pic".
    void ribbonHint(const char* stem, const char* part, const QString& text) const
    {
        hint((std::string(stem) + part).c_str(), text);
    }

    // Sets the main menu's texts and reports progress after each top-level menu. The composed
    // captions are tied to the menu's position in kMenuTexts, so a menu added or moved there means
    // that the numbers compared with m below must change too.
    void menus(const std::function<void()>& step) const
    {
        for (int m = 0; m < kMenuTexts.size(); ++m) {
            // Rows with a plain number come first; the branches below add the captions that need
            // composing.
            for (const Named& n : kMenuTexts[m])
                caption(n.name, t(n.text));
            if (m == 0) {
                // Recent files keep the names the recent-files list gives them.
            } else if (m == 1) {
                // Texts 81 and 82 are also the captions and the hints of the undo and redo buttons
                // in ribbon().
                caption("menuBar_undo", t(81));
                caption("menuBar_redo", t(82));
            } else if (m == 2) {
                // The same composed captions go to the ribbon's newKrets and newLayout133 buttons
                // and to commands 2007 and 2008.
                caption("menuBar_create_circuit", newPageCaption(t, 230));
                caption("menuBar_create_layout", newPageCaption(t, 231));
            } else if (m == 4) {
                // The number is part of both the name and the text: menuBar_userFav3 gets text 262
                // with "3" filled in. The insertUser buttons and commands 1072 to 1077 are worded
                // the same way.
                for (int i = 1; i <= 6; ++i)
                    caption(
                        ("menuBar_userFav" + std::to_string(i)).c_str(), t.params(262, QString::number(i)));
            } else if (m == 9) {
                // The name is filled into text 331 as a parameter, and the ribbon's help button is
                // composed identically.
                caption("menuBar_hp", t.params(331, QStringLiteral("Quelt")));
            }
            // The caller may pass an empty function when it shows no progress; calling that would
            // throw std::bad_function_call.
            if (step)
                step();
        }
    }

    // Sets the tab names, then the captions, then the hints. The order matters because later steps
    // copy from earlier ones: Comp117_symbib takes a finished caption, the layout variants take
    // finished hints, and the small-screen hints are read from the captions.
    void ribbon() const
    {
        // The three arrays run in parallel: index i is the same tab in the horizontal ribbon, in
        // the vertical ribbon and in the list of text numbers.
        const char* const tabs[3] = { "menu1panelSelect", "menu2panelSelect", "menu3panelSelect" };
        const char* const vertTabs[3]
            = { "menu1panelVertSelect", "menu2panelVertSelect", "menu3panelVertSelect" };
        const int tabTexts[3] = { 73, 74, 330 };
        for (int i = 0; i < 3; ++i) {
            auto* tab = qobject_cast<RibbonTabButton*>(c(tabs[i]));
            auto* vert = qobject_cast<RibbonTabButton*>(c(vertTabs[i]));
            if (tab)
                tab->label()->setText(t(tabTexts[i]));
            // The vertical tab copies the horizontal one, so it keeps its old text if the
            // horizontal tab is not found.
            if (tab && vert)
                vert->label()->setText(tab->label()->text());
        }
        // setRibbonCaption takes the bare stem and skips one that has no ribbon button.
        for (const Named& n : kRibbonCaptions)
            form.setRibbonCaption(latin(n.name), t(n.text));
        form.setRibbonCaption(QStringLiteral("newLayout133"), newPageCaption(t, 231));
        form.setRibbonCaption(QStringLiteral("newKrets"), newPageCaption(t, 230));
        form.setRibbonCaption(QStringLiteral("help"), t.params(331, QStringLiteral("Quelt")));
        form.setRibbonCaption(QStringLiteral("undo"), t(81));
        form.setRibbonCaption(QStringLiteral("redo"), t(82));
        // Undo and redo have no hint texts of their own, so the caption serves as the hint on all
        // three parts of the button.
        for (const char* part : { "_panel", "_text", "_pic" }) {
            ribbonHint("undo", part, t(81));
            ribbonHint("redo", part, t(82));
        }
        // Copied from the button set by the loop over kRibbonCaptions; done before that loop, it
        // would pick up the caption of the previous language.
        form.setRibbonCaption(QStringLiteral("Comp117_symbib"), ribbonCaption("Comp117"));
        for (const Named& n : kRibbonTextHints) {
            const QString hint = t(n.text);
            for (const char* part : { "_text", "_panel", "_pic" })
                ribbonHint(n.name, part, hint);
        }
        for (const Named& n : kRibbonPanelHints)
            ribbonHint(n.name, "_panel", t(n.text));
        // For example, insertSkena_panel gets text 421 with text 228 filled in, in lower case. A
        // new tool of this kind needs just a row in the table.
        for (const Named& n : kRibbonInsertHints)
            ribbonHint(n.name, "_panel", t.params(421, t.lower(n.text)));
        for (int i = 1; i <= 6; ++i)
            ribbonHint(
                ("insertUser" + std::to_string(i)).c_str(), "_panel", t.params(262, QString::number(i)));
        // The layout tab's variants copy hints that the two table loops above have set:
        // insertMakro from kRibbonPanelHints and insertRev from kRibbonInsertHints. They must stay
        // below both loops.
        ribbonHint("insertMakro_Layout", "_panel", hintOf(c("insertMakro_panel")));
        ribbonHint("insertRev_layout", "_panel", hintOf(c("insertRev_panel")));
        // On a larger screen the hint is set to an empty string instead of being skipped, which
        // also removes one that an earlier run left behind.
        for (const char* stem : kCaptionAsHint)
            ribbonHint(stem, "_panel", quelt_screen_size_low ? ribbonCaption(stem) : QString());
    }

    // Sets the popup texts, from the table first and then by copying or composing. It also runs on
    // its own when the popups are made later, and it then relies on the ribbon having its captions
    // already.
    void popupMenus() const
    {
        for (const Named& n : kPopupTexts)
            caption(n.name, t(n.text));
        // Taken from the ribbon button, so the two wordings cannot drift apart.
        caption("pop8_11", ribbonCaption("pasteSpecial"));
        // These three repeat items of the pop8 group, which the loop above has just given texts
        // 617, 618 and 619. Before the loop they would copy old captions.
        caption("pop9_8", captionOf("pop8_8"));
        caption("pop9_9", captionOf("pop8_9"));
        caption("pop9_10", captionOf("pop8_10"));
        // Joined from two texts: number 640, a space, and the object's name in lower case. Text
        // 640 alone is the caption of symbibPop_add.
        caption("fPop4_1", t(640) + QLatin1Char(' ') + t.lower(222));
        caption("fPop5_1", t(640) + QLatin1Char(' ') + t.lower(224));
    }

    // Sets what is named after something else: menu items after ribbon buttons, the tree's label
    // after its form, and the docked log after the floating one. Each source must have its new
    // text by now, otherwise the old language is copied.
    void otherControls() const
    {
        // Main-menu items named after ribbon buttons.
        caption("menuBar_editPages", ribbonCaption("editPages"));
        caption("menuBar_editTransSymbib", ribbonCaption("transSymbib"));
        caption("menuBar_editTransProj", ribbonCaption("transProj"));
        // The label repeats the tree form's window title behind two spaces. The title is read as
        // it stands and is not set in this pass, so a new title has to be in place beforehand.
        if (form.treeForm())
            caption("pTreeLabel", QStringLiteral("  ") + form.treeForm()->windowTitle());
        // Texts 320 and 321 are shared with the menu items menuBar_projectTree and
        // menuBar_loggWindow.
        const Named hints[] = { { "panelTreeLeftSelect", 320 }, { "windowMenu_showButton", 322 },
            { "buttonFloat", 324 }, { "pTreeCloseButton", 325 }, { "loggbuttonFloat", 326 },
            { "loggbuttonClose", 327 }, { "panelMenyTopSelect", 450 }, { "panelMenyLeftSelect", 451 },
            { "panelMenyRightSelect", 452 }, { "panelLogBottomSelect", 321 } };
        for (const Named& n : hints)
            hint(n.name, t(n.text));
        // The docked log copies the floating log window.
        TloggForm* log = form.logForm();
        // With no floating log there is nothing to copy, and the docked log keeps the texts it
        // has. Anything added below this return is skipped in that case as well.
        if (!log)
            return;
        // The texts come from the widgets, not from the text table, so apply_log_window_texts must
        // have run for the same language first.
        caption("visaLoggFel", log->visaLoggFel->text());
        caption("visaLoggVarningar", log->visaLoggVarningar->text());
        caption("visaLoggTips", log->visaLoggTips->text());
        caption("mb_loggPrint", log->loggPrint->text());
        caption("loggUpdate", log->loggUpdate->text());
        if (auto* grid = form.controlAs<QTableWidget>(QStringLiteral("loggMMGrid")))
            copyLogGridTexts(*log->loggMMGrid, *grid);
    }

    // Copies the headers of columns 3 to 5 and the first cell from the floating log's grid to the
    // docked one. Other cells are not touched.
    static void copyLogGridTexts(const QTableWidget& from, QTableWidget& to)
    {
        for (int col = 0; col < 3; ++col)
            to.setColumnHidden(col, true);
        // The grid only grows: one with 2 columns gets 6, so that column 5 exists for its header,
        // and one with 8 keeps its 8.
        to.setColumnCount(std::max(to.columnCount(), 6));
        for (int col = 3; col <= 5; ++col) {
            const QTableWidgetItem* h = from.horizontalHeaderItem(col);
            // A table item can belong to one table only, so a new one is made from the text. The
            // grid takes ownership of it and deletes the header item it replaces. A source column
            // without a header gives an empty one.
            to.setHorizontalHeaderItem(col, new QTableWidgetItem(h ? h->text() : QString()));
        }
        // The cell at row 0 can hold an item only if that row exists.
        if (to.rowCount() < 1)
            to.setRowCount(1);
        // item() returns nullptr for a cell that was never filled, and the copy then gets an empty
        // text.
        const QTableWidgetItem* first = from.item(0, 0);
        to.setItem(0, 0, new QTableWidgetItem(first ? first->text() : QString()));
    }
};

} // namespace

// Builds the list of commands with their names in the current language. The order is part of the
// result: rebuild_command_list stores entries by position and can keep the shortcuts already
// stored there. A command added or removed in the middle would shift every later shortcut to
// another command, so new ones belong at the end.
QList<QPair<qint32, QString>> command_list_entries(const UiTexts& t)
{
    QList<QPair<qint32, QString>> e;
    const auto add = [&e](qint32 command, const QString& text) { e.append({ command, text }); };
    const auto plain = [&](std::initializer_list<std::pair<qint32, int>> rows) {
        for (const auto& [command, n] : rows)
            add(command, t(n));
    };
    // Puts text 170, the title of the menuBar_Kretsschema menu, in front of the object's name:
    // command 1060 becomes text 170, a space and text 200 in lower case.
    const auto insert = [&](qint32 command, int n) { add(command, t(170) + QLatin1Char(' ') + t.lower(n)); };
    // Uses text 421, as the ribbon's insert hints do. With lower set to false the name is filled
    // in with its own capitals.
    const auto insertHint
        = [&](qint32 command, int n, bool lower) { add(command, t.params(421, lower ? t.lower(n) : t(n))); };
    // The rows are in list order, not sorted by command number: 1013 stands before 1012, for
    // instance.
    plain({ { 1001, 1084 }, { 1002, 1034 }, { 1003, 103 }, { 1004, 104 }, { 1005, 105 }, { 1006, 106 },
        { 1007, 107 }, { 1008, 108 }, { 1009, 109 }, { 1010, 119 }, { 1011, 116 }, { 1013, 110 },
        { 1012, 111 }, { 2001, 117 }, { 2002, 115 }, { 2003, 112 }, { 2020, 118 }, { 2004, 120 },
        { 2005, 113 }, { 2006, 114 }, { 2009, 131 } });
    add(2007, newPageCaption(t, 230));
    add(2008, newPageCaption(t, 231));
    plain({ { 2018, 134 }, { 2019, 135 }, { 2014, 136 }, { 2015, 137 }, { 2016, 138 }, { 2017, 139 },
        { 2010, 140 }, { 1050, 151 }, { 1051, 152 }, { 1053, 154 }, { 1054, 155 }, { 1055, 156 },
        { 1052, 157 }, { 1057, 158 }, { 1056, 159 }, { 1058, 160 } });
    // The first element has to spell out std::pair, because the type of the whole list is deduced
    // from it; the bare braces after it are then converted to that type.
    for (const auto& [command, n] :
        { std::pair { 1060, 200 }, { 1061, 263 }, { 1062, 201 }, { 1063, 171 }, { 1064, 266 }, { 1066, 212 },
            { 1067, 214 }, { 1068, 207 }, { 1069, 205 }, { 1070, 202 }, { 1071, 211 }, { 1065, 264 } })
        insert(command, n);
    // Continues after command 1071 in the list above: i from 1 to 6 gives commands 1072 to 1077.
    for (int i = 1; i <= 6; ++i)
        add(1071 + i, t.params(262, QString::number(i)));
    plain({ { 1131, 172 } });
    for (const auto& [command, n] : { std::pair { 1132, 174 }, { 1133, 175 }, { 1134, 176 }, { 1135, 177 },
             { 1136, 179 }, { 1137, 180 }, { 1138, 181 }, { 1139, 182 }, { 1140, 184 }, { 1141, 185 },
             { 1142, 186 }, { 1143, 187 }, { 1144, 189 }, { 1149, 190 }, { 1145, 192 }, { 1151, 193 },
             { 1146, 195 }, { 1148, 196 }, { 1147, 198 }, { 1150, 199 }, { 1152, 260 }, { 1200, 271 },
             { 1201, 272 }, { 1202, 273 }, { 1203, 274 } })
        insertHint(command, n, true);
    // These names keep the case they have in the text table, unlike those in the loop above.
    for (const auto& [command, n] : { std::pair { 1205, 275 }, { 1206, 276 }, { 1207, 278 }, { 1208, 279 },
             { 1209, 280 }, { 1210, 281 }, { 1204, 282 } })
        insertHint(command, n, false);
    // Texts 417 to 420 are the hints of the ribbon's layout buttons, reused as command names; 432
    // and 433 below come from the gLay buttons in the same way.
    plain({ { 1160, 417 }, { 1161, 418 }, { 1162, 419 }, { 1163, 420 } });
    insertHint(1166, 228, true);
    insertHint(1167, 229, true);
    plain({ { 1164, 432 }, { 1165, 433 }, { 1020, 301 }, { 1021, 302 }, { 1022, 303 }, { 1023, 304 },
        { 1024, 305 }, { 501, 340 }, { 502, 341 }, { 503, 342 }, { 504, 343 }, { 505, 344 }, { 506, 345 },
        { 507, 346 }, { 508, 347 }, { 551, 320 }, { 552, 321 }, { 201, 348 }, { 202, 349 }, { 2, 55 },
        { 3, 56 }, { 4, 57 }, { 21, 58 }, { 22, 59 }, { 5, 61 }, { 8, 62 }, { 23, 63 } });
    // In the menu, text 64 is the caption of menuBar_export, while 65 and 66 belong to
    // menuBar_exportPDF and menuBar_exportDXF. The command list has no submenus, so both levels
    // are joined with a dash.
    add(301, t(64) + QStringLiteral(" - ") + t(65));
    add(302, t(64) + QStringLiteral(" - ") + t(66));
    // An entry without a name, under command 0. It takes up a position and is counted like the
    // others, so removing it would move all entries after it.
    add(0, QString());
    plain({ { 7, 72 }, { 24, 69 }, { 25, 70 }, { 9, 67 }, { 10, 68 } });
    // Gives commands 101 to 108, each named by text 50 and its number: 103 is text 50 followed by
    // " 3".
    for (int i = 1; i <= 8; ++i)
        add(100 + i, t(50) + QLatin1Char(' ') + QString::number(i));
    plain({ { 2021, 680 }, { 1034, 121 }, { 1035, 122 }, { 1059, 161 }, { 513, 352 }, { 512, 351 },
        { 514, 353 }, { 511, 350 }, { 515, 354 }, { 516, 355 }, { 517, 356 }, { 518, 357 },
        { 2026, 11159 } });
    return e;
}

// Writes the command list into the settings. Slots are counted from 1 and slot 0 is left alone, so
// the arrays need room for one entry more than the list holds, and readers go from 1 up to and
// including commandAntal.
void rebuild_command_list(computerSettingRecord_Memory& settings, const UiTexts& t, bool clearShortcuts)
{
    const QList<QPair<qint32, QString>> entries = command_list_entries(t);
    settings.commandAntal = 0;
    for (const auto& [command, text] : entries) {
        // Raised before the slot is written, so the first entry lands in slot 1 and the final
        // value is both the count and the last used index.
        settings.commandAntal += 1;
        settings.commandID[settings.commandAntal] = command;
        settings.commandText[settings.commandAntal] = text;
        // Without clearShortcuts, command numbers and texts are renewed while each shortcut stays
        // in its slot. That is right only as long as the same command still has the same position.
        if (clearShortcuts)
            settings.commandShortcut[settings.commandAntal].clear();
    }
}

// Sets the floating log window's texts from the text table. The docked log copies its texts from
// this window, so this has to run before apply_main_window_texts when the language changes.
void apply_log_window_texts(TMain_form& form, const UiTexts& t)
{
    TloggForm* log = form.logForm();
    if (!log)
        return;
    log->setWindowTitle(t(664));
    log->visaLoggFel->setText(t(660));
    log->visaLoggVarningar->setText(t(661));
    log->visaLoggTips->setText(t(662));
    log->loggPrint->setText(t(663));
    log->loggUpdate->setText(t(670));
    QTableWidget* grid = log->loggMMGrid;
    for (int col = 0; col < 3; ++col)
        grid->setColumnHidden(col, true);
    grid->setColumnCount(std::max(grid->columnCount(), 6));
    if (grid->rowCount() < 1)
        grid->setRowCount(1);
    // This cell is also what copyLogGridTexts carries over to the docked log's first cell.
    grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("0")));
    // Columns 3, 4 and 5 take texts 4300, 4301 and 4302.
    for (int col = 3; col <= 5; ++col)
        grid->setHorizontalHeaderItem(col, new QTableWidgetItem(t(4300 + col - 3)));
}

// Sets the texts of the whole main window in an order that lets later parts copy from earlier
// ones. A non-empty step is called 13 times: ten for the menus and one each after the ribbon, the
// popups and the remaining controls. A progress bar that counts the steps must follow any change
// here.
void apply_main_window_texts(TMain_form& form, const UiTexts& t, const std::function<void()>& step)
{
    // The popups are asked for without being made, so the pointer is null until something else has
    // made them.
    const Pass pass { form, main_form_popups_if_made(form), t };
    pass.menus(step); // one step per top-level menu: 10
    // Must stay ahead of the two calls below, since both read captions back from the ribbon
    // buttons.
    pass.ribbon();
    if (step)
        step();
    // Popups not made yet take their texts when they are made.
    if (pass.popups)
        pass.popupMenus();
    // Called even when there are no popups, so the number of steps does not depend on them.
    if (step)
        step();
    pass.otherControls();
    if (step)
        step();
}

// Gives popups their texts separately from the full pass, as is needed when they are made after
// it. The form is still required: names are looked up there first, and one caption is read from
// its ribbon, which must already be in the current language.
void apply_popup_texts(TMain_form& form, MainFormPopups& popups, const UiTexts& t)
{
    const Pass pass { form, &popups, t };
    pass.popupMenus();
}
