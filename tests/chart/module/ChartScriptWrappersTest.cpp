// The area, item, value-cell and collection objects that a chart hands to scripts: what they
// answer, how they are bound and how they end.
#include <gtest/gtest.h>

#include <vector>

#include "engine/IChart.h"
#include "module/ChartCollectionObject.h"
#include "module/ChartScriptWrappers.h"
#include "platform/host/TestProcess.h"
#include "platform/memx/Memx.h"

namespace chart {
namespace {

// Tests the script wrapper templates through small toy classes, so no real chart is needed. Each
// toy derives from one template, is made by createScriptWrapper and is then used only through its
// interfaces, apart from the collection, whose items the test fills directly. Attaching and
// detaching a chart pointer is the state that changes the answers. Where a chart is needed, an
// address with no object behind it stands in, so the code under test may store or compare it but
// not call through it.
constexpr CLSID kAreaType = com::guid("{7A1B2C3D-0001-4E5F-8A9B-0C1D2E3F4A5B}");
constexpr CLSID kPointType = com::guid("{7A1B2C3D-0002-4E5F-8A9B-0C1D2E3F4A5B}");
constexpr CLSID kCollectionType = com::guid("{7A1B2C3D-0003-4E5F-8A9B-0C1D2E3F4A5B}");
const core::TermPair kBoundName{u"Bound", u"Привязана"};

// An area whose one property tells whether it has a chart.
class ToyArea : public ChartAreaScriptObject<ToyArea> {
 public:
  static const PropertyRow kRows[];
  ToyArea();
  // The pointer is only compared with null, which is what lets the test attach an address that is
  // no chart. Returning true means the property was read, even when its value is false.
  bool getBound(int32_t, core::GenericValue& value) {
    value.assign(chart() != nullptr);
    return true;
  }
};
// The getter's row is the only one, so it is property 0 in the reads below.
const PropertyRow ToyArea::kRows[] = {{propertyGetter<&ToyArea::getBound>(),
                                       nullptr,
                                       &kBoundName,
                                       nullptr,
                                       true,
                                       false,
                                       0,
                                       {},
                                       false}};
ToyArea::ToyArea() : ChartAreaScriptObject(kAreaType, ScriptTables{kRows, {}}) {}

class ToyPoint : public ChartPointScriptObject<ToyPoint> {
 public:
  ToyPoint() : ChartPointScriptObject(kPointType, ScriptTables{}) {}
};

// A collection over a list of values; property 0 gives its first item, property 1 fails.
class ToyCollection : public ChartCollectionObject<ToyCollection, ChartPointsBinding> {
 public:
  ToyCollection() : ChartCollectionObject(kCollectionType) {}
  // The count depends on the chart, not only on the list: two items without a chart still count as
  // 0.
  int32_t getCount() override { return chart() ? static_cast<int32_t>(items.size()) : 0; }
  void getItem(core::GenericValue& value, uint32_t index) override {
    // An index at or past the end gives an empty value instead of reading outside the list.
    value = index < items.size() ? core::GenericValue(items[index]) : core::GenericValue();
  }
  bool getPropVal(int32_t prop, core::GenericValue& value) override {
    // This throws so that the test can check what a caller of getPropVal does with an exception.
    if (prop == 1) throw core::Exception(core::kPlatformExceptionKind, tql::WString(u"unreadable"));
    if (prop != 0 || items.empty()) return false;
    value = core::GenericValue(items[0]);
    return true;
  }
  std::vector<core::Value> items;
};

template <class I, class T>
bool answers(T& object) {
  com::ComPtr<I> answer;
  // Both a success code and a pointer are required, so a success that leaves the pointer null
  // counts as no answer. The reference gained is released on return.
  return SUCCEEDED(object.QueryInterface(I::iid, answer.putVoid())) && answer;
}

TEST(ChartScriptWrappersTest, AreaAnswersItsInterfacesAndNothingOfTheEngine) {
  // Taken before the inner block, whose end releases the binding, the extra interface pointers and
  // the value, so an equal count afterwards means nothing was left behind.
  int64_t blocks = memx_live_count();
  {
    com::ComPtr<ChartAreaBinding> binding = createScriptWrapper<ToyArea, ChartAreaBinding>();
    EXPECT_TRUE(answers<core::IContext>(*binding));
    EXPECT_TRUE(answers<core::IContextDefExt>(*binding));
    EXPECT_TRUE(answers<core::IValue>(*binding));
    EXPECT_FALSE(answers<IChart>(*binding));
    // The pointer starts out non-null, so finding null after the failed query shows that the call
    // cleared it.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(binding->QueryInterface(IChart::iid, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(binding->QueryInterface(IUnknown::iid, nullptr), E_POINTER);

    // Identity is the first interface of the table: the context.
    com::ComPtr<IUnknown> identity = binding.as<IUnknown>();
    com::ComPtr<core::IContext> context = binding.as<core::IContext>();
    EXPECT_EQ(identity.get(), static_cast<IUnknown*>(context.get()));
    EXPECT_EQ(binding.as<core::IValue>()->getTypeCLSID(), kAreaType);
    // Reaching the value interface from the context as well as from the binding shows that both
    // lead to the same object.
    EXPECT_EQ(context.as<core::IValue>()->getTypeCLSID(), kAreaType);

    core::GenericValue bound;
    ASSERT_TRUE(context->getPropVal(0, bound));
    EXPECT_FALSE(bound.getBoolean());
    // Attaching and detaching must not call through this pointer, not even to count a reference,
    // since no object exists at that address.
    auto* fakeChart = reinterpret_cast<IChart*>(0x1000);
    binding->attachChart(fakeChart);
    ASSERT_TRUE(context->getPropVal(0, bound));
    EXPECT_TRUE(bound.getBoolean());
    binding->detachChart();
    ASSERT_TRUE(context->getPropVal(0, bound));
    EXPECT_FALSE(bound.getBoolean()) << "detached, the object lives on unbound";
  }
  EXPECT_EQ(memx_live_count(), blocks) << "the last release destroys the object and all it holds";
}

TEST(ChartScriptWrappersTest, PointKeepsItsIdentifierThroughBothBindings) {
  com::ComPtr<ChartPointBinding> point = createScriptWrapper<ToyPoint, ChartPointBinding>();
  // The identifier has to be kept even when there is no chart to look it up in.
  point->bind(nullptr, 41);
  EXPECT_EQ(point->getPointId(), 41);
  com::ComPtr<ChartItemBinding> item = point.as<ChartItemBinding>();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->getId(), 41);
  EXPECT_FALSE(answers<ChartSeriesBinding>(*point));
  EXPECT_EQ(point.as<core::IValue>()->getTypeCLSID(), kPointType);
}

TEST(ChartScriptWrappersTest, CollectionCountsEnumeratesAndDescribesAnyProperty) {
  host::TestProcess process;
  com::ComPtr<ChartPointsBinding> binding =
      createScriptWrapper<ToyCollection, ChartPointsBinding>();
  auto& collection =
      static_cast<ToyCollection&>(*binding.as<core::IndexedCollectionAccess>().get());
  collection.items = {core::Value(3), core::Value(u"four")};

  com::ComPtr<core::IndexedCollectionAccess> access = binding.as<core::IndexedCollectionAccess>();
  EXPECT_EQ(access->getCount(), 0) << "an unbound collection has no items";
  binding->attachChart(reinterpret_cast<IChart*>(0x1000));
  EXPECT_EQ(access->getCount(), 2);

  com::ComPtr<core::CollectionEnumerator> items =
      binding.as<core::CollectionEnumerable>()->newEnumerator();
  ASSERT_TRUE(items);
  core::GenericValue item;
  ASSERT_TRUE(items->next(item));
  EXPECT_EQ(item.getNumeric(), core::Numeric(3));
  ASSERT_TRUE(items->next(item));
  // The third call must report the end, as both items have been read.
  EXPECT_FALSE(items->next(item));

  com::ComPtr<core::IContextDefExt> ext = binding.as<core::IContextDefExt>();
  // Property 0 reads the first item, the number 3, which is a value but not an object.
  EXPECT_EQ(ext->getPropContextDefBase(0), nullptr)
      << "a value that is no object has no definition";
  EXPECT_EQ(ext->getPropContextDefBase(1), nullptr) << "a failing read gives null";
  com::ComPtr<ChartAreaBinding> other = createScriptWrapper<ToyArea, ChartAreaBinding>();
  // The same property now reads an object, and the answer must be that object's own identity, so
  // both sides are compared as IUnknown.
  collection.items = {core::Value(other.as<core::IValue>())};
  com::ComPtr<IUnknown> definition = ext->getPropContextDefBase(0);
  EXPECT_EQ(definition.get(), other.as<IUnknown>().get()) << "any property that reads an object";
  // Emptying the list drops the collection's hold on the other object, and detaching removes the
  // made-up chart address before the collection's last release.
  collection.items.clear();
  binding->detachChart();
}

}  // namespace
}  // namespace chart
