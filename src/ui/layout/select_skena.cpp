// The DIN rail and cable duct dialogs and the commands that show them.
#include "ui/layout/select_skena.h"

#include "editor/editor_commands.h"
#include "editor/grips.h"
#include "editor/object_dialog_view.h"
#include "editor/tool_setters.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "layout/rails_ducts.h"
#include "model/bib_id.h"
#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"
#include "render/page_view_services.h"
#include "ui/first_use_form.h"
#include "ui/layout/layout_service_ui.h"
#include "ui/library/preview_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/number_edit.h"
#include "ui/shell/open_document_ui.h"
#include "ui/ui_text_table.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace
{

constexpr int kSearchRails = 13;
constexpr int kSearchDucts = 14;
constexpr int kNoRailError = 291;
constexpr int kNoDuctError = 289;
constexpr int kHelpRail = 660;
constexpr int kHelpDuct = 670;
constexpr int kCaptionNew = 1200;
constexpr int kCaptionEdit = 1202;
constexpr int kRailGroupName = 228;
constexpr int kDuctGroupName = 229;
constexpr int kToolPlaceRail = 210;
constexpr int kToolPlaceDuct = 217;
// A qint32 in these units reaches 2147483647, or 214748.3647 mm. That bound sets the upper limit
// of the length field in RailDuctForm.
constexpr double kWorldPerMm = 10000.0;

// The language index is read at each call, so a caption built when a dialog is shown follows the
// language in force at that moment.
QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

QString caption(int form, int group)
{
    return lang_get_text_params(form, programSettings().languageIndex, text(group));
}

// Rounds to the nearest unit, because a product such as 12.3456 * 10000 may land just below 123456
// in floating point and a plain cast would then lose one unit. The result fits a qint32 as long as
// the millimetres stay within the field's range.
qint32 worldLength(double mm)
{
    return qint32(std::lround(mm * kWorldPerMm));
}

struct Forms {
    FirstUseForm<TselectSkena> rail;
    FirstUseForm<TselectKKanal> duct;
};

// The holder is a function-local static, so it is constructed at the first call and both dialogs
// are reached through the same instance.
Forms& forms()
{
    static Forms f;
    return f;
}

} // namespace

// The derived constructors supply what differs between rails and ducts: the kind a definition must
// have, the search category and the message for a missing choice. They also name and caption the
// rotation buttons, which are created here without text.
RailDuctForm::RailDuctForm(qint32 kind, int searchCategory, int missingError, QWidget* parent)
    : FormBase(parent)
    , m_kind(kind)
    , m_searchCategory(searchCategory)
    , m_missingError(missingError)
{
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    auto readOnly = [this](const char* name, int maxLength) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        edit->setMaxLength(maxLength);
        return edit;
    };
    m_name = readOnly("snamn", 20);
    m_description = readOnly("sBesk", 255);
    m_choose = new QPushButton(QStringLiteral("..."), this);
    m_choose->setObjectName(QStringLiteral("bb1"));
    m_length = new NumberEdit(this);
    m_length->setObjectName(QStringLiteral("lengd"));
    m_length->setDecimals(4);
    // The maximum gives 214748 * 10000 = 2147480000 units, just inside a qint32. The minimum of
    // 0.0001 mm is exactly one unit, so a length in range does not round to zero.
    m_length->setRange(0.0001, 214748);
    m_lengthCaption = new QLabel(this);
    m_lengthCaption->setObjectName(QStringLiteral("n0"));
    m_unit = new QLabel(this);
    m_unit->setObjectName(QStringLiteral("m0"));
    m_preview = uiTexts().caption(new QPushButton(this), 1103);
    m_preview->setObjectName(QStringLiteral("fg"));
    // The index carries the angle: button i stands for i * 90 degrees. setRotation, okClick and
    // both refreshPreview overrides rely on this order.
    for (size_t i = 0; i < m_rotations.size(); ++i)
        m_rotations[i] = new QRadioButton(this);
    m_rotations[0]->setChecked(true);
    uiTexts().other([this](const UiTexts& t) { str_missing = t(2329); });

    auto* grid = new QGridLayout;
    grid->addWidget(m_name, 0, 0);
    grid->addWidget(m_choose, 0, 1);
    grid->addWidget(m_description, 1, 0, 1, 2);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(m_lengthCaption);
    lengthRow->addWidget(m_length);
    lengthRow->addWidget(m_unit);
    grid->addLayout(lengthRow, 2, 0, 1, 2);
    auto* rotationRow = new QHBoxLayout;
    for (QRadioButton* button : m_rotations)
        rotationRow->addWidget(button);
    grid->addLayout(rotationRow, 3, 0, 1, 2);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    // Kept for the duct constructor, which reaches the rotation row at grid position (3, 0) and
    // adds its own rows at row 4. Moving rows here means changing it there as well.
    m_layout = grid;
    auto* buttons = buttonRow();
    buttons->insertWidget(0, m_preview);
    column->addLayout(buttons);
    applyButtonTexts();

    // The lambdas call the virtual refreshPreview when the user acts, long after construction, so
    // the override of the concrete dialog runs.
    connect(m_choose, &QPushButton::clicked, this, [this] { choose(); });
    connect(m_preview, &QPushButton::clicked, this, [this] { refreshPreview(true); });
    connect(m_length, &NumberEdit::editingFinished, this, [this] { refreshPreview(false); });
    // clicked comes from the user and not from setChecked, so loading a rotation through
    // setRotation does not redraw the preview.
    for (QRadioButton* button : m_rotations)
        connect(button, &QRadioButton::clicked, this, [this] { refreshPreview(false); });
}

