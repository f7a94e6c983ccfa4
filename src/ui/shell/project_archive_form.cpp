// The archive dialog and the Archive command.
#include "ui/shell/project_archive_form.h"

#include "formats/project_archive.h"
#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "ui/first_use_form.h"
#include "ui/form_base.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/ui_language.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{

// The language index is read at each call, so running applyTexts again is enough to bring the form
// into a newly chosen language.
QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

} // namespace

TformArkivera::TformArkivera(QWidget* parent)
    : FormBase(parent)
{
    asksBeforeDiscarding = false; // a choice or a run: Cancel loses no work
    setObjectName(QStringLiteral("formArkivera"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    m0 = new QLabel(this);
    m0->setObjectName(QStringLiteral("m0"));
    arkNamn = new QLineEdit(this);
    arkNamn->setObjectName(QStringLiteral("arkNamn"));
    gb1 = new QGroupBox(this);
    gb1->setObjectName(QStringLiteral("gb1"));
    sb_med = new QCheckBox(gb1);
    sb_med->setObjectName(QStringLiteral("sb_med"));
    // Set before the connect below, and clicked is not emitted by setChecked, so sb_medClick does
    // not run here; sb_comp starts enabled by default, which already matches the tick.
    sb_med->setChecked(true);
    sb_comp = new QCheckBox(gb1);
    sb_comp->setObjectName(QStringLiteral("sb_comp"));
    sb_comp->hide();
    auto* group = new QVBoxLayout(gb1);
    group->addWidget(sb_med);
    group->addWidget(sb_comp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m0);
    layout->addWidget(arkNamn);
    layout->addWidget(gb1);
    layout->addLayout(buttonRow());
    setMinimumWidth(460);
    // Code that changes the tick with setChecked must call sb_medClick itself, because clicked
    // reports the user's action and not a change of state.
    connect(sb_med, &QCheckBox::clicked, this, &TformArkivera::sb_medClick);
    applyTexts();
    register_ui_language_window(
        QStringLiteral("TformArkivera"), this, [this](const UiTexts&) { applyTexts(); });
}

void TformArkivera::applyTexts()
{
    setWindowTitle(text(4250));
    m0->setText(text(4251));
    gb1->setTitle(text(4252));
    sb_med->setText(text(4253));
    sb_comp->setText(text(4254));
    applyButtonTexts();
}

void TformArkivera::sb_medClick()
{
    sb_comp->setEnabled(sb_med->isChecked());
}

namespace
{
// The holder is a local static, constructed at the first call, and both formArkivera and
// destroyFormArkivera go through it, so they act on the same form.
FirstUseForm<TformArkivera>& formArkiveraHolder()
{
    static FirstUseForm<TformArkivera> form;
    return form;
}
} // namespace

TformArkivera& formArkivera()
{
    return formArkiveraHolder().get();
}

void destroyFormArkivera()
{
    formArkiveraHolder().destroy();
}

// Nothing here resets sb_med, so a form still alive from an earlier run keeps its tick, while the
// help context, texts and file name are set afresh.
void archive_projekt_dialog()
{
    TformArkivera& form = formArkivera();
    form.helpContext = 130;
    form.applyTexts();
    form.arkNamn->setText(archive_file_name());
    // The fields are read after the dialog has closed, so a name edited by the user replaces the
    // suggested one.
    if (show_dialog_centred(form) == 1)
        write_project_archive(form.arkNamn->text(), form.sb_med->isChecked(), true);
}
