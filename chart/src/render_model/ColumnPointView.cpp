/*
 * Lays out one column or bar per point and keeps it in one of two forms: a held ColumnShape in
 * m_elements, or a compact ColumnRecord with side lists when nothing animates. The layout chooses
 * the form, cuts each point's start and end to the value range, turns them into pixel corners and
 * stores them through placeFront. Labels and connector lines come after the columns because they
 * are placed from the finished rectangles. In record form keepCorners packs the corners and
 * cornersOf unpacks them, so a change to one needs the matching change in the other. Readers such
 * as column, hitTest and columnRectangle branch on m_columns.isPainting().
 */
#include "render_model/ColumnPointView.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "engine/IChartLabelArea.h"
#include "module/ModuleStatics.h"
#include "paint/HitRecord.h"
#include "paint/PixelRounding.h"
#include "render_model/PlotSeriesHost.h"
#include "render_model/ScaleMapping.h"
#include "render_model/SeriesView.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

/// Equal to the bit: the bounds a paint left are given back exactly as they were, signed zeros
/// included.
template <class T>
bool sameBits(const T& a, const T& b) {
  // memcmp would also compare padding bytes, whose content is unspecified, so only types made of
  // exactly four floats are let in.
  static_assert(sizeof(T) == 4 * sizeof(float), "four floats, no padding");
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Slack in value units: an end that passes the range by no more than this is not cut and gets no
// wavy edge.
constexpr float kEpsilon = 1.1920929e-07f;
/// Above this many points only every n / kMaxLabels-th point is labelled.
constexpr int32_t kMaxLabels = 150;
constexpr int32_t kLabelZ = 16000;
// Above kLabelZ, so the label being edited lies over its neighbours.
constexpr int32_t kEditedLabelZ = 19000;
/// The end of a column can be grabbed within this many pixels, or a tenth of its length.
constexpr double kGrabDistance = 10.0;

int32_t half(int32_t v) { return v / 2; }

core::Rect roundedRect(const ParamGeometry& g) {
  return core::Rect(roundPixel(g[0]), roundPixel(g[1]), roundPixel(g[2]), roundPixel(g[3]));
}

// Only the exact kEmptyRect stands for "no column"; a flat column elsewhere, with top equal to
// bottom, still counts as one.
bool isEmptyRect(const core::Rect& r) { return r == core::kEmptyRect; }

}  // namespace

// Returns the label's centre, which is why half the label's size is added to or taken from the
// sides. A fixed anchor point is returned as stored, without the clamping at the end.
core::Point ColumnLabelView::position(const RenderTransform& context, const core::Size& s) {
  if (isAnchorPointFixed()) return storedAnchorPoint().round();
  int32_t location =
      labelArea() ? labelArea()->getLocation() : static_cast<int32_t>(LabelLocation::Center);
  if (labelArea()) labelArea()->resolveLocation(location);
  core::Rect r = m_anchorRect;
  // Only the copy is normalized: m_anchorRect keeps its raw corner order, from which edgePosition
  // reads the column's direction.
  r.normalize();
  core::Point p = m_anchorRect.center();
  switch (static_cast<LabelLocation>(location)) {
    case LabelLocation::LeftTop:
      p = core::Point(r.left + half(s.width), r.top + half(s.height));
      break;
    case LabelLocation::LeftBottom:
      p = core::Point(r.left + half(s.width), r.bottom - half(s.height));
      break;
    case LabelLocation::RightTop:
      p = core::Point(r.right - half(s.width), r.top + half(s.height));
      break;
    case LabelLocation::RightBottom:
      p = core::Point(r.right - half(s.width), r.bottom - half(s.height));
      break;
    case LabelLocation::LeftAndTopSpecified:
      // The fractions place the label's centre inside the column: with left 100, right 200 and a
      // left fraction of 0.25 the centre is at x 125. Without a label area the location is Center,
      // so labelArea() is not null here.
      p = core::Point(roundPixel(r.left + (r.right - r.left) * labelArea()->getLeft().toDouble()),
                      roundPixel(r.top + (r.bottom - r.top) * labelArea()->getTop().toDouble()));
      break;
    case LabelLocation::Edge:
    case LabelLocation::EdgeInside:
    case LabelLocation::EdgeAuto:
      p = edgePosition(r, s, location);
      break;
    default:
      break;
  }
  clampToRect(p, s, context.area);
  return p;
}

