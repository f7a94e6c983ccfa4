// The contact mirror under a main symbol, laid as display objects of the symbol so that every
// output (screen, printer, PDF, DXF) draws it with the symbol's other texts and lines.
#include "analysis/contact_mirror.h"

#include "analysis/display_objects.h"
#include "analysis/symbol_objects.h"
#include "model/designation_links.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "render/check_display.h"

#include <algorithm>
#include <set>

namespace
{

constexpr qint32 kMm = 10000; // world units per millimetre
constexpr qint32 kTextHeight = 25 * kMm / 10;
constexpr qint32 kLinePitch = 4 * kMm;
constexpr qint32 kGap = 2 * kMm; // between the symbol's drawing and the mirror
constexpr qint32 kTerminalsAfterSign = 6 * kMm;
constexpr qint32 kCharWidth = 2 * kMm; // a digit at the text height, rounded up
constexpr int kLeftMiddle = 4; // justification: left end, vertically centred

// The terminal numbers of a contact, or none when one is not a number.
std::vector<int> terminalNumbers(const QStringList& terminals)
{
    std::vector<int> numbers;
    for (const QString& t : terminals) {
        bool ok = false;
        const int n = t.trimmed().toInt(&ok);
        if (!ok || n < 0)
            return {};
        numbers.push_back(n);
    }
    return numbers;
}

// A line of the sign in millimetres from the sign's left end on the line's middle (y down).
struct SignStroke {
    double x1, y1, x2, y2;
};

// The sign of a contact kind, drawn lying: the leads along the line, the blade rising from the
// left lead; a break contact's blade rests on a hook of the right lead, a changeover's also
// has the make contact's lead above.
std::vector<SignStroke> signOf(ContactKind kind)
{
    switch (kind) {
    case ContactKind::Make:
        return { { 0, 0, 1, 0 }, { 1, 0, 3, -1.2 }, { 3, 0, 4, 0 } };
    case ContactKind::Break:
        return { { 0, 0, 1, 0 }, { 1, 0, 3.5, -1.3 }, { 3, 0, 4, 0 }, { 3, 0, 3, -1.3 } };
    case ContactKind::Changeover:
        return { { 0, 0, 1, 0 }, { 1, 0, 3.5, -1.3 }, { 3, 0, 4, 0 }, { 3, 0, 3, -1.3 },
            { 3, -1.9, 4, -1.9 } };
    case ContactKind::Unknown:
        break;
    }
    return {};
}

// How far right of and below its origin the symbol's drawing reaches: its lines, boxes and
// connection points. The mirror stands below it and right of it, clear of the symbol's wires.
QPoint drawingReach(const symbolGraphicsCacheSlot& cached)
{
    QPoint reach(0, 0);
    for (int k = 0; k < cached.elementCount; ++k) {
        const symbolFil& e = cached.elements[size_t(k)];
        const bool outline = e.typ == 1 || e.typ == 2;
        if (!outline && (e.typ < 120 || e.typ > 123))
            continue;
        reach.rx() = std::max({ reach.x(), e.x1, outline ? e.x2 : e.x1 });
        reach.ry() = std::max({ reach.y(), e.y1, outline ? e.y2 : e.y1 });
    }
    return reach;
}

// The placed contact symbol a group's first logic row links to; 0 when none is active.
qint32 linkedContact(qint32 firstRow)
{
    if (firstRow < 1 || firstRow >= doc().store.table(StoreFamily::pageLogic).rowCount())
        return 0;
    const qint32 contact = get_pageLogic(firstRow).info_RefID;
    if (contact < 1 || contact >= doc().store.table(StoreFamily::pageSymbol_Memory).rowCount())
        return 0;
    const pageSymbol_Memory s = get_pageSymbol_Memory(contact);
    return s.aktiv && !s.offline ? contact : 0;
}

} // namespace

ContactKind contact_kind(const QStringList& terminals)
{
    const std::vector<int> numbers = terminalNumbers(terminals);
    if (numbers.empty() || numbers.size() != size_t(terminals.size()))
        return ContactKind::Unknown;
    std::set<int> digits;
    for (const int n : numbers)
        digits.insert(n % 10);
    if (numbers.size() == 3 && digits.size() == 3) {
        if (digits == std::set<int> { 1, 2, 4 } || digits == std::set<int> { 5, 6, 8 })
            return ContactKind::Changeover;
        return ContactKind::Unknown;
    }
    if (numbers.size() != 2 || digits.size() != 2)
        return ContactKind::Unknown;
    const bool mainContact = numbers[0] < 10 && numbers[1] < 10;
    const int low = *digits.begin();
    const int high = *digits.rbegin();
    if (high != low + 1 || low % 2 == 0)
        return ContactKind::Unknown;
    if (mainContact)
        return ContactKind::Make;
    return low == 1 || low == 5 ? ContactKind::Break : ContactKind::Make;
}

std::vector<ContactMirrorLine> contact_mirror_lines(int row, const pageSymbol_Memory& s)
{
    std::vector<ContactMirrorLine> lines;
    const std::vector<MainSymbolContactGroup> groups = main_symbol_contact_groups(row, s);
    for (size_t g = 1; g < groups.size(); ++g) {
        const QStringList& names = groups[g].names;
        if (names.isEmpty())
            continue;
        const qint32 contact = linkedContact(groups[g].firstRow);
        const auto add = [&](const QStringList& terminals) {
            lines.push_back({ contact_kind(terminals), terminals.join(QLatin1Char('-')), contact });
        };
        if (names.size() == 3 && contact_kind(names) == ContactKind::Changeover) {
            add(names);
            continue;
        }
        for (qsizetype i = 0; i < names.size(); i += 2)
            add(names.mid(i, 2));
    }
    return lines;
}

void add_contact_mirror(
    int row, const pageSymbol_Memory& s, const symbolGraphicsCacheSlot& cached, int ownerIndex)
{
    const std::vector<ContactMirrorLine> lines = contact_mirror_lines(row, s);
    if (lines.empty())
        return;
    qsizetype widest = 0;
    for (const ContactMirrorLine& l : lines)
        widest = std::max(widest, l.terminals.size());
    const QPoint reach = drawingReach(cached);
    const qint32 signLeft = s.x1 + reach.x() + kGap;
    const qint32 terminalsLeft = signLeft + kTerminalsAfterSign;
    const qint32 addressLeft = terminalsLeft + qint32(widest + 1) * kCharWidth;
    symbolFil look;
    look.textH = kTextHeight;
    look.textJust = kLeftMiddle;
    look.textRot = 0;
    qint32 y = s.y1 + reach.y() + kLinePitch;
    for (const ContactMirrorLine& l : lines) {
        const QPoint sign(signLeft, y);
        for (const SignStroke& stroke : signOf(l.kind)) {
            symbolFil e;
            e.typ = 2;
            e.x1 = qint32(stroke.x1 * kMm);
            e.y1 = qint32(stroke.y1 * kMm);
            e.x2 = qint32(stroke.x2 * kMm);
            e.y2 = qint32(stroke.y2 * kMm);
            append_library_graphic(e, sign, ownerIndex, row);
        }
        add_textObject(2, l.terminals, terminalsLeft, y, kTextHeight, kLeftMiddle, 0);
        if (l.contact > 0)
            add_symbol_crossRef_text(l.contact, QPoint(addressLeft, y), look);
        y += kLinePitch;
    }
}
