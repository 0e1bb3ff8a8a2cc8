#pragma once
// A chart painted as the host's chart control paints it: through a presenter, which takes the
// chart's own painters or the render model as the host's version selects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "interactive/ChartPresenter.h"
#include "interactive/ChartPresenterObject.h"

namespace chart::test {

/// A recording target of the bounds' size that presenter painted its chart onto, as a host's
/// render call does (the bounds being both areas of the call).
inline com::ComPtr<grphcs::IGraphics> paintedBy(ChartPresenter& presenter,
                                                const core::Rect& bounds) {
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(bounds.width(), bounds.height());
  presenter.paint(renderOnceRequest(target.get(), bounds));
  return target;
}

/// The log of one interactive paint of chart at bounds; empty (and a test failure) when the
/// process makes no presenter. expectedKind, when not negative, is the presenter implementation
/// the version must select (0 the chart's own painting, 1 the render model).
inline std::vector<std::string> presenterPaintLog(host::TestProcess& process, IChart* chart,
                                                  const core::Rect& bounds,
                                                  int32_t expectedKind = -1) {
  com::ComPtr<ChartPresenter> presenter =
      process.create<ChartPresenter>(ids::kCLSID_ChartPresenter);
  EXPECT_TRUE(presenter);
  if (!presenter) return {};
  presenter->setChart(chart);
  if (expectedKind >= 0) {
    EXPECT_EQ(static_cast<ChartPresenterObject&>(*presenter).implementation()->kind(),
              expectedKind);
  }
  return logOf(paintedBy(*presenter, bounds).get());
}

}  // namespace chart::test
