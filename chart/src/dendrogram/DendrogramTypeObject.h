#pragma once
// The script type "Dendrogram": the chart-wide appearance rows and "GetPicture" of "Chart", then
// the dendrogram's own rows.
#include <set>

#include "chartobject/DerivedTypeObject.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/DendrogramIds.h"
#include "platform/core/ModuleClassRecord.h"
#include "platform/core/ValueInterfaces.h"

namespace chart {

/// Own properties: "Items", "Links", "TitleArea", "PlotArea" (read only), "Orientation",
/// "ScaleKeeping", "ScaleItemCount", "ItemMinWidth", "AutoItemText"; own methods "Clear" and
/// "SetItem". Above compatibility 8.3.19 the chart's rows 61 to 70 and 72 to 104 are hidden as
/// well. createIValue makes a new dendrogram bound to this type. Counts no references.
class DendrogramTypeObject : public com::ObjectRoot<DendrogramTypeObject>,
                             public DerivedTypeObject,
                             public ObjectClassInfo {
 public:
  static constexpr com::InterfaceEntry<DendrogramTypeObject> kInterfaceMap[] = {
      com::entry<DendrogramTypeObject, core::IType>(),
      com::entry<DendrogramTypeObject, ObjectClassInfo>(),
      com::entry<DendrogramTypeObject, ScriptTypeInfo>(),
      com::entry<DendrogramTypeObject, core::IContextDef>(),
      com::entry<DendrogramTypeObject, core::IContextDefExt>()};

  DendrogramTypeObject();

  void getExcludedPropertyIndexes(std::set<int32_t>& out) override;
  void getExcludedMethodIndexes(std::set<int32_t>& out) override;
  com::ComPtr<core::IValue> createIValue() override;

  // ObjectClassInfo: the values of "Dendrogram" are dendrograms.
  const CLSID* getObjectClsid() override { return &ids::kCLSID_Dendrogram; }
};

HRESULT createDendrogramTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList dendrogramTypeNames();

}  // namespace chart