void RailDuctForm::setRotation(qint32 degrees)
{
    // Qt does not let the checked button of an auto-exclusive group be unchecked, so exclusivity
    // is lifted while the states are written. Without this an unsupported angle would leave the
    // former button checked.
    for (QRadioButton* button : m_rotations)
        button->setAutoExclusive(false);
    // For 180 the comparison holds at i = 2. For 45 it holds nowhere, and okClick then keeps the
    // dialog open until a button is chosen.
    for (size_t i = 0; i < m_rotations.size(); ++i)
        m_rotations[i]->setChecked(qint32(i) * 90 == degrees);
    for (QRadioButton* button : m_rotations)
        button->setAutoExclusive(true);
}

void RailDuctForm::setLengthMm(double mm)
{
    m_length->setValue(mm);
}

double RailDuctForm::lengthMm() const
{
    return m_length->value();
}

// The kept bibID is looked up again at each showing, so a definition that no longer resolves is
// cleared before the user sees the dialog. The return value is the one given to done(), 1 from
// okClick.
int RailDuctForm::showDialog()
{
    show_edit_decimals(m_length);
    showChoice();
    return showCentred();
}

// A positive id is enough here because showChoice sets bibID to 0 when it finds no definition of
// the right kind.
bool RailDuctForm::chosen() const
{
    return bibID > 0;
}

void RailDuctForm::showChoice()
{
    m_lengthCaption->setText(text(2354));
    const qint32 library = bibID_get_library(bibID);
    const qint32 record = bibID_get_record(bibID);
    // The library and record numbers are checked before the header is read, so an id out of range
    // goes straight to the clearing part below.
    if (bibID > 0 && library >= 1 && library <= 10 && record >= 2) {
        const symbolBib_v200 h = symbib_get_symbolBib(int(library), record);
        // The rail dialog names the library's unit whenever the number is a valid one.
        if (m_kind == symbibTyp_dinRail || h.typ == m_kind)
            m_unit->setText(symbib_get_default_enhet_name(int(library)));
        if (h.typ == m_kind) {
            m_name->setText(
                bibID_prefix_name(programSettings().computerSetting.showSID, bibID, h.symbolNamn));
            m_description->setText(translation_get_text(int(library), -1, h.beskrivning));
            // The pointer refers to the local header h and is valid during this call alone; an
            // override has to copy what it needs.
            definitionShown(&h);
            return;
        }
    }
    // Reached both for an id out of range and for a definition of another kind. The derived dialog
    // is told first, so that it drops the sizes of the former definition along with the texts.
    definitionShown(nullptr);
    m_name->setText(str_missing);
    m_description->clear();
    m_unit->clear();
    bibID = 0;
}

void RailDuctForm::choose()
{
    // The present choice is passed along to the search, and a result of 0 or less leaves it
    // unchanged.
    const qint32 picked = searchSymbib_pick_modal(m_searchCategory, bibID, m_kind);
    if (picked > 0) {
        const qint32 before = bibID;
        bibID = picked;
        showChoice();
        // showChoice has rejected the picked definition and zeroed bibID. The former choice is put
        // back and shown again, so a wrong pick does not cost the user the previous one.
        if (bibID == 0) {
            bibID = before;
            showChoice();
        }
    }
    refreshPreview(false);
}

