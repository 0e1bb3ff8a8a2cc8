#pragma once
// The connection point embedded in a chart: its change listeners subscribe here.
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

}  // namespace chart
