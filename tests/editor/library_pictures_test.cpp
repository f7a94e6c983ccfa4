// Pictures in the symbol editor: the picker's help topic, list and preview size, placing a
// picture as an undo step of its own, changing its picture or rotation, and stretching it by
// its rotation.
#include "editor/library_element_edit.h"
#include "editor/library_pictures.h"
#include "editor/object_popups.h"
#include "editor/page_pictures.h"
#include "editor/property_dialog_view.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_picture_objects.h"
#include "formats/library/symbib_slot.h"
#include "model/copy_buffer_a.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "model/undo_list.h"
#include "render/open_page_model.h"
#include "render/output_modes.h"
#include "render/picture_cache.h"
#include "support/symbol_editor_fixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// The picker as a test answers it: OK with `choice` and `item`, or cancel.
class ScriptedPicker : public PropertyDialogView
{
public:
    // The picker's result: 1 is OK, and 2, the default, is a cancel, so a test that forgets to set
    // it changes nothing.
    int answer = 2;
    // The library number of the picture to choose; 0 stands for no picture, which the model
    // refuses.
    qint32 choice = 0;
    int item = 0;
    // A copy of the model from each opening, taken before the answer is applied. It therefore
    // shows what the picker preselected, not what the test chose.
    std::vector<TselectE1bitmapModel> shown;

    // The other dialogs answer 2, as if cancelled, so a command that opened one by mistake would
    // go no further than a cancel.
    int showTextProp(TtextPropModel&) override { return 2; }
    int showGfxEgenskaper(TgfxEgenskaperModel&) override { return 2; }
    int showEditBitmap(TeditBitmapModel&) override { return 2; }
    int showSelectE1bitmap(TselectE1bitmapModel& model) override
    {
        shown.push_back(model);
        // The order of the two conditions matters: accept() writes the choice into the model, so
        // it must not run for a cancelled picker. An OK that the model refuses also ends as a
        // cancel.
        if (answer != 1 || !model.accept(choice, item))
            return 2;
        return 1;
    }
};

// Runs the picture commands on an empty library page with the scripted picker in place of the real
// dialog. The library holds one page format and two pictures in use, LOGO and PLAN, stored in that
// order.
class LibraryPicturesTest : public SymbolEditorLibraryTest
{
protected:
    void SetUp() override
    {
        SymbolEditorLibraryTest::SetUp();
        // The copy has to be taken before the folders are changed below, because TearDown puts the
        // settings back from it as a whole.
        m_savedSettings = programSettings();
        set_program_folders(QStringLiteral("/quelt/"));
        programSettings().tempFolder = m_temp.path() + QLatin1Char('/');
        doc().projectSetting.symbolDatabas_A1[1] = QStringLiteral("/libs/Plant.qld");
        // The copy tables, undo list, picture cache and editor state are global and outlive a
        // test. They are emptied here so that counts and row numbers start afresh.
        copyRecordTables() = {};
        reset_undoList();
        clear_bitmap_cache();
        editorState() = {};
        // No view of an earlier test: the redraws of the commands draw nothing here.
        renderState() = {};
        doc().pageSetting.nuSidaTyp = sidaTyp_libraryObject;
        doc().pageSetting.undoFile = QStringLiteral("/quelt/library.undo");
        // Kind 140 on a library page makes this a symbol being edited, for which the picker's help
        // topic is 3911. A test that needs another kind sets it itself.
        openSymbibObjectType = 140;
        m_previous = installPropertyDialogView(&picker);
        // The page format comes first because storePicture() writes its number into every picture
        // it stores.
        pageFormat = addObject(1, newHeader(189, QStringLiteral("A4")));
        logo = storePicture(QStringLiteral("LOGO"), 0);
        plan = storePicture(QStringLiteral("PLAN"), 0);
    }
    void TearDown() override
    {
        // The scripted picker is a member of this fixture, so the global view must stop pointing
        // to it before the fixture is destroyed.
        installPropertyDialogView(m_previous);
        clear_bitmap_cache();
        copyRecordTables() = {};
        editorState() = {};
        selectE1bitmap() = {};
        programSettings() = m_savedSettings;
        SymbolEditorLibraryTest::TearDown();
    }

