#include "paint/LineStylePen.h"

#include "paint/LinePen.h"

namespace chart {

void resetDrawParams(grphcs::PenSpec& pen) {
  pen.lineJoin = grphcs::kJoinRound;
  pen.startCap = grphcs::kCapSquare;
  pen.endCap = grphcs::kCapSquare;
  pen.dashCap = grphcs::kCapRound;
}

bool penFromLineStyle(const core::KyLine& line, grphcs::PenSpec& pen) {
  pen.width = 0.0f;
  if (line.isNone()) return false;
  // makeLinePen knows the dash style of each line kind; the width here is the line's own, neither
  // scaled nor raised to 1.
  makeLinePen(line.kind(), line.width(), pen.color, pen, 1.0);
  pen.width = static_cast<float>(line.width());
  resetDrawParams(pen);
  return true;
}

}  // namespace chart
