// The connection point of chart-like objects and the listener slots behind it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "module/ChartEventSource.h"
#include "platform/com/Creator.h"
#include "platform/com/Object.h"

namespace chart {
namespace {

// Drives a connection point through its COM methods and checks the cookies, return codes and
// notifications that come back. Tests advise counting listeners on a bare source, then either
// enumerate the slots or start a round with notifyChanged. A cookie is the slot's number counted
// from one, so several tests predict it from the order of Advise and Unadvise calls. Listeners are
// reference counted, and the last test reads those counts to show what a source holds and gives
// back.
class Listener : public com::ObjectRoot<Listener>, public ChartChangeListener {
 public:
  static constexpr com::InterfaceEntry<Listener> kInterfaceMap[] = {
      com::entry<Listener, ChartChangeListener>()};
  // The count goes up before the callback runs, so a nested round that did reach this listener
  // would show as a second call.
  void changed() override {
    ++calls;
    if (onChanged) onChanged();
  }
  int calls = 0;
  std::function<void()> onChanged;
};

// A sink that is not a listener.
class Stranger : public com::ObjectRoot<Stranger>, public IUnknown {
 public:
  static constexpr com::InterfaceEntry<Stranger> kInterfaceMap[] = {
      com::entry<Stranger, IUnknown>()};
};

class Source : public com::ObjectRoot<Source>, public ChartEventSource {
 public:
  static constexpr com::InterfaceEntry<Source> kInterfaceMap[] = {
      com::entry<Source, IConnectionPoint>()};
  // The concrete class has to supply this method; it clears the out pointer before failing, so a
  // caller is not left with a stale container.
  HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) override {
    *out = nullptr;
    return E_NOTIMPL;
  }
};

using ListenerPtr = com::ComPtr<Listener>;
// The pointer made by makeObject is a temporary that drops its reference at the end of the
// statement, so the returned pointer has to hold a reference of its own.
ListenerPtr makeListener() {
  return ListenerPtr(
      static_cast<Listener*>(com::makeObject<Listener, ChartChangeListener>().get()));
}
com::ComPtr<IConnectionPoint> makeSource() { return com::makeObject<Source, IConnectionPoint>(); }

// The downcast holds only for points made by makeSource; it reaches subscribers() and
// notifyChanged(), which the tests do not call through IConnectionPoint.
Source& sourceOf(const com::ComPtr<IConnectionPoint>& point) {
  return static_cast<Source&>(*point.get());
}

TEST(ChartEventSourceTest, CookiesAreSlotsAndFreedSlotsAreReused) {
  com::ComPtr<IConnectionPoint> source = makeSource();
  std::vector<ListenerPtr> listeners;
  for (uint32_t expected = 1; expected <= 5; ++expected) {
    listeners.push_back(makeListener());
    uint32_t cookie = 0;
    ASSERT_EQ(source->Advise(listeners.back().get(), &cookie), S_OK);
    EXPECT_EQ(cookie, expected);
  }
  EXPECT_EQ(sourceOf(source).subscribers().capacity(), 8u)
      << "the fifth listener doubles the four inline slots";

  // Cookie 2 empties the second slot while 1, 3, 4 and 5 stay taken; the next Advise must fill
  // that gap and give 2 again, not 6.
  EXPECT_EQ(source->Unadvise(2), S_OK);
  uint32_t cookie = 0;
  ASSERT_EQ(source->Advise(listeners[1].get(), &cookie), S_OK);
  EXPECT_EQ(cookie, 2u);
}

TEST(ChartEventSourceTest, FailuresGiveTheirCodesAndCookieZero) {
  com::ComPtr<IConnectionPoint> source = makeSource();
  ListenerPtr listener = makeListener();
  com::ComPtr<IUnknown> stranger = com::makeObject<Stranger, IUnknown>();
  // Five subscriptions of one listener take cookies 1 to 5 and grow the table to eight slots. That
  // is why 7 below is an empty slot within the capacity and 9 lies beyond it.
  for (int i = 0; i < 5; ++i) {
    uint32_t cookie = 0;
    source->Advise(listener.get(), &cookie);
  }
  struct Case {
    const char* name;
    std::function<HRESULT(uint32_t*)> run;
    HRESULT expected;
  } cases[] = {
      {"null sink", [&](uint32_t* c) { return source->Advise(nullptr, c); }, E_POINTER},
      {"sink without the listener interface",
       [&](uint32_t* c) { return source->Advise(stranger.get(), c); }, CONNECT_E_CANNOTCONNECT},
      {"cookie 0", [&](uint32_t*) { return source->Unadvise(0); }, CONNECT_E_NOCONNECTION},
      {"cookie above the capacity", [&](uint32_t*) { return source->Unadvise(9); },
       CONNECT_E_NOCONNECTION},
      {"cookie of an empty slot", [&](uint32_t*) { return source->Unadvise(7); },
       CONNECT_E_NOCONNECTION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A value that no call here would give, so the zero checked after a failed Advise must have
    // been written by it. The Unadvise cases ignore the pointer and are left out of that check.
    uint32_t cookie = 77;
    EXPECT_EQ(c.run(&cookie), c.expected);
    if (c.expected == E_POINTER || c.expected == CONNECT_E_CANNOTCONNECT) {
      EXPECT_EQ(cookie, 0u);
    }
  }
  EXPECT_EQ(source->Advise(listener.get(), nullptr), E_POINTER);
  EXPECT_EQ(source->EnumConnections(nullptr), E_POINTER);
}

TEST(ChartEventSourceTest, EnumConnectionsListsRepeatsWithTheFirstCookie) {
  com::ComPtr<IConnectionPoint> source = makeSource();
  ListenerPtr first = makeListener();
  ListenerPtr second = makeListener();
  uint32_t cookie = 0;
  source->Advise(first.get(), &cookie);
  source->Advise(second.get(), &cookie);
  source->Advise(first.get(), &cookie);

  com::ComPtr<IEnumConnections> connections;
  ASSERT_EQ(source->EnumConnections(connections.put()), S_OK);
  CONNECTDATA items[4];
  uint32_t fetched = 0;
  // Four items are asked for and three exist, so the call reports S_FALSE and still fills the
  // three.
  EXPECT_EQ(connections->Next(4, items, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 3u);
  EXPECT_EQ(items[0].dwCookie, 1u);
  EXPECT_EQ(items[1].dwCookie, 2u);
  EXPECT_EQ(items[2].dwCookie, 1u)
      << "the same listener is listed with the cookie of its first slot";
  EXPECT_EQ(items[2].pUnk, items[0].pUnk);
  // Each returned item carries a reference that the caller must release.
  for (uint32_t i = 0; i < fetched; ++i) items[i].pUnk->Release();

  IID iid{};
  EXPECT_EQ(source->GetConnectionInterface(&iid), S_OK);
  EXPECT_EQ(iid, ids::kIID_ChartChangeListener);
}

TEST(ChartEventSourceTest, NotificationReachesEveryListenerOnce) {
  com::ComPtr<IConnectionPoint> source = makeSource();
  ListenerPtr reentrant = makeListener();
  ListenerPtr later = makeListener();
  ListenerPtr added = makeListener();
  uint32_t cookie = 0;
  source->Advise(reentrant.get(), &cookie);
  source->Advise(later.get(), &cookie);
  // A listener that notifies again and unsubscribes the next one while the round runs.
  reentrant->onChanged = [&] {
    sourceOf(source).notifyChanged();
    // The round stands at slot 1, so slot 2 is emptied before its turn. The Advise below then puts
    // the added listener into that slot, and the round finds it there: added is told once and
    // later not at all.
    source->Unadvise(2);
    uint32_t more = 0;
    source->Advise(added.get(), &more);
  };
  sourceOf(source).notifyChanged();
  EXPECT_EQ(reentrant->calls, 1) << "a notification from inside a listener starts no second round";
  EXPECT_EQ(later->calls, 0) << "a listener removed during the round is not told";
  EXPECT_EQ(added->calls, 1) << "slots are read again at every step";

  // Without this the second round would run the callback again and change the slots once more.
  reentrant->onChanged = nullptr;
  sourceOf(source).notifyChanged();
  EXPECT_EQ(reentrant->calls, 2);
}

TEST(ChartEventSourceTest, ReleasingTheSourceReleasesEveryListener) {
  ListenerPtr listener = makeListener();
  {
    com::ComPtr<IConnectionPoint> source = makeSource();
    uint32_t cookie = 0;
    for (int i = 0; i < 6; ++i) source->Advise(listener.get(), &cookie);
    // One reference is the test's own and six belong to the slots, one for each Advise of the same
    // listener; this AddRef makes eight, and the Release below takes it back.
    EXPECT_EQ(listener->AddRef(), 8u);
    listener->Release();
  }
  // With the source gone only the test's reference is left, so AddRef gives two.
  EXPECT_EQ(listener->AddRef(), 2u);
  listener->Release();
}

}  // namespace
}  // namespace chart
