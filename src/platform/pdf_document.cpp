// PdfDocument over libharu; the TrueType file of a family comes from fontconfig. The pages'
// content streams are written by PdfContentStream and handed to libharu whole when a page is
// complete; libharu keeps the document's objects, fonts, pictures, links and outlines.
#include "platform/pdf_document.h"

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/pdf_content.h"

#include <QMap>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fontconfig/fontconfig.h>
#include <functional>
#include <future>
#include <hpdf.h>
#include <hpdf_pages.h>
#include <memory>
#include <numbers>
#include <zlib.h>

namespace
{

// What libharu allows of a font size and a text (its own limits, kept so that a document
// fails where it failed when libharu wrote each operator).
constexpr float kLargestFontSize = 600;
constexpr qsizetype kLongestText = 65535;

// A page's compressed content, read by libharu when it writes the document.
struct PageContent {
    QByteArray bytes;
    HPDF_UINT position = 0;
};

HPDF_STATUS readPageContent(HPDF_Stream stream, HPDF_BYTE* out, HPDF_UINT* size)
{
    // As libharu's own streams read: what is asked for, or what is left and the end.
    auto* content = static_cast<PageContent*>(stream->attr);
    const HPDF_UINT asked = *size;
    const HPDF_UINT count = std::min(asked, HPDF_UINT(content->bytes.size()) - content->position);
    std::memcpy(out, content->bytes.constData() + content->position, count);
    content->position += count;
    *size = count;
    return count < asked ? HPDF_STREAM_EOF : HPDF_OK;
}

HPDF_STATUS seekPageContent(HPDF_Stream stream, HPDF_INT position, HPDF_WhenceMode mode)
{
    auto* content = static_cast<PageContent*>(stream->attr);
    const qint64 base = mode == HPDF_SEEK_CUR ? content->position
        : mode == HPDF_SEEK_END               ? content->bytes.size()
                                              : 0;
    const qint64 target = base + position;
    if (target < 0 || target > content->bytes.size())
        return HPDF_STREAM_EOF;
    content->position = HPDF_UINT(target);
    return HPDF_OK;
}

HPDF_INT32 tellPageContent(HPDF_Stream stream)
{
    return HPDF_INT32(static_cast<PageContent*>(stream->attr)->position);
}

HPDF_UINT32 pageContentSize(HPDF_Stream stream)
{
    return HPDF_UINT32(static_cast<PageContent*>(stream->attr)->bytes.size());
}

// Appends what libharu writes of the document to the QByteArray the stream was made with.
HPDF_STATUS appendToDocument(HPDF_Stream stream, const HPDF_BYTE* bytes, HPDF_UINT size)
{
    static_cast<QByteArray*>(stream->attr)->append(reinterpret_cast<const char*>(bytes), qsizetype(size));
    return HPDF_OK;
}

// The document written into the file that replaces the target: libharu's small writes are
// gathered and go out a megabyte at a time, so that the file never stands whole in memory
// beside the pages it is made of. Given `written`, each piece is pushed to disk as it goes and
// `written` called after it, so that the flush at the end has little left to wait for.
struct DocumentFile {
    static constexpr qsizetype kPieceBytes = qsizetype(1) << 20;

    DocumentFile(const QString& path, const std::function<void()>& written, const std::function<bool()>& stop)
        : file(path)
        , written(written)
        , stop(stop)
    {
        pending.reserve(kPieceBytes);
    }
    bool stopped() const { return stop && stop(); }
    bool flush()
    {
        ok = ok && !stopped() && file.append(pending.constData(), pending.size(), written);
        pending.resize(0);
        return ok;
    }

    FileReplacement file;
    const std::function<void()>& written;
    const std::function<bool()>& stop;
    QByteArray pending;
    bool ok = true;
};

HPDF_STATUS appendToDocumentFile(HPDF_Stream stream, const HPDF_BYTE* bytes, HPDF_UINT size)
{
    auto* target = static_cast<DocumentFile*>(stream->attr);
    target->pending.append(reinterpret_cast<const char*>(bytes), qsizetype(size));
    if (target->pending.size() >= DocumentFile::kPieceBytes && !target->flush())
        return HPDF_FILE_IO_ERROR;
    return HPDF_OK;
}

// The filter entry of a content stream compressed here, written as libharu writes its own.
HPDF_STATUS writeFlateFilter(HPDF_Dict, HPDF_Stream stream)
{
    return HPDF_Stream_WriteStr(stream, "/Filter [ /FlateDecode ]\012");
}

// The deflate level of the page contents. zlib's default level (6) takes about three times as
// long as level 3 on a dense circuit page, for a file some 12 % smaller; the compression is most
// of what an export costs, so the faster level is taken.
constexpr int kContentCompressionLevel = 3;

// The content of a page, deflated.
QByteArray compressContent(const std::string& content)
{
    uLongf size = compressBound(uLong(content.size()));
    QByteArray compressed(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
            reinterpret_cast<const Bytef*>(content.data()), uLong(content.size()), kContentCompressionLevel)
        != Z_OK)
        return {};
    compressed.resize(qsizetype(size));
    // The room for the worst case goes: the compressed pages of a whole project are kept until
    // the document is written.
    compressed.squeeze();
    return compressed;
}

