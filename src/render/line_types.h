// The line types of the open page in device units: the project's ten line types, the short
// dash and the libraries' line types, and the dash, gap and dash that a line type code names.
#pragma once

#include <array>

// The lengths of one line type: first dash, gap, second dash. A negative dash is a dot of that
// radius; a first dash of 0 is a solid line.
struct DashPattern {
    long double dash1 = 0;
    long double gap = 0;
    long double dash2 = 0;
};

inline constexpr int kLineTypeCount = 10;
inline constexpr int kLibraryCount = 10;
inline constexpr int lineType_shortDash = 20;

struct LineTypeTables {
    // Project line types 1-10, device units (index 0 unused); the redraw fills them.
    std::array<long double, kLineTypeCount + 1> lineTypeDash1 {};
    std::array<long double, kLineTypeCount + 1> lineTypeGap {};
    std::array<long double, kLineTypeCount + 1> lineTypeDash2 {};
    // The short dash, device pixels.
    int dashedLineDash = 5;
    int dashedLineGap = 2;
    // Library line types: [library 1-10][type 1-10] = first dash, gap, second dash in world
    // units, converted when a line asks for them.
    std::array<std::array<std::array<int, 3>, kLineTypeCount + 1>, kLibraryCount + 1> symbibLineTypes {};
    // A layout page: library lengths are first multiplied by the layout scale.
    bool layoutPage = false;
};

// The program's line type tables.
LineTypeTables& lineTypeTables();

// The dash, gap and dash of a line type code: 0 solid, 1-10 the project's, 20 the short dash,
// 100 x n + i line type i of library n. Any other code, and a library number beyond the ten
// slots, is solid.
DashPattern dash_pattern_of(int lineType, const LineTypeTables& tables);
