// The designation rename dialog: fields by mode, the old designation, and the rename on OK.
#include "ui/dialogs/cable_name_change_form.h"

#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "ui/control_names.h"
#include "ui/dialogs/search_commands.h"
#include "ui/first_use_form.h"
#include "ui/main_window_widget.h"
#include "ui/projectsetup/designation_combos.h"
#include "ui/shell/ui_language.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Runs one dialog for renaming a cable, a cross reference or another object, with the mode in
// `data` choosing its texts, help and usable fields. prepare() must run after the mode is set and
// before the dialog shows: it loads the old designation into `data` and from there into the
// fields. OK takes the opposite path, from the fields to `data`, and closes the dialog only when
// the rename is stored. The functions at the end share a single form object, so nothing in the
// fields may be relied on from an earlier use.
QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// Caption, ID label and help context of each mode.
struct ModeTexts {
    // The caption and the ID label are text numbers for text(), not the texts themselves.
    int caption;
    int idLabel;
    int help;
    int searchMode; // show mode of the object ID search window
};

// For example, Cable gives caption 1127, ID label 5203, help context 471 and search mode 4. Modes
// without a case of their own take the default row, so a new mode needs a case here if its texts
// differ.
ModeTexts modeTexts(RenameMode mode)
{
    switch (mode) {
    case RenameMode::Cable:
        return { 1127, 5203, 471, 4 };
    case RenameMode::CrossRef:
        return { 5202, 1253, 473, 1 };
    default:
        return { 5201, 1107, 472, 0 };
    }
}

FirstUseForm<TcableNameChange> form;

} // namespace

TcableNameChange::TcableNameChange(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TcableNameChange"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    installation = new QComboBox(this);
    installation->setEditable(true);
    location = new QComboBox(this);
    location->setEditable(true);
    register_instLocFunc_combo(DesignationKind::Installation, installation);
    register_instLocFunc_combo(DesignationKind::Location, location);
    kabelID = new QLineEdit(this);
    kabelID->setObjectName(QStringLiteral("kabelID"));
    openDB = new QPushButton(QStringLiteral("..."), this);
    connect(openDB, &QPushButton::clicked, this, &TcableNameChange::openDB_click);
    // Labels 0 and 1 are the headings of the installation and location rows; 2, 3 and 4 show the
    // project's signs in front of the three fields.
    for (auto& label : labels)
        label = new QLabel(this);
    idLabel = new QLabel(this);
    grid->addWidget(labels[0], 0, 0);
    grid->addWidget(labels[2], 0, 1);
    grid->addWidget(installation, 0, 2);
    grid->addWidget(labels[1], 1, 0);
    grid->addWidget(labels[3], 1, 1);
    grid->addWidget(location, 1, 2);
    grid->addWidget(idLabel, 2, 0);
    grid->addWidget(labels[4], 2, 1);
    grid->addWidget(kabelID, 2, 2);
    grid->addWidget(openDB, 2, 3);
    layout->addLayout(grid);
    layout->addLayout(buttonRow());
    resize(420, 160);
    setButtonNames(QStringLiteral("OK"), QStringLiteral("av"), QStringLiteral("hlp"));
    name_controls({ { installation, "installation" }, { location, "location" }, { openDB, "openDB" },
        { labels[2], "A1" }, { labels[3], "A2" }, { labels[4], "A3" } });
    // Texts are set here for the mode `data` starts with; prepare() sets them again for the mode
    // actually used.
    applyTexts();
    // The callback captures this form, so the destructor has to unregister it under the same name.
    register_ui_language_form(QStringLiteral("TcableNameChange"), [this](const UiTexts&) { applyTexts(); });
}

TcableNameChange::~TcableNameChange()
{
    unregister_ui_language_form(QStringLiteral("TcableNameChange"));
}

void TcableNameChange::applyTexts()
{
    applyButtonTexts();
    labels[0]->setText(text(1104));
    labels[1]->setText(text(1105));
    // The mode is read anew on each call, so a language switch keeps the caption and ID label of
    // the current mode.
    const ModeTexts t = modeTexts(data.mode());
    setWindowTitle(text(t.caption));
    idLabel->setText(text(t.idLabel));
}

void TcableNameChange::prepare()
{
    const ModeTexts t = modeTexts(data.mode());
    helpContext = t.help;
    applyTexts();
    // The signs are read from the project on every preparation, because they belong to the project
    // and not to the interface language.
    const projectSetting_Memory& p = doc().projectSetting;
    labels[2]->setText(p.sign_inst);
    labels[3]->setText(p.sign_loc);
    labels[4]->setText(p.sign_sID);
    // A cross reference's ID stands alone: no installation or location.
    const bool designation = data.mode() != RenameMode::CrossRef;
    installation->setEnabled(designation);
    location->setEnabled(designation);
    labels[2]->setVisible(designation);
    labels[3]->setVisible(designation);
    labels[4]->setVisible(designation);
    // Must come before the fields are filled, which copy what it leaves in `data`.
    data.load();
    // The combos are cleared for a cross reference, as they would otherwise keep the text of an
    // earlier rename, and okClick() reads them in every mode.
    installation->setCurrentText(designation ? data.installation : QString());
    location->setCurrentText(designation ? data.location : QString());
    kabelID->setText(data.kabelID);
    kabelID->setFocus();
}

void TcableNameChange::okClick()
{
    data.installation = installation->currentText();
    data.location = location->currentText();
    data.kabelID = kabelID->text();
    // Works on `data` alone, so all three fields are copied there first.
    const bool renamed = data.store_new_designation();
    // The fields are written back whether or not the rename succeeded, so they show the
    // designation as `data` now holds it.
    installation->setCurrentText(data.installation);
    location->setCurrentText(data.location);
    kabelID->setText(data.kabelID);
    // When the rename is not stored, the dialog stays open with the fields ready for another try.
    if (renamed)
        done(1);
}

void TcableNameChange::openDB_click()
{
    // The picked designation fills this dialog's fields; a cross reference takes its ID only.
    const bool designation = data.mode() != RenameMode::CrossRef;
    // The pick changes only the fields; nothing is renamed until OK. The mode is captured as it
    // was when the search opened.
    show_modeEditSymbol(
        modeTexts(data.mode()).searchMode, true, [this, designation](const SymbolIDPick& pick) {
            if (designation) {
                installation->setCurrentText(pick.installation);
                location->setCurrentText(pick.location);
            }
            // A pick without an ID leaves the typed one in place.
            if (pick.symbolIDSet)
                kabelID->setText(pick.symbolID);
        });
}

TcableNameChange& cableNameChangeForm()
{
    // The main window is passed as the parent for the form.
    return form.get(mainWindowWidget());
}

TcableNameChange* cableNameChangeFormIfCreated()
{
    return form.ifMade();
}

void destroyCableNameChangeForm()
{
    // Destroying an existing form also runs its destructor, which withdraws the language callback.
    form.destroy();
}
