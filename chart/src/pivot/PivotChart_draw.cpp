// The pivot chart's drawing of its horizontal scale (a table of the points tree's texts, one row
// per level, one column per shown point) and of its points and series field areas.
#include <algorithm>

#include "chartobject/ChartItemInterfaces.h"
#include "engine/IChart.h"
#include "interactive/OwnedChart.h"
#include "module/ChartStrings.h"
#include "module/ColorShading.h"
#include "paint/LinePen.h"
#include "paint/TextFitting.h"
#include "pivot/PivotChart.h"
#include "platform/core/Int32Conversion.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

namespace {

// Both are ARGB with the alpha in the top byte. Monochrome drawing uses them in place of the
// chart's own colours.
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

uint32_t resolved(const core::Color& color) {
  uint32_t argb = 0;
  return resolveStyleColor(argb, color, nullptr, core::kInvalidKyStyleEntryId);
}

/// The button edges of button i of count over [from, to): neighbours share their border pixel.
std::pair<int32_t, int32_t> buttonEdges(int32_t from, int32_t to, size_t i, size_t count) {
  // Each edge is rounded from the start of the range, not added up from rounded widths, so errors
  // do not accumulate. Three buttons over 0 to 100 get 0 to 34, 33 to 68 and 67 to 100. The count
  // must not be 0.
  const double step = static_cast<double>(to - from) / static_cast<double>(count);
  const int32_t lead = from + core::roundHalfAway(static_cast<double>(i) * step);
  int32_t trail = from + core::roundHalfAway(static_cast<double>(i + 1) * step);
  if (i + 1 < count) ++trail;
  return {lead, trail};
}

}  // namespace

