// The item store of the chart objects: reading every child of one parent by position (a script's
// Get(i) loop), which must cost one step per child rather than a walk from the first child each
// time, and building a flat store. Figures: children per second.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "chartobject/ChartItem.h"
#include "chartobject/ChartItemStore.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"

namespace {

// This one GUID serves as the marker's interface id, the item's type CLSID and the persistence
// class id of both item and store, so changing it changes them all.
struct BenchItemMarker : IUnknown {
  static constexpr IID iid = com::guid("{7A2D4B51-1C3E-4F60-8A7B-9C0D1E2F3A51}");

 protected:
  // Protected and not virtual, so code outside cannot delete an item through a marker pointer.
  ~BenchItemMarker() = default;
};

class BenchItem : public com::ObjectRoot<BenchItem>,
                  public chart::ChartItem,
                  public BenchItemMarker {
 public:
  static constexpr auto kInterfaceMap = chart::chartItemInterfaceMap<BenchItem, BenchItemMarker>();
  CLSID getTypeCLSID() override { return BenchItemMarker::iid; }

 protected:
  CLSID persistenceClassId() override { return BenchItemMarker::iid; }
  std::span<const int32_t> sharedPropertyMap() override { return {}; }
};

class BenchStore : public com::ObjectRoot<BenchStore>, public chart::ChartItemStore {
 public:
  static constexpr auto kInterfaceMap = chart::chartItemStoreInterfaceMap<BenchStore>();
  HRESULT finalConstruct() {
    createRootItem();
    return S_OK;
  }
  void finalRelease() { releaseAll(); }

 protected:
  com::ComPtr<chart::IChartItem> createItem() override {
    return com::makeObject<BenchItem, chart::IChartItem>();
  }
  CLSID persistenceClassId() override { return BenchItemMarker::iid; }
};

// Each item is added under parent 0, the same parent whose children the reading benchmark counts
// and fetches.
com::ComPtr<chart::IChartItemStore> flatStore(int64_t count) {
  com::ComPtr<chart::IChartItemStore> store = com::makeObject<BenchStore, chart::IChartItemStore>();
  store->setAutoText(false);
  for (int64_t i = 0; i < count; ++i) store->addItem(0);
  return store;
}

// The store is built before the timed loop, so only the reads count. Were each read to walk from
// the first child, 100,000 children would take about 5 billion steps instead of 100,000, and
// children per second would fall as the store grows.
void BM_ChildrenByPosition(benchmark::State& state) {
  com::ComPtr<chart::IChartItemStore> store = flatStore(state.range(0));
  for (auto _ : state) {
    uint64_t sum = 0;
    const uint32_t count = store->getChildCount(0);
    for (uint32_t i = 0; i < count; ++i) sum += store->getChildIdAt(0, i);
    // Using the sum keeps the compiler from dropping the reads.
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChildrenByPosition)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_BuildFlatStore(benchmark::State& state) {
  // The temporary store is let go at the end of each pass, so its release is timed together with
  // the building.
  for (auto _ : state) benchmark::DoNotOptimize(flatStore(state.range(0)));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildFlatStore)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
