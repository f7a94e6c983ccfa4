// DxfWriter: the fixed R14 frame and the entities, built in memory and returned whole.
#include "formats/dxf_writer.h"

#include "platform/cp1252.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace
{

// std::to_chars ignores the locale, so no digit grouping can get into the file. It writes no
// terminating zero, hence the string is built up to the returned end. 32 characters are ample for
// a 64-bit number with its sign.
std::string integerText(long long v)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// Handles go out as hexadecimal digits in capitals, like the fixed ones in the frame: 42 becomes
// "2A". std::to_chars gives small letters, so they are raised afterwards.
std::string hexText(unsigned v)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, 16);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

using Groups = std::initializer_list<std::pair<int, std::string>>;

// The header variables with fixed values: those of an empty metric drawing.
struct HeaderVariable {
    // The list only points at its pairs, so copying a HeaderVariable copies no strings. The table
    // in bytes() is a local array that outlives the loop over it, and the loop takes references.
    const char* name;
    Groups groups;
};

} // namespace

// Without a precision, std::to_chars writes the shortest digits that read back as the same number,
// and the fixed form keeps exponents out: 210.0 gives "210" and 148.5 gives "148.5". A number too
// long for the buffer becomes "0", and so does negative zero.
std::string float_to_dxf_text(double v)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (result.ec != std::errc())
        return "0";
    std::string text(buffer, result.ptr);
    return text == "-0" ? "0" : text;
}

std::string dxfShortDecimal(double v)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    if (result.ec != std::errc())
        return "0";
    std::string text(buffer, result.ptr);
    // The two decimals put a point in front of the last digits, so this loop stops there at the
    // latest: "100.00" shrinks to "100." and keeps the zeros of the whole number. The point itself
    // goes next.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // A tiny negative number such as -0.001 is rounded to "-0.00" and trimmed to "-0", so the sign
    // is removed here.
    return text == "-0" ? "0" : text;
}

QString dxfMTextContent(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        // Control characters are dropped, line feeds and tabs included, because a raw line break
        // would end the group value and shift every code and value after it.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            continue;
        // These three characters are formatting marks in MTEXT, so a backslash in front makes them
        // plain text.
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            out += QLatin1Char('\\');
        // The currency sign stands for a line break in the text, and MTEXT writes that as a
        // backslash and P. It is added after the escaping step, so its own backslash is not
        // doubled.
        if (c == QChar(0x00A4))
            out += QLatin1String("\\P");
        else
            out += c;
    }
    return out;
}

DxfWriter::DxfWriter(const DxfPage& page)
    : m_page(page)
{
}

// Appends one line to the entity text. The frame is not here: bytes() puts it around m_entities
// later.
void DxfWriter::value(const std::string& text)
{
    m_entities += text;
    m_entities += "\r\n";
}

// A DXF group is two lines, the code and then the value. Readers take lines strictly in twos, so
// one line too many or too few upsets the rest of the file.
void DxfWriter::pair(int code, const std::string& text)
{
    value(integerText(code));
    value(text);
}

// The entity starts with its bare name because the "0" in front was already written, by the entity
// before it or, for the first one, by bytes(). Each entity method has to keep to this.
void DxfWriter::line(int x1, int y1, int x2, int y2)
{
    // DXF counts y upwards, so each y is taken from the flip height: with 297, a y of 20 becomes
    // 277. The wide type keeps the subtraction from overflowing an int.
    const long long h = m_page.flipHeight;
    value("LINE");
    pair(5, hexText(m_handle));
    pair(100, "AcDbEntity");
    // Layer "0" is the one layer that the LAYER table in bytes() defines.
    pair(8, "0");
    pair(100, "AcDbLine");
    pair(10, integerText(x1));
    pair(20, integerText(h - y1));
    pair(11, integerText(x2));
    pair(21, integerText(h - y2));
    // This is the group code of whatever comes next, be it another entity's name or the ENDSEC
    // that bytes() adds.
    value("0");
    // The handle moves on after each entity, so no two entities share one, and m_handle is the
    // next free number when bytes() writes $HANDSEED.
    ++m_handle;
}

