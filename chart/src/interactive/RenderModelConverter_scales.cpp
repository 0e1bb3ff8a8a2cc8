// The point scale, the value scale and the additional value scale of the plot-area view, the
// series attached to them, and the mapping of the previous categories onto the current points.
#include "interactive/RenderModelConverter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/PointData.h"
#include "interactive/AreaViewHolder.h"
#include "interactive/TextQueues.h"
#include "render_model/CircularScaleElement.h"
#include "render_model/PlotAreaView.h"
#include "render_model/PointScale.h"
#include "render_model/ScaleElement.h"
#include "render_model/SeriesView.h"

namespace chart {

namespace {

/// Types passed to PlotAreaView::scaleView.
constexpr int32_t kValueScaleType = 0;
constexpr int32_t kPointScaleType = 1;
/// ChartSpaceMode: 0 None, 2 Full.
constexpr int32_t kSpaceNone = 0;
constexpr int32_t kSpaceFull = 2;
/// BarChartPointsOrder: 2 BottomToTop.
constexpr int32_t kBottomToTop = 2;
// This depth and the next one are the fallbacks handed to depthOr, for straight scales and for pie
// and donut scales.
constexpr int32_t kDefaultScaleDepth = 10;
constexpr int32_t kDefaultPieScaleDepth = 50;
constexpr double kPi = 3.141592653589793;

// Null when the scale draws with another kind of element, such as the circular ones of pies, so
// each caller tests the result before use.
ScaleElement* straightElement(ScaleView& scale) {
  return dynamic_cast<ScaleElement*>(scale.drawElement().get());
}

void setSide(ScaleView& scale, int32_t side) {
  if (ScaleElement* element = straightElement(scale)) element->setSide(side);
}

void configure(ScaleView& scale, int32_t kind, bool reversed) {
  scale.setScaleKind(kind);
  scale.setReversed(reversed);
}

// This is a range test: it relies on the numbers from Column to Pie3D belonging to filled kinds
// alone, so a new kind numbered in between would count as filled too.
bool isFilledKind(int32_t kind) { return kind >= SeriesView::Column && kind <= SeriesView::Pie3D; }
bool is3DKind(int32_t kind) { return kind == SeriesView::Column3D || kind == SeriesView::Pie3D; }

}  // namespace

// Matches by label text: entry j holds the position that point j's label had in the old scale, or
// -1. Old labels A, B, C and current points C, A, D give 2, 0, -1. buildScales hands the result to
// the point scale's element, so this has to run before it, while the old labels can still be read.
void RenderModelConverter::mapPreviousCategories(const AreaViewHolder& owner) {
  m_previousCategoryIndex.clear();
  const PlotAreaView* plot = owner.plotAreaView();
  const PointScale* scale =
      plot ? dynamic_cast<const PointScale*>(plot->findScaleView(kPointsScaleKey)) : nullptr;
  // Returning here leaves the map empty, which is also the result when no label matches.
  if (!scale || !scale->hasCategories()) return;
  // The queues hold views of the labels.
  const std::vector<tql::WString> old = scale->categoryLabels();
  TextQueues positions(old.size(), [&old](std::size_t k) { return old[k].view(); });
  const int32_t count = pointCount();
  // Sized by the points in use and filled with -1 first, so a point without a record counts as
  // new.
  m_previousCategoryIndex.assign(static_cast<std::size_t>(count), -1);
  const tql::WString lang = language();
  bool anyFound = false;
  for (int32_t j = 0; j < count; ++j) {
    const PointData* record = point(j);
    if (!record) continue;
    const std::size_t position = positions.take(record->getText(lang.view()).view());
    if (position == TextQueues::kNone) continue;
    m_previousCategoryIndex[static_cast<std::size_t>(j)] = static_cast<int32_t>(position);
    anyFound = true;
  }
  // A map of nothing but -1 says no more than an empty one, so both cases reach the element in the
  // same form.
  if (!anyFound) m_previousCategoryIndex.clear();
}

// Runs after the series views are filled and styled: fillSeriesData records which series use the
// additional axis, and styling sets the kinds and visibility that decide 3D and point placement
// below.
void RenderModelConverter::buildScales(PlotAreaView& view) {
  std::shared_ptr<ScaleView> pointScale = view.scaleView(kPointsScaleKey, kPointScaleType);
  pointScale->setPointPlacement(0);
  pointScale->setAuxFlag(false);
  PointScale& points = static_cast<PointScale&>(*pointScale);

  // With an active point the scale gets that point's category alone, matching the single value
  // fillSeriesData then stores: active point 3 gives the range 3 to 4, end excluded.
  int32_t first = 0;
  int32_t end = pointCount();
  if (const std::optional<int32_t> active = activePoint()) {
    first = *active;
    end = *active + 1;
  }
  // Default titles are kept as their parts: a million of them make no text each.
  CategoryList categories;
  const tql::WString lang = language();
  for (int32_t j = first; j < end; ++j) {
    const PointData* record = point(j);
    // Such a point adds neither a label nor an item, so the two lists stay in step.
    if (!record) continue;
    PointTitle::NumberedParts title;
    if (record->Text.numberedParts(title))
      categories.appendNumbered(*title.word, title.number, title.bracketed);
    else
      categories.appendLabel(record->getText(lang.view()));
    categories.appendItem(ChartItemRef{ChartItemRef::Point, record->Id, 0});
  }
  points.setCategories(std::move(categories));
  points.passToElement(m_previousCategoryIndex);
  // The gap is 0 for None, 0.5 for Full and one third for any other mode.
  const int32_t space = props().SpaceMode;
  points.setGapFraction(space == kSpaceNone ? 0.0 : space == kSpaceFull ? 0.5 : 1.0 / 3.0);

  std::shared_ptr<ScaleView> valueScale = view.scaleView(kValuesScaleKey, kValueScaleType);
  valueScale->setPointPlacement(0);
  valueScale->setAuxFlag(true);
  std::shared_ptr<ScaleView> additional;
  // The additional scale is requested when a series uses it or when the chart shows it regardless.
  // Otherwise the pointer stays null, which the code below tests.
  const bool additionalShown = additionalScaleShown();
  if (m_usesAdditionalAxis || additionalShown) {
    additional = view.scaleView(kAdditionalValuesScaleKey, kValueScaleType);
    additional->setPointPlacement(0);
    additional->setAuxFlag(false);
  }

  // One shown 3D series turns every scale of the view 3D, while a hidden one has no effect. The
  // flag is set before the depths are given out, because those loops skip scales that are not 3D.
  bool is3D = false;
  for (SeriesView* series : convertedSeriesViews(view))
    if (series->isShown() && is3DKind(series->seriesKind())) is3D = true;
  for (const auto& scale : view.scaleViews()) scale->set3D(is3D);

  const ChartType type = chartTypeOf(chartType());
  if (isPieOrDonutType(type)) {
    configurePieScales(view, *pointScale, *valueScale);
    const int32_t depth = depthOr(kDefaultPieScaleDepth);
    for (const auto& scale : view.scaleViews()) {
      if (!scale->is3D()) continue;
      ScaleDrawElement* element = scale->drawElement().get();
      if (auto* angular = dynamic_cast<AngularScaleElement3D*>(element))
        angular->setDepth(depth);
      else if (auto* radial = dynamic_cast<RadialScaleElement3D*>(element))
        radial->setDepth(depth);
    }
  } else {
    // Bars swap the roles of the two directions: points run vertically and values horizontally.
    // Only here can the point scale be reversed, by the bar points order setting.
    if (isBarType(type)) {
      configure(*pointScale, ScaleView::kVertical, props().BarChartPointsOrder == kBottomToTop);
      configure(*valueScale, ScaleView::kHorizontal, false);
      setSide(*pointScale, ScaleElement::kLeft);
      setSide(*valueScale, ScaleElement::kBottom);
      if (additional) configure(*additional, ScaleView::kHorizontal, false);
    } else {
      // The additional scale goes on the right, opposite the main value scale, and shares its
      // direction and reversal.
      configure(*pointScale, ScaleView::kHorizontal, false);
      configure(*valueScale, ScaleView::kVertical, true);
      setSide(*pointScale, ScaleElement::kBottom);
      setSide(*valueScale, ScaleElement::kLeft);
      if (additional) {
        configure(*additional, ScaleView::kVertical, true);
        setSide(*additional, ScaleElement::kRight);
      }
    }
    const int32_t depth = depthOr(kDefaultScaleDepth);
    for (const auto& scale : view.scaleViews())
      if (scale->is3D())
        if (ScaleElement* element = straightElement(*scale)) element->setDepth(depth);
  }

  // Fetched once for the attachments, so both scales can reserve room for all of them first.
  const std::vector<SeriesView*> converted = convertedSeriesViews(view);
  valueScale->reserveSeries(converted.size());
  pointScale->reserveSeries(converted.size());
  for (SeriesView* series : converted) {
    // The set holds series ids stored by fillSeriesData, so a view's key has to be its series' id
    // for this lookup to find it.
    ScaleView* values = additional && m_additionalAxisSeries.count(series->key())
                            ? additional.get()
                            : valueScale.get();
    // The link is made in both directions, with the same number on each side: 1 for the value
    // scale, 0 for the point scale. Changing one call without its partner would leave series and
    // scale disagreeing.
    series->setValueScale(values, 1);
    values->attachSeries(series, 1);
    series->setPointScale(pointScale.get(), 0);
    pointScale->attachSeries(series, 0);
    // A single shown column or pie series moves the shared point scale from placement 0, set at
    // the top, to slots. Lines alone keep placement 0.
    if (series->isShown() && isFilledKind(series->seriesKind()))
      pointScale->setPointPlacement(ScaleView::kSlotPlacement);
  }
  // A scale that is shown but has no series attached has no values to take a range from, so it is
  // linked to the main value scale's key. This can be tested only after the attachments above.
  if (additionalShown && additional && additional->seriesPairs().empty()) {
    const ScaleKey followed = valueScale->scaleKey();
    additional->setLinkedKey(followed.first, followed.second);
  }
}

// Points become the radius and values the angle. The inner radius setting is a percentage, so 50
// gives a hole fraction of 0.5; a pie has none.
void RenderModelConverter::configurePieScales(PlotAreaView& view, ScaleView& pointScale,
                                              ScaleView& valueScale) {
  const ChartType type = chartTypeOf(chartType());
  configure(pointScale, ScaleView::kRadial, false);
  if (RadialScaleElement* radial =
          dynamic_cast<RadialScaleElement*>(pointScale.drawElement().get()))
    radial->setHoleFraction(isDonutType(type) ? props().DonutChartInnerRadius / 100.0 : 0.0);
  configure(valueScale, ScaleView::kAngular, false);

  const std::optional<int32_t>* beginSetting = &props().BeginAngle;
  const std::optional<int32_t>* endSetting = &props().EndAngle;
  // Unset angles give the full circle from 0 to 360 degrees. The 64-bit type keeps the difference
  // of two extreme 32-bit settings from overflowing.
  const int64_t begin = beginSetting && beginSetting->has_value() ? **beginSetting : 0;
  int64_t end = endSetting && endSetting->has_value() ? **endSetting : 360;
  // Limits the sweep to one turn and keeps its direction: 90 to 600 becomes 90 to 450, and 0 to
  // -500 becomes 0 to -360.
  if (std::llabs(end - begin) > 360) end = end > begin ? begin + 360 : begin - 360;
  const float startAngle = static_cast<float>(static_cast<double>(begin) * kPi / 180.0);
  const float endAngle = static_cast<float>(static_cast<double>(end) * kPi / 180.0);
  // The radial and the angular scale both carry an arc, so each circular element gets the same
  // angles.
  for (const auto& scale : view.scaleViews()) {
    if (CircularScaleElement* circular =
            dynamic_cast<CircularScaleElement*>(scale->drawElement().get())) {
      circular->arc().setStartAngle(startAngle);
      circular->arc().setEndAngle(endAngle);
    }
  }
}

}  // namespace chart
