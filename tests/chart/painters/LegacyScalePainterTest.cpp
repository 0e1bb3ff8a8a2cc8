// The scales of hosts up to 80310: the grid by its show modes, the base step, the percent label
// step, the thinning of labels and rings, the radar rings, the point label row, and the same
// chart painted by both passes (golden logs).
#include "painters/legacy/LegacyScalePainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "common/GoldenFile.h"
#include "engine/ChartTypes.h"
#include "engine/IChartScale.h"
#include "paint/ChartCalculator.h"

namespace chart {
namespace {

using test::logOf;
using test::recordingTarget;

constexpr int32_t kLegacyHost = 80310;
constexpr int32_t kGridShow = 0;
constexpr int32_t kGridDontShow = 1;
constexpr int32_t kGridAuto = 2;

struct Segment {
  int32_t x1, y1, x2, y2;
};

std::vector<Segment> segmentsOf(const std::vector<std::string>& log) {
  static const std::regex pattern(R"(^drawLine .*\((-?\d+),(-?\d+)\) \((-?\d+),(-?\d+)\))");
  std::vector<Segment> out;
  std::smatch m;
  for (const std::string& line : log)
    if (std::regex_search(line, m, pattern))
      out.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])});
  return out;
}

int32_t count(const std::vector<std::string>& log, const std::string& prefix) {
  return static_cast<int32_t>(std::count_if(
      log.begin(), log.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

class LegacyScalePainterTest : public test::ChartPaintTest {
 protected:
  com::ComPtr<IChart> makeChart(ChartType type, int32_t series, int32_t points,
                                int32_t version = kLegacyHost) {
    setCompatibilityVersion(version);
    com::ComPtr<IChart> chart = createChart();
    test::ChartBuilder(body(chart)).values(series, points, [](int32_t s, int32_t p) {
      return 3 + 2 * p + s;
    });
    chart->setChartTypeNotify(chartTypeNumber(type));
    chart->setShowLegendNotify(false);
    chart->setBounds(core::Rect(0, 0, 600, 400));
    return chart;
  }
  IChartScale* scale(IChart& chart, bool points) {
    m_scales.push_back(
        com::queryInterface<IChartScale>(points ? chart.getPointsScale() : chart.getValuesScale()));
    return m_scales.back().get();
  }
  enum class Pass { Grid, Axes };
  std::vector<std::string> paint(Chart& engine, Pass pass) {
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
    engine.calculator().recalculate(target.get());
    const std::size_t before = logOf(target.get()).size();
    LegacyScalePainter painter(engine.paintContext(target.get(), false));
    if (pass == Pass::Grid)
      painter.paintScalesLegacy();
    else
      painter.paintAxesLegacy();
    const std::vector<std::string>& log = logOf(target.get());
    return std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
  }
  std::vector<com::ComPtr<IChartScale>> m_scales;
};

TEST(LegacyScaleStepsTest, PercentStepAndThinning) {
  struct Case {
    double size, length;
    int32_t step;
  };
  const Case cases[] = {{12, 100, 20}, {60, 100, 100}, {30, 100, 50}, {1, 100, 1}, {12, 1000, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(legacyPercentStep(c.size, c.length), c.step) << c.size << " " << c.length;

  // Value labels 12 high at steps of 5: the label of step i has its bottom 5 i - 6 above the
  // origin and the first label's top lies 6 above it, so steps 1 and 2 are skipped, and from step
  // 3 on two labels between two drawn ones.
  LegacyStepThinning thinning;
  std::vector<int32_t> drawn;
  for (int32_t i = 1; i <= 10; ++i)
    if (thinning.keep(-(5 * i - 6) > -6)) drawn.push_back(i);
  EXPECT_EQ(drawn, (std::vector<int32_t>{3, 6, 9}));
}

TEST_F(LegacyScalePainterTest, ValuesGridByShowModeAndBaseStep) {
  struct Case {
    const char* name;
    int32_t mode;
    bool marks;
  };
  const Case cases[] = {{"show", kGridShow, false},
                        {"auto draws full lines too", kGridAuto, false},
                        {"don't show: 2-pixel marks", kGridDontShow, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(ChartType::Column, 2, 4);
    scale(*chart, false)->setGridLinesShowMode(c.mode);
    Chart& engine = body(chart);
    const std::vector<Segment> lines = segmentsOf(paint(engine, Pass::Grid));
    const ChartCalculator& calc = engine.calculator();
    ASSERT_GE(calc.baseStepIndex, 0);
    // One line per step but the base step's.
    ASSERT_EQ(static_cast<int32_t>(lines.size()), calc.scaleStepCount);
    for (const Segment& s : lines) {
      EXPECT_EQ(s.y1, s.y2);
      EXPECT_EQ(s.x1, calc.originX - 1);
      EXPECT_EQ(s.x2 - s.x1,
                c.marks ? 1 : calc.plotRect.right - 1 - calc.lastLabelMargin - (calc.originX - 1));
      EXPECT_NE(s.y1, calc.originY) << "no grid line at the base step";
    }
  }
}

TEST_F(LegacyScalePainterTest, PointsGridOnlyWhenShown) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t points;
    int32_t mode;
    int32_t lines;
  };
  const Case cases[] = {
      {"column, show", ChartType::Column, 4, kGridShow, 3},
      {"column, auto", ChartType::Column, 4, kGridAuto, 0},
      {"stock of 12 records", ChartType::Stock, 12, kGridShow, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(c.type, 1, c.points);
    scale(*chart, false)->setGridLinesShowMode(kGridDontShow);
    scale(*chart, true)->setGridLinesShowMode(c.mode);
    const std::vector<Segment> lines = segmentsOf(paint(body(chart), Pass::Grid));
    const int32_t vertical = static_cast<int32_t>(std::count_if(
        lines.begin(), lines.end(), [](const Segment& s) { return s.x1 == s.x2 && s.y1 != s.y2; }));
    EXPECT_EQ(vertical, c.lines);
  }
}

TEST_F(LegacyScalePainterTest, RadarRingsAsCirclesOrWebs) {
  com::ComPtr<IChart> chart = makeChart(ChartType::RadarLine, 1, 6);
  Chart& engine = body(chart);
  chart->setRadarChartScaleTypeNotify(0);
  const std::vector<std::string> circles = paint(engine, Pass::Grid);
  const int32_t rings = count(circles, "drawArc ");
  EXPECT_GT(rings, 0);
  EXPECT_EQ(count(circles, "drawLine "), 0);
  chart->setRadarChartScaleTypeNotify(1);
  const std::vector<std::string> webs = paint(engine, Pass::Grid);
  EXPECT_EQ(count(webs, "drawArc "), 0);
  EXPECT_EQ(count(webs, "drawLine "), 6 * rings) << "one segment per spoke and ring";

  // The axes: a spoke per point, a title per point.
  const std::vector<std::string> axes = paint(engine, Pass::Axes);
  EXPECT_EQ(count(axes, "drawLine "), 6);
}

TEST_F(LegacyScalePainterTest, LineLabelsEveryThirdPoint) {
  struct Case {
    const char16_t* last;
    int32_t labels;
  };
  // Points 0, 3, 6 and 9; the last one's box reaches the plot's right edge (the room kept for the
  // last title, at most half the plot), and its label is dropped when it is wider than that.
  const Case cases[] = {{u"C", 4},
                        {u"A last category far longer than half of the plot is wide", 3}};
  for (const Case& c : cases) {
    com::ComPtr<IChart> chart = makeChart(ChartType::Line, 1, 10);
    Chart& engine = body(chart);
    for (int32_t p = 0; p < 9; ++p) chart->setPointTextAt(p, test::englishText(u"Category"));
    chart->setPointTextAt(9, test::englishText(c.last));
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
    engine.calculator().recalculate(target.get());
    engine.calculator().pointLabelArrangement = 3;
    const std::size_t before = logOf(target.get()).size();
    LegacyScalePainter(engine.paintContext(target.get(), false))
        .paintPointScaleTexts(300, engine.calculator().originX);
    const std::vector<std::string> log(
        logOf(target.get()).begin() + static_cast<std::ptrdiff_t>(before),
        logOf(target.get()).end());
    EXPECT_EQ(count(log, "drawLine "), 10) << "a tick per point";
    EXPECT_EQ(count(log, "drawText "), c.labels);
  }
}

TEST_F(LegacyScalePainterTest, IsometricFrameByOrientationAndBasePlane) {
  struct Case {
    const char* name;
    int32_t orientation;
    int32_t lowest;
    const char* labelOptions;
    int32_t baseEdges;
  };
  const Case cases[] = {
      {"south-west, base on the floor", 0, 3, "opts(2,", 0},
      {"south-east, base on the floor", 1, 3, "opts(0,", 0},
      {"base value inside the scale", 0, -6, "opts(2,", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(kLegacyHost);
    com::ComPtr<IChart> chart = createChart();
    test::ChartBuilder(body(chart)).values(2, 4, [&](int32_t s, int32_t p) {
      return c.lowest + 3 * p + s;
    });
    chart->setChartTypeNotify(chartTypeNumber(ChartType::BarGraph));
    chart->setOrientationNotify(c.orientation);
    chart->setShowLegendNotify(false);
    chart->setBounds(core::Rect(0, 0, 600, 400));
    Chart& engine = body(chart);
    const std::vector<std::string> grid = paint(engine, Pass::Grid);
    const ChartCalculator& calc = engine.calculator();
    ASSERT_GT(calc.isoFrontWidth, 0.0);
    EXPECT_EQ(calc.baseStepIndex == 0, c.baseEdges == 0);
    // The value labels stand outside the box: right-aligned left of it, or left-aligned right of it.
    const std::string valueOptions = std::string(c.labelOptions) + "0,0,1,0,0,1)";
    const int32_t values =
        static_cast<int32_t>(std::count_if(grid.begin(), grid.end(), [&](const std::string& line) {
          return line.rfind("drawText ", 0) == 0 && line.find(valueOptions) != std::string::npos;
        }));
    EXPECT_GT(values, 0);
    EXPECT_GT(count(grid, "drawLine "), 2 * calc.scaleStepCount + 5)
        << "the walls, three edges and the floor";
    const std::vector<std::string> axes = paint(engine, Pass::Axes);
    EXPECT_EQ(count(axes, "drawLine "), c.baseEdges);
  }
}

TEST_F(LegacyScalePainterTest, EveryTypePaintsAtEverySizeThroughTheOlderPasses) {
  struct Size {
    int32_t width, height, points;
  };
  // A roomy chart, one too small for most figures, and one with a single point (no category
  // step to divide by).
  const Size sizes[] = {{600, 400, 5}, {40, 24, 5}, {300, 200, 1}};
  for (int32_t type = 0; type < kChartTypeCount; ++type) {
    for (const Size& size : sizes) {
      SCOPED_TRACE(std::to_string(type) + " at " + std::to_string(size.width) + " x " +
                   std::to_string(size.height));
      com::ComPtr<IChart> chart = makeChart(chartTypeOf(type), 2, size.points);
      chart->setShowDataTableNotify(true);
      chart->setBounds(core::Rect(0, 0, size.width, size.height));
      com::ComPtr<grphcs::IGraphics> target = recordingTarget(size.width, size.height);
      chart->drawToSize(target.get(), core::Rect(0, 0, size.width, size.height), false, 100);
      EXPECT_FALSE(logOf(target.get()).empty());
    }
  }
}

TEST_F(LegacyScalePainterTest, NormalizedStacksEndWhereTheAxisReadsOneHundredPercent) {
  // The older pass (80310) measures the value axis per percent, the current one (80315, the last
  // host whose axis charts these painters draw) per scale step; either way every stack ends at
  // 100 % of the value axis: at its label, farthest from the origin, or at its grid line.
  struct Type {
    ChartType type;
    bool bars;
    bool area;
  };
  const Type types[] = {{ChartType::NormalizedArea, false, true},
                        {ChartType::NormalizedColumn, false, false},
                        {ChartType::NormalizedColumn3D, false, false},
                        {ChartType::NormalizedBar, true, false},
                        {ChartType::NormalizedBar3D, true, false}};
  for (int32_t version : {80310, 80315}) {
    for (const Type& t : types) {
      SCOPED_TRACE(std::to_string(version) + ", type " + std::to_string(chartTypeNumber(t.type)));
      com::ComPtr<IChart> chart = makeChart(t.type, 2, 3, version);
      com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
      chart->drawToSize(target.get(), core::Rect(0, 0, 600, 400), false, 100);
      const std::vector<std::string>& log = logOf(target.get());
      // Farther from the origin: up for columns and areas, right for bars.
      auto farther = [&](int32_t a, int32_t b) { return t.bars ? std::max(a, b) : std::min(a, b); };
      const int32_t none = t.bars ? INT32_MIN : INT32_MAX;
      std::optional<int32_t> full;
      if (t.bars) {
        // The bars' labels stand beside their ticks: the 100 % line is the farthest upright grid
        // line, drawn on the back wall of the 3-D types, a diagonal's width behind the front.
        int32_t line = none;
        int32_t depth = 0;
        for (const Segment& s : segmentsOf(log)) {
          const int32_t dx = s.x2 - s.x1, dy = s.y2 - s.y1;
          if (dx == 0 && std::abs(dy) > 100) line = farther(line, s.x1);
          if (dx > 0 && dx == -dy) depth = dx;
        }
        if (line != none) full = line - depth;
      } else {
        for (const test::DrawnText& label : test::drawnTexts(target.get()))
          if (label.text == "100%") full = (label.box.top + label.box.bottom) / 2;
      }
      ASSERT_TRUE(full);
      int32_t reach = none;
      if (t.area) {
        static const std::regex point(R"(\((-?\d+),(-?\d+)\))");
        for (const std::string& line : log) {
          if (line.rfind("fillPolygon ", 0) != 0) continue;
          for (std::sregex_iterator m(line.begin(), line.end(), point), end; m != end; ++m)
            reach = farther(reach, std::stoi((*m)[2]));
        }
      } else {
        // Fronts are narrower across the categories than a third of the chart; the backgrounds are not.
        for (const core::Rect& front : test::rectsOf(log, "fillRectangle"))
          if ((t.bars ? front.height() : front.width()) < 200)
            reach = farther(reach, t.bars ? front.right : front.top);
      }
      ASSERT_NE(reach, none);
      EXPECT_NEAR(reach, *full, 2);
    }
  }
}

TEST_F(LegacyScalePainterTest, TurnedPointLabelsStayInThePicture) {
  // A narrow chart turns its point labels; drawText turns each box about its centre.
  com::ComPtr<IChart> chart = makeChart(ChartType::Line, 2, 4);
  for (int32_t j = 0; j < 4; ++j) chart->setPointTextAt(j, test::englishText(u"<Point 1>"));
  chart->setBounds(core::Rect(0, 0, 160, 300));
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(160, 300);
  chart->drawToSize(target.get(), core::Rect(0, 0, 160, 300), false, 100);
  int32_t turned = 0;
  for (const std::string& line : logOf(target.get())) {
    if (line.rfind("drawText \"<Point", 0) != 0 || line.find("esc=900") == std::string::npos)
      continue;
    ++turned;
    SCOPED_TRACE(line);
    const core::Rect box = test::rectsOf({line}, "drawText").front();
    const int32_t top = (box.top + box.bottom - box.width()) / 2,
                  bottom = (box.top + box.bottom + box.width()) / 2;
    EXPECT_GE(top, 0);
    EXPECT_LE(bottom, 300);
  }
  EXPECT_EQ(turned, 4);
}

TEST_F(LegacyScalePainterTest, TheSameChartThroughBothPasses) {
  struct Case {
    int32_t version;
    const char* file;
  };
  const Case cases[] = {{80310, "legacy_pass_column_80310.txt"},
                        {80311, "legacy_pass_column_80311.txt"}};
  std::vector<std::string> logs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    com::ComPtr<IChart> chart = makeChart(ChartType::Column, 3, 4, c.version);
    for (int32_t i = 0; i < 3; ++i) chart->setSeriesTextAt(i, test::englishText(u"Series"));
    for (int32_t j = 0; j < 4; ++j) chart->setPointTextAt(j, test::englishText(u"Point"));
    chart->setShowDataTableNotify(true);
    Chart& engine = body(chart);
    EXPECT_EQ(engine.calculator().isometricElements[0] == nullptr, c.version == 80310)
        << "only the current pass measures through scale elements";
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
    chart->drawToSize(target.get(), core::Rect(0, 0, 600, 400), false, 100);
    logs.push_back(golden::joinLines(logOf(target.get())));
    EXPECT_TRUE(golden::matchesGolden("chart", c.file, logs.back()));
  }
  EXPECT_NE(logs[0], logs[1]);
}

}  // namespace
}  // namespace chart
