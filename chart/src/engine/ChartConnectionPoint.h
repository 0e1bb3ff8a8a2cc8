#pragma once
// The connection points of a chart: its own one, where its change listeners subscribe, and the
// choice between it and those of the host extension aggregated into the chart.
#include "module/ChartEventSource.h"
#include "platform/com/ConnectionPoints.h"

namespace chart {

/// Has an identity of its own (it answers IConnectionPoint and IUnknown, E_NOINTERFACE
/// otherwise) but no count of its own: references count on the owner, whose interface owner is
/// (borrowed; the point lives inside the owner).
class ChartConnectionPoint final : public ChartEventSource {
 public:
  explicit ChartConnectionPoint(IUnknown& owner) : m_owner(owner) {}

  HRESULT QueryInterface(const IID& iid, void** out) override;
  uint32_t AddRef() override { return m_owner.AddRef(); }
  uint32_t Release() override { return m_owner.Release(); }
  /// The owner's IConnectionPointContainer.
  HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) override;

 private:
  IUnknown& m_owner;
};

/// The host extension's connection points when it offers a container of them, else the chart's
/// own one, which answers ids::kIID_ChartChangeListener only.
class ChartConnectionPoints {
 public:
  explicit ChartConnectionPoints(IUnknown& owner) : m_own(owner) {}

  HRESULT enumerate(IUnknown* hostExtension, IEnumConnectionPoints** out);
  HRESULT find(IUnknown* hostExtension, const IID& iid, IConnectionPoint** out);
  /// Tells the listeners of the chart's own point that the chart has changed.
  void notifyChanged() { m_own.notifyChanged(); }

 private:
  ChartConnectionPoint m_own;
};

}  // namespace chart
