// The data part on its own: no chart, no module, records made by a maker the test controls.
#include "engine/ChartData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/SampleRandom.h"
#include "platform/core/ListStream.h"

namespace chart {
namespace {

/// Default records that say which index and which set they were made for.
class MarkingMaker final : public DefaultRecordMaker {
 public:
  // The summary is made with index -1, so its marker becomes 99, which the sample set test checks.
  // Storing the sample flag in Separate lets a test tell which set a record was made for.
  void makeSeriesRecord(int32_t index, SeriesData& record, bool sample) override {
    record.Marker = 100 + index;
    record.Separate = sample;
  }
  // Markers start at 200 here and at 100 for series, so a record made by the wrong method, or for
  // the wrong position, shows in its number.
  void makePointRecord(int32_t index, PointData& record, bool sample) override {
    record.setMarker(200 + index);
    record.setSeparateWhenSeries(sample);
  }
};

/// A random source that counts up from the middle of its range, so every drawn value is above 0.
class CountingRandom final : public SampleRandom {
 public:
  // The increment comes before the addition, so the first draw is kMax / 2 + 1 and each later draw
  // is one higher. Tests rely on this to tell a drawn cell from an empty one, whose cached number
  // reads as 0.
  int32_t next() override { return kMax / 2 + ++m_last; }

