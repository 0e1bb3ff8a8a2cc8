/*
 * Places a chart's title, legend and plot inside its rectangle and handles selecting and dragging
 * those areas. setBounds either runs the one-time legacy split or hands over to arrangeAreas,
 * which settles the legend and title modes before placeAutomatically computes rectangles. An area
 * keeps both an outer rectangle and margins stored as fractions of the chart; coordinatesToRect
 * and rectToCoordinates convert between them, and commit then derives the content rectangle. The
 * chart rectangle must therefore be set before an area is converted. Selection copies an area's
 * outer rectangle into a frame, and a drag edits a further copy of that frame.
 */
#include "paint/ChartAreasLayout.h"

#include "engine/CompatibilityVersions.h"
#include "paint/AreaAutoPlacement.h"
#include "platform/core/Font.h"
#include "platform/core/Int32Conversion.h"
#include "platform/grphcs/IGraphics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

namespace {
// Takes text so that a value such as 0.83 does not pass through a binary double first.
core::Numeric fraction(const char* text) {
  return core::Numeric::fromString(std::string_view(text));
}

// Rectangles may hold any int32 edges; sums are taken wide and saturated back.
using core::saturate;

// A length of 101 gives 25.25 and so 25.
int32_t quarterOf(int32_t length) { return core::roundHalfAway(0.25 * length); }

// The fields are 64-bit so that three times a large border width still fits.
struct Margins {
  int64_t left = 0;
  int64_t top = 0;
  int64_t right = 0;
  int64_t bottom = 0;
};

core::Rect shrink(const core::Rect& r, const Margins& m) {
  return core::Rect(saturate(r.left + m.left), saturate(r.top + m.top), saturate(r.right - m.right),
                    saturate(r.bottom - m.bottom));
}

// Modes 1 and 2 are measured as a vertical legend, the others as a horizontal one.
bool isSideLegend(int32_t mode) { return mode == 1 || mode == 2; }
}  // namespace

// Example: line height 14, twoPixels 2 and text 60 wide give rows of 20 and items of 80. In a 400
// x 300 chart a vertical legend may be 100 wide and 300 high, so 6 items stack to 80 x 120. A
// horizontal one may be 400 wide and 75 high: 5 items fit across, so 6 need 2 rows of 3, or 240 x
// 40.
core::Size measureLegendSize(const LegendMetrics& metrics, int32_t twoPixels, bool vertical,
                             int32_t heightLimit, const core::Rect& chartRect) {
  const int64_t n = metrics.itemCount;
  const int64_t s = twoPixels;
  const int64_t lh = metrics.lineHeight;
  const int64_t rh = 3 * s + lh;
  const int64_t sw = metrics.wideSample ? 2 * lh : lh;
  const int64_t iw = 3 * s + sw + metrics.widestTextWidth;
  // A heightLimit of 0 means no explicit limit: a vertical legend may then use the full chart
  // height, a horizontal one a quarter of it.
  const int64_t hl = heightLimit != 0
                         ? heightLimit
                         : (vertical ? chartRect.height() : quarterOf(chartRect.height()));
  const int64_t wl = vertical ? quarterOf(chartRect.width()) : chartRect.width();
  // Unmeasurable items or no room give an empty legend rather than a division by zero.
  if (n <= 0 || rh <= 0 || iw <= 0 || wl <= 0 || hl <= 0) return core::Size();
  const int64_t rowsFit = hl / rh;
  const int64_t colsFit = wl / iw;
  auto size = [](int64_t w, int64_t h) { return core::Size(saturate(w), saturate(h)); };
  // A tree legend brings its own width and takes one row per item, both cut to the available room.
  if (metrics.tree) return size(std::min<int64_t>(metrics.treeWidth, wl), std::min(n * rh, hl));
  if (vertical) {
    if (rowsFit == 0) return core::Size();
    if (n <= rowsFit && colsFit > 0) return size(iw, n * rh);
    // With room for one column at most, an item wider than the legend counts as several rows: 250
    // wide in 100 gives (249 / 100) + 1 = 3 rows for each item. The total height is still capped
    // at hl.
    if (colsFit <= 1) return size(std::min(iw, wl), std::min(hl, ((iw - 1) / wl + 1) * n * rh));
    int64_t cols = std::min((n - 1) / rowsFit + 1, colsFit);
    return size(cols * iw, std::min(hl, (n / cols) * rh));
  }
  if (n <= colsFit && rowsFit > 0) return size(n * iw, rh);
  // A single row is cut to the available width but keeps its full height, even if the limit is
  // lower than one row.
  if (rowsFit <= 1) return size(std::min(n * iw, wl), rh);
  // colsFit is 0 when one item is wider than the legend; raising it to 1 keeps the next division
  // valid.
  int64_t c = std::max<int64_t>(colsFit, 1);
  int64_t rows = std::clamp<int64_t>((n - 1) / c + 1, 1, rowsFit);
  return size(std::min(((n - 1) / rows + 1) * iw, wl), rows * rh);
}

