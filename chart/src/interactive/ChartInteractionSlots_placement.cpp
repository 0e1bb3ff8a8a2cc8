#include "interactive/ChartInteractionSlots.h"

// The placement of the chart's areas: what the area layout asks of the chart, the placement
// that the calculation starts, and the insets the stream saves.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/ChartCustomModel.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/SeriesTitleProvider.h"
#include "module/ProcessServices.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartStyleView.h"
#include "paint/DrawableText.h"
#include "paint/PaintContext.h"
#include "paint/SeriesTitleProviderView.h"
#include "painters/ChartLegendPainter.h"
#include "platform/core/Font.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

/// The chart as its area layout sees it, for one placement.
class ChartAreaPlacementSource final : public AreaPlacementSource {
 public:
  /// keepsLegend: the placement is that of a picture, whose legend paint follows on the same
  /// target and takes what the placement measured of the legend from the calculation's result.
  explicit ChartAreaPlacementSource(ChartInteractionSlots& chart, bool keepsLegend = false)
      : m_chart(chart), m_keepsLegend(keepsLegend) {}

  int32_t compatibilityVersion() override { return chart::compatibilityVersion(); }
  bool hasLegend() override {
    return !m_chart.getCustomModel() || m_chart.getCustomModel()->hasLegend();
  }
  tql::WString titleText() override { return drawableText(m_chart.getTitleText()); }
  bool titleFont(grphcs::IGraphics* target, core::KyLogFont& font) override {
    return SUCCEEDED(m_chart.titleFont(target, font));
  }
  int32_t twoPixelsScaled() override {
    double scaled = std::round(2.0 * m_chart.getScaleFactor());
    if (!(scaled > 0.0)) return 0;
    if (scaled >= static_cast<double>(std::numeric_limits<int32_t>::max()))
      return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(scaled);
  }
  bool legendMetrics(grphcs::IGraphics* target, LegendMetrics& metrics) override {
    core::KyLogFont font;
    if (!target || FAILED(m_chart.legendFont(target, font))) return false;
    ChartCalculator& calculator = m_chart.currentCalculator();
    calculator.classifyPointValues();
    calculator.preparePointData();
    ChartLegendPainter painter(m_chart.paintContext(target, false));
    painter.layout(target, font);
    metrics.itemCount = static_cast<int32_t>(painter.entries().size());
    metrics.widestTextWidth = painter.widestText();
    metrics.lineHeight = painter.lineHeight();
    metrics.wideSample = painter.hasLineSample();
    if (const SeriesTitleProviderView provider = m_chart.seriesTitleProvider())
      measureTree(provider, target, font, metrics);
    else if (m_keepsLegend)
      calculator.result().setPlacedLegend(PlacedLegendMeasure{
          font, static_cast<int64_t>(painter.entries().size()), painter.widestText()});
    return true;
  }
  /// The tree legend's items: every shown item's indent, sample, text and button room.
  void measureTree(SeriesTitleProviderView provider, grphcs::IGraphics* target,
                   const core::KyLogFont& font, LegendMetrics& metrics) {
    metrics.tree = true;
    metrics.itemCount = provider.countShownItems(0);
    const int64_t s = twoPixelsScaled();
    const int64_t lh = metrics.lineHeight;
    const int64_t indent = static_cast<int64_t>(std::llround(9.0 * m_chart.getScaleFactor()));
    const int64_t sw = metrics.wideSample ? 2 * lh : lh;
    const int64_t extra = provider.hasNestedItems() ? indent + 5 * s : 4 * s;
    const tql::WString language = m_chart.currentLanguage();
    const grphcs::TextOptions options{0, 0, true, true, false, 0, 1};
    int64_t widest = 0;
    for (int32_t item = provider.firstShownItem(0); item >= 0;
         item = provider.nextShownItem(item)) {
      const tql::WString text = provider.itemPresentation(item, language);
      core::Rect box;
      int64_t textWidth = 0;
      if (SUCCEEDED(target->measureTextEx(text.c_str(), -1, 0, 0, font, options, &box, 2)))
        textWidth = box.width();
      const int64_t level = std::max(0, provider.itemLevel(item));
      widest = std::max(widest, level * ((lh - indent) / 2 + indent) + sw + textWidth + extra);
    }
    metrics.treeWidth =
        static_cast<int32_t>(std::clamp<int64_t>(widest, 0, std::numeric_limits<int32_t>::max()));
  }
  bool insetsPiePlot() override {
    return compatibilityVersion() >= kVersion8_3_14 &&
           chartTypeOf(m_chart.getChartType()) == ChartType::Pie && m_chart.getLabelType() == 0;
  }
  void areaBorder(AreaPlacementHolder::Kind area, int32_t& borderKind,
                  int32_t& borderWidth) override {
    const ChartProperties& props = m_chart.properties();
    const core::KyBorder& border = area == AreaPlacementHolder::Kind::Title ? props.TitleAreaBorder
                                   : area == AreaPlacementHolder::Kind::Legend
                                       ? props.LegendAreaBorder
                                       : props.PlotAreaBorder;
    // Without an application environment the border's own description is the drawn one.
    core::KyBorderDescription resolved = border.description();
    m_chart.styleObject().resolveBorder(border, resolved);
    borderKind = resolved.style;
    borderWidth = resolved.width;
  }
  com::ComPtr<grphcs::IGraphics> makeMeasuringTarget() override { return createGraphics(1, 1, 0); }
  void plotPlaced(grphcs::IGraphics* target) override { m_chart.recalculateInPlacedAreas(target); }

