// Boxed labels: the box grown around a text, its placement by location, and what drawing it
// hands the target.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/IChartLabelArea.h"
#include "paint/ChartHitRegion.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "painters/annotations/LabelBox.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/core/Border.h"
#include "platform/core/Font.h"

namespace chart {
namespace {

using test::recordingTarget;

// Fixture for label boxes. Each test builds its own label area and passes it either straight to
// placeLabelBox or through a PaintContext to computeLabelRect, inflateLabelBox and drawLabelText.
class LabelBoxTest : public test::ChartPaintTest {
 protected:
  com::ComPtr<IChartLabelArea> makeArea(int32_t location) {
    com::ComPtr<IChartLabelArea> area =
        process().create<IChartLabelArea>(ids::kCLSID_ChartLabelArea);
    EXPECT_TRUE(area);
    area->setLocation(location);
    // Marker 0 takes no room in the box, so sizes and offsets come from text, margin and border
    // alone until a test sets another marker.
    area->setMarker(0);
    return area;
  }
};

TEST_F(LabelBoxTest, PlacementFollowsTheLocation) {
  struct Case {
    const char* name;
    int32_t location;
    // What the label belongs to, as the rows use it: 0 is a curve, 2 a region. The same location
    // can give different boxes, as the first two rows show for location 0.
    int32_t mode;
    core::Point anchor;
    core::Size size;
    // Fractions of the bounds, used by the location 9 row; the other rows leave them at 0.
    double left;
    double top;
    core::Rect expected;
  };
  const core::Rect bounds(100, 100, 300, 200);
  // Boxes are left, top, right, bottom. On a curve the 40 x 20 box is centred on x 200 (180 to
  // 220) with its bottom on the anchor's y 150, so its top is 130. With the anchor at y 110 a
  // lifted box would start at 90, above the bounds' 100, so it is centred on the anchor instead:
  // 100 to 120. The 260 wide box centred on 200 would start at 70; it is moved to 100 and runs
  // past the right edge to 360.
  const Case cases[] = {
      {"edge, on a curve: bottom on the anchor",
       0,
       0,
       {200, 150},
       {40, 20},
       0,
       0,
       {180, 130, 220, 150}},
      {"edge, in a region: top on the region's top",
       0,
       2,
       {200, 150},
       {40, 20},
       0,
       0,
       {180, 100, 220, 120}},
      {"edge auto, room above: lifted", 3, 0, {200, 150}, {40, 20}, 0, 0, {180, 130, 220, 150}},
      {"edge auto, no room above: centred", 3, 0, {200, 110}, {40, 20}, 0, 0, {180, 100, 220, 120}},
      {"centre of a region", 1, 2, {120, 120}, {40, 20}, 0, 0, {180, 140, 220, 160}},
      {"odd width loses a pixel", 1, 1, {200, 150}, {41, 21}, 0, 0, {180, 140, 220, 160}},
      {"wider than the bounds: left edge wins",
       1,
       1,
       {200, 150},
       {260, 20},
       0,
       0,
       {100, 140, 360, 160}},
      {"left top of a region", 5, 2, {200, 150}, {40, 20}, 0, 0, {100, 100, 140, 120}},
      {"right bottom of a region", 8, 2, {200, 150}, {40, 20}, 0, 0, {260, 180, 300, 200}},
      {"given fractions 1, 1: pulled inside", 9, 2, {0, 0}, {40, 20}, 1, 1, {260, 180, 300, 200}},
      {"empty space: the start when it is free",
       10,
       2,
       {200, 150},
       {40, 20},
       0,
       0,
       {180, 140, 220, 160}},
      {"corner on a curve without a flow: from (0, 0) into the bounds",
       5,
       0,
       {200, 150},
       {40, 20},
       0,
       0,
       {100, 100, 140, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartLabelArea> area = makeArea(c.location);
    area->setLeft(core::Numeric(c.left));
    area->setTop(core::Numeric(c.top));
    // The default LabelCollision reports nothing taken, so the empty space row keeps its start,
    // the box centred on the anchor: 200 - 20 = 180 and 150 - 10 = 140.
    EXPECT_EQ(
        placeLabelBox(*area, bounds, c.size, c.mode, c.anchor, 0.0, nullptr, LabelCollision()),
        c.expected);
  }
}

TEST_F(LabelBoxTest, FreePlaceSearchStepsAroundCollisions) {
  const core::Rect bounds(0, 0, 100, 100);
  const core::Rect taken(40, 40, 60, 60);
  auto collides = [&](const core::Rect& r) {
    // Strict comparisons: a box that only touches the taken square's edge counts as free.
    return r.left < taken.right && taken.left < r.right && r.top < taken.bottom &&
           taken.top < r.bottom;
  };
  // The start (45, 45) puts the 10 x 10 box wholly inside the taken square, so the search has to
  // move. The test does not fix which free place it finds.
  const core::Point found =
      findFreeLabelPosition(bounds, core::Size(10, 10), core::Point(45, 45), false, collides);
  EXPECT_FALSE(collides(core::Rect(found.x, found.y, found.x + 10, found.y + 10)));
  // A box 200 wide cannot fit into bounds 100 wide, and the search then hands back its start.
  EXPECT_EQ(findFreeLabelPosition(bounds, core::Size(200, 10), core::Point(0, 0), false, collides),
            core::Point(0, 0));
}

TEST_F(LabelBoxTest, FreePlacesAvoidTheRegionsThePaintRecorded) {
  constexpr int32_t kEmptySpace = 10;
  const core::Rect bounds(0, 0, 200, 100);
  const core::Point anchor(100, 50);
  const core::Size size(30, 10);
  com::ComPtr<IChart> chart = makeChart(1, 2, bounds);
  com::ComPtr<IChartLabelArea> area = makeArea(kEmptySpace);
  PaintRecords records;
  // A drawn line through the anchor.
  records.addHitRegion(segmentHitRegion(60, 50, 140, 50, 0, 0));
  PaintContext context;
  context.chart = &body(chart);
  // The 30 x 10 box centred on the anchor: 100 - 15 = 85 and 50 - 5 = 45. The recorded line at y
  // 50 runs right through it.
  const core::Rect centred(85, 45, 115, 55);
  // The context has no records yet, so this gives the undisturbed place. Calling again with the
  // records set shows that they alone move the box.
  EXPECT_EQ(computeLabelRect(context, area.get(), bounds, size, 2, anchor, 0.0), centred)
      << "nothing recorded";
  context.records = &records;
  const core::Rect placed = computeLabelRect(context, area.get(), bounds, size, 2, anchor, 0.0);
  EXPECT_NE(placed, centred);
  EXPECT_FALSE(records.hitRegions().front().intersectsRect(placed))
      << placed.left << "," << placed.top;
}

TEST_F(LabelBoxTest, FreePlacesAvoidTheTextsThePaintRecorded) {
  constexpr int32_t kEmptySpace = 10;
  const core::Rect bounds(0, 0, 200, 100);
  com::ComPtr<IChart> chart = makeChart(1, 2, bounds);
  com::ComPtr<IChartLabelArea> area = makeArea(kEmptySpace);
  PaintRecords records;
  // A scale label, narrower than the box, drawn across the centred box.
  TextQuadRecord text;
  // Corners run clockwise from the top left. The quad spans y 40 to 60 and the box y 45 to 55, so
  // neither has a corner strictly inside the other; looking for contained corners would miss this
  // overlap.
  const double xs[4] = {95, 115, 115, 95};
  const double ys[4] = {40, 40, 60, 60};
  for (int32_t i = 0; i < 4; ++i) {
    text.cornerX[i] = xs[i];
    text.cornerY[i] = ys[i];
  }
  records.textRegions().push_back(text);
  PaintContext context;
  context.chart = &body(chart);
  context.records = &records;
  const core::Rect placed = computeLabelRect(context, area.get(), bounds, core::Size(30, 10), 2,
                                             core::Point(100, 50), 0.0);
  EXPECT_NE(placed, core::Rect(85, 45, 115, 55));
  // Apart on at least one axis; sharing an edge is allowed.
  EXPECT_TRUE(placed.right <= 95 || placed.left >= 115 || placed.bottom <= 40 || placed.top >= 60)
      << placed.left << "," << placed.top;
  // Clearing the records has to drop the text regions too, or texts of an earlier paint would keep
  // pushing labels away.
  records.clear();
  EXPECT_TRUE(records.textRegions().empty());
}

TEST_F(LabelBoxTest, FreePlacesAvoidLegendItemsAndWhatWouldHoldTheWholeBox) {
  constexpr int32_t kEmptySpace = 10;
  const core::Rect bounds(0, 0, 200, 100);
  const core::Rect centred(85, 45, 115, 55);
  // Each record covers the centred box; the first two cross it, the others hold it whole.
  const core::Rect crossing(95, 40, 125, 60);
  // Surrounds the centred box without any edges meeting, so a search that looks only for crossed
  // edges would take the place as free.
  const core::Rect holding(70, 30, 130, 70);
  struct Case {
    const char* name;
    // Chooses which kind of record carries the quad: "legend", "hit", or a text for anything else.
    const char* kind;
    core::Rect quad;
  };
  const Case cases[] = {
      {"a legend item across the box", "legend", crossing},
      {"a column across the box", "hit", crossing},
      {"a legend item round the box", "legend", holding},
      {"a column round the box", "hit", holding},
      {"a long text round the box", "text", holding},
  };
  com::ComPtr<IChart> chart = makeChart(1, 2, bounds);
  com::ComPtr<IChartLabelArea> area = makeArea(kEmptySpace);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Rect& q = c.quad;
    // Paired with ys, the corners go down the left side and back up the right one: top left,
    // bottom left, bottom right, top right. The hit region below lists the same corners the other
    // way round.
    const std::array<double, 4> xs{double(q.left), double(q.left), double(q.right),
                                   double(q.right)};
    const std::array<double, 4> ys{double(q.top), double(q.bottom), double(q.bottom),
                                   double(q.top)};
    // Fresh for each case, so a single obstacle is in play and a failure points to its kind.
    PaintRecords records;
    if (std::string(c.kind) == "legend") {
      LegendRegion legend;
      legend.x = xs;
      legend.y = ys;
      records.addLegendRegion(legend);
    } else if (std::string(c.kind) == "hit") {
      records.addHitRegion(
          quadrilateralHitRegion({core::Point(q.left, q.top), core::Point(q.right, q.top),
                                  core::Point(q.right, q.bottom), core::Point(q.left, q.bottom)},
                                 0, 0));
    } else {
      TextQuadRecord text;
      for (std::size_t i = 0; i < 4; ++i) {
        text.cornerX[i] = xs[i];
        text.cornerY[i] = ys[i];
      }
      records.textRegions().push_back(text);
    }
    PaintContext context;
    context.chart = &body(chart);
    context.records = &records;
    const core::Rect placed = computeLabelRect(context, area.get(), bounds, core::Size(30, 10), 2,
                                               core::Point(100, 50), 0.0);
    EXPECT_NE(placed, centred);
    EXPECT_TRUE(placed.right <= q.left || placed.left >= q.right || placed.bottom <= q.top ||
                placed.top >= q.bottom)
        << placed.left << "," << placed.top;
  }
}

TEST_F(LabelBoxTest, BordersAndMarkersMakeRoom) {
  struct Case {
    const char* name;
    int32_t border;
    int32_t marker;
    core::Size size;
    core::Point textOffset;
  };
  // Text 50 x 10, margin 2 at scale 1, border width 2, marker room 12.
  const Case cases[] = {
      {"no border", 0, 0, {54, 14}, {2, 2}},
      {"single frame", 1, 0, {58, 18}, {4, 4}},
      {"underline", 4, 0, {54, 16}, {2, 2}},
      {"double underline", 5, 0, {54, 20}, {2, 2}},
      {"kind 6 takes no room", 6, 0, {54, 14}, {2, 2}},
      {"overline moves both offsets", 7, 0, {54, 16}, {4, 4}},
      {"double frame", 200, 0, {66, 26}, {8, 8}},
      {"marker before the text", 0, 1, {66, 14}, {14, 2}},
  };
  com::ComPtr<IChart> chart = makeChart(1, 2, core::Rect(0, 0, 200, 100));
  PaintContext context;
  context.chart = &body(chart);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartLabelArea> area = makeArea(1);
    area->setMarker(c.marker);
    area->setBorder(core::KyBorder(c.border, 2));
    // Goes in as the bare text size and comes back as the size of the whole box.
    core::Size size(50, 10);
    core::Point markerOffset;
    core::Point textOffset;
    inflateLabelBox(context, area.get(), 12, size, markerOffset, textOffset);
    EXPECT_EQ(size, c.size);
    EXPECT_EQ(textOffset, c.textOffset);
  }
}

TEST_F(LabelBoxTest, TextLinesAreDrawnAsTextTurnedWithTheBox) {
  struct Case {
    const char* name;
    double angle;
    int32_t textLines;
    bool turnedMode;
  };
  // Angles are in radians. Level and quarter-turned text keep the target's mode; the slanted
  // angles switch it.
  const Case cases[] = {
      {"level", 0.0, 2, false},
      {"45 degrees sets the turned text mode", 0.7853981633974483, 2, true},
      {"90 degrees does not", -1.5707963267948966, 2, false},
      {"30 degrees", 0.5235987755982987, 2, true},
  };
  com::ComPtr<IChart> chart = makeChart(1, 2, core::Rect(0, 0, 200, 100));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(200, 100);
    const PaintContext context = body(chart).paintContext(target.get(), false);
    com::ComPtr<IChartLabelArea> area = makeArea(1);
    core::KyLogFont font;
    font.lfHeight = -12;
    // Drawing may change the mode but must put it back, or later text on the same target would be
    // drawn with it.
    const int32_t modeBefore = target->getTextRenderingMode();
    drawLabelText(context, u"<b>first</b>\nsecond", font, area.get(), core::Rect(10, 10, 90, 40),
                  core::Point(2, 2), core::Point(2, 2), c.angle);
    const std::vector<std::string> texts = test::linesOf(target.get(), "drawTextAt");
    // Stops the test on a wrong count, since the next check reads the first entry.
    ASSERT_EQ(static_cast<int32_t>(texts.size()), c.textLines);
    // The tags reach the target as plain characters: label text is not read as markup, while the
    // line break does split it into two drawn lines.
    EXPECT_NE(texts[0].find("<b>first</b>"), std::string::npos) << texts[0];
    EXPECT_EQ(!test::linesOf(target.get(), "setTextRenderingMode 4").empty(), c.turnedMode);
    EXPECT_EQ(target->getTextRenderingMode(), modeBefore);
  }
}

}  // namespace
}  // namespace chart
