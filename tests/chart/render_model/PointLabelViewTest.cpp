/*
 * Checks how a point's label is placed, measured, laid out and hidden, driven through a label area
 * object that holds its settings. The label reads location, orientation and marker from that area,
 * while text, limits and anchor are set on the label itself. Collecting the elements prepares the
 * label; a change that matters, or hiding it, takes that state away until the next collection, and
 * many checks watch isPrepared() for this. Labels that look for empty space take a second step:
 * they are put in a shared set while being collected and get their place when the set is worked
 * through.
 */
#include "render_model/PointLabelView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RenderModelTestSupport.h"
#include "render_model/FreeSpaceLabelSet.h"
#include "render_model/RectShape.h"
#include "render_model/ViewContext.h"
#include "script/ChartLabelAreaObject.h"

namespace chart {
namespace {

// The order of the members matters. The area and the context exist before the label that is built
// on them, and the free space set comes first so that it outlives the context that may point to
// it.
class PointLabelViewTest : public ::testing::Test {
 protected:
  PointLabelViewTest() : m_area(createLabelAreaObject()), m_label(m_area.get(), &m_context) {
    m_area->setLocation(static_cast<int32_t>(LabelLocation::Center));
    m_area->setOrientation(0);
    m_area->setMarker(0);
  }

