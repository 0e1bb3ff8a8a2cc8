#pragma once
// What a pivot data model subscribes at its source: the change event only marks the model dirty.
#include "platform/com/ObjectRoot.h"
#include "platform/host/PivotSource.h"

namespace chart {

class PivotChartDataModel;

/// Holds its model without a reference; the model unbinds it before it goes.
class PivotSourceEventSink : public com::ObjectRoot<PivotSourceEventSink>,
                             public host::IPivotSourceEvents {
 public:
  static constexpr com::InterfaceEntry<PivotSourceEventSink> kInterfaceMap[] = {
      com::entry<PivotSourceEventSink, host::IPivotSourceEvents>()};

  explicit PivotSourceEventSink(PivotChartDataModel* model) : m_model(model) {}
  void bind(PivotChartDataModel* model) { m_model = model; }

  void dataChanged() override;
  void stateChanged(int32_t) override {}

 private:
  PivotChartDataModel* m_model;
};

}  // namespace chart
