#pragma once
// The calculation state of a chart: what its last recalculation produced for painters, hit tests
// and scale painters to read (value range and scale, display order, margins, category steps,
// pie, radar and gauge geometry, the isometric projection and the axis anchors).
//   ChartCalculator.cpp          construction, recalculate, the pass, finishScale, fonts, angles
//   ChartSeriesPreparation.cpp   extremes, summary folding, display order, data range, pie slices
//   ChartScaleRange.cpp          the automatic value scale
//   ChartCoordinateMapping.cpp   point access, points-axis numbers, value-to-offset mapping
//   ChartScaleAnchors.cpp        scale title areas, axis anchors and scale lines
//   ChartLayoutPass.cpp          the layout of the plot by chart-type family
//   ChartCategorySteps.cpp       category steps and the 3-D projection
//   ChartLegacyPass.cpp          the older pass for hosts up to 8.3.10 and its label reruns
//   ChartLegacyLayout.cpp, ChartLegacyRoundLayout.cpp  its layout step (paint/LegacyLayout.h)
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "paint/ChartPaintResult.h"
#include "platform/core/Date.h"
#include "platform/core/Geometry.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class ChartCalculationSink;
class ChartSource;
class ChartValueData;
class IsometricElement;
class PolyLine;
class SeriesData;
struct ChartProperties;
class ChartLabelAreaView;
class ChartScaleView;

/// Extremes of one series' counted values, written by the data preparation.
struct SeriesExtremes {
  double minValue = 0.0;
  double maxValue = 0.0;
  double minAbsValue = 0.0;
  double maxAbsValue = 0.0;
  bool hasValues = false;
  bool displayed = true;
};

/// The numbers of one series' cells, one entry per cell, as one scan of the cells read them.
/// One pie or donut slice of a series, angles in radians from 0 in display order.
struct PieSlice {
  double sliceStart = 0.0;
  double sliceEnd = 0.0;
  double slicePercent = 0.0;
  tql::WString sliceLabel;
  bool sliceSeparated = false;
};

/// Embedded in every chart, which owns it; the calculator never outlives nor owns its chart. It
/// reads the chart through its source and changes it only through its sink (both borrowed).
/// Fields keep the results of the last recalculation that got past its guards. No operation
/// reports an error: degenerate input (empty rectangles, zero steps, zero totals) clears the
/// validity flags or yields zero offsets.
class ChartCalculator {
 public:
  /// Stores source and sink and reads the host's compatibility version. A temporary calculator
  /// (a draw of the chart at another size) recalculates whatever the chart rectangle, takes the
  /// plot rectangle of the current layout as it is and leaves the chart's paint records alone.
  ChartCalculator(const ChartSource& source, ChartCalculationSink& sink, bool temporary = false);
  ~ChartCalculator();
  ChartCalculator(const ChartCalculator&) = delete;
  ChartCalculator& operator=(const ChartCalculator&) = delete;

  /// The update entry. Does nothing while the chart is presented through the render model, while
  /// updates or the chart's refresh are suspended, or while the chart rectangle has no width or
  /// no height; every field then stays as it was. A null target is replaced by a 1 x 1 measuring
  /// target; without a graphics factory nothing happens either. Hosts up to 8.3.10 get the
  /// older pass (with its label reruns), later ones the current pass.
  void recalculate(grphcs::IGraphics* target);
  /// The current pass (hosts from 8.3.11 on).
  void recalculateCurrent(grphcs::IGraphics* target);
  /// The post-pass: degenerate flag and the four offsets of the base value and the limits.
  void finishScale();
  /// Records whether all examined point titles read as dates and whether all read as numbers;
  /// looks at no more than the first 200 points.
  void classifyPointValues();
  void measureFontHeights(grphcs::IGraphics* target);
  /// plotRect from the chart's plot area, less the scroll strips.
  void takePlotRect();
  void computeRadarAngles();
  void computeGaugeAngles();
  /// round(10 x scale factor) while columns3D is set, else 0: the depth of 3-D columns and bars.
  int32_t tenPixelsScaledWhenEnabled() const;
  /// The drawing target of the recalculation that is running; null outside one.
  grphcs::IGraphics* calculationTarget() const { return m_target; }
  bool isTemporary() const { return m_temporary; }
  /// The series' draw colours and the scales' title rectangles and axis lines of the last pass.
  /// A temporary calculator starts from a copy of the chart's, and only its own changes.
  const ChartPaintResult& result() const { return m_result; }
  ChartPaintResult& result() { return m_result; }

