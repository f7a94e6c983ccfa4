// The symbol dialog without its widgets: the fields its callers fill and read, its grids as text
// tables, and its opening by mode, so that paste, undo and tests drive it without a window.
#pragma once

#include "editor/text_properties.h"
#include "model/symbib_types.h"
#include "model/translation_array.h"

struct copiedSymbol;
struct pageSymbol_Memory;

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

// A string grid as the dialog shows it: row 0 holds the column headers, data rows start at 1.
// The number of data rows is capped, so no grid grows past what the stored records hold.
class TextGrid
{
public:
    explicit TextGrid(int maxDataRows = 0x7fff);

    int rowCount() const { return m_rows; }
    int colCount() const { return m_cols; }
    int maxDataRows() const { return m_maxDataRows; }
    // An empty text outside the grid.
    QString cell(int row, int col) const;
    // A cell outside the grid is left alone; false then.
    bool setCell(int row, int col, const QString& text);
    // Keeps the cells that remain; false (and no change) past the data row cap.
    bool setRowCount(int rows);
    void setColCount(int cols);
    // One more data row when the cap allows it; false otherwise.
    bool addRow() { return setRowCount(m_rows + 1); }
    // `cols` columns and one empty data row below the header row.
    void reset(int cols);

private:
    int m_rows = 2;
    int m_cols = 1;
    int m_maxDataRows;
    std::vector<std::vector<QString>> m_cells;
};

// Capacities of the records behind the grids.
inline constexpr int kSymbolComponents = 20; // kompLista[1..20]
inline constexpr int kSymbolEngravings = 4; // gravyrID[1..4]
inline constexpr int kSymbolGroups = 50; // groupAntal[1..50]
inline constexpr int kSymbolGroupNames = 100;
inline constexpr int kSymbolDipSwitches = 50; // DIP_setting[1..50]
inline constexpr int kSymbolEditableTexts = 1000;
inline constexpr int kSymbolIoRows = 512;

// The dialog's modes (`edit_nySymbol`).
inline constexpr int editSymbol_new = 1;
inline constexpr int editSymbol_paste = 2;
inline constexpr int editSymbol_edit = 3;
inline constexpr int editSymbol_newBlackBox = 4;
inline constexpr int editSymbol_editBlackBox = 5;
inline constexpr int editSymbol_pasteBlackBox = 6;

// The tabs of the dialog, in their order.
enum class EditSymbolTab {
    Connections,
    Groups,
    Texts,
    Components,
    IoList,
    Engravings,
    TextPlacement,
    DipSwitches
};
inline constexpr int kEditSymbolTabs = 8;

// One of the four designation texts of a black box placed by hand (installation, location, ID,
// cross reference): sizes and positions in millimetres as the fields show them.
struct BlackBoxTextPlacement {
    double size = kNewTextHeight / 10000.0; // millimetres
    int justIndex = 0; // combo index; stored + 1
    int rotation = 0;
    double x = 0;
    double y = 0;
};

// The first of the five groupAntal elements (size, justification, rotation, x, y) that a black
// box's row keeps for each of its four designation texts.
inline constexpr std::array<int, 4> kBlackBoxTextFirstElement { 5, 10, 15, 25 };

// What the engraving tab keeps of each listed engraving.
struct EngravingMemory {
    qint32 antal = 1;
    translationArray15 kommentar;
    std::array<translationArray15, 15> textRad;
};

class TeditSymbolModel
{
public:
    TeditSymbolModel();

    // ---- Fields the callers fill (and, after a store, read).
    QString caption;
    int edit_nySymbol = 0;
    qint32 edit_symbolTyp = 0;
    qint32 symbol_bibID = 0;
    qint32 symbol_bibID_ID = 1;
    qint32 symbol_RefID = 0;
    qint32 ref_nuSida = 0;
    qint32 nuSida = 0;
    qint32 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    qint32 symbolUndoID = 0;
    bool undoRedo = false;
    std::array<QString, kSymbolEngravings> undoRedo_gravyr_guid;
    QString recreate_guid;
    // Undo and redo: the rows the symbol had (its own, its first logic, editable-text and IO
    // rows, its engravings' records), which it takes again while they are free.
    qint32 recreate_row = 0;
    qint32 recreate_logicStart = 0;
    qint32 recreate_textRow = 0;
    qint32 recreate_IOStart = 0;
    std::array<qint32, kSymbolEngravings> recreate_gravyrRows {};
    qint32 loggNr = 0;
    qint32 undoTyp = 0;
    QString nuCopyUndoFilnamn;
    // Index of the symbol's first record in the paste source.
    qint32 pasteMainRad = 0;
    // The library slot that a macro file's library references count in (the macro insertion's
    // choice); 0 for sources holding whole bibIDs.
    qint32 sID_makro = 0;
    QString vidPaste_DIP_string;
    bool keepSymbolID = false;
    qint32 add_komponent_bibID = 0;
    bool offline_edit_symbol = false;

