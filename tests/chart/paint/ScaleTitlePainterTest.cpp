/*
 * Checks where scale titles go, how they turn and when they are drawn, and at the end the lines of
 * the expand button. The first fixture puts spies in place of the label-box painters; they append
 * to one shared list, which the tests read after paintTitle. The second fixture leaves the chart's
 * own painters in place, paints through a presenter and reads the recorded text operations back as
 * boxes on the screen. The spied tests thus show what the painter asks for, the other what ends up
 * on the target.
 */
#include "painters/ScaleTitlePainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/interactive/PresenterPaintSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChartLabelArea.h"
#include "engine/IChartScale.h"
#include "paint/ChartLabelAreaView.h"
#include "paint/ChartPainters.h"
#include "paint/ExpandButton.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart {
namespace {

using test::recordingTarget;

/// What the label-box painters were asked to draw.
struct DrawnLabel {
  std::string text;
  core::Rect box;
  double angle = 0.0;
};

// The list is static because the spies capture nothing and have no other way to reach the test. It
// outlives a test, so SetUp and the loops over cases must clear it before they count.
std::vector<DrawnLabel>& drawnLabels() {
  static std::vector<DrawnLabel> labels;
  return labels;
}

// Only the text spy records. The inflating spy leaves the size and the points it gets by reference
// unchanged, and the rectangle spy returns the bounds it was given, so no label layout shifts the
// results.
ChartPainters labelBoxSpies() {
  ChartPainters painters;
  painters.inflateLabelBox = [](const PaintContext&, ChartLabelAreaView, int32_t, core::Size&,
                                core::Point&, core::Point&) {};
  painters.computeLabelRect = [](const PaintContext&, ChartLabelAreaView, const core::Rect& bounds,
                                 const core::Size&, int32_t, const core::Point&,
                                 double) { return bounds; };
  painters.drawLabelText = [](const PaintContext&, const tql::WString& text, const core::KyLogFont&,
                              ChartLabelAreaView, const core::Rect& box, const core::Point&,
                              const core::Point&, double angle) {
    drawnLabels().push_back(DrawnLabel{test::utf8(text), box, angle});
  };
  return painters;
}

class ScaleTitlePainterTest : public test::ChartPaintTest {
 protected:
  void SetUp() override {
    test::ChartPaintTest::SetUp();
    drawnLabels().clear();
    m_chart = makeChart(2, 3, core::Rect(0, 0, 600, 500));
    // The chart is given the address of the member, not a copy, so m_painters has to stay alive
    // while it is set.
    body(m_chart).setPainters(&m_painters);
    m_scale = body(m_chart).scale(ChartScaleRole::Values);
    ASSERT_NE(m_scale, nullptr);
  }
  void TearDown() override {
    // Takes the spies away before the base class tears down, so nothing later can call into them
    // through the chart.
    body(m_chart).setPainters(nullptr);
    test::ChartPaintTest::TearDown();
  }
  // Paints onto a target that is then dropped; the outcome is read from drawnLabels.
  void paintTitle() {
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 500);
    ScaleTitlePainter(body(m_chart).paintContext(target.get(), false)).paintTitle(m_scale);
  }
  const core::Rect& plot() { return body(m_chart).calculator().plotRect; }
  ChartPaintResult& result() { return body(m_chart).calculator().result(); }

  // Declared before m_chart and therefore destroyed after it, so the chart never outlives the
  // painters it points to.
  ChartPainters m_painters = labelBoxSpies();
  com::ComPtr<IChart> m_chart;
  // Borrowed from m_chart and not released here; SetUp refuses to go on if the chart has no value
  // scale.
  IChartScale* m_scale = nullptr;
};

