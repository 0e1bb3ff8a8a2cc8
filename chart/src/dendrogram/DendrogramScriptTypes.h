#pragma once
// The script types of the dendrogram's entries: "DendrogramItem", "DendrogramLink" and their
// collections "DendrogramItemCollection" and "DendrogramLinkCollection", and the class of the
// link collections.
#include "chartobject/ChartItemCollection.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/DendrogramIds.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// A type object of one of the four types: names and flags from its rows, presented by its UI
/// text, and new values that belong to no store (any script access to them raises the
/// deleted-item error). Counts no references.
class DendrogramEntryType : public com::ObjectRoot<DendrogramEntryType>,
                            public ValueTypeObjectBase {
 public:
  static constexpr com::InterfaceEntry<DendrogramEntryType> kInterfaceMap[] = {
      com::entry<DendrogramEntryType, core::IType>(),
      com::entry<DendrogramEntryType, core::IContextDef>(),
      com::entry<DendrogramEntryType, core::IContextDefExt>()};
  using ValueMaker = com::ComPtr<core::IValue> (*)();

  DendrogramEntryType(const CLSID& clsid, const core::TermPair& name, const ScriptTables& tables,
                      std::string_view presentationKey, ValueMaker maker)
      : ValueTypeObjectBase(clsid, name, tables, presentationKey), m_maker(maker) {}

 protected:
  com::ComPtr<core::IValue> makeValue() override { return m_maker(); }

 private:
  ValueMaker m_maker;
};

/// The item collection with the script type "DendrogramLinkCollection".
class DendrogramLinkCollection : public ChartItemCollection {
 public:
  CLSID getTypeCLSID() override { return ids::kTYPE_DendrogramLinkCollection; }
};

HRESULT createDendrogramItemTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createDendrogramItemCollectionTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createDendrogramLinkTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createDendrogramLinkCollectionTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createDendrogramLinkCollectionInstance(IUnknown* outer, const IID& iid, void** out);

core::ScriptNameList dendrogramItemTypeNames();
core::ScriptNameList dendrogramItemCollectionTypeNames();
core::ScriptNameList dendrogramLinkTypeNames();
core::ScriptNameList dendrogramLinkCollectionTypeNames();

}  // namespace chart