// Moves the centre along the column only, half a label beyond its end or within it. For a column
// with its end at 40, its start at 100 and a label 12 high, Edge gives y 34 and EdgeInside 46;
// with end and start swapped they give 106 and 94.
core::Point ColumnLabelView::edgePosition(const core::Rect& r, const core::Size& s,
                                          int32_t location) const {
  core::Point p = m_anchorRect.center();
  // The raw rectangle holds the end in its first corner: bars left = end, columns top = end.
  const bool endBeforeStart =
      m_barLayout ? m_anchorRect.left < m_anchorRect.right : m_anchorRect.top > m_anchorRect.bottom;
  // The automatic place is inside when the label fits along the column's length; its size across
  // the column is not asked.
  if (location == static_cast<int32_t>(LabelLocation::EdgeAuto)) {
    const bool fits = m_barLayout ? r.right - r.left >= s.width : r.bottom - r.top >= s.height;
    location = static_cast<int32_t>(fits ? LabelLocation::EdgeInside : LabelLocation::Edge);
  }
  const bool outside = location == static_cast<int32_t>(LabelLocation::Edge);
  if (m_barLayout) {
    if (outside)
      p.x = endBeforeStart ? r.left - half(s.width) : r.right + half(s.width);
    else
      p.x = endBeforeStart ? r.left + half(s.width) : r.right - half(s.width);
  } else {
    if (outside)
      p.y = endBeforeStart ? r.bottom + half(s.height) : r.top - half(s.height);
    else
      p.y = endBeforeStart ? r.bottom - half(s.height) : r.top + half(s.height);
  }
  return p;
}

ColumnPointView::ColumnPointView(SeriesView* owner) : PointViewBase(owner) {}

ColumnPointView::~ColumnPointView() = default;

void ColumnPointView::collectElements(const RenderTransform& context,
                                      std::vector<ShapeElement*>& elements, bool withChildren) {
  PointViewBase::collectElements(context, elements, withChildren);
  if (!owner()->isShown()) return;
  for (const auto& connector : m_connectors)
    if (connector) elements.push_back(connector.get());
}

// Chooses held shapes or records first, since each later step stores into the chosen form. Where a
// scale mapping or the value range is missing it returns before setLaidOut.
void ColumnPointView::layout(const RenderTransform& context) {
  rememberContext(context);
  const ViewContext* views = PointViewBase::context();
  if (m_columns.choose(mayPaintColumns() && !(views && views->animates()), plotColumnCount())) {
    // Columns that were held are let go; columns to be held are made by the layout.
    std::vector<std::shared_ptr<ShapeElement>>().swap(m_elements);
    m_apartBounds.clear();
    // Swapping with a temporary gives the memory back, which clear() would keep. The common start
    // is forgotten as well, so the next column placed sets it anew.
    std::vector<float>().swap(m_starts);
    std::vector<float>().swap(m_secondSides);
    m_hasCommonStart = false;
  }
  // A hidden series still counts as laid out, but its columns are neither placed nor reset.
  if (!owner()->isShown()) {
    syncTrendLines();
    setLaidOut();
    return;
  }
  const std::optional<ScaleMapping> points = ScaleMapping::of(owner()->pointScale());
  const std::optional<ScaleMapping> values = ScaleMapping::of(owner()->valueScale());
  if (!points || !values) return;
  if (!layoutColumns(context, *points, *values)) return;
  syncTrendLines();
  setLaidOut();
}

// Estimates the columns of the whole plot as this series' points times the number of series: 500
// points among 4 series count as 2000. The product is made in 64 bits and capped, as it could
// overflow an int32_t; no plot or an empty one counts as one series.
int32_t ColumnPointView::plotColumnCount() const {
  const int64_t points = owner()->pointCount();
  const PlotSeriesHost* plot = owner()->owner();
  const int64_t series =
      plot ? std::max<int64_t>(static_cast<int64_t>(plot->seriesViews().size()), 1) : 1;
  return static_cast<int32_t>(std::min<int64_t>(points * series, INT32_MAX));
}

