// Slice shapes, pie leader labels and their leader lines, and the stacking of leader labels
// beside the pie.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "RenderModelTestSupport.h"
#include "engine/IChartLabelArea.h"
#include "render_model/BoxShape.h"
#include "render_model/PieEdgeLabelLayer.h"
#include "render_model/PieLeaderLabelLayer.h"
#include "render_model/SliceEdgeLabelView.h"
#include "render_model/SliceLabelGroup.h"
#include "render_model/SliceLeaderLabelView.h"
#include "render_model/SliceShape.h"
#include "script/ChartLabelAreaObject.h"

namespace chart {
namespace {

// Checks slice shapes, rim bands and pie labels on geometry simple enough to work out by hand.
// Angles are in radians and grow anticlockwise while y points down, so a point at angle m lies at
// (cx + r cos m, cy - r sin m). The label fixtures build on one another: the base makes leader
// labels that share one label area, and the stacking and rim fixtures add a layer or edge labels
// to it. Tests that read the built frame, band or line run collectElements first, while the label
// rectangles and rooms are asked for directly with the context.
constexpr float kPi = 3.1415927f;

// Counts matches that do not overlap, since the search goes on behind the match just found. The
// part must not be empty: the position would then stay where it is and the loop would not end.
int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + part.size()))
    ++n;
  return n;
}

