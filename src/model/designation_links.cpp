// The designation links, rebuilt after an object of a designation changed: IO points to IO
// module rows, contact symbols to main symbols, cross references to their partners.
#include "model/designation_links.h"

#include "model/column_store.h"
#include "model/designation_lookups.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

#include <QDebug>
#include <QStringList>
#include <array>
#include <vector>

namespace
{

// Row 0 stands for "no row" in this file: the loops run from 1 to below this count, and the two
// link writers ignore a row outside that range.
int rowCount(StoreFamily family)
{
    return doc().store.table(family).rowCount();
}

// The objects one relink covers: one designation, or every object of the project.
struct Scope {
    // A default-built scope covers everything; the three fields below then play no part.
    bool all = true;
    qint32 installation = 0;
    qint32 location = 0;
    QString symbolID;

    bool contains(qint32 inst, qint32 loc, const QString& id) const
    {
        return all || (inst == installation && loc == location && id == symbolID);
    }
};

// A symbol row above 0 wins over the other arguments, and its stored designation gives a narrow
// scope even when its text is empty. Without a row, an empty text widens the scope to the whole
// project whatever the places say: (0, 3, 4, "") ignores the 3 and the 4.
Scope scopeOf(qint32 symbolRow, qint32 installation, qint32 location, const QString& symbolID)
{
    if (symbolRow > 0) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(symbolRow);
        return { false, s.inst_Ref, s.loc_Ref, s.symbolID };
    }
    if (symbolID.isEmpty())
        return {};
    return { false, installation, location, symbolID };
}

bool sameDesignation(const pageSymbol_Memory& a, const pageSymbol_Memory& b)
{
    return a.inst_Ref == b.inst_Ref && a.loc_Ref == b.loc_Ref && a.symbolID == b.symbolID;
}

// An offline symbol is skipped both as the object being linked and as a possible other end of a
// link.
bool online(const pageSymbol_Memory& s)
{
    return s.aktiv && !s.offline;
}
// These kinds can own contact groups. Kind 141 is the contact side, and 148 serves twice, since
// rebuild_IOlist_links also treats it as the IO module.
bool isMainKind(qint32 kind)
{
    return kind == 140 || kind == 143 || kind == 148;
}

void reportLimit(const char* what, int symbolRow, int limit)
{
    qWarning("Links: symbol row %d has more %s than the %d a relink handles; the rest are left "
             "unlinked",
        symbolRow, what, limit);
}

// Writes `link` into the logic row's `info_RefID` when it differs from what is stored.
void writeLogicLink(qint32 logicRow, qint32 link)
{
    // Callers pass 0 when there is no logic row, for example for a group number that never occurs,
    // so this check keeps row 0 from being written.
    if (logicRow <= 0 || logicRow >= rowCount(StoreFamily::pageLogic))
        return;
    pageLogic l = get_pageLogic(logicRow);
    if (l.info_RefID == link)
        return;
    l.info_RefID = link;
    put_pageLogic(logicRow, l);
}

// Stores the far end of a link: `symbolRow` is the symbol that owns the other IO row and
// `linkedRow` is that row. A point's row thus names its module, and a module's row names its
// point. Passing 0 and 0 removes the link.
void writeIOlink(qint32 ioRow, qint32 symbolRow, qint32 linkedRow)
{
    if (ioRow <= 0 || ioRow >= rowCount(StoreFamily::IOlistTyp))
        return;
    IOlistTyp r = get_IOlistTyp(ioRow);
    if (r.refIO_EDS == symbolRow && r.refIO_EDO == linkedRow)
        return;
    r.refIO_EDS = symbolRow;
    r.refIO_EDO = linkedRow;
    put_IOlistTyp(ioRow, r);
}

// --- IO lists -------------------------------------------------------------------------------

struct IOlinkEntry {
    QString name; // the first 10 characters of the terminal name
    qint32 ioRow = 0;
    bool parent = false;
    // Both point fields stay 0 until a point matches, and 0 is then written back as "not linked".
    qint32 pointSymbol = 0;
    qint32 pointRow = 0;
};

