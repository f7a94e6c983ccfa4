// The table check at open: header rows, list page files with their repair question, and the
// clean-up of entries whose owner was erased.
#include "session/table_check.h"

#include "model/column_store.h"
#include "model/designations.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_row_helpers.h"
#include "platform/byte_stream.h"
#include "platform/files.h"
#include "session/page_erase.h"
#include "session/session_services.h"

#include <QFile>

namespace
{

// The tables in the order they are checked, each with the extension of its file in the typed
// format (which names it in the messages) and the field that holds the project id.
struct TableCheck {
    StoreFamily family;
    const char* extension;
    const char* idField;
};

const TableCheck kTableChecks[] = {
    { StoreFamily::instSummary, ".qlp00", "installation" },
    { StoreFamily::locSummary, ".qlp01", "location" },
    { StoreFamily::funcSummary, ".qlp02", "func" },
    { StoreFamily::pageSummary, ".qlp03", "typ" },
    { StoreFamily::pageSymbol_Memory, ".qlp04", "typ" },
    { StoreFamily::pageGrafik, ".qlp05", "typ" },
    { StoreFamily::pageText, ".qlp06", "typ" },
    { StoreFamily::crossRefSymbol, ".qlp07", "typ" },
    { StoreFamily::pageWire, ".qlp08", "typ" },
    { StoreFamily::pageWireSpec, ".qlp09", "typ" },
    { StoreFamily::daraCable, ".qlp12", "inst_Ref" },
    { StoreFamily::pageKabelPart, ".qlp13", "page_Ref" },
    { StoreFamily::symbolGravyrTyp_v2, ".qlp14", "symbol_Ref" },
    { StoreFamily::pageMattsattningTyp, ".qlp15", "typ" },
    { StoreFamily::IOlistTyp, ".qlp16", "ref_EDS" },
    { StoreFamily::pageMacroLayoutTyp, ".qlp17", "typ" },
    { StoreFamily::pageKanal, ".qlp18", "typ" },
    { StoreFamily::pageSkena, ".qlp19", "typ" },
    { StoreFamily::pageGravyr, ".qlp23", "typ" },
    { StoreFamily::revRefSymbol, ".qlp24", "typ" },
    { StoreFamily::pageLogic, ".qlp10", "typ" },
    { StoreFamily::pageConnection, ".qlp11", "typ" },
};

void showError(int nr, const QString& text1)
{
    errorMsg().text1 = text1;
    errorMsg().visa(nr);
}

// 0 when the header row carries projID, else the error number (45 no rows, 44 another id).
int checkHeaderRow(const TableCheck& check)
{
    columnTable& table = doc().store.table(check.family);
    if (table.rowCount() == 0)
        return 45;
    const int column = table.columnIndex(check.idField);
    if (column < 0)
        return 44;
    if (table.column(column).kind == ColumnKind::Text)
        return table.texts(column)[0] == QString::number(doc().projectSetting.projID) ? 0 : 44;
    if (table.ints(column)[0] == doc().projectSetting.projID)
        return 0;
    // A dimension header that was never made active is repaired in place, through the store's
    // put so that the project counts as changed and the repair is saved.
    if (check.family == StoreFamily::pageMattsattningTyp && table.ints(0)[0] == 0) {
        pageMattsattningTyp header = get_pageMattsattningTyp(0);
        header.typ = doc().projectSetting.projID;
        put_pageMattsattningTyp(0, header);
        return 0;
    }
    return 44;
}

bool isSingleFileList(qint32 typ)
{
    return typ == 10 || typ == 11 || (typ >= 13 && typ <= 19) || (typ >= 70 && typ <= 72)
        || (typ >= 74 && typ <= 79);
}

QString pageTypeName(qint32 typ)
{
    const int slot = qBound(0, doc().projectSetting.useTranslation, kTranslationSlots - 1);
    if (typ >= 10 && typ <= 19)
        return doc().projectSetting.projektPageNameArray[typ][slot];
    if (typ >= 70 && typ <= 79)
        return doc().projectSetting.projektExtListNameArray[typ][slot];
    return {};
}

bool filesPass(const QStringList& files, bool report)
{
    for (const QString& file : files) {
        if (!check_list_page_file(file, report))
            return false; // "B" is looked at only when "A" passed
    }
    return true;
}

void removeLeftovers(const QString& prefix, int row, qint32 typ, qint32 listInfoMisc)
{
    if (typ != 12)
        return;
    const QString base = prefix + QString::number(row);
    const QStringList leftovers = listInfoMisc == 0
        ? QStringList { base + QStringLiteral(".qlp21") }
        : QStringList { base + QStringLiteral("A.qlp21"), base + QStringLiteral("B.qlp21") };
    for (const QString& file : leftovers)
        removeFile(file);
}

enum class PageCheck { Passed, Erased, Failed };

// One list page: its quiet check, the repair question and the loud check after it.
PageCheck checkListPage(const QString& prefix, int row, const pageSummary& page)
{
    const QStringList files = list_page_files(prefix, row, page.typ, page.list_infoMisc);
    if (files.isEmpty())
        return PageCheck::Passed;
    const bool passed = filesPass(files, false);
    if (passed && page.typ == 12 && (page.list_infoMisc == 0 || page.list_infoMisc == 1))
        removeLeftovers(prefix, row, page.typ, page.list_infoMisc);
    if (passed)
        return PageCheck::Passed;

    TeMessage& question = eMessage();
    question.str1 = get_page_designation(row, -1, -1, false);
    question.str2 = pageTypeName(page.typ);
    question.questionNr = 41;
    question.visashowmodal();
    switch (question.svar) {
    case 1:
        sessionServices().regenerateListPage(page.typ, row, false);
        break;
    case 2:
        erase_page(row, false);
        return PageCheck::Erased;
    case 12:
        if (page.typ == 73)
            sessionServices().regenerateListPage(page.typ, row, true);
        break;
    default:
        break;
    }
    return filesPass(files, true) ? PageCheck::Passed : PageCheck::Failed;
}

// Overwrites `count` logic rows from `first` that belong to connection `connection` with group
// `group`, then the connection row itself.
void clearConnectionLogic(int connection, int first, int count, qint32 group)
{
    for (int row = first; row < first + count; ++row) {
        const pageLogic logic = get_pageLogic(row);
        if (logic.aktiv && logic.symbol_Ref == connection && logic.group == group)
            put_pageLogic(row, pageLogic());
    }
    put_pageConnection(connection, pageConnection());
}

bool ownerMissing(StoreFamily family, int row)
{
    return !doc().store.table(family).isActiveRecord(row);
}

// Calls `visit(row, page, prefix)` for every active list page of the open project, in row
// order, until it returns false; false then.
template <typename Visit>
bool forEachListPage(Visit visit)
{
    const QString prefix = doc().projectSetting.nuBibliotek + QStringLiteral("Data/P");
    const columnTable& pages = doc().store.table(StoreFamily::pageSummary);
    const int typColumn = pages.columnIndex("typ");
    for (int row = 1; row < pages.rowCount(); ++row) {
        // Only list pages have files: a drawing page's row is not read at all.
        const qint32 typ = pages.ints(typColumn)[size_t(row)];
        if (!pages.isActiveRecord(row) || (typ >= 1 && typ <= 3))
            continue;
        if (!visit(row, get_pageSummary_numbers(row), prefix))
            return false;
    }
    return true;
}

} // namespace

