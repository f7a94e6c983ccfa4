// The library tree: built from slot 1's index, kept in step after edits, sorted like the
// project tree but with an object's variants in variant order, and decoded on a click into
// what opening or a popup acts on.
#include "render/library_tree.h"

#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "model/bib_id.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/translation_slots.h"
#include "render/project_tree.h"

#include <algorithm>
#include <array>
#include <optional>

namespace
{

constexpr int kGroupImage = 0;
constexpr int kKindImage = 1;
constexpr qint32 kCompanyTyp = 190;
constexpr qint32 kComponentTyp = 191;

// The group nodes in the order they are made, with their texts.
constexpr std::array<std::pair<int, int>, 15> kGroups
    = { { { 1, 200 }, { 2, 218 }, { 3, 217 }, { 4, 219 }, { 5, 220 }, { 6, 227 }, { 7, 228 }, { 8, 229 },
        { 9, 221 }, { 10, 222 }, { 11, 223 }, { 12, 224 }, { 13, 225 }, { 14, 226 }, { 15, 216 } } };

// The symbol-kind nodes of group 1 in the order they are made, with their texts.
constexpr std::array<std::pair<qint32, int>, 13> kSymbolKinds
    = { { { 140, 203 }, { 141, 204 }, { 142, 205 }, { 143, 206 }, { 144, 207 }, { 145, 208 }, { 148, 209 },
        { 149, 210 }, { 80, 202 }, { 160, 212 }, { 162, 214 }, { 158, 211 }, { 164, 264 } } };

// The base image (status 0) of the object nodes of each group; group 1 uses 2, 5 and 6.
constexpr std::array<int, 16> kBaseImage = { 0, 2, 10, 7, 13, 16, 20, 24, 27, 30, 33, 36, 39, 42, 45, 48 };

QString text(int nr)
{
    return lang_get_text(nr, programSettings().languageIndex);
}

// The text of a page type's node: its name in the user-interface language.
QString pageTypeText(qint32 type)
{
    if (type >= 1 && type <= 3)
        return text(229 + type);
    if (type >= 9 && type <= 19)
        return text(230 + type);
    return text(180 + type);
}

QList<qint32> headerPageTypes()
{
    QList<qint32> types = { 1, 2, 3 };
    for (qint32 t = 9; t <= 19; ++t)
        types.append(t);
    for (qint32 t = 70; t <= 75; ++t)
        types.append(t);
    return types;
}

int objectImage(int group, qint32 status)
{
    const int s = std::clamp<int>(status, 0, 2);
    if (group == 1)
        return std::array<int, 3> { 2, 5, 6 }[size_t(s)];
    return kBaseImage[size_t(group)] + s;
}

void sortLevel(std::vector<std::unique_ptr<SymbibTreeNode>>& list)
{
    std::stable_sort(list.begin(), list.end(),
        [](const auto& a, const auto& b) { return treeTextLess(a->text, b->text); });
    for (auto& node : list)
        if (!node->childrenInOrder)
            sortLevel(node->children);
}

SymbibTreeNode* childWithData(SymbibTreeNode& parent, qint32 data)
{
    return parent.child(data);
}

// Finds and changes the node without sorting; true when found.
bool updateNode(
    int group, qint32 id, int variant, const QString& description, const QString& name, qint32 status)
{
    QString nodeText = symbib_tree_node_text(name, id);
    if (!description.isEmpty())
        nodeText += QStringLiteral(", ") + description;
    SymbibTreeNode* groupNode = libraryTree().nodes.root(group);
    if (!groupNode)
        return false;
    const auto setObject = [&](SymbibTreeNode& node, int image, bool dropVariants) {
        node.text = nodeText;
        node.image = image;
        if (dropVariants && status == 2)
            node.children.clear();
    };
    switch (group) {
    case 1:
        for (auto& kind : groupNode->children) {
            if (SymbibTreeNode* node = childWithData(*kind, id)) {
                setObject(*node, objectImage(1, status), true);
                return true;
            }
        }
        return false;
    case 2:
    case 10:
    case 12:
    case 13:
        for (auto& sub : groupNode->children) {
            if (SymbibTreeNode* node = childWithData(*sub, id)) {
                setObject(*node, objectImage(group, status), false);
                return true;
            }
        }
        return false;
    case 6: {
        SymbibTreeNode* node = childWithData(*groupNode, id);
        if (!node)
            return false;
        if (variant == 0) {
            setObject(*node, objectImage(6, status), true);
            return true;
        }
        SymbibTreeNode* v = node->children.empty() ? nullptr : childWithData(*node, variant);
        if (!v)
            return false;
        // A variant node's image is the one the caller passes in `status`.
        v->text = nodeText;
        v->image = int(status);
        return true;
    }
    default:
        if (group < 1 || group > 15)
            return false;
        if (SymbibTreeNode* node = childWithData(*groupNode, id)) {
            setObject(*node, objectImage(group, status), false);
            return true;
        }
        return false;
    }
}

// The manufacturer nodes of a company under components, cable types and wire types.
void renameMakers(qint32 companyId, const QString& nodeText)
{
    for (int group : { 2, 10, 12 }) {
        if (SymbibTreeNode* groupNode = libraryTree().nodes.root(group)) {
            if (SymbibTreeNode* maker = groupNode->child(companyId))
                maker->text = nodeText;
        }
    }
}

bool hiddenAsDeleted(qint32 status)
{
    return programSettings().computerSetting.doNotShowDeletedDB && status == 2;
}

// The groups whose object nodes stand under sub-group nodes (symbol kinds, manufacturers, page
// types); the others keep them directly under the group node.
bool hasSubGroups(int group)
{
    return group == 1 || group == 2 || group == 10 || group == 12 || group == 13;
}

// The node of object `id` in group `group`; nullptr when it has none.
SymbibTreeNode* objectNode(int group, qint32 id)
{
    SymbibTreeNode* groupNode = libraryTree().nodes.root(group);
    if (!groupNode)
        return nullptr;
    if (!hasSubGroups(group))
        return groupNode->child(id);
    for (auto& sub : groupNode->children)
        if (SymbibTreeNode* node = sub->child(id))
            return node;
    return nullptr;
}

// Removes the node of object `id` of `group`: through symbib_tree_delete_node where the tree
// removes objects, directly under the group node in the groups whose objects are only ever
// given a new text and image.
void removeObjectNode(int group, qint32 id)
{
    LibraryTree& tree = libraryTree();
    if (hasSubGroups(group) || group == 6) {
        symbib_tree_delete_node(tree.nodes, id, group);
        return;
    }
    auto& list = tree.nodes.root(group)->children;
    const auto at = std::find_if(list.begin(), list.end(), [id](const auto& c) { return c->data == id; });
    if (at != list.end())
        list.erase(at);
}

} // namespace

