// The project tree's nodes: building them from the page store, their order, marks, the search
// for a page's node and its neighbours, deleting, counting and decoding a clicked node.
#include "render/project_tree.h"

#include "formats/library/lista_templates.h"
#include "formats/list_page_file.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/lista_table.h"
#include "model/number_helpers.h"
#include "model/page_numbers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_families_pages.h"
#include "model/translation_slots.h"
#include "platform/startup_timing.h"

#include <algorithm>
#include <functional>

namespace
{

// A node's image number is both its kind and its mark. Pages and company entries carry the page
// type as image. A mark adds 30, or 10 for the types 70 to 79, so 17 becomes 47 and 71 becomes 81.
constexpr int kRootImage = 0;
constexpr int kInstImage = 21;
constexpr int kLocImage = 22;
constexpr int kFuncImage = 23;
constexpr int kSheetImage = 20;

bool inRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

bool isListType(int type)
{
    return inRange(type, 10, 19) || inRange(type, 70, 79);
}

// These lists have one level more than other lists: the page node holds an entry for each company,
// and the sheets hang under the entries.
bool isCompanyListType(int type)
{
    return type == 17 || type == 71 || type == 72;
}

// The image without its mark.
int unmarkedImage(int image)
{
    // The two marked ranges do not overlap, so one subtraction is enough: 81 gives 71, 52 gives 22
    // and 30 gives the root's 0. An image without a mark comes back unchanged.
    if (inRange(image, 80, 89))
        return image - 10;
    if (inRange(image, 30, 53))
        return image - 30;
    return image;
}

} // namespace

bool isMarkedImage(int image)
{
    return image != unmarkedImage(image);
}

