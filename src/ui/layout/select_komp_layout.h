// The placed-symbol picker TselectKompLayout: the project's placed symbols in a list that filters
// by a pattern per column and sorts by a column, and below it the chosen symbol's components
// (component mode, for layout symbols) or engravings (engraving mode, for engravings).
#pragma once

#include "layout/placed_symbol_picker.h"
#include "ui/form_base.h"

#include <vector>

class QRadioButton;
class QTableWidget;
class QTimer;

class TselectKompLayout : public FormBase
{
    Q_OBJECT
public:
    explicit TselectKompLayout(QWidget* parent = nullptr);

    qint32 layoutVisaTyp = 1; // 1 component mode, 2 engraving mode
    qint32 valdSymbolID = -1; // in: the symbol to select (-1 none); out: the chosen symbol's row
    qint32 kompID = 0; // out: the component's bibID (0 the symbol itself) or the engraving number
    qint32 layout_bibID = 0; // in: the layout symbol whose component row to select
    qint32 gravyrID = 0; // in: the engraving number to select
    PickerTexts texts;

    // Shows the picker modally in `mode` with help topic `help`; 1 with the choice set, or 2.
    int run(PickerMode mode, int help);
    // Fills the symbol list by the radio and text filters, keeping the current symbol chosen.
    void fillSymbols();
    // Sorts the symbol list by a column caption's click.
    void sortClick(int column);
    // Fills the chosen symbol's rows.
    void fillDetails();

    void okClick() override;
    // A double click on the symbol list in component mode: the symbol itself.
    void symbolDoubleClick();

    QRadioButton* radioAll() const { return m_all; }
    QRadioButton* radioWithItems() const { return m_withItems; }
    QRadioButton* radioNotUsed() const { return m_notUsed; }
    QTableWidget* filterGrid() const { return m_filter; }
    QTableWidget* symbolGrid() const { return m_symbols; }
    QTableWidget* detailGrid() const { return m_details; }
    const std::vector<PickedSymbolRow>& shownSymbols() const { return m_shown; }
    const std::vector<PickerDetailRow>& shownDetails() const { return m_detailRows; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    PickerMode mode() const;
    void setCaptions();
    void showSymbols();
    qint32 currentSymbol() const;
    void selectSymbol(qint32 row);

    QRadioButton* m_all = nullptr;
    QRadioButton* m_withItems = nullptr;
    QRadioButton* m_notUsed = nullptr;
    QTableWidget* m_filter = nullptr;
    QTableWidget* m_symbols = nullptr;
    QTableWidget* m_details = nullptr;
    QTimer* m_timer = nullptr;
    std::vector<PickedSymbolRow> m_shown;
    std::vector<PickerDetailRow> m_detailRows;
    int sortKolumn = 0; // the column sorted ascending last; 0 none
    int sortOnce = 0; // the column of the last sort, ascending or not
    qint32 selected_filID = -1;
    QString filterValue;
};

// The picker, created on first use and kept for the program run.
TselectKompLayout& selectKompLayout();
void destroySelectKompLayout();
