// The factories of the form inventory test for the forms of the drawing's object dialogs, the
// component database, the library objects and the project set-up: each makes the form as the
// program shows it.
#include "editor/black_box_connection_model.h"
#include "editor/edit_cable_model.h"
#include "editor/edit_crossref_model.h"
#include "editor/edit_symbol_model.h"
#include "editor/graphic_object_edit.h"
#include "editor/page_pictures.h"
#include "editor/text_properties.h"
#include "editor/wire_edit_spec_model.h"
#include "form_inventory.h"
#include "formats/library/symbib_components.h"
#include "ui/analysis/logg_form.h"
#include "ui/dialogs/cable_name_change_form.h"
#include "ui/dialogs/conn_form.h"
#include "ui/dialogs/edit_bitmap_form.h"
#include "ui/dialogs/edit_symbol_form.h"
#include "ui/dialogs/gfx_egenskaper_form.h"
#include "ui/dialogs/io_terminal_forms.h"
#include "ui/dialogs/makro_besk_form.h"
#include "ui/dialogs/object_property_forms.h"
#include "ui/dialogs/small_text_forms.h"
#include "ui/dialogs/symbol_id_search_form.h"
#include "ui/dialogs/text_prop_form.h"
#include "ui/library/component_form.h"
#include "ui/library/layout_variant_text_form.h"
#include "ui/library/library_kind_forms.h"
#include "ui/library/picture_form.h"
#include "ui/library/select_e1bitmap_form.h"
#include "ui/pages/list_page_properties_form.h"
#include "ui/pages/new_edit_page_form.h"
#include "ui/projectsetup/project_settings_form.h"

#include <QTemporaryDir>

namespace
{

// A terminal placed from the library, before the user chose its library symbol.
QWidget* newTerminal()
{
    TeditSymbolModel& d = editSymbol();
    d.edit_nySymbol = editSymbol_new;
    d.edit_symbolTyp = 142;
    d.symbol_bibID = 0;
    d.on_Activate();
    auto* form = new TeditSymbol;
    form->loadFromModel(d);
    return form;
}

// A form that shows the values of a model as it opens.
template <typename Form, typename Model> QWidget* showing(const Model& model)
{
    auto* form = new Form;
    form->loadFromModel(model);
    return form;
}

QWidget* newCablePart()
{
    return showing<TeditCable>(TeditCableModel());
}

QWidget* newCrossReference()
{
    return showing<TeditCrossRef>(TeditCrossRefModel());
}

QWidget* newWireName()
{
    TwireEditSpecModel model;
    model.wireNameNy = true;
    model.nameTabVisible = true;
    return showing<TwireEditSpec>(model);
}

QWidget* newBlackBoxConnection()
{
    TblackBoxAnslutningModel model;
    model.typ = 80;
    return showing<TblackBoxAnslutning>(model);
}

// The properties of a line of a drawing page; the form keeps the model it shows.
QWidget* lineProperties()
{
    static TgfxEgenskaperModel line;
    line.res_typ = 1;
    return ranCancelled<TgfxEgenskaper>([](TgfxEgenskaper& f) { return f.showModel(line); });
}

QWidget* pageTextProperties()
{
    static TtextPropModel text;
    return ranCancelled<TtextProp>([](TtextProp& f) { return f.showModel(text); });
}

// The picture folder of a project; the dialog writes its folder name into the label as it shows.
void showPictureFolder(QWidget* form)
{
    static QTemporaryDir project;
    static TeditBitmapModel pictures;
    pictures.folder = project.path() + QStringLiteral("/Bitmap/");
    const ScopedModalHandler cancelled([](QDialog&) { return 2; });
    static_cast<TeditBitmap*>(form)->showModel(pictures);
}

// The strip window fetches its headings each time it lists a strip.
void listTerminalStrip(QWidget* form)
{
    static_cast<TplintFormVisa*>(form)->uppdatera();
}

void searchObjectIDs(QWidget* form)
{
    static_cast<TsymbolIDsearch*>(form)->showAsSearch();
}

QWidget* storedComponent()
{
    return ranCancelled<TeditKomponent>([](TeditKomponent& f) {
        komponentRecord record;
        bool priceChanged = false;
        return f.run(record, TeditKomponent::Mode::Edit, priceChanged) ? 1 : 2;
    });
}

QWidget* storedPicture()
{
    return ranCancelled<TeditSymbibBitmap>([](TeditSymbibBitmap& f) {
        bitmapRecord record;
        return f.run(record, TeditSymbibBitmap::Mode::Edit) ? 1 : 2;
    });
}

void newCircuitPage(QWidget* form)
{
    auto* page = static_cast<TnewEditPage*>(form);
    page->typ = 1;
    page->FormShow();
}

// Filled from the open project's settings as the settings command shows it.
void showProjectSettings(QWidget* form)
{
    const ScopedModalHandler closed([](QDialog&) { return 2; });
    static_cast<TprojectSettings*>(form)->FormShow();
}

const InventoryFormRegistrar registrars[] = {
    { "TeditSymbol", newTerminal },
    { "TeditCable", newCablePart },
    { "TeditCrossRef", newCrossReference },
    { "TwireEditSpec", newWireName },
    { "TcableNameChange", made<TcableNameChange> },
    { "TblackBoxAnslutning", newBlackBoxConnection },
    { "TconnForm", made<TconnForm> },
    { "TgfxEgenskaper", lineProperties },
    { "TtextProp", pageTextProperties },
    { "TloggForm", made<TloggForm> },
    { "TeditBitmap", shown<TeditBitmap, showPictureFolder>, showPictureFolder },
    { "TselectE1bitmap", made<TselectE1bitmap> },
    { "TselectIOplint", made<TselectIOplint> },
    { "TplintFormVisa", shown<TplintFormVisa, listTerminalStrip>, listTerminalStrip },
    { "TkompSymbol", made<TkompSymbol> },
    { "TformText", made<TformText> },
    { "TmakroBesk", made<TmakroBesk> },
    { "TsymbolIDsearch", shown<TsymbolIDsearch, searchObjectIDs>, searchObjectIDs },
    { "TeditKomponent", storedComponent },
    { "TeditForetag", editingStoredObject<TeditForetag> },
    { "TeditValuta", editingStoredObject<TeditValuta> },
    { "TeditKompGroup", editingStoredObject<TeditKompGroup> },
    { "TlistaEgenskaper", made<TlistaEgenskaper> },
    { "TgravyrEgenskaper", editingStoredObject<TgravyrEgenskaper> },
    { "TeditEnhet", editingStoredObject<TeditEnhet> },
    { "TeditPFormat", editingStoredObject<TeditPFormat> },
    { "TeditSymbibBitmap", storedPicture },
    { "TnewEditPage", shown<TnewEditPage, newCircuitPage> },
    { "TeditSymLayoutU", made<TeditSymLayoutU> },
    { "TprojectSettings", shown<TprojectSettings, showProjectSettings> },
};

} // namespace