// Returns false before touching any point when the value scale has no range. Otherwise each index
// is either laid out or hidden, so no point keeps a column from an earlier layout.
bool ColumnPointView::layoutColumns(const RenderTransform& context, const ScaleMapping& points,
                                    const ScaleMapping& values) {
  const bool bars = points.isVertical();
  const std::optional<std::pair<double, double>> range = owner()->valueScale()->range();
  if (!range) return false;
  const double lo = range->first, hi = range->second;
  const int32_t n = owner()->pointCount();
  resizePoints(n);
  double offset = 0.0, width = 0.0;
  owner()->pointScale()->barSlot(owner(), offset, width);
  // Set only for a linear point scale and only during this pass; keepCorners tries it to avoid
  // listing a side that can be computed from the index.
  if (points.linear) m_layoutSideRule.emplace(*points.linear, offset, width);
  for (int32_t i = 0; i < n; ++i) {
    const ValueCell point = owner()->pointCell(i), value = owner()->valueCell(i),
                    base = owner()->startValue(i);
    // A column is dropped only when it lies wholly outside the range. One that just touches it
    // stays: in a range of 10 to 20, a base of 0 and a value of 10 give a flat column at 10.
    if (!point || !value || !base || std::max(*base, *value) < lo || std::min(*base, *value) > hi) {
      hidePoint(i);
      continue;
    }
    double end = *value, start = *base;
    bool endCut = false, startCut = false;
    // Both ends are cut on their own, and the flags remember it for the wavy edges. In a range of
    // 0 to 100, a base of -20 and a value of 150 become 0 and 100 with both flags set. Either end
    // may lie past either limit, since values can be below their base.
    if (end - hi > kEpsilon) {
      end = hi;
      endCut = true;
    } else if (end - lo < -kEpsilon) {
      end = lo;
      endCut = true;
    }
    if (start - lo < -kEpsilon) {
      start = lo;
      startCut = true;
    } else if (start - hi > kEpsilon) {
      start = hi;
      startCut = true;
    }
    // The offset leads from the point to the middle of its slot: point 3 with offset -0.2 and
    // width 0.4 spans 2.6 to 3.0 on the point scale.
    layoutColumn(context, i, points.valueToPixel(*point + offset + width * 0.5),
                 points.valueToPixel(*point + offset - width * 0.5), values.valueToPixel(start),
                 values.valueToPixel(end), endCut, startCut, bars);
  }
  // Records that follow the rule read the copy in m_sideRule, so the rule of this pass can go.
  m_layoutSideRule.reset();
  // Labels and connectors read columnRectangle, so every column must be in place by now.
  layoutLabels(n, bars);
  layoutConnectors(context, n, bars);
  return true;
}

void ColumnPointView::layoutColumn(const RenderTransform&, int32_t index, float a, float b, float c,
                                   float d, bool endCut, bool startCut, bool bars) {
  ParamGeometry collapsed{}, target{};
  placeFront(index, a, b, c, d, endCut, startCut, bars, collapsed, target);
}

// Here a and b are the sides across, c the start and d the end, in pixels. The end goes into the
// first corner: a column with b 20, a 30, c 200 and d 50 gets (20, 50, 30, 200), which labels,
// anchors and value editing rely on. In collapsed both ends stand at the start. Returns whether
// the column was placed for the first time.
bool ColumnPointView::placeFront(int32_t index, float a, float b, float c, float d, bool endCut,
                                 bool startCut, bool bars, ParamGeometry& collapsed,
                                 ParamGeometry& target) {
  // Keeps a column at least one pixel wide by moving a while b stays: a 10.3 and b 10 give a 11.
  // The exact distance of 1 is also what keepCorners can store as a flag.
  if (std::fabs(a - b) < 1.0f) a = a > b ? b + 1.0f : b - 1.0f;
  collapsed = bars ? ParamGeometry{c, b, c, a, 0.0f} : ParamGeometry{b, c, a, c, 0.0f};
  target = bars ? ParamGeometry{d, b, c, a, 0.0f} : ParamGeometry{b, d, a, c, 0.0f};
  if (m_columns.isPainting()) {
    // Nothing animates: the column stands where its animation would end at once.
    const std::size_t at = static_cast<std::size_t>(index);
    ColumnRecord record = m_columns.records()[at];
    // Read before the flags are rewritten. A hidden column stays placed, so one that comes back
    // does not count as created.
    const bool created = !record.isPlaced();
    const bool first = bars ? false : endCut, second = bars ? endCut : false;
    const bool third = bars ? false : startCut, fourth = bars ? startCut : false;
    const std::array<float, 4> corners{target[0], target[1], target[2], target[3]};
    // The painted bounds stay until the next paint: those that followed the corners are kept
    // apart when the corners move.
    uint8_t kept = record.flags & ColumnRecord::kBoundsKept;
    if ((kept & ColumnRecord::kBoundsOfCorners) != 0 && !sameBits(cornersOf(at, record), corners)) {
      // Must come before keepCorners, which may overwrite the list entries from which the old
      // corners are read.
      m_apartBounds[at] = RectShape::normalizedRect(geometryOf(at, record));
      kept = ColumnRecord::kBoundsApart;
    }
    keepCorners(at, corners, bars, record);
    record.flags = static_cast<uint8_t>(
        ColumnRecord::kPlaced | ColumnRecord::kShown | (first ? ColumnRecord::kTopWavy : 0) |
        (second ? ColumnRecord::kLeftWavy : 0) | (third ? ColumnRecord::kBottomWavy : 0) |
        (fourth ? ColumnRecord::kRightWavy : 0) | kept);
    // Kept as a difference in one signed byte, so the z order of a point must stay within -128 to
    // 127 of baseZOrder(); readers add the base again.
    record.zStep = static_cast<int8_t>(zOrderForPoint(baseZOrder(), index) - baseZOrder());
    m_columns.records().set(at, record);
    return created;
  }
  bool created = false;
  ColumnShape& column = columnElement(index, created);
  // Only a new column starts from the collapsed rectangle and so grows out of its start; an
  // existing one moves on from where it stands.
  if (created) column.setGeometry(collapsed);
  if (bars)
    column.setEdgeFlags(false, endCut, false, startCut);
  else
    column.setEdgeFlags(endCut, false, startCut, false);
  column.animateGeometryTo(target);
  return created;
}

