// The check that every undo step records what its edit changes: the store as a step opens is
// kept, and as the step closes each row that was in use then and differs now must be recorded by
// an active entry of the step that holds its state before the change (its own, or that of the
// object whose record run carries it), else the test that made the step fails naming the family,
// row and field, the test and the kind of the step's first entry. Rows the step appended or took
// from the free rows are created by it and need no before-image; links that are made again with
// what they link are left out. A step that is refused or discarded must have changed nothing.
// The test programs of the editing layers install it in their main; the program has none.
#pragma once

#include "editor/undo_recreate.h"
#include "editor/undo_step_watcher.h"
#include "model/column_store.h"
#include "model/copy_buffer_a.h"
#include "model/project_document.h"
#include "model/undo_list.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>

class UndoWriteCheck : public UndoStepWatcher, public ::testing::EmptyTestEventListener
{
public:
    void stepOpened() override
    {
        // A step opened inside another belongs to it: the store before the outer one counts.
        if (!m_before)
            m_before = doc().store;
    }
    void stepClosed(int first, bool kept) override
    {
        if (!m_before)
            return;
        const ProjectColumnStore before = std::move(*m_before);
        m_before.reset();
        check(before, first, kept);
    }
    // A step a test left open ends with the test.
    void OnTestStart(const ::testing::TestInfo&) override { m_before.reset(); }

    // The store family of the object an entry records, or none.
    static std::optional<StoreFamily> entryFamily(const copyRecord_Memory& e)
    {
        constexpr qint32 kDesignationCreated = 1014;
        if (e.undoTyp == kDesignationCreated) {
            if (e.x1 == 1)
                return StoreFamily::instSummary;
            if (e.x1 == 2)
                return StoreFamily::locSummary;
            return std::nullopt;
        }
        constexpr qint32 kLayoutText = 206;
        if (e.typ == kLayoutText)
            return StoreFamily::pageMacroLayoutTyp;
        switch (undoGroupOf(e.typ)) {
        case UndoGroup::Graphic:
            return StoreFamily::pageGrafik;
        case UndoGroup::Text:
        case UndoGroup::Picture:
            return StoreFamily::pageText;
        case UndoGroup::Symbol:
            return StoreFamily::pageSymbol_Memory;
        case UndoGroup::CablePart:
            return StoreFamily::pageKabelPart;
        case UndoGroup::CrossRef:
            return StoreFamily::crossRefSymbol;
        case UndoGroup::ConnectionGraphic:
        case UndoGroup::ConnectionLine:
        case UndoGroup::BlackBoxConnection:
            return StoreFamily::pageConnection;
        case UndoGroup::WireName:
            return StoreFamily::pageWire;
        case UndoGroup::WireSpec:
            return StoreFamily::pageWireSpec;
        case UndoGroup::Revision:
            return StoreFamily::revRefSymbol;
        case UndoGroup::LayoutSymbol:
            return StoreFamily::pageMacroLayoutTyp;
        case UndoGroup::Skena:
            return StoreFamily::pageSkena;
        case UndoGroup::Kanal:
            return StoreFamily::pageKanal;
        case UndoGroup::Dimension:
            return StoreFamily::pageMattsattningTyp;
        case UndoGroup::Engraving:
            return StoreFamily::pageGravyr;
        case UndoGroup::None:
            break;
        }
        return std::nullopt;
    }

private:
    // The first column in which row `row` of `family` differs between the tables, the analysis'
    // links left out; -1 when none does.
    static int firstDifferingColumn(StoreFamily family, const columnTable& a, const columnTable& b, int row)
    {
        for (int c = 0; c < a.columnCount(); ++c) {
            if (derivedByAnalysis(family, a.column(c)))
                continue;
            const bool differs = a.column(c).kind == ColumnKind::Text
                ? a.texts(c)[size_t(row)] != b.texts(c)[size_t(row)]
                : a.ints(c)[size_t(row)] != b.ints(c)[size_t(row)];
            if (differs)
                return c;
        }
        return -1;
    }