    // A picture object holding a small PNG, stored the way its dialog stores it.
    qint32 storePicture(const QString& name, qint32 status)
    {
        // The file is named after the picture, so LOGO and PLAN do not overwrite each other's PNG.
        const QString file = m_temp.filePath(name + QStringLiteral(".png"));
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        EXPECT_TRUE(image.save(file, "PNG"));
        bitmapRecord r;
        r.name = name;
        r.pageFormat = pageFormat;
        r.status = status;
        r.file = file;
        int error = 0;
        // Object number 0 asks for a new object, and the number it was given comes back. Saving
        // under an existing number replaces that object instead, as the withdrawn picture below
        // does.
        const qint32 id = bitmap_spara(1, 0, r, true, fixedNow(), error);
        EXPECT_GT(id, 1) << error;
        return id;
    }
    // Puts a picture straight into the open page's table and returns its row in e_bmp. No command
    // is involved, so no undo step is recorded and a test can count just those of the edit it
    // makes.
    static int placePicture(qint32 id, QPoint at, QSize size, qint32 rot)
    {
        bmpRecord b;
        b.aktiv = true;
        b.typ = 12;
        b.x1 = at.x();
        b.y1 = at.y();
        // Both pairs of sizes start equal, and a stretch has to change both.
        b.xSize = b.xVerkligSize = size.width();
        b.ySize = b.yVerkligSize = size.height();
        b.filID = id;
        b.rot = rot;
        return append_bmpRecord(b);
    }
    // The undo kinds of the active entries of the undo list, in order.
    static std::vector<qint32> undoKinds()
    {
        std::vector<qint32> kinds;
        // Entry 0 is the header of the undo list and not a step, so the count starts at 1. The
        // first step recorded is therefore undoList()[1].
        for (size_t i = 1; i < undoList().size(); ++i)
            if (undoList()[i].aktiv)
                kinds.push_back(undoList()[i].undoTyp);
        return kinds;
    }
    static OpenPageState& page() { return doc().openPage; }

    ScriptedPicker picker;
    qint32 pageFormat = 0;
    qint32 logo = 0;
    qint32 plan = 0;

private:
    QTemporaryDir m_temp;
    ProgramSettings m_savedSettings;
    // The view that was installed before the scripted one, put back by TearDown.
    PropertyDialogView* m_previous = nullptr;
};

} // namespace

TEST(LibraryPicturePicker, HelpTopicFollowsTheObjectEdited)
{
    struct Case {
        int pageType;
        qint32 kind;
        int topic;
    };
    const Case cases[] = {
        { 64, 140, 3911 }, { 64, 82, 3911 }, { 64, 149, 3911 }, { 64, 194, 3913 }, { 64, 200, 3912 },
        { 64, 164, 3910 }, // a drawing header
        { 1, 140, 3910 }, // not the symbol editor
    };
    for (const Case& c : cases) {
        // Kind 140 appears twice in the table, with page types 64 and 1, so the trace alone does
        // not tell those two rows apart.
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(select_correct_HelpTopic(c.pageType, c.kind), c.topic);
    }
}

// The smaller of the two ratios scales both sides. 400 x 100 on 200 x 200 takes 0.5 and gives 200
// x 50; the width would reach the far edge, so it becomes 199 while 50 stays. Small pictures are
// enlarged: 50 x 50 on 200 x 100 takes 2, giving 100 x 100, and the height drops to 99.
TEST(LibraryPicturePicker, PreviewFitsOneFactorAndStaysOffTheFarEdges)
{
    struct Case {
        QSize picture;
        QSize surface;
        QSize drawn;
    };
    const Case cases[] = {
        { { 400, 100 }, { 200, 200 }, { 199, 50 } }, { { 100, 400 }, { 200, 200 }, { 50, 199 } },
        { { 50, 50 }, { 200, 100 }, { 100, 99 } }, { { 10, 10 }, { 200, 200 }, { 199, 199 } },
        { { 0, 10 }, { 200, 200 }, { 0, 0 } }, // nothing to draw
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture.width());
        EXPECT_EQ(selectE1bitmap_preview_size(c.picture, c.surface), c.drawn);
    }
}

