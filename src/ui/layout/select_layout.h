// The layout symbol dialog: what a new or placed layout symbol is (a library layout symbol and
// its variant, or an outline of a size), its links to a placed symbol and a component, its
// rotation, its list and rail-break flags, and the grid of its nine texts. It writes nothing:
// its callers set its inputs, show it and read its fields when it returns 1.
#pragma once

#include "layout/layout_symbols.h"
#include "render/library_preview.h"
#include "ui/form_base.h"

#include <functional>
#include <map>

class QAction;
class QCheckBox;
class QComboBox;
class NumberEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QWidget;

class TselectLayout : public FormBase
{
    Q_OBJECT
public:
    explicit TselectLayout(QWidget* parent = nullptr);

    // Inputs and results.
    qint32 filID_EDM = 0; // the layout symbol edited; 0 for a new one
    qint32 bibID = 0; // 0: an outline
    qint32 bibID_ID = 0;
    qint32 filID_EDS = 0;
    qint32 komp_bibID = 0;
    qint32 rotation = 0;
    qint32 man_sizeX = 0;
    qint32 man_sizeY = 0;

    // The grid columns of the nine texts.
    enum Column {
        ColNumber,
        ColDescription,
        ColText,
        ColShown,
        ColPlacement,
        ColX,
        ColY,
        ColHeight,
        ColRotation,
        ColJustX,
        ColJustY,
        ColumnCount
    };

    // Fills the form for a new layout symbol of library layout symbol `libraryObject` (0: none)
    // or of component `component` (0: none) and shows it; 1 on OK.
    // A placed symbol (`symbol` above 0) comes with one of its components, or 0 for the symbol
    // itself.
    int runNew(qint32 libraryObject, qint32 component = 0, qint32 symbol = 0);
    // Fills the form from the placed layout symbol in `row` and shows it; 1 on OK.
    int runEdit(int row);

    // Grid fillers.
    void rensaManuellGrid();
    void layout_makroHamtaTexter(bool keep, qint32 symbol, qint32 variant);
    void layout_makroHamtaTexterEDM(int row);
    void layout_makroHamtaSymbolTexter(qint32 symbolRow);
    // The text cells as the link to a placed symbol has them: without one they are editable and
    // column 1 names them by number; with one they are locked to the symbol's texts.
    void showTextEditing();
    void fillOutlineGrid();
    // Shows the links, mode and buttons for the current inputs.
    void refresh();

    // What the caller stores: the grid's rows and the check boxes.
    LayoutSymbolInput input() const;

    // Accepts: the variant of the selected variant row (error 290 when it is no number), the
    // rotation, the outline size; closes with 1 when a variant or both sizes are positive.
    void okClick() override;
    void cancelClick() override;

protected:
    void hideEvent(QHideEvent* event) override;

public:
    // The texts the preview of an outline shows: the shown rows with a text, in 1/10 mm.
    std::vector<PreviewBoxText> shownManualTexts() const;
    // The texts the preview of a library layout symbol shows in place of the library's: every
    // row of the grid, its place and height in world units.
    std::vector<PreviewSymbolText> symbolPreviewTexts() const;
    // Shows the layout symbol or outline in the preview window (the preview button), and keeps
    // it up to date while it is visible.
    void showPreview();
    void refreshPreview();

    // The popup a right click on cell (r, c) of the text grid opens (a left click too on the
    // justification and rotation cells), its items enabled as they
    // apply to that row; null where the cell offers none. Its items change row r.
    QMenu* cellPopup(int r, int c);

    QTableWidget* textGrid() const { return m_grid; }
    // The mark over the text column: its texts are kept per translation language of the project.
    QLabel* textColumnMark() const { return m_textMark; }
    QTableWidget* variantGrid() const { return m_variants; }
    QComboBox* rotationCombo() const { return m_rotation; }
    NumberEdit* sizeXEdit() const { return m_sizeX; }
    NumberEdit* sizeYEdit() const { return m_sizeY; }

private:
    QString text(int n) const;
    // The size edits show the project's decimals.
    void showSizeDecimals();
    bool outlineMode() const { return bibID < 1; }
    void keepGrid();
    void addRow(const LayoutTextRow& row);
    LayoutTextRow rowAt(int r) const;
    void fillVariants();
    void chooseVariant();
    void sortGrid();
    void gridDoubleClicked(int r, int c);
    // Puts `row` in place of grid row r, keeping its description, and refreshes the preview.
    void replaceRow(int r, const LayoutTextRow& row);
    // Changes the row the last popup was opened on.
    void changePopupRow(const std::function<void(LayoutTextRow&)>& change);
    // Manual rows hold their rotation snapped to a quarter turn and their x, y and height
    // rounded to the project's decimals: one cell, or every manual row.
    void normaliseCell(int r, int c);
    void normaliseRows();
    void pickLayoutSymbol();
    void pickComponent();
    void pickPlacedSymbol();

    QLineEdit* m_symbolIDfull = nullptr;
    QLineEdit* m_layoutSymbolNamn = nullptr;
    QLineEdit* m_kompRef = nullptr;
    QPushButton* m_bb1 = nullptr;
    QPushButton* m_bb1R = nullptr;
    QPushButton* m_bb2 = nullptr;
    QPushButton* m_bb2R = nullptr;
    QPushButton* m_bb3 = nullptr;
    QPushButton* m_bb3R = nullptr;
    QPushButton* m_fg = nullptr;
    QWidget* m_midPanel = nullptr;
    QLineEdit* m_filBeskrivning = nullptr;
    QTableWidget* m_variants = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QLabel* m_sizeSeparator = nullptr;
    NumberEdit* m_sizeX = nullptr;
    NumberEdit* m_sizeY = nullptr;
    QCheckBox* m_skenaBryt = nullptr;
    QCheckBox* m_kompCB = nullptr;
    QCheckBox* m_kompSP = nullptr;
    QComboBox* m_rotation = nullptr;
    QTableWidget* m_grid = nullptr;
    QLabel* m_textMark = nullptr;
    // The cell popups: justification across and down, shown, placement and rotation.
    QMenu* m_tjPopX = nullptr;
    QMenu* m_tjPopY = nullptr;
    QMenu* m_popVisa = nullptr;
    QMenu* m_popAuto = nullptr;
    QMenu* m_rotPopup = nullptr;
    QAction* m_pop2333 = nullptr; // automatic placement: a library layout symbol only
    int m_popupRow = -1;
    bool m_textEditeringOK = true;
    // The grid input kept across a change of the layout symbol, by text number.
    std::map<int, LayoutTextRow> m_kept;
};

// The dialog, created on first use and kept for the program run.
TselectLayout& selectLayout();
// The dialog when it was created; nullptr before its first use.
TselectLayout* selectLayoutIfCreated();
void destroySelectLayout();