namespace
{

// Sort rank of one character: punctuation and symbols, then digits, then letters.
int charClass(QChar c)
{
    if (c.isDigit())
        return 1;
    if (c.isLetter())
        return 2;
    return 0;
}

// Three passes decide the order: the first character that differs by more than case, then the
// length, then case. The class rank puts the padding "_" before digits, so "_______2" sorts before
// "______10" and page numbers follow their value.
int compareTreeTexts(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ca = a[i];
        const QChar cb = b[i];
        if (ca == cb)
            continue;
        const int ka = charClass(ca);
        const int kb = charClass(cb);
        if (ka != kb)
            return ka < kb ? -1 : 1;
        // A pair that differs only in case is passed over here, so later characters and the length
        // weigh more than case: "a2" comes after "A1".
        const char16_t fa = ca.toCaseFolded().unicode();
        const char16_t fb = cb.toCaseFolded().unicode();
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // Equal but for case: lower case first.
    for (qsizetype i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return a[i].isLower() ? -1 : 1;
    }
    return 0;
}

// Siblings with equal texts, such as two pages with the same number, keep the order in which they
// were added, because the sort is stable.
void sortChildren(ProjectTreeNode& node)
{
    std::stable_sort(node.children.begin(), node.children.end(),
        [](const auto& a, const auto& b) { return treeTextLess(a->text, b->text); });
    for (auto& child : node.children)
        sortChildren(*child);
}

// A parent comes directly before its whole subtree. select_page_node and count_marked_pages rely
// on this to know which entries and sheets belong to the page they have just passed.
void collectInOrder(ProjectTreeNode* node, std::vector<ProjectTreeNode*>& out)
{
    out.push_back(node);
    for (auto& child : node->children)
        collectInOrder(child.get(), out);
}

// The text of a designation group: its name, and with show_instLocFunc_projectTree its
// description too.
QString groupText(int row, QString (*name)(int), void (*texts)(int, QString&, QString&))
{
    if (!programSettings().computerSetting.show_instLocFunc_projectTree)
        return name(row);
    QString groupName;
    QString description;
    texts(row, groupName, description);
    if (!description.isEmpty())
        groupName += QStringLiteral(", ") + description;
    return groupName;
}

// A group is matched by its designation row and its kind, not by its text. Two designations with
// the same text stay apart, and a marked group is still found because the mark is taken off first.
ProjectTreeNode* findOrAddGroup(ProjectTreeNode* level, const QString& text, int image, int row)
{
    for (auto& child : level->children) {
        if (child->data == row && unmarkedImage(child->image) == image)
            return child.get();
    }
    return level->addChild(text, image, row);
}

// The node itself counts too, so a list page with three sheets gives 4.
int countSubtree(const ProjectTreeNode* node)
{
    int n = 1;
    for (const auto& child : node->children)
        n += countSubtree(child.get());
    return n;
}

bool containsNode(const ProjectTreeNode* tree, const ProjectTreeNode* node)
{
    if (tree == node)
        return true;
    return std::any_of(tree->children.begin(), tree->children.end(),
        [&](const auto& child) { return containsNode(child.get(), node); });
}

// Erasing the owning pointer destroys the child and everything below it, so pointers into that
// subtree must be dropped before the call.
void removeChild(ProjectTreeNode* parent, const ProjectTreeNode* child)
{
    auto& kids = parent->children;
    kids.erase(std::remove_if(kids.begin(), kids.end(), [&](const auto& c) { return c.get() == child; }),
        kids.end());
}

// Marks (+1) or unmarks (-1) the children of a node, down through the groups to four levels.
void markChildren(ProjectTreeNode* node, int direction, int depth)
{
    // Callers start at 1. From the root, levels 1 to 3 can be the nested designation groups and
    // level 4 the pages below them.
    if (depth > 4)
        return;
    for (auto& child : node->children) {
        ProjectTreeNode& c = *child;
        const bool group = isGroupImage(c.image);
        if (direction > 0) {
            // Images that are marked already fall outside both ranges, so marking twice does not
            // add twice. Sheets (20) are left out and keep their image. Examples: 3 becomes 33, 22
            // becomes 52, 71 becomes 81.
            if (inRange(c.image, 1, 19) || inRange(c.image, 21, 23))
                c.image += 30;
            else if (inRange(c.image, 70, 79))
                c.image += 10;
        } else {
            // The gap at 50 leaves sheet images out, just as 20 is left out when marking.
            if (inRange(c.image, 31, 49) || inRange(c.image, 51, 53))
                c.image -= 30;
            else if (inRange(c.image, 80, 89))
                c.image -= 10;
        }
        // Groups pass the mark on to their pages, company lists to their entries.
        if (group || (isCompanyListImage(c.image) && !isCompanyEntryNode(&c)))
            markChildren(&c, direction, depth + 1);
    }
}

// One neighbour of a found page node: the first page or sheet node from `start` on in `step`
// direction. Fills the three references and the page text; false when there is none.
bool findNeighbour(const std::vector<ProjectTreeNode*>& nodes, int start, int step, QString& text, int& id,
    int& lista, int& listaID)
{
    const projectSetting_Memory& ps = doc().projectSetting;
    // Index 0 is the root, so the search ends at 1. A start outside the list ends the loop at
    // once, which lets the caller pass the index before or after the found node unchecked.
    for (int i = start; i >= 1 && i < int(nodes.size()); i += step) {
        const ProjectTreeNode* n = nodes[size_t(i)];
        if (isDrawingPageImage(n->image)) {
            QString t = strip_underscore_text(n->text);
            if (programSettings().computerSetting.show_PageDesc) {
                // With descriptions shown, the node text goes on after the page number with a
                // comma and the description; only the number belongs in a page reference.
                const qsizetype comma = t.indexOf(QLatin1Char(','));
                if (comma >= 0)
                    t.truncate(comma);
            }
            text = t;
            // Only the row is set for a drawing page. The two list references keep the zeros that
            // select_page_node wrote before the search.
            id = n->data;
            return true;
        }
        // Group, list page and company entry nodes are passed over, since a list is represented by
        // its sheets. A list page without sheets is therefore not a neighbour.
        if (!isSheetImage(n->image) || !n->parent)
            continue;
        const ProjectTreeNode* parent = n->parent;
        // Under a company entry the reference has three parts. Page 12, entry 2, sheet 3 gives 12,
        // sign_listPage1, 2, sign_listPage2, 3, and the row comes from the page two levels up.
        if (isCompanyEntryNode(parent) && parent->parent) {
            listaID = get_leading_number(n->text);
            lista = get_leading_number(parent->text);
            id = parent->parent->data;
            text = QString::number(get_leading_number(parent->parent->text)) + ps.sign_listPage1
                + QString::number(lista) + ps.sign_listPage2 + QString::number(listaID);
            return true;
        }
        // In a list without company entries the sheet number itself is the list position, so page
        // 12, sheet 3 gives 12, sign_listPage1, 3.
        lista = n->data;
        id = parent->data;
        text = QString::number(get_leading_number(parent->text)) + ps.sign_listPage1 + QString::number(lista);
        return true;
    }
    return false;
}

// The previous or next page's reference within the project: its designations where they
// differ from the found page's, then the page.
QString pageWithinProject(
    int otherRow, const QString& pageText, const QString& inst, const QString& loc, const QString& func)
{
    const projectSetting_Memory& ps = doc().projectSetting;
    QString oInst, oLoc, oFunc;
    get_page_designation_names(otherRow, oInst, oLoc, oFunc);
    QString prefix;
    auto add = [&](const QString& sign, const QString& name) {
        if (!name.isEmpty())
            prefix += sign + name;
    };
    // The first level that differs is written together with the levels below it. If only the
    // location differs, the reference holds location and function but not the installation; names
    // that are empty leave out their sign too.
    bool differs = true;
    if (oInst != inst) {
        add(ps.sign_inst, oInst);
        add(ps.sign_loc, oLoc);
        add(ps.sign_func, oFunc);
    } else if (oLoc != loc) {
        add(ps.sign_loc, oLoc);
        add(ps.sign_func, oFunc);
    } else if (oFunc != func) {
        add(ps.sign_func, oFunc);
    } else {
        differs = false;
    }
    // With all three designations equal the page text stands alone, without sign_page.
    if (!differs)
        return pageText;
    return prefix + ps.sign_page + pageText;
}

// Compares the designation names, not their rows. It decides whether a neighbour also goes into
// previousSida or nextSida, which are filled only within the same designations.
bool sameGroup(int otherRow, const QString& inst, const QString& loc, const QString& func)
{
    QString oInst, oLoc, oFunc;
    get_page_designation_names(otherRow, oInst, oLoc, oFunc);
    return oInst == inst && oLoc == loc && oFunc == func;
}

} // namespace

