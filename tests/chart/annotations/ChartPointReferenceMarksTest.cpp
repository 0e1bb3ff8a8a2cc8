// Reference bands and lines that the host marks on points, applied by the chart, and the
// transient items the presenter shows.
#include <string>
#include <utility>
#include <vector>

#include "ReferenceTestSupport.h"
#include "engine/ChartTypes.h"

namespace chart::test {
namespace {

using ChartPointReferenceMarksTest = ReferenceTest;

/// "name:begin-end" for each band of the collection, joined by blanks.
std::string bandsOf(IReferenceItemCollection& collection) {
  // Bands appear in the collection's own order, so a comparison with this text checks that order
  // as well as the limits. An empty collection gives an empty string, which is what the case
  // without marks expects.
  std::string text;
  for (uint32_t i = 0; i < collection.count(); ++i) {
    com::ComPtr<IReferenceBand> band =
        com::queryInterface<IReferenceBand>(collection.item(static_cast<int32_t>(i)));
    if (!text.empty()) text += ' ';
    text += utf8(band->markText()) + ":" + std::to_string(band->begin().getNumeric().toInt32()) +
            "-" + std::to_string(band->end().getNumeric().toInt32());
    // Begin and end must be flagged as point positions, otherwise the numbers printed here would
    // be values on an axis. The check does not stop the loop, so a failure still yields the whole
    // text.
    EXPECT_TRUE(band->beginIsPoint() && band->endIsPoint());
  }
  return text;
}

// Marks with one name on neighbouring points merge into a single band. Marks on points 2, 3, 4 and
// 7 named A give two bands, 2-4 and 7-7, because points 5 and 6 carry no mark.
TEST_F(ChartPointReferenceMarksTest, RunsOfMarkedPointsBecomeBands) {
  struct Case {
    const char* name;
    ChartType chartType;
    std::vector<std::pair<uint32_t, const char16_t*>> marks;
    const char* bands;
  };
  // Points are numbered 0 to 9. On a radar 9 and 0 are neighbours, so marks on 0, 1, 8 and 9 form
  // one run that begins at 8 and ends at 1. A begin greater than the end is therefore a valid band
  // there. In the case with B between, the result is grouped by name: both A bands come before B,
  // although B stands on point 3.
  const Case cases[] = {
      {"a gap closes a run",
       ChartType::Line,
       {{2, u"A"}, {3, u"A"}, {4, u"A"}, {7, u"A"}},
       "A:2-4 A:7-7"},
      {"another name between",
       ChartType::Line,
       {{2, u"A"}, {4, u"A"}, {3, u"B"}},
       "A:2-2 A:4-4 B:3-3"},
      {"a second band at one point is not used",
       ChartType::Line,
       {{2, u"A"}, {3, u"A"}, {3, u"A"}},
       "A:2-3"},
      {"a radar joins across the end",
       ChartType::RadarLine,
       {{0, u"A"}, {1, u"A"}, {8, u"A"}, {9, u"A"}},
       "A:8-1"},
      {"a line chart does not",
       ChartType::Line,
       {{0, u"A"}, {1, u"A"}, {8, u"A"}, {9, u"A"}},
       "A:0-1 A:8-9"},
      {"two single points of a radar", ChartType::RadarArea, {{0, u"A"}, {9, u"A"}}, "A:9-0"},
      {"no marks", ChartType::Line, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    test::ChartBuilder(body(chart)).data(1, 10);
    body(chart).setChartType(chartTypeNumber(c.chartType), SetOptions::silent());
    for (const auto& [point, name] : c.marks) {
      // A new band object is made for each mark, even where several marks end up as one band in
      // the collection.
      com::ComPtr<IReferenceBand> band = makeBand();
      band->setMarkText(tql::WString(name));
      chart->markPointReferenceBand(point, band.get());
    }
    // Marking alone does not fill the collection that is read below; this call turns the gathered
    // marks into bands.
    chart->applyPointReferenceMarks();
    com::ComPtr<IReferenceItemCollection> bands = collectionOf(chart->getPointsReferenceBands());
    EXPECT_EQ(bandsOf(*bands), c.bands);
    for (uint32_t i = 0; i < bands->count(); ++i)
      EXPECT_EQ(bands->item(static_cast<int32_t>(i))->owner(), bands.get());
    // The band marks are used up.
    chart->applyPointReferenceMarks();
    EXPECT_EQ(bandsOf(*bands), c.bands);
  }
}

// Z is marked before A, so finding A at index 0 shows that the collection does not keep the order
// of marking.
TEST_F(ChartPointReferenceMarksTest, MarkedLinesStandOnTheirPointsInNameOrder) {
  com::ComPtr<IChart> chart = createChart();
  test::ChartBuilder(body(chart)).data(1, 10);
  com::ComPtr<IReferenceLine> z = makeLine();
  z->setMarkText(tql::WString(u"Z"));
  com::ComPtr<IReferenceLine> a = makeLine();
  a->setMarkText(tql::WString(u"A"));
  chart->markPointReferenceLine(5, z.get());
  chart->markPointReferenceLine(1, a.get());
  chart->applyPointReferenceMarks();
  com::ComPtr<IReferenceItemCollection> lines = collectionOf(chart->getPointsReferenceLines());
  ASSERT_EQ(lines->count(), 2u);
  // The pointers are compared through the item interface because that is what item() returns.
  // Identity matters: the collection holds the marked line itself and not a copy.
  EXPECT_EQ(lines->item(0), com::queryInterface<IReferenceItem>(a.get()).get());
  EXPECT_EQ(lines->item(1), com::queryInterface<IReferenceItem>(z.get()).get());
  // Applying the marks writes the point index into the line, so the line marked on point 5 gets
  // the number 5 as its value, flagged as a point.
  EXPECT_TRUE(z->value().equals(core::Value(5)));
  EXPECT_TRUE(z->valueIsPoint());
  // The line marks stay, but a line already shown is not put in a second time.
  chart->applyPointReferenceMarks();
  EXPECT_EQ(lines->count(), 2u);
}

// A scatter chart can place its points by numbers instead of by position, and a mark that names a
// point index has no place on such an axis. The same marks are applied under both sources, and
// with the numeric one they produce nothing.
TEST_F(ChartPointReferenceMarksTest, ScatterMarksNeedAPointsAxisOfPositions) {
  struct Case {
    const char* name;
    int32_t pointsAxisValuesSource;
    const char* bands;
    uint32_t lines;
  };
  const Case cases[] = {
      {"the axis from the point titles", 2, "A:1-2", 1},
      {"the axis from a series of numbers", 1, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    test::ChartBuilder(body(chart)).data(2, 4);
    body(chart).setChartType(chartTypeNumber(ChartType::Scatter), SetOptions::silent());
    body(chart).setPointsAxisValuesSource(c.pointsAxisValuesSource, SetOptions::silent());
    body(chart).setPointsAxisSeries(0, SetOptions::silent());
    for (uint32_t point : {1u, 2u}) {
      com::ComPtr<IReferenceBand> band = makeBand();
      band->setMarkText(tql::WString(u"A"));
      chart->markPointReferenceBand(point, band.get());
    }
    // This line has no mark text, yet it still counts as a line when the axis takes marks.
    com::ComPtr<IReferenceLine> line = makeLine();
    chart->markPointReferenceLine(3, line.get());
    chart->applyPointReferenceMarks();
    com::ComPtr<IReferenceItemCollection> bands = collectionOf(chart->getPointsReferenceBands());
    com::ComPtr<IReferenceItemCollection> lines = collectionOf(chart->getPointsReferenceLines());
    EXPECT_EQ(bandsOf(*bands), c.bands);
    EXPECT_EQ(lines->count(), c.lines);
    // Marks a numeric axis dropped stay dropped once the chart draws point positions again.
    body(chart).setChartType(chartTypeNumber(ChartType::Line), SetOptions::silent());
    // In the first case the second application adds nothing: the band marks are spent and the line
    // is already shown. In the second case the marks were discarded by the first application, so
    // changing to a line chart does not bring them back.
    chart->applyPointReferenceMarks();
    EXPECT_EQ(bandsOf(*bands), c.bands);
    EXPECT_EQ(lines->count(), c.lines);
  }
}

// Band and line share one overlay place. Setting the line releases the band, whose owner becomes
// null, and setting null releases the line. The owner is thus the sign that an item is still
// shown.
TEST_F(ChartPointReferenceMarksTest, TransientItemsReplaceTheOnesBefore) {
  com::ComPtr<IChart> chart = createChart();
  com::ComPtr<IReferenceBand> band = makeBand();
  com::ComPtr<IReferenceLine> line = makeLine();
  chart->setOverlayReferenceItem(band.get());
  EXPECT_EQ(com::queryInterface<IReferenceItem>(band.get())->axisKind(), kReferencePointsAxis);
  EXPECT_NE(com::queryInterface<IReferenceItem>(band.get())->owner(), nullptr);
  chart->setOverlayReferenceItem(line.get());
  EXPECT_EQ(com::queryInterface<IReferenceItem>(band.get())->owner(), nullptr);
  EXPECT_EQ(com::queryInterface<IReferenceItem>(line.get())->axisKind(), kReferencePointsAxis);
  chart->setOverlayReferenceItem(nullptr);
  EXPECT_EQ(com::queryInterface<IReferenceItem>(line.get())->owner(), nullptr);

  // The other setter puts the same line on the values axis, where the first one put it on the
  // points axis. The line has to be free by now, which the owner check above confirms.
  chart->setOverlayReferenceLine(line.get());
  EXPECT_EQ(com::queryInterface<IReferenceItem>(line.get())->axisKind(), kReferenceValuesAxis);
  chart->setOverlayReferenceLine(nullptr);
  EXPECT_EQ(com::queryInterface<IReferenceItem>(line.get())->owner(), nullptr);
  // None of them is one of the chart's scripted collections.
  EXPECT_EQ(collectionOf(chart->getPointsReferenceLines())->count(), 0u);
}

}  // namespace
}  // namespace chart::test
