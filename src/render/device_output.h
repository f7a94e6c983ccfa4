// The device side of the drawing primitives: an output receives lines and pixels in device
// units, after the world-to-device transform of the output mode it serves.
#pragma once

class QImage;
class QRect;
class QFont;
class QString;

class DeviceOutput
{
public:
    virtual ~DeviceOutput() = default;
    // A line between two device points, end points included.
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // A single pixel (a grid dot, a point of a shape outline).
    virtual void pixel(int x, int y) = 0;
    // One pixel of a filled shape (the filled arrowhead).
    virtual void fillPixel(int x, int y) = 0;
    // Whether a filled shape draws its run at the step point (x, y): bitmaps draw only steps
    // that lie on them.
    virtual bool fillsStepAt(int /*x*/, int /*y*/) const { return true; }
    // Filled shapes are drawn as their outline (the canvas, the vector outputs).
    virtual bool outlinesFilledShapes() const { return false; }
    // A picture stretched into a device rectangle; its transparent pixels leave the output as
    // it was. Outputs that show no pictures ignore it.
    virtual void image(const QRect& /*target*/, const QImage& /*picture*/) { }
    // One line of text with its cell's top left corner at (x, y), turned `rotation` degrees
    // counter-clockwise about it. Outputs that write texts through writers of their own (hit
    // tests, PDF, DXF) ignore it.
    virtual void text(int /*x*/, int /*y*/, int /*rotation*/, const QString& /*line*/, const QFont& /*font*/)
    {
    }
    // The output's device unit is a world unit (PDF, DXF): filled areas are sent as shapes,
    // never as one scan line per device unit.
    virtual bool worldUnits() const { return false; }
    // Vector outputs that fill a triangle themselves (the filled arrowhead) instead of
    // receiving its outline.
    virtual bool fillsTriangles() const { return false; }
    virtual void filledTriangle(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*x3*/, int /*y3*/) { }
    // The drawing of the current object can stop: nothing more it sends changes the result.
    virtual bool settled() const { return false; }
};
