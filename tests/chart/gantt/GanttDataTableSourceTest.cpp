// The Gantt chart's data-table row source: one row object per key, navigation through the
// points' tree, cells, row ranges, positions, and an unbound source.
#include <gtest/gtest.h>

#include <vector>

#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "engine/ChartCollectionLimits.h"
#include "gantt/GanttChart.h"
#include "gantt/GanttDataTableSource.h"

namespace chart {
namespace {

// Drives the row source of a Gantt chart, in which a row is one pair of point and series, named by
// a 64-bit key. Tests build a small tree with make, turn keys into row objects through rowOfKey,
// hand those objects to the source, and turn the answers back into keys with keyOf for comparison.
// The source reads the chart it is bound to, so changes to the chart's settings or to that binding
// alter what existing row objects answer. The chart is held by the fixture and must outlive the
// references that make and source return.
class GanttDataTableSourceTest : public test::ValueTypeTest {
 protected:
  void TearDown() override {
    // The chart is released before the base fixture tears down its own part.
    m_chart = nullptr;
    ValueTypeTest::TearDown();
  }
  /// Points parent (with children a and b) and leaf; three series s1..s3, each cell with a value.
  GanttChart& make() {
    m_chart = GanttChart::create();
    GanttChart& chart = *static_cast<GanttChart*>(m_chart.get());
    chart.recalculate();
    IChartItemStore* points = chart.getPointStore();
    // The ids are appended and not cleared first, so make is meant to be called once per test.
    for (int i = 0; i < 3; ++i) series.push_back(chart.getSeriesStore()->addItem(0)->getId());
    parent = points->addItem(0)->getId();
    a = points->addItem(parent)->getId();
    b = points->addItem(parent)->getId();
    leaf = points->addItem(0)->getId();
    points->setExpanded(parent, true, false);
    // The returned value is dropped; the call is made so that all 12 pairs of 4 points and 3
    // series have one. A pair without a value gives no row while empty values are hidden.
    for (uint32_t p : {parent, a, b, leaf})
      for (uint32_t s : series) chart.getValue(key(p, s), false, true);
    return chart;
  }
  // The point id fills the high 32 bits and the series id the low ones: point 2 with series 5
  // gives 0x0000000200000005. The point is widened before the shift, because shifting a 32-bit
  // value by 32 is undefined.
  static uint64_t key(uint32_t p, uint32_t s) { return (uint64_t{p} << 32) | s; }
  // The answer 0 stands for no row, which is how the navigation cases express an empty result.
  static uint64_t keyOf(const com::ComPtr<IUnknown>& row) {
    com::ComPtr<IGanttDataTableRowKey> k = com::queryInterface<IGanttDataTableRowKey>(row.get());
    return k ? k->getKey() : 0;
  }
  GanttDataTableSource& source(GanttChart& chart) {
    return *static_cast<GanttDataTableSource*>(chart.getDataTableSource().get());
  }

  std::vector<uint32_t> series;
  uint32_t parent = 0, a = 0, b = 0, leaf = 0;