 private:
  int32_t m_last = 0;
};

/// Own data of series x points records, ids 10.. and 100.., cell (s, p) holding 10 * s + p.
void fill(ChartData& data, int32_t series, int32_t points) {
  std::vector<PointData> newPoints(static_cast<std::size_t>(points));
  for (int32_t p = 0; p < points; ++p) newPoints[static_cast<std::size_t>(p)].Id = 100 + p;
  // The own set has no series yet, so there are no series cells to extend here. The null random
  // source means that no sample values are drawn.
  data.resizePoints(points, std::move(newPoints), nullptr);
  std::vector<std::unique_ptr<SeriesData>> newSeries;
  for (int32_t s = 0; s < series; ++s) {
    newSeries.push_back(std::make_unique<SeriesData>());
    newSeries.back()->Id = 10 + s;
    // Each series arrives with exactly one cell per point, so cell p belongs to point p from the
    // start. Cell (1, 2), for example, holds 12.
    newSeries.back()->Values.resize(static_cast<std::size_t>(points));
    for (int32_t p = 0; p < points; ++p)
      newSeries.back()->Values[static_cast<std::size_t>(p)].setValue(core::Value(10.0 * s + p));
  }
  data.resizeSeries(series, std::move(newSeries));
}

/// The cells of own series s as numbers.
std::vector<double> cells(const ChartData& data, int32_t s) {
  // The result is as long as the series' own cell list, not the point count, so a series that
  // falls short shows up as a shorter vector. A cell without a number appears as 0.
  std::vector<double> out;
  for (const ChartValueData& cell : data.own().Series[s].Values) out.push_back(cell.NumberCache);
  return out;
}

std::vector<int64_t> pointIds(const ChartData& data) {
  std::vector<int64_t> out;
  // The loop runs over the real length of the list and not over PointCount, so the identifiers
  // show what is stored even if the two should differ.
  for (int32_t p = 0; p < data.own().Points.size(); ++p) out.push_back(data.own().Points[p].Id);
  return out;
}

TEST(ChartDataTest, TheSetInUseIsOneChoiceAndReportsChange) {
  ChartData data;
  fill(data, 2, 3);
  EXPECT_FALSE(data.isSampleInUse());
  EXPECT_EQ(&data.inUse(), &data.own());
  // The return value reports a change and not the state: choosing the own set while it is already
  // in use gives false, and so does choosing the sample set twice.
  EXPECT_FALSE(data.useSample(false));
  EXPECT_TRUE(data.useSample(true));
  EXPECT_EQ(&data.inUse(), &data.sample());
  EXPECT_FALSE(data.useSample(true));
  EXPECT_TRUE(data.useSample(false));
  EXPECT_EQ(data.inUse().SeriesCount, 2);
}

TEST(ChartDataTest, PointOperationsKeepEveryCellWithItsPoint) {
  ChartData data;
  fill(data, 2, 4);
  // A series that fell short of the point count gets its inserted cell at the end.
  data.editOwn().Series.edit(1).Values.resize(2);

  PointData inserted;
  inserted.Id = 150;
  // Series 0 goes from {0, 1, 2, 3} to {0, 0, 1, 2, 3}. Series 1 was cut to {10, 11}; index 1 lies
  // inside those two cells, so its new empty cell lands between them.
  data.insertPoint(1, std::move(inserted), nullptr);
  EXPECT_EQ(pointIds(data), (std::vector<int64_t>{100, 150, 101, 102, 103}));
  EXPECT_EQ(data.own().PointCount, 5);
  EXPECT_EQ(cells(data, 0), (std::vector<double>{0, 0, 1, 2, 3}));
  EXPECT_EQ(cells(data, 1), (std::vector<double>{10, 0, 11}));
  // The summary holds one cell per point too, so it has to grow with every insertion and shrink
  // with every deletion.
  EXPECT_EQ(data.own().Summary.Values.size(), 5u);

  // The target is the index the point has after the move: 100 leaves position 0, the points 150,
  // 101 and 102 shift down by one, and 100 ends at index 3.
  data.movePoint(0, 3);
  EXPECT_EQ(pointIds(data), (std::vector<int64_t>{150, 101, 102, 100, 103}));
  EXPECT_EQ(cells(data, 0), (std::vector<double>{0, 1, 2, 0, 3}));
  // Too short to hold both positions: left alone.
  EXPECT_EQ(cells(data, 1), (std::vector<double>{10, 0, 11}));

  // A move to a lower index shifts the points between up by one. This brings point 100 back in
  // front of 101, and series 0 gets its earlier cell order back.
  data.movePoint(3, 1);
  EXPECT_EQ(pointIds(data), (std::vector<int64_t>{150, 100, 101, 102, 103}));
  EXPECT_EQ(cells(data, 0), (std::vector<double>{0, 0, 1, 2, 3}));

  // Every series loses its first cell, whatever its length: series 0 drops the cell of point 150,
  // and the short series 1 drops its 10 and keeps {0, 11}.
  data.deletePoint(0);
  EXPECT_EQ(pointIds(data), (std::vector<int64_t>{100, 101, 102, 103}));
  EXPECT_EQ(cells(data, 0), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(cells(data, 1), (std::vector<double>{0, 11}));
  EXPECT_EQ(data.own().Summary.Values.size(), 4u);
  EXPECT_EQ(data.own().Points.size(), data.own().PointCount);
}

TEST(ChartDataTest, ActiveEntriesStayInsideTheCounts) {
  struct Case {
    const char* name;
    int32_t active;
    int32_t countAfterResize;
    int32_t afterResize;
    int32_t afterDeleteOfFirst;
  };
  // A cut keeps the active entry on the last one; a delete that leaves it outside resets it to 0.
  const Case cases[] = {
      {"inside", 1, 3, 1, 1},
      {"cut to the last", 4, 3, 2, 0},
      {"cut to nothing", 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartData data;
    // Five entries of each kind are enough to place an active index of 4 on the last one before
    // the cut.
    fill(data, 5, 5);
    data.editOwn().ActiveSeries = c.active;
    data.editOwn().ActivePoint = c.active;
    // Shrinking needs no new records, so the list is empty. The active index is held to the new
    // count: 4 cut to three entries becomes 2, and any index cut to none becomes 0.
    data.resizeSeries(c.countAfterResize, {});
    data.resizePoints(c.countAfterResize, {}, nullptr);
    EXPECT_EQ(data.own().ActiveSeries, c.afterResize);
    EXPECT_EQ(data.own().ActivePoint, c.afterResize);
    EXPECT_EQ(data.own().Series.size(), c.countAfterResize);
    // With nothing left there is no first entry to delete, so the second half does not apply.
    if (c.countAfterResize == 0) continue;
    data.deleteSeries(0);
    data.deletePoint(0);
    // The active index is not shifted along with its entry. With three entries, 1 stays 1 because
    // two remain after the delete, while 2 would now lie outside and falls back to 0.
    EXPECT_EQ(data.own().ActiveSeries, c.afterDeleteOfFirst);
    EXPECT_EQ(data.own().ActivePoint, c.afterDeleteOfFirst);
  }
}

TEST(ChartDataTest, PristineCellsDrawSampleValuesOnlyWhereNew) {
  ChartData data;
  fill(data, 2, 2);
  CountingRandom random;
  // The count grows from two to three without a record being supplied, so the new point and its
  // cells are made by the resize, and the random source fills the new cells.
  data.resizePoints(3, {}, &random);
  // The insertion at 0 pushes the existing cells up by one, so each series ends as drawn, 10 * s,
  // 10 * s + 1, drawn.
  data.insertPoint(0, PointData(), &random);
  for (int32_t s = 0; s < 2; ++s) {
    SCOPED_TRACE(s);
    const std::vector<double> values = cells(data, s);
    ASSERT_EQ(values.size(), 4u);
    // Testing against 0 is enough only because the random source never yields 0 here and a cell
    // without a number reads as 0.
    EXPECT_NE(values[0], 0.0);
    EXPECT_EQ(values[1], 10.0 * s);
    EXPECT_EQ(values[2], 10.0 * s + 1);
    EXPECT_NE(values[3], 0.0);
  }
  // The summary never holds sample values.
  for (const ChartValueData& cell : data.own().Summary.Values) EXPECT_FALSE(cell.hasNumber());
}

TEST(ChartDataTest, SeriesMoveCarriesTheWholeRecord) {
  ChartData data;
  fill(data, 3, 2);
  // The identifiers 10, 11, 12 become 12, 10, 11. The cells 20 and 21 must travel with identifier
  // 12, or the values would end up under another series.
  data.moveSeries(2, 0);
  EXPECT_EQ(data.own().Series[0].Id, 12);
  EXPECT_EQ(cells(data, 0), (std::vector<double>{20, 21}));
  // An index equal to the count is allowed and appends the series.
  data.insertSeries(3, std::make_unique<SeriesData>());
  EXPECT_EQ(data.own().SeriesCount, 4);
  // The start value of -1 is no valid position, so the 2 checked below can only come from the
  // search.
  int32_t index = -1;
  ASSERT_TRUE(data.own().Series.findIndex(11, index));
  EXPECT_EQ(index, 2);
}

TEST(ChartDataTest, TransposeSwapsCellsAndAddsDefaultEntries) {
  struct Case {
    const char* name;
    int32_t series;
    int32_t points;
  };
  // The cases cover more points than series, more series than points, equal counts, and no points
  // at all, where the result has two points and no series.
  const Case cases[] = {{"wide", 2, 3}, {"tall", 3, 2}, {"square", 2, 2}, {"no points", 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartData data;
    fill(data, c.series, c.points);
    // The tool tip belongs to the position, the value to the cell.
    if (c.points > 0) data.editOwn().Series.edit(0).Values[0].setToolTipText(u"corner");
    data.editOwn().Series.edit(0).Marker = 7;
    MarkingMaker maker;
    // The counters hold the last identifier given out: they are raised before use, so the first
    // new series gets 51 and the first new point 501. The distant start values keep new
    // identifiers apart from those of fill.
    int64_t nextSeries = 50;
    int64_t nextPoint = 500;
    data.transpose(maker, nextSeries, nextPoint);

    ASSERT_EQ(data.own().SeriesCount, c.points);
    ASSERT_EQ(data.own().PointCount, c.series);
    ASSERT_EQ(data.own().Series.size(), c.points);
    ASSERT_EQ(data.own().Points.size(), c.series);
    EXPECT_EQ(data.own().Summary.Values.size(), static_cast<std::size_t>(c.series));
    // The new cell (s, p) is the old cell (p, s), which held 10 * p + s. In the wide case the new
    // cell (2, 1) holds 12.
    for (int32_t s = 0; s < c.points; ++s)
      for (int32_t p = 0; p < c.series; ++p)
        EXPECT_EQ(data.own().Series[s].Values[static_cast<std::size_t>(p)].NumberCache,
                  10.0 * p + s)
            << "cell " << s << "," << p;
    // Position 0 keeps its identifiers; the marker went over with the exchange.
    if (c.points > 0) {
      EXPECT_EQ(data.own().Series[0].Id, 10);
      EXPECT_EQ(data.own().Series[0].Values[0].getToolTipText(), u"corner");
    }
    // Every case has at least two series, so point 0 exists after the exchange even when there
    // were no points before.
    EXPECT_EQ(data.own().Points[0].getMarker(), 7);
    // Entries that one kind lacked take the counters' next identifiers.
    const int32_t added = std::max(c.series, c.points) - std::min(c.series, c.points);
    // Only the kind that was shorter needs new entries, so one counter moves and the other stays.
    // The sum covers both directions: wide gives 50 + 500 + 1, and no points gives 50 + 500 + 2.
    EXPECT_EQ(nextSeries + nextPoint, 50 + 500 + added);
    // New points fill the positions from the old point count upwards. In the tall case only
    // position 2 is new and gets 501.
    for (int32_t k = c.points; k < c.series; ++k)
      EXPECT_EQ(data.own().Points[k].Id, 501 + k - c.points);
    for (int32_t k = c.series; k < c.points; ++k)
      EXPECT_EQ(data.own().Series[k].Id, 51 + k - c.series);
    // Positions that both kinds had keep their old point identifiers, although the cells beneath
    // them have been exchanged.
    for (int32_t k = 0; k < std::min(c.series, c.points); ++k)
      EXPECT_EQ(data.own().Points[k].Id, 100 + k);
  }
}

TEST(ChartDataTest, TheSampleSetFollowsTheOwnData) {
  struct Case {
    const char* name;
    int32_t own;
    int32_t sample;
  };
  // Own counts of 1 to 4 are mirrored one to one; none or more than four show four.
  const Case cases[] = {{"none", 0, 4}, {"one", 1, 1}, {"four", 4, 4}, {"seven", 7, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartData data;
    MarkingMaker maker;
    CountingRandom random;
    // The sample set is built while the own set is still empty, so all four entries come from the
    // maker and their cells from the random source.
    data.buildSample(maker, random, 4);
    ASSERT_EQ(data.sample().Series.size(), 4);
    EXPECT_TRUE(data.sample().Series[3].Separate);
    EXPECT_EQ(data.sample().Summary.Marker, 99);
    EXPECT_TRUE(data.sample().Series[0].Values[0].hasNumber());

    fill(data, c.own, c.own);
    // Series and points are rebuilt by separate calls, so both are needed after the own counts
    // change.
    data.rebuildSampleSeries(maker, random);
    data.rebuildSamplePoints(maker, random);
    ASSERT_EQ(data.sample().SeriesCount, c.sample);
    ASSERT_EQ(data.sample().PointCount, c.sample);
    ASSERT_EQ(data.sample().Series.size(), c.sample);
    ASSERT_EQ(data.sample().Points.size(), c.sample);
    for (int32_t k = 0; k < c.sample; ++k) {
      SCOPED_TRACE(k);
      const SeriesData& series = data.sample().Series[k];
      const PointData& point = data.sample().Points[k];
      // With seven own entries, each of the four sample positions lies below the own count and
      // mirrors an own record. With none, each one keeps the maker's markers.
      if (k < c.own) {
        EXPECT_EQ(series.Id, 10 + k);
        EXPECT_EQ(point.Id, 100 + k);
        // fill never marks a text as given, so the flag must come from the mirroring itself.
        EXPECT_TRUE(series.TextGiven);
        EXPECT_TRUE(point.getTextGiven());
      } else {
        EXPECT_EQ(series.Marker, 100 + k);
        EXPECT_EQ(point.getMarker(), 200 + k);
      }
      // Sample records keep their own cells, one per sample point.
      EXPECT_EQ(series.Values.size(), static_cast<std::size_t>(c.sample));
    }

    // A moved own point is mirrored at its new position.
    if (c.own >= 2) {
      // No rebuild call follows, so the move itself has to bring the sample points up to date.
      data.movePoint(0, 1);
      EXPECT_EQ(data.sample().Points[1].Id, 100);
    }
  }
}

TEST(ChartDataTest, IdentifiersAreMadeUniqueAfterLoading) {
  struct Case {
    const char* name;
    std::vector<int64_t> seriesIds;
    int64_t nextBefore;
    std::vector<int64_t> seriesAfter;
    int64_t nextAfter;
  };
  // One clash renumbers the whole list: {1, 5} becomes {2, 3} and not {2, 5}, because 1 belongs to
  // the summary. Without a clash the identifiers stay, in any order, and the counter is raised to
  // the largest one but never lowered.
  const Case cases[] = {
      {"three zeros", {0, 0, 0}, 1, {2, 3, 4}, 4},
      {"distinct ids", {7, 3}, 1, {7, 3}, 7},
      {"counter already larger", {7, 3}, 20, {7, 3}, 20},
      {"the summary's id", {1, 5}, 1, {2, 3}, 3},
      {"the id of no item", {0, -1}, 1, {2, 3}, 3},
      {"ascending ids", {2, 3, 9}, 1, {2, 3, 9}, 9},
      {"ascending ids from the summary's", {1, 2, 3}, 1, {2, 3, 4}, 4},
      {"ascending, then one repeated", {2, 3, 9, 3}, 1, {2, 3, 4, 5}, 5},
      {"distinct, out of order", {9, 2, 5}, 12, {9, 2, 5}, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartData data;
    fill(data, static_cast<int32_t>(c.seriesIds.size()), 2);
    for (std::size_t i = 0; i < c.seriesIds.size(); ++i)
      data.editOwn().Series.edit(static_cast<int32_t>(i)).Id = c.seriesIds[i];
    // The wrong value is set on purpose, so the check for 1 below proves that the call restores
    // it.
    data.editOwn().Summary.Id = 99;
    int64_t next = c.nextBefore;
    data.ensureUniqueSeriesIds(next);
    for (std::size_t i = 0; i < c.seriesAfter.size(); ++i)
      EXPECT_EQ(data.own().Series[static_cast<int32_t>(i)].Id, c.seriesAfter[i]);
    EXPECT_EQ(next, c.nextAfter);
    EXPECT_EQ(data.own().Summary.Id, 1) << "the summary keeps its fixed identifier";
  }

  struct PointCase {
    const char* name;
    std::vector<int64_t> ids;
    std::vector<int64_t> after;
    int64_t nextAfter;
  };
  // Points have no summary to avoid, so the counter starts at 0, the first new identifier is 1,
  // and a single 0 is valid. Only -1 counts as the identifier of no item; -2 is kept when it is
  // unique.
  const PointCase pointCases[] = {
      {"a repeated identifier", {5, 5}, {1, 2}, 2},
      {"an identifier of 0 once is kept", {0, 4}, {0, 4}, 4},
      {"the identifier of no item", {0, -1, -2}, {1, 2, 3}, 3},
      {"ascending from 0", {0, 1, 2}, {0, 1, 2}, 2},
      {"ascending, the identifier of no item first", {-1, 1, 2}, {1, 2, 3}, 3},
      {"distinct, out of order", {4, 0, 7, -2}, {4, 0, 7, -2}, 7},
  };
  for (const PointCase& c : pointCases) {
    SCOPED_TRACE(c.name);
    ChartData data;
    fill(data, 1, static_cast<int32_t>(c.ids.size()));
    for (std::size_t j = 0; j < c.ids.size(); ++j)
      data.editOwn().Points.edit(static_cast<int32_t>(j)).Id = c.ids[j];
    int64_t next = 0;
    data.ensureUniquePointIds(next);
    EXPECT_EQ(pointIds(data), c.after);
    EXPECT_EQ(next, c.nextAfter);
  }
}

}  // namespace
// A cell takes the two tips it keeps without a record as whole bytes: at every bit flipped and
// every cut of each tip's items, it ends as a cell given what FormattedString reads, at the same
// position, or with the same error.
TEST(ChartDataTest, ACellReadsItsToolTipAsTheFormattedStringReadsIt) {
  const core::FormattedString tips[] = {
      core::FormattedString(),
      core::FormattedString(core::LocalWString(u"#", tql::WString()), false),
      core::FormattedString(core::LocalWString(u"#", tql::WString(u"tip")), false),
      core::FormattedString(core::LocalWString(u"#", tql::WString()), true),
      core::FormattedString(core::LocalWString(u"en", tql::WString()), false),
  };
  // The outcome joins everything a caller could notice, so a single comparison covers the error
  // text, the resulting tip and the stream position.
  struct Outcome {
    std::string error;
    core::FormattedString toolTip;
    std::size_t position = 0;
    bool operator==(const Outcome&) const = default;
  };
  auto outcomeOf = [](const std::vector<uint8_t>& bytes,
                      const std::function<void(core::ListInStream&, ChartValueData&)>& read) {
    core::ListInStream in(bytes);
    ChartValueData cell;
    // The cell starts with a tip of its own, so the comparison also shows what a failed read
    // leaves behind in it.
    cell.setToolTipText(u"before");
    Outcome outcome;
    try {
      read(in, cell);
    } catch (const core::Exception& e) {
      outcome.error = e.what();
    }
    outcome.toolTip = cell.getToolTip();
    // The position is taken after a failed read as well, because both ways of reading must stop at
    // the same place.
    outcome.position = in.position();
    return outcome;
  };
  // The fixed seed gives the same damaged bytes on every run, so a failing round can be repeated.
  std::mt19937 random(20261229);
  for (const core::FormattedString& tip : tips) {
    core::ListOutStream out;
    tip.serialize(out);
    const std::vector<uint8_t> written = out.takeBytes();
    for (int round = 0; round < 200; ++round) {
      // Every round starts again from the intact bytes, so damage does not pile up from one round
      // to the next.
      std::vector<uint8_t> bytes = written;
      if (round > 0) {
        // The bit number runs over the whole buffer: bit 13, for example, is bit 5 of byte 1.
        const std::size_t bit = random() % (bytes.size() * 8);
        bytes[bit / 8] = static_cast<uint8_t>(bytes[bit / 8] ^ (1u << (bit % 8)));
        // Every third round is also cut. The remainder is below the size, so at least one byte
        // goes and the buffer may become empty.
        if (round % 3 == 0) bytes.resize(random() % bytes.size());
      }
      SCOPED_TRACE(testing::Message() << "tip " << (&tip - tips) << ", round " << round);
      const Outcome taken = outcomeOf(bytes, [](core::ListInStream& in, ChartValueData& cell) {
        core::FormattedString scratch;
        cell.readToolTip(in, scratch);
      });
      // The tip is set only after the whole read has succeeded. When deserialize throws, the cell
      // keeps its earlier tip, and readToolTip has to match that.
      const Outcome general = outcomeOf(bytes, [](core::ListInStream& in, ChartValueData& cell) {
        core::FormattedString read;
        read.deserialize(in);
        cell.setToolTip(read);
      });
      EXPECT_EQ(taken, general);
      // Equal outcomes alone would also hold if both ways failed alike, so the undamaged round
      // must give back the tip that was written.
      if (round == 0) {
        EXPECT_EQ(taken.toolTip, tip);
      }
    }
  }
}

}  // namespace chart
