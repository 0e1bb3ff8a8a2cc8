/*
 * Checks where reference lines and bands land on a points scale and a values scale, which labels,
 * z values and item references they carry, and how a reference value turns into a number on a
 * scale. The fixture hands its two collections to a fake owner that both scales share, and laidOut
 * takes a scale's element through layout, after which the element holds one view per item in the
 * collection. Tests read those views, or change the model and collect the shapes again. Expected
 * coordinates follow from the 400 by 100 plot: neighbouring categories lie 100 pixels apart, and a
 * value of 0 to 100 is its own y.
 */
#include "render_model/ReferenceMarkView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RenderModelTestSupport.h"
#include "ScaleTestSupport.h"
#include "annotations/ReferenceTestSupport.h"
#include "render_model/HorizontalScaleElement.h"
#include "render_model/PointScale.h"
#include "render_model/ReferenceBandView.h"
#include "render_model/ReferenceLineView.h"
#include "render_model/ValueScale.h"
#include "render_model/VerticalScaleElement.h"

namespace chart {
namespace {

using test::FakeScaleOwner;
using test::FakeSeries;

/// A points scale of five categories across (0, 0, 400, 100) and a values scale 0..100 up it,
/// both seeing the reference collections of the fixture.
class ReferenceMarkViewTest : public test::ReferenceTest {
 protected:
  void SetUp() override {
    ReferenceTest::SetUp();
    m_lines = makeLines();
    m_bands = makeBands();
    m_owner.lines = m_lines.get();
    m_owner.bands = m_bands.get();
    m_owner.add(m_points);
    m_owner.add(m_values);
    m_series.points = &m_points;
    m_series.values = &m_values;
    m_points.attachSeries(&m_series, 0);
    m_values.attachSeries(&m_series, 1);
    // The five names are equal on purpose of placement only: a line finds its category by index,
    // not by name.
    std::vector<tql::WString> names(5, tql::WString(u"c"));
    m_points.setCategories(names, std::vector<ChartItemRef>(5));
    m_points.setScaleKind(ScaleView::kHorizontal);
    m_values.setScaleKind(ScaleView::kVertical);
  }
  void TearDown() override {
    // The owner lets go of the collections before the fixture releases them, so it is not left
    // pointing at a released one.
    m_owner.lines = nullptr;
    m_owner.bands = nullptr;
    m_lines = nullptr;
    m_bands = nullptr;
    ReferenceTest::TearDown();
  }
  // Runs the layout steps in order: side, plot rectangle, margins, shapes. The margins and the
  // shape list are dropped, since the calls are made for the state they leave in the element. A
  // test that needs the shapes must collect them again. The cast relies on the scale's draw
  // element being a ScaleElement.
  ScaleElement& laidOut(ScaleView& scale, int32_t side) {
    auto& element = static_cast<ScaleElement&>(*scale.drawElement());
    element.setSide(side);
    element.setPlotRect(core::Rect(0, 0, 400, 100));
    element.requiredMargins(m_paint.context);
    std::vector<ShapeElement*> shapes;
    element.collectShapes(m_paint.context, shapes);
    return element;
  }

