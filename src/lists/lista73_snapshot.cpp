// The page snapshots of a table of pages: the writer from the open page and the bounded replay
// of one snapshot into a cell of the table.
#include "lists/lista73_snapshot.h"

#include "formats/list_page_file.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "render/list_page_extras.h"
#include "render/open_page_model.h"
#include "render/output_modes.h"
#include "render/text_fields.h"
#include "render/transforms.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// These kind bytes are shared by lista73_write_snapshot and lista73_replay_miniature. A changed
// value makes snapshots that are already stored unreadable.
constexpr quint8 kEndRecord = 0;
constexpr quint8 kTextRecord = 6;
constexpr quint8 kArcRecord = 18;
constexpr quint8 kPlacedPicture = 11;
constexpr quint8 kSymbolPicture = 12;
constexpr qint32 kLayoutText = 5;
constexpr qint32 kDuct = 217;
// Texts are stored with a 16-bit count: longer ones are cut, as the list page file cuts them.
constexpr int kMaxStringUnits = 65535;

void writeString(ByteWriter& w, const QString& text)
{
    w.writeString16(text.left(kMaxStringUnits));
}

// Writes one kind byte and then the fields that belong to it, with no length. The replay must
// therefore read the same fields in the same order. A kind without a branch here writes nothing at
// all.
void writeGraphic(ByteWriter& w, const objektRecord& e)
{
    const qint32 kind = e.typ;
    if (kind == 1 || kind == 2 || kind == 10) {
        // Kind 10 is stored as a plain line of kind 1, so the replay needs no branch for it.
        w.writeU8(kind == 10 ? 1 : quint8(kind));
        for (const qint32 v : { e.x1, e.y1, e.x2, e.y2 })
            w.writeI32(v);
        w.writeU16(quint16(e.lineType));
    } else if (kind == kArcRecord) {
        w.writeU8(kArcRecord);
        for (const qint32 v : { e.x1, e.y1, e.x2, e.y2, e.x3, e.y3 })
            w.writeI32(v);
    } else if (kind >= 32 && kind <= 52) {
        // Connection graphics: the miniature draws the graphic itself, shrunk.
        w.writeU8(quint8(kind));
        w.writeI32(e.x1);
        w.writeI32(e.y1);
    } else if (kind == kDuct) {
        // A cable duct: its outline as a rectangle.
        w.writeU8(1);
        for (const qint32 v : { e.x1, e.y1, e.x2, e.y2 })
            w.writeI32(v);
        // The replay reads a 16-bit style after every record of kind 1. Without this zero it would
        // take the next record's bytes as the style.
        w.writeU16(0);
    } else if (kind == 3 || kind == 4 || kind == 5 || kind == 7 || kind == 8 || kind == 9 || kind == 30
        || kind == 31 || kind == 53 || kind == 54 || kind == 201 || kind == 211 || kind == 212) {
        w.writeU8(quint8(kind));
        for (const qint32 v : { e.x1, e.y1, e.x2, e.y2 })
            w.writeI32(v);
    }
}

// The replay's reads, each bounded by the stream; the first failed read fails every later one.
class SnapshotReader
{
public:
    SnapshotReader(const QByteArray& stream, qint64 position)
        : m_in(stream)
    {
        // A position that cannot be reached marks the reader as failed, so the first reads fail
        // and the replay returns false.
        if (!m_in.seek(position))
            m_in.fail();
    }
    bool ok() const { return m_in.ok(); }
    bool more() const { return m_in.ok() && !m_in.atEnd(); }
    quint8 u8() { return m_in.u8(); }
    quint16 u16() { return m_in.u16(); }
    qint32 i32() { return m_in.i32(); }
    QString string() { return m_in.string16(); }

private:
    ByteReader m_in;
};

struct MiniatureScale {
    long double s1 = 1, s2 = 1;
    Lista73Cell cell;
    // Lengths are only divided by the scales, while x and y also add the cell's corner. With s1
    // 10, s2 1 and cell.x 100, the value 500 becomes 50 as a size and 150 as an x.
    qint32 size(qint32 v) const { return round_half_even(v / s1 / s2); }
    qint32 x(qint32 v) const { return size(v) + cell.x; }
    qint32 y(qint32 v) const { return size(v) + cell.y; }
};

