// The controls of the main window and the file menu that commands, page tools and the
// open-document update show, hide, enable and read, named by `Control`, and the table that
// maps each one to its widget, menu or action once the windows are built.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

// The list of controls. QUELT_CONTROL names one control; QUELT_BUTTON a ribbon or file-menu
// button whose panel, caption and picture follow each other (stem_panel, stem_text, stem_pic).
// The enumerators carry the controls' object names.
#define QUELT_CONTROLS(QUELT_CONTROL, QUELT_BUTTON)                                                          \
    /* ribbon buttons switched as a whole */                                                                 \
    QUELT_BUTTON(cut103)                                                                                     \
    QUELT_BUTTON(copy104)                                                                                    \
    QUELT_BUTTON(copySpecial)                                                                                \
    QUELT_BUTTON(paste105)                                                                                   \
    QUELT_BUTTON(pasteSpecial)                                                                               \
    QUELT_BUTTON(erase106)                                                                                   \
    QUELT_BUTTON(move107)                                                                                    \
    QUELT_BUTTON(dupl108)                                                                                    \
    QUELT_BUTTON(edit109)                                                                                    \
    QUELT_BUTTON(editRev119)                                                                                 \
    QUELT_BUTTON(deSel110)                                                                                   \
    QUELT_BUTTON(SelectAll111)                                                                               \
    QUELT_BUTTON(sok116)                                                                                     \
    QUELT_BUTTON(nextPage)                                                                                   \
    QUELT_BUTTON(lastPage)                                                                                   \
    QUELT_BUTTON(lastOpenedPage)                                                                             \
    /* file-menu buttons switched as a whole */                                                              \
    QUELT_BUTTON(printNow)                                                                                   \
    QUELT_BUTTON(printProj)                                                                                  \
    QUELT_CONTROL(saveFile_Panel)                                                                            \
    QUELT_CONTROL(saveFile_text)                                                                             \
    QUELT_CONTROL(saveFile_pic)                                                                              \
    /* other file-menu items */                                                                              \
    QUELT_CONTROL(newMenu_Panel)                                                                             \
    QUELT_CONTROL(openFile_Panel)                                                                            \
    QUELT_CONTROL(saveAsFile_Panel)                                                                          \
    QUELT_CONTROL(bibInst_Panel)                                                                             \
    QUELT_CONTROL(projInst_Panel)                                                                            \
    QUELT_CONTROL(importDB72_panel)                                                                          \
    QUELT_CONTROL(openSymbol75_panel)                                                                        \
    QUELT_CONTROL(storeSymbol76_panel)                                                                       \
    QUELT_CONTROL(exportProj_panel)                                                                          \
    QUELT_CONTROL(projKontroll_Panel)                                                                        \
    QUELT_CONTROL(arkivera69_panel)                                                                          \
    QUELT_CONTROL(aterstall70_panel)                                                                         \
    QUELT_CONTROL(compSetting67_panel)                                                                       \
    QUELT_CONTROL(newFile52)                                                                                 \
    QUELT_CONTROL(newFile54)                                                                                 \
    QUELT_CONTROL(export2PDF65)                                                                              \
    QUELT_CONTROL(export2DXF66)                                                                              \
    QUELT_CONTROL(recentFile1)                                                                               \
    QUELT_CONTROL(recentFile2)                                                                               \
    QUELT_CONTROL(recentFile3)                                                                               \
    QUELT_CONTROL(recentFile4)                                                                               \
    QUELT_CONTROL(recentFile5)                                                                               \
    QUELT_CONTROL(recentFile6)                                                                               \
    QUELT_CONTROL(recentFile7)                                                                               \
    QUELT_CONTROL(recentFile8)                                                                               \
    QUELT_CONTROL(recentFile9)                                                                               \
    QUELT_CONTROL(recentFile10)                                                                              \
    QUELT_CONTROL(recentFile11)                                                                              \
    QUELT_CONTROL(recentFile12)                                                                              \
    QUELT_CONTROL(recentFile13)                                                                              \
    QUELT_CONTROL(recentFile14)                                                                              \
    /* ribbon panels */                                                                                      \
    QUELT_CONTROL(undo_panel)                                                                                \
    QUELT_CONTROL(redo_panel)                                                                                \
    QUELT_CONTROL(zoom_e301_panel)                                                                           \
    QUELT_CONTROL(zoom_w302_panel)                                                                           \
    QUELT_CONTROL(zoom_in303_panel)                                                                          \
    QUELT_CONTROL(zoom_out304_panel)                                                                         \
    QUELT_CONTROL(zoom_last305_panel)                                                                        \
    QUELT_CONTROL(rect151_panel)                                                                             \
    QUELT_CONTROL(line152_panel)                                                                             \
    QUELT_CONTROL(pil157_panel)                                                                              \
    QUELT_CONTROL(cr154_panel)                                                                               \
    QUELT_CONTROL(c2d155_panel)                                                                              \
    QUELT_CONTROL(ellips156_panel)                                                                           \
    QUELT_CONTROL(text159_panel)                                                                             \
    QUELT_CONTROL(bitmap158_panel)                                                                           \
    QUELT_CONTROL(mSetting160_panel)                                                                         \
    QUELT_CONTROL(arc_panel)                                                                                 \
    QUELT_CONTROL(insertUser1_panel)                                                                         \
    QUELT_CONTROL(insertUser2_panel)                                                                         \
    QUELT_CONTROL(insertUser3_panel)                                                                         \
    QUELT_CONTROL(insertUser4_panel)                                                                         \
    QUELT_CONTROL(insertUser5_panel)                                                                         \
    QUELT_CONTROL(insertUser6_panel)                                                                         \
    QUELT_CONTROL(insert_symbol_panel)                                                                       \
    QUELT_CONTROL(insert_Symbolkomp_panel)                                                                   \
    QUELT_CONTROL(insertBlackbox_panel)                                                                      \
    QUELT_CONTROL(insertMakro_panel)                                                                         \
    QUELT_CONTROL(insertScreen_panel)                                                                        \
    QUELT_CONTROL(insertRev_panel)                                                                           \
    QUELT_CONTROL(wireName_panel)                                                                            \
    QUELT_CONTROL(wireSpec_panel)                                                                            \
    QUELT_CONTROL(insertCable_panel)                                                                         \
    QUELT_CONTROL(insertTerminal_panel)                                                                      \
    QUELT_CONTROL(insertBBterminal_panel)                                                                    \
    QUELT_CONTROL(insertCrossRef_panel)                                                                      \
    QUELT_CONTROL(insert_C32_panel)                                                                          \
    QUELT_CONTROL(insert_C33_panel)                                                                          \
    QUELT_CONTROL(insert_C34_panel)                                                                          \
    QUELT_CONTROL(insert_C35_panel)                                                                          \
    QUELT_CONTROL(insert_C36_panel)                                                                          \
    QUELT_CONTROL(insert_C37_panel)                                                                          \
    QUELT_CONTROL(insert_C38_panel)                                                                          \
    QUELT_CONTROL(insert_C39_panel)                                                                          \
    QUELT_CONTROL(insert_C40_panel)                                                                          \
    QUELT_CONTROL(insert_C41_panel)                                                                          \
    QUELT_CONTROL(insert_C42_panel)                                                                          \
    QUELT_CONTROL(insert_C43_panel)                                                                          \
    QUELT_CONTROL(insert_C44_panel)                                                                          \
    QUELT_CONTROL(insert_C45_panel)                                                                          \
    QUELT_CONTROL(insert_C46_panel)                                                                          \
    QUELT_CONTROL(insert_C47_panel)                                                                          \
    QUELT_CONTROL(insert_C48_panel)                                                                          \
    QUELT_CONTROL(insert_C49_panel)                                                                          \
    QUELT_CONTROL(insert_C50_panel)                                                                          \
    QUELT_CONTROL(insert_C51_panel)                                                                          \
    QUELT_CONTROL(insert_C52_panel)                                                                          \
    QUELT_CONTROL(insert_Cxx_panel)                                                                          \
    QUELT_CONTROL(insertMakro_Layout_panel)                                                                  \
    QUELT_CONTROL(insertRev_layout_panel)                                                                    \
    QUELT_CONTROL(layout291_panel)                                                                           \
    QUELT_CONTROL(layout292_panel)                                                                           \
    QUELT_CONTROL(layout293_panel)                                                                           \
    QUELT_CONTROL(layout294_panel)                                                                           \
    QUELT_CONTROL(gLay291_panel)                                                                             \
    QUELT_CONTROL(gLay295_panel)                                                                             \
    QUELT_CONTROL(insertSkena_panel)                                                                         \
    QUELT_CONTROL(insertKKanal_panel)                                                                        \
    QUELT_CONTROL(insertConn_panel)                                                                          \
    QUELT_CONTROL(insertMainSpegel_panel)                                                                    \
    QUELT_CONTROL(insert_spegelConn_panel)                                                                   \
    QUELT_CONTROL(insertKompLista_panel)                                                                     \
    QUELT_CONTROL(insertDIP_panel)                                                                           \
    QUELT_CONTROL(insert_IOconn_panel)                                                                       \
    QUELT_CONTROL(insert_IOpunkt_panel)                                                                      \
    QUELT_CONTROL(insert_logiknamn_panel)                                                                    \
    QUELT_CONTROL(insert_Symbolnamn_panel)                                                                   \
    QUELT_CONTROL(insert_kommentar_panel)                                                                    \
    QUELT_CONTROL(insert_korsreferens_panel)                                                                 \
    QUELT_CONTROL(Comp117_symbib_panel)                                                                      \
    QUELT_CONTROL(importKomponenter_panel)                                                                   \
    QUELT_CONTROL(transSymbib_panel)                                                                         \
    QUELT_CONTROL(newKrets_panel)                                                                            \
    QUELT_CONTROL(newLayout133_panel)                                                                        \
    QUELT_CONTROL(oppnasida131_panel)                                                                        \
    QUELT_CONTROL(EgenskaperSida140_panel)                                                                   \
    QUELT_CONTROL(Comp117_panel)                                                                             \
    QUELT_CONTROL(IOtabell115_panel)                                                                         \
    QUELT_CONTROL(skapaMakro112_panel)                                                                       \
    QUELT_CONTROL(skapaMakro112_text)                                                                        \
    QUELT_CONTROL(instlocFunc120_panel)                                                                      \
    QUELT_CONTROL(origoSet113_panel)                                                                         \
    QUELT_CONTROL(origoSet113_text)                                                                          \
    QUELT_CONTROL(reset_origo114_panel)                                                                      \
    QUELT_CONTROL(reset_origo114_text)                                                                       \
    QUELT_CONTROL(transProj_panel)                                                                           \
    QUELT_CONTROL(menu1Sep3)                                                                                 \
    /* ribbon tabs */                                                                                        \
    QUELT_CONTROL(menu2panelSelect)                                                                          \
    QUELT_CONTROL(menu3panelSelect)                                                                          \
    QUELT_CONTROL(menu1panelVertSelect)                                                                      \
    QUELT_CONTROL(menu2panelVertSelect)                                                                      \
    QUELT_CONTROL(menu3panelVertSelect)                                                                      \
    /* main menu */                                                                                          \
    QUELT_CONTROL(menuBar_undo)                                                                              \
    QUELT_CONTROL(menuBar_redo)                                                                              \
    QUELT_CONTROL(menuBar_spara)                                                                             \
    QUELT_CONTROL(menuBar_sparaSom)                                                                          \
    QUELT_CONTROL(menuBar_projektSettings)                                                                   \
    QUELT_CONTROL(menuBar_projektCheck)                                                                      \
    QUELT_CONTROL(menuBar_bibSettings)                                                                       \
    QUELT_CONTROL(menuBar_print_now)                                                                         \
    QUELT_CONTROL(menuBar_print_proj)                                                                        \
    QUELT_CONTROL(menuBar_export)                                                                            \
    QUELT_CONTROL(menuBar_importDB)                                                                          \
    QUELT_CONTROL(menuBar_newSymbol)                                                                         \
    QUELT_CONTROL(menuBar_openSymbol)                                                                        \
    QUELT_CONTROL(menuBar_storeSymbol)                                                                       \
    QUELT_CONTROL(menuBar_Arkivera)                                                                          \
    QUELT_CONTROL(menuBar_Restore)                                                                           \
    QUELT_CONTROL(menuBar_last1)                                                                             \
    QUELT_CONTROL(menuBar_last2)                                                                             \
    QUELT_CONTROL(menuBar_last3)                                                                             \
    QUELT_CONTROL(menuBar_last4)                                                                             \
    QUELT_CONTROL(menuBar_last5)                                                                             \
    QUELT_CONTROL(menuBar_last6)                                                                             \
    QUELT_CONTROL(menuBar_last7)                                                                             \
    QUELT_CONTROL(menuBar_last8)                                                                             \
    QUELT_CONTROL(menuBar_cut)                                                                               \
    QUELT_CONTROL(menuBar_copy)                                                                              \
    QUELT_CONTROL(menuBar_paste)                                                                             \
    QUELT_CONTROL(menuBar_erase)                                                                             \
    QUELT_CONTROL(menuBar_move)                                                                              \
    QUELT_CONTROL(menuBar_duplicate)                                                                         \
    QUELT_CONTROL(menuBar_editObjects)                                                                       \
    QUELT_CONTROL(menuBar_editObjects_rev)                                                                   \
    QUELT_CONTROL(menuBar_search)                                                                            \
    QUELT_CONTROL(menuBar_deSel)                                                                             \
    QUELT_CONTROL(menuBar_select)                                                                            \
    QUELT_CONTROL(menuBar_compEdit)                                                                          \
    QUELT_CONTROL(menuBar_ioTabell)                                                                          \
    QUELT_CONTROL(menuBar_skapaMakro)                                                                        \
    QUELT_CONTROL(menuBar_importComp)                                                                        \
    QUELT_CONTROL(menuBar_editFuncInstLoc)                                                                   \
    QUELT_CONTROL(menuBar_editTransSymbib)                                                                   \
    QUELT_CONTROL(menuBar_editTransProj)                                                                     \
    QUELT_CONTROL(menuBar_origoSet)                                                                          \
    QUELT_CONTROL(menuBar_reset_origo)                                                                       \
    QUELT_CONTROL(menuBar_Page)                                                                              \
    QUELT_CONTROL(menuBar_oppnaSida)                                                                         \
    QUELT_CONTROL(menuBar_rect)                                                                              \
    QUELT_CONTROL(menuBar_line)                                                                              \
    QUELT_CONTROL(menuBar_cr)                                                                                \
    QUELT_CONTROL(menuBar_2d)                                                                                \
    QUELT_CONTROL(menuBar_ellips)                                                                            \
    QUELT_CONTROL(menuBar_pil)                                                                               \
    QUELT_CONTROL(menuBar_bild)                                                                              \
    QUELT_CONTROL(menuBar_text)                                                                              \
    QUELT_CONTROL(menuBar_mattsattning)                                                                      \
    QUELT_CONTROL(menuBar_arc)                                                                               \
    QUELT_CONTROL(menuBar_Kretsschema)                                                                       \
    QUELT_CONTROL(menuBar_160)                                                                               \
    QUELT_CONTROL(menuBar_162)                                                                               \
    QUELT_CONTROL(menuBar_144)                                                                               \
    QUELT_CONTROL(menuBar_142)                                                                               \
    QUELT_CONTROL(menuBar_80)                                                                                \
    QUELT_CONTROL(menuBar_150)                                                                               \
    QUELT_CONTROL(menuBar_164)                                                                               \
    QUELT_CONTROL(menuBar_userFav1)                                                                          \
    QUELT_CONTROL(menuBar_userFav2)                                                                          \
    QUELT_CONTROL(menuBar_userFav3)                                                                          \
    QUELT_CONTROL(menuBar_userFav4)                                                                          \
    QUELT_CONTROL(menuBar_userFav5)                                                                          \
    QUELT_CONTROL(menuBar_userFav6)                                                                          \
    QUELT_CONTROL(menuBar_symbib)                                                                            \
    QUELT_CONTROL(menuBar_infogaSpegel)                                                                      \
    QUELT_CONTROL(menuBar_conn)                                                                              \
    QUELT_CONTROL(menuBar_spegelAnslutning)                                                                  \
    QUELT_CONTROL(menuBar_kompLista)                                                                         \
    QUELT_CONTROL(menuBar_IOansl)                                                                            \
    QUELT_CONTROL(menuBar_ioPunkt)                                                                           \
    QUELT_CONTROL(menuBar_io_info)                                                                           \
    QUELT_CONTROL(menuBar_IO_Logiknamn)                                                                      \
    QUELT_CONTROL(menuBar_IO_Symbolnamn)                                                                     \
    QUELT_CONTROL(menuBar_IO_kommentar)                                                                      \
    QUELT_CONTROL(menuBar_IO_Korsreferens)                                                                   \
    QUELT_CONTROL(menuBar_DIP)                                                                               \
    QUELT_CONTROL(menuBar_Layout)                                                                            \
    QUELT_CONTROL(menuBar_layout1)                                                                           \
    QUELT_CONTROL(menuBar_layout2)                                                                           \
    QUELT_CONTROL(menuBar_layout3)                                                                           \
    QUELT_CONTROL(menuBar_layout4)                                                                           \
    QUELT_CONTROL(menuBar_Skena)                                                                             \
    QUELT_CONTROL(menuBar_kabelkanal)                                                                        \
    QUELT_CONTROL(menuBar_Makro2)                                                                            \
    QUELT_CONTROL(menuBar_gLay1)                                                                             \
    QUELT_CONTROL(menuBar_gLay2)                                                                             \
    QUELT_CONTROL(menuBar_revMenu)                                                                           \
    QUELT_CONTROL(menuBar_projectTree)                                                                       \
    /* drawing area, docked panels and the layout popup */                                                   \
    QUELT_CONTROL(ScrollBarH)                                                                                \
    QUELT_CONTROL(ScrollBarV)                                                                                \
    QUELT_CONTROL(bottomPanel)                                                                               \
    QUELT_CONTROL(projektMMTree)                                                                             \
    QUELT_CONTROL(pTreeCloseButton)                                                                          \
    QUELT_CONTROL(buttonFloat)                                                                               \
    QUELT_CONTROL(panelMenyTopSelect)                                                                        \
    QUELT_CONTROL(panelMenyLeftSelect)                                                                       \
    QUELT_CONTROL(panelMenyRightSelect)                                                                      \
    QUELT_CONTROL(panelTreeLeftSelect)                                                                       \
    QUELT_CONTROL(panelLogBottomSelect)

