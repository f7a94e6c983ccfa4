// The nodes of the library tree, added and removed one object at a time.
#include "formats/library/symbib_tree_nodes.h"

#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/bib_id.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/translation_slots.h"

#include <algorithm>
#include <array>

namespace
{

using NodeList = std::vector<std::unique_ptr<SymbibTreeNode>>;

// The new node's parent stays null here; `addChild` sets it afterwards, so roots keep the null
// that marks a group node. The returned pointer survives later growth of the list, because the
// list moves only the owning pointers and not the nodes; it ends when the node is erased.
SymbibTreeNode* appendNode(NodeList& list, const QString& text, qint32 data, int image)
{
    auto node = std::make_unique<SymbibTreeNode>();
    node->text = text;
    node->data = data;
    node->image = image;
    list.push_back(std::move(node));
    return list.back().get();
}

// Searches one level only and does not descend: the same number can be a type on one level, an
// object id on the next and a variant number below that.
SymbibTreeNode* findNode(const NodeList& list, qint32 data)
{
    for (const auto& node : list)
        if (node->data == data)
            return node.get();
    return nullptr;
}

} // namespace

SymbibTreeNode* SymbibTreeNode::addChild(const QString& nodeText, qint32 value, int nodeImage)
{
    SymbibTreeNode* node = appendNode(children, nodeText, value, nodeImage);
    node->parent = this;
    return node;
}

SymbibTreeNode* SymbibTreeNode::child(qint32 value) const
{
    return findNode(children, value);
}

SymbibTreeNode* SymbibTree::addRoot(const QString& nodeText, qint32 group, int nodeImage)
{
    return appendNode(roots, nodeText, group, nodeImage);
}

SymbibTreeNode* SymbibTree::root(qint32 group) const
{
    return findNode(roots, group);
}

QString symbib_tree_node_text(const QString& name, qint32 id)
{
    // With the setting on, name "K1" and id 7 give "K1 (#7)". The text is fixed when the node is
    // made, so a later change of the setting does not reach existing nodes.
    if (!programSettings().computerSetting.visa_databas_filID)
        return name;
    return name + QStringLiteral(" (#") + QString::number(id) + QLatin1Char(')');
}

namespace
{

constexpr int kManufacturerImage = 19;
constexpr int kLayoutVariantImage = 23;
constexpr qint32 kCompanyTyp = 190;

// Images of an object node for status 0, 1 and 2, by group 1 to 15.
constexpr std::array<std::array<int, 3>, 16> kObjectImages = { {
    { 0, 0, 0 },
    { 2, 5, 6 },
    { 10, 11, 12 },
    { 7, 8, 9 },
    { 13, 14, 15 },
    { 16, 17, 18 },
    { 20, 21, 22 },
    { 24, 25, 26 },
    { 27, 28, 29 },
    { 30, 31, 32 },
    { 33, 34, 35 },
    { 36, 37, 38 },
    { 39, 40, 41 },
    { 42, 43, 44 },
    { 45, 46, 47 },
    { 48, 49, 50 },
} };

QString text(int nr)
{
    return lang_get_text(nr, programSettings().languageIndex);
}

// A company's description in the library's display language; empty when `id` is no company.
QString companyText(int library, qint32 id, bool& isCompany)
{
    const symbolBib_v200 company = id > 0 ? symbib_get_symbolBib(library, id) : symbolBib_v200 {};
    // The flag tells a company with an empty description from an id that is no company, since both
    // give an empty text; only the second gets the replacement title.
    isCompany = company.typ == kCompanyTyp;
    return isCompany ? translation_get_text(library, -1, company.beskrivning) : QString();
}

// The variant children of a symbol-type object: text numbers and the image of each.
void addSymbolVariants(SymbibTreeNode& node, qint32 typ)
{
    struct Variant {
        int textNr;
        int image;
    };
    // Stays empty for a type outside the ranges below, and the object then gets no variant nodes.
    std::vector<Variant> variants;
    if ((typ >= 140 && typ <= 145) || typ == 148 || typ == 149)
        variants = { { 4410, 3 }, { 4411, 3 }, { 4412, 3 }, { 4413, 4 } };
    else if (typ >= 80 && typ <= 83)
        variants = { { 4414, 3 }, { 4415, 3 }, { 4416, 3 }, { 4417, 3 } };
    else if (typ >= 150 && typ <= 158)
        for (int nr = 550; nr <= 557; ++nr)
            variants.push_back({ nr, 3 });
    else if (typ == 160 || typ == 162)
        variants = { { 4418, 3 }, { 4419, 3 } };
    // Variant numbers count from 1 in list order: type 160 gives child 1 with text 4418 and child
    // 2 with text 4419, and type 150 gives children 1 to 8 for texts 550 to 557.
    for (size_t v = 0; v < variants.size(); ++v)
        node.addChild(text(variants[v].textNr), qint32(v + 1), variants[v].image);
}

// Drawing header page types that carry a second sheet, whose two extra nodes the tree offers.
bool hasSheetNodes(const symbolBib_v200& h)
{
    const bool listPage = h.info_symID == 17 || h.info_symID == 71 || h.info_symID == 72;
    return listPage && h.info_groupAntal[10] == 1;
}

} // namespace

