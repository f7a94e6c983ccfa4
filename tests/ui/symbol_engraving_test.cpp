// The engraving of a placed symbol: picked in the placed-symbol picker, edited in the engraving
// dialog in the translation slot in use, and stored by the placing click into the symbol's own
// engraving record; the picker's placeholder row of a symbol without engravings.
#include "editor/layout_drops.h"
#include "editor/layout_object_stores.h"
#include "editor/undo_steps.h"
#include "layout/engravings.h"
#include "layout/layout_object_stores_impl.h"
#include "layout/layout_page_fixture.h"
#include "model/editor_state.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/store_rows.h"
#include "support/grid_typing.h"
#include "support/print_project.h"
#include "support/shipped_language.h"
#include "ui/layout/gravyr2layout.h"
#include "ui/layout/select_komp_layout.h"
#include "ui/modal_runner.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

class SymbolEngravingTest : public LayoutPageTest
{
protected:
    void SetUp() override
    {
        LayoutPageTest::SetUp();
        languageFilePath = shippedLanguageFile();
        programSettings().languageIndex = 2;
        ASSERT_TRUE(lang_test_file(languageFilePath));
        destroyGravyr2layout();
        destroySelectKompLayout();
        m_storesBefore = installLayoutObjectStores(&layoutObjectStoresImpl());
    }
    void TearDown() override
    {
        installLayoutObjectStores(m_storesBefore);
        destroyGravyr2layout();
        destroySelectKompLayout();
        editorState().toolMode = 0;
        languageFilePath.clear();
        LayoutPageTest::TearDown();
    }

    // A definition of library 1 with two text lines (3.5 mm high, 0.5 mm from the left edge of
    // a plate 40 mm wide, at `justification`), and engraving 1 of a new placed symbol H1 using
    // it, its line 1 in slots 0 and 1.
    int symbolWithEngraving(qint32 justification = 0)
    {
        symbolBib_v200 h = newHeader(194, QStringLiteral("PLATE"));
        h.info_symID = 400000;
        h.info_connections = 150000;
        std::vector<symbolFil> elements;
        for (int k = 1; k <= 2; ++k) {
            symbolFil e = element(146, 5000, 10000 * k);
            e.beskrivning = QStringLiteral("Line %1").arg(k);
            e.textH = 35000;
            e.textJust = justification;
            elements.push_back(e);
        }
        const qint32 id = symbibSlot(1).entryCount();
        h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, elements));
        const int symbol = placedSymbol(QStringLiteral("H1"), 0);
        add_symbolGravyrTyp_v2(symbolGravyrTyp_v2 {});
        symbolGravyrTyp_v2 g;
        g.aktiv = true;
        g.symbol_Ref = symbol;
        g.antal2 = 2;
        g.gravyrID = bibID_make(1, addObject(1, h));
        g.textRad[0][0] = QStringLiteral("MAIN");
        g.textRad[0][1] = QStringLiteral("HAUPT");
        m_record = add_symbolGravyrTyp_v2(g);
        pageSymbol_Memory s = get_pageSymbol_Memory(symbol);
        s.gravyrID[0] = m_record;
        put_pageSymbol_Memory(symbol, s);
        return symbol;
    }

    // Makes the picker's row of `symbol` the current one.
    // The picker over two placed symbols, H1 and S1, none of them chosen.
    TselectKompLayout& pickerOverH1AndS1()
    {
        placedSymbol(QStringLiteral("H1"), 0);
        placedSymbol(QStringLiteral("S1"), 0);
        TselectKompLayout& picker = selectKompLayout();
        picker.valdSymbolID = -1;
        return picker;
    }
    static void chooseSymbol(TselectKompLayout& picker, int symbol)
    {
        const std::vector<PickedSymbolRow>& rows = picker.shownSymbols();
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].row == symbol)
                picker.symbolGrid()->setCurrentCell(int(r), 1);
    }

    int m_record = 0;
    LayoutObjectStores* m_storesBefore = nullptr;
};

} // namespace

