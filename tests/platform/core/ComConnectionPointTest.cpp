/*
 * Checks how sinks are connected to a source and disconnected again, and how connections and
 * connection points are enumerated. A small Source defined here is container and connection point
 * in one, so com::advise and com::unadvise end up in its Advise and Unadvise, and its slots supply
 * the records for the enumerators. Reference counts are the main evidence: a sink's count tells
 * whether a slot, an enumerator or a fetched record still holds it. Records fetched through raw
 * pointers must therefore be released before counts are compared.
 */
#include "platform/com/ConnectionEnumerators.h"

#include <gtest/gtest.h>

#include <vector>

#include "ComTestObjects.h"
#include "platform/com/Advise.h"
#include "platform/com/Creator.h"

namespace {

using namespace comtest;
using ComConnectionPoint = ComLeakCheck;

// The interface a sink must answer for Source to accept it. The protected destructor stops code
// from deleting a sink through this pointer, which leaves Release as the way to let go of it.
struct IListener : IUnknown {
  static constexpr IID iid = com::guid("{7E0B51A0-5A3C-4C61-9A57-3C1F0E0A0020}");
  virtual void changed() = 0;

 protected:
  ~IListener() = default;
};

// A sink that does nothing when called; the tests look only at its identity and its reference
// count.
class Listener : public com::ObjectRoot<Listener>, public IListener {
 public:
  static constexpr com::InterfaceEntry<Listener> kInterfaceMap[] = {
      com::entry<Listener, IListener>()};
  void changed() override {}
};

// Release returns the count that remains, so the AddRef and Release pair reads it without changing
// it. The object must already be referenced: from a count of 0 the Release would destroy it.
uint32_t referencesOf(IUnknown* object) {
  object->AddRef();
  return object->Release();
}

// A source with one connection point for IListener: slots never move, a cookie is the slot
// index plus 1 and freed slots are reused first.
class Source : public com::ObjectRoot<Source>,
               public IConnectionPointContainer,
               public IConnectionPoint {
 public:
  static constexpr com::InterfaceEntry<Source> kInterfaceMap[] = {
      com::entry<Source, IConnectionPointContainer>(), com::entry<Source, IConnectionPoint>()};

  // The list has a single element, this object, because the container is its own connection point.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override {
    IConnectionPoint* points[] = {this};
    return com::createConnectionPointEnumerator(points, out);
  }
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    // The out pointer is already null here, so a caller asking for another interface gets null
    // along with the refusal.
    if (iid != IListener::iid) return CONNECT_E_NOCONNECTION;
    *out = this;
    // The caller owns the pointer it receives and will release it. Both bases derive from
    // IUnknown, so a plain AddRef call would have two paths to choose from; asUnknown() settles on
    // one.
    asUnknown()->AddRef();
    return S_OK;
  }

  HRESULT GetConnectionInterface(IID* out) override {
    if (!out) return E_POINTER;
    *out = IListener::iid;
    return S_OK;
  }
  // QueryInterface takes the reference for the caller and also deals with a null out, so neither
  // is repeated here.
  HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) override {
    return asUnknown()->QueryInterface(IConnectionPointContainer::iid,
                                       reinterpret_cast<void**>(out));
  }
  HRESULT Advise(IUnknown* sink, uint32_t* cookie) override {
    // Cleared before the other checks, so every refusal below leaves 0. No connection has that
    // cookie, as slot 0 already gives 1.
    if (cookie) *cookie = 0;
    if (!sink || !cookie) return E_POINTER;
    com::ComPtr<IListener> listener;
    HRESULT hr = sink->QueryInterface(IListener::iid, listener.putVoid());
    // Only a missing interface is translated into the connection point's own code; other failures
    // of the sink reach the caller unchanged.
    if (hr == E_NOINTERFACE) return CONNECT_E_CANNOTCONNECT;
    if (FAILED(hr)) return hr;
    // Finds the lowest free slot. With slots 0 and 2 taken and slot 1 free, the search stops at 1
    // and the cookie becomes 2; with no gap it stops at the size and a new slot is added.
    std::size_t slot = 0;
    while (slot < m_slots.size() && m_slots[slot]) ++slot;
    if (slot == m_slots.size()) m_slots.emplace_back();
    // Moves the reference obtained from QueryInterface into the slot, so each connection holds
    // exactly one reference to its sink.
    m_slots[slot] = std::move(listener);
    *cookie = static_cast<uint32_t>(slot + 1);
    return S_OK;
  }
  HRESULT Unadvise(uint32_t cookie) override {
    // The order of the tests matters: 0 has to be ruled out first and the upper bound second, so
    // that cookie - 1 is a valid index when the slot is read. An empty slot means the connection
    // has already ended.
    if (cookie == 0 || cookie > m_slots.size() || !m_slots[cookie - 1])
      return CONNECT_E_NOCONNECTION;
    // Releases the sink but keeps the slot. Erasing it would shift the later ones, and cookies
    // already handed out would then name other sinks.
    m_slots[cookie - 1] = nullptr;
    return S_OK;
  }
  // The records borrow the sink pointers from the slots without a reference. The enumerator takes
  // its own, so the local vector may go away afterwards.
  HRESULT EnumConnections(IEnumConnections** out) override {
    std::vector<CONNECTDATA> connections;
    // Free slots are left out but still counted in the cookie, so after cookie 2 has ended the
    // records carry 1 and 3.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
      if (m_slots[i]) connections.push_back({m_slots[i].get(), static_cast<uint32_t>(i + 1)});
    return com::createConnectionEnumerator(connections, out);
  }

 private:
  // A null entry is a free slot. The vector grows when no slot is free and never shrinks.
  std::vector<com::ComPtr<IListener>> m_slots;
};

