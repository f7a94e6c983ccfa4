// The computer settings file "Quelt_settings.qls": a fixed 49-byte header, the general part
// (the computerSetting record, the language file path) closed by the layout marker, and the
// window-layout block closed by the end marker. Every version from 2.0.0 on is read; the
// writer always writes 2.3.2. The parsing works on bytes and plain values; the operations at
// the end bind it to the program-wide state and to the file in the program folder.
#pragma once

#include "formats/window_layout.h"
#include "model/computer_settings.h"
#include "model/language_texts.h"
#include "model/program_settings.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

class ByteReader;
class ByteWriter;

struct SettingsFileVersion {
    quint8 major = 0;
    quint8 minor = 0;
    quint8 build = 0;

    bool operator==(const SettingsFileVersion&) const = default;
};

// The version this program writes.
inline constexpr SettingsFileVersion kSettingsFileVersion { 2, 3, 2 };

inline constexpr qint32 kSettingsMagic = 76203423;
inline constexpr qint32 kLayoutMarker = 12542323;
inline constexpr qint32 kShortcutMarker = 45232323;
inline constexpr qint32 kSettingsEndMarker = 5233231;
inline constexpr int kSettingsReservedBlockSize = 16;

// Outcome of reading or writing the file. The start-up turns the fatal ones into its
// messages: CannotOpen and BadMagic (an invalid file), UnknownVersion, and a general part
// that fails (an unreadable file).
enum class SettingsFileStatus {
    Ok,
    CannotOpen, // missing or unreadable
    BadMagic, // not a settings file (also a file too short to hold the magic)
    UnknownVersion, // a settings file of a version this program does not read
    Truncated, // the file ends before the block being read is complete
    BadLayoutMarker, // the general part does not end in the layout marker
    NoLayoutBlock, // the window layout was asked for before the general part was read
    BadShortcutMarker, // the window-layout block is damaged before the shortcut marker
    BadEndMarker, // the window-layout block does not end in the end marker
    CannotWrite, // a string too long for the format, or the file could not be replaced
};

// The reader of the window-layout block, one per range of file versions; each names the
// version that introduced its last field.
enum class LayoutVariant { V2_0_0, V2_0_1, V2_0_2, V2_0_3, V2_0_4, V2_1_4, V2_2_1, V2_3_0, V2_3_1, V2_3_2 };

// The variant that reads a file of `version`; nullopt for a version this program does not read.
std::optional<LayoutVariant> layoutVariantFor(SettingsFileVersion version);
bool isAcceptedSettingsVersion(SettingsFileVersion version);

struct SettingsProbe {
    SettingsFileStatus status = SettingsFileStatus::CannotOpen; // Ok, BadMagic or UnknownVersion
    SettingsFileVersion version; // 0.0.0 unless the magic matched
};

// Everything the file carries, as plain values.
struct ComputerSettingsContent {
    bool firstTime = false;
    SettingsFileVersion version = kSettingsFileVersion;
    // Bytes 32-47 and the fourth value of the general part: kept as read, written back.
    QByteArray reservedBlock = QByteArray(kSettingsReservedBlockSize, '\0');
    QString reservedString;
    quint8 languageIndex = 0;
    // As stored: a path relative to the program folder, or an absolute one.
    QString languageFilePath;
    // The general part fills the record's colours, company and user data and options; the
    // window-layout block its shortcuts, window placement and the remaining fields.
    computerSettingRecord_Memory computerSetting;
    WindowLayout windowLayout;
};

SettingsProbe probeSettingsBytes(const QByteArray& bytes);

// Reads the header and the general part into `content` (the record's fields of the general
// part, the colours' Windows forms derived) and leaves `reader` just after the layout marker.
// A file too short for the general part fails with Truncated and leaves `content` untouched.
SettingsFileStatus readSettingsGeneralPart(ByteReader& reader, ComputerSettingsContent& content);

// Sets the window-layout defaults: the grid column widths, and the record's fields that a
// file older than 2.3.2 may lack.
void setWindowLayoutDefaults(computerSettingRecord_Memory& record, WindowLayout& layout);

// Reads the window-layout block from the reader's position (just after the layout marker)
// with the rules of `variant`. Values read before the shortcut marker are kept even when the
// marker is wrong, those read before the end marker even when it is wrong; a part the file
// ends in keeps the values the outputs held before.
SettingsFileStatus readWindowLayoutBlock(
    ByteReader& reader, LayoutVariant variant, computerSettingRecord_Memory& record, WindowLayout& layout);

// Reads a whole file: the probe, the general part and the window-layout block of its version.
SettingsFileStatus parseComputerSettings(const QByteArray& bytes, ComputerSettingsContent& content);

// The image of a 2.3.2 file; nullopt when a string is too long for the format.
std::optional<QByteArray> writeComputerSettingsBytes(const ComputerSettingsContent& content);

// The stored language file path as the program uses it: a relative path is taken relative to
// `programFolder`, and a path inside `programFolder` is stored relative to it.
QString resolveLanguageFilePath(const QString& stored, const QString& folder);
QString storedLanguageFilePath(const QString& path, const QString& folder);

// What the program holds of the file between the early read and the write at shut-down.
struct SettingsFileState {
    // Byte position just after the layout marker; 0 until the general part has been read.
    qint64 layoutBlockPosition = 0;
    QByteArray reservedBlock = QByteArray(kSettingsReservedBlockSize, '\0');
    QString reservedString;
    // The window layout the forms apply after the second start-up stage and fill before
    // the file is written.
    WindowLayout windowLayout;
};
extern SettingsFileState settingsFileState;
// The language file path is `languageFilePath` of core/language_texts.h.

// Back to the state at process start (tests).
void resetSettingsFileState();

// The operations below work on the file of the settings byte file primitives
// (`settingsByteFile.path`); when it cannot be opened they show the primitives' message.

// The file's magic and version; the start-up runs the early reader only for an Ok result.
SettingsProbe probe_computer_settings();
// The early reader: the general part into `computerSetting`, `languageIndex` and
// `languageFilePath`; remembers where the window-layout block starts.
SettingsFileStatus read_computer_settings();
// Defaults into `settingsFileState.windowLayout` and the layout fields of `computerSetting`.
void set_default_window_layout();
// The window-layout block of a file of `version` into `settingsFileState.windowLayout` and
// `computerSetting`; a remembered macro folder that no longer exists becomes `programFolder`.
// A version without a reader gives UnknownVersion and reads nothing; the start-up shows no
// message for it.
SettingsFileStatus read_window_layout(SettingsFileVersion version);
// Writes the program-wide state as a 2.3.2 file over the existing file (the program never
// creates it: the installation ships it); the fixed plain messages on failure.
SettingsFileStatus tbW_spara_computer_settings();
