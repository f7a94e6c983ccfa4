// Text objects drawn on the screen bitmap and hit-tested: the ink of every justification and
// turn lands on the line boxes the hit tests use, multi-line blocks advance by their pitch,
// invalid texts are neither drawn nor hit, and the page's texts are drawn, found and grabbed.
#include "golden_image.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "platform/fonts.h"
#include "render/check_display.h"
#include "render/device_output.h"
#include "render/font_metrics.h"
#include "render/list_page_extras.h"
#include "render/output_modes.h"
#include "render/screen_output.h"
#include "render/text_drawing.h"
#include "render/text_fields.h"
#include "support/print_project.h"

#include <QCoreApplication>
#include <QPainter>
#include <gtest/gtest.h>

namespace
{

// Counts the lines of text an output receives.
class TextCounter : public DeviceOutput
{
public:
    void line(int, int, int, int) override { }
    void pixel(int, int) override { }
    void fillPixel(int, int) override { }
    void text(int x, int y, int rotation, const QString&, const QFont&) override
    {
        ++texts;
        last = { x, y };
        lastRotation = rotation;
    }
    int texts = 0;
    QPoint last;
    int lastRotation = 0;
};

// The bounding box of the drawn pixels; empty when nothing is drawn.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kGoldenBackground)
                box |= QRect(x, y, 1, 1);
    return box;
}

const QString kLine = QStringLiteral("MMM");
constexpr int kX = 100000; // world units; 1000 per pixel, so (100, 100) on the bitmap
constexpr int kY = 100000;
constexpr int kHeight = 20000; // capitals 20 pixels high

class TextDrawingTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { measure_project_font_table(); }
    static void TearDownTestSuite() { free_project_font_table(); }
    void SetUp() override
    {
        renderState() = {};
        RenderState& s = renderState();
        s.outputMode = outputMode_screen;
        s.zoomFactor = 1000;
        s.viewBottomY = 200000;
        s.surfaceWidth = 200;
        s.surfaceHeight = 200;
        doc().projectFolder = QStringLiteral("/project");
        clear_open_page_arrays();
    }
    void TearDown() override
    {
        renderState() = {};
        listPageExtras() = {};
        doc().projectFolder.clear();
        clear_open_page_arrays();
    }
    static QImage draw(int rotation, const QString& text, int justification, int x = kX, int y = kY)
    {
        QImage image = blankImage(200, 200);
        ScreenOutput out(image, kGoldenInk);
        textObjekt(out, x, y, kHeight, rotation, text, justification);
        return image;
    }
    static int addText(int typ, const QString& text, int x, int y, int just = 1, int rot = 0)
    {
        textRecord t;
        t.Aktiv = true;
        t.typ = typ;
        t.Text[0] = text;
        t.X1 = x;
        t.Y1 = y;
        t.Size = kHeight;
        t.Just = just;
        t.Rot = rot;
        return append_textRecord(t);
    }
    static void click(int px, int py)
    {
        renderState().hitTestX1 = px;
        renderState().hitTestY1 = py;
    }
};

TEST_F(TextDrawingTest, InkOfEveryJustificationAndTurnLiesOnItsLineBox)
{
    for (int rotation : { 0, 90, 180, 270 }) {
        for (int just = 1; just <= 9; ++just) {
            const QImage image = draw(rotation, kLine, just);
            const std::vector<QRect> boxes = textObjekt_line_boxes(kX, kY, kHeight, rotation, kLine, just);
            ASSERT_EQ(boxes.size(), 1u);
            const QRect ink = inkBox(image);
            const QRect box = boxes[0];
            SCOPED_TRACE(testing::Message() << "rotation " << rotation << " justification " << just);
            ASSERT_FALSE(ink.isEmpty());
            // The box runs one pixel past the ink's far sides (its corners are the ink's edges);
            // turned glyphs may be rasterised a pixel apart.
            const int slack = rotation == 0 ? 0 : 1;
            EXPECT_NEAR(ink.left(), box.left(), slack + (rotation == 180 ? 1 : 0));
            EXPECT_NEAR(ink.top(), box.top(), slack + (rotation == 90 ? 1 : 0));
            EXPECT_NEAR(ink.right() + 1, box.right(), slack + 2);
            EXPECT_NEAR(ink.bottom() + 1, box.bottom(), slack + 2);
        }
    }
    // The insertion point on the block, pixel for pixel: justification 1 puts the capitals' top
    // and the ink's start on it, 9 the capitals' bottom and the ink's end.
    const QRect topLeft = inkBox(draw(0, kLine, 1));
    EXPECT_EQ(topLeft.topLeft(), QPoint(100, 100));
    EXPECT_EQ(topLeft.height(), 20);
    const QRect bottomRight = inkBox(draw(0, kLine, 9));
    EXPECT_EQ(bottomRight.bottomRight(), QPoint(99, 99));
    const QRect middle = inkBox(draw(0, kLine, 5));
    EXPECT_EQ(middle.top(), 90);
    EXPECT_NEAR(middle.center().x(), 100, 1);
}

