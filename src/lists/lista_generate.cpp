// The list generation driver: runs a list type's generator, sorts its rows, stamps the page and
// saves the list page file; a generation that fails or is cancelled keeps the previous list.
#include "lists/lista_generate.h"

#include "formats/library/lista_templates.h"
#include "formats/list_page_file.h"
#include "lists/lista_components.h"
#include "lists/lista_generators.h"
#include "lists/lista_pages.h"
#include "lists/lista_sort.h"
#include "lists/lista_walk.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/lista_table.h"
#include "model/number_helpers.h"
#include "model/page_numbers.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"
#include "render/page_open.h"
#include "render/project_tree.h"
#include "render/status_panels.h"

#include <QDateTime>
#include <QDir>
#include <exception>
#include <set>

namespace
{

constexpr qint32 kErrorGenerate = 19;
constexpr qint32 kErrorSort = 21;
constexpr qint32 kErrorListExists = 17;
constexpr qint32 kErrorNoPageNumber = 18;
// Told when the user cancelled a generation: the previous list is kept.
constexpr qint32 kErrorGenerationCancelled = 957;
// The generate commands found no list page to generate (in the project, or among the marked).
constexpr qint32 kErrorNoListPage = 31;
constexpr qint32 kErrorNoMarkedListPage = 38;
// "The list template ##1 is missing."
constexpr qint32 kErrorNoTemplate = 544;
// The status bar's "##1 list pages generated."
constexpr qint32 kTextListsGenerated = 12200;
constexpr qint32 kTextOneListGenerated = 12301;

bool sortedByDriver(qint32 type)
{
    return type != 12 && type != 15 && type != 73 && type != 75;
}

bool savedByDriver(qint32 type)
{
    return type != 12 && type != 15 && type != 73;
}

ListaOutcome runGenerator(qint32 type, bool checkOnly, bool contents, qint32 row, const pageSummary& page,
    const QDateTime& t0, bool progress)
{
    (void)t0;
    const qint32 inst = page.inst_Ref;
    const qint32 loc = page.loc_Ref;
    switch (type) {
    case 10:
        return generate_lista10(checkOnly, row, inst, loc, progress);
    case 11:
        return generate_lista11(checkOnly, row, inst, loc, progress);
    case 12:
        return generate_lista12(checkOnly, row, inst, loc, progress);
    case 13:
        return generate_lista13(checkOnly, row, inst, loc, progress);
    case 14:
        return generate_lista14(checkOnly, row, inst, loc, progress);
    case 15:
        return generate_lista15(checkOnly, row, inst, loc, progress);
    case 16:
        return generate_lista16(checkOnly, row, inst, loc, progress);
    case 17:
        return generate_lista17(checkOnly, row, inst, loc, progress);
    case 18:
        return generate_lista18(checkOnly, row, inst, loc, progress);
    case 19:
        return generate_lista19(checkOnly, row, inst, loc, progress);
    case 70:
        return generate_lista70(checkOnly, row, inst, loc, progress);
    case 71:
        return generate_lista71(checkOnly, row, inst, loc, progress);
    case 72:
        return generate_lista72(checkOnly, row, inst, loc, progress);
    case 73:
        return generate_lista73(checkOnly, contents, row, inst, loc, page.func_Ref, progress);
    case 74:
        return generate_lista74(checkOnly, row, inst, loc, progress);
    case 75:
        return generate_lista75(checkOnly, row, inst, loc, progress);
    }
    // Types 76 to 79 have no rows, and nothing to report.
    return checkOnly ? ListaOutcome::done : lista_generate_empty(row);
}

// Puts back the count a failed or cancelled generation may have stored, and forgets the rows
// it left in listaTable, so that the page's list file is read again.
void keepPreviousList(qint32 row, const pageSummary& before)
{
    pageSummary now = get_pageSummary(row);
    if (now.lista_Antal != before.lista_Antal || now.list_infoMisc != before.list_infoMisc) {
        now.lista_Antal = before.lista_Antal;
        now.list_infoMisc = before.list_infoMisc;
        put_pageSummary(row, now, true);
    }
    clear_listaTable();
}

// Saves the generated list as a stage of its own on the bar, which a long list's encoding and
// writing step. The file is written whole even when the user cancels meanwhile.
bool saveStepped(qint32 row, qint32 type, bool showProgress)
{
    ListaWalkProgress saving(showProgress, listaTable().rowCount());
    return save_lista_file(row, type, [&saving] { saving.step(); });
}

// Error 21's inserts: the list page file whose write failed and the system's reason. A failure
// that wrote nothing names the page's file and says its rows could not be stored.
void setWriteFailureInserts(qint32 pageRow, qint32 type)
{
    const FileFailure& failure = listaTables().lista_writeFailure;
    const QString path = failure.path.isEmpty() ? lista_file_name(pageRow, type) : failure.path;
    errorMsg().text1 = QDir::toNativeSeparators(path);
    errorMsg().text2 = file_failure_reason(failure.code);
}

// Error 21 for the list page file whose write failed; error 776, which names the link, for one
// that a link on its way refused.
void showWriteFailure(qint32 pageRow, qint32 type)
{
    const FileFailure& failure = listaTables().lista_writeFailure;
    if (show_refused_link(failure.path, failure.code))
        return;
    setWriteFailureInserts(pageRow, type);
    errorMsg().visa(kErrorSort);
}

ListaOutcome generateChecked(
    qint32 listType, qint32 row, bool checkOnly, bool contentsFlag, bool showProgress, qint32& error)
{
    const QDateTime t0 = QDateTime::currentDateTime();
    listaTables().lista_writeFailure = {};
    // A list's cells look their texts up by the thousand; no language file changes meanwhile.
    const LanguagePairHeld languageHeld;
    error = kErrorGenerate;
    if (row <= 0 || row >= familyRowCount<pageSummary>())
        return ListaOutcome::failed;
    const pageSummary before = get_pageSummary(row);
    const qint32 type = listType == 0 ? before.typ : listType;
    if (!is_lista_type(before.typ) || before.typ != type)
        return ListaOutcome::failed;
    ListaOutcome outcome = ListaOutcome::failed;
    try {
        outcome = runGenerator(type, checkOnly, contentsFlag, row, before, t0, showProgress);
    } catch (const std::exception&) {
        outcome = ListaOutcome::failed;
    }
    if (checkOnly) {
        error = 0;
        return outcome;
    }
    if (outcome != ListaOutcome::done) {
        // The generator has told what went wrong, but for a cancel and for a list page file it
        // could not write, which are told here.
        if (outcome == ListaOutcome::cancelled)
            error = kErrorGenerationCancelled;
        else
            error = listaTables().lista_writeFailure.path.isEmpty() ? 0 : kErrorSort;
        keepPreviousList(row, before);
        return outcome;
    }
    bool sortCancelled = false;
    if (sortedByDriver(type)) {
        sort_lista(row, type, sortCancelled, showProgress);
    } else if (type == 12 && !sort_lista12(row, showProgress)) {
        error = kErrorSort;
        return ListaOutcome::failed;
    }
    if (sortCancelled) {
        error = kErrorGenerationCancelled;
        keepPreviousList(row, before);
        return ListaOutcome::cancelled;
    }
    if (savedByDriver(type) && !saveStepped(row, type, showProgress)) {
        error = kErrorSort;
        keepPreviousList(row, before);
        return ListaOutcome::failed;
    }
    pageSummary page = get_pageSummary(row);
    page.list_created = t0;
    page.list_created_anvandare_initialer = programSettings().computerSetting.anvandare_initialer;
    put_pageSummary(row, page, true);
    error = 0;
    return ListaOutcome::done;
}

} // namespace

