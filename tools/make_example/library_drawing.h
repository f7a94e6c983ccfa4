// The drawing helpers the build-time library writers share: lengths, bilingual texts, the
// graphic elements of a symbol and the parts its drawings are made of (leads, contact blades,
// breaker and thermal poles), and how a symbol or a component is described before it is stored.
#pragma once

#include "model/symbib_types.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The libraries' one translation slot; slot 0 is English.
inline constexpr int kSwedishSlot = 1;

// Lengths in whole millimetres as world units (1/10000 mm).
constexpr qint32 mm(double v)
{
    return qint32(v * 10000 + (v < 0 ? -0.5 : 0.5));
}

// A text in English (slot 0) and Swedish (the translation slot).
symbibTexts16 texts(const QString& english, const QString& swedish);
// A symbol's description. A library keeps a symbol's description in one text, not per
// language, so it holds the English and the Swedish text: a search in either finds the symbol.
QString symbolDescription(const QString& english, const QString& swedish);

symbolFil graphic(qint32 kind, double x1, double y1, double x2, double y2);
symbolFil line(double x1, double y1, double x2, double y2);
symbolFil rectangle(double x1, double y1, double x2, double y2);
// A circle by its centre and radius (kind 5: centre and a point on the circle).
symbolFil circle(double x, double y, double radius);
// A free text of `height` millimetres standing on its point, left of it.
symbolFil label(double x, double y, const QString& text, double height = 2);

// A connection point of kind 120-123 (the direction a wire leaves it) with its label.
symbolFil connection(qint32 kind, double x, double y, const QString& label);

// The element an object of kinds 140-143 starts its graphics with: its own kind at the origin;
// a contact (141) carries where its address text stands, at (x, y) from there.
symbolFil ownElement(qint32 typ, double x = 0, double y = 0);

// A contact group of a main symbol: the names of the connections of the contact symbols that
// mirror it, which link those contacts to it.
struct ContactGroup {
    QString description;
    QStringList names;
};

// A library symbol before it is stored: its kind, name, designation letter, description in both
// languages, graphics and contact groups, and where its designation field stands.
struct LibrarySymbol {
    qint32 typ;
    const char* name;
    const char* designation;
    QString english;
    QString swedish;
    std::vector<symbolFil> elements;
    std::vector<ContactGroup> groups = {};
    double designationX = 6; // right of the graphics
    bool designationUp = false; // standing up left of the graphics, for a row of terminals
};

// A component with its parts data, made and sold by the library's company and drawn with the
// library symbol by its index in the library's symbol list (-1: none, for a black box).
struct LibraryComponent {
    const char* designation; // the device its layout symbol stands for
    int symbol;
    const char* orderNumber;
    QString english;
    QString swedish;
    QString technical;
    qint32 price; // hundredths of the currency
    double width = 0, height = 0; // the device's front in the cabinet, in millimetres; 0: none
};

// What a library holds beside the objects every library of the program's gets: its symbols and
// the components drawn with them.
struct LibraryContent {
    QString description;
    std::vector<LibrarySymbol> symbols;
    std::vector<LibraryComponent> components;
    int terminalSymbol; // the index of the terminal: its components are installation material
};

// The distance between the poles of the multi-pole symbols.
inline constexpr double kPolePitch = 10;

// Upper and lower leads (from 8 to 3 mm off the centre) of the contact symbols at x, with their
// connection points.
std::vector<symbolFil> contactLeads(const QString& upper, const QString& lower, double x = 0);
// `own` with the leads of a one-pole symbol added.
std::vector<symbolFil> withLeads(std::vector<symbolFil> own, const QString& upper, const QString& lower);

// `count` poles side by side around the centre, each drawn by `pole` at its x, with the
// connection names 1/2, 3/4, 5/6 and 7/8, and a bar that ties the poles together when `tied`.
std::vector<symbolFil> poles(std::vector<symbolFil> own,
    const std::function<std::vector<symbolFil>(double)>& pole, int count, bool tied);

// A make contact's blade at x: from the lower lead up to the left of the upper one.
std::vector<symbolFil> makeBlade(double x);
// A break contact's blade at x, resting against the stop of the upper lead.
std::vector<symbolFil> breakBlade(double x);
// A breaker pole: a make blade with a cross at its fixed end.
std::vector<symbolFil> breakerPole(double x);
// A thermal release pole: a step in the wire inside the relay's box.
std::vector<symbolFil> thermalPole(double x);

// A field of a revision symbol that shows a value of the mark (470 number, 471 date, 473 short
// text) at x millimetres.
symbolFil revisionField(qint32 code, double x);

// A PLC module of `count` digital inputs (on its upper edge) or outputs (on its lower edge), 10 mm
// apart, each an IO connection numbered from 0 with its PLC address (%I0.0 ... or %Q0.0 ...)
// standing in the box and its comment outside.
std::vector<symbolFil> plcModule(int count, bool outputs);

// A PLC card of `count` IO points drawn as an overview, 10 mm apart along its upper edge: each
// point's terminal (I0 ... or Q0 ...) with its PLC address below it, and the card's supply L+ and M
// as connections on its lower edge. Its inputs or outputs are drawn where they are used, with
// plcIoPoint, and tied to a point of the card through their IO row.
std::vector<symbolFil> plcIoPointCard(int count, bool outputs);

// An IO point symbol: one input (IO connection above a small box) or output (below it), and a
// plain connection on the other side for the field wire's return.
std::vector<symbolFil> plcIoPoint(bool output);

// A hand-off-auto selector: make contacts 13-14 and 23-24, 10 mm apart, tied to a turned
// actuator on their left, with the positions H, 0 and A above it.
std::vector<symbolFil> selectorSwitch();

// A power supply: a box split by its diagonal, alternating current in at the top (L, N) and direct
// current out at the bottom (+24V, 0V).
std::vector<symbolFil> powerSupply();

// A three-phase motor with six terminals: U1, V1, W1 above and W2, U2, V2 below, as a
// star-delta starter wires them. The symbol dialog lists connections in element order and, when
// a placed three-terminal motor is changed to this one, keeps its names by position: the upper
// three come first, so that U, V and W take the places of U1, V1 and W1.
std::vector<symbolFil> sixTerminalMotor();
