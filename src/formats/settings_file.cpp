// Reading and writing the computer settings file. The field lists are written once, as
// templates over a field reader and a field writer, so that the writer and every reader
// agree field by field; the reader's variant decides where an older file's list ends.
#include "formats/settings_file.h"

#include "formats/settings_byte_file.h"
#include "model/e_global.h"
#include "model/plain_message_service.h"
#include "model/program_settings.h"
#include "platform/byte_stream.h"

#include <QFileInfo>
#include <algorithm>

SettingsFileState settingsFileState;

namespace
{

// Largest distance in pixels from the desktop origin taken from the file for a window
// position; keeps the rectangle arithmetic of the forms far from overflow.
constexpr qint32 kMaxLayoutPosition = 1 << 20;

constexpr int kHeaderIntCount = 6;
constexpr qint32 kHeaderInts[kHeaderIntCount] = { 0, 60, 0, 60, 0, 60 };
constexpr qint64 kReservedBlockOffset = 32;
constexpr qint64 kLanguageIndexOffset = 48;

// Shortcut entries of the command list, by the version that added them.
constexpr int kShortcutsBeforeMarker = 139;

qint32 clampSize(qint32 value)
{
    return std::clamp(value, 0, kMaxLayoutSize);
}

qint32 clampPosition(qint32 value)
{
    return std::clamp(value, -kMaxLayoutPosition, kMaxLayoutPosition);
}

// Takes fields from a ByteReader, with the rules of one reader variant.
class FieldReader
{
public:
    static constexpr bool kReading = true;

    FieldReader(ByteReader& reader, LayoutVariant variant)
        : m_reader(reader)
        , m_variant(variant)
    {
    }

    bool has(LayoutVariant since) const { return m_variant >= since; }
    bool ok() const { return m_reader.ok(); }

    // A boolean is true only when its byte is exactly 1.
    void flag(bool& value) { value = m_reader.u8() == 1; }
    void byte(quint8& value) { value = m_reader.u8(); }
    void integer(qint32& value) { value = m_reader.i32(); }
    void color(quint32& value) { value = m_reader.u32(); }
    void text(QString& value) { value = m_reader.string16(); }
    void reservedInt() { m_reader.i32(); }
    void reservedFlag() { m_reader.u8(); }
    void size(qint32& value) { value = clampSize(m_reader.i32()); }
    void position(qint32& value) { value = clampPosition(m_reader.i32()); }

    // A size the file may leave at 0 to keep the form's designed size.
    void optionalSize(std::optional<qint32>& value)
    {
        const qint32 stored = m_reader.i32();
        if (stored > 0)
            value = clampSize(stored);
        else
            value.reset();
    }

    // Column widths. From variant 2.1.4 on a width below 2 becomes 30 (a column the user
    // dragged shut stays reachable); variant 2.0.4 gives the grids that name a fallback that
    // width for a stored 0; older variants take the widths as stored.
    template <size_t N> void widths(std::array<qint32, N>& values, qint32 zeroFallback = 0)
    {
        for (qint32& value : values) {
            qint32 stored = m_reader.i32();
            if (has(LayoutVariant::V2_1_4) && stored < 2)
                stored = 30;
            else if (m_variant == LayoutVariant::V2_0_4 && stored == 0 && zeroFallback > 0)
                stored = zeroFallback;
            value = clampSize(stored);
        }
    }

    // A column count and that many widths, taken as stored. Widths beyond the most columns
    // the grid can have are skipped, so a damaged count never sizes an allocation.
    void countedWidths(std::optional<std::vector<qint32>>& values)
    {
        const qint32 count = std::max(m_reader.i32(), 0);
        const int kept = std::min<qint32>(count, kMaxTranslationFilterColumns);
        std::vector<qint32> read;
        for (int column = 0; column < kept && m_reader.ok(); ++column)
            read.push_back(clampSize(m_reader.i32()));
        m_reader.skip(qint64(count - kept) * 4);
        values = std::move(read);
    }

private:
    ByteReader& m_reader;
    LayoutVariant m_variant;
};

// Puts fields into a ByteWriter, always in the newest layout.
class FieldWriter
{
public:
    static constexpr bool kReading = false;

