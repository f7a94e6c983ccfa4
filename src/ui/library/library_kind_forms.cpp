// The dialogs of companies, currencies, component groups, units and page formats.
#include "ui/library/library_kind_forms.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_lookups.h"
#include "model/language_texts.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString library_length_unit_name(int slot)
{
    const QString name = symbib_get_default_enhet_name(slot);
    return name.isEmpty() ? QStringLiteral("?") : name;
}

TeditForetag::TeditForetag(QWidget* parent)
    : LibraryObjectForm(symbibTyp_company, parent)
{
    using namespace companyField;
    const std::pair<int, int> rows[]
        = { { name, 4600 }, { phone, 4601 }, { fax, 4602 }, { web, 4603 }, { contact, 4604 }, { email, 4605 },
              { contactPhone, 4606 }, { address1, 4607 }, { address2, 4608 }, { address3, 4609 } };
    for (auto [field, label] : rows)
        addTextRow(field, label);
    addStatusAndDates();
    addTextRow(other, 4610, true);
    finishLayout();
}

void TeditForetag::statusChanged(int status)
{
    // A withdrawn company is stored without its body: only the name and phone remain.
    using namespace companyField;
    for (int field = fax; field < count; ++field)
        textWidget(field)->setEnabled(status != 2);
}

TeditValuta::TeditValuta(QWidget* parent)
    : LibraryObjectForm(symbibTyp_currency, parent)
{
    addTextRow(currencyField::shortName, 4614);
    addTextRow(currencyField::name, 4616);
    auto* defaultName = new QLabel(this);
    defaultName->setObjectName(QStringLiteral("l5"));
    addValueRow(currencyField::defaultAmount, 1462, 0.0001, 1.0, defaultName);
    addValueRow(currencyField::amount, 219, 0.0001, 1.0);
    addStatusAndDates();
    m_rateDate = new QLabel(this);
    m_rateDate->setObjectName(QStringLiteral("priceMod"));
    form()->addRow(lang_get_text(4617, m_language), m_rateDate);
    finishLayout();
}

void TeditValuta::afterShow(const symbibObjectRecord& record, LibraryObjectMode mode)
{
    // The rate row reads: the amount in the default currency "=" the amount in this one.
    findChild<QLabel*>(QStringLiteral("l5"))
        ->setText(symbib_get_default_valuta_text(false, 1) + QStringLiteral(" ="));
    m_rateDate->setText(mode == LibraryObjectMode::Edit ? library_date_text(record.extra_datum) : QString());
}

TeditKompGroup::TeditKompGroup(QWidget* parent)
    : LibraryObjectForm(symbibTyp_componentGroup, parent)
{
    addTextRow(groupField::shortName, 4614);
    addTextRow(groupField::description, 4615);
    addStatusAndDates();
    finishLayout();
}

TeditEnhet::TeditEnhet(QWidget* parent)
    : LibraryObjectForm(symbibTyp_unit, parent)
{
    addTextRow(unitField::shortName, 4614);
    m_up2 = new QPushButton(QStringLiteral("²"), this);
    m_up2->setObjectName(QStringLiteral("up2"));
    m_up3 = new QPushButton(QStringLiteral("³"), this);
    m_up3->setObjectName(QStringLiteral("up3"));
    auto* superscripts = new QHBoxLayout;
    superscripts->addStretch();
    for (QPushButton* b : { m_up2, m_up3 }) {
        b->setAutoDefault(false);
        superscripts->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, b] {
            auto* edit = static_cast<QLineEdit*>(textWidget(unitField::shortName));
            edit->setText(edit->text() + b->text());
        });
    }
    form()->addRow(QString(), superscripts);
    addTextRow(unitField::description, 4615);
    addStatusAndDates();
    finishLayout();
}

TeditPFormat::TeditPFormat(QWidget* parent)
    : LibraryObjectForm(symbibTyp_pageFormat, parent)
{
    addTextRow(pageFormatField::shortName, 4614);
    addTextRow(pageFormatField::description, 4615);
    m_widthUnit = new QLabel(this);
    m_widthUnit->setObjectName(QStringLiteral("l5"));
    m_heightUnit = new QLabel(this);
    m_heightUnit->setObjectName(QStringLiteral("l6"));
    // The smallest size the dialog takes is the smallest a page format may be stored with.
    const double smallest = kind().values[pageFormatField::width].minimum / 10000.0;
    addValueRow(pageFormatField::width, 4618, smallest, 297.0, m_widthUnit);
    addValueRow(pageFormatField::height, 4619, smallest, 210.0, m_heightUnit);
    addStatusAndDates();
    finishLayout();
}

void TeditPFormat::afterShow(const symbibObjectRecord&, LibraryObjectMode)
{
    const QString unit = library_length_unit_name(1);
    m_widthUnit->setText(unit);
    m_heightUnit->setText(unit);
}