ListaOutcome generate_lista_outcome(
    qint32 listType, qint32 pageRow, bool addTreeNode, bool checkOnly, bool contentsFlag, bool showProgress)
{
    qint32 error = 0;
    const ListaOutcome outcome
        = generateChecked(listType, pageRow, checkOnly, contentsFlag, showProgress, error);
    if (addTreeNode) {
        add_page_node(pageRow);
        sort_projektMMTree();
    }
    if (error > 0) {
        // Inside a run's window the message is not shown beside a bar that no longer moves:
        // the window steps aside while the message is up.
        TutskriftProgress& window = utskriftProgress();
        const bool inRun = ListaRunProgress::running();
        if (inRun)
            window.pausForm();
        if (error == kErrorSort)
            showWriteFailure(pageRow, listType != 0 ? listType : get_pageSummary(pageRow).typ);
        else
            errorMsg().visa(error);
        if (inRun)
            window.reShowForm();
    }
    return outcome;
}

qint32 generate_lista(
    qint32 listType, qint32 pageRow, bool addTreeNode, bool checkOnly, bool contentsFlag, bool showProgress)
{
    const ListaOutcome outcome
        = generate_lista_outcome(listType, pageRow, addTreeNode, checkOnly, contentsFlag, showProgress);
    if (outcome != ListaOutcome::done)
        return 0;
    return listType != 0 ? listType : get_pageSummary(pageRow).typ;
}

