/*
 * Drives hover highlights by hand and checks what they draw as text lines in the log of a
 * recording graphics target. An effect takes a clock from the fixture, or null for no animation; a
 * step draws it at the clock's current time and answers whether the effect goes on. Time moves
 * when a test calls advance, so alphas and endings can be checked at chosen moments. The last test
 * drives stamps and strokers, which take no clock but a scale or a width with the call.
 */
#include "interactive/HoverEffects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "platform/host/ManualElementFactory.h"

namespace chart {
namespace {

using test::linesOf;
using test::recordingTarget;

// A sweep in radians; the log shows the same angle as 90 degrees.
constexpr double kQuarterTurn = 1.57079632679489661923;

class HoverEffectsTest : public test::ChartEngineTest {
 protected:
  host::ManualElementFactory& clock() { return process().timelines(); }
  /// The log of one step on a fresh target; answered is what step answered.
  std::vector<std::string> stepOnce(HoverEffect& effect, bool& answered) {
    // The target is new for this step, so the returned lines hold nothing an earlier step drew.
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(200, 200);
    answered = effect.step(target.get());
    return test::logOf(target.get());
  }
  std::string fillOf(HoverEffect& effect) {
    bool answered = false;
    const std::vector<std::string> log = stepOnce(effect, answered);
    // A step that drew nothing gives an empty string, so the caller's find fails instead of
    // front() reading an empty vector.
    return log.empty() ? std::string() : log.front();
  }
};

TEST_F(HoverEffectsTest, AnEffectFadesInStaysAndEndsOnlyAfterItsFadeOut) {
  RectHighlightEffect effect(&clock(), nullptr, core::Rect(10, 10, 50, 30), 0x80336699u, 0.0f,
                             1.0f);
  EXPECT_NE(fillOf(effect).find("solid(#00336699)"), std::string::npos) << "alpha 0 at the start";
  // The fade lasts 0.5 seconds, so 0.05 is a tenth of it: 1 - 2^(-10 * 0.1) = 0.5.
  clock().advance(0.05);
  fillOf(effect);
  EXPECT_FLOAT_EQ(effect.currentAlpha(), 0.5f) << "1 - 2^-1 at a tenth of the fade";
  // Completes the 0.5 seconds. The alpha is now 1 and is drawn as FF, whatever the 80 in the
  // colour passed in.
  clock().advance(0.45);
  bool answered = false;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(stepOnce(effect, answered).front().find("solid(#FF336699)"), std::string::npos);
    EXPECT_TRUE(answered) << "before fadeOut an effect never ends";
  }
  clock().advance(5.0);
  EXPECT_TRUE(effect.step(nullptr));

