// The purchase lists grouped by supplier: the parts list (list type 17), the wire bill (71)
// and the cable bill (72). Each has supplier head rows and item rows with quantities, whole
// packs and prices; the texts their template cells show and their filler.
#pragma once

#include "lists/lista_records.h"

#include <QString>
#include <QtGlobal>

// Head cells of supplier row `row` on sheet `k` (from 1) of the supplier.
QString lista17a_cellText(qint32 code, qint32 k, const type1700a& row);
QString lista71a_cellText(qint32 code, qint32 k, const type7100a& row);
QString lista72a_cellText(qint32 code, qint32 k, const type7200a& row);
// Item cells of item `s` (from 0) of its supplier.
QString lista17b_cellText(qint32 code, qint32 s, const type1700b& row);
QString lista71b_cellText(qint32 code, qint32 s, const type7100b& row);
QString lista72b_cellText(qint32 code, qint32 s, const type7200b& row);

// Fills the sheet `sheet` (from 1) of supplier `supplierIndex` (from 0) of list 17, 71 or 72;
// false when the sheet cannot be filled.
bool fill_lista17_page(qint32 supplierIndex, qint32 sheet);
bool fill_lista71_page(qint32 supplierIndex, qint32 sheet);
bool fill_lista72_page(qint32 supplierIndex, qint32 sheet);
