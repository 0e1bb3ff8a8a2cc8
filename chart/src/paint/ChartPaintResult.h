#pragma once
// What a calculation works out for its painters and keeps beside its own numbers: the colour
// each series is drawn with, each scale's title rectangle and axis line, and what the paints on
// it recorded (hit regions, drawn points, legend and text regions) and where they drew the
// reference lines and bands. The chart's records, its scale objects and its reference items hold
// what the user set; this holds what painting made of it, so a draw on a calculation of its own
// (at another size) leaves the chart's result as it was.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/PaintRecords.h"
#include "paint/ReferenceDrawnGeometry.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"

namespace chart {

/// The role chart gives scale, found by identity; nothing for null or a scale that is none of
/// the chart's.
std::optional<ChartScaleRole> scaleRoleOf(const ChartSource& chart, ChartScaleView scale);

/// The legend of a picture as the placement of its areas measured it: how many entries it
/// counted and the widest of their texts in font.
struct PlacedLegendMeasure {
  core::KyLogFont font;
  int64_t itemCount = 0;
  int32_t widestTextWidth = 0;
};

/// A value type owned by its calculation. Series indexes are those of the data in use, -1 the
/// summary series; a series never resolved reads as opaque black, a role never placed as empty.
class ChartPaintResult {
 public:
  static constexpr uint32_t kUnresolvedColor = 0xFF000000u;

  /// The packed colour (0xAARRGGBB) series is drawn with; an index below -1 changes nothing.
  uint32_t seriesDrawColor(int32_t series) const;
  void setSeriesDrawColor(int32_t series, uint32_t color);

  /// The rectangle the layout reserved for the title of the scale in its own area.
  core::Rect scaleTitleRect(ChartScaleRole role) const;
  void setScaleTitleRect(ChartScaleRole role, const core::Rect& rect);

  /// The scale's axis line as the layout placed it.
  void scaleLine(ChartScaleRole role, core::Point& start, core::Point& end) const;
  /// The same for one of chart's scales; empty for null or a scale that is none of the chart's.
  void scaleLine(const ChartSource& chart, ChartScaleView scale, core::Point& start,
                 core::Point& end) const;
  core::Rect scaleTitleRect(const ChartSource& chart, ChartScaleView scale) const;
  void setScaleLine(ChartScaleRole role, const core::Point& start, const core::Point& end);

  /// What the paints on this calculation recorded since its last pass began; the chart's paints
  /// record into its own calculation's result only.
  PaintRecords& records() { return m_records; }
  const PaintRecords& records() const { return m_records; }
  /// Where the paints on this calculation drew the reference lines and bands.
  ReferenceDrawnGeometry& referenceGeometry() { return m_referenceGeometry; }
  const ReferenceDrawnGeometry& referenceGeometry() const { return m_referenceGeometry; }
  /// Takes other's colours and scale geometry, keeping this result's records and reference
  /// geometry.
  void assignGeometry(const ChartPaintResult& other);
  /// What the placement of the picture being drawn measured of its legend on that picture's
  /// target, for the legend's paint in the same picture; empty outside such a picture.
  const std::optional<PlacedLegendMeasure>& placedLegend() const { return m_placedLegend; }
  void setPlacedLegend(const std::optional<PlacedLegendMeasure>& measure) {
    m_placedLegend = measure;
  }

 private:
  struct ScaleGeometry {
    core::Rect titleRect;
    core::Point lineStart;
    core::Point lineEnd;
  };
  /// By role; an out-of-range role maps to none.
  const ScaleGeometry* geometry(ChartScaleRole role) const;
  ScaleGeometry* geometry(ChartScaleRole role);

  uint32_t m_summaryColor = kUnresolvedColor;
  std::vector<uint32_t> m_seriesColors;
  std::array<ScaleGeometry, 4> m_scales{};
  PaintRecords m_records;
  ReferenceDrawnGeometry m_referenceGeometry;
  std::optional<PlacedLegendMeasure> m_placedLegend;
};

}  // namespace chart