// The parent owns the node through a unique pointer, so the returned pointer stays valid when the
// child list grows or is sorted, until the node is removed. The child goes to the end; sorting is
// a separate step.
ProjectTreeNode* ProjectTreeNode::addChild(const QString& childText, int childImage, int childData)
{
    auto node = std::make_unique<ProjectTreeNode>();
    node->text = childText;
    node->image = childImage;
    node->data = childData;
    node->parent = this;
    children.push_back(std::move(node));
    return children.back().get();
}

// The pointers do not own the nodes and the list is a snapshot: after nodes are added, sorted or
// removed it has to be fetched again. Without a root it is empty.
std::vector<ProjectTreeNode*> ProjectTree::nodesInOrder() const
{
    std::vector<ProjectTreeNode*> out;
    if (root)
        collectInOrder(root.get(), out);
    return out;
}

void ProjectTree::selectNode(ProjectTreeNode* node)
{
    selected = node;
    Q_EMIT selectionChanged();
}

// While at least one ProjectTreeChangesHeld exists, changes are only remembered, and however many
// there are they end in a single signal.
void ProjectTree::notifyChanged()
{
    if (m_changesHeld > 0) {
        m_changePending = true;
        return;
    }
    Q_EMIT changed();
}

ProjectTreeChangesHeld::ProjectTreeChangesHeld()
{
    ++projectTree().m_changesHeld;
}

ProjectTreeChangesHeld::~ProjectTreeChangesHeld()
{
    ProjectTree& tree = projectTree();
    // Holds can nest. Only the last one to end sends the signal, and only if a change was reported
    // in the meantime.
    if (--tree.m_changesHeld > 0 || !tree.m_changePending)
        return;
    // The flag is cleared before the signal. Otherwise a slot that opens and closes a hold of its
    // own would find it still set and signal once more.
    tree.m_changePending = false;
    Q_EMIT tree.changed();
}

ProjectTree& projectTree()
{
    static ProjectTree tree;
    return tree;
}

bool treeTextLess(const QString& a, const QString& b)
{
    return compareTreeTexts(a, b) < 0;
}

bool isDrawingPageImage(int image)
{
    return inRange(image, 1, 9) || inRange(image, 31, 39);
}

// Covers drawing pages and lists, marked or not, and leaves out sheets (20, 50) and groups.
// Company entries pass as well, because they carry their page's type, so code that needs the page
// itself must also look at the parent.
bool isPageImage(int image)
{
    return inRange(image, 1, 19) || inRange(image, 31, 49) || inRange(image, 70, 89);
}

bool isCompanyListImage(int image)
{
    return isCompanyListType(unmarkedImage(image));
}

bool isGroupImage(int image)
{
    return inRange(unmarkedImage(image), 21, 23);
}

bool isSheetImage(int image)
{
    return image == 20 || image == 50;
}

// An entry and its list page have the same kind of image, and only the parent tells them apart:
// the entry's parent is a company list, the page's parent is the root or a group.
bool isCompanyEntryNode(const ProjectTreeNode* node)
{
    return node && node->parent && isCompanyListImage(node->image) && isCompanyListImage(node->parent->image);
}

namespace
{

// The text of the node of page `row`, from its row `p` as read (with its texts when `hasTexts`).
// The page's texts are read only when its description goes into the node: a full row of the
// page table costs several times its numbers, and the tree reads every page.
QString pageNodeTextOf(int row, const pageSummary& p, bool hasTexts)
{
    const bool withDescription = programSettings().computerSetting.show_PageDesc;
    // The second call has the texts, so this goes one level deep at most.
    if (withDescription && !hasTexts)
        return pageNodeTextOf(row, get_pageSummary(row), true);
    // The padding to eight places makes the text order of the tree equal to the number order: page
    // 12 becomes "______12". Longer numbers are not cut.
    QString text = QString::number(p.sidnummer).rightJustified(8, QLatin1Char('_'));
    const projectSetting_Memory& ps = doc().projectSetting;
    // A name or description not translated into the shown language shows as the project's
    // pages show a missing translation (its base text, or the project's missing-text marker),
    // never as a bare page number.
    QString listName;
    // Only list types have a name of their own here; a drawing page shows its number and, if
    // switched on, its description.
    if (inRange(p.typ, 10, 19))
        listName = translation_get_current_text(ps.projektPageNameArray[size_t(p.typ)], true);
    else if (inRange(p.typ, 70, 79))
        listName = translation_get_current_text(ps.projektExtListNameArray[size_t(p.typ)], true);
    if (!listName.isEmpty())
        text += QStringLiteral(", ") + listName;
    const QString description = withDescription ? translation_get_current_text(p.beskrivning1, true) : QString();
    if (!description.isEmpty())
        text += QStringLiteral(", ") + description;
    return text;
}

} // namespace

