// The area views built over a source of fixed settings, without a chart: what they show comes
// from the source alone.
#include "render_model/AreaViewSource.h"

#include <gtest/gtest.h>

#include <array>

#include "chart/render_model/FixedAreaSource.h"
#include "engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "render_model/LegendAreaView.h"
#include "render_model/PlotAreaView.h"
#include "render_model/TitleAreaView.h"
#include "render_model/ViewContext.h"

namespace chart {
namespace {

using test::FixedAreaSource;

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
