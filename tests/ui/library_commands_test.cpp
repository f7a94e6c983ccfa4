// The library commands of the symbol editor: choosing an object from the list opens it in the
// editor, and storing writes the editor's drawing into the library and marks it changed; the
// library tree's copy and paste of a drawing header; a library opened for editing while the
// library search window stays open.
#include "editor/click_state_machine.h"
#include "editor/editor_commands.h"
#include "editor/symbol_editor_open.h"
#include "editor/tool_setters.h"
#include "editor/undo_steps.h"
#include "formats/library/drawing_head_properties.h"
#include "formats/library/symbib_container.h"
#include "formats/library/symbib_layout_symbols.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_fixture.h"
#include "formats/library_objects_fixture.h"
#include "model/copy_buffer_a.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "model/undo_list.h"
#include "render/drawing_surface.h"
#include "render/library_tree.h"
#include "render/output_modes.h"
#include "render/page_view.h"
#include "render/status_panels.h"
#include "render/text_drawing.h"
#include "render/transforms.h"
#include "session/session_services.h"
#include "session/symbib_library_edit.h"
#include "session/symbib_session.h"
#include "support/print_project.h"
#include "support/shipped_language.h"
#include "support/shown_numbers.h"
#include "support/symbol_editor_fixture.h"
#include "support/ui_session_services.h"
#include "support/visible_windows.h"
#include "support/wait_for.h"
#include "ui/library/drawing_head_form.h"
#include "ui/library/layout_variant_text_form.h"
#include "ui/library/library_commands.h"
#include "ui/library/library_symbol_commands.h"
#include "ui/library/search_symbib_form.h"
#include "ui/library/symbol_properties_form.h"
#include "ui/main_window_widget.h"
#include "ui/modal_runner.h"
#include "ui/number_edit.h"
#include "ui/pages/page_commands.h"
#include "ui/pages/project_tree_view.h"
#include "ui/pages/ptree_form.h"
#include "ui/shell/command_dispatch.h"
#include "ui/shell/main_form_popups.h"
#include "ui/shell/main_window.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/session_services_ui.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <tuple>

namespace
{

class LibraryCommands : public SymbolEditorLibraryTest
{
protected:
    void SetUp() override
    {
        SymbolEditorLibraryTest::SetUp();
        coil = addSymbol(1, newHeader(140, QStringLiteral("COIL")), 1);
        lamp = addSymbol(1, newHeader(140, QStringLiteral("LAMP")), 1);
        symbolBib_v200 h = newHeader(140, QStringLiteral("RELAY"));
        relay = symbibSlot(1).entryCount();
        h.start_E1[1] = qint32(symbib_append_variant_block(
            1, relay, 1, h, { element(133, 0, 0, QStringLiteral("-K")), element(1, 0, 0) }));
        addObject(1, h);
    }

    // A new library "parts" saved into `folder`, with nothing open afterwards; its save options.
    symbibSaveOptions savedNewLibrary(const QTemporaryDir& folder)
    {
        symbibSaveOptions o;
        o.isNew = true;
        o.folder = folder.path() + QLatin1Char('/');
        o.name = QStringLiteral("parts");
        EXPECT_EQ(symbib_save_container(o), SymbibSaveResult::Saved);
        resetAll();
        return o;
    }

