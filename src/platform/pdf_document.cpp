// PdfDocument over libharu; the TrueType file of a family comes from fontconfig.
#include "platform/pdf_document.h"

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/fonts.h"

#include <QMap>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <hpdf.h>
#include <numbers>

struct PdfDocument::Impl {
    HPDF_Doc doc = nullptr;
    HPDF_Page page = nullptr;
    HPDF_Font font = nullptr;
    QHash<QString, HPDF_Font> fonts;
    std::vector<HPDF_Page> pages;
    std::vector<HPDF_Image> images;
    std::vector<HPDF_Outline> outlines;
    QHash<QString, int> destinations;
    bool namesWritten = false;
    bool failed = false;
};

namespace
{

QByteArray ansi(const QString& text)
{
    return unicodeToCp1252(text);
}

} // namespace

PdfDocument::PdfDocument(bool showOutlines)
    : d(std::make_unique<Impl>())
{
    // libharu reports every failure to this handler; the document remembers it and goes on,
    // so one bad call never ends the program, and save refuses the broken document.
    d->doc = HPDF_New(
        [](HPDF_STATUS, HPDF_STATUS, void* user) { static_cast<Impl*>(user)->failed = true; }, d.get());
    if (!d->doc) {
        d->failed = true;
        return;
    }
    HPDF_SetCompressionMode(d->doc, HPDF_COMP_ALL);
    HPDF_SetPageLayout(d->doc, HPDF_PAGE_LAYOUT_SINGLE);
    HPDF_SetPageMode(d->doc, showOutlines ? HPDF_PAGE_MODE_USE_OUTLINE : HPDF_PAGE_MODE_USE_NONE);
}

PdfDocument::~PdfDocument()
{
    if (d->doc)
        HPDF_Free(d->doc);
}

bool PdfDocument::failed() const
{
    return d->failed;
}

void PdfDocument::setInfo(const PdfDocumentInfo& info)
{
    if (!d->doc)
        return;
    const auto set = [&](HPDF_InfoType type, const QString& value) {
        if (!value.trimmed().isEmpty())
            HPDF_SetInfoAttr(d->doc, type, ansi(value.trimmed()).constData());
    };
    set(HPDF_INFO_TITLE, info.title);
    set(HPDF_INFO_SUBJECT, info.subject);
    set(HPDF_INFO_AUTHOR, info.author);
    set(HPDF_INFO_KEYWORDS, info.keywords);
    set(HPDF_INFO_CREATOR, info.creator);
    if (info.created.isValid()) {
        const QDateTime utc = info.created.toUTC();
        HPDF_Date date {};
        date.year = utc.date().year();
        date.month = utc.date().month();
        date.day = utc.date().day();
        date.hour = utc.time().hour();
        date.minutes = utc.time().minute();
        date.seconds = utc.time().second();
        date.ind = 'Z';
        HPDF_SetInfoDateAttr(d->doc, HPDF_INFO_CREATION_DATE, date);
    }
}

int PdfDocument::addPage(double width, double height)
{
    if (!d->doc)
        return -1;
    d->page = HPDF_AddPage(d->doc);
    if (!d->page)
        return -1;
    HPDF_Page_SetWidth(d->page, static_cast<HPDF_REAL>(width));
    HPDF_Page_SetHeight(d->page, static_cast<HPDF_REAL>(height));
    d->pages.push_back(d->page);
    return static_cast<int>(d->pages.size()) - 1;
}

int PdfDocument::pageCount() const
{
    return static_cast<int>(d->pages.size());
}

double PdfDocument::pageWidth() const
{
    return d->page ? HPDF_Page_GetWidth(d->page) : 0;
}

double PdfDocument::pageHeight() const
{
    return d->page ? HPDF_Page_GetHeight(d->page) : 0;
}

void PdfDocument::setLineWidth(double width)
{
    if (d->page)
        HPDF_Page_SetLineWidth(d->page, static_cast<HPDF_REAL>(width));
}

void PdfDocument::moveTo(double x, double y)
{
    if (d->page)
        HPDF_Page_MoveTo(d->page, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y));
}

void PdfDocument::lineTo(double x, double y)
{
    if (d->page)
        HPDF_Page_LineTo(d->page, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y));
}

void PdfDocument::stroke()
{
    if (d->page && HPDF_Page_GetGMode(d->page) == HPDF_GMODE_PATH_OBJECT)
        HPDF_Page_Stroke(d->page);
}

void PdfDocument::closeFillStroke()
{
    if (d->page && HPDF_Page_GetGMode(d->page) == HPDF_GMODE_PATH_OBJECT)
        HPDF_Page_ClosePathFillStroke(d->page);
}

