#pragma once
// The script value "PivotChartFieldCollection": one of the five field collections of a pivot data
// model (fields, series, points, resources, attributes).
#include <cstdint>
#include <vector>

#include "module/ScriptContextDefExt.h"
#include "pivot/IPivotChartField.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Collections.h"
#include "platform/core/ContextBases.h"
#include "platform/core/ModuleClassRecord.h"
#include "platform/core/ValuePair.h"

namespace chart {

/// Holds no elements: every question goes to the model (kept without a reference). Its
/// properties are its elements, named by their names (a collection element by its area name);
/// methods, by number: 0 Insert (Field, Position), 1 Add (Field), 2 IndexOf (a field or
/// collection object), 3 Count, 4 Find (FieldName), 5 Clear, 6 Get (Index), 7 Move (Field,
/// Offset), 8 Delete (Field). A collection that is not bound reports no properties and raises
/// "IDS_DELETEDITEMEXC" from every read, write and call; a wrong number of parameters raises
/// core::parameter_value_mismatch (0), a parameter of the wrong kind core::parameter_type_mismatch,
/// an element the model refuses core::parameter_value_mismatch (0), Get outside the collection the
/// bad-index error; a source error inside an edit reaches the script as the component's error
/// that carries it.
class PivotChartFieldCollectionObject : public com::ObjectRoot<PivotChartFieldCollectionObject>,
                                        public core::ValueImplBase,
                                        public core::IContextExtImplBase,
                                        public ScriptContextDefExt,
                                        public core::IndexedCollectionAccess,
                                        public core::NamedCollectionAccess,
                                        public core::CollectionEnumerable,
                                        public IPivotChartFieldCollection {
 public:
  static constexpr com::InterfaceEntry<PivotChartFieldCollectionObject> kInterfaceMap[] = {
      com::entry<PivotChartFieldCollectionObject, core::IValue>(),
      com::entry<PivotChartFieldCollectionObject, core::IContext>(),
      com::entry<PivotChartFieldCollectionObject, core::IContextDefExt>(),
      com::entry<PivotChartFieldCollectionObject, core::IndexedCollectionAccess>(),
      com::entry<PivotChartFieldCollectionObject, core::NamedCollectionAccess>(),
      com::entry<PivotChartFieldCollectionObject, core::CollectionEnumerable>(),
      com::entry<PivotChartFieldCollectionObject, IPivotChartFieldCollection>()};

  static constexpr int32_t kInsert = 0;
  static constexpr int32_t kAdd = 1;
  static constexpr int32_t kIndexOf = 2;
  static constexpr int32_t kCount = 3;
  static constexpr int32_t kFind = 4;
  static constexpr int32_t kClear = 5;
  static constexpr int32_t kGet = 6;
  static constexpr int32_t kMove = 7;
  static constexpr int32_t kDelete = 8;

  // core::IValue
  CLSID getTypeCLSID() override { return ids::kTYPE_PivotChartFieldCollection; }

  // core::IContext: the properties are the elements; the methods are the type's.
  int32_t getNProps() override;
  const char16_t* getPropName(int32_t prop, int32_t language) override;
  bool isPropReadable(int32_t prop) override { return m_bound && prop >= 0 && prop < getNProps(); }
  bool isPropWritable(int32_t) override { return false; }
  int32_t findProp(std::u16string_view name) override;
  bool isParamOut(int32_t method, int32_t param) override {
    return param >= 0 && param < getNParams(method);
  }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override;

  // core::IndexedCollectionAccess: the elements in order; nothing while not bound.
  int32_t getCount() override;
  void getItem(core::GenericValue& value, uint32_t index) override;

  // core::NamedCollectionAccess: a new platform pair of the name and the element the model finds
  // by it; nothing while not bound, for a name that is no text, or when the process makes no pair.
  com::ComPtr<core::IValuePair> findByName(const core::GenericValue& name) override;

  // core::CollectionEnumerable: the platform's enumerator over the indexed access.
  com::ComPtr<core::CollectionEnumerator> newEnumerator() override;

  // IPivotChartFieldCollection
  void setBound(bool bound) override { m_bound = bound; }
  bool isBound() override { return m_bound; }
  void setKind(int32_t kind) override { m_kind = kind; }
  int32_t getKind() override { return m_kind; }
  void setModel(IPivotChartDataModel* model) override { m_model = model; }
  IPivotChartDataModel* getModel() override { return m_model; }
  const char16_t* getAreaName(int32_t language) override;

 protected:
  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  void requireBound();
  uint32_t count();
  com::ComPtr<core::IContext> element(uint32_t index);
  /// The index of the element value names (an object of this model, or with texts allowed a
  /// name the model finds); false when it names none.
  bool resolveIndex(const core::GenericValue& value, bool textsAllowed, uint32_t& index);

  bool m_bound = false;
  int32_t m_kind = 0;
  IPivotChartDataModel* m_model = nullptr;
  tql::WString m_elementName;
};

/// The type "PivotChartFieldCollection" (no outer object) and its value class (plain or
/// aggregated).
HRESULT createPivotChartFieldCollectionTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createPivotChartFieldCollectionObjectInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList pivotChartFieldCollectionTypeNames();

}  // namespace chart
