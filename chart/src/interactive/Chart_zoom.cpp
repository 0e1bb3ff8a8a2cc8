/*
 * Keeps the chart's zoom, gives access to the rectangles and coordinates of its areas, and drives
 * the scroll bars and the area selection frame. Scrolling state lives in m_scrollBars:
 * updateScrollBars recomputes visibility, range and position there, plotViewRect reads the
 * visibility to shrink the plot, and publishScrollBars turns it into rectangles and tells the host
 * what changed. scrollBy moves a position and then runs the recomputation again for the plot bars.
 * Area methods look up a holder by area number and quietly do nothing when there is none.
 */
#include "Chart.h"

#include "chartobject/ChartObjectInterfaces.h"

// Zoom, the area geometry of the main interface and the publication of the scroll bars to the
// host. The chart uses its embedded area layout: no host installs another one in this build.

#include <algorithm>
#include <cstdint>

#include "engine/ChartCustomModel.h"
#include "engine/CompatibilityVersions.h"
#include "module/ProcessServices.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

// The size the view rectangles reserve for a scroll bar when no host tells its own.
constexpr int32_t kDefaultScrollBarSize = 16;

// These host numbers index m_scrollBars and the three rectangles in publishScrollBars, which also
// casts the index back to a host kind. They must therefore stay within 0 to 2.
constexpr std::size_t kHorizontal = static_cast<std::size_t>(host::kScrollBarHorizontal);
constexpr std::size_t kVertical = static_cast<std::size_t>(host::kScrollBarVertical);
constexpr std::size_t kLegend = static_cast<std::size_t>(host::kScrollBarLegend);

// Drops the digits a double cannot hold. Older compatibility versions get this on both reading and
// writing, so a coordinate looks the same either way.
core::Numeric throughDouble(const core::Numeric& value) { return core::Numeric(value.toDouble()); }

// Edges move inwards without wrapping and never past the opposite edge.
int32_t inset(int32_t edge, int32_t by, int32_t limit) {
  // The subtraction is done in 64 bits, so an edge near INT32_MIN cannot wrap. inset(100, 16, 0)
  // gives 84, while inset(100, 16, 90) stops at 90. Passing INT32_MIN as the limit means there is
  // no opposite edge to respect.
  int64_t moved = static_cast<int64_t>(edge) - by;
  return static_cast<int32_t>(std::max<int64_t>(moved, limit));
}

// The array must be filled in the order last, page, first; the callers build their copies that
// way.
bool sameTriple(const std::array<int32_t, 3>& before, int32_t last, int32_t page, int32_t first) {
  return before[0] == last && before[1] == page && before[2] == first;
}

}  // namespace

void Chart::setZoom(int32_t percent, bool resetBounds) {
  // The percentage is stored before refreshScaleFactor, which takes no argument and so can see the
  // new zoom only through the state.
  m_paintState.zoom = percent;
  refreshScaleFactor();
  if (resetBounds) m_AreasLayout.chartRectHolder().outerRect = core::Rect();
}

// Coordinates go out as (left, top, right, bottom) while the holder keeps left, right, top, bottom.

void Chart::getAreaCoordinates(int32_t area, core::Numeric& a, core::Numeric& b, core::Numeric& c,
                               core::Numeric& d) {
  const AreaPlacementHolder* holder = m_AreasLayout.holder(area);
  // For an unknown area the output arguments keep the values they came with, so a caller should
  // initialise them. The two rectangle getters below behave the same way.
  if (!holder) return;
  const bool old = compatibilityVersion() < kVersion8_3_11;
  a = old ? throughDouble(holder->Left) : holder->Left;
  b = old ? throughDouble(holder->Top) : holder->Top;
  c = old ? throughDouble(holder->Right) : holder->Right;
  d = old ? throughDouble(holder->Bottom) : holder->Bottom;
}

// The parameters arrive as left, top, right, bottom, but the overload called here takes left,
// right, top, bottom, hence the order a, c, b, d. Given 1, 2, 3, 4 it receives 1, 3, 2, 4.
void Chart::setAreaCoordinates(int32_t area, const core::Numeric& a, const core::Numeric& b,
                               const core::Numeric& c, const core::Numeric& d) {
  if (!m_AreasLayout.holder(area)) return;
  if (compatibilityVersion() < kVersion8_3_11)
    setAreaCoordinates(area, throughDouble(a), throughDouble(c), throughDouble(b), throughDouble(d),
                       true);
  else
    setAreaCoordinates(area, a, c, b, d, true);
}

// Changes the flag alone; the stored coordinates remain as they are.
void Chart::setAreaCoordinatesGiven(int32_t area, bool given) {
  if (AreaPlacementHolder* holder = m_AreasLayout.holder(area)) holder->coordinatesSet = given;
}

void Chart::getAreaContentRect(int32_t area, int32_t& left, int32_t& top, int32_t& right,
                               int32_t& bottom) {
  const AreaPlacementHolder* holder = m_AreasLayout.holder(area);
  if (!holder) return;
  left = holder->contentRect.left;
  top = holder->contentRect.top;
  right = holder->contentRect.right;
  bottom = holder->contentRect.bottom;
}