// Starts from the cheap numbers row; pageNodeTextOf fetches the full row itself if the description
// is to be shown.
QString pageNodeText(int row)
{
    return pageNodeTextOf(row, get_pageSummary_numbers(row), false);
}

// Padded like the page numbers so that sheets sort by value: sheet 3 becomes "____3".
QString sheetNodeText(int sheet)
{
    return QString::number(sheet).rightJustified(5, QLatin1Char('_'));
}

void clear_projektMMTree()
{
    ProjectTree& tree = projectTree();
    // Both selections point into the tree, so they are emptied before the root is destroyed and
    // before listeners hear of the change.
    tree.selected = nullptr;
    tree.sel = {};
    tree.root.reset();
    tree.notifyChanged();
}

namespace
{

// add_node_in_groups for page `row` whose row `p` was read.
ProjectTreeNode* addNodeInGroups(const pageSummary& p, int row, int type, const QString& pageText,
    const QString& subText, int subData, int sheets)
{
    ProjectTree& tree = projectTree();
    if (!tree.root || pageText.isEmpty())
        return nullptr;
    // The level moves down one step for each designation that has a text. One without a text is
    // skipped, so a page may hang directly under the root, or a function directly under an
    // installation.
    ProjectTreeNode* level = tree.root.get();
    const QString inst = groupText(p.inst_Ref, get_instSummary_name, get_instSummary_texts);
    if (!inst.isEmpty())
        level = findOrAddGroup(level, inst, kInstImage, p.inst_Ref);
    const QString loc = groupText(p.loc_Ref, get_locSummary_name, get_locSummary_texts);
    if (!loc.isEmpty())
        level = findOrAddGroup(level, loc, kLocImage, p.loc_Ref);
    const QString func = groupText(p.func_Ref, get_funcSummary_name, get_funcSummary_texts);
    if (!func.isEmpty())
        level = findOrAddGroup(level, func, kFuncImage, p.func_Ref);

    // The page's own node is found by its row: two pages with the same number in one group
    // each keep a node, so neither becomes unreachable.
    ProjectTreeNode* page = nullptr;
    for (auto& child : level->children) {
        if (child->data == row && isPageImage(child->image)) {
            page = child.get();
            break;
        }
    }
    // An existing page node is reused with its text and image as they are. add_company_list_nodes
    // depends on this: its repeated calls gather all entries under one page node.
    if (!page)
        page = level->addChild(pageText, type, row);
    if (!isListType(type))
        return page;
    ProjectTreeNode* sheetParent = page;
    if (isCompanyListType(type)) {
        if (subText.isEmpty())
            return page;
        // The entry takes the page's type as its image and the entry number as its data, not a
        // page row.
        sheetParent = page->addChild(subText, type, subData);
    }
    // Sheets are numbered from 1, and a count of 0 or less adds none. They are appended without a
    // look at sheets already there, so a list page is expected to be new when this runs.
    for (int s = 1; s <= sheets; ++s)
        sheetParent->addChild(sheetNodeText(s), kSheetImage, s);
    return page;
}

} // namespace

// For callers that have not read the page. The numbers row is enough, since only the three
// designation references are taken from it.
ProjectTreeNode* add_node_in_groups(
    int row, int type, const QString& pageText, const QString& subText, int subData, int sheets)
{
    return addNodeInGroups(get_pageSummary_numbers(row), row, type, pageText, subText, subData, sheets);
}

ProjectTreeNode* add_company_list_nodes(int row, const std::vector<CompanyListRow>& companies)
{
    const pageSummary p = get_pageSummary(row);
    if (!p.aktiv)
        return nullptr;
    const QString text = pageNodeText(row);
    // The first call has no company text and creates just the page node, so a list without
    // companies still appears in the tree. The calls in the loop then find that node and add one
    // entry each.
    ProjectTreeNode* page = add_node_in_groups(row, p.typ, text, {}, 0, 0);
    for (size_t e = 0; e < companies.size(); ++e) {
        // Entries count from 1 in text and data alike: the company at index 0 becomes "1, " and
        // its name, with data 1. findNeighbour later reads the number back from the text.
        const QString subText = QString::number(e + 1) + QStringLiteral(", ") + companies[e].company;
        page = add_node_in_groups(row, p.typ, text, subText, int(e + 1), companies[e].sheets);
    }
    return page;
}