  effect.fadeOut();
  EXPECT_NE(fillOf(effect).find("solid(#FF336699)"), std::string::npos)
      << "the fade-out starts where it stood";
  clock().advance(0.25);
  EXPECT_TRUE(effect.step(nullptr));
  // Half of the fade-out is over here. If this call began it anew, the next quarter second would
  // reach its middle and step would still answer true.
  effect.fadeOut();
  clock().advance(0.25);
  EXPECT_FALSE(effect.step(nullptr)) << "a second fadeOut did not start the fade again";
}

TEST_F(HoverEffectsTest, WithoutAnAnimationServiceAnEffectShowsItsEndStateAndEndsAtOnceWhenFaded) {
  // The colour comes with alpha 00 and is drawn with FF by the very first step: the end alpha of 1
  // takes its place.
  RectHighlightEffect effect(nullptr, nullptr, core::Rect(0, 0, 4, 4), 0x00FF0000u, 0.0f, 1.0f);
  EXPECT_NE(fillOf(effect).find("solid(#FFFF0000)"), std::string::npos);
  effect.fadeOut();
  EXPECT_FALSE(effect.step(nullptr));
}

TEST_F(HoverEffectsTest, TheSliceBandIsTheRingBetweenTheRimAndTheGrownRim) {
  struct Case {
    const char* name;
    float growth;
    const char* grown;  // the rectangle of the second sector
  };
  // 100 x 60: growth 0.1 inflates by (10, 6); -0.025 gives -2.5 and -1.5, rounded away from zero.
  const Case cases[] = {{"outwards", 0.1f, "rect(-10,-6,110,66)"},
                        {"inwards", -0.025f, "rect(3,2,97,58)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With no clock the first step already shows the end values: alpha 1 and the case's full
    // growth.
    SliceHighlightEffect effect(nullptr, nullptr, core::Rect(0, 0, 100, 60), 0.0, kQuarterTurn,
                                0xFF102030u, 0x66102030u, 0.0f, 1.0f, 0.0f, c.growth);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(200, 200);
    ASSERT_TRUE(effect.step(target.get()));
    const std::vector<std::string> pies = linesOf(target.get(), "fillPie");
    ASSERT_EQ(pies.size(), 1u);
    EXPECT_NE(pies[0].find("solid(#FF102030) rect(0,0,100,60) 0 90"), std::string::npos) << pies[0];
    const std::vector<std::string> bands = linesOf(target.get(), "fillPath");
    ASSERT_EQ(bands.size(), 1u);
    // The band keeps the alpha 66 of its own colour at full alpha, unlike the rectangle effect,
    // which turns 80 into FF.
    EXPECT_NE(bands[0].find("solid(#66102030)"), std::string::npos) << bands[0];
    // The second sector runs backwards, from 90 by -90, which leaves the area between the two
    // rims. Inwards, 2.5 becomes 3 and 1.5 becomes 2, so 0,0,100,60 shrinks to 3,2,97,58.
    EXPECT_NE(bands[0].find(std::string("path{addPie rect(0,0,100,60) 0 90; addPie ") + c.grown +
                            " 90 -90}"),
              std::string::npos)
        << bands[0];
    EXPECT_FLOAT_EQ(effect.currentGrowth(), c.growth);
  }
}

TEST_F(HoverEffectsTest, AMarkerGrowsUnderItsHaloAndARingOutlinesTheBubble) {
  struct Case {
    const char* name;
    int32_t kind;
    bool ring;
    std::vector<std::string> operations;
  };
  // A half-extent is twice the size. Size 8 gives 16, so the square's halo reaches 24 (26 to 74)
  // and the square 11.2, drawn as 11 (39 to 61). The ring's clear circle has 2 * (4 + 2 / 4) = 9,
  // hence 41 to 59.
  const Case cases[] = {
      // A halo circle of 1.5 times the size, then the square at 0.7 of it with the white outline a
      // third of the size wide.
      {"square",
       1,
       false,
       {"fillEllipse solid(#64FF0000) 26 26 48 48",
        "fillRectangle solid(#FFFF0000) rect(39,39,61,61)",
        "drawRectangle pen(#FFFFFFFF w=2.6666667)"}},
      // A halo circle of the size, then a clear circle of the base size (plus a quarter of the
      // outline's width) outlined a quarter of the size wide.
      {"ring",
       2,
       true,
       {"fillEllipse solid(#64FF0000) 34 34 32 32", "fillEllipse solid(#00000000) 41 41 18 18",
        "drawEllipse pen(#FFFFFFFF w=2)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MarkerHighlightEffect effect(nullptr, nullptr, c.kind, core::Point(50, 50), 0x80FF0000u, 4.0f,
                                 8.0f, 4.0f, c.ring);
    bool answered = false;
    const std::vector<std::string> log = stepOnce(effect, answered);
    ASSERT_EQ(log.size(), c.operations.size());
    // A match at position 0 compares the start of the line; what follows the listed text is left
    // open.
    for (std::size_t i = 0; i < log.size(); ++i)
      EXPECT_EQ(log[i].rfind(c.operations[i], 0), 0u) << log[i];
    EXPECT_FLOAT_EQ(effect.currentSize(), 8.0f);
    effect.fadeOut();
  }
}

TEST_F(HoverEffectsTest, StampsAndStrokersDrawAtTheScaleAndWidthTheyAreCalledWith) {
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(100, 100);
  MarkerStamp circle(core::Point(20, 20), 2.0, 0, grphcs::BrushSpec(0xFF00FF00u));
  circle.call(*target, 2.0);
  circle.call(*target, 2.0);
  MarkerStamp square(core::Point(20, 20), 2.0, 1, grphcs::BrushSpec(0xFF00FF00u));
  // The half-extent is 2 * 2 * 3 = 12, so the square around 20 spans 8 to 32.
  square.call(*target, 3.0);
  com::ComPtr<grphcs::GraphicsPath> path;
  ASSERT_TRUE(SUCCEEDED(target->createPath(path.put())));
  path->addLine(1, 1, 9, 9);
  PathStroker stroker(path);
  stroker.call(*target, 2.5);
  const std::vector<std::string>& log = test::logOf(target.get());
  // Size 2 x 2 gives a half-extent of 8 both times: the stamp keeps its own size.
  const std::vector<std::string> expected = {
      "fillEllipse solid(#FF00FF00) 12 12 16 16 pen(null)",
      "fillEllipse solid(#FF00FF00) 12 12 16 16 pen(null)",
      "fillRectangle solid(#FF00FF00) rect(8,8,32,32) pen(null)",
      "drawRectangle pen(#FF000000 w=3) rect(8,8,32,32)",
      "createPath",
      "drawPath pen(#FF000000 w=2.5) path{addLine 1 1 9 9}"};
  // Comparing the whole log also fixes the order of the operations and rules out extra ones.
  EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace chart
