#pragma once
// The chart's listener on the events of the host data object it is bound to.
#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/ChartDataHostInterfaces.h"

namespace chart {

/// Answers IUnknown and DataHostEvents; every event runs the chart's reload from its data object.
/// The chart owns the sink and detaches it before it goes, so a data object that keeps the sink
/// longer reaches nothing.
class ChartDataHostSink final : public DataHostEvents {
 public:
  /// One reference for the caller.
  explicit ChartDataHostSink(std::function<void()> reload) : m_reload(std::move(reload)) {}
  ChartDataHostSink(const ChartDataHostSink&) = delete;
  ChartDataHostSink& operator=(const ChartDataHostSink&) = delete;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  uint32_t AddRef() override;
  uint32_t Release() override;

  void rowsChanged(int32_t) override { onEvent(); }
  void rowAdded(int32_t) override { onEvent(); }
  void rowDeleted(IUnknown*) override { onEvent(); }
  void cellChanged(int32_t, int32_t) override { onEvent(); }
  void dataReset() override { onEvent(); }
  void columnAdded(int32_t) override { onEvent(); }
  void columnDeleted(int32_t) override { onEvent(); }
  void columnChanged(int32_t) override { onEvent(); }
  void dataRefreshed() override { onEvent(); }

  /// Events after this reach no chart.
  void detach() { m_reload = nullptr; }

 private:
  ~ChartDataHostSink() = default;
  void onEvent();

  std::atomic<int32_t> m_count{1};
  std::function<void()> m_reload;
};

}  // namespace chart