// Finds the parent first, then builds the text and appends the node as the last child. Every
// return of nullptr comes before the first change, so a failed call leaves the tree as it was. An
// existing node of the same object is not looked for: to refresh one, remove it with
// `symbib_tree_delete_node` first, or the object appears twice.
SymbibTreeNode* symbib_tree_add_node(SymbibTree& tree, qint32 bibID, qint32 group)
{
    qint32 library = 0;
    qint32 id = 0;
    // The group range also guards the row index into `kObjectImages`, whose row 0 is only filler.
    if (group < 1 || group > 15 || !bibID_valid(bibID, library, id))
        return nullptr;
    const symbolBib_v200 h = symbib_get_symbolBib(library, id);
    if (h.typ <= 0)
        return nullptr;
    SymbibTreeNode* parent = tree.root(group);
    if (!parent)
        return nullptr;
    // Symbols are grouped by their type, group 13 by `info_symID`. These sub-group nodes must
    // already exist; unlike manufacturer nodes they are not made on demand.
    if (group == 1 || group == 13) {
        parent = parent->child(group == 1 ? h.typ : h.info_symID);
        if (!parent)
            return nullptr;
    } else if (group == 2 || group == 10 || group == 12) {
        // Manufacturer nodes are keyed by `info_symID` and not by name, so two companies with the
        // same description keep separate nodes. A number that is no company gets a node titled
        // with text 1301, and later objects with that number join it.
        SymbibTreeNode* maker = parent->child(h.info_symID);
        if (!maker) {
            bool isCompany = false;
            const QString name = companyText(library, h.info_symID, isCompany);
            maker = parent->addChild(isCompany ? name : text(1301), h.info_symID, kManufacturerImage);
        }
        parent = maker;
    }

    QString nodeText = symbib_tree_node_text(h.symbolNamn, id);
    // A component or currency without a description shows its name alone, not followed by ",".
    const auto describe = [&nodeText](const QString& description) {
        if (!description.isEmpty())
            nodeText += QStringLiteral(", ") + description;
    };
    // Group 2 adds the translated description and group 4 the first stored one, after any id: "K1
    // (#7), Relay". Group 3 shows the translated description in place of the name.
    if (group == 2) {
        describe(translation_get_text(library, -1, h.beskrivning));
    } else if (group == 3) {
        nodeText = symbib_tree_node_text(translation_get_text(library, -1, h.beskrivning), id);
    } else if (group == 4) {
        describe(h.beskrivning[0]);
    }
    // Keeps a stored status from indexing outside the three images of a row: 5 counts as 2, and -1
    // as 0.
    const int status = std::clamp(h.status, 0, 2);
    SymbibTreeNode* node = parent->addChild(nodeText, id, kObjectImages[size_t(group)][size_t(status)]);
    node->childrenInOrder = true;

    // A deleted symbol (status 2) gets its node but no variants below it.
    if (group == 1 && status <= 1)
        addSymbolVariants(*node, h.typ);
    if (group == 6) {
        for (int v = 1; v <= 8; ++v) {
            std::vector<symbolFil> elements;
            // Variants without a start position, unreadable ones and empty ones are passed over,
            // but the rest keep their numbers: with only variants 1 and 3 present the children
            // carry 1 and 3. The title is the text of the variant's first element.
            if (h.start_E1[size_t(v)] > 0 && symbib_read_variant(library, id, v, elements)
                && !elements.empty())
                node->addChild(elements.front().text, v, kLayoutVariantImage);
        }
    }
    // Both sheet nodes carry the object's own id as data, so only text and image tell them apart,
    // and `child(id)` finds just the first.
    if (group == 13 && hasSheetNodes(h)) {
        node->addChild(text(4420), id, 51);
        node->addChild(text(4421), id, 52);
    }
    return node;
}

// Removes the first node found for the id, together with its children, which it owns. Pointers to
// any of these nodes are invalid afterwards.
bool symbib_tree_delete_node(SymbibTree& tree, qint32 id, qint32 group)
{
    SymbibTreeNode* groupNode = tree.root(group);
    if (!groupNode)
        return false;
    auto removeChild = [id](SymbibTreeNode& parent) {
        auto& list = parent.children;
        const auto at = std::find_if(list.begin(), list.end(), [id](const auto& c) { return c->data == id; });
        if (at == list.end())
            return false;
        list.erase(at);
        return true;
    };
    // Group 6 has no sub-group level; its objects hang directly below the group node.
    if (group == 6)
        return removeChild(*groupNode);
    if (group != 1 && group != 2 && group != 10 && group != 12 && group != 13)
        return false;
    // Every sub-group is searched instead of reading the object's type or manufacturer from the
    // library, so the node is found even when that value has changed since it was added. Only
    // direct children are compared, so a variant number is not mistaken for an object id.
    auto& subGroups = groupNode->children;
    for (auto sub = subGroups.begin(); sub != subGroups.end(); ++sub) {
        if (!removeChild(**sub))
            continue;
        // A manufacturer without components leaves the component group; cable and wire type
        // manufacturers stay.
        if (group == 2 && (*sub)->children.empty())
            subGroups.erase(sub);
        // The loop must end here: the erase above leaves `sub` invalid.
        return true;
    }
    return false;
}