    static QString valueText(const columnTable& t, int c, int row)
    {
        return t.column(c).kind == ColumnKind::Text ? t.texts(c)[size_t(row)]
                                                    : QString::number(t.ints(c)[size_t(row)]);
    }

    // Whether `e`, an active entry of the step, holds the state of row `row` of `family` before
    // the change: an entry of the kinds 1001 to 1999 (the entries after a change are 1000 above
    // them, and a created object's entry is no before-image).
    static bool isBeforeImageOf(const copyRecord_Memory& e, StoreFamily family, int row)
    {
        constexpr qint32 kFirstBefore = 1001;
        constexpr qint32 kFirstAfter = 2000;
        constexpr qint32 kCableDesignation = 1004;
        if (!e.aktiv || e.undoTyp < kFirstBefore || e.undoTyp >= kFirstAfter)
            return false;
        // A cable part's designation entry holds its cable's designation, the cable's row in `x2`.
        if (family == StoreFamily::daraCable)
            return e.undoTyp == kCableDesignation && e.x2 == row;
        return e.undoFilID == row && entryFamily(e) == family;
    }

    static bool recordedIn(int first, StoreFamily family, int row)
    {
        copyRecord_Memory e;
        for (int r = first; r < undoRecordCount(); ++r)
            if (get_undoRecord(r, e) && isBeforeImageOf(e, family, row))
                return true;
        return false;
    }

    static qint32 intField(const columnTable& t, int row, const char* field)
    {
        return t.ints(t.columnIndex(field))[size_t(row)];
    }

    // Whether the step records row `row` of `family` (as it stood in `before`): its own
    // before-image, or that of the object it belongs to, whose record run carries it (a symbol's,
    // connection's or cross reference's logic rows, a symbol's or cable part's texts, a symbol's
    // engravings and IO rows).
    static bool recorded(const ProjectColumnStore& before, StoreFamily family, int row, int first)
    {
        if (recordedIn(first, family, row))
            return true;
        const columnTable& t = before.table(family);
        const auto ownedBy = [&](const char* field, std::initializer_list<StoreFamily> owners) {
            const qint32 owner = intField(t, row, field);
            for (const StoreFamily o : owners)
                if (owner > 0 && recordedIn(first, o, owner))
                    return true;
            return false;
        };
        switch (family) {
        case StoreFamily::pageLogic:
            return ownedBy("symbol_Ref",
                { StoreFamily::pageSymbol_Memory, StoreFamily::pageConnection, StoreFamily::crossRefSymbol,
                    StoreFamily::pageKabelPart });
        case StoreFamily::pageText: {
            const qint32 kind = intField(t, row, "typ");
            return (kind == 144 || kind == 146 || kind == 147)
                && ownedBy("symbol_Ref", { StoreFamily::pageSymbol_Memory, StoreFamily::pageKabelPart });
        }
        case StoreFamily::symbolGravyrTyp_v2:
            return ownedBy("symbol_Ref", { StoreFamily::pageSymbol_Memory })
                || engravingRecorded(before, row, first);
        case StoreFamily::IOlistTyp:
            return ownedBy("ref_EDS", { StoreFamily::pageSymbol_Memory });
        default:
            return false;
        }
    }

    // Whether an engraving entry of the step holds engraving record `row`: a symbol's engraving
    // (the symbol's row in `x2`) names the record itself, a placement on a layout page names its
    // placement row, whose `value1` is the record.
    static bool engravingRecorded(const ProjectColumnStore& before, int row, int first)
    {
        constexpr qint32 kEngraving = 253;
        const columnTable& placements = before.table(StoreFamily::pageGravyr);
        copyRecord_Memory e;
        for (int r = first; r < undoRecordCount(); ++r) {
            if (!get_undoRecord(r, e) || e.typ != kEngraving
                || !isBeforeImageOf(e, StoreFamily::pageGravyr, e.undoFilID))
                continue;
            if (e.x2 > 0 ? e.undoFilID == row
                         : e.undoFilID > 0 && e.undoFilID < placements.rowCount()
                        && intField(placements, e.undoFilID, "value1") == row)
                return true;
        }
        return false;
    }