TEST_F(LibraryPicturesTest, PickerListsThePicturesInUseAndAcceptsOnlyAChoice)
{
    // Stored in use and then saved again under its own number with status 2, which takes it out of
    // the list. Three pictures are in the library, but two rows are expected.
    const qint32 withdrawn = storePicture(QStringLiteral("OLD"), 0);
    int error = 0;
    bitmapRecord r;
    ASSERT_TRUE(bitmap_load(1, withdrawn, r));
    r.status = 2;
    ASSERT_EQ(bitmap_spara(1, withdrawn, r, true, fixedNow(), error), withdrawn);

    TselectE1bitmapModel m;
    const std::vector<LibraryPictureRow> rows = m.pictures();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, logo);
    EXPECT_EQ(rows[0].name, QStringLiteral("LOGO"));
    EXPECT_EQ(rows[1].id, plan);

    m.res_rotation = 90;
    EXPECT_FALSE(m.accept(0, 2)) << "the row of a library without pictures chooses nothing";
    EXPECT_TRUE(m.accept(plan, 3));
    EXPECT_EQ(m.res_bibID, plan);
    // Rotation items count quarter turns, so item 3 gives 3 x 90 = 270 and replaces the 90 set
    // before.
    EXPECT_EQ(m.res_rotation, 270);
    EXPECT_TRUE(m.accept(plan, -1));
    EXPECT_EQ(m.res_rotation, 270) << "no rotation item leaves the rotation";
}

// The two clicks are opposite corners of the rectangle, and the picker is shown once for both.
// They run from right to left so that the ordering of the corners is tested too.
TEST_F(LibraryPicturesTest, APlacedPictureIsAnUndoStepOfItsOwn)
{
    picker.answer = 1;
    picker.choice = plan;
    picker.item = 1;
    editorState().toolMode = 11;
    click_picture_tool({ 300000, 200000 });
    click_picture_tool({ 100000, 500000 });

    ASSERT_EQ(picker.shown.size(), 1u);
    EXPECT_EQ(picker.shown[0].helpContext, 3911);
    EXPECT_EQ(picker.shown[0].rotationItem, 0) << "a new picture starts unturned";
    ASSERT_EQ(page().bmpNasta, 1);
    const bmpRecord& b = page().e_bmp[0];
    EXPECT_TRUE(b.aktiv);
    EXPECT_EQ(b.typ, 12);
    EXPECT_EQ(b.filID, plan);
    EXPECT_EQ(b.rot, 90);
    EXPECT_EQ(QPoint(b.x1, b.y1), QPoint(100000, 200000)) << "the corners are ordered";
    // The sizes are the distances between the clicks: 300000 - 100000 = 200000 across and 500000 -
    // 200000 = 300000 down.
    EXPECT_EQ(QPoint(b.xSize, b.ySize), QPoint(200000, 300000));
    EXPECT_EQ(undoKinds(), std::vector<qint32> { undoTyp_element_created });
    copyRecord_Memory header;
    // Record 0 is the header, and its y1 holds the number of the current step.
    ASSERT_TRUE(get_undoRecord(0, header));
    EXPECT_GE(header.y1, 1) << "the step is the current one";
    // The step carries the library number of the placed picture in specialInfo.
    EXPECT_EQ(undoList()[1].specialInfo, plan);
    EXPECT_TRUE(symbolEditChanged);
    // The tool ends after one picture: mode 0 and a drag start of -1 mean that no first corner is
    // waiting for the next click.
    EXPECT_EQ(editorState().toolMode, 0);
    EXPECT_EQ(editorState().dragStart.x(), -1);
}

// Covers a cancel, an OK with the number of a page format, and an OK with a real picture while a
// picture's own viewing page is open.
TEST_F(LibraryPicturesTest, ACancelledOrUnloadablePictureLeavesNothing)
{
    struct Case {
        const char* name;
        int answer;
        qint32 choice;
        qint32 objectKind;
    };
    const Case cases[] = {
        { "cancelled", 2, 0, 140 },
        { "not a picture", 1, pageFormat, 140 },
        { "a picture on its viewing page", 1, plan, symbibTyp_picture },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openSymbibObjectType = c.objectKind;
        // The flag is global and is cleared for each case. The page and the undo list are not, so
        // each case also relies on the one before having left nothing behind.
        symbolEditChanged = false;
        picker.answer = c.answer;
        picker.choice = c.choice;
        editorState().toolMode = 11;
        click_picture_tool({ 100000, 100000 });
        click_picture_tool({ 200000, 200000 });
        EXPECT_EQ(page().bmpNasta, 0);
        EXPECT_TRUE(undoKinds().empty());
        EXPECT_FALSE(symbolEditChanged);
        EXPECT_EQ(editorState().toolMode, 0);
    }
}

