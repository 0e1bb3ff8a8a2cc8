// What painters read of the chart (its ChartSource side): fonts of the title and the legend,
// the areas, the series in display order, the custom model's legend and labels, the animation's
// transforms, and the series and the points axis that the main interface answers with.

#include <vector>

#include "engine/ChartCustomModel.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChartAxis.h"
#include "module/ProcessServices.h"
#include "paint/AnimationTransform.h"
#include "paint/ChartAnimationState.h"
#include "paint/ChartAreasLayout.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartPaintSlots.h"
#include "paint/DrawableText.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

// An automatic title font goes straight to the version's default; unlike an item's or a scale's
// font, it does not pass through the plot area's. The legend's font below behaves the same way.
HRESULT ChartPaintSlots::titleFont(grphcs::IGraphics* target, core::KyLogFont& out) const {
  return makeFont(target, replaceAutomaticFont(props().TitleAreaFont), 0.0, out);
}

HRESULT ChartPaintSlots::legendFont(grphcs::IGraphics* target, core::KyLogFont& out) const {
  return makeFont(target, replaceAutomaticFont(props().LegendAreaFont), 0.0, out);
}

tql::WString ChartPaintSlots::titleText() const {
  return drawableText(props().TitleText.selectString(currentLanguage()));
}

const AreaPlacementHolder& ChartPaintSlots::titleArea() const {
  return areasLayout().titleHolder();
}
const AreaPlacementHolder& ChartPaintSlots::legendArea() const {
  return areasLayout().legendHolder();
}
const AreaPlacementHolder& ChartPaintSlots::plotArea() const { return areasLayout().plotHolder(); }

// Has to use the same condition as displayedSeries: a caller counts here and then asks there, and
// the two would disagree on the range if only one of them used the calculation's order.
int32_t ChartPaintSlots::displayedSeriesCount() const {
  const ChartCalculator& calculation = paintCalculation();
  if (calculation.summarySeriesShown || calculation.seriesHidden)
    return calculation.displaySeriesCount;
  return seriesCountInUse();
}

// Turns a display position into a series record, or null when out of range. If series 1 of 0 to 2
// is hidden, the order is 0, 2 and position 1 gives series 2. The pointer leads into the data set
// in use and is not the caller's to free.
const SeriesData* ChartPaintSlots::displayedSeries(int32_t displayIndex) const {
  const ChartCalculator& calculation = paintCalculation();
  int32_t index = displayIndex;
  // -1 asks for the summary series directly and must skip the order, where it would be rejected as
  // out of range.
  if (index != -1 && (calculation.summarySeriesShown || calculation.seriesHidden)) {
    const std::vector<int32_t>& order = calculation.displayOrder;
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= order.size()) return nullptr;
    index = order[static_cast<std::size_t>(index)];
  }
  // Also reached with a negative entry of the order: with the order 0, 1, -1, position 2 gives the
  // summary series.
  if (index < 0) return &dataSets().inUse().Summary;
  // Checked after the mapping too, so an entry of the order beyond the series in use gives null
  // instead of a read past the end.
  if (index >= seriesCountInUse()) return nullptr;
  return &dataSets().inUse().Series[index];
}

// 1 connects the points and 0 leaves it to the chart type, which connects all but scatter and
// bubble charts. Any other value means not connected.
bool ChartPaintSlots::pointsConnected() const {
  if (props().PointsConnection == 1) return true;
  if (props().PointsConnection != 0) return false;
  return !isScatterOrBubbleType(chartTypeOf(props().ChartType));
}

// 2 reverses the legend for every type. Only 0 lets the type decide, and only from 8.3.10 on; all
// other settings keep the order.
bool ChartPaintSlots::legendOrderReversed() const {
  using enum ChartType;
  if (props().SeriesOrderInLegend == 2) return true;
  if (props().SeriesOrderInLegend != 0 || compatibilityVersion() < kVersion8_3_10) return false;
  switch (chartTypeOf(props().ChartType)) {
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
      // The version is at least 8.3.10 at this point, so a points order of 0 already counts as top
      // down and the legend is not reversed; neither is it for 1. Any other points order reverses
      // it.
      return !isBarPointsOrderTopDown();
    default:
      return false;
  }
}

// No value means there is no host to ask, which a caller can tell apart from a width of 0.
std::optional<int32_t> ChartPaintSlots::hostScrollBarWidth() const {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (!extension) return std::nullopt;
  return extension->getVerticalScrollBarWidth();
}

std::optional<int32_t> ChartPaintSlots::customLegendHeadingHeight() const {
  ChartCustomModel* model = customModel();
  if (!model) return std::nullopt;
  // Starts at 0, so a model that writes no height gives 0, while a missing model gives no value at
  // all.
  int32_t heading = 0;
  model->getHeadingHeight(0, &heading);
  return heading;
}

