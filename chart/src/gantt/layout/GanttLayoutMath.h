#pragma once
// The arithmetic that the Gantt layout steps share: saturating truncation to pixels, whole
// seconds of a time span, and the halves of a line width.
#include <cmath>
#include <cstdint>
#include <limits>

#include "paint/PixelRounding.h"
#include "platform/core/Date.h"
#include "platform/grphcs/GraphicsTypes.h"

namespace chart {

/// Truncates toward zero and saturates at the int32 range; NaN gives 0.
inline int32_t truncPixel(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

/// Both sides positive.
inline bool hasArea(const core::Rect& rect) { return rectWidth(rect) > 0 && rectHeight(rect) > 0; }

/// The text format of wrapped layout text: word wrap and the first flag set, the rest 0; the
/// second integer member is the caller's.
inline grphcs::TextOptions wrappedTextOptions(int32_t lineMode) {
  grphcs::TextOptions options;
  options.anchorMode = 0;
  options.lineMode = lineMode;
  options.wordWrap = true;
  options.optionA = true;
  options.optionB = false;
  options.optionC = 0;
  options.optionD = 0;
  return options;
}

/// The whole seconds of a span of ticks (1/10000 s), truncated toward zero.
inline double wholeSeconds(int64_t ticks) {
  return std::trunc(static_cast<double>(ticks) / 10000.0);
}

/// The whole seconds from begin to end.
inline double wholeSecondsBetween(core::Date begin, core::Date end) {
  return wholeSeconds(static_cast<int64_t>(end.ticks() - begin.ticks()));
}

/// A line width scaled and rounded, with the part drawn before its centre line and the part
/// after it.
struct LineExtent {
  int32_t width = 0;
  int32_t before = 0;
  int32_t after = 0;
};

inline LineExtent scaledLineExtent(uint32_t width, double scale) {
  LineExtent extent;
  extent.width = roundPixel(scale * static_cast<double>(width));
  extent.before = truncPixel(extent.width * 0.5);
  extent.after = extent.before + extent.width % 2;
  return extent;
}

}  // namespace chart