 private:
  com::ComPtr<IGanttChart> m_chart;
};

TEST_F(GanttDataTableSourceTest, OneRowObjectPerKeyWhileItLives) {
  GanttChart& chart = make();
  ASSERT_TRUE(chart.getDataTableSource());
  EXPECT_EQ(chart.getDataTableSource()->getChart(), static_cast<IGanttChart*>(&chart));
  com::ComPtr<IUnknown> first, again;
  source(chart).rowOfKey(first, key(leaf, series[0]));
  source(chart).rowOfKey(again, key(leaf, series[0]));
  ASSERT_TRUE(first);
  // Both requests must give the very same object, not just two objects with equal keys.
  EXPECT_EQ(first, again);
  com::ComPtr<IGanttDataTableRowKey> rowKey =
      com::queryInterface<IGanttDataTableRowKey>(first.get());
  EXPECT_EQ(rowKey->getPointId(), leaf);
  EXPECT_EQ(rowKey->getSeriesId(), series[0]);
  // All three references have to go, rowKey included, or the row object would stay alive and the
  // request below would not test a dead one.
  first = nullptr;
  again = nullptr;
  rowKey = nullptr;
  source(chart).rowOfKey(first, key(leaf, series[1]));  // another key may reuse the memory
  source(chart).rowOfKey(again, key(leaf, series[0]));
  // A stale entry for the dead row could lead to the object now living at its address, which
  // carries the key of series[1].
  EXPECT_EQ(keyOf(again), key(leaf, series[0]));
}

TEST_F(GanttDataTableSourceTest, NavigationFollowsThePointsTree) {
  GanttChart& chart = make();
  GanttDataTableSource& rows = source(chart);
  auto go = [&](uint64_t from, int32_t direction) {
    com::ComPtr<IUnknown> start, out;
    // Without a starting row, navigation begins at the top level.
    if (from != 0) rows.rowOfKey(start, from);
    rows.navigate(out, start.get(), direction);
    return keyOf(out);
  };
  // Every point contributes three sibling rows, one per series, and its child points hang below
  // the last of them. That is why going down from the parent's series[0] finds nothing while
  // series[2] leads to a, and why going up from any row of b arrives at series[2].
  const struct {
    const char* name;
    uint64_t from;
    int32_t direction;
    uint64_t want;
  } cases[] = {
      {"first row", 0, 1, key(parent, series[0])},
      {"last top-level row", 0, 2, key(leaf, series[2])},
      {"children only from the last row of a point", key(parent, series[0]), 1, 0},
      {"first child", key(parent, series[2]), 1, key(a, series[0])},
      {"last child", key(parent, series[2]), 2, key(b, series[2])},
      {"parent is the parent's last row", key(b, series[1]), 0, key(parent, series[2])},
      {"next sibling", key(parent, series[0]), 4, key(parent, series[1])},
      {"previous sibling", key(parent, series[1]), 3, key(parent, series[0])},
      {"the row itself", key(a, series[1]), 5, key(a, series[1])},
      {"no such direction", key(a, series[1]), 6, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(go(c.from, c.direction), c.want);
  }
  com::ComPtr<IUnknown> top;
  rows.rowOfKey(top, key(parent, series[2]));
  EXPECT_EQ(rows.rowCount(top.get()), 6);  // a and b, three series each
  EXPECT_EQ(rows.rowCount(nullptr), 6);    // parent and leaf, three series each
  com::ComPtr<IUnknown> onlyChild, last;
  rows.rowOfKey(last, key(b, series[2]));
  // The fraction is taken among siblings, not over the whole list: the first row of a comes fourth
  // in the list, after the parent's three, and still gives 0.0, while the last row of b closes its
  // group of six at 1.0.
  EXPECT_DOUBLE_EQ(rows.fractionOfRow(last.get(), nullptr), 1.0);
  rows.rowOfKey(onlyChild, key(a, series[0]));
  EXPECT_DOUBLE_EQ(rows.fractionOfRow(onlyChild.get(), nullptr), 0.0);
  ListRowRecord record;
  EXPECT_TRUE(rows.makeRowRecord(top.get(), record));
  EXPECT_TRUE(record.first);
  EXPECT_EQ(record.row, top);
}

TEST_F(GanttDataTableSourceTest, CellsReadAndWriteTextsAndRefuseOtherKinds) {
  GanttChart& chart = make();
  GanttDataTableSource& rows = source(chart);
  com::ComPtr<IUnknown> row;
  rows.rowOfKey(row, key(leaf, series[0]));
  EXPECT_TRUE(rows.setCell(row.get(), 1, core::GenericValue(core::Value(tql::WString(u"Walls")))));
  core::GenericValue text;
  ASSERT_TRUE(rows.getCell(row.get(), 1, text));
  EXPECT_EQ(text, core::GenericValue(core::Value(tql::WString(u"Walls"))));
  // A number is refused with false rather than converted to text, and the earlier text stays.
  EXPECT_FALSE(rows.setCell(row.get(), 1, core::GenericValue(core::Value(core::Numeric(3)))));
  ASSERT_TRUE(rows.getCell(row.get(), 1, text));
  EXPECT_EQ(text, core::GenericValue(core::Value(tql::WString(u"Walls"))));
  EXPECT_TRUE(rows.setCell(row.get(), 0, core::GenericValue(core::Value(tql::WString(u"Leaf")))));
  core::GenericValue point;
  ASSERT_TRUE(rows.getCell(row.get(), 0, point));
  EXPECT_EQ(point, core::GenericValue(core::Value(tql::WString(u"Leaf"))));

  com::ComPtr<IGanttChartValueID> id;
  rows.valueIdOfRow(id, row.get());
  ASSERT_TRUE(id);
  EXPECT_EQ(id->getId(), key(leaf, series[0]));

  // A row without a value is shown only while empty values are: once they are not, the row
  // object no longer counts as a row, its text cell cannot be read and it has no value id.
  const uint32_t bare = chart.getSeriesStore()->addItem(0)->getId();
  // Empty values must be shown first, because otherwise this key would give no row object to hold
  // on to.
  chart.setShowEmptyValues(true);
  com::ComPtr<IUnknown> empty;
  rows.rowOfKey(empty, key(leaf, bare));
  ASSERT_TRUE(empty);
  chart.setShowEmptyValues(false);
  com::ComPtr<IUnknown> gone;
  rows.rowOfKey(gone, key(leaf, bare));
  EXPECT_FALSE(gone);
  EXPECT_EQ(rows.keyOfRow(empty.get()), 0u);
  EXPECT_FALSE(rows.getCell(empty.get(), 1, text));
  // The variable id still holds the value id of the other row, so this also checks that the output
  // is cleared when there is nothing to give.
  rows.valueIdOfRow(id, empty.get());
  EXPECT_FALSE(id);
  EXPECT_EQ(rows.keyOfRow(row.get()), key(leaf, series[0]));
}

TEST_F(GanttDataTableSourceTest, RowRangesComeInListOrderAndAnUnboundSourceAnswersNothing) {
  GanttChart& chart = make();
  GanttDataTableSource& rows = source(chart);
  com::ComPtr<IUnknown> from, to;
  // The start lies after the end in the list: a with series[1] is the fifth row, the parent with
  // series[2] the third. The range still comes from top to bottom, as rows three, four and five.
  rows.rowOfKey(from, key(a, series[1]));
  rows.rowOfKey(to, key(parent, series[2]));
  std::vector<com::ComPtr<IUnknown>> range;
  ASSERT_TRUE(rows.rowRange(from.get(), to.get(), range));
  std::vector<uint64_t> keys;
  for (const auto& row : range) keys.push_back(keyOf(row));
  EXPECT_EQ(keys,
            (std::vector<uint64_t>{key(parent, series[2]), key(a, series[0]), key(a, series[1])}));

  // The row objects from before stay alive, so the calls below show that live rows get no answers
  // either once the chart is gone from the source.
  rows.setChart(nullptr);
  com::ComPtr<IUnknown> none;
  rows.navigate(none, nullptr, 1);
  EXPECT_FALSE(none);
  core::GenericValue value;
  EXPECT_FALSE(rows.getCell(from.get(), 1, value));
  EXPECT_FALSE(rows.rowRange(from.get(), to.get(), range));
  EXPECT_EQ(rows.rowCount(nullptr), 0);
  // The binding is restored before the fixture releases the chart.
  rows.setChart(&chart);
}

TEST_F(GanttDataTableSourceTest, ACellTextAtTheTextLimitIsKeptAndOneLongerRefused) {
  GanttChart& chart = make();
  GanttDataTableSource& rows = source(chart);
  com::ComPtr<IUnknown> row;
  rows.rowOfKey(row, key(leaf, series[0]));
  const core::GenericValue kept(core::Value(tql::WString(kMaxTextLength, u'x')));
  const core::GenericValue longer(core::Value(tql::WString(kMaxTextLength + 1, u'x')));
  for (const int32_t cell : {0, 1}) {
    SCOPED_TRACE(cell);
    // Comparing the whole saved chart, not just the cell, also catches a refused text that left a
    // change elsewhere.
    const std::vector<uint8_t> before = test::saveBytes(static_cast<IGanttChart*>(&chart));
    // The exception is caught by hand so that its message can be checked; reaching the line after
    // setCell means nothing was thrown.
    try {
      rows.setCell(row.get(), cell, longer);
      ADD_FAILURE() << "a longer text is taken";
    } catch (const core::Exception& error) {
      EXPECT_EQ(error.message(), tql::WString(u"Text too long"));
    }
    EXPECT_EQ(test::saveBytes(static_cast<IGanttChart*>(&chart)), before)
        << "a refused text changes nothing";
    // The limit is inclusive: exactly kMaxTextLength characters are stored and read back whole.
    // One more throws, unlike a value of the wrong kind, which only returns false.
    EXPECT_TRUE(rows.setCell(row.get(), cell, kept));
    core::GenericValue text;
    ASSERT_TRUE(rows.getCell(row.get(), cell, text));
    EXPECT_EQ(text, kept);
  }
}

}  // namespace
}  // namespace chart
