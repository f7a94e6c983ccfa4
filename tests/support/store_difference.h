// Compares two project stores field by field: the first field in which their active rows differ.
#pragma once

#include "model/column_store.h"

#include <QString>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

// Whether column `c` of row `row` of table `t` of `family` holds nothing that counts.
using StoreFieldIgnored = std::function<bool(StoreFamily family, const columnTable& t, int row, int c)>;

// The first field in which the active rows of two stores differ, as "family row n field: want
// is got"; empty when every active row of every family is the same. Row 0 (the counters) is
// left out. A field that `ignored` names in both stores does not count.
inline std::string firstStoreDifference(
    const ProjectColumnStore& want, const ProjectColumnStore& got, const StoreFieldIgnored& ignored = {})
{
    for (const StoreFamily family : allStoreFamilies()) {
        const columnTable& a = want.table(family);
        const columnTable& b = got.table(family);
        const std::string where = storeFamilyName(family) + std::string(" row ");
        for (int row = 1; row < std::max(a.rowCount(), b.rowCount()); ++row) {
            const bool inA = a.isActiveRecord(row);
            const bool inB = b.isActiveRecord(row);
            if (!inA && !inB)
                continue;
            if (inA != inB)
                return where + std::to_string(row) + (inA ? " is gone" : " is new");
            for (int c = 0; c < a.columnCount(); ++c) {
                const ColumnInfo& info = a.column(c);
                const bool text = info.kind == ColumnKind::Text;
                const QString va = text ? a.texts(c)[row] : QString::number(a.ints(c)[row]);
                const QString vb = text ? b.texts(c)[row] : QString::number(b.ints(c)[row]);
                if (va != vb && !(ignored && ignored(family, a, row, c) && ignored(family, b, row, c)))
                    return where + std::to_string(row) + " " + info.field + "[" + std::to_string(info.element)
                        + "/" + std::to_string(info.slot) + "]: " + va.toStdString() + " is "
                        + vb.toStdString();
            }
        }
    }
    return {};
}

// The identity of the objects of a store, for comparing two stores whose objects may stand in
// other rows: undo re-creates an erased object in the first free row, which need not be the row
// it had. An object with an undo id is that id; a logic or IO row is its owner and its place in
// the owner's run; every other row is its row number.
class StoreIdentities
{
public:
    explicit StoreIdentities(const ProjectColumnStore& store)
        : m_store(store)
    {
        for (const StoreFamily family : allStoreFamilies()) {
            const columnTable& t = store.table(family);
            const int idColumn = family == StoreFamily::pageLogic ? -1 : undoIdColumn(t);
            std::map<qint32, int> seen;
            std::vector<std::string>& keys = m_keys[family];
            keys.assign(size_t(std::max(t.rowCount(), 1)), std::string());
            for (int row = 1; row < t.rowCount(); ++row) {
                const qint32 id = idColumn >= 0 && t.isActiveRecord(row) ? t.ints(idColumn)[size_t(row)] : 0;
                keys[size_t(row)] = id > 0
                    ? "undo id " + std::to_string(id) + "#" + std::to_string(seen[id]++)
                    : "row " + std::to_string(row);
            }
        }
        ownedRows(StoreFamily::pageLogic, "symbol_Ref");
        ownedRows(StoreFamily::IOlistTyp, "ref_EDS");
    }

    // The identity of `row` of `family`; a row past the table's end is its number.
    std::string key(StoreFamily family, int row) const
    {
        const std::vector<std::string>& keys = m_keys.at(family);
        return row > 0 && row < int(keys.size()) ? keys[size_t(row)] : "row " + std::to_string(row);
    }

    // The rows of each identity among the active rows of `family`.
    std::map<std::string, int> activeRows(StoreFamily family) const
    {
        std::map<std::string, int> rows;
        const columnTable& t = m_store.table(family);
        for (int row = 1; row < t.rowCount(); ++row)
            if (t.isActiveRecord(row))
                rows.emplace(key(family, row), row);
        return rows;
    }

    // The family whose row column `c` of `row` of `family` names; nullopt when it holds no row.
    static std::optional<StoreFamily> rowReference(StoreFamily family, const columnTable& t, int row, int c)
    {
        const std::string field = t.column(c).field;
        const auto value = [&](const char* name) { return t.ints(t.columnIndex(name))[size_t(row)]; };
        switch (family) {
        case StoreFamily::pageSymbol_Memory:
        case StoreFamily::pageConnection:
        case StoreFamily::crossRefSymbol:
            if (field == "logicStart")
                return StoreFamily::pageLogic;
            if (field == "IOStart")
                return StoreFamily::IOlistTyp;
            break;
        case StoreFamily::pageLogic:
            if (field == "symbol_Ref")
                return logicOwner(value("group"));
            // The partner of a connection graphic's end is a logic row, a cross reference's its
            // partner cross reference; a symbol's rows (and a black-box connection) name the
            // symbol they are linked to: a contact its main symbol and the other way round.
            if (field == "info_RefID" && value("group") == kConnectionEnds)
                return StoreFamily::pageLogic;
            if (field == "info_RefID" && value("info_RefID") > 0 && value("group") == kCrossReference)
                return StoreFamily::crossRefSymbol;
            if (field == "info_RefID" && value("info_RefID") > 0
                && (value("group") == kBlackBoxConnection || value("group") <= kLastSymbolGroup))
                return StoreFamily::pageSymbol_Memory;
            if (field == "connectionRef")
                return value("typ") == 146 || value("typ") == 147 ? StoreFamily::pageText
                                                                  : StoreFamily::pageLogic;
            break;
        case StoreFamily::pageText:
        case StoreFamily::symbolGravyrTyp_v2:
        case StoreFamily::pageGravyr:
            // The symbol a text or an engraving belongs to.
            if (field == "symbol_Ref" && value("symbol_Ref") > 0)
                return StoreFamily::pageSymbol_Memory;
            break;
        case StoreFamily::pageWire:
        case StoreFamily::pageWireSpec:
            // The logic rows of the wire ends a wire name or specification stands between.
            if (field == "logic_back" || field == "logic_forw")
                return StoreFamily::pageLogic;
            break;
        case StoreFamily::pageKabelPart:
            // The logic rows of the wire ends the part sits between.
            if (field == "value1" || field == "value2")
                return StoreFamily::pageLogic;
            break;
        case StoreFamily::IOlistTyp:
            if (field == "ref_EDS")
                return StoreFamily::pageSymbol_Memory;
            break;
        default:
            break;
        }
        return std::nullopt;
    }

private:
    // pageLogic.group of the ends of connection graphics and of black-box connections, and of
    // a cross reference's rows.
    static constexpr int kConnectionEnds = 99999;
    static constexpr int kBlackBoxConnection = 99995;
    static constexpr int kLastSymbolGroup = 99989;
    static constexpr int kCrossReference = 99998;

