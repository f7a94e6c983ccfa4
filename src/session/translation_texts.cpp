// The library's translatable texts and the translation file flows.
#include "session/translation_texts.h"

#include "formats/library/symbib_cable_wire_types.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_variant_blocks.h"
#include "formats/library/symbib_variant_texts.h"
#include "formats/translation_file.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/symbib_object_kinds.h"
#include "model/text_helpers.h"
#include "model/translation_slots.h"
#include "platform/files.h"

#include <QFile>
#include <QHash>
#include <optional>

namespace
{

constexpr int kLibrarySlot = 1;
constexpr int kErrorFileNotWritten = 57;
constexpr int kInfoRowsWritten = 113;
constexpr int kErrorNotTranslationFile = 118;
constexpr int kErrorFileNotRead = 119;
constexpr int kErrorLibraryStoresFailed = 986;
constexpr int kQuestionImportLanguages = 77;
constexpr int kQuestionNoLanguage = 78;
constexpr int kKeyHeadingText = 11155; // begins with "GUID" in every language: the reader checks it
constexpr int kKindHeadingText = 11157;

QString uiText(int nr)
{
    return lang_get_text(nr, programSettings().languageIndex);
}

// A library text kind: the object type it belongs to and the field of the object's record (the
// descriptions for cable and wire types, which keep no record of the kind table).
struct LibraryTextKind {
    qint32 typ = 0;
    int field = 0;
};

// Kinds of the kind table: "fn" and "f0" .. "f9" the company's name, telephone, fax, web
// address, contact, e-mail, personal telephone, three address lines and other information;
// "eb", "ec", "et", "ef" an engraving's description, plate colour, text colour and text font;
// "sb" a DIN rail's and "cb" a cable duct's description. "dk" and "ek": cable and wire types.
struct LibraryKindCode {
    const char* code;
    LibraryTextKind kind;
};
const LibraryKindCode kLibraryKinds[] = {
    { "dk", { symbibTyp_cableType, 0 } },
    { "ek", { symbibTyp_wireType, 0 } },
    { "eb", { symbibTyp_engraving, engravingField::description } },
    { "ec", { symbibTyp_engraving, engravingField::plateColour } },
    { "et", { symbibTyp_engraving, engravingField::textColour } },
    { "ef", { symbibTyp_engraving, engravingField::textFont } },
    { "sb", { symbibTyp_dinRail, dinRailField::description } },
    { "cb", { symbibTyp_cableDuct, cableDuctField::description } },
    { "fn", { symbibTyp_company, companyField::name } },
};

std::optional<LibraryTextKind> libraryKindOf(const QString& code)
{
    for (const LibraryKindCode& k : kLibraryKinds) {
        if (code == QLatin1String(k.code))
            return k.kind;
    }
    if (code.size() == 2 && code[0] == u'f' && code[1].isDigit())
        return LibraryTextKind { symbibTyp_company, companyField::phone + code[1].digitValue() };
    return std::nullopt;
}

QString libraryKindCode(qint32 typ, int field)
{
    for (const LibraryKindCode& k : kLibraryKinds) {
        if (k.kind.typ == typ && k.kind.field == field)
            return QLatin1String(k.code);
    }
    if (typ == symbibTyp_company && field > companyField::name && field <= companyField::other)
        return QStringLiteral("f%1").arg(field - companyField::phone);
    return {};
}

bool isTypeObject(qint32 typ)
{
    return typ == symbibTyp_cableType || typ == symbibTyp_wireType;
}

// The field whose slot-0 text names an object in its key: the company name for companies (their
// stored `symbolNamn` is the telephone number), the kind's name field for the others.
int nameFieldOf(const symbibObjectKind& kind)
{
    return kind.typ == symbibTyp_company ? int(companyField::name) : kind.nameField;
}

QString objectKey(qint32 id, const QString& name)
{
    return QStringLiteral("{%1: %2}").arg(id).arg(name);
}

// The objects of library slot 1 that are in use (status 0 or 1) and whose type `takes`, by
// object number.
template <class Takes, class Visit> void forEachLibraryObjectOf(Takes takes, Visit visit)
{
    const symbib_slot& slot = symbibSlot(kLibrarySlot);
    for (int id = 2; id < slot.entryCount(); ++id) {
        const symbibIndexEntry& entry = slot.index[std::size_t(id)];
        if (takes(entry.typ) && (entry.status == 0 || entry.status == 1))
            visit(id);
    }
}

template <class Visit> void forEachLibraryObject(qint32 typ, Visit visit)
{
    forEachLibraryObjectOf([typ](qint32 t) { return t == typ; }, visit);
}

void collectTypeObjects(TranslationRows& rows, qint32 typ)
{
    forEachLibraryObject(typ, [&](int id) {
        symbibTypeObject object;
        if (symbib_type_object_load(kLibrarySlot, typ, id, object)) {
            rows.add_text_row(
                libraryKindCode(typ, 0), id, objectKey(id, object.name), object.descriptions, object.name);
        }
    });
}

void collectKindObjects(TranslationRows& rows, qint32 typ)
{
    const symbibObjectKind* kind = symbib_object_kind(typ);
    forEachLibraryObject(typ, [&](int id) {
        symbibObjectRecord record;
        if (!symbib_object_load(kLibrarySlot, typ, id, record))
            return;
        const QString name = record.texts[std::size_t(nameFieldOf(*kind))][0];
        for (int field = 0; field < int(record.texts.size()); ++field) {
            const QString code = libraryKindCode(typ, field);
            if (!code.isEmpty())
                rows.add_text_row(code, id, objectKey(id, name), record.texts[std::size_t(field)], name);
        }
    });
}

// A component's description and its two technical texts, in this order.
const char* const kComponentKinds[] = { "kb", "kt1", "kt2" };

symbibTexts16* componentTexts(komponentRecord& record, const QString& kind)
{
    if (kind == QLatin1String("kb"))
        return &record.description;
    if (kind == QLatin1String("kt1"))
        return &record.tech1;
    if (kind == QLatin1String("kt2"))
        return &record.tech2;
    return nullptr;
}

bool isComponentKind(const QString& kind)
{
    return std::any_of(std::begin(kComponentKinds), std::end(kComponentKinds),
        [&kind](const char* k) { return kind == QLatin1String(k); });
}

void collectComponents(TranslationRows& rows)
{
    forEachLibraryObject(symbibTyp_component, [&](int id) {
        komponentRecord record;
        if (!komponent_load(kLibrarySlot, id, record))
            return;
        for (const char* kind : kComponentKinds) {
            rows.add_text_row(QLatin1String(kind), id, objectKey(id, record.orderNumber),
                *componentTexts(record, QLatin1String(kind)), record.orderNumber);
        }
    });
}

QString variantKey(qint32 id, int variant, const QString& name)
{
    return QStringLiteral("{%1-%2: %3}").arg(id).arg(variant).arg(name);
}

const symbibLanguageTable& libraryLanguages()
{
    return symbibSlot(kLibrarySlot).symbib_translationLang;
}

// The translated texts of every graphics variant of the objects that carry them: "dt1", "dt2",
// ... count the texts of one variant.
void collectVariantTexts(TranslationRows& rows)
{
    forEachLibraryObjectOf(symbib_type_carries_translations, [&](int id) {
        const symbolBib_v200 header = symbib_get_symbolBib(kLibrarySlot, id);
        if (header.typ != symbib_get_index_typ(kLibrarySlot, id))
            return;
        std::vector<symbolFil> elements;
        for (int v = 1; v <= symbib_count_variants(header.typ); ++v) {
            if (header.start_E1[std::size_t(v)] <= 0 || !symbib_read_variant(kLibrarySlot, id, v, elements))
                continue;
            const QString key = variantKey(id, v, header.symbolNamn);
            int k = 1;
            for (const symbibVariantText& t : symbib_variant_texts(elements, libraryLanguages()))
                rows.add_text_row(QStringLiteral("dt%1").arg(k++), id, key, t.texts, header.symbolNamn);
        }
    });
}

// The texts of a row put into the slots in use of `texts`. Descriptions of cable and wire types
// and a company's other information get their line breaks back; the other texts are trimmed.
void putRowTexts(const TranslationRows& rows, const TranslationRow& row, symbibTexts16& texts)
{
    const bool lineBreaks = row.kind == QLatin1String("dk") || row.kind == QLatin1String("ek");
    for (int c = 0; c < rows.languageColumnCount(); ++c) {
        QString text = row.texts[std::size_t(c)];
        if (lineBreaks) {
            text = text_marker_to_crlf(text);
        } else {
            text = text.trimmed();
            if (row.kind == QLatin1String("f9"))
                text = text_marker_to_crlf(text);
        }
        texts[std::size_t(rows.columnSlots()[std::size_t(c)])] = text;
    }
}

// The text number n of a row of kind "dt" + n; 0 for any other kind.
int variantTextNumber(const QString& kind)
{
    return kind.size() > 2 && kind.startsWith(QLatin1String("dt")) ? get_number_value(kind.mid(2)) : 0;
}

// Writes a changed component text: 1 written, 0 not written (the component is gone or renamed),
// -1 the store failed.
int writeComponentText(const TranslationRows& rows, const TranslationRow& row, const QDateTime& now)
{
    komponentRecord record;
    if (!komponent_load(kLibrarySlot, row.recordIndex, record)
        || record.orderNumber != key_object_name(row.key))
        return 0;
    putRowTexts(rows, row, *componentTexts(record, row.kind));
    return komponent_spara(kLibrarySlot, row.recordIndex, record, false, true, now) > 0 ? 1 : -1;
}

// Writes a changed text of a graphics variant into its variant block; the result as for a
// component.
int writeVariantText(const TranslationRows& rows, const TranslationRow& row, const QDateTime& now)
{
    const int n = variantTextNumber(row.kind);
    const int variant = key_variant_number(row.key);
    const qint32 id = row.recordIndex;
    if (n < 1 || variant < 1 || !symbibSlot(kLibrarySlot).hasEntry(id) || id < 2)
        return 0;
    const symbolBib_v200 header = symbib_get_symbolBib(kLibrarySlot, id);
    std::vector<symbolFil> elements;
    if (!symbib_type_carries_translations(header.typ) || header.symbolNamn != key_object_name(row.key)
        || !symbib_read_variant(kLibrarySlot, id, variant, elements))
        return 0;
    const std::vector<symbibVariantText> texts = symbib_variant_texts(elements, libraryLanguages());
    if (std::size_t(n) > texts.size())
        return 0;
    symbibTexts16 changed = texts[std::size_t(n - 1)].texts;
    putRowTexts(rows, row, changed);
    return symbib_store_variant_text(kLibrarySlot, id, variant, n, changed, now) ? 1 : -1;
}

} // namespace

