// The open page's object arrays (graphic objects, texts, pictures, connection ends) with their
// counters, and the checked appends that fill them. Page open copies the page out of the project
// store into them; every drawing, hit test and edit of the open page reads them by index.
#pragma once

#include "model/translation_array.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

// A graphic object of the open page (or of the library object open in the symbol editor).
struct objektRecord {
    bool aktiv = false; // entry in use
    bool selekt = false;
    // A generated part of a group: never selected, moved or gripped by itself; a click on it
    // acts on the group's anchor.
    bool lock = false;
    bool move = false; // takes part in the current move: coordinates relative to the drag start
    bool edit = false; // work mark of paste and edit-in-turn
    // e_gfx index of the group's anchor (an anchor holds its own index); 0 for a free object;
    // for kind 11 (frame of a missing picture) the e_bmp index of the picture.
    qint32 refID = 0;
    // Row in the object's store family (pageGrafik for free graphics, the anchor's own family
    // for an anchor); 0 = not stored yet.
    qint32 filID = 0;
    qint32 typ = 0; // object kind (objektTyp)
    qint32 x1 = 0; // world units: 1/10000 mm, x to the right, y downwards
    qint32 y1 = 0;
    qint32 x2 = 0;
    qint32 y2 = 0;
    qint32 x3 = 0; // third point or a kind's own value (kind 1: 1 fills the rectangle)
    qint32 y3 = 0;
    // Line type of rectangles and lines: 0 solid, 12 on the screen only, else a patterned line
    // of that project line type. pageGrafik stores it as the element's seventh value.
    qint32 lineType = 0;
};

// The text kind of the texts a dimension shows (its length and its arrows' distances).
inline constexpr qint32 kDimensionTextTyp = 7;

// A text object of the open page.
struct textRecord {
    bool Aktiv = false;
    bool Selekt = false;
    bool Lock = false;
    bool Move = false;
    bool Edit = false;
    qint32 typ = 0; // text kind
    qint32 FilID = 0; // its pageText row; 0 = not stored (generated labels, new texts)
    qint32 RefID = 0; // e_gfx index of the owning anchor (e_bmp index for picture labels); 0 free
    translationArray15 Text; // slot 0 also holds the text shown on the page
    qint32 X1 = 0;
    qint32 Y1 = 0;
    qint32 Size = 0; // text height
    qint32 Rot = 0; // 0, 90, 180 or 270 degrees
    qint32 Just = 0; // justification 1..9
    QString guid;
    // Target of a text that refers to another page: page row, list, list sheet, position.
    qint32 refSida = 0;
    qint32 refLista = 0;
    qint32 refListaID = 0;
    qint32 refX = 0;
    qint32 refY = 0;
};

// A picture of the open page.
struct bmpRecord {
    bool aktiv = false;
    bool selekt = false;
    bool lock = false;
    bool move = false;
    bool edit = false;
    qint32 typ = 0; // 11 placed on the page, 12 part of a placed symbol or connection
    qint32 x1 = 0; // top left corner
    qint32 y1 = 0;
    qint32 xSize = 0; // shown size
    qint32 ySize = 0;
    qint32 xVerkligSize = 0; // stored size
    qint32 yVerkligSize = 0;
    QString filnamn; // the picture's file key
    qint32 filID = 0; // pageText row that stores the picture
    qint32 refID = 0; // e_gfx index of the owning anchor for kind 12
    qint32 rot = 0;
};

// A connection end of the open circuit page; the circuit analysis fills them from index 1.
struct connEndRecord {
    qint32 logicRef = 0; // pageLogic row; above 0 for a live end, 0 for a blocker's ends
    // The way the end looks: 'x' up (smaller y), 'y' right, 'z' down, '{' left; a blocker's
    // four ends carry '|', '}', '~' and 127, which never pair.
    char16_t direction = u'x';
    bool wireObject = false; // an end of a wire name or wire specification
    qint32 x = 0; // the point ends pair at
    qint32 y = 0;
    bool connectionLine = false; // one of the two ends of a connection line
    // From the point to where a drawn wire starts (a connection graphic's dot), world units.
    qint32 dotX = 0;
    qint32 dotY = 0;
    // The owning object's reference point: a grip and keyboard-jump point.
    qint32 originX = 0;
    qint32 originY = 0;
    qint32 partnerRow = 0; // pageLogic row of the facing end pairing found; 0 none
    qint32 lineType = 0; // 1: the wire to this end is drawn with the cable line type
};

