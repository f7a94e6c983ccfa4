// The message windows put into the model's message services.
#include "ui/message_windows.h"

#include "model/plain_message_service.h"
#include "ui/error_window.h"
#include "ui/modal_runner.h"
#include "ui/progress_window.h"
#include "ui/question_window.h"

// Three services get the address of a shared window and the fourth a callback, which
// uninstallMessageWindows replaces with null.
void installMessageWindows()
{
    errorMsg().installWindow(&errorWindow());
    eMessage().installWindow(&questionWindow());
    utskriftProgress().installWindow(&progressWindow());
    // The box gets no parent, and ModalRunner::exec lets an installed handler answer it.
    installPlainMessageWindow(
        [](const QString& title, const QString& text) { ModalRunner::showPlainMessage(title, text); });
}

void uninstallMessageWindows()
{
    errorMsg().installWindow(nullptr);
    eMessage().installWindow(nullptr);
    utskriftProgress().installWindow(nullptr);
    installPlainMessageWindow(nullptr);
}

bool messageWindowsInstalled()
{
    // One missing window gives false, so false does not mean that none is installed.
    return errorMsg().isInstalled() && eMessage().isInstalled() && utskriftProgress().isInstalled()
        && isPlainMessageWindowInstalled();
}