void LibraryTree::selectNode(SymbibTreeNode* node)
{
    selected = node;
    Q_EMIT selectionChanged();
}

LibraryTree& libraryTree()
{
    static LibraryTree tree;
    return tree;
}

int symbib_tree_group_of(qint32 typ)
{
    if ((typ >= 80 && typ <= 83) || (typ >= 140 && typ <= 145) || (typ >= 148 && typ <= 158) || typ == 160
        || typ == 162 || typ == 164)
        return 1;
    switch (typ) {
    case 191:
        return 2;
    case 190:
        return 3;
    case 192:
        return 4;
    case 193:
        return 5;
    case 200:
        return 6;
    case 210:
        return 7;
    case 216:
        return 8;
    case 194:
        return 9;
    case 195:
        return 10;
    case 196:
        return 11;
    case 197:
        return 12;
    case 198:
        return 13;
    case 199:
        return 14;
    case 189:
        return 15;
    default:
        return 0;
    }
}

void symbib_tree_clear()
{
    LibraryTree& tree = libraryTree();
    tree.selected = nullptr;
    tree.sel = {};
    tree.nodes.roots.clear();
    tree.notifyChanged();
}

void symbib_tree_build_groups()
{
    LibraryTree& tree = libraryTree();
    tree.selected = nullptr;
    tree.sel = {};
    tree.nodes.roots.clear();
    for (const auto& [group, textNr] : kGroups) {
        SymbibTreeNode* node = tree.nodes.addRoot(text(textNr), group, kGroupImage);
        if (group == 1) {
            for (const auto& [kind, kindText] : kSymbolKinds)
                node->addChild(text(kindText), kind, kKindImage);
        } else if (group == 13) {
            for (qint32 type : headerPageTypes())
                node->addChild(pageTypeText(type), type, kKindImage);
        }
    }
}