// An array of fixed capacity that costs only the entries written so far. Any index of the
// capacity can be read (an entry never written reads as the empty entry); a write past the
// capacity lands in a scratch entry that is thrown away, so nothing is written past the end.
template <class T, int Capacity> class OpenPageArray
{
public:
    static constexpr int capacity = Capacity;

    static bool inRange(int i) { return i >= 0 && i < Capacity; }

    const T& operator[](int i) const
    {
        if (i >= 0 && size_t(i) < m_entries.size())
            return m_entries[size_t(i)];
        return m_empty;
    }
    T& operator[](int i)
    {
        Q_ASSERT(inRange(i));
        if (!inRange(i)) {
            m_discarded = T {};
            return m_discarded;
        }
        if (size_t(i) >= m_entries.size())
            m_entries.resize(size_t(i) + 1);
        return m_entries[size_t(i)];
    }

private:
    std::vector<T> m_entries; // entries 0 up to the highest index written
    T m_empty {};
    T m_discarded {};
};

// The open page's arrays and counters. The entries below a start counter are the page frame
// (drawing header, list template), those from it up to the next-free counter minus 1 the
// page's own objects; entries are never removed while the page is open (a deletion clears
// `aktiv`), and the next page open rebuilds the arrays from the store.
struct OpenPageState {
    OpenPageArray<objektRecord, 200001> e_gfx;
    qint32 objektNasta = 0; // next free e_gfx index
    qint32 objektStart = 0; // first e_gfx index of the page's own objects
    qint32 objektInserted = 0; // bound of a staged insertion (placing preview)

    OpenPageArray<textRecord, 50001> e_txt;
    qint32 textNasta = 0;
    qint32 textStart = 0;
    qint32 textInserted = 0;

    OpenPageArray<bmpRecord, 1001> e_bmp;
    qint32 bmpNasta = 0;
    qint32 bmpStart = 0;
    qint32 bmpInserted = 0;

    OpenPageArray<connEndRecord, 10001> e_conn;
    qint32 connEndNasta = 1; // the circuit analysis fills e_conn from index 1

    // A full array was reported since the arrays were last emptied; a page that overflows
    // reports once, not once per object.
    bool capacityReported = false;

    // The reference display: the texts that show where a reference leads (fifth list), with
    // the device rectangle each one covers (first four lists: left, top, right, bottom; 0 until
    // the page has been drawn).
    std::array<std::vector<qint32>, 5> referenceDisplayLists;
    // The owner that appended display texts get (their FilID and RefID): set by the analysis
    // before it adds the texts of one object.
    qint32 currentOwnerFilID = 0;
    qint32 currentOwnerRefID = 0;
};

// The message shown when an array of the open page is full; it names the four capacities.
inline constexpr qint32 kOpenPageFullError = 985;

// Append an entry to the open page's array at its next-free counter and return the entry's
// index. When the array is full nothing is written, the first failure since the arrays were
// emptied shows message kOpenPageFullError, and the result is -1.
int append_objektRecord(const objektRecord& entry);
int append_textRecord(const textRecord& entry);
// Put an entry at the open page's insertion counter (`objektInserted`, `textInserted`), where
// builders of a placed group add its entries, and return its index; -1 when the array is full.
int insert_objektRecord(const objektRecord& entry);
int insert_textRecord(const textRecord& entry);
// Shows message kOpenPageFullError unless a full array was reported since the arrays were
// emptied; for builders that check the room for a whole group before appending it.
void report_open_page_full(OpenPageState& page);
int append_bmpRecord(const bmpRecord& entry);
int append_connEndRecord(const connEndRecord& entry);

// Empties the open page's arrays for a page open: the next-free and start counters go to 0
// (connection ends to 1) and a full array is reported again.
void clear_open_page_arrays();

// The e_txt indexes of texts 1 to 9 of the layout symbol whose anchor is e_gfx entry `anchor`,
// as its two reference entries after the anchor hold them; 0 for a text it does not show.
std::array<int, 9> layoutSymbol_text_indexes(int anchor);
