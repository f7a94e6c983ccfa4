// The IO terminal choices and the sorted terminals of a strip.
#include "editor/io_terminal_lists.h"

#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/number_helpers.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"

// Builds the terminal lists from the active rows of the symbol store. The IO choices come from
// each online symbol of kind 148, whose IO rows form one run starting at IOStart, and
// preselected_io_terminal then searches that finished list. terminal_strip instead gathers kind
// 142 symbols of one designation and sorts them while inserting, with dara_alfacompareString
// deciding between equal numbers.
std::vector<IoTerminalChoice> collect_io_terminals(qint32 referencePage)
{
    std::vector<IoTerminalChoice> choices;
    const int ioCount = familyRowCount<IOlistTyp>();
    forEachActiveRow<pageSymbol_Memory>([&](int row, const pageSymbol_Memory& s) {
        if (s.offline || s.typ != 148)
            return;
        const QString inst = get_instSummary_name(s.inst_Ref);
        const QString loc = get_locSummary_name(s.loc_Ref);
        // Added in 64 bits, so two large counts cannot overflow.
        const qint64 rows = qint64(s.ioPunkter2) + s.ioAnslutningar;
        for (qint64 k = 0; k < rows; ++k) {
            const qint64 r = qint64(s.IOStart) + k;
            // Row numbers only grow from here, so the first one past the list ends the run, and a
            // start of 0 or less gives no rows.
            if (s.IOStart <= 0 || r >= ioCount)
                break;
            const IOlistTyp io = get_IOlistTyp(int(r));
            if (!io.aktiv || !io.parent)
                continue;
            IoTerminalChoice c;
            c.symbolRow = row;
            c.inst_Ref = s.inst_Ref;
            c.loc_Ref = s.loc_Ref;
            c.installation = inst;
            c.location = loc;
            c.symbolID = s.symbolID;
            c.IOplint = io.IOplint;
            c.linkedTo = io.refIO_EDS > 0 ? get_crossRef_address(io.refIO_EDS, 0, referencePage, 0, 0, 0)
                                          : QStringLiteral("-");
            c.IOplc = io.IOplc;
            c.IOsymbol = io.IOsymbol;
            c.description = io.IObeskrivning;
            choices.push_back(c);
        }
    });
    return choices;
}

int preselected_io_terminal(const std::vector<IoTerminalChoice>& choices, qint32 instRef, qint32 locRef,
    const QString& symbolID, const QString& IOplint)
{
    int found = -1;
    for (size_t i = 0; i < choices.size(); ++i) {
        const IoTerminalChoice& c = choices[i];
        // No early exit: a later match replaces an earlier one.
        if (c.IOplint == IOplint && c.inst_Ref == instRef && c.loc_Ref == locRef && c.symbolID == symbolID)
            found = int(i);
    }
    return found;
}

bool dara_alfacompareString(const QString& s1, const QString& s2)
{
    return QString::localeAwareCompare(s1.trimmed().toLower(), s2.trimmed().toLower()) <= 0;
}

std::vector<StripTerminal> terminal_strip(qint32 instRef, qint32 locRef, const QString& symbolID)
{
    std::vector<StripTerminal> strip;
    // Runs parallel to the strip, so both vectors must get their insertion at the same index.
    std::vector<qint32> values;
    forEachActiveRow<pageSymbol_Memory>([&](int, const pageSymbol_Memory& s) {
        if (s.offline || s.typ != 142 || s.inst_Ref != instRef || s.loc_Ref != locRef
            || s.symbolID != symbolID)
            return;
        bool whole = false;
        // A number such as "12" is taken whole, while "12a" fails the conversion and goes to
        // get_number_value.
        const qint32 number = s.plintNr.trimmed().toInt(&whole);
        const qint32 value = whole ? number : get_number_value(s.plintNr);
        size_t at = 0;
        // Stops at the first terminal with a larger value, or with an equal value and a text that
        // does not sort before the new one. With 2 and 10 in the strip, a new 5 goes between them,
        // and a second 2 goes ahead of the first.
        while (at < strip.size()
            && !(values[at] > value
                || (values[at] == value && dara_alfacompareString(s.plintNr, strip[at].plintNr))))
            ++at;
        strip.insert(
            strip.begin() + qsizetype(at), { s.plintNr, get_page_designation(s.page_Ref, -1, -1, false) });
        values.insert(values.begin() + qsizetype(at), value);
    });
    return strip;
}
