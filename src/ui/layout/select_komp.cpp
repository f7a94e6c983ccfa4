// The component picker.
#include "ui/layout/select_komp.h"

#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "model/bib_id.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "ui/dialog_keys.h"
#include "ui/first_use_form.h"
#include "ui/shell/ui_language.h"
#include "ui/ui_text_table.h"
#include "ui/window_fit.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

constexpr int kCaptionText = 2270;
constexpr int kMissingText = 1288;
// Text numbers by column, in the same order as the cells componentRow fills. Column 0 holds the id
// and is hidden, so it has no heading text; the two tech columns share 1324.
constexpr std::array<int, kKompColumns> kHeaders { 0, 220, 1321, 1323, 1322, 1325, 1326, 1324, 1324 };
// Counted from the latest change: changes at 0, 200 and 400 ms give one filter run, at 900 ms.
constexpr int kFilterDelayMs = 500;
constexpr int kLastSlot = 10;
constexpr int kHelpPicker = 5400;

FirstUseForm<TselectKomp>& instance()
{
    static FirstUseForm<TselectKomp> form;
    return form;
}

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// The row of one component of library slot n, read with its reference names.
bool componentRow(int n, qint32 id, KompRow& row)
{
    // This read also fills the shared reference names and object texts used below. It must come
    // first, and the cells are copied at once because the next component read replaces them.
    const symbolBib_v200 k = komponent_get_refs(n, id);
    if (k.typ != symbibTyp_component)
        return false;
    const qint32 bibID = bibID_make(n, id);
    const int slot = -1; // the project's slot shown now; the open library's slot without a project
    const ComponentRefs& refs = componentRefs();
    const symbibObjectTexts& texts = symbibState().texts;
    row.bibID = bibID;
    row.cells[0] = QString::number(bibID);
    row.cells[1] = refs.komponentRef_gruppNamn;
    row.cells[2] = bibID_prefix_name(
        programSettings().computerSetting.showSID, bibID, translation_get_text(n, slot, k.beskrivning));
    row.cells[3] = texts.komponentText_partNummer;
    row.cells[4] = k.symbolNamn;
    row.cells[5] = translation_get_text(n, slot, refs.komponentRef_tillverkare);
    row.cells[6] = translation_get_text(n, slot, refs.komponentRef_leverantor);
    row.cells[7] = translation_get_text(n, slot, texts.komponentText_tech1);
    row.cells[8] = translation_get_text(n, slot, texts.komponentText_tech2);
    // These four values have no column; they travel with the row to komp_row_shown.
    row.layoutWidth = k.info_groupAntal[5];
    row.layoutHeight = k.info_groupAntal[6];
    row.layoutSymbol = k.info_groupAntal[7];
    row.symbol = k.info_groups;
    return true;
}

qint32 headerRevision(int n)
{
    // The revision is kept in entry 0, which a slot without entries does not have; -1 stands for
    // that case and keeps the index from being read out of range.
    return symbibSlot(n).entryCount() > 0 ? symbibSlot(n).index[0].revision : -1;
}

} // namespace