TranslationRows translation_collect_library_texts()
{
    std::array<qint32, kTranslationSlots> languages {};
    const auto& table = symbibSlot(kLibrarySlot).symbib_translationLang;
    std::copy(table.begin(), table.end(), languages.begin());
    TranslationRows rows(languages);
    collectTypeObjects(rows, symbibTyp_cableType);
    collectTypeObjects(rows, symbibTyp_wireType);
    collectComponents(rows);
    collectKindObjects(rows, symbibTyp_engraving);
    collectVariantTexts(rows);
    collectKindObjects(rows, symbibTyp_dinRail);
    collectKindObjects(rows, symbibTyp_cableDuct);
    collectKindObjects(rows, symbibTyp_company);
    return rows;
}

QString key_object_name(const QString& key)
{
    const QString inner = key.size() > 2 ? key.mid(1, key.size() - 2) : key;
    const qsizetype colon = inner.indexOf(QLatin1String(": "));
    return colon < 0 ? inner : inner.mid(colon + 2);
}

int key_variant_number(const QString& key)
{
    const qsizetype dash = key.indexOf(QLatin1Char('-'));
    return dash < 0 ? 0 : get_number_value(key.mid(dash + 1));
}

TranslationLibraryWriteResult translation_write_library_texts(const TranslationRows& rows,
    const QDateTime& now, const TranslationObjectStore& store, const TranslationTypeStore& typeStore)
{
    TranslationLibraryWriteResult result;
    // The name each object was given by this write-back: a company renamed by its "fn" row still
    // takes its other rows, whose keys carry the name it had when the editor opened.
    QHash<qint32, QString> renamed;
    const auto counted = [&result](qint32 stored) {
        if (stored == 0)
            ++result.failedStores;
        else
            ++result.written;
        return stored != 0;
    };
    for (int i = 0; i < rows.rowCount(); ++i) {
        const TranslationRow& row = rows.row(i);
        if (!row.changed)
            continue;
        if (isComponentKind(row.kind) || variantTextNumber(row.kind) > 0) {
            const int written = isComponentKind(row.kind) ? writeComponentText(rows, row, now)
                                                          : writeVariantText(rows, row, now);
            if (written != 0)
                counted(written > 0);
            continue;
        }
        const std::optional<LibraryTextKind> kind = libraryKindOf(row.kind);
        if (!kind)
            continue;
        if (isTypeObject(kind->typ)) {
            symbibTypeObject object;
            if (!symbib_type_object_load(kLibrarySlot, kind->typ, row.recordIndex, object)
                || object.name != key_object_name(row.key))
                continue;
            putRowTexts(rows, row, object.descriptions);
            counted(typeStore ? typeStore(row.recordIndex, object)
                              : symbib_type_object_store(kLibrarySlot, row.recordIndex, object, true, now));
            continue;
        }
        symbibObjectRecord record;
        if (!symbib_object_load(kLibrarySlot, kind->typ, row.recordIndex, record))
            continue;
        const int nameField = nameFieldOf(*symbib_object_kind(kind->typ));
        const QString storedName = record.texts[std::size_t(nameField)][0];
        if (storedName != key_object_name(row.key) && storedName != renamed.value(row.recordIndex))
            continue;
        putRowTexts(rows, row, record.texts[std::size_t(kind->field)]);
        const bool stored
            = counted(store ? store(row.recordIndex, record)
                            : symbib_object_store(kLibrarySlot, row.recordIndex, record, true, now));
        if (stored && kind->field == nameField)
            renamed.insert(row.recordIndex, record.texts[std::size_t(nameField)][0]);
    }
    if (result.failedStores > 0) {
        errorMsg().text1 = QString::number(result.failedStores);
        errorMsg().visa(kErrorLibraryStoresFailed);
    }
    return result;
}

