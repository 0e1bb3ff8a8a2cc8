#pragma once
// The type objects of the script types "ChartReferenceLine", "ChartReferenceBand",
// "ChartReferenceLines" and "ChartReferenceBands".
#include "annotations/ListEditingInterfaces.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// "ChartReferenceLine" / "ИнформационнаяЛинияДиаграммы": names the nine line properties from
/// the line's rows, presents itself with "IDS_TYPE_PRESENTATION_REFERENCELINETYPE" and makes free
/// lines. Counts no references; refuses an outer object.
class ReferenceLineTypeObject : public com::ObjectRoot<ReferenceLineTypeObject>,
                                public ValueTypeObjectBase {
 public:
  static constexpr com::InterfaceEntry<ReferenceLineTypeObject> kInterfaceMap[] = {
      com::entry<ReferenceLineTypeObject, core::IType>(),
      com::entry<ReferenceLineTypeObject, core::IContextDef>(),
      com::entry<ReferenceLineTypeObject, core::IContextDefExt>()};

  ReferenceLineTypeObject();

 protected:
  com::ComPtr<core::IValue> makeValue() override;
};

/// "ChartReferenceBand" / "ИнформационныйИнтервалДиаграммы", as the line's type with the band's
/// fourteen properties and "IDS_TYPE_PRESENTATION_REFERENCEBANDTYPE".
class ReferenceBandTypeObject : public com::ObjectRoot<ReferenceBandTypeObject>,
                                public ValueTypeObjectBase {
 public:
  static constexpr com::InterfaceEntry<ReferenceBandTypeObject> kInterfaceMap[] = {
      com::entry<ReferenceBandTypeObject, core::IType>(),
      com::entry<ReferenceBandTypeObject, core::IContextDef>(),
      com::entry<ReferenceBandTypeObject, core::IContextDefExt>()};

  ReferenceBandTypeObject();

 protected:
  com::ComPtr<core::IValue> makeValue() override;
};

/// The type of a reference collection: no properties; seven methods (Insert, Add, Index, Count,
/// Get, Move, Delete) with 1, 0, 1, 0, 1, 2, 1 parameters and a result for all but Move; values
/// are free collections (no chart, axis kind 4). The item type answers for the collection's
/// items and its properties; parameter descriptions are found by the methods' Russian names and
/// remembered per method index. Counts no references; refuses an outer object.
template <bool kBands>
class ReferenceCollectionTypeObject : public com::ObjectRoot<ReferenceCollectionTypeObject<kBands>>,
                                      public ValueTypeObjectBase,
                                      public ColumnDescriptions {
 public:
  static constexpr com::InterfaceEntry<ReferenceCollectionTypeObject> kInterfaceMap[] = {
      com::entry<ReferenceCollectionTypeObject, core::IType>(),
      com::entry<ReferenceCollectionTypeObject, core::IContextDef>(),
      com::entry<ReferenceCollectionTypeObject, core::IContextDefExt>(),
      com::entry<ReferenceCollectionTypeObject, ColumnDescriptions>()};

  ReferenceCollectionTypeObject();

  // ColumnDescriptions: the designer table's columns of the collection's items.
  int32_t columnCount() override;
  void columnId(ColumnId& out, int32_t index) override { out = ColumnId{index, GUID{}, true}; }
  bool columnInfo(const ColumnId& id, ColumnDescription& out, IUnknown* reserved) override;

  com::ComPtr<core::IValue> createIValue() override;
  void getCollectionItemInfo(core::ContextValueInfo& info) override;
  bool getPropTypePattern(int32_t prop, core::TypeDomainPattern& pattern) override;
  int32_t getMethodParamDescriptions(int32_t method, int32_t variant,
                                     core::ContextVariantInfo* info) override;

 protected:
  com::ComPtr<core::IValue> makeValue() override;
};

using ReferenceLinesTypeObject = ReferenceCollectionTypeObject<false>;
using ReferenceBandsTypeObject = ReferenceCollectionTypeObject<true>;

/// The creators of the four type classes (each refuses an outer object) and their script names.
HRESULT createReferenceLineTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createReferenceBandTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createReferenceLinesTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createReferenceBandsTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList referenceLineTypeNames();
core::ScriptNameList referenceBandTypeNames();
core::ScriptNameList referenceLinesTypeNames();
core::ScriptNameList referenceBandsTypeNames();

}  // namespace chart
