#pragma once
// The data columns of a Gantt chart, and the script value "GanttChartDataColumns" /
// "КолонкиДанныхДиаграммыГанта".
#include <cstdint>
#include <vector>

#include "gantt/GanttDataColumnInterfaces.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Collections.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistentObject.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

/// The ordered columns (see IGanttChartDataColumns). To a script every column is a read-only
/// property under its name in either language; the methods 0 "Count", 1 "IndexOf", 2 "Add",
/// 3 "Insert", 4 "Delete", 5 "Clear", 6 "Move", 7 "Get", 8 "Find" raise "IDS_DELETEDITEMEXC" on an
/// unbound collection, and the changing ones (Add to Move) raise
/// "IDS_CHART_PROPERTYNOTAVAILABLEONCLIENT" on the client and
/// "IDS_GANTTCHARTDT_ERROR_METHODUNAVAILABLEFORLOGFORMPROPERTY" for a log-form property before
/// they look at an argument. Delete and Clear also drop the cells of the columns from every value.
///
/// List form, version 0: the number of columns, each column's own list, the sample flag. Reading
/// holds the columns to insert's rule (valid names unrepeated in each language, none of the
/// built-in columns', distinct ids other than the null id); a list that breaks it, a column count
/// above what the stream can hold or a damaged column leaves the collection as it was.
class GanttChartDataColumnsObject : public com::ObjectRoot<GanttChartDataColumnsObject>,
                                    public IGanttChartDataColumns,
                                    public core::IndexedCollectionAccess,
                                    public core::CollectionEnumerable,
                                    public core::ValueImplBase,
                                    public core::IContextExtImplBase,
                                    public ScriptContextDefExt,
                                    public core::PersistentObject,
                                    public LanguageStrings {
 public:
  using Self = GanttChartDataColumnsObject;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, IGanttChartDataColumns>(),
      com::entry<Self, IGanttAttachable>(),
      com::entry<Self, core::IndexedCollectionAccess>(),
      com::entry<Self, core::CollectionEnumerable>(),
      com::entry<Self, core::IValue>(),
      com::entry<Self, core::IContext>(),
      com::entry<Self, core::IContextDefExt>(),
      com::entry<Self, core::PersistentObject>(),
      com::entry<Self, LanguageStrings>()};

  static constexpr uint64_t kFirstAutomaticId = 2;
  static constexpr int32_t kFormatVersion = 0;

  ~GanttChartDataColumnsObject();

  // IGanttChartDataColumns
  bool isAttached() override { return m_owner != nullptr; }
  GanttDataOwner* getOwner() override { return m_owner; }
  void setOwner(GanttDataOwner* owner) override;
  void assign(IGanttChartDataColumns* other) override;
  com::ComPtr<IGanttChartDataColumn> append(std::u16string_view name0, std::u16string_view name1,
                                            const core::TypeDomainPattern& type,
                                            const core::LocalWString& title, uint64_t id) override;
  com::ComPtr<IGanttChartDataColumn> insert(uint32_t position, std::u16string_view name0,
                                            std::u16string_view name1,
                                            const core::TypeDomainPattern& type,
                                            const core::LocalWString& title, uint64_t id) override;
  void removeAt(uint32_t position) override;
  void removeById(uint64_t id) override;
  void clear() override;
  void move(uint32_t position, int32_t offset) override;
  void moveById(uint64_t id, int32_t offset) override;
  uint32_t count() override;
  com::ComPtr<IGanttChartDataColumn> getAt(uint32_t position) override;
  com::ComPtr<IGanttChartDataColumn> getByName(std::u16string_view name, int32_t language) override;
  com::ComPtr<IGanttChartDataColumn> getById(uint64_t id) override;
  int32_t indexOfName(std::u16string_view name, int32_t language) override;
  int32_t indexOfId(uint64_t id) override;
  int32_t indexOf(IGanttChartDataColumn* column) override;
  uint64_t idAt(uint32_t position) override;
  uint64_t idOfName(std::u16string_view name, int32_t language) override;
  uint64_t idOf(IGanttChartDataColumn* column) override;
  bool containsName(std::u16string_view name, int32_t language) override {
    return indexOfName(name, language) != -1;
  }
  bool containsId(uint64_t id) override { return indexOfId(id) != -1; }
  bool contains(IGanttChartDataColumn* column) override { return indexOf(column) != -1; }
  bool isIdFree(uint64_t id) override { return isAttached() && !containsId(id); }
  bool isNameAllowed(std::u16string_view name, int32_t language) override;
  void detachAll() override;
  bool isSampleData() override { return m_sampleData; }
  void setSampleData(bool sample) override { m_sampleData = sample; }

  // core::IndexedCollectionAccess (raise the deleted-item error while unbound)
  int32_t getCount() override;
  void getItem(core::GenericValue& value, uint32_t index) override;
  // core::CollectionEnumerable
  com::ComPtr<core::CollectionEnumerator> newEnumerator() override;

  // core::IValue and core::IContext: the columns as properties, the methods.
  CLSID getTypeCLSID() override { return ids::kTYPE_GanttChartDataColumns; }
  int32_t getNProps() override { return static_cast<int32_t>(count()); }
  const char16_t* getPropName(int32_t prop, int32_t language) override;
  bool isPropReadable(int32_t) override { return true; }
  bool isPropWritable(int32_t) override { return false; }
  int32_t findProp(std::u16string_view name) override;
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override;

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // LanguageStrings: passed to every column.
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;

 protected:
  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  /// The column an argument of Delete or Move names (objects always, numbers and names as
  /// allowed); kNullColumnId when none; parameter type error 0 for anything else.
  uint64_t columnIdOfArgument(const core::GenericValue* argument, bool acceptName);
  void requireChangeAllowed();
  void dropCells(uint64_t id);

  GanttDataOwner* m_owner = nullptr;
  uint64_t m_nextId = kFirstAutomaticId;
  std::vector<com::ComPtr<IGanttChartDataColumn>> m_columns;
  bool m_sampleData = false;
  /// The property name last handed out, kept alive for the caller.
  tql::WString m_propName;
};

/// The creator of the collection class (plain or aggregated).
HRESULT createGanttChartDataColumnsInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
