/*
 * Keeps the scroll bar states and the own area layout of a chart and passes changes in them on to
 * a host that may be absent. Scroll ranges come from the custom model and the legend painter, are
 * stored per bar in m_scrollBars, and reach the host in two ways: updateScrollBars asks it to
 * refresh a shown bar, publishScrollBars shows, hides and moves the bars. Area coordinates are
 * stored first and take effect when the areas are arranged. Selection and dragging work on the own
 * layout, while drawing uses the current layout, which may be a temporary one. Without a host
 * extension no drag starts, yet scroll ranges are still computed.
 */
#include "interactive/ChartInteractionSlots.h"

// Zoom, the area geometry of the main interface, the publication of the scroll bars to the host
// and the selection and editing of the areas. The chart uses its embedded area layout: no host
// installs another one in this build.

#include <algorithm>
#include <cstdint>

#include "engine/ChartCustomModel.h"
#include "engine/ChartNumberRange.h"
#include "engine/CompatibilityVersions.h"
#include "module/ProcessServices.h"
#include "painters/LegendPainter.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

// The size the view rectangles reserve for a scroll bar when no host tells its own.
constexpr int32_t kDefaultScrollBarSize = 16;

// The host's bar kinds double as indices into m_scrollBars; publishScrollBars casts the index back
// to a kind when it calls the host, so both numberings must stay the same.
constexpr std::size_t kHorizontal = static_cast<std::size_t>(host::kScrollBarHorizontal);
constexpr std::size_t kVertical = static_cast<std::size_t>(host::kScrollBarVertical);
constexpr std::size_t kLegend = static_cast<std::size_t>(host::kScrollBarLegend);

// Drops the digits a double cannot hold. Reads and writes of coordinates below version 8.3.11 both
// go through it, so a value written and read back there has the same precision.
core::Numeric throughDouble(const core::Numeric& value) { return core::Numeric(value.toDouble()); }

// Edges move inwards without wrapping and never past the opposite edge.
int32_t inset(int32_t edge, int32_t by, int32_t limit) {
  // The subtraction is done in 64 bits because an edge near INT32_MIN would overflow in 32. With
  // edge 100, by 16 and limit 90 the result is 90, not 84; with limit 0 it is 84.
  int64_t moved = static_cast<int64_t>(edge) - by;
  return static_cast<int32_t>(std::max<int64_t>(moved, limit));
}

// The array must be filled in the order last, page, first, as updateScrollBars does for its
// snapshots.
bool sameTriple(const std::array<int32_t, 3>& before, int32_t last, int32_t page, int32_t first) {
  return before[0] == last && before[1] == page && before[2] == first;
}

}  // namespace

// The layout receives the compatibility version once, at construction, whereas the coordinate
// calls below ask for it again each time.
ChartInteractionSlots::ChartInteractionSlots() : m_layout(compatibilityVersion()) {}

// The new percentage is stored before the scale factor is refreshed. With resetBounds the outer
// rectangle of the whole chart in the own layout also goes back to a default Rect; the holders of
// the single areas are not touched here.
void ChartInteractionSlots::setZoom(int32_t percent, bool resetBounds) {
  paintState().zoom = percent;
  refreshScaleFactor();
  if (resetBounds) m_layout.own().chartRectHolder().outerRect = core::Rect();
}

// Coordinates go out as (left, top, right, bottom) while the holder keeps left, right, top, bottom.

void ChartInteractionSlots::getAreaCoordinates(int32_t area, core::Numeric& a, core::Numeric& b,
                                               core::Numeric& c, core::Numeric& d) {
  // An area without a holder leaves all four outputs as the caller passed them, so callers should
  // initialise them.
  const AreaPlacementHolder* holder = m_layout.own().holder(area);
  if (!holder) return;
  // Versions before 8.3.11 see the coordinates rounded to double, later ones the stored decimal
  // value. The holder itself is not changed by the rounding.
  const bool old = compatibilityVersion() < kVersion8_3_11;
  a = old ? throughDouble(holder->Left) : holder->Left;
  b = old ? throughDouble(holder->Top) : holder->Top;
  c = old ? throughDouble(holder->Right) : holder->Right;
  d = old ? throughDouble(holder->Bottom) : holder->Bottom;
}

