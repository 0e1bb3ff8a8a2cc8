// Trend lines drawn over a line chart: the curve, its end markers, the equation label and the
// hit regions. Regenerate the golden log with CHART_UPDATE_GOLDEN=1 only when a change is meant.
#include "painters/trendlines/TrendlinePainter.h"

#include <fstream>
#include <regex>

#include "chart/annotations/TrendlineTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "common/GoldenFile.h"
#include "engine/ChartTypes.h"
#include "paint/ChartAreasLayout.h"
#include "paint/ChartHitRegion.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "platform/core/Picture.h"

namespace chart::test {
namespace {

constexpr core::Rect kBounds(0, 0, 480, 320);
constexpr int32_t kPolynomial = 4;
constexpr int32_t kSquareMarker = 1;
/// The first line of a series alternates to a rhombus.
constexpr int32_t kAlternatingMarker = 5;

// Sets up a line chart of two series with a trend line on each: a linear one with square end
// markers on the first and a second degree polynomial with the alternating marker on the second.
// Both show their equation and determination factor, so a paint should log two curves and two
// labels.
class TrendlinePainterTest : public TrendlineTest {
 protected:
  void SetUp() override {
    TrendlineTest::SetUp();
    setCompatibilityVersion(kClassicVersion);
    // Two series of eight points, which is the number of values each setValues call below
    // supplies.
    test::ChartBuilder(engine()).data(2, 8);
    setValues(0, {3.0, 4.5, 4.0, 6.5, 7.0, 6.0, 8.5, 9.0});
    setValues(1, {9.0, 5.0, 3.5, 2.0, 2.5, 4.0, 6.0, 9.5});
    chart().setChartTypeNotify(0);
    chart().setBounds(kBounds);
    ITrendline& linear = *trendlines(0).add();
    linear.setShowEquation(true);
    linear.setShowDeterminationFactor(true);
    linear.setMarker(kSquareMarker);
    ITrendline& polynomial = *trendlines(1).add();
    polynomial.setApproximationType(kPolynomial);
    polynomial.setApproximationDegree(2);
    polynomial.setShowEquation(true);
    polynomial.setShowDeterminationFactor(true);
    polynomial.setMarker(kAlternatingMarker);
    // Comes after the last change to the trend lines, so that the next paint takes them all into
    // account.
    engine().markChanged();
  }
  IChart& chart() { return engine(); }

