// The details of a placed symbol that the object search window shows below its list: the rows
// of its connections, mirror contacts, texts, components, IO list and engravings, read as the
// symbol dialog loads them.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

enum class SymbolDetailTab { Connections, MirrorContacts, Texts, Components, IOList, Engravings };
inline constexpr int kSymbolDetailTabs = 6;

struct SymbolDetails {
    // The tabs the symbol's kind shows; every shown tab has at least one row.
    std::array<bool, kSymbolDetailTabs> shown {};
    std::array<std::vector<QStringList>, kSymbolDetailTabs> rows;
};

// The details of the placed symbol in pageSymbol_Memory row `row`. A tab shown with nothing to
// list holds one row with `missing`; an inactive row or an unknown kind shows no tab. Reading
// stores nothing, except the repair the dialog makes of a damaged engraving list.
SymbolDetails symbol_details(int row, const QString& missing);
