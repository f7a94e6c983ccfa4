// The PDF back end: paths, texts, pictures, bookmarks, links and outlines on a PdfDocument.
#include "render/pdf_output.h"

#include "platform/files.h"
#include "platform/jpeg_codec.h"
#include "render/picture_cache.h"
#include "render/transforms.h"

#include <QFile>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace
{

// PDF points per 1/1000 world unit (a tenth of a millimetre).
constexpr long double kPointsPerTenthMm = 72.0L / 254.0L;
// The line pitch of multi-line texts, in text heights.
constexpr long double kLinePitch = 1.5L;
// The document's resolution in pixels per inch, and the world units of an inch.
constexpr long double kPdfPixelsPerInch = 600;
constexpr long double kWorldPerInch = 254000;

} // namespace

// Only a reference to the document is kept, so the document must outlive this object. Coordinates
// have no scale until newPage() has run: m_pointScale starts at 0 and would put every point at the
// origin.
PdfOutput::PdfOutput(PdfDocument& document, bool useOutlines)
    : m_document(document)
    , m_useOutlines(useOutlines)
{
}

void PdfOutput::newPage(int pageWidth, int pageHeight, long double layoutScale)
{
    // The open path still belongs to the page before, so it is stroked before addPage() makes a
    // new page current.
    strokePending();
    m_layoutScale = layoutScale > 0 ? layoutScale : 1;
    const long double w = pageWidth / m_layoutScale;
    const long double h = pageHeight / m_layoutScale;
    // Page sizes are whole points: 2100000 world units at layout scale 1 are 595.28 points and
    // become 595.
    const long double widthPoints = std::round(w / 1000 * kPointsPerTenthMm);
    const long double heightPoints = std::round(h / 1000 * kPointsPerTenthMm);
    m_currentPage = m_document.addPage(static_cast<double>(widthPoints), static_cast<double>(heightPoints));
    // One factor, taken from the rounded width, serves both axes, so shapes keep their
    // proportions. A page without width gets 0 instead of a division by zero.
    m_pointScale = w > 0 ? static_cast<double>(widthPoints / w) : 0;
    m_deviceHeight = m_layoutScale == 1 ? pageHeight : round_half_even(pageHeight / m_layoutScale);
    // A PDF page starts with default graphics state, so the line width has to be set anew on each
    // one.
    m_document.setLineWidth(0.5);
}

double PdfOutput::pointX(long double x) const
{
    return static_cast<double>(x * m_pointScale);
}

double PdfOutput::pointY(long double y) const
{
    // Device y runs downwards from the top edge and PDF y upwards from the bottom, hence the
    // subtraction from the page height.
    return static_cast<double>((m_deviceHeight - y) * m_pointScale);
}

long double PdfOutput::deviceLength(long double worldLength) const
{
    // World lengths shrink by the layout scale, for example 1000 to 500 at scale 2. Texts and
    // pictures come in world units and pass through here; line() and filledTriangle() take device
    // points and do not.
    return worldLength / m_layoutScale;
}

void PdfOutput::line(int x1, int y1, int x2, int y2)
{
    const double sx = pointX(x1);
    const double sy = pointY(y1);
    // A line that starts exactly where the last one ended continues its path: (0,0)-(10,0)
    // followed by (10,0)-(10,10) gives one moveTo and two lineTo. Comparing doubles for equality
    // works because equal device points on one page go through the same calculation.
    if (!(m_pathOpen && sx == m_lastX && sy == m_lastY)) {
        strokePending();
        m_document.moveTo(sx, sy);
    }
    m_lastX = pointX(x2);
    m_lastY = pointY(y2);
    m_document.lineTo(m_lastX, m_lastY);
    m_pathOpen = true;
}

// Everything here that draws something other than a line, or changes the page, calls this first,
// since a path under construction must be painted before other content is written. Without an open
// path it does nothing.
void PdfOutput::strokePending()
{
    if (!m_pathOpen)
        return;
    m_document.stroke();
    m_pathOpen = false;
}

void PdfOutput::filledTriangle(int x1, int y1, int x2, int y2, int x3, int y3)
{
    // Otherwise the pending lines would be part of the path that is filled below.
    strokePending();
    m_document.moveTo(pointX(x1), pointY(y1));
    m_document.lineTo(pointX(x2), pointY(y2));
    m_document.lineTo(pointX(x3), pointY(y3));
    m_document.closeFillStroke();
}

