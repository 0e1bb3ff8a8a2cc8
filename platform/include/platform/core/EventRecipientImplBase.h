#pragma once
// Process-wide events: an object subscribes an embedded recipient to an event identifier, and
// whoever raises the event (the host, for kProcessDeathEvent when the process ends) reaches every
// recipient subscribed to it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/Unknown.h"
#include "platform/com/ids/ScriptObjectIds.h"
#include "platform/com/ids/ServiceIds.h"
#include "platform/core/Exception.h"

namespace core {

/// Raised once when the process ends, before its services and modules go.
inline constexpr const GUID& kProcessDeathEvent = ids::kEVENT_ProcessDeath;

/// The recipient of events; QueryInterface, AddRef and Release are its owner's.
struct EventRecipient : IUnknown {
  static constexpr IID iid = ids::kIID_EventRecipient;
  /// Told of event; may subscribe and unsubscribe (itself or others) while it runs.
  virtual void onEvent(const GUID& event) = 0;

 protected:
  ~EventRecipient() = default;
};

/// An EventRecipient that keeps its subscriptions. Subscriptions end at the latest with the
/// recipient's destruction, so an event never reaches a destroyed recipient.
class PLATFORM_API EventRecipientImplBase : public EventRecipient {
 public:
  /// Subscribes to event; file and line name the subscriber in diagnostics (event_subscribers).
  /// Subscribing again to the same event does nothing. Raises std::bad_alloc when out of memory.
  void subscribe(const GUID& event, const char* file, int32_t line);
  /// Ends the subscription to event; false when there was none.
  bool unsubscribe(const GUID& event);
  bool isSubscribed(const GUID& event) const;

 protected:
  EventRecipientImplBase();
  ~EventRecipientImplBase();
  EventRecipientImplBase(const EventRecipientImplBase&) = delete;
  EventRecipientImplBase& operator=(const EventRecipientImplBase&) = delete;
};

/// What raise_event did.
struct EventDelivery {
  /// Recipients told of the event.
  int32_t delivered = 0;
  /// Recipients whose onEvent raised an exception; the others were told all the same.
  int32_t failed = 0;
  /// The message of the first exception.
  tql::WString firstError;
};

/// Tells every recipient subscribed to event when the call starts, in the order of subscription.
/// A recipient unsubscribed meanwhile is not told; one subscribed meanwhile waits for the next
/// event. Other threads that subscribe or unsubscribe wait until the delivery ends.
PLATFORM_API EventDelivery raise_event(const GUID& event);

/// The source positions of the subscriptions to event, as "file:line", in order of subscription.
PLATFORM_API std::vector<std::string> event_subscribers(const GUID& event);

}  // namespace core