    qint32 coil = 0;
    qint32 lamp = 0;
    qint32 relay = 0;
};

TEST_F(LibraryCommands, TheChosenObjectOpensAndIsStoredBack)
{
    QStringList offered;
    ScopedModalHandler choose([&](QDialog& dialog) {
        auto& input = dynamic_cast<QInputDialog&>(dialog);
        offered = input.comboBoxItems();
        input.setTextValue(QStringLiteral("LAMP"));
        return int(QDialog::Accepted);
    });

    symbib_open_symbol_command();

    EXPECT_EQ(
        offered, (QStringList { QStringLiteral("COIL"), QStringLiteral("LAMP"), QStringLiteral("RELAY") }));
    EXPECT_EQ(symbolEditor().openSymbibObjekt, lamp);
    EXPECT_EQ(openSymbibObjectType, 140);

    // The lamp's drawing has a graphic and a text of kind 7, no designation: the store refuses.
    symbib_store_symbol_command();
    EXPECT_EQ(messages.errors, (QList<int> { 875, 922 }));
    EXPECT_FALSE(doc().modified);
}

// A double click on another symbol's variant while the symbol open cannot be stored: the editor
// keeps the symbol it shows, and the tree shows that symbol's variant selected again, not the
// node clicked.
TEST_F(LibraryCommands, AnOpenRefusedByTheStoreSelectsTheOpenSymbolAgain)
{
    const ScopedUiSessionServices services;
    symbib_tree_rebuild();
    ASSERT_TRUE(symbib_oppnaSymbol(true, false, lamp, 1));
    // The lamp has no designation: its store refuses.
    symbib_set_changed(true);
    ASSERT_TRUE(symbib_tree_select(coil, 1));
    symbib_tree_decode(libraryTree().selected);

    symbib_tree_open_selected();

    EXPECT_EQ(messages.errors, (QList<int> { 875, 922 }));
    EXPECT_EQ(symbolEditor().openSymbibObjekt, lamp);
    EXPECT_EQ(libraryTree().selected, libraryTree().nodes.root(1)->child(140)->child(lamp)->child(1));
}

// A new symbol stores the symbol open in the editor first: a store that refuses stops the
// command before its dialog shows, and nothing is made.
TEST_F(LibraryCommands, ANewSymbolIsRefusedWhileTheOpenSymbolCannotBeStored)
{
    const ScopedUiSessionServices services;
    ASSERT_TRUE(symbib_oppnaSymbol(true, false, lamp, 1));
    // The lamp has no designation: its store refuses.
    symbib_set_changed(true);
    const int before = symbibSlot(1).entryCount();
    bool dialogShown = false;
    ScopedModalHandler answer([&](QDialog&) {
        dialogShown = true;
        return 2;
    });

    symbib_new_symbol_command();

    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(messages.errors, (QList<int> { 875, 922 }));
    EXPECT_EQ(symbibSlot(1).entryCount(), before);
    EXPECT_EQ(symbolEditor().openSymbibObjekt, lamp);
}

// A variant above the first erased whole in the editor and stored is removed from the library:
// the editor, which showed it, closes with its undo steps, and the tree shows the symbol.
TEST_F(LibraryCommands, AVariantStoredEmptyIsRemovedAndTheEditorCloses)
{
    const qint32 lamp2 = addSymbol(1, newHeader(140, QStringLiteral("LAMP2")), 2);
    symbib_tree_rebuild();
    ASSERT_TRUE(symbib_oppnaSymbol(true, false, lamp2, 2));
    OpenPageState& page = doc().openPage;
    for (int i = 1; i < page.objektNasta; ++i)
        page.e_gfx[i].aktiv = page.e_gfx[i].typ == 16; // the origin mark stays
    for (int i = page.textStart; i < page.textNasta; ++i)
        page.e_txt[i].Aktiv = false;
    symbib_set_changed(true);
    undoList().resize(3); // the steps of the erase

    symbib_store_symbol_command();

    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.value(0);
    EXPECT_EQ(symbibSlot(1).index[size_t(lamp2)].start_E1[2], 0);
    EXPECT_NE(symbibSlot(1).index[size_t(lamp2)].start_E1[1], 0);
    EXPECT_EQ(symbolEditor().openSymbibObjekt, 0);
    EXPECT_EQ(openSymbibObjectType, 0);
    EXPECT_LE(undoRecordCount(), 1) << "no step of the removed variant is offered";
    EXPECT_EQ(libraryTree().selected, libraryTree().nodes.root(1)->child(140)->child(lamp2));
}

TEST_F(LibraryCommands, AStoredObjectMarksTheLibraryChanged)
{
    ScopedModalHandler choose([](QDialog& dialog) {
        dynamic_cast<QInputDialog&>(dialog).setTextValue(QStringLiteral("RELAY"));
        return int(QDialog::Accepted);
    });
    symbib_open_symbol_command();
    ASSERT_EQ(symbolEditor().openSymbibObjekt, relay);

    symbib_store_symbol_command();

    EXPECT_TRUE(messages.errors.isEmpty());
    EXPECT_TRUE(doc().modified);
    std::vector<symbolFil> stored;
    ASSERT_TRUE(symbib_read_variant(1, relay, 1, stored));
    EXPECT_EQ(stored.size(), 3u); // the symbol's own element, its designation and the graphic
}

// Storing the object open in the editor, by its own command or by saving the library, says so in
// the status bar.
TEST_F(LibraryCommands, StoringTheOpenObjectSaysSoInTheStatusBar)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    openSymbibPath = folder.filePath(QStringLiteral("editing.qld"));
    // The save wants the library's default units.
    const qint32 metre = addUnit(1, QStringLiteral("m"), QStringLiteral("metre"));
    symbibSlot(1).index[0].start_E1[2] = symbibSlot(1).index[0].start_E1[4] = metre;
    languageFilePath = shippedLanguageFile();
    programSettings().languageIndex = 2;
    ASSERT_TRUE(lang_test_file(languageFilePath));
    const QString note
        = QStringLiteral("RELAY stored in the library %1.").arg(QDir::toNativeSeparators(openSymbibPath));
    const std::pair<const char*, void (*)()> commands[] = {
        { "store the object", symbib_store_symbol_command },
        { "save", menu_sparaClick },
    };
    {
        ScopedModalHandler choose([](QDialog& dialog) {
            dynamic_cast<QInputDialog&>(dialog).setTextValue(QStringLiteral("RELAY"));
            return int(QDialog::Accepted);
        });
        symbib_open_symbol_command();
    }
    ASSERT_EQ(symbolEditor().openSymbibObjekt, relay);
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        symbib_set_changed(true);
        statusPanels().setText(kStatusNotePanel, QString());

        command();

        EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.value(0);
        EXPECT_EQ(statusPanels().text(kStatusNotePanel), note);
    }
    EXPECT_TRUE(QFileInfo::exists(openSymbibPath)) << "the save wrote the library";
    languageFilePath.clear();
    programSettings().languageIndex = kLanguageIndexUnset;
}

