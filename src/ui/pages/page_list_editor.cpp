// The page list editor: its table model (filling from the project tree, duplicate and name
// checks, renumbering, storing) and its dialog with the grid, popup and designation pickers.
#include "ui/pages/page_list_editor.h"

#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/number_helpers.h"
#include "model/page_numbers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"
#include "render/project_tree.h"
#include "ui/grid_table_view.h"
#include "ui/main_window_widget.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>
#include <limits>

namespace
{

// The error of OK while a page's number is in use or not valid (its row is red).
constexpr int kRedRowsError = 30;

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// The image of a node without its mark.
int unmarked(int image)
{
    // Marking shifts an image: 0 to 23 become 30 to 53, and 70 to 79 become 80 to 89. So 41 gives
    // 11 and 83 gives 73; an image outside both marked ranges comes back as it is.
    if (image >= 30 && image <= 53)
        return image - 30;
    if (image >= 80 && image <= 89)
        return image - 10;
    return image;
}

bool listedImage(int image, bool onlyMarked)
{
    // The marked range is narrower than in unmarked(): 31 to 49 are the images 1 to 19, so a
    // marked 30 or 50 to 53 (unmarked 0 and 20 to 23) gives no row.
    if (onlyMarked)
        return (image >= 31 && image <= 49) || (image >= 80 && image <= 89);
    return isPageImage(image);
}

// A page number that get_number_value would saturate: the page would be stored with another
// number than the one shown.
bool pageNumberFits(const QString& cell)
{
    const qint32 v = get_number_value(cell);
    // A saturated value equals one of the limits, so the limits themselves are refused too:
    // 2147483647 typed exactly does not fit either.
    return v != std::numeric_limits<qint32>::max() && v != std::numeric_limits<qint32>::min();
}

// The designation row of a name as OK stores it: 0 for an empty name, else the active one of
// the trimmed name or a new one.
int designationRef(const QString& cell, int (*find)(const QString&), int (*create)(const QString&))
{
    const QString name = cell.trimmed();
    if (name.isEmpty())
        return 0;
    // `create` runs only when `find` gives no positive row, so an existing designation is reused
    // rather than doubled.
    const int row = find(name);
    return row > 0 ? row : create(name);
}

using Finder = int (*)(const QString&);
// Indexed by column number; entry 0 is null, so a caller must have checked that the column is 1 to
// 3.
const Finder kFinders[4] = { nullptr, find_instSummary, find_locSummary, find_funcSummary };

} // namespace

PageListModel::PageListModel(QObject* parent)
    : GridRowsModel({ 0, 1104, 1105, 1106, 1205, 1675, 1676 }, parent)
{
}

QVariant PageListModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::BackgroundRole && index.isValid()) {
        // Red is tested first and covers the whole row, so a yellow name in a red row shows red.
        if (isRed(index.row()))
            return QBrush(Qt::red);
        if (isYellow(index.row(), index.column()))
            return QBrush(Qt::yellow);
        return {};
    }
    return GridRowsModel::data(index, role);
}

bool PageListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the text is written here. The red and yellow marks are brought up to date by
    // typedChange() or afterPasteOrClear(), which must follow a change.
    return role == Qt::EditRole && setCell(index, value.toString());
}

void PageListModel::fill(bool onlyMarked)
{
    QList<Row> rows;
    const int slot = projectTranslationSlot();
    const std::vector<ProjectTreeNode*> nodes = projectTree().nodesInOrder();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ProjectTreeNode* node = nodes[i];
        // The run is compared without marks, so images 41 and 11 count as the same kind. `i` moves
        // to the last node of the run while `node` stays the first, whose image and mark alone
        // decide below whether the row is listed.
        if (isCompanyListImage(node->image)) {
            // A company list page is one row however many sheets and entries follow it.
            while (i + 1 < nodes.size()
                && (isSheetImage(nodes[i + 1]->image)
                    || unmarked(nodes[i + 1]->image) == unmarked(node->image)))
                ++i;
        }
        if (!listedImage(node->image, onlyMarked))
            continue;
        const pageSummary page = get_pageSummary(node->data);
        if (!page.aktiv)
            continue;
        Row row;
        row.storeRow = node->data;
        // The order fixes the column numbers that the checks, renumber() and store() use; the
        // empty first cell belongs to column 0, which the dialog hides.
        row.cells = QStringList { QString(), get_instSummary_name(page.inst_Ref),
            get_locSummary_name(page.loc_Ref), get_funcSummary_name(page.func_Ref),
            QString::number(page.sidnummer), page.beskrivning1[slot], page.beskrivning2[slot] };
        rows << row;
    }
    setPageRows(rows);
}

