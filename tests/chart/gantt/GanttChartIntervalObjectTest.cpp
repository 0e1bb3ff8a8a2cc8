// The interval as a script value: its date range, its links, its text and its list form.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "chart/gantt/GanttDataTestSupport.h"
#include "gantt/GanttChartIntervalObject.h"
#include "gantt/GanttDateRange.h"
#include "module/ValuePersistence.h"
#include "platform/core/Collections.h"

namespace chart::test {
namespace {

/// The objects a For-Each over entry yields.
std::vector<IUnknown*> walk(IUnknown* entry) {
  // The pointers carry no reference of their own, so they serve for comparison only while the
  // chart's table still holds the links.
  std::vector<IUnknown*> found;
  com::ComPtr<core::CollectionEnumerator> enumerator =
      com::queryInterface<core::CollectionEnumerable>(entry)->newEnumerator();
  // next fills item and returns false after the last link, so an interval without links gives an
  // empty vector.
  for (core::GenericValue item; enumerator->next(item);) found.push_back(item.getIValue());
  return found;
}

core::Date ticksFrom(core::Date date, int64_t ticks) {
  // The sum is taken in signed arithmetic so that a negative offset moves the date back.
  return core::Date::fromTicks(static_cast<uint64_t>(static_cast<int64_t>(date.ticks()) + ticks));
}

class GanttChartIntervalObjectTest : public GanttDataTest {
 protected:
  IGanttChartInterval* addInterval(uint64_t valueKey) {
    return data().addInterval(valueKey, false, true);
  }
};

TEST_F(GanttChartIntervalObjectTest, DetachedEntriesRefuseEveryAccess) {
  struct Case {
    const char16_t* type;
    const char16_t* property;
  };
  // Each entry type appears under its English and its Russian name. Entries made by name belong to
  // no chart, and reading any property must raise the error for a deleted item.
  const Case cases[] = {{u"GanttChartInterval", u"Begin"}, {u"ИнтервалДиаграммыГанта", u"ID"},
                        {u"GanttChartValue", u"Text"},     {u"ЗначениеДиаграммыГанта", u"Edit"},
                        {u"GanttChartLink", u"LinkType"},  {u"СвязьДиаграммыГанта", u"Color"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(tql::WString(c.type)));
    core::Value entry = driver().create(c.type);
    ASSERT_NE(entry.getIValue(), nullptr);
    expectChartError([&] { driver().get(entry, c.property); }, "IDS_DELETEDITEMEXC");
  }
  IGanttChartInterval* added = addInterval(key(1, 1));
  // The script value keeps the interval alive after its removal, which puts it in the same
  // detached state as an entry that never had a chart.
  core::Value held = scriptValue(added);
  data().removeInterval(added);
  expectChartError([&] { driver().call(held, u"Count"); }, "IDS_DELETEDITEMEXC");
}

TEST_F(GanttChartIntervalObjectTest, BeginAndEndTakeDatesOfTheRangeOnly) {
  const core::Date set(2024, 5, 6, 7, 8, 9);
  struct Case {
    const char* name;
    core::Value value;
    bool accepted;
  };
  // Both limits belong to the range, and the empty date is accepted as a way to clear the
  // property. A text is refused even when it spells a date within the range.
  const Case cases[] = {
      {"the empty date", core::Value(core::Date()), true},
      {"the day before the first",
       core::Value(ticksFrom(intervalDateMin(), -int64_t{core::Date::kTicksPerDay})), false},
      {"the first date", core::Value(intervalDateMin()), true},
      {"the last date", core::Value(intervalDateMax()), true},
      {"a second after the last", core::Value(ticksFrom(intervalDateMax(), 10000)), false},
      {"a text", core::Value(u"2024-05-06T07:08:09"), false},
  };
  core::Value interval = scriptValue(addInterval(key(1, 1)));
  for (const char16_t* property : {u"Begin", u"Конец"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Every case starts from the same known date, so that a refused value can be told from one
      // that was stored.
      driver().set(interval, property, core::Value(set));
      // Read after the reset above, because that assignment raises a notice as well.
      const int notices = chart().notices;
      if (c.accepted) {
        driver().set(interval, property, c.value);
        EXPECT_EQ(driver().get(interval, property).getDate(), c.value.getDate());
        EXPECT_EQ(chart().notices, notices + 1);
      } else {
        // A refusal has to leave no trace: the earlier date stays and the chart hears nothing.
        EXPECT_THROW(driver().set(interval, property, c.value), core::Exception);
        EXPECT_EQ(driver().get(interval, property).getDate(), set);
        EXPECT_EQ(chart().notices, notices);
      }
    }
  }
}

TEST_F(GanttChartIntervalObjectTest,
       TheInternalSettersHoldDatesToTheRangeAndValidityNeedsBothInOrder) {
  IGanttChartInterval* interval = addInterval(key(1, 1));
  // A new interval has neither date, and validity needs both.
  EXPECT_FALSE(interval->isValid());
  // Unlike the script property, which throws, the internal setter pulls a date outside the range
  // to the nearest limit: 500 days past the last date becomes the last date, and tick 1 becomes
  // the first.
  interval->setEnd(ticksFrom(intervalDateMax(), 500 * int64_t{core::Date::kTicksPerDay}));
  EXPECT_EQ(interval->getEnd(), intervalDateMax());
  interval->setBegin(core::Date::fromTicks(1));
  EXPECT_EQ(interval->getBegin(), intervalDateMin());
  EXPECT_TRUE(interval->isValid());
  // The empty date is not pulled to the first date; it stays empty and makes the interval invalid
  // again.
  interval->setBegin(core::Date());
  EXPECT_TRUE(interval->getBegin().isEmpty());
  EXPECT_FALSE(interval->isValid());
  // Begin later than End is stored; the interval then only reports itself invalid.
  core::Value script = scriptValue(interval);
  driver().set(script, u"Begin", core::Value(core::Date(2025, 1, 2)));
  driver().set(script, u"End", core::Value(core::Date(2025, 1, 1)));
  EXPECT_EQ(interval->getBegin(), core::Date(2025, 1, 2));
  EXPECT_FALSE(interval->isValid());
}

TEST_F(GanttChartIntervalObjectTest, MethodsMakeCountAndDeleteTheLinksAtTheInterval) {
  IGanttChartInterval* a = addInterval(key(1, 1));
  IGanttChartInterval* b = addInterval(key(2, 1));
  IGanttChartInterval* c = addInterval(key(2, 1));
  const core::Value sa = scriptValue(a), sb = scriptValue(b), sc = scriptValue(c);
  // Only the end is passed: the interval the method is called on becomes the begin, and the kind
  // defaults to end-begin. Repeating the call gives a second link, as this path does not reuse an
  // equal one.
  const core::Value first = driver().call(sa, u"Add", {sb});
  const core::Value second = driver().call(sa, u"Добавить", {sb});
  ASSERT_TRUE(first.queryObject<IGanttChartLink>());
  EXPECT_NE(first.getIValue(), second.getIValue());
  com::ComPtr<IGanttChartLink> link = first.queryObject<IGanttChartLink>();
  EXPECT_EQ(link->getBegin(), a->getId());
  EXPECT_EQ(link->getEnd(), b->getId());
  EXPECT_EQ(link->getLinkType(), GanttChartIntervalObject::kEndBeginLink);
  // The links were added through a, yet b counts them too, because a link is filed under both of
  // its ends.
  EXPECT_EQ(driver().call(sb, u"Count").getNumeric().toInt32(), 2);
  // The walk yields the link objects themselves, in the order they were added.
  EXPECT_EQ(walk(b), (std::vector<IUnknown*>{first.getIValue(), second.getIValue()}));

  // The second chart numbers its intervals with its own counter, so its first id equals that of a
  // here. An id alone therefore cannot tell whether an interval belongs to this chart.
  FakeGanttChart other;
  com::ComPtr<IGanttChartInterval> stranger(other.data.addInterval(key(1, 1), false, true));
  struct Failure {
    const char* name;
    const char16_t* method;
    core::Value argument;
  };
  // All of these are called on c, which has no links: first joins a and b, so c may not delete it.
  const Failure failures[] = {{"a link to itself", u"Add", sc},
                              {"an interval of another chart", u"Add", scriptValue(stranger.get())},
                              {"no interval", u"Add", core::Value(5)},
                              {"a link that does not touch it", u"Delete", first},
                              {"no link", u"Delete", sb}};
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    EXPECT_THROW(driver().call(sc, f.method, {f.argument}), core::Exception);
    // Two links, each filed twice, make 4; a failed call must neither add nor remove one.
    EXPECT_EQ(data().links().size(), 4u);
  }
  // Deleting through the end interval also takes the link away from the begin interval, so a
  // counts one less.
  driver().call(sb, u"Delete", {first});
  EXPECT_EQ(link->getChart(), nullptr);
  EXPECT_EQ(driver().call(sa, u"Count").getNumeric().toInt32(), 1);
  // Clearing a removes the remaining link from b as well.
  driver().call(sa, u"Clear");
  EXPECT_EQ(driver().call(sb, u"Количество").getNumeric().toInt32(), 0);
  EXPECT_TRUE(walk(a).empty());
}

TEST_F(GanttChartIntervalObjectTest, TextIsPerLanguageAndNeedsTheChartsLanguageContext) {
  IGanttChartInterval* interval = addInterval(key(1, 1));
  // setText replaces the texts of all languages at once, whereas the script property below writes
  // only the current language and leaves "xx" alone.
  interval->setText(core::LocalWString(u"xx", tql::WString(u"other")));
  core::Value script = scriptValue(interval);
  driver().set(script, u"Text", core::Value(u"bar"));
  EXPECT_EQ(utf8(interval->getText(language())), "bar");
  EXPECT_EQ(utf8(interval->getText(u"xx")), "other");
  // The target language comes first and the source second: "xx" gives up "other" and takes "bar".
  com::queryInterface<LanguageStrings>(interval)->copyLanguageText(u"xx", language());
  EXPECT_EQ(utf8(interval->getText(u"xx")), "bar");

  // Copied before the context is taken away, so the last check can still name the language
  // directly.
  const tql::WString code(language());
  chart().languageContext = nullptr;
  EXPECT_TRUE(driver().get(script, u"Text").isUndefined());
  com::ComPtr<core::IContext> context = com::queryInterface<core::IContext>(interval);
  // Called on the context itself, so that the refusal can be seen as the returned false. The text
  // stored earlier must survive it.
  EXPECT_FALSE(context->setPropVal(GanttChartIntervalObject::kText,
                                   core::GenericValue(core::Value(u"baz"))));
  EXPECT_EQ(utf8(interval->getText(code.view())), "bar");
}

TEST_F(GanttChartIntervalObjectTest, ListFormRoundTripsAndReadsOlderVersions) {
  IGanttChartInterval* written = addInterval(key(3, 4));
  written->setBegin(core::Date(2020, 1, 1));
  written->setEnd(core::Date(2020, 2, 1));
  written->setText(core::LocalWString(language(), tql::WString(u"bar")));
  written->setDetails(core::GenericValue(core::Value(42)));
  written->setColor(core::Color(0x102030));
  written->setTextColor(core::Color(0x405060));
  const std::vector<uint8_t> bytes = saveBytes(written);

  // The second form has extra items at the end of the list. The reader must pass over what it does
  // not know and still get the same values.
  for (const auto& form : {bytes, withTrailingItems(bytes)}) {
    com::ComPtr<IGanttChartInterval> read =
        createProcessObject<IGanttChartInterval>(ids::kCLSID_GanttChartInterval);
    ASSERT_EQ(loadBytes(read.get(), form), S_OK);
    EXPECT_EQ(read->getValueId(), key(3, 4));
    EXPECT_EQ(read->getId(), written->getId());
    EXPECT_EQ(read->getEnd(), core::Date(2020, 2, 1));
    EXPECT_EQ(utf8(read->getText(language())), "bar");
    core::Color color;
    read->getTextColor(color);
    EXPECT_EQ(color, core::Color(0x405060));
    // The chart is not part of the list form, so an interval that was read stays detached until it
    // is filed.
    EXPECT_EQ(read->getChart(), nullptr);
  }

  // Version 0 has neither Color nor id nor TextColor; version 3 keeps Details tagged in mode 0.
  for (int32_t version : {0, 3}) {
    SCOPED_TRACE(version);
    // The older lists are built by hand, and the order of the put calls is the format: version,
    // key, begin, end, text, details, and for version 3 the colour and the id.
    com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
    core::ListOutStream& stream = *storage->getListStream();
    stream.putBeginOfList();
    stream.put(version);
    stream.put(key(5, 6));
    stream.put(core::Date(2021, 3, 3));
    stream.put(core::Date(2021, 3, 4));
    core::LocalWString().serialize(stream);
    writeValueInMode(*storage, core::GenericValue(core::Value(7)), version == 3 ? 1 : 0);
    // These items are missing from version 0, so a reader has to choose by version and must not
    // expect them there.
    if (version == 3) {
      core::to_stream(stream, core::Color(0x0000FF));
      stream.put(uint64_t{77});
    }
    stream.putEndOfList();
    com::ComPtr<IGanttChartInterval> read =
        createProcessObject<IGanttChartInterval>(ids::kCLSID_GanttChartInterval);
    ASSERT_EQ(loadBytes(read.get(), storage->takeBytes()), S_OK);
    core::GenericValue details;
    read->getDetails(details);
    EXPECT_EQ(details.getNumeric().toInt32(), 7);
    // Without a stored id the interval keeps 0, the value for which filing hands out a new id.
    EXPECT_EQ(read->getId(), version == 3 ? 77u : 0u);
    core::Color color;
    read->getColor(color);
    // A colour absent from the list reads as automatic; version 3 brings an explicit one.
    EXPECT_EQ(color.isAutomatic(), version == 0);
  }

  com::ComPtr<IGanttChartInterval> damaged =
      createProcessObject<IGanttChartInterval>(ids::kCLSID_GanttChartInterval);
  // Set beforehand to show that a failed load keeps the old state. The key and dates stand near
  // the start of the list and the cut is at its end, so the reader must not hand over values
  // before the whole list has been read.
  damaged->setBegin(core::Date(2022, 2, 2));
  EXPECT_TRUE(
      FAILED(loadBytes(damaged.get(), std::vector<uint8_t>(bytes.begin(), bytes.end() - 3))));
  EXPECT_EQ(damaged->getBegin(), core::Date(2022, 2, 2));
  EXPECT_EQ(damaged->getValueId(), 0u);
}

// Text, Details and colours are kept apart from the interval until one is set: whatever the
// interval went through, it reads, writes and copies as the values it holds.
TEST_F(GanttChartIntervalObjectTest, TextDetailsAndColoursReadAndTravelAsTheyWereLastSet) {
  auto fresh = [] {
    return createProcessObject<IGanttChartInterval>(ids::kCLSID_GanttChartInterval);
  };
  auto colour = [](IGanttChartInterval& interval, bool text) {
    core::Color color;
    // Both getters return the colour through their argument, so the conditional here only chooses
    // which one is called.
    text ? interval.getTextColor(color) : interval.getColor(color);
    return color;
  };
  auto setLook = [](IGanttChartInterval& interval, const core::GenericValue& details,
                    const core::Color& color, const core::Color& textColor) {
    interval.setDetails(details);
    interval.setColor(color);
    interval.setTextColor(textColor);
  };
  const core::GenericValue seven(core::Value(7));
  const core::Color red(0x0000FF);
  const core::Color blue(0xFF0000);
  // The bytes of an untouched interval are the yardstick: whatever ends up with default values
  // must write exactly these.
  const std::vector<uint8_t> plain = saveBytes(fresh().get());

  struct Case {
    const char* name;
    // Brings a fresh interval into the state under test, possibly through several steps.
    std::function<void(IGanttChartInterval&)> make;
    bool looksPlain;
  };
  const Case cases[] = {
      {"untouched", [](IGanttChartInterval&) {}, true},
      {"defaults written", [&](IGanttChartInterval& i) { setLook(i, {}, {}, {}); }, true},
      {"set, then defaults",
       [&](IGanttChartInterval& i) {
         setLook(i, seven, red, blue);
         // Empty details and default colours put the interval back to plain, so nothing of the
         // earlier look may remain in the bytes.
         setLook(i, {}, {}, {});
       },
       true},
      {"only a text colour", [&](IGanttChartInterval& i) { i.setTextColor(blue); }, false},
      {"a text, then none",
       [&](IGanttChartInterval& i) {
         i.setText(core::LocalWString(language(), tql::WString(u"bar")));
         i.setText(core::LocalWString());
       },
       true},
      {"a text and a text colour",
       [&](IGanttChartInterval& i) {
         i.setText(core::LocalWString(language(), tql::WString(u"bar")));
         i.setTextColor(blue);
       },
       false},
      {"copied from a coloured one",
       [&](IGanttChartInterval& i) {
         // This source is released when the lambda ends, so the assigned values must not depend on
         // it staying alive.
         com::ComPtr<IGanttChartInterval> source = fresh();
         setLook(*source, seven, red, blue);
         i.assign(source.get());
       },
       false},
      {"coloured, then copied from a plain one",
       [&](IGanttChartInterval& i) {
         setLook(i, seven, red, blue);
         // Copying from a plain interval has to clear the existing look too, not merely skip what
         // the source lacks.
         i.assign(fresh().get());
       },
       true},
      {"coloured, then read from a plain list",
       [&](IGanttChartInterval& i) {
         setLook(i, seven, red, blue);
         // A failed ASSERT here leaves only the lambda, and the checks in the loop still run.
         ASSERT_EQ(loadBytes(&i, plain), S_OK);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGanttChartInterval> interval = fresh();
    c.make(*interval);
    if (c.looksPlain) {
      EXPECT_EQ(saveBytes(interval.get()), plain);
      // Starts with 1 so that a getter which leaves its argument untouched for unset details would
      // be noticed.
      core::GenericValue details(core::Value(1));
      interval->getDetails(details);
      EXPECT_TRUE(details.isUndefined());
      EXPECT_TRUE(interval->text().content().empty());
      EXPECT_EQ(colour(*interval, false), core::Color());
      EXPECT_EQ(colour(*interval, true), core::Color());
      continue;
    }
    // A round trip keeps them, and a damaged list leaves them as they were.
    com::ComPtr<IGanttChartInterval> read = fresh();
    const std::vector<uint8_t> bytes = saveBytes(interval.get());
    ASSERT_EQ(loadBytes(read.get(), bytes), S_OK);
    // Comparing the bytes of a second save covers text, details and both colours in one check.
    EXPECT_EQ(saveBytes(read.get()), bytes);
    // The cut list is a plain one: taking over any part of it before the failure would wipe the
    // look that was just read.
    EXPECT_TRUE(
        FAILED(loadBytes(read.get(), std::vector<uint8_t>(plain.begin(), plain.end() - 3))));
    EXPECT_EQ(saveBytes(read.get()), bytes);
    // Every case that reaches this line ends with a blue text colour.
    EXPECT_EQ(colour(*read, true), blue);
  }
}

}  // namespace
}  // namespace chart::test