// Marks the coordinates as given but does not arrange the areas, unlike the setters for title,
// legend and plot area further down.
void ChartInteractionSlots::setAreaCoordinates(int32_t area, const core::Numeric& a,
                                               const core::Numeric& b, const core::Numeric& c,
                                               const core::Numeric& d) {
  if (!m_layout.own().holder(area)) return;
  // The arguments arrive as left, top, right, bottom and the five-argument overload takes left,
  // right, top, bottom, so b and c change places. Passing them straight through would swap the top
  // and right edges.
  if (compatibilityVersion() < kVersion8_3_11)
    setAreaCoordinates(area, throughDouble(a), throughDouble(c), throughDouble(b), throughDouble(d),
                       true);
  else
    setAreaCoordinates(area, a, c, b, d, true);
}

// Changes the flag alone: the stored coordinates stay, and the areas are not arranged again here.
// An area without a holder is ignored.
void ChartInteractionSlots::setAreaCoordinatesGiven(int32_t area, bool given) {
  if (AreaPlacementHolder* holder = m_layout.own().holder(area)) holder->coordinatesSet = given;
}

void ChartInteractionSlots::getAreaContentRect(int32_t area, int32_t& left, int32_t& top,
                                               int32_t& right, int32_t& bottom) {
  // Reads the own layout even while a draw at another size is under way, and leaves the outputs
  // untouched for an area without a holder.
  const AreaPlacementHolder* holder = m_layout.own().holder(area);
  if (!holder) return;
  left = holder->contentRect.left;
  top = holder->contentRect.top;
  right = holder->contentRect.right;
  bottom = holder->contentRect.bottom;
}

void ChartInteractionSlots::getAreaFrameRect(int32_t area, int32_t& left, int32_t& top,
                                             int32_t& right, int32_t& bottom) {
  // The frame is read from the own layout, but setAreaFrameRect writes to the current one. During
  // a draw into a temporary layout this therefore does not return what was just set.
  const AreaPlacementHolder* holder = m_layout.own().holder(area);
  if (!holder) return;
  left = holder->outerRect.left;
  top = holder->outerRect.top;
  right = holder->outerRect.right;
  bottom = holder->outerRect.bottom;
}

void ChartInteractionSlots::setAreaFrameRect(int32_t area, int32_t left, int32_t top, int32_t right,
                                             int32_t bottom) {
  // The render model's areas tell where they stand to the layout their paint places: a draw at
  // another size keeps the chart's own.
  if (AreaPlacementHolder* holder = currentAreasLayout().holder(area))
    holder->outerRect = core::Rect(left, top, right, bottom);
}

// The full frame of the plot area, with nothing taken off for scroll bars; plotViewRect is the
// call that takes them off.
void ChartInteractionSlots::getCurrentPlotFrameRect(core::Rect& out) {
  out = m_layout.own().plotHolder().outerRect;
}
void ChartInteractionSlots::getCurrentPlotContentRect(core::Rect& out) {
  out = m_layout.own().plotHolder().contentRect;
}

// The part of the plot area left over by its visible scroll bars. The legend's bar plays no part,
// since it stands in the legend's own rectangle.
void ChartInteractionSlots::plotViewRect(core::Rect& out) const {
  // The current layout: the own one, or the temporary one of a draw at another size.
  const ChartSource& source = *this;
  out = source.areasLayout().plotHolder().contentRect;
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  // Without a host the default size is still reserved for a visible bar, whereas publishScrollBars
  // and the size getters below use 0 in that case.
  const int32_t h = extension ? extension->getHorizontalScrollBarHeight() : kDefaultScrollBarSize;
  const int32_t v = extension ? extension->getVerticalScrollBarWidth() : kDefaultScrollBarSize;
  // The horizontal bar costs height and the vertical one width. A plot from 0 to 300 with a bar of
  // 16 ends at 284; one only 10 high shrinks to zero height instead of turning inside out.
  if (m_scrollBars[kHorizontal].visible) out.bottom = inset(out.bottom, h, out.top);
  if (m_scrollBars[kVertical].visible) out.right = inset(out.right, v, out.left);
}