// Turns one list entry into one enumerator. The comma after the last entry is harmless, since C++
// allows a trailing comma in an enumerator list. The macro is handed to QUELT_CONTROLS by name
// only, without parentheses, and expands when the list applies it to each entry.
#define QUELT_CONTROL_ENUMERATOR(name) name,
#define QUELT_BUTTON_ENUMERATORS(stem) stem##_panel, stem##_text, stem##_pic,
// The values start at 0 and rise by one without gaps, because no entry has an initialiser. That
// makes a value usable directly as an array index, both for the name array and for the object
// table. To add a control, add it to the list: enumerator, name and count then follow by
// themselves. Inserting or moving an entry shifts the values after it, so a number is only
// meaningful within one build; use controlName where something lasting is needed. Two entries with
// the same name do not compile, which also keeps the lookup by name unambiguous.
enum class Control { QUELT_CONTROLS(QUELT_CONTROL_ENUMERATOR, QUELT_BUTTON_ENUMERATORS) };
#undef QUELT_CONTROL_ENUMERATOR
#undef QUELT_BUTTON_ENUMERATORS

// Each entry adds one term to a sum. The sign belongs to the macro, since the list puts nothing
// between its entries; without it the expansion would be a row of bare numbers and not an
// expression.
#define QUELT_COUNT_CONTROL(name) +1
// Three terms for the panel, caption and picture. If a button ever gets a fourth part, this
// number, the enumerator macro and the name macro in controls.cpp have to change together.
#define QUELT_COUNT_BUTTON(stem) +3
// The list expands to 0 +3 +3 and so on, with +1 for each single control, and the compiler adds it
// up. The leading 0 gives the sum a first operand. Counting this way avoids an extra closing
// enumerator in Control, which would be a value that names no control. Because the result is a
// constant expression it can size arrays, and the loops over all controls run from 0 up to but not
// including it.
inline constexpr int kControlCount = 0 QUELT_CONTROLS(QUELT_COUNT_CONTROL, QUELT_COUNT_BUTTON);
#undef QUELT_COUNT_CONTROL
#undef QUELT_COUNT_BUTTON

