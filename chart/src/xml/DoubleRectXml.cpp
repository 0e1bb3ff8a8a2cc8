/*
 * Stores a rectangle as a record whose properties 0 to 3 are left, top, right and bottom, with the
 * same numbering for writing and reading.
 */
#include "xml/DoubleRectXml.h"

#include "module/XmlNamespaces.h"
#include "xml/XmlTypeNames.h"

namespace chart {

namespace {

enum RectProperty : int32_t { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

}  // namespace

void writeDoubleRectXml(XmlObjectWriter& parent, int32_t number, const XmlDoubleRect& rect) {
  parent.writeRecord(number, kChartNamespace, kDoubleRectType, [&](XmlObjectWriter& out) {
    out.writeNumber(kLeft, rect.left);
    out.writeNumber(kTop, rect.top);
    out.writeNumber(kRight, rect.right);
    out.writeNumber(kBottom, rect.bottom);
  });
}

void readDoubleRectXml(XmlObjectReader& in, XmlDoubleRect& rect) {
  // Coordinates collect in a copy, so an element that fails at its third number has not yet
  // changed the first two in the caller's rect; the copy is handed over only after readRecord
  // returns.
  XmlDoubleRect staged = rect;
  in.readRecord([&](int32_t number) {
    core::Numeric* coordinate = nullptr;
    switch (number) {
      case kLeft:
        coordinate = &staged.left;
        break;
      case kTop:
        coordinate = &staged.top;
        break;
      case kRight:
        coordinate = &staged.right;
        break;
      case kBottom:
        coordinate = &staged.bottom;
        break;
      default:
        return false;
    }
    *coordinate = in.readNumber(XmlFault::TypeError);
    return true;
  });
  rect = staged;
}

}  // namespace chart