// Writes the fields that the commands read after run() has returned 1. A refused OK returns
// without calling done(), so the dialog stays open.
void RailDuctForm::okClick()
{
    langd = worldLength(m_length->value());
    int selected = -1;
    for (size_t i = 0; i < m_rotations.size(); ++i)
        if (m_rotations[i]->isChecked())
            selected = int(i);
    // No button is checked after setRotation was given an angle other than 0, 90, 180 or 270. This
    // return shows no message.
    if (selected < 0)
        return;
    if (!chosen()) {
        errorMsg().visa(m_missingError);
        return;
    }
    rotation = selected * 90;
    done(1);
}

// The preview belongs to the choice being made, so it goes away with the dialog.
// previewFormIfCreated is used so that closing does not create a preview window just to hide it.
void RailDuctForm::hideEvent(QHideEvent* event)
{
    if (TPreview* preview = previewFormIfCreated())
        preview->hide();
    FormBase::hideEvent(event);
}

TselectSkena::TselectSkena(QWidget* parent)
    : RailDuctForm(symbibTyp_dinRail, kSearchRails, kNoRailError, parent)
{
    setObjectName(QStringLiteral("TselectSkena"));
    setWindowFlag(Qt::Tool);
    helpContext = kHelpRail;
    static constexpr std::array<const char*, 4> names { "rb0", "rb90", "rb180", "rb270" };
    for (size_t i = 0; i < m_rotations.size(); ++i) {
        m_rotations[i]->setObjectName(QLatin1String(names[i]));
        // The captions are consecutive texts, 2350 for 0 degrees up to 2353 for 270, in the order
        // of the buttons.
        uiTexts().caption(m_rotations[i], 2350 + int(i));
    }
    setLengthMm(200);
    resize(451, 272);
}

int TselectSkena::run()
{
    // The caption is settled before showDialog, whose showChoice may still clear a bibID that no
    // longer resolves.
    setWindowTitle(caption(bibID != 0 ? kCaptionEdit : kCaptionNew, kRailGroupName));
    return showDialog();
}

// With force, from the preview button, the window is created if needed and shown. Without it,
// after a change in a field, an open preview is updated and a closed one stays closed.
void TselectSkena::refreshPreview(bool force)
{
    TPreview* preview = force ? &previewForm() : previewFormIfCreated();
    if (!preview || (!force && !preview->isVisible()))
        return;
    for (size_t i = 0; i < m_rotations.size(); ++i)
        if (m_rotations[i]->isChecked())
            preview->rotation = qint32(i) * 90;
    // The rotation above is handed over even without a chosen definition, but there is nothing to
    // draw until one is chosen.
    if (!chosen())
        return;
    // Earlier selections are cleared first, because the same preview window serves rails and ducts
    // and each selects its object through different fields.
    preview->clearSelectors();
    preview->selectSkenaBibID_langd = worldLength(lengthMm());
    preview->selectSkenaBibID = bibID;
    preview_show_for(this);
    preview->selectSkenaUppdatera();
}

