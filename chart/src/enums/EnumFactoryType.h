#pragma once
// The factory type of one system enumeration: the script type of its manager.
#include "platform/com/ObjectRoot.h"
#include "platform/core/EnumBases.h"

namespace chart {

struct EnumerationDescriptor;

/// The manager's type, on the platform's factory-type base: named by the enumeration's four type
/// names, its definition is the manager's (the items as properties). A type object: it counts no
/// references and ends through TypeObjectLifetime (core::UncountedObject).
class EnumFactoryType : public com::ObjectRoot<EnumFactoryType>,
                        public core::EnumValFactoryTypeBase,
                        public core::TypeObjectLifetime {
 public:
  static constexpr com::InterfaceEntry<EnumFactoryType> kInterfaceMap[] = {
      com::entry<EnumFactoryType, core::IType>(), com::entry<EnumFactoryType, core::IContextDef>(),
      com::entry<EnumFactoryType, core::IContextDefExt>(),
      com::entry<EnumFactoryType, core::EnumFactoryTypeMarker>()};

  /// enumeration is a catalogue row (static storage).
  explicit EnumFactoryType(const EnumerationDescriptor& enumeration);

  /// The factory type's own CLSID (the one the manager reports as its type).
  CLSID getCLSID() override;

 private:
  const EnumerationDescriptor& m_enumeration;
};

}  // namespace chart