MiniatureScale miniatureScale(
    qint32 headerX, qint32 headerY, qint32 layoutX, qint32 layoutY, const Lista73Cell& cell)
{
    MiniatureScale m;
    m.cell = cell;
    const long double sx = cell.w > 1 ? (long double)headerX / (cell.w - 1) : 0;
    const long double sy = cell.h > 1 ? (long double)headerY / (cell.h - 1) : 0;
    // The width decides unless the height would then pass the cell. A 2000 by 1000 header in a 101
    // by 41 cell gives sx 20 and a height of 50, which is too high, so sy 25 is used and the width
    // becomes 80.
    m.s1 = sx != 0 && headerY / sx <= cell.h ? sx : sy;
    // A header or cell size that gives no positive scale would otherwise make size() divide by
    // zero.
    if (m.s1 <= 0)
        m.s1 = 0.000001L;
    // A layout page has coordinates larger than its header. Its longer side over the header width
    // gives the second divisor: 6000 by 4000 on a header width of 2000 gives 3. Other pages store
    // zeros and keep 1.
    if (layoutX > 0 && headerX > 0)
        m.s2 = (layoutX >= layoutY ? layoutX : layoutY) / (long double)headerX;
    if (m.s2 <= 0)
        m.s2 = 1;
    return m;
}

} // namespace

// Four 32-bit values make the 16 bytes of kLista73SnapshotHeaderSize.
void lista73_write_snapshot_header(ByteWriter& stream, qint32 projID)
{
    stream.writeI32(listaMagic_pages);
    stream.writeI32(projID);
    stream.writeI32(kLista73SnapshotId);
    stream.writeI32(kLista73SnapshotVersion);
}

qint64 lista73_write_snapshot(ByteWriter& w)
{
    // Taken before anything is written, since this offset is what lista73_replay_miniature needs
    // to find the snapshot again.
    const qint64 position = w.size();
    const pageSetting_Memory& p = doc().pageSetting;
    const projectSetting_Memory& ps = doc().projectSetting;
    const OpenPageState& open = doc().openPage;
    const bool layout = p.nuSidaTyp == sidaTyp_layout;
    // A sheet of a table of pages is taken without the miniatures in its cells: a miniature of
    // it then shows its frame and cell texts, and no sheet that shows it holds the objects of
    // every page behind those cells, which would pass the objects a page may hold.
    std::vector<bool> miniatureText(size_t(std::max(open.textNasta, 0)));
    std::vector<bool> miniaturePicture(size_t(std::max(open.bmpNasta, 0)));
    for (const ListMiniature& m : listPageExtras().miniatures) {
        // The ranges are half-open and are clamped to the present counts, so a range that reaches
        // past the page's texts cannot index outside the vector.
        for (int i = std::max(m.firstText, 0); i < std::min(m.endText, open.textNasta); ++i)
            miniatureText[size_t(i)] = true;
        for (int i = std::max(m.firstPicture, 0); i < std::min(m.endPicture, open.bmpNasta); ++i)
            miniaturePicture[size_t(i)] = true;
    }
    w.writeI32(p.headerX);
    w.writeI32(p.headerY);
    w.writeI32(layout ? p.layoutX : 0);
    w.writeI32(layout ? p.layoutY : 0);
    w.writeI32(ps.connection_Point_size);
    w.writeI32(ps.printConnectionAsDotSize);
    for (int i = 0; i < open.objektNasta; ++i) {
        if (open.e_gfx[i].aktiv)
            writeGraphic(w, open.e_gfx[i]);
    }
    for (int i = 0; i < open.textNasta; ++i) {
        const textRecord& t = open.e_txt[i];
        if (!t.Aktiv || miniatureText[size_t(i)])
            continue;
        // The resolved text is stored, not the field behind it, because the replay runs with
        // another page open and places it as a plain text.
        const QString text = get_textObjekt_fieldText(i);
        if (text.isEmpty())
            continue;
        // The replay gives every text type 1, so a layout text must have its layout scale worked
        // into the size here.
        const qint32 size
            = t.typ == kLayoutText ? round_half_even(t.Size * renderState().layoutScale) : t.Size;
        w.writeU8(kTextRecord);
        for (const qint32 v : { t.X1, t.Y1, size, t.Rot })
            w.writeI32(v);
        w.writeU8(quint8(t.Just));
        writeString(w, text);
    }
    for (int i = 0; i < open.bmpNasta; ++i) {
        const bmpRecord& b = open.e_bmp[i];
        if (!b.aktiv || miniaturePicture[size_t(i)] || (b.typ != kPlacedPicture && b.typ != kSymbolPicture))
            continue;
        w.writeU8(quint8(b.typ));
        for (const qint32 v : { b.x1, b.y1, b.xSize, b.ySize, b.rot })
            w.writeI32(v);
        if (b.typ == kPlacedPicture)
            writeString(w, b.filnamn);
        else
            w.writeI32(b.filID);
    }
    w.writeU8(kEndRecord);
    return position;
}

