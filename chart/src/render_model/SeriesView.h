#pragma once
// The render model's record of one series of the plot: what its point view draws and the texts
// of its points.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "paint/DrawStyle.h"
#include "paint/TrendlineRegression.h"
#include "platform/com/ComPtr.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"
#include "render_model/PlotSeries.h"

namespace chart {

class ChartSource;
class ChartValueData;
class PlotSeriesHost;
class PointViewBase;
class SeriesData;
class ScaleView;
struct HitRecord;
struct IChartLabelArea;
struct ITrendline;
struct ITrendlines;
class ViewContext;
struct ChartProperties;

/// The plot area fills it at every conversion of the chart; the views read it. It borrows its
/// owner, its two scales and its label area, and owns its point view (made on first request by the
/// series kind). Texts come out empty when the chart no longer has the series or the point.
class SeriesView : public PlotSeries {
 public:
  /// Which point view draws the series.
  enum Kind : int32_t { Line = 0, Column = 1, Column3D = 2, Pie = 3, Pie3D = 4 };
  enum StackMode : int32_t { NotStacked = 1, Stacked = 2, Normalized = 3 };

  SeriesView(PlotSeriesHost* owner, int64_t key);
  SeriesView(const SeriesView&) = delete;
  SeriesView& operator=(const SeriesView&) = delete;
  virtual ~SeriesView();

  PlotSeriesHost* owner() const { return m_owner; }
  /// The point view, made first when there is none: a line view for kind 0 and kinds outside 0 to
  /// 4, a column view for kind 1, a 3-D column view for kind 2, a pie view for kind 3 and a 3-D pie
  /// view for kind 4.
  PointViewBase* pointView();
  /// The point view's invalidation, when there is one.
  void update() override;
  /// The series' legend line when it is listed, then its trend lines' that are.
  void appendLegendEntries(const AreaStyleBlock& prefilled,
                           std::vector<AreaStyleBlock>& out) override;

  int32_t seriesKind() const override { return m_seriesKind; }
  /// A new kind drops the point view.
  void setSeriesKind(int32_t kind);
  bool isShown() const override { return m_shown; }
  void setShown(bool shown) { m_shown = shown; }
  bool isShownInLegend() const { return m_shownInLegend; }
  void setShownInLegend(bool shown) { m_shownInLegend = shown; }
  int32_t stackMode() const override { return m_stackMode; }
  void setStackMode(int32_t mode) { m_stackMode = mode; }
  const tql::WString& stackName() const override { return m_stackName; }
  void setStackName(const tql::WString& name) { m_stackName = name; }
  int64_t key() const { return m_key; }
  int64_t seriesKey() const override { return m_key; }
  void setKey(int64_t key) { m_key = key; }
  /// Whether the series stands for the sizes of its values, as the sectors of pies and donuts do:
  /// its value table then holds magnitudes (its maker writes them), and its labels and shares
  /// take the magnitudes of the chart's values too, so that they tell what a sector shows.
  bool showsMagnitudes() const { return m_showsMagnitudes; }
  void setShowsMagnitudes(bool shows) { m_showsMagnitudes = shows; }
  /// The chart's value cell that point 0 of the series stands for, the next points for the cells
  /// after it: a pie shows its active point alone. Texts and shares read these cells.
  int32_t firstCell() const { return m_firstCell; }
  void setFirstCell(int32_t cell) { m_firstCell = cell; }
  /// The series' index among the chart's render series; -2 when the chart no longer has it.
  int32_t seriesIndex() const { return m_seriesIndex; }
  void setSeriesIndex(int32_t index) { m_seriesIndex = index; }
  tql::WString title() const { return m_title; }
  void setTitle(const tql::WString& title) { m_title = title; }

  /// The label of point i by the chart's label type; empty for label type 0.
  tql::WString labelText(int32_t point);
  /// The value of point i by the label format (in percent of its stack on a percent scale).
  tql::WString valueText(int32_t point);
  /// The series' own label value (percent) format in the chart's language, else the chart's.
  core::LocalWString valueFormat() const;
  core::LocalWString percentFormat() const;
  /// The series' own label value (label percent, data table) format text in the chart's current
  /// language when it is not empty, else the chart's; empty without a chart.
  tql::WString labelValueFormat() const;
  tql::WString labelPercentFormat() const;
  tql::WString dataTableFormat() const;
  /// Fills the tooltip row of a hit on a point of this series; false for hits on other items,
  /// on points without a value, or rows without text.
  bool describeHit(HitRecord& hit);
  /// The row's symbol: a line series' marker and pen, else a filled box, in the point's colour.
  void describeHitSymbol(HitRecord& hit) const;
  /// The chart's tooltip of the point, else the default text.
  void describeHitText(HitRecord& hit);
  /// The escaped title, ": ", and the value in bold.
  void defaultHitText(HitRecord& hit);