// Places the visible bars along the inner edges of the plot and legend content, then tells the
// host what changed. It relies on the visible flags that updateScrollBars has set, so that call
// has to come first.
void ChartInteractionSlots::publishScrollBars() {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  const int32_t h = extension ? extension->getHorizontalScrollBarHeight() : 0;
  const int32_t v = extension ? extension->getVerticalScrollBarWidth() : 0;
  const core::Rect& plot = m_layout.own().plotHolder().contentRect;
  const core::Rect& legend = m_layout.own().legendHolder().contentRect;
  const bool horizontal = m_scrollBars[kHorizontal].visible;
  const bool vertical = m_scrollBars[kVertical].visible;

  std::array<core::Rect, 3> bars{};
  if (horizontal) {
    // The INT32_MIN limit lets the bar keep its full thickness even if the plot is thinner than
    // the bar; its top then lies above the plot's top.
    bars[kHorizontal] =
        core::Rect(plot.left, inset(plot.bottom, h, INT32_MIN), plot.right, plot.bottom);
    // With both bars shown each gives up the shared corner. For a plot of 400 by 300 and bars of
    // 16, the horizontal bar spans 0 to 384 across and 284 to 300 down, the vertical one 384 to
    // 400 across and 0 to 284 down.
    if (vertical) bars[kHorizontal].right = inset(plot.right, v, plot.left);
  }
  if (vertical) {
    bars[kVertical] =
        core::Rect(inset(plot.right, v, INT32_MIN), plot.top, plot.right, plot.bottom);
    if (horizontal) bars[kVertical].bottom = inset(plot.bottom, h, plot.top);
  }
  // The legend's bar is vertical, so it takes the vertical bar's width and runs the full height of
  // the legend content.
  if (m_scrollBars[kLegend].visible)
    bars[kLegend] =
        core::Rect(inset(legend.right, v, INT32_MIN), legend.top, legend.right, legend.bottom);

  // What the host was last told changes only when the host shows scroll bars at all.
  if (!extension || !extension->supportsScrollBars()) return;
  // Show and hide are sent only when visibility differs from what the host was last told, so
  // repeated calls do not show the same bar twice.
  for (std::size_t kind = 0; kind < bars.size(); ++kind) {
    ScrollBarState& state = m_scrollBars[kind];
    if (state.visible == state.published) continue;
    state.published = state.visible;
    if (state.visible)
      extension->showScrollBar(static_cast<int32_t>(kind), bars[kind]);
    else
      extension->hideScrollBar(static_cast<int32_t>(kind));
  }
  // Visible bars are moved on every call, those just shown included, because the plot or legend
  // rectangle may have changed while visibility did not.
  for (std::size_t kind = 0; kind < bars.size(); ++kind)
    if (m_scrollBars[kind].visible)
      extension->moveScrollBar(static_cast<int32_t>(kind), bars[kind]);
}

