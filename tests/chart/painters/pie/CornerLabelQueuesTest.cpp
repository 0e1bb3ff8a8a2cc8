/*
 * Tests how pie labels are filed into four queues by the quarter their angle falls in, how one
 * queue is laid out as a column, and how large a label's box is. Angles are radians clockwise from
 * twelve o'clock, and y grows downwards. The first tests work on bare label records and read back
 * series, labelY and placed. The fixture tests file labels through a recording target, or read a
 * real chart's border settings through its paint context.
 */
#include "painters/pie/CornerLabelQueues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "paint/PaintContext.h"
#include "painters/pie/PieGeometry.h"

namespace chart {
namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<int32_t> seriesOf(const CornerLabelQueues::Queue& queue) {
  std::vector<int32_t> out;
  for (const PieLabelRecord& label : queue) out.push_back(label.series);
  return out;
}

TEST(CornerLabelQueuesTest, LabelsFiledClockwiseRunFromTheTopOrBottomTowardsTheDiameter) {
  CornerLabelQueues queues;
  // Each label carries its own angle as its series, so the order of a queue can be read back.
  // Queues 0 and 2 keep the filing order, while 1 and 3 come out reversed: 120 is filed before 150
  // but stands behind it.
  for (int32_t degrees : {30, 60, 120, 150, 210, 240, 300, 330}) {
    PieLabelRecord label;
    label.series = degrees;
    queues.file(label, degrees * kPi / 180.0);
  }
  EXPECT_EQ(seriesOf(queues.queue(0)), (std::vector<int32_t>{30, 60}));
  EXPECT_EQ(seriesOf(queues.queue(1)), (std::vector<int32_t>{150, 120}));
  EXPECT_EQ(seriesOf(queues.queue(2)), (std::vector<int32_t>{210, 240}));
  EXPECT_EQ(seriesOf(queues.queue(3)), (std::vector<int32_t>{330, 300}));
}

TEST(CornerLabelQueuesTest, QuarterBoundariesBelongToTheQuarterBefore) {
  struct Case {
    double angle;
    int32_t queue;
  };
  // Angle 0 has no quarter before it and falls in queue 0. The last two rows pin one boundary from
  // both sides: 270 degrees is still queue 2, and 1e-9 radians more is queue 3.
  const Case cases[] = {
      {0.0, 0}, {kPi / 2.0, 0}, {kPi, 1}, {3.0 * kPi / 2.0, 2}, {3.0 * kPi / 2.0 + 1e-9, 3}};
  for (const Case& c : cases) EXPECT_EQ(CornerLabelQueues::quadrantOf(c.angle), c.queue) << c.angle;
}

// The heights must start at the end nearest the limit: ascending for a column that moves up,
// descending for one that moves down. labelY and outerY start equal, as for a label not yet moved.
CornerLabelQueues::Queue column(std::initializer_list<int32_t> heights) {
  CornerLabelQueues::Queue queue;
  for (int32_t y : heights) {
    PieLabelRecord label;
    label.labelY = label.outerY = y;
    queue.push_back(label);
  }
  return queue;
}

TEST(CornerLabelQueuesTest, OverlappingLabelsMoveTowardsTheLimitOrHide) {
  struct Case {
    const char* name;
    CornerLabelQueues::Queue queue;
    bool up;
    int32_t limit;
    std::vector<int32_t> heights;
    std::vector<bool> placed;
  };
  // With a gap of 20, labels at 100 and 105 moving up give 105 - 20 = 85 for the first. At 10 and
  // 15 the first would need 15 - 20 = -5, past the limit of 10, so it is hidden and keeps its
  // height.
  const Case cases[] = {
      {"the upper of two moves up", column({100, 105}), true, 10, {85, 105}, {true, true}},
      {"the lower of two moves down", column({300, 295}), false, 390, {315, 295}, {true, true}},
      {"no room at the limit hides the first", column({10, 15}), true, 10, {10, 15}, {false, true}},
      {"labels apart stay", column({40, 80, 120}), true, 10, {40, 80, 120}, {true, true, true}},
      // Labels move only towards the limit or back to where they were filed: of three filed at one
      // height, the first reaches the limit and the next that finds no room is hidden.
      {"a pile keeps what fits", column({30, 30, 30}), true, 10, {10, 30, 30}, {true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The layout changes the records in place, so it works on a copy of the constant case.
    CornerLabelQueues::Queue queue = c.queue;
    layoutPieLabelColumn(queue, c.up, c.limit, 20);
    std::vector<int32_t> heights;
    std::vector<bool> placed;
    for (const PieLabelRecord& label : queue) {
      heights.push_back(label.labelY);
      placed.push_back(label.placed);
    }
    EXPECT_EQ(heights, c.heights);
    EXPECT_EQ(placed, c.placed);
  }
  CornerLabelQueues::Queue empty;
  layoutPieLabelColumn(empty, true, 0, 20);
  EXPECT_TRUE(empty.empty());
}

TEST(CornerLabelQueuesTest, PlacedLabelsOfAnyColumnLieAGapApartWithinTheLimit) {
  // The fixed seed gives the same columns on each run, so a failing round can be repeated. Shift
  // and mask leave 0 to 32767, so the remainders taken below are not negative.
  uint32_t state = 1;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return static_cast<int32_t>((state >> 16) & 0x7FFF);
  };
  constexpr int32_t kGap = 20;
  for (int32_t round = 0; round < 500; ++round) {
    const int32_t count = 1 + next() % 30;
    const bool up = next() % 2 == 0;
    const int32_t limit = up ? 10 : 330;
    CornerLabelQueues::Queue queue;
    // Heights run from 20 to 319, inside both limits. Thirty labels a gap of 20 apart would span
    // 580, so the fullest columns cannot place them all.
    for (int32_t i = 0; i < count; ++i) {
      PieLabelRecord label;
      label.labelY = label.outerY = 20 + next() % 300;
      queue.push_back(label);
    }
    std::stable_sort(queue.begin(), queue.end(),
                     [up](const PieLabelRecord& a, const PieLabelRecord& b) {
                       return up ? a.labelY < b.labelY : a.labelY > b.labelY;
                     });
    layoutPieLabelColumn(queue, up, limit, kGap);
    std::vector<int32_t> heights;
    for (const PieLabelRecord& label : queue)
      if (label.placed) heights.push_back(label.labelY);
    ASSERT_FALSE(heights.empty()) << round;
    std::sort(heights.begin(), heights.end());
    for (std::size_t i = 1; i < heights.size(); ++i)
      ASSERT_GE(heights[i] - heights[i - 1], kGap) << round;
    ASSERT_TRUE(up ? heights.front() >= limit : heights.back() <= limit) << round;
  }
}

class PieLabelFilingTest : public test::ChartPaintTest {};

TEST_F(PieLabelFilingTest, ABoxJustTooNarrowGrowsTowardsThePie) {
  com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(300, 200);
  core::KyLogFont font;
  const tql::WString text(u"Label");
  core::Rect measured;
  ASSERT_EQ(target->measureText(text.c_str(), -1, 0, 0, font, 1, &measured), S_OK);
  PieLabelPlace place;
  place.centre = core::Point(100, 100);
  place.defaultRadius = 50;
  place.area = core::Rect(0, 0, 300, 200);
  // A sector around three o'clock: the label starts 4 pixels beyond the rim, at x 154.
  const double start = kPi / 2.0 - 0.1;
  const double end = kPi / 2.0 + 0.1;
  // The margin at which the label exactly reaches the right edge at 300. Three pixels short, the
  // box moves its left edge from 154 to 151; four short, it stays at 154. Measuring the same text
  // and font keeps the rows independent of the actual text width.
  const int32_t room = 300 - 154 - measured.width();
  struct Case {
    int32_t shortBy;
    int32_t left;
  };
  for (const Case& c : {Case{3, 151}, Case{4, 154}, Case{0, 154}}) {
    SCOPED_TRACE(c.shortBy);
    PieLabelBox box;
    box.height = 10;
    box.margin = room + c.shortBy;
    CornerLabelQueues queues;
    queues.filePieLabel(target.get(), font, box, place, text, start, end, false, 2);
    ASSERT_EQ(queues.queue(0).size(), 1u);
    const PieLabelRecord& label = queues.queue(0).front();
    EXPECT_EQ(label.textRect, core::Rect(c.left, 90, 300, 100));
    EXPECT_EQ(label.outerX, 154);
    EXPECT_EQ(label.anchorX, 152);
    EXPECT_EQ(label.series, 2);
  }
}

TEST_F(PieLabelFilingTest, LabelsBelowTheCentreOfASolidPieClearItsWall) {
  com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(300, 200);
  PieLabelPlace place;
  place.centre = core::Point(100, 60);
  place.defaultRadius = 50;
  place.squash = 0.5;
  place.depth = 20;
  place.area = core::Rect(0, 0, 300, 200);
  // The depth of 20 is set in both rounds but must count only in the solid one. The rim lies 50 *
  // 0.5 = 25 below the centre and the label 4 beyond it, unsquashed, so outerY is 89 flat and 109
  // solid.
  for (bool threeD : {false, true}) {
    SCOPED_TRACE(threeD);
    place.threeD = threeD;
    CornerLabelQueues queues;
    // A sector around six o'clock, its label in the lower left quarter.
    queues.filePieLabel(target.get(), core::KyLogFont(), PieLabelBox(), place, tql::WString(u"x"),
                        kPi - 0.1, kPi + 0.1, false, 0);
    ASSERT_EQ(queues.queue(2).size(), 1u);
    const PieLabelRecord& label = queues.queue(2).front();
    EXPECT_EQ(label.outerY, 60 + 29 + (threeD ? 20 : 0));
    EXPECT_EQ(label.anchorY, 60 + 27 + (threeD ? 20 : 0));
    EXPECT_TRUE(label.leftSide);
  }
}

TEST_F(PieLabelFilingTest, TheLabelBoxFollowsTheBorder) {
  struct Case {
    const char* name;
    bool transparent;
    int32_t kind;
    int32_t width;
    PieLabelBox expected;
  };
  auto box = [](int32_t height, int32_t margin, int32_t left, int32_t right, int32_t top,
                int32_t bottom) {
    PieLabelBox b;
    b.height = height;
    b.margin = margin;
    b.insetLeft = left;
    b.insetRight = right;
    b.insetTop = top;
    b.insetBottom = bottom;
    return b;
  };
  // Text is 17 high. A single frame of 2 gives 17 + 2 + 2 = 21 and a margin of 4 + 2 + 2 = 8.
  // Double lines take three times the width, so a double underline of 2 adds 6. Lines above or
  // below leave the margin at 4, and a transparent label ignores its border.
  const Case cases[] = {
      {"transparent", true, 1, 2, box(17, 0, 0, 0, 0, 0)},
      {"no border", false, 0, 0, box(17, 4, 0, 0, 0, 0)},
      {"single frame", false, 1, 2, box(21, 8, 2, 2, 2, 2)},
      {"double frame", false, 200, 1, box(23, 10, 3, 3, 3, 3)},
      {"underline", false, 4, 2, box(19, 4, 0, 0, 0, 2)},
      {"double underline", false, 5, 2, box(23, 4, 0, 0, 0, 6)},
      {"overline", false, 7, 3, box(20, 4, 0, 0, 3, 0)},
  };
  com::ComPtr<IChart> chart = makeChart(2, 2, core::Rect(0, 0, 300, 200));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chart->setTransparentLabelNotify(c.transparent);
    chart->setLabelBorderNotify(core::KyBorder(c.kind, c.width));
    const PieLabelBox got = pieLabelBox(body(chart).paintContext(nullptr, false), 17);
    EXPECT_EQ(got.height, c.expected.height);
    EXPECT_EQ(got.margin, c.expected.margin);
    EXPECT_EQ(got.insetLeft, c.expected.insetLeft);
    EXPECT_EQ(got.insetRight, c.expected.insetRight);
    EXPECT_EQ(got.insetTop, c.expected.insetTop);
    EXPECT_EQ(got.insetBottom, c.expected.insetBottom);
  }
}

}  // namespace
}  // namespace chart
