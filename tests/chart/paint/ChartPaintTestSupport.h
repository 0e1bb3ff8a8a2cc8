#pragma once
// Charts that paint themselves (a host version before the render model takes over), recording
// targets, and the pieces of their logs that paint tests look at.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "paint/ChartPaintDeadline.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Recording.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "render_model/RenderTransform.h"

namespace chart {
namespace test {

/// The last host version that presents every chart type through the chart's own painting.
inline constexpr int32_t kClassicVersion = 80315;
/// The host versions of the two routes: the chart's own painting and the render model, which the
/// default version gets.
inline constexpr int32_t kRouteVersions[] = {kClassicVersion, kVersion8_3_24};

inline core::LocalWString englishText(const char16_t* value) {
  return core::LocalWString(u"en", tql::WString(value));
}

inline com::ComPtr<grphcs::IGraphics> recordingTarget(int32_t width, int32_t height,
                                                      bool offscreen = false) {
  return grphcs::RecordingGraphics::create(core::Size(width, height), offscreen);
}

/// What a picture asks of a presenter: one paint of the whole of bounds on target.
inline RenderTransform renderOnceRequest(grphcs::IGraphics* target, const core::Rect& bounds) {
  RenderTransform context;
  context.target = target;
  context.renderFlag = true;
  context.area = bounds;
  context.secondArea = bounds;
  return context;
}

inline const std::vector<std::string>& logOf(grphcs::IGraphics* target) {
  return grphcs::RecordingGraphics::from(target)->log();
}

/// The log lines that start with the operation name.
inline std::vector<std::string> linesOf(grphcs::IGraphics* target, const std::string& operation) {
  std::vector<std::string> lines;
  for (const std::string& line : logOf(target))
    if (line.rfind(operation + " ", 0) == 0 || line == operation) lines.push_back(line);
  return lines;
}

/// The rectangles of the lines of log that start with operation (fillRectangle, fillRectangleFramed).
inline std::vector<core::Rect> rectsOf(const std::vector<std::string>& log,
                                       const std::string& operation) {
  static const std::regex pattern(R"(rect\((-?\d+),(-?\d+),(-?\d+),(-?\d+)\))");
  std::vector<core::Rect> rects;
  for (const std::string& line : log) {
    if (line.rfind(operation + " ", 0) != 0) continue;
    std::smatch match;
    if (std::regex_search(line, match, pattern))
      rects.emplace_back(std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]),
                         std::stoi(match[4]));
  }
  return rects;
}

/// A drawn text and its box, read from a drawText line.
struct DrawnText {
  std::string text;
  core::Rect box;
  std::string rest;
};

