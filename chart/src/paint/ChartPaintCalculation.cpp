#include "paint/ChartPaintCalculation.h"

#include <utility>

#include "paint/ChartAnimationState.h"

namespace chart {

ChartPaintCalculation::ChartPaintCalculation(const ChartSource& source, ChartCalculationSink& sink)
    : m_own(source, sink) {}

ChartPaintCalculation::~ChartPaintCalculation() = default;

ChartCalculator* ChartPaintCalculation::useCalculation(ChartCalculator* calculation) {
  ChartCalculator* previous = m_current;
  m_current = calculation ? calculation : &m_own;
  return previous;
}

void ChartPaintCalculation::setAnimation(std::unique_ptr<ChartAnimationState> animation) {
  m_animation = std::move(animation);
}

std::unique_ptr<ChartAnimationState> ChartPaintCalculation::takeAnimation() {
  return std::move(m_animation);
}

PaintContext ChartPaintCalculation::context(grphcs::IGraphics* target, bool monochrome,
                                            const ChartSource* source) {
  // The reference geometry is the current calculation's: a draw at another size places its
  // labels at its own lines and bands and leaves the chart's as they were.
  return m_state.context(target, monochrome, source, m_current, &records(),
                         &m_current->result().referenceGeometry());
}

}  // namespace chart
