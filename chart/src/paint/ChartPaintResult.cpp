/*
 * Keeps the layout and colour results that painters read back, addressed by series index or by
 * scale role. Callers that hold only a scale object go through scaleRoleOf, which turns it into a
 * role, and then reach the same storage as the role-based calls. Reads outside the stored range
 * give a default, and writes there are dropped, except that a series index past the end grows the
 * colour list.
 */
#include "paint/ChartPaintResult.h"

#include <cstddef>
#include <utility>

#include "engine/SeriesData.h"

namespace chart {

std::optional<ChartScaleRole> scaleRoleOf(const ChartSource& chart, ChartScaleView scale) {
  if (!scale) return std::nullopt;
  // The first match in this order wins should one scale fill two roles.
  for (ChartScaleRole role : {ChartScaleRole::Points, ChartScaleRole::Values,
                              ChartScaleRole::Series, ChartScaleRole::AdditionalValues})
    if (chart.scale(role) == scale) return role;
  return std::nullopt;
}

uint32_t ChartPaintResult::seriesDrawColor(int32_t series) const {
  // Must precede the range test, since the summary index is -1 and would be rejected as negative.
  if (series == kSummarySeriesIndex) return m_summaryColor;
  if (series < 0 || static_cast<std::size_t>(series) >= m_seriesColors.size())
    return kUnresolvedColor;
  return m_seriesColors[static_cast<std::size_t>(series)];
}

void ChartPaintResult::setSeriesDrawColor(int32_t series, uint32_t color) {
  if (series == kSummarySeriesIndex) {
    m_summaryColor = color;
    return;
  }
  if (series < 0) return;
  const auto index = static_cast<std::size_t>(series);
  // Gaps stay unresolved: setting series 4 with two colours stored grows the list to five, leaving
  // 2 and 3 opaque black.
  if (index >= m_seriesColors.size()) m_seriesColors.resize(index + 1, kUnresolvedColor);
  m_seriesColors[index] = color;
}

// The placed legend measure also stays as it was.
void ChartPaintResult::assignGeometry(const ChartPaintResult& other) {
  m_summaryColor = other.m_summaryColor;
  m_seriesColors = other.m_seriesColors;
  m_scales = other.m_scales;
}

const ChartPaintResult::ScaleGeometry* ChartPaintResult::geometry(ChartScaleRole role) const {
  // A negative role wraps to a huge index, so one comparison rejects both ends.
  const auto index = static_cast<std::size_t>(static_cast<int32_t>(role));
  return index < m_scales.size() ? &m_scales[index] : nullptr;
}

ChartPaintResult::ScaleGeometry* ChartPaintResult::geometry(ChartScaleRole role) {
  // as_const selects the const overload; without it this would call itself endlessly.
  return const_cast<ScaleGeometry*>(std::as_const(*this).geometry(role));
}

core::Rect ChartPaintResult::scaleTitleRect(ChartScaleRole role) const {
  const ScaleGeometry* found = geometry(role);
  return found ? found->titleRect : core::Rect();
}

void ChartPaintResult::setScaleTitleRect(ChartScaleRole role, const core::Rect& rect) {
  if (ScaleGeometry* found = geometry(role)) found->titleRect = rect;
}

void ChartPaintResult::scaleLine(ChartScaleRole role, core::Point& start, core::Point& end) const {
  const ScaleGeometry* found = geometry(role);
  start = found ? found->lineStart : core::Point();
  end = found ? found->lineEnd : core::Point();
}

void ChartPaintResult::setScaleLine(ChartScaleRole role, const core::Point& start,
                                    const core::Point& end) {
  if (ScaleGeometry* found = geometry(role)) {
    found->lineStart = start;
    found->lineEnd = end;
  }
}


void ChartPaintResult::scaleLine(const ChartSource& chart, ChartScaleView scale, core::Point& start,
                                 core::Point& end) const {
  // Cleared first so that an unmatched scale leaves no stale points.
  start = end = core::Point();
  if (const std::optional<ChartScaleRole> role = scaleRoleOf(chart, scale))
    scaleLine(*role, start, end);
}

core::Rect ChartPaintResult::scaleTitleRect(const ChartSource& chart, ChartScaleView scale) const {
  const std::optional<ChartScaleRole> role = scaleRoleOf(chart, scale);
  return role ? scaleTitleRect(*role) : core::Rect();
}

}  // namespace chart
