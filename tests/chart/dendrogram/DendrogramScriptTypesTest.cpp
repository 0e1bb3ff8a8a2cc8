// The dendrogram's items, links and their collections as scripts reach them through the host's
// script driver, and the type objects' names.
#include <gtest/gtest.h>

#include <string>

#include "DendrogramTestSupport.h"
#include "chart/engine/StreamTextTestSupport.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "common/GoldenFile.h"
#include "dendrogram/Dendrogram.h"
#include "dendrogram/DendrogramLinkInterfaces.h"
#include "engine/ChartCollectionLimits.h"
#include "interactive/ChartPresenterSource.h"
#include "paint/ChartSource.h"
#include "platform/core/Exception.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/host/ScriptDriver.h"

namespace chart {
namespace {

// Gives each test a dendrogram of its own, created after the base fixture is set up and released
// before it is torn down. Tests that need a script-made object create another one through the
// driver.
class DendrogramScriptTypesTest : public test::ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    process().hostExtensionSettings().runtimeMode = true;
    m_dendrogram = Dendrogram::create();
    ASSERT_TRUE(m_dendrogram);
  }
  void TearDown() override {
    m_dendrogram = nullptr;
    ValueTypeTest::TearDown();
  }
  // Wraps the store's collection for id 0 as a script value, so that a test can call Add, Count
  // and Delete on it without going through the dendrogram's properties.
  static core::Value collection(IChartItemStore* store) {
    return core::Value(com::queryInterface<core::IValue>(store->getItemCollection(0).get()));
  }
  com::ComPtr<IDendrogram> m_dendrogram;
};

TEST_F(DendrogramScriptTypesTest, ScriptsAddItemsAndLinkThemAtADistance) {
  const core::Value items = collection(m_dendrogram->getItemStore());
  const core::Value links = collection(m_dendrogram->getLinkStore());
  const core::Value a = driver().call(items, u"Add");
  // English and Russian names reach the same members. This item is added and filled by Russian
  // names, and the end set below as "ВторойЭлемент" is read back as "SecondItem".
  const core::Value b = driver().call(items, u"Добавить");
  driver().set(a, u"Text", core::Value(tql::WString(u"A")));
  driver().set(b, u"Значение", core::Value(core::Numeric(7)));
  const core::Value link = driver().call(links, u"Add");
  // An end that has not been set reads as undefined, not as an error.
  EXPECT_TRUE(driver().get(link, u"FirstItem").isUndefined());
  driver().set(link, u"FirstItem", a);
  driver().set(link, u"ВторойЭлемент", b);
  driver().set(link, u"Distance", core::Value(core::Numeric(2.5)));

  EXPECT_EQ(driver().call(links, u"Count").getNumeric(), core::Numeric(1));
  // Compares object identity: the link hands back the very item it was given, not an equal copy.
  EXPECT_EQ(driver().get(link, u"SecondItem").getIValue(), b.getIValue());
  EXPECT_EQ(driver().get(link, u"Distance").getNumeric(), core::Numeric(2.5));
  EXPECT_EQ(tql::toUtf8(driver().typeName(link).view()), "DendrogramLink");
  EXPECT_EQ(tql::toUtf8(driver().typeName(links).view()), "DendrogramLinkCollection");
  // The second argument 1 asks for the Russian type name; without it the English one comes back.
  EXPECT_EQ(tql::toUtf8(driver().typeName(a, 1).view()), "ЭлементДендрограммы");
  EXPECT_EQ(tql::toUtf8(driver().typeName(items).view()), "DendrogramItemCollection");

  // An item is no distance and a number is no item. Both writes are refused by type, and the
  // distance read afterwards is still 2.5.
  EXPECT_THROW(driver().set(link, u"Distance", a), core::property_type_mismatch);
  EXPECT_THROW(driver().set(link, u"FirstItem", core::Value(core::Numeric(1))),
               core::property_type_mismatch);
  EXPECT_EQ(driver().get(link, u"Distance").getNumeric(), core::Numeric(2.5));

  // Deleting an item takes its links with it; the script's link is a deleted one then.
  driver().call(items, u"Delete", {a});
  EXPECT_EQ(driver().call(links, u"Count").getNumeric(), core::Numeric(0));
  // The script value still holds the link object, but reading a property of it now throws.
  EXPECT_THROW(driver().get(link, u"Distance"), core::Exception);
}