// The one place where a control becomes a number. Control is a scoped enum and does not convert to
// int by itself, so code that indexes by control has to go through here. It is constexpr so that
// the helpers below, and the static_asserts that check them, can be worked out at compile time.
constexpr int controlIndex(Control c)
{
    // Nothing is checked here: the result lies in 0 to kControlCount - 1 only if the argument is a
    // real enumerator. A Control made by arithmetic past either end of the list gives an index
    // outside the table, and the array access in ControlTable does not check it either.
    return static_cast<int>(c);
}

// A button's caption and picture, from its panel (the three follow each other).
constexpr Control buttonText(Control panel)
{
    // Valid for the panel of a QUELT_BUTTON entry, and also where the list spells out a caption
    // straight after its panel, as it does for saveFile, skapaMakro112, origoSet113 and
    // reset_origo114. For another panel the result is simply the next control in the list:
    // buttonText(Control::undo_panel) is redo_panel. The argument must be the panel, not the
    // caption or picture, since the offset is counted from there.
    return static_cast<Control>(controlIndex(panel) + 1);
}
// Fewer panels qualify here than for buttonText: the QUELT_BUTTON entries and saveFile, whose
// three parts are listed singly but in the same order. skapaMakro112, origoSet113 and
// reset_origo114 have a caption but no picture in the list, so they must not be passed.
constexpr Control buttonPicture(Control panel)
{
    // Two places past the panel: cut103_panel is 0, so its picture is 2. For a panel with only a
    // caption this lands on a neighbour; from skapaMakro112_panel it reaches instlocFunc120_panel,
    // and switching that would affect an unrelated button without any error.
    return static_cast<Control>(controlIndex(panel) + 2);
}

