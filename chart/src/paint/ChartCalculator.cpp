#include "paint/ChartCalculator.h"

#include <cmath>
#include <optional>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/PointData.h"
#include "engine/PointTitleValues.h"
#include "engine/RecordList.h"
#include "engine/SeriesData.h"
#include "module/ProcessServices.h"
#include "paint/ChartAreasLayout.h"
#include "paint/ChartCalculationSink.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/ChartStyleView.h"
#include "paint/IsometricElement.h"
#include "paint/PixelRounding.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Exception.h"
#include "platform/core/Font.h"
#include "platform/core/Value.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

using ct = ChartType;


/// Gives a target made by the calculation the host's drawing resource, as the host's own
/// targets carry it.
void prepareGraphicsFromHost(grphcs::IGraphics* target, const ChartSource& source) {
  if (!target || target->attachedObject()) return;
  if (com::ComPtr<IUnknown> resource = source.hostDrawingResource())
    target->attachObject(resource.get());
}

/// Clears a flag of the calculator when the scope ends, also when an exception passes.
class ResumeUpdatesGuard {
 public:
  explicit ResumeUpdatesGuard(bool& flag) : m_flag(flag) { m_flag = true; }
  ~ResumeUpdatesGuard() { m_flag = false; }
  ResumeUpdatesGuard(const ResumeUpdatesGuard&) = delete;
  ResumeUpdatesGuard& operator=(const ResumeUpdatesGuard&) = delete;

 private:
  bool& m_flag;
};

/// Publishes the target of the running recalculation and withdraws it when it ends.
class TargetScope {
 public:
  TargetScope(grphcs::IGraphics*& slot, grphcs::IGraphics* target) : m_slot(slot) {
    m_slot = target;
  }
  ~TargetScope() { m_slot = nullptr; }
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;

 private:
  grphcs::IGraphics*& m_slot;
};

}  // namespace

ChartCalculator::ChartCalculator(const ChartSource& source, ChartCalculationSink& sink,
                                 bool temporary)
    : hostVersion(source.hostCompatibilityVersion()),
      m_source(source),
      m_sink(sink),
      m_temporary(temporary) {}

ChartCalculator::~ChartCalculator() {
  // Series, values, then points scale element.
  for (std::size_t i = isometricElements.size(); i-- > 0;) isometricElements[i].reset();
}

const ChartProperties& ChartCalculator::props() const { return m_source.properties(); }

ChartScaleView ChartCalculator::pointsScale() const {
  return m_source.scale(ChartScaleRole::Points);
}
ChartScaleView ChartCalculator::valuesScale() const {
  return m_source.scale(ChartScaleRole::Values);
}
ChartScaleView ChartCalculator::seriesScale() const {
  return m_source.scale(ChartScaleRole::Series);
}

double ChartCalculator::scaleFactor() const { return m_source.scaleFactor(); }

int32_t ChartCalculator::tenPixelsScaledWhenEnabled() const {
  return columns3D ? roundPixel(10.0 * scaleFactor()) : 0;
}

void ChartCalculator::recalculate(grphcs::IGraphics* target) {
  // The flags first: the route asks the host for its version, which a host setting a million
  // values under suspension would otherwise answer once a value.
  if (updateSuspended || m_source.isRefreshSuspended()) return;
  if (!m_source.rendersClassically()) return;
  const core::Rect& bounds = m_source.areasLayout().bounds();
  if (!m_temporary && (bounds.right == bounds.left || bounds.bottom == bounds.top)) return;
  // A recalculation measures text, so it never runs without a target; one made here lives for
  // this call only.
  com::ComPtr<grphcs::IGraphics> measuring;
  if (!target) {
    measuring = createGraphics(1, 1, 0);
    if (!measuring) return;
    prepareGraphicsFromHost(measuring.get(), m_source);
    target = measuring.get();
  }
  hostVersion = m_source.hostCompatibilityVersion();
  prepareGraphicsFromHost(target, m_source);
  TargetScope published(m_target, target);
  const ScannedExtremesScope scannedOnce(*this);

  if (!keepAreaRects) {
    // Setters that the placement calls must not start a nested recalculation.
    ResumeUpdatesGuard suspended(updateSuspended);
    m_sink.placeAreas(target);
  }
  if (hostVersion > kVersion8_3_10)
    recalculateCurrent(target);
  else
    recalculateLegacyWithReruns(target);
  finishScale();
  resolveSeriesColors();
  if (!m_temporary) m_sink.requestLayoutPass();
}