QStringList translation_language_headings(const TranslationRows& rows, bool library)
{
    QStringList headings;
    for (int slot : rows.columnSlots()) {
        const qint32 language = rows.languageOfSlot(slot);
        if (!library) {
            headings << QString::number(language) + QLatin1Char(' ')
                    + doc().projectSetting.translationLangDesc[std::size_t(slot)];
        } else {
            const languages_mem entry = language >= 1 && language <= kLangNamesRows
                ? langNames[std::size_t(language)]
                : languages_mem {};
            headings << QStringLiteral("%1, %2, %3").arg(language).arg(entry.code, entry.description);
        }
    }
    return headings;
}

QString translation_export_file(const TranslationRows& rows, QString fileName, bool library)
{
    if (rows.visibleRows().empty())
        return {};
    if (fileName.size() > 3 && !fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        fileName += QLatin1String(".csv");
    // The reader takes only files whose first heading begins with "GUID".
    QString keyHeading = uiText(kKeyHeadingText);
    if (!keyHeading.startsWith(QLatin1String("GUID")))
        keyHeading.prepend(QLatin1String("GUID "));
    const QByteArray bytes = translation_file_bytes(
        rows, keyHeading, uiText(kKindHeadingText), translation_language_headings(rows, library));
    int error = 0;
    if (!writeFileAtomically(fileName, bytes, &error)) {
        // The file was not written: say so, and why, instead of telling how many rows it holds.
        errorMsg().text1 = fileName;
        errorMsg().text2 = file_failure_reason(error);
        errorMsg().visa(kErrorFileNotWritten);
        return {};
    }
    errorMsg().text1 = fileName;
    errorMsg().text2 = QString::number(rows.visibleRows().size());
    errorMsg().visa(kInfoRowsWritten);
    return fileName;
}

namespace
{

QString languageLines(const std::vector<int>& languages)
{
    QString text;
    for (int language : languages) {
        if (language >= 1 && language <= kLangNamesRows)
            text += langNames[std::size_t(language)].code + QLatin1String(", ")
                + langNames[std::size_t(language)].description;
        else
            text += QString::number(language);
        text += QLatin1String("\r\n");
    }
    return text;
}

} // namespace

bool translation_import_file(TranslationRows& rows, const QString& fileName)
{
    QFile file(fileName);
    if (!openRegularFile(file)) {
        errorMsg().text1 = fileName;
        errorMsg().text2 = read_failure_reason(fileName);
        errorMsg().visa(kErrorFileNotRead);
        return false;
    }
    const std::vector<QStringList> lines = translation_file_lines(file.readAll());
    if (lines.empty()) {
        errorMsg().text1 = fileName;
        errorMsg().visa(kErrorNotTranslationFile);
        return false;
    }
    const TranslationFileHeading heading = translation_file_heading(rows, lines.front());
    TeMessage& question = eMessage();
    question.str1 = languageLines(heading.languages);
    if (heading.imported.empty()) {
        question.questionNr = kQuestionNoLanguage;
        question.visashowmodal();
        return false;
    }
    std::vector<int> notImported;
    for (int language : heading.languages) {
        if (std::find(heading.imported.begin(), heading.imported.end(), language) == heading.imported.end())
            notImported.push_back(language);
    }
    question.str2 = languageLines(notImported);
    question.questionNr = kQuestionImportLanguages;
    question.visashowmodal();
    if (question.svar != 1)
        return false;
    translation_file_apply(rows, heading, lines);
    return true;
}
