// The archive dialog and the Archive command.
#include "ui/shell/project_archive_form.h"

#include "formats/project_archive.h"
#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "ui/form_base.h"
#include "ui/shell/menu_commands.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

} // namespace

TformArkivera::TformArkivera(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("formArkivera"));
    m0 = new QLabel(this);
    arkNamn = new QLineEdit(this);
    arkNamn->setObjectName(QStringLiteral("arkNamn"));
    gb1 = new QGroupBox(this);
    sb_med = new QCheckBox(gb1);
    sb_med->setObjectName(QStringLiteral("sb_med"));
    sb_med->setChecked(true);
    sb_comp = new QCheckBox(gb1);
    sb_comp->setObjectName(QStringLiteral("sb_comp"));
    sb_comp->hide();
    auto* group = new QVBoxLayout(gb1);
    group->addWidget(sb_med);
    group->addWidget(sb_comp);
    ok = new QPushButton(this);
    av = new QPushButton(this);
    hlp = new QPushButton(this);
    for (QPushButton* b : { ok, av, hlp })
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(av);
    buttons->addWidget(hlp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m0);
    layout->addWidget(arkNamn);
    layout->addWidget(gb1);
    layout->addLayout(buttons);
    setMinimumWidth(460);
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(av, &QPushButton::clicked, this, [this] { done(2); });
    connect(hlp, &QPushButton::clicked, this, [this] { show_help_context(helpContext); });
    connect(sb_med, &QCheckBox::clicked, this, &TformArkivera::sb_medClick);
    applyTexts();
}

void TformArkivera::applyTexts()
{
    setWindowTitle(text(4250));
    m0->setText(text(4251));
    gb1->setTitle(text(4252));
    sb_med->setText(text(4253));
    sb_comp->setText(text(4254));
    ok->setText(text(1100));
    av->setText(text(1101));
    hlp->setText(text(1102));
}

void TformArkivera::sb_medClick()
{
    sb_comp->setEnabled(sb_med->isChecked());
}

void TformArkivera::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        done(1);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        done(2);
        return;
    }
    QDialog::keyPressEvent(event);
}

TformArkivera& formArkivera()
{
    static TformArkivera* form = new TformArkivera;
    return *form;
}

void archive_projekt_dialog()
{
    TformArkivera& form = formArkivera();
    form.helpContext = 130;
    form.applyTexts();
    form.arkNamn->setText(archive_file_name());
    if (show_dialog_centred(form) == 1)
        write_project_archive(form.arkNamn->text(), form.sb_med->isChecked(), true);
}
