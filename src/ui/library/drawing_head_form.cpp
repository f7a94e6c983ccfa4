// The drawing head properties dialog and the new and edit operations that show it.
#include "ui/library/drawing_head_form.h"

#include "formats/library/drawing_head_copy.h"
#include "formats/library/symbib_lookups.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/ui_text_variables.h"
#include "session/symbib_session.h"
#include "ui/first_use_form.h"
#include "ui/library/library_commands.h"
#include "ui/library/library_kind_forms.h"
#include "ui/library/library_object_form.h"
#include "ui/library/library_symbol_commands.h"
#include "ui/number_edit.h"
#include "ui/tab_pages.h"
#include "ui/ui_text_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// Lets the user set a drawing head's properties in a tabbed dialog and provides the new, edit,
// copy and paste operations around it. An operation loads or prepares a drawingHeadProperties and
// passes it to run(), which fills the controls and waits; okClick() reads them back, checks them
// and closes, and the operation then stores the result. The number fields are built from the table
// drawing_head_values() and found again by control name. The page type decides which pages and
// rows are visible. The Page values are tab positions, so the tabs must be created in this order.
enum Page { General, Frame, List, Grid, Dates };

// Reads digits up to the first other character: from "12. Name" it gets 1, then 12, and stops at
// the dot. Text that starts otherwise gives 0.
qint32 leadingNumber(const QString& text)
{
    qint32 n = 0;
    for (QChar c : text) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

// indexOf() gives -1 for a type that is not listed, and -1 leaves the combo box without a
// selection.
int rowOfPageType(qint32 t)
{
    return int(drawing_head_page_types().indexOf(t));
}

} // namespace

