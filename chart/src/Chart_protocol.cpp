/*
 * Passes the calls of two nested helpers on to the chart they hold: one reads and changes the
 * chart's own area rectangles and placement modes, the other puts a chart-type question to the
 * type renderer found at that moment.
 */
#include "Chart.h"

#include <cstdint>

#include "paint/TypeRenderer.h"

namespace chart {

const core::Rect& Chart::AreaPlacements::areaRect(int32_t area) const {
  return m_chart.ownAreaRect(area);
}

void Chart::AreaPlacements::setAreaContentRect(int32_t area, const core::Rect& content) {
  m_chart.setOwnAreaContentRect(area, content);
}

void Chart::AreaPlacements::storeAreaPlacementMode(int32_t area, int32_t mode) {
  m_chart.setOwnAreaPlacementMode(area, mode);
}

// The type renderer's answers for the chart-type predicates.

bool Chart::RendererAnswers::rendererAnswers(TypeRendererQuestion question,
                                             int32_t otherType) const {
  const TypeRendererRef renderer = m_chart.findTypeRenderer();
  // Without a renderer every question is answered with no.
  if (!renderer) return false;
  const TypeRenderer& answering = *renderer.get();
  switch (question) {
    case TypeRendererQuestion::Splines:
      return answering.supportsSplines();
    case TypeRendererQuestion::Semitransparency:
      return answering.supportsSemitransparency();
    case TypeRendererQuestion::ChartType:
      // Only this question uses the other type; the rest ignore it.
      return answering.supportsChartType(otherType);
    case TypeRendererQuestion::PieLike:
      return answering.isPieLike();
    case TypeRendererQuestion::FilledShapes:
      return answering.drawsFilledShapes();
    case TypeRendererQuestion::Feature:
      return answering.supportsFeature();
  }
  // Reached only by a question not listed above.
  return false;
}

}  // namespace chart