QString trueTypeFileOfFamily(const QString& family)
{
    QString name = installedFontFamily(family);
    if (name.isEmpty())
        name = family;
    if (!FcInit())
        return {};
    FcPattern* pattern = FcPatternCreate();
    const QByteArray utf8 = name.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.constData()));
    FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = QString::fromUtf8(reinterpret_cast<const char*>(path));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    // libharu embeds plain TrueType files only (no collections, no CFF outlines).
    if (!file.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive))
        return {};
    return file;
}

bool PdfDocument::setFont(const QString& family)
{
    if (!d->doc)
        return false;
    if (const auto it = d->fonts.constFind(family); it != d->fonts.constEnd()) {
        d->font = it.value();
        return d->font != nullptr;
    }
    HPDF_Font font = nullptr;
    const QString file = trueTypeFileOfFamily(family);
    if (!file.isEmpty()) {
        const char* name = HPDF_LoadTTFontFromFile(d->doc, file.toLocal8Bit().constData(), HPDF_TRUE);
        if (name)
            font = HPDF_GetFont(d->doc, name, "CP1252");
    }
    d->fonts.insert(family, font);
    d->font = font;
    return font != nullptr;
}

double PdfDocument::textWidth(const QString& text, double size) const
{
    if (!d->font || text.isEmpty())
        return 0;
    const QByteArray bytes = ansi(text);
    const HPDF_TextWidth width = HPDF_Font_TextWidth(
        d->font, reinterpret_cast<const HPDF_BYTE*>(bytes.constData()), static_cast<HPDF_UINT>(bytes.size()));
    return width.width * size / 1000.0;
}

double PdfDocument::capHeightRatio() const
{
    if (!d->font)
        return 0.7;
    const HPDF_INT cap = HPDF_Font_GetCapHeight(d->font);
    return cap > 0 ? cap / 1000.0 : 0.7;
}

void PdfDocument::text(double x, double y, double size, double rotation, const QString& text)
{
    if (!d->page || !d->font || text.isEmpty() || size <= 0)
        return;
    // Control characters have no glyph; the library's own text object holds the whole line.
    QString clean = text;
    clean.removeIf([](QChar c) { return c.unicode() < 0x20; });
    const QByteArray bytes = ansi(clean);
    if (bytes.isEmpty())
        return;
    const double a = rotation * std::numbers::pi / 180.0;
    const auto c = static_cast<HPDF_REAL>(std::cos(a));
    const auto s = static_cast<HPDF_REAL>(std::sin(a));
    HPDF_Page_BeginText(d->page);
    HPDF_Page_SetFontAndSize(d->page, d->font, static_cast<HPDF_REAL>(size));
    HPDF_Page_SetTextMatrix(d->page, c, s, -s, c, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y));
    HPDF_Page_ShowText(d->page, bytes.constData());
    HPDF_Page_EndText(d->page);
}

PdfImage PdfDocument::addJpeg(const QByteArray& jpegBytes)
{
    if (!d->doc || jpegBytes.isEmpty())
        return {};
    const bool failedBefore = d->failed;
    HPDF_Image image = HPDF_LoadJpegImageFromMem(d->doc,
        reinterpret_cast<const HPDF_BYTE*>(jpegBytes.constData()), static_cast<HPDF_UINT>(jpegBytes.size()));
    if (!image) {
        // A damaged picture is left out; the document itself stays sound.
        d->failed = failedBefore;
        HPDF_ResetError(d->doc);
        return {};
    }
    d->images.push_back(image);
    return { static_cast<int>(d->images.size()) - 1, static_cast<int>(HPDF_Image_GetWidth(image)),
        static_cast<int>(HPDF_Image_GetHeight(image)) };
}

PdfImage PdfDocument::addImage(const QImage& image)
{
    if (!d->doc || image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    pixels.reserve(static_cast<qsizetype>(rgb.width()) * rgb.height() * 3);
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    HPDF_Image loaded
        = HPDF_LoadRawImageFromMem(d->doc, reinterpret_cast<const HPDF_BYTE*>(pixels.constData()),
            static_cast<HPDF_UINT>(rgb.width()), static_cast<HPDF_UINT>(rgb.height()), HPDF_CS_DEVICE_RGB, 8);
    if (!loaded)
        return {};
    d->images.push_back(loaded);
    return { static_cast<int>(d->images.size()) - 1, rgb.width(), rgb.height() };
}

void PdfDocument::drawImage(const PdfImage& image, double x, double y, double width, double height)
{
    if (!d->page || image.id < 0 || image.id >= static_cast<int>(d->images.size()))
        return;
    HPDF_Page_DrawImage(d->page, d->images[image.id], static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y),
        static_cast<HPDF_REAL>(width), static_cast<HPDF_REAL>(height));
}

namespace
{

HPDF_Destination pageDestination(HPDF_Page page)
{
    HPDF_Destination destination = HPDF_Page_CreateDestination(page);
    if (destination)
        HPDF_Destination_SetFit(destination);
    return destination;
}

} // namespace

