#pragma once
// The creators of the three classes of every system enumeration, and the type-name lists their
// value-type records hand to the platform.
#include <cstdint>

#include "enums/EnumCatalogue.h"
#include "platform/com/Unknown.h"

namespace chart {

/// Creators of an enumeration's value type, manager and factory type for a class record. None of
/// them can be aggregated: an outer object gives CLASS_E_NOAGGREGATION; a null out E_POINTER; a
/// failed allocation or construction E_OUTOFMEMORY; a missing interface E_NOINTERFACE, the object
/// destroyed. *out is null after every failure. The objects count no references: whoever creates
/// one ends it through TypeObjectLifetime.
HRESULT createEnumValueTypeObject(const EnumerationDescriptor& enumeration, IUnknown* outer,
                                  const IID& iid, void** out);
HRESULT createEnumManagerObject(const EnumerationDescriptor& enumeration, IUnknown* outer,
                                const IID& iid, void** out);
HRESULT createEnumFactoryTypeObject(const EnumerationDescriptor& enumeration, IUnknown* outer,
                                    const IID& iid, void** out);

/// The same creators for catalogue row Index, in the shape of a class record's creator.
template <int32_t Index>
HRESULT createEnumValueTypeOf(IUnknown* outer, const IID& iid, void** out) {
  return createEnumValueTypeObject(kEnumerations[Index], outer, iid, out);
}
template <int32_t Index>
HRESULT createEnumManagerOf(IUnknown* outer, const IID& iid, void** out) {
  return createEnumManagerObject(kEnumerations[Index], outer, iid, out);
}
template <int32_t Index>
HRESULT createEnumFactoryTypeOf(IUnknown* outer, const IID& iid, void** out) {
  return createEnumFactoryTypeObject(kEnumerations[Index], outer, iid, out);
}

/// The type-name list of catalogue row index: the type name in the name languages 0 to 3, then
/// null. Built once, on the first call (the host asks for it when it registers the value type),
/// and never written again, so that callers on several threads only read it. Null for an index
/// outside the catalogue.
const char16_t* const* enumerationTypeNameList(int32_t index);

/// The list of catalogue row Index, in the shape of a class record's script-name function.
template <int32_t Index>
const char16_t* const* enumerationTypeNamesOf() {
  return enumerationTypeNameList(Index);
}

}  // namespace chart
