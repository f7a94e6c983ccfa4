// The dimension dialog's rules over its form: field and cell checks, look changes, rows added,
// removed and sorted, and the record read back.
#include "layout/dimension_dialog.h"
#include "layout/dimension_geometry.h"
#include "model/project_document.h"
#include "render/output_modes.h"

#include <gtest/gtest.h>

namespace
{

// Fills a dialog form from a dimension record, changes it through the same functions for start,
// end, look, rows and cells, and checks the form or the record read back from it. The setters
// return 0 when they accept a value and another number when they refuse it. The document and the
// layout scale are shared state, so they are set anew before each test.
class DimensionDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc().replaceWithFresh();
        renderState().layoutScale = 1;
    }
    // Drops settings such as the decimals one test changes, so later tests do not inherit them.
    void TearDown() override { doc().replaceWithFresh(); }

    // A horizontal dimension from 0 to 100 mm at 50 mm with arrows at the given positions (mm)
    // or, for a chain, segments of the given lengths.
    static TmattsattningForm form(int look, std::vector<double> arrows)
    {
        // The record counts 10000 units to a millimetre, so 1000000 is an end at 100 mm. pil_Pos
        // holds positions for arrows but lengths for a chain.
        pageMattsattningTyp d;
        d.aktiv = true;
        d.typ = dimensionKind_horizontal;
        d.langd = 1000000;
        d.y1 = 500000;
        d.pilUtseende = look;
        d.mainTextAuto = true;
        d.mainTextHojd = 25000;
        d.mainTextJustering = 8;
        d.pilar = int(arrows.size());
        for (size_t i = 0; i < arrows.size(); ++i) {
            d.pil_Pos[i] = qint32(arrows[i] * 10000);
            d.pil_Auto[i] = true;
        }
        TmattsattningForm f;
        mattsattning_form_fill(f, 1, d);
        return f;
    }
};

TEST_F(DimensionDialogTest, AStartBeyondTheFirstArrowIsRefused)
{
    TmattsattningForm f = form(1, { 20, 60 });
    EXPECT_EQ(mattsattning_form_set_start(f, 30), 276);
    // The refused start left the form as it was.
    EXPECT_EQ(f.absStart, 0);
    EXPECT_EQ(mattsattning_form_set_start(f, 10), 0);
    EXPECT_EQ(f.relSlut, 90);
    // 50 lies before the arrow at 60, so the end is refused too.
    EXPECT_EQ(mattsattning_form_set_end(f, 50), 278);
    EXPECT_EQ(mattsattning_form_set_length(f, 0), 277);
}

TEST_F(DimensionDialogTest, AChainMovesItsEndWithItsStartAndItsStartWithItsEnd)
{
    TmattsattningForm f = form(7, { 10, 20, 30 });
    // The end comes from the segments, 10 + 20 + 30, and not from the 100 mm in the record.
    EXPECT_EQ(f.absSlut, 60);
    EXPECT_EQ(mattsattning_form_set_start(f, 5), 0);
    EXPECT_EQ(f.absSlut, 65);
    EXPECT_EQ(mattsattning_form_set_end(f, 100), 0);
    EXPECT_EQ(f.absStart, 40);
    // A chain row's position is where its segment begins: 40 + 10 + 20 = 70.
    EXPECT_EQ(f.rows[2].position, 70);
}

TEST_F(DimensionDialogTest, AChainSwitchedToArrowsKeepsItsInnerBoundaries)
{
    TmattsattningForm f = form(7, { 10, 20, 30 });
    mattsattning_form_set_look(f, 1);
    // Three segments have two inner boundaries, at 10 and 10 + 20 = 30; the chain's end does not
    // become an arrow.
    ASSERT_EQ(f.rows.size(), 2u);
    EXPECT_EQ(f.rows[0].position, 10);
    EXPECT_EQ(f.rows[0].distance, 10);
    EXPECT_EQ(f.rows[1].position, 30);
    EXPECT_EQ(f.rows[1].distance, 30);
}

TEST_F(DimensionDialogTest, RowsAddedToAnArrowTableHalveTheShortestDistance)
{
    TmattsattningForm f = form(2, {});
    // With no arrows the whole 100 mm is halved; the next row halves 50 to 25 and lands at 75.
    ASSERT_TRUE(mattsattning_form_add_row(f));
    EXPECT_EQ(f.rows[0].distance, 50);
    EXPECT_EQ(f.rows[0].position, 50);
    ASSERT_TRUE(mattsattning_form_add_row(f));
    EXPECT_EQ(f.rows[1].distance, 25);
    EXPECT_EQ(f.rows[1].position, 75);
    // The record holds 100 arrows: the table stops there.
    while (f.rows.size() < size_t(kDimensionDialogRows))
        ASSERT_TRUE(mattsattning_form_add_row(f));
    EXPECT_FALSE(mattsattning_form_add_row(f));
}

TEST_F(DimensionDialogTest, SortingHandsTheDistancesOutInOrderAndKeepsManualTexts)
{
    TmattsattningForm f = form(1, { 30, 10, 20 });
    f.rows[0].automatic = false;
    f.rows[0].textX = 77;
    mattsattning_form_sort(f);
    EXPECT_EQ(f.rows[0].distance, 10);
    EXPECT_EQ(f.rows[1].distance, 20);
    EXPECT_EQ(f.rows[2].distance, 30);
    EXPECT_EQ(f.rows[2].position, 30);
    // The manual text stays with its row although the row's distance went from 30 to 10.
    EXPECT_EQ(f.rows[0].textX, 77);
}

TEST_F(DimensionDialogTest, ACellTakesTheProjectsDecimals)
{
    doc().projectSetting.dec_digits = 2;
    TmattsattningForm f = form(1, { 50 });
    // Column 5 sets the distance, rounded to the project's two decimals.
    EXPECT_EQ(mattsattning_form_set_cell(f, 0, 5, 12.3456), 0);
    EXPECT_DOUBLE_EQ(f.rows[0].distance, 12.35);
    // 150 lies beyond the 100 mm line.
    EXPECT_EQ(mattsattning_form_set_cell(f, 0, 5, 150), 281);
    EXPECT_EQ(mattsattning_form_set_cell(f, 0, 4, 0), 282);
}

TEST_F(DimensionDialogTest, TheFormReadsBackIntoTheRecord)
{
    TmattsattningForm f = form(1, { 20 });
    f.rows[0].automatic = false;
    f.rows[0].textX = 21;
    f.rows[0].textY = 44;
    f.justX = 2;
    f.justY = 0;
    f.textRot = 1;
    // A fresh record, so the values checked below can only come from the form.
    pageMattsattningTyp d;
    mattsattning_form_read(f, d);
    EXPECT_EQ(d.langd, 1000000);
    EXPECT_EQ(d.y1, 500000);
    EXPECT_EQ(d.pilar, 1);
    EXPECT_EQ(d.pil_Pos[0], 200000);
    EXPECT_FALSE(d.pil_Auto[0]);
    EXPECT_EQ(d.pil_manTextPosX[0], 210000);
    // The form's two choices become one number: justX 2 with justY 0 gives 3. In the same way
    // textRot 1 is stored as 90.
    EXPECT_EQ(d.mainTextJustering, 3);
    EXPECT_EQ(d.mainTextRot, 90);
}

} // namespace
