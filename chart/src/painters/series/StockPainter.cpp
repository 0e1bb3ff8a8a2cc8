/*
 * Turns the active series into price bars, reading its points four at a time and giving each group
 * one slot along the category axis. drawStock() checks the pointers the painter dereferences, then
 * paint() computes each group's slot, animation transform and four screen heights and passes them
 * to drawTicks() or drawCandlestick(). Both draw in pixels rounded from the group's doubles and
 * record hit regions under the group's first point. The one state carried from group to group is
 * the right edge of the last candlestick body, which lets touching bodies join.
 */
#include "painters/series/StockPainter.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/ChartProperties.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/SeriesData.h"
#include "paint/AnimationTransformApply.h"
#include "paint/ChartCalculator.h"
#include "paint/FillBrush.h"
#include "paint/LinePen.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/ValueColors.h"
#include "paint/ValuePixelMapping.h"
#include "painters/series/SeriesPaintContext.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
/// Narrower slots leave no room for a tick on either side of the high-low line.
constexpr double kMinimumSlotWidth = 4.0;
constexpr int32_t kPointsPerGroup = 4;
/// Markup groups and animation items of the stock types are those of the first series, whichever
/// series is active.
constexpr int32_t kMarkupSeries = 0;

/// NonnumericValueUse.
constexpr int32_t kNonnumericAuto = 0;
constexpr int32_t kNonnumericSkip = 2;

/// One group's place: its slot's left edge and half width (doubles), the transform's offsets and
/// the screen y of each of its four values before the offset.
struct Group {
  int32_t first = 0;
  double x = 0.0;
  double half = 0.0;
  double width = 0.0;
  AnimationTransform transform;
  int32_t valueY[kPointsPerGroup] = {};

  // The edges are rounded from the unrounded doubles and moved by the animation offset afterwards,
  // so rounding errors do not add up from slot to slot. With x 20, half 5 and offsetX 3, left() is
  // 23 and middle() 28.
  int32_t left() const { return addPixels(roundPixel(x), transform.offsetX); }
  int32_t middle() const { return addPixels(roundPixel(x + half), transform.offsetX); }
  int32_t y(int32_t k) const { return addPixels(valueY[k], transform.offsetY); }
};

class StockPainter {
 public:
  // Dereferences chart and calculation while the members are initialised, so both must be non-null
  // before construction; drawStock() sees to that.
  explicit StockPainter(const PaintContext& context)
      : m_context(context),
        m_chart(*context.chart),
        m_calc(*context.calculation),
        m_target(context.target),
        m_colors(context),
        m_pixels(context),
        m_active(m_chart.activeSeriesInUse()) {}

  void paint();

 private:
  bool skipsIncompleteGroups() const;
  bool isComplete(int32_t first) const;
  /// The series line pen in c1; empty when the series has no line or the chart joins no points.
  std::optional<grphcs::PenSpec> seriesLinePen(uint32_t color) const;
  void drawTicks(const Group& group);
  /// Returns the right edge of the body drawn.
  int32_t drawCandlestick(const Group& group, const std::optional<int32_t>& previousRight);
  void addSegment(const core::Point& from, const core::Point& to, int32_t point) const {
    addSegmentHitRegion(m_context, from, to, m_active, point);
  }

  const PaintContext& m_context;
  const ChartSource& m_chart;
  const ChartCalculator& m_calc;
  grphcs::IGraphics* m_target;
  ValueColors m_colors;
  ValuePixelMapping m_pixels;
  int32_t m_active;
};