// Makes the shape when its slot is empty and undoes what resetShape did to a hidden one. The
// animators are bound before the style is set, so that the change of style can already run through
// them. Needs held columns and an index within m_elements.
ColumnShape& ColumnPointView::columnElement(int32_t index, bool& created) {
  std::shared_ptr<ShapeElement>& slot = m_elements[static_cast<std::size_t>(index)];
  created = !slot;
  if (created) slot = std::make_shared<ColumnShape>();
  auto& column = static_cast<ColumnShape&>(*slot);
  if (ViewContext* views = context()) {
    views->bindStyleAnimator(column, nullptr);
    views->bindGeometryAnimator(column, nullptr);
  }
  column.animateDrawStyleTo(pointStyle(index));
  column.setVisible(true);
  column.setHitTestable(true);
  column.setItemRef(ChartItemRef{ChartItemRef::Value, owner()->key(), index});
  column.setZValue(zOrderForPoint(baseZOrder(), index));
  return column;
}

// For records the result is the one shared probe, which the next call overwrites: use it at once
// and do not keep the pointer. A hidden column is still returned; null means it was never placed.
ColumnShape* ColumnPointView::column(int32_t index) const {
  if (m_columns.isPainting()) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_columns.records().size() ||
        !m_columns.records()[static_cast<std::size_t>(index)].isPlaced())
      return nullptr;
    if (!m_probe) m_probe = std::make_unique<PlacedColumn>();
    placeColumn(index, *m_probe);
    return m_probe.get();
  }
  if (index < 0 || static_cast<std::size_t>(index) >= m_elements.size()) return nullptr;
  return static_cast<ColumnShape*>(m_elements[static_cast<std::size_t>(index)].get());
}

bool ColumnPointView::hasColumn(std::size_t index) const {
  if (m_columns.isPainting())
    return index < m_columns.records().size() && m_columns.records()[index].isPlaced();
  return index < m_elements.size() && m_elements[index];
}

// Rebuilds a full shape from the record, reading the style afresh, so a restyled point needs no
// change to its record. The index must be within the records.
void ColumnPointView::placeColumn(int32_t index, PlacedColumn& out) const {
  const std::size_t at = static_cast<std::size_t>(index);
  const ColumnRecord record = m_columns.records()[at];
  // A hidden column stands as a reset one: plain and for nothing.
  const ParamGeometry geometry = geometryOf(at, record);
  const grphcs::RectF bounds = paintedBounds(at, record, geometry);
  if (record.isShown())
    out.place(record, geometry, bounds, pointStyle(index),
              ChartItemRef{ChartItemRef::Value, owner()->key(), index},
              baseZOrder() + record.zStep);
  else
    out.place(record, geometry, bounds, defaultDrawStyle(), ChartItemRef(),
              baseZOrder() + record.zStep);
}

// Stores as little as possible: bounds equal to the corners need only a flag, all-zero bounds need
// none, and others go into m_apartBounds. An old entry there may stay behind, as it is read only
// under kBoundsApart.
void ColumnPointView::keepPaintedBounds(int32_t index, const grphcs::RectF& bounds) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_columns.records().size()) return;
  ColumnRecord record = m_columns.records()[static_cast<std::size_t>(index)];
  uint8_t kept = 0;
  if (sameBits(bounds,
               RectShape::normalizedRect(geometryOf(static_cast<std::size_t>(index), record))))
    kept = ColumnRecord::kBoundsOfCorners;
  else if (!sameBits(bounds, grphcs::RectF{}))
    kept = ColumnRecord::kBoundsApart;
  if (kept == ColumnRecord::kBoundsApart) m_apartBounds[static_cast<std::size_t>(index)] = bounds;
  record.flags = static_cast<uint8_t>((record.flags & ~ColumnRecord::kBoundsKept) | kept);
  m_columns.records().set(static_cast<std::size_t>(index), record);
}

