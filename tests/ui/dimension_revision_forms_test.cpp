// The dimension and revision dialogs as a user drives them: a refused field puts its old value
// back with its error, a cell edit goes through the rules, OK hands the values over; the
// revision dialog stays open without its texts.
#include "layout/dimension_dialog.h"
#include "layout/dimension_geometry.h"
#include "layout/revision_marks.h"
#include "model/project_document.h"
#include "render/output_modes.h"
#include "support/fresh_project.h"
#include "support/recorded_messages.h"
#include "ui/layout/dimension_form.h"
#include "ui/layout/edit_revision_form.h"

#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace
{

class DimensionFormTest : public FreshProjectTest
{
protected:
    void SetUp() override
    {
        FreshProjectTest::SetUp();
        renderState().layoutScale = 1;
        pageMattsattningTyp d;
        d.aktiv = true;
        d.typ = dimensionKind_horizontal;
        d.langd = 1000000;
        d.y1 = 500000;
        d.pilUtseende = 1;
        d.mainTextAuto = true;
        d.mainTextHojd = 25000;
        d.pilar = 1;
        d.pil_Pos[0] = 200000;
        d.pil_Auto[0] = true;
        mattsattning_form_fill(m_form, 1, d);
    }

    TmattsattningForm m_form;
    ScopedMessageWindows m_messages;
};

TEST_F(DimensionFormTest, AStartBeyondTheArrowIsRefusedAndComesBack)
{
    TmattsattningFormWidget form(m_form);
    form.FormShow();
    form.absStart->setText(QStringLiteral("30"));
    Q_EMIT form.absStart->editingFinished();
    EXPECT_EQ(m_messages.errors, QList<int> { 276 });
    EXPECT_EQ(form.absStart->text(), QStringLiteral("0.0000"));
    EXPECT_EQ(m_form.absStart, 0);
}

TEST_F(DimensionFormTest, ADistanceTypedInTheTableMovesTheArrow)
{
    TmattsattningFormWidget form(m_form);
    form.FormShow();
    form.positionerXY->item(0, 2)->setText(QStringLiteral("40,5"));
    EXPECT_TRUE(m_messages.errors.isEmpty());
    EXPECT_DOUBLE_EQ(m_form.rows[0].position, 40.5);
    form.okClick();
    EXPECT_EQ(form.result(), 1);
}

TEST(RevisionFormTest, EmptyTextsKeepTheDialogOpen)
{
    editRevisionForm() = TeditRevision {};
    TeditRevisionForm form;
    form.FormShow();
    form.short_revText->setText(QStringLiteral("   "));
    form.long_revText->setText(QStringLiteral("Long"));
    form.okClick();
    EXPECT_EQ(form.result(), 0);
    EXPECT_TRUE(form.short_revText->text().isEmpty());
}

} // namespace
