// The record runs of the object families, each given once as a table of its records; one writer
// and one reader walk the tables. A placed symbol's run is several tables one after the other.
#include "editor/object_serialisers.h"

#include "editor/object_operations.h"
#include "formats/copy_target.h"
#include "formats/library/symbib_lookups.h"
#include "model/bib_id.h"
#include "model/copy_buffer_a.h"
#include "model/designation_lookups.h"
#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/store_row_helpers.h"
#include "model/store_rows.h"
#include "model/translation_array.h"
#include "model/translation_slots.h"
#include "model/undo_list.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <utility>

namespace
{

using RecordInt = qint32 copyRecord_Memory::*;

// Where a record field takes its value from.
enum class From {
    Constant, // the field's constant
    Value, // the object's field unchanged
    X, // the object's field minus the origin's x
    Y, // the object's field minus the origin's y
    Library, // a library reference: only its record number when the target is a macro file
    ExtraLanguages, // the number of translation slots in use besides slot 0, plus the constant
    Code, // the language code of the slot that the record of a language block carries
};

template <class R> struct Field {
    RecordInt to;
    From from;
    qint32 R::*value = nullptr;
    qint32 constant = 0;
    bool (*applies)(const R&) = nullptr; // the field is set only for objects where this holds
    // Set only in runs written to this destination; its constant tells a reader that the run
    // holds the records written only there.
    std::optional<CopyDestination> onlyInto {};
    // In place of `value`: the element that a repeated record stands for (an arrow of a
    // dimension, one of a layout object's texts), by the repetition's index.
    qint32& (*element)(R&, int) = nullptr;
    // In place of `value`: a flag, written as 1 or 0 and read back as true for 1.
    bool& (*flag)(R&, int) = nullptr;
};

// Which translation slots a record stands for: none (one record), slot 0 alone, the further
// slots in use (1 to 15 with a language code above 0), slot 0 and the further slots, or all 16.
enum class Slots { None, Base, Further, Used, All };

template <class R> struct Record {
    bool reset = false; // starts as a reset record instead of carrying the record before
    bool active = false; // `aktiv` of a reset record
    bool main = false; // carries the common tail: active, undo step, undo kind, store row, undo id
    std::vector<Field<R>> fields;
    QString R::*text = nullptr; // the record's text, written and read back
    QString (*textOf)(const R&) = nullptr; // a text written only: a name the paste resolves
    Slots block = Slots::None;
    translationArray15 R::*languages = nullptr; // the translated text of a language block
    translationArray15 R::*secondLanguages = nullptr; // a second text, one record after each slot's first
    std::optional<CopyDestination> onlyInto {}; // written only when the target is this destination
    // A repeated record: written once per element, as many times as this gives for the object
    // (read back from the fields that earlier records carried); a count outside 0 to
    // `repeatLimit` marks a damaged run.
    int (*repeat)(const R&) = nullptr;
    int repeatLimit = 0;
    // A count above the limit is read as the limit (the writer never writes more records than
    // that) instead of marking the run damaged.
    bool clampToLimit = false;
    // The translated text of a repeated record's language block, by the repetition's index.
    translationArray15& (*languagesAt)(R&, int) = nullptr;
    // The repetition runs inside each slot of the language block (lines of an engraving, then
    // its comment, per language) instead of around the whole block.
    bool repeatWithinSlot = false;
    // In place of `text`: a text the record carries and reads back, by the repetition's index.
    QString& (*textAt)(R&, int) = nullptr;
};

template <class R> struct Run {
    qint32 R::*undoID = nullptr; // the object's undo id; 0 in the tail when absent
    std::vector<Record<R>> records;
    qint32& (*undoIDOf)(R&) = nullptr; // in place of `undoID`, for runs over several records
};

template <class R> Field<R> constant(RecordInt to, qint32 value)
{
    return { to, From::Constant, nullptr, value };
}

template <class R>
Field<R> field(RecordInt to, From from, qint32 R::*value, bool (*applies)(const R&) = nullptr)
{
    return { to, from, value, 0, applies };
}

template <class R> Field<R> zero(RecordInt to)
{
    return constant<R>(to, 0);
}

template <class R>
Field<R> element(RecordInt to, From from, qint32& (*at)(R&, int), bool (*applies)(const R&) = nullptr)
{
    Field<R> f { to, from, nullptr, 0, applies };
    f.element = at;
    return f;
}

// A value written into undo entries only, after the field's zero for every other destination:
// the rows an object had, which undo and redo give it back.
template <class R> Field<R> undoOnly(RecordInt to, qint32& (*at)(R&, int))
{
    Field<R> f = element<R>(to, From::Value, at);
    f.onlyInto = CopyDestination::UndoList;
    return f;
}

template <class R> Field<R> flag(RecordInt to, bool& (*at)(R&, int))
{
    Field<R> f { to, From::Value };
    f.flag = at;
    return f;
}

// The field's value in the object, for the repetition `index` (0 outside repeated records).
template <class R> qint32 valueOf(const Field<R>& f, R& object, int index)
{
    if (f.flag)
        return f.flag(object, index) ? 1 : 0;
    return f.element ? f.element(object, index) : object.*f.value;
}

template <class R> void setValue(const Field<R>& f, R& object, int index, qint32 value)
{
    if (f.flag)
        f.flag(object, index) = value == 1;
    else if (f.element)
        f.element(object, index) = value;
    else
        object.*f.value = value;
}

std::vector<int> usedSlots(Slots block)
{
    std::vector<int> result;
    if (block == Slots::All) {
        for (int slot = 0; slot < kTranslationSlots; ++slot)
            result.push_back(slot);
    }
    if (block == Slots::Base || block == Slots::Used)
        result.push_back(0);
    if (block == Slots::Further || block == Slots::Used) {
        for (int slot = 1; slot < kTranslationSlots; ++slot) {
            if (doc().projectSetting.translationLang[size_t(slot)] > 0)
                result.push_back(slot);
        }
    }
    return result;
}

// Writes the run of `object`, whose main record names `row` as its store row. A run written as
// one part of a longer run continues from the `carried` record that the part before it left.
template <class R>
void writeObjectRun(const Run<R>& run, const QString& target, R object, int row, qint32 ox, qint32 oy,
    qint32 undoTyp, copyRecord_Memory* carried = nullptr)
{
    const bool portable = same_file_extension(target, macroExtension);
    // The count that readers take the block's length from: the further slots written below.
    const qint32 extraLanguages = qint32(usedSlots(Slots::Further).size());
    const CopyDestination destination = copyDestinationOf(target);
    copyRecord_Memory own;
    copyRecord_Memory& r = carried ? *carried : own;
    const auto fill = [&](const Record<R>& step, int index, int slot, const translationArray15* languages) {
        for (const Field<R>& f : step.fields) {
            if ((f.applies && !f.applies(object)) || (f.onlyInto && *f.onlyInto != destination))
                continue;
            switch (f.from) {
            case From::Constant:
                r.*f.to = f.constant;
                break;
            case From::Value:
                r.*f.to = valueOf(f, object, index);
                break;
            case From::X:
                r.*f.to = valueOf(f, object, index) - ox;
                break;
            case From::Y:
                r.*f.to = valueOf(f, object, index) - oy;
                break;
            case From::Library: {
                const qint32 reference = valueOf(f, object, index);
                r.*f.to = portable ? bibID_get_record(reference) : reference;
                break;
            }
            case From::ExtraLanguages:
                r.*f.to = extraLanguages + f.constant;
                break;
            case From::Code:
                r.*f.to = slot < 0 ? 0 : doc().projectSetting.translationLang[size_t(slot)];
                break;
            }
        }
        if (step.text)
            r.text = object.*step.text;
        else if (step.textAt)
            r.text = step.textAt(object, index);
        else if (step.textOf)
            r.text = step.textOf(object);
        else if (languages && slot >= 0)
            r.text = (*languages)[size_t(slot)];
        put_copyRecord_target(target, r);
    };
    const auto writeStep = [&](const Record<R>& step, int index, int withinSlot) {
        if (step.reset) {
            r = {};
            r.aktiv = step.active;
        }
        if (step.main) {
            r.aktiv = true;
            r.loggNr = doc().pageSetting.loggNr;
            r.undoTyp = undoTyp;
            r.undoFilID = row;
            r.symbolUndoID = run.undoIDOf ? run.undoIDOf(object) : run.undoID ? object.*run.undoID : 0;
        }
        if (step.block == Slots::None) {
            fill(step, index, -1, nullptr);
            return;
        }
        for (int slot : usedSlots(step.block)) {
            for (int j = 0; j < withinSlot; ++j) {
                const int at = step.repeatWithinSlot ? j : index;
                const translationArray15* languages = step.languagesAt ? &step.languagesAt(object, at)
                    : step.languages                                   ? &(object.*step.languages)
                                                                       : nullptr;
                fill(step, at, slot, languages);
                if (step.secondLanguages)
                    fill(step, at, slot, &(object.*step.secondLanguages));
            }
        }
    };
    for (const Record<R>& step : run.records) {
        if (step.onlyInto && *step.onlyInto != destination)
            continue;
        // A stored count beyond the arrays is never followed past their end.
        const int count = step.repeat ? std::clamp(step.repeat(object), 0, step.repeatLimit) : 1;
        if (step.repeatWithinSlot) {
            writeStep(step, 0, count);
            continue;
        }
        for (int index = 0; index < count; ++index)
            writeStep(step, index, 1);
    }
}

template <class R>
void writeRun(const Run<R>& run, const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp)
{
    writeObjectRun(run, target, getRecord<R>(row), row, ox, oy, undoTyp);
}

template <class R> bool readRun(const Run<R>& run, CopyRunSource& source, R& object)
{
    qint32 extraLanguages = 0;
    // The destinations whose own records the run holds, as its marks tell.
    std::set<CopyDestination> marked;
    const auto take = [&](const Record<R>& step, int index, bool baseRecord, translationArray15* languages) {
        if (source.index >= source.records.size())
            return false;
        const copyRecord_Memory& r = source.records[source.index++];
        qint32 code = 0;
        for (const Field<R>& f : step.fields) {
            if (f.applies && !f.applies(object))
                continue;
            switch (f.from) {
            case From::Constant:
                if (f.onlyInto && r.*f.to == f.constant)
                    marked.insert(*f.onlyInto);
                break;
            case From::Value:
                setValue(f, object, index, r.*f.to);
                break;
            case From::X:
                setValue(f, object, index, r.*f.to + source.ox);
                break;
            case From::Y:
                setValue(f, object, index, r.*f.to + source.oy);
                break;
            case From::Library:
                setValue(f, object, index,
                    source.librarySlot > 0 ? bibID_make(source.librarySlot, r.*f.to) : r.*f.to);
                break;
            case From::ExtraLanguages:
                extraLanguages = r.*f.to - f.constant;
                break;
            case From::Code:
                code = r.*f.to;
                break;
            }
        }
        if (step.main && run.undoIDOf)
            run.undoIDOf(object) = r.symbolUndoID;
        else if (step.main && run.undoID)
            object.*run.undoID = r.symbolUndoID;
        if (step.text)
            object.*step.text = r.text;
        else if (step.textAt)
            step.textAt(object, index) = r.text;
        if (languages) {
            // The base text keeps slot 0 when this project lacks its language.
            int slot = translation_find_project_slot(code);
            if (slot < 0 && baseRecord)
                slot = 0;
            if (slot >= 0)
                (*languages)[size_t(slot)] = r.text;
        }
        return true;
    };
    // One slot's records of a step: one record (and its second text), or with repetition
    // within the slot one per element.
    const auto takeSlot = [&](const Record<R>& step, int index, int withinSlot, bool baseRecord) {
        for (int j = 0; j < withinSlot; ++j) {
            const int at = step.repeatWithinSlot ? j : index;
            translationArray15* languages = step.languagesAt ? &step.languagesAt(object, at)
                : step.languages                             ? &(object.*step.languages)
                                                             : nullptr;
            if (!take(step, at, baseRecord, languages)
                || (step.secondLanguages && !take(step, at, baseRecord, &(object.*step.secondLanguages))))
                return false;
        }
        return true;
    };
    const auto readStep = [&](const Record<R>& step, int index, int withinSlot) {
        if (step.block == Slots::All) {
            for (int slot = 0; slot < kTranslationSlots; ++slot) {
                if (!takeSlot(step, index, withinSlot, slot == 0))
                    return false;
            }
            return true;
        }
        const bool withBase = step.block != Slots::Further;
        if (withBase && !takeSlot(step, index, withinSlot, step.block != Slots::None))
            return false;
        if (step.block != Slots::Further && step.block != Slots::Used)
            return true;
        // The count of further slots stands in an earlier record or in the block's first one; a
        // damaged count cannot name more slots than a project has.
        if (extraLanguages < 0 || extraLanguages >= kTranslationSlots)
            return false;
        for (qint32 i = 0; i < extraLanguages; ++i) {
            if (!takeSlot(step, index, withinSlot, false))
                return false;
        }
        return true;
    };
    for (const Record<R>& step : run.records) {
        if (step.onlyInto && !marked.contains(*step.onlyInto))
            continue;
        int count = step.repeat ? step.repeat(object) : 1;
        if (step.clampToLimit)
            count = std::clamp(count, 0, step.repeatLimit);
        if (count < 0 || (step.repeat && count > step.repeatLimit))
            return false;
        if (step.repeatWithinSlot) {
            if (!readStep(step, 0, count))
                return false;
            continue;
        }
        for (int index = 0; index < count; ++index) {
            if (!readStep(step, index, 1))
                return false;
        }
    }
    return true;
}

bool isLineConnection(const pageConnection& c)
{
    return c.typ == 53 || c.typ == 54;
}

QString connectionName(const pageConnection& c)
{
    return c.typ >= 80 && c.typ <= 83 ? get_pageLogic(c.logicStart).text : QString();
}

template <class R> QString installationName(const R& r)
{
    return get_instSummary_name(r.inst_Ref);
}

template <class R> QString locationName(const R& r)
{
    return get_locSummary_name(r.loc_Ref);
}

QString crossRefInstallationName(const crossRefSymbol& r)
{
    return get_instSummary_name(r.inst_Ref_not_used);
}

QString crossRefLocationName(const crossRefSymbol& r)
{
    return get_locSummary_name(r.loc_Ref_not_used);
}

// The picture's file as the paste reads it back in another project.
QString pictureFullPath(const pageText& r)
{
    return doc().projectSetting.nuBibliotek + QStringLiteral("Bitmap\\") + r.text[0];
}

using C = copyRecord_Memory;

// Whether a symbol, cross reference, wire name or cable part stood offline, carried in the main
// record's `y3_symbib` of undo entries only: undo and redo bring the object back as it stood,
// where a paste decides anew.
template <class R> Field<R> offlineInUndo(bool& (*at)(R&, int))
{
    Field<R> f = flag<R>(&C::y3_symbib, at);
    f.onlyInto = CopyDestination::UndoList;
    return f;
}

const Run<pageGrafik>& grafikRun()
{
    using R = pageGrafik;
    static const Run<R> run { nullptr,
        { { .main = true,
            .fields = { field<R>(&C::typ, From::Value, &R::typ), field<R>(&C::x1, From::X, &R::x1),
                field<R>(&C::y1, From::Y, &R::y1), field<R>(&C::x2, From::X, &R::x2),
                field<R>(&C::y2, From::Y, &R::y2), field<R>(&C::x3_symbib, From::X, &R::x3),
                field<R>(&C::y3_symbib, From::Y, &R::y3), field<R>(&C::textRot, From::Value, &R::rot) } } } };
    return run;
}

const Run<pageConnection>& connectionRun()
{
    using R = pageConnection;
    // A line (53, 54) keeps its end point in value1 and value2; other kinds keep a library
    // reference there. The end point is read last so that it wins over the reference.
    static const Run<R> run { &R::undoID,
        { { .main = true,
            .fields = { field<R>(&C::typ, From::Value, &R::typ), field<R>(&C::x1, From::X, &R::x1),
                field<R>(&C::y1, From::Y, &R::y1), field<R>(&C::objektNr, From::Library, &R::value1),
                field<R>(&C::specialInfo, From::Value, &R::value2),
                field<R>(&C::x2, From::X, &R::value1, isLineConnection),
                field<R>(&C::y2, From::Y, &R::value2, isLineConnection),
                // Its first logic row, which undo and redo give back.
                undoOnly<R>(&C::x3_symbib, [](R& r, int) -> qint32& { return r.logicStart; }) },
            .textOf = connectionName } } };
    return run;
}

// The fields of a connection's undo entry that carry, end by end, the links that other pages'
// wire names and specifications wrote into its logic rows (name, then specification): fields its
// run leaves unused. Only a junction has a third end, and a line, whose end point takes x2 and
// y2, has two.
const std::pair<RecordInt, RecordInt> kSubPageLinkFields[]
    = { { &C::y3_symbib, &C::textH }, { &C::textJust, &C::textRot }, { &C::x2, &C::y2 } };

// The logic rows of connection `row`, end by end from its first one, as far as they are its own.
std::vector<int> connectionLogicRows(int row)
{
    const pageConnection c = get_pageConnection(row);
    const bool blackBox = c.typ >= 80 && c.typ <= 83;
    const int ends
        = std::min(blackBox ? 1 : int(connection_ends(c.typ).size()), int(std::size(kSubPageLinkFields)));
    std::vector<int> rows;
    for (int r = c.logicStart; c.logicStart > 0 && r < c.logicStart + ends && r < familyRowCount<pageLogic>();
         ++r) {
        const pageLogic l = get_pageLogic(r);
        if (!l.aktiv || l.symbol_Ref != row)
            break;
        rows.push_back(r);
    }
    return rows;
}

const Run<pageText>& textRun()
{
    using R = pageText;
    const std::vector<Field<R>> zeros = { zero<R>(&C::typ), zero<R>(&C::x1), zero<R>(&C::y1), zero<R>(&C::x2),
        zero<R>(&C::y2), zero<R>(&C::x3_symbib), zero<R>(&C::y3_symbib), zero<R>(&C::objektNr),
        zero<R>(&C::specialInfo), zero<R>(&C::textH), zero<R>(&C::textJust), zero<R>(&C::textRot) };
    std::vector<Field<R>> languages = zeros;
    languages.push_back(field<R>(&C::y2, From::Code, nullptr));
    static const Run<R> run { &R::textUndoID,
        {
            { .main = true,
                .fields = { constant<R>(&C::typ, 6), field<R>(&C::x1, From::X, &R::x1),
                    field<R>(&C::y1, From::Y, &R::y1), field<R>(&C::y2, From::Code, nullptr),
                    constant<R>(&C::objektNr, kLanguageBlockMarker),
                    field<R>(&C::specialInfo, From::ExtraLanguages, nullptr),
                    field<R>(&C::textH, From::Value, &R::textH),
                    field<R>(&C::textJust, From::Value, &R::textJust),
                    field<R>(&C::textRot, From::Value, &R::textRot) },
                .block = Slots::Base,
                .languages = &R::text },
            { .fields = languages, .block = Slots::Further, .languages = &R::text },
            { .fields = zeros, .text = &R::guid },
        } };
    return run;
}

// A text of an older record run: its main record without the language-block marker, whose text
// is slot 0; no language records and no GUID follow it.
const Run<pageText>& olderTextRun()
{
    using R = pageText;
    static const Run<R> run { &R::textUndoID,
        {
            { .main = true,
                .fields = { constant<R>(&C::typ, 6), field<R>(&C::x1, From::X, &R::x1),
                    field<R>(&C::y1, From::Y, &R::y1), field<R>(&C::textH, From::Value, &R::textH),
                    field<R>(&C::textJust, From::Value, &R::textJust),
                    field<R>(&C::textRot, From::Value, &R::textRot) },
                .block = Slots::Base,
                .languages = &R::text },
        } };
    return run;
}

// A picture: its file name in slot 0 of the text. Runs into buffer A also carry the file's
// full path, so that a paste into another project can fetch the picture; runs into the undo list
// carry its GUID, so that undo and redo give the picture back its identity.
const Run<pageText>& pictureRun()
{
    using R = pageText;
    Field<R> bufferAMark = constant<R>(&C::x2, kPictureFullPathMark);
    bufferAMark.onlyInto = CopyDestination::BufferA;
    Field<R> undoMark = constant<R>(&C::y2, kPictureGuidMark);
    undoMark.onlyInto = CopyDestination::UndoList;
    static const Run<R> run { &R::textUndoID,
        {
            { .main = true,
                .fields = { constant<R>(&C::typ, 11), field<R>(&C::x1, From::X, &R::x1),
                    field<R>(&C::y1, From::Y, &R::y1), bufferAMark, undoMark,
                    field<R>(&C::textH, From::Value, &R::textH),
                    field<R>(&C::textJust, From::Value, &R::textJust),
                    field<R>(&C::textRot, From::Value, &R::textRot) },
                .block = Slots::Base,
                .languages = &R::text },
            { .fields = { zero<R>(&C::typ) }, .textOf = pictureFullPath, .onlyInto = CopyDestination::BufferA },
            { .fields = { zero<R>(&C::typ) }, .text = &R::guid, .onlyInto = CopyDestination::UndoList },
        } };
    return run;
}

const Run<revRefSymbol>& revisionRun()
{
    using R = revRefSymbol;
    static const Run<R> run { &R::symbolUndoID,
        {
            { .reset = true,
                .main = true,
                .fields = { field<R>(&C::typ, From::Value, &R::typ), field<R>(&C::x1, From::X, &R::x1),
                    field<R>(&C::y1, From::Y, &R::y1),
                    field<R>(&C::objektNr, From::Library, &R::symbol_bibID),
                    field<R>(&C::specialInfo, From::Value, &R::page_Ref), constant<R>(&C::textH, 221) },
                .text = &R::datum },
            { .reset = true, .active = true, .fields = {}, .text = &R::anvandare_initialer },
            { .reset = true, .active = true, .fields = {}, .text = &R::revision_nr },
            { .reset = true, .active = true, .fields = {}, .text = &R::anvandare_fullname },
            // Every slot, in use or not: the short and then the long revision text.
            { .fields = { zero<R>(&C::typ), zero<R>(&C::x1), zero<R>(&C::y1), zero<R>(&C::x2),
                  field<R>(&C::y2, From::Code, nullptr), zero<R>(&C::objektNr), zero<R>(&C::specialInfo),
                  zero<R>(&C::textH), zero<R>(&C::textJust), zero<R>(&C::textRot) },
                .block = Slots::All,
                .languages = &R::short_revision_text,
                .secondLanguages = &R::long_revision_text },
            { .fields = { zero<R>(&C::y2) }, .text = &R::guid },
        } };
    return run;
}

const Run<pageWire>& wireRun()
{
    using R = pageWire;
    const std::vector<Field<R>> name
        = { zero<R>(&C::typ), constant<R>(&C::x1, -11), constant<R>(&C::y1, -12), zero<R>(&C::x2),
              zero<R>(&C::y2), zero<R>(&C::x3_symbib), zero<R>(&C::y3_symbib), zero<R>(&C::objektNr),
              zero<R>(&C::specialInfo), zero<R>(&C::textH), zero<R>(&C::textJust), zero<R>(&C::textRot) };
    // How the name stood, carried in undo entries only: undo and redo bring back a name that no
    // wire runs through as it stood, where a paste decides anew.
    Field<R> stateMark = constant<R>(&C::specialInfo, kWireNameStateMark);
    stateMark.onlyInto = CopyDestination::UndoList;
    const Field<R> offline = offlineInUndo<R>([](R& r, int) -> bool& { return r.offline; });
    Field<R> variant = field<R>(&C::x3_symbib, From::Value, &R::symbol_bibID_ID);
    variant.onlyInto = CopyDestination::UndoList;
    static const Run<R> run { &R::symbolUndoID,
        {
            { .main = true,
                .fields = { field<R>(&C::typ, From::Value, &R::typ), field<R>(&C::x1, From::X, &R::x1),
                    field<R>(&C::y1, From::Y, &R::y1), field<R>(&C::y2, From::Value, &R::wireNameDef),
                    field<R>(&C::textJust, From::Library, &R::symbol_bibID), stateMark, offline, variant },
                .text = &R::wireNumber },
            { .fields = name, .textOf = installationName<R> },
            { .fields = name, .textOf = locationName<R> },
        } };
    return run;
}

const Run<pageWireSpec>& wireSpecRun()
{
    using R = pageWireSpec;
    static const Run<R> run { &R::symbolUndoID,
        {
            { .main = true,
                .fields = { field<R>(&C::typ, From::Value, &R::typ), field<R>(&C::x1, From::X, &R::x1),
                    field<R>(&C::y1, From::Y, &R::y1), field<R>(&C::x2, From::Value, &R::page_Ref),
                    field<R>(&C::y2, From::Library, &R::wire_bibID),
                    field<R>(&C::specialInfo, From::Value, &R::wire_bibID_ID),
                    field<R>(&C::textH, From::Value, &R::wireLength),
                    field<R>(&C::textJust, From::Library, &R::symbol_bibID),
                    constant<R>(&C::textRot, kLanguageBlockMarker),
                    // The way it stands and its group on the potential, which the analysis
                    // changes and undo and redo give back.
                    undoOnly<R>(&C::x3_symbib, [](R& r, int) -> qint32& { return r.symbol_bibID_ID; }),
                    undoOnly<R>(&C::y3_symbib, [](R& r, int) -> qint32& { return r.wireNumberChange; }) },
                .text = &R::guid },
            { .fields = { zero<R>(&C::typ), zero<R>(&C::x1), zero<R>(&C::y1), zero<R>(&C::x2),
                  zero<R>(&C::y2), zero<R>(&C::textJust), zero<R>(&C::textRot),
                  field<R>(&C::specialInfo, From::ExtraLanguages, nullptr),
                  field<R>(&C::textH, From::Code, nullptr) },
                .block = Slots::Used,
                .languages = &R::wireKommentar },
        } };
    return run;
}

const Run<crossRefSymbol>& crossRefRun()
{
    using R = crossRefSymbol;
    const Field<R> offline = offlineInUndo<R>([](R& r, int) -> bool& { return r.offline; });
    static const Run<R> run { &R::symbolUndoID,
        {
            { .reset = true,
                .main = true,
                .fields = { field<R>(&C::typ, From::Value, &R::typ), field<R>(&C::x1, From::X, &R::x1),
                    field<R>(&C::y1, From::Y, &R::y1), field<R>(&C::x2, From::Value, &R::symbol_bibID_ID),
                    offline, field<R>(&C::objektNr, From::Library, &R::symbol_bibID),
                    // Its logic row, which undo and redo give back.
                    undoOnly<R>(&C::y2, [](R& r, int) -> qint32& { return r.logicStart; }) } },
            { .reset = true,
                .active = true,
                .fields = { constant<R>(&C::typ, 172), field<R>(&C::x1, From::Value, &R::inst_Ref_not_used),
                    field<R>(&C::y1, From::Value, &R::loc_Ref_not_used), constant<R>(&C::x2, 172) },
                .text = &R::symbolID },
            { .reset = true, .fields = { constant<R>(&C::typ, -1) }, .textOf = crossRefInstallationName },
            { .reset = true, .fields = { constant<R>(&C::typ, -1) }, .textOf = crossRefLocationName },
        } };
    return run;
}

// The rail's value1 to value3 hold its library object, its length and its rotation.
const Run<pageSkena>& skenaRun()
{
    using R = pageSkena;
    static const Run<R> run { &R::undoID,
        { { .reset = true,
            .main = true,
            .fields = { constant<R>(&C::typ, 210), field<R>(&C::x1, From::X, &R::x1),
                field<R>(&C::y1, From::Y, &R::y1), field<R>(&C::x2, From::Library, &R::value1),
                field<R>(&C::y2, From::Value, &R::value2),
                field<R>(&C::objektNr, From::Value, &R::value3) } } } };
    return run;
}

// The duct's value1 holds its library object.
const Run<pageKanal>& kanalRun()
{
    using R = pageKanal;
    static const Run<R> run { &R::undoID,
        { { .reset = true,
            .main = true,
            .fields = { field<R>(&C::typ, From::Value, &R::typ), field<R>(&C::x1, From::X, &R::x1),
                field<R>(&C::y1, From::Y, &R::y1), field<R>(&C::x2, From::Library, &R::value1),
                field<R>(&C::y2, From::Value, &R::langd), field<R>(&C::textH, From::Value, &R::rotation),
                field<R>(&C::objektNr, From::Value, &R::kanalUtseende),
                field<R>(&C::specialInfo, From::Value, &R::textUtseende) } } } };
    return run;
}

bool isHorizontal(const pageMattsattningTyp& r)
{
    return r.typ == 221;
}

bool isVertical(const pageMattsattningTyp& r)
{
    return r.typ == 224;
}

// Arrow appearance 7 keeps its arrow positions as they are: they are not page positions.
bool arrowsFixed(const pageMattsattningTyp& r)
{
    return r.pilUtseende == 7;
}

bool horizontalArrows(const pageMattsattningTyp& r)
{
    return !arrowsFixed(r) && isHorizontal(r);
}

bool verticalArrows(const pageMattsattningTyp& r)
{
    return !arrowsFixed(r) && isVertical(r);
}

// A dimension: its main record, its main text, then one record per arrow in use. The length is
// a position along the dimension's axis.
const Run<pageMattsattningTyp>& dimensionRun()
{
    using R = pageMattsattningTyp;
    const auto position = [](R& r, int i) -> qint32& { return r.pil_Pos[size_t(i)]; };
    static const Run<R> run { &R::mattsattningUndoID,
        {
            { .reset = true,
                .main = true,
                .fields = { field<R>(&C::typ, From::Value, &R::typ), field<R>(&C::x1, From::X, &R::x1),
                    field<R>(&C::y1, From::Y, &R::y1), field<R>(&C::x2, From::X, &R::langd, isHorizontal),
                    field<R>(&C::x2, From::Y, &R::langd, isVertical),
                    field<R>(&C::y2, From::Value, &R::pilUtseende),
                    field<R>(&C::objektNr, From::Value, &R::startEndlinje),
                    field<R>(&C::specialInfo, From::Value, &R::stoppEndlinje),
                    field<R>(&C::textH, From::Value, &R::pilStorlekIndex),
                    flag<R>(&C::textJust, [](R& r, int) -> bool& { return r.mainTextPosition; }),
                    field<R>(&C::textRot, From::Value, &R::mainTextRot) } },
            { .fields = { zero<R>(&C::typ), field<R>(&C::x1, From::X, &R::mainTextX),
                  field<R>(&C::y1, From::Y, &R::mainTextY),
                  flag<R>(&C::x2, [](R& r, int) -> bool& { return r.mainTextAuto; }),
                  field<R>(&C::y2, From::Value, &R::pilar), zero<R>(&C::objektNr), zero<R>(&C::specialInfo),
                  field<R>(&C::textH, From::Value, &R::mainTextHojd),
                  field<R>(&C::textJust, From::Value, &R::mainTextJustering), zero<R>(&C::textRot) } },
            { .fields = { zero<R>(&C::typ), element<R>(&C::x1, From::Value, position, arrowsFixed),
                  element<R>(&C::x1, From::X, position, horizontalArrows),
                  element<R>(&C::x1, From::Y, position, verticalArrows),
                  flag<R>(&C::y1, [](R& r, int i) -> bool& { return r.pil_Auto[size_t(i)]; }),
                  element<R>(
                      &C::x2, From::X, [](R& r, int i) -> qint32& { return r.pil_manTextPosX[size_t(i)]; }),
                  element<R>(
                      &C::y2, From::Y, [](R& r, int i) -> qint32& { return r.pil_manTextPosY[size_t(i)]; }) },
                .repeat = [](const R& r) { return r.pilar; },
                .repeatLimit = kDimensionArrows,
                .clampToLimit = true },
        } };
    return run;
}

// A layout object: its main record, its size and flags, then its nine texts, each with its
// translations. The texts' positions are offsets from the object, written unchanged.
const Run<pageMacroLayoutTyp>& layoutRun()
{
    using R = pageMacroLayoutTyp;
    static const Run<R> run { &R::makroUndoID,
        {
            { .reset = true,
                .main = true,
                .fields = { field<R>(&C::typ, From::Value, &R::typ), field<R>(&C::x1, From::X, &R::x1),
                    field<R>(&C::y1, From::Y, &R::y1), field<R>(&C::x2, From::Value, &R::rotation),
                    constant<R>(&C::y2, kLanguageBlockMarker),
                    field<R>(&C::objektNr, From::Library, &R::bibID),
                    field<R>(&C::specialInfo, From::Value, &R::bibID_ID),
                    field<R>(&C::textH, From::Value, &R::page_Ref),
                    field<R>(&C::textJust, From::Value, &R::filID_EDS),
                    field<R>(&C::textRot, From::Library, &R::komp_Ref) } },
            { .reset = true,
                .fields
                = { field<R>(&C::x1, From::Value, &R::sizeX), field<R>(&C::y1, From::Value, &R::sizeY),
                    flag<R>(&C::x2, [](R& r, int) -> bool& { return r.komp_till_lista; }),
                    flag<R>(&C::y2, [](R& r, int) -> bool& { return r.skena_bryt; }),
                    flag<R>(&C::objektNr, [](R& r, int) -> bool& { return r.komp_till_spare2; }) },
                .text = &R::guid },
            { .fields = { element<R>(&C::x1, From::Value,
                              [](R& r, int i) -> qint32& { return r.texter[size_t(i)].x; }),
                  element<R>(
                      &C::y1, From::Value, [](R& r, int i) -> qint32& { return r.texter[size_t(i)].y; }),
                  flag<R>(&C::x2, [](R& r, int i) -> bool& { return r.texter[size_t(i)].man; }),
                  flag<R>(&C::objektNr, [](R& r, int i) -> bool& { return r.texter[size_t(i)].visas; }),
                  element<R>(&C::textH, From::Value,
                      [](R& r, int i) -> qint32& { return r.texter[size_t(i)].textH; }),
                  element<R>(&C::textJust, From::Value,
                      [](R& r, int i) -> qint32& { return r.texter[size_t(i)].textJust; }),
                  element<R>(&C::textRot, From::Value,
                      [](R& r, int i) -> qint32& { return r.texter[size_t(i)].textRot; }),
                  field<R>(&C::specialInfo, From::ExtraLanguages, nullptr),
                  field<R>(&C::y2, From::Code, nullptr) },
                .block = Slots::Used,
                .repeat = [](const R&) { return kMacroTexts; },
                .repeatLimit = kMacroTexts,
                .languagesAt
                = [](R& r, int i) -> translationArray15& { return r.texter[size_t(i)].manText; } },
        } };
    return run;
}

// The most texts a cable part's run carries; a count above it marks a damaged run.
constexpr int kCablePartTexts = 1000;

copiedKabelPart loadKabelPart(int row)
{
    copiedKabelPart r;
    r.part = getRecord<pageKabelPart>(row);
    if (r.part.cable_Ref >= 1)
        r.cable = getRecord<daraCable>(r.part.cable_Ref);
    r.part.editableAntal = std::clamp(r.part.editableAntal, 0, kCablePartTexts);
    for (int i = 0; i < r.part.editableAntal; ++i) {
        const pageText t = getRecord<pageText>(r.part.editableStart + i);
        r.texts.push_back(t.text[0]);
        if (i == 0)
            r.textsGuid = t.guid;
    }
    return r;
}

QString cableInstallationName(const copiedKabelPart& r)
{
    return r.cable.inst_Ref >= 1 ? get_instSummary_name(r.cable.inst_Ref) : QString();
}

QString cableLocationName(const copiedKabelPart& r)
{
    return r.cable.loc_Ref >= 1 ? get_locSummary_name(r.cable.loc_Ref) : QString();
}

// A cable part: the part, its cable with the cable's names, the part's texts and the cable's
// comment in all 16 slots.
const Run<copiedKabelPart>& kabelPartRun()
{
    using R = copiedKabelPart;
    const std::vector<Field<R>> names = { zero<R>(&C::typ), zero<R>(&C::x1), zero<R>(&C::y1), zero<R>(&C::x2),
        zero<R>(&C::y2), zero<R>(&C::textH), zero<R>(&C::textJust), zero<R>(&C::textRot) };
    const Field<R> offline = offlineInUndo<R>([](R& r, int) -> bool& { return r.part.offline; });
    static const Run<R> run { nullptr,
        {
            { .reset = true,
                .main = true,
                .fields = { constant<R>(&C::typ, 144),
                    element<R>(&C::x1, From::X, [](R& r, int) -> qint32& { return r.part.x1; }),
                    element<R>(&C::y1, From::Y, [](R& r, int) -> qint32& { return r.part.y1; }),
                    constant<R>(&C::x2, -1),
                    element<R>(&C::y2, From::Value, [](R& r, int) -> qint32& { return r.part.core; }),
                    element<R>(&C::objektNr, From::Library,
                        [](R& r, int) -> qint32& { return r.part.symbol_bibID; }),
                    element<R>(&C::specialInfo, From::Value,
                        [](R& r, int) -> qint32& { return r.part.symbol_bibID_ID; }),
                    flag<R>(&C::textJust, [](R& r, int) -> bool& { return r.part.visaKabelnamn; }),
                    constant<R>(&C::textRot, 221),
                    // Its first text row, which undo and redo give back.
                    undoOnly<R>(&C::x3_symbib, [](R& r, int) -> qint32& { return r.part.editableStart; }),
                    offline },
                .text = &R::textsGuid },
            { .fields = { constant<R>(&C::typ, 172), zero<R>(&C::x1), zero<R>(&C::y1),
                  element<R>(&C::x2, From::Value, [](R& r, int) -> qint32& { return r.part.editableAntal; }),
                  element<R>(&C::y2, From::Value, [](R& r, int) -> qint32& { return r.cable.length; }),
                  element<R>(
                      &C::textJust, From::Library, [](R& r, int) -> qint32& { return r.cable.kabel_bibID; }),
                  element<R>(
                      &C::textRot, From::Value, [](R& r, int) -> qint32& { return r.cable.kabel_bibID_ID; }),
                  flag<R>(&C::textH, [](R& r, int) -> bool& { return r.cable.kabellista; }) },
                .textAt = [](R& r, int) -> QString& { return r.cable.symbolID; } },
            { .fields = names, .textOf = cableInstallationName },
            { .fields = names, .textOf = cableLocationName },
            { .fields = { constant<R>(&C::typ, 146) },
                .repeat = [](const R& r) { return r.part.editableAntal; },
                .repeatLimit = kCablePartTexts,
                .textAt = [](R& r, int i) -> QString& {
                    if (r.texts.size() <= size_t(i))
                        r.texts.resize(size_t(i) + 1);
                    return r.texts[size_t(i)];
                } },
            { .fields = { zero<R>(&C::typ), field<R>(&C::y2, From::Code, nullptr) },
                .block = Slots::All,
                .languagesAt = [](R& r, int) -> translationArray15& { return r.cable.kommentar; } },
        },
        [](R& r) -> qint32& { return r.part.symbolUndoID; } };
    return run;
}

// The engraving that a placement shows: the engraving row of its symbol by the engraving's
// number, or, without a symbol, the engraving row that the number itself names. Nothing when
// the symbol is gone, the row is not set, or the library object is no engraving.
// With `anyDefinition` an engraving whose definition cannot be read keeps all 15 lines.
std::optional<copiedGravyr> loadGravyr(int row, bool anyDefinition)
{
    copiedGravyr r;
    r.placement = getRecord<pageGravyr>(row);
    qint32 engravingRow = 0;
    if (r.placement.symbol_Ref > 0) {
        const pageSymbol_Memory symbol = getRecord<pageSymbol_Memory>(r.placement.symbol_Ref);
        const qint32 number = r.placement.value1;
        if (!symbol.aktiv || number < 1 || number > qint32(symbol.gravyrID.size()))
            return std::nullopt;
        engravingRow = symbol.gravyrID[size_t(number - 1)];
    } else {
        engravingRow = r.placement.value1;
    }
    if (engravingRow <= 0)
        return std::nullopt;
    r.engraving = getRecord<symbolGravyrTyp_v2>(engravingRow);
    r.lines = gravyr_count_textLines(r.engraving.gravyrID);
    if (r.lines < 0 && anyDefinition)
        r.lines = kEngravingLines;
    if (bibID_get_record(r.engraving.gravyrID) < 1 || r.lines < 0)
        return std::nullopt;
    // The store keeps 15 lines: a library engraving with more is written with those.
    r.lines = std::min(r.lines, kEngravingLines);
    return r;
}

// The lines of an engraving and then its comment, by index.
translationArray15& engravingLine(copiedGravyr& r, int i)
{
    return i < std::min(r.lines, kEngravingLines) ? r.engraving.textRad[size_t(i)]
                                                  : r.engraving.gravyrKommentar;
}

// An engraving placed on a layout page: the placement, the engraving's header, then per
// language in use its lines and its comment.
const Run<copiedGravyr>& gravyrRun()
{
    using R = copiedGravyr;
    Field<R> extraLanguages = field<R>(&C::specialInfo, From::ExtraLanguages, nullptr);
    extraLanguages.constant = 1;
    static const Run<R> run { nullptr,
        {
            { .reset = true,
                .main = true,
                .fields = { constant<R>(&C::typ, 253),
                    element<R>(&C::x1, From::X, [](R& r, int) -> qint32& { return r.placement.x1; }),
                    element<R>(&C::y1, From::Y, [](R& r, int) -> qint32& { return r.placement.y1; }),
                    element<R>(
                        &C::x2, From::Value, [](R& r, int) -> qint32& { return r.placement.symbol_Ref; }),
                    element<R>(&C::y2, From::Value, [](R& r, int) -> qint32& { return r.placement.value1; }),
                    extraLanguages,
                    element<R>(&C::objektNr, From::Library,
                        [](R& r, int) -> qint32& { return r.engraving.gravyrID; }) } },
            { .fields = { zero<R>(&C::typ),
                  element<R>(&C::x1, From::Value, [](R& r, int) -> qint32& { return r.engraving.antal2; }),
                  field<R>(&C::y1, From::Value, &R::lines), constant<R>(&C::x2, kLanguageBlockMarker),
                  field<R>(&C::y2, From::Code, nullptr), zero<R>(&C::specialInfo) },
                .block = Slots::Base,
                .textAt = [](R& r, int) -> QString& { return r.engraving.guid; } },
            { .fields = { zero<R>(&C::x1), zero<R>(&C::y1), zero<R>(&C::x2),
                  field<R>(&C::y2, From::Code, nullptr) },
                .block = Slots::Used,
                .repeat = [](const R& r) { return r.lines < 0 ? -1 : r.lines + 1; },
                .repeatLimit = kEngravingLines + 1,
                .languagesAt = engravingLine,
                .repeatWithinSlot = true },
        },
        [](R& r) -> qint32& { return r.placement.undoID; } };
    return run;
}

// Bounds of a placed symbol's run: a run that carries more is damaged.
constexpr size_t kSymbolLogicRows = 1000;
constexpr size_t kSymbolComponents = 20;
constexpr size_t kSymbolEngravings = 4;
constexpr int kSymbolIORows = 10000;
constexpr int kDipSwitches = 50;

bool isBlackBox(qint32 typ)
{
    return typ == 10;
}

bool hasComponents(qint32 typ)
{
    return typ == 10 || typ == 140 || typ == 142 || typ == 143 || typ == 148;
}

bool hasEngravings(qint32 typ)
{
    return typ == 10 || typ == 140 || typ == 142 || typ == 148;
}

bool hasIORows(qint32 typ)
{
    return typ == 148 || typ == 149;
}

// The symbol's own records as the run writes them: the symbol with the values that its records
// pack from several fields.
struct SymbolHead {
    pageSymbol_Memory s;
    qint32 sequence = 0;
    qint32 shown = 0; // designation shown + 10 when cross references shown + 100 for a black-box child
    qint32 terminals = 0; // a terminal's sides 120 to 123, one decimal digit each
    QString switches; // the DIP switches, "1" or "0" each
    QString installation;
    QString location;
    qint32 labelTyp = 0; // an automatic black-box label: minus element 24 of `groupAntal`
    qint32 textRow = 0; // the row of the first editable text
};

template <qint32 pageSymbol_Memory::*F> qint32& symbolValue(SymbolHead& r, int)
{
    return r.s.*F;
}

template <int I> qint32& groupElement(SymbolHead& r, int)
{
    return r.s.groupAntal[I];
}

template <int I> qint32& engravingRow(SymbolHead& r, int)
{
    return r.s.gravyrID[I];
}

qint32& firstTextRow(SymbolHead& r, int)
{
    return r.textRow;
}

bool blackBoxHead(const SymbolHead& r)
{
    return isBlackBox(r.s.typ);
}

bool libraryHead(const SymbolHead& r)
{
    return !isBlackBox(r.s.typ);
}

SymbolHead headOf(const copiedSymbol& c)
{
    SymbolHead h;
    h.s = c.symbol;
    h.sequence = c.sequence;
    h.installation = c.installation;
    h.location = c.location;
    const pageSymbol_Memory& s = c.symbol;
    h.shown = (s.visaSymbolID ? 1 : 0) + (s.visaKorsreferens ? 10 : 0) + (s.bbChild ? 100 : 0);
    if (s.typ == 142)
        h.terminals
            = (s.plint120 ? 1 : 0) + (s.plint121 ? 10 : 0) + (s.plint122 ? 100 : 0) + (s.plint123 ? 1000 : 0);
    for (bool on : s.DIP_setting)
        h.switches += on ? QLatin1Char('1') : QLatin1Char('0');
    h.labelTyp = -s.groupAntal[24];
    h.textRow = c.textRow;
    return h;
}

// Puts the values that the head's records packed back into the symbol's own fields.
void unpackHead(const SymbolHead& h, copiedSymbol& c)
{
    c.symbol = h.s;
    c.sequence = h.sequence;
    c.installation = h.installation;
    c.location = h.location;
    c.textRow = h.textRow;
    pageSymbol_Memory& s = c.symbol;
    const auto digit = [](qint32 value, int place) { return (value / place) % 10 == 1; };
    s.visaSymbolID = digit(h.shown, 1);
    s.visaKorsreferens = digit(h.shown, 10);
    s.bbChild = digit(h.shown, 100);
    if (s.typ == 142) {
        s.plint120 = digit(h.terminals, 1);
        s.plint121 = digit(h.terminals, 10);
        s.plint122 = digit(h.terminals, 100);
        s.plint123 = digit(h.terminals, 1000);
    }
    for (int i = 0; i < kDipSwitches; ++i)
        s.DIP_setting[size_t(i)] = i < h.switches.size() && h.switches[i] == QLatin1Char('1');
}

// The symbol, its designation, its DIP switches, the names of its installation and location
// when it has them, and a terminal's number.
const Run<SymbolHead>& symbolHeadRun()
{
    using R = SymbolHead;
    const Field<R> offline = offlineInUndo<R>([](R& r, int) -> bool& { return r.s.offline; });
    static const Run<R> run { nullptr,
        {
            { .reset = true,
                .main = true,
                .fields = { element<R>(&C::typ, From::Value, symbolValue<&pageSymbol_Memory::typ>),
                    element<R>(&C::x1, From::X, symbolValue<&pageSymbol_Memory::x1>),
                    element<R>(&C::y1, From::Y, symbolValue<&pageSymbol_Memory::y1>),
                    field<R>(&C::x2, From::Value, &R::sequence), zero<R>(&C::y2), zero<R>(&C::x3_symbib),
                    // The symbol's first logic and IO rows, which undo and redo give back.
                    undoOnly<R>(&C::y2, symbolValue<&pageSymbol_Memory::logicStart>),
                    undoOnly<R>(&C::x3_symbib, symbolValue<&pageSymbol_Memory::IOStart>), offline,
                    // A black box keeps its second corner where other symbols keep their library object.
                    element<R>(&C::objektNr, From::X, groupElement<0>, blackBoxHead),
                    element<R>(&C::specialInfo, From::Y, groupElement<1>, blackBoxHead),
                    element<R>(&C::objektNr, From::Library, symbolValue<&pageSymbol_Memory::symbol_bibID>,
                        libraryHead),
                    element<R>(&C::specialInfo, From::Value, symbolValue<&pageSymbol_Memory::symbol_bibID_ID>,
                        libraryHead),
                    zero<R>(&C::textH), undoOnly<R>(&C::textH, firstTextRow),
                    field<R>(&C::textJust, From::Value, &R::shown),
                    field<R>(&C::textRot, From::Value, &R::terminals) },
                .textAt = [](R& r, int) -> QString& { return r.s.guid; } },
            { .fields = { constant<R>(&C::typ, 172), zero<R>(&C::x1), zero<R>(&C::y1),
                  field<R>(&C::x2, From::Value, &R::sequence),
                  element<R>(&C::y2, From::Value, symbolValue<&pageSymbol_Memory::ioPunkter2>),
                  element<R>(&C::textH, From::Value, symbolValue<&pageSymbol_Memory::ioAnslutningar>),
                  constant<R>(&C::textJust, kLanguageBlockMarker), zero<R>(&C::textRot) },
                .textAt = [](R& r, int) -> QString& { return r.s.symbolID; } },
            // Readers decide from x2 and y2 here which name records follow.
            { .fields = { constant<R>(&C::typ, -1),
                  element<R>(&C::x1, From::Value, symbolValue<&pageSymbol_Memory::info_DIP_switchar>),
                  zero<R>(&C::y1), element<R>(&C::x2, From::Value, symbolValue<&pageSymbol_Memory::inst_Ref>),
                  element<R>(&C::y2, From::Value, symbolValue<&pageSymbol_Memory::loc_Ref>),
                  zero<R>(&C::textH), zero<R>(&C::textJust), zero<R>(&C::textRot),
                  // The records of its engravings, which undo and redo give back.
                  undoOnly<R>(&C::y1, engravingRow<0>), undoOnly<R>(&C::textH, engravingRow<1>),
                  undoOnly<R>(&C::textJust, engravingRow<2>), undoOnly<R>(&C::textRot, engravingRow<3>) },
                .text = &R::switches },
            { .fields = { zero<R>(&C::typ) },
                .text = &R::installation,
                .repeat = [](const R& r) { return r.s.inst_Ref > 0 ? 1 : 0; },
                .repeatLimit = 1 },
            { .fields = { zero<R>(&C::typ) },
                .text = &R::location,
                .repeat = [](const R& r) { return r.s.loc_Ref > 0 ? 1 : 0; },
                .repeatLimit = 1 },
            { .fields = { zero<R>(&C::typ), zero<R>(&C::x1), zero<R>(&C::y1),
                  field<R>(&C::x2, From::Value, &R::sequence), zero<R>(&C::y2), constant<R>(&C::textH, 1) },
                .repeat = [](const R& r) { return r.s.typ == 142 ? 1 : 0; },
                .repeatLimit = 1,
                .textAt = [](R& r, int) -> QString& { return r.s.plintNr; } },
        },
        [](R& r) -> qint32& { return r.s.symbolUndoID; } };
    return run;
}

QString automaticLabels(const SymbolHead&)
{
    return QStringLiteral("0");
}

QString placedLabels(const SymbolHead&)
{
    return QStringLiteral("1");
}

// A black box whose four labels are placed automatically: one record with what they need.
const Run<SymbolHead>& automaticLabelsRun()
{
    using R = SymbolHead;
    static const Run<R> run { nullptr,
        { { .fields = { field<R>(&C::typ, From::Value, &R::labelTyp),
                element<R>(&C::x1, From::Value, groupElement<4>),
                element<R>(&C::y1, From::Value, groupElement<9>),
                element<R>(&C::x2, From::Value, groupElement<14>),
                element<R>(&C::y2, From::Value, groupElement<3>),
                element<R>(&C::objektNr, From::Value, groupElement<19>),
                element<R>(&C::specialInfo, From::Value, groupElement<22>) },
            .textOf = automaticLabels } } };
    return run;
}

template <int X, int Y, int H, int J, int Rot> Record<SymbolHead> placedLabel()
{
    using R = SymbolHead;
    return { .fields = { element<R>(&C::x1, From::Value, groupElement<X>),
                 element<R>(&C::y1, From::Value, groupElement<Y>),
                 element<R>(&C::textH, From::Value, groupElement<H>),
                 element<R>(&C::textJust, From::Value, groupElement<J>),
                 element<R>(&C::textRot, From::Value, groupElement<Rot>) } };
}

// A black box with its four labels placed by hand: one record per label.
const Run<SymbolHead>& placedLabelsRun()
{
    using R = SymbolHead;
    static const Run<R> run = [] {
        Record<R> first = placedLabel<7, 8, 4, 5, 6>();
        first.fields.insert(first.fields.begin(),
            { constant<R>(&C::typ, -1), zero<R>(&C::x2), zero<R>(&C::y2), zero<R>(&C::y3_symbib),
                element<R>(&C::specialInfo, From::Value, groupElement<22>) });
        first.textOf = placedLabels;
        return Run<R> { nullptr,
            { first, placedLabel<12, 13, 9, 10, 11>(), placedLabel<17, 18, 14, 15, 16>(),
                placedLabel<27, 28, 24, 25, 26>() } };
    }();
    return run;
}

bool isConnectionText(qint32 typ)
{
    return typ == 146 || typ == 147;
}

bool isNumberedConnection(qint32 typ)
{
    return typ >= 120 && typ <= 124;
}

// A logic row's record: its kind with the marker in x1, which no other record of a symbol's run
// carries there.
bool isLogicRecord(const copyRecord_Memory& r)
{
    return r.x1 == kLanguageBlockMarker
        && (isConnectionText(r.typ) || isNumberedConnection(r.typ) || r.typ == 112);
}

std::vector<Field<copiedSymbolLogic>> logicFields()
{
    using R = copiedSymbolLogic;
    return { field<R>(&C::typ, From::Value, &R::typ), constant<R>(&C::x1, kLanguageBlockMarker),
        field<R>(&C::x2, From::Value, &R::sequence), field<R>(&C::y2, From::Value, &R::group),
        zero<R>(&C::textH), zero<R>(&C::textJust), zero<R>(&C::textRot),
        field<R>(&C::specialInfo, From::ExtraLanguages, nullptr) };
}

// A connection text: its text in every language in use, the language code in y1.
const Run<copiedSymbolLogic>& connectionTextRun()
{
    using R = copiedSymbolLogic;
    static const Run<R> run = [] {
        std::vector<Field<R>> fields = logicFields();
        fields.push_back(field<R>(&C::y1, From::Code, nullptr));
        return Run<R> { nullptr, { { .fields = fields, .block = Slots::Used, .languages = &R::languages } } };
    }();
    return run;
}

const Run<copiedSymbolLogic>& logicTextRun()
{
    using R = copiedSymbolLogic;
    static const Run<R> run { nullptr, { { .fields = logicFields(), .text = &R::text } } };
    return run;
}

const Run<copiedSymbolLogic>& logicRunFor(const copyRecord_Memory& first)
{
    return isConnectionText(first.typ) ? connectionTextRun() : logicTextRun();
}

// One component row of a symbol: the component, its count and its spare count.
struct SymbolComponent {
    qint32 komp = 0;
    qint32 antal = 0;
    qint32 spare = 0;
    qint32 sequence = 0;
};

QString noText(const SymbolComponent&)
{
    return {};
}

bool isComponentRecord(const copyRecord_Memory& r)
{
    return r.typ == 170;
}

const Run<SymbolComponent>& componentRun(const copyRecord_Memory& = {})
{
    using R = SymbolComponent;
    static const Run<R> run { nullptr,
        { { .fields = { constant<R>(&C::typ, 170), field<R>(&C::x1, From::Library, &R::komp),
                field<R>(&C::y1, From::Value, &R::antal), field<R>(&C::objektNr, From::Value, &R::spare),
                field<R>(&C::x2, From::Value, &R::sequence), zero<R>(&C::y2), zero<R>(&C::textH),
                zero<R>(&C::textJust), zero<R>(&C::textRot) },
            .textOf = noText } } };
    return run;
}

// An engraving's first record carries the marker; its lines and comment follow with 0 there.
bool isEngravingRecord(const copyRecord_Memory& r)
{
    return r.typ == 171 && r.textJust == kLanguageBlockMarker;
}

// An engraving of a symbol: its header, then per language in use its lines and its comment.
const Run<copiedGravyr>& symbolEngravingRun(const copyRecord_Memory& = {})
{
    using R = copiedGravyr;
    static const Run<R> run { nullptr,
        {
            { .fields = { constant<R>(&C::typ, 171),
                  element<R>(
                      &C::x1, From::Library, [](R& r, int) -> qint32& { return r.engraving.gravyrID; }),
                  element<R>(&C::y1, From::Value, [](R& r, int) -> qint32& { return r.engraving.antal2; }),
                  field<R>(&C::textH, From::Value, &R::lines),
                  constant<R>(&C::textJust, kLanguageBlockMarker),
                  field<R>(&C::textRot, From::ExtraLanguages, nullptr) },
                .textAt = [](R& r, int) -> QString& { return r.engraving.guid; } },
            { .fields = { zero<R>(&C::textH), zero<R>(&C::textJust), field<R>(&C::y2, From::Code, nullptr) },
                .block = Slots::Used,
                .repeat = [](const R& r) { return r.lines < 0 ? -1 : r.lines + 1; },
                .repeatLimit = kEngravingLines + 1,
                .languagesAt = engravingLine,
                .repeatWithinSlot = true },
        } };
    return run;
}

// An IO row: its terminal, PLC address and symbol, then its description in every language in use.
const Run<copiedSymbolIO>& ioRun()
{
    using R = copiedSymbolIO;
    static const Run<R> run { nullptr,
        {
            { .fields = { constant<R>(&C::typ, 174), constant<R>(&C::y1, kLanguageBlockMarker),
                  field<R>(&C::x2, From::Value, &R::sequence), zero<R>(&C::specialInfo),
                  zero<R>(&C::textJust), field<R>(&C::textRot, From::ExtraLanguages, nullptr),
                  field<R>(&C::y2, From::Value, &R::number) },
                .textAt = [](R& r, int) -> QString& { return r.row.IOplint; } },
            { .fields = {}, .textAt = [](R& r, int) -> QString& { return r.row.IOplc; } },
            { .fields = {}, .textAt = [](R& r, int) -> QString& { return r.row.IOsymbol; } },
            { .fields = { field<R>(&C::textH, From::Code, nullptr) },
                .block = Slots::Used,
                .languagesAt = [](R& r, int) -> translationArray15& { return r.row.IObeskrivning; } },
        } };
    return run;
}

// The symbol at `row` with what its run carries from the other tables.
copiedSymbol loadSymbol(int row, qint32 sequence)
{
    copiedSymbol c;
    c.symbol = getRecord<pageSymbol_Memory>(row);
    c.sequence = sequence;
    const pageSymbol_Memory& s = c.symbol;
    if (s.inst_Ref > 0)
        c.installation = get_instSummary_name(s.inst_Ref);
    if (s.loc_Ref > 0)
        c.location = get_locSummary_name(s.loc_Ref);
    // The symbol's logic rows follow each other from its first one.
    qint32 numbered = 0;
    for (qint32 at = s.logicStart; s.typ != 142 && at >= 1 && c.logic.size() < kSymbolLogicRows; ++at) {
        const pageLogic l = getRecord<pageLogic>(at);
        if (!l.aktiv || l.group >= 99990 || l.symbol_Ref != row)
            break;
        copiedSymbolLogic entry { l.typ, l.group, {}, {}, sequence };
        if (isConnectionText(l.typ)) {
            entry.languages = getRecord<pageText>(l.connectionRef).text;
            if (c.textRow == 0)
                c.textRow = l.connectionRef;
        } else if (isNumberedConnection(l.typ)) {
            if (numbered >= s.connections)
                continue;
            ++numbered;
            entry.group = 0;
            entry.text = l.text;
        } else if (l.typ == 112) {
            entry.text = l.text;
        } else {
            continue;
        }
        c.logic.push_back(entry);
    }
    for (size_t i = 0; hasEngravings(s.typ) && i < s.gravyrID.size() && s.gravyrID[i] > 0; ++i) {
        copiedGravyr e;
        e.engraving = getRecord<symbolGravyrTyp_v2>(s.gravyrID[i]);
        e.lines = std::clamp(gravyr_count_textLines(e.engraving.gravyrID), 0, kEngravingLines);
        c.engravings.push_back(e);
    }
    const int ioRows = hasIORows(s.typ) ? std::clamp(s.ioPunkter2 + s.ioAnslutningar, 0, kSymbolIORows) : 0;
    for (int j = 1; j <= ioRows; ++j)
        c.io.push_back({ getRecord<IOlistTyp>(s.IOStart + j - 1), j, sequence });
    return c;
}

// Reads the group of records that follow while the next record is of the group's kind; more
// than `limit` of them mark a damaged run.
template <class E>
bool readWhileNext(CopyRunSource& source, std::vector<E>& into, size_t limit,
    bool (*belongs)(const copyRecord_Memory&), const Run<E>& (*runFor)(const copyRecord_Memory&))
{
    into.clear();
    while (source.index < source.records.size() && belongs(source.records[source.index])) {
        if (into.size() >= limit)
            return false;
        E element {};
        if (!readRun(runFor(source.records[source.index]), source, element))
            return false;
        into.push_back(element);
    }
    return true;
}

// Where an undo entry carries the links of one logic row: a pair of fields its run leaves
// unused (name, then specification), in the record `record` rows after the run's first.
struct LinkSlot {
    size_t record;
    RecordInt name;
    RecordInt spec;
};

// The slots of the run at undo list rows `first` to `end` (excluded) of an object of `family`,
// one per logic row in the order of linkedRows. A symbol's designation and switch records carry
// two each, and each of its connection records one more: a terminal's run has none of those.
std::vector<LinkSlot> linkSlots(SubPageLinkFamily family, size_t first, size_t end)
{
    std::vector<LinkSlot> slots;
    switch (family) {
    case SubPageLinkFamily::Connection:
        for (const auto& [name, spec] : kSubPageLinkFields)
            slots.push_back({ 0, name, spec });
        break;
    case SubPageLinkFamily::CrossRef:
        slots.push_back({ 0, &C::x3_symbib, &C::specialInfo });
        break;
    case SubPageLinkFamily::Symbol:
        for (size_t record : { size_t(1), size_t(2) }) {
            slots.push_back({ record, &C::x3_symbib, &C::y3_symbib });
            slots.push_back({ record, &C::objektNr, &C::specialInfo });
        }
        for (size_t row = first + 3; row < end; ++row) {
            copyRecord_Memory r;
            if (get_undoRecord(int(row), r) && isLogicRecord(r) && isNumberedConnection(r.typ))
                slots.push_back({ row - first, &C::x3_symbib, &C::y3_symbib });
        }
        break;
    }
    return slots;
}

// The logic rows of object `row` of `family` that other pages' wire names and specifications
// can reach: a connection's ends, a symbol's connections (its IO connections too), a cross
// reference's row.
std::vector<int> linkedRows(SubPageLinkFamily family, int row)
{
    if (family == SubPageLinkFamily::Connection)
        return connectionLogicRows(row);
    const int start = family == SubPageLinkFamily::Symbol ? get_pageSymbol_Memory(row).logicStart
                                                          : get_crossRefSymbol(row).logicStart;
    std::vector<int> rows;
    for (int r = start; start > 0 && r < familyRowCount<pageLogic>(); ++r) {
        const pageLogic l = get_pageLogic(r);
        if (!l.aktiv || l.symbol_Ref != row)
            break;
        if (family == SubPageLinkFamily::CrossRef) {
            if (l.group == pageLogic_group_crossRef)
                rows.push_back(r);
            break;
        }
        if (l.group >= pageLogic_group_allConnections)
            break;
        if (isNumberedConnection(l.typ))
            rows.push_back(r);
    }
    return rows;
}

// Writes into the run just written to `target` from its row `first` on the links of object
// `row`'s logic rows, when the target is the undo list: undo and redo give them back with the
// object, which neither its run nor the open page's analysis does.
void carrySubPageLinks(const QString& target, SubPageLinkFamily family, int first, int row)
{
    if (copyDestinationOf(target) != CopyDestination::UndoList || first < 0)
        return;
    const std::vector<int> rows = linkedRows(family, row);
    const std::vector<LinkSlot> slots = linkSlots(family, size_t(first), size_t(undoRecordCount()));
    // A symbol's slots beyond its rows get 0: they would otherwise keep what the record before
    // held. A connection's are fields of its own beyond its ends.
    const size_t written
        = family == SubPageLinkFamily::Symbol ? slots.size() : std::min(rows.size(), slots.size());
    for (size_t k = 0; k < written; ++k) {
        const int at = first + int(slots[k].record);
        copyRecord_Memory r;
        if (!get_undoRecord(at, r))
            continue;
        const pageLogic l = k < rows.size() ? get_pageLogic(rows[k]) : pageLogic();
        r.*slots[k].name = l.wireRef_subPage;
        r.*slots[k].spec = l.wireSpecRef_subPage;
        put_undoRecord(at, r);
    }
}
} // namespace

