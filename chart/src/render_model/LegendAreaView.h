#pragma once
// The legend area of the render model: the legend's entries and the content view that draws them.
#include <memory>
#include <vector>

#include "render_model/AreaStyleBlock.h"
#include "render_model/ChartAreaView.h"
#include "render_model/LegendContentView.h"

namespace chart {

class PlotAreaView;

/// Its entries come from the series views of the plot area it is given (borrowed; none without
/// one). Its content draws at z 17000.
class LegendAreaView final : public ChartAreaView, public LegendEntrySource {
 public:
  LegendAreaView(const AreaViewSource* chart, ViewContext* presenter);

  void setPlotArea(const PlotAreaView* plot) { m_plot = plot; }
  /// Rebuilds the entries (series in order, or from the last with reverseOrder, each followed by
  /// its trend lines; none while the legend is placed nowhere), then invalidates the content.
  /// True.
  bool update() override;
  /// The chart's LegendAreaPlacement.
  int32_t placement() const;
  bool isEmpty() const { return m_entries.empty(); }
  LegendContentView& content() { return *m_content; }
  void setReverseOrder(bool reverse) { m_reverseOrder = reverse; }
  bool reverseOrder() const { return m_reverseOrder; }
  const std::vector<std::shared_ptr<const AreaStyleBlock>>& legendEntries() const override {
    return m_entries;
  }
  /// The size the legend needs within maxSize, in columns when vertical.
  core::Size measure(const RenderTransform& context, bool vertical, const core::Size& maxSize);

  uint32_t backgroundColor() const override { return ChartAreaView::backgroundColor(); }
  uint32_t borderColor() const override { return ChartAreaView::borderColor(); }
  BorderSpec border() const override { return ChartAreaView::border(); }
  core::Font font() const override { return ChartAreaView::font(); }
  uint32_t textColor() const override { return ChartAreaView::textColor(); }

 private:
  const PlotAreaView* m_plot = nullptr;
  std::vector<std::shared_ptr<const AreaStyleBlock>> m_entries;
  std::shared_ptr<LegendContentView> m_content;
  bool m_reverseOrder = false;
};

}  // namespace chart