void PdfDocument::addNamedDestination(const QString& name, int pageIndex)
{
    if (pageIndex >= 0 && pageIndex < pageCount())
        d->destinations.insert(name, pageIndex);
}

bool PdfDocument::hasDestination(const QString& name) const
{
    return d->destinations.contains(name);
}

bool PdfDocument::addLink(
    int pageIndex, double left, double bottom, double right, double top, const QString& name)
{
    const auto it = d->destinations.constFind(name);
    if (pageIndex < 0 || pageIndex >= pageCount() || it == d->destinations.constEnd())
        return false;
    HPDF_Destination destination = pageDestination(d->pages[it.value()]);
    if (!destination)
        return false;
    const HPDF_Rect rect { static_cast<HPDF_REAL>(left), static_cast<HPDF_REAL>(bottom),
        static_cast<HPDF_REAL>(right), static_cast<HPDF_REAL>(top) };
    HPDF_Annotation link = HPDF_Page_CreateLinkAnnot(d->pages[pageIndex], rect, destination);
    if (!link)
        return false;
    HPDF_LinkAnnot_SetBorderStyle(link, 0, 0, 0);
    return true;
}

int PdfDocument::addOutline(const QString& title, int pageIndex, int parent)
{
    if (!d->doc || pageIndex < 0 || pageIndex >= pageCount())
        return -1;
    HPDF_Outline parentOutline
        = parent >= 0 && parent < static_cast<int>(d->outlines.size()) ? d->outlines[parent] : nullptr;
    HPDF_Outline outline = HPDF_CreateOutline(d->doc, parentOutline, ansi(title).constData(), nullptr);
    if (!outline)
        return -1;
    if (HPDF_Destination destination = pageDestination(d->pages[pageIndex]))
        HPDF_Outline_SetDestination(outline, destination);
    HPDF_Outline_SetOpened(outline, HPDF_TRUE);
    d->outlines.push_back(outline);
    return static_cast<int>(d->outlines.size()) - 1;
}

namespace
{

// The page names as the document's name tree of destinations (/Names << /Dests ... >>), so a
// link from outside ("file.pdf#S12") finds its page. libharu has no call for it; the tree is
// built from its object layer. Keys are sorted byte-wise, as PDF readers search them.
bool writeNamedDestinations(
    HPDF_Doc doc, const std::vector<HPDF_Page>& pages, const QHash<QString, int>& destinations)
{
    if (destinations.isEmpty())
        return true;
    QMap<QByteArray, int> sorted;
    for (auto it = destinations.constBegin(); it != destinations.constEnd(); ++it)
        sorted.insert(it.key().toUtf8(), it.value());
    HPDF_Dict names = HPDF_Dict_New(doc->mmgr);
    HPDF_Dict dests = HPDF_Dict_New(doc->mmgr);
    HPDF_Array list = HPDF_Array_New(doc->mmgr);
    if (!names || !dests || !list || HPDF_Dict_Add(doc->catalog, "Names", names) != HPDF_OK
        || HPDF_Dict_Add(names, "Dests", dests) != HPDF_OK || HPDF_Dict_Add(dests, "Names", list) != HPDF_OK)
        return false;
    for (auto it = sorted.constBegin(); it != sorted.constEnd(); ++it) {
        HPDF_String key = HPDF_String_New(doc->mmgr, it.key().constData(), nullptr);
        HPDF_Destination destination = pageDestination(pages[it.value()]);
        if (!key || !destination || HPDF_Array_Add(list, key) != HPDF_OK
            || HPDF_Array_Add(list, destination) != HPDF_OK)
            return false;
    }
    return true;
}

} // namespace

QByteArray PdfDocument::bytes()
{
    if (!d->doc || d->failed || d->pages.empty())
        return {};
    if (!d->namesWritten) {
        d->namesWritten = true;
        if (!writeNamedDestinations(d->doc, d->pages, d->destinations))
            return {};
    }
    if (HPDF_SaveToStream(d->doc) != HPDF_OK)
        return {};
    HPDF_ResetStream(d->doc);
    QByteArray result;
    HPDF_BYTE buffer[8192];
    for (;;) {
        HPDF_UINT32 size = sizeof buffer;
        const HPDF_STATUS status = HPDF_ReadFromStream(d->doc, buffer, &size);
        result.append(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
        if (status == HPDF_STREAM_EOF)
            break;
        if (status != HPDF_OK)
            return {};
    }
    HPDF_ResetError(d->doc);
    return d->failed ? QByteArray() : result;
}

bool PdfDocument::save(const QString& path, int* error)
{
    const QByteArray pdf = bytes();
    if (pdf.isEmpty()) {
        if (error)
            *error = 0;
        return false;
    }
    return writeFileAtomically(path, pdf, error);
}
