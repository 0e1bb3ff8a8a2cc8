#pragma once
// What the title, legend and plot area views share: the area's style from the chart's settings,
// where the settings place it, and the rectangle the layout gives it.
#include <cstdint>

#include "platform/core/Geometry.h"
#include "render_model/AreaView.h"

namespace chart {

class ViewContext;
struct AreaViewSource;

/// The area's left edge, top edge, width and height as fractions of the chart rectangle.
struct AreaPlacement {
  int32_t reserved = 0;
  float left = 0.0f;
  float top = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  friend constexpr bool operator==(const AreaPlacement&, const AreaPlacement&) = default;
};

/// The chart's settings (borrowed, may be null) and the presenter (animation and style
/// resolution; borrowed, may be null) outlive the view. Kinds: 0 the whole chart, 1 plot,
/// 2 legend, 3 title; any other kind answers transparent colours, no border, the style font.
class ChartAreaView : public AreaModel {
 public:
  static constexpr int32_t kWholeChart = 0;
  static constexpr int32_t kPlot = 1;
  static constexpr int32_t kLegend = 2;
  static constexpr int32_t kTitle = 3;

  ChartAreaView(const AreaViewSource* chart, ViewContext* presenter, int32_t kind)
      : m_chart(chart), m_presenter(presenter), m_kind(kind) {}
  ChartAreaView(const ChartAreaView&) = delete;
  ChartAreaView& operator=(const ChartAreaView&) = delete;
  virtual ~ChartAreaView() = default;

  /// Resolved against the chart's style; alpha 0 when the area is transparent.
  uint32_t backgroundColor() const override;
  uint32_t borderColor() const override;
  BorderSpec border() const override;
  /// An automatic font becomes the runtime's default text font.
  core::Font font() const override;
  /// Opaque.
  uint32_t textColor() const override;
  /// The chart's title text.
  tql::WString text() const override;

  ViewContext* presenter() const { return m_presenter; }
  const AreaViewSource* chart() const { return m_chart; }
  /// The presenter points the view at the chart it shows now (borrowed, may be null).
  void setChart(const AreaViewSource* chart) { m_chart = chart; }
  int32_t kind() const { return m_kind; }
  virtual bool update() = 0;
  /// From the chart's inset fractions of the area (left, top, right, bottom).
  AreaPlacement placementFractions() const;

 private:
  const AreaViewSource* m_chart;
  ViewContext* m_presenter;
  int32_t m_kind;
};

}  // namespace chart
