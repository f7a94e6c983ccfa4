// The layout symbol dialog and the placing of a layout symbol through it: the grid of a library
// layout symbol's texts, the outline grid, the refused OK of an outline without a size, and the
// click that stores the layout symbol following the cursor.
#include "editor/layout_drops.h"
#include "editor/layout_object_stores.h"
#include "editor/object_dialog_view.h"
#include "editor/undo_engine.h"
#include "formats/settings_file.h"
#include "layout/layout_object_stores_impl.h"
#include "layout/layout_page_fixture.h"
#include "model/e_global.h"
#include "model/editor_state.h"
#include "render/edit_pointer.h"
#include "render/transforms.h"
#include "support/grid_typing.h"
#include "support/shipped_language.h"
#include "support/shown_numbers.h"
#include "support/translation_languages.h"
#include "ui/column_widths.h"
#include "ui/dialogs/edit_symbol_form.h"
#include "ui/layout/layout_service_ui.h"
#include "ui/layout/select_komp.h"
#include "ui/layout/select_layout.h"
#include "ui/modal_runner.h"
#include "ui/number_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

namespace
{

class SelectLayoutTest : public LayoutPageTest
{
protected:
    void SetUp() override
    {
        LayoutPageTest::SetUp();
        languageFilePath = shippedLanguageFile();
        programSettings().languageIndex = 2;
        ASSERT_TRUE(lang_test_file(languageFilePath));
        destroySelectLayout();
        m_storesBefore = installLayoutObjectStores(&layoutObjectStoresImpl());
    }
    void TearDown() override
    {
        installLayoutObjectStores(m_storesBefore);
        destroySelectLayout();
        editorState().toolMode = 0;
        languageFilePath.clear();
        LayoutPageTest::TearDown();
    }

    // The drop of the tool armed now at `click`, as the click state machine makes it.
    static void drop(QPoint click) { click_layout_drop(click); }

    LayoutObjectStores* m_storesBefore = nullptr;

    static QString cell(int row, int column)
    {
        const QTableWidgetItem* item = selectLayout().textGrid()->item(row, column);
        return item ? item->text() : QString();
    }
    static QString lang(int n) { return lang_get_text(n, programSettings().languageIndex); }

    // What a right click on a cell of the text grid opened: the popup's name (empty for none)
    // and whether each of its items was enabled.
    struct Popup {
        QString name;
        std::map<QString, bool> enabled;
    };
    // Right-clicks cell (r, c) of the text grid and picks the popup item named `pick`.
    static Popup rightClick(int r, int c, const QString& pick)
    {
        return click(r, c, pick, Qt::RightButton);
    }
    // Clicks cell (r, c) of the text grid with `button` and picks the popup item named `pick`.
    static Popup click(int r, int c, const QString& pick, Qt::MouseButton button)
    {
        QTableWidget* grid = selectLayout().textGrid();
        const QPoint at = grid->visualRect(grid->model()->index(r, c)).center();
        Popup shown;
        QTimer answer;
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            shown.name = menu->objectName();
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                shown.enabled[action->objectName()] = action->isEnabled();
                if (action->objectName() == pick && action->isEnabled())
                    chosen = action;
            }
            menu->close();
            if (chosen)
                chosen->trigger();
        });
        answer.start(0);
        if (button == Qt::RightButton) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
            QApplication::sendEvent(grid->viewport(), &event);
        } else {
            QTest::mouseClick(grid->viewport(), button, Qt::NoModifier, at);
        }
        return shown;
    }
    // Types `text` into cell (r, c) of the text grid and presses `key` (none: the edit stays
    // open).
    static void type(int r, int c, const QString& text, Qt::Key key = Qt::Key_unknown)
    {
        QTableWidget* grid = selectLayout().textGrid();
        grid->setCurrentCell(r, c);
        grid->editItem(grid->item(r, c));
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(r, c)));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        if (key != Qt::Key_unknown)
            QTest::keyClick(editor, key);
    }
};

} // namespace

