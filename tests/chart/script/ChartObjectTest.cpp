// The "Chart" script object and its chart: binding on first use, the chart's own script object,
// the chart's three forwarding interfaces, delegated interfaces, persistence and connection
// points, lifetimes on both sides, and the type object.
#include <gtest/gtest.h>

#include "chart/script/ChartObjectTestSupport.h"
#include "common/ChartBody.h"
#include "engine/BinarySerializable.h"
#include "engine/ChartChangeTransfer.h"
#include "module/ChartStrings.h"
#include "platform/core/Collections.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "script/chart/ChartObject.h"
#include "script/chart/ChartTypeObject.h"

namespace chart {
namespace {

using test::utf8;

class ChartObjectTest : public test::ChartObjectFixture {
 protected:
  /// The chart's property count as its forwarding IContext answers it.
  static int32_t propertyCountThroughChart(IChart* chart) {
    // The chart itself is asked for IContext, so the count travels through its forwarding face and
    // not straight to a script object.
    com::ComPtr<core::IContext> context = com::queryInterface<core::IContext>(chart);
    EXPECT_TRUE(context);
    // ASSERT macros return without a value and cannot be used in a function that returns one. A
    // missing interface is therefore reported by EXPECT_TRUE and answered with -1, which no real
    // property count equals, instead of calling through null.
    return context ? context->getNProps() : -1;
  }
};

// Either type name must give the same type. The chart pointer is taken after one property read and
// compared after another, so an object that bound a new chart on every use would fail.
TEST_F(ChartObjectTest, MadeByEitherNameItBindsItsOwnChartOnFirstUse) {
  for (std::u16string_view name : {u"Chart", u"Диаграмма"}) {
    SCOPED_TRACE(utf8(tql::WString(name)));
    core::Value chart = driver().create(name);
    EXPECT_EQ(utf8(driver().typeName(chart, 0)), "Chart");
    EXPECT_EQ(utf8(driver().typeName(chart, 1)), "Диаграмма");
    EXPECT_TRUE(driver().get(chart, u"PointCount").equals(core::Value(0)));
    com::ComPtr<IChart> first = chart.queryObject<IChart>();
    EXPECT_TRUE(driver().get(chart, u"КоличествоТочек").equals(core::Value(0)));
    EXPECT_EQ(chart.queryObject<IChart>(), first);
    EXPECT_EQ(chart.getIValue()->getTypeCLSID(), ids::kTYPE_Chart);
  }
}

// Script object and chart refer to each other: the object leads to its chart, and the chart must
// answer with that very object. The value 2 written on one side is then read through the other.
TEST_F(ChartObjectTest, OwnChartAnswersWithThisObject) {
  core::Value chart = newChart();
  driver().set(chart, u"SeriesCount", core::Value(2));
  com::ComPtr<IChart> model = chart.queryObject<IChart>();
  ASSERT_TRUE(model);
  // The chart's script face reaches this object: no second script object is made.
  EXPECT_EQ(test::chartBody(model.get()).ensureScriptObject(), chart.queryObject<IUnknown>().get());
  core::Value throughChart(com::queryInterface<core::IValue>(model.get()));
  EXPECT_TRUE(driver().get(throughChart, u"SeriesCount").equals(core::Value(2)));
}

// For interfaces it does not offer itself, the script object passes the question on to its chart.
// Each is asked for on both sides with the same iid, so the two pointers can be compared directly.
TEST_F(ChartObjectTest, UnknownInterfacesAreTheChartsOwn) {
  core::Value chart = newChart();
  com::ComPtr<IUnknown> value = chart.queryObject<IUnknown>();
  struct Case {
    const char* name;
    const IID* iid;
  };
  const Case cases[] = {{"binary form", &BinarySerializable::iid},
                        {"change transfer", &ChartChangeTransfer::iid},
                        {"main interface", &IChart::iid},
                        {"script binding", &ChartScriptBinding::iid}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IUnknown> fromValue;
    ASSERT_EQ(value->QueryInterface(*c.iid, fromValue.putVoid()), S_OK);
    com::ComPtr<IUnknown> fromChart;
    ASSERT_EQ(chart.queryObject<IChart>()->QueryInterface(*c.iid, fromChart.putVoid()), S_OK);
    EXPECT_EQ(fromValue, fromChart);
  }
  // Starts as a non-null pattern so that the check after the refusal proves QueryInterface cleared
  // it; a null start would hide a forgotten reset.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(value->QueryInterface(ids::kIID_PlatformArray, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
}

TEST_F(ChartObjectTest, PersistenceAndConnectionPointsAreTheCharts) {
  core::Value chart = newChart();
  driver().set(chart, u"ShowLegend", core::Value(false));
  driver().set(chart, u"PointCount", core::Value(4));
  com::ComPtr<core::PersistentObject> persistent = chart.queryObject<core::PersistentObject>();
  ASSERT_TRUE(persistent);
  CLSID clsid{};
  EXPECT_EQ(persistent->getClassID(&clsid), S_OK);
  // The class written with saved data is the chart's own, not kCLSID_ChartObject, the class of the
  // script object that was asked.
  EXPECT_EQ(clsid, ids::kCLSID_Chart);

  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  ASSERT_EQ(persistent->save(out.get()), S_OK);
  core::Value copy = newChart();
  com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(out->takeBytes());
  // Loading goes through the script object of another chart, so forwarding is tested in both
  // directions. ShowLegend false and a point count of 4 must arrive in the copy.
  ASSERT_EQ(copy.queryObject<core::PersistentObject>()->load(in.get()), S_OK);
  EXPECT_TRUE(driver().get(copy, u"ShowLegend").equals(core::Value(false)));
  EXPECT_TRUE(driver().get(copy, u"PointCount").equals(core::Value(4)));

  com::ComPtr<IConnectionPointContainer> container = chart.queryObject<IConnectionPointContainer>();
  ASSERT_TRUE(container);
  com::ComPtr<IConnectionPoint> point;
  EXPECT_EQ(container->FindConnectionPoint(ids::kIID_ChartChangeListener, point.put()), S_OK);
  com::ComPtr<IConnectionPoint> direct;
  EXPECT_EQ(chart.queryObject<IConnectionPointContainer>().get(), container.get());
  EXPECT_EQ(com::queryInterface<IConnectionPointContainer>(chart.queryObject<IChart>().get())
                ->FindConnectionPoint(ids::kIID_ChartChangeListener, direct.put()),
            S_OK);
  // The point found through the script object and the one found on the chart are the same, so it
  // makes no difference through which of them a listener subscribes.
  EXPECT_EQ(point, direct);
}

TEST_F(ChartObjectTest, ChartForwardsItsScriptInterfacesToItsOwnScriptObject) {
  com::ComPtr<IChart> chart = createChart();
  // The class name is needed here: the new variable already hides the inherited function body
  // inside its own initializer.
  Chart& body = ChartObjectTest::body(chart);
  // Asked before ensureScriptObject is called for the first time here, so the forwarding face must
  // provide a script object by itself. The same question after the call must give the same count.
  EXPECT_EQ(propertyCountThroughChart(chart.get()), ChartObject::kPropertyCount);
  IUnknown* own = body.ensureScriptObject();
  EXPECT_EQ(propertyCountThroughChart(chart.get()), ChartObject::kPropertyCount);
  EXPECT_EQ(body.ensureScriptObject(), own);

  // The own object works on this chart.
  core::Value throughChart(com::queryInterface<core::IValue>(chart.get()));
  driver().set(throughChart, u"PointCount", core::Value(3));
  // Read from the chart's stored count, which shows that the write landed on this chart and not on
  // one the script object made for itself.
  EXPECT_EQ(body.getStoredPointCount(), 3);
  EXPECT_EQ(throughChart.getIValue()->getTypeCLSID(), ids::kTYPE_Chart);
  com::ComPtr<core::IContextDefExt> extension =
      com::queryInterface<core::IContextDefExt>(chart.get());
  ASSERT_TRUE(extension);
  core::ContextValueInfo info;
  // Index 3 is the row of PointCount in the property table, so moving that row changes this check
  // as well.
  extension->getPropInfo(3, info);
  EXPECT_EQ(utf8(info.englishName), "PointCount");
  EXPECT_EQ(utf8(info.russianName), "КоличествоТочек");
  // Although the answers come from the script object, the interface belongs to the chart: asking
  // it for IUnknown leads back to the chart's identity.
  EXPECT_EQ(chart.as<IUnknown>(), com::queryInterface<IUnknown>(extension.get()));
}

// Two charts with different point counts show who answers: the wrapper's chart has 5 points, the
// other has none.
TEST_F(ChartObjectTest, BoundWrapperServesTheChartUntilUnbound) {
  com::ComPtr<IChart> chart = createChart();
  Chart& body = ChartObjectTest::body(chart);
  core::Value wrapper = newChart();
  driver().set(wrapper, u"PointCount", core::Value(5));
  // Obtained before the binding and used across both changes, so the face has to look up its
  // script object on each call and must not remember the first.
  core::Value throughChart(com::queryInterface<core::IValue>(chart.get()));

  // The temporary pointer ends with this line, but the wrapper value keeps the object alive until
  // it is unbound below.
  body.setScriptObject(wrapper.queryObject<IUnknown>().get());
  EXPECT_TRUE(driver().get(throughChart, u"PointCount").equals(core::Value(5)));
  body.setScriptObject(nullptr);
  EXPECT_TRUE(driver().get(throughChart, u"PointCount").equals(core::Value(0)));
}

// A chart that is its own script object would forward each call to itself without end. The
// interface is still handed out; the refusal comes with the call, as an exception.
TEST_F(ChartObjectTest, ChartBoundToItselfRefusesInsteadOfRecursing) {
  com::ComPtr<IChart> chart = createChart();
  body(chart).setScriptObject(chart.as<IUnknown>().get());
  com::ComPtr<core::IContext> context = com::queryInterface<core::IContext>(chart.get());
  ASSERT_TRUE(context);
  EXPECT_THROW(context->getNProps(), core::Exception);
  body(chart).setScriptObject(nullptr);
  // The same context pointer works again after unbinding, so the refusal leaves nothing behind.
  EXPECT_EQ(context->getNProps(), ChartObject::kPropertyCount);
}

TEST_F(ChartObjectTest, ObjectKeptAfterItsChartIsGoneWorksOnANewChart) {
  com::ComPtr<IChart> chart = createChart();
  test::ChartBuilder(body(chart)).data(2, 2);
  // Holds the script object beyond the life of its chart, which the test drops below.
  com::ComPtr<IUnknown> own(body(chart).ensureScriptObject());
  core::Value script(com::queryInterface<core::IValue>(own.get()));
  EXPECT_TRUE(driver().get(script, u"SeriesCount").equals(core::Value(2)));
  // The script object must not keep its chart alive. If it did, the next read would still give 2
  // series instead of 0.
  chart = nullptr;
  EXPECT_TRUE(driver().get(script, u"SeriesCount").equals(core::Value(0)));
  driver().set(script, u"SeriesCount", core::Value(1));
  // The write and this read are separate calls, so reading 1 shows that the object stays with the
  // new chart and does not start another for each call.
  EXPECT_TRUE(driver().get(script, u"SeriesCount").equals(core::Value(1)));
}

// The point count is data of the chart, so the 2 written through the first script object must be
// readable through the one made after it.
TEST_F(ChartObjectTest, ChartOutlivingItsScriptObjectMakesANewOne) {
  com::ComPtr<IChart> chart;
  {
    core::Value script = newChart();
    driver().set(script, u"PointCount", core::Value(2));
    chart = script.queryObject<IChart>();
  }
  // The script object is gone; the chart's face makes its own instead of reaching the old one.
  core::Value throughChart(com::queryInterface<core::IValue>(chart.get()));
  EXPECT_TRUE(driver().get(throughChart, u"PointCount").equals(core::Value(2)));
}

TEST_F(ChartObjectTest, ModelAccessHandsOutTheChart) {
  core::Value script = newChart();
  com::ComPtr<ChartModelAccess> access = script.queryObject<ChartModelAccess>();
  ASSERT_TRUE(access);
  // A null target must be answered with an error code and not written through.
  EXPECT_EQ(access->getChart(nullptr), E_POINTER);
  com::ComPtr<IChart> chart;
  ASSERT_EQ(access->getChart(chart.put()), S_OK);
  EXPECT_EQ(chart, script.queryObject<IChart>());
}

TEST_F(ChartObjectTest, ValueClassMakesUnboundObjectsPlainOrAggregated) {
  // Made by class id instead of by type name. The property count needs no chart data, while
  // reading SeriesCount below needs a chart, so the unbound object has to get one by then.
  com::ComPtr<core::IContext> plain = process().create<core::IContext>(ids::kCLSID_ChartObject);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->getNProps(), ChartObject::kPropertyCount);
  core::GenericValue count;
  ASSERT_TRUE(plain->getPropVal(plain->findProp(u"SeriesCount"), count));
  EXPECT_TRUE(count.equals(core::Value(0)));

