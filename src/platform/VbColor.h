#pragma once
// Colours as the program stores them: a 32-bit number &H00BBGGRR, or a system colour
// &H800000nn whose low byte names the system element (highlight, window background, ...).
#include <QColor>
#include <cstdint>

namespace vbcolor {

constexpr int32_t vbBlack = 0x000000;
constexpr int32_t vbWhite = 0xFFFFFF;
constexpr int32_t vbWindowBackground = int32_t(0x80000005);
constexpr int32_t vbWindowText = int32_t(0x80000008);
constexpr int32_t vbHighlight = int32_t(0x8000000D);
constexpr int32_t vbHighlightText = int32_t(0x8000000E);
constexpr int32_t vbButtonFace = int32_t(0x8000000F);
constexpr int32_t vbButtonText = int32_t(0x80000012);
constexpr int32_t vb3DLight = int32_t(0x80000016); // closed cells and locked boxes

constexpr int32_t rgb(int red, int green, int blue)
{
    return int32_t((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}

// The colour to paint with; system colours come from the application's palette.
QColor to_qcolor(int32_t value);

} // namespace vbcolor
