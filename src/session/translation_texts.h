// The translation editor's flows without widgets: the library's translatable texts (collected
// from library slot 1 and written back through the object store), the language headings, and
// the export and import of the translation file with their messages.
#pragma once

#include "formats/library/symbib_cable_wire_types.h"
#include "model/symbib_object_kinds.h"
#include "model/translation_rows.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// The rows of the library in slot 1, over that library's language table.
TranslationRows translation_collect_library_texts();

// Writes every changed library row back into slot 1: companies, engravings, DIN rails and cable
// ducts through their records, cable and wire types through their objects, components through
// theirs, and the texts of graphics variants into their variant blocks. Objects that carry
// neither the key's name nor the name this write-back gave them are skipped; stores that fail are counted and
// reported with message 986.
struct TranslationLibraryWriteResult {
    int written = 0;
    int failedStores = 0;
};
// `store` stores one object and gives its number, 0 when it failed, `typeStore` the same for cable
// and wire types; the library's stores by default.
using TranslationObjectStore = std::function<qint32(qint32 id, const symbibObjectRecord& record)>;
using TranslationTypeStore = std::function<qint32(qint32 id, const symbibTypeObject& object)>;
TranslationLibraryWriteResult translation_write_library_texts(const TranslationRows& rows,
    const QDateTime& now, const TranslationObjectStore& store = {},
    const TranslationTypeStore& typeStore = {});

// The name in a library key "{object: name}" or "{object-variant: name}".
QString key_object_name(const QString& key);
// The variant in a library key "{object-variant: name}"; 0 for a key without "-".
int key_variant_number(const QString& key);

// Headings of the language columns: "number description" for a project, "number, code,
// description" for a library.
QStringList translation_language_headings(const TranslationRows& rows, bool library);

// Writes the rows shown to `fileName` (".csv" appended when missing). Nothing for an empty grid;
// a file that cannot be written gives message 57, a written one message 113 with the row count.
// The name used, empty when nothing was written.
QString translation_export_file(const TranslationRows& rows, QString fileName, bool library);

// Reads a translation file into the rows (messages 119, 118 and questions 77, 78); true when
// texts were taken over. Changed rows are only marked; nothing is written to the project.
bool translation_import_file(TranslationRows& rows, const QString& fileName);