TEST_F(LibraryCommands, CancellingTheListOpensNothing)
{
    ScopedModalHandler cancel([](QDialog&) { return int(QDialog::Rejected); });
    symbib_open_symbol_command();
    EXPECT_EQ(symbolEditor().openSymbibObjekt, 0);
    symbib_store_symbol_command();
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(LibraryCommands, ANewSymbolIsCreatedFromThePropertiesDialogOpenedAndStored)
{
    struct Case {
        const char* name;
        int typeItem; // the row chosen in the type list
        qint32 typ;
        QString symbolName; // empty: the dialog is cancelled
        double size;
    };
    const Case cases[] = {
        { "a terminal", 2, 142, QStringLiteral("x1"), 40 },
        { "a cross reference symbol", 11, 158, QStringLiteral("REF"), 100 },
        { "cancelled, no symbol", 0, 0, {}, 100 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = symbibSlot(1).entryCount();
        symbolEditor() = {};
        doc().modified = false;
        bool tabsHidden = false;
        ScopedModalHandler answer([&](QDialog& dialog) {
            auto& form = dynamic_cast<Tsymbib_symbol&>(dialog);
            tabsHidden = !form.pages()->isTabVisible(2) && !form.pages()->isTabVisible(3);
            if (c.symbolName.isEmpty())
                return 2;
            form.typeBox()->setCurrentIndex(c.typeItem);
            form.nameEdit()->setText(c.symbolName);
            form.descriptionEdit()->setText(QStringLiteral("made here"));
            form.xSizeEdit()->setValue(c.size);
            form.okClick();
            return form.result();
        });

        symbib_new_symbol_command();

        EXPECT_TRUE(tabsHidden);
        if (c.symbolName.isEmpty()) {
            EXPECT_EQ(symbibSlot(1).entryCount(), before);
            EXPECT_EQ(symbolEditor().openSymbibObjekt, 0);
            continue;
        }
        const qint32 id = before;
        ASSERT_EQ(symbibSlot(1).entryCount(), before + 1);
        const symbolBib_v200 h = symbib_get_symbolBib(1, id);
        EXPECT_EQ(h.symbolNamn, c.symbolName.toUpper());
        EXPECT_EQ(h.beskrivning[0], QStringLiteral("made here"));
        EXPECT_EQ(h.edit_XSize, qRound(c.size * 10000));
        EXPECT_EQ(h.edit_gridSetting, 25000);
        EXPECT_EQ(symbib_get_index_typ(1, id), c.typ);
        EXPECT_EQ(symbolEditor().openSymbibObjekt, id);
        EXPECT_TRUE(doc().modified);
        symbib_store_symbol_command();
        EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.first();
    }
    destroySymbolPropertiesForm();
}

// The drawing area's width typed with a comma, as a user whose separator is a comma does, on a
// desktop whose separator is a point: the symbol is 50.5 mm wide, not 505 mm.
TEST_F(LibraryCommands, ANewSymbolsWidthTypedWithACommaIsReadAsADecimal)
{
    const ScopedDesktopLocale desktop(QLocale::c());
    const int before = symbibSlot(1).entryCount();
    symbolEditor() = {};
    ScopedModalHandler answer([&](QDialog& dialog) {
        auto& form = dynamic_cast<Tsymbib_symbol&>(dialog);
        form.nameEdit()->setText(QStringLiteral("SPOLE"));
        form.xSizeEdit()->selectAll();
        QTest::keyClicks(form.xSizeEdit(), QStringLiteral("50,5"));
        form.okClick();
        return form.result();
    });
    symbib_new_symbol_command();

    ASSERT_EQ(symbibSlot(1).entryCount(), before + 1);
    EXPECT_EQ(symbib_get_symbolBib(1, before).edit_XSize, 505000);
    destroySymbolPropertiesForm();
}

// Makes a new symbol of `kind` through its properties dialog, `size` mm wide and high.
void newSymbolOfSize(qint32 kind, const QString& name, double size)
{
    ScopedModalHandler answer([&](QDialog& dialog) {
        auto& form = dynamic_cast<Tsymbib_symbol&>(dialog);
        form.nameEdit()->setText(name);
        form.xSizeEdit()->setValue(size);
        form.ySizeEdit()->setValue(size);
        form.okClick();
        return form.result();
    });
    symbib_new_symbol_command(kind);
}

// The pixels of the drawing surface inside `box` that are not the background's.
int inkIn(const QRect& box)
{
    const QImage& image = drawingSurface().image();
    const QRgb background = QRgb(programSettings().computerSetting.color32_background | 0xff000000u);
    int ink = 0;
    for (int y = std::max(box.top(), 0); y <= std::min(box.bottom(), image.height() - 1); ++y)
        for (int x = std::max(box.left(), 0); x <= std::min(box.right(), image.width() - 1); ++x)
            ink += image.pixel(x, y) != background ? 1 : 0;
    return ink;
}

// The symbol editor drawn on an 800 x 600 surface in black on white, with the project font
// measured; the settings as they were afterwards.
class DrawnSymbolEditor
{
public:
    DrawnSymbolEditor()
    {
        make_sincos_tables();
        measure_project_font_table();
        programSettings().computerSetting.color32_background = 0xffffff;
        programSettings().computerSetting.color32_foreground = 0;
        resize_page_view(800, 600);
    }
    ~DrawnSymbolEditor()
    {
        programSettings().computerSetting = m_settings;
        free_project_font_table();
    }

private:
    computerSettingRecord_Memory m_settings = programSettings().computerSetting;
};

// The smallest new contact has its designation 10 mm left of the origin in the middle of its
// 20 mm object area, right-aligned, so wholly left of the area: the editor shows it when the
// symbol opens, a zoom step draws it larger, and the whole view brings it back.
TEST_F(LibraryCommands, TheSymbolEditorShowsAndZoomsToADesignationOutsideTheObjectArea)
{
    const DrawnSymbolEditor drawn;
    newSymbolOfSize(141, QStringLiteral("NARROW"), 20);
    ASSERT_GT(symbolEditor().openSymbibObjekt, 0);
    const OpenPageState& page = doc().openPage;
    int designation = -1;
    for (int i = 0; i < page.textNasta; ++i)
        if (page.e_txt[i].Aktiv && page.e_txt[i].RefID == 133)
            designation = i;
    ASSERT_GE(designation, 0);
    ASSERT_LT(page.e_txt[designation].X1, doc().pageSetting.ritningsHuvudX / 2);

    // Where the right-aligned text stands on the surface: left of its anchor, about three of its
    // heights long, short of the area's edge at the anchor.
    const textRecord& text = page.e_txt[designation];
    const auto textBox = [&text] {
        return QRect(world_to_device_point(text.X1 - 3 * text.Size, text.Y1 - text.Size),
            world_to_device_point(text.X1 - text.Size / 4, text.Y1 + text.Size));
    };
    const QRect surface(0, 0, 800, 600);
    const QRect opened = textBox();
    EXPECT_TRUE(surface.contains(opened)) << opened.x() << "," << opened.y();
    const int shown = inkIn(opened);
    EXPECT_GT(shown, 0);

    const long double scale = renderState().zoomFactor;
    zoom_in_step();
    EXPECT_LT(renderState().zoomFactor, scale);
    EXPECT_GT(inkIn(textBox()), shown);

    zoom_e();
    EXPECT_EQ(renderState().zoomFactor, scale);
    EXPECT_EQ(textBox(), opened);
    EXPECT_EQ(inkIn(opened), shown);
    destroySymbolPropertiesForm();
}

// The open symbol's drawing area narrowed in its properties dialog (the library tree's
// Properties): the editor shows the new area at once, its view fitted to it, as a fresh open
// draws it, not the old area until the next zoom.
TEST_F(LibraryCommands, ANarrowedDrawingAreaIsShownAtOnce)
{
    const DrawnSymbolEditor drawn;
    newSymbolOfSize(140, QStringLiteral("WIDE"), 100);
    const qint32 id = symbolEditor().openSymbibObjekt;
    ASSERT_GT(id, 0);
    libraryTree().sel = SymbibTreeSelection { nullptr, 3, id, 1, 0 };
    {
        ScopedModalHandler answer([](QDialog& dialog) {
            auto& form = dynamic_cast<Tsymbib_symbol&>(dialog);
            form.xSizeEdit()->setValue(20);
            form.okClick();
            return form.result();
        });
        pop_2_propClick();
    }
    ASSERT_EQ(symbolEditor().openSymbibObjekt, id);
    EXPECT_EQ(doc().pageSetting.ritningsHuvudX, 200000);
    const ViewRect view = shown_view();
    const QImage shown = drawingSurface().image().copy();

    ASSERT_TRUE(symbib_oppnaSymbol(false, false, id, 1));
    const ViewRect fresh = shown_view();
    EXPECT_EQ(std::tie(view.leftX, view.topY, view.rightX, view.bottomY),
        std::tie(fresh.leftX, fresh.topY, fresh.rightX, fresh.bottomY));
    EXPECT_TRUE(drawingSurface().image() == shown);
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.value(0);
    destroySymbolPropertiesForm();
}

// A new layout symbol, made with the add item of the layout symbols' group, opens in the symbol
// editor on its first variant, as a new symbol does; the library tree shows it selected, not the
// symbol open before.
TEST_F(LibraryCommands, ANewLayoutSymbolOpensInTheSymbolEditor)
{
    symbib_tree_rebuild();
    ASSERT_TRUE(symbib_oppnaSymbol(true, false, coil, 1));
    ASSERT_NE(libraryTree().selected, nullptr);
    ASSERT_EQ(libraryTree().selected->parent->data, coil);
    ScopedModalHandler answer([](QDialog& dialog) {
        auto& form = dynamic_cast<Tsymbib_symbol&>(dialog);
        form.nameEdit()->setText(QStringLiteral("PLATE"));
        form.okClick();
        return form.result();
    });
    constexpr int kLayoutSymbolGroup = 6;
    const qint32 id = symbibPop_addClick(kLayoutSymbolGroup);
    ASSERT_GT(id, 0);
    EXPECT_EQ(symbib_get_index_typ(1, id), symbibTyp_layoutSymbol);
    EXPECT_EQ(symbolEditor().openSymbibObjekt, id);
    EXPECT_EQ(symbolEditor().openSymbibVariant, 1);
    EXPECT_EQ(openSymbibObjectType, symbibTyp_layoutSymbol);
    const SymbibTreeNode* selected = libraryTree().selected;
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected, libraryTree().nodes.root(6)->child(id)->child(1)); // its first variant
    EXPECT_TRUE(messages.errors.isEmpty());
    destroySymbolPropertiesForm();
}

// The library tree in the tree window, with its popups, over the library open for editing.
class LibraryTreeCommands : public SymbolEditorLibraryTest
{
protected:
    void SetUp() override
    {
        SymbolEditorLibraryTest::SetUp();
        // The library lookups of the dialogs reach slot 1 as start-up connects them.
        installSymbibSlotAccess();
        setMainWindowWidget(&m_form);
        // The popup items run their commands as start-up connects them.
        install_command_dispatch(m_form);
        ASSERT_TRUE(attach_project_tree_views(m_form));
        m_form.show_pTree_form(false);
        m_form.treeForm()->resize(300, 500);
    }
    void TearDown() override
    {
        m_form.treeForm()->hide();
        symbib_tree_clear();
        destroyDrawingHeadForm();
        setMainWindowWidget(nullptr);
        SymbolEditorLibraryTest::TearDown();
    }
    QTreeWidget* tree() const { return m_form.treeForm()->projektMMTree; }
    // A right click on the node's item; its popup is closed again, its items stay armed.
    void rightClick(SymbibTreeNode* node, const char* popup)
    {
        ProjectTreeView* view = tree()->findChild<ProjectTreeView*>();
        QTreeWidgetItem* item = view->itemOf(node);
        ASSERT_NE(item, nullptr);
        tree()->scrollToItem(item);
        view->mouseDown(Qt::RightButton, tree()->visualItemRect(item).center());
        QMenu* menu = main_form_popups(m_form).menu(QLatin1String(popup));
        ASSERT_NE(menu, nullptr);
        menu->hide();
    }
    void trigger(const char* item) { main_form_popups(m_form).item(QLatin1String(item))->trigger(); }

    TMain_form m_form;
};

// Copy on a drawing header's node and Paste on the drawing headers' group make a new header of
// the name typed into its dialog, with the copied header's page type and drawing.
TEST_F(LibraryTreeCommands, ADrawingHeaderCopiedInTheTreeIsPastedWithItsDrawing)
{
    symbolBib_v200 a4 = newHeader(symbibTyp_pageFormat, QStringLiteral("A4"));
    a4.edit_XSize = 2970000;
    a4.edit_ySize = 2100000;
    const qint32 pageFormat = addObject(1, a4);
    drawingHeadProperties frame = drawing_head_defaults(1, pageFormat);
    frame.name = QStringLiteral("FRAME A4");
    drawingHeadGraphics drawing;
    drawing.pasted = true;
    symbolFil border = element(2, 0, 10000);
    border.x2 = 2970000;
    border.y2 = 10000;
    drawing.block1 = { border, element(7, 50000, 50000, QStringLiteral("Plant")) };
    const qint32 original = drawing_head_store(0, frame, QDateTime::currentDateTime(), drawing);
    ASSERT_GE(original, 2);
    symbib_tree_rebuild();
    SymbibTreeNode* headers = libraryTree().nodes.root(13);
    ASSERT_NE(headers, nullptr);

    rightClick(headers->child(1)->child(original), "ritHnew_Pop");
    trigger("ritHnew_Pop_k");
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.first();

    const qint32 next = symbibSlot(1).entryCount();
    QString offeredName;
    ScopedModalHandler paste([&offeredName](QDialog& dialog) {
        auto* form = qobject_cast<TritH_prop*>(&dialog);
        if (!form)
            return 2;
        offeredName = form->nameEdit()->text();
        form->nameEdit()->setText(QStringLiteral("FRAME COPY"));
        form->okClick();
        return form->result();
    });
    rightClick(headers, "symbibPop");
    trigger("symbibPop_paste");

    EXPECT_EQ(offeredName, QStringLiteral("FRAME A4"));
    ASSERT_EQ(symbibSlot(1).entryCount(), next + 1) << "no header was pasted";
    const symbolBib_v200 pasted = symbib_get_symbolBib(1, next);
    EXPECT_EQ(pasted.typ, symbibTyp_drawingHeader);
    EXPECT_EQ(pasted.symbolNamn, QStringLiteral("FRAME COPY"));
    EXPECT_EQ(pasted.info_symID, 1);
    std::vector<symbolFil> copied, stored;
    ASSERT_TRUE(symbib_read_variant(1, original, 1, stored));
    ASSERT_TRUE(symbib_read_variant(1, next, 1, copied));
    ASSERT_EQ(copied.size(), stored.size());
    for (size_t k = 0; k < stored.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(copied[k].typ, stored[k].typ);
        EXPECT_EQ(QPoint(copied[k].x2, copied[k].y2), QPoint(stored[k].x2, stored[k].y2));
        EXPECT_EQ(copied[k].text, stored[k].text);
    }
    EXPECT_TRUE(doc().modified);
}

// The copy item of a deleted object is disabled (a page format's, unit's or group's stays); a copy that fails all
// the same keeps what buffer A held, so the header copied before still pastes.
TEST_F(LibraryTreeCommands, ADeletedObjectOffersNoCopyAndAFailedCopyKeepsTheBuffer)
{
    symbolBib_v200 a4 = newHeader(symbibTyp_pageFormat, QStringLiteral("A4"));
    a4.status = 2;
    const qint32 pageFormat = addObject(1, a4);
    drawingHeadProperties frame = drawing_head_defaults(1, pageFormat);
    frame.name = QStringLiteral("FRAME");
    const qint32 kept = drawing_head_store(0, frame, QDateTime::currentDateTime());
    frame.name = QStringLiteral("OLD FRAME");
    const qint32 deleted = drawing_head_store(0, frame, QDateTime::currentDateTime());
    frame.status = 2;
    ASSERT_EQ(drawing_head_store(deleted, frame, QDateTime::currentDateTime()), deleted);
    ASSERT_GE(kept, 2);
    ASSERT_GT(deleted, kept);
    // A withdrawn unit and component group are copied all the same.
    symbolBib_v200 metre = newHeader(symbibTyp_unit, QStringLiteral("m"));
    metre.status = 2;
    const qint32 unit = addObject(1, metre);
    symbolBib_v200 relays = newHeader(symbibTyp_componentGroup, QStringLiteral("RLY"));
    relays.status = 2;
    const qint32 group = addObject(1, relays);
    // A withdrawn wire type is neither copied nor edited: its dialog serves the others.
    symbolBib_v200 wire = newHeader(symbibTyp_wireType, QStringLiteral("H07V-K"));
    wire.status = 2;
    const qint32 wireType = addObject(1, wire);
    symbib_tree_rebuild();
    SymbibTreeNode* wireNode = nullptr;
    for (const auto& maker : libraryTree().nodes.root(12)->children)
        if (SymbibTreeNode* n = maker->child(wireType))
            wireNode = n;
    ASSERT_NE(wireNode, nullptr);
    rightClick(wireNode, "wirePop");
    EXPECT_FALSE(main_form_popups(m_form).item(QLatin1String("wirePop_E"))->isEnabled());
    SymbibTreeNode* headers = libraryTree().nodes.root(13)->child(1);
    ASSERT_NE(headers, nullptr);

    struct Case {
        SymbibTreeNode* node;
        const char* popup;
        const char* item;
        bool enabled;
    };
    const Case cases[] = { { headers->child(kept), "ritHnew_Pop", "ritHnew_Pop_k", true },
        { headers->child(deleted), "ritHnew_Pop", "ritHnew_Pop_k", false },
        { libraryTree().nodes.root(15)->child(pageFormat), "pFormatPop", "pFormatPop_k", true },
        { libraryTree().nodes.root(11)->child(unit), "enhetPop", "enhetPop_k", true },
        { libraryTree().nodes.root(5)->child(group), "groupPop2", "groupPop2_K", true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item + std::to_string(c.enabled));
        rightClick(c.node, c.popup);
        EXPECT_EQ(main_form_popups(m_form).item(QLatin1String(c.item))->isEnabled(), c.enabled);
    }

    rightClick(headers->child(kept), "ritHnew_Pop");
    trigger("ritHnew_Pop_k");
    ASSERT_TRUE(messages.errors.isEmpty());
    const std::vector<copyRecord_Memory> copied = copyBufferA();
    ASSERT_FALSE(copied.empty());
    // The copy command reached with the deleted header selected.
    rightClick(headers->child(deleted), "ritHnew_Pop");
    m_form.panelButtonClick(2032);
    EXPECT_EQ(messages.errors, QList<int> { 308 });
    EXPECT_EQ(copyBufferA(), copied);
}

// A layout symbol's variant renamed from the tree while the editor holds it with changes not yet
// stored: the changes go into the library first and the new text through the editor, so that
// the editor's next store keeps both.
TEST_F(LibraryTreeCommands, AVariantRenamedWhileOpenWithChangesKeepsTheNameAndTheChanges)
{
    installSessionServices(&sessionServicesUi());
    const layoutSymHeader header { QStringLiteral("K1"), QStringLiteral("contactor"), 400000, 200000, 25000,
        true, 0, 0 };
    const qint32 id = layoutSym_spara(1, 0, 0, header, true, QDateTime::currentDateTime());
    ASSERT_GE(id, 2);
    symbib_tree_rebuild();
    ASSERT_TRUE(symbib_oppnaSymbol(true, false, id, 1));
    // The change in the editor: the designation text made taller.
    textRecord* designation = nullptr;
    for (int i = doc().openPage.textStart; i < doc().openPage.textNasta; ++i) {
        if (doc().openPage.e_txt[i].Aktiv && doc().openPage.e_txt[i].RefID == 133)
            designation = &doc().openPage.e_txt[i];
    }
    ASSERT_NE(designation, nullptr);
    designation->Size = 30000;
    symbib_set_changed(true);

    ScopedModalHandler rename([](QDialog& dialog) {
        auto& form = dynamic_cast<TeditSymLayoutU&>(dialog);
        form.textEdit()->setText(QStringLiteral("Top view"));
        form.okClick();
        return form.result();
    });
    SymbibTreeNode* node = libraryTree().nodes.root(6)->child(id);
    messages.answer = 1; // "Store the changes?" Yes
    rightClick(node->child(1), "layoutSymPop3");
    trigger("layoutSymPop3_E");
    EXPECT_EQ(messages.questions, QList<int> { 43 });
    EXPECT_TRUE(messages.errors.isEmpty());
    EXPECT_EQ(symbolEditor().openSymbibObjekt, id);
    EXPECT_EQ(symbolEditor().openSymbibVariant, 1);

    symbib_store_symbol_command(); // "Store the object"
    std::vector<symbolFil> stored;
    ASSERT_TRUE(symbib_read_variant(1, id, 1, stored));
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored[0].text, QStringLiteral("Top view"));
    const auto taller
        = std::find_if(stored.begin(), stored.end(), [](const symbolFil& e) { return e.typ == 133; });
    ASSERT_NE(taller, stored.end());
    EXPECT_EQ(taller->textH, 30000);
    EXPECT_EQ(libraryTree().nodes.root(6)->child(id)->child(1)->text, QStringLiteral("Top view"));
    installSessionServices(nullptr);
    destroyEditSymLayoutU();
}