void PageListModel::setPageRows(const QList<Row>& rows)
{
    // The marks are kept by row index, so those of the old rows would colour unrelated new ones.
    m_red.clear();
    m_yellow.clear();
    setRows(rows);
}

bool PageListModel::duplicateCheck()
{
    // Both sets are built anew on each call. The yellow marks go as well, so a columnCheck() that
    // is wanted must come after this check, not before it.
    m_red.clear();
    m_yellow.clear();
    // Compares what store() would write instead of the raw text: " A1 " and "A1" are the same
    // name, and page numbers are compared by value.
    const auto key = [this](int r) {
        const QStringList& c = m_rows[r].cells;
        return QStringList { c[1].trimmed(), c[2].trimmed(), c[3].trimmed(),
            QString::number(get_number_value(c[4])) };
    };
    // Listed pages are judged by their cells, not by what the store still holds. If two listed
    // pages swap numbers 3 and 4, the lookup below finds each number at the other page, and
    // neither row turns red.
    QSet<int> listedPages;
    for (const Row& row : m_rows)
        listedPages.insert(row.storeRow);
    const int n = int(m_rows.size());
    for (int r = 0; r < n; ++r) {
        const QStringList mine = key(r);
        bool matched = false;
        // Looking at later rows is enough since both rows of a pair are marked; the loop goes on
        // after a match so that a third equal row is marked too.
        for (int s = r + 1; s < n; ++s) {
            if (key(s) == mine) {
                matched = true;
                m_red.insert(r);
                m_red.insert(s);
            }
        }
        if (!pageNumberFits(m_rows[r].cells[4]))
            m_red.insert(r);
        // The row is red already, so the search in the store can be spared.
        if (matched)
            continue;
        // A page that the editor does not list may hold the same designation and number.
        const int found = find_page_by_designation_names(
            false, mine[0], mine[1], mine[2], get_number_value(m_rows[r].cells[4]), 0);
        if (found > 0 && !listedPages.contains(found))
            m_red.insert(r);
    }
    backgroundsChanged(1, kColumns - 1);
    return !m_red.isEmpty();
}

void PageListModel::columnCheck(int column)
{
    if (column < 1 || column > 3)
        return;
    for (int r = 0; r < m_rows.size(); ++r) {
        const QString name = m_rows[r].cells[column].trimmed();
        // An empty name is not marked, as store() writes reference 0 for it; a yellow name is one
        // for which store() would create a designation.
        if (!name.isEmpty() && kFinders[column](name) <= 0)
            m_yellow.insert({ r, column });
        else
            m_yellow.remove({ r, column });
    }
    // The max keeps the last row from becoming -1 when the table is empty.
    Q_EMIT dataChanged(
        index(0, column), index(std::max(int(m_rows.size()) - 1, 0), column), { Qt::BackgroundRole });
}

void PageListModel::typedChange(int row, int column)
{
    // The caller passes the grid's current index, whose row and column are -1 when there is none.
    if (row < 0 || row >= m_rows.size() || column < 1 || column >= kColumns)
        return;
    QString& cell = m_rows[row].cells[column];
    cell = cell.trimmed();
    // Text after the number is dropped, so "12b" becomes "12".
    if (column == 4)
        cell = QString::number(get_leading_number(cell));
    Q_EMIT dataChanged(index(row, column), index(row, column));
    // The order matters: duplicateCheck() empties the yellow marks, and columnCheck() then sets
    // those of this column again. For columns 4 to 6 columnCheck() returns at once.
    duplicateCheck();
    columnCheck(column);
}

