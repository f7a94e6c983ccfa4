// The drawing helpers of the build-time library writers.
#include "make_example/library_drawing.h"

#include <tuple>
#include <utility>

symbibTexts16 texts(const QString& english, const QString& swedish)
{
    symbibTexts16 t;
    t[0] = english;
    t[kSwedishSlot] = swedish;
    return t;
}

QString symbolDescription(const QString& english, const QString& swedish)
{
    if (swedish.isEmpty() || swedish == english)
        return english;
    return english + QStringLiteral(" \u00b7 ") + swedish;
}

symbolFil graphic(qint32 kind, double x1, double y1, double x2, double y2)
{
    symbolFil e;
    e.typ = kind;
    e.x1 = mm(x1);
    e.y1 = mm(y1);
    e.x2 = mm(x2);
    e.y2 = mm(y2);
    return e;
}

symbolFil line(double x1, double y1, double x2, double y2)
{
    return graphic(2, x1, y1, x2, y2);
}

symbolFil rectangle(double x1, double y1, double x2, double y2)
{
    return graphic(1, x1, y1, x2, y2);
}

symbolFil circle(double x, double y, double radius)
{
    return graphic(5, x, y, x + radius, y);
}

symbolFil label(double x, double y, const QString& text, double height)
{
    symbolFil e = graphic(6, x, y, x, y);
    e.text = text;
    e.textH = mm(height);
    e.textJust = 7;
    return e;
}

symbolFil connection(qint32 kind, double x, double y, const QString& label)
{
    symbolFil e = graphic(kind, x, y, x + 1.5, y - 1);
    e.text = label;
    e.textH = mm(2.5);
    e.textJust = 1;
    return e;
}

symbolFil ownElement(qint32 typ, double x, double y)
{
    symbolFil e;
    e.typ = typ;
    // A contact's element carries where its address text stands: starting there and running
    // right, below the designation and clear of the poles; a main symbol's and a terminal's
    // element only marks the kind.
    if (typ == 141) {
        e.x2 = mm(x);
        e.y2 = mm(y);
        e.textH = mm(2);
        e.textJust = 4;
    }
    return e;
}

std::vector<symbolFil> contactLeads(const QString& upper, const QString& lower, double x)
{
    return { line(x, -8, x, -3), line(x, 3, x, 8), connection(120, x, -8, upper),
        connection(122, x, 8, lower) };
}

std::vector<symbolFil> withLeads(std::vector<symbolFil> own, const QString& upper, const QString& lower)
{
    for (const symbolFil& e : contactLeads(upper, lower))
        own.push_back(e);
    return own;
}

std::vector<symbolFil> poles(std::vector<symbolFil> own,
    const std::function<std::vector<symbolFil>(double)>& pole, int count, bool tied)
{
    const double first = -(count - 1) * kPolePitch / 2;
    for (int p = 0; p < count; ++p) {
        const double x = first + p * kPolePitch;
        for (const symbolFil& e : pole(x))
            own.push_back(e);
        for (const symbolFil& e : contactLeads(QString::number(2 * p + 1), QString::number(2 * p + 2), x))
            own.push_back(e);
    }
    if (tied && count > 1)
        own.push_back(line(first - 1.5, 0, -first - 1.5, 0));
    return own;
}

std::vector<symbolFil> makeBlade(double x)
{
    return { line(x, 3, x - 3, -4) };
}

std::vector<symbolFil> breakBlade(double x)
{
    return { line(x, 3, x + 3, -4), line(x, -3, x + 3.5, -3) };
}

std::vector<symbolFil> breakerPole(double x)
{
    return { line(x, 3, x - 3, -4), line(x - 1, -4, x + 1, -2), line(x + 1, -4, x - 1, -2) };
}

std::vector<symbolFil> thermalPole(double x)
{
    return { line(x, -3, x, -1.5), line(x, -1.5, x + 2, -1.5), line(x + 2, -1.5, x + 2, 1.5),
        line(x + 2, 1.5, x, 1.5), line(x, 1.5, x, 3) };
}

symbolFil revisionField(qint32 code, double x)
{
    symbolFil e = graphic(code, x, -2, x, -2);
    e.textH = mm(3);
    e.textJust = 7; // standing on its point
    return e;
}

namespace
{

// A text of IO row `m` (115 PLC address, 116 symbol text, 117 description, 118 cross reference),
// filled as the symbol is placed, standing on its point at (x, y), `height` millimetres high.
symbolFil ioRowText(qint32 kind, int m, double x, double y, double height)
{
    symbolFil e = graphic(kind, x, y, x, y);
    e.textH = mm(height);
    e.textJust = 7;
    e.ref_ID = m;
    return e;
}

// The PLC address (%I0.0 ... or %Q0.0 ..., eight to a byte) of IO row `m` of a card.
symbolFil plcAddress(int m, bool outputs, double x, double y, double height)
{
    symbolFil address = ioRowText(115, m, x, y, height);
    address.text
        = QStringLiteral("%%1%2.%3").arg(QLatin1Char(outputs ? 'Q' : 'I')).arg((m - 1) / 8).arg((m - 1) % 8);
    return address;
}

} // namespace

