// The fixture of the symbol dialog tests: a fresh project with its header rows, library 1 with
// library symbols built element by element, the shipped language texts, recorded message
// windows and a fresh symbol dialog.
#pragma once

#include "editor/edit_symbol_model.h"
#include "editor/edit_symbol_store.h"
#include "editor/object_dialog_view.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_fixture.h"
#include "model/bib_id.h"
#include "model/column_store.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"

#include <functional>
#include <vector>

inline constexpr int kSymbolLibrary = 1;
inline constexpr qint32 kTestPageRow = 4;

// A library element with its description, second x and IO row reference.
inline symbolFil libElement(
    qint32 typ, const QString& text, const QString& beskrivning = {}, qint32 refId = 0, qint32 x2 = 0)
{
    symbolFil e = element(typ, 0, 0, text);
    e.beskrivning = beskrivning;
    e.ref_ID = refId;
    e.x2 = x2;
    return e;
}

// The object dialogs as a user who confirms the symbol dialog (after `edit`, with the dialog's
// own checks) or cancels it.
class HeadlessDialogs : public ObjectDialogView
{
public:
    bool confirm = true;
    int shown = 0;
    int panelUpdates = 0;
    QString caption;
    std::function<void(TeditSymbolModel&)> edit;

    int showEditSymbol() override
    {
        ++shown;
        TeditSymbolModel& d = editSymbol();
        caption = d.caption;
        if (!confirm)
            return 2;
        if (edit)
            edit(d);
        return tryckOK(d) ? 1 : 2;
    }
    void refillDesignationCombos() override { }
    void hideLibrarySearch() override { }
    void showEditPointer(qint32, qint32) override { }
    void updateQuickInsertPanels() override { ++panelUpdates; }
};

class SymbolDialogTest : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        doc().replaceWithFresh();
        add_project_header_rows(1);
        doc().pageSetting.ref_nuSida = kTestPageRow;
        symbib_reset_state();
        symbib_reset_caches();
        installSymbibSlotAccess();
        makeLibrary(kSymbolLibrary);
        editSymbol() = TeditSymbolModel();
    }
    void TearDown() override
    {
        editSymbol() = TeditSymbolModel();
        symbib_reset_caches();
        symbib_reset_state();
        doc().replaceWithFresh();
        ShippedLanguage::TearDown();
    }

    // A library symbol of the kind whose header counts follow from its elements.
    static qint32 addLibrarySymbol(
        qint32 typ, const std::vector<symbolFil>& elements, bool allowSameTerminal = false)
    {
        symbolBib_v200 h = newHeader(typ, QStringLiteral("S%1").arg(symbibSlot(kSymbolLibrary).entryCount()));
        h.plint_allowMultilple = allowSameTerminal;
        h.info_symbolID = QStringLiteral("K");
        for (size_t k = 0; k < elements.size(); ++k) {
            const symbolFil& e = elements[k];
            if (e.typ >= 120 && e.typ <= 123 && e.ref_ID == 0)
                ++h.info_connections;
            else if (e.typ >= 120 && e.typ <= 123)
                ++h.info_ioAnslutningar;
            else if (e.typ == 114)
                ++h.info_ioPunkter2;
            else if (e.typ == 108)
                ++h.info_DIPswitchar;
            else if (e.typ == 146 || e.typ == 147)
                ++h.info_editable;
            else if (e.typ == 110 && ++h.info_groups <= 50)
                h.info_groupAntal[size_t(h.info_groups)] = e.x2; // the group's size rides in x2
        }
        const qint32 id = symbibSlot(kSymbolLibrary).entryCount();
        h.start_E1[1] = qint32(symbib_append_variant_block(kSymbolLibrary, id, 1, h, elements));
        return bibID_make(kSymbolLibrary, addObject(kSymbolLibrary, h));
    }

    // Two connections, a group of two names, one editable text and a DIP switch.
    static std::vector<symbolFil> standardElements()
    {
        return { libElement(120, QStringLiteral("A1"), QStringLiteral("in")),
            libElement(122, QStringLiteral("A2"), QStringLiteral("out")),
            libElement(110, QString(), QStringLiteral("contacts"), 0, 2), libElement(1, QStringLiteral("13")),
            libElement(1, QStringLiteral("14")),
            libElement(146, QStringLiteral("24 V"), QStringLiteral("voltage"), 0, 1),
            libElement(108, QString(), QStringLiteral("S1")) };
    }

    // An IO module A1 stored with two IO points, on terminals X1:1 and X1:2; its row, 0 when
    // the store failed.
    static int storeIoModule()
    {
        std::vector<symbolFil> elements = standardElements();
        elements.push_back(libElement(114, QStringLiteral("I1"), QStringLiteral("input 1")));
        elements.push_back(libElement(114, QStringLiteral("I2"), QStringLiteral("input 2")));
        TeditSymbolModel& module = openNew(148, addLibrarySymbol(148, elements), QStringLiteral("A1"));
        module.editModule.setCell(1, 4, QStringLiteral("X1:1"));
        module.editModule.setCell(2, 4, QStringLiteral("X1:2"));
        return tryckOK(module) ? module.EDS_filID : 0;
    }
    // An IO point symbol of A1 whose one IO connection names `terminal`, opened at (300000,
    // 50000) for a new symbol.
    static TeditSymbolModel& openIoPoint(const QString& terminal)
    {
        const qint32 pointSymbol
            = addLibrarySymbol(149, { libElement(120, QString(), QStringLiteral("point"), 1) });
        TeditSymbolModel& point = openNew(149, pointSymbol, QStringLiteral("A1"), 300000, 50000);
        point.editModule.setCell(1, 4, terminal);
        return point;
    }

    // Fills the dialog for a new symbol of the library symbol and opens it headless.
    static TeditSymbolModel& openNew(
        qint32 kind, qint32 bibID, const QString& id, int x = 100000, int y = 50000)
    {
        TeditSymbolModel& d = editSymbol();
        d.ref_nuSida = kTestPageRow;
        d.x1 = x;
        d.y1 = y;
        d.edit_nySymbol = editSymbol_new;
        d.edit_symbolTyp = kind;
        d.symbol_bibID = bibID;
        d.symbol_bibID_ID = 1;
        d.symbol_RefID = 0;
        d.on_Activate();
        d.installation = QStringLiteral("=P1");
        d.location = QStringLiteral("+A");
        d.symbolID = id;
        return d;
    }

    // The logic rows of a stored symbol, from its logicStart, while they belong to it.
    static std::vector<pageLogic> logicRowsOf(qint32 row)
    {
        std::vector<pageLogic> rows;
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        for (int r = s.logicStart; r > 0; ++r) {
            const pageLogic l = get_pageLogic(r);
            if (!l.aktiv || l.symbol_Ref != row)
                break;
            rows.push_back(l);
        }
        return rows;
    }

    ScopedMessageWindows messages;
};
