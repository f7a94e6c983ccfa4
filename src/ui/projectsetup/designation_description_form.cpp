// The description dialog of one designation.
#include "ui/projectsetup/designation_description_form.h"

#include "model/designation_merge.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "ui/first_use_form.h"
#include "ui/line_break_keys.h"
#include "ui/shell/ui_language.h"
#include "ui/translation_mark.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{

// Edits the name and description of one designation in a shared dialog that is reused between
// openings. edit_designation_description sets typ and filID before FormShow loads the row, and
// okClick writes the fields back for that same pair. The texts as loaded are kept beside the
// fields, so OK can tell its caller whether anything changed. Captions follow the interface
// language through a registration that lasts as long as the form.
constexpr int kHelpContext = 137;
constexpr int kNameText = 633;
constexpr int kDescriptionText = 634;
// The captions by kind: installation, location, function.
constexpr int kCaptionTexts[] = { 630, 631, 632 };

QString languageText(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

DesignationKind kindOf(int typ)
{
    // Maps typ 1 to 3 onto enum values 0 to 2 without a range check; FormShow turns other values
    // away before it calls this.
    return DesignationKind(typ - 1);
}

} // namespace

TeditDesc::TeditDesc(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("editDesc"));
    setButtonNames(QStringLiteral("OK"), QStringLiteral("AV"), QStringLiteral("hlp"));
    helpContext = kHelpContext;
    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("m0"));
    m_short = new QLineEdit(this);
    m_short->setObjectName(QStringLiteral("short"));
    m_descriptionLabel = new QLabel(this);
    m_descriptionLabel->setObjectName(QStringLiteral("m1"));
    m_description = new QLineEdit(this);
    m_description->setObjectName(QStringLiteral("description"));
    // A description may run over several lines: Ctrl+Enter types the line-break marker.
    insert_line_break_on_ctrl_enter(m_description);
    m_translated = new_translation_mark(this, "sh_t1");
    auto* descriptionRow = new QHBoxLayout;
    descriptionRow->addWidget(m_description, 1);
    descriptionRow->addWidget(m_translated);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_short);
    layout->addWidget(m_descriptionLabel);
    layout->addLayout(descriptionRow);
    layout->addStretch();
    layout->addLayout(buttonRow());
    setMinimumWidth(320);
    applyTexts();
    register_ui_language_form(QStringLiteral("TeditDesc"), [this](const UiTexts&) { applyTexts(); });
}

TeditDesc::~TeditDesc()
{
    // The registered callback captures this, so it must be gone before the form is; the name has
    // to match the one given in the constructor.
    unregister_ui_language_form(QStringLiteral("TeditDesc"));
}

void TeditDesc::applyTexts()
{
    m_nameLabel->setText(languageText(kNameText));
    m_descriptionLabel->setText(languageText(kDescriptionText));
    // The constructor calls this while typ is still 0, so the title waits for the call from
    // FormShow. For typ 2 it is text 631.
    if (typ >= 1 && typ <= 3)
        setWindowTitle(languageText(kCaptionTexts[typ - 1]));
    applyButtonTexts();
}

bool TeditDesc::FormShow()
{
    if (typ < 1 || typ > 3)
        return false;
    const std::optional<DesignationEditRow> row = designation_edit_row(kindOf(typ), filID);
    if (!row)
        return false;
    applyTexts();
    m_short->setText(row->name);
    m_description->setText(row->description);
    m_shownShort = row->name;
    m_shownDescription = row->description;
    show_translation_mark(m_translated, TranslatedIn::Project);
    return true;
}

void TeditDesc::okClick()
{
    // The trimmed texts go back into the fields first, so the comparison, the store and a dialog
    // that stays open all use the same text.
    m_short->setText(m_short->text().trimmed());
    m_description->setText(m_description->text().trimmed());
    // This only picks the result code. The store below runs for unchanged texts too, and a loaded
    // name with blanks at its ends counts as changed once trimmed.
    const bool changed = m_short->text() != m_shownShort || m_description->text() != m_shownDescription;
    if (!designation_store_one(kindOf(typ), filID, m_short->text(), m_description->text()))
        return;
    done(changed ? 1 : 2);
}

namespace
{
FirstUseForm<TeditDesc>& editDescHolder()
{
    static FirstUseForm<TeditDesc> form;
    return form;
}
} // namespace

TeditDesc& editDesc()
{
    return editDescHolder().get();
}

void destroyEditDesc()
{
    editDescHolder().destroy();
}

int edit_designation_description(int typ, int filID)
{
    TeditDesc& form = editDesc();
    form.typ = typ;
    form.filID = filID;
    // A designation that cannot be loaded gives the same result as an OK without changes, so the
    // caller has nothing to update.
    if (!form.FormShow())
        return 2;
    // The form is shared, so a result left from an earlier showing is cleared first.
    form.setResult(0);
    return form.showCentred();
}
