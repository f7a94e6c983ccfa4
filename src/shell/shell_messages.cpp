// Question and error windows of the shell: a plain dialog with the text by number and one
// button per answer.
#include "shell/shell_messages.h"

#include "core/e_global.h"
#include "core/language_texts.h"
#include "platform/modal_runner.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace
{

// Builds and runs two modal windows from numbered language texts: a question with three buttons
// and an error with OK. Both functions set the form name and properties on a local dialog, let
// buildWindow lay out the text, add their own buttons and run it through ModalRunner.
// message_window_visible recognises the windows by these same two names, so a changed name must
// stay shared by both sides.
const QString kQuestionFormName = QStringLiteral("eMessage");
const QString kErrorFormName = QStringLiteral("errorMsg");
// Added to the message number to find its text: question 8 reads text 10008, error 57 reads text
// 8057.
constexpr int kQuestionTextBase = 10000;
constexpr int kErrorTextBase = 8000;
// Window titles: questions, error messages.
constexpr int kQuestionTitleText = 4330;
constexpr int kErrorTitleText = 4310;
// Captions of the left, middle and right buttons of the shell's questions.
constexpr int kButtonTexts[] = { 4340, 4354, 4356 };

void buildWindow(QDialog& dialog, const QString& title, const QString& body)
{
    dialog.setWindowTitle(title);
    // Becomes the dialog's own layout, which the callers fetch with dialog.layout() to add their
    // buttons, so buildWindow has to run before that.
    auto* layout = new QVBoxLayout(&dialog);
    // The character U+00A4 marks a line break in the texts. The copy is needed because replace
    // changes the string in place.
    auto* text = new QLabel(QString(body).replace(QChar(0x00A4), QLatin1Char('\n')), &dialog);
    text->setWordWrap(true);
    layout->addWidget(text);
}

} // namespace

int ask_question(int questionNr, const QString& str1, const QString& str2, const QString& str3)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(kQuestionFormName);
    dialog.setProperty("questionNr", questionNr);
    dialog.setProperty("str1", str1);
    dialog.setProperty("str2", str2);
    dialog.setProperty("str3", str3);
    buildWindow(dialog, lang_get_text(kQuestionTitleText, languageIndex),
        lang_get_text_params(questionNr + kQuestionTextBase, languageIndex, str1, str2, str3));
    auto* buttons = new QDialogButtonBox(&dialog);
    for (int i = 0; i < 3; ++i) {
        QPushButton* button
            = buttons->addButton(lang_get_text(kButtonTexts[i], languageIndex), QDialogButtonBox::ActionRole);
        // Answers count from 1 because 0 is the result of a dialog that was closed or escaped.
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, i] { dialog.done(i + 1); });
    }
    dialog.layout()->addWidget(buttons);
    const int answer = ModalRunner::exec(dialog);
    return answer >= 1 && answer <= 3 ? answer : 0;
}

void show_error(int nr, const QString& text1, const QString& text2)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(kErrorFormName);
    dialog.setProperty("errorNr", nr);
    dialog.setProperty("text1", text1);
    dialog.setProperty("text2", text2);
    buildWindow(dialog, lang_get_text_params(kErrorTitleText, languageIndex, QString::number(nr)),
        lang_get_text_params(nr + kErrorTextBase, languageIndex, text1, text2));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] { dialog.done(2); });
    dialog.layout()->addWidget(buttons);
    ModalRunner::exec(dialog);
}

bool message_window_visible()
{
    // The name alone is not enough: a hidden window that carries it does not count.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        const QString name = window->objectName();
        if (window->isVisible() && (name == kQuestionFormName || name == kErrorFormName))
            return true;
    }
    return false;
}