void StockPainter::paint() {
  // Integer division drops the incomplete end: 10 points give 2 groups, and points 8 and 9 are not
  // drawn.
  const int32_t groups = m_chart.pointCountInUse() / kPointsPerGroup;
  if (m_active < 0 || m_active >= m_chart.seriesCountInUse() || groups < 1 ||
      m_calc.categoryStep < kMinimumSlotWidth)
    return;
  SeriesMarkupScope seriesGroup(m_context.tagger, kMarkupSeries);
  const bool skipIncomplete = skipsIncompleteGroups();
  const bool ticks = chartTypeOf(m_chart.properties().ChartType) == ChartType::Stock;
  const double slotStep = m_calc.categoryStep + m_calc.categoryGroupGap;
  std::optional<int32_t> previousRight;
  for (int32_t k = 0; k < groups; ++k) {
    // Groups already drawn stay on the target when the deadline stops the loop.
    if (isPaintDeadlineExpired(m_context)) break;
    Group group;
    group.first = k * kPointsPerGroup;
    m_chart.animationTransform(kMarkupSeries, group.first, group.transform);
    // A group left out also clears the previous edge, so the next body starts at its own slot
    // instead of stretching back over the hole.
    if (!group.transform.visible || (skipIncomplete && !isComplete(group.first))) {
      previousRight.reset();
      continue;
    }
    // Slots advance by width plus gap: with categoryStep 10 and categoryGroupGap 2 the groups
    // start 0, 12 and 24 pixels after the first. The animation's factor4 narrows or widens the
    // group from its left edge and does not move that edge.
    group.x = m_calc.originX + m_calc.categoryGap + k * slotStep;
    group.width = m_calc.categoryStep * group.transform.factor4;
    group.half = group.width * 0.5;
    for (int32_t j = 0; j < kPointsPerGroup; ++j) {
      bool present = false;
      // Screen y grows downwards, so the value's offset is subtracted from the origin: originY 200
      // and an offset of 50 give 150. The negation is done in 64 bits, where no 32-bit offset can
      // overflow. The transform's offsetY is left out here because y() and the body add it later.
      group.valueY[j] = addPixels(
          m_calc.originY, -int64_t{roundPixel(m_pixels.pointOffset(
                              m_active, group.first + j, group.transform.factor3, present))});
    }
    if (ticks)
      drawTicks(group);
    else
      previousRight =
          drawCandlestick(group, m_calc.categoryGroupGap <= 0.0 ? previousRight : std::nullopt);
  }
}

bool StockPainter::skipsIncompleteGroups() const {
  // The automatic setting skips incomplete groups only on hosts later than 8.3.12; a setting that
  // is neither automatic nor skip draws them with whatever offsets their points yield.
  const int32_t use = m_chart.properties().NonnumericValueUse;
  return use == kNonnumericSkip ||
         (use == kNonnumericAuto && m_chart.hostCompatibilityVersion() > kVersion8_3_12);
}

bool StockPainter::isComplete(int32_t first) const {
  for (int32_t j = 0; j < kPointsPerGroup; ++j) {
    // A point without a record counts as missing, just like one whose record holds no number.
    const ChartValueData* cell = m_calc.getPointRecord(m_active, first + j);
    if (!cell || !cell->hasNumber()) return false;
  }
  return true;
}

std::optional<grphcs::PenSpec> StockPainter::seriesLinePen(uint32_t color) const {
  const SeriesData* series = m_chart.renderSeries(m_active);
  // An empty result stops the line from being drawn but not the callers' hit regions, so the group
  // can still be picked.
  if (!series || series->Line.kind() == 0 || !m_chart.pointsConnected()) return std::nullopt;
  grphcs::PenSpec pen;
  makeLinePen(series->Line.kind(), series->Line.width(), color, pen, m_chart.scaleFactor());
  return pen;
}

void StockPainter::drawTicks(const Group& group) {
  const uint32_t color =
      m_context.monochrome ? kOpaqueBlack : m_colors.valueColor(m_active, group.first, false);
  std::optional<grphcs::PenSpec> pen = seriesLinePen(color);
  ValueMarkupScope valueGroup(m_context.tagger, kMarkupSeries, group.first);
  if (pen && group.transform.opacity < 1.0) applyOpacity(pen->color, group.transform);
  const int32_t middle = group.middle();
  // The segments run from the left edge to the middle at the first value, along the middle between
  // the second and third, and from the middle to the right edge at the fourth. With x 20, half 5
  // and no offset they span 20 to 25, stand at 25, and span 25 to 30.
  const core::Point lines[3][2] = {
      {{group.left(), group.y(0)}, {middle, group.y(0)}},
      {{middle, group.y(1)}, {middle, group.y(2)}},
      {{middle, group.y(3)},
       {addPixels(roundPixel(group.x + 2.0 * group.half), group.transform.offsetX), group.y(3)}},
  };
  for (const auto& line : lines) {
    if (pen) m_target->drawLine(&*pen, line[0], line[1]);
    addSegment(line[0], line[1], group.first);
  }
}

