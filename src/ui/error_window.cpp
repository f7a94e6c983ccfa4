// The error window: picture, title and body text of a message, laid out to the text.
#include "ui/error_window.h"

#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "ui/first_show.h"
#include "ui/message_layout.h"
#include "ui/modal_runner.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

namespace
{

constexpr int kOkCaption = 1100;

} // namespace

ErrorWindow::ErrorWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("errorMsg"));
    setModal(true);
    fraga1 = new QLabel(this);
    fraga1->setObjectName(QStringLiteral("fraga1"));
    fraga1->setGeometry(16, kMessageTextTop, 34, 34);
    fraga2 = new QLabel(this);
    fraga2->setObjectName(QStringLiteral("fraga2"));
    fraga2->setGeometry(16, kMessageTextTop, 32, 32);
    fraga1->hide();
    fraga2->hide();
    // The standard icons come from the icon theme, read when a message first shows.
    on_first_show(*this, [this] {
        fraga1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(34, 34));
        fraga2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    });
    errorText = new QTextEdit(this);
    errorText->setObjectName(QStringLiteral("errorText"));
    makeMessageTextBox(*errorText);
    errorText->setGeometry(kMessageTextLeft, kMessageTextTop, kMessageTextWidth, 40);
    ok1 = new QPushButton(this);
    ok1->setObjectName(QStringLiteral("ok1"));
    ok1->setAutoDefault(false);
    ok1->setDefault(true);
    ok1->resize(kMessageButtonWidth, kMessageButtonHeight);
    connect(ok1, &QPushButton::clicked, this, &ErrorWindow::errorMsg_close);
    setFixedWidth(kMessageClientWidth);
}

void ErrorWindow::visa(qint32, const QString& title, const QString& body, bool information)
{
    fraga1->setVisible(!information);
    fraga2->setVisible(information);
    setWindowTitle(title);
    errorText->setPlainText(body);
    ok1->setText(lang_get_text(kOkCaption, programSettings().languageIndex));

    const int buttonTop = kMessageTextTop + fitMessageTextHeight(*errorText) + 30;
    ok1->move(kMessageTextLeft + (kMessageTextWidth - kMessageButtonWidth) / 2, buttonTop);
    setFixedHeight(buttonTop + kMessageButtonHeight + kMessageBottomMargin);

    if (isShowing())
        return;
    // Up from here: placing the window lets pending events run, and a progress window's show
    // timer among them must see the message and wait.
    m_showing = true;
    centreOnMainWindow(*this);
    FormShow();
    ModalRunner::exec(*this);
    m_showing = false;
}

void ErrorWindow::FormShow()
{
    ok1->setFocus();
}

void ErrorWindow::errorMsg_close()
{
    done(2);
}

void ErrorWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        errorMsg_close();
    event->accept();
}

ErrorWindow& errorWindow()
{
    // Lives until the process ends, like every form of the program.
    static ErrorWindow* form = new ErrorWindow();
    return *form;
}
