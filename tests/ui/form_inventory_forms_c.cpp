// The factories of the form inventory test for the project's table editors (pages, designations,
// IO list, translations, component assignment), the project's libraries, and the library's
// drawing heads, cable and wire types, component table and imports: each makes the form as the
// program shows it.
#include "form_inventory.h"
#include "formats/library/drawing_head_properties.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "ui/dialogs/component_assignment_form.h"
#include "ui/library/cable_wire_type_forms.h"
#include "ui/library/component_import_form.h"
#include "ui/library/component_table_form.h"
#include "ui/library/drawing_head_form.h"
#include "ui/library/library_import_form.h"
#include "ui/pages/page_list_editor.h"
#include "ui/projectsetup/designation_description_form.h"
#include "ui/projectsetup/designation_editor.h"
#include "ui/projectsetup/io_list_editor.h"
#include "ui/projectsetup/project_dbs_form.h"
#include "ui/translation/translation_editor.h"

namespace
{

// The description of an installation (the caption names the kind).
void describeInstallation(QWidget* form)
{
    auto* desc = static_cast<TeditDesc*>(form);
    desc->typ = 1;
    desc->applyTexts();
}

template <typename Form> void formShow(QWidget* form)
{
    static_cast<Form*>(form)->FormShow();
}

// The project's texts, captioned as the command that opens the editor captions it.
void translateProjectTexts(QWidget* form)
{
    auto* editor = static_cast<TeditTranslation*>(form);
    editor->setWindowTitle(lang_get_text(11150, programSettings().languageIndex));
    editor->loadTexts();
}

// The dialogs below fetch their captions each time they are run: each is run again, cancelled,
// after a switch of the interface language.
void newDrawingHead(QWidget* form)
{
    drawingHeadProperties head = drawing_head_defaults(1, 0);
    const ScopedModalHandler cancelled([](QDialog&) { return 2; });
    static_cast<TritH_prop*>(form)->run(head, 0);
}

// A new cable type or wire type: the object dialog, or its row dialog for the object's first row.
template <qint32 Typ> QWidget* typeObjectForm()
{
    auto* form = new TypeObjectForm(Typ);
    form->setObjectName(Typ == symbibTyp_cableType ? QStringLiteral("TkabelDBegenskaper")
                                                   : QStringLiteral("TwireDBegenskaper"));
    return form;
}

template <qint32 Typ> void newTypeObject(QWidget* form)
{
    symbibTypeObject object;
    object.typ = Typ;
    const ScopedModalHandler cancelled([](QDialog&) { return 2; });
    static_cast<TypeObjectForm*>(form)->run(object, LibraryObjectMode::New);
}

template <qint32 Typ> QWidget* typeRowForm()
{
    return new TypeRowForm(Typ);
}

void newTypeRow(QWidget* form)
{
    typeRowValues row;
    bool priceChanged = false;
    const ScopedModalHandler cancelled([](QDialog&) { return 2; });
    static_cast<TypeRowForm*>(form)->run(row, 1575, TypeRowCurrency(), priceChanged);
}

template <typename Form> void cancelledRun(QWidget* form)
{
    const ScopedModalHandler cancelled([](QDialog&) { return 2; });
    static_cast<Form*>(form)->run();
}

template <QWidget* (*Make)(), void (*Show)(QWidget*)> QWidget* madeAndShown()
{
    QWidget* form = Make();
    Show(form);
    return form;
}

const InventoryFormRegistrar registrars[] = {
    { "TeditDesc", shown<TeditDesc, describeInstallation>, describeInstallation },
    { "TprojectDBs", shown<TprojectDBs, formShow<TprojectDBs>> },
    { "TeditPages", shown<TeditPages, formShow<TeditPages>>, formShow<TeditPages> },
    { "TeditInstLocFunc", shown<TeditInstLocFunc, formShow<TeditInstLocFunc>> },
    { "TeditIOlista", shown<TeditIOlista, formShow<TeditIOlista>>, formShow<TeditIOlista> },
    { "TeditTranslation", shown<TeditTranslation, translateProjectTexts>, translateProjectTexts },
    { "TritH_prop", shown<TritH_prop, newDrawingHead>, newDrawingHead },
    { "TkabelDBegenskaper",
        madeAndShown<typeObjectForm<symbibTyp_cableType>, newTypeObject<symbibTyp_cableType>>,
        newTypeObject<symbibTyp_cableType> },
    { "TkabelDBtyp", madeAndShown<typeRowForm<symbibTyp_cableType>, newTypeRow>, newTypeRow },
    { "TwireDBegenskaper",
        madeAndShown<typeObjectForm<symbibTyp_wireType>, newTypeObject<symbibTyp_wireType>>,
        newTypeObject<symbibTyp_wireType> },
    { "TwireDBtyp", madeAndShown<typeRowForm<symbibTyp_wireType>, newTypeRow>, newTypeRow },
    { "TcompEditing", shown<TcompEditing, cancelledRun<TcompEditing>>, cancelledRun<TcompEditing> },
    { "TdBimport", shown<TdBimport, cancelledRun<TdBimport>>, cancelledRun<TdBimport> },
    { "TeditExtDBcomp", shown<TeditExtDBcomp, cancelledRun<TeditExtDBcomp>>, cancelledRun<TeditExtDBcomp> },
    { "TdbObjImport", shown<TdbObjImport, cancelledRun<TdbObjImport>>, cancelledRun<TdbObjImport> },
};

} // namespace