  auto* outer = new test::AggregatingOuter();
  com::ComPtr<IUnknown> inner = process().instantiateAggregated(ids::kCLSID_ChartObject, outer);
  ASSERT_TRUE(inner);
  outer->setInner(inner);
  com::ComPtr<IChart> chart;
  // Asked of the outer object, which holds the inner one by now, so an interface of the inner
  // object must be reachable through it.
  EXPECT_EQ(outer->QueryInterface(IChart::iid, chart.putVoid()), S_OK);
  // Taken apart in order: the interface obtained through the pair first, then the outer's hold on
  // the inner object, and last the reference that came with new.
  chart = nullptr;
  outer->setInner(nullptr);
  outer->Release();
}

TEST_F(ChartObjectTest, TypeObjectNamesPresentsAndDescribesParameters) {
  ChartTypeObject* type = nullptr;
  ASSERT_EQ(createChartTypeInstance(nullptr, core::IType::iid, reinterpret_cast<void**>(&type)),
            S_OK);
  com::ComPtr<core::IType> asType = process().create<core::IType>(ids::kTYPE_Chart);
  ASSERT_TRUE(asType);
  EXPECT_EQ(utf8(tql::WString(type->getName(0))), "Chart");
  EXPECT_EQ(utf8(tql::WString(type->getName(1))), "Диаграмма");
  EXPECT_EQ(utf8(asType->getString()), utf8(loadChartString("IDS_TYPE_PRESENTATION_CHART")));

  struct Case {
    std::u16string_view method;
    int32_t result;
    std::size_t params;
  };
  // Methods with parameters answer 0 and fill the description; those without answer -1 and leave
  // the list empty.
  const Case cases[] = {{u"SetValue", 0, 5},         {u"GetValue", 0, 2}, {u"GetPicture", 0, 3},
                        {u"SetSeries", 0, 1},        {u"SetPoint", 0, 1}, {u"SetPalette", 0, 1},
                        {u"FillSeriesColors", 0, 1}, {u"Clear", -1, 0},   {u"Transpose", -1, 0},
                        {u"GetPalette", -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(tql::WString(c.method)));
    const int32_t method = type->findMethod(c.method);
    // Stops here on an unknown name, since a negative index must not go into the calls below.
    ASSERT_GE(method, 0);
    core::ContextVariantInfo info;
    EXPECT_EQ(type->getMethodParamDescriptions(method, 0, &info), c.result);
    EXPECT_EQ(info.params.size(), c.params);
    // Without a place for the description the answer changes from 0 to 1 for methods that have
    // parameters, but stays -1 for the others.
    EXPECT_EQ(type->getMethodParamDescriptions(method, 0, nullptr), c.result == 0 ? 1 : -1);
  }
  core::ContextVariantInfo setValue;
  type->getMethodParamDescriptions(type->findMethod(u"УстановитьЗначение"), 0, &setValue);
  // An assertion, because the checks below index up to element 4.
  ASSERT_EQ(setValue.params.size(), 5u);
  EXPECT_EQ(utf8(setValue.params[0].russianName), "Точка");
  EXPECT_TRUE(setValue.params[0].required);
  EXPECT_FALSE(setValue.params[4].required);
  // Only membership is checked, so the second parameter may accept other types besides a series
  // object.
  EXPECT_TRUE(setValue.params[1].types.contains(ids::kTYPE_ChartSeries));
  type->destroy();
}

TEST_F(ChartObjectTest, RowsCarryTheirIdsNamesAndFlags) {
  // The script value is a temporary that ends with this statement; from then on the context
  // pointer alone keeps the object alive.
  com::ComPtr<core::IContext> context = newChart().queryObject<core::IContext>();
  // Written as plain numbers on purpose of comparison with the tables: adding or removing a row or
  // method has to be matched here, which a check against kPropertyCount would not demand.
  ASSERT_EQ(context->getNProps(), 108);
  ASSERT_EQ(context->getNMethods(), 10);
  for (int32_t row = 0; row < ChartObject::kPropertyCount; ++row) {
    SCOPED_TRACE(row);
    // The id of a row must equal its index, so a row inserted in the middle shifts the ids of
    // those after it.
    EXPECT_EQ(ChartObject::kProperties[row].id, row);
    // Going from row to Russian name and back also finds duplicates: a name resolves to one row,
    // so two rows sharing it could not both pass.
    EXPECT_EQ(context->findProp(context->getPropName(row, 1)), row);
  }
  EXPECT_EQ(context->findProp(u"ValueLabelFormat"), context->findProp(u"LabelValueFormat"));
  EXPECT_EQ(context->findProp(u"PercentLabelFormat"),
            context->findProp(u"ФорматПроцентовВПодписях"));
  const int32_t dataSource = context->findProp(u"DataSource");
  EXPECT_FALSE(context->isPropReadable(dataSource));
  EXPECT_TRUE(context->isPropWritable(dataSource));
  const int32_t titleArea = context->findProp(u"ОбластьЗаголовка");
  EXPECT_TRUE(context->isPropReadable(titleArea));
  EXPECT_FALSE(context->isPropWritable(titleArea));
  EXPECT_TRUE(ChartObject::kProperties[titleArea].objectValued);
  // ValuesAxis hands out an object too, yet its row is not flagged objectValued as the title area
  // is. The flag therefore does not simply mean "returns an object".
  EXPECT_FALSE(ChartObject::kProperties[context->findProp(u"ValuesAxis")].objectValued);
  for (int32_t method = 0; method < ChartObject::kMethodCount; ++method)
    EXPECT_EQ(ChartObject::kMethods[method].id, method);
}

TEST_F(ChartObjectTest, AreasAndCollectionsAreMadeOnceAndBoundToTheChart) {
  core::Value chart = newChart();
  for (std::u16string_view property :
       {u"TitleArea", u"ОбластьЛегенды", u"PlotArea", u"Points", u"Серии"}) {
    SCOPED_TRACE(utf8(tql::WString(property)));
    core::Value first = driver().get(chart, property);
    ASSERT_TRUE(first.isObject());
    // The first object is still held during the second read, so equal pointers mean the same
    // object and not a new one at a reused address.
    EXPECT_EQ(driver().get(chart, property).queryObject<IUnknown>(), first.queryObject<IUnknown>());
  }
  // Set after Points was read in the loop, so the collection made earlier must follow the chart
  // and report 2, not the count from when it was made.
  driver().set(chart, u"PointCount", core::Value(2));
  com::ComPtr<core::IndexedCollectionAccess> points =
      driver().get(chart, u"Points").queryObject<core::IndexedCollectionAccess>();
  ASSERT_TRUE(points);
  EXPECT_EQ(points->getCount(), 2);
}

}  // namespace
}  // namespace chart
