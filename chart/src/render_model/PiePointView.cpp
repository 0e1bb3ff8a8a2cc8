/*
 * Turns the points of one pie or ring series into slice shapes and gives them their labels. Once
 * both circular scales are there, layoutSlices reads each point's angles and radii from them,
 * applySliceGeometry animates the shape and stores an anchor with the final geometry, and
 * layoutLabels then hangs the labels on those anchors. A point has either a leader label or a rim
 * label, and m_labelKinds records which. Shapes and labels are kept between layouts and reused, so
 * changes animate from the state shown before.
 */
#include "render_model/PiePointView.h"

#include <cmath>
#include <cstdint>

#include "engine/IChartLabelArea.h"
#include "module/ModuleStatics.h"
#include "paint/HitRecord.h"
#include "render_model/CircularScaleElement.h"
#include "render_model/ScaleView.h"
#include "render_model/SeriesView.h"
#include "render_model/SliceEdgeLabelView.h"
#include "render_model/SliceLeaderLabelView.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

/// How far an exploded slice moves, as a share of the radius.
constexpr double kExplodeShare = 0.17;
/// Half the width of a ring position's band; neighbouring rings keep a small gap.
constexpr double kRingHalfWidth = 0.49;
constexpr int32_t kMaxLabels = 150;
constexpr int32_t kLabelZ = 16000;
constexpr int32_t kEditedLabelZ = 19000;
const SliceAnchor kNoAnchor{};

// Checks the kind as well as the type, so a scale whose element does not fit its role is treated
// as missing.
template <class Element>
const Element* circularElement(ScaleView* scale, int32_t kind) {
  if (!scale) return nullptr;
  auto* element = dynamic_cast<const Element*>(scale->drawElement().get());
  return element && element->circularKind() == kind ? element : nullptr;
}

}  // namespace

PiePointView::PiePointView(SeriesView* owner) : PointViewBase(owner) {}

PiePointView::~PiePointView() = default;

void PiePointView::collectElements(const RenderTransform& context,
                                   std::vector<ShapeElement*>& elements, bool withChildren) {
  PointViewBase::collectElements(context, elements, withChildren);
  // Rim labels join when children are asked for. The plot content asks without them and lets its
  // label layer add them.
  if (!withChildren || !owner()->isShown()) return;
  m_edgeLabels.forEach([&](std::size_t, const std::shared_ptr<SliceEdgeLabelView>& label) {
    if (label) label->collectElements(context, elements);
  });
}

void PiePointView::layout(const RenderTransform& context) {
  rememberContext(context);
  if (!owner()->isShown()) {
    // A hidden series counts as laid out at once; its shapes and labels are left untouched.
    setLaidOut();
    return;
  }
  const auto* radial = circularElement<RadialScaleElement>(owner()->pointScale(), 0);
  const auto* angular = circularElement<AngularScaleElement>(owner()->valueScale(), 1);
  // Left without setLaidOut, so the layout stays pending until both scales have a fitting element.
  if (!radial || !angular) return;
  if (layoutSlices(context, *radial, *angular)) setLaidOut();
}