  // Series data preparation.
  void preparePointData();
  /// While one lives, the cells of the model series stay as they are and only the folding writes
  /// the summary series' cells: a layout and the recalculation it starts prepare the point data
  /// several times, and each series' extremes are scanned from its cells only the first time.
  /// Scopes nest; the last one to end forgets them.
  class ScannedExtremesScope {
   public:
    explicit ScannedExtremesScope(ChartCalculator& calculator);
    ~ScannedExtremesScope();
    ScannedExtremesScope(const ScannedExtremesScope&) = delete;
    ScannedExtremesScope& operator=(const ScannedExtremesScope&) = delete;

   private:
    ChartCalculator& m_calculator;
  };
  void computeSeriesExtremes(int32_t modelIndex);
  /// Whether, in the ScannedExtremesScope that lives, the cells of the model series were scanned as
  /// they are now and none of them holds an object value: then a paint has no cached number of
  /// that series to refresh. False outside a scope and for the summary series.
  bool scannedWithoutObjectValues(int32_t modelIndex, const SeriesData& series) const;
  /// Widens the extremes of a model series (-1 the summary series) to the smoothed curve that
  /// the painters draw through its points, while splines are drawn; an index outside the data in
  /// use is left alone. smooths is smoothsSeries(), asked once for all series by the caller:
  /// the question walks every displayed series.
  void computeSmoothedSeriesExtremes(int32_t modelIndex, bool smooths);
  void foldSummarySeries();
  void buildDisplayOrder();
  void computeDataRange();
  void collectIndicatorSeries();
  void computePieSlices();
  /// The extremes of a model series (-1 the summary series) from the last recalculation; null
  /// for an index that the last recalculation did not see.
  const SeriesExtremes* seriesExtremes(int32_t modelIndex) const;
  /// The slice of a model series (-1 the summary series); null without valid slices or for an
  /// index outside the last computation.
  const PieSlice* pieSlice(int32_t modelIndex) const;

  // Value scale.
  void computeValueScale();
  /// Moves the value scale's step places along 1, 2, 5, 10 and recomputes its bounds from the
  /// unrounded data range, keeping the fixed bounds; false, with nothing changed, when the scale
  /// has 2 steps or fewer.
  bool coarsenValueScale(int32_t places);

