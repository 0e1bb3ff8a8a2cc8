#pragma once
// The common base of the point views: the elements and labels of a series' points, the series'
// interaction state and emphasis sets, and the drawing order and style that follow from them.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "paint/ChartItemRef.h"
#include "paint/DrawStyle.h"
#include "paint/PointF.h"
#include "platform/core/Geometry.h"
#include "render_model/RenderTransform.h"
#include "render_model/SparsePointSlots.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class PointLabelView;
class SeriesView;
class TrendLineView;
class ShapeElement;
class ViewContext;
struct AreaStyleBlock;
struct DrawnPoint;
struct HitTestResult;
struct SeriesDescription;

/// What a value drag needs: its mode (0 along y, 1 along x), the area it moves in and the value
/// cell dragged.
struct ValueEditTarget {
  int32_t mode = 0;
  core::Rect area;
  ChartItemRef item;
};

/// Draws one point element once more with a black outline of a given width and no fill.
class PointOutline {
 public:
  explicit PointOutline(std::shared_ptr<ShapeElement> element);
  virtual ~PointOutline() = default;
  virtual void paint(grphcs::IGraphics* target, double width);

 private:
  std::shared_ptr<ShapeElement> m_element;
  DrawStyle m_style;
};

/// Element and label i belong to point i (entries may be empty). The interaction state (0 normal,
/// 1 dimmed, 2 greyed), the highlighted and selected flags and the two emphasis sets decide each
/// point's z value and style. The owner series view makes and keeps the point view.
class PointViewBase {
 public:
  enum State : int32_t { Normal = 0, Dimmed = 1, Greyed = 2 };

  explicit PointViewBase(SeriesView* owner);
  PointViewBase(const PointViewBase&) = delete;
  PointViewBase& operator=(const PointViewBase&) = delete;
  virtual ~PointViewBase();

  SeriesView* owner() const { return m_owner; }
  /// Lays out first when not laid out and the context has a target; when the series is shown,
  /// appends the series element, the points' elements and, withChildren, the labels' elements.
  virtual void collectElements(const RenderTransform& context, std::vector<ShapeElement*>& elements,
                               bool withChildren);
  virtual void layout(const RenderTransform& context) = 0;
  /// Anchors the tooltip of point i (placement, anchor, anchored).
  virtual void anchor(const core::Point& point, HitTestResult& result, int32_t index) = 0;
  /// Whether the value of point i can be dragged from position; fills the drag record.
  virtual bool valueEditTarget(int32_t index, const PointF& position, ValueEditTarget& out);
  /// The visible point nearest the cursor along the point axis; false for views without one.
  virtual bool nearestPoint(const PointF& cursor, PointF& position, ChartItemRef& item) const;
  virtual int32_t baseZOrder() const = 0;
  /// The series' legend line: its title, the series item, a box in the series' style (darker and
  /// 2 wide while highlighted), all in the series' state. The block comes with the legend's font
  /// and text colour.
  virtual void fillLegendEntry(AreaStyleBlock& block) const;

  /// The labels by point: only the points that have a label hold one.
  const SparsePointSlots<std::shared_ptr<PointLabelView>>& labelViews() const { return m_labels; }
  const std::vector<std::shared_ptr<ShapeElement>>& elements() const { return m_elements; }
  bool isLaidOut() const { return m_laidOut; }
  bool notEditing(int32_t index) const { return !isEditing(index); }
  /// Clears the laid-out flag and has the plot collect its point labels again.
  virtual void invalidate();
  void invalidateLayout() { m_laidOut = false; }
  /// order[k] is the old index of new point k (-1 for a new point); elements and labels follow.
  virtual void remapPoints(const std::vector<int32_t>& order);

  int32_t state() const { return m_state; }
  void setState(int32_t state);
  void addToSet1(int32_t index);
  bool inSet1(int32_t index) const { return m_sets && m_sets->set1.count(index) != 0; }
  void clearSet1();
  void addToSet2(int32_t index);
  bool inSet2(int32_t index) const { return m_sets && m_sets->set2.count(index) != 0; }
  void clearSet2();
  void setHighlighted(bool highlighted);
  bool isHighlighted() const { return m_highlighted; }
  void setSelected(bool selected);
  bool isSelected() const { return m_selected; }
  void setEditing(int32_t index, bool editing);
  bool isEditing(int32_t index) const { return m_sets && m_sets->editing.count(index) != 0; }
  void clearEditing() {
    if (m_sets) m_sets->editing.clear();
  }

