// The translation editor window and its grid model.
#include "ui/translation/translation_editor.h"

#include "formats/settings_file.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/text_helpers.h"
#include "model/translation_project_texts.h"
#include "model/translation_slots.h"
#include "session/translation_texts.h"
#include "ui/column_widths.h"
#include "ui/grid_table_view.h"
#include "ui/line_break_keys.h"
#include "ui/shell/project_commands.h"
#include "ui/ui_text_table.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// Lets the user edit translations in a grid laid over one TranslationRows list. loadTexts collects
// the rows for the mode in symbib, which therefore has to be set first, hands them to the model
// and builds one filter box per column. Typing in a box stores the pattern at once and starts a
// timer; applyFilters then refreshes the visible rows. Cell edits and imports change only the list
// held by the model, and okClick writes it to the library or project after a confirmed question.
constexpr int kHelpContext = 573;
constexpr int kColumnWidth = 220;
constexpr int kCopyText = 501;
constexpr int kPasteText = 502;
constexpr int kFilterDelayMs = 500;
constexpr int kExportText = 11152;
constexpr int kImportText = 11153;
constexpr int kExportTitle = 11154;
constexpr int kOnlyEmptyRowsText = 11156;
constexpr int kFileFilterText = 11160;
constexpr int kContextHeading = 11161;
constexpr int kNoProjectLanguageText = 12309;
constexpr int kNoLibraryLanguageText = 12310;
constexpr int kTranslationsTabText = 11092;
constexpr int kQuestionWriteProject = 76;
constexpr int kQuestionWriteLibrary = 79;

// Reads the language setting at every call, so a heading or menu built later uses the language set
// at that moment.
QString uiText(int nr)
{
    return lang_get_text(nr, programSettings().languageIndex);
}

} // namespace

TranslationTableModel::TranslationTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void TranslationTableModel::setRows(TranslationRows rows, const QStringList& languageNames)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_languageNames = languageNames;
    // Runs inside the reset, so the visible rows are already worked out when the views ask for the
    // new row count.
    m_rows.refresh();
    endResetModel();
}

void TranslationTableModel::refresh()
{
    // A full reset, because filtering can change both the number of rows and which list row each
    // grid row stands for. Views drop their selection and any open cell editor with it.
    beginResetModel();
    m_rows.refresh();
    endResetModel();
}

void TranslationTableModel::sortBy(int column)
{
    beginResetModel();
    m_rows.sortBy(column);
    endResetModel();
}

int TranslationTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_rows.visibleRows().size());
}

int TranslationTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1 + m_rows.languageColumnCount();
}

QVariant TranslationTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Grid rows are positions in visibleRows, which holds indexes into the full list. If it holds
    // 4 and 7, grid row 1 shows list row 7. Display and edit roles get the same text.
    const TranslationRow& row = m_rows.row(m_rows.visibleRows()[std::size_t(index.row())]);
    return translation_filter_text(row, index.column());
}

QVariant TranslationTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical) {
        // The section is used as an index just below, so one outside the visible rows has to be
        // turned away first.
        if (section < 0 || section >= rowCount())
            return {};
        // The changed mark of the row.
        return m_rows.row(m_rows.visibleRows()[std::size_t(section)]).changed ? QStringLiteral("*")
                                                                              : QString();
    }
    if (section == 0)
        return uiText(kContextHeading);
    // Section 1 is the first language, name 0. value() gives an empty heading when there are fewer
    // names than columns.
    return m_languageNames.value(section - 1);
}

Qt::ItemFlags TranslationTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() > 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TranslationTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() == 0 || index.row() >= rowCount())
        return false;
    const int listRow = m_rows.visibleRows()[std::size_t(index.row())];
    // Grid column 3 is language column 2, since the context takes column 0. When setText reports
    // false, no signal goes out and the view keeps what it showed.
    if (!m_rows.setText(listRow, index.column() - 1, text_crlf_to_marker(value.toString())))
        return false;
    Q_EMIT dataChanged(index, index);
    // The changed mark sits in the row header, which dataChanged does not repaint.
    Q_EMIT headerDataChanged(Qt::Vertical, index.row(), index.row());
    return true;
}

