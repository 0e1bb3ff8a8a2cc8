#pragma once
// The script collection of the children of one item (or the top level) of an item store.
#include <cstdint>
#include <vector>

#include "chartobject/ChartItemInterfaces.h"
#include "module/ScriptContextDefExt.h"
#include "module/ScriptRows.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Collections.h"
#include "platform/core/ContextBases.h"

namespace chart {

/// Holds no items: names a store (not counted) and a parent id, and every method works on that
/// parent's children in the store. Methods, by index: 0 "Insert" (Index), 1 "Add", 2 "IndexOf"
/// (Item), 3 "Count", 4 "Clear", 5 "Get" (Index), 6 "Move" (Item, Offset), 7 "Delete" (Item); the
/// editing ones end with the owner's refresh. Property 0 is "Parent". A detached collection (no
/// store) raises "IDS_DELETEDITEMEXC" from every method and property; a parameter that is not a
/// number or not an item raises core::parameter_type_mismatch, an item of another store or
/// parent, a removed item or a position without a child core::parameter_value_mismatch; nothing
/// changes then. Its script type is "DendrogramItemCollection".
class ChartItemCollection : public com::ObjectRoot<ChartItemCollection>,
                            public ChartItemCollectionBinding,
                            public core::ValueImplBase,
                            public core::IContextExtImplBase,
                            public ScriptContextDefExt,
                            public core::IndexedCollectionAccess,
                            public core::CollectionEnumerable {
 public:
  static constexpr com::InterfaceEntry<ChartItemCollection> kInterfaceMap[] = {
      com::entry<ChartItemCollection, ChartItemCollectionBinding>(),
      com::entry<ChartItemCollection, core::IValue>(),
      com::entry<ChartItemCollection, core::IContext>(),
      com::entry<ChartItemCollection, core::IContextDefExt>(),
      com::entry<ChartItemCollection, core::IndexedCollectionAccess>(),
      com::entry<ChartItemCollection, core::CollectionEnumerable>()};

  static constexpr int32_t kInsert = 0;
  static constexpr int32_t kAdd = 1;
  static constexpr int32_t kIndexOf = 2;
  static constexpr int32_t kCount = 3;
  static constexpr int32_t kClear = 4;
  static constexpr int32_t kGet = 5;
  static constexpr int32_t kMove = 6;
  static constexpr int32_t kDelete = 7;
  static constexpr int32_t kParentProperty = 0;

  // ChartItemCollectionBinding
  void setStore(IChartItemStore* store) override { m_store = store; }
  void setParentId(uint32_t id) override { m_parentId = id; }

  IChartItemStore* store() const { return m_store; }
  uint32_t parentId() const { return m_parentId; }

  // core::IValue and core::IContext
  CLSID getTypeCLSID() override { return ids::kTYPE_DendrogramItemCollection; }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override;

  // core::IndexedCollectionAccess: the children in order; nothing without a store.
  int32_t getCount() override;
  void getItem(core::GenericValue& value, uint32_t index) override;

  // core::CollectionEnumerable: the platform's enumerator over the indexed access.
  com::ComPtr<core::CollectionEnumerator> newEnumerator() override;

 protected:
  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  void requireStore();
  /// The id of the item parameter p holds, after the checks of the item methods.
  uint32_t itemParameter(const std::vector<core::GenericValue*>& params, int32_t p);

  IChartItemStore* m_store = nullptr;
  uint32_t m_parentId = 0;
};

/// The item as a script value (Undefined for null or an item without IValue).
core::GenericValue itemScriptValue(IUnknown* item);

/// The method rows of an item collection type whose items are of type element, in the
/// collection's order (Insert, Add, IndexOf, Count, Clear, Get, Move, Delete).
std::vector<MethodRow> chartItemCollectionMethods(const CLSID& element);

/// The creator of the collection class (plain or aggregated).
HRESULT createChartItemCollectionInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
