#include "paint/TypeDispatch.h"

namespace chart {

BodyPainter bodyPainterFor(int32_t type) {
  if ((type >= 0 && type <= 7) || (type >= 26 && type <= 29)) return BodyPainter::LineAreaColumn;
  if ((type >= 8 && type <= 11) || type == 30 || type == 31) return BodyPainter::Bars;
  if (type == 12 || type == 13) return BodyPainter::Pie;
  if (type == 14 || type == 15) return BodyPainter::Stock;
  if (type >= 16 && type <= 20) return BodyPainter::Isometric;
  if (type == 21 || type == 32) return BodyPainter::WireframeSurface;
  if (type >= 22 && type <= 25) return BodyPainter::Surface;
  if (type >= 33 && type <= 37) return BodyPainter::Radar;
  if (type == 38) return BodyPainter::Gauge;
  if (type == 45 || type == 46) return BodyPainter::Donut;
  return BodyPainter::Renderer;
}

bool isSurfacePainter(BodyPainter painter) {
  return painter == BodyPainter::WireframeSurface || painter == BodyPainter::Surface;
}

}  // namespace chart
