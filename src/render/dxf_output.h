// The DXF back end of the drawing primitives: every line of the redraw becomes a LINE entity
// and every text an MTEXT entity of the page's DXF file.
#pragma once

#include "formats/dxf_writer.h"
#include "render/device_output.h"

#include <QString>

class FolderFlushBatch;

class DxfOutput : public DeviceOutput
{
public:
    // `layoutScale` is the scale of a layout page, whose texts (but not the frame's) are
    // drawn at that scale; 1 on every other page.
    DxfOutput(const DxfPage& page, bool layoutPage = false, long double layoutScale = 1);

    void line(int x1, int y1, int x2, int y2) override;
    // DXF keeps no pixels: grid dots and shape points are not written.
    void pixel(int, int) override { }
    void fillPixel(int, int) override { }
    bool outlinesFilledShapes() const override { return true; }
    bool worldUnits() const override { return true; }

    // The device-level line of text is not written: DXF texts come through the MTEXT writer
    // below, which takes the text object's own geometry. Both stay callable by name.
    using DeviceOutput::text;
    // The MTEXT of a text object of kind `typ` at world point (x, y).
    void text(int x, int y, int height, int justification, int rotation, int typ, const QString& text);
    // The MTEXT of a text at its drawn height (a label already scaled with its layout).
    void drawnText(int x, int y, long double height, int justification, int rotation, const QString& text);

    const DxfWriter& writer() const { return m_writer; }
    // Writes the file (given a batch, through it); when it cannot be written, shows error 700
    // with the file name and the program folder and returns false.
    bool save(const QString& path, FolderFlushBatch* batch = nullptr) const;

private:
    DxfWriter m_writer;
    bool m_layoutPage;
    long double m_layoutScale;
};

// Redraws the open page into a DXF file at `path`, as the printer draws it (a layout page at its
// layout scale); false, after error 700, when the file cannot be written. Given a batch, the
// file is written through it.
bool dxf_write_open_page(const QString& path, FolderFlushBatch* batch = nullptr);
