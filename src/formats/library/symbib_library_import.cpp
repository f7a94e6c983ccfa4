// Copying objects of another library into the edited one through the copy buffer.
#include "formats/library/symbib_library_import.h"

#include "formats/library/drawing_head_properties.h"
#include "formats/library/symbib_cable_wire_types.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_container.h"
#include "formats/library/symbib_layout_symbols.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_picture_objects.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_upgrade.h"
#include "formats/library/symbib_variant_blocks.h"
#include "formats/library_file_probes.h"
#include "model/copy_buffer_a.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/symbib_object_kinds.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace
{

constexpr int kTarget = 1;

// The name of the symbols group of the library.
constexpr int kSymbolsText = 200;

// The newest library version this program writes.
constexpr qint32 kMajor = 2, kMinor = 3, kBuild = 2;

symbolBib_v200 headerOf(int slot, qint32 id)
{
    return symbib_get_symbolBib(slot, id);
}

// The object of slot 1 with the name of object `ref` of slot `from`, found the way each kind is
// named; 0 when `ref` is 0 or slot 1 has none.
qint32 companyInTarget(int from, qint32 ref)
{
    if (ref < 2 || symbib_get_index_typ(from, ref) != symbibTyp_company)
        return 0;
    const QString text = headerOf(from, ref).beskrivning[0];
    return text.isEmpty() ? 0 : foretag_find_by_text(kTarget, text);
}

qint32 namedInTarget(int from, qint32 ref, qint32 typ)
{
    if (ref < 2 || symbib_get_index_typ(from, ref) != typ)
        return 0;
    return finnsSymbibObjekt(headerOf(from, ref).symbolNamn, kTarget, typ, 0);
}

qint32 symbolInTarget(int from, qint32 ref, int kind)
{
    if (ref < 2 || !symbib_valid_slot(from) || !symbibSlot(from).hasEntry(ref))
        return 0;
    qint32 record = 0;
    return symbib_find_objekt_of_kind(kind, kTarget, headerOf(from, ref).symbolNamn, record) == 2 ? record
                                                                                                  : 0;
}

// The pass an object kind is copied in: what others refer to comes first. 0: not imported.
int passOf(qint32 typ)
{
    switch (typ) {
    case symbibTyp_dinRail:
    case symbibTyp_company:
    case symbibTyp_cableDuct:
    case symbibTyp_componentGroup:
    case symbibTyp_unit:
    case symbibTyp_pageFormat:
    case symbibTyp_currency:
        return 1;
    case symbibTyp_wireType:
    case symbibTyp_cableType:
    case symbibTyp_picture:
        return 2;
    case symbibTyp_engraving:
    case symbibTyp_component:
    case symbibTyp_layoutSymbol:
    case symbibTyp_drawingHeader:
        return 3;
    default:
        return symbib_is_symbol_kind(typ) ? 3 : 0;
    }
}

bool copyFamilyObject(int from, qint32 typ, qint32 id, const QDateTime& now)
{
    symbibObjectRecord record;
    if (symbib_object_copy(from, typ, id) != 0 || !symbib_object_paste_read(kTarget, typ, record))
        return false;
    return symbib_object_store(kTarget, 0, record, false, now) > 0;
}

bool copyComponent(int from, qint32 id, const QDateTime& now)
{
    komponentRecord source;
    komponentRecord record;
    if (!komponent_load(from, id, source) || komponent_copy(from, id) != 0
        || !komponent_paste_read(kTarget, record))
        return false;
    record.created = source.created;
    record.modified = source.modified;
    record.extra_datum = source.extra_datum;
    record.status = source.status;
    record.maker = companyInTarget(from, source.maker);
    record.supplier = companyInTarget(from, source.supplier);
    record.group = namedInTarget(from, source.group, symbibTyp_componentGroup);
    record.currency = namedInTarget(from, source.currency, symbibTyp_currency);
    record.symbol = symbolInTarget(from, source.symbol, 1);
    record.layoutSymbol = symbolInTarget(from, source.layoutSymbol, 6);
    record.alternative = 0;
    return komponent_spara(kTarget, 0, record, false, false, now) > 0;
}

qint32 unitInTarget(int from, qint32 ref)
{
    if (ref < 2 || symbib_get_index_typ(from, ref) != symbibTyp_unit)
        return 0;
    return enhet_find_by_name(kTarget, headerOf(from, ref).symbolNamn);
}

bool copyTypeObject(int from, qint32 typ, qint32 id, const QDateTime& now)
{
    symbibTypeObject source;
    symbibTypeObject object;
    if (!symbib_type_object_load(from, typ, id, source) || symbib_type_object_copy(from, typ, id) != 0
        || !symbib_type_object_paste_read(kTarget, object))
        return false;
    object.maker = companyInTarget(from, source.maker);
    object.supplier = companyInTarget(from, source.supplier);
    object.currency = namedInTarget(from, source.currency, symbibTyp_currency);
    object.alternative = 0;
    object.created = source.created;
    object.modified = source.modified;
    // Every unit of a row names an object of the source library: the size, the package and the
    // outer size unit all point at the edited library's unit of the same name, or at none.
    for (size_t r = 0; r < object.cableRows.size() && r < source.cableRows.size(); ++r) {
        auto& row = object.cableRows[r];
        const auto& was = source.cableRows[r];
        row.c4_unit = unitInTarget(from, was.c4_unit);
        row.c9_unit = unitInTarget(from, was.c9_unit);
        row.c15_unit = unitInTarget(from, was.c15_unit);
    }
    for (size_t r = 0; r < object.wireRows.size() && r < source.wireRows.size(); ++r) {
        auto& row = object.wireRows[r];
        const auto& was = source.wireRows[r];
        row.c2_unit = unitInTarget(from, was.c2_unit);
        row.c7_unit = unitInTarget(from, was.c7_unit);
        row.c13_unit = unitInTarget(from, was.c13_unit);
    }
    return symbib_type_object_store(kTarget, 0, object, false, now) > 0;
}

bool copyPicture(int from, qint32 id, const QDateTime& now)
{
    bitmapRecord source;
    bitmapRecord record;
    int error = 0;
    if (!bitmap_load(from, id, source) || bitmap_copy(from, id) != 0 || !bitmap_paste_read(record, error)
        || error != 0)
        return false;
    record.pageFormat = namedInTarget(from, source.pageFormat, symbibTyp_pageFormat);
    if (record.pageFormat == 0)
        record.pageFormat = symbib_get_default_pappersformat(kTarget);
    record.alternative = 0;
    record.created = source.created;
    record.modified = source.modified;
    return bitmap_spara(kTarget, 0, record, false, now, error) > 0;
}

// True when the object's index names graphics variants and none of them reads.
bool noVariantReads(int from, qint32 id)
{
    const symbibIndexEntry& entry = symbibSlot(from).index[size_t(id)];
    const bool hasVariants = std::any_of(
        entry.start_E1.begin() + 1, entry.start_E1.end(), [](qint32 position) { return position > 0; });
    return hasVariants && layoutSym_variants(from, id).empty();
}

enum class CopyResult { copied, failed, unreadable };

// The page format or drawing template a drawing header of slot `from` names, as the reference of
// the target's object of the same name; 0 when the target has none.
qint32 pageReferenceInTarget(int from, qint32 ref)
{
    if (ref > 0 && ref < kDrawingTemplateReference)
        return namedInTarget(from, ref, symbibTyp_pageFormat);
    const qint32 record = ref - kDrawingTemplateReference;
    if (ref <= 0 || record >= kDrawingTemplateReference)
        return 0;
    const qint32 header = namedInTarget(from, record, symbibTyp_drawingHeader);
    return header > 0 ? kDrawingTemplateReference + header : 0;
}

// A symbol or drawing header with its dates and every graphics variant that reads; the pictures
// in its graphics are pointed at the target's pictures of the same name (none when it has none).
// Its translated texts carry their languages and find their slots when the target reads them.
CopyResult copyGraphicObject(int from, qint32 typ, qint32 id)
{
    symbolBib_v200 h = headerOf(from, id);
    if (h.typ != typ)
        return CopyResult::failed;
    const symbibIndexEntry& entry = symbibSlot(from).index[size_t(id)];
    std::vector<std::optional<std::vector<symbolFil>>> variants(size_t(symbib_count_variants(typ)));
    bool hasVariants = false, anyRead = false;
    for (size_t v = 0; v < variants.size(); ++v) {
        // The positions are the source's; the new blocks get their own.
        h.start_E1[v + 1] = 0;
        if (entry.start_E1[v + 1] <= 0)
            continue;
        hasVariants = true;
        std::vector<symbolFil> elements;
        if (!symbib_read_variant(from, id, int(v) + 1, elements))
            continue;
        for (symbolFil& e : elements) {
            if (e.typ == 12)
                e.ref_ID = namedInTarget(from, e.ref_ID, symbibTyp_picture);
        }
        variants[v] = std::move(elements);
        anyRead = true;
    }
    // An object of which no variant reads would arrive as an empty shell: it is not copied.
    if (hasVariants && !anyRead)
        return CopyResult::unreadable;
    if (typ == symbibTyp_drawingHeader) {
        h.info_ioPunkter2 = pageReferenceInTarget(from, h.info_ioPunkter2);
        if (h.info_ioPunkter2 == 0)
            return CopyResult::failed;
    }
    h.revision = -1;
    h.alternativ = 0;
    h.edit_changed = true;
    return symbib_add_new_object(kTarget, h, variants) > 0 ? CopyResult::copied : CopyResult::failed;
}

// The import passes every object through copy buffer A; what the user had copied there is put
// back afterwards, so that an import does not replace it.
class KeptCopyBuffer
{
public:
    KeptCopyBuffer()
        : m_records(copyBufferA())
        , m_target(currentCopyTarget())
    {
    }
    ~KeptCopyBuffer()
    {
        copyBufferA() = m_records;
        set_currentCopyTarget(m_target);
    }
    KeptCopyBuffer(const KeptCopyBuffer&) = delete;
    KeptCopyBuffer& operator=(const KeptCopyBuffer&) = delete;

private:
    std::vector<copyRecord_Memory> m_records;
    QString m_target;
};

CopyResult copyObject(int from, qint32 typ, qint32 id, const QDateTime& now)
{
    if (typ == symbibTyp_component)
        return copyComponent(from, id, now) ? CopyResult::copied : CopyResult::failed;
    if (typ == symbibTyp_cableType || typ == symbibTyp_wireType)
        return copyTypeObject(from, typ, id, now) ? CopyResult::copied : CopyResult::failed;
    if (typ == symbibTyp_picture)
        return copyPicture(from, id, now) ? CopyResult::copied : CopyResult::failed;
    if (typ == symbibTyp_layoutSymbol) {
        // A layout symbol of which no variant reads would arrive as an empty shell that a second
        // import would copy again: it is not copied at all.
        if (noVariantReads(from, id))
            return CopyResult::unreadable;
        if (layoutSym_copy(from, id, 0) != 0)
            return CopyResult::failed;
        return layoutSym_paste(now) > 0 ? CopyResult::copied : CopyResult::failed;
    }
    if (typ == symbibTyp_drawingHeader || symbib_is_symbol_kind(typ))
        return copyGraphicObject(from, typ, id);
    if (symbib_object_kind(typ))
        return copyFamilyObject(from, typ, id, now) ? CopyResult::copied : CopyResult::failed;
    return CopyResult::failed;
}

} // namespace

