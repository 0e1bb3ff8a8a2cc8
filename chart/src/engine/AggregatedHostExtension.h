#pragma once
// The host's chart extension that a chart aggregates when it is made: the inner object the chart
// owns and asks first for what it does not answer itself, and the extension's interface, asked
// anew at each use. The chart holds it, so that the extension goes when the chart's own members
// go, and hands it to the change protocol's link, through which every link reaches it.
#include "platform/com/ComPtr.h"
#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"

namespace host {
struct ChartHostExtension;
}

namespace chart {

class AggregatedHostExtension {
 public:
  AggregatedHostExtension() = default;
  AggregatedHostExtension(const AggregatedHostExtension&) = delete;
  AggregatedHostExtension& operator=(const AggregatedHostExtension&) = delete;

  /// Takes inner, the object made for the chart, with the reference it came with; null leaves
  /// the holder empty. An object held before is released.
  void adopt(IUnknown* inner) { m_inner = com::ComPtr<IUnknown>::adopt(inner); }
  /// The inner object (borrowed); null without an extension.
  IUnknown* object() const { return m_inner.get(); }
  /// The extension's interface; empty without an extension or when the object answers none.
  com::ComPtr<host::ChartHostExtension> extension() const;
  /// What the inner object answers for iid; E_NOINTERFACE without one, E_POINTER for a null out.
  /// *out is null unless the answer succeeds.
  HRESULT query(const IID& iid, void** out) const;

 private:
  com::ComPtr<IUnknown> m_inner;
};

}  // namespace chart
