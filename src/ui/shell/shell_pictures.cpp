// Pictures drawn with QPainter, so that the program ships no picture files of others.
#include "ui/shell/shell_pictures.h"

#include "render/shape_primitives.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace
{

// Draws the window's small pictures at call time, each on a fresh transparent pixmap with a
// painter of its own. A ribbon stem goes through glyphOf, which reduces it to a Glyph, and then to
// drawGlyph, which paints that glyph in a 16 x 16 square. The stem travels along with the glyph
// because user symbols and connections read their character or number from its end. Title buttons
// and the logo have separate functions with their own sizes. Nothing is cached here, so a repeated
// call draws again.
const QColor kInk(40, 62, 96);
const QColor kAccent(0, 120, 215);
const QColor kWarm(214, 120, 30);

// A new QPixmap has undefined contents, so the transparent fill must come before any painting.
// Antialiased edges then blend with whatever the picture is later laid on.
QPixmap blank(int w, int h)
{
    QPixmap p(w, h);
    p.fill(Qt::transparent);
    return p;
}

// Several stems can share one value, and several values can share one case in drawGlyph. That
// switch has no default, so a value added here without a case there gives an entirely transparent
// picture.
enum class Glyph {
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Erase,
    Move,
    Duplicate,
    Edit,
    EditRevision,
    Search,
    SelectAll,
    Deselect,
    CopySpecial,
    PasteSpecial,
    ZoomAll,
    ZoomWindow,
    ZoomIn,
    ZoomOut,
    ZoomLast,
    Rect,
    Line,
    Arrow,
    Circle,
    Circle2,
    Ellipse,
    Text,
    Picture,
    Dimension,
    Arc,
    User,
    Symbol,
    Component,
    BlackBox,
    Macro,
    Screen,
    Revision,
    WireName,
    WireSpec,
    Cable,
    Terminal,
    BlackBoxTerminal,
    CrossRef,
    Connection,
    Layout,
    Rail,
    Duct,
    Page,
    NewCircuit,
    NewLayout,
    OpenPage,
    Properties,
    PreviousPage,
    NextPage,
    LastOpened,
    CopyPages,
    CutPages,
    PastePages,
    DeletePages,
    Help,
    Getting,
    Web,
    Check,
    About,
    Save,
    Print,
    Gear,
    Archive,
    FolderOpen,
    Export,
    Import,
    OpenObject,
    StoreObject,
    Generic
};

// Looks for the whole stem first and tries prefixes only when that fails, from the narrow ones to
// the plain "insert". Both steps are case-sensitive. The table is built once, on the first call.
Glyph glyphOf(const QString& stem)
{
    static const QHash<QString, Glyph> map = {
        { "undo", Glyph::Undo },
        { "redo", Glyph::Redo },
        { "cut103", Glyph::Cut },
        { "copy104", Glyph::Copy },
        { "paste105", Glyph::Paste },
        { "erase106", Glyph::Erase },
        { "move107", Glyph::Move },
        { "dupl108", Glyph::Duplicate },
        { "edit109", Glyph::Edit },
        { "editRev119", Glyph::EditRevision },
        { "sok116", Glyph::Search },
        { "SelectAll111", Glyph::SelectAll },
        { "deSel110", Glyph::Deselect },
        { "copySpecial", Glyph::CopySpecial },
        { "pasteSpecial", Glyph::PasteSpecial },
        { "zoom_e301", Glyph::ZoomAll },
        { "zoom_w302", Glyph::ZoomWindow },
        { "zoom_in303", Glyph::ZoomIn },
        { "zoom_out304", Glyph::ZoomOut },
        { "zoom_last305", Glyph::ZoomLast },
        { "rect151", Glyph::Rect },
        { "line152", Glyph::Line },
        { "pil157", Glyph::Arrow },
        { "cr154", Glyph::Circle },
        { "c2d155", Glyph::Circle2 },
        { "ellips156", Glyph::Ellipse },
        { "text159", Glyph::Text },
        { "bitmap158", Glyph::Picture },
        { "mSetting160", Glyph::Dimension },
        { "arc", Glyph::Arc },
        { "insert_symbol", Glyph::Symbol },
        { "insert_Symbolkomp", Glyph::Component },
        { "insertBlackbox", Glyph::BlackBox },
        { "insertMakro", Glyph::Macro },
        { "insertMakro_Layout", Glyph::Macro },
        { "insertScreen", Glyph::Screen },
        { "insertRev", Glyph::Revision },
        { "insertRev_layout", Glyph::Revision },
        { "wireName", Glyph::WireName },
        { "wireSpec", Glyph::WireSpec },
        { "insertCable", Glyph::Cable },
        { "insertTerminal", Glyph::Terminal },
        { "insertBBterminal", Glyph::BlackBoxTerminal },
        { "insertCrossRef", Glyph::CrossRef },
        { "insert_korsreferens", Glyph::CrossRef },
        { "insertSkena", Glyph::Rail },
        { "insertKKanal", Glyph::Duct },
        { "newKrets", Glyph::NewCircuit },
        { "newLayout133", Glyph::NewLayout },
        { "oppnasida131", Glyph::OpenPage },
        { "EgenskaperSida140", Glyph::Properties },
        { "lastPage", Glyph::PreviousPage },
        { "nextPage", Glyph::NextPage },
        { "lastOpenedPage", Glyph::LastOpened },
        { "kopierasidor136", Glyph::CopyPages },
        { "Klipputsidor137", Glyph::CutPages },
        { "Klistrain138", Glyph::PastePages },
        { "Raderasida139", Glyph::DeletePages },
        { "help", Glyph::Help },
        { "getting", Glyph::Getting },
        { "web", Glyph::Web },
        { "checkNow", Glyph::Check },
        { "om", Glyph::About },
        { "file_open", Glyph::FolderOpen },
        { "file_save", Glyph::Save },
        { "file_print", Glyph::Print },
        { "file_settings", Glyph::Gear },
        { "file_archive", Glyph::Archive },
        { "file_export", Glyph::Export },
        { "importKomponenter", Glyph::Import },
        { "file_import", Glyph::Import },
        { "file_openObject", Glyph::OpenObject },
        { "file_storeObject", Glyph::StoreObject },
    };
    // The exact names must win over the prefixes: "insertCable" would otherwise fall through to
    // the plain "insert" test and come out as a symbol.
    if (map.contains(stem))
        return map.value(stem);
    if (stem.startsWith(QLatin1String("insertUser")))
        return Glyph::User;
    // The underscore and capital C matter: "insert_C36" is a connection, while a stem such as
    // "insertC36" goes on to the symbol test. This test has to stay above the one for "insert",
    // which matches these stems too.
    if (stem.startsWith(QLatin1String("insert_C")))
        return Glyph::Connection;
    if (stem.startsWith(QLatin1String("layout")) || stem.startsWith(QLatin1String("gLay")))
        return Glyph::Layout;
    if (stem.startsWith(QLatin1String("insert")))
        return Glyph::Symbol;
    // An unknown stem still gets a visible picture, the plain rounded box.
    return Glyph::Generic;
}

// Draws two barbs of length 4 that start at the tip and open 35 degrees to either side of the
// direction back to `from`. Only that direction counts, not the distance, but the two points must
// differ or there is no direction. For tip (14, 2) and from (2, 14) the line back runs at 225
// degrees, so the barbs run at 260 and 190.
void arrowHead(QPainter& p, QPointF tip, QPointF from)
{
    const QLineF l(tip, from);
    QLineF a = l;
    // Changing length or angle of a QLineF keeps its first point, which is why the line is built
    // from the tip outwards.
    a.setLength(4);
    a.setAngle(l.angle() + 35);
    QLineF b = l;
    b.setLength(4);
    b.setAngle(l.angle() - 35);
    p.drawLine(a);
    p.drawLine(b);
}

// The white fill lets a page cover what lies beneath it, as the second sheet of the copy picture
// does. The brush is cleared afterwards, so shapes drawn next are outlines unless the caller sets
// a brush again.
void page(QPainter& p, QRectF r)
{
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
}

// Connection graphic `kind` about `centre` with half size s, stroked as the page strokes it.
void drawConnectionGraphic(QPainter& p, int kind, QPoint centre, int s)
{
    for (const QLine& l : connection_graphic_strokes(kind, centre.x(), centre.y(), s))
        p.drawLine(l);
}

// The lens spans 2 to 10 both ways, so its centre is (6, 6) and the zoom marks are placed around
// that point. The pen is put back to the normal width after the thick handle, because those marks
// are drawn next with it.
void magnifier(QPainter& p)
{
    p.drawEllipse(QRectF(2, 2, 8, 8));
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    p.setPen(QPen(kInk, 1.2));
}

// Paints one glyph and leaves pen, brush, font and even the transform as the last step set them.
// The painter must therefore be new for each picture; a second glyph on the same painter could
// come out mirrored or filled.
void drawGlyph(QPainter& p, Glyph g, const QString& stem)
{
    p.setPen(QPen(kInk, 1.2));
    switch (g) {
    case Glyph::Undo:
    case Glyph::Redo: {
        QPainterPath path;
        path.moveTo(3, 9);
        path.cubicTo(5, 3, 12, 3, 13, 10);
        // Redo is the undo arrow mirrored: x becomes 16 - x, so the tip at (3, 9) lands at (13,
        // 9). The transform has to be set before both the curve and its head are drawn.
        if (g == Glyph::Redo) {
            p.translate(16, 0);
            p.scale(-1, 1);
        }
        p.setPen(QPen(kAccent, 1.6));
        p.drawPath(path);
        arrowHead(p, QPointF(3, 9), QPointF(4, 4));
        break;
    }
    case Glyph::Cut:
        p.drawEllipse(QRectF(2, 10, 4, 4));
        p.drawEllipse(QRectF(10, 10, 4, 4));
        p.drawLine(QPointF(5, 10), QPointF(11, 2));
        p.drawLine(QPointF(11, 10), QPointF(5, 2));
        break;
    case Glyph::Copy:
    case Glyph::CopySpecial:
        page(p, QRectF(2, 2, 8, 10));
        page(p, QRectF(6, 5, 8, 10));
        // The warm square is the only difference from the plain copy picture, and it goes on last
        // so that the front sheet does not hide it.
        if (g == Glyph::CopySpecial)
            p.fillRect(QRectF(8, 8, 4, 4), kWarm);
        break;
    case Glyph::Paste:
    case Glyph::PasteSpecial:
        p.setBrush(QColor(200, 160, 100));
        p.drawRect(QRectF(2, 3, 10, 12));
        p.setBrush(Qt::NoBrush);
        // The sheet is drawn after the board and hides its lower right part.
        page(p, QRectF(6, 6, 8, 9));
        if (g == Glyph::PasteSpecial)
            p.fillRect(QRectF(8, 9, 4, 4), kWarm);
        break;
    case Glyph::Erase:
        p.setPen(QPen(QColor(200, 40, 40), 2));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
        break;
    case Glyph::Move:
        p.drawLine(QPointF(8, 2), QPointF(8, 14));
        p.drawLine(QPointF(2, 8), QPointF(14, 8));
        // Each head takes the centre as its `from`, so the four point outwards.
        arrowHead(p, QPointF(8, 2), QPointF(8, 8));
        arrowHead(p, QPointF(8, 14), QPointF(8, 8));
        arrowHead(p, QPointF(2, 8), QPointF(8, 8));
        arrowHead(p, QPointF(14, 8), QPointF(8, 8));
        break;
    case Glyph::Duplicate:
        p.drawRect(QRectF(2, 2, 7, 7));
        p.setPen(QPen(kAccent, 1.2));
        p.drawRect(QRectF(7, 7, 7, 7));
        break;
    case Glyph::Edit:
    case Glyph::EditRevision:
        p.setPen(QPen(kWarm, 2.2));
        p.drawLine(QPointF(4, 12), QPointF(12, 4));
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(QPointF(2, 14), QPointF(4, 12));
        if (g == Glyph::EditRevision) {
            QPolygonF tri({ QPointF(9, 14), QPointF(15, 14), QPointF(12, 9) });
            p.drawPolygon(tri);
        }
        break;
    case Glyph::Search:
        magnifier(p);
        break;
    case Glyph::SelectAll:
    case Glyph::Deselect:
        // Both selection pictures share the dashed frame; the slash or the filled square inside
        // tells them apart.
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.drawRect(QRectF(2, 2, 12, 12));
        if (g == Glyph::Deselect) {
            p.setPen(QPen(QColor(200, 40, 40), 1.5));
            p.drawLine(QPointF(4, 12), QPointF(12, 4));
        } else {
            p.fillRect(QRectF(5, 5, 6, 6), kAccent);
        }
        break;
    case Glyph::ZoomAll:
    case Glyph::ZoomWindow:
    case Glyph::ZoomIn:
    case Glyph::ZoomOut:
    case Glyph::ZoomLast:
        magnifier(p);
        // Zoom in and zoom out share the horizontal bar, and zoom in adds the upright one to make
        // a plus. The other zoom glyphs put their own mark in the same lens.
        if (g == Glyph::ZoomIn || g == Glyph::ZoomOut)
            p.drawLine(QPointF(4, 6), QPointF(8, 6));
        if (g == Glyph::ZoomIn)
            p.drawLine(QPointF(6, 4), QPointF(6, 8));
        if (g == Glyph::ZoomAll)
            p.drawRect(QRectF(4, 4, 4, 4));
        if (g == Glyph::ZoomWindow) {
            p.setPen(QPen(kAccent, 1, Qt::DotLine));
            p.drawRect(QRectF(4, 4, 4, 4));
        }
        if (g == Glyph::ZoomLast)
            arrowHead(p, QPointF(4, 6), QPointF(8, 6));
        break;
    case Glyph::Rect:
        p.drawRect(QRectF(2, 4, 12, 8));
        break;
    case Glyph::Line:
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
        break;
    case Glyph::Arrow:
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
        arrowHead(p, QPointF(14, 2), QPointF(2, 14));
        break;
    case Glyph::Circle:
        p.drawEllipse(QRectF(2, 2, 12, 12));
        p.drawPoint(QPointF(8, 8));
        break;
    case Glyph::Circle2:
        p.drawEllipse(QRectF(2, 2, 12, 12));
        p.drawLine(QPointF(2, 8), QPointF(14, 8));
        break;
    case Glyph::Ellipse:
        p.drawEllipse(QRectF(1, 4, 14, 8));
        break;
    case Glyph::Arc:
        // QPainter counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // 180 * 16 is thus half a turn: the upper half of the ellipse, from y = 12 at its ends up
        // to y = 4.
        p.drawArc(QRectF(2, 4, 12, 16), 0, 180 * 16);
        break;
    case Glyph::Text: {
        QFont f = p.font();
        // The size is given in pixels, not points, so the letter keeps its proportion to the
        // 16-pixel square whatever the screen's resolution.
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case Glyph::Picture:
        p.drawRect(QRectF(1, 3, 14, 10));
        p.setBrush(QColor(90, 160, 90));
        p.drawPolygon(QPolygonF({ QPointF(2, 12), QPointF(7, 6), QPointF(11, 12) }));
        p.setBrush(kWarm);
        p.drawEllipse(QRectF(10, 5, 3, 3));
        break;
    case Glyph::Dimension:
        p.drawLine(QPointF(2, 4), QPointF(2, 12));
        p.drawLine(QPointF(14, 4), QPointF(14, 12));
        p.drawLine(QPointF(2, 8), QPointF(14, 8));
        // Each head is given the opposite end as its `from`, so both point outwards at the end
        // marks.
        arrowHead(p, QPointF(2, 8), QPointF(14, 8));
        arrowHead(p, QPointF(14, 8), QPointF(2, 8));
        break;
    case Glyph::User: {
        p.drawRect(QRectF(2, 2, 12, 12));
        QFont f = p.font();
        f.setPixelSize(10);
        p.setFont(f);
        // The label is the last character of the stem, so "insertUser3" shows a 3 in the box.
        p.drawText(QRectF(2, 2, 12, 12), Qt::AlignCenter, stem.right(1));
        break;
    }
    case Glyph::Symbol:
    case Glyph::Component:
        p.drawLine(QPointF(8, 1), QPointF(8, 4));
        p.drawLine(QPointF(8, 12), QPointF(8, 15));
        // The fill colour alone separates a component from a symbol.
        p.setBrush(g == Glyph::Component ? QColor(255, 230, 180) : Qt::white);
        p.drawRect(QRectF(4, 4, 8, 8));
        break;
    case Glyph::BlackBox:
        p.setPen(QPen(kInk, 1, Qt::DashDotLine));
        p.drawRect(QRectF(2, 3, 12, 10));
        break;
    case Glyph::Macro:
        p.drawRect(QRectF(2, 2, 5, 5));
        p.drawRect(QRectF(9, 9, 5, 5));
        p.drawLine(QPointF(7, 4), QPointF(11, 4));
        p.drawLine(QPointF(11, 4), QPointF(11, 9));
        break;
    case Glyph::Screen:
        p.drawLine(QPointF(2, 4), QPointF(14, 4));
        p.drawLine(QPointF(2, 12), QPointF(14, 12));
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.drawEllipse(QRectF(5, 2, 6, 12));
        break;
    case Glyph::Revision:
        p.drawPolygon(QPolygonF({ QPointF(8, 2), QPointF(14, 13), QPointF(2, 13) }));
        break;
    case Glyph::WireName:
    case Glyph::WireSpec: {
        p.setPen(QPen(kAccent, 1.5));
        p.drawLine(QPointF(1, 12), QPointF(15, 12));
        QFont f = p.font();
        f.setPixelSize(8);
        p.setFont(f);
        // The wire's accent pen is replaced before the label, since QPainter draws text in the
        // pen's colour.
        p.setPen(kInk);
        p.drawText(QRectF(0, 1, 16, 10), Qt::AlignCenter,
            g == Glyph::WireName ? QStringLiteral("W1") : QStringLiteral("1,5"));
        break;
    }
    case Glyph::Cable:
        p.setPen(QPen(kAccent, 1.2));
        for (int y : { 5, 8, 11 })
            p.drawLine(QPointF(1, y), QPointF(15, y));
        p.setPen(QPen(kInk, 1.2));
        // No brush is set in this case, so the three wires stay visible through the ellipse.
        p.drawEllipse(QRectF(5, 2, 6, 12));
        break;
    case Glyph::Terminal:
    case Glyph::BlackBoxTerminal:
        p.drawLine(QPointF(8, 1), QPointF(8, 15));
        // The line runs the full height and the filled circle then covers its middle, so the
        // circle must come second. White or ink filling tells the two terminals apart.
        p.setBrush(g == Glyph::Terminal ? Qt::white : kInk);
        p.drawEllipse(QRectF(5, 5, 6, 6));
        break;
    case Glyph::CrossRef:
        p.drawLine(QPointF(1, 8), QPointF(9, 8));
        p.drawPolygon(QPolygonF({ QPointF(9, 4), QPointF(15, 8), QPointF(9, 12) }));
        break;
    case Glyph::Connection: {
        // Each tool shows the graphic it places; the chooser one of them with the three dots of
        // a choice.
        bool placesOne = false;
        // "insert_C" has eight characters, so "insert_C36" leaves "36" and kind 36. When the rest
        // is empty or not a number, placesOne becomes false and the chooser picture below is
        // drawn.
        const int kind = stem.mid(8).toInt(&placesOne);
        p.setPen(QPen(kAccent, 1.5));
        if (placesOne) {
            drawConnectionGraphic(p, kind, QPoint(8, 8), 6);
            break;
        }
        // The sample graphic is smaller and moved up and left of the centre, which leaves the
        // bottom edge for the dots at y = 14.
        drawConnectionGraphic(p, 36, QPoint(6, 6), 5);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (const qreal x : { 7.5, 10.5, 13.5 })
            p.drawEllipse(QPointF(x, 14), 1, 1);
        break;
    }
    case Glyph::Layout:
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(QRectF(2, 2, 12, 12));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 4, 3, 8));
        p.drawRect(QRectF(9, 4, 3, 8));
        break;
    case Glyph::Rail:
        p.setBrush(QColor(190, 190, 190));
        p.drawRect(QRectF(1, 6, 14, 4));
        break;
    case Glyph::Duct:
        p.drawRect(QRectF(1, 4, 14, 8));
        // Gives marks at x = 3, 6, 9 and 12; the next step, 15, would fall on the right-hand edge
        // and ends the loop.
        for (int x = 3; x < 15; x += 3)
            p.drawLine(QPointF(x, 4), QPointF(x, 7));
        break;
    case Glyph::Page:
    case Glyph::NewCircuit:
    case Glyph::NewLayout:
    case Glyph::OpenPage:
    case Glyph::Properties:
    case Glyph::CopyPages:
    case Glyph::CutPages:
    case Glyph::PastePages:
    case Glyph::DeletePages:
        // The sheet is common to all these glyphs, and the chain below adds the mark on top of it.
        // A glyph that matches no branch stays a bare sheet.
        page(p, QRectF(3, 1, 10, 14));
        if (g == Glyph::NewCircuit || g == Glyph::NewLayout) {
            p.setPen(QPen(QColor(40, 150, 40), 2));
            p.drawLine(QPointF(11, 9), QPointF(11, 15));
            p.drawLine(QPointF(8, 12), QPointF(14, 12));
        } else if (g == Glyph::OpenPage) {
            p.setPen(QPen(kAccent, 1.5));
            p.drawLine(QPointF(5, 8), QPointF(11, 8));
            arrowHead(p, QPointF(11, 8), QPointF(5, 8));
        } else if (g == Glyph::Properties) {
            for (int y : { 4, 7, 10 })
                p.drawLine(QPointF(5, y), QPointF(11, y));
        } else if (g == Glyph::DeletePages || g == Glyph::CutPages) {
            p.setPen(QPen(QColor(200, 40, 40), 1.5));
            p.drawLine(QPointF(5, 5), QPointF(11, 11));
            p.drawLine(QPointF(11, 5), QPointF(5, 11));
        } else if (g == Glyph::CopyPages || g == Glyph::PastePages) {
            // The brush is empty after page(), so this is an outline, and it is the same for
            // copying and pasting pages.
            p.drawRect(QRectF(6, 6, 4, 4));
        }
        break;
    case Glyph::PreviousPage:
    case Glyph::NextPage:
    case Glyph::LastOpened:
        page(p, QRectF(3, 1, 10, 14));
        p.setPen(QPen(kAccent, 1.6));
        if (g == Glyph::NextPage) {
            p.drawLine(QPointF(5, 8), QPointF(11, 8));
            // The head's arguments are swapped between the two branches together with the
            // direction. The left-pointing branch serves both the previous page and the last
            // opened one.
            arrowHead(p, QPointF(11, 8), QPointF(5, 8));
        } else {
            p.drawLine(QPointF(11, 8), QPointF(5, 8));
            arrowHead(p, QPointF(5, 8), QPointF(11, 8));
        }
        break;
    case Glyph::Help:
    case Glyph::Getting:
    case Glyph::About:
    case Glyph::Check: {
        p.setBrush(g == Glyph::Check ? QColor(40, 150, 40) : kAccent);
        // The disc is drawn without an outline, so a pen has to be set again before the mark or
        // the text would not appear.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont f = p.font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        const char* mark = g == Glyph::Help ? "?"
            : g == Glyph::About             ? "i"
            : g == Glyph::Check             ? "\u2191"
                                            : "!";
        // The marks are narrow strings and the arrow among them is not ASCII, hence the conversion
        // from UTF-8.
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf8(mark));
        break;
    }
    case Glyph::Web:
        p.setPen(QPen(kAccent, 1.2));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.drawEllipse(QRectF(5, 1, 6, 14));
        p.drawLine(QPointF(1, 8), QPointF(15, 8));
        break;
    case Glyph::Save:
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(2, 2, 12, 12), 1.5, 1.5);
        p.setBrush(Qt::white);
        // The white label areas lie on top of the coloured body, so the body has to be painted
        // first.
        p.drawRect(QRectF(5, 2, 6, 4));
        p.drawRect(QRectF(4, 9, 8, 5));
        break;
    case Glyph::Print:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1, 8, 5));
        p.setBrush(QColor(150, 160, 175));
        p.drawRoundedRect(QRectF(1, 6, 14, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        // The lower sheet overlaps the printer body from y = 10 to 12 and must follow it to look
        // as if it comes out of it.
        p.drawRect(QRectF(4, 10, 8, 5));
        break;
    case Glyph::Gear: {
        p.setBrush(QColor(150, 160, 175));
        // Eight teeth stand 45 degrees apart around (8, 8). Saving and restoring inside the loop
        // makes each angle count from zero; for a = 2 the tooth above the centre turns by 90
        // degrees to the right-hand side.
        for (int a = 0; a < 8; ++a) {
            p.save();
            p.translate(8, 8);
            p.rotate(a * 45);
            p.drawRect(QRectF(-1.5, -7.5, 3, 3));
            p.restore();
        }
        // The body has a radius of 5 and the teeth start 4.5 from the centre, so drawing it after
        // them hides their inner edges.
        p.drawEllipse(QRectF(3, 3, 10, 10));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(6, 6, 4, 4));
        break;
    }
    case Glyph::Archive:
        p.setBrush(QColor(200, 160, 100));
        p.drawRect(QRectF(1, 3, 14, 4));
        p.drawRect(QRectF(2, 7, 12, 8));
        p.drawLine(QPointF(6, 10), QPointF(10, 10));
        break;
    case Glyph::FolderOpen:
        p.setBrush(QColor(240, 200, 90));
        p.drawPolygon(QPolygonF({ QPointF(1, 3), QPointF(6, 3), QPointF(7, 5), QPointF(14, 5),
            QPointF(14, 14), QPointF(1, 14) }));
        break;
    case Glyph::Export:
        page(p, QRectF(1, 1, 9, 13));
        p.setPen(QPen(QColor(40, 150, 40), 1.8));
        // The arrow starts on the sheet and ends beyond its right edge at x = 10. Import is the
        // counterpart: its arrow starts outside and ends on the sheet.
        p.drawLine(QPointF(6, 9), QPointF(15, 9));
        arrowHead(p, QPointF(15, 9), QPointF(6, 9));
        break;
    case Glyph::Import:
        page(p, QRectF(6, 1, 9, 13));
        p.setPen(QPen(QColor(40, 110, 190), 1.8));
        p.drawLine(QPointF(1, 9), QPointF(10, 9));
        arrowHead(p, QPointF(10, 9), QPointF(1, 9));
        break;
    case Glyph::OpenObject:
        // A library symbol (a coil) taken out of its folder.
        p.setBrush(QColor(240, 200, 90));
        p.drawPolygon(QPolygonF({ QPointF(1, 6), QPointF(5, 6), QPointF(6, 8), QPointF(15, 8),
            QPointF(15, 15), QPointF(1, 15) }));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 1, 7, 5));
        p.drawLine(QPointF(8.5, 1), QPointF(8.5, 0));
        break;
    case Glyph::StoreObject:
        // A library symbol (a coil) going down into the library.
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(1, 9, 14, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 1, 6, 5));
        p.setPen(QPen(QColor(40, 150, 40), 1.8));
        p.drawLine(QPointF(12, 1), QPointF(12, 8));
        arrowHead(p, QPointF(12, 8), QPointF(12, 1));
        break;
    case Glyph::Generic:
        p.drawRoundedRect(QRectF(2, 2, 12, 12), 3, 3);
        break;
    }
}

} // namespace