TEST_F(DendrogramScriptTypesTest, TheItemAndLinkTypesShowTheirThreePropertiesOnly) {
  const core::Value item = driver().call(collection(m_dendrogram->getItemStore()), u"Add");
  const core::Value link = driver().call(collection(m_dendrogram->getLinkStore()), u"Add");
  com::ComPtr<core::IContext> itemContext = item.queryObject<core::IContext>();
  com::ComPtr<core::IContext> linkContext = link.queryObject<core::IContext>();
  ASSERT_TRUE(itemContext && linkContext);
  EXPECT_EQ(itemContext->getNProps(), 3);
  // findProp answers an index from 0 for a known name and a negative number for an unknown one, so
  // the checks for "Color", "Parent" and "Text" prove that these names are not offered.
  EXPECT_GE(itemContext->findProp(u"Расшифровка"), 0);
  EXPECT_LT(itemContext->findProp(u"Color"), 0);
  EXPECT_LT(itemContext->findProp(u"Parent"), 0);
  EXPECT_EQ(linkContext->getNProps(), 3);
  EXPECT_LT(linkContext->findProp(u"Text"), 0);
  // A value the type makes belongs to no store: every access is one to a deleted item.
  const core::Value detached = driver().create(u"DendrogramLink");
  EXPECT_THROW(driver().get(detached, u"Distance"), core::Exception);
}

// The value must hold a Dendrogram: the interface is cast down to the concrete class, whose layout
// and draw calls plotLogOf uses.
std::string plotLog(const core::Value& value) {
  return test::plotLogOf(*static_cast<Dendrogram*>(value.queryObject<IDendrogram>().get()));
}

TEST_F(DendrogramScriptTypesTest, ADendrogramBuiltByScriptDrawsTheSameAfterItsListIsReadBack) {
  const core::Value dendrogram = test::scriptBuiltDendrogram(driver());
  ASSERT_TRUE(dendrogram.queryObject<IDendrogram>());
  // The four leaves have ids 1 to 4, so an answer with id 5 shows that SetItem made a new item
  // instead of handing back a leaf.
  EXPECT_EQ(driver()
                .call(dendrogram, u"SetItem", {core::Value(tql::WString(u"Centre"))})
                .queryObject<IChartItem>()
                ->getId(),
            5u);
  // A number outside what the property accepts is a value mismatch, whereas the member of a
  // foreign enumeration further down is a type mismatch. None of the refused writes may show in
  // the log taken next.
  EXPECT_THROW(driver().set(dendrogram, u"ScaleItemCount", core::Value(core::Numeric(0))),
               core::property_value_mismatch);
  EXPECT_THROW(driver().set(dendrogram, u"ItemMinWidth", core::Value(core::Numeric(0.5))),
               core::property_value_mismatch);
  EXPECT_THROW(
      driver().set(dendrogram, u"Orientation", enumValue(u"DendrogramScaleKeeping", u"ItemCount")),
      core::property_type_mismatch);

  // Taken before the list is written, this log serves twice: it is compared with the golden file
  // and then with the picture of the copy.
  const std::string drawn = plotLog(dendrogram);
  EXPECT_TRUE(golden::matchesGolden("dendrogram", "script_built_bottom.txt", drawn));
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  dendrogram.queryObject<BinarySerializable>()->toStream(out.get(), 0);
  const core::Value copy = driver().create(u"Dendrogram");
  // The copy starts as a newly created dendrogram, so the leaves, links and settings it draws come
  // from the list.
  copy.queryObject<BinarySerializable>()->fromStream(
      core::MemoryInStorage::create(out->bytes()).get(), 0);
  // The script set "Bottom", which has the number 1 in its enumeration.
  EXPECT_EQ(test::itemOf(driver().get(copy, u"Orientation")), 1);
  EXPECT_TRUE(golden::sameLines(drawn, plotLog(copy)));

  driver().call(copy, u"Clear");
  EXPECT_EQ(driver().call(driver().get(copy, u"Items"), u"Count").getNumeric(), core::Numeric(0));
}

