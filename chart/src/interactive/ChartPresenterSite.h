#pragma once
// What the chart presenter expects of the host's interactive chart control that shows it.
#include <cstdint>

#include "paint/ChartItemRef.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/Geometry.h"

namespace chart {

/// Borrowed by the presenter (no reference taken): the control outlives its presenter.
struct ChartPresenterSite : IUnknown {
  static constexpr IID iid = ids::kIID_ChartPresenterSite;

  /// An object the presenter attaches to a drawing target that has none yet; may be null.
  virtual com::ComPtr<IUnknown> getGraphicsAttachment() = 0;
  /// The control's animation timeline for the render model's animators; may be null.
  virtual com::ComPtr<IUnknown> getTimeline() = 0;
  /// A value edit of cell in progress (phase 0), finished (1) or cancelled (2).
  virtual void valueEditNotify(const ChartItemRef& cell, int32_t phase) = 0;
  /// Asks for a repaint of rect; core::kEmptyRect means the whole control.
  virtual void invalidateRect(const core::Rect& rect) = 0;

 protected:
  ~ChartPresenterSite() = default;
};

}  // namespace chart