// Show is 0 for automatic, 1 for never and 2 for shown. Automatic needs a text and at least
// version 80310, one above the row that draws nothing. A title that is forced on is drawn even
// when its text is empty, and then without the added space.
TEST_F(ScaleTitlePainterTest, TitlesAreShownByTheirSettingTextAndVersion) {
  struct Case {
    const char* name;
    int32_t version;
    int32_t show;
    const char16_t* text;
    bool drawn;
    const char* drawnText;
  };
  const Case cases[] = {
      {"automatic without a text", 80315, 0, u"", false, ""},
      {"automatic on an old host", 80309, 0, u"Amount", false, ""},
      {"automatic with a text, one space appended", 80310, 0, u"Amount", true, "Amount "},
      {"shown without a text", 80315, 2, u"", true, ""},
      {"never", 80315, 1, u"Amount", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    // Entries of the previous case would otherwise be counted again.
    drawnLabels().clear();
    m_scale->setShowTitle(c.show);
    m_scale->setTitleTextSource(1);
    m_scale->setTitleText(test::englishText(c.text));
    paintTitle();
    ASSERT_EQ(drawnLabels().size(), c.drawn ? 1u : 0u);
    if (c.drawn) {
      EXPECT_EQ(drawnLabels()[0].text, c.drawnText);
    }
  }
}

// Along a horizontal axis the title's height sets the band and along a vertical one its width: 20
// + 1 = 21 above and below, 30 + 1 = 31 left and right. The other direction runs from one end of
// the scale line to the other. In the plot area neither the line nor the size matters.
TEST_F(ScaleTitlePainterTest, PlacementFollowsTheAxisThePlotOrTheOwnArea) {
  // A copy, since plot() returns a reference into the calculator, which the setters below may
  // touch.
  const core::Rect p = plot();
  ASSERT_GT(p.height(), 100);
  const int32_t y = p.top + 60;
  const int32_t x = p.left + 40;
  body(m_chart).setShowScale(true, SetOptions::silent());
  // The width of 3 is what the expected bands contain as half a line, 3 / 2 = 1 in whole numbers.
  body(m_chart).setScaleLines(core::KyLine(1, 3), SetOptions::silent());
  struct Case {
    const char* name;
    int32_t placement;
    int32_t direction;
    core::Point from;
    core::Point to;
    core::Size size;
    core::Rect expected;
  };
  const Case cases[] = {
      // Half the scale line (3 / 2 = 1) on both sides of a 20 pixel band about the axis.
      {"with a horizontal axis", 0, 0, core::Point(p.left + 10, y), core::Point(p.left + 100, y),
       core::Size(50, 20), core::Rect(p.left + 10, y - 21, p.left + 100, y + 21)},
      {"with a vertical axis", 0, 1, core::Point(x, p.top + 10), core::Point(x, p.top + 90),
       core::Size(30, 12), core::Rect(x - 31, p.top + 10, x + 31, p.top + 90)},
      {"in the plot area", 1, 0, core::Point(), core::Point(), core::Size(10, 10), p},
      {"in its own area along a horizontal axis", 2, 0, core::Point(p.left + 5, 0),
       core::Point(p.left + 50, 0), core::Size(10, 10), core::Rect(p.left + 5, 7, p.left + 50, 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The title's own area supplies only the coordinate across the axis: the last case takes 7 and
    // 9 from here and its left and right from the scale line. It is set anew for each case, so the
    // check after placing compares against a known value.
    result().setScaleTitleRect(ChartScaleRole::Values, core::Rect(1, 7, 2, 9));
    m_scale->setTitlePlacement(c.placement);
    m_scale->setLineDirection(c.direction);
    result().setScaleLine(ChartScaleRole::Values, c.from, c.to);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 500);
    EXPECT_EQ(ScaleTitlePainter(body(m_chart).paintContext(target.get(), false))
                  .placeTitleArea(m_scale, c.size),
              c.expected);
    EXPECT_EQ(result().scaleTitleRect(ChartScaleRole::Values), core::Rect(1, 7, 2, 9))
        << "placing a title changes nothing of the calculation";
  }
}

// The angles are in radians and negative: a vertical title is drawn at -pi/2, and 180 degrees
// becomes -pi. Automatic follows the direction of the scale line, while vertical ignores it. The
// angle set on the area counts only for the custom orientation, 3.
TEST_F(ScaleTitlePainterTest, TitlesTurnByTheOrientationOfTheirArea) {
  struct Case {
    const char* name;
    int32_t orientation;
    int32_t direction;
    int32_t angle;
    double expected;
  };
  const double half = 3.141592653589793 / 2.0;
  const Case cases[] = {
      {"automatic on a vertical axis", 2, 1, 0, -half},
      {"automatic on a horizontal axis", 2, 0, 0, 0.0},
      {"vertical", 1, 0, 0, -half},
      {"a custom angle of 180 degrees", 3, 0, 180, -2.0 * half},
  };
  m_scale->setShowTitle(2);
  m_scale->setTitleTextSource(1);
  m_scale->setTitleText(test::englishText(u"Amount"));
  // Placement in the plot area does not depend on where the scale line runs, so turning the axis
  // changes the angle alone.
  m_scale->setTitlePlacement(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    drawnLabels().clear();
    m_scale->getTitleArea()->setOrientation(c.orientation);
    m_scale->getTitleArea()->setAngle(core::Numeric(c.angle));
    m_scale->setLineDirection(c.direction);
    paintTitle();
    ASSERT_EQ(drawnLabels().size(), 1u);
    EXPECT_NEAR(drawnLabels()[0].angle, c.expected, 1e-12);
  }
}

TEST_F(ScaleTitlePainterTest, WithoutLabelBoxPaintersATitleIsPlacedButNotDrawn) {
  body(m_chart).setPainters(nullptr);
  m_scale->setShowTitle(2);
  m_scale->setTitlePlacement(1);
  // Differs from the plot rectangle, so the expected result cannot be this area returned by
  // mistake.
  result().setScaleTitleRect(ChartScaleRole::Values, core::Rect(1, 2, 3, 4));
  paintTitle();
  EXPECT_TRUE(drawnLabels().empty());
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 500);
  EXPECT_EQ(ScaleTitlePainter(body(m_chart).paintContext(target.get(), false))
                .placeTitleArea(m_scale, core::Size(10, 10)),
            plot());
}

// Installs no spies, so real text calls reach the target.
class ScaleTitleDrawingTest : public test::ChartPaintTest {};

// Escapement counts tenths of a degree, so 900 is a quarter turn. A bar chart swaps the axes: its
// values run horizontally and need no turn, its points run vertically. Each case is painted under
// two versions, as the version selects the route, and both must turn the title alike and keep it
// off all other texts.
TEST_F(ScaleTitleDrawingTest, TitlesTurnWithTheirAxisAndKeepClearOfItsLabelsOnBothRoutes) {
  struct Case {
    const char* name;
    ChartType type;
    ChartScaleRole role;
    int32_t escapement;
  };
  const Case cases[] = {
      {"Column, values", ChartType::Column, ChartScaleRole::Values, 900},
      {"Column3D, values", ChartType::Column3D, ChartScaleRole::Values, 900},
      {"Bar, values", ChartType::Bar, ChartScaleRole::Values, 0},
      {"Bar, points", ChartType::Bar, ChartScaleRole::Points, 900},
  };
  const core::Rect rect(0, 0, 400, 300);
  for (const int32_t version : {test::kClassicVersion, kVersion8_3_24})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << version);
      setCompatibilityVersion(version);
      com::ComPtr<IChart> chart = makeChart(2, 4, rect);
      Chart& engine = body(chart);
      // The values run from 1000 to 1000 * 2 + 1500 * 3 = 6500, so the value axis has labels
      // several digits wide for the title to avoid.
      test::ChartBuilder(engine).values(
          2, 4, [](int32_t s, int32_t p) { return 1000.0 * (s + 1) + 1500.0 * p; });
      chart->setChartTypeNotify(chartTypeNumber(c.type));
      IChartScale* scale = engine.scale(c.role);
      ASSERT_NE(scale, nullptr);
      scale->setShowTitle(2);
      scale->setTitleTextSource(1);
      scale->setTitleText(test::englishText(u"Revenue in thousands"));
      // Painted as the host's control paints it, through the route the version takes.
      com::ComPtr<ChartPresenter> presenter =
          process().create<ChartPresenter>(ids::kCLSID_ChartPresenter);
      ASSERT_TRUE(presenter);
      presenter->setChart(chart.get());
      com::ComPtr<grphcs::IGraphics> target = test::paintedBy(*presenter, rect);

      // Every text on the screen: boxes as drawn, turned by their fonts' escapement.
      std::vector<std::pair<std::string, test::ScreenBox>> texts;
      std::vector<test::ScreenBox> titles;
      // No case expects -1, so a title that was not found cannot pass for an upright one.
      int32_t titleEscapement = -1;
      // An operation is one of several types; get_if gives null for those that are not text, and
      // they are skipped.
      for (const grphcs::DrawOp& op :
           grphcs::RecordingGraphics::from(target.get())->recording().operations()) {
        if (const auto* call = std::get_if<grphcs::ops::DrawText>(&op)) {
          // The text where its options put it in the box, not the whole box.
          core::Rect laid;
          ASSERT_EQ(target->measureTextBlock(call->text.c_str(), -1, call->box, call->font,
                                             call->options, &laid),
                    S_OK);
          texts.emplace_back(test::utf8(call->text),
                             test::onScreen(laid, call->box, call->font.lfEscapement));
        } else if (const auto* at = std::get_if<grphcs::ops::DrawTextAt>(&op)) {
          // Measured without the turn, because onScreen applies the escapement afterwards; a
          // turned measurement would be rotated twice.
          core::KyLogFont upright = at->font;
          upright.lfEscapement = upright.lfOrientation = 0;
          core::Rect size;
          ASSERT_EQ(target->measureText(at->text.c_str(), -1, 0, 0, upright, 1, &size), S_OK);
          // The text's own frame starts at the point; the turn is about that point.
          const core::Rect frame(at->x, at->y, at->x + size.right, at->y + size.bottom);
          // An empty rectangle whose corners all coincide leaves the text's own point as the
          // centre of the turn.
          const core::Rect pivot(at->x, at->y, at->x, at->y);
          const test::ScreenBox box = test::onScreen(frame, pivot, at->font.lfEscapement);
          // The classic route appends a space to the title.
          if (test::utf8(at->text).rfind("Revenue in thousands", 0) == 0) {
            titles.push_back(box);
            titleEscapement = at->font.lfEscapement;
          } else {
            texts.emplace_back(test::utf8(at->text), box);
          }
        }
      }
      ASSERT_EQ(titles.size(), 1u);
      EXPECT_EQ(titleEscapement, c.escapement);
      const test::ScreenBox& drawn = titles[0];
      // Without any other text the loop below would pass without having compared anything.
      ASSERT_FALSE(texts.empty());
      for (const auto& [text, box] : texts) {
        // Two boxes meet only if they overlap on both axes. The comparisons are strict, so boxes
        // that merely share an edge, one ending at 40 and the other starting there, do not count.
        const bool meets = box.left < drawn.right && drawn.left < box.right &&
                           box.top < drawn.bottom && drawn.top < box.bottom;
        EXPECT_FALSE(meets) << "the title " << drawn.text() << " covers \"" << text << "\" at "
                            << box.text();
      }
    }
}

