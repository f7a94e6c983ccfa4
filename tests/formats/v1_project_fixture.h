// A small project in the typed files of a version from 1.0.0 to 1.1.9, assembled byte by byte
// at the record offsets of that version: for the upgrade tests and the fuzz target's seeds.
//
// Pages (index in the page list, the header being 0): 1 circuit page, 2 layout page, 3 list
// page with a list cache, 4 circuit page. Each family holds its header row and one or two
// rows whose values the tests look for; lengths are in the old unit (1000 times coarser).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <map>

namespace v1fixture
{

inline constexpr qint32 kProjId = 19990401;
inline const QString kName = QStringLiteral("Old");

// Versions as minor * 100 + build (major 1).
constexpr int ver(int minor, int build)
{
    return minor * 100 + build;
}

// One record of `size` zero bytes with fields written at their offsets.
class Record
{
public:
    explicit Record(int size)
        : m_bytes(size, '\0')
    {
    }
    Record& flag(int offset, bool value = true)
    {
        m_bytes[offset] = value ? 1 : 0;
        return *this;
    }
    Record& i32(int offset, qint32 value)
    {
        qToLittleEndian(value, m_bytes.data() + offset);
        return *this;
    }
    // A short string: the length byte and the characters (Windows-1252 bytes).
    Record& text(int offset, const QByteArray& characters)
    {
        m_bytes[offset] = char(characters.size());
        m_bytes.replace(offset + 1, characters.size(), characters);
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Record sizes of the version.
inline int settingsSize(int v)
{
    if (v <= ver(0, 3))
        return 3976;
    if (v == ver(0, 4))
        return 4008;
    if (v == ver(0, 5))
        return 4036;
    if (v <= ver(1, 0))
        return 4048;
    if (v <= ver(1, 2))
        return 4056;
    if (v <= ver(1, 4))
        return 4068;
    if (v <= ver(1, 7))
        return 4108;
    return v == ver(1, 8) ? 4120 : 4216;
}

inline int pageSize(int v)
{
    return v <= ver(0, 2) ? 208 : 224;
}

inline int symbolSize(int v)
{
    return v <= ver(0, 5) ? 484 : v <= ver(1, 2) ? 540 : 620;
}

inline int layoutSymbolSize(int v)
{
    return v <= ver(1, 2) ? 664 : 668;
}

inline int listCacheSize(int v)
{
    return v == ver(1, 9) ? 736 : 728;
}

// The files of the project by their path below the project folder.
class Project
{
public:
    explicit Project(int minor, int build)
        : m_v(ver(minor, build))
    {
        settings(minor, build);
        designations();
        pages();
        circuitPage(1, 1);
        circuitPage(4, 2);
        tables();
    }

    const std::map<QString, QByteArray>& files() const { return m_files; }
    int version() const { return m_v; }

    bool writeTo(const QString& folder) const
    {
        if (!QDir().mkpath(folder + QStringLiteral("Data")))
            return false;
        for (const auto& [path, bytes] : m_files) {
            QFile file(folder + path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return false;
        }
        return true;
    }

private:
    QString table(int number) const
    {
        return kName + QStringLiteral(".qlp%1").arg(number, 2, 10, QLatin1Char('0'));
    }
    static QString perPage(int page, const char* extension)
    {
        return QStringLiteral("Data/P%1%2").arg(page).arg(QLatin1String(extension));
    }
    // A table of a header row and the given rows.
    void put(const QString& path, int size, std::initializer_list<Record> rows)
    {
        putWithHeader(path, Record(size), rows);
    }
    void putWithHeader(const QString& path, const Record& header, std::initializer_list<Record> rows)
    {
        QByteArray bytes = header.bytes();
        for (const Record& row : rows)
            bytes += row.bytes();
        m_files[path] = bytes;
    }

    // The 3976-byte record of 1.0.0 to 1.0.3 keeps most fields at other offsets than later
    // versions; from 1.0.4 on the record of 1.1.9 holds, its tail 30 and 28 bytes earlier
    // until 1.1.8.
    void settings(int minor, int build)
    {
        const bool first = m_v <= ver(0, 3);
        const bool narrowName = m_v < ver(1, 9);
        Record s(settingsSize(m_v));
        s.i32(0, 1).i32(4, minor).i32(8, build).i32(12, kProjId);
        s.text(16, "Old");
        s.text(first ? 703 : 302, "C:\\Lib\\symbols.qlb"); // symbolDatabas_A1
        s.i32(first ? 1216 : 816, 77); // symbolDatabas_ID1
        s.i32(first ? 1536 : 1136, 3); // pilStorlekX 0
        s.text(first ? 1605 : 1366, "B"); // blackBox_forvaldSymbolBokstav
        s.i32(first ? 1616 : 1376, 2); // wireNameDef
        s.text(first ? 1672 : 1706, "Arial"); // font
        const int names = first ? 1928 : 1962;
        s.text(names, "Main"); // page name 1
        s.text(names + 41 * 20, "Extra"); // list name 70
        const int tail = first ? -32 : 0;
        s.i32(3192 + tail, 2); // connection_Point_size
        s.text(3196 + tail, "Alpha\xE9"); // projektNamn
        s.text(3257 + tail - (narrowName ? 30 : 0), "D-1"); // ritningsnummer
        s.text(3871 + tail - (narrowName ? 30 : 0), "Maker"); // foretag_lev_namn
        if (m_v >= ver(0, 5)) {
            s.text(4035 - (narrowName ? 30 : 0), "J"); // finnsJordpart
            s.text(4055 - (narrowName ? 30 : 0), "<"); // crossID_prefix
        }
        if (m_v >= ver(0, 6))
            s.text(4064 - (narrowName ? 30 : 0), "R2"); // ritningsVersion
        if (m_v >= ver(1, 1))
            s.i32(4076 - (narrowName ? 28 : 0), 1500); // print_penSize
        if (m_v >= ver(1, 5)) {
            s.i32(4096 - (narrowName ? 28 : 0), 7); // screen_fast_linje
            s.text(4132 - (narrowName ? 28 : 0), "#"); // sign_listPage1
        }
        if (m_v >= ver(1, 8)) {
            s.flag(4143 - (narrowName ? 28 : 0), false); // useColRef
            s.flag(4144 - (narrowName ? 28 : 0), true); // useRowRef
        }
        m_files[kName + QStringLiteral(".qlp")] = s.bytes();
    }

    void designations()
    {
        const char* names[] = { "=A1", "+L1", "/F1" };
        for (int k = 0; k < 3; ++k)
            putWithHeader(table(k), Record(53).text(1, QByteArray::number(kProjId)),
                { Record(53).flag(0).text(1, names[k]).text(12, "Plant") });
    }

    void pages()
    {
        const int size = pageSize(m_v);
        auto page = [&](qint32 typ, const QByteArray& description) {
            return Record(size).flag(0).i32(16, 10 * typ).i32(20, typ).text(56, description).i32(140, 5);
        };
        putWithHeader(table(3), Record(size).i32(20, kProjId),
            { page(1, "Circuit"), page(2, "Layout"), page(13, "List"), page(1, "Second") });
        // The layout page's graphics and the list page's cache.
        put(perPage(2, ".qlp05"), 32, { Record(32).flag(0).i32(4, 2).i32(8, 1).i32(12, 1).i32(16, 2) });
        m_files[perPage(3, ".qlp21")] = Record(listCacheSize(m_v)).i32(0, 13).i32(100, 4242).bytes();
    }

    // The header row of a project-wide table holds the project's id in one field.
    static Record header(int size, int idOffset) { return Record(size).i32(idOffset, kProjId); }

    // `rows` logic rows (a chain row pointing at the page's second row and its first
    // connection, and a terminal pointing back) and a connection line at the second row.
    void circuitPage(int page, int mark)
    {
        put(perPage(page, ".qlp10"), 48,
            { Record(48)
                    .flag(0)
                    .i32(4, 1)
                    .i32(8, 100 + mark)
                    .text(12, "L1")
                    .i32(36, 99999)
                    .i32(40, 2)
                    .i32(44, 2),
                Record(48).flag(0).i32(8, 125).text(12, "L2").i32(36, 7).i32(44, 1) });
        put(perPage(page, ".qlp11"), 32,
            { Record(32).flag(0).i32(4, 53).i32(8, 10).i32(12, 20).i32(16, 2).i32(20, 30).i32(24, 40).i32(
                28, 999) });
    }

    void tables()
    {
        const Record symbolHeader
            = Record(symbolSize(m_v)).i32(40, kProjId).i32(60, 3); // typ, symbol_bibID_revision
        Record symbol
            = Record(symbolSize(m_v)).flag(0).i32(20, 4).text(24, "K1").i32(40, 10).i32(44, 12).i32(48, 34);
        symbol.i32(64, 1).i32(268, 5).i32(276, 6); // logicStart; groupAntal 1 (a length), 3
        if (m_v >= ver(0, 6))
            symbol.i32(484, 2).flag(488); // DIP switches
        if (m_v >= ver(1, 3))
            symbol.i32(540, 9); // spareAntal 1
        putWithHeader(table(4), symbolHeader, { symbol });
        putWithHeader(table(5), header(32, 8), { Record(32).flag(0).i32(8, 3).i32(12, 7) });
        putWithHeader(table(6), header(296, 8),
            { Record(296)
                    .flag(0)
                    .i32(4, 1)
                    .i32(8, 1)
                    .i32(12, 2)
                    .text(20, "Hello\xE9")
                    .i32(276, 3)
                    .i32(284, 100),
                Record(296).flag(0).i32(4, 2).i32(8, 11).text(20, "pic.bmp").i32(284, 100) });
        putWithHeader(
            table(7), header(56, 28), { Record(56).flag(0).i32(12, 4).text(16, "X1").i32(32, 6).i32(48, 2) });
        putWithHeader(table(8), header(60, 8),
            { Record(60).flag(0).i32(12, 1).i32(16, 8).text(24, "W1").i32(44, 2).i32(56, 31) });
        putWithHeader(table(9), header(140, 4),
            { Record(140).flag(0).i32(8, 1).i32(12, 9).text(32, "spec").i32(136, 6) });
        putWithHeader(table(12), header(136, 4),
            { Record(136).flag(0).flag(3).text(12, "C1").text(36, "cable").i32(120, 4) });
        putWithHeader(
            table(13), header(52, 4), { Record(52).flag(0).i32(4, 4).i32(8, 5).i32(16, 1).i32(20, 2) });
        putWithHeader(
            table(14), header(824, 4), { Record(824).flag(0).i32(4, 1).text(16, "row").text(781, "note") });
        putWithHeader(table(15), header(1372, 4),
            { Record(1372).flag(0).i32(4, 221).i32(12, 3).i32(64, 1).i32(168, 4) });
        putWithHeader(table(16), header(156, 4), { Record(156).flag(0).text(16, "X1:1").text(54, "io") });
        Record layout = Record(layoutSymbolSize(m_v)).flag(0).i32(8, 2).i32(28, 6).i32(36, 8);
        layout.text(48 + 68 * 8 + 12, "m9").i32(48 + 68 * 8 + 56, 3).i32(660, 221);
        putWithHeader(table(17), header(layoutSymbolSize(m_v), 4), { layout });
        putWithHeader(table(18), header(44, 4), { Record(44).flag(0).i32(8, 2).i32(16, 4).i32(24, 50) });
        putWithHeader(table(19), header(36, 4), { Record(36).flag(0).i32(4, 210).i32(8, 2).i32(16, 5) });
        if (m_v >= ver(0, 3))
            putWithHeader(table(23), Record(40).i32(8, kProjId),
                { Record(40).flag(0).i32(4, 2).i32(8, 253).i32(12, 6) });
        if (m_v >= ver(0, 4)) {
            putWithHeader(table(24), Record(364).i32(4, kProjId),
                { Record(364).flag(0).i32(8, 1).i32(12, 7).text(100, "rev").text(151, "long").i32(360, 5) });
        }
    }

    int m_v;
    std::map<QString, QByteArray> m_files;
};

// The versions a typed-file project can carry.
inline const std::pair<int, int> kVersions[]
    = { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 4 }, { 0, 5 }, { 0, 6 }, { 1, 0 }, { 1, 1 }, { 1, 2 },
          { 1, 3 }, { 1, 4 }, { 1, 5 }, { 1, 6 }, { 1, 7 }, { 1, 8 }, { 1, 9 } };

} // namespace v1fixture
