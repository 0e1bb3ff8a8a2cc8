#pragma once
// Logical fonts in device pixels from the platform's font settings, and the DejaVu family that a
// logical font is drawn with.
#include <cstdint>
#include <string>

#include "platform/core/Font.h"

namespace grphcs {

/// See IGraphics::createLogicalFont. Raises com::HResultException (E_INVALIDARG) for a DPI or
/// zoom outside 1..10000 or a non-finite angle; heights saturate at ops::kMaxFontHeight.
core::KyLogFont makeLogicalFont(const core::Font& font, int32_t dpi, int32_t zoomPercent,
                                double angle);

/// "DejaVu Sans Mono" for fixed-pitch, modern-family or "Mono" faces, "DejaVu Serif" for
/// roman-family or "Serif" faces (but not "Sans Serif"), else "DejaVu Sans": every face maps to a
/// DejaVu family so that text measures the same on every machine.
const char* dejaVuFamily(const core::KyLogFont& font);

}  // namespace grphcs
