// The designation editor: the grids of installations, locations and functions, the checks at
// OK and the merge of equally named designations.
#include "ui/projectsetup/designation_editor.h"

#include "formats/settings_file.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/question_service.h"
#include "ui/column_widths.h"
#include "ui/main_window_widget.h"
#include "ui/shell/ui_language.h"

#include <QHeaderView>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

// Lets the user rename and describe installations, locations and functions in three grids, one per
// tab, and writes them back after OK and a confirming question. FormShow resets the flags and
// fills the grids from the project; edits then raise changed through itemChanged, which m_filling
// mutes while code writes cells. okClick trims and checks the names, reads the grids back into
// rows, has merge targets set on them and stores kind by kind. The DesignationKind value is the
// index everywhere, so a kind's tab, grid and rows share one position.
constexpr int kHelpContext = 136;
constexpr int kCaptionText = 11100;
constexpr int kDescriptionText = 634;
constexpr int kUsedText = 11101;
constexpr int kNoneText = 1288;
constexpr int kYesText = 2285;
constexpr int kNoText = 2284;
constexpr int kEmptyNameError = 367;
constexpr int kStoreQuestion = 9;
constexpr DesignationKind kKinds[]
    = { DesignationKind::Installation, DesignationKind::Location, DesignationKind::Function };

QString languageText(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// The kind's word: installation 1104, location 1105, function 1106.
QString kindText(DesignationKind kind)
{
    return languageText(1104 + int(kind));
}

// A cell that is not editable keeps only ItemIsEnabled: it is drawn normally but can be neither
// selected nor typed into.
QTableWidgetItem* cell(const QString& text, bool editable)
{
    auto* item = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (editable)
        flags |= Qt::ItemIsSelectable | Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

// The question object is shared, so its number is set before each showing. Only answer 1 counts as
// yes; any other answer is a no.
bool askQuestion(int nr)
{
    TeMessage& question = eMessage();
    question.questionNr = nr;
    question.visashowmodal();
    return question.svar == 1;
}

} // namespace

TeditInstLocFunc::TeditInstLocFunc(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("editInstLocFunc"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    helpContext = kHelpContext;
    setMinimumSize(300, 260);
    resize(478, 430);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("ts"));
    const char* const names[] = { "editInst", "editLoc", "editFunc" };
    for (DesignationKind kind : kKinds) {
        auto* grid = new QTableWidget(0, ColumnCount, m_tabs);
        grid->setObjectName(QString::fromLatin1(names[int(kind)]));
        // The row number travels in the grid itself, hidden from the user, and gridRows reads it
        // from there to tell which designation a line belongs to.
        grid->setColumnHidden(RowColumn, true);
        grid->setColumnHidden(TargetColumn, true);
        grid->verticalHeader()->hide();
        grid->verticalHeader()->setDefaultSectionSize(18);
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
        // QTableWidget sends itemChanged for cells set by code as well as by the user, so without
        // the m_filling test filling a grid would already count as an edit.
        connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) {
            if (!m_filling)
                changed = true;
        });
        m_grids[size_t(kind)] = grid;
        m_tabs->addTab(grid, QString());
    }
    // Columns 2 and 3 of each grid, as the settings file keeps them once it has them: until
    // then the grids keep the widths they are made with.
    for (DesignationKind kind : kKinds) {
        QTableWidget* grid = m_grids[size_t(kind)];
        // One array holds the widths of all kinds, two for each: installation uses elements 0 and
        // 1, location 2 and 3, function 4 and 5. The span points into the array passed in, so
        // widths taken through it land there directly.
        const auto columnsOf = [](std::array<qint32, 6>& all, DesignationKind k) {
            return std::span<qint32>(all.data() + 2 * int(k), 2);
        };
        on_show_and_hide(
            grid,
            [grid, kind, columnsOf] {
                if (auto& widths = settingsFileState.windowLayout.instLocFuncColumns)
                    give_column_widths(*grid, 2, columnsOf(*widths, kind));
            },
            [this, grid, kind, columnsOf] {
                auto& widths = settingsFileState.windowLayout.instLocFuncColumns;
                // The first time widths are kept, those of all three grids are taken. The new
                // array starts as zeros, and a grid left out would be given zero widths at its
                // next showing.
                if (!widths) {
                    widths = std::array<qint32, 6> {};
                    for (DesignationKind other : kKinds)
                        take_column_widths(*m_grids[size_t(other)], 2, columnsOf(*widths, other));
                }
                take_column_widths(*grid, 2, columnsOf(*widths, kind));
            });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttonRow());
    applyTexts();
    register_ui_language_form(QStringLiteral("TeditInstLocFunc"), [this](const UiTexts&) { applyTexts(); });
}

TeditInstLocFunc::~TeditInstLocFunc()
{
    unregister_ui_language_form(QStringLiteral("TeditInstLocFunc"));
}

void TeditInstLocFunc::applyTexts()
{
    setWindowTitle(languageText(kCaptionText));
    for (DesignationKind kind : kKinds) {
        m_tabs->setTabText(int(kind), kindText(kind));
        m_grids[size_t(kind)]->setHorizontalHeaderLabels({ QString(), QString(), kindText(kind),
            languageText(kDescriptionText), languageText(kUsedText) });
    }
    applyButtonTexts();
}

