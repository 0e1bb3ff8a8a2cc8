/*
 * Builds a pen description from an integer width and compares two descriptions field by field,
 * dash pattern included.
 */
#include "platform/grphcs/Pen.h"

namespace grphcs {

PenSpec::PenSpec(uint32_t argb, int32_t integerWidth, uint32_t style)
    : color(argb), width(static_cast<float>(integerWidth)), dashStyle(style) {}

bool operator==(const PenSpec& a, const PenSpec& b) {
  if (a.color != b.color || !(a.width == b.width)) return false;
  if (a.alignment != b.alignment || a.dashStyle != b.dashStyle || a.lineJoin != b.lineJoin ||
      a.startCap != b.startCap || a.endCap != b.endCap || a.dashCap != b.dashCap)
    return false;
  // Equal sizes must be established first, since the loop indexes both patterns by the length of
  // one.
  if (a.dashPattern.size() != b.dashPattern.size()) return false;
  for (std::size_t i = 0; i < a.dashPattern.size(); ++i)
    if (!(a.dashPattern[i] == b.dashPattern[i])) return false;
  return a.dashOffset == b.dashOffset;
}

}  // namespace grphcs