// Works from the state the last fill left in m_fill (line height, level count, scroll page), so it
// must run after measuring. It picks the window of points, builds one cell per level and point,
// derives the row heights from the band, then draws column by column, each from the bottom row
// upwards.
void PivotChart::drawHorizontalScale(bool hideEmptyAreas, grphcs::IGraphics* target, int32_t top,
                                     int32_t bottom,
                                     const std::vector<std::pair<int32_t, int32_t>>& columns,
                                     bool recordRegions, bool monochrome) {
  IChart* engine = chartInterface();
  OwnedChart* owned = chartEngine();
  if (!target || !engine || !owned) return;
  const int32_t rowH = m_fill.labelLineHeight + 2;
  core::Rect plot;
  owned->getPlotAreaRect(plot);
  if (recordRegions) {
    // The recorded plot region ends where the scale begins. With bottom 0 there is no band edge to
    // take, so one row is cut from the plot instead, the strip the field area takes when there are
    // no columns.
    m_drawn.plot = plot;
    if (bottom != 0)
      m_drawn.plot.bottom = top;
    else
      m_drawn.plot.bottom -= rowH;
  }
  const bool pointsShown = isFieldAreaShown(true, hideEmptyAreas);
  core::KyLogFont horizontalFont, verticalFont;
  engine->createPlotAreaFont(target, false, horizontalFont);
  engine->createPlotAreaFont(target, true, verticalFont);
  if (columns.empty()) {
    if (pointsShown)
      drawPointsFieldArea(target, plot.left, plot.bottom - rowH + 1, plot.right, plot.bottom + 1,
                          recordRegions, monochrome, horizontalFont);
    return;
  }
  // The lowest row of the band is kept free for the field buttons, which are drawn after the
  // labels.
  const int32_t labelsBottom = pointsShown ? bottom - rowH : bottom;

  int32_t shown = m_fill.shownPointCount;
  int32_t first = engine->getHorizontalScrollPosition();
  // While scrolling, the window is limited as in fillChart, so labels and values match. With 10
  // points, a page of 4 and position 8, first becomes 6 and points 6 to 9 are shown.
  if (m_fill.hScroll) {
    if (first + m_fill.hScrollPage > m_fill.shownPointCount)
      first = std::max(0, m_fill.shownPointCount - m_fill.hScrollPage);
    shown = std::min(shown, m_fill.hScrollPage);
  }
  // The host passes one pair per shown point; fewer pairs draw fewer columns.
  shown = std::min(shown, static_cast<int32_t>(columns.size()));
  const int32_t levels = m_fill.levelCount;
  IChartItemStore* points = activeData().points;
  std::vector<PivotScaleCell> grid;
  if (points) buildScaleGrid(grid, shown, levels, *points, first);
  // With no columns to walk, the loop below touches neither the empty grid nor a null points
  // store.
  if (grid.empty()) shown = 0;

  // The band's height tells which measured mode the host chose; the first equal one wins.
  const int32_t height = labelsBottom - top;
  // Null stands for uniform rows of rowH and also rules out vertical text below. The horizontal
  // height is compared first, so a measured band of the same height is drawn with horizontal
  // labels.
  std::map<int32_t, int32_t>* rowHeights = nullptr;
  if (height != m_scale.horizontalBandHeight) {
    if (height == m_scale.fullVerticalBandHeight)
      rowHeights = &m_scale.fullRowHeights;
    else if (height == m_scale.compactVerticalBandHeight)
      rowHeights = &m_scale.compactRowHeights;
  }
  // A level missing from the map is inserted with height 0, so its row takes no space.
  auto rowHeight = [&](int32_t r) { return rowHeights ? (*rowHeights)[r] : rowH; };

  const core::KyLine lines = engine->getScaleLines();
  const bool drawsLines = lines.kind() != 0;
  grphcs::PenSpec pen;
  if (drawsLines)
    makeLinePen(lines.kind(), lines.width(),
                monochrome ? kOpaqueBlack : resolved(engine->getEffectiveScaleColor()), pen,
                engine->getScaleFactor());
  const uint32_t textColor = monochrome ? kOpaqueBlack : resolved(m_fieldAreasTextColor);
  const std::u16string language =
      xmobFactory() ? std::u16string(xmobFactory()->languageCode().view()) : u"";
  const auto orientation = static_cast<PivotLabelsOrientation>(m_scale.effectiveLabelsOrientation);
  // Cells lie row after row, shown cells to a row: with 5 columns, row 2 and column 3 is index 13.
  auto cellAt = [&](int32_t r, int32_t c) -> const PivotScaleCell& {
    return grid[static_cast<size_t>(r) * static_cast<size_t>(shown) + static_cast<size_t>(c)];
  };

  for (int32_t c = 0; c < shown; ++c) {
    const int32_t left = columns[static_cast<size_t>(c)].first;
    const int32_t right = columns[static_cast<size_t>(c)].second;
    // Level 0 is the bottom row; each row's top becomes the bottom of the next, up towards the
    // plot.
    int32_t rowBottom = labelsBottom;
    for (int32_t r = 0; r < levels; ++r) {
      const int32_t rowTop = rowBottom - rowHeight(r);
      const PivotScaleCell& cell = cellAt(r, c);
      if (drawsLines && cell.startsItem)
        target->drawLineXY(&pen, left, rowTop, left, rowBottom + 1);
      // Only the last column needs a right line; elsewhere the next item's left line closes the
      // cell.
      if (drawsLines && c == shown - 1 && cell.closesRight)
        target->drawLineXY(&pen, right, rowTop, right, rowBottom + 1);
      if (drawsLines && cell.ownLevel)
        target->drawLineXY(&pen, left, rowBottom, right + 1, rowBottom);
      // Each cell is recorded, also those without text of their own, so every column an item spans
      // carries an item id.
      if (recordRegions)
        m_drawn.cells.push_back({core::Rect(left, rowTop, right, rowBottom), cell.itemId});
      // An item's text is drawn once, in its first column and on its own level, however many cells
      // it covers.
      if (cell.startsItem && cell.ownLevel) {
        com::ComPtr<IChartItem> item = points->getItem(cell.itemId);
        const tql::WString text = item ? item->getText().getString(language) : tql::WString();
        // Vertical text needs a measured band. For TopLevelsVertical with 3 levels, a top level
        // count of 1 turns row 2 only; a count of 5 gives max(1, -2) = 1 and turns rows 1 and 2.
        // Row 0 stays horizontal in that mode.
        const bool vertical =
            rowHeights && orientation != PivotLabelsOrientation::AllLevelsHorizontal &&
            (orientation == PivotLabelsOrientation::AllLevelsVertical ||
             (orientation == PivotLabelsOrientation::TopLevelsVertical && levels >= 2 &&
              r >= std::max(1, levels - m_horizontalScaleTopLevelCount)));
        if (vertical) {
          // A shallow leaf's label runs up over the open rows between it and the plot.
          int32_t labelTop = rowTop;
          for (int32_t above = r + 1; above < levels && !cellAt(above, c).ownLevel; ++above)
            labelTop -= rowHeight(above);
          TextFitting::drawWrappedText(*target, verticalFont, textColor, true, 0, 0, text, left + 1,
                                       labelTop + 1, right - 1, rowBottom - 1);
          if (recordRegions)
            m_drawn.labels.push_back({core::Rect(left, labelTop, right, rowBottom), text});
        } else {
          // A horizontal label runs to the column before the next item: if items start in columns
          // 2 and 5, the one at 2 ends at column 4.
          int32_t end = c;
          while (end < shown - 1 && !cellAt(r, end + 1).startsItem) ++end;
          const int32_t labelRight = columns[static_cast<size_t>(end)].second - 1;
          TextFitting::drawWrappedText(*target, horizontalFont, textColor, false, 1, 0, text,
                                       left + 1, rowTop, labelRight, rowBottom);
          if (recordRegions)
            m_drawn.labels.push_back({core::Rect(left + 1, rowTop, labelRight, rowBottom), text});
        }
      }
      rowBottom = rowTop;
    }
  }
  if (pointsShown)
    drawPointsFieldArea(target, plot.left, labelsBottom, plot.right, bottom, recordRegions,
                        monochrome, horizontalFont);
}