void DxfWriter::mtext(int x, int y, long double height, int justification, int rotation, const QString& text)
{
    // The text is escaped while it is still Unicode and then converted to the code page the header
    // declares. A text made only of control characters ends up empty and gives no entity; as
    // nothing was written by then, no handle is used up.
    const QByteArray content = unicodeToCp1252(dxfMTextContent(text));
    // An MTEXT needs a height above 0 and an attachment point 1-9; readers refuse any other.
    if (content.isEmpty() || height <= 0 || justification < 1 || justification > 9)
        return;
    value("MTEXT");
    pair(5, hexText(m_handle));
    pair(100, "AcDbEntity");
    pair(8, "0");
    pair(100, "AcDbMText");
    pair(10, integerText(x));
    // The same flip as for lines, widened before the subtraction.
    pair(20, integerText(static_cast<long long>(m_page.flipHeight) - y));
    pair(40, dxfShortDecimal(static_cast<double>(height)));
    // Reference width 0: the text is never wrapped, its lines break only where it says so. A
    // negative width is no width at all, and readers then wrap at every blank.
    pair(41, "0");
    pair(71, integerText(justification));
    // Value 5 takes the writing direction from the text style.
    pair(72, "5");
    // A group value holds at most 250 characters: a longer text goes first in 250-character
    // pieces under group 3, its end under group 1.
    constexpr qsizetype kChunk = 250;
    qsizetype at = 0;
    // The test is "more than", not "at least", so the final group 1 is not left empty: 600 bytes
    // give two pieces of 250 and an end of 100, 500 give one piece and an end of 250, and 250 give
    // group 1 alone.
    for (; content.size() - at > kChunk; at += kChunk)
        pair(3, content.mid(at, kChunk).toStdString());
    pair(1, content.mid(at).toStdString());
    // The rotation is written as a direction vector, not as an angle. 90 degrees gives 0 and 1,
    // and 45 gives 0.71 and 0.71. A rotation of 0 or less writes no vector, and the text then runs
    // along the x axis.
    if (rotation > 0) {
        const double a = rotation * std::numbers::pi / 180.0;
        pair(11, dxfShortDecimal(std::cos(a)));
        pair(21, dxfShortDecimal(std::sin(a)));
        pair(31, "0");
    }
    // Closes the entity in the same way as line() does, with the code for what follows.
    value("0");
    ++m_handle;
}

