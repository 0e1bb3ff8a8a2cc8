#pragma once
// The class object of a registered class: an IClassFactory over one creator function.
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Exception.h"

namespace com {

/// Creates instances through its creator. CreateInstance: out null -> E_POINTER; an outer object
/// with an iid other than IUnknown -> CLASS_E_NOAGGREGATION without calling the creator; otherwise
/// the creator's result. LockServer raises or lowers the module lock; the factory itself holds none.
class PLATFORM_API ClassFactory : public ObjectRoot<ClassFactory>, public IClassFactory {
 public:
  static constexpr InterfaceEntry<ClassFactory> kInterfaceMap[] = {
      entry<ClassFactory, IClassFactory>()};

  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) override;
  /// Non-zero locks, zero unlocks; unlocking with no lock held gives E_UNEXPECTED.
  HRESULT LockServer(int32_t lock) override;

  CreatorFunction creator() const { return m_creator; }

 protected:
  explicit ClassFactory(CreatorFunction creator) : m_creator(creator) {}
  ~ClassFactory() = default;

 private:
  CreatorFunction m_creator;
};

/// Makes a factory over creator and queries it for iid: out null -> E_POINTER, null creator ->
/// E_INVALIDARG, E_OUTOFMEMORY, or the query's failure (factory freed, *out null).
PLATFORM_API HRESULT createClassFactory(CreatorFunction creator, const IID& iid, void** out);

/// The factory of a default-constructible body T with the given aggregation shape.
template <class T, Aggregation kAggregation>
HRESULT createClassFactoryFor(const IID& iid, void** out) {
  return createClassFactory(&Creator<T, kAggregation>::create, iid, out);
}

}  // namespace com