TritH_prop::TritH_prop(QWidget* parent)
    : FormBase(parent)
    , m_language(programSettings().languageIndex)
{
    setButtonNames(QStringLiteral("OK"), QStringLiteral("av"), QStringLiteral("hlp"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tbsheet"));
    std::array<QFormLayout*, 5> forms {};
    // The 0 marks the grid page, whose title depends on the page type and is set in LBox_byta().
    const int captions[] = { 2180, 2187, 2198, 0, 1284 };
    for (int p = 0; p < 5; ++p) {
        auto* page = new QWidget(m_tabs);
        page->setObjectName(QStringLiteral("ts%1").arg(p));
        forms[size_t(p)] = new QFormLayout(page);
        m_tabs->addTab(page, QString());
        if (captions[p])
            uiTexts().tab(m_tabs, page, captions[p]);
    }

    // General: name, description, page type, page reference, status and grid.
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("ritHnamn"));
    m_description = new QLineEdit(this);
    m_description->setObjectName(QStringLiteral("beskrivning"));
    m_pageTypes = new QComboBox(this);
    m_pageTypes->setObjectName(QStringLiteral("listTypBox"));
    m_pageTypes->setMaxVisibleItems(20);
    // The box stays empty until run(), so LBox_byta() is not called from here while the controls
    // it uses are still missing.
    connect(m_pageTypes, &QComboBox::currentIndexChanged, this, [this] { LBox_byta(); });
    m_pText = new QLabel(this);
    m_pText->setObjectName(QStringLiteral("pText"));
    auto* bb1 = uiTexts().caption(new QPushButton(this), 5273);
    bb1->setObjectName(QStringLiteral("bb1"));
    connect(bb1, &QPushButton::clicked, this, [this] { choosePageFormat(); });
    m_pMallText = new QLabel(this);
    m_pMallText->setObjectName(QStringLiteral("pMallText"));
    auto* bb2 = uiTexts().caption(new QPushButton(this), 5273);
    bb2->setObjectName(QStringLiteral("bb2"));
    connect(bb2, &QPushButton::clicked, this, [this] { chooseTemplate(); });
    for (QPushButton* b : { bb1, bb2 })
        b->setAutoDefault(false);
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("statusCB"));
    uiTexts().items(m_status, { 1280, 1281, 1282 });
    m_grid = uiTexts().caption(new QCheckBox(this), 5274);
    m_grid->setObjectName(QStringLiteral("cb_grid"));
    QFormLayout* general = forms[General];
    general->addRow(uiTexts().label(5251, this), m_name);
    general->addRow(uiTexts().label(5266, this), m_description);
    general->addRow(uiTexts().label(5271, this), m_pageTypes);
    auto* formatRow = new QHBoxLayout;
    formatRow->addWidget(m_pText, 1);
    formatRow->addWidget(bb1);
    general->addRow(uiTexts().label(5272, this), formatRow);
    auto* templateLabel = uiTexts().label(11202, this);
    auto* templateRow = new QWidget(this);
    auto* templateLayout = new QHBoxLayout(templateRow);
    templateLayout->setContentsMargins(0, 0, 0, 0);
    templateLayout->addWidget(m_pMallText, 1);
    templateLayout->addWidget(bb2);
    general->addRow(templateLabel, templateRow);
    m_templateRow = { templateLabel, templateRow };
    general->addRow(uiTexts().label(5262, this), m_status);
    general->addRow(QString(), m_grid);

    // The numbers of every page, each with its unit label when it is a length.
    m_pmBox = uiTexts().caption(new QCheckBox(this), 2275);
    m_pmBox->setObjectName(QStringLiteral("pmBox"));
    connect(m_pmBox, &QCheckBox::toggled, this, [this](bool on) { set_margin_use(on); });
    for (int i = 0; i < 4; ++i) {
        m_list12[size_t(i)] = uiTexts().caption(new QCheckBox(this), 4642 + i);
        m_list12[size_t(i)]->setObjectName(
            i == 0 ? QStringLiteral("list12CB") : QStringLiteral("list12CB%1").arg(i + 1));
    }
    // The first box rules the other three: while it is checked they are disabled, but they keep
    // their own checks.
    connect(m_list12[0], &QCheckBox::toggled, this, [this](bool on) {
        for (size_t i = 1; i < 4; ++i)
            m_list12[i]->setEnabled(!on);
    });
    m_list17 = uiTexts().caption(new QCheckBox(this), 4646);
    m_list17->setObjectName(QStringLiteral("list17CB"));
    connect(m_list17, &QCheckBox::toggled, this, [this] { LBox_byta(); });
    m_createGroups = uiTexts().caption(new QCheckBox(this), 2217);
    m_createGroups->setObjectName(QStringLiteral("skapaG"));
    m_gridHeading = new QLabel(this);
    forms[Grid]->addRow(m_gridHeading);
    // Builds one number field per table entry, in table order. Other controls are slotted in at
    // fixed names: the margin box before margUp, the check boxes before list_radGrupp17, the label
    // styles after kolY. Renaming one of these entries loses the place of its controls, and
    // without kolY fill() would meet null combo boxes.
    for (const drawingHeadValue& v : drawing_head_values()) {
        const QString control = QString::fromLatin1(v.control);
        if (v.scope == DrawingHeadScope::Margins && control == QLatin1String("margUp"))
            forms[Frame]->addRow(m_pmBox);
        if (control == QLatin1String("list_radGrupp17")) {
            for (QCheckBox* box : m_list12)
                forms[List]->addRow(box);
            forms[List]->addRow(m_list17);
        }
        auto* edit = new NumberEdit(this);
        edit->setObjectName(control);
        edit->setDecimals(v.length ? 4 : 0);
        edit->setRange(v.minimum, v.maximum);
        edit->setValue(v.initial);
        m_values.insert(control, edit);
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(edit, 1);
        if (v.length) {
            auto* unit = new QLabel(row);
            m_unitLabels.append(unit);
            layout->addWidget(unit);
        }
        auto* label = uiTexts().label(v.labelText, this);
        forms[size_t(v.page)]->addRow(label, row);
        m_valueLabels.insert(control, label);
        // A field has two keys: margUp finds its label, margUp+ the row with the number, since
        // hiding it takes both widgets.
        m_valueLabels.insert(control + QLatin1Char('+'), row);
        if (control == QLatin1String("kolY")) {
            m_columnLabels = new QComboBox(this);
            m_columnLabels->setObjectName(QStringLiteral("cbX"));
            m_rowLabels = new QComboBox(this);
            m_rowLabels->setObjectName(QStringLiteral("cbY"));
            for (QComboBox* box : { m_columnLabels, m_rowLabels })
                uiTexts().items(box, { 4653, 4654, 4655 }); // label styles 0, 1 and 2
            forms[Frame]->addRow(uiTexts().label(5283, this), m_columnLabels);
            forms[Frame]->addRow(uiTexts().label(5284, this), m_rowLabels);
        }
    }
    forms[Grid]->addRow(m_createGroups);

    m_created = new QLabel(this);
    m_created->setObjectName(QStringLiteral("created"));
    m_modified = new QLabel(this);
    m_modified->setObjectName(QStringLiteral("modified"));
    forms[Dates]->addRow(uiTexts().label(5263, this), m_created);
    forms[Dates]->addRow(uiTexts().label(5264, this), m_modified);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttonRow());
}

