// Creating and changing drawing pages from what the new and edit page dialog holds, and the
// grid of a page: the store work of the page commands, without any window.
#pragma once

#include "model/record_families_pages.h"

#include <QString>
#include <array>

// The fields of the new and edit page dialog that a page is written from. Lengths are in
// millimetres as the dialog shows them; the store keeps 1/10000 mm.
struct NewEditPageFields {
    QString installation;
    QString location;
    QString func;
    double pageNumber = 1;
    // In the project's translation slot in use.
    QString description1;
    QString description2;
    std::array<QString, kPageOwnTexts> egnaTexter;
    bool gridSettingOn = true;
    double gridSet = 5.0;
    double layoutX = 1200.0;
    double layoutY = 800.0;
    // Drawing header of the page; 0 = the project's default header for the page type.
    qint32 ph_bibID = 0;
};

// The texts a pasted page brings in every translation slot.
struct PastePageTexts {
    translationArray15 beskrivning1;
    translationArray15 beskrivning2;
    std::array<translationArray15, kPageOwnTexts> sidTexter;
};

// A length shown in millimetres as the store keeps it: times 10000, rounded to nearest.
qint32 page_length_to_store(double millimetres);

// Writes page `row` (0: a new page) of page type `type` from `fields`: designations named but
// not yet there are created, the page number must be free among the active pages of the same
// designation (error 26 otherwise, nothing written). A new page takes `pasted` texts when
// given, else empty ones; an edited page keeps its creation data and its texts in the other
// translation slots. Tells the project tree through the document's page notification.
// Returns the row written, 0 after error 26.
int apply_newEditPage(
    int row, int type, const NewEditPageFields& fields, const PastePageTexts* pasted = nullptr);

// The grid of page `row`: switched on or off, or set; both mark the project modified.
void toggle_page_grid(int row);
void store_page_grid(int row, bool on, double sizeMillimetres);