namespace
{

// A layout symbol K1 with two variants, the second open in the symbol editor with a change not
// yet stored (its designation text made taller); the tree built. Gives the symbol's id.
qint32 layoutSymbolWithAChangedSecondVariant()
{
    const layoutSymHeader header { QStringLiteral("K1"), QStringLiteral("contactor"), 400000, 200000, 25000,
        true, 0, 0 };
    const qint32 id = layoutSym_spara(1, 0, 0, header, true, QDateTime::currentDateTime());
    int variant = 0;
    EXPECT_EQ(layoutSym_add_variant(1, id, QDateTime::currentDateTime(), variant), 0);
    EXPECT_EQ(variant, 2);
    symbib_tree_rebuild();
    EXPECT_TRUE(symbib_oppnaSymbol(true, false, id, 2));
    for (int i = doc().openPage.textStart; i < doc().openPage.textNasta; ++i) {
        if (doc().openPage.e_txt[i].Aktiv && doc().openPage.e_txt[i].RefID == 133)
            doc().openPage.e_txt[i].Size = 30000;
    }
    symbib_set_changed(true);
    return id;
}

// The height of the designation text stored in variant `variant` of layout symbol `id`; 0 for none.
qint32 storedDesignationHeight(qint32 id, int variant)
{
    std::vector<symbolFil> stored;
    if (!symbib_read_variant(1, id, variant, stored))
        return 0;
    const auto designation
        = std::find_if(stored.begin(), stored.end(), [](const symbolFil& e) { return e.typ == 133; });
    return designation == stored.end() ? 0 : designation->textH;
}

} // namespace

