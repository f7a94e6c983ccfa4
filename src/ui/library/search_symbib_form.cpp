// The library search window: filters and sorts one category of the library search lists,
// gives the picked object to its caller and hides while other dialogs are shown.
#include "ui/library/search_symbib_form.h"

#include "editor/tool_setters.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/project_settings_block.h"
#include "model/bib_id.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "model/symbib_types.h"
#include "session/symbib_session.h"
#include "ui/first_use_form.h"
#include "ui/library/preview_form.h"
#include "ui/main_window_widget.h"
#include "ui/message_layout.h"
#include "ui/window_fit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace
{

int language()
{
    return programSettings().languageIndex;
}

// Shows the object of a search window row in the preview window, which is shown when hidden
// while the search window keeps the focus: symbols and layout symbols (categories 11, 12), DIN
// rails (13), ducts (14) and engravings (15). The other selectors are cleared first, so a
// resize of the preview redraws the object shown and not one shown before it.
void searchSymbib_preview(QWidget* window, int category, qint32 bibID)
{
    TPreview& preview = previewForm();
    switch (category) {
    case 11:
    case 12:
        preview.clearSelectors();
        preview.symbolBibID = bibID;
        preview.symbolBibID_ID = 1;
        preview.rotation = 0;
        preview_show_for(window);
        preview.symbolUppdatera();
        break;
    case 13:
        if (bibID <= 0)
            break;
        preview.clearSelectors();
        preview.selectSkenaBibID = bibID;
        preview.rotation = 0;
        preview.selectSkenaBibID_langd = 0;
        preview_show_for(window);
        preview.selectSkenaUppdatera();
        break;
    case 14: {
        qint32 library = 0;
        qint32 record = 0;
        if (!bibID_valid(bibID, library, record))
            break;
        const symbolBib_v200 h = symbib_get_symbolBib(library, record);
        if (h.typ != symbibTyp_cableDuct)
            break;
        preview.clearSelectors();
        preview.selectKanalEgenskaperID = 1;
        preview.rotation = 0;
        preview.kanalEgenskaper_res_langd = h.edit_XSize;
        preview.kanalEgenskaper_res_bredd = h.edit_gridSetting;
        preview.kanalEgenskaper_res_hojd = h.edit_ySize;
        preview.kanalEgenskaper_res_textHojd = h.info_symID;
        preview.kanalEgenskaper_res_kanalUtseende = doc().projectSetting.kabelkanal_utseende;
        preview.kanalEgenskaper_res_textUtseende = doc().projectSetting.kabelkanal_text;
        preview_show_for(window);
        preview.selectKanalEgenskaperUppdatera();
        break;
    }
    case 15:
        if (bibID <= 0)
            break;
        preview.clearSelectors();
        preview.gravyrID = bibID;
        preview_show_for(window);
        preview.gravyrUppdatera();
        break;
    default:
        break;
    }
}

// The object types of the symbol type filter, in menu order.
constexpr std::array<qint32, 13> kSymbolTypeFilter
    = { 140, 141, 142, 143, 144, 145, 148, 149, 80, 160, 162, 150, 164 };

} // namespace

void SearchSymbibModel::setRows(int category, std::vector<int> rows)
{
    beginResetModel();
    m_category = category;
    m_rows = std::move(rows);
    endResetModel();
}

int SearchSymbibModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SearchSymbibModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(searchSymbib_category(m_category).listColumns.size());
}

QVariant SearchSymbibModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || size_t(index.row()) >= m_rows.size())
        return {};
    const auto& columns = searchSymbib_category(m_category).listColumns;
    if (size_t(index.column()) >= columns.size())
        return {};
    const auto& entries = symbib_search_lists().entries;
    const size_t entry = size_t(m_rows[size_t(index.row())]);
    return entry < entries.size() ? entries[entry].columns[size_t(columns[size_t(index.column())])]
                                  : QString();
}