TeditTranslation::TeditTranslation(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("editTranslation"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    helpContext = kHelpContext;
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    m_exportButton = uiTexts().caption(new QPushButton(this), kExportText);
    m_importButton = uiTexts().caption(new QPushButton(this), kImportText);
    m_onlyEmptyRows = uiTexts().caption(new QCheckBox(this), kOnlyEmptyRowsText);
    m_exportButton->setObjectName(QStringLiteral("exportTexts"));
    m_importButton->setObjectName(QStringLiteral("importTexts"));
    m_onlyEmptyRows->setObjectName(QStringLiteral("cb_onlyEmptyRows"));
    top->addWidget(m_exportButton);
    top->addWidget(m_importButton);
    top->addWidget(m_onlyEmptyRows);
    top->addStretch();
    layout->addLayout(top);

    m_noLanguageNote = new QLabel(this);
    m_noLanguageNote->setObjectName(QStringLiteral("noLanguageNote"));
    m_noLanguageNote->setWordWrap(true);
    m_noLanguageNote->hide();
    layout->addWidget(m_noLanguageNote);

    // One filter box above each column: the row holds a strip over the grid's cells (not over
    // its row headers) in which the boxes follow the columns' places, and which clips the
    // boxes of columns scrolled out of view.
    m_filterRow = new QWidget(this);
    m_filterRow->setObjectName(QStringLiteral("filterGrid"));
    // The boxes are placed by hand and no layout gives this row a height, so it is taken from a
    // throwaway line edit.
    m_filterRow->setFixedHeight(QLineEdit().sizeHint().height());
    m_filterStrip = new QWidget(m_filterRow);
    layout->addWidget(m_filterRow);

    m_model = new TranslationTableModel(this);
    m_grid = new GridTableView(this);
    m_grid->setObjectName(QStringLiteral("dataGrid"));
    m_grid->setModel(m_model);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    // Language names and texts need more room than the default column width.
    m_grid->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->setDefaultSectionSize(17);
    // A text of several lines is typed with Ctrl+Enter between its lines.
    insert_line_break_on_ctrl_enter(m_grid);
    keep_all_column_widths(m_grid, settingsFileState.windowLayout.translationFilterColumns);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, &TeditTranslation::showPopup);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttonRow());
    applyButtonTexts();

    m_filterTimer = new QTimer(this);
    // Each keystroke restarts the timer, so a quick run of typing leads to one filter pass, after
    // the last key.
    m_filterTimer->setSingleShot(true);
    m_filterTimer->setInterval(kFilterDelayMs);
    connect(m_filterTimer, &QTimer::timeout, this, &TeditTranslation::applyFilters);
    connect(m_exportButton, &QPushButton::clicked, this, &TeditTranslation::exportTextsClick);
    connect(m_importButton, &QPushButton::clicked, this, &TeditTranslation::importTextsClick);
    // Unlike typing, the check box filters without delay.
    connect(m_onlyEmptyRows, &QCheckBox::toggled, this, &TeditTranslation::applyFilters);
    // Goes straight to the model, so a click on a column heading sorts by that column.
    connect(
        m_grid->horizontalHeader(), &QHeaderView::sectionClicked, m_model, &TranslationTableModel::sortBy);
    QHeaderView* header = m_grid->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, &TeditTranslation::placeFilters);
    connect(header, &QHeaderView::sectionMoved, this, &TeditTranslation::placeFilters);
    connect(header, &QHeaderView::geometriesChanged, this, &TeditTranslation::placeFilters);
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TeditTranslation::placeFilters);
    m_grid->viewport()->installEventFilter(this);
    m_filterRow->installEventFilter(this);
}

// The dialog's base hides the grid as it is destroyed, and the header then reports its
// geometry: by then the filter edits are gone, so nothing may place them any more.
TeditTranslation::~TeditTranslation()
{
    // Cuts only the links to this window; the header's link to the model for sorting is left
    // alone.
    m_grid->horizontalHeader()->disconnect(this);
    m_grid->horizontalScrollBar()->disconnect(this);
    m_grid->viewport()->removeEventFilter(this);
    m_filterRow->removeEventFilter(this);
}

bool TeditTranslation::eventFilter(QObject* watched, QEvent* event)
{
    // Only watches: the event is passed on in every case, so grid and filter row still handle it
    // themselves.
    if ((watched == m_grid->viewport() || watched == m_filterRow)
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move
            || event->type() == QEvent::Show))
        placeFilters();
    return FormBase::eventFilter(watched, event);
}

void TeditTranslation::placeFilters()
{
    const QWidget* cells = m_grid->viewport();
    // Both positions are mapped to the dialog to make them comparable. With cells starting at 52
    // and the filter row at 11, the strip starts at 41, clear of the row headers.
    const int left = cells->mapTo(this, QPoint(0, 0)).x() - m_filterRow->mapTo(this, QPoint(0, 0)).x();
    const int height = m_filterRow->height();
    m_filterStrip->setGeometry(left, 0, cells->width(), height);
    const QHeaderView* header = m_grid->horizontalHeader();
    for (int c = 0; c < int(m_filters.size()); ++c) {
        QLineEdit* edit = m_filters[size_t(c)];
        // The header's position already allows for scrolling and moved columns. With three columns
        // of 220 scrolled by 300, column 2 lands at 140 and column 0 at -300, where the strip
        // clips it.
        edit->setGeometry(header->sectionViewportPosition(c), 0, header->sectionSize(c), height);
        // While new rows are being set, the old boxes may outnumber the header's sections; those
        // left over are hidden until rebuildFilterRow replaces them.
        edit->setVisible(c < header->count() && !header->isSectionHidden(c));
    }
}

