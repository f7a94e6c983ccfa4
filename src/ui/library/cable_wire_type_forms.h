// The dialogs of cable types and wire types: the object with its companies, currency, status,
// conductor names and grid of rows, and the dialog of one row; and the new, edit, copy and paste
// commands that carry an object through them.
#pragma once

#include "formats/library/symbib_cable_wire_types.h"
#include "ui/form_base.h"
#include "ui/library/library_object_form.h" // LibraryObjectMode

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// One row of a cable type or wire type as its dialog edits it, the values as stored.
struct typeRowValues {
    QString name; // cable types
    QString orderNumber;
    QString colourCode; // wire types
    QString colourName;
    qint32 size = 100; // hundredths
    qint32 conductors = 2; // cable types
    bool earth = false;
    bool screen = false;
    qint32 pack = 1;
    qint32 price = 0; // hundredths
    qint32 discount = 0; // hundredths of a percent
    qint32 outer = 100; // hundredths
    qint32 sizeUnit = 0;
    qint32 packUnit = 0;
    qint32 outerUnit = 0;
};

// The currency a type's prices are in: its name, its exchange factor into the library's default
// currency, and the name of that default currency when it is another one (empty when the
// type's own currency is the default one).
struct TypeRowCurrency {
    QString name;
    double factor = 1;
    QString defaultName;
};

// The row dialog (`TkabelDBtyp` for cable types, `TwireDBtyp` for wire types). Sizes, price and
// discount are typed as decimals with "." or ","; the OK check refuses a text that is not a number
// and a value whose stored hundredths do not fit 32 bits, naming the field.
class TypeRowForm : public FormBase
{
    Q_OBJECT
public:
    explicit TypeRowForm(qint32 typ, QWidget* parent = nullptr);

    // Shows `row` (a unit of 0 shows the library's default) with its prices in `currency`, and
    // on OK leaves the entered values in it and gives true. `priceChanged` is set when price,
    // discount or package changed.
    bool run(typeRowValues& row, int titleText, const TypeRowCurrency& currency, bool& priceChanged);

    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* orderEdit() const { return m_order; }
    QLineEdit* colourCodeEdit() const { return m_colourCode; }
    QLineEdit* colourNameEdit() const { return m_colourName; }
    QLineEdit* sizeEdit() const { return m_size; }
    QLineEdit* conductorsEdit() const { return m_conductors; }
    QCheckBox* earthBox() const { return m_earth; }
    QCheckBox* screenBox() const { return m_screen; }
    QLineEdit* packEdit() const { return m_pack; }
    QLineEdit* priceEdit() const { return m_price; }
    QLineEdit* discountEdit() const { return m_discount; }
    QLineEdit* outerEdit() const { return m_outer; }
    // The price per unit in the type's currency, and in the library's default currency (shown
    // only when that is another one), each followed by its currency's name.
    QLabel* unitPriceLabel() const { return m_unitPrice; }
    QLabel* defaultUnitPriceLabel() const { return m_defaultUnitPrice; }
    QLabel* priceCurrencyLabel() const { return m_priceCurrency; }
    QLabel* unitPriceCurrencyLabel() const { return m_unitPriceCurrency; }
    QLabel* defaultCurrencyLabel() const { return m_defaultCurrency; }
    QWidget* defaultUnitPriceRow() const { return m_defaultPriceRow; }
    // The size, package and outer-size units, each picked in the library search window.
    QLineEdit* sizeUnitEdit() const { return m_sizeUnit; }
    QLineEdit* packUnitEdit() const { return m_packUnit; }
    QLineEdit* outerUnitEdit() const { return m_outerUnit; }

    void okClick() override;

private:
    // One number: its edit, its label text, smallest value and decimals.
    struct NumberField {
        QLineEdit* edit;
        int label;
        double minimum;
        int decimals;
        qint32 typeRowValues::*value;
    };
    QLineEdit* addNumber(const char* name, int label, int decimals, int maxLength, double minimum,
        qint32 typeRowValues::*value);
    void showUnitPrice();
    // A unit field with its pick button, for the unit `unit` of the row.
    QWidget* unitRow(
        QLineEdit*& field, const QString& name, const QString& pickName, qint32 typeRowValues::*unit);
    // Shows the units of the row; a unit whose text comes out empty is none.
    void showUnits();

    qint32 m_typ;
    int m_language = 0;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_order = nullptr;
    QLineEdit* m_colourCode = nullptr;
    QLineEdit* m_colourName = nullptr;
    QLineEdit* m_size = nullptr;
    QLineEdit* m_conductors = nullptr;
    QCheckBox* m_earth = nullptr;
    QCheckBox* m_screen = nullptr;
    QLineEdit* m_pack = nullptr;
    QLineEdit* m_price = nullptr;
    QLineEdit* m_discount = nullptr;
    QLineEdit* m_outer = nullptr;
    QLineEdit* m_sizeUnit = nullptr;
    QLineEdit* m_packUnit = nullptr;
    QLineEdit* m_outerUnit = nullptr;
    QLabel* m_unitPrice = nullptr;
    QLabel* m_defaultUnitPrice = nullptr;
    QLabel* m_priceCurrency = nullptr;
    QLabel* m_unitPriceCurrency = nullptr;
    QLabel* m_defaultCurrency = nullptr;
    QWidget* m_defaultPriceRow = nullptr;
    std::vector<NumberField> m_numbers;
    typeRowValues m_row;
    double m_factor = 1;
};

