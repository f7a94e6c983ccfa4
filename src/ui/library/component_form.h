// The component dialog `TeditKomponent`: five pages of texts, references picked from the
// library (maker, supplier, group, symbol, layout symbol, currency), sizes, price with its unit
// price, status and alternative. The one form is reused and keeps what it showed last, so a
// new component starts with the references, prices and texts of the one before.
#pragma once

#include "formats/library/symbib_components.h"
#include "ui/form_base.h"

#include <array>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QTabWidget;

class TeditKomponent : public FormBase
{
    Q_OBJECT
public:
    explicit TeditKomponent(QWidget* parent = nullptr);

    // New: the fields keep what was shown last except the maker given; Edit and Paste show the
    // record (a pasted one is stored as a new component).
    enum class Mode { New, Edit, Paste };
    // Shows component `record` and on OK leaves the entered component in it and gives true.
    // `priceChanged` tells whether price, discount or pack size changed.
    bool run(komponentRecord& record, Mode mode, bool& priceChanged);

    void okClick() override;

    QLineEdit* descriptionEdit() const { return m_description; }
    // The marks beside the description and the two technical texts.
    const std::array<QLabel*, 3>& translationMarks() const { return m_translationMarks; }
    QLineEdit* orderEdit() const { return m_order; }
    QLineEdit* priceEdit() const { return m_price; }
    QLineEdit* discountEdit() const { return m_discount; }
    QLineEdit* packEdit() const { return m_pack; }
    QLineEdit* makerEdit() const { return m_maker; }
    QLineEdit* currencyEdit() const { return m_currency; }
    QLabel* unitPriceLabel() const { return m_unitPrice; }
    QLabel* defaultUnitPriceLabel() const { return m_defaultUnitPrice; }
    QComboBox* statusBox() const { return m_status; }
    QLineEdit* alternativeEdit() const { return m_alternative; }
    QTabWidget* pages() const { return m_pages; }

    // The references of the dialog; the pickers, clear buttons and on-the-fly creation set them.
    void setMaker(qint32 id);
    void setSupplier(qint32 id);
    void setGroup(qint32 id);
    void setCurrency(qint32 id);
    void setSymbol(qint32 id);
    void setLayoutSymbol(qint32 id);
    qint32 maker() const { return m_rec.maker; }
    qint32 currency() const { return m_currencyShown; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showPrice();
    void enableByStatus();

    int m_language = 0;
    QTabWidget* m_pages = nullptr;
    QLineEdit *m_description, *m_order, *m_partNumber, *m_tech1, *m_tech2;
    std::array<QLabel*, 3> m_translationMarks {};
    QLineEdit *m_maker, *m_supplier, *m_group, *m_symbol, *m_layout, *m_currency, *m_alternative;
    QDoubleSpinBox *m_sizeX, *m_sizeY, *m_weight;
    QLabel *m_xUnit, *m_yUnit, *m_weightUnit;
    QLineEdit *m_price, *m_discount, *m_pack;
    QLabel *m_unitPriceTitle, *m_unitPrice, *m_defaultUnitPriceTitle, *m_defaultUnitPrice;
    QLineEdit *m_created, *m_modified, *m_priceDate;
    QComboBox* m_status = nullptr;
    std::vector<QWidget*> m_withdrawnOff; // fields disabled for status 2
    komponentRecord m_rec; // the component shown; its references are the dialog's truth
    qint32 m_currencyShown = 0; // the component's currency, or the library's default
    double m_rate = 1;
    bool m_isNew = true;
    int m_statusBefore = 0;
    bool m_priceChanged = false;
};

// The one component dialog, created on first use.
TeditKomponent& editKomponent();
void destroyComponentForms();

// New component (optionally with maker `maker`), edit of component `id`, through the dialog, in
// the library open for editing; the object number, 0 when cancelled or not stored.
qint32 komponent_ny(qint32 maker);
qint32 komponent_edit(qint32 id);
// Copies component `id` into copy buffer A (the error shown when it cannot be); pastes the
// component there as a new one through the dialog.
bool komponent_copy_command(qint32 id);
qint32 komponent_paste_command();