TEST_F(TextDrawingTest, LinesOfABlockFollowAtTheirPitch)
{
    // One marker: block height H + 1.5 H, centred on the point with justification 4.
    const QString twoLines = kLine + QChar(kTextLineBreak) + kLine;
    std::vector<QRect> boxes = textObjekt_line_boxes(kX, kY, kHeight, 0, twoLines, 4);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].top(), 100 - 25);
    EXPECT_EQ(boxes[1].top(), boxes[0].top() + 30);
    EXPECT_EQ(inkBox(draw(0, twoLines, 4)).top(), 75);
    EXPECT_EQ(inkBox(draw(0, twoLines, 4)).bottom(), 75 + 30 + 19);

    // Two markers in a row: the empty line is skipped but counted in the block height.
    const QString gap = kLine + QChar(kTextLineBreak) + QChar(kTextLineBreak) + kLine;
    boxes = textObjekt_line_boxes(kX, kY, kHeight, 0, gap, 7);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].top(), 100 - 80);
    EXPECT_EQ(boxes[1].top(), 100 - 50);

    // Turned blocks advance across their lines the same way.
    const struct {
        int rotation;
        QPoint step;
    } turns[] = { { 90, { 30, 0 } }, { 180, { 0, -30 } }, { 270, { -30, 0 } } };
    for (const auto& t : turns) {
        boxes = textObjekt_line_boxes(kX, kY, kHeight, t.rotation, twoLines, 1);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].topLeft() - boxes[0].topLeft(), t.step) << t.rotation;
    }
}

TEST_F(TextDrawingTest, InvalidTextsAreNeitherDrawnNorHit)
{
    const struct {
        int rotation;
        int just;
        bool valid;
    } cases[] = { { 45, 1, false }, { 0, 0, false }, { 0, 10, false }, { -90, 1, true }, { 360, 1, true },
        { 450, 1, true }, { -450, 1, false }, { -180, 5, true } };
    click(101, 101);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotation << " " << c.just);
        EXPECT_EQ(!inkBox(draw(c.rotation, kLine, c.just)).isEmpty(), c.valid);
        EXPECT_EQ(!textObjekt_line_boxes(kX, kY, kHeight, c.rotation, kLine, c.just).empty(), c.valid);
        renderState().hitTestX1 = 0;
        renderState().hitTestY1 = 0;
        renderState().hitTestX2 = 199;
        renderState().hitTestY2 = 199;
        EXPECT_EQ(textObjekt_heltWindow(kX, kY, kHeight, c.rotation, kLine, c.just), c.valid);
    }
    // -90 is drawn and hit as 270, 360 as 0.
    EXPECT_EQ(draw(-90, kLine, 1), draw(270, kLine, 1));
    EXPECT_EQ(draw(360, kLine, 1), draw(0, kLine, 1));
}