void copy_pageSymbol(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp, qint32 sequence)
{
    const int first = undoRecordCount();
    const copiedSymbol c = loadSymbol(row, sequence);
    const qint32 typ = c.symbol.typ;
    // One run over several parts: each record carries on from the one before it.
    copyRecord_Memory r;
    const SymbolHead head = headOf(c);
    writeObjectRun(symbolHeadRun(), target, head, row, ox, oy, undoTyp, &r);
    if (isBlackBox(typ)) {
        writeObjectRun(c.symbol.groupAntal[2] == 0 ? automaticLabelsRun() : placedLabelsRun(), target, head,
            row, ox, oy, undoTyp, &r);
    }
    for (const copiedSymbolLogic& l : c.logic)
        writeObjectRun(isConnectionText(l.typ) ? connectionTextRun() : logicTextRun(), target, l, row, ox, oy,
            undoTyp, &r);
    for (size_t i = 0; hasComponents(typ) && i < kSymbolComponents && c.symbol.kompLista[i] > 0; ++i) {
        const SymbolComponent component { c.symbol.kompLista[i], c.symbol.kompAntal[i],
            c.symbol.spareAntal[i], sequence };
        writeObjectRun(componentRun(), target, component, row, ox, oy, undoTyp, &r);
    }
    for (const copiedGravyr& e : c.engravings)
        writeObjectRun(symbolEngravingRun(), target, e, row, ox, oy, undoTyp, &r);
    for (const copiedSymbolIO& io : c.io)
        writeObjectRun(ioRun(), target, io, row, ox, oy, undoTyp, &r);
    carrySubPageLinks(target, SubPageLinkFamily::Symbol, first, row);
}