QVariant SearchSymbibModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    const auto& headers = searchSymbib_category(m_category).headerTextNrs;
    if (section < 0 || size_t(section) >= headers.size())
        return {};
    return lang_get_text(headers[size_t(section)], language());
}

TsearchSymbib::TsearchSymbib(QWidget* parent)
    : FormBase(parent)
{
    asksBeforeDiscarding = false; // a choice or a run: Cancel loses no work
    setObjectName(QStringLiteral("TsearchSymbib"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    setModal(false);
    helpContext = 5400;
    filter_forvald_bibID.fill(-1);
    filter_forvald_bibID_ID.fill(-1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_filterRow = new QHBoxLayout;
    m_filterRow->setSpacing(0);
    layout->addLayout(m_filterRow);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("dataGrid"));
    m_grid->setModel(&m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    // The last column takes the room the others leave, so no empty band stands beside the list.
    m_grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_grid);
    m_nothingNote = new QLabel(this);
    m_nothingNote->setObjectName(QStringLiteral("nothingNote"));
    m_nothingNote->setWordWrap(true);
    m_nothingNote->hide();
    layout->addWidget(m_nothingNote);
    m_preview = new QPushButton(this);
    m_preview->setObjectName(QStringLiteral("fg"));
    m_preview->setAutoDefault(false);
    QHBoxLayout* buttons = buttonRow();
    buttons->insertWidget(buttons->count() - 1, m_preview);
    layout->addLayout(buttons);
    resize(508, 516);

    m_filterTimer = new QTimer(this);
    m_filterTimer->setSingleShot(true);
    m_filterTimer->setInterval(500);
    connect(m_filterTimer, &QTimer::timeout, this, &TsearchSymbib::refilter);
    m_showTimer = new QTimer(this);
    m_showTimer->setSingleShot(true);
    m_showTimer->setInterval(100);
    connect(m_showTimer, &QTimer::timeout, this, [this] {
        m_visibleState = false;
        // A pick made meanwhile from a dialog (a cable's type) left the window over that
        // dialog, which is gone now: it comes back over the main window.
        stayOverMainWindow();
        show();
        raise();
        if (m_savedRow >= 0 && m_savedRow < m_model.rowCount())
            m_grid->selectRow(m_savedRow);
        m_grid->verticalScrollBar()->setValue(m_savedTop);
    });
    // A click on a column header sorts; resizing a column does not (no click).
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
        [this](int section) { sortColumn(section + 1); });
    connect(
        m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
            if (size_t(section) >= m_filters.size())
                return;
            if (size_t(section) + 1 < m_filters.size())
                m_filters[size_t(section)]->setFixedWidth(size);
            std::vector<int>& widths = filter_columnSize[size_t(m_model.category())];
            if (size_t(section) < widths.size())
                widths[size_t(section)] = size;
        });
    // A new row set resets the header's sections: the columns keep their widths.
    connect(&m_model, &QAbstractItemModel::modelReset, this, &TsearchSymbib::applyColumnWidths);
    connect(m_grid, &QTableView::doubleClicked, this, [this] { okClick(); });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this] { updatePreview(false); });
    connect(m_preview, &QPushButton::clicked, this, [this] { updatePreview(true); });
}

QLineEdit* TsearchSymbib::filterEdit(int k) const
{
    return k >= 0 && size_t(k) < m_filters.size() ? m_filters[size_t(k)] : nullptr;
}

std::vector<QString> TsearchSymbib::filterTexts() const
{
    std::vector<QString> texts;
    for (QLineEdit* edit : m_filters)
        texts.push_back(edit->text());
    return texts;
}

int TsearchSymbib::currentEntry() const
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || size_t(current.row()) >= m_model.rows().size())
        return -1;
    return m_model.rows()[size_t(current.row())];
}

