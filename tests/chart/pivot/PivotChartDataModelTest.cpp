// The pivot data model bound to the test host's pivot source: binding, change events, the field
// layout and the fill of the points and series trees and the values, and the source's failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemStore.h"
#include "module/ChartStrings.h"
#include "pivot/PivotChart.h"
#include "pivot/PivotChartDimensionItem.h"
#include "pivot/PivotSourceTranslatorException.h"
#include "pivot/PivotValueKeys.h"
#include "platform/com/Advise.h"
#include "platform/com/Creator.h"
#include "platform/host/FakePivotSource.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {
namespace {

using host::FakePivotSource;

constexpr int32_t kPoints = static_cast<int32_t>(PivotArea::Points);
constexpr int32_t kSeries = static_cast<int32_t>(PivotArea::Series);
constexpr int32_t kData = static_cast<int32_t>(PivotArea::Data);
constexpr int32_t kNone = static_cast<int32_t>(PivotArea::None);

/// Counts the model's events in the order they came.
class EventLog : public com::ObjectRoot<EventLog>, public IPivotChartDataModelEvents {
 public:
  static constexpr com::InterfaceEntry<EventLog> kInterfaceMap[] = {
      com::entry<EventLog, IPivotChartDataModelEvents>()};
  // Each event appends one letter, so a test can compare a whole sequence with a short string such
  // as "rd".
  void dataChanged() override { events += "d"; }
  void reloaded() override { events += "r"; }
  void layoutEdited() override { events += "l"; }
  std::string events;
};

// Binds nothing by itself: the source is filled in SetUp and each test decides when the model gets
// it. Handles come from the source by index, so field 0 is Region, field 1 is Year, resource 0 is
// Sales and resource 1 is Cost.
class PivotChartDataModelTest : public test::ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    // Set before the chart is created, so that the chart finds the flag in place from the start.
    process().hostExtensionSettings().runtimeMode = true;
    m_chart = PivotChart::create();
    ASSERT_TRUE(m_chart);
    m_model = m_chart->getDataModel();
    m_log = com::makeObject<EventLog, IPivotChartDataModelEvents>();
    // The log listens before any source is bound, so it also receives the events of the binding
    // itself. The cookie is needed to end the connection in TearDown.
    com::advise(m_model, ids::kIID_IPivotChartDataModelEvents, m_log.get(), &m_cookie);
    m_source = com::makeObject<FakePivotSource, host::IPivotSource>();
    // A plain pointer to the same object, for the calls that only the fake has. m_source keeps it
    // alive.
    m_fake = static_cast<FakePivotSource*>(m_source.get());
    m_fake->addField({u"Region",
                      u"Region",
                      u"Region",
                      {{u"North", {}, {}, {}}, {u"South", {}, {}, {}}},
                      {},
                      1,
                      {}});
    m_fake->addField(
        {u"Year", u"Year", u"Year", {{u"2020", {}, {}, {}}, {u"2021", {}, {}, {}}}, {}, 1, {}});
    m_fake->addResource({u"Sales", u"Sales", u"Sales"});
    m_fake->addResource({u"Cost", u"Cost", u"Cost"});
    m_fake->setValue(u"Sales", {{u"Region", u"North"}, {u"Year", u"2020"}}, core::Value(16));
    m_fake->setValue(u"Sales", {{u"Region", u"South"}, {u"Year", u"2021"}}, core::Value(3));
    // The value of the North group is stored on its own and differs from the 16 of its one filled
    // year. A model that added up the children instead of asking the source would give 16 here,
    // not 20.
    m_fake->setValue(u"Sales", {{u"Region", u"North"}}, core::Value(20));
  }
  void TearDown() override {
    // Disconnects while the chart still exists, because m_model is a plain pointer that is not
    // used once m_chart is released. The test for null covers a SetUp that stopped at its
    // assertion.
    if (m_model) com::unadvise(m_model, ids::kIID_IPivotChartDataModelEvents, m_cookie);
    m_log = nullptr;
    m_model = nullptr;
    m_chart = nullptr;
    m_source = nullptr;
    ValueTypeTest::TearDown();
  }
  IChart& chartEngine() { return *static_cast<PivotChart*>(m_chart.get())->chartInterface(); }
  EventLog& log() { return *static_cast<EventLog*>(m_log.get()); }
  uint32_t field(uint32_t index) { return m_source->getFieldHandle(index); }
  uint32_t resource(uint32_t index) { return m_source->getResourceHandle(index); }

  /// Binds the source with Region and Year in the points area and Sales shown.
  void bindTwoPointFieldsAndSales() {
    // The source goes in first, then the fields in nesting order: Region is the outer level of the
    // points tree and Year the inner one.
    m_model->setSource(m_source.get());
    m_model->placeField(field(0), kPoints);
    m_model->placeField(field(1), kPoints);
    m_model->placeResource(resource(0), kData);
  }

  /// The tree of store in one line: "text(children) text ...".
  std::string tree(IChartItemStore* store, uint32_t parent = 0) {
    // Builds the text depth first with a recursive call for an item that has children. Two regions
    // with two years each read "North(2020 2021) South(2020 2021)".
    std::string out;
    const tql::WString code =
        static_cast<PivotChart*>(m_chart.get())->xmobFactory()->languageCode();
    // Id 0 has two roles: as a parent it stands for the root, and as a result it ends the row of
    // siblings.
    for (uint32_t id = store->getChildIdAt(parent, 0); id != 0; id = store->getNextSiblingId(id)) {
      if (!out.empty()) out += " ";
      out += tql::toUtf8(store->getItem(id)->getText().getString(code.view()));
      if (store->getChildIdAt(id, 0) != 0) out += "(" + tree(store, id) + ")";
    }
    return out;
  }
  /// The id of the item reached by child indexes from the root.
  static uint32_t itemAt(IChartItemStore* store, std::vector<uint32_t> path) {
    // Each index picks a child of the item found so far. {1, 0} is the first child of the second
    // top item, and an empty path gives 0, the root.
    uint32_t id = 0;
    for (uint32_t index : path) id = store->getChildIdAt(id, index);
    return id;
  }
  core::Value valueAt(uint32_t point, uint32_t series) {
    // Reads the value map by the ids of a point item and a series item. A pair without a value
    // compares equal to an empty core::Value.
    return core::Value(pivotValue(m_model->getValueMap(), point, series));
  }

  com::ComPtr<IPivotChart> m_chart;
  // Plain pointer obtained from m_chart; TearDown clears it before the chart is released.
  IPivotChartDataModel* m_model = nullptr;
  com::ComPtr<IPivotChartDataModelEvents> m_log;
  uint32_t m_cookie = 0;
  com::ComPtr<host::IPivotSource> m_source;
  // Points to the object held by m_source and is used to change the fake's data and to make its
  // calls fail.
  FakePivotSource* m_fake = nullptr;
};

