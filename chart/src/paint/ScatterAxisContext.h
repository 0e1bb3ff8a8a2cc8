#pragma once
// What the axes of a Scatter or Bubble chart share: the label colour and font, the chart and its
// scatter data model.
#include <atomic>
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/core/Font.h"

namespace chart {

class ChartSource;
class ScatterDataModel;

/// Reference-counted; made by the chart with its model. The chart is borrowed (it outlives the
/// context's use); the model is held by a reference.
class ScatterAxisContext {
 public:
  ScatterAxisContext(const ChartSource* owner, com::ComPtr<ScatterDataModel> model);
  ScatterAxisContext(const ScatterAxisContext&) = delete;
  ScatterAxisContext& operator=(const ScatterAxisContext&) = delete;

  uint32_t AddRef();
  uint32_t Release();

  /// True when the points-axis values are neither dates nor numbers.
  bool isPointsAxisCategorical() const;
  /// Works the data roles out again. The two axis scales are the scatter plot's, which lays them
  /// out itself.
  void refreshDataModel();
  ScatterDataModel* dataModel() const { return m_model.get(); }
  /// The owner chart (borrowed; may be null).
  const ChartSource* chart() const { return m_chart; }

  uint32_t labelColor = 0xFF000000u;
  core::KyLogFont labelFont;

 private:
  ~ScatterAxisContext();

  std::atomic<int32_t> m_count{0};
  const ChartSource* m_chart;
  com::ComPtr<ScatterDataModel> m_model;
};

}  // namespace chart