// Depends on the item texts that run() builds, number first; no selection counts as type 0.
qint32 TritH_prop::selectedPageType() const
{
    return m_pageTypes->currentIndex() < 0 ? 0 : leadingNumber(m_pageTypes->currentText());
}

// Hides or shows the margin rows without touching their numbers, so take() still returns them when
// the box is off.
void TritH_prop::set_margin_use(bool visible)
{
    for (const char* control : { "margUp", "margRight", "margLower", "margLef" }) {
        const QString name = QString::fromLatin1(control);
        m_valueLabels.value(name)->setVisible(visible);
        m_valueLabels.value(name + QLatin1Char('+'))->setVisible(visible);
    }
}

// Fits the dialog to the page type; runs when the type changes, when m_list17 is toggled and from
// run(). Hidden fields keep their values. Type 12, for example, shows the four m_list12 boxes,
// type 73 shows m_createGroups.
void TritH_prop::LBox_byta()
{
    const qint32 t = selectedPageType();
    for (QCheckBox* box : m_list12)
        box->setVisible(t == 12);
    m_list17->setVisible(drawing_head_has_second_table(t));
    // Both conditions count: a check left from another type must not bring up second table rows
    // for a type without such a table.
    const bool second = drawing_head_has_second_table(t) && m_list17->isChecked();
    for (const drawingHeadValue& v : drawing_head_values()) {
        if (v.scope != DrawingHeadScope::SecondTable)
            continue;
        const QString name = QString::fromLatin1(v.control);
        m_valueLabels.value(name)->setVisible(second);
        m_valueLabels.value(name + QLatin1Char('+'))->setVisible(second);
    }
    const QString unit = library_length_unit_name(1);
    for (QLabel* label : m_unitLabels)
        label->setText(unit);
    // A drawing template refers to a page format only and has no frame of its own.
    for (QWidget* w : m_templateRow)
        w->setVisible(drawing_head_has_frame(t));
    set_tab_visible(*m_tabs, Frame, drawing_head_has_frame(t));
    set_tab_visible(*m_tabs, List, drawing_head_has_list(t));
    set_tab_visible(*m_tabs, Grid, drawing_head_has_grid(t));
    m_createGroups->setVisible(t == 73);
    // The page type itself is the index into sidaTyp_names, so only types with an entry there may
    // have a grid page.
    if (drawing_head_has_grid(t)) {
        m_gridHeading->setText(lang_get_text(t == 15 ? 2215 : 2216, m_language));
        m_tabs->setTabText(Grid, sidaTyp_names[size_t(t)]);
    }
}

// res_PF_bibID holds either kind of reference in one number: a page format as its id, a template
// as its id plus kDrawingTemplateReference. Template 5 becomes kDrawingTemplateReference + 5, and
// run() subtracts the offset again. Setting one kind clears the other's text. With both arguments
// 0 the bare offset remains.
void TritH_prop::set_ritMall(qint32 pFormatID, qint32 mallID)
{
    if (pFormatID > 0) {
        res_PF_bibID = pFormatID;
        m_pText->setText(drawing_head_reference_name(pFormatID));
        m_pMallText->clear();
        m_templateTag = 0;
    } else {
        res_PF_bibID = mallID + kDrawingTemplateReference;
        m_pMallText->setText(drawing_head_reference_name(res_PF_bibID));
        m_templateTag = mallID;
        m_pText->clear();
    }
}

void TritH_prop::choosePageFormat()
{
    searchSymbib_reset_lists();
    // The present reference is passed on only if it is a page format; a template's number carries
    // the offset and is no object id, so 0 goes instead.
    const qint32 chosen
        = searchSymbib_choose(7, res_PF_bibID < kDrawingTemplateReference ? res_PF_bibID : 0, 0);
    if (chosen > 0 && !drawing_head_reference_name(chosen).isEmpty())
        set_ritMall(chosen, 0);
}

