// The printer's paper as its device capabilities give it (sizes, offsets and resolution in
// printer pixels), the paper information the print form shows, and the scaling that fits the
// open page onto a printer sheet.
#pragma once

class QPrinter;

// The device capabilities of a printer, in printer pixels.
struct PrinterCaps {
    int physicalWidth = 0;
    int physicalHeight = 0;
    int offsetX = 0; // the printable area's corner on the paper
    int offsetY = 0;
    int printableWidth = 0;
    int printableHeight = 0;
    int dpiX = 0;
    int dpiY = 0;
};

// The capabilities of `printer` from its page layout and resolution.
PrinterCaps printer_caps(const QPrinter& printer);

// The paper in millimetres, laid as the printable area lies (the long side first on a
// landscape sheet); width -1 when the capabilities are unusable.
struct PaperInfo {
    double width = -1;
    double height = 0;
    double offsetX = 0;
    double offsetY = 0;
};
PaperInfo grafik_get_paperInfo_from_printer(const PrinterCaps& caps);

// Sets the printer transform of the render state so that the open page fills the printable
// area of one sheet, centred the other way, turned a quarter when the sheet and the page lie
// differently; the printer's offsets are taken off when the page uses margins.
void print_get_paperScaling_from_printer(const PrinterCaps& caps);
