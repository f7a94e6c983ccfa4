// The objektTyp and sidaTyp tables.
#include "render/open_page_model.h"

#include "model/list_service.h"

namespace
{

struct KindRange {
    int first;
    int last;
    ObjektTypRole role;
    std::optional<StoreFamily> store;
};

using enum ObjektTypRole;

// Entries of the open page by kind. Free graphics come from pageGrafik (kinds 1-9 and 18 also
// from library symbol graphics); display objects that builders generate have no store.
constexpr KindRange kKinds[] = {
    { -4, -4, Drawn, std::nullopt }, // grid dot
    { 1, 5, Drawn, StoreFamily::pageGrafik }, // rectangle, line, ellipse, arrowhead, circle
    { 7, 9, Drawn, StoreFamily::pageGrafik }, // arrowheads, circle by diameter
    { 10, 10, Drawn, std::nullopt }, // black box outline
    { 11, 11, Drawn, std::nullopt }, // frame of a missing picture
    { 16, 16, Drawn, std::nullopt }, // point of library symbol graphics
    { 17, 17, Drawn, std::nullopt }, // coordinate origin
    { 18, 18, Drawn, StoreFamily::pageGrafik }, // arc
    { 30, 31, Drawn, std::nullopt }, // pieces of wire-crossing jump marks
    { 32, 54, Drawn, StoreFamily::pageConnection }, // connection graphics
    { 80, 83, Anchor, StoreFamily::pageConnection }, // black-box connections
    { 90, 93, Drawn, std::nullopt }, // symbol-editor connection points
    { 100, 100, Drawn, std::nullopt }, // zoom window
    { 120, 128, Drawn, std::nullopt }, // symbol-editor connection points and marks
    { 140, 143, Anchor, StoreFamily::pageSymbol_Memory }, // placed symbols, terminals
    { 144, 144, Anchor, StoreFamily::pageKabelPart }, // cable part
    { 145, 149, Anchor, StoreFamily::pageSymbol_Memory }, // placed symbols, IO, IO lists
    { 150, 158, Anchor, StoreFamily::crossRefSymbol }, { 160, 161, Anchor, StoreFamily::pageWire },
    { 162, 163, Anchor, StoreFamily::pageWireSpec }, { 164, 164, Anchor, StoreFamily::revRefSymbol },
    { 200, 200, Anchor, StoreFamily::pageMacroLayoutTyp }, // layout symbol
    { 201, 201, Drawn, std::nullopt }, // layout rectangle
    { 205, 205, Undrawn, std::nullopt }, // layout symbol outline
    { 210, 210, Anchor, StoreFamily::pageSkena }, // DIN rail
    { 211, 213, Drawn, std::nullopt }, // rail body, segment, end
    { 216, 216, Anchor, StoreFamily::pageKanal }, // cable duct
    { 217, 217, Drawn, std::nullopt }, // duct body
    { 220, 220, Drawn, std::nullopt }, // dimension line part
    { 221, 221, Anchor, StoreFamily::pageMattsattningTyp }, // horizontal dimension
    { 224, 224, Anchor, StoreFamily::pageMattsattningTyp }, // vertical dimension
    { 227, 227, Drawn, std::nullopt }, { 237, 237, Drawn, std::nullopt },
    { 253, 253, Anchor, StoreFamily::pageGravyr }, // engraving
};

} // namespace

ObjektTypInfo objektTyp_info(int typ)
{
    for (const KindRange& k : kKinds)
        if (typ >= k.first && typ <= k.last)
            return { k.role, k.store };
    return {};
}

SidaTypKind sidaTyp_kind(int typ)
{
    if (typ == sidaTyp_circuit)
        return SidaTypKind::Circuit;
    if (typ == sidaTyp_layout)
        return SidaTypKind::Layout;
    if ((typ >= 3 && typ <= 9) || typ == sidaTyp_further)
        return SidaTypKind::OtherDrawing;
    if (is_lista_type(typ))
        return SidaTypKind::List;
    if (typ == sidaTyp_libraryObject || typ == sidaTyp_libraryObjectAlt)
        return SidaTypKind::LibraryObject;
    return SidaTypKind::Unknown;
}

int sidaTyp_normalized(int typ)
{
    return typ == sidaTyp_libraryObjectAlt ? sidaTyp_libraryObject : typ;
}
