#include "paint/TypeDispatch.h"

namespace chart {

BodyPainter bodyPainterFor(ChartType type) {
  using enum ChartType;
  switch (type) {
    case Line:
    case Step:
    case Area:
    case StackedArea:
    case Column:
    case StackedColumn:
    case Column3D:
    case StackedColumn3D:
    case StackedLine:
    case NormalizedArea:
    case NormalizedColumn:
    case NormalizedColumn3D:
      return BodyPainter::LineAreaColumn;
    case Bar:
    case StackedBar:
    case Bar3D:
    case StackedBar3D:
    case NormalizedBar:
    case NormalizedBar3D:
      return BodyPainter::Bars;
    case Pie:
    case Pie3D:
      return BodyPainter::Pie;
    case Stock:
    case OpenHighLowClose:
      return BodyPainter::Stock;
    case BarGraph:
    case CeilGraph:
    case TapeGraph:
    case PyramidGraph:
    case Waterfall:
      return BodyPainter::Isometric;
    case WireframeSurface:
    case Honeycomb:
      return BodyPainter::WireframeSurface;
    case Surface:
    case ConvexSurface:
    case ConcaveSurface:
    case ShadedSurface:
      return BodyPainter::Surface;
    case RadarLine:
    case RadarArea:
    case RadarStackedLine:
    case RadarStackedArea:
    case RadarNormalizedArea:
      return BodyPainter::Radar;
    case Gauge:
      return BodyPainter::Gauge;
    case Donut:
    case Donut3D:
      return BodyPainter::Donut;
    default:
      return BodyPainter::Renderer;
  }
}

bool isSurfacePainter(BodyPainter painter) {
  return painter == BodyPainter::WireframeSurface || painter == BodyPainter::Surface;
}

}  // namespace chart