  // Point access and mapping (series indexes are display indexes; -1 the summary series).
  /// The value cell of the series at the point; null for indexes outside the data in use.
  const ChartValueData* getPointRecord(int32_t series, int32_t point) const;
  bool getPointNumeric(int32_t series, int32_t point, core::Numeric& out) const;
  /// The number of the cell, or 0; false when the value counts as absent.
  bool getPointValue(int32_t series, int32_t point, double& out) const;
  /// The record whose cells getPointRecord gives, for painters that walk a whole series; null
  /// for an index outside the data in use.
  const SeriesData* getSeriesRecord(int32_t series) const;
  /// getPointValue of a cell that getPointRecord gave (null for none).
  bool getCellValue(const ChartValueData* cell, double& out) const;
  bool isPointValueAtBase(int32_t series, int32_t point) const;
  /// The model series index of a display index; -1 (the summary series) stays -1. Without a
  /// display order in use the index maps to itself; an index outside the order gives -1.
  int32_t toModelSeriesIndex(int32_t displayIndex) const;
  /// The display position of model series modelIndex, searched from position (clamped to 0).
  bool findDisplaySeriesIndex(int32_t modelIndex, int32_t& position) const;
  bool typeClampsToScale() const;
  /// Offset of value from scaleMin along the value axis; valueFactor is the animation's value
  /// factor (1 when nothing animates). unclamped, when given, gets the offset before clamping.
  double recordValueToCoordinate(double valueFactor, double* unclamped, double value) const;
  double pointToCoordinate(int32_t series, int32_t point, double valueFactor, bool* present,
                           double* unclamped) const;
  double valueToCoordinate(double* unclamped, double value) const;
  /// Pixels per value unit along the value axis; 0 for a scale without a step. The older pass
  /// (hosts up to 8.3.10) measures the normalized types' axis per percent, not per scale step.
  double valueScaleFactor() const;
  /// The gauge angle of value (no clamping).
  double valueToAxisCoordinate(double value) const;
  double getSurfaceSlopeAngle(double value) const;
  int32_t getCategorySlotCount() const;
  double getBaseCoordinate() const { return baseCoordinate; }
  double getClampedBaseCoordinate() const { return clampedBaseCoordinate; }
  double getHighLimitCoordinate() const { return highLimitCoordinate; }
  double getLowLimitCoordinate() const { return lowLimitCoordinate; }
  /// The points-axis number of drawn point (stock charts draw every fourth point record): its
  /// title as a number, or as a date the days since the earliest point date plus 1. False (out
  /// untouched) for a date without an earliest date; false and 0 for a title that is neither
  /// (or a point outside the data in use).
  bool getPointAxisNumeric(int32_t point, core::Numeric& out) const;

  // Scale titles, anchors and lines.
  void reserveScaleTitleAreas(grphcs::IGraphics* target);
  bool isScaleTitleInOwnArea(ChartScaleView scale) const;
  /// The title's text box grown by its area's border and marker, turned by the title's angle.
  core::Size measureScaleTitle(grphcs::IGraphics* target, ChartScaleView scale);
  /// The older layout's room for the last point label right of the plot (lastLabelMargin), with
  /// columns3D and categoryColumns for the axis types.
  void computeLegacyLabelMargin(grphcs::IGraphics* target);
  /// The tallest label box of the values reference bands whose value range, laid onto the
  /// window from windowEnd (valueMin) back to windowStart (valueMax), reaches into the open range
  /// lowLimit..highLimit; 0 without such a band or for an empty window, limit or value range.
  int32_t measureReferenceBandLabelHeight(grphcs::IGraphics* target, int32_t windowStart,
                                          int32_t windowEnd, double valueMin, double valueMax,
                                          int32_t lowLimit, int32_t highLimit);
  /// The room a gauge keeps on one side, given by the half turns (degrees) that side faces: half
  /// a values label height, a whole one where a quality band stands, or the reference band
  /// labels' height there. Both layout passes ask it.
  int32_t gaugeSideMargin(grphcs::IGraphics* target,
                          std::initializer_list<std::pair<int32_t, int32_t>> halfTurns);
  void computeAxisAnchors();
  void publishScaleAxisLines();
  double computeDataTableHeight() const;
  double availableCategoryWidth() const;
  double availableFrontWidth() const;

  // Layout.
  void layoutCurrent(grphcs::IGraphics* target);
  void computeCategorySteps(grphcs::IGraphics* target);

  // The older pass (hosts up to 8.3.10).
  /// The older pass once, with the point label orientation as pointLabelsTurned gives it.
  void recalculateLegacy(grphcs::IGraphics* target);
  /// The older layout step: label bands, data table, value and category steps, round figures.
  void layoutLegacy(grphcs::IGraphics* target);