    static StoreFamily logicOwner(int group)
    {
        if (group == kConnectionEnds || group == kBlackBoxConnection)
            return StoreFamily::pageConnection;
        return group == kCrossReference ? StoreFamily::crossRefSymbol : StoreFamily::pageSymbol_Memory;
    }

    static int undoIdColumn(const columnTable& t)
    {
        for (const char* field :
            { "symbolUndoID", "textUndoID", "undoID", "mattsattningUndoID", "makroUndoID" })
            if (const int c = t.columnIndex(field); c >= 0)
                return c;
        return -1;
    }

    // The active rows of `family` that name their owner in `ownerField` and lie in the owner's
    // run: their owner and their place after the run's first row.
    void ownedRows(StoreFamily family, const char* ownerField)
    {
        const columnTable& t = m_store.table(family);
        const int ownerColumn = t.columnIndex(ownerField);
        for (int row = 1; row < t.rowCount(); ++row) {
            if (!t.isActiveRecord(row))
                continue;
            const std::optional<StoreFamily> ownerFamily = rowReference(family, t, row, ownerColumn);
            const columnTable& owners = m_store.table(*ownerFamily);
            const int owner = t.ints(ownerColumn)[size_t(row)];
            const int start = owners.columnIndex(family == StoreFamily::IOlistTyp ? "IOStart" : "logicStart");
            if (start < 0 || !owners.isActiveRecord(owner))
                continue;
            const int first = owners.ints(start)[size_t(owner)];
            if (first > 0 && first <= row)
                m_keys[family][size_t(row)] = std::string(storeFamilyName(family)) + " "
                    + std::to_string(row - first) + " of " + storeFamilyName(*ownerFamily) + " "
                    + key(*ownerFamily, owner);
        }
    }

    const ProjectColumnStore& m_store;
    std::map<StoreFamily, std::vector<std::string>> m_keys;
};

// The first field in which the objects of two stores differ, the objects matched by identity
// (StoreIdentities) rather than by row, and a field that names a row compared by its number;
// empty when every object of `want` is in `got` with the same fields and `got` has no other.
// `ignored` as for firstStoreDifference.
inline std::string firstObjectDifference(
    const ProjectColumnStore& want, const ProjectColumnStore& got, const StoreFieldIgnored& ignored = {})
{
    const StoreIdentities wantIds(want);
    const StoreIdentities gotIds(got);
    for (const StoreFamily family : allStoreFamilies()) {
        const columnTable& a = want.table(family);
        const columnTable& b = got.table(family);
        const std::map<std::string, int> wantRows = wantIds.activeRows(family);
        const std::map<std::string, int> gotRows = gotIds.activeRows(family);
        const std::string name = storeFamilyName(family);
        for (const auto& [key, row] : gotRows)
            if (!wantRows.contains(key))
                return name + " row " + std::to_string(row) + " (" + key + ") is new";
        for (const auto& [key, rowA] : wantRows) {
            const auto found = gotRows.find(key);
            if (found == gotRows.end())
                return name + " row " + std::to_string(rowA) + " (" + key + ") is gone";
            const int rowB = found->second;
            for (int c = 0; c < a.columnCount(); ++c) {
                const ColumnInfo& info = a.column(c);
                QString va, vb;
                if (info.kind == ColumnKind::Text) {
                    va = a.texts(c)[rowA];
                    vb = b.texts(c)[rowB];
                } else {
                    va = QString::number(a.ints(c)[size_t(rowA)]);
                    vb = QString::number(b.ints(c)[size_t(rowB)]);
                }
                if (va != vb && !(ignored && ignored(family, a, rowA, c) && ignored(family, b, rowB, c)))
                    return name + " row " + std::to_string(rowA)
                        + (rowA == rowB ? "" : "/" + std::to_string(rowB)) + " (" + key + ") " + info.field
                        + "[" + std::to_string(info.element) + "/" + std::to_string(info.slot)
                        + "]: " + va.toStdString() + " is " + vb.toStdString();
            }
        }
    }
    return {};
}
