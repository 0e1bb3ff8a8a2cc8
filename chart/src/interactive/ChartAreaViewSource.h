#pragma once
// The area views' source over a chart's main interface, which the model presenter lends the views
// it builds.
#include "render_model/AreaViewSource.h"

namespace chart {

struct IChart;

/// Reads the chart (borrowed, not null) through its getters only.
class ChartAreaViewSource final : public AreaViewSource {
 public:
  explicit ChartAreaViewSource(IChart& chart) : m_chart(&chart) {}

  std::optional<AreaStyleSettings> areaStyle(int32_t kind) const override;
  std::optional<core::Font> areaFont(int32_t kind) const override;
  std::optional<core::Color> areaTextColor(int32_t kind) const override;
  int32_t areaPlacement(int32_t kind) const override;
  void areaCoordinates(int32_t kind, core::Numeric& left, core::Numeric& top, core::Numeric& right,
                       core::Numeric& bottom) const override;
  tql::WString titleText() const override;
  int32_t chartType() const override;
  bool showsDataTable() const override;
  IUnknown* scale(ScaleSettingsRole role) const override;
  IUnknown* axis(ScaleSettingsRole role) const override;
  IUnknown* referenceLines(bool points) const override;
  IUnknown* referenceBands(bool points) const override;
  PopupReferenceSettings popupReferenceSettings() const override;
  const ChartSelectedObjects* selectedObjects() const override;
  bool findPointIndex(int64_t pointId, int32_t& index) const override;

 private:
  IChart* m_chart;
};

}  // namespace chart
