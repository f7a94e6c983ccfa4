// Font families as the program names them and as this system has them: the default project
// font and the default application font of the stored formats are Windows families that a
// Linux desktop does not have; they map to installed families of nearly the same metrics, so a
// default project never reports a missing font. Any other family is used only when installed.
#pragma once

#include <QString>
#include <QStringList>

// The default project font every project starts with.
inline const QString kDefaultProjectFont = QStringLiteral("Tahoma");
// The application font used when the project's font is not wanted for the user interface.
inline const QString kDefaultApplicationFont = QStringLiteral("MS Sans Serif");

// The installed families that stand in for `family`, best first; empty for a family that has
// no stand-in.
QStringList fontStandIns(const QString& family);

// The installed family to draw `family` with: the family itself when installed (the
// installed spelling), else its first installed stand-in; empty when neither exists.
QString installedFontFamily(const QString& family);

// True when `family` can be drawn: installed, or mapped to an installed stand-in.
bool fontInstalled(const QString& family);
