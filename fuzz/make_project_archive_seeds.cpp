// Writes the seeds of the archive fuzz target: archives the archive writer makes of a small
// project, with and without its library, and one of every kind of page file; and a file
// archive of 1.2.10 with a list page of one row, a picture, a library and a font file; and
// archives of the typed files of 1.0.3 and 1.1.9.
#include "formats/project_archive.h"
#include "formats/typed_archive_fixture.h"
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "platform/byte_stream.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace
{

bool put(const QString& path, const QByteArray& bytes)
{
    return writeFileAtomically(path, bytes);
}

void addPage(qint32 typ, qint32 listInfoMisc = 0)
{
    pageSummary page;
    page.aktiv = true;
    page.typ = typ;
    page.list_infoMisc = listInfoMisc;
    add_pageSummary(page);
}

// One item of each kind of a 1.2.x row: integers, flags and strings of a count byte.
void fileString(ByteWriter& out, const QByteArray& text)
{
    out.writeU8(quint8(text.size()));
    out.writeBytes(text);
}

void fileItem(ByteWriter& out, const QByteArray& bytes, quint8 tag)
{
    out.writeI32(qint32(bytes.size()));
    out.writeBytes(bytes);
    out.writeU8(tag);
}

QByteArray fileArchive1210()
{
    ByteWriter out;
    for (quint8 b : { 123, 1, 2, 10, 1, 1 }) // "{", 1.2.10, a library, a font file
        out.writeU8(b);
    fileString(out, "Seed");
    fileItem(out, "project file", 120);
    out.writeI32(1); // one page, no undo files
    out.writeBool(false);
    out.writeBool(true);
    out.writeI32(14); // a revision list of one row
    out.writeI32(1);
    for (const char kind : QByteArray("ITTTTTTITTIIIT")) {
        if (kind == 'I')
            out.writeI32(7);
        else
            fileString(out, "20121231235959");
    }
    out.writeU8(121);
    out.writeU8(203);
    out.writeU8(245);
    fileString(out, "m.bmp");
    fileItem(out, "BMP", 246);
    out.writeU8(247);
    for (int slot = 1; slot <= 10; ++slot) {
        out.writeI32(slot == 1 ? 32001 : 32002);
        if (slot != 1)
            continue;
        out.writeI32(0); // a library without records, and its byte file
        out.writeU8(250);
        fileItem(out, "LIB", 251);
    }
    out.writeI32(32003);
    fileItem(out, "FONT", 252);
    out.writeI32(346224);
    return out.data();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_project_archive_seeds <folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("Seed")) + QLatin1Char('/');
    if (!create_project_folders(dir.filePath(QStringLiteral("Seed"))))
        return 1;
    doc().projectSetting = projectSetting_Memory {};
    doc().projectSetting.nuBibliotek = base;
    doc().projectSetting.nuProjekt = QStringLiteral("Seed");
    clear_project_lists();
    add_project_header_rows(4711);
    bool ok = put(base + QStringLiteral("Seed.qlp"), QByteArray("project file"));
    addPage(1);
    addPage(10);
    addPage(12, 0);
    addPage(12, 1);
    addPage(73);
    ok = ok && put(base + QStringLiteral("Data/P2.qlp21"), "L2")
        && put(base + QStringLiteral("Data/P3A.qlp21"), "A3")
        && put(base + QStringLiteral("Data/P3B.qlp21"), "B3")
        && put(base + QStringLiteral("Data/P4.qlp21"), "L4")
        && put(base + QStringLiteral("Data/P5A.qlp21"), "A5")
        && put(base + QStringLiteral("Data/P5B.qlp21"), "B5");
    pageText picture;
    picture.aktiv = true;
    picture.typ = 11;
    picture.text[0] = QStringLiteral("m.png");
    add_pageText(picture);
    ok = ok && put(base + QStringLiteral("Bitmap/m.png"), "PNG");
    ok = ok && put(dir.filePath(QStringLiteral("lib.qld")), "LIBRARY");
    doc().projectSetting.symbolDatabas_A1[2] = dir.filePath(QStringLiteral("lib.qld"));
    for (const bool libraries : { false, true }) {
        const std::optional<QByteArray> image = build_archive_image(libraries);
        ok = ok && image
            && put(
                out + (libraries ? QStringLiteral("with_library.qla") : QStringLiteral("plain.qla")), *image);
    }
    ok = ok && put(out + QStringLiteral("file_1_2_10.qla"), fileArchive1210());
    for (const auto& [minor, patch] : { std::pair { 0, 3 }, std::pair { 1, 9 } }) {
        const QString seed = QStringLiteral("typed_1_%1_%2.qla").arg(minor).arg(patch);
        ok = ok && put(out + seed, typedarchive::Archive(minor, patch).out.data());
    }
    return ok ? 0 : 1;
}