// Packs four corners into the end, a shape byte and, only where no flag fits, entries in side
// lists. Corners (20, 50, 21, 200) give end 50, first side 20, kSidePlusOne for 21, and 200 as the
// start. The caller must still write the record back to the table.
void ColumnPointView::keepCorners(std::size_t index, const std::array<float, 4>& corners, bool bars,
                                  ColumnRecord& record) {
  // Positions in the corner array: columns have their sides at 0 and 2, the end at 1 and the start
  // at 3; bars have the sides at 1 and 3, the end at 0 and the start at 2.
  const std::size_t side = bars ? 1 : 0, start = bars ? 2 : 3;
  record.end = corners[1 - side];
  const float first = corners[side], second = corners[side + 2];
  uint8_t shape = bars ? ColumnRecord::kBar : 0;
  // A rule already taken is kept, because records marked kSideByRule compute their side from it;
  // replacing it would move them. A side that does not match it is listed instead.
  if (!m_sideRule) m_sideRule = m_layoutSideRule;
  if (m_sideRule &&
      std::bit_cast<uint32_t>(m_sideRule->at(index)) == std::bit_cast<uint32_t>(first)) {
    shape |= ColumnRecord::kSideByRule;
  } else {
    if (m_firstSides.size() < m_columns.records().size())
      m_firstSides.resize(m_columns.records().size());
    m_firstSides[index] = first;
  }
  // Compared by bits against the very sum cornersOf will make, so unpacking returns the identical
  // float; at large coordinates a rounded sum could otherwise differ.
  if (std::bit_cast<uint32_t>(second) == std::bit_cast<uint32_t>(first + 1.0f)) {
    shape |= ColumnRecord::kSidePlusOne;
  } else if (std::bit_cast<uint32_t>(second) == std::bit_cast<uint32_t>(first - 1.0f)) {
    shape |= ColumnRecord::kSideMinusOne;
  } else {
    if (m_secondSides.size() < m_columns.records().size())
      m_secondSides.resize(m_columns.records().size());
    m_secondSides[index] = second;
  }
  // The first column's start becomes the common one. Columns that share a base all match it and
  // need no list.
  if (!m_hasCommonStart) {
    m_hasCommonStart = true;
    m_commonStart = corners[start];
  }
  if (std::bit_cast<uint32_t>(corners[start]) == std::bit_cast<uint32_t>(m_commonStart)) {
    shape |= ColumnRecord::kCommonStart;
  } else {
    if (m_starts.size() < m_columns.records().size()) m_starts.resize(m_columns.records().size());
    m_starts[index] = corners[start];
  }
  record.shape = shape;
}

std::array<float, 4> ColumnPointView::cornersOf(std::size_t index) const {
  return cornersOf(index, m_columns.records()[index]);
}

// The inverse of keepCorners. The side lists exist only once some column needed them, hence the
// size checks; a corner found nowhere stays 0.
std::array<float, 4> ColumnPointView::cornersOf(std::size_t index,
                                                const ColumnRecord& record) const {
  std::array<float, 4> c{};
  const bool bars = (record.shape & ColumnRecord::kBar) != 0;
  const std::size_t side = bars ? 1 : 0, start = bars ? 2 : 3;
  c[1 - side] = record.end;
  if ((record.shape & ColumnRecord::kSideByRule) != 0)
    c[side] = m_sideRule->at(index);
  else if (record.isPlaced() && index < m_firstSides.size())
    c[side] = m_firstSides[index];
  if ((record.shape & ColumnRecord::kSidePlusOne) != 0)
    c[side + 2] = c[side] + 1.0f;
  else if ((record.shape & ColumnRecord::kSideMinusOne) != 0)
    c[side + 2] = c[side] - 1.0f;
  else if (index < m_secondSides.size())
    c[side + 2] = m_secondSides[index];
  if ((record.shape & ColumnRecord::kCommonStart) != 0)
    c[start] = m_commonStart;
  else if (index < m_starts.size())
    c[start] = m_starts[index];
  return c;
}

ParamGeometry ColumnPointView::geometryOf(std::size_t index, const ColumnRecord& record) const {
  const std::array<float, 4> c = cornersOf(index, record);
  return {c[0], c[1], c[2], c[3], 0.0f};
}

