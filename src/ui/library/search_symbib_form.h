// The library search window `TsearchSymbib`: one category of the library search lists in a
// filterable, sortable list; picks a library object modally for the library dialogs, or stays
// open beside the drawing while the user places one symbol after another.
#pragma once

#include "formats/library/symbib_search_lists.h"
#include "ui/form_base.h"

#include <QAbstractTableModel>
#include <array>
#include <functional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTableView;
class QTimer;

// The rows of one category over the search lists: entry positions, shown column by column.
class SearchSymbibModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    void setRows(int category, std::vector<int> rows);
    const std::vector<int>& rows() const { return m_rows; }
    int category() const { return m_category; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int m_category = 0;
    std::vector<int> m_rows;
};

class TsearchSymbib : public FormBase
{
    Q_OBJECT
public:
    explicit TsearchSymbib(QWidget* parent = nullptr);

    // Set by the caller before showing.
    int sortSearch = 11; // category 1 to 15
    qint32 ritningsHuvudTyp = 0; // category 8: the drawing header type listed
    QString logiksymbolTypSortering; // category 11: the symbol type filter to start with
    bool visaOK = false; // show OK even where it would be hidden
    // The result: bibID of the chosen entry and its extra value (cable or wire type row).
    qint32 bibID = 0;
    qint32 ID = 0;
    // Per category, the object to select when the window shows (-1 = none).
    std::array<qint32, 16> filter_forvald_bibID {};
    std::array<qint32, 16> filter_forvald_bibID_ID {};
    // Per category, the remembered filter texts.
    std::array<std::vector<QString>, 16> filter_visaSort;
    // Per category, the remembered widths of the columns, which their filters share.
    std::array<std::vector<int>, 16> filter_columnSize;

    // Called with the category and bibID of each pick while the window is open modelessly.
    std::function<void(int category, qint32 bibID)> insertNewObject;

    // Shows the window modally as a picker of category c preselecting bibID (and the row
    // `extra` for cable and wire types); 1 after a pick (bibID and ID set), 2 after cancel.
    int pick(int category, qint32 preselect, qint32 extra = -1);
    // Shows the window modelessly in category c; it stays open after each pick.
    void showModeless(int category);

    // Another dialog is about to show: hide this window and remember its state.
    void check_visible_state(QWidget* parent);
    // That dialog closed: show this window again after 100 ms with its filters and row.
    void return_visible_state();
    bool isModal() const { return m_modal; }

    void okClick() override;
    void cancelClick() override;

    // The filter texts on screen and the entry positions listed, in list order.
    QLineEdit* filterEdit(int k) const;
    int filterCount() const { return int(m_filters.size()); }
    QTableView* dataGrid() const { return m_grid; }
    SearchSymbibModel& model() { return m_model; }
    QPushButton* previewButton() const { return m_preview; }
    // The note under the list that says why the window has nothing to offer; hidden otherwise.
    QLabel* nothingNote() const { return m_nothingNote; }
    // Sorts by data column `column` (1 = the name): ascending, or descending when it is the
    // column last sorted ascending.
    void sortColumn(int column);
    // Filters the lists again with the texts on screen, keeping the current object selected.
    void refilter();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Makes the window a transient of the main window, so that it is shown above it.
    void stayOverMainWindow();
    void formShow();
    void setupColumns();
    // Gives the columns of the category on screen their remembered widths and each filter the
    // width of its column. The first time a category shows rows, its columns widen to their
    // texts.
    void applyColumnWidths();
    void fillGrid(qint32 preselect, qint32 extra, bool reportMissing);
    void updatePreview(bool force);
    // Shows in the note why the libraries in use give this window nothing to list, or hides it.
    void showWhyNothing();
    // Makes the first row current when no row is.
    void selectFirstRowWhenNone();
    int currentEntry() const;
    std::vector<QString> filterTexts() const;

    SearchSymbibModel m_model;
    QTableView* m_grid = nullptr;
    QHBoxLayout* m_filterRow = nullptr;
    std::vector<QLineEdit*> m_filters;
    QPushButton* m_preview = nullptr;
    QLabel* m_nothingNote = nullptr;
    QTimer* m_filterTimer = nullptr; // Timer1: re-filters 500 ms after the last key
    QTimer* m_showTimer = nullptr; // TimerShowForm: shows the window again after another dialog
    bool m_modal = false;
    bool m_formShown = false; // set up by the opener for the show that follows
    std::array<bool, 16> m_columnsFitted {}; // per category: widened to the texts once
    bool m_previewShown = false; // the preview window was visible when this window was shown
    int m_sortKolumn = 0; // last column sorted ascending; -1 after a descending sort
    int m_lastCategory = -1;
    // What check_visible_state saved.
    bool m_visibleState = false;
    int m_savedCategory = 0;
    qint32 m_savedHeaderType = 0;
    std::vector<QString> m_savedFilters;
    int m_savedRow = -1;
    int m_savedTop = 0;
};

// The window of the run, created at start-up.
TsearchSymbib& searchSymbib();
// The window when it has been created; nullptr before.
TsearchSymbib* searchSymbibIfCreated();
void destroySearchSymbib();

// Opens the search window of `category` with `preselected` marked and the list sorted on object
// kind `kind` (0 for none): modelessly when the computer setting keeps it open (a pick in it
// places the object later; the result is 0), else modally with the picked bibID as the result
// (0 when cancelled).
qint32 searchSymbib_pick_to_place(int category, qint32 preselected, qint32 kind);
// Shows the window modally in `category` with `preselected` marked, whatever the computer
// setting to keep it open says; the chosen object, 0 when none was chosen.
qint32 searchSymbib_pick_modal(int category, qint32 preselected, qint32 kind);
