// The checked appends to the open page's arrays and their emptying for a page open.
#include "model/open_page.h"

#include "model/error_service.h"
#include "model/project_document.h"

// Writes entries into the open page's arrays in doc() with a bounds check on every write. The
// append functions share appendAt, which writes at a next-free counter and advances it. The insert
// functions write at a separate insertion counter, leave the next-free counter alone and return -1
// on a full array without a message. Failed appends show one message, then stay quiet until
// clear_open_page_arrays resets the flag.
void report_open_page_full(OpenPageState& page)
{
    if (page.capacityReported)
        return;
    page.capacityReported = true;
    TerrorMsg& msg = errorMsg();
    msg.text1 = QString::number(decltype(page.e_gfx)::capacity);
    msg.text2 = QString::number(decltype(page.e_txt)::capacity);
    msg.text3 = QString::number(decltype(page.e_bmp)::capacity);
    msg.text4 = QString::number(decltype(page.e_conn)::capacity);
    msg.visa(kOpenPageFullError);
}

namespace
{

template <class T, int Capacity>
int appendAt(OpenPageState& page, OpenPageArray<T, Capacity>& entries, qint32& nasta, const T& entry)
{
    // With capacity 1001 the last index accepted is 1000. At 1001 the counter stays put, so later
    // appends fail too; without the check it would run on while entries went to the scratch entry.
    if (!OpenPageArray<T, Capacity>::inRange(nasta)) {
        report_open_page_full(page);
        return -1;
    }
    entries[nasta] = entry;
    return nasta++;
}

} // namespace

int append_objektRecord(const objektRecord& entry)
{
    OpenPageState& page = doc().openPage;
    return appendAt(page, page.e_gfx, page.objektNasta, entry);
}

int append_textRecord(const textRecord& entry)
{
    OpenPageState& page = doc().openPage;
    return appendAt(page, page.e_txt, page.textNasta, entry);
}

int insert_objektRecord(const objektRecord& entry)
{
    OpenPageState& p = doc().openPage;
    if (!p.e_gfx.inRange(p.objektInserted))
        return -1;
    p.e_gfx[p.objektInserted] = entry;
    return p.objektInserted++;
}

int insert_textRecord(const textRecord& entry)
{
    OpenPageState& p = doc().openPage;
    if (!p.e_txt.inRange(p.textInserted))
        return -1;
    p.e_txt[p.textInserted] = entry;
    return p.textInserted++;
}

int append_bmpRecord(const bmpRecord& entry)
{
    OpenPageState& page = doc().openPage;
    return appendAt(page, page.e_bmp, page.bmpNasta, entry);
}

int append_connEndRecord(const connEndRecord& entry)
{
    OpenPageState& page = doc().openPage;
    return appendAt(page, page.e_conn, page.connEndNasta, entry);
}

void clear_open_page_arrays()
{
    OpenPageState& page = doc().openPage;
    // Only the counters go back; written entries stay readable by index, so loops must stop at the
    // counters.
    page.objektNasta = page.objektStart = page.objektInserted = 0;
    page.textNasta = page.textStart = page.textInserted = 0;
    page.bmpNasta = page.bmpStart = page.bmpInserted = 0;
    page.connEndNasta = 1;
    page.capacityReported = false;
    for (std::vector<qint32>& list : page.referenceDisplayLists)
        list.clear();
}

std::array<int, 9> layoutSymbol_text_indexes(int anchor)
{
    const OpenPageState& p = doc().openPage;
    if (anchor < 0)
        return {};
    // Anchor 10 reads texts 1 to 4 from entry 11 and 5 to 9 from entry 12. Entries never written
    // read as zeros.
    const objektRecord& a = p.e_gfx[anchor + 1];
    const objektRecord& b = p.e_gfx[anchor + 2];
    return { a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, b.refID };
}
