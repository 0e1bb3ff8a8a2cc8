#pragma once
// What the members of one placed pivot field keep across reloads of the host's source: a stable
// value id, a colour, the member's level, and which chart items showing them were expanded.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Object.h"
#include "platform/com/ids/PivotIds.h"
#include "platform/core/Color.h"
#include "platform/host/PivotSource.h"

namespace chart {

/// A member object of the host held by reference, ordered by its address. Holding the reference is
/// what keeps the address from being reused by another member while it is a key here.
using PivotMemberRef = com::ComPtr<IUnknown>;

struct PivotMemberLess {
  using is_transparent = void;
  static IUnknown* address(IUnknown* p) { return p; }
  static IUnknown* address(const PivotMemberRef& p) { return p.get(); }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return std::less<IUnknown*>()(address(a), address(b));
  }
};

/// One registered value: the host's key and member (both null for the root), colour and level
/// (0 for the root, 1 for the top members).
struct PivotValueRecord {
  com::ComPtr<IUnknown> key;
  PivotMemberRef member;
  core::Color color;
  uint32_t level = 0;
};

/// The registry of one field. Calls into the host field may raise core::PivotSourceException;
/// init then leaves the registry as it was.
class PivotFieldValueRegistry {
 public:
  using Translation = std::map<PivotMemberRef, PivotMemberRef, PivotMemberLess>;
  using MemberSet = std::set<PivotMemberRef, PivotMemberLess>;

  /// Re-reads the member tree of field: known keys find their new members and keep id and
  /// colour, vanished values are dropped, new members get new ids. A null field raises
  /// core::Exception.
  void init(host::IPivotField* field, uint32_t fieldId);

  /// False for a member that is not registered.
  bool getValueInfo(IUnknown* member, PivotValueRecord& out) const;
  /// The value id of a member, 0 when it is not registered (null is the root).
  uint32_t valueIdOf(IUnknown* member) const;
  size_t valueCount() const { return m_values.size(); }

  /// Old member -> new member of the last init, for the other registries of the same model.
  const Translation& getTranslation() const { return m_translation; }
  void clearTranslation() { m_translation.clear(); }

  void clearExpansionStates();
  void setExpanded(IUnknown* member);
  /// True when the member was expanded without a context or under any context.
  bool isExpanded(IUnknown* member) const;
  void setExpanded(IUnknown* context, IUnknown* member);
  /// True when the member was expanded under that context, or else without a context.
  bool isExpanded(IUnknown* context, IUnknown* member) const;

  /// Re-keys the context members of the expansion marks with the translations of all the other
  /// placed fields at once: a key that one of them maps moves to its new member; a key that none
  /// of them holds has gone and its marks are dropped. Taking them together keeps the marks
  /// recorded under a member of any other field, however many fields are placed.
  void applyTranslation(const std::vector<const Translation*>& others);

 private:
  uint32_t allocateValueId(const std::map<uint32_t, PivotValueRecord>& values,
                           uint32_t& next) const;

  std::map<uint32_t, PivotValueRecord> m_values;
  uint32_t m_nextValueId = 1;
  std::map<PivotMemberRef, uint32_t, PivotMemberLess> m_idsByMember;
  Translation m_translation;
  MemberSet m_expanded;
  std::map<PivotMemberRef, MemberSet, PivotMemberLess> m_expandedIn;
};

/// The registry as an object of the module's class, for a host that makes one by its class.
struct IPivotFieldValueRegistry : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotFieldValueRegistry;
  virtual PivotFieldValueRegistry& registry() = 0;

 protected:
  ~IPivotFieldValueRegistry() = default;
};

class PivotFieldValueRegistryObject : public com::ObjectRoot<PivotFieldValueRegistryObject>,
                                      public IPivotFieldValueRegistry {
 public:
  static constexpr com::InterfaceEntry<PivotFieldValueRegistryObject> kInterfaceMap[] = {
      com::entry<PivotFieldValueRegistryObject, IPivotFieldValueRegistry>()};

  PivotFieldValueRegistry& registry() override { return m_registry; }

 private:
  PivotFieldValueRegistry m_registry;
};

/// The creator of the class record: plain or aggregated.
HRESULT createPivotFieldValueRegistryInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