bool symbib_tree_rebuild()
{
    symbib_tree_build_groups();
    LibraryTree& tree = libraryTree();
    if (symbib_valid_slot(1)) {
        const int count = symbibSlot(1).entryCount();
        for (int i = 1; i < count; ++i) {
            if (hiddenAsDeleted(symbib_get_index_status(1, i)))
                continue;
            const int group = symbib_tree_group_of(symbib_get_index_typ(1, i));
            if (group > 0)
                symbib_tree_add_node(tree.nodes, bibID_make(1, i), group);
        }
    }
    symbib_tree_sort();
    return true;
}

void symbib_tree_sort()
{
    sortLevel(libraryTree().nodes.roots);
    libraryTree().notifyChanged();
}

namespace
{

// Where the selection or the last click stood on an object's node: on the node itself or on one
// of its children, known by its data value.
struct Held {
    bool onNode = false;
    bool onChild = false;
    qint32 childData = 0;

    bool any() const { return onNode || onChild; }
};

Held heldOn(const SymbibTreeNode* n, const SymbibTreeNode* node)
{
    Held h;
    h.onNode = node && n == node;
    h.onChild = node && n && n->parent == node;
    h.childData = h.onChild ? n->data : 0;
    return h;
}

// The node a selection held on the node `before` stands on once `after` took its place.
SymbibTreeNode* heldNode(SymbibTreeNode* after, const Held& h)
{
    if (!after)
        return nullptr;
    SymbibTreeNode* child = h.onChild ? after->child(h.childData) : nullptr;
    return child ? child : after;
}

enum class Placed { Nowhere, Hidden, Shown };

// Brings the node of object `id` of slot 1 in step without sorting the tree. A selection on the
// node goes with it: the last click is decoded again on the new node at once, the node to show
// selected (the one in `toSelect` when set, else the tree's) goes to `toSelect` for when the tree
// is sorted. Nowhere for an object the tree has no group for.
Placed placeObject(qint32 id, std::optional<SymbibTreeNode*>& toSelect)
{
    if (!symbib_valid_slot(1) || id < 1 || id >= symbibSlot(1).entryCount())
        return Placed::Nowhere;
    const int group = symbib_tree_group_of(symbib_get_index_typ(1, id));
    LibraryTree& tree = libraryTree();
    if (group == 0 || !tree.nodes.root(group))
        return Placed::Nowhere;
    SymbibTreeNode* before = objectNode(group, id);
    const Held selected = heldOn(toSelect ? *toSelect : tree.selected, before);
    const Held clicked = heldOn(tree.sel.node, before);
    if (before) {
        if (selected.any())
            tree.selected = nullptr;
        if (clicked.any())
            tree.sel = {};
        removeObjectNode(group, id);
    }
    SymbibTreeNode* after = hiddenAsDeleted(symbib_get_index_status(1, id))
        ? nullptr
        : symbib_tree_add_node(tree.nodes, bibID_make(1, id), group);
    // A company's name stands also on its maker nodes under components, cable and wire types.
    if (symbib_get_index_typ(1, id) == kCompanyTyp)
        renameMakers(id, translation_get_text(1, -1, symbib_get_symbolBib(1, id).beskrivning));
    if (clicked.any()) {
        if (SymbibTreeNode* node = heldNode(after, clicked))
            symbib_tree_decode(node);
    }
    if (selected.any())
        toSelect = heldNode(after, selected);
    return after ? Placed::Shown : Placed::Hidden;
}

} // namespace

bool symbib_tree_show_object(qint32 id)
{
    std::optional<SymbibTreeNode*> toSelect;
    const Placed placed = placeObject(id, toSelect);
    if (placed == Placed::Nowhere)
        return false;
    symbib_tree_sort();
    if (toSelect)
        libraryTree().selectNode(*toSelect);
    return placed == Placed::Shown;
}