namespace
{

int treeLevel(const ProjectTreeNode* node)
{
    int level = 0;
    for (const ProjectTreeNode* n = node->parent; n; n = n->parent)
        ++level;
    return level;
}

} // namespace

qint32 generate_all_lista_pages(bool onlyMarked, bool countOnly, bool ownProgress)
{
    const pageSetting_Memory openPage = doc().pageSetting;
    const std::vector<ProjectTreeNode*> nodes = projectTree().nodesInOrder();
    // One window for the whole run, which each list's generation steps.
    const ListaRunProgress window(ownProgress && !countOnly);
    qint32 count = 0;
    bool failed = false;
    std::set<int> generated;
    // Pass 1 takes every list but the cable core lists and the tables of pages, pass 2 the cable
    // core lists, passes 3 to 6 the tables of pages from tree level 4 up to level 1.
    const auto qualifies = [&](const ProjectTreeNode* node, int pass) {
        const qint32 type = lista_type_of_treeImage(node->image);
        if (type <= 0 || node->data <= 0)
            return false;
        if (onlyMarked && !isMarkedImage(node->image))
            return false;
        if (pass == 1) {
            if (type == 11 || type == 73)
                return false;
            return !node->parent || lista_type_of_treeImage(node->parent->image) != type;
        }
        if (pass == 2)
            return type == 11;
        return type == 73 && treeLevel(node) == 7 - pass;
    };
    for (int pass = 1; pass <= 6 && !failed; ++pass) {
        for (const ProjectTreeNode* node : nodes) {
            if (!qualifies(node, pass))
                continue;
            if (!countOnly) {
                if (generate_lista(0, node->data, false, false, false, ownProgress) == 0) {
                    failed = true;
                    break;
                }
                generated.insert(node->data);
            }
            ++count;
            if (!countOnly && !ownProgress)
                utskriftProgress().progress1_stepIt(1);
        }
    }
    if (!countOnly && !generated.empty()) {
        // The sheets of a regenerated list change with its row count. The views fill
        // themselves once, after the last node is in place.
        const ProjectTreeChangesHeld held;
        for (const int row : generated) {
            delete_page_node(row);
            add_page_node(row);
        }
        sort_projektMMTree();
        projectTree().notifyChanged();
    }
    if (openPage.ref_nuSida > 0 && !countOnly && ownProgress)
        oppnaSida(1, 0, 1, openPage.ref_NuLista, openPage.ref_NuListaID, openPage.ref_nuSida, 1);
    return failed ? -1 : count;
}

void generate_lista_pages_command(bool onlyMarked)
{
    const qint32 count = generate_all_lista_pages(onlyMarked, false, true);
    if (count == 0)
        errorMsg().visa(onlyMarked ? kErrorNoMarkedListPage : kErrorNoListPage);
    else if (count > 0)
        statusPanels().setText(kStatusNotePanel,
            lang_get_text_params(count == 1 ? kTextOneListGenerated : kTextListsGenerated,
                programSettings().languageIndex, QString::number(count)));
}