int TsearchSymbib::pick(int category, qint32 preselect, qint32 extra)
{
    sortSearch = category;
    filter_forvald_bibID[size_t(searchSymbib_category(category).kind)] = preselect;
    filter_forvald_bibID_ID[size_t(searchSymbib_category(category).kind)] = extra;
    bibID = 0;
    ID = 0;
    searchSymbib_invalidate_lists();
    m_modal = true;
    stayOverMainWindow();
    formShow();
    setResult(0);
    const int result = showCentred();
    m_modal = false;
    hide();
    return result;
}

void TsearchSymbib::showModeless(int category)
{
    sortSearch = category;
    m_modal = false;
    stayOverMainWindow();
    if (isVisible()) {
        formShow();
    } else {
        // Set up for this opener before it is measured: the columns of the last opener's
        // category would give it their width.
        formShow();
        m_formShown = true;
        fit_window_to_content(*this);
        centreOnMainWindow(*this);
        show();
    }
    raise();
}

void TsearchSymbib::stayOverMainWindow()
{
    // The window lives for the whole run without a parent widget; as a transient of the main
    // window the window manager keeps it above the drawing instead of behind it.
    stay_over_window(*this);
}

void TsearchSymbib::showEvent(QShowEvent* event)
{
    // A modal pick, and a modeless opening, have set the window up before it is shown.
    if (!m_modal && !m_formShown)
        formShow();
    // Shown as a window of its own, it no longer waits to come back after a dialog.
    if (!m_modal)
        m_visibleState = false;
    m_formShown = false;
    FormBase::showEvent(event);
}

void TsearchSymbib::formShow()
{
    const TPreview* preview = previewFormIfCreated();
    m_previewShown = preview && preview->isVisible();
    const int L = language();
    const int c = searchSymbib_category(sortSearch).kind;
    const bool okVisible = !openSymbibPath.isEmpty()
        || (!doc().projectFolder.isEmpty() && !programSettings().computerSetting.keep_searchSymbib_opened)
        || visaOK || m_modal;
    okButton()->setVisible(okVisible);
    cancelButton()->setText(lang_get_text(okVisible ? 1101 : 1099, L));
    m_preview->setText(lang_get_text(1103, L));
    m_sortKolumn = 0;
    setupColumns();
    const QString typeName = lang_get_text(searchSymbib_category(c).captionTextNr, L);
    setWindowTitle(lang_get_text_params(2233, L, typeName));
    symbib_check_symbib_revision();
    searchSymbib_fill_lists(sortSearch, false, false);
    fillGrid(filter_forvald_bibID[size_t(c)], filter_forvald_bibID_ID[size_t(c)], true);
    showWhyNothing();
    sortColumn(1);
    selectFirstRowWhenNone();
    m_lastCategory = c;
    updatePreview(false);
}