// The index packs two values: the half gives the button kind and an odd number means hover, so 7
// is the close button under the mouse. The switch sends kinds above 3 to the cross as well, but
// only kind 3 gets the red background.
QPixmap titleButtonPicture(int index)
{
    QPixmap pm = blank(40, 35);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const bool hover = index % 2 == 1;
    const int kind = index / 2;
    if (hover)
        p.fillRect(pm.rect(), kind == 3 ? QColor(232, 17, 35) : QColor(166, 202, 240));
    // The close button's cross turns white on its red hover background; the other pictures keep
    // the dark ink.
    const QColor ink = hover && kind == 3 ? Qt::white : QColor(30, 30, 30);
    p.setPen(QPen(ink, 1));
    // The half coordinates put a one-pixel pen on the centres of pixels, which keeps the box edges
    // sharp under antialiasing.
    const QRectF box(15.5, 12.5, 10, 10);
    switch (kind) {
    case 0:
        p.drawLine(QPointF(15, 18), QPointF(25, 18));
        break;
    case 1:
        p.drawRect(box);
        break;
    case 2:
        // The front window is the box cut to 8 x 8 at its lower left. The two lines after it add
        // only the top and right edges of a window lying 2 pixels behind.
        p.drawRect(box.adjusted(0, 2, -2, 0));
        p.drawLine(QPointF(17.5, 12.5), QPointF(25.5, 12.5));
        p.drawLine(QPointF(25.5, 12.5), QPointF(25.5, 20.5));
        break;
    default:
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
        break;
    }
    return pm;
}

