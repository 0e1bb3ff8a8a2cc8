// The data table's texts as a host sees them on both routes (the chart's own painters before the
// render model, and the render model): every value, point heading and series heading lies, as the
// drawing target turns it, inside the cell that the table's lines give it and inside the picture;
// a bar chart's table stands at the plot's left, turned; and a value that wraps keeps to its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "chart/interactive/PresenterPaintSupport.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChartScale.h"

namespace chart::test {
namespace {

constexpr int32_t kLabelsNone = 1;
constexpr int32_t kUpward = 900;
/// Line snapping puts lines on pixel centres, and a turned box of odd and even sides sits half a
/// pixel off its cell.
constexpr double kTolerance = 1.0;

/// An axis-parallel line that was drawn.
struct Segment {
  double x1, y1, x2, y2;
  bool isVertical() const { return std::fabs(x1 - x2) < 1e-9; }
  bool isHorizontal() const { return std::fabs(y1 - y2) < 1e-9; }
};

/// The lines of the log: drawLine, drawLineXY and the two-point paths of the render model.
std::vector<Segment> drawnLines(const std::vector<std::string>& log) {
  static const std::regex line(R"(^drawLine pen\([^)]*\) \((-?\d+),(-?\d+)\) \((-?\d+),(-?\d+)\))");
  static const std::regex lineXY(R"(^drawLineXY pen\([^)]*\) (-?\d+) (-?\d+) (-?\d+) (-?\d+)$)");
  static const std::regex path(
      R"(^drawPath pen\([^)]*\) path\{addLinePointsF \((-?[0-9.]+),(-?[0-9.]+)\) \((-?[0-9.]+),(-?[0-9.]+)\)\})");
  std::vector<Segment> segments;
  for (const std::string& text : log) {
    std::smatch m;
    if (std::regex_search(text, m, line) || std::regex_search(text, m, lineXY) ||
        std::regex_search(text, m, path))
      segments.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
  }
  return segments;
}

/// The cell around a point: the nearest drawn lines that pass it on each side, else the picture's
/// edges.
ScreenBox cellAround(const std::vector<Segment>& lines, double x, double y,
                     const core::Size& size) {
  ScreenBox cell{0, 0, 1.0 * size.width, 1.0 * size.height};
  for (const Segment& s : lines) {
    if (s.isVertical() && y >= std::min(s.y1, s.y2) - kTolerance &&
        y <= std::max(s.y1, s.y2) + kTolerance) {
      if (s.x1 < x) cell.left = std::max(cell.left, s.x1);
      if (s.x1 > x) cell.right = std::min(cell.right, s.x1);
    } else if (s.isHorizontal() && x >= std::min(s.x1, s.x2) - kTolerance &&
               x <= std::max(s.x1, s.x2) + kTolerance) {
      if (s.y1 < y) cell.top = std::max(cell.top, s.y1);
      if (s.y1 > y) cell.bottom = std::min(cell.bottom, s.y1);
    }
  }
  return cell;
}

/// A text the picture drew, with the box that its laid-out lines take on the screen.
struct DrawnTableText {
  std::string text;
  int32_t escapement = 0;
  ScreenBox box;
  ScreenBox lines;
};

std::string utf8(const tql::WString& text) { return tql::toUtf8(text.view()); }

class DataTablePlacementTest : public ChartPaintTest {
 protected:
  struct Picture {
    std::vector<std::string> log;
    std::vector<DrawnTableText> texts;
  };