void TeditTranslation::loadTexts()
{
    projectTreeNeedUpdate = false;
    TranslationRows rows = symbib ? translation_collect_library_texts() : translation_collect_project_texts();
    QStringList names;
    bool hasLanguage = false;
    // Adds exactly one name per slot, even an empty one, because the headings are matched to the
    // language columns by position.
    for (int slot : rows.columnSlots()) {
        const qint32 language = rows.languageOfSlot(slot);
        // One slot with a language is enough to enable the editor.
        hasLanguage = hasLanguage || language != 0;
        if (!symbib)
            names << doc().projectSetting.translationLangDesc[std::size_t(slot)];
        else
            names << (language >= 1 && language <= kLangNamesRows
                    ? langNames[std::size_t(language)].description
                    : QString());
    }
    // Sorted by the context, ascending, as the window opens.
    rows.sortBy(0);
    // If the box was checked, this runs applyFilters at once on the rows still in the model, so it
    // comes before the new ones are set.
    m_onlyEmptyRows->setChecked(false);
    m_model->setRows(std::move(rows), names);
    // Has to follow setRows, as the number of boxes comes from the model's columns.
    rebuildFilterRow();
    showLanguageState(hasLanguage);
}

void TeditTranslation::showLanguageState(bool hasLanguage)
{
    if (!hasLanguage) {
        const int language = programSettings().languageIndex;
        m_noLanguageNote->setText(
            lang_get_text_params(symbib ? kNoLibraryLanguageText : kNoProjectLanguageText, language,
                lang_get_text(kTranslationsTabText, language)));
    }
    m_noLanguageNote->setVisible(!hasLanguage);
    for (QWidget* control : std::initializer_list<QWidget*> {
             m_grid, m_filterRow, m_onlyEmptyRows, m_exportButton, m_importButton })
        control->setEnabled(hasLanguage);
}

void TeditTranslation::rebuildFilterRow()
{
    // Deleting a box also ends its connection and takes it out of the strip. The list is cleared
    // before placeFilters can run over it again.
    for (QLineEdit* edit : m_filters)
        delete edit;
    m_filters.clear();
    for (int c = 0; c < m_model->columnCount(); ++c) {
        // The starting text is display only: textEdited reports typing by the user, so creating
        // the box sets no filter and starts no timer.
        auto* edit = new QLineEdit(QStringLiteral("*"), m_filterStrip);
        edit->setObjectName(QStringLiteral("filter%1").arg(c));
        connect(
            edit, &QLineEdit::textEdited, this, [this, c](const QString& text) { setFilterText(c, text); });
        m_filters.push_back(edit);
    }
    // Also makes the new boxes visible, since children added to a strip already on screen start
    // hidden.
    placeFilters();
}

void TeditTranslation::setFilterText(int column, const QString& pattern)
{
    // Stored at once, only the refresh waits. A refresh from another cause, such as an import,
    // already uses the new pattern.
    m_model->rows().setFilter(column, pattern);
    m_filterTimer->start();
}

void TeditTranslation::applyFilters()
{
    // When the check box gets here first, this saves a second pass for typing that was still
    // waiting.
    m_filterTimer->stop();
    m_model->rows().setOnlyEmptyRows(m_onlyEmptyRows->isChecked());
    m_model->refresh();
}

void TeditTranslation::showPopup(const QPoint& pos)
{
    if (!m_grid->indexAt(pos).isValid())
        return;
    QMenu menu(this);
    menu.addAction(uiText(kCopyText), m_grid, &GridTableView::copySelection);
    menu.addAction(uiText(kPasteText), m_grid, &GridTableView::pasteClipboard);
    // The position comes in viewport coordinates, so the viewport has to map it, not the grid with
    // its headers.
    menu.exec(m_grid->viewport()->mapToGlobal(pos));
}

void TeditTranslation::okClick()
{
    TeMessage& question = eMessage();
    question.questionNr = symbib ? kQuestionWriteLibrary : kQuestionWriteProject;
    question.visashowmodal();
    // With any other answer the window stays open and the edits remain in the model.
    if (question.svar != 1)
        return;
    const TranslationRows& rows = m_model->rows();
    if (symbib) {
        translation_write_library_texts(rows, QDateTime::currentDateTime());
    } else {
        // Set before the window closes, so the caller can read it afterwards. In library mode it
        // keeps the false from loadTexts.
        projectTreeNeedUpdate = translation_write_project_texts(rows).treeNeedUpdate;
    }
    done(1);
}

void TeditTranslation::exportTextsClick()
{
    // Counts visible rows, so a filter that hides everything stops the export too.
    if (m_model->rowCount() == 0)
        return;
    QFileDialog dialog(this, uiText(kExportTitle), QString(), uiText(kFileFilterText));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString name = run_file_dialog(dialog);
    if (!name.isEmpty())
        translation_export_file(m_model->rows(), name, symbib);
}

void TeditTranslation::importTextsClick()
{
    QFileDialog dialog(this, uiText(kImportText), QString(), uiText(kFileFilterText));
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString name = run_file_dialog(dialog);
    // Tests the last three characters in lower case, so TEXTS.CSV is taken. Another ending skips
    // the import without a message.
    if (!name.isEmpty() && name.right(3).toLower() == QLatin1String("csv"))
        translation_import_file(m_model->rows(), name);
    // The import changes the rows without telling the model, so the grid is reset to show them.
    m_model->refresh();
}
