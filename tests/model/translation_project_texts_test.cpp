// Tests of the project's translatable texts: what the editor collects and how a changed row is
// written back into its record and slot.
#include "model/column_store.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/translation_project_texts.h"

#include <gtest/gtest.h>

namespace
{

class TranslationProjectTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clear_project_lists();
        add_project_header_rows(20123456);
        doc().projectSetting = {};
        doc().projectSetting.translationLang[0] = 1;
        doc().projectSetting.translationLang[2] = 5;
        doc().projectSetting.translationLang[6] = 9;
    }
    void TearDown() override
    {
        clear_project_lists();
        doc().projectSetting = {};
    }

    static int addText(const QString& base, const QString& guid, qint32 symbolRef = 0)
    {
        pageText t;
        t.aktiv = true;
        t.typ = 1;
        t.symbol_Ref = symbolRef;
        t.text[0] = base;
        t.guid = guid;
        return add_pageText(t);
    }

    static int rowOf(const TranslationRows& rows, const QString& kind)
    {
        for (int i = 0; i < rows.rowCount(); ++i) {
            if (rows.row(i).kind == kind)
                return i;
        }
        return -1;
    }
};

} // namespace

TEST_F(TranslationProjectTextsTest, CollectsPageTextsSettingsAndDesignationsWithTheirKeys)
{
    const int text = addText("Motor", "{t-1}");
    addText("Label of a symbol", "{t-2}", 5); // a symbol's own text is not a page text
    add_instSummary({ true, "A1", { "Plant" }, "{i-1}" });
    add_instSummary({ true, "A2", {}, "{i-2}" }); // no base text: not listed
    doc().projectSetting.projektData[3][0] = "Customer";

    const TranslationRows rows = translation_collect_project_texts();
    EXPECT_EQ(rows.columnSlots(), (std::vector<int> { 0, 2, 6 }));
    ASSERT_GE(rows.rowCount(), 3);
    EXPECT_EQ(rows.row(0).kind, "t");
    EXPECT_NE(rows.row(1).kind, "t");
    EXPECT_EQ(rows.row(0).recordIndex, text);
    EXPECT_EQ(rows.row(0).key, "{t-1}");
    const int setting = rowOf(rows, "pd3");
    ASSERT_GE(setting, 0);
    EXPECT_EQ(rows.row(setting).recordIndex, -1);
    EXPECT_TRUE(rows.row(setting).key.isEmpty());
    const int designation = rowOf(rows, "in");
    ASSERT_GE(designation, 0);
    EXPECT_EQ(rows.row(designation).context, "A1");
}

TEST_F(TranslationProjectTextsTest, AChangedTextIsStoredInItsSlot)
{
    const int text = addText("Motor", "{t-1}");
    const int inst = add_instSummary({ true, "A1", { "Plant" }, "{i-1}" });
    doc().projectSetting.projektData[3][0] = "Customer";
    TranslationRows rows = translation_collect_project_texts();

    struct Edit {
        const char* kind;
        int column;
        QString text;
    };
    const Edit edits[] = { { "t", 1, "Moteur" }, { "in", 2, "Anlage" }, { "pd3", 1, "  Client  " } };
    for (const Edit& e : edits)
        ASSERT_TRUE(rows.setText(rowOf(rows, e.kind), e.column, e.text));

    const TranslationWriteResult result = translation_write_project_texts(rows);
    EXPECT_EQ(result.written, 3);
    EXPECT_TRUE(result.treeNeedUpdate); // designation descriptions are shown in the tree
    EXPECT_EQ(get_pageText(text).text[2], "Moteur");
    EXPECT_EQ(get_pageText(text).text[0], "Motor");
    EXPECT_EQ(get_instSummary(inst).beskrivning1[6], "Anlage");
    EXPECT_EQ(doc().projectSetting.projektData[3][2], "Client"); // settings are trimmed
}

TEST_F(TranslationProjectTextsTest, ARowWhoseRecordChangedItsKeyIsNotWritten)
{
    const int text = addText("Motor", "{t-1}");
    TranslationRows rows = translation_collect_project_texts();
    rows.setText(0, 1, "Moteur");
    pageText replaced = get_pageText(text);
    replaced.guid = "{other}";
    put_pageText(text, replaced);

    EXPECT_EQ(translation_write_project_texts(rows).written, 0);
    EXPECT_TRUE(get_pageText(text).text[2].isEmpty());
}

TEST(TranslationKinds, WriterSelectionByKindCode)
{
    struct Case {
        const char* kind;
        bool selected;
    };
    const Case cases[] = { { "t", true }, { "se20", true }, { "se21", false }, { "pl75", true },
        { "pl79", true }, { "pl20", false }, { "f9", true }, { "fx", false }, { "gt4/3", true },
        { "lt1", true }, { "zz", false }, { "kt3", false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(translation_kind_has_writer(c.kind), c.selected);
    }
}
