// The property dialogs of texts, graphic elements and pictures as the editor reaches them: each
// shows its widget-free model (the text properties, the graphic element's values, the picture
// picker) modally, centred on the main window. The ui installs its implementation once at
// start-up; without one every dialog answers cancel.
#pragma once

struct TtextPropModel;
struct TgfxEgenskaperModel;
struct TeditBitmapModel;
struct TselectE1bitmapModel;
struct KompSymbolValues;

class PropertyDialogView
{
public:
    virtual ~PropertyDialogView() = default;
    // Each gives 1 for OK and 2 for cancel; the model holds what the dialog returned.
    virtual int showTextProp(TtextPropModel& model) = 0;
    virtual int showGfxEgenskaper(TgfxEgenskaperModel& model) = 0;
    virtual int showEditBitmap(TeditBitmapModel& model) = 0;
    // The picker of the library's pictures in the symbol editor.
    virtual int showSelectE1bitmap(TselectE1bitmapModel&) { return 2; }
    // The component symbol dialog of the symbol editor.
    virtual int showKompSymbol(KompSymbolValues&) { return 2; }
};

// The installed view, or one that cancels every dialog.
PropertyDialogView& propertyDialogView();
// Installs `view` (nullptr: none); the caller keeps it alive. Returns the previous one.
PropertyDialogView* installPropertyDialogView(PropertyDialogView* view);
bool propertyDialogViewInstalled();
