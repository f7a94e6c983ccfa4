// The base of the program's dialogs.
#include "ui/form_base.h"

#include "model/language_texts.h"
#include "model/program_settings.h"
#include "ui/dialog_keys.h"
#include "ui/library/search_symbib_form.h"
#include "ui/message_layout.h"
#include "ui/modal_runner.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/ui_language.h"
#include "ui/ui_text_table.h"
#include "ui/window_fit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

FormBase::FormBase(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::Tool);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_help = new QPushButton(this);
    m_help->setObjectName(QStringLiteral("help"));
    // Enter is handled by the form itself, so no button is the default one.
    for (QPushButton* b : { m_ok, m_cancel, m_help })
        b->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, [this] { okClick(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { cancelClick(); });
    connect(m_help, &QPushButton::clicked, this, [this] { show_help_context(helpContext); });
    applyButtonTexts();
    register_ui_language_window(
        QStringLiteral("FormBase"), this, [this](const UiTexts&) { applyButtonTexts(); });
}

void FormBase::applyButtonTexts()
{
    const int language = programSettings().languageIndex;
    m_ok->setText(lang_get_text(1100, language));
    m_cancel->setText(lang_get_text(1101, language));
    m_help->setText(lang_get_text(1102, language));
}

QHBoxLayout* FormBase::buttonRow()
{
    if (!m_row) {
        m_row = new QHBoxLayout;
        m_row->addStretch();
        m_row->addWidget(m_ok);
        m_row->addWidget(m_cancel);
        m_row->addWidget(m_help);
    }
    return m_row;
}

UiTextTable& FormBase::uiTexts()
{
    if (!m_texts)
        m_texts = new UiTextTable(this, QString::fromLatin1(metaObject()->className()));
    return *m_texts;
}

int FormBase::showCentred()
{
    return show_dialog_centred(*this);
}

void FormBase::keyPressEvent(QKeyEvent* event)
{
    // A multi-line field takes Enter as a new line.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    const bool multiLine = qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus);
    if (enter && multiLine) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (!take_ok_cancel_key(
            event, [this] { okClick(); }, [this] { cancelClick(); }))
        QDialog::keyPressEvent(event);
}

int show_dialog_centred(QDialog& dialog)
{
    // Its own size first: a dialog not shown yet has no size of its own to centre by.
    fit_window_to_content(dialog);
    centreOnMainWindow(dialog); // lets pending events run before and after
    // The library search window steps aside while another dialog is shown and comes back
    // after it closes.
    TsearchSymbib* search = searchSymbibIfCreated();
    if (search == &dialog)
        search = nullptr;
    if (search)
        search->check_visible_state(&dialog);
    const int result = ModalRunner::exec(dialog);
    if (search)
        search->return_visible_state();
    return result;
}