    // ---- Results of the last successful store.
    qint32 EDS_filID = 0;
    QString forra_inst, forra_loc, forra_symbolID;
    qint32 forra_inst_ID = 0, forra_loc_ID = 0;
    // 1 after a successful store, 2 after cancel; 0 while open.
    int modalResult = 0;

    // ---- The upper panel.
    QString installation;
    QString location;
    QString symbolID;
    QString plintNummer;
    std::array<bool, 4> plintSides { true, false, true, false }; // plint120 .. plint123
    bool visaSymbolID = true;
    bool visaKorsreferens = true;
    bool bbChild = true;
    QString symBibEdit;
    // Which controls of the upper panel show for the kind.
    bool showVisaSymbolID = false;
    bool showVisaKorsreferens = false;
    bool showBbChild = false;
    bool showTerminalControls = false;
    bool showSymBibEdit = true;

    // ---- Black-box text placement tab.
    bool manualPlacement = false; // rb_man; rb_auto otherwise
    int designationMode = 1; // rb_inst_1 .. rb_inst_21
    double autoSpacing = 0; // auto_mellan, millimetres
    std::array<BlackBoxTextPlacement, 4> placement; // installation, location, ID, cross reference
    // The black box's frame line types: "n. name" entries; lineTypeIndex picks one.
    std::vector<QString> lineTypeEntries;
    int lineTypeIndex = 0;

    // ---- The grids.
    TextGrid connectionGrid; // 0 reference, 1 kind, 2 description, 3 name
    TextGrid grid1; // groups: 0, 1 description, 2 address, 3.. names
    TextGrid symbolTextGrid; // 0 number (+146, -147), 1 description, 2 text
    TextGrid DIP_grid; // 0 switch name, 1 setting
    TextGrid editModule; // IO: 0 kind, 1 "0", 2 reference, 3 description, 4 terminal, 5 PLC, 6 symbol, 7 text
    // Components: 0 bibID, 1 count, 2 spare, 3 pack size, 4 description, 5 old-format text,
    // 6 order number, 7 maker, 8 supplier, 9 and 10 old-format translated texts.
    TextGrid kompLista;
    // Engravings: 0 bibID, 1 name, 2 size, 3 plate colour, 4 text colour, 5 font, 6 description.
    TextGrid gravyrSelekt;
    std::array<EngravingMemory, kSymbolEngravings + 1> gravyrMemory; // [1..4], by list row
    // The text lines of the engraving `nu_gravyr_row`: 0 label, 1 text; a row whose label is the
    // "Symbol" text stands for an engraving without text lines and cannot be edited.
    TextGrid gravyrRader;
    int gAntal = 1;
    QString gNote;
    int nu_gravyr_row = 0;

    // The 16 translations of each editable text and each IO description, by grid row.
    std::vector<translationArray15> editable_texter; // [0..1000]
    std::vector<translationArray15> IO_beskrivning_texter; // [0..512]

    std::array<bool, kEditSymbolTabs> tabVisible {};
    int activeTab = 0;

    // ---- Internal state shared with the store.
    symbolBib_v200 symbol_Header;
    qint32 edit_editable_filID_EDT = 0;
    QString text_DIP_on, text_DIP_off;
    std::array<QString, 4> blackBoxConnectionNames; // kinds 80 to 83