QStringList list_page_files(const QString& prefix, int row, qint32 typ, qint32 listInfoMisc)
{
    const QString base = prefix + QString::number(row);
    const QString single = base + QStringLiteral(".qlp21");
    const QStringList pair = { base + QStringLiteral("A.qlp21"), base + QStringLiteral("B.qlp21") };
    if (isSingleFileList(typ))
        return { single };
    if (typ == 12)
        return listInfoMisc == 0 ? pair : QStringList { single };
    if (typ == 73)
        return pair;
    return {};
}

bool check_list_page_file(const QString& path, bool report)
{
    // Only the header is judged, so only the header is read: a list page of a large project
    // runs to tens of megabytes, and every list page is checked at each open.
    constexpr qint64 kHeaderBytes = 16;
    QFile handle(path);
    std::optional<ByteReader> file;
    if (openRegularFile(handle)) {
        QByteArray header = handle.read(kHeaderBytes);
        if (handle.error() == QFileDevice::NoError)
            file.emplace(std::move(header));
    }
    if (!file) {
        if (report)
            showError(45, path);
        return false;
    }
    if (file->size() < kHeaderBytes)
        return true; // too short to carry a header: nothing to judge
    const qint32 signature = file->i32();
    const qint32 projID = file->i32();
    file->i32();
    const qint32 rows = file->i32();
    const bool knownSignature
        = std::find(std::begin(kListFileSignatures), std::end(kListFileSignatures), signature)
        != std::end(kListFileSignatures);
    if (knownSignature && projID == doc().projectSetting.projID && rows >= 0)
        return true;
    if (report)
        showError(44, path);
    return false;
}