// The logo is laid out on a field 45 wide and 30 high and scaled to the wanted height. Height 20
// gives a pixmap 30 wide and a scale of two thirds; an odd height rounds the width down, so 35
// gives 52.
QPixmap logoPicture(int height, bool highlighted)
{
    const int width = height * 3 / 2;
    QPixmap pm = blank(width, height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The divisor is a floating-point number on purpose: with integers, heights below 30 would
    // give scale 0.
    const qreal s = height / 30.0;
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(highlighted ? kAccent.lighter(130) : kAccent);
    p.drawRoundedRect(QRectF(2, 2, 26, 26), 6, 6);
    p.setPen(QPen(Qt::white, 3));
    // The fill of the rounded square must be cleared here, or the ring would become a disc.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(7, 7, 16, 16));
    p.drawLine(QPointF(18, 18), QPointF(24, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(kWarm);
    p.drawPolygon(QPolygonF({ QPointF(37, 3), QPointF(31, 16), QPointF(36, 16), QPointF(33, 27),
        QPointF(42, 12), QPointF(37, 12), QPointF(41, 3) }));
    return pm;
}

QPixmap ribbonPicture(const QString& stem)
{
    QPixmap pm = blank(16, 16);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The stem is passed next to its glyph because the glyph no longer holds the number or
    // character at its end.
    drawGlyph(p, glyphOf(stem), stem);
    return pm;
}

// Builds the stem of the matching ribbon button, so 36 becomes "insert_C36" and takes the same
// path as that button. The prefix must stay in step with glyphOf and with the eight characters
// that drawGlyph skips.
QPixmap connectionGraphicPicture(int kind)
{
    return ribbonPicture(QStringLiteral("insert_C%1").arg(kind));
}
