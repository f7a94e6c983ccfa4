// The objects that an object of another library refers to, as the import from that library
// offers them for import along with it: a component's companies, group, symbols and currency, a
// cable or wire type's companies, currency and units, a picture's page format, a drawing head's
// page format or template, and the pictures inside graphics variants.
#pragma once

#include <QString>
#include <vector>

struct symbibImportReference {
    qint32 id = 0; // object number in the source library
    QString owner; // name of the object that refers to it
    QString object; // how it is named to the user: its name and description, or one of them
    QString kind; // its kind name
};

// The objects of slot `from` that object `id` refers to, in the order the user is asked about
// them. A reference to no object, or to an object of another kind than the reference is for,
// is left out; an object referred to twice is listed twice.
std::vector<symbibImportReference> symbibImport_references(int from, qint32 id);
