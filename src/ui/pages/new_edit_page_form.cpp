// The new and edit page dialog.
#include "ui/pages/new_edit_page_form.h"

#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/page_numbers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/text_helpers.h"
#include "ui/control_names.h"
#include "ui/dialog_keys.h"
#include "ui/main_window_widget.h"
#include "ui/number_edit.h"
#include "ui/pages/page_header_row.h"
#include "ui/pages/page_number_row.h"
#include "ui/projectsetup/designation_combos.h"
#include "ui/shell/open_document_ui.h"
#include "ui/translation_mark.h"
#include "ui/ui_text_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace
{

// Builds the dialog for one drawing page, carries its values in and out as NewEditPageFields and
// checks them on confirmation. An opener first sets typ and filID_EDP and fills the boxes, then
// calls FormShow, which shows or hides rows by typ and proposes a number when filID_EDP is 0, and
// then shows the dialog. okClick tidies the controls in place and closes with 1 only when no other
// page holds the number, after which fields() reads the result. One form object serves every
// opening, so its controls keep their values until they are overwritten or the project is
// forgotten.
QDoubleSpinBox* lengthEdit(QWidget* parent, const char* name, double minimum, double value)
{
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // Decimals and range come before the value, because setValue rounds to the current decimals
    // and clamps to the current range: with a spin box's default maximum of 99.99, a width of 1200
    // would be cut. Four decimals fit the stored whole numbers, which are divided by 10000 for
    // display, so 12345 shows as 1.2345.
    edit->setDecimals(4);
    edit->setRange(minimum, 210000.0);
    edit->setValue(value);
    return edit;
}

} // namespace

TnewEditPage::TnewEditPage(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("newEditPage"));
    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    auto* form = new QFormLayout(page);
    installation = new_designation_combo(page, "installation", DesignationKind::Installation);
    location = new_designation_combo(page, "location", DesignationKind::Location);
    func = new_designation_combo(page, "func", DesignationKind::Function);
    // Each designation box follows the project's sign of its kind.
    form->addRow(uiTexts().label(1104, this), designation_sign_row(page, A1, "A1", installation));
    form->addRow(uiTexts().label(1105, this), designation_sign_row(page, A2, "A2", location));
    form->addRow(uiTexts().label(1106, this), designation_sign_row(page, A4, "A4", func));

    pageNumber = new NumberEdit(page);
    pageNumber->setObjectName(QStringLiteral("pageNumber"));
    pageNumber->setDecimals(0);
    // The range has to include 0: cancelClick leaves 0 here, and a spin box moves a value outside
    // its range to the nearest limit.
    pageNumber->setRange(0, 99999999);
    pageNumber->setValue(1);
    const PageNumberRow numberRow = make_page_number_row(page, pageNumber, uiTexts());
    nastaLediga = numberRow.nastaLediga;
    sistaID = numberRow.sistaID;
    connect(nastaLediga, &QToolButton::clicked, this, [this] { nastaLedigaClick(); });
    connect(sistaID, &QToolButton::clicked, this, [this] { sistaIDClick(); });
    form->addRow(uiTexts().label(1205, this), numberRow.layout);

    description1 = new QLineEdit(page);
    description1->setObjectName(QStringLiteral("description1"));
    description2 = new QLineEdit(page);
    description2->setObjectName(QStringLiteral("description2"));
    // The descriptions and the own texts are kept per translation language.
    sh_t1 = new_translation_mark(page, "sh_t1");
    sh_t2 = new_translation_mark(page, "sh_t2");
    sh_t10 = new_translation_mark(tabs, "sh_t10");
    form->addRow(uiTexts().label(1675, this), translation_marked_row(description1, sh_t1));
    form->addRow(uiTexts().label(1676, this), translation_marked_row(description2, sh_t2));

    const PageHeaderRow headRow = make_page_header_row(page, uiTexts());
    ph_bibIDcap = headRow.ph_bibIDcap;
    bb0 = headRow.bb0;
    bb1 = headRow.bb1;
    connect(bb0, &QToolButton::clicked, this, [this] { bb0Click(); });
    connect(bb1, &QToolButton::clicked, this, [this] { bb1Click(); });
    m_headerLabel = uiTexts().caption(new QLabel(page), 1684);
    form->addRow(m_headerLabel, headRow.layout);

    gridSettingOn = new QCheckBox(page);
    gridSettingOn->setObjectName(QStringLiteral("gridSettingOn"));
    gridSet = lengthEdit(page, "gridSet", 0.0, 5.0);
    // Connected before the box is first checked, so the size field follows from the start. toggled
    // is emitted only on a change, so FormShow sets the enabled state once more itself.
    connect(gridSettingOn, &QCheckBox::toggled, gridSet, &QWidget::setEnabled);
    gridSettingOn->setChecked(true);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(gridSettingOn);
    gridRow->addWidget(gridSet, 1);
    m_gridLabel = uiTexts().caption(new QLabel(page), 2070);
    form->addRow(m_gridLabel, gridRow);

    // With a lower limit of 0.1 these fields cannot hold 0. A page stored with size 0 keeps it
    // only because newEditPage_fields_to_store puts the stored size back when the user left both
    // fields alone.
    layoutX = lengthEdit(page, "layoutX", 0.1, 1200.0);
    layoutY = lengthEdit(page, "layoutY", 0.1, 800.0);
    m_layoutXLabel = uiTexts().caption(new QLabel(page), 2071);
    m_layoutYLabel = uiTexts().caption(new QLabel(page), 2072);
    form->addRow(m_layoutXLabel, layoutX);
    form->addRow(m_layoutYLabel, layoutY);
    tabs->addTab(page, QString());
    uiTexts().tab(tabs, page, 1680);

    egnaTexter = new QTableWidget(kPageOwnTexts, 2, tabs);
    egnaTexter->setObjectName(QStringLiteral("egnaTexter"));
    egnaTexter->verticalHeader()->hide();
    egnaTexter->horizontalHeader()->setStretchLastSection(true);
    // Both cells of each row get an item, because item() returns null for a cell without one, and
    // the heading code, fields() and setFields() use the result unchecked. The title cell is
    // enabled but neither selectable nor editable.
    for (int k = 0; k < kPageOwnTexts; ++k) {
        auto* title = new QTableWidgetItem;
        title->setFlags(Qt::ItemIsEnabled);
        egnaTexter->setItem(k, 0, title);
        egnaTexter->setItem(k, 1, new QTableWidgetItem);
    }
    // The own texts are named by their heading and number: "Text 1", "Text 2", ...
    uiTexts().other([this](const UiTexts& t) {
        const QString heading = t(2074).trimmed();
        egnaTexter->setHorizontalHeaderLabels({ QString(), heading });
        for (int k = 0; k < kPageOwnTexts; ++k)
            egnaTexter->item(k, 0)->setText(heading + QLatin1Char(' ') + QString::number(k + 1));
    });
    ok_on_enter_in_cells(egnaTexter, [this] { okClick(); });
    QWidget* texts = translation_marked_grid(tabs, egnaTexter, sh_t10);
    tabs->addTab(texts, QString());
    uiTexts().tab(tabs, texts, 2073);

    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs);
    column->addLayout(buttonRow());
    setButtonNames(QStringLiteral("OK"), QStringLiteral("AV"), QStringLiteral("hlp"));
    name_controls({ { tabs, "PageControl1" }, { m_layoutXLabel, "Lx" }, { m_layoutYLabel, "Ly" } });
}