void TsearchSymbib::setupColumns()
{
    const int c = searchSymbib_category(sortSearch).kind;
    const SymbibSearchCategory& cat = searchSymbib_category(c);
    // The filters of the category shown before, and the stretch after them, go.
    while (QLayoutItem* item = m_filterRow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_filters.clear();
    std::vector<QString>& remembered = filter_visaSort[size_t(c)];
    remembered.resize(cat.listColumns.size(), QStringLiteral("*"));
    // A type filter the opener sets is shown, not remembered as the user's.
    std::vector<QString> shown = remembered;
    if (c == 11 && !logiksymbolTypSortering.isEmpty() && shown.size() > 1)
        shown[1] = logiksymbolTypSortering;
    for (size_t k = 0; k < cat.listColumns.size(); ++k) {
        auto* edit = new QLineEdit(shown[k], this);
        edit->setObjectName(QStringLiteral("filter%1").arg(k));
        connect(edit, &QLineEdit::textEdited, m_filterTimer, qOverload<>(&QTimer::start));
        m_filterRow->addWidget(edit, k + 1 == cat.listColumns.size() ? 1 : 0);
        m_filters.push_back(edit);
    }
    // The symbol type filter offers the types by name; the name filter can be reset.
    auto addMenu = [this](QLineEdit* edit, std::vector<qint32> types) {
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QLineEdit::customContextMenuRequested, this, [this, edit, types](const QPoint& at) {
            QMenu menu;
            auto set = [this, edit](const QString& text) {
                edit->setText(text);
                refilter();
            };
            menu.addAction(lang_get_text(265, language()), [set] { set(QStringLiteral("*")); });
            for (qint32 typ : types) {
                const QString name = lang_get_text(get_symbibObjekt_typ_name_textNr(typ), language());
                menu.addAction(name, [set, name] { set(name); });
            }
            menu.exec(edit->mapToGlobal(at));
        });
    };
    if (!m_filters.empty())
        addMenu(m_filters[0], {});
    if (c == 11 && m_filters.size() > 1)
        addMenu(m_filters[1], { kSymbolTypeFilter.begin(), kSymbolTypeFilter.end() });
    m_preview->setVisible(c >= 11);
    std::vector<int>& widths = filter_columnSize[size_t(c)];
    for (size_t k = widths.size(); k < cat.listColumns.size(); ++k)
        widths.push_back(k == 0 || k == 1 ? 100 : k == 2 ? 150 : 64);
    // The filters start where the list's columns do, inside its frame.
    m_filterRow->setContentsMargins(m_grid->frameWidth(), 0, 0, 0);
    m_model.setRows(c, {});
}

void TsearchSymbib::applyColumnWidths()
{
    const size_t c = size_t(m_model.category());
    QHeaderView* header = m_grid->horizontalHeader();
    if (!m_columnsFitted[c] && m_model.rowCount() > 0) {
        std::vector<int>& remembered = filter_columnSize[c];
        for (size_t k = 0; k < remembered.size() && int(k) < header->count(); ++k)
            remembered[k] = std::max(remembered[k], fitted_column_width(*header, *m_grid, int(k)));
        m_columnsFitted[c] = true;
    }
    const std::vector<int> widths = filter_columnSize[c];
    for (size_t k = 0; k < widths.size() && k < m_filters.size() && int(k) < header->count(); ++k) {
        header->resizeSection(int(k), widths[k]);
        // The last filter stretches with the last column.
        if (k + 1 < m_filters.size())
            m_filters[k]->setFixedWidth(widths[k]);
    }
}

void TsearchSymbib::fillGrid(qint32 preselect, qint32 extra, bool reportMissing)
{
    const int c = searchSymbib_category(sortSearch).kind;
    const SymbibSearchLists& lists = symbib_search_lists();
    m_model.setRows(c, searchSymbib_filter(lists, { c, filterTexts(), ritningsHuvudTyp }));
    if (preselect <= 0)
        return;
    const bool withRow = c == 5 || c == 6;
    const auto& rows = m_model.rows();
    for (size_t r = 0; r < rows.size(); ++r) {
        const SymbibSearchEntry& e = lists.entries[size_t(rows[r])];
        if (e.bibID == preselect && (!withRow || e.extra == extra)) {
            m_grid->selectRow(int(r));
            return;
        }
    }
    // An object the libraries hold but the filters hide (the one picked last, of another type
    // than the opener asks for) is only not marked; one they do not hold is reported.
    const auto held = [&](const SymbibSearchEntry& e) { return e.bibID == preselect; };
    if (reportMissing && std::none_of(lists.entries.begin(), lists.entries.end(), held))
        errorMsg().visa(620);
}