// A link's annotation: its rectangle (libharu's order, bottom below top), the destination it
// goes to and the page it sits on.
struct LinkAnnotation {
    std::array<HPDF_REAL, 4> rect;
    HPDF_Destination destination;
    HPDF_Page page;
};

// The reference to an indirect object, as libharu writes one.
char* writeReference(char* out, const void* object)
{
    const auto* header = static_cast<const HPDF_Obj_Header*>(object);
    return out
        + std::sprintf(out, "%u %u R", unsigned(header->obj_id & 0x00FFFFFF), unsigned(header->gen_no));
}

// Copies a text without its terminating zero to `out`; the end of what was copied.
template <std::size_t N> char* put(char* out, const char (&text)[N])
{
    return std::copy(text, text + N - 1, out);
}

// The entries of a link's annotation, written into its otherwise empty dictionary as libharu
// writes those of its own link annotation without a border.
HPDF_STATUS writeLinkAnnotation(HPDF_Dict dict, HPDF_Stream stream)
{
    const auto* link = static_cast<const LinkAnnotation*>(dict->attr);
    char text[256];
    char* p = put(text, "/Rect [ ");
    for (const HPDF_REAL value : link->rect) {
        p = PdfContentStream::writeReal(p, value);
        *p++ = ' ';
    }
    p = put(p, "]\012/Type /Annot\012/Subtype /Link\012/Dest ");
    p = writeReference(p, link->destination);
    p = put(p, "\012/P ");
    p = writeReference(p, link->page);
    p = put(p, "\012/Border [ 0 0 0 ]\012");
    return HPDF_Stream_Write(stream, reinterpret_cast<const HPDF_BYTE*>(text), HPDF_UINT(p - text));
}

} // namespace

struct PdfDocument::Impl {
    HPDF_Doc doc = nullptr;
    HPDF_Page page = nullptr;
    HPDF_Font font = nullptr;
    QHash<QString, HPDF_Font> fonts;
    std::vector<HPDF_Page> pages;
    // The destination that shows each page whole, made once it is first pointed to: the
    // links, outline entries and names of a page share it.
    std::vector<HPDF_Destination> pageDestinations;
    std::vector<HPDF_Image> images;
    std::vector<HPDF_Outline> outlines;
    QHash<QString, int> destinations;
    std::deque<LinkAnnotation> links;
    PdfContentStream content; // of the current page
    // What compressing a page gives back: the compressed content, and the page's own buffer,
    // emptied, for a later page to be written into.
    struct Compressed {
        QByteArray content;
        std::string buffer;
    };
    // Pages whose content is being compressed, oldest first.
    struct Compressing {
        HPDF_Page page;
        std::future<Compressed> content;
    };
    std::deque<Compressing> compressing;
    // Content buffers back from compression. A page's content is most of a megabyte, and a
    // buffer that grows afresh for every page costs more in copies and first touches of new
    // memory than the writing of the operators does.
    std::vector<std::string> spareBuffers;
    std::deque<PageContent> pageContents; // of the finished pages, until the document goes
    // The threads that compress the pages; it goes first, waiting for the pages it compresses.
    QThreadPool compressors;
    bool pathOpen = false; // a path is being built: only lines and its painting may follow
    bool namesWritten = false;
    bool failed = false;

    // The destination of page `index` fitted into the window; nullptr when it cannot be made.
    HPDF_Destination pageDestination(std::size_t index)
    {
        if (pageDestinations.size() < pages.size())
            pageDestinations.resize(pages.size(), nullptr);
        HPDF_Destination& destination = pageDestinations[index];
        if (!destination) {
            destination = HPDF_Page_CreateDestination(pages[index]);
            if (destination)
                HPDF_Destination_SetFit(destination);
        }
        return destination;
    }

