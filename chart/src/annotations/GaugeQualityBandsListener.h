#pragma once
// The chart's subscription to its gauge quality band collection.
#include <atomic>
#include <cstdint>

#include "engine/GaugeQualityBandInterfaces.h"
#include "platform/com/ComPtr.h"

namespace chart {

struct IChart;

/// Answers the band collection's three notifications for a chart it does not hold: changed
/// recalculates the chart, drops its paint layers and asks the host to repaint; the second tells
/// the host that the data host is detaching; the third records an undo entry and marks the chart
/// changed. After detach it answers nothing.
class QualityBandsListener final : public CollectionChangeEvents {
 public:
  /// A new listener for chart (borrowed) with one reference.
  static com::ComPtr<QualityBandsListener> create(IChart* chart);

  HRESULT QueryInterface(const IID& iid, void** out) override;
  uint32_t AddRef() override;
  uint32_t Release() override;
  void changed() override;
  void event4() override;
  void event5() override;

  /// The chart is going: later notifications do nothing.
  void detach() { m_chart = nullptr; }

 private:
  explicit QualityBandsListener(IChart* chart) : m_chart(chart) {}
  ~QualityBandsListener() = default;

  std::atomic<int32_t> m_refs{1};
  IChart* m_chart;
};

/// Subscribes a new listener for chart to bands' change events; the listener and the cookie are
/// stored only when the advice succeeds.
void adviseQualityBands(IChart* chart, IUnknown* bands, com::ComPtr<QualityBandsListener>& listener,
                        uint32_t& cookie);
/// Ends the subscription of listener to bands and detaches the listener; nothing when there is
/// none.
void unadviseQualityBands(IUnknown* bands, com::ComPtr<QualityBandsListener>& listener,
                          uint32_t& cookie);

}  // namespace chart
