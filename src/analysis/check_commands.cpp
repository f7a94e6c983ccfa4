// The project check: the project settings, the designation names and the page loop, with the
// findings shown in the check log window.
#include "analysis/check_commands.h"

#include "analysis/wire_number_index.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library_file_probes.h"
#include "model/bib_id.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/list_service.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "model/record_access.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "platform/fonts.h"
#include "platform/pending_events.h"
#include "render/output_modes.h"
#include "render/page_open.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace
{

CheckLogWindow*& checkLogWindow()
{
    static CheckLogWindow* window = nullptr;
    return window;
}

// Project findings carry the tab of the project settings dialog that shows the setting.
constexpr qint32 kLibrariesTab = 0;
constexpr qint32 kLibraryObjectsTab = 1;
constexpr qint32 kDrawingTab = 3;
constexpr qint32 kSignsTab = 4;
constexpr qint32 kFontTab = 2;
constexpr qint32 kLanguagesTab = 12;
// The tip for a page type without a drawing header that no page uses.
constexpr qint32 kUnusedTypeHeaderTip = 3200;

// The page types whose project drawing header is checked against the library.
constexpr std::array<qint32, 19> kHeaderPageTypes { 1, 2, 3, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 70, 71,
    72, 73, 74, 75 };

bool isCircuitPage(qint32 type)
{
    return type == 1 || type == 2;
}

// List pages whose generator runs in check mode; the engraving list (15) is opened instead,
// which checks its plates.
bool isCheckedListPage(qint32 type)
{
    return is_lista_type(type) && type != 15;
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
    // The findings' texts are looked up by the thousand; no language file changes meanwhile.
    const LanguagePairHeld languageHeld;
    checkLayoutScale() = -1;
    logg_clear();
    logg_reset_grids();
    check_project_settings();
    check_designation_names();
    check_library_languages();
    check_pages(true);
    scale_layout_findings();
    logUpdate();
    // The page that was open is open again: the page loop reopened it when it was done.
    if (CheckLogWindow* window = checkLogWindow())
        window->showWindow();
}

void check_project_settings()
{
    const projectSetting_Memory& s = doc().projectSetting;
    // The linked library files; the object checks below look only into those that passed.
    std::array<bool, kLibrarySlots + 1> passed {};
    for (int n = 1; n <= kLibrarySlots; ++n) {
        const QString& path = s.symbolDatabas_A1[size_t(n)];
        if (path.isEmpty())
            continue;
        passed[size_t(n)] = symbib_valid_slot(n) && symbib_check_file(make_database_path_absolute(path), 2);
        if (!passed[size_t(n)])
            logg_add(1004, -1, kLibrariesTab, 0, path);
    }
    // The header of library object `bibID` when its library passed; nullopt otherwise.
    auto header = [&passed](qint32 bibID) -> std::optional<symbolBib_v200> {
        int library = 0;
        qint32 record = bibID;
        bibID_split(library, record);
        if (bibID == 0 || library < 1 || library > kLibrarySlots || !passed[size_t(library)])
            return std::nullopt;
        return symbib_get_symbolBib(library, record);
    };
    if (!fontInstalled(s.font))
        logg_add(1007, -1, kFontTab, 0, s.font);
    // Drawing headers of the wrong kind, and headers being withdrawn.
    for (const qint32 type : kHeaderPageTypes) {
        const std::optional<symbolBib_v200> h = header(s.pageHeaderFil[size_t(type)]);
        if (!h)
            continue;
        const bool checksKind = type <= 73;
        if (checksKind && (h->typ != symbibTyp_drawingHeader || h->info_symID != type))
            logg_add(
                type >= 70 ? 1000 + type : 1010 + type, -1, type == 70 ? kLibraryObjectsTab : kDrawingTab, 0);
        if (h->typ == symbibTyp_drawingHeader && h->status == 1)
            logg_add(2106, -1, kLibraryObjectsTab, 0, h->symbolNamn);
    }
    // Default symbols of another kind. A cross reference may be the generic one, whose
    // direction is chosen where it is placed.
    struct DefaultSymbol {
        qint32 bibID;
        qint32 firstKind, lastKind;
    };
    const DefaultSymbol defaultKinds[] = { { s.wireName_symbol_bibID, 160, 160 },
        { s.wireSpec_symbol_bibID, 162, 162 }, { s.cable_symbol_bibID, 144, 144 },
        { s.terminal_symbol_bibID, 142, 142 }, { s.blackbox_symbol_bibID, 80, 80 },
        { s.crossRef_symbol_bibID, 150, 158 }, { s.rev_symbol_bibID, 164, 164 } };
    for (int i = 0; i < 7; ++i) {
        const std::optional<symbolBib_v200> h = header(defaultKinds[i].bibID);
        if (h && (h->typ < defaultKinds[i].firstKind || h->typ > defaultKinds[i].lastKind))
            logg_add(1030 + i, -1, kDrawingTab, 0);
    }
    // Drawing headers that the page types need (type 14 takes its own header from the page).
    struct HeaderNeed {
        qint32 firstType, lastType, firstCode;
    };
    // A type no page of the project uses yet is only a tip, so that the real findings stand out.
    std::set<qint32> usedTypes;
    for (int row = 1; row < familyRowCount<pageSummary>(); ++row)
        if (const pageSummary page = get_pageSummary(row); page.aktiv)
            usedTypes.insert(page.typ);
    for (const HeaderNeed need : { HeaderNeed { 1, 3, 2211 }, HeaderNeed { 10, 13, 2220 },
             HeaderNeed { 15, 19, 2225 }, HeaderNeed { 70, 75, 2270 } })
        for (qint32 type = need.firstType; type <= need.lastType; ++type)
            if (s.pageHeaderFil[size_t(type)] == 0)
                logg_add(
                    usedTypes.count(type) ? need.firstCode + type - need.firstType : kUnusedTypeHeaderTip, -1,
                    kDrawingTab, 0, page_type_name(type));
    // The row sign is left out: empty is its default, and the address then reads "/1.A3", the
    // row number straight after the column's letter.
    const std::pair<const QString*, qint32> signs[]
        = { { &s.sign_inst, 3000 }, { &s.sign_loc, 3001 }, { &s.sign_sID, 3002 }, { &s.sign_term, 3003 },
              { &s.sign_func, 3004 }, { &s.sign_page, 3005 }, { &s.sign_col, 3007 } };
    for (const auto& [sign, code] : signs)
        if (sign->isEmpty())
            logg_add(code, -1, kSignsTab, 0);
    const qint32 defaults[] = { s.wireName_symbol_bibID, s.wireSpec_symbol_bibID, s.cable_symbol_bibID,
        s.terminal_symbol_bibID, s.blackbox_symbol_bibID, s.crossRef_symbol_bibID, s.rev_symbol_bibID };
    for (int i = 0; i < 7; ++i)
        if (defaults[i] == 0)
            logg_add(3010 + i, -1, kDrawingTab, 0);
}

void check_library_languages()
{
    const projectSetting_Memory& s = doc().projectSetting;
    for (int n = 1; n <= kLibrarySlots; ++n) {
        const QString& path = s.symbolDatabas_A1[size_t(n)];
        if (path.isEmpty())
            continue;
        const std::array<qint32, kTranslationSlots>& held = symbibLang[size_t(n)];
        for (const qint32 language : s.translationLang) {
            if (language <= 0 || std::find(held.begin(), held.end(), language) != held.end())
                continue;
            logg_add(2132, -1, kLanguagesTab, 0, language_description(language), path);
        }
    }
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
    // Each page's analysis looks for its wire numbers on the other pages in one index.
    const WireNumberIndexHeld wireNumbers;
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
    // Job kind 11 shows the one bar prep1.
    progress.setMaximum(ProgressBar::prep1, std::max(rows, 1));
    const std::array<qint32, 80>& headers = doc().projectSetting.pageHeaderFil;
    for (int row = 1; row < rows; ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv) {
            if (page.typ >= 1 && page.typ <= 9 && uses[pageKey(page)] > 1)
                logg_add(1050, row, 0, 0, QString::number(page.sidnummer));
            if (openPages && (isCircuitPage(page.typ) || page.typ == 15)) {
                oppnaSida(0, 1, 1, 1, page.typ == 15 ? 0 : -1, row, 1);
                // The first layout page gives the scale of the layout findings' points.
                if (page.typ == 2 && checkLayoutScale() < 0)
                    checkLayoutScale() = double(renderState().layoutScale);
            }
            const bool typeInRange = page.typ > 0 && page.typ < qint32(headers.size());
            const qint32 projectHeader = typeInRange ? headers[size_t(page.typ)] : 0;
            const qint32 header
                = isCircuitPage(page.typ) || page.header_bibID == 0 ? projectHeader : page.header_bibID;
            if (header == 0)
                logg_add(1040, row, 0, 0);
            if (ListService* lists = listService(); lists && isCheckedListPage(page.typ))
                lists->checkListaPage(row);
        }
        progress.prep1_new_stepIt(1);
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
