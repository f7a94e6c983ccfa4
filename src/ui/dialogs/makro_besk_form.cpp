// The macro description dialog.
#include "ui/dialogs/makro_besk_form.h"

#include "model/language_texts.h"
#include "model/program_settings.h"
#include "ui/dialog_keys.h"
#include "ui/first_use_form.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/ui_language.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// One text serves as both the window title and the label above the field.
constexpr int kCaption = 2000;

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

} // namespace

TmakroBesk::TmakroBesk(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("makroBesk"));
    setWindowFlag(Qt::Tool);
    label = new QLabel(this);
    makroBeskrivning = new QLineEdit(this);
    makroBeskrivning->setObjectName(QStringLiteral("makroBeskrivning"));
    OK = new QPushButton(this);
    OK->setObjectName(QStringLiteral("OK"));
    av = new QPushButton(this);
    av->setObjectName(QStringLiteral("av"));
    hlp = new QPushButton(this);
    hlp->setObjectName(QStringLiteral("hlp"));
    // Enter is handled by the form itself, so no button is the default one.
    for (QPushButton* b : { OK, av, hlp })
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(av);
    buttons->addWidget(hlp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(makroBeskrivning);
    layout->addLayout(buttons);
    setMinimumWidth(400);

    connect(OK, &QPushButton::clicked, this, &TmakroBesk::OKClick);
    connect(av, &QPushButton::clicked, this, &TmakroBesk::avClick);
    connect(hlp, &QPushButton::clicked, this, &TmakroBesk::hlpClick);
    applyTexts();
    // The callback ignores the texts it is given and runs applyTexts, which looks them up itself.
    // The direct call before it fills the controls for the first showing.
    register_ui_language_window(QStringLiteral("TmakroBesk"), this, [this](const UiTexts&) { applyTexts(); });
}

void TmakroBesk::applyTexts()
{
    setWindowTitle(text(kCaption));
    label->setText(text(kCaption));
    OK->setText(text(1100));
    av->setText(text(1101));
    hlp->setText(text(1102));
}

// The trimmed text goes back into the field because the field is the result: "  pump " becomes
// "pump". A field of blanks becomes empty and is still accepted with 1.
void TmakroBesk::OKClick()
{
    makroBeskrivning->setText(makroBeskrivning->text().trimmed());
    done(1);
}

// Leaves the typed text as it stands. reject() is routed here too, so closing the window also
// gives 2 and not QDialog's own 0.
void TmakroBesk::avClick()
{
    done(2);
}

void TmakroBesk::hlpClick()
{
    show_help_context(helpContext);
}

// Keys that are not taken as OK or Cancel go on to QDialog, which would otherwise never see them.
void TmakroBesk::keyPressEvent(QKeyEvent* event)
{
    if (!take_ok_cancel_key(
            event, [this] { OKClick(); }, [this] { avClick(); }))
        QDialog::keyPressEvent(event);
}

namespace
{
// The holder is a local static, built at the first call. makroBesk and destroyMakroBesk both come
// through here and so act on the same form.
FirstUseForm<TmakroBesk>& makroBeskHolder()
{
    static FirstUseForm<TmakroBesk> form;
    return form;
}
} // namespace

TmakroBesk& makroBesk()
{
    return makroBeskHolder().get();
}

void destroyMakroBesk()
{
    makroBeskHolder().destroy();
}
