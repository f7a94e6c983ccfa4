// The object ID search window `TsymbolIDsearch`: the placed objects of the project by
// designation in a filterable, sortable list. Opened by the search command, a double click opens
// the object's page at its position; opened as a picker by an editing dialog, a double click
// hands the chosen designation to that dialog alone and hides the window.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTimer;
struct SearchTableRow;

// The designation a picker double click hands to the dialog that opened the window.
struct SymbolIDPick {
    QString installation;
    QString location;
    QString symbolID;
    QString plintNummer;
    bool symbolIDSet = true; // false: the row's ID is "-"; the dialog empties its ID only
    QString conductor; // a cable's row: the label of its conductor (column 4)
};
using SymbolIDPickReceiver = std::function<void(const SymbolIDPick&)>;

// The designation of a listed row: installation and location from columns 1 and 2; the ID
// before the terminal sign and the terminal number after it; "-" clears the ID.
SymbolIDPick symbolIDsearch_pick_of(const SearchTableRow& row);
// The search-table rows of show mode `mode` whose columns 1.. match the patterns (wildcards,
// case ignored), in table order.
std::vector<int> symbolIDsearch_filtered(int mode, const std::vector<QString>& patterns);

class TsymbolIDsearch : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kShowModes = 8;

    explicit TsymbolIDsearch(QWidget* parent = nullptr);
    ~TsymbolIDsearch() override;

    QComboBox* showCombo = nullptr;
    QPushButton* bUpdate = nullptr;
    QTableWidget* filterGrid = nullptr;
    QTableWidget* dataGrid = nullptr;
    QTimer* Timer1 = nullptr;
    // The details of the selected symbol (show mode 0): the check box that shows them and the
    // tabs of connections, mirror contacts, texts, components, IO list and engravings.
    QCheckBox* visaDetalj = nullptr;
    QTabWidget* pageControl = nullptr;
    std::array<QTableWidget*, 6> detailGrids {};
    // The kind filter of the type column in show mode 0.
    QMenu* pop1 = nullptr;

    // With the show mode fixed, as a picker for the dialog whose receiver is given or (picker
    // false) as a search window; or as the search window with the mode free.
    void showFixed(int mode, bool picker, SymbolIDPickReceiver receiver);
    void showAsSearch();
    int showMode() const { return m_mode; }
    bool isPicker() const { return m_picker; }

    // Rebuilds the listing from the project and filters it.
    void rebuild();
    // Lists the rows that pass the patterns, sorted by `sortColumn` (below 0: the last one).
    void apply_filter(int sortColumn);
    // Sorts by data column `column`; the same column twice reverses the order.
    void sortBy(int column);
    // The double click on data row `row` (pressed in data column `column`).
    void activateRow(int row, int column);
    void applyTexts();
    // The detail tabs for the selected row: shown only in show mode 0 with visaDetalj checked.
    void refreshDetails();
    // The kind filter's choice: the kind's name as the type column's pattern (0: every kind),
    // applied at once.
    void filterKind(qint32 kind);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Back under the main window once a dialog's pick is done.
    void hideEvent(QHideEvent* event) override;

private:
    void setMode(int mode);
    void setupColumns();
    int selectedNumber() const;

    int m_mode = 0;
    bool m_picker = false;
    SymbolIDPickReceiver m_receiver;
    int m_sortKolumn = 1;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    int m_lastSelected = 0;
    int m_lastSearchObject = -1;
    std::array<std::vector<QString>, kShowModes> m_patterns;
};

// The window of the run, created at start-up.
TsymbolIDsearch& symbolIDsearch();
TsymbolIDsearch* symbolIDsearchIfCreated();
void destroySymbolIDsearch();
