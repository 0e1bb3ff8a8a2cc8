/*
 * Exercises one trend line collection as a list, both through its own interface and through script
 * calls with English or Russian method names. Lines are added, looked up and removed, then the
 * collection is streamed, compared, cloned and copied. Throughout, a line's owner must match its
 * place: it names the collection holding the line and becomes null once the line is dropped. Tests
 * that check a dropped line keep their own reference to it, since the collection has given it up
 * by then.
 */
#include <functional>

#include "chart/annotations/TrendlineTestSupport.h"
#include "module/ChartStrings.h"
#include "paint/ChartServiceTables.h"
#include "platform/core/Exception.h"
#include "platform/core/LocaleKeySet.h"

namespace chart::test {
namespace {

using TrendlineCollectionTest = TrendlineTest;

// Runs the call and returns the index of the argument that the error blames. An exception of
// another type passes through and fails the test; if nothing is thrown, a failure is recorded and
// -1 returned, which no caller expects.
template <class Error>
int parameterOfError(const std::function<void()>& call) {
  try {
    call();
  } catch (const Error& error) {
    return error.parameter();
  }
  ADD_FAILURE() << "no parameter error";
  return -1;
}

TEST_F(TrendlineCollectionTest, MethodArgumentsAreChecked) {
  ITrendlines& collection = trendlines(0);
  const core::Value lines = valueOf(&collection);
  // The English and the Russian name reach the same method, so the list now holds two lines and
  // the valid indexes are 0 and 1.
  driver().call(lines, u"Add");
  driver().call(lines, u"Добавить");
  const core::Value foreign = driver().call(valueOf(&trendlines(1)), u"Add");
  struct Case {
    const char* name;
    const char16_t* method;
    core::Value argument;
    bool typeError;
  };
  // An argument of the wrong kind is a type error, such as text for an index or a number for a
  // line. One of the right kind that fits nothing here is a value error: index 2 equals the count,
  // and the foreign line belongs to series 1.
  const Case cases[] = {
      {"Get(Count)", u"Get", core::Value(2), false},
      {"Get(-1)", u"Get", core::Value(-1), false},
      {"Get(text)", u"Get", core::Value(u"a"), true},
      {"Delete(Count)", u"Delete", core::Value(2), false},
      {"Delete(text)", u"Удалить", core::Value(u"a"), true},
      {"IndexOf(number)", u"IndexOf", core::Value(1), true},
      {"IndexOf(line of another series)", u"Индекс", foreign, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto call = [&] { driver().call(lines, c.method, {c.argument}); };
    if (c.typeError)
      EXPECT_EQ(parameterOfError<core::parameter_type_mismatch>(call), 0);
    else
      EXPECT_EQ(parameterOfError<core::parameter_value_mismatch>(call), 0);
    // A rejected call must leave the list unchanged, or the later cases would run against another
    // count.
    EXPECT_EQ(collection.count(), 2u);
  }
}

TEST_F(TrendlineCollectionTest, ScriptMethodsWorkTheList) {
  ITrendlines& collection = trendlines(0);
  const core::Value lines = valueOf(&collection);
  const core::Value first = driver().call(lines, u"Add");
  const core::Value second = driver().call(lines, u"Add");
  EXPECT_EQ(driver().call(lines, u"Count").getNumeric().toInt32(), 2);
  EXPECT_EQ(driver().call(lines, u"IndexOf", {second}).getNumeric().toInt32(), 1);
  EXPECT_EQ(driver().call(lines, u"Get", {core::Value(0)}).queryObject<ITrendline>().get(),
            collection.item(0));
  EXPECT_EQ(first.queryObject<ITrendline>().get(), collection.item(0));
  // Insert is declared but not carried out by scripts.
  EXPECT_THROW(driver().call(lines, u"Insert", {core::Value(0)}), core::Exception);
  EXPECT_EQ(collection.count(), 2u);

  // Removing index 0 moves the second line down to 0. The removed line lives on in the script
  // value but has no owner, and reading its properties from a script now fails, while the
  // remaining line still answers.
  driver().call(lines, u"Delete", {core::Value(0)});
  EXPECT_EQ(collection.count(), 1u);
  EXPECT_EQ(collection.item(0), second.queryObject<ITrendline>().get());
  EXPECT_EQ(first.queryObject<ITrendline>()->owner(), nullptr);
  EXPECT_THROW(driver().get(first, u"Color"), core::Exception);
  EXPECT_NO_THROW(driver().get(second, u"Color"));
}

TEST_F(TrendlineCollectionTest, TypeDescribesTheMethods) {
  com::ComPtr<core::IType> type = process().create<core::IType>(ids::kTYPE_ChartTrendlines);
  ASSERT_TRUE(type);
  com::ComPtr<core::IContextDef> definition = type.as<core::IContextDef>();
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->getNProps(), 0);
  ASSERT_EQ(definition->getNMethods(), 6);
  // The order matters: a method is addressed by its position, so both arrays must follow the order
  // of the type's definition.
  const char* english[] = {"Insert", "Add", "IndexOf", "Count", "Get", "Delete"};
  const int32_t params[] = {1, 0, 1, 0, 1, 1};
  for (int32_t m = 0; m < 6; ++m) {
    SCOPED_TRACE(english[m]);
    EXPECT_EQ(tql::toUtf8(std::u16string_view(definition->getMethodName(m, 0))), english[m]);
    EXPECT_EQ(definition->getNParams(m), params[m]);
    EXPECT_TRUE(definition->hasRetVal(m));
  }
  // A collection created by a script starts with no chart and no lines.
  const core::Value made = driver().create(u"ChartTrendlines");
  com::ComPtr<ITrendlines> fresh = made.queryObject<ITrendlines>();
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->chart(), nullptr);
  EXPECT_EQ(fresh->count(), 0u);
}

TEST_F(TrendlineCollectionTest, Presentation) {
  ITrendlines& collection = trendlines(0);
  const core::Value lines = valueOf(&collection);
  EXPECT_EQ(text(lines.getIValue()->getString()), text(loadChartString("IDS_NOLINES")));
  const std::string linear = text(loadChartString("IDS_TRENDLINETYPE_LINE"));
  collection.add();
  EXPECT_EQ(text(lines.getIValue()->getString()), linear);
  // Brings the list to five lines. The text names the first three and closes with an ellipsis for
  // the rest.
  for (int i = 0; i < 4; ++i) collection.add();
  EXPECT_EQ(text(lines.getIValue()->getString()), linear + ", " + linear + ", " + linear + "...");
}

TEST_F(TrendlineCollectionTest, StreamRestoresTheLinesInOrder) {
  ITrendlines& collection = trendlines(0);
  collection.add()->setApproximationType(1);
  collection.add()->setApproximationType(3);
  const std::vector<uint8_t> bytes = saveBytes(&collection);
  com::ComPtr<ITrendlines> loaded = makeTrendlinesObject();
  // This line is there to be displaced by the load. It is held separately so that its owner can
  // still be read afterwards.
  loaded->add();
  ITrendline* previous = loaded->item(0);
  com::ComPtr<ITrendline> keep(previous);
  ASSERT_EQ(loadBytes(loaded.get(), withTrailingItems(bytes)), S_OK);
  ASSERT_EQ(loaded->count(), 2u);
  EXPECT_EQ(loaded->item(0)->approximationType(), 1);
  EXPECT_EQ(loaded->item(1)->approximationType(), 3);
  EXPECT_EQ(loaded->item(0)->owner(), loaded.get());
  // The collection was never attached to a chart, so this series id can only have come from the
  // stream.
  EXPECT_EQ(loaded->seriesId(), seriesId(0));
  EXPECT_EQ(keep->owner(), nullptr);
  EXPECT_EQ(saveBytes(loaded.get()), bytes);

  // A count beyond what the stream holds changes nothing.
  std::vector<uint8_t> damaged(bytes.begin(),
                               bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
  // Half the bytes cannot satisfy the load. It must fail without having replaced anything, which
  // saving again to the same bytes proves.
  EXPECT_NE(loadBytes(loaded.get(), damaged), S_OK);
  EXPECT_EQ(saveBytes(loaded.get()), bytes);
}

TEST_F(TrendlineCollectionTest, ComparisonIgnoresEquationAreasAndOwners) {
  ITrendlines& first = trendlines(0);
  ITrendlines& second = trendlines(1);
  first.add()->setApproximationType(2);
  second.add()->setApproximationType(2);
  // The label location now differs, as do the series the two collections belong to, and still they
  // must compare equal.
  second.item(0)->equationArea()->setLocation(9);
  com::ComPtr<ValueComparison> comparison = com::queryInterface<ValueComparison>(&first);
  const core::LocaleKeySet keys;
  EXPECT_TRUE(comparison->isEqualTo(&second, nullptr, keys));
  second.item(0)->setMarker(1);
  EXPECT_FALSE(comparison->isEqualTo(&second, nullptr, keys));
  // The marker is set again before the second line is added, so the last comparison meets one line
  // against two.
  second.item(0)->setMarker(4);
  second.add();
  EXPECT_FALSE(comparison->isEqualTo(&second, nullptr, keys));
}

TEST_F(TrendlineCollectionTest, CloneCopiesLinesAndBinding) {
  ITrendlines& collection = trendlines(0);
  collection.add()->setApproximationType(4);
  collection.add()->setColor(core::Color(0x112233u));
  com::ComPtr<core::ValueCopy> copier = com::queryInterface<core::ValueCopy>(&collection);
  com::ComPtr<ITrendlines> clone = com::queryInterface<ITrendlines>(copier->copy().get());
  ASSERT_TRUE(clone);
  // The clone keeps the chart and series id of its source, but its lines are new objects owned by
  // the clone.
  EXPECT_EQ(clone->chart(), collection.chart());
  EXPECT_EQ(clone->seriesId(), collection.seriesId());
  ASSERT_EQ(clone->count(), 2u);
  EXPECT_EQ(clone->item(0)->owner(), clone.get());
  EXPECT_NE(clone->item(0), collection.item(0));
  EXPECT_TRUE(com::queryInterface<ValueComparison>(clone.get())
                  ->isEqualTo(&collection, nullptr, core::LocaleKeySet()));
  // Changing the clone's line must not reach the source, whose type stays 4.
  clone->item(0)->setApproximationType(0);
  EXPECT_EQ(collection.item(0)->approximationType(), 4);
}

TEST_F(TrendlineCollectionTest, CopyFromReplacesTheLinesAndTakesTheBinding) {
  ITrendlines& source = trendlines(0);
  source.add()->setApproximationType(3);
  com::ComPtr<ITrendlines> target = makeTrendlinesObject();
  ITrendline* old = target->add();
  // Keeps the old line alive after copyFrom drops it, so that its cleared owner can be checked.
  com::ComPtr<ITrendline> keep(old);
  target->copyFrom(&source);
  ASSERT_EQ(target->count(), 1u);
  EXPECT_EQ(target->item(0)->approximationType(), 3);
  EXPECT_EQ(target->item(0)->owner(), target.get());
  EXPECT_EQ(keep->owner(), nullptr);
  // The target had no chart before; copying also hands it the chart and series id of the source.
  EXPECT_EQ(target->chart(), source.chart());
  EXPECT_EQ(target->seriesId(), source.seriesId());
}

TEST_F(TrendlineCollectionTest, EventsReachTheListeners) {
  ITrendlines& collection = trendlines(0);
  com::ComPtr<ItemEventCounter> counter = adviseItemEvents(collection);
  // The two calls raise different events: changed() feeds the change count and notifyListeners()
  // the collection count.
  collection.changed();
  EXPECT_EQ(counter->changeEvents, 1);
  collection.notifyListeners();
  EXPECT_EQ(counter->collectionEvents, 1);
  // An equation area reports through its collection.
  const core::Value line = driver().call(valueOf(&collection), u"Add");
  driver().set(driver().get(line, u"EquationArea"), u"Transparent", core::Value(false));
  // Adding the line and setting the property together raise the change count by just one, from 1
  // to 2.
  EXPECT_EQ(counter->changeEvents, 2);
}

TEST_F(TrendlineCollectionTest, LabelDefaultsComeFromTheChart) {
  ITrendlines& collection = trendlines(0);
  ITrendline& line = *collection.add();
  com::ComPtr<IChartLabelArea> area = line.equationArea();
  EXPECT_EQ(area->defaultFont(), engine().getLabelFont());
  line.setColor(core::Color(0x445566u));
  EXPECT_EQ(area->defaultBackColor(), core::Color(0x445566u));
  // The location is passed in and overwritten: 4 goes in and is resolved to 10.
  int32_t location = 4;
  area->resolveLocation(location);
  EXPECT_EQ(location, 10);
  // The automatic marker of the first line in the first series is the first entry of the marker
  // cycle.
  EXPECT_EQ(area->autoMarkerType(), ChartServiceTables::cycleCode(0));
}

}  // namespace
}  // namespace chart::test
