// The online version check: the version file on the program's web server announces the
// newest version and its release date; the check runs once after start-up when the user asked
// for it, and on the check command. The request is asynchronous and time-limited, and every
// failure is silent. The home-page command opens the web server's home page.
#pragma once

#include "model/program_version.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class QTimer;

// The web server as scheme, "://" and host (with a port when needed). Empty by default: no
// request is then made, and the two commands say that no web site address is set.
extern QString versionServerAddress;
// The server followed by "/Version/Aktuell.txt", and the server alone; empty while the server
// address is empty. Set by set_version_addresses.
extern QString versionFileAddress;
extern QString homePageAddress;
void set_version_addresses(const QString& server);

// The six values of the version file.
struct VersionFileValues {
    qint32 major = 0;
    qint32 minor = 0;
    qint32 build = 0;
    qint32 year = 0;
    qint32 month = 0;
    qint32 day = 0;
    bool operator==(const VersionFileValues&) const = default;
};

// Reads the six lines of the version file: only the decimal digits of each line count, a line
// without digits keeps 0, and text after the sixth line is ignored. True when major > 0,
// year > 2010, month 1 to 12 and day 1 to 31; false also when a line's digits exceed the
// 32-bit range.
bool parse_version_file(const QString& text, VersionFileValues& values);

enum class VersionComparison { Older, Same, Newer };
VersionComparison compare_with_running_version(const VersionFileValues& announced);

// Fetches and parses the version file; `done` runs later on this thread with false on any
// failure (no server address, no answer in time, an invalid file).
void read_version_file(std::function<void(bool valid, const VersionFileValues& values)> done);
// True while a fetch of the version file has not yet been answered and handled.
bool version_check_pending();

// The start-up timer of the check: one-shot, 2000 ms, off until armed.
QTimer& timerVersionCheck();
void arm_version_check_timer();
// The timer's handler: waits while a question or error window is on screen, then checks and
// asks about a newer version only.
void timerVersionCheckTimer();
// The check command: asks about a newer version, tells the same version with error 112;
// without a server address it says so (message 971) and asks nothing.
void checkQueltVersion();
// The home-page command; without a server address it says so (message 971).
void openWebpage();
