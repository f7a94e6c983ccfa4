// Font family lookup over the system's font database, with the stand-ins of the Windows
// default families.
#include "platform/fonts.h"

#include <QFontDatabase>

namespace
{

struct StandIn {
    const char* family;
    const char* candidates[3];
};

// Tahoma is a narrow sans: DejaVu Sans Condensed comes closest in width and height; DejaVu
// Sans and Liberation Sans follow where the condensed cut is not installed. MS Sans Serif
// is the classic dialog font, whose metrics Liberation Sans (Arial's widths) follows.
const StandIn kStandIns[] = {
    { "Tahoma", { "DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans" } },
    { "MS Sans Serif", { "Liberation Sans", "DejaVu Sans", "DejaVu Sans Condensed" } },
    { "Microsoft Sans Serif", { "Liberation Sans", "DejaVu Sans", "DejaVu Sans Condensed" } },
};

// The installed spelling of a family, compared without regard to case; empty when absent.
QString installedSpelling(const QString& family)
{
    if (family.trimmed().isEmpty())
        return {};
    const QStringList families = QFontDatabase::families();
    for (const QString& installed : families) {
        if (installed.compare(family, Qt::CaseInsensitive) == 0)
            return installed;
    }
    return {};
}

} // namespace

QStringList fontStandIns(const QString& family)
{
    QStringList result;
    for (const StandIn& s : kStandIns) {
        if (family.compare(QLatin1String(s.family), Qt::CaseInsensitive) != 0)
            continue;
        for (const char* candidate : s.candidates) {
            const QString installed = installedSpelling(QLatin1String(candidate));
            if (!installed.isEmpty())
                result.append(installed);
        }
    }
    return result;
}

QString installedFontFamily(const QString& family)
{
    const QString installed = installedSpelling(family);
    if (!installed.isEmpty())
        return installed;
    const QStringList standIns = fontStandIns(family);
    return standIns.isEmpty() ? QString() : standIns.constFirst();
}

bool fontInstalled(const QString& family)
{
    return !installedFontFamily(family).isEmpty();
}
