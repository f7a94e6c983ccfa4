// The program-wide `computerSetting` record, its layout defaults and its colour pairs.
#include "model/computer_settings.h"

#include "model/program_settings.h"
#include "platform/stored_color.h"

void set_computerSetting_layout_defaults(computerSettingRecord_Memory& settings)
{
    settings.quelt_use_font_from_project = false;
    settings.quelt_use_font_size = 8;
    settings.save_DB_backup_files = 5;
    settings.open_maximized = true;
    settings.open_width = 0;
    settings.open_height = 0;
    settings.open_left = 200;
    settings.open_top = 200;
    settings.open_monitor = 0;
    settings.keep_searchSymbib_opened = true;
    settings.keep_archive_files_in_folder = 20;
    settings.menu_position_not_saved = 0;
    settings.startup_window_remember = true;
    settings.show_instLocFunc_projectTree = true;
    // Entry 140 got its shortcut in version 2.0.1; entries 141 to 152 came later without one.
    settings.commandShortcut[140] = QStringLiteral("F8");
    for (int entry = 141; entry <= 152; ++entry)
        settings.commandShortcut[entry].clear();
}

void set_shipped_shortcuts(computerSettingRecord_Memory& settings)
{
    // Entries of the fixed command order and the keys users of desktop programs expect on them.
    const struct {
        int entry;
        const char* keys;
    } shipped[] = {
        { 1, "CTRL+Z" }, // undo
        { 2, "CTRL+Y" }, // redo
        { 3, "CTRL+X" }, // cut
        { 4, "CTRL+C" }, // copy
        { 5, "CTRL+V" }, // paste
        { 6, "Delete" }, // erase
        { 12, "Esc" }, // end the tool
        { 13, "CTRL+A" }, // select all
        // The keyboard cursor: one grid step, and with Shift to the next grip point.
        { 104, "Down" }, { 105, "Up" }, { 106, "Left" }, { 107, "Right" }, { 144, "SHIFT+Left" },
        { 145, "SHIFT+Up" }, { 146, "SHIFT+Right" }, { 147, "SHIFT+Down" },
        // Commands 507 and 508, which only a shortcut reaches: the previous and the next page.
        { 110, "PageUp" }, { 111, "PageDown" }, { 116, "CTRL+O" }, // open a project
        { 117, "CTRL+S" }, // save
    };
    for (const auto& s : shipped)
        settings.commandShortcut[s.entry] = QString::fromLatin1(s.keys);
}

void derive_windows_colors(computerSettingRecord_Memory& s)
{
    const struct {
        quint32& windows;
        quint32 color32;
    } pairs[] = {
        { s.color_background, s.color32_background },
        { s.color_foreground, s.color32_foreground },
        { s.color_empty, s.color32_empty },
        { s.color_cross, s.color32_cross },
        { s.color_selection, s.color32_selection },
        { s.color_edit_object, s.color32_edit_object },
        { s.color_project_tree, s.color32_project_tree },
        { s.color_draw_edit_object, s.color32_draw_edit_object },
        { s.color_preview_background, s.color32_preview_background },
        { s.color_preview_foreground, s.color32_preview_foreground },
        { s.color_font_support_lines, s.color32_font_support_lines },
        { s.color_selection_window, s.color32_selection_window },
    };
    for (const auto& pair : pairs)
        pair.windows = StoredColor::fromColor32(pair.color32);
    s.color_draw_edit_object_xnor = s.color_draw_edit_object;
}

void update_xnor_colors(computerSettingRecord_Memory& s)
{
    s.color_selection_xnor = StoredColor::notXorColor(s.color_selection, s.color_background);
    s.color_edit_object_xnor = StoredColor::notXorColor(s.color_edit_object, s.color_background);
    s.color_selection_window_xnor = StoredColor::notXorColor(s.color_selection_window, s.color_background);
}
