// Writes small, valid project files as the seeds of the project file fuzz target: an empty
// project and one with a few rows in every family, a deleted row, a jump mark and arrows, also
// in the layouts of earlier 2.x versions and of 1.2.x.
#include "formats/older_project_file_builder.h"
#include "formats/project_file_writer.h"
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/project_document.h"

#include <QFile>
#include <cstdio>

namespace
{

bool writeSeed(const QString& path, std::optional<QByteArray> image = build_project_file_image())
{
    QFile file(path);
    if (!image || !file.open(QIODevice::WriteOnly))
        return false;
    return file.write(*image) == image->size();
}

// Appends a row to every family: active rows hold small distinct values in every column.
void addRow(int row, bool active)
{
    for (StoreFamily family : allStoreFamilies()) {
        columnTable& table = doc().store.table(family);
        table.ints(0).push_back(active ? 1 : 0);
        for (int c = 1; c < table.columnCount(); ++c) {
            if (table.column(c).kind == ColumnKind::Text)
                table.texts(c).push_back(active ? QStringLiteral("%1").arg(row * 10 + c) : QString());
            else
                table.ints(c).push_back(active ? (c % 7 == 0 ? 1 : row + c) % 101 : 0);
        }
    }
    if (active) {
        doc().store.table(StoreFamily::pageGrafik).ints(2).back() = 18; // jump mark
        doc().store.table(StoreFamily::pageMattsattningTyp).ints(17).back() = 2; // arrows
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_project_file_seeds <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    doc().projectSetting.projID = 24010100;
    doc().projectSetting.nuProjekt = QStringLiteral("Seed");
    clear_project_lists();
    add_project_header_rows(doc().projectSetting.projID);
    bool ok = writeSeed(folder + QStringLiteral("empty.qlp"));
    doc().projectSetting.translationLang[1] = 44;
    addRow(1, true);
    addRow(2, false);
    addRow(3, true);
    ok = ok && writeSeed(folder + QStringLiteral("rows.qlp"));
    for (const auto& [minor, build] : { std::pair { 0, 0 }, { 0, 5 }, { 2, 0 }, { 3, 1 } })
        ok = ok
            && writeSeed(folder + QStringLiteral("rows_2_%1_%2.qlp").arg(minor).arg(build),
                build_project_file_image_of_version2(minor, build));
    // The older encoding of 1.2.x, with one library near the start or ten at the end.
    for (int build : { 5, 10 }) {
        ok = ok
            && writeSeed(folder + QStringLiteral("rows_1_2_%1.qlp").arg(build),
                olderfile::OlderFileBuilder(1, 2, build).take());
    }
    return ok ? 0 : 1;
}