// No value covers two cases the caller cannot tell apart: there is no model, or the model did not
// lay out the labels. Heights it may have written before refusing are dropped.
std::optional<std::array<int32_t, 3>> ChartPaintSlots::customPointLabelHeights(
    bool temporary, double categoryWidth) const {
  std::array<int32_t, 3> heights{};
  ChartCustomModel* model = customModel();
  if (!model ||
      !model->layoutPointLabels(temporary, categoryWidth, &heights[0], &heights[1], &heights[2]))
    return std::nullopt;
  return heights;
}

void ChartPaintSlots::animationTransform(int32_t series, int32_t point,
                                         AnimationTransform& out) const {
  // Reset first, so that without an animation the caller gets the default transform and not what
  // the variable held before.
  out = AnimationTransform();
  if (ChartAnimationState* animation = m_paint.animation())
    animation->computeTransform(series, point, out);
}

bool ChartPaintSlots::isAnimationAtStart() const {
  return m_paint.animation() && m_paint.animation()->isAtStart();
}

// Unlike the heading height, a missing model counts as 0 here, so the result can be added without
// a test.
int32_t ChartPaintSlots::customLegendExtraHeight(bool temporary) const {
  ChartCustomModel* model = customModel();
  if (!model) return 0;
  int32_t height = 0;
  model->legendExtraHeight(temporary, &height);
  return height;
}

void ChartPaintSlots::paintCustomLegendExtra(bool temporary, grphcs::IGraphics* target,
                                             const core::Rect& rect, bool recordRegions,
                                             bool monochrome) const {
  if (ChartCustomModel* model = customModel())
    model->paintLegendExtra(temporary, target, rect.left, rect.top, rect.right, rect.bottom,
                            recordRegions, monochrome);
}

// Looks up the renderer for the current chart type on each call. The result can be empty and has
// to be tested, as finishTypeRenderer does.
TypeRendererRef ChartPaintSlots::findTypeRenderer() const {
  return paintState().typeRendererFor(props().ChartType);
}


const core::Rect& ChartPaintSlots::chartRect() const { return areasLayout().bounds(); }

int32_t ChartPaintSlots::getSeriesCount() { return displayedSeriesCount(); }

// Takes a display position, in step with getSeriesCount. getRenderSeries does not go through the
// display order, so the two indexes are not interchangeable once series are hidden or the summary
// is shown.
const SeriesData* ChartPaintSlots::getSeries(int32_t displayIndex) {
  return displayedSeries(displayIndex);
}

const SeriesData* ChartPaintSlots::getRenderSeries(int32_t series) { return renderSeries(series); }

// The index found belongs to getRenderSeries, not to getSeries. An unknown id gives null.
const SeriesData* ChartPaintSlots::getRenderSeriesById(int64_t seriesId) {
  int32_t index = 0;
  return findSeriesIndexById(seriesId, index) ? getRenderSeries(index) : nullptr;
}

bool ChartPaintSlots::getPointAxisNumeric(int32_t point, core::Numeric& out) {
  return calculator().getPointAxisNumeric(point, out);
}

// Drops the success flag. A caller that must tell a missing number from a real one needs
// getPointAxisNumeric.
core::Numeric ChartPaintSlots::getPointValueAsNumber(int32_t point) {
  core::Numeric number;
  getPointAxisNumeric(point, number);
  return number;
}

GaugeQualityBandsView ChartPaintSlots::gaugeQualityBands() const {
  return com::queryInterface<IGaugeQualityBandCollection>(subObjects().gaugeQualityBands()).get();
}

ReferenceCollectionView ChartPaintSlots::referenceCollection(ReferenceCollectionRole role) const {
  // Has no default branch, so compilers that check switches over enumerations can point out a new
  // role. The Interactive roles read the collections kept as Overlay.
  switch (role) {
    case ReferenceCollectionRole::ValuesLines:
      return subObjects().references(SubObjectReferences::ValuesLines);
    case ReferenceCollectionRole::ValuesBands:
      return subObjects().references(SubObjectReferences::ValuesBands);
    case ReferenceCollectionRole::PointsLines:
      return subObjects().references(SubObjectReferences::PointsLines);
    case ReferenceCollectionRole::PointsBands:
      return subObjects().references(SubObjectReferences::PointsBands);
    case ReferenceCollectionRole::InteractivePointBands:
      return subObjects().references(SubObjectReferences::OverlayPointBands);
    case ReferenceCollectionRole::InteractivePointLines:
      return subObjects().references(SubObjectReferences::OverlayPointLines);
    case ReferenceCollectionRole::InteractiveValueLines:
      return subObjects().references(SubObjectReferences::OverlayValueLines);
  }
  // Reached only by a value outside the roles handled above.
  return nullptr;
}

// Without a values axis the base is a default Numeric, so callers need not test for the axis.
core::Numeric ChartPaintSlots::baseValue() const {
  return subObjects().valuesAxis() ? subObjects().valuesAxis()->getBaseValue() : core::Numeric();
}

core::Numeric ChartPaintSlots::pointsAxisBaseValue() const {
  return subObjects().pointsAxis() ? subObjects().pointsAxis()->getBaseValue() : core::Numeric();
}

}  // namespace chart
