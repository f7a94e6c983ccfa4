// File archives of versions 1.0.3 to 1.1.9 assembled item by item for the restore tests: a
// project "Old" with its settings, the three designation tables, a page list of a header row,
// one circuit page and one unused row, and every other family's section, empty unless a test
// fills it.
#pragma once

#include "platform/byte_stream.h"

#include <QByteArray>
#include <functional>
#include <map>

namespace typedarchive
{

inline constexpr qint32 kProjId = 19990401;

// Items of a row: I integer, F flag, T string. An item holds its index (integers), 1 (flags)
// or "t" + its index (strings) unless `values` gives it another.
inline void items(ByteWriter& out, const char* kinds, const std::map<int, QByteArray>& values = {})
{
    for (int i = 0; kinds[i]; ++i) {
        const auto given = values.find(i);
        const QByteArray value = given != values.end() ? given->second
            : kinds[i] == 'T'                          ? "t" + QByteArray::number(i)
            : kinds[i] == 'F'                          ? QByteArray("1")
                                                       : QByteArray::number(i);
        if (kinds[i] == 'I') {
            out.writeI32(value.toInt());
        } else if (kinds[i] == 'F') {
            out.writeBool(value == "1");
        } else {
            out.writeU8(quint8(value.size()));
            out.writeBytes(value);
        }
    }
}

// A header row: zeros and empty strings, the project's id in item `idIndex`.
inline void headerRow(ByteWriter& out, const QByteArray& kinds, int idIndex)
{
    std::map<int, QByteArray> values;
    for (int i = 0; i < kinds.size(); ++i)
        values[i] = kinds[i] == 'T' ? QByteArray() : QByteArray("0");
    values[idIndex] = QByteArray::number(kProjId);
    items(out, kinds.constData(), values);
}

inline QByteArray repeat(const char* kinds, int times)
{
    QByteArray all;
    for (int i = 0; i < times; ++i)
        all += kinds;
    return all;
}

// The items of a full row of each family by the number of its file's extension, and the item
// that holds the project's id in the header row.
struct Family {
    QByteArray kinds;
    int idIndex;
};

inline Family family(int extension, int v)
{
    switch (extension) {
    case 4: {
        QByteArray k
            = "FFFFFFFFFIIIT" + repeat("I", 9) + repeat("II", 20) + "IIIITII" + repeat("I", 50) + "IIII";
        if (v >= 6)
            k += "I" + repeat("F", 50);
        if (v >= 103)
            k += repeat("I", 20);
        return { k, 14 };
    }
    case 5:
        return { "FIIIIIII", 2 };
    case 6:
        return { "FIIIITIIIII", 2 };
    case 7:
        return { "FFFFIIITIIIIIII", 8 };
    case 8:
        return { "FFIIIIITIIII", 3 };
    case 9:
        return { "FFIIIIIIITIIIIII", 2 };
    case 12:
        return { "FFFFIITIIITIFFII", 4 };
    case 13:
        return { "FF" + repeat("I", 12), 2 };
    case 14:
        return { "FIII" + repeat("T", 16), 1 };
    case 15: // no arrows in a header row: the count at item 17 is 0
        return { "FIIIIIIIFFIIIIIIIII", 1 };
    case 16:
        return { "FFIIITTTT", 2 };
    case 17:
        return { "FFF" + repeat("I", 11) + repeat("FFIITIII", 9) + "I" + (v >= 103 ? "F" : ""), 3 };
    case 18:
        return { "F" + repeat("I", 10), 1 };
    case 19:
        return { "F" + repeat("I", 8), 1 };
    case 23:
        return { "FIIIIIII", 2 };
    case 24:
        return { "FIIIIITTTTTTI", 1 };
    default:
        return { "FFIITIII", 1 }; // logic rows (10); connection graphics (11) are "FIIIIIII"
    }
}

// The settings section of version 1.minor.patch (v = minor * 100 + patch) as the archive
// carries it.
inline QByteArray settingsKinds(int v)
{
    if (v <= 3) {
        return "ITT" + repeat("I", 80) + repeat("IIT", 3) + "TFFFFIIII" + repeat("T", 8) + repeat("I", 6)
            + "T" + repeat("T", 30) + "ITTTTT" + repeat("T", 14);
    }
    QByteArray k = "ITTT" + repeat("I", 80) + repeat("IIT", 10) + (v <= 5 ? "TFFFFIIII" : "TFFFIIII")
        + repeat("T", 8) + repeat("I", 7) + repeat("IT", 6) + "T" + repeat("T", 30) + "ITTTTT"
        + repeat("T", 14);
    if (v >= 5)
        k += "TTTTTTF";
    if (v >= 6)
        k += "T";
    k += repeat("I", v >= 105 ? 14 : v >= 103 ? 5 : v >= 101 ? 2 : 0);
    if (v >= 105)
        k += "TT";
    if (v >= 107)
        k += "TFF";
    if (v >= 109)
        k += "T" + repeat("I", 5);
    return k;
}

class Archive
{
public:
    // Version 1.minor.patch; `fill` runs at each family's place (by the number of its file's
    // extension) and returns true when it wrote the section itself.
    // `library`: the archive carries a library of one record in the form of its version.
    Archive(int minor, int patch, std::function<bool(int, ByteWriter&)> fill = {}, bool library = false)
    {
        const int v = minor * 100 + patch;
        const bool old = v <= 3;
        for (int b : { 123, 1, minor, patch, library ? 1 : 0, 0 }) // "{", the version, the library, no font
            out.writeU8(quint8(b));
        items(out, "T", { { 0, "Old" } });
        // No library linked: its two paths are empty.
        const int libraryPaths = old ? 1 : 2;
        items(out, settingsKinds(v).constData(),
            { { 0, QByteArray::number(kProjId) }, { libraryPaths, "" }, { libraryPaths + 1, "" } });
        out.writeU8(1);
        const char* names[] = { "=A1", "+L1", "/F1" };
        for (int k = 0; k < 3; ++k) {
            out.writeI32(2);
            items(out, "FTT", { { 0, "0" }, { 1, QByteArray::number(kProjId) } });
            items(out, "FTT", { { 1, names[k] }, { 2, "Plant" } });
            out.writeU8(quint8(100 + k));
        }
        // The page list: the header row (no stamps), a circuit page, a row not in use.
        out.writeI32(3);
        items(out, "FFIIIIIIIIIIIIITTFITTTII", { { 0, "0" }, { 6, QByteArray::number(kProjId) } });
        items(out, "FFIIIIIIIIIIIIITTFIDDDTTTII",
            { { 5, "10" }, { 6, "1" }, { 15, "Circuit" }, { 19, "20121231235959" }, { 20, "20121231235959" },
                { 21, "20121231235959" } });
        out.writeI32(1); // the page's logic rows and connection graphics: their header rows
        headerRow(out, "FFIITIII", 2);
        out.writeU8(110);
        out.writeI32(1);
        headerRow(out, "FIIIIIII", 1);
        out.writeU8(111);
        out.writeBool(false);
        out.writeU8(103);
        for (int family : { 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 23, 24 }) {
            if (old && family >= 23)
                break;
            if (fill && fill(family, out))
                continue;
            const Family f = typedarchive::family(family, v);
            out.writeI32(1);
            headerRow(out, f.kinds, f.idIndex);
            out.writeU8(quint8(100 + family));
            if (family == 6)
                out.writeI32(0); // no pictures
        }
        if (library) {
            out.writeI32(1);
            const QByteArray form = v <= 104 ? "" : v == 105 ? "I" : "IF";
            items(out, (repeat("I", 58) + "TTTIIIF" + repeat("I", 12) + "FTTT" + form).constData());
            out.writeU8(250);
            out.writeI32(20); // the byte file
            out.writeBytes(QByteArray(20, 'b'));
            out.writeU8(251);
        }
        out.writeI32(346224);
    }
    ByteWriter out;
};

} // namespace typedarchive