std::vector<symbolFil> plcModule(int count, bool outputs)
{
    const double half = count * 5.0;
    // Inputs stand on the upper edge with their addresses in the box below them; outputs on the
    // lower edge, mirrored.
    const double sign = outputs ? -1 : 1;
    std::vector<symbolFil> e
        = { ownElement(148), outputs ? rectangle(-half, -6, half, 4) : rectangle(-half, -4, half, 6) };
    for (int m = 1; m <= count; ++m) {
        const double x = -half + 5 + 10 * (m - 1);
        e.push_back(line(x, -8 * sign, x, -4 * sign));
        symbolFil point = connection(outputs ? 122 : 120, x, -8 * sign, QString::number(m - 1));
        point.ref_ID = m;
        e.push_back(point);
        symbolFil address = plcAddress(m, outputs, x + 1, outputs ? 3 : 5, 2);
        address.textRot = 90;
        e.push_back(address);
        symbolFil comment = graphic(117, x, 12 * sign, x, 12 * sign);
        comment.textH = mm(2);
        comment.ref_ID = m;
        e.push_back(comment);
    }
    return e;
}

std::vector<symbolFil> plcIoPointCard(int count, bool outputs)
{
    const double half = count * 5.0;
    std::vector<symbolFil> e = { ownElement(148), rectangle(-half, -6, half, 6) };
    for (int m = 1; m <= count; ++m) {
        const double x = -half + 5 + 10 * (m - 1);
        symbolFil point = graphic(114, x - 2.5, -3, 0, 0);
        point.text = QStringLiteral("%1%2").arg(QLatin1Char(outputs ? 'Q' : 'I')).arg(m - 1);
        point.textH = mm(2);
        point.textJust = 7;
        point.ref_ID = m;
        e.push_back(point);
        e.push_back(plcAddress(m, outputs, x - 2.5, 1, 1.8));
        // Where the IO point symbol tied to the point stands.
        e.push_back(ioRowText(118, m, x - 2.5, 4.8, 1.5));
    }
    for (const auto& [x, name] : { std::pair { -half + 5, "L+" }, std::pair { half - 5, "M" } }) {
        e.push_back(line(x, 6, x, 10));
        e.push_back(connection(122, x, 10, QLatin1String(name)));
    }
    return e;
}

std::vector<symbolFil> plcIoPoint(bool output)
{
    const double sign = output ? -1 : 1;
    std::vector<symbolFil> e = { ownElement(149), rectangle(-3, -3, 3, 3), line(0, -8 * sign, 0, -3 * sign),
        line(0, 3 * sign, 0, 8 * sign) };
    symbolFil io = connection(output ? 122 : 120, 0, -8 * sign, QString());
    io.ref_ID = 1;
    e.push_back(io);
    // Left of the box, ending short of it so that a long one runs away from the leads: the cross
    // reference to the card's point it is tied to, its PLC address and its description; the
    // designation stands right of the box, the connection's name by its lead.
    for (const auto& [kind, y] :
        { std::pair { 118, -4.0 }, std::pair { 115, 1.0 }, std::pair { 117, 5.0 } }) {
        symbolFil text = ioRowText(kind, 1, -5, y, 2);
        text.textJust = 9;
        e.push_back(text);
    }
    e.push_back(connection(output ? 120 : 122, 0, 8 * sign, QString()));
    return e;
}

std::vector<symbolFil> selectorSwitch()
{
    std::vector<symbolFil> e;
    for (const auto& [x, upper, lower] :
        { std::tuple { -5.0, "13", "14" }, std::tuple { 5.0, "23", "24" } }) {
        for (const symbolFil& part : makeBlade(x))
            e.push_back(part);
        for (const symbolFil& part : contactLeads(QLatin1String(upper), QLatin1String(lower), x))
            e.push_back(part);
    }
    // The actuator: a bar through both blades to a turning handle.
    for (const symbolFil& part : { line(3.5, 0, -14, 0), line(-14, -2, -14, 2), line(-14, 2, -16, 2) })
        e.push_back(part);
    for (const auto& [x, name] :
        { std::pair { -11.0, "H" }, std::pair { -8.0, "0" }, std::pair { -5.0, "A" } })
        e.push_back(label(x - 7, -6, QLatin1String(name)));
    return e;
}

std::vector<symbolFil> powerSupply()
{
    std::vector<symbolFil> e = { rectangle(-10, -6, 10, 6), line(-10, 6, 10, -6),
        // "~" in the upper left and "=" in the lower right half.
        line(-8, -3, -7, -4), line(-7, -4, -5, -2), line(-5, -2, -4, -3), line(4, 2, 8, 2),
        line(4, 4, 8, 4) };
    for (const auto& [x, upper, lower] :
        { std::tuple { -5.0, "L", "+24V" }, std::tuple { 5.0, "N", "0V" } }) {
        e.push_back(line(x, -10, x, -6));
        e.push_back(line(x, 6, x, 10));
        e.push_back(connection(120, x, -10, QLatin1String(upper)));
        e.push_back(connection(122, x, 10, QLatin1String(lower)));
    }
    return e;
}

std::vector<symbolFil> sixTerminalMotor()
{
    const double lead = 6.63; // where a lead 10 mm off the centre meets the 12 mm circle
    std::vector<symbolFil> e
        = { circle(0, 0, 12), line(-3, 3, -3, -3), line(-3, -3, 0, 0), line(0, 0, 3, -3), line(3, -3, 3, 3) };
    for (int p = 0; p < 3; ++p) {
        const double x = (p - 1) * kPolePitch;
        const double end = p == 1 ? 12 : lead;
        e.push_back(line(x, -18, x, -end));
        e.push_back(line(x, end, x, 18));
    }
    const char* upper[] = { "U1", "V1", "W1" };
    const char* lower[] = { "W2", "U2", "V2" };
    for (int p = 0; p < 3; ++p)
        e.push_back(connection(120, (p - 1) * kPolePitch, -18, QLatin1String(upper[p])));
    for (int p = 0; p < 3; ++p)
        e.push_back(connection(122, (p - 1) * kPolePitch, 18, QLatin1String(lower[p])));
    return e;
}