void TritH_prop::chooseTemplate()
{
    searchSymbib_reset_lists();
    // The name check below needs the reference with its offset, while set_ritMall() takes the
    // plain id and adds the offset itself.
    const qint32 chosen = searchSymbib_choose(8, qMax(m_templateTag, 0), 9);
    // Only a drawing template (page type 9) can be referred to.
    if (chosen > 0 && !drawing_head_reference_name(chosen + kDrawingTemplateReference).isEmpty())
        set_ritMall(0, chosen);
}

// Loads the controls apart from page type and page reference, which run() sets afterwards. A
// status or label style outside 0 to 2 falls back to 0.
void TritH_prop::fill(const drawingHeadProperties& p)
{
    m_name->setText(p.name);
    m_description->setText(p.description);
    m_status->setCurrentIndex(p.status >= 0 && p.status <= 2 ? int(p.status) : 0);
    m_grid->setChecked(p.gridOn);
    m_pmBox->setChecked(p.marginsUsed);
    for (size_t i = 0; i < 4; ++i)
        m_list12[i]->setChecked(p.list12[i]);
    // toggled is sent only when a check changes, so the enabled state is set here as well.
    for (size_t i = 1; i < 4; ++i)
        m_list12[i]->setEnabled(!p.list12[0]);
    // This may call LBox_byta() while the page type box still has its earlier selection; run()
    // calls it again once the type is set.
    m_list17->setChecked(p.secondTable);
    m_createGroups->setChecked(p.createGroups);
    m_columnLabels->setCurrentIndex(p.columnLabels >= 0 && p.columnLabels <= 2 ? int(p.columnLabels) : 0);
    m_rowLabels->setCurrentIndex(p.rowLabels >= 0 && p.rowLabels <= 2 ? int(p.rowLabels) : 0);
    const std::vector<drawingHeadValue>& values = drawing_head_values();
    // Values and fields pair by position in drawing_head_values(); the loop ends with the shorter
    // list.
    for (size_t i = 0; i < values.size() && i < p.values.size(); ++i)
        m_values.value(QString::fromLatin1(values[i].control))->setValue(p.values[i]);
    m_created->setText(library_date_text(p.created));
    m_modified->setText(library_date_text(p.modified));
}

// Starts from m_shown so that what cannot be edited here, such as the dates, comes back unchanged.
drawingHeadProperties TritH_prop::take() const
{
    drawingHeadProperties p = m_shown;
    p.name = m_name->text();
    p.description = m_description->text();
    p.pageType = selectedPageType();
    p.pageRef = res_PF_bibID;
    p.status = m_status->currentIndex();
    p.gridOn = m_grid->isChecked();
    p.marginsUsed = m_pmBox->isChecked();
    for (size_t i = 0; i < 4; ++i)
        p.list12[i] = m_list12[i]->isChecked();
    p.secondTable = m_list17->isChecked();
    p.createGroups = m_createGroups->isChecked();
    p.columnLabels = m_columnLabels->currentIndex();
    p.rowLabels = m_rowLabels->currentIndex();
    const std::vector<drawingHeadValue>& values = drawing_head_values();
    p.values.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        p.values[i] = m_values.value(QString::fromLatin1(values[i].control))->value();
    return p;
}

