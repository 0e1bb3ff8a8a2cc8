// A trend line's equation is drawn inside the plot, whichever route draws the chart.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "chart/annotations/TrendlineTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartTypes.h"
#include "interactive/ChartPresenter.h"
#include "paint/ChartAreasLayout.h"

namespace chart::test {
namespace {

/// Where the log drew the first text that begins with prefix: the box of a drawText, or for a
/// drawTextAt the box of the size that the target measured for that text, at the point. None when
/// no such text is drawn.
std::optional<core::Rect> drawnTextBox(const std::vector<std::string>& log,
                                       const std::string& prefix) {
  static const std::regex box(R"re(^drawText "([^"]*)" rect\((-?\d+),(-?\d+),(-?\d+),(-?\d+)\))re");
  static const std::regex point(R"re(^drawTextAt "([^"]*)" (-?\d+) (-?\d+) )re");
  static const std::regex measured(
      R"re(^measureText(?:Ex)? "([^"]*)" .* -> rect\((-?\d+),(-?\d+),(-?\d+),(-?\d+)\))re");
  auto sizeOf = [&](const std::string& text) -> std::optional<core::Size> {
    for (const std::string& line : log) {
      std::smatch m;
      if (std::regex_search(line, m, measured) && m[1] == text)
        return core::Size(std::stoi(m[4]) - std::stoi(m[2]), std::stoi(m[5]) - std::stoi(m[3]));
    }
    return std::nullopt;
  };
  for (const std::string& line : log) {
    std::smatch m;
    if (std::regex_search(line, m, box) && m.str(1).rfind(prefix, 0) == 0)
      return core::Rect(std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]));
    if (!std::regex_search(line, m, point) || m.str(1).rfind(prefix, 0) != 0) continue;
    const std::optional<core::Size> size = sizeOf(m[1]);
    if (!size) return std::nullopt;
    const int32_t x = std::stoi(m[2]), y = std::stoi(m[3]);
    return core::Rect(x, y, x + size->width, y + size->height);
  }
  return std::nullopt;
}

class TrendlineEquationDrawingTest : public TrendlineTest {};

TEST_F(TrendlineEquationDrawingTest, TheEquationStandsInsideThePlotOnBothRoutes) {
  const ChartType types[] = {ChartType::Line, ChartType::Column, ChartType::Bar};
  const core::Rect bounds(0, 0, 600, 400);
  ITrendline* line = trendlines(0).add();
  line->setShowEquation(true);
  engine().setBounds(bounds);
  for (const int32_t version : {kClassicVersion, 80324}) {
    for (const ChartType type : types) {
      SCOPED_TRACE(std::to_string(version) + " type " + std::to_string(chartTypeNumber(type)));
      setCompatibilityVersion(version);
      ChartBuilder(engine()).chartType(type);
      // Painted once, as a picture is, through the presenter that the version chooses.
      com::ComPtr<ChartPresenter> presenter =
          process().create<ChartPresenter>(ids::kCLSID_ChartPresenter);
      ASSERT_TRUE(presenter);
      presenter->setChart(&engine());
      com::ComPtr<grphcs::IGraphics> target = recordingTarget(bounds.width(), bounds.height());
      presenter->paint(renderOnceRequest(target.get(), bounds));

      const std::optional<core::Rect> box = drawnTextBox(logOf(target.get()), "y = 1.4x + 0.5");
      ASSERT_TRUE(box) << "the equation is drawn";
      const core::Rect plot = engine().areasLayout().plotHolder().contentRect;
      EXPECT_GT(box->width(), 0);
      EXPECT_GT(box->height(), 0);
      EXPECT_GE(box->left, plot.left);
      EXPECT_GE(box->top, plot.top);
      EXPECT_LE(box->right, plot.right);
      EXPECT_LE(box->bottom, plot.bottom);
    }
  }
}

}  // namespace
}  // namespace chart::test
