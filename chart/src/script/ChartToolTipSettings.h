#pragma once
// The tooltip settings that every chart keeps as a persisted sub-object.
#include <cstdint>

#include "engine/IChartToolTipSettings.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/PersistentObject.h"

namespace chart {

/// Not a script type: the chart shows the four settings as its own properties. Bound to its
/// chart through a link the chart clears when it goes. Its list form: version 0 and the four
/// items in interface order; items a newer writer appended are skipped, and a damaged stream
/// leaves the settings as they were.
class ChartToolTipSettings : public com::ObjectRoot<ChartToolTipSettings>,
                             public IChartToolTipSettings,
                             public core::PersistentObject {
 public:
  static constexpr com::InterfaceEntry<ChartToolTipSettings> kInterfaceMap[] = {
      com::entry<ChartToolTipSettings, IChartToolTipSettings>(),
      com::entry<ChartToolTipSettings, core::PersistentObject>()};

  /// The stored items, in list order.
  struct Values {
    int32_t valuesToolTipShowMode = 0;
    int32_t valuesToolTipFillType = 0;
    int32_t showPointsPopupReferenceLine = 0;
    int32_t showValuesPopupReferenceLine = 0;
  };

  // IChartToolTipSettings
  void setChart(ChartLinkPtr chart) override { m_chart = std::move(chart); }
  ChartSubObjectSite* getChart() override { return chartOf(m_chart); }
  void setValuesToolTipShowMode(int32_t mode) override { m_values.valuesToolTipShowMode = mode; }
  int32_t getValuesToolTipShowMode() override { return m_values.valuesToolTipShowMode; }
  void setValuesToolTipFillType(int32_t type) override { m_values.valuesToolTipFillType = type; }
  int32_t getValuesToolTipFillType() override { return m_values.valuesToolTipFillType; }
  void setShowPointsPopupReferenceLine(int32_t show) override {
    m_values.showPointsPopupReferenceLine = show;
  }
  int32_t getShowPointsPopupReferenceLine() override {
    return m_values.showPointsPopupReferenceLine;
  }
  void setShowValuesPopupReferenceLine(int32_t show) override {
    m_values.showValuesPopupReferenceLine = show;
  }
  int32_t getShowValuesPopupReferenceLine() override {
    return m_values.showValuesPopupReferenceLine;
  }
  /// ShowForNearestValue: false; ShowOnHover and DontShow: true; Auto: false for charts drawn
  /// from connected points other than Bubble, else whether the chart is shown classically (true
  /// without a chart); any other item: false.
  bool isNearestValueTrackingOff() override;

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

 private:
  Values m_values;
  ChartLinkPtr m_chart;
};

/// The creator of the class (plain or aggregated).
HRESULT createChartToolTipSettingsInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
