// The component columns of the component lists and the parts list: one component of the
// component database read once per generation, with its texts, prices and unit names.
#pragma once

#include "lists/lista_records.h"
#include "lists/lista_rows.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <unordered_map>

// What a component gives a list row besides its columns.
struct ListaComponent {
    listaComponentFields columns; // every component column but the total text t28
    ListaComponentCells cells; // the columns as a row keeps them
    qint32 supplierBibID = 0; // the supplier company as a bibID of the component's library, 0 none
    double currencyFactor = 1; // rate of the component's own currency
    QString priceStamp; // the date its price was changed (t21)
    QString defaultCurrencyText; // name, ", " and description of the library's default currency
};

// Reads components by their bibID, each once; a bibID whose object is no component gives nothing.
// A component read stays where it is while the reader lives, so a list can keep pointers to it.
class ListaComponentReader
{
public:
    const ListaComponent* read(qint32 bibID);

private:
    std::unordered_map<qint32, std::optional<ListaComponent>> m_read;
};

// The total text of `quantity` pieces at the row's unit price: "0.00", a blank and the row's
// default currency name.
QString lista_component_total_text(const listaComponentFields& columns, qint64 quantity);

// The text of the shared component column `n` (11 to 33) of a component list row; empty for
// any other n.
QString lista_component_cellText(qint32 n, const listaComponentFields& columns);
