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
    ChartTestAccess::fillOwnValues(chart, 3, 4, [](int32_t s, int32_t p) { return 5 + 3 * s + 2 * p; });
    if (getRuntimeEnvironment()->isClassicRendering(&chart)) continue;
    ++presented;
    core::Value result;
    ASSERT_NO_THROW(result = driver().call(value, u"GetPicture", {core::Value(320), core::Value(240)}));
    com::ComPtr<core::IPictureValue> picture = result.queryObject<core::IPictureValue>();
    ASSERT_TRUE(picture);
    core::KyPicture record;
    picture->get(record);
    EXPECT_FALSE(record.isEmpty());

    // The flat axis types draw their values through the render model's point views.
    if (isColumnOrBar3DType(static_cast<ChartType>(type)) || isPieOrDonutType(static_cast<ChartType>(type))) continue;
    core::KyPicture markup;
    chart.getPicture(markup, 320, 240, core::kPictureFormatMarkup, false, nullptr, nullptr, nullptr);
    const std::string svg(markup.data().begin(), markup.data().end());
    EXPECT_NE(svg.find("class=\"chv_2_3 chs_2\""), std::string::npos) << "the last value is drawn and named";
  }
  EXPECT_EQ(presented, 22) << "the axis types and the pies and donuts";
}

}  // namespace
}  // namespace chart::test