void ChartCalculator::recalculateCurrent(grphcs::IGraphics* target) {
  m_sink.beginRecalculationPass(!m_temporary);
  baseValue = core::Numeric();
  if (isTypeOutsideStackedNormalizedPieRadarSet(chartTypeOf(props().ChartType)))
    baseValue = m_source.baseValue();

  const ChartType type = chartTypeOf(props().ChartType);
  categoryColumns = typeHasCategoryColumns(type);
  columns3D = isColumnOrBar3DType(type);

  measureFontHeights(target);
  takePlotRect();
  // Once, on the final plot rectangle, which the smoothing of the extremes depends on: the areas
  // were placed (and the legend measured on its own preparation) before this pass, and neither
  // the font heights nor the plot rectangle read the point data.
  preparePointData();
  classifyPointValues();
  collectIndicatorSeries();
  computePieSlices();
  computeRadarAngles();
  computeGaugeAngles();
  computeValueScale();
  const bool ownerLaidOut = m_sink.layoutOwnerPlot(target);
  if (!ownerLaidOut) layoutCurrent(target);
  computeAxisAnchors();
  publishScaleAxisLines();
  m_sink.finishTypeRenderer();
  if (ownerLaidOut) m_sink.arrangeOwnerPlot(target);
}

void ChartCalculator::finishScale() {
  scaleDegenerate = std::fabs(scaleStep.toDouble()) < 2.220446049250313e-16;
  const double base = m_source.baseValue().toDouble();
  double unclamped = 0.0;
  recordValueToCoordinate(1.0, &unclamped, base);
  baseCoordinate = scaleDegenerate ? 0.0 : unclamped;
  baseValueNumber = base;
  const double scaleMaxNumber = scaleMax.toDouble();
  const double scaleMinNumber = scaleMin.toDouble();
  double limited = base;
  if (scaleMaxNumber < base)
    limited = scaleMaxNumber;
  else if (scaleMinNumber > base)
    limited = scaleMinNumber;
  clampedBaseCoordinate = recordValueToCoordinate(1.0, nullptr, limited);
  highLimitCoordinate = recordValueToCoordinate(
      1.0, nullptr, (scaleMax + core::Numeric::fromString("0.1")).toDouble());
  lowLimitCoordinate = recordValueToCoordinate(
      1.0, nullptr, (scaleMin - core::Numeric::fromString("0.1")).toDouble());
}

void ChartCalculator::takePlotRect() {
  // A temporary calculation works on the plot of the layout drawn into, less scroll strips only
  // when a picture reports its scroll bars.
  if (m_temporary && !m_source.isReportingPictureScrollBars()) {
    plotRect = m_source.plotArea().contentRect;
    return;
  }
  m_source.plotViewRect(plotRect);
}

int32_t ChartCalculator::scaleFontHeight(grphcs::IGraphics* target, ChartScaleView scale) {
  if (!scale || !target) return 0;
  core::KyLogFont font;
  const core::Font& labelFont = scale->getLabelFont();
  // An automatic scale font follows the plot area's.
  const HRESULT made = labelFont.isAutomatic()
                           ? m_source.createFont(target, false, nullptr, font)
                           : m_source.createFont(target, false, &labelFont, font);
  if (FAILED(made)) return 0;
  int32_t height = 0;
  if (FAILED(target->getFontHeight(font, &height))) return 0;
  return height;
}

void ChartCalculator::measureFontHeights(grphcs::IGraphics* target) {
  plotFontHeight = 0;
  core::KyLogFont plotFont;
  if (SUCCEEDED(m_source.createFont(target, false, nullptr, plotFont))) {
    int32_t height = 0;
    if (SUCCEEDED(target->getFontHeight(plotFont, &height))) plotFontHeight = height;
  }
  valuesScaleFontHeight = scaleFontHeight(target, valuesScale());
  pointsScaleFontHeight = scaleFontHeight(target, pointsScale());
  seriesScaleFontHeight = scaleFontHeight(target, seriesScale());
  const core::Font& labelFont = props().LabelFont;
  if (labelFont.isAutomatic()) {
    valueLabelFontHeight = plotFontHeight;
    return;
  }
  valueLabelFontHeight = 0;
  core::KyLogFont font;
  if (SUCCEEDED(m_source.createFont(target, false, &labelFont, font))) {
    int32_t height = 0;
    if (SUCCEEDED(target->getFontHeight(font, &height))) valueLabelFontHeight = height;
  }
}

