#include "Chart.h"

// The chart's operations on its area layout, and what the layout asks of the chart.

#include <cmath>
#include <limits>

#include "module/ProcessServices.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

/// The chart as its area layout sees it, for one placement.
class ChartAreaPlacementSource final : public AreaPlacementSource {
 public:
  explicit ChartAreaPlacementSource(Chart& chart) : m_chart(chart) {}

  int32_t compatibilityVersion() override { return chart::compatibilityVersion(); }
  // The custom model's legend question is not part of ChartCustomModel yet, so every chart is
  // placed as one with a legend.
  bool hasLegend() override { return true; }
  tql::WString titleText() override { return m_chart.getTitleText(); }
  bool titleFont(grphcs::IGraphics* target, core::KyLogFont& font) override {
    return SUCCEEDED(m_chart.createTitleFont(target, font));
  }
  int32_t twoPixelsScaled() override {
    double scaled = std::round(2.0 * m_chart.getScaleFactor());
    if (!(scaled > 0.0)) return 0;
    if (scaled >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(scaled);
  }
  // Without a legend painter there is nothing that lays out the legend items, so an automatic
  // legend stays empty; a legend placed by coordinates is unaffected.
  bool legendMetrics(grphcs::IGraphics*, LegendMetrics&) override { return false; }
  bool insetsPiePlot() override {
    return compatibilityVersion() >= 80314 && m_chart.getChartType() == 12 && m_chart.getLabelType() == 0;
  }
  com::ComPtr<grphcs::IGraphics> makeMeasuringTarget() override { return createGraphics(1, 1, 0); }
  // The recalculation must not place the areas again; the flag is cleared however it ends.
  void plotPlaced(grphcs::IGraphics* target) override {
    ChartCalculator& calculator = m_chart.calculator();
    const bool kept = calculator.keepAreaRects;
    calculator.keepAreaRects = true;
    try {
      m_chart.recalculate(target);
    } catch (...) {
      calculator.keepAreaRects = kept;
      throw;
    }
    calculator.keepAreaRects = kept;
  }

 private:
  Chart& m_chart;
};

void Chart::setBounds(const core::Rect& rect) {
  if (rect == m_AreasLayout.bounds()) return;
  ChartAreaPlacementSource source(*this);
  m_AreasLayout.setBounds(rect, nullptr, source);
}

int32_t Chart::hitTestArea(const core::Point& point) { return m_AreasLayout.hitTestArea(point); }

void Chart::setSelectedArea(int32_t area) {
  if (!m_AreasLayout.setSelectedArea(area)) return;
  notifyChanged(nullptr, true);
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->areaSelected(area);
}

}  // namespace chart