  /// The trend lines drawn alone after the series were laid out and drawn.
  std::vector<std::string> overlayLog(PaintRecords* records = nullptr) {
    // The series go to a target of their own, which keeps their calls out of the returned log. The
    // pass is still needed, because the overlay uses the plot area that it lays out.
    com::ComPtr<grphcs::IGraphics> series = recordingTarget(kBounds.width(), kBounds.height());
    engine().drawByChartType(series.get(), false);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(kBounds.width(), kBounds.height());
    PaintContext context = engine().paintContext(target.get(), false);
    // records may be null, in which case the overlay is drawn without a place to record hit
    // regions. The caller keeps ownership and reads it after this call.
    context.records = records;
    drawTrendlineOverlays(context, engine().plotArea().contentRect);
    return logOf(target.get());
  }
};

TEST_F(TrendlinePainterTest, LinearAndPolynomialLinesWithTheirLabels) {
  const std::vector<std::string> log = overlayLog();
  auto count = [&](const std::string& start) {
    std::size_t n = 0;
    // The comparison yields 0 or 1, so adding it counts the lines that start with the given text.
    for (const std::string& line : log) n += line.rfind(start, 0) == 0;
    return n;
  };
  EXPECT_EQ(count("drawPath"), 2u);
  EXPECT_EQ(count("drawTextAt \"y = "), 2u);
  EXPECT_TRUE(golden::matchesGolden("painters/trendlines", "line_linear_polynomial.txt",
                                    golden::joinLines(log)));
}

TEST_F(TrendlinePainterTest, InteractivePaintRecordsRegionsAndRemembersTheLabel) {
  engine().refreshPaintState();
  // Checked before painting, so that a chart that is not interactive fails here and not later as a
  // wrong number of regions.
  ASSERT_TRUE(engine().isInteractive());
  PaintRecords records;
  const std::vector<std::string> log = overlayLog(&records);
  const core::Rect plot = engine().plotArea().contentRect;
  ASSERT_GT(plot.right - plot.left, 10);
  std::size_t curves = 0, labels = 0;
  for (const ChartHitRegion& region : records.hitRegions()) {
    // Curve segments are recognised by their shape together with item kind 2, equation labels by
    // item kind 3 alone.
    curves += region.kind == ChartHitRegion::kBezier && region.itemKind == 2;
    labels += region.itemKind == 3;
  }
  // One region per segment of each of the two curves: a segment every 5 pixels of the clip,
  // which starts at the points axis.
  const int32_t clipLeft = static_cast<int32_t>(engine().calculator().originX + 0.5);
  // The integer division drops a last piece shorter than 5 pixels. A clip 232 pixels wide has 46
  // segments, and the two curves together give 92 regions.
  EXPECT_EQ(curves, 2u * static_cast<std::size_t>((plot.right - clipLeft) / 5));
  EXPECT_EQ(labels, 2u);
  for (int32_t series : {0, 1}) {
    SCOPED_TRACE(series);
    // The painter writes the place of the label back to the trend line. The sum is tested because
    // either coordinate alone may be 0.
    const TrendlineEquationPlacement placement = trendlines(series).item(0)->equationPlacement();
    EXPECT_GT(placement.x + placement.y, 0.0f);
  }
}

// A segment needs 5 pixels. A clip of 4 holds none and must draw no path, while a clip of 5 holds
// exactly one, which gives one path for each of the two trend lines.
TEST_F(TrendlinePainterTest, ClipsNarrowerThanOneSegmentDrawNoCurve) {
  struct Case {
    const char* name;
    int32_t width;
    std::size_t paths;
  };
  const Case cases[] = {{"4 pixels", 4, 0}, {"5 pixels", 5, 2}};
  com::ComPtr<grphcs::IGraphics> series = recordingTarget(kBounds.width(), kBounds.height());
  engine().drawByChartType(series.get(), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(kBounds.width(), kBounds.height());
    // Calls the painter below the overlay function, so that the clip can be given directly instead
    // of following from the chart's layout.
    paintTrendlines(engine().paintContext(target.get(), false),
                    core::Rect(40, 0, 40 + c.width, 200),
                    TrendlineAxisMapping{40, 1, 200, -10, false});
    std::size_t paths = 0;
    for (const std::string& line : logOf(target.get())) {
      paths += line.rfind("drawPath", 0) == 0;
      // Looked for in each log line, labels included, because a clip without a whole segment must
      // not let an undefined number into the coordinates.
      EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    }
    EXPECT_EQ(paths, c.paths);
  }
}

// Renders through the picture export instead of a recording target. The assertion that data came
// out is what decides the test; writing the file does not affect the outcome, as an ofstream
// reports a failure to open through its state alone.
TEST_F(TrendlinePainterTest, PictureOfTheChartWithTrendLines) {
  core::KyPicture picture;
  chart().getPicture(picture, kBounds.width(), kBounds.height(), core::kPictureFormatPng, false,
                     nullptr, nullptr, nullptr);
  ASSERT_FALSE(picture.data().empty());
  std::ofstream("/tmp/trendlines_line_chart.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(picture.data().data()),
             static_cast<std::streamsize>(picture.data().size()));
}

TEST_F(TrendlinePainterTest, CornerLabelsStackAndStartOverOnEveryPaint) {
  constexpr int32_t kLeftTop = 5;
  // Both labels are sent to the same corner, which forces the second one to make room for the
  // first.
  for (int32_t s = 0; s < 2; ++s) trendlines(s).item(0)->equationArea()->setLocation(kLeftTop);
  // Holds the labels of the first pass for comparison with those of the second.
  std::vector<DrawnText> first;
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(kBounds.width(), kBounds.height());
    // The chart is painted in full, since the stacking has to start over with each paint. If the
    // offset of the first pass were kept, the second pass would log its labels further down.
    chart().draw(target.get(), kBounds, false);
    std::vector<DrawnText> labels;
    for (const std::string& line : logOf(target.get()))
      if (line.rfind("drawTextAt \"y = ", 0) == 0) labels.push_back({line, core::Rect(), ""});
    ASSERT_EQ(labels.size(), 2u);
    // The second label goes under the first, at the same left edge.
    const std::regex at(R"(drawTextAt "[^"]*" (-?\d+) (-?\d+))");
    // The matches keep iterators into the label texts, so labels must not change while a and b are
    // read.
    std::smatch a;
    std::smatch b;
    ASSERT_TRUE(std::regex_search(labels[0].text, a, at));
    ASSERT_TRUE(std::regex_search(labels[1].text, b, at));
    EXPECT_EQ(a[1], b[1]);
    // Capture 2 is the y coordinate. It is compared as a number, because as text "9" would sort
    // after "10".
    EXPECT_LT(std::stoi(a[2]), std::stoi(b[2]));
    if (pass == 0)
      first = labels;
    else
      for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i].text, first[i].text);
  }
}

TEST_F(TrendlinePainterTest, ScatterChartsDrawTheirTrendLinesOverTheXRange) {
  chart().setChartTypeNotify(chartTypeNumber(ChartType::Scatter));
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(kBounds.width(), kBounds.height());
  chart().draw(target.get(), kBounds, false);
  std::size_t curves = 0;
  for (const std::string& line : logOf(target.get())) {
    // A path counts as a curve when it contains Bezier segments, which leaves out paths drawn for
    // other parts of the chart.
    if (line.rfind("drawPath", 0) == 0 && line.find("addBezierF") != std::string::npos) ++curves;
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
  }
  EXPECT_GE(curves, 1u);
  std::size_t equations = 0;
  for (const std::string& line : logOf(target.get()))
    equations += line.rfind("drawTextAt \"y = ", 0) == 0;
  // Ties labels to curves without fixing their number: a trend line that draws no curve must not
  // leave an equation behind.
  EXPECT_EQ(equations, curves);
}

}  // namespace
}  // namespace chart::test