std::vector<PdfOutput::TextLine> PdfOutput::layoutText(int height, int rotation, const QString& text,
    long double x, long double y, int justification, double& fontSize) const
{
    std::vector<TextLine> placed;
    const long double h = deviceLength(height);
    // The height given is that of a capital letter, while a font size covers more, so it is
    // divided by the font's capital height ratio. The caller receives the size even when no line
    // is placed.
    fontSize = static_cast<double>(h * m_pointScale / m_document.capHeightRatio());
    // Below a point the text is a smudge; the screen leaves such texts out as well.
    if (!m_fontFound || std::round(fontSize) <= 1)
        return placed;
    if (justification < 1 || justification > 9)
        justification = 1;
    const QStringList lines = text.split(QChar(0x00A4));
    // From the top of the first line to the last baseline: three lines of height h give 2 * 1.5h +
    // h = 4h.
    const long double block = h * (lines.size() - 1) * kLinePitch + h;
    // Reading direction and the direction towards the next line, device units (y downwards).
    const long double a = rotation * 3.14159265358979323846L / 180;
    // At rotation 90 the text reads towards smaller y (0, -1) and the next line lies to the right
    // (1, 0).
    const long double ux = std::cos(a), uy = -std::sin(a);
    const long double dx = std::sin(a), dy = std::cos(a);
    // Justification counts row by row: 5 gives row 1, column 1, the centre; 9 gives row 2, column
    // 2, the bottom right.
    const int row = (justification - 1) / 3;
    const int column = (justification - 1) % 3;
    const long double rowShift = row == 1 ? block / 2 : row == 2 ? block : 0;
    const long double ax = deviceLength(x) - dx * rowShift;
    const long double ay = deviceLength(y) - dy * rowShift;
    for (int k = 0; k < lines.size(); ++k) {
        // The width is measured in points and brought back to device units, because the placing is
        // done there. Each line is aligned by its own width.
        const long double width = m_document.textWidth(lines[k], fontSize) / m_pointScale;
        const long double along = column == 1 ? width / 2 : column == 2 ? width : 0;
        // The baseline is one capital height below the line's top.
        const long double across = k * kLinePitch * h + h;
        const long double bx = ax + dx * across - ux * along;
        const long double by = ay + dy * across - uy * along;
        placed.push_back({ lines[k], pointX(bx), pointY(by) });
    }
    return placed;
}

void PdfOutput::text(
    int height, int rotation, const QString& text, long double x, long double y, int justification)
{
    strokePending();
    double fontSize = 0;
    for (const TextLine& line : layoutText(height, rotation, text, x, y, justification, fontSize))
        m_document.text(line.x, line.y, fontSize, rotation, line.text);
}