void PivotChart::drawPointsFieldArea(grphcs::IGraphics* target, int32_t x1, int32_t y1, int32_t x2,
                                     int32_t y2, bool recordRegions, bool monochrome,
                                     const core::KyLogFont& font) {
  if (!target) return;
  const uint32_t textColor = monochrome ? kOpaqueBlack : resolved(m_fieldAreasTextColor);
  std::vector<tql::WString> names;
  m_dataModel->getPointsAreaNames(names);
  // The area stops one pixel short of y2: for a plot bottom of 200 and no columns, y2 is 201 and
  // the area ends at 200.
  drawFieldButtons(*target, core::Rect(x1, y1, x2, y2 - 1), monochrome, font,
                   grphcs::PenSpec(textColor, 1), names, kPointsFieldArea, recordRegions);
}

void PivotChart::drawSeriesFieldArea(bool hideEmptyAreas, grphcs::IGraphics* target, int32_t x1,
                                     int32_t y1, int32_t x2, int32_t y2, bool recordRegions,
                                     bool monochrome) {
  IChart* engine = chartInterface();
  // An empty or inverted rectangle is turned away here, so the buttons always have a positive span
  // to share.
  if (!target || !engine || !isFieldAreaShown(false, hideEmptyAreas) || y2 <= y1 || x2 <= x1)
    return;
  core::KyLogFont font;
  engine->createPlotAreaFont(target, false, font);
  std::vector<tql::WString> names;
  m_dataModel->getSeriesAreaNames(names);
  // The series buttons are framed in black in colour mode too.
  drawFieldButtons(*target, core::Rect(x1, y1, x2, y2), monochrome, font,
                   grphcs::PenSpec(kOpaqueBlack, 1), names, kSeriesFieldArea, recordRegions);
}

// Takes the names by value because an empty list gets a placeholder pushed into it; the caller's
// list stays as it was.
void PivotChart::drawFieldButtons(grphcs::IGraphics& target, const core::Rect& area,
                                  bool monochrome, const core::KyLogFont& font,
                                  const grphcs::PenSpec& framePen, std::vector<tql::WString> names,
                                  uint8_t kind, bool recordRegions) {
  if (!m_fieldAreasTransparent) {
    const grphcs::BrushSpec background(monochrome ? kOpaqueWhite : resolved(m_fieldAreasBackColor));
    target.fillRectangle(&background, area, nullptr);
  }
  const uint32_t textColor = monochrome ? kOpaqueBlack : resolved(m_fieldAreasTextColor);
  const bool points = kind == kPointsFieldArea;
  const bool placeholder = names.empty();
  // Guarantees at least one button, which also keeps buttonEdges from dividing by 0. The flag is
  // recorded with the button to tell this text from a field's name.
  if (placeholder) names.push_back(loadChartString(points ? "IDS_POINTSAREA" : "IDS_SERIESAREA"));
  // Points buttons stand side by side, series buttons one above the other.
  const int32_t from = points ? area.left : area.top;
  const int32_t to = points ? area.right : area.bottom;
  for (size_t i = 0; i < names.size(); ++i) {
    const auto [lead, trail] = buttonEdges(from, to, i, names.size());
    const core::Rect button = points ? core::Rect(lead, area.top, trail, area.bottom)
                                     : core::Rect(area.left, lead, area.right, trail);
    // The frame's far lines fall on the last pixel inside the button. With buttons at 0 to 34 and
    // 33 to 68, the first one's right line and the second one's left line are both at 33, giving a
    // single border.
    target.drawRectangle(&framePen,
                         core::Rect(button.left, button.top, button.right - 1, button.bottom - 1));
    TextFitting::drawWrappedText(target, font, textColor, false, 1, 1, names[i], button.left,
                                 button.top, button.right, button.bottom);
    if (recordRegions)
      m_drawn.buttons.push_back({button, kind, placeholder, static_cast<int32_t>(i), names[i]});
  }
}

}  // namespace chart