    // A finished page's content is compressed beside the drawing of the next pages: the one
    // piece of the export that needs no program state, and the larger part of its time. As
    // many pages as the machine has cores are compressed at once, on threads of the document's
    // own started once: a thread started for every page cost the drawing thread more than a
    // tenth of a large export.
    void finishPage()
    {
        if (!page)
            return;
        pathOpen = false;
        if (content.isEmpty())
            return;
        auto task = std::make_shared<std::packaged_task<Compressed()>>([raw = content.take()]() mutable {
            QByteArray compressed = compressContent(raw);
            raw.clear();
            return Compressed { std::move(compressed), std::move(raw) };
        });
        compressing.push_back({ page, task->get_future() });
        compressors.start([task] { (*task)(); });
        while (compressing.size() > std::size_t(compressors.maxThreadCount()))
            handOverOldest();
        if (!spareBuffers.empty()) {
            content.reuse(std::move(spareBuffers.back()));
            spareBuffers.pop_back();
        }
    }

    // Writes the whole document through `write`, which gets `target`; false on any failure.
    // `step` (when given) is called after each page still being compressed is handed over.
    bool writeDocument(HPDF_Stream_Write_Func write, void* target, const std::function<void()>& step = {});

    // Waits for every page still being compressed and hands it to libharu, calling `step`
    // (when given) after each.
    void finishAllPages(const std::function<void()>& step)
    {
        finishPage();
        while (!compressing.empty()) {
            handOverOldest();
            if (step)
                step();
        }
    }

    void handOverOldest()
    {
        Compressing oldest = std::move(compressing.front());
        compressing.pop_front();
        Compressed compressed;
        try {
            compressed = oldest.content.get();
        } catch (const std::exception&) {
        }
        if (compressed.buffer.capacity() > 0)
            spareBuffers.push_back(std::move(compressed.buffer));
        if (compressed.content.isEmpty() || !handOver(oldest.page, std::move(compressed.content)))
            failed = true;
    }

    // Makes the compressed content the page's content stream, which libharu then writes as it
    // is, with the filter entry that says how it was compressed.
    bool handOver(HPDF_Page target, QByteArray compressed)
    {
        PageContent& kept = pageContents.emplace_back();
        kept.bytes = std::move(compressed);
        HPDF_Stream reader = HPDF_CallbackReader_New(
            doc->mmgr, readPageContent, seekPageContent, tellPageContent, pageContentSize, &kept);
        if (!reader)
            return false;
        auto* attr = static_cast<HPDF_PageAttr>(target->attr);
        HPDF_Stream_Free(attr->contents->stream);
        attr->contents->stream = reader;
        attr->stream = reader;
        attr->contents->filter = HPDF_STREAM_FILTER_NONE;
        attr->contents->write_fn = writeFlateFilter;
        return true;
    }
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
    d->finishPage();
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
    if (!d->page)
        return;
    // A width inside a path, or below 0, is no valid graphics state.
    if (d->pathOpen || width < 0) {
        d->failed = true;
        return;
    }
    d->content.lineWidth(static_cast<float>(width));
}

void PdfDocument::moveTo(double x, double y)
{
    if (!d->page)
        return;
    d->content.moveTo(static_cast<float>(x), static_cast<float>(y));
    d->pathOpen = true;
}

void PdfDocument::lineTo(double x, double y)
{
    if (!d->page)
        return;
    // A line needs the point a moveTo began its path at.
    if (!d->pathOpen) {
        d->failed = true;
        return;
    }
    d->content.lineTo(static_cast<float>(x), static_cast<float>(y));
}

void PdfDocument::stroke()
{
    if (!d->page || !d->pathOpen)
        return;
    d->content.stroke();
    d->pathOpen = false;
}