void copy_pageGrafik(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp)
{
    writeRun(grafikRun(), target, row, ox, oy, undoTyp);
}

void copy_pageConnection(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp)
{
    const int first = undoRecordCount();
    writeRun(connectionRun(), target, row, ox, oy, undoTyp);
    carrySubPageLinks(target, SubPageLinkFamily::Connection, first, row);
}

void restore_subPage_links(SubPageLinkFamily family, std::size_t first, std::size_t end, int row)
{
    // A value from the file that names no row of its family links nothing.
    const auto rowOf = [](qint32 value, int rows) { return value > 0 && value < rows ? value : 0; };
    if (row <= 0)
        return;
    const std::vector<int> rows = linkedRows(family, row);
    const std::vector<LinkSlot> slots = linkSlots(family, first, end);
    for (size_t k = 0; k < rows.size() && k < slots.size(); ++k) {
        copyRecord_Memory r;
        if (first + slots[k].record >= end || !get_undoRecord(int(first + slots[k].record), r))
            continue;
        const qint32 name = rowOf(r.*slots[k].name, familyRowCount<pageWire>());
        const qint32 spec = rowOf(r.*slots[k].spec, familyRowCount<pageWireSpec>());
        pageLogic l = get_pageLogic(rows[k]);
        if (l.wireRef_subPage == name && l.wireSpecRef_subPage == spec)
            continue;
        l.wireRef_subPage = name;
        l.wireSpecRef_subPage = spec;
        put_pageLogic(rows[k], l);
    }
}