TselectKKanal::TselectKKanal(QWidget* parent)
    : RailDuctForm(symbibTyp_cableDuct, kSearchDucts, kNoDuctError, parent)
{
    setObjectName(QStringLiteral("TselectKKanal"));
    helpContext = kHelpDuct;
    static constexpr std::array<const char*, 4> names { "gr0", "gr90", "gr180", "gr270" };
    for (size_t i = 0; i < m_rotations.size(); ++i) {
        m_rotations[i]->setObjectName(QLatin1String(names[i]));
        uiTexts().caption(m_rotations[i], 2261 + int(i));
    }
    kanalUtseende = new QComboBox(this);
    kanalUtseende->setObjectName(QStringLiteral("kanalUtseende"));
    uiTexts().items(kanalUtseende, { 1640, 1641, 1642, 1643, 1644, 1645, 1646, 1647 });
    textUtseende = new QComboBox(this);
    textUtseende->setObjectName(QStringLiteral("textUtseende"));
    uiTexts().items(textUtseende, { 1630, 1631, 1632, 1633, 1634, 1635 });
    kanalUtseende->setCurrentIndex(1);
    textUtseende->setCurrentIndex(1);
    // commonLayout returns the grid built by the base constructor as a plain QLayout. The cast is
    // valid because m_layout is assigned nothing else.
    auto* grid = static_cast<QGridLayout*>(commonLayout());
    auto* looks = new QGridLayout;
    // The rotation buttons read "Rotation" before them; the list of duct looks keeps a caption of
    // its own ("Duct"), since "Rotation" beside a list of looks would name the wrong choice.
    auto* rotationCaption = uiTexts().label(1609, this);
    rotationCaption->setObjectName(QStringLiteral("n2"));
    if (auto* rotationRow = qobject_cast<QBoxLayout*>(grid->itemAtPosition(3, 0)->layout()))
        rotationRow->insertWidget(0, rotationCaption);
    const std::array<int, 3> captions { 2265, 2266, 1610 };
    const std::array<const char*, 3> labelNames { "n1", "nKanal", "n3" };
    // The null entry makes the first caption a heading: it gets a label but no field beside it.
    const std::array<QWidget*, 3> fields { nullptr, kanalUtseende, textUtseende };
    for (size_t i = 0; i < captions.size(); ++i) {
        auto* label = uiTexts().label(captions[i], this);
        label->setObjectName(QLatin1String(labelNames[i]));
        looks->addWidget(label, int(i), 0);
        if (fields[i])
            looks->addWidget(fields[i], int(i), 1);
    }
    grid->addLayout(looks, 4, 0, 1, 2);
    setLengthMm(500);
    resize(451, 262);
    // Connected after the starting indexes are set, so the constructor itself does not call
    // refreshPreview.
    connect(kanalUtseende, &QComboBox::currentIndexChanged, this, [this] { refreshPreview(false); });
    connect(textUtseende, &QComboBox::currentIndexChanged, this, [this] { refreshPreview(false); });
}

int TselectKKanal::run(int captionText)
{
    setWindowTitle(caption(captionText, kDuctGroupName));
    return showDialog();
}

// Copies the sizes out of the header, which lives only as long as showChoice runs. Zeros stand for
// no definition, and refreshPreview takes a db_bredd below 1 as nothing to draw.
void TselectKKanal::definitionShown(const symbolBib_v200* header)
{
    db_bredd = header ? header->edit_gridSetting : 0;
    db_hojd = header ? header->edit_ySize : 0;
    db_textHojd = header ? header->info_symID : 0;
}

void TselectKKanal::refreshPreview(bool force)
{
    TPreview* preview = force ? &previewForm() : previewFormIfCreated();
    if (!preview || (!force && !preview->isVisible()))
        return;
    const qint32 length = worldLength(lengthMm());
    // Written before the check below, so the preview holds the new length even when no duct is
    // drawn.
    preview->kanalEgenskaper_res_langd = length;
    if (db_bredd < 1 || length < 1)
        return;
    qint32 degrees = 0;
    for (size_t i = 0; i < m_rotations.size(); ++i)
        if (m_rotations[i]->isChecked())
            degrees = qint32(i) * 90;
    const auto& project = doc().projectSetting;
    preview->clearSelectors();
    preview->rotation = degrees;
    // The length runs along x at 0 and 180 degrees and along y at 90 and 270. A duct 5000000 long
    // and 400000 wide gives sizeX 5000000 and sizeY 400000 at 0 degrees, and the two swapped at
    // 90.
    const bool along = degrees == 0 || degrees == 180;
    preview->sizeX = along ? length : db_bredd;
    preview->sizeY = along ? db_bredd : length;
    preview->selectKanalEgenskaperID = 1;
    preview->kanalEgenskaper_res_langd = length;
    preview->kanalEgenskaper_res_bredd = db_bredd;
    preview->kanalEgenskaper_res_hojd = db_hojd;
    preview->kanalEgenskaper_res_textHojd = db_textHojd;
    const int look = kanalUtseende->currentIndex();
    const int label = textUtseende->currentIndex();
    // Index 1 is replaced by the project's own setting, while another index is passed on as it is.
    // The preview therefore shows the look the default stands for in this project.
    preview->kanalEgenskaper_res_kanalUtseende = look == 1 ? project.kabelkanal_utseende : look;
    preview->kanalEgenskaper_res_textUtseende = label == 1 ? project.kabelkanal_text : label;
    preview_show_for(this);
    preview->selectKanalEgenskaperUppdatera();
}

