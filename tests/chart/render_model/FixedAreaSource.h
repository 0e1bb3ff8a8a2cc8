/*
 * Answers an area view's questions from public fields with fixed defaults, so that a view can be
 * tested without a chart. A test may change a field before the views read it, since the getters
 * look at the fields on each call. The legend alone has a style here, and the title alone a font
 * and a text colour. Scales, axes, reference lines and bands and selections are absent.
 */
#pragma once
// Fixed area settings that tests give the area views in place of a chart's.
#include <array>

#include "engine/ChartTypes.h"
#include "render_model/AreaViewSource.h"
#include "render_model/ChartAreaView.h"

namespace chart::test {

/// Settings a test gives the views in place of a chart's.
class FixedAreaSource final : public AreaViewSource {
 public:
  std::optional<AreaStyleSettings> areaStyle(int32_t kind) const override {
    if (kind != ChartAreaView::kLegend) return std::nullopt;
    return legendStyle;
  }
  std::optional<core::Font> areaFont(int32_t kind) const override {
    if (kind != ChartAreaView::kTitle) return std::nullopt;
    return titleFont;
  }
  std::optional<core::Color> areaTextColor(int32_t kind) const override {
    if (kind != ChartAreaView::kTitle) return std::nullopt;
    return titleColor;
  }
  int32_t areaPlacement(int32_t kind) const override {
    // Placements are held for kinds 0 to 3: kind 2 gives 4, while -1 or 4 gives 0 instead of an
    // index outside the array.
    return kind >= 0 && kind < 4 ? placements[static_cast<std::size_t>(kind)] : 0;
  }
  void areaCoordinates(int32_t, core::Numeric& left, core::Numeric& top, core::Numeric& right,
                       core::Numeric& bottom) const override {
    // The same four numbers for any kind, each different, so that a view which mixed up two sides
    // would show it.
    left = core::Numeric(0.1);
    top = core::Numeric(0.2);
    right = core::Numeric(0.3);
    bottom = core::Numeric(0.4);
  }
  tql::WString titleText() const override { return title; }
  int32_t chartType() const override { return type; }
  bool showsDataTable() const override { return dataTable; }
  IUnknown* scale(ScaleSettingsRole) const override { return nullptr; }
  IUnknown* axis(ScaleSettingsRole) const override { return nullptr; }
  IUnknown* referenceLines(bool) const override { return nullptr; }
  IUnknown* referenceBands(bool) const override { return nullptr; }
  PopupReferenceSettings popupReferenceSettings() const override { return {}; }
  const ChartSelectedObjects* selectedObjects() const override { return nullptr; }
  // No point is found, and the output index stays as the caller left it.
  bool findPointIndex(int64_t, int32_t&) const override { return false; }

  AreaStyleSettings legendStyle{true, core::Color(0x00336699u), core::KyBorder(),
                                core::Color(0x00112233u)};
  core::Font titleFont{core::FontKind::Style, -30};
  core::Color titleColor{0x00445566u};
  std::array<int32_t, 4> placements{0, 2, 4, 3};
  tql::WString title{u"Sales"};
  int32_t type = static_cast<int32_t>(ChartType::Pie);
  bool dataTable = true;
};

}  // namespace chart::test
