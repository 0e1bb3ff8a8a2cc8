/*
 * Sizes the caption column and the data columns at the left of the chart and stores them in the
 * layout fields. Captions go first, because the data columns start at the caption column's right
 * edge; the chart rectangle, margins, plot font and grid line width must already be set. Both
 * steps walk the same positions, measure with the row's font and cap their width at a share of the
 * chart. Each builds a local record and moves it into the fields at the end, so an early return
 * leaves the field untouched. Boxes get their x here, while every row still starts at y 0.
 */
#include "gantt/layout/GanttLayoutEngine.h"

#include <algorithm>

#include "chartobject/DendrogramText.h"
#include "gantt/layout/GanttLayoutMath.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr int32_t kShowAuto = 0;
constexpr int32_t kShowDontShow = 2;
constexpr int32_t kPlacementWrap = 2;

// Any value other than the two tested counts as shown. With show 0 the column depends on the
// source: hidden when hideAutoColumns is true, shown otherwise.
bool isColumnShown(int32_t show, bool hideAutoColumns) {
  return show != kShowDontShow && !(show == kShowAuto && hideAutoColumns);
}

// A failed measurement gives the empty box, so the caller goes on with a width of 0 and stores no
// text box instead of ending the pass.
core::Rect measured(grphcs::IGraphics& target, const tql::WString& text,
                    const core::KyLogFont& font) {
  core::Rect box;
  if (FAILED(
          target.measureText(text.c_str(), static_cast<int32_t>(text.size()), 0, 0, font, 0, &box)))
    return {};
  return box;
}

// The width of one "0" is the least text a column must have room for. On failure it is 0, and the
// minimum width then shrinks to the margins plus any indent and icon.
int32_t digitWidthIn(grphcs::IGraphics& target, const core::KyLogFont& font) {
  core::Rect box;
  if (FAILED(target.measureTextCell(u"0", 1, 0, 0, font, 0, &box))) return 0;
  return rectWidth(box);
}

/// The text wrapped into width pixels; the empty box when the target cannot measure it.
core::Rect wrapped(grphcs::IGraphics& target, const tql::WString& text, int32_t width,
                   const core::KyLogFont& font) {
  const grphcs::TextOptions options = wrappedTextOptions(0);
  core::Rect box;
  if (FAILED(target.measureTextBlock(text.c_str(), -1, core::Rect(0, 0, width, 0), font, options,
                                     &box)))
    return {};
  return box;
}

// Takes the rectangle by value, so the caller's box changes only where the result is assigned
// back.
core::Rect movedBy(core::Rect rect, int32_t dx, int32_t dy) {
  rect.left = addPixels(rect.left, dx);
  rect.right = addPixels(rect.right, dx);
  rect.top = addPixels(rect.top, dy);
  rect.bottom = addPixels(rect.bottom, dy);
  return rect;
}

/// The row font of a point: its own font made for the target, else the plot font.
core::KyLogFont rowFontOf(GanttLayoutSource& source, grphcs::IGraphics& target,
                          const GanttPointFacts& point, const core::KyLogFont& plotFont) {
  return point.font ? source.makeFont(target, &*point.font) : plotFont;
}

}  // namespace