void copy_pageText(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp)
{
    writeRun(textRun(), target, row, ox, oy, undoTyp);
}

void copy_pageText_bitmap(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp)
{
    writeRun(pictureRun(), target, row, ox, oy, undoTyp);
}

void copy_revRefSymbol(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp)
{
    writeRun(revisionRun(), target, row, ox, oy, undoTyp);
}

void copy_pageWire(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp)
{
    writeRun(wireRun(), target, row, ox, oy, undoTyp);
}

void copy_pageWireSpec(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp)
{
    writeRun(wireSpecRun(), target, row, ox, oy, undoTyp);
}

void copy_crossRefSymbol(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp)
{
    const int first = undoRecordCount();
    writeRun(crossRefRun(), target, row, ox, oy, undoTyp);
    carrySubPageLinks(target, SubPageLinkFamily::CrossRef, first, row);
}

void copy_pageSkena(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp)
{
    writeRun(skenaRun(), target, row, ox, oy, undoTyp);
}

void copy_pageKanal(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp)
{
    writeRun(kanalRun(), target, row, ox, oy, undoTyp);
}

void copy_pageMattsattning(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp)
{
    writeRun(dimensionRun(), target, row, ox, oy, undoTyp);
}

void copy_pageMacroLayout(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp)
{
    writeRun(layoutRun(), target, row, ox, oy, undoTyp);
}

