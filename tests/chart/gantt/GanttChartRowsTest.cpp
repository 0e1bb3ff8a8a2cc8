// The Gantt chart's lookups, interval copies, child rows, point expansion with the host's consent
// and the selection events the host hears.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "gantt/GanttChart.h"
#include "gantt/GanttChartHostEvents.h"
#include "module/ProcessServices.h"

namespace chart {
namespace {

/// A host extension for Gantt charts that notes the events it hears; answer may change the
/// argument list of an expand or collapse request.
class NotingHostEvents : public com::ObjectRoot<NotingHostEvents>, public GanttChartHostEvents {
 public:
  // Lists the one interface the test object answers for besides what ObjectRoot supplies; a
  // further host interface would need its own entry here.
  static constexpr com::InterfaceEntry<NotingHostEvents> kInterfaceMap[] = {
      com::entry<NotingHostEvents, GanttChartHostEvents>()};

  void updateBegun() override { events.push_back("update"); }
  // The tracking, painting and interval change calls are not noted, so the exact event lists
  // compared in the tests hold just updates, selection changes and expand or collapse requests.
  void beginTracking() override {}
  void endTracking() override {}
  int32_t runTracking(int32_t*) override { return 0; }
  void fireIntervalChange(std::vector<core::Value>&) override {}
  void valueSelectionChanged() override { events.push_back("values"); }
  void intervalSelectionChanged() override { events.push_back("intervals"); }
  void rowExpanding(std::vector<core::Value>& arguments) override {
    request("rowExpanding", arguments);
  }
  void rowCollapsing(std::vector<core::Value>& arguments) override {
    request("rowCollapsing", arguments);
  }
  void pointExpanding(std::vector<core::Value>& arguments) override {
    request("pointExpanding", arguments);
  }
  void pointCollapsing(std::vector<core::Value>& arguments) override {
    request("pointCollapsing", arguments);
  }
  void updateTracking() override {}
  void paintTracking(grphcs::IGraphics*, const GanttDragOverlay&) override {}

  // The object is made through its registered class and the tests hold no pointer to it, so the
  // record is static. Every instance shares it, and TearDown has to empty it between tests.
  static inline std::vector<std::string> events;
  // Filled by the four requests alone, not by the notifications, so an index here matches one in
  // events only while no notification was noted in between.
  static inline std::vector<std::vector<core::Value>> arguments;
  static inline std::function<void(const std::string&, std::vector<core::Value>&)> answer;

 private:
  // Notes the request first and lets answer change the list afterwards. The copy in arguments
  // therefore shows what the chart passed, before the test's reply.
  static void request(const std::string& name, std::vector<core::Value>& list) {
    events.push_back(name);
    arguments.push_back(list);
    // An empty answer leaves the list untouched, which the chart takes as consent; calling an
    // empty std::function would throw.
    if (answer) answer(name, list);
  }
};

// Passes outer on, so the object can also be made as part of a COM aggregate.
HRESULT createNotingHostEvents(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<NotingHostEvents, com::Aggregation::Supported>::create(outer, iid, out);
}

// Files the class under the category named by the interface id of GanttChartHostEvents. The end
// entry closes the list, and the array is static because the caller keeps using the pointer after
// the return.
const core::CategoryMapEntry* notingHostEventsCategories() {
  static const core::CategoryMapEntry map[] = {
      {core::kCategoryImplemented, &ids::kIID_GanttChartHostEvents},
      {core::kCategoryMapEnd, nullptr}};
  return map;
}

constexpr CLSID kCLSID_NotingHostEvents = com::guid("{8E4C2B9A-61D3-4F0E-A7B5-3C9D1E2F4A60}");
// The same record object is handed to registerClass and revokeClass, so it must outlive each test;
// constinit has it ready before any dynamic initialisation runs.
constinit core::ModuleClassRecord g_notingHostEventsRecord =
    core::makeClassRecord(kCLSID_NotingHostEvents, &createNotingHostEvents, core::ClassKind::Object,
                          "chart", &notingHostEventsCategories);

class GanttChartRowsTest : public test::ValueTypeTest {
 protected:
  // The order matters: the fixture lets go of its chart before the host class is revoked, and the
  // shared record is emptied after that, so events fired while the chart goes away do not reach
  // the next test. The base teardown comes last, once process() is no longer needed here.
  void TearDown() override {
    m_chart = nullptr;
    if (m_hostRegistered) process().revokeClass(g_notingHostEventsRecord, chartModule());
    NotingHostEvents::events.clear();
    NotingHostEvents::arguments.clear();
    NotingHostEvents::answer = nullptr;
    ValueTypeTest::TearDown();
  }
  /// A chart in runtime mode, so that its own data is shown; withHost gives it the noting host.
  GanttChart& make(bool withHost) {
    // Registration comes before the chart is created and happens once per test, however often make
    // is called. withHost only adds the class: a make(false) after a make(true) in the same test
    // still finds it registered.
    if (withHost && !m_hostRegistered) {
      EXPECT_EQ(process().registerClass(g_notingHostEventsRecord, chartModule()), S_OK);
      m_hostRegistered = true;
    }
    // Replaces the fixture's reference to the previous chart, so a GanttChart& from an earlier
    // make call must not be used after this.
    m_chart = GanttChart::create();
    EXPECT_TRUE(m_chart);
    GanttChart& chart = *static_cast<GanttChart*>(m_chart.get());
    chart.recalculate();
    return chart;
  }
  // A cell key holds the point id in the upper 32 bits and the series id in the lower ones: key(2,
  // 3) is 2 * 4294967296 + 3 = 8589934595. The point id is widened first, since shifting a 32-bit
  // value by 32 is undefined.
  static uint64_t key(uint32_t p, uint32_t s) { return (uint64_t{p} << 32) | s; }
  // Parent 0 adds a top-level item. The result of addItem is used unchecked, so parent must be one
  // the store accepts.
  static uint32_t add(IChartItemStore* store, uint32_t parent) {
    return store->addItem(parent)->getId();
  }
  static std::vector<std::string>& events() { return NotingHostEvents::events; }

