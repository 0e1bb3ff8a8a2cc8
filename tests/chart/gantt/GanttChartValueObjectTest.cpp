// The value as a script value: its intervals, its own attributes, its id and its list form.
#include <gtest/gtest.h>

#include <limits>

#include "chart/gantt/GanttDataTestSupport.h"
#include "gantt/GanttChartValueObject.h"
#include "gantt/GanttIdObjects.h"
#include "module/ValuePersistence.h"
#include "platform/core/Collections.h"

namespace chart::test {
namespace {

// Drives a Gantt value mostly as a script sees it, with its methods, properties and enumeration,
// and then checks its saved form and assignment. Values come from the fixture's data set by key,
// where the point id is the high half and the series id the low half. The chart they report to
// counts notices, which lets the tests tell accepted changes from refused ones. Values made
// without a chart serve as targets for loading and assigning.
class GanttChartValueObjectTest : public GanttDataTest {
 protected:
  com::ComPtr<IGanttChartValue> value(uint64_t valueKey) {
    return data().getValueObject(valueKey, false, true);
  }
};

TEST_F(GanttChartValueObjectTest, MethodsAddCountAndDeleteItsOwnIntervalsAndForEachWalksThem) {
  com::ComPtr<IGanttChartValue> v = value(key(1, 2));
  const core::Value script = scriptValue(v.get());
  const core::Value first = driver().call(script, u"Add");
  const core::Value second = driver().call(script, u"Добавить");
  ASSERT_TRUE(first.queryObject<IGanttChartInterval>());
  EXPECT_EQ(first.queryObject<IGanttChartInterval>()->getValueId(), key(1, 2));
  EXPECT_EQ(driver().call(script, u"Count").getNumeric().toInt32(), 2);
  // Each added interval sends one notice.
  EXPECT_EQ(chart().notices, 2);

  com::ComPtr<core::CollectionEnumerator> walk =
      com::queryInterface<core::CollectionEnumerable>(v.get())->newEnumerator();
  core::GenericValue item;
  ASSERT_TRUE(walk->next(item));
  EXPECT_EQ(item.getIValue(), first.getIValue());
  com::ComPtr<core::CollectionEnumerator> copy;
  // A clone starts where the original stands. walk has passed the first interval, so the copy
  // yields the second and then ends, while walk itself doesn't move.
  ASSERT_TRUE(walk->clone(copy));
  ASSERT_TRUE(copy->next(item));
  EXPECT_EQ(item.getIValue(), second.getIValue());
  EXPECT_FALSE(copy->next(item));
  // Only the second interval is left, and skipping it reports false because the end is reached.
  // After reset() the walk begins again at the first.
  EXPECT_FALSE(walk->skip(1));
  EXPECT_TRUE(walk->reset());
  ASSERT_TRUE(walk->next(item));
  EXPECT_EQ(item.getIValue(), first.getIValue());

  // An interval that belongs to another value is refused, and so is an argument that is no
  // interval at all. The count stays at 2 in both cases.
  const core::Value elsewhere = driver().call(scriptValue(value(key(1, 3)).get()), u"Add");
  EXPECT_THROW(driver().call(script, u"Delete", {elsewhere}), core::Exception);
  EXPECT_THROW(driver().call(script, u"Delete", {script}), core::Exception);
  EXPECT_EQ(driver().call(script, u"Count").getNumeric().toInt32(), 2);
  driver().call(script, u"Удалить", {first});
  EXPECT_EQ(driver().call(script, u"Count").getNumeric().toInt32(), 1);
  driver().call(script, u"Clear");
  EXPECT_EQ(driver().call(script, u"Count").getNumeric().toInt32(), 0);
  // The enumerator reads the live list, so it ends quietly once the intervals are cleared. It also
  // has to survive the detaching of its value.
  EXPECT_FALSE(walk->next(item));
  v->detach();
  walk->reset();
  EXPECT_FALSE(walk->next(item));
}

TEST_F(GanttChartValueObjectTest, AttributesStartAutomaticAndRefuseValuesOfTheWrongKind) {
  const core::Value script = scriptValue(value(key(1, 1)).get());
  EXPECT_FALSE(driver().get(script, u"Edit").getBoolean());
  for (const char16_t* color : {u"BackColor", u"ЦветТекста", u"Color", u"SecondColor"}) {
    SCOPED_TRACE(utf8(tql::WString(color)));
    EXPECT_TRUE(colorIn(driver().get(script, color)).isAutomatic());
    // A plain number isn't accepted as a colour. The refused write comes before the valid one, so
    // it must leave nothing behind that disturbs it.
    EXPECT_THROW(driver().set(script, color, core::Value(5)), core::Exception);
    driver().set(script, color, colorValue(core::Color(0x00FF00)));
    EXPECT_EQ(colorIn(driver().get(script, color)).colorRef(), 0x00FF00u);
  }
  driver().set(script, u"Редактирование", core::Value(true));
  EXPECT_TRUE(driver().get(script, u"Edit").getBoolean());
  EXPECT_THROW(driver().set(script, u"Edit", colorValue(core::Color())), core::Exception);
  EXPECT_TRUE(driver().get(script, u"Edit").getBoolean());
  // Four colours and one Edit make five notices. The five refused writes sent none.
  EXPECT_EQ(chart().notices, 5);
  EXPECT_THROW(driver().set(script, u"ID", core::Value(1)), core::Exception);

  // Text is read in the chart's language, so without a language context it is Undefined and not an
  // error.
  chart().languageContext = nullptr;
  EXPECT_TRUE(driver().get(script, u"Text").isUndefined());
}

TEST_F(GanttChartValueObjectTest, IdPointAndSeriesComeFromItsKey) {
  com::ComPtr<IChartItemStore> points = makeTestStore();
  const uint32_t point = points->addItem(0)->getId();
  // The chart gets only a raw pointer, and the local variable owns the store. The pointer is
  // cleared at the end of the test, before the store is released.
  chart().points = points.get();
  const core::Value script = scriptValue(value(key(point, 9)).get());
  EXPECT_EQ(driver().get(script, u"Point").getIValue(),
            scriptValue(points->getItem(point).get()).getIValue());
  // The chart has no series store here, so the series can't be resolved. The ID still carries the
  // whole key, including series 9.
  EXPECT_TRUE(driver().get(script, u"Серия").isUndefined());
  const core::Value id = driver().get(script, u"ID");
  ASSERT_TRUE(id.queryObject<IGanttChartValueID>());
  EXPECT_EQ(id.queryObject<IGanttChartValueID>()->getId(), key(point, 9));

  // With all 64 bits set the text must be the unsigned number. Treated as signed it would read -1.
  const core::Value allOnes =
      driver().get(scriptValue(value(std::numeric_limits<uint64_t>::max()).get()), u"ID");
  EXPECT_EQ(utf8(allOnes.getIValue()->getString()), "18446744073709551615");
  chart().points = nullptr;
}

TEST_F(GanttChartValueObjectTest, ListFormRoundTripsWithoutChartOrLayoutAndReadsOlderVersions) {
  com::ComPtr<IGanttChartValue> written = value(key(2, 3));
  written->setText(core::LocalWString(language(), tql::WString(u"foo")));
  written->setDetails(core::GenericValue(core::Value(u"details")));
  written->setEdit(true);
  written->setSecondColor(core::Color(0x123456));
  written->setFlag(true);
  // These flags belong to the layout and are set only to show that saving leaves them out: they
  // read 0 after loading.
  com::queryInterface<IGanttChartValueLayout>(written.get())->orHighFlags(3);
  const std::vector<uint8_t> bytes = saveBytes(written.get());

  com::ComPtr<IGanttChartValue> read =
      createProcessObject<IGanttChartValue>(ids::kCLSID_GanttChartValue);
  // Extra items after the known ones must not make loading fail.
  ASSERT_EQ(loadBytes(read.get(), withTrailingItems(bytes)), S_OK);
  EXPECT_EQ(read->getID(), key(2, 3));
  EXPECT_EQ(utf8(read->getText(language())), "foo");
  EXPECT_TRUE(read->getEdit());
  EXPECT_TRUE(read->getFlag());
  core::Color color;
  read->getSecondColor(color);
  EXPECT_EQ(color.colorRef(), 0x123456u);
  EXPECT_EQ(read->getChart(), nullptr);
  EXPECT_EQ(com::queryInterface<IGanttChartValueLayout>(read.get())->getHighFlags(), 0u);

  // Version 0 has ID, Text and Details only; version 2 keeps Details tagged in mode 0.
  for (int32_t version : {0, 2}) {
    SCOPED_TRACE(version);
    com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
    core::ListOutStream& stream = *storage->getListStream();
    stream.putBeginOfList();
    stream.put(version);
    stream.put(key(7, 7));
    core::LocalWString().serialize(stream);
    writeValueInMode(*storage, core::GenericValue(core::Value(8)), version == 2 ? 1 : 0);
    // Edit and the four colours are written only for version 2. After loading version 0 they keep
    // their defaults, so Edit is false and the colour automatic.
    if (version == 2) {
      stream.put(true);
      for (uint32_t rgb : {0x1u, 0x2u, 0x3u, 0x4u}) core::to_stream(stream, core::Color(rgb));
    }
    stream.putEndOfList();
    com::ComPtr<IGanttChartValue> old =
        createProcessObject<IGanttChartValue>(ids::kCLSID_GanttChartValue);
    ASSERT_EQ(loadBytes(old.get(), storage->takeBytes()), S_OK);
    core::GenericValue details;
    old->getDetails(details);
    EXPECT_EQ(details.getNumeric().toInt32(), 8);
    EXPECT_EQ(old->getEdit(), version == 2);
    old->getColor(color);
    EXPECT_EQ(color.isAutomatic(), version == 0);
  }

  com::ComPtr<IGanttChartValue> damaged =
      createProcessObject<IGanttChartValue>(ids::kCLSID_GanttChartValue);
  // Without its last two bytes the form is refused, and the new value keeps id 0 and Edit false
  // although both were present in the part that could be read.
  EXPECT_TRUE(
      FAILED(loadBytes(damaged.get(), std::vector<uint8_t>(bytes.begin(), bytes.end() - 2))));
  EXPECT_EQ(damaged->getID(), 0u);
  EXPECT_FALSE(damaged->getEdit());
}

TEST_F(GanttChartValueObjectTest, AssignCopiesTheAttributesButNotTheChart) {
  com::ComPtr<IGanttChartValue> source = value(key(1, 1));
  source->setEdit(true);
  source->setText(core::LocalWString(language(), tql::WString(u"copied")));
  com::ComPtr<IGanttChartValue> target =
      createProcessObject<IGanttChartValue>(ids::kCLSID_GanttChartValue);
  // The target was created outside any chart. It takes over the key and the attributes, but must
  // not become attached to the source's chart.
  target->assign(source.get());
  EXPECT_EQ(target->getID(), key(1, 1));
  EXPECT_TRUE(target->getEdit());
  EXPECT_EQ(utf8(target->getText(language())), "copied");
  EXPECT_EQ(target->getChart(), nullptr);
}

}  // namespace
}  // namespace chart::test
