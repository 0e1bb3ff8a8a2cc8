/*
 * SetUp puts a script driver on the process that the base fixture has built, and TearDown removes
 * them in the opposite order. Objects created through that process can then be used as typed
 * interfaces, as core values for scripts, or as plain IUnknown pointers for comparison. The
 * listener needs no fixture: it answers for two event interfaces with one object and lives by its
 * reference count.
 */
#pragma once
// The fixtures of the reference line and band tests: the chart engine's process with a script
// driver over it, items and collections made by class identifier, and a listener that records
// what a collection fires.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "annotations/AnnotationInterfaces.h"
#include "common/PersistedBytes.h"
#include "engine/ChartEngineTestSupport.h"
#include "engine/IChartLabelArea.h"
#include "engine/ReferenceInterfaces.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/RecordValues.h"
#include "platform/host/ScriptDriver.h"

namespace chart::test {

/// Listens to both connection points of a collection: counts change events and keeps the
/// handles of the changed items.
class CollectionListener final : public ReferenceCollectionEvents, public ItemChangeListener {
 public:
  // IUnknown is answered through the ReferenceCollectionEvents base, the same path unknown()
  // takes, so both yield one address for identity checks. The result is cleared first, so a
  // refused interface leaves null, and a reference is added only on success.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == IUnknown::iid || iid == ReferenceCollectionEvents::iid)
      *out = static_cast<ReferenceCollectionEvents*>(this);
    else if (iid == ItemChangeListener::iid)
      *out = static_cast<ItemChangeListener*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return static_cast<uint32_t>(++m_count); }
  uint32_t Release() override {
    // The new count goes into a local because m_count no longer exists once the object has deleted
    // itself.
    const int32_t count = --m_count;
    if (count == 0) delete this;
    return static_cast<uint32_t>(count);
  }
  void changed() override { ++changes; }
  void itemChanged(IUnknown* handle) override { handles.push_back(com::ComPtr<IUnknown>(handle)); }
  void collectionChanged() override { ++collectionChanges; }
  IUnknown* unknown() { return static_cast<ReferenceCollectionEvents*>(this); }

  int changes = 0;
  int collectionChanges = 0;
  std::vector<com::ComPtr<IUnknown>> handles;

 private:
  ~CollectionListener() = default;
  // Creation already counts as one reference, which the creator must take over or release. The
  // private destructor leaves Release as the way to end the object.
  std::atomic<int32_t> m_count{1};
};

class ReferenceTest : public ChartEngineTest {
 public:
  host::ScriptDriver& driver() { return *m_driver; }

 protected:
  void SetUp() override {
    ChartEngineTest::SetUp();
    m_driver = std::make_unique<host::ScriptDriver>(process());
  }
  void TearDown() override {
    // The driver was built over process(), so it goes before the base fixture tears down.
    m_driver.reset();
    ChartEngineTest::TearDown();
  }

  template <class I>
  com::ComPtr<I> make(const CLSID& clsid) {
    com::ComPtr<I> object = process().template create<I>(clsid);
    // A failed creation is recorded but does not stop the test; the caller then gets an empty
    // pointer.
    EXPECT_TRUE(object);
    return object;
  }
  com::ComPtr<IReferenceLine> makeLine() { return make<IReferenceLine>(ids::kCLSID_ReferenceLine); }
  com::ComPtr<IReferenceBand> makeBand() { return make<IReferenceBand>(ids::kCLSID_ReferenceBand); }
  com::ComPtr<IReferenceItemCollection> makeLines() {
    return make<IReferenceItemCollection>(ids::kCLSID_ReferenceLineCollection);
  }
  com::ComPtr<IReferenceItemCollection> makeBands() {
    return make<IReferenceItemCollection>(ids::kCLSID_ReferenceBandCollection);
  }

  /// The chart's collection behind one of its getters.
  static com::ComPtr<IReferenceItemCollection> collectionOf(IUnknown* object) {
    return com::queryInterface<IReferenceItemCollection>(object);
  }

  template <class I>
  static core::Value valueOf(I* object) {
    return core::Value(com::queryInterface<core::IValue>(object));
  }
  template <class I>
  static com::ComPtr<I> objectOf(const core::Value& value) {
    return value.queryObject<I>();
  }

  static core::Value colorValue(const core::Color& color) {
    return core::Value(core::makeColorValue(color).template as<core::IValue>());
  }
  static core::Value lineValue(const core::KyLine& line) {
    return core::Value(core::makeLineValue(line).template as<core::IValue>());
  }

  // Compares by content, not address. The result is false when the first object offers no
  // ValueComparison, so the order of the arguments can matter.
  static bool equal(IUnknown* a, IUnknown* b) {
    com::ComPtr<ValueComparison> comparison = com::queryInterface<ValueComparison>(a);
    return comparison && comparison->isEqualTo(b, nullptr, core::LocaleKeySet());
  }

 private:
  std::unique_ptr<host::ScriptDriver> m_driver;
};

}  // namespace chart::test
