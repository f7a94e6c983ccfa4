// The component import dialog.
#include "ui/library/component_import_form.h"

#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/question_service.h"
#include "ui/column_widths.h"
#include "ui/first_use_form.h"
#include "ui/grid_table_view.h"
#include "ui/shell/project_commands.h"
#include "ui/ui_text_table.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Lets the user fill a grid of component rows, mark rows, tie columns to component fields and
// import the result. The data sits in the shared componentImportGrid(); ComponentImportModel is a
// thin view of it that copies nothing. Grid row 0 holds the headings, so model row 0 is grid row
// 1, and column 0 holds the marks. The dialog changes the grid directly and must then call the
// model's reset(), or the table would show old contents. run() reports whether an import stored
// anything, so that the caller can update its tree.
constexpr int kCloseText = 1099;

// Read at each use, so menus and file dialogs follow a change of language.
int language()
{
    return programSettings().languageIndex;
}

} // namespace

namespace
{

FirstUseForm<TdBimport>& dBimportHolder()
{
    static FirstUseForm<TdBimport> form;
    return form;
}

} // namespace

TdBimport& dBimport()
{
    return dBimportHolder().get();
}

void destroyDBimport()
{
    dBimportHolder().destroy();
}

// Keeps a reference to the grid, which must therefore outlive the model.
ComponentImportModel::ComponentImportModel(ComponentImportGrid& grid, QObject* parent)
    : QAbstractTableModel(parent)
    , m_grid(grid)
{
}

// Leaves out the heading row: a grid of 11 rows shows 10. A valid parent gives 0 because table
// cells have no children.
int ComponentImportModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid.rowCount() - 1;
}

int ComponentImportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid.columnCount();
}

// Gives the same text for display and editing, so an editor opens with the current content. Marked
// rows are told by a grey cell in column 0.
QVariant ComponentImportModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = index.row() + 1;
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_grid.cell(index.column(), r);
    if (role == Qt::BackgroundRole && index.column() == 0 && m_grid.isYes(r))
        return QColor(0xC0, 0xC0, 0xC0);
    return {};
}

// Column headings are grid row 0, which assignField() rewrites. The row numbers start at 1 and so
// equal the grid's own row numbers.
QVariant ComponentImportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_grid.cell(section, 0);
    return section + 1;
}

Qt::ItemFlags ComponentImportModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The mark column is set by a double click and the mark buttons, not typed.
    if (index.column() > 0)
        f |= Qt::ItemIsEditable;
    return f;
}

// Refuses column 0, in line with flags(). The signal is needed for views to repaint the cell, as
// the grid itself tells them nothing.
bool ComponentImportModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() == 0)
        return false;
    m_grid.setCell(index.column(), index.row() + 1, value.toString());
    Q_EMIT dataChanged(index, index);
    return true;
}

// Nothing is stored here to reset; the pair of calls makes views read the grid again. It also
// drops their selection and current cell.
void ComponentImportModel::reset()
{
    beginResetModel();
    endResetModel();
}

TdBimport::TdBimport(QWidget* parent)
    : FormBase(parent)
{
    asksBeforeDiscarding = false; // a choice or a run: Cancel loses no work
    uiTexts().caption(this, 118);
    setObjectName(QStringLiteral("TdBimport"));
    setButtonNames(QStringLiteral("close"), QStringLiteral("av"), QStringLiteral("mbHelp"));
    helpContext = 2040;
    auto* top = new QHBoxLayout;
    auto button = [&](const char* name, int text) {
        auto* b = uiTexts().caption(new QPushButton(this), text);
        b->setObjectName(QString::fromLatin1(name));
        // Otherwise Enter in the dialog could press one of these buttons.
        b->setAutoDefault(false);
        top->addWidget(b);
        return b;
    };
    auto* mbEmpty = button("mbEmpty", 4475);
    auto* impSel = button("impSel", 4471);
    auto* mbAll = button("mbAll", 4462);
    auto* mbNone = button("mbNone", 4463);
    auto* mbImp = button("mbImp", 4466);
    auto* l0 = uiTexts().label(4467, this);
    l0->setObjectName(QStringLiteral("l0"));
    top->addWidget(l0);
    m_cb1 = new QComboBox(this);
    m_cb1->setObjectName(QStringLiteral("cb1"));
    uiTexts().items(m_cb1, { 4468, 4469, 4470 });
    // The index is cast to ExistingComponents in importClick(), so the items must stay in the
    // order of that enumeration.
    m_cb1->setCurrentIndex(1);
    top->addWidget(m_cb1);
    top->addStretch();

    // The grid does not belong to the dialog, so its rows are still there when the window is
    // opened again.
    m_model = new ComponentImportModel(componentImportGrid(), this);
    m_view = new GridTableView(this);
    m_view->setObjectName(QStringLiteral("excelGrid"));
    m_view->setModel(m_model);
    m_view->verticalHeader()->setDefaultSectionSize(18);
    m_view->horizontalHeader()->setDefaultSectionSize(95);
    keep_columns_as_wide_as_headings(m_view);
    // Qt emits customContextMenuRequested under this policy alone; the view and its header each
    // need it.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(m_view, 1);
    v->addLayout(buttonRow());
    // Each run stores what it imported: the window closes with Close (or Esc), as the component
    // table does.
    cancelButton()->hide();
    setOkCaption(kCloseText);
    resize(1071, 602);
    setMinimumSize(900, 480);

    connect(mbEmpty, &QPushButton::clicked, this, [this] {
        componentImportGrid().excelImport_reset_grid(10);
        m_model->reset();
    });
    connect(impSel, &QPushButton::clicked, this, [this] { chooseFile(); });
    connect(mbAll, &QPushButton::clicked, this, [this] {
        componentImportGrid().markAll(true);
        m_model->reset();
    });
    connect(mbNone, &QPushButton::clicked, this, [this] {
        componentImportGrid().markAll(false);
        m_model->reset();
    });
    connect(mbImp, &QPushButton::clicked, this, [this] { importClick(); });
    connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c >= 1)
            headerMenu(c, QCursor::pos());
    });
    connect(
        m_view->horizontalHeader(), &QHeaderView::customContextMenuRequested, this, [this](const QPoint& at) {
            // Gives -1 to the right of the last column; the test below drops that as well as the
            // mark column.
            const int c = m_view->horizontalHeader()->logicalIndexAt(at);
            if (c >= 1)
                headerMenu(c, m_view->horizontalHeader()->mapToGlobal(at));
        });
    connect(m_view, &QTableView::customContextMenuRequested, this, &TdBimport::cellMenu);
    // Column 0 is not editable, so a double click there opens no editor and is free to switch the
    // mark.
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() != 0)
            return;
        componentImportGrid().toggleMark(index.row() + 1);
        m_model->reset();
    });
}