bool PdfOutput::registerImage(const QString& key, const QString& path, const QSize& frame)
{
    // The first registration of a key stands: a later call with a larger frame does not reload the
    // picture with more pixels.
    if (m_images.contains(key))
        return true;
    if (path.size() <= 5)
        return false;
    // Four characters are compared, so a ".jpeg" file shows up as "jpeg" without its dot.
    const QString ending = path.right(4).toLower();
    PdfImage image;
    if (ending == QLatin1String(".jpg") || ending == QLatin1String("jpeg")) {
        QFile file(path);
        if (!openRegularFile(file))
            return false;
        const QByteArray bytes = file.readAll();
        // Only a picture the program itself can read is passed through, as compressed as it is.
        if (jpegDecode(bytes, 1))
            image = m_document.addJpeg(bytes);
    } else if (ending == QLatin1String(".bmp") || ending == QLatin1String(".png")) {
        // Stored as pixels: no finer than the document's resolution shows them in their frame.
        QImage picture = decode_picture_file(path);
        if (!picture.isNull() && frame.width() > 0 && frame.height() > 0) {
            // A frame 254000 world units wide allows 600 pixels. Rounding up leaves at least one
            // pixel for any positive size.
            const auto pixels
                = [](int world) { return int(std::ceil(world * kPdfPixelsPerInch / kWorldPerInch)); };
            const QSize most(pixels(frame.width()), pixels(frame.height()));
            // Pictures are only ever reduced: 1200 x 300 pixels in a limit of 600 x 600 become 600
            // x 150.
            if (picture.width() > most.width() || picture.height() > most.height())
                picture = picture.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        image = m_document.addImage(picture);
    }
    // A failed picture is not stored, so a later call with the same key tries the file again.
    // Stored pictures have positive sizes, which the divisions in drawImage() rely on.
    if (image.id < 0 || image.pixelWidth <= 0 || image.pixelHeight <= 0)
        return false;
    m_images.insert(key, image);
    return true;
}

void PdfOutput::drawImage(const QString& key, int x1, int y1, int xSize, int ySize, int rotation)
{
    const auto it = m_images.constFind(key);
    if (it == m_images.constEnd())
        return;
    strokePending();
    const long double w = it->pixelWidth;
    const long double h = it->pixelHeight;
    const bool turned = rotation == 90 || rotation == 270;
    // The picture keeps its proportions inside the frame.
    long double f;
    // f is world units per picture pixel. A 200 x 100 picture in a 1000 x 1000 frame would be 2000
    // wide at full height, so the width decides: f = 5, drawn 1000 x 500.
    if (!turned)
        f = round_half_even(w * ySize / h) <= xSize ? ySize / h : xSize / w;
    else
        f = round_half_even(h * ySize / w) <= xSize ? ySize / w : xSize / h;
    const long double width = w * f;
    const long double height = h * f;
    long double left = x1;
    long double bottom = y1 + height;
    if (rotation == 90)
        bottom = y1;
    else if (rotation == 180)
        left = x1 - width, bottom = y1;
    else if (rotation == 270)
        left = x1 - width;
    m_document.drawImage(*it, pointX(deviceLength(left)), pointY(deviceLength(bottom)),
        static_cast<double>(deviceLength(width) * m_pointScale),
        static_cast<double>(deviceLength(height) * m_pointScale));
}

QString PdfOutput::bookmarkName(int pageRow, int list, int listId)
{
    // Links find their page by this text alone, so destinations and links must both be named here.
    // Page row 12, list 3, list id 7 gives "S12-3-7".
    QString name = QStringLiteral("S%1").arg(pageRow);
    if (list > 0)
        name += QStringLiteral("-%1").arg(list);
    if (listId > 0)
        name += QStringLiteral("-%1").arg(listId);
    return name;
}

void PdfOutput::addPageBookmark(int pageRow, int list, int listId)
{
    // The newest page is the one named, so this must follow the newPage() of that page.
    m_document.addNamedDestination(bookmarkName(pageRow, list, listId), m_document.pageCount() - 1);
}

void PdfOutput::addTextLink(int height, int rotation, const QString& text, long double x, long double y,
    int justification, int pageRow, int list, int listId)
{
    double fontSize = 0;
    const std::vector<TextLine> lines = layoutText(height, rotation, text, x, y, justification, fontSize);
    // A text too small to be written, or without a font, gets no link either.
    if (lines.empty() || m_currentPage < 0)
        return;
    // The box of the first line: from its baseline start along the reading direction by its
    // width and up by one capital height.
    const double a = rotation * 3.14159265358979323846 / 180;
    // These directions are in PDF points with y upwards, so the sine has the opposite sign to the
    // one in layoutText().
    const double ux = std::cos(a), uy = std::sin(a);
    const double upX = -std::sin(a), upY = std::cos(a);
    const double width = m_document.textWidth(lines[0].text, fontSize);
    const double cap = fontSize * m_document.capHeightRatio();
    // The four corners of the turned box; their minima and maxima give the upright rectangle a
    // link needs at any rotation.
    const double xs[] = { lines[0].x, lines[0].x + ux * width, lines[0].x + upX * cap,
        lines[0].x + ux * width + upX * cap };
    const double ys[] = { lines[0].y, lines[0].y + uy * width, lines[0].y + upY * cap,
        lines[0].y + uy * width + upY * cap };
    m_pendingLinks.push_back({ m_currentPage, *std::min_element(std::begin(xs), std::end(xs)),
        *std::min_element(std::begin(ys), std::end(ys)), *std::max_element(std::begin(xs), std::end(xs)),
        *std::max_element(std::begin(ys), std::end(ys)), bookmarkName(pageRow, list, listId) });
}

int PdfOutput::finish(const std::function<void()>& eachLink)
{
    strokePending();
    int written = 0;
    for (const PendingLink& link : m_pendingLinks) {
        if (m_document.addLink(link.pageIndex, link.left, link.bottom, link.right, link.top, link.target))
            ++written;
        // Called for left-out links as well, so a progress count reaches pendingLinkCount() even
        // when fewer links are written.
        if (eachLink)
            eachLink();
    }
    m_pendingLinks.clear();
    return written;
}

void PdfOutput::addOutline(const QString& title, int pageNo)
{
    if (!m_useOutlines || !m_outputPass)
        return;
    // Parent -1 puts the entry at the top level.
    const int parent = m_outlineParents.empty() ? -1 : m_outlineParents.back();
    m_lastOutline = m_document.addOutline(title, pageNo - 1, parent);
}

void PdfOutput::addOutlineDown(const QString& title, int pageNo)
{
    // The check is repeated here because addOutline() returns silently, and an old entry would
    // then be pushed as the parent.
    if (!m_useOutlines || !m_outputPass)
        return;
    addOutline(title, pageNo);
    m_outlineParents.push_back(m_lastOutline);
}

void PdfOutput::outlineUp()
{
    // The same conditions as in addOutlineDown() keep the two in step, so the output pass setting
    // must not change between a down and its up.
    if (m_useOutlines && m_outputPass && !m_outlineParents.empty())
        m_outlineParents.pop_back();
}
