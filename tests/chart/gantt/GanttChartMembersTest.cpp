// The chart's time scale, background intervals and data columns: made by class id, listened to,
// and silent once released; and as the Gantt chart holds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GanttDataTestSupport.h"
#include "gantt/BackgroundIntervalCollection.h"
#include "gantt/GanttChart.h"
#include "gantt/GanttChartMembers.h"
#include "gantt/GanttChartValueDataObject.h"
#include "gantt/GanttValueDataInterfaces.h"
#include "gantt/TimeScale.h"
#include "platform/com/ids/PlatformValueIds.h"

namespace chart {
namespace {

/// Records the events of the parts by name.
class RecordingMembersOwner : public GanttMembersOwner {
 public:
  // Keeps only a reference, so the data owner has to outlive this object.
  explicit RecordingMembersOwner(GanttDataOwner& data) : m_data(data) {}
  xmob::IXmobFactory* membersLanguageContext() override { return context; }
  GanttDataOwner& membersDataOwner() override { return m_data; }
  void onTimeScaleChanged() override { events.push_back("scale"); }
  void onTimeScaleAppearanceChanged() override { events.push_back("appearance"); }
  void onTimeScaleUpdateBegun() override { events.push_back("begin"); }
  void onTimeScaleUpdateEnded() override { events.push_back("end"); }
  void onBackgroundIntervalsChanged() override { events.push_back("background"); }

  // Null until a test sets it; the parts get whatever it holds when they ask.
  xmob::IXmobFactory* context = nullptr;
  std::vector<std::string> events;

