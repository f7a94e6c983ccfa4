// Tests of the translation file: the bytes written, the round trip through export and import,
// and files edited outside the program.
#include "formats/translation_file.h"
#include "support/translation_file_bytes.h"

#include <gtest/gtest.h>

namespace
{

// The context text is made from the key and is not compared by these tests. The same kind and key
// may be added more than once.
void addRow(TranslationRows& rows, const QString& kind, const QString& key, std::vector<QString> texts)
{
    rows.appendRow({ kind, 1, key, QStringLiteral("ctx ") + key, std::move(texts), false });
}

// The number in front is the language id. Import matches columns by it, so the position of a
// column in the file does not matter.
const QStringList kHeadings { "5 Svenska", "2 English", "3 Deutsch" };

std::vector<std::vector<QString>> textsOf(const TranslationRows& rows)
{
    std::vector<std::vector<QString>> result;
    for (const TranslationRow& row : rows.rows())
        result.push_back(row.texts);
    return result;
}

// Returns how many rows of the file found their text, or -1 if the file was not accepted. The
// early return is needed because the heading is taken from the first line.
int import(TranslationRows& rows, const QByteArray& file)
{
    const std::vector<QStringList> lines = translation_file_lines(file);
    if (lines.empty())
        return -1;
    return translation_file_apply(rows, translation_file_heading(rows, lines.front()), lines);
}

} // namespace

TEST(TranslationFile, PlainTextsAreWrittenFieldByField)
{
    TranslationRows rows = threeLanguageRows();
    addRow(rows, "t", "{g-001}", { "Motor", "Motor \"M1\"", "Zeile 1\u00A4Zeile 2" });
    rows.refresh();
    // Quotes are doubled inside a quoted field, and the line break mark becomes a bare LF. CR LF
    // comes before each row, so the file does not end with one.
    const QByteArray expected = translationFileUtf16(
        QStringLiteral("GUID\tKind\t5 Svenska\t2 English\t3 Deutsch"
                       "\r\n{g-001}\tt\tMotor\t\"Motor \"\"M1\"\"\"\t\"Zeile 1\nZeile 2\""));
    EXPECT_EQ(translation_file_bytes(rows, "GUID", "Kind", kHeadings), expected);
}

TEST(TranslationFile, ExportThenImportOfThreeLanguagesChangesNothing)
{
    TranslationRows rows = threeLanguageRows();
    addRow(rows, "t", "{g-001}", { "Motor", "Engine", "Antrieb" });
    addRow(rows, "fn", "{12: Firma}", { "Firma \"AB\"", "", "Firma\u00A4GmbH" });
    addRow(rows, "pd1", "", { "Kund", "Customer", "" });
    addRow(rows, "li", "{g-002}", { "In 1", "In 1", "Ein 1" });
    addRow(rows, "li", "{g-002}", { "In 2", "In 2", "Ein 2" }); // the same kind and key twice
    // The hard characters for this format: a tab would split the field, and a CR followed by the
    // mark becomes CR LF in the file, just like the end of a row.
    addRow(rows, "t", "{g-003}", { "Tab\there", "CR\rhere", "CR\r\u00A4marker" });
    rows.refresh();
    const QByteArray file = translation_file_bytes(rows, "GUID", "Kind", kHeadings);

    TranslationRows again = threeLanguageRows();
    for (const TranslationRow& row : rows.rows())
        addRow(again, row.kind, row.key, row.texts);
    // All six rows are counted as found although no text differs, so the result is not a number of
    // changes.
    EXPECT_EQ(import(again, file), 6);
    EXPECT_EQ(textsOf(again), textsOf(rows));
    // Writing back an equal text must not mark the row as changed.
    for (const TranslationRow& row : again.rows())
        EXPECT_FALSE(row.changed) << row.key.toStdString();

    // Into empty texts, every text comes back in its column.
    TranslationRows empty = threeLanguageRows();
    for (const TranslationRow& row : rows.rows())
        addRow(empty, row.kind, row.key, { {}, {}, {} });
    import(empty, file);
    EXPECT_EQ(textsOf(empty), textsOf(rows));
}

TEST(TranslationFile, AFileEditedOutsideIsMatchedByLanguageKindAndKeyInOrder)
{
    TranslationRows rows = threeLanguageRows();
    addRow(rows, "t", "{g-001}", { "Motor", "", "" });
    addRow(rows, "li", "{g-002}", { "In 1", "", "" });
    addRow(rows, "li", "{g-002}", { "In 2", "", "" });
    addRow(rows, "pe4", "", { "Egen", "", "" });
    // Languages in another order (German before English, an unknown 77), rows reordered, a blank
    // line in the middle, the repeated key in its order, a row that finds nothing.
    const QByteArray file = translationFileUtf16(QStringLiteral("GUID\tKind\t3 Deutsch\t77 Other\t2 English"
                                                                "\r\n{g-002}\tli\tEin 1\tx\tIn one"
                                                                "\r\n"
                                                                "\r\n{g-999}\tt\tnothing\tx\tnothing"
                                                                "\r\n{g-001}\tt\tAntrieb\tx\tEngine"
                                                                "\r\n\tpe4\tEigen\tx\tOwn"
                                                                "\r\n{g-002}\tli\tEin 2\tx\tIn two"));
    // Five rows carry data and {g-999} finds nothing, which leaves four. The blank line neither
    // counts nor ends the reading.
    EXPECT_EQ(import(rows, file), 4);
    // The first {g-002} line goes to "In 1" and the second to "In 2", although other rows stand
    // between them. "Egen" has an empty key and is found by its kind. The file has no column for
    // language 5, so the first texts stay.
    EXPECT_EQ(textsOf(rows),
        (std::vector<std::vector<QString>> { { "Motor", "Engine", "Antrieb" }, { "In 1", "In one", "Ein 1" },
            { "In 2", "In two", "Ein 2" }, { "Egen", "Own", "Eigen" } }));
    for (const TranslationRow& row : rows.rows())
        EXPECT_TRUE(row.changed);
}

TEST(TranslationFile, OnlyFilesBeginningWithTheMarkAndGuidAreRead)
{
    struct Case {
        const char* name;
        QByteArray data;
        bool read;
    };
    // mid(2) cuts off the two bytes of the byte-order mark. "GUID" alone is 2 + 4 * 2 = 10 bytes
    // and is refused, while a stray half character at the end does not make a file unreadable.
    const Case cases[] = {
        { "heading only", translationFileUtf16("GUID\tKind\t5 Svenska"), true },
        { "no byte-order mark", translationFileUtf16("GUID\tKind").mid(2), false },
        { "other first heading", translationFileUtf16("Key\tKind\t5 Svenska"), false },
        { "ten bytes", translationFileUtf16("GUID"), false },
        { "odd last byte", translationFileUtf16("GUID\tKind\t5").append('x'), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!translation_file_lines(c.data).empty(), c.read);
    }
}

TEST(TranslationFile, FieldsUnquoteAsTheReaderGetsThem)
{
    struct Case {
        QString field;
        QString text;
    };
    // Outer quotes are removed and doubled ones halved, but a field of one or two quotes and
    // nothing else stays as it is. An inner LF becomes the line break mark whether or not the
    // field is quoted.
    const Case cases[] = {
        { "plain", "plain" },
        { "\"quoted \"\"q\"\"\"", "quoted \"q\"" },
        { "\"a\nb\"", "a\u00A4b" },
        { "a\nb\n", "a\u00A4b\n" }, // an LF at the end stays
        { "\"", "\"" },
        { "\"\"", "\"\"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        EXPECT_EQ(unquote_import_field(c.field), c.text);
    }
}