    // ---- Operations.
    // The texts of the user-interface language the dialog's cells use: the DIP switch settings,
    // the black-box connection kinds and the fixed line types.
    void applyLanguageTexts();
    // Loads the grids for the mode; a mode outside 1 to 6 sets modalResult 2.
    void on_Activate();
    // Just before the dialog shows: the tabs for the library symbol, and the component that the
    // placement started from as a component row (then forgotten).
    void FormShow();
    // A rotation typed for a black-box text: rounded and snapped to 0, 90, 180 or 270 degrees.
    static int snapRotation(double degrees);
    // The header of symbol_bibID into symbol_Header; false for a slot outside 1 to 10 or a
    // record that holds no object.
    bool ladda_symbol_Header();
    // The default designation of a new symbol (none during undo or redo).
    void nySymbolRutiner();
    // Which tabs show, by the library header's counts and the kind; the active tab moves to the
    // first visible one when its own is hidden.
    void set_tab_visibility();
    void reset_editable_text_memory();
    void reset_IObeskrivning_text_memory();
    // The black box's frame line types: the project setting, the project's named line types
    // 1 to 10, a solid line (11) and no line (12), each as "n. name".
    void get_BB_line_types();
    // Index of the line-type entry whose leading number is `lineType`; 0 when none is.
    int set_BB_lineType(int lineType) const;
    // The grids: all five reset, with the engraving grids as well when asked.
    void reset_All(bool gravyrReset);
    void nySymbol_hamtaFromSymbolbibliotek();
    void load_editable_texts(bool fromLibrary, qint32 symbolRow);
    void load_placed_connections();
    void load_placed_IOlist();
    void load_blackBox_connections();
    // The black box's frame corner, label placement, designation mode and frame line type from
    // its row's `groupAntal` elements, as the text placement tab shows them.
    void load_blackBox_settings(const pageSymbol_Memory& s);
    // A black box as a paste source's run gives it: its display flags, its designation with the
    // names of its installation and location (found or created by name when stored), its frame
    // and label placement, and its components and engravings.
    void load_blackBox_from_source(const copiedSymbol& box);
    // Components: one empty data row; then a row per component (row 0: the next free row).
    void reset_kompLista();
    bool set_komp_row(int row, qint32 bibID, qint32 count, qint32 spare);
    void load_placed_components(qint32 symbolRow);
    // The component tab's buttons: a row for a picked component (count 1, no spare; false when
    // the list is full), a row's component replaced keeping its counts, a row removed.
    bool komp_add(qint32 bibID);
    bool komp_replace(int row, qint32 bibID);
    void komp_delete(int row);
    void reset_gravyr_grids();
    void load_placed_gravyr(qint32 symbolRow);
    // Engravings: row 0 adds a row (its memory reset) and gives it; 0 when nothing was set.
    int set_gravyr_row(int row, qint32 bibID);
    // The rows grid, count and note of list row i, engraving bibID.
    void load_gravyr_rows(qint32 bibID, int i);
    // The rows grid, count and note back into the memory of nu_gravyr_row; false when none.
    bool store_current_gravyr();
    // Listed engravings (list rows holding one).
    int gravyr_count() const;
    // The engraving tab's selection moved to list row `row`.
    void select_gravyr(int row);
    // A picked engraving as a new row; error 39 and false when four are listed.
    bool gravyr_add(qint32 bibID);
    // A row's engraving replaced, its count, note and texts kept.
    bool gravyr_change(int row, qint32 bibID);
    // A row removed; the rows below move up with their memories. Row 1 is selected afterwards.
    void gravyr_erase(int row);

    // ---- Loading from the paste source (modes 2 and 6). The symbol's run is read with the
    // serialiser's bounds-checked reader; every group, row and count it carries is checked
    // against the grids before it indexes them. False when the run cannot be read.
    bool read_paste_symbol(copiedSymbol& symbol) const;
    void vidPaste_Connection(const copiedSymbol& symbol);
    void vidPaste_Child(const copiedSymbol& symbol);
    void vidPaste_Module(const copiedSymbol& symbol);
    void vidPaste_editableTexts(const copiedSymbol& symbol);
    void vidPaste_components(const copiedSymbol& symbol);
    void vidPaste_gravyr(const copiedSymbol& symbol);
    void vidPaste_DIP();

    // ---- The buttons beside the designation fields.
    // The designation of the last stored symbol back into the fields.
    void restore_last_designation();
    // The ID text followed by the lowest free number (nastaLediga) or the highest used number
    // plus one (sistaIDhamta) among the symbols of the typed installation and location.
    void nastaLediga();
    void sistaIDhamta();
    // The same for the terminal number within the strip the designation names.
    void nastaLedigaPlint();
    void plintSistaNummerHamta();
    // Another library symbol for the dialog: 610 and no change for one of another type; the
    // grids rebuilt from it (components and engravings kept) when its header loads, else the
    // old symbol kept. 1 changed, 0 nothing changed.
    int change_library_symbol(qint32 chosen);
    // The slot of the project's translations that the grids show.
    static int slotInUse();

    // The designation fields without leading and trailing blanks.
    void trim_designation_fields();

private:
    // The rows grid with its header and the one row of an engraving without text lines.
    void resetEngravingRows();
};

// The one symbol dialog of the program; the ui's form drives it.
TeditSymbolModel& editSymbol();
