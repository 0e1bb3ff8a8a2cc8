/*
 * Keeps the drawing elements, labels and trend lines of one series and hands them out for drawing,
 * hit testing, highlighting and value editing. Most changes just clear the laid-out flag, and the
 * next collectElements with a target does the layout. Points are addressed by index throughout:
 * the element list, the labels and the point sets share that index. A point's look comes from the
 * series' style, changed either by the state of the whole series or by the point's membership in
 * one of two sets, which also decide its z order.
 */
#include "render_model/PointViewBase.h"

#include <algorithm>

#include "engine/ChartProperties.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ChartValueData.h"
#include "engine/SeriesData.h"
#include "module/ColorShading.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartSource.h"
#include "paint/ColorBlend.h"
#include "render_model/AreaStyleBlock.h"
#include "render_model/ElementOutline.h"
#include "render_model/PlotSeriesHost.h"
#include "render_model/PointLabelView.h"
#include "render_model/ScaleView.h"
#include "render_model/SeriesDescription.h"
#include "render_model/SeriesView.h"
#include "render_model/ShapeElement.h"
#include "render_model/TrendLineView.h"

namespace chart {

namespace {

constexpr uint8_t kWhite = 255;
constexpr uint8_t kGrey = 200;
constexpr float kDimmedWeight = 0.6f;
constexpr float kGreyedWeight = 1.0f;
constexpr float kEmphasisWeight = 0.4f;
constexpr int32_t kEmphasisDarkening = 30;
constexpr float kEmphasisPenWidth = 2.0f;
/// Edit modes of a value cell, a series and the chart: 0 defers to the next level.
constexpr int32_t kDeferEdit = 0;
constexpr int32_t kAllowEdit = 1;

}  // namespace

// Shares ownership of the element, so the outline can still be painted after the view has replaced
// its elements. The pen is opaque black.
PointOutline::PointOutline(std::shared_ptr<ShapeElement> element) : m_element(std::move(element)) {
  m_style.pen().color = 0xFF000000u;
}

// The width serves both as the pen's width and as the line-width scale of a fresh context; the
// context's other fields keep their defaults.
void PointOutline::paint(grphcs::IGraphics* target, double width) {
  if (!m_element) return;
  m_style.pen().width = static_cast<float>(width);
  RenderTransform context;
  context.target = target;
  context.lineWidthScale = width;
  paintElementInStyle(m_element.get(), m_style, context);
}

PointViewBase::PointViewBase(SeriesView* owner) : m_owner(owner) {}

PointViewBase::~PointViewBase() = default;

// Appends raw pointers that the view's own members keep alive, so they must not be used after the
// elements are replaced. Without a target no layout happens: the elements of the last layout are
// handed out and the flag stays clear.
void PointViewBase::collectElements(const RenderTransform& context,
                                    std::vector<ShapeElement*>& elements, bool withChildren) {
  if (!m_laidOut && context.target) layout(context);
  if (m_owner->isShown()) {
    if (const std::shared_ptr<ShapeElement> series = seriesElement())
      elements.push_back(series.get());
    // Entries may be null, for instance for a point drawn as part of a run; appendPointRuns adds
    // the runs.
    for (const auto& element : m_elements)
      if (element) elements.push_back(element.get());
    appendPointRuns(elements);
    if (withChildren)
      m_labels.forEach([&](std::size_t, const std::shared_ptr<PointLabelView>& label) {
        if (label) label->collectElements(context, elements);
      });
  }
  // Trend lines are drawn whether the series is shown or not.
  for (const auto& trend : m_trendLines) trend->collectElements(context, elements);
}

// Matches views to trend lines by position: existing views are given the item now at their place,
// surplus ones are dropped by the resize, and the empty slots it adds get new views.
void PointViewBase::syncTrendLines() {
  ITrendlines* lines = m_owner->trendlines();
  if (!lines || lines->count() == 0) {
    m_trendLines.clear();
    return;
  }
  m_trendLines.resize(lines->count());
  for (uint32_t k = 0; k < lines->count(); ++k) {
    std::shared_ptr<TrendLineView>& view = m_trendLines[k];
    if (!view)
      view = std::make_shared<TrendLineView>(m_owner, lines->item(k));
    else
      view->setItem(lines->item(k));
  }
}

// The pointer position plays no part here; the index alone decides.
bool PointViewBase::valueEditTarget(int32_t index, const PointF&, ValueEditTarget& out) {
  return dragItemRef(index, out);
}

void PointViewBase::fillLegendEntry(AreaStyleBlock& block) const {
  block.text = m_owner->title();
  block.item = ChartItemRef().setSeries(m_owner->key());
  block.order = 0;
  block.markerKind = 1;
  block.markerStyle = m_owner->seriesStyle();
  // The state's colour comes first and the highlight darkens the result, so a highlighted entry of
  // a dimmed series shows both.
  applyStateToStyle(block.markerStyle);
  if (m_highlighted) {
    shadeColorDarker(block.markerStyle.pen().color, kEmphasisDarkening);
    // Forces full opacity, so that a transparent pen shows as well.
    block.markerStyle.pen().color |= 0xFF000000u;
    block.markerStyle.pen().width = kEmphasisPenWidth;
  }
  block.hasLine = false;
  applyStateToText(block);
}

// The base has no geometry to search and leaves both outputs untouched.
bool PointViewBase::nearestPoint(const PointF&, PointF&, ChartItemRef&) const { return false; }

// Goes further than clearing the flag, as the setters for highlight and selection do: the plot's
// labels are reset and the trend lines drop their models.
void PointViewBase::invalidate() {
  m_laidOut = false;
  if (PlotSeriesHost* plot = m_owner->owner()) plot->resetLabels();
  for (const auto& trend : m_trendLines) trend->dropModel();
}

// Elements and labels are reordered by the same map, so that a point and its label keep a common
// index.
void PointViewBase::remapPoints(const std::vector<int32_t>& order) {
  remapEntries(m_elements, order);
  m_labels.remap(order);
}

void PointViewBase::setState(int32_t state) {
  if (state == m_state) return;
  m_state = state;
  invalidateLayout();
  for (const auto& trend : m_trendLines) trend->invalidate();
}

// The sets are allocated at the first addition; code that merely reads or clears them must allow
// for a null m_sets.
PointViewBase::PointSets& PointViewBase::pointSets() {
  if (!m_sets) m_sets = std::make_unique<PointSets>();
  return *m_sets;
}

// The hook runs just for a point that was not yet in the set, so a repeated call has no effect.
void PointViewBase::addToSet1(int32_t index) {
  if (pointSets().set1.insert(index).second) onSet1Added(index);
}

// The set is emptied before the hooks run. A hook that asks for the point's style or z order thus
// finds it outside the set, and one that adds points does not disturb the loop.
void PointViewBase::clearSet1() {
  if (!m_sets) return;
  std::unordered_set<int32_t> former;
  former.swap(m_sets->set1);
  for (const int32_t index : former) onSet1Removed(index);
}

void PointViewBase::addToSet2(int32_t index) {
  if (pointSets().set2.insert(index).second) onSet2Added(index);
}

// Emptied before the hooks run, as in clearSet1.
void PointViewBase::clearSet2() {
  if (!m_sets) return;
  std::unordered_set<int32_t> former;
  former.swap(m_sets->set2);
  for (const int32_t index : former) onSet2Removed(index);
}

// An unchanged value returns early and so does not cost a layout.
void PointViewBase::setHighlighted(bool highlighted) {
  if (highlighted == m_highlighted) return;
  m_highlighted = highlighted;
  m_laidOut = false;
}

void PointViewBase::setSelected(bool selected) {
  if (selected == m_selected) return;
  m_selected = selected;
  m_laidOut = false;
}

// Ending an edit does not allocate the sets when none exist.
void PointViewBase::setEditing(int32_t index, bool editing) {
  if (editing)
    pointSets().editing.insert(index);
  else if (m_sets)
    m_sets->editing.erase(index);
}

void PointViewBase::hitTest(const core::Rect& rect, std::vector<ChartItemRef>& out) const {
  const grphcs::RectF area{static_cast<float>(rect.left), static_cast<float>(rect.top),
                           static_cast<float>(rect.right - rect.left),
                           static_cast<float>(rect.bottom - rect.top)};
  // Point by point, whether a point's element is its own or its part of the run.
  const ShapeElement* run = pointRun();
  const std::size_t parts = run ? run->partCount() : 0;
  std::size_t k = 0;
  // The last part's index bounds the loop, which relies on the parts being in ascending point
  // order: if the last part belongs to point 9, at least 10 points are visited.
  const std::size_t count =
      parts == 0 ? m_elements.size()
                 : std::max(m_elements.size(),
                            static_cast<std::size_t>(run->part(parts - 1)->itemRef().second) + 1);
  for (std::size_t i = 0; i < count; ++i) {
    const ShapeElement* element = i < m_elements.size() ? m_elements[i].get() : nullptr;
    // The point's own element takes precedence over its part. With own elements at 0 and 2 and
    // parts for 1, 2 and 3, point 1 uses its part, point 2 its element, and at point 3 the loop
    // skips the unused part for 2. The cursor moves forward only, so the parts are walked once.
    if (!element) {
      while (k < parts && run->part(k)->itemRef().second < static_cast<int64_t>(i)) ++k;
      if (k < parts && run->part(k)->itemRef().second == static_cast<int64_t>(i))
        element = run->part(k++);
    }
    // An element without an item reference is not reported, even if it is hit.
    if (element && element->intersects(area) && element->itemRef().kind != ChartItemRef::None)
      out.push_back(element->itemRef());
  }
}

// Null both for an index past the end and for a point without an element of its own.
std::shared_ptr<ShapeElement> PointViewBase::pointElement(std::size_t i) const {
  return i < m_elements.size() ? m_elements[i] : nullptr;
}

void PointViewBase::addOutline(const ChartItemRef& item,
                               std::vector<std::unique_ptr<PointOutline>>& out) const {
  const int64_t index = item.second;
  if (index < 0) return;
  if (std::shared_ptr<ShapeElement> element = pointElement(static_cast<std::size_t>(index)))
    out.push_back(std::make_unique<PointOutline>(std::move(element)));
}

// A value item selects its point's element and a series item the series' element; other kinds, or
// a missing element, add nothing.
void PointViewBase::highlightElement(const ChartItemRef& item,
                                     std::vector<std::shared_ptr<ShapeElement>>& out) const {
  std::shared_ptr<ShapeElement> element;
  if (item.kind == ChartItemRef::Value) {
    if (item.second < 0) return;
    element = pointElement(static_cast<std::size_t>(item.second));
  } else if (item.kind == ChartItemRef::Series) {
    element = seriesElement();
  }
  if (element) out.push_back(std::make_shared<ElementOutline>(std::move(element)));
}

// A missing scale leaves the matching output field as the caller set it.
void PointViewBase::describeSeries(SeriesDescription& out) const {
  out.seriesIndex = m_owner->seriesIndex();
  out.colour = m_owner->defaultPointStyle().brush().color;
  if (const ScaleView* values = m_owner->valueScale()) out.valueScale = values->scaleKey().first;
  if (const ScaleView* points = m_owner->pointScale()) out.pointScale = points->scaleKey().first;
  out.stackName = m_owner->stackName();
  out.stackMode = m_owner->stackMode();
  out.shapeCode = m_owner->seriesKind() != SeriesView::Line ? 4 : 1;
  out.shown = m_owner->isShown();
}

void PointViewBase::appendDrawnPoints(std::vector<DrawnPoint>&) const {}

// Needs an element for the point, a series index other than -1 and a value in the series data. The
// output is written just on success.
bool PointViewBase::dragItemRef(int32_t index, ValueEditTarget& out) const {
  if (index < 0 || !pointElement(static_cast<std::size_t>(index))) return false;
  if (m_owner->seriesIndex() == -1) return false;
  const SeriesData* series = m_owner->renderSeries();
  if (!series || static_cast<std::size_t>(index) >= series->Values.size()) return false;
  // The first level that does not defer decides: 0 for the value, 0 for the series and 1 for the
  // chart allow the edit, while a value's own mode other than 0 and 1 refuses it whatever the
  // chart says.
  int32_t mode = series->Values[static_cast<std::size_t>(index)].getEditMode();
  if (mode == kDeferEdit) mode = series->ValuesEditMode;
  if (mode == kDeferEdit) mode = m_owner->chart()->properties().ValuesEditMode;
  if (mode != kAllowEdit) return false;
  out.item = ChartItemRef{ChartItemRef::Value, m_owner->key(), index};
  return true;
}

uint32_t PointViewBase::applyStateToColour(uint32_t colour) const {
  if (m_state == Dimmed) return blend_color(colour, kWhite, kDimmedWeight);
  if (m_state == Greyed) return blend_color(colour, kGrey, kGreyedWeight);
  return colour;
}

void PointViewBase::applyStateToStyle(DrawStyle& style) const {
  style.pen().color = applyStateToColour(style.pen().color);
  style.brush().color = applyStateToColour(style.brush().color);
}

void PointViewBase::applyStateToText(AreaStyleBlock& block) const {
  // The shared look stays shared unless the state recolours it.
  const DrawStyle& shared = block.textStyle();
  const uint32_t pen = applyStateToColour(shared.pen().color);
  const uint32_t brush = applyStateToColour(shared.brush().color);
  // Recolouring would change nothing, so the block is not given a look of its own.
  if (pen == shared.pen().color && brush == shared.brush().color) return;
  DrawStyle own = shared;
  own.pen().color = pen;
  own.brush().color = brush;
  block.setTextLook(own, block.font());
}

DrawStyle PointViewBase::buildPointStyle(int32_t index, bool inSet1, bool inSet2) const {
  const DrawStyle& own = m_owner->pointStyle(index);
  // Takes over the pen and the brush's colour; the result is a copy, so the changes below do not
  // reach the series' style.
  DrawStyle style(own.pen(), own.brush().color);
  // The state applies just to points outside both sets, so members of a set keep their colours
  // apart from the series when it is dimmed or greyed.
  if (!inSet1 && !inSet2) {
    applyStateToStyle(style);
    return style;
  }
  if (inSet2) {
    shadeColorDarker(style.pen().color, kEmphasisDarkening);
    style.pen().color |= 0xFF000000u;
    style.pen().width = kEmphasisPenWidth;
  }
  // Runs after the darkening, so a point in both sets gets the wide pen and a blend of the already
  // darkened pen colour.
  if (inSet1) blend_style_colors(style, kWhite, kEmphasisWeight);
  return style;
}

// A set's offset replaces the series' offset and is not added to it. At base 100 in a selected
// series, a set 1 point gets 140, a set 2 point 120 and the others 130.
int32_t PointViewBase::zOrderForPoint(int32_t base, int32_t index) const {
  if (inSet1(index)) return base + 40;
  if (inSet2(index)) return base + 20;
  return zOrder(base);
}

// The first match wins: a selected series that is also dimmed gets +30, not +20.
int32_t PointViewBase::zOrder(int32_t base) const {
  if (m_selected) return base + 30;
  if (m_highlighted) return base + 10;
  if (m_state == Dimmed) return base - 10;
  if (m_state == Greyed) return base - 20;
  return base;
}

// Updates one point in place, animating to its new style. Before a layout there is nothing to do,
// as the pending one covers the point; a point without an element of its own makes the whole view
// lay out again.
void PointViewBase::refreshPoint(int32_t index) {
  if (!m_laidOut) return;
  if (index < 0 || static_cast<std::size_t>(index) >= m_elements.size() ||
      !m_elements[static_cast<std::size_t>(index)]) {
    m_laidOut = false;
    return;
  }
  ShapeElement& element = *m_elements[static_cast<std::size_t>(index)];
  element.animateDrawStyleTo(pointStyle(index));
  element.setZValue(zOrderForPoint(baseZOrder(), index));
}

// Creates the label on first use; a label that exists is given the series' current label area,
// which may have changed since. The index must not be negative, as it is converted to an unsigned
// slot number.
PointLabelView& PointViewBase::pointLabel(int32_t index) {
  std::shared_ptr<PointLabelView>& slot = m_labels.slot(static_cast<std::size_t>(index));
  if (!slot)
    slot = makeLabel(index);
  else
    slot->setLabelArea(m_owner->labelArea(index));
  return *slot;
}

// Null while the series has no plot.
ViewContext* PointViewBase::context() const {
  PlotSeriesHost* plot = m_owner->owner();
  return plot ? plot->viewContext() : nullptr;
}

}  // namespace chart
