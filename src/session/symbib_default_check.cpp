// The check of the library open for editing before it is written.
#include "session/symbib_default_check.h"

#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/error_service.h"
#include "model/progress_service.h"
#include "model/symbib_types.h"

namespace
{

constexpr int kSaveLibraryJob = 13;
constexpr int kStepPerObject = 88;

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

Finding checkObject(qint32 id)
{
    const symbibIndexEntry& e = *objectEntry(id);
    if (hasAlternativeKind(e.typ) && e.alternativ > 0) {
        const symbibIndexEntry* alternative = objectEntry(e.alternativ);
        if (!alternative || alternative->status != 0)
            return { errAlternativeNotNormal, objectName(id),
                alternative ? objectName(e.alternativ) : QString() };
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
    if (library.entryCount() < 1 || library.index[0].status != symbib_container_magic)
        return false;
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
