// The symbol dialog `TeditSymbol`: the window over the editor's symbol dialog model, with the
// designation fields, the tabs of connections, groups, texts, components, IO list, engravings,
// black-box text placement and DIP switches, and the object dialogs the editor reaches.
#pragma once

#include "editor/object_dialog_view.h"
#include "ui/form_base.h"

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class NumberEdit;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class TextGrid;
class TeditSymbolModel;

class TeditSymbol : public FormBase
{
    Q_OBJECT
public:
    explicit TeditSymbol(QWidget* parent = nullptr);
    ~TeditSymbol() override;

    // The controls, named as the program names them.
    QComboBox* installation = nullptr;
    QComboBox* location = nullptr;
    QLineEdit* symbolID = nullptr;
    // The project's designation signs in front of the installation, location and ID.
    QLabel* A1 = nullptr;
    QLabel* A2 = nullptr;
    QLabel* A3 = nullptr;
    QLineEdit* plintNummer = nullptr;
    std::array<QCheckBox*, 4> plintSides {}; // plint120 .. plint123
    QCheckBox* visaSymbolID = nullptr;
    QCheckBox* visaKorsreferens = nullptr;
    QCheckBox* bbChild = nullptr;
    QLineEdit* symBibEdit = nullptr;
    QLabel* plintText = nullptr;
    QLabel* Label5 = nullptr; // the caption of the terminal's connectable sides
    QLabel* symBibLabel = nullptr;
    QPushButton* openSDB = nullptr;
    QPushButton* nastaLedigaPlint = nullptr;
    QPushButton* sistaPlintNummer = nullptr;
    QPushButton* visaPlint = nullptr;
    QTabWidget* pageControl = nullptr;
    QTableWidget* connectionGrid = nullptr;
    QTableWidget* grid1 = nullptr;
    QTableWidget* symbolTextGrid = nullptr;
    QTableWidget* kompLista = nullptr;
    QTableWidget* editModule = nullptr;
    QTableWidget* gravyrSelekt = nullptr;
    QTableWidget* DIP_grid = nullptr;
    QRadioButton* rb_auto = nullptr;
    QRadioButton* rb_man = nullptr;
    // The designation layouts 1 to 21 of automatic placement (rb_inst_1 .. rb_inst_21), in the
    // frame gb1, and the spacing.
    QGroupBox* gb1 = nullptr;
    std::array<QRadioButton*, 21> rb_inst {};
    QButtonGroup* designationLayouts = nullptr;
    NumberEdit* auto_mellan = nullptr;
    QComboBox* lt_combo = nullptr;
    // The fields of the four designation texts of a black box (installation, location, ID,
    // cross reference) in the frame gb3: the size, and for placement by hand the justification
    // (item k = code k + 1), rotation and position.
    struct PlacementFields {
        QLabel* label = nullptr;
        NumberEdit* size = nullptr;
        QComboBox* just = nullptr;
        NumberEdit* rotation = nullptr;
        NumberEdit* x = nullptr;
        NumberEdit* y = nullptr;
    };
    QGroupBox* gb3 = nullptr;
    std::array<PlacementFields, 4> placementFields {};
    std::array<QLabel*, 4> placementHeadings {}; // lb2 .. lb5: justification, rotation, x, y
    QLabel* lb1 = nullptr; // the spacing's label
    QLabel* k4 = nullptr; // the heading of the text heights, shown in both placements
    QPushButton* addK = nullptr;
    QPushButton* ersK = nullptr;
    QPushButton* delK = nullptr;
    QTableWidget* gravyrRader = nullptr;
    QSpinBox* gAntal = nullptr;
    QLabel* gAntalLabel = nullptr;
    QLabel* gNoteLabel = nullptr;
    // The marks of the texts kept per translation language: the value column of the texts, the
    // IO descriptions, the engraving's note and its lines.
    std::array<QLabel*, 4> translationMarks {}; // sh_t1 .. sh_t4
    QLineEdit* gNote = nullptr;
    QPushButton* pb_add_gravyr = nullptr;
    QPushButton* pb_change_gravyr = nullptr;
    QPushButton* pb_erase_gravyr = nullptr;
    QPushButton* pb_preview_gravyr = nullptr;

    // Puts the model's fields and grids on the controls, and the controls back into the model.
    void loadFromModel(const TeditSymbolModel& d);
    void storeToModel(TeditSymbolModel& d) const;
    // OK: the entries go to the model, which checks and stores them; closes with 1 on success.
    void okClick() override;
    void cancelClick() override;
    // Puts the texts of the user-interface language on the controls.
    void applyTexts();

    // Automatic placement shows its mode and spacing, manual placement the four texts' fields.
    void show_manual_placement(bool manual);

    // The component tab: add a picked component, replace the selected row's, remove it.
    void addK_click();
    void ersK_click();
    void delK_click();
    // The engraving tab: add, change, erase and preview, and a click on the list.
    void pb_add_gravyr_click();
    void pb_change_gravyr_click();
    void pb_erase_gravyr_click();
    void pb_preview_gravyr_click();
    void gravyrSelekt_select(int row);
    // The engraving being edited (rows, count, note) into the model, and the tab from it.
    void engravingToModel(TeditSymbolModel& d) const;
    void showEngravings(const TeditSymbolModel& d);
    void showComponents(const TeditSymbolModel& d);
    void nastaLediga_click();
    // The terminals of the strip the designation names, in the terminal strip window.
    void visaPlint_click();
    // An IO list row (kind 149) tied to an IO terminal picked from the project's IO symbols.
    void pickIoTerminal(int row);
    // The designation fields into the model, `apply`, and the fields back.
    void designationButton(const std::function<void(TeditSymbolModel&)>& apply);
    void openSDB_click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The preview window shows the selected engraving with the typed rows.
    void showEngravingPreview(const TeditSymbolModel& d, bool focus);

    QFormLayout* placementLayout = nullptr;
    QLabel* lineTypeLabel = nullptr;
};

// The program's one symbol dialog, created on first use.
TeditSymbol& editSymbolForm();
TeditSymbol* editSymbolFormIfCreated();
void destroyEditSymbolForm();

// The object dialogs as the editor reaches them.
ObjectDialogView& objectDialogsUi();