  bool updateSuspended = false;
  bool keepAreaRects = false;
  core::Rect plotRect;
  bool categoryColumns = false;
  core::Numeric baseValue;
  double dataMin = 0.0;
  double dataMax = 0.0;
  double dataMinAbs = 0.0;
  double dataMaxAbs = 0.0;
  core::Numeric scaleMin;
  core::Numeric scaleMax;
  core::Numeric dataScaleMin;
  core::Numeric dataScaleMax;
  bool scaleMaxFixed = false;
  bool scaleMinFixed = false;
  core::Numeric scaleStep{1};
  bool scaleStepGiven = false;
  bool scaleDegenerate = false;
  core::Numeric scaleMaxSteps;
  core::Numeric scaleMinSteps;
  int32_t scaleStepCount = 0;
  double scaleSpanSteps = 0.0;
  int32_t baseStepIndex = 0;
  int32_t pointLabelStep = 1;
  int32_t seriesLabelStep = 1;
  int32_t valueAxisCategoryPosition = 0;
  core::Numeric pointsAxisValue;
  core::Numeric seriesAxisValue;
  /// Points, values and series scale elements of the current pass; empty while no element kind
  /// is available to measure with.
  std::array<std::shared_ptr<IsometricElement>, 3> isometricElements;
  int32_t valueLabelWidth = 0;
  int32_t lastLabelMargin = 0;
  int32_t bottomMargin = 0;
  int32_t topMargin = 0;
  int32_t pointLabelHeight = 0;
  int32_t pointLabelArrangement = 0;
  bool pointLabelsClipped = false;
  bool pointLabelsTurned = false;
  int32_t plotFontHeight = 0;
  int32_t valueLabelFontHeight = 0;
  int32_t valuesScaleFontHeight = 0;
  int32_t pointsScaleFontHeight = 0;
  int32_t seriesScaleFontHeight = 0;
  /// A category's band: its columns take categoryStep, the space between two bands is
  /// categoryGroupGap (so bands repeat every categoryStep + categoryGroupGap), and the first band
  /// starts categoryGap after the origin, half the space between bands.
  double categoryStep = 0.0;
  double categoryGroupGap = 0.0;
  double categoryGap = 0.0;
  double columnWidth = 0.0;
  double stepLength = 1.0;
  int32_t originX = 0;
  int32_t originY = 0;
  double baseCoordinate = 0.0;
  double baseValueNumber = 0.0;
  double clampedBaseCoordinate = 0.0;
  double highLimitCoordinate = 0.0;
  double lowLimitCoordinate = 0.0;
  bool columns3D = false;
  bool pieSlicesValid = false;
  bool pieLabelsFit = false;
  int32_t pieDepth = 0;
  int32_t pieRadiusX = 0;
  int32_t pieRadiusY = 0;
  int32_t pieSeparationX = 0;
  int32_t pieSeparationY = 0;
  int32_t pieBoxTop = 0;
  int32_t pieBoxBottom = 0;
  int32_t pieBoxLeft = 0;
  int32_t pieBoxRight = 0;
  bool pieHasSeparatedSlice = false;
  double isoHalfHeight = 0.0;
  double isoFrontWidth = 0.0;
  double isoSeriesGroupGap = 0.0;
  double isoSeriesGap = 0.0;
  double isoValueHeight = 0.0;
  double isoDepthAngle = 0.0;
  double isoDepthCos = 0.0;
  double isoDepthSin = 0.0;
  double isoDepthLength = 0.0;
  bool showDataTable = false;
  int32_t valueAxisCross = 0;
  int32_t dataTableTop = 0;
  int32_t categoryAxisCross = 0;
  int32_t dataTableLayout = 0;
  bool customLayoutGiven = false;
  bool radarAngles = false;
  bool radarPointLabels = false;
  double radarAngleStep = 0.0;
  int32_t radarRadius = 0;
  int32_t radarValueLabelRise = 0;
  bool gaugeAngles = false;
  double gaugeBeginAngle = 0.0;
  double gaugeEndAngle = 0.0;
  int32_t gaugeInnerRadius = 0;
  bool gaugeLabelsShown = false;
  double gaugeTickLength = 0.0;
  /// The wider of the scale's bound labels in the values-scale font (0 without labels).
  int32_t gaugeLabelWidth = 0;
  core::Date earliestPointDate;
  bool hasEarliestPointDate = false;
  bool pointTitlesAreDates = false;
  bool pointTitlesAreNumbers = false;
  int32_t displaySeriesCount = 0;
  bool summarySeriesShown = false;
  bool seriesHidden = false;
  std::vector<int32_t> displayOrder;
  std::vector<int32_t> indicatorSeries;
  int32_t hostVersion = 0;

