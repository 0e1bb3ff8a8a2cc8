// The field objects and field collections of a pivot chart as scripts use them: what each
// collection lists, how inserts, moves and deletes change the field layout, the objects' own
// properties, detaching after the source lost a field, and the collection's method descriptions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/script/ValueTypeTestSupport.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "pivot/IPivotChartField.h"
#include "pivot/PivotChart.h"
#include "pivot/PivotChartFieldCollectionObject.h"
#include "platform/core/Exception.h"
#include "platform/core/ValueList.h"
#include "platform/core/ValuePair.h"
#include "platform/host/FakePivotSource.h"

namespace chart {
namespace {

using host::FakePivotSource;

// Drives a pivot chart through script-style property reads and method calls, then checks the
// result from three sides: the element names a collection lists, the placement the data model
// reports, and what the fake source recorded. The fixture makes a new chart and source for every
// test but does not join them; a test calls bindLayout() first when it needs a layout. Within a
// test the steps build on each other, so the expected strings hold only in the written order.
// Element identity matters as well as names, because scripts keep the objects they were given.
constexpr int32_t kPointsArea = static_cast<int32_t>(PivotArea::Points);
constexpr int32_t kDataArea = static_cast<int32_t>(PivotArea::Data);

/// Runs action and expects the component's deleted-item error.
void expectDeletedItemError(const std::function<void()>& action) {
  try {
    action();
    // Reached only when action returns normally. An exception of another kind is not caught here
    // and fails the test through the framework.
    ADD_FAILURE() << "no error raised";
  } catch (const core::Exception& error) {
    // The expected text comes from the same string resource the component uses, so the check does
    // not depend on the wording or language of the message.
    EXPECT_EQ(error.message(), loadChartString("IDS_DELETEDITEMEXC"));
    EXPECT_TRUE(error.hasCategory(6));
  }
}

class PivotFieldCollectionsTest : public test::ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    process().hostExtensionSettings().runtimeMode = true;
    m_chart = PivotChart::create();
    // A fatal failure here makes the framework skip the test body, but TearDown still runs, so
    // TearDown must cope with members that were never filled.
    ASSERT_TRUE(m_chart);
    m_chartValue = core::Value(com::queryInterface<core::IValue>(m_chart.get()));
    m_model = m_chart->getDataModel();
    m_source = com::makeObject<FakePivotSource, host::IPivotSource>();
    // A plain pointer to the object m_source owns, kept to reach the test-only functions. It is
    // usable only while m_source holds the source.
    m_fake = static_cast<FakePivotSource*>(m_source.get());
    // Region is the field without attributes. Its level number is 2 where Year and Product have 1,
    // which is the LevelCount that FieldObjectsAnswerFromTheModel expects.
    m_fake->addField({u"Region", u"Region", u"Region", {{u"North", {}, {}, {}}}, {}, 2, {}});
    // Year carries a nested attribute chain, Quarter with Month below it. The tests address them
    // by a flat index within the field: 0 is Quarter and 1 is Month.
    m_fake->addField({u"Year",
                      u"Year",
                      u"Year",
                      {{u"2020", {}, {}, {}}},
                      {{u"Year.Quarter", u"Quarter", {{u"Year.Quarter.Month", u"Month", {}}}}},
                      1,
                      {}});
    m_fake->addField({u"Product", u"Product", u"Product", {{u"Tea", {}, {}, {}}}, {}, 1, {}});
    m_fake->addResource({u"Sales", u"Sales", u"Sales"});
    m_fake->addResource({u"Cost", u"Cost", u"Cost"});
  }
  void TearDown() override {
    m_chartValue = core::Value();
    m_model = nullptr;
    m_chart = nullptr;
    m_source = nullptr;
    ValueTypeTest::TearDown();
  }
  // Asks the source on each call instead of keeping the handle, because a reload may renumber the
  // fields. After such a reload field(0) is Region's new handle.
  uint32_t field(uint32_t index) { return m_source->getFieldHandle(index); }
  uint32_t resource(uint32_t index) { return m_source->getResourceHandle(index); }
  core::Value collection(std::u16string_view name) { return driver().get(m_chartValue, name); }
  core::Value call(const core::Value& object, std::u16string_view method,
                   const std::vector<core::Value>& args = {}) {
    return driver().call(object, method, args);
  }
  /// Binds the source: Region and Year in the points area, both resources shown (the data group
  /// heads the series area).
  void bindLayout() {
    // The source must be set before anything is placed. The order of the calls is the order in the
    // areas: Region 0, Year 1, and Sales before Cost. Product stays unplaced so that tests have a
    // source field left to add.
    m_model->setSource(m_source.get());
    m_model->placeField(field(0), kPointsArea);
    m_model->placeField(field(1), kPointsArea);
    m_model->placeResource(resource(0), kDataArea);
    m_model->placeResource(resource(1), kDataArea);
  }
  /// The names of a collection's elements in order, "|" between them.
  std::string names(const core::Value& of) {
    std::string out;
    com::ComPtr<core::IContext> context = of.queryObject<core::IContext>();
    // Walks the elements as properties of the collection's context, not through Get, so it also
    // checks that view of the collection. An empty collection gives an empty string, and a null
    // name becomes "?" because a string view must not be built from a null pointer.
    for (int32_t i = 0; i < context->getNProps(); ++i) {
      if (!out.empty()) out += "|";
      const char16_t* name = context->getPropName(i, 0);
      out += name ? tql::toUtf8(std::u16string_view(name)) : "?";
    }
    return out;
  }
  static core::Value text(std::u16string_view value) { return core::Value(tql::WString(value)); }

