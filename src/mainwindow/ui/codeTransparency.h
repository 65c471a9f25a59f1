#pragma once
// The opacity of a top-level window, 0 invisible to 255 opaque.
class QWidget;

namespace codeTransparency {

// Kept within 0..255; 255 makes the window an ordinary opaque one. Where the window system
// cannot blend, the window simply stays opaque.
void zet_transparantie(QWidget& venster, int opaciteit);

} // namespace codeTransparency