bool check_project_tables(const QString& projectPath, bool oldVersion)
{
    const QString base = projectPath.endsWith(projectExtension, Qt::CaseInsensitive)
        ? projectPath.chopped(projectExtension.size())
        : projectPath;
    for (const TableCheck& check : kTableChecks) {
        const int error = checkHeaderRow(check);
        if (error != 0) {
            showError(error, base + QLatin1String(check.extension));
            return false;
        }
    }

    bool erased = false;
    if (!oldVersion) {
        const bool passed = forEachListPage([&](int row, const pageSummary& page, const QString& prefix) {
            const PageCheck result = checkListPage(prefix, row, page);
            erased = erased || result == PageCheck::Erased;
            return result != PageCheck::Failed;
        });
        if (!passed)
            return false;
    }
    if (erased)
        remove_entries_of_erased_pages();
    return true;
}

int regenerate_list_pages_without_files()
{
    int generated = 0;
    forEachListPage([&](int row, const pageSummary& page, const QString& prefix) {
        const QStringList files = list_page_files(prefix, row, page.typ, page.list_infoMisc);
        if (!files.isEmpty() && !filesPass(files, false)) {
            sessionServices().regenerateListPage(page.typ, row, false);
            ++generated;
        }
        return true;
    });
    return generated;
}

void remove_entries_of_erased_pages()
{
    const int connections = doc().store.table(StoreFamily::pageConnection).rowCount();
    for (int row = 1; row < connections; ++row) {
        const pageConnection connection = get_pageConnection(row);
        if (!connection.aktiv)
            continue;
        if (connection.typ == 0) {
            clearConnectionLogic(row, connection.logicStart, 1, 99995);
            continue;
        }
        if (connection.page_Ref <= 0 || !ownerMissing(StoreFamily::pageSummary, connection.page_Ref))
            continue;
        const qint32 kind = connection.typ;
        if (kind >= 32 && kind <= 35)
            clearConnectionLogic(row, connection.logicStart, 2, 99999);
        else if (kind >= 36 && kind <= 51)
            clearConnectionLogic(row, connection.logicStart, 3, 99999);
        else if (kind == 52)
            clearConnectionLogic(row, connection.logicStart, 0, 99999);
        else if (kind == 53 || kind == 54)
            clearConnectionLogic(row, connection.logicStart, 2, 99999);
        else if (kind >= 80 && kind <= 83)
            clearConnectionLogic(row, connection.logicStart, 1, 99995);
    }

    // The logic table has rows by the ten thousand: only the four fields judged are read.
    const columnTable& logicTable = doc().store.table(StoreFamily::pageLogic);
    const int typColumn = logicTable.columnIndex("typ");
    const int groupColumn = logicTable.columnIndex("group");
    const int symbolColumn = logicTable.columnIndex("symbol_Ref");
    for (int row = 1; row < logicTable.rowCount(); ++row) {
        if (!logicTable.isActiveRecord(row))
            continue;
        const qint32 typ = logicTable.ints(typColumn)[size_t(row)];
        const qint32 group = logicTable.ints(groupColumn)[size_t(row)];
        const qint32 symbol_Ref = logicTable.ints(symbolColumn)[size_t(row)];
        const bool terminalOrReference = typ >= 120 && typ <= 123;
        bool missing = false;
        if (group == pageLogic_group_crossRef && terminalOrReference) {
            missing = ownerMissing(StoreFamily::crossRefSymbol, symbol_Ref);
        } else if (group < 99990 && (terminalOrReference || typ == 112 || typ == 146)) {
            missing = ownerMissing(StoreFamily::pageSymbol_Memory, symbol_Ref);
        } else if (group < 99990 && typ == 124) {
            missing = ownerMissing(StoreFamily::pageSymbol_Memory, symbol_Ref)
                || get_pageSymbol_Memory(symbol_Ref).typ != 142;
        }
        if (missing)
            put_pageLogic(row, pageLogic());
    }

    const int texts = doc().store.table(StoreFamily::pageText).rowCount();
    for (int row = 1; row < texts; ++row) {
        const pageText text = get_pageText(row);
        if (text.aktiv && text.typ == 146 && ownerMissing(StoreFamily::pageSymbol_Memory, text.symbol_Ref))
            put_pageText(row, pageText());
    }
}
