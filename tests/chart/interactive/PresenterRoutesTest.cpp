// One chart painted through the chart's own painters (a host before the render model) and through
// the render model: the bars stand at the same rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "ChartService.h"
#include "chart/interactive/PresenterPaintSupport.h"
#include "module/ProcessServices.h"
#include "platform/tql/Utf.h"

namespace chart::test {
namespace {

/// A bar as drawn: its fill colour and its rectangle.
struct Bar {
  std::string colour;
  core::Rect rect;

  friend bool operator==(const Bar&, const Bar&) = default;
};

std::vector<Bar> sortedBars(std::vector<Bar> bars) {
  std::sort(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) {
    return std::tie(a.rect.left, a.rect.top, a.rect.right, a.rect.bottom, a.colour) <
           std::tie(b.rect.left, b.rect.top, b.rect.right, b.rect.bottom, b.colour);
  });
  return bars;
}

/// The chart's own column painter fills each bar as a framed rectangle in a series colour.
std::vector<Bar> classicBars(const std::vector<std::string>& log,
                             const std::vector<std::string>& colours) {
  static const std::regex pattern(
      R"(^fillRectangle solid\((#[0-9A-F]+)\) rect\((-?\d+),(-?\d+),(-?\d+),(-?\d+)\))");
  std::vector<Bar> bars;
  for (const std::string& line : log) {
    std::smatch m;
    if (!std::regex_search(line, m, pattern)) continue;
    if (std::find(colours.begin(), colours.end(), m[1].str()) == colours.end()) continue;
    bars.push_back(
        {m[1], core::Rect(std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]))});
  }
  return sortedBars(bars);
}

/// The render model fills each column as a closed path of its four corners.
std::vector<Bar> modelBars(const std::vector<std::string>& log,
                           const std::vector<std::string>& colours) {
  static const std::regex fill(R"(^fillPath solid\((#[0-9A-F]+)\) path\{(.*)\})");
  static const std::regex corner(R"(\((-?[0-9.]+),(-?[0-9.]+)\))");
  std::vector<Bar> bars;
  for (const std::string& line : log) {
    std::smatch m;
    if (!std::regex_search(line, m, fill)) continue;
    if (std::find(colours.begin(), colours.end(), m[1].str()) == colours.end()) continue;
    const std::string path = m[2];
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (auto it = std::sregex_iterator(path.begin(), path.end(), corner);
         it != std::sregex_iterator(); ++it) {
      const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
      bottom = std::max(bottom, y);
    }
    bars.push_back({m[1], core::Rect(static_cast<int32_t>(std::lround(left)),
                                     static_cast<int32_t>(std::lround(top)),
                                     static_cast<int32_t>(std::lround(right)),
                                     static_cast<int32_t>(std::lround(bottom)))});
  }
  return sortedBars(bars);
}

class PresenterRoutesTest : public ChartPaintTest {
 protected:
  /// The log of a column chart of 2 series x 3 points painted through a presenter at the version.
  /// The settings whose defaults differ between the two versions are set alike, so that both
  /// routes draw the same chart; the legend is hidden, so that only the bars fill in the
  /// series colours.
  std::vector<std::string> paintAt(int32_t version, int32_t expectedKind) {
    setCompatibilityVersion(version);
    com::ComPtr<IChart> chart = makeChart(2, 3, m_bounds);
    test::ChartBuilder(body(chart)).values(2, 3, [](int32_t s, int32_t p) {
      return valueAt(s, p);
    });
    body(chart).setAnimation(2, SetOptions::silent());
    body(chart).setOutline(false, SetOptions::silent());
    chart->setShowLegendNotify(false);
    return presenterPaintLog(process(), chart.get(), m_bounds, expectedKind);
  }

  static double valueAt(int32_t series, int32_t point) { return 10 + 5 * series + 10 * point; }

  const core::Rect m_bounds{0, 0, 400, 300};
};