  /// Columns of coordinates: by convention column 0 the point's position on the point scale,
  /// column 1 its (stacked) value. Positions that run 1 to n are not held: the view answers them.
  void setValues(const std::vector<ValueColumn>& values);
  void setValues(std::vector<ValueColumn>&& values);
  /// The values of points 1 to n, at the positions 1 to n (answered, not held).
  void setCountedValues(ValueColumn&& values);
  /// Replaces one column, the table growing to hold it.
  void setColumn(int32_t dimension, ValueColumn&& cells);
  /// The number of columns of the table.
  int32_t columnCount() const { return static_cast<int32_t>(m_values.size()); }
  ValueColumnView columnAt(int32_t dimension) const override;
  /// Whether the positions are answered rather than held.
  bool countsPositions() const { return m_countsPositions; }
  void setStartValues(const ValueColumn& values) { m_startValues = values; }
  const ValueColumn& startValues() const { return m_startValues; }
  ValueColumn& startValues() override { return m_startValues; }
  ValueColumn* valueColumnAt(int32_t dimension) override;
  int32_t valueDimension() const override { return m_valueColumn; }
  /// The chart's number of point i (its magnitude when the series shows magnitudes); none without
  /// a chart, a cell or a number.
  std::optional<core::Numeric> rawValue(int32_t point) const override;
  /// The scale's plot rectangle changed: the point view lays out anew.
  void invalidatePointView() override { update(); }
  /// The stacked start of point i: 0 (present) without start values, the last one beyond them.
  ValueCell startValue(int32_t point) const;
  /// The cell of point i in the value column, or absent.
  ValueCell valueCell(int32_t point) const;
  ValueCell pointCell(int32_t point) const;
  /// The number of cells of the point column.
  int32_t pointCount() const;
  bool hasValue(int32_t point) const;
  /// The chart's value of point i (0 for a value that is not a number); false when the point has
  /// no value or the chart no cell.
  bool pointValue(int32_t point, core::Numeric& out) const;

  const DrawStyle& seriesStyle() const { return m_seriesStyle; }
  void setSeriesStyle(const DrawStyle& style) { m_seriesStyle = style; }
  const DrawStyle& defaultPointStyle() const { return m_defaultPointStyle; }
  void setDefaultPointStyle(const DrawStyle& style) { m_defaultPointStyle = style; }
  void setPointStyle(int32_t point, const DrawStyle& style);
  /// The point's own style, else the default point style.
  const DrawStyle& pointStyle(int32_t point) const;
  void clearPointStyles() { m_pointStyles.reset(); }
  /// Whether some point has a style of its own.
  bool hasPointStyles() const { return m_pointStyles && !m_pointStyles->empty(); }
  int32_t markerKind() const { return m_markerKind; }
  void setMarkerKind(int32_t kind) { m_markerKind = kind; }
  int32_t markerKindAt(int32_t) const { return m_markerKind; }
  double markerSize() const { return m_markerSize; }
  void setMarkerSize(double size) { m_markerSize = size; }

  void setValueScale(ScaleView* scale, int32_t column) {
    m_valueScale = scale;
    m_valueColumn = column;
  }
  ScaleView* valueScale() const override { return m_valueScale; }
  int32_t valueColumn() const { return m_valueColumn; }
  /// Stores both unless the scale is the one stored (the column then stays).
  void setPointScale(ScaleView* scale, int32_t column);
  ScaleView* pointScale() const override { return m_pointScale; }
  int32_t pointColumn() const { return m_pointColumn; }
  /// The scale is no longer the value scale or, failing that, the point scale; columns stay.
  void detachScale(ScaleView* scale) override;
  /// The value scale shows normalized stacks in percent.
  bool isPercentScale() const;

