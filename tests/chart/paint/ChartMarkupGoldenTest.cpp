// The SVG text of classic line and column pictures, compared line for line with committed files,
// so that work on the speed of the markup route cannot change what it writes, and the groups
// that name the items in the classic pictures of every family.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "chart/paint/ChartPaintTestSupport.h"
#include "common/GoldenFile.h"
#include "platform/core/Picture.h"

namespace chart {
namespace {

class ChartMarkupGoldenTest : public test::ChartPaintTest {};

TEST_F(ChartMarkupGoldenTest, LineAndColumnPicturesWriteTheCommittedText) {
  struct Case {
    const char* name;
    int32_t type;
    int32_t series;
    int32_t points;
  };
  // Line: one series dense enough to need many path points; column: a legend, category texts
  // and negative values below the base.
  const Case cases[] = {
      {"markup_line.svg", 0, 1, 120},
      {"markup_column.svg", 4, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(c.series, c.points, core::Rect(0, 0, 400, 300));
    chart->setChartTypeNotify(c.type);
    for (int32_t p = 0; p < c.points; ++p) {
      const char16_t text[] = {u'C', static_cast<char16_t>(u'1' + p % 9), 0};
      chart->setPointTextAt(p, test::englishText(text));
      for (int32_t s = 0; s < c.series; ++s) {
        const double value = 10 * std::sin(0.1 * p + s) + (p % 7) * 0.37 - s;
        chart->setValueNotify(p, s, core::Value(value), core::Value(), tql::WString(), false);
      }
    }
    core::KyPicture picture;
    chart->getPicture(picture, 400, 300, core::kPictureFormatMarkup, false, nullptr, nullptr,
                      nullptr);
    const std::string svg(picture.data().begin(), picture.data().end());
    ASSERT_FALSE(svg.empty());
    EXPECT_TRUE(golden::matchesGolden("chart", c.name, svg));
  }
}

TEST_F(ChartMarkupGoldenTest, ClassicPicturesOfEveryFamilyNameTheirSeriesAndValues) {
  struct Case {
    const char* name;
    int32_t type;
  };
  const Case cases[] = {{"Column", 4}, {"Stock", 14}, {"Gauge", 38}, {"Funnel", 39}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(2, 4, core::Rect(0, 0, 400, 300));
    chart->setChartTypeNotify(c.type);
    for (int32_t p = 0; p < 4; ++p)
      for (int32_t s = 0; s < 2; ++s)
        chart->setValueNotify(p, s, core::Value(3 + p + 2 * s), core::Value(), tql::WString(),
                              false);
    core::KyPicture picture;
    chart->getPicture(picture, 400, 300, core::kPictureFormatMarkup, false, nullptr, nullptr,
                      nullptr);
    const std::string svg(picture.data().begin(), picture.data().end());
    EXPECT_NE(svg.find("chs_"), std::string::npos) << svg.substr(0, 2000);
    EXPECT_NE(svg.find("class=\"chv_"), std::string::npos);
  }
}

}  // namespace
}  // namespace chart