TEST_F(SymbolEngravingTest, ASymbolsEngravingIsPickedEditedInTheSlotInUseAndPlaced)
{
    doc().projectSetting.translationLang[0] = 1;
    doc().projectSetting.translationLang[1] = 40;
    doc().projectSetting.useTranslation = 1;
    const int symbol = symbolWithEngraving();
    placedSymbol(QStringLiteral("S1"), 0); // no engravings
    int shown = 0;
    ScopedModalHandler handler([&](QDialog& dialog) {
        ++shown;
        if (auto* picker = qobject_cast<TselectKompLayout*>(&dialog)) {
            EXPECT_EQ(picker->shownSymbols().size(), 2u);
            chooseSymbol(*picker, symbol);
            EXPECT_EQ(picker->shownDetails().size(), 1u);
            picker->okClick();
        } else if (auto* form = qobject_cast<Tgravyr2layout*>(&dialog)) {
            EXPECT_TRUE(form->symbolEdit()->text().endsWith(QStringLiteral("H1")));
            EXPECT_TRUE(form->nameEdit()->isHidden()); // a symbol keeps its definition
            EXPECT_EQ(form->linesGrid()->rowCount(), 2);
            EXPECT_EQ(form->linesGrid()->item(0, 0)->text(), QStringLiteral("Line 1"));
            EXPECT_EQ(form->linesGrid()->item(0, 1)->text(), QStringLiteral("HAUPT"));
            EXPECT_EQ(int(form->countEdit()->value()), 2);
            // The plate count is labelled and takes counts beyond four digits.
            QStringList labels;
            for (const QLabel* label : form->findChildren<QLabel*>())
                labels << label->text();
            for (int n : { 1107, 1392, 1393 })
                EXPECT_TRUE(labels.contains(lang_get_text(n, 2))) << n;
            form->countEdit()->setValue(120000);
            form->linesGrid()->item(0, 1)->setText(QStringLiteral("NEU"));
            form->okClick();
        }
        return dialog.result();
    });
    infoga_symbol_gravyr_dialog();
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(editorState().toolMode, 253);
    click_layout_drop(QPoint(500000, 600000));

    int placed = 0;
    for (int row = 1; row < familyRowCount<pageGravyr>(); ++row) {
        const pageGravyr g = get_pageGravyr(row);
        if (!g.aktiv)
            continue;
        placed = row;
        EXPECT_EQ(g.symbol_Ref, symbol);
        EXPECT_EQ(g.value1, 1);
        EXPECT_EQ(g.undoID, get_pageSymbol_Memory(symbol).symbolUndoID);
    }
    ASSERT_GT(placed, 0);
    // The symbol's own record took the edit in slot 1; slot 0 is untouched and no record was
    // added for a free engraving.
    const symbolGravyrTyp_v2 record = get_symbolGravyrTyp_v2(m_record);
    EXPECT_EQ(record.textRad[0][1], QStringLiteral("NEU"));
    EXPECT_EQ(record.textRad[0][0], QStringLiteral("MAIN"));
    EXPECT_EQ(record.antal2, 120000);
    EXPECT_EQ(familyRowCount<symbolGravyrTyp_v2>(), m_record + 1);

    // Undo takes the placement and the edit of the symbol's record back; redo makes both again.
    menu_undo();
    EXPECT_FALSE(get_pageGravyr(placed).aktiv);
    EXPECT_EQ(get_symbolGravyrTyp_v2(m_record).textRad[0][1], QStringLiteral("HAUPT"));
    EXPECT_EQ(get_pageSymbol_Memory(symbol).gravyrID[0], m_record);
    menu_redo();
    EXPECT_TRUE(get_pageGravyr(placed).aktiv);
    EXPECT_EQ(get_symbolGravyrTyp_v2(m_record).textRad[0][1], QStringLiteral("NEU"));
}

// The picker opens on a symbol's first engraving, not on the engraving the dialog showed the
// time before; the dialog says it edits an engraving.
TEST_F(SymbolEngravingTest, TheInsertCommandsPickerStartsWithoutAnEngravingChosen)
{
    const int symbol = symbolWithEngraving();
    symbolGravyrTyp_v2 second = get_symbolGravyrTyp_v2(m_record);
    second.textRad[0][0] = QStringLiteral("SECOND");
    pageSymbol_Memory s = get_pageSymbol_Memory(symbol);
    s.gravyrID[1] = add_symbolGravyrTyp_v2(second);
    put_pageSymbol_Memory(symbol, s);
    gravyr2layout().gravyrID = 2; // the engraving placed last
    int currentRow = -1;
    QString title;
    ScopedModalHandler handler([&](QDialog& dialog) {
        if (auto* picker = qobject_cast<TselectKompLayout*>(&dialog)) {
            chooseSymbol(*picker, symbol);
            EXPECT_EQ(picker->shownDetails().size(), 2u);
            currentRow = picker->detailGrid()->currentRow();
            picker->okClick();
        } else {
            title = dialog.windowTitle();
            dialog.reject();
        }
        return dialog.result();
    });
    infoga_symbol_gravyr_dialog();
    EXPECT_EQ(currentRow, 0);
    EXPECT_EQ(title, QStringLiteral("Edit Engraving"));
}

