#pragma once
// The conversion of a chart into the plot-area view of the render model: series views with their
// data, stacking and presentation, the scale views, the summary series and the separation of pie
// sectors.
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/ChartSelectedObjects.h"
#include "paint/DrawStyle.h"
#include "platform/core/Color.h"
#include "platform/tql/BasicString.h"
#include "render_model/NumberIndexMap.h"
#include "render_model/ScaledSeries.h"

namespace chart {

class AreaViewHolder;
class ChartSource;
struct ChartProperties;
class PlotAreaView;
class PointData;
class ScaleView;
class SeriesData;
class SeriesView;
class RenderModelConverterSource;
class RenderModelSummaryCells;

/// The working state of one conversion: made with the chart's source and its summary cells (both
/// borrowed) for one call of convertChartToRenderModel and dropped after it. It reads the chart,
/// tells it only what the summary series shows, and changes the views only through their own
/// operations; series views that still stand for a series of the same title
/// are kept (with their elements and animations), the others are removed or made.
class RenderModelConverter {
 public:
  RenderModelConverter(const RenderModelConverterSource& chart, RenderModelSummaryCells& summary);
  RenderModelConverter(const RenderModelConverter&) = delete;
  RenderModelConverter& operator=(const RenderModelConverter&) = delete;
  ~RenderModelConverter();

  /// Brings view (the plot-area view that owner keeps) in line with the chart's series, points
  /// and settings.
  void convertChartToRenderModel(PlotAreaView& view, const AreaViewHolder& owner);

  /// The first generated stack-group name (".kyAutoStack" and a hexadecimal number from start
  /// on) that no series in use and no earlier answer of this conversion has; remembered.
  tql::WString makeAutoStackName(int64_t start);
  /// The one point a Pie or Pie3D chart with points shows: its ActivePoint when that is a point
  /// in use, else 0. None for every other chart.
  std::optional<int32_t> activePoint() const;

  /// Where each point in use stood among the categories of the point scale before this
  /// conversion (-1: new); empty when none matched or there was no earlier point scale.
  const std::vector<int32_t>& previousCategoryIndex() const { return m_previousCategoryIndex; }
  bool usesAdditionalAxis() const { return m_usesAdditionalAxis; }

 private:
  static constexpr char16_t kAutoStackPrefix[] = u".kyAutoStack";
  /// Whether a name begins as a generated one does.
  static bool isAutoStackForm(const tql::WString& name) {
    return name.view().starts_with(kAutoStackPrefix);
  }
  struct TextHash {
    std::size_t operator()(const tql::WString& text) const noexcept;
  };

  // The driver and the matching of series views (RenderModelConverter.cpp).
  void collectSeries(const AreaViewHolder& owner);
  void buildSeriesViews(PlotAreaView& view);
  void matchSeriesViews(PlotAreaView& view);
  void indexAndSortSeriesViews(PlotAreaView& view);
  void spreadNormalizedStacks(PlotAreaView& view);
  bool additionalScaleShown() const;

  // Data and stack groups (RenderModelConverter_data.cpp).
  void fillSeriesData(SeriesView& view, const SeriesData& series);

  // Presentation (RenderModelConverter_style.cpp).
  void applyLabelArea(PlotAreaView& view);
  /// Title is the series' text in the chart's language, as the collection of the series took it.
  void styleSeries(PlotAreaView& view, SeriesView& seriesView, const SeriesData& series,
                   const tql::WString& title);
  void styleLine(SeriesView& seriesView, const SeriesData& series, const DrawStyle& style,
                 int32_t kind, int32_t index);
  /// Columns, 3-D columns, pie and 3-D pie sectors.
  void styleFilled(SeriesView& seriesView, const SeriesData& series, const DrawStyle& style,
                   int32_t seriesKind);
  DrawStyle outlinedStyle(const DrawStyle& style, uint32_t color) const;
  void applyPointStyles(SeriesView& seriesView, const SeriesData& series, const DrawStyle& style);
  void applySeriesConnection(const DrawStyle& style, SeriesView& seriesView);
  /// The legend entry by a ShowGraphicalDataRepresentationInChartLegend setting: 0 as the
  /// view's visibility, 1 shown, 2 hidden, any other value unchanged.
  static void applyLegendSetting(SeriesView& seriesView, int32_t setting);
  /// The opaque colour of an item: palette colours by the item's index among count, other
  /// colours resolved against the chart's style.
  uint32_t itemColor(const core::Color& color, int32_t index, int32_t count) const;
  uint32_t resolvedColor(const core::Color& color) const;

  // Scales (RenderModelConverter_scales.cpp).
  void mapPreviousCategories(const AreaViewHolder& owner);
  void buildScales(PlotAreaView& view);
  void configurePieScales(PlotAreaView& view, ScaleView& pointScale, ScaleView& valueScale);

  // Summary series and pie separation (RenderModelConverter_summary.cpp).
  void foldSmallSeries(PlotAreaView& view);
  std::multimap<double, std::size_t> collectSeriesMaxima(
      const std::vector<SeriesView*>& views) const;
  void foldIntoSummary(SeriesView& series, ValueColumn& summary) const;
  void finishSummarySeries(SeriesView& summary, const ValueColumn& values);
  void foldByPercent(const std::vector<SeriesView*>& views, int32_t percent, ValueColumn& summary);
  void applyAutoSeparation(PlotAreaView& view);
  void separateExtremeSeries(const std::vector<SeriesView*>& views, int32_t point,
                             bool maximum) const;
  /// The value of element of the view's values with the sign of the chart's value: the greatest
  /// and the smallest value are found among the values as the chart holds them.
  double signedValue(const SeriesView& view, int32_t element, double value) const;

  // The chart's data in use.
  int32_t seriesCount() const;
  int32_t pointCount() const;
  const SeriesData* series(int32_t index) const;
  const PointData* point(int32_t index) const;
  tql::WString language() const;
  int32_t chartType() const;
  /// The chart's Chart3DDepth when it is set, else fallback.
  int32_t depthOr(int32_t fallback) const;

  /// The chart's attributes as stored.
  const ChartProperties& props() const;

  const RenderModelConverterSource& m_chart;
  const ChartSource& m_source;
  RenderModelSummaryCells& m_summary;
  /// The series' own stack-group names that a generated name could equal (those that begin as
  /// one does), and the numbers of the names generated so far: a chart of a million series
  /// needs no set of a million texts to keep its generated names apart.
  std::unordered_set<tql::WString, TextHash> m_stackGroupNames;
  NumberIndexMap m_autoStackNumbers;
  tql::WString m_autoStackName;
  /// Title and id of every series in use, in the order of the series (summary first).
  std::vector<std::pair<tql::WString, int64_t>> m_seriesByTitle;
  std::vector<int32_t> m_previousCategoryIndex;
  bool m_usesAdditionalAxis = false;
  std::unordered_set<int64_t, SelectedIdHash> m_additionalAxisSeries;
};

/// The series views of view that are SeriesView objects, in the view's order.
std::vector<SeriesView*> convertedSeriesViews(const PlotAreaView& view);

}  // namespace chart