TEST_F(TextDrawingTest, ClicksAndWindowsFindTheLines)
{
    const QRect box = textObjekt_line_boxes(kX, kY, kHeight, 0, kLine, 1)[0];
    const struct {
        QPoint at;
        bool hit;
    } clicks[] = { { { 96, 110 }, true }, { { 95, 110 }, false }, { { box.right() + 4, 96 }, true },
        { { box.right() + 5, 110 }, false }, { { 110, box.bottom() + 4 }, true },
        { { 110, box.bottom() + 5 }, false } };
    for (const auto& c : clicks) {
        click(c.at.x(), c.at.y());
        EXPECT_EQ(textObjekt_klick(kX, kY, kHeight, 0, kLine, 1), c.hit) << c.at.x() << "," << c.at.y();
    }

    // A two-line text: a window short of one pixel of the second line holds it only partly.
    const QString twoLines = kLine + QChar(kTextLineBreak) + kLine;
    const std::vector<QRect> boxes = textObjekt_line_boxes(kX, kY, kHeight, 0, twoLines, 1);
    RenderState& s = renderState();
    s.hitTestX1 = 90;
    s.hitTestY1 = 90;
    s.hitTestX2 = 190;
    s.hitTestY2 = boxes[1].bottom();
    EXPECT_TRUE(textObjekt_heltWindow(kX, kY, kHeight, 0, twoLines, 1));
    s.hitTestY2 = boxes[1].bottom() - 1;
    EXPECT_FALSE(textObjekt_heltWindow(kX, kY, kHeight, 0, twoLines, 1));
    // Dragged from right to left over just that pixel row: touching.
    s.hitTestX1 = 190;
    s.hitTestX2 = 90;
    s.hitTestY1 = boxes[1].bottom();
    s.hitTestY2 = 199;
    EXPECT_TRUE(textObjekt_partWindow(kX, kY, kHeight, 0, twoLines, 1));
    s.hitTestY1 = boxes[1].bottom() + 1;
    EXPECT_FALSE(textObjekt_partWindow(kX, kY, kHeight, 0, twoLines, 1));

    // Empty texts: wholly inside every window, touching none, never clicked.
    const QString onlyMarkers = QString(2, QChar(kTextLineBreak));
    for (const QString& empty : { QString(), onlyMarkers }) {
        EXPECT_TRUE(textObjekt_heltWindow(kX, kY, kHeight, 0, empty, 1));
        EXPECT_FALSE(textObjekt_partWindow(kX, kY, kHeight, 0, empty, 1));
        click(100, 100);
        EXPECT_FALSE(textObjekt_klick(kX, kY, kHeight, 0, empty, 1));
    }
}

TEST_F(TextDrawingTest, TheScreenSkipsTextsOutOfViewOrTooSmall)
{
    TextCounter out;
    textObjekt(out, kX, kY, kHeight, 0, kLine, 1);
    EXPECT_EQ(out.texts, 1);
    renderState().viewTopY = 150000; // the block lies above the view
    textObjekt(out, kX, kY, kHeight, 0, kLine, 1);
    EXPECT_EQ(out.texts, 1);
    textObjekt(out, kX, kY, kHeight, 90, kLine, 1); // turned texts are always sent
    EXPECT_EQ(out.texts, 2);
    renderState().outputMode = outputMode_printer; // other outputs always draw
    renderState().printScale = 1000;
    textObjekt(out, kX, kY, kHeight, 0, kLine, 1);
    EXPECT_EQ(out.texts, 3);

    // A text too small to draw on the screen is still found by a click.
    renderState() = {};
    renderState().outputMode = outputMode_screen;
    renderState().zoomFactor = 1000;
    renderState().viewBottomY = 200000;
    textObjekt(out, kX, kY, 1000, 0, kLine, 1);
    EXPECT_EQ(out.texts, 3);
    click(100, 100);
    EXPECT_TRUE(textObjekt_klick(kX, kY, 1000, 0, kLine, 1));
}

TEST_F(TextDrawingTest, TheCanvasAndATurnedPrinterSheetGetTheSameLines)
{
    // The canvas draws with its painter's pen what the bitmap draws with its own colour.
    for (int rotation : { 0, 90, 180, 270 }) {
        QImage canvasImage = blankImage(200, 200);
        {
            QPainter painter(&canvasImage);
            painter.setPen(QColor::fromRgb(kGoldenInk));
            CanvasOutput canvas(painter);
            textObjekt(canvas, kX, kY, kHeight, rotation, kLine, 5);
        }
        EXPECT_EQ(pictureOf(canvasImage), pictureOf(draw(rotation, kLine, 5))) << rotation;
    }

    // A page printed turned on the sheet: the cell corner is turned with the page's points and
    // the text turns with it.
    RenderState& s = renderState();
    s.outputMode = outputMode_printer;
    s.printScale = 1000;
    TextCounter upright;
    textObjekt(upright, kX, kY, kHeight, 0, kLine, 1);
    s.printRotation = -90;
    s.printSheetWidth = 500;
    TextCounter turned;
    textObjekt(turned, kX, kY, kHeight, 0, kLine, 1);
    EXPECT_EQ(turned.last, QPoint(500 - upright.last.y(), upright.last.x()));
    EXPECT_EQ(turned.lastRotation, -90);
}

