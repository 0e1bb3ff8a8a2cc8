// Pies and donuts with negative values on both drawing routes: a sector stands for the magnitude of
// its value, so the sectors of a ring close the full turn, and the labels tell the magnitude and
// its share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "chart/interactive/PresenterPaintSupport.h"

namespace chart::test {
namespace {

/// A filled sector as drawn: its outer arc's box (whose width tells its ring), start and sweep.
struct Sector {
  double diameter = 0.0;
  double height = 0.0;
  double start = 0.0;
  double sweep = 0.0;
};

/// The sectors filled in the series colours; both routes fill a sector (a 3-D one's top face)
/// as a path whose first arc is its outer rim.
std::vector<Sector> sectorsOf(const std::vector<std::string>& log,
                              const std::vector<std::string>& colours) {
  static const std::regex fill(
      R"(^fillPath solid\((#[0-9A-F]+)\) path\{addArcF [-0-9.]+ [-0-9.]+ ([-0-9.]+) ([-0-9.]+) )"
      R"(([-0-9.]+) ([-0-9.]+);)");
  std::vector<Sector> sectors;
  for (const std::string& line : log) {
    std::smatch m;
    if (!std::regex_search(line, m, fill)) continue;
    if (std::find(colours.begin(), colours.end(), m[1].str()) == colours.end()) continue;
    sectors.push_back({std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), std::stod(m[5])});
  }
  return sectors;
}

/// The texts drawn, but the chart's title.
std::vector<std::string> labelsOf(const std::vector<std::string>& log) {
  static const std::regex text(R"re(^drawText "((?:[^"\\]|\\.)*)")re");
  std::vector<std::string> labels;
  for (const std::string& line : log) {
    std::smatch m;
    if (std::regex_search(line, m, text) && m[1] != "Sales") labels.push_back(m[1]);
  }
  std::sort(labels.begin(), labels.end());
  return labels;
}

class PieSignsTest : public ChartPaintTest {
 protected:
  /// Three series over two points, the second series negative: 10, -10, 30 and 10, -11, 30.
  static double valueAt(int32_t series, int32_t point) {
    return series == 1 ? -10.0 - point : 10.0 * (series + 1);
  }

  std::vector<std::string> paintAt(int32_t version, int32_t type, int32_t activePoint = 0) {
    setCompatibilityVersion(version);
    com::ComPtr<IChart> chart = makeChart(3, 2, m_bounds);
    chart->setChartTypeNotify(type);
    test::ChartBuilder(body(chart)).values(3, 2, &valueAt);
    body(chart).setAnimation(2, SetOptions::silent());
    chart->setShowLegendNotify(false);
    // ValuePercent: "value, percent%".
    chart->setLabelTypeNotify(7);
    chart->setActivePointNotify(activePoint);
    return presenterPaintLog(process(), chart.get(), m_bounds);
  }

  const core::Rect m_bounds{0, 0, 640, 420};
};

TEST_F(PieSignsTest, EveryRingClosesTheTurnWithItsMagnitudesAndLabelsThem) {
  const std::vector<std::string> colours = {"#FF4CC8FF", "#FFFF8779", "#FFFFC000"};
  // A pie shows the active point (0); a donut one ring per point.
  const std::vector<std::string> pieLabels = {"10, 20%", "10, 20%", "30, 60%"};
  const std::vector<std::string> donutLabels = {"10, 19.61%", "10, 20%",    "10, 20%",
                                                "11, 21.57%", "30, 58.82%", "30, 60%"};
  struct Case {
    const char* name;
    int32_t type;
    int32_t rings;
    const std::vector<std::string>* labels;
  };
  const Case cases[] = {{"Pie", 12, 1, &pieLabels},
                        {"Pie3D", 13, 1, &pieLabels},
                        {"Donut", 45, 2, &donutLabels},
                        {"Donut3D", 46, 2, &donutLabels}};
  for (const Case& c : cases) {
    for (const int32_t version : {kClassicVersion, 80324}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(version));
      const std::vector<std::string> log = paintAt(version, c.type);
      // The rings by their outer diameters, the innermost first; its sectors in drawing order.
      std::map<double, std::vector<Sector>> rings;
      for (const Sector& sector : sectorsOf(log, colours))
        rings[std::round(sector.diameter)].push_back(sector);
      ASSERT_EQ(rings.size(), static_cast<std::size_t>(c.rings));
      int32_t point = 0;
      for (const auto& [diameter, sectors] : rings) {
        SCOPED_TRACE("ring of point " + std::to_string(point));
        ASSERT_EQ(sectors.size(), 3u);
        double total = 0.0, turn = 0.0;
        for (int32_t s = 0; s < 3; ++s) total += std::fabs(valueAt(s, point));
        for (int32_t s = 0; s < 3; ++s) {
          const Sector& sector = sectors[static_cast<std::size_t>(s)];
          // A tilted ring's arcs run in the angles of its ellipse, which share the turn unevenly.
          if (sector.diameter == sector.height) {
            EXPECT_NEAR(std::fabs(sector.sweep), 360.0 * std::fabs(valueAt(s, point)) / total,
                        1e-3);
          }
          if (s > 0) {
            const Sector& previous = sectors[static_cast<std::size_t>(s - 1)];
            EXPECT_NEAR(std::remainder(previous.start + previous.sweep - sector.start, 360.0), 0.0,
                        1e-3)
                << "sector " << s << " follows the one before";
          }
          turn += std::fabs(sector.sweep);
        }
        EXPECT_NEAR(turn, 360.0, 1e-3) << "no gap in the ring";
        ++point;
      }
      EXPECT_EQ(labelsOf(log), *c.labels);
    }
  }
}

// A pie shows the values of its active point alone; its labels tell those values and their shares.
TEST_F(PieSignsTest, APieLabelsTheSectorsOfItsActivePoint) {
  const std::vector<std::string> labels = {"10, 19.61%", "11, 21.57%", "30, 58.82%"};
  for (const int32_t version : {kClassicVersion, 80324}) {
    SCOPED_TRACE(version);
    EXPECT_EQ(labelsOf(paintAt(version, 12, 1)), labels);
  }
}

}  // namespace
}  // namespace chart::test