bool PiePointView::layoutSlices(const RenderTransform& context, const RadialScaleElement& radial,
                                const AngularScaleElement& angular) {
  const int32_t n = owner()->pointCount();
  resizePoints(n);
  // Shrinking to nothing first drops the old anchors, so a point that has no slice this time
  // cannot keep a label at its former place.
  m_anchors.resize(0);
  m_anchors.resize(static_cast<std::size_t>(n));
  const core::Point centre = radial.center();
  for (int32_t i = 0; i < n; ++i) {
    const ValueCell ring = owner()->pointCell(i), end = owner()->valueCell(i),
                    start = owner()->startValue(i);
    if (!ring || !end || !start) {
      hideSlice(i);
      continue;
    }
    const float a0 = angular.valueToCoordinate(*start);
    const float a1 = angular.valueToCoordinate(*end);
    float inner = radial.ringStart(*ring);
    float outer = radial.valueToCoordinate(*ring + kRingHalfWidth);
    core::Point c = centre;
    // Just the last point of the series is moved out.
    if (i + 1 == n && m_exploded) {
      // With a radius of 100 the slice moves by 17 along its middle angle: at angle 0 the centre
      // goes 17 to the right, at a quarter turn 17 up, as y grows downwards and the sine is
      // subtracted.
      const double mid = (static_cast<double>(a0) + a1) * 0.5;
      const float d = static_cast<float>(radial.radius() * kExplodeShare);
      // A slice reaching the centre moves as a whole. A ring slice keeps its centre and gets both
      // radii enlarged by the same distance, so its band keeps its width.
      if (inner == 0.0f) {
        c.x += static_cast<int32_t>(std::lround(std::cos(mid) * d));
        c.y -= static_cast<int32_t>(std::lround(std::sin(mid) * d));
      } else {
        inner += d;
        outer += d;
      }
    }
    setSliceGeometry(context, i,
                     SliceGeometry{a0, a1 - a0, 1.0f, static_cast<float>(c.x),
                                   static_cast<float>(c.y), inner, outer});
  }
  // Needs the anchors that the loop above has stored.
  layoutLabels();
  return true;
}

// Entry k of order names the former index of point k and is negative for a new point. Labels and
// their kinds move along; the anchors do not, since the next layout builds them again.
void PiePointView::remapPoints(const std::vector<int32_t>& order) {
  PointViewBase::remapPoints(order);
  m_edgeLabels.remap(order);
  remapEntries(m_labelKinds, order);
  // A point that came new has no label yet, whatever class its entry names.
  for (std::size_t k = 0; k < order.size() && k < m_labelKinds.size(); ++k)
    if (order[k] < 0) m_labelKinds[k] = 2;
}

void PiePointView::setSliceGeometry(const RenderTransform&, int32_t index, const SliceGeometry& g) {
  applySliceGeometry(index, g, nullptr);
}

// Animates the slice of one point to g, making the shape first if there is none. The anchor takes
// g itself rather than a stage of the animation, so labels stand at their final place from the
// start.
void PiePointView::applySliceGeometry(int32_t index, const SliceGeometry& g, bool* created) {
  bool isNew = false;
  SliceShape& element = sliceElement(index, isNew);
  if (isNew) {
    // A new slice starts with no sweep at the angle where the slice before it ends, and opens from
    // there to its full width.
    SliceGeometry seed = g;
    seed.startAngle = growStartAngle(index);
    seed.sweep = 0.0f;
    element.setGeometry(seed);
  }
  if (mayTakeLabel(index))
    m_anchors.slot(static_cast<std::size_t>(index)) =
        SliceAnchor{static_cast<int32_t>(std::lroundf(g.centerX)),
                    static_cast<int32_t>(std::lroundf(g.centerY)),
                    g.innerRadius,
                    g.outerRadius,
                    g.startAngle,
                    g.endAngle(),
                    g.yScale};
  element.animateGeometryTo(g);
  if (created) *created = isNew;
}

SliceShape& PiePointView::sliceElement(int32_t index, bool& created) {
  std::shared_ptr<ShapeElement>& slot = m_elements[static_cast<std::size_t>(index)];
  created = !slot;
  if (created) slot = std::make_shared<SliceShape>();
  auto& slice = static_cast<SliceShape&>(*slot);
  // The animators are bound before the style and the geometry are set, since both may be animated.
  if (ViewContext* views = context()) {
    views->bindGeometryAnimator(slice, nullptr);
    views->bindStyleAnimator(slice, nullptr);
  }
  // A new shape takes its style at once; one already drawn fades over to it.
  if (created)
    slice.setDrawStyle(pointStyle(index));
  else
    slice.animateDrawStyleTo(pointStyle(index));
  slice.setVisible(true);
  slice.setHitTestable(true);
  slice.setItemRef(ChartItemRef{ChartItemRef::Value, owner()->key(), index});
  slice.setZValue(zOrderForPoint(baseZOrder(), index));
  return slice;
}

