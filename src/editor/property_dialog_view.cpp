// The property dialogs as the editor reaches them, and the stand-in used until the ui installs them.
#include "editor/property_dialog_view.h"

#include <utility>

namespace
{

// Without a window nothing is shown: every dialog is cancelled.
class NoPropertyDialogs : public PropertyDialogView
{
public:
    int showTextProp(TtextPropModel&) override { return 2; }
    int showGfxEgenskaper(TgfxEgenskaperModel&) override { return 2; }
    int showEditBitmap(TeditBitmapModel&) override { return 2; }
};

NoPropertyDialogs noDialogs;
PropertyDialogView* installedView = nullptr;

} // namespace

PropertyDialogView& propertyDialogView()
{
    return installedView ? *installedView : noDialogs;
}

PropertyDialogView* installPropertyDialogView(PropertyDialogView* view)
{
    return std::exchange(installedView, view);
}

bool propertyDialogViewInstalled()
{
    return installedView != nullptr;
}
