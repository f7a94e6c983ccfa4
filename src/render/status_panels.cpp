// The status bar panels of the page view and the texts they show.
#include "render/status_panels.h"

#include "model/number_helpers.h"
#include "model/project_document.h"
#include "render/page_view.h"

#include <cmath>

// Keeps the status bar texts and formats lengths and the cursor position for them, passing each
// changed panel to the registered callback.
QString projectUnitText = QStringLiteral("?");

void StatusPanels::setText(int panel, const QString& text)
{
    if (panel < 0 || panel >= kStatusPanelCount || m_text[panel] == text)
        return;
    // Stored before the callback runs, so a callback that reads the panel gets the new text;
    // without a callback the text is still kept.
    m_text[panel] = text;
    if (m_show)
        m_show(panel);
}

StatusPanels& statusPanels()
{
    static StatusPanels panels;
    return panels;
}

QString status_length_text(int worldUnits, int decDigits, int width)
{
    const double value = worldUnits / 10000.0;
    QString number;
    // In the default rounding mode halves go to the even number, so 25000 units, 2.5 mm, show as
    // 2. This form ignores `width`.
    if (decDigits == 0)
        number = QString::number(static_cast<qint64>(std::nearbyint(value)));
    else if (decDigits >= 1 && decDigits <= 4)
        number = shown_number_text(value, 'f', decDigits).rightJustified(width);
    else
        return {};
    return number + QLatin1Char(' ') + projectUnitText;
}

void show_cursor_coordinates(int cursorX, int cursorY)
{
    const int digits = doc().projectSetting.dec_digits;
    const QPoint origin = coord_origin();
    statusPanels().setText(0, status_length_text(cursorX - origin.x(), digits, 4));
    statusPanels().setText(1, status_length_text(cursorY - origin.y(), digits, 4));
}