namespace
{

// The paging of a list page by its template: rows per sheet, first-sheet rows and flag.
struct ListPaging {
    qint32 rowsPerSheet = 0;
    qint32 firstSheetRows = 0;
    bool firstSheetFlag = false;
};

// Reads the paging of the page's template and, where it differs from what the page holds,
// stores the template's values into the page row (a template that is no list template gives
// -1 rows per sheet, stored as well). The engraving list pages by its own records.
ListPaging syncListPaging(int row, pageSummary& p)
{
    ListPaging paging;
    if (p.typ == 15)
        return paging;
    paging.rowsPerSheet = lista_template_rows_per_page(
        lista_template_of_page(row), paging.firstSheetRows, paging.firstSheetFlag);
    // The first-sheet rows are compared and stored only for company lists; in other lists that
    // field is left as it is.
    const bool companyList = isCompanyListType(p.typ);
    if (paging.rowsPerSheet != p.lista_Max
        || (companyList && paging.firstSheetRows != p.lista_Max_ForstaSida)) {
        // The caller's copy is changed along with the store, because addOnePage counts the sheets
        // from lista_Max afterwards. Nothing is written when the values agree, so building the
        // tree does not rewrite every list page.
        p.lista_Max = paging.rowsPerSheet;
        if (companyList)
            p.lista_Max_ForstaSida = paging.firstSheetRows;
        put_pageSummary(row, p, true);
    }
    return paging;
}

// The company rows of a company list page: the first rows of its list page file, each with its
// number of item rows paged into sheets by the template.
std::vector<CompanyListRow> companyListRows(int row, const pageSummary& p, const ListPaging& paging)
{
    qint32 magic = 0;
    const qint32 companies = read_lista_file(row, p.typ, magic);
    const ListaTable& table = listaTable();
    const int slot = projectTranslationSlot();
    std::vector<CompanyListRow> rows;
    // Bounded by the returned count and by the table's rows, so a count of 0 or below gives no
    // companies and a count that is too high does not read past the table.
    for (int e = 0; e < companies && e < table.rowCount(); ++e) {
        // The supplier row: the company's name in translated column 0, its item count (t1711,
        // t7111, t7211) as decimal text in text column 11.
        const qint32 items = parse_lista_decimal(table.text(11, e)).value_or(0);
        // The name is taken in the project's language slot. A count text that cannot be parsed has
        // become 0 items by now.
        rows.push_back({ table.trans(0, e)[slot],
            lista_count_pages(items, paging.rowsPerSheet, paging.firstSheetRows, paging.firstSheetFlag) });
    }
    return rows;
}

// Drawing pages need only the numbers row, company lists get their entries from the list file, and
// other lists get sheets directly under the page. Inactive rows and other types add nothing and
// give null.
ProjectTreeNode* addOnePage(int row)
{
    const pageSummary p = get_pageSummary_numbers(row);
    if (!p.aktiv)
        return nullptr;
    // The row read here serves the node's groups and text: the tree reads every page once.
    if (inRange(p.typ, 1, 9))
        return addNodeInGroups(p, row, p.typ, pageNodeTextOf(row, p, false), {}, 0, 0);
    if (!isListType(p.typ))
        return nullptr;
    // The whole row: the paging may be stored back into it.
    pageSummary list = get_pageSummary(row);
    // Must come before the sheets are counted, since it can change lista_Max in the row that the
    // count uses.
    const ListPaging paging = syncListPaging(row, list);
    if (isCompanyListType(p.typ))
        return add_company_list_nodes(row, companyListRows(row, list, paging));
    // A bill by placement may count its sheets by its second count.
    const qint32 count = p.typ == 75 && lista_template_uses_infoMisc(lista_template_of_page(row))
        ? list.list_infoMisc
        : list.lista_Antal;
    const int sheets = lista_get_page_and_row(p.typ, count, list.lista_Max, list.list_infoMisc);
    return addNodeInGroups(list, row, p.typ, pageNodeTextOf(row, list, true), {}, 0, sheets);
}

} // namespace

ProjectTreeNode* add_page_node(int row)
{
    const StartupPhaseScope phase(StartupPhase::Tree);
    ProjectTree& tree = projectTree();
    ProjectTreeNode* last = nullptr;
    // Row 0 asks for a full rebuild from the store. Another row adds that one page to the existing
    // tree and does nothing if there is none.
    if (row == 0) {
        // The old nodes are destroyed when the new root is assigned, so the pointers to them go
        // first.
        tree.selected = nullptr;
        tree.sel = {};
        tree.root = std::make_unique<ProjectTreeNode>();
        tree.root->text = doc().projectSetting.nuProjekt;
        tree.root->image = kRootImage;
        const int rows = doc().store.table(StoreFamily::pageSummary).rowCount();
        for (int r = 0; r < rows; ++r) {
            if (ProjectTreeNode* node = addOnePage(r))
                last = node;
        }
        // Sorting comes before selecting, because the previous and next page are read from the
        // tree's order.
        sortChildren(*tree.root);
        tree.notifyChanged();
        const pageSetting_Memory& page = doc().pageSetting;
        // The open page is selected again in the new tree, which also fills its neighbours anew;
        // without an open page the selection stays empty.
        if (page.ref_nuSida > 0)
            select_page_node(true, true, page.ref_nuSida, page.ref_NuLista, page.ref_NuListaID);
        return last;
    }
    if (!tree.root)
        return nullptr;
    // The new node goes to the end of its level and stays there until sort_projektMMTree is
    // called.
    last = addOnePage(row);
    tree.notifyChanged();
    return last;
}

