#pragma once
// The painter of the donut types: one ring per point, the first point innermost, each ring
// divided among the series like a pie by the absolute values of its point.
#include <cstdint>
#include <vector>

#include "paint/ChartCalculator.h"

namespace chart {

struct PaintContext;

/// The diameters of the rings of a donut of width extent (the pie box's) with count rings: the
/// hole takes innerRadiusPercent of what the gaps leave, the rings share the rest, each at least
/// 1.5 pixels at scale; the gaps are 2 pixels at scale unless outlined. No ring for count 0.
struct DonutRings {
  DonutRings(double extent, int32_t count, int32_t innerRadiusPercent, bool outlined, double scale);

  double innerDiameter(int32_t ring) const { return m_hole + ring * (m_gap + m_width); }
  double outerDiameter(int32_t ring) const { return innerDiameter(ring) + m_width; }

 private:
  double m_gap = 0.0;
  double m_width = 0.0;
  double m_hole = 0.0;
};

/// The sectors of ring point, one per displayed series: shares of the absolute values, label
/// texts when withLabels, and the exploded flags of the calculation's slices. False, with slices
/// left alone, when the ring's values sum to 0.
bool prepareDonutRing(const PaintContext& context, int32_t point, bool withLabels,
                      std::vector<PieSlice>& slices);

/// Whether ring pieces of these diameters (as DonutRings gives them, unexploded, unmoved) leave
/// every pixel of the context's clip as it was: the ring's inner ellipse holds the clip with room
/// for the walls, the pens and the curves' stray. False without a clip.
bool donutRingMissesClip(const PaintContext& context, double innerDiameter, double outerDiameter);

/// Donut and Donut3D: for Donut3D first the inner walls of every ring from the outermost inwards,
/// then every ring from the innermost outwards; the labels of all rings are drawn together at
/// the end.
void drawDonutChart(const PaintContext& context);

}  // namespace chart