// The first switch decides how thick the inset is, the second which sides it applies to. Kinds 4
// and 5 move only the bottom edge and kind 7 only the top; for example, kind 5 with width 2 raises
// the bottom by 6. Kind 0 has a zero inset, and an unlisted kind returns the outer rectangle
// unchanged.
core::Rect insetByBorder(const core::Rect& outer, int32_t borderKind, int32_t borderWidth) {
  int64_t inset = 0;
  switch (borderKind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
      inset = borderWidth;
      break;
    case 5:
    case 200:
      inset = 3 * static_cast<int64_t>(borderWidth);
      break;
    default:
      break;
  }
  core::Rect content = outer;
  switch (borderKind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 6:
    case 200:
      content = shrink(outer, Margins{inset, inset, inset, inset});
      break;
    case 4:
    case 5:
      content.bottom = saturate(outer.bottom - inset);
      break;
    case 7:
      content.top = saturate(outer.top + inset);
      break;
    default:
      break;
  }
  return content;
}

// Each coordinate is a margin measured inward from its own side, so Bottom 0.92 ends the title 8 %
// below the top. In a 1000 x 500 chart the title spans 830 to 1000 across and 0 to 40 down. The
// chart rectangle has no coordinates and returns before the flag is set.
void AreaPlacementHolder::resetDefaults() {
  // The plot takes the left 83 % of the chart; title (top 8 %) and legend share the right column.
  switch (kind) {
    case Kind::ChartRect:
      return;
    case Kind::Title:
      Left = fraction("0.83");
      Right = 0;
      Top = 0;
      Bottom = fraction("0.92");
      break;
    case Kind::Legend:
      Left = fraction("0.83");
      Right = 0;
      Top = fraction("0.08");
      Bottom = 0;
      break;
    case Kind::Plot:
      Left = 0;
      Right = fraction("0.17");
      Top = 0;
      Bottom = 0;
      break;
  }
  coordinatesSet = true;
}

// Leaves kind and placementMode as they are; kind says which area this holder stands for and must
// not follow the source.
void AreaPlacementHolder::assignFrom(const AreaPlacementHolder& other) {
  outerRect = other.outerRect;
  contentRect = other.contentRect;
  Left = other.Left;
  Right = other.Right;
  Top = other.Top;
  Bottom = other.Bottom;
  coordinatesSet = other.coordinatesSet;
}

void AreaPlacementHolder::assign(const AreaPlacementHolder& other) {
  assignFrom(other);
  if (kind != Kind::ChartRect) placementMode = other.placementMode;
}

// Below kVersion8_3_12 the three areas start in the modes that arrangeAreas and placeAutomatically
// resolve through stored coordinates: 1 for title and plot, 5 for the legend.
ChartAreasLayout::ChartAreasLayout(int32_t compatibilityVersion) {
  bool byCoordinates = compatibilityVersion < kVersion8_3_12;
  m_title.placementMode = byCoordinates ? 1 : 0;
  m_legend.placementMode = byCoordinates ? 5 : 0;
  m_plot.placementMode = byCoordinates ? 1 : 0;
}

// Copies placement only. Selection, handles and drag state stay with this layout, unlike the
// whole-object copies that setBounds and arrangeAreas use for rollback.
void ChartAreasLayout::assign(const ChartAreasLayout& other) {
  m_areasPlaced = other.m_areasPlaced;
  m_chartRect.assign(other.m_chartRect);
  m_title.assign(other.m_title);
  m_legend.assign(other.m_legend);
  m_plot.assign(other.m_plot);
}

