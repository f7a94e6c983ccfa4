// Making the wire names of one potential agree after an edit of a circuit page: duplicates
// renumbered, a real number winning over a temporary one, the user asked (question 40) when
// two real numbers disagree, and the winner carried to every name of the potential on this
// page and on the pages the potential reaches.
#pragma once

#include <QString>
#include <QtGlobal>

// A wire name's designation as its three stored parts.
struct WireDesignation {
    qint32 inst = 0;
    qint32 loc = 0;
    QString number;
    bool operator==(const WireDesignation&) const = default;
};

// Every active, online wire name on `page` designated `from` gets `to`.
void rename_wireNames_on_page(qint32 page, const WireDesignation& from, const WireDesignation& to);
// Every active name of the open page in potential group `group` gets `to`, and so does every
// name on another page that the group reaches.
void rename_wireName_group(qint32 group, const WireDesignation& to);

// The wire-name passes of the page analysis after an edit.
void sync_wireNames();
void resolve_wireName_conflicts();