// The object dialog (`TkabelDBegenskaper` for cable types, `TwireDBegenskaper` for wire types).
class TypeObjectForm : public FormBase
{
    Q_OBJECT
public:
    explicit TypeObjectForm(qint32 typ, QWidget* parent = nullptr);

    // Shows the object; on OK leaves the edited object in it and gives true. The memo shows and
    // edits the description of the library's display translation.
    bool run(symbibTypeObject& object, LibraryObjectMode mode);

    QLineEdit* nameEdit() const { return m_name; }
    QPlainTextEdit* memo() const { return m_memo; }
    // The mark beside the memo, whose text is kept per language of the library.
    QLabel* memoTranslationMark() const { return m_memoMark; }
    QComboBox* statusBox() const { return m_status; }
    QLineEdit* alternativeEdit() const { return m_alternative; }
    QCheckBox* numberedBox() const { return m_numbered; }
    QTableWidget* conductorGrid() const { return m_conductorGrid; }
    QTableWidget* rowGrid() const { return m_rows; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* duplicateButton() const { return m_duplicate; }
    QPushButton* changeButton() const { return m_change; }
    QPushButton* deleteButton() const { return m_delete; }
    // The maker, supplier and currency, each picked in the library search window.
    QLineEdit* makerEdit() const { return m_maker; }
    QLineEdit* supplierEdit() const { return m_supplier; }
    QLineEdit* currencyEdit() const { return m_currency; }
    TypeRowForm* rowForm() const { return m_rowForm; }

    void okClick() override;

protected:
    // Enter on the row grid opens the change dialog; Enter and Esc in the conductor grid stay
    // there (they end the editing of a name).
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool cable() const { return m_typ == symbibTyp_cableType; }
    size_t displaySlot() const;
    // The rows of the object, in grid order, as the row dialog edits them.
    size_t rowCount() const;
    qint32 rowNumber(size_t r) const;
    typeRowValues rowValues(size_t r) const;
    void putRow(size_t r, qint32 number, const typeRowValues& values);
    void removeRow(size_t r);

    void fillRowGrid();
    // Reads the conductor names typed in the conductor grid back into the object, then shows the
    // conductors that the rows need: as many as the most conductors of a row, earth and screen
    // when a row has them.
    void updateConductors(bool readGrid);
    void updateButtons();
    void updateAlternative();
    // Sets the maker, supplier or currency and shows it; an object of another kind is none.
    void setReference(qint32 symbibTypeObject::*reference, qint32 id);
    // The same for a pick or clear button, which also shows the rows' prices in a new currency.
    void referenceChanged(qint32 symbibTypeObject::*reference, qint32 id);
    // The currency the row dialog shows the prices in.
    TypeRowCurrency rowCurrency() const;
    void showReferences();
    void addRow(bool duplicate);
    void changeRow();
    void deleteRow();

    qint32 m_typ;
    int m_language = 0;
    symbibTypeObject m_object;
    double m_factor = 1;
    QLineEdit* m_name = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QLabel* m_memoMark = nullptr;
    QLabel* m_created = nullptr;
    QLabel* m_modified = nullptr;
    QLineEdit* m_maker = nullptr;
    QLineEdit* m_supplier = nullptr;
    QLineEdit* m_currency = nullptr;
    // What a withdrawn object locks: the supplier and currency buttons and the maker's clear.
    std::vector<QWidget*> m_lockedWhenWithdrawn;
    QComboBox* m_status = nullptr;
    QLabel* m_alternativeLabel = nullptr;
    QLineEdit* m_alternative = nullptr;
    QWidget* m_alternativeRow = nullptr;
    QCheckBox* m_numbered = nullptr;
    QTableWidget* m_conductorGrid = nullptr;
    QTableWidget* m_rows = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_duplicate = nullptr;
    QPushButton* m_change = nullptr;
    QPushButton* m_delete = nullptr;
    TypeRowForm* m_rowForm = nullptr;
    typeRowValues m_lastRow;
};

// The dialog of cable types (195) or wire types (197), created on first use and kept for the
// program run; nullptr for another type code.
TypeObjectForm* type_object_form(qint32 typ);
void destroyTypeObjectForms();

// A new cable type or wire type through its dialog, stored into the library open for editing;
// the object number, 0 when cancelled or not stored.
qint32 kabelDB_ny(qint32 typ, qint32 maker);
// Edits object `id`; the object number, 0 when nothing was stored. `treeChanged` tells whether
// its name or status changed.
qint32 kabelDB_edit(qint32 typ, qint32 id, bool& treeChanged);
// Copies object `id` of library 1 into copy buffer A; false (error shown) when it cannot be.
bool kabelDB_copy(qint32 typ, qint32 id);
// A new object from the cable type or wire type in copy buffer A, through the dialog; its number,
// 0 when nothing was stored.
qint32 kabelDB_paste();