// Returns true when the dialog was accepted, and properties changes only then. The sign of id
// tells the cases apart: 0 is a new head, -1 a pasted one, above 0 the head being edited.
bool TritH_prop::run(drawingHeadProperties& properties, qint32 id)
{
    m_language = programSettings().languageIndex;
    applyButtonTexts();
    m_id = id;
    m_shown = properties;
    fill(properties);
    // The page types with their names; a head of a type without a row selects none.
    m_pageTypes->blockSignals(true);
    // With signals on, clear() and the first addItem() could run LBox_byta() on a half filled
    // list.
    m_pageTypes->clear();
    for (qint32 t : drawing_head_page_types())
        m_pageTypes->addItem(QStringLiteral("%1. %2").arg(t).arg(sidaTyp_names[size_t(t)]));
    m_pageTypes->setCurrentIndex(rowOfPageType(properties.pageType == 0 ? 1 : properties.pageType));
    m_pageTypes->blockSignals(false);
    LBox_byta();
    const qint32 ref = properties.pageRef;
    res_PF_bibID = ref;
    if (ref > 0 && ref < kDrawingTemplateReference)
        set_ritMall(ref, 0);
    else
        set_ritMall(0, ref >= kDrawingTemplateReference ? ref - kDrawingTemplateReference : 0);
    // fill() sets off the margin handler only if the box changed, so the rows are set here in
    // either case.
    set_margin_use(m_pmBox->isChecked());
    const bool isNew = id <= 0;
    const int title = id == 0 ? 1203 : id < 0 ? 1201 : 1202;
    setWindowTitle(lang_get_text_params(title, m_language, lang_get_text(225, m_language)));
    // A pasted head counts as new too: its copied status and dates are not shown, and the status
    // stays locked at the first choice.
    if (isNew) {
        m_status->setCurrentIndex(0);
        m_created->clear();
        m_modified->clear();
    }
    m_status->setEnabled(!isNew);
    // okClick() closes with 1, after leaving the checked values in m_shown.
    if (showCentred() != 1)
        return false;
    properties = m_shown;
    return true;
}

// Closes the dialog only when the check reports no error; otherwise the messages come one after
// another and the input stays. Name and description are written back from p, so the fields show
// them as the check left them.
void TritH_prop::okClick()
{
    drawingHeadProperties p = take();
    const QList<int> errors = drawing_head_check(p, m_id);
    m_name->setText(p.name);
    m_description->setText(p.description);
    for (int error : errors)
        errorMsg().visa(error);
    if (!errors.isEmpty())
        return;
    m_shown = p;
    done(1);
}

namespace
{
constexpr int kErrorHeadCopy = 308;

FirstUseForm<TritH_prop>& formHolder()
{
    static FirstUseForm<TritH_prop> form;
    return form;
}
} // namespace

TritH_prop& ritHuvud_form()
{
    return formHolder().get();
}

void destroyDrawingHeadForm()
{
    formHolder().destroy();
}

// Returns 0 when the dialog is cancelled, otherwise the result of the store. The library is marked
// changed and the tree updated only for an id above 0.
qint32 ritHuvud_new(qint32 pageType)
{
    drawingHeadProperties p = drawing_head_defaults(pageType, symbib_get_default_pappersformat(1));
    TritH_prop& form = ritHuvud_form();
    form.helpContext = 3820;
    if (!form.run(p, 0))
        return 0;
    const qint32 id = drawing_head_store(0, p, QDateTime::currentDateTime());
    if (id > 0) {
        symbib_set_changed(true);
        symbib_tree_show_object(id);
    }
    return id;
}

qint32 ritHuvud_edit(qint32 id)
{
    // The object open in the editor is stored first and shown again afterwards as it now is:
    // the header edited may be that one.
    const OpenLibraryObject open = open_library_object();
    if (!ready_for_library_command())
        return 0;
    drawingHeadProperties p;
    if (!drawing_head_load(id, p))
        return 0;
    TritH_prop& form = ritHuvud_form();
    form.helpContext = drawing_head_help_context(p.pageType);
    if (!form.run(p, id))
        return 0;
    const qint32 stored = drawing_head_store(id, p, QDateTime::currentDateTime());
    if (stored > 0) {
        symbib_set_changed(true);
        symbib_tree_show_object(stored);
    }
    // Comes after the store, so the reopened object has the new properties; it is reopened even
    // when the store gave no id.
    if (open.id > 0)
        reopen_library_object(open);
    return stored;
}

bool ritHuvud_copy(qint32 id)
{
    if (drawing_head_copy(id))
        return true;
    errorMsg().visa(kErrorHeadCopy);
    return false;
}

// The dialog edits the copied properties, while the graphics go past it straight to the store. The
// id -1 makes run() treat the head as pasted. Nothing to paste, or a cancel, gives 0.
qint32 ritHuvud_paste()
{
    if (!ready_for_library_command())
        return 0;
    drawingHeadProperties p;
    drawingHeadGraphics graphics;
    if (!drawing_head_from_copy(p, graphics))
        return 0;
    TritH_prop& form = ritHuvud_form();
    form.helpContext = drawing_head_help_context(p.pageType);
    if (!form.run(p, -1))
        return 0;
    return drawing_head_store(-1, p, QDateTime::currentDateTime(), graphics);
}
