#pragma once
// The store of a Gantt chart's series.
#include "gantt/GanttChartItemStore.h"
#include "platform/com/ObjectRoot.h"

namespace chart {

/// The store of GanttChartSeries items: automatic texts from "IDS_CHARTSERIES", collections of
/// class GanttChartSeriesCollection, outer list version 0.
class GanttChartSeriesStore : public com::ObjectRoot<GanttChartSeriesStore>,
                              public GanttChartItemStore<GanttSeriesColors> {
 public:
  static constexpr auto kInterfaceMap =
      chartItemStoreInterfaceMap<GanttChartSeriesStore, IGanttSeriesColorTable>();
  static constexpr int32_t kOuterVersion = 0;

  HRESULT finalConstruct();
  void finalRelease() { releaseAll(); }

 protected:
  com::ComPtr<IChartItem> createItem() override;
  CLSID persistenceClassId() override { return ids::kCLSID_GanttChartSeriesStore; }
  core::LocalWString makeAutoText(uint32_t id) override;
  CLSID collectionClassId() override { return ids::kCLSID_GanttChartSeriesCollection; }
  int32_t outerVersion() const override { return kOuterVersion; }
};

}  // namespace chart
