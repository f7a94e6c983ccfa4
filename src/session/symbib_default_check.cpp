// The check of the library open for editing before it is written.
#include "session/symbib_default_check.h"

#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/bib_id.h"
#include "model/error_service.h"
#include "model/progress_service.h"
#include "model/symbib_state.h"
#include "model/symbib_types.h"
#include "model/translation_slots.h"

#include <QDir>

namespace
{

constexpr int kSaveLibraryJob = 13;
constexpr int kStepPerObject = 88;
// "The library file ##1 is not valid."
constexpr int kInvalidLibraryError = 542;

constexpr int kDefaultUnitField = 2;
constexpr int kDefaultWeightUnitField = 4;

enum : int {
    errAlternativeNotNormal = 858,
    errHeadConnections = 870,
    errHeadEditable = 871,
    errHeadGroups = 872,
    errHeadGroupSizes = 873,
    errHeadIoPoints = 874,
    errBlockNotOwn = 876,
    errHeadIoConnections = 919,
    errHeadDipSwitches = 947,
};

// Status of a library object: normal, withdrawn (still valid where used) or deleted.
constexpr qint32 kWithdrawn = 1;
constexpr qint32 kDeleted = 2;

struct Finding {
    int error = 0;
    QString text1, text2;
};

const symbibIndexEntry* objectEntry(qint32 id)
{
    const symbib_slot& s = symbibSlot(1);
    return id >= 2 && s.hasEntry(id) ? &s.index[size_t(id)] : nullptr;
}

QString objectName(qint32 id)
{
    return symbib_get_symbolBib(1, id).symbolNamn;
}

// A warning is shown at once, with the progress window out of its way.
void warn(int nr, const QString& text1, const QString& text2 = {})
{
    utskriftProgress().pausForm();
    TerrorMsg& message = errorMsg();
    message.text1 = text1;
    message.text2 = text2;
    message.visa(nr);
    utskriftProgress().reShowForm();
}

// A default unit: it must name a unit; a withdrawn one only warns.
Finding checkDefaultUnit(qint32 ref, int notUnit, int deleted, int withdrawn)
{
    const symbibIndexEntry* e = objectEntry(ref);
    if (!e || e->typ != symbibTyp_unit)
        return { notUnit, {}, {} };
    if (e->status == kDeleted)
        return { deleted, objectName(ref), {} };
    if (e->status == kWithdrawn)
        warn(withdrawn, objectName(ref));
    return {};
}

bool hasAlternativeKind(qint32 typ)
{
    return (typ >= 80 && typ <= 83) || (typ >= 140 && typ <= 145) || (typ >= 148 && typ <= 158) || typ == 160
        || typ == 162 || typ == 191 || typ == 194 || typ == 196 || typ == 210 || typ == 216;
}

bool hasVariantBlocks(qint32 typ)
{
    return (typ >= 80 && typ <= 83) || (typ >= 140 && typ <= 145) || typ == 148 || typ == 149 || typ == 158
        || typ == 160 || typ == 162 || typ == 164 || typ == 194 || typ == 198 || typ == 200;
}

bool hasCountedHead(qint32 typ)
{
    return (typ >= 140 && typ <= 143) || typ == 148 || typ == 149;
}

// The first value of a variant's block head that differs from the object's header: its error.
int headDifference(const symbibBlockHead& head, const symbolBib_v200& h)
{
    if (head.info_connections != h.info_connections)
        return errHeadConnections;
    if (head.info_editable != h.info_editable)
        return errHeadEditable;
    if (head.info_groups != h.info_groups)
        return errHeadGroups;
    for (int g = 1; g <= std::min(h.info_groups, 50); ++g) {
        if (head.info_groupAntal[size_t(g)] != h.info_groupAntal[size_t(g)])
            return errHeadGroupSizes;
    }
    if (head.info_DIPswitchar != h.info_DIPswitchar)
        return errHeadDipSwitches;
    if (head.info_ioPunkter2 != h.info_ioPunkter2)
        return errHeadIoPoints;
    if (head.info_ioAnslutningar != h.info_ioAnslutningar)
        return errHeadIoConnections;
    return 0;
}

// The name a message gives a referenced object: a company's description in the display
// language, any other object's name.
QString referenceName(qint32 id)
{
    if (!objectEntry(id))
        return QString::number(id);
    const symbolBib_v200 h = symbib_get_symbolBib(1, id);
    return h.typ == symbibTyp_company ? translation_get_text(1, -1, h.beskrivning) : h.symbolNamn;
}

// The messages of one reference: not of the wanted kind, deleted, and withdrawn (a warning;
// 0 when a withdrawn object may be named without one).
struct ReferenceRule {
    bool (*kindOk)(qint32 typ);
    int notKind;
    int deleted;
    int withdrawn;
};

// Checks reference `ref` of object `name` when it is set: its finding, warning at once of a
// withdrawn object.
Finding checkReference(qint32 ref, const QString& name, const ReferenceRule& rule)
{
    if (ref <= 0)
        return {};
    const symbibIndexEntry* target = objectEntry(ref);
    if (!target || !rule.kindOk(target->typ))
        return { rule.notKind, name, target ? referenceName(ref) : QString::number(ref) };
    if (target->status == kDeleted)
        return { rule.deleted, name, referenceName(ref) };
    if (target->status == kWithdrawn && rule.withdrawn != 0)
        warn(rule.withdrawn, name, referenceName(ref));
    return {};
}

bool isCompany(qint32 t)
{
    return t == symbibTyp_company;
}
bool isCurrency(qint32 t)
{
    return t == symbibTyp_currency;
}
bool isComponentGroup(qint32 t)
{
    return t == symbibTyp_componentGroup;
}
bool isLayoutSymbol(qint32 t)
{
    return t == symbibTyp_layoutSymbol;
}
bool isPageFormat(qint32 t)
{
    return t == symbibTyp_pageFormat;
}
// The symbols a component can be drawn with.
bool isComponentSymbol(qint32 t)
{
    return (t >= 80 && t <= 83) || (t >= 140 && t <= 145) || t == 148 || t == 149 || t == 160 || t == 162;
}
// A drawing header that is a template (page type 9).
bool isTemplateHeader(qint32 id)
{
    const symbibIndexEntry* e = objectEntry(id);
    return e && e->typ == symbibTyp_drawingHeader && e->info_symID == 9;
}

// The references of a component, a cable type or a wire type, in the order they are checked.
Finding checkFamilyReferences(const symbolBib_v200& h)
{
    struct Rules {
        ReferenceRule maker, supplier, currency;
    };
    const Rules rules = h.typ == symbibTyp_component
        ? Rules { { isCompany, 890, 891, 931 }, { isCompany, 892, 893, 931 }, { isCurrency, 898, 899, 936 } }
        : h.typ == symbibTyp_cableType
        ? Rules { { isCompany, 900, 901, 931 }, { isCompany, 902, 903, 931 }, { isCurrency, 904, 905, 937 } }
        : Rules { { isCompany, 908, 909, 931 }, { isCompany, 910, 911, 931 }, { isCurrency, 912, 913, 938 } };
    Finding f;
    if (h.typ == symbibTyp_component) {
        f = checkReference(h.info_ioPunkter2, h.symbolNamn, { isComponentGroup, 878, 879, 932 });
        if (f.error == 0)
            f = checkReference(h.info_symID, h.symbolNamn, rules.maker);
        if (f.error == 0)
            f = checkReference(h.info_connections, h.symbolNamn, rules.supplier);
        if (f.error == 0)
            f = checkReference(h.info_groups, h.symbolNamn, { isComponentSymbol, 894, 895, 0 });
        if (f.error == 0)
            f = checkReference(h.info_groupAntal[7], h.symbolNamn, { isLayoutSymbol, 896, 897, 0 });
        if (f.error == 0)
            f = checkReference(h.info_editable, h.symbolNamn, rules.currency);
        return f;
    }
    f = checkReference(h.info_symID, h.symbolNamn, rules.maker);
    if (f.error == 0)
        f = checkReference(h.info_connections, h.symbolNamn, rules.supplier);
    if (f.error == 0)
        f = checkReference(h.info_editable, h.symbolNamn, rules.currency);
    // A withdrawn or deleted type must point its users at a normal one.
    if (f.error == 0 && (h.status == kWithdrawn || h.status == kDeleted) && h.alternativ > 0) {
        const symbibIndexEntry* alternative = objectEntry(h.alternativ);
        if (!alternative || alternative->status != 0)
            f = { h.typ == symbibTyp_cableType ? 923 : 924, h.symbolNamn, referenceName(h.alternativ) };
    }
    return f;
}

// A drawing header's page: a page format of this library, or a template header of it.
Finding checkDrawingHeader(const symbolBib_v200& h)
{
    const qint32 ref = h.info_ioPunkter2;
    if (ref <= 0)
        return {};
    const qint32 record = bibID_get_record(ref);
    switch (bibID_get_library(ref)) {
    case 1:
        return checkReference(record, h.symbolNamn, { isPageFormat, 933, 935, 934 });
    case 2: {
        const symbibIndexEntry* e = objectEntry(record);
        if (!isTemplateHeader(record))
            return { 953, h.symbolNamn, e ? referenceName(record) : QString() };
        return checkReference(record, h.symbolNamn, { [](qint32) { return true; }, 953, 955, 954 });
    }
    default:
        return {};
    }
}

Finding checkObject(qint32 id)
{
    const symbibIndexEntry& e = *objectEntry(id);
    if (hasAlternativeKind(e.typ) && e.alternativ > 0) {
        const symbibIndexEntry* alternative = objectEntry(e.alternativ);
        if (!alternative || alternative->status != 0)
            return { errAlternativeNotNormal, objectName(id),
                alternative ? objectName(e.alternativ) : QString() };
    }
    // References to other objects of the library.
    if (e.typ == symbibTyp_component || e.typ == symbibTyp_cableType || e.typ == symbibTyp_wireType
        || e.typ == symbibTyp_drawingHeader || e.typ == symbibTyp_picture) {
        const symbolBib_v200 h = symbib_get_symbolBib(1, id);
        Finding f;
        if (h.typ == symbibTyp_drawingHeader)
            f = checkDrawingHeader(h);
        else if (h.typ == symbibTyp_picture)
            f = checkReference(h.info_groupAntal[3], h.symbolNamn, { isPageFormat, 951, 949, 950 });
        else if (h.typ == e.typ)
            f = checkFamilyReferences(h);
        if (f.error != 0)
            return f;
    }
    if (e.status != 0 && e.status != kWithdrawn)
        return {};
    if (hasVariantBlocks(e.typ)) {
        for (int v = 1; v <= symbib_count_variants(e.typ); ++v) {
            if (e.start_E1[size_t(v)] > 0 && !symbib_check_variant_head(id, v, e.typ))
                return { errBlockNotOwn, objectName(id), QString::number(v) };
        }
    }
    if (hasCountedHead(e.typ) || e.typ == 145) {
        const symbolBib_v200 h = symbib_get_symbolBib(1, id);
        ByteReader in(symbibSlot(1).stream);
        const int last = e.typ == 145 ? 4 : 8;
        for (int v = 1; v <= last; ++v) {
            symbibBlockHead head;
            if (e.start_E1[size_t(v)] <= 0 || !symbib_read_variant_head(1, id, v, in, head))
                continue;
            const int error = e.typ == 145 ? (head.info_editable != h.info_editable ? errHeadEditable : 0)
                                           : headDifference(head, h);
            if (error != 0)
                return { error, h.symbolNamn, QString::number(v) };
        }
    }
    return {};
}

} // namespace

