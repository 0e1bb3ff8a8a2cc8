#include "platform/core/EventRecipientImplBase.h"

#include <exception>
#include <mutex>
#include <new>

#include "platform/tql/Utf.h"

namespace core {

namespace {

struct Subscription {
  EventRecipientImplBase* recipient;
  GUID event;
  std::string source;
};

/// The subscriptions of the process. Deliveries hold the lock while recipients run, so that no
/// other thread can destroy a recipient in the middle; the lock is recursive, so recipients may
/// subscribe and unsubscribe from inside onEvent.
class Registry {
 public:
  static Registry& instance() {
    // Never destroyed: recipients in other libraries may unsubscribe during exit, after this
    // library's own statics would have gone.
    static Registry* registry = new Registry();
    return *registry;
  }

  void add(EventRecipientImplBase* recipient, const GUID& event, const char* file, int32_t line) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (find(recipient, event) != npos) return;
    std::string source = file ? file : "?";
    source += ':';
    source += std::to_string(line);
    m_subscriptions.push_back(Subscription{recipient, event, std::move(source)});
  }

  bool remove(EventRecipientImplBase* recipient, const GUID& event) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::size_t index = find(recipient, event);
    if (index == npos) return false;
    erase(index);
    return true;
  }

  void removeAll(EventRecipientImplBase* recipient) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (std::size_t i = m_subscriptions.size(); i-- > 0;)
      if (m_subscriptions[i].recipient == recipient) erase(i);
  }

  bool contains(const EventRecipientImplBase* recipient, const GUID& event) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return find(recipient, event) != npos;
  }

  EventDelivery deliver(const GUID& event) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    EventDelivery delivery;
    ++m_deliveries;
    std::size_t count = m_subscriptions.size();
    for (std::size_t i = 0; i < count && i < m_subscriptions.size(); ++i) {
      Subscription& entry = m_subscriptions[i];
      if (!entry.recipient || !(entry.event == event)) continue;
      ++delivery.delivered;
      try {
        entry.recipient->onEvent(event);
      } catch (const Exception& error) {
        noteFailure(delivery, error.message());
      } catch (const std::exception& error) {
        noteFailure(delivery, tql::fromUtf8(error.what()));
      } catch (...) {
        noteFailure(delivery, tql::WString(u"An event recipient raised an unknown exception"));
      }
    }
    if (--m_deliveries == 0) compact();
    return delivery;
  }

  std::vector<std::string> sources(const GUID& event) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::vector<std::string> result;
    for (const Subscription& entry : m_subscriptions)
      if (entry.recipient && entry.event == event) result.push_back(entry.source);
    return result;
  }

 private:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  static void noteFailure(EventDelivery& delivery, const tql::WString& message) {
    if (delivery.failed++ == 0) delivery.firstError = message;
  }

  std::size_t find(const EventRecipientImplBase* recipient, const GUID& event) const {
    for (std::size_t i = 0; i < m_subscriptions.size(); ++i)
      if (m_subscriptions[i].recipient == recipient && m_subscriptions[i].event == event) return i;
    return npos;
  }

  // While a delivery walks the list, entries are only marked empty so that its positions stay.
  void erase(std::size_t index) {
    if (m_deliveries > 0)
      m_subscriptions[index].recipient = nullptr;
    else
      m_subscriptions.erase(m_subscriptions.begin() + static_cast<std::ptrdiff_t>(index));
  }

  void compact() {
    std::erase_if(m_subscriptions,
                  [](const Subscription& entry) { return entry.recipient == nullptr; });
  }

  std::recursive_mutex m_mutex;
  std::vector<Subscription> m_subscriptions;
  int32_t m_deliveries = 0;
};

}  // namespace

EventRecipientImplBase::EventRecipientImplBase() = default;

EventRecipientImplBase::~EventRecipientImplBase() { Registry::instance().removeAll(this); }

void EventRecipientImplBase::subscribe(const GUID& event, const char* file, int32_t line) {
  Registry::instance().add(this, event, file, line);
}

bool EventRecipientImplBase::unsubscribe(const GUID& event) {
  return Registry::instance().remove(this, event);
}

bool EventRecipientImplBase::isSubscribed(const GUID& event) const {
  return Registry::instance().contains(this, event);
}

EventDelivery raise_event(const GUID& event) { return Registry::instance().deliver(event); }

std::vector<std::string> event_subscribers(const GUID& event) {
  return Registry::instance().sources(event);
}

}  // namespace core