// The flag is cleared before showing and then only set, so one successful import counts even if
// later tries in the same showing store nothing.
bool TdBimport::run()
{
    tree_needs_update = false;
    m_model->reset();
    showCentred();
    return tree_needs_update;
}

void TdBimport::chooseFile()
{
    // The language texts already name their pattern: each kind is offered once, "Name (*.ext)".
    const QString filter = file_dialog_filter(17, QStringLiteral(".xls")) + QStringLiteral(";;")
        + file_dialog_filter(18, QStringLiteral(".csv"));
    QFileDialog dialog(this, lang_get_text(118, language()), QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString name = run_file_dialog(dialog);
    if (!name.isEmpty())
        readFile(name);
}

// The model is reset whether or not the reading worked, since the grid may have changed either
// way. After a good read the user is asked, and answer 1 takes the first row as the source of the
// column mapping.
void TdBimport::readFile(const QString& path)
{
    ComponentImportGrid& grid = componentImportGrid();
    const int read = excelImport_read_file(grid, path);
    m_model->reset();
    raise();
    activateWindow();
    if (read != 1)
        return;
    TeMessage& q = eMessage();
    q.questionNr = 80;
    q.visashowmodal();
    if (q.svar == 1) {
        grid.excelImport_map_first_row();
        m_model->reset();
    }
}

// The choice is kept as the heading text in grid row 0; the dialog has no other table of columns
// and fields. Column 0 is refused because it holds the marks.
void TdBimport::assignField(int column, int field)
{
    if (column < 1)
        return;
    componentImportGrid().setCell(column, 0, excelImport_field_caption(field));
    m_model->reset();
}

// Closes the window when something was stored and no row failed. With 3 created and a failed row
// it stays open, yet the flag is already set, so run() still gives true. If nothing was stored it
// stays open too.
void TdBimport::importClick()
{
    const ComponentImportResult r = excelImport_run(
        componentImportGrid(), ExistingComponents(m_cb1->currentIndex()), 1, QDateTime::currentDateTime());
    m_model->reset();
    const bool stored = r.created + r.updated > 0;
    if (stored)
        tree_needs_update = true;
    if (stored && !r.failedRow)
        done(1);
}

void TdBimport::headerMenu(int column, const QPoint& at)
{
    QMenu pop1(this);
    pop1.setObjectName(QStringLiteral("pop1"));
    for (int f = cifNone; f < cifCount; ++f) {
        // The entry for no field has a menu text of its own; choosing it still writes
        // excelImport_field_caption(cifNone) as the heading.
        const QString caption = f == cifNone ? lang_get_text(4465, language()) : excelImport_field_caption(f);
        QAction* item = pop1.addAction(caption);
        item->setObjectName(QStringLiteral("kompDB%1").arg(f));
        connect(item, &QAction::triggered, this, [this, column, f] { assignField(column, f); });
    }
    pop1.exec(at);
}

// The actions capture locals by reference, which holds because exec() runs the chosen one before
// it returns. A point outside the rows opens no menu.
void TdBimport::cellMenu(const QPoint& at)
{
    const QModelIndex index = m_view->indexAt(at);
    if (!index.isValid())
        return;
    const int r = index.row() + 1;
    ComponentImportGrid& grid = componentImportGrid();
    QMenu popEdit(this);
    popEdit.setObjectName(QStringLiteral("popEdit"));
    const int L = language();
    connect(popEdit.addAction(lang_get_text(4472, L)), &QAction::triggered, this, [&] { grid.insertRow(r); });
    connect(popEdit.addAction(lang_get_text(4473, L)), &QAction::triggered, this, [&] { grid.appendRow(); });
    connect(popEdit.addAction(lang_get_text(4474, L)), &QAction::triggered, this,
        [&] { grid.excelImport_remove_row(r); });
    // The view reports the point in coordinates of its viewport, so it is the viewport that must
    // translate it; using the view would shift the menu by the headers.
    popEdit.exec(m_view->viewport()->mapToGlobal(at));
    m_model->reset();
}