symbibImportOpen symbibImport_open_source(
    const QString& path, const QString& tempFolder, int slot, QString& versionText)
{
    const int version = symbib_check_file_version(kMajor, kMinor, kBuild, path, versionText);
    if (version == symbibFileVersion_invalid)
        return symbibImportOpen::notLibrary;
    if (version == symbibFileVersion_newer)
        return symbibImportOpen::newer;
    QString source = path;
    if (version == symbibFileVersion_older) {
        // The upgrade rewrites the files it is given and renames old ones aside: it works on a
        // copy, so that the other library is left as it was. Only ordinary files are copied.
        const QString copy = QDir(tempFolder).filePath(QFileInfo(path).fileName());
        const QString bytes = path + QStringLiteral("00");
        if (!QDir().mkpath(tempFolder) || !copyFileAtomically(path, copy)
            || (QFile::exists(bytes) && !copyFileAtomically(bytes, copy + QStringLiteral("00")))
            || !symbibUpgrade_run(copy))
            return symbibImportOpen::upgradeFailed;
        source = copy;
    }
    symbib_reset_slot(slot);
    if (!symbib_open_slot(slot, source, true))
        return version == symbibFileVersion_older ? symbibImportOpen::upgradeFailed
                                                  : symbibImportOpen::notLibrary;
    // Reading the library's header object loads its translation languages, which the copies
    // carry each text by.
    symbib_get_symbolBib(slot, 0);
    return version == symbibFileVersion_older ? symbibImportOpen::upgraded : symbibImportOpen::opened;
}