TEST_F(TextDrawingTest, PageTextsAreDrawnSelectedAndGrabbed)
{
    OpenPageState& page = doc().openPage;
    const int frame = addText(920, QStringLiteral("FRAME"), 20000, 20000);
    page.textStart = page.textNasta;
    const int free = addText(1, kLine, kX, kY);
    const int locked = addText(1, kLine, kX, 150000);
    page.e_txt[locked].Lock = true;
    const int layout = addText(5, kLine, 160000, 150000);

    QImage image = blankImage(200, 200);
    ScreenOutput out(image, kGoldenInk);
    draw_page_textObjekt(out, free);
    EXPECT_EQ(inkBox(image), inkBox(draw(0, kLine, 1)));
    renderState().layoutScale = 2; // free texts of layout pages scale with the layout
    EXPECT_EQ(textObjekt_height(layout), 2 * kHeight);
    EXPECT_EQ(page_textObjekt_line_boxes(layout)[0].height(), 41);

    click(101, 101);
    EXPECT_TRUE(page_textObjekt_klick(free));
    EXPECT_EQ(select_textObjekt_at_click(), free);
    EXPECT_TRUE(page.e_txt[free].Selekt);
    EXPECT_FALSE(renderState().hitTestOn);
    click(101, 151);
    EXPECT_EQ(select_textObjekt_at_click(), -1); // locked
    click(21, 21);
    EXPECT_EQ(select_textObjekt_at_click(), -1); // the page frame lies below textStart
    EXPECT_EQ(find_fieldText_at_click(), frame);

    // The marker: a 9 x 9 square on the insertion point; grabbed within 8 pixels.
    QImage marker = blankImage(12, 12);
    ScreenOutput markerOut(marker, kGoldenInk);
    page.e_txt[free].X1 = 6000;
    page.e_txt[free].Y1 = 6000;
    draw_textObjekt_marker(markerOut, free);
    const std::vector<std::string> square { "............", "............", "..#########.", "..#.......#.",
        "..#.......#.", "..#.......#.", "..#.......#.", "..#.......#.", "..#.......#.", "..#.......#.",
        "..#########.", "............" };
    EXPECT_EQ(pictureOf(marker), square);
    EXPECT_EQ(find_textObjekt_grip(14, 14), free);
    EXPECT_EQ(find_textObjekt_grip(15, 14), -1);
    page.e_txt[free].Aktiv = false;
    EXPECT_EQ(find_textObjekt_grip(6, 6), -1);
    EXPECT_FALSE(page.e_txt[free].Selekt);
}

} // namespace