  com::ComPtr<IPivotChart> m_chart;
  core::Value m_chartValue;
  IPivotChartDataModel* m_model = nullptr;
  com::ComPtr<host::IPivotSource> m_source;
  FakePivotSource* m_fake = nullptr;
};

TEST_F(PivotFieldCollectionsTest, CollectionsListTheSourceAndTheLayout) {
  const core::Value fields = collection(u"Fields");
  // No source is bound yet: the collection exists and counts 0, while Get has no valid index at
  // all and raises an error.
  EXPECT_EQ(call(fields, u"Count").getNumeric().toInt32(), 0);
  EXPECT_THROW(call(fields, u"Get", {core::Value(0)}), core::Exception);

  bindLayout();
  struct Case {
    const char16_t* collection;
    const char* names;
  };
  // Fields lists the source's fields and then its resources, placed or not, so Product appears
  // although no area holds it. Points and Series list only what is placed, and the one element of
  // Series is the resources collection itself.
  const Case cases[] = {{u"Fields", "Region|Year|Product|Sales|Cost"},
                        {u"Points", "Region|Year"},
                        {u"Series", "Resources"},
                        {u"Resources", "Sales|Cost"},
                        {u"Attributes", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(tql::toUtf8(std::u16string_view(c.collection)));
    const core::Value of = collection(c.collection);
    EXPECT_EQ(names(of), c.names);
    // Count and the number of context properties are two ways to the same size and must agree for
    // each collection.
    EXPECT_EQ(call(of, u"Count").getNumeric().toInt32(),
              static_cast<int32_t>(of.queryObject<core::IContext>()->getNProps()));
  }
  // An index equal to the field count gives the first resource; an element is also a property.
  const core::Value sales = call(fields, u"Get", {core::Value(3)});
  EXPECT_TRUE(driver().get(sales, u"Resource").getBoolean());
  // Compares object pointers, not names: the property Sales and Get(3) must lead to the very same
  // object. The next check does the same for the data group, reached by its Russian name, and the
  // chart's Resources collection.
  EXPECT_EQ(driver().get(fields, u"Sales").getIValue(), sales.getIValue());
  const core::Value series = collection(u"Series");
  EXPECT_EQ(driver().get(series, u"Ресурсы").getIValue(), collection(u"Resources").getIValue());
  // Three fields and two resources make 0 to 4 the valid indexes, so 5 is the first one outside.
  // Get raises an error there, while Find answers a miss with null.
  EXPECT_THROW(call(fields, u"Get", {core::Value(5)}), core::Exception);
  EXPECT_TRUE(call(fields, u"Find", {text(u"Nothing")}).isNull());
}

TEST_F(PivotFieldCollectionsTest, InsertPlacesFieldsAndTheDataGroup) {
  bindLayout();
  const core::Value points = collection(u"Points");
  const core::Value series = collection(u"Series");
  // A field from the points area goes directly after the data group that heads the series area.
  call(series, u"Insert", {call(points, u"Get", {core::Value(1)}), core::Value(0)});
  EXPECT_EQ(names(series), "Resources|Year");
  EXPECT_EQ(names(points), "Region");
  // The source is told of Year alone. The data group takes a position in the collection but is no
  // source field, so it has no handle in this list.
  EXPECT_EQ(m_fake->seriesFields(), (host::PivotHandles{field(1)}));

  // A null points entry marks a refused insert, after which both areas must be as before;
  // otherwise points and series give the new layout.
  struct Case {
    const char* name;
    const char16_t* target;
    core::Value element;
    const char* points;
    const char* series;
  };
  // The rows share one chart and run in order. The first leaves "Resources|Region" and "Year", the
  // second is refused because the data group is already in the points area, and the later Product
  // row appends to that same "Year".
  const Case cases[] = {
      {"the data group moves to the points area", u"Points", text(u"Ресурсы"), "Resources|Region",
       "Year"},
      {"nor twice", u"Points", text(u"Resources"), nullptr, nullptr},
      {"a collection that is no resources collection", u"Series", text(u"Points"), nullptr,
       nullptr},
      {"a field already in the target area", u"Points", text(u"Region"), nullptr, nullptr},
      {"a source field by name is appended", u"Series", text(u"Product"), "Resources|Region",
       "Year|Product"},
      {"a text that names nothing", u"Series", text(u"Nothing"), nullptr, nullptr},
      {"a value that is no element", u"Series", core::Value(7), nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string pointsBefore = names(points), seriesBefore = names(series);
    if (!c.points) {
      // Every refusal raises the same error, whether the element is already there, cannot be found
      // by name or, like the number 7, is no element at all.
      EXPECT_THROW(call(collection(c.target), u"Add", {c.element}), core::parameter_value_mismatch);
      EXPECT_EQ(names(points), pointsBefore);
      EXPECT_EQ(names(series), seriesBefore);
      continue;
    }
    const core::Value inserted = call(collection(c.target), u"Add", {c.element});
    EXPECT_TRUE(inserted.isObject());
    EXPECT_EQ(names(points), c.points);
    EXPECT_EQ(names(series), c.series);
  }
}

TEST_F(PivotFieldCollectionsTest, MoveAndDeleteKeepTheDataGroupAtTheHead) {
  bindLayout();
  const core::Value points = collection(u"Points");
  const core::Value series = collection(u"Series");
  call(series, u"Add", {text(u"Product")});
  // Region is already in the points area, so adding it here moves it. That leaves Year alone among
  // the points, which the IndexOf check below relies on.
  call(series, u"Add", {text(u"Region")});
  ASSERT_EQ(names(series), "Resources|Product|Region");

  // The offset is relative and the target is clamped. Region is at 2, so -5 would lead to -3, but
  // the data group holds 0 and Region stops at 1.
  call(series, u"Move", {text(u"Region"), core::Value(-5)});
  EXPECT_EQ(names(series), "Resources|Region|Product");
  // Moving or deleting the data group through the series collection raises no error and changes
  // nothing.
  call(series, u"Move", {collection(u"Resources"), core::Value(2)});
  EXPECT_EQ(names(series), "Resources|Region|Product");
  call(series, u"Delete", {collection(u"Resources")});
  EXPECT_EQ(names(series), "Resources|Region|Product");

  // IndexOf takes objects only; Delete takes a name too.
  EXPECT_THROW(call(points, u"IndexOf", {text(u"Year")}), core::parameter_value_mismatch);
  EXPECT_EQ(
      call(points, u"IndexOf", {call(points, u"Find", {text(u"Year")})}).getNumeric().toInt32(), 0);
  call(points, u"Delete", {text(u"Year")});
  EXPECT_EQ(names(points), "");
  EXPECT_FALSE(m_model->isFieldPlaced(field(1)));

  const core::Value resources = collection(u"Resources");
  // The resources collection has no fixed head, so Cost goes from 1 to 0.
  call(resources, u"Move", {text(u"Cost"), core::Value(-1)});
  EXPECT_EQ(names(resources), "Cost|Sales");
  call(resources, u"Delete", {text(u"Cost")});
  EXPECT_EQ(names(resources), "Sales");
  // With one resource its data entry is the last position of the series area.
  EXPECT_EQ(names(series), "Region|Product|Resources");
  // Cost is still in the source but no longer shown. Deleting it again is an error, unlike the
  // silent delete of the data group above.
  EXPECT_THROW(call(resources, u"Delete", {text(u"Cost")}), core::parameter_value_mismatch);
  // Clear takes out the fields only; the data entry stays because a resource is still shown.
  call(series, u"Clear");
  EXPECT_EQ(names(series), "Resources");
  EXPECT_THROW(call(series, u"Move", {text(u"Nothing"), core::Value(1)}),
               core::parameter_value_mismatch);
  // Region has also left the series area by now, yet the expected error concerns the type of the
  // offset, not the missing element.
  EXPECT_THROW(call(series, u"Move", {text(u"Region"), text(u"far")}),
               core::parameter_type_mismatch);
}

TEST_F(PivotFieldCollectionsTest, AttributesArePlacedThroughTheirCollection) {
  bindLayout();
  com::ComPtr<core::IContext> quarter;
  m_model->getAttributeObject(quarter, field(1), 0);
  ASSERT_TRUE(quarter);
  const core::Value quarterValue(com::queryInterface<core::IValue>(quarter.get()));
  EXPECT_TRUE(driver().get(quarterValue, u"Attribute").getBoolean());
  const core::Value attributes = collection(u"Attributes");
  call(attributes, u"Add", {quarterValue});
  EXPECT_TRUE(m_model->isAttributePlaced(field(1), 0));
  // The source receives an attribute as a pair of field handle and attribute index, here Year's
  // handle with 0 for Quarter.
  EXPECT_EQ(m_fake->addedAttributes(), (host::PivotAttributePairs{{field(1), 0}}));
  EXPECT_THROW(call(attributes, u"Add", {quarterValue}), core::parameter_value_mismatch);
  // Nothing is pinned in this collection, so Clear removes the attribute just added.
  call(attributes, u"Clear");
  EXPECT_FALSE(m_model->isAttributePlaced(field(1), 0));
}

TEST_F(PivotFieldCollectionsTest, FieldObjectsAnswerFromTheModel) {
  bindLayout();
  const core::Value fields = collection(u"Fields");
  const core::Value region = call(fields, u"Find", {text(u"Region")});
  const core::Value cost = call(fields, u"Find", {text(u"Cost")});
  struct Case {
    const char* name;
    const core::Value* object;
    bool dimension, resource;
    int32_t levels;
  };
  // The rows point at region and cost above instead of copying them. Together they show that
  // Dimension and Resource exclude each other, and that a resource has a single level.
  const Case cases[] = {{"field", &region, true, false, 2}, {"resource", &cost, false, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(driver().get(*c.object, u"Dimension").getBoolean(), c.dimension);
    EXPECT_EQ(driver().get(*c.object, u"Ресурс").getBoolean(), c.resource);
    EXPECT_FALSE(driver().get(*c.object, u"Attribute").getBoolean());
    EXPECT_EQ(call(*c.object, u"LevelCount").getNumeric().toInt32(), c.levels);
  }
  EXPECT_EQ(driver().get(region, u"Name").getString(), tql::WString(u"Region"));
  // A resource's open level count is whether it is shown; writing it shows or hides it.
  EXPECT_EQ(driver().get(cost, u"OpenLevelCount").getNumeric().toInt32(), 1);
  driver().set(cost, u"OpenLevelCount", core::Value(0));
  EXPECT_FALSE(m_model->isResourcePlaced(resource(1)));
  // A resource has one level, but 5 is accepted and simply shows it. The text that follows is
  // refused for its type and must leave the resource shown.
  driver().set(cost, u"OpenLevelCount", core::Value(5));
  EXPECT_TRUE(m_model->isResourcePlaced(resource(1)));
  EXPECT_THROW(driver().set(cost, u"OpenLevelCount", text(u"many")), core::property_type_mismatch);
  EXPECT_TRUE(m_model->isResourcePlaced(resource(1)));
}

TEST_F(PivotFieldCollectionsTest, AttributesListTheAttributeObjectsOneLevelDown) {
  bindLayout();
  const core::Value fields = collection(u"Fields");
  com::ComPtr<core::IContext> quarter;
  m_model->getAttributeObject(quarter, field(1), 0);
  ASSERT_TRUE(quarter);
  const core::Value quarterValue(com::queryInterface<core::IValue>(quarter.get()));
  com::ComPtr<core::IContext> month;
  m_model->getAttributeObject(month, field(1), 1);
  ASSERT_TRUE(month);
  struct Case {
    const char* name;
    core::Value object;
    std::vector<const char16_t*> titles;
    std::vector<IUnknown*> objects;
  };
  // Each list goes one level down only: Year gives Quarter but not Month, which appears under
  // Quarter. Fields without attributes and resources give an empty list, not null.
  const Case cases[] = {
      {"field with attributes",
       call(fields, u"Find", {text(u"Year")}),
       {u"Quarter"},
       {quarter.get()}},
      {"attribute with a child", quarterValue, {u"Month"}, {month.get()}},
      {"field without attributes", call(fields, u"Find", {text(u"Region")}), {}, {}},
      {"resource", call(fields, u"Find", {text(u"Sales")}), {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Value attributes = driver().get(c.object, u"Реквизиты");
    EXPECT_EQ(attributes.type().getCLSID(), ids::kTYPE_ValueList);
    com::ComPtr<core::IValueList> list = attributes.queryObject<core::IValueList>();
    ASSERT_TRUE(list);
    // Fatal on purpose, since the loop uses the list's index to read titles and objects.
    ASSERT_EQ(static_cast<std::size_t>(list->getCount()), c.titles.size());
    for (int32_t i = 0; i < list->getCount(); ++i) {
      core::ValueListItem item;
      ASSERT_TRUE(list->getItemAt(i, item));
      EXPECT_EQ(item.title, c.titles[static_cast<std::size_t>(i)]);
      // COM guarantees one pointer per object only for IUnknown, so both sides are queried for it
      // before they are compared.
      EXPECT_EQ(com::queryInterface<IUnknown>(item.value.getIValue()),
                com::queryInterface<IUnknown>(c.objects[static_cast<std::size_t>(i)]));
      EXPECT_EQ(item.field, core::kNULLFieldId);
    }
  }
  // Each read makes a new list.
  const core::Value year = cases[0].object;
  // Both temporary values live until the whole expression ends, so the first list still exists
  // when the second is made and the two cannot share an address by chance.
  EXPECT_NE(driver().get(year, u"Attributes").getIValue(),
            driver().get(year, u"Attributes").getIValue());
}

TEST_F(PivotFieldCollectionsTest, LookupByNameAnswersAPairOfNameAndElement) {
  bindLayout();
  const core::Value fields = collection(u"Fields");
  com::ComPtr<core::NamedCollectionAccess> lookup =
      fields.queryObject<core::NamedCollectionAccess>();
  ASSERT_TRUE(lookup);
  com::ComPtr<core::IValuePair> pair = lookup->findByName(text(u"Year"));
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->getKey().getString(), u"Year");
  EXPECT_EQ(pair->getValue().getIValue(), call(fields, u"Find", {text(u"Year")}).getIValue());
  struct Case {
    const char* name;
    core::Value key;
  };
  // Lookup answers null for each kind of miss, even for a key of the wrong type, and raises no
  // error.
  const Case misses[] = {
      {"unknown name", text(u"Nothing")}, {"not a text", core::Value(1)}, {"empty", core::Value()}};
  for (const Case& c : misses) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(lookup->findByName(c.key));
  }
  // A detached collection finds nothing.
  com::ComPtr<IPivotChartFieldCollection> own = fields.queryObject<IPivotChartFieldCollection>();
  // The lookup interface was obtained before the collection was detached, so it has to follow the
  // current state of the collection.
  own->setBound(false);
  EXPECT_FALSE(lookup->findByName(text(u"Year")));
  own->setBound(true);
}

TEST_F(PivotFieldCollectionsTest, ObjectsOfAFieldTheSourceLostAreDetached) {
  bindLayout();
  const core::Value points = collection(u"Points");
  // The objects must be fetched before the reload, since the test is about what happens to
  // references a script already holds.
  const core::Value year = call(points, u"Get", {core::Value(1)});
  const core::Value region = call(points, u"Get", {core::Value(0)});
  // The source's handles change at every reload.
  m_fake->setShiftHandlesOnReload(true);
  // Fields are matched by name across a reload. Year therefore counts as lost and its object is
  // not carried over to Period, whereas Region is found again despite its new handle.
  m_fake->renameField(u"Year", u"Period");
  m_model->refresh();
  expectDeletedItemError([&] { driver().get(year, u"Name"); });
  // Passing a detached object as an argument gives the ordinary bad-parameter error; the
  // deleted-item error belongs to reading the object itself.
  EXPECT_THROW(call(collection(u"Series"), u"Add", {year}), core::parameter_value_mismatch);
  // A field the source still has keeps its object, bound to its new handle.
  EXPECT_EQ(call(points, u"Get", {core::Value(0)}).getIValue(), region.getIValue());
  EXPECT_EQ(com::queryInterface<IPivotChartField>(region.getIValue())->getFieldHandle(), field(0));
  EXPECT_EQ(names(points), "Region");

  // Without a source every object is detached; the collections stay and report nothing.
  m_model->setSource(nullptr);
  expectDeletedItemError([&] { driver().get(region, u"Name"); });
  EXPECT_EQ(call(points, u"Count").getNumeric().toInt32(), 0);
}

TEST_F(PivotFieldCollectionsTest, CollectionTypeDescribesItsMethodParameters) {
  com::ComPtr<core::IContextDefExt> type = com::queryInterface<core::IContextDefExt>(
      createContextByClsid(ids::kTYPE_PivotChartFieldCollection).get());
  ASSERT_TRUE(type);
  // An element may be a field or a collection, because the data group in an area is itself a
  // collection.
  const core::TypeDomainPattern elements(
      {ids::kTYPE_PivotChartFieldCollection, ids::kTYPE_PivotChartField});
  struct Case {
    int32_t method;
    std::vector<const char16_t*> names;
    std::vector<core::TypeDomainPattern> types;
  };
  const Case cases[] = {
      {PivotChartFieldCollectionObject::kInsert,
       {u"Field", u"Position"},
       {elements, core::TypeDomainPattern(ids::kTYPE_Number)}},
      {PivotChartFieldCollectionObject::kIndexOf, {u"Index"}, {elements}},
      {PivotChartFieldCollectionObject::kFind,
       {u"FieldName"},
       {core::TypeDomainPattern(ids::kTYPE_String)}},
      {PivotChartFieldCollectionObject::kMove,
       {u"Field", u"Offset"},
       {elements, core::TypeDomainPattern(ids::kTYPE_Number)}},
  };
  // The second round asks the same questions again, so an answer must not depend on being the
  // first or be used up by it.
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) {
      SCOPED_TRACE(c.method);
      core::ContextVariantInfo info;
      ASSERT_EQ(type->getMethodParamInfos(c.method, 0, &info), 0);
      ASSERT_EQ(info.params.size(), c.names.size());
      for (size_t i = 0; i < c.names.size(); ++i) {
        EXPECT_EQ(std::u16string_view(info.params[i].englishName.view()), c.names[i]);
        EXPECT_EQ(info.params[i].types, c.types[i]);
      }
      // With no place to write to, the call reports 1 instead of 0, so a caller can ask whether a
      // description exists without receiving it.
      EXPECT_EQ(type->getMethodParamInfos(c.method, 0, nullptr), 1);
    }
  core::ContextValueInfo item;
  type->getCollectionItemInfo(item);
  EXPECT_FALSE(item.hasNoTypeInfo);
  EXPECT_EQ(item.types, elements);
  core::ContextVariantInfo untouched;
  // For methods without described parameters, and for the id 300, the answer is -1 and the passed
  // structure must stay unfilled.
  for (int32_t method :
       {PivotChartFieldCollectionObject::kCount, PivotChartFieldCollectionObject::kClear, 300})
    EXPECT_EQ(type->getMethodParamInfos(method, 0, &untouched), -1);
  EXPECT_TRUE(untouched.params.empty());
}

}  // namespace
}  // namespace chart
