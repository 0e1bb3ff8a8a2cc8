/*
 * Keeps what a painting needs between calls, such as the scale factor, the renderers by chart
 * type, the deadline and the markup tagger, and gathers part of it into a PaintContext for the
 * painters. The context borrows pointers to this state, so it must not outlive it.
 */
#include "paint/ChartPaintState.h"

#include "paint/ChartMarkupTagger.h"
#include "paint/ChartPaintDeadline.h"
#include "paint/ChartSource.h"

namespace chart {

ChartPaintState::ChartPaintState() = default;
ChartPaintState::~ChartPaintState() = default;

// A zoom of 150 at 192 dpi gives 150 * 192 / 96 / 100 = 3.
void ChartPaintState::refreshScaleFactor(double hostDpi) {
  scaleFactor = static_cast<double>(static_cast<uint32_t>(zoom)) * hostDpi / 96.0 / 100.0;
}

bool ChartPaintState::registerTypeRenderer(int32_t type, TypeRendererRef renderer) {
  if (!renderer || !renderer->supportsChartType(type)) return false;
  // emplace keeps an existing entry, so without the erase a second registration would leave the
  // old renderer in place.
  m_typeRenderers.erase(type);
  m_typeRenderers.emplace(type, std::move(renderer));
  return true;
}

TypeRendererRef ChartPaintState::typeRendererFor(int32_t type) const {
  const auto found = m_typeRenderers.find(type);
  // Support is asked again on lookup, since a renderer's answer may have changed since
  // registration.
  if (found == m_typeRenderers.end() || !found->second || !found->second->supportsChartType(type))
    return TypeRendererRef();
  return found->second;
}

void ChartPaintState::setPaintDeadline(IUnknown* deadline) {
  m_paintDeadline = com::ComPtr<IUnknown>(deadline);
}

bool ChartPaintState::isPaintDeadlineExpired() const {
  // Without a deadline, or with an object lacking the interface, painting never expires.
  if (!m_paintDeadline) return false;
  com::ComPtr<ChartPaintDeadline> deadline =
      com::queryInterface<ChartPaintDeadline>(m_paintDeadline.get());
  return deadline && deadline->isExpired();
}

void ChartPaintState::setMarkupTagger(IUnknown* tagger) {
  m_markupTagger = com::ComPtr<IUnknown>(tagger);
  m_tagger = com::queryInterface<ChartMarkupTagger>(tagger);
}

PaintContext ChartPaintState::context(grphcs::IGraphics* target, bool monochrome,
                                      const ChartSource* source, const ChartCalculator* calculation,
                                      PaintRecords* records,
                                      ReferenceDrawnGeometry* referenceGeometry) {
  PaintContext context;
  context.target = target;
  context.monochrome = monochrome;
  context.chart = source;
  context.calculation = calculation;
  context.monochromeBrushes = &m_monochromeBrushes;
  context.referenceGeometry = referenceGeometry;
  context.painters = m_painters;
  // A chart that the render model draws is never recalculated: its own painting has no geometry
  // to record, and nothing would clear what it recorded.
  const bool modelDrawn = source && !source->rendersClassically();
  // Null records tell painters to record nothing.
  context.records = renderingPicture || modelDrawn ? nullptr : records;
  context.tagger = m_tagger.get();
  return context;
}

}  // namespace chart