void TsearchSymbib::showWhyNothing()
{
    const int L = language();
    const int c = searchSymbib_category(sortSearch).kind;
    const QString typeFilter = c == 11 ? logiksymbolTypSortering : QString();
    QString note;
    switch (searchSymbib_nothing_to_offer(symbib_search_lists(), c, ritningsHuvudTyp, typeFilter)) {
    case SymbibSearchNothing::No:
        break;
    case SymbibSearchNothing::NoObjectOfKind:
        note = lang_get_text_params(12600, L, lang_get_text(searchSymbib_category(c).captionTextNr, L));
        break;
    case SymbibSearchNothing::NoHeaderOfPageType: {
        const auto& names = projectDefaultTexts.pageTypeNames;
        const QString pageType = ritningsHuvudTyp > 0 && size_t(ritningsHuvudTyp) < names.size()
            ? names[size_t(ritningsHuvudTyp)]
            : QString::number(ritningsHuvudTyp);
        note = lang_get_text_params(12601, L, pageType);
        break;
    }
    case SymbibSearchNothing::NoSymbolOfType:
        note = lang_get_text_params(12602, L, typeFilter);
        break;
    }
    // The libraries hold what the list shows, but the filters kept from the last search of the
    // kind hide all of it.
    if (note.isEmpty() && m_model.rows().empty())
        note = lang_get_text(12305, L);
    m_nothingNote->setText(note);
    m_nothingNote->setVisible(!note.isEmpty());
}

void TsearchSymbib::sortColumn(int column)
{
    const int c = m_model.category();
    const auto& listColumns = searchSymbib_category(c).listColumns;
    if (column < 1 || size_t(column) > listColumns.size())
        return;
    const bool ascending = column != m_sortKolumn;
    m_sortKolumn = ascending ? column : -1;
    const int entry = currentEntry();
    std::vector<int> rows = m_model.rows();
    searchSymbib_sort(symbib_search_lists(), rows, listColumns[size_t(column - 1)], ascending);
    m_model.setRows(c, std::move(rows));
    const auto& sorted = m_model.rows();
    const auto at = std::find(sorted.begin(), sorted.end(), entry);
    if (entry >= 0 && at != sorted.end())
        m_grid->selectRow(int(at - sorted.begin()));
}

void TsearchSymbib::refilter()
{
    m_filterTimer->stop();
    const int entry = currentEntry();
    const auto& entries = symbib_search_lists().entries;
    qint32 keep = 0, keepExtra = 0;
    if (entry >= 0 && size_t(entry) < entries.size()) {
        keep = entries[size_t(entry)].bibID;
        keepExtra = entries[size_t(entry)].extra;
    }
    fillGrid(keep, keepExtra, false);
    // Typing a filter sorts ascending again by the column last sorted.
    const int s = m_sortKolumn;
    m_sortKolumn = 0;
    sortColumn(s <= 0 ? 1 : s);
    selectFirstRowWhenNone();
    showWhyNothing();
}

void TsearchSymbib::selectFirstRowWhenNone()
{
    // As in any list, a row is current whenever there is one, so that OK, Enter and the preview
    // button act on it without a click first.
    if (!m_grid->currentIndex().isValid() && m_model.rowCount() > 0)
        m_grid->selectRow(0);
}

void TsearchSymbib::okClick()
{
    const int entry = currentEntry();
    const auto& entries = symbib_search_lists().entries;
    if (entry < 0 || size_t(entry) >= entries.size())
        return; // no row to choose: the window stays open
    const int c = searchSymbib_category(sortSearch).kind;
    bibID = entries[size_t(entry)].bibID;
    ID = entries[size_t(entry)].extra;
    filter_forvald_bibID[size_t(c)] = bibID;
    filter_forvald_bibID_ID[size_t(c)] = ID;
    if (m_modal)
        done(1);
    else if (insertNewObject)
        insertNewObject(c, bibID);
    else
        insert_new_object(c, bibID);
}

void TsearchSymbib::cancelClick()
{
    if (m_modal)
        done(2);
    else
        hide();
}

void TsearchSymbib::updatePreview(bool force)
{
    const int entry = currentEntry();
    const int c = m_model.category();
    if (entry < 0 || c < 11)
        return;
    // Once shown, the preview follows the current row.
    const TPreview* preview = previewFormIfCreated();
    if (force || (preview && preview->isVisible()))
        searchSymbib_preview(this, c, symbib_search_lists().entries[size_t(entry)].bibID);
}

