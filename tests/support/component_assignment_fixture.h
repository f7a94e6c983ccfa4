// A project with placed symbols and a library of three components (order numbers C1, C2, C3),
// for the tests of assigning components to placed symbols.
#pragma once

#include "components/component_assignment.h"
#include "formats/library/search_table.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_objects_fixture.h"
#include "model/column_store.h"
#include "model/library_slot_access.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/symbib_state.h"

#include <gtest/gtest.h>

// Each test starts with a fresh document and library 1 filled with the three components; symbols
// are placed by the test itself through placeSymbol().
class ComponentAssignmentFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lists are emptied before the header rows are added, as clearing them afterwards
        // would take those rows away again.
        doc().replaceWithFresh();
        clear_project_lists();
        add_project_header_rows(20240101);
        symbib_reset_state();
        symbib_useTranslation = 0;
        makeLibrary(1);
        installSymbibSlotAccess();
        for (const char* order : { "C1", "C2", "C3" }) {
            komponentRecord r;
            r.orderNumber = QString::fromLatin1(order);
            r.description[0] = QStringLiteral("Part ") + r.orderNumber;
            // Keeps the returned values in order, so components[0] belongs to C1 and components[2]
            // to C3.
            components.push_back(komponent_spara(1, 0, r, false, true, fixedNow()));
        }
    }
    void TearDown() override
    {
        // The search tables, slot access, lists, document and library state are shared by the
        // whole program, so each is put back for the next test.
        searchTable_delete_kind(-1);
        setLibrarySlotAccess(nullptr);
        clear_project_lists();
        doc().replaceWithFresh();
        symbib_reset_state();
    }
    // Each pair in `list` is a component and its count, stored at the same index of the two
    // arrays. The list must not be longer than those arrays.
    static int placeSymbol(qint32 typ, const QString& id, std::vector<std::pair<qint32, qint32>> list = {})
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = typ;
        s.symbolID = id;
        for (size_t k = 0; k < list.size(); ++k) {
            s.kompLista[k] = list[k].first;
            s.kompAntal[k] = list[k].second;
        }
        return add_pageSymbol_Memory(s);
    }
    // The grid row of a placed symbol's own row; -1 when it is not listed.
    static int gridRowOf(const TcompEditingModel& m, int symbol)
    {
        // Rows that are not a symbol's own row are passed over, even if they belong to the same
        // symbol.
        for (size_t r = 0; r < m.rows().size(); ++r)
            if (m.rows()[r].symbolRow && m.symbolOf(int(r)) == symbol)
                return int(r);
        return -1;
    }
    std::vector<qint32> components;
};
