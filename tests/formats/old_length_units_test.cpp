// The unit change of lengths and text angles read from files of versions 1.x.
#include "formats/old_length_units.h"

#include <gtest/gtest.h>
#include <limits>

TEST(OldLengthUnits, LengthsBecomeThousandTimesFinerAndHugeOnesStopAtTheLimit)
{
    constexpr qint32 kMax = std::numeric_limits<qint32>::max();
    constexpr qint32 kMin = std::numeric_limits<qint32>::min();
    // 2147483 is the largest length whose thousandfold, 2147483000, still fits in qint32; 2147484
    // would give 2147484000, past the maximum of 2147483647, so the limit is expected.
    const std::pair<qint32, qint32> cases[] = { { 12, 12000 }, { -5, -5000 }, { 0, 0 },
        { 2147483, 2147483000 }, { 2147484, kMax }, { kMax, kMax }, { -2147484, kMin }, { kMin, kMin } };
    for (const auto& [old, stored] : cases)
        EXPECT_EQ(old_length_to_store(old), stored) << old;
}

TEST(OldLengthUnits, TextAnglesSnapToAQuarterTurn)
{
    // Halfway angles snap towards zero, so the sign matters: -45 gives 0 although 315, the same
    // direction, gives 270. Adding 360 to negative angles before snapping would break the cases
    // -45, -135, -225 and -315.
    const std::pair<int, int> cases[] = { { -45, 0 }, { 45, 0 }, { 46, 90 }, { 100, 90 }, { 135, 90 },
        { -315, 90 }, { -226, 90 }, { 136, 180 }, { 225, 180 }, { -136, 180 }, { -225, 180 }, { 226, 270 },
        { 315, 270 }, { -46, 270 }, { -135, 270 }, { 316, 0 }, { -316, 0 }, { 720, 0 } };
    for (const auto& [old, snapped] : cases)
        EXPECT_EQ(snap_old_text_angle(old), snapped) << old;
}