void PdfDocument::closeFillStroke()
{
    if (!d->page || !d->pathOpen)
        return;
    d->content.closeFillStroke();
    d->pathOpen = false;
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
    const auto fontSize = static_cast<float>(size);
    // A text begins outside any path; the size and the length are within the format's limits.
    if (d->pathOpen || fontSize > kLargestFontSize || bytes.size() > kLongestText) {
        d->failed = true;
        return;
    }
    const char* fontName = HPDF_Page_GetLocalFontName(d->page, d->font);
    if (!fontName) {
        d->failed = true;
        return;
    }
    const double a = rotation * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(a));
    const auto s = static_cast<float>(std::sin(a));
    // The width also marks the characters as used, so that the embedded font holds their
    // glyphs; a text of no width is not shown.
    const HPDF_TextWidth width = HPDF_Font_TextWidth(
        d->font, reinterpret_cast<const HPDF_BYTE*>(bytes.constData()), static_cast<HPDF_UINT>(bytes.size()));
    d->content.beginText();
    d->content.fontAndSize(fontName, fontSize);
    d->content.textMatrix(c, s, -s, c, static_cast<float>(x), static_cast<float>(y));
    if (width.width > 0)
        d->content.showText(bytes);
    d->content.endText();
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
    const char* name = d->pathOpen ? nullptr : HPDF_Page_GetXObjectName(d->page, d->images[image.id]);
    if (!name) {
        d->failed = true;
        return;
    }
    d->content.drawImage(name, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
        static_cast<float>(height));
}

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
    HPDF_Destination destination = d->pageDestination(std::size_t(it.value()));
    if (!destination)
        return false;
    // The annotation is an empty dictionary whose entries are written from the link kept here:
    // libharu's own link annotation is some thirty objects and over 2 KB, and the PDF of a large
    // project holds tens of thousands of links.
    HPDF_Page page = d->pages[std::size_t(pageIndex)];
    auto* attr = static_cast<HPDF_PageAttr>(page->attr);
    HPDF_Array annotations = static_cast<HPDF_Array>(HPDF_Dict_GetItem(page, "Annots", HPDF_OCLASS_ARRAY));
    if (!annotations) {
        annotations = HPDF_Array_New(page->mmgr);
        if (!annotations || HPDF_Dict_Add(page, "Annots", annotations) != HPDF_OK)
            return false;
    }
    HPDF_Dict annotation = HPDF_Dict_New(page->mmgr);
    if (!annotation || HPDF_Xref_Add(attr->xref, annotation) != HPDF_OK)
        return false;
    const auto low = static_cast<HPDF_REAL>(std::min(bottom, top));
    const auto high = static_cast<HPDF_REAL>(std::max(bottom, top));
    d->links.push_back(
        { { static_cast<HPDF_REAL>(left), low, static_cast<HPDF_REAL>(right), high }, destination, page });
    annotation->attr = &d->links.back();
    annotation->write_fn = writeLinkAnnotation;
    return HPDF_Array_Add(annotations, annotation) == HPDF_OK;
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
    if (HPDF_Destination destination = d->pageDestination(std::size_t(pageIndex)))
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
bool writeNamedDestinations(HPDF_Doc doc, const QHash<QString, int>& destinations,
    const std::function<HPDF_Destination(std::size_t)>& pageDestination)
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
        HPDF_Destination destination = pageDestination(std::size_t(it.value()));
        if (!key || !destination || HPDF_Array_Add(list, key) != HPDF_OK
            || HPDF_Array_Add(list, destination) != HPDF_OK)
            return false;
    }
    return true;
}

} // namespace

bool PdfDocument::Impl::writeDocument(
    HPDF_Stream_Write_Func write, void* target, const std::function<void()>& step)
{
    if (!doc || failed || pages.empty())
        return false;
    finishAllPages(step);
    if (failed)
        return false;
    if (!namesWritten) {
        namesWritten = true;
        if (!writeNamedDestinations(
                doc, destinations, [this](std::size_t page) { return pageDestination(page); }))
            return false;
    }
    HPDF_Stream writer = HPDF_CallbackWriter_New(doc->mmgr, write, target);
    if (!writer)
        return false;
    if (doc->stream)
        HPDF_Stream_Free(doc->stream);
    doc->stream = writer;
    const HPDF_STATUS status = HPDF_SaveToStream(doc);
    doc->stream = nullptr;
    HPDF_Stream_Free(writer);
    return status == HPDF_OK && !failed;
}

QByteArray PdfDocument::bytes()
{
    // libharu writes the document straight into one array: its memory stream would copy every
    // byte twice more, one byte at a time, and hold the file twice over.
    QByteArray result;
    qsizetype expected = 1 << 16;
    for (const PageContent& content : d->pageContents)
        expected += content.bytes.size();
    result.reserve(expected);
    return d->writeDocument(appendToDocument, &result) ? result : QByteArray();
}

bool PdfDocument::save(
    const QString& path, int* error, const std::function<void()>& written, const std::function<bool()>& stop)
{
    DocumentFile target(path, written, stop);
    const bool made = target.file.open() && d->writeDocument(appendToDocumentFile, &target, written);
    if (made && target.flush() && target.file.finish() && !target.stopped() && target.file.commit())
        return true;
    if (target.stopped()) {
        if (error)
            *error = 0;
        return false;
    }
    // A document that could not be made is no failure of the system's.
    if (error)
        *error = target.file.error();
    return false;
}
