#pragma once
// The XML form "DoubleRect": four decimal numbers, the coordinates of one area of a chart (the
// chart's form writes its plot, legend and title areas with it).
#include <cstdint>

#include "platform/core/Numeric.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

struct XmlDoubleRect {
  core::Numeric left;
  core::Numeric top;
  core::Numeric right;
  core::Numeric bottom;
  friend bool operator==(const XmlDoubleRect&, const XmlDoubleRect&) = default;
};

/// Writes rect as property number of parent's type, all four coordinates in order.
void writeDoubleRectXml(XmlObjectWriter& parent, int32_t number, const XmlDoubleRect& rect);
/// Reads the element the reader stands on into rect and moves past it; a coordinate the element
/// leaves out keeps rect's. A coordinate that is no number raises the read type error (code 6),
/// an unknown number the read error (code 11); rect then stays as it was.
void readDoubleRectXml(XmlObjectReader& in, XmlDoubleRect& rect);

}  // namespace chart
