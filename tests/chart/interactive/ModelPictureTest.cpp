// Pictures of the charts that the render model presents at the default host version, taken from
// a script and as markup.
#include <gtest/gtest.h>

#include <string>

#include "ChartService.h"
#include "chart/script/ChartObjectTestSupport.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "module/ProcessServices.h"
#include "platform/core/Picture.h"

namespace chart::test {
namespace {

class ModelPictureTest : public ChartObjectFixture {};

TEST_F(ModelPictureTest, EveryTypeOfTheRenderModelGivesAPictureFromAScript) {
  int32_t presented = 0;
  for (int32_t type = 0; type <= 46; ++type) {
    SCOPED_TRACE(type);
    const core::Value value = newChart();
    Chart& chart = chartOf(value);
    chart.setChartTypeNotify(type);
    test::ChartBuilder(chart).values(3, 4, [](int32_t s, int32_t p) { return 5 + 3 * s + 2 * p; });
    if (getRuntimeEnvironment()->isClassicRendering(&chart)) continue;
    ++presented;
    core::Value result;
    ASSERT_NO_THROW(result =
                        driver().call(value, u"GetPicture", {core::Value(320), core::Value(240)}));
    com::ComPtr<core::IPictureValue> picture = result.queryObject<core::IPictureValue>();
    ASSERT_TRUE(picture);
    core::KyPicture record;
    picture->get(record);
    EXPECT_FALSE(record.isEmpty());

    // The values are drawn through the render model's point views and named in the markup (a pie
    // shows the values of one point).
    core::KyPicture markup;
    chart.getPicture(markup, 320, 240, core::kPictureFormatMarkup, false, nullptr, nullptr,
                     nullptr);
    const std::string svg(markup.data().begin(), markup.data().end());
    const int32_t lastPoint = isPieType(static_cast<ChartType>(type)) ? 0 : 3;
    const std::string last = "class=\"chv_2_" + std::to_string(lastPoint) + " chs_2\"";
    EXPECT_NE(svg.find(last), std::string::npos) << "the last series' value is drawn and named";
  }
  EXPECT_EQ(presented, 22) << "the axis types and the pies and donuts";
}

}  // namespace
}  // namespace chart::test