void PageListModel::renumber(int top, int bottom)
{
    if (top < 0 || bottom >= m_rows.size() || top > bottom)
        return;
    // Counted in 64 bits so that the numbers cannot wrap round. From 2147483646 over three rows
    // the last becomes 2147483648, which duplicateCheck() then marks red instead of letting it be
    // stored.
    const qint64 first = get_number_value(m_rows[top].cells[4]);
    for (int r = top; r <= bottom; ++r)
        m_rows[r].cells[4] = QString::number(first + (r - top));
    Q_EMIT dataChanged(index(top, 4), index(bottom, 4));
    duplicateCheck();
}

bool PageListModel::store()
{
    // Checked afresh before the first write, so either no page is written or the loop runs over
    // all rows.
    if (duplicateCheck())
        return false;
    // Taken once, so all pages of one OK carry the same time.
    const QDateTime now = QDateTime::currentDateTime();
    const int slot = projectTranslationSlot();
    for (const Row& row : m_rows) {
        if (row.storeRow <= 0)
            continue;
        // The stored record is read first and only the edited fields are replaced; the others go
        // back as they were.
        pageSummary page = get_pageSummary(row.storeRow);
        page.inst_Ref = designationRef(row.cells[1], find_instSummary, create_installation_by_name);
        page.loc_Ref = designationRef(row.cells[2], find_locSummary, create_location_by_name);
        page.func_Ref = designationRef(row.cells[3], find_funcSummary, create_function_by_name);
        page.sidnummer = get_number_value(row.cells[4]);
        page.modified_anvandare_initialer = programSettings().computerSetting.anvandare_initialer;
        page.modified = now;
        // Only the slot in use is written, the same one fill() read from, so descriptions in the
        // other slots are kept.
        page.beskrivning1[slot] = row.cells[5];
        page.beskrivning2[slot] = row.cells[6];
        // The opener marks the project changed once for all pages.
        put_pageSummary(row.storeRow, page, false);
    }
    return true;
}

TeditPages::TeditPages(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("editPages"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("AV"), QStringLiteral("hlp"));
    m_model = new PageListModel(this);
    m_grid = new GridTableView(this);
    m_grid->setObjectName(QStringLiteral("pageGrid"));
    m_grid->setModel(m_model);
    // Column 0 holds no data but keeps the column numbers equal to the cell indexes; the width
    // loop below therefore starts at 1.
    m_grid->setColumnHidden(0, true);
    // The last column fills the space left over, so its entry in the width table does not decide
    // its final width.
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
        | QAbstractItemView::EditKeyPressed);
    static const int kWidths[] = { 0, 81, 87, 89, 85, 169, 81 };
    for (int c = 1; c < PageListModel::kColumns; ++c)
        m_grid->setColumnWidth(c, kWidths[c]);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, &TeditPages::showPopup);
    connect(m_grid, &GridTableView::cellsPasted, this, &TeditPages::afterPasteOrClear);
    connect(m_grid, &GridTableView::cellsCleared, this, &TeditPages::afterPasteOrClear);
    // A typed cell is tidied and checked once its editor has written it.
    connect(m_grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        const QModelIndex current = m_grid->currentIndex();
        m_model->typedChange(current.row(), current.column());
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(buttonRow());
    applyButtonTexts();
}

void TeditPages::FormShow()
{
    helpContext = 312;
    setWindowTitle(text(680));
    // `only_selected` must be set before this runs. The check follows the fill so that duplicates
    // already in the project are red from the start.
    m_model->fill(only_selected);
    m_model->duplicateCheck();
}

void TeditPages::okClick()
{
    if (m_model->store())
        done(1);
    else
        errorMsg().visa(kRedRowsError);
}

