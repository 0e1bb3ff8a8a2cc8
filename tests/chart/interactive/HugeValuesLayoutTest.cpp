// Axis charts of values near the edge of the double range on both drawing routes: the scale labels
// of such values have hundreds of digits in their plain decimal text; they are shortened, so that
// the plot keeps its room and the point labels stand in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "chart/interactive/PresenterPaintSupport.h"

namespace chart::test {
namespace {

/// A rectangle of doubles, empty until a point is added.
struct Box {
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;

  void add(double x, double y) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool holds(double x, double y, double margin) const {
    return x >= left - margin && x <= right + margin && y >= top - margin && y <= bottom + margin;
  }
};

/// The plot as the value grid lines span it: both routes draw them across the whole plot, one at
/// every step of the value scale.
Box gridOf(const std::vector<std::string>& log) {
  static const std::regex line(
      R"(pen\(#FFDDDDDD[^)]*\).*\((-?[0-9.]+),(-?[0-9.]+)\) \((-?[0-9.]+),(-?[0-9.]+)\))");
  Box grid;
  for (const std::string& entry : log) {
    std::smatch m;
    if (!std::regex_search(entry, m, line)) continue;
    grid.add(std::stod(m[1]), std::stod(m[2]));
    grid.add(std::stod(m[3]), std::stod(m[4]));
  }
  return grid;
}

/// A drawn text and the box it takes: the box the chart's own painting hands drawText, or the one
/// the render model measures for a text it draws at a point.
struct Text {
  std::string text;
  Box box;
};

std::vector<Text> textsOf(const std::vector<std::string>& log) {
  static const std::regex boxed(
      R"re(^drawText "((?:[^"\\]|\\.)*)" rect\((-?\d+),(-?\d+),(-?\d+),(-?\d+)\))re");
  static const std::regex placed(R"re(^drawTextAt "((?:[^"\\]|\\.)*)")re");
  static const std::regex measured(R"(-> rect\((-?\d+),(-?\d+),(-?\d+),(-?\d+)\))");
  std::vector<Text> texts;
  for (std::size_t i = 0; i < log.size(); ++i) {
    std::smatch m;
    Text text;
    if (std::regex_search(log[i], m, boxed)) {
      text.text = m[1];
      text.box.add(std::stod(m[2]), std::stod(m[3]));
      text.box.add(std::stod(m[4]), std::stod(m[5]));
    } else if (std::regex_search(log[i], m, placed)) {
      text.text = m[1];
      std::smatch extent;
      if (i + 1 < log.size() && std::regex_search(log[i + 1], extent, measured)) {
        text.box.add(std::stod(extent[1]), std::stod(extent[2]));
        text.box.add(std::stod(extent[3]), std::stod(extent[4]));
      }
    } else {
      continue;
    }
    texts.push_back(text);
  }
  return texts;
}

class HugeValuesLayoutTest : public ChartPaintTest {
 protected:
  /// Two series over four points swinging between -1e300 and 1e300, each point labelled with its
  /// series' title.
  std::vector<std::string> paintAt(int32_t version, int32_t type, double magnitude = 1e300) {
    setCompatibilityVersion(version);
    com::ComPtr<IChart> chart = makeChart(2, 4, m_bounds);
    chart->setChartTypeNotify(type);
    test::ChartBuilder(body(chart)).values(2, 4, [magnitude](int32_t s, int32_t p) {
      return (p % 2 == 0 ? magnitude : -magnitude) * (s + 1) / 2;
    });
    body(chart).setAnimation(2, SetOptions::silent());
    chart->setShowLegendNotify(false);
    // Series: the series' title.
    chart->setLabelTypeNotify(1);
    return presenterPaintLog(process(), chart.get(), m_bounds);
  }

  core::Rect m_bounds{0, 0, 640, 420};
};

TEST_F(HugeValuesLayoutTest, ThePlotKeepsItsRoomAndThePointLabelsStandInIt) {
  struct Case {
    const char* name;
    int32_t type;
  };
  const Case cases[] = {{"Line", 0}, {"Column", 4}, {"StackedColumn", 5}, {"Bar", 8}};
  // Three hundred digits at the least; half the plot's width holds far fewer.
  constexpr std::size_t kShortText = 48;
  for (const Case& c : cases) {
    for (const int32_t version : {kClassicVersion, 80324}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(version));
      const std::vector<std::string> log = paintAt(version, c.type);
      const Box plot = gridOf(log);
      EXPECT_GE(plot.width(), m_bounds.width() / 3.0);
      EXPECT_GE(plot.height(), m_bounds.height() / 3.0);
      int32_t pointLabels = 0;
      for (const Text& text : textsOf(log)) {
        SCOPED_TRACE(text.text.substr(0, 40));
        EXPECT_LE(text.text.size(), kShortText);
        EXPECT_LE(text.box.width(), m_bounds.width() / 2.0 + text.box.height());
        if (text.text.rfind("Series ", 0) != 0) continue;
        ++pointLabels;
        // A label stands beside its point, which may lie on the plot's edge (a bar's end).
        EXPECT_TRUE(plot.holds((text.box.left + text.box.right) / 2,
                               (text.box.top + text.box.bottom) / 2,
                               std::max(text.box.width(), text.box.height())))
            << "label at " << text.box.left << ", " << text.box.top;
      }
      EXPECT_GT(pointLabels, 0);
    }
  }
}

// The labels of ordinary numbers keep their whole text, also where the plot is low: labels under a
// horizontal scale have the plot's width to stand side by side.
TEST_F(HugeValuesLayoutTest, TheValueLabelsOfAShortWideBarChartStayWhole) {
  m_bounds = core::Rect(0, 0, 640, 100);
  for (const int32_t version : {kClassicVersion, 80324}) {
    SCOPED_TRACE(version);
    int32_t numbers = 0;
    for (const Text& text : textsOf(paintAt(version, 8, 200000.0))) {
      EXPECT_EQ(text.text.find("..."), std::string::npos) << text.text;
      if (text.text.find("00000") != std::string::npos) ++numbers;
    }
    EXPECT_GT(numbers, 0) << "the value scale shows its labels";
  }
}

}  // namespace
}  // namespace chart::test
