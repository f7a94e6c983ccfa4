// Layout symbols and their up to eight variants in a library: creating one with its default
// variant, adding, pasting and deleting variants, storing the edited header, and copying and
// pasting whole layout symbols or single variants through copy buffer A.
#pragma once

#include "formats/library/symbib_slot.h"

#include <QDateTime>
#include <vector>

// What the library symbol header dialog gives for a layout symbol: lengths in 1/10000 mm.
struct layoutSymHeader {
    QString name;
    QString description;
    qint32 xSize = 0;
    qint32 ySize = 0;
    qint32 grid = 0;
    bool gridOn = false;
    qint32 status = 0;
    qint32 alternative = 0;
};

// The elements a new variant starts with on a layout symbol of that size: its head element
// (kind 200, carrying `headText`; new variants get language text 2410), a kind-201 element over
// the upper left quarter and a text.
std::vector<symbolFil> layoutSym_default_variant(qint32 xSize, qint32 ySize, const QString& headText);

// Creates a layout symbol from `header` when `id` is 0 (dates now, or the header's kept dates
// `created` and `modified` when `setDatesNow` is false), or adds the default graphics of
// `variant` to layout symbol `id`. A status of 0 or 1 gives the variant its default graphics.
// The object number; 0 when nothing was stored (the slot is then unchanged).
qint32 layoutSym_spara(int slot, qint32 id, int variant, const layoutSymHeader& header, bool setDatesNow,
    const QDateTime& now, double created = 0, double modified = 0);

// The numbers of the variants a layout symbol has (their blocks read), in order.
std::vector<int> layoutSym_variants(int slot, qint32 id);

// Adds a variant with the default graphics in the first free number: 0, error 882 when all
// eight exist, 883 when the graphics could not be stored. `variant` is the number given.
int layoutSym_add_variant(int slot, qint32 id, const QDateTime& now, int& variant);

// The text of a variant that may be deleted (its head's text); error 884 when the variant has no
// valid block or no text.
int layoutSym_variant_text(int slot, qint32 id, int variant, QString& text);
// Deletes a variant's block and frees its number; false (nothing changed) when it has none.
bool layoutSym_delete_variant(int slot, qint32 id, int variant, const QDateTime& now);

// Stores the edited header of layout symbol `id`; status 2 deletes every variant. The object
// number, 0 when nothing was stored (the slot is then unchanged).
qint32 layoutSym_store_header(int slot, qint32 id, const layoutSymHeader& header, const QDateTime& now);

// Copies the whole layout symbol (`variant` 0) or one variant into copy buffer A: 0, or error
// 921 when it is no layout symbol or the variant has no graphics.
int layoutSym_copy(int slot, qint32 id, int variant);
// True when copy buffer A holds one variant of a layout symbol.
bool copyBufferA_has_layoutSym_variant();
// A new layout symbol in slot 1 from the whole layout symbol in copy buffer A; its number, 0 when
// the buffer holds none, is cut short, or announces fewer than eight variants (nothing is then
// written).
qint32 layoutSym_paste(const QDateTime& now);
// Adds the variant in copy buffer A to layout symbol `id` of slot 1 in its first free number: 0,
// or error 886 when the buffer holds no single variant, 882 when all eight exist.
int layoutSym_paste_variant(qint32 id, const QDateTime& now, int& variant);