grphcs::RectF ColumnPointView::paintedBounds(std::size_t index) const {
  const ColumnRecord record = m_columns.records()[index];
  return paintedBounds(index, record, geometryOf(index, record));
}

// kBoundsApart demands an entry in m_apartBounds, as at() throws without one; resizing and
// remapping must therefore move or drop entries together with their records.
grphcs::RectF ColumnPointView::paintedBounds(std::size_t index, const ColumnRecord& record,
                                             const ParamGeometry& geometry) const {
  if ((record.flags & ColumnRecord::kBoundsOfCorners) != 0)
    return RectShape::normalizedRect(geometry);
  if ((record.flags & ColumnRecord::kBoundsApart) != 0) return m_apartBounds.at(index);
  return grphcs::RectF{};
}

void ColumnPointView::resizePoints(int32_t n) {
  if (m_columns.isPainting())
    m_columns.records().resize(static_cast<std::size_t>(n));
  else
    PointViewBase::resizePoints(n);
  // Empty lists stay empty, since no record reads them; lists in use follow the point count. A
  // negative count is taken as 0.
  for (std::vector<float>* list : {&m_starts, &m_secondSides, &m_firstSides})
    if (!list->empty()) list->resize(static_cast<std::size_t>(std::max(n, 0)));
  std::erase_if(m_apartBounds, [n](const auto& entry) {
    return entry.first >= static_cast<std::size_t>(std::max(n, 0));
  });
  m_columns.invalidate();
}

// Here order[k] is the old index of the point now at k. With order (1, 0, -1), the first two
// points swap their painted bounds and the third has none.
void ColumnPointView::remapPoints(const std::vector<int32_t>& order) {
  PointViewBase::remapPoints(order);
  if (!m_columns.records().empty() && !m_apartBounds.empty()) {
    std::unordered_map<std::size_t, grphcs::RectF> remapped;
    for (std::size_t k = 0; k < order.size(); ++k) {
      if (order[k] < 0) continue;
      const auto found = m_apartBounds.find(static_cast<std::size_t>(order[k]));
      if (found != m_apartBounds.end()) remapped.emplace(k, found->second);
    }
    m_apartBounds.swap(remapped);
  }
  if (!m_columns.records().empty()) {
    // A side that follows the rule follows it at its own index only: listed before it moves.
    ColumnRecordTable& records = m_columns.records();
    for (std::size_t i = 0; i < records.size(); ++i) {
      ColumnRecord record = records[i];
      if ((record.shape & ColumnRecord::kSideByRule) == 0) continue;
      if (m_firstSides.size() < records.size()) m_firstSides.resize(records.size());
      // The side is computed at the old index and the flag dropped, or after the move the record
      // would compute the side of its new index.
      m_firstSides[i] = m_sideRule->at(i);
      record.shape = static_cast<uint8_t>(record.shape & ~ColumnRecord::kSideByRule);
      records.set(i, record);
    }
    remapEntries(m_starts, order);
    remapEntries(m_secondSides, order);
    remapEntries(m_firstSides, order);
  }
  // The records move last: the loop above still reads them by their old indices.
  m_columns.records().remap(order);
  m_columns.invalidate();
}

// Before the first layout there is nothing to restyle. A held column is restyled by the base,
// while a record only takes its new z step and has the runs made again.
void ColumnPointView::refreshPoint(int32_t index) {
  if (!isLaidOut()) return;
  const bool held = index >= 0 && static_cast<std::size_t>(index) < m_elements.size() &&
                    m_elements[static_cast<std::size_t>(index)];
  if (!m_columns.isPainting() && held &&
      !m_elements[static_cast<std::size_t>(index)]->isVisible()) {
    // A column out of the range stays plain: restyled it would show where it stood.
    m_elements[static_cast<std::size_t>(index)]->setZValue(zOrderForPoint(baseZOrder(), index));
    return;
  }
  if (!m_columns.isPainting()) {
    PointViewBase::refreshPoint(index);
    return;
  }
  // The style is read when a column is made from its record; only the z step is kept.
  if (index < 0 || static_cast<std::size_t>(index) >= m_columns.records().size() ||
      !m_columns.records()[static_cast<std::size_t>(index)].isPlaced()) {
    // A point without a placed record has no corners to show, so only a new layout can bring it
    // in.
    invalidateLayout();
    return;
  }
  ColumnRecord record = m_columns.records()[static_cast<std::size_t>(index)];
  record.zStep = static_cast<int8_t>(zOrderForPoint(baseZOrder(), index) - baseZOrder());
  m_columns.records().set(static_cast<std::size_t>(index), record);
  m_columns.invalidate();
}

