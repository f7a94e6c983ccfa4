// The symbols and components of the "Standard" library: each symbol a few lines built from the
// shared drawing helpers, in millimetres around the symbol's origin, y running down.
#include "make_example/standard_library.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace
{

// Builds the symbol list and parts table of the Standard library as plain data and hands both back
// in one LibraryContent, storing nothing itself. Small geometry helpers return lists of graphic
// elements, larger ones join these into actuators, coils, boxes and terminals, and five group
// functions wrap the results as library symbols. standardSymbols strings the groups together, and
// only then can standardLibraryContent turn the symbol names in its parts table into indices. The
// functions share no changing state. The order of elements inside a symbol carries meaning,
// though: an own element comes first, and connections are listed in the order they were added.
QString utf8(const char* text)
{
    // The literals hold characters such as å, ° and ², which take two bytes each in UTF-8. Read as
    // Latin-1, as the plain ASCII connection names are, each of them would come out as two wrong
    // characters.
    return QString::fromUtf8(text);
}

// Strings element lists together, keeping the order of the parts and of the elements within each.
// Callers rely on that: a part that begins with an own element has to be given first, and
// connections end up numbered by position in the result.
std::vector<symbolFil> join(std::initializer_list<std::vector<symbolFil>> parts)
{
    std::vector<symbolFil> out;
    // The members of an initializer list are const, so the elements are copied out of them and not
    // moved. An empty part, such as a coil with nothing beside it, adds nothing.
    for (const std::vector<symbolFil>& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A closed outline through `points`.
std::vector<symbolFil> outline(std::initializer_list<std::pair<double, double>> points)
{
    // An initializer list has no indexing, and the wrap to the first point below needs it, so the
    // points are copied into a vector.
    std::vector<std::pair<double, double>> p(points);
    std::vector<symbolFil> e;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& [x1, y1] = p[i];
        const auto& [x2, y2] = p[(i + 1) % p.size()];
        e.push_back(line(x1, y1, x2, y2));
    }
    return e;
}

// An open line through `points`.
std::vector<symbolFil> polyline(std::initializer_list<std::pair<double, double>> points)
{
    std::vector<std::pair<double, double>> p(points);
    std::vector<symbolFil> e;
    // Starts at the second point, since each line looks back to the one before: four points give
    // three lines, while one point or none gives an empty list.
    for (size_t i = 1; i < p.size(); ++i)
        e.push_back(line(p[i - 1].first, p[i - 1].second, p[i].first, p[i].second));
    return e;
}

// The lower half of a circle about (x, y), drawn as six chords.
std::vector<symbolFil> lowerHalfCircle(double x, double y, double r)
{
    std::vector<symbolFil> e;
    constexpr double kPi = 3.14159265358979323846;
    for (int i = 0; i < 6; ++i) {
        // Angles run from 0 to pi, where the sine is not negative; as y grows downwards, the
        // chords lie below the centre. The first goes from (x + r, y) to about (x + 0.87r, y +
        // 0.5r), and the sixth ends at (x - r, y), so the arc is drawn from right to left.
        const double a1 = kPi * i / 6, a2 = kPi * (i + 1) / 6;
        e.push_back(
            line(x + r * std::cos(a1), y + r * std::sin(a1), x + r * std::cos(a2), y + r * std::sin(a2)));
    }
    return e;
}

// How a one-pole switch is worked: the head of its actuator, left of the blade.
enum class Head { Push, Mushroom, Turn, Key, Limit, Level, Pressure, Flow, Temperature, Thermal };

// The actuator: a link from the blade at `from` to the head at x = -6.
std::vector<symbolFil> actuator(double from, Head head)
{
    // The link lies at y = 0 and comes first in the list. Each head below is placed to meet its
    // end at x = -6, so moving that end means moving all the heads with it.
    std::vector<symbolFil> e = { line(from, 0, -6, 0) };
    // The shared head of the switches marked by a sign: a box 6 mm wide whose right edge is where
    // the link ends, with the sign 3 mm high inside it. The sign goes through utf8 because the
    // degree sign is not ASCII.
    const auto box = [](const char* sign) {
        return std::vector<symbolFil> { rectangle(-12, -2.5, -6, 2.5), label(-10.5, 1.5, utf8(sign), 3) };
    };
    std::vector<symbolFil> h;
    // There is a case for every value of Head and no default, so a compiler that checks switches
    // over enums can point out a head added later without a drawing. Without its own case, such a
    // head would be drawn as the bare link.
    switch (head) {
    case Head::Push:
        h = { line(-6, -2, -6, 2) };
        break;
    case Head::Mushroom:
        // The flat side of the cap stands on the link's end and its three-line back bulges 2 mm to
        // the left, away from the blade, which tells it from the plain bar of a push button.
        h = join({ { line(-6, -3, -6, 3) }, polyline({ { -6, -3 }, { -8, -1.5 }, { -8, 1.5 }, { -6, 3 } }) });
        break;
    case Head::Turn:
        // A Z shape whose long stroke stands at x = -6, so the link meets it in the middle; the
        // short strokes point right at the top and left at the bottom.
        h = polyline({ { -4.5, -2 }, { -6, -2 }, { -6, 2 }, { -7.5, 2 } });
        break;
    case Head::Key:
        // The bow of the key is centred 1.5 mm left of the link's end with a radius of 1.5, so its
        // right edge just touches the link. The shaft and its one tooth hang below it.
        h = { circle(-7.5, 0, 1.5), line(-7.5, 1.5, -7.5, 3), line(-7.5, 2.3, -6.7, 2.3) };
        break;
    case Head::Limit:
        // The base of the triangle stands at the link's end and its tip points left, away from the
        // blade.
        h = outline({ { -6, -2 }, { -8.5, 0 }, { -6, 2 } });
        break;
    case Head::Level:
        // The float spans x = -10 to -6 and so touches the link. The line at y = 3 lies 1 mm below
        // the float's lower edge and is wider than it on both sides.
        h = { circle(-8, 0, 2), line(-11, 3, -5, 3) };
        break;
    case Head::Pressure:
        h = box("p");
        break;
    case Head::Flow:
        // The same box as for the lettered heads, but holding an arrow instead of a sign: a shaft
        // and two barbs that meet at (-7, 0), pointing towards the blade.
        h = { rectangle(-12, -2.5, -6, 2.5), line(-11, 0, -7, 0), line(-8.5, -1, -7, 0),
            line(-8.5, 1, -7, 0) };
        break;
    case Head::Temperature:
        h = box("t°"); // not a Greek theta: the output fonts need not hold it
        break;
    case Head::Thermal:
        // Begins at the link's end, steps up and then down around the link's height, and returns
        // to y = 0 at x = -10.
        h = polyline({ { -6, 0 }, { -6, -1.5 }, { -8, -1.5 }, { -8, 1.5 }, { -10, 1.5 }, { -10, 0 } });
        break;
    }
    e.insert(e.end(), h.begin(), h.end());
    return e;
}

// A one-pole switch: a make or break blade worked by `head`, with its leads and their names.
std::vector<symbolFil> oneWay(bool make, Head head, const char* upper, const char* lower)
{
    // The link starts on the side its blade is on: at -1.5 for a make contact and at 1.5 for a
    // break contact. In the second case it crosses the centre line on its way to the head at -6.
    // The leads are added last by withLeads, so the two connections follow the graphics, and their
    // names must be ASCII.
    return withLeads(join({ make ? makeBlade(0) : breakBlade(0), actuator(make ? -1.5 : 1.5, head) }),
        QLatin1String(upper), QLatin1String(lower));
}

// A contact mirrored from its main symbol: its own element first, with where its address stands.
std::vector<symbolFil> contact(std::vector<symbolFil> elements)
{
    // The own element must stand before all graphics, so it is put in at the front and not
    // appended. The elements must not hold one already: a contact drawn with poles passes its own
    // through the first argument there and skips this function.
    elements.insert(elements.begin(), ownElement(141, 6, 3));
    return elements;
}

// The delay mark of a timer relay's contact on the link from the blade at `from`: a curve that
// opens towards the blade when the contact acts late on pick-up, away from it on drop-out.
std::vector<symbolFil> delayMark(double from, bool onDelay)
{
    // The link is drawn double, 1 mm above and below the centre line, where a plain actuator has a
    // single line at y = 0.
    std::vector<symbolFil> e = { line(from, -1, -6, -1), line(from, 1, -6, 1) };
    // The ends of the curve stay at x = -6 and only its middle moves. At -7.5 it bulges left and
    // opens to the right, towards the blade; at -4.5 it bulges right and opens to the left.
    const double bow = onDelay ? -7.5 : -4.5;
    for (const symbolFil& part : polyline({ { -6, -2.5 }, { bow, -1.5 }, { bow, 1.5 }, { -6, 2.5 } }))
        e.push_back(part);
    return e;
}

// The coil of a relay or contactor; `beside` is drawn left of it (a timer's delay box).
std::vector<symbolFil> coil(std::vector<symbolFil> beside = {})
{
    // The own element goes first, then the coil's box, then what stands beside it; withLeads adds
    // A1 above and A2 below. A box beside should end at x = -4, the coil's left edge, as the
    // timers' boxes do, or a gap shows between them.
    return withLeads(join({ { ownElement(143), rectangle(-4, -3, 4, 3) }, beside }), QStringLiteral("A1"),
        QStringLiteral("A2"));
}

// A fuse element at x between the leads.
std::vector<symbolFil> fusePole(double x)
{
    // The line through the box runs from -3 to 3, exactly between the inner ends of the two leads,
    // so the wire passes unbroken through the fuse.
    return { rectangle(x - 1.5, -3, x + 1.5, 3), line(x, -3, x, 3) };
}

// A disconnector's pole at x: a make blade, the bar of an isolating contact and the ring of a
// load-breaking one at its fixed end.
std::vector<symbolFil> disconnectorPole(double x)
{
    // The ring's centre at -3.8 and its radius of 0.8 put its lowest point at -3, where it rests
    // on the bar. Changing one of the three numbers alone pulls them apart or makes them overlap.
    return join({ makeBlade(x), { line(x - 1.5, -3, x + 1.5, -3), circle(x, -3.8, 0.8) } });
}

// A fuse switch's pole at x: a disconnector pole whose blade carries the fuse.
std::vector<symbolFil> fuseSwitchPole(double x)
{
    // Along the blade from (x, 3) to (x - 3, -4): the unit direction and its normal.
    const double length = std::sqrt(9.0 + 49.0);
    // The step of (-3, -7) is divided by its length, the root of 58 or about 7.62, which gives
    // roughly (-0.39, -0.92). Distances along the blade can then be written in millimetres.
    const double ux = -3 / length, uy = -7 / length;
    // A quarter turn of the unit direction, about (0.92, -0.39). It has length 1 as well, so
    // distances across the blade are in millimetres too.
    const double nx = -uy, ny = ux;
    // Gives the point t mm up the blade from its lower end and s mm to the side. For x = 0, at(2,
    // 1) is about (0.13, 0.77): 2 mm along leads to (-0.79, 1.16), and 1 mm across adds (0.92,
    // -0.39).
    const auto at = [&](double t, double s) {
        return std::pair { x + t * ux + s * nx, 3 + t * uy + s * ny };
    };
    // The fuse is 2 mm wide and covers 2 to 5.6 mm of the blade's 7.6, leaving a piece of blade
    // free at both ends. It is an outline of four points because it leans with the blade, and the
    // corners are given in turn around it, as any other order would make the sides cross.
    return join({ disconnectorPole(x), outline({ at(2, -1), at(2, 1), at(5.6, 1), at(5.6, -1) }) });
}

// A heating element's pole at x.
std::vector<symbolFil> heaterPole(double x)
{
    // Two upright lines inside a box 4 mm wide split it into strips of 1, 2 and 1 mm. The box
    // spans -3 to 3, where the leads of the pole end.
    return { rectangle(x - 2, -3, x + 2, 3), line(x - 1, -3, x - 1, 3), line(x + 1, -3, x + 1, 3) };
}

// The sensing core of a residual-current device around the poles below the blades, and its
// release (the box marked I with a drawn delta: the output fonts need not hold Greek letters)
// tied to the poles' bar.
std::vector<symbolFil> residualCurrentRelease(int count)
{
    // The x of the leftmost pole when `count` poles stand centred on 0: -5 for two and -15 for
    // four. `count` must be the number given to poles for the same symbol, or the core and the
    // link miss the poles.
    const double first = -(count - 1) * kPolePitch / 2;
    // The core reaches 3 mm past the outer poles on both sides. For two poles, left is -8 and the
    // core runs from -8 to 8.
    const double left = first - 3;
    // Everything left of the core hangs on `left`, so the release moves outwards as poles are
    // added. For two poles its box runs from -16 to -10; one line drops from the box and turns
    // right into the core at y = 5.5, and another runs from -10 to -6.5, 1.5 mm short of the first
    // pole's centre. The three short slanted and level lines are the delta beside the I.
    return { rectangle(left, 4.5, -first + 3, 6.5), line(left - 5, 2.5, left - 5, 5.5),
        line(left - 5, 5.5, left, 5.5), rectangle(left - 8, -2.5, left - 2, 2.5),
        label(left - 7.5, 1, QStringLiteral("I")), line(left - 6, 1, left - 5, -1),
        line(left - 5, -1, left - 4, 1), line(left - 4, 1, left - 6, 1), line(left - 2, 0, first - 1.5, 0) };
}

// The thermal and magnetic releases of a motor-protective breaker, tied to its poles' bar.
std::vector<symbolFil> motorProtectiveReleases()
{
    // The positions are fixed for three poles: the leftmost stands at -10, and the link starts 1.5
    // mm left of it at -11.5. From there leftwards come the box marked I>, a link of 1 mm, and the
    // box with the thermal step. With another number of poles the link would no longer meet the
    // outermost one.
    return join(
        { { line(-11.5, 0, -15, 0), rectangle(-21, -2.5, -15, 2.5), label(-20.5, 1, QStringLiteral("I>")),
              line(-22, 0, -21, 0), rectangle(-29, -2.5, -22, 2.5) },
            polyline({ { -28, 1.5 }, { -26.5, 1.5 }, { -26.5, -1.5 }, { -24.5, -1.5 }, { -24.5, 1.5 },
                { -23, 1.5 } }) });
}

// A box from (-w/2, -h/2) to (w/2, h/2) with leads from its edges to connection points 4 mm out:
// `upper` on the upper edge and `lower` on the lower one, 10 mm apart around the middle.
std::vector<symbolFil> boxWithLeads(
    double w, double h, std::initializer_list<const char*> upper, std::initializer_list<const char*> lower)
{
    std::vector<symbolFil> e = { rectangle(-w / 2, -h / 2, w / 2, h / 2) };
    // Draws the connections of one edge, each as a lead followed by its connection point at the
    // lead's outer end. It appends to `e`, so the box comes first and the rows follow in the order
    // of the calls.
    const auto row = [&](std::initializer_list<const char*> names, double edge, double end, qint32 kind) {
        // Centres the row: three names start at -10, two at -5, and a single one stands at 0. The
        // size is made a double before the subtraction and the sign, since it is unsigned and
        // would wrap around. An empty list draws nothing.
        double x = -(double(names.size()) - 1) * kPolePitch / 2;
        for (const char* name : names) {
            e.push_back(line(x, edge, x, end));
            e.push_back(connection(kind, x, end, QLatin1String(name)));
            x += kPolePitch;
        }
    };
    // The upper row comes first, so its connections precede the lower ones in the symbol. A wire
    // leaves upwards from kind 120 and downwards from 122, and the leads' outer ends lie 4 mm
    // beyond the box on the matching side.
    row(upper, -h / 2, -h / 2 - 4, 120);
    row(lower, h / 2, h / 2 + 4, 122);
    return e;
}

// Leads from the right edge at `x` of a box to connection points 4 mm out, 5 mm apart from `top`
// down: the control inputs of a drive beside its power leads.
std::vector<symbolFil> rightLeads(double x, double top, std::initializer_list<const char*> names)
{
    std::vector<symbolFil> e;
    double y = top;
    for (const char* name : names) {
        // Kind 121 lets the wire leave to the right. The caller picks `top` so that the row stays
        // within the box: three names from -5 stand at -5, 0 and 5, inside a box that reaches from
        // -8 to 8.
        e.push_back(line(x, y, x + 4, y));
        e.push_back(connection(121, x + 4, y, QLatin1String(name)));
        y += 5;
    }
    return e;
}

// "~" with its left end at (x, y).
std::vector<symbolFil> tilde(double x, double y)
{
    // Four millimetres wide, with the crest first and the trough after it, because a smaller y is
    // higher up.
    return polyline({ { x, y }, { x + 1, y - 1 }, { x + 3, y + 1 }, { x + 4, y } });
}

// The letter M of a motor, 6 mm wide, about (0, 0).
std::vector<symbolFil> letterM()
{
    return polyline({ { -3, 3 }, { -3, -3 }, { 0, 0 }, { 3, -3 }, { 3, 3 } });
}

// A terminal 12 mm long: its circle at the upper connection and `between` down to the lower one.
std::vector<symbolFil> longTerminal(std::vector<symbolFil> between)
{
    // The circle reaches from -6 to -3, so the upper connection sits on its top edge, and
    // `between` has to start at -3 and end at 6 to join it to the lower connection. The own
    // element stays first because `between` is joined after it.
    return join({ { ownElement(142), circle(0, -4.5, 1.5), connection(120, 0, -6, QStringLiteral("1")),
                      connection(122, 0, 6, QString()) },
        between });
}

// Builds a symbol from literals, turning both descriptions from UTF-8. `name` and `designation`
// are kept as bare pointers, so they must outlive the symbol; string literals do. `designationUp`
// is not set here and keeps its default, which terminal then changes.
LibrarySymbol symbol(qint32 typ, const char* name, const char* designation, const char* english,
    const char* swedish, std::vector<symbolFil> elements, std::vector<ContactGroup> groups = {},
    double designationX = 6)
{
    return { typ, name, designation, utf8(english), utf8(swedish), std::move(elements), std::move(groups),
        designationX };
}

// A terminal: its designation reads upwards left of it, as terminals stand side by side.
LibrarySymbol terminal(
    const char* name, const char* english, const char* swedish, std::vector<symbolFil> elements)
{
    // All terminals share kind 142 and the letter X. The drawing passed in brings its own element
    // of that kind.
    LibrarySymbol s = symbol(142, name, "X", english, swedish, std::move(elements));
    s.designationUp = true;
    return s;
}

// Gathers the connection names that tie a main symbol to its contacts. They must be spelled as on
// the contact symbol: the group 13, 14 of the contactor coil fits the make contact drawn with 13
// and 14. Both the description and the names are read as Latin-1, so keep them ASCII.
ContactGroup group(const char* description, std::initializer_list<const char*> names)
{
    ContactGroup g { QLatin1String(description), {} };
    for (const char* n : names)
        g.names << QLatin1String(n);
    return g;
}

// The designation field right of `count` poles.
double rightOfPoles(int count)
{
    // Half the span of the poles plus 5 mm past the last one: 5, 10, 15 and 20 mm for one to four
    // poles.
    return (count - 1) * kPolePitch / 2 + 5;
}

// Breakers, residual-current devices, disconnectors and fuses, all assembled by poles from a
// drawing of one pole. Extra parts such as releases are joined after the poles, so the connections
// of the poles keep their places at the front. Where a pole count is given more than once for a
// symbol, the numbers must agree.
std::vector<LibrarySymbol> protectionSymbols()
{
    std::vector<LibrarySymbol> s;
    // The names and the two lists of descriptions run in parallel, one entry for each number of
    // poles from one to four, so a new breaker needs an entry in all three and a higher loop
    // limit.
    const char* breakerNames[]
        = { "CIRCUIT_BREAKER_1P", "CIRCUIT_BREAKER_2P", "CIRCUIT_BREAKER_3P", "CIRCUIT_BREAKER_4P" };
    const char* english[] = { "Circuit breaker, one-pole", "Circuit breaker, two-pole",
        "Circuit breaker, three-pole", "Circuit breaker, four-pole" };
    const char* swedish[] = { "Dvärgbrytare, enpolig", "Dvärgbrytare, tvåpolig", "Dvärgbrytare, trepolig",
        "Dvärgbrytare, fyrpolig" };
    // n is the number of poles and n - 1 the place in the lists. The one-pole breaker gets the
    // letter F and the others Q; for n = 3 the designation stands at 15 mm.
    for (int n = 1; n <= 4; ++n) {
        s.push_back(symbol(140, breakerNames[n - 1], n == 1 ? "F" : "Q", english[n - 1], swedish[n - 1],
            poles({}, breakerPole, n, true), {}, rightOfPoles(n)));
    }
    s.push_back(symbol(140, "MOTOR_PROTECTIVE_BREAKER", "Q",
        "Motor-protective circuit breaker, thermal and magnetic releases",
        "Motorskyddsbrytare, termiskt och magnetiskt utlösningsorgan",
        join({ poles({}, breakerPole, 3, true), motorProtectiveReleases() }), {}, rightOfPoles(3)));
    // Built on plain make blades, without the cross of a breaker pole, since the device has no
    // overcurrent release. The combined device further down uses breaker poles with the same
    // residual-current release.
    s.push_back(symbol(140, "RCD_2P", "F", "Residual-current device, two-pole, 30 mA",
        "Jordfelsbrytare, tvåpolig, 30 mA",
        join({ poles({}, makeBlade, 2, true), residualCurrentRelease(2) }), {}, rightOfPoles(2)));
    s.push_back(symbol(140, "RCD_4P", "F", "Residual-current device, four-pole, 30 mA",
        "Jordfelsbrytare, fyrpolig, 30 mA",
        join({ poles({}, makeBlade, 4, true), residualCurrentRelease(4) }), {}, rightOfPoles(4)));
    s.push_back(
        symbol(140, "RCBO_1PN", "F", "Combined residual-current circuit breaker, one-pole and neutral",
            "Jordfelsautomat, enpolig och nolla",
            join({ poles({}, breakerPole, 2, true), residualCurrentRelease(2) }), {}, rightOfPoles(2)));
    s.push_back(symbol(140, "SWITCH_DISCONNECTOR_3P", "Q", "Switch-disconnector, three-pole",
        "Lastfrånskiljare, trepolig", poles({}, disconnectorPole, 3, true), {}, rightOfPoles(3)));
    s.push_back(symbol(140, "SWITCH_DISCONNECTOR_4P", "Q", "Switch-disconnector, four-pole",
        "Lastfrånskiljare, fyrpolig", poles({}, disconnectorPole, 4, true), {}, rightOfPoles(4)));
    // Fuses are not tied by a bar, as each one blows by itself; the fuse switch below is tied,
    // because its blades move together.
    s.push_back(symbol(140, "FUSE", "F", "Fuse", "Säkring", poles({}, fusePole, 1, false)));
    s.push_back(symbol(140, "FUSE_3P", "F", "Fuses, three-pole", "Säkringar, trepoliga",
        poles({}, fusePole, 3, false), {}, rightOfPoles(3)));
    s.push_back(symbol(140, "FUSE_SWITCH_3P", "Q", "Fuse switch-disconnector, three-pole",
        "Säkringslastfrånskiljare, trepolig", poles({}, fuseSwitchPole, 3, true), {}, rightOfPoles(3)));
    return s;
}

// Coils and the contacts that mirror them. Coils and the overload relay are kind 143 and carry
// contact groups; the contacts are kind 141 and carry none. The link between them rests on
// connection names alone, so renaming a contact's connection means changing the group of each coil
// that names it.
std::vector<LibrarySymbol> relaySymbols()
{
    // The box for pick-up delay is crossed by both diagonals. It fills x from -10 to -4, so its
    // right edge falls on the coil's left edge.
    const std::vector<symbolFil> onDelayBox
        = { rectangle(-10, -3, -4, 3), line(-10, -3, -4, 3), line(-10, 3, -4, -3) };
    // Drop-out delay: the box filled by close hatching.
    std::vector<symbolFil> offDelayBox = { rectangle(-10, -3, -4, 3) };
    // Lines at 45 degrees across the upper left half, 1.5 mm apart along the edges. For k = 1.5
    // the line goes from (-10, -1.5) to (-8.5, -3); k = 6 gives the full diagonal from (-10, 3) to
    // (-4, -3).
    for (const double k : { 1.5, 3.0, 4.5, 6.0 })
        offDelayBox.push_back(line(-10, -3 + k, -10 + k, -3));
    // The lower right half, going on from that diagonal at the same spacing. There is no k = 6
    // here, as the line would shrink to the corner point (-4, 3).
    for (const double k : { 1.5, 3.0, 4.5 })
        offDelayBox.push_back(line(-10 + k, 3, -4, -3 + k));
    // The changeover contact: the common lead below, the break contact's lead above it with its
    // stop, the make contact's lead 5 mm to the left.
    const std::vector<symbolFil> changeover = join({ breakBlade(0),
        { line(0, -8, 0, -3), line(0, 3, 0, 8), line(-5, -8, -5, -4),
            connection(120, 0, -8, QStringLiteral("12")), connection(120, -5, -8, QStringLiteral("14")),
            connection(122, 0, 8, QStringLiteral("11")) } });
    // The changeover contact brings its own leads because withLeads gives one connection above and
    // one below, while it needs two above. The three main contacts hand their own element to poles
    // and so do not pass through contact. The overload relay does the same with its box, which
    // reaches 4 mm past the outer poles at -10 and 10, and its designation stands 2 mm right of
    // that box. Both timer coils name 17, 18 and 15, 16, so the delayed contacts of either kind
    // fit both by name.
    return {
        symbol(143, "CONTACTOR_COIL", "K", "Contactor coil", "Kontaktorspole", coil(),
            { group("Main contacts", { "1", "2", "3", "4", "5", "6" }),
                group("Auxiliary make contact", { "13", "14" }),
                group("Auxiliary break contact", { "21", "22" }) }),
        symbol(141, "MAIN_CONTACTS_3P", "K", "Main contacts, three-pole", "Huvudkontakter, trepoliga",
            poles({ ownElement(141, 15, 3) }, makeBlade, 3, true), {}, 15),
        symbol(141, "CONTACT_NO", "K", "Make contact", "Slutande kontakt",
            contact(withLeads(makeBlade(0), QStringLiteral("13"), QStringLiteral("14")))),
        symbol(141, "CONTACT_NC", "K", "Break contact", "Brytande kontakt",
            contact(withLeads(breakBlade(0), QStringLiteral("21"), QStringLiteral("22")))),
        symbol(141, "CONTACT_CHANGEOVER", "K", "Changeover contact", "Växlande kontakt", contact(changeover)),
        symbol(143, "RELAY_COIL", "K", "Auxiliary relay coil", "Hjälpreläspole", coil(),
            { group("Changeover contact 1", { "11", "12", "14" }),
                group("Changeover contact 2", { "21", "22", "24" }) }),
        symbol(143, "TIMER_COIL_ON_DELAY", "K", "Timer relay coil, on-delay",
            "Tidreläspole, tillslagsfördröjd", coil(onDelayBox),
            { group("Delayed make contact", { "17", "18" }),
                group("Delayed break contact", { "15", "16" }) }),
        symbol(143, "TIMER_COIL_OFF_DELAY", "K", "Timer relay coil, off-delay",
            "Tidreläspole, frånslagsfördröjd", coil(offDelayBox),
            { group("Delayed make contact", { "17", "18" }),
                group("Delayed break contact", { "15", "16" }) }),
        symbol(141, "CONTACT_NO_ON_DELAY", "K", "Make contact, on-delay",
            "Slutande kontakt, tillslagsfördröjd",
            contact(withLeads(
                join({ makeBlade(0), delayMark(-1.5, true) }), QStringLiteral("17"), QStringLiteral("18")))),
        symbol(141, "CONTACT_NC_ON_DELAY", "K", "Break contact, on-delay",
            "Brytande kontakt, tillslagsfördröjd",
            contact(withLeads(
                join({ breakBlade(0), delayMark(1.5, true) }), QStringLiteral("15"), QStringLiteral("16")))),
        symbol(141, "CONTACT_NO_OFF_DELAY", "K", "Make contact, off-delay",
            "Slutande kontakt, frånslagsfördröjd",
            contact(withLeads(
                join({ makeBlade(0), delayMark(-1.5, false) }), QStringLiteral("17"), QStringLiteral("18")))),
        symbol(141, "CONTACT_NC_OFF_DELAY", "K", "Break contact, off-delay",
            "Brytande kontakt, frånslagsfördröjd",
            contact(withLeads(
                join({ breakBlade(0), delayMark(1.5, false) }), QStringLiteral("15"), QStringLiteral("16")))),
        symbol(143, "OVERLOAD_RELAY", "F", "Overload relay, thermal", "Överlastrelä, termiskt",
            poles({ ownElement(143), rectangle(-14, -4, 14, 4) }, thermalPole, 3, false),
            { group("Auxiliary break contact", { "95", "96" }),
                group("Auxiliary make contact", { "97", "98" }) },
            16),
        symbol(141, "OVERLOAD_CONTACT_NC", "F", "Overload relay, break contact",
            "Överlastrelä, brytande kontakt", contact(oneWay(false, Head::Thermal, "95", "96"))),
        symbol(141, "OVERLOAD_CONTACT_NO", "F", "Overload relay, make contact",
            "Överlastrelä, slutande kontakt", contact(oneWay(true, Head::Thermal, "97", "98"))),
    };
}

// Switches and sensors with a drawing of their own, kind 140, without contact groups. Most are a
// single call of oneWay, where the first argument chooses the blade and the head tells what works
// it.
std::vector<LibrarySymbol> switchSymbols()
{
    // Make contacts are numbered 13 and 14 and break contacts 11 and 12, so a change of blade
    // needs a change of names with it. The temperature switch and the thermostat share a head and
    // differ in the blade. The three-position selector has a second contact 10 mm to the right,
    // which is why its designation moves out to 12. The proximity sensor has a box 12 mm wide with
    // its lower connections at -5 and 5, inside the edges at -6 and 6.
    return {
        symbol(140, "PUSH_BUTTON_NO", "S", "Push button, make contact", "Tryckknapp, slutande",
            oneWay(true, Head::Push, "13", "14")),
        symbol(140, "PUSH_BUTTON_NC", "S", "Push button, break contact", "Tryckknapp, brytande",
            oneWay(false, Head::Push, "11", "12")),
        symbol(140, "EMERGENCY_STOP", "S", "Emergency stop, mushroom head, break contact",
            "Nödstopp, svamphuvud, brytande", oneWay(false, Head::Mushroom, "11", "12")),
        symbol(140, "SELECTOR_SWITCH_2POS", "S", "Selector switch, two positions", "Väljare, två lägen",
            join({ oneWay(true, Head::Turn, "13", "14"), { label(-10, -5, QStringLiteral("0  1")) } })),
        symbol(140, "SELECTOR_SWITCH_3POS", "S", "Selector switch, three positions (hand-off-auto)",
            "Väljare, tre lägen (hand-0-auto)", selectorSwitch(), {}, 12),
        symbol(140, "KEY_SWITCH", "S", "Key switch, make contact", "Nyckelomkopplare, slutande",
            oneWay(true, Head::Key, "13", "14")),
        symbol(140, "LIMIT_SWITCH_NO", "B", "Limit switch, make contact", "Gränslägesbrytare, slutande",
            oneWay(true, Head::Limit, "13", "14")),
        symbol(140, "LIMIT_SWITCH_NC", "B", "Limit switch, break contact", "Gränslägesbrytare, brytande",
            oneWay(false, Head::Limit, "11", "12")),
        symbol(140, "LEVEL_SWITCH", "B", "Level switch, make contact", "Nivåvakt, slutande",
            oneWay(true, Head::Level, "13", "14")),
        symbol(140, "PRESSURE_SWITCH", "B", "Pressure switch, make contact", "Tryckvakt, slutande",
            oneWay(true, Head::Pressure, "13", "14")),
        symbol(140, "FLOW_SWITCH", "B", "Flow switch, make contact", "Flödesvakt, slutande",
            oneWay(true, Head::Flow, "13", "14")),
        symbol(140, "TEMPERATURE_SWITCH", "B", "Temperature switch, make contact", "Temperaturvakt, slutande",
            oneWay(true, Head::Temperature, "13", "14")),
        symbol(140, "THERMOSTAT", "B", "Thermostat, opens on rising temperature",
            "Termostat, bryter vid stigande temperatur", oneWay(false, Head::Temperature, "11", "12")),
        // A three-wire sensor: supply in at the top, output and 0 V out at the bottom.
        symbol(140, "PROXIMITY_SENSOR", "B", "Proximity sensor, three-wire, PNP make",
            "Närhetsgivare, tretråds, PNP slutande",
            join({ boxWithLeads(12, 10, { "BN" }, { "BU", "BK" }),
                outline({ { -4, 0 }, { -2, -2 }, { 0, 0 }, { -2, 2 } }),
                { line(1, 2, 3.5, -2), line(1, 2, 1, 3), line(3.5, -3, 3.5, -2) } }),
            {}, 11),
    };
}

// Lamps, sounders, motors, supplies, heaters and other loads. Most of the drawings are written out
// in coordinates, so their leads end where the shape begins only as long as the lengths below fit
// the radii used.
std::vector<LibrarySymbol> loadSymbols()
{
    const double d = 2.83; // half the arm of a lamp's cross: a radius of 4 at 45 degrees
    // By Pythagoras, the root of 12 squared less 10 squared, or of 44. A lead ending at -12 like
    // the middle one would stop short of the circle.
    const double lead = 6.63; // where a motor lead 10 mm off the centre meets its 12 mm circle
    // The root of 8 squared less 5 squared, or of 39.
    const double small = 6.24; // where a lead 5 mm off the centre meets an 8 mm circle
    // The winding's centre lies 4 mm off the origin and the circle's edge 3 mm further out at this
    // x, as 5 squared less 4 squared is 9; together 7.
    const double coilLead = 7; // where a lead 4 mm off the centre meets a winding's 5 mm circle
    // Designations stand just outside the widest part: at 14 for a motor of radius 12, at 10 for
    // one of radius 8, and at 20 for the drives, whose control leads end at 19. The buzzer's bowl
    // has its lowest point at y = 1, where a short line takes over down to the lower lead at 3.
    // The transformer's circles have centres 8 mm apart and radii of 5, so they overlap by 2 mm.
    // The outer leads of the socket end at y = -1, exactly on the tips of its half circle.
    return {
        symbol(140, "INDICATOR_LIGHT", "P", "Indicator light", "Signallampa",
            withLeads({ circle(0, 0, 4), line(-d, -d, d, d), line(-d, d, d, -d), line(0, -4, 0, -3),
                          line(0, 3, 0, 4) },
                QStringLiteral("X1"), QStringLiteral("X2"))),
        symbol(140, "HORN", "P", "Horn", "Signalhorn",
            withLeads(
                join({ { rectangle(-3, -3, 3, 0) }, polyline({ { -3, 0 }, { -6, 3 }, { 6, 3 }, { 3, 0 } }) }),
                QStringLiteral("X1"), QStringLiteral("X2"))),
        symbol(140, "BUZZER", "P", "Buzzer", "Summer",
            withLeads(join({ { line(-4, -3, 4, -3), line(0, 1, 0, 3) }, lowerHalfCircle(0, -3, 4) }),
                QStringLiteral("X1"), QStringLiteral("X2"))),
        symbol(140, "MOTOR_3PH", "M", "Three-phase motor", "Trefasmotor",
            join({ { circle(0, 0, 12), line(-10, -18, -10, -lead), line(0, -18, 0, -12),
                       line(10, -18, 10, -lead), connection(120, -10, -18, QStringLiteral("U")),
                       connection(120, 0, -18, QStringLiteral("V")),
                       connection(120, 10, -18, QStringLiteral("W")),
                       label(-2.5, 9, QStringLiteral("3~"), 3) },
                letterM() }),
            {}, 14),
        symbol(140, "MOTOR_3PH_6T", "M", "Three-phase motor, six terminals (star-delta)",
            "Trefasmotor, sex anslutningar (Y/D)",
            join({ sixTerminalMotor(), { label(-2.5, 9, QStringLiteral("3~"), 3) } }), {}, 14),
        symbol(140, "MOTOR_1PH", "M", "Single-phase motor", "Enfasmotor",
            join({ { circle(0, 0, 8), line(-5, -12, -5, -small), line(5, -12, 5, -small),
                       connection(120, -5, -12, QStringLiteral("U1")),
                       connection(120, 5, -12, QStringLiteral("U2")),
                       label(-2.5, 7, QStringLiteral("1~"), 2.5) },
                letterM() }),
            {}, 10),
        // Two windings, the primary above the secondary.
        symbol(140, "TRANSFORMER_1PH", "T", "Control transformer, single-phase",
            "Manövertransformator, enfas",
            { circle(0, -4, 5), circle(0, 4, 5), line(-4, -12, -4, -coilLead), line(4, -12, 4, -coilLead),
                line(-4, coilLead, -4, 12), line(4, coilLead, 4, 12),
                connection(120, -4, -12, QStringLiteral("1U1")),
                connection(120, 4, -12, QStringLiteral("1U2")),
                connection(122, -4, 12, QStringLiteral("2U1")),
                connection(122, 4, 12, QStringLiteral("2U2")) }),
        symbol(140, "POWER_SUPPLY_24V", "T", "Power supply 230 V AC / 24 V DC",
            "Nätaggregat 230 V AC / 24 V DC", powerSupply(), {}, 14),
        symbol(140, "FREQUENCY_CONVERTER", "T", "Frequency converter", "Frekvensomriktare",
            join({ boxWithLeads(30, 16, { "L1", "L2", "L3" }, { "U", "V", "W" }), { line(-15, 8, 15, -8) },
                tilde(-12, -4), tilde(8, 4), rightLeads(15, -5, { "DI1", "DI2", "COM" }) }),
            {}, 20),
        symbol(140, "SOFT_STARTER", "T", "Soft starter", "Mjukstartare",
            join({ boxWithLeads(30, 16, { "1L1", "3L2", "5L3" }, { "2T1", "4T2", "6T3" }),
                polyline({ { -12, 5 }, { -4, -4 }, { 12, -4 } }), rightLeads(15, -5, { "A1", "A2", "IN1" }) }),
            {}, 20),
        symbol(140, "HEATER", "E", "Heater", "Värmare", poles({}, heaterPole, 1, false)),
        symbol(140, "HEATER_3PH", "E", "Heater, three-phase", "Värmare, trefas",
            poles({}, heaterPole, 3, false), {}, rightOfPoles(3)),
        // A socket outlet with protective contact: the cup below the protective bar.
        symbol(140, "SOCKET_OUTLET", "X", "Socket outlet with protective contact", "Vägguttag, jordat",
            join({ { line(-7, -3, 7, -3), line(-5, -10, -5, -1), line(0, -10, 0, -3), line(5, -10, 5, -1),
                       connection(120, -5, -10, QStringLiteral("L")),
                       connection(120, 0, -10, QStringLiteral("PE")),
                       connection(120, 5, -10, QStringLiteral("N")) },
                lowerHalfCircle(0, -1, 5) }),
            {}, 9),
        symbol(140, "LUMINAIRE", "E", "Luminaire", "Armatur",
            { rectangle(-8, -1.5, 8, 1.5), line(-8, -3, -8, 3), line(8, -3, 8, 3), line(-3, -8, -3, -1.5),
                line(3, -8, 3, -1.5), connection(120, -3, -8, QStringLiteral("L")),
                connection(120, 3, -8, QStringLiteral("N")) },
            {}, 11),
        // A time switch: its clock on the left, its make contact 1-2 on the right.
        symbol(140, "TIME_SWITCH", "K", "Time switch", "Kopplingsur",
            join({ boxWithLeads(20, 12, { "L", "1" }, { "N", "2" }),
                { circle(-5, 0, 3.5), line(-5, 0, -5, -2.5), line(-5, 0, -3, 0), line(5, 2, 3, -3) } }),
            {}, 13),
    };
}

// PLC cards, the points drawn apart from them, terminals and the revision mark. Cards are kind 148
// and single points 149. The card functions take false for inputs and true for outputs, which has
// to agree with the name and texts beside the call.
std::vector<LibrarySymbol> plcAndTerminalSymbols()
{
    const double p = kPolePitch;
    // A card's designation stands at half its number of points times the pitch, plus 5 mm: 45 for
    // eight points and 85 for sixteen. The short terminals have their connections on the circle's
    // edge, 1.5 mm from the centre. The earth sign's bars shrink from 3 to 2 to 1 mm going
    // outwards. Each drawing given to longTerminal starts at y = -3 and ends at 6, as the circle
    // and the lower connection there require. In the revision mark each field begins 2 mm right of
    // its cell's left edge: edges at 0, 8 and 32, fields at 2, 10 and 34.
    return {
        symbol(148, "PLC_DI8", "A", "PLC digital input card, 8 inputs",
            "PLC digitalt ingångskort, 8 ingångar", plcModule(8, false), {}, 4 * p + 5),
        symbol(148, "PLC_DI16", "A", "PLC digital input card, 16 inputs",
            "PLC digitalt ingångskort, 16 ingångar", plcModule(16, false), {}, 8 * p + 5),
        symbol(148, "PLC_DO8", "A", "PLC digital output card, 8 outputs",
            "PLC digitalt utgångskort, 8 utgångar", plcModule(8, true), {}, 4 * p + 5),
        symbol(148, "PLC_DO16", "A", "PLC digital output card, 16 outputs",
            "PLC digitalt utgångskort, 16 utgångar", plcModule(16, true), {}, 8 * p + 5),
        // The cards as overviews of their IO points, and the IO point symbols that draw each
        // input or output where it is used: the point's IO row picks its terminal of a card.
        symbol(148, "PLC_DI8_POINTS", "A", "PLC digital input card, 8 IO points",
            "PLC digitalt ingångskort, 8 IO-punkter", plcIoPointCard(8, false), {}, 4 * p + 5),
        symbol(148, "PLC_DO8_POINTS", "A", "PLC digital output card, 8 IO points",
            "PLC digitalt utgångskort, 8 IO-punkter", plcIoPointCard(8, true), {}, 4 * p + 5),
        symbol(149, "PLC_INPUT", "A", "PLC input (IO point)", "PLC-ingång (IO-punkt)", plcIoPoint(false)),
        symbol(149, "PLC_OUTPUT", "A", "PLC output (IO point)", "PLC-utgång (IO-punkt)", plcIoPoint(true)),
        terminal("TERMINAL", "Terminal", "Plint",
            { ownElement(142), circle(0, 0, 1.5), connection(120, 0, -1.5, QStringLiteral("1")),
                connection(122, 0, 1.5, QString()) }),
        terminal("TERMINAL_PE", "Protective earth terminal", "Skyddsjordplint",
            { ownElement(142), circle(0, 0, 1.5), connection(120, 0, -1.5, QStringLiteral("1")),
                connection(122, 0, 1.5, QString()), line(1.5, 0, 3.5, 0), line(3.5, -1.5, 3.5, 1.5),
                line(4.2, -1, 4.2, 1), line(4.9, -0.5, 4.9, 0.5) }),
        terminal("TERMINAL_FUSED", "Fuse terminal", "Säkringsplint",
            longTerminal(
                { line(0, -3, 0, -2), rectangle(-1, -2, 1, 3), line(0, -2, 0, 3), line(0, 3, 0, 6) })),
        terminal("TERMINAL_DISCONNECT", "Disconnect terminal", "Frånskiljningsplint",
            longTerminal({ line(0, -3, 0, -1), line(0, 2, -1.5, -1), line(0, 2, 0, 6) })),
        // A revision mark: a box with the revision number, the date and the short text.
        symbol(164, "REVISION", "", "Revision mark", "Revisionsmarkering",
            { rectangle(0, -8, 90, 0), line(8, -8, 8, 0), line(32, -8, 32, 0), revisionField(470, 2),
                revisionField(471, 10), revisionField(473, 34) }),
    };
}

// Joins the five groups into the list that components refer to by index. The order here decides
// those indices, but since they are looked up by name afterwards, symbols can be added or moved
// freely.
std::vector<LibrarySymbol> standardSymbols()
{
    std::vector<LibrarySymbol> all;
    // `part` is a copy, as the members of the initializer list are const; the symbols can then be
    // moved out of the copy without copying their elements a second time.
    for (std::vector<LibrarySymbol> part :
        { protectionSymbols(), relaySymbols(), switchSymbols(), loadSymbols(), plcAndTerminalSymbols() })
        all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    return all;
}

// Finds the first symbol with this name, or gives -1. For a component -1 means that no symbol
// draws it, so a name in the parts table has to match its symbol's letter for letter; names should
// also be unique, as a later double is never found.
int indexOf(const std::vector<LibrarySymbol>& symbols, const char* name)
{
    // Compares the characters, not the pointers: two equal literals need not share an address.
    const auto it = std::find_if(symbols.begin(), symbols.end(),
        [name](const LibrarySymbol& s) { return std::strcmp(s.name, name) == 0; });
    return it == symbols.end() ? -1 : int(it - symbols.begin());
}

} // namespace

// Builds the whole content anew on each call. The symbols have to be complete before the
// components are made, since each component stores its symbol's place in that list.
LibraryContent standardLibraryContent()
{
    // The components start empty, and the 0 only holds the terminal's place until the lookup
    // below.
    LibraryContent content { QStringLiteral("Standard library"), standardSymbols(), {}, 0 };
    // Refers to the list inside `content`, which must not grow or be reordered from here on, or
    // the indices already handed out would be wrong.
    const auto& s = content.symbols;
    content.terminalSymbol = indexOf(s, "TERMINAL");
    // Components by the symbol that draws them; the fronts of the cabinet's devices in millimetres.
    struct Part {
        // The letter for the placed device, set apart from the symbol's own. They can differ: the
        // horn is H here, while its symbol has P.
        const char* designation;
        // The symbol's name in the list above, turned into an index when the component is made.
        const char* symbol;
        const char* orderNumber;
        const char* english;
        const char* swedish;
        // One text for both languages, so it keeps the decimal point where the Swedish description
        // has a comma.
        const char* technical;
        // In hundredths: 650 stands for 6.50.
        qint32 price;
        // Both are 0 for devices without a front in the cabinet, such as motors, push buttons and
        // sensors.
        double width, height;
    };
    // The fields are given by position, so a new one belongs at the end or in every row. The
    // contact symbols of kind 141 have no row of their own, as they belong to the device of their
    // coil or relay. The miniature breakers are 18 mm wide for each pole: 18, 36, 54 and 72.
    static const Part kParts[] = {
        { "F", "CIRCUIT_BREAKER_1P", "ST-CB1-C10", "Circuit breaker, one-pole, C 10 A",
            "Dvärgbrytare, enpolig, C 10 A", "C10", 650, 18, 90 },
        { "Q", "CIRCUIT_BREAKER_3P", "ST-CB3-C16", "Circuit breaker, three-pole, C 16 A",
            "Dvärgbrytare, trepolig, C 16 A", "C16", 2400, 54, 90 },
        { "Q", "MOTOR_PROTECTIVE_BREAKER", "ST-MPB-4", "Motor-protective circuit breaker 2.5-4 A",
            "Motorskyddsbrytare 2,5-4 A", "2.5-4 A", 5600, 45, 90 },
        { "F", "RCD_2P", "ST-RCD2-40", "Residual-current device, two-pole, 40 A, 30 mA",
            "Jordfelsbrytare, tvåpolig, 40 A, 30 mA", "40 A, 30 mA", 4200, 36, 90 },
        { "F", "RCBO_1PN", "ST-RCBO-C10", "Combined residual-current circuit breaker C 10 A, 30 mA",
            "Jordfelsautomat C 10 A, 30 mA", "C10, 30 mA", 5900, 18, 90 },
        { "Q", "SWITCH_DISCONNECTOR_3P", "ST-SD3-25", "Switch-disconnector, three-pole, 25 A",
            "Lastfrånskiljare, trepolig, 25 A", "25 A", 3300, 54, 90 },
        { "K", "CONTACTOR_COIL", "ST-CT-9", "Contactor 9 A, 3 main contacts, 1 make and 1 break contact",
            "Kontaktor 9 A, 3 huvudkontakter, 1 slutande och 1 brytande kontakt", "24 V DC", 4500, 45, 80 },
        { "K", "RELAY_COIL", "ST-RL-2CO", "Auxiliary relay, 2 changeover contacts",
            "Hjälprelä, 2 växlande kontakter", "24 V DC", 1400, 16, 80 },
        { "F", "OVERLOAD_RELAY", "ST-OL-4", "Overload relay 2.5-4 A", "Överlastrelä 2,5-4 A", "2.5-4 A", 3900,
            45, 70 },
        { "S", "PUSH_BUTTON_NO", "ST-PB-G", "Push button, green, make contact", "Tryckknapp, grön, slutande",
            "1 NO", 1100, 0, 0 },
        { "P", "INDICATOR_LIGHT", "ST-IL-W", "Indicator light, white, 24 V", "Signallampa, vit, 24 V", "24 V",
            900, 0, 0 },
        { "M", "MOTOR_3PH", "ST-M-22", "Three-phase motor 2.2 kW", "Trefasmotor 2,2 kW", "400 V", 24500, 0,
            0 },
        { "T", "FREQUENCY_CONVERTER", "ST-FC-22", "Frequency converter 2.2 kW", "Frekvensomriktare 2,2 kW",
            "400 V, 5.6 A", 38000, 70, 200 },
        { "T", "POWER_SUPPLY_24V", "ST-PS-24-5", "Power supply 230 V AC / 24 V DC, 5 A",
            "Nätaggregat 230 V AC / 24 V DC, 5 A", "24 V DC, 5 A", 8900, 40, 90 },
        { "A", "PLC_DI16", "ST-PLC-DI16", "PLC digital input card, 16 inputs 24 V DC",
            "PLC digitalt ingångskort, 16 ingångar 24 V DC", "24 V DC", 14500, 35, 100 },
        { "Q", "CIRCUIT_BREAKER_2P", "ST-CB2-C16", "Circuit breaker, two-pole, C 16 A",
            "Dvärgbrytare, tvåpolig, C 16 A", "C16", 1600, 36, 90 },
        { "Q", "CIRCUIT_BREAKER_4P", "ST-CB4-C25", "Circuit breaker, four-pole, C 25 A",
            "Dvärgbrytare, fyrpolig, C 25 A", "C25", 3900, 72, 90 },
        { "F", "RCD_4P", "ST-RCD4-40", "Residual-current device, four-pole, 40 A, 30 mA",
            "Jordfelsbrytare, fyrpolig, 40 A, 30 mA", "40 A, 30 mA", 6900, 72, 90 },
        { "Q", "SWITCH_DISCONNECTOR_4P", "ST-SD4-40", "Switch-disconnector, four-pole, 40 A",
            "Lastfrånskiljare, fyrpolig, 40 A", "40 A", 4700, 72, 90 },
        { "F", "FUSE", "ST-FU-10", "Fuse holder with fuse 10 A gG", "Säkringshållare med säkring 10 A gG",
            "10 A gG", 850, 18, 90 },
        { "F", "FUSE_3P", "ST-FU3-16", "Fuse holder, three-pole, with fuses 16 A gG",
            "Säkringshållare, trepolig, med säkringar 16 A gG", "16 A gG", 2500, 54, 90 },
        { "Q", "FUSE_SWITCH_3P", "ST-FS3-32", "Fuse switch-disconnector, three-pole, 32 A",
            "Säkringslastfrånskiljare, trepolig, 32 A", "32 A", 5200, 54, 90 },
        { "K", "TIMER_COIL_ON_DELAY", "ST-TR-ON", "Timer relay, on-delay, 0.1 s-10 h, 1 changeover contact",
            "Tidrelä, tillslagsfördröjt, 0,1 s-10 h, 1 växlande kontakt", "24 V DC", 3800, 18, 80 },
        { "K", "TIMER_COIL_OFF_DELAY", "ST-TR-OFF", "Timer relay, off-delay, 0.1 s-10 h, 1 changeover contact",
            "Tidrelä, frånslagsfördröjt, 0,1 s-10 h, 1 växlande kontakt", "24 V DC", 4100, 18, 80 },
        { "S", "PUSH_BUTTON_NC", "ST-PB-R", "Push button, red, break contact", "Tryckknapp, röd, brytande",
            "1 NC", 1100, 0, 0 },
        { "S", "EMERGENCY_STOP", "ST-ES-1", "Emergency stop, mushroom head, 2 break contacts",
            "Nödstopp, svamphuvud, 2 brytande kontakter", "2 NC", 3200, 0, 0 },
        { "S", "SELECTOR_SWITCH_2POS", "ST-SS-2", "Selector switch, two positions", "Väljare, två lägen",
            "1 NO", 1500, 0, 0 },
        { "S", "SELECTOR_SWITCH_3POS", "ST-SS-3", "Selector switch, three positions (hand-off-auto)",
            "Väljare, tre lägen (hand-från-auto)", "2 NO", 1900, 0, 0 },
        { "S", "KEY_SWITCH", "ST-KS-1", "Key switch, two positions", "Nyckelomkopplare, två lägen", "1 NO",
            2600, 0, 0 },
        { "B", "LIMIT_SWITCH_NO", "ST-LS-NO", "Limit switch, roller lever, make contact",
            "Gränsläge, rullarm, slutande", "1 NO", 2100, 0, 0 },
        { "B", "LIMIT_SWITCH_NC", "ST-LS-NC", "Limit switch, roller lever, break contact",
            "Gränsläge, rullarm, brytande", "1 NC", 2100, 0, 0 },
        { "B", "LEVEL_SWITCH", "ST-LV-1", "Float level switch", "Nivåvippa", "1 CO", 1700, 0, 0 },
        { "B", "PRESSURE_SWITCH", "ST-PR-10", "Pressure switch 0.5-10 bar", "Tryckvakt 0,5-10 bar", "1 CO",
            4800, 0, 0 },
        { "B", "FLOW_SWITCH", "ST-FL-1", "Flow switch, paddle", "Flödesvakt, paddel", "1 CO", 5600, 0, 0 },
        { "B", "TEMPERATURE_SWITCH", "ST-TS-90", "Temperature switch 30-90 °C", "Temperaturvakt 30-90 °C",
            "1 CO", 3500, 0, 0 },
        { "B", "THERMOSTAT", "ST-TH-30", "Room thermostat 5-30 °C", "Rumstermostat 5-30 °C", "1 CO", 2900, 0,
            0 },
        { "B", "PROXIMITY_SENSOR", "ST-PX-8", "Inductive proximity sensor M18, 8 mm, PNP",
            "Induktiv givare M18, 8 mm, PNP", "24 V DC", 3300, 0, 0 },
        { "H", "HORN", "ST-HO-24", "Horn, 24 V, 100 dB", "Signalhorn, 24 V, 100 dB", "24 V", 2700, 0, 0 },
        { "H", "BUZZER", "ST-BZ-24", "Buzzer, 24 V", "Summer, 24 V", "24 V", 1200, 0, 0 },
        { "M", "MOTOR_3PH_6T", "ST-M6-55", "Three-phase motor 5.5 kW, six terminals (star-delta)",
            "Trefasmotor 5,5 kW, sex anslutningar (Y/D)", "400/690 V", 41000, 0, 0 },
        { "M", "MOTOR_1PH", "ST-M1-037", "Single-phase motor 0.37 kW", "Enfasmotor 0,37 kW", "230 V", 9800, 0,
            0 },
        { "T", "TRANSFORMER_1PH", "ST-TR-100", "Control transformer 400/230 V, 100 VA",
            "Manövertransformator 400/230 V, 100 VA", "100 VA", 6300, 80, 90 },
        { "T", "SOFT_STARTER", "ST-SST-7", "Soft starter 7.5 kW", "Mjukstartare 7,5 kW", "400 V, 15 A", 29000,
            45, 125 },
        { "E", "HEATER", "ST-HE-1", "Heater 1 kW, 230 V", "Värmare 1 kW, 230 V", "230 V", 7500, 0, 0 },
        { "E", "HEATER_3PH", "ST-HE3-6", "Heater 6 kW, 400 V three-phase", "Värmare 6 kW, 400 V trefas",
            "400 V", 18500, 0, 0 },
        { "X", "SOCKET_OUTLET", "ST-SO-16", "Socket outlet with earth, 16 A", "Vägguttag med jord, 16 A",
            "16 A", 450, 0, 0 },
        { "E", "LUMINAIRE", "ST-LU-36", "LED luminaire 36 W", "LED-armatur 36 W", "230 V", 8900, 0, 0 },
        { "K", "TIME_SWITCH", "ST-TSW-7", "Digital time switch, weekly program", "Kopplingsur, veckoprogram",
            "230 V", 5400, 36, 90 },
        { "A", "PLC_DI8", "ST-PLC-DI8", "PLC digital input card, 8 inputs 24 V DC",
            "PLC digitalt ingångskort, 8 ingångar 24 V DC", "24 V DC", 9500, 25, 100 },
        { "A", "PLC_DO8", "ST-PLC-DO8", "PLC digital output card, 8 outputs 24 V DC",
            "PLC digitalt utgångskort, 8 utgångar 24 V DC", "24 V DC", 10500, 25, 100 },
        { "A", "PLC_DO16", "ST-PLC-DO16", "PLC digital output card, 16 outputs 24 V DC",
            "PLC digitalt utgångskort, 16 utgångar 24 V DC", "24 V DC", 15900, 35, 100 },
        { "X", "TERMINAL_FUSED", "ST-TB-4F", "Fuse terminal block 4 mm² for 5 x 20 mm fuses",
            "Säkringsplint 4 mm² för 5 x 20 mm säkringar", "4 mm²", 690, 8.2, 60 },
        { "X", "TERMINAL_DISCONNECT", "ST-TB-4D", "Disconnect terminal block 4 mm²", "Frånskiljningsplint 4 mm²",
            "4 mm²", 480, 6.2, 55 },
        { "X", "TERMINAL", "ST-TB-4", "Terminal block 4 mm²", "Plint 4 mm²", "4 mm²", 120, 6.2, 45 },
        { "X", "TERMINAL_PE", "ST-TB-4PE", "Protective earth terminal block 4 mm²", "Skyddsjordplint 4 mm²",
            "4 mm²", 310, 6.2, 45 },
    };
    // Keeps the order of the table. The values are matched to LibraryComponent by position. The
    // designation and order number are passed on as pointers to literals, which stay valid after
    // the return, while the three texts are converted from UTF-8 because they hold Swedish letters
    // and signs such as ² and °.
    for (const Part& p : kParts) {
        content.components.push_back({ p.designation, indexOf(s, p.symbol), p.orderNumber, utf8(p.english),
            utf8(p.swedish), utf8(p.technical), p.price, p.width, p.height });
    }
    return content;
}