bool symbibImport_exists_in_target(int from, qint32 id)
{
    if (!symbib_valid_slot(from) || id < 2 || !symbibSlot(from).hasEntry(id))
        return true;
    const qint32 typ = symbib_get_index_typ(from, id);
    if (typ <= 0 || passOf(typ) == 0)
        return true;
    const symbolBib_v200 h = headerOf(from, id);
    if (typ == symbibTyp_company)
        return companyInTarget(from, id) > 0;
    if (typ == symbibTyp_component || typ == symbibTyp_cableType || typ == symbibTyp_wireType) {
        // The same name counts only under the same maker; a maker the target lacks never matches.
        const qint32 maker = companyInTarget(from, symbibSlot(from).index[size_t(id)].info_symID);
        return maker > 0 && symbib_find_duplicate_name(kTarget, h.symbolNamn, typ, 0, maker) > 0;
    }
    if (typ == symbibTyp_layoutSymbol)
        return symbolInTarget(from, id, 6) > 0;
    if (symbib_is_symbol_kind(typ))
        return symbolInTarget(from, id, 1) > 0;
    return finnsSymbibObjekt(h.symbolNamn, kTarget, typ, 0) > 0;
}

QString symbibImport_existing_name(int from, qint32 id)
{
    if (!symbib_valid_slot(from) || id < 2 || !symbibSlot(from).hasEntry(id))
        return QString();
    const qint32 typ = symbib_get_index_typ(from, id);
    const symbolBib_v200 h = headerOf(from, id);
    if (typ == symbibTyp_company)
        return h.beskrivning[0];
    if (typ != symbibTyp_component && typ != symbibTyp_cableType && typ != symbibTyp_wireType)
        return h.symbolNamn;
    // The maker by the text the target's companies are matched by.
    const qint32 maker = symbibSlot(from).index[size_t(id)].info_symID;
    const bool company = maker >= 2 && symbibSlot(from).hasEntry(maker)
        && symbib_get_index_typ(from, maker) == symbibTyp_company;
    return h.symbolNamn + QStringLiteral(" - ")
        + (company ? headerOf(from, maker).beskrivning[0] : QString());
}

