#pragma once
// What the legend of a general chart shows: its entries in legend order with their samples,
// measured in the legend font.
#include <cstdint>
#include <optional>
#include <vector>

#include "paint/ChartPaintResult.h"
#include "paint/PaintContext.h"
#include "platform/core/Line.h"
#include "platform/tql/BasicString.h"

namespace core {
class KyLogFont;
}
namespace grphcs {
struct IGraphics;
}

namespace chart {

class SeriesData;
struct ITrendline;

/// One legend line.
struct LegendEntry {
  /// Entry kinds.
  static constexpr int32_t kSeries = 0;
  static constexpr int32_t kTrendline = 2;
  /// The owner key of series entries.
  static constexpr int32_t kSeriesOwnerKey = -2;

  tql::WString text;
  uint32_t color = 0xFF000000u;
  /// 0 none, 1 square, 2 circle, 3 rhombus, 6 shaded ball.
  int32_t markerKind = 0;
  core::KyLine line;
  /// A line sample is drawn rather than the marker alone.
  bool lineSample = false;
  int32_t kind = kSeries;
  int32_t ownerKey = kSeriesOwnerKey;
  /// A trend-line entry's whole series identifier (ownerKey holds its low word).
  int64_t seriesId = 0;
  /// The series index (-1 the summary series) or the trend line's number in its collection.
  int32_t index = 0;
  /// The series is selected: its marker is drawn black.
  bool selected = false;
};

/// Built on the stack over a paint context for one call of its user: layout once, then read the
/// entries and their measures. The context's chart and calculation are borrowed and must outlive
/// the painter; its target is not used (layout takes the measuring target).
class ChartLegendPainter {
 public:
  explicit ChartLegendPainter(const PaintContext& context);

  /// Builds and measures every entry with target and font: the series entries (reversed when the
  /// chart's legend order is reversed), then the trend-line entries; then the line height. A
  /// target that cannot measure leaves widths and height at 0.
  void layout(grphcs::IGraphics* target, const core::KyLogFont& font);
  /// layout with the widest text that placed found, when placed was measured in font and counted
  /// as many entries: the placement of the same picture measured these texts on this target, and
  /// a legend of many entries would shape each of them twice. Otherwise as layout.
  void layout(grphcs::IGraphics* target, const core::KyLogFont& font,
              const std::optional<PlacedLegendMeasure>& placed);

  /// The sample of one series (-1 the summary series) as a tooltip shows it: the entry's
  /// decisions without the selection's highlight (Stock charts: the active series whatever the
  /// index). False, sample untouched, without such a series.
  bool getSeriesSampleStyle(int32_t series, LegendEntry& sample) const;
  /// The sample of trend line number of the series with identifier seriesId. False, sample
  /// untouched, when the chart has no such trend line.
  bool getItemSampleStyle(int64_t seriesId, int32_t number, LegendEntry& sample) const;

  const std::vector<LegendEntry>& entries() const { return m_entries; }
  int32_t widestText() const { return m_widestText; }
  int32_t lineHeight() const { return m_lineHeight; }
  /// Some entry draws a line sample: the sample column is two line heights wide.
  bool hasLineSample() const { return m_anyLineSample; }

 private:
  void addSeriesEntries(grphcs::IGraphics* target, const core::KyLogFont& font);
  /// The legend series of the scatter data model (Scatter and Bubble charts).
  void addScatterEntries(grphcs::IGraphics* target, const core::KyLogFont& font);
  void addTrendlineEntries(grphcs::IGraphics* target, const core::KyLogFont& font);
  void addEntry(LegendEntry entry, grphcs::IGraphics* target, const core::KyLogFont& font);
  /// Widens widestText to the entry's text measured on target.
  void measureEntry(const LegendEntry& entry, grphcs::IGraphics* target,
                    const core::KyLogFont& font);
  bool isSeriesInLegend(const SeriesData& series, int32_t index) const;
  /// The display position of a model series, or -1 when it has none.
  int32_t displayPosition(int32_t series) const;
  bool isSeriesDrawn(int32_t series) const;
  /// The colour the calculation resolved for a series of the data in use (-1: the summary).
  uint32_t drawColor(int32_t series) const;
  /// Marker, line and line-sample flag of a series entry by the sample decision; ignoringLegacy
  /// lets a series drawn as a line show its sample on every host (tooltips).
  void decideSample(const SeriesData& series, int32_t index, bool drawn, LegendEntry& entry,
                    bool ignoringLegacy = false) const;
  /// The entry of a Scatter or Bubble series s, coloured by highlighted or not.
  bool makeScatterEntry(int32_t s, bool highlighted, LegendEntry& entry) const;
  /// The entry of the Stock family's active series; false when it has none.
  bool makeActiveSeriesEntry(LegendEntry& entry) const;
  /// Whether the chart's selection holds the series.
  bool isSelected(const SeriesData& series) const;
  /// A trend line's colour and marker, with Auto resolved through the automatic styles of its
  /// owner and Alternation by its position when resolvingAlternation.
  void styleTrendline(ITrendline& line, bool resolvingAlternation, LegendEntry& entry) const;

  PaintContext m_context;
  const ChartSource& m_chart;
  const ChartCalculator& m_calculation;
  std::vector<LegendEntry> m_entries;
  int32_t m_widestText = 0;
  int32_t m_lineHeight = 0;
  bool m_anyLineSample = false;
  /// addEntry measures the entry's text.
  bool m_measuring = true;
  bool m_lineChart = false;
  bool m_pointsConnected = false;
  bool m_legacy = false;
};

}  // namespace chart