// Sorting moves the owning pointers and not the nodes, so selected nodes remain valid.
void sort_projektMMTree()
{
    ProjectTree& tree = projectTree();
    if (tree.root) {
        sortChildren(*tree.root);
        tree.notifyChanged();
    }
}

// Looks for a page, or for one sheet of a list, in tree order. A drawing page or plain list that
// is found gives 1, or 2 if marked, and 0 means no match. On request the node is selected and the
// neighbour references of the page settings are filled.
int select_page_node(bool select, bool neighbours, int row, int lista, int listaID)
{
    ProjectTree& tree = projectTree();
    pageSetting_Memory& ps = doc().pageSetting;
    // Cleared before the search, so a page that is not found or has no neighbour on one side
    // leaves empty texts and zeros instead of those of an earlier page.
    if (neighbours) {
        ps.previousSida.clear();
        ps.nextSida.clear();
        ps.previousSida_inomProjekt.clear();
        ps.nextSida_inomProjekt.clear();
        ps.pageUpSida_ID = ps.pageUpSida_Lista = ps.pageUpSida_ListaID = 0;
        ps.pageDownSida_ID = ps.pageDownSida_Lista = ps.pageDownSida_ListaID = 0;
    }
    const std::vector<ProjectTreeNode*> nodes = tree.nodesInOrder();
    // inPage is true while the walk is below the wanted list page, entryOk once its sheets may
    // match. For entry 2, sheet 3 of a company list, the page node sets inPage, the sheets of
    // entry 1 are ignored, entry 2 sets entryOk, and then sheet 3 matches.
    bool inPage = false;
    bool entryOk = true;
    int result = 0;
    int found = -1;
    // The node of a company list page: without entries (nothing listed yet) it is the page's
    // own node to select and to count the neighbours from.
    int companyPage = -1;
    for (int i = 0; i < int(nodes.size()) && found < 0; ++i) {
        const ProjectTreeNode* n = nodes[size_t(i)];
        if (isDrawingPageImage(n->image)) {
            inPage = false;
            if (n->data == row) {
                result = isMarkedImage(n->image) ? 2 : 1;
                found = i;
            }
        } else if (isCompanyListImage(n->image)) {
            if (inPage) {
                if (!entryOk && n->data == lista)
                    entryOk = true;
            } else if (n->data == row) {
                inPage = true;
                entryOk = false;
                companyPage = i;
            }
        } else if (isPageImage(n->image)) {
            inPage = false;
            if (n->data == row) {
                inPage = true;
                // A plain list has no entries to choose from, so its sheets may match at once.
                entryOk = true;
                result = isMarkedImage(n->image) ? 2 : 1;
            }
        } else if (isSheetImage(n->image) && inPage && entryOk) {
            // Without a listaID the sheet number is in lista. With one, lista has already chosen
            // the company entry and listaID is the sheet.
            if ((listaID <= 0 && n->data == lista) || (listaID > 0 && n->data == listaID))
                found = i;
        }
    }
    if (found < 0 && companyPage >= 0 && nodes[size_t(companyPage)]->children.empty())
        found = companyPage;
    if (found < 0)
        return 0;
    QString inst, loc, func;
    get_page_designation_names(row, inst, loc, func);
    if (select)
        tree.selectNode(nodes[size_t(found)]);
    if (!neighbours)
        return result;
    QString text;
    if (findNeighbour(
            nodes, found - 1, -1, text, ps.pageUpSida_ID, ps.pageUpSida_Lista, ps.pageUpSida_ListaID)) {
        // The project-wide reference may cross into other designations and then names them;
        // previousSida is filled only if the neighbour shares all three.
        ps.previousSida_inomProjekt = pageWithinProject(ps.pageUpSida_ID, text, inst, loc, func);
        if (sameGroup(ps.pageUpSida_ID, inst, loc, func))
            ps.previousSida = text;
    }
    text.clear();
    if (findNeighbour(
            nodes, found + 1, 1, text, ps.pageDownSida_ID, ps.pageDownSida_Lista, ps.pageDownSida_ListaID)) {
        ps.nextSida_inomProjekt = pageWithinProject(ps.pageDownSida_ID, text, inst, loc, func);
        if (sameGroup(ps.pageDownSida_ID, inst, loc, func))
            ps.nextSida = text;
    }
    return result;
}

// Repeats the search for the page that the page settings hold as open, selecting its node and
// refreshing its neighbours.
void select_page_node()
{
    const pageSetting_Memory& page = doc().pageSetting;
    select_page_node(true, true, page.ref_nuSida, page.ref_NuLista, page.ref_NuListaID);
}