// A layout symbol's variant erased in the tree while the editor shows it with changes: the
// question to store them comes first; the erased variant leaves the editor, so that no later
// store writes it back. Cancel keeps the variant and what the editor shows.
TEST_F(LibraryTreeCommands, AVariantErasedWhileOpenInTheEditorIsNotWrittenBack)
{
    const ScopedUiSessionServices services;
    struct Case {
        const char* name;
        int storeAnswer; // to "Store the changes?"
        bool erased;
    };
    const Case cases[] = {
        { "changes stored, then erased", 1, true },
        { "changes dropped, then erased", 2, true },
        { "cancelled", 3, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint32 id = layoutSymbolWithAChangedSecondVariant();
        messages.questions.clear();
        messages.onQuestion
            = [&c](const QuestionWindowContent& q) { return q.questionNr == 43 ? c.storeAnswer : 1; };
        rightClick(libraryTree().nodes.root(6)->child(id)->child(2), "layoutSymPop3");
        trigger("layoutSymPop3_R");
        EXPECT_EQ(messages.questions, c.erased ? (QList<int> { 43, 21 }) : QList<int> { 43 });

        symbib_store_symbol_command(); // "Store the object"

        EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.value(0);
        EXPECT_EQ(symbibSlot(1).index[size_t(id)].start_E1[2] == 0, c.erased);
        EXPECT_EQ(libraryTree().nodes.root(6)->child(id)->children.size(), c.erased ? 1u : 2u);
        EXPECT_EQ(symbolEditor().openSymbibObjekt, c.erased ? 0 : id);
        if (!c.erased) {
            EXPECT_EQ(storedDesignationHeight(id, 2), 30000) << "the editor kept its change";
        }
    }
    messages.onQuestion = nullptr;
}

namespace
{

// The lines the symbol editor shows, as "x1,y1 x2,y2".
QStringList editorLines()
{
    QStringList lines;
    const OpenPageState& page = doc().openPage;
    for (int i = page.objektStart; i < page.objektNasta; ++i)
        if (const objektRecord& e = page.e_gfx[i]; e.aktiv && e.typ == 2)
            lines << QStringLiteral("%1,%2 %3,%4").arg(e.x1).arg(e.y1).arg(e.x2).arg(e.y2);
    return lines;
}

// The variants of layout symbol `id` the library holds.
std::set<int> libraryVariants(qint32 id)
{
    std::set<int> variants;
    for (int v = 1; v <= 8; ++v)
        if (symbibSlot(1).index[size_t(id)].start_E1[size_t(v)] != 0)
            variants.insert(v);
    return variants;
}

// The step the undo list names current.
qint32 currentUndoStep()
{
    copyRecord_Memory header;
    get_undoRecord(0, header);
    return header.y1;
}

} // namespace

// Random sequences over a layout symbol's variants, through the tree's popups and the symbol
// editor's commands: a variant opened, a line drawn, undo, redo, the object stored, a variant
// added, a variant erased (often the one the editor shows, its changes stored or dropped first).
// After every step the editor shows a variant the library holds, or nothing and then offers no
// undo or redo; the library holds the variants the steps left; and each undo or redo gives back
// the lines of the step it makes current.
TEST_F(LibraryTreeCommands, RandomVariantSequencesKeepTheEditorTheUndoListAndTheLibraryAgreed)
{
    const ScopedUiSessionServices services;
    // The undo and redo commands are offered under their captions.
    languageFilePath = shippedLanguageFile();
    programSettings().languageIndex = 2;
    ASSERT_TRUE(lang_test_file(languageFilePath));
    const auto english = qScopeGuard([] {
        languageFilePath.clear();
        programSettings().languageIndex = kLanguageIndexUnset;
    });
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
        const qint32 id = layoutSymbolWithAChangedSecondVariant();
        std::set<int> variants { 1, 2 };
        std::map<qint32, QStringList> drawings { { currentUndoStep(), editorLines() } };
        // An emptied undo list starts the drawings over.
        const auto listRestarted = [&drawings] {
            if (undoRecordCount() <= 1)
                drawings = { { currentUndoStep(), editorLines() } };
        };
        messages.onQuestion
            = [&pick](const QuestionWindowContent& q) { return q.questionNr == 43 ? 1 + pick(2) : 1; };
        std::string log = "seed " + std::to_string(seed) + ":";
        for (int k = 0; k < 24; ++k) {
            const QStringList windows = visibleWindows();
            SymbibTreeNode* symbol = libraryTree().nodes.root(6)->child(id);
            const int variant = *std::next(variants.begin(), pick(int(variants.size())));
            const bool open = symbolEditor().openSymbibObjekt == id;
            switch (pick(7)) {
            case 0:
                log += " open " + std::to_string(variant);
                rightClick(symbol->child(variant), "layoutSymPop3");
                trigger("layoutSymPop3_O");
                drawings = { { currentUndoStep(), editorLines() } };
                break;
            case 1: {
                if (!open)
                    continue;
                const QPoint a(50000 * pick(8), 50000 * pick(4));
                const QPoint b = a + QPoint(50000 * (1 + pick(4)), 0);
                log += " line";
                menu_newGraphics(2);
                for (const QPoint at : { a, b }) {
                    editorState().toolCursorPoint = at;
                    Tavla_Click_Enter(false);
                }
                cancel_tool();
                drawings[currentUndoStep()] = editorLines();
                break;
            }
            case 2:
            case 3: {
                const bool undo = pick(2) == 0;
                set_undo_captions();
                if (!(undo ? undoCommandsState().canUndo : undoCommandsState().canRedo))
                    continue;
                log += undo ? " undo" : " redo";
                undo ? menu_undo() : menu_redo();
                if (const auto known = drawings.find(currentUndoStep()); known != drawings.end()) {
                    EXPECT_EQ(editorLines(), known->second) << log;
                }
                break;
            }
            case 4:
                log += " store";
                symbib_store_symbol_command();
                listRestarted();
                break;
            case 5:
                if (variants.size() == 8)
                    continue;
                log += " new variant";
                rightClick(symbol, "layoutSymPop2");
                trigger("layoutSymPop2_L");
                ASSERT_EQ(libraryVariants(id).size(), variants.size() + 1) << log;
                variants = libraryVariants(id);
                listRestarted();
                break;
            default:
                if (variants.size() < 2)
                    continue;
                log += " erase " + std::to_string(variant)
                    + (open && symbolEditor().openSymbibVariant == variant ? " (open)" : "");
                rightClick(symbol->child(variant), "layoutSymPop3");
                trigger("layoutSymPop3_R");
                variants.erase(variant);
                listRestarted();
                break;
            }
            ASSERT_TRUE(messages.errors.isEmpty()) << log << ": error " << messages.errors.value(0);
            // The windows a step opened are closed again or stand where they stood.
            EXPECT_EQ(visibleWindows().join(u'\n').toStdString(), windows.join(u'\n').toStdString()) << log;
            ASSERT_EQ(libraryVariants(id), variants) << log;
            const SymbolEditorState& editor = symbolEditor();
            ASSERT_TRUE(editor.openSymbibObjekt == 0
                || (editor.openSymbibObjekt == id && variants.count(editor.openSymbibVariant) == 1))
                << log << ": the editor shows variant " << editor.openSymbibVariant;
            if (editor.openSymbibObjekt == 0) {
                set_undo_captions();
                EXPECT_FALSE(undoCommandsState().canUndo || undoCommandsState().canRedo) << log;
                EXPECT_LE(undoRecordCount(), 1) << log;
            }
        }
        // What the editor holds is stored: a variant erased stays erased.
        symbib_store_symbol_command();
        EXPECT_EQ(libraryVariants(id), variants) << log;
    }
    messages.onQuestion = nullptr;
}

