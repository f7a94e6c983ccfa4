// Writes the seed files of the translation file fuzz target (fuzz/seeds/translation_file/): an
// export with quoted, multi-line, TAB and CR texts, repeated keys and a project-setting row, and
// a file edited outside with a blank line and languages in another order.
#include "formats/translation_file.h"
#include "support/translation_file_bytes.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace
{

bool writeSeed(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_translation_file_seeds <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    TranslationRows rows = threeLanguageRows();
    rows.appendRow({ "t", 1, "{g-001}", "ctx", { "Motor", "Engine \"M1\"", "Zeile 1\u00A4Zeile 2" }, false });
    rows.appendRow({ "li", 2, "{g-002}", "ctx", { "In 1", "Tab\there", "CR\rhere" }, false });
    rows.appendRow({ "li", 3, "{g-002}", "ctx", { "In 2", "", "" }, false });
    rows.appendRow({ "pd1", -1, "", "", { "Kund", "Customer", "" }, false });
    rows.refresh();
    const bool ok
        = writeSeed(folder, "export.csv",
              translation_file_bytes(rows, "GUID", "Kind", { "5 Svenska", "2 English", "3 Deutsch" }))
        && writeSeed(folder, "edited.csv",
            translationFileUtf16(
                "GUID\tKind\t3 Deutsch\t77 Other\t2 English\r\n{g-002}\tli\tEin 1\tx\tIn one\r\n\r\n"
                "{g-001}\tt\t\"Antrieb\nneu\"\tx\tEngine\r\n\tpd1\tKunde\tx\tClient"));
    return ok ? 0 : 1;
}
