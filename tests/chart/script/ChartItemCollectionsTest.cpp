// The collections "ChartPoints" and "ChartSeriesCollection": their eight methods with checked
// positions, the change-log records they leave, walking them, and an unbound collection.
#include <gtest/gtest.h>

#include <vector>

#include "chart/script/ItemScriptTestSupport.h"
#include "platform/core/Collections.h"

namespace chart {
namespace {

using test::expectChartError;
using test::utf8;

/// One collection as the tests drive it.
struct CollectionCase {
  const char* name;
  // A pointer to the fixture's accessor, not a collection, because the table is built before a
  // chart exists. Each test calls it after makeData.
  core::Value (test::ItemScriptTest::*collection)();
  // Selects the point side or the series side in the fixture's helpers and in the counts passed to
  // makeData.
  bool points;
  // The error that Move has to raise for an element that is not in this chart's collection.
  const char* badElementKey;
};

const CollectionCase kCollections[] = {
    {"points", &test::ItemScriptTest::points, true, "IDS_CHART_BADPOINT"},
    {"series", &test::ItemScriptTest::seriesCollection, false, "IDS_CHART_BADSERIES"},
};

// Runs the same checks over both collections. The helpers read order, texts and log records from
// the chart body rather than through the collection, so a script call is compared with the state
// it was meant to change. Only count goes through the script method.
class ChartItemCollectionsTest : public test::ItemScriptTest {
 protected:
  // The identifiers in position order. Tests take this list before and after an operation and
  // compare the two, which shows a move or a removal without relying on the elements' texts.
  std::vector<int64_t> ids(bool pointIds) {
    std::vector<int64_t> out;
    if (pointIds) {
      for (int32_t i = 0; i < chartBody().getStoredPointCount(); ++i)
        out.push_back(chartBody().ownItemId(i, true));
    } else {
      for (int32_t i = 0; i < chartBody().getStoredSeriesCount(); ++i)
        out.push_back(chartBody().ownItemId(i, false));
    }
    return out;
  }
  const std::vector<CollectionChangeRecord>& records(bool pointRecords) {
    return pointRecords ? changeLog().pointCollectionChanges()
                        : changeLog().seriesCollectionChanges();
  }
  int32_t count(const core::Value& collection) {
    return driver().call(collection, u"Count").getNumeric().toInt32();
  }
  tql::WString textOf(bool point, int32_t index) {
    return point ? test::ownPoint(chartBody(), index).Text.getString(u"en")
                 : test::ownSeries(chartBody(), index).Text.getString(u"en");
  }
};

TEST_F(ChartItemCollectionsTest, AddAppendsAndRecordsTheNewEntryAfterTheOperation) {
  for (const CollectionCase& c : kCollections) {
    SCOPED_TRACE(c.name);
    // Transposing a chart that has only points (or only series) would ask for all data, and a chart
    // without any data keeps no details in its log: the other collection has two entries.
    chartBody().setAutoTransposition(false, SetOptions::silent());
    // The first count is for series and the second for points, so the collection under test starts
    // empty and the first element added has no neighbour.
    makeData(c.points ? 2 : 0, c.points ? 0 : 2);
    core::Value collection = (this->*c.collection)();
    core::Value first = driver().call(collection, u"Добавить", {core::Value(u"First")});
    // A number is accepted as the argument but does not become the text, which is checked below.
    // The element is added all the same.
    core::Value second = driver().call(collection, u"Add", {core::Value(5)});
    EXPECT_EQ(count(collection), 2);
    std::vector<int64_t> order = ids(c.points);
    ASSERT_EQ(order.size(), 2u);
    // More records than the two compared may be present, but these two have to come first.
    ASSERT_GE(records(c.points).size(), 2u);
    // The third field of an added record is the identifier of the entry just before the new one,
    // or -1 when it is first. The second record therefore names order[0].
    EXPECT_EQ(records(c.points)[0],
              (CollectionChangeRecord{CollectionChangeRecord::kAdded, order[0], -1, 0}));
    EXPECT_EQ(records(c.points)[1],
              (CollectionChangeRecord{CollectionChangeRecord::kAdded, order[1], order[0], 0}));
    EXPECT_EQ(utf8(textOf(c.points, 0)), "First");
    EXPECT_NE(utf8(textOf(c.points, 1)), "5");
    // Comparing the object pointers shows that Add returns the very object Get gives for that
    // position, not an equal copy.
    EXPECT_EQ(first.getIValue(), driver().call(collection, u"Get", {core::Value(0)}).getIValue());
    EXPECT_EQ(second.getIValue(),
              driver().call(collection, u"Получить", {core::Value(1)}).getIValue());
  }
}

// A position before the start means the start and one past the end means the end. With two
// entries, -3 inserts at 0; with the three there are then, 13 inserts at 3. The logged neighbour
// is that of the final place, not of the position asked for.
TEST_F(ChartItemCollectionsTest, InsertClampsItsPosition) {
  for (const CollectionCase& c : kCollections) {
    SCOPED_TRACE(c.name);
    makeData(2, 2);
    core::Value collection = (this->*c.collection)();
    const std::vector<int64_t> before = ids(c.points);
    driver().call(collection, u"Insert", {core::Value(-3), core::Value(u"A")});
    std::vector<int64_t> after = ids(c.points);
    ASSERT_EQ(after.size(), 3u);
    // The entry that used to be first has moved up by one.
    EXPECT_EQ(after[1], before[0]);
    EXPECT_EQ(utf8(textOf(c.points, 0)), "A");
    EXPECT_EQ(records(c.points).back(),
              (CollectionChangeRecord{CollectionChangeRecord::kAdded, after[0], -1, 0}));

    driver().call(collection, u"Вставить", {core::Value(13), core::Value(u"Z")});
    after = ids(c.points);
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(utf8(textOf(c.points, 3)), "Z");
    EXPECT_EQ(records(c.points).back(),
              (CollectionChangeRecord{CollectionChangeRecord::kAdded, after[3], after[2], 0}));
  }
}

TEST_F(ChartItemCollectionsTest, GetChecksItsIndex) {
  for (const CollectionCase& c : kCollections) {
    SCOPED_TRACE(c.name);
    // In an empty collection index 0 is already past the end, so both 0 and -1 must fail, and with
    // the same message. Unlike Insert, Get does not clamp.
    makeData(0, 0);
    core::Value collection = (this->*c.collection)();
    const tql::WString badIndex = core::collect_error_bad_index();
    for (int32_t index : {0, -1}) {
      SCOPED_TRACE(index);
      try {
        driver().call(collection, u"Get", {core::Value(index)});
        ADD_FAILURE() << "no error";
      } catch (const core::Exception& error) {
        EXPECT_EQ(utf8(error.message()), utf8(badIndex));
        EXPECT_TRUE(error.hasCategory(6));
      }
    }
    driver().call(collection, u"Add");
    // One entry exists now, which makes 1 the first index outside.
    EXPECT_THROW(driver().call(collection, u"Get", {core::Value(1)}), core::Exception);
    // Text is not converted to a number, even when it reads as a valid index.
    EXPECT_THROW(driver().call(collection, u"Get", {core::Value(u"0")}),
                 core::parameter_type_mismatch);
    // A fraction is cut to its whole part: 0.7 finds entry 0. Rounding would give 1, which is out
    // of range here.
    EXPECT_TRUE(driver()
                    .call(collection, u"Get", {core::Value(core::Numeric::fromString("0.7"))})
                    .isObject());
  }
}

TEST_F(ChartItemCollectionsTest, RemoveRecordsBeforeDeletingAndIgnoresPositionsOutside) {
  for (const CollectionCase& c : kCollections) {
    SCOPED_TRACE(c.name);
    makeData(3, 3);
    core::Value collection = (this->*c.collection)();
    const std::vector<int64_t> before = ids(c.points);
    // Positions -1 and 3 lie just outside the three entries. Delete passes over them without an
    // error and without a log record, where Get would throw.
    driver().call(collection, u"Delete", {core::Value(-1)});
    driver().call(collection, u"Удалить", {core::Value(3)});
    EXPECT_EQ(ids(c.points), before);
    EXPECT_TRUE(records(c.points).empty());
    driver().call(collection, u"Delete", {core::Value(1)});
    EXPECT_EQ(ids(c.points), (std::vector<int64_t>{before[0], before[2]}));
    ASSERT_EQ(records(c.points).size(), 1u);
    // The record names before[1], an identifier the chart no longer holds once the entry is gone,
    // so it has to be taken before the deletion. The neighbour fields stay 0 for this kind.
    EXPECT_EQ(records(c.points)[0],
              (CollectionChangeRecord{CollectionChangeRecord::kDeleted, before[1], 0, 0}));
  }
}

TEST_F(ChartItemCollectionsTest, MoveClampsAndRecordsTheOrderBeforeTheMove) {
  for (const CollectionCase& c : kCollections) {
    SCOPED_TRACE(c.name);
    makeData(3, 3);
    core::Value collection = (this->*c.collection)();
    const std::vector<int64_t> before = ids(c.points);
    core::Value first = driver().call(collection, u"Get", {core::Value(0)});
    // The element is already first, so 0 and a clamped -5 leave it where it is. A move that
    // changes nothing must not be logged.
    driver().call(collection, u"Move", {first, core::Value(0)});
    driver().call(collection, u"Сдвинуть", {first, core::Value(-5)});
    EXPECT_EQ(ids(c.points), before);
    EXPECT_TRUE(records(c.points).empty());

    // A shift far past the end stops at the last place, so the first of three entries ends up at
    // index 2.
    driver().call(collection, u"Move", {first, core::Value(1000)});
    EXPECT_EQ(ids(c.points), (std::vector<int64_t>{before[1], before[2], before[0]}));
    ASSERT_EQ(records(c.points).size(), 1u);
    // Both neighbours are those from before the move: -1 because nothing stood in front, and
    // before[1] because that entry came next. Taken afterwards they would be before[2] and
    // nothing.
    EXPECT_EQ(records(c.points)[0],
              (CollectionChangeRecord{CollectionChangeRecord::kMoved, before[0], -1, before[1]}));
    EXPECT_EQ(driver().call(collection, u"IndexOf", {first}).getNumeric().toInt32(), 2);
    EXPECT_THROW(driver().call(collection, u"Move", {first, core::Value(u"x")}),
                 core::parameter_type_mismatch);
    EXPECT_THROW(driver().call(collection, u"Move", {core::Value(1), core::Value(1)}),
                 core::parameter_type_mismatch);
  }
}

TEST_F(ChartItemCollectionsTest, ElementsThatAreNotThisChartsOwnCannotBeMoved) {
  for (const CollectionCase& c : kCollections) {
    SCOPED_TRACE(c.name);
    makeData(2, 2);
    core::Value collection = (this->*c.collection)();
    // An element of another chart: IndexOf answers its index there, Move refuses it.
    com::ComPtr<IChart> other = createChart();
    Chart& otherBody = body(other);
    otherBody.setSeriesCount(2, SetOptions::silent());
    otherBody.setPointCount(2, SetOptions::silent());
    core::Value foreign =
        asValue(c.points ? otherBody.makePointObject(1) : otherBody.makeSeriesObject(1));
    // IndexOf takes the index from the element itself, so an answer of 0 or more does not prove
    // that the element belongs to this collection. Move has to check that on its own.
    EXPECT_EQ(driver().call(collection, u"Индекс", {foreign}).getNumeric().toInt32(), 1);
    const std::vector<int64_t> before = ids(c.points);
    expectChartError(
        [&] {
          driver().call(collection, u"Move", {foreign, core::Value(-1)});
        },
        c.badElementKey);
    // The refusal comes before any reordering.
    EXPECT_EQ(ids(c.points), before);

    // An element whose entry was deleted.
    core::Value gone = driver().call(collection, u"Get", {core::Value(1)});
    driver().call(collection, u"Delete", {core::Value(1)});
    // A deleted element no longer has a place, so it gets -1 rather than an error, while moving it
    // is refused like a foreign one.
    EXPECT_EQ(driver().call(collection, u"IndexOf", {gone}).getNumeric().toInt32(), -1);
    expectChartError(
        [&] {
          driver().call(collection, u"Move", {gone, core::Value(-1)});
        },
        c.badElementKey);
  }
  // The summary series is no position of the collection.
  core::Value series = seriesCollection();
  // Only series have a summary, so this is checked once, outside the loop. It is a real object of
  // this chart and still has no index and cannot be moved.
  core::Value summary = seriesObject(Chart::kSummarySeries);
  EXPECT_EQ(driver().call(series, u"IndexOf", {summary}).getNumeric().toInt32(), -1);
  expectChartError(
      [&] {
        driver().call(series, u"Move", {summary, core::Value(1)});
      },
      "IDS_CHART_BADSERIES");
}

TEST_F(ChartItemCollectionsTest, ClearEmptiesAndAsksForAllData) {
  for (const CollectionCase& c : kCollections) {
    SCOPED_TRACE(c.name);
    makeData(2, 2);
    core::Value collection = (this->*c.collection)();
    driver().call(collection, u"Очистить");
    EXPECT_EQ(count(collection), 0);
    EXPECT_TRUE(changeLog().hasAllDataChanged());
    // The flag is cleared so that the second check can only pass if clearing an already empty
    // collection sets it again.
    changeLog().resetChanges();
    driver().call(collection, u"Clear");
    EXPECT_TRUE(changeLog().hasAllDataChanged());
  }
}

TEST_F(ChartItemCollectionsTest, WalkingYieldsTheChartsElementsInOrder) {
  makeData(3, 2);
  core::Value collection = seriesCollection();
  com::ComPtr<core::CollectionEnumerable> enumerable =
      collection.queryObject<core::CollectionEnumerable>();
  ASSERT_TRUE(enumerable);
  com::ComPtr<core::IndexedCollectionAccess> access =
      collection.queryObject<core::IndexedCollectionAccess>();
  ASSERT_TRUE(access);
  EXPECT_EQ(access->getCount(), 3);
  for (uint32_t i = 0; i < 3; ++i) {
    // Walking must hand out the same objects as the chart does, so a script can compare an element
    // from a loop with one it got by index.
    core::GenericValue item;
    access->getItem(item, i);
    EXPECT_EQ(item.getIValue(), seriesObject(static_cast<int32_t>(i)).getIValue());
  }
  core::GenericValue beyond;
  // Past the end this access gives an undefined value, where the script method Get throws.
  access->getItem(beyond, 3);
  EXPECT_TRUE(beyond.isUndefined());
  EXPECT_TRUE(enumerable->newEnumerator());
}

TEST_F(ChartItemCollectionsTest, UnboundCollectionCountsNothingAndPerformsNothing) {
  for (const CollectionCase& c : kCollections) {
    SCOPED_TRACE(c.name);
    makeData(2, 2);
    core::Value collection = (this->*c.collection)();
    // Each collection answers to just one of the two binding types, so one of these pointers is
    // null and the calls below test for it.
    com::ComPtr<ChartPointsBinding> points = collection.queryObject<ChartPointsBinding>();
    com::ComPtr<ChartSeriesCollectionBinding> series =
        collection.queryObject<ChartSeriesCollectionBinding>();
    ASSERT_TRUE(c.points ? bool(points) : bool(series));
    // The script value outlives the link to its chart. After detaching, the collection has to
    // manage without one, although the chart still holds two entries of each kind.
    if (points) points->detachChart();
    if (series) series->detachChart();
    com::ComPtr<core::IContext> context = collection.queryObject<core::IContext>();
    ASSERT_TRUE(context);
    core::GenericValue result;
    // Called directly through the context interface, an unbound collection reports failure by
    // returning false instead of throwing.
    EXPECT_FALSE(context->call(0, &result, {}));
    EXPECT_EQ(collection.queryObject<core::IndexedCollectionAccess>()->getCount(), 0);
  }
}

TEST_F(ChartItemCollectionsTest, TypeDescribesACollectionOfItsElements) {
  struct Case {
    const char* name;
    CLSID type;
    CLSID element;
  };
  const Case cases[] = {{"points", ids::kTYPE_ChartPoints, ids::kTYPE_ChartPoint},
                        {"series", ids::kTYPE_ChartSeriesCollection, ids::kTYPE_ChartSeries}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<core::IType> type = process().createObjectAs<core::IType>(c.type);
    ASSERT_TRUE(type);
    com::ComPtr<core::IContextDefExt> ext = type.as<core::IContextDefExt>();
    com::ComPtr<core::IContextDef> definition = type.as<core::IContextDef>();
    ASSERT_TRUE(ext && definition);
    EXPECT_TRUE(ext->isCollection());
    core::ContextValueInfo item;
    // The element type is part of the type description, so it can be asked for without a chart or
    // an element at hand.
    ext->getCollectionItemInfo(item);
    EXPECT_FALSE(item.hasNoTypeInfo);
    EXPECT_TRUE(item.types.contains(c.element));
    EXPECT_EQ(definition->getNMethods(), 8);
    const int32_t insert = definition->findMethod(u"Insert");
    ASSERT_GE(insert, 0);
    core::ContextVariantInfo params;
    // Insert has one parameter list, returned at index 0: the position is required and the text
    // may be left out. For Count, which takes no parameters, the same query gives -1.
    EXPECT_EQ(ext->getMethodParamInfos(insert, 0, &params), 0);
    ASSERT_EQ(params.params.size(), 2u);
    EXPECT_EQ(utf8(params.params[0].englishName), "Index");
    EXPECT_TRUE(params.params[0].required);
    EXPECT_FALSE(params.params[1].required);
    EXPECT_EQ(ext->getMethodParamInfos(definition->findMethod(u"Count"), 0, &params), -1);
    // An instance made from the type alone has no chart behind it. It counts as empty when walked,
    // but a script that calls Count on it gets an exception.
    core::Value made(type->createIValue());
    EXPECT_EQ(made.queryObject<core::IndexedCollectionAccess>()->getCount(), 0);
    EXPECT_THROW(driver().call(made, u"Count"), core::Exception);
  }
}

}  // namespace
}  // namespace chart
