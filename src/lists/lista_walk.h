// What the generators that walk the project's placed symbols, layout symbols and layout pages
// share: the progress window with its cancel, which objects lie in a list page's scope, and
// the component slots of a placed symbol.
#pragma once

#include "lists/lista_generate.h"
#include "model/progress_service.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

#include <QHash>
#include <QtGlobal>
#include <vector>

// The one progress window of a run that generates many lists ("Generate all lists"): shown
// after the job kind's delay from the run's start and kept up until the run ends. While it
// lives, every generation and sort asked to show progress steps this window's bar instead of
// opening and closing a window of its own, so the window neither vanishes between the lists nor
// waits its delay again for each of them.
class ListaRunProgress
{
public:
    explicit ListaRunProgress(bool shown);
    ~ListaRunProgress();
    ListaRunProgress(const ListaRunProgress&) = delete;
    ListaRunProgress& operator=(const ListaRunProgress&) = delete;
    // Whether a run's window is up (or waiting its delay) for the generations inside it.
    static bool running();

private:
    bool m_shown;
};

// The project check's window, up while the check runs the list generators in check mode. While
// it lives, a generation or sort asked to show progress neither opens a window of its own nor
// changes the check's bar, which counts the check's pages: its walk repaints that bar where it
// stands (at most every 300 ms, letting events and the cancel through), so the window does not
// stand still through a long list.
class ListaCheckProgress
{
public:
    ListaCheckProgress();
    ~ListaCheckProgress();
    ListaCheckProgress(const ListaCheckProgress&) = delete;
    ListaCheckProgress& operator=(const ListaCheckProgress&) = delete;
    static bool running();
};

// Whether a generation or sort asked to show progress opens a window of its own: not inside a
// run or a check that shows one for it.
bool lista_opens_own_window(bool showProgress);

// The progress window of one generation, shown only when asked for: job kind 8 with its one
// bar, or a job of stages (the engraving list's kind 10) whose stages step bars of their own.
// Inside a run's window (ListaRunProgress) it steps that window's bar, from 0 for each stage;
// inside the project check's (ListaCheckProgress) it repaints that window's bar unmoved.
class ListaWalkProgress
{
public:
    ListaWalkProgress(bool shown, qint32 maximum, qint32 job = kListaGenerationJob);
    // The job kind of a generation in one stage.
    static constexpr qint32 kListaGenerationJob = 8;
    // The next stage steps `bar` (prep1 or progress2), from 0 to `maximum`.
    void nextStage(ProgressBar bar, qint32 maximum);
    // Stage `stage` (1 to 6) has ended: the window ticks it off.
    void stageDone(int stage);
    // A job nested in this one (a sort with its own window) has ended and taken the window with
    // it: this job's window shows again, with the stages it has ticked off.
    void showAgain();
    ~ListaWalkProgress();
    ListaWalkProgress(const ListaWalkProgress&) = delete;
    ListaWalkProgress& operator=(const ListaWalkProgress&) = delete;
    // Advances by one walked row; true once the user has cancelled.
    bool step();
    // Keeps the bar where it is while one row takes long (a list file read whole): repainted
    // and events let through as a step would be; true once the user has cancelled.
    bool hold();
    bool cancelled() const { return m_cancelled; }

private:
    bool move(qint32 by);

    bool m_shown;
    bool m_ownWindow;
    // Inside the project check: the check's bar is repainted, never moved.
    bool m_holdsCheckBar;
    qint32 m_job;
    bool m_cancelled = false;
    ProgressBar m_bar = ProgressBar::prep1;
};

// Which pages lie in a list page's scope (active, in its installation and location), each page
// looked up once.
class ListaPageScope
{
public:
    ListaPageScope(qint32 inst, qint32 loc)
        : m_inst(inst)
        , m_loc(loc)
    {
    }
    bool contains(qint32 pageRow);
    // A placed symbol by its own installation and location; offline ones never.
    bool containsSymbol(const pageSymbol_Memory& s) const;
    // A layout symbol that counts for the component lists: active, of kind 200 or 205, not
    // belonging to a placed symbol, with a component, on a page in scope.
    bool containsLayoutComponent(const pageMacroLayoutTyp& l);

private:
    qint32 m_inst, m_loc;
    QHash<qint32, bool> m_pages;
};

// The cross-reference addresses and page numbers that a list's rows give of the pages their
// objects lie on: each page's numbers are read once per list, not once per row.
class ListaPageAddresses
{
public:
    // Addresses as seen from list page `listPage`.
    explicit ListaPageAddresses(qint32 listPage);
    // The address of point (x, y) of page `page` (no position for x below 0); the empty text
    // for a page that does not exist.
    QString address(qint32 page, qint32 x, qint32 y);
    // The page's number.
    qint32 pageNumber(qint32 page);
    // The list page's numbers, the reference page of the list's designations; nullptr when
    // the list is seen from no page.
    const pageSummary* listPage() const { return m_hasListPage ? &m_listPage : nullptr; }

private:
    const pageSummary& numbers(qint32 page);
    bool m_hasListPage = false;
    pageSummary m_listPage;
    QHash<qint32, pageSummary> m_pages;
};

// The end of a generation that is not a check: a cancelled one keeps the page's previous list;
// otherwise the row count and `info` are stored and the rows marked as the page's, for the
// driver to sort and save.
ListaOutcome lista_finish_generation(
    qint32 pageRow, qint32 listType, qint32 rows, qint32 info, bool cancelled);

// Kinds of placed symbols that carry components: black boxes, terminals and IO symbols.
bool lista_carries_components(qint32 typ);
// The kind (typ) of each placed symbol by row, read from its column.
const std::vector<qint32>& lista_symbol_kinds();

// Walks the placed symbols from row 1 until the user cancels, moving `walk` on at each row (or
// holding it where it stands with `hold`), and calls `f(row, symbol)` for each symbol in `scope`
// whose kind `takes`. A symbol's record is read only when its kind is taken: most placed
// symbols of a project are of kinds a list passes over.
template <class Takes, class F>
void lista_walk_symbols(
    ListaWalkProgress& walk, const ListaPageScope& scope, Takes takes, F f, bool hold = false)
{
    const std::vector<qint32>& kinds = lista_symbol_kinds();
    for (int row = 1; row < int(kinds.size()) && !walk.cancelled(); ++row) {
        if (takes(kinds[size_t(row)])) {
            const pageSymbol_Memory s = get_pageSymbol_Memory(row);
            if (scope.containsSymbol(s))
                f(row, s);
        }
        if (hold)
            walk.hold();
        else
            walk.step();
    }
}
// The component slots in use: those before the first slot that is not positive.
int lista_component_slots(const pageSymbol_Memory& s);
// "x, y" of a point in world units, each divided by 10000: the position a check-log entry shows.
QString lista_position_text(qint32 x, qint32 y);
