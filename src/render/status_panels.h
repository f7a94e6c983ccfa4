// The six panels of the main window's status bar as the page view fills them: cursor x and y,
// grid on or off, grid size, translation language shown, and an empty last panel.
#pragma once

#include <QString>
#include <array>
#include <functional>

inline constexpr int kStatusPanelCount = 6;
// The least widths of the panels in pixels.
inline constexpr std::array<int, kStatusPanelCount> kStatusPanelWidths { 100, 100, 30, 80, 200, 1 };

// The last panel: a note on what the last command did (where its output went), or a length
// the current tool measures.
inline constexpr int kStatusNotePanel = 5;

// The panel texts. The status bar widget shows them; it asks to be told of each change.
class StatusPanels
{
public:
    const QString& text(int panel) const { return m_text.at(panel); }
    // Sets one panel and tells the status bar when the text changed.
    void setText(int panel, const QString& text);
    void setShowRequest(std::function<void(int panel)> show) { m_show = std::move(show); }
    bool hasShowRequest() const { return static_cast<bool>(m_show); }

private:
    std::array<QString, kStatusPanelCount> m_text;
    std::function<void(int)> m_show;
};

// The program's one set of status panels.
StatusPanels& statusPanels();

// The display text of the project's length unit; "?" until a project or library sets it.
extern QString projectUnitText;

// A length in world units (1/10000 mm) as the status bar shows it: in millimetres with
// `decDigits` decimals (0 rounds to a whole number) and the desktop's decimal separator, in a
// field of at least `width` characters, then a blank and the unit. Empty for a decimal setting
// outside 0..4.
QString status_length_text(int worldUnits, int decDigits, int width);

// Shows the cursor point minus the coordinate origin in panels 0 (x) and 1 (y).
void show_cursor_coordinates(int cursorX, int cursorY);
