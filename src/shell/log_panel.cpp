// The log panel's jump from a message row, and the decimals of the project settings edits.
#include "shell/log_panel.h"

namespace
{

// Turns the text cells of a log row into a jump target, with missing or non-numeric cells read as
// 0, and gives the spin step for a number of decimals.
qint32 cellNumber(const QStringList& cells, int column)
{
    if (column >= cells.size())
        return 0;
    bool ok = false;
    const qint32 value = cells.at(column).trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

LogJump loggGridJump(const QStringList& cells)
{
    LogJump jump;
    const qint32 page = cellNumber(cells, 0);
    if (page == 0)
        return jump;
    jump.page = page;
    const qint32 x = cellNumber(cells, 1);
    const qint32 y = cellNumber(cells, 2);
    const qint32 code = cellNumber(cells, 3);
    // For page -1 the x cell carries the tab number. Below -1 the kind stays Nothing, although
    // page is set.
    if (page == -1) {
        jump.kind = LogJump::Kind::ProjectSettingsTab;
        jump.tab = x;
    } else if (page > 0 && code == 1050) {
        jump.kind = LogJump::Kind::PageProperties;
    } else if (page > 0) {
        jump.kind = LogJump::Kind::OpenPage;
        // Every negative x becomes -1, the value for no marker; 0 stays a coordinate.
        jump.x = x < 0 ? -1 : x;
        jump.y = y;
    }
    return jump;
}

double projektSettings_digit_step(int digits)
{
    switch (digits) {
    case 1:
        return 0.1;
    case 2:
        return 0.01;
    case 3:
        return 0.001;
    case 4:
        return 0.0001;
    default:
        return 1.0;
    }
}