void symbib_tree_show_objects(const QList<qint32>& ids)
{
    std::optional<SymbibTreeNode*> toSelect;
    bool placed = false;
    for (qint32 id : ids)
        placed = placeObject(id, toSelect) != Placed::Nowhere || placed;
    if (!placed)
        return;
    symbib_tree_sort();
    if (toSelect)
        libraryTree().selectNode(*toSelect);
}

bool symbib_tree_update_node(
    int group, qint32 id, int variant, const QString& description, const QString& name, qint32 status)
{
    if (!updateNode(group, id, variant, description, name, status))
        return false;
    symbib_tree_sort();
    return true;
}

void symbib_tree_update_foretag_refs(qint32 companyId, const QString& nodeText)
{
    // Both tree views show this one model, so one rename serves them both.
    renameMakers(companyId, nodeText);
    libraryTree().notifyChanged();
}

void symbib_tree_update_texts()
{
    if (!symbib_valid_slot(1) || libraryTree().nodes.roots.empty())
        return;
    const int count = symbibSlot(1).entryCount();
    for (int i = 1; i < count; ++i) {
        const qint32 typ = symbib_get_index_typ(1, i);
        const qint32 status = symbib_get_index_status(1, i);
        if ((typ != kCompanyTyp && typ != kComponentTyp) || hiddenAsDeleted(status))
            continue;
        const symbolBib_v200 h = symbib_get_symbolBib(1, i);
        if (h.typ != typ)
            continue;
        const QString description = translation_get_text(1, -1, h.beskrivning);
        if (typ == kCompanyTyp) {
            updateNode(3, i, 0, QString(), description, status);
            renameMakers(i, description);
        } else {
            updateNode(2, i, 0, description, h.symbolNamn, status);
        }
    }
    symbib_tree_sort();
}

bool symbib_tree_select(qint32 id, int variant)
{
    if (!symbib_valid_slot(1) || id < 1 || id >= symbibSlot(1).entryCount())
        return false;
    // The object is looked for in the group of its type, found by the group's number whatever its
    // text sorts as: a layout symbol or a drawing header opened in the editor shows selected as a
    // symbol does, where the node selected before would stay highlighted.
    SymbibTreeNode* object = objectNode(symbib_tree_group_of(symbib_get_index_typ(1, id)), id);
    if (!object)
        return false;
    // A symbol's variant nodes are always there; a layout symbol has a node for each variant it
    // holds, and a drawing header's sheet nodes are no variants: then the object's own node.
    SymbibTreeNode* variantNode = object->child(variant);
    libraryTree().selectNode(variantNode ? variantNode : object);
    return true;
}

int symbib_tree_image_status(int image)
{
    if (image == 2)
        return 0;
    if (image == 5 || image == 6)
        return image - 4;
    if (image >= 7 && image <= 18)
        return (image - 7) % 3;
    if (image >= 20 && image <= 22)
        return image - 20;
    if (image >= 24 && image <= 50)
        return (image - 24) % 3;
    return -1;
}

int symbib_tree_group_of_node(const SymbibTreeNode* node)
{
    if (!node)
        return 0;
    while (node->parent)
        node = node->parent;
    return node->data;
}

void symbib_tree_decode(SymbibTreeNode* node)
{
    SymbibTreeSelection& sel = libraryTree().sel;
    sel = {};
    sel.node = node;
    if (!node)
        return;
    const int image = node->image;
    if (image == kGroupImage) {
        sel.lista = node->data;
        return;
    }
    if (image > 52)
        return;
    sel.kind = image;
    sel.row = node->data;
    switch (image) {
    case 3:
    case 4:
    case 23:
        sel.lista = node->data;
        sel.row = node->parent ? node->parent->data : 0;
        break;
    case 19:
        sel.lista = node->parent ? node->parent->data : -1;
        break;
    case 42:
    case 43:
    case 44:
        sel.lista = node->children.empty() ? 0 : 1;
        break;
    case 51:
    case 52:
        sel.lista = node->parent ? node->parent->image : -1;
        sel.inst = node->parent && node->parent->parent ? node->parent->parent->data : 0;
        break;
    default:
        break;
    }
}

