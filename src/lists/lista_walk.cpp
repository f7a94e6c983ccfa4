// What the generators that walk the project's objects share.
#include "lists/lista_walk.h"

#include "lists/lista_cell_rules.h"
#include "lists/lista_connections.h"
#include "lists/lista_generate.h"
#include "model/crossref_addresses.h"
#include "model/lista_table.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/store_rows.h"

namespace
{

// The run whose window the generations inside it step; none when 0.
int runsShown = 0;
// The project check whose bar the list checks inside it repaint; none when 0.
int checksShown = 0;

} // namespace

ListaRunProgress::ListaRunProgress(bool shown)
    : m_shown(shown)
{
    // A run that is not shown leaves the counter alone, so a generation inside it that is asked to
    // show progress still opens a window of its own.
    if (!m_shown)
        return;
    TutskriftProgress& window = utskriftProgress();
    window.utskriftTyp = ListaWalkProgress::kListaGenerationJob;
    window.setMaximum(ProgressBar::prep1, 1);
    window.visaForm();
    // A count rather than a flag: when one shown run lives inside another, running() stays true
    // until the outer one ends too.
    ++runsShown;
}

ListaRunProgress::~ListaRunProgress()
{
    if (!m_shown)
        return;
    --runsShown;
    utskriftProgress().taBortForm();
}

bool ListaRunProgress::running()
{
    return runsShown > 0;
}

// Only the counter changes here; this object neither opens nor closes a window, unlike
// ListaRunProgress.
ListaCheckProgress::ListaCheckProgress()
{
    ++checksShown;
}

ListaCheckProgress::~ListaCheckProgress()
{
    --checksShown;
}

bool ListaCheckProgress::running()
{
    return checksShown > 0;
}

bool lista_opens_own_window(bool showProgress)
{
    return showProgress && !ListaRunProgress::running() && !ListaCheckProgress::running();
}

// How the walk shows itself is settled once, here, and kept in the members, so the destructor
// closes a window exactly when this object opened it. When a run and a check are both alive the
// check wins: the early return leaves the bar untouched.
ListaWalkProgress::ListaWalkProgress(bool shown, qint32 maximum, qint32 job)
    : m_shown(shown)
    , m_ownWindow(lista_opens_own_window(shown))
    , m_holdsCheckBar(shown && ListaCheckProgress::running())
    , m_job(job)
{
    if (!m_shown || m_holdsCheckBar)
        return;
    TutskriftProgress& window = utskriftProgress();
    // The job's first bar, the one a generation of kind 8 shows.
    window.setMaximum(ProgressBar::prep1, qMax(maximum, 0));
    if (!m_ownWindow) {
        window.prep1_stepIt(0);
        return;
    }
    window.utskriftTyp = job;
    window.visaForm();
}

void ListaWalkProgress::nextStage(ProgressBar bar, qint32 maximum)
{
    if (!m_shown || m_holdsCheckBar)
        return;
    // A run's window shows one bar: each stage fills it again.
    if (!m_ownWindow) {
        // m_bar is left at prep1 whatever `bar` says, so move() goes on stepping the one bar that
        // the run's window shows.
        utskriftProgress().setMaximum(ProgressBar::prep1, qMax(maximum, 0));
        utskriftProgress().prep1_stepIt(0);
        return;
    }
    m_bar = bar;
    utskriftProgress().setMaximum(bar, qMax(maximum, 0));
}

void ListaWalkProgress::stageDone(int stage)
{
    // m_ownWindow is true only for a shown walk, so m_shown needs no test of its own.
    if (m_ownWindow)
        utskriftProgress().stageDone(stage);
}

void ListaWalkProgress::showAgain()
{
    TutskriftProgress& window = utskriftProgress();
    // A nested job that ended leaves no job kind; without one this job is still the one shown.
    if (!m_ownWindow || window.utskriftTyp != 0)
        return;
    window.utskriftTyp = m_job;
    window.visaForm();
}

ListaWalkProgress::~ListaWalkProgress()
{
    if (m_ownWindow)
        utskriftProgress().taBortForm();
}

bool ListaWalkProgress::step()
{
    return move(1);
}

bool ListaWalkProgress::hold()
{
    return move(0);
}

