#pragma once
// The store of a Gantt chart's points.
#include "chartobject/AutoItemText.h"
#include "gantt/GanttChartItemStore.h"
#include "platform/com/ObjectRoot.h"

namespace chart {

/// The store of GanttChartPoint items. Automatic texts are the UI text of "IDS_CHARTPOINT", a
/// blank and the id, in the store's current language, between "<" and ">" for sample data. Its
/// collections are GanttChartPointCollection objects. Outer list version 1; a list of version 0
/// holds its colour table in the item store's two-colour form, read with automatic BackColor and
/// TextColor.
class GanttChartPointStore : public com::ObjectRoot<GanttChartPointStore>,
                             public GanttChartItemStore<GanttItemColors> {
 public:
  static constexpr auto kInterfaceMap =
      chartItemStoreInterfaceMap<GanttChartPointStore, IGanttPointColorTable>();
  static constexpr int32_t kOuterVersion = 1;

  HRESULT finalConstruct();
  void finalRelease() { releaseAll(); }

 protected:
  com::ComPtr<IChartItem> createItem() override;
  CLSID persistenceClassId() override { return ids::kCLSID_GanttChartPointStore; }
  core::LocalWString makeAutoText(uint32_t id) override;
  /// The same text, made only when first looked at.
  void giveAutoText(IChartItem& item, uint32_t id) override;
  CLSID collectionClassId() override { return ids::kCLSID_GanttChartPointCollection; }
  int32_t outerVersion() const override { return kOuterVersion; }
  void readColorRecords(core::ListInStream& stream, ColorRecordTableBase& table) override;

 private:
  AutoItemTextForms m_autoTexts;
};

}  // namespace chart
