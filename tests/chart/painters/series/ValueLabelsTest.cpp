// Value labels placed in one batch: collisions (edges that only touch count), slides away from
// the anchor, the bounds, the reserved rectangle and the box style.
#include "painters/series/ValueLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartProperties.h"
#include "paint/ChartCalculator.h"
#include "platform/core/Font.h"

namespace chart {
namespace {

using test::drawnTexts;
using test::linesOf;
using test::recordingTarget;

// Smaller than the 400 by 300 target and away from its corner, so a label held to the edge of the
// target instead of these bounds gives a different position.
constexpr core::Rect kBounds(10, 10, 300, 200);

// Draws hand-made label records through the label functions, with a real chart supplying only the
// paint context and the font height.
class ValueLabelsTest : public test::ChartPaintTest {
 protected:
  void SetUp() override {
    test::ChartPaintTest::SetUp();
    m_chart = makeChart(1, 2, core::Rect(0, 0, 400, 300));
    // The label font height is read from the calculator, so the calculation has to run before a
    // test asks for it.
    body(m_chart).refreshPaintState();
    m_target = recordingTarget(400, 300);
  }
  Chart& engine() { return body(m_chart); }
  int32_t height() { return engine().calculator().valueLabelFontHeight; }
  // Takes the labels by value because drawValueLabel writes into the records, their width for one;
  // the caller's records stay as they were and can be drawn again.
  std::vector<test::DrawnText> draw(std::vector<LabelRecord> labels, bool startAtX, bool allowFlip,
                                    const core::Rect& reserved = core::kEmptyRect,
                                    const core::Rect& bounds = kBounds) {
    m_target = recordingTarget(400, 300);
    drawValueLabel(engine().paintContext(m_target.get(), false), labels, m_target.get(), false,
                   core::KyLogFont(), bounds, startAtX, allowFlip, reserved);
    return drawnTexts(m_target.get());
  }
  static LabelRecord label(int32_t x, int32_t y, bool above, const char16_t* text = u"12") {
    LabelRecord record;
    record.x = x;
    record.y = y;
    record.text = text;
    record.above = above;
    return record;
  }

