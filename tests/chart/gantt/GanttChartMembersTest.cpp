// The chart's time scale, background intervals and data columns: made by class id, listened to,
// and silent once released; and as the Gantt chart holds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GanttDataTestSupport.h"
#include "gantt/BackgroundIntervalCollection.h"
#include "gantt/GanttChart.h"
#include "gantt/GanttChartMembers.h"
#include "gantt/TimeScale.h"
#include "gantt/GanttValueDataInterfaces.h"
#include "platform/com/ids/PlatformValueIds.h"

namespace chart {
namespace {

/// Records the events of the parts by name.
class RecordingMembersOwner : public GanttMembersOwner {
 public:
  explicit RecordingMembersOwner(GanttDataOwner& data) : m_data(data) {}
  xmob::IXmobFactory* membersLanguageContext() override { return context; }
  GanttDataOwner& membersDataOwner() override { return m_data; }
  void onTimeScaleChanged() override { events.push_back("scale"); }
  void onTimeScaleAppearanceChanged() override { events.push_back("appearance"); }
  void onTimeScaleUpdateBegun() override { events.push_back("begin"); }
  void onTimeScaleUpdateEnded() override { events.push_back("end"); }
  void onBackgroundIntervalsChanged() override { events.push_back("background"); }

  xmob::IXmobFactory* context = nullptr;
  std::vector<std::string> events;

 private:
  GanttDataOwner& m_data;
};

class GanttChartMembersTest : public test::GanttDataTest {
 protected:
  /// Every event each part can fire, in a fixed order.
  static void fireEverything(ITimeScale& scale, IntervalListControl& background) {
    scale.levelsChanged();
    static_cast<TimeScale&>(scale).fireAppearanceChanged();
    scale.notifyListeners5();
    scale.notifyListeners6();
    com::queryInterface<IntervalListNotifier>(&background)->notifyScriptChange();
    com::ComPtr<IUnknown> row;
    com::queryInterface<IntervalRowAccess>(&background)->insertRow(row, nullptr, true, 0, nullptr);
  }
};

TEST_F(GanttChartMembersTest, PartsReportTheirEventsToTheOwnerUntilReleased) {
  RecordingMembersOwner owner(chart());
  owner.context = chart().getLanguageContext();
  GanttChartMembers members(owner);
  ASSERT_TRUE(members.createListenedParts());
  ASSERT_TRUE(members.createDataColumns());
  EXPECT_EQ(members.timeScale()->getXmobFactory(), owner.context);
  EXPECT_EQ(members.dataColumns()->getOwner(), &chart());
  EXPECT_FALSE(members.dataColumns()->isSampleData());

  com::ComPtr<ITimeScale> scale(members.timeScale());
  com::ComPtr<IntervalListControl> background(members.backgroundIntervals());
  com::ComPtr<IGanttChartDataColumns> columns(members.dataColumns());
  fireEverything(*scale, *background);
  EXPECT_EQ(owner.events,
            (std::vector<std::string>{"scale", "appearance", "begin", "end", "background", "background"}));

  owner.events.clear();
  members.release();
  fireEverything(*scale, *background);
  EXPECT_TRUE(owner.events.empty());
  EXPECT_FALSE(columns->isAttached());
}

TEST_F(GanttChartMembersTest, TheChartHoldsItsPartsAndTheSampleColumns) {
  com::ComPtr<IGanttChart> made = GanttChart::create();
  ASSERT_TRUE(made);
  GanttChart& gantt = *static_cast<GanttChart*>(made.get());
  ASSERT_NE(gantt.getTimeScale(), nullptr);
  EXPECT_EQ(gantt.getTimeScale()->levelCount(), 1u);
  ASSERT_NE(gantt.getBackgroundIntervals(), nullptr);
  EXPECT_TRUE(gantt.getBackgroundIntervals()->maxDuration().ticks() == 0);

  IGanttChartDataColumns* own = gantt.getDataColumns(false);
  IGanttChartDataColumns* sample = gantt.getDataColumns(true);
  ASSERT_TRUE(own && sample);
  EXPECT_NE(own, sample);
  EXPECT_EQ(own->count(), 0u);
  EXPECT_TRUE(sample->isSampleData());
  ASSERT_EQ(sample->count(), 2u);
  struct Expected {
    const char16_t* name0;
    const char16_t* name1;
    uint64_t id;
  };
  const Expected expected[] = {{u"Column0", u"Column1", 0}, {u"Column2", u"Column3", 1}};
  for (uint32_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    com::ComPtr<IGanttChartDataColumn> column = sample->getAt(i);
    EXPECT_EQ(column->getName(0), tql::WString(expected[i].name0));
    EXPECT_EQ(column->getName(1), tql::WString(expected[i].name1));
    EXPECT_EQ(column->getId(), expected[i].id);
    EXPECT_TRUE(column->isSampleData());
    EXPECT_TRUE(column->getValueType().contains(ids::kTYPE_String));
  }

  // Every sample value has its cells in the sample columns; the value is reached through the
  // chart that a sample interval names.
  const uint32_t series = gantt.getSampleSeriesStore()->getChildIdAt(0, 0);
  const uint32_t point = gantt.getSamplePointStore()->getChildIdAt(0, 0);
  const uint64_t first = (uint64_t{point} << 32) | series;
  GanttIntervalRange intervals = gantt.getIntervalRange(first, true);
  ASSERT_NE(intervals.first, intervals.second);
  com::ComPtr<IGanttChartValue> value = intervals.first->second->getChart()->getValueObject(first, true, false);
  ASSERT_TRUE(value);
  com::ComPtr<IGanttChartValueData> data = value->getData();
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->usesSampleColumns());
  EXPECT_TRUE(data->hasCellById(0));
  EXPECT_TRUE(data->hasCellById(1));
}

}  // namespace
}  // namespace chart