void ColumnPointView::appendPointRuns(std::vector<ShapeElement*>& elements) {
  if (!m_columns.isPainting()) return;
  m_columns.appendRuns(*this, elements, [this](auto& runs) { buildColumnRuns(runs); });
}

// Groups the placed columns by z value: a base of 6000 and a step of 2 lead to the run at 6002.
// Hidden columns are taken in as well, since they are still placed.
void ColumnPointView::buildColumnRuns(ColumnRuns& runs) const {
  // Each run takes its columns in the order held columns are collected in.
  const ColumnRecordTable& records = runs.records();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ColumnRecord record = records[i];
    if (!record.isPlaced()) continue;
    runs.runAt(baseZOrder() + record.zStep).add(static_cast<int32_t>(i));
  }
}

// Returns a copy, because the probe behind column() changes with the next call; changes to the
// copy do not reach the record.
std::shared_ptr<ShapeElement> ColumnPointView::pointElement(std::size_t i) const {
  if (!m_columns.isPainting()) return PointViewBase::pointElement(i);
  if (i >= m_columns.records().size()) return nullptr;
  const ColumnShape* shape = column(static_cast<int32_t>(i));
  return shape ? std::make_shared<ColumnShape>(*shape) : nullptr;
}

void ColumnPointView::hitTest(const core::Rect& rect, std::vector<ChartItemRef>& out) const {
  if (!m_columns.isPainting()) {
    PointViewBase::hitTest(rect, out);
    return;
  }
  const grphcs::RectF area{static_cast<float>(rect.left), static_cast<float>(rect.top),
                           static_cast<float>(rect.right - rect.left),
                           static_cast<float>(rect.bottom - rect.top)};
  // A probe of its own leaves the shared one, which a caller of column() may still be using,
  // untouched.
  PlacedColumn probe;
  for (std::size_t i = 0; i < m_columns.records().size(); ++i) {
    if (!m_columns.records()[i].isShown()) continue;
    placeColumn(static_cast<int32_t>(i), probe);
    if (probe.intersects(area)) out.push_back(probe.itemRef());
  }
}

// For a record only kShown is cleared: its corners stay, and so do the painted bounds, which the
// next paint may still need.
void ColumnPointView::hidePoint(int32_t index) {
  if (m_columns.isPainting()) {
    ColumnRecord record = m_columns.records()[static_cast<std::size_t>(index)];
    record.flags = static_cast<uint8_t>(record.flags & ~ColumnRecord::kShown);
    m_columns.records().set(static_cast<std::size_t>(index), record);
    return;
  }
  if (ColumnShape* shape = column(index)) resetShape(*shape);
}

// Geometry and z value are left alone, so a column shown again starts from its old place.
void ColumnPointView::resetShape(ShapeElement& shape) {
  shape.setVisible(false);
  shape.setHitTestable(false);
  shape.animateDrawStyleTo(defaultDrawStyle());
  shape.setItemRef(ChartItemRef());
}

// An override must also return a ColumnLabelView, as layoutLabels casts to it without a check.
std::shared_ptr<PointLabelView> ColumnPointView::makeLabel(int32_t index) {
  return std::make_shared<ColumnLabelView>(owner()->labelArea(index), context());
}

// Gives the corners in their raw order, end first. For a held shape it is the target of the
// animation, not its present state, so labels and connectors go where the column will come to
// rest.
core::Rect ColumnPointView::columnRectangle(int32_t index) const {
  if (m_columns.isPainting()) {
    const ColumnRecord record = m_columns.records()[static_cast<std::size_t>(index)];
    if (!record.isShown()) return core::kEmptyRect;
    const std::array<float, 4> c = cornersOf(static_cast<std::size_t>(index));
    return core::Rect(roundPixel(c[0]), roundPixel(c[1]), roundPixel(c[2]), roundPixel(c[3]));
  }
  const ColumnShape* shape = column(index);
  return shape && shape->isVisible() ? roundedRect(shape->targetGeometry()) : core::kEmptyRect;
}