    explicit FieldWriter(ByteWriter& writer)
        : m_writer(writer)
    {
    }

    bool has(LayoutVariant) const { return true; }
    bool ok() const { return m_writer.ok(); }

    void flag(bool& value) { m_writer.writeBool(value); }
    void byte(quint8& value) { m_writer.writeU8(value); }
    void integer(qint32& value) { m_writer.writeI32(value); }
    void color(quint32& value) { m_writer.writeU32(value); }
    void text(QString& value) { m_writer.writeString16(value); }
    void reservedInt() { m_writer.writeI32(0); }
    void reservedFlag() { m_writer.writeBool(false); }
    void size(qint32& value) { m_writer.writeI32(value); }
    void position(qint32& value) { m_writer.writeI32(value); }
    void optionalSize(std::optional<qint32>& value) { m_writer.writeI32(value.value_or(0)); }

    template <size_t N> void widths(std::array<qint32, N>& values, qint32 = 0)
    {
        for (qint32 value : values)
            m_writer.writeI32(value);
    }

    void countedWidths(std::optional<std::vector<qint32>>& values)
    {
        const std::vector<qint32> columns = values.value_or(std::vector<qint32>());
        m_writer.writeI32(qint32(columns.size()));
        for (qint32 value : columns)
            m_writer.writeI32(value);
    }

private:
    ByteWriter& m_writer;
};

template <class Io> void shortcutFields(Io& io, computerSettingRecord_Memory& record, int first, int last)
{
    for (int entry = first; entry <= last; ++entry)
        io.text(record.commandShortcut[entry]);
}

template <class Io> void boundsFields(Io& io, WindowBounds& bounds)
{
    io.size(bounds.width);
    io.size(bounds.height);
    io.position(bounds.left);
    io.position(bounds.top);
}

// The project tree (state, floating window, width of `leftPanel`) and the check log (state,
// floating window, height of `bottomPanel`) are stored alike.
template <class Io> void panelFields(Io& io, std::optional<DockablePanel>& panel)
{
    DockablePanel value = panel.value_or(DockablePanel());
    io.integer(value.state);
    boundsFields(io, value.window);
    io.size(value.dockedSize);
    panel = value;
}

template <class Io> void logFilterFields(Io& io, LogFilter& filter)
{
    io.flag(filter.visaLoggFel);
    io.flag(filter.visaLoggVarningar);
    io.flag(filter.visaLoggTips);
}

// The general part, from byte 49 up to the layout marker. Its first three values are read
// into the record's check log filter; the writer puts the check log window's boxes there.
template <class Io> void generalPartFields(Io& io, ComputerSettingsContent& content)
{
    computerSettingRecord_Memory& r = content.computerSetting;
    io.flag(r.pTest_visaFel);
    io.flag(r.pTest_visaVarningar);
    io.flag(r.pTest_visaTips);
    io.text(content.reservedString);
    io.text(content.languageFilePath);
    io.color(r.color32_background);
    io.color(r.color32_cross);
    io.reservedInt();
    io.color(r.color32_draw_edit_object);
    io.color(r.color_draw_edit_object_xnor); // derived again after reading
    io.color(r.color32_edit_object);
    io.color(r.color_edit_object_xnor);
    io.color(r.color32_empty);
    io.color(r.color32_font_support_lines);
    io.color(r.color32_foreground);
    io.color(r.color32_preview_background);
    io.color(r.color32_preview_foreground);
    io.color(r.color32_project_tree);
    io.color(r.color32_selection);
    io.color(r.color32_selection_window);
    io.color(r.color_selection_window_xnor);
    io.color(r.color_selection_xnor);
    for (QString* text : { &r.foretag_namn, &r.foretag_faktura_adress1, &r.foretag_faktura_adress2,
             &r.foretag_faktura_adress3, &r.foretag_fax, &r.foretag_lev_adress1, &r.foretag_lev_adress2,
             &r.foretag_lev_adress3, &r.foretag_org_nummer, &r.foretag_telefon, &r.foretag_web_adress })
        io.text(*text);
    io.flag(r.arkivera_projektVidAvslut);
    io.reservedFlag();
    io.flag(r.arkivera_projektVidAvslut_symbib);
    io.flag(r.arkivera_projektVidAvslut_symbibAnvanda);
    io.integer(r.arkivera_projektXminuter);
    io.reservedFlag();
    io.flag(r.arkivera_projektXminuter_symbib);
    io.flag(r.arkivera_projektXminuter_symbibAnvanda);
    io.flag(r.askBeforeDelete);
    io.integer(r.capsLockFocus);
    io.integer(r.capsLockLostFocus);
    io.flag(r.doNotShowDeletedDB);
    io.flag(r.editContinueNewSymbol);
    io.flag(r.fortsattPartVidInfoga);
    io.flag(r.internet_kontrollera_ny_version);
    io.flag(r.invert_selekt);
    io.text(r.namn_Ground);
    io.text(r.namn_Shield);
    io.flag(r.openNewPage);
    io.integer(r.origoPixel);
    for (bool* flag : { &r.samma_plintrad_nasta_nummer, &r.showRef, &r.showSID, &r.test_project_open,
             &r.useIOtextForm, &r.valjAutoPartVidPaste, &r.visa_databas_filID })
        io.flag(*flag);
    for (QString* text : { &r.anvandare_fullname, &r.anvandare_initialer, &r.anvandare_titel,
             &r.anvandare_email, &r.anvandare_telefon, &r.anvandare_mobil, &r.anvandare_fax })
        io.text(*text);
}

// The window-layout block up to the shortcut marker: the same in every version.
template <class Io>
void layoutFieldsBeforeShortcutMarker(Io& io, computerSettingRecord_Memory& record, WindowLayout& layout)
{
    GridColumnWidths& c = layout.columns;
    panelFields(io, layout.projectTree);
    panelFields(io, layout.checkLog);
    io.widths(c.loggMMGrid);
    io.widths(c.connectionGrid);
    io.widths(c.grid1);
    io.widths(c.symbolTextGrid);
    io.widths(c.kompLista);
    io.widths(c.editModule);
    io.widths(c.gravyrSelekt);
    io.widths(c.symbolGravyrRader);
    io.widths(c.DIP_grid);
    LogFilter filter = layout.logFilter.value_or(LogFilter());
    logFilterFields(io, filter);
    layout.logFilter = filter;
    io.flag(record.show_menuBar);
    shortcutFields(io, record, 1, kShortcutsBeforeMarker);
}

// The window-layout block after the shortcut marker; each version added fields at its end.
template <class Io>
void layoutFieldsAfterShortcutMarker(Io& io, computerSettingRecord_Memory& record, WindowLayout& layout)
{
    using V = LayoutVariant;
    GridColumnWidths& c = layout.columns;
    io.widths(c.shortcutGrid);
    io.text(layout.macroFolder);
    io.widths(c.filerGrid, 60);
    io.widths(c.positionerXY, 60);
    io.widths(c.layoutGrid, 100);
    io.widths(c.manTexter, 40);
    io.widths(c.gravyrSkylt, 50);
    io.widths(c.layoutGravyrRader, 50);
    io.flag(record.show_PageDesc);
    if (!io.has(V::V2_0_1))
        return;
    shortcutFields(io, record, 140, 140);
    io.flag(record.quelt_use_font_from_project);
    io.integer(record.quelt_use_font_size);
    io.integer(record.save_DB_backup_files);
    io.widths(c.ioGrid);
    if (!io.has(V::V2_0_2))
        return;
    shortcutFields(io, record, 141, 142);
    if (!io.has(V::V2_0_3))
        return;
    io.flag(record.open_maximized);
    io.size(record.open_width);
    io.size(record.open_height);
    io.position(record.open_left);
    io.position(record.open_top);
    io.integer(record.open_monitor);
    if (!io.has(V::V2_0_4))
        return;
    shortcutFields(io, record, 143, 143);
    if (!io.has(V::V2_1_4))
        return;
    shortcutFields(io, record, 144, 147);
    if (!io.has(V::V2_2_1))
        return;
    io.flag(record.keep_searchSymbib_opened);
    io.integer(record.keep_archive_files_in_folder);
    if (!io.has(V::V2_3_0))
        return;
    shortcutFields(io, record, 148, 152);
    io.countedWidths(layout.translationFilterColumns);
    io.optionalSize(layout.editSymbolWidth);
    io.optionalSize(layout.editSymbolHeight);
    if (!io.has(V::V2_3_1))
        return;
    // The tool panel side the program saw when it wrote the file, to restore once.
    io.byte(layout.toolPanelSide);
    if constexpr (Io::kReading)
        record.menu_position_not_saved = layout.toolPanelSide;
    io.optionalSize(layout.panelLeftToolsWidth);
    io.optionalSize(layout.panelRightToolsWidth);
    io.flag(record.startup_window_remember);
    if (!io.has(V::V2_3_2))
        return;
    io.flag(record.show_instLocFunc_projectTree);
    std::array<qint32, 6> instLocFunc = layout.instLocFuncColumns.value_or(std::array<qint32, 6> {});
    io.widths(instLocFunc);
    layout.instLocFuncColumns = instLocFunc;
}

bool readMarker(ByteReader& reader, qint32 marker)
{
    return reader.i32() == marker && reader.ok();
}

} // namespace