// Both step() and hold() end here. With the bar at 37, a step passes 1 and moves it on, while a
// hold passes -37 and sets it to 37 again; inside a check a step does the same as a hold. A walk
// that is not shown leaves the window alone and returns false.
bool ListaWalkProgress::move(qint32 by)
{
    if (m_shown && !m_cancelled) {
        TutskriftProgress& window = utskriftProgress();
        // A throttled step of 0 or less sets the position: -(the position) keeps it.
        const qint32 nr = by > 0 && !m_holdsCheckBar ? by : -window.value(m_bar);
        if (m_bar == ProgressBar::prep1)
            window.prep1_new_stepIt(nr);
        else
            window.progress2_new_stepIt(nr);
        // Read after the bar call, which lets events through, so a cancel clicked during it counts
        // at once. Once set it stays set, and later calls no longer touch the window.
        m_cancelled = window.isCancelled();
    }
    return m_cancelled;
}

ListaPageAddresses::ListaPageAddresses(qint32 listPage)
{
    m_hasListPage = listPage > 0;
    if (m_hasListPage)
        m_listPage = get_pageSummary_numbers(listPage);
}

// The reference points into the hash, and a later insert may move its entries: use it before
// asking for another page.
const pageSummary& ListaPageAddresses::numbers(qint32 page)
{
    auto it = m_pages.find(page);
    if (it == m_pages.end())
        it = m_pages.insert(page, get_pageSummary_numbers(page));
    return *it;
}

QString ListaPageAddresses::address(qint32 page, qint32 x, qint32 y)
{
    // Row 0 is no page and the row count is an exclusive bound: with 5 rows, pages 1 to 4 pass.
    // Testing first also keeps bad rows out of the cache.
    if (page <= 0 || page >= familyRowCount<pageSummary>())
        return QString();
    return crossRef_address_of_page(numbers(page), m_listPage, x, y, 0);
}

qint32 ListaPageAddresses::pageNumber(qint32 page)
{
    return numbers(page).sidnummer;
}

bool ListaPageScope::contains(qint32 pageRow)
{
    auto it = m_pages.find(pageRow);
    if (it == m_pages.end()) {
        bool in = false;
        if (pageRow > 0 && pageRow < familyRowCount<pageSummary>()) {
            const pageSummary page = get_pageSummary(pageRow);
            in = page.aktiv && lista_row_filter(m_inst, m_loc, 0, page.inst_Ref, page.loc_Ref, 0);
        }
        // A refusal is remembered too, also for a row out of range; a page changed during this
        // object's life keeps its first answer.
        it = m_pages.insert(pageRow, in);
    }
    return *it;
}

bool ListaPageScope::containsSymbol(const pageSymbol_Memory& s) const
{
    return s.aktiv && !s.offline && lista_row_filter(m_inst, m_loc, 0, s.inst_Ref, s.loc_Ref, 0);
}

bool ListaPageScope::containsLayoutComponent(const pageMacroLayoutTyp& l)
{
    // The page lookup stands last, so it runs only for symbols that pass the cheap field tests.
    return l.aktiv && (l.typ == 200 || l.typ == 205) && l.filID_EDS <= 0 && l.komp_Ref > 0
        && contains(l.page_Ref);
}

ListaOutcome lista_finish_generation(
    qint32 pageRow, qint32 listType, qint32 rows, qint32 info, bool cancelled)
{
    if (cancelled)
        return ListaOutcome::cancelled;
    // The rows are marked as loaded only after their count is stored; a failed count returns
    // before the mark.
    if (!set_lista_count(pageRow, rows, info))
        return ListaOutcome::failed;
    set_lista_loaded(pageRow, listType);
    return ListaOutcome::done;
}

bool lista_carries_components(qint32 typ)
{
    return typ == 10 || typ == 140 || typ == 142 || typ == 143 || typ == 148;
}

const std::vector<qint32>& lista_symbol_kinds()
{
    // The column is found by name on each call, so a walk fetches it once and then indexes it by
    // row.
    const columnTable& symbols = doc().store.table(StoreFamily::pageSymbol_Memory);
    return symbols.ints(symbols.columnIndex("typ"));
}

int lista_component_slots(const pageSymbol_Memory& s)
{
    // Slots 5, 8, 0, 9 give 2: the 9 after the gap is not counted. The size test ends the loop
    // when every slot is filled.
    int n = 0;
    while (n < int(s.kompLista.size()) && s.kompLista[size_t(n)] > 0)
        ++n;
    return n;
}

QString lista_position_text(qint32 x, qint32 y)
{
    return lista_decimal_text(x, 10000) + QStringLiteral(", ") + lista_decimal_text(y, 10000);
}
