// Packed colours and pens of chart items, with their automatic and black-and-white rules.
#include <gtest/gtest.h>

#include <functional>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/ChartDrawnItem.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart::test {
namespace {

using ChartDrawingTest = ChartEngineTest;

/// An item whose attributes the test sets.
struct TestItem final : ChartDrawnItem {
  core::KyLine getLine() override { return line; }
  core::Color getLineColor() override { return lineColor; }
  // The three automatic colour getters share one value, so a test sees that a resolver fell back
  // to the automatic colour but not which getter it asked.
  void getAutoLineColor(core::Color& out) override { out = autoColor; }
  core::Font getFont() override { return font; }
  core::Color getTextColor() override { return textColor; }
  void getAutoTextColor(core::Color& out) override { out = autoColor; }
  core::KyLine getBorder() override { return border; }
  core::Color getBorderColor() override { return borderColor; }
  void getAutoBorderColor(core::Color& out) override { out = autoColor; }

  // The first number is the line style and the second the width: {1, 2} gives a solid pen of width
  // 2, and a style of 0 means no line.
  core::KyLine line{1, 2};
  core::Color lineColor{0x00FF00u};
  // Left at its default, the text colour counts as automatic, so resolving it leads to autoColor.
  core::Color textColor;
  core::Color borderColor{core::CompositeID::predefined(-44)};
  core::Color autoColor{0x0000FFu};
  core::KyLine border{3, 1};
  core::Font font;
};

TEST_F(ChartDrawingTest, ItemColoursResolveToOpaquePackedColours) {
  // The item's border colour is only a reference to style entry -44, so the environment has to
  // supply an actual colour for it.
  process().appEnvironment().setStyleColor(core::CompositeID::predefined(-44), 0x0000FFu);
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  TestItem item;
  struct Case {
    const char* name;
    // Each resolver delivers its result twice, through the reference and as return value, and the
    // loop below checks both.
    uint32_t (Chart::*resolve)(uint32_t&, ChartDrawnItem*, bool);
    bool black;
    uint32_t expected;
  };
  // Item colours keep red in the lowest byte, while packed colours are opaque with red above green
  // and blue, so 0x0000FF becomes 0xFFFF0000. Black output replaces even an explicit colour, here
  // the green line.
  const Case cases[] = {
      {"explicit line colour", &Chart::resolveItemLineColor, false, 0xFF00FF00u},
      {"automatic text colour", &Chart::resolveItemTextColor, false, 0xFFFF0000u},
      {"style border colour resolved to pure red", &Chart::resolveItemBorderColor, false,
       0xFFFF0000u},
      {"black output", &Chart::resolveItemLineColor, true, 0xFF000000u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uint32_t out = 0;
    EXPECT_EQ((engine.*c.resolve)(out, &item, c.black), c.expected);
    EXPECT_EQ(out, c.expected);
  }
}

TEST_F(ChartDrawingTest, PensOfItems) {
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  TestItem item;
  grphcs::PenSpec pen;
  ASSERT_TRUE(engine.makeItemLinePen(&item, false, pen));
  EXPECT_EQ(pen.color, 0xFF00FF00u);
  EXPECT_EQ(pen.width, 2.0f);
  EXPECT_EQ(pen.dashStyle, grphcs::kDashSolid);
  EXPECT_EQ(pen.dashCap, 2u);

  grphcs::PenSpec border;
  // Black output changes only the colour: style 3 of the border still gives a dashed pen.
  ASSERT_TRUE(engine.makeItemBorderPen(&item, true, border));
  EXPECT_EQ(border.color, 0xFF000000u);
  EXPECT_EQ(border.dashStyle, grphcs::kDashDash);
  EXPECT_EQ(border.startCap, 1u);
  EXPECT_EQ(border.endCap, 1u);
  EXPECT_EQ(border.dashCap, 2u);

  item.line = core::KyLine(0, 1);
  // The pen starts with a recognisable colour, so the check after the failed call shows that a
  // refused pen is not written to.
  grphcs::PenSpec untouched(0xFF123456u, 7);
  EXPECT_FALSE(engine.makeItemLinePen(&item, false, untouched))
      << "an item without a line gives no pen";
  EXPECT_EQ(untouched.color, 0xFF123456u);
  // The line and the border are judged separately: a line style of 0 does not suppress the border,
  // whose style is still 3.
  EXPECT_TRUE(engine.makeItemBorderPen(&item, false, untouched)) << "its border pen is still made";
  EXPECT_FALSE(engine.makeItemLinePen(nullptr, false, untouched));
}

TEST_F(ChartDrawingTest, FontsOfTheChartAndItsItems) {
  process().hostExtensionSettings().dpi = 120;
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  // Zoom and resolution multiply: 120 dpi is 1.25 times the usual 96, and 1.25 * 1.5 gives the
  // 1.875 checked next.
  engine.setZoom(150, false);
  EXPECT_DOUBLE_EQ(chart->getScaleFactor(), 1.875);
  engine.setLegendAreaFont(core::Font::logical(tql::WString(u"Serif"), 12), SetOptions::silent());
  const core::Font explicitFont = core::Font::logical(tql::WString(u"Mono"), 9);
  // An item whose font is left at its default gets the automatic one, logged as kind=2 with entry
  // -31, while an explicit font is logged as kind=0.
  TestItem automaticItem;
  TestItem explicitItem;
  explicitItem.font = explicitFont;
  // The direction is passed by address, so the variable must outlive the calls. A null pointer
  // gives no direction, as in the explicit item case.
  const bool vertical = true;

  struct Case {
    const char* name;
    std::function<HRESULT(grphcs::IGraphics*, core::KyLogFont&)> make;
    const char* expected;  // the start of the target's log line
  };
  const Case cases[] = {
      {"automatic plot area font",
       [&](grphcs::IGraphics* t, core::KyLogFont& f) {
         return engine.createFont(t, false, nullptr, f);
       },
       "createLogicalFont corefont(kind=2 scale=100 entry=-31) dpi=120 nostyle zoom=150 angle=0 flag=1"},
      {"given font, vertical",
       [&](grphcs::IGraphics* t, core::KyLogFont& f) {
         return engine.createFont(t, true, &explicitFont, f);
       },
       "createLogicalFont corefont(kind=0"},
      {"automatic item font, vertical",
       [&](grphcs::IGraphics* t, core::KyLogFont& f) {
         // The vertical flag shows in the log as angle=90, whereas the plot area font above, made
         // without it, has angle=0.
         return engine.createItemFont(t, &automaticItem, f, &vertical);
       },
       "createLogicalFont corefont(kind=2 scale=100 entry=-31) dpi=120 nostyle zoom=150 angle=90"},
      {"explicit item font",
       [&](grphcs::IGraphics* t, core::KyLogFont& f) {
         return engine.createItemFont(t, &explicitItem, f, nullptr);
       },
       "createLogicalFont corefont(kind=0"},
      {"automatic label font reaches the target",
       [&](grphcs::IGraphics* t, core::KyLogFont& f) { return engine.createLabelFont(t, f); },
       "createLogicalFont corefont(kind=3"},
      {"automatic title font",
       [&](grphcs::IGraphics* t, core::KyLogFont& f) { return engine.createTitleFont(t, f); },
       "createLogicalFont corefont(kind=2 scale=100 entry=-31)"},
      {"explicit legend font",
       [&](grphcs::IGraphics* t, core::KyLogFont& f) { return engine.createLegendFont(t, f); },
       "createLogicalFont corefont(kind=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case draws on a fresh target, so the log must hold exactly the one line of that font.
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create();
    auto* recording = static_cast<grphcs::RecordingGraphics*>(target.get());
    core::KyLogFont font;
    ASSERT_EQ(c.make(target.get(), font), S_OK);
    ASSERT_EQ(recording->log().size(), 1u);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test. The parts of the line after the expected text are not compared.
    EXPECT_EQ(recording->log()[0].rfind(c.expected, 0), 0u) << recording->log()[0];
  }
  core::KyLogFont font;
  // The target is checked before any font is made, so a null target is reported as an error even
  // with automatic settings.
  EXPECT_EQ(engine.createFont(nullptr, false, nullptr, font), E_POINTER);
}

}  // namespace
}  // namespace chart::test
