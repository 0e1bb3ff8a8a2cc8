/*
 * Binds the layout engine to its chart, keeps the explicit heights and answers the results that
 * need more than a field read. setContext turns a real Gantt chart into the two sources that the
 * layout and arrange passes read, and setSource and setLinkRouting let a caller replace these
 * parts. Results are read from the shared layout fields, so they show what the passes last left
 * there.
 */
#include "gantt/layout/GanttLayoutEngine.h"

#include "gantt/GanttChartLayoutSource.h"
#include "gantt/layout/GanttRouterLinkRouting.h"
#include "platform/com/Creator.h"

namespace chart {

namespace {

// Absent or -1 clears, other negatives are ignored, 0 or more is kept.
void setExplicitHeight(std::optional<int32_t>& stored, std::optional<int32_t> height) {
  // The test for -1 must come before the sign test, which would otherwise ignore it. With 30
  // stored, -1 clears it, -5 leaves 30 and 0 stores 0.
  if (!height || *height == -1) {
    stored.reset();
  } else if (*height >= 0) {
    stored = *height;
  }
}

}  // namespace

// The links are routed by the link router made through the process, unless a caller installs
// another routing.
GanttLayoutEngine::GanttLayoutEngine() : m_routing(std::make_unique<GanttRouterLinkRouting>()) {}
GanttLayoutEngine::~GanttLayoutEngine() = default;

void GanttLayoutEngine::setContext(IChartObject* object, IUnknown* mainInterface, IChart* chart,
                                   int32_t) {
  // The three pointers are stored even when no source can be made from them.
  m_object = object;
  m_gantt = mainInterface;
  m_chart = chart;
  // Bound to a real Gantt chart, the passes read that chart and its chart engine.
  GanttChart* gantt = ganttChartOf(mainInterface);
  OwnedChart* owned = ownedChartOf(chart);
  // For any other object or chart, the sources set earlier stay in place.
  if (!gantt || !owned) return;
  setSource(makeGanttChartLayoutSource(*gantt, *chart, *owned, *this));
  setArrangeSource(makeGanttChartArrangeSource(*gantt, *chart, *owned, *this));
}

void GanttLayoutEngine::setSource(std::unique_ptr<GanttLayoutSource> source) {
  m_source = std::move(source);
  // These rows were walked through the previous source. Kept, they would reach the next arrange as
  // if they belonged to the new one.
  m_laidOutPositions.reset();
}

void GanttLayoutEngine::setLinkRouting(std::unique_ptr<GanttLinkRouting> routing) {
  // The previous routing is destroyed here, so a pointer taken from linkRouting() earlier must not
  // be used afterwards.
  m_routing = std::move(routing);
}

void GanttLayoutEngine::getOutboundRects(std::optional<core::Rect>& before,
                                         std::optional<core::Rect>& after) {
  before = m_fields.outboundBeforeRect;
  after = m_fields.outboundAfterRect;
}

void GanttLayoutEngine::getLegendSeparator(std::optional<core::Point>& start,
                                           std::optional<core::Point>& end) {
  start = m_fields.legendSeparatorStart;
  end = m_fields.legendSeparatorEnd;
}

void GanttLayoutEngine::setExplicitTopBandHeight(std::optional<int32_t> height) {
  setExplicitHeight(m_fields.explicitTopBandHeight, height);
}

void GanttLayoutEngine::setExplicitBottomBandHeight(std::optional<int32_t> height) {
  setExplicitHeight(m_fields.explicitBottomBandHeight, height);
}

void GanttLayoutEngine::setExplicitRowHeight(std::optional<int32_t> height) {
  setExplicitHeight(m_fields.explicitRowHeight, height);
}

int32_t GanttLayoutEngine::getCaptionColumnWidth() {
  return m_fields.captionColumn
             ? m_fields.captionColumn->rect.right - m_fields.captionColumn->rect.left
             : 0;
}

int32_t GanttLayoutEngine::getDataColumnsWidth() {
  return m_fields.dataColumns ? m_fields.dataColumns->rect.right - m_fields.dataColumns->rect.left
                              : 0;
}

// Each width includes its grid lines, so a caption column of 200 and data columns of 120 give 320
// with nothing to add.
int32_t GanttLayoutEngine::getLeftColumnsWidth() {
  GanttLayoutResults& results = *this;
  return results.getDataColumnsWidth() + results.getCaptionColumnWidth();
}

// outer is the controlling object when the engine is aggregated and null when it stands alone, as
// usual in COM.
HRESULT createGanttLayoutEngineInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttLayoutEngine, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