// The shape stays in its slot and fades to the default style, so it can be used again when the
// point gets a value. A point without a shape needs nothing.
void PiePointView::hideSlice(int32_t index) {
  if (SliceShape* shape = slice(index)) shape->animateDrawStyleTo(defaultDrawStyle());
}

SliceShape* PiePointView::slice(int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_elements.size()) return nullptr;
  return static_cast<SliceShape*>(m_elements[static_cast<std::size_t>(index)].get());
}

std::optional<float> PiePointView::sliceEndAngle(int32_t index) const {
  const SliceShape* shape = slice(index);
  if (!shape) return std::nullopt;
  return shape->geometry().endAngle();
}

// Looks back through the series before this one on the value scale for the nearest pie that has a
// slice at the same index, and answers where that slice ends. With this series at position 2 it
// tries 1, then 0. When none is found, or this series is not listed, growth starts at the angle of
// the value 0.
float PiePointView::growStartAngle(int32_t index) const {
  ScaleView* values = owner()->valueScale();
  const std::vector<SeriesPair>& pairs = values->seriesPairs();
  std::size_t self = pairs.size();
  for (std::size_t k = 0; k < pairs.size(); ++k)
    if (pairs[k].first == owner()) self = k;
  for (std::size_t k = self < pairs.size() ? self : 0; k-- > 0;) {
    const int32_t kind = pairs[k].first->seriesKind();
    if (kind != SeriesView::Pie && kind != SeriesView::Pie3D) continue;
    auto* series = dynamic_cast<SeriesView*>(pairs[k].first);
    auto* pie = series ? dynamic_cast<PiePointView*>(series->pointView()) : nullptr;
    if (!pie) continue;
    if (const std::optional<float> end = pie->sliceEndAngle(index)) return *end;
  }
  return values->drawElement()->valueToCoordinate(0.0);
}

// Thins the labels of large series by whole steps: 450 points give 3, so every third point is a
// candidate, while 200 points still give 1.
int32_t PiePointView::labelStep(int32_t n) { return n > kMaxLabels ? n / kMaxLabels : 1; }

// Reads the point count from m_anchors, so that must have its new size before a slice is applied.
// An edited point qualifies whatever the step.
bool PiePointView::mayTakeLabel(int32_t index) const {
  return index % labelStep(static_cast<int32_t>(m_anchors.size())) == 0 || isEditing(index);
}

int32_t PiePointView::labelKind(int32_t index) const {
  IChartLabelArea* area = owner()->labelArea(index);
  return sliceLabelClass(area ? area->getLocation() : static_cast<int32_t>(LabelLocation::Center));
}

std::shared_ptr<PointLabelView> PiePointView::makeLabel(int32_t index) {
  return std::make_shared<SliceLeaderLabelView>(owner()->labelArea(index), context());
}

// Answers the point's label of the wanted class, reusing the present one where the class matches.
// Otherwise a new label is made and the slot of the other class is emptied, so a point does not
// hold two.
LabelViewBase& PiePointView::sliceLabel(int32_t index, int32_t kind) {
  const auto i = static_cast<std::size_t>(index);
  IChartLabelArea* area = owner()->labelArea(index);
  // A location that gives no label class keeps a leader label rather than making one each time.
  const int32_t wanted = kind == 1 ? 1 : 0;
  if (m_labelKinds[i] == wanted) {
    LabelViewBase* current =
        wanted == 1 ? static_cast<LabelViewBase*>(m_edgeLabels[i].get()) : m_labels[i].get();
    if (current) {
      current->setLabelArea(area);
      return *current;
    }
  }
  m_labelKinds[i] = static_cast<uint8_t>(wanted);
  if (wanted == 1) {
    // Drops this view's hold on the leader label. The label layers keep raw pointers, so they have
    // to be reset before they are walked again.
    m_labels.reset(i);
    std::shared_ptr<SliceEdgeLabelView>& edge = m_edgeLabels.slot(i);
    edge = std::make_shared<SliceEdgeLabelView>(area, context());
    return *edge;
  }
  m_edgeLabels.reset(i);
  std::shared_ptr<PointLabelView>& slot = m_labels.slot(i);
  slot = makeLabel(index);
  return *slot;
}

