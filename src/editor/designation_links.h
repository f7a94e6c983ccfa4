// The links that depend on a designation (installation, location, designation text): the
// partners of cross references, the parent and child links of black boxes and the IO lists.
// They are rebuilt after an object of the designation was created, changed or deleted.
#pragma once

#include <QString>
#include <QtGlobal>

// Pairs the cross references of the designation with their partners.
void link_crossRef_partners(qint32 installation, qint32 location, const QString& symbolID);
// Rebuilds the black-box parent and child links of the placed symbols of the designation.
void rebuild_parentChild_links(qint32 installation, qint32 location, const QString& symbolID);
// Rebuilds the IO list links of the designation's IO symbols (`ioList` for an IO list symbol).
void rebuild_IOlist_links(qint32 installation, qint32 location, const QString& symbolID, bool ioList);