/// What both routes must agree on, whatever room each gives its scales, legend and category gaps:
/// the bars stand category by category in series order, side by side, of one width, on one base
/// line, at one pitch, and each is as tall as its value on the route's own value scale.
void expectColumnsOfTheChart(const std::vector<Bar>& bars, const std::vector<std::string>& colours,
                             double (*valueAt)(int32_t, int32_t)) {
  const std::size_t seriesCount = colours.size();
  ASSERT_EQ(bars.size(), 3 * seriesCount);
  const Bar& tallest = *std::max_element(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) {
    return a.rect.height() < b.rect.height();
  });
  const double pixelsPerUnit =
      tallest.rect.height() / valueAt(static_cast<int32_t>(seriesCount) - 1, 2);
  const int32_t width = bars.front().rect.width();
  const int32_t pitch = bars[seriesCount].rect.left - bars.front().rect.left;
  for (std::size_t i = 0; i < bars.size(); ++i) {
    SCOPED_TRACE("bar " + std::to_string(i));
    const int32_t series = static_cast<int32_t>(i % seriesCount);
    const int32_t point = static_cast<int32_t>(i / seriesCount);
    const Bar& bar = bars[i];
    EXPECT_EQ(bar.colour, colours[static_cast<std::size_t>(series)]);
    EXPECT_EQ(bar.rect.bottom, tallest.rect.bottom);
    EXPECT_NEAR(bar.rect.width(), width, 1);
    EXPECT_NEAR(bar.rect.height(), valueAt(series, point) * pixelsPerUnit, 1.0);
    if (series > 0) {
      EXPECT_NEAR(bar.rect.left, bars[i - 1].rect.right, 1);
    }
    if (point > 0) {
      EXPECT_NEAR(bar.rect.left - bars[i - seriesCount].rect.left, pitch, 1);
    }
  }
}

// The two routes lay the plot out each by its own rules: the render model's value scale steps by
// a sixth of the rounded span and ends on the first step at or above the largest value, its
// categories fill the whole axis with half a gap at either end, and its legend leaves half a text
// height more room beside each text. So the bars stand at other pixels, but in the same
// arrangement.
TEST_F(PresenterRoutesTest, ClassicAndModelColumnsStandInTheSameArrangement) {
  const std::vector<std::string> colours = {"#FF4CC8FF", "#FFFF8779"};
  {
    SCOPED_TRACE("classic");
    expectColumnsOfTheChart(classicBars(paintAt(kClassicVersion, 0), colours), colours, &valueAt);
  }
  {
    SCOPED_TRACE("render model");
    expectColumnsOfTheChart(modelBars(paintAt(80324, 1), colours), colours, &valueAt);
  }
}

/// The texts of the chart's markup picture at 400 x 300.
std::vector<std::string> markupTexts(IChart& chart) {
  tql::WString markup;
  EXPECT_NE(getRuntimeEnvironment()->renderMarkupText(&chart, 400, 300, 1.0, markup, false, false,
                                                      u"", 0),
            nullptr);
  const std::string svg = tql::toUtf8(markup);
  std::vector<std::string> texts;
  for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at)) {
    const std::size_t begin = svg.find('>', at) + 1;
    const std::size_t end = svg.find("</text>", begin);
    if (begin == 0 || end == std::string::npos) break;
    texts.push_back(svg.substr(begin, end - begin));
    at = end;
  }
  return texts;
}

// Each route labels stacked charts by its own rules. The chart's own column painter centres a
// segment's label in the segment and draws none that would reach past the axis, so the short
// bottom segment of 10 goes unlabelled; the render model labels every segment. The chart's own
// StackedLine painter labels the running sums, the render model the values themselves.
TEST_F(PresenterRoutesTest, StackedChartsLabelSegmentsAndSumsByEachRoutesOwnRule) {
  struct Case {
    ChartType type;
    int32_t version;
    std::vector<std::string> labelled;
    std::vector<std::string> unlabelled;
  };
  const Case cases[] = {
      {ChartType::StackedColumn, kClassicVersion, {"15", "25"}, {"10"}},
      {ChartType::StackedColumn, 80324, {"10", "15", "25"}, {}},
      {ChartType::StackedColumn3D, kClassicVersion, {"15", "25"}, {"10"}},
      {ChartType::StackedColumn3D, 80324, {"10", "15", "25"}, {}},
      {ChartType::StackedLine, kClassicVersion, {"25", "135"}, {"35"}},
      {ChartType::StackedLine, 80324, {"25", "35"}, {"135"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int32_t>(c.type)) + " at " + std::to_string(c.version));
    setCompatibilityVersion(c.version);
    // 3 series x 4 points of 10 + 5 s + 10 p: no step of either route's value scale is among the
    // texts looked for.
    com::ComPtr<IChart> chart = makeChart(3, 4, m_bounds);
    test::ChartBuilder(body(chart)).values(3, 4, [](int32_t s, int32_t p) {
      return valueAt(s, p);
    });
    chart->setChartTypeNotify(static_cast<int32_t>(c.type));
    body(chart).setLabelType(2, SetOptions::silent());
    body(chart).setAnimation(2, SetOptions::silent());
    const std::vector<std::string> texts = markupTexts(*chart);
    for (const std::string& text : c.labelled)
      EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 1) << text;
    for (const std::string& text : c.unlabelled)
      EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 0) << text;
  }
}

}  // namespace
}  // namespace chart::test