void TsearchSymbib::hideEvent(QHideEvent* event)
{
    if (m_lastCategory >= 1) {
        std::vector<QString> kept = filterTexts();
        // A type filter the opener set is the opener's, not the user's: the next opener starts
        // without it (Insert symbol after the special-symbol choosers shows every type).
        if (m_lastCategory == 11 && !logiksymbolTypSortering.isEmpty() && kept.size() > 1)
            kept[1] = QStringLiteral("*");
        filter_visaSort[size_t(m_lastCategory)] = kept;
    }
    logiksymbolTypSortering.clear();
    visaOK = false;
    // A preview this window showed goes with it; one that was already open stays.
    TPreview* preview = previewFormIfCreated();
    if (preview && preview->isVisible() && !m_previewShown)
        preview->hide();
    FormBase::hideEvent(event);
}

void TsearchSymbib::check_visible_state(QWidget* parent)
{
    (void)parent;
    // A window hidden already keeps what it holds: one that an earlier call hid for this dialog
    // (the placement hides it before the dialog shows) still comes back after it.
    if (!isVisible() && !m_showTimer->isActive())
        return;
    const bool wasWaiting = m_showTimer->isActive();
    m_showTimer->stop();
    m_visibleState = true;
    // A window still waiting to come back keeps the state it saved when it was hidden.
    if (wasWaiting)
        return;
    m_savedCategory = searchSymbib_category(sortSearch).kind;
    m_savedHeaderType = ritningsHuvudTyp;
    m_savedFilters = filterTexts();
    m_savedTop = m_grid->verticalScrollBar()->value();
    m_savedRow = m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1;
    filter_forvald_bibID[size_t(m_savedCategory)] = 0;
    hide();
}

void TsearchSymbib::return_visible_state()
{
    if (!m_visibleState)
        return;
    logiksymbolTypSortering.clear();
    filter_forvald_bibID[size_t(m_savedCategory)] = 0;
    sortSearch = m_savedCategory;
    ritningsHuvudTyp = m_savedHeaderType;
    filter_visaSort[size_t(m_savedCategory)] = m_savedFilters;
    m_showTimer->start();
}

namespace
{

FirstUseForm<TsearchSymbib>& holder()
{
    static FirstUseForm<TsearchSymbib> form;
    return form;
}

// The type filter an opener of the window asks for: the name of object type `kind`, or none
// (every type) for 0, so that no opener inherits the filter of the one before.
QString openerTypeFilter(qint32 kind)
{
    return kind > 0 ? lang_get_text(get_symbibObjekt_typ_name_textNr(kind), language()) : QString();
}

} // namespace

TsearchSymbib& searchSymbib()
{
    return holder().get();
}

TsearchSymbib* searchSymbibIfCreated()
{
    return holder().ifMade();
}

void destroySearchSymbib()
{
    holder().destroy();
}

qint32 searchSymbib_pick_to_place(int category, qint32 preselected, qint32 kind)
{
    if (programSettings().computerSetting.keep_searchSymbib_opened && !doc().projectFolder.isEmpty()) {
        TsearchSymbib& form = searchSymbib();
        form.logiksymbolTypSortering = openerTypeFilter(kind);
        // The object the opener names is marked as a modal pick marks it.
        if (preselected > 0)
            form.filter_forvald_bibID[size_t(searchSymbib_category(category).kind)] = preselected;
        form.showModeless(category);
        return 0;
    }
    return searchSymbib_pick_modal(category, preselected, kind);
}

qint32 searchSymbib_pick_modal(int category, qint32 preselected, qint32 kind)
{
    TsearchSymbib& form = searchSymbib();
    form.logiksymbolTypSortering = openerTypeFilter(kind);
    // Without an object of its own to mark, the window marks the one picked last.
    if (preselected <= 0)
        preselected = form.filter_forvald_bibID[size_t(searchSymbib_category(category).kind)];
    return form.pick(category, preselected) == 1 ? form.bibID : 0;
}