  FreeSpaceLabelSet m_freeSpace;
  ViewContext m_context;
  com::ComPtr<IChartLabelArea> m_area;
  PointLabelView m_label;
  test::RecordingContext m_paint;
};

TEST_F(PointLabelViewTest, TheLocationGivesTheCentreBeforeClamping) {
  // Odd sides make the rounding visible. Half the width as a specified left is 50.5 and rounds to
  // 51, whereas the centre of the limits comes out as 50 and 25. Anchors round halves away from
  // zero: 10.5 gives 11 and -2.5 gives -3.
  m_label.setLimits(core::Rect(0, 0, 101, 51));
  struct Case {
    const char* name;
    LabelLocation location;
    PointF anchor;
    core::Point expected;
  };
  const std::vector<Case> cases = {
      {"left and top specified", LabelLocation::LeftAndTopSpecified, PointF(0, 0),
       core::Point(51, 0)},
      {"centre of the limits while unanchored", LabelLocation::Center, PointF(0, 0),
       core::Point(50, 25)},
      {"the anchor, rounded", LabelLocation::Center, PointF(10.5f, -2.5f), core::Point(11, -3)},
      {"edge: the anchor's x on the top edge", LabelLocation::Edge, PointF(30.0f, 40.0f),
       core::Point(30, 0)},
      {"right bottom corner", LabelLocation::RightBottom, PointF(30.0f, 40.0f),
       core::Point(101, 51)},
  };
  m_area->setLeft(core::Numeric(0.5));
  m_area->setTop(core::Numeric(0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_area->setLocation(static_cast<int32_t>(c.location));
    m_label.setAnchorPoint(c.anchor);
    EXPECT_EQ(m_label.placementPoint(), c.expected);
  }
  // Clamping then moves the top-edge point down by half the label's height.
  m_area->setLocation(static_cast<int32_t>(LabelLocation::LeftAndTopSpecified));
  // The point is the centre of the box and is changed in place. A box 20 wide around 51 runs from
  // 41 to 61 and fits, so x stays; 10 high around 0 would begin at -5, so y becomes 5.
  core::Point p = m_label.placementPoint();
  PointLabelView::clampToRect(p, core::Size(20, 10), m_label.limits());
  EXPECT_EQ(p, core::Point(51, 5));
}

TEST_F(PointLabelViewTest, AFixedAnchorWinsOverTheLocation) {
  m_label.setLimits(core::Rect(0, 0, 100, 100));
  m_label.setAnchorPoint(PointF(2.5f, 60.5f));
  m_label.setAnchorPointFixed(true);
  // A fixed anchor is rounded but not clamped: a box 10 wide around 3 begins at -2, outside the
  // limits, where clamping would have moved the centre to 5.
  EXPECT_EQ(m_label.position(m_paint.context, core::Size(10, 10)), core::Point(3, 61));
}

TEST_F(PointLabelViewTest, ClampingKeepsTheBoxInsideOrPinsItsTopLeft) {
  core::Point p(5, 5);
  PointLabelView::clampToRect(p, core::Size(30, 10), core::Rect(0, 0, 20, 20));
  // Half of 30 is 15, so the box runs from 0 to 30 and sticks out on the right only. Vertically 10
  // fits into 20, and y keeps its 5.
  EXPECT_EQ(p, core::Point(15, 5)) << "wider than the rectangle: the left edge on its left edge";
}

TEST_F(PointLabelViewTest, TheOrientationTurnsTheMeasuredBox) {
  m_label.setText(tql::WString(u"Q1"));
  const core::Size flat = m_label.measure(m_paint.context, core::kEmptySize).box;
  ASSERT_GT(flat.width, 0);
  m_area->setOrientation(3);
  // The area takes degrees and the label answers in radians with the sign turned round: 90 becomes
  // minus half of pi.
  m_area->setAngle(core::Numeric(90));
  EXPECT_FLOAT_EQ(m_label.textAngle(), -1.5707964f);
  const PointLabelView::Measure turned = m_label.measure(m_paint.context, core::kEmptySize);
  EXPECT_EQ(turned.box, flat);
  // The box keeps its unturned size; only the turned size swaps the sides, each one pixel larger
  // than the exact quarter turn. An empty room sets no limit, while a real one cuts both sides
  // down to it.
  EXPECT_EQ(turned.turned, core::Size(flat.height + 1, flat.width + 1));
  EXPECT_EQ(m_label.measure(m_paint.context, core::Size(5, 5)).turned, core::Size(5, 5))
      << "limited to the room";
}

TEST_F(PointLabelViewTest, AHeldMeasurementIsAnsweredOnlyForWhatItWasMadeFor) {
  m_label.setText(tql::WString(u"Q1"));
  const PointLabelView::Measure plain = m_label.measure(m_paint.context, core::kEmptySize);
  // Held from here on, an earlier answer may be given again, but only if text and room are the
  // same as when it was made.
  m_label.holdMeasurement(true);
  EXPECT_EQ(m_label.measure(m_paint.context, core::kEmptySize).box, plain.box);
  m_label.setText(tql::WString(u"Quarter 1"));
  const core::Size longer = m_label.measure(m_paint.context, core::kEmptySize).box;
  EXPECT_GT(longer.width, plain.box.width) << "a new text is measured";
  m_area->setOrientation(3);
  m_area->setAngle(core::Numeric(90));
  EXPECT_EQ(m_label.measure(m_paint.context, core::Size(5, 5)).turned, core::Size(5, 5))
      << "another room is measured";
  // Text and room are again those of the first measurement, so the extra width can come only from
  // the marker. The hold is released before measuring so that an older answer cannot stand in.
  m_label.setText(tql::WString(u"Q1"));
  m_area->setOrientation(0);
  m_area->setMarker(1);
  m_label.holdMeasurement(false);
  const PointLabelView::Measure marked = m_label.measure(m_paint.context, core::kEmptySize);
  EXPECT_GT(marked.box.width, plain.box.width) << "released, the label is measured again";
  EXPECT_GT(marked.marker.width, 0);
}

TEST(PointLabelTurn, AQuarterTurnOfAHundredByTwentyBoxMeasuresTwentyOneByAHundredAndOne) {
  EXPECT_EQ(PointLabelView::turnedSize(core::Size(100, 20), -1.5707964f, core::kEmptySize),
            core::Size(21, 101));
}

TEST_F(PointLabelViewTest, AnEmptyTextGivesNoElementsAndHidingTwiceChangesNothing) {
  std::vector<ShapeElement*> elements;
  m_label.collectElements(m_paint.context, elements);
  EXPECT_TRUE(elements.empty());
  m_label.setText(tql::WString(u"12"));
  m_label.setLimits(core::Rect(0, 0, 200, 100));
  m_label.collectElements(m_paint.context, elements);
  // Collecting appends to the vector, which is never cleared here. The count is right because the
  // empty label added nothing.
  EXPECT_EQ(elements.size(), 4u) << "background, frame, marker, text";
  EXPECT_TRUE(m_label.isPrepared());
  m_label.hide();
  EXPECT_FALSE(m_label.isPrepared());
  m_label.collectElements(m_paint.context, elements);
  // Collecting prepares a hidden label too, so the second hide() starts from a prepared state and
  // would show up if it invalidated.
  ASSERT_TRUE(m_label.isPrepared());
  m_label.hide();
  EXPECT_TRUE(m_label.isPrepared()) << "hiding a hidden label does not lay it out again";
}

TEST_F(PointLabelViewTest, AnEmptySpaceLabelTakesTheFirstFreePlaceAmongTheElementsUnderIt) {
  FreeSpaceLabelSet& freeSpace = m_freeSpace;
  // Set before the label is collected, since that is when it enters the set.
  m_context.setFreeSpaceLabels(&freeSpace);
  m_area->setLocation(static_cast<int32_t>(LabelLocation::EmptySpace));
  m_label.setText(tql::WString(u"12"));
  m_label.setLimits(core::Rect(0, 0, 200, 100));
  std::vector<ShapeElement*> elements;
  m_label.collectElements(m_paint.context, elements);
  ASSERT_TRUE(freeSpace.contains(&m_label));

  RectShape column;
  column.setHitTestable(true);
  // Covers x from 0 to 100 over the full height of limits 200 wide, which leaves only the right
  // half free.
  column.setGeometry(ParamGeometry{0, 0, 100, 100, 0});
  const core::Size size = m_label.measure(m_paint.context, m_label.limits().size()).turned;
  // The label's own background is in the list after the column, so the column counts as lying
  // under it. Once placed, the label leaves the set.
  freeSpace.placeAll(m_paint.context, {&column, &m_label.frame().background()});
  EXPECT_FALSE(freeSpace.contains(&m_label));
  const ParamGeometry box = m_label.frame().background().geometry();
  EXPECT_GE(box[0], 100.0f) << "right of the column that covers the left half";
  EXPECT_EQ(box[2] - box[0],
            static_cast<float>(m_label.measure(m_paint.context, core::kEmptySize).box.width));
  EXPECT_GT(size.width, 0);
}

TEST_F(PointLabelViewTest, SettersInvalidateOnlyOnAChange) {
  m_label.setText(tql::WString(u"12"));
  m_label.setLimits(core::Rect(0, 0, 200, 100));
  struct Case {
    const char* name;
    void (*change)(PointLabelView&);
    bool invalidates;
  };
  // The cases run in this order on one label and each keeps what the former ones set. The same
  // angle has to come before NaN: afterwards, setting the label's own angle again would count as a
  // change. A move by exactly the epsilon already counts, a smaller one does not.
  const Case cases[] = {
      {"no label area", [](PointLabelView& l) { l.setLabelArea(nullptr); }, false},
      {"anchor within the epsilon",
       [](PointLabelView& l) { l.setAnchorPoint(PointF(1e-8f, 0.0f)); }, false},
      {"anchor moved by the epsilon",
       [](PointLabelView& l) { l.setAnchorPoint(PointF(0.0f, kGeometryEpsilon)); }, true},
      {"the same angle", [](PointLabelView& l) { l.setAngle(l.angle()); }, false},
      {"NaN angle", [](PointLabelView& l) { l.setAngle(std::nan("")); }, true},
      {"fixing the anchor", [](PointLabelView& l) { l.setAnchorPointFixed(true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ShapeElement*> elements;
    // Prepares the label again after a case that invalidated it, so each change is judged from the
    // same starting state.
    m_label.collectElements(m_paint.context, elements);
    ASSERT_TRUE(m_label.isPrepared());
    c.change(m_label);
    EXPECT_EQ(m_label.isPrepared(), !c.invalidates);
  }
  EXPECT_TRUE(std::isnan(m_label.angle()));
  m_label.setAngle(std::nan(""));
  EXPECT_FALSE(m_label.isPrepared()) << "NaN never equals";
}

TEST_F(PointLabelViewTest, TheMarkerFollowsTheLabelAreaAndAHiddenLabelsDrawsNothing) {
  m_label.setText(tql::WString(u"12"));
  m_label.setLimits(core::Rect(0, 0, 200, 100));
  struct Case {
    int32_t marker;
    int32_t expected;
  };
  // Marker 3 maps to a fixed shape, while 4 and 5 pass on what the area reports, so those
  // expectations are read from the area and not written as numbers.
  const Case cases[] = {
      {3, QuadShape::Diamond}, {4, m_area->ownerCode()}, {5, m_area->autoMarkerType()}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marker);
    m_area->setMarker(c.marker);
    // The marker is changed on the area, not through a setter of the label, so the label prepared
    // in the case before is invalidated by hand.
    m_label.invalidate();
    std::vector<ShapeElement*> elements;
    m_label.collectElements(m_paint.context, elements);
    EXPECT_EQ(m_label.marker().markerKind(), c.expected);
  }
  m_area->setMarker(3);
  m_label.invalidate();
  std::vector<ShapeElement*> elements;
  m_label.collectElements(m_paint.context, elements);
  m_label.hide();
  m_label.collectElements(m_paint.context, elements);
  EXPECT_EQ(m_label.marker().markerKind(), QuadShape::Diamond) << "the kind stays";
  // A hidden marker keeps its kind and vanishes through a style that neither fills nor strokes.
  EXPECT_FALSE(m_label.marker().drawStyle().fills());
  EXPECT_FALSE(m_label.marker().drawStyle().strokes());
}

}  // namespace
}  // namespace chart