// Follows one binding through to the chart: the layout given to the source, the two trees, the
// values and the counts the chart engine stores.
TEST_F(PivotChartDataModelTest, BindingFillsTheTreesAndTheValuesFromTheLayout) {
  bindTwoPointFieldsAndSales();
  // Binding the source gives "rd", and each of the three placements after it gives "ld".
  EXPECT_EQ(log().events, "rdldldld");
  EXPECT_EQ(m_model->getSource(), m_source.get());
  IChartItemStore* points = m_model->getPointsStore();
  IChartItemStore* series = m_model->getSeriesStore();
  EXPECT_EQ(tree(points), "North(2020 2021) South(2020 2021)");
  EXPECT_EQ(tree(series), "Sales");

  const uint32_t sales = itemAt(series, {0});
  struct Case {
    const char* name;
    std::vector<uint32_t> point;
    core::Value expected;
  };
  // The paths are child indexes in the points tree: {1, 1} is 2021 below South, {0} is the North
  // group itself. The last case has no stored value and must read as empty, not as 0.
  const Case cases[] = {{"North 2020", {0, 0}, core::Value(16)},
                        {"South 2021", {1, 1}, core::Value(3)},
                        {"North group", {0}, core::Value(20)},
                        {"North 2021 has none", {0, 1}, core::Value()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(valueAt(itemAt(points, c.point), sales), c.expected);
  }
  // The chart draws what the model filled: two collapsed regions as points, one series.
  EXPECT_EQ(m_chart->getPointsStore(), points);
  EXPECT_EQ(chartEngine().getStoredPointCount(), 2);
  EXPECT_EQ(chartEngine().getStoredSeriesCount(), 1);
  // The source must have been told the same layout, in the order in which the fields were placed.
  EXPECT_EQ(m_fake->pointsFields(), (host::PivotHandles{field(0), field(1)}));
  EXPECT_EQ(m_fake->shownResources(), (host::PivotHandles{resource(0)}));
}

// Compares each pair of a point item and a series item with a direct look-up in the fake. The
// coordinates are rebuilt from the items alone, so the check does not depend on how the model
// walks its trees.
TEST_F(PivotChartDataModelTest, EveryCellHoldsTheSourcesValueAtTheCoordinatesOfItsTwoItems) {
  // The value step reads the inner tree once and asks for a slice only where the field changes;
  // every cell must still hold what the source keeps at the members of both items' paths.
  m_fake->setMembers(u"Region", {{u"North", {}, {}, {{u"A", {}, {}, {}}, {u"B", {}, {}, {}}}},
                                 {u"South", {}, {}, {}}});
  m_fake->addField(
      {u"Kind", u"Kind", u"Kind", {{u"x", {}, {}, {}}, {u"y", {}, {}, {}}}, {}, 1, {}});
  // The empty entry means that the field is left out of the coordinates, which is how group items
  // are addressed. Region has two levels, with A and B below North.
  const std::vector<std::vector<std::u16string>> keys = {
      {u"", u"North", u"A", u"B", u"South"}, {u"", u"2020", u"2021"}, {u"", u"x", u"y"}};
  const std::u16string names[] = {u"Region", u"Year", u"Kind"};
  int n = 0;
  for (const std::u16string& region : keys[0])
    for (const std::u16string& year : keys[1])
      for (const std::u16string& kind : keys[2]) {
        host::FakePivotCoordinates at;
        const std::u16string* chosen[] = {&region, &year, &kind};
        // Collects the fields that take part. The combination of an empty region, 2020 and x has
        // two coordinates, one for Year and one for Kind.
        for (int f = 0; f < 3; ++f)
          if (!chosen[f]->empty())
            at.emplace_back(tql::WString(names[f]), tql::WString(*chosen[f]));
        // Leaves out every seventh of the 45 combinations, so 6 cells have no value and the model
        // has to report them as empty.
        if (++n % 7 == 0) continue;
        // The numbers do not repeat: Sales has n, at most 45, and Cost has 1000 + n. A value taken
        // from a wrong cell or resource therefore cannot match by chance. The coordinates filled
        // in SetUp are set again here, for example North alone with 10.
        m_fake->setValue(u"Sales", at, core::Value(n));
        if (n % 3 != 0) m_fake->setValue(u"Cost", at, core::Value(1000 + n));
      }

  struct Case {
    const char* name;
    std::vector<uint32_t> pointFields, seriesFields, resources;
  };
  // The numbers are indexes in the order of adding: fields 0 to 2 are Region, Year and Kind,
  // resources 0 and 1 are Sales and Cost. The cases vary the area that nests two fields and the
  // place where the resources appear.
  const Case cases[] = {{"two point fields, one resource", {0, 1}, {2}, {0}},
                        {"two point fields, two resources", {0, 1}, {2}, {0, 1}},
                        {"two series fields over one point field", {1}, {0, 2}, {0}},
                        {"two resources over two series fields", {2}, {1, 0}, {1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new chart for each case starts with an empty layout, while the source with its values is
    // shared.
    com::ComPtr<IPivotChart> chart = PivotChart::create();
    IPivotChartDataModel& model = *chart->getDataModel();
    model.setSource(m_source.get());
    for (uint32_t f : c.pointFields) model.placeField(field(f), kPoints);
    for (uint32_t f : c.seriesFields) model.placeField(field(f), kSeries);
    for (uint32_t r : c.resources) model.placeResource(resource(r), kData);
    const tql::WString code = static_cast<PivotChart*>(chart.get())->xmobFactory()->languageCode();

    // An item's coordinates: per field crossed, the deepest member; and its resource, if any.
    struct Coordinates {
      std::map<std::u16string, std::u16string> members;
      int32_t resource = -1;
    };
    // Walks from the item up to the root and reads the key of each item on the way. A key that is
    // no field belongs to a resource, which is told apart by its text.
    auto coordinatesOf = [&](IChartItemStore& store, uint32_t id) {
      Coordinates out;
      for (uint32_t current = id; current != 0; current = store.getParentId(current)) {
        com::ComPtr<IChartItem> item = store.getItem(current);
        PivotItemKeyValue key;
        com::queryInterface<IPivotItemKey>(item.get())->getKey(key);
        const std::u16string text(item->getText().getString(code.view()).view());
        if (!key.isField) {
          out.resource = text == u"Sales" ? 0 : 1;
          continue;
        }
        PivotFieldInfo info;
        EXPECT_TRUE(model.getFieldInfo(key.key, info));
        // emplace keeps the entry that is already there. The walk starts at the deepest item, so
        // for A below North the member of Region stays A and North is ignored.
        out.members.emplace(std::u16string(info.name.view()), text);
      }
      return out;
    };
    // Collects the ids of the tree with a stack of parents still to be visited. The root 0 starts
    // the search but is not in the result.
    auto allItems = [](IChartItemStore& store) {
      std::vector<uint32_t> ids;
      std::vector<uint32_t> pending{0};
      while (!pending.empty()) {
        const uint32_t parent = pending.back();
        pending.pop_back();
        for (uint32_t id = store.getChildIdAt(parent, 0); id != 0;
             id = store.getNextSiblingId(id)) {
          ids.push_back(id);
          pending.push_back(id);
        }
      }
      return ids;
    };
    IChartItemStore& points = *model.getPointsStore();
    IChartItemStore& series = *model.getSeriesStore();
    const std::vector<uint32_t> pointIds = allItems(points);
    const std::vector<uint32_t> seriesIds = allItems(series);
    // Guards the loops below, which would pass without comparing anything if a tree were empty.
    ASSERT_GE(pointIds.size(), 2u);
    ASSERT_GT(seriesIds.size(), 1u);
    int checked = 0;
    for (uint32_t p : pointIds)
      for (uint32_t s : seriesIds) {
        const Coordinates a = coordinatesOf(points, p);
        const Coordinates b = coordinatesOf(series, s);
        // At most one of the two items names a resource and the other has -1, so the larger number
        // is the one to use.
        int32_t resourceIndex = std::max(a.resource, b.resource);
        // With a single resource shown the trees contain no item for it, so the case's own entry
        // says which one the values belong to.
        if (resourceIndex < 0 && c.resources.size() == 1) resourceIndex = c.resources[0];
        core::Value expected;
        if (resourceIndex >= 0) {
          host::FakePivotCoordinates at;
          // A field is placed in one area, so the two maps have no name in common and can simply
          // be joined.
          for (const auto* members : {&a.members, &b.members})
            for (const auto& [name, key] : *members) at.emplace_back(name, key);
          expected = m_fake->valueAt(static_cast<uint32_t>(resourceIndex), at);
          ++checked;
        }
        SCOPED_TRACE(std::to_string(p) + " x " + std::to_string(s));
        EXPECT_EQ(core::Value(pivotValue(model.getValueMap(), p, s)), expected);
      }
    // Makes sure that a good number of cells was really compared against the source.
    EXPECT_GT(checked, 20);
  }
}

TEST_F(PivotChartDataModelTest, AChangeEventOnlyMarksTheModelAndTheNextAccessRebuilds) {
  bindTwoPointFieldsAndSales();
  log().events.clear();
  m_fake->setMembers(u"Year", {{u"2022", {}, {}, {}}});
  // The members have changed and the source says so, but the model must stay silent and keep
  // showing the old tree until it is next used.
  m_fake->fireDataChanged();
  EXPECT_EQ(log().events, "");
  EXPECT_EQ(tree(m_model->getPointsStore()), "North(2020 2021) South(2020 2021)");

  // Any access that rebuilds would do; here a setting is changed. The rebuild is reported once as
  // "rd", and the new member then appears under both regions.
  m_model->setPointsValuesShowMode(1);
  EXPECT_EQ(log().events, "rd");
  EXPECT_EQ(tree(m_model->getPointsStore()), "North(2022) South(2022)");
  // With North expanded its child 2022 takes its place among the points, next to the collapsed
  // South.
  m_model->getPointsStore()->setExpanded(itemAt(m_model->getPointsStore(), {0}), true, false);
  static_cast<PivotChart*>(m_chart.get())->recalculate();
  EXPECT_EQ(chartEngine().getStoredPointCount(), 2);  // 2022 under North, then South
  // Fields are found again by name and keep their ids and order.
  EXPECT_EQ(m_fake->pointsFields(), (host::PivotHandles{field(0), field(1)}));
}

TEST_F(PivotChartDataModelTest, ItemsKeepTheirMembersAndExpandedItemsStayExpandedAcrossARefresh) {
  bindTwoPointFieldsAndSales();
  IChartItemStore* points = m_model->getPointsStore();
  const uint32_t south = itemAt(points, {1});
  PivotItemKeyValue key;
  // The key ties an item to a member of the source, and it is what has to survive when the tree is
  // filled again.
  com::queryInterface<IPivotItemKey>(points->getItem(south).get())->getKey(key);
  ASSERT_TRUE(key.member);
  EXPECT_TRUE(key.isField);

  points->setExpanded(south, true, false);
  m_model->refresh();
  // The items are looked up again by position, because the refresh fills the tree anew. South
  // alone was expanded, so North must still be collapsed.
  EXPECT_FALSE(points->getItem(itemAt(points, {0}))->isExpanded());
  EXPECT_TRUE(points->getItem(itemAt(points, {1}))->isExpanded());
}

TEST_F(PivotChartDataModelTest, SourceErrorsInTheFillEmptyTheTreesAndRaiseTheTranslatorError) {
  bindTwoPointFieldsAndSales();
  // The layout is accepted and the trees could be built, but reading the values fails, so the
  // error comes up in the middle of the fill.
  m_fake->failOn("getValue");
  try {
    m_model->refresh();
    // Reached only if refresh returns normally; FAIL ends the test at this point.
    FAIL() << "no error";
  } catch (const PivotSourceTranslatorException& error) {
    EXPECT_EQ(error.errorKind(), PivotSourceTranslatorException::kDataSourceError);
    EXPECT_EQ(error.message(), loadChartString("IDS_PIVOTSOURCETRANSLATOR_ERROR_DATASOURCEERROR"));
    // The translator error is the outer one. The error that the source raised must remain
    // reachable through the exception object, with its own kind.
    com::ComPtr<core::IExceptionObject> inner =
        com::queryInterface<core::IExceptionObject>(error.object());
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->getException()->kind(), ids::kPivotSourceErrorKind);
  }
  // A fill that breaks off must not leave a half filled tree behind, so both stores are empty
  // afterwards.
  EXPECT_TRUE(m_model->getPointsStore()->isEmpty());
  EXPECT_TRUE(m_model->getSeriesStore()->isEmpty());

  // A layout edit keeps its change and returns normally.
  m_model->placeField(field(1), kSeries);
  // getValue still fails here. Unlike refresh, the edit does not throw: the field stays placed and
  // the trees stay empty.
  EXPECT_TRUE(m_model->isFieldPlaced(field(1)));
  EXPECT_TRUE(m_model->getPointsStore()->isEmpty());
}

TEST_F(PivotChartDataModelTest, ALayoutEditTheSourceRefusesIsUndoneAndReported) {
  bindTwoPointFieldsAndSales();
  // This time the source refuses the layout itself, before anything is filled, and the model has
  // to go back to the layout it had.
  m_fake->failOn("setLayout");
  EXPECT_THROW(m_model->placeField(field(1), kSeries), PivotSourceTranslatorException);
  m_fake->failOn("");
  std::vector<tql::WString> names;
  // Year is back in the points area behind Region, so both the membership and the order were
  // restored.
  m_model->getPointsAreaNames(names);
  EXPECT_EQ(names, (std::vector<tql::WString>{u"Region", u"Year"}));
  EXPECT_EQ(tree(m_model->getPointsStore()), "North(2020 2021) South(2020 2021)");
  EXPECT_EQ(tree(m_model->getSeriesStore()), "Sales");
  // The model is not left in an edit: the next edit works.
  m_model->placeField(field(1), kSeries);
  // Once Year is in the series area its members are the series. With a single resource there is no
  // Sales level above them.
  EXPECT_EQ(tree(m_model->getSeriesStore()), "2020 2021");
}

TEST_F(PivotChartDataModelTest, DataEntriesFollowTheResourceCount) {
  m_model->setSource(m_source.get());
  m_model->placeField(field(0), kPoints);
  m_model->placeResource(resource(0), kData);
  m_model->placeField(field(1), kSeries);
  std::vector<tql::WString> names;
  // One resource needs no entry of its own among the fields, so the area lists Year alone.
  m_model->getSeriesAreaNames(names);
  EXPECT_EQ(names, (std::vector<tql::WString>{u"Year"}));
  EXPECT_EQ(m_fake->seriesFields(), (host::PivotHandles{field(1)}));

  // A second resource groups the data at the head of the series area, shown once.
  m_model->placeResource(resource(1), kData);
  m_model->getSeriesAreaNames(names);
  EXPECT_EQ(names, (std::vector<tql::WString>{u"Data", u"Year"}));
  // The resource placed last comes first, and the tree below follows the same order, with Cost
  // before Sales.
  EXPECT_EQ(m_fake->shownResources(), (host::PivotHandles{resource(1), resource(0)}));
  EXPECT_EQ(tree(m_model->getSeriesStore()), "Cost(2020 2021) Sales(2020 2021)");

  // Going back to one resource removes the Data entry again, and the years move up to the top
  // level.
  m_model->placeResource(resource(1), kNone);
  EXPECT_EQ(m_fake->shownResources(), (host::PivotHandles{resource(0)}));
  EXPECT_EQ(tree(m_model->getSeriesStore()), "2020 2021");
  m_model->placeResource(resource(0), kNone);
  // Year is still placed, but without a resource there is nothing to show and the tree is empty.
  EXPECT_TRUE(m_model->getSeriesStore()->isEmpty());
}

TEST_F(PivotChartDataModelTest, PlacingQueriesAndMovesFollowTheAreas) {
  m_model->setSource(m_source.get());
  struct Case {
    const char* name;
    int32_t area;
    bool field, resource;
  };
  // Fields fit the points and series areas, resources the data area. Both queries answer false for
  // kNone, although placing there is how an entry is removed.
  const Case before[] = {{"points", kPoints, true, false},
                         {"series", kSeries, true, false},
                         {"data", kData, false, true},
                         {"none", kNone, false, false}};
  for (const Case& c : before) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m_model->canPlaceField(field(0), c.area), c.field);
    EXPECT_EQ(m_model->canPlaceResource(resource(0), c.area), c.resource);
  }
  m_model->placeField(field(0), kSeries);
  // Placing a field that already has an area moves it, so the series area must be empty
  // afterwards.
  m_model->placeField(field(0), kPoints);
  // The area a field is already in does not accept it a second time, while the other one does.
  EXPECT_FALSE(m_model->canPlaceField(field(0), kPoints));
  EXPECT_TRUE(m_model->canPlaceField(field(0), kSeries));
  std::vector<tql::WString> names;
  m_model->getPointsAreaNames(names);
  EXPECT_EQ(names, (std::vector<tql::WString>{u"Region"}));
  m_model->getSeriesAreaNames(names);
  EXPECT_TRUE(names.empty());
  PivotFieldInfo info;
  // Ids start at 1. The move has not used up another one, so id 2 is unknown.
  EXPECT_TRUE(m_model->getFieldInfo(1, info));
  EXPECT_EQ(info.handle, field(0));
  EXPECT_FALSE(m_model->getFieldInfo(2, info));

  m_model->placeField(field(0), kNone);
  EXPECT_FALSE(m_model->isFieldPlaced(field(0)));
}

