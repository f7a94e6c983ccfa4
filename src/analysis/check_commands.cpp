// The project check: the project settings, the designation names and the page loop, with the
// findings shown in the check log window.
#include "analysis/check_commands.h"

#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_families_pages.h"
#include "platform/pending_events.h"
#include "render/page_open.h"

#include <cmath>
#include <map>
#include <tuple>

namespace
{

CheckLogWindow*& checkLogWindow()
{
    static CheckLogWindow* window = nullptr;
    return window;
}

// Project findings carry the tab of the project settings dialog that shows the setting.
constexpr qint32 kDrawingTab = 3;
constexpr qint32 kSignsTab = 4;

bool isCircuitPage(qint32 type)
{
    return type == 1 || type == 2;
}

using PageKey = std::tuple<qint32, qint32, qint32, qint32>;

PageKey pageKey(const pageSummary& page)
{
    return { page.inst_Ref, page.loc_Ref, page.func_Ref, page.sidnummer };
}

int pageRowCount()
{
    return doc().store.table(StoreFamily::pageSummary).rowCount();
}

// The page open at the start of the check, opened again when it ends.
struct OpenPageReference {
    qint32 page = 0;
    qint32 list = 0;
    qint32 listID = 0;
};

OpenPageReference currentOpenPage()
{
    const pageSetting_Memory& p = doc().pageSetting;
    return { p.ref_nuSida, p.ref_NuLista, p.ref_NuListaID };
}

void reopen(const OpenPageReference& open)
{
    if (open.page > 0)
        oppnaSida(1, 0, 1, open.list, open.listID, open.page, 1);
}

// Trims the names of one designation table where they are stored, without marking the project
// changed, and logs `emptyCode` for every active one left empty.
template <class Record> void trimDesignationNames(QString Record::*name, qint32 emptyCode)
{
    for (int row = 1; row < doc().store.table(Record::family).rowCount(); ++row) {
        Record r = getRecord<Record>(row);
        if (!r.aktiv)
            continue;
        const QString trimmed = (r.*name).trimmed();
        if (trimmed != r.*name) {
            r.*name = trimmed;
            putRecord(row, r, false);
        }
        if (trimmed.isEmpty())
            logg_add(emptyCode, 0, 0, 0);
    }
}

} // namespace

CheckLogWindow* installCheckLogWindow(CheckLogWindow* window)
{
    CheckLogWindow* before = checkLogWindow();
    checkLogWindow() = window;
    return before;
}

double& checkLayoutScale()
{
    static double scale = -1;
    return scale;
}

void kontrollera_projekt()
{
    checkLayoutScale() = -1;
    const OpenPageReference open = currentOpenPage();
    logg_clear();
    logg_reset_grids();
    check_project_settings();
    check_designation_names();
    check_pages(true);
    scale_layout_findings();
    logUpdate();
    reopen(open);
    if (CheckLogWindow* window = checkLogWindow())
        window->showWindow();
}

void check_project_settings()
{
    const projectSetting_Memory& s = doc().projectSetting;
    // Drawing headers that the page types need (type 14 takes its own header from the page).
    struct HeaderNeed {
        qint32 firstType, lastType, firstCode;
    };
    for (const HeaderNeed need : { HeaderNeed { 1, 3, 2211 }, HeaderNeed { 10, 13, 2220 },
             HeaderNeed { 15, 19, 2225 }, HeaderNeed { 70, 75, 2270 } })
        for (qint32 type = need.firstType; type <= need.lastType; ++type)
            if (s.pageHeaderFil[size_t(type)] == 0)
                logg_add(need.firstCode + type - need.firstType, -1, kDrawingTab, 0);
    const QString* signs[] = { &s.sign_inst, &s.sign_loc, &s.sign_sID, &s.sign_term, &s.sign_func,
        &s.sign_page, &s.sign_row, &s.sign_col };
    for (int i = 0; i < 8; ++i)
        if (signs[i]->isEmpty())
            logg_add(3000 + i, -1, kSignsTab, 0);
    const qint32 defaults[] = { s.wireName_symbol_bibID, s.wireSpec_symbol_bibID, s.cable_symbol_bibID,
        s.terminal_symbol_bibID, s.blackbox_symbol_bibID, s.crossRef_symbol_bibID, s.rev_symbol_bibID };
    for (int i = 0; i < 7; ++i)
        if (defaults[i] == 0)
            logg_add(3010 + i, -1, kDrawingTab, 0);
    // Not built yet: the library file check (1004), the screen font (1007), drawing headers and
    // default symbols of the wrong library kind (1010-1036, 1070-1073) and headers with library
    // status 1 (2106) need the library object headers; they are not checked.
}

void check_designation_names()
{
    trimDesignationNames(&instSummary::installation, 2010);
    trimDesignationNames(&locSummary::location, 2011);
}

void check_pages(bool openPages)
{
    const OpenPageReference open = currentOpenPage();
    const int rows = pageRowCount();
    // How many drawing pages share each installation, location, function and number.
    std::map<PageKey, int> uses;
    for (int row = 1; row < rows; ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && page.typ >= 1 && page.typ <= 9)
            ++uses[pageKey(page)];
    }
    TutskriftProgress& progress = utskriftProgress();
    progress.utskriftTyp = kProjectCheckProgressJob;
    progress.visaForm();
    progress.setMaximum(ProgressBar::progress1, std::max(rows, 1));
    const std::array<qint32, 80>& headers = doc().projectSetting.pageHeaderFil;
    for (int row = 1; row < rows; ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv) {
            if (page.typ >= 1 && page.typ <= 9 && uses[pageKey(page)] > 1)
                logg_add(1050, row, 0, 0, QString::number(page.sidnummer));
            if (openPages && (isCircuitPage(page.typ) || page.typ == 15))
                oppnaSida(0, 1, 1, 1, page.typ == 15 ? 0 : -1, row, 1);
            const bool typeInRange = page.typ > 0 && page.typ < qint32(headers.size());
            const qint32 projectHeader = typeInRange ? headers[size_t(page.typ)] : 0;
            const qint32 header
                = isCircuitPage(page.typ) || page.header_bibID == 0 ? projectHeader : page.header_bibID;
            if (header == 0)
                logg_add(1040, row, 0, 0);
            // Not built yet: list pages (types 10-19, 70-79 but 15) are not regenerated with
            // logging; the list generators' findings are not collected.
        }
        progress.progress1_new_stepIt(1);
        processPendingEvents();
        if (progress.isCancelled())
            break;
    }
    progress.taBortForm();
    if (openPages)
        reopen(open);
}

void scale_layout_findings()
{
    // Without a layout page no scale was recorded; multiplying by the unset -1 would move the
    // points off the page.
    const double scale = checkLayoutScale();
    if (scale <= 0)
        return;
    for (CheckFinding& f : logg_findings_for_update())
        if (f.code == 2140) {
            f.x = qint32(std::lround(f.x * scale));
            f.y = qint32(std::lround(f.y * scale));
        }
}

void logUpdate()
{
    if (CheckLogWindow* window = checkLogWindow()) {
        window->resetGrids();
        window->fillGrids(logg_shown(window->filter()));
    }
}

void logg_printStart()
{
    if (CheckLogWindow* window = checkLogWindow())
        window->print();
}

void logg_reset_grids()
{
    if (CheckLogWindow* window = checkLogWindow())
        window->resetGrids();
}
