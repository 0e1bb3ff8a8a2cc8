#include "Chart.h"

// What painters read of the chart (its ChartSource side), and the paint context it builds for
// one painter call.

#include "engine/ChartCustomModel.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "module/ProcessServices.h"
#include "paint/AnimationTransform.h"
#include "paint/ChartAnimationState.h"
#include "paint/DrawableText.h"
#include "paint/ScatterDataModel.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

constexpr std::size_t kLegendScrollBar = static_cast<std::size_t>(host::kScrollBarLegend);

}  // namespace

PaintContext Chart::paintContext(grphcs::IGraphics* target, bool monochrome) {
  PaintContext context = m_paintState.context(target, monochrome, this, m_currentCalculator);
  context.cornerLabelFlow = &m_cornerLabelFlow;
  return context;
}

HRESULT Chart::titleFont(grphcs::IGraphics* target, core::KyLogFont& out) const {
  return makeFont(target, replaceAutomaticFont(m_props.TitleAreaFont), 0.0, out);
}

HRESULT Chart::legendFont(grphcs::IGraphics* target, core::KyLogFont& out) const {
  return makeFont(target, replaceAutomaticFont(m_props.LegendAreaFont), 0.0, out);
}

tql::WString Chart::titleText() const {
  return drawableText(m_props.TitleText.selectString(currentLanguage()));
}

const AreaPlacementHolder& Chart::titleArea() const { return m_currentLayout->titleHolder(); }
const AreaPlacementHolder& Chart::legendArea() const { return m_currentLayout->legendHolder(); }
const AreaPlacementHolder& Chart::plotArea() const { return m_currentLayout->plotHolder(); }

int32_t Chart::displayedSeriesCount() const {
  const ChartCalculator& calculation = *m_currentCalculator;
  if (calculation.summarySeriesShown || calculation.seriesHidden)
    return calculation.displaySeriesCount;
  return seriesCountInUse();
}

const SeriesData* Chart::displayedSeries(int32_t displayIndex) const {
  const ChartCalculator& calculation = *m_currentCalculator;
  int32_t index = displayIndex;
  if (index != -1 && (calculation.summarySeriesShown || calculation.seriesHidden)) {
    const std::vector<int32_t>& order = calculation.displayOrder;
    if (index < 0 || static_cast<std::size_t>(index) >= order.size()) return nullptr;
    index = order[static_cast<std::size_t>(index)];
  }
  if (index < 0) return &m_data.inUse().Summary;
  if (index >= seriesCountInUse()) return nullptr;
  return &m_data.inUse().Series[index];
}

bool Chart::pointsConnected() const {
  if (m_props.PointsConnection == 1) return true;
  if (m_props.PointsConnection != 0) return false;
  return !isScatterOrBubbleType(chartTypeOf(m_props.ChartType));
}

bool Chart::legendOrderReversed() const {
  using enum ChartType;
  if (m_props.SeriesOrderInLegend == 2) return true;
  if (m_props.SeriesOrderInLegend != 0 || compatibilityVersion() < kVersion8_3_10) return false;
  switch (chartTypeOf(m_props.ChartType)) {
    case StackedArea:
    case StackedColumn:
    case StackedColumn3D:
    case StackedLine:
    case NormalizedArea:
    case NormalizedColumn:
    case NormalizedColumn3D:
      return true;
    case Bar:
    case Bar3D:
      return !isBarPointsOrderTopDown();
    default:
      return false;
  }
}

int32_t Chart::legendFirstVisibleItem() const { return m_scrollBars[kLegendScrollBar].first; }

std::optional<int32_t> Chart::hostScrollBarWidth() const {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (!extension) return std::nullopt;
  return extension->getVerticalScrollBarWidth();
}

std::optional<int32_t> Chart::customLegendHeadingHeight() const {
  if (!m_CustomModel) return std::nullopt;
  int32_t heading = 0;
  m_CustomModel->getHeadingHeight(0, &heading);
  return heading;
}

std::optional<std::array<int32_t, 3>> Chart::customPointLabelHeights(bool temporary,
                                                                     double categoryWidth) const {
  std::array<int32_t, 3> heights{};
  if (!m_CustomModel || !m_CustomModel->layoutPointLabels(temporary, categoryWidth, &heights[0],
                                                          &heights[1], &heights[2]))
    return std::nullopt;
  return heights;
}

void Chart::animationTransform(int32_t series, int32_t point, AnimationTransform& out) const {
  out = AnimationTransform();
  if (m_animation) m_animation->computeTransform(series, point, out);
}

bool Chart::isAnimationAtStart() const { return m_animation && m_animation->isAtStart(); }

int32_t Chart::customLegendExtraHeight(bool temporary) const {
  if (!m_CustomModel) return 0;
  int32_t height = 0;
  m_CustomModel->legendExtraHeight(temporary, &height);
  return height;
}

void Chart::paintCustomLegendExtra(bool temporary, grphcs::IGraphics* target,
                                   const core::Rect& rect, bool recordRegions,
                                   bool monochrome) const {
  if (m_CustomModel)
    m_CustomModel->paintLegendExtra(temporary, target, rect.left, rect.top, rect.right, rect.bottom,
                                    recordRegions, monochrome);
}

ChartSelectedObjects* Chart::selectedObjects() const { return m_selectedObjectsSet; }

IUnknown* Chart::referenceCollection(ReferenceCollectionRole role) const {
  switch (role) {
    case ReferenceCollectionRole::ValuesLines:
      return m_ValuesReferenceLines.get();
    case ReferenceCollectionRole::ValuesBands:
      return m_ValuesReferenceBands.get();
    case ReferenceCollectionRole::PointsLines:
      return m_PointsReferenceLines.get();
    case ReferenceCollectionRole::PointsBands:
      return m_PointsReferenceBands.get();
    case ReferenceCollectionRole::InteractivePointBands:
      return m_overlayReferenceBands.get();
    case ReferenceCollectionRole::InteractivePointLines:
      return m_overlayReferenceLines.get();
    case ReferenceCollectionRole::InteractiveValueLines:
      return m_overlayReferenceLines2.get();
  }
  return nullptr;
}

bool Chart::scatterModelHasData() const {
  return m_ScatterDataModel && m_ScatterDataModel->getValueSeriesCount() > 0 &&
         m_ScatterDataModel->getPointCount() > 0;
}

void Chart::getDrawnPoints(std::vector<DrawnPoint>& out) {
  out = m_paintState.records().drawnPoints();
}

TypeRendererRef Chart::findTypeRenderer() const {
  return m_paintState.typeRendererFor(m_props.ChartType);
}

}  // namespace chart
