#include "paint/ChartCalculator.h"

#include <cmath>
#include <optional>

#include "Chart.h"
#include "ChartService.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/PointTitleValues.h"
#include "module/ColorShading.h"
#include "module/ProcessServices.h"
#include "paint/IsometricElement.h"
#include "paint/PixelRounding.h"
#include "paint/TypeRenderer.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Exception.h"
#include "platform/core/Font.h"
#include "platform/core/Value.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/ChartHostExtension.h"
#include "script/IChartScale.h"

namespace chart {

namespace {

using ct = ChartType;


/// Gives a target made by the calculation the host's drawing resource, as the host's own
/// targets carry it.
void prepareGraphicsFromHost(grphcs::IGraphics* target, const com::ComPtr<host::ChartHostExtension>& extension) {
  if (!target || !extension || target->attachedObject()) return;
  com::ComPtr<IUnknown> resource;
  extension->getDrawingResource(resource.put());
  if (resource) target->attachObject(resource.get());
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
  TargetScope(grphcs::IGraphics*& slot, grphcs::IGraphics* target) : m_slot(slot) { m_slot = target; }
  ~TargetScope() { m_slot = nullptr; }
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;

 private:
  grphcs::IGraphics*& m_slot;
};

}  // namespace

ChartCalculator::ChartCalculator(Chart* owner) : chart(owner), hostVersion(compatibilityVersion()) {}

ChartCalculator::~ChartCalculator() {
  // Series, values, then points scale element.
  for (std::size_t i = isometricElements.size(); i-- > 0;) isometricElements[i].reset();
}

bool ChartCalculator::isOwnCalculator() const { return chart && &chart->m_calculator == this; }

IChartScale* ChartCalculator::pointsScale() const { return chart ? chart->m_scales[0].get() : nullptr; }
IChartScale* ChartCalculator::valuesScale() const { return chart ? chart->m_scales[1].get() : nullptr; }
IChartScale* ChartCalculator::seriesScale() const { return chart ? chart->m_scales[2].get() : nullptr; }

double ChartCalculator::scaleFactor() const { return chart ? chart->getScaleFactor() : 1.0; }

int32_t ChartCalculator::tenPixelsScaledWhenEnabled() const {
  return columns3D ? roundPixel(10.0 * scaleFactor()) : 0;
}

void ChartCalculator::recalculate(grphcs::IGraphics* target) {
  if (!chart) return;
  if (!chart->isClassicRendering()) return;
  if (updateSuspended || chart->m_RefreshSuspended) return;
  if (isOwnCalculator()) {
    const core::Rect& bounds = chart->m_AreasLayout.bounds();
    if (bounds.right == bounds.left || bounds.bottom == bounds.top) return;
  }
  com::ComPtr<host::ChartHostExtension> extension = chart->hostExtension();
  // A recalculation measures text, so it never runs without a target; one made here lives for
  // this call only.
  com::ComPtr<grphcs::IGraphics> measuring;
  if (!target) {
    measuring = createGraphics(1, 1, 0);
    if (!measuring) return;
    prepareGraphicsFromHost(measuring.get(), extension);
    target = measuring.get();
  }
  hostVersion = compatibilityVersion();
  prepareGraphicsFromHost(target, extension);
  TargetScope published(m_target, target);

  if (!keepAreaRects) {
    // Setters that the placement calls must not start a nested recalculation.
    ResumeUpdatesGuard suspended(updateSuspended);
    chart->placeAreas(target);
  }
  // Hosts before 8.3.11 get the current pass as well: the older pass with its label reruns is not
  // built in this component.
  recalculateCurrent(target);
  finishScale();
  resolveSeriesColors();
  chart->m_LayoutPassPending = true;
}

void ChartCalculator::recalculateCurrent(grphcs::IGraphics* target) {
  baseValue = core::Numeric();
  if (chart->isTypeOutsideStackedNormalizedPieRadarSet()) baseValue = chart->getBaseValue();
  preparePointData();

  const ChartType type = chartTypeOf(chart->m_props.ChartType);
  categoryColumns = typeHasCategoryColumns(type);
  columns3D = isColumnOrBar3DType(type);

  measureFontHeights(target);
  takePlotRect();
  // Again on the final plot rectangle, which the smoothing of the extremes depends on.
  preparePointData();
  classifyPointValues();
  collectIndicatorSeries();
  computePieSlices();
  computeRadarAngles();
  computeGaugeAngles();
  computeValueScale();
  layoutCurrent(target);
  computeAxisAnchors();
  publishScaleAxisLines();
  if (TypeRendererRef renderer = chart->findTypeRenderer()) renderer->afterRecalculate(*this);
}

void ChartCalculator::finishScale() {
  scaleDegenerate = std::fabs(scaleStep.toDouble()) < 2.220446049250313e-16;
  const double base = chart->getBaseValue().toDouble();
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
  highLimitCoordinate = recordValueToCoordinate(1.0, nullptr, (scaleMax + core::Numeric::fromString("0.1")).toDouble());
  lowLimitCoordinate = recordValueToCoordinate(1.0, nullptr, (scaleMin - core::Numeric::fromString("0.1")).toDouble());
}

void ChartCalculator::takePlotRect() {
  if (isOwnCalculator())
    chart->getPlotViewRect(plotRect);
  else
    plotRect = chart->m_AreasLayout.plotHolder().contentRect;
}

int32_t ChartCalculator::scaleFontHeight(grphcs::IGraphics* target, IChartScale* scale) {
  if (!scale || !target) return 0;
  core::KyLogFont font;
  const core::Font& labelFont = scale->getLabelFont();
  // An automatic scale font follows the plot area's.
  const HRESULT made = labelFont.isAutomatic() ? chart->createFont(target, false, nullptr, font)
                                               : chart->createFont(target, false, &labelFont, font);
  if (FAILED(made)) return 0;
  int32_t height = 0;
  if (FAILED(target->getFontHeight(font, &height))) return 0;
  return height;
}

void ChartCalculator::measureFontHeights(grphcs::IGraphics* target) {
  plotFontHeight = 0;
  core::KyLogFont plotFont;
  if (SUCCEEDED(chart->createFont(target, false, nullptr, plotFont))) {
    int32_t height = 0;
    if (SUCCEEDED(target->getFontHeight(plotFont, &height))) plotFontHeight = height;
  }
  valuesScaleFontHeight = scaleFontHeight(target, valuesScale());
  pointsScaleFontHeight = scaleFontHeight(target, pointsScale());
  seriesScaleFontHeight = scaleFontHeight(target, seriesScale());
  const core::Font& labelFont = chart->m_props.LabelFont;
  if (labelFont.isAutomatic()) {
    valueLabelFontHeight = plotFontHeight;
    return;
  }
  valueLabelFontHeight = 0;
  core::KyLogFont font;
  if (SUCCEEDED(chart->createFont(target, false, &labelFont, font))) {
    int32_t height = 0;
    if (SUCCEEDED(target->getFontHeight(font, &height))) valueLabelFontHeight = height;
  }
}

void ChartCalculator::classifyPointValues() {
  hasEarliestPointDate = false;
  pointTitlesAreDates = false;
  pointTitlesAreNumbers = false;
  if (!chart) return;
  const RecordList<PointData>& points = *chart->m_pointsInUse;
  const int32_t count = std::min(points.size(), 200);
  if (count <= 0) return;
  pointTitlesAreDates = true;
  pointTitlesAreNumbers = true;
  const ChartType type = chartTypeOf(chart->m_props.ChartType);
  const int32_t step = (type == ct::Stock || type == ct::OpenHighLowClose) ? 4 : 1;
  const tql::WString language = chart->currentLanguage();
  for (int32_t j = 0; j < count && (pointTitlesAreDates || pointTitlesAreNumbers); j += step) {
    if (pointTitlesAreDates) {
      if (std::optional<core::Date> date = pointAsDate(points[j], language.view())) {
        if (!hasEarliestPointDate || *date < earliestPointDate) earliestPointDate = *date;
        hasEarliestPointDate = true;
      } else {
        pointTitlesAreDates = false;
      }
    }
    if (pointTitlesAreNumbers && !pointAsNumber(points[j], language.view())) pointTitlesAreNumbers = false;
  }
}

void ChartCalculator::computeRadarAngles() {
  radarAngles = false;
  const int32_t points = *chart->m_pointCountInUse;
  if (!isRadarType(chartTypeOf(chart->m_props.ChartType)) || chart->m_seriesInUse->size() < 1 || points < 3) return;
  radarAngles = true;
  radarAngleStep = 6.283185307179586 / points;
}

void ChartCalculator::computeGaugeAngles() {
  gaugeAngles = false;
  const ChartProperties& props = chart->m_props;
  const int64_t points = *chart->m_pointCountInUse;
  const uint32_t begin = static_cast<uint32_t>(props.BeginGaugeAngle);
  const uint32_t end = static_cast<uint32_t>(props.EndGaugeAngle);
  if (chartTypeOf(props.ChartType) != ct::Gauge || chart->m_seriesInUse->size() < 1 ||
      points < static_cast<int64_t>(*chart->m_activePointInUse) + 1 || !(begin < end))
    return;
  gaugeAngles = true;
  gaugeBeginAngle = begin * M_PI * 2 / 360;
  gaugeEndAngle = end * M_PI * 2 / 360;
}

void ChartCalculator::resolveSeriesColors() {
  const ChartType type = chartTypeOf(chart->m_props.ChartType);
  int32_t count = chart->m_seriesInUse->size();
  // A value series and its bubble-size series share one palette colour.
  const bool halved = type == ct::Bubble && chart->m_props.BubbleSizeValueSource == 2;
  if (halved) count /= 2;
  for (int32_t i = 0; i < chart->m_seriesInUse->size(); ++i) {
    SeriesData& series = chart->m_seriesInUse->edit(i);
    uint32_t packed = 0;
    if (series.Color.isAutomatic()) {
      core::Color color;
      if (!chart->paletteColor(halved ? i / 2 : i, count, chart->isLineSeries(i), color)) continue;
      resolveStyleColor(packed, color, chart->getStyle(), core::kInvalidKyStyleEntryId);
    } else {
      resolveStyleColor(packed, series.Color, chart->getStyle(), core::kInvalidKyStyleEntryId);
    }
    series.DrawColor = packed | 0xFF000000u;
  }
  SeriesData& summary = *chart->m_summaryInUse;
  if (!summary.Color.isAutomatic()) {
    uint32_t packed = 0;
    resolveStyleColor(packed, summary.Color, chart->getStyle(), core::kInvalidKyStyleEntryId);
    summary.DrawColor = packed | 0xFF000000u;
  }
}

}  // namespace chart