std::optional<LayoutVariant> layoutVariantFor(SettingsFileVersion version)
{
    using V = LayoutVariant;
    if (version.major != 2)
        return std::nullopt;
    const int b = version.build;
    switch (version.minor) {
    case 0:
        if (b <= 3)
            return std::array { V::V2_0_0, V::V2_0_1, V::V2_0_2, V::V2_0_3 }[b];
        if (b <= 6)
            return V::V2_0_4;
        return std::nullopt;
    case 1:
        if (b <= 3)
            return V::V2_0_4;
        if (b == 4)
            return V::V2_1_4;
        return std::nullopt;
    case 2:
        if (b == 0)
            return V::V2_1_4;
        if (b <= 5)
            return V::V2_2_1;
        return std::nullopt;
    case 3:
        if (b <= 2)
            return std::array { V::V2_3_0, V::V2_3_1, V::V2_3_2 }[b];
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

bool isAcceptedSettingsVersion(SettingsFileVersion version)
{
    return layoutVariantFor(version).has_value();
}

SettingsProbe probeSettingsBytes(const QByteArray& bytes)
{
    ByteReader reader(bytes);
    SettingsProbe probe;
    reader.u8(); // firstTime
    if (!readMarker(reader, kSettingsMagic)) {
        probe.status = SettingsFileStatus::BadMagic;
        return probe;
    }
    SettingsFileVersion version;
    version.major = reader.u8();
    version.minor = reader.u8();
    version.build = reader.u8();
    if (!reader.ok()) {
        probe.status = SettingsFileStatus::Truncated;
        return probe;
    }
    probe.version = version;
    probe.status
        = isAcceptedSettingsVersion(version) ? SettingsFileStatus::Ok : SettingsFileStatus::UnknownVersion;
    return probe;
}

SettingsFileStatus readSettingsGeneralPart(ByteReader& reader, ComputerSettingsContent& content)
{
    const SettingsProbe probe = probeSettingsBytes(reader.data());
    if (probe.status != SettingsFileStatus::Ok)
        return probe.status;

    ComputerSettingsContent read = content;
    read.version = probe.version;
    reader.seek(0);
    read.computerSetting.firstTime = reader.u8() == 1;
    reader.seek(kReservedBlockOffset);
    reader.readBytes(kSettingsReservedBlockSize, read.reservedBlock);
    reader.seek(kLanguageIndexOffset);
    read.languageIndex = reader.u8();
    FieldReader io(reader, LayoutVariant::V2_3_2);
    generalPartFields(io, read);
    const qint32 marker = reader.i32();
    if (!reader.ok())
        return SettingsFileStatus::Truncated;

    derive_windows_colors(read.computerSetting);
    content = std::move(read);
    return marker == kLayoutMarker ? SettingsFileStatus::Ok : SettingsFileStatus::BadLayoutMarker;
}

void setWindowLayoutDefaults(computerSettingRecord_Memory& record, WindowLayout& layout)
{
    layout = WindowLayout();
    set_computerSetting_layout_defaults(record);
}

SettingsFileStatus readWindowLayoutBlock(
    ByteReader& reader, LayoutVariant variant, computerSettingRecord_Memory& record, WindowLayout& layout)
{
    // Each part is read into copies and kept only when the file held all of it.
    computerSettingRecord_Memory readRecord = record;
    WindowLayout readLayout = layout;
    FieldReader io(reader, variant);
    layoutFieldsBeforeShortcutMarker(io, readRecord, readLayout);
    if (!reader.ok())
        return SettingsFileStatus::Truncated;
    record = readRecord;
    layout = readLayout;
    const qint32 shortcutMarker = reader.i32();
    if (!reader.ok())
        return SettingsFileStatus::Truncated;
    if (shortcutMarker != kShortcutMarker)
        return SettingsFileStatus::BadShortcutMarker;

    layoutFieldsAfterShortcutMarker(io, readRecord, readLayout);
    if (!reader.ok())
        return SettingsFileStatus::Truncated;
    record = std::move(readRecord);
    layout = std::move(readLayout);
    const qint32 endMarker = reader.i32();
    if (!reader.ok())
        return SettingsFileStatus::Truncated;
    return endMarker == kSettingsEndMarker ? SettingsFileStatus::Ok : SettingsFileStatus::BadEndMarker;
}

SettingsFileStatus parseComputerSettings(const QByteArray& bytes, ComputerSettingsContent& content)
{
    ByteReader reader(bytes);
    const SettingsFileStatus general = readSettingsGeneralPart(reader, content);
    if (general != SettingsFileStatus::Ok)
        return general;
    setWindowLayoutDefaults(content.computerSetting, content.windowLayout);
    return readWindowLayoutBlock(
        reader, *layoutVariantFor(content.version), content.computerSetting, content.windowLayout);
}

std::optional<QByteArray> writeComputerSettingsBytes(const ComputerSettingsContent& content)
{
    ComputerSettingsContent c = content;
    computerSettingRecord_Memory& r = c.computerSetting;
    // The check log filter is written twice, both times from the check log window's boxes.
    if (c.windowLayout.logFilter) {
        r.pTest_visaFel = c.windowLayout.logFilter->visaLoggFel;
        r.pTest_visaVarningar = c.windowLayout.logFilter->visaLoggVarningar;
        r.pTest_visaTips = c.windowLayout.logFilter->visaLoggTips;
    } else {
        c.windowLayout.logFilter = LogFilter { r.pTest_visaFel, r.pTest_visaVarningar, r.pTest_visaTips };
    }

    ByteWriter writer;
    writer.writeBool(r.firstTime);
    writer.writeI32(kSettingsMagic);
    writer.writeU8(kSettingsFileVersion.major);
    writer.writeU8(kSettingsFileVersion.minor);
    writer.writeU8(kSettingsFileVersion.build);
    for (qint32 value : kHeaderInts)
        writer.writeI32(value);
    QByteArray reserved = c.reservedBlock.left(kSettingsReservedBlockSize);
    reserved.append(QByteArray(kSettingsReservedBlockSize - reserved.size(), '\0'));
    writer.writeBytes(reserved);
    writer.writeU8(c.languageIndex);

    FieldWriter io(writer);
    generalPartFields(io, c);
    writer.writeI32(kLayoutMarker);
    layoutFieldsBeforeShortcutMarker(io, r, c.windowLayout);
    writer.writeI32(kShortcutMarker);
    layoutFieldsAfterShortcutMarker(io, r, c.windowLayout);
    writer.writeI32(kSettingsEndMarker);
    if (!writer.ok())
        return std::nullopt;
    return writer.take();
}

QString resolveLanguageFilePath(const QString& stored, const QString& folder)
{
    if (stored.isEmpty() || stored.startsWith(QLatin1Char('/')))
        return stored;
    return folder + stored;
}

QString storedLanguageFilePath(const QString& path, const QString& folder)
{
    if (!folder.isEmpty() && path.startsWith(folder) && path.size() > folder.size())
        return path.mid(folder.size());
    return path;
}

namespace
{

// The whole settings file; when it cannot be read, or cannot be written back (the settings of
// this run would be lost at its end), the primitives' open shows their message.
std::optional<ByteReader> loadSettingsFile()
{
    std::optional<ByteReader> file = ByteReader::fromFile(settingsByteFile.path);
    if (file && settingsFileWritable(settingsByteFile.path))
        return file;
    if (byteFile_open())
        byteFile_close(); // usable again a moment later: still a failed read
    return std::nullopt;
}

// The program-wide values as the writer takes them.
ComputerSettingsContent currentSettingsContent()
{
    ComputerSettingsContent content;
    content.computerSetting = programSettings().computerSetting;
    content.languageIndex = quint8(programSettings().languageIndex);
    content.languageFilePath = storedLanguageFilePath(languageFilePath, programSettings().programFolder);
    content.reservedBlock = settingsFileState.reservedBlock;
    content.reservedString = settingsFileState.reservedString;
    content.windowLayout = settingsFileState.windowLayout;
    return content;
}

// Overwrites the existing file from byte 0 through the settings byte file, which replaces
// it atomically and keeps any old bytes beyond the new end marker.
bool overwriteSettingsFile(const QByteArray& bytes)
{
    if (!byteFile_open())
        return false;
    for (char byte : bytes)
        byteFile_write_byte(quint8(byte));
    return byteFile_close();
}

} // namespace

void resetSettingsFileState()
{
    settingsFileState = SettingsFileState();
    languageFilePath.clear();
}

SettingsProbe probe_computer_settings()
{
    const std::optional<ByteReader> file = loadSettingsFile();
    if (!file)
        return SettingsProbe { SettingsFileStatus::CannotOpen, {} };
    return probeSettingsBytes(file->data());
}

SettingsFileStatus read_computer_settings()
{
    settingsFileState.layoutBlockPosition = 0;
    std::optional<ByteReader> file = loadSettingsFile();
    if (!file)
        return SettingsFileStatus::CannotOpen;
    ComputerSettingsContent content;
    content.computerSetting = programSettings().computerSetting;
    const SettingsFileStatus status = readSettingsGeneralPart(*file, content);
    // A wrong layout marker still leaves what was read in place; the start-up then ends.
    if (status != SettingsFileStatus::Ok && status != SettingsFileStatus::BadLayoutMarker)
        return status;
    programSettings().computerSetting = content.computerSetting;
    programSettings().languageIndex = content.languageIndex;
    languageFilePath = resolveLanguageFilePath(content.languageFilePath, programSettings().programFolder);
    settingsFileState.reservedBlock = content.reservedBlock;
    settingsFileState.reservedString = content.reservedString;
    if (status == SettingsFileStatus::Ok)
        settingsFileState.layoutBlockPosition = file->pos();
    return status;
}

void set_default_window_layout()
{
    setWindowLayoutDefaults(programSettings().computerSetting, settingsFileState.windowLayout);
}

SettingsFileStatus read_window_layout(SettingsFileVersion version)
{
    const std::optional<LayoutVariant> variant = layoutVariantFor(version);
    if (!variant)
        return SettingsFileStatus::UnknownVersion;
    std::optional<ByteReader> file = loadSettingsFile();
    if (!file)
        return SettingsFileStatus::CannotOpen;
    if (settingsFileState.layoutBlockPosition <= 0)
        return SettingsFileStatus::NoLayoutBlock;
    if (!file->seek(settingsFileState.layoutBlockPosition))
        return SettingsFileStatus::Truncated;
    const SettingsFileStatus status = readWindowLayoutBlock(
        *file, *variant, programSettings().computerSetting, settingsFileState.windowLayout);
    // The insert-macro dialog opens on the program folder when the remembered folder is gone.
    QString& macroFolder = settingsFileState.windowLayout.macroFolder;
    if (!macroFolder.isEmpty() && !QFileInfo(macroFolder).isDir())
        macroFolder = programSettings().programFolder;
    return status;
}

SettingsFileStatus tbW_spara_computer_settings()
{
    const std::optional<QByteArray> bytes = writeComputerSettingsBytes(currentSettingsContent());
    if (!bytes || !overwriteSettingsFile(*bytes)) {
        showPlainMessage(QStringLiteral("Quelt"), QStringLiteral("tbW_spara_computer_settings FAILED"));
        return SettingsFileStatus::CannotWrite;
    }
    return SettingsFileStatus::Ok;
}