inline std::vector<DrawnText> drawnTexts(grphcs::IGraphics* target) {
  static const std::regex pattern(
      R"re(^drawText "((?:[^"\\]|\\.)*)" rect\((-?\d+),(-?\d+),(-?\d+),(-?\d+)\) (.*)$)re");
  std::vector<DrawnText> texts;
  for (const std::string& line : logOf(target)) {
    std::smatch match;
    if (!std::regex_match(line, match, pattern)) continue;
    texts.push_back({match[1],
                     core::Rect(std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4]),
                                std::stoi(match[5])),
                     match[6]});
  }
  return texts;
}

/// The drawText calls a recording target kept, in order, with their arguments.
inline std::vector<grphcs::ops::DrawText> drawTextCalls(grphcs::IGraphics* target) {
  std::vector<grphcs::ops::DrawText> calls;
  for (const grphcs::DrawOp& op : grphcs::RecordingGraphics::from(target)->recording().operations())
    if (const auto* call = std::get_if<grphcs::ops::DrawText>(&op)) calls.push_back(*call);
  return calls;
}

/// The measureText calls (single lines, not blocks) that a recording target kept for text.
inline std::size_t textMeasures(grphcs::IGraphics* target, const std::string& text) {
  std::size_t count = 0;
  for (const std::string& line : logOf(target))
    count += line.rfind("measureText \"" + text + "\" ", 0) == 0;
  return count;
}

/// Whether a recording target drew text wrapped into its box.
inline bool drawnWrapped(grphcs::IGraphics* target, const std::string& text) {
  static const std::regex wrapping(R"(opts\(\d+,\d+,1,)");
  for (const DrawnText& drawn : drawnTexts(target))
    if (drawn.text == text && std::regex_search(drawn.rest, wrapping)) return true;
  return false;
}

/// Legends that layout tests draw: long texts beside the plot, which wrap; many entries in
/// columns below it; a line chart's marker samples above it. Texts are ASCII, each its own.
struct LegendShape {
  const char* name;
  ChartType type;
  int32_t placement;
  std::vector<std::string> texts;
  bool wraps;
};

inline std::vector<LegendShape> legendShapes() {
  std::vector<std::string> many;
  for (char c = 'A'; c <= 'N'; ++c)
    many.push_back(std::string("Region ") + c + std::string(static_cast<std::size_t>(c % 5), 'W'));
  return {
      {"long texts at the side",
       ChartType::Column,
       2,
       {"East", "Northern region sales of the second quarter of the year",
        "West coast and the islands, with the harbours"},
       true},
      {"many entries in columns below", ChartType::Column, 4, many, false},
      {"marker samples above",
       ChartType::Line,
       3,
       {"First", "Second series", "Third", "Fourth of them", "Fifth"},
       false},
  };
}

/// Names a chart of as many series as the shape has texts by them, and gives it the shape's type
/// and legend placement.
inline void shapeLegend(IChart& chart, const LegendShape& shape) {
  for (std::size_t s = 0; s < shape.texts.size(); ++s) {
    const std::u16string text(shape.texts[s].begin(), shape.texts[s].end());
    chart.setSeriesTextAt(static_cast<int32_t>(s), englishText(text.c_str()));
  }
  chart.setChartTypeNotify(chartTypeNumber(shape.type));
  chart.setLegendAreaPlacementNotify(shape.placement);
}

/// A rectangle of the screen whose sides may fall on half pixels.
struct ScreenBox {
  double left = 0, top = 0, right = 0, bottom = 0;

  double centreX() const { return (left + right) / 2; }
  double centreY() const { return (top + bottom) / 2; }
  /// other lies inside, give or take tolerance pixels on every side.
  bool holds(const ScreenBox& other, double tolerance) const {
    return other.left >= left - tolerance && other.top >= top - tolerance &&
           other.right <= right + tolerance && other.bottom <= bottom + tolerance;
  }
  std::string text() const {
    return "(" + std::to_string(left) + ", " + std::to_string(top) + ", " + std::to_string(right) +
           ", " + std::to_string(bottom) + ")";
  }
};

/// Where the drawing target puts a box of a text's own frame: turned by the font's escapement
/// (0, or 900: a quarter turn counterclockwise) about the centre of the box the text was drawn in.
inline ScreenBox onScreen(const core::Rect& frameBox, const core::Rect& drawnBox,
                          int32_t escapement) {
  const ScreenBox box{1.0 * frameBox.left, 1.0 * frameBox.top, 1.0 * frameBox.right,
                      1.0 * frameBox.bottom};
  if (escapement == 0) return box;
  EXPECT_EQ(escapement, 900) << "only upright and upward texts are turned here";
  const double cx = (drawnBox.left + drawnBox.right) / 2.0;
  const double cy = (drawnBox.top + drawnBox.bottom) / 2.0;
  // A quarter turn counterclockwise on a screen whose y grows downwards: (dx, dy) -> (dy, -dx).
  return ScreenBox{cx + (box.top - cy), cy - (box.right - cx), cx + (box.bottom - cy),
                   cy - (box.left - cx)};
}

/// The box a drawText call covers on the screen.
inline ScreenBox onScreen(const grphcs::ops::DrawText& call) {
  return onScreen(call.box, call.box, call.font.lfEscapement);
}

/// A paint deadline that expires after a number of queries; it lives on the test's stack.
class CountdownDeadline final : public ChartPaintDeadline {
 public:
  explicit CountdownDeadline(int32_t queries) : m_queries(queries) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == IUnknown::iid || iid == ChartPaintDeadline::iid) {
      *out = static_cast<ChartPaintDeadline*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  bool isExpired() override { return m_queries-- <= 0; }

 private:
  int32_t m_queries;
};

/// Engine tests on charts that paint themselves.
class ChartPaintTest : public ChartEngineTest {
 protected:
  void SetUp() override {
    ChartEngineTest::SetUp();
    setCompatibilityVersion(kClassicVersion);
  }

  /// A column chart with own data, its title and legend shown, placed in bounds.
  com::ComPtr<IChart> makeChart(int32_t series, int32_t points, const core::Rect& bounds) {
    com::ComPtr<IChart> chart = createChart();
    Chart& engine = body(chart);
    test::ChartBuilder(engine).data(series, points);
    chart->setChartTypeNotify(4);
    chart->setTitleTextNotify(englishText(u"Sales"));
    chart->setShowTitleNotify(true);
    chart->setShowLegendNotify(true);
    chart->setBounds(bounds);
    return chart;
  }
};

}  // namespace test
}  // namespace chart