  com::ComPtr<IChart> m_chart;
  com::ComPtr<grphcs::IGraphics> m_target;
};

TEST_F(ValueLabelsTest, LabelsThatOnlyTouchAtAnEdgeCollide) {
  ASSERT_GT(height(), 0);
  const std::vector<test::DrawnText> texts =
      draw({label(50, 100, true), label(50, 100, false)}, true, false);
  // Both labels share the anchor at y 100. The first fills the room down to 100, the second would
  // start at 100, and as a shared edge counts as a collision it moves one pixel down to 101.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].box.bottom, 100) << "the label above ends at its anchor";
  EXPECT_EQ(texts[1].box.top, 101) << "the label below slides off the shared edge";
}

TEST_F(ValueLabelsTest, PlacementAtTheBoundsAndAroundReservedRoom) {
  struct Case {
    const char* name;
    std::vector<LabelRecord> labels;
    bool startAtX;
    core::Rect reserved;
    core::Rect bounds;
    std::vector<int32_t> lefts;  // of the drawn labels, in drawing order
  };
  // With startAtX the left side of the text is x itself, as the 50 in the fourth case shows;
  // without it the text is centred on x. Either way a label that would start at or before the left
  // bound of 10 is moved to 11. Nine characters do not fit in bounds 10 pixels wide, so that label
  // is dropped rather than cut.
  const Case cases[] = {
      {"centred near the left edge starts one pixel inside",
       {label(kBounds.left + 3, 100, true)},
       false,
       core::kEmptyRect,
       kBounds,
       {kBounds.left + 1}},
      {"anchored at the left edge starts one pixel inside",
       {label(kBounds.left, 100, true)},
       true,
       core::kEmptyRect,
       kBounds,
       {kBounds.left + 1}},
      {"wider than the bounds is dropped",
       {label(12, 100, true, u"123456789")},
       false,
       core::kEmptyRect,
       core::Rect(10, 10, 20, 200),
       {}},
      {"the empty rectangle reserves nothing",
       {label(50, 100, true)},
       true,
       core::kEmptyRect,
       kBounds,
       {50}},
      {"reserved room that reaches past the label blocks it",
       {label(50, 100, true)},
       true,
       core::Rect(0, 0, 400, 300),
       kBounds,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<test::DrawnText> texts =
        draw(c.labels, c.startAtX, false, c.reserved, c.bounds);
    std::vector<int32_t> lefts;
    for (const test::DrawnText& text : texts) lefts.push_back(text.box.left);
    // Comparing whole lists checks the number of labels too: an empty list means the label was
    // dropped.
    EXPECT_EQ(lefts, c.lefts);
  }
}

TEST_F(ValueLabelsTest, ALabelWithNoRoomOnItsSideFlipsOnlyWhenAllowed) {
  // Above the top of the bounds there is no room; below there is.
  const LabelRecord high = label(50, kBounds.top + 2, true);
  // The anchor lies two pixels under the top bound, too little for a line of text above it.
  // Without permission to flip, the label is left out.
  EXPECT_TRUE(draw({high}, true, false).empty());
  const std::vector<test::DrawnText> flipped = draw({high}, true, true);
  ASSERT_EQ(flipped.size(), 1u);
  // After the flip the label hangs from its anchor, at y 12, with no slide since nothing else is
  // in its way.
  EXPECT_EQ(flipped[0].box.top, kBounds.top + 2);
}

TEST_F(ValueLabelsTest, ABoxAddsPaddingAndAFillOnlyWhenTheLabelIsNotTransparent) {
  std::vector<LabelRecord> labels = {label(50, 100, true)};
  // Called directly and not through draw, because the width written back into the record is
  // compared below.
  drawValueLabel(engine().paintContext(m_target.get(), false), labels, m_target.get(), false,
                 core::KyLogFont(), kBounds, true, false, core::kEmptyRect);
  const int32_t transparentWidth = labels[0].width;
  EXPECT_TRUE(linesOf(m_target.get(), "fillRectangle").empty());

  engine().setTransparentLabel(false, SetOptions::silent());
  // A new target, so that the single fill counted at the end can come only from the second
  // drawing.
  m_target = recordingTarget(400, 300);
  labels = {label(50, 100, true)};
  drawValueLabel(engine().paintContext(m_target.get(), false), labels, m_target.get(), false,
                 core::KyLogFont(), kBounds, true, false, core::kEmptyRect);
  // The box adds at least four pixels to the width of the same text.
  EXPECT_GE(labels[0].width, transparentWidth + 4);
  EXPECT_EQ(linesOf(m_target.get(), "fillRectangle").size(), 1u);
}

TEST_F(ValueLabelsTest, ACentredBarLabelNeedsMoreRoomThanItsWidth) {
  // Draws one centred label with the given room and returns the width measured for it. The target
  // is replaced on each call, so the checks that follow see the latest drawing only.
  auto drawBar = [&](int32_t room) {
    std::vector<BarLabelRecord> labels(1);
    labels[0].x = 100;
    labels[0].y = 100;
    labels[0].text = u"12";
    labels[0].alignment = 1;
    labels[0].room = room;
    m_target = recordingTarget(400, 300);
    drawBarValueLabel(engine().paintContext(m_target.get(), false), labels, m_target.get(), false,
                      core::KyLogFont(), kBounds);
    return labels[0].width;
  };
  // Ample room, to learn the width of the text; the two calls below then try the limit exactly, at
  // the width itself and one pixel more.
  const int32_t width = drawBar(1000);
  ASSERT_GT(width, 0);
  ASSERT_EQ(drawnTexts(m_target.get()).size(), 1u);
  drawBar(width);
  EXPECT_TRUE(drawnTexts(m_target.get()).empty()) << "a width equal to the room is dropped";
  drawBar(width + 1);
  EXPECT_EQ(drawnTexts(m_target.get()).size(), 1u);
}

}  // namespace
}  // namespace chart