  /// A chart of its own values whose only texts are its data table's (no title, legend or value
  /// labels), painted through a presenter at the version.
  Picture paint(ChartType type, int32_t series, int32_t points, const core::Size& size,
                int32_t version, double divisor) {
    setCompatibilityVersion(version);
    com::ComPtr<IChart> chart = createChart();
    ChartBuilder(body(chart)).values(series, points, [&](int32_t s, int32_t p) {
      return (10 + 20 * s + 15 * p) / divisor;
    });
    chart->setChartTypeNotify(chartTypeNumber(type));
    chart->setShowDataTableNotify(true);
    chart->setShowLegendNotify(false);
    com::queryInterface<IChartScale>(chart->getValuesScale())->setScaleLabelLocation(kLabelsNone);
    const core::Rect bounds(0, 0, size.width, size.height);
    chart->setBounds(bounds);
    com::ComPtr<ChartPresenter> presenter =
        process().create<ChartPresenter>(ids::kCLSID_ChartPresenter);
    EXPECT_TRUE(presenter);
    if (!presenter) return {};
    presenter->setChart(chart.get());
    com::ComPtr<grphcs::IGraphics> target = paintedBy(*presenter, bounds);
    Picture picture;
    picture.log = logOf(target.get());
    for (const grphcs::ops::DrawText& call : drawTextCalls(target.get())) {
      core::Rect laidOut;
      EXPECT_TRUE(SUCCEEDED(target->measureTextBlock(call.text.data(), -1, call.box, call.font,
                                                     call.options, &laidOut)));
      picture.texts.push_back({utf8(call.text), call.font.lfEscapement, onScreen(call),
                               onScreen(laidOut, call.box, call.font.lfEscapement)});
    }
    return picture;
  }
};

struct Layout {
  const char* name;
  ChartType type;
  int32_t series;
  int32_t points;
  core::Size size;
};

const Layout kLayouts[] = {
    {"column, headings upright", ChartType::Column, 3, 5, {800, 560}},
    {"column, headings turned", ChartType::Column, 2, 14, {480, 360}},
    {"bar, headings turned along the scale", ChartType::Bar, 3, 5, {800, 560}},
    {"bar, headings upright across their band", ChartType::Bar, 2, 14, {480, 360}},
};

const int32_t kVersions[] = {kVersion8_3_10, kVersion8_3_15, kVersion8_3_24};

TEST_F(DataTablePlacementTest, EveryTextLiesInItsCellAndTheBarChartsTableAtThePlotsLeft) {
  for (const Layout& layout : kLayouts) {
    for (const int32_t version : kVersions) {
      SCOPED_TRACE(std::string(layout.name) + " at " + std::to_string(version));
      const Picture picture =
          paint(layout.type, layout.series, layout.points, layout.size, version, 1.0);
      const std::vector<Segment> lines = drawnLines(picture.log);
      const ScreenBox whole{0, 0, 1.0 * layout.size.width, 1.0 * layout.size.height};
      ASSERT_GE(picture.texts.size(), static_cast<std::size_t>(layout.series * layout.points));
      const bool isBar = layout.type == ChartType::Bar;
      // Up to 80310 the table has no point headings: the names are the point scale's own labels,
      // drawn by the scale.
      const bool hasHeadings = version >= kVersion8_3_11;
      std::vector<double> headings;
      for (const DrawnTableText& text : picture.texts) {
        const bool isHeading = text.text.rfind("Point ", 0) == 0;
        if (isHeading && !hasHeadings) continue;
        SCOPED_TRACE("\"" + text.text + "\" on the screen at " + text.box.text());
        const ScreenBox cell =
            cellAround(lines, text.box.centreX(), text.box.centreY(), layout.size);
        EXPECT_TRUE(whole.holds(text.box, kTolerance)) << "cut by the picture's edge";
        EXPECT_TRUE(cell.holds(text.box, kTolerance)) << "beyond its cell " << cell.text();
        if (isHeading) {
          headings.push_back(isBar ? text.box.centreY() : text.box.centreX());
        } else if (isBar && text.text.rfind("Series ", 0) != 0) {
          EXPECT_EQ(text.escapement, kUpward) << "a bar chart's values run up their stripes";
        }
      }
      // The headings follow the points along the point scale: across the picture under a column
      // chart, down or up it beside a bar chart.
      if (!hasHeadings) continue;
      ASSERT_EQ(headings.size(), static_cast<std::size_t>(layout.points));
      const bool ascending = headings.front() < headings.back();
      for (std::size_t k = 1; k < headings.size(); ++k)
        EXPECT_EQ(headings[k - 1] < headings[k], ascending) << "heading " << k;
    }
  }
}

TEST_F(DataTablePlacementTest, AValueThatWrapsKeepsToItsRow) {
  // The legacy painter of hosts up to 80310 passes the text options its version gives: its values
  // are clipped to their cells, whatever their lines take.
  for (const Layout& layout : kLayouts) {
    for (const int32_t version : {kVersion8_3_15, kVersion8_3_24}) {
      SCOPED_TRACE(std::string(layout.name) + " at " + std::to_string(version));
      const Picture picture =
          paint(layout.type, layout.series, layout.points, layout.size, version, 3.0);
      const std::vector<Segment> lines = drawnLines(picture.log);
      const ScreenBox whole{0, 0, 1.0 * layout.size.width, 1.0 * layout.size.height};
      for (const DrawnTableText& text : picture.texts) {
        SCOPED_TRACE("\"" + text.text + "\" laid out at " + text.lines.text());
        const ScreenBox cell =
            cellAround(lines, text.box.centreX(), text.box.centreY(), layout.size);
        EXPECT_TRUE(whole.holds(text.lines, kTolerance)) << "past the picture's edge";
        EXPECT_TRUE(cell.holds(text.lines, kTolerance)) << "beyond its cell " << cell.text();
      }
    }
  }
}

}  // namespace
}  // namespace chart::test
