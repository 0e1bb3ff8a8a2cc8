// The binding to a host data object on its own: no chart, a data object over a small table.
#include "engine/DataHostBinding.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "chart/engine/DataHostTestObjects.h"
#include "engine/ChartBindingInterfaces.h"

namespace chart::test {
namespace {

/// Stands for a data object, which it hands to the chart that binds.
class TestDataSource final : public DataHostSource {
 public:
  explicit TestDataSource(IUnknown* given) : m_given(given) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    *out = nullptr;
    if (iid != IUnknown::iid && iid != DataHostSource::iid) return E_NOINTERFACE;
    *out = static_cast<DataHostSource*>(this);
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return static_cast<uint32_t>(++m_count); }
  uint32_t Release() override {
    const int32_t count = --m_count;
    if (count == 0) delete this;
    return static_cast<uint32_t>(count);
  }
  // Records who asked, so a test can check that the binding passed its chart on, and hands out a
  // counted reference, or null when the source was made without an object.
  void getDataObject(IUnknown** object, ChartHostBinding* chart) override {
    requester = chart;
    *object = m_given.get();
    if (*object) (*object)->AddRef();
  }
  ChartHostBinding* requester = nullptr;

 private:
  ~TestDataSource() = default;
  // Starts at one for the creator, which is why a new source is wrapped with adopt.
  std::atomic<int32_t> m_count{1};
  com::ComPtr<IUnknown> m_given;
};

/// The chart that asks a source for its data object; lives on the stack, so it counts nothing.
class TestRequester final : public ChartHostBinding {
 public:
  HRESULT QueryInterface(const IID&, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  void setHost(IUnknown*) override {}
};

std::string utf8(const tql::WString& text) { return tql::toUtf8(text.view()); }

// One column with key 10 and no rows: enough for the binding, which is tested here without reading
// cells.
com::ComPtr<TestDataObject> makeData() {
  return com::ComPtr<TestDataObject>::adopt(new TestDataObject({{10, "Region"}}, {}));
}

// The data object inherits IUnknown through several bases. Going through DataHostRows picks the
// one that its QueryInterface answers for IUnknown, so pointers can be compared for identity.
IUnknown* unknownOf(const com::ComPtr<TestDataObject>& data) {
  return static_cast<DataHostRows*>(data.get());
}

TEST(DataHostBindingTest, EventsOfTheBoundObjectOnlyReachTheBindingUntilItEnds) {
  DataHostBinding binding;
  int events = 0;
  const auto onEvent = [&events] { ++events; };
  com::ComPtr<TestDataObject> first = makeData();
  com::ComPtr<TestDataObject> second = makeData();

  // No requester is needed here, because the data object is given directly and not through a
  // source.
  ASSERT_TRUE(binding.bind(unknownOf(first), nullptr, onEvent));
  EXPECT_EQ(binding.dataObject().get(), unknownOf(first));
  EXPECT_TRUE(binding.interfaces().rows && binding.interfaces().columns);
  EXPECT_TRUE(binding.interfaces().titleSource);
  EXPECT_FALSE(binding.interfaces().details);
  ASSERT_TRUE(first->sink());
  first->sink()->rowAdded(0);
  EXPECT_EQ(events, 1);

  // Binding another object leaves the first one's events; one listener serves both.
  DataHostEvents* const listener = first->sink();
  // The binding has to leave the first connection point before or while joining the second;
  // otherwise events of the old object would still be counted.
  ASSERT_TRUE(binding.bind(unknownOf(second), nullptr, onEvent));
  EXPECT_FALSE(first->sink());
  EXPECT_EQ(second->sink(), listener);
  second->sink()->dataReset();
  EXPECT_EQ(events, 2);

  // A data object that keeps the listener after the end reaches nothing.
  const com::ComPtr<DataHostEvents> kept(second->sink());
  binding.end();
  EXPECT_FALSE(second->sink());
  // The listener is still alive through the reference in kept, so this call shows that end() cut
  // the callback and not merely the connection.
  kept->cellChanged(0, 0);
  EXPECT_EQ(events, 2);
}

TEST(DataHostBindingTest, ASourceHandsOverTheObjectAndUnbindingClearsTheTitle) {
  DataHostBinding binding;
  com::ComPtr<TestDataObject> data = makeData();
  TestRequester chart;
  ChartHostBinding* const requester = &chart;
  // The order matters: the pass with the data object comes last, so the binding is still bound to
  // it for the title checks after the loop.
  for (IUnknown* given : {static_cast<IUnknown*>(nullptr), unknownOf(data)}) {
    SCOPED_TRACE(given ? "an object" : "no object");
    com::ComPtr<TestDataSource> source =
        com::ComPtr<TestDataSource>::adopt(new TestDataSource(given));
    // The result of bind follows what the source hands over, not the source itself: a source
    // without an object counts as a failed bind.
    EXPECT_EQ(binding.bind(source.get(), requester, [] {}), given != nullptr);
    EXPECT_EQ(source->requester, requester);
    EXPECT_EQ(binding.isBound(), given != nullptr);
    EXPECT_EQ(binding.dataObject().get(), given);
  }
  // The title is fetched only by readTitle; "Sales" is what the test object's dataTitle writes.
  ASSERT_TRUE(binding.readTitle());
  EXPECT_EQ(utf8(binding.title()), "Sales");

  // A failed bind also drops the previous object: its sink, the interfaces and the title already
  // read all go.
  EXPECT_FALSE(binding.bind(nullptr, nullptr, [] {}));
  EXPECT_FALSE(data->sink());
  EXPECT_FALSE(binding.interfaces().rows || binding.interfaces().titleSource);
  EXPECT_EQ(utf8(binding.title()), "");
  EXPECT_FALSE(binding.readTitle());
}

TEST(DataHostBindingTest, AnObjectWithoutEventsOrTitleIsBoundAllTheSame) {
  DataHostBinding binding;
  // TestRow answers for nothing but IUnknown, so it has neither columns, a title nor a connection
  // point.
  com::ComPtr<TestRow> plain = com::ComPtr<TestRow>::adopt(new TestRow(0));
  ASSERT_TRUE(binding.bind(plain.get(), nullptr, [] {}));
  EXPECT_FALSE(binding.interfaces().columns);
  EXPECT_FALSE(binding.readTitle());
  binding.end();
  // end() stops the events but keeps the object, so isBound stays true.
  EXPECT_TRUE(binding.isBound());
}

}  // namespace
}  // namespace chart::test
