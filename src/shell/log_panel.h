// The docked log panel's double click: from a check message's grid row to the page, the page
// properties or the project settings tab it concerns; and the decimals of the project
// settings dialog's numeric edits.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

struct LogJump {
    enum class Kind { Nothing, ProjectSettingsTab, PageProperties, OpenPage } kind = Kind::Nothing;
    qint32 page = 0;
    qint32 tab = 0; // ProjectSettingsTab
    qint32 x = -1; // OpenPage: the marker point; x -1 for no marker
    qint32 y = 0;
};

// Where a double click on a log row leads. `cells` are columns 0 to 3 of the row: page
// reference, x (or the settings tab for reference -1), y and message code. A cell that does
// not hold a whole number counts as empty (0), never as garbage.
LogJump loggGridJump(const QStringList& cells);

// The spin step of the project settings' numeric edits for `digits` decimals: 0.1 to 0.0001
// for 1 to 4, otherwise 1.
double projektSettings_digit_step(int digits);