void TnewEditPage::designationRefs(int& inst, int& loc, int& fn) const
{
    designation_combo_refs(installation, location, func, inst, loc, fn);
}

void TnewEditPage::setHead(qint32 bibID)
{
    // ph_bibID takes what show_page_header returns, not the argument, so the id that is later
    // stored agrees with the caption on show.
    ph_bibID = show_page_header(ph_bibIDcap, bibID);
}

void TnewEditPage::bb0Click()
{
    qint32 picked = 0;
    // picked counts only when the search reports a choice; otherwise the current header stays.
    if (pick_page_header(3, ph_bibID, picked))
        setHead(picked);
}

void TnewEditPage::bb1Click()
{
    setHead(0);
}

void TnewEditPage::FormShow()
{
    for (QLabel* mark : { sh_t1, sh_t2, sh_t10 })
        show_translation_mark(mark, TranslatedIn::Project);
    show_designation_sign(A1, DesignationSign::Installation);
    show_designation_sign(A2, DesignationSign::Location);
    show_designation_sign(A4, DesignationSign::Function);
    // Openers and setFields write ph_bibID directly without touching the caption, so the caption
    // is brought up to date here.
    setHead(ph_bibID);
    // Type 1 shows the grid row, type 2 the grid and the size, type 3 the header. Hidden controls
    // keep their values, and fields() still reads a hidden grid or size.
    const bool header = typ == 3;
    for (QWidget* w : std::initializer_list<QWidget*> { m_headerLabel, ph_bibIDcap, bb0, bb1 })
        w->setVisible(header);
    const bool layout = typ == 2;
    for (QWidget* w : std::initializer_list<QWidget*> { m_layoutXLabel, m_layoutYLabel, layoutX, layoutY })
        w->setVisible(layout);
    const bool grid = typ == 1 || typ == 2;
    for (QWidget* w : std::initializer_list<QWidget*> { m_gridLabel, gridSettingOn, gridSet })
        w->setVisible(grid);
    gridSet->setSuffix(QLatin1Char(' ') + openDocumentUi.unitText);
    layoutX->setSuffix(gridSet->suffix());
    layoutY->setSuffix(gridSet->suffix());
    gridSet->setEnabled(gridSettingOn->isChecked());
    // The proposal is made from the designation boxes, so a new page's opener must fill them
    // before calling FormShow. For an existing page the number set by setFields stays.
    if (filID_EDP == 0)
        sistaIDClick();
    pageNumber->setFocus();
}

