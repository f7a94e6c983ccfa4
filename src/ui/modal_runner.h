// The one place through which every modal window (question, error, file dialog, form) is
// shown. Tests install a handler that answers in place of a user; the program shows the
// window with QDialog::exec.
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

class ModalRunner {
public:
    // Receives the fully prepared dialog and returns its result code. A handler may also
    // fill the dialog's fields or call its handlers before returning, as a user would.
    using Handler = std::function<int(QDialog& dialog)>;

    // Shows `dialog` modally and returns its result (1 = OK / accepted).
    static int exec(QDialog& dialog);

    static void setHandler(Handler handler);
    static void clearHandler();
    static bool hasHandler();

    // A plain message box with fixed text and an OK button, for the few messages that must
    // work without the language files.
    static void showPlainMessage(const QString& title, const QString& text, QWidget* parent = nullptr);
};

// Installs a handler for the lifetime of the object (tests).
class ScopedModalHandler {
public:
    explicit ScopedModalHandler(ModalRunner::Handler handler) { ModalRunner::setHandler(std::move(handler)); }
    ~ScopedModalHandler() { ModalRunner::clearHandler(); }
    ScopedModalHandler(const ScopedModalHandler&) = delete;
    ScopedModalHandler& operator=(const ScopedModalHandler&) = delete;
};