void Chart::getAreaFrameRect(int32_t area, int32_t& left, int32_t& top, int32_t& right,
                             int32_t& bottom) {
  const AreaPlacementHolder* holder = m_AreasLayout.holder(area);
  if (!holder) return;
  left = holder->outerRect.left;
  top = holder->outerRect.top;
  right = holder->outerRect.right;
  bottom = holder->outerRect.bottom;
}

// Replaces the outer rectangle only. The content rectangle, the coordinates and the selection
// frame are not adjusted; syncSelectionFrame brings the frame into line for the selected area.
void Chart::setAreaFrameRect(int32_t area, int32_t left, int32_t top, int32_t right,
                             int32_t bottom) {
  if (AreaPlacementHolder* holder = m_AreasLayout.holder(area))
    holder->outerRect = core::Rect(left, top, right, bottom);
}

void Chart::getCurrentPlotFrameRect(core::Rect& out) { out = m_AreasLayout.plotHolder().outerRect; }
void Chart::getCurrentPlotContentRect(core::Rect& out) {
  out = m_AreasLayout.plotHolder().contentRect;
}

void Chart::getPlotViewRect(core::Rect& out) { plotViewRect(out); }

// Takes the plot's content rectangle from m_currentLayout, not from m_AreasLayout as
// getCurrentPlotContentRect does, and cuts off a strip for each visible bar. A content of 400 by
// 300 at the origin with both bars 16 thick leaves a view of 384 by 284. The opposite edge is the
// limit, so a plot smaller than the bar gives an empty view, not an inverted one.
void Chart::plotViewRect(core::Rect& out) const {
  out = m_currentLayout->plotHolder().contentRect;
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  const int32_t h = extension ? extension->getHorizontalScrollBarHeight() : kDefaultScrollBarSize;
  const int32_t v = extension ? extension->getVerticalScrollBarWidth() : kDefaultScrollBarSize;
  if (m_scrollBars[kHorizontal].visible) out.bottom = inset(out.bottom, h, out.top);
  if (m_scrollBars[kVertical].visible) out.right = inset(out.right, v, out.left);
}

void Chart::publishScrollBars() {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  const int32_t h = extension ? extension->getHorizontalScrollBarHeight() : 0;
  const int32_t v = extension ? extension->getVerticalScrollBarWidth() : 0;
  const core::Rect& plot = m_AreasLayout.plotHolder().contentRect;
  const core::Rect& legend = m_AreasLayout.legendHolder().contentRect;
  const bool horizontal = m_scrollBars[kHorizontal].visible;
  const bool vertical = m_scrollBars[kVertical].visible;

  // A bar that is not visible keeps its default rectangle, which is not sent to the host.
  std::array<core::Rect, 3> bars{};
  if (horizontal) {
    // The bar keeps its full thickness even if the plot is lower than that, and then reaches above
    // the plot's top. With both bars shown, each stops short of the other so that the corner stays
    // free: for a plot of 400 by 300 at the origin and bars of 16, the horizontal one is (0, 284,
    // 384, 300) and the vertical one (384, 0, 400, 284).
    bars[kHorizontal] =
        core::Rect(plot.left, inset(plot.bottom, h, INT32_MIN), plot.right, plot.bottom);
    if (vertical) bars[kHorizontal].right = inset(plot.right, v, plot.left);
  }
  if (vertical) {
    bars[kVertical] =
        core::Rect(inset(plot.right, v, INT32_MIN), plot.top, plot.right, plot.bottom);
    if (horizontal) bars[kVertical].bottom = inset(plot.bottom, h, plot.top);
  }
  if (m_scrollBars[kLegend].visible)
    bars[kLegend] =
        core::Rect(inset(legend.right, v, INT32_MIN), legend.top, legend.right, legend.bottom);

  // What the host was last told changes only when the host shows scroll bars at all.
  if (!extension || !extension->supportsScrollBars()) return;
  // published remembers what the host was last told, so show and hide go out once per change of
  // visibility and repeated calls do not repeat them.
  for (std::size_t kind = 0; kind < bars.size(); ++kind) {
    ScrollBarState& state = m_scrollBars[kind];
    if (state.visible == state.published) continue;
    state.published = state.visible;
    if (state.visible)
      extension->showScrollBar(static_cast<int32_t>(kind), bars[kind]);
    else
      extension->hideScrollBar(static_cast<int32_t>(kind));
  }
  // Visible bars are moved on each call, because the plot or legend may have changed size while
  // visibility stayed the same.
  for (std::size_t kind = 0; kind < bars.size(); ++kind)
    if (m_scrollBars[kind].visible)
      extension->moveScrollBar(static_cast<int32_t>(kind), bars[kind]);
}