// A module's IO rows form one run from `IOStart`. With `IOStart` 40, `ioPunkter2` 16 and
// `ioAnslutningar` 2 the run is rows 40 to 57. Rows past the table limit are not entered, so
// linkModule neither matches nor unlinks them.
std::vector<IOlinkEntry> ioLinkTable(int moduleRow, const pageSymbol_Memory& module)
{
    std::vector<IOlinkEntry> table;
    const int n = module.ioPunkter2 + module.ioAnslutningar;
    if (n > kIOlinkTableRows)
        reportLimit("IO rows", moduleRow, kIOlinkTableRows);
    for (int k = 0; k < std::min(n, kIOlinkTableRows); ++k) {
        const qint32 row = module.IOStart + k;
        const IOlistTyp io = get_IOlistTyp(row);
        table.push_back({ io.IOplint.left(10), row, io.parent, 0, 0 });
    }
    return table;
}

// Links both directions by terminal name. Each matched point row is written as it is found, while
// the module's own rows wait in the table until all symbols have been seen, so that one write
// settles each of them.
void linkModule(int moduleRow, const pageSymbol_Memory& module, int textSource)
{
    std::vector<IOlinkEntry> table = ioLinkTable(moduleRow, module);
    const int symbols = rowCount(StoreFamily::pageSymbol_Memory);
    for (int j = 1; j < symbols; ++j) {
        const pageSymbol_Memory point = get_pageSymbol_Memory(j);
        if (!online(point) || point.typ != 149 || !sameDesignation(point, module))
            continue;
        for (int k = 0; k < point.ioAnslutningar; ++k) {
            const qint32 row = point.IOStart + k;
            const IOlistTyp io = get_IOlistTyp(row);
            const QString name = io.IOplint.left(10);
            for (IOlinkEntry& e : table) {
                // Both names are cut to 10 characters, so "TERMINAL01A" and "TERMINAL01B" count as
                // the same terminal. Only rows marked `parent` can take a point.
                if (!e.parent || e.name != name)
                    continue;
                // A later point with the same name overwrites this entry. The module row then
                // names the last such point, while each of those points names the module row.
                e.pointSymbol = j;
                e.pointRow = row;
                writeIOlink(row, moduleRow, e.ioRow);
                // `textSource` is 0 when no texts are to be copied, and `j` starts at 1, so the
                // test then fails for every symbol. The row is read afresh here and again by
                // writeIOlink below, so the copied texts survive the link write.
                if (j == textSource) {
                    IOlistTyp target = get_IOlistTyp(e.ioRow);
                    target.IOplc = io.IOplc;
                    target.IOsymbol = io.IOsymbol;
                    target.IObeskrivning = io.IObeskrivning;
                    put_IOlistTyp(e.ioRow, target);
                }
                break;
            }
        }
    }
    // Entries without a match still hold 0 and 0, so this loop also unlinks module rows whose
    // point has gone or been renamed.
    for (const IOlinkEntry& e : table)
        writeIOlink(e.ioRow, e.pointSymbol, e.pointRow);
}

} // namespace

// --- Contact groups -------------------------------------------------------------------------

std::vector<MainSymbolContactGroup> main_symbol_contact_groups(int symbolRow, const pageSymbol_Memory& s)
{
    // Index 0 is a filler that lets a group number be used directly as index; the vector grows
    // only as far as the highest group met.
    std::vector<MainSymbolContactGroup> groups(1);
    const int logicRows = rowCount(StoreFamily::pageLogic);
    bool reported = false;
    for (int r = std::max(s.logicStart, 1); r < logicRows; ++r) {
        const pageLogic l = get_pageLogic(r);
        if (l.symbol_Ref != symbolRow) {
            // Rows of type 110 that belong to another symbol may lie inside this symbol's run and
            // are stepped over. Any other foreign row ends the run.
            if (l.typ == 110)
                continue;
            break;
        }
        // Inactive rows and other types are passed over without ending the run, unlike in
        // contactConnections, where they stop it.
        if (!l.aktiv || l.typ != 112)
            continue;
        if (l.group < 1 || l.group > kMainSymbolGroups) {
            if (!reported)
                reportLimit("contact groups", symbolRow, kMainSymbolGroups);
            reported = true;
            continue;
        }
        // If group 3 comes first, the vector grows to 4 entries and groups 1 and 2 stay empty. The
        // reference below must be taken after this call, because resizing can move the elements.
        if (l.group >= static_cast<int>(groups.size()))
            groups.resize(l.group + 1);
        MainSymbolContactGroup& g = groups[l.group];
        if (g.firstRow == 0)
            g.firstRow = r;
        if (g.names.size() >= kGroupNames) {
            if (!reported)
                reportLimit("names in a contact group", symbolRow, kGroupNames);
            reported = true;
            continue;
        }
        g.names.append(l.text);
    }
    return groups;
}

