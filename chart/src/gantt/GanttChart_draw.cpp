// The Gantt chart's own plot paint: the painters over the results of the engine's last layout
// and arrange passes, with the chart as their paint view.
#include "gantt/GanttChart.h"
#include "gantt/layout/GanttLayoutEngine.h"
#include "gantt/paint/GanttChartPaintSource.h"
#include "gantt/paint/GanttPlotPainter.h"

namespace chart {

void GanttChart::draw(grphcs::IGraphics* target, int32_t monochrome, int32_t record,
                      const core::Rect& rect, LayoutEngine* engine) {
  ChartObjectBase::draw(target, monochrome, record, rect, engine);
  LayoutEngine* own = engine ? engine : getLayoutEngine();
  com::ComPtr<GanttLayoutResults> results = com::queryInterface<GanttLayoutResults>(own);
  if (!target || !results) return;
  core::KyLogFont font;
  if (auto* layout = dynamic_cast<GanttLayoutEngine*>(own)) font = layout->fields().plotFont;
  GanttChartPaintSource source(*this);
  // A recorded paint replaces the regions of the one before: the chart may lay out and paint
  // several times before the host asks what is where. An unrecorded paint keeps them.
  GanttDrawnRegions scratch;
  if (record) m_drawn.clear();
  GanttPaintPass pass{
      *target, *results, source, monochrome != 0, record != 0, record ? m_drawn : scratch, font};
  paintGanttPlot(pass);
  if (record) cacheTimeMapping(*results, own);
}

void GanttChart::cacheTimeMapping(GanttLayoutResults& results, LayoutEngine* engine) {
  // The mapping is the time-scale band's: without levels there is no axis to map.
  std::optional<std::vector<TimeScaleLevelLayout>> levels;
  results.getTimeScaleLevels(levels);
  if (!levels) return;
  core::Rect band;
  results.getTimeScaleRect(band);
  m_plotOrigin.date = getVisibleBegin(engine);
  m_plotOrigin.x = band.left;
  m_plotOrigin.rightX = band.right;
  m_plotOrigin.pixelsPerSecond = getPixelsPerSecond(band.width(), engine);
}

void GanttChart::clearDrawnRegions() {
  m_drawn.clear();
  m_plotOrigin.date = core::Date();
}

bool GanttChart::drawnRegionsEmpty() {
  // The level regions are the time-scale pass's own and do not count.
  return m_drawn.intervals.empty() && m_drawn.values.empty() && m_drawn.texts.empty() &&
         m_drawn.labels.empty() && m_drawn.expandMarks.empty() && m_drawn.pointTexts.empty() &&
         m_drawn.cells.empty();
}

}  // namespace chart
