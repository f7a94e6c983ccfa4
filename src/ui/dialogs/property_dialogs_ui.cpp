// The property dialogs as the ui shows them.
#include "ui/dialogs/property_dialogs_ui.h"

#include "editor/property_dialog_view.h"
#include "editor/symbol_editor_points.h"
#include "ui/dialogs/edit_bitmap_form.h"
#include "ui/dialogs/gfx_egenskaper_form.h"
#include "ui/dialogs/small_text_forms.h"
#include "ui/dialogs/text_prop_form.h"
#include "ui/library/select_e1bitmap_form.h"

namespace
{

// Passes the editor's requests for a property dialog on to the windows, so the editor needs to
// know only the PropertyDialogView interface. Each override gets its form from the form's
// accessor, hands over the caller's model or values by reference and returns the form's result
// unchanged. The single object below keeps no state.
class PropertyDialogsUi : public PropertyDialogView
{
public:
    int showTextProp(TtextPropModel& model) override { return textPropForm().showModel(model); }
    int showGfxEgenskaper(TgfxEgenskaperModel& model) override
    {
        return gfxEgenskaperForm().showModel(model);
    }
    int showEditBitmap(TeditBitmapModel& model) override { return editBitmapForm().showModel(model); }
    int showSelectE1bitmap(TselectE1bitmapModel& model) override
    {
        return selectE1bitmapForm().showModel(model);
    }
    int showKompSymbol(KompSymbolValues& values) override { return kompSymbolForm().showValues(values); }
};

PropertyDialogsUi dialogs;

} // namespace

PropertyDialogView& propertyDialogsUi()
{
    return dialogs;
}

void destroyPropertyDialogForms()
{
    // The TkompSymbol window is not among these, as destroySmallTextForms destroys it.
    destroyTextPropForm();
    destroyGfxEgenskaperForm();
    destroyEditBitmapForm();
    destroySelectE1bitmapForm();
}
