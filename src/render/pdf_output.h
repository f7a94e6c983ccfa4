// The PDF back end of the drawing primitives: device points of the PDF outputs (world units,
// or world units over the layout scale) become PDF points on the current page of a
// PdfDocument; lines are kept in connected paths; texts, pictures, bookmarks, links and
// outlines of a PDF export.
#pragma once

#include "platform/pdf_document.h"
#include "render/device_output.h"

#include <QHash>
#include <QSet>
#include <QSize>
#include <QString>
#include <functional>

class PdfOutput : public DeviceOutput
{
public:
    // `useOutlines`: the export writes outline entries (the page tree of a many-page export).
    PdfOutput(PdfDocument& document, bool useOutlines);

    // Starts a page of `pageWidth` x `pageHeight` world units; a layout page is written at
    // 1 / `layoutScale` of its size. The page is 1/1000 world unit per 72/254 point.
    void newPage(int pageWidth, int pageHeight, long double layoutScale = 1);
    // PDF point of a device point of the current page.
    double pointX(long double x) const;
    double pointY(long double y) const;
    double pointScale() const { return m_pointScale; }

    void line(int x1, int y1, int x2, int y2) override;
    // PDF keeps no pixels: grid dots and shape points are not written.
    void pixel(int, int) override { }
    void fillPixel(int, int) override { }
    bool outlinesFilledShapes() const override { return true; }
    bool fillsTriangles() const override { return true; }
    bool worldUnits() const override { return true; }
    void filledTriangle(int x1, int y1, int x2, int y2, int x3, int y3) override;
    // Strokes the open line path; the redraw calls it when the page is complete.
    void strokePending();

    // The font of the texts that follow (the project font).
    void setFont(const QString& family) { m_fontFound = m_document.setFont(family); }
    // The device-level line of text is not written: PDF texts come through the text writer
    // below, which takes the text object's own geometry. Both stay callable by name.
    using DeviceOutput::text;
    // A text in the program's text geometry: `height` is the capital height in world units,
    // lines are split at "¤" with a pitch of 1.5 heights, justification 1-9 (0 and others as
    // 1) places the block around (x, y), rotation 0/90/180/270 counter-clockwise.
    void text(int height, int rotation, const QString& text, long double x, long double y, int justification);

    // Registers the picture file `path` under `key` once per document: JPEG files are passed
    // through, BMP and PNG stored as RGB, scaled down to the pixels the document's resolution
    // gives the largest `frame` (world units, as the picture lies on the page) it fills; whole
    // without a frame. False for an unreadable file or another extension.
    bool registerImage(const QString& key, const QString& path, const QSize& frame = QSize());
    bool hasImage(const QString& key) const { return m_images.contains(key); }
    // Draws a registered picture fitted into the frame (xSize, ySize) at the picture's corner
    // (x1, y1), all world units, as the picture object places it at `rotation`.
    void drawImage(const QString& key, int x1, int y1, int xSize, int ySize, int rotation);

    // The destination name of a page: "S" + page row, "-" + list when positive, "-" + list id
    // when positive.
    static QString bookmarkName(int pageRow, int list, int listId);
    // Names the current page for links.
    void addPageBookmark(int pageRow, int list, int listId);
    // A borderless link over the first line of a text to the page (pageRow, list, listId).
    // The target page may come later in the export, so links are kept until finish().
    void addTextLink(int height, int rotation, const QString& text, long double x, long double y,
        int justification, int pageRow, int list, int listId);
    // Strokes the open path and writes the kept links whose target page is part of the
    // export; a link to a page that is not would lead nowhere and is left out. Returns the
    // number of links written. `eachLink` (when given) is called after each link.
    int finish(const std::function<void()>& eachLink = {});
    // The links kept for finish().
    int pendingLinkCount() const { return int(m_pendingLinks.size()); }

    // Outline entries to page `pageNo` (1-based), written only with outlines on and in the
    // output pass; addOutlineDown then nests what follows below the entry, outlineUp returns
    // one level (never above the top).
    void setOutputPass(bool outputPass) { m_outputPass = outputPass; }
    void addOutline(const QString& title, int pageNo);
    void addOutlineDown(const QString& title, int pageNo);
    void outlineUp();

private:
    struct TextLine {
        QString text;
        double x, y; // baseline start, PDF points
    };
    // The lines of a text placed as `text` writes them, with the font size in points.
    std::vector<TextLine> layoutText(int height, int rotation, const QString& text, long double x,
        long double y, int justification, double& fontSize) const;
    long double deviceLength(long double worldLength) const;

    struct PendingLink {
        int pageIndex;
        double left, bottom, right, top;
        QString target;
    };

    PdfDocument& m_document;
    bool m_useOutlines;
    bool m_outputPass = true;
    bool m_fontFound = false;
    long double m_layoutScale = 1;
    long double m_deviceHeight = 0;
    double m_pointScale = 0;
    bool m_pathOpen = false;
    double m_lastX = 0;
    double m_lastY = 0;
    QHash<QString, PdfImage> m_images;
    std::vector<int> m_outlineParents; // the entry each nesting level hangs below
    int m_lastOutline = -1;
    std::vector<PendingLink> m_pendingLinks;
    int m_currentPage = -1;
};