    // Whether column `c` of `family` is a link that no undo entry records because it is made again
    // with what it links: the page's analysis derives it at every opening of the page (which end
    // meets which, which wire label a connection carries), or the object it names writes it as it
    // comes and clears it as it goes.
    static bool derivedByAnalysis(StoreFamily family, const ColumnInfo& column)
    {
        if (column.storage == ColumnStorage::NotInRecord)
            return true;
        const std::string field = column.field;
        switch (family) {
        case StoreFamily::pageLogic:
            return field == "analys" || field == "connectionRef" || field == "info_RefID"
                || field == "line_type_connection" || field == "wireRef" || field == "wireRef_subPage"
                || field == "wireSpecRef" || field == "wireSpecRef_subPage";
        case StoreFamily::pageWire:
        case StoreFamily::pageWireSpec:
            return field == "logic_back" || field == "logic_forw";
        case StoreFamily::IOlistTyp:
            // The link of a module's IO row to the IO point placed for it: placing the point
            // writes it, removing the point clears it, so undo and redo of the point make it again.
            return field == "refIO_EDS" || field == "refIO_EDO";
        default:
            return false;
        }
    }

    // What the step is: the test that made it and the kinds of its first entry.
    static std::string stepName(int first)
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "(no test)";
        copyRecord_Memory e;
        if (first > 0 && get_undoRecord(first, e))
            name += ", step of undo kind " + std::to_string(e.undoTyp) + " on object kind "
                + std::to_string(e.typ);
        return name;
    }

    // Whether the step's entries of a symbol's engravings give symbol `row` back as it stood: an
    // engraving record entry that names the symbol (its row in `x2`) restores the symbol's link to
    // the record with it, so a row whose engraving links alone changed is recorded by those.
    static bool engravingLinksRecorded(const columnTable& a, const columnTable& b, int row, int first)
    {
        for (int c = 0; c < a.columnCount(); ++c) {
            const bool differs = a.column(c).kind == ColumnKind::Text
                ? a.texts(c)[size_t(row)] != b.texts(c)[size_t(row)]
                : a.ints(c)[size_t(row)] != b.ints(c)[size_t(row)];
            if (differs && std::string(a.column(c).field) != "gravyrID")
                return false;
        }
        constexpr qint32 kEngraving = 253;
        constexpr qint32 kEngravingRecord = 1013;
        copyRecord_Memory e;
        for (int r = first; r < undoRecordCount(); ++r)
            if (get_undoRecord(r, e) && e.aktiv && e.typ == kEngraving && e.undoTyp == kEngravingRecord
                && e.x2 == row)
                return true;
        return false;
    }

    static void check(const ProjectColumnStore& before, int first, bool kept)
    {
        for (const StoreFamily family : allStoreFamilies()) {
            const columnTable& a = before.table(family);
            const columnTable& b = doc().store.table(family);
            const int rows = std::min(a.rowCount(), b.rowCount());
            for (int row = 1; row < rows; ++row) {
                // A row that was not in use is created by the step, or untouched by it.
                if (!a.isActiveRecord(row))
                    continue;
                const int c = firstDifferingColumn(family, a, b, row);
                if (c < 0 || (kept && recorded(before, family, row, first)))
                    continue;
                if (kept && family == StoreFamily::pageSymbol_Memory && engravingLinksRecorded(a, b, row, first))
                    continue;
                const ColumnInfo& info = a.column(c);
                ADD_FAILURE() << "undo write check: " << stepName(first)
                              << (kept ? "" : " (refused or discarded)") << ": " << storeFamilyName(family)
                              << " row " << row << " field " << info.field << "[" << info.element << "/"
                              << info.slot << "] changed from \"" << valueText(a, c, row).toStdString()
                              << "\" to \"" << valueText(b, c, row).toStdString()
                              << "\" and no entry of the step records the row";
            }
        }
    }

    std::optional<ProjectColumnStore> m_before;
};