 private:
  friend class LegacyLayout;
  /// The points scale's label orientation decides pointLabelsTurned; an automatic one runs the
  /// older pass up to three times.
  void recalculateLegacyWithReruns(grphcs::IGraphics* target);
  const ChartProperties& props() const;
  void resolveSeriesColors();
  /// The chart's three scales (points, values, series); null when the chart has none.
  ChartScaleView pointsScale() const;
  ChartScaleView valuesScale() const;
  ChartScaleView seriesScale() const;
  /// Height of the label font of a scale (automatic: the plot-area font); 0 when none is made.
  int32_t scaleFontHeight(grphcs::IGraphics* target, ChartScaleView scale);
  double clampToScale(double value) const;
  /// Grows size by the label area's border and marker (the painters' label boxes), for a font
  /// of that height; unchanged without a label-box painter or area.
  void growLabelBox(grphcs::IGraphics* target, ChartLabelAreaView area, int32_t fontHeight,
                    core::Size& size) const;
  /// The values axis' MaxValue and MinValue where their detection methods fix the scale.
  void applyAxisLimits();
  double scaleFactor() const;
  void layoutAxisFamily(grphcs::IGraphics* target);
  void layoutPieFamily(grphcs::IGraphics* target);
  void layoutIsometricFamily(grphcs::IGraphics* target);
  void layoutRadarFamily(grphcs::IGraphics* target);
  void layoutGaugeFamily(grphcs::IGraphics* target);
  void finishLayout(grphcs::IGraphics* target);
  /// Splines are drawn: a type that smooths, spline mode on, a strain below 100, more than two
  /// points and a plot with an area.
  bool smoothsSeries() const;
  /// The x step of the curves that the smoothed extremes are measured on.
  double smoothingSpacing(double low, double high) const;
  /// The vertical extent of line smoothed by the chart's strain; false when it is not finite.
  bool smoothedBounds(PolyLine& line, double& low, double& high) const;
  /// Widens a stacked range to the smoothed curves of the running sums.
  void widenBySmoothedStacks(SeriesExtremes& range) const;

  const ChartSource& m_source;
  ChartCalculationSink& m_sink;
  bool m_temporary = false;
  ChartPaintResult m_result;
  /// Index 0 is the summary series, index i + 1 model series i.
  std::vector<SeriesExtremes> m_extremes;
  /// The extremes of a model series as scanned from its cells, with what they were scanned from.
  struct ScannedExtremes {
    const ChartValueData* cells = nullptr;
    std::size_t count = 0;
    int32_t chartType = 0;
    int32_t activePoint = 0;
    SeriesExtremes range;
    bool holdsObjectValues = false;
  };
  int32_t m_scannedScopes = 0;
  /// By model series, while a ScannedExtremesScope lives; entries with no cells are not scanned yet.
  std::vector<ScannedExtremes> m_scanned;
  /// The summary cells that the last folding in the living ScannedExtremesScope left all zero; a
  /// later folding in the scope need not look at them again.
  const ChartValueData* m_zeroedSummaryCells = nullptr;
  std::size_t m_zeroedSummaryCount = 0;
  std::vector<PieSlice> m_slices;
  grphcs::IGraphics* m_target = nullptr;
};

}  // namespace chart