 private:
  ChartInteractionSlots& m_chart;
  bool m_keepsLegend = false;
};

void ChartInteractionSlots::withAreaPlacementSource(
    const std::function<void(AreaPlacementSource&)>& place) {
  ChartAreaPlacementSource source(*this);
  place(source);
}

void ChartInteractionSlots::placeCurrentAreas(grphcs::IGraphics* target) {
  ChartAreaPlacementSource source(*this);
  ChartAreasLayout& layout = currentAreasLayout();
  layout.setBounds(layout.bounds(), target, source);
}

void ChartInteractionSlots::placeLayout(ChartAreasLayout& layout, const core::Rect& rect,
                                        grphcs::IGraphics* target) {
  // The legend's measurements and the recalculation that the placement starts read the same cells.
  const ChartCalculator::ScannedExtremesScope scannedOnce(currentCalculator());
  // A placement that measures no legend leaves none for the paint.
  currentCalculator().result().setPlacedLegend(std::nullopt);
  ChartAreaPlacementSource source(*this, true);
  layout.setBounds(rect, target, source);
}

void ChartInteractionSlots::recalculateInPlacedAreas(grphcs::IGraphics* target) {
  // The recalculation of the current calculation must not place the areas again; the flag comes
  // back however it ends.
  ChartCalculator& calculation = currentCalculator();
  const bool kept = calculation.keepAreaRects;
  calculation.keepAreaRects = true;
  try {
    if (&calculation == &calculator())
      recalculateAndRefresh(false, target);
    else
      calculation.recalculate(target);
  } catch (...) {
    calculation.keepAreaRects = kept;
    throw;
  }
  calculation.keepAreaRects = kept;
}

std::array<core::Numeric, 12> ChartInteractionSlots::computeSavedAreaFractions() {
  ChartAreasLayout layout(m_layout.own());
  core::Rect rect = layout.bounds();
  // A chart that was never given a rectangle is saved as placed in the default one.
  if (rect.width() == 0 || rect.height() == 0) rect = core::Rect(0, 0, 480, 360);
  {
    // Placing the copy must not start another calculation of the chart.
    bool& suspended = calculator().updateSuspended;
    const bool kept = suspended;
    suspended = true;
    ChartAreaPlacementSource source(*this);
    try {
      layout.setBounds(rect, nullptr, source);
    } catch (...) {
      suspended = kept;
      throw;
    }
    suspended = kept;
  }
  const core::Rect& chartRect = layout.bounds();
  const core::Numeric width(int64_t{chartRect.width()});
  const core::Numeric height(int64_t{chartRect.height()});
  std::array<core::Numeric, 12> fractions;
  std::size_t next = 0;
  for (int32_t area : {kAreaPlot, kAreaLegend, kAreaTitle}) {
    const core::Rect& frame = layout.holder(area)->outerRect;
    fractions[next++] = core::Numeric(int64_t{frame.left} - chartRect.left) / width;
    fractions[next++] = core::Numeric(int64_t{chartRect.right} - frame.right) / width;
    fractions[next++] = core::Numeric(int64_t{frame.top} - chartRect.top) / height;
    fractions[next++] = core::Numeric(int64_t{chartRect.bottom} - frame.bottom) / height;
  }
  return fractions;
}


}  // namespace chart
