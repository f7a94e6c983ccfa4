// The engraving dialog Tgravyr2layout: the engraving definition, the number of plates, the text
// of each of its text lines and a note, edited in the project's translation slot in use; the
// other fifteen slots of every line and of the note are carried unchanged from load to OK.
#pragma once

#include "layout/engravings.h"
#include "ui/form_base.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class Tgravyr2layout : public FormBase
{
    Q_OBJECT
public:
    explicit Tgravyr2layout(QWidget* parent = nullptr);

    qint32 filID_EDS = 0;
    qint32 gravyrID = 0;
    qint32 gravyrID_symbolgravyr = 0;
    qint32 gravyr_db_bibID = 0;
    QString text2329;
    translationArray15 gravyrKommentar_text {};
    std::array<translationArray15, kEngravingLines> gravyrRader_text {};

    // Empties the line texts and the note in every slot.
    void rensaLanguages();
    // Shows the dialog modally: loads from the engraving record or the definition first; 1 with
    // the fields holding a complete engraving, or 2.
    int run(int help);
    // What run does before showing: the fields and grid loaded from the symbol's engraving, the
    // free engraving's record or the definition.
    void prepare();
    // Loads the text lines of definition `bibID` into the grid, keeping the texts typed so far row
    // by row (cut to 50 units); the number of lines, -1 when `bibID` is no engraving definition.
    int loadDefinitionLines(qint32 bibID);
    // Loads the free engraving record in `row`.
    void loadRecord(int row);
    // Loads engraving `number` (1 to 4) of the placed symbol in `symbolRow`.
    void loadFromSymbol(qint32 symbolRow, qint32 number);
    // Shows the definition's name and its chooser only for a free engraving, and the symbol's
    // designation or text2329.
    void applyVisibility();
    // The dialog's fields as the placement store takes them.
    EngravingInput input() const;

    void okClick() override;

    QTableWidget* linesGrid() const { return m_rows; }
    QLineEdit* noteEdit() const { return m_note; }
    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* symbolEdit() const { return m_symbol; }
    QTableWidget* plateGrid() const { return m_plate; }
    QDoubleSpinBox* countEdit() const { return m_count; }
    // The marks beside the line texts and the note.
    QLabel* sh_t1 = nullptr;
    QLabel* sh_t2 = nullptr;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void chooseDefinition();
    void chooseSymbol();
    void takeRecordTexts(const symbolGravyrTyp_v2& record, int lines);
    void showDefinition(qint32 bibID);
    void refreshPreview(bool force);
    int rowsFilled() const;
    // Whether the typed lines (translation slot `slot`) fit the definition's plate, or the user
    // keeps those that run out of it when asked (question 151).
    bool linesFitThePlate(int slot) const;

    QLineEdit* m_name = nullptr;
    QPushButton* m_choose = nullptr;
    QLineEdit* m_symbol = nullptr;
    QPushButton* m_chooseSymbol = nullptr;
    QPushButton* m_detachSymbol = nullptr;
    QTableWidget* m_plate = nullptr;
    class QFormLayout* m_form = nullptr;
    QDoubleSpinBox* m_count = nullptr;
    QTableWidget* m_rows = nullptr;
    QLineEdit* m_note = nullptr;
    QPushButton* m_preview = nullptr;
};

Tgravyr2layout& gravyr2layout();
void destroyGravyr2layout();

// The insert command of a free engraving: the dialog, then the floating plate the next click
// places.
void infoga_gravyr_dialog();
// The insert command of a placed symbol's engraving: the placed-symbol picker, the dialog, then
// the floating plate.
void infoga_symbol_gravyr_dialog();
// The properties of the engraving in `row`, as one undo step.
bool edit_gravyr_properties(int row);
