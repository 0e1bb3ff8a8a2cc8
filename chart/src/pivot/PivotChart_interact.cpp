// The pivot chart's answers to the pointer over its drawn scale and field buttons: expansion
// clicks, tool-tip texts, and the target and marker of a field drag.
#include "chartobject/ChartItemInterfaces.h"
#include "pivot/PivotChart.h"

namespace chart {

namespace {

// Left and top edges count as inside, right and bottom do not, so of two rects that share an edge
// only one holds a point on it: with 0 to 10 beside 10 to 20, x = 10 belongs to the second. A rect
// of zero width or height holds no point.
bool contains(const core::Rect& rect, const core::Point& point) {
  return rect.left <= point.x && point.x < rect.right && rect.top <= point.y &&
         point.y < rect.bottom;
}

// Where regions overlap, the earlier one in the vector wins. The answer points into the vector, so
// it must not be used after the vector changes.
template <class Region>
const Region* firstHolding(const std::vector<Region>& regions, const core::Point& point) {
  for (const Region& region : regions)
    if (contains(region.rect, point)) return &region;
  return nullptr;
}

}  // namespace

// The pointer methods below work from these regions alone and not from the items, so whatever is
// cleared here stops answering clicks, tool tips and drags until it is filled again.
void PivotChart::clearDrawnRegions() {
  m_drawn.cells.clear();
  m_drawn.labels.clear();
  m_drawn.buttons.clear();
  m_drawn.plot = core::Rect();
}

bool PivotChart::hitTest(const core::Point& point, int32_t recursive, int32_t) {
  // Scale cells are asked before field buttons. The cell pointer refers into m_drawn.cells and is
  // not read again after refresh(), which matters if a refresh replaces the regions.
  if (const ScaleCellRegion* cell = firstHolding(m_drawn.cells, point)) {
    // An item that has gone since the paint changes nothing but still takes the click.
    IChartItemStore* points = activeData().points;
    if (com::ComPtr<IChartItem> item = points ? points->getItem(cell->itemId) : nullptr) {
      points->setExpanded(cell->itemId, !item->isExpanded(), recursive != 0);
      refresh();
    }
    return true;
  }
  int32_t area = static_cast<int32_t>(PivotDropArea::Outside);
  int32_t position = 0;
  // The exact test gives the index of the pressed button itself, not of a gap beside it. The plot
  // and the outside start no drag, and the answer is false even when a drag was started.
  hitFieldArea(point, area, position, true);
  if (area == static_cast<int32_t>(PivotDropArea::Points) ||
      area == static_cast<int32_t>(PivotDropArea::Series))
    m_dataModel->dragAreaEntry(area, position);
  return false;
}

bool PivotChart::getPointText(int32_t x, int32_t y, core::GenericValue&, tql::WString& text,
                              com::ComPtr<core::IContext>&, int32_t, core::GenericValue&) {
  const core::Point point(x, y);
  // Labels come before buttons where both hold the point. When neither does, text keeps what the
  // caller put there.
  if (const ScaleLabelRegion* label = firstHolding(m_drawn.labels, point)) {
    text = label->text;
    return true;
  }
  if (const FieldButtonRegion* button = firstHolding(m_drawn.buttons, point)) {
    text = button->text;
    return true;
  }
  return false;
}

// Answers the area under point, with buttons taking precedence over the plot. position is written
// only when a button is hit; for Data and Outside it keeps the caller's value, so callers set it
// beforehand.
void PivotChart::hitFieldArea(const core::Point& point, int32_t& area, int32_t& position,
                              bool exact) {
  for (const FieldButtonRegion& button : m_drawn.buttons) {
    const core::Rect& r = button.rect;
    const bool points = button.kind == kPointsFieldArea;
    bool hit = false;
    // A placeholder is tested as a whole even when exact is false, so position is its own index
    // and never the one after it.
    if (!exact && !button.placeholder) {
      // Each half of a field button targets the gap on its side.
      const int32_t halfWidth = (r.right - r.left) / 2;
      const int32_t halfHeight = (r.bottom - r.top) / 2;
      const core::Rect lead = points ? core::Rect(r.left, r.top, r.left + halfWidth, r.bottom)
                                     : core::Rect(r.left, r.top, r.right, r.top + halfHeight);
      const core::Rect trail = points
                                   ? core::Rect(r.right - halfWidth, r.top, r.right, r.bottom)
                                   : core::Rect(r.left, r.bottom - halfHeight, r.right, r.bottom);
      // For a points button of index 2 from x = 100 to 160, x = 129 gives position 2 and x = 130
      // gives 3. The trailing half of one button and the leading half of the next thus name the
      // same gap.
      if (contains(lead, point)) {
        position = button.index;
        hit = true;
      } else if (contains(trail, point)) {
        position = button.index + 1;
        hit = true;
      }
    } else if (contains(r, point)) {
      position = button.index;
      hit = true;
    }
    if (hit) {
      area = static_cast<int32_t>(points ? PivotDropArea::Points : PivotDropArea::Series);
      return;
    }
  }
  area = static_cast<int32_t>(contains(m_drawn.plot, point) ? PivotDropArea::Data
                                                            : PivotDropArea::Outside);
}

namespace {

/// Shows or erases marker through the host.
void paintMarker(IPivotChartHost& host, const PivotDropMarker& marker, bool show) {
  if (marker.isRect)
    host.drawRectMarker(marker.rect, show);
  else
    host.drawLineMarker(marker.from, marker.to, show);
}

}  // namespace

// Asks the host for the drag state and takes down the marker that dragOver left, whatever that
// state is. Only state 1 goes on to look for a target; on the other early exits area and position
// stay untouched.
bool PivotChart::getDropTarget(int32_t& area, int32_t& position) {
  com::ComPtr<IPivotChartHost> extension = host();
  if (!isHostRuntimeMode() || !extension) return false;
  core::Point point;
  const int32_t state = extension->trackDrag(point);
  if (m_marker.shown) {
    m_marker.shown = false;
    paintMarker(*extension, m_marker, false);
  }
  if (state != 1) return false;
  bool isResource = false;
  return findDropTarget(point, area, position, isResource);
}

// The first pass stands only if the drop is accepted and canDrop left isResource set. Otherwise
// area and position are worked out again by button halves, so they describe the last target
// tested, even a refused one. A field over the trailing half of button 0 is first tried at 0 and
// then at 1.
bool PivotChart::findDropTarget(const core::Point& point, int32_t& area, int32_t& position,
                                bool& isResource) {
  // A resource is dropped on whole buttons; a field between them when its own button refuses it.
  hitFieldArea(point, area, position, true);
  bool ok = m_dataModel->canDrop(area, position, isResource);
  if (!ok || !isResource) {
    hitFieldArea(point, area, position, false);
    ok = m_dataModel->canDrop(area, position, isResource);
  }
  return ok;
}

void PivotChart::dragOver(const core::Point& point) {
  // The copy keeps the flag and geometry of the marker from the previous call, for the erasing and
  // the comparison further down.
  const PivotDropMarker before = m_marker;
  m_marker.shown = false;
  int32_t area = static_cast<int32_t>(PivotDropArea::Outside);
  int32_t position = 0;
  bool isResource = false;
  const bool ok = findDropTarget(point, area, position, isResource);
  // False only for an accepted target outside the buttons and the plot; a refused target gives
  // true as well.
  const bool feedback = !(ok && area == static_cast<int32_t>(PivotDropArea::Outside));
  com::ComPtr<IPivotChartHost> extension = host();
  if (extension) extension->setDragFeedback(feedback);
  if (!ok) {
    if (before.shown && extension) paintMarker(*extension, before, false);
    return;
  }
  if (area == static_cast<int32_t>(PivotDropArea::Points) ||
      area == static_cast<int32_t>(PivotDropArea::Series)) {
    const uint8_t kind =
        area == static_cast<int32_t>(PivotDropArea::Points) ? kPointsFieldArea : kSeriesFieldArea;
    const FieldButtonRegion* found = nullptr;
    const FieldButtonRegion* last = nullptr;
    // Buttons of both areas share one list, hence the filter by kind. last is the button with the
    // highest index, not the final one in the list. With buttons 0 to 2, a drop behind the last
    // has position 3, so found stays null and last places the marker.
    for (const FieldButtonRegion& button : m_drawn.buttons) {
      if (button.kind != kind) continue;
      if (button.index == position && !found) found = &button;
      if (!last || button.index > last->index) last = &button;
    }
    const bool points = kind == kPointsFieldArea;
    if (found && !found->placeholder && !isResource) {
      // A line at the leading edge, moved inside when it stands at the area's edge.
      const core::Rect& r = found->rect;
      const int32_t inset = position == 0 ? 4 : 0;
      m_marker.isRect = false;
      m_marker.from =
          points ? core::Point(r.left + inset, r.top) : core::Point(r.left, r.top + inset);
      m_marker.to =
          points ? core::Point(r.left + inset, r.bottom) : core::Point(r.right, r.top + inset);
      m_marker.shown = true;
    } else if (found) {
      // A placeholder, or any button under a resource, is framed whole, because the drop goes onto
      // the button and not into a gap.
      m_marker.isRect = true;
      m_marker.rect = found->rect;
      m_marker.shown = true;
    } else if (last) {
      // Behind the last button the line stands 4 units inside its far edge: a points button ending
      // at x = 160 gets it at x = 156.
      const core::Rect& r = last->rect;
      m_marker.isRect = false;
      m_marker.from = points ? core::Point(r.right - 4, r.top) : core::Point(r.left, r.bottom - 4);
      m_marker.to =
          points ? core::Point(r.right - 4, r.bottom) : core::Point(r.right, r.bottom - 4);
      m_marker.shown = true;
    }
  } else if (area == static_cast<int32_t>(PivotDropArea::Data)) {
    m_marker.isRect = true;
    m_marker.rect = m_drawn.plot;
    m_marker.shown = true;
  }
  // Moving the pointer within the same target yields an equal marker, which is not painted again.
  if (m_marker == before) return;
  if (m_marker.shown && extension) paintMarker(*extension, m_marker, true);
}

}  // namespace chart
