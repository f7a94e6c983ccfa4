// The computerSettingRecord_Memory record: the settings of this installation and its user
// (user and company data, behaviour options, display colours, the command list with its
// shortcuts, application font, archive options, the remembered main-window placement), and
// its program-wide instance `computerSetting`, filled from the computer settings file.
//
// Colours are held twice. The `color_` fields are stored colours (0x00BBGGRR, a system colour
// with the top bit set, or kNoColor; see platform/stored_color.h); the `color32_` fields are
// 0xAARRGGBB as the drawing surface uses them. Arrays keep the stored range 1..200 (entry 0
// unused). Default construction gives all zero, false and empty, as at process start.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

inline constexpr int kCommandListSize = 200;

struct computerSettingRecord_Memory {
    bool firstTime = false;
    QString anvandare_initialer;
    QString anvandare_fullname;
    QString anvandare_email;
    QString anvandare_telefon;
    QString anvandare_mobil;
    QString anvandare_fax;
    QString anvandare_titel;
    bool pTest_visaFel = false;
    bool pTest_visaVarningar = false;
    bool pTest_visaTips = false;
    bool invert_selekt = false;
    bool showRef = false;
    QString namn_Ground;
    QString namn_Shield;
    bool test_project_open = false;
    bool visa_databas_filID = false;
    bool showSID = false;
    qint32 origoPixel = 0;
    QString foretag_namn;
    QString foretag_faktura_adress1;
    QString foretag_faktura_adress2;
    QString foretag_faktura_adress3;
    QString foretag_lev_adress1;
    QString foretag_lev_adress2;
    QString foretag_lev_adress3;
    QString foretag_org_nummer;
    QString foretag_telefon;
    QString foretag_fax;
    QString foretag_web_adress;
    bool internet_kontrollera_ny_version = false;
    bool valjAutoPartVidPaste = false;
    bool fortsattPartVidInfoga = false;
    bool samma_plintrad_nasta_nummer = false;
    bool arkivera_projektVidAvslut = false;
    bool arkivera_projektVidAvslut_symbib = false;
    bool arkivera_projektVidAvslut_symbibAnvanda = false;
    qint32 arkivera_projektXminuter = 0; // minutes; 0 or less = off
    bool arkivera_projektXminuter_symbib = false;
    bool arkivera_projektXminuter_symbibAnvanda = false;
    bool askBeforeDelete = false;
    qint32 capsLockFocus = 0; // 0 leave, 1 switch on, 2 switch off
    qint32 capsLockLostFocus = 0; // the same values
    bool openNewPage = false;
    bool doNotShowDeletedDB = false;
    bool editContinueNewSymbol = false;
    bool useIOtextForm = false;

    quint32 color32_background = 0;
    quint32 color_background = 0;
    quint32 color32_foreground = 0;
    quint32 color_foreground = 0;
    quint32 color32_empty = 0;
    quint32 color_empty = 0;
    quint32 color32_cross = 0;
    quint32 color_cross = 0;
    quint32 color32_selection = 0;
    quint32 color_selection = 0;
    quint32 color_selection_xnor = 0;
    quint32 color32_edit_object = 0;
    quint32 color_edit_object = 0;
    quint32 color_edit_object_xnor = 0;
    quint32 color32_project_tree = 0;
    quint32 color_project_tree = 0;
    quint32 color32_draw_edit_object = 0;
    quint32 color_draw_edit_object = 0;
    quint32 color_draw_edit_object_xnor = 0;
    quint32 color32_preview_background = 0;
    quint32 color_preview_background = 0;
    quint32 color32_preview_foreground = 0;
    quint32 color_preview_foreground = 0;
    quint32 color32_font_support_lines = 0;
    quint32 color_font_support_lines = 0;
    quint32 color32_selection_window = 0;
    quint32 color_selection_window = 0;
    quint32 color_selection_window_xnor = 0;

    bool show_menuBar = false;
    qint32 commandAntal = 0; // entries 1..commandAntal of the command list are in use
    std::array<qint32, kCommandListSize + 1> commandID {};
    std::array<QString, kCommandListSize + 1> commandText;
    std::array<QString, kCommandListSize + 1> commandShortcut; // "SHIFT+CTRL+ALT+key", empty = none
    bool show_PageDesc = false;
    bool quelt_use_font_from_project = false;
    qint32 quelt_use_font_size = 0;
    qint32 save_DB_backup_files = 0;
    bool open_maximized = false;
    qint32 open_width = 0;
    qint32 open_height = 0;
    qint32 open_left = 0;
    qint32 open_top = 0;
    qint32 open_monitor = 0;
    bool keep_searchSymbib_opened = false;
    qint32 keep_archive_files_in_folder = 0;
    quint8 menu_position_not_saved = 0; // 0 none, 1 left, 2 right, 255 once applied
    bool startup_window_remember = false;
    bool show_instLocFunc_projectTree = false;
};

// The values that the window-layout block of the settings file overrides and that an older
// file without those fields leaves in force (application font, library backups, window
// placement, archive count, tool panel side, shortcut entries 140 to 152).
void set_computerSetting_layout_defaults(computerSettingRecord_Memory& settings);

// The shortcuts the program ships with, by command-list entry: the usual editing keys (undo,
// redo, cut, copy, paste, Delete, Esc, select all, open, save), the arrow keys for the keyboard
// cursor, and Page Up and Page Down for the previous and the next page. Other entries are left
// as they are.
void set_shipped_shortcuts(computerSettingRecord_Memory& settings);

// Derives every Windows colour from its 32-bit colour after the settings file was read. The
// three stored not-xor colours stay; `color_draw_edit_object_xnor` becomes
// `color_draw_edit_object`.
void derive_windows_colors(computerSettingRecord_Memory& settings);

// Recomputes the not-xor pen colours of the selection, edit-object and selection-window
// colours over `color_background`.
void update_xnor_colors(computerSettingRecord_Memory& settings);
