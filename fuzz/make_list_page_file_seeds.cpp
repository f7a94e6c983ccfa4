// Writes the seeds of the list page file fuzz target: two rows of every list id with a row layout,
// the company lists with a supplier row ahead of an item row.
#include "formats/list_page_file.h"
#include "platform/files.h"

#include <cstdio>

namespace
{

constexpr qint32 kProject = 4711;

// Gives every column of a new row its own value; texts are decimal numbers so that the columns
// holding integers as text hold valid ones.
void appendRow(ListaTable& t, int seed, qint32 kind)
{
    const int row = t.appendRow();
    for (int c = 0; c < kListaNumColumns; ++c)
        t.num(c, row) = seed * 1000 + c;
    for (int c = 0; c < kListaTextColumns; ++c)
        t.text(c, row) = QString::number(seed * 100 + c);
    for (int c = 0; c < t.transColumns(); ++c)
        t.trans(c, row)[0] = QStringLiteral("T%1").arg(c);
    if (t.hasGravyr()) {
        for (int line = 1; line <= kListaGravyrRows; ++line)
            t.gravyrText(line, row)[0] = QStringLiteral("G%1").arg(line);
    }
    t.key(0, row) = kProject;
    t.key(1, row) = kind;
    t.key(4, row) = 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_list_page_file_seeds <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    struct List {
        qint32 id;
        qint32 kind;
        qint32 itemKind;
    };
    const List lists[] = { { 10, 0, 0 }, { 11, 11, 0 }, { 12, 12, 0 }, { kListaIdCableA, 12001, 0 },
        { kListaIdCableB, 12002, 0 }, { 13, 0, 0 }, { 14, 0, 0 }, { 15, 0, 0 }, { 17, 17001, 17002 },
        { 18, 0, 0 }, { 19, 0, 0 }, { 70, 0, 0 }, { 71, 71001, 71002 }, { 72, 72001, 72002 }, { 73, 0, 0 },
        { 74, 0, 0 }, { 75, 75001, 0 } };
    bool ok = true;
    for (const List& l : lists) {
        ListaTable table(kListaTransColumns, true);
        appendRow(table, 1, l.kind);
        appendRow(table, 2, l.itemKind ? l.itemKind : l.kind);
        const std::optional<QByteArray> bytes = encode_lista_file(table, l.id, l.itemKind ? 1 : -1, kProject);
        ok = ok && bytes && writeFileAtomically(folder + QStringLiteral("list_%1.qlp21").arg(l.id), *bytes);
    }
    return ok ? 0 : 1;
}