// The figure counts come from the log of the fill call. A full ring needs a second figure for its
// hole, so startFigure turns up once between its two arcs, while a slice of inner radius 0 stays
// one figure although it logs two arcs as well.
TEST(SliceShapeTest, AFullRingIsTwoFiguresAndAPieSliceOne) {
  struct Case {
    const char* name;
    SliceGeometry geometry;
    int figureStarts;
    int arcs;
  };
  // The geometry lists the start angle, the sweep, a scale of 1, the centre and the inner and
  // outer radius. A sweep of 2 pi makes the closed ring, and an inner radius of 0 the pie slice.
  const Case cases[] = {
      {"donut ring", SliceGeometry{0.0f, 2.0f * kPi, 1.0f, 100.0f, 100.0f, 30.0f, 60.0f}, 1, 2},
      {"pie slice", SliceGeometry{0.0f, 0.5f, 1.0f, 100.0f, 100.0f, 0.0f, 60.0f}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RecordingContext paint;
    SliceShape slice;
    slice.setGeometry(c.geometry);
    slice.setDrawStyle(DrawStyle(grphcs::PenSpec(0xFF000000u, 1), 0xFF4F81BDu));
    slice.paint(paint.context);
    const std::vector<std::string> log = paint.takeLog();
    // Stops here if the count is off, because the next line indexes the log.
    ASSERT_EQ(log.size(), 2u);
    const std::string& fill = log[0];
    SCOPED_TRACE(fill);
    // Searching backwards from position 0 can match at the very start alone, so this is a test for
    // the prefix.
    EXPECT_EQ(fill.rfind("fillPath", 0), 0u) << "filled, then outlined";
    EXPECT_EQ(countOf(fill, "startFigure"), c.figureStarts);
    EXPECT_EQ(countOf(fill, "addArcF"), c.arcs);
  }
}

// The two radii are treated differently: a point exactly on the inner one belongs to the slice and
// one exactly on the outer one does not. The points are chosen so that their distances are whole
// numbers, as sqrt(12² + 16²) = 20 and sqrt(30² + 40²) = 50.
TEST(SliceShapeTest, TheOuterRadiusMissesTheInnerOneHitsAndCornersInsideARectangleIntersect) {
  test::RecordingContext paint;
  SliceShape slice;
  slice.setVisible(true);
  slice.setHitTestable(true);
  // A quarter from three to twelve o'clock about (100, 100), radii 20 and 50.
  slice.setGeometry(SliceGeometry{0.0f, kPi / 2, 1.0f, 100.0f, 100.0f, 20.0f, 50.0f});
  slice.setDrawStyle(DrawStyle(grphcs::PenSpec(0xFF000000u, 1), 0xFF4F81BDu));
  // The hit test works on the path that painting builds, so the same point misses before the paint
  // call and hits after it.
  EXPECT_FALSE(slice.hitTest(PointF(130.0f, 70.0f))) << "no path built yet";
  slice.paint(paint.context);
  // The point is 30 right of and 30 above the centre, so at 45 degrees and a distance of about
  // 42.4, between the radii 20 and 50.
  EXPECT_TRUE(slice.hitTest(PointF(130.0f, 70.0f)));
  EXPECT_TRUE(slice.hitTest(PointF(112.0f, 84.0f))) << "at the inner radius (12, 16): the slice's";
  EXPECT_FALSE(slice.hitTest(PointF(130.0f, 60.0f))) << "at the outer radius (30, 40): outside";
  // Mirrored to the left, the point keeps its distance of 42.4 but lies at 135 degrees, so the
  // angle alone rules it out.
  EXPECT_FALSE(slice.hitTest(PointF(70.0f, 70.0f))) << "outside the sweep";

  // This slice is never painted: unlike the hit test above, shapeIntersects answers from the
  // geometry that was set.
  SliceShape thin;
  thin.setHitTestable(true);
  thin.setGeometry(SliceGeometry{0.2f, 0.5f, 1.0f, 100.0f, 100.0f, 0.0f, 30.0f});
  EXPECT_TRUE(thin.shapeIntersects(grphcs::RectF{0.0f, 0.0f, 300.0f, 300.0f}))
      << "the whole slice inside";
  // The slice's rim corners, at about (129.4, 94.0) and (122.9, 80.7), lie in this rectangle, but
  // its tip at (100, 100) does not, so the overlap is partial.
  EXPECT_TRUE(thin.shapeIntersects(grphcs::RectF{120.0f, 80.0f, 20.0f, 15.0f}))
      << "an edge crosses the rim";
  EXPECT_FALSE(thin.shapeIntersects(grphcs::RectF{0.0f, 0.0f, 50.0f, 50.0f}));
  // The slice spans the angles 0.2 to 0.7 and so has no point below y = 100, while this rectangle
  // starts at y = 110.
  EXPECT_FALSE(thin.shapeIntersects(grphcs::RectF{100.0f, 110.0f, 40.0f, 40.0f}))
      << "below the slice";
}

// The outline goes out along one arc and back along the other, so that closing the figure once
// yields a band and not two crossing wedges.
TEST(BoxShapeTest, TheBandRunsAlongTheInnerArcAndBackAlongTheOuterOne) {
  test::RecordingContext paint;
  BoxShape band;
  band.setDrawStyle(fillStyle(0xFFE0E0E0u));
  // A quarter band on a circle of radius 50 about (100, 100), 10 high.
  band.setGeometry(BoxGeometry{100.0f, 100.0f, 50.0f, 50.0f, 10.0f, 0.0f, kPi / 2});
  band.paint(paint.context);
  const std::vector<std::string> log = paint.takeLog();
  ASSERT_EQ(log.size(), 1u);
  // An arc is logged with the box of its circle: radius 50 about (100, 100) gives the corner 50,
  // 50 and the size 100 x 100. The outer radius is 50 + 10 = 60, hence 40, 40 and 120 x 120, and
  // that arc starts at 90 degrees, where the inner one ended.
  EXPECT_NE(log[0].find("addArcF 50 50 100 100 0 90"), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("addArcF 40 40 120 120 90"), std::string::npos)
      << "the outer arc backwards";
  EXPECT_EQ(countOf(log[0], "closeFigure"), 1);
  // The bounds follow the quarter and not the full circle: they start at the centre's x and reach
  // out to the outer radius of 60.
  EXPECT_EQ(band.bounds().x, 100.0f);
  EXPECT_EQ(band.bounds().width, 60.0f);

  BoxShape empty;
  empty.setDrawStyle(fillStyle(0xFFE0E0E0u));
  empty.setGeometry(BoxGeometry{100.0f, 100.0f, 50.0f, 50.0f, 0.0f, 0.0f, kPi / 2});
  // The first takeLog emptied the log, so whatever stood in it now would come from this call.
  empty.paint(paint.context);
  EXPECT_TRUE(paint.takeLog().empty()) << "a band of no height and no pen draws nothing";
}

/// Leader labels with a text, a label area whose location the test sets (beside the pie: an
/// Auto without an owner to resolve it would be placed in free space), and a recording target to
/// measure on; the pie is about (300, 200) with radius 100.
class LeaderLabelTest : public ::testing::Test {
 protected:
  LeaderLabelTest() { m_area->setLocation(static_cast<int32_t>(LabelLocation::RightTop)); }

  // The fixture owns the label through a unique_ptr, so the returned reference stays valid when
  // m_labels grows and dies when m_labels is cleared. Start and end are angles in radians on the
  // shared pie.
  SliceLeaderLabelView& label(float start, float end, const char16_t* text = u"42") {
    m_labels.push_back(std::make_unique<SliceLeaderLabelView>(m_area.get(), nullptr));
    SliceLeaderLabelView& made = *m_labels.back();
    made.setText(tql::WString(text));
    made.setAnchor(SliceAnchor{300, 200, 0.0f, 100.0f, start, end, 1.0f});
    made.setLeaderStyle(DrawStyle(grphcs::PenSpec(0xFF6080A0u, 1), 0xFF4F81BDu));
    made.setLimits(core::Rect(0, 0, 600, 400));
    return made;
  }
  // Starts from an empty list on each call. Tests also call it just for its effect, to have the
  // frame and the leader line laid out before they read them.
  std::vector<ShapeElement*> collect(SliceLeaderLabelView& view) {
    std::vector<ShapeElement*> elements;
    view.collectElements(m_paint.context, elements);
    return elements;
  }
  const RenderTransform& context() const { return m_paint.context; }

  // One area serves all labels of a test, so a new location applies to labels made earlier too. It
  // is declared before m_labels because members are destroyed in reverse order, and the labels
  // hold a plain pointer to it.
  com::ComPtr<IChartLabelArea> m_area = createLabelAreaObject();
  test::RecordingContext m_paint{core::Size(600, 400)};
  std::vector<std::unique_ptr<SliceLeaderLabelView>> m_labels;
};

TEST_F(LeaderLabelTest, ACenterLabelSitsHalfWayAlongTheMidAngle) {
  m_area->setLocation(static_cast<int32_t>(LabelLocation::Center));
  SliceLeaderLabelView& quarter = label(0.0f, kPi / 2);
  // Half way between the radii 0 and 100 at 45 degrees is an offset of 35.36 each way, which gives
  // (335, 165). The size does not shift the result, so the position is the label's centre and not
  // its corner.
  EXPECT_EQ(quarter.position(context(), core::Size(60, 20)), core::Point(335, 165));
  quarter.setX(10.0);
  EXPECT_EQ(quarter.position(context(), core::Size(60, 20)), core::Point(335, 165))
      << "Center ignores a forced x";
}

TEST_F(LeaderLabelTest, MovingALabelStartsFromItsNaturalPlaceAndTruncatesTheDelta) {
  SliceLeaderLabelView& view = label(-0.1f, 0.1f);
  const core::Rect natural = view.labelRect(context());
  // The fraction is dropped towards zero: -7.9 moves the label up by 7 pixels, not 8.
  view.moveY(context(), -7.9);
  const core::Rect moved = view.labelRect(context());
  EXPECT_EQ(moved.top, natural.top - 7);
  EXPECT_EQ(moved.left, natural.left);
  // The limits run from 0 to 400, so the room above equals the top edge itself and the room below
  // is what remains under the bottom edge. Both follow the forced place and not the natural one.
  EXPECT_DOUBLE_EQ(view.roomAbove(context()), moved.top);
  EXPECT_DOUBLE_EQ(view.roomBelow(context()), 400.0 - moved.bottom);
  // The second move counts from the moved place: -7 + 3 leaves the label 4 pixels above its
  // natural top.
  view.moveY(context(), 3.0);
  EXPECT_EQ(view.labelRect(context()).top, natural.top - 4)
      << "a second move adds to the forced place";
  view.clearY();
  EXPECT_EQ(view.labelRect(context()), natural);
}

TEST_F(LeaderLabelTest, TheOverhangCountsWholePixelsPastTheArea) {
  SliceLeaderLabelView& view = label(-0.1f, 0.1f);
  const core::Rect r = view.labelRect(context());
  // The area cuts 10 pixels off the left and 4 off the right, leaves 5 spare at the top and ends
  // level at the bottom.
  const core::Rect area(r.left + 10, r.top - 5, r.right - 4, r.bottom);
  // The returned rectangle is not a place: its four fields hold the overflow at the left, top,
  // right and bottom. A side with room to spare counts as 0 and not as a negative number.
  EXPECT_EQ(view.overhang(context(), area), core::Rect(10, 0, 4, 0));
  EXPECT_EQ(view.overhang(context(), core::Rect(r.left - 20, r.top, r.right, r.bottom + 1)),
            core::Rect(0, 0, 0, 0));
}

TEST_F(LeaderLabelTest, ALabelPastItsLimitsMovesInByHalfTheOverflowAndNarrowsByAll) {
  SliceLeaderLabelView& view = label(-0.1f, 0.1f);
  const core::Rect natural = view.labelRect(context());
  const int32_t width = natural.width();
  const int32_t centre = natural.left + width / 2;
  // Limits whose right edge leaves the label 20 pixels too wide.
  view.setLimits(core::Rect(0, 0, centre + width / 2 - 20, 400));
  // The frame's geometry is read below, so the layout has to run after the limits were changed.
  collect(view);
  const ParamGeometry& box = view.frame().geometry();
  // With an overflow of 20 the centre moves left by 10 and the width shrinks by 20. The left edge
  // therefore stays where it was and the right edge lands on the limit. The tolerance of one pixel
  // covers halved odd widths.
  EXPECT_NEAR((box[0] + box[2]) / 2.0f, static_cast<float>(centre - 10), 1.0f);
  EXPECT_NEAR(box[2] - box[0], static_cast<float>(width - 20), 1.0f);
}

TEST_F(LeaderLabelTest, TheLeaderLineRunsFromTheRimUnderTheLabelWithinTheLimits) {
  SliceLeaderLabelView& right = label(-0.1f, 0.1f);
  const std::vector<ShapeElement*> elements = collect(right);
  ASSERT_FALSE(elements.empty());
  EXPECT_EQ(elements.back(), &right.leader().line()) << "the line comes last";
  const core::Rect r = right.labelRect(context());
  const PathGeometry& line = right.leader().line().geometry();
  // Three points as x, y pairs: the rim, the near bottom corner of the label and the far end.
  ASSERT_EQ(line.size(), 6u);
  EXPECT_NEAR(line[0], 400.0, 1e-3) << "the rim at the mid angle";
  EXPECT_NEAR(line[1], 200.0, 1e-3);
  EXPECT_EQ(line[2], r.left);
  EXPECT_EQ(line[3], r.bottom);
  EXPECT_EQ(line[4], r.right);
  // Plain subtraction works because no channel borrows from the next: 60, 80 and A0 are all above
  // 54, which gives 0xFF0C2C4C with the alpha untouched.
  const uint32_t expected = 0xFF6080A0u - 0x00545454u;  // 33 % of 255 = 84 off each channel
  EXPECT_EQ(right.leader().line().drawStyle().pen().color, expected);

  SliceLeaderLabelView& left = label(kPi - 0.1f, kPi + 0.1f);
  // The limits start at x = 250, right of the rim point at 300 - 100 = 200, so the far end of the
  // line has to be cut to them.
  left.setLimits(core::Rect(250, 0, 600, 400));
  collect(left);
  const core::Rect l = left.labelRect(context());
  const PathGeometry& leftLine = left.leader().line().geometry();
  EXPECT_EQ(leftLine[2], l.right) << "the near corner of a left-hand label is its right one";
  EXPECT_EQ(leftLine[4], 250.0) << "the far end stays within the limits";

  // Hiding clears the line's style at once, without another collect.
  left.hide();
  EXPECT_TRUE(left.leader().line().drawStyle() == DrawStyle()) << "a hidden label hides its line";
  left.setText(tql::WString());
  EXPECT_TRUE(collect(left).empty()) << "without a text neither the label nor its line";
}

TEST_F(LeaderLabelTest, OnlyLabelsBesideThePieDrawALeaderLine) {
  // The location is a plain number so that the table can hold 11 next to the named values.
  struct Case {
    int32_t location;
    bool drawn;
  };
  const Case cases[] = {{static_cast<int32_t>(LabelLocation::Center), false},
                        {static_cast<int32_t>(LabelLocation::EdgeAuto), false},
                        {static_cast<int32_t>(LabelLocation::LeftBottom), true},
                        {11, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    m_area->setLocation(c.location);
    SliceLeaderLabelView& view = label(0.0f, kPi / 2);
    collect(view);
    EXPECT_EQ(view.leader().line().drawStyle().strokes(), c.drawn);
  }
}

TEST_F(LeaderLabelTest, WithoutLimitsTheLineEndsAtTheLabelsFarCorner) {
  SliceLeaderLabelView& view = label(-0.1f, 0.1f);
  // An empty rectangle means that there are no limits, not that there is no room, so the line runs
  // the full width under the label.
  view.setLimits(core::Rect());
  collect(view);
  const core::Rect r = view.labelRect(context());
  const PathGeometry& line = view.leader().line().geometry();
  ASSERT_EQ(line.size(), 6u);
  EXPECT_EQ(line[4], r.right);
  EXPECT_EQ(line[5], r.bottom);
}

/// The stacking beside the pie, on labels made directly.
class LeaderStackingTest : public LeaderLabelTest {
 protected:
  LeaderStackingTest() { m_layer.setArea(core::Rect(0, 0, 600, 400)); }

  // Runs the stacking and keeps the right-hand side as the number of labels per group, in queue
  // order. The queues end with this call, and the sizes are cleared first so that a test may stack
  // repeatedly.
  void stack(const std::vector<SliceLeaderLabelView*>& labels) {
    PieLeaderLabelLayer::GroupQueue left, right;
    m_layer.stackSides(context(), labels, left, right);
    m_right = right.size();
    m_rightGroups.clear();
    for (const auto& group : right) m_rightGroups.push_back(group->labels.size());
  }
  /// The mid angle below the centre line whose label's natural top lies at y.
  float angleForTop(int32_t top) {
    // The probe supplies the height of a label with the default text. It stays in m_labels but is
    // not handed to the stacking.
    SliceLeaderLabelView& probe = label(-0.1f, 0.1f);
    const int32_t height = probe.labelRect(context()).height();
    // y = 200 - sin(m) x 110 - h / 2 is the centre; the top is h / 2 above it.
    const double centre = top + height / 2;
    // Solves the formula for m: a height of 20 and a top of 250 give the centre 260 and asin(-70 /
    // 110), about -0.69. The quotient must stay within -1 and 1, which for that height means tops
    // from 70 to 290; beyond them the result is NaN.
    return static_cast<float>(std::asin((200.0 - height * 0.5 - centre) / 110.0));
  }

  PieLeaderLabelLayer m_layer{nullptr};
  std::size_t m_right = 0;
  std::vector<std::size_t> m_rightGroups;
};

TEST_F(LeaderStackingTest, OfFiftyRightHandLabelsOnlyTheFortyOfTheLargestSlicesStack) {
  std::vector<SliceLeaderLabelView*> labels;
  for (int i = 0; i < 50; ++i) {
    // Sweeps grow with i, all about the horizontal on the right.
    const float half = 0.001f * static_cast<float>(i + 1);
    labels.push_back(&label(-half, half));
  }
  stack(labels);
  std::size_t stacked = 0;
  for (std::size_t n : m_rightGroups) stacked += n;
  int hidden = 0;
  // Labels 0 to 9 have the narrowest sweeps, because the half sweep is 0.001 x (i + 1).
  for (int i = 0; i < 10; ++i) hidden += labels[static_cast<std::size_t>(i)]->isHidden() ? 1 : 0;
  EXPECT_EQ(hidden, 10) << "the ten smallest slices' labels take no part and draw nothing";
  std::size_t shown = 0;
  // Labels of the forty may be hidden as well when the column is full, so the groups are compared
  // with the number still shown and not with 40.
  for (int i = 10; i < 50; ++i) shown += labels[static_cast<std::size_t>(i)]->isHidden() ? 0 : 1;
  EXPECT_EQ(stacked, shown) << "every label of the forty is stacked or hidden for want of room";
  // Without this the test would pass even if nearly everything were hidden.
  EXPECT_GT(stacked, 1u);
}

TEST_F(LeaderStackingTest, AnOverlappedLowerLabelPushesTheEarlierOneUpWithinItsRoom) {
  struct Case {
    const char* name;
    int32_t roomAbove;
    bool laterHidden;
  };
  // The boxes overlap by 10 pixels, so the upper label has to rise by 10: 30 pixels of room allow
  // that and 5 do not.
  const Case cases[] = {{"room for the move", 30, false}, {"too little room", 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Destroys the labels of the previous case, so references to them must not be used beyond this
    // point.
    m_labels.clear();
    const float first = angleForTop(250);
    SliceLeaderLabelView& upper = label(first - 0.001f, first + 0.001f);
    const core::Rect r1 = upper.labelRect(context());
    const float second = angleForTop(r1.bottom - 10);
    SliceLeaderLabelView& lower = label(second - 0.001f, second + 0.001f);
    const core::Rect r2 = lower.labelRect(context());
    ASSERT_EQ(r1.bottom - r2.top, 10) << "the boxes overlap by 10 pixels";
    m_layer.setArea(core::Rect(0, r1.top - c.roomAbove, 600, 400));
    // The lower label is listed first, and still it is the upper one that gives way.
    stack({&lower, &upper});
    EXPECT_EQ(lower.isHidden(), c.laterHidden);
    if (c.laterHidden) {
      EXPECT_EQ(upper.labelRect(context()), r1) << "nothing moved";
      // The hidden label joins no group, so the upper one is left in a run of its own.
      EXPECT_EQ(m_rightGroups, std::vector<std::size_t>{1});
    } else {
      EXPECT_EQ(upper.labelRect(context()).top, r1.top - 10);
      EXPECT_EQ(lower.labelRect(context()), r2) << "the placed label itself never moves";
      EXPECT_EQ(m_rightGroups, std::vector<std::size_t>{2}) << "one run of both";
    }
  }
}

// The tops are 60 pixels apart, more than a label's height, so nothing overlaps: both labels stay
// in place and form two runs of one.
TEST_F(LeaderStackingTest, ALabelWhollyBelowTheLastRunStartsANewOne) {
  const float first = angleForTop(220);
  const float second = angleForTop(280);
  SliceLeaderLabelView& upper = label(first - 0.001f, first + 0.001f);
  SliceLeaderLabelView& lower = label(second - 0.001f, second + 0.001f);
  const core::Rect r1 = upper.labelRect(context());
  stack({&upper, &lower});
  EXPECT_EQ(m_rightGroups, (std::vector<std::size_t>{1, 1}));
  EXPECT_EQ(upper.labelRect(context()), r1);
  EXPECT_FALSE(lower.isHidden());
}

TEST_F(LeaderStackingTest, UpperLabelsPushTheEarlierOnesDown) {
  // Above the centre line the later label goes above and the earlier one moves down.
  SliceLeaderLabelView& probe = label(0.1f, 0.2f);
  const int32_t height = probe.labelRect(context()).height();
  // The height was copied out before, since the probe ends here.
  m_labels.clear();
  const float a = std::asin(static_cast<float>(40) / 110.0f);
  // The second label's offset is larger by the height less 6, so its box sits above the nearer one
  // and overlaps it by about 6 pixels. Rounding may change that by a pixel, hence the expected
  // move is taken from the rectangles.
  const float b = std::asin(static_cast<float>(40 + height - 6) / 110.0f);
  SliceLeaderLabelView& nearer = label(a - 0.001f, a + 0.001f);
  SliceLeaderLabelView& farther = label(b - 0.001f, b + 0.001f);
  const core::Rect rn = nearer.labelRect(context());
  const core::Rect rf = farther.labelRect(context());
  ASSERT_GT(rf.bottom, rn.top) << "they overlap";
  stack({&farther, &nearer});
  EXPECT_EQ(nearer.labelRect(context()).top, rn.top + (rf.bottom - rn.top));
  EXPECT_EQ(farther.labelRect(context()), rf);
  EXPECT_EQ(m_rightGroups, std::vector<std::size_t>{2});
}

// Label a lies level with the centre and b below it, so a decides the top and the room above, and
// b the bottom and the room below. A whole group can move no further than its tightest member.
TEST_F(LeaderStackingTest, AGroupTakesTheLeastRoomsAndTheExtremeEdges) {
  SliceLeaderLabelView& a = label(-0.1f, 0.1f);
  SliceLeaderLabelView& b = label(-0.6f, -0.5f);
  const std::shared_ptr<SliceLabelGroup> group = makeSliceLabelGroup({&a, &b}, context());
  ASSERT_EQ(group->labels.size(), 2u);
  EXPECT_EQ(group->top,
            static_cast<float>(std::min(a.labelRect(context()).top, b.labelRect(context()).top)));
  EXPECT_EQ(group->bottom, static_cast<float>(std::max(a.labelRect(context()).bottom,
                                                       b.labelRect(context()).bottom)));
  EXPECT_DOUBLE_EQ(group->minRoomAbove, std::min(a.roomAbove(context()), b.roomAbove(context())));
  EXPECT_DOUBLE_EQ(group->minRoomBelow, std::min(a.roomBelow(context()), b.roomBelow(context())));
  const std::shared_ptr<SliceLabelGroup> empty = makeSliceLabelGroup({}, context());
  // Infinity is the neutral start for a minimum: with no label nothing restricts the move.
  EXPECT_TRUE(std::isinf(empty->minRoomAbove));
}

/// Edge labels placed along the rims of slices one after another from the angle 0.
class EdgePlacementTest : public LeaderLabelTest {
 protected:
  // Works like label() but for text on the rim, without a leader style or limits. The fixture owns
  // the result in m_edges.
  SliceEdgeLabelView& edge(float start, float end, const char16_t* text) {
    m_edges.push_back(std::make_unique<SliceEdgeLabelView>(m_area.get(), nullptr));
    SliceEdgeLabelView& made = *m_edges.back();
    made.setText(tql::WString(text));
    made.setAnchor(SliceAnchor{300, 200, 0.0f, 100.0f, start, end, 1.0f});
    return made;
  }
  std::vector<std::unique_ptr<SliceEdgeLabelView>> m_edges;
};

TEST_F(EdgePlacementTest, OnlyAnEditedLabelWhoseTextRunsPastItsSliceIntoAPlacedOneGivesWay) {
  const char16_t* wide = u"123456789";
  SliceEdgeLabelView& first = edge(0.0f, 0.05f, u"1");
  // At radius 100 this slice has an arc of 5 pixels for nine characters, while the roomy one has
  // 1.5 x 100 = 150.
  SliceEdgeLabelView& crowded = edge(0.05f, 0.1f, wide);
  SliceEdgeLabelView& roomy = edge(1.0f, 2.5f, wide);
  SliceEdgeLabelView& unedited = edge(0.1f, 0.15f, wide);
  // Hidden beforehand, so that the check below proves that placing shows it again.
  unedited.hide();
  PieEdgeLabelLayer::placeAlongRims(context(), static_cast<int32_t>(LabelLocation::Edge),
                                    {&first, &crowded, &roomy}, {&unedited});
  EXPECT_FALSE(first.isHidden());
  EXPECT_TRUE(crowded.isHidden()) << "its text needs far more than its slice and meets the first";
  EXPECT_FALSE(roomy.isHidden()) << "alone on its arc";
  EXPECT_FALSE(unedited.isHidden()) << "unedited labels are shown and never hidden";

  PieEdgeLabelLayer::placeAlongRims(context(), static_cast<int32_t>(LabelLocation::Center),
                                    {&crowded}, {});
  // The label is still hidden from the first call, which shows that a location off the rim leaves
  // the state as it was.
  EXPECT_TRUE(crowded.isHidden()) << "off the rim nothing is placed";
}

TEST_F(EdgePlacementTest, TheBandLiesOutsideTheRimForEdgeAndInsideForEdgeInside) {
  m_area->setLocation(static_cast<int32_t>(LabelLocation::Edge));
  SliceEdgeLabelView& label = edge(0.0f, kPi / 2, u"42");
  int32_t h = 0;
  std::vector<ShapeElement*> elements;
  label.collectElements(context(), elements);
  m_paint.context.target->getFontHeight(label.textElement().font(), &h);
  // Field 2 of the geometry is the band's inner radius, field 4 its height, and fields 5 and 6 its
  // start and end angle.
  EXPECT_EQ(label.band().geometry()[2], 100.0f) << "Edge: the inner edge on the rim";
  EXPECT_EQ(label.band().geometry()[4], static_cast<float>(h));
  m_area->setLocation(static_cast<int32_t>(LabelLocation::EdgeInside));
  // The location changed behind a label that is already laid out, so it is invalidated before the
  // band is collected again.
  label.invalidate();
  label.collectElements(context(), elements);
  // One font height further in, the band's outer edge now lies on the rim.
  EXPECT_EQ(label.band().geometry()[2], 100.0f - h);
  ASSERT_GE(elements.size(), 4u);
  EXPECT_EQ(elements[0], &label.band().background());

  // The arc is 0.02 x 100 = 2 pixels long, so the text cannot fit and the box falls back to the
  // slice's own angles.
  SliceEdgeLabelView& tooLong = edge(0.0f, 0.02f, u"a text far longer than its slice");
  const BoxGeometry whole = tooLong.fitEdgeBox(context());
  EXPECT_EQ(whole[5], 0.0f) << "the whole arc when no narrower one holds the text";
  EXPECT_EQ(whole[6], 0.02f);
}

}  // namespace
}  // namespace chart
