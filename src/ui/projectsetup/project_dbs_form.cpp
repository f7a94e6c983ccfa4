// The project libraries dialog.
#include "ui/projectsetup/project_dbs_form.h"

#include "formats/library_file_probes.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "ui/first_show.h"
#include "ui/main_window_widget.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/ui_language.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Lets the user replace library files that do not match what the project expects.
// projectDBs_show() refreshes the texts, copies the project's paths and stamps into the form
// through FormShow() and runs it. projectDBs_show_row() gives each slot a state, and that state
// decides its colour, its button and the question asked at OK. Picked paths stay in the form until
// projectDBs_store() writes them, while projectDBs_cancel() writes back what FormShow() copied.
constexpr int kHelpContext = 125;
constexpr int kSlotLabelText = 2131;
constexpr int kPickTitleText = 2150;
constexpr int kCaptionText = 11030;
constexpr int kQuestionKeepMarked = 70;
constexpr qint32 kMajor = 2, kMinor = 3, kBuild = 2;

// Callers pass the standard palette, not the edit's own, whose base colour may already be yellow
// or red from an earlier state.
QColor stateColour(LibraryRowState state, const QPalette& palette)
{
    switch (state) {
    case LibraryRowState::OtherLibrary:
        return QColor(255, 255, 0);
    case LibraryRowState::NotUsable:
        return QColor(255, 128, 128);
    default:
        return palette.color(QPalette::Base);
    }
}

QString languageText(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

} // namespace

TprojectDBs::TprojectDBs(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("projectDBs"));
    setButtonNames(QStringLiteral("OK"), QStringLiteral("av"), QStringLiteral("hlp"));
    helpContext = kHelpContext;
    auto* grid = new QGridLayout;
    // Slots count from 1, so slot n sits in grid row n - 1 and index 0 of the arrays stays null.
    for (int n = 1; n <= kSlots; ++n) {
        m_labels[size_t(n)] = new QLabel(this);
        m_labels[size_t(n)]->setObjectName(QStringLiteral("d1_%1").arg(n));
        m_edits[size_t(n)] = new QLineEdit(this);
        m_edits[size_t(n)]->setObjectName(QStringLiteral("symbolEdit_%1").arg(n));
        m_edits[size_t(n)]->setReadOnly(true);
        m_edits[size_t(n)]->setMinimumWidth(420);
        m_edits[size_t(n)]->setAutoFillBackground(true);
        m_buttons[size_t(n)] = new QToolButton(this);
        m_buttons[size_t(n)]->setObjectName(QStringLiteral("bb%1").arg(n));
        connect(m_buttons[size_t(n)], &QToolButton::clicked, this, [this, n] { projectDBs_change_row(n); });
        grid->addWidget(m_labels[size_t(n)], n - 1, 0);
        grid->addWidget(m_edits[size_t(n)], n - 1, 1);
        grid->addWidget(m_buttons[size_t(n)], n - 1, 2);
    }
    grid->setColumnStretch(1, 1);
    // The folder icon comes from the icon theme, read when the form first shows.
    on_first_show(*this, [this] {
        const QIcon folder = style()->standardIcon(QStyle::SP_DirOpenIcon);
        for (int n = 1; n <= kSlots; ++n)
            m_buttons[size_t(n)]->setIcon(folder);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow());
    applyTexts();
    // The callback captures this form, so the destructor has to remove it under the same name.
    register_ui_language_form(QStringLiteral("TprojectDBs"), [this](const UiTexts&) { applyTexts(); });
}

TprojectDBs::~TprojectDBs()
{
    unregister_ui_language_form(QStringLiteral("TprojectDBs"));
}

void TprojectDBs::applyTexts()
{
    setWindowTitle(languageText(kCaptionText));
    for (int n = 1; n <= kSlots; ++n)
        m_labels[size_t(n)]->setText(
            lang_get_text_params(kSlotLabelText, programSettings().languageIndex, QString::number(n)));
    applyButtonTexts();
}

void TprojectDBs::FormShow()
{
    const projectSetting_Memory& ps = doc().projectSetting;
    for (int n = 1; n <= kSlots; ++n) {
        DB_filnamn_full_path[size_t(n)] = ps.symbolDatabas_A1[n];
        ursprunglig_DB[size_t(n)] = ps.symbolDatabas_A1[n];
        ursprunglig_ID[size_t(n)] = ps.symbolDatabas_ID1[n];
        // The row is shown last because its state is judged against the stamp stored just above.
        projectDBs_show_row(n, DB_filnamn_full_path[size_t(n)]);
    }
}

