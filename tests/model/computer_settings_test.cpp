// Computer settings: the start-up state, the layout defaults and the colour pairs.
#include "model/computer_settings.h"
#include "platform/stored_color.h"

#include <gtest/gtest.h>

// Checks the functions that fill or derive fields of the computer settings record: the layout
// defaults, the Windows colours made from the 32-bit ones, and the not-xor colours made from a
// drawing colour and the background. Each test works on its own fresh record, so their order does
// not matter.
TEST(ComputerSettings, StartsEmptyAndLayoutDefaultsFillTheWindowFields)
{
    computerSettingRecord_Memory s;
    EXPECT_EQ(s.commandAntal, 0);
    EXPECT_FALSE(s.firstTime);
    EXPECT_EQ(s.save_DB_backup_files, 0);

    // The defaults must replace slot 140 with F8 and empty slot 141, while the neighbouring slot
    // 139 keeps its shortcut.
    s.commandShortcut[140] = QStringLiteral("CTRL+X");
    s.commandShortcut[141] = QStringLiteral("ALT+Y");
    s.commandShortcut[139] = QStringLiteral("F2");
    set_computerSetting_layout_defaults(s);
    struct Case {
        const char* name;
        qint32 actual;
        qint32 expected;
    };
    const Case cases[] = {
        { "quelt_use_font_size", s.quelt_use_font_size, 8 },
        { "save_DB_backup_files", s.save_DB_backup_files, 5 },
        { "open_width", s.open_width, 0 },
        { "open_height", s.open_height, 0 },
        { "open_left", s.open_left, 200 },
        { "open_top", s.open_top, 200 },
        { "keep_archive_files_in_folder", s.keep_archive_files_in_folder, 20 },
        { "menu_position_not_saved", s.menu_position_not_saved, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
    EXPECT_TRUE(s.open_maximized);
    EXPECT_TRUE(s.keep_searchSymbib_opened);
    EXPECT_TRUE(s.startup_window_remember);
    EXPECT_TRUE(s.show_instLocFunc_projectTree);
    EXPECT_FALSE(s.quelt_use_font_from_project);
    EXPECT_EQ(s.commandShortcut[140], QStringLiteral("F8"));
    EXPECT_TRUE(s.commandShortcut[141].isEmpty());
    EXPECT_EQ(s.commandShortcut[139], QStringLiteral("F2"));
}

TEST(ComputerSettings, WindowsColoursFollowThe32BitColours)
{
    computerSettingRecord_Memory s;
    s.color32_background = 0xFFFF0000; // red
    // The alpha byte is dropped and red and blue change places, so 0xFF123456 becomes 0x00563412.
    s.color32_selection_window = 0xFF123456;
    s.color32_draw_edit_object = 0xFF00FF00;
    s.color_draw_edit_object_xnor = 0x00ABCDEF; // a stored value that is not used
    s.color_selection_xnor = 0x00010203; // stored not-xor colours stay as read
    derive_windows_colors(s);
    EXPECT_EQ(s.color_background, 0x000000FFu);
    EXPECT_EQ(s.color_selection_window, 0x00563412u);
    // This not-xor field is overwritten with the plain edit colour, while the selection one below
    // keeps its stored value.
    EXPECT_EQ(s.color_draw_edit_object_xnor, s.color_draw_edit_object);
    EXPECT_EQ(s.color_selection_xnor, 0x00010203u);
}

TEST(ComputerSettings, NotXorColoursAreRecomputedOverTheBackground)
{
    computerSettingRecord_Memory s;
    s.color_selection = 0x000000FF;
    s.color_edit_object = 0x00123456;
    s.color_selection_window = StoredColor::kNoColor;
    s.color_background = 0x00FFFFFF;
    update_xnor_colors(s);
    // The result is the inverse of colour xor background. Over white that gives the colour itself.
    EXPECT_EQ(s.color_selection_xnor, 0x000000FFu);
    EXPECT_EQ(s.color_edit_object_xnor, 0x00123456u);

    s.color_background = 0x00000000;
    update_xnor_colors(s);
    // Over black the same rule gives the complement: 0x000000FF becomes 0x00FFFF00, and 0x00123456
    // becomes 0x00EDCBA9.
    EXPECT_EQ(s.color_selection_xnor, 0x00FFFF00u);
    EXPECT_EQ(s.color_edit_object_xnor, 0x00EDCBA9u);
}