TselectSkena& selectSkena()
{
    return forms().rail.get();
}

TselectKKanal& selectKKanal()
{
    return forms().duct.get();
}

// Drops both dialogs together with the choices they remember.
void destroySelectSkena()
{
    forms().rail.destroy();
    forms().duct.destroy();
}

// The running tool is cancelled before the dialog opens. After OK the template is emptied and the
// rail drawn into it, and the placing tool is armed only when that drawing succeeded; the other
// ways out redraw the screen.
void infoga_skena_dialog()
{
    cancel_tool();
    TselectSkena& dialog = selectSkena();
    if (dialog.run() != 1) {
        redraw_screen();
        return;
    }
    empty_placing_template();
    if (!draw_skena(true, 0, 0, dialog.bibID, 0, dialog.rotation, dialog.langd)) {
        redraw_screen();
        return;
    }
    arm_placing_tool(kToolPlaceRail);
}

void infoga_kabelkanal_dialog()
{
    cancel_tool();
    TselectKKanal& dialog = selectKKanal();
    if (dialog.run(kCaptionNew) != 1) {
        redraw_screen();
        return;
    }
    // The looks are stored outside the dialog before the duct is drawn, because the placing click
    // comes after this function has returned.
    RailDuctChoice& choice = ductPlacementChoice();
    choice.ductAppearance = dialog.kanalUtseende->currentIndex();
    choice.textAppearance = dialog.textUtseende->currentIndex();
    empty_placing_template();
    // The duct is built with the project's looks; the click stores the dialog's.
    if (!draw_kabelkanal(true, 0, 0, dialog.bibID, 0, dialog.rotation, dialog.langd, 1, 1)) {
        redraw_screen();
        return;
    }
    // The floating duct has set its tool.
    arm_placing_tool(kToolPlaceDuct);
}

// Loads the row into the shared dialog and, after OK, hands the new values to
// apply_skena_properties, whose result is returned. A row out of range, an inactive row and a
// cancelled dialog give false and change nothing on the page. The next insert offers the values
// loaded here.
bool edit_skena_properties(bool withUndo, int row)
{
    if (row <= 0 || row >= familyRowCount<pageSkena>())
        return false;
    const pageSkena r = get_pageSkena(row);
    if (!r.aktiv)
        return false;
    TselectSkena& dialog = selectSkena();
    dialog.bibID = r.value1;
    dialog.rotation = r.value3;
    dialog.setRotation(r.value3);
    dialog.langd = r.value2;
    // Turns world units back into millimetres: 2000000 becomes 200 and 1234567 becomes 123.4567,
    // which the field's four decimals hold exactly.
    dialog.setLengthMm(r.value2 / kWorldPerMm);
    objectDialogView().showEditPointer(r.x1, r.y1);
    if (dialog.run() != 1) {
        redraw_screen();
        return false;
    }
    RailDuctChoice choice;
    choice.bibID = dialog.bibID;
    choice.rotation = dialog.rotation;
    choice.length = dialog.langd;
    return apply_skena_properties(withUndo, row, choice);
}

bool edit_kabelkanal_properties(bool withUndo, int row)
{
    if (row <= 0 || row >= familyRowCount<pageKanal>())
        return false;
    const pageKanal r = get_pageKanal(row);
    if (!r.aktiv)
        return false;
    TselectKKanal& dialog = selectKKanal();
    dialog.bibID = r.value1;
    // Only the button is set here. okClick writes dialog.rotation from the checked button before
    // run() can return 1, so the value read below is current.
    dialog.setRotation(r.rotation);
    dialog.setLengthMm(r.langd / kWorldPerMm);
    // The stored looks are used directly as list positions, so the order of the items in the
    // constructor is tied to the stored values.
    dialog.kanalUtseende->setCurrentIndex(r.kanalUtseende);
    dialog.textUtseende->setCurrentIndex(r.textUtseende);
    objectDialogView().showEditPointer(r.x1, r.y1);
    if (dialog.run(kCaptionEdit) != 1) {
        redraw_screen();
        return false;
    }
    RailDuctChoice choice;
    choice.bibID = dialog.bibID;
    choice.rotation = dialog.rotation;
    choice.length = dialog.langd;
    choice.ductAppearance = dialog.kanalUtseende->currentIndex();
    choice.textAppearance = dialog.textUtseende->currentIndex();
    return apply_kabelkanal_properties(withUndo, row, choice);
}