void TprojectDBs::projectDBs_show_row(int n, const QString& path)
{
    QLineEdit* edit = m_edits[size_t(n)];
    edit->setText(path.isEmpty() ? QString() : projectDBs_display_path(path));
    // A picked file is compared with the stamp the project expected when the dialog was shown, so
    // another library stays marked, and its button stays enabled, after it has been picked.
    const LibraryRowState state = projectDBs_row_state(path, ursprunglig_ID[size_t(n)]);
    m_states[size_t(n)] = state;
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, stateColour(state, style()->standardPalette()));
    edit->setPalette(palette);
    m_buttons[size_t(n)]->setEnabled(state != LibraryRowState::Usable);
}

void TprojectDBs::projectDBs_change_row(int n)
{
    QFileDialog dialog(this, languageText(kPickTitleText));
    dialog.setNameFilter(file_dialog_filter(kLibraryFileFilter, libraryExtension));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // An empty result means the slot has no file yet, and the dialog then starts in the database
    // folder.
    const QString current = make_database_path_absolute(DB_filnamn_full_path[size_t(n)]);
    if (current.isEmpty())
        dialog.setDirectory(programSettings().databaseFolder);
    else
        dialog.selectFile(current);
    const QString picked = run_file_dialog(dialog);
    if (!picked.isEmpty()) {
        TerrorMsg& error = errorMsg();
        error.text1 = QFileInfo(picked).fileName();
        QString versionText;
        // The version is read only from a file that passes the library check; a file that fails it
        // ends in the default branch below with an empty version text.
        const int version = symbib_check_file(picked, 2)
            ? symbib_check_file_version(kMajor, kMinor, kBuild, picked, versionText)
            : symbibFileVersion_invalid;
        error.text2 = versionText;
        switch (version) {
        case symbibFileVersion_same:
            DB_filnamn_full_path[size_t(n)] = picked;
            projectDBs_show_row(n, picked);
            break;
        case symbibFileVersion_older:
            error.visa(549);
            break;
        case symbibFileVersion_newer:
            error.visa(111);
            break;
        default:
            error.visa(542);
            break;
        }
    }
    // The file dialog may have covered this one.
    raise();
    activateWindow();
}

// Answering the question with anything but 1 leaves the dialog open and the project settings
// unwritten.
void TprojectDBs::projectDBs_store()
{
    bool marked = false;
    for (int n = 1; n <= kSlots; ++n)
        marked = marked || m_states[size_t(n)] != LibraryRowState::Usable;
    if (marked) {
        TeMessage& question = eMessage();
        question.questionNr = kQuestionKeepMarked;
        question.visashowmodal();
        if (question.svar != 1)
            return;
    }
    projectSetting_Memory& ps = doc().projectSetting;
    for (int n = 1; n <= kSlots; ++n) {
        const QString path = make_database_path_absolute(DB_filnamn_full_path[size_t(n)]);
        ps.symbolDatabas_A1[n] = path;
        ps.symbolDatabas_B1[n] = path.isEmpty() ? QString() : path + QStringLiteral("00");
        // The stamp comes from the file itself, so a different library the user accepted is the
        // expected one the next time FormShow() reads the settings. An empty slot gets stamp 0.
        ps.symbolDatabas_ID1[n] = path.isEmpty() ? 0 : symbib_read_file_stamp(path);
    }
    done(1);
}

void TprojectDBs::projectDBs_cancel()
{
    projectSetting_Memory& ps = doc().projectSetting;
    for (int n = 1; n <= kSlots; ++n) {
        ps.symbolDatabas_A1[n] = ursprunglig_DB[size_t(n)];
        ps.symbolDatabas_ID1[n] = ursprunglig_ID[size_t(n)];
    }
    done(2);
}

// The event is accepted before the key is looked at, so no key travels on to a parent, and Esc
// takes the same path as the Cancel button.
void TprojectDBs::keyPressEvent(QKeyEvent* event)
{
    // Only Esc does anything here: Enter must not take the libraries unseen.
    event->accept();
    if (event->key() == Qt::Key_Escape)
        projectDBs_cancel();
}

TprojectDBs& projectDBs()
{
    // A QPointer turns null when the dialog is deleted, so no dangling pointer is kept between
    // calls.
    static QPointer<TprojectDBs> form;
    return mainWindowDialog(form);
}

int projectDBs_show()
{
    TprojectDBs& form = projectDBs();
    form.applyTexts();
    form.FormShow();
    // Clears the result of the previous showing, since the same form object is used again.
    form.setResult(0);
    return form.showCentred();
}