TselectKomp::TselectKomp(QWidget* parent)
    : FormBase(parent)
    , m_filter(new QTableWidget(1, kKompColumns, this))
    , m_list(new QTableWidget(0, kKompColumns, this))
    , m_timer(new QTimer(this))
{
    asksBeforeDiscarding = false; // a choice or a run: Cancel loses no work
    setObjectName(QStringLiteral("TselectKomp"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    m_filter->setObjectName(QStringLiteral("searchDB"));
    m_list->setObjectName(QStringLiteral("kompDB"));
    uiTexts().headings(m_filter, 0,
        { kHeaders[0], kHeaders[1], kHeaders[2], kHeaders[3], kHeaders[4], kHeaders[5], kHeaders[6],
            kHeaders[7], kHeaders[8] });
    m_filter->verticalHeader()->hide();
    m_filter->setFixedHeight(m_filter->horizontalHeader()->sizeHint().height() + m_filter->rowHeight(0) + 4);
    // The starting patterns are set before itemChanged is connected, so filling the row does not
    // start the filter timer.
    for (int c = 0; c < kKompColumns; ++c)
        m_filter->setItem(0, c, new QTableWidgetItem(c == 0 ? QString() : QStringLiteral("*")));
    // Column 0 is hidden in both tables rather than left out, so column numbers match
    // KompRow::cells, the headings and the sort columns.
    m_filter->setColumnHidden(0, true);
    m_list->setColumnHidden(0, true);
    m_list->horizontalHeader()->hide();
    m_list->verticalHeader()->hide();
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_timer->setSingleShot(true);
    m_timer->setInterval(kFilterDelayMs);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_filter);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttonRow());
    setMinimumSize(300, 260);
    resize(900, 500);

    // The list's own header is hidden, so a click on the filter row's header sorts the list.
    connect(m_filter->horizontalHeader(), &QHeaderView::sectionClicked, this,
        [this](int column) { selectKomp_sort(column); });
    connect(m_filter, &QTableWidget::itemChanged, this, [this] { m_timer->start(); });
    connect(m_timer, &QTimer::timeout, this, [this] { selectKomp_filter(); });
    // Each key typed into a pattern restarts the delay; Enter that ends the edit filters at once.
    ok_on_enter_in_cells(
        m_filter,
        [this] {
            // Without the stop, a change already waiting on the timer would filter and refill the
            // list a second time.
            m_timer->stop();
            selectKomp_filter();
        },
        true);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this] { okClick(); });
    // The list scrolls sideways with the filter row.
    connect(m_filter->horizontalScrollBar(), &QScrollBar::valueChanged, m_list->horizontalScrollBar(),
        &QScrollBar::setValue);
    connect(m_filter->horizontalHeader(), &QHeaderView::sectionResized, this,
        [this](int column, int, int width) { m_list->setColumnWidth(column, width); });
    setCaptions();
    // The captions follow a change of the interface language also while the picker stands.
    register_ui_language_window(
        QStringLiteral("TselectKomp"), this, [this](const UiTexts&) { setCaptions(); });
}

void TselectKomp::setCaptions()
{
    applyButtonTexts();
    setWindowTitle(text(kCaptionText));
}

// Gives 1 after a choice, with the component in filID; after a cancel filID still holds
// `component`. The fields must be set before filtering, which reads the two flags and marks filID
// in the list. The patterns typed in an earlier run are not reset.
int TselectKomp::run(qint32 component, bool layoutInfo, bool logikInfo, int help)
{
    setCaptions();
    filID = component;
    filter_layoutInfo = layoutInfo;
    filter_logikInfo = logikInfo;
    helpContext = help;
    selectKomp_filter();
    // Applies while no sort column has been set: column 3, the part number, is used. It follows
    // the filtering because it sorts the rows then shown, and it keeps the marked component.
    if (sortKolumn == -1)
        selectKomp_sort(3);
    fit_filter_columns(*m_filter, *m_list);
    return showCentred();
}

// Drops only the cache and its stamps; the rows on show stay until the next filtering, which reads
// the libraries again.
void TselectKomp::resetCache()
{
    m_cacheBuilt = false;
    m_cache.clear();
    m_stamps = {};
}

bool TselectKomp::cacheCurrent() const
{
    // Without a project folder, or with a library open, the cache never counts as current, so each
    // filtering reads the components afresh.
    if (!m_cacheBuilt || doc().projectFolder.isEmpty() || !openSymbibPath.isEmpty())
        return false;
    const auto& paths = doc().projectSetting.symbolDatabas_A1;
    // One differing slot makes the whole cache stale. A slot stamped with revision 7 and 120
    // entries fails once it has 121; for an empty path only the path itself is compared.
    for (int n = 1; n <= kLastSlot; ++n) {
        const SlotStamp& s = m_stamps[size_t(n)];
        if (s.path != paths[size_t(n)])
            return false;
        if (!paths[size_t(n)].isEmpty()
            && (s.revision != headerRevision(n) || s.entries != symbibSlot(n).entryCount()))
            return false;
    }
    return true;
}

void TselectKomp::loadLists()
{
    resetCache();
    const auto& paths = doc().projectSetting.symbolDatabas_A1;
    for (int n = 1; n <= kLastSlot; ++n) {
        m_stamps[size_t(n)].path = paths[size_t(n)];
        if (paths[size_t(n)].isEmpty())
            continue;
        const int entries = symbibSlot(n).entryCount();
        // Ids start at 2, so a slot with 5 entries gives 2, 3 and 4. The type and status in the
        // index are tested first, which spares reading other objects in full; componentRow then
        // checks the type in the record itself.
        for (int id = 2; id < entries; ++id) {
            if (symbib_get_index_typ(n, id) != symbibTyp_component || symbib_get_index_status(n, id) != 0)
                continue;
            KompRow row;
            if (componentRow(n, id, row))
                m_cache.push_back(row);
        }
        m_stamps[size_t(n)].revision = headerRevision(n);
        m_stamps[size_t(n)].entries = entries;
    }
    m_cacheBuilt = true;
}

