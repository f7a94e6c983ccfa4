// The IO list editor: its table model (filling from the IO rows, sorting, storing) and its
// dialog.
#include "ui/projectsetup/io_list_editor.h"

#include "formats/settings_file.h"
#include "model/crossref_addresses.h"
#include "model/designations.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"
#include "ui/column_widths.h"
#include "ui/dialogs/small_text_forms.h"
#include "ui/grid_table_view.h"
#include "ui/line_break_keys.h"
#include "ui/main_window_widget.h"

#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// Edits the texts of the IO rows whose symbols are in use, in a sortable table. IoListModel::fill
// copies those rows into the model with each one's store index beside its cells, so sorting can
// reorder them and store still writes to the right record. Edits from the grid and from the
// separate text form both pass through setData, which raises the flag that cancelClick checks.
// Nothing reaches the IO rows until okClick calls store.
QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// Placed symbols of this kind carry IO rows.
constexpr int kIoSymbolKind = 148;

// The reference is checked before the symbol is fetched, so only a positive ref_EDS is looked up.
// A row whose symbol is inactive, offline or of another kind stays out of the list and is
// therefore left alone by store.
bool listed(const IOlistTyp& io)
{
    if (!io.aktiv || io.ref_EDS <= 0)
        return false;
    const pageSymbol_Memory symbol = get_pageSymbol_Memory(io.ref_EDS);
    return symbol.aktiv && !symbol.offline && symbol.typ == kIoSymbolKind;
}

} // namespace

IoListModel::IoListModel(QObject* parent)
    : GridRowsModel({ 0, 1455, 1457, 1415, 1416, 1456, 1418 }, parent)
{
    // Columns 1 and 2 show the designation and address that fill works out from the symbol. store
    // does not write them back, so editing starts at column 3.
    m_firstEditable = 3;
}

QVariant IoListModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::BackgroundRole)
        return index.column() == 1 || index.column() == 2 ? QVariant(QApplication::palette().button())
                                                          : QVariant();
    return GridRowsModel::data(index, role);
}

bool IoListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() < 1 || index.row() >= m_rows.size())
        return false;
    // Leaving a cell with its old text reports success but does not set the flag, so Cancel then
    // has nothing to ask about.
    if (m_rows[index.row()].cells[index.column()] == value.toString())
        return true;
    // Typed, pasted and emptied cells alike: Cancel then asks before the change is lost.
    m_changed = true;
    return setCell(index, value.toString());
}

void IoListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= kColumns)
        return;
    Q_EMIT layoutAboutToBeChanged();
    // The sort is stable: rows with equal text keep their order, so sorting by column 3 and then
    // by column 4 leaves each group of column 4 ordered by column 3. Descending order swaps the
    // test instead of reversing the list, which keeps this true both ways.
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) {
        // Texts are compared character by character and case counts, so "10" comes before "2" and
        // "B" before "a".
        const int c = QString::compare(a.cells[column], b.cells[column]);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    Q_EMIT layoutChanged();
}

void IoListModel::titleClicked(int column)
{
    // The description column is not sorted.
    if (column < 1 || column > 5)
        return;
    // m_sortCol names the column last sorted upwards and is 0 after a downward sort, so clicks on
    // one title alternate. After fill it is 4: the first click on column 4 sorts down, the second
    // up again.
    if (m_sortCol == column) {
        m_sortCol = 0;
        sort(column, Qt::DescendingOrder);
    } else {
        m_sortCol = column;
        sort(column, Qt::AscendingOrder);
    }
}