void copy_pageKabelPart(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp)
{
    writeObjectRun(kabelPartRun(), target, loadKabelPart(row), row, ox, oy, undoTyp);
}

void copy_pageGravyr(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp)
{
    if (const std::optional<copiedGravyr> engraving = loadGravyr(row, false))
        writeObjectRun(gravyrRun(), target, *engraving, row, ox, oy, undoTyp);
}

void copy_pageGravyr_all_lines(const QString& target, int row, qint32 undoTyp)
{
    if (const std::optional<copiedGravyr> engraving = loadGravyr(row, true))
        writeObjectRun(gravyrRun(), target, *engraving, row, 0, 0, undoTyp);
}

void copy_gravyr_record(const QString& target, copiedGravyr c, int row, qint32 undoTyp)
{
    c.lines = kEngravingLines;
    writeObjectRun(gravyrRun(), target, c, row, 0, 0, undoTyp);
}

bool read_pageGrafik(CopyRunSource& source, pageGrafik& object)
{
    return readRun(grafikRun(), source, object);
}

bool read_pageConnection(CopyRunSource& source, pageConnection& object)
{
    return readRun(connectionRun(), source, object);
}

bool read_pageText(CopyRunSource& source, pageText& object)
{
    const bool older = source.index < source.records.size()
        && source.records[source.index].objektNr != kLanguageBlockMarker;
    return readRun(older ? olderTextRun() : textRun(), source, object);
}

