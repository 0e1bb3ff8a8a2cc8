// Process-wide events: subscription, delivery and the end of recipients.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventRecipientImplBase.h"

namespace {

// A second event id, used to show that a subscription to one event does not receive another.
constexpr GUID kOtherEvent = com::guid("{E0E00000-0000-4000-8000-000000000001}");

/// A recipient that writes down what it is told and may act while it is told.
class Recipient final : public core::EventRecipientImplBase {
 public:
  // The log is kept by reference and must outlive the recipient, so the tests declare it first.
  Recipient(std::string name, std::vector<std::string>& log)
      : m_name(std::move(name)), m_log(log) {}

  // Hands out the pointer without counting it, which is consistent here because AddRef and Release
  // count nothing.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = iid == core::EventRecipient::iid || iid == IUnknown::iid
               ? static_cast<core::EventRecipient*>(this)
               : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
  }
  // The count is constant because the test owns the recipient, on the stack or in a unique_ptr. A
  // Release must never delete it.
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  void onEvent(const GUID& event) override {
    // Logged before the action runs, so a recipient whose action throws still leaves its entry.
    // The check for an empty action is needed because calling an empty std::function throws.
    m_log.push_back(m_name + (event == core::kProcessDeathEvent ? " death" : " other"));
    if (action) action();
  }

  std::function<void()> action;

 private:
  std::string m_name;
  std::vector<std::string>& m_log;
};

TEST(EventRecipientTest, EveryRecipientOfTheEventIsToldInOrder) {
  std::vector<std::string> log;
  Recipient first("first", log);
  Recipient second("second", log);
  Recipient other("other", log);
  first.subscribe(core::kProcessDeathEvent, "a.cpp", 1);
  second.subscribe(core::kProcessDeathEvent, "b.cpp", 2);
  // Subscribing again to the same event adds nothing: the list keeps the first place, "b.cpp:2",
  // and the recipient is told once.
  second.subscribe(core::kProcessDeathEvent, "b.cpp", 3);
  other.subscribe(kOtherEvent, "c.cpp", 4);
  EXPECT_EQ(core::event_subscribers(core::kProcessDeathEvent),
            (std::vector<std::string>{"a.cpp:1", "b.cpp:2"}));
  core::EventDelivery delivery = core::raise_event(core::kProcessDeathEvent);
  EXPECT_EQ(delivery.delivered, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"first death", "second death"}));
  EXPECT_TRUE(second.unsubscribe(core::kProcessDeathEvent));
  // The result tells whether there was a subscription to end, so repeating the call is harmless
  // and returns false.
  EXPECT_FALSE(second.unsubscribe(core::kProcessDeathEvent));
  EXPECT_FALSE(second.isSubscribed(core::kProcessDeathEvent));
}

TEST(EventRecipientTest, ChangesDuringADeliveryApplyToTheNextOne) {
  std::vector<std::string> log;
  Recipient first("first", log);
  Recipient second("second", log);
  auto late = std::make_unique<Recipient>("late", log);
  // The first recipient ends the second's subscription and adds a new one while it is told.
  first.action = [&] {
    second.unsubscribe(core::kProcessDeathEvent);
    late->subscribe(core::kProcessDeathEvent, __FILE__, __LINE__);
  };
  first.subscribe(core::kProcessDeathEvent, __FILE__, __LINE__);
  second.subscribe(core::kProcessDeathEvent, __FILE__, __LINE__);
  // The two changes act differently. The ended subscription counts at once, so second is skipped
  // although it was listed when the delivery began; the new one waits, so late is not told until
  // the next event. Hence one delivery.
  EXPECT_EQ(core::raise_event(core::kProcessDeathEvent).delivered, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"first death"}));
  // Without this the next event would run the action again and subscribe late a second time.
  first.action = nullptr;
  log.clear();
  core::raise_event(core::kProcessDeathEvent);
  EXPECT_EQ(log, (std::vector<std::string>{"first death", "late death"}));
  // A destroyed recipient is never told.
  late.reset();
  log.clear();
  // late never unsubscribed itself; its destruction alone has to remove it, or this call would
  // reach a dead object.
  core::raise_event(core::kProcessDeathEvent);
  EXPECT_EQ(log, (std::vector<std::string>{"first death"}));
}

TEST(EventRecipientTest, AFailingRecipientDoesNotStopTheOthers) {
  std::vector<std::string> log;
  Recipient failing("failing", log);
  Recipient after("after", log);
  failing.action = [] { core::throwPlatformError(u"recipient broke"); };
  failing.subscribe(kOtherEvent, __FILE__, __LINE__);
  after.subscribe(kOtherEvent, __FILE__, __LINE__);
  core::EventDelivery delivery = core::raise_event(kOtherEvent);
  // delivered counts the recipients that were told, including the one that threw; failed counts
  // that one again. The exception stays inside raise_event, which keeps the first message for the
  // caller.
  EXPECT_EQ(delivery.delivered, 2);
  EXPECT_EQ(delivery.failed, 1);
  EXPECT_EQ(delivery.firstError, u"recipient broke");
  EXPECT_EQ(log, (std::vector<std::string>{"failing other", "after other"}));
}

}  // namespace
