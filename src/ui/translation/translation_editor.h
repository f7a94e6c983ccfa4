// The translation editor: one grid of every translatable text of the open project or library,
// one column per language in use, with filters, sorting, export and import of the translation
// file; OK writes the changed rows back. The grid is a view over TranslationRows.
#pragma once

#include "model/translation_rows.h"
#include "ui/form_base.h"

#include <QAbstractTableModel>

class GridTableView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The grid's model: column 0 the context, 1.. the language columns; rows in grid order.
class TranslationTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TranslationTableModel(QObject* parent = nullptr);

    // Shows `rows`, refreshed through their filters; `languageNames` heads the language columns.
    void setRows(TranslationRows rows, const QStringList& languageNames);
    TranslationRows& rows() { return m_rows; }
    // Re-applies the filters and the sort order after the rows changed.
    void refresh();
    void sortBy(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A language cell takes the text with line breaks as markers; the row is marked changed when
    // the text differs.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    TranslationRows m_rows;
    QStringList m_languageNames;
};

class TeditTranslation : public FormBase
{
    Q_OBJECT
public:
    explicit TeditTranslation(QWidget* parent = nullptr);
    ~TeditTranslation() override;

    // The mode: the library's texts (slot 1) or the open project's.
    bool symbib = false;
    // Set by the write-back when a text the project tree shows changed.
    bool projectTreeNeedUpdate = false;

    // Collects the texts of the mode and builds the grid, sorted by context.
    void loadTexts();
    TranslationTableModel& model() { return *m_model; }
    // The filter of a filter column (0 context, 1.. languages); filtering follows 500 ms later.
    void setFilterText(int column, const QString& pattern);
    // Runs a pending filter at once.
    void applyFilters();

    // The window opens at this size: the grid needs the room, and its own hint is small.
    QSize sizeHint() const override { return { 944, 610 }; }

    // The grid: its selected cells copy and paste as TAB-separated text.
    GridTableView& grid() { return *m_grid; }

    void okClick() override;
    void exportTextsClick();
    void importTextsClick();

private:
    GridTableView* m_grid = nullptr;
    TranslationTableModel* m_model = nullptr;
    QWidget* m_filterRow = nullptr;
    // The part of the filter row above the grid's cells; the filter boxes are its children.
    QWidget* m_filterStrip = nullptr;
    std::vector<QLineEdit*> m_filters;
    QCheckBox* m_onlyEmptyRows = nullptr;
    QPushButton* m_exportButton = nullptr;
    QPushButton* m_importButton = nullptr;
    // Says where the languages are chosen while the project or library has none.
    QLabel* m_noLanguageNote = nullptr;
    QTimer* m_filterTimer = nullptr;

    void rebuildFilterRow();
    // Puts each filter box over its column: at the column's place and width as the grid shows
    // it now, after a column was resized or moved or the grid scrolled sideways.
    void placeFilters();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // With no translation language there is nothing to translate: the note shows and the grid,
    // its filters, the check box, export and import are disabled.
    void showLanguageState(bool hasLanguage);
    void showPopup(const QPoint& pos);
};
