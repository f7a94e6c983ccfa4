// Proposed identifiers of new placed symbols, terminals, cables and cross references: the
// highest number + 1 or the lowest free number after a prefix, keeping the leading zeros and
// the tail of the existing identifiers.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The next identifier after `prefix` among `identifiers` (the texts of the rows that pass the
// caller's filter, in row order); texts that do not begin with the prefix do not count.
QString next_identifier_text(const QString& prefix, const QStringList& identifiers, bool lowest);

// Kind 2 placed symbols (prefix), kind 3 terminals of the strip named `prefix`.
QString next_pageSymbol_symbolID(qint32 kind, qint32 instRef, qint32 locRef, const QString& prefix);
QString next_pageSymbol_symbolID_lowest(qint32 kind, qint32 instRef, qint32 locRef, const QString& prefix);
QString next_cable_symbolID(qint32 instRef, qint32 locRef, const QString& prefix);
QString next_cable_symbolID_lowest(qint32 instRef, qint32 locRef, const QString& prefix);
QString next_crossRef_symbolID(const QString& instName, const QString& locName, const QString& prefix);
QString next_crossRef_symbolID_lowest(const QString& instName, const QString& locName, const QString& prefix);
QString next_crossRef_symbolID_anyPlace(const QString& prefix);
QString next_crossRef_symbolID_lowest_anyPlace(const QString& prefix);