// Enter in the filter row filters at once, both when it ends a pattern's edit and when no edit
// is open; it never chooses the current symbol.
TEST_F(SymbolEngravingTest, EnterInThePlacedSymbolPickersFilterRowFiltersAtOnce)
{
    TselectKompLayout& picker = pickerOverH1AndS1();
    ScopedModalHandler handler([&](QDialog& dialog) {
        QTableWidget* filter = picker.filterGrid();
        EXPECT_EQ(picker.shownSymbols().size(), 2u);
        dialog.setResult(0); // nothing chosen yet
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        filter->setFocus();
        EXPECT_TRUE(type_in_cell(filter, 0, 3, QStringLiteral("*h1"), Qt::Key_Return));
        QCoreApplication::processEvents();
        EXPECT_EQ(picker.shownSymbols().size(), 1u);
        EXPECT_EQ(dialog.result(), 0);
        filter->item(0, 3)->setText(QStringLiteral("*"));
        QTest::keyClick(filter, Qt::Key_Return);
        EXPECT_EQ(picker.shownSymbols().size(), 2u);
        EXPECT_EQ(dialog.result(), 0);
        picker.cancelClick();
        return dialog.result();
    });
    EXPECT_EQ(picker.run(PickerMode::Engravings, 685), 2);
}

// Typing a pattern filters the list a moment after the last key, with the edit still open and
// without Enter.
TEST_F(SymbolEngravingTest, ThePlacedSymbolPickerFiltersWhileAPatternIsTyped)
{
    TselectKompLayout& picker = pickerOverH1AndS1();
    ScopedModalHandler handler([&](QDialog& dialog) {
        dialog.show();
        QTableWidget* filter = picker.filterGrid();
        EXPECT_TRUE(type_in_cell(filter, 0, 3, QStringLiteral("*h1")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return picker.shownSymbols().size() == 1; }));
        EXPECT_NE(filter->indexWidget(filter->model()->index(0, 3)), nullptr); // still editing
        picker.cancelClick();
        return dialog.result();
    });
    EXPECT_EQ(picker.run(PickerMode::Engravings, 685), 2);
}

// OK is off while no symbol is chosen, in both modes, and on as soon as one is.
TEST_F(SymbolEngravingTest, ThePlacedSymbolPickersOkWaitsForASymbol)
{
    const int symbol = placedSymbol(QStringLiteral("S1"), 0);
    TselectKompLayout& picker = selectKompLayout();
    for (const PickerMode mode : { PickerMode::Components, PickerMode::Engravings }) {
        SCOPED_TRACE(int(mode));
        picker.valdSymbolID = -1;
        ScopedModalHandler handler([&](QDialog& dialog) {
            EXPECT_EQ(picker.symbolGrid()->currentRow(), -1);
            EXPECT_FALSE(picker.okButton()->isEnabled());
            chooseSymbol(picker, symbol);
            EXPECT_TRUE(picker.okButton()->isEnabled());
            picker.cancelClick();
            return dialog.result();
        });
        EXPECT_EQ(picker.run(mode, 685), 2);
    }
}

// A symbol without engravings has none to place: the picker stays open and says where an
// engraving is given to it, in the words of the symbol dialog (its Engravings tab and Add button).
TEST_F(SymbolEngravingTest, AnEngravingPickOfASymbolWithoutEngravingsSaysWhereOneIsAdded)
{
    const int symbol = placedSymbol(QStringLiteral("S1"), 0);
    TselectKompLayout& picker = selectKompLayout();
    picker.valdSymbolID = symbol;
    ScopedModalHandler handler([&](QDialog& dialog) {
        EXPECT_EQ(picker.detailGrid()->rowCount(), 1);
        EXPECT_EQ(picker.detailGrid()->item(0, 0)->text(), QStringLiteral("0"));
        picker.okClick();
        EXPECT_EQ(dialog.result(), 0); // still open
        return 2;
    });
    EXPECT_EQ(picker.run(PickerMode::Engravings, 685), 2);
    ASSERT_EQ(messages.errors, (QList<int> { 1580 }));
    const QString body = messages.errorBodies.value(0);
    for (const int caption : { 1387, 1388 }) { // the tab "Engravings", its button "Add"
        const QString shown = lang_get_text(caption, programSettings().languageIndex);
        EXPECT_TRUE(body.contains(QLatin1Char('"') + shown + QLatin1Char('"')))
            << body.toStdString() << " lacks " << shown.toStdString();
    }
}

