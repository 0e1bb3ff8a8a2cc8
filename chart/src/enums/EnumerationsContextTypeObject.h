#pragma once
// The type object of the global enumerations context: the definition that names its properties
// and describes their types.
#include <cstdint>
#include <string_view>

#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/ContextBases.h"
#include "platform/core/ContextDefCached.h"
#include "platform/core/ContextDefExtBase.h"
#include "platform/core/ValueInterfaces.h"

namespace chart {

/// A marker interface of the type object (no operations), one per id.
template <const IID& kId>
struct EnumerationsContextTypeMarker : IUnknown {
  static constexpr IID iid = kId;

 protected:
  ~EnumerationsContextTypeMarker() = default;
};

using ContextTypeMarker1 = EnumerationsContextTypeMarker<ids::kIID_EnumerationsContextTypeMarker1>;
using ContextTypeMarker2 = EnumerationsContextTypeMarker<ids::kIID_EnumerationsContextTypeMarker2>;
using ContextTypeMarker3 = EnumerationsContextTypeMarker<ids::kIID_EnumerationsContextTypeMarker3>;
using ContextTypeMarker4 = EnumerationsContextTypeMarker<ids::kIID_EnumerationsContextTypeMarker4>;
using ContextTypeMarker5 = EnumerationsContextTypeMarker<ids::kIID_EnumerationsContextTypeMarker5>;
using ContextTypeMarker6 = EnumerationsContextTypeMarker<ids::kIID_EnumerationsContextTypeMarker6>;
using ContextTypeMarker7 = EnumerationsContextTypeMarker<ids::kIID_EnumerationsContextTypeMarker7>;
using ContextTypeMarker8 = EnumerationsContextTypeMarker<ids::kIID_EnumerationsContextTypeMarker8>;

/// 71 read-only properties named after the enumerations in catalogue order (index 26 with its
/// alias words in the name languages 2 and 3), no methods. A property's type is the manager's
/// (the factory type), and it offers the enumeration's value type as the default type. Names
/// are found through a cache filled at construction. A type object: it counts no references and
/// ends through TypeObjectLifetime (core::UncountedObject).
class EnumerationsContextTypeObject : public com::ObjectRoot<EnumerationsContextTypeObject>,
                                      public core::ContextDefCore,
                                      public ContextTypeMarker1,
                                      public ContextTypeMarker2,
                                      public ContextTypeMarker3,
                                      public core::ContextDefExtBase,
                                      public ContextTypeMarker4,
                                      public ContextTypeMarker5,
                                      public ContextTypeMarker6,
                                      public ContextTypeMarker7,
                                      public ContextTypeMarker8,
                                      public core::TypeObjectLifetime {
  using Self = EnumerationsContextTypeObject;

 public:
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, core::IContextDef>(),    com::entry<Self, ContextTypeMarker1>(),
      com::entry<Self, ContextTypeMarker2>(),   com::entry<Self, ContextTypeMarker3>(),
      com::entry<Self, core::IContextDefExt>(), com::entry<Self, ContextTypeMarker4>(),
      com::entry<Self, ContextTypeMarker5>(),   com::entry<Self, ContextTypeMarker6>(),
      com::entry<Self, ContextTypeMarker7>(),   com::entry<Self, ContextTypeMarker8>()};

  EnumerationsContextTypeObject();

  int32_t getNProps() override;
  /// The type name of enumeration prop in that language; null outside 0..70.
  const char16_t* getPropName(int32_t prop, int32_t language) override;
  bool isPropWritable(int32_t prop) override;
  int32_t findProp(std::u16string_view name) override;
  int32_t findMethod(std::u16string_view name) override;

  /// The factory type of enumeration prop; false outside 0..70.
  bool getPropTypePattern(int32_t prop, core::TypeDomainPattern& pattern) override;
  /// The value type of enumeration prop; false outside 0..70.
  bool getDefaultTypeProvided(int32_t prop, core::TypeDomainPattern& pattern) override;

 protected:
  core::IContextDef* contextDefinition() override { return this; }

 private:
  core::ContextDefCached m_names;
};

/// The creator of the type object's class record: an outer object gives CLASS_E_NOAGGREGATION,
/// a null out E_POINTER, a failed allocation E_OUTOFMEMORY; *out is null after every failure.
HRESULT createEnumerationsContextTypeObject(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