TEST_F(SelectLayoutTest, ALibraryLayoutSymbolFillsTheGridWithItsAutomaticTexts)
{
    ScopedModalHandler handler([](QDialog& dialog) {
        auto& form = static_cast<TselectLayout&>(dialog);
        EXPECT_EQ(form.textGrid()->rowCount(), 1);
        EXPECT_EQ(cell(0, TselectLayout::ColNumber), QStringLiteral("4"));
        EXPECT_EQ(cell(0, TselectLayout::ColShown), QStringLiteral("Yes"));
        EXPECT_EQ(cell(0, TselectLayout::ColPlacement), QStringLiteral("Automatic"));
        EXPECT_EQ(cell(0, TselectLayout::ColX), QStringLiteral("5"));
        form.rotationCombo()->setCurrentIndex(2);
        form.okClick();
        return dialog.result();
    });
    ASSERT_EQ(selectLayout().runNew(symbolA), 1);
    const LayoutSymbolInput in = selectLayout().input();
    EXPECT_EQ(in.bibID, symbolA);
    EXPECT_EQ(in.bibID_ID, 1);
    EXPECT_EQ(in.rotation, 180);
    ASSERT_EQ(in.texts.size(), 1u);
    EXPECT_FALSE(in.texts[0].manual);
}

// The nine texts are kept per translation language of the project: the mark over their column
// shows whenever the dialog opens for a project that has translation languages, and only then.
TEST_F(SelectLayoutTest, TheTextColumnIsMarkedWhileTheProjectHasTranslationLanguages)
{
    doc().projectFolder = QStringLiteral("/tmp/project/"); // a project is open; nothing is written
    for (const bool languages : { true, false, true }) {
        SCOPED_TRACE(languages);
        setProjectLanguages(languages);
        bool marked = !languages;
        ScopedModalHandler handler([&](QDialog& dialog) {
            marked = selectLayout().textColumnMark()->isVisibleTo(&dialog);
            return 2;
        });
        selectLayout().runNew(symbolA);
        EXPECT_EQ(marked, languages);
    }
}

TEST_F(SelectLayoutTest, AnOutlineStartsWithHiddenManualTextsAndNeedsASize)
{
    ScopedModalHandler handler([](QDialog& dialog) {
        auto& form = static_cast<TselectLayout&>(dialog);
        EXPECT_EQ(form.textGrid()->rowCount(), kMacroTexts);
        for (int r = 0; r < form.textGrid()->rowCount(); ++r) {
            EXPECT_EQ(cell(r, TselectLayout::ColShown), QStringLiteral("No"));
            EXPECT_EQ(cell(r, TselectLayout::ColPlacement), QStringLiteral("Manual"));
            EXPECT_EQ(cell(r, TselectLayout::ColX), QStringLiteral("10"));
            EXPECT_EQ(cell(r, TselectLayout::ColHeight), QStringLiteral("2"));
        }
        // Without a width the form stays open.
        form.sizeYEdit()->setValue(20);
        form.okClick();
        EXPECT_NE(dialog.result(), 1);
        form.sizeXEdit()->setValue(40);
        form.okClick();
        return dialog.result();
    });
    ASSERT_EQ(selectLayout().runNew(0), 1);
    EXPECT_EQ(selectLayout().man_sizeX, 400000);
    EXPECT_EQ(selectLayout().man_sizeY, 200000);
}

// At a first start, in Swedish, the columns that hold one of a few words (shown, placement and
// the two justifications) show each word whole, as they show their headings.
TEST_F(SelectLayoutTest, AChoiceColumnTheUserNeverSizedShowsItsWordsWhole)
{
    const GridColumnWidths stored = settingsFileState.windowLayout.columns;
    settingsFileState.windowLayout.columns = kDefaultGridColumnWidths;
    programSettings().languageIndex = 1;
    destroySelectLayout();
    for (qint32 symbol : { symbolA, qint32(0) }) {
        SCOPED_TRACE(symbol);
        int checked = 0;
        ScopedModalHandler handler([&checked](QDialog& dialog) {
            auto& form = static_cast<TselectLayout&>(dialog);
            form.show();
            QApplication::processEvents();
            QAbstractItemView* grid = form.textGrid();
            for (int column : { TselectLayout::ColShown, TselectLayout::ColPlacement, TselectLayout::ColJustX,
                     TselectLayout::ColJustY }) {
                SCOPED_TRACE(column);
                EXPECT_GE(form.textGrid()->columnWidth(column), grid->sizeHintForColumn(column))
                    << cell(0, column).toStdString();
                ++checked;
            }
            form.hide();
            return 0;
        });
        selectLayout().runNew(symbol);
        EXPECT_EQ(checked, 4);
    }
    destroySelectLayout();
    settingsFileState.windowLayout.columns = stored;
}

