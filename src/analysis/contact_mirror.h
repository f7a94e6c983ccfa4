// The contact mirror under a main symbol: one line per contact its contact groups drive, with
// the contact's kind as a small sign, its terminals and where the contact lies on the drawing.
// Rebuilt from the store with the symbol's other texts each time its page is analysed.
#pragma once

#include "formats/library/symbib_graphics_cache.h"
#include "model/record_families_pages.h"

#include <QString>
#include <QStringList>
#include <vector>

enum class ContactKind { Unknown, Make, Break, Changeover };

struct ContactMirrorLine {
    ContactKind kind = ContactKind::Unknown;
    QString terminals; // "13-14", a changeover "11-12-14"
    qint32 contact = 0; // placed contact symbol row; 0 for a contact no symbol shows
};

// The kind of a contact by the function digit of its terminal numbers: 1-2 and 5-6 break, 3-4
// and 7-8 make, three terminals 1-2-4 or 5-6-8 change over; main contacts numbered with one
// digit (1-2, 3-4, 5-6) make. Names that are not numbers give Unknown.
ContactKind contact_kind(const QStringList& terminals);

// The lines of the mirror of main symbol `row` (`s`): its contact groups in order, each split
// into its contacts (a changeover is one, the others pairs of terminals), with the contact
// symbol linked to the group.
std::vector<ContactMirrorLine> contact_mirror_lines(int row, const pageSymbol_Memory& s);

// Adds the mirror of placed main symbol `row` (`s`) below the drawing of its cached variant,
// owned by e_gfx entry `ownerIndex`: the signs as lines, the terminals as texts and each placed
// contact's address as a reference text that leads to the contact's page.
void add_contact_mirror(
    int row, const pageSymbol_Memory& s, const symbolGraphicsCacheSlot& cached, int ownerIndex);
