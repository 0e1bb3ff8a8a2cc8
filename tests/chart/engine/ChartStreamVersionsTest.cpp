// Streams of older main-list versions, written item by item as a writer of that version did, and
// read with the conversions of their version.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ChartStreamLegacyWriter.h"
#include "ChartStreamTestSupport.h"
#include "engine/ChartStreamFormat.h"

namespace chart::test {
namespace {

// Each test describes an old chart in a LegacyChart spec, and readLegacy writes that spec as a
// stream and reads it into a chart made for it. The checks then look at the chart's stored state:
// series, points, cells, identifiers and the settings a conversion may change. Most tests run a
// table of cases, each with a spec and chart of its own, so that nothing read in one case can
// satisfy the next. Where a conversion also depends on the compatibility version, the test sets
// that version before the read.
class ChartStreamVersionsTest : public ChartEngineTest {
 protected:
  // The spec decides which form the values are written in, while mode tells only the reader which
  // form to expect. The two have to agree, except at version 41, whose values are read in the
  // component form even with mode 0.
  com::ComPtr<IChart> readLegacy(const LegacyChart& spec, int32_t mode = 0) {
    com::ComPtr<IChart> chart = createChart();
    readChartBytes(body(chart), writeLegacyChartStream(spec), mode);
    return chart;
  }
};

// A reader that takes one item too many or too few at some version loses its place in the list, so
// the loop walks every version from 0 instead of sampling the boundaries.
TEST_F(ChartStreamVersionsTest, EveryVersionReadsToTheEndInBothValueForms) {
  // Every version the reader takes, and a few of newer writers, whose further items it skips.
  for (int32_t version = 0; version <= kChartStreamVersion + 6; ++version) {
    for (int32_t mode : {0, 1}) {
      SCOPED_TRACE("version " + std::to_string(version) + ", mode " + std::to_string(mode));
      LegacyChart spec;
      spec.version = version;
      // Keeps the written form in step with the mode given to the reader below.
      spec.componentValueForm = mode != 0;
      // The cell of series 1 at point 2 holds this base plus 12, so a base of 5 gives the 17
      // expected below.
      spec.cellBase = 5;
      com::ComPtr<IChart> chart;
      // The assertion is fatal because the checks after it use the chart, which stays null if the
      // read raises.
      ASSERT_NO_THROW(chart = readLegacy(spec, mode));
      EXPECT_EQ(body(chart).getStoredSeriesCount(), 2);
      EXPECT_EQ(body(chart).getStoredPointCount(), 3);
      EXPECT_EQ(body(chart).getChartType(), 3);
      // Older streams carry no value cells, so there is no written number to find in them.
      if (version >= 10) {
        EXPECT_EQ(test::ownSeries(body(chart), 1).Values[2].getValue(), core::Value(17));
      }
    }
  }
}

// Each item is checked from both sides: it must arrive from its first version on and must be
// missing one version earlier. This works only while the written value differs from what a chart
// holds without the item.
TEST_F(ChartStreamVersionsTest, ItemsOfTheLatestVersionsReachTheChart) {
  struct Case {
    const char* name;
    int32_t firstVersion;
    // True only when everything the item brought has its written value. Where several properties
    // are joined, one that did not arrive is enough to make it false.
    std::function<bool(Chart&)> read;
  };
  const Case cases[] = {
      {"value use and connection across skipped values", 68,
       [](Chart& c) {
         return c.getNonnumericValueUse() == 1 && c.getPointsConnectionAcrossSkippedValues() == 2;
       }},
      {"selection mode", 69, [](Chart& c) { return c.getSelectionMode() == 2; }},
      {"value cell tool tips of the late lists", 69,
       [](Chart& c) {
         return test::ownSeries(c, 1).Values[2].getToolTipText() == tql::WString(u"late tip");
       }},
      {"source key", 70,
       [](Chart& c) { return c.getChartSourceKey() == tql::String("legacy-key"); }},
      {"donut inner radius", 71, [](Chart& c) { return c.getDonutChartInnerRadius() == 40; }},
      {"series stack group", 72,
       [](Chart& c) { return test::ownSeries(c, 0).StackGroup == tql::WString(u"group"); }},
      {"values edit modes", 73,
       [](Chart& c) {
         return c.getValuesEditMode() == 1 && test::ownSeries(c, 1).ValuesEditMode == 1 &&
                test::ownSeries(c, 1).Values[2].getEditMode() == 2;
       }},
      {"angles and depth", 74,
       [](Chart& c) {
         return *c.getBeginAngle() == std::optional<int32_t>(30) && !*c.getEndAngle() &&
                *c.getChart3DDepth() == std::optional<int32_t>(120);
       }},
  };
  for (const Case& c : cases) {
    // The last version before the item, the first with it, the current one and a newer one. For
    // the donut inner radius these begin with 70, where 40 must not appear, and 71, where it must.
    for (int32_t version :
         {c.firstVersion - 1, c.firstVersion, kChartStreamVersion, kChartStreamVersion + 3}) {
      SCOPED_TRACE(std::string(c.name) + ", version " + std::to_string(version));
      LegacyChart spec;
      spec.version = version;
      com::ComPtr<IChart> chart = readLegacy(spec);
      // Compares two booleans, so an item that shows up too early fails just as one that is lost.
      EXPECT_EQ(c.read(body(chart)), version >= c.firstVersion);
    }
  }
}

// Without identifiers in the stream the chart numbers its items itself. The summary series has 1,
// so the two series get 2 and 3, while points have a numbering of their own that starts at 1.
TEST_F(ChartStreamVersionsTest, VersionZeroHandsOutIdentifiersFromTheCounters) {
  LegacyChart spec;
  spec.version = 0;
  com::ComPtr<IChart> chart = readLegacy(spec);
  Chart& c = body(chart);
  EXPECT_EQ(test::ownSeries(c, 0).Id, 2);
  EXPECT_EQ(test::ownSeries(c, 1).Id, 3);
  EXPECT_EQ(test::ownSeries(c, Chart::kSummarySeries).Id, 1);
  for (int32_t j = 0; j < 3; ++j) EXPECT_EQ(test::ownPoint(c, j).Id, j + 1);
  // The counter holds the last identifier handed out, not the next free one: after series 2 and 3
  // it is 3.
  EXPECT_EQ(c.getNextSeriesId(), 3);
  EXPECT_EQ(c.getNextPointId(), 3);
  // Version 0 carries no value cells: the cells are those the count operations made.
  EXPECT_FALSE(test::ownSeries(c, 1).Values[2].getValue().isNumeric() &&
               test::ownSeries(c, 1).Values[2].getValue() == core::Value(13));
}

// Version 41 is the one case where the reader must go by the version and not by the mode. Its
// neighbours 40 and 42 are read with mode 0 in the generic form, which shows that the exception
// does not spread to them.
TEST_F(ChartStreamVersionsTest, Version41CarriesItsValuesInTheComponentForm) {
  struct Case {
    const char* name;
    int32_t version;
    // What the writer does; mode below is what the reader is told. They disagree only in the first
    // case.
    bool componentForm;
    int32_t mode;
  };
  const Case cases[] = {
      {"41 with mode 0", 41, true, 0},
      {"40 in the generic form", 40, false, 0},
      {"42 in the generic form", 42, false, 0},
      {"42 with mode 1", 42, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LegacyChart spec;
    spec.version = c.version;
    spec.componentValueForm = c.componentForm;
    spec.cellBase = 5;
    com::ComPtr<IChart> chart = readLegacy(spec, c.mode);
    EXPECT_EQ(test::ownSeries(body(chart), 1).Values[2].getValue(), core::Value(17));
    // A text value beside the numeric cell, so that both kinds are seen to pass through the form.
    EXPECT_EQ(test::ownSeries(body(chart), 0).Details, core::Value(u"details"));
  }
}

// Kind 1 turns into 14 only if the stream is version 57 or older and the compatibility version is
// at least 80310. The second and third cases each miss one of these conditions and keep the 1.
TEST_F(ChartStreamVersionsTest, OldPaletteKindOneBecomesAutoAfterCompatibility80309) {
  struct Case {
    const char* name;
    int32_t version;
    int32_t compatibility;
    int32_t expected;
  };
  const Case cases[] = {
      {"57 read by 80310", 57, 80310, 14},   {"57 read by 80309", 57, 80309, 1},
      {"58 is not converted", 58, 80310, 1}, {"44 stores a flag", 44, 80309, 1},
      {"42 has no kind", 42, 80324, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before the read, since the conversion takes place while the stream is read.
    setCompatibilityVersion(c.compatibility);
    LegacyChart spec;
    spec.version = c.version;
    // The same in every case, so a different result comes from the versions alone. Version 42 has
    // no place for it, and the chart then answers 0.
    spec.paletteKind = 1;
    com::ComPtr<IChart> chart = readLegacy(spec);
    auto palette =
        subObject<IChartColorPaletteDescription>(body(chart).getColorPaletteDescription());
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->getColorPalette(), c.expected);
  }
}

// Three conditions must meet: a stream of version 60 or older, a compatibility version of at least
// 80311, and exactly the colour 0xA9A9A9. Each of the last three cases breaks one of them, the
// final one by a colour that differs by a single step in its lowest byte.
TEST_F(ChartStreamVersionsTest, OldExplicitScaleColourBecomesAutomatic) {
  struct Case {
    const char* name;
    int32_t version;
    int32_t compatibility;
    uint32_t colorRef;
    core::ColorKind expected;
  };
  const Case cases[] = {
      {"60 read by 80311", 60, 80311, 0xA9A9A9u, core::ColorKind::Automatic},
      {"60 read by 80310", 60, 80310, 0xA9A9A9u, core::ColorKind::Absolute},
      {"61 is never converted", 61, 80324, 0xA9A9A9u, core::ColorKind::Absolute},
      {"another colour stays", 60, 80324, 0xA9A9AAu, core::ColorKind::Absolute},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.compatibility);
    LegacyChart spec;
    spec.version = c.version;
    spec.scaleColor = core::Color(c.colorRef);
    com::ComPtr<IChart> chart = readLegacy(spec);
    EXPECT_EQ(body(chart).getScaleColor().kind(), c.expected);
  }
}

TEST_F(ChartStreamVersionsTest, GridLinesOfOlderStreamsAreShownOrHidden) {
  // ChartGridLinesShowMode: Show 0, DontShow 1, Auto 2.
  struct Case {
    int32_t version;
    bool shown;
    int32_t mode;
  };
  // The older flag has two states, so it gives Show or DontShow and not Auto. Version 58 appears
  // with both states, so a fixed answer for that version could not pass.
  const Case cases[] = {{25, true, 0}, {58, true, 0}, {58, false, 1}, {40, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + (c.shown ? " shown" : " hidden"));
    LegacyChart spec;
    spec.version = c.version;
    spec.valuesGridLines = c.shown;
    com::ComPtr<IChart> chart = readLegacy(spec);
    com::ComPtr<IChartScale> values =
        com::queryInterface<IChartScale>(body(chart).getValuesScale());
    ASSERT_TRUE(values);
    EXPECT_EQ(values->getGridLinesShowMode(), c.mode);
  }
}

// Having placements does not simply begin at some version: 63 carries them, while 64 and 65 do
// not. For those without, the plot gets 1 and the legend's mode follows from the older legend
// settings.
TEST_F(ChartStreamVersionsTest, AreaPlacementsOfVersionsWithoutThem) {
  struct Case {
    const char* name;
    int32_t version;
    bool showLegend;
    int32_t plot;
    int32_t legend;
  };
  const Case cases[] = {
      {"65 with a legend", 65, true, 1, 5},
      {"65 without a legend", 65, false, 1, 6},
      {"64", 64, true, 1, 5},
      {"57", 57, true, 1, 5},
      {"63 carries them", 63, true, 2, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LegacyChart spec;
    spec.version = c.version;
    spec.showLegend = c.showLegend;
    // Set even where no legend is shown, so the 6 expected in that case must come from the legend
    // being hidden and not from this value.
    spec.legendPlacement = 5;
    com::ComPtr<IChart> chart = readLegacy(spec);
    EXPECT_EQ(body(chart).areasLayout().getPlacementMode(kAreaPlot), c.plot);
    EXPECT_EQ(body(chart).areasLayout().getPlacementMode(kAreaLegend), c.legend);
  }
}

// There are three ranges to keep apart: streams that carry no cells, streams whose cells depend on
// both designs, and later ones that carry them regardless. The cases use 9, 12 and 18 for these.
TEST_F(ChartStreamVersionsTest, ValueCellsByVersionAndDesign) {
  struct Case {
    const char* name;
    int32_t version;
    bool seriesDesign;
    bool pointsDesign;
    bool cellsRead;
  };
  const Case cases[] = {
      {"9 carries no cells", 9, true, true, false},
      {"12 with both designs", 12, true, true, true},
      {"12 without point design", 12, true, false, false},
      {"18 always", 18, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LegacyChart spec;
    spec.version = c.version;
    spec.seriesDesign = c.seriesDesign;
    spec.pointsDesign = c.pointsDesign;
    spec.cellBase = 3;
    com::ComPtr<IChart> chart = readLegacy(spec);
    // Without point design a stream before 18 carries no point count: the chart keeps none.
    const RecordList<SeriesData>& series = body(chart).seriesInUse();
    // The sizes are checked before the cell is touched, because a case may leave the series
    // without any values.
    const bool hasCell = series.size() > 1 && series[1].Values.size() > 2;
    // With a base of 3 the cell holds 3 + 12 = 15. A missing cell and a cell with another value
    // both count as not read.
    EXPECT_EQ(hasCell && series[1].Values[2].getValue() == core::Value(15), c.cellsRead);
  }
}

TEST_F(ChartStreamVersionsTest, SeriesWithoutDesignComeFromTheCount) {
  LegacyChart spec;
  spec.version = 57;
  spec.seriesDesign = false;
  // Differs from the two series a spec gives by default, so the result can only come from this
  // count.
  spec.seriesCount = 3;
  com::ComPtr<IChart> chart = readLegacy(spec);
  Chart& c = body(chart);
  EXPECT_FALSE(c.getSeriesDesign());
  ASSERT_EQ(c.getStoredSeriesCount(), 3);
  // Made by the count operation: default titles, not the records' text.
  for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(test::ownSeries(c, i).TextGiven);
  EXPECT_EQ(test::ownSeries(c, 0).Color.kind(), core::ColorKind::Absolute);
}

// The provisional identifiers run downwards from the counter: 20 gives 20, 19, 18. A series
// counter of 3 would give 3, 2, 1 and so reach the summary's 1, hence 2, 3, 4 and a counter of 4.
// A point counter of 2 gives 2, 1, 0, which is kept because 0 is allowed for a point.
TEST_F(ChartStreamVersionsTest, ACountWithoutRecordsTakesNoIdentifierOfTheSummaryOrOfNoItem) {
  struct Case {
    const char* name;
    int64_t nextSeriesId;
    int64_t nextPointId;
    std::vector<int64_t> series;
    int64_t seriesCounter;
    std::vector<int64_t> points;
    int64_t pointCounter;
  };
  // Counters that cover the counts keep the provisional identifiers they give, as stored charts
  // always read. Lower ones are numbered again from the first identifier where they reach the
  // summary's or the identifier of no item (a point's 0 is neither).
  const Case cases[] = {
      {"counters of a stored chart", 20, 30, {20, 19, 18}, 20, {30, 29, 28}, 30},
      {"the series counter of a new chart", 1, 3, {2, 3, 4}, 4, {3, 2, 1}, 3},
      {"counters at 0", 0, 0, {2, 3, 4}, 4, {1, 2, 3}, 3},
      {"counters one short", 3, 2, {2, 3, 4}, 4, {2, 1, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LegacyChart spec;
    // With both designs off the stream has no records to bring identifiers, which leaves the
    // counts and counters as their only source.
    spec.seriesDesign = false;
    spec.pointsDesign = false;
    spec.seriesCount = 3;
    spec.pointCount = 3;
    spec.nextSeriesId = c.nextSeriesId;
    spec.nextPointId = c.nextPointId;
    com::ComPtr<IChart> chart = readLegacy(spec);
    Chart& read = body(chart);
    ASSERT_EQ(read.getStoredSeriesCount(), 3);
    ASSERT_EQ(read.getStoredPointCount(), 3);
    for (int32_t k = 0; k < 3; ++k) {
      EXPECT_EQ(ownSeries(read, k).Id, c.series[static_cast<std::size_t>(k)]) << k;
      EXPECT_EQ(ownPoint(read, k).Id, c.points[static_cast<std::size_t>(k)]) << k;
    }
    EXPECT_EQ(ownSeries(read, Chart::kSummarySeries).Id, Chart::kSummarySeriesId);
    EXPECT_EQ(read.getNextSeriesId(), c.seriesCounter);
    EXPECT_EQ(read.getNextPointId(), c.pointCounter);
  }
}

TEST_F(ChartStreamVersionsTest, RecordsThatRepeatAnIdentifierAreNumberedAgainWhateverTheDesign) {
  // A damaged stream's records may repeat an identifier or take the summary's or no item's; the
  // chart numbers them again, as its XML reader does, so that its XML form reads back as written.
  struct Case {
    const char* name;
    std::vector<int64_t> seriesIds, pointIds;
  };
  const Case cases[] = {
      {"repeated", {100, 100, 100}, {200, 200, 200}},
      {"the summary's and no item's", {1, -1, 5}, {-1, 7, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LegacyChart spec;
    spec.seriesIds = c.seriesIds;
    spec.pointIds = c.pointIds;
    com::ComPtr<IChart> chart = readLegacy(spec);
    Chart& read = body(chart);
    ASSERT_EQ(read.getStoredSeriesCount(), 2);
    ASSERT_EQ(read.getStoredPointCount(), 3);
    // The summary's identifier is put in first, so a series that takes it fails the insertion
    // below like any repeated one. Points are numbered apart from series and start with an empty
    // set.
    std::set<int64_t> series{Chart::kSummarySeriesId}, points;
    for (int32_t k = 0; k < 2; ++k) {
      const int64_t id = ownSeries(read, k).Id;
      EXPECT_TRUE(series.insert(id).second) << k;
      EXPECT_NE(id, -1);
      // The counter must not lie below an identifier in use, or a later item numbered from it
      // could get one that is already taken.
      EXPECT_LE(id, read.getNextSeriesId());
    }
    for (int32_t k = 0; k < 3; ++k) {
      const int64_t id = ownPoint(read, k).Id;
      EXPECT_TRUE(points.insert(id).second) << k;
      EXPECT_NE(id, -1);
      EXPECT_LE(id, read.getNextPointId());
    }
    EXPECT_EQ(ownSeries(read, Chart::kSummarySeries).Id, Chart::kSummarySeriesId);
  }
}

TEST_F(ChartStreamVersionsTest, ActiveSeriesMinusOneReadsAsZero) {
  LegacyChart spec;
  spec.version = 57;
  spec.activeSeries = -1;
  com::ComPtr<IChart> chart = readLegacy(spec);
  EXPECT_EQ(body(chart).getActiveSeries(), 0);
}

TEST_F(ChartStreamVersionsTest, OldHeaderSettingsReachTheChart) {
  LegacyChart spec;
  spec.version = 5;
  // The header has a version of its own, independent of the main list's version 5.
  spec.headerVersion = 10;
  // The opposite of what the main list writes, so the result shows which of the two was applied
  // last.
  spec.headerTransparent = true;
  com::ComPtr<IChart> chart = readLegacy(spec);
  // The main list writes Transparent again (false) and wins; the border colour is the header's.
  EXPECT_FALSE(body(chart).getTransparent());
  EXPECT_EQ(body(chart).getBorderColor(), core::Color(0x010101u));
}

}  // namespace
}  // namespace chart::test