// The reference cursor's boxes: after the redraw of a cross-reference text its box holds every
// pixel the text drew, for every justification and turn, and the hit test finds the text
// inside and nothing beside it; a text no longer shown leaves no box, not even at (0, 0).
TEST_F(TextDrawingTest, ReferenceTextsGetTheBoxOfTheirDrawnPixels)
{
    struct ShowingReferences {
        bool before = programSettings().computerSetting.showRef;
        ShowingReferences() { programSettings().computerSetting.showRef = true; }
        ~ShowingReferences() { programSettings().computerSetting.showRef = before; }
    } showingReferences;
    const std::array<std::vector<qint32>, 5>& lists = doc().openPage.referenceDisplayLists;
    // Descenders, a slash and a second line: ink outside the capitals' boxes.
    for (const QString& shown : { QStringLiteral("=Qg/3.4"), QStringLiteral("-X1\u00a4py") }) {
        for (int rotation : { 0, 90, 180, 270 }) {
            for (int just = 1; just <= 9; ++just) {
                SCOPED_TRACE(testing::Message()
                    << shown.toStdString() << " rotation " << rotation << " justification " << just);
                clear_open_page_arrays();
                addText(1, kLine, 20000, 20000); // an ordinary text before it
                const int ref = addText(12, shown, kX, kY, just, rotation);
                add_refDisplay_item(ref);
                ASSERT_EQ(refDisplay_item_at(0, 0), -1); // no box before the redraw

                QImage image = blankImage(200, 200);
                ScreenOutput out(image, kGoldenInk);
                draw_page_textObjekt(out, ref);
                refDisplay_update_rects();
                const QRect ink = inkBox(image);
                ASSERT_FALSE(ink.isEmpty());
                const QRect box(QPoint(lists[0][0], lists[1][0]), QPoint(lists[2][0], lists[3][0]));
                EXPECT_TRUE(box.contains(ink))
                    << "ink " << ink.left() << "," << ink.top() << " " << ink.right() << "," << ink.bottom()
                    << " box " << box.left() << "," << box.top() << " " << box.right() << "," << box.bottom();
                // No wider than the ink and half the capitals' height about it.
                EXPECT_TRUE(ink.adjusted(-10, -10, 10, 10).contains(box));
                EXPECT_EQ(refDisplay_item_at(ink.center().x(), ink.center().y()), ref);
                EXPECT_EQ(refDisplay_item_at(box.right() + 1, box.center().y()), -1);
                EXPECT_EQ(refDisplay_item_at(box.center().x(), box.top() - 1), -1);
            }
        }
    }
    const int ref = doc().openPage.referenceDisplayLists[4][0];
    doc().openPage.e_txt[ref].Aktiv = false;
    refDisplay_update_rects();
    EXPECT_EQ(refDisplay_item_at(100, 100), -1);
    EXPECT_EQ(refDisplay_item_at(0, 0), -1);
}

// A text of a table of pages stays in its cell, for every justification and turn: a line that
// would run out of the cell is cut short with "…", drawn and hit where it is drawn; a line that
// fits is drawn whole, and a text standing outside its cell is left as it is.
TEST_F(TextDrawingTest, TextsOfATableOfPagesKeepToTheirCells)
{
    const QString longLine = QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMM");
    // Pixels 20 to 180 about the text at (100, 100), which runs 50 across in two lines.
    const QRect cell(20000, 20000, 160000, 160000);
    const QRect cellPixels(QPoint(19, 19), QPoint(181, 181)); // a pixel of rounding about it
    const auto drawn = [](int i) {
        QImage image = blankImage(200, 200);
        ScreenOutput out(image, kGoldenInk);
        draw_page_textObjekt(out, i);
        return image;
    };
    for (int rotation : { 0, 90, 180, 270 }) {
        for (int just = 1; just <= 9; ++just) {
            SCOPED_TRACE(testing::Message() << "rotation " << rotation << " justification " << just);
            clear_open_page_arrays();
            listPageExtras() = {};
            const int cut
                = addText(7307, longLine + QChar(kTextLineBreak) + longLine, kX, kY, just, rotation);
            const int whole = addText(7307, QStringLiteral("MM"), kX, kY, just, rotation);
            const QRect wholeInk = inkBox(drawn(whole));
            ASSERT_FALSE(cellPixels.contains(inkBox(drawn(cut)))) << "the long text runs out of the cell";
            listPageExtras().textCells = { { cut, cell }, { whole, cell } };

            const QRect ink = inkBox(drawn(cut));
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_TRUE(cellPixels.contains(ink))
                << "ink " << ink.left() << "," << ink.top() << " " << ink.right() << "," << ink.bottom();
            EXPECT_TRUE(page_textObjekt_drawn_box(cut).contains(ink));
            EXPECT_TRUE(cellPixels.contains(page_textObjekt_drawn_box(cut).adjusted(1, 1, -1, -1)));
            EXPECT_EQ(inkBox(drawn(whole)), wholeInk);
        }
    }
    // Standing outside its cell, the text is not cut.
    clear_open_page_arrays();
    const int outside = addText(7307, longLine, 10000, kY); // left of the cell
    const QRect whole = inkBox(drawn(outside));
    listPageExtras().textCells = { { outside, cell } };
    EXPECT_EQ(inkBox(drawn(outside)), whole);
}