bool lista73_replay_miniature(
    const QByteArray& stream, qint64 position, const Lista73Cell& cell, bool pictureRotation)
{
    SnapshotReader in(stream, position);
    const qint32 headerX = in.i32();
    const qint32 headerY = in.i32();
    const qint32 layoutX = in.i32();
    const qint32 layoutY = in.i32();
    // The two values are not used but must be read, or the first record would start 8 bytes too
    // early.
    in.i32(); // the connection point and dot sizes: the miniature shrinks the redraw's own
    in.i32();
    if (!in.ok())
        return false;
    const MiniatureScale m = miniatureScale(headerX, headerY, layoutX, layoutY, cell);
    const OpenPageState& open = doc().openPage;
    ListMiniature miniature;
    miniature.scale = m.s1 * m.s2;
    // Texts and pictures are appended to the open page, so the counts before and after the loop
    // mark which of them belong to this miniature. lista73_write_snapshot uses these ranges to
    // leave them out.
    miniature.firstText = open.textNasta;
    miniature.firstPicture = open.bmpNasta;
    while (in.more()) {
        const quint8 k = in.u8();
        if (k == kEndRecord)
            break;
        ListDrawObject o;
        o.kind = k;
        if (k == 1 || k == 2) {
            o.x1 = m.x(in.i32());
            o.y1 = m.y(in.i32());
            o.x2 = m.x(in.i32());
            o.y2 = m.y(in.i32());
            o.style = in.u16();
        } else if (k == kArcRecord) {
            o.x1 = m.x(in.i32());
            o.y1 = m.y(in.i32());
            o.x2 = m.x(in.i32());
            o.y2 = m.y(in.i32());
            o.x3 = m.x(in.i32());
            o.y3 = m.y(in.i32());
        } else if (k == 3 || k == 4 || k == 5 || k == 7 || k == 8 || k == 9 || k == 30 || k == 31 || k == 53
            || k == 54 || k == 201 || k == 211 || k == 212) {
            o.x1 = m.x(in.i32());
            o.y1 = m.y(in.i32());
            o.x2 = m.x(in.i32());
            o.y2 = m.y(in.i32());
        } else if (k >= 32 && k <= 52) {
            o.x1 = m.x(in.i32());
            o.y1 = m.y(in.i32());
        } else if (k == kTextRecord) {
            textRecord t;
            t.Aktiv = true;
            t.Lock = true;
            t.typ = 1;
            t.X1 = m.x(in.i32());
            t.Y1 = m.y(in.i32());
            t.Size = m.size(in.i32());
            t.Rot = in.i32();
            t.Just = in.u8();
            t.Text[0] = in.string();
            // A text cut off by the end of the stream is dropped. The loop then goes on past the
            // common push below, since texts are objects of the page and not of the miniature.
            if (in.ok())
                append_textRecord(t);
            continue;
        } else if (k == kPlacedPicture || k == kSymbolPicture) {
            bmpRecord b;
            b.aktiv = true;
            b.lock = true;
            b.typ = k;
            b.x1 = m.x(in.i32());
            b.y1 = m.y(in.i32());
            b.xSize = b.xVerkligSize = m.size(in.i32());
            b.ySize = b.yVerkligSize = m.size(in.i32());
            // The rotation is read only when the stream carries one; otherwise the read would
            // consume the start of the file name or id.
            b.rot = pictureRotation ? in.i32() : 0;
            if (k == kPlacedPicture)
                b.filnamn = in.string();
            else
                b.filID = in.i32();
            if (in.ok())
                append_bmpRecord(b);
            continue;
        } else {
            // An unknown kind: its length is unknown, so nothing after it can be read.
            break;
        }
        if (!in.ok())
            break;
        miniature.objects.push_back(o);
    }
    miniature.endText = open.textNasta;
    miniature.endPicture = open.bmpNasta;
    // Also done when the records ended early, so what was read up to that point is still shown and
    // the result is true.
    listPageExtras().miniatures.push_back(std::move(miniature));
    return true;
}