  com::ComPtr<IReferenceItemCollection> m_lines;
  com::ComPtr<IReferenceItemCollection> m_bands;
  // Declared before the scales, which take its address when they are constructed, and therefore
  // destroyed after them.
  FakeScaleOwner m_owner;
  PointScale m_points{&m_owner, 0, 0};
  ValueScale m_values{&m_owner, 1, 0};
  FakeSeries m_series{7, {0.0, 100.0}};
  test::RecordingContext m_paint{core::Size(600, 400)};
};

TEST_F(ReferenceMarkViewTest, ALineOnThePointsScaleLiesAtItsCategoryOrBetweenTwo) {
  struct Case {
    const char* name;
    core::GenericValue value;
    int32_t position;
    bool placed;
    // Read only when placed is true.
    double x;
  };
  // Five categories across 400 pixels sit at x 0, 100, 200, 300 and 400. Index 3 is therefore at
  // 300, and the place between it and the category before it is halfway from 200 to 300, at 250.
  const Case cases[] = {
      {"on the value", core::GenericValue(core::Numeric(3)), 1, true, 300.0},
      {"between values", core::GenericValue(core::Numeric(3)), 2, true, 250.0},
      {"a date has no place on categories", core::GenericValue(core::Date::fromTicks(864000000)), 1,
       false, 0.0},
  };
  com::ComPtr<IReferenceLine> line = makeLine();
  line->setValueIsPoint(true);
  m_lines->append(com::queryInterface<IReferenceItem>(line.get()).get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    line->setValue(c.value);
    line->setPosition(c.position);
    ScaleElement& element = laidOut(m_points, ScaleElement::kBottom);
    // Still one view on the second and third case, although the element is laid out each time:
    // views must not pile up.
    ASSERT_EQ(element.referenceLineViews().size(), 1u);
    ReferenceLineView& view = *element.referenceLineViews()[0];
    // laidOut has already collected this view once, so it is marked for a new build before its
    // shapes are gathered here.
    view.invalidate();
    std::vector<ShapeElement*> shapes;
    view.collectElements(m_paint.context, shapes);
    EXPECT_EQ(view.isPlaced(), c.placed);
    if (!c.placed) {
      // A line without a place must leave nothing behind, neither shapes nor the label text of an
      // earlier case.
      EXPECT_TRUE(shapes.empty());
      EXPECT_TRUE(view.label().text().empty());
      continue;
    }
    EXPECT_EQ(view.line().geometry(), (PathGeometry{c.x, 100, c.x, 0}));
    EXPECT_EQ(view.line().zValue(), 15000.0f);
    EXPECT_EQ(view.itemRef(), (ChartItemRef{ChartItemRef::ReferenceLine, 0, 0}));
  }
}

TEST_F(ReferenceMarkViewTest, ALineWithoutHitTextIsDrawnButNeverHit) {
  com::ComPtr<IReferenceLine> line = makeLine();
  line->setValue(core::GenericValue(core::Numeric(40)));
  // The view under test is built by hand and the line is not put in a collection, so the element
  // gets no lines from the owner either.
  m_owner.lines = nullptr;
  ValueScale values(&m_owner, 1, 0);
  values.attachSeries(&m_series, 1);
  values.setScaleKind(ScaleView::kVertical);
  auto& element = static_cast<ScaleElement&>(*values.drawElement());
  element.setPlotRect(core::Rect(0, 0, 400, 100));
  // Declared after the scale and so destroyed before it, while the element it was built on still
  // exists.
  ReferenceLineView view(element, m_owner.presenter());
  view.setModel(line.get());
  view.setItemRef(ChartItemRef{ChartItemRef::ReferenceLine, values.key(), 0});
  std::vector<ShapeElement*> shapes;
  view.collectElements(m_paint.context, shapes);
  ASSERT_TRUE(view.isPlaced());
  EXPECT_EQ(view.line().geometry(), (PathGeometry{0, 40, 400, 40}));
  // Without a tool tip the line has its geometry but is not visible, and even a point right on it,
  // halfway along at y 40, misses.
  EXPECT_FALSE(view.line().isVisible());
  EXPECT_FALSE(view.line().hitTest(PointF(200.0f, 40.0f)));

  line->setToolTip(core::LocalWString(u"en", u"target"));
  // The new tool tip counts from the next collection, so the view is invalidated and the list
  // emptied first.
  view.invalidate();
  shapes.clear();
  view.collectElements(m_paint.context, shapes);
  EXPECT_TRUE(view.line().isVisible());
  EXPECT_EQ(view.line().itemRef(), (ChartItemRef{ChartItemRef::ReferenceLine, values.key(), 0}));
}

TEST_F(ReferenceMarkViewTest, AMarkLabelIsALabelViewOfTheModelsAreaWithinTheMarksRoom) {
  com::ComPtr<IReferenceLine> line = makeLine();
  line->setValue(core::GenericValue(core::Numeric(40)));
  line->setLabelTextInLanguage(tql::WString(u"Goal"));
  m_lines->append(com::queryInterface<IReferenceItem>(line.get()).get());
  com::ComPtr<IReferenceBand> band = makeBand();
  band->setBegin(core::GenericValue(core::Numeric(20)));
  band->setEnd(core::GenericValue(core::Numeric(60)));
  band->setLabelTextInLanguage(tql::WString(u"Range"));
  m_bands->append(com::queryInterface<IReferenceItem>(band.get()).get());
  ScaleElement& element = laidOut(m_values, ScaleElement::kLeft);
  ASSERT_EQ(element.referenceLineViews().size(), 1u);
  ASSERT_EQ(element.referenceBandViews().size(), 1u);
  std::vector<ShapeElement*> shapes;
  // The list filled inside laidOut is gone, so the shapes are collected again to look for the
  // label elements by address.
  element.collectShapes(m_paint.context, shapes);

  PointLabelView& lineLabel = element.referenceLineViews()[0]->label();
  EXPECT_EQ(lineLabel.labelArea(), line->labelArea());
  EXPECT_EQ(lineLabel.text(), tql::WString(u"Goal"));
  const int32_t h = lineLabel.measure(m_paint.context, core::kEmptySize).box.height;
  // With a height of 0 the expected room would shrink to an empty strip at y 40 and the next check
  // would say little. A height of 12 would give y 28 to 52.
  ASSERT_GT(h, 0);
  EXPECT_EQ(lineLabel.limits(), core::Rect(0, 40 - h, 400, 40 + h))
      << "a level line gives its label room above and below";
  // One step above the line's 15000, while a band's fill has 3000.
  EXPECT_EQ(lineLabel.zValue(), 16000);
  EXPECT_NE(std::find(shapes.begin(), shapes.end(), &lineLabel.textElement()), shapes.end());

  PointLabelView& bandLabel = element.referenceBandViews()[0]->label();
  EXPECT_EQ(bandLabel.labelArea(), band->labelArea());
  EXPECT_EQ(bandLabel.limits(), element.referenceBandViews()[0]->hitRect())
      << "a band's label stays within the band";
  EXPECT_NE(std::find(shapes.begin(), shapes.end(), &bandLabel.textElement()), shapes.end());
}

TEST_F(ReferenceMarkViewTest, ABandCoversItsDisplayAreaOfTheCrossSpan) {
  com::ComPtr<IReferenceBand> band = makeBand();
  band->setBegin(core::GenericValue(core::Numeric(20)));
  band->setEnd(core::GenericValue(core::Numeric(60)));
  band->setDisplayAreaBegin(core::Numeric::fromString("0.25"));
  band->setDisplayAreaEnd(core::Numeric::fromString("0.75"));
  m_bands->append(com::queryInterface<IReferenceItem>(band.get()).get());
  ScaleElement& element = laidOut(m_values, ScaleElement::kLeft);
  ASSERT_EQ(element.referenceBandViews().size(), 1u);
  const ReferenceBandView& view = *element.referenceBandViews()[0];
  ASSERT_TRUE(view.isPlaced());
  // A quarter and three quarters of the 400 pixel width give x 100 and 300, and the values 20 and
  // 60 give the y range. The borders run along the two values and are cut to the same x range.
  EXPECT_EQ(view.fill().geometry(), (ParamGeometry{100, 20, 300, 60, 0}));
  EXPECT_EQ(view.firstBorder().geometry(), (PathGeometry{100, 20, 300, 20}));
  EXPECT_EQ(view.secondBorder().geometry(), (PathGeometry{100, 60, 300, 60}));
  EXPECT_EQ(view.fill().zValue(), 3000.0f);
  EXPECT_EQ(view.hitRect(), core::Rect(100, 20, 300, 60));
  EXPECT_EQ(view.itemRef(), (ChartItemRef{ChartItemRef::ReferenceBand, m_values.key(), 0}));

  // The end, 10, now lies before the begin, 20. The band loses its place but keeps its view, so
  // views and bands still match by index once a second band is added.
  band->setEnd(core::GenericValue(core::Numeric(10)));
  m_bands->add();
  element.setAreaRect(core::Rect());
  std::vector<ShapeElement*> shapes;
  element.collectShapes(m_paint.context, shapes);
  ASSERT_EQ(element.referenceBandViews().size(), 2u) << "one view per band, in order";
  EXPECT_FALSE(element.referenceBandViews()[0]->isPlaced()) << "an end before the begin";
}

TEST_F(ReferenceMarkViewTest, ReferenceValuesConvertByTheirKindAndTheScales) {
  // Starts at a value no check expects, and each accepted call expects a number different from the
  // one before, so an output left unwritten would be noticed.
  double out = -1.0;
  EXPECT_TRUE(ReferenceMarkView::toScaleValue(core::Value(core::Numeric(3)), true, 1, out));
  EXPECT_EQ(out, 4.0);
  EXPECT_TRUE(ReferenceMarkView::toScaleValue(core::Value(core::Numeric(3)), false, 0, out));
  EXPECT_EQ(out, 3.0);
  // The same number is refused once the third argument is 0 instead of 1.
  EXPECT_FALSE(ReferenceMarkView::toScaleValue(core::Value(core::Numeric(3)), true, 0, out));
  EXPECT_FALSE(
      ReferenceMarkView::toScaleValue(core::Value(core::Date::fromTicks(10)), false, 1, out));
  // With 0 as the third argument the date is taken and its tick count becomes the scale value.
  // Text is refused below even though it reads as a number.
  EXPECT_TRUE(
      ReferenceMarkView::toScaleValue(core::Value(core::Date::fromTicks(10)), false, 0, out));
  EXPECT_EQ(out, 10.0);
  EXPECT_FALSE(ReferenceMarkView::toScaleValue(core::Value(tql::WString(u"3")), false, 0, out));
}

}  // namespace
}  // namespace chart