void TeditPages::afterPasteOrClear(int column)
{
    // The descriptions in columns 5 and 6 take part in neither check, so a change there needs
    // none.
    if (column < 1 || column > 4)
        return;
    m_model->duplicateCheck();
    m_model->columnCheck(column);
}

void TeditPages::renumberSelection()
{
    int top = 0, left = 0, bottom = 0, right = 0;
    // Needs a selection of at least two rows that lies in the page number column alone; otherwise
    // nothing happens, also when called without the popup.
    if (m_grid->selectionBounds(top, left, bottom, right) && left == 4 && right == 4 && bottom > top)
        m_model->renumber(top, bottom);
}

void TeditPages::showPicker(int column)
{
    if (column < 1 || column > 3)
        return;
    // The row comes from the current cell and the column from the caller, so the right cell must
    // be made current first, as showPopup() does.
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return;
    QMenu picker(this);
    picker.setObjectName(QStringLiteral("designationPicker"));
    using NameOf = QString (*)(int);
    static const NameOf kNames[4]
        = { nullptr, get_instSummary_name, get_locSummary_name, get_funcSummary_name };
    // Indexed by column like the names above; entry 0 is only a filler, out of reach since the
    // column is 1 to 3 here.
    static const StoreFamily kFamilies[4] = { StoreFamily::instSummary, StoreFamily::instSummary,
        StoreFamily::locSummary, StoreFamily::funcSummary };
    const int count = doc().store.table(kFamilies[column]).rowCount();
    // Starts at row 1, since reference 0 stands for no designation; rows without a name are left
    // out.
    for (int r = 1; r < count; ++r) {
        const QString name = kNames[column](r);
        if (!name.isEmpty())
            picker.addAction(name);
    }
    const QRect cell = m_grid->visualRect(m_model->index(current.row(), column));
    // exec() waits for the choice and gives null when the menu is dismissed, which leaves the cell
    // as it was. After a choice the checks are run by hand, as setData() does not run them.
    if (QAction* chosen = picker.exec(m_grid->viewport()->mapToGlobal(cell.bottomLeft()))) {
        m_model->setData(m_model->index(current.row(), column), chosen->text(), Qt::EditRole);
        afterPasteOrClear(column);
    }
}

void TeditPages::showPopup(const QPoint& pos)
{
    const QModelIndex clicked = m_grid->indexAt(pos);
    if (!clicked.isValid() || clicked.column() < 1)
        return;
    // The clicked cell becomes current; a selection around it stays for the renumbering.
    const bool inSelection = m_grid->selectionModel()->isSelected(clicked);
    m_grid->selectionModel()->setCurrentIndex(
        clicked, inSelection ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
    QMenu menu(this);
    menu.addAction(text(501), m_grid, &GridTableView::copySelection);
    menu.addAction(text(502), m_grid, &GridTableView::pasteClipboard);
    menu.addSeparator();
    QAction* renumber = menu.addAction(text(681), this, &TeditPages::renumberSelection);
    int top = 0, left = 0, bottom = 0, right = 0;
    // The result need not be tested: without a selection the bounds do not describe column 4, and
    // the command below stays disabled.
    m_grid->selectionBounds(top, left, bottom, right);
    // The click must also lie inside the selected rows, so that the command acts on the cells the
    // user pointed at.
    renumber->setEnabled(clicked.column() == 4 && left == 4 && right == 4 && bottom > top
        && clicked.row() >= top && clicked.row() <= bottom);
    menu.addSeparator();
    const int column = clicked.column();
    // The column is captured by value; the row is read again in showPicker() from the current
    // cell, which was set to the clicked one above.
    QAction* used = menu.addAction(text(682), this, [this, column] { showPicker(column); });
    used->setEnabled(column >= 1 && column <= 3);
    menu.exec(m_grid->viewport()->mapToGlobal(pos));
}

TeditPages& editPages()
{
    // The QPointer turns null by itself when the dialog is destroyed, so no dangling pointer is
    // kept between calls.
    static QPointer<TeditPages> form;
    return mainWindowDialog(form);
}
