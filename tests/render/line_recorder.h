// An output for the render tests that records the device lines it receives, each as
// { x1, y1, x2, y2 }.
#pragma once

#include "render/device_output.h"

#include <vector>

class LineRecorder : public DeviceOutput
{
public:
    void line(int x1, int y1, int x2, int y2) override { lines.push_back({ x1, y1, x2, y2 }); }
    void pixel(int, int) override { }
    void fillPixel(int, int) override { }
    std::vector<std::vector<int>> lines;
};