NewEditPageFields TnewEditPage::fields() const
{
    NewEditPageFields f;
    f.installation = installation->currentText();
    f.location = location->currentText();
    f.func = func->currentText();
    f.pageNumber = pageNumber->value();
    f.description1 = description1->text();
    f.description2 = description2->text();
    for (int k = 0; k < kPageOwnTexts; ++k)
        f.egnaTexter[k] = egnaTexter->item(k, 1)->text();
    f.gridSettingOn = gridSettingOn->isChecked();
    f.gridSet = gridSet->value();
    f.layoutX = layoutX->value();
    f.layoutY = layoutY->value();
    // Only type 3 carries a header, so an id left over for another type is not handed on.
    f.ph_bibID = typ == 3 ? ph_bibID : 0;
    return f;
}

// Leaves typ and filID_EDP alone and does not refresh the header caption, so FormShow has to
// follow before the dialog is seen. The number fields round and clamp what they get; a caller that
// needs the values actually held reads fields() back, as fill_newEditPage_from_page does.
void TnewEditPage::setFields(const NewEditPageFields& f)
{
    installation->setCurrentText(f.installation);
    location->setCurrentText(f.location);
    func->setCurrentText(f.func);
    pageNumber->setValue(f.pageNumber);
    description1->setText(f.description1);
    description2->setText(f.description2);
    for (int k = 0; k < kPageOwnTexts; ++k)
        egnaTexter->item(k, 1)->setText(f.egnaTexter[k]);
    gridSettingOn->setChecked(f.gridSettingOn);
    gridSet->setValue(f.gridSet);
    layoutX->setValue(f.layoutX);
    layoutY->setValue(f.layoutY);
    ph_bibID = f.ph_bibID;
}

void TnewEditPage::okClick()
{
    // The trimmed text goes back into the boxes, because both the clash check below and the later
    // fields() call read it from there.
    for (QComboBox* combo : { installation, location, func })
        combo->setCurrentText(combo->currentText().trimmed());
    for (QLineEdit* edit : { description1, description2 })
        edit->setText(edit->text().trimmed());
    // An exact comparison is enough, since the field rounds to four decimals: 0.00004 is already
    // held as 0.
    if (gridSet->value() == 0.0)
        gridSettingOn->setChecked(false);
    // Rounded, because a plain cast would cut a value just below 42 to 41. The edited page's own
    // row goes into the search as well, so that keeping its number is no clash.
    const auto number = static_cast<qint32>(std::nearbyint(pageNumber->value()));
    // A name that is no designation yet cannot clash with any page.
    if (find_page_by_designation_names(false, installation->currentText(), location->currentText(),
            func->currentText(), number, filID_EDP)
        > 0) {
        errorMsg().visa(26);
        return;
    }
    // 1 is the result the openers wait for; with any other they store nothing.
    done(1);
}

void TnewEditPage::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The cast gives null when the focus is elsewhere, and null matches neither description, so
    // Ctrl+Enter then goes on to FormBase like other keys.
    auto* edit = qobject_cast<QLineEdit*>(focusWidget());
    if (enter && event->modifiers().testFlag(Qt::ControlModifier)
        && (edit == description1 || edit == description2)) {
        // insert puts the marker at the cursor and replaces any selected text. Returning
        // afterwards keeps the key from FormBase.
        edit->insert(QString(kLineBreakMarker));
        event->accept();
        return;
    }
    FormBase::keyPressEvent(event);
}

void TnewEditPage::cancelClick()
{
    // The 0 stays in the shared form until the next opening sets or proposes a number.
    pageNumber->setValue(0);
    done(2);
}

void TnewEditPage::sistaIDClick()
{
    int inst = 0, loc = 0, fn = 0;
    designationRefs(inst, loc, fn);
    qint32 number = 0;
    // Without a proposal the number already in the field stays. The first argument is the one
    // difference from nastaLedigaClick: true asks for the number after the highest, false for the
    // lowest free one.
    if (proposed_page_number(true, inst, loc, fn, number))
        pageNumber->setValue(number);
}

void TnewEditPage::nastaLedigaClick()
{
    int inst = 0, loc = 0, fn = 0;
    designationRefs(inst, loc, fn);
    qint32 number = 0;
    if (proposed_page_number(false, inst, loc, fn, number))
        pageNumber->setValue(number);
}

namespace
{

// Becomes null by itself when the dialog is destroyed, so a deleted form is never reached through
// it.
QPointer<TnewEditPage> newEditPageForm;

} // namespace

TnewEditPage& newEditPage()
{
    return mainWindowDialog(newEditPageForm);
}

void newEditPage_forget_project()
{
    // Tests the pointer instead of calling newEditPage(), which would create the dialog just to
    // empty it. typ and filID_EDP are left, as the openers set both before each showing.
    if (newEditPageForm)
        newEditPageForm->setFields({});
}