void PiePointView::layoutLabels() {
  const int32_t n = static_cast<int32_t>(m_anchors.size());
  m_labels.resize(m_anchors.size());
  m_edgeLabels.resize(m_anchors.size());
  // New entries get 2, which matches neither class, so sliceLabel makes a label at the first
  // request.
  m_labelKinds.resize(m_anchors.size(), 2);
  const int32_t step = labelStep(n);
  for (int32_t i = 0; i < n; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const bool editing = isEditing(i);
    // Only the points that may take a label keep an anchor and need their text.
    const bool candidate = i % step == 0 || editing;
    const SliceAnchor& a = candidate ? m_anchors[at] : kNoAnchor;
    // An empty text means no label: for points skipped by the step and for slices without an
    // anchor. While a point is edited, its plain value stands in for the label text.
    const tql::WString text = !candidate || a.isEmpty() ? tql::WString()
                              : editing                 ? owner()->valueText(i)
                                                        : owner()->labelText(i);
    if (!text.empty()) {
      const int32_t kind = labelKind(i);
      LabelViewBase& label = sliceLabel(i, kind);
      label.setZValue(editing ? kEditedLabelZ : kLabelZ);
      label.setText(text);
      label.setHitItem(true, ChartItemRef{ChartItemRef::Value, owner()->key(), i});
      // The casts follow sliceLabel, which answers a rim label for kind 1 and a leader label for
      // anything else. For kind 2 the label gets its text but no new anchor.
      if (kind == 0) {
        auto& leader = static_cast<SliceLeaderLabelView&>(label);
        leader.setAnchor(a);
        leader.setLeaderStyle(pointStyle(i));
        leader.invalidate();
      } else if (kind == 1) {
        auto& edge = static_cast<SliceEdgeLabelView&>(label);
        edge.setAnchor(a);
        edge.invalidate();
      }
      continue;
    }
    // Labels are emptied rather than freed, so they can be reused; the layers gather labels with a
    // text and pass these over.
    if (const auto& label = m_labels[at]) label->setText(tql::WString());
    if (m_edgeLabels[at]) m_edgeLabels[at]->setText(tql::WString());
  }
}

// Reports no anchor and leaves an empty rectangle at the point itself.
void PiePointView::anchor(const core::Point& point, HitTestResult& result, int32_t) {
  result.anchored = false;
  result.anchor = core::Rect(point.x, point.y, point.x, point.y);
}

bool PiePointView::valueEditTarget(int32_t index, const PointF& position, ValueEditTarget& out) {
  // The base fills out first and may refuse. It can already be filled when a later test answers
  // false, so callers have to go by the result.
  if (!PointViewBase::valueEditTarget(index, position, out)) return false;
  ScaleView* values = owner()->valueScale();
  ScaleDrawElement* element = values ? values->drawElement().get() : nullptr;
  if (!element || !element->isCircular()) return false;
  out.mode = 2;
  out.area = element->plotRect();
  return true;
}

void PiePointView::setExploded(bool exploded) {
  // An unchanged value keeps the current layout valid.
  if (exploded == m_exploded) return;
  m_exploded = exploded;
  invalidateLayout();
}

void PiePointView::setExplodedPoint(std::optional<int32_t> point) {
  if (point == m_explodedPoint) return;
  m_explodedPoint = point;
  invalidateLayout();
}

}  // namespace chart