// Removes the page's node with its entries and sheets, then the groups left empty, and returns how
// many nodes went. A page with two sheets that was alone in its function group gives 3 + 1 = 4, if
// the group above still has other children.
int delete_page_node(int row)
{
    ProjectTree& tree = projectTree();
    const std::vector<ProjectTreeNode*> nodes = tree.nodesInOrder();
    if (nodes.size() < 2)
        return 0;
    ProjectTreeNode* page = nullptr;
    // Starting after the root guarantees that each node looked at has a parent.
    for (size_t i = 1; i < nodes.size() && !page; ++i) {
        ProjectTreeNode* n = nodes[i];
        // A company entry has a list page as its parent, never the root or a group.
        if (isPageImage(n->image) && n->data == row
            && (n->parent->image == kRootImage || n->parent->image == 30 || isGroupImage(n->parent->image)))
            page = n;
    }
    if (!page)
        return 0;
    // Counted before the removal, which destroys the nodes.
    int removed = countSubtree(page);
    // The selections may point at the page or at one of its entries or sheets, so the whole
    // subtree is checked before it is freed.
    if (tree.sel.node && containsNode(page, tree.sel.node))
        tree.sel.node = nullptr;
    if (tree.selected && containsNode(page, tree.selected))
        tree.selected = nullptr;
    ProjectTreeNode* parent = page->parent;
    removeChild(parent, page);
    // Climbs as long as a group has become empty and stops at the first one that still has
    // children. The root stays even when it is empty.
    while (parent != tree.root.get() && parent->children.empty()) {
        // The next level up is taken first, because the group is destroyed before the climb goes
        // on.
        ProjectTreeNode* up = parent->parent;
        if (tree.sel.node == parent)
            tree.sel.node = nullptr;
        if (tree.selected == parent)
            tree.selected = nullptr;
        removeChild(up, parent);
        ++removed;
        parent = up;
    }
    tree.notifyChanged();
    return removed;
}

int find_page_node_index(int row)
{
    const std::vector<ProjectTreeNode*> nodes = projectTree().nodesInOrder();
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (isPageImage(nodes[i]->image) && nodes[i]->data == row)
            return int(i);
    }
    // Index 0 is the root's place, so it can also stand for a page that is not in the tree.
    return 0;
}

// Lists count by their sheets: one drawing page and a list with three sheets give 4. The list page
// and company entry nodes themselves add nothing, and marks play no part.
int count_page_nodes()
{
    int n = 0;
    for (const ProjectTreeNode* node : projectTree().nodesInOrder()) {
        if (isDrawingPageImage(node->image) || node->image == kSheetImage)
            ++n;
    }
    return n;
}

int count_projektMMTree_pages(bool onlyMarked, bool countSheets, const ProjectTreeNode* node)
{
    if (!node)
        return 0;
    int n = 0;
    for (const auto& child : node->children) {
        const ProjectTreeNode& c = *child;
        const bool marked = isMarkedImage(c.image);
        if (isGroupImage(c.image)) {
            // The group's own mark is not asked, so marked pages inside an unmarked group are
            // counted as well.
            n += count_projektMMTree_pages(onlyMarked, countSheets, &c);
        } else if (isDrawingPageImage(c.image)) {
            if (!onlyMarked || marked)
                ++n;
        } else if (isCompanyListImage(c.image)) {
            if (!countSheets) {
                ++n;
                continue;
            }
            // With sheets counted, each entry's own mark decides, so a company list can contribute
            // the sheets of only some of its companies.
            for (const auto& entry : c.children) {
                if (!onlyMarked || isMarkedImage(entry->image))
                    n += int(entry->children.size());
            }
        } else if (isPageImage(c.image)) {
            // A list with four sheets adds 4 when sheets are counted and 1 when they are not.
            if (!onlyMarked || marked)
                n += countSheets ? int(c.children.size()) : 1;
        }
    }
    return n;
}

// Counts pages, not sheets: a marked list with five sheets gives 1, and the marks of groups or the
// root are not counted.
int count_marked_pages()
{
    const std::vector<ProjectTreeNode*> nodes = projectTree().nodesInOrder();
    int n = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const int image = nodes[i]->image;
        if (isCompanyListImage(image)) {
            if (isMarkedImage(image))
                ++n;
            // Its entries and sheets follow; they do not count again.
            while (i + 1 < nodes.size()
                && (isCompanyListImage(nodes[i + 1]->image) || isSheetImage(nodes[i + 1]->image)))
                ++i;
        } else if (isPageImage(image) && isMarkedImage(image)) {
            ++n;
        }
    }
    return n;
}

// Changes only what lies below the node; its own image is left to the caller, as toggle_tree_mark
// does it.
void mark_tree_children(ProjectTreeNode* node)
{
    if (node)
        markChildren(node, 1, 1);
}

void unmark_tree_children(ProjectTreeNode* node)
{
    if (node)
        markChildren(node, -1, 1);
}

