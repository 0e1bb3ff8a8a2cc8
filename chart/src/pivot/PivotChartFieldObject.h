#pragma once
// The script value "PivotChartField": one source field, source resource or attribute of a source
// field, as the pivot data model hands it out.
#include <cstdint>

#include "module/ScriptObjectBase.h"
#include "pivot/IPivotChartField.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// Holds a few handles and its name; asks the model and the model's source for everything else.
/// Properties: 0 Dimension, 1 Name, 2 OpenLevelCount (the only writable one), 3 Attribute,
/// 4 Attributes, 5 Resource, 6 ValueType; method 0 LevelCount. Every read, write and call of an
/// object that is not bound raises "IDS_DELETEDITEMEXC"; a non-numeric OpenLevelCount raises
/// core::property_type_mismatch and changes nothing.
class PivotChartFieldObject : public com::ObjectRoot<PivotChartFieldObject>,
                              public ScriptObjectBase,
                              public IPivotChartField {
 public:
  static constexpr com::InterfaceEntry<PivotChartFieldObject> kInterfaceMap[] = {
      com::entry<PivotChartFieldObject, core::IValue>(),
      com::entry<PivotChartFieldObject, core::IContext>(),
      com::entry<PivotChartFieldObject, core::IContextDefExt>(),
      com::entry<PivotChartFieldObject, IPivotChartField>()};

  static constexpr uint32_t kNoHandle = 0xFFFFFF9Cu;
  static constexpr uint32_t kNoAttribute = 0xFFFFFFFFu;

  PivotChartFieldObject();

  // core::IValue and core::IContext
  CLSID getTypeCLSID() override { return ids::kTYPE_PivotChartField; }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override;

  // IPivotChartField
  void setBound(bool bound) override { m_bound = bound; }
  bool isBound() override { return m_bound; }
  void setKind(int32_t kind) override { m_kind = kind; }
  int32_t getKind() override { return m_kind; }
  void setFieldHandle(uint32_t handle) override { m_fieldHandle = handle; }
  uint32_t getFieldHandle() override { return m_fieldHandle; }
  void setResourceHandle(uint32_t handle) override { m_resourceHandle = handle; }
  uint32_t getResourceHandle() override { return m_resourceHandle; }
  void setAttributeHandle(uint32_t handle) override { m_attributeHandle = handle; }
  uint32_t getAttributeHandle() override { return m_attributeHandle; }
  void setName(const tql::WString& name) override { m_name = name; }
  const tql::WString& getName() override { return m_name; }
  void setModel(IPivotChartDataModel* model) override { m_model = model; }
  IPivotChartDataModel* getModel() override { return m_model; }

  /// The row accessors of the type's tables.
  bool readProperty(int32_t row, core::GenericValue& value);
  bool writeProperty(int32_t row, const core::GenericValue& value);
  bool levelCount(int32_t row, core::GenericValue* result,
                  const std::vector<core::GenericValue*>& params);

 private:
  void requireBound();
  /// A new platform value list of the attribute objects directly below this field or attribute
  /// (empty for a resource); false when the process makes no list.
  bool readAttributes(core::GenericValue& value);

  bool m_bound = false;
  int32_t m_kind = 0;
  uint32_t m_fieldHandle = kNoHandle;
  uint32_t m_resourceHandle = kNoHandle;
  uint32_t m_attributeHandle = kNoAttribute;
  tql::WString m_name;
  IPivotChartDataModel* m_model = nullptr;
};

/// The type "PivotChartField" (no outer object) and its value class (plain or aggregated).
HRESULT createPivotChartFieldTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createPivotChartFieldObjectInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList pivotChartFieldTypeNames();

}  // namespace chart
