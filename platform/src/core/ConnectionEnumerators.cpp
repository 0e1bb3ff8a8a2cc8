/*
 * Makes the COM enumerators for connections and for connection points from one array enumerator
 * template. The two traits types tell the template how to take and give back the reference that an
 * item holds.
 */
#include "platform/com/ConnectionEnumerators.h"

#include "platform/com/ArrayEnumerator.h"

namespace com {

namespace {
// The counted reference is the pUnk member. Both functions pass over a null one, which keeps the
// calls balanced.
struct ConnectionDataTraits {
  static void addRef(const CONNECTDATA& item) {
    if (item.pUnk) item.pUnk->AddRef();
  }
  static void release(const CONNECTDATA& item) {
    if (item.pUnk) item.pUnk->Release();
  }
};

// Here the item itself is the interface pointer.
struct ConnectionPointTraits {
  static void addRef(IConnectionPoint* const& item) {
    if (item) item->AddRef();
  }
  static void release(IConnectionPoint* const& item) {
    if (item) item->Release();
  }
};

using ConnectionEnumerator = ArrayEnumerator<IEnumConnections, CONNECTDATA, ConnectionDataTraits>;
using ConnectionPointEnumerator =
    ArrayEnumerator<IEnumConnectionPoints, IConnectionPoint*, ConnectionPointTraits>;
}  // namespace

HRESULT createConnectionEnumerator(std::span<const CONNECTDATA> connections,
                                   IEnumConnections** out) {
  return ConnectionEnumerator::create(connections, out);
}

HRESULT createConnectionPointEnumerator(std::span<IConnectionPoint* const> points,
                                        IEnumConnectionPoints** out) {
  return ConnectionPointEnumerator::create(points, out);
}

}  // namespace com