void toggle_tree_mark(ProjectTreeNode* node)
{
    if (!node)
        return;
    // A reference, so the branches change the node itself. They are exclusive, which keeps a fresh
    // mark from being taken off again by the branch for marked images. A sheet matches none of
    // them and keeps its image.
    int& image = node->image;
    if (inRange(image, 1, 19)) {
        image += 30;
        // 47 is the marked company list 17, whose entries carry marks of their own and follow the
        // page. Below, 81 and 82 do the same for 71 and 72.
        if (image == 47)
            mark_tree_children(node);
    } else if (inRange(image, 70, 79)) {
        image += 10;
        if (image == 81 || image == 82)
            mark_tree_children(node);
    } else if (inRange(image, 31, 49)) {
        image -= 30;
        if (image == 17)
            unmark_tree_children(node);
    } else if (inRange(image, 80, 89)) {
        image -= 10;
        if (image == 71 || image == 72)
            unmark_tree_children(node);
    } else if (image == 0 || inRange(image, 21, 23)) {
        // A mark on the root or a group spreads to what is below it, and taking it off clears the
        // nodes below even if they were marked one by one. Nodes above are not changed.
        image += 30;
        mark_tree_children(node);
    } else if (image == 30 || inRange(image, 51, 53)) {
        image -= 30;
        unmark_tree_children(node);
    }
    projectTree().notifyChanged();
}

// The names are emptied first, so an inactive page returns three empty texts and not the caller's
// old values.
void get_page_designation_names(int row, QString& inst, QString& loc, QString& func)
{
    inst.clear();
    loc.clear();
    func.clear();
    const pageSummary p = get_pageSummary(row);
    if (!p.aktiv)
        return;
    inst = get_instSummary_name(p.inst_Ref);
    loc = get_locSummary_name(p.loc_Ref);
    func = get_funcSummary_name(p.func_Ref);
}

void decode_tree_node(ProjectTreeNode* node)
{
    TreeSelection& sel = projectTree().sel;
    // Everything is reset first, so fields that the clicked kind does not use are empty, and a
    // null node leaves an empty selection.
    sel = {};
    sel.node = node;
    if (!node)
        return;
    int sheet = 0;
    // Walks from the clicked node up to the root, so a function node also yields the location and
    // installation it hangs under. The sheet number can only come from the clicked node itself, as
    // sheets have no children.
    for (const ProjectTreeNode* n = node; n; n = n->parent) {
        const int image = unmarkedImage(n->image);
        if (isSheetImage(n->image))
            sheet = strip_underscore_text(n->text).toInt();
        else if (image == kInstImage)
            sel.inst = n->data;
        else if (image == kLocImage)
            sel.loc = n->data;
        else if (image == kFuncImage)
            sel.func = n->data;
    }
    const int image = node->image;
    if (image == 0 || image == 30 || isGroupImage(image)) {
        sel.kind = unmarkedImage(image);
        return;
    }
    // Designation references belong to root and group nodes only.
    sel.inst = sel.loc = sel.func = 0;
    if (isCompanyEntryNode(node)) {
        // A company entry stands for its list page at that entry: the row is the page's, the
        // entry number goes to the list position, and it opens at the entry's first sheet.
        sel.kind = unmarkedImage(node->parent->image);
        sel.row = node->parent->data;
        sel.lista = node->data;
        sel.loc = 1;
        sel.marked = isMarkedImage(node->parent->image);
        return;
    }
    // Reached only after company entries are dealt with: their images pass this test too, but
    // their data is an entry number and not a page row.
    if (isPageImage(image)) {
        sel.kind = unmarkedImage(image);
        sel.marked = isMarkedImage(image);
        sel.row = node->data;
        return;
    }
    if (isSheetImage(image) && node->parent) {
        const ProjectTreeNode* parent = node->parent;
        sel.kind = kSheetImage;
        sel.lista = sheet;
        sel.row = parent->data;
        // For a sheet this field holds the image of its parent, mark included, and not an
        // installation reference.
        sel.inst = parent->image;
        // Under a company entry the numbers move one place: row 40, entry 2, sheet 3 gives row 40,
        // lista 2, loc 3. In a plain list sheet 3 gives lista 3 and loc 0.
        if (isCompanyEntryNode(parent)) {
            sel.loc = sheet;
            sel.lista = parent->data;
            sel.row = parent->parent->data;
        }
    }
}

TreePageTarget tree_selection_target(const TreeSelection& sel)
{
    // Root and group selections have no page row, so they end here with an empty target.
    if (sel.row <= 0)
        return {};
    if (inRange(sel.kind, 1, 9))
        return { sel.row, 0, 0 };
    // A sheet opens exactly where decode_tree_node placed it: the list position, and under a
    // company entry also the sheet within it.
    if (sel.kind == kSheetImage) {
        if (sel.lista < 0)
            return {};
        return { sel.row, sel.lista, sel.loc };
    }
    // A click on the list page has lista 0 and opens the first company; a click on an entry keeps
    // that entry's number. Both open at sheet 1.
    if (isCompanyListType(sel.kind))
        return { sel.row, sel.lista > 0 ? sel.lista : 1, 1 };
    // A plain list opens at its first sheet; the third number stays 0 because there is no company
    // entry.
    if (isListType(sel.kind))
        return { sel.row, 1, 0 };
    return {};
}
