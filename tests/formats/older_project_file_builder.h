// Project files of versions 1.2.0 to 2.3.1 assembled byte by byte in the layout of each
// version: for the tests of the readers of earlier versions and the project file fuzz seeds.
#pragma once

#include "formats/project_settings_block.h"
#include "model/project_settings.h"
#include "platform/byte_stream.h"

#include <QByteArray>
#include <QString>

namespace olderfile
{

constexpr qint32 kId = 4711;

// Versions compared as minor * 100 + build.
constexpr int v(int minor, int build)
{
    return minor * 100 + build;
}

// Writes the file of a project with the header row and one active row in every section, in
// the layout of major.minor.build. Row 1 holds the values the test looks for; the header row
// (x = 0) holds zeros and empty texts. The sections of 1.2.x are those of 2.0.0 with texts
// of bytes, without the page texts and, up to 1.2.8, without the pages' list information.
// clang-format off
class OlderFileBuilder
{
public:
    OlderFileBuilder(int major, int minor, int build)
        : m_minor(minor), m_version(major == 1 ? v(0, 0) : v(minor, build)), m_old(major == 1), m_oldBuild(build)
    {
        ints(1, major); ints(1, minor); ints(1, build); ints(1, 79);
        if (m_old) {
            flags(2); texts(1, QStringLiteral("Old"));
            oldSettings(build);
        } else {
            flags(1); texts(1, QStringLiteral("Old"));
            projectSetting_Memory settings;
            settings.projID = kId;
            settings.useInstLocWirename = true;
            write_project_settings_block_of_version2(m_w, settings, minor, build);
        }
        for (quint8 tag : { 100, 101, 102 }) {
            section(2, [&](int x) {
                texts(1, x ? QStringLiteral("D%1\u00E9").arg(tag) : QString());
                texts(1, x ? QStringLiteral("desc") : QString());
            }, tag, true);
        }
        section(2, [&](int x) { // 103 pages
            flags(1); ints(3); ints(1, 4 * x); ints(1, x); ints(8);
            translated(m_version <= v(2, 0) ? 2 : 32, x ? QStringLiteral("page") : QString());
            flags(1); ints(1, 500 * x);
            if (x) texts(3, QStringLiteral("2001-01-01"));
            texts(3); ints(2);
            if (!m_old || m_oldBuild >= 9) { ints(1); ints(1); }
            if (!m_old) translated(m_version <= v(2, 0) ? 20 : 320, x ? QStringLiteral("sheet") : QString());
            guidAfter(v(2, 0), x);
        }, 103);
        section(2, [&](int x) { // 104 placed symbols
            flags(7); if (m_version <= v(2, 3)) flags(1, true);
            ints(3); texts(1, x ? QStringLiteral("S1") : QString()); ints(9, 7 * x);
            ints(40); ints(4); texts(1); ints(57); flags(50); ints(20, 9 * x);
            if (m_version >= v(2, 0)) flags(1, x);
            guidAfter(v(2, 1), x);
            if (m_version >= v(2, 4)) flags(1, x);
        }, 104);
        section(2, [&](int x) { // 105 graphics
            ints(1); ints(1, x); ints(4, 30 * x); ints(1, 11 * x);
            if (m_version >= v(0, 4)) m_w.writeU8(quint8(90 * x));
        }, 105);
        section(2, [&](int x) { // 106 texts
            ints(4, 12 * x); translated(m_version <= v(2, 0) ? 1 : 16, x ? QStringLiteral("txt") : QString());
            ints(5, 13 * x); guidAfter(v(2, 0), x);
        }, 106);
        m_w.writeI32(0);
        section(2, [&](int x) { // 107 cross references
            flags(3); ints(2, 5 * x); ints(1, 6 * x); texts(1, x ? QStringLiteral("K1") : QString()); ints(7, 8 * x);
            if (m_version >= v(2, 0)) flags(1, x);
        }, 107);
        section(2, [&](int x) { // 108 wire names
            flags(1); ints(5, 2 * x); texts(1, x ? QStringLiteral("W1") : QString());
            if (m_version <= v(0, 5)) ints(1, 99);
            ints(2, 3 * x); ints(1, 4 * x);
            if (m_version >= v(0, 6)) { ints(1, 21 * x); ints(1, 20 * x); }
            if (m_version >= v(2, 0)) { ints(1, x); ints(1, 5 * x); flags(1, x); }
        }, 108);
        section(2, [&](int x) { // 109 wire specifications
            flags(1); ints(7, 2 * x);
            translated(m_version <= v(2, 1) ? 1 : 16, x ? QStringLiteral("spec") : QString());
            if (m_version <= v(0, 5)) ints(1, 99);
            ints(5, 6 * x);
            if (m_version >= v(0, 6)) ints(3, 31 * x);
            guidAfter(v(2, 1), x);
        }, 109);
        section(2, [&](int x) { // 110 logic
            flags(1); ints(1, 2 * x); ints(1, x ? 3 : kId); texts(1, x ? QStringLiteral("L") : QString()); ints(4, 5 * x);
            if (m_version >= v(0, 6)) ints(4, 17 * x);
        }, 110);
        section(2, [&](int x) { ints(1, x ? 3 : kId); ints(7, 3 * x); }, 111);
        section(2, [&](int x) { // 112 cables
            if (m_version <= v(0, 3)) flags(2, true);
            flags(1, x); ints(2); texts(1, x ? QStringLiteral("C1") : QString()); ints(3, 4 * x);
            translated(m_version <= v(2, 0) ? 1 : 16, x ? QStringLiteral("cable") : QString());
            ints(1, 24 * x); flags(2); ints(2, 27 * x); guidAfter(v(2, 0), x);
        }, 112);
        section(2, [&](int x) { // 113 cable parts
            flags(1); ints(12, 2 * x); if (m_version >= v(2, 0)) flags(1, x);
        }, 113);
        section(2, [&](int x) { // 114 engraving texts
            ints(3, 3 * x); translated(m_version <= v(2, 1) ? 16 : 256, x ? QStringLiteral("row") : QString());
            guidAfter(v(2, 1), x);
        }, 114);
        section(2, [&](int x) { ints(7, x); flags(2); ints(7, x); ints(1); ints(1, 4 * x); }, 115);
        section(2, [&](int x) { // 116 I/O list
            flags(1); ints(3, 2 * x); texts(3);
            translated(m_version <= v(2, 1) ? 1 : 16, x ? QStringLiteral("io") : QString());
        }, 116);
        section(2, [&](int x) { // 117 layout macros
            flags(2); ints(11, 3 * x);
            for (int t = 1; t <= 9; ++t) {
                flags(2); ints(2, t * x);
                translated(m_version <= v(2, 1) ? 1 : 16, x ? QStringLiteral("m%1").arg(t) : QString());
                ints(3, 10 * t * x);
            }
            ints(1, 221 * x); flags(1); guidAfter(v(2, 1), x);
        }, 117);
        section(2, [&](int x) { ints(10, 18 * x); }, 118);
        section(2, [&](int x) { ints(8, 19 * x); }, 119);
        section(2, [&](int x) { ints(7, 23 * x); }, 123);
        section(2, [&](int x) { // 124 revisions
            ints(5, x); texts(4, x ? QStringLiteral("r") : QString());
            translated(m_version <= v(2, 0) ? 2 : 32, x ? QStringLiteral("rev") : QString());
            ints(1, 42 * x); guidAfter(v(2, 0), x);
        }, 124);
        if (!m_old)
            ints(1, 346224);
    }