// A layout symbol's variant text edited while the editor holds changes: the answer "No" to the
// question to store them drops them, and the new text is stored; Cancel shows no dialog and
// changes nothing, the open variant's node selected again.
TEST_F(LibraryTreeCommands, AVariantTextEditAsksFirstWhatBecomesOfTheEditorsChanges)
{
    const ScopedUiSessionServices services;
    struct Case {
        const char* name;
        int storeAnswer;
        bool renamed;
    };
    const Case cases[] = { { "changes dropped", 2, true }, { "cancelled", 3, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint32 id = layoutSymbolWithAChangedSecondVariant();
        const qint32 heightBefore = storedDesignationHeight(id, 2);
        int dialogs = 0;
        ScopedModalHandler rename([&dialogs](QDialog& dialog) {
            ++dialogs;
            auto& form = dynamic_cast<TeditSymLayoutU&>(dialog);
            form.textEdit()->setText(QStringLiteral("Side view"));
            form.okClick();
            return form.result();
        });
        messages.questions.clear();
        messages.answer = c.storeAnswer;
        rightClick(libraryTree().nodes.root(6)->child(id)->child(2), "layoutSymPop3");
        trigger("layoutSymPop3_E");

        EXPECT_EQ(messages.questions, QList<int> { 43 });
        EXPECT_EQ(dialogs, c.renamed ? 1 : 0);
        EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.value(0);
        std::vector<symbolFil> stored;
        ASSERT_TRUE(symbib_read_variant(1, id, 2, stored));
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(stored[0].text == QStringLiteral("Side view"), c.renamed);
        EXPECT_EQ(storedDesignationHeight(id, 2), heightBefore) << "the dropped change is not stored";
        EXPECT_EQ(symbolEditor().openSymbibObjekt, id);
        EXPECT_EQ(symbolEditor().openSymbibVariant, 2);
        if (!c.renamed) {
            EXPECT_EQ(libraryTree().selected, libraryTree().nodes.root(6)->child(id)->child(2));
        }
    }
    destroyEditSymLayoutU();
}

// The tree lists an object's variants in variant order, whatever their texts: the layout
// variant 1 renamed "Zed" through its Edit stays above variant 2, as a symbol's "Rotated 270°"
// stays below its "Rotated 180°".
TEST_F(LibraryTreeCommands, TheTreeListsAnObjectsVariantsInVariantOrder)
{
    const ScopedUiSessionServices services;
    const qint32 layout = layoutSymbolWithAChangedSecondVariant();
    const qint32 symbol = addObject(1, newHeader(141, QStringLiteral("KM")));
    symbib_tree_rebuild();
    ScopedModalHandler rename([](QDialog& dialog) {
        auto& form = dynamic_cast<TeditSymLayoutU&>(dialog);
        form.textEdit()->setText(QStringLiteral("Zed"));
        form.okClick();
        return form.result();
    });
    messages.answer = 2;
    rightClick(libraryTree().nodes.root(6)->child(layout)->child(1), "layoutSymPop3");
    trigger("layoutSymPop3_E");
    ASSERT_TRUE(messages.errors.isEmpty()) << messages.errors.value(0);

    ProjectTreeView* view = tree()->findChild<ProjectTreeView*>();
    const auto shownVariants = [view](const SymbibTreeNode* object) {
        QList<qint32> shown;
        const QTreeWidgetItem* item = view->itemOf(object);
        for (int i = 0; item && i < item->childCount(); ++i)
            for (const auto& variant : object->children)
                if (view->itemOf(variant.get()) == item->child(i))
                    shown.append(variant->data);
        return shown;
    };
    const SymbibTreeNode* layoutNode = libraryTree().nodes.root(6)->child(layout);
    EXPECT_EQ(layoutNode->child(1)->text, QStringLiteral("Zed"));
    EXPECT_EQ(shownVariants(layoutNode), (QList<qint32> { 1, 2 }));
    EXPECT_EQ(shownVariants(libraryTree().nodes.root(1)->child(141)->child(symbol)),
        (QList<qint32> { 1, 2, 3, 4 }));
    destroyEditSymLayoutU();
}

// New variant, Paste variant and Erase leave the layout symbol's node unfolded and selected, so
// that the variant added or pasted is in sight.
TEST_F(LibraryTreeCommands, VariantCommandsShowTheLayoutSymbolUnfolded)
{
    const layoutSymHeader header { QStringLiteral("K1"), QStringLiteral("contactor"), 400000, 200000, 25000,
        true, 0, 0 };
    const qint32 id = layoutSym_spara(1, 0, 0, header, true, QDateTime::currentDateTime());
    ASSERT_GE(id, 2);
    symbib_tree_rebuild();
    ProjectTreeView* view = tree()->findChild<ProjectTreeView*>();
    const auto symbolNode = [&] { return libraryTree().nodes.root(6)->child(id); };
    messages.answer = 1;
    struct Case {
        const char* popup;
        const char* item;
        int variantClicked; // 0: the symbol's own node
        size_t variantsAfter;
    };
    const Case cases[]
        = { { "layoutSymPop2", "layoutSymPop2_L", 0, 2 }, { "layoutSymPop3", "layoutSymPop3_K", 2, 2 },
              { "layoutSymPop2", "layoutSymPop2_KU", 0, 3 }, { "layoutSymPop3", "layoutSymPop3_R", 1, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        view->itemOf(symbolNode())->setExpanded(false);
        rightClick(c.variantClicked ? symbolNode()->child(c.variantClicked) : symbolNode(), c.popup);
        trigger(c.item);
        EXPECT_TRUE(messages.errors.isEmpty());
        EXPECT_EQ(symbolNode()->children.size(), c.variantsAfter);
        if (QLatin1String(c.item) == QLatin1String("layoutSymPop3_K"))
            continue; // a copy changes nothing in the tree
        EXPECT_EQ(libraryTree().selected, symbolNode());
        EXPECT_TRUE(view->itemOf(symbolNode())->isExpanded());
        EXPECT_EQ(tree()->currentItem(), view->itemOf(symbolNode()));
    }
}

// With the computer setting that keeps the library search window open, the window may stand
// open when a library is opened for editing: the open hides it, since it lists the objects of
// the libraries it was filled from, and it stays hidden.
TEST_F(LibraryCommands, ALibraryOpenedForEditingHidesTheSearchWindowKeptOpen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const symbibSaveOptions o = savedNewLibrary(folder);

    const bool keptBefore = programSettings().computerSetting.keep_searchSymbib_opened;
    programSettings().computerSetting.keep_searchSymbib_opened = true;
    TsearchSymbib& search = searchSymbib();
    search.showModeless(11);
    ASSERT_TRUE(search.isVisible());

    symbib_open_library(o.folder, o.name);

    EXPECT_EQ(openSymbibPath, o.folder + o.name + QStringLiteral(".qld"));
    EXPECT_FALSE(search.isVisible());
    // Nothing brings it back a moment later, as a dialog that hid it would.
    waitPast(300);
    EXPECT_FALSE(search.isVisible());
    destroySearchSymbib();
    symbib_release_edit_lock();
    programSettings().computerSetting.keep_searchSymbib_opened = keptBefore;
}

} // namespace

namespace
{

// A library is read and its tree built under the busy cursor, which is gone once it is open.
TEST_F(LibraryCommands, ALibraryOpensUnderTheBusyCursor)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const symbibSaveOptions o = savedNewLibrary(folder);
    std::optional<Qt::CursorShape> whileOpening;
    const QMetaObject::Connection watch = QObject::connect(&doc(), &ProjectDocument::opened, [&] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        whileOpening = cursor ? cursor->shape() : Qt::ArrowCursor;
    });
    symbib_open_library(o.folder, o.name);
    QObject::disconnect(watch);
    EXPECT_EQ(openSymbibPath, o.folder + o.name + QStringLiteral(".qld"));
    EXPECT_EQ(whileOpening, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    symbib_release_edit_lock();
}

} // namespace