// A line typed wider than the plate would run out of it: OK asks (question 151, naming the
// line and the plate) whether to keep it; no keeps the dialog open on the lines, yes places it.
// A line that fits asks nothing.
TEST_F(SymbolEngravingTest, ALineWiderThanThePlateIsKeptOnlyWhenTheUserSaysSo)
{
    struct Case {
        const char* name;
        QString line2;
        int answer;
        QList<int> questions;
        bool placed;
    };
    // Texts measured at their sizes, as with a project open.
    measure_project_font_table();
    const auto fontTable = qScopeGuard([] {
        textout_free_FontBitmap();
        setFontMetricFolder(QString());
    });
    const Case cases[] = {
        { "fits", QStringLiteral("-Q1"), 1, {}, true },
        { "too wide, kept", QStringLiteral("MAIN DISTRIBUTION BOARD 400 V 63 A"), 1, { 151 }, true },
        { "too wide, taken back", QStringLiteral("MAIN DISTRIBUTION BOARD 400 V 63 A"), 2, { 151 }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int symbol = symbolWithEngraving(1);
        messages.questions.clear();
        messages.answer = c.answer;
        QString askedLine;
        messages.onQuestion = [&](const QuestionWindowContent&) {
            askedLine = eMessage().str1 + QLatin1Char('|') + eMessage().str2;
            return c.answer;
        };
        int stillOpen = -1;
        ScopedModalHandler handler([&](QDialog& dialog) {
            if (auto* picker = qobject_cast<TselectKompLayout*>(&dialog)) {
                chooseSymbol(*picker, symbol);
                picker->okClick();
            } else if (auto* form = qobject_cast<Tgravyr2layout*>(&dialog)) {
                form->linesGrid()->item(1, 1)->setText(c.line2);
                form->setResult(0); // the dialog is reused: as shown afresh
                form->okClick();
                stillOpen = form->result() == 0 ? 1 : 0;
            }
            return dialog.result() == 1 ? 1 : 2;
        });
        infoga_symbol_gravyr_dialog();
        EXPECT_EQ(messages.questions, c.questions);
        if (!c.questions.isEmpty()) {
            EXPECT_EQ(askedLine, QStringLiteral("2|PLATE"));
        }
        EXPECT_EQ(stillOpen, c.placed ? 0 : 1);
        EXPECT_EQ(editorState().toolMode == 253, c.placed);
        messages.onQuestion = nullptr;
        editorState().toolMode = 0;
    }
}

// OK in the engraving dialog without a plate definition says what is missing and keeps the
// dialog open; with one it closes.
TEST_F(SymbolEngravingTest, OkWithoutAPlateDefinitionSaysSo)
{
    Tgravyr2layout& dialog = gravyr2layout();
    dialog.filID_EDS = 0;
    dialog.gravyrID_symbolgravyr = 0;
    dialog.gravyr_db_bibID = 0;
    ScopedModalHandler handler([&](QDialog& shown) {
        dialog.okClick();
        EXPECT_EQ(shown.result(), 0); // still open
        return 2;
    });
    EXPECT_EQ(dialog.run(686), 2);
    EXPECT_EQ(messages.errors, (QList<int> { 1581 }));
}

// A symbol without components has nothing to place: the refusal says where a component is
// given to it, in the words of the symbol dialog (its Components tab and Add button).
TEST_F(SymbolEngravingTest, AComponentPickOfASymbolWithoutComponentsSaysWhereOneIsAdded)
{
    const int symbol = placedSymbol(QStringLiteral("S1"), 0);
    TselectKompLayout& picker = selectKompLayout();
    picker.valdSymbolID = symbol;
    ScopedModalHandler handler([&](QDialog& dialog) {
        picker.okClick();
        EXPECT_EQ(dialog.result(), 0); // still open
        return 2;
    });
    picker.run(PickerMode::Components, 610);
    ASSERT_EQ(messages.errors, (QList<int> { 211 }));
    const QString body = messages.errorBodies.value(0);
    for (const int caption : { 1385, 1388 }) { // the tab "Components", its button "Add"
        const QString shown = lang_get_text(caption, programSettings().languageIndex);
        EXPECT_TRUE(body.contains(QLatin1Char('"') + shown + QLatin1Char('"')))
            << body.toStdString() << " lacks " << shown.toStdString();
    }
}

TEST_F(SymbolEngravingTest, AComponentPickWithoutALayoutIsRefusedWithError210)
{
    const qint32 bare = addComponent(QStringLiteral("C2"), 0);
    {
        int slot = 0;
        qint32 id = bare;
        bibID_split(slot, id);
        symbolBib_v200 h = symbib_get_symbolBib(slot, id);
        h.info_groupAntal[5] = 0;
        ASSERT_TRUE(store_symbib(slot, id, h, false));
        symbib_reset_caches();
    }
    const int symbol = placedSymbol(QStringLiteral("K1"), bare);
    TselectKompLayout& picker = selectKompLayout();
    picker.valdSymbolID = symbol;
    ScopedModalHandler handler([&](QDialog& dialog) {
        picker.okClick();
        EXPECT_EQ(dialog.result(), 0); // still open
        EXPECT_EQ(messages.errors, (QList<int> { 210 }));
        picker.symbolDoubleClick(); // the symbol itself
        return dialog.result();
    });
    ASSERT_EQ(picker.run(PickerMode::Components, 610), 1);
    EXPECT_EQ(picker.kompID, 0);
}
