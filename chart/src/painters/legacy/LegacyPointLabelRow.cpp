/*
 * Puts a tick at each category and, where the label arrangement allows, the category's title below
 * or beside it. paintPointScaleTexts picks one of four row methods by chart type and is called by
 * the axis methods once the base line's position is known. Each row keeps an unrounded running
 * position and rounds it anew for every tick, so rounding errors do not add up. The tick comes
 * before the tests that skip a label, so a thinned row still shows all its ticks.
 */
#include "painters/legacy/LegacyScalePainter.h"

// The older row of point labels with a tick per point: along the base line of the line, column
// and stock types, and down the points axis of the bar types.

#include <algorithm>
#include <cmath>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/PointData.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/LabelCollisionIndex.h"
#include "paint/PixelRounding.h"
#include "paint/TextFitting.h"
#include "paint/TextInRect.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr int32_t kAlignStart = 0;
constexpr int32_t kAlignCenter = 1;
constexpr int32_t kAlignEnd = 2;


/// How many categories of length pitch one label of height takes; a slot of no length leaves
/// room for the first label only.
int32_t labelsPerHeight(int32_t height, double pitch, int32_t count) {
  const double labels = pitch > 0.0 ? std::ceil(height / pitch) : HUGE_VAL;
  // The cap comes before the cast because converting infinity to int32_t is undefined. A height of
  // 14 at a pitch of 5 gives ceil(2.8) = 3; a count of 0 still gives 1, so the result can serve as
  // a divisor.
  if (!(labels < std::max(count, 1))) return std::max(count, 1);
  return std::max(1, static_cast<int32_t>(labels));
}

}  // namespace

tql::WString LegacyScalePainter::pointTitle(int32_t point) const {
  const PointData* record = m_context.chart->pointInUse(point);
  return record ? record->getText(m_context.chart->currentLanguage().view()) : tql::WString();
}

// An upright label gets one font height; a turned one may run down to the plot's bottom edge, less
// the data table's height when a table is shown.
int32_t LegacyScalePainter::labelBoxBottom(int32_t top) const {
  const ChartCalculator& c = *m_context.calculation;
  if (!c.pointLabelsTurned) return top + c.pointsScaleFontHeight;
  return c.plotRect.bottom - (c.showDataTable ? roundPixel(c.computeDataTableHeight()) : 0);
}

// Only the horizontal rows use the position; labelRowBars takes its own from the calculation. A
// type that matches none of the tests draws nothing.
void LegacyScalePainter::paintPointScaleTexts(int32_t y, int32_t x) const {
  if (isLineOrAreaAxisType(m_type))
    labelRowLines(y, x);
  else if (isColumnType(m_type))
    labelRowColumns(y, x);
  else if (isBarType(m_type))
    labelRowBars();
  else if (isStockType(m_type))
    labelRowStock(y, x);
}

void LegacyScalePainter::labelRowLines(int32_t y, int32_t x) const {
  const ChartCalculator& c = *m_context.calculation;
  const core::Rect& plot = c.plotRect;
  const int32_t m = c.pointLabelArrangement;
  const int32_t hP = c.pointsScaleFontHeight;
  const bool turned = c.pointLabelsTurned;
  // t is the distance between labelled points, span the number of categories a label may cover.
  // Arrangement -1 staggers: every point is labelled (t = 1) over two slots (span = 2). A positive
  // m labels every m-th point, so 3 gives points 0, 3, 6. Turned text thins by font height
  // instead, though m = 0 still switches it off.
  const int32_t t = turned ? labelsPerHeight(hP, c.categoryStep, m_pointCount) : (m == -1 ? 1 : m);
  const int32_t span = turned ? t : (m == -1 ? 2 : m);
  const bool shown =
      !labelsOff(m_points) && m != 0 && (turned ? m_hasPointsTurnedFont : m_hasPointsFont);
  grphcs::TextOptions options = grphcs::TextOptions{kAlignStart, 0, true, true, false, 0, 4};
  const grphcs::BrushSpec brush(m_pointsColor);
  double running = x;
  for (int32_t j = 0; j < m_pointCount; ++j, running += c.categoryStep) {
    const int32_t X = j == 0 ? x : roundPixel(running);
    line(m_pointsLine, X, y, X, y + 1);
    if (!shown || (t != 0 && j % t != 0)) continue;
    core::Rect box(X + 1, y + 1 + (turned ? 1 : 0), 0, 0);
    box.right =
        std::min(box.left + roundPixel(span * c.categoryStep) - 2 - (turned ? 1 : 0), plot.right);
    // A last label whose group is cut short may use the rest of the plot: with 10 points and t =
    // 3, label 9 gives 8 + 3 >= 10 and is widened; with 9 points, label 6 gives 5 + 3 < 9 and
    // keeps its width.
    if ((j == 0 && m_pointCount <= span) || (j >= 1 && (j - 1) + t >= m_pointCount))
      box.right = plot.right;
    box.bottom = labelBoxBottom(box.top);
    const tql::WString title = pointTitle(j);
    if (turned) {
      TextFitting::drawWrappedText(*m_context.target, m_pointsTurnedFont, m_pointsColor, true,
                                   kAlignStart, kAlignEnd, title, box.left, box.top + 2, box.right,
                                   box.bottom);
      continue;
    }
    // The last labels of a thinned row are dropped rather than drawn past the plot.
    if (t > 2 && j + t >= m_pointCount && textWidth(title, m_pointsFont) > box.width()) continue;
    // Odd labels go one line down, since neighbours spanning two slots each would overlap; a font
    // height of 12 shifts them by 17 pixels.
    if (m == -1 && j % 2 == 1) {
      box.top += 5 + hP;
      box.bottom += 5 + hP;
    }
    drawTextInRect(m_context.target, &brush, m_pointsFont, title.data(), -1, &box, &options);
  }
}