void ChartCalculator::classifyPointValues() {
  hasEarliestPointDate = false;
  pointTitlesAreDates = false;
  pointTitlesAreNumbers = false;
  const RecordList<PointData>& points = m_source.pointsInUse();
  const int32_t count = std::min(points.size(), 200);
  if (count <= 0) return;
  pointTitlesAreDates = true;
  pointTitlesAreNumbers = true;
  const ChartType type = chartTypeOf(props().ChartType);
  const int32_t step = (type == ct::Stock || type == ct::OpenHighLowClose) ? 4 : 1;
  const tql::WString language = m_source.currentLanguage();
  for (int32_t j = 0; j < count && (pointTitlesAreDates || pointTitlesAreNumbers); j += step) {
    if (pointTitlesAreDates) {
      if (std::optional<core::Date> date = pointAsDate(points[j], language.view())) {
        if (!hasEarliestPointDate || *date < earliestPointDate) earliestPointDate = *date;
        hasEarliestPointDate = true;
      } else {
        pointTitlesAreDates = false;
      }
    }
    if (pointTitlesAreNumbers && !pointAsNumber(points[j], language.view()))
      pointTitlesAreNumbers = false;
  }
}

void ChartCalculator::computeRadarAngles() {
  radarAngles = false;
  const int32_t points = m_source.dataSetPointCount();
  if (!isRadarType(chartTypeOf(props().ChartType)) || m_source.seriesInUse().size() < 1 ||
      points < 3)
    return;
  radarAngles = true;
  radarAngleStep = 6.283185307179586 / points;
}

void ChartCalculator::computeGaugeAngles() {
  gaugeAngles = false;
  const ChartProperties& settings = props();
  const int64_t points = m_source.dataSetPointCount();
  const uint32_t begin = static_cast<uint32_t>(settings.BeginGaugeAngle);
  const uint32_t end = static_cast<uint32_t>(settings.EndGaugeAngle);
  if (chartTypeOf(settings.ChartType) != ct::Gauge || m_source.seriesInUse().size() < 1 ||
      points < static_cast<int64_t>(m_source.activePointInUse()) + 1 || !(begin < end))
    return;
  gaugeAngles = true;
  gaugeBeginAngle = begin * M_PI * 2 / 360;
  gaugeEndAngle = end * M_PI * 2 / 360;
}

void ChartCalculator::resolveSeriesColors() {
  const ChartType type = chartTypeOf(props().ChartType);
  const RecordList<SeriesData>& seriesList = m_source.seriesInUse();
  const ChartStyleView style = m_source.styleObject();
  int32_t count = seriesList.size();
  // A value series and its bubble-size series share one palette colour.
  const bool halved = type == ct::Bubble && props().BubbleSizeValueSource == 2;
  if (halved) count /= 2;
  for (int32_t i = 0; i < seriesList.size(); ++i) {
    const SeriesData& series = seriesList[i];
    uint32_t packed = 0;
    if (series.Color.isAutomatic()) {
      core::Color color;
      if (!m_source.paletteColor(halved ? i / 2 : i, count, m_source.isLineSeries(i), color))
        continue;
      style.resolveColor(packed, color);
    } else {
      style.resolveColor(packed, series.Color);
    }
    m_result.setSeriesDrawColor(i, packed | 0xFF000000u);
  }
  // The summary series takes palette colour -1 of the series count when its colour is automatic.
  const SeriesData& summary = m_source.summaryInUse();
  core::Color summaryColor = summary.Color;
  if (summaryColor.isAutomatic() &&
      !m_source.paletteColor(-1, count, m_source.isLineSeries(-1), summaryColor))
    return;
  uint32_t packed = 0;
  style.resolveColor(packed, summaryColor);
  m_result.setSeriesDrawColor(kSummarySeriesIndex, packed | 0xFF000000u);
}

}  // namespace chart