namespace
{

struct ContactConnections {
    QStringList names;
    qint32 firstRow = 0;
};

// Collects the unbroken run of connection rows at the start of the symbol's logic rows; the first
// row that fails any condition ends it. `firstRow` stays 0 when there are none, which tells
// callers that there is no row to hold a link.
ContactConnections contactConnections(int symbolRow, const pageSymbol_Memory& s)
{
    ContactConnections out;
    const int logicRows = rowCount(StoreFamily::pageLogic);
    for (int r = std::max(s.logicStart, 1); r < logicRows; ++r) {
        const pageLogic l = get_pageLogic(r);
        if (!l.aktiv || l.symbol_Ref != symbolRow || l.group > 9999 || l.typ < 120 || l.typ > 123)
            break;
        if (out.firstRow == 0)
            out.firstRow = r;
        if (out.names.size() >= kContactConnections) {
            reportLimit("connections", symbolRow, kContactConnections);
            break;
        }
        out.names.append(l.text);
    }
    return out;
}

// True when every name of the group pairs with a different connection of the same name.
bool groupMatches(const QStringList& group, const QStringList& connections)
{
    // An empty group never matches, so the unused group numbers left by resizing cannot attract a
    // contact without connections.
    if (group.isEmpty() || group.size() != connections.size())
        return false;
    // Order does not matter but repeats do: "13", "14" matches "14", "13", while "1", "1" fails
    // against "1", "2" because the second "1" finds its only partner already used.
    std::vector<bool> used(connections.size(), false);
    for (const QString& name : group) {
        bool found = false;
        for (int c = 0; c < connections.size() && !found; ++c) {
            if (!used[c] && connections[c] == name) {
                used[c] = true;
                found = true;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

// The first group (from 1) that matches the connections, or 0.
int matchingGroup(const std::vector<MainSymbolContactGroup>& groups, const QStringList& connections)
{
    for (int g = 1; g < static_cast<int>(groups.size()); ++g)
        if (groupMatches(groups[g].names, connections))
            return g;
    return 0;
}

// Writes the contact's half of the link, the main symbol's row, into its first connection row. The
// scan does not stop at a match, so the highest matching row wins, and 0 is written when none
// matches.
void linkContact(int row, const pageSymbol_Memory& contact)
{
    const ContactConnections own = contactConnections(row, contact);
    if (own.firstRow == 0)
        return;
    qint32 main = 0;
    const int symbols = rowCount(StoreFamily::pageSymbol_Memory);
    for (int j = 1; j < symbols; ++j) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(j);
        if (!online(s) || s.groups <= 0 || !isMainKind(s.typ) || !sameDesignation(s, contact))
            continue;
        if (matchingGroup(main_symbol_contact_groups(j, s), own.names) > 0)
            main = j;
    }
    writeLogicLink(own.firstRow, main);
}

// Writes the main symbol's half: each group's first row receives the contact that mirrors it.
// Among several contacts for one group the last wins, and of two groups with equal names only the
// first can get a contact. `main` is a copy because `gravyrID` may be changed in it.
void linkMainSymbol(int row, pageSymbol_Memory main)
{
    std::vector<MainSymbolContactGroup> groups = main_symbol_contact_groups(row, main);
    qint32 noted = 0;
    const int symbols = rowCount(StoreFamily::pageSymbol_Memory);
    for (int j = 1; j < symbols; ++j) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(j);
        if (!online(s) || !sameDesignation(s, main))
            continue;
        if (s.typ == 141 && s.connections > 0) {
            const ContactConnections c = contactConnections(j, s);
            const int g = c.firstRow == 0 ? 0 : matchingGroup(groups, c.names);
            if (g > 0)
                groups[g].contact = j;
        }
        // A symbol of kind 143 also remembers the last online 140 or 148 symbol of its
        // designation, or 0 when there is none.
        if (main.typ == 143 && j != row && (s.typ == 140 || s.typ == 148))
            noted = j;
    }
    // Groups without a contact are written too, which clears a link to a contact that no longer
    // matches.
    for (int g = 1; g < static_cast<int>(groups.size()); ++g)
        writeLogicLink(groups[g].firstRow, groups[g].contact);
    if (main.typ == 143 && main.gravyrID[0] != noted) {
        main.gravyrID[0] = noted;
        put_pageSymbol_Memory(row, main);
    }
}

// --- Cross references -----------------------------------------------------------------------

bool pointsForward(qint32 kind)
{
    return kind >= 150 && kind <= 153;
}
bool pointsBack(qint32 kind)
{
    return kind >= 154 && kind <= 157;
}

bool onlineCrossRef(const crossRefSymbol& c)
{
    return c.aktiv && !c.offline;
}

// Chooses the partner in steps. The only other reference with the designation wins wherever it is,
// then the only one on pages of the same installation and location, and otherwise the one on the
// nearest page in the direction `a` points. The result is 0 when no step decides.
qint32 partnerOf(int row, const crossRefSymbol& a, const std::vector<crossRefSymbol>& all)
{
    const pageSummary aPage = get_pageSummary(a.page_Ref);
    const qint32 aNumber = aPage.sidnummer;
    const bool forward = pointsForward(a.typ);
    // Forward looks for the lowest page number above its own and so starts high; backward looks
    // for the highest below and starts at 0. From page 5 with candidates on 3, 7 and 9, forward
    // picks 7 and backward picks 3.
    qint32 best = forward ? 999999999 : 0;
    int count = 0, last = 0, countSame = 0, lastSame = 0, chosen = 0;
    for (int j = 1; j < static_cast<int>(all.size()); ++j) {
        const crossRefSymbol& b = all[j];
        if (j == row || !onlineCrossRef(b) || b.inst_Ref_not_used != a.inst_Ref_not_used
            || b.loc_Ref_not_used != a.loc_Ref_not_used || b.symbolID != a.symbolID)
            continue;
        ++count;
        last = j;
        const pageSummary bPage = get_pageSummary(b.page_Ref);
        // Page numbers are compared only between pages of the same installation and location; the
        // page's function is not considered.
        if (bPage.inst_Ref != aPage.inst_Ref || bPage.loc_Ref != aPage.loc_Ref)
            continue;
        ++countSame;
        lastSame = j;
        const qint32 n = bPage.sidnummer;
        if (forward && n > aNumber) {
            if (n < best) {
                chosen = j;
                // With several candidates on the nearest page, one that points the opposite way
                // replaces the first one found.
                best = n;
            } else if (n == best && pointsBack(b.typ)) {
                chosen = j;
            }
        } else if (!forward && n < aNumber) {
            if (n > best) {
                chosen = j;
                best = n;
            } else if (n == best && pointsForward(b.typ)) {
                chosen = j;
            }
        }
    }
    if (count == 0)
        return 0;
    if (count == 1)
        return last;
    if (countSame == 1)
        return lastSame;
    if (chosen == 0)
        return 0;
    // A nearest candidate that points the same way gives no link, and the search does not go on
    // past it. From a forward reference on page 5, another forward one on 7 hides a backward one
    // on 9, so the result is 0.
    const qint32 kind = all[chosen].typ;
    if ((forward && pointsForward(kind)) || (!forward && pointsBack(kind)))
        return 0;
    return chosen;
}

} // namespace

void link_crossRef_partners(qint32 installation, qint32 location, const QString& symbolID)
{
    const Scope scope = scopeOf(0, installation, location, symbolID);
    const int n = rowCount(StoreFamily::crossRefSymbol);
    // All records are read once because each reference is compared with all the others. The loop
    // below writes only logic rows, so these copies stay valid. The scope limits which references
    // get a new link, not which are looked at as partners.
    std::vector<crossRefSymbol> all(std::max(n, 1));
    for (int i = 1; i < n; ++i)
        all[i] = get_crossRefSymbol(i);
    for (int i = 1; i < n; ++i) {
        const crossRefSymbol& a = all[i];
        if (!onlineCrossRef(a) || !scope.contains(a.inst_Ref_not_used, a.loc_Ref_not_used, a.symbolID))
            continue;
        writeLogicLink(a.logicStart, partnerOf(i, a, all));
    }
}

void clear_crossRef_instLoc()
{
    const int n = rowCount(StoreFamily::crossRefSymbol);
    for (int i = 1; i < n; ++i) {
        crossRefSymbol c = get_crossRefSymbol(i);
        if (c.inst_Ref_not_used == 0 && c.loc_Ref_not_used == 0)
            continue;
        c.inst_Ref_not_used = 0;
        c.loc_Ref_not_used = 0;
        put_crossRefSymbol(i, c);
    }
    // This must follow the clearing: references that differed only in place now share a
    // designation, which changes the counts partnerOf decides by.
    link_crossRef_partners(0, 0, QString());
    projektChanged(true);
}

void clear_pageWire_instLoc()
{
    const int n = rowCount(StoreFamily::pageWire);
    for (int i = 1; i < n; ++i) {
        pageWire w = get_pageWire(i);
        if (w.inst_Ref == 0 && w.loc_Ref == 0)
            continue;
        w.inst_Ref = 0;
        w.loc_Ref = 0;
        put_pageWire(i, w);
    }
    projektChanged(true);
}

void rename_pageWire_designation(
    qint32 row, const QString& installationName, const QString& locationName, const QString& number)
{
    if (row <= 0 || row >= rowCount(StoreFamily::pageWire))
        return;
    // The old values are kept apart because the loop rewrites this row as well, and later rows
    // must still be compared with what it held before.
    const pageWire old = get_pageWire(row);
    if (!old.aktiv || old.wireNumber.isEmpty())
        return;
    const qint32 installation = find_instSummary(installationName);
    const qint32 location = find_locSummary(locationName);
    const int n = rowCount(StoreFamily::pageWire);
    for (int i = 1; i < n; ++i) {
        pageWire w = get_pageWire(i);
        if (w.offline || w.inst_Ref != old.inst_Ref || w.loc_Ref != old.loc_Ref
            || w.wireNumber != old.wireNumber)
            continue;
        w.inst_Ref = installation;
        w.loc_Ref = location;
        w.wireNumber = number;
        put_pageWire(i, w);
    }
}

// Each half of a link is worked out from its own side. Contacts and main symbols that belong
// together share a designation, so a narrow scope still visits both ends.
void rebuild_parentChild_links(qint32 installation, qint32 location, const QString& symbolID)
{
    const Scope scope = scopeOf(0, installation, location, symbolID);
    const int symbols = rowCount(StoreFamily::pageSymbol_Memory);
    for (int i = 1; i < symbols; ++i) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(i);
        if (!online(s) || !scope.contains(s.inst_Ref, s.loc_Ref, s.symbolID))
            continue;
        if (s.typ == 141 && s.connections > 0)
            linkContact(i, s);
        else if (s.groups > 0 && isMainKind(s.typ))
            linkMainSymbol(i, s);
    }
}

void rebuild_IOlist_links(
    qint32 symbolRow, qint32 installation, qint32 location, const QString& symbolID, bool copyTexts)
{
    const Scope scope = scopeOf(symbolRow, installation, location, symbolID);
    const int textSource
        = copyTexts && symbolRow > 0 && get_pageSymbol_Memory(symbolRow).typ == 149 ? symbolRow : 0;
    const int symbols = rowCount(StoreFamily::pageSymbol_Memory);
    for (int i = 1; i < symbols; ++i) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(i);
        if (!online(s) || s.typ != 149 || !scope.contains(s.inst_Ref, s.loc_Ref, s.symbolID))
            continue;
        // Point rows are unlinked first because linkModule writes only those that find a module
        // row. Without this step a renamed point would keep its old link.
        for (int k = 0; k < s.ioAnslutningar; ++k)
            writeIOlink(s.IOStart + k, 0, 0);
    }
    for (int i = 1; i < symbols; ++i) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(i);
        if (online(s) && s.typ == 148 && scope.contains(s.inst_Ref, s.loc_Ref, s.symbolID))
            linkModule(i, s, textSource);
    }
}