// Unlike in the line row, a category's length includes the group gap, and the texts already drawn
// are remembered so that a shifted label at the end can be tested against them. A custom layout
// suppresses the labels but keeps the ticks.
void LegacyScalePainter::labelRowColumns(int32_t y, int32_t x) const {
  const ChartCalculator& c = *m_context.calculation;
  const core::Rect& plot = c.plotRect;
  const double sf = m_context.chart->scaleFactor();
  const int32_t m = c.pointLabelArrangement;
  const int32_t hP = c.pointsScaleFontHeight;
  const double pitch = c.categoryStep + c.categoryGroupGap;
  const bool turned = c.pointLabelsTurned;
  const int32_t t = turned ? labelsPerHeight(hP, pitch, m_pointCount) : (m == -1 ? 1 : m);
  const int32_t span = turned ? t : (m == -1 ? 2 : m);
  const bool shown = !labelsOff(m_points) && m != 0 && !c.customLayoutGiven &&
                     (turned ? m_hasPointsTurnedFont : m_hasPointsFont);
  grphcs::TextOptions options =
      grphcs::TextOptions{m == 1 ? kAlignCenter : kAlignStart, 0, true, true, false, 0, 4};
  const grphcs::BrushSpec brush(m_pointsColor);
  const int32_t stagger = roundPixel(5 * sf) + hP;
  LabelCollisionIndex taken;
  taken.reset(plot);
  double running = x + c.categoryGap;
  for (int32_t j = 0; j < m_pointCount; ++j, running += pitch) {
    const int32_t X = j == 0 ? x : roundPixel(running);
    line(m_pointsLine, X, y - 1, X, y + 1);
    if (!shown || (t != 0 && j % t != 0)) continue;
    core::Rect box(j == 0 ? x + 1 : roundPixel(running - c.categoryGroupGap / 2) + 1,
                   y + 1 + (turned ? roundPixel(sf) : 0), 0, 0);
    box.right = box.left + roundPixel(pitch) * span - 2 - (turned ? 1 : 0);
    if (j >= 1) {
      box.right = std::min(box.right, plot.right);
      if ((j - 1) + t >= m_pointCount) box.right = plot.right;
    }
    box.bottom = labelBoxBottom(box.top);
    const tql::WString title = pointTitle(j);
    if (turned) {
      TextFitting::drawWrappedText(*m_context.target, m_pointsTurnedFont, m_pointsColor, true,
                                   kAlignCenter, kAlignEnd, title, box.left,
                                   box.top + roundPixel(2 * sf), box.right, box.bottom);
      continue;
    }
    const int32_t W = textWidth(title, m_pointsFont);
    const bool lowered = m == -1 && j % 2 == 1;
    core::Rect drawn = box;
    if (lowered) {
      drawn.top += stagger;
      drawn.bottom += stagger;
    }
    // A label too wide for its box at the row's end is moved left until it ends at box.right: a
    // right edge of 400 and a width of 60 start it at 340. It may then reach its left neighbour,
    // so it is dropped unless the place is free.
    if (j + t >= m_pointCount && W > box.width()) {
      box.left = box.right - W;
      drawn.left = box.left;
      if (!taken.isFree(drawn, nullptr, false)) continue;
    }
    const int32_t alignment = options.anchorMode;
    // A staggered label that fits a single slot is centred there. With a pitch of 40 and a scale
    // factor of 1, a width of 37 is centred (39 < 40) and 38 is not.
    if (m == -1) {
      const int32_t slot = roundPixel(pitch);
      if (W + roundPixel(2 * sf) < slot) {
        options.anchorMode = kAlignCenter;
        drawn.right = drawn.left + slot;
      }
    }
    drawTextInRect(m_context.target, &brush, m_pointsFont, title.data(), -1, &drawn, &options);
    // The options serve the whole loop, so the centring must be undone before the next label.
    if (m == -1) options.anchorMode = alignment;
    core::Rect text;
    if (SUCCEEDED(m_context.target->measureText(title.data(), -1, drawn.left, drawn.top,
                                                m_pointsFont, 1, &text)))
      taken.add(text);
  }
}