TEST_F(DendrogramScriptTypesTest, AnItemTextAtTheTextLimitIsKeptAndOneLongerRefused) {
  const core::Value dendrogram = test::scriptBuiltDendrogram(driver());
  // Get counts from 0, so this is the first leaf added, "North". The assertion below makes sure of
  // that, since the rest of the test replaces exactly this text.
  const core::Value north =
      driver().call(driver().get(dendrogram, u"Items"), u"Get", {core::Value(0)});
  ASSERT_EQ(driver().get(north, u"Text"), core::Value(tql::WString(u"North")));
  // One character over the limit is refused as a whole. The text is not cut to fit, as the read
  // after it shows.
  EXPECT_THROW(driver().set(north, u"Text", core::Value(tql::WString(kMaxTextLength + 1, u'x'))),
               core::Exception);
  EXPECT_EQ(driver().get(north, u"Text"), core::Value(tql::WString(u"North")));

  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  dendrogram.queryObject<BinarySerializable>()->toStream(out.get(), 0);
  // The copy is a complete dendrogram, not an empty one, so that a refused list which had already
  // changed something would alter its picture.
  const core::Value copy = test::scriptBuiltDendrogram(driver());
  const std::string drawn = plotLog(copy);
  // Puts a string of the given length in place of "North" in the written list and reads the result
  // into the copy. A failed assertion leaves only this lambda, not the test, and it needs the
  // lambda to return void.
  auto read = [&](uint32_t length) {
    std::vector<uint8_t> form = test::withWideStringOfLength(out->bytes(), u"North", length);
    ASSERT_FALSE(form.empty());
    copy.queryObject<BinarySerializable>()->fromStream(
        core::MemoryInStorage::create(std::move(form)).get(), 0);
  };
  EXPECT_THROW(read(kMaxTextLength + 1), core::Exception);
  EXPECT_TRUE(golden::sameLines(drawn, plotLog(copy))) << "a refused list changes nothing";
  // Exactly the limit is accepted, so the bound itself is inclusive on reading.
  read(kMaxTextLength);
  const core::Value copied = driver().call(driver().get(copy, u"Items"), u"Get", {core::Value(0)});
  EXPECT_EQ(driver().get(copied, u"Text").getString().size(), kMaxTextLength);
}

TEST_F(DendrogramScriptTypesTest, TheTypeShowsSevenChartRowsThenItsOwnAtCurrentVersions) {
  // The version is set before the object is created, and the counts and indexes below are those
  // seen at this version.
  setCompatibilityVersion(80324);
  const core::Value dendrogram = driver().create(u"Dendrogram");
  com::ComPtr<core::IContext> context = dendrogram.queryObject<core::IContext>();
  ASSERT_TRUE(context);
  EXPECT_EQ(context->getNProps(), 16);
  // Indexes 0 to 6 belong to the rows shared with a chart, so the dendrogram's own begin at 7.
  EXPECT_EQ(context->findProp(u"Items"), 7);
  EXPECT_EQ(context->findProp(u"Transparent"), 0);
  // "GetPicture" and "Clear" take indexes 0 and 1, which leaves 2 for "SetItem".
  EXPECT_EQ(context->getNMethods(), 3);
  EXPECT_EQ(context->findMethod(u"GetPicture"), 0);
  EXPECT_EQ(context->findMethod(u"Clear"), 1);
  // Index 7 is "Items". A write to it is turned down by returning false, without an exception.
  EXPECT_FALSE(context->setPropVal(7, core::GenericValue()));
}

}  // namespace
}  // namespace chart

