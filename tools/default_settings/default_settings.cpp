// Writes the computer settings file the program ships: version 2.3.2, marked for the first
// start, English texts from the language file next to the program, and a plain default
// layout with the Page Up and Page Down keys. Usage: default_settings <output file>
#include "formats/settings_file.h"
#include "model/computer_settings.h"
#include "platform/files.h"

#include <QString>
#include <cstdio>

namespace
{

constexpr quint8 kEnglishColumn = 2;

ComputerSettingsContent shippedSettings()
{
    ComputerSettingsContent content;
    content.languageIndex = kEnglishColumn;
    // Relative to the program folder, so the file works wherever the program is installed.
    content.languageFilePath = QStringLiteral("Quelt.qll");

    computerSettingRecord_Memory& r = content.computerSetting;
    WindowLayout& layout = content.windowLayout;
    setWindowLayoutDefaults(r, layout);
    set_shipped_shortcuts(r);
    r.firstTime = true;
    r.pTest_visaFel = r.pTest_visaVarningar = r.pTest_visaTips = true;
    r.showRef = true;
    r.askBeforeDelete = true;
    r.origoPixel = 5;
    r.namn_Ground = QStringLiteral("PE");
    r.namn_Shield = QStringLiteral("SH");
    r.keep_archive_files_in_folder = 20;

    // 32-bit colours (0xAARRGGBB); the Windows forms and the not-xor pens follow from them.
    r.color32_background = 0xFFFFFFFF;
    r.color32_foreground = 0xFF000000;
    r.color32_empty = 0xFFA0A0A0;
    r.color32_cross = 0xFF808080;
    r.color32_selection = 0xFFFF0000;
    r.color32_edit_object = 0xFF0000FF;
    r.color32_project_tree = 0xFFFFFFFF;
    r.color32_draw_edit_object = 0xFF0080FF;
    r.color32_preview_background = 0xFFFFFFFF;
    r.color32_preview_foreground = 0xFF000000;
    r.color32_font_support_lines = 0xFFFFFFFF; // no colour
    r.color32_selection_window = 0xFF00A000;
    derive_windows_colors(r);
    update_xnor_colors(r);

    // The project tree docked on the left, the check log docked at the bottom.
    layout.projectTree = DockablePanel { DockablePanel::Docked, { 300, 600, 100, 100 }, 250 };
    layout.checkLog = DockablePanel { DockablePanel::Docked, { 800, 250, 100, 600 }, 150 };
    layout.logFilter = LogFilter();
    layout.translationFilterColumns = std::vector<qint32>();
    layout.instLocFuncColumns = std::array<qint32, 6> { 100, 200, 100, 200, 100, 200 };
    return content;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: default_settings <output file>\n");
        return 2;
    }
    const std::optional<QByteArray> bytes = writeComputerSettingsBytes(shippedSettings());
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!bytes || !writeFileAtomically(path, *bytes)) {
        std::fprintf(stderr, "default_settings: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