 private:
  com::ComPtr<IGanttChart> m_chart;
  bool m_hostRegistered = false;
};

TEST_F(GanttChartRowsTest, LookupsFindWithoutMakingAndCopiesTakeTheDataOfTheirInterval) {
  GanttChart& chart = make(false);
  const uint32_t s = add(chart.getSeriesStore(), 0);
  const uint32_t p = add(chart.getPointStore(), 0);
  // The last argument asks for creation. The chart files the interval under the cell, so the plain
  // pointer stays usable while the chart keeps it.
  IGanttChartInterval* interval = chart.addInterval(key(p, s), false, true);
  interval->setBegin(core::Date(2024, 3, 1));
  interval->setEnd(core::Date(2024, 3, 9));

  // The cell already has an interval, yet no value object exists for it until one is asked for
  // with create.
  EXPECT_EQ(chart.getValue(key(p, s), true, false), nullptr);
  EXPECT_EQ(chart.getValue(key(p, s), true, false), nullptr)
      << "a lookup without create keeps no value";
  com::ComPtr<IGanttChartValue> made = chart.getValue(key(p, s), false, true);
  ASSERT_TRUE(made);
  // Compares identity: the later lookup must return the very object made above, not an equal one.
  EXPECT_EQ(chart.getValue(key(p, s), true, false), made);

  com::ComPtr<IGanttChartValueID> valueId =
      createProcessObject<IGanttChartValueID>(ids::kCLSID_GanttChartValueID);
  com::ComPtr<IGanttChartIntervalID> intervalId =
      createProcessObject<IGanttChartIntervalID>(ids::kCLSID_GanttChartIntervalID);
  // The two id objects carry different numbers: a value id is the cell key, an interval id is the
  // interval's own number.
  valueId->setId(key(p, s));
  intervalId->setId(interval->getId());
  EXPECT_EQ(chart.findValueById(valueId.get(), false), made);
  EXPECT_EQ(chart.findValueById(nullptr, false), nullptr);
  EXPECT_EQ(chart.findIntervalByIdObject(intervalId.get(), false).get(), interval);
  EXPECT_EQ(chart.findIntervalByIdObject(nullptr, false), nullptr);
  EXPECT_EQ(chart.findIntervalInValue(key(p, s), interval->getId(), false).get(), interval);
  // The interval exists but belongs to series s, so looking for it in the neighbouring cell must
  // fail even though its id is right.
  EXPECT_EQ(chart.findIntervalInValue(key(p, s + 1), interval->getId(), false), nullptr);
  intervalId->setId(interval->getId() + 100);
  EXPECT_EQ(chart.findIntervalByIdObject(intervalId.get(), false), nullptr);

  // The copy shares the id, dates and chart of its source but is a separate object, and the cell
  // still counts one interval afterwards.
  com::ComPtr<IGanttChartInterval> copy = chart.createIntervalCopy(interval->getId());
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.get(), interval);
  EXPECT_EQ(copy->getId(), interval->getId());
  EXPECT_EQ(copy->getBegin(), core::Date(2024, 3, 1));
  EXPECT_EQ(copy->getEnd(), core::Date(2024, 3, 9));
  EXPECT_EQ(copy->getChart(), interval->getChart());
  EXPECT_EQ(chart.getIntervalCount(key(p, s), false), 1u) << "a copy is filed nowhere";
  // An id without an interval yields a blank copy with id 0 rather than null, so callers tell the
  // two apart by the id.
  com::ComPtr<IGanttChartInterval> blank = chart.createIntervalCopy(999);
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->getId(), 0u);
  // blank holds its own reference across these calls, so the second one passes a live object that
  // is simply no longer listed as a copy.
  chart.releaseIntervalCopy(blank.get());
  chart.releaseIntervalCopy(blank.get());  // no longer a copy: ignored
  chart.releaseIntervalCopy(nullptr);
}

