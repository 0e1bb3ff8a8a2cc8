#pragma once
// The global enumerations context: the object through which scripts reach the 71 system
// enumerations by their type names.
#include <cstdint>

#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ScriptObjectIds.h"
#include "platform/core/ContextBases.h"

namespace chart {

/// The marker the context answers under both of its marker ids (no operations).
struct EnumerationsContextMarker : IUnknown {
  static constexpr IID iid = ids::kIID_EnumerationsContextMarker;

 protected:
  ~EnumerationsContextMarker() = default;
};

/// A script context with one read-only property per enumeration, in catalogue order, each read
/// as that enumeration's manager. Its names and flags come from its type object
/// (EnumerationsContextTypeObject, reached through the host by getTypeCLSID). It keeps no
/// state; it counts references, and may be aggregated.
class EnumerationsContextObject : public com::ObjectRoot<EnumerationsContextObject>,
                                  public core::IContextExtImplBase,
                                  public EnumerationsContextMarker {
 public:
  static constexpr com::InterfaceEntry<EnumerationsContextObject> kInterfaceMap[] = {
      com::entryAs<EnumerationsContextObject, core::IContextExt>(ids::kIID_IContext),
      com::entry<EnumerationsContextObject, EnumerationsContextMarker>(),
      com::entryAs<EnumerationsContextObject, EnumerationsContextMarker>(
          ids::kIID_EnumerationsContextSecondMarker)};

  /// Property 0..70: the manager of that enumeration, created by its CLSID through the host (the
  /// host hands out one manager per enumeration); Null when the host cannot create it. False for
  /// any other index, the value untouched.
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  CLSID getTypeCLSID() override;
};

/// The creator of the context's class record: plain without an outer object, aggregated with
/// one (holding a module lock while it lives); E_POINTER, E_OUTOFMEMORY or the query's failure
/// otherwise, with *out null.
HRESULT createEnumerationsContextObject(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