TEST_F(SelectLayoutTest, TheClickStoresTheLayoutSymbolFollowingTheCursorAsOneUndoStep)
{
    ScopedModalHandler handler([](QDialog& dialog) {
        static_cast<TselectLayout&>(dialog).okClick();
        return dialog.result();
    });
    LayoutServiceUi& service = layoutServiceUi();
    service.insertLayoutObject(LayoutObjectWay::SearchPick, symbolA);
    ASSERT_EQ(editorState().toolMode, 200);
    const OpenPageState& p = doc().openPage;
    // The floating group lies beyond the page's objects and shows no texts.
    EXPECT_GT(p.objektInserted, p.objektNasta + 3);
    EXPECT_EQ(p.e_gfx[p.objektNasta].typ, 200);
    EXPECT_FALSE(p.e_gfx[p.objektNasta].aktiv);
    const int rowsBefore = doc().store.table(StoreFamily::pageMacroLayoutTyp).rowCount();
    drop({ 2000000, 1000000 });
    const int row = rowsBefore;
    ASSERT_EQ(doc().store.table(StoreFamily::pageMacroLayoutTyp).rowCount(), rowsBefore + 1);
    const pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
    EXPECT_TRUE(m.aktiv);
    EXPECT_EQ(m.bibID, symbolA);
    EXPECT_EQ(m.x1, 2000000);
    EXPECT_EQ(m.page_Ref, kLayoutPage);
    undo_lastStep();
    EXPECT_FALSE(get_pageMacroLayoutTyp(row).aktiv);
}

TEST_F(SelectLayoutTest, APropertyEditThatRemovesEveryLinkMakesAnOutlineOfTheManualSize)
{
    const int row = placedLayout(symbolA, 0, 0);
    const struct RealView {
        ObjectDialogView* before = installObjectDialogView(&objectDialogsUi());
        ~RealView() { installObjectDialogView(before); }
    } realView;
    ScopedModalHandler handler([](QDialog& dialog) {
        auto& form = static_cast<TselectLayout&>(dialog);
        EXPECT_EQ(form.filID_EDM, 1);
        // The edit pointer marks the layout symbol the dialog edits.
        EXPECT_TRUE(editPointer().visible());
        EXPECT_EQ(editPointer().topLeft() + QPoint(EditPointer::kSize, EditPointer::kSize),
            world_to_device_point(1000000, 500000));
        form.findChild<QPushButton*>(QStringLiteral("bb1R"))->click();
        EXPECT_TRUE(form.sizeXEdit()->isVisibleTo(&form));
        form.sizeXEdit()->setValue(30);
        form.sizeYEdit()->setValue(15);
        form.okClick();
        return dialog.result();
    });
    ASSERT_TRUE(layoutServiceUi().editLayoutSymbolProperties(row));
    EXPECT_FALSE(editPointer().visible());
    const pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
    EXPECT_EQ(m.typ, 205);
    EXPECT_EQ(m.bibID, 0);
    EXPECT_EQ(m.sizeX, 300000);
    EXPECT_EQ(m.sizeY, 150000);
    undo_lastStep();
    EXPECT_EQ(get_pageMacroLayoutTyp(row).bibID, symbolA);
}

// An empty manual text of a free outline or of a library layout symbol without a placed symbol
// draws nothing, shows an empty cell in the properties dialog and stays empty through its OK,
// though the project shows a marker where a translation of its other texts is missing.
TEST_F(SelectLayoutTest, AnEmptyManualTextDrawsNothingAndStaysEmpty)
{
    setProjectLanguages(true);
    doc().projectSetting.transMissing[0] = QStringLiteral("<missing>");
    const int outline = placedLayout(0, 0, 0);
    const int library = placedLayout(symbolA, 0, 0, 3000000, 500000);
    for (const int row : { outline, library }) {
        pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
        if (row == outline) {
            m.typ = 205;
            m.sizeX = 1200000;
            m.sizeY = 500000;
        }
        for (macroTextRecord& t : m.texter) {
            t.visas = true;
            t.man = row == outline;
        }
        m.texter[1].manText[0] = QStringLiteral("typed");
        put_pageMacroLayoutTyp(row, m);
    }
    // On the page the typed text shows and no text object shows the marker.
    ASSERT_TRUE(draw_page_macroLayout(false));
    QStringList drawn;
    for (int i = 0; i < doc().openPage.textNasta; ++i)
        if (doc().openPage.e_txt[i].Aktiv)
            drawn << doc().openPage.e_txt[i].Text[0];
    EXPECT_TRUE(drawn.contains(QStringLiteral("typed"))) << drawn.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(drawn.contains(QStringLiteral("<missing>")));
    for (const int row : { outline, library }) {
        SCOPED_TRACE(row);
        ScopedModalHandler handler([](QDialog& dialog) {
            for (int r = 0; r < selectLayout().textGrid()->rowCount(); ++r)
                EXPECT_NE(cell(r, TselectLayout::ColText), QStringLiteral("<missing>")) << r;
            static_cast<TselectLayout&>(dialog).okClick();
            return dialog.result();
        });
        layoutServiceUi().editLayoutSymbolProperties(row);
        const pageMacroLayoutTyp stored = get_pageMacroLayoutTyp(row);
        for (int k = 1; k <= kMacroTexts; ++k)
            EXPECT_EQ(stored.texter[size_t(k - 1)].manText[0], k == 2 ? QStringLiteral("typed") : QString())
                << k;
    }
}

