// The error window: picture and title by message number, inserts, the body text.
#include "ui/error_window.h"

#include "model/batch_errors.h"
#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "platform/modal_runner.h"
#include "ui/message_layout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>
#include <array>

namespace
{

constexpr int kClientWidth = 460;
constexpr int kTextLeft = 64;
constexpr int kTextTop = 16;
constexpr int kTextWidth = 380;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 28;
constexpr int kBottomMargin = 20;

constexpr int kErrorTitle = 4310;
constexpr int kInformationTitle = 4312;
constexpr int kOkCaption = 1100;
// Message n is language text n + 8000.
constexpr int kMessageTextBase = 8000;

// Messages shown with the information picture; every other number is an error. Sorted.
constexpr std::array<qint32, 28> kInformationMessages = { 49, 50, 53, 54, 76, 80, 102, 104, 106, 109, 112,
    113, 204, 334, 620, 650, 854, 922, 931, 932, 934, 936, 937, 938, 940, 941, 942, 971 };

QString callOrEmpty(const std::function<QString()>& f)
{
    return f ? f() : QString();
}

} // namespace

TerrorMsg::TerrorMsg(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("errorMsg"));
    setModal(true);
    fraga1 = new QLabel(this);
    fraga1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(34, 34));
    fraga1->setGeometry(16, kTextTop, 34, 34);
    fraga2 = new QLabel(this);
    fraga2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    fraga2->setGeometry(16, kTextTop, 32, 32);
    fraga1->hide();
    fraga2->hide();
    errorText = new QTextEdit(this);
    makeMessageTextBox(*errorText);
    errorText->setGeometry(kTextLeft, kTextTop, kTextWidth, 40);
    ok1 = new QPushButton(this);
    ok1->setObjectName(QStringLiteral("ok1"));
    ok1->setAutoDefault(false);
    ok1->setDefault(true);
    ok1->resize(kButtonWidth, kButtonHeight);
    connect(ok1, &QPushButton::clicked, this, &TerrorMsg::errorMsg_close);
    setFixedWidth(kClientWidth);
}

bool TerrorMsg::isInformation(qint32 nr)
{
    return std::binary_search(kInformationMessages.begin(), kInformationMessages.end(), nr);
}

void TerrorMsg::setInsertsOfWindow(qint32 nr, qint32 pageRef)
{
    const auto objectName = [&](bool prefix) {
        return sources.libraryObjectName ? sources.libraryObjectName(pageRef, prefix) : QString();
    };
    switch (nr) {
    case 9:
        text1 = programSettings().clipboardFileName;
        break;
    case 14:
        text1 = callOrEmpty(sources.projectFont);
        break;
    case 35:
        text1 = callOrEmpty(sources.pageUndoFile);
        break;
    case 108:
    case 111:
    case 548:
    case 549:
        text3 = callOrEmpty(sources.programVersion);
        break;
    case 600:
        text3 = QStringLiteral("#%1 %2").arg(pageRef).arg(objectName(false));
        break;
    case 602:
        text1 = QString::number(pageRef);
        break;
    case 604:
        text3 = objectName(true);
        break;
    default:
        break;
    }
}

void TerrorMsg::visa(qint32 nr, qint32 pageRef)
{
    if (printBatchMode) {
        recordBatchError();
        return;
    }
    shownNr = nr;
    const bool information = isInformation(nr);
    fraga1->setVisible(!information);
    fraga2->setVisible(information);
    setWindowTitle(lang_get_text_params(
        information ? kInformationTitle : kErrorTitle, programSettings().languageIndex, QString::number(nr)));
    setInsertsOfWindow(nr, pageRef);
    // Message 35 tells the same as 34, with the undo file named.
    const int body = kMessageTextBase + (nr == 35 ? 34 : nr);
    errorText->setPlainText(
        lang_get_text_params(body, programSettings().languageIndex, text1, text2, text3, text4));
    ok1->setText(lang_get_text(kOkCaption, programSettings().languageIndex));

    const int buttonTop = kTextTop + fitMessageTextHeight(*errorText) + 30;
    ok1->move(kTextLeft + (kTextWidth - kButtonWidth) / 2, buttonTop);
    setFixedHeight(buttonTop + kButtonHeight + kBottomMargin);

    if (isShowing())
        return;
    centreOnMainWindow(*this);
    FormShow();
    m_showing = true;
    ModalRunner::exec(*this);
    m_showing = false;
}

void TerrorMsg::FormShow()
{
    ok1->setFocus();
}

void TerrorMsg::errorMsg_close()
{
    done(2);
}

void TerrorMsg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        errorMsg_close();
    event->accept();
}

TerrorMsg& errorMsg()
{
    // Lives until the process ends, like every form of the program.
    static TerrorMsg* form = new TerrorMsg();
    return *form;
}
