#pragma once
// The value type of one system enumeration: the script type whose values are its items.
#include <cstdint>

#include "platform/com/ObjectRoot.h"
#include "platform/core/EnumBases.h"

namespace chart {

struct EnumerationDescriptor;

/// The value type of an enumeration, on the platform's enumeration value-type base (which reads
/// stored values back and reaches the manager by the manager's CLSID). A type object: it counts
/// no references and ends through TypeObjectLifetime (core::UncountedObject).
class EnumValueType : public com::ObjectRoot<EnumValueType>,
                      public core::EnumValTypeBase,
                      public core::TypeObjectLifetime {
 public:
  static constexpr com::InterfaceEntry<EnumValueType> kInterfaceMap[] = {
      com::entry<EnumValueType, core::IType>(),
      com::entry<EnumValueType, core::ValueDeserializer>(),
      com::entry<EnumValueType, core::EnumValTypeLink>()};

  /// enumeration is a catalogue row (static storage).
  explicit EnumValueType(const EnumerationDescriptor& enumeration);

  /// The value type's own CLSID (the one every value of the enumeration reports).
  CLSID getCLSID() override;
  /// The enumeration's type name in that name language.
  const char16_t* getTypeString(int32_t language) override;

  const EnumerationDescriptor& enumeration() const { return m_enumeration; }

 private:
  const EnumerationDescriptor& m_enumeration;
};

}  // namespace chart