// "X" beside the ID unlinks the placed symbol: the text cells are free at once, named by their
// number, where they were locked to the symbol's designation texts.
TEST_F(SelectLayoutTest, UnlinkingThePlacedSymbolFreesTheTextCellsAtOnce)
{
    const int row = placedLayout(symbolA, placedSymbol(QStringLiteral("K1"), 0), 0);
    struct Shown {
        int number = 0;
        QString description;
        bool editable = false;
    };
    std::vector<Shown> linked, unlinked;
    const auto shown = [] {
        std::vector<Shown> rows;
        QTableWidget* grid = selectLayout().textGrid();
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (const int number = cell(r, TselectLayout::ColNumber).toInt(); number >= 1)
                rows.push_back({ number, cell(r, TselectLayout::ColDescription),
                    grid->item(r, TselectLayout::ColText)->flags().testFlag(Qt::ItemIsEditable) });
        }
        return rows;
    };
    ScopedModalHandler handler([&](QDialog& dialog) {
        linked = shown();
        dialog.findChild<QPushButton*>(QStringLiteral("bb2R"))->click();
        unlinked = shown();
        return 2;
    });
    selectLayout().runEdit(row);
    ASSERT_FALSE(linked.empty());
    ASSERT_EQ(unlinked.size(), linked.size());
    for (const Shown& r : linked)
        EXPECT_FALSE(r.editable) << r.description.toStdString();
    for (const Shown& r : unlinked) {
        SCOPED_TRACE(r.number);
        EXPECT_EQ(r.description, lang(2340) + QLatin1Char(' ') + QString::number(r.number));
        EXPECT_TRUE(r.editable);
    }
}

TEST_F(SelectLayoutTest, ADroppedTextBecomesManualAndTheResetMakesItAutomaticAgain)
{
    const int row = placedLayout(symbolA, 0, 0, 1000000, 1000000);
    ASSERT_TRUE(draw_page_macroLayout(false));
    const int anchor = anchorOf(row);
    ASSERT_GE(anchor, 0);
    const int text = layout_text_index(anchor, 4);
    ASSERT_GT(text, 0);
    // The page's counts end after the layout symbol, as after a page open.
    doc().openPage.objektNasta = std::max(doc().openPage.objektNasta, anchor + 4);
    editorState().grabbedObject = text;
    editorState().toolMode = 206;
    drop({ 1200000, 1100000 });
    EXPECT_EQ(editorState().toolMode, 0);
    macroTextRecord t = get_pageMacroLayoutTyp(row).texter[3];
    EXPECT_TRUE(t.man);
    EXPECT_EQ(t.x, 200000);
    EXPECT_EQ(t.y, 100000);
    EXPECT_EQ(doc().openPage.e_txt[text].X1, 1200000);
    EXPECT_TRUE(macroLayout_has_manual_texts(row));

    ASSERT_TRUE(layoutServiceUi().resetLayoutSymbolTexts(row));
    EXPECT_FALSE(get_pageMacroLayoutTyp(row).texter[3].man);
    // An outline has nothing to reset.
    EXPECT_FALSE(layoutServiceUi().resetLayoutSymbolTexts(placedLayout(0, 0, 0)));
}

TEST_F(SelectLayoutTest, TheOutlinePreviewShowsTheShownTextsOfTheGrid)
{
    ScopedModalHandler handler([](QDialog& dialog) {
        auto& form = static_cast<TselectLayout&>(dialog);
        QTableWidget* grid = form.textGrid();
        // Text 1 gets a text and is shown; text 2 gets a text but stays hidden.
        grid->item(0, TselectLayout::ColText)->setText(QStringLiteral("-A1"));
        Q_EMIT grid->cellDoubleClicked(0, TselectLayout::ColShown);
        grid->item(1, TselectLayout::ColText)->setText(QStringLiteral("hidden"));
        const std::vector<PreviewBoxText> texts = form.shownManualTexts();
        EXPECT_EQ(texts.size(), 1u);
        if (!texts.empty()) {
            EXPECT_EQ(texts[0].text, QStringLiteral("-A1"));
            EXPECT_EQ(texts[0].x, 100);
            EXPECT_EQ(texts[0].height, 20);
        }
        form.cancelClick();
        return dialog.result();
    });
    EXPECT_EQ(selectLayout().runNew(0), 2);
}

