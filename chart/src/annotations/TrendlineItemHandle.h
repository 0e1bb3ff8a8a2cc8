#pragma once
// The handle that names a trend line without keeping it alive.
#include "engine/ChartTrendlineInterfaces.h"
#include "platform/com/ObjectRoot.h"

namespace chart {

/// Answers TrendlineHandleTarget and ItemHandle. The trend line that made it clears it before
/// the line goes, so a handle still held elsewhere names no line.
class TrendlineItemHandle : public com::ObjectRoot<TrendlineItemHandle>,
                            public TrendlineHandleTarget {
 public:
  static constexpr com::InterfaceEntry<TrendlineItemHandle> kInterfaceMap[] = {
      com::entry<TrendlineItemHandle, TrendlineHandleTarget>(),
      com::entryAs<TrendlineItemHandle, TrendlineHandleTarget>(ids::kIID_ItemHandle)};

  ITrendline* target() override { return m_target; }
  void setTarget(ITrendline* line) override { m_target = line; }
  void clearTarget() override { m_target = nullptr; }

 private:
  ITrendline* m_target = nullptr;
};

/// The trend line a row or event argument names: asked for TrendlineHandleTarget; null when the
/// object is no trend-line handle or its line is gone.
ITrendline* trendlineOfHandle(IUnknown* handle);

}  // namespace chart