// One body serves both holder overloads: a const Layout yields a pointer to const. The null result
// is spelled with the same pointer type because every return must deduce one type.
template <class Layout>
auto* ChartAreasLayout::holderOf(Layout& layout, int32_t area) {
  using Holder = decltype(&layout.m_plot);
  switch (area) {
    case kAreaPlot:
      return &layout.m_plot;
    case kAreaLegend:
      return &layout.m_legend;
    case kAreaTitle:
      return &layout.m_title;
    default:
      return Holder{nullptr};
  }
}

AreaPlacementHolder* ChartAreasLayout::holder(int32_t area) { return holderOf(*this, area); }

const AreaPlacementHolder* ChartAreasLayout::holder(int32_t area) const {
  return holderOf(*this, area);
}

// An unknown area answers 0, which a caller cannot tell from a stored mode 0.
int32_t ChartAreasLayout::getPlacementMode(int32_t area) const {
  const AreaPlacementHolder* h = holder(area);
  return h ? h->placementMode : 0;
}

// Only stores the mode; rectangles change at the next arrangement. Unknown areas are ignored.
void ChartAreasLayout::setPlacementMode(int32_t area, int32_t mode) {
  if (AreaPlacementHolder* h = holder(area)) h->placementMode = mode;
}

}  // namespace chart