TEST_F(SelectLayoutTest, TheComponentPickerListsTheLibrarysComponentsByItsFilters)
{
    doc().projectFolder = QStringLiteral("/tmp/project/");
    doc().projectSetting.symbolDatabas_A1[1] = QStringLiteral("test.qld");
    const qint32 withoutLayout = addComponent(QStringLiteral("C0"), 0);
    // A component without a layout size or symbol.
    symbolBib_v200 bare = newHeader(symbibTyp_component, QStringLiteral("C9"));
    const qint32 plain = bibID_make(1, addObject(1, bare));
    TselectKomp& picker = selectKomp();
    picker.resetCache();
    const auto shown = [&picker] {
        std::vector<qint32> ids;
        for (const KompRow& r : picker.shownRows())
            ids.push_back(r.bibID);
        return ids;
    };
    ScopedModalHandler handler([&](QDialog& dialog) {
        // The layout filter leaves out the component with neither layout size nor symbol.
        const std::vector<qint32> listed = shown();
        EXPECT_EQ(listed.size(), 2u);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), plain), 0);
        // Sorting the name column twice turns the order.
        picker.selectKomp_sort(4);
        const std::vector<qint32> up = shown();
        picker.selectKomp_sort(4);
        EXPECT_EQ(shown(), std::vector<qint32>(up.rbegin(), up.rend()));
        // The component asked for is selected; OK gives it.
        picker.okClick();
        return dialog.result();
    });
    ASSERT_EQ(picker.run(withoutLayout, true, false, 5400), 1);
    EXPECT_EQ(picker.filID, withoutLayout);
}

// The picker shows the components' texts in the language the project is shown in, not in the
// library editor's language.
TEST_F(SelectLayoutTest, TheComponentPickerShowsTheProjectsShownLanguage)
{
    doc().projectFolder = QStringLiteral("/tmp/project/");
    doc().projectSetting.symbolDatabas_A1[1] = QStringLiteral("test.qld");
    makeLibrary(1, { { 0, 44 }, { 1, 140 } }); // English, Swedish
    symbolBib_v200 contactor = newHeader(symbibTyp_component, QStringLiteral("K9"));
    contactor.beskrivning[0] = QStringLiteral("Contactor");
    contactor.beskrivning[1] = QStringLiteral("Kontaktor");
    const qint32 id = bibID_make(1, addObject(1, contactor));
    doc().libSlotMap[1].fill(-1);
    doc().libSlotMap[1][0] = 0;
    doc().libSlotMap[1][1] = 1;
    doc().projectSetting.useTranslation = 1;
    symbib_useTranslation = 0;
    TselectKomp& picker = selectKomp();
    picker.resetCache();
    QString shown;
    ScopedModalHandler handler([&](QDialog& dialog) {
        for (const KompRow& r : picker.shownRows())
            if (r.bibID == id)
                shown = r.cells[2];
        picker.cancelClick();
        return dialog.result();
    });
    picker.run(id, false, false, 5400);
    doc().projectSetting.useTranslation = 0;
    EXPECT_TRUE(shown.endsWith(QStringLiteral("Kontaktor"))) << shown.toStdString();
}

// Enter in the filter row filters at once, both when it ends a pattern's edit and when no edit
// is open; it never chooses the selected component. A pattern typed filters without Enter too.
TEST_F(SelectLayoutTest, EnterInTheComponentPickersFilterRowFiltersAtOnce)
{
    doc().projectFolder = QStringLiteral("/tmp/project/");
    doc().projectSetting.symbolDatabas_A1[1] = QStringLiteral("test.qld");
    addComponent(QStringLiteral("C0"), 0);
    const qint32 plain = bibID_make(1, addObject(1, newHeader(symbibTyp_component, QStringLiteral("C9"))));
    TselectKomp& picker = selectKomp();
    picker.resetCache();
    ScopedModalHandler handler([&](QDialog& dialog) {
        QTableWidget* filter = picker.filterGrid();
        EXPECT_EQ(picker.shownRows().size(), 3u);
        dialog.setResult(0); // nothing chosen yet
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        filter->setFocus();
        EXPECT_TRUE(type_in_cell(filter, 0, 4, QStringLiteral("*c9*"), Qt::Key_Return));
        QCoreApplication::processEvents();
        EXPECT_EQ(picker.shownRows().size(), 1u);
        EXPECT_EQ(dialog.result(), 0);
        filter->item(0, 4)->setText(QStringLiteral("*"));
        QTest::keyClick(filter, Qt::Key_Return);
        EXPECT_EQ(picker.shownRows().size(), 3u);
        EXPECT_EQ(dialog.result(), 0);
        // A pattern filters a moment after it is typed, with its cell still being edited.
        EXPECT_TRUE(type_in_cell(filter, 0, 4, QStringLiteral("*c9*")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return picker.shownRows().size() == 1u; }));
        auto* editor = qobject_cast<QLineEdit*>(filter->indexWidget(filter->model()->index(0, 4)));
        EXPECT_NE(editor, nullptr); // still editing
        if (!editor)
            return 2;
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("*"));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return picker.shownRows().size() == 3u; }));
        picker.cancelClick();
        return dialog.result();
    });
    EXPECT_EQ(picker.run(plain, false, false, 5400), 2);
}

