/*
 * Paints the data table in two passes over the layout's column block, first the headers, then the
 * cells under a clip. Each entry is drawn background first, then text, then grid lines, so that
 * later parts lie over earlier ones. Cells take their colours and font from the point their key
 * names, falling back to the scale's text colour and the pass's font. With region recording on,
 * the drawn texts and cells are also noted for hit testing.
 */
#include "gantt/paint/GanttDataTablePainter.h"

#include "gantt/paint/GanttPaintStyles.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {
namespace {

void drawGridLines(GanttPaintPass& pass, const std::optional<grphcs::PenSpec>& pen,
                   const DataCell& cell) {
  if (!pen) return;
  // A cell may lack either line, and half a line is not drawn: both of its ends must be set.
  if (cell.bottomLineStart && cell.bottomLineEnd)
    pass.target.drawLine(&*pen, *cell.bottomLineStart, *cell.bottomLineEnd);
  if (cell.rightLineStart && cell.rightLineEnd)
    pass.target.drawLine(&*pen, *cell.rightLineStart, *cell.rightLineEnd);
}

void drawCellText(GanttPaintPass& pass, const DataCell& cell, uint32_t color,
                  const grphcs::TextOptions& options, const core::KyLogFont& font) {
  const grphcs::BrushSpec brush(color);
  pass.target.drawText(cell.cellText.c_str(), static_cast<int32_t>(cell.cellText.size()),
                       *cell.text, font, &brush, options);
  if (pass.recordRegions) pass.regions.texts.push_back({*cell.text, cell.cellText});
}

}  // namespace

void paintDataTable(GanttPaintPass& pass) {
  std::optional<DataColumnsBlock> table;
  pass.results.getDataColumns(table);
  if (!table) return;
  const std::optional<grphcs::PenSpec> headerPen =
      ganttScalePen(pass.source, pass.monochrome, GanttColorRole::ScaleLines);
  const std::optional<grphcs::PenSpec> cellPen =
      ganttScalePen(pass.source, pass.monochrome, GanttColorRole::RowLines);
  const std::optional<uint32_t> headerBackground =
      ganttScaleBackground(pass.source, pass.monochrome);
  const uint32_t textColor = ganttScaleTextColor(pass.source, pass.monochrome);
  for (const auto& [index, header] : table->headers) {
    if (headerBackground) {
      const grphcs::BrushSpec brush(*headerBackground);
      pass.target.fillRectangle(&brush, header.innerRect, nullptr);
    }
    if (header.text)
      drawCellText(pass, header, textColor, ganttTextOptions(0, 0, false, true, false, 0, 2),
                   pass.font);
    drawGridLines(pass, headerPen, header);
  }
  const bool wrap = pass.source.wrapsTexts();
  core::Rect clip;
  pass.results.getVisibleDataColumnsRect(clip);
  // Set after the headers are drawn, so the clip bears on the cells alone.
  GanttClipScope scope(pass.target, clip);
  for (const auto& [rowKey, cell] : table->cells) {
    // The upper 32 bits of the key are the point's id: key 0x0000000500000002 asks for the colours
    // of point 5.
    const std::optional<GanttPointColors> point =
        pass.source.pointColors(static_cast<uint32_t>(rowKey >> 32), pass.target);
    if (!point) continue;
    if (!pass.monochrome && point->backColor) {
      const grphcs::BrushSpec brush(*point->backColor);
      pass.target.fillRectangle(&brush, cell.innerRect, nullptr);
    }
    if (cell.text) {
      drawCellText(pass, cell, !pass.monochrome && point->textColor ? *point->textColor : textColor,
                   ganttTextOptions(cell.numeric ? 2 : 0, 0, wrap, true, false, 0, wrap ? 0 : 2),
                   point->font.value_or(pass.font));
      // Recorded only along with a text, so a cell without one offers no region for
      // GanttMouseSelection::valueAt to hit. The whole key is stored as the value id.
      if (pass.recordRegions) pass.regions.cells.push_back({cell.cellRect, cell.columnId, rowKey});
    }
    drawGridLines(pass, cellPen, cell);
  }
}

}  // namespace chart
