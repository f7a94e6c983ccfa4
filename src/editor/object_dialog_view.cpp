// The object dialogs as the editor reaches them, and the stand-in used until the ui installs them.
#include "editor/object_dialog_view.h"

#include <utility>

namespace
{

// Without a window nothing is shown: every dialog is cancelled.
class NoDialogs : public ObjectDialogView
{
public:
    int showEditSymbol() override { return 2; }
    void refillDesignationCombos() override { }
    void hideLibrarySearch() override { }
    void showEditPointer(qint32, qint32) override { }
    void updateQuickInsertPanels() override { }
};

NoDialogs noDialogs;
ObjectDialogView* installedView = nullptr;

} // namespace

ObjectDialogView& objectDialogView()
{
    return installedView ? *installedView : noDialogs;
}

ObjectDialogView* installObjectDialogView(ObjectDialogView* view)
{
    return std::exchange(installedView, view);
}

bool objectDialogViewInstalled()
{
    return installedView != nullptr;
}