SymbibTreeOpen symbib_tree_open_target(const SymbibTreeSelection& sel)
{
    using A = SymbibTreeOpen::Action;
    if (sel.row <= 0)
        return {};
    const int k = sel.kind;
    const auto in = [k](int low, int high) { return k >= low && k <= high; };
    if ((k == 3 || k == 4 || k == 23) && sel.lista > 0)
        return { A::OpenVariant, sel.row, int(sel.lista) };
    if (k == 2 && sel.lista == -1)
        return { A::OpenVariant, sel.row, 1 };
    if (in(7, 18) || in(24, 29) || in(33, 41) || in(48, 50) || k == 32)
        return { A::EditObject, sel.row, 0 };
    if (k == 30 || k == 31)
        return { A::OpenVariant, sel.row, 1 };
    if ((k == 42 || k == 43) && sel.lista == 0)
        return { A::OpenVariant, sel.row, 1 };
    if (in(45, 47))
        return { A::ShowPicture, sel.row, 0 };
    if ((k == 51 || k == 52) && (sel.lista == 42 || sel.lista == 43)
        && (sel.inst == 17 || sel.inst == 71 || sel.inst == 72))
        return { A::OpenVariant, sel.row, k - 50 };
    return {};
}

namespace
{

// The popups of the object nodes of a family: its first node image (status 0; 1 and 2 follow).
struct FamilyMenu {
    int low;
    const char* menu;
};
constexpr FamilyMenu kFamilyMenus[] = { { 7, "foretagPop2" }, { 10, "kompPop2" }, { 13, "valutaPop2" },
    { 16, "groupPop2" }, { 20, "layoutSymPop2" }, { 24, "skenaPop" }, { 27, "kanalPop" }, { 30, "gravyrPop" },
    { 33, "kabelPop" }, { 36, "enhetPop" }, { 39, "wirePop" }, { 42, "ritHnew_Pop" }, { 45, "bitmapPop" },
    { 48, "pFormatPop" } };
// The first images of the kinds whose withdrawn objects are copied too.
constexpr int kCopiedWhenWithdrawn[] = { 16, 24, 27, 30, 36, 48 };
constexpr int kWithdrawnWireTypeImage = 41;

} // namespace

QString symbib_tree_popup_name(const SymbibTreeSelection& sel)
{
    const int k = sel.kind;
    const qint32 r = sel.row;
    const bool kindRow = (r >= 1 && r <= 19) || (r >= 70 && r <= 79) || r == 80 || (r >= 140 && r <= 145)
        || r == 148 || r == 149 || r == 158 || r == 160 || r == 162 || r == 164;
    if ((k == 0 && sel.node && sel.lista >= 1 && sel.lista <= 15) || (k == 1 && sel.lista == -1 && kindRow))
        return QStringLiteral("symbibPop");
    if (k == 2 || k == 5 || k == 6)
        return QStringLiteral("symbib_symbolPopup");
    if (k == 3)
        return sel.lista == 1 ? QStringLiteral("popMenu_symbib3") : QString();
    if (k == 19) {
        switch (sel.lista) {
        case 2:
            return QStringLiteral("foretagPop3");
        case 10:
            return QStringLiteral("foretagPop4");
        case 12:
            return QStringLiteral("foretagPop5");
        default:
            return {};
        }
    }
    if (k == 23)
        return QStringLiteral("layoutSymPop3");
    for (const FamilyMenu& range : kFamilyMenus) {
        if (k >= range.low && k <= range.low + 2)
            return QString::fromLatin1(range.menu);
    }
    return {};
}

bool symbib_tree_edit_enabled(const SymbibTreeSelection& sel)
{
    return sel.kind != kWithdrawnWireTypeImage;
}

bool symbib_tree_copy_enabled(const SymbibTreeSelection& sel)
{
    const int k = sel.kind;
    for (const FamilyMenu& range : kFamilyMenus) {
        if (k < range.low || k > range.low + 2)
            continue;
        // Groups, rails, ducts, engravings, units and page formats are copied whatever their
        // status; the other kinds not once withdrawn.
        if (std::find(std::begin(kCopiedWhenWithdrawn), std::end(kCopiedWhenWithdrawn), range.low)
            != std::end(kCopiedWhenWithdrawn))
            return true;
        return k - range.low < 2;
    }
    return true;
}