// Reloads the cache only when it is stale, then builds m_shown, the list and the selection from
// it. Pattern changes therefore normally cost no library reading.
void TselectKomp::selectKomp_filter()
{
    if (!cacheCurrent())
        loadLists();
    KompFilter filter;
    filter.layoutInfo = filter_layoutInfo;
    filter.logikInfo = filter_logikInfo;
    for (int n = 1; n <= kLastSlot; ++n)
        filter.libraryInUse[size_t(n)] = doc().projectSetting.DB_use[size_t(n)];
    for (int c = 1; c < kKompColumns; ++c)
        filter.patterns[size_t(c)] = m_filter->item(0, c) ? m_filter->item(0, c)->text() : QString();
    m_shown.clear();
    for (const KompRow& row : m_cache)
        if (komp_row_shown(row, filter))
            m_shown.push_back(row);
    // m_shown has just been rebuilt in cache order, so the sort must be repeated. sortKolumn is
    // passed as 0 so that komp_sort_rows does not take the column for the one already sorted by.
    if (sortKolumn > 0) {
        const int column = sortKolumn;
        sortKolumn = 0;
        komp_sort_rows(m_shown, column, sortKolumn);
    }
    fillList();
    selectComponent(filID);
}

void TselectKomp::selectKomp_sort(int column)
{
    if (column < 1 || column >= kKompColumns)
        return;
    const int r = m_list->currentRow();
    // The selection is remembered by bibID, since sorting moves the rows. With no row selected, or
    // only the message row, it is 0 and nothing is marked afterwards.
    const qint32 selected = r >= 0 && size_t(r) < m_shown.size() ? m_shown[size_t(r)].bibID : 0;
    komp_sort_rows(m_shown, column, sortKolumn);
    fillList();
    selectComponent(selected);
}

void TselectKomp::fillList()
{
    const QSignalBlocker block(m_list);
    m_list->setRowCount(0);
    // The message row exists only in the table; m_shown stays empty, which is how okClick knows
    // that the row is no component.
    if (m_shown.empty()) {
        m_list->insertRow(0);
        m_list->setItem(0, 0, new QTableWidgetItem(QStringLiteral("0")));
        m_list->setItem(0, 1, new QTableWidgetItem(text(kMissingText)));
        return;
    }
    m_list->setRowCount(int(m_shown.size()));
    for (size_t r = 0; r < m_shown.size(); ++r)
        for (int c = 0; c < kKompColumns; ++c)
            m_list->setItem(int(r), c, new QTableWidgetItem(m_shown[r].cells[size_t(c)]));
}

// An id of 0 or one filtered out marks nothing; the list is then left without a selection after
// fillList.
void TselectKomp::selectComponent(qint32 bibID)
{
    for (size_t r = 0; r < m_shown.size(); ++r) {
        if (m_shown[r].bibID == bibID && bibID > 0) {
            m_list->selectRow(int(r));
            return;
        }
    }
}

void TselectKomp::okClick()
{
    const int r = m_list->currentRow();
    // The table row is used as an index into m_shown, so the two must always be filled together
    // and in the same order. With nothing shown, row 0 fails the size test and the picker stays
    // open.
    if (r < 0 || size_t(r) >= m_shown.size() || m_shown[size_t(r)].bibID <= 0)
        return;
    filID = m_shown[size_t(r)].bibID;
    done(1);
}

void TselectKomp::keyPressEvent(QKeyEvent* event)
{
    // Enter in the filter row applies the filter at once instead of choosing.
    if (is_enter_in(event, m_filter)) {
        m_timer->stop();
        selectKomp_filter();
        return;
    }
    FormBase::keyPressEvent(event);
}

TselectKomp& selectKomp()
{
    return instance().get();
}

void destroySelectKomp()
{
    instance().destroy();
}

// ifMade keeps the picker from being created just to empty its cache; one not yet made loads its
// lists at the first filtering.
void reset_symbib_all()
{
    if (TselectKomp* form = instance().ifMade())
        form->resetCache();
}

// Offers components with both info filters off. A cancel gives 0, not `current`, so the caller
// must keep its old component itself.
qint32 selectKomp_pick(qint32 current)
{
    TselectKomp& picker = selectKomp();
    return picker.run(current, false, false, kHelpPicker) == 1 ? picker.filID : 0;
}
