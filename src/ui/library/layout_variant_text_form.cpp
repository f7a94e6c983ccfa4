// The layout symbol variant text dialog.
#include "ui/library/layout_variant_text_form.h"

#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "ui/control_names.h"
#include "ui/first_use_form.h"
#include "ui/ui_text_table.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{

// Edits one line of text in a modal dialog that is kept between uses. Each run refreshes the
// button texts and the title for the current language and loads the caller's text, and okClick
// checks the field before the dialog may close with 1.
FirstUseForm<TeditSymLayoutU>& instance()
{
    static FirstUseForm<TeditSymLayoutU> form;
    return form;
}

} // namespace

TeditSymLayoutU::TeditSymLayoutU(QWidget* parent)
    : FormBase(parent)
    , m_text(new QLineEdit(this))
{
    setObjectName(QStringLiteral("TeditSymLayoutU"));
    helpContext = 3070;
    auto* form = new QFormLayout;
    form->addRow(uiTexts().label(1459, this), m_text);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow());
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    name_row(m_text, QStringLiteral("beskrivning"), QStringLiteral("m0"));
}

bool TeditSymLayoutU::run(QString& text)
{
    applyButtonTexts();
    setWindowTitle(lang_get_text(655, programSettings().languageIndex));
    m_text->setText(text);
    m_text->setFocus();
    if (showCentred() != 1)
        return false;
    // The caller's string is written only after a result of 1, so a cancel leaves it as it was.
    text = m_text->text();
    return true;
}

void TeditSymLayoutU::okClick()
{
    // The trimmed text goes back into the field because run reads it there; a text of blanks
    // becomes empty and is refused.
    m_text->setText(m_text->text().trimmed());
    if (m_text->text().isEmpty()) {
        errorMsg().visa(260);
        return;
    }
    done(1);
}

TeditSymLayoutU& editSymLayoutU()
{
    return instance().get();
}

void destroyEditSymLayoutU()
{
    instance().destroy();
}
