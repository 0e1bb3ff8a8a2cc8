#pragma once
// What the script faces of the time scale, its levels and their labels share.
#include <optional>
#include <span>
#include <vector>

#include "gantt/TimeScaleInterfaces.h"
#include "platform/com/ComPtr.h"
#include "platform/com/InterfaceMap.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// The edit events of the extension of a scale or a label list (TimeScaleExtension,
/// TimeScaleLabelsExtension) as the shared row-edit steps call them.
template <class Extension>
struct ExtensionEditHook {
  com::ComPtr<Extension> extension;
  void rowEditEnded() { extension->editEnded(); }
  void rowEditCancelled() { extension->editCancelled(); }
};

/// The QueryInterface of a time-scale object: the interfaces of self's map, then whatever its
/// extension (null for none) answers.
template <class Self>
HRESULT queryWithExtension(Self* self, IUnknown* extension, const IID& iid, void** out) {
  const HRESULT hr = com::queryInterfaceFromMap<Self>(
      self, std::span<const com::InterfaceEntry<Self>>(Self::kInterfaceMap), iid, out);
  if (hr != E_NOINTERFACE || !extension) return hr;
  return extension->QueryInterface(iid, out);
}

/// The code of the language in which level's texts are read and written: the one of its scale's
/// XMOB factory; none for a level without scale or a scale without factory.
std::optional<tql::WString> timeScaleLanguage(ITimeScaleItem* level);

/// Raises the deleted-item error ("IDS_DELETEDITEMEXC", category 6) unless level is in a scale.
ITimeScaleItem& requireLevelInScale(ITimeScaleItem* level);

/// The level of an Item parameter p of a scale's level list: core::parameter_type_mismatch(p)
/// when it is no level, core::parameter_value_mismatch(p) when it is a level of another scale.
ITimeScaleItem& levelParameter(ITimeScale& scale, const std::vector<core::GenericValue*>& params,
                               int32_t p);

/// The whole part of a Number parameter p; core::parameter_type_mismatch(p) for anything else.
int32_t integerParameter(const std::vector<core::GenericValue*>& params, int32_t p);

}  // namespace chart