 private:
  GanttDataOwner& m_data;
};

class GanttChartMembersTest : public test::GanttDataTest {
 protected:
  /// Every event each part can fire, in a fixed order.
  static void fireEverything(ITimeScale& scale, IntervalListControl& background) {
    // The order matters, as the test compares the whole list: this call is recorded as "scale".
    scale.levelsChanged();
    // The appearance event can be fired only through the concrete class, so the scale passed in
    // must really be a TimeScale.
    static_cast<TimeScale&>(scale).fireAppearanceChanged();
    // This one arrives at the owner as "begin" and the next as "end", the bracket around an
    // update.
    scale.notifyListeners5();
    scale.notifyListeners6();
    com::queryInterface<IntervalListNotifier>(&background)->notifyScriptChange();
    com::ComPtr<IUnknown> row;
    // An inserted row is reported just like a change from a script, so "background" is recorded
    // twice.
    com::queryInterface<IntervalRowAccess>(&background)->insertRow(row, nullptr, true, 0, nullptr);
  }
};

TEST_F(GanttChartMembersTest, PartsReportTheirEventsToTheOwnerUntilReleased) {
  // Declared before the members that report to it, and therefore destroyed after them.
  RecordingMembersOwner owner(chart());
  // Has to be set before the parts are created, since the time scale is expected to carry this
  // context right afterwards.
  owner.context = chart().getLanguageContext();
  GanttChartMembers members(owner);
  ASSERT_TRUE(members.createListenedParts());
  ASSERT_TRUE(members.createDataColumns());
  EXPECT_EQ(members.timeScale()->getXmobFactory(), owner.context);
  EXPECT_EQ(members.dataColumns()->getOwner(), &chart());
  EXPECT_FALSE(members.dataColumns()->isSampleData());

  // These references keep the parts alive past release(), so that firing their events again tests
  // the broken connection and not a destroyed object.
  com::ComPtr<ITimeScale> scale(members.timeScale());
  com::ComPtr<IntervalListControl> background(members.backgroundIntervals());
  com::ComPtr<IGanttChartDataColumns> columns(members.dataColumns());
  fireEverything(*scale, *background);
  EXPECT_EQ(owner.events, (std::vector<std::string>{"scale", "appearance", "begin", "end",
                                                    "background", "background"}));

  owner.events.clear();
  // Release must cut the listeners and detach the columns even though others still hold the parts.
  members.release();
  fireEverything(*scale, *background);
  EXPECT_TRUE(owner.events.empty());
  EXPECT_FALSE(columns->isAttached());
}

TEST_F(GanttChartMembersTest, TheChartHoldsItsPartsAndTheSampleColumns) {
  com::ComPtr<IGanttChart> made = GanttChart::create();
  ASSERT_TRUE(made);
  // The cast relies on create() returning a GanttChart; the reference is good only while made
  // holds the object.
  GanttChart& gantt = *static_cast<GanttChart*>(made.get());
  ASSERT_NE(gantt.getTimeScale(), nullptr);
  EXPECT_EQ(gantt.getTimeScale()->levelCount(), 1u);
  ASSERT_NE(gantt.getBackgroundIntervals(), nullptr);
  EXPECT_TRUE(gantt.getBackgroundIntervals()->maxDuration().ticks() == 0);

  IGanttChartDataColumns* own = gantt.getDataColumns(false);
  IGanttChartDataColumns* sample = gantt.getDataColumns(true);
  ASSERT_TRUE(own && sample);
  // The own and the sample columns are two collections: a new chart starts with no own columns but
  // with two sample ones.
  EXPECT_NE(own, sample);
  EXPECT_EQ(own->count(), 0u);
  EXPECT_TRUE(sample->isSampleData());
  ASSERT_EQ(sample->count(), 2u);
  struct Expected {
    const char16_t* name0;
    const char16_t* name1;
    uint64_t id;
  };
  // Column ids start at 0, so here 0 is a real id, unlike the 0 of an interval.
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
  // The point has to be widened to 64 bits before the shift, or its bits would be lost. Point 2
  // with series 3 gives 0x0000000200000003.
  const uint64_t first = (uint64_t{point} << 32) | series;
  GanttIntervalRange intervals = gantt.getIntervalRange(first, true);
  // Equal ends mean an empty range, and the first entry is dereferenced below, so the test has to
  // stop here in that case.
  ASSERT_NE(intervals.first, intervals.second);
  com::ComPtr<IGanttChartValue> value =
      intervals.first->second->getChart()->getValueObject(first, true, false);
  ASSERT_TRUE(value);
  com::ComPtr<IGanttChartValueData> data = value->getData();
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->usesSampleColumns());
  EXPECT_TRUE(data->hasCellById(0));
  EXPECT_TRUE(data->hasCellById(1));
}

TEST_F(GanttChartMembersTest, ANewLanguageMovesTheSampleTextsAndTitlesToIt) {
  com::ComPtr<IGanttChart> made = GanttChart::create();
  ASSERT_TRUE(made);
  GanttChart& gantt = *static_cast<GanttChart*>(made.get());
  const uint64_t first = (uint64_t{gantt.getSamplePointStore()->getChildIdAt(0, 0)} << 32) |
                         gantt.getSampleSeriesStore()->getChildIdAt(0, 0);
  GanttIntervalRange intervals = gantt.getIntervalRange(first, true);
  ASSERT_NE(intervals.first, intervals.second);
  com::ComPtr<IGanttChartValue> value =
      intervals.first->second->getChart()->getValueObject(first, true, false);
  ASSERT_TRUE(value);
  value->setText(core::LocalWString(u"xx", u"sample"));
  // Replaces the default text in the cell with a number, which the change of language is expected
  // to undo.
  value->getData()->setCellById(0, core::GenericValue(core::Value(5)));
  com::ComPtr<IGanttChartDataColumn> column = gantt.getSampleDataColumns()->getAt(1);
  // Read before the title is overwritten, as this is what the column must return to.
  const core::LocalWString title = column->getTitle();
  column->setTitle(core::LocalWString(u"xx", u"other"));

  // Three results follow: the value's own text moves from "xx" to the current language, while the
  // cell and the column title return to their defaults.
  gantt.propagateXmobFactory();
  EXPECT_EQ(value->getText(language()), tql::WString(u"sample"));
  // The text is moved and not copied, so nothing is left under the old language.
  EXPECT_TRUE(value->getText(u"xx").empty());
  core::GenericValue cell;
  ASSERT_TRUE(value->getData()->getCellById(0, cell));
  EXPECT_EQ(cell.getString(), makeDefaultStringCellValue().getString());
  EXPECT_EQ(column->getTitle(), title);
}

TEST_F(GanttChartMembersTest, CopyingALanguageReachesEveryOwnTextAndLeavesTheSampleSet) {
  com::ComPtr<IGanttChart> made = GanttChart::create();
  ASSERT_TRUE(made);
  GanttChart& gantt = *static_cast<GanttChart*>(made.get());
  const core::LocalWString source(u"xx", u"text");
  // A new chart shows its sample set.
  const uint64_t sample = (uint64_t{gantt.getSamplePointStore()->getChildIdAt(0, 0)} << 32) |
                          gantt.getSampleSeriesStore()->getChildIdAt(0, 0);
  com::ComPtr<IGanttChartValue> sampleValue = gantt.getValue(sample, true, false);
  ASSERT_TRUE(sampleValue);
  sampleValue->setText(source);
  com::ComPtr<IChartItem> point = gantt.getPointStore()->addItem(0);
  com::ComPtr<IChartItem> series = gantt.getSeriesStore()->addItem(0);
  point->setText(source);
  series->setText(source);
  // The key is built from the ids that the stores gave out, so the value and interval below belong
  // to the point and series just added.
  const uint64_t own = (uint64_t{point->getId()} << 32) | series->getId();
  // The last argument is true because a new point and series have no value yet.
  com::ComPtr<IGanttChartValue> value = gantt.getValue(own, false, true);
  ASSERT_TRUE(value);
  value->setText(source);
  IGanttChartInterval* interval = gantt.addInterval(own, false, true);
  ASSERT_TRUE(interval);
  interval->setText(source);
  gantt.setPlotAreaTitle(source);
  com::ComPtr<IGanttChartDataColumn> column = gantt.getDataColumns()->append(
      u"Cost", u"Price", core::TypeDomainPattern(), source, kNullColumnId);
  ASSERT_TRUE(column);

  com::ComPtr<LanguageStrings> strings = com::queryInterface<LanguageStrings>(made.get());
  ASSERT_TRUE(strings);
  // The target language comes first: "yy" receives what is stored under "xx". One call on the
  // chart has to reach the points, series, values, intervals, plot area title and column titles.
  strings->copyLanguageText(u"yy", u"xx");

  EXPECT_EQ(point->getText().getString(u"yy"), tql::WString(u"text"));
  EXPECT_EQ(series->getText().getString(u"yy"), tql::WString(u"text"));
  EXPECT_EQ(value->getText(u"yy"), tql::WString(u"text"));
  EXPECT_EQ(interval->getText(u"yy"), tql::WString(u"text"));
  EXPECT_EQ(gantt.getPlotAreaTitleText(u"yy"), tql::WString(u"text"));
  EXPECT_EQ(column->getTitleText(u"yy"), tql::WString(u"text"));
  EXPECT_TRUE(sampleValue->getText(u"yy").empty()) << "the sample set is not processed";
  EXPECT_EQ(point->getText().getString(u"xx"), tql::WString(u"text")) << "the source stays";
}

TEST_F(GanttChartMembersTest, DataColumnsAreCopiedOnlyFromAnotherGanttChart) {
  com::ComPtr<IGanttChart> target = GanttChart::create();
  com::ComPtr<IGanttChart> source = GanttChart::create();
  ASSERT_TRUE(target && source);
  ASSERT_TRUE(source->getDataColumns()->append(u"Cost", u"Price", core::TypeDomainPattern(),
                                               core::LocalWString(u"xx", u"title"), kNullColumnId));
  // The target gets a column of its own, so that a refused copy can be told from one that emptied
  // the collection.
  ASSERT_TRUE(target->getDataColumns()->append(u"Old", u"Former", core::TypeDomainPattern(),
                                               core::LocalWString(), kNullColumnId));
  com::ComPtr<GanttChartDataColumnsCopy> copy =
      com::queryInterface<GanttChartDataColumnsCopy>(target.get());
  ASSERT_TRUE(copy);

  // Null and an object that is not a Gantt chart are both ignored, and the existing column has to
  // survive them.
  copy->copyDataColumnsFrom(nullptr);
  copy->copyDataColumnsFrom(source->getDataColumns().get());  // columns, not a chart
  ASSERT_EQ(target->getDataColumns()->count(), 1u);
  EXPECT_EQ(target->getDataColumns()->getAt(0)->getName(0), tql::WString(u"Old"));

  copy->copyDataColumnsFrom(source.get());
  // The count is 1 and not 2 because copying replaces the target's columns and does not append to
  // them.
  ASSERT_EQ(target->getDataColumns()->count(), 1u);
  com::ComPtr<IGanttChartDataColumn> column = target->getDataColumns()->getAt(0);
  EXPECT_EQ(column->getName(0), tql::WString(u"Cost"));
  EXPECT_EQ(column->getName(1), tql::WString(u"Price"));
  EXPECT_EQ(column->getTitleText(u"xx"), tql::WString(u"title"));
  EXPECT_EQ(source->getDataColumns()->count(), 1u) << "the source keeps its columns";
}

}  // namespace
}  // namespace chart