// Recomputes which bars are needed and their ranges. Rectangles are not handled here;
// publishScrollBars sends them together with the visibility.
void ChartInteractionSlots::updateScrollBars(grphcs::IGraphics* target) {
  const bool legendScrolls = getShowLegend() && props().LegendAreaScrolling;

  // These are references into m_scrollBars, so the model's results land directly in the stored
  // state through the pointers handed over in computePlotBars.
  ScrollBarState& horizontal = m_scrollBars[kHorizontal];
  ScrollBarState& vertical = m_scrollBars[kVertical];
  auto computePlotBars = [&] {
    getCustomModel()->computeScrollBars(&horizontal.visible, &horizontal.last, &horizontal.page,
                                        &horizontal.first, &vertical.visible, &vertical.last,
                                        &vertical.page, &vertical.first, target);
  };
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (!extension || !extension->supportsScrollBars()) {
    // All bars start hidden, so one that nobody computes, such as the legend's when legend
    // scrolling is off, does not keep an old visible flag. The ranges are still computed, because
    // plotViewRect and the first visible legend item depend on them without a host too.
    for (ScrollBarState& state : m_scrollBars) state.visible = false;
    if (getCustomModel()) computePlotBars();
    if (legendScrolls) m_scrollBars[kLegend].visible = computeLegendScrolling();
    return;
  }
  // Cleared before the model is asked, so that both plot bars are hidden when there is no custom
  // model.
  horizontal.visible = false;
  vertical.visible = false;
  if (getCustomModel()) {
    // The old values have to be copied before computePlotBars, which overwrites them in place.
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
  if (!legendScrolls) {
    legend.visible = false;
    return;
  }
  // Taken before computeLegendScrolling for the same reason; that call writes last, page and first
  // into the very state compared below.
  const std::array<int32_t, 3> legendBefore{legend.last, legend.page, legend.first};
  legend.visible = computeLegendScrolling();
  if (extension->isScrollBarShown(host::kScrollBarLegend) &&
      !sameTriple(legendBefore, legend.last, legend.page, legend.first))
    extension->refreshScrollBar(host::kScrollBarLegend);
}

int32_t ChartInteractionSlots::legendFirstVisibleItem() const {
  return m_scrollBars[kLegend].first;
}

// Returns whether the legend needs its bar and stores the range on the way. The caller sets the
// visible flag from the result; it is not set here.
bool ChartInteractionSlots::computeLegendScrolling() {
  ScrollBarState& bar = m_scrollBars[kLegend];
  const LegendScrollRange range = LegendPainter(paintContext(nullptr, false)).computeScrolling();
  // Rows that fit reset only the first item; the last index and the page stay as they were.
  if (range.measured && !range.needed) {
    bar.first = 0;
    return false;
  }
  // Reached when the rows do not fit or when the painter could not measure them; in the second
  // case needed is returned just as the painter reported it.
  bar.last = range.last;
  bar.page = range.page;
  bar.first = range.first;
  return range.needed;
}

// Moves the first position of one bar and starts a new layout. A kind outside the three bars moves
// nothing, but the steps after it still run.
void ChartInteractionSlots::scrollBy(int32_t delta, int32_t kind) {
  if (kind >= host::kScrollBarHorizontal && kind <= host::kScrollBarLegend) {
    int32_t& first = m_scrollBars[static_cast<std::size_t>(kind)].first;
    // Added in 64 bits and then clamped, so first = INT32_MAX with delta 1 stays at INT32_MAX
    // instead of wrapping to a negative position. The clamp concerns the integer type only, not
    // the bar's last position.
    const int64_t moved = static_cast<int64_t>(first) + delta;
    first = static_cast<int32_t>(std::clamp<int64_t>(moved, INT32_MIN, INT32_MAX));
  }
  // The recorded positions of items are stale until the next layout pass.
  paintState().layoutPassPending = true;
  clearOwnerDrawnRegions();
  if (getCustomModel()) {
    getCustomModel()->scrolled();
    // Scrolling the legend does not move the plot, so the plot's ranges and the model's refresh
    // are left out for it. The final notification is sent for every kind.
    if (kind != host::kScrollBarLegend) {
      updateScrollBars(nullptr);
      getCustomModel()->refresh(0);
    }
  }
  notifyChangedOp(nullptr, true);
}

// Area selection by the chart itself: the host hears of it only through the repaint.

void ChartInteractionSlots::selectArea(int32_t area) {
  // Selecting the same area again causes no repaint.
  if (area == m_layout.own().selectedArea()) return;
  m_layout.own().storeSelectedArea(area);
  // The selection frame copies the area's outer rectangle. An area without a holder leaves the
  // previous frame in place.
  if (const AreaPlacementHolder* holder = m_layout.own().holder(area))
    m_layout.own().setSelectionFrame(holder->outerRect);
  invalidateLayersAndNotifyOp();
}

void ChartInteractionSlots::syncSelectionFrame() {
  // Works on the current layout, so a draw at another size gets a frame that matches the
  // rectangles placed for that size.
  ChartAreasLayout& layout = currentAreasLayout();
  if (const AreaPlacementHolder* holder = layout.holder(layout.selectedArea()))
    layout.setSelectionFrame(holder->outerRect);
}

void ChartInteractionSlots::beginAreaTracking() { m_layout.own().setSelectionTracking(true); }

void ChartInteractionSlots::endAreaTracking() {
  // The selection lasts beyond tracking only if a host is present and asks to keep it; without a
  // host it is dropped. The tracking flag is cleared in either case.
  if (m_layout.own().selectedArea() != kAreaNone) {
    com::ComPtr<host::ChartHostExtension> extension = hostExtension();
    if (!extension || !extension->keepAreaSelection()) {
      m_layout.own().storeSelectedArea(kAreaNone);
      invalidateLayersAndNotifyOp();
    }
  }
  m_layout.own().setSelectionTracking(false);
}

// Placements and coordinates of the areas.

bool ChartInteractionSlots::getShowTitle() {
  // Visibility has no flag of its own: the title counts as shown as long as its placement mode is
  // not the none value. The legend follows the same rule.
  return m_layout.own().getPlacementMode(kAreaTitle) != kTitlePlacementNone;
}
int32_t ChartInteractionSlots::getTitleAreaPlacement() {
  return m_layout.own().getPlacementMode(kAreaTitle);
}
bool ChartInteractionSlots::getShowLegend() {
  return m_layout.own().getPlacementMode(kAreaLegend) != kLegendPlacementNone;
}
int32_t ChartInteractionSlots::getLegendAreaPlacement() {
  return m_layout.own().getPlacementMode(kAreaLegend);
}
int32_t ChartInteractionSlots::getPlotAreaPlacement() {
  return m_layout.own().getPlacementMode(kAreaPlot);
}

// Hands out the stored values unrounded at any compatibility version, in the holder's order left,
// right, top, bottom, which differs from getAreaCoordinates.
void ChartInteractionSlots::getAreaCoordinatesStored(int32_t area, core::Numeric& left,
                                                     core::Numeric& right, core::Numeric& top,
                                                     core::Numeric& bottom) {
  const AreaPlacementHolder* holder = m_layout.own().holder(area);
  if (!holder) return;
  left = holder->Left;
  right = holder->Right;
  top = holder->Top;
  bottom = holder->Bottom;
}

// Stores the coordinates without arranging anything. A given of false leaves the flag as it was;
// clearing it takes setAreaCoordinatesSet.
void ChartInteractionSlots::setAreaCoordinates(int32_t area, const core::Numeric& left,
                                               const core::Numeric& right, const core::Numeric& top,
                                               const core::Numeric& bottom, bool given) {
  AreaPlacementHolder* holder = m_layout.own().holder(area);
  if (!holder) return;
  // The layout pass and the stream carry the coordinates as doubles.
  for (const core::Numeric* coordinate : {&left, &right, &top, &bottom})
    requireFitsInDouble(*coordinate);
  // All four values are checked before the first is stored, so a check that throws leaves the old
  // coordinates whole rather than half replaced.
  holder->Left = left;
  holder->Right = right;
  holder->Top = top;
  holder->Bottom = bottom;
  // The stream and the copy hand over coordinates in any order: they are taken up when the
  // areas are next placed.
  if (given) holder->coordinatesSet = true;
}

void ChartInteractionSlots::getTitleAreaCoordinates(core::Numeric& left, core::Numeric& right,
                                                    core::Numeric& top, core::Numeric& bottom) {
  getAreaCoordinatesStored(kAreaTitle, left, right, top, bottom);
}
void ChartInteractionSlots::getLegendAreaCoordinates(core::Numeric& left, core::Numeric& right,
                                                     core::Numeric& top, core::Numeric& bottom) {
  getAreaCoordinatesStored(kAreaLegend, left, right, top, bottom);
}
void ChartInteractionSlots::getPlotAreaCoordinates(core::Numeric& left, core::Numeric& right,
                                                   core::Numeric& top, core::Numeric& bottom) {
  getAreaCoordinatesStored(kAreaPlot, left, right, top, bottom);
}

bool ChartInteractionSlots::getAreaCoordinatesSet(int32_t area) {
  const AreaPlacementHolder* holder = m_layout.own().holder(area);
  // An area without a holder reports false, the same answer as an area whose coordinates were not
  // given.
  return holder && holder->coordinatesSet;
}
void ChartInteractionSlots::setAreaCoordinatesSet(int32_t area, bool given) {
  if (AreaPlacementHolder* holder = m_layout.own().holder(area)) holder->coordinatesSet = given;
}
bool ChartInteractionSlots::getTitleAreaCoordinatesSet() {
  return getAreaCoordinatesSet(kAreaTitle);
}
void ChartInteractionSlots::setTitleAreaCoordinatesSet(bool value) {
  setAreaCoordinatesSet(kAreaTitle, value);
}
bool ChartInteractionSlots::getLegendAreaCoordinatesSet() {
  return getAreaCoordinatesSet(kAreaLegend);
}
void ChartInteractionSlots::setLegendAreaCoordinatesSet(bool value) {
  setAreaCoordinatesSet(kAreaLegend, value);
}
bool ChartInteractionSlots::getPlotAreaCoordinatesSet() { return getAreaCoordinatesSet(kAreaPlot); }
void ChartInteractionSlots::setPlotAreaCoordinatesSet(bool value) {
  setAreaCoordinatesSet(kAreaPlot, value);
}

void ChartInteractionSlots::setBounds(const core::Rect& rect) {
  // Unchanged bounds return early and spare a new placement of the areas.
  if (rect == m_layout.own().bounds()) return;
  withAreaPlacementSource(
      [&](AreaPlacementSource& source) { m_layout.own().setBounds(rect, nullptr, source); });
}

void ChartInteractionSlots::setTitleAreaCoordinates(const core::Numeric& left,
                                                    const core::Numeric& right,
                                                    const core::Numeric& top,
                                                    const core::Numeric& bottom, bool given) {
  // Store first, arrange second: the arrangement must already find the new coordinates and their
  // flag. With given false the values wait for a later placement. The legend and plot setters work
  // the same way.
  setAreaCoordinates(kAreaTitle, left, right, top, bottom, given);
  if (given) arrangeWithGivenCoordinates();
}
void ChartInteractionSlots::setLegendAreaCoordinates(const core::Numeric& left,
                                                     const core::Numeric& right,
                                                     const core::Numeric& top,
                                                     const core::Numeric& bottom, bool given) {
  setAreaCoordinates(kAreaLegend, left, right, top, bottom, given);
  if (given) arrangeWithGivenCoordinates();
}
void ChartInteractionSlots::setPlotAreaCoordinates(const core::Numeric& left,
                                                   const core::Numeric& right,
                                                   const core::Numeric& top,
                                                   const core::Numeric& bottom, bool given) {
  setAreaCoordinates(kAreaPlot, left, right, top, bottom, given);
  if (given) arrangeWithGivenCoordinates();
}

// Arranges all areas of the own layout, not just the one whose coordinates changed.
void ChartInteractionSlots::arrangeWithGivenCoordinates() {
  withAreaPlacementSource(
      [&](AreaPlacementSource& source) { m_layout.own().arrangeAreas(nullptr, source); });
}

// Rectangles of the areas and the handles the host drew.

void ChartInteractionSlots::setLayoutRect0(ChartAreasLayout& layout, const core::Rect& rect) {
  // The eight setters fill one handle slot each. The layout is a parameter because
  // drawAreaSelection may be drawing a temporary layout, and the handles belong to the one that
  // was drawn.
  layout.handleRects()[0] = rect;
}
void ChartInteractionSlots::setLayoutRect1(ChartAreasLayout& layout, const core::Rect& rect) {
  layout.handleRects()[1] = rect;
}
void ChartInteractionSlots::setLayoutRect2(ChartAreasLayout& layout, const core::Rect& rect) {
  layout.handleRects()[2] = rect;
}
void ChartInteractionSlots::setLayoutRect3(ChartAreasLayout& layout, const core::Rect& rect) {
  layout.handleRects()[3] = rect;
}
void ChartInteractionSlots::setLayoutRect4(ChartAreasLayout& layout, const core::Rect& rect) {
  layout.handleRects()[4] = rect;
}
void ChartInteractionSlots::setLayoutRect5(ChartAreasLayout& layout, const core::Rect& rect) {
  layout.handleRects()[5] = rect;
}
void ChartInteractionSlots::setLayoutRect6(ChartAreasLayout& layout, const core::Rect& rect) {
  layout.handleRects()[6] = rect;
}
void ChartInteractionSlots::setLayoutRect7(ChartAreasLayout& layout, const core::Rect& rect) {
  layout.handleRects()[7] = rect;
}

// Scroll bars.

void ChartInteractionSlots::getScrollState(int32_t kind, int32_t& last, int32_t& page,
                                           int32_t& first) {
  // Other kinds are refused before the cast to an index and leave the three outputs untouched.
  if (kind < 0 || kind > 2) return;
  const ScrollBarState& state = m_scrollBars[static_cast<std::size_t>(kind)];
  last = state.last;
  page = state.page;
  first = state.first;
}
int32_t ChartInteractionSlots::getHorizontalScrollBarHeight() {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  return extension ? extension->getHorizontalScrollBarHeight() : 0;
}
int32_t ChartInteractionSlots::getVerticalScrollBarWidth() {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  return extension ? extension->getVerticalScrollBarWidth() : 0;
}

// The selected area and its editing.

void ChartInteractionSlots::drawAreaSelection(grphcs::IGraphics* target) {
  ChartAreasLayout& layout = currentAreasLayout();
  // Nothing is drawn without a target or a selected area; the host is asked only after that.
  if (!target || layout.selectedArea() == kAreaNone) return;
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (!extension || !extension->showsAreaSelection()) return;
  // The host draws the frame and hands the handle rectangles it drew back to this layout.
  extension->drawAreaSelectionFrame(target, layout.selectionFrame(), 0, &layout);
  // The outline appears only during a drag that has a kind; a plain selection ends with the frame
  // above.
  if (!layout.isDragging() || layout.dragKind() == 0) return;
  const AreaPlacementHolder& legend = layout.legendHolder();
  // The host shows how the legend's items fit the width being dragged.
  host::LegendResizeMeasure measure;
  if (layout.isLegendResize()) {
    // Sum of the legend's left and right borders: an outer rectangle from 100 to 300 with content
    // from 104 to 296 gives 4 + 4 = 8. Content wider than its frame would give a negative sum,
    // which the clamp below turns into 0.
    const int64_t borders = (int64_t{legend.contentRect.left} - legend.outerRect.left) +
                            (int64_t{legend.outerRect.right} - legend.contentRect.right);
    measure =
        LegendPainter(painterContext(target, false))
            .measureForWidth(layout.dragRect().width(),
                             static_cast<int32_t>(std::clamp<int64_t>(borders, 0, INT32_MAX)));
  }
  // The measurement is passed only for a legend resize; other drags pass null, as the structure
  // was not filled for them.
  extension->drawAreaDragOutline(target, layout.dragRect(), layout.isLegendResize(),
                                 layout.isLegendResize() ? &measure : nullptr, 2, legend.outerRect,
                                 legend.contentRect);
}

int32_t ChartInteractionSlots::getSelectedArea() {
  int32_t area = m_layout.own().selectedArea();
  // Any stored selection other than plot, legend or title is reported as no selection.
  return (area == kAreaPlot || area == kAreaLegend || area == kAreaTitle) ? area : kAreaNone;
}

int32_t ChartInteractionSlots::hitTestArea(const core::Point& point) {
  return m_layout.own().hitTestArea(point);
}

void ChartInteractionSlots::setSelectedArea(int32_t area) {
  // The layout decides whether the selection changes; if not, neither the repaint nor the host
  // call follows. Unlike selectArea, this path tells the host directly through areaSelected.
  if (!m_layout.own().setSelectedArea(area)) return;
  notifyChangedOp(nullptr, true);
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->areaSelected(area);
}

void ChartInteractionSlots::armAreaSelection() { m_layout.own().setClickPending(true); }

void ChartInteractionSlots::selectAreaAtPointIfArmed(const core::Point& point) {
  // Acts once per arming: the flag is cleared at the end even when the selection stays the same,
  // so a second call without a new press does nothing.
  if (!m_layout.own().isClickPending()) return;
  const int32_t area = m_layout.own().nextAreaAt(point);
  if (area != m_layout.own().selectedArea()) setSelectedArea(area);
  m_layout.own().setClickPending(false);
}

// Runs a whole drag of the selected area inside one call: the host's tracking loop returns before
// the result is applied. A press that starts no drag leaves the click pending for
// selectAreaAtPointIfArmed.
void ChartInteractionSlots::onAreaMouseDown(const core::Point& point) {
  m_layout.own().setClickPending(true);
  // A second press during a drag is turned away here, and with no selected area there is nothing
  // to drag.
  if (m_layout.own().dragKind() != 0 || m_layout.own().selectedArea() == kAreaNone) return;
  // Without the host there is no tracking loop, so no drag starts.
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (!extension || extension->areasLocked()) return;
  const int32_t kind = m_layout.own().dragKindAt(point);
  if (kind == 0) return;

  m_layout.own().beginDrag(kind, point);
  int32_t result = 0;
  try {
    extension->beginTracking();
    result = extension->runTracking();
    extension->endTracking();
  } catch (...) {
    // The drag has to be ended before the exception goes on; otherwise the layout would stay in it
    // and the dragKind test above would refuse the next press.
    m_layout.own().endDrag();
    throw;
  }
  // Movement and rectangle are read while the drag is still open, since endDrag closes the state
  // they come from.
  const bool moved = !(m_layout.own().lastPoint() == m_layout.own().startPoint());
  const core::Rect dragged = m_layout.own().dragRect();
  m_layout.own().endDrag();
  notifyChangedOp(nullptr, false);
  // Any result but 1 abandons the drag: the holder has not been changed yet, so the area keeps its
  // place.
  if (result != 1) return;

  // Press and release at the same point count as a click, which may select another area instead of
  // moving this one.
  if (!moved) {
    const int32_t area = m_layout.own().nextAreaAt(point);
    if (area != m_layout.own().selectedArea()) setSelectedArea(area);
    return;
  }
  AreaPlacementHolder* holder = m_layout.own().holder(m_layout.own().selectedArea());
  if (!holder) return;
  // The undo step opens before the holder is changed and is recorded after the areas are arranged,
  // so the whole move lies between the two calls.
  extension->beginAreaUndo();
  holder->outerRect = dragged;
  holder->placementMode = holder->kind == AreaPlacementHolder::Kind::Legend ? 5 : 1;
  withAreaPlacementSource([&](AreaPlacementSource& source) {
    // The dragged rectangle is converted to coordinates before the arrangement, so that the areas
    // are placed from the new position.
    m_layout.own().rectToCoordinates(*holder, source);
    m_layout.own().arrangeAreas(nullptr, source);
  });
  extension->recordUndo();
  invalidateLayersAndNotifyOp();
  m_layout.own().updateSelectionFrame();
}

void ChartInteractionSlots::dragAreaTo(const core::Point& point) {
  // A repaint is requested only if the layout reports that this point changed the drag.
  if (m_layout.own().dragTo(point)) notifyChangedOp(nullptr, false);
}

int32_t ChartInteractionSlots::getAreaHandleAt(const core::Point& point) {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  // Without a host the areas count as not locked.
  return m_layout.own().cursorAt(point, extension && extension->areasLocked());
}

}  // namespace chart
