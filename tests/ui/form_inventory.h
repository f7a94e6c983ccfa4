// The form inventory test: every form the program shows, with the pages and controls it must
// hold, is listed in tests/ui/form_inventory/*.txt; each form class there is made by a factory
// that a file of the test registers under the class name.
#pragma once

#include "model/symbib_state.h"
#include "ui/library/library_object_form.h"
#include "ui/modal_runner.h"

#include <map>
#include <string>

class QWidget;

// Makes the form of class `className` for the inventory test (the form the program shows), in
// the state it has when it opens; the test deletes it.
using InventoryFormFactory = QWidget* (*)();
// Prepares a made form again as the program does each time it shows it, for a window that
// fetches its texts when it opens rather than in the language pass; the test runs it after each
// switch of the interface language. Most forms need none.
using InventoryFormShow = void (*)(QWidget* form);

struct InventoryFormRegistrar {
    InventoryFormRegistrar(
        const char* className, InventoryFormFactory make, InventoryFormShow show = nullptr);
};

struct InventoryFormMaker {
    InventoryFormFactory make = nullptr;
    InventoryFormShow show = nullptr;
};

// Every registered factory by form class; a class registered twice is listed in
// `inventory_duplicate_factories`.
const std::map<std::string, InventoryFormMaker>& inventory_form_factories();
const std::map<std::string, int>& inventory_duplicate_factories();

// A form as its constructor makes it.
template <typename Form> QWidget* made()
{
    return new Form;
}

// A form made and shown by `Show`.
template <typename Form, void (*Show)(QWidget*)> QWidget* shown()
{
    auto* form = new Form;
    Show(form);
    return form;
}

// A form made and run by `run` as a dialog the user cancels at once.
template <typename Form> QWidget* ranCancelled(int (*run)(Form&))
{
    auto* form = new Form;
    const ScopedModalHandler cancelled([](QDialog&) { return 2; });
    run(*form);
    return form;
}

// A library object's dialog as it opens on a stored object (every page shown), of a library
// without translation languages.
template <typename Form> QWidget* editingStoredObject()
{
    symbibLang[1] = {};
    auto* form = new Form;
    symbibObjectRecord record = symbib_object_empty_record(form->kind());
    const ScopedModalHandler cancelled([](QDialog&) { return 2; });
    form->run(record, LibraryObjectMode::Edit);
    return form;
}
