#pragma once
// One section of a funnel chart: a trapezoid or a shape with curved sides (flat types), or a
// frustum between two ellipses (3-D types), in the colour and outline of its value, with its
// markup groups, its entrance animation and its hit regions.
#include <cstdint>

#include "paint/PointD.h"

namespace chart {

class FunnelRenderer;
struct PaintContext;

/// Where a section lies. base is the centre of its base edge; height is signed (negative: the
/// section extends upward). Without a curve the section narrows or widens linearly from
/// bottomWidth at the base to topWidth at the far edge; with one, curve[0..3] is the cubic of its
/// right half from the base edge to the far edge, x the distance from the funnel's axis, y
/// counted relative to curve[0]. edgeMask bit 0: the base edge is a real edge of the funnel, bit
/// 1: the far edge is; a cleared bit is a seam with the next piece of the same series.
struct FunnelSection {
  PointD base;
  const PointD* curve = nullptr;
  double height = 0.0;
  double bottomWidth = 0.0;
  double topWidth = 0.0;
  int32_t series = 0;
  int32_t point = 0;
  int32_t edgeMask = 3;
};

/// False, drawing nothing, when the series or the point record does not exist; true otherwise,
/// also when the animation hides the section.
bool drawFlatSection(const PaintContext& context, const FunnelRenderer& renderer,
                     const FunnelSection& section);

/// The same as a frustum whose ellipses are depthRatio of their width deep.
bool drawSection3D(const PaintContext& context, const FunnelRenderer& renderer,
                   const FunnelSection& section, double depthRatio);

}  // namespace chart
