// Tests of the objektTyp and sidaTyp tables.
#include "render/open_page_model.h"

#include <gtest/gtest.h>

namespace
{

// The answer for a type number is a role plus an optional store, and the two are independent: -4,
// 10 and 217 are drawn though no store holds them, while the anchors listed here each have one.
// Numbers without an element, such as 6 or 999, must still get an answer, Undrawn with an empty
// store.
TEST(OpenPageModelTest, ObjectKindsKnowTheirRoleAndStore)
{
    struct Case {
        int typ;
        ObjektTypRole role;
        std::optional<StoreFamily> store;
    };
    const Case cases[] = {
        { -4, ObjektTypRole::Drawn, std::nullopt }, // grid dot
        { 1, ObjektTypRole::Drawn, StoreFamily::pageGrafik },
        { 2, ObjektTypRole::Drawn, StoreFamily::pageGrafik },
        { 6, ObjektTypRole::Undrawn, std::nullopt }, // no such element
        { 10, ObjektTypRole::Drawn, std::nullopt }, // black box outline
        { 18, ObjektTypRole::Drawn, StoreFamily::pageGrafik },
        { 36, ObjektTypRole::Drawn, StoreFamily::pageConnection },
        { 81, ObjektTypRole::Anchor, StoreFamily::pageConnection },
        { 140, ObjektTypRole::Anchor, StoreFamily::pageSymbol_Memory },
        { 144, ObjektTypRole::Anchor, StoreFamily::pageKabelPart },
        { 149, ObjektTypRole::Anchor, StoreFamily::pageSymbol_Memory },
        { 155, ObjektTypRole::Anchor, StoreFamily::crossRefSymbol },
        { 161, ObjektTypRole::Anchor, StoreFamily::pageWire },
        { 163, ObjektTypRole::Anchor, StoreFamily::pageWireSpec },
        { 164, ObjektTypRole::Anchor, StoreFamily::revRefSymbol },
        { 205, ObjektTypRole::Undrawn, std::nullopt },
        { 210, ObjektTypRole::Anchor, StoreFamily::pageSkena },
        { 217, ObjektTypRole::Drawn, std::nullopt },
        { 224, ObjektTypRole::Anchor, StoreFamily::pageMattsattningTyp },
        { 253, ObjektTypRole::Anchor, StoreFamily::pageGravyr },
        { -1, ObjektTypRole::Undrawn, std::nullopt }, // a work marker
        { 999, ObjektTypRole::Undrawn, std::nullopt },
    };
    for (const Case& c : cases) {
        // The checks below do not stop the loop, so the trace is what ties a failure to its type
        // number.
        SCOPED_TRACE(c.typ);
        const ObjektTypInfo info = objektTyp_info(c.typ);
        EXPECT_EQ(info.role, c.role);
        EXPECT_EQ(info.store, c.store);
    }
}

// Kind and normalized number are checked together because 65 is the one sample whose number
// changes: it becomes 64, so both library object types end up as one. Unknown types keep their
// number.
TEST(OpenPageModelTest, PageTypesByValue)
{
    struct Case {
        int typ;
        SidaTypKind kind;
        int normalized;
    };
    // The samples sit at the edges of the ranges: 10 and 19 are lists but 20 is unknown, 70 and 79
    // are lists but 80 is unknown.
    const Case cases[] = {
        { 1, SidaTypKind::Circuit, 1 },
        { 2, SidaTypKind::Layout, 2 },
        { 3, SidaTypKind::OtherDrawing, 3 },
        { 9, SidaTypKind::OtherDrawing, 9 },
        { 60, SidaTypKind::OtherDrawing, 60 },
        { 10, SidaTypKind::List, 10 },
        { 19, SidaTypKind::List, 19 },
        { 70, SidaTypKind::List, 70 },
        { 79, SidaTypKind::List, 79 },
        { 64, SidaTypKind::LibraryObject, 64 },
        { 65, SidaTypKind::LibraryObject, 64 },
        { 0, SidaTypKind::Unknown, 0 },
        { 20, SidaTypKind::Unknown, 20 },
        { 80, SidaTypKind::Unknown, 80 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        EXPECT_EQ(sidaTyp_kind(c.typ), c.kind);
        EXPECT_EQ(sidaTyp_normalized(c.typ), c.normalized);
    }
}

} // namespace
