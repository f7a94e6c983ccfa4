// The links that depend on a designation (installation, location, designation text): the
// partners of cross references, the parent and child links of black boxes and the IO lists.
// They are rebuilt after an object of the designation was created, changed or deleted.
#pragma once

#include "model/record_families_pages.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

// The most entries the working tables of one relink hold; rows beyond them are left as they
// are and reported in the log.
inline constexpr int kIOlinkTableRows = 100;
inline constexpr int kMainSymbolGroups = 50;
inline constexpr int kGroupNames = 100;
inline constexpr int kContactConnections = 50;

// Pairs the cross references of the designation with their partners; an empty `symbolID`
// relinks every cross reference of the project. Writes only links that change.
void link_crossRef_partners(qint32 installation, qint32 location, const QString& symbolID);
// Clears the installation and location of every cross reference and relinks them all (the
// project no longer names cross references by place).
void clear_crossRef_instLoc();
// Clears the installation and location of every wire name.
void clear_pageWire_instLoc();
// Gives every online wire name with the installation, location and number of wire-name row
// `row` the installation and location of these names (0 where no such row exists) and the new
// number. Nothing happens when the row is inactive or has no number; the caller marks the
// project changed.
void rename_pageWire_designation(
    qint32 row, const QString& installationName, const QString& locationName, const QString& number);
// Links the contact symbols of the designation to the main symbols whose contact group they
// mirror; an empty `symbolID` relinks the whole project.
void rebuild_parentChild_links(qint32 installation, qint32 location, const QString& symbolID);
// Links the IO points of the designation to the rows of their IO modules by terminal name.
// With `symbolRow` above 0 that symbol's designation is used, and when `copyTexts` is set and
// it is an IO point, the module rows it matches take over its IO texts. With row 0 and an
// empty `symbolID` the whole project is relinked.
void rebuild_IOlist_links(
    qint32 symbolRow, qint32 installation, qint32 location, const QString& symbolID, bool copyTexts);

// A contact group of a main symbol: the names of its connections, its first logic row (whose
// `info_RefID` names the contact symbol linked to it) and, while relinking, that contact.
struct MainSymbolContactGroup {
    QStringList names;
    qint32 firstRow = 0;
    qint32 contact = 0;
};
// Groups 1 to kMainSymbolGroups of main symbol `symbolRow` (`s`), read from its logic rows
// (index 0 unused); a group number that never occurs keeps no first row and no names.
std::vector<MainSymbolContactGroup> main_symbol_contact_groups(int symbolRow, const pageSymbol_Memory& s);
