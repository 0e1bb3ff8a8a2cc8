// The area views built over a source of fixed settings, without a chart: what they show comes
// from the source alone.
#include "render_model/AreaViewSource.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "render_model/LegendAreaView.h"
#include "render_model/PlotAreaView.h"
#include "render_model/TitleAreaView.h"
#include "render_model/ViewContext.h"

namespace chart {
namespace {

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
    return kind >= 0 && kind < 4 ? placements[static_cast<std::size_t>(kind)] : 0;
  }
  void areaCoordinates(int32_t, core::Numeric& left, core::Numeric& top, core::Numeric& right,
                       core::Numeric& bottom) const override {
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
  IUnknown* commonSettings() const override { return nullptr; }
  IUnknown* selectedObjects() const override { return nullptr; }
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

class AreaViewSourceTest : public test::ChartEngineTest {
 protected:
  FixedAreaSource m_source;
  ViewContext m_presenter;
};

TEST_F(AreaViewSourceTest, TheViewsShowTheSourcesSettings) {
  LegendAreaView legend(&m_source, &m_presenter);
  TitleAreaView title(&m_source, &m_presenter);
  PlotAreaView plot(&m_source, &m_presenter);
  EXPECT_EQ(legend.backgroundColor(), 0x00996633u) << "transparent: the alpha is cleared";
  EXPECT_EQ(legend.borderColor(), 0xFF332211u);
  EXPECT_EQ(legend.placement(), 4);
  EXPECT_EQ(title.placement(), 3);
  EXPECT_EQ(plot.placement(), 2);
  EXPECT_EQ(test::utf8(title.titleText()), "Sales");
  EXPECT_EQ(title.font(), m_source.titleFont);
  EXPECT_EQ(title.textColor(), 0xFF665544u);
  EXPECT_TRUE(plot.showDataTable());
  EXPECT_EQ(plot.neededContentType(), PlotAreaView::kPieContent);
  EXPECT_EQ(plot.chartScale(ScaleSettingsRole::Values), nullptr);
  const AreaPlacement fractions = title.placementFractions();
  EXPECT_FLOAT_EQ(fractions.left, 0.1f);
  EXPECT_FLOAT_EQ(fractions.top, 0.2f);
  EXPECT_FLOAT_EQ(fractions.width, 0.6f);
  EXPECT_FLOAT_EQ(fractions.height, 0.4f);
  m_source.title.clear();
  EXPECT_TRUE(title.isHidden());
}

TEST_F(AreaViewSourceTest, AViewWithoutASourceAnswersItsDefaults) {
  LegendAreaView legend(nullptr, &m_presenter);
  TitleAreaView title(nullptr, &m_presenter);
  PlotAreaView plot(nullptr, &m_presenter);
  EXPECT_EQ(legend.backgroundColor(), 0u);
  EXPECT_EQ(legend.placement(), 6) << "the legend's None";
  EXPECT_TRUE(title.isHidden());
  EXPECT_EQ(plot.placement(), 0);
  EXPECT_FALSE(plot.showDataTable());
  EXPECT_EQ(plot.neededContentType(), PlotAreaView::kPlotContent);
}

}  // namespace
}  // namespace chart