void IoListModel::fill()
{
    QList<Row> rows;
    const int slot = projectTranslationSlot();
    const int count = familyRowCount<IOlistTyp>();
    // Store rows are taken from 1, and store likewise writes only to positive row numbers.
    for (int i = 1; i < count; ++i) {
        const IOlistTyp io = get_IOlistTyp(i);
        if (!listed(io))
            continue;
        Row row;
        row.storeRow = i;
        // The empty first cell belongs to the hidden column 0 and keeps cell and column numbers
        // equal. store relies on this order: 3 is IOplint, 4 IOplc, 5 IOsymbol and 6 the
        // description in the project's current slot.
        row.cells = QStringList { QString(), get_objekt_designation(io.ref_EDS, 0, 0, 0, false),
            get_crossRef_address(io.ref_EDS, 0, 0, 0, 0, 0), io.IOplint, io.IOplc, io.IOsymbol,
            io.IObeskrivning[slot] };
        rows << row;
    }
    if (rows.isEmpty()) {
        Row empty;
        empty.cells
            = QStringList { QString(), text(4271), QString(), QString(), QString(), QString(), QString() };
        rows << empty;
    }
    setRows(rows);
    m_changed = false;
    m_sortCol = 4;
    sort(4, Qt::AscendingOrder);
}

void IoListModel::store() const
{
    const int slot = projectTranslationSlot();
    for (const Row& row : m_rows) {
        // A line without a positive store row has no record behind it and is skipped.
        if (row.storeRow <= 0)
            continue;
        // The record is read afresh and only four texts are replaced, so its other fields and the
        // descriptions in other slots keep their stored values.
        IOlistTyp io = get_IOlistTyp(row.storeRow);
        io.IOplint = row.cells[3].trimmed();
        io.IOplc = row.cells[4].trimmed();
        io.IOsymbol = row.cells[5].trimmed();
        io.IObeskrivning[slot] = row.cells[6].trimmed();
        put_IOlistTyp(row.storeRow, io);
    }
}

TeditIOlista::TeditIOlista(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("editIOlista"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("AV"), QStringLiteral("hlp"));
    m_model = new IoListModel(this);
    m_grid = new GridTableView(this);
    m_grid->setObjectName(QStringLiteral("ioGrid"));
    m_grid->setModel(m_model);
    m_grid->setColumnHidden(0, true);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    keep_column_widths(
        m_grid, 1, settingsFileState.windowLayout.columns.ioGrid, kDefaultGridColumnWidths.ioGrid);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, m_model, &IoListModel::titleClicked);
    // With the computer setting, the symbol and description texts are edited on several lines.
    m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    // Double click is left out of the edit triggers above, so this handler alone decides: columns
    // 5 and 6 open the text form when useIOtextForm is set, and otherwise the cell is edited in
    // place.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if ((index.column() != 5 && index.column() != 6)
            || !programSettings().computerSetting.useIOtextForm) {
            m_grid->edit(index);
            return;
        }
        TformText& form = formText();
        // The text form is shared, so its input is set before each use. Its text is taken over
        // only on result 1, and through setData, so it counts as a change like typing does.
        form.innantext = index.data(Qt::EditRole).toString();
        if (form.edit() == 1)
            m_model->setData(index, form.restext, Qt::EditRole);
    });
    insert_line_break_on_ctrl_enter(m_grid);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(buttonRow());
    applyButtonTexts();
}

void TeditIOlista::FormShow()
{
    helpContext = 570;
    setWindowTitle(text(4270));
    m_model->fill();
    // Checked after the fill, which replaces the rows. A current cell still valid in column 3 or
    // later is kept; otherwise the first editable cell becomes current.
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || current.column() < 3)
        m_grid->setCurrentIndex(m_model->index(0, 3));
}

// Writes every listed row, edited or not, and asks nothing.
void TeditIOlista::okClick()
{
    m_model->store();
    done(1);
}

void TeditIOlista::cancelClick()
{
    if (!m_model->isDataChanged()) {
        done(2);
        return;
    }
    TeMessage& question = eMessage();
    question.questionNr = 43;
    question.visashowmodal();
    // Answer 1 stores and closes just as OK does, 2 drops the edits, and any other answer leaves
    // the dialog open.
    if (question.svar == 1)
        okClick();
    else if (question.svar == 2)
        done(2);
}

TeditIOlista& editIOlista()
{
    static QPointer<TeditIOlista> form;
    return mainWindowDialog(form);
}