TEST_F(LibraryPicturesTest, EditingRecordsAChangeOnlyWhenThereIsOne)
{
    // The picture starts unturned, so answering with LOGO and item 0 is exactly what it already
    // has.
    const int i = placePicture(logo, { 100000, 100000 }, { 200000, 100000 }, 0);
    picker.answer = 1;
    picker.choice = logo;
    picker.item = 0;
    selectE1bitmap_edit_selected(i);
    ASSERT_EQ(picker.shown.size(), 1u);
    EXPECT_EQ(picker.shown[0].res_bibID, logo) << "the picture shown is preselected";
    EXPECT_TRUE(undoKinds().empty()) << "confirming without a change records nothing";
    EXPECT_FALSE(symbolEditChanged);

    picker.answer = 2;
    selectE1bitmap_edit_selected(i);
    EXPECT_TRUE(undoKinds().empty()) << "a cancelled edit leaves no step";

    picker.answer = 1;
    picker.item = 2;
    selectE1bitmap_edit_selected(i);
    EXPECT_EQ(page().e_bmp[i].rot, 180);
    EXPECT_EQ(page().e_bmp[i].filID, logo);
    // A change is recorded as a pair: the row as it was, then the row as it became, whose kind is
    // raised by kUndoAfterChange. Undo and redo thus each have a record.
    EXPECT_EQ(undoKinds(),
        (std::vector<qint32> { undoTyp_element_changed, undoTyp_element_changed + kUndoAfterChange }));
    EXPECT_EQ(undoList()[1].textRot, 0);
    EXPECT_EQ(undoList()[2].textRot, 180);
    EXPECT_TRUE(symbolEditChanged);

    // The next edit preselects the rotation the picture has.
    picker.answer = 2;
    // Cancelling is enough here, since the picker's copy is taken before the answer; 180 degrees
    // is item 2.
    selectE1bitmap_edit_selected(i);
    EXPECT_EQ(picker.shown.back().rotationItem, 2);
}

// The anchor corner moves round the rectangle with the rotation, and at 90 and 270 the two sizes
// change places. At 90 the anchor is (100000, 300000) and the 300000 x 100000 rectangle is stored
// as 100000 x 300000.
TEST_F(LibraryPicturesTest, AStretchedPictureTakesTheRectangleByItsRotation)
{
    struct Case {
        qint32 rot;
        QPoint corner;
        QSize size;
    };
    // The rectangle (100000, 200000)-(400000, 300000): 300000 wide, 100000 high.
    const Case cases[] = {
        { 0, { 100000, 200000 }, { 300000, 100000 } },
        { 90, { 100000, 300000 }, { 100000, 300000 } },
        { 180, { 400000, 300000 }, { 300000, 100000 } },
        { 270, { 400000, 200000 }, { 100000, 300000 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rot);
        // Each case starts with an empty list, so entry 1 is its own record from before the
        // change. The pictures themselves pile up, each in a row of its own.
        reset_undoList();
        const int i = placePicture(logo, { 0, 0 }, { 10000, 10000 }, c.rot);
        page().e_bmp[i].aktiv = false; // the grip hides it while it is dragged
        editorState().grabbedObject = i;
        // With a picture grabbed and a drag start already set, a single click is the second corner
        // and completes the stretch. The start is the larger corner, so the corners have to be
        // ordered first.
        editorState().dragStart = { 400000, 300000 };
        editorState().toolMode = 11;
        click_picture_tool({ 100000, 200000 });
        const bmpRecord& b = page().e_bmp[i];
        EXPECT_TRUE(b.aktiv);
        EXPECT_EQ(QPoint(b.x1, b.y1), c.corner);
        EXPECT_EQ(QSize(b.xSize, b.ySize), c.size);
        EXPECT_EQ(QSize(b.xVerkligSize, b.yVerkligSize), c.size);
        EXPECT_EQ(undoKinds(),
            (std::vector<qint32> { undoTyp_element_changed, undoTyp_element_changed + kUndoAfterChange }));
        EXPECT_EQ(QPoint(undoList()[1].x1, undoList()[1].y1), QPoint(0, 0)) << "recorded before the change";
    }
}

// The command takes its picture from grabbedObject. The picker's item stays 0, the rotation the
// picture has, so the new library number alone makes the pair of undo records.
TEST_F(LibraryPicturesTest, ThePictureCommandOfTheSymbolEditorChangesThePictureShown)
{
    const int i = placePicture(logo, { 100000, 100000 }, { 200000, 100000 }, 0);
    picker.answer = 1;
    picker.choice = plan;
    editorState().grabbedObject = i;
    click_BMP_properties();
    ASSERT_EQ(picker.shown.size(), 1u);
    EXPECT_EQ(page().e_bmp[i].filID, plan);
    EXPECT_EQ(undoKinds().size(), 2u);
}