// Numbered controls, counted from 0: the file menu's recent files (0..13), the main menu's
// recent files (0..7) and the favourite symbol buttons (0..5).
constexpr Control recentFileItem(int i)
{
    // Adds the position to the value of the run's first entry, which is 74 in the present list: i
    // = 0 gives recentFile1 and i = 13 gives 87, recentFile14. The name's number is therefore
    // always i + 1. The index is not checked; i = 14 would give undo_panel, and i = -1 would give
    // export2DXF66, so callers must keep within the run.
    return static_cast<Control>(controlIndex(Control::recentFile1) + i);
}
// The main menu has fewer recent-file entries than the file menu, so a loop that fills both from
// one list of files has to stop earlier here. The position means the same in both: i selects
// recentFile(i + 1) there and menuBar_last(i + 1) here.
constexpr Control recentFileMenuItem(int i)
{
    // With i = 0 this is menuBar_last1 and with i = 7 menuBar_last8. The entry after the run is
    // menuBar_cut, so i = 8 would rename, hide or disable the Cut item in place of a recent file.
    return static_cast<Control>(controlIndex(Control::menuBar_last1) + i);
}
// Covers the ribbon panels only. The main menu's matching entries, menuBar_userFav1 to
// menuBar_userFav6, form a run of their own elsewhere in the list and are not reached through this
// function; code that switches a favourite in both places has to address the menu entry
// separately.
constexpr Control userSymbolPanel(int i)
{
    // insertUser1_panel has the value 105 in the present list, so i = 2 gives 107,
    // insertUser3_panel. One past the end, i = 6, is insert_symbol_panel. These are single
    // controls, not QUELT_BUTTON entries, so buttonText and buttonPicture must not be applied to
    // the result: they would return the panels of the next two favourites.
    return static_cast<Control>(controlIndex(Control::insertUser1_panel) + i);
}
// Stops the build if the distance from the first to the last entry of the run changes. Were a
// control inserted between recentFile5 and recentFile6, recentFile14 would move to 88 while the
// function still gave 87. Only the last entry is compared, so swapping two entries inside the run,
// such as recentFile3 and recentFile4, would still compile; keeping the numbers in rising order is
// up to whoever edits the list.
static_assert(recentFileItem(13) == Control::recentFile14);
// The same check for the shorter run in the main menu. When a run is lengthened, the index and the
// enumerator in its assertion must both be moved to the new last entry, and the callers' upper
// limits with them; the old assertion would still hold and would not point out the change.
static_assert(recentFileMenuItem(7) == Control::menuBar_last8);
// Here too the last valid index is one less than the number in the name: 5 goes with
// insertUser6_panel. The three assertions cost nothing at run time, as both sides are constants.
static_assert(userSymbolPanel(5) == Control::insertUser6_panel);