// Walks upwards from the origin. The two text directions swap roles against the horizontal rows:
// upright labels thin by font height, turned ones by the arrangement.
void LegacyScalePainter::labelRowBars() const {
  const ChartCalculator& c = *m_context.calculation;
  const core::Rect& plot = c.plotRect;
  const int32_t m = c.pointLabelArrangement;
  const int32_t hP = c.pointsScaleFontHeight;
  const double pitch = c.categoryStep + c.categoryGroupGap;
  const bool turned = c.pointLabelsTurned;
  const int32_t t = turned ? (m == -1 ? 1 : m) : labelsPerHeight(hP, pitch, m_pointCount);
  const bool shown = !labelsOff(m_points) && (turned ? m_hasPointsTurnedFont : m_hasPointsFont);
  const bool topDown = m_context.chart->isBarPointsOrderTopDown();
  const int32_t left =
      plot.left + (c.showDataTable ? roundPixel(c.computeDataTableHeight() + 2) : 0);
  const int32_t right = c.originX - 1;
  double running = c.originY - c.categoryGap;
  for (int32_t j = 0; j < m_pointCount; ++j) {
    // The walk starts at the bottom, so top-down order meets the last point first: of 5 points, j
    // = 0 names point 4.
    const int32_t point = topDown ? m_pointCount - 1 - j : j;
    const int32_t Y = roundPixel(running);
    line(m_pointsLine, c.originX, Y, c.originX - 1, Y);
    running -= pitch;
    if (!shown || (t != 0 && j % t != 0)) continue;
    const int32_t middle = roundPixel(Y + c.categoryGroupGap / 2);
    int32_t top = middle - std::max(roundPixel(pitch), hP);
    if (top < plot.top) continue;
    const tql::WString title = pointTitle(point);
    if (!turned) {
      TextFitting::drawWrappedText(*m_context.target, m_pointsFont, m_pointsColor, false,
                                   kAlignCenter, kAlignEnd, title, left, top, c.originX - 3,
                                   middle);
      continue;
    }
    int32_t L = left;
    int32_t R = right;
    // Staggered turned labels form two columns: even ones give up hP + 4 pixels at the left, odd
    // ones at the right.
    if (m == -1) {
      if (j % 2 == 0)
        L = left + hP + 4;
      else
        R = right - hP - 4;
    }
    // Turned text runs along the axis, so a label standing for several categories gets their
    // length too: m = 3 at a pitch of 20 raises the top by 40. The raised top has to be tested
    // against the plot again.
    if (m != 1) {
      top -= roundPixel(pitch * (m == -1 ? 1 : m - 1));
      if (top < plot.top) continue;
    }
    TextFitting::drawWrappedText(*m_context.target, m_pointsTurnedFont, m_pointsColor, true,
                                 kAlignCenter, m == 1 ? kAlignCenter : kAlignStart, title, L, top,
                                 R, middle);
  }
  // Adding the gap back leaves the origin less all the pitches, which is where the closing tick
  // and the axis line's upper end belong.
  const int32_t end = roundPixel(running + c.categoryGap);
  line(m_pointsLine, c.originX, end, c.originX - 1, end);
  line(m_pointsLine, c.originX, end, c.originX, c.originY + 1);
}

// Four consecutive points form one category, titled by the first of them: group 2 takes point 8.
// The integer division leaves out an incomplete last group, so 11 points give 2 groups.
void LegacyScalePainter::labelRowStock(int32_t y, int32_t x) const {
  const ChartCalculator& c = *m_context.calculation;
  const core::Rect& plot = c.plotRect;
  const double pitch = c.categoryStep + c.categoryGroupGap;
  const bool turned = c.pointLabelsTurned;
  const int32_t t = turned ? labelsPerHeight(c.pointsScaleFontHeight, pitch, m_pointCount / 4) : 1;
  const bool shown = !labelsOff(m_points) && (turned ? m_hasPointsTurnedFont : m_hasPointsFont);
  grphcs::TextOptions options = grphcs::TextOptions{kAlignCenter, 0, true, true, false, 0, 4};
  const grphcs::BrushSpec brush(m_pointsColor);
  const int32_t groups = m_pointCount / 4;
  double running = x + c.categoryGap;
  for (int32_t g = 0; g < groups; ++g, running += pitch) {
    const int32_t X = g == 0 ? x : roundPixel(running);
    line(m_pointsLine, X, y, X, y + 1);
    if (!shown || (t != 0 && g % t != 0)) continue;
    core::Rect box(g == 0 ? x + 1 : roundPixel(running - c.categoryGroupGap / 2) + 1,
                   y + 1 + (turned ? 1 : 0), 0, 0);
    box.right = box.left + roundPixel(pitch) - 2;
    // With 4 to 7 points there is a single group; if its slot has no width, the label may use the
    // plot up to its right edge.
    if (g == 0 && m_pointCount >= 4 && m_pointCount <= 7 && box.right <= box.left)
      box.right = plot.right;
    box.bottom = labelBoxBottom(box.top);
    const tql::WString title = pointTitle(4 * g);
    if (turned)
      TextFitting::drawWrappedText(*m_context.target, m_pointsTurnedFont, m_pointsColor, true,
                                   kAlignCenter, kAlignEnd, title, box.left, box.top + 3, box.right,
                                   box.bottom);
    else
      drawTextInRect(m_context.target, &brush, m_pointsFont, title.data(), -1, &box, &options);
  }
}

}  // namespace chart
