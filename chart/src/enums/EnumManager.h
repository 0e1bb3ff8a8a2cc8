#pragma once
// The manager of one system enumeration: the enumeration as a whole, as scripts see it.
#include "platform/com/ObjectRoot.h"
#include "platform/core/EnumBases.h"

namespace chart {

struct EnumerationDescriptor;

/// Holds one value object per item, built from the enumeration's item table with the value type
/// obtained through the host, each value presented by its key in the resource bundle "chart".
/// Scripts read the items as its read-only properties, by name in either language; other code
/// gets a value by item number through core::IEnumValFactory. It counts no references and ends
/// through TypeObjectLifetime (core::UncountedObject), releasing its values, which live on in
/// whoever still holds them.
class EnumManager : public com::ObjectRoot<EnumManager>, public core::EnumValManagerBase {
 public:
  static constexpr com::InterfaceEntry<EnumManager> kInterfaceMap[] = {
      com::entry<EnumManager, core::IValue>(),
      com::entry<EnumManager, core::IContext>(),
      com::entry<EnumManager, core::ValueCopy>(),
      com::entry<EnumManager, core::IEnumValFactory>(),
      com::entry<EnumManager, core::CollectionEnumerable>(),
      com::entry<EnumManager, core::IContextDefExt>()};

  /// enumeration is a catalogue row (static storage). Raises std::bad_alloc when out of memory.
  explicit EnumManager(const EnumerationDescriptor& enumeration);
};

}  // namespace chart