// The caller's reference keeps the copy alive past the chart, so the chart has to clear the copy's
// link to it on the way out; otherwise getChart would return a dangling pointer.
TEST_F(GanttChartRowsTest, ACopyOutlivingItsChartIsDetached) {
  com::ComPtr<IGanttChartInterval> copy;
  {
    com::ComPtr<IGanttChart> owner = GanttChart::create();
    copy = static_cast<GanttChart*>(owner.get())->createIntervalCopy(1);
  }
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->getChart(), nullptr);
}

// A row is a point and series pair. With series s1 and s2 a point has two rows, and its child rows
// hang below the second, so key(parent, s2) can have them and key(parent, s1) cannot.
TEST_F(GanttChartRowsTest, TheLastRowOfAPointHasChildRowsWhenADescendantGivesRows) {
  GanttChart& chart = make(false);
  IChartItemStore* points = chart.getPointStore();
  const uint32_t s1 = add(chart.getSeriesStore(), 0);
  const uint32_t s2 = add(chart.getSeriesStore(), 0);
  const uint32_t parent = add(points, 0);
  const uint32_t child = add(points, parent);
  const uint32_t grandchild = add(points, child);
  const uint32_t leaf = add(points, 0);
  // Expands in the store itself, without going through setPointExpanded and its requests to a
  // host.
  points->setExpanded(parent, true, true);
  struct Case {
    const char* name;
    bool showEmpty;
    uint64_t intervalAt;  // 0: none
    uint64_t row;
    bool want;
  };
  // The last two cases differ only in the interval at the grandchild. The parent's own interval is
  // present in both, which shows that it does not count as a child row, while one two levels down
  // does.
  const Case cases[] = {
      {"last row of a parent", true, 0, key(parent, s2), true},
      {"not the last row of its point", true, 0, key(parent, s1), false},
      {"point without children", true, 0, key(leaf, s2), false},
      {"key 0", true, 0, 0, false},
      {"empty values hidden, no interval below", false, 0, key(parent, s2), false},
      {"empty values hidden, interval two levels below", false, key(grandchild, s1),
       key(parent, s2), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops what an earlier case left at the grandchild. On the first pass the cell is empty, so
    // removal must accept a cell without intervals.
    chart.removeIntervalsOf(key(grandchild, s1));
    chart.setShowEmptyValues(c.showEmpty);
    if (c.intervalAt != 0) chart.addInterval(c.intervalAt, false, true);
    // The parent's own cells need an interval to be shown at all when empty values are hidden.
    if (!c.showEmpty) chart.addInterval(key(parent, s2), false, true);
    EXPECT_EQ(chart.rowHasChildRows(c.row), c.want);
    chart.removeIntervalsOf(key(parent, s2));
  }
  chart.setShowEmptyValues(true);
  // With empty values shown, having a child point is enough: parent and child qualify, the
  // grandchild has nothing below it, and 0 is no point.
  EXPECT_TRUE(chart.pointHasChildRows(parent));
  EXPECT_TRUE(chart.pointHasChildRows(child));
  EXPECT_FALSE(chart.pointHasChildRows(grandchild));
  EXPECT_FALSE(chart.pointHasChildRows(0));
}

// The row is asked about first and the point second. The last argument of each request is Cancel,
// and a refusal of the row ends the matter before the point request is sent.
TEST_F(GanttChartRowsTest, ExpandingAPointAsksTheHostTwiceAndEitherAnswerMayCancel) {
  struct Case {
    const char* name;
    std::function<void(const std::string&, std::vector<core::Value>&)> answer;
    std::vector<std::string> events;
    bool expanded;
  };
  // A null answer means the host leaves Cancel alone. In the last case the numeric 0 still
  // refuses, so anything but a boolean there counts as a cancel, and it already stops at the row
  // request.
  const Case cases[] = {
      {"host agrees", nullptr, {"rowExpanding", "pointExpanding"}, true},
      {"row request cancelled",
       [](const std::string& name, std::vector<core::Value>& a) {
         if (name == "rowExpanding") a.back() = core::Value(true);
       },
       {"rowExpanding"},
       false},
      {"point request cancelled",
       [](const std::string& name, std::vector<core::Value>& a) {
         if (name == "pointExpanding") a.back() = core::Value(true);
       },
       {"rowExpanding", "pointExpanding"},
       false},
      {"Cancel that is no boolean",
       [](const std::string&, std::vector<core::Value>& a) { a.back() = core::Value(0); },
       {"rowExpanding"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh chart, because a point expanded in one case would give no request in
    // the next.
    GanttChart& chart = make(true);
    const uint32_t s = add(chart.getSeriesStore(), 0);
    const uint32_t parent = add(chart.getPointStore(), 0);
    add(chart.getPointStore(), parent);
    // Clears the record after the chart is built, so that only the requests of the one call below
    // are compared.
    events().clear();
    NotingHostEvents::arguments.clear();
    NotingHostEvents::answer = c.answer;
    EXPECT_EQ(chart.setPointExpanded(parent, true, false), c.expanded);
    EXPECT_EQ(events(), c.events);
    EXPECT_EQ(chart.getPointStore()->getItem(parent)->isExpanded(), c.expanded);
    ASSERT_FALSE(NotingHostEvents::arguments.empty());
    const std::vector<core::Value>& row = NotingHostEvents::arguments[0];
    ASSERT_EQ(row.size(), 2u);
    com::ComPtr<IGanttChartValueID> id = row[0].queryObject<IGanttChartValueID>();
    ASSERT_TRUE(id);
    // The row request names the cell of the parent and the only series, wrapped in a value id
    // object, whereas the point request below carries the plain point id.
    EXPECT_EQ(id->getId(), key(parent, s));
    if (NotingHostEvents::arguments.size() > 1) {
      EXPECT_EQ(NotingHostEvents::arguments[1][0], core::Value(parent));
    }
  }
}

TEST_F(GanttChartRowsTest, ExpandingNeedsAPointInAnotherState) {
  GanttChart& chart = make(true);
  const uint32_t parent = add(chart.getPointStore(), 0);
  add(chart.getPointStore(), parent);
  // An id that no point has is refused with false and without an error.
  EXPECT_FALSE(chart.setPointExpanded(parent + 50, true, false));
  ASSERT_TRUE(chart.setPointExpanded(parent, true, false));
  events().clear();
  NotingHostEvents::arguments.clear();
  // The point is already expanded, so the call returns false before the host is asked anything.
  EXPECT_FALSE(chart.setPointExpanded(parent, true, false));
  EXPECT_TRUE(events().empty());
  // Without a shown series the row argument is Undefined.
  ASSERT_TRUE(chart.setPointExpanded(parent, false, false));
  EXPECT_EQ(events(), (std::vector<std::string>{"rowCollapsing", "pointCollapsing"}));
  // The record was emptied above and the refused call added nothing, so front is the row request
  // and back the point request.
  EXPECT_TRUE(NotingHostEvents::arguments.back()[0].isNumeric());
  EXPECT_TRUE(NotingHostEvents::arguments.front()[0].isUndefined());
}

TEST_F(GanttChartRowsTest, SelectionChangesAreFiredOnceAndValuesBeforeIntervals) {
  GanttChart& chart = make(true);
  const uint32_t s = add(chart.getSeriesStore(), 0);
  std::vector<uint64_t> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(key(add(chart.getPointStore(), 0), s));
  events().clear();

  // The last argument of the select calls decides whether the host is told. Both calls here change
  // something, hence two events.
  chart.selectAllValues(false, true);
  chart.selectValue(rows[1], false, false, true);
  EXPECT_EQ(events(), (std::vector<std::string>{"values", "values"}));
  events().clear();
  chart.selectValue(rows[1], false, false, true);  // no change: nothing fired
  // Moves the current key without telling the host. The change is real all the same: the mode
  // switch below reduces the selection to rows[2].
  chart.selectValue(rows[2], false, false, false);
  EXPECT_TRUE(events().empty());

  chart.setValueSelectionMode(1);  // three keys become the current one
  EXPECT_EQ(events(), (std::vector<std::string>{"values"}));
  IdSelection selection;
  chart.getSelectedValues(selection);
  EXPECT_EQ(selection, (IdSelection{{rows[2]}, rows[2]}));
  events().clear();
  // Two switches to the same mode give one event, so setting the mode already in force must not
  // fire again.
  chart.setValueSelectionMode(2);
  chart.setValueSelectionMode(2);
  EXPECT_EQ(events(), (std::vector<std::string>{"values"}));
  // Returns to mode 0 for the interval part and drops whatever that switch fired.
  chart.setValueSelectionMode(0);
  events().clear();

  const uint64_t interval = chart.addInterval(rows[0], false, true)->getId();
  // Selecting an interval also changes the value selection, and the host must hear of the values
  // first.
  chart.selectInterval(interval, false, false, true);
  EXPECT_EQ(events(), (std::vector<std::string>{"values", "intervals"}));
  events().clear();
  // The second call finds nothing left to clear and adds no event. The begin and end pair at the
  // end yields a single update.
  chart.clearValueSelection(false, true);
  chart.clearValueSelection(false, true);
  chart.setIntervalSelectionMode(2);
  chart.beginUpdate();
  chart.endUpdate();
  EXPECT_EQ(events(), (std::vector<std::string>{"values", "intervals", "update"}));
}

// Asks for the event explicitly, yet with no rows the selection stays as it was, so nothing may be
// fired.
TEST_F(GanttChartRowsTest, SelectAllWithoutRowsFiresNothing) {
  GanttChart& chart = make(true);
  chart.selectAllValues(true, true);
  EXPECT_TRUE(events().empty());
}

TEST_F(GanttChartRowsTest, AHostHoldingOnlyTheMainInterfaceReachesRowsLookupsAndTheRowSource) {
  GanttChart& chart = make(false);
  // The calls under test go through the interface reference and are compared with the class's own
  // answers or known results, so a method reachable only on GanttChart would not compile here.
  IGanttChart& main = chart;
  const uint32_t s = add(chart.getSeriesStore(), 0);
  const uint32_t p = add(chart.getPointStore(), 0);
  const uint32_t child = add(chart.getPointStore(), p);
  IGanttChartInterval* interval = chart.addInterval(key(p, s), false, true);
  interval->setBegin(core::Date(2024, 3, 1));
  interval->setEnd(core::Date(2024, 3, 9));

  EXPECT_EQ(main.getRowCount(), chart.getValueKeys().size());
  EXPECT_EQ(main.findIntervalById(interval->getId(), true).get(), interval);
  // Only one interval exists, so the next id is certain to be unknown.
  EXPECT_EQ(main.findIntervalById(interval->getId() + 1, true), nullptr);
  EXPECT_EQ(main.findIntervalInValue(key(p, s), interval->getId(), true).get(), interval);
  EXPECT_EQ(main.findValueById(nullptr, true), nullptr);
  EXPECT_EQ(main.pointHasChildRows(p), chart.pointHasChildRows(p));
  EXPECT_FALSE(main.setPointExpanded(child + 100, true, false)) << "no such point";
  EXPECT_EQ(main.getVisibleRowCount(nullptr), 0u);
  EXPECT_EQ(main.regionIndexAt(core::Point(5, 5)), -1) << "nothing drawn yet";
  ASSERT_TRUE(main.getDataTableSource());
  // Compares addresses: the row source must lead back to this same chart object.
  EXPECT_EQ(main.getDataTableSource()->getChart(), &main);
  EXPECT_EQ(main.recalculate(), S_OK);

  // Taken after a recalculation, so this also shows that the interval and its dates survive one.
  com::ComPtr<IGanttChartInterval> copy = main.createIntervalCopy(interval->getId());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->getEnd(), core::Date(2024, 3, 9));
  main.releaseIntervalCopy(copy.get());
}

}  // namespace
}  // namespace chart
