#pragma once
// A chart painted as a host paints it: through its presenter, onto a recording target.
#include "chart/paint/ChartPaintTestSupport.h"
#include "interactive/ChartPresenter.h"
#include "render_model/RenderTransform.h"

namespace chart::test {

/// A recording target of the bounds' size that presenter painted its chart onto, as a host's
/// render call does (the bounds being both areas of the call).
inline com::ComPtr<grphcs::IGraphics> paintedBy(ChartPresenter& presenter,
                                                const core::Rect& bounds) {
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(bounds.width(), bounds.height());
  RenderTransform context;
  context.target = target.get();
  context.renderFlag = true;
  context.area = bounds;
  context.secondArea = bounds;
  presenter.paint(context);
  return target;
}

}  // namespace chart::test
