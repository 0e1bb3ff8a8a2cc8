// Gantt points, series and their collections as scripts see them through the host's script
// driver, and what their type objects answer.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GanttItemTestSupport.h"
#include "chartobject/ChartItemCollection.h"
#include "module/ProcessServices.h"
#include "platform/core/Exception.h"
#include "platform/host/ScriptDriver.h"

namespace chart {
namespace {

// Drives items through script values, by property and method name, and asks their type objects
// directly for the tables and type patterns behind those names.
class GanttItemScriptTypesTest : public test::GanttItemTest {
 protected:
  // Wraps the store's collection of the items below parent as a script value; parent 0 is the
  // root, so the default gives the top-level items.
  static core::Value collection(IChartItemStore* store, uint32_t parent = 0) {
    return core::Value(com::queryInterface<core::IValue>(store->getItemCollection(parent).get()));
  }
  static com::ComPtr<core::IContextDefExt> typeExtension(const GUID& type) {
    return com::queryInterface<core::IContextDefExt>(createContextByClsid(type).get());
  }
  static com::ComPtr<core::IContextDef> typeDefinition(const GUID& type) {
    return createContextByClsid(type);
  }
  /// The accepted types the type describes for property prop (method prop when method); empty
  /// when it describes none.
  static std::optional<core::TypeDomainPattern> described(core::IContextDefExt& type, int32_t prop,
                                                          bool method = false) {
    core::ContextValueInfo info;
    if (method)
      type.getMethodReturnInfo(prop, info);
    else
      type.getPropInfo(prop, info);
    // No type information is kept apart from an empty pattern: the caller gets nullopt and can
    // test it as false.
    if (info.hasNoTypeInfo) return std::nullopt;
    return info.types;
  }
  static int32_t level(host::ScriptDriver& driver, const core::Value& item) {
    return driver.call(item, u"Level").getNumeric().toInt32();
  }
};

TEST_F(GanttItemScriptTypesTest, PointsAddedByScriptStartAutomaticAndNestByLevel) {
  const core::Value points = collection(m_points.get());
  const core::Value point = driver().call(points, u"Add");
  EXPECT_EQ(tql::toUtf8(driver().typeName(point).view()), "GanttChartPoint");
  // The second argument picks the language of the name: 1 gives the Russian one, leaving it out
  // the English one.
  EXPECT_EQ(tql::toUtf8(driver().typeName(point, 1).view()), "ТочкаДиаграммыГанта");
  EXPECT_EQ((test::recordOf<core::Font, core::IFontValue>(driver().get(point, u"Font")).kind()),
            core::FontKind::Automatic);
  // Properties answer to either language's name, so these tests mix the two on purpose to cover
  // both.
  EXPECT_TRUE((test::recordOf<core::Color, core::IColorValue>(driver().get(point, u"ЦветФона"))
                   .isAutomatic()));
  EXPECT_TRUE((test::recordOf<core::Color, core::IColorValue>(driver().get(point, u"TextColor"))
                   .isAutomatic()));
  // The store's root is not shown to scripts: a top-level point has an undefined parent and level
  // 0.
  EXPECT_TRUE(driver().get(point, u"Parent").isUndefined());
  EXPECT_EQ(level(driver(), point), 0);

  const core::Value children = driver().get(point, u"Points");
  // Comparing the IValue pointers checks identity, not equal content: both names must lead to the
  // same collection object.
  EXPECT_EQ(children.getIValue(), driver().get(point, u"Точки").getIValue());
  const core::Value child = driver().call(children, u"Добавить");
  EXPECT_EQ(level(driver(), child), 1);
  // The parent is the very object that Add returned, not a second wrapper around the same point.
  EXPECT_EQ(driver().get(child, u"Parent").getIValue(), point.getIValue());
  EXPECT_EQ(tql::toUtf8(driver().typeName(children).view()), "GanttChartPointCollection");
}

TEST_F(GanttItemScriptTypesTest, WritesCheckTheirTypesAndChangeOnlyTheirOwnSetting) {
  const core::Value point = driver().call(collection(m_points.get()), u"Add");
  // A number is no colour, so the write throws. The read after it shows that the refused write
  // left the colour automatic.
  EXPECT_THROW(driver().set(point, u"BackColor", core::Value(core::Numeric(1))),
               core::property_type_mismatch);
  EXPECT_TRUE((test::recordOf<core::Color, core::IColorValue>(driver().get(point, u"BackColor"))
                   .isAutomatic()));
  driver().set(point, u"BackColor", colorValue(core::Color(0x0000FFu)));
  EXPECT_EQ((test::recordOf<core::Color, core::IColorValue>(driver().get(point, u"BackColor"))),
            core::Color(0x0000FFu));
  core::KyPicture picture;
  picture.setData({9, 8, 7}, core::kPictureFormatPng);
  // Written under the Russian name and read back under the English one, so both must reach the
  // same picture.
  driver().set(point, u"Картинка", objectValue(core::makePictureValue(picture)));
  EXPECT_EQ((test::recordOf<core::KyPicture, core::IPictureValue>(driver().get(point, u"Picture"))),
            picture);

  const core::Value series = driver().call(collection(m_series.get()), u"Add");
  EXPECT_EQ(tql::toUtf8(driver().typeName(series, 1).view()), "СерияДиаграммыГанта");
  // Only one hatch flag is set, and the other is read as well; a write that touched both flags
  // would show here.
  driver().set(series, u"OverlappedIntervalsHatch", core::Value(true));
  EXPECT_TRUE(driver().get(series, u"OverlappedIntervalsHatch").getBoolean());
  EXPECT_FALSE(driver().get(series, u"ШтриховкаМеждуИнтервалами").getBoolean());
  // The refused Boolean leaves the hatch colour at the absolute kind it had from the start.
  EXPECT_THROW(driver().set(series, u"BetweenIntervalsHatchColor", core::Value(true)),
               core::property_type_mismatch);
  EXPECT_EQ((test::recordOf<core::Color, core::IColorValue>(
                 driver().get(series, u"BetweenIntervalsHatchColor")))
                .kind(),
            core::ColorKind::Absolute);
}

// An item outside a store still exists as an object while a script holds it, but reading its
// properties or calling its methods raises the deleted-item error. That covers both ways to get
// there: an item removed from its collection, and one created by type name and not added to any.
TEST_F(GanttItemScriptTypesTest, DeletedAndNewDetachedItemsRaiseTheDeletedItemError) {
  const core::Value points = collection(m_points.get());
  const core::Value point = driver().call(points, u"Add");
  // The script value point keeps the object alive after this call, so the accesses below reach a
  // real item that has lost its store.
  driver().call(points, u"Delete", {point});
  test::expectChartError([&] { driver().get(point, u"Text"); }, "IDS_DELETEDITEMEXC");
  test::expectChartError([&] { driver().call(point, u"Level"); }, "IDS_DELETEDITEMEXC");
  test::expectChartError([&] { driver().get(point, u"BackColor"); }, "IDS_DELETEDITEMEXC");

  // Created by its type name, the point has not been in a store at all, yet it answers with the
  // same error as a deleted one.
  const core::Value fresh = driver().create(u"GanttChartPoint");
  test::expectChartError([&] { driver().get(fresh, u"Picture"); }, "IDS_DELETEDITEMEXC");
  const core::Value freshSeries = driver().create(u"СерияДиаграммыГанта");
  test::expectChartError([&] { driver().get(freshSeries, u"OverlappedIntervalsHatch"); },
                         "IDS_DELETEDITEMEXC");
}

// The two item types differ in the number of properties and in the last one, but share the checks
// on indexes 0 to 3 and on their single method.
TEST_F(GanttItemScriptTypesTest, ItemTypesAnswerTheirTablesAndTypePatterns) {
  const struct {
    GUID type;
    int32_t properties;
    const char16_t* lastProperty;
  } cases[] = {{ids::kTYPE_GanttChartPoint, 12, u"Picture"},
               {ids::kTYPE_GanttChartSeries, 11, u"BetweenIntervalsHatchColor"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(tql::toUtf8(std::u16string_view(c.lastProperty)));
    com::ComPtr<core::IContextDef> definition = typeDefinition(c.type);
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->getNProps(), c.properties);
    // Property indexes run from 0, so the last of 12 is 11; name language 0 is English.
    EXPECT_EQ(std::u16string_view(definition->getPropName(c.properties - 1, 0)), c.lastProperty);
    // Property 1 is read-only while property 2, right after it, can be written, so a table shifted
    // by one entry would fail here.
    EXPECT_FALSE(definition->isPropWritable(1));
    EXPECT_TRUE(definition->isPropWritable(2));
    EXPECT_EQ(definition->getNMethods(), 1);
    EXPECT_TRUE(definition->hasRetVal(0));
    com::ComPtr<core::IContextDefExt> extension = typeExtension(c.type);
    // Property 3 exists but has no type description; the index just past the end has none either,
    // and asking for it is harmless.
    EXPECT_FALSE(described(*extension, 3));
    EXPECT_FALSE(described(*extension, c.properties));
    // Method 0, the only one, returns a number.
    EXPECT_EQ(described(*extension, 0, true), core::TypeDomainPattern(ids::kTYPE_Number));
  }
  EXPECT_EQ(
      described(*typeExtension(ids::kTYPE_GanttChartPoint), GanttChartPoint::kPictureProperty),
      core::TypeDomainPattern(ids::kTYPE_Picture));
}

TEST_F(GanttItemScriptTypesTest, CollectionTypesDescribeTheirMethodsAndItems) {
  com::ComPtr<core::IContextDefExt> series = typeExtension(ids::kTYPE_GanttChartSeriesCollection);
  ASSERT_TRUE(series);
  EXPECT_TRUE(series->isCollection());
  core::ContextVariantInfo info;
  // With a place to put the description, the call fills it and returns 0. The same question with a
  // null pointer returns 1 for kMove below, and -1 for kAdd.
  EXPECT_EQ(series->getMethodParamInfos(ChartItemCollection::kMove, 0, &info), 0);
  ASSERT_EQ(info.params.size(), 2u);
  // The first parameter takes its name and its type from the kind of item: Series here, Point for
  // the point collection further down.
  EXPECT_EQ(std::u16string_view(info.params[0].englishName.view()), u"Series");
  EXPECT_EQ(info.params[0].types, core::TypeDomainPattern(ids::kTYPE_GanttChartSeries));
  EXPECT_EQ(std::u16string_view(info.params[1].russianName.view()), u"Смещение");
  EXPECT_EQ(series->getMethodParamInfos(ChartItemCollection::kMove, 0, nullptr), 1);
  EXPECT_EQ(series->getMethodParamInfos(ChartItemCollection::kAdd, 0, nullptr), -1);

  com::ComPtr<core::IContextDefExt> points = typeExtension(ids::kTYPE_GanttChartPointCollection);
  core::ContextVariantInfo indexOf;
  EXPECT_EQ(points->getMethodParamInfos(ChartItemCollection::kIndexOf, 0, &indexOf), 0);
  ASSERT_EQ(indexOf.params.size(), 1u);
  EXPECT_EQ(std::u16string_view(indexOf.params[0].englishName.view()), u"Point");
  // kClear gives nothing back, so no return type is described, while kCount describes a number.
  EXPECT_FALSE(described(*points, ChartItemCollection::kClear, true));
  EXPECT_EQ(described(*points, ChartItemCollection::kCount, true),
            core::TypeDomainPattern(ids::kTYPE_Number));
  // The parent of a point collection is itself a point, so the type pattern names the point type
  // and not the collection.
  EXPECT_EQ(described(*points, ChartItemCollection::kParentProperty),
            core::TypeDomainPattern(ids::kTYPE_GanttChartPoint));
}

TEST_F(GanttItemScriptTypesTest, ACollectionHandedOutBeforeTheStoreIsReadBelongsToItNoLonger) {
  const core::Value points = collection(m_points.get());
  driver().call(points, u"Add");
  // The bytes hold one point, so the store has the same content before and after the load; only
  // the collection object taken earlier goes stale.
  const std::vector<uint8_t> bytes = test::saveBytes(m_points.get());
  ASSERT_EQ(test::loadBytes(m_points.get(), bytes), S_OK);
  // Reading the store cuts off collections handed out before it, even though the new content is
  // equal.
  test::expectChartError([&] { driver().call(points, u"Count"); }, "IDS_DELETEDITEMEXC");
  // A collection fetched after the load works and counts the one point that was read.
  EXPECT_EQ(driver().call(collection(m_points.get()), u"Count").getNumeric(), core::Numeric(1));
}

}  // namespace
}  // namespace chart
