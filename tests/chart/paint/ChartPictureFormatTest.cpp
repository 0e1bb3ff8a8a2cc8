// Picture formats: the two that the drawing targets export are made, any other code is refused
// with an error that names the formats there are, before anything is drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "chart/paint/ChartPaintTestSupport.h"
#include "module/ChartStrings.h"
#include "platform/core/Exception.h"
#include "platform/core/Picture.h"

namespace chart {
namespace {

class ChartPictureFormatTest : public test::ChartPaintTest {};

TEST_F(ChartPictureFormatTest, OnlyPngAndSvgAreMadeAndOtherCodesSaySo) {
  struct Case {
    const char* name;
    int32_t format;
    bool made;
  };
  const Case cases[] = {
      {"PNG", core::kPictureFormatPng, true},
      {"SVG", core::kPictureFormatMarkup, true},
      {"0", 0, false},
      {"2", 2, false},
      {"8", 8, false},
      {"10", 10, false},
      {"-1", -1, false},
      {"the largest int", std::numeric_limits<int32_t>::max(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 200, 100));
    core::KyPicture picture;
    try {
      chart->getPicture(picture, 200, 100, c.format, false, nullptr, nullptr, nullptr);
      EXPECT_TRUE(c.made);
      EXPECT_EQ(picture.format(), c.format);
    } catch (const core::Exception& error) {
      EXPECT_FALSE(c.made) << test::utf8(error.message());
      EXPECT_EQ(error.message(), loadChartString("IDS_CHART_ERR_PICTURE_FORMAT"));
      EXPECT_TRUE(error.hasCategory(6));
      EXPECT_TRUE(picture.isEmpty());
    }
  }
}

}  // namespace
}  // namespace chart