bool symbib_check_variant_head(qint32 id, int variant, qint32 typ)
{
    const symbibIndexEntry* e = objectEntry(id);
    if (!e || e->typ != typ)
        return false;
    ByteReader in(symbibSlot(1).stream);
    symbibBlockHead head;
    return symbib_read_variant_head(1, id, variant, in, head);
}

bool symbib_check_default_refs(bool& cancelled)
{
    cancelled = false;
    const symbib_slot& library = symbibSlot(1);
    if (library.entryCount() < 1 || library.index[0].status != symbib_container_magic) {
        // A library whose entry 0 is damaged is not saved over the file it came from.
        errorMsg().text1 = QDir::toNativeSeparators(openSymbibPath);
        errorMsg().visa(kInvalidLibraryError);
        return false;
    }
    TutskriftProgress& progress = utskriftProgress();
    progress.utskriftTyp = kSaveLibraryJob;
    progress.visaForm();
    progress.setMaximum(ProgressBar::prep1, kStepPerObject * std::max(2, library.entryCount()));

    const std::array<qint32, 9> defaults = library.index[0].start_E1;
    Finding found = checkDefaultUnit(defaults[kDefaultUnitField], 927, 928, 940);
    progress.prep1_new_stepIt(kStepPerObject);
    if (found.error == 0)
        found = checkDefaultUnit(defaults[kDefaultWeightUnitField], 929, 930, 941);
    progress.prep1_new_stepIt(kStepPerObject);
    // The list of objects can shrink while a warning is up; it is read afresh every round.
    for (qint32 id = 2; found.error == 0 && id < symbibSlot(1).entryCount(); ++id) {
        found = checkObject(id);
        progress.prep1_new_stepIt(kStepPerObject);
        if (progress.isCancelled()) {
            cancelled = true;
            break;
        }
    }
    progress.taBortForm();
    if (found.error == 0)
        return !cancelled;
    TerrorMsg& message = errorMsg();
    message.text1 = found.text1;
    message.text2 = found.text2;
    message.visa(found.error);
    return false;
}
