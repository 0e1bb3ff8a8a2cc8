#include "painters/ScaleTitlePainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/IChartLabelArea.h"
#include "engine/IChartScale.h"
#include "paint/ChartPainters.h"
#include "paint/ExpandButton.h"

namespace chart {
namespace {

using test::recordingTarget;

/// What the label-box painters were asked to draw.
struct DrawnLabel {
  std::string text;
  core::Rect box;
  double angle = 0.0;
};

std::vector<DrawnLabel>& drawnLabels() {
  static std::vector<DrawnLabel> labels;
  return labels;
}

ChartPainters labelBoxSpies() {
  ChartPainters painters;
  painters.inflateLabelBox = [](const PaintContext&, IChartLabelArea*, int32_t, core::Size&,
                                core::Point&, core::Point&) {};
  painters.computeLabelRect = [](const PaintContext&, IChartLabelArea*, const core::Rect& bounds,
                                 const core::Size&, int32_t, const core::Point&,
                                 double) { return bounds; };
  painters.drawLabelText = [](const PaintContext&, const tql::WString& text, const core::KyLogFont&,
                              IChartLabelArea*, const core::Rect& box, const core::Point&,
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
    body(m_chart).setPainters(&m_painters);
    m_scale = body(m_chart).scale(ChartScaleRole::Values);
    ASSERT_NE(m_scale, nullptr);
  }
  void TearDown() override {
    body(m_chart).setPainters(nullptr);
    test::ChartPaintTest::TearDown();
  }
  void paintTitle() {
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 500);
    ScaleTitlePainter(body(m_chart).paintContext(target.get(), false)).paintTitle(*m_scale);
  }
  const core::Rect& plot() { return body(m_chart).calculator().plotRect; }
  ChartPaintResult& result() { return body(m_chart).calculator().result(); }

  ChartPainters m_painters = labelBoxSpies();
  com::ComPtr<IChart> m_chart;
  IChartScale* m_scale = nullptr;
};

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

TEST_F(ScaleTitlePainterTest, PlacementFollowsTheAxisThePlotOrTheOwnArea) {
  const core::Rect p = plot();
  ASSERT_GT(p.height(), 100);
  const int32_t y = p.top + 60;
  const int32_t x = p.left + 40;
  body(m_chart).setShowScale(true, SetOptions::silent());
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
    result().setScaleTitleRect(ChartScaleRole::Values, core::Rect(1, 7, 2, 9));
    m_scale->setTitlePlacement(c.placement);
    m_scale->setLineDirection(c.direction);
    result().setScaleLine(ChartScaleRole::Values, c.from, c.to);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 500);
    EXPECT_EQ(ScaleTitlePainter(body(m_chart).paintContext(target.get(), false))
                  .placeTitleArea(*m_scale, c.size),
              c.expected);
    EXPECT_EQ(result().scaleTitleRect(ChartScaleRole::Values), core::Rect(1, 7, 2, 9))
        << "placing a title changes nothing of the calculation";
  }
}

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
  result().setScaleTitleRect(ChartScaleRole::Values, core::Rect(1, 2, 3, 4));
  paintTitle();
  EXPECT_TRUE(drawnLabels().empty());
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 500);
  EXPECT_EQ(ScaleTitlePainter(body(m_chart).paintContext(target.get(), false))
                .placeTitleArea(*m_scale, core::Size(10, 10)),
            plot());
}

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
    EXPECT_EQ(test::logOf(target.get()), c.lines);
  }
}

}  // namespace
}  // namespace chart