void ColumnPointView::layoutLabels(int32_t n, bool bars) {
  m_labels.resize(static_cast<std::size_t>(n));
  // The integer division thins labels late: 299 points give step 1 and all may be labelled, while
  // 400 give step 2 and 200 labels.
  const int32_t step = n > kMaxLabels ? n / kMaxLabels : 1;
  for (int32_t i = 0; i < n; ++i) {
    const bool editing = isEditing(i);
    const tql::WString text = editing ? owner()->valueText(i) : owner()->labelText(i);
    const core::Rect r = columnRectangle(i);
    if ((i % step == 0 || editing) && !isEmptyRect(r) && !text.empty()) {
      auto& label = static_cast<ColumnLabelView&>(pointLabel(i));
      label.setText(text);
      label.setBarLayout(bars);
      label.setAnchorRect(r);
      label.invalidate();
      const core::Point centre = r.center();
      label.setAnchorPoint(PointF(static_cast<float>(centre.x), static_cast<float>(centre.y)));
      label.setZValue(editing ? kEditedLabelZ : kLabelZ);
    } else if (const auto& label = m_labels[static_cast<std::size_t>(i)]) {
      // A label no longer wanted is emptied rather than freed, so it can be filled again later.
      label->setText(tql::WString());
    }
  }
}

PolylineShape& ColumnPointView::connectorLine(int32_t index) {
  std::shared_ptr<PolylineShape>& slot = m_connectors[static_cast<std::size_t>(index)];
  if (!slot) slot = std::make_shared<PolylineShape>();
  if (ViewContext* views = context()) {
    views->bindStyleAnimator(*slot, nullptr);
    views->bindGeometryAnimator(*slot, nullptr);
  }
  slot->setZValue(zOrder(kConnectorZ));
  return *slot;
}

// Line i joins the last shown column before point i to column i, so a hidden point is bridged and
// the first shown column has no line. For columns (20, 50, 30, 200) and (40, 80, 50, 200) it runs
// from (30, 50) to (40, 80), end to end.
void ColumnPointView::layoutConnectors(const RenderTransform& context, int32_t n, bool bars) {
  constexpr int32_t kEdgesConnection = 1;
  if (n < 2 || owner()->seriesConnection() != kEdgesConnection) {
    m_connectors.clear();
    return;
  }
  DrawStyle style = owner()->seriesConnectionStyle();
  applyStateToStyle(style);
  style.pen().width = static_cast<float>(style.pen().width * context.lineWidthScale);
  m_connectors.resize(static_cast<std::size_t>(n));
  std::optional<core::Rect> previous;
  for (int32_t i = 0; i < n; ++i) {
    const core::Rect r = columnRectangle(i);
    if (isEmptyRect(r) || !previous) {
      m_connectors[static_cast<std::size_t>(i)].reset();
      if (!isEmptyRect(r)) previous = r;
      continue;
    }
    PolylineShape& line = connectorLine(i);
    line.animateDrawStyleTo(style);
    // The end is the top of a column but the left of a bar, so the corner on the far side of the
    // slot is the top right or the bottom left.
    const core::Point from = bars ? previous->bottomLeft() : previous->topRight();
    line.animateGeometryTo(PathGeometry{static_cast<double>(from.x), static_cast<double>(from.y),
                                        static_cast<double>(r.left), static_cast<double>(r.top)});
    previous = r;
  }
}

// Uses the present geometry, so during an animation the anchor follows what is on screen. Without
// a column the result is left untouched.
void ColumnPointView::anchor(const core::Point&, HitTestResult& result, int32_t index) {
  const ColumnShape* shape = column(index);
  if (!shape) return;
  const ParamGeometry& g = shape->geometry();
  result.placement = 0;
  result.anchored = true;
  result.anchor = roundedRect(g);
  const bool bars =
      owner()->pointScale() && owner()->pointScale()->scaleKind() == ScaleView::kVertical;
  // The corner order tells the direction: the end comes first, so a bar whose first x is not
  // greater than its second points left, and a column whose first y is greater than its second
  // points down.
  if (bars)
    result.placement = g[0] <= g[2] ? 3 : 2;
  else
    result.placement = g[1] > g[3] ? 1 : 0;
}

// The distance is measured along the value axis only, from the column's end. A column 300 pixels
// long can be grabbed within 30 pixels, one of 40 within 10. A curved value scale is refused, and
// out may be partly filled even when the result is false.
bool ColumnPointView::valueEditTarget(int32_t index, const PointF& p, ValueEditTarget& out) {
  if (!PointViewBase::valueEditTarget(index, p, out)) return false;
  const std::optional<ScaleMapping> values = ScaleMapping::of(owner()->valueScale());
  if (!values || !values->isStraight()) return false;
  out.mode = values->isVertical() ? 0 : 1;
  out.area = values->plotRect();
  const ParamGeometry& g = column(index)->geometry();
  if (out.mode == 0)
    return std::fabs(p.y - g[1]) < std::max(kGrabDistance, 0.1 * std::fabs(g[3] - g[1]));
  return std::fabs(p.x - g[0]) < std::max(kGrabDistance, 0.1 * std::fabs(g[2] - g[0]));
}

}  // namespace chart
