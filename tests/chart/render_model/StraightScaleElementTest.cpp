/*
 * Lays out the scale elements of a points scale and a values scale on small plots and checks pixel
 * mapping, ticks, grid lines, labels, margins, markers, bands and hits. The fixture joins both
 * scales to one fake owner and attaches two fake series to each. pointsElement and valuesElement
 * set the side and the plot; settings are then changed on the scale or the owner, and collect or
 * requiredMargins runs the layout before label or line geometry is read. Expected numbers follow
 * from the plot, with the values running from 0 to 100 and the categories counted from 1.
 */
#include "render_model/ScaleElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "RenderModelTestSupport.h"
#include "ScaleTestSupport.h"
#include "render_model/HorizontalScaleElement.h"
#include "render_model/PointScale.h"
#include "render_model/ScaleMapping.h"
#include "render_model/ValueScale.h"
#include "render_model/VerticalScaleElement.h"

namespace chart {
namespace {

using test::FakeScaleOwner;
using test::FakeSeries;

std::vector<tql::WString> namesOf(const std::vector<std::u16string>& texts) {
  return std::vector<tql::WString>(texts.begin(), texts.end());
}

// The item indexes start at 0 while the scale's keys start at 1, so the label at key 2.0 stands
// for item 1.
std::vector<ChartItemRef> itemsFor(std::size_t n) {
  std::vector<ChartItemRef> items;
  for (std::size_t i = 0; i < n; ++i)
    items.push_back(ChartItemRef{ChartItemRef::Point, int64_t(i), 0});
  return items;
}

// A map iterates in ascending key order, so the result compares directly with a sorted list.
std::vector<double> keysOf(const std::map<double, std::shared_ptr<TextElement>>& labels) {
  std::vector<double> keys;
  for (const auto& [key, label] : labels) keys.push_back(key);
  return keys;
}

class StraightScaleElementTest : public ::testing::Test {
 protected:
  // The numbers 7 and 8 come back as series ids in the hits, and the first series' values 0 to 100
  // give the values scale its range.
  StraightScaleElementTest()
      : m_points(&m_owner, 0, 0),
        m_values(&m_owner, 1, 0),
        m_series(7, {0.0, 55.0, 100.0}),
        m_other(8, {1.0, 2.0, 3.0}) {
    m_owner.add(m_points);
    m_owner.add(m_values);
    for (FakeSeries* series : {&m_series, &m_other}) {
      series->points = &m_points;
      series->values = &m_values;
      m_points.attachSeries(series, 0);
      m_values.attachSeries(series, 1);
    }
    m_points.setScaleKind(ScaleView::kHorizontal);
    m_values.setScaleKind(ScaleView::kVertical);
  }

  /// The horizontal element of the points scale, at the bottom of plot.
  HorizontalScaleElement& pointsElement(const core::Rect& plot, std::size_t categories) {
    std::vector<std::u16string> texts;
    for (std::size_t i = 1; i <= categories; ++i)
      texts.push_back(u"P" + std::u16string(1, char16_t(u'0' + i % 10)));
    m_points.setCategories(namesOf(texts), itemsFor(categories));
    // The cast holds because the constructor made this scale horizontal. A second call changes the
    // categories and plot of the same element, which tests that keep an earlier reference rely on.
    auto& element = static_cast<HorizontalScaleElement&>(*m_points.drawElement());
    element.setSide(ScaleElement::kBottom);
    element.setPlotRect(plot);
    return element;
  }
  VerticalScaleElement& valuesElement(const core::Rect& plot) {
    auto& element = static_cast<VerticalScaleElement&>(*m_values.drawElement());
    element.setSide(ScaleElement::kLeft);
    element.setPlotRect(plot);
    return element;
  }
  std::vector<ShapeElement*> collect(ScaleElement& element) {
    return test::collectScaleShapes(element, m_paint.context);
  }