void TeditInstLocFunc::FormShow()
{
    // Clearing changed before the fill is enough, because fillGrid mutes the change handler while
    // it writes.
    changed = false;
    updateTreeView = false;
    updateCurrentPage = false;
    for (DesignationKind kind : kKinds)
        fillGrid(kind);
}

void TeditInstLocFunc::fillGrid(DesignationKind kind)
{
    m_filling = true;
    QTableWidget* grid = m_grids[size_t(kind)];
    grid->clearContents();
    const std::vector<DesignationEditRow> rows = designation_edit_rows(kind);
    // The set holds row numbers, so each line below needs only a lookup of its row.id to choose
    // between yes and no.
    const std::set<int> used = designation_used_rows(kind);
    if (rows.empty()) {
        // A placeholder row that can be neither selected nor edited.
        grid->setRowCount(1);
        // Row number 0 stands for no designation; gridRows returns this line like the others, with
        // id 0.
        grid->setItem(0, RowColumn, cell(QStringLiteral("0"), false));
        grid->setItem(0, TargetColumn, cell(QString(), false));
        grid->setItem(0, NameColumn, cell(languageText(kNoneText), false));
        grid->setItem(0, DescriptionColumn, cell(QString(), false));
        grid->setItem(0, UsedColumn, cell(QString(), false));
    } else {
        grid->setRowCount(int(rows.size()));
        const QString yes = languageText(kYesText);
        const QString no = languageText(kNoText);
        for (int r = 0; r < int(rows.size()); ++r) {
            const DesignationEditRow& row = rows[size_t(r)];
            grid->setItem(r, RowColumn, cell(QString::number(row.id), false));
            grid->setItem(r, TargetColumn, cell(QString(), false));
            grid->setItem(r, NameColumn, cell(row.name, true));
            grid->setItem(r, DescriptionColumn, cell(row.description, true));
            grid->setItem(r, UsedColumn, cell(used.count(row.id) ? yes : no, false));
        }
    }
    grid->setCurrentCell(0, NameColumn);
    m_filling = false;
}

bool TeditInstLocFunc::trimNames(DesignationKind kind)
{
    QTableWidget* grid = m_grids[size_t(kind)];
    bool allNamed = true;
    // setText sends itemChanged too. With the handler muted, trimming alone does not mark the
    // dialog as changed, so OK on untouched grids closes without a question.
    m_filling = true;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QTableWidgetItem* item = grid->item(r, NameColumn);
        const QString trimmed = item->text().trimmed();
        item->setText(trimmed);
        // The loop goes on after an empty name, so the remaining names of this grid are trimmed as
        // well.
        allNamed = allNamed && !trimmed.isEmpty();
    }
    m_filling = false;
    return allNamed;
}

std::vector<DesignationEditRow> TeditInstLocFunc::gridRows(DesignationKind kind) const
{
    std::vector<DesignationEditRow> rows;
    const QTableWidget* grid = m_grids[size_t(kind)];
    for (int r = 0; r < grid->rowCount(); ++r) {
        // The second field starts at 0 for every row; the hidden target column is not read.
        rows.push_back({ grid->item(r, RowColumn)->text().toInt(), 0, grid->item(r, NameColumn)->text(),
            grid->item(r, DescriptionColumn)->text() });
    }
    return rows;
}

void TeditInstLocFunc::okClick()
{
    bool allNamed = true;
    // Once one grid has an empty name, the && skips trimming the grids after it. The error ends
    // this OK anyway, and the next one starts again with the first grid.
    for (DesignationKind kind : kKinds)
        allNamed = allNamed && trimNames(kind);
    if (!allNamed) {
        errorMsg().visa(kEmptyNameError);
        return;
    }
    // Without an edit there is nothing to store or ask about, yet the result is the same 1 as
    // after a store. Callers tell the two apart by the update flags.
    if (!changed) {
        done(1);
        return;
    }
    // A no leaves the dialog open with the edits and the changed flag as they were.
    if (!askQuestion(kStoreQuestion))
        return;
    // All three kinds are read and given their merge targets before the first one is stored.
    std::array<std::vector<DesignationEditRow>, 3> rows;
    for (DesignationKind kind : kKinds) {
        rows[size_t(kind)] = gridRows(kind);
        designation_set_merge_targets(rows[size_t(kind)]);
    }
    for (DesignationKind kind : kKinds) {
        // The flags only go up here, so one kind that returns true is enough to request both
        // updates, whatever the other kinds return.
        if (designation_store_rows(kind, rows[size_t(kind)])) {
            updateTreeView = true;
            updateCurrentPage = true;
        }
    }
    done(1);
}

bool TeditInstLocFunc::holdsChanges() const
{
    return changed || FormBase::holdsChanges();
}

void TeditInstLocFunc::cancelClick()
{
    // Closes without storing. The edits stay in the grids until the next FormShow refills them
    // from the project.
    done(2);
}

TeditInstLocFunc& editInstLocFunc()
{
    // The guarded pointer reads null once the form has been destroyed, so the static never keeps a
    // dangling address.
    static QPointer<TeditInstLocFunc> form;
    return mainWindowDialog(form);
}
