// A PDF document over libharu: pages sized in points, stroked and filled paths, texts in an
// embedded TrueType font, pictures, a destination per page, links, outlines and saving.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

struct PdfDocumentInfo {
    QString title;
    QString subject;
    QString author;
    QString keywords;
    QString creator;
    QDateTime created;
};

// An image object of the document, as drawn by drawImage.
struct PdfImage {
    int id = -1;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

// All coordinates are PDF user space: points, origin at the page's lower left, y upwards.
// Every call before the first addPage that draws does nothing; a failure inside the library
// is remembered and makes save fail, so a broken document never replaces a file.
class PdfDocument
{
public:
    explicit PdfDocument(bool showOutlines = false);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    void setInfo(const PdfDocumentInfo& info);

    // A new page of width x height points; it becomes the current page. Returns its index.
    int addPage(double width, double height);
    int pageCount() const;
    // The current page's size in points; 0 before the first page.
    double pageWidth() const;
    double pageHeight() const;

    void setLineWidth(double width);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void stroke();
    // Closes the current path, fills it and strokes its outline.
    void closeFillStroke();

    // Selects the TrueType font of `family` (resolved through fontconfig), embedded in the
    // document. False when no TrueType file is found; texts are then not written.
    bool setFont(const QString& family);
    // The width in points of `text` at `size`; 0 without a font.
    double textWidth(const QString& text, double size) const;
    // The font's capital height as a share of the font size (0.7 without a font).
    double capHeightRatio() const;
    // One line of text with its baseline start at (x, y), turned counter-clockwise by
    // `rotation` degrees. Characters outside Windows-1252 are written as '?'.
    void text(double x, double y, double size, double rotation, const QString& text);

    // Image objects. A JPEG file's bytes are passed through unchanged; other images are
    // stored as 8-bit RGB. An invalid picture gives an image with id -1.
    PdfImage addJpeg(const QByteArray& jpegBytes);
    PdfImage addImage(const QImage& image);
    // Draws an image object with its lower left corner at (x, y), scaled to width x height.
    void drawImage(const PdfImage& image, double x, double y, double width, double height);

    // Names page `pageIndex` (0-based) as `name`: the target of links, written as a named
    // destination of the document.
    void addNamedDestination(const QString& name, int pageIndex);
    bool hasDestination(const QString& name) const;
    // A borderless link over a rectangle of page `pageIndex` to the named destination; false
    // (and nothing written) when that name names no page of the document.
    bool addLink(int pageIndex, double left, double bottom, double right, double top, const QString& name);

    // An outline entry pointing to page `pageIndex`, below the entry `parent` (-1: top
    // level). Returns the entry's id, or -1 when the page does not exist.
    int addOutline(const QString& title, int pageIndex, int parent = -1);

    // The document as PDF bytes; empty on failure.
    QByteArray bytes();
    // Writes the document to a temporary file beside `path` as it is made, and renames it over
    // `path`; on any failure `path` keeps what it held before and false is returned, with
    // `error` (when given) the system's reason (0: the document could not be made).
    // `written` (when given) is called after each page whose compression is waited for, and
    // after each piece of the file is written and pushed to disk (kFileWritePieceBytes or less),
    // so that a progress window keeps moving up to the file's end. `stop` (when given) is asked
    // before each piece is written and before the rename: when it says yes, the writing ends
    // there and `path` keeps what it held (false, `error` 0).
    bool save(const QString& path, int* error = nullptr, const std::function<void()>& written = {},
        const std::function<bool()>& stop = {});

    // True when the library reported an error.
    bool failed() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The TrueType file of `family` (or of its installed stand-in), empty when none is found.
QString trueTypeFileOfFamily(const QString& family);