namespace chart {

// Call this after outerRect is final, since contentRect is derived from it. The source hears about
// the plot last, when both rectangles are current, and may be given a null target.
void ChartAreasLayout::commit(AreaPlacementHolder& area, grphcs::IGraphics* target,
                              AreaPlacementSource& source) {
  if (area.kind == AreaPlacementHolder::Kind::ChartRect) {
    area.contentRect = area.outerRect;
    return;
  }
  int32_t borderKind = 0;
  int32_t borderWidth = 0;
  source.areaBorder(area.kind, borderKind, borderWidth);
  area.contentRect = insetByBorder(area.outerRect, borderKind, borderWidth);
  if (area.kind == AreaPlacementHolder::Kind::Plot) source.plotPlaced(target);
}

// With a base from 0 to 200, Left 0.83 and Right 0 give the edges 166 and 200. Margins that add up
// to more than 1 make the edges cross, which is why the result is normalized.
void ChartAreasLayout::coordinatesToRect(AreaPlacementHolder& area, grphcs::IGraphics* target,
                                         AreaPlacementSource& source) {
  const core::Rect& base = m_chartRect.contentRect;
  const core::Numeric w(base.width());
  const core::Numeric h(base.height());
  auto edge = [](const core::Numeric& value) { return core::roundHalfAway(value.toDouble()); };
  core::Rect placed(edge(core::Numeric(base.left) + w * area.Left),
                    edge(core::Numeric(base.top) + h * area.Top),
                    edge(core::Numeric(base.right) - w * area.Right),
                    edge(core::Numeric(base.bottom) - h * area.Bottom));
  placed.normalize();
  area.outerRect = placed;
  commit(area, target, source);
}

// The inverse of coordinatesToRect: an outer rectangle from 500 to 600 in a base from 0 to 600
// gives Left 0.8333... and Right 0.
void ChartAreasLayout::rectToCoordinates(AreaPlacementHolder& area, AreaPlacementSource& source) {
  const core::Rect& base = m_chartRect.contentRect;
  const core::Rect& outer = area.outerRect;
  const int64_t w = base.width();
  const int64_t h = base.height();
  // Older compatibility versions divide as doubles, so their stored fractions can differ in the
  // last digits from those of a Numeric division.
  const bool exact = source.compatibilityVersion() >= kVersion8_3_11;
  auto quotient = [exact](int64_t difference, int64_t length) {
    if (exact) return core::Numeric(difference) / core::Numeric(length);
    return core::Numeric(static_cast<double>(difference) / static_cast<double>(length));
  };
  // Starts from the present values, so a base with no width or height keeps the old coordinates on
  // that axis instead of dividing by zero. Nothing is stored until all quotients exist.
  core::Numeric left = area.Left, right = area.Right, top = area.Top, bottom = area.Bottom;
  if (w != 0) {
    left = quotient(int64_t{outer.left} - base.left, w);
    right = quotient(int64_t{base.right} - outer.right, w);
  }
  if (h != 0) {
    top = quotient(int64_t{outer.top} - base.top, h);
    bottom = quotient(int64_t{base.bottom} - outer.bottom, h);
  }
  area.Left = left;
  area.Right = right;
  area.Top = top;
  area.Bottom = bottom;
  area.coordinatesSet = true;
  commit(area, nullptr, source);
}

void ChartAreasLayout::setBounds(const core::Rect& rect, grphcs::IGraphics* target,
                                 AreaPlacementSource& source) {
  // A failure at any step puts back the whole layout, including the chart rectangle, and the
  // exception goes on to the caller.
  ChartAreasLayout saved(*this);
  try {
    // The legacy split runs at most once per layout, because it sets m_areasPlaced and later calls
    // then arrange. A rectangle under 5 in either direction skips it and leaves the choice to a
    // later call.
    if (source.compatibilityVersion() >= kVersion8_3_11 || m_areasPlaced) {
      m_chartRect.outerRect = rect;
      m_chartRect.contentRect = rect;
      arrangeAreas(target, source);
    } else if (rect.width() >= 5 && rect.height() >= 5) {
      oldDefaultPlacement(rect, source);
    }
    updateSelectionFrame();
  } catch (...) {
    *this = saved;
    throw;
  }
}

// Example with a legend, 600 x 400 and a title row of 30: the plot takes 0 to 500 at full height,
// the title 500 to 600 in the top 30, and the legend the rest of that column. Without a legend the
// title runs across the top, the plot fills the space below and the legend rectangle has no width.
void ChartAreasLayout::oldDefaultPlacement(const core::Rect& rect, AreaPlacementSource& source) {
  m_areasPlaced = true;
  m_chartRect.outerRect = rect;
  m_chartRect.contentRect = rect;
  const core::Rect& c = rect;
  const int64_t w56 = (5 * int64_t{c.width()}) / 6;
  // Stays at 30 when there is no measuring target, no title font or no font height. The chart's
  // height divided by 6 caps it either way.
  int32_t titleRow = 30;
  if (com::ComPtr<grphcs::IGraphics> measuring = source.makeMeasuringTarget()) {
    core::KyLogFont font;
    int32_t fontHeight = 0;
    if (source.titleFont(measuring.get(), font) &&
        SUCCEEDED(measuring->getFontHeight(font, &fontHeight)))
      titleRow = saturate(int64_t{fontHeight} + 6);
  }
  const int64_t h = std::min<int64_t>(c.height() / 6, titleRow);
  const bool legend = source.hasLegend();
  core::Rect plot = legend ? core::Rect(c.left, c.top, saturate(c.left + w56), c.bottom)
                           : core::Rect(c.left, saturate(c.top + h), c.right, c.bottom);
  core::Rect title(legend ? plot.right : c.left, c.top, c.right, saturate(c.top + h));
  core::Rect legendRect(legend ? saturate(c.left + w56) : c.right, saturate(c.top + h), c.right,
                        c.bottom);
  // Coordinates set earlier win over the default. Otherwise the default rectangle is turned into
  // coordinates, which also marks them as set.
  auto place = [&](AreaPlacementHolder& area, const core::Rect& defaultRect) {
    if (area.coordinatesSet) {
      coordinatesToRect(area, nullptr, source);
      return;
    }
    area.outerRect = defaultRect;
    rectToCoordinates(area, source);
  };
  place(m_plot, plot);
  place(m_title, title);
  place(m_legend, legendRect);
}

void ChartAreasLayout::arrangeAreas(grphcs::IGraphics* target, AreaPlacementSource& source) {
  const core::Rect& chartRect = m_chartRect.outerRect;
  // A chart without area keeps its previous placement.
  if (chartRect.width() <= 0 || chartRect.height() <= 0) return;
  // Under setBounds this restores only to the state that already holds the new chart rectangle;
  // the outer copy there undoes the rest.
  ChartAreasLayout saved(*this);
  try {
    // Declared outside the if because target becomes a raw pointer into it and is used until
    // placement ends.
    com::ComPtr<grphcs::IGraphics> measuring;
    if (!target) {
      measuring = source.makeMeasuringTarget();
      target = measuring.get();
    }
    // A working copy: an empty legend or title is dropped for this pass only, and its stored mode
    // applies again once there is content.
    int32_t legendMode = m_legend.placementMode;
    LegendMetrics metrics;
    if (legendMode == 5) {
      coordinatesToRect(m_legend, target, source);
    } else if (legendMode != kLegendPlacementNone) {
      if (!source.legendMetrics(target, metrics) || metrics.itemCount <= 0)
        legendMode = kLegendPlacementNone;
    }
    if (legendMode == kLegendPlacementNone) m_legend.outerRect = core::Rect();

    int32_t titleMode = m_title.placementMode;
    tql::WString title;
    if (titleMode == 1) {
      coordinatesToRect(m_title, target, source);
    } else {
      title = source.titleText();
      if (title.empty()) titleMode = kTitlePlacementNone;
    }
    if (titleMode == kTitlePlacementNone) m_title.outerRect = core::Rect();

    placeAutomatically(legendMode, titleMode, title, metrics, target, source);
  } catch (...) {
    *this = saved;
    throw;
  }
}

void ChartAreasLayout::placeAutomatically(int32_t legendMode, int32_t titleMode,
                                          const tql::WString& title, const LegendMetrics& legend,
                                          grphcs::IGraphics* target, AreaPlacementSource& source) {
  const core::Rect chartRect = m_chartRect.outerRect;
  const bool legendAuto = legendMode != 5 && legendMode != kLegendPlacementNone;
  const bool titleAuto = titleMode != 1 && titleMode != kTitlePlacementNone;
  // With nothing to place automatically, a plot not in mode 1 gets the entire chart; no room is
  // set aside for a title or legend placed by coordinates.
  if (!legendAuto && !titleAuto) {
    if (m_plot.placementMode == 1) {
      coordinatesToRect(m_plot, target, source);
    } else {
      m_plot.outerRect = chartRect;
      commit(m_plot, nullptr, source);
    }
    return;
  }
  const int32_t twoPixels = source.twoPixelsScaled();
  // Answers an empty size without a target or font, or when measuring fails. Text may use up to a
  // quarter of the chart height; twoPixels is added on both sides, so a box 100 wide with
  // twoPixels 2 becomes 104, capped at maxWidth.
  auto measureTitle = [&](int32_t maxWidth) {
    core::KyLogFont font;
    if (!target || !source.titleFont(target, font)) return core::Size();
    grphcs::TextOptions options{1, 1, true, true, true, 0, 1};
    core::Rect box;
    core::Rect bounds(0, 0, maxWidth, quarterOf(chartRect.height()));
    if (FAILED(target->measureTextBlock(title.c_str(), saturate(static_cast<int64_t>(title.size())),
                                        bounds, font, options, &box)))
      return core::Size();
    return core::Size(
        saturate(std::min<int64_t>(int64_t{box.width()} + 2 * int64_t{twoPixels}, maxWidth)),
        box.height());
  };
  // An automatic legend was measured when its mode was decided; nothing it reads has changed since.
  auto measureLegend = [&](int32_t mode, int32_t limit) {
    return measureLegendSize(legend, twoPixels, isSideLegend(mode), limit, chartRect);
  };
  const AutoPlacement placed = placeTitleAndLegend(chartRect, legendMode, titleMode, legendAuto,
                                                   titleAuto, measureTitle, measureLegend);
  m_title.outerRect = placed.title;
  m_legend.outerRect = placed.legend;
  commit(m_title, nullptr, source);
  commit(m_legend, nullptr, source);

  if (m_plot.placementMode == 1) {
    coordinatesToRect(m_plot, target, source);
    return;
  }
  // The plot comes last because its rectangle follows from where the title and legend ended up.
  core::Rect plot = placed.plotRect(chartRect);
  if (source.insetsPiePlot()) {
    const int32_t w = plot.width();
    const int32_t h = plot.height();
    // Only the shorter direction is inset, by 5 % at each end: a 400 x 200 plot loses 10 at the
    // top and 10 at the bottom and becomes 400 x 180.
    if (h <= w) {
      int32_t d = core::roundHalfAway(static_cast<float>(0.05f * static_cast<float>(h)));
      plot.top = saturate(int64_t{plot.top} + d);
      plot.bottom = saturate(int64_t{plot.bottom} - d);
    } else {
      int32_t d = core::roundHalfAway(static_cast<float>(0.05f * static_cast<float>(w)));
      plot.left = saturate(int64_t{plot.left} + d);
      plot.right = saturate(int64_t{plot.right} - d);
    }
  }
  m_plot.outerRect = plot;
  commit(m_plot, target, source);
}

// Where areas overlap, the title wins over the legend and the legend over the plot.
int32_t ChartAreasLayout::hitTestArea(const core::Point& point) const {
  if (!m_selectionTracking) return kAreaNone;
  if (m_title.outerRect.contains(point)) return kAreaTitle;
  if (m_legend.outerRect.contains(point)) return kAreaLegend;
  if (m_plot.outerRect.contains(point)) return kAreaPlot;
  return kAreaNone;
}

// Repeated calls at one spot can step down through overlapping areas: title, legend, plot, then
// none. A point outside the selected area starts again from the topmost hit.
int32_t ChartAreasLayout::nextAreaAt(const core::Point& point) const {
  const bool inPlot = m_plot.outerRect.contains(point);
  const bool inLegend = m_legend.outerRect.contains(point);
  switch (m_selectedArea) {
    case kAreaPlot:
      if (inPlot) return kAreaNone;
      break;
    case kAreaLegend:
      if (inLegend) return inPlot ? kAreaPlot : kAreaNone;
      break;
    case kAreaTitle:
      if (m_title.outerRect.contains(point))
        return inLegend ? kAreaLegend : (inPlot ? kAreaPlot : kAreaNone);
      break;
    default:
      break;
  }
  return hitTestArea(point);
}

// Returns true only when the selection changed; an area without a holder is refused.
bool ChartAreasLayout::setSelectedArea(int32_t area) {
  if (area == m_selectedArea) return false;
  if (area != kAreaNone && !holder(area)) return false;
  m_selectedArea = area;
  updateSelectionFrame();
  return true;
}

// The frame is a copy, so it must be refreshed after each layout or selection change. With nothing
// selected it keeps its last rectangle.
void ChartAreasLayout::updateSelectionFrame() {
  if (const AreaPlacementHolder* selected = holder(m_selectedArea))
    m_selectionFrame = selected->outerRect;
}

namespace {

// Hit tests of the editing handles exclude the right and bottom edges, like the areas'.
bool inside(const core::Rect& rect, const core::Point& point) {
  return rect.left <= point.x && point.x < rect.right && rect.top <= point.y &&
         point.y < rect.bottom;
}

constexpr int32_t kMinimumDragSize = 18;

// The second operand is 64-bit so that callers can negate any int32, including the smallest,
// without overflow.
int32_t clampedSum(int32_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

}  // namespace

// Answers 2 to 9 for a handle, 1 for the rest of the frame and 0 outside it. Handles go first
// because they may lie over the frame.
int32_t ChartAreasLayout::dragKindAt(const core::Point& point) const {
  // Handle order: top-left, top-right, bottom-left, bottom-right, left, right, top, bottom.
  static constexpr struct {
    int32_t handle;
    int32_t kind;
  } kOrder[] = {{0, 2}, {2, 5}, {1, 3}, {3, 4}, {6, 8}, {7, 9}, {4, 6}, {5, 7}};
  // Corners are tested before edge handles, so a corner wins where handles overlap.
  for (const auto& entry : kOrder)
    if (inside(m_handles[static_cast<std::size_t>(entry.handle)], point)) return entry.kind;
  return inside(m_selectionFrame, point) ? 1 : 0;
}

// The grab offset is the distance from the pointer to the edge being moved, so the edge does not
// jump at the start. With the left edge at 100 and the pointer at 103 the offset is -3, and moving
// the pointer to 93 puts the edge at 90. Kind 1 moves the whole frame and needs no offset.
void ChartAreasLayout::beginDrag(int32_t kind, const core::Point& point) {
  m_dragKind = kind;
  m_legendResize = m_selectedArea == kAreaLegend && kind != 1;
  m_dragging = true;
  m_dragRect = m_selectionFrame;
  m_lastPoint = point;
  m_startPoint = point;
  m_grabOffsetX = 0;
  m_grabOffsetY = 0;
  if (kind == 2 || kind == 5 || kind == 6)
    m_grabOffsetX = clampedSum(m_dragRect.left, -int64_t{point.x});
  if (kind == 3 || kind == 4 || kind == 7)
    m_grabOffsetX = clampedSum(m_dragRect.right, -int64_t{point.x});
  if (kind == 2 || kind == 3 || kind == 8)
    m_grabOffsetY = clampedSum(m_dragRect.top, -int64_t{point.y});
  if (kind == 4 || kind == 5 || kind == 9)
    m_grabOffsetY = clampedSum(m_dragRect.bottom, -int64_t{point.y});
}

// m_dragRect and m_legendResize keep their values, so the outcome can still be read afterwards.
void ChartAreasLayout::endDrag() {
  m_clickPending = false;
  m_dragKind = 0;
  m_dragging = false;
}

// Changes only m_dragRect and tells whether it changed. m_lastPoint is left alone; dragTo advances
// it after the call.
bool ChartAreasLayout::dragBy(int32_t dx, int32_t dy) {
  if (!m_dragging || m_dragKind == 0) return false;
  const core::Rect& bounds = m_chartRect.outerRect;
  const core::Rect before = m_dragRect;
  core::Rect& r = m_dragRect;
  const int32_t x = clampedSum(clampedSum(m_lastPoint.x, m_grabOffsetX), dx);
  const int32_t y = clampedSum(clampedSum(m_lastPoint.y, m_grabOffsetY), dy);
  if (m_dragKind == 1) {
    // A pointer beyond a chart edge does not move the frame on its way back until it reaches that
    // edge again.
    int64_t ax = ((dx > 0 && x >= bounds.left) || (dx < 0 && x <= bounds.right)) ? dx : 0;
    int64_t ay = ((dy > 0 && y >= bounds.top) || (dy < 0 && y <= bounds.bottom)) ? dy : 0;
    // Cuts the step so the frame stops at the chart edge: a frame from 150 to 190 in a chart
    // ending at 200 moves 10 for a dx of 30.
    ax = std::min(std::max(ax, int64_t{bounds.left} - r.left), int64_t{bounds.right} - r.right);
    ay = std::min(std::max(ay, int64_t{bounds.top} - r.top), int64_t{bounds.bottom} - r.bottom);
    r = core::Rect(clampedSum(r.left, ax), clampedSum(r.top, ay), clampedSum(r.right, ax),
                   clampedSum(r.bottom, ay));
  } else {
    const bool left = m_dragKind == 2 || m_dragKind == 5 || m_dragKind == 6;
    const bool right = m_dragKind == 3 || m_dragKind == 4 || m_dragKind == 7;
    const bool top = m_dragKind == 2 || m_dragKind == 3 || m_dragKind == 8;
    const bool bottom = m_dragKind == 4 || m_dragKind == 5 || m_dragKind == 9;
    // The minimum size is applied first and the chart edge second, so the edge wins if both cannot
    // hold. With the right edge at 100, a pointer at 95 gives a left edge of 82.
    if (left) r.left = std::max(std::min(x, clampedSum(r.right, -kMinimumDragSize)), bounds.left);
    if (right) r.right = std::min(std::max(x, clampedSum(r.left, kMinimumDragSize)), bounds.right);
    if (top) r.top = std::max(std::min(y, clampedSum(r.bottom, -kMinimumDragSize)), bounds.top);
    if (bottom)
      r.bottom = std::min(std::max(y, clampedSum(r.top, kMinimumDragSize)), bounds.bottom);
  }
  return !(r == before);
}

bool ChartAreasLayout::dragTo(const core::Point& point) {
  const bool changed = dragBy(clampedSum(point.x, -int64_t{m_lastPoint.x}),
                              clampedSum(point.y, -int64_t{m_lastPoint.y}));
  // Advances even if the frame was held back, so a resized edge tracks the pointer's real position
  // and not the sum of the steps that took effect.
  m_lastPoint = point;
  return changed;
}

// Opposite handles share an answer: 0 and 1 for the two diagonals, 2 for top and bottom, 3 for
// left and right. 5 stands for no special cursor, including during a drag.
int32_t ChartAreasLayout::cursorAt(const core::Point& point, bool areasLocked) const {
  if (m_dragging || !m_selectionTracking || m_selectedArea == kAreaNone || areasLocked) return 5;
  auto in = [&](std::size_t handle) { return inside(m_handles[handle], point); };
  if (in(0) || in(3)) return 0;
  if (in(1) || in(2)) return 1;
  if (in(6) || in(7)) return 2;
  if (in(4) || in(5)) return 3;
  if (!inside(m_selectionFrame, point)) return 5;
  // These tests extend the edge handles along the frame's sides, so a strip as thick as the
  // handles answers 4 while the middle of the frame answers 5. Both ends count here, unlike in
  // inside().
  auto withinX = [&](const core::Rect& h) { return h.left <= point.x && point.x <= h.right; };
  auto withinY = [&](const core::Rect& h) { return h.top <= point.y && point.y <= h.bottom; };
  if (withinX(m_handles[4]) || withinX(m_handles[5]) || withinY(m_handles[6]) ||
      withinY(m_handles[7]))
    return 4;
  return 5;
}

}  // namespace chart