    QByteArray take() { return m_w.take(); }

private:
    void ints(int count, qint32 value = 0) { for (int i = 0; i < count; ++i) m_w.writeI32(value); }
    void flags(int count, bool value = false) { for (int i = 0; i < count; ++i) m_w.writeBool(value); }
    // Texts of 2.x: a 16-bit count and UTF-16 units; of 1.2.x: a count byte and one byte each.
    void texts(int count, const QString& value = QString())
    {
        for (int i = 0; i < count; ++i) {
            if (!m_old) {
                m_w.writeString16(value);
                continue;
            }
            const QByteArray bytes = value.toLatin1();
            m_w.writeU8(quint8(bytes.size()));
            m_w.writeBytes(bytes);
        }
    }
    // The settings block of 1.2.build: lengths in the old unit, one library near the start up
    // to 1.2.9 and ten at the end in 1.2.10.
    void oldSettings(int build)
    {
        ints(1, kId); texts(1);
        if (build <= 9) { texts(1, QStringLiteral("C:\\Lib\\one.qlb")); texts(1); ints(1, 5); }
        ints(79);
        for (int i = 0; i < 10; ++i) { ints(1, 3); ints(1, 2); texts(1, QStringLiteral("arrow")); }
        texts(1, QStringLiteral("B")); flags(3); ints(4); texts(8, QStringLiteral("=")); ints(7);
        for (int i = 0; i < 6; ++i) { ints(1); texts(1); }
        texts(1, QStringLiteral("Courier")); // not used
        texts(20, QStringLiteral("page")); texts(10, QStringLiteral("list"));
        ints(1, 2); texts(10, QStringLiteral("Alpha")); texts(5); texts(10, QStringLiteral("-"));
        flags(1); texts(1);
        ints(1, 20); ints(4); ints(4, 50); ints(5);
        texts(3); flags(2, true);
        texts(1); ints(5);
        if (build >= 5) { ints(1, 3); ints(1); ints(1, 7); ints(1); }
        if (build >= 6) texts(2, QStringLiteral("PE"));
        if (build == 10) {
            for (int k = 1; k <= 10; ++k) { texts(1, k == 2 ? QStringLiteral("C:\\Lib\\two.qlb") : QString()); ints(1, k); }
            ints(1, 12344321);
        } else {
            m_w.writeU8(1);
        }
    }
    // Translation texts: the value in the first, which is slot 0 of the first group in every
    // layout; the slots of languages the project does not use stay empty.
    void translated(int count, const QString& value) { texts(1, value); texts(count - 1); }
    // The guid text of versions after `lastWithout`.
    void guidAfter(int lastWithout, int x)
    {
        if (m_version > lastWithout)
            texts(1, x ? QStringLiteral("{stored}") : QStringLiteral("{header}"));
    }
    // `rows` rows: the header row (inactive; in full) and active rows, then the tag.
    template <class Row> void section(int rows, Row row, quint8 tag, bool inFull = false)
    {
        (void)inFull;
        ints(1, rows);
        for (int x = 0; x < rows; ++x) {
            flags(1, x > 0);
            row(x);
        }
        m_w.writeU8(tag);
    }

    ByteWriter m_w;
    int m_minor;
    int m_version;
    bool m_old; // a file of 1.2.x
    int m_oldBuild;
};
// clang-format on

} // namespace olderfile