bool read_pageText_bitmap(CopyRunSource& source, pageText& object)
{
    return readRun(pictureRun(), source, object);
}

bool read_revRefSymbol(CopyRunSource& source, revRefSymbol& object)
{
    return readRun(revisionRun(), source, object);
}

bool read_pageWire(CopyRunSource& source, pageWire& object)
{
    return readRun(wireRun(), source, object);
}

bool read_pageWireSpec(CopyRunSource& source, pageWireSpec& object)
{
    return readRun(wireSpecRun(), source, object);
}

bool read_crossRefSymbol(CopyRunSource& source, crossRefSymbol& object)
{
    return readRun(crossRefRun(), source, object);
}

bool read_pageSkena(CopyRunSource& source, pageSkena& object)
{
    // The run writes the rail's kind as a constant, which reading does not give back.
    const bool ok = readRun(skenaRun(), source, object);
    object.typ = 210;
    return ok;
}

bool read_pageKanal(CopyRunSource& source, pageKanal& object)
{
    return readRun(kanalRun(), source, object);
}

bool read_pageMattsattning(CopyRunSource& source, pageMattsattningTyp& object)
{
    const bool ok = readRun(dimensionRun(), source, object);
    clamp_dimension_counts(object);
    return ok;
}

bool read_pageMacroLayout(CopyRunSource& source, pageMacroLayoutTyp& object)
{
    return readRun(layoutRun(), source, object);
}

