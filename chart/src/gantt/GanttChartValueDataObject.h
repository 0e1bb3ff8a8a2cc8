#pragma once
// The data cells of one Gantt value, and the script value "GanttChartValueData" /
// "ДанныеЗначенияДиаграммыГанта".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "gantt/GanttDataColumnInterfaces.h"
#include "gantt/GanttValueDataInterfaces.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Collections.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/TypedValue.h"

namespace chart {

/// A script collection whose items can also be written by position.
struct IndexedCollectionWrite : core::IndexedCollectionAccess {
  static constexpr IID iid = ids::kIID_IndexedCollectionWrite;
  virtual void setItem(uint32_t index, const core::GenericValue& value) = 0;

 protected:
  ~IndexedCollectionWrite() = default;
};

/// The cells of one value: typed values under keys that are never reused while the store lives,
/// each entered under both names its column had when the cell was made (case-sensitive). The
/// store keeps no columns: it finds them in the chart's own (or, with usesSampleColumns, its
/// sample) collection through its owner value, and is bound while that chain exists.
///
/// To a script the columns of the chart's own collection are its fields (read and written by
/// position, found by name in either language ignoring case), with the methods 0 "Get" (Index)
/// and 1 "Set" (Index, Value). Everything raises "IDS_DELETEDITEMEXC" while unbound, except that a
/// store without an owner reports no fields; a position without a column raises the bad-index
/// error, and writes on the client raise "IDS_CHART_PROPERTYNOTAVAILABLEONCLIENT" first.
///
/// List form, version 0: next key (uint32), the cells (count, then key and the value's own form
/// each, in key order), the names (count, then name and key each), the sample flag. Counts above
/// what the stream can hold and damaged items leave the store as it was.
class GanttChartValueDataObject : public com::ObjectRoot<GanttChartValueDataObject>,
                                  public IGanttChartValueData,
                                  public IndexedCollectionWrite,
                                  public core::CollectionEnumerable,
                                  public core::ValueImplBase,
                                  public core::IContextExtImplBase,
                                  public ScriptContextDefExt,
                                  public core::PersistentObject {
 public:
  using Self = GanttChartValueDataObject;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, IGanttChartValueData>(),
      com::entry<Self, IGanttAttachable>(),
      com::entry<Self, core::IndexedCollectionAccess>(),
      com::entry<Self, IndexedCollectionWrite>(),
      com::entry<Self, core::CollectionEnumerable>(),
      com::entry<Self, core::IValue>(),
      com::entry<Self, core::IContext>(),
      com::entry<Self, core::IContextDefExt>(),
      com::entry<Self, core::PersistentObject>()};

  static constexpr int32_t kGet = 0;
  static constexpr int32_t kSet = 1;
  static constexpr int32_t kFormatVersion = 0;

  // IGanttChartValueData
  bool isAttached() override { return columns() != nullptr; }
  IGanttChartValue* getOwner() override { return m_owner; }
  void setOwner(IGanttChartValue* owner) override { m_owner = owner; }
  void assign(IGanttChartValueData* other) override;
  bool getCellByIndex(uint32_t index, core::GenericValue& out) override;
  bool getCell(std::u16string_view name, int32_t language, core::GenericValue& out) override;
  bool getCellById(uint64_t id, core::GenericValue& out) override;
  void getCellTextByIndex(tql::WString& out, uint32_t index) override;
  void getCellText(tql::WString& out, std::u16string_view name, int32_t language) override;
  void getCellTextById(tql::WString& out, uint64_t id) override;
  bool setCellByIndex(uint32_t index, const core::GenericValue& value) override;
  bool setCell(std::u16string_view name, int32_t language,
               const core::GenericValue& value) override;
  bool setCellById(uint64_t id, const core::GenericValue& value) override;
  void removeCellByIndex(uint32_t index) override;
  void removeCell(std::u16string_view name, int32_t language) override;
  void removeCellById(uint64_t id) override;
  void clear() override;
  bool hasCellByIndex(uint32_t index) override;
  bool hasCell(std::u16string_view name, int32_t language) override;
  bool hasCellById(uint64_t id) override;
  bool isCellDefaultByIndex(uint32_t index) override;
  bool isCellDefault(std::u16string_view name, int32_t language) override;
  bool isCellDefaultById(uint64_t id) override;
  void detach() override { m_owner = nullptr; }
  bool usesSampleColumns() override { return m_usesSampleColumns; }
  void setUsesSampleColumns(bool sample) override { m_usesSampleColumns = sample; }
  bool storedCellById(uint64_t id, core::GenericValue& out) override;

  // IndexedCollectionWrite: the cells by column position, with the errors of the fields.
  int32_t getCount() override;
  void getItem(core::GenericValue& value, uint32_t index) override;
  void setItem(uint32_t index, const core::GenericValue& value) override;
  // core::CollectionEnumerable
  com::ComPtr<core::CollectionEnumerator> newEnumerator() override;

  // core::IValue and core::IContext
  CLSID getTypeCLSID() override { return ids::kTYPE_GanttChartValueData; }
  int32_t getNProps() override;
  const char16_t* getPropName(int32_t prop, int32_t language) override;
  bool isPropReadable(int32_t) override { return true; }
  bool isPropWritable(int32_t) override { return true; }
  int32_t findProp(std::u16string_view name) override;
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override;

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  /// The stored cells and names, for tests and the chart's own checks.
  std::size_t cellCount() const { return m_cells.size(); }
  uint32_t nextKey() const { return m_nextKey; }

 protected:
  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  /// The column collection in use, or null while unbound.
  IGanttChartDataColumns* columns();
  /// The chart's own collection for the script face; raises the deleted-item error while unbound.
  IGanttChartDataColumns& scriptColumns();
  /// The column at position of the script face's collection; the bad-index error when none.
  com::ComPtr<IGanttChartDataColumn> scriptColumnAt(IGanttChartDataColumns& columns,
                                                    int64_t position);
  void requireWritable();
  /// The column named so in the collection in use, or null (also for a language other than 0, 1).
  com::ComPtr<IGanttChartDataColumn> findColumn(std::u16string_view name, int32_t language);
  /// The cell of column, made with the default of its value type when missing; null when the
  /// collection does not know both of the column's names.
  core::TypedValue* cellOf(IGanttChartDataColumn& column);
  void removeCellOf(IGanttChartDataColumn& column);
  bool isColumnCellDefault(IGanttChartDataColumn& column, std::u16string_view name);
  /// Whether value is the default of the column's current value type.
  static bool holdsColumnDefault(IGanttChartDataColumn& column, const core::GenericValue& value);
  /// The column named by position or id, as its language-0 name (empty when none).
  tql::WString nameAt(uint32_t index);
  tql::WString nameOfId(uint64_t id);

  IGanttChartValue* m_owner = nullptr;
  uint32_t m_nextKey = 1;
  std::map<uint32_t, core::TypedValue> m_cells;
  std::map<std::u16string, uint32_t> m_names;
  bool m_usesSampleColumns = false;
  tql::WString m_propName;
};

/// The creator of the value-data class (plain or aggregated).
HRESULT createGanttChartValueDataInstance(IUnknown* outer, const IID& iid, void** out);

/// The text "<" + the UI text "IDS_GANTTCHARTDTVALUEDATA_DEFAULTSTRINGCELLVALUE" + ">", which the
/// sample values of a chart show in their text cells.
core::TypedValue makeDefaultStringCellValue();

}  // namespace chart