qint32 create_lista_page(qint32 listType, qint32 inst, qint32 loc, qint32 func)
{
    const projectSetting_Memory& ps = doc().projectSetting;
    if (exists_page_of_typ(inst, loc, func, listType)) {
        errorMsg().text1 = page_type_name(listType);
        errorMsg().visa(kErrorListExists);
        return 0;
    }
    // A list page is laid out by its template: without one it could only stand empty.
    const qint32 templateId
        = listType > 0 && listType < int(ps.pageHeaderFil.size()) ? ps.pageHeaderFil[size_t(listType)] : 0;
    qint32 firstSheetRows = 0;
    bool firstSheetFlag = false;
    const qint32 rowsPerSheet = lista_template_rows_per_page(templateId, firstSheetRows, firstSheetFlag);
    if (templateId <= 0 || rowsPerSheet < 0) {
        errorMsg().text1 = page_type_name(listType);
        errorMsg().visa(kErrorNoTemplate);
        return 0;
    }
    const qint32 number = next_sidnummer(inst, loc, func);
    if (number < 0) {
        errorMsg().visa(kErrorNoPageNumber);
        return 0;
    }
    const QString initials = programSettings().computerSetting.anvandare_initialer;
    const QDateTime now = QDateTime::currentDateTime();
    pageSummary page;
    page.aktiv = true;
    page.inst_Ref = inst;
    page.loc_Ref = loc;
    page.func_Ref = func;
    page.sidnummer = number;
    page.typ = listType;
    page.header_bibID = 0;
    page.created = now;
    page.modified = now;
    page.created_anvandare_initialer = initials;
    page.modified_anvandare_initialer = initials;
    page.gridSettingOn = false;
    page.gridSetting = 1;
    page.lista_Max = rowsPerSheet;
    const bool companyList = listType == 17 || listType == 71 || listType == 72;
    page.lista_Max_ForstaSida = companyList ? firstSheetRows : 0;
    if (listType == 73) {
        page.lista_Sort_1 = 1;
        page.lista_Sort_2 = 2;
        page.lista_Sort_3 = 3;
        page.lista_Sort_4 = 4;
    } else if (listType == 14) {
        page.lista_Sort_1 = 1;
        page.lista_Sort_2 = 6;
    } else if (listType == 16) {
        page.lista_Sort_1 = kListaSortKeyTerminalsInOrder;
    } else if (listType == 12) {
        page.lista_Sort_1 = kListaSortKeyCablesInOrder;
    }
    page.guid = new_guid_text();
    const qint32 row = add_pageSummary(page);
    if (generate_lista(listType, row, true, false, false, true) > 0
        && programSettings().computerSetting.openNewPage)
        oppnaSida(1, 0, 0, 1, 0, row, 0);
    return row;
}

void show_lista_write_error(qint32 pageRow)
{
    showWriteFailure(pageRow, get_pageSummary(pageRow).typ);
}

bool resort_lista_page(qint32 pageRow)
{
    listaTables().lista_writeFailure = {};
    const qint32 type = get_pageSummary(pageRow).typ;
    if (!is_lista_type(type))
        return false;
    if (type == 12)
        return sort_lista12(pageRow, true);
    // The engraving list is put in order as it is built: it is built again.
    if (type == 15)
        return generate_lista(15, pageRow, false, false, false, true) == 15;
    if (type == 73)
        return resort_lista73(pageRow);
    bool cancelled = false;
    if (type == 75)
        cancelled = !resort_lista75(pageRow, true);
    else
        sort_lista(pageRow, type, cancelled, true);
    if (cancelled) {
        clear_listaTable();
        return true;
    }
    return save_lista_file(pageRow, type);
}

bool save_lista_file(qint32 pageRow, qint32 listType, const ListaFileStep& step)
{
    qint32 count = -1;
    if (listType == 17)
        count = count_lista_rows_of_kind(kListaKindPartsSupplier);
    else if (listType == 71)
        count = count_lista_rows_of_kind(kListaKindWireSupplier);
    else if (listType == 72)
        count = count_lista_rows_of_kind(kListaKindCableSupplier);
    return write_lista_file(pageRow, listType, count, step);
}

bool lista_row_filter(qint32 li, qint32 ll, qint32 lf, qint32 oi, qint32 ol, qint32 of)
{
    if (li > 0 && oi != li)
        return false;
    if (li == 0 && (ll > 0 || lf > 0) && oi != 0)
        return false;
    if (ll > 0 && ol != ll)
        return false;
    if (ll == 0 && lf > 0 && ol != 0)
        return false;
    return !(lf > 0 && of != lf);
}

bool set_lista_count(qint32 pageRow, qint32 count, qint32 info)
{
    pageSummary page = get_pageSummary(pageRow);
    page.lista_Antal = count;
    page.list_infoMisc = info;
    put_pageSummary(pageRow, page, true);
    return true;
}

qint32 get_page_sidnummer(qint32 pageRow)
{
    return get_pageSummary_numbers(pageRow).sidnummer;
}

qint32 lista_type_of_treeImage(qint32 image)
{
    if (is_lista_type(image))
        return image;
    if (image >= 40 && image <= 49)
        return image - 30;
    if (image >= 80 && image <= 89)
        return image - 10;
    return 0;
}