  void setCurveKind(int32_t kind) { m_curveKind = kind; }
  int32_t curveKind() const { return m_curveKind; }
  void setConnectionMode(int32_t mode) { m_connectionMode = mode; }
  int32_t connectionMode() const { return m_connectionMode; }
  void setSmoothingMethod(int32_t method) { m_smoothingMethod = method; }
  int32_t smoothingMethod() const { return m_smoothingMethod; }
  void setSmoothingParams(double first, double second) { m_smoothingParams = {first, second}; }
  std::pair<double, double> smoothingParams() const { return m_smoothingParams; }
  /// The smoothing factors a curve of the series takes when its point axis runs vertically
  /// (swapped) or not: the method that smooths along the point axis only zeroes the other factor.
  std::pair<double, double> curveSmoothing(bool swapped) const;
  static constexpr int32_t kPointAxisSmoothing = 2;
  IChartLabelArea* labelArea(int32_t = 0) const { return m_labelArea; }
  void setLabelArea(IChartLabelArea* area) { m_labelArea = area; }
  void setSeriesConnection(int32_t connection) { m_seriesConnection = connection; }
  int32_t seriesConnection() const { return m_seriesConnection; }
  void setSeriesConnectionStyle(const DrawStyle& style);
  /// The style set, the default style until one is.
  const DrawStyle& seriesConnectionStyle() const;

  void setTrendlines(com::ComPtr<ITrendlines> trendlines);
  ITrendlines* trendlines() const { return m_trendlines.get(); }
  /// The points the trend models are fitted to: the pairs of present positions and values, when
  /// the value table has two columns and the series at least one trend line.
  void updateTrendData();
  const TrendPointSet& trendData() const;
  /// A model of the trend line's kind fitted to the trend data; empty for a kind outside 0 to 4
  /// or data the model cannot take.
  TrendModelRef createTrendModel(ITrendline* line) const;

  /// The context of the owner's plot; null without an owner.
  ViewContext* viewContext() const;
  /// The chart the owner reads; null without an owner or a chart.
  const ChartSource* chart() const;
  /// The chart's render series of seriesIndex; null when there is none.
  const SeriesData* renderSeries() const;
  /// The text of the series' own format field in the chart's language, else the chart's field's.
  tql::WString formatText(core::LocalWString SeriesData::*own,
                          core::LocalWString ChartProperties::*general) const;

  /// The label types that show a percentage.
  static bool labelTypeShowsPercent(int32_t labelType);

 private:
  std::unique_ptr<PointViewBase> createPointView();
  /// The chart's value cell of point i (see firstCell); null without one.
  const ChartValueData* cellAt(int32_t point) const;
  /// The cell's number as the series shows it (0 for a cell without one).
  core::Numeric shownNumber(const ChartValueData& cell) const;

  PlotSeriesHost* m_owner;
  int64_t m_key;
  int32_t m_seriesIndex = -2;
  int32_t m_seriesKind = Line;
  int32_t m_stackMode = NotStacked;
  tql::WString m_stackName;
  bool m_shown = false;
  bool m_showsMagnitudes = false;
  int32_t m_firstCell = 0;
  bool m_shownInLegend = false;
  tql::WString m_title;
  std::unique_ptr<PointViewBase> m_pointView;
  ScaleView* m_valueScale = nullptr;
  int32_t m_valueColumn = 0;
  ScaleView* m_pointScale = nullptr;
  int32_t m_pointColumn = 0;
  DrawStyle m_seriesStyle;
  DrawStyle m_defaultPointStyle;
  // What most series of a large chart never set (own point styles, a connection between the
  // series, trend data) is held only once set: a chart may hold a million series.
  std::unique_ptr<std::unordered_map<int32_t, DrawStyle>> m_pointStyles;
  int32_t m_curveKind = 0;
  int32_t m_connectionMode = 1;
  int32_t m_markerKind = 0;
  double m_markerSize = 0.0;
  int32_t m_smoothingMethod = 3;
  std::pair<double, double> m_smoothingParams{0.0, 0.0};
  IChartLabelArea* m_labelArea = nullptr;
  int32_t m_seriesConnection = 0;
  std::unique_ptr<DrawStyle> m_seriesConnectionStyle;
  com::ComPtr<ITrendlines> m_trendlines;
  /// Null while there are no trend points; m_trendDataMade says whether updateTrendData ran.
  std::unique_ptr<TrendPointSet> m_trendData;
  bool m_trendDataMade = false;
  /// Hold the positions in column 0 unless they run 1 to n.
  void countPositionsInOrder();

  /// The table; column 0 is held empty while the positions are counted.
  std::vector<ValueColumn> m_values;
  bool m_countsPositions = false;
  std::size_t m_positionCount = 0;
  ValueColumn m_startValues;
};

/// The series view of this render model behind a plot's series, or null.
inline SeriesView* asSeriesView(PlotSeries* series) { return dynamic_cast<SeriesView*>(series); }

}  // namespace chart
