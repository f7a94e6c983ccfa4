// The revision dialog's widgets over the layout layer's revision dialog data.
#include "ui/layout/edit_revision_form.h"

#include "layout/revision_marks.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "ui/library/search_symbib_form.h"
#include "ui/line_break_keys.h"
#include "ui/translation_mark.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// The library search's category of symbols.
constexpr int kSymbolSearch = 11;

// A maxLength of 0 leaves the limit of QLineEdit as it is.
QLineEdit* field(QWidget* parent, const char* name, int maxLength, bool readOnly = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    e->setReadOnly(readOnly);
    return e;
}

// Builds a new dialog for each call. The values come from the shared editRevisionForm(), so the
// caller fills that before the call and reads the result from it afterwards.
class RevisionDialogUi : public RevisionDialogView
{
public:
    int showEditRevision() override
    {
        TeditRevisionForm form;
        form.FormShow();
        return form.showCentred();
    }
};

} // namespace

TeditRevisionForm::TeditRevisionForm(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("editRevision"));
    setButtonNames(QStringLiteral("OK"), QStringLiteral("av"), QStringLiteral("hlp"));
    revNummer = field(this, "revNummer", 0);
    userID = field(this, "userID", 0, true);
    revDate = field(this, "revDate", 16);
    short_revText = field(this, "short_revText", 50);
    long_revText = field(this, "long_revText", 200);
    insert_line_break_on_ctrl_enter(short_revText);
    insert_line_break_on_ctrl_enter(long_revText);
    symBibEdit = field(this, "symBibEdit", 0, true);
    // The short and long texts are kept per translation language of the project.
    sh_t1 = new_translation_mark(this, "sh_t1");
    sh_t2 = new_translation_mark(this, "sh_t2");
    auto* grid = new QGridLayout;
    // The order ties each field to its grid row and to the label of the same index. The buttons
    // and marks below count on it: rows 3 and 4 are the short and the long text, row 5 the symbol.
    QLineEdit* const fields[] = { revNummer, userID, revDate, short_revText, long_revText, symBibEdit };
    for (int i = 0; i < 6; ++i) {
        m_labels[i] = new QLabel(this);
        grid->addWidget(m_labels[i], i, 0);
        grid->addWidget(fields[i], i, 1);
    }
    openSDB = new QPushButton(QStringLiteral("..."), this);
    openSDB->setObjectName(QStringLiteral("openSDB"));
    connect(openSDB, &QPushButton::clicked, this, &TeditRevisionForm::openSDBClick);
    grid->addWidget(openSDB, 5, 2);
    grid->addWidget(sh_t1, 3, 2);
    grid->addWidget(sh_t2, 4, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow());
}

void TeditRevisionForm::FormShow()
{
    const int L = programSettings().languageIndex;
    // The dialog is named after what it edits: the revision mark.
    setWindowTitle(lang_get_text(264, L));
    m_labels[0]->setText(lang_get_text(4320, L));
    m_labels[1]->setText(lang_get_text(4321, L));
    m_labels[2]->setText(lang_get_text(4322, L));
    m_labels[3]->setText(lang_get_text(4323, L));
    m_labels[4]->setText(lang_get_text(4325, L));
    m_labels[5]->setText(lang_get_text(200, L));
    applyButtonTexts();
    // The fields get copies of the shared data. What is typed goes back in okClick, while a picked
    // symbol goes into the data at once.
    const TeditRevision& d = editRevisionForm();
    helpContext = d.helpContext;
    revNummer->setText(d.revNummer);
    userID->setText(d.userID);
    revDate->setText(d.revDate);
    short_revText->setText(d.short_revText);
    long_revText->setText(d.long_revText);
    symBibEdit->setText(d.symBibEdit);
    show_translation_mark(sh_t1, TranslatedIn::Project);
    show_translation_mark(sh_t2, TranslatedIn::Project);
}

void TeditRevisionForm::openSDBClick()
{
    TeditRevision& d = editRevisionForm();
    TsearchSymbib& search = searchSymbib();
    // The flag is raised for this search and lowered as soon as it returns, so that a later search
    // through the same object does not find it set.
    search.visaOK = true;
    const qint32 picked = searchSymbib_pick_modal(kSymbolSearch, d.symbol_bibID, revisionMarkKind);
    search.visaOK = false;
    // The symbol field is written just when the data took the pick, so it keeps its text after a
    // search that gave no usable symbol.
    if (revision_take_library_symbol(d, picked))
        symBibEdit->setText(d.symBibEdit);
}

void TeditRevisionForm::okClick()
{
    TeditRevision& d = editRevisionForm();
    // The user and the symbol are not read back: both fields are read-only, and openSDBClick has
    // already put a new symbol into the data.
    d.revNummer = revNummer->text();
    d.revDate = revDate->text();
    d.short_revText = short_revText->text();
    d.long_revText = long_revText->text();
    // The check gets the data itself and can change the texts. Both are therefore shown again from
    // the data, also when it refuses them and the dialog stays open.
    const bool accepted = revision_dialog_accepts(d);
    short_revText->setText(d.short_revText);
    long_revText->setText(d.long_revText);
    if (accepted)
        done(1);
}

void install_revision_dialog()
{
    // Static, because the installed pointer has to outlive this call.
    static RevisionDialogUi view;
    installRevisionDialogView(&view);
}