// The frame is built anew around the entities on each call, and the writer is not changed. The
// header precedes the entities in the file yet depends on them through the next free handle, which
// is why the entities are collected first and the frame is written last.
QByteArray DxfWriter::bytes() const
{
    std::string out;
    // The extra 20000 bytes are room for the frame, to save regrowth; a longer result still works.
    out.reserve(m_entities.size() + 20000);
    // Does for the frame what value() does for the entities, but writes to the local string, as
    // this method is const.
    const auto put = [&out](const std::string& text) {
        out += text;
        out += "\r\n";
    };
    const auto groups = [&](Groups list) {
        for (const auto& [code, text] : list) {
            put(integerText(code));
            put(text);
        }
    };
    const std::string w = integerText(m_page.width);
    const std::string h = integerText(m_page.height);
    const std::string zero = "0";

    // HEADER
    groups({ { 0, "SECTION" }, { 2, "HEADER" } });
    // The table is built inside the method because the page size and the next free handle go into
    // it. The variables are written in the order in which they stand here.
    const HeaderVariable header[] = {
        { "$ACADVER", { { 1, "AC1014" } } },
        { "$ACADMAINTVER", { { 70, "0" } } },
        { "$DWGCODEPAGE", { { 3, "ANSI_1252" } } },
        { "$INSBASE", { { 10, zero }, { 20, zero }, { 30, zero } } },
        // Older files carry these blanks; readers take the number and ignore them.
        { "$EXTMIN", { { 10, "0        " }, { 20, "0\t  \t" }, { 30, zero } } },
        { "$EXTMAX", { { 10, w }, { 20, h }, { 30, zero } } },
        { "$LIMMIN", { { 10, zero }, { 20, zero } } },
        { "$LIMMAX", { { 10, w }, { 20, h } } },
        { "$ORTHOMODE", { { 70, "0" } } },
        { "$REGENMODE", { { 70, "1" } } },
        { "$FILLMODE", { { 70, "1" } } },
        { "$QTEXTMODE", { { 70, "0" } } },
        { "$MIRRTEXT", { { 70, "1" } } },
        { "$DRAGMODE", { { 70, "2" } } },
        { "$LTSCALE", { { 40, "1.0" } } },
        { "$OSMODE", { { 70, "0" } } },
        { "$ATTMODE", { { 70, "1" } } },
        { "$TEXTSIZE", { { 40, "2.5" } } },
        { "$TRACEWID", { { 40, "1.0" } } },
        { "$TEXTSTYLE", { { 7, "STANDARD" } } },
        { "$CLAYER", { { 8, "0" } } },
        { "$CELTYPE", { { 6, "BYLAYER" } } },
        { "$CECOLOR", { { 62, "256" } } },
        { "$CELTSCALE", { { 40, "1.0" } } },
        { "$DELOBJ", { { 70, "1" } } },
        { "$DISPSILH", { { 70, "0" } } },
        { "$DIMSCALE", { { 40, "1.0" } } },
        { "$DIMASZ", { { 40, "2.5" } } },
        { "$DIMEXO", { { 40, "0.625" } } },
        { "$DIMDLI", { { 40, "3.75" } } },
        { "$DIMRND", { { 40, "0.0" } } },
        { "$DIMDLE", { { 40, "0.0" } } },
        { "$DIMEXE", { { 40, "1.25" } } },
        { "$DIMTP", { { 40, "0.0" } } },
        { "$DIMTM", { { 40, "0.0" } } },
        { "$DIMTXT", { { 40, "2.5" } } },
        { "$DIMCEN", { { 40, "2.5" } } },
        { "$DIMTSZ", { { 40, "0.0" } } },
        { "$DIMTOL", { { 70, "0" } } },
        { "$DIMLIM", { { 70, "0" } } },
        { "$DIMTIH", { { 70, "0" } } },
        { "$DIMTOH", { { 70, "0" } } },
        { "$DIMSE1", { { 70, "0" } } },
        { "$DIMSE2", { { 70, "0" } } },
        { "$DIMTAD", { { 70, "1" } } },
        { "$DIMZIN", { { 70, "8" } } },
        { "$DIMBLK", { { 1, "" } } },
        { "$DIMASO", { { 70, "1" } } },
        { "$DIMSHO", { { 70, "1" } } },
        { "$DIMPOST", { { 1, "" } } },
        { "$DIMAPOST", { { 1, "" } } },
        { "$DIMALT", { { 70, "0" } } },
        { "$DIMALTD", { { 70, "4" } } },
        { "$DIMALTF", { { 40, "0.0394" } } },
        { "$DIMLFAC", { { 40, "1.0" } } },
        { "$DIMTOFL", { { 70, "1" } } },
        { "$DIMTVP", { { 40, "0.0" } } },
        { "$DIMTIX", { { 70, "0" } } },
        { "$DIMSOXD", { { 70, "0" } } },
        { "$DIMSAH", { { 70, "0" } } },
        { "$DIMBLK1", { { 1, "" } } },
        { "$DIMBLK2", { { 1, "" } } },
        { "$DIMSTYLE", { { 2, "STANDARD" } } },
        { "$DIMCLRD", { { 70, "0" } } },
        { "$DIMCLRE", { { 70, "0" } } },
        { "$DIMCLRT", { { 70, "0" } } },
        { "$DIMTFAC", { { 40, "1.0" } } },
        { "$DIMGAP", { { 40, "0.625" } } },
        { "$DIMJUST", { { 70, "0" } } },
        { "$DIMSD1", { { 70, "0" } } },
        { "$DIMSD2", { { 70, "0" } } },
        { "$DIMTOLJ", { { 70, "0" } } },
        { "$DIMTZIN", { { 70, "8" } } },
        { "$DIMALTZ", { { 70, "0" } } },
        { "$DIMALTTZ", { { 70, "0" } } },
        { "$DIMFIT", { { 70, "3" } } },
        { "$DIMUPT", { { 70, "0" } } },
        { "$DIMUNIT", { { 70, "8" } } },
        { "$DIMDEC", { { 70, "2" } } },
        { "$DIMTDEC", { { 70, "2" } } },
        { "$DIMALTU", { { 70, "2" } } },
        { "$DIMALTTD", { { 70, "2" } } },
        { "$DIMTXSTY", { { 7, "STANDARD" } } },
        { "$DIMAUNIT", { { 70, "0" } } },
        { "$LUNITS", { { 70, "2" } } },
        { "$LUPREC", { { 70, "4" } } },
        { "$SKETCHINC", { { 40, "1.0" } } },
        { "$FILLETRAD", { { 40, "0.0" } } },
        { "$AUNITS", { { 70, "0" } } },
        { "$AUPREC", { { 70, "0" } } },
        { "$MENU", { { 1, "." } } },
        { "$ELEVATION", { { 40, "0.0" } } },
        { "$PELEVATION", { { 40, "0.0" } } },
        { "$THICKNESS", { { 40, "0.0" } } },
        { "$LIMCHECK", { { 70, "0" } } },
        { "$BLIPMODE", { { 70, "0" } } },
        { "$CHAMFERA", { { 40, "0.0" } } },
        { "$CHAMFERB", { { 40, "0.0" } } },
        { "$CHAMFERC", { { 40, "0.0" } } },
        { "$CHAMFERD", { { 40, "0.0" } } },
        { "$SKPOLY", { { 70, "0" } } },
        { "$TDCREATE", { { 40, "2453335.667111724" } } },
        { "$TDUPDATE", { { 40, "2453335.667208472" } } },
        { "$TDINDWG", { { 40, "0.0000000116" } } },
        { "$TDUSRTIMER", { { 40, "0.0000000116" } } },
        { "$USRTIMER", { { 70, "1" } } },
        { "$ANGBASE", { { 50, "0.0" } } },
        { "$ANGDIR", { { 70, "0" } } },
        { "$PDMODE", { { 70, "0" } } },
        { "$PDSIZE", { { 40, "0.0" } } },
        { "$PLINEWID", { { 40, "0.0" } } },
        { "$COORDS", { { 70, "1" } } },
        { "$SPLFRAME", { { 70, "0" } } },
        { "$SPLINETYPE", { { 70, "6" } } },
        { "$SPLINESEGS", { { 70, "8" } } },
        { "$ATTDIA", { { 70, "0" } } },
        { "$ATTREQ", { { 70, "1" } } },
        { "$HANDLING", { { 70, "1" } } },
        // The next free handle: past every handle of the file, entities included, so a
        // program that adds objects never repeats one.
        { "$HANDSEED", { { 5, hexText(m_handle) } } },
        { "$SURFTAB1", { { 70, "6" } } },
        { "$SURFTAB2", { { 70, "6" } } },
        { "$SURFTYPE", { { 70, "6" } } },
        { "$SURFU", { { 70, "6" } } },
        { "$SURFV", { { 70, "6" } } },
        { "$UCSNAME", { { 2, "" } } },
        { "$UCSORG", { { 10, zero }, { 20, zero }, { 30, zero } } },
        { "$UCSXDIR", { { 10, "1" }, { 20, zero }, { 30, zero } } },
        { "$UCSYDIR", { { 10, zero }, { 20, "1" }, { 30, zero } } },
        { "$PUCSNAME", { { 2, "" } } },
        { "$PUCSORG", { { 10, zero }, { 20, zero }, { 30, zero } } },
        { "$PUCSXDIR", { { 10, "1" }, { 20, zero }, { 30, zero } } },
        { "$PUCSYDIR", { { 10, zero }, { 20, "1" }, { 30, zero } } },
        { "$USERI1", { { 70, "0" } } },
        { "$USERI2", { { 70, "0" } } },
        { "$USERI3", { { 70, "0" } } },
        { "$USERI4", { { 70, "0" } } },
        { "$USERI5", { { 70, "0" } } },
        { "$USERR1", { { 40, "0.0" } } },
        { "$USERR2", { { 40, "0.0" } } },
        { "$USERR3", { { 40, "0.0" } } },
        { "$USERR4", { { 40, "0.0" } } },
        { "$USERR5", { { 40, "0.0" } } },
        { "$WORLDVIEW", { { 70, "1" } } },
        { "$SHADEDGE", { { 70, "3" } } },
        { "$SHADEDIF", { { 70, "70" } } },
        { "$TILEMODE", { { 70, "1" } } },
        { "$MAXACTVP", { { 70, "16" } } },
        { "$PINSBASE", { { 10, zero }, { 20, zero }, { 30, zero } } },
        { "$PLIMCHECK", { { 70, "0" } } },
        { "$PEXTMIN", { { 10, "1.000000E+20" }, { 20, "1.000000E+20" }, { 30, "1.000000E+20" } } },
        { "$PEXTMAX", { { 10, "-1.000000E+20" }, { 20, "-1.000000E+20" }, { 30, "-1.000000E+20" } } },
        { "$PLIMMIN", { { 10, zero }, { 20, zero } } },
        { "$PLIMMAX", { { 10, w }, { 20, h } } },
        { "$UNITMODE", { { 70, "0" } } },
        { "$VISRETAIN", { { 70, "1" } } },
        { "$PLINEGEN", { { 70, "0" } } },
        { "$PSLTSCALE", { { 70, "1" } } },
        { "$TREEDEPTH", { { 70, "3020" } } },
        { "$PICKSTYLE", { { 70, "1" } } },
        { "$CMLSTYLE", { { 2, "STANDARD" } } },
        { "$CMLJUST", { { 70, "0" } } },
        { "$CMLSCALE", { { 40, "20.0" } } },
        { "$PROXYGRAPHICS", { { 70, "1" } } },
        { "$MEASUREMENT", { { 70, "1" } } },
    };
    // Each variable is a group 9 with its name, followed by its value groups. The name is turned
    // into a std::string for the test below, because comparing two character pointers would
    // compare addresses.
    for (const HeaderVariable& variable : header) {
        // The group code before $TDUPDATE has always been written right-aligned.
        put(std::string(variable.name) == "$TDUPDATE" ? " 9" : "9");
        put(variable.name);
        groups(variable.groups);
    }
    groups({ { 0, "ENDSEC" } });

    // CLASSES
    groups({ { 0, "SECTION" }, { 2, "CLASSES" }, { 0, "ENDSEC" } });

    // TABLES
    groups({ { 0, "SECTION" }, { 2, "TABLES" } });
    // Opens a symbol table; endTable must close it after its records. The count goes out as group
    // 70 just as it is given and is not worked out from the records that follow.
    const auto table = [&](const char* name, const char* handle, int count) {
        groups({ { 0, "TABLE" }, { 2, name }, { 5, handle }, { 100, "AcDbSymbolTable" },
            { 70, integerText(count) } });
    };
    // Writes the part that all table records share, and the caller adds the groups special to the
    // type right after it. The code of the handle can be chosen because DIMSTYLE records need
    // another one than 5.
    const auto record = [&](const char* type, const char* handle, const char* subclass,
                            const std::string& name, int handleCode = 5) {
        groups({ { 0, type }, { handleCode, handle }, { 100, "AcDbSymbolTableRecord" }, { 100, subclass },
            { 2, name } });
    };
    const auto endTable = [&] { groups({ { 0, "ENDTAB" } }); };

    table("VPORT", "8", 3);
    // The handle 23 is the highest fixed one in the frame, in hexadecimal. Entity handles must
    // start above it, or an entity would share its handle with a part of the frame.
    record("VPORT", "23", "AcDbViewportTableRecord", "*ACTIVE");
    // The page's grid step becomes the snap spacing of the view, groups 14 and 24. The grid
    // spacing in 15 and 25 is fixed at 10.
    const std::string grid = integerText(m_page.gridStep);
    // The view is centred on the page and as high as the page's longer side. A page of 420 by 297
    // gives the centre 210 and 148.5 and the height 420; dividing by 2.0 keeps the half. With the
    // aspect ratio in group 41 the view is about 689 wide, so the whole page shows.
    groups({ { 70, "0" }, { 10, "0" }, { 20, "0" }, { 11, "1" }, { 21, "1" },
        { 12, float_to_dxf_text(m_page.width / 2.0) }, { 22, float_to_dxf_text(m_page.height / 2.0) },
        { 13, "0" }, { 23, "0" }, { 14, grid }, { 24, grid }, { 15, "10" }, { 25, "10" }, { 16, "0" },
        { 26, "0" }, { 36, "1" }, { 17, "0" }, { 27, "0" }, { 37, "0" },
        { 40, float_to_dxf_text(std::max(m_page.width, m_page.height)) }, { 41, "1.641208" }, { 42, "50" },
        { 43, "0" }, { 44, "0" }, { 50, "0" }, { 51, "0" }, { 71, "0" }, { 72, "100" }, { 73, "1" },
        { 74, "1" }, { 75, "1" }, { 76, "0" }, { 77, "0" }, { 78, "0" } });
    endTable();

    table("LTYPE", "5", 1);
    // BYBLOCK and BYLAYER are the two names by which an object takes its line type from its block
    // or its layer. CONTINUOUS must be here because the layer below names it.
    const std::pair<const char*, const char*> lineTypes[]
        = { { "BYBLOCK", "12" }, { "BYLAYER", "13" }, { "CONTINUOUS", "14" } };
    for (const auto& [name, handle] : lineTypes) {
        record("LTYPE", handle, "AcDbLinetypeTableRecord", name);
        // All three have no dash elements and a pattern length of 0, and only CONTINUOUS gets a
        // description.
        groups({ { 70, "0" }, { 3, std::string(name) == "CONTINUOUS" ? "Solid line" : "" }, { 72, "65" },
            { 73, "0" }, { 40, "0" } });
    }
    endTable();

    table("LAYER", "2", 1);
    // The lines and texts name this layer in group 8, so its name must stay the same as in line()
    // and mtext().
    record("LAYER", "E", "AcDbLayerTableRecord", "0");
    groups({ { 70, "0" }, { 62, "7" }, { 6, "CONTINUOUS" } });
    endTable();

    table("STYLE", "3", 1);
    // The MTEXT entities name no style and so fall back to STANDARD, which makes this record
    // decide their font. Its handle F is also what the DIMSTYLE record points at in group 340, so
    // the two must change together.
    record("STYLE", "F", "AcDbTextStyleTableRecord", "STANDARD");
    // The extension is appended here, so the page's font name must come without one: "Arial"
    // becomes "Arial.ttf". The name is converted to Windows-1252 like the texts, to agree with
    // $DWGCODEPAGE.
    groups({ { 70, "0" }, { 40, "0" }, { 41, "1" }, { 50, "0" }, { 71, "0" }, { 42, "2.5" },
        { 3, unicodeToCp1252(m_page.fontName + QLatin1String(".ttf")).toStdString() }, { 4, "" } });
    endTable();

    // VIEW and UCS have no records, but their head and end are still written so that the set of
    // tables is complete.
    table("VIEW", "6", 0);
    endTable();
    table("UCS", "7", 0);
    endTable();

    table("APPID", "9", 1);
    record("APPID", "10", "AcDbRegAppTableRecord", "ACAD");
    groups({ { 70, "0" } });
    endTable();

    table("DIMSTYLE", "A", 1);
    // In a DIMSTYLE record code 5 is a dimension setting, written below with an empty value, so
    // the handle goes under 105.
    record("DIMSTYLE", "1D", "AcDbDimStyleTableRecord", "STANDARD", 105);
    groups({ { 70, "0" }, { 3, "" }, { 4, "" }, { 5, "" }, { 6, "" }, { 7, "" }, { 40, "1.0" }, { 41, "2.5" },
        { 42, "0.625" }, { 43, "3.75" }, { 44, "1.25" }, { 45, "0.0" }, { 46, "0.0" }, { 47, "0.0" },
        { 48, "0.0" }, { 140, "2.5" }, { 141, "2.5" }, { 142, "0.0" }, { 143, "0.0394" }, { 144, "1.0" },
        { 145, "0.0" }, { 146, "1.0" }, { 147, "0.625" }, { 71, "0" }, { 72, "0" }, { 73, "0" }, { 74, "0" },
        { 75, "0" }, { 76, "0" }, { 77, "1" }, { 78, "8" }, { 170, "0" }, { 171, "4" }, { 172, "1" },
        { 173, "0" }, { 174, "0" }, { 175, "0" }, { 176, "0" }, { 177, "0" }, { 178, "0" }, { 270, "2" },
        { 271, "2" }, { 272, "2" }, { 273, "2" }, { 274, "2" }, { 340, "F" }, { 275, "0" }, { 280, "0" },
        { 281, "0" }, { 282, "0" }, { 283, "0" }, { 284, "8" }, { 285, "0" }, { 286, "0" }, { 287, "3" },
        { 288, "0" } });
    endTable();

    table("BLOCK_RECORD", "1", 0);
    // These two names must match the blocks of the BLOCKS section below, where each space has its
    // BLOCK and ENDBLK pair with handles of their own.
    record("BLOCK_RECORD", "18", "AcDbBlockTableRecord", "*MODEL_SPACE");
    record("BLOCK_RECORD", "15", "AcDbBlockTableRecord", "*PAPER_SPACE");
    endTable();
    groups({ { 0, "ENDSEC" } });

    // BLOCKS
    groups({ { 0, "SECTION" }, { 2, "BLOCKS" }, { 0, "BLOCK" }, { 5, "19" }, { 100, "AcDbEntity" },
        { 8, "0" }, { 100, "AcDbBlockBegin" }, { 2, "*MODEL_SPACE" }, { 70, "0" }, { 10, "0" }, { 20, "0" },
        { 30, "0" }, { 3, "*MODEL_SPACE" }, { 1, "" }, { 0, "ENDBLK" }, { 5, "1A" }, { 100, "AcDbEntity" },
        { 8, "0" }, { 100, "AcDbBlockEnd" }, { 0, "BLOCK" }, { 5, "16" }, { 100, "AcDbEntity" }, { 67, "1" },
        { 8, "0" }, { 100, "AcDbBlockBegin" }, { 2, "*PAPER_SPACE" }, { 70, "0" }, { 10, "0" }, { 20, "0" },
        { 30, "0" }, { 3, "*PAPER_SPACE" }, { 1, "" }, { 0, "ENDBLK" }, { 5, "17" }, { 100, "AcDbEntity" },
        { 67, "1" }, { 8, "0" }, { 100, "AcDbBlockEnd" }, { 0, "ENDSEC" } });

    // ENTITIES: every entity ends with the "0" of whatever follows it.
    groups({ { 0, "SECTION" }, { 2, "ENTITIES" } });
    // Supplies the "0" in front of the first entity. With one line the section reads 0, LINE, its
    // groups, 0, ENDSEC; without entities this "0" belongs directly to ENDSEC.
    put("0");
    // The entity text already ends each of its lines, so it is appended as it is; put() would add
    // an empty line and break the pairing of codes and values.
    out += m_entities;
    // Only the name is written, since its "0" is already there. Using groups() as for the other
    // sections would write that code twice.
    put("ENDSEC");

    // OBJECTS
    groups({ { 0, "SECTION" }, { 2, "OBJECTS" }, { 0, "DICTIONARY" }, { 5, "C" }, { 100, "AcDbDictionary" },
        { 3, "ACAD_GROUP" }, { 350, "D" }, { 3, "ACAD_MLINESTYLE" }, { 350, "1B" }, { 0, "DICTIONARY" },
        { 5, "D" }, { 102, "{ACAD_REACTORS" }, { 330, "C" }, { 102, "}" }, { 100, "AcDbDictionary" },
        { 0, "DICTIONARY" }, { 5, "1B" }, { 102, "{ACAD_REACTORS" }, { 330, "C" }, { 102, "}" },
        { 100, "AcDbDictionary" }, { 3, "STANDARD" }, { 350, "1C" }, { 0, "MLINESTYLE" }, { 5, "1C" },
        { 102, "{ACAD_REACTORS" }, { 330, "1B" }, { 102, "}" }, { 100, "AcDbMlineStyle" }, { 2, "STANDARD" },
        { 70, "0" }, { 3, "" }, { 62, "256" }, { 51, "90" }, { 52, "90" }, { 71, "2" }, { 49, "0.5" },
        { 62, "256" }, { 6, "BYLAYER" }, { 49, "-0.5" }, { 62, "256" }, { 6, "BYLAYER" }, { 0, "ENDSEC" },
        { 0, "EOF" } });
    // The bytes are copied without conversion, as the texts in them are Windows-1252 already and
    // the rest is ASCII. The result should be saved as binary data, or the line ends and
    // characters could change.
    return QByteArray::fromStdString(out);
}