TEST_F(SelectLayoutTest, ALayoutSymbolFromAComponentTakesTheComponentsLayoutSymbol)
{
    doc().projectFolder = QStringLiteral("/tmp/project/");
    doc().projectSetting.symbolDatabas_A1[1] = QStringLiteral("test.qld");
    selectKomp().resetCache();
    int shownDialogs = 0;
    ScopedModalHandler handler([&](QDialog& dialog) {
        ++shownDialogs;
        if (auto* picker = qobject_cast<TselectKomp*>(&dialog)) {
            for (size_t r = 0; r < picker->shownRows().size(); ++r)
                if (picker->shownRows()[r].bibID == component)
                    picker->listGrid()->selectRow(int(r));
            picker->okClick();
            return dialog.result();
        }
        auto& form = static_cast<TselectLayout&>(dialog);
        EXPECT_EQ(form.komp_bibID, component);
        EXPECT_EQ(form.bibID, symbolA);
        form.okClick();
        return dialog.result();
    });
    layoutServiceUi().insertLayoutObject(LayoutObjectWay::FromComponent, 0);
    EXPECT_EQ(shownDialogs, 2);
    EXPECT_EQ(editorState().toolMode, 200);
    EXPECT_EQ(layoutPlacementInput().komp_bibID, component);
    EXPECT_EQ(layoutPlacementInput().bibID, symbolA);
}

// The names of the justifications, which the program takes from its language at start-up, for
// the time of a test.
struct JustificationNames {
    std::array<QString*, 6> names { &text20, &text21, &text22, &text23, &text24, &text25 };
    std::array<QString, 6> before;
    JustificationNames()
    {
        for (size_t k = 0; k < names.size(); ++k) {
            before[k] = *names[k];
            *names[k] = lang_get_text(20 + int(k), programSettings().languageIndex);
        }
    }
    ~JustificationNames()
    {
        for (size_t k = 0; k < names.size(); ++k)
            *names[k] = before[k];
    }
};

// A right click on a text cell offers the choices of that cell; each item writes its value into
// the row. Automatic placement is offered for a library layout symbol's texts only, and the
// justification and rotation of an automatic text are not the user's to choose.
TEST_F(SelectLayoutTest, RightClicksOnTheTextCellsOfferTheirChoices)
{
    const JustificationNames justificationNames;
    struct Case {
        const char* name;
        int column;
        const char* popup;
        const char* pick;
        QString shows; // the cell after the pick
    };
    const Case outline[] = {
        { "shown", TselectLayout::ColShown, "popVisa", "pop2330", lang(2330) },
        { "justified right", TselectLayout::ColJustX, "tjPopX", "tj3x", lang(22) },
        { "justified at the bottom", TselectLayout::ColJustY, "tjPopY", "tj3Y", lang(25) },
        { "turned", TselectLayout::ColRotation, "rotPopup", "rot270", QStringLiteral("270") },
        { "manual", TselectLayout::ColPlacement, "popAuto", "pop2332", lang(2332) },
    };
    ScopedModalHandler outlineHandler([&](QDialog& dialog) {
        for (const Case& c : outline) {
            SCOPED_TRACE(c.name);
            const Popup shown = rightClick(2, c.column, QLatin1String(c.pick));
            EXPECT_EQ(shown.name, QLatin1String(c.popup));
            EXPECT_EQ(cell(2, c.column), c.shows);
            EXPECT_EQ(cell(2, TselectLayout::ColNumber), QStringLiteral("3")); // the row stays
        }
        // An outline's texts are always placed by hand.
        EXPECT_FALSE(
            rightClick(2, TselectLayout::ColPlacement, QString()).enabled.at(QStringLiteral("pop2333")));
        EXPECT_TRUE(rightClick(2, TselectLayout::ColX, QString()).name.isEmpty());
        static_cast<TselectLayout&>(dialog).cancelClick();
        return dialog.result();
    });
    EXPECT_EQ(selectLayout().runNew(0), 2);
    const LayoutTextRow third = selectLayout().input().texts[2];
    EXPECT_TRUE(third.visible);
    EXPECT_EQ(third.just, 9);
    EXPECT_EQ(third.rotation, 270);

    ScopedModalHandler libraryHandler([](QDialog& dialog) {
        // The library's text is automatic: no justification or rotation to choose.
        EXPECT_TRUE(rightClick(0, TselectLayout::ColJustX, QString()).name.isEmpty());
        EXPECT_TRUE(rightClick(0, TselectLayout::ColRotation, QString()).name.isEmpty());
        const Popup placement = rightClick(0, TselectLayout::ColPlacement, QStringLiteral("pop2332"));
        EXPECT_TRUE(placement.enabled.at(QStringLiteral("pop2333")));
        EXPECT_EQ(cell(0, TselectLayout::ColPlacement), lang(2332));
        EXPECT_TRUE(selectLayout().textGrid()->item(0, TselectLayout::ColX)->flags() & Qt::ItemIsEditable);
        EXPECT_EQ(
            rightClick(0, TselectLayout::ColJustY, QStringLiteral("tj2Y")).name, QStringLiteral("tjPopY"));
        EXPECT_EQ(cell(0, TselectLayout::ColJustY), lang(24));
        rightClick(0, TselectLayout::ColPlacement, QStringLiteral("pop2333"));
        EXPECT_EQ(cell(0, TselectLayout::ColPlacement), lang(2333));
        static_cast<TselectLayout&>(dialog).cancelClick();
        return dialog.result();
    });
    EXPECT_EQ(selectLayout().runNew(symbolA), 2);
}