namespace chart {
namespace {

TEST_F(DendrogramScriptTypesTest, TheObjectDescribesGetPictureAndSetItemButNotClear) {
  setCompatibilityVersion(80324);
  const core::Value dendrogram = driver().create(u"Dendrogram");
  com::ComPtr<core::IContext> context = dendrogram.queryObject<core::IContext>();
  com::ComPtr<core::IContextDefExt> extension = dendrogram.queryObject<core::IContextDefExt>();
  ASSERT_TRUE(context && extension);
  // The answer 0 means that the parameters were described and -1 that there is no description, in
  // which case the parameter list has to stay empty.
  const struct {
    const char16_t* method;
    int32_t answer;
    std::vector<std::u16string_view> names;
    std::vector<bool> required;
  } cases[] = {
      {u"GetPicture", 0, {u"Width", u"Height", u"PictureFormat"}, {false, false, false}},
      {u"SetItem", 0, {u"Value"}, {true}},
      {u"Clear", -1, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    const int32_t method = context->findMethod(c.method);
    ASSERT_GE(method, 0);
    core::ContextVariantInfo info;
    // Asked twice: the second answer comes from the remembered kind of the index.
    for (int round = 0; round < 2; ++round) {
      // Emptied each round, so the size check after the loop sees the second answer alone and not
      // the parameters of both.
      info.params.clear();
      EXPECT_EQ(extension->getMethodParamInfos(method, 0, &info), c.answer);
    }
    ASSERT_EQ(info.params.size(), c.names.size());
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      EXPECT_EQ(std::u16string_view(info.params[i].englishName.view()), c.names[i]);
      EXPECT_EQ(info.params[i].required, c.required[i]);
    }
    if (c.answer == 0) {
      // With no info to fill, a described method answers 1 instead of 0.
      EXPECT_EQ(extension->getMethodParamInfos(method, 0, nullptr), 1);
    }
  }
  core::ContextVariantInfo russian;
  extension->getMethodParamInfos(context->findMethod(u"SetItem"), 0, &russian);
  ASSERT_EQ(russian.params.size(), 1u);
  // The same description carries both languages: the parameter checked above as "Value" has its
  // Russian name here.
  EXPECT_EQ(std::u16string_view(russian.params[0].russianName.view()), u"Значение");
}

TEST_F(DendrogramScriptTypesTest, TheTypeNamesTheClassOfItsObjects) {
  const core::Value dendrogram = driver().create(u"Dendrogram");
  // The class is asked of the value's type object, not of the value itself.
  core::IType* type = dendrogram.getIValue()->getIType();
  com::ComPtr<ObjectClassInfo> info = com::queryInterface<ObjectClassInfo>(type);
  ASSERT_TRUE(info);
  EXPECT_EQ(*info->getObjectClsid(), ids::kCLSID_Dendrogram);
}

TEST_F(DendrogramScriptTypesTest, ThePlotAreaServesTheDendrogramsOwnSettings) {
  setCompatibilityVersion(80324);
  core::Value dendrogram = driver().create(u"Dendrogram");
  const core::Value plot = driver().get(dendrogram, u"PlotArea");
  // A plain pointer that owns nothing. It stays good only while the dendrogram value holds the
  // object, so it must not be used after that value is cleared at the end of the test.
  IDendrogram* object = dendrogram.queryObject<IDendrogram>().get();
  ASSERT_TRUE(object);

  // "VerticalLabels" is the dendrogram's own flag, not the chart plot area's hidden row.
  driver().set(plot, u"VerticalLabels", core::Value(true));
  // The write goes through the plot area and is read from the dendrogram itself, which shows that
  // both share one setting.
  EXPECT_TRUE(object->getVerticalLabels());
  EXPECT_TRUE(driver().get(plot, u"ВертикальныеМетки").getBoolean());

  const core::Value first = driver().get(plot, u"LineColor");
  const core::Value second = driver().get(plot, u"LineColor");
  ASSERT_TRUE(first.getIValue() && second.getIValue());
  // Each read makes a new value object, so the pointers differ while the text of the two colours
  // is equal.
  EXPECT_NE(first.getIValue(), second.getIValue());
  EXPECT_EQ(first.getIValue()->getString(), second.getIValue()->getString());
  EXPECT_THROW(driver().set(plot, u"LineColor", core::Value(core::Numeric(3))),
               core::property_type_mismatch);
  EXPECT_THROW(driver().set(plot, u"LinkLines", core::Value(core::Numeric(3))),
               core::property_type_mismatch);
  // Writing back the value just read is accepted, in contrast to the number refused above.
  driver().set(plot, u"LinkLines", driver().get(plot, u"LinkLines"));
  driver().set(plot, u"Left", core::Value(core::Numeric(5)));
  EXPECT_EQ(driver().get(plot, u"Left").getNumeric(), core::Numeric(5));

  // The plot area does not keep its dendrogram alive. Clearing this value drops the test's last
  // hold on the object, and the plot area, though still held, throws from then on.
  dendrogram = core::Value();
  EXPECT_THROW(driver().get(plot, u"Left"), core::Exception);
}

}  // namespace
}  // namespace chart

namespace chart {
namespace {

/// Whether the chart's paint source says it is painted classically.
bool paintedClassically(IChart* chart) {
  // The function returns a value, so a fatal assertion cannot be used here. A missing source is
  // recorded as a failure and then answers false.
  com::ComPtr<ChartPresenterSource> source = com::queryInterface<ChartPresenterSource>(chart);
  EXPECT_TRUE(source);
  return source && source->paintSource().rendersClassically();
}

// The render model knows no dendrogram tree: its chart is painted classically at every version,
// and so draws the tree through its owner, while a plain column chart goes to the render model.
TEST_F(DendrogramScriptTypesTest, ItsChartIsPaintedClassicallyAtTheDefaultVersion) {
  setCompatibilityVersion(80324);
  com::ComPtr<IChartObject> object = com::queryInterface<IChartObject>(m_dendrogram.get());
  ASSERT_TRUE(object && object->getChart());
  EXPECT_TRUE(paintedClassically(object->getChart()));
  // The plain chart is the counter-check: without it, a source that always answered true would
  // pass.
  const core::Value plain = driver().create(u"Chart");
  com::ComPtr<IChart> chart = plain.queryObject<IChart>();
  ASSERT_TRUE(chart);
  EXPECT_FALSE(paintedClassically(chart.get()));
}

}  // namespace
}  // namespace chart