TEST_F(ComConnectionPoint, AdviseRefusals) {
  com::ComPtr<IUnknown> source = com::makeObject<Source, IUnknown>();
  com::ComPtr<IUnknown> listener = com::makeObject<Listener, IUnknown>();
  com::ComPtr<IUnknown> widget = com::makeObject<Widget, IUnknown>();
  struct Case {
    const char* name;
    IUnknown* source;
    IID iid;
    IUnknown* sink;
    HRESULT expected;
  };
  const Case cases[] = {
      {"no source", nullptr, IListener::iid, listener.get(), E_INVALIDARG},
      {"source is no container", widget.get(), IListener::iid, listener.get(), E_NOINTERFACE},
      {"source has no such point", source.get(), kUnknownIid, listener.get(),
       CONNECT_E_NOCONNECTION},
      {"sink lacks the interface (the point's answer)", source.get(), IListener::iid, widget.get(),
       CONNECT_E_CANNOTCONNECT},
      {"no sink (the point's answer)", source.get(), IListener::iid, nullptr, E_POINTER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at a value other than 0, so the zero expected after each refusal must have been
    // written by the call.
    uint32_t cookie = 77;
    EXPECT_EQ(com::advise(c.source, c.iid, c.sink, &cookie), c.expected);
    EXPECT_EQ(cookie, 0u);
  }
  EXPECT_EQ(com::advise(source.get(), IListener::iid, listener.get(), nullptr), E_POINTER);
  EXPECT_EQ(com::unadvise(nullptr, IListener::iid, 1), E_INVALIDARG);
  EXPECT_EQ(com::unadvise(widget.get(), IListener::iid, 1), E_NOINTERFACE);
  // Only the test's own reference is left, so none of the refused calls kept the listener.
  EXPECT_EQ(referencesOf(listener.get()), 1u);
}

TEST_F(ComConnectionPoint, AdviseUnadviseAndEnumerate) {
  com::ComPtr<IUnknown> source = com::makeObject<Source, IUnknown>();
  com::ComPtr<IUnknown> first = com::makeObject<Listener, IUnknown>();
  com::ComPtr<IUnknown> second = com::makeObject<Listener, IUnknown>();
  uint32_t cookies[3] = {};
  ASSERT_EQ(com::advise(source.get(), IListener::iid, first.get(), &cookies[0]), S_OK);
  ASSERT_EQ(com::advise(source.get(), IListener::iid, second.get(), &cookies[1]), S_OK);
  // The same sink advised twice makes two independent connections. With the test's own reference,
  // first then has a count of 3.
  ASSERT_EQ(com::advise(source.get(), IListener::iid, first.get(), &cookies[2]), S_OK);
  EXPECT_EQ(cookies[0], 1u);
  EXPECT_EQ(cookies[1], 2u);
  EXPECT_EQ(cookies[2], 3u);
  EXPECT_EQ(referencesOf(first.get()), 3u);

  // These lie just below the first cookie, just above the last one and at the top of the range.
  for (uint32_t bad : {0u, 4u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(com::unadvise(source.get(), IListener::iid, bad), CONNECT_E_NOCONNECTION);
  }
  EXPECT_EQ(com::unadvise(source.get(), IListener::iid, 2), S_OK);
  // The slot still exists, so here it is the empty slot and not the range that makes Unadvise
  // refuse.
  EXPECT_EQ(com::unadvise(source.get(), IListener::iid, 2), CONNECT_E_NOCONNECTION);
  EXPECT_EQ(referencesOf(second.get()), 1u);

  com::ComPtr<IConnectionPoint> point;
  ASSERT_EQ(
      source.as<IConnectionPointContainer>()->FindConnectionPoint(IListener::iid, point.put()),
      S_OK);
  com::ComPtr<IEnumConnections> connections;
  ASSERT_EQ(point->EnumConnections(connections.put()), S_OK);
  CONNECTDATA items[4] = {};
  uint32_t fetched = 0;
  // Four are asked for and two exist: S_FALSE reports the short fetch, and only the first two
  // records are filled.
  EXPECT_EQ(connections->Next(4, items, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 2u);
  EXPECT_EQ(items[0].dwCookie, 1u);
  EXPECT_EQ(items[1].dwCookie, 3u);
  // Two pointers to one COM object need to be equal only when both were queried as IUnknown, so
  // the record's pointer is queried before it is compared.
  EXPECT_EQ(com::queryInterface<IUnknown>(items[0].pUnk).get(), first.get());
  // Each fetched record came with a reference that belongs to the test; left unreleased, it would
  // keep the final counts above 1.
  for (uint32_t i = 0; i < fetched; ++i) items[i].pUnk->Release();

  // Advising again reuses the freed slot and its cookie.
  uint32_t again = 0;
  EXPECT_EQ(com::advise(source.get(), IListener::iid, second.get(), &again), S_OK);
  EXPECT_EQ(again, 2u);
  // The enumerator holds references to the sinks, and point is the source object under another
  // interface. Both have to go before clearing source can destroy it and empty its slots.
  connections = nullptr;
  point = nullptr;
  source = nullptr;
  EXPECT_EQ(referencesOf(first.get()), 1u);
  EXPECT_EQ(referencesOf(second.get()), 1u);
}

TEST_F(ComConnectionPoint, EnumeratorSteps) {
  com::ComPtr<IUnknown> sinks[3] = {com::makeObject<Listener, IUnknown>(),
                                    com::makeObject<Listener, IUnknown>(),
                                    com::makeObject<Listener, IUnknown>()};
  // No source takes part here, so the cookies are free values that the enumerator has to pass on
  // as given.
  const CONNECTDATA given[] = {{sinks[0].get(), 10}, {sinks[1].get(), 20}, {sinks[2].get(), 30}};
  com::ComPtr<IEnumConnections> walker;
  ASSERT_EQ(com::createConnectionEnumerator(given, walker.put()), S_OK);
  // One reference is the test's and the second belongs to the enumerator.
  for (const auto& sink : sinks) EXPECT_EQ(referencesOf(sink.get()), 2u);

  enum class Op { Next, NextWithoutFetched, Skip, Reset };
  struct Step {
    const char* name;
    Op op;
    uint32_t count;
    HRESULT expected;
    std::vector<uint32_t> cookies;
  };
  // The steps share one enumerator, so each starts where the one before stopped. The first fetch
  // moves from 0 to 2; the second again asks for two, gets only 30 and stands at the end. After
  // the far skip a fetch must find nothing, which shows that the position stayed at the end.
  const Step steps[] = {
      {"next two", Op::Next, 2, S_OK, {10, 20}},
      {"next two with one left", Op::Next, 2, S_FALSE, {30}},
      {"next one at the end", Op::NextWithoutFetched, 1, S_FALSE, {}},
      {"reset", Op::Reset, 0, S_OK, {}},
      {"skip two", Op::Skip, 2, S_OK, {}},
      {"next one", Op::NextWithoutFetched, 1, S_OK, {30}},
      {"skip past the end", Op::Skip, 1, S_FALSE, {}},
      {"reset again", Op::Reset, 0, S_OK, {}},
      {"skip far past the end", Op::Skip, 0xFFFFFFFFu, S_FALSE, {}},
      {"next after the far skip", Op::Next, 3, S_FALSE, {}},
      {"reset once more", Op::Reset, 0, S_OK, {}},
      {"next none", Op::Next, 0, S_OK, {}},
      {"next all", Op::Next, 3, S_OK, {10, 20, 30}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    CONNECTDATA items[3] = {};
    // No step asks for more than three, so 99 would reveal a count that was never written.
    uint32_t fetched = 99;
    HRESULT hr = E_UNEXPECTED;
    switch (s.op) {
      case Op::Next:
        hr = walker->Next(s.count, items, &fetched);
        break;
      case Op::NextWithoutFetched:
        hr = walker->Next(s.count, items, nullptr);
        // Without a returned count, the zeroed array tells whether a record arrived. This works
        // because these steps ask for just one.
        fetched = items[0].pUnk ? 1 : 0;
        break;
      case Op::Skip:
        hr = walker->Skip(s.count);
        break;
      case Op::Reset:
        hr = walker->Reset();
        break;
    }
    EXPECT_EQ(hr, s.expected);
    if (s.op != Op::Next && s.op != Op::NextWithoutFetched) continue;
    // Fatal on purpose: with a wrong count the loop below could read past the expected cookies.
    ASSERT_EQ(fetched, s.cookies.size());
    for (uint32_t i = 0; i < fetched; ++i) {
      EXPECT_EQ(items[i].dwCookie, s.cookies[i]);
      // Each record handed out carries a reference of the caller's.
      EXPECT_EQ(referencesOf(items[i].pUnk), 3u);
      items[i].pUnk->Release();
    }
  }

  CONNECTDATA items[3] = {};
  uint32_t fetched = 0;
  // The count may be left out only when one record is asked for, as in the steps above. With two,
  // the caller could not tell how many were filled.
  EXPECT_EQ(walker->Next(2, items, nullptr), E_POINTER);
  EXPECT_EQ(walker->Next(1, nullptr, &fetched), E_POINTER);
  EXPECT_EQ(walker->Clone(nullptr), E_POINTER);

  // A clone starts where the original stands and then moves on its own.
  ASSERT_EQ(walker->Reset(), S_OK);
  ASSERT_EQ(walker->Skip(1), S_OK);
  com::ComPtr<IEnumConnections> clone;
  ASSERT_EQ(walker->Clone(clone.put()), S_OK);
  walker = nullptr;  // the clone keeps the records alive
  EXPECT_EQ(clone->Next(3, items, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 2u);
  EXPECT_EQ(items[0].dwCookie, 20u);
  EXPECT_EQ(items[1].dwCookie, 30u);
  items[0].pUnk->Release();
  items[1].pUnk->Release();
  clone = nullptr;
  // Only the test's own references remain, so the enumerator, its clone and the fetched records
  // have all let go.
  for (const auto& sink : sinks) EXPECT_EQ(referencesOf(sink.get()), 1u);
}

TEST_F(ComConnectionPoint, EmptyEnumeratorAndNullOut) {
  com::ComPtr<IEnumConnections> walker;
  ASSERT_EQ(com::createConnectionEnumerator({}, walker.put()), S_OK);
  CONNECTDATA item{};
  uint32_t fetched = 5;
  EXPECT_EQ(walker->Next(1, &item, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
  // Skipping none succeeds even at the end, because nothing that was asked for is missing;
  // skipping one falls short.
  EXPECT_EQ(walker->Skip(0), S_OK);
  EXPECT_EQ(walker->Skip(1), S_FALSE);
  EXPECT_EQ(com::createConnectionEnumerator({}, nullptr), E_POINTER);
  EXPECT_EQ(com::createConnectionPointEnumerator({}, nullptr), E_POINTER);
}

TEST_F(ComConnectionPoint, ContainerListsItsPoints) {
  com::ComPtr<IConnectionPointContainer> container =
      com::makeObject<Source, IConnectionPointContainer>();
  com::ComPtr<IEnumConnectionPoints> points;
  ASSERT_EQ(container->EnumConnectionPoints(points.put()), S_OK);
  IConnectionPoint* found[2] = {};
  uint32_t fetched = 0;
  EXPECT_EQ(points->Next(2, found, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 1u);
  IID iid{};
  EXPECT_EQ(found[0]->GetConnectionInterface(&iid), S_OK);
  EXPECT_EQ(iid, IListener::iid);
  com::ComPtr<IConnectionPointContainer> back;
  EXPECT_EQ(found[0]->GetConnectionPointContainer(back.put()), S_OK);
  // Both are pointers to the same interface of one object, so they can be compared directly.
  EXPECT_EQ(back, container);
  // The array holds raw pointers, so the reference that Next handed out must be given back by
  // hand.
  found[0]->Release();
  com::ComPtr<IEnumConnectionPoints> clone;
  ASSERT_EQ(points->Clone(clone.put()), S_OK);
  // The original had already reached its end when it was cloned, so the clone has nothing to give
  // and nothing needs releasing.
  EXPECT_EQ(clone->Next(1, found, nullptr), S_FALSE);
  // Once these three are cleared, anything still holding the source besides container would show
  // up in the count below.
  points = nullptr;
  clone = nullptr;
  back = nullptr;
  EXPECT_EQ(referencesOf(container.get()), 1u);
}

}  // namespace