// A left click on a manual text's justification or rotation opens the same choices as the right
// button; on its visibility and placement, or on an automatic text, it opens nothing.
TEST_F(SelectLayoutTest, LeftClicksOnJustificationAndRotationOpenTheirChoices)
{
    const JustificationNames justificationNames;
    struct Case {
        const char* name;
        int column;
        const char* popup; // none: the click opens no menu
        const char* pick;
        QString shows; // the cell after the pick
    };
    const Case outline[] = {
        { "justified centre", TselectLayout::ColJustX, "tjPopX", "tj2x", lang(21) },
        { "justified at the bottom", TselectLayout::ColJustY, "tjPopY", "tj3Y", lang(25) },
        { "turned", TselectLayout::ColRotation, "rotPopup", "rot180", QStringLiteral("180") },
        { "shown", TselectLayout::ColShown, "", "pop2330", lang(2331) },
        { "placed", TselectLayout::ColPlacement, "", "pop2333", lang(2332) },
    };
    ScopedModalHandler outlineHandler([&](QDialog& dialog) {
        for (const Case& c : outline) {
            SCOPED_TRACE(c.name);
            const Popup shown = click(1, c.column, QLatin1String(c.pick), Qt::LeftButton);
            EXPECT_EQ(shown.name, QLatin1String(c.popup));
            EXPECT_EQ(cell(1, c.column), c.shows);
        }
        static_cast<TselectLayout&>(dialog).cancelClick();
        return dialog.result();
    });
    EXPECT_EQ(selectLayout().runNew(0), 2);
    const LayoutTextRow second = selectLayout().input().texts[1];
    EXPECT_EQ(second.rotation, 180);
    EXPECT_FALSE(second.visible);

    ScopedModalHandler libraryHandler([](QDialog& dialog) {
        // The library's text is placed automatically: nothing to choose by hand.
        EXPECT_TRUE(click(0, TselectLayout::ColRotation, QString(), Qt::LeftButton).name.isEmpty());
        static_cast<TselectLayout&>(dialog).cancelClick();
        return dialog.result();
    });
    EXPECT_EQ(selectLayout().runNew(symbolA), 2);
}