// The control's object name.
QString controlName(Control c);

// The controls by enumerator: a widget, a menu (switched through its menu action, since
// showing a QMenu itself would pop it up) or an action. Filled once when the windows are
// built; reading and switching a control is one array access.
class ControlTable
{
public:
    // Takes `object` as the control its object name names, unless that control already has
    // one; objects whose names name no control are ignored.
    void add(QObject* object);
    // Files the object under a name given by the caller; its own objectName is not looked at, so
    // an object that is unnamed or named differently can still be entered. The name is compared
    // with the case intact, and an unknown name is passed over without a message; missing() is the
    // way to find out that a control was not filed. The overload above comes here with the
    // object's own name after leaving out null pointers.
    void add(const QString& name, QObject* object);
    // Unlike add, this replaces whatever the slot holds, so it is the way to exchange a control
    // or, with a null pointer, to clear it. The object's name plays no part, and the old object is
    // neither deleted nor hidden. The order matters when both are used: a set before add keeps its
    // object, while a set after add overrides it.
    void set(Control c, QObject* object) { m_objects[controlIndex(c)] = object; }
    // Takes every control of `other` that this table lacks.
    void addMissing(const ControlTable& other);

    // Gives null for a control that has not been filed, so the result has to be tested before use.
    // The table does not own the object and is not told when it is destroyed: whatever is filed
    // must live as long as it may be read here, or its slot must be cleared or replaced with set
    // first.
    QObject* object(Control c) const { return m_objects[controlIndex(c)]; }
    // The cast tests the object's real class, so the result is null both for an empty slot and for
    // an object of another type. A control held as a menu is not a QAction: as<QAction> gives null
    // for it, and its action is reached with as<QMenu> and menuAction(). as<QWidget> does succeed
    // on a menu, but returns the popup window, so showing or hiding through that pointer does not
    // switch the menu's entry; use setVisible for that.
    template <typename T> T* as(Control c) const { return qobject_cast<T*>(object(c)); }

