/*
 * Gives tests a fresh interval list for each case and turns what happens to it into plain values
 * that can be compared. The fixture attaches two counting sinks to the list before the test body
 * runs, so changes made by the test reach the counters through the list's own connection points.
 * Intervals go in through the list's control interface and come back out as begin, end and colour.
 * The base fixture is set up first and torn down last, around the life of the list and its sinks.
 */
#pragma once
// A background collection made through the module's process, with its intervals read back in
// order and counters for its events.
#include <gtest/gtest.h>

#include <vector>

#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "engine/ChartDataHostInterfaces.h"
#include "gantt/BackgroundIntervalCollection.h"
#include "gantt/BackgroundIntervalInterfaces.h"
#include "module/ProcessServices.h"
#include "platform/com/Advise.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"

namespace chart::test {

/// Counts the changed() events of one sink interface.
template <class Sink>
class ChangeCount : public com::ObjectRoot<ChangeCount<Sink>>, public Sink {
 public:
  static constexpr com::InterfaceEntry<ChangeCount> kInterfaceMap[] = {
      com::entry<ChangeCount, Sink>()};
  void changed() override { ++count; }
  int count = 0;
};

/// Records the arguments the third connection point hands on.
class BroadcastRecorder : public com::ObjectRoot<BroadcastRecorder>, public DataHostEvents {
 public:
  static constexpr com::InterfaceEntry<BroadcastRecorder> kInterfaceMap[] = {
      com::entry<BroadcastRecorder, DataHostEvents>()};
  // Every event but rowDeleted lands in wrong under its place in the declaration order, so 3 never
  // appears there and a stray event can be told by its number.
  void rowsChanged(int32_t) override { wrong.push_back(1); }
  void rowAdded(int32_t) override { wrong.push_back(2); }
  // The pointer is kept without a reference, so it serves for comparing identity; the test must
  // hold the object itself to call through it.
  void rowDeleted(IUnknown* argument) override { arguments.push_back(argument); }
  void cellChanged(int32_t, int32_t) override { wrong.push_back(4); }
  void dataReset() override { wrong.push_back(5); }
  void columnAdded(int32_t) override { wrong.push_back(6); }
  void columnDeleted(int32_t) override { wrong.push_back(7); }
  void columnChanged(int32_t) override { wrong.push_back(8); }
  void dataRefreshed() override { wrong.push_back(9); }
  std::vector<IUnknown*> arguments;
  std::vector<int> wrong;
};

// All dates fall in January 2024, so d runs from 1 to 31; day(3, 12) is 3 January at hour 12.
inline core::Date day(int32_t d, int32_t hour = 0) { return core::Date(2024, 1, d, hour); }

/// One interval as the tests compare them: Begin, End and colour.
struct IntervalState {
  core::Date begin;
  core::Date end;
  core::Color color;
  // Member-wise equality lets a test compare a whole vector of states in one expectation.
  friend bool operator==(const IntervalState&, const IntervalState&) = default;
};

class BackgroundIntervalTest : public ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    m_list = newList();
    // A fatal failure here makes gtest skip the test body, so list() is not dereferenced while
    // null.
    ASSERT_TRUE(m_list);
    m_scriptChanges = com::makeObject<ChangeCount<ScriptChangeSink>, ScriptChangeSink>();
    m_rowChanges = com::makeObject<ChangeCount<RowChangeSink>, RowChangeSink>();
    // Both advise calls write to this one variable; the value is not kept because the fixture
    // never calls unadvise.
    uint32_t cookie = 0;
    ASSERT_EQ(com::advise(m_list.get(), ScriptChangeSink::iid, m_scriptChanges.get(), &cookie),
              S_OK);
    ASSERT_EQ(com::advise(m_list.get(), RowChangeSink::iid, m_rowChanges.get(), &cookie), S_OK);
  }
  void TearDown() override {
    // The list and sinks are released while the base fixture is still up.
    m_list = nullptr;
    m_scriptChanges = nullptr;
    m_rowChanges = nullptr;
    ValueTypeTest::TearDown();
  }

  static com::ComPtr<IntervalList> newList() {
    return createProcessObject<IntervalList>(ids::kCLSID_GanttChartBackgroundIntervalCollection);
  }

  IntervalList& list() { return *m_list; }
  IUnknown* object() { return m_list.get(); }
  template <class I>
  com::ComPtr<I> as() {
    return com::queryInterface<I>(m_list.get());
  }
  com::ComPtr<BackgroundIntervalItem> add(core::Date begin, core::Date end) {
    return as<IntervalListControl>()->addInterval(begin, end).as<BackgroundIntervalItem>();
  }
  int scriptChanges() const {
    // The downcast is valid because SetUp stores exactly this type in the pointer; the count
    // starts at 0 for each test.
    return static_cast<ChangeCount<ScriptChangeSink>*>(m_scriptChanges.get())->count;
  }
  int rowChanges() const {
    return static_cast<ChangeCount<RowChangeSink>*>(m_rowChanges.get())->count;
  }

  /// The intervals of list in Begin order.
  static std::vector<IntervalState> states(IntervalList& list) {
    std::vector<IntervalState> found;
    for (IntervalEntry it = list.begin(); it != list.end(); ++it) {
      com::ComPtr<BackgroundIntervalItem> item =
          com::queryInterface<BackgroundIntervalItem>(it->second.get());
      // Begin is taken from the entry's key, while End and colour are asked of the item.
      found.push_back({it->first, item->getEnd(), item->getColor()});
    }
    return found;
  }
  std::vector<IntervalState> states() { return states(list()); }

 private:
  com::ComPtr<IntervalList> m_list;
  com::ComPtr<ScriptChangeSink> m_scriptChanges;
  com::ComPtr<RowChangeSink> m_rowChanges;
};

}  // namespace chart::test
