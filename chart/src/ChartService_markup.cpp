#include "ChartService.h"

// Drawing a chart once through a fresh presenter, tagged as markup when asked.

#include "engine/IChart.h"
#include "interactive/ChartPresenter.h"
#include "interactive/ChartSelectedObjects.h"
#include "interactive/GraphicsMarkupTagger.h"
#include "module/ChartException.h"
#include "paint/PaintObjects.h"

namespace chart {

namespace {

/// The chart's selection taken out for a render and put back when it ends, also by an exception.
class HiddenSelection {
 public:
  HiddenSelection(IChart* chart, bool hide) {
    m_selection = static_cast<ChartSelectedObjects*>(chart->getSelectedObjects());
    if (!hide || !m_selection || m_selection->isEmpty()) return;
    m_saved = m_selection->clone();
    m_selection->clear();
  }
  ~HiddenSelection() {
    if (m_saved) m_selection->assign(m_saved.get());
  }
  HiddenSelection(const HiddenSelection&) = delete;
  HiddenSelection& operator=(const HiddenSelection&) = delete;

 private:
  ChartSelectedObjects* m_selection = nullptr;
  com::ComPtr<ChartSelectedObjects> m_saved;
};

}  // namespace

com::ComPtr<ChartPresenter> ChartServiceObject::renderMarkup(IChart* chart, grphcs::IGraphics* graphics,
                                                             const core::Rect* rect, double scale,
                                                             bool whiteBackground, bool withTagger,
                                                             bool hideSelection) {
  if (!chart || !graphics || !rect) throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  com::ComPtr<ChartPresenter> presenter = com::queryInterface<ChartPresenter>(createChartPresenter().get());
  if (!presenter) throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  HiddenSelection selection(chart, hideSelection);
  GraphicsMarkupTagger tagger(chart, graphics);
  presenter->setChart(chart);
  RenderTransform context;
  context.target = graphics;
  context.monochrome = whiteBackground;
  context.lineWidthScale = scale;
  context.fontScale = scale;
  context.renderFlag = true;
  context.area = *rect;
  context.secondArea = *rect;
  context.markupTagger = withTagger ? &tagger : nullptr;
  presenter->paint(context);
  return presenter;
}

}  // namespace chart