  FakeScaleOwner m_owner;
  PointScale m_points;
  ValueScale m_values;
  FakeSeries m_series;
  FakeSeries m_other;
  test::RecordingContext m_paint{core::Size(600, 400)};
};

TEST_F(StraightScaleElementTest, TheFactoryMakesTheElementOfTheKindOnce) {
  EXPECT_EQ(dynamic_cast<VerticalScaleElement*>(m_values.drawElement().get()) != nullptr, true);
  EXPECT_EQ(m_values.drawElement().get(), m_values.drawElement().get());
  // Changing the kind makes the next drawElement call answer an element of the other class. Kind 7
  // with 3D switched on still answers a horizontal one.
  m_values.setScaleKind(ScaleView::kHorizontal);
  EXPECT_NE(dynamic_cast<HorizontalScaleElement*>(m_values.drawElement().get()), nullptr);
  m_values.setScaleKind(7);
  m_values.set3D(true);
  EXPECT_NE(dynamic_cast<HorizontalScaleElement*>(m_values.drawElement().get()), nullptr);
}

TEST_F(StraightScaleElementTest, ValuesMapOntoThePlotAndDegenerateScalesOntoItsMiddle) {
  // A height of 200 carries the values 0 to 100, 2 pixels to a unit, so pixel 110 lies 100 below
  // the top and reads back as 50.
  VerticalScaleElement& vertical = valuesElement(core::Rect(50, 10, 350, 210));
  EXPECT_EQ(vertical.valueToCoordinate(0.0), 10.0f) << "the minimum at the top while not reversed";
  EXPECT_EQ(vertical.valueToCoordinate(100.0), 210.0f);
  EXPECT_DOUBLE_EQ(vertical.coordinateToValue(110.0f), 50.0);
  m_values.setReversed(true);
  EXPECT_EQ(vertical.valueToCoordinate(0.0), 210.0f);

  PointScale empty(&m_owner, 0, 0);
  empty.setScaleKind(ScaleView::kHorizontal);
  ScaleDrawElement& nothing = *empty.drawElement();
  nothing.setPlotRect(core::Rect(50, 10, 350, 210));
  // Without categories there is no range to divide by: values go to the middle, (50 + 350) / 2 =
  // 200, and the way back gives 0.
  EXPECT_EQ(nothing.valueToCoordinate(3.0), 200.0f) << "no range";
  EXPECT_EQ(nothing.coordinateToValue(75.0f), 0.0);
  vertical.setPlotRect(core::Rect(50, 10, 350, 10));
  EXPECT_EQ(vertical.valueToCoordinate(40.0), 10.0f) << "a plot of no height";
  EXPECT_EQ(vertical.coordinateToValue(10.0f), 0.0);
}

// A layout maps its points by the terms it read once: every value must land where the element
// itself puts it, on both kinds of scale, reversed, without a range and on a plot of no extent.
TEST_F(StraightScaleElementTest, AMappingReadOnceMapsEveryValueAsTheElementDoes) {
  PointScale empty(&m_owner, 0, 0);
  empty.setScaleKind(ScaleView::kHorizontal);
  empty.drawElement()->setPlotRect(core::Rect(50, 10, 350, 210));
  struct Case {
    const char* name;
    ScaleView* scale;
    core::Rect plot;
    bool reversed;
  };
  pointsElement(core::Rect(0, 0, 1000, 100), 3);
  valuesElement(core::Rect(0, 0, 1000, 100));
  const Case cases[] = {
      {"values", &m_values, core::Rect(50, 10, 350, 217), false},
      {"values reversed", &m_values, core::Rect(50, 10, 350, 217), true},
      {"points", &m_points, core::Rect(13, 0, 1613, 900), false},
      {"points reversed", &m_points, core::Rect(13, 0, 1613, 900), true},
      {"no range", &empty, core::Rect(50, 10, 351, 210), false},
      {"plot of no height", &m_values, core::Rect(50, 10, 350, 10), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.scale->setReversed(c.reversed);
    ScaleDrawElement& element = *c.scale->drawElement();
    element.setPlotRect(c.plot);
    const std::optional<ScaleMapping> mapping = ScaleMapping::of(c.scale);
    ASSERT_TRUE(mapping && mapping->linear);
    // The values reach far past both ends of the range, beyond what a float can hold, and down to
    // the smallest positive double, and signed zero is included.
    for (double value :
         {0.0, -0.0, 0.1, 1.0 / 3.0, 2.5, 55.0, 99.99, 100.0, -1e5, 1e7, 1e300, -1e300, 4.9e-324}) {
      SCOPED_TRACE(value);
      EXPECT_EQ(mapping->valueToPixel(value), element.valueToCoordinate(value));
    }
  }
}

// Category 2 of 3 lies at x = 100 and value 20 at y = 20; lines are shifted by half a pixel, to
// 99.5 and 19.5. Locations 0 and 1 draw the 4 pixel tick outwards, 2 inwards, 3 across the axis
// line, and 4 gives it no length.
TEST_F(StraightScaleElementTest, TickMarksFollowTheMarkLocation) {
  struct Case {
    int32_t marks;
    PathGeometry bottomTick;
    PathGeometry leftTick;
  };
  const Case cases[] = {
      {0, {99.5, 100, 99.5, 104}, {0, 19.5, -4, 19.5}},
      {1, {99.5, 100, 99.5, 104}, {0, 19.5, -4, 19.5}},
      {2, {99.5, 100, 99.5, 96}, {0, 19.5, 4, 19.5}},
      {3, {99.5, 96, 99.5, 104}, {-4, 19.5, 4, 19.5}},
      {4, {99.5, 100, 99.5, 100}, {0, 19.5, 0, 19.5}},
  };
  HorizontalScaleElement& bottom = pointsElement(core::Rect(0, 0, 200, 100), 3);
  VerticalScaleElement& left = valuesElement(core::Rect(0, 0, 200, 100));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marks);
    m_owner.scale(ScaleSettingsRole::Points).setScaleMarkLocation(c.marks);
    m_owner.scale(ScaleSettingsRole::Values).setScaleMarkLocation(c.marks);
    bottom.setAreaRect(core::Rect());
    left.setAreaRect(core::Rect());
    collect(bottom);
    collect(left);
    EXPECT_EQ(bottom.tickLines().at(2.0)->tick.geometry(), c.bottomTick);
    EXPECT_EQ(left.tickLines().at(20.0)->tick.geometry(), c.leftTick);
  }
  EXPECT_EQ(bottom.tickLines().at(2.0)->grid.geometry(), (PathGeometry{99.5, 100, 99.5, 0}));
  EXPECT_EQ(bottom.axisLine().geometry(), (PathGeometry{0, 99.5, 200, 99.5}));
}

// With slots, one category fills the plot from 0 to 200. A tick line marks the end of its
// category's slot, so the start of the range needs the separate edge lines.
TEST_F(StraightScaleElementTest, LinesRunBetweenSlotsWhenPointsOccupyThem) {
  m_points.setPointPlacement(ScaleView::kSlotPlacement);
  HorizontalScaleElement& element = pointsElement(core::Rect(0, 0, 200, 100), 1);
  collect(element);
  EXPECT_EQ(element.edgeLines().grid.geometry(), (PathGeometry{-0.5, 100, -0.5, 0}))
      << "the range's start";
  EXPECT_EQ(element.tickLines().at(1.0)->grid.geometry(), (PathGeometry{199.5, 100, 199.5, 0}))
      << "its end";

  // Placement 2 puts the categories on the ticks themselves, so category 1 lies at the left edge
  // of the plot and its own line covers it.
  m_points.setPointPlacement(2);
  m_points.reset();
  element.setAreaRect(core::Rect());
  pointsElement(core::Rect(0, 0, 300, 100), 3);
  collect(element);
  EXPECT_EQ(element.edgeLines().grid.drawStyle(), DrawStyle())
      << "without slots the edge lines never show";
  EXPECT_EQ(element.tickLines().at(1.0)->grid.geometry(), (PathGeometry{-0.5, 100, -0.5, 0}));
}

// A value label is collected with its text although isVisible is false, while a category label is
// visible and carries its point's item. The checked z values rise from 1000 for the grid through
// 14000 for the axis line to 16000 for the labels.
TEST_F(StraightScaleElementTest,
       ValueLabelsShowTheirTextButAnswerNoHitsAndCategoryLabelsStandForTheirItems) {
  VerticalScaleElement& values = valuesElement(core::Rect(40, 0, 240, 100));
  HorizontalScaleElement& points = pointsElement(core::Rect(40, 0, 240, 100), 3);
  std::vector<ShapeElement*> shapes = collect(values);
  const TextElement& twenty = *values.labels().at(20.0);
  EXPECT_EQ(twenty.text(), tql::WString(u"20"));
  EXPECT_FALSE(twenty.isVisible());
  EXPECT_EQ(twenty.zValue(), 16000.0f);
  EXPECT_NE(std::find(shapes.begin(), shapes.end(), &twenty), shapes.end());
  collect(points);
  const TextElement& second = *points.labels().at(2.0);
  EXPECT_TRUE(second.isVisible());
  EXPECT_EQ(second.itemRef(), (ChartItemRef{ChartItemRef::Point, 1, 0}));
  EXPECT_EQ(values.axisLine().zValue(), 14000.0f);
  EXPECT_EQ(values.tickLines().at(20.0)->grid.zValue(), 1000.0f);
}

TEST_F(StraightScaleElementTest, ThinningKeepsEveryStepThLabel) {
  HorizontalScaleElement& element = pointsElement(core::Rect(0, 0, 600, 100), 7);
  // The labels must exist before they can be thinned. Step 3 keeps the first key and then counts
  // on by 3: 1, 4, 7.
  element.rebuild();
  element.thinLabels(3);
  EXPECT_EQ(keysOf(element.labels()), (std::vector<double>{1, 4, 7}));
}

TEST_F(StraightScaleElementTest, LabelAnglesAreNormalized) {
  // One turn is added to -90, and a full turn either way becomes 0, but 720 comes back unchanged:
  // the result is not a remainder and can exceed 360.
  const std::pair<double, double> cases[] = {{-90, 270}, {360, 0}, {720, 720}, {45, 45}, {-360, 0}};
  for (const auto& [given, normalized] : cases) {
    SCOPED_TRACE(given);
    EXPECT_EQ(ScaleElement::normalizeLabelAngle(given), normalized);
  }
}

TEST_F(StraightScaleElementTest, CrowdedCategoryLabelsTurnTo45Or90DegreesOrAreThinned) {
  const std::u16string wide = u"WWWWWWWWWWWW";
  m_points.setCategories(namesOf({wide, wide, wide}), itemsFor(3));
  auto& element = static_cast<HorizontalScaleElement&>(*m_points.drawElement());
  element.setSide(ScaleElement::kBottom);
  element.setPlotRect(core::Rect(0, 0, 100, 100));
  element.applyLabelFont(m_paint.context);
  const core::Size size = element.measureLabel(tql::WString(wide), m_paint.context.target);
  ASSERT_GT(size.width, 2 * size.height) << "the test needs labels much wider than high";
  struct Case {
    const char* name;
    int32_t orientation;
    int32_t spacing;
    double angle;
    std::size_t labels;
  };
  // The labels sit at the ends and the middle of a plot 2 * spacing wide, so spacing is the
  // distance between neighbours. As the width exceeds twice the height, (width + 2 * height) / 2
  // is less than a label's width, which makes labels overlap while flat. At 3/4 of the width,
  // dropping the middle label leaves 1.5 widths between the other two.
  const Case cases[] = {
      {"apart at 0 degrees", 2, size.width + 2, 0.0, 3},
      {"overlapping, apart at 45", 2, (size.width + 2 * size.height) / 2, 45.0, 3},
      {"colliding even at 45", 2, size.height, 90.0, 3},
      {"held horizontal and thinned", 0, (3 * size.width) / 4, 0.0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_owner.scale(ScaleSettingsRole::Points).setLabelOrientation(c.orientation);
    element.setPlotRect(core::Rect(0, 0, 2 * c.spacing, 100));
    // Measuring the margins is also what picks the angle and thins the labels, so both are read
    // after it.
    element.requiredMargins(m_paint.context);
    EXPECT_EQ(element.labelAngle(), c.angle);
    EXPECT_EQ(element.labels().size(), c.labels);
  }
}

TEST_F(StraightScaleElementTest, MarginsNeedAVisibleScaleAndAPlot) {
  HorizontalScaleElement& element = pointsElement(core::Rect(0, 0, 200, 0), 3);
  EXPECT_EQ(element.requiredMargins(m_paint.context), core::Rect());
  element.setPlotRect(core::Rect(0, 0, 200, 100));
  const core::Rect margins = element.requiredMargins(m_paint.context);
  EXPECT_GT(margins.bottom, 4) << "labels and gap below";
  m_owner.scale(ScaleSettingsRole::Points).setShowInChart(2);
  EXPECT_EQ(element.requiredMargins(m_paint.context), core::Rect());
}

TEST_F(StraightScaleElementTest, AHitOnThePointsScaleAnswersTheCategorysItems) {
  HorizontalScaleElement& element = pointsElement(core::Rect(0, 0, 200, 100), 3);
  HitTestResult hit;
  // Categories lie at 0, 100 and 200, so 151 is just nearer to the third, whose index is 2. The
  // hits name that point in both series, in the order they were attached.
  element.hitTestScale(PointF(151.0f, 50.0f), hit);
  ASSERT_EQ(hit.hits.size(), 2u);
  EXPECT_EQ(hit.hits[0].item, (ChartItemRef{ChartItemRef::Value, 7, 2}));
  EXPECT_EQ(hit.hits[1].item, (ChartItemRef{ChartItemRef::Value, 8, 2}));
  EXPECT_EQ(hit.anchor, core::Rect(200, 50, 200, 50)) << "at the nearest category";
  // The right and bottom edges of the plot, 200 and 100, count as outside.
  for (const PointF& outside :
       {PointF(200.0f, 50.0f), PointF(50.0f, 100.0f), PointF(-1.0f, 5.0f)}) {
    HitTestResult none;
    element.hitTestScale(outside, none);
    EXPECT_TRUE(none.hits.empty());
  }
  HitTestResult onValues;
  valuesElement(core::Rect(0, 0, 200, 100)).hitTestScale(PointF(95.0f, 50.0f), onValues);
  EXPECT_TRUE(onValues.hits.empty()) << "a values scale has no categories";
}

TEST_F(StraightScaleElementTest, TheMarkerShowsOnlyInsideTheRange) {
  VerticalScaleElement& element = valuesElement(core::Rect(40, 0, 240, 100));
  element.showMarker(140.0, tql::WString(u"140"));
  EXPECT_EQ(element.marker(), nullptr);
  // Both ends of the range count as inside, while 140 above left no marker behind. The checks
  // below see the last value, 100.
  for (double value : {0.0, 100.0}) {
    element.showMarker(value, tql::WString(u"edge"));
    ASSERT_NE(element.marker(), nullptr);
  }
  std::vector<ShapeElement*> shapes = collect(element);
  EXPECT_NE(std::find(shapes.begin(), shapes.end(), element.marker()), shapes.end());
  EXPECT_EQ(element.marker()->zValue(), 19000.0f) << "a line at a value";
  EXPECT_EQ(element.marker()->geometry(), (ParamGeometry{40, 100, 235, 100, 0}))
      << "stopping 5 short of the far edge";
  // Hiding clears the style and keeps the marker object, so marker() still answers it.
  element.hideMarker(true);
  EXPECT_EQ(element.marker()->drawStyle(), DrawStyle());
}

TEST_F(StraightScaleElementTest, HighlightBandsCoverTheirStretch) {
  VerticalScaleElement& element = valuesElement(core::Rect(40, 0, 240, 100));
  // The layout comes first; setBands then builds the bands on its own, with no further collect
  // before they are read. One unit is one pixel here, so 20 to 60 covers y = 20 to 60 across the
  // plot.
  collect(element);
  m_values.setBands({{20.0, 60.0}});
  ASSERT_EQ(element.highlightBands().size(), 1u);
  EXPECT_EQ(element.highlightBands()[0]->geometry(), (ParamGeometry{40, 20, 240, 60, 0}));
  EXPECT_EQ(element.highlightBands()[0]->zValue(), 3999.0f);
  EXPECT_EQ(element.highlightBands()[0]->drawStyle(), fillStyle(0x14000000u));
}

TEST_F(StraightScaleElementTest, UnturnedLabelsSitBesideTheAxisCentredOnTheirTick) {
  HorizontalScaleElement& bottom = pointsElement(core::Rect(0, 0, 300, 100), 3);
  const core::Rect margins = bottom.requiredMargins(m_paint.context);
  collect(bottom);
  const TextElement& label = *bottom.labels().at(2.0);
  const core::Size size = bottom.measureLabel(label.text(), m_paint.context.target);
  const double w = size.width;
  const double h = size.height;
  const std::vector<double>& box = label.geometry().values;
  ASSERT_EQ(box.size(), 4u);
  // The box starts three quarters of the height less half of it below the gap's end at 104. With a
  // height of 12 that is 104 + 9 - 6 = 107 to 119, and the bottom margin is 119 - 104 + 4 = 19.
  const double top = 104.0 + 0.75 * h - size.height / 2;
  EXPECT_NEAR(box[0], 150.0 - size.width / 2, 1e-3);
  EXPECT_NEAR(box[1], top, 1e-3) << "just below the gap under the axis";
  EXPECT_NEAR(box[2], 150.0 - size.width / 2 + w + size.height / 2, 1e-3);
  EXPECT_NEAR(box[3], top + h, 1e-3);
  EXPECT_EQ(margins.bottom, std::lround(top + h - 104.0) + 4) << "the labels' room and the gap";
  EXPECT_EQ(margins.top, 4);

  VerticalScaleElement& left = valuesElement(core::Rect(100, 0, 300, 100));
  collect(left);
  const TextElement& twenty = *left.labels().at(20.0);
  const core::Size s = left.measureLabel(twenty.text(), m_paint.context.target);
  // The gap of 4 ends at 96, and a quarter of the text height is left free beyond it. The box is
  // centred on y = 20: a height of 12 puts its top at 20 + 6 - 12 = 14.
  const double x0 = 96.0 - 0.25 * s.height;
  const std::vector<double>& vbox = twenty.geometry().values;
  ASSERT_EQ(vbox.size(), 4u);
  EXPECT_NEAR(vbox[0], x0 - s.width, 1e-3) << "ending at the gap left of the axis";
  EXPECT_NEAR(vbox[1], 20.0 + s.height / 2 - s.height, 1e-3);
}

// The drawing target turns a box's text about the box's centre: a turned label's text, turned
// so, ends at its tick and lies in the room below the axis that the margins measured.
TEST_F(StraightScaleElementTest, TurnedLabelsAreDrawnInTheRoomTheirMarginsMeasured) {
  struct Case {
    const char* name;
    int32_t orientation;
    int32_t angle;
  };
  const Case cases[] = {{"vertical", 1, 90}, {"at 45 degrees", 3, 45}, {"at 30 degrees", 3, 30}};
  constexpr double kAxis = 100.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HorizontalScaleElement& bottom = pointsElement(core::Rect(0, 0, 300, 100), 3);
    m_owner.scale(ScaleSettingsRole::Points).setLabelOrientation(c.orientation);
    m_owner.scale(ScaleSettingsRole::Points).setLabelAngle(core::Numeric(c.angle));
    const core::Rect margins = bottom.requiredMargins(m_paint.context);
    collect(bottom);
    ASSERT_EQ(bottom.labelAngle(), c.angle);
    for (const auto& [value, label] : bottom.labels()) {
      SCOPED_TRACE(value);
      const core::Size size = bottom.measureLabel(label->text(), m_paint.context.target);
      const std::vector<double>& box = label->geometry().values;
      ASSERT_EQ(box.size(), 4u);
      // The text fills the box's left part, size wide; the box turns about its centre.
      const double angle = -label->geometry().angle;
      const double cx = (box[0] + box[2]) / 2, cy = (box[1] + box[3]) / 2;
      // The start values lie beyond the plot's coordinates, so the first corner replaces both.
      // endX follows the highest corner, which belongs to the end of the text that should meet the
      // tick.
      double upper = 1e9, lower = -1e9, endX = 0;
      for (const auto& [x, y] :
           {std::pair{box[0], box[1]}, std::pair{box[0] + size.width, box[1]},
            std::pair{box[0] + size.width, box[3]}, std::pair{box[0], box[3]}}) {
        const double tx = cx + (x - cx) * std::cos(angle) - (y - cy) * std::sin(angle);
        const double ty = cy + (x - cx) * std::sin(angle) + (y - cy) * std::cos(angle);
        if (ty < upper) {
          upper = ty;
          endX = tx;
        }
        lower = std::max(lower, ty);
      }
      EXPECT_GE(upper, kAxis - 1.0) << "below the axis";
      EXPECT_LE(lower, kAxis + margins.bottom + 1.0) << "within the measured room";
      // The highest corner lies beside the middle of the text's end, so the tick is met to within
      // one text height.
      EXPECT_NEAR(endX, bottom.valueToCoordinate(value), size.height)
          << "its upper end at the tick";
    }
  }
}

TEST_F(StraightScaleElementTest, RemappedCategoriesKeepTheirLabelsAndLines) {
  HorizontalScaleElement& element = pointsElement(core::Rect(0, 0, 300, 100), 3);
  collect(element);
  TextElement* second = element.labels().at(2.0).get();
  LinePair* third = element.tickLines().at(3.0).get();
  // Entry k names the old index that moves to k: old key 2 becomes key 1, key 3 stays, and -1
  // makes key 2 a new category. The addresses taken above show that shapes are moved and not
  // rebuilt.
  m_points.passToElement({1, -1, 2});
  EXPECT_EQ(element.labels().at(1.0).get(), second);
  EXPECT_EQ(element.tickLines().at(3.0).get(), third);
  EXPECT_FALSE(element.labels().contains(2.0)) << "a new category gets new shapes";
  VerticalScaleElement& values = valuesElement(core::Rect(0, 0, 300, 100));
  collect(values);
  const std::vector<double> keys = keysOf(values.labels());
  values.remapPoints({0});
  EXPECT_EQ(keysOf(values.labels()), keys) << "a values scale ignores remapping";
}

TEST_F(StraightScaleElementTest,
       AVerticalScalesTitleIsALabelTurnedUpTheScaleAndTakesItsTurnedWidth) {
  IChartScale& scale = m_owner.scale(ScaleSettingsRole::Values);
  // Setting 1 gives the margin without a title and 2 shows it, so the difference is the room the
  // title takes: its turned width, with the text's length now its height.
  scale.setShowTitle(1);
  VerticalScaleElement& element = valuesElement(core::Rect(100, 0, 300, 100));
  const int32_t untitled = element.requiredMargins(m_paint.context).left;
  scale.setShowTitle(2);
  scale.setTitleTextString(tql::WString(u"Amount"));
  const int32_t titled = element.requiredMargins(m_paint.context).left;
  const core::Size turned = element.measureTitle(m_paint.context);
  EXPECT_LT(turned.width, turned.height) << "the text runs up the scale";
  EXPECT_EQ(titled - untitled, turned.width);
  EXPECT_FLOAT_EQ(element.title().textAngle(), static_cast<float>(-1.5707963267948966));

  const std::vector<ShapeElement*> shapes = collect(element);
  EXPECT_NE(std::find(shapes.begin(), shapes.end(), &element.title().textElement()), shapes.end());
  EXPECT_EQ(element.title().text(), tql::WString(u"Amount"));
}

TEST_F(StraightScaleElementTest, TheMarkerLabelIsMovedBackIntoTheArea) {
  HorizontalScaleElement& element = pointsElement(core::Rect(0, 0, 300, 100), 3);
  element.setSide(ScaleElement::kTop);
  // The area is set before the layout, which uses it to limit the label. The plot's top edge is
  // also the area's, so a label above it would start at a negative y.
  m_paint.context.area = core::Rect(0, 0, 600, 400);
  element.showMarker(2.0, tql::WString(u"Two"));
  collect(element);
  ASSERT_NE(element.markerLabel(), nullptr);
  EXPECT_EQ(element.markerLabel()->limits().top, 0)
      << "above the plot's top edge it would leave the area: moved down";
  EXPECT_EQ(element.markerLabel()->text(), tql::WString(u"Two"));
}

}  // namespace
}  // namespace chart