void Chart::updateScrollBars(grphcs::IGraphics* target) {
  const bool legendScrolls = getShowLegend() && m_props.LegendAreaScrolling;

  ScrollBarState& horizontal = m_scrollBars[kHorizontal];
  ScrollBarState& vertical = m_scrollBars[kVertical];
  // The model writes straight into the scroll bar states through these pointers. Anything that
  // compares old and new values has to copy them before this runs.
  auto computePlotBars = [&] {
    m_CustomModel->computeScrollBars(&horizontal.visible, &horizontal.last, &horizontal.page,
                                     &horizontal.first, &vertical.visible, &vertical.last,
                                     &vertical.page, &vertical.first, target);
  };
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  // Without scroll bars in the host the state is still computed, since plotViewRect reads the
  // flags, but no refresh is sent.
  if (!extension || !extension->supportsScrollBars()) {
    for (ScrollBarState& state : m_scrollBars) state.visible = false;
    if (m_CustomModel) computePlotBars();
    if (legendScrolls) m_scrollBars[kLegend].visible = computeLegendScrolling();
    return;
  }
  horizontal.visible = false;
  vertical.visible = false;
  if (m_CustomModel) {
    // Copied now because computePlotBars overwrites the same fields; afterwards there would be
    // nothing to compare with.
    const std::array<int32_t, 3> horizontalBefore{horizontal.last, horizontal.page,
                                                  horizontal.first};
    const std::array<int32_t, 3> verticalBefore{vertical.last, vertical.page, vertical.first};
    computePlotBars();
    // The host redraws a shown bar only when its range or position moved.
    if (extension->isScrollBarShown(host::kScrollBarHorizontal) &&
        !sameTriple(horizontalBefore, horizontal.last, horizontal.page, horizontal.first))
      extension->refreshScrollBar(host::kScrollBarHorizontal);
    if (extension->isScrollBarShown(host::kScrollBarVertical) &&
        !sameTriple(verticalBefore, vertical.last, vertical.page, vertical.first))
      extension->refreshScrollBar(host::kScrollBarVertical);
  }
  ScrollBarState& legend = m_scrollBars[kLegend];
  // Hiding the legend bar here only changes the flag; the host learns of it from the next
  // publishScrollBars.
  if (!legendScrolls) {
    legend.visible = false;
    return;
  }
  const std::array<int32_t, 3> legendBefore{legend.last, legend.page, legend.first};
  legend.visible = computeLegendScrolling();
  if (extension->isScrollBarShown(host::kScrollBarLegend) &&
      !sameTriple(legendBefore, legend.last, legend.page, legend.first))
    extension->refreshScrollBar(host::kScrollBarLegend);
}

void Chart::scrollBy(int32_t delta, int32_t kind) {
  // A kind outside the known bars moves no position, yet the steps below still run. The sum is
  // made in 64 bits and clamped, so a first of INT32_MAX - 5 scrolled by 10 ends at INT32_MAX.
  if (kind >= host::kScrollBarHorizontal && kind <= host::kScrollBarLegend) {
    int32_t& first = m_scrollBars[static_cast<std::size_t>(kind)].first;
    const int64_t moved = static_cast<int64_t>(first) + delta;
    first = static_cast<int32_t>(std::clamp<int64_t>(moved, INT32_MIN, INT32_MAX));
  }
  // The recorded positions of items are stale until the next layout pass.
  m_paintState.layoutPassPending = true;
  if (m_ownerObject) m_ownerObject->clearDrawnRegions();
  // The model hears of the scroll before the bars are recomputed from it. Scrolling the legend
  // does not affect the plot, so the recomputation and refresh are skipped for it.
  if (m_CustomModel) {
    m_CustomModel->scrolled();
    if (kind != host::kScrollBarLegend) {
      updateScrollBars(nullptr);
      m_CustomModel->refresh(0);
    }
  }
  notifyChanged(nullptr, true);
}

// Area selection by the chart itself: the host hears of it only through the repaint.

void Chart::selectArea(int32_t area) {
  // Selecting the same area again causes no repaint. An area without a holder is still stored, but
  // the selection frame then keeps its previous rectangle.
  if (area == m_AreasLayout.selectedArea()) return;
  m_AreasLayout.storeSelectedArea(area);
  if (const AreaPlacementHolder* holder = m_AreasLayout.holder(area))
    m_AreasLayout.setSelectionFrame(holder->outerRect);
  invalidateLayersAndNotifyOp();
}

// Copies the selected area's current outer rectangle into the frame, for use after that rectangle
// has changed. It does not ask for a repaint.
void Chart::syncSelectionFrame() {
  if (const AreaPlacementHolder* holder = m_AreasLayout.holder(m_AreasLayout.selectedArea()))
    m_AreasLayout.setSelectionFrame(holder->outerRect);
}

void Chart::beginAreaTracking() { m_AreasLayout.setSelectionTracking(true); }

void Chart::endAreaTracking() {
  // The selection is dropped and a repaint requested unless a host extension asks to keep it; with
  // no extension it is dropped. Tracking is switched off in every case.
  if (m_AreasLayout.selectedArea() != kAreaNone) {
    com::ComPtr<host::ChartHostExtension> extension = hostExtension();
    if (!extension || !extension->keepAreaSelection()) {
      m_AreasLayout.storeSelectedArea(kAreaNone);
      invalidateLayersAndNotifyOp();
    }
  }
  m_AreasLayout.setSelectionTracking(false);
}

}  // namespace chart