  /// Appends the items of the elements that meet the rectangle (items of kind None left out).
  virtual void hitTest(const core::Rect& rect, std::vector<ChartItemRef>& out) const;
  /// An outline of the element of the item's point, when it has one.
  void addOutline(const ChartItemRef& item, std::vector<std::unique_ptr<PointOutline>>& out) const;
  /// Appends a drawable outline of the item's element: a value cell's point element, a series'
  /// own element (its line); nothing for other items or a point without an element.
  void highlightElement(const ChartItemRef& item,
                        std::vector<std::shared_ptr<ShapeElement>>& out) const;
  /// Fills the description of the drawn series: index, fill colour, scales, stack, shape code
  /// and whether it is shown; the marker fields are left to the views that draw markers.
  virtual void describeSeries(SeriesDescription& out) const;
  /// Appends where the visible points were drawn; views that draw no connected points add none.
  virtual void appendDrawnPoints(std::vector<DrawnPoint>& out) const;
  /// The drag test common to every point view: the point has an element, the series is in the
  /// chart and the value cell, the series or the chart allows editing; fills out's item.
  bool dragItemRef(int32_t index, ValueEditTarget& out) const;

  /// The series state on a colour: dimmed mixes 60 % towards white, greyed gives grey 200.
  uint32_t applyStateToColour(uint32_t colour) const;
  void applyStateToStyle(DrawStyle& style) const;
  /// The series state on the entry's text style; the entry keeps sharing its look when the state
  /// leaves the colours as they are.
  void applyStateToText(AreaStyleBlock& block) const;
  DrawStyle pointStyle(int32_t index) const {
    return buildPointStyle(index, inSet1(index), inSet2(index));
  }
  /// The owner's style of the point, then: in neither set the series state; in set 2 a darker,
  /// opaque pen 2 wide; in set 1 both colours 40 % towards white.
  DrawStyle buildPointStyle(int32_t index, bool inSet1, bool inSet2) const;
  int32_t zOrderForPoint(int32_t base, int32_t index) const;
  int32_t zOrder(int32_t base) const;

  /// The context of the owner's plot (null without one).
  ViewContext* context() const;
  const std::vector<std::shared_ptr<TrendLineView>>& trendLines() const { return m_trendLines; }
  /// One view per trend line of the series' collection, in its order; none without one.
  void syncTrendLines();

 protected:
  virtual void onSet1Added(int32_t index) { refreshPoint(index); }
  virtual void onSet1Removed(int32_t index) { refreshPoint(index); }
  virtual void onSet2Added(int32_t index) { refreshPoint(index); }
  virtual void onSet2Removed(int32_t index) { refreshPoint(index); }
  /// Restyles and reorders point i; a point without an element clears the laid-out flag.
  virtual void refreshPoint(int32_t index);
  /// The label of point i, made on first use; i must lie inside the label vector.
  virtual std::shared_ptr<PointLabelView> makeLabel(int32_t index) = 0;
  PointLabelView& pointLabel(int32_t index);
  /// The series' element (the line) appended before the points' ones; null for none.
  virtual std::shared_ptr<ShapeElement> seriesElement() const { return nullptr; }
  /// One element whose parts stand for points without an element of their own (see
  /// ShapeElement::part), appended after the points' elements; null for none.
  virtual ShapeElement* pointRun() const { return nullptr; }
  /// Appends the elements whose parts stand for points without an element of their own, after
  /// the points' elements: the point run, when there is one.
  virtual void appendPointRuns(std::vector<ShapeElement*>& elements) {
    if (ShapeElement* run = pointRun()) elements.push_back(run);
  }
  /// The element of point i: its own, or a copy of its part of the run; null for none.
  virtual std::shared_ptr<ShapeElement> pointElement(std::size_t i) const;

  /// entries[k] becomes the old entries[order[k]] (empty for -1 or an index out of range); an
  /// empty list stays empty.
  template <class T>
  static void remapEntries(std::vector<T>& entries, const std::vector<int32_t>& order) {
    if (entries.empty()) return;
    std::vector<T> remapped(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
      if (order[k] >= 0 && static_cast<std::size_t>(order[k]) < entries.size())
        remapped[k] = entries[static_cast<std::size_t>(order[k])];
    entries.swap(remapped);
  }
  /// The per-point lists get n entries (new ones empty, surplus ones released).
  virtual void resizePoints(int32_t n) { m_elements.resize(static_cast<std::size_t>(n)); }
  void setLaidOut() { m_laidOut = true; }
  /// The line-width factor of the last layout.
  double lineWidthScale() const { return m_lineWidthScale; }
  void rememberContext(const RenderTransform& context) {
    m_lineWidthScale = context.lineWidthScale;
  }

  std::vector<std::shared_ptr<ShapeElement>> m_elements;
  SparsePointSlots<std::shared_ptr<PointLabelView>> m_labels;
  std::vector<std::shared_ptr<TrendLineView>> m_trendLines;

 private:
  SeriesView* m_owner;
  bool m_laidOut = false;
  int32_t m_state = Normal;
  bool m_highlighted = false;
  bool m_selected = false;
  /// The emphasis sets and the points being edited, made when a point first enters one: a chart
  /// of many series has none in most of them.
  struct PointSets {
    std::unordered_set<int32_t> set1;
    std::unordered_set<int32_t> set2;
    std::unordered_set<int32_t> editing;
  };
  PointSets& pointSets();
  std::unique_ptr<PointSets> m_sets;
  double m_lineWidthScale = 1.0;
};

}  // namespace chart
