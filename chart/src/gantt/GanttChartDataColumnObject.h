#pragma once
// One data column of a Gantt chart's data table, and the script value "GanttChartDataColumn" /
// "КолонкаДанныхДиаграммыГанта".
#include <cstdint>

#include "gantt/GanttDataColumnInterfaces.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistentObject.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

/// A column (null id and no owner when new). Its script properties 0 "Name", 1 "Title" and
/// 2 "ValueType" are read only; reading one while the column is not attached raises
/// "IDS_DELETEDITEMEXC". List form, version 0: id (int64), English name, Russian name, title,
/// value type, sample flag; a newer writer's items are skipped and a damaged list leaves the
/// column as it was.
class GanttChartDataColumnObject : public com::ObjectRoot<GanttChartDataColumnObject>,
                                   public IGanttChartDataColumn,
                                   public core::ValueImplBase,
                                   public core::IContextExtImplBase,
                                   public ScriptContextDefExt,
                                   public core::PersistentObject,
                                   public LanguageStrings {
 public:
  using Self = GanttChartDataColumnObject;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, IGanttChartDataColumn>(), com::entry<Self, IGanttAttachable>(),
      com::entry<Self, core::IValue>(),          com::entry<Self, core::IContext>(),
      com::entry<Self, core::IContextDefExt>(),  com::entry<Self, core::PersistentObject>(),
      com::entry<Self, LanguageStrings>()};

  static constexpr int32_t kName = 0;
  static constexpr int32_t kTitle = 1;
  static constexpr int32_t kValueType = 2;
  static constexpr int32_t kFormatVersion = 0;

  // IGanttChartDataColumn
  bool isAttached() override;
  uint64_t getId() override { return m_id; }
  void setId(uint64_t id) override { m_id = id; }
  tql::WString getName(int32_t language) override;
  void setName(std::u16string_view name, int32_t language) override;
  core::LocalWString getTitle() override { return m_title; }
  tql::WString getTitleText(std::u16string_view languageCode) override {
    return m_title.getString(languageCode);
  }
  void setTitle(const core::LocalWString& title) override { m_title = title; }
  core::TypeDomainPattern getValueType() override { return m_valueType; }
  void setValueType(const core::TypeDomainPattern& type) override { m_valueType = type; }
  GanttDataOwner* getOwner() override { return m_owner; }
  void setOwner(GanttDataOwner* owner) override { m_owner = owner; }
  void detach() override { m_owner = nullptr; }
  bool isSampleData() override { return m_sampleData; }
  void setSampleData(bool sample) override { m_sampleData = sample; }

  // core::IValue and core::IContext
  CLSID getTypeCLSID() override { return ids::kTYPE_GanttChartDataColumn; }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // LanguageStrings: the title.
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;

 protected:
  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  GanttDataOwner* m_owner = nullptr;
  uint64_t m_id = kNullColumnId;
  tql::WString m_names[2];
  core::LocalWString m_title;
  core::TypeDomainPattern m_valueType;
  bool m_sampleData = false;
};

/// The creator of the column class (plain or aggregated).
HRESULT createGanttChartDataColumnInstance(IUnknown* outer, const IID& iid, void** out);

/// "Column" followed by n in decimal.
tql::WString makeDefaultColumnName(uint32_t n);
/// Empty for an empty language code; otherwise the text "<" + the UI text
/// "IDS_GANTTCHARTDTCOLUMN_DEFAULTTITLE" + " " + n + ">" for that language.
core::LocalWString makeDefaultColumnTitle(std::u16string_view languageCode, uint32_t n);

}  // namespace chart