void GanttLayoutEngine::layoutCaptionColumn(grphcs::IGraphics& target) {
  GanttLayoutSource& source = *m_source;
  GanttLayoutFields& f = m_fields;
  const core::Rect& margin = f.captionMargin;
  CaptionColumn column;
  column.rect = core::Rect(f.chartRect.left, 0, f.chartRect.left, 0);
  if (!isColumnShown(source.showPointsText(), source.hideAutoColumns())) return;
  // The caption column may take a third of what the grid line and scroll bar leave. A chart 1000
  // wide with a line of 1 and a bar of 17 gives 982 / 3, cut to 327.
  const int32_t maxWidth = truncPixel((static_cast<double>(rectWidth(f.chartRect)) -
                                       f.gridLineWidth - source.verticalScrollBarWidth()) /
                                      3);
  if (maxWidth <= 0) return;

  const bool hierarchical = source.isPointStoreHierarchical();
  const bool wrap = source.textPlacement() == kPlacementWrap;
  // widest is the largest minimum width of the rows, needed the largest width they ask for after
  // clipping or wrapping.
  int32_t widest = 0;
  int32_t needed = 0;
  bool hasPrevious = false;
  uint32_t previousPoint = 0;
  const std::vector<GanttValuePosition> positions = valuePositions();
  // A row a point at most: the rows of a large chart are then made in place once, not moved from
  // block to block as the list grows.
  column.rows.reserve(positions.size());
  for (const GanttValuePosition& position : positions) {
    // A point with several series has several positions in a row but gets one caption. Only the
    // previous point is compared, so this relies on a point's positions being adjacent.
    if (hasPrevious && position.pointId == previousPoint) continue;
    hasPrevious = true;
    previousPoint = position.pointId;
    const GanttPointFacts point = source.pointFacts(position.pointId);
    const core::KyLogFont font = rowFontOf(source, target, point, f.plotFont);
    int32_t minWidth = margin.left + digitWidthIn(target, font) + margin.right;
    const tql::WString caption = firstLine(point.presentation);
    core::Rect textBox = measured(target, caption, font);
    int32_t fullWidth = margin.left + rectWidth(textBox) + margin.right;
    // Each level takes one expander slot, and the top level has one too. With an expander of 9 and
    // a right margin of 4, level 1 indents by 2 * 13 = 26.
    const int32_t indent = hierarchical ? (f.expanderSize + margin.right) * (point.level + 1) : 0;
    const int32_t iconWidth = point.hasPicture ? f.iconSize + margin.right : 0;
    minWidth += indent + iconWidth;
    fullWidth += indent + iconWidth;
    // The rows before this one already leave no room for a column.
    if (widest >= maxWidth) return;
    if (fullWidth >= maxWidth) {
      // The text gets what the cap leaves after margins, indent and icon. With a cap of 327,
      // margins of 4 and 4, an icon slot of 20 and an indent of 26, 273 remain. Clipping then
      // brings fullWidth back to exactly 327, while wrapped text may come out narrower.
      const int32_t available = maxWidth - margin.right - margin.left - iconWidth - indent;
      if (wrap) {
        textBox = wrapped(target, caption, available, font);
      } else {
        textBox.right = textBox.left + available;
      }
      fullWidth = margin.left + iconWidth + indent + rectWidth(textBox) + margin.right;
    }
    widest = std::max(widest, minWidth);
    needed = std::max(needed, fullWidth);

    PointCaptionRow row;
    row.pointId = position.pointId;
    const int32_t x0 = column.rect.left + margin.left;
    // The expander sits at the right end of the indent, one right margin before the icon or text.
    // For an indent of 26, size 9 and margin 4 it spans 13 to 22, counted from x0. The slot stays
    // reserved when the point has no visible children, so captions of one level line up.
    if (indent > 0 && point.hasVisibleChildren)
      row.expander = movedBy(core::Rect(indent - margin.right - f.expanderSize, 0,
                                        indent - margin.right, f.expanderSize),
                             x0, 0);
    if (iconWidth > 0)
      row.icon = movedBy(core::Rect(iconWidth - margin.right - f.iconSize, 0,
                                    iconWidth - margin.right, f.iconSize),
                         x0 + indent, 0);
    // An empty or unmeasurable caption leaves the text box absent, but the row is kept so that its
    // point still has a height.
    if (hasArea(textBox)) row.text = movedBy(textBox, x0 + indent + iconWidth, 0);
    row.caption = caption;
    column.rows.push_back(std::move(row));
  }
  if (column.rows.empty()) return;

  int32_t titleWidth = 0;
  // The title may widen the column only when the rows stay below the cap, and never beyond the cap
  // itself.
  if (needed < maxWidth) {
    const tql::WString title = firstLine(source.plotAreaTitle());
    if (!title.empty()) {
      titleWidth = f.captionTitleMargin.left + rectWidth(measured(target, title, f.plotFont)) +
                   f.captionTitleMargin.right;
      titleWidth = std::min(titleWidth, maxWidth);
    }
  }
  const int32_t width = std::max({needed, titleWidth, widest});
  // The grid line is added outside the capped width, so the column can end up to one line width
  // past maxWidth.
  column.rect.right = column.rect.left + width + f.gridLineWidth;
  std::vector<std::pair<uint32_t, int32_t>> heights;
  if (m_inLayoutPass) heights.reserve(column.rows.size());
  // Now that the column width is known, every row gets the full column's left and right. The
  // tallest box sets the content height, and the others are centred in it: an icon 16 high beside
  // text 20 high moves down 2 plus the top margin.
  for (PointCaptionRow& row : column.rows) {
    row.rowRect = column.rect;
    int32_t content = 0;
    for (const std::optional<core::Rect>* box : {&row.text, &row.expander, &row.icon})
      if (*box) content = std::max(content, rectHeight(**box));
    for (std::optional<core::Rect>* box : {&row.text, &row.expander, &row.icon}) {
      if (*box)
        **box = movedBy(**box, 0, roundPixel((content - rectHeight(**box)) * 0.5) + margin.top);
    }
    // The top is still 0, so bottom is the row's height and not a position in the chart.
    row.rowRect.bottom = margin.bottom + margin.top + content + f.gridLineWidth;
    if (m_inLayoutPass) heights.emplace_back(row.pointId, rectHeight(row.rowRect));
  }
  f.captionColumn = std::move(column);
  // Handed over only within a layout pass, and only once the column is complete, so the heights
  // match the rows just stored.
  if (m_inLayoutPass) m_passCaptionHeights = std::move(heights);
}

