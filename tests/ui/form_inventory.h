// The form inventory test: every form the program shows, with the pages and controls it must
// hold, is listed in tests/ui/form_inventory/*.txt; each form class there is made by a factory
// that a file of the test registers under the class name.
#pragma once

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
