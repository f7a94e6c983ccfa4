// The library's translatable texts and the translation file flows.
#include "session/translation_texts.h"

#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_slot.h"
#include "formats/translation_file.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/symbib_object_kinds.h"
#include "model/text_helpers.h"
#include "model/translation_slots.h"
#include "platform/files.h"

#include <QFile>
#include <QHash>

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

// Company texts: "fn" the name, "f0" .. "f9" telephone, fax, web address, contact, e-mail,
// personal telephone, three address lines and other information.
int companyFieldOfKind(const QString& kind)
{
    if (kind == QLatin1String("fn"))
        return companyField::name;
    if (kind.size() == 2 && kind[0] == u'f' && kind[1].isDigit())
        return companyField::phone + kind[1].digitValue();
    return -1;
}

QString companyKind(int field)
{
    return field == companyField::name ? QStringLiteral("fn")
                                       : QStringLiteral("f%1").arg(field - companyField::phone);
}

void collectCompanies(TranslationRows& rows)
{
    const symbib_slot& slot = symbibSlot(kLibrarySlot);
    for (int id = 2; id < slot.entryCount(); ++id) {
        const symbibIndexEntry& entry = slot.index[std::size_t(id)];
        if (entry.typ != symbibTyp_company || (entry.status != 0 && entry.status != 1))
            continue;
        symbibObjectRecord record;
        if (!symbib_object_load(kLibrarySlot, symbibTyp_company, id, record))
            continue;
        const QString name = record.texts[companyField::name][0];
        const QString key = QStringLiteral("{%1: %2}").arg(id).arg(name);
        for (int field = companyField::name; field <= companyField::other; ++field)
            rows.add_text_row(companyKind(field), id, key, record.texts[std::size_t(field)], name);
    }
}

} // namespace

TranslationRows translation_collect_library_texts()
{
    std::array<qint32, kTranslationSlots> languages {};
    const auto& table = symbibSlot(kLibrarySlot).symbib_translationLang;
    std::copy(table.begin(), table.end(), languages.begin());
    TranslationRows rows(languages);
    // Not built yet: cable types ("dk"), wire types ("ek"), components ("kb", "kt"), engravings
    // ("eb", "ec", "et", "ef"), symbol texts ("dt"), DIN rails ("sb") and cable ducts ("cb") come
    // with their library families; their texts are not collected.
    collectCompanies(rows);
    return rows;
}

QString key_object_name(const QString& key)
{
    const QString inner = key.size() > 2 ? key.mid(1, key.size() - 2) : key;
    const qsizetype colon = inner.indexOf(QLatin1String(": "));
    return colon < 0 ? inner : inner.mid(colon + 2);
}

TranslationLibraryWriteResult translation_write_library_texts(
    const TranslationRows& rows, const QDateTime& now, const TranslationObjectStore& store)
{
    TranslationLibraryWriteResult result;
    // The name each object was given by this write-back: a company renamed by its "fn" row still
    // takes its other rows, whose keys carry the name it had when the editor opened.
    QHash<qint32, QString> renamed;
    for (int i = 0; i < rows.rowCount(); ++i) {
        const TranslationRow& row = rows.row(i);
        const int field = companyFieldOfKind(row.kind);
        if (!row.changed || field < 0)
            continue;
        symbibObjectRecord record;
        if (!symbib_object_load(kLibrarySlot, symbibTyp_company, row.recordIndex, record))
            continue;
        const QString storedName = record.texts[companyField::name][0];
        if (storedName != key_object_name(row.key) && storedName != renamed.value(row.recordIndex))
            continue;
        symbibTexts16& texts = record.texts[std::size_t(field)];
        for (int c = 0; c < rows.languageColumnCount(); ++c) {
            QString text = row.texts[std::size_t(c)].trimmed();
            if (field == companyField::other)
                text = text_marker_to_crlf(text);
            texts[std::size_t(rows.columnSlots()[std::size_t(c)])] = text;
        }
        const qint32 stored = store ? store(row.recordIndex, record)
                                    : symbib_object_store(kLibrarySlot, row.recordIndex, record, true, now);
        if (stored == 0) {
            ++result.failedStores;
        } else {
            ++result.written;
            if (field == companyField::name)
                renamed.insert(row.recordIndex, record.texts[companyField::name][0]);
        }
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
    if (!writeFileAtomically(fileName, bytes)) {
        // The file was not written: say so instead of telling how many rows it holds.
        errorMsg().text1 = fileName;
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
    if (!file.open(QIODevice::ReadOnly)) {
        errorMsg().text1 = fileName;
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
