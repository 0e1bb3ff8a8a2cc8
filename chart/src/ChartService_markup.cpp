/*
 * Paints a chart into a markup document or onto a target supplied by the caller, and hands back
 * the presenter that painted it. renderMarkupText checks the size, prepares a measuring target and
 * a document, has renderMarkup paint into that document and then takes the text out. Failures
 * detected here leave through throwChartError, all with one message id.
 */
#include "ChartService.h"

// Drawing a chart once through a fresh presenter, tagged as markup when asked.

#include "engine/ChartSelectedObjects.h"
#include "engine/IChart.h"
#include "interactive/ChartPresenter.h"
#include "interactive/GraphicsMarkupTagger.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "paint/PaintObjects.h"
#include "platform/com/ids/GraphicsIds.h"
#include "platform/grphcs/GraphicsInterfaces.h"

namespace chart {

namespace {

/// The chart's selection taken out for a render and put back when it ends, also by an exception.
class HiddenSelection {
 public:
  HiddenSelection(IChart* chart, bool hide) {
    m_selection = static_cast<ChartSelectedObjects*>(chart->getSelectedObjects());
    // With nothing to hide, m_saved stays null, which tells the destructor to leave the selection
    // alone.
    if (!hide || !m_selection || m_selection->isEmpty()) return;
    // The clone has to come before clear(), since it is what the destructor restores from.
    m_saved = m_selection->clone();
    m_selection->clear();
  }
  ~HiddenSelection() {
    if (m_saved) m_selection->assign(m_saved.get());
  }
  // A copy would put the selection back a second time, possibly over later changes.
  HiddenSelection(const HiddenSelection&) = delete;
  HiddenSelection& operator=(const HiddenSelection&) = delete;

 private:
  // Plain pointer without a reference: the chart must keep this object alive until the destructor
  // has run.
  ChartSelectedObjects* m_selection = nullptr;
  com::ComPtr<ChartSelectedObjects> m_saved;
};

}  // namespace

com::ComPtr<ChartPresenter> ChartServiceObject::renderMarkupText(
    IChart* chart, int32_t width, int32_t height, double scale, tql::WString& text, bool textFlag,
    bool withTagger, const tql::WString& documentName, int32_t documentFlag) {
  // The smallest size accepted is 1 by 1; a width of 0 throws before any graphics object is
  // created.
  if (!chart || width < 1 || height < 1) throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  com::ComPtr<grphcs::IGraphics> measuring = createGraphics(1, 1, 0);
  if (!measuring) throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  // Text is measured on the host's kind of target; the site the host rides on it is optional.
  if (com::ComPtr<IUnknown> site =
          createProcessObject(ids::kCLSID_MarkupMeasuringSite, ids::kIID_MarkupMeasuringSite))
    measuring->attachObject(site.get());
  // A document of its own: charts are drawn on the host's threads, several at once.
  const com::ComPtr<grphcs::IMarkupGraphics> markup = createMarkupGraphics();
  if (!markup) throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  grphcs::IMarkupGraphics* document = markup.get();
  const core::Rect rect(0, 0, width, height);
  if (FAILED(document->beginDocument(measuring.get(), documentName, rect, documentFlag)))
    throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  // No method is called through this reference; it is held until the function returns, and a
  // document that does not answer the interface ends the render.
  com::ComPtr<IUnknown> hold;
  if (FAILED(document->setMarkupOption(grphcs::kMarkupWriteGroups)) ||
      FAILED(document->QueryInterface(ids::kIID_MarkupDocumentHold, hold.putVoid())))
    throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  com::ComPtr<ChartPresenter> presenter =
      renderMarkup(chart, document, &rect, scale, false, withTagger, false);
  // Taken into a local first, so the caller's string is unchanged when an earlier step or this one
  // throws.
  tql::WString finished;
  if (FAILED(document->takeDocumentText(&finished,
                                        textFlag ? grphcs::kMarkupTextWithDeclaration : 0, 0)))
    throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  text = std::move(finished);
  return presenter;
}

com::ComPtr<ChartPresenter> ChartServiceObject::renderMarkup(IChart* chart,
                                                             grphcs::IGraphics* graphics,
                                                             const core::Rect* rect, double scale,
                                                             bool whiteBackground, bool withTagger,
                                                             bool hideSelection) {
  if (!chart || !graphics || !rect) throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  com::ComPtr<ChartPresenter> presenter =
      com::queryInterface<ChartPresenter>(createChartPresenter().get());
  if (!presenter) throwChartError("IDS_FUNCTIONNOTAVAILABLEONSERVER");
  HiddenSelection selection(chart, hideSelection);
  GraphicsMarkupTagger tagger(chart, graphics);
  presenter->setChart(chart);
  RenderTransform context;
  context.target = graphics;
  context.monochrome = whiteBackground;
  // One factor feeds both scales while the area stays as given: a scale of 2 doubles the two
  // factors, not the rectangle.
  context.lineWidthScale = scale;
  context.fontScale = scale;
  context.renderFlag = true;
  context.area = *rect;
  context.secondArea = *rect;
  // The tagger is built either way, and this decides whether painting sees it. It is a local, so
  // the pointer is valid only until this function returns.
  context.markupTagger = withTagger ? &tagger : nullptr;
  presenter->paint(context);
  return presenter;
}

}  // namespace chart
