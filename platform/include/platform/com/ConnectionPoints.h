#pragma once
// Connection points: how an object lets listeners subscribe to its outgoing interfaces. A source
// is an IConnectionPointContainer with one IConnectionPoint per outgoing interface; a listener
// advises its sink there and receives a cookie, with which it unadvises later.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/ObjectModelIds.h"

/// One advised connection: the sink (a reference is held by whoever holds the record) and its cookie.
struct CONNECTDATA {
  IUnknown* pUnk = nullptr;
  uint32_t dwCookie = 0;
};

/// Walks the connections of a connection point. Next copies up to count records into items, each
/// sink with a reference for the caller, and gives S_FALSE when fewer were left; fetched may be
/// null only when count is 1. Skip gives S_FALSE when it ran past the end. Clone starts at the
/// same position.
struct IEnumConnections : IUnknown {
  static constexpr IID iid = ids::kIID_IEnumConnections;
  virtual HRESULT Next(uint32_t count, CONNECTDATA* items, uint32_t* fetched) = 0;
  virtual HRESULT Skip(uint32_t count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumConnections** out) = 0;

 protected:
  ~IEnumConnections() = default;
};

struct IConnectionPointContainer;

/// The subscription point of one outgoing interface. Advise asks the sink for that interface and
/// keeps it (CONNECT_E_CANNOTCONNECT when the sink lacks it, CONNECT_E_ADVISELIMIT when no more
/// fit); Unadvise with an unknown cookie gives CONNECT_E_NOCONNECTION; null out pointers E_POINTER.
struct IConnectionPoint : IUnknown {
  static constexpr IID iid = ids::kIID_IConnectionPoint;
  virtual HRESULT GetConnectionInterface(IID* out) = 0;
  virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) = 0;
  virtual HRESULT Advise(IUnknown* sink, uint32_t* cookie) = 0;
  virtual HRESULT Unadvise(uint32_t cookie) = 0;
  virtual HRESULT EnumConnections(IEnumConnections** out) = 0;

 protected:
  ~IConnectionPoint() = default;
};

/// Walks the connection points of a container, with the rules of IEnumConnections.
struct IEnumConnectionPoints : IUnknown {
  static constexpr IID iid = ids::kIID_IEnumConnectionPoints;
  virtual HRESULT Next(uint32_t count, IConnectionPoint** items, uint32_t* fetched) = 0;
  virtual HRESULT Skip(uint32_t count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumConnectionPoints** out) = 0;

 protected:
  ~IEnumConnectionPoints() = default;
};

/// An object with outgoing interfaces. FindConnectionPoint for an interface it does not source
/// gives CONNECT_E_NOCONNECTION with *out null.
struct IConnectionPointContainer : IUnknown {
  static constexpr IID iid = ids::kIID_IConnectionPointContainer;
  virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) = 0;
  virtual HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) = 0;

 protected:
  ~IConnectionPointContainer() = default;
};