bool read_pageKabelPart(CopyRunSource& source, copiedKabelPart& object)
{
    return readRun(kabelPartRun(), source, object);
}

bool read_pageGravyr(CopyRunSource& source, copiedGravyr& object)
{
    // The run writes the placement's kind as a constant, which reading does not give back.
    const bool ok = readRun(gravyrRun(), source, object);
    object.placement.typ = 253;
    return ok;
}

bool read_pageSymbol(CopyRunSource& source, copiedSymbol& object)
{
    SymbolHead head = headOf(object);
    if (!readRun(symbolHeadRun(), source, head))
        return false;
    if (isBlackBox(head.s.typ)) {
        // The label record's text tells automatic labels ("0") from labels placed by hand.
        if (source.index >= source.records.size())
            return false;
        const bool automatic = source.records[source.index].text == QStringLiteral("0");
        if (!readRun(automatic ? automaticLabelsRun() : placedLabelsRun(), source, head))
            return false;
        if (automatic) {
            head.s.groupAntal[24] = -head.labelTyp;
            head.s.groupAntal[2] = 0;
        } else if (head.s.groupAntal[2] == 0) {
            head.s.groupAntal[2] = 1;
        }
    }
    unpackHead(head, object);
    pageSymbol_Memory& s = object.symbol;
    std::vector<SymbolComponent> components;
    if (!readWhileNext(source, object.logic, kSymbolLogicRows, isLogicRecord, logicRunFor)
        || !readWhileNext(source, components, kSymbolComponents, isComponentRecord, componentRun)
        || !readWhileNext(
            source, object.engravings, kSymbolEngravings, isEngravingRecord, symbolEngravingRun))
        return false;
    if (hasComponents(s.typ)) {
        for (size_t i = 0; i < kSymbolComponents; ++i) {
            const SymbolComponent c = i < components.size() ? components[i] : SymbolComponent {};
            s.kompLista[i] = c.komp;
            s.kompAntal[i] = c.antal;
            s.spareAntal[i] = c.spare;
        }
    }
    object.io.clear();
    if (!hasIORows(s.typ))
        return true;
    // The IO rows' count stands in the designation record; a damaged one is never followed.
    const qint64 ioRows = qint64(s.ioPunkter2) + s.ioAnslutningar;
    if (ioRows < 0 || ioRows > kSymbolIORows)
        return false;
    for (qint64 j = 0; j < ioRows; ++j) {
        copiedSymbolIO io;
        if (!readRun(ioRun(), source, io))
            return false;
        object.io.push_back(io);
    }
    return true;
}
