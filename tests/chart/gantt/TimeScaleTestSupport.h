/*
 * The fixture advises its listener right after creating the scale, so the counts cover what a test
 * does from then on. Derived tests act through scale() and read the totals through events();
 * nothing resets the counts within a test. TearDown cancels the subscription while the scale still
 * exists, then releases the listener and the scale.
 */
#pragma once
// A time scale made through the module's process, with a listener that counts the scale's
// layout and appearance events.
#include <gtest/gtest.h>

#include "chart/script/ValueTypeTestSupport.h"
#include "gantt/TimeScaleInterfaces.h"
#include "module/ProcessServices.h"
#include "platform/com/Advise.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"

namespace chart::test {

// Events 5 and 6 are accepted without being counted.
class TimeScaleEventCount : public com::ObjectRoot<TimeScaleEventCount>, public TimeScaleListener {
 public:
  static constexpr com::InterfaceEntry<TimeScaleEventCount> kInterfaceMap[] = {
      com::entry<TimeScaleEventCount, TimeScaleListener>()};
  void layoutChanged() override { ++layout; }
  void appearanceChanged() override { ++appearance; }
  void listenerEvent5() override {}
  void listenerEvent6() override {}
  int layout = 0;
  int appearance = 0;
};

class TimeScaleFixture : public ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    m_scale = createProcessObject<ITimeScale>(ids::kCLSID_TimeScale);
    ASSERT_TRUE(m_scale);
    m_listener = com::makeObject<TimeScaleEventCount, TimeScaleListener>();
    ASSERT_EQ(com::advise(m_scale.get(), TimeScaleListener::iid, m_listener.get(), &m_cookie),
              S_OK);
  }
  void TearDown() override {
    com::unadvise(m_scale.get(), TimeScaleListener::iid, m_cookie);
    m_listener = nullptr;
    m_scale = nullptr;
    ValueTypeTest::TearDown();
  }
  ITimeScale& scale() { return *m_scale; }
  // The cast holds because SetUp stores nothing but a TimeScaleEventCount in m_listener.
  TimeScaleEventCount& events() { return *static_cast<TimeScaleEventCount*>(m_listener.get()); }

 private:
  com::ComPtr<ITimeScale> m_scale;
  com::ComPtr<TimeScaleListener> m_listener;
  uint32_t m_cookie = 0;
};

}  // namespace chart::test