    // The control's own Visible and Enabled properties: a widget's as set (not whether its
    // window is on the screen). A control without an object reads false and is not set.
    bool isVisible(Control c) const;
    // For a widget this is less local than isVisible: Qt disables the children along with their
    // parent, so a widget inside a disabled panel reads false even if nobody disabled it by
    // itself. A hidden parent, in contrast, does not make its children read as hidden. For a menu
    // the answer is that of its menu action, the entry that opens it, and says nothing about the
    // single items inside.
    bool isEnabled(Control c) const;
    // Tries the object as a menu, then as an action, then as a widget, and does nothing if it is
    // none of these. The order matters because a menu is also a widget. Only the one control is
    // switched: for a ribbon button the caption and picture have slots of their own, reached with
    // buttonText and buttonPicture. Showing a widget whose parent is hidden does not bring it onto
    // the screen, but it will appear together with the parent, and isVisible reads true at once.
    void setVisible(Control c, bool visible);
    // Uses the same order of types as setVisible and likewise passes over an empty slot, so
    // callers can switch a control without first asking whether it exists. Disabling a widget also
    // disables the widgets inside it. Enabling one whose parent is still disabled has no effect
    // yet: isEnabled goes on reading false until the parent is enabled, so switch the outer panel
    // first if the result is read back straight away.
    void setEnabled(Control c, bool enabled);

    // Every control without an object, by name; empty once the windows are complete.
    QStringList missing() const;

private:
    // One slot for each control, at the index controlIndex gives. The empty braces set every
    // pointer to null, and the rest of the class depends on that: null is what marks a slot as
    // free for add and addMissing, what the readers answer with false, and what missing() reports.
    // The size comes from kControlCount and so grows with the list. Copying a table copies the
    // pointers, and both copies then refer to the same objects.
    std::array<QObject*, kControlCount> m_objects {};
};