TEST_F(PivotChartDataModelTest, UnbindingEmptiesTheLayoutRestartsTheIdsAndStillNotifies) {
  bindTwoPointFieldsAndSales();
  log().events.clear();
  m_model->setSource(nullptr);
  EXPECT_EQ(log().events, "rd");
  EXPECT_EQ(m_model->getSource(), nullptr);
  EXPECT_FALSE(m_model->isFieldPlaced(field(0)));
  EXPECT_FALSE(m_model->isResourcePlaced(resource(0)));
  // The model must have stopped listening to the old source, or a later change event would still
  // reach it.
  EXPECT_EQ(m_fake->listenerCount(), 0u);

  m_model->setSource(m_source.get());
  m_model->placeField(field(1), kPoints);
  PivotFieldInfo info;
  // Id 1 belonged to Region before the source was removed. After binding again the first field
  // placed is Year, and it gets id 1.
  ASSERT_TRUE(m_model->getFieldInfo(1, info));
  EXPECT_EQ(info.handle, field(1));
}

TEST_F(PivotChartDataModelTest, OpenLevelsExpandTheFieldsItemsBelowTheCountAndZeroRemovesTheField) {
  bindTwoPointFieldsAndSales();
  IChartItemStore* points = m_model->getPointsStore();
  const uint32_t north = itemAt(points, {0});
  // A placed field starts with one open level, which leaves its items collapsed. The count 2 set
  // below expands North.
  EXPECT_EQ(m_model->getOpenLevelCount(field(0)), 1u);
  log().events.clear();
  m_model->setOpenLevelCount(field(0), 2);
  EXPECT_TRUE(points->getItem(north)->isExpanded());
  // The listeners hear of it; nothing is refilled.
  EXPECT_EQ(log().events, "d");
  // The item keeps its id, which shows that the tree was not built again.
  EXPECT_EQ(itemAt(points, {0}), north);
  m_model->setOpenLevelCount(field(0), 1);
  EXPECT_FALSE(points->getItem(north)->isExpanded());

  // Zero takes the field out of the layout. With both fields gone the points area is empty, which
  // the steps below start from.
  m_model->setOpenLevelCount(field(0), 0);
  m_model->setOpenLevelCount(field(1), 0);
  EXPECT_FALSE(m_model->isFieldPlaced(field(0)));
  EXPECT_EQ(m_model->getOpenLevelCount(field(0)), 0u);
  // A field not placed: 0 leaves it so; another count places it in the points area first.
  m_model->setOpenLevelCount(field(0), 0);
  EXPECT_FALSE(m_model->isFieldPlaced(field(0)));
  m_model->setOpenLevelCount(field(0), 2);
  ASSERT_TRUE(m_model->isFieldPlaced(field(0)));
  // Year was removed as well, so the regions have no children. They are marked as expanded all the
  // same, because the count of 2 is applied to the items of the newly placed field.
  EXPECT_EQ(tree(points), "North South");
  EXPECT_TRUE(points->getItem(itemAt(points, {1}))->isExpanded());
}

}  // namespace
}  // namespace chart