void GanttLayoutEngine::layoutDataColumns(grphcs::IGraphics& target) {
  GanttLayoutSource& source = *m_source;
  GanttLayoutFields& f = m_fields;
  // Without a caption column the block starts at the chart's left edge.
  const int32_t x0 = f.captionColumn ? f.captionColumn->rect.right : f.chartRect.left;
  DataColumnsBlock block;
  block.rect = core::Rect(x0, 0, x0, 0);
  if (!isColumnShown(source.showData(), source.hideAutoColumns())) return;
  const std::vector<GanttDataColumnFacts> columns = source.dataColumns();
  const int32_t n = static_cast<int32_t>(columns.size());
  if (n == 0) return;
  // All data columns together may take a sixth of the chart, after one grid line per column and
  // the scroll bar. For a width of 1000, three columns, a line of 1 and a bar of 17 this is 980 /
  // 6, cut to 163.
  const int32_t maxWidth =
      truncPixel((static_cast<double>(rectWidth(f.chartRect)) -
                  static_cast<double>(f.gridLineWidth) * n - source.verticalScrollBarWidth()) /
                 6);
  if (maxWidth <= 0) return;

  const std::vector<GanttValuePosition> positions = valuePositions();
  // The row font of every position, in walk order: a point's own font or the plot font.
  std::vector<core::KyLogFont> rowFonts;
  rowFonts.reserve(positions.size());
  for (std::size_t k = 0; k < positions.size(); ++k) {
    // Positions of the same point share its font, so it is made once for each run of them.
    if (k > 0 && positions[k].pointId == positions[k - 1].pointId) {
      rowFonts.push_back(rowFonts.back());
      continue;
    }
    rowFonts.push_back(
        rowFontOf(source, target, source.pointFacts(positions[k].pointId), f.plotFont));
  }
  // Falls back to the column's name when the first line of its title is empty.
  const auto headerOf = [](const GanttDataColumnFacts& column) {
    tql::WString header = firstLine(column.title);
    return header.empty() ? firstLine(column.name) : header;
  };

  const core::Rect& head = f.dataHeaderMargin;
  const core::Rect& cell = f.dataCellMargin;
  std::vector<int32_t> minWidths(n);
  std::vector<int32_t> widths(n);
  // The sums are 64-bit so that many wide columns cannot overflow them before they are compared
  // with the cap.
  int64_t sumMin = 0;
  int64_t sumNeed = 0;
  for (int32_t i = 0; i < n; ++i) {
    int32_t minWidth = head.left + digitWidthIn(target, f.plotFont) + head.right;
    int32_t needWidth =
        head.left + rectWidth(measured(target, headerOf(columns[i]), f.plotFont)) + head.right;
    for (std::size_t k = 0; k < positions.size(); ++k) {
      minWidth = std::max(minWidth, cell.left + digitWidthIn(target, rowFonts[k]) + cell.right);
      const tql::WString text = firstLine(source.cellText(positions[k], static_cast<uint32_t>(i)));
      needWidth = std::max(needWidth,
                           cell.left + rectWidth(measured(target, text, rowFonts[k])) + cell.right);
    }
    minWidths[i] = minWidth;
    widths[i] = needWidth;
    sumMin += minWidth;
    sumNeed += needWidth;
    // Once the minimum widths alone reach the cap, no data column is stored, not even those
    // already measured.
    if (sumMin >= maxWidth) return;
  }
  int64_t total = std::max(sumNeed, sumMin);
  if (total > maxWidth) {
    // Shrinks all columns by the same ratio. Widths of 200 and 126 under a cap of 163 give a ratio
    // of 2 and become 100 and 63. Truncating keeps the sum within the cap, and total is added up
    // again from the cut widths.
    const double ratio = static_cast<double>(total) / maxWidth;
    total = 0;
    for (int32_t i = 0; i < n; ++i) {
      widths[i] = truncPixel(widths[i] / ratio);
      // One column squeezed below its minimum drops the whole block.
      if (widths[i] < minWidths[i]) return;
      total += widths[i];
    }
  }

  const bool wrap = source.textPlacement() == kPlacementWrap;
  int32_t x = block.rect.left;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t width = widths[i];
    DataCell header;
    header.columnId = columns[i].id;
    header.cellText = headerOf(columns[i]);
    core::Rect box = measured(target, header.cellText, f.plotFont);
    if (hasArea(box)) {
      // The box was measured from x 0, so its right edge is compared directly with the room
      // between the margins. Headers are clipped even when the placement asks for wrapping.
      box.right = std::min(box.right, width - head.right - head.left);
      header.text = movedBy(box, x + head.left, 0);
    }
    header.cellRect = core::Rect(x, 0, x + width + f.gridLineWidth, 0);
    // Headers are keyed by the column's index in the source's list, not by its id.
    block.headers.emplace(static_cast<uint32_t>(i), std::move(header));

    for (std::size_t k = 0; k < positions.size(); ++k) {
      DataCell value;
      value.seriesId = positions[k].seriesId;
      value.pointId = positions[k].pointId;
      value.columnId = columns[i].id;
      value.cellText = firstLine(source.cellText(positions[k], static_cast<uint32_t>(i)));
      core::Rect textBox = measured(target, value.cellText, rowFonts[k]);
      const int32_t available = width - cell.right - cell.left;
      if (hasArea(textBox)) {
        if (textBox.right > available) {
          if (wrap) {
            textBox = wrapped(target, value.cellText, available, rowFonts[k]);
          } else {
            textBox.right = available;
          }
        }
        value.text = movedBy(textBox, x + cell.left, 0);
      }
      // The height comes from the text after wrapping, so a wrapped value makes its cell taller.
      // Without text only the margins and the grid line remain.
      value.cellRect = core::Rect(x, 0, x + width + f.gridLineWidth,
                                  f.gridLineWidth + textBox.bottom + cell.bottom + cell.top);
      value.numeric = columns[i].isNumeric;
      block.cells.emplace(positions[k].key(), std::move(value));
    }
    // Each column is followed by its own grid line, which is why the block's right edge adds
    // gridLineWidth * n.
    x += width + f.gridLineWidth;
  }
  block.rect.right = block.rect.left + static_cast<int32_t>(total) + f.gridLineWidth * n;
  f.dataColumns = std::move(block);
}

}  // namespace chart