bool symbibImport_entry_texts(int from, qint32 id, QString& type, QString& name, QString& description)
{
    if (!symbib_valid_slot(from) || id < 2 || !symbibSlot(from).hasEntry(id))
        return false;
    const qint32 typ = symbib_get_index_typ(from, id);
    if (passOf(typ) == 0)
        return false;
    const symbolBib_v200 h = headerOf(from, id);
    const int language = programSettings().languageIndex;
    // Black boxes of every direction share one name.
    type = lang_get_text(get_symbibObjekt_typ_name_textNr(typ >= 80 && typ <= 83 ? 80 : typ), language);
    if (symbib_is_symbol_kind(typ))
        type = lang_get_text(kSymbolsText, language) + QStringLiteral(" - ") + type;
    name = typ == symbibTyp_company ? h.beskrivning[0] : h.symbolNamn;
    description = typ == symbibTyp_company ? QString() : h.beskrivning[0];
    return !type.isEmpty();
}

symbibImportResult symbibImport_run(int from, std::vector<qint32>& list, const QDateTime& now)
{
    symbibImportResult result;
    if (!symbib_valid_slot(from) || !symbib_valid_slot(kTarget))
        return result;
    const KeptCopyBuffer kept;
    for (int pass = 1; pass <= 3; ++pass) {
        for (size_t row = 0; row < list.size();) {
            const qint32 id = list[row];
            const qint32 typ = symbibSlot(from).hasEntry(id) && id >= 2 ? symbib_get_index_typ(from, id) : 0;
            if (passOf(typ) != pass) {
                ++row;
                continue;
            }
            const CopyResult copied = copyObject(from, typ, id, now);
            if (copied == CopyResult::failed) {
                ++row;
                continue;
            }
            if (copied == CopyResult::copied)
                ++result.copied;
            else
                result.unreadable.push_back(id);
            list.erase(list.begin() + std::ptrdiff_t(row));
        }
    }
    return result;
}
