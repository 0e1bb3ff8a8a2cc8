#include "Chart.h"

// The operations of IChart that answer from the chart's calculation: the display order of the
// series and the target of the running calculation.

namespace chart {

bool Chart::getDisplayOrderFlagA() { return m_calculator.summarySeriesShown; }

bool Chart::getDisplayOrderFlagB() { return m_calculator.seriesHidden; }

const std::vector<int32_t>* Chart::getDisplayOrder() { return &m_calculator.displayOrder; }

grphcs::IGraphics* Chart::getCalculationTarget() { return m_calculator.calculationTarget(); }

}  // namespace chart
