// Writes computer settings files as the seeds of the computer settings fuzz target: the
// defaults in the current version, one with user data, shortcuts and a window layout filled
// in, and the latter marked as an older version so that its layout block is read by older rules.
#include "formats/settings_file.h"

#include <QFile>
#include <cstdio>

namespace
{

bool writeSeed(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_computer_settings_seeds <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    ComputerSettingsContent defaults;
    setWindowLayoutDefaults(defaults.computerSetting, defaults.windowLayout);
    const std::optional<QByteArray> plain = writeComputerSettingsBytes(defaults);

    ComputerSettingsContent filled = defaults;
    filled.languageFilePath = QStringLiteral("Quelt.qll");
    filled.computerSetting.anvandare_initialer = QStringLiteral("AB");
    filled.computerSetting.anvandare_fullname = QStringLiteral("Anna Berg");
    filled.computerSetting.foretag_namn = QStringLiteral("Firma");
    filled.computerSetting.commandShortcut[1] = QStringLiteral("CTRL+N");
    filled.computerSetting.commandShortcut[2] = QStringLiteral("SHIFT+CTRL+ALT+F5");
    filled.windowLayout.macroFolder = QStringLiteral("/home/anna/macros");
    filled.windowLayout.translationFilterColumns = std::vector<qint32> { 40, 80, 120 };
    filled.windowLayout.editSymbolWidth = 800;
    filled.windowLayout.editSymbolHeight = 600;
    filled.windowLayout.toolPanelSide = 2;
    const std::optional<QByteArray> full = writeComputerSettingsBytes(filled);

    bool ok = plain && full && writeSeed(folder + QStringLiteral("defaults.qls"), *plain)
        && writeSeed(folder + QStringLiteral("filled.qls"), *full);
    if (ok) {
        // Bytes 5 to 7 hold the version, after the first-time flag and the magic.
        QByteArray older = *full;
        older[5] = 2;
        older[6] = 2;
        older[7] = 1;
        ok = writeSeed(folder + QStringLiteral("filled_2_2_1.qls"), older);
    }
    if (!ok) {
        std::fprintf(stderr, "make_computer_settings_seeds: cannot write the seeds\n");
        return 1;
    }
    return 0;
}
