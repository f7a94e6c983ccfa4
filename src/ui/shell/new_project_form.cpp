// The new-project dialog.
#include "ui/shell/new_project_form.h"

#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "session/new_project.h"
#include "session/project_settings_slots.h"
#include "session/standard_library_link.h"
#include "ui/dialog_keys.h"
#include "ui/first_use_form.h"
#include "ui/modal_runner.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/ui_language.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// Collects the parent folder, name, template and Standard library choice for a new project and
// hands them to create_new_project. The constructor builds the controls once, and applyTexts
// captions them there and again at each call of the registered language callback. Buttons and keys
// reach the same handlers, of which skapaClick and avClick end the dialog with results 1 and 2.
// One instance, made at first use, is shared through newProject until destroyNewProject deletes
// it.
QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

} // namespace

TnewProject::TnewProject(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("newProject"));
    setWindowFlag(Qt::Tool);
    bibliotekLabel = new QLabel(this);
    bibliotek = new QLineEdit(last_dialog_folder(DialogFolder::NewProject), this);
    bibliotek->setObjectName(QStringLiteral("bibliotek"));
    bibliotekBB = new QPushButton(QStringLiteral("..."), this);
    bibliotekBB->setObjectName(QStringLiteral("bibliotekBB"));
    newProjLabel = new QLabel(this);
    newProj = new QLineEdit(this);
    newProj->setObjectName(QStringLiteral("newProj"));
    copyProjectLabel = new QLabel(this);
    copyProject = new QLineEdit(this);
    copyProject->setObjectName(QStringLiteral("copyProject"));
    // Read-only, so the user can't type a path that skips the check_copy_source test in
    // tillvBBClick.
    copyProject->setReadOnly(true);
    tillvBB = new QPushButton(QStringLiteral("..."), this);
    tillvBB->setObjectName(QStringLiteral("tillvBB"));
    tillvRad = new QPushButton(QStringLiteral("x"), this);
    tillvRad->setObjectName(QStringLiteral("tillvRad"));
    standardLibrary = new QCheckBox(this);
    standardLibrary->setObjectName(QStringLiteral("standardLibrary"));
    skapa = new QPushButton(this);
    skapa->setObjectName(QStringLiteral("skapa"));
    av = new QPushButton(this);
    av->setObjectName(QStringLiteral("av"));
    hlp = new QPushButton(this);
    hlp->setObjectName(QStringLiteral("hlp"));
    // Enter is handled by the form itself, so no button is the default one.
    for (QPushButton* b : { bibliotekBB, tillvBB, tillvRad, skapa, av, hlp })
        b->setAutoDefault(false);
    for (QPushButton* b : { bibliotekBB, tillvBB, tillvRad })
        b->setFixedWidth(32);

    auto* grid = new QGridLayout;
    grid->addWidget(bibliotekLabel, 0, 0, 1, 3);
    grid->addWidget(bibliotek, 1, 0, 1, 2);
    grid->addWidget(bibliotekBB, 1, 2);
    grid->addWidget(newProjLabel, 2, 0, 1, 3);
    grid->addWidget(newProj, 3, 0, 1, 3);
    grid->addWidget(copyProjectLabel, 4, 0, 1, 3);
    grid->addWidget(copyProject, 5, 0);
    grid->addWidget(tillvBB, 5, 1);
    grid->addWidget(tillvRad, 5, 2);
    grid->addWidget(standardLibrary, 6, 0, 1, 3);
    // The first column takes all extra width, so the 32-pixel buttons stay beside their fields as
    // the dialog widens.
    grid->setColumnStretch(0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(skapa);
    buttons->addWidget(av);
    buttons->addWidget(hlp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setMinimumWidth(460);

    connect(skapa, &QPushButton::clicked, this, &TnewProject::skapaClick);
    connect(av, &QPushButton::clicked, this, &TnewProject::avClick);
    connect(hlp, &QPushButton::clicked, this, &TnewProject::hlpClick);
    connect(tillvBB, &QPushButton::clicked, this, &TnewProject::tillvBBClick);
    connect(tillvRad, &QPushButton::clicked, this, &TnewProject::tillvRadClick);
    connect(bibliotekBB, &QPushButton::clicked, this, &TnewProject::bibliotekBBClick);
    applyTexts();
    // The callback ignores the texts passed to it: applyTexts reads
    // programSettings().languageIndex, which must already hold the new language when it runs.
    register_ui_language_window(
        QStringLiteral("TnewProject"), this, [this](const UiTexts&) { applyTexts(); });
}

// Touches captions only, so a language change keeps what the user has entered.
void TnewProject::applyTexts()
{
    setWindowTitle(text(2083));
    bibliotekLabel->setText(text(2080));
    newProjLabel->setText(text(2081));
    skapa->setText(text(2082));
    copyProjectLabel->setText(text(2084));
    standardLibrary->setText(text(14880));
    av->setText(text(1101));
    hlp->setText(text(1102));
}

// Unless the result is Created, the dialog stays open with its entries, so the user can correct
// them and try again.
void TnewProject::skapaClick()
{
    // A Standard library that cannot be linked is reported before anything is created.
    const bool standard = standardLibrary->isChecked();
    if (standard && !projectSettings_library_usable(standard_library_path()))
        return;
    if (create_new_project(bibliotek->text(), newProj->text(), copyProject->text())
        == NewProjectResult::Created) {
        // Remembered only after success, so a failed attempt doesn't change the folder offered to
        // a later form.
        remember_dialog_folder(DialogFolder::NewProject, bibliotek->text());
        if (standard)
            link_standard_library();
        done(1);
    }
}

// The reject override leads here, so Escape and closing the window also give 2 instead of Qt's
// usual 0. It must call done: calling reject would recurse.
void TnewProject::avClick()
{
    done(2);
}

void TnewProject::tillvBBClick()
{
    QFileDialog dialog(this, text(48));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Only the part before the first bar is a Qt name filter: "Projects (*.abc)|*.abc" would
    // become "Projects (*.abc)", and a text without a bar stays whole.
    dialog.setNameFilter(lang_get_text_params(10, programSettings().languageIndex, projectExtension)
                             .section(QLatin1Char('|'), 0, 0));
    // Cancelling keeps the template chosen earlier, as does a file that check_copy_source turns
    // down.
    if (ModalRunner::exec(dialog) != 1 || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (check_copy_source(path))
        copyProject->setText(path);
}

void TnewProject::tillvRadClick()
{
    copyProject->clear();
}

void TnewProject::bibliotekBBClick()
{
    QFileDialog dialog(this, bibliotekLabel->text());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Browsing starts from the folder now in the field, typed or chosen, and cancelling leaves
    // that field unchanged.
    dialog.setDirectory(bibliotek->text());
    if (ModalRunner::exec(dialog) == 1 && !dialog.selectedFiles().isEmpty())
        bibliotek->setText(dialog.selectedFiles().constFirst());
}

void TnewProject::hlpClick()
{
    show_help_context(helpContext);
}

// Keys that take_ok_cancel_key doesn't take go on to QDialog, which keeps its normal handling for
// them.
void TnewProject::keyPressEvent(QKeyEvent* event)
{
    if (!take_ok_cancel_key(
            event, [this] { skapaClick(); }, [this] { avClick(); }))
        QDialog::keyPressEvent(event);
}

namespace
{
// A function-local static is built at the first call, not at program start, when no QApplication
// exists yet for widgets.
FirstUseForm<TnewProject>& newProjectHolder()
{
    static FirstUseForm<TnewProject> form;
    return form;
}
} // namespace

// Don't keep the reference past destroyNewProject, since the form it names is deleted there.
TnewProject& newProject()
{
    return newProjectHolder().get();
}

// Called explicitly because the static holder itself lives until after main returns, too late to
// delete a widget properly.
void destroyNewProject()
{
    newProjectHolder().destroy();
}