// The frame of size 9 at (10, 20) ends on its last pixel, 10 + 9 - 1 = 18 across and 28 down. The
// bars cross at the middle, 9 / 2 = 4 from the corner: y = 24 and x = 14. An expanded button has
// the horizontal bar only, a collapsed one adds the vertical bar to make a plus, and size 0 draws
// nothing at all.
TEST(ExpandButtonTest, FrameMinusAndPlusBars) {
  struct Case {
    int32_t size;
    bool expanded;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0, true, {}},
      {9,
       true,
       {"drawPolygon pen(#FF000000 w=1) points[4](10,20)(18,20)(18,28)(10,28)",
        "drawLineXY pen(#FF000000 w=1) 12 24 17 24"}},
      {9,
       false,
       {"drawPolygon pen(#FF000000 w=1) points[4](10,20)(18,20)(18,28)(10,28)",
        "drawLineXY pen(#FF000000 w=1) 12 24 17 24", "drawLineXY pen(#FF000000 w=1) 14 22 14 27"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + (c.expanded ? " expanded" : " collapsed"));
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(100, 100);
    drawExpandButton(target.get(), 10, 20, c.size, c.expanded);
    // Compares the whole log, so an extra call or another order fails as well.
    EXPECT_EQ(test::logOf(target.get()), c.lines);
  }
}

}  // namespace
}  // namespace chart
