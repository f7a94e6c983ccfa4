// The device side of the drawing primitives: an output receives lines and pixels in device
// units, after the world-to-device transform of the output mode it serves.
#pragma once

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
};