// Typed x, y, height and rotation are normalised when the cursor leaves their cell, and every
// manual row once more on OK: lengths to the project's decimals, the rotation to a quarter turn.
// The lengths are written as the program writes numbers, here with a German desktop's comma.
TEST_F(SelectLayoutTest, TypedPlacesAreRoundedToTheProjectsDecimals)
{
    const ScopedDesktopLocale german(QLocale(QLocale::German, QLocale::Germany));
    doc().projectSetting.dec_digits = 2;
    ScopedModalHandler handler([](QDialog& dialog) {
        auto& form = static_cast<TselectLayout&>(dialog);
        type(0, TselectLayout::ColX, QStringLiteral("12.3456"), Qt::Key_Tab);
        EXPECT_EQ(cell(0, TselectLayout::ColX), QStringLiteral("12,35"));
        type(0, TselectLayout::ColRotation, QStringLiteral("100"), Qt::Key_Tab);
        EXPECT_EQ(cell(0, TselectLayout::ColRotation), QStringLiteral("90"));
        // Still in the cell: the row keeps its value until OK takes what is typed.
        type(0, TselectLayout::ColHeight, QStringLiteral("3,4567"));
        EXPECT_EQ(cell(0, TselectLayout::ColHeight), QStringLiteral("2"));
        form.sizeXEdit()->setValue(40);
        form.sizeYEdit()->setValue(20);
        form.okClick();
        return dialog.result();
    });
    ASSERT_EQ(selectLayout().runNew(0), 1);
    const std::vector<LayoutTextRow> texts = selectLayout().input().texts;
    EXPECT_DOUBLE_EQ(texts[0].x, 12.35);
    EXPECT_EQ(texts[0].rotation, 90);
    EXPECT_DOUBLE_EQ(texts[0].height, 3.46);
    EXPECT_EQ(cell(0, TselectLayout::ColHeight), QStringLiteral("3,46"));
}

// The project's decimals bring typed places to what they show, never the places the dialog was
// given: a manual text the user leaves alone keeps its place and height at OK.
TEST_F(SelectLayoutTest, AnUntouchedManualTextKeepsItsPlace)
{
    doc().projectSetting.dec_digits = 1;
    const int row = placedLayout(symbolA, 0, 0);
    pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
    macroTextRecord& t = m.texter[3]; // the layout symbol's one text, number 4
    t.man = true;
    t.visas = true;
    t.x = 122500; // 12.25 mm
    t.y = 51500;
    t.textH = 17500;
    put_pageMacroLayoutTyp(row, m);
    ScopedModalHandler handler([](QDialog& dialog) {
        auto& form = static_cast<TselectLayout&>(dialog);
        EXPECT_EQ(cell(0, TselectLayout::ColPlacement), QStringLiteral("Manual"));
        EXPECT_EQ(cell(0, TselectLayout::ColX), shown_decimals(QStringLiteral("12.25")));
        // The cursor passes through the row's cells.
        for (int c = TselectLayout::ColX; c <= TselectLayout::ColRotation; ++c)
            form.textGrid()->setCurrentCell(0, c);
        form.textGrid()->setCurrentCell(0, TselectLayout::ColText);
        form.okClick();
        return dialog.result();
    });
    ASSERT_TRUE(layoutServiceUi().editLayoutSymbolProperties(row));
    const macroTextRecord kept = get_pageMacroLayoutTyp(row).texter[3];
    EXPECT_TRUE(kept.man);
    EXPECT_EQ(kept.x, 122500);
    EXPECT_EQ(kept.y, 51500);
    EXPECT_EQ(kept.textH, 17500);
}

// A row changed by double click or popup keeps its description, also the one a linked placed
// symbol gives its texts.
TEST_F(SelectLayoutTest, AChangedRowKeepsItsDescription)
{
    const int symbol = placedSymbol(QStringLiteral("-K1"), 0);
    ScopedModalHandler handler([](QDialog& dialog) {
        EXPECT_EQ(cell(0, TselectLayout::ColDescription), lang(1104));
        Q_EMIT selectLayout().textGrid()->cellDoubleClicked(0, TselectLayout::ColShown);
        EXPECT_EQ(cell(0, TselectLayout::ColShown), lang(2330));
        EXPECT_EQ(cell(0, TselectLayout::ColDescription), lang(1104));
        rightClick(0, TselectLayout::ColShown, QStringLiteral("pop2331"));
        EXPECT_EQ(cell(0, TselectLayout::ColShown), lang(2331));
        EXPECT_EQ(cell(0, TselectLayout::ColDescription), lang(1104));
        static_cast<TselectLayout&>(dialog).cancelClick();
        return dialog.result();
    });
    EXPECT_EQ(selectLayout().runNew(0, 0, symbol), 2);
}

TEST_F(SelectLayoutTest, TheTitleNamesTheLayoutObjectByTheGrammarOfTheInterfaceLanguage)
{
    struct Case {
        int language;
        QString title;
    };
    const Case cases[] = {
        { 1, QStringLiteral("Redigera layoutobjekt") }, // a noun inside a Swedish title is lower case
        { 2, QStringLiteral("Edit Layout object") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        programSettings().languageIndex = c.language;
        destroySelectLayout();
        EXPECT_EQ(selectLayout().windowTitle(), c.title);
    }
}