int32_t StockPainter::drawCandlestick(const Group& group,
                                      const std::optional<int32_t>& previousRight) {
  const bool monochrome = m_context.monochrome;
  uint32_t rising = monochrome ? kOpaqueBlack : m_colors.valueColor(m_active, group.first, false);
  std::optional<grphcs::PenSpec> linePen = seriesLinePen(rising);
  grphcs::PenSpec outline;
  const bool outlined = m_colors.valueOutlinePen(m_active, group.first, outline, nullptr);
  // In monochrome the body always gets an outline: if the value has none of its own, a default pen
  // scaled to the chart is used, so a white falling body still shows.
  if (monochrome && !outlined) {
    outline = grphcs::PenSpec();
    outline.width = static_cast<float>(m_chart.scaleFactor());
  }
  uint32_t falling = monochrome ? kOpaqueWhite : m_colors.valueColor(m_active, group.first, true);
  // Without a series line the body is framed by a default pen, which fades like the line.
  grphcs::PenSpec frame = linePen ? *linePen : grphcs::PenSpec();
  ValueMarkupScope valueGroup(m_context.tagger, kMarkupSeries, group.first);
  // Fading has to come before the brushes are made, since they are built from these two colours.
  // The line pen was made with the unfaded colour and is therefore updated as well.
  if (group.transform.opacity < 1.0) {
    applyOpacity(rising, group.transform);
    applyOpacity(falling, group.transform);
    if (linePen) linePen->color = rising;
    frame.color = rising;
    outline.color = (rising & 0xFF000000u) | (kOpaqueBlack & 0x00FFFFFFu);
  }
  const std::unique_ptr<grphcs::BrushBase> risingBrush =
      makeFillBrush(m_context, monochrome, rising);
  const std::unique_ptr<grphcs::BrushBase> fallingBrush =
      makeFillBrush(m_context, monochrome, falling);

  // The wick goes first and the filled body is painted over it, leaving visible only the parts
  // above and below an opaque body.
  const int32_t middle = group.middle();
  const core::Point wick[2] = {{middle, group.y(1)}, {middle, group.y(2)}};
  if (linePen) m_target->drawLine(&*linePen, wick[0], wick[1]);
  addSegment(wick[0], wick[1], group.first);

  const int32_t dx = group.transform.offsetX;
  // A body that follows another directly starts at that one's right edge, or one pixel earlier
  // with Outline set, so that the two frames share a column. Without offsets, a body with x 20 and
  // width 10 ends at 31, and the next starts at 31, or at 30 with Outline.
  const int32_t start = previousRight
                            ? addPixels(*previousRight, m_chart.properties().Outline ? -1 : 0)
                            : roundPixel(group.x);
  const int32_t open = group.valueY[0];
  const int32_t close = group.valueY[3];
  // The smaller y is the top whichever way the price moved; equal open and close give a body of no
  // height.
  core::Rect body(addPixels(start, dx), addPixels(std::min(open, close), group.transform.offsetY),
                  addPixels(roundPixel(group.x + group.width), int64_t{1} + dx),
                  addPixels(std::max(open, close), group.transform.offsetY));
  // These are screen rows, so open >= close means the closing price is at or above the opening
  // one: open at row 80 and close at row 50 is a rising group. Equal values count as rising.
  const grphcs::BrushBase* brush = open >= close ? risingBrush.get() : fallingBrush.get();
  const grphcs::PenSpec* framePen = (outlined || monochrome) ? &outline : &frame;
  m_target->fillRectangle(brush, body, framePen);
  addRectHitRegion(m_context, body, m_active, group.first);
  return body.right;
}

}  // namespace

void drawStock(const PaintContext& context) {
  if (!context.target || !context.chart || !context.calculation) return;
  StockPainter(context).paint();
}

}  // namespace chart
